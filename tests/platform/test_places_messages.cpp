#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tavrel;

class PlacesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mapsTheTwoRoots() {
        test::Fixture fx;
        QCOMPARE(places::local("C:\\Tavrel\\Dane\\Robot.mdb"), fx.program() + "/Dane/Robot.mdb");
        // The root is matched without case, and a trailing backslash stays as a trailing slash.
        QCOMPARE(places::local("c:\\tavrel\\Eksport\\"), fx.program() + "/Eksport/");
        QCOMPARE(places::local("R:\\Dane\\Stale.mdb"), fx.data() + "/Dane/Stale.mdb");
        QCOMPARE(places::local("R:\\"), fx.data() + "/");
        QCOMPARE(places::local("/abs/x"), QStringLiteral("/abs/x"));
        // A drive that is neither root gets a path naming its letter, so it can't be mistaken for
        // a place under the program or data folder.
        QVERIFY(places::local("Q:\\x").startsWith("/nonexistent-drive-Q"));
        QCOMPARE(places::windows(fx.data() + "/Dane/2024/Ser1426PIW202401.mdb"),
                 QStringLiteral("R:\\Dane\\2024\\Ser1426PIW202401.mdb"));
        QCOMPARE(places::windows(fx.program() + "/Eksport"), QStringLiteral("C:\\Tavrel\\Eksport"));
        QCOMPARE(places::rokWin(2024), QStringLiteral("R:\\Dane\\2024\\"));
    }
    void matchesExistingNamesWithoutCase() {
        test::Fixture fx;
        QDir().mkpath(fx.data() + "/Dane/2024");
        // Only Dane and 2024 exist here: DANE takes the spelling found on disk, while the missing
        // x.mdb keeps the one it was given.
        QCOMPARE(places::local("R:\\DANE\\2024\\x.mdb"), fx.data() + "/Dane/2024/x.mdb");
    }
    // Several paths resolved together give what each gives alone: the names matched without
    // case in the folders they share, a missing file, folder or drive as alone, in their order.
    void resolvesSeveralPathsAsEachAlone() {
        test::Fixture fx;
        QDir().mkpath(fx.data() + "/Dane/2024");
        QDir().mkpath(fx.data() + "/Dane/Stare");
        // Opening for writing creates the file, and the temporary QFile closes it at the end of
        // the statement. It must exist before the paths are resolved, or entry 1 below would have
        // no name on disk to match.
        QFile(fx.data() + "/Dane/2024/Ser1426PIW202401.mdb").open(QIODevice::WriteOnly);
        const QStringList sciezki{"R:\\Dane\\2024\\Ser1426PIW202401.mdb", "R:\\DANE\\2024\\ser1426piw202401.MDB",
                                  "R:\\dane\\2024\\Ser1426PIW202402.mdb", "R:\\Dane\\2023\\Ser1426PIW202312.mdb",
                                  "r:\\dane\\stare\\", "C:\\Tavrel\\Dane\\Robot.mdb", "R:\\", "/abs/x", "wzgledna\\x",
                                  "Q:\\x", "R:\\Dane\\.\\2024\\\\Ser1426PIW202401.mdb"};
        QStringList osobno;
        for (const QString& s : sciezki) osobno << places::local(s);
        QCOMPARE(places::local(sciezki), osobno);
        // Comparing the list with the single calls would still pass if both were wrong alike, so
        // these entries are held to exact paths: a file found in another case, a missing file in a
        // folder found, and a folder with its trailing slash.
        QCOMPARE(osobno.at(1), fx.data() + "/Dane/2024/Ser1426PIW202401.mdb");
        QCOMPARE(osobno.at(2), fx.data() + "/Dane/2024/Ser1426PIW202402.mdb");
        QCOMPARE(osobno.at(4), fx.data() + "/Dane/Stare/");
        QCOMPARE(places::local(QStringList()), QStringList());
    }
    void dataDriveDefaultsToProgramFolder() {
        places::setRoots("/tmp/p");
        QCOMPARE(places::dataDrive(), QStringLiteral("/tmp/p"));
        // With one folder serving as both roots, the path could be written with either drive; R:
        // wins.
        QCOMPARE(places::windows("/tmp/p/Dane/Stale.mdb"), QStringLiteral("R:\\Dane\\Stale.mdb"));
        // The roots outlast this function, so they are put back for whatever runs next.
        places::resetRoots();
    }
};
TAVREL_TEST(PlacesTest)

class MessagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recorderKeepsBoxesAndAnswers() {
        msg::Recorder r;
        PokazInfo("tekst", "INFORMACJA");
        // One answer is queued for two questions: the first uses it up.
        r.answer(msg::Answer::Yes);
        QVERIFY(Pytanie("Czy?", "PYTANIE"));
        QVERIFY(!Pytanie("Czy?", "PYTANIE"));  // queue empty: the default, No
        PokazAlarm("Nie znasz hasła dostępu!", "ALARM!!!", 1, false);
        QCOMPARE(r.titles(), (QStringList{"INFORMACJA", "PYTANIE", "PYTANIE", "ALARM!!!"}));
        QCOMPARE(r.entries[0].box.icon, msg::Icon::Information);
        QCOMPARE(r.entries[1].box.buttons, msg::Buttons::YesNo);
        QCOMPARE(r.entries[3].alarm.seconds, 1);
        QVERIFY(!r.entries[3].alarm.closeButton);
    }
    void pokazBladShowsOnlyTheDescription() {
        msg::Recorder r;
        try {
            // PokazBlad is given only a title and takes the text from the exception being handled,
            // so it has to be called inside the catch. The number 3024 must not show up in the
            // text.
            throw Blad(3024, "Nie można odnaleźć pliku");
        } catch (...) {
            PokazBlad("TYTUŁ");
        }
        QCOMPARE(r.texts(), QStringList{"Nie można odnaleźć pliku"});
        QCOMPARE(r.entries[0].box.icon, msg::Icon::Warning);
        // With no exception in flight a box is still recorded, its text empty.
        PokazBlad("poza błędem");
        QCOMPARE(r.texts().last(), QString());
    }
    void recordersNest() {
        msg::Recorder outer;
        {
            // The newest recorder takes the boxes while it lives; its end hands recording back to
            // the outer one, which therefore sees "c" but not "a".
            msg::Recorder inner;
            PokazInfo("a", "b");
            QCOMPARE(inner.entries.size(), 1);
        }
        PokazInfo("c", "d");
        QCOMPARE(outer.texts(), QStringList{"c"});
    }
    // The on-screen box (no recorder): Qt's own button texts are Polish, and the box is as
    // wide as its title.
    void questionBoxOnScreenReadsTakNieAndShowsItsTitle() {
        const QString tytul = QStringLiteral("USUWANIE! Usunięcie wszystkich próbek partii z bazy danych");
        QStringList przyciski;
        int szerokosc = 0;
        QTimer zegar;
        // Pytanie blocks in the modal box's own event loop, so the timer is started first and
        // fires inside that loop. Ticks before the box is visible just return and try again; the
        // click on Yes is what lets Pytanie return true.
        QObject::connect(&zegar, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible()) return;
            zegar.stop();
            for (QAbstractButton* b : m->buttons()) przyciski << b->text().remove('&');
            szerokosc = m->width();
            m->button(QMessageBox::Yes)->click();
        });
        zegar.start(10);
        QVERIFY(Pytanie(QStringLiteral("Czy?"), tytul));
        // The order of the buttons depends on the platform's style, so they are sorted before
        // comparing.
        przyciski.sort();
        QCOMPARE(przyciski, (QStringList{"Nie", "Tak"}));
        QVERIFY(szerokosc >= QFontMetrics(QApplication::font()).horizontalAdvance(tytul));
        // the calendar speaks Polish too: Monday first, Polish month names
        QCOMPARE(QLocale().firstDayOfWeek(), Qt::Monday);
        QCOMPARE(QLocale().standaloneMonthName(3), QStringLiteral("marzec"));
    }

    // With no window up (the start), the on-screen box stands in the middle of the screen,
    // not at its corner.
    void aBoxWithNoWindowStandsInTheMiddleOfTheScreen() {
        QRect ramka;
        QTimer zegar;
        QObject::connect(&zegar, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible()) return;
            zegar.stop();
            // The geometry is read before the click, as the box is gone once PokazInfo returns.
            ramka = m->geometry();
            m->button(QMessageBox::Ok)->click();
        });
        zegar.start(10);
        PokazInfo(QStringLiteral("Brak pliku ustawień."), QStringLiteral("INFORMACJA"));
        const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(ramka.isValid());
        // The horizontal and vertical offsets are added: 2 and 2 pixels off pass, 3 and 2 fail.
        QVERIFY2((ramka.center() - ekran.center()).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2 on a screen of %3x%4").arg(ramka.x()).arg(ramka.y()).arg(ekran.width()).arg(ekran.height())));
    }
};
TAVREL_TEST(MessagesTest)

#include "test_places_messages.moc"
