// The bluetongue batch readers: the order file into an empty batch, the header of a batch
// file, the collector file into an empty batch (its owners from the year's herd register)
// and the laboratory's result file, on the fixture of the bluetongue tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "programmes/bluetongue/wymiana_btv.h"
#include "test_btv_wspolne.h"

#include <QDir>
#include <QFileInfo>

namespace tavrel::fuzz {

namespace {

// Batch 3 with two herd seats and their samples (the second herd number also in batch 5,
// in another building), and batch 7 empty.
struct BtvPartie {
    // Declared first, so it is built before the register path below it and before the constructor
    // body that fills its tables.
    test::Btv c;
    BtvPartie() {
        c.partia(3);
        // The first argument is the seat's key and the second its batch. The samples below refer
        // to the seat by that key, 11 or 13.
        c.siedziba(11, 3, QStringLiteral("123456789-001"));
        c.siedziba(13, 3, QStringLiteral("123456789-003"));
        c.probka(11, 1, QStringLiteral("K1"));
        c.probka(11, 2, QStringLiteral("K2"));
        c.probka(13, 3, QStringLiteral("K3"));
        c.partia(5);
        // Repeats the herd number of seat 13 under another batch and building, so the number alone
        // does not single out one seat.
        c.siedziba(21, 5, QStringLiteral("123456789-003"), {{"BudynekNr", "2"}});
        // Left without seats, as the target of both the order reader and the collector reader.
        c.partia(7);
        // The register is built in three dependent steps: its folder, the empty database, then one
        // herd. That herd, 123456789-009, is the first seat of the collector seed; the seed's
        // other seat, 123456789-002, is not in the register.
        QDir().mkpath(QFileInfo(c.s.fx.local(rejestr)).absolutePath());
        db::TworzBazeStado(rejestr);
        db::OtworzBaze(rejestr).insert(QStringLiteral("BYDLO"),
                                       {{"NR_STADA", "123456789-009"}, {"NAZWISKOLUBNAZWA", "Nowak"}, {"IMIELUBNAZWASKROCONA", "Anna"},
                                        {"MIEJSCOWOSC", "Borki"}, {"ULICA", "Polna"}, {"POSESJA", "1"}, {"LOKAL", ""}});
    }
    // Although written below the constructor, this member is initialised before the constructor
    // body runs, so the path is ready when the register is created from it.
    QString rejestr = db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024);
};

// Serves the readers that need only the file. The collector reader is built on NaFixture directly,
// because it also needs the fixture's register path.
Czytnik czytnikBtv(const QString& nazwa, std::function<bool(const QString&)> czytaj) {
    return NaFixture<BtvPartie>(
        nazwa, [](BtvPartie&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [czytaj](BtvPartie&, const QString& plik) { return czytaj(plik); });
}

}  // namespace

QList<Czytnik> CzytnikiBtv() {
    // Readers and seed lists are matched by place. The order file zamowienie_btv.txt stands in two
    // of the lists, since the header reader can start from it as well.
    return ZeZiarnami({
        czytnikBtv("BTV: plik zamówienia",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        // A duplicate refusal ends the run here, before batch 7 receives any seat.
                        if (OdmowaSkanu(linie, bluetongue::UkladDuplikatowBtv())) return true;
                        const auto w = bluetongue::WczytajPlikPartiiBtv(g().BazaProgramu, linie, 7);
                        // Passes on the number of seats the reader reported, the keys now stored
                        // in batch 7 and the file's text, so that the three can be set against
                        // each other.
                        Zapisano({int(w.siedziby.size()), KluczeSiedzib(g().BazaProgramu, 7), TekstPliku(plik)});
                        return false;
                    });
                }),
        czytnikBtv("BTV: nagłówek partii",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        const int i = bluetongue::NaglowekPlikuBtv(linie);
                        // The index is used as a subscript just below, so a negative one must be
                        // turned away first.
                        if (i < 0) return true;
                        // The parsed header is dropped on purpose: this reader stores nothing, and
                        // a header that parses counts as read.
                        bluetongue::CzytajNaglowekPartiiBtv(linie[i]);
                        return false;
                    });
                }),
        NaFixture<BtvPartie>(
            QStringLiteral("BTV: plik kolektora"),
            [](BtvPartie&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
            [](BtvPartie& f, const QString& plik) {
                return Odmowa([&] {
                    // Planning and writing happen in this one call, unlike in the Aujeszky
                    // collector reader, which takes them in two steps. The target is batch 7 in
                    // the test month, and only the plan's read flag decides whether the file was
                    // refused.
                    const auto w = bluetongue::WczytajKolektorBtv(g().BazaProgramu, g().BazaStale, f.rejestr,
                                                                  wymiana::CzytajLinie(plik), {7, test::MarzecBtv});
                    return !w.plan.przeczytane;
                });
            }),
        czytnikBtv("BTV: plik wyników",
                [](const QString& plik) {
                    return Odmowa([&] {
                        // No batch number is passed, only the district and the month, although the
                        // fixture has three batches. An empty returned value means refusal.
                        return bluetongue::WczytajWynikiBtv(g().BazaProgramu, wymiana::CzytajLinie(plik),
                                                            QStringLiteral("1401"), test::MarzecBtv)
                            .isEmpty();
                    });
                }),
    }, {{{"zamowienie_btv.txt", {"123456789-009"}}, {"zamowienie_partii_btv.txt", {"123456789-001", "123456789-002", "123456789-003"}}}, {{"zamowienie_btv.txt", {}}},
        {{"kolektor.BTV", {}}}, {{"wyniki_btv.txt", {}}}});
}

