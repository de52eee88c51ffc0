/*
 * Fills the report tables of the working database from the monthly tuberculosis databases and
 * lists the reports with their cleaning, builder, title and template. A counting builder gathers
 * in memory while it walks the months of the period and writes only in a second step, the sets of
 * seen herds and animals together with the counters. These builders go on from what the tables
 * already hold, so a fresh report needs its cleaning first. The listings leave the walk to shared
 * functions and supply just the making of a line.
 */
#include "programmes/tuberculosis/summaries/zestawienia_gr.h"

#include "core/wiek.h"
#include "core/globals.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "db/maszyneria.h"
#include "db/przeglad.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/odczyt.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/summaries/zbiory.h"

#include <memory>
#include <optional>
#include <vector>

namespace tavrel::gruzlica {

using namespace zestawienia;
using sql::Database;

namespace {

const Uklad& U() { return UkladGruzlicy(); }
const sql::Database& robot() { return g().BazaRobot; }

using KluczProbki = QPair<qint64, qint64>;
// In sample and reading rows Partia holds the herd seat's id, not the batch's, so this one key
// joins an animal to its reading. The sample number alone would not do, as it may recur in another
// herd seat.
KluczProbki kluczProbki(const sql::Row& w) { return {Id(w, QStringLiteral("Partia")), Id(w, QStringLiteral("NrProbki"))}; }

// The first reading of each animal in a reading table (its Wynik, missing read as "").
QHash<KluczProbki, QString> odczyty(const sql::Database& baza, const QString& tabela) {
    QHash<KluczProbki, QString> r;
    for (const sql::Row& w : Wiersze(baza, tabela, {}, {QStringLiteral("Partia"), QStringLiteral("NrProbki"), QStringLiteral("Wynik")})) {
        const auto k = kluczProbki(w);
        // Without the check a later row with the same key would replace the first, since insert
        // overwrites.
        if (!r.contains(k)) r.insert(k, w.text(QStringLiteral("Wynik")));
    }
    return r;
}

// The kind becomes part of a table name, so a value other than "1", "2" or "3" is stopped by an
// exception before it reaches a query. The builders call this inside their gathering step, where
// Buduj deals with the failure.
QString tabelaOdczytow(const QString& rodzaj) {
    if (rodzaj != QLatin1String("1") && rodzaj != QLatin1String("2") && rodzaj != QLatin1String("3")) throw BladTypu();
    return QStringLiteral("Klucz") + rodzaj;
}

// A counter row kept in memory: its identity when it was in the table before, its key
// values, and what is added to its counters.
struct Licznik {
    // A negative id marks a row not yet in the table; zapiszLiczniki then inserts it with its key.
    // A row with an identity gets only its counters updated, so its klucz may stay empty.
    qint64 id = -1;
    QVariantMap klucz;
    QHash<QString, double> dodane;
};

// Writes counter rows: a new row with its key and the counts, an old one with the stored
// counts plus the added.
void zapiszLiczniki(const QString& tabela, const QList<Licznik>& wiersze) {
    // One transaction covers all the rows, so a failure in the middle leaves none of them written.
    // Two builders call this inside a transaction of their own, so transaction() has to allow
    // nesting.
    robot().transaction([&] {
        for (const Licznik& l : wiersze) {
            if (l.id < 0) {
                QVariantMap m = l.klucz;
                for (auto it = l.dodane.cbegin(); it != l.dodane.cend(); ++it) m.insert(it.key(), it.value());
                robot().insert(tabela, m);
                continue;
            }
            // An old row to which this run added nothing keeps its values and needs no update.
            if (l.dodane.isEmpty()) continue;
            // The stored counts are read just before the update and added to: with 12 stored and 5
            // gathered the row gets 17. An empty stored counter reads as 0.
            const auto obecny = robot().first(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(Database::q(tabela), robot().id()), {l.id});
            QVariantMap m;
            for (auto it = l.dodane.cbegin(); it != l.dodane.cend(); ++it)
                m.insert(it.key(), obecny->value(it.key()).toDouble() + it.value());
            robot().update(tabela, l.id, m);
        }
    });
}

// Begins a listing line with the batch's fields. In the pairs given to Kopiuj the line's column
// comes first and the source column second, so PIW is filled from Powiat. The caller passes the
// same Miasta for all its lines.
QVariantMap liniaProbki(const sql::Row& pr, const sql::Row& s, const sql::Row& p, Miasta& miasta) {
    QVariantMap l;
    Kopiuj(l, p, {{"Partia", "Partia"}, {"PIW", "Powiat"}});
    l.insert(QStringLiteral("NazPIW"), miasta(p.text(QStringLiteral("Powiat"))));
    Kopiuj(l, p, {{"LECZNICA", "LECZNICA"}, {"LEKARZ", "LEKARZ"}});
    return l;
}

// The animal's remarks go to UwagiBadanie, because the same line also has UwagiPartiaG and
// UwagiPartia for the remarks of the herd seat and the batch.
void daneZwierzecia(QVariantMap& l, const sql::Row& pr) {
    Kopiuj(l, pr, {{"NrProbki", "NrProbki"}, {"NrKolczyka", "NrKolczyka"}, {"Gatunek", "Gatunek"}, {"Rasa", "Rasa"},
                   {"Plec", "Plec"}, {"Masc", "Masc"}, {"Wiek", "Wiek"}, {"WiekTyp", "WiekTyp"}, {"Ciaza", "Ciaza"},
                   {"UwagiBadanie", "Uwagi"}});
    KopiujWiek(l, pr);
}

}  // namespace

// ---------------------------------------------------------------- counts

void CzyscTabeleIloscStad() {
    // The three TMP tables keep the sets of what was already counted. If they stayed full while
    // the counters were emptied, herds and animals of the earlier report would be taken as seen
    // and left out of the new counts.
    Oproznij({{QStringLiteral("GRIloscStad"), true},
              {QStringLiteral("ZwierzeTMP")},
              {QStringLiteral("StadoTMP")},
              {QStringLiteral("MiejscowoscTMP")}});
}

// Goes through the samples, so a herd seat without samples adds nothing, not even its locality.
// Localities, herds and identifiable animals count at their first sighting in the whole period,
// while readings count at each sample.
void PrzedDrIloscStad(const Zadanie& z) {
    QHash<QString, qint64> n;
    // The district is the second field of this set, so localities of the same name in two
    // districts are counted apart.
    ZbiorLiczacy miejscowosci(QStringLiteral("MiejscowoscTMP"), QStringLiteral("Miejscowosc"), QStringLiteral("PIW"));
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    ZbiorLiczacy zwierzeta(QStringLiteral("ZwierzeTMP"), QStringLiteral("NrKolczyka"));
    bool koniec = false;
    Buduj(
        [&] {
            miejscowosci.wczytaj(robot());
            stada.wczytaj(robot());
            zwierzeta.wczytaj(robot());
            db::PrzejdzOkres(U().prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& baza, const QDate&) {
                const auto partie = CzytajPartie(baza, U(), z.od, z.do_, z.warunki);
                // Spares reading three whole reading tables for a month in which no batch meets
                // the conditions.
                if (partie.isEmpty()) return;
                QHash<KluczProbki, QString> kl[3];
                for (int i = 0; i < 3; ++i) kl[i] = odczyty(baza, QStringLiteral("Klucz%1").arg(i + 1));
                for (const PartiaMiesiaca& p : partie)
                    for (const SiedzibaMiesiaca& s : p.siedziby)
                        for (const sql::Row& pr : s.probki) {
                            if (miejscowosci.dodaj(s.wiersz.text(QStringLiteral("MiejscowoscPobr")), p.wiersz.text(QStringLiteral("Powiat"))))
                                ++n[QStringLiteral("IloscMiejscowosci")];
                            // The kind is counted only with the herd's first sighting. A herd
                            // tested with kind 1 in January and kind 2 in March adds one to
                            // IloscStad and one to IloscStad1, but nothing to IloscStad2, so the
                            // three kinds never add up to more than the herds.
                            if (stada.dodaj(s.wiersz.text(QStringLiteral("NrGospod")))) {
                                ++n[QStringLiteral("IloscStad")];
                                const QString rodzaj = p.wiersz.text(QStringLiteral("Badaj"));
                                if (rodzaj == QLatin1String("1") || rodzaj == QLatin1String("2") || rodzaj == QLatin1String("3"))
                                    ++n[QStringLiteral("IloscStad") + rodzaj];
                            }
                            const QString kolczyk = pr.text(QStringLiteral("NrKolczyka"));
                            // A tag that doesn't identify its animal can't show a repeat, so such
                            // a sample counts each time and never enters the set. Two samples with
                            // one identifying tag add 1, two without such a tag add 2.
                            if (!KolczykIdentyfikujacy(kolczyk) || zwierzeta.dodaj(kolczyk)) ++n[QStringLiteral("IloscZwierzat")];
                            // All three reading tables are asked, whatever the batch's kind.
                            // Repeats are not removed here: one tagged animal tested twice with
                            // kind 1 gives IloscZwierzat 1 but IloscZwierzat1 2. A reading with
                            // any other text, or none, raises only the count of animals.
                            for (int i = 0; i < 3; ++i) {
                                const auto o = kl[i].constFind(kluczProbki(pr));
                                if (o == kl[i].cend()) continue;
                                const QString t = QString::number(i + 1);
                                ++n[QStringLiteral("IloscZwierzat") + t];
                                if (*o == QLatin1String("dodatni")) ++n[QStringLiteral("Kl%1Dod").arg(t)];
                                else if (*o == QStringLiteral("wątpliwy")) ++n[QStringLiteral("Kl%1DodUjem").arg(t)];
                                else if (*o == QLatin1String("ujemny")) ++n[QStringLiteral("Kl%1Ujem").arg(t)];
                            }
                        }
            });
            // Reached only when the walk ended without an exception; the writing step runs either
            // way and looks at this flag.
            koniec = true;
        },
        [&] {
            robot().transaction([&] {
                miejscowosci.zapisz(robot());
                stada.zapisz(robot());
                zwierzeta.zapisz(robot());
                if (!koniec) return;  // the counts of a broken walk are not written
                Licznik l;
                // The counts go into the first row by identity when the table has one, so repeated
                // runs add up in a single row. In an empty table the id stays -1 and a new row is
                // made.
                const auto pierwszy = robot().first(QStringLiteral("SELECT ") + robot().idSelect() +
                                                    QStringLiteral(" FROM GRIloscStad ORDER BY ") + robot().id());
                if (pierwszy) l.id = pierwszy->value(sql::Wiersz).toLongLong();
                static const char* const pola[] = {"IloscMiejscowosci", "IloscStad", "IloscStad1", "IloscStad2", "IloscStad3",
                                                   "IloscZwierzat", "IloscZwierzat1", "IloscZwierzat2", "IloscZwierzat3",
                                                   "Kl1Dod", "Kl1DodUjem", "Kl1Ujem", "Kl2Dod", "Kl2DodUjem", "Kl2Ujem",
                                                   "Kl3Dod", "Kl3DodUjem", "Kl3Ujem"};
                // Names every counter, including those the walk never touched, so a new row holds
                // 0 in them rather than nothing.
                for (const char* p : pola) l.dodane.insert(QString::fromLatin1(p), double(n.value(QString::fromLatin1(p))));
                zapiszLiczniki(QStringLiteral("GRIloscStad"), {l});
            });
        });
}

