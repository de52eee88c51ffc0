/*
 * Checks a sample as typed, turns it into columns of Badanie and writes it. A check returns
 * nothing to let the save go on, or a refusal carrying the number its caller gave it. The order
 * matters: KolumnyProbkiSwini and the week and year checks dereference parsed numbers, so the
 * checks that prove those texts numeric must have passed before them. ZapiszProbkeSwini then
 * repeats the uniqueness look-ups inside the transaction that writes the row. State lives in the
 * database and in the KontekstProbki passed along, not here.
 */
#include "programmes/common/probki.h"
#include "platform/sql/poprawki.h"

#include "core/wiek.h"
#include "platform/liczby.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/common/zrodlo_danych.h"

namespace tavrel::wspolne {

namespace {

// Gives the refusals of a taken identifier one title and icon; `pole` names the control that gets
// the focus.
Odmowa kontrolaPoprawnosci(int numer, const QString& tekst, const QString& pole) {
    return {numer, msg::Box{QStringLiteral("KONTROLA POPRAWNOŚCI"), tekst, msg::Icon::Warning}, pole, false};
}

// The identifier takes part in a lookup: a new sample, or a value the edit changed.
bool identyfikatorZmieniony(const KontekstProbki& k, const QString& wartosc, const QString& stara) {
    // Compares texts, not numbers: "05" against an old "5" counts as changed and is looked up, and
    // then only `edytowany` keeps the row from being found as its own duplicate.
    return k.nowa || wartosc.trimmed() != stara;
}

// The condition leaving the edited row out (when the context names it) and its values.
QString bezEdytowanego(const KontekstProbki& k, const QString& alias, QVariantList& wartosci) {
    // The condition and its value are added together, and values bind by position, so the returned
    // text must stand at the very end of the query. `alias` carries its own dot ("b."), or is
    // empty for a query on one table.
    if (!k.edytowany) return {};
    wartosci << *k.edytowany;
    return QStringLiteral(" AND ") + alias + k.baza.id() + QStringLiteral(" <> ?");
}

}  // namespace

std::optional<Odmowa> KodWMiesiacu(const QString& kodKreskowy, const KontekstProbki& k, int numer) {
    const QString kod = kodKreskowy.trimmed();
    // An empty code is never looked up, so any number of samples may go without one.
    if (kod.isEmpty() || !identyfikatorZmieniony(k, kod, k.staryKodKreskowy)) return {};
    QVariantList w{kod};
    const QString bez = bezEdytowanego(k, QStringLiteral("b."), w);
    // The outer joins keep a sample in the result even if its herd seat or batch row is not there:
    // the code is taken all the same.
    const auto r = k.baza.first(QStringLiteral("SELECT b.NrProbki, g.Partia, g.NrGospod, g.Wlasciciel, p.DataPobr "
                                               "FROM Badanie b LEFT JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                                               "LEFT JOIN Partia p ON p.Partia = g.Partia WHERE b.KodKreskowy = ?") +
                                    bez,
                                w);
    if (!r) return {};
    // A batch without a sampling date still gives the full message, with that place left blank.
    const QString data = r->value(QStringLiteral("DataPobr")).isNull()
                             ? QString()
                             : TekstWartosci(r->value(QStringLiteral("DataPobr")), sql::Typ::Date);
    return kontrolaPoprawnosci(numer,
                    QStringLiteral("Kod kreskowy: ") + kodKreskowy + QStringLiteral(" już istnieje w partii nr:  ") +
                        r->text(QStringLiteral("Partia")) + CR + QStringLiteral("     Data pobrania próbek:  ") + data + CR +
                        QStringLiteral("     Nr siedziby stada:  ") + r->text(QStringLiteral("NrGospod")) + CR +
                        QStringLiteral("     Właściciel:  ") + r->text(QStringLiteral("Wlasciciel")) + CR +
                        QStringLiteral("     Próbka nr:  ") + r->text(QStringLiteral("NrProbki")) + CR + QStringLiteral("Popraw!"),
                    QStringLiteral("TextKodKreskowy"));
}

// Builds the message only; the look-up is in NrStadoWSiedzibie.
Odmowa NrStadoZajety(const QString& nrStado, int numer) {
    return kontrolaPoprawnosci(numer, QStringLiteral("Nr w stadzie: ") + nrStado + QStringLiteral(" już istnieje! Popraw!"),
                    QStringLiteral("TextNrStado"));
}

Odmowa NrProbkiZajety(const QString& nrProbki, int numer) {
    return kontrolaPoprawnosci(numer,
                    QStringLiteral("Nr próbki: ") + nrProbki + QStringLiteral(" w edytowanej partii już istnieje! Popraw!"),
                    QStringLiteral("TextNrProbki"));
}

// A text that is no 16-bit number passes here, because refusing it is the task of
// NrStadoCalkowity.
std::optional<Odmowa> NrStadoWSiedzibie(const QString& nrStado, const KontekstProbki& k, int numer) {
    if (!identyfikatorZmieniony(k, nrStado, k.staryNrStado)) return {};
    const auto nr = NaCalkowita16(nrStado);
    if (!nr) return {};
    // The parsed number is bound, not the text, so "05" finds a stored 5.
    QVariantList w{k.partiaG, *nr};
    const QString bez = bezEdytowanego(k, QString(), w);
    if (!k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE PartiaG = ? AND NrStado = ?") + bez, w)) return {};
    return NrStadoZajety(nrStado, numer);
}

// Looks across the whole batch, hence the join through PartiaG. Two herd seats of one batch may
// both have a sample with NrStado 1, but not both one with NrProbki 1.
std::optional<Odmowa> NrProbkiWPartii(const QString& nrProbki, const KontekstProbki& k, int numer) {
    if (!identyfikatorZmieniony(k, nrProbki, k.staryNrProbki)) return {};
    const auto nr = NaCalkowita16(nrProbki);
    if (!nr) return {};
    QVariantList w{k.partia, *nr};
    const QString bez = bezEdytowanego(k, QStringLiteral("b."), w);
    if (!k.baza.first(QStringLiteral("SELECT 1 FROM Badanie b INNER JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                                     "WHERE g.Partia = ? AND b.NrProbki = ?") +
                          bez,
                      w))
        return {};
    return NrProbkiZajety(nrProbki, numer);
}

// The caller must look at `odmowa` before using `id`, which stays -1 after a refusal.
WynikProbki ZapiszProbke(const sql::Database& baza, const QVariantMap& w,
                         const std::function<std::optional<Odmowa>()>& ponownie, std::optional<qint64> edytowany,
                         const QString& tabela) {
    WynikProbki wynik;
    baza.transaction([&] {
        // The assignment inside the condition is meant: it stores the refusal and tests it at
        // once. The return leaves only the lambda, before anything is written, and the function
        // still hands back `wynik`.
        if (ponownie && (wynik.odmowa = ponownie())) return;
        if (edytowany) {
            sql::ZapiszPoprawke(baza, tabela, *edytowany, w);
            wynik.id = *edytowany;
        } else {
            wynik.id = baza.insert(tabela, w);
        }
    });
    return wynik;
}

// `maProbki` is the caller's word that this herd seat has samples; if it is true and none is
// found, the batch is not searched and the result is empty. Example for false: seat 10 has no
// samples, 11 has numbers 1 to 3 and 12 has number 1. The code comes from number 3 of seat 11, or
// with `odNajwyzszej` from number 1 of seat 12.
QString PoprzedniKodKreskowy(const sql::Database& baza, qint64 partia, qint64 partiaG, bool maProbki,
                             bool odNajwyzszej) {
    std::optional<sql::Row> r;
    if (maProbki) {
        // Only the first row is taken, so the descending order is what picks the highest number.
        r = baza.first(QStringLiteral("SELECT KodKreskowy FROM Badanie WHERE PartiaG = ? ORDER BY NrStado DESC"), {partiaG});
    } else {
        // The batch's first herd seat (by id) that has samples.
        r = baza.first(QStringLiteral("SELECT b.KodKreskowy FROM Badanie b INNER JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                                      "WHERE g.Partia = ? ORDER BY g.PartiaG") +
                           (odNajwyzszej ? QStringLiteral(" DESC") : QString()) + QStringLiteral(", b.NrStado DESC"),
                       {partia});
    }
    return r ? r->text(QStringLiteral("KodKreskowy")) : QString();
}

// "123-001" gives "PL123001", and "pl123-001" gives "pl123001": the letters already there keep
// their case. An empty number gives just "PL".
QString KolczykZNrGospod(const QString& nrGospod) {
    QString k = nrGospod;
    k.remove(u'-');
    return k.left(2).toUpper() == QLatin1String("PL") ? k : QStringLiteral("PL") + k;
}

QStringList PlciSwiniIDzika(const QString& gatunek) {
    // The comparison is exact, letter case included. This name cannot be a QLatin1String like the
    // one below, because "Ś" is not a Latin-1 character.
    if (gatunek == QStringLiteral("Świnia"))
        return {QStringLiteral("Locha"), QStringLiteral("Knur"), QStringLiteral("Warchlak"), QStringLiteral("Prosię")};
    if (gatunek == QLatin1String("Dzik"))
        return {QStringLiteral("Locha"), QStringLiteral("Odyniec"), QStringLiteral("Knur"), QStringLiteral("Warchlak"),
                QStringLiteral("Prosię")};
    return {};
}

msg::Box KodNieNumeryczny() {
    return {QStringLiteral("INFORMACJA"),
            QStringLiteral("Pole 'Kod kreskowy' w zapisanej poprzednio próbce nie jest wartością numeryczną!") + CR +
                QStringLiteral("Nie mogę automatycznie zwiększyć o 1!"),
            msg::Icon::Information};
}

// ------------------------------------------------------------------ the pig samples

QStringList JednostkiWieku() { return {QStringLiteral("tyg"), QStringLiteral("m-c"), QStringLiteral("lat")}; }

// Takes the caption ZnakWProbceSwini returns, where empty means that no text holds the character.
// The refusal names no control for the focus.
std::optional<Odmowa> OdmowaZnaku(const QString& podpis, int numer) {
    if (podpis.isEmpty()) return {};
    return Odmowa{numer, OstrzezenieZnaku(podpis), {}, false};
}

std::optional<Odmowa> PoPytaniuOGatunek(int numer, const msg::Box& pytanie, const Pytaj& pytaj) {
    // With no `pytaj` given, the question counts as not confirmed and the save is refused.
    if (pytaj && pytaj(pytanie)) return {};
    // The question was the message: the refusal only moves the focus.
    return Odmowa{numer, msg::Box{}, QStringLiteral("ComboGatunek"), false};
}

// The three checks that compare an age read it through here, so they agree on what counts as a
// number.
std::optional<double> LiczbaWieku(const QString& wiek) {
    return LiczbaWpisana(wiek, Gramatyka::ZWykladnikiem);
}

// Passing this is what allows KolumnyProbkiSwini to dereference the same conversion; 40000, for
// example, lies beyond 16 bits and is refused.
std::optional<Odmowa> NrStadoCalkowity(const ProbkaSwini& p, int numer) {
    if (NaCalkowita16(p.nrStado)) return {};
    return OdmowaZwykla(numer, QStringLiteral("Nieprawidłowy numer w stadzie. Popraw!"), QStringLiteral("TextNrStado"));
}

// Guards the second dereference in KolumnyProbkiSwini in the same way.
std::optional<Odmowa> NrProbkiCalkowity(const ProbkaSwini& p, int numer) {
    if (NaCalkowita16(p.nrProbki)) return {};
    return OdmowaInformacja(numer, QStringLiteral("Nieprawidłowy numer próbki. Popraw!"), QStringLiteral("TextNrProbki"));
}

std::optional<Odmowa> WiekLiczbowy(const ProbkaSwini& p, int numer) {
    // An empty age passes; asking for one is left to WiekWpisany, so a caller that needs an age
    // must run both.
    if (p.wiek.trimmed().isEmpty()) return {};
    const auto w = LiczbaWieku(p.wiek);
    if (!w) return OdmowaInformacja(numer, QStringLiteral("Nieprawidłowy wiek. Popraw!"), QStringLiteral("TextWiek"));
    // The limit itself is allowed: 23.5 passes, 24 is refused and belongs in years.
    if (p.wiekTyp == QLatin1String("m-c") && *w > 23.5)
        return OdmowaInformacja(numer, QStringLiteral("Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.") + CR +
                                           QStringLiteral("Większe wartości zapisuj jako całe lata!"),
                                QStringLiteral("TextWiek"));
    return {};
}

// A text of blanks alone counts as nothing chosen, as it does in the checks of sex, age and unit
// below.
std::optional<Odmowa> GatunekWybrany(const ProbkaSwini& p, int numer) {
    if (!p.gatunek.trimmed().isEmpty()) return {};
    return OdmowaInformacja(numer, QStringLiteral("Wybierz gatunek!"), QStringLiteral("ComboGatunek"));
}

std::optional<Odmowa> PlecWybrana(const ProbkaSwini& p, int numer) {
    if (!p.plec.trimmed().isEmpty()) return {};
    return OdmowaInformacja(numer, QStringLiteral("Wybierz płeć!"), QStringLiteral("ComboPlec"));
}

std::optional<Odmowa> WiekWpisany(const ProbkaSwini& p, int numer) {
    if (!p.wiek.trimmed().isEmpty()) return {};
    return OdmowaInformacja(numer, QStringLiteral("Wpisz wiek!"), QStringLiteral("TextWiek"));
}

// Tests only that some unit is there; a text outside JednostkiWieku would pass and then meet none
// of the unit limits.
std::optional<Odmowa> TypWiekuWybrany(const ProbkaSwini& p, int numer) {
    if (!p.wiekTyp.trimmed().isEmpty()) return {};
    return OdmowaInformacja(numer, QStringLiteral("Wybierz typ wieku!"), QStringLiteral("ComboWiek"));
}

std::optional<Odmowa> WiekWTygodniach(const ProbkaSwini& p, int numer) {
    // The age is dereferenced without a test, so WiekWpisany and WiekLiczbowy must both have
    // passed. With another unit the age is not read at all. 7 passes and 7.5 is refused.
    if (p.wiekTyp != QLatin1String("tyg") || *LiczbaWieku(p.wiek) <= 7) return {};
    return OdmowaInformacja(numer,
                            QStringLiteral("Dla typu wieku podawanego w tygodniach, możesz max wpisać 7 tyg.") + CR +
                                QStringLiteral("Wartość 8 tygodni należy zapisać jako 2 m-c.") + CR +
                                QStringLiteral("Większe wartości zapisuj jako miesiące lub lata!"),
                            QStringLiteral("TextWiek"));
}

std::optional<Odmowa> WiekWLatach(const ProbkaSwini& p, int numer) {
    // Needs a proven number just as the week check does. 2 passes; 1.5 is refused and is to be
    // entered as 18 m-c.
    if (p.wiekTyp != QLatin1String("lat") || *LiczbaWieku(p.wiek) >= 2) return {};
    return OdmowaInformacja(numer,
                            QStringLiteral("Wiek poniżej 2 lat zapisuj w miesiącach (1-23 m-c)") + CR +
                                QStringLiteral("Większe wartości zapisuj jako lata!"),
                            QStringLiteral("TextWiek"));
}

std::optional<Odmowa> KodNieZaDlugi(const ProbkaSwini& p, bool nowa, int numer) {
    if (nowa || p.kodKreskowy.size() != 20) return {};
    return OdmowaOstrzezenie(numer, QStringLiteral("Zbyt długi kod kreskowy!") + CR + QStringLiteral("Popraw!"),
                             QStringLiteral("TextKodKreskowy"));
}

// The order of the pairs matters, as the last caption holding the character is the one reported.
// The result is meant for OdmowaZnaku.
QString ZnakWProbceSwini(const ProbkaSwini& p) {
    return PodpisZeZnakiem({{QStringLiteral("Gatunek"), p.gatunek},
                            {QStringLiteral("Nr kolczyka"), p.nrKolczyka},
                            {QStringLiteral("Płeć"), p.plec},
                            {QStringLiteral("Wiek"), p.wiek},
                            {QStringLiteral("Uwaga"), p.uwagi}});
}

QVariantMap KolumnyProbkiSwini(const ProbkaSwini& p, const KontekstProbki& k) {
    // Both conversions are dereferenced untested, so NrStadoCalkowity and NrProbkiCalkowity must
    // have let the sample through first.
    QVariantMap w{{QStringLiteral("NrStado"), *NaCalkowita16(p.nrStado)},
                  {QStringLiteral("NrProbki"), *NaCalkowita16(p.nrProbki)},
                  {QStringLiteral("KodKreskowy"), p.kodKreskowy},
                  {QStringLiteral("Uwagi"), p.uwagi},
                  {QStringLiteral("NrKolczyka"), p.nrKolczyka},
                  {QStringLiteral("NrIndywidualny"), p.nrInd},
                  {QStringLiteral("Gatunek"), p.gatunek},
                  {QStringLiteral("Plec"), p.plec},
                  {QStringLiteral("WiekTyp"), p.wiekTyp},
                  {QStringLiteral("NieBadaj"), p.nieBadaj ? QVariant(QStringLiteral("T")) : QVariant()}};
    WpiszWiek(w, p.wiek);  // a number: the checks refuse any other age
    // An edit leaves PartiaG out, so the sample stays under the herd seat it was entered in.
    if (k.nowa) w.insert(QStringLiteral("PartiaG"), k.partiaG);
    return w;
}

// `k` steers the look-ups and the parameter `edytowany` steers the write, so the two must describe
// the same case: with `k.nowa` false and no `edytowany`, a row would be inserted without its
// PartiaG.
WynikProbki ZapiszProbkeSwini(const ProbkaSwini& p, const KontekstProbki& k, const QVariantMap& kolumny,
                              std::optional<qint64> edytowany, int pierwszy) {
    return ZapiszProbke(
        k.baza, kolumny,
        [&]() -> std::optional<Odmowa> {
            // The look-ups read through `k.baza`, the database whose transaction is open at this
            // point. The first refusal ends the checks; with the default `pierwszy` the numbers
            // are 13, 14 and 15.
            if (auto o = KodWMiesiacu(p.kodKreskowy, k, pierwszy)) return o;
            if (auto o = NrStadoWSiedzibie(p.nrStado, k, pierwszy + 1)) return o;
            return NrProbkiWPartii(p.nrProbki, k, pierwszy + 2);
        },
        edytowany);
}

}  // namespace tavrel::wspolne
