// Every hour box and every date box of every window the main window opens by name and of
// the programmes' windows, in each state its own buttons reach (ObejdzStany), found by what makes a box an hour or a date
// (its mask, its name), typed key by key as a clerk types:
// - an hour box is the program's one hour box: "25:00", "24:00", "07:61" and "0761" are
//   refused where they stop being an hour (the box keeps what was left, marked), "7" left by
//   Enter is "07:00", "0800", "23:59" and "00:00" are whole hours; with part of an hour
//   left the window's "Zapisz" saves nothing, names the box and puts the focus there;
// - a date box refuses "31.02.2026", "00.01.2026" and "29.02.2025" where the day or month
//   stops existing, and takes "29.02.2024" whole; a masked one holding a date and typed over
//   from its start judges only what is typed ("31122026" over 29.12.2026 is 31.12.2026).
#include "kazde_okno.h"
#include "spacer_wspolne.h"
#include "support/na_ekranie.h"
#include "support/daty_wspolne.h"
#include "support/godziny_wspolne.h"
#include "support/testmain.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "platform/desktop/pola/podpis_pola.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "platform/desktop/pola/pole_daty.h"
#include "platform/desktop/pola/pole_godziny.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>

using namespace tavrel;

namespace {

// Dates typed into an emptied date box: the digits the box then holds, whether it is marked.
struct KlawiszeDaty {
    const char* klawisze;
    const char* cyfry;
    bool oznaczone;
};
const KlawiszeDaty Daty[] = {
    {"31.02.2026", "310", true},
    {"00.01.2026", "0", true},
    {"29.02.2025", "2902202", true},
    {"29.02.2024", "29022024", false},
};

QString cyfry(const QString& t) {
    QString c;
    for (const QChar z : t)
        if (z.isDigit()) c += z;
    return c;
}

// The boxes of the state a clerk can type into.
bool doWpisania(const QLineEdit* p, const QWidget* okno) {
    return p->isVisibleTo(okno) && p->isEnabled() && !p->isReadOnly() && !p->objectName().startsWith(QLatin1String("qt_"));
}

// The state's button "Zapisz" shown and enabled, if any.
QAbstractButton* przyciskZapisz(QWidget* okno) {
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        QString t = b->text();
        t.remove(u'&');
        if (b->isVisibleTo(okno) && b->isEnabled() && !b->isCheckable() && t.trimmed() == QLatin1String("Zapisz")) return b;
    }
    return nullptr;
}

void wpiszKlawisze(QLineEdit* p, const QString& klawisze) {
    p->setText(QStringLiteral("0"));  // a text put in takes a mark left by the last keys off
    p->clear();
    p->setFocus(Qt::TabFocusReason);
    p->setCursorPosition(0);
    for (const QChar k : klawisze) {
        if (k == u'\n') QTest::keyClick(p, Qt::Key_Return);
        else if (k == u'.' && !p->inputMask().isEmpty()) continue;  // the mask's dots stand in place
        else QTest::keyClicks(p, QString(k));
    }
}

struct Liczniki {
    int godzin = 0, dat = 0, zapisow = 0, nadpisanych = 0;
    QSet<QString> wszystkie;  // every hour box seen, typed into or not (window / box)
};

