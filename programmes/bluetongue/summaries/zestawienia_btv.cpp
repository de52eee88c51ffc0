/*
 * Produces the bluetongue reports by giving the shared summaries builders the BTV layout, the
 * round codes and small callbacks for the columns that differ. OpcjeZestawieniaBTV() binds the
 * emptying, building, title and template of each report for the dispatcher. The herd-seat history
 * works in two passes over one shared Historia: the first collects herd numbers from the filtered
 * period, the second completes their dates from the working year and the year before, then writes
 * the lines. The passes must run in that order, and the state is cleared before the first and
 * after the second.
 */
#include "programmes/bluetongue/summaries/zestawienia_btv.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "db/przeglad.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/summaries/budowy_swin.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/raporty_swin.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"
#include "platform/dateformat.h"

namespace tavrel::bluetongue {

using namespace zestawienia;

// Besides going whole to the shared builders, the layout lends its prefix to the history, which
// walks the month files with it. The static local is built at the first call, so the returned
// reference stays valid.
const Uklad& UkladBTV() {
    static const Uklad u{QStringLiteral("BTV"), QStringLiteral("DataPobr"), QStringLiteral("PartiaG")};
    return u;
}

// The position of a code carries meaning: the history stores the code at index k as round k + 1,
// so "2" (k = 1) is round 2 and "M" (k = 3) is round 4. Zdublowane and NaglowkiHistorii() follow
// the same order and must change together with this list.
const QStringList& RundyBTV() {
    static const QStringList r{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("M")};
    return r;
}

// "M" has no entry here, so a lookup for a monitoring batch finds no words.
const QList<std::pair<QString, QString>>& SlowaRundBTV() {
    static const QList<std::pair<QString, QString>> s{{QStringLiteral("1"), QStringLiteral(", BADANIE PIERWSZE")},
                                                      {QStringLiteral("2"), QStringLiteral(", BADANIE DRUGIE")},
                                                      {QStringLiteral("3"), QStringLiteral(", BADANIE TRZECIE")}};
    return s;
}

namespace {
const Uklad& U() { return UkladBTV(); }
}  // namespace

// --- Emptying ---------------------------------------------------------------------------------

void CzyscTabeleIloscStad() { CzyscTabeleOgolem(4); }

void CzyscTabeleIloscWiek() { CzyscTabeleWiekBez(); }

void PrzedDrIloscStad(const Zadanie& z) { IloscStadSwin(U(), z, GrupyRund(RundyBTV())); }

// The 4 equals the number of codes in RundyBTV() but is written out, so adding a round there does
// not change it here.
void CzyscTabeleZbiorczy() { CzyscTabeleZbiorcze(4); }

// --- Herd-seat history ------------------------------------------------------------------------

namespace {

// The history is kept between its two builders of one print (the dispatcher runs them one
// after the other): the years part completes the lines of the period part. The period part
// also keeps the working year's batches and herd seats as it reads them, so that the
// years part does not open those month files again.
struct Historia {
    // The lines live only in memory until the years part writes them to the work database.
    HistoriaStad linie;
    struct Miesiac {
        // The two lists belong to one month file and are joined on Partia, so rows of different
        // months must not be mixed.
        QList<sql::Row> partie, siedziby;
    };
    QList<Miesiac> rokRoboczy;  // newest month first
    bool pelnyRok = false;      // every month of the working year was read
};
// One instance serves the whole program, because the two builders share no argument that could
// carry the lines between them. A second history print begun before the first ends would wipe its
// lines.
Historia& historia() {
    static Historia h;
    return h;
}

// Indexed by the position in RundyBTV(), not by the round number: index 0 speaks of the first
// sampling, index 3 of monitoring. The texts are plain UTF-8 bytes, hence the fromUtf8 where they
// are shown.
const char* const Zdublowane[] = {", wykryto zdublowane pierwsze próbkobranie!", ", wykryto zdublowane drugie próbkobranie!",
                                  ", wykryto zdublowane trzecie próbkobranie!", ", wykryto zdublowane badanie monitoringowe!"};

// Takes no period and no conditions, since the years part must see sampling outside the filters.
// Only the columns UzupelnijHistorie needs are fetched, which keeps a whole year in memory small.
Historia::Miesiac CzytajMiesiac(const sql::Database& baza) {
    return {Wiersze(baza, QStringLiteral("PARTIA"), {},
                    {QStringLiteral("Partia"), QStringLiteral("DataPobr"), QStringLiteral("BadanieNr")}),
            Wiersze(baza, QStringLiteral("PARTIAG"), {}, {QStringLiteral("Partia"), QStringLiteral("NrGospod")})};
}

// One month of the years part: every herd seat of a herd number with its line fills an
// empty round with its batch's date; another date is said and the stored one kept.
void UzupelnijHistorie(HistoriaStad& h, const Historia::Miesiac& m) {
    QHash<qint64, sql::Row> partie;
    // Batches are indexed by number so that each herd seat finds its own without a search; if a
    // number repeats, the first row read counts.
    for (const sql::Row& p : m.partie)
        if (!partie.contains(Id(p, QStringLiteral("Partia")))) partie.insert(Id(p, QStringLiteral("Partia")), p);
    for (const sql::Row& s : m.siedziby) {
        const QString nr = s.text(QStringLiteral("NrGospod"));
        // Herd numbers the period part did not find are passed over, so this pass completes lines
        // and adds none.
        if (!h.ma(nr)) continue;
        const auto ip = partie.constFind(Id(s, QStringLiteral("Partia")));
        // A herd seat without a batch row, or whose batch has no sampling date, has nothing to
        // contribute.
        if (ip == partie.cend() || ip->value(QStringLiteral("DataPobr")).isNull()) continue;
        const int k = int(RundyBTV().indexOf(ip->text(QStringLiteral("BadanieNr"))));
        if (k < 0) continue;
        const QDate d = DataZWartosci(ip->value(QStringLiteral("DataPobr")));
        // The period's own batches come round again here, because the working year includes them.
        // Their date equals the stored one, so neither branch below acts and no false duplicate is
        // announced.
        const QDate zapisana = h.pierwsza(nr, k + 1);
        if (!zapisana.isValid()) {
            h.ustaw(nr, k + 1, d);
        } else if (zapisana != d) {
            PokazInfo(QStringLiteral("W siedzibie stada: ") + nr + QStringLiteral(" (") + h.wlasciciel(nr) + u')' +
                          QString::fromUtf8(Zdublowane[k]) + QStringLiteral("\rData: ") + zapisana.toString(PodajFormatDaty()) +
                          QStringLiteral(" oraz ") + d.toString(PodajFormatDaty()),
                      QStringLiteral("INFORMACJA"));
        }
    }
}

}  // namespace

void PrzedDrHistoriaSiedziba(const Zadanie& z) {
    Historia& h = historia();
    // Starts clean even if an earlier print stopped before its years part and left lines behind.
    h = Historia();
    Buduj([&] {
        db::PrzejdzRok(U().prefiks, z.kodPiw, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
            // The samples are left unread: the history needs only the batch's date and round and
            // the herd seats.
            for (const PartiaMiesiaca& p : CzytajPartie(baza, U(), z.od, z.do_, z.warunki, Odmiany{.probki = false})) {
                const int k = int(RundyBTV().indexOf(p.wiersz.text(QStringLiteral("BadanieNr"))));
                const QVariant data = p.wiersz.value(QStringLiteral("DataPobr"));
                for (const SiedzibaMiesiaca& s : p.siedziby) {
                    // Runs before the round and date are tested, so a herd seat whose batch has an
                    // unknown round or no date still gets a line, with that round left empty. With
                    // months read newest first, round 1 on 20 May and again on 5 March ends as 5
                    // March; the years part then announces 20 May.
                    h.linie.scal(s.wiersz, p.wiersz.value(QStringLiteral("LEKARZ")), QDate(), {});
                    // Within the period the date last read stays.
                    if (k >= 0 && !data.isNull())
                        h.linie.ustaw(s.wiersz.text(QStringLiteral("NrGospod")), k + 1, DataZWartosci(data));
                }
            }
            // Kept for each month visited, even one with no batch in the period, because the years
            // part needs the year unfiltered.
            h.rokRoboczy.append(CzytajMiesiac(baza));
        });
        // Reached only when the walk ends normally; an error on the way leaves it false, and the
        // years part then reads the working year from the files again.
        h.pelnyRok = true;
    });
}

