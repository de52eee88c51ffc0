/*
 * Builds the data behind the nine serology reports. Each entry of OpcjeZestawieniaSer() ties a
 * radio button of the window to a clearing step, a build step, headings and a print template. The
 * build steps go through the databases of the period, gather counts or lines, and put the results
 * in tables of the work database g().BazaRobot, either in a writing function handed to Buduj or
 * through shared report helpers. Clearing has to come before building, most of all for the species
 * report, which adds its counts to rows seeded by PrzygotujZbadano().
 */
#include "programmes/serology/summaries/zestawienia_ser.h"

#include "core/wiek.h"
#include "core/globals.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "db/przeglad.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/odczyt.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/summaries/zbiory.h"

namespace tavrel::serologia {

using namespace zestawienia;
using sql::Database;

namespace {

const Uklad& U() { return UkladSerologii(); }
const sql::Database& robot() { return g().BazaRobot; }

// The batch, herd-seat and sample fields of a detail line.
QVariantMap liniaProbki(const sql::Row& pr, const sql::Row& s, const sql::Row& p, Miasta& miasta) {
    QVariantMap l;
    // In each pair the first name is the field of the line and the second is the column it is read
    // from. The batch, the herd seat and the sample all have a column "Uwagi", so their remarks go
    // to three separate fields and do not overwrite one another.
    Kopiuj(l, p, {{"Partia", "Partia"}, {"PIW", "Powiat"}});
    l.insert(QStringLiteral("NazPIW"), miasta(p.text(QStringLiteral("Powiat"))));
    Kopiuj(l, p, {{"LECZNICA", "LECZNICA"}, {"LEKARZ", "LEKARZ"}, {"DataPobr", "DataPobr"}, {"NazTkanka", "NazTkanka"},
                  {"NaUzdrowieniu", "NaUzdrowieniu"}, {"UwagiPartia", "Uwagi"}});
    Kopiuj(l, s, {{"NRGOSPOD", "NrGospod"}, {"Wlasciciel", "Wlasciciel"}, {"MIEJSCOWOSCPOBR", "MiejscowoscPobr"},
                  {"NrPosesja", "NrPosesja"}, {"UwagiPartiaG", "Uwagi"}});
    Kopiuj(l, pr, {{"NrStado", "NrStado"}, {"NrProbki", "NrProbki"}, {"NrKolczyka", "NrKolczyka"}, {"Gatunek", "Gatunek"},
                   {"Rasa", "Rasa"}, {"Plec", "Plec"}, {"Masc", "Masc"}, {"Wiek", "Wiek"}, {"WiekTyp", "WiekTyp"},
                   {"Ciaza", "Ciaza"}, {"UwagiBadanie", "Uwagi"}});
    KopiujWiek(l, pr);
    return l;
}

// The result column of the test as a name of its table (the dictionary may name any).
QString kolumnaWyniku(const sql::Database& baza, const QString& tabela, const QString& kolumna) {
    // The match ignores case but returns the table's own spelling, which callers use both in SQL
    // text and as a key into rows. A name absent from the table throws here, before any query is
    // built with it.
    for (const sql::Column& c : baza.columns(tabela))
        if (c.name.compare(kolumna, Qt::CaseInsensitive) == 0) return c.name;
    throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(kolumna));
}

// Each code serves twice: with "Badaj" in front it is the flag column of a sample, and on its own
// it is the counter column of Zbadano. A code added here therefore needs both columns.
const QString TestyWKolejnosci[] = {QStringLiteral("EBB"), QStringLiteral("Br"),     QStringLiteral("NZK"),
                                    QStringLiteral("ZSt"), QStringLiteral("Nos"),    QStringLiteral("Q"),
                                    QStringLiteral("IBRIPV"), QStringLiteral("Par"), QStringLiteral("BrOK")};

}  // namespace

