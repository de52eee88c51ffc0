// Every picker button of every window the main window opens by name and of the programmes'
// windows ("..." beside a date box, "gg:mm" beside an hour box), in each state its own
// buttons reach (ObejdzStany), found by the walk and pressed as the clerk presses it (the
// focus given to it, Space): with the box holding a value, the picker opens on that date or
// hour (the clock on 08:00 shows 08 and 00); closed by its title bar's × or by Escape it
// leaves the box and every other box of the window as they were, with no message, and the
// focus on its button; a pick (a day moved to and Enter, a date typed into the calendar and
// Enter, Enter in either list of the clock) is written into the box and the focus goes on as
// Tab goes from the button, the same in every window; letters or a part of a date typed into
// a calendar and Enter pick nothing, the calendar staying open until Escape. A box beside a
// picker button that cannot be typed into is one the calendar fills from the keys typed into
// it. In each state, and after each pick, every line box and typed list shows its value from
// its start, the one the focus is in too.
#include "kazde_okno.h"
#include "spacer_wspolne.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include "core/FormKalendarz1.h"
#include "core/FormZegar.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/pole_godziny.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

// A button opening a picker: "..." named for a date (Com…Dat…), or the clock's "gg:mm".
bool przyciskWyboru(const QPushButton* b, const QWidget* okno) {
    const QString t = b->text(), n = b->objectName();
    return b->isVisibleTo(okno) && b->isEnabled() &&
           ((t == QLatin1String("...") && n.contains(QLatin1String("Dat"))) || t == QLatin1String("gg:mm"));
}

// The box the button stands beside: the one of its name (ComDataPobr: TextDataPobr), else the
// nearest line box at its left on its line.
QLineEdit* poleObok(QPushButton* b, QWidget* okno) {
    if (auto* p = okno->findChild<QLineEdit*>(QStringLiteral("Text") + b->objectName().mid(3)); p && p->isVisibleTo(okno))
        return p;
    const QRect r(b->mapTo(okno, QPoint(0, 0)), b->size());
    QLineEdit* obok = nullptr;
    int najblizej = 1 << 20;
    for (QLineEdit* p : okno->findChildren<QLineEdit*>()) {
        if (!p->isVisibleTo(okno) || qobject_cast<QWidget*>(p->parent()) != p->parentWidget() ||
            p->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect q(p->mapTo(okno, QPoint(0, 0)), p->size());
        if (q.right() > r.left() + 2 || q.bottom() < r.center().y() || q.top() > r.center().y()) continue;
        if (r.left() - q.right() < najblizej) {
            najblizej = r.left() - q.right();
            obok = p;
        }
    }
    return obok;
}

// What every box of the window shows.
QStringList pola(QWidget* okno) {
    QStringList t;
    for (QLineEdit* p : okno->findChildren<QLineEdit*>()) t << p->objectName() + u'=' + p->displayText();
    return t;
}

// How the picker is left: its ×, Escape, a pick by the arrows and Enter (the clock: Enter in
// its minutes), a pick typed (the calendar: the date typed with its dots, then Enter; the
// clock: Enter in its hours), or (a calendar only) Escape after letters and then a part of a
// date were each typed and refused with Enter.
enum class Zamkniecie { Krzyzyk, Escape, Wybor, Wpisany, NieData };

struct LicznikiWyborow {
    int kalendarzy = 0, zegarow = 0;
};

// The button clicked with the box holding `wartosc`, the picker closed as `jak`: what the
// picker opened on (a date "dd.MM.yyyy" or "hh:mm"), the value picked (empty: none), and
// what a calendar closed by a text that is no date did (empty: stayed open, refusing it).
struct Otwarcie {
    QString otwarty, wybrane, okno, nieDataZamknela;
};
Otwarcie otworz(QPushButton* b, Zamkniecie jak) {
    Otwarcie o;
    QTimer straz;
    straz.setSingleShot(true);
    QObject::connect(&straz, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->hide();
    });
    straz.start(5000);
    QTimer::singleShot(0, b, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        o.okno = m->objectName().isEmpty() ? QString::fromLatin1(m->metaObject()->className()) : m->objectName();
        if (auto* k = qobject_cast<FormKalendarz1*>(m)) {
            o.otwarty = k->kalendarz()->selectedDate().toString(QStringLiteral("dd.MM.yyyy"));
            const QDate d = k->kalendarz()->selectedDate();
            if (jak == Zamkniecie::Wybor) {
                const QDate inna = d.addDays(d.day() == 15 ? -1 : 15 - d.day());
                k->kalendarz()->setSelectedDate(inna);
                o.wybrane = inna.toString(QStringLiteral("dd.MM.yyyy"));
                QTest::keyClick(k->kalendarz()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")), Qt::Key_Return);
                return;
            }
            if (jak == Zamkniecie::Wpisany) {
                const QDate inna = d.addDays(d.day() == 16 ? -1 : 16 - d.day());
                o.wybrane = inna.toString(QStringLiteral("dd.MM.yyyy"));
                test::NaWierzch(k);  // the clerk's keys reach the calendar once it is up
                test::PiszDoFokusu(o.wybrane + u'\n');
                if (k->isVisible()) k->hide();  // not taken: the fault is reported by what it left
                return;
            }
            if (jak == Zamkniecie::NieData) {
                test::NaWierzch(k);
                for (const char* nieData : {"abc\n", "1206\n"}) {
                    test::PiszDoFokusu(QString::fromLatin1(nieData));
                    if (!k->isVisible()) {
                        o.nieDataZamknela = QString::fromLatin1(nieData).trimmed();
                        return;
                    }
                }
            }
        } else if (auto* z = qobject_cast<FormZegar*>(m)) {
            o.otwarty = FormZegar::wybrany(z->listaGodzin()) + u':' + FormZegar::wybrany(z->listaMinut());
            if (jak == Zamkniecie::Wybor || jak == Zamkniecie::Wpisany) {
                FormZegar::wybierz(z->listaGodzin(), QStringLiteral("09"));
                FormZegar::wybierz(z->listaMinut(), QStringLiteral("15"));
                o.wybrane = QStringLiteral("09:15");
                QListWidget* lista = jak == Zamkniecie::Wybor ? z->listaMinut() : z->listaGodzin();
                lista->setFocus();
                QTest::keyClick(lista, Qt::Key_Return);
                if (z->isVisible()) z->hide();
                return;
            }
        }
        if (jak == Zamkniecie::Krzyzyk) test::ZamknijZPaskaTytulu(m);
        else if (QWidget* f = QApplication::focusWidget(); f && f->window() == m) QTest::keyClick(f, Qt::Key_Escape);
        else QTest::keyClick(m, Qt::Key_Escape);
        if (m->isVisible()) m->hide();  // not closed: the fault is reported by what it left
    });
    // pressed as the clerk presses it: the focus on the button, Space
    if (test::DajFokus(b)) QTest::keyClick(b, Qt::Key_Space);
    else b->click();
    QApplication::processEvents();
    return o;
}

