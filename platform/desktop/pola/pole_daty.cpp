#include "platform/desktop/pola/pole_daty.h"

#include "platform/data_wpisana.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/oznaczenie_pola.h"

#include <algorithm>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace tavrel {

namespace {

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
            if (wpisuje && !pole_->hasSelectedText() && !CyfryCzesciDaty(pole_->text()).isEmpty()) {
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
    const DataWpisana d = CzytajDateWpisana(tekst);
    return d.niemozliwa ? d.odmowa : QString();
}

void UstawPoleDaty(QLineEdit* pole) {
    if (!pole || (pole->validator() && !RegulaDlugosci(pole->validator()))) return;
    pole->setValidator(new WalidatorDaty(pole));
}

bool MaRegulaDaty(const QLineEdit* pole) {
    return pole && pole->validator() && pole->validator()->objectName() == QLatin1String("tavrel_regula_daty");
}

}  // namespace tavrel
