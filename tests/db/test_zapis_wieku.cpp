// The files made before a sample's age kept its text beside its number: every programme
// file whose samples carry an age as a number opens through its chain with its ages as they
// were (9.1 reads "9,1", 9.11 "9,11", 9 "9", 10.5 "10,5"), gains the empty column of the
// text, and a sample saved into it afterwards as "9,10" reads "9,10" beside them. The oldest
// serology layout, which kept the age as text, keeps "9,10" through its change to a number.
#include "core/wiek.h"
#include "db/gruzlica.h"
#include "db/kolumna.h"
#include "db/programy/bazy_programow.h"
#include "db/programy/tabele_programow.h"
#include "db/serologia.h"
#include "db/tabele_sond.h"
#include "programy_wspolne.h"
#include "support/fixture.h"
#include "support/stare_bazy.h"
#include "support/testmain.h"

#include <QTest>
#include <functional>

using namespace tavrel;
using namespace tavrel::db;
using namespace tavrel::db::programy;

namespace {

using test::Pazdziernik;

// A programme file as an older version made it, and the chain that opens it.
struct PlikZWiekiem {
    QString sciezka;                                   // the file (Windows form)
    QList<Tworca> uklad;                               // its present layout
    QString tabela;                                    // the samples
    std::function<bool(const QString&, const Okres&)> lancuch;
};

QList<Tworca> tworcyWieku(const QList<sql::Table>& tabele) {
    QList<Tworca> t;
    for (const sql::Table& tab : tabele) t.append({tab.name, [tab] { return tab.columns; }});
    return t;
}

PlikZWiekiem plikProgramuZWiekiem(const QString& program) {
    const QString kod = Pazdziernik.kodPiw;
    const auto plik = [&](PlikProgramu p) { return SciezkaPliku(p, Pazdziernik); };
    if (program == QLatin1String("serologia"))
        return {SciezkaMiesiaca(QStringLiteral("Ser"), kod, Pazdziernik.data), TabeleMiesiacaSer(kod), "Badanie",
                [](const QString&, const Okres& o) { return ComTworzBazy(o); }};
    if (program == QLatin1String("gruźlica"))
        return {SciezkaMiesiaca(QStringLiteral("G"), kod, Pazdziernik.data), TabeleMiesiacaGr(kod), "Badanie",
                [](const QString&, const Okres& o) { return TworzBazyGr(o); }};
    if (program == QLatin1String("Aujeszky"))
        return {plik(PlikProgramu::Auj), tworcyWieku(UkladAuj(kod)), "Badanie", TworzBazyAuj};
    if (program == QLatin1String("BTV"))
        return {plik(PlikProgramu::BTV), tworcyWieku(UkladBTV(kod)), "Badanie", TworzBazyBTV};
    if (program == QLatin1String("CSF"))
        return {plik(PlikProgramu::CSF), tworcyWieku(UkladCSF(kod)), "Badanie", TworzBazyCSF};
    if (program == QLatin1String("AIV"))
        return {plik(PlikProgramu::AIV), tworcyWieku(UkladAIV(kod)), "Badanie", TworzBazyAIV};
    if (program == QLatin1String("ASF"))
        return {plik(PlikProgramu::AsfMiesiac), tworcyWieku(UkladAsfMiesiac(kod)), "Badanie", TworzBazyASF};
    return {plik(PlikProgramu::AsfRok), tworcyWieku(UkladASF14_New()), "PerlustracjaProbkobranie", TworzBazyASF14_New};
}

}  // namespace

class ZapisWiekuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anOldFileOpensWithItsAgesAsTheyWere_data() {
        QTest::addColumn<QString>("program");
        for (const char* p : {"serologia", "gruźlica", "Aujeszky", "BTV", "CSF", "AIV", "ASF", "ASF perlustracja"})
            QTest::newRow(p) << QString::fromUtf8(p);
    }
    void anOldFileOpensWithItsAgesAsTheyWere() {
        QFETCH(QString, program);
        test::Fixture fx;
        const PlikZWiekiem p = plikProgramuZWiekiem(program);
        test::Tabele tabele;
        for (const Tworca& t : p.uklad) tabele.append({t.nazwa, t.kolumny()});
        {
            auto b = test::StaraBaza(p.sciezka, tabele, {}, {{p.tabela, {KolumnaTekstuWieku}}});
            QVERIFY(!b.column(p.tabela, KolumnaTekstuWieku));
            const QList<std::pair<double, const char*>> stare{{9.1, "lat"}, {9.11, "lat"}, {9, "lat"}, {10.5, "m-c"}};
            for (const auto& [wiek, typ] : stare)
                b.insert(p.tabela, {{QStringLiteral("Wiek"), wiek}, {QStringLiteral("WiekTyp"), QString::fromLatin1(typ)}});
        }
        QVERIFY(p.lancuch(p.sciezka, Pazdziernik));
        QCOMPARE(fx.messages.titles(), QStringList{});
        const sql::Database& b = g().BazaProgramu;
        QCOMPARE(*b.column(p.tabela, KolumnaTekstuWieku), kol::ZapisWieku());
        QVariantMap nowa{{QStringLiteral("WiekTyp"), QStringLiteral("lat")}};
        QVERIFY(WpiszWiek(nowa, QStringLiteral("9,10")));
        b.insert(p.tabela, nowa);
        QStringList wieki;
        for (const sql::Row& r : b.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(sql::Database::q(p.tabela), b.id())))
            wieki << TekstWieku(r) + u' ' + r.text(QStringLiteral("WiekTyp"));
        QCOMPARE(wieki, (QStringList{"9,1 lat", "9,11 lat", "9 lat", "10,5 m-c", "9,10 lat"}));
        // opened again: nothing more to add, nothing changed
        QVERIFY(p.lancuch(p.sciezka, Pazdziernik));
        QCOMPARE(b.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL")
                              .arg(sql::Database::q(p.tabela), KolumnaTekstuWieku))
                     .toInt(),
                 1);
    }

    // The oldest serology months kept the age as text, as typed: their change to a number
    // keeps the text beside it.
    void theOldestSerologyLayoutKeepsItsTypedAges() {
        test::Fixture fx;
        const QString sciezka = SciezkaMiesiaca(QStringLiteral("Ser"), Pazdziernik.kodPiw, Pazdziernik.data);
        test::Tabele tabele;
        for (const Tworca& t : TabeleMiesiacaSer(Pazdziernik.kodPiw)) tabele.append({t.nazwa, t.kolumny()});
        {
            auto b = test::StaraBaza(sciezka, tabele, {}, {{"PartiaG", {"Wlasciciel"}}, {"Badanie", {KolumnaTekstuWieku}}},
                                     {{"Badanie.Wiek", kol::Tekst("Wiek", 5)}});
            b.exec("INSERT INTO Badanie (PartiaG, NrProbki, Wiek, WiekTyp) VALUES (5, 1, '9,10', 'lat'), (5, 2, ' 3,5 ', 'lat'),"
                   " (5, 3, '9,1', 'lat'), (5, 4, NULL, NULL)");
        }
        QVERIFY(ComTworzBazy(Pazdziernik));
        const sql::Database& b = g().BazaProgramu;
        QCOMPARE(b.column("Badanie", "Wiek")->type, sql::Typ::Single);
        QStringList wieki;
        for (const sql::Row& r : b.select(QStringLiteral("SELECT * FROM Badanie ORDER BY NrProbki"))) wieki << TekstWieku(r);
        QCOMPARE(wieki, (QStringList{"9,10", "3,5", "9,1", ""}));
    }
};
TAVREL_TEST(ZapisWiekuTest)

#include "test_zapis_wieku.moc"
