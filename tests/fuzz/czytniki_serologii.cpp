// The serology readers: the order file into an empty batch, the laboratory's result file
// and the collector file, on the fixture of the batch window's tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/kolektor.h"
#include "programmes/common/cattle/plik_partii_serologii.h"
#include "programmes/serology/wyniki_laboratorium.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "test_partia_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QDir>
#include <QFileInfo>

namespace tavrel::fuzz {

namespace {

using test::Srodowisko;

// The month of the window tests: batch 5 with a herd seat and two samples with results,
// batch 6 empty; the collector's veterinarian and the year's herd register with one herd.
struct Serologia {
    // Members are built in the order declared, so the installation stands before the register's
    // path is worked out and the constructor body fills the databases.
    Srodowisko s;
    // The path stays in the program's own form. It goes through fx.local only to make the folder;
    // the database calls and the collector reader take it as it is.
    QString rejestr = db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024);
    Serologia() {
        const sql::Database& b = g().BazaProgramu;
        test::KolumnyZAktualizacji();
        // LekarzNr L1 is the veterinarian named in the first [Partia] line of the collector seed;
        // the second names L9, who is not added here.
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"NAZWA", "Vet"}, {"Miasto", "Łódź"}, {"Ulica", "Polna"},
                                                        {"Imie", "Jan"}, {"Nazwisko", "Kos"}, {"LekarzNr", "L1"}});
        // The folder has to exist before the register's file can be created in it.
        QDir().mkpath(QFileInfo(s.fx.local(rejestr)).absolutePath());
        db::TworzBazeStado(rejestr);
        // The collector seed gives this herd as 12345678-001, without the leading zero.
        db::OtworzBaze(rejestr).insert(QStringLiteral("BYDLO"),
                                       {{"NR_STADA", "012345678-001"}, {"NAZWISKOLUBNAZWA", "Nowak"}, {"IMIELUBNAZWASKROCONA", "Anna"},
                                        {"MIEJSCOWOSC", "Zgierz"}, {"ULICA", "Polna"}, {"POSESJA", "7"}, {"LOKAL", ""}});
        Srodowisko::partia(b, 5, {{"IlProbek", "2"}, {"POWIAT", 1401}});
        // Seat 11 ties the batch together: the samples and results below refer to it, and the
        // order seed is made from it.
        Srodowisko::siedziba(b, 11, 5, "123456789-001");
        Srodowisko::probka(b, 11, 1, "PL123456789012", {{"BadajEBB", "T"}, {"BadajBr", "T"}});
        Srodowisko::probka(b, 11, 2, "PL000000000002", {{"BadajEBB", "T"}});
        // The results follow the tests asked for: sample 1 gets EBB and Br, sample 2 only EBB.
        for (auto [t, n] : {std::pair{"EBB", 1}, {"Br", 1}, {"EBB", 2}}) Srodowisko::wynik(b, t, 11, n);
        // The order file is read into this batch, so its seats are not mixed with those of batch
        // 5.
        Srodowisko::partia(b, 6);
    }
};

// For readers that need nothing from the fixture but the global databases. The collector reader
// calls NaFixture itself, because it also needs the register's path.
Czytnik czytnikSerologii(const QString& nazwa, std::function<bool(const QString&)> czytaj) {
    return NaFixture<Serologia>(
        nazwa, [](Serologia&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale, &g().BazaRobot}; },
        [czytaj](Serologia&, const QString& plik) { return czytaj(plik); });
}

// A line of the laboratory's result file: its fields by position.
QString liniaWynikow(qsizetype pol, const QMap<int, QString>& pola) {
    // Fields not named in the map stay empty. Keys must be below pol, as the list does not grow.
    // With 3 fields and {0: a} the line is a|||, the last bar closing the last field.
    QStringList p(pol);
    for (auto it = pola.begin(); it != pola.end(); ++it) p[it.key()] = it.value();
    return p.join(u'|') + u'|';
}
// A sample line: numbers, ear tag, the nine test flags (EBB, Br asked) and results by field.
QString probkaWynikow(int nr, const QString& kolczyk, bool br, const QMap<int, QString>& wyniki) {
    QMap<int, QString> p{{0, QString::number(nr)}, {1, QString::number(nr)}, {3, kolczyk}, {4, QStringLiteral("bydło")}};
    // Fields 12 to 20 are the flags: all start as N, then 12 becomes T, and 13 too when br is set.
    for (int i = 0; i < 9; ++i) p[12 + i] = QStringLiteral("N");
    p[12] = QStringLiteral("T");
    if (br) p[13] = QStringLiteral("T");
    // Inserted last, so a result given under a key already filled replaces that value.
    p.insert(wyniki);
    return liniaWynikow(44, p);
}
// Fields go in the order given and the line ends with a bar: a and b give a|b|. Nothing pads a
// short list, so the lines may differ in length.
QString liniaKolektora(const QStringList& pola) { return pola.join(u'|') + u'|'; }

}  // namespace