QStringList wadyGodzinIDat(QWidget* okno, const QString& stan, Liczniki& n) {
    QStringList wady;
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
    // every box of the window, hidden, disabled or read-only too: none still masked as an hour
    for (QLineEdit* p : okno->findChildren<QLineEdit*>()) {
        if (RegulaGodziny(p)) n.wszystkie.insert(okno->objectName() + QStringLiteral(" / ") + p->objectName());
        if (WzorMaski(p->inputMask()) == QLatin1String("00:00") || (PoleGodziny(p) && !RegulaGodziny(p)))
            wady << stan + QStringLiteral(" / ") + p->objectName() + QStringLiteral(": an hour box without the program's hour rule (mask \"%1\"%2)").arg(p->inputMask(), RegulaGodziny(p) ? ", the rule given" : "");
    }
    for (QLineEdit* p : okno->findChildren<QLineEdit*>()) {
        if (!doWpisania(p, okno) || WzorMaski(p->inputMask()) == QLatin1String("00:00")) continue;
        const QString gdzie = stan + QStringLiteral(" / ") + p->objectName();
        const QString bylo = p->text();
        if (RegulaGodziny(p)) {
            ++n.godzin;
            QAbstractButton* zapisz = przyciskZapisz(okno);
            for (const test::KlawiszeGodziny& k : test::Godziny) {
                msg::Recorder rec;
                wpiszKlawisze(p, QString::fromLatin1(k.klawisze));
                const QString w = gdzie + QStringLiteral(" / \"%1\"").arg(QString::fromLatin1(k.klawisze).trimmed());
                if (p->text() != QLatin1String(k.widac) || PoleOznaczone(p) != k.oznaczone)
                    wady << w + QStringLiteral(": shows \"%1\"%2").arg(p->text(), PoleOznaczone(p) ? " marked" : "");
                if (!okno->isVisible()) break;
                // what Zapisz does: the save refused with the box named and focused
                const bool dozwolone = PowodNiezapisaniaGodziny(p->text(), PodpisPola(p)).isEmpty();
                if (dozwolone == k.odmowa) wady << w + QStringLiteral(": the save is %1").arg(dozwolone ? "let through" : "refused");
                if (!k.odmowa || !zapisz) continue;
                const int przed = int(rec.entries.size());
                QTest::mouseClick(zapisz, Qt::LeftButton);
                QApplication::processEvents();
                ++n.zapisow;
                const QStringList po = rec.texts().mid(przed);
                if (po.size() != 1 || !po.value(0).startsWith(QStringLiteral("Godzina '")))
                    wady << w + QStringLiteral(": Zapisz said ") + po.join(QStringLiteral(" | "));
                if (QApplication::focusWidget() != p) wady << w + QStringLiteral(": Zapisz left the focus elsewhere");
                if (!okno->isVisible() || !zapisz->isVisible()) {
                    wady << w + QStringLiteral(": Zapisz went on");
                    break;
                }
            }
            p->setText(bylo);
            continue;
        }
        if (PoleNaDate(p)) {
            ++n.dat;
            if (!MaRegulaDaty(p)) {
                wady << gdzie + QStringLiteral(": a date box without the date rule");
                continue;
            }
            for (const KlawiszeDaty& k : Daty) {
                msg::Recorder rec;
                wpiszKlawisze(p, QString::fromLatin1(k.klawisze));
                if (cyfry(p->text()) != QLatin1String(k.cyfry) || PoleOznaczone(p) != k.oznaczone)
                    wady << gdzie + QStringLiteral(" / \"%1\": shows \"%2\"%3")
                                        .arg(QString::fromLatin1(k.klawisze), p->displayText(), PoleOznaczone(p) ? " marked" : "");
            }
            // a date held, typed over from the box's start
            if (!p->inputMask().isEmpty()) {
                ++n.nadpisanych;
                for (const test::NadpisanieDaty& d : test::NadpisaniaDat()) {
                    msg::Recorder rec;
                    p->setFocus(Qt::TabFocusReason);
                    if (const QString w = test::NadpiszDate(p, d); !w.isEmpty()) wady << gdzie + QStringLiteral(" / ") + w;
                    if (!okno->isVisible()) break;
                }
            }
            p->setText(bylo);
        }
    }
    return wady;
}

void podsumuj(const QStringList& wady, const Liczniki& n) {
    for (const QString& w : wady) qInfo("%s", qPrintable(w));
    qInfo("%d hour boxes typed into, %d date boxes (%d masked, typed over), %d saves refused; hour boxes seen: %s", n.godzin,
          n.dat, n.nadpisanych, n.zapisow,
          qPrintable(QStringList(n.wszystkie.begin(), n.wszystkie.end()).join(QStringLiteral(", "))));
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
}

void godzinyIDaty(int od, int co) {
    const test::Pulpit pulpit(QSize(1280, 800));
    QStringList wady;
    Liczniki n;
    const test::Ogladaj stan = [&](QWidget* w, const QString& s) { wady << wadyGodzinIDat(w, s, n); };
    const int sprawdzone = test::KazdeOkno(od, co, [&](QWidget* w, const QString& nazwa) {
        stan(w, nazwa);
        test::ObejdzStany(w, nazwa, stan, 2);
    });
    podsumuj(wady, n);
    QVERIFY(sprawdzone > 20 / co);
    QVERIFY(n.godzin > 4 / co);
    QVERIFY(n.dat > 20 / co);
    QVERIFY(n.nadpisanych > 10 / co);
}

// The programmes' windows reached from the main window as a clerk reaches them, walked.
void godzinyWProgramach() {
    QStringList wady;
    Liczniki n;
    const test::Ogladaj stan = [&](QWidget* w, const QString& s) { wady << wadyGodzinIDat(w, s, n); };
    test::KazdeOknoProgramow([&](QWidget* w, const QString& nazwa) {
        stan(w, nazwa);
        test::ObejdzStany(w, nazwa, stan, 2);
    });
    if (QTest::currentTestFailed()) return;
    podsumuj(wady, n);
    QVERIFY(n.godzin >= 8);
}

}  // namespace

class GodzinyIDatyWOknachTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyHourAndDateBoxIsTheProgramsOne() { godzinyIDaty(0, 2); }
};
TAVREL_TEST(GodzinyIDatyWOknachTest)

// The other half of the registered windows.
class GodzinyIDatyWOknachDrugieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyHourAndDateBoxIsTheProgramsOne() { godzinyIDaty(1, 2); }
};
TAVREL_TEST(GodzinyIDatyWOknachDrugieTest)

// The programmes' own windows, which their entries open over the programme's database
// (the batch windows with their sending and loading hours, the single-sample registers,
// the reports), each reached as a clerk reaches it and walked the same way.
class GodzinyWOknachProgramowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyHourAndDateBoxIsTheProgramsOne() { godzinyWProgramach(); }
};
TAVREL_TEST(GodzinyWOknachProgramowTest)

#include "test_okna_godziny.moc"