// Needs PrzedDrHistoriaSiedziba to have run just before: with no lines collected, each herd number
// would be skipped and nothing completed.
void PrzedDrHistoriaSiedzibaRok(const Zadanie& z) {
    Historia& h = historia();
    Buduj(
        [&] {
            const int rok = z.dataRobocza.year();
            // The working year as the period part read it, unless that part was cut short.
            if (h.pelnyRok)
                for (const Historia::Miesiac& m : h.rokRoboczy) UzupelnijHistorie(h.linie, m);
            // For working year 2024 this opens only 2023 when the kept months are whole, otherwise
            // 2023 and 2024. A partly kept year is not used at all, so no month is gone through
            // twice and no duplicate announced twice.
            db::PrzejdzMiesiace(U().prefiks, z.kodPiw, rok - 1, h.pelnyRok ? rok - 1 : rok,
                                [&](const sql::Database& baza, const QDate&) { UzupelnijHistorie(h.linie, CzytajMiesiac(baza)); });
        },
        [&] { h.linie.zapisz(g().BazaRobot); });
    // Frees the year of rows held in memory and leaves nothing for the next print to pick up.
    h = Historia();
}

// --- Positive and doubtful results ---------------------------------------------------------

void PrzedDrSzczegolDodWat(const Zadanie& z) {
    // The callback adds columns to the report line l from the sample row pr and the batch row pa,
    // after the shared builder has picked the samples by Wynik.
    SzczegolDodWat(U(), z, {QStringLiteral("Wynik")}, [](QVariantMap& l, const sql::Row& pr, const sql::Row& pa) {
        Kopiuj(l, pa, {{"NaUzdrowieniu", "NaUzdrowieniu"}});
        Kopiuj(l, pr, {{"Wynik", "Wynik"}});
        // The word of the round; a batch of none leaves the column empty.
        const QString runda = pa.text(QStringLiteral("BadanieNr"));
        if (RundyBTV().contains(runda)) l.insert(QStringLiteral("UwagiPartia"), SlowoRundy(runda));
    });
}

