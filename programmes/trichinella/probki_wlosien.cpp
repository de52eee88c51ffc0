/*
 * Takes one sample from a proposed number through ten ordered checks to its row in Badanie. The
 * checks form one list used twice: SprawdzProbkeWlosien runs it from the start, and
 * ZapiszProbkeWlosien hands the last two, which ask the database, to the shared write to be run
 * again. The context tells a new sample from an edited one, and with that which comparisons apply
 * and whether the batch column is written.
 */
#include "programmes/trichinella/probki_wlosien.h"

#include "core/tekst.h"
#include "platform/errors.h"
#include "programmes/common/probki.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::wlosnie {


// The chosen name is plain text to the rest of this code: the checks only ask that it is not
// blank, and it is stored as given.
QStringList MaterialyWlosien() {
    return {QStringLiteral("filary przepony"),   QStringLiteral("część żebrowa przepony"),
            QStringLiteral("część mostkowa przepony"), QStringLiteral("mięśnie żuchwowe"),
            QStringLiteral("mięśnie języka"),    QStringLiteral("mięśnie brzuszne"),
            QStringLiteral("inne")};
}

QStringList PodpowiedziUwagWlosien() {
    return {QStringLiteral("próbki pobrudzone krwią"), QStringLiteral("niezgodność oznaczeń próbki z pismem przewodnim"),
            QStringLiteral("brak próbki nr:"), QStringLiteral("brak rejestracji próbki w piśmie przewodnim nr :")};
}

// Proposes values only and reserves nothing; two workstations may be offered the same number,
// which the duplicate checks sort out on saving.
PropozycjaProbki ProponowanaProbka(const sql::Database& baza, qint64 partia, const QDate& dataPobr) {
    PropozycjaProbki p;
    const QVariant max = baza.scalar(QStringLiteral("SELECT max(NrProbki) FROM Badanie WHERE Partia = ?"), {partia});
    // The maximum is null for a batch without samples, which gives 1, as does a maximum below 1.
    // Gaps are not filled: after 1, 2 and 9 the proposal is 10. The column's upper limit is not
    // looked at here; after 32767 the proposed 32768 is refused by the first check.
    p.nrProbki = max.isNull() || max.toLongLong() < 1 ? 1 : max.toLongLong() + 1;
    p.nr = DopelnijZerami(QString::number(p.nrProbki), true, 3);
    // Without a valid sampling date this part stays empty, and the fifth check then asks for it.
    if (dataPobr.isValid()) p.data = dataPobr.toString(QStringLiteral("ddMMyyyy"));
    return p;
}

namespace {

// The first check has already refused numbers that do not convert, so the throw matters only to a
// caller that skips the checks.
int nrTuszy(const QString& t) {
    const auto n = wspolne::NumerCaly16(t);
    if (!n) throw Blad(nr::NiezgodnoscTypow, QStringLiteral("Niezgodność typów (numer tuszy: ") + t + u')');
    return *n;
}

// Used by both duplicate checks, which differ in refusal number and in the field to return to;
// both pass the carcass number for the text.
Odmowa istnieje(int numer, const QString& nr, const QString& pole) {
    return {numer,
            {QStringLiteral("KONTROLA POPRAWNOŚCI"),
             QStringLiteral("Próbka o numerze: ") + nr + QStringLiteral(" już istnieje.\nPopraw nr próbki!"),
             msg::Icon::Warning},
            pole,
            false};
}

// Whether the number is that of the edit's own row (then it is not compared).
bool tenSam(const ProbkaWlosien& p, const KontekstProbkiWlosien& k) {
    if (k.nowa) return false;
    // Compared as numbers where both convert, so a 7 retyped as 007 still counts as the same
    // sample; otherwise the trimmed texts decide.
    const auto a = wspolne::NaCalkowita16(p.nrProbki.trimmed());
    const auto b = wspolne::NaCalkowita16(k.staryNrProbki.trimmed());
    return a && b ? *a == *b : p.nrProbki.trimmed() == k.staryNrProbki.trimmed();
}

}  // namespace