// Where Tab from the button takes the focus (then given back to the button).
QWidget* poTabulatorze(QPushButton* b) {
    if (!test::DajFokus(b)) return nullptr;
    QTest::keyClick(b, Qt::Key_Tab);
    QWidget* dalej = QApplication::focusWidget();
    test::DajFokus(b);
    return dalej;
}

QString nazwa(const QWidget* w) {
    return !w ? QStringLiteral("nothing") : w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QStringList wadyWyborow(QWidget* okno, const QString& stan, LicznikiWyborow& n) {
    QStringList wady;
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
    // the window's working date, the month its date checks ask for
    const QLabel* labData = okno->findChild<QLabel*>(QStringLiteral("LabData"));
    QDate robocza = labData ? QDate::fromString(labData->text().trimmed(), QStringLiteral("dd.MM.yyyy")) : QDate();
    if (!robocza.isValid()) robocza = g().DataRobocza.isValid() ? g().DataRobocza : QDate::currentDate();
    // a day of that month other than today, which a picker closed on the old way would write
    robocza = QDate(robocza.year(), robocza.month(), QDate::currentDate().day() == 1 ? 2 : 1);
    // every value the state loaded shown from its start, in the box the focus is in too
    for (const QString& w : test::WartosciBezFokusuNieOdPoczatku(okno) + test::WartoscWPoluNieOdPoczatku(okno)) wady << stan + QStringLiteral(": ") + w;
    for (QPushButton* b : okno->findChildren<QPushButton*>()) {
        if (!okno->isVisible() || !przyciskWyboru(b, okno)) continue;
        QPointer<QLineEdit> p = poleObok(b, okno);
        const QString gdzie = stan + QStringLiteral(" / ") + b->objectName();
        if (!p) {
            wady << gdzie + QStringLiteral(": no box beside it");
            continue;
        }
        const bool godzina = PoleGodziny(p);
        if (p->isReadOnly() && !JestPolemZKalendarza(p))
            wady << gdzie + QStringLiteral(": its box %1 takes no typing, and no typing opens the picker").arg(p->objectName());
        const QString bylo = p->text();
        const QString wartosc = godzina ? QStringLiteral("08:00") : robocza.toString(QStringLiteral("dd.MM.yyyy"));
        for (const Zamkniecie jak :
             {Zamkniecie::Krzyzyk, Zamkniecie::Escape, Zamkniecie::Wybor, Zamkniecie::Wpisany, Zamkniecie::NieData}) {
            if (jak == Zamkniecie::NieData && godzina) continue;
            const bool wybor = jak == Zamkniecie::Wybor || jak == Zamkniecie::Wpisany;
            const QString w = gdzie + (jak == Zamkniecie::Krzyzyk  ? QStringLiteral(" / the ×")
                                       : jak == Zamkniecie::Escape ? QStringLiteral(" / Escape")
                                       : jak == Zamkniecie::Wybor  ? QStringLiteral(" / a pick")
                                       : jak == Zamkniecie::NieData ? QStringLiteral(" / no date typed")
                                                                    : QStringLiteral(" / a pick typed"));
            p->setText(wartosc);
            const QPointer<QWidget> dalej = poTabulatorze(b);
            const QStringList przed = pola(okno);
            msg::Recorder rec;
            const Otwarcie o = otworz(b, jak);
            if (!p || !okno->isVisible()) {
                wady << w + QStringLiteral(": the window or its box went");
                break;
            }
            if (o.okno.isEmpty()) {
                wady << w + QStringLiteral(": no picker opened");
                break;
            }
            if (o.otwarty != wartosc) wady << w + QStringLiteral(": %1 opened on %2 with the box holding %3").arg(o.okno, o.otwarty, wartosc);
            if (!o.nieDataZamknela.isEmpty())
                wady << w + QStringLiteral(": \"%1\" and Enter closed the calendar").arg(o.nieDataZamknela);
            if (!wybor) {
                if (pola(okno) != przed) wady << w + QStringLiteral(": the box holds \"%1\" (was %2)").arg(p->displayText(), wartosc);
            } else if (p->text() != o.wybrane && rec.texts().isEmpty()) {  // else refused by the window, saying why
                wady << w + QStringLiteral(": picked %1, the box holds \"%2\"").arg(o.wybrane, p->text());
            } else {
                // the pick and what it set off shown from their start
                for (const QString& x : test::WartosciBezFokusuNieOdPoczatku(okno) + test::WartoscWPoluNieOdPoczatku(okno))
                    wady << w + QStringLiteral(": ") + x;
            }
            // what a pick sets off (a check of the month, the age from a birth date) is the window's
            if (!wybor && !rec.texts().isEmpty())
                wady << w + QStringLiteral(": said ") + rec.texts().join(QStringLiteral(" | "));
            // the focus: on the button without a pick, on where Tab goes from it after one (a
            // window's refusal of the pick, saying why, puts it where the refusal says)
            if (dalej && (!wybor || rec.texts().isEmpty())) {
                QApplication::processEvents();
                QWidget* ma = okno->isVisible() ? okno->focusWidget() : nullptr;
                QWidget* powinien = wybor ? dalej.data() : b;
                if (ma != powinien || QApplication::focusWidget() != powinien)
                    wady << w + QStringLiteral(": the focus is on %1 (the window's: %2), not on %3")
                                    .arg(nazwa(QApplication::focusWidget()), nazwa(ma), nazwa(powinien));
            }
        }
        ++(godzina ? n.zegarow : n.kalendarzy);
        if (p) p->setText(bylo);
    }
    return wady;
}

void podsumujWybory(const QStringList& wady, const LicznikiWyborow& n) {
    for (const QString& w : wady) qInfo("%s", qPrintable(w));
    qInfo("%d calendar buttons, %d clock buttons tried", n.kalendarzy, n.zegarow);
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
}

void wyboryWOknach(int od, int co) {
    const test::Pulpit pulpit(QSize(1280, 800));
    QStringList wady;
    LicznikiWyborow n;
    const test::Ogladaj stan = [&](QWidget* w, const QString& s) { wady << wadyWyborow(w, s, n); };
    test::KazdeOkno(od, co, [&](QWidget* w, const QString& nazwa) {
        stan(w, nazwa);
        test::ObejdzStany(w, nazwa, stan, 2);
    });
    podsumujWybory(wady, n);
    QVERIFY(n.kalendarzy > 20 / co);
}

// The programmes' windows reached from the main window as a clerk reaches them, walked.
void wyboryWProgramach() {
    QStringList wady;
    LicznikiWyborow n;
    const test::Ogladaj stan = [&](QWidget* w, const QString& s) { wady << wadyWyborow(w, s, n); };
    test::KazdeOknoProgramow([&](QWidget* w, const QString& nazwa) {
        stan(w, nazwa);
        test::ObejdzStany(w, nazwa, stan, 2);
    });
    if (QTest::currentTestFailed()) return;
    podsumujWybory(wady, n);
    QVERIFY(n.zegarow >= 1);
}

}  // namespace

class WyboryWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPickerClosedWithoutAPickLeavesTheBox() { wyboryWOknach(0, 2); }
};
TAVREL_TEST(WyboryWOknachTest)

// The other half of the registered windows.
class WyboryWOknachDrugieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPickerClosedWithoutAPickLeavesTheBox() { wyboryWOknach(1, 2); }
};
TAVREL_TEST(WyboryWOknachDrugieTest)

// The programmes' own windows (the trichinella batch with its clock among them).
class WyboryWOknachProgramowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPickerClosedWithoutAPickLeavesTheBox() { wyboryWProgramach(); }
};
TAVREL_TEST(WyboryWOknachProgramowTest)

#include "test_okna_wybory.moc"
