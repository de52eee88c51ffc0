#include "programmes/billing/godziny_rachunku.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

namespace tavrel::rozliczenia {

namespace {

// Whether `t` is "hh:mm" or the beginning of one, a place at a time.
bool poczatekGodziny(const QString& t) {
    if (t.size() > 5) return false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (i == 2 ? c != u':' : !c.isDigit() || c.unicode() > u'9') return false;
    }
    if (!t.isEmpty() && t[0] > u'2') return false;
    if (t.size() >= 2 && t.left(2).toInt() > 23) return false;
    if (t.size() >= 4 && t[3] > u'5') return false;
    return true;
}

}  // namespace

QValidator::State WalidatorGodziny::validate(QString& tekst, int& pozycja) const {
    if (tekst.isEmpty()) return Acceptable;
    // Digits typed or pasted over the colon's place: the colon goes in between.
    static const QRegularExpression cyfryBezDwukropka(QStringLiteral("^\\d{3,4}$"));
    if (cyfryBezDwukropka.match(tekst).hasMatch()) {
        tekst.insert(2, u':');
        if (pozycja > 2) ++pozycja;
    }
    // A one-digit hour: "9" can begin no other hour, and "1:" has ended its hour, so the
    // leading zero goes in rather than the digit being lost or read as "13:…".
    static const QRegularExpression jednaCyfra(QStringLiteral("^([3-9]|\\d:\\d{0,2})$"));
    if (jednaCyfra.match(tekst).hasMatch()) {
        tekst.prepend(u'0');
        ++pozycja;
        if (tekst.size() == 2) {
            tekst += u':';
            ++pozycja;
        }
    }
    if (!poczatekGodziny(tekst)) return Invalid;
    return tekst.size() == 5 ? Acceptable : Intermediate;
}

void WalidatorGodziny::fixup(QString& tekst) const {
    const QString g = GodzinaRachunku(tekst);
    if (g.size() == 5 && poczatekGodziny(g)) tekst = g;
    else if (tekst.size() == 4 && poczatekGodziny(tekst)) tekst += u'0';  // "08:3": the tens of minutes
}

void UstawPolaGodzin(QWidget* okno, const QList<QLineEdit*>& pola) {
    auto* rule = new WalidatorGodziny(okno);
    for (QLineEdit* p : pola) p->setValidator(rule);
}

QString GodzinaRachunku(const QString& tekst) {
    const QString t = tekst.trimmed();
    static const QRegularExpression cyfra(QStringLiteral("\\d"));
    if (!t.contains(cyfra)) return {};
    // The hour (one or two digits), its colon if written, and the minutes if written.
    static const QRegularExpression godzina(QStringLiteral("^(\\d{1,2}):?(\\d{2})?$"));
    const auto m = godzina.match(t);
    if (!m.hasMatch()) return tekst;
    const QString minuty = m.captured(2).isEmpty() ? QStringLiteral("00") : m.captured(2);
    return m.captured(1).rightJustified(2, u'0') + u':' + minuty;
}

}  // namespace tavrel::rozliczenia
