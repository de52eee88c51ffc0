/*
 * Binds the shared pig report builders to the Aujeszky data and lists them as options of the
 * summaries window. Most builders here pass the Aujeszky layout U() and the request on to a shared
 * function, adding a callback where the sampling round decides a word or a column. Each option in
 * OpcjeZestawieniaAuj joins a builder with its title and print template, and often with the
 * clearing of the work tables, which has to come before the builder fills them. The result travels
 * through the work tables, not through return values.
 */
#include "programmes/aujeszky/summaries/zestawienia_auj.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "db/przeglad.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/aujeszky/siedziby_auj.h"
#include "programmes/summaries/budowy_swin.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/odczyt.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/raporty_swin.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/summaries/zbiory.h"
#include "platform/dateformat.h"

namespace tavrel::aujeszky {

using namespace zestawienia;
using sql::Database;

namespace {

const Uklad& U() { return UkladAujeszky(); }
const sql::Database& robot() { return g().BazaRobot; }

}  // namespace

// --- Overall counts -------------------------------------------------------------------------

void CzyscTabeleIloscStad() { CzyscTabeleIloscStadSwin(); }

void PrzedDrIloscStad(const Zadanie& z) { IloscStadSwin(U(), z, GrupyRund(KodyRund())); }

// --- Age groups -----------------------------------------------------------------------------

void CzyscTabeleWiek() {
    // Emptying comes before seeding, or the rows of the previous report would remain beside the
    // new ones. This call stands outside the try, so the box below answers only for the seeding.
    CzyscTabeleWiekBez();
    try {
        // The pigs' rows of the dictionary, then "Inne", which takes every other species
        // (seeded also when the dictionary has no pigs, so no sample is left without a row).
        const auto gatunki = g().BazaStale.select(QStringLiteral("SELECT NazGatunek FROM GATUNEK WHERE NazGatunek = ? ORDER BY ") +
                                                      g().BazaStale.id(),
                                                  {QStringLiteral("Świnie")});
        // The rows are gathered first and written by one insertAll. A dictionary with one "Świnie"
        // row gives two rows, "Świnie" and "Inne"; a dictionary without it gives "Inne" alone.
        QList<QVariantMap> wiersze;
        for (const sql::Row& w : gatunki) wiersze.append({{QStringLiteral("Gatunek"), w.value(0)}});
        wiersze.append({{QStringLiteral("Gatunek"), QStringLiteral("Inne")}});
        robot().insertAll(QStringLiteral("ZbadanoWiek"), wiersze);
    } catch (const Blad&) {
        // The error ends here with a box and is not passed on, so the caller does not learn from
        // this function that the seeding failed.
        PokazBlad(PowiadomProgramiste);
    }
}

void PrzedDrIloscWiek(const Zadanie& z) { IloscWiek(U(), z, true); }

// --- Collective report ----------------------------------------------------------------------

void CzyscTabeleZbiorczy() { CzyscTabeleZbiorczySwin(); }

// False tells a direct caller that the report is incomplete; the option in OpcjeZestawieniaAuj
// calls it through a lambda that returns nothing.
bool PrzedDrZbiorczy(const Zadanie& z) { return ZbiorczyRund(U(), z); }

// --- Positive and doubtful detail ----------------------------------------------------------

void PrzedDrSzczegolDodWat(const Zadanie& z) {
    // The shared walk builds the line, and this callback adds what is particular to Aujeszky: the
    // NaUzdrowieniu column from the batch and the result from the sample.
    SzczegolDodWat(U(), z, {QStringLiteral("Wynik")}, [](QVariantMap& l, const sql::Row& pr, const sql::Row& pa) {
        Kopiuj(l, pa, {{"NaUzdrowieniu", "NaUzdrowieniu"}});
        Kopiuj(l, pr, {{"Wynik", "Wynik"}});
        const QString runda = pa.text(QStringLiteral("BadanieNr"));
        // A negative number means that the text is no known round; UwagiPartia is then not set by
        // this callback.
        if (NrRundy(runda) >= 0) l.insert(QStringLiteral("UwagiPartia"), SlowoRundy(runda));
    });
}

// --- Samples by sex -------------------------------------------------------------------------

void PrzedDrIloscPlec(const Zadanie& z) { IloscPlec(U(), z); }

// --- Herds by status and by suspension reason -----------------------------------------------

void PrzedDrIloscStatus(const Zadanie& z) {
    IloscWgKategorii(U(), z, QStringLiteral("Status"), QStringLiteral("status nieznany"), {});
}

void PrzedDrZawieszone(const Zadanie& z) { Zawieszone(U(), z); }

// --- Missing results, status per herd seat, repeated herd seats ------------------------------

void PrzedDrWynikBrak(const Zadanie& z) { WynikBrakRund(U(), z); }

void PrzedDrStatusSiedziba(const Zadanie& z) {
    // The walk over the herd seats is shared; only the wording of the batch's round is supplied
    // from here.
    StatusSiedziba(U(), z, [](const sql::Row& p) { return SlowoRundyKontrolnej(p.text(QStringLiteral("BadanieNr"))); });
}

void PrzedDrStadoWielokrotnie(const Zadanie& z) { StadoWielokrotnieRund(U(), z); }

void PrzedDrStatusDataWyniku(const Zadanie& z) { StatusDataWyniku(U(), z); }

// --- Herd-seat history ----------------------------------------------------------------------

namespace {

// A batch's date goes into its round's column (a batch of no round adds no date).
int KolumnaRundy(const sql::Row& p) {
    // NrRundy counts from 0 and the columns from 1: index 0 goes to column 1 and index 3 to column
    // 4, the monitoring. A negative index becomes 0, which stands for no column.
    const int k = NrRundy(p.text(QStringLiteral("BadanieNr")));
    return k >= 0 ? k + 1 : 0;
}

// Indexed by the column less one, so the texts belong to columns 1 to 3 in this order; monitoring
// has none because it may be repeated without a notice.
const char* const Zdublowane[] = {", wykryto zdublowane pierwsze próbkobranie!", ", wykryto zdublowane drugie próbkobranie!",
                                  ", wykryto zdublowane trzecie próbkobranie!"};

}  // namespace

void PrzedDrHistoriaSiedziba(const Zadanie& z) {
    // A first, second or third round met again on another day is said.
    HistoriaSiedzib(U(), z, QStringLiteral("BadanieNr"), KolumnaRundy,
                    [](const HistoriaStad& historia, const QString& nr, int kolumna, const QDate& d) {
                        // The date already held for this herd number and round; it is invalid when
                        // there is none yet, and then nothing is said.
                        const QDate pierwsza = historia.pierwsza(nr, kolumna);
                        // If column 2 holds one day and another day arrives for the same herd,
                        // Zdublowane[1] is shown with both dates. The same day met again stays
                        // silent, as several batches or buildings can share it.
                        if (kolumna <= 3 && pierwsza.isValid() && pierwsza != d)
                            PokazInfo(QStringLiteral("W siedzibie stada: ") + nr + QStringLiteral(" (") + historia.wlasciciel(nr) +
                                          u')' + QString::fromUtf8(Zdublowane[kolumna - 1]) + QStringLiteral("\rData: ") +
                                          pierwsza.toString(PodajFormatDaty()) + QStringLiteral(" oraz ") + d.toString(PodajFormatDaty()),
                                      QStringLiteral("INFORMACJA"));
                    });
}

// Uses the same columns as the history above but passes no callback, so a repeated round is not
// announced from here.
void PrzedDrHistoriaSiedzibaAll(const Zadanie& z) { HistoriaSiedzibAll(U(), z, KolumnaRundy); }

// --- Communes --------------------------------------------------------------------------------

void PrzedDrGminaMiejscowosc(const Zadanie& z) { GminaMiejscowosc(U(), z); }

void PrzedDrGminaRodzajStada(const Zadanie& z) { GminaRodzajStada(U(), z); }

// --- Herds by size range ----------------------------------------------------------------------

void PrzedDrIloscPopulacja(const Zadanie& z) { IloscPopulacja(U(), z); }

// --- Population by animal class and by herd type -----------------------------------------

void PrzedDrPopulacjaPlec(const Zadanie& z) { PopulacjaPlec(U(), z); }

void PrzedDrPopulacjaPTZ(const Zadanie& z) {
    // The healing rounds and a batch of no round have no column.
    PopulacjaPTZ(U(), z, [](const sql::Row& p) {
        // Indexes 0 to 3 are the rounds "1", "2", "3" and "M", and their code is returned as it
        // stands. An empty text tells the shared builder that the batch has no column.
        const QString runda = p.text(QStringLiteral("BadanieNr"));
        return NrRundy(runda) >= 0 && NrRundy(runda) <= 3 ? runda : QString();
    });
}

void PrzedDrLiczbaStad(const Zadanie& z) { LiczbaStad(U(), z, WielkoscZarodowa); }


// --- Options --------------------------------------------------------------------------------

namespace {

// Compares only the beginning of the code, so every district whose code starts with 30 is covered.
bool region30(const Zadanie& z) { return z.kodPiw.startsWith(QLatin1String("30")); }


// The position matters: the title comes first, two headings stay empty, and the last four follow
// the order of columns 1 to 4 from KolumnaRundy. A change of the rounds' order has to be made in
// both places.
QStringList NaglowkiHistorii(const Zadanie&) {
    return {QStringLiteral("HISTORIA SIEDZIB STAD ZBADANYCH W KIERUNKU CHOROBY AUJESZKYEGO"), QString(), QString(),
            QStringLiteral("Próbkobranie 1"), QStringLiteral("Próbkobranie 2"), QStringLiteral("Próbkobranie 3"),
            QStringLiteral("Monitoring")};
}

// Only the template differs by region: a code starting with 30 prints AujHistoriaSiedzibaU1U2,
// while 1204 prints AujHistoriaSiedziba. Both history options use this choice and the same
// headings.
QString SzablonHistorii(const Zadanie& z) {
    return region30(z) ? QStringLiteral("AujHistoriaSiedzibaU1U2") : QStringLiteral("AujHistoriaSiedziba");
}

}  // namespace

// Built once, on the first call, and then shared, so the returned reference stays valid while the
// program runs. Nothing that depends on the request may be fixed here; titles, headings and
// templates that vary are therefore given as functions of the Zadanie. Members not named in an
// entry keep their defaults.
const QList<Opcja>& OpcjeZestawieniaAuj() {
    static const QList<Opcja> opcje{
        OpcjaIloscStad(QStringLiteral("CHOROBA AUJESZKYEGO - RAPORT ILOŚCI OGÓŁEM"), PrzedDrIloscStad, QStringLiteral("AujIloscStad")),
        OpcjaWiek(QStringLiteral("OptWiek"), QStringLiteral("AUJESZKY - ILOŚĆ POBRANYCH PRÓBEK W PODZIALE NA GRUPY WIEKOWE"),
                  CzyscTabeleWiek, PrzedDrIloscWiek),
        OpcjaZbiorczaRund(QStringLiteral("AUJESZKY"), CzyscTabeleZbiorczy, [](const Zadanie& z) { PrzedDrZbiorczy(z); }),
        OpcjaSzczegoluRund(QStringLiteral("AUJESZKY"), PrzedDrSzczegolDodWat),
        OpcjaPlec(QStringLiteral("AUJESZKY - ILOŚĆ ZBADANYCH SZTUK W PODZIALE NA PŁEĆ"), PrzedDrIloscPlec),
        OpcjaStatus(QStringLiteral("AUJESZKY - ILOŚĆ STAD/ZWIERZĄT WG STATUSU STADA"), PrzedDrIloscStatus),
        OpcjaZawieszone(QStringLiteral("AUJESZKY - ILOŚĆ STAD ZAWIESZONYCH"), PrzedDrZawieszone),
        OpcjaWynikBrakRund(QStringLiteral("AUJESZKY"), PrzedDrWynikBrak),
        {.nazwa = QStringLiteral("OptPowtSiedzibyStad"),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrStadoWielokrotnie,
         .tytul = [](const Zadanie& z) { return QStringLiteral("RAPORT SIEDZIB STAD WYSTĘPUJĄCYCH WIELOKROTNIE \r") + OkresJednaSpacja(z); },
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("StadoWielokrotnie")},
        OpcjaStatusSiedziba(PrzedDrStatusSiedziba),
        {.nazwa = QStringLiteral("OptStatusDataWyniku"),
         .naglowki =
             [](const Zadanie& z) {
                 // The third heading follows the district: 1204 gets "Miejscowość", any other code
                 // "Powiat". The whole code is compared here, unlike in region30. It has to agree
                 // with what PrzedDrStatusDataWyniku groups the lines by.
                 return QStringList{QStringLiteral("STATUS STADA - DATA WYNIKU"), QString(),
                                    z.kodPiw == QLatin1String("1204") ? QStringLiteral("Miejscowość") : QStringLiteral("Powiat")};
             },
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrStatusDataWyniku,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujStatusDataWyniku")},
        OpcjaHistoriaSiedziby(NaglowkiHistorii, true, PrzedDrHistoriaSiedziba, SzablonHistorii),
        OpcjaHistoriaSiedzibyLata(NaglowkiHistorii, true, PrzedDrHistoriaSiedzibaAll, SzablonHistorii),
        OpcjaPopulacja(QStringLiteral("AUJESZKY - POPULACJA W STADACH"), PrzedDrIloscPopulacja),
        OpcjaPopulacjaPlec(QStringLiteral("AUJESZKY - POPULACJA W STADACH W PODZIALE NA PŁEĆ"), PrzedDrPopulacjaPlec),
        OpcjaPopulacjaPTZ(QStringLiteral("AUJESZKY - POPULACJA W STADACH"), PrzedDrPopulacjaPTZ),
        OpcjaGminaMiejscowosc(QStringLiteral("CHA"), PrzedDrGminaMiejscowosc),
        OpcjaGminaRodzajStada(QStringLiteral("CHA"), PrzedDrGminaRodzajStada),
        OpcjaLiczbaStad(PrzedDrLiczbaStad),
    };
    return opcje;
}

}  // namespace tavrel::aujeszky