void PrzygotujZbadano() {
    try {
        CzyscTabele(robot(), QStringLiteral("Zbadano"), false);
        // Rows still present after the clearing mean that it did not work. Seeding on top of them
        // would give species a second row, so the user is told and nothing is seeded.
        if (robot().scalar(QStringLiteral("SELECT count(*) FROM Zbadano")).toInt() > 0) {
            PokazInfo(QStringLiteral("Przygotowanie danych do wydruku nie powiodło się.\rJedna z baz danych jest zablokowana! "
                                     "\rZamknij a następnie uruchom program i spróbuj ponownie!"),
                      QStringLiteral("INFORMACJA"));
            return;
        }
        SiejGatunki(QStringLiteral("Zbadano"), QStringLiteral("GATUNEK"));
    } catch (const Blad&) {
        // The error is shown and goes no further, so the caller gets no sign that the seeding
        // failed.
        PokazBlad(PowiadomProgramiste);
    }
}

// Counts samples, animals and requested tests for each species. The counters are kept in memory by
// the position of the species row and reach the table only in zapis, where the set of ear tags
// already counted is saved in the same transaction.
void PrzedDrIloscGatunek(const Zadanie& z) {
    struct Wiersz {
        qint64 id;
        QHash<QString, int> liczniki;
    };
    QList<Wiersz> wiersze;
    QHash<QString, int> indeks;
    ZbiorLiczacy zwierzeta(QStringLiteral("ZwierzeTMP"), QStringLiteral("NrKolczyka"));
    const auto zapis = [&] {
        robot().transaction([&] {
            for (const Wiersz& w : wiersze) {
                // A species without samples has no counters, so there is nothing to update and its
                // seeded row stays as it is.
                if (w.liczniki.isEmpty()) continue;
                QVariantMap m;
                const auto obecny = robot().first(QStringLiteral("SELECT * FROM Zbadano WHERE ") + robot().id() + QStringLiteral(" = ?"), {w.id});
                // The new count is added to the stored one: 4 in the table and 3 counted now give
                // 7. A NULL in the table converts to 0, so a row that holds no number yet simply
                // takes the new count.
                for (auto it = w.liczniki.cbegin(); it != w.liczniki.cend(); ++it)
                    m.insert(it.key(), obecny->value(it.key()).toLongLong() + it.value());
                robot().update(QStringLiteral("Zbadano"), w.id, m);
            }
            zwierzeta.zapisz(robot());
        });
    };
    Buduj(
        [&] {
            zwierzeta.wczytaj(robot());
            for (const sql::Row& w : robot().select(QStringLiteral("SELECT ") + robot().idSelect() +
                                                    QStringLiteral(", GATUNEK FROM Zbadano ORDER BY ") + robot().id())) {
                const QString k = Klucz(w.text(QStringLiteral("GATUNEK")));
                // When two rows give the same key, the first one by id collects the counts and the
                // later one stays without any.
                if (!indeks.contains(k)) indeks.insert(k, int(wiersze.size()));
                wiersze.append(Wiersz{w.value(sql::Wiersz).toLongLong(), {}});
            }
            db::PrzejdzOkres(U().prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& baza, const QDate&) {
                for (const PartiaMiesiaca& p : CzytajPartie(baza, U(), z.od, z.do_, z.warunki))
                    for (const SiedzibaMiesiaca& s : p.siedziby)
                        for (const sql::Row& pr : s.probki) {
                            // A species without a row of its own is counted under "Inne". If that
                            // row is absent as well the build stops with an error, since leaving
                            // the sample out would make the totals too low.
                            int i = indeks.value(Klucz(pr.text(QStringLiteral("Gatunek"))), -1);
                            if (i < 0) i = indeks.value(Klucz(QStringLiteral("Inne")), -1);
                            if (i < 0) throw Blad(nr::BrakElementu, QStringLiteral("Brak wiersza \"Inne\" w tabeli Zbadano"));
                            QHash<QString, int>& l = wiersze[i].liczniki;
                            for (const QString& t : TestyWKolejnosci)
                                if (pr.value(QStringLiteral("Badaj") + t).toString() == QLatin1String("T")) ++l[t];
                            ++l[QStringLiteral("IlProbek")];
                            const QString kolczyk = pr.text(QStringLiteral("NrKolczyka"));
                            // A tag that does not identify an animal counts as a new animal each
                            // time. Any other tag counts only when the set accepts it, under the
                            // species of that sample. Two samples with one such tag and a third
                            // with a non-identifying tag add 3 to IlProbek and 2 to IlZwierzat.
                            if (!KolczykIdentyfikujacy(kolczyk) || zwierzeta.dodaj(kolczyk)) ++l[QStringLiteral("IlZwierzat")];
                        }
            });
        },
        zapis);
}

