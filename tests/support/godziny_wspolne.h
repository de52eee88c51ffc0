// The typing of an hour box, key by key: what each key leaves in the box and whether it
// marks the box (refused: a beep, a red frame, the reason as tooltip). One table for the
// bare rule and every hour box of the windows.
#pragma once
#include "support/kontrolki.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "platform/desktop/pola/pole_godziny.h"

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace tavrel::test {

// A key sequence ('<' Backspace, '*' the whole text selected, '\n' Enter) and the box
// after each key: its text, "!" after it when the box is marked.
struct TypowanieGodziny {
    const char* nazwa;
    const char* klawisze;
    QStringList stany;
};

inline const QList<TypowanieGodziny>& TypowaniaGodzin() {
    static const QList<TypowanieGodziny> t{
        {"a 25th hour: neither the colon nor Enter makes 02:00 of it", "25:00\n", {"2", "2!", "2!", "2!", "2!", "2!"}},
        {"no hour 24", "24:00", {"2", "2!", "2!", "2!", "2!"}},
        {"no 60th minute: no 12:00 made of it", "12:60\n", {"1", "12", "12:", "12:!", "12:!", "12:!"}},
        {"a one-digit hour", "9\n", {"09:", "09:00"}},
        {"a one-digit hour with its colon", "9:3\n", {"09:", "09:", "09:3", "09:30"}},
        {"digits only: the colon in its place", "0800\n", {"0", "08", "08:0", "08:00", "08:00"}},
        {"a one-digit hour and minutes", "9:30", {"09:", "09:", "09:3", "09:30"}},
        {"a one-digit hour ended by its colon", "1:30", {"1", "01:", "01:3", "01:30"}},
        {"the last minute of the day", "2359", {"2", "23", "23:5", "23:59"}},
        {"letters", "ab:", {"!", "!", "!"}},
        {"a letter, then the hour typed anew", "x0800", {"!", "0", "08", "08:0", "08:00"}},
        {"nothing past the minutes", "10:305", {"1", "10", "10:", "10:3", "10:30", "10:30!"}},
        {"no 61st minute: what follows is refused too", "0761\n", {"0", "07", "07!", "07!", "07!"}},
        {"mended by deleting", "25<23:15", {"2", "2!", "", "2", "23", "23:", "23:1", "23:15"}},
        {"mended by typing over", "24*1", {"2", "2!", "2!", "1"}},
    };
    return t;
}

// Runs every sequence of the table on the box (emptied first); a failure names the box,
// the sequence and the key. Enter is pressed only with `zEnterem` (in a window it may also
// act on the window). The box keeps its text.
inline void SprawdzTypowanieGodzin(QLineEdit* p, bool zEnterem = true) {
    const auto* regula = RegulaGodziny(p);
    QVERIFY2(regula, qPrintable(p->objectName()));
    const QString bylo = p->text();
    const QString podpowiedz = p->toolTip();
    msg::Recorder rec;
    for (const TypowanieGodziny& c : TypowaniaGodzin()) {
        p->setText(QStringLiteral("0"));  // a text put in takes a mark left by the last sequence off
        p->clear();
        QVERIFY(!regula->oznaczone());
        QVERIFY(DajFokus(p));
        const QString klawisze = QString::fromUtf8(c.klawisze);
        QCOMPARE(klawisze.size(), c.stany.size());
        for (int i = 0; i < klawisze.size(); ++i) {
            const int sygnaly = rec.beeps;
            const QChar k = klawisze[i];
            if (k == u'\n' && !zEnterem) continue;
            if (k == u'<') QTest::keyClick(p, Qt::Key_Backspace);
            else if (k == u'*') p->selectAll();
            else if (k == u'\n') QTest::keyClick(p, Qt::Key_Return);
            else QTest::keyClicks(p, QString(k));
            const QString jest = p->text() + (regula->oznaczone() ? QStringLiteral("!") : QString());
            const QString gdzie = p->objectName() + QStringLiteral(" / ") + QString::fromUtf8(c.nazwa) +
                                  QStringLiteral(" / key %1: ").arg(i + 1) + jest;
            QVERIFY2(jest == c.stany[i], qPrintable(gdzie));
            // a refused key beeps (a mark set, or kept against a key typed on); the mark
            // shows in the frame and names its reason
            const bool odmowa = regula->oznaczone() && k != u'*' && k != u'\n' && k != u'<';
            QVERIFY2(rec.beeps == sygnaly + (odmowa ? 1 : 0), qPrintable(gdzie));
            if (regula->oznaczone()) {
                QVERIFY2(!regula->powod().isEmpty() && p->toolTip() == regula->powod(), qPrintable(gdzie));
                QVERIFY2(ObrysOznaczenia(p), qPrintable(gdzie));
            } else {
                QVERIFY2(p->toolTip() == podpowiedz && !ObrysOznaczenia(p), qPrintable(gdzie));
            }
        }
    }
    p->setText(bylo);
    QVERIFY(!regula->oznaczone());
}

// Keys typed into an emptied hour box ('\n' Enter), what the box then shows, whether it is
// marked, and whether a save is refused.
struct KlawiszeGodziny {
    const char* klawisze;
    const char* widac;
    bool oznaczone;
    bool odmowa;
};
inline constexpr KlawiszeGodziny Godziny[] = {
    {"25:00", "2", true, true},      {"24:00", "2", true, true},      {"07:61", "07:", true, true},
    {"0761", "07", true, true},      {"7\n", "07:00", false, false},  {"0800", "08:00", false, false},
    {"23:59", "23:59", false, false}, {"00:00", "00:00", false, false},
};

// The rows of a data-driven test over Godziny: "klawisze", "widac" and "zapisane" (what a
// save stores: empty where it is refused).
inline void WierszeGodzin() {
    QTest::addColumn<QString>("klawisze");
    QTest::addColumn<QString>("widac");
    QTest::addColumn<QString>("zapisane");
    for (const KlawiszeGodziny& g : Godziny) {
        const QString klawisze = QString::fromLatin1(g.klawisze);
        const QString nazwa = klawisze.endsWith(u'\n') ? klawisze.chopped(1) + QStringLiteral(", left by Enter") : klawisze;
        QTest::newRow(qPrintable(nazwa)) << klawisze << QString::fromLatin1(g.widac)
                                         << (g.odmowa ? QString() : QString::fromLatin1(g.widac));
    }
}

}  // namespace tavrel::test