// ---------------------------------------------------------------- age

void CzyscTabeleWiek() {
    // Stands outside the try, so an error while emptying reaches the caller. A failure to seed the
    // species rows is only shown, and the function then returns normally.
    CzyscTabeleWiekBez();
    try {
        SiejGatunki(QStringLiteral("ZbadanoWiek"), QStringLiteral("Gatunek"));
    } catch (const Blad&) {
        PokazBlad(PowiadomProgramiste);
    }
}

void PrzedDrIloscWiek(const Zadanie& z) { IloscWiek(U(), z, true); }

// ---------------------------------------------------------------- collective

void CzyscTabeleZbiorczy() { CzyscTabeleZbiorcze(4); }

namespace {

// A sample of the collective report as its counting needs it, with the reading of its kind.
struct ProbkaZbiorcza {
    QString piw, nrGospod, kolczyk;
    // No value means the sample has no reading row, and it then raises none of the result
    // counters. An empty text means a row without a result, which is counted under IlInne.
    std::optional<QString> odczyt;
};

// The collective report of the kinds, in their order, from one walk over the months: the
// samples of each kind are gathered in walk order and then counted kind after kind, as
// if each kind's builder had walked the months after the one before. A kind's herd and
// animal sets are those its successor reads (kind 2 reads kind 1's, kind 3 kind 2's).
void zbiorczy(const QStringList& rodzaje, const Zadanie& z) {
    // The sets are held through pointers because licz keeps references to some of them while zbior
    // may still append others. Growing the vector moves the pointers and leaves the sets where
    // they are.
    std::vector<std::pair<QString, std::unique_ptr<ZbiorLiczacy>>> zbiory;  // in the order first used
    // Loads a set from its table at first use and afterwards returns the same object. This is how
    // kind 2 sees the herds that kind 1 added in this run, before anything has been saved.
    const auto zbior = [&](const QString& tabela, const QString& pole) -> ZbiorLiczacy& {
        for (auto& [t, zb] : zbiory)
            if (t == tabela) return *zb;
        zbiory.emplace_back(tabela, std::make_unique<ZbiorLiczacy>(tabela, pole));
        zbiory.back().second->wczytaj(robot());
        return *zbiory.back().second;
    };
    // One list of district rows serves all the kinds, with indeks giving the position by district
    // key. Kinds 1, 2 and 3 therefore fill different columns of the same row.
    QList<Licznik> linie;
    QHash<QString, int> indeks;
    Miasta miasta;
    QHash<QString, std::vector<ProbkaZbiorcza>> probki;  // by kind (grown by moving, not copying)
    const auto licz = [&](const QString& rodzaj) {
        // The suffixes choose tables and columns. Kind 1 has none: StadoTMP and IlStad. Kind 2
        // counts in Stado2TMP and IlStad2, and looks into StadoTMP for IlStad2w1. Kind 3 counts in
        // Stado3TMP and IlStad3, and looks into Stado2TMP for IlStad3w2.
        const QString sufiks = rodzaj == QLatin1String("1") ? QString() : rodzaj;
        const QString poprzedni = rodzaj == QLatin1String("2") ? QString() : QStringLiteral("2");
        const QString w = rodzaj == QLatin1String("1") ? QString()
                                                       : rodzaj + QStringLiteral("w") + (rodzaj == QLatin1String("2") ? QStringLiteral("1") : QStringLiteral("2"));
        const bool zPoprzednim = rodzaj != QLatin1String("1");
        ZbiorLiczacy& stada = zbior(QStringLiteral("Stado%1TMP").arg(sufiks), QStringLiteral("NrGospod"));
        ZbiorLiczacy& zwierzeta = zbior(QStringLiteral("Zwierze%1TMP").arg(sufiks), QStringLiteral("NrKolczyka"));
        ZbiorLiczacy* stadaPoprz = zPoprzednim ? &zbior(QStringLiteral("Stado%1TMP").arg(poprzedni), QStringLiteral("NrGospod")) : nullptr;
        ZbiorLiczacy* zwierzetaPoprz =
            zPoprzednim ? &zbior(QStringLiteral("Zwierze%1TMP").arg(poprzedni), QStringLiteral("NrKolczyka")) : nullptr;
        const auto lista = probki.constFind(rodzaj);
        if (lista == probki.cend()) return;
        // The counters' names of the kind, made once for all its samples.
        const QString ilProbek = QStringLiteral("IlProbek") + sufiks, ilStad = QStringLiteral("IlStad") + sufiks,
                      ilStadW = QStringLiteral("IlStad") + w, ilZwierzat = QStringLiteral("IlZwierzat") + sufiks,
                      ilZwierzatW = QStringLiteral("IlZwierzat") + w, ilDod = QStringLiteral("IlDod") + sufiks,
                      ilUjem = QStringLiteral("IlUjem") + sufiks, ilWat = QStringLiteral("IlWat") + sufiks,
                      ilInne = QStringLiteral("IlInne") + sufiks;
        const QString watpliwy = QStringLiteral("wątpliwy");
        QString poprzedniPiw;
        int i = -1;
        for (const ProbkaZbiorcza& pr : *lista) {
            if (i < 0 || pr.piw != poprzedniPiw) {  // the samples of a batch follow one another
                // The index is asked only when the district changes from one sample to the next.
                // It may already hold a row loaded from the table, in which case no second row for
                // that district is started.
                i = indeks.value(Klucz(pr.piw), -1);
                if (i < 0) {
                    i = int(linie.size());
                    indeks.insert(Klucz(pr.piw), i);
                    linie.append({-1, {{QStringLiteral("PIW"), pr.piw}, {QStringLiteral("NazPIW"), miasta(pr.piw)}}, {}});
                }
                poprzedniPiw = pr.piw;
            }
            // Taken after the possible append above, which could have moved the items of the list;
            // nothing is appended while the reference is in use.
            QHash<QString, double>& d = linie[i].dodane;
            ++d[ilProbek];
            if (stadaPoprz && stadaPoprz->ma(pr.nrGospod)) ++d[ilStadW];
            if (stada.dodaj(pr.nrGospod)) ++d[ilStad];
            // Without an identifying tag the sample counts as an animal of its own and can't be
            // compared with the previous kind.
            if (!KolczykIdentyfikujacy(pr.kolczyk)) {
                ++d[ilZwierzat];
            } else {
                if (zwierzetaPoprz && zwierzetaPoprz->ma(pr.kolczyk)) ++d[ilZwierzatW];
                if (zwierzeta.dodaj(pr.kolczyk)) ++d[ilZwierzat];
            }
            if (!pr.odczyt) continue;
            const QString& o = *pr.odczyt;
            ++d[o == QLatin1String("dodatni") ? ilDod : o == QLatin1String("ujemny") ? ilUjem : o == watpliwy ? ilWat : ilInne];
        }
    };
    QHash<QString, QString> tabele;  // kind -> its reading table
    Buduj(
        [&] {
            // Filled inside the gathering step so that a wrong kind fails there. The kinds not
            // reached before such a failure are missing from the map, and the writing step passes
            // over them.
            for (const QString& r : rodzaje) tabele.insert(r, tabelaOdczytow(r));
            // Districts already in the table are taken up with their identity, so new counts are
            // added to their rows. They need no key values, because an update writes counters
            // only.
            for (const sql::Row& r : robot().select(QStringLiteral("SELECT ") + robot().idSelect() +
                                                    QStringLiteral(", PIW FROM IloscStadZwBadan ORDER BY ") + robot().id())) {
                const QString k = Klucz(r.text(QStringLiteral("PIW")));
                // If a district stands in the table twice, its first row by identity receives the
                // counts.
                if (indeks.contains(k)) continue;
                indeks.insert(k, int(linie.size()));
                linie.append({r.value(sql::Wiersz).toLongLong(), {}, {}});
            }
            db::PrzejdzOkres(U().prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& baza, const QDate&) {
                const auto partie = CzytajPartie(baza, U(), z.od, z.do_, z.warunki, {},
                                                 {QStringLiteral("NrProbki"), QStringLiteral("NrKolczyka")});
                QHash<QString, QHash<KluczProbki, QString>> kl;  // read only for a kind the month has
                for (const PartiaMiesiaca& p : partie) {
                    const QString rodzaj = p.wiersz.text(QStringLiteral("Badaj"));
                    // Batches of a kind not asked for are left out, so a run for one kind gathers
                    // nothing of the others.
                    if (!tabele.contains(rodzaj)) continue;
                    auto o = kl.find(rodzaj);
                    if (o == kl.end()) o = kl.insert(rodzaj, odczyty(baza, tabele.value(rodzaj)));
                    std::vector<ProbkaZbiorcza>& lista = probki[rodzaj];
                    const QString piw = p.wiersz.text(QStringLiteral("Powiat"));
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        const QString nr = s.wiersz.text(QStringLiteral("NrGospod"));
                        for (const sql::Row& pr : s.probki) {
                            const auto odczyt = o->constFind(kluczProbki(pr));
                            lista.push_back({piw, nr, pr.text(QStringLiteral("NrKolczyka")),
                                             odczyt == o->cend() ? std::nullopt : std::optional<QString>(*odczyt)});
                        }
                    }
                }
            });
        },
        [&] {
            // What a broken walk gathered is counted and written, as each kind's builder
            // writes what it gathered.
            for (const QString& r : rodzaje)
                if (tabele.contains(r)) licz(r);
            // The counters and the sets of seen herds and animals must be stored together.
            // Counters without their sets would let a following run count the same herds again;
            // sets without their counters would make it leave them out.
            robot().transaction([&] {
                zapiszLiczniki(QStringLiteral("IloscStadZwBadan"), linie);
                for (auto& [t, zb] : zbiory) zb->zapisz(robot());
            });
        });
}

}  // namespace

