/*
 * Plans and writes collector files whose layout varies by programme: the shared fields are handled
 * here, while OpisKolektora supplies the markers, further fields, tables and callbacks. Planning
 * attaches a herd seat to the last batch and a sample to the last seat, so line order matters. A
 * batch either brings a row of its own from opis.partia or has an empty row and stands for the
 * window's batch, passed as biezaca to both planning and writing. The age and veterinarian helpers
 * at the end also serve the import in kolektor.cpp.
 */
#include "programmes/common/kolektor_partii.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/tekst.h"
#include "core/wiek.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/errors.h"
#include "programmes/common/kolejne_numery.h"
#include "programmes/common/rejestr_stad.h"
#include "programmes/common/tytuly_komunikatow.h"

namespace tavrel::wspolne {

namespace {

using wymiana::Pole;

// The herd-seat fields 5 to 7 every collector file gives (field 4, the head count in all,
// has its notice).
const QList<PoleUkladu>& PolaBudynkow() {
    static const QList<PoleUkladu> p{{QStringLiteral("Budynkow"), RegulaPola::Calkowita},
                                     {QStringLiteral("BudynekNr"), RegulaPola::TekstLiczby, false, true},
                                     {QStringLiteral("WBudynku"), RegulaPola::Calkowita}};
    return p;
}
// The sample fields 0 and 1 (2 to 4 are the age).
const QList<PoleUkladu>& PolaProbkiKolektora() {
    static const QList<PoleUkladu> p = PolaTekstowe({"KodKreskowy", "Plec"});
    return p;
}

// An entry of z replaces one with the same key in do_, so the order of calls decides which value
// remains.
void dolacz(QVariantMap& do_, const QVariantMap& z) {
    for (auto it = z.begin(); it != z.end(); ++it) do_.insert(it.key(), it.value());
}

// The comparison is case-sensitive: the line arrives in capitals, so the markers must be in
// capitals too.
bool znacznik(const QString& duze, const QStringList& znaczniki) {
    for (const QString& z : znaczniki)
        if (duze.startsWith(z)) return true;
    return false;
}

// The plan of the lines into `plan`; `wiersz` counts the lines taken, so that an error
// names the line it came from.
void planujLinie(const QStringList& linie, const OpisKolektora& opis, const sql::Database& stale, const QString& rejestr,
                 const std::optional<BiezacaPartia>& biezaca, PlanZKolektora& plan, int& wiersz) {
    RejestrKolektora rejestry(stale, rejestr, opis.tabelaRejestru, opis.gospodarstwa);
    // Ages are computed against this date. It starts as the window's batch date and is replaced
    // when opis.partia reads a header; a file without that callback keeps the window's date
    // throughout.
    QDate dataPobr = biezaca ? biezaca->dataPobr : QDate();
    bool naglowek = false;
    auto info = [&](const QString& t) { plan.komunikaty << msg::Box{Informacja, t, msg::Icon::Information}; };
    for (const QString& surowa : linie) {
        ++wiersz;
        // Blank lines are passed over but still counted, so the line numbers in errors match the
        // file.
        if (surowa.trimmed().isEmpty()) continue;
        const QString l = wymiana::Dopelnij(surowa, 10);
        const QString duze = l.toUpper();
        if (duze.startsWith(opis.znacznikPartii)) {
            plan.przeczytane = true;
            if (!opis.partia) {
                // One batch a file, read into the window's: another header is a file of
                // another shape, not a sample.
                if (naglowek) throw Blad(nr::ZleWywolanie, QStringLiteral("Drugi nagłówek partii w pliku: ") + surowa.trimmed());
                naglowek = true;
                // The empty row tells ZapiszKolektorPartii to insert no batch and to use the
                // window's one.
                plan.partie << PartiaZKolektora{};
                continue;
            }
            const NowaPartiaZKolektora n = opis.partia(l, wiersz, plan.komunikaty);
            // A refused month ends the planning without an exception; batches planned earlier stay
            // in the plan.
            if (!n.miesiacOdrzucony.isEmpty()) {
                plan.miesiacOdrzucony = n.miesiacOdrzucony;
                return;
            }
            dataPobr = n.dataPobr;
            plan.partie << PartiaZKolektora{n.wiersz, {}};
            continue;
        }
        // Applies only to files read into the window's batch. Where opis.partia exists, a herd
        // seat before any header is handled below and a sample there raises an error.
        if (!opis.partia && !naglowek) continue;  // lines before the header
        if (znacznik(duze, opis.znacznikiSiedziby)) {
            // Reached only with opis.partia set, since otherwise the header has already added a
            // batch.
            if (plan.partie.isEmpty()) {
                // Herd seats before any header go to the window's batch.
                if (!biezaca) throw Blad(nr::ZleWywolanie, QStringLiteral("Brak partii dla siedziby stada: ") + Pole(l, 1));
                plan.partie << PartiaZKolektora{};
            }
            plan.przeczytane = true;
            SiedzibaZKolektora s;
            QVariantMap& w = s.wiersz;
            // The converted number serves both the stored column and the register search, so the
            // two cannot differ.
            const QString nr = opis.nrGospod ? opis.nrGospod(Pole(l, 1)) : Pole(l, 1);
            w.insert(QStringLiteral("NrGospod"), nr);
            const SiedzibaRejestru r = rejestry.szukaj(nr);
            w.insert(QStringLiteral("Wlasciciel"), r.wlasciciel);
            w.insert(QStringLiteral("MiejscowoscPobr"), r.miejscowosc);
            w.insert(QStringLiteral("MiejscowoscPobr1"), r.miejscowosc);
            w.insert(QStringLiteral("NrPosesja"), r.nrPosesja);
            w.insert(QStringLiteral("NrPosesja1"), r.nrPosesja);
            if (!opis.kolumnaGminy.isEmpty()) w.insert(opis.kolumnaGminy, r.gmina);
            if (r.wlasciciel.isEmpty())
                info(QStringLiteral("Brak siedziby stada: ") + nr + QStringLiteral(", w planie badań!\nUzupełnij dane samodzielnie!"));
            // Runs before the head count and the building fields are added, so a column set here
            // is overwritten if one of those has the same name.
            if (opis.siedzibaProgramu) opis.siedzibaProgramu(l, wiersz, w);
            // A head count that is not a number leaves Ogolem out and gives a notice; the herd
            // seat is still imported.
            if (const auto n = CalkowitaWpisana(Pole(l, 4), Gramatyka::ZWykladnikiem)) w.insert(QStringLiteral("Ogolem"), *n);
            else info(KomunikatStarejWersji);
            // The number passed is the first field to read: the three shared building fields start
            // at 5, the programme's own at 8.
            dolacz(w, WartosciLinii(l, PolaBudynkow(), 5, wiersz));
            dolacz(w, WartosciLinii(l, opis.siedzibaDalej, 8, wiersz));
            plan.partie.last().siedziby << s;
            continue;
        }
        if (plan.partie.isEmpty() || plan.partie.last().siedziby.isEmpty())
            throw Blad(nr::ZleWywolanie, QStringLiteral("Wiersz próbki przed pierwszą siedzibą stada: ") + surowa.trimmed());
        // The arguments are not in file order: field 3 is the age, 4 its unit and 2 the birth
        // date.
        const Wiek wiek = WiekZKolektora(Pole(l, 3), Pole(l, 4), Pole(l, 2), dataPobr, plan.komunikaty);
        SiedzibaZKolektora& s = plan.partie.last().siedziby.last();
        QVariantMap p = WartosciLinii(l, PolaProbkiKolektora(), 0, wiersz);
        p.insert(QStringLiteral("WiekTyp"), wiek.jednostka);
        WpiszWiek(p, wiek.liczba);
        dolacz(p, WartosciLinii(l, opis.probkaDalej, 5, wiersz));
        // Called last, so the programme sees the herd seat's row together with a sample whose age
        // and further fields are already filled in.
        if (opis.probkaProgramu) opis.probkaProgramu(s.wiersz, p);
        s.probki << p;
    }
}

}  // namespace

// An empty miesiacOdrzucony in the result means that no batch was refused for its month.
PlanZKolektora PlanujKolektorPartii(const QStringList& linie, const OpisKolektora& opis, const sql::Database& stale,
                                    const QString& rejestr, const std::optional<BiezacaPartia>& biezaca) {
    PlanZKolektora plan;
    int wiersz = 0;
    try {
        planujLinie(linie, opis, stale, rejestr, biezaca, plan, wiersz);
    } catch (const Blad& b) {
        // The notices gathered so far still reach the operator, before the refusal.
        throw wymiana::OdmowaPoOstrzezeniach(wymiana::BladWiersza(b, wiersz), plan.komunikaty);
    }
    return plan;
}

// Needs the same biezaca as the planning: batches with an empty row take their number from it, and
// without it that number would be -1.
ZapisZKolektora ZapiszKolektorPartii(const sql::Database& baza, const OpisKolektora& opis, const PlanZKolektora& plan,
                                     const std::optional<BiezacaPartia>& biezaca) {
    ZapisZKolektora z;
    baza.transaction([&] {
        KolejneNumery partie(baza, opis.tabelaPartii, QStringLiteral("Partia")),
            siedziby(baza, opis.tabelaSiedzib, QStringLiteral("PartiaG"));
        // The window's batch may already hold samples, so numbering goes on from its highest one:
        // with 12 stored, the next is 13. A batch just inserted gives 0 and starts at 1.
        const QString najwyzszaProbka = QStringLiteral("SELECT COALESCE(MAX(b.NrProbki), 0) FROM %1 b JOIN %2 g ON "
                                                       "g.PartiaG = b.PartiaG WHERE g.Partia = ?")
                                            .arg(sql::Database::q(opis.tabelaProbek), sql::Database::q(opis.tabelaSiedzib));
        for (const PartiaZKolektora& p : plan.partie) {
            qint64 partia = biezaca ? biezaca->partia : -1;
            if (!p.wiersz.isEmpty()) {
                partia = partie.nastepny();
                QVariantMap w = p.wiersz;
                w.insert(QStringLiteral("Partia"), partia);
                baza.insert(opis.tabelaPartii, w);
            }
            z.partia = partia;
            int nrProbki = baza.scalar(najwyzszaProbka, {partia}).toInt();
            for (const SiedzibaZKolektora& s : p.siedziby) {
                const qint64 partiaG = siedziby.nastepny();
                QVariantMap w = s.wiersz;
                w.insert(QStringLiteral("PartiaG"), partiaG);
                w.insert(QStringLiteral("Partia"), partia);
                baza.insert(opis.tabelaSiedzib, w);
                z.partiaG = partiaG;
                // The position in the herd starts at 1 for each seat, unlike the sample number,
                // which continues across the seats of the batch.
                int nrStado = 0;
                for (const QVariantMap& pr : s.probki) {
                    // Tested before the increment, so 32767 can still be given and the sample
                    // after it raises the overflow error.
                    if (nrProbki >= 32767) throw BladPrzepelnienia();
                    QVariantMap b = pr;
                    b.insert(QStringLiteral("PartiaG"), partiaG);
                    b.insert(QStringLiteral("NrStado"), ++nrStado);
                    b.insert(QStringLiteral("NrProbki"), ++nrProbki);
                    baza.insert(opis.tabelaProbek, b);
                }
            }
        }
    });
    return z;
}

// Keeps the file's age when both number and unit are present, with "2.5" turned into "2,5". If
// either is missing, a readable birth date lets ObliczWiek replace both; without such a date the
// incomplete pair is returned as it is.
Wiek WiekZKolektora(const QString& wiek, const QString& jednostka, const QString& dataUr, const QDate& dataPobr,
                    QList<msg::Box>& komunikaty) {
    Wiek w{QString(wiek).replace(u'.', u','), jednostka};
    if (!w.liczba.isEmpty() && !w.jednostka.isEmpty()) return w;
    const auto urodzenie = dataUr.size() == 10 ? CzytajDate(dataUr) : std::nullopt;
    if (!urodzenie) return w;
    if (const auto obliczony = ObliczWiek(*urodzenie, dataPobr)) return *obliczony;
    komunikaty << msg::Box{QStringLiteral("OSTRZEŻENIE"),
                           QStringLiteral("Data urodzenia musi być mniejsza od aktualnie ustawionej daty badania/pobrania!\nPopraw!"),
                           msg::Icon::Warning};
    // No age could be computed, so the number is emptied while the file's unit stays; the import
    // continues with the warning.
    w.liczba.clear();
    return w;
}

// Gives nothing when no row has this number. Otherwise the clinic is its name, town and street
// joined by long dashes without spaces, and the veterinarian is first name, space, surname.
std::optional<LekarzKolektora> LekarzZKolektora(const sql::Database& stale, const QString& lekarzNr) {
    const auto r = stale.first(QStringLiteral("SELECT Nazwa, Miasto, Ulica, Imie, Nazwisko FROM Lekarz WHERE LekarzNr = ?"),
                               {lekarzNr});
    if (!r) return std::nullopt;
    const QChar myslnik(0x2014);
    return LekarzKolektora{r->text(QStringLiteral("Nazwa")) + myslnik + r->text(QStringLiteral("Miasto")) + myslnik +
                               r->text(QStringLiteral("Ulica")),
                           r->text(QStringLiteral("Imie")) + u' ' + r->text(QStringLiteral("Nazwisko"))};
}

}  // namespace tavrel::wspolne
