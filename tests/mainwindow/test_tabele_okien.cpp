// Every table a window of the main window reads exists on a fresh installation once the
// program has started and the window's programme has run its own opening chain: the
// tables of its month or year file (as the file's layout declares them), of the
// constants database and of the working database. The list is data: window, district,
// chain, tables.
#include "db/gruzlica.h"
#include "db/programy/bazy_programow.h"
#include "db/programy/tabele_programow.h"
#include "db/serologia.h"
#include "db/tabele.h"
#include "support/testmain.h"
#include "support/uklad.h"
#include "test_amain_pomoc.h"

using namespace tavrel;
namespace prog = tavrel::db::programy;

namespace {

using Lancuch = std::function<bool(const db::Okres&)>;

QStringList nazwy(const QList<db::Tworca>& uklad) {
    QStringList l;
    for (const db::Tworca& t : uklad) l << t.nazwa;
    return l;
}

// The constants tables every batch window reads through the shared batch machinery: the
// institution, the offices, the laboratories, the vets and the remarks' hints.
const QStringList StaleWspolne{"PODATNIK", "PARAMETRY", "PIW", "LABORATORIUM", "Lekarz", "UwagiPartia", "UwagiProbka"};
const QStringList StaleZwierzat{"GATUNEK", "PLEC", "MASC", "RASA", "TKANKA", "Gospodarstwo"};

struct OknoTabel {
    QString okno;
    QString kodPiw;      // the district the entry needs for this window
    Lancuch lancuch;     // none: the window reads the constants database only
    QStringList plik;    // tables of the month or year file the chain makes current
    QStringList stale;   // tables of the constants database
    QStringList robot;   // tables of the working database
};

Lancuch sciezka(bool (*tworz)(const QString&, const db::Okres&), prog::PlikProgramu plik) {
    return [tworz, plik](const db::Okres& o) { return tworz(prog::SciezkaPliku(plik, o), o); };
}

QList<OknoTabel> oknaTabel() {
    const QString kod = QStringLiteral("1426");
    const QList<sql::Table> asfMiesiac = prog::UkladAsfMiesiac(kod);
    const QStringList swinie = StaleWspolne + StaleZwierzat;
    QList<OknoTabel> l{
        {"FormPartia", kod, [](const db::Okres& o) { return db::ComTworzBazy(o); }, nazwy(db::TabeleMiesiacaSer(kod)),
         swinie + QStringList{"CHOROBA"}, {"OGOLNE"}},
        {"FormPartiaGr", kod, [](const db::Okres& o) { return db::TworzBazyGr(o); }, nazwy(db::TabeleMiesiacaGr(kod)),
         swinie, {"OGOLNE", "BadanieGr"}},
        {"FormPartiaAuj", kod, prog::ComTworzBazyAuj, test::NazwyTabel(prog::UkladAuj(kod)), swinie, {"OGOLNE", "SprStadoAuj"}},
        {"FormPartiaBTV", kod, prog::ComTworzBazyBTV, test::NazwyTabel(prog::UkladBTV(kod)), swinie, {"OGOLNE"}},
        {"FormPartiaCSF", kod, prog::ComTworzBazyCSF, test::NazwyTabel(prog::UkladCSF(kod)), swinie, {"OGOLNE"}},
        {"FormProbkaCSF14", kod, [](const db::Okres& o) { return prog::OtworzBazeCSF14(QString(), o); },
         test::NazwyTabel(prog::UkladCSF14()), StaleWspolne, {"OGOLNE"}},
        {"FormProbkaCSF14 FMD", kod, sciezka(prog::TworzBazyCSF14, prog::PlikProgramu::FMD), test::NazwyTabel(prog::UkladCSF14()),
         StaleWspolne, {"OGOLNE"}},
        {"FormPartiaWlosien", kod, prog::ComTworzBazyWlosien, test::NazwyTabel(prog::UkladWlosien()),
         StaleWspolne + QStringList{"GATUNEK", "PLEC", "ZAKLAD"}, {"OGOLNE", "LekarzTMP"}},
        {"FormPartiaWscieklizna", kod, prog::ComTworzBazyWscieklizna, test::NazwyTabel(prog::UkladWscieklizna()),
         StaleWspolne + QStringList{"GATUNEK", "PLEC"}, {"OGOLNE", "LekarzTMP"}},
        {"FormPartiaSzczep", kod, prog::ComTworzBazySzczep, test::NazwyTabel(prog::UkladSzczep(kod)),
         StaleWspolne + QStringList{"Szczepionka"}, {"OGOLNE"}},
        {"FormPartiaASF", QStringLiteral("3001"), prog::ComTworzBazyASF, test::NazwyTabel(prog::UkladAsfMiesiac(QStringLiteral("3001"))),
         swinie, {"OGOLNE"}},
        {"FormPartiaASF14", kod, prog::ComTworzBazyASF14_2019, test::NazwyTabel(asfMiesiac), swinie, {"OGOLNE"}},
        {"FormProbkaASF14", kod, [](const db::Okres& o) { return prog::OtworzBazeASF14(QString(), o); },
         test::NazwyTabel(prog::UkladASF14()), swinie, {"OGOLNE"}},
        {"FormASF14Perlustracja", kod, [](const db::Okres& o) { return prog::OtworzBazeASF14_New(QString(), o); },
         test::NazwyTabel(prog::UkladASF14_New()), swinie, {"OGOLNE"}},
        {"FormPartiaAIV", kod, prog::OtworzBazeAIV, test::NazwyTabel(prog::UkladAIV(kod)), StaleWspolne, {"OGOLNE"}},
        {"FormRaportSalmonella", kod,
         [](const db::Okres& o) {
             return prog::TworzBazyRaportSalmonella(prog::SciezkaSalmonella(QStringLiteral("RaportSalmonellaKN"), o), o);
         },
         test::NazwyTabel(prog::UkladSalmonella()), {"PODATNIK"}, {}},
        {"FormRaportPLW", kod, sciezka(prog::TworzBazyRaportPLW, prog::PlikProgramu::RaportPLW),
         test::NazwyTabel(prog::UkladRaportPLW()), {"PODATNIK", "PIW", "WykazChorob"}, {}},
        // The dictionaries and registers of the menu "Definicje".
        {"Definicje", kod, {}, {},
         {"GATUNEK", "MASC", "TKANKA", "PLEC", "RASA", "LABORATORIUM", "Lekarz", "DAD", "PIW", "CHOROBA", "UwagiPartia",
          "UwagiProbka", "Gospodarstwo", "ZAKLAD", "OPERATORZY", "PODATNIK"},
         {}},
    };
    return l;
}

// The names of `lista` that `baza` lacks (letter case ignored, as the engines do).
QStringList brakujace(const sql::Database& baza, const QStringList& lista) {
    const QStringList sa = baza.tables();
    QStringList brak;
    for (const QString& t : lista)
        if (!sa.contains(t, Qt::CaseInsensitive)) brak << t;
    return brak;
}

}  // namespace

class TabeleOkienTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTableAWindowReadsExistsAfterTheFirstStart_data() {
        QTest::addColumn<int>("i");
        const QList<OknoTabel> l = oknaTabel();
        for (int i = 0; i < l.size(); ++i) QTest::newRow(qPrintable(l[i].okno)) << i;
    }

    void everyTableAWindowReadsExistsAfterTheFirstStart() {
        QFETCH(int, i);
        const OknoTabel o = oknaTabel().at(i);
        test::Przebieg p;
        test::Instalacja(p.fx, {{"KodPIW1", o.kodPiw}, {"MailLab", "lab@piw.pl"}});
        test::PrzyLogowaniu();
        aMain glowne;
        glowne.Laduj();
        QVERIFY(g().Zalogowany);
        if (o.lancuch) {
            QVERIFY(o.lancuch(db::OkresRoboczy()));
            const QStringList brak = brakujace(g().BazaProgramu, o.plik);
            QVERIFY2(brak.isEmpty(), qPrintable(QStringLiteral("plik: ") + brak.join(u' ')));
        }
        const QStringList brakStale = brakujace(g().BazaStale, o.stale);
        QVERIFY2(brakStale.isEmpty(), qPrintable(QStringLiteral("Stale: ") + brakStale.join(u' ')));
        const QStringList brakRobot = brakujace(g().BazaRobot, o.robot);
        QVERIFY2(brakRobot.isEmpty(), qPrintable(QStringLiteral("Robot: ") + brakRobot.join(u' ')));
    }
};

TAVREL_TEST(TabeleOkienTest)
#include "test_tabele_okien.moc"
