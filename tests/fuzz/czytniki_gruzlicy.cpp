// The tuberculosis readers: the batch file into an empty batch and the month file, each
// after the check of kind and duplicates the window runs first, and the collector file up
// to its batches and herd seats (its animals are entered through the sample window, which
// the driver does not drive: here they are only converted, as the import does before it
// writes anything). All on the fixture of the tuberculosis window tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/kolektor.h"
#include "programmes/tuberculosis/kolektor_gr.h"
#include "programmes/tuberculosis/plik_gr.h"
#include "test_gruzlica_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QDir>
#include <QFileInfo>

namespace tavrel::fuzz {

namespace {

using test::Marzec;
using test::SrodowiskoGr;

// The tuberculosis month of March 2024: batch 1 (comparative) with herd seat 1 of two
// animals and their readings of both kinds, batch 2 (single test) empty; the collector's
// veterinarian, one herd seat known to the office and one in the year's herd register.
struct Gruzlica {
    SrodowiskoGr s;
    QString rejestr = db::SciezkaRoku(QStringLiteral("Stado"), QStringLiteral("1401"), 2024);
    Gruzlica() {
        const sql::Database& b = s.gr;
        test::KolumnyZAktualizacji();
        g().BazaStale.insert(QStringLiteral("Lekarz"), {{"NAZWA", "Vet"}, {"Miasto", "Łódź"}, {"Ulica", "Polna"},
                                                        {"Imie", "Jan"}, {"Nazwisko", "Kos"}, {"LekarzNr", "L1"}});
        g().BazaStale.insert(QStringLiteral("Gospodarstwo"), {{"NrGospod", "123456789-001"}, {"Wlasciciel", "Kowal Jan"},
                                                              {"MiejscowoscPobr", "Ozorków"}, {"NrPosesja", "Leśna 2"}});
        QDir().mkpath(QFileInfo(s.fx.local(rejestr)).absolutePath());
        db::TworzBazeStado(rejestr);
        db::OtworzBaze(rejestr).insert(QStringLiteral("BYDLO"),
                                       {{"NR_STADA", "012345678-002"}, {"NAZWISKOLUBNAZWA", "Nowak"}, {"IMIELUBNAZWASKROCONA", "Anna"},
                                        {"MIEJSCOWOSC", "Zgierz"}, {"ULICA", "Polna"}, {"POSESJA", "7"}, {"LOKAL", ""}});
        s.partiaGr(1, "2", {{"SeriaTestB", "B-12"}, {"DataWaznTB", QDate(2025, 1, 31)}, {"SeriaTestA", "A-7"},
                            {"DataWaznTA", QDate(2025, 2, 28)}, {"Uwagi", "pilne"}});
        s.siedzibaGr(1, 1, "123456789-001");
        s.zwierze(1, 1, "PL123456789012", {{"Uwagi", "kulawa"}});
        s.zwierze(1, 2, "PL000000000002", {{"Plec", "Jałówka"}, {"WiekTyp", "m-c"}});
        for (int nr : {1, 2})
            b.insert(QStringLiteral("Klucz2"),
                     {{"Partia", 1}, {"NrProbki", nr}, {"Obrzek", "brak"}, {"PrzedIniekcjaB", 10.0}, {"PoIniekcjaB", 12.5},
                      {"RoznicaB", 2.5}, {"PrzedIniekcjaA", 10.0}, {"PoIniekcjaA", 11.0}, {"RoznicaA", 1.0},
                      {"RoznicaBA", 1.5}, {"WynikB", "ujemny"}, {"WynikA", "ujemny"}, {"Wynik", "ujemny"}});
        b.insert(QStringLiteral("Klucz1"), {{"Partia", 1}, {"NrProbki", 1}, {"Obrzek", "brak"}, {"PrzedIniekcjaB", 5.0},
                                            {"PoIniekcjaB", 6.0}, {"RoznicaB", 1.0}, {"Wynik", "ujemny"}});
        s.partiaGr(2, "1");
    }
};

Czytnik czytnikGr(const QString& nazwa, std::function<bool(Gruzlica&, const QString&)> czytaj) {
    return NaFixture<Gruzlica>(
        nazwa, [](Gruzlica&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
        [czytaj](Gruzlica& f, const QString& plik) { return czytaj(f, plik); });
}

// The kind check and the duplicate scan of a batch ('P') or month ('M') file.
bool odmowaSprawdzenia(const QStringList& linie, QChar rodzaj) {
    return gruzlica::OdmowaRodzaju(linie, rodzaj).has_value() || OdmowaSkanu(linie, gruzlica::UkladDuplikatowGr(rodzaj));
}

}  // namespace

QList<Czytnik> CzytnikiGruzlicy() {
    using namespace gruzlica;
    return ZeZiarnami({
        czytnikGr("gruźlica: plik partii",
                [](Gruzlica&, const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        if (odmowaSprawdzenia(linie, u'P')) return true;
                        return !WczytajPlikPartiiGr(g().BazaProgramu, linie, 2).naglowek;
                    });
                }),
        czytnikGr("gruźlica: plik miesięczny",
                [](Gruzlica&, const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        if (odmowaSprawdzenia(linie, u'M')) return true;
                        const auto w = WczytajMiesiacGr(g().BazaProgramu, linie, Marzec, QStringLiteral("2"));
                        return !w.naglowek || w.nieBadano || !w.innyMiesiac.isEmpty();
                    });
                }),
        czytnikGr("gruźlica: plik kolektora",
                [](Gruzlica& f, const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        wspolne::UkladDuplikatow u = wspolne::UkladDuplikatowKolektora(wspolne::RodzajKolektora::Gruzlica);
                        u.naglowek = NaglowekKolektora;
                        u.pustePomijane = true;
                        if (OdmowaSkanu(linie, u)) return true;
                        const auto plan = wspolne::PlanujKolektor(linie, QStringLiteral("1401"), Marzec, g().BazaStale,
                                                                  f.rejestr, wspolne::RodzajKolektora::Gruzlica);
                        if (!plan.przeczytane || plan.odmowa != wspolne::PlanKolektora::Brak) return true;
                        for (const auto& p : plan.partie)
                            for (const auto& s : p.siedziby)
                                for (const auto& z : s.zwierzeta) WpisZKolektora(z);
                        g().BazaProgramu.transaction([&] {
                            for (const auto& p : plan.partie) ZapiszPartieKolektoraGr(g().BazaProgramu, p);
                        });
                        return false;
                    });
                }),
    }, {{{"gruzlica_partia", {}}, {"gruzlica_partia.txt", {}}}, {{"gruzlica_miesiac", {}}, {"gruzlica_miesiac.txt", {}}},
        {{"gruzlica_kolektor.SER", {}}}});
}

