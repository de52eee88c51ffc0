/*
 * Adapts the shared summary builders to ASF by supplying the ASF layout, the ELISA and PCR columns
 * and the batch's zone as the grouping. Some builders only pass U() and the caller's Zadanie on;
 * others add a callback that works on a sample, batch or herd-seat row. NrStrefy turns the row's
 * StrefaProgramu into a column, group or label, and its 0 for "no zone" has to be dealt with
 * before the zone table is indexed by number minus one. OpcjeZestawieniaAsf lists the reports and
 * joins the builders to their headers and clearing steps.
 */
#include "programmes/asf/summaries/zestawienia_asf.h"

#include "core/globals.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/asf/strefy_asf.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/odczyt.h"
#include "programmes/summaries/raporty_swin.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"

namespace tavrel::asf {

using namespace zestawienia;

namespace {
const Uklad& U() { return UkladAsf(); }

// Counts one method's result of a sample into the four counters of group g: a word of the
// three, or "other" when the test was asked for (its flag "T"), else nothing.
void policzWynik(QHash<QString, qint64>& n, int g, const QString& wynik, const QString& flaga) {
    // The suffixes stand in the order of the class numbers, 0 to 2 for the three result words and
    // 3 for other, so this array and KlasaWyniku have to change together.
    static const char* const klasy[] = {"Dod", "DodUjem", "Ujem", "Inne"};
    const int k = KlasaWyniku(wynik);
    // A recognised word counts even without the flag. With g = 2, class 0 raises Kl2Dod, while
    // class 3 raises Kl2Inne only if the flag is "T". A missing key starts from 0, so a counter
    // enters the hash at its first hit.
    if (k < 3 || flaga == QLatin1String("T")) ++n[QStringLiteral("Kl%1").arg(g) + QString::fromLatin1(klasy[k])];
}
}  // namespace

// --- Overall counts -------------------------------------------------------------------------

void CzyscTabeleIloscStad() { CzyscTabeleIloscStadSwin(); }

// The grouping callback gives 0 for a batch whose zone text is unknown; bezGrupyAll and brakGrupy
// are there for that case.
void PrzedDrIloscStad(const Zadanie& z) {
    // ELISA in the zone's columns 1 to 4, PCR in 5 to 8.
    IloscStadSwin(U(), z,
                  {.grup = 4,
                   .grupa = [](const sql::Row& p) { return NrStrefy(p.text(QStringLiteral("StrefaProgramu"))); },
                   .bezGrupyAll = QStringLiteral("IloscStad5All"),
                   .brakGrupy = QStringLiteral(" brak prawidłowej strefy programu!"),
                   .kolumnyProbek = {QStringLiteral("Elisa"), QStringLiteral("PCR"), QStringLiteral("BadajElisa"),
                                     QStringLiteral("BadajPCR")},
                   .probka =
                       [](QHash<QString, qint64>& n, int g, const sql::Row& pr) {
                           // One sample feeds two counter groups: in zone 2 its ELISA result goes
                           // to the Kl2 counters and its PCR result to the Kl6 ones. The offset 4
                           // is the number of zones, so it has to move together with `grup`.
                           policzWynik(n, g, pr.text(QStringLiteral("Elisa")), pr.text(QStringLiteral("BadajElisa")));
                           // Both animal counters rise for each sample handed in, whether or not
                           // either test was asked for, so they must not be read as numbers of
                           // results.
                           ++n[QStringLiteral("IloscZwierzat%1").arg(g)];
                           policzWynik(n, g + 4, pr.text(QStringLiteral("PCR")), pr.text(QStringLiteral("BadajPCR")));
                           ++n[QStringLiteral("IloscZwierzat%1").arg(g + 4)];
                       }});
}

// --- Age groups -----------------------------------------------------------------------------

void CzyscTabeleWiek() {
    // The seed rows are inserted after this call, not before it, so that they are still there when
    // the builder runs.
    CzyscTabeleWiekBez();
    // A database error in the lookup or the insert ends in the message box and is not passed on.
    // The function returns nothing, so the caller carries on as after a success.
    try {
        // "Świnia" when the dictionary has the pigs under either name; "Inne", which takes
        // every other species, always (so no sample is left without a row).
        QList<QVariantMap> wiersze;
        // Only the emptiness of the result is tested, so a dictionary holding both names still
        // seeds the row "Świnia" once.
        if (!g().BazaStale.select(QStringLiteral("SELECT NazGatunek FROM GATUNEK WHERE NazGatunek IN (?, ?)"),
                                  {QStringLiteral("Świnie"), QStringLiteral("Świnia")})
                 .isEmpty())
            wiersze.append({{QStringLiteral("Gatunek"), QStringLiteral("Świnia")}});
        wiersze.append({{QStringLiteral("Gatunek"), QStringLiteral("Inne")}});
        g().BazaRobot.insertAll(QStringLiteral("ZbadanoWiek"), wiersze);
    } catch (const Blad&) {
        PokazBlad(PowiadomProgramiste);
    }
}

void PrzedDrIloscWiek(const Zadanie& z) { IloscWiek(U(), z, true); }

// --- Herd-seat history ----------------------------------------------------------------------

namespace {
// A batch's date goes into its zone's column (1 to 4; a batch of no zone adds no date).
int KolumnaStrefy(const sql::Row& p) { return NrStrefy(p.text(QStringLiteral("StrefaProgramu"))); }
}  // namespace

void PrzedDrHistoriaSiedziba(const Zadanie& z) { HistoriaSiedzib(U(), z, QStringLiteral("StrefaProgramu"), KolumnaStrefy); }

// Uses the same zone callback as the report above, so a batch's date lands in the same column in
// both histories.
void PrzedDrHistoriaSiedzibaAll(const Zadanie& z) { HistoriaSiedzibAll(U(), z, KolumnaStrefy); }

// --- Collective report by zone -------------------------------------------------------------

void CzyscTabeleZbiorczy() { CzyscTabeleZbiorczySwin(); }

bool PrzedDrZbiorczy(const Zadanie& z, const QString& metoda) {
    // Zones I to III by their earlier, then current name, and the free area by its one name
    // (its two differ only in letter case, which the database ignores). The free area reads
    // the herd set of zone III, the zone before it (as its counter IlStad4w3 says).
    GrupyZbiorcze gr{.kolumna = QStringLiteral("StrefaProgramu"), .wczesniejsze = {-1, 0, 1, 2}};
    // `nazwy` and `grupy` are parallel lists and have to grow together. The loop gives seven names
    // with the groups 0, 0, 1, 1, 2, 2, 3, so a batch of zone II falls into group 1 under either
    // of its names. In `wczesniejsze`, set above, the entry for group 3 is 2 and group 0 has -1,
    // as no zone comes before it.
    for (const StrefaAsf& s : StrefyAsf()) {
        gr.nazwy << s.wczesniejsza;
        gr.grupy << s.nr - 1;
        // Zone 4 is left with one entry because its second name would match the same batches again
        // in a comparison that ignores letter case.
        if (s.nr < 4) {
            gr.nazwy << s.obecna;
            gr.grupy << s.nr - 1;
        }
    }
    // `metoda` is itself a sample column, and with "Badaj" in front it names that method's flag
    // column: "PCR" reads PCR and BadajPCR. Only the two method names with such a pair of columns
    // may be passed.
    const QString flaga = QStringLiteral("Badaj") + metoda;
    gr.kolumnyProbek = {metoda, flaga};
    // Both names are captured by copy, so the callback does not depend on the caller's string
    // staying alive.
    gr.klasa = [metoda, flaga](const sql::Row& pr) {
        const int k = KlasaWyniku(pr.text(metoda));
        // The condition of ?: is the whole "or" expression. Classes 0 to 2 pass through as they
        // are; an other text gives its class when the flag is "T" and otherwise -1, which is no
        // class.
        return k < 3 || pr.text(flaga) == QLatin1String("T") ? k : -1;
    };
    return Zbiorczy(U(), z, gr);
}

// --- Positive and doubtful detail ----------------------------------------------------------

QString SlowoWyniku(const QString& elisa, const QString& pcr) {
    // Worded as the selection compares (letter case ignored); positive outweighs doubtful.
    const auto jest = [&](const char* slowo) {
        const QString s = QString::fromUtf8(slowo);
        return elisa.compare(s, Qt::CaseInsensitive) == 0 || pcr.compare(s, Qt::CaseInsensitive) == 0;
    };
    // Only "dodatni" is looked for, and everything else becomes "wątpliwy", even two negative
    // results. The caller must therefore pass samples already selected as positive or doubtful.
    // For example, "wątpliwy" by ELISA with "Dodatni" by PCR gives "dodatni".
    return jest("dodatni") ? QStringLiteral("dodatni") : QStringLiteral("wątpliwy");
}

void PrzedDrSzczegolDodWat(const Zadanie& z) {
    // The list names the two result columns the shared builder works with; the callback then adds
    // the programme's own fields to the line, reading the result from the sample row and the zone
    // from the batch row.
    SzczegolDodWat(U(), z, {QStringLiteral("Elisa"), QStringLiteral("PCR")}, [](QVariantMap& l, const sql::Row& pr, const sql::Row& pa) {
        l.insert(QStringLiteral("Wynik"), SlowoWyniku(pr.text(QStringLiteral("Elisa")), pr.text(QStringLiteral("PCR"))));
        // The test keeps zone 0 from indexing the table at -1; such a line simply gets no zone
        // label here.
        if (const int nr = NrStrefy(pa.text(QStringLiteral("StrefaProgramu")))) l.insert(QStringLiteral("UwagiPartia"), StrefyAsf()[nr - 1].etykieta);
    });
}

// --- Missing results --------------------------------------------------------------------------

void PrzedDrWynikBrak(const Zadanie& z) {
    // A sample to be tested (by either method) lacks a result (of either method); the two
    // are not paired by method.
    const auto pusty = [](const char* wynik) {
        // The single arg() call fills both places of %1, so the column name is quoted once and
        // used twice. The text is an OR without brackets of its own and relies on those of the
        // filter it is put into.
        return QStringLiteral("%1 IS NULL OR %1 = ?").arg(sql::Database::q(QString::fromLatin1(wynik)));
    };
    // The bound values follow the question marks from left to right: two flags first, then the two
    // empty results. Reordering the condition means reordering this list.
    const QString t = QStringLiteral("T"), nic(QLatin1String(""));
    // Example: a sample with BadajElisa "T" and its ELISA result entered is still selected when
    // PCR is empty, even if PCR was never asked for.
    WynikBrak(U(), z,
              Filtr{QStringLiteral("((%1 = ? OR %2 = ?) AND (%3 OR %4))")
                        .arg(sql::Database::q(QStringLiteral("BadajElisa")), sql::Database::q(QStringLiteral("BadajPCR")),
                             pusty("Elisa"), pusty("PCR")),
                    {t, t, nic, nic}},
              [](QVariantMap& l, const sql::Row& p) {
                  const int nr = NrStrefy(p.text(QStringLiteral("StrefaProgramu")));
                  // A zone label takes the place of the batch's remarks; a batch of no zone keeps
                  // them. The remarks are passed as the stored value rather than as text, hence
                  // the QVariant on the other branch.
                  l.insert(QStringLiteral("UwagiBadanie"), nr ? QVariant(StrefyAsf()[nr - 1].etykieta) : p.value(QStringLiteral("Uwagi")));
              });
}

// --- The builders shared with the Aujeszky summaries ---------------------------------------

void PrzedDrStatusDataWyniku(const Zadanie& z) { StatusDataWyniku(U(), z); }

void PrzedDrZawieszone(const Zadanie& z) { Zawieszone(U(), z); }

void PrzedDrPopulacjaPTZ(const Zadanie& z) {
    PopulacjaPTZ(U(), z, [](const sql::Row& p) {
        // Indexed directly by zone number, so the array needs an entry for 0 as well: zone 3 gives
        // "3", the free area "M", and a batch of no zone the empty column name.
        static const char* const kolumny[] = {"", "1", "2", "3", "M"};
        return QString::fromLatin1(kolumny[NrStrefy(p.text(QStringLiteral("StrefaProgramu")))]);
    });
}

void PrzedDrGminaMiejscowosc(const Zadanie& z) { GminaMiejscowosc(U(), z); }

void PrzedDrGminaRodzajStada(const Zadanie& z) { GminaRodzajStada(U(), z); }

void PrzedDrIloscPlec(const Zadanie& z) { IloscPlec(U(), z); }

void PrzedDrIloscStatus(const Zadanie& z) {
    IloscWgKategorii(U(), z, QStringLiteral("Status"), QStringLiteral("status nieznany"), {});
}

void PrzedDrStatusSiedziba(const Zadanie& z) {
    StatusSiedziba(U(), z, [](const sql::Row& p) {
        const int nr = NrStrefy(p.text(QStringLiteral("StrefaProgramu")));
        // The test for 0 comes first because StrefyAsf()[-1] would be out of range; a batch of no
        // zone gets an empty label.
        return nr > 0 ? StrefyAsf()[nr - 1].etykieta : QString(QLatin1String(""));
    });
}

void PrzedDrStadoWielokrotnie(const Zadanie& z) {
    // The herd seat's remarks; nothing else of the line is the programme's own.
    SiedzibyWielokrotnie(U(), z, KoniecLinii([](QVariantMap& l, const sql::Row&, const SiedzibaMiesiaca& s) {
                             l.insert(QStringLiteral("UwagiPartiaG"), s.wiersz.value(QStringLiteral("Uwagi")));
                         }),
                         false);
}

void PrzedDrIloscPopulacja(const Zadanie& z) { IloscPopulacja(U(), z); }

void PrzedDrPopulacjaPlec(const Zadanie& z) { PopulacjaPlec(U(), z); }

void PrzedDrLiczbaStad(const Zadanie& z) {
    // Sows and boars are added up into the one size figure of a breeding herd, so 40 sows and 2
    // boars count as 42.
    LiczbaStad(U(), z, [](const sql::Row& s) { return Liczba(s, QStringLiteral("Loch")) + Liczba(s, QStringLiteral("Knurow")); });
}

// --- Options --------------------------------------------------------------------------------

namespace {

// Header line 1, then the zones' labels (the history) or short labels (the collective) in 4 to 7.
std::function<QStringList(const Zadanie&)> NaglowkiStref(const QString& pierwsza, bool krotkie) {
    // The returned function is called later, when the report runs, so it holds copies of its
    // arguments rather than references.
    return [pierwsza, krotkie](const Zadanie&) {
        QStringList l{pierwsza, QString(), QString()};
        for (const StrefaAsf& s : StrefyAsf()) l << (krotkie ? s.krotka : s.etykieta);
        return l;
    };
}

}  // namespace

const QList<Opcja>& OpcjeZestawieniaAsf() {
    const QString historia = QStringLiteral("HISTORIA SIEDZIB STAD ZBADANYCH W KIERUNKU ASF");
    // The list is built on the first call only and later calls return the same object, so nothing
    // that changes during the run may be put in as a fixed value. What depends on the request has
    // to stay in a callback that receives the Zadanie.
    static const QList<Opcja> opcje{
        OpcjaIloscStad(QStringLiteral("ASF - RAPORT ILOŚCI OGÓŁEM"), PrzedDrIloscStad, QStringLiteral("ASFIloscStad")),
        OpcjaWiek(QStringLiteral("OptWiek"), QStringLiteral("ASF - ILOŚĆ POBRANYCH PRÓBEK W PODZIALE NA GRUPY WIEKOWE"),
                  CzyscTabeleWiek, PrzedDrIloscWiek),
        OpcjaWiek(QStringLiteral("OptWiekZw"),
                  QStringLiteral("ILOŚĆ ZWIERZĄT ZBADANYCH W KIERUNKU ASF W PODZIALE NA GRUPY WIEKOWE"), CzyscTabeleWiek,
                  [](const Zadanie& z) {
                      // The request arrives as const, so the flag is set on a copy. The same
                      // builder then counts animals instead of samples, and the caller's request
                      // stays as it was for other reports.
                      Zadanie zwierzeta = z;
                      zwierzeta.zwierzeta = true;
                      PrzedDrIloscWiek(zwierzeta);
                  }),
        {.nazwa = QStringLiteral("OptZbiorczy"),
         .naglowki = NaglowkiStref(QStringLiteral("ASF - RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH METODĄ ELISA"), true),
         .czyszczenie = [] { CzyscTabeleZbiorczy(); },
         .budowa = [](const Zadanie& z) { PrzedDrZbiorczy(z, QStringLiteral("Elisa")); },
         .tytul = TytulOkresu,
         .tabelaZaslepki = QStringLiteral("IloscStadZwBadan"),
         .zaslepka = {{QStringLiteral("PIW"), QStringLiteral("-")}},
         .rozliczane = {QStringLiteral("IloscStadZwBadan")},
         .szablon = QStringLiteral("AujZbiorczy")},
        {.nazwa = QStringLiteral("OptZbiorczyPCR"),
         .naglowki = NaglowkiStref(QStringLiteral("ASF - RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH METODĄ PCR"), true),
         .czyszczenie = [] { CzyscTabeleZbiorczy(); },
         .budowa = [](const Zadanie& z) { PrzedDrZbiorczy(z, QStringLiteral("PCR")); },
         .tytul = TytulOkresu,
         .tabelaZaslepki = QStringLiteral("IloscStadZwBadan"),
         .zaslepka = {{QStringLiteral("PIW"), QStringLiteral("-")}},
         .rozliczane = {QStringLiteral("IloscStadZwBadan")},
         .szablon = QStringLiteral("AujZbiorczy")},
        {.nazwa = QStringLiteral("OptSzczegolDodWat"),
         .naglowki =
             [](const Zadanie&) {
                 // The herd number belongs to the finished detail, which is why this option sets
                 // naglowekPoBudowie. With 0 herds the second header line stays empty instead of
                 // showing a zero.
                 const int stad = StadaWSzczegole();
                 return QStringList{QStringLiteral("RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH I WĄTPLIWYCH W KIERUNKU ASF"),
                                    stad ? QStringLiteral("Ilość stad: ") + QString::number(stad) : QString()};
             },
         .naglowekPoBudowie = true,
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrSzczegolDodWat,
         .tytul = TytulOkresu,
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujSzczegolDodWat")},
        OpcjaPlec(QStringLiteral("ASF - ILOŚĆ ZBADANYCH SZTUK W PODZIALE NA PŁEĆ"), PrzedDrIloscPlec),
        {.nazwa = QStringLiteral("OptWynikBrak"),
         .naglowek = Staly(QStringLiteral("RAPORT BRAKUJĄCYCH WYNIKÓW W KIERUNKU ASF")),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrWynikBrak,
         .tytul = TytulOkresu,
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujWynikBrak")},
        OpcjaStatus(QStringLiteral("ASF - ILOŚĆ STAD/ZWIERZĄT WG STATUSU STADA"), PrzedDrIloscStatus),
        OpcjaSiedzibWielokrotnych(QStringLiteral("RAPORT SIEDZIB STAD WYSTĘPUJĄCYCH WIELOKROTNIE "), PrzedDrStadoWielokrotnie),
        OpcjaStatusSiedziba(PrzedDrStatusSiedziba),
        OpcjaHistoriaSiedziby(NaglowkiStref(historia, false), false, PrzedDrHistoriaSiedziba,
                              Staly(QStringLiteral("AujHistoriaSiedziba"))),
        OpcjaPopulacja(QStringLiteral("ASF - POPULACJA W STADACH"), PrzedDrIloscPopulacja),
        OpcjaHistoriaSiedzibyLata(NaglowkiStref(historia, false), false, PrzedDrHistoriaSiedzibaAll,
                                  Staly(QStringLiteral("AujHistoriaSiedziba"))),
        OpcjaPopulacjaPlec(QStringLiteral("ASF - POPULACJA W STADACH W PODZIALE NA PŁEĆ"), PrzedDrPopulacjaPlec),
        {.nazwa = QStringLiteral("OptStatusDataWyniku"),
         .naglowki =
             [](const Zadanie& z) {
                 // The district code changes only the header texts; the clearing step, builder and
                 // template of this option are the same in both cases.
                 return z.kodPiw == QLatin1String("1204")
                            ? QStringList{QStringLiteral("STATUS STADA - DATA WYNIKU"), QString(), QStringLiteral("Miejscowość")}
                            : QStringList{QStringLiteral("ASF - STATUS STADA - DATA WYNIKU"), QString(), QStringLiteral("Powiat")};
             },
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrStatusDataWyniku,
         .tytul = TytulOkresu,
         .szablon = QStringLiteral("AujStatusDataWyniku")},
        OpcjaZawieszone(QStringLiteral("ASF - ILOŚĆ STAD ZAWIESZONYCH"), PrzedDrZawieszone),
        OpcjaPopulacjaPTZ(QStringLiteral("ASF - POPULACJA W STADACH"), PrzedDrPopulacjaPTZ),
        OpcjaGminaMiejscowosc(QStringLiteral("ASF"), PrzedDrGminaMiejscowosc),
        OpcjaGminaRodzajStada(QStringLiteral("ASF"), PrzedDrGminaRodzajStada),
        OpcjaLiczbaStad(PrzedDrLiczbaStad),
    };
    return opcje;
}

}  // namespace tavrel::asf