QList<Czytnik> CzytnikiSerologii() {
    return {
        ZZiarnami(czytnikSerologii("serologia: plik zamówienia",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        // The scan comes before the import, so a file it refuses writes nothing to
                        // batch 6.
                        if (OdmowaSkanu(linie, wspolne::UkladDuplikatow{})) return true;
                        const auto w = wspolne::WczytajPlikPartiiZWynikami(g().BazaProgramu, linie, 6, test::Marzec,
                                                     QStringLiteral("1401"), test::Marzec);
                        // Reports the number of seats read, the seat keys found in batch 6 and the
                        // file's text. The seeds' key lists below name the seats expected.
                        Zapisano({int(w.siedziby.size()), KluczeSiedzib(g().BazaProgramu, 6), TekstPliku(plik)});
                        return false;
                    });
                }),
                  {{"zamowienie_serologia", {"123456789-001"}}, {"zamowienie_partii.txt", {"123456789-001", "123456789-002"}}}),
        ZZiarnami(czytnikSerologii("serologia: plik wyników",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        const auto& u = serologia::UkladWynikowSerologii();
                        const auto n = wspolne::ZnajdzNaglowek(linie, u);
                        if (n.linia < 0) return true;
                        const auto w = wspolne::WczytajWyniki(g().BazaProgramu, linie, n.linia + 1, u);
                        // Only Niezgodnosc counts as a refusal here; other endings are taken.
                        return w.koniec == wspolne::WynikWczytania::Niezgodnosc;
                    });
                }),
                  {{"wyniki_serologia.txt", {}}}),
        ZZiarnami(NaFixture<Serologia>(
                      QStringLiteral("serologia: plik kolektora"),
                      [](Serologia&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale, &g().BazaRobot}; },
                      [](Serologia& f, const QString& plik) {
                          return Odmowa([&] {
                              const QStringList linie = wymiana::CzytajLinie(plik);
                              if (OdmowaSkanu(linie, wspolne::UkladDuplikatowKolektora())) return true;
                              // Planning and writing are separate steps: the plan is made from the
                              // lines, the plants' database and the herd register, and the batch
                              // database is passed only to ZapiszKolektor.
                              const auto plan = wspolne::PlanujKolektor(linie, QStringLiteral("1401"),
                                                                        test::Marzec, g().BazaStale, f.rejestr);
                              // A plan not read to the end, or one carrying a refusal, stops here
                              // before anything is saved.
                              if (!plan.przeczytane || plan.odmowa != wspolne::PlanKolektora::Brak) return true;
                              wspolne::ZapiszKolektor(g().BazaProgramu, plan);
                              return false;
                          });
                      }),
                  {{"kolektor_serologia.SER", {}}}),
    };
}

// The fixture lives to the end of the function, as the order seed is exported from its batch 5.
// The other two seeds are written out by hand.
void ZapiszZiarnaSerologii(const QString& folder) {
    Serologia f;
    const auto partia = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 5"));
    const auto l = wspolne::LiniePlikuPartiiZUwagami(g().BazaProgramu, *partia, {11});
    // The maker returns one of several kinds of result; the order seed is written only when it is
    // lines.
    if (const auto* linie = std::get_if<wspolne::LiniePartii>(&l))
        wspolne::ZapiszPlikPartii(g().BazaProgramu, folder + QStringLiteral("/zamowienie_serologia"), *linie);
    // The laboratory's results of batch 5 and a collector's sampling, as their makers write them.
    cp1250::writeLines(folder + QStringLiteral("/wyniki_serologia.txt"),
                       {liniaWynikow(15, {{0, "[WynikPartia]"}, {2, "1401"}, {8, "01.03.2024"}, {14, "20.03.2024"}}),
                        QStringLiteral("[PartiaG]|123456789-001|"),
                        probkaWynikow(1, "PL123456789012", true, {{21, "12"}, {23, "ujemny"}, {26, "12345"}, {30, "dodatni"}}),
                        probkaWynikow(2, "PL000000000002", false, {{23, "ujemny"}})});
    // The herd numbers come in different shapes, one without a hyphen. Age varies too: PL1 has a
    // birth date, PL2 has 3.5 with m-c, PL4 has 1.5 with lat.
    cp1250::writeLines(folder + QStringLiteral("/kolektor_serologia.SER"),
                       {QStringLiteral("[Partia]|1401|L1|10.03.2024"), QStringLiteral("[PartiaG]|12345678-001|uwagi"),
                        liniaKolektora({"PL1", "bydło", "XX", "HF", "czarna", "01.01.2020", "", "", "2.5", "x", "x", "", "x", "K1"}),
                        liniaKolektora({"PL2", "bydło", "XY", "", "", "", "3.5", "m-c", "", "x", "", "", "", "K2"}),
                        QStringLiteral("[PartiaG]|0999999999|"), liniaKolektora({"PL4", "BYDŁO", "XX", "", "", "", "1.5", "lat", "", "", "x"}),
                        QStringLiteral("[Partia]|1401|L9|11.03.2024"), QStringLiteral("[PartiaG]|088888888-001|"),
                        liniaKolektora({"PL5", "owca", "XX", "", "", "31.12.2023", "", "", "", "x"})});
}

}  // namespace tavrel::fuzz