void ZapiszZiarnaGruzlicy(const QString& folder) {
    using namespace gruzlica;
    Gruzlica f;
    const auto partia = f.s.gr.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
    const auto p = LiniePartiiGr(f.s.gr, *partia, {1}, Marzec);
    if (const auto* l = std::get_if<LiniePlikuGr>(&p)) ZapiszPlikGr(f.s.gr, folder + QStringLiteral("/gruzlica_partia"), *l);
    const auto m = LinieMiesiacaGr(f.s.gr, Marzec);
    if (const auto* l = std::get_if<LiniePlikuGr>(&m))
        wymiana::ZapiszLinie(folder + QStringLiteral("/gruzlica_miesiac"), l->linie);
    wymiana::ZapiszLinie(folder + QStringLiteral("/gruzlica_nie_badano"), {LiniaNieBadano(Marzec, QStringLiteral("1401"))});
    // The collector file comes from the device, not from the program: its layout as the
    // collector tests write it.
    const auto zwierze = [](const QString& kolczyk, const QString& plec, const QString& obrzek) {
        return QStringList{kolczyk, "bydło", plec, "HO", "czarno-biała", "01.01.2020", "", "", "", "", "", "T", "", "",
                           "10",    "10",    obrzek, "11", "10,5"}
            .join(u'|');
    };
    cp1250::writeLines(folder + QStringLiteral("/gruzlica_kolektor.SER"),
                       {QStringLiteral("[Partia]|1401|L1|10.03.2024|GrII|13.03.2024|"),
                        QStringLiteral("[PartiaG]|123456789-001|uwagi|"), zwierze("PL123456789013", "XX", "7"),
                        zwierze("PL000000000003", "XY", ""), QStringLiteral("[PartiaG]|12345678-002|"),
                        zwierze("PL000000000004", "XX", "6"), QStringLiteral("[Partia]|1401|L2|12.03.2024|GrI||"),
                        QStringLiteral("[PartiaG]|987654321-001|"), zwierze("PL000000000005", "XX", "1")});
}

}  // namespace tavrel::fuzz
