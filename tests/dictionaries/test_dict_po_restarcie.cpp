// A register's window open while the server restarts: the clerk's first act afterwards (a
// vet deleted, a vet added) is done at once over a new link, with no word of a lost link.
#include "dictionaries/FormLekarz.h"
#include "dict_fixture.h"
#include "support/serwer.h"
#include "support/testmain.h"

#include <QGroupBox>
#include <QTableView>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class PoRestarcieSerweraTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFirstActAfterTheServerEndedTheLinksIsDone_data() {
        QTest::addColumn<QString>("czynnosc");
        QTest::newRow("a vet deleted") << "usun";
        QTest::newRow("a vet added") << "dodaj";
    }
    void theFirstActAfterTheServerEndedTheLinksIsDone() {
        // Without a server there is no link to cut, so the test is skipped, not passed.
        if (!naSerwerze()) QSKIP("a link to the server");
        QFETCH(QString, czynnosc);
        Slowniki s;
        for (const auto& [nr, nazwisko] : {std::pair{1, "Abacki"}, std::pair{2, "Babacki"}})
            s.dodaj("Lekarz", {{"IDLekarz", nr}, {"NAZWA", "Vet"}, {"Imie", "Jan"}, {"Nazwisko", nazwisko}, {"Miasto", "M"}});
        FormLekarz w;
        w.ustawListe("Nazwisko, Imie");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // By surname the last row is Babacki, so the deletion must leave Abacki.
        w.lista().ostatni();
        // Cut with the window already loaded. Nothing may use the store between here and the
        // clerk's clicks, or that call would meet the dead link first.
        QVERIFY(zerwijPolaczeniaSerwera());
        if (czynnosc == "usun") {
            s.komunikaty().answer(msg::Answer::Yes);
            klik(&w, "ComLaborKas");
            // The question must be the whole list: a notice about the link would show up as a
            // second text.
            QCOMPARE(s.komunikaty().texts(), QStringList{"Czy na pewno usunąć zaznaczone Lekarz?"});
            QCOMPARE(s.ile("Lekarz"), 1);
            QCOMPARE(w.lista().tekst("Nazwisko"), QStringLiteral("Abacki"));
        } else {
            klik(&w, "ComLaborDod");
            wpisz(&w, "TextLekarzNr", "3");
            wpisz(&w, "TextNazwa", "Vet");
            wpisz(&w, "TextImie", "Ewa");
            wpisz(&w, "TextNazwisko", "Cabacka");
            wpisz(&w, "TextMiasto", "M");
            klik(&w, "ComLaborZap");
            // On failure this prints the messages, so a link error shown to the clerk can be read
            // in the log.
            QVERIFY2(s.komunikaty().entries.isEmpty(), qPrintable(s.komunikaty().texts().join('\n')));
            QVERIFY(!kontrolka<QGroupBox>(&w, "FrameLabor")->isVisible());
            QCOMPARE(s.ile("Lekarz"), 3);
        }
        // The grid must agree with the store after either act: 1 row after the deletion, 3 after
        // the addition.
        QCOMPARE(kontrolka<QTableView>(&w, "DBGridLekarz")->model()->rowCount(), s.ile("Lekarz"));
    }
};
TAVREL_TEST(PoRestarcieSerweraTest)

#include "test_dict_po_restarcie.moc"
