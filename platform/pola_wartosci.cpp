#include "platform/pola_wartosci.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QVariant>

namespace tavrel {

QString WzorMaski(const QString& maska) {
    // the mask without its blank character ("99:99;_")
    const QString m = maska.section(QLatin1Char(';'), 0, 0);
    QString wzor;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == QLatin1Char('\\') && i + 1 < m.size()) {
            wzor += m[++i];
            continue;
        }
        switch (c.unicode()) {
        case '>':
        case '<':
        case '!':
            break;
        case '9':
        case '0':
        case 'D':
        case 'd':
        case '#':
        case 'H':
        case 'h':
        case 'B':
        case 'b':
            wzor += QLatin1Char('0');
            break;
        case 'A':
        case 'a':
        case 'N':
        case 'n':
        case 'X':
        case 'x':
            wzor += QLatin1Char('W');
            break;
        default:
            wzor += c;
        }
    }
    return wzor;
}

namespace {

// The property declaring a box an hour box (true) or none (false).
constexpr char WlasnoscGodziny[] = "tavrelGodzina";

// "99:99", "00:00;_", "##:##": two digits, a colon, two digits.
bool maskaGodziny(const QString& maska) {
    return !maska.isEmpty() && WzorMaski(maska) == QLatin1String("00:00");
}

}  // namespace

bool PoleGodziny(const QLineEdit* pole) {
    if (!pole) return false;
    // The hour rule (WalidatorGodziny) is known here by its class name alone: the hour box
    // stands on these boxes' forms, not they on it.
    if (pole->validator() && pole->validator()->inherits("tavrel::WalidatorGodziny")) return true;
    if (const QVariant w = pole->property(WlasnoscGodziny); w.isValid()) return w.toBool();
    if (maskaGodziny(pole->inputMask())) return true;
    const QString n = pole->objectName();
    return n.startsWith(QLatin1String("MaskEdBoxGodz")) || n.startsWith(QLatin1String("TextGodz"));
}

QString WzorPola(const QLineEdit* pole) {
    if (const QString m = WzorMaski(pole->inputMask()); !m.isEmpty()) return m;
    if (PoleGodziny(pole)) return QStringLiteral("00:00");
    return {};
}

int SzerokoscTekstuPola(const QLineEdit* pole, const QString& tekst) {
    QStyleOptionFrame o;
    o.initFrom(pole);
    o.lineWidth = pole->hasFrame() ? pole->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, pole) : 0;
    const QMargins m = pole->textMargins();
    // the text with the box's inner margins (as the box lays its text out)
    const int szer = pole->fontMetrics().horizontalAdvance(tekst) + m.left() + m.right() + 4;
    return pole->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(szer, pole->fontMetrics().height()), pole).width();
}

void PelnaMaska(QLineEdit* pole) {
    const QString wzor = WzorPola(pole);
    if (wzor.isEmpty()) return;
    const int szer = SzerokoscTekstuPola(pole, wzor);
    if (pole->maximumWidth() < szer) pole->setMaximumWidth(szer);
    if (pole->minimumWidth() < szer) pole->setMinimumWidth(szer);
}

void PelneMaski(QWidget* w) {
    for (QLineEdit* pole : w->findChildren<QLineEdit*>()) PelnaMaska(pole);
}

void PoczatekPola(QLineEdit* pole) {
    if (!pole->hasFocus() && pole->cursorPosition() != 0 && !pole->hasSelectedText()) pole->setCursorPosition(0);
    if (pole->property("tavrel_poczatek_pola").toBool()) return;
    pole->setProperty("tavrel_poczatek_pola", true);
    // A value the program puts in leaves the cursor at its end (the same value put in again
    // too, which changes no text); typed ones are the clerk's, and so is a selection made by
    // the mouse in a box that takes no focus.
    QObject::connect(pole, &QLineEdit::cursorPositionChanged, pole, [pole](int, int teraz) {
        if (!pole->hasFocus() && teraz != 0 && !pole->hasSelectedText()) pole->setCursorPosition(0);
    });
}

}  // namespace tavrel
