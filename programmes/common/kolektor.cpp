/*
 * Turns the lines of a collector file into a plan of batches, herd seats and animals, and writes
 * such a plan into the database as a separate step. While planning, the last batch and its last
 * seat in the plan are the current ones, so the order of the lines decides where an animal lands.
 * Warnings gather in the plan; a wrong month or district is returned in it as a refusal, while
 * malformed input is thrown together with the warnings so far. The duplicate scan's layout uses
 * the same herd number rule and the same test for read animals as the planning.
 */
#include "programmes/common/kolektor.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/tekst.h"
#include "core/wiek.h"
#include "db/indeksy.h"
#include "db/maszyneria.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "programmes/common/kolejne_numery.h"
#include "programmes/common/kolektor_partii.h"
#include "programmes/common/rejestr_stad.h"
#include "programmes/common/partia_reguly.h"
#include "programmes/common/probki_import.h"
#include "programmes/common/probki_wyniki.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QHash>

namespace tavrel::wspolne {

namespace {

using wymiana::Pole;

// Tells only whether the text parses as a number; callers go on using the text itself.
bool liczba(const QString& t) { return LiczbaWpisana(t, Gramatyka::ZWykladnikiem).has_value(); }

// Builds one animal's columns and test flags from its line. The age is settled first, since the
// sex code is interpreted with it, and settling it may add a warning to komunikaty.
ZwierzeKolektora zwierze(const QString& l, const QDate& dataPobr, QList<msg::Box>& komunikaty, int wiersz) {
    ZwierzeKolektora z;
    QVariantMap& b = z.badanie;
    QString gatunek = Pole(l, 1);
    // Done before the comparison with the capitalised name below and before PlecZKodu receives the
    // species.
    if (gatunek == QStringLiteral("bydło")) gatunek = QStringLiteral("Bydło");
    const QString dataUr = Pole(l, 5);
    const auto urodzenie = dataUr.size() == 10 ? CzytajDate(dataUr) : std::nullopt;
    const auto [wiek, jednostka] = wspolne::WiekZKolektora(Pole(l, 6), Pole(l, 7), dataUr, dataPobr, komunikaty);
    QString plec = Pole(l, 2);
    if (!plec.isEmpty()) {
        // Cattle with the code XX need a numeric age. Pole counts fields from 0 and the error from
        // 1, so the age in field 6 is reported as 7.
        if (gatunek == QStringLiteral("Bydło") && plec == QLatin1String("XX") && !liczba(wiek))
            throw wymiana::BladWiersza(BladTypu(), wiersz, 7);
        // A code for which PlecZKodu gives nothing stays as the file has it.
        const QString p = PlecZKodu(plec, gatunek, wiek, jednostka);
        if (!p.isEmpty()) plec = p;
    }
    QString ciaza = Pole(l, 8);
    // A missing value counts as 0, and a decimal point becomes a comma, so "2.5" is stored as
    // "2,5". Text that still is not a number leaves the Ciaza column out altogether.
    if (ciaza.isEmpty()) ciaza = QStringLiteral("0");
    ciaza.replace(u'.', u',');

    b.insert(QStringLiteral("NrKolczyka"), Pole(l, 0));
    b.insert(QStringLiteral("Gatunek"), gatunek);
    b.insert(QStringLiteral("Rasa"), Pole(l, 3));
    b.insert(QStringLiteral("Plec"), plec);
    b.insert(QStringLiteral("Masc"), Pole(l, 4));
    WpiszWiek(b, wiek);
    // The date is stored as the file's own text, and only if it has ten characters and parses.
    if (urodzenie) b.insert(QStringLiteral("DataUr"), dataUr);
    b.insert(QStringLiteral("WiekTyp"), jednostka);
    if (liczba(ciaza)) b.insert(QStringLiteral("Ciaza"), ciaza);
    const std::array<int, 3> pozycje{9, 10, 12};
    const std::array<int, 3> testy{EBB, Br, BrOK};
    // The loop gives all the tests an N first, so those the file has no field for get a value too;
    // the three below are then overwritten.
    for (int t = 0; t < LiczbaTestow; ++t) b.insert(TestNr(t).flaga, QStringLiteral("N"));
    // The two arrays run in parallel: field 9 marks EBB, 10 Br and 12 BrOK. Any text in the field
    // counts as a mark, so "x" in field 9 with 10 empty gives T for EBB and N for Br.
    for (size_t i = 0; i < pozycje.size(); ++i) {
        const bool jest = !Pole(l, pozycje[i]).isEmpty();
        z.flagi[size_t(testy[i])] = jest;
        b.insert(TestNr(testy[i]).flaga, jest ? QStringLiteral("T") : QStringLiteral("N"));
    }
    b.insert(QStringLiteral("KodKreskowy"), Pole(l, 13));
    return z;
}

// A BrOK mark in field 12 alone does not make the line an animal to read.
bool czytaneZwierze(const QString& l) { return !Pole(l, 9).isEmpty() || !Pole(l, 10).isEmpty(); }
bool czytaneZwierzeGr(const QString& l) { return !Pole(l, 11).isEmpty(); }

// Any other code, an empty one included, gives "1".
QString badajZKodu(const QString& kod) {
    if (kod == QLatin1String("GrII")) return QStringLiteral("2");
    if (kod == QLatin1String("GrIII")) return QStringLiteral("3");
    return QStringLiteral("1");
}

}  // namespace

// One zero is added, not padding to a fixed width: "123456789" becomes "0123456789", and an empty
// number becomes "0".
QString NrGospodKolektora(const QString& nr) {
    return nr.size() < 13 && !nr.startsWith(u'0') ? QStringLiteral("0") + nr : nr;
}

// Takes its herd number rule and animal test from the functions the planning uses, so the scan and
// the import agree on which lines count. Change them together.
wspolne::UkladDuplikatow UkladDuplikatowKolektora(RodzajKolektora rodzaj) {
    wspolne::UkladDuplikatow u;
    u.poleKolczyka = 0;
    u.nrGospod = NrGospodKolektora;
    u.koniecPoPrzycieciu = false;
    u.czytana = czytaneZwierze;
    if (rodzaj == RodzajKolektora::Gruzlica) {
        u.czytana = czytaneZwierzeGr;
        u.kolumnaSiedziby = QStringLiteral("Partia");
        u.kolumnaDaty = QStringLiteral("DataBadania");
    }
    return u;
}

namespace {

// The plan of the lines into `plan`; `wiersz` counts the lines taken, so that an error
// names the line it came from.
void planujLinieKolektora(const QStringList& linie, const QString& kodAktywny, const QDate& robocza, const sql::Database& stale,
                          const QString& rejestr, RodzajKolektora rodzaj, PlanKolektora& plan, int& wiersz) {
    const bool gruzlica = rodzaj == RodzajKolektora::Gruzlica;
    const auto czytane = gruzlica ? czytaneZwierzeGr : czytaneZwierze;
    wspolne::RejestrKolektora rejestry(stale, rejestr, QStringLiteral("BYDLO"));
    QDate dataPobr;
    for (const QString& surowa : linie) {
        ++wiersz;
        // An empty line ends the reading, whatever follows it; a line of spaces is not empty here
        // and does not end it.
        if (surowa.isEmpty()) break;
        const QString l = wymiana::Dopelnij(surowa, 5);
        if (wymiana::Znacznik(l, QStringLiteral("[Partia]"))) {
            plan.przeczytane = true;
            PartiaKolektora p;
            p.powiat = Pole(l, 1).trimmed();
            // An unknown veterinarian is no error: both fields stay empty and the batch is still
            // planned.
            if (const auto lek = wspolne::LekarzZKolektora(stale, Pole(l, 2))) {
                p.lecznica = lek->lecznica;
                p.lekarz = lek->lekarz;
            }
            p.dataPobr = Pole(l, 3);
            if (gruzlica) {
                p.badaj = badajZKodu(Pole(l, 4));
                // An unreadable reading date is dropped without a word, whereas an unreadable
                // sampling date below stops the import.
                if (CzytajDate(Pole(l, 5))) p.dataOdczytu = Pole(l, 5);
            }
            // Queued before the date is examined, so the operator gets this notice even when the
            // date then raises an error or the month is refused.
            if (p.powiat != kodAktywny)
                plan.komunikaty << msg::Box{wspolne::Informacja,
                                           QStringLiteral("Wczytywany plik zawiera dane z kodem powiatu ") + p.powiat +
                                               QStringLiteral(".\nZmień kod powiatu z którym aktualnie chcesz pracować!"),
                                           msg::Icon::Information};
            const auto data = CzytajDate(p.dataPobr);
            if (!data) throw wymiana::BladWiersza(BladTypu(), wiersz, 4);
            dataPobr = *data;
            // The month is tested before the district, so a batch wrong in both is refused for its
            // month. The refused header goes to odrzucona, not to partie, while the batches read
            // before it remain in the plan.
            if (data->month() != robocza.month()) {
                plan.odmowa = PlanKolektora::Miesiac;
                plan.miesiacOdrzucony = data->toString(QStringLiteral("MM"));
                plan.odrzucona = p;
                return;
            }
            if (p.powiat != kodAktywny) {
                plan.odmowa = PlanKolektora::Powiat;
                plan.odrzucona = p;
                return;
            }
            plan.partie << p;
            continue;
        }
        if (wymiana::Znacznik(l, QStringLiteral("[PartiaG]"))) {
            plan.przeczytane = true;
            // Thrown without a line number; PlanujKolektor adds it from the counter.
            if (plan.partie.isEmpty()) throw Blad(nr::ZleWywolanie, QStringLiteral("Siedziba stada przed nagłówkiem partii"));
            SiedzibaKolektora s;
            s.nrGospod = NrGospodKolektora(Pole(l, 1));
            s.uwagi = Pole(l, 2).replace(u'\r', u' ');
            // Searched with the number after the zero rule, the same one that is stored. A seat
            // without an owner in the register stays in the plan and merely causes a notice.
            const wspolne::SiedzibaRejestru r = rejestry.szukaj(s.nrGospod);
            s.wlasciciel = r.wlasciciel;
            s.miejscowosc = r.miejscowosc;
            s.nrPosesja = r.nrPosesja;
            if (s.wlasciciel.trimmed().isEmpty())
                plan.komunikaty << msg::Box{wspolne::Informacja,
                                           QStringLiteral("Brak siedziby stada: ") + s.nrGospod +
                                               QStringLiteral(", w planie badań!\nUzupełnij dane samodzielnie!"),
                                           msg::Icon::Information};
            plan.partie.last().siedziby << s;
            continue;
        }
        // Skipped before the check below, so an unmarked line ahead of the first herd seat raises
        // no error.
        if (!czytane(l)) continue;
        if (plan.partie.isEmpty() || plan.partie.last().siedziby.isEmpty())
            throw Blad(nr::ZleWywolanie, QStringLiteral("Zwierzę przed pierwszą siedzibą stada partii: ") + surowa.trimmed());
        ZwierzeKolektora z = zwierze(l, dataPobr, plan.komunikaty, wiersz);
        // The fields follow the member order of OdczytKolektora, not that of the file: obrzek is
        // field 16, przedB and przedA are 14 and 15, poB and poA are 17 and 18.
        if (gruzlica) z.odczyt = {Pole(l, 16), Pole(l, 14), Pole(l, 15), Pole(l, 17), Pole(l, 18)};
        z.wiersz = wiersz;
        plan.partie.last().siedziby.last().zwierzeta << z;
    }
}

}  // namespace

// A refusal for month or district comes back as a normal result, so the caller has to look at
// odmowa before writing.
PlanKolektora PlanujKolektor(const QStringList& linie, const QString& kodAktywny, const QDate& robocza,
                             const sql::Database& stale, const QString& rejestr, RodzajKolektora rodzaj) {
    PlanKolektora plan;
    int wiersz = 0;
    try {
        // plan and wiersz are filled by reference, so when this throws they still hold the
        // warnings gathered and the line reached.
        planujLinieKolektora(linie, kodAktywny, robocza, stale, rejestr, rodzaj, plan, wiersz);
    } catch (const Blad& b) {
        // The warnings gathered so far still reach the operator, before the refusal.
        throw wymiana::OdmowaPoOstrzezeniach(wymiana::BladWiersza(b, wiersz), plan.komunikaty);
    }
    return plan;
}

// Writes whatever batches the plan holds and does not consult odmowa. The numbers in the result
// are those of the last rows written, or -1 if there were none.
ZapisKolektora ZapiszKolektor(const sql::Database& baza, const PlanKolektora& plan) {
    ZapisKolektora z;
    baza.transaction([&] {
        db::IndeksyWynikow(baza);
        wspolne::KolejneNumery siedziby(baza, QStringLiteral("PartiaG"));
        for (const PartiaKolektora& p : plan.partie) {
            // Asked anew for each batch, after the previous batch's row is in the table; herd seat
            // numbers instead count up in memory.
            z.partia = ProponowanyNrPartii(baza);
            QVariantMap w{{QStringLiteral("Partia"), z.partia},          {QStringLiteral("Powiat"), p.powiat},
                          {QStringLiteral("IlProbek"), QString()},       {QStringLiteral("Oznaczenie"), QString()},
                          {QStringLiteral("Uwagi"), QString()},          {QStringLiteral("Lecznica"), p.lecznica},
                          {QStringLiteral("Lekarz"), p.lekarz},          {QStringLiteral("KODKRAJ"), QStringLiteral("PL")},
                          {QStringLiteral("NazTkanka"), QStringLiteral("krew")}, {QStringLiteral("NaUzdrowieniu"), QStringLiteral("N")}};
            // Dereferencing relies on the planning, which lets no batch through whose sampling
            // date does not parse.
            if (!p.dataPobr.isEmpty()) w.insert(QStringLiteral("DataPobr"), *CzytajDate(p.dataPobr));
            baza.insert(QStringLiteral("Partia"), w);
            // Sample numbers run through the whole batch, while nrStado restarts at each herd
            // seat. Seats of two and three animals get samples 1 to 5 and herd positions 1, 2 and
            // 1, 2, 3.
            int nrProbki = 0;
            for (const SiedzibaKolektora& s : p.siedziby) {
                z.partiaG = siedziby.nastepny();
                baza.insert(QStringLiteral("PartiaG"),
                            {{QStringLiteral("PartiaG"), z.partiaG},          {QStringLiteral("Partia"), z.partia},
                             {QStringLiteral("NrGospod"), s.nrGospod},        {QStringLiteral("Wlasciciel"), s.wlasciciel},
                             {QStringLiteral("MiejscowoscPobr"), s.miejscowosc}, {QStringLiteral("MiejscowoscPobr1"), s.miejscowosc},
                             {QStringLiteral("NrPosesja"), s.nrPosesja},      {QStringLiteral("NrPosesja1"), s.nrPosesja},
                             {QStringLiteral("Uwagi"), s.uwagi}});
                int nrStado = 0;
                for (const ZwierzeKolektora& zw : s.zwierzeta) {
                    // A copy, because the plan is constant and the numbers are known only now.
                    QVariantMap b = zw.badanie;
                    b.insert(QStringLiteral("PartiaG"), z.partiaG);
                    b.insert(QStringLiteral("NrStado"), ++nrStado);
                    b.insert(QStringLiteral("NrProbki"), ++nrProbki);
                    baza.insert(QStringLiteral("Badanie"), b);
                    z.istniejace << UtworzWierszeImportu(baza, z.partiaG, s.nrGospod, qint16(nrProbki), zw.flagi);
                }
            }
        }
    });
    return z;
}

}  // namespace tavrel::wspolne