// For kind 2 or 3 run alone, the previous kind's herds and animals come from the tables that its
// run left behind. The kinds therefore have to be run in rising order, with no cleaning in
// between.
void PrzedDrZbiorczy(const QString& rodzaj, const Zadanie& z) { zbiorczy({rodzaj}, z); }

// The order of this list matters: kind 2 is compared with what kind 1 has just added, and kind 3
// with kind 2.
void PrzedDrZbiorczyRodzaje(const Zadanie& z) { zbiorczy({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, z); }

// ---------------------------------------------------------------- listings

void PrzedDrSzczegolDodWat(const QString& rodzaj, const Zadanie& z) {
    // These words go into UwagiPartia, so each line tells by which kind of test it arose. The
    // batch's own remarks are not shown in this listing.
    static const QHash<QString, QString> slowa{{QStringLiteral("1"), QStringLiteral("pojedyncze")},
                                               {QStringLiteral("2"), QStringLiteral("porównawcze")},
                                               {QStringLiteral("3"), QStringLiteral("zaostrzone")}};
    Miasta miasta;
    DodatnieIWatpliweOkresu(
        U(), z, [&] { return tabelaOdczytow(rodzaj); },
        [](const sql::Database&, const QString&) { return QStringLiteral("Wynik"); },
        [&](const QString&, const sql::Row& w, const sql::Row& pr, const sql::Row& s, const sql::Row& p) {
            QVariantMap l = liniaProbki(pr, s, p, miasta);
            const QDate badania = DataZWartosci(p.value(QStringLiteral("DataBadania")));
            const QDate odczytu = DataZWartosci(p.value(QStringLiteral("DataOdczytu")));
            // A missing or unreadable date leaves its column out of the line instead of storing an
            // invalid date. The two dates are judged separately, so a batch not yet read still
            // shows its test date.
            if (badania.isValid()) l.insert(QStringLiteral("DataRozpBad"), badania);
            if (odczytu.isValid()) l.insert(QStringLiteral("DataZakBad"), odczytu);
            Kopiuj(l, p, {{"NaUzdrowieniu", "NaUzdrowieniu"}});
            Kopiuj(l, s, {{"NRGOSPOD", "NrGospod"}, {"Wlasciciel", "Wlasciciel"}, {"MIEJSCOWOSCPOBR", "MiejscowoscPobr"},
                          {"NrPosesja", "NrPosesja"}, {"UwagiPartiaG", "Uwagi"}});
            daneZwierzecia(l, pr);
            // The result comes from the reading row and not from the animal, whose row supplies
            // only the identity fields.
            l.insert(QStringLiteral("Wynik"), w.value(QStringLiteral("Wynik")));
            l.insert(QStringLiteral("UwagiPartia"), slowa.value(rodzaj));
            return l;
        });
}

void PrzedDrPowtKolczyki(const Zadanie& z) {
    Miasta miasta;
    PowtarzajaceSieKolczyki(U(), z, [&](const sql::Row& pr, const sql::Row& s, const sql::Row& p) {
        QVariantMap l = liniaProbki(pr, s, p, miasta);
        // The test date goes into DataPobr here, whereas the listing of positive and doubtful
        // results puts it into DataRozpBad. UwagiPartia carries the batch's own remarks this time.
        Kopiuj(l, p, {{"DataPobr", "DataBadania"}, {"NaUzdrowieniu", "NaUzdrowieniu"}, {"UwagiPartia", "Uwagi"}});
        Kopiuj(l, s, {{"NRGOSPOD", "NrGospod"}, {"Wlasciciel", "Wlasciciel"}, {"MIEJSCOWOSCPOBR", "MiejscowoscPobr"},
                      {"NrPosesja", "NrPosesja"}, {"UwagiPartiaG", "Uwagi"}});
        daneZwierzecia(l, pr);
        return l;
    });
}

void PrzedDrHistoriaSiedzibaAll(const Zadanie& z) {
    HistoriaSiedzibLat(U(), z,
                       [](HistoriaStad& historia, const sql::Database&, const QList<sql::Row>& partie,
                          const QHash<qint64, QList<sql::Row>>& siedziby) {
                           for (const sql::Row& p : partie) {
                               const QString rodzaj = p.text(QStringLiteral("Badaj"));
                               QList<int> kolumny;
                               // The kind doubles as the column number, so "2" marks column 2. A
                               // batch of another kind marks no column, yet its herd seats are
                               // still merged into the history with doctor and date.
                               if (rodzaj == QLatin1String("1") || rodzaj == QLatin1String("2") || rodzaj == QLatin1String("3"))
                                   kolumny << rodzaj.toInt();
                               const QDate data = DataZWartosci(p.value(QStringLiteral("DataBadania")));
                               for (const sql::Row& s : siedziby.value(Id(p, QStringLiteral("Partia"))))
                                   historia.scal(s, p.value(QStringLiteral("LEKARZ")), data, kolumny);
                           }
                       });
}

void PrzedDrSztukiZagraniczne(const Zadanie& z) {
    // A batch whose kind is not listed gets an empty title, because value() returns an empty text
    // for an unknown key.
    static const QHash<QString, QString> tytuly{{QStringLiteral("1"), QStringLiteral("BADANIE POJEDYNCZE")},
                                                {QStringLiteral("2"), QStringLiteral("BADANIE PORÓWNAWCZE")},
                                                {QStringLiteral("3"), QStringLiteral("BADANIE ZAOSTRZONE")}};
    SztukiZagraniczne(U(), z, [](const sql::Row& p) { return tytuly.value(p.text(QStringLiteral("Badaj"))); });
}

// Sets the tuberculin use and tested animals of each herd seat beside the serology samples of the
// same herd and day, then adds the herds found empty. Rows are grouped by test date, doctor,
// locality and the two test series.
void PrzedDrIloscBoviAvi(const Zadanie& z) {
    QList<Licznik> wiersze;
    QHash<QString, int> indeks;
    const auto kluczWiersza = [](const QDate& d, const QString& lekarz, const QString& miejscowosc, const QString& b,
                                 const QString& a) {
        // The separator keeps neighbouring fields apart: without it "ab" with "c" and "a" with
        // "bc" would give one key. An invalid date becomes an empty text, so undated batches that
        // agree in the rest share a row.
        return d.toString(Qt::ISODate) + QChar(0x1f) + Klucz(lekarz) + QChar(0x1f) + Klucz(miejscowosc) + QChar(0x1f) +
               Klucz(b) + QChar(0x1f) + Klucz(a);
    };
    Buduj(
        [&] {
            db::PrzejdzOkres(U().prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& baza, const QDate& miesiac) {
                const auto partie = CzytajPartie(baza, U(), z.od, z.do_, z.warunki);
                if (partie.isEmpty()) return;
                // The serology month of the same year and month, for the same day's samples.
                QHash<QString, QList<sql::Row>> siedzibySer;
                QHash<qint64, sql::Row> partieSer;
                QHash<qint64, QList<sql::Row>> probkiSer;
                const QString ser = db::SciezkaMiesiaca(QStringLiteral("Ser"), z.kodPiw, miesiac);
                // Without a serology file for the month the maps stay empty, and the rows simply
                // get no serology counts.
                if (db::PlikIstnieje(ser)) {
                    sql::Database bs = db::OtworzBaze(ser, true);
                    // Stored under Klucz() of the herd number and looked up the same way below;
                    // changing only one side would break the match.
                    for (const sql::Row& s : Wiersze(bs, QStringLiteral("PARTIAG"))) siedzibySer[Klucz(s.text(QStringLiteral("NrGospod")))].append(s);
                    partieSer = PierwszePoKluczu(bs, QStringLiteral("PARTIA"), QStringLiteral("Partia"));
                    // Serology samples point to their herd seat through PartiaG, unlike the
                    // tuberculosis samples, whose Partia does so.
                    for (const sql::Row& pr : Wiersze(bs, QStringLiteral("BADANIE"))) probkiSer[Id(pr, QStringLiteral("PartiaG"))].append(pr);
                    bs.close();
                }
                for (const PartiaMiesiaca& p : partie) {
                    const QDate data = DataZWartosci(p.wiersz.value(QStringLiteral("DataBadania")));
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        const QString lekarz = p.wiersz.text(QStringLiteral("LEKARZ"));
                        const QString miejsc = s.wiersz.text(QStringLiteral("MiejscowoscPobr"));
                        const QString b = p.wiersz.text(QStringLiteral("SeriaTestB"));
                        const QString a = p.wiersz.text(QStringLiteral("SeriaTestA"));
                        const QString k = kluczWiersza(data, lekarz, miejsc, b, a);
                        int i = indeks.value(k, -1);
                        if (i < 0) {
                            i = int(wiersze.size());
                            indeks.insert(k, i);
                            wiersze.append({-1,
                                            {{QStringLiteral("DataPobr"), data.isValid() ? QVariant(data) : QVariant()},
                                             {QStringLiteral("Lekarz"), lekarz},
                                             {QStringLiteral("MIEJSCOWOSCPOBR"), miejsc},
                                             {QStringLiteral("SeriaTestB"), b},
                                             {QStringLiteral("SeriaTestA"), a}},
                                            {}});
                        }
                        // Fetched after the possible append, since appending may move the rows and
                        // leave an earlier reference pointing nowhere.
                        QHash<QString, double>& d = wiersze[i].dodane;
                        d[QStringLiteral("SztGr")] += s.probki.size();
                        // Counts herd seats, not different herd numbers: a herd that stands in two
                        // batches of the period adds 2.
                        d[QStringLiteral("StadGr")] += 1;
                        for (const char* pole : {"IlAmpulekB", "IlAmpulekA", "IlAmpulekBU", "IlAmpulekAU"})
                            d[QString::fromLatin1(pole)] += s.wiersz.value(QString::fromLatin1(pole)).toDouble();
                        int e = 0, r = 0;
                        for (const sql::Row& ss : siedzibySer.value(Klucz(s.wiersz.text(QStringLiteral("NrGospod"))))) {
                            const auto ps = partieSer.constFind(Id(ss, QStringLiteral("Partia")));
                            // Only serology batches sampled on the very day of the tuberculosis
                            // test count. The validity check is needed because two invalid dates
                            // compare as equal, which would pair undated batches with each other.
                            if (ps == partieSer.cend() || DataZWartosci(ps->value(QStringLiteral("DataPobr"))) != data || !data.isValid()) continue;
                            for (const sql::Row& pr : probkiSer.value(Id(ss, QStringLiteral("PartiaG")))) {
                                // The two marks are independent, so one sample may raise both
                                // counts.
                                if (pr.text(QStringLiteral("BadajEBB")) == QLatin1String("T")) ++e;
                                if (pr.text(QStringLiteral("BadajBr")) == QLatin1String("T")) ++r;
                            }
                        }
                        // Samples are added one by one, the herd only once. With 12 samples marked
                        // for EBB and 5 for Br, SztEBB grows by 12, SztBr by 5, and StadEBB and
                        // StadBr by 1 each. At zero the keys are not created, so the columns of a
                        // new row stay unset.
                        if (e > 0) {
                            d[QStringLiteral("SztEBB")] += e;
                            d[QStringLiteral("StadEBB")] += 1;
                        }
                        if (r > 0) {
                            d[QStringLiteral("SztBr")] += r;
                            d[QStringLiteral("StadBr")] += 1;
                        }
                    }
                }
            });
            // The herds of the working year's register found empty in the period.
            const QString stado = db::SciezkaRoku(QStringLiteral("Stado"), z.kodPiw, z.dataRobocza.year());
            // Only the register of the working date's year is read, even when the period reaches
            // into another year.
            sql::Database rejestr = db::OtworzBaze(stado, true);
            QVariantList p;
            // WarunekOkresu puts the values of its own placeholders into p, so "T" has to be added
            // afterwards to fall on the last question mark, that of Puste.
            const QString wOkresie = WarunekOkresu(QStringLiteral("PusteData"), z.od, z.do_, p);
            p << QStringLiteral("T");
            for (const sql::Row& h : rejestr.select(QStringLiteral("SELECT * FROM BYDLO WHERE ") + wOkresie +
                                                    QStringLiteral(" AND Puste = ? ORDER BY ") + rejestr.id(), p)) {
                const QDate data = DataZWartosci(h.value(QStringLiteral("PusteData")));
                const QString lekarz = h.text(QStringLiteral("Lekarz"));
                const QString miejsc = h.text(QStringLiteral("MIEJSCOWOSC"));
                int i = -1;
                // The index can't be used, because its key includes the test series, which an
                // empty herd doesn't have. The first row with the same date, doctor and locality
                // takes the herd, whatever its series. Rows appended below are not in the index
                // either, but this search finds them for the next empty herd.
                for (int j = 0; j < wiersze.size() && i < 0; ++j) {
                    const QVariantMap& kl = wiersze[j].klucz;
                    if (DataZWartosci(kl.value(QStringLiteral("DataPobr"))) == data &&
                        Klucz(kl.value(QStringLiteral("Lekarz")).toString()) == Klucz(lekarz) &&
                        Klucz(kl.value(QStringLiteral("MIEJSCOWOSCPOBR")).toString()) == Klucz(miejsc))
                        i = j;
                }
                if (i < 0) {
                    i = int(wiersze.size());
                    wiersze.append({-1,
                                    {{QStringLiteral("DataPobr"), data},
                                     {QStringLiteral("Lekarz"), lekarz},
                                     {QStringLiteral("MIEJSCOWOSCPOBR"), miejsc},
                                     {QStringLiteral("SeriaTestB"), QString(QLatin1String(""))},
                                     {QStringLiteral("SeriaTestA"), QString(QLatin1String(""))}},
                                    {}});
                }
                wiersze[i].dodane[QStringLiteral("IlStadPustych")] += 1;
            }
        },
        [&] { zapiszLiczniki(QStringLiteral("IloscBoviAvi"), wiersze); });
}