void PrzedDrIloscWiek(const Zadanie& z) { IloscWiek(U(), z, false); }

void CzyscTabeleZbiorczy() {
    Oproznij({{QStringLiteral("IloscStadZwBadan"), true},
              {QStringLiteral("ZwierzeTMP")},
              {QStringLiteral("StadoTMP")},
              {QStringLiteral("MiejscowoscTMP")}});
}

// Makes one line per district with its samples, herds and animals. The sets of herds and ear tags
// are shared by all lines, so a herd met in two districts is counted only in the district where it
// came up first, and the columns add up without duplicates.
void PrzedDrZbiorczy(const Zadanie& z) {
    struct Linia {
        QString piw;
        QString miasto;
        qint64 probek = 0, stad = 0, zwierzat = 0;
    };
    QList<Linia> linie;
    QHash<QString, int> indeks;
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    ZbiorLiczacy zwierzeta(QStringLiteral("ZwierzeTMP"), QStringLiteral("NrKolczyka"));
    Miasta miasta;
    const auto zapis = [&] {
        robot().transaction([&] {
            // The lines and both sets are written in one transaction, so the tables cannot end up
            // with lines whose herds and animals were not recorded.
            for (const Linia& l : linie)
                robot().insert(QStringLiteral("IloscStadZwBadan"),
                               {{QStringLiteral("PIW"), l.piw}, {QStringLiteral("NazPIW"), l.miasto},
                                {QStringLiteral("IlProbek"), l.probek}, {QStringLiteral("IlStad"), l.stad},
                                {QStringLiteral("IlZwierzat"), l.zwierzat}});
            stada.zapisz(robot());
            zwierzeta.zapisz(robot());
        });
    };
    Buduj(
        [&] {
            stada.wczytaj(robot());
            zwierzeta.wczytaj(robot());
            db::PrzejdzOkres(U().prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& baza, const QDate&) {
                for (const PartiaMiesiaca& p : CzytajPartie(baza, U(), z.od, z.do_, z.warunki, {}, {QStringLiteral("NrKolczyka")})) {
                    const QVariant powiat = p.wiersz.value(QStringLiteral("Powiat"));
                    // A batch without a district cannot be assigned to a line, so it ends the
                    // build with an error, even when the batch has no samples.
                    if (powiat.isNull()) throw BladNull();
                    const QString piw = powiat.toString();
                    int i = -1;  // the batch's line, found at its first sample
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        const QString nrGospod = s.wiersz.text(QStringLiteral("NrGospod"));
                        for (const sql::Row& pr : s.probki) {
                            // The line is looked up or created at the first sample and i is kept
                            // for the rest of the batch. A batch without samples thus adds no
                            // empty district line, and a later batch of the same district finds
                            // the existing line through indeks.
                            if (i < 0) i = indeks.value(Klucz(piw), -1);
                            if (i < 0) {
                                i = int(linie.size());
                                indeks.insert(Klucz(piw), i);
                                linie.append({piw, miasta(piw)});
                            }
                            // The reference is taken only after the possible append above, because
                            // growing the list can move its elements and leave an older reference
                            // dangling.
                            Linia& l = linie[i];
                            ++l.probek;
                            if (stada.dodaj(nrGospod)) ++l.stad;
                            const QString kolczyk = pr.text(QStringLiteral("NrKolczyka"));
                            if (!KolczykIdentyfikujacy(kolczyk) || zwierzeta.dodaj(kolczyk)) {
                                ++l.zwierzat;
                            } else {
                                // The message appears for each repeated sample, not once per tag:
                                // a tag met three times brings it up twice.
                                PokazInfo(QStringLiteral("Wykryto powtarzający się nr kolczyka: ") + kolczyk +
                                              QStringLiteral("\rWielokrotnie występujący ten sam nr kolczyka zostanie "
                                                             "policzony jako jedno zwierzę!\rZ tego powodu w zestawieniach "
                                                             "ilość zwierząt może być mniejsza od ilości pobranych próbek!"),
                                          QStringLiteral("INFORMACJA"));
                            }
                        }
                    }
                }
            });
        },
        zapis);
}

