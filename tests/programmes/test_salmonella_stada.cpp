// The flocks of the Salmonella register (also on the server): the save's refusals in
// order and words, a typed date that is no date refused by name, the official-test flag
// rules, the duplicate by farm, henhouse, flock number and year, the flags written as
// "tak" or Null, and the farm totals after every save and deletion.
#include "programmes/salmonella/ferma.h"
#include "programmes/salmonella/stado.h"
#include "support/testmain.h"
#include "test_ognisko_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::salmonella;

namespace {

PolaStada dobre() { return {{"Kurnik", "1"}, {"KolejneStado", "1"}, {"Rok", "2024"}}; }

}  // namespace

class TestSalmonellaStada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void odmowy_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QVariantMap>("zmiany");
        QTest::addColumn<bool>("urzedowe");
        QTest::addColumn<int>("krok");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        const auto m = [](std::initializer_list<std::pair<QString, QVariant>> l) {
            QVariantMap v;
            for (const auto& [k, w] : l) v.insert(k, w);
            return v;
        };
        QTest::newRow("brak kurnika") << "KH" << m({{"Kurnik", ""}, {"KolejneStado", ""}}) << false << 1
                                      << "Wprowadź nr kurnika!" << "TextS_Kurnik";
        QTest::newRow("kurnik zły") << "KH" << m({{"Kurnik", "1a"}}) << false << 5 << "Nieprawidłowa wartość liczbowa!"
                                    << "TextS_Kurnik";
        QTest::newRow("kurnik za duży") << "KH" << m({{"Kurnik", "40000"}}) << false << 5
                                        << "Nieprawidłowa wartość liczbowa!" << "TextS_Kurnik";
        QTest::newRow("brak stada") << "KH" << m({{"KolejneStado", ""}}) << false << 3 << "Wprowadź nr kolejnego stada!"
                                    << "TextS_KolejneStado";
        QTest::newRow("rok") << "KH" << m({{"Rok", "20x4"}}) << false << 5 << "Nieprawidłowa wartość liczbowa!"
                             << "TextS_Rok";
        QTest::newRow("data nie data") << "KH" << m({{"DataPlanowanieBadania2", "31.02.2024"}}) << false << 6
                                       << "Nieprawidłowa data w polu 'Planowana data badania 2'!"
                                       << "TextDataPlanBad2";
        QTest::newRow("wstawienie po dziś") << "KH" << m({{"DataWstawieniaStada", "15.05.2024"}}) << false << 6
                                            << "Data wstawienia stada nie może być późniejsza od daty aktualnej!"
                                            << "ComDataWstawieniaStada";
        QTest::newRow("likwidacja po dziś") << "KN" << m({{"DataLikwidacjiStada", "01.01.2025"}}) << false << 6
                                            << "Data likwidacji stada nie może być późniejsza od daty aktualnej!"
                                            << "ComDataLikwidacjiStada";
        QTest::newRow("KB odchów 0") << "KB" << m({{"PtakowWStadzieWOdchowieWDniuWstawienia", "0"}}) << false << 8
                                     << "W przypadku kur brojlerów pole" << "TextPtakowWStadzieWOdchowieWDniuWstawienia";
        QTest::newRow("KB objęte i nie") << "KB" << m({{"StadoObjeteProgramem", "tak"}, {"StadoNieObjeteProgramem", "tak"}})
                                         << false << 9 << "Nie możesz jednocześnie zaznaczyć" << "";
        QTest::newRow("dwie liczby") << "KH"
                                     << m({{"PtakowWStadzieWDniuWstawienia", "5"},
                                           {"PtakowWStadzieNieObjetychProgramem", "5"}})
                                     << false << 10 << "Nie możesz jednocześnie wpisać" << "";
        QTest::newRow("nie objęte bez znacznika") << "KH" << m({{"PtakowWStadzieNieObjetychProgramem", "5"}}) << false << 11
                                                  << "Jeżeli wpisujesz ilość" << "";
        QTest::newRow("urzędowe ręcznie") << "IH" << m({{"StadoZbadaneWRamachBadanUrzedowych", "tak"}}) << false << 12
                                          << "Nie możesz zaznaczyć ręcznie" << "CheckStadoZbadaneWRamachBadanUrzedowych";
        QTest::newRow("urzędowe wyłączone") << "IH" << m({}) << true << 13 << "Nie możesz wyłączyć zaznaczenia"
                                            << "CheckStadoZbadaneWRamachBadanUrzedowych";
    }
    void odmowy() {
        QFETCH(QString, kod);
        QFETCH(QVariantMap, zmiany);
        QFETCH(bool, urzedowe);
        QFETCH(int, krok);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        const Kategoria& k = *KategoriaKodu(kod);
        QVERIFY(!SprawdzStado(k, dobre(), DZIS, false, [] { return qint64(0); }));
        PolaStada p = dobre();
        for (auto it = zmiany.begin(); it != zmiany.end(); ++it) p.insert(it.key(), it.value().toString());
        const auto o = SprawdzStado(k, p, DZIS, urzedowe, [] { return qint64(1); });
        QVERIFY(o);
        QCOMPARE(o->numer, krok);
        QVERIFY2(o->okno.text.startsWith(tekst), qPrintable(o->okno.text));
        QCOMPARE(o->pole, fokus);
    }
    void przepuszczane() {
        const Kategoria& k = *KategoriaKodu(QStringLiteral("KH"));
        PolaStada p = dobre();
        p.insert(QStringLiteral("DataWstawieniaStada"), QStringLiteral("14.05.2024"));
        QVERIFY(!SprawdzStado(k, p, DZIS, false, [] { return qint64(0); }));
        // The official flag cleared when no official test of the flock holds it.
        QVERIFY(!SprawdzStado(k, p, DZIS, true, [] { return qint64(0); }));
        // The ticked flag kept as it was opened.
        p.insert(QStringLiteral("StadoZbadaneWRamachBadanUrzedowych"), QStringLiteral("tak"));
        QVERIFY(!SprawdzStado(k, p, DZIS, true, [] { return qint64(1); }));
    }

    void zapisISumy() {
        Ognisko s;
        const QString sciezka = QStringLiteral("R:\\Dane\\2024\\RaportSalmonellaKB1426PIW2024.mdb");
        QVERIFY(db::programy::TworzBazyRaportSalmonella(sciezka, s.okres()));
        const sql::Database& b = s.b();
        const Kategoria& k = *KategoriaKodu(QStringLiteral("KB"));
        b.insert(QStringLiteral("Ferma"), {{"IdFerma", 1}, {"WNI", "123"}});
        b.insert(QStringLiteral("Stado"), {{"IdStado", 40}, {"IdFerma", 9}});
        PolaStada p = dobre();
        p.insert(QStringLiteral("PtakowWStadzieWDniuWstawienia"), QStringLiteral("1000"));
        p.insert(QStringLiteral("StadoObjeteProgramem"), QStringLiteral("tak"));
        p.insert(QStringLiteral("DataWstawieniaStada"), QStringLiteral("02.03.2024"));
        const auto a = ZapiszStado(b, k, 1, QStringLiteral("123"), p, std::nullopt);
        QCOMPARE(a, std::optional<qint64>(41));
        // The same farm, henhouse, flock number and year again: refused, nothing written.
        QVERIFY(!ZapiszStado(b, k, 1, QStringLiteral("123"), p, std::nullopt));
        p.insert(QStringLiteral("KolejneStado"), QStringLiteral("2"));
        p.insert(QStringLiteral("PtakowWStadzieWDniuWstawienia"), QString());
        p.insert(QStringLiteral("StadoObjeteProgramem"), QString());
        const auto c = ZapiszStado(b, k, 1, QStringLiteral("123"), p, std::nullopt);
        p.insert(QStringLiteral("KolejneStado"), QStringLiteral("3"));
        p.insert(QStringLiteral("PtakowWStadzieWDniuWstawienia"), QStringLiteral("2500"));
        p.insert(QStringLiteral("StadoObjeteProgramem"), QStringLiteral("tak"));
        const auto d = ZapiszStado(b, k, 1, QStringLiteral("123"), p, std::nullopt);
        QVERIFY(c && d);
        QCOMPARE(OdmowaDuplikatuStada(dobre()).okno.text,
                 QStringLiteral("Kurnik nr: 1,   kolejne stado: 1,   rok wstawienia: 2024   już istnieje.\r\nPopraw!"));
        auto f = b.first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 1"));
        QCOMPARE(f->value(QStringLiteral("PtakowWStadachWDniuWstawienia")).toLongLong(), 3500);
        QCOMPARE(f->value(QStringLiteral("StadObjetychProgramem")).toInt(), 2);
        const auto w = b.first(QStringLiteral("SELECT * FROM Stado WHERE IdStado = ?"), {*c});
        QVERIFY(w->value(QStringLiteral("StadoObjeteProgramem")).isNull());
        QVERIFY(w->value(QStringLiteral("StadoDoroslychObjetychProgramem")).isNull());
        QCOMPARE(w->text(QStringLiteral("WNI")), QStringLiteral("123"));
        QCOMPARE(w->value(QStringLiteral("DataWstawieniaStada")).toDate(), QDate(2024, 3, 2));
        // An edit keeps its id and recounts.
        p.insert(QStringLiteral("PtakowWStadzieWDniuWstawienia"), QStringLiteral("500"));
        QCOMPARE(ZapiszStado(b, k, 1, QStringLiteral("123"), p, d), d);
        f = b.first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 1"));
        QCOMPARE(f->value(QStringLiteral("PtakowWStadachWDniuWstawienia")).toLongLong(), 1500);
        // Deleting every flock leaves Null totals.
        for (qint64 id : {*a, *c, *d}) UsunStado(b, k, id);
        f = b.first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 1"));
        QVERIFY(f->value(QStringLiteral("PtakowWStadachWDniuWstawienia")).isNull());
        QVERIFY(f->value(QStringLiteral("StadObjetychProgramem")).isNull());
    }

    void urzedoweBadania() {
        Ognisko s;
        QVERIFY(db::programy::TworzBazyRaportSalmonella(QStringLiteral("R:\\Dane\\2024\\RaportSalmonellaKH1426PIW2024.mdb"),
                                                        s.okres()));
        const sql::Database& b = s.b();
        int id = 0;
        for (const char* typ : {"urzędowa rutynowa", "właścicielska", "urzędowa na skuteczność dezynfekcji"})
            b.insert(QStringLiteral("Badanie"), {{"IdBadanie", ++id}, {"IdFerma", 1}, {"Kurnik", 2}, {"KolejneStado", 3},
                                                 {"Rok", "2024"}, {"TypProbki", QString::fromUtf8(typ)}});
        QCOMPARE(UrzedoweBadaniaStada(b, 1, 2, 3, QStringLiteral("2024")), 1);
        QCOMPARE(UrzedoweBadaniaStada(b, 1, 2, 4, QStringLiteral("2024")), 0);
    }
};

TAVREL_TEST(TestSalmonellaStada)
#include "test_salmonella_stada.moc"