// The position in the list is part of the contract: index i holds refusal i + 1, and
// ZapiszProbkeWlosien picks indexes 8 and 9. A check inserted before them would shift which ones
// are repeated on saving.
const QList<KontrolaProbkiWlosien>& KontroleProbkiWlosien() {
    using K = KontekstProbkiWlosien;
    using P = ProbkaWlosien;
    using R = std::optional<Odmowa>;
    static const QList<KontrolaProbkiWlosien> k{
        [](const P& p, const K&) -> R {
            // Both refusals carry number 1. The ninth check converts the same text with nrTuszy,
            // which throws on a bad number, so this one has to come first.
            if (p.nrProbki.trimmed().isEmpty())
                return OdmowaZwykla(1, QStringLiteral("Wprowadź numer tuszy!"), QStringLiteral("TextNrProbki"));
            // (its column holds whole numbers up to 32767: one it cannot take is refused here,
            // not by the conversion of the save)
            if (!wspolne::NumerCaly16(p.nrProbki))
                return OdmowaZwykla(1, QStringLiteral("Nieprawidłowy numer tuszy. Popraw!"), QStringLiteral("TextNrProbki"));
            return std::nullopt;
        },
        [](const P& p, const K&) -> R {
            // A blank tray number is caught separately, so that the user is asked to enter one and
            // is not told that it is invalid.
            if (p.nrTacy.trimmed().isEmpty())
                return OdmowaZwykla(2, QStringLiteral("Wprowadź numer Tacy!"), QStringLiteral("TextNrTacy"));
            return std::nullopt;
        },
        [](const P& p, const K&) -> R {
            // (a number its 16-bit column holds: one beyond it is refused here, not by the save)
            if (!wspolne::NumerCaly16(p.nrTacy))
                return OdmowaZwykla(3, QStringLiteral("Nieprawidłowy nr tacy. Popraw!"), QStringLiteral("TextNrTacy"));
            return std::nullopt;
        },
        [](const P& p, const K&) -> R {
            if (p.nr.isEmpty())
                return OdmowaZwykla(4, QStringLiteral("Wprowadź numer próbki!"), QStringLiteral("TextIDProbkiNr"));
            return std::nullopt;
        },
        [](const P& p, const K&) -> R {
            if (p.data.isEmpty())
                return OdmowaZwykla(5, QStringLiteral("Wprowadź poprawny numer tuszy!"), QStringLiteral("TextIDProbkiData"));
            return std::nullopt;
        },
        [](const P& p, const K&) -> R {
            if (p.gatunek.trimmed().isEmpty())
                return OdmowaInformacja(6, QStringLiteral("Wybierz gatunek!"), QStringLiteral("ComboGatunek"));
            return std::nullopt;
        },
        [](const P& p, const K&) -> R {
            if (p.plec.trimmed().isEmpty())
                return OdmowaInformacja(7, QStringLiteral("Wybierz płeć!"), QStringLiteral("ComboPlec"));
            return std::nullopt;
        },
        [](const P& p, const K&) -> R {
            if (p.tkanka.trimmed().isEmpty())
                return OdmowaInformacja(8, QStringLiteral("Wybierz materiał badany!"), QStringLiteral("ComboTkanka"));
            return std::nullopt;
        },
        [](const P& p, const K& k) -> R {
            // An edit that keeps its number would otherwise find its own row and be refused.
            // Changing sample 7 to 8 is still compared, and refused if the batch already holds an
            // 8.
            if (tenSam(p, k)) return std::nullopt;
            if (k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE Partia = ? AND NrProbki = ?"),
                             {k.partia, nrTuszy(p.nrProbki)}))
                return istnieje(9, p.nrProbki.trimmed(), QStringLiteral("TextNrProbki"));
            return std::nullopt;
        },
        [](const P& p, const K& k) -> R {
            // Only new samples are compared, since an unchanged edit would match itself. All three
            // parts of the identifier must agree within the batch: the same number with another
            // date passes.
            if (!k.nowa) return std::nullopt;
            if (k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE Partia = ? AND IDProbkiWNI = ? AND IDProbkiNr = ? "
                                            "AND IDProbkiData = ?"),
                             {k.partia, p.wni, p.nr, p.data}))
                return istnieje(10, p.nrProbki.trimmed(), QStringLiteral("TextIDProbkiWNI"));
            return std::nullopt;
        },
    };
    return k;
}

// Stops at the first refusal, so the two checks that query the database run only once the typed
// values have passed the other eight.
std::optional<Odmowa> SprawdzProbkeWlosien(const ProbkaWlosien& p, const KontekstProbkiWlosien& k) {
    for (const KontrolaProbkiWlosien& f : KontroleProbkiWlosien())
        if (auto o = f(p, k)) return o;
    return std::nullopt;
}

// Converts the two numeric fields and passes the other texts on unchanged. Both conversions throw
// rather than store a replacement value.
QVariantMap KolumnyProbkiWlosien(const ProbkaWlosien& p, const KontekstProbkiWlosien& k) {
    const auto tacy = wspolne::NumerCaly16(p.nrTacy);
    if (!tacy) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie (numer tacy: ") + p.nrTacy + u')');
    QVariantMap w{{QStringLiteral("NrProbki"), nrTuszy(p.nrProbki)},
                  {QStringLiteral("NrTacy"), *tacy},
                  {QStringLiteral("IDProbkiWNI"), p.wni},
                  {QStringLiteral("IDProbkiNr"), p.nr},
                  {QStringLiteral("IDProbkiData"), p.data},
                  {QStringLiteral("NazTkanka"), p.tkanka},
                  {QStringLiteral("Gatunek"), p.gatunek},
                  {QStringLiteral("Plec"), p.plec},
                  {QStringLiteral("Uwagi"), p.uwagi}};
    // An edit does not write the batch column, so the sample stays in the batch it belongs to.
    if (k.nowa) w.insert(QStringLiteral("Partia"), k.partia);
    return w;
}

// `k.nowa` and `edytowany` have to agree: the first decides the duplicate checks and the batch
// column, the second is passed on to name the row being edited.
WynikProbkiWlosien ZapiszProbkeWlosien(const ProbkaWlosien& p, const KontekstProbkiWlosien& k,
                                       std::optional<qint64> edytowany) {
    // The columns are built before the shared write is called, so a number that does not convert
    // throws with nothing written.
    const QVariantMap w = KolumnyProbkiWlosien(p, k);
    const auto ponownie = [&]() -> std::optional<Odmowa> {
        const auto& kontrole = KontroleProbkiWlosien();
        // Indexes 8 and 9 are refusals 9 and 10, whose answers depend on stored rows and may have
        // changed since SprawdzProbkeWlosien ran. The first eight depend only on the typed values
        // and need no second run.
        for (int i = 8; i < 10; ++i)
            if (auto o = kontrole[i](p, k)) return o;
        return std::nullopt;
    };
    const wspolne::WynikProbki r = wspolne::ZapiszProbke(k.baza, w, ponownie, edytowany);
    return {r.odmowa, r.id};
}

}  // namespace tavrel::wlosnie
