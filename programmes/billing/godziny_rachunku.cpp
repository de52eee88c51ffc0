#include "programmes/billing/godziny_rachunku.h"

#include "platform/messages.h"
#include "platform/oznaczenie_pola.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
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

// The typing aids of the rule: digits typed or pasted over the colon's place get the colon
// in between, and a one-digit hour its leading zero ("9" can begin no other hour, and "1:"
// has ended its hour, so the zero goes in rather than the digit being lost or read as
// "13:…").
void przygotuj(QString& tekst, int& pozycja) {
    static const QRegularExpression cyfryBezDwukropka(QStringLiteral("^\\d{3,4}$"));
    if (cyfryBezDwukropka.match(tekst).hasMatch()) {
        tekst.insert(2, u':');
        if (pozycja > 2) ++pozycja;
    }
    static const QRegularExpression jednaCyfra(QStringLiteral("^([3-9]|\\d:\\d{0,2})$"));
    if (jednaCyfra.match(tekst).hasMatch()) {
        tekst.prepend(u'0');
        ++pozycja;
        if (tekst.size() == 2) {
            tekst += u':';
            ++pozycja;
        }
    }
}

}  // namespace

WalidatorGodziny::WalidatorGodziny(QLineEdit* pole) : QValidator(pole), pole_(pole) {
    pole->installEventFilter(this);
    connect(pole, &QLineEdit::textChanged, this, [this] {
        if (oznaczone_) zdejmijZnak();
    });
}

QValidator::State WalidatorGodziny::validate(QString& tekst, int& pozycja) const {
    if (tekst.isEmpty()) return Acceptable;
    przygotuj(tekst, pozycja);
    if (!poczatekGodziny(tekst)) return Invalid;
    return tekst.size() == 5 ? Acceptable : Intermediate;
}

void WalidatorGodziny::fixup(QString& tekst) const {
    if (oznaczone_) return;  // what a refusal left is no hour begun
    const QString g = GodzinaRachunku(tekst);
    if (g.size() == 5 && poczatekGodziny(g)) tekst = g;
    else if (tekst.size() == 4 && poczatekGodziny(tekst)) tekst += u'0';  // "08:3": the tens of minutes
}

bool WalidatorGodziny::eventFilter(QObject* o, QEvent* e) {
    if (o != pole_ || e->type() != QEvent::KeyPress || pole_->isReadOnly()) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    QString wstawiane;
    if (k->matches(QKeySequence::Paste)) wstawiane = QGuiApplication::clipboard()->text();
    else if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) wstawiane = k->text();
    if (wstawiane.isEmpty() || !wstawiane.at(0).isPrint()) return false;
    return odmow(wstawiane);
}

bool WalidatorGodziny::odmow(const QString& wstawiane) {
    QString tekst = pole_->text();
    int pozycja = pole_->cursorPosition();
    const bool zaznaczone = pole_->hasSelectedText();
    if (zaznaczone) {
        pozycja = pole_->selectionStart();
        tekst.remove(pozycja, pole_->selectedText().size());
    }
    // Marked, the box takes a key only where it starts the hour anew.
    if (oznaczone_ && !zaznaczone && !tekst.isEmpty()) {
        Beep();
        return true;
    }
    if (wstawiane == QLatin1String(":") && pozycja == 3 && tekst.size() >= 3 && tekst[2] == u':') return true;
    tekst.insert(pozycja, wstawiane);
    pozycja += int(wstawiane.size());
    if (validate(tekst, pozycja) != Invalid) return false;
    oznacz(PowodOdmowyGodziny(tekst));
    Beep();
    return true;
}

void WalidatorGodziny::oznacz(const QString& powod) {
    oznaczone_ = true;
    powod_ = powod;
    OznaczPole(pole_, powod);
}

void WalidatorGodziny::zdejmijZnak() {
    oznaczone_ = false;
    powod_.clear();
    ZdejmijOznaczenie(pole_);
}

QString PowodOdmowyGodziny(const QString& wpisany) {
    QString t = wpisany;
    int pozycja = int(t.size());
    przygotuj(t, pozycja);
    if (t.isEmpty() || poczatekGodziny(t)) return {};
    const QString wzor = QStringLiteral(" Godzinę wpisuje się jako godziny i minuty, np. 08:30.");
    for (const QChar c : t)
        if (c != u':' && (!c.isDigit() || c.unicode() > u'9'))
            return QStringLiteral("Znak \"%1\" nie należy do godziny.").arg(c) + wzor;
    if (t.size() > 5) return QStringLiteral("Godzina jest już wpisana w całości.") + wzor;
    for (int i = 0; i < t.size(); ++i)
        if ((i == 2) != (t[i] == u':')) return QStringLiteral("Dwukropek stoi po dwóch cyfrach godziny.") + wzor;
    if (t.left(2).toInt() > 23) return QStringLiteral("Nie ma godziny %1: godziny są od 00 do 23.").arg(t.left(2));
    return QStringLiteral("Minuty są od 00 do 59: nie zaczynają się od %1.").arg(t[3]);
}

const WalidatorGodziny* RegulaGodziny(const QLineEdit* pole) {
    return pole ? qobject_cast<const WalidatorGodziny*>(pole->validator()) : nullptr;
}

void UstawPolaGodzin(QWidget*, const QList<QLineEdit*>& pola) {
    for (QLineEdit* p : pola) p->setValidator(new WalidatorGodziny(p));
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
