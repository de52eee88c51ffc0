#include "platform/pole_daty.h"

#include "platform/dateformat.h"
#include "platform/dlugosc_pola.h"
#include "platform/messages.h"
#include "platform/oznaczenie_pola.h"

#include <QDate>
#include <algorithm>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QValidator>

namespace tavrel {

namespace {

// The digits of one part of a date ("0_" of a mask gives "0").
QString cyfry(const QString& czesc) {
    QString c;
    for (const QChar z : czesc)
        if (z.isDigit() && z.unicode() <= u'9') c += z;
    return c;
}

// The rule of a date box: a QValidator, as a masked box asks it too, which refuses what
// PowodOdmowyDaty refuses; a refusal while a key is being typed beeps and marks the box.
class WalidatorDaty : public QValidator {
public:
    explicit WalidatorDaty(QLineEdit* pole) : QValidator(pole), pole_(pole) {
        setObjectName(QStringLiteral("tavrel_regula_daty"));
        pole->installEventFilter(this);
        connect(pole, &QLineEdit::textChanged, this, [this] {
            if (oznaczone_ || zostawione_) {
                oznaczone_ = zostawione_ = false;
                ZdejmijOznaczenie(pole_);
            }
        });
    }
    State validate(QString& tekst, int& pozycja) const override {
        // A masked box types over its text: what stands right of the cursor, left from the
        // earlier value, is not typed yet ("3" over "29.12.2026" begins "31", not "39").
        const QString powod = PowodOdmowyDaty(wpisuje_ && !pole_->inputMask().isEmpty() ? DoKursora(tekst, pozycja) : tekst);
        if (powod.isEmpty()) return Acceptable;
        if (klawisz_) {
            // the box keeps what it held: the mark stays on it
            auto* ja = const_cast<WalidatorDaty*>(this);
            ja->oznaczone_ = true;
            OznaczPole(pole_, powod);
            Beep();
        }
        return Invalid;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != pole_) return false;
        // Marked, the box takes a key only where it starts the date anew (over a selection,
        // or emptied); deleting takes the mark off.
        if (e->type() == QEvent::KeyPress && oznaczone_ && PoleOznaczone(pole_) && !pole_->isReadOnly()) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool wpisuje = k->matches(QKeySequence::Paste) ||
                                 (!k->text().isEmpty() && k->text().at(0).isPrint() &&
                                  !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)));
            if (wpisuje && !pole_->hasSelectedText() && !cyfry(pole_->text()).isEmpty()) {
                Beep();
                return true;
            }
        }
        // only a key typed (or pasted) is refused with a signal; a text the program puts in
        // stays as it is
        if (e->type() == QEvent::KeyPress) {
            klawisz_ = !pole_->isReadOnly();
            const auto* k = static_cast<QKeyEvent*>(e);
            wpisuje_ = klawisz_ && (k->matches(QKeySequence::Paste) || (!k->text().isEmpty() && k->text().at(0).isPrint()));
        } else if (e->type() == QEvent::KeyRelease || e->type() == QEvent::FocusOut) {
            klawisz_ = wpisuje_ = false;
        }
        // Left, the box is judged whole: a date the clerk's typing left impossible is marked.
        if (e->type() == QEvent::FocusOut && pole_->isModified() && !pole_->isReadOnly()) {
            const QString powod = PowodOdmowyDaty(pole_->text());
            if (!powod.isEmpty()) {
                zostawione_ = true;
                OznaczPole(pole_, powod);
            }
        }
        return false;
    }

private:
    QLineEdit* pole_;
    bool klawisz_ = false;
    bool wpisuje_ = false;  // the key under way types (or pastes) into the box
    bool oznaczone_ = false;   // a key refused: the box takes only a key that starts it anew
    bool zostawione_ = false;  // left holding no date: marked, typing goes on
};

}  // namespace

QString DoKursora(const QString& tekst, int pozycja) {
    QString t = tekst;
    for (qsizetype i = std::max(pozycja, 0); i < t.size(); ++i)
        if (t[i].isDigit()) t[i] = u'_';
    return t;
}

QString PowodOdmowyDaty(const QString& tekst) {
    if (PodajFormatDaty().compare(DomyslnyFormatDaty, Qt::CaseInsensitive) != 0) return {};
    const QStringList czesci = tekst.split(u'.');
    if (czesci.size() > 3) return {};
    const QString dzien = cyfry(czesci.value(0)), miesiac = cyfry(czesci.value(1)), rok = cyfry(czesci.value(2));
    const int d = dzien.toInt(), m = miesiac.toInt();
    if (dzien.size() == 2 && (d < 1 || d > 31))
        return QStringLiteral("Nie ma dnia %1: dni miesiąca są od 01 do 31.").arg(dzien);
    if (miesiac.size() == 2 && (m < 1 || m > 12))
        return QStringLiteral("Nie ma miesiąca %1: miesiące są od 01 do 12.").arg(miesiac);
    if (dzien.size() != 2 || miesiac.size() != 2) return {};
    // 2000 is a leap year: the longest month of that number
    const int najwiecej = QDate(2000, m, 1).daysInMonth();
    if (d > najwiecej)
        return QStringLiteral("Nie ma dnia %1.%2: ten miesiąc ma najwyżej %3 dni.").arg(dzien, miesiac).arg(najwiecej);
    // (there is no year 0000: that is no date, not a 29th of February)
    if (rok.size() == 4 && rok.toInt() > 0 && !QDate(rok.toInt(), m, d).isValid())
        return QStringLiteral("Nie ma dnia %1.%2.%3: rok %3 nie jest przestępny, luty ma 28 dni.").arg(dzien, miesiac, rok);
    return {};
}

void UstawPoleDaty(QLineEdit* pole) {
    if (!pole || (pole->validator() && !RegulaDlugosci(pole->validator()))) return;
    pole->setValidator(new WalidatorDaty(pole));
}

bool MaRegulaDaty(const QLineEdit* pole) {
    return pole && pole->validator() && pole->validator()->objectName() == QLatin1String("tavrel_regula_daty");
}

}  // namespace tavrel