void PrzedDrStadoWielokrotnie(const Zadanie& z) {
    SiedzibyWielokrotnie(U(), z, [](const sql::Row& p, const QList<sql::Row>& zwierzeta) {
        QString t = p.text(QStringLiteral("LEKARZ")) + QStringLiteral(", ");
        if (p.text(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T")) t += QStringLiteral("na uzdrowieniu, ");
        // The break is added even when the part before or after it is empty, so the doctor, the
        // disease and the species keep their places. For doctor "A" on recovery the text starts
        // "A, na uzdrowieniu, ", then come the break, "Gruźlica, ", a second break and the
        // species.
        t += u'\r';
        if (!zwierzeta.isEmpty()) t += QStringLiteral("Gruźlica, ");
        t += u'\r';
        t += SztukiGatunkow(zwierzeta);
        // Each part ends with a comma and a space, so the one left at the end of the text is cut
        // off.
        return BezKoncowegoPrzecinka(t);
    });
}

// ---------------------------------------------------------------- options

namespace {
// The heading is decoded as UTF-8 because it contains Polish letters; the name is plain ASCII.
Opcja opcjaWieku(const char* nazwa, const char* naglowek, bool zwierzeta) {
    return {.nazwa = QString::fromLatin1(nazwa),
            .naglowek = Staly(QString::fromUtf8(naglowek)),
            .czyszczenie = [] { CzyscTabeleWiek(); },
            .budowa =
                [zwierzeta](const Zadanie& z) {
                    // The request is constant, so the flag is set on a copy: false for OptWiek,
                    // which counts tests, and true for OptWiekZw, which counts animals. The flag
                    // is captured by value because the option outlives this call.
                    Zadanie zz = z;
                    zz.zwierzeta = zwierzeta;
                    PrzedDrIloscWiek(zz);
                },
            .tytul = TytulOkresu,
            .rozliczane = {QStringLiteral("ZbadanoWiek"), QStringLiteral("GRIloscStad")},
            .szablon = QStringLiteral("GrIloscWiek")};
}
// A builder run once for each test kind, "1" to "3".
Budowa kazdyRodzaj(void (*builder)(const QString&, const Zadanie&)) {
    // The cleaning belongs to the option and runs outside this loop, so the lines of the three
    // kinds gather in one table.
    return [builder](const Zadanie& z) {
        for (const char* r : {"1", "2", "3"}) builder(QString::fromLatin1(r), z);
    };
}
}  // namespace

const QList<Opcja>& OpcjeZestawieniaGr() {
    // Built at the first call and kept for the rest of the program, so the reference handed on by
    // FormZestawienieGr::opcje() stays valid.
    static const QList<Opcja> opcje{
        // Eight empty header lines: the template takes its heading from the title, and an
        // earlier report's heading must not be printed over these counts.
        {.nazwa = QStringLiteral("OptIloscStad"),
         .czyszczenie = [] { CzyscTabeleIloscStad(); },
         .budowa = PrzedDrIloscStad,
         .tytul = [](const Zadanie& z) { return QStringLiteral("OKRES OD ") + z.odTekst + QStringLiteral(" DO ") + z.doTekst + z.warunki.opis; },
         .rozliczane = {QStringLiteral("GRIloscStad")},
         .szablon = QStringLiteral("GRIloscStad")},
        opcjaWieku("OptWiek", "ILOŚĆ PRZEPROWADZONYCH BADAŃ GRUŹLICY W PODZIALE NA GRUPY WIEKOWE", false),
        opcjaWieku("OptWiekZw", "ILOŚĆ ZWIERZĄT ZBADANYCH W KIERUNKU GRUŹLICY W PODZIALE NA GRUPY WIEKOWE", true),
        {.nazwa = QStringLiteral("OptZbiorczy"),
         .naglowek = Staly(QStringLiteral("RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH W KIERUNKU GRUŹLICY")),
         .czyszczenie = [] { CzyscTabeleZbiorczy(); },
         .budowa = PrzedDrZbiorczyRodzaje,
         .tytul = TytulOkresu,
         .tabelaZaslepki = QStringLiteral("IloscStadZwBadan"),
         .zaslepka = {{QStringLiteral("PIW"), QStringLiteral("-")}},
         .rozliczane = {QStringLiteral("IloscStadZwBadan")},
         .szablon = QStringLiteral("GrZbiorczy")},
        {.nazwa = QStringLiteral("OptSzczegolDodWat"),
         .naglowek = Staly(QStringLiteral("RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH I WĄTPLIWYCH W KIERUNKU GRUŹLICY")),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = kazdyRodzaj(PrzedDrSzczegolDodWat),
         .tytul = TytulOkresu,
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("GrSzczegolDodWat")},
        OpcjaKolczykow(QStringLiteral("GRUŹLICA - RAPORT POWTARZAJĄCYCH SIĘ KOLCZYKÓW W OKRESIE CAŁEGO ROKU"), PrzedDrPowtKolczyki),
        OpcjaHistorii(QStringLiteral("HISTORIA SIEDZIB STAD ZBADANYCH W KIERUNKU GRUŹLICY"), QStringLiteral("GrHistoriaSiedziba"),
                      PrzedDrHistoriaSiedzibaAll),
        {.nazwa = QStringLiteral("OptSztukiZagraniczne"),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrSztukiZagraniczne,
         .tytul =
             [](const Zadanie& z) {
                 // This option sets no naglowek, so the report's name stands in the title itself,
                 // before the period.
                 return QStringLiteral("GRUŹLICA - RAPORT SZTUK ZAGRANICZNYCH\rBADANYCH W OKRESIE OD  ") + z.odTekst +
                        QStringLiteral("  DO  ") + z.doTekst + z.warunki.opis;
             },
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("SerSzczegolDodWat")},
        {.nazwa = QStringLiteral("OptIloscBoviAvi"),
         .naglowek = Staly(QStringLiteral("RAPORT ILOŚCI BOVI I AVI W ZESTAWIENIU ILOŚCI POBRANYCH PRÓB I STAD")),
         .czyszczenie = [] { Oproznij({{QStringLiteral("IloscBoviAvi")}}); },
         .budowa = PrzedDrIloscBoviAvi,
         .tytul = TytulOkresu,
         .tabelaZaslepki = QStringLiteral("IloscBoviAvi"),
         .zaslepka = {{QStringLiteral("Lekarz"), QStringLiteral("-")}},
         .rozliczane = {QStringLiteral("IloscBoviAvi")},
         .szablon = QStringLiteral("GrIloscBoviAvi")},
        OpcjaSiedzibWielokrotnych(QStringLiteral("GRUŹLICA - RAPORT SIEDZIB STAD WYSTĘPUJĄCYCH WIELOKROTNIE "),
                                  PrzedDrStadoWielokrotnie),
    };
    return opcje;
}

}  // namespace tavrel::gruzlica