void PrzedDrSzczegolDodWat(const Zadanie& z) {
    Miasta miasta;
    // The shared helper is given three functions: one names the test's table, one finds the result
    // column in a given month's database, and one makes the report line. The column is looked up
    // per database, so the tables of different months may spell it differently.
    DodatnieIWatpliweOkresu(
        U(), z, [&] { return TestSerologii(z.kodBadania); },
        [&](const sql::Database& baza, const QString& tabela) { return kolumnaWyniku(baza, tabela, z.kolumnaWyniku); },
        [&](const QString& kolumna, const sql::Row& w, const sql::Row& pr, const sql::Row& s, const sql::Row& p) {
            QVariantMap l = liniaProbki(pr, s, p, miasta);
            // The result comes from the row of the test's table, while the other fields of the
            // line come from the sample, its herd seat and its batch.
            l.insert(QStringLiteral("Wynik"), w.value(kolumna));
            return l;
        });
}

void PrzedDrPowtKolczyki(const Zadanie& z) {
    Miasta miasta;
    PowtarzajaceSieKolczyki(U(), z, [&](const sql::Row& pr, const sql::Row& s, const sql::Row& p) {
        return liniaProbki(pr, s, p, miasta);
    });
}

// Lists the batches that have at least one sample without a result for the chosen test. It starts
// from the result rows and works back to the batch, so a batch with five such samples still gives
// one line.
void PrzedDrWynikBrak(const Zadanie& z) {
    QList<QVariantMap> linie;
    QSet<QPair<qint64, QDate>> zapisane;
    Buduj(
        [&] {
            const QString tabela = TestSerologii(z.kodBadania);
            db::PrzejdzOkres(U().prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& baza, const QDate&) {
                const QString kolumna = kolumnaWyniku(baza, tabela, z.kolumnaWyniku);
                // NULL needs its own condition, because in SQL a comparison with = never matches
                // it. The three names are filled in by a single arg() call, so a percent sign
                // inside a name is not taken for another placeholder.
                const auto braki = baza.select(QStringLiteral("SELECT * FROM %1 WHERE %2 IS NULL OR %2 = ? ORDER BY %3")
                                                   .arg(Database::q(tabela), Database::q(kolumna), baza.id()),
                                               {QString(QLatin1String(""))});
                // With no missing results the month is finished, which saves reading its batches
                // and herd seats.
                if (braki.isEmpty()) return;
                // Every batch of the period counts, whatever the window's filters.
                const Powiazania pw = CzytajPowiazania(baza, U(), z.od, z.do_, Warunki{}, false);
                for (const sql::Row& w : braki) {
                    sql::Row s, p;
                    // A result row whose herd seat and batch are not among those read for the
                    // period is left out.
                    if (!pw.siedzibaIPartia(Id(w, QStringLiteral("Partia")), s, p)) continue;
                    const QDate data = DataZWartosci(p.value(QStringLiteral("DataPobr")));
                    // The set lives across all months, so the key pairs the batch number with the
                    // sampling date. The number alone would merge two batches if databases of
                    // different months used the same one.
                    const auto klucz = qMakePair(Id(p, QStringLiteral("Partia")), data);
                    if (zapisane.contains(klucz)) continue;
                    zapisane.insert(klucz);
                    const QVariant uwagi = p.value(QStringLiteral("Uwagi"));
                    linie.append({{QStringLiteral("Partia"), p.value(QStringLiteral("Partia"))},
                                  {QStringLiteral("DataRozpBad"), data},
                                  {QStringLiteral("W1"), data.toString(QStringLiteral("MM"))},
                                  {QStringLiteral("IlProbek"), p.text(QStringLiteral("IlProbek"))},
                                  {QStringLiteral("UwagiPartia"), p.text(QStringLiteral("Uwagi"))},
                                  {QStringLiteral("UwagiBadanie"), uwagi},
                                  {QStringLiteral("Wynik"), QString(QLatin1String(""))}});
                }
            });
        },
        [&] { DopiszLinie(linie); });
}

