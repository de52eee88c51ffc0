#include "core/FormKalendarz.h"
#include "core/FormKalendarz1.h"
#include "core/FormZegar.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

// Runs the action once the modal window is up; a safety stop hides any picker left open
// after 5 s so that a fault cannot hang the run.
class Podczas {
public:
    explicit Podczas(std::function<void()> akcja) {
        QTimer::singleShot(0, &straz, std::move(akcja));
        straz.setSingleShot(true);
        QObject::connect(&straz, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog*>(w) && w->isVisible()) w->hide();
        });
        straz.start(5000);
    }

private:
    QTimer straz;
};

QTableView* widokDni(QCalendarWidget* k) { return k->findChild<QTableView*>("qt_calendar_calendarview"); }

// Clicks the calendar's cell of the given date (after selecting it, the current cell).
void kliknijDzien(QCalendarWidget* k, QDate d) {
    k->setSelectedDate(d);
    QTableView* v = widokDni(k);
    const QRect r = v->visualRect(v->currentIndex());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
}

void dwuklik(QListWidget* l, int wiersz) {
    const QRect r = l->visualItemRect(l->item(wiersz));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

class PickersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The data windows' calendar: opens on the text's date (rewritten), a click on a day
    // returns that day; an empty text opens on the last date; Enter after arrow keys
    // returns the date the calendar holds; Escape closes it with no date; the window stays
    // loaded.
    void kalendarz1() {
        test::Fixture fx;
        const bool pierwszy = !FormKalendarz1::zaladowany();
        FormKalendarz1* w = FormKalendarz1::instancja();
        if (pierwszy) QCOMPARE(w->kalendarz()->selectedDate(), QDate::currentDate());
        w->move(40, 60);  // the caller places it under its field

        QString tekst = "15-03-2024";
        QDate otwarta;
        QString tytul;
        Podczas p1([&] {
            otwarta = w->kalendarz()->selectedDate();
            tytul = w->windowTitle();
            QTest::keyClick(w, Qt::Key_A);  // a key that reaches the window does nothing
            QVERIFY(w->isVisible());
            QCOMPARE(w->pos(), QPoint(40, 60));
            kliknijDzien(w->kalendarz(), QDate(2024, 3, 20));
        });
        QCOMPARE(PokazKalendarz1(tekst, ""), QDate(2024, 3, 20));
        QCOMPARE(otwarta, QDate(2024, 3, 15));
        QCOMPARE(tekst, QStringLiteral("15.03.2024"));
        QCOMPARE(tytul, QString());
        QCOMPARE(FormKalendarz1::instancja(), w);

        QString pusty;
        Podczas p2([&] {
            otwarta = w->kalendarz()->selectedDate();
            QTableView* v = widokDni(w->kalendarz());
            QTest::keyClick(v, Qt::Key_Right);
            QTest::keyClick(v, Qt::Key_Down);
            QVERIFY(w->isVisible());  // moving does not close it
            QTest::keyClick(v, Qt::Key_Return);
        });
        QCOMPARE(PokazKalendarz1(pusty, "Data pobrania"), QDate(2024, 3, 28));
        QCOMPARE(otwarta, QDate(2024, 3, 20));
        QCOMPARE(pusty, QString());
        QCOMPARE(w->windowTitle(), QStringLiteral("Data pobrania"));

        // Not a date: the text stays as it is and the calendar keeps its last date.
        QString zly = "32-13-2023";
        Podczas p3([&] {
            otwarta = w->kalendarz()->selectedDate();
            QTest::keyClick(widokDni(w->kalendarz()), Qt::Key_Enter);
        });
        QCOMPARE(PokazKalendarz1(zly, ""), QDate(2024, 3, 28));
        QCOMPARE(otwarta, QDate(2024, 3, 28));
        QCOMPARE(zly, QStringLiteral("32-13-2023"));

        // Escape, in the calendar's days or on the window: no date picked, the window kept.
        for (QWidget* gdzie : {static_cast<QWidget*>(widokDni(w->kalendarz())), static_cast<QWidget*>(w)}) {
            QString t = "01.02.2020";
            Podczas p4([&] {
                otwarta = w->kalendarz()->selectedDate();
                QTest::keyClick(gdzie, Qt::Key_Escape);
            });
            QCOMPARE(PokazKalendarz1(t, ""), QDate());
            QCOMPARE(otwarta, QDate(2020, 2, 1));
            QCOMPARE(FormKalendarz1::instancja(), w);
        }
    }

    // Closed through the window system: no date picked (the caller's box keeps its own), and
    // the window unloaded.
    void kalendarz1ClosedByTheWindowSystem() {
        test::Fixture fx;
        QString tekst = "01.02.2020";
        g().KodWywolania = "Ser";
        Podczas p([&] { FormKalendarz1::instancja()->close(); });
        QCOMPARE(PokazKalendarz1(tekst, ""), QDate());
        QCOMPARE(g().KodWywolania, QStringLiteral("Ser"));
        QCOMPARE(FormKalendarz1::instancja()->kalendarz()->selectedDate(), QDate::currentDate());
    }

    void kalendarzConfirmAndCancel() {
        test::Fixture fx;
        FormKalendarz* w = FormKalendarz::instancja();
        QCOMPARE(w->findChild<QPushButton*>("Command1")->text(), QStringLiteral("&Zatwierdź"));
        QCOMPARE(w->findChild<QPushButton*>("Command2")->text(), QStringLiteral("&Anuluj"));

        // The main window's change of the working date: the token, the date, the caption.
        g().KodWywolania = "ZMIANADATY";
        QString tekst = "10.05.2024";
        Podczas p1([&] {
            QCOMPARE(w->windowTitle(), QStringLiteral("WYBIERZ DATĘ"));
            QTest::keyClick(widokDni(w->kalendarz()), Qt::Key_Right);
            w->findChild<QPushButton*>("Command1")->click();
        });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate(2024, 5, 11));
        QCOMPARE(g().KodWywolania, QStringLiteral("ZMIANADATY"));

        tekst = "10.05.2024";
        Podczas p2([&] { w->findChild<QPushButton*>("Command2")->click(); });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate());
        QCOMPARE(g().KodWywolania, QStringLiteral("Anuluj"));

        // A key that reaches the window itself closes it, without "Anuluj"; Escape as "Anuluj".
        g().KodWywolania = "ZMIANADATY";
        Podczas p3([&] { QTest::keyClick(w, Qt::Key_A); });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate(2024, 5, 10));
        QCOMPARE(g().KodWywolania, QStringLiteral("ZMIANADATY"));
        Podczas p5([&] { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate());
        QCOMPARE(g().KodWywolania, QStringLiteral("Anuluj"));

        // A day clicked closes it too.
        Podczas p4([&] { kliknijDzien(w->kalendarz(), QDate(2024, 5, 2)); });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate(2024, 5, 2));
        QCOMPARE(FormKalendarz::instancja(), w);
    }

    void zegarLists() {
        FormZegar* w = FormZegar::instancja();
        QCOMPARE(w->windowTitle(), QStringLiteral("Czas"));
        QCOMPARE(w->listaGodzin()->count(), 24);
        QCOMPARE(w->listaMinut()->count(), 60);
        QCOMPARE(w->listaGodzin()->item(0)->text(), QStringLiteral("00"));
        QCOMPARE(w->listaGodzin()->item(23)->text(), QStringLiteral("23"));
        QCOMPARE(w->listaMinut()->item(7)->text(), QStringLiteral("07"));
        QCOMPARE(w->listaMinut()->item(59)->text(), QStringLiteral("59"));
        QCOMPARE(w->listaGodzin()->toolTip(), QStringLiteral("Wybierz godzinę"));
        QCOMPARE(w->listaMinut()->toolTip(),
                 QStringLiteral("Kliknij dwukrotnie minuty lub wciśnij enter aby wybrać czas"));
        QVERIFY(!w->findChildren<QLabel*>().isEmpty());
        QCOMPARE(w->findChildren<QLabel*>().first()->text(), QStringLiteral("GODZINY MINUTY"));
    }

    // Closed through the window system: no hour picked, the window unloaded. With no hour
    // selected a double click beeps, selects "00" and stays; the next one closes.
    void zegarNeedsAnHour() {
        test::Fixture fx;
        QString tekst = "7:5";
        Podczas p0([&] { FormZegar::instancja()->close(); });
        QCOMPARE(WybierzGodzine(tekst), std::nullopt);
        QVERIFY(!FormZegar::zaladowany());

        FormZegar* w = FormZegar::instancja();
        bool otwarte = false;
        Podczas p([&] {
            w->listaGodzin()->clearSelection();
            dwuklik(w->listaMinut(), 30);
            otwarte = w->isVisible();
            QCOMPARE(fx.messages.beeps, 1);
            dwuklik(w->listaMinut(), 30);
        });
        tekst = "7:5";
        QCOMPARE(WybierzGodzine(tekst), QStringLiteral("00:30"));
        QVERIFY(otwarte);
        QCOMPARE(tekst, QStringLiteral("7:5"));
    }

    void zegarOpensOnTheText() {
        test::Fixture fx;
        FormZegar* w = FormZegar::instancja();
        QString godz, min;
        auto odczytajIZamknij = [&] {
            godz = FormZegar::wybrany(w->listaGodzin());
            min = FormZegar::wybrany(w->listaMinut());
            w->listaMinut()->setFocus();
            QTest::keyClick(w->listaMinut(), Qt::Key_Return);
        };
        QString tekst = "07:45";
        {
            Podczas p(odczytajIZamknij);
            QCOMPARE(WybierzGodzine(tekst), QStringLiteral("07:45"));
        }
        QCOMPARE(godz, QStringLiteral("07"));
        QCOMPARE(min, QStringLiteral("45"));

        // No whole hour ("8:15", nothing): the current time, the text left as it is.
        for (const char* bez : {"8:15", ""}) {
            tekst = QString::fromLatin1(bez);
            const QTime przed = QTime::currentTime();
            Podczas p(odczytajIZamknij);
            const QString wynik = WybierzGodzine(tekst).value_or(QString());
            const QTime t = QTime::fromString(wynik, "HH:mm");
            QVERIFY2(t.isValid(), qPrintable(wynik));
            QVERIFY(qAbs(QTime(przed.hour(), przed.minute()).secsTo(t)) <= 60);
            QCOMPARE(godz + ":" + min, wynik);
            QCOMPARE(tekst, QString::fromLatin1(bez));
        }

        // Arrow keys move in the minute list without closing it.
        tekst = "10:20";
        {
            Podczas p([&] {
                w->listaMinut()->setFocus();
                QTest::keyClick(w->listaMinut(), Qt::Key_Down);
                QVERIFY(w->isVisible());
                QTest::keyClick(w->listaMinut(), Qt::Key_Space);
            });
            QCOMPARE(WybierzGodzine(tekst), QStringLiteral("10:21"));
        }

        // Escape closes it with no hour picked, in either list or on the window.
        for (QWidget* gdzie : {static_cast<QWidget*>(w->listaMinut()), static_cast<QWidget*>(w->listaGodzin()),
                               static_cast<QWidget*>(w)}) {
            Podczas p([&] {
                gdzie->setFocus();
                QTest::keyClick(gdzie, Qt::Key_Escape);
            });
            QCOMPARE(WybierzGodzine(QStringLiteral("08:00")), std::nullopt);
        }

        // The hour list's keys do not close it.
        tekst = "12:00";
        {
            Podczas p([&] {
                w->listaGodzin()->setFocus();
                QTest::keyClick(w->listaGodzin(), Qt::Key_Down);
                QVERIFY(w->isVisible());
                w->listaMinut()->setFocus();
                QTest::keyClick(w->listaMinut(), Qt::Key_Enter);
            });
            QCOMPARE(WybierzGodzine(tekst), QStringLiteral("13:00"));
        }
        QCOMPARE(fx.messages.beeps, 0);
    }
};
TAVREL_TEST(PickersTest)

#include "test_pickers.moc"
