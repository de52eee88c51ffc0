#include "core/FormKalendarz.h"
#include "core/FormKalendarz1.h"
#include "core/FormZegar.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/pisanie_w_kalendarzu.h"
#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/geometria/ekran.h"
#include "support/fixture.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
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

// The picker a box's button opens: the data windows' calendar, the working date's, the clock.
enum class Wybierak { Kalendarz1, Kalendarz, Zegar };

// A data window's date or hour box with its button and a field after them, as a window has
// them: the button writes the pick in, as every caller does.
struct OknoZPolem {
    QDialog okno;
    QLineEdit* pole = new QLineEdit(&okno);
    QPushButton* przycisk = new QPushButton(QStringLiteral("..."), &okno);
    QLineEdit* dalej = new QLineEdit(&okno);
    explicit OknoZPolem(Wybierak w) {
        pole->setObjectName(QStringLiteral("TextData"));
        przycisk->setObjectName(QStringLiteral("ComData"));
        dalej->setObjectName(QStringLiteral("TextDalej"));
        auto* u = new QVBoxLayout(&okno);
        for (QWidget* k : {static_cast<QWidget*>(pole), static_cast<QWidget*>(przycisk), static_cast<QWidget*>(dalej)})
            u->addWidget(k);
        QObject::connect(przycisk, &QPushButton::clicked, &okno, [this, w] {
            QString t = pole->text();
            if (w == Wybierak::Zegar) {
                if (const auto g = WybierzGodzine(t)) pole->setText(*g);
                return;
            }
            const QDate d = w == Wybierak::Kalendarz ? PokazKalendarz(t, QStringLiteral("WYBIERZ DATĘ")) : PokazKalendarz1(t, QString());
            if (d.isValid()) pole->setText(dataTekst(d));
        });
        okno.show();
    }
    // The button pressed as the clerk presses it: the focus on it (given before the picker's
    // answer is set going, since bringing the window up turns the event loop), Space.
    bool nacisnij() {
        if (!przycisk->hasFocus()) return false;
        QTest::keyClick(przycisk, Qt::Key_Space);
        return true;
    }
};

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
        Podczas p([&] { FormKalendarz1::instancja()->close(); });
        QCOMPARE(PokazKalendarz1(tekst, ""), QDate());
        QCOMPARE(FormKalendarz1::instancja()->kalendarz()->selectedDate(), QDate::currentDate());
    }

    void kalendarzConfirmAndCancel() {
        test::Fixture fx;
        FormKalendarz* w = FormKalendarz::instancja();
        QCOMPARE(w->findChild<QPushButton*>("Command1")->text(), QStringLiteral("&Zatwierdź"));
        QCOMPARE(w->findChild<QPushButton*>("Command2")->text(), QStringLiteral("&Anuluj"));

        // The main window's change of the working date: the date, the caption.
        QString tekst = "10.05.2024";
        Podczas p1([&] {
            QCOMPARE(w->windowTitle(), QStringLiteral("WYBIERZ DATĘ"));
            QTest::keyClick(widokDni(w->kalendarz()), Qt::Key_Right);
            w->findChild<QPushButton*>("Command1")->click();
        });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate(2024, 5, 11));

        tekst = "10.05.2024";
        Podczas p2([&] { w->findChild<QPushButton*>("Command2")->click(); });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate());

        // A key that reaches the window itself closes it with its date; Escape as "Anuluj".
        Podczas p3([&] { QTest::keyClick(w, Qt::Key_A); });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate(2024, 5, 10));
        Podczas p5([&] { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate());

        // A day clicked closes it too.
        Podczas p4([&] { kliknijDzien(w->kalendarz(), QDate(2024, 5, 2)); });
        QCOMPARE(PokazKalendarz(tekst, "WYBIERZ DATĘ"), QDate(2024, 5, 2));
        QCOMPARE(FormKalendarz::instancja(), w);
    }

    // A date typed into either calendar, opened from its button on an empty and on a filled
    // box, with the dots or without them: Enter picks it, the box takes it and the focus goes
    // on to the field after the box (the working date's calendar gives it back to its
    // button). A text that is no date of the program is refused where it was typed, saying
    // why, with the calendar open on its last good date; Escape or the × then leaves the box
    // as it was. "\n" is Enter, "\b" Backspace.
    void aDateTypedIntoTheCalendar_data() {
        QTest::addColumn<bool>("roboczy");
        QTest::addColumn<QString>("bylo");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("jest");    // the box after the pick; empty: refused
        QTest::addColumn<QString>("odmowa");  // the start of the refusal shown under the days
        QTest::addColumn<bool>("krzyzyk");    // refused, then closed by the × (else Escape)
        for (const bool roboczy : {false, true}) {
            const char* k = roboczy ? "working date: " : "";
            const auto wiersz = [&](const char* n) -> QTestData& {
                return QTest::newRow(qPrintable(QString::fromLatin1(k) + QString::fromLatin1(n)));
            };
            wiersz("empty, dots") << roboczy << "" << "10.06.2026\n" << "10.06.2026" << "" << false;
            wiersz("empty, no dots") << roboczy << "" << "10062026\n" << "10.06.2026" << "" << false;
            wiersz("filled, dots") << roboczy << "29.12.2026" << "15.03.2020\n" << "15.03.2020" << "" << false;
            wiersz("filled, no dots") << roboczy << "29.12.2026" << "15032020\n" << "15.03.2020" << "" << false;
            wiersz("one-digit day and month") << roboczy << "29.12.2026" << "1.6.2026\n" << "01.06.2026" << "" << false;
            wiersz("mended after a refusal") << roboczy << "29.12.2026" << "31.02.2026\n\b\b\b\b\b\b\b\b\b\b28.02.2026\n"
                                             << "28.02.2026" << "" << false;
            wiersz("a letter beeps, the date stays") << roboczy << "" << "10.0x6.2026\n" << "10.06.2026" << "" << false;
            wiersz("impossible day") << roboczy << "29.12.2026" << "31.02.2026\n" << "" << "Nie ma dnia 31.02" << false;
            wiersz("impossible month, no dots") << roboczy << "" << "10132026\n" << "" << "Nie ma miesiąca 13" << false;
            wiersz("not leap") << roboczy << "" << "29022026\n" << "" << "Nie ma dnia 29.02.2026" << true;
            wiersz("half a date") << roboczy << "29.12.2026" << "1006\n" << "" << "To nie jest data: 1006" << false;
            wiersz("year 0026") << roboczy << "29.12.2026" << "01.12.0026\n" << "" << "Data 01.12.0026 leży poza" << true;
            wiersz("year 0000") << roboczy << "" << "01010000\n" << "" << "To nie jest data: 01.01.0000" << false;
        }
    }
    void aDateTypedIntoTheCalendar() {
        QFETCH(bool, roboczy);
        QFETCH(QString, bylo);
        QFETCH(QString, wpisane);
        QFETCH(QString, jest);
        QFETCH(QString, odmowa);
        QFETCH(bool, krzyzyk);
        test::Fixture fx;
        resetFormatDaty();
        OknoZPolem o(roboczy ? Wybierak::Kalendarz : Wybierak::Kalendarz1);
        o.pole->setText(bylo);
        QVERIFY(test::DajFokus(o.przycisk));
        QDate otwarty, poOdmowie;
        QString linia;
        bool otwarte = false, pokrywa = false, poza = false;
        Podczas p([&] {
            QCalendarWidget* k = roboczy ? FormKalendarz::instancja()->kalendarz() : FormKalendarz1::instancja()->kalendarz();
            otwarty = k->selectedDate();
            test::NaWierzch(k->window());  // the clerk's keys reach the calendar once it is up
            // (standing on the screen's foot, where a line it grows by would reach beyond it)
            k->window()->move(100, ObszarEkranu(k->window()).bottom() + 1 - ZasiegOkna(k->window()).height());
            QApplication::processEvents();
            QVERIFY(test::PiszDoFokusu(wpisane));
            if (!k->isVisible()) return;
            otwarte = true;
            poOdmowie = k->selectedDate();
            linia = LiniaPisania(k)->isVisible() ? LiniaPisania(k)->text() : QString();
            // the line stands under the days, its text whole, covering no row of weeks
            if (QLabel* l = LiniaPisania(k); l->isVisible()) {
                QApplication::processEvents();
                auto* dni = k->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
                const QModelIndex ostatni = dni->model()->index(dni->model()->rowCount() - 1, dni->model()->columnCount() - 1);
                const QRect wiersz = dni->visualRect(ostatni);
                const QRect r(l->mapTo(k->window(), QPoint(0, 0)), l->size());
                const QRect w(dni->viewport()->mapTo(k->window(), QPoint(0, wiersz.top())), QSize(dni->viewport()->width(), wiersz.height()));
                pokrywa = r.intersects(w) || l->height() < l->heightForWidth(l->width()) || !k->window()->rect().contains(r);
                // the calendar grown by the line still wholly on the screen (once the window
                // manager has answered its growing)
                poza = !QTest::qWaitFor([k] { return ObszarEkranu(k->window()).contains(ZasiegOkna(k->window())); }, 1000);
            }
            if (krzyzyk) test::ZamknijZPaskaTytulu(k->window());
            else QVERIFY(test::PiszDoFokusu(QStringLiteral("\x1b")));
        });
        QVERIFY(o.nacisnij());
        if (!bylo.isEmpty()) QCOMPARE(otwarty, QDate::fromString(bylo, QStringLiteral("dd.MM.yyyy")));
        QVERIFY(WZakresieDatProgramu(otwarty));
        if (jest.isEmpty()) {
            QVERIFY2(otwarte, "refused, the calendar stays open");
            QCOMPARE(poOdmowie, otwarty);
            QVERIFY2(linia.contains(odmowa), qPrintable(linia));
            QVERIFY2(!pokrywa, "the line of the typing covers the last row of weeks or is cut");
            QVERIFY2(!poza, "the calendar grown by its refusal reaches beyond the screen");
            QCOMPARE(o.pole->text(), bylo);
            QCOMPARE(o.okno.focusWidget(), o.przycisk);
            QVERIFY(fx.messages.texts().isEmpty());
            QVERIFY(fx.messages.beeps >= 1);
        } else {
            QVERIFY(!otwarte);
            QCOMPARE(o.pole->text(), jest);
            QCOMPARE(o.okno.focusWidget(), roboczy ? static_cast<QWidget*>(o.przycisk) : o.dalej);
            QCOMPARE(QApplication::focusWidget(), o.okno.focusWidget());
        }
        // The next opening on an empty box: the date last shown, never one outside the
        // program's dates; nothing of the typing left.
        o.pole->clear();
        QVERIFY(test::DajFokus(o.przycisk));
        QDate nastepny;
        bool liniaWidac = true;
        Podczas p2([&] {
            QCalendarWidget* k = roboczy ? FormKalendarz::instancja()->kalendarz() : FormKalendarz1::instancja()->kalendarz();
            nastepny = k->selectedDate();
            test::NaWierzch(k->window());
            liniaWidac = LiniaPisania(k)->isVisible();
            QVERIFY(test::PiszDoFokusu(QStringLiteral("\x1b")));
        });
        QVERIFY(o.nacisnij());
        QVERIFY(WZakresieDatProgramu(nastepny));
        if (!jest.isEmpty()) QCOMPARE(nastepny, QDate::fromString(jest, QStringLiteral("dd.MM.yyyy")));
        QVERIFY(!liniaWidac);
        QCOMPARE(o.pole->text(), QString());
    }

    // What the clerk types into either calendar that is no whole date (letters, a part of a
    // date) is refused under the days and picks nothing: the calendar stays open on the day
    // it showed and the box keeps what it held, empty or filled. Enter picks the day shown
    // only when nothing was typed since the clerk moved to it ("→", "↓": the arrows). The
    // keys reach the focus one by one as the calendar's own loop turns, as a clerk's arrive.
    void enterPicksOnlyWhatWasTypedOrMovedTo_data() {
        QTest::addColumn<bool>("roboczy");
        QTest::addColumn<QString>("bylo");
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<int>("dni");         // the day picked, from the one the calendar opened on
        QTest::addColumn<QString>("odmowa");  // refused: the start of the line under the days
        for (const bool roboczy : {false, true}) {
            const char* k = roboczy ? "working date: " : "";
            const auto wiersz = [&](const char* n) -> QTestData& {
                return QTest::newRow(qPrintable(QString::fromLatin1(k) + QString::fromLatin1(n)));
            };
            wiersz("empty, letters") << roboczy << "" << "abc\n" << 0 << "Data: \nNie wpisano daty.";
            wiersz("filled, letters") << roboczy << "29.12.2026" << "abc\n" << 0 << "Data: \nNie wpisano daty.";
            wiersz("filled, a letter, Enter twice") << roboczy << "29.12.2026" << "x\n\n" << 0 << "Data: \nNie wpisano daty.";
            wiersz("empty, a part of a date") << roboczy << "" << "1206\n" << 0 << "Data: 1206\nTo nie jest data: 1206.";
            wiersz("filled, a part of a date") << roboczy << "29.12.2026" << "1206\n" << 0 << "Data: 1206\nTo nie jest data: 1206.";
            wiersz("filled, a part with dots") << roboczy << "29.12.2026" << "12.06\n" << 0 << "Data: 12.06\nTo nie jest data: 12.06.";
            wiersz("empty, letters and digits") << roboczy << "" << "ab12\n" << 0 << "Data: 12\nTo nie jest data: 12.";
            wiersz("empty, arrows") << roboczy << "" << "→↓\n" << 8 << "";
            wiersz("filled, an arrow") << roboczy << "29.12.2026" << "→\n" << 1 << "";
            wiersz("filled, letters, then an arrow") << roboczy << "29.12.2026" << "abc→\n" << 1 << "";
            wiersz("filled, a part, then an arrow") << roboczy << "29.12.2026" << "12→\n" << 1 << "";
        }
    }
    void enterPicksOnlyWhatWasTypedOrMovedTo() {
        QFETCH(bool, roboczy);
        QFETCH(QString, bylo);
        QFETCH(QString, klawisze);
        QFETCH(int, dni);
        QFETCH(QString, odmowa);
        test::Fixture fx;
        resetFormatDaty();
        OknoZPolem o(roboczy ? Wybierak::Kalendarz : Wybierak::Kalendarz1);
        o.pole->setText(bylo);
        QVERIFY(test::DajFokus(o.przycisk));
        QDate otwarty, poKlawiszach;
        QString linia;
        bool otwarte = false;
        QTimer czekanie;
        Podczas p([&] {
            QCalendarWidget* k = roboczy ? FormKalendarz::instancja()->kalendarz() : FormKalendarz1::instancja()->kalendarz();
            otwarty = k->selectedDate();
            test::NaWierzch(k->window());
            const auto koniec = test::PiszPoKolei(klawisze);
            QObject::connect(&czekanie, &QTimer::timeout, [&, k, koniec] {
                if (!*koniec) return;
                czekanie.stop();
                if (!k->isVisible()) return;
                otwarte = true;
                poKlawiszach = k->selectedDate();
                linia = LiniaPisania(k)->isVisible() ? LiniaPisania(k)->text() : QString();
                test::PiszDoFokusu(QStringLiteral("\x1b"));
            });
            czekanie.start(5);
        });
        QVERIFY(o.nacisnij());
        if (!bylo.isEmpty()) QCOMPARE(otwarty, QDate::fromString(bylo, QStringLiteral("dd.MM.yyyy")));
        if (!odmowa.isEmpty()) {
            QVERIFY2(otwarte, "refused, the calendar stays open");
            QCOMPARE(poKlawiszach, otwarty);
            QVERIFY2(linia.startsWith(odmowa), qPrintable(linia));
            QCOMPARE(o.pole->text(), bylo);
            QCOMPARE(o.okno.focusWidget(), o.przycisk);
            QVERIFY(fx.messages.texts().isEmpty());
            QVERIFY(fx.messages.beeps >= 1);
        } else {
            QVERIFY2(!otwarte, qPrintable(linia));
            QCOMPARE(o.pole->text(), dataTekst(otwarty.addDays(dni)));
        }
    }

    // A box holding a date outside the program's dates opens the calendar on the date it
    // showed last, and the calendar's range is the program's.
    void theCalendarNeverOpensOutsideTheProgramsDates() {
        test::Fixture fx;
        FormKalendarz1* w = FormKalendarz1::instancja();
        QCOMPARE(w->kalendarz()->minimumDate(), PierwszaDataProgramu());
        QCOMPARE(w->kalendarz()->maximumDate(), OstatniaDataProgramu());
        QCOMPARE(FormKalendarz::instancja()->kalendarz()->minimumDate(), PierwszaDataProgramu());
        w->kalendarz()->setSelectedDate(QDate(2024, 5, 6));
        for (const char* poza : {"30.12.1899", "01.12.0026"}) {
            QString t = QString::fromLatin1(poza);
            QDate otwarty;
            Podczas p([&] {
                otwarty = w->kalendarz()->selectedDate();
                w->reject();
            });
            QCOMPARE(PokazKalendarz1(t, QString()), QDate());
            QCOMPARE(otwarty, QDate(2024, 5, 6));
        }
    }

    // Enter picks in either list of the clock (the keypad's Enter as well), the hour and the
    // minute selected; the box takes them and the focus goes on to the field after the box.
    // Escape in either list picks nothing and gives the focus back to the button.
    void zegarEnterPicksInEitherList_data() {
        QTest::addColumn<bool>("godziny");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<QString>("jest");
        QTest::newRow("hours, Enter") << true << int(Qt::Key_Return) << "09:15";
        QTest::newRow("hours, the keypad's Enter") << true << int(Qt::Key_Enter) << "09:15";
        QTest::newRow("minutes, Enter") << false << int(Qt::Key_Return) << "09:15";
        QTest::newRow("hours, Escape") << true << int(Qt::Key_Escape) << "08:00";
        QTest::newRow("minutes, Escape") << false << int(Qt::Key_Escape) << "08:00";
    }
    void zegarEnterPicksInEitherList() {
        QFETCH(bool, godziny);
        QFETCH(int, klawisz);
        QFETCH(QString, jest);
        test::Fixture fx;
        OknoZPolem o(Wybierak::Zegar);
        o.pole->setText(QStringLiteral("08:00"));
        QVERIFY(test::DajFokus(o.przycisk));
        bool otwarte = true;
        Podczas p([&] {
            FormZegar* z = FormZegar::instancja();
            test::NaWierzch(z);
            QListWidget* lista = godziny ? z->listaGodzin() : z->listaMinut();
            QVERIFY(test::DajFokus(lista));
            // the hour and the minute moved to by the arrows, as the clerk moves
            QVERIFY(test::DajFokus(z->listaGodzin()));
            QTest::keyClick(z->listaGodzin(), Qt::Key_Down);
            QVERIFY(test::DajFokus(z->listaMinut()));
            for (int i = 0; i < 15; ++i) QTest::keyClick(z->listaMinut(), Qt::Key_Down);
            QVERIFY(test::DajFokus(lista));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(klawisz));
            otwarte = z->isVisible();
        });
        QVERIFY(o.nacisnij());
        QVERIFY(!otwarte);
        QCOMPARE(o.pole->text(), jest);
        QCOMPARE(o.okno.focusWidget(), jest == QLatin1String("08:00") ? static_cast<QWidget*>(o.przycisk) : o.dalej);
        QCOMPARE(QApplication::focusWidget(), o.okno.focusWidget());
        QCOMPARE(fx.messages.beeps, 0);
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