void PrzedDrHistoriaSiedzibaAll(const Zadanie& z) {
    // The order matters: a flag's position plus one is the column number passed to the history, so
    // moving an entry would put its test under another column.
    static const char* const flagi[] = {"BadajEBB", "BadajBr", "BadajBrOK", "BadajQ", "BadajIBRIPV"};
    HistoriaSiedzibLat(U(), z,
                       [](HistoriaStad& historia, const sql::Database& baza, const QList<sql::Row>& partie,
                          const QHash<qint64, QList<sql::Row>>& siedziby) {
                           // All samples of the database are read once and grouped by herd seat,
                           // so the loops below need no query for each herd.
                           QHash<qint64, QList<sql::Row>> probki;
                           for (const sql::Row& pr : Wiersze(baza, QStringLiteral("BADANIE")))
                               probki[Id(pr, QStringLiteral("PartiaG"))].append(pr);
                           for (const sql::Row& p : partie) {
                               const QDate data = DataZWartosci(p.value(QStringLiteral("DataPobr")));
                               for (const sql::Row& s : siedziby.value(Id(p, QStringLiteral("Partia")))) {
                                   QList<int> kolumny;
                                   const auto pr = probki.value(Id(s, QStringLiteral("PartiaG")));
                                   // A column is noted once, at the first sample that asks for its
                                   // test. Samples flagged BadajBr and BadajQ give columns 2 and
                                   // 4, however many there are.
                                   for (int k = 0; k < 5; ++k)
                                       for (const sql::Row& r : pr)
                                           if (r.value(QString::fromLatin1(flagi[k])).toString().compare(QLatin1String("T"),
                                                                                                       Qt::CaseInsensitive) == 0) {
                                               kolumny << k + 1;
                                               break;
                                           }
                                   // The visit is merged even when no flag was found, so a herd
                                   // seat without any of the five tests still enters the history
                                   // with its vet and date.
                                   historia.scal(s, p.value(QStringLiteral("LEKARZ")), data, kolumny);
                               }
                           }
                       });
}