// --- Foreign animals --------------------------------------------------------------------------

void PrzedDrSztukiZagraniczne(const Zadanie& z) {
    SztukiZagraniczne(U(), z, [](const sql::Row&) { return QString(QLatin1String("")); });
}

// --- Options ----------------------------------------------------------------------------------

namespace {

// The four round headings start at index 3 in the order of RundyBTV(), so the code at index k is
// headed by entry k + 3: "M" (k = 3) by entry 6, "Monitoring".
QStringList NaglowkiHistorii(const Zadanie&) {
    return {QStringLiteral("HISTORIA BADANIA SIEDZIB STAD W KIERUNKU BTV"), QString(), QString(),
            QStringLiteral("Próbkobranie 1"), QStringLiteral("Próbkobranie 2"), QStringLiteral("Próbkobranie 3"),
            QStringLiteral("Monitoring")};
}

}  // namespace

// The list is built once and shared by later prints, so its callbacks take everything that varies
// from the Zadanie they receive.
const QList<Opcja>& OpcjeZestawieniaBTV() {
    static const QList<Opcja> opcje{
        {.nazwa = QStringLiteral("OptIloscStad"),
         .bezNaglowkow = true,
         .czyszczenie = CzyscTabeleIloscStad,
         .budowa = PrzedDrIloscStad,
         .tytul =
             [](const Zadanie& z) {
                 return QStringLiteral("BTV - RAPORT ILOŚCI OGÓŁEM\rOKRES OD ") + z.odTekst + QStringLiteral(" DO ") + z.doTekst +
                        z.warunki.opis;
             },
         .rozliczane = {QStringLiteral("GRIloscStad")},
         .szablon = QStringLiteral("AujIloscStad")},
        {.nazwa = QStringLiteral("OptWiek"),
         .naglowek = Staly(QStringLiteral("BTV - ILOŚĆ POBRANYCH PRÓBEK W PODZIALE NA GRUPY WIEKOWE")),
         .czyszczenie = CzyscTabeleIloscWiek,
         .budowa = [](const Zadanie& z) { IloscWiek(U(), z, false); },
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("ZbadanoWiek"), QStringLiteral("GRIloscStad")},
         .szablon = QStringLiteral("GrIloscWiek")},
        OpcjaZbiorczaRund(QStringLiteral("BTV"), CzyscTabeleZbiorczy, [](const Zadanie& z) { ZbiorczyRund(U(), z); }),
        OpcjaSzczegoluRund(QStringLiteral("BTV"), PrzedDrSzczegolDodWat),
        OpcjaPlec(QStringLiteral("BTV - ILOŚĆ SZTUK W PODZIALE NA PŁEĆ"), [](const Zadanie& z) { IloscPlec(U(), z); }),
        OpcjaWynikBrakRund(QStringLiteral("BTV"), [](const Zadanie& z) { WynikBrakRund(U(), z); }),
        {.nazwa = QStringLiteral("OptSztukiZagraniczne"),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrSztukiZagraniczne,
         .tytul =
             [](const Zadanie& z) {
                 return QStringLiteral("BTV - RAPORT SZTUK ZAGRANICZNYCH\rBADANYCH ") + OkresDwieSpacje(z) + z.warunki.opis;
             },
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("SerSzczegolDodWat")},
        OpcjaSiedzibWielokrotnych(QStringLiteral("RAPORT SIEDZIB STAD WYSTĘPUJĄCYCH WIELOKROTNIE "),
                                  [](const Zadanie& z) { StadoWielokrotnieRund(U(), z); }),
        {.nazwa = QStringLiteral("OptHistoriaSiedziba"),
         .naglowki = NaglowkiHistorii,
         .naglowekPoBudowie = true,
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa =
             [](const Zadanie& z) {
                 // Both parts run within one build step, which keeps the shared history from
                 // outliving the print.
                 PrzedDrHistoriaSiedziba(z);
                 PrzedDrHistoriaSiedzibaRok(z);
             },
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujHistoriaSiedziba")},
        // Only the number of herds per range: the head counts stay empty.
        OpcjaPopulacja(QStringLiteral("BTV - POPULACJA W STADACH"),
                       [](const Zadanie& z) {
                           WgPrzedzialow(
                               U(), z,
                               [](const PartiaMiesiaca&, const sql::Row& s) {
                                   // Each herd seat answers with the same column name and its own
                                   // Ogolem as the number to be placed in a range; the batch plays
                                   // no part.
                                   return std::make_pair(QStringLiteral("Przedzial3"), Liczba(s, QStringLiteral("Ogolem")));
                               },
                               false);
                       }),
    };
    return opcje;
}

}  // namespace tavrel::bluetongue
