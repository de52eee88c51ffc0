// The Aujeszky readers: the order file into an empty batch, the laboratory's result file
// (matched by building, and by herd as voivodeship "16" reads it) and the collector file
// (*.AUJ: its batch headers, herd seats from the year's herd register, then the write), on
// the fixture of the batch window's tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "db/maszyneria.h"
#include "db/deklaracje.h"
#include "db/stado.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "programmes/aujeszky/kolektor_auj.h"
#include "programmes/aujeszky/plik_partii_auj.h"
#include "programmes/aujeszky/wyniki_auj.h"
#include "test_partia_auj_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QDir>
#include <QFileInfo>

namespace tavrel::fuzz {

namespace {

// Batch 5 of the window tests with its herd seats and samples, and batch 6 empty; the
// collector's veterinarian and the year's herd register with one pig herd.
struct Aujeszky {
    // Stands before `rejestr` and the constructor body, which uses the file environment inside it
    // to find the register's local path.
    test::WymianaAuj w;
    // Kept as a member because two places need the same path: the constructor creates the register
    // there, and the collector reader passes it on for looking up herds.
    QString rejestr = db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024);
    Aujeszky() {
        test::Auj::partia(g().BazaProgramu, 6);
        g().BazaStale.createTable({QStringLiteral("Gospodarstwo"), db::KolumnyGospodarstwo()});
        test::KolumnyZAktualizacji();
        // L1 is the veterinarian named in the first batch header of the collector seed. The seed's
        // second header names L9, who is not entered here, so both a known and an unknown number
        // are tried.
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"NAZWA", "Vet"}, {"Miasto", "Łódź"}, {"Ulica", "Polna"},
                                                        {"Imie", "Jan"}, {"Nazwisko", "Kos"}, {"LekarzNr", "L1"}});
        // The folder has to exist before the register is created in it, and the register has to be
        // created before it is opened for the insert.
        QDir().mkpath(QFileInfo(w.s.fx.local(rejestr)).absolutePath());
        db::TworzBazeStado(rejestr);
        // The register holds the number with its leading zero, 012345678-001, while the collector
        // seed writes 12345678-001. The two are the same herd only once the zero is put back.
        db::OtworzBaze(rejestr).insert(QStringLiteral("SWINIE"),
                                       {{"NR_STADA", "012345678-001"}, {"NAZWISKOLUBNAZWA", "Nowak"}, {"IMIELUBNAZWASKROCONA", "Anna"},
                                        {"MIEJSCOWOSC", "Zgierz"}, {"ULICA", "Polna"}, {"POSESJA", "7"}, {"LOKAL", ""}});
    }
};

// Passes the fixture on to the reader instead of dropping it, because the collector reader needs
// the register path kept there. The other readers ignore the argument.
Czytnik czytnikAuj(const QString& nazwa, std::function<bool(Aujeszky&, const QString&)> czytaj) {
    return NaFixture<Aujeszky>(
        nazwa, [](Aujeszky&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; }, czytaj);
}

// Builds the result reader for one way of matching rows to samples. `d` is captured by value,
// since the reader runs after this function has returned.
Czytnik wynikiAuj(const QString& nazwa, aujeszky::DopasowanieWynikow d) {
    return czytnikAuj(nazwa, [d](Aujeszky&, const QString& plik) {
        return Odmowa([&] {
            const QStringList linie = wymiana::CzytajLinie(plik);
            const auto n = aujeszky::ZnajdzNaglowekWynikowAuj(linie);
            // With no header there is no line to start after, so the file is refused before the
            // database is touched.
            if (n.linia < 0) return true;
            const auto w = aujeszky::WczytajWynikiAuj(g().BazaProgramu, linie, n.linia + 1, d);
            // Reaching the end of the data is the one outcome that counts as read; a stop for
            // another reason is a refusal.
            return w.koniec != aujeszky::WczytaneWynikiAuj::KoniecDanych;
        });
    });
}

// The final bar closes the last field, so an empty last field still shows: {"1", ""} gives "1||".
QString liniaAuj(const QStringList& pola) { return pola.join(u'|') + u'|'; }
// The code goes into field 3 and the dates into fields 9 to 12, with three empty fields after
// them.
QString naglowekWynikow(const QString& kod) {
    return liniaAuj({"[WynikPartiaAuj]", "", kod, "", "", "", "", "", "15.03.2024", "16.03.2024", "17.03.2024", "18.03.2024", "", "", ""});
}
QString stado(const QString& nr) { return liniaAuj({"[PartiaG]", nr, "", "", "", "", "", "", "", "", "", "", "", "", ""}); }
// The value "0,12" is field 9, written with a decimal comma, and the result `w` is field 10.
// `nrStado` is the number within the herd and `nr` the sample's own number.
QString wynikAuj(int nrStado, int nr, const QString& w) {
    return liniaAuj({QString::number(nrStado), QString::number(nr), "", "", "", "", "", "", "0,12", w, ""});
}

}  // namespace