void PrzedDrStadoWielokrotnie(const Zadanie& z) {
    static const std::pair<const char*, const char*> testy[] = {
        {"BadajEBB", "EBB, "}, {"BadajBr", "Br, "}, {"BadajBrOK", "BrOK, "}, {"BadajQ", "Q, "}, {"BadajIBRIPV", "IBR/IPV, "}};
    // Composes the text for one visit in three parts divided by line breaks: the vet with the
    // kinds of batch, the tests asked for, and the head counts by species. Each entry brings its
    // own trailing comma, and the last step takes off the one left at the end.
    SiedzibyWielokrotnie(U(), z, [](const sql::Row& p, const QList<sql::Row>& probki) {
        QString t = p.text(QStringLiteral("LEKARZ")) + QStringLiteral(", ");
        if (p.text(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T")) t += QStringLiteral("na uzdrowieniu, ");
        if (p.text(QStringLiteral("PoPoronieniu")) == QLatin1String("T")) t += QStringLiteral("po poronieniu, ");
        if (p.text(QStringLiteral("Wyjasniajace")) == QLatin1String("T")) t += QStringLiteral("wyjaśniające, ");
        t += u'\r';
        // The tests form the outer loop, so they come out in the order of the table and once each:
        // any number of samples asking for Q and EBB give "EBB, Q, ".
        for (const auto& [flaga, slowo] : testy)
            for (const sql::Row& r : probki)
                if (r.value(QString::fromLatin1(flaga)).toString().compare(QLatin1String("T"), Qt::CaseInsensitive) == 0) {
                    t += QString::fromUtf8(slowo);
                    break;
                }
        t += u'\r';
        t += SztukiGatunkow(probki);
        return BezKoncowegoPrzecinka(t);
    });
}

namespace {
// The age reports: samples or animals of the test, without the herd-seat conditions.
Opcja opcjaWieku(const char* nazwa, const char* naglowek, bool zwierzeta) {
    return {.nazwa = QString::fromLatin1(nazwa),
            .badanie = true,
            .warunekBadania = true,
            .naglowek = Staly(QString::fromUtf8(naglowek)),
            .czyszczenie = [] { CzyscTabeleWiekBez(); },
            .budowa =
                [zwierzeta](const Zadanie& z) {
                    // The task arrives as const and belongs to the caller, so a copy is changed.
                    // Emptying its herd-seat conditions keeps the locality or herd number from
                    // narrowing the age report.
                    Zadanie zz = z;
                    zz.warunki.siedziba = {};
                    zz.zwierzeta = zwierzeta;
                    PrzedDrIloscWiek(zz);
                },
            .tytul = [](const Zadanie& z) { return QStringLiteral("ZBADANYCH W KIERUNKU ") + z.kodBadania + QStringLiteral(", ") + TytulOkresu(z); },
            .rozliczane = {QStringLiteral("ZbadanoWiek"), QStringLiteral("GRIloscStad")},
            .szablon = QStringLiteral("SerIloscWiek")};
}
// A header line naming the test.
std::function<QString(const Zadanie&)> wKierunku(const char* poczatek) {
    // Only the pointer is captured, not the text, and the function outlives this call. The
    // argument must therefore be a string literal or other text that lasts as long as the program.
    return [poczatek](const Zadanie& z) { return QString::fromUtf8(poczatek) + z.kodBadania; };
}
}  // namespace

const QList<Opcja>& OpcjeZestawieniaSer() {
    // The list is built on the first call and kept for the whole run, so the returned reference
    // stays valid. Each nazwa has to equal the object name of a radio button in the window,
    // because that name is what the window's opcja() returns.
    static const QList<Opcja> opcje{
        {.nazwa = QStringLiteral("OptIloscGatunek"),
         .naglowek = Staly(QStringLiteral("ILOŚĆ BADAŃ W PODZIALE NA GATUNEK")),
         .czyszczenie =
             [] {
                 // The species rows must be in place before the build, which only updates existing
                 // rows and inserts none.
                 PrzygotujZbadano();
                 Oproznij({{QStringLiteral("ZwierzeTMP")}});
             },
         .budowa =
             [](const Zadanie& z) {
                 // As in the age reports, the conditions on herd seats are dropped from a copy,
                 // while the conditions on batches stay in force.
                 Zadanie bezSiedzib = z;
                 bezSiedzib.warunki.siedziba = {};
                 PrzedDrIloscGatunek(bezSiedzib);
             },
         .tytul = [](const Zadanie& z) { return QStringLiteral("OKRES OD ") + z.odTekst + QStringLiteral(" DO ") + z.doTekst + z.warunki.opis; },
         .rozliczane = {QStringLiteral("Zbadano")},
         .szablon = QStringLiteral("SerIloscGatunek")},
        opcjaWieku("OptWiek", "ILOŚĆ PRÓBEK W PODZIALE NA GRUPY WIEKOWE", false),
        opcjaWieku("OptWiekZw", "ILOŚĆ ZWIERZĄT W PODZIALE NA GRUPY WIEKOWE", true),
        {.nazwa = QStringLiteral("OptZbiorczy"),
         .badanie = true,
         .warunekBadania = true,
         .naglowek = wKierunku("RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH W KIERUNKU "),
         .czyszczenie = [] { CzyscTabeleZbiorczy(); },
         .budowa = [](const Zadanie& z) { PrzedDrZbiorczy(z); },
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("IloscStadZwBadan")},
         .szablon = QStringLiteral("SerZbiorczy")},
        {.nazwa = QStringLiteral("OptSzczegolDodWat"),
         .badanie = true,
         .warunekBadania = true,
         .naglowek = wKierunku("RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH I WĄTPLIWYCH W KIERUNKU "),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = [](const Zadanie& z) { PrzedDrSzczegolDodWat(z); },
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("SerSzczegolDodWat")},
        OpcjaKolczykow(QStringLiteral("RAPORT POWTARZAJĄCYCH SIĘ KOLCZYKÓW W OKRESIE CAŁEGO ROKU"), PrzedDrPowtKolczyki),
        {.nazwa = QStringLiteral("OptWynikBrak"),
         .badanie = true,
         .naglowek = wKierunku("RAPORT BRAKUJĄCYCH WYNIKÓW W KIERUNKU "),
         .naglowek2 = QStringLiteral(" "),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrWynikBrak,
         .tytul = TytulOkresu,
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .szablon = QStringLiteral("AujWynikBrak")},
        OpcjaHistorii(QStringLiteral("HISTORIA SIEDZIB STAD ZBADANYCH"), QStringLiteral("SerHistoriaSiedziba"),
                      PrzedDrHistoriaSiedzibaAll),
        OpcjaSiedzibWielokrotnych(QStringLiteral("RAPORT SIEDZIB STAD WYSTĘPUJĄCYCH WIELOKROTNIE "), PrzedDrStadoWielokrotnie),
    };
    return opcje;
}

}  // namespace tavrel::serologia
