// The keys given back to the window beneath (PilnujOknaPodSpodem, installed by the test
// program as by the program): a window that closes while it holds the keys leaves the window
// it was opened from active, with its focus where it was; one closed meanwhile (a picker, a
// question) is passed over for the window that one was opened from; a window closing in the
// background takes nothing from the active one.
#include "support/testmain.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with two boxes, the second holding the focus, shown and made active.
struct Okno {
    QDialog okno;
    QLineEdit* pierwsze;
    QLineEdit* drugie;
    explicit Okno(const char* nazwa, QWidget* rodzic = nullptr) : okno(rodzic) {
        okno.setObjectName(QString::fromLatin1(nazwa));
        auto* uklad = new QVBoxLayout(&okno);
        pierwsze = new QLineEdit(&okno);
        drugie = new QLineEdit(&okno);
        uklad->addWidget(pierwsze);
        uklad->addWidget(drugie);
    }
    bool pokaz() {
        okno.show();
        okno.activateWindow();
        if (!QTest::qWaitForWindowActive(&okno)) return false;
        drugie->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == drugie; }, 2000);
    }
};

QString aktywne() {
    QWidget* a = QApplication::activeWindow();
    return a ? a->objectName() : QStringLiteral("none");
}

}  // namespace

class OknoPodSpodemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order the windows close in, and which one must hold the keys after the last.
    void theWindowItWasOpenedFromTakesTheKeysBack_data() {
        QTest::addColumn<QStringList>("zamykane");
        QTest::addColumn<QString>("aktywne");
        QTest::newRow("the second in the background: the third") << QStringList{"druga"} << QStringLiteral("trzecia");
        // a picker opened from the second and closed before it is never taken back to
        QTest::newRow("a picker, then the second: the first") << QStringList{"trzecia", "druga"} << QStringLiteral("pierwsza");
        // the second closed in the background leaves the third active; the third then goes
        // past the closed second to the first
        QTest::newRow("the second in the background, then the third: the first")
            << QStringList{"druga", "trzecia"} << QStringLiteral("pierwsza");
        QTest::newRow("the third closed: the second") << QStringList{"trzecia"} << QStringLiteral("druga");
    }
    void theWindowItWasOpenedFromTakesTheKeysBack() {
        QFETCH(QStringList, zamykane);
        QFETCH(QString, aktywne);
        // the second opened from the first (its parent the first's, as the program's windows
        // under the main window), the third from the second without a parent (as a picker)
        Okno pierwsza("pierwsza"), druga("druga", &pierwsza.okno), trzecia("trzecia");
        QVERIFY(pierwsza.pokaz());
        QVERIFY(druga.pokaz());
        QVERIFY(trzecia.pokaz());
        const QHash<QString, Okno*> okna{{"pierwsza", &pierwsza}, {"druga", &druga}, {"trzecia", &trzecia}};
        for (const QString& n : zamykane) {
            okna[n]->okno.hide();
            QTest::qWait(50);
        }
        QTRY_COMPARE(::aktywne(), aktywne);
        // with the focus where it was
        QCOMPARE(QApplication::focusWidget(), okna[aktywne]->drugie);
        // and it stays: the guard's later tries take nothing back from it
        QTest::qWait(500);
        QCOMPARE(::aktywne(), aktywne);
    }

    // A window hidden while another one holds the keys takes nothing from it.
    void aWindowClosingInTheBackgroundLeavesTheActiveOne() {
        Okno pierwsza("pierwsza"), druga("druga");
        QVERIFY(druga.pokaz());
        QVERIFY(pierwsza.pokaz());
        druga.okno.hide();
        QTest::qWait(500);
        QCOMPARE(aktywne(), QStringLiteral("pierwsza"));
        QCOMPARE(QApplication::focusWidget(), pierwsza.drugie);
    }
};
TAVREL_TEST(OknoPodSpodemTest)

#include "test_zwrot_fokusu.moc"