void ZapiszZiarnaBtv(const QString& folder) {
    // Both row numbers restart under the second herd, giving 1|1 there, while the sample stored
    // for seat 13 has number 3. The two herd lines also differ in field 11, which is 1 for the
    // first and 2 for the second.
    cp1250::writeLines(folder + QStringLiteral("/wyniki_btv.txt"),
                       {QStringLiteral("[WynikPartiaBTV]||1401||||||15.03.2024||||||18.03.2024|"),
                        QStringLiteral("[PartiaG]|123456789-001|||||||||1|20||"),
                        QStringLiteral("1|1||||||||||0,1|ujemny||"), QStringLiteral("2|2||||||||||0,9|dodatni||"),
                        QStringLiteral("[PartiaG]|123456789-003|||||||||2|20||"),
                        QStringLiteral("1|1||||||||||0,2|ujemny||")});
    // Ages are a number in field 9 with a unit in field 10: "2,5" with "lat" in the first row and
    // "8" with "m-c" in the second. The second row also leaves breed and coat empty.
    cp1250::writeLines(folder + QStringLiteral("/zamowienie_btv.txt"),
                       {QStringLiteral("[PartiaBTV]|1401|2|Vet|Jan Kos|PL|krew|15.03.2024|uwagi|T|1|BTV||cel|w oborze||||"),
                        QStringLiteral("[PartiaG]|123456789-009|Borki||Nowak|Polna 1|||20|1|1|20|0|"),
                        QStringLiteral("1|1||PL005000009|bydło|HF|krowa|czarna|2,5|lat|3||K9|T|"),
                        QStringLiteral("2|2||PL005000008|bydło||jałówka||8|m-c||||N|")});
    // Differs from the order file in small ways a reader must cope with: an age with a decimal
    // point ("1.5"), an empty line between seats and a seat tag in lower case. The last animal's
    // date, 20.03.2024, falls after the batch date of 15.03.2024.
    cp1250::writeLines(folder + QStringLiteral("/kolektor.BTV"),
                       {QStringLiteral("[PARTIABTV]|1401|L1|15.03.2024|2|"),
                        QStringLiteral("[PARTIAG]|123456789-009|1|produkcja|20|2|1|12|3|4|"),
                        QStringLiteral("K1|krowa|01.01.2020|||IND1|"), QStringLiteral("K2|jałówka||1.5|m-c||"), QString(),
                        QStringLiteral("[partiagbtv]|123456789-002||||||||"), QStringLiteral("K3|byk|20.03.2024|||")});
}

}  // namespace tavrel::fuzz
