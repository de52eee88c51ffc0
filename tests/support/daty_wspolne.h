// A masked date box holding a date, clicked at its start and typed over as a clerk types a
// new date: the digits right of the cursor, left from the date it held, are not yet typed.
// One table for the bare rule and every masked date box of the windows.
#pragma once
#include "platform/desktop/pola/oznaczenie_pola.h"

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTest>

namespace tavrel::test {

// The date the box held, the keys typed from its start, the key refused (its number from 1;
// 0: none) and what the box then shows.
struct NadpisanieDaty {
    const char* nazwa;
    const char* bylo;
    const char* klawisze;
    int odmowa;
    const char* widac;
};

inline const QList<NadpisanieDaty>& NadpisaniaDat() {
    static const QList<NadpisanieDaty> t{
        {"the month's last day", "29.12.2026", "31122026", 0, "31.12.2026"},
        {"a new year", "31.12.2026", "01012027", 0, "01.01.2027"},
        {"a leap day", "29.12.2026", "29022024", 0, "29.02.2024"},
        {"31 February", "29.12.2026", "31022026", 4, "31.02.2026"},
        {"29 February 2025", "29.12.2026", "29022025", 8, "29.02.2026"},
    };
    return t;
}

// The box given `d.bylo`, clicked at its start and typed over key by key: what differs from
// the table, or nothing. The box keeps what it then shows.
inline QString NadpiszDate(QLineEdit* p, const NadpisanieDaty& d) {
    p->setText(QString::fromLatin1(d.bylo));
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->contentsRect().left() + 3, p->height() / 2));
    if (p->cursorPosition() != 0) p->setCursorPosition(0);
    const QString klawisze = QString::fromLatin1(d.klawisze);
    int odmowiony = 0;
    for (int i = 0; i < klawisze.size(); ++i) {
        QTest::keyClicks(p, klawisze.mid(i, 1));
        if (!odmowiony && PoleOznaczone(p)) odmowiony = i + 1;
    }
    if (odmowiony == d.odmowa && p->displayText() == QLatin1String(d.widac) && PoleOznaczone(p) == (d.odmowa > 0)) return {};
    return QStringLiteral("\"%1\" over %2: shows \"%3\"%4").arg(klawisze, QString::fromLatin1(d.bylo), p->displayText(),
                                                            odmowiony ? QStringLiteral(", refused at key %1").arg(odmowiony)
                                                                      : QString());
}

}  // namespace tavrel::test