QList<Czytnik> CzytnikiAujeszky() {
    using aujeszky::DopasowanieWynikow;
    // The result reader appears twice on the same fixture, once for each way of matching. The
    // second also takes wyniki_auj.txt as a seed, so that file is read both by building and by
    // herd.
    return {
        ZZiarnami(czytnikAuj("Aujeszky: plik zamówienia",
                          [](Aujeszky&, const QString& plik) {
                              return Odmowa([&] {
                                  const QStringList linie = wymiana::CzytajLinie(plik);
                                  // Has to precede the call that fills batch 6, so that a file
                                  // with refused duplicates writes nothing.
                                  if (OdmowaSkanu(linie, aujeszky::UkladDuplikatowAuj())) return true;
                                  const auto w = aujeszky::WczytajPlikPartiiAuj(g().BazaProgramu, linie, 6,
                                                                                test::Marzec, QStringLiteral("1401"), test::Marzec);
                                  Zapisano({int(w.siedziby.size()), KluczeSiedzib(g().BazaProgramu, 6), TekstPliku(plik)});
                                  return false;
                              });
                          }),
                  {{"zamowienie_partii_auj.txt", {"123456789-001", "123456789-002", "123456789-003"}}}),
        ZZiarnami(wynikiAuj("Aujeszky: plik wyników", DopasowanieWynikow::PoBudynku), {{"wyniki_auj.txt", {}}}),
        ZZiarnami(wynikiAuj("Aujeszky: plik wyników (16, po stadzie)", DopasowanieWynikow::PoStadzie),
                  {{"wyniki_auj_16.txt", {}}, {"wyniki_auj.txt", {}}}),
        ZZiarnami(czytnikAuj("Aujeszky: plik kolektora",
                          [](Aujeszky& f, const QString& plik) {
                              return Odmowa([&] {
                                  // Planning is given the register and the permanent database but
                                  // not the program database, so up to this point no batch has
                                  // been written.
                                  const auto plan =
                                      aujeszky::PlanujKolektorAuj(wymiana::CzytajLinie(plik), QStringLiteral("1401"), test::Marzec,
                                                                  g().BazaStale, f.rejestr, std::nullopt);
                                  // The plan is refused if the file could not be read or if it
                                  // names a rejected month. Both checks must come before the
                                  // write, which takes the plan as it is.
                                  if (!plan.przeczytane || !plan.miesiacOdrzucony.isEmpty()) return true;
                                  aujeszky::ZapiszKolektorAuj(g().BazaProgramu, plan, std::nullopt);
                                  return false;
                              });
                          }),
                  {{"kolektor.AUJ", {}}}),
    };
}

void ZapiszZiarnaAujeszky(const QString& folder) {
    // Sample numbers run through the whole file, 1 to 4, while the number within the herd restarts
    // at 1 under 123456789-003.
    cp1250::writeLines(folder + QStringLiteral("/wyniki_auj.txt"),
                       {naglowekWynikow("1401"), stado("123456789-001"), wynikAuj(1, 1, "ujemny"), wynikAuj(2, 2, "ujemny"),
                        wynikAuj(3, 3, "dodatni"), stado("123456789-003"), wynikAuj(1, 4, "ujemny")});
    // The numbers within the herd are the same as in wyniki_auj.txt, 1, 2, 3 and then 1, but the
    // sample numbers are 7, 8, 9 and 1. A reader that matched by sample number would therefore
    // pick other samples than one that goes by the place in the herd.
    cp1250::writeLines(folder + QStringLiteral("/wyniki_auj_16.txt"),
                       {naglowekWynikow("1601"), stado("123456789-001"), wynikAuj(1, 7, "ujemny"), wynikAuj(2, 8, "ujemny"),
                        wynikAuj(3, 9, "ujemny"), stado("123456789-003"), wynikAuj(1, 1, "ujemny")});
    // Two batches in one file, with the irregular forms side by side: a herd number one digit
    // short, a seat tag in lower case, an age given as a birth date or as a number with its unit,
    // and a last animal with nothing but its identifier.
    cp1250::writeLines(folder + QStringLiteral("/kolektor.AUJ"),
                       {QStringLiteral("[PARTIAAUJ]|1401|L1|10.03.2024|M2|"),
                        QStringLiteral("[PARTIAG]|12345678-001|3|tuczne|||||5|50|"), QStringLiteral("K1|locha|01.01.2022|||IND1|"),
                        QStringLiteral("K2|knur||6|m-c||"), QStringLiteral("[partiagauj]|123456789-005|0|mieszane|||||2|10|"),
                        QStringLiteral("K3|locha||2|lat||"), QStringLiteral("[PARTIAAUJ]|1401|L9|11.03.2024|P1|"),
                        QStringLiteral("[PARTIAG]|123456789-006|1|prosiąt|||||0|0|"), QStringLiteral("K4|||||")});
}

}  // namespace tavrel::fuzz
