#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/pola/pola_edycji.h"

#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/miejsca_pola.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "platform/desktop/pola/pole_daty.h"
#include "platform/desktop/pola/pole_godziny.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace tavrel {

namespace {

// The character a mask shows in a place nothing is typed in ("_" of "00:00;_").
QChar pustyZnak(const QLineEdit* pole) {
    const QString maska = pole->inputMask();
    const qsizetype sr = maska.lastIndexOf(u';');
    return sr >= 0 && sr + 1 < maska.size() ? maska[sr + 1] : QChar(u' ');
}

// The box's text after `wstawka` replaced its selection, or went in at the cursor.
QString tekstPo(const QLineEdit* pole, const QString& wstawka) {
    QString t = pole->text();
    if (pole->hasSelectedText()) return t.replace(pole->selectionStart(), pole->selectedText().size(), wstawka);
    return t.insert(pole->cursorPosition(), wstawka);
}

// The property of a box holding the refusal it was marked with.
constexpr char WlasnoscOdmowyDlugosci[] = "tavrelOdmowaDlugosci";

class StrazPolEdycji : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut && WyjscieZPola(e)) {
            // The clerk leaving the box: the value it holds is one it took (the key past its
            // length was not), and the mark of that key goes.
            auto* p = qobject_cast<QLineEdit*>(o);
            if (auto* c = qobject_cast<QComboBox*>(o)) p = c->lineEdit();
            if (const QVariant odmowa = p ? p->property(WlasnoscOdmowyDlugosci) : QVariant();
                odmowa.isValid() && PowodOznaczenia(p) == odmowa.toString())
                ZdejmijOznaczenie(p);
            return false;
        }
        auto* pole = qobject_cast<QLineEdit*>(o);
        if (!pole || pole->isReadOnly()) return false;
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            const int wolne = PierwszeWolneMiejsce(pole);
            if (wolne >= 0 && !pole->hasSelectedText() && pole->cursorPosition() > wolne) pole->setCursorPosition(wolne);
            return false;
        }
        if (e->type() != QEvent::KeyPress || !pole->inputMask().isEmpty()) return false;
        // An hour or date box refuses a key past its length by its own rule, with its reason.
        if (RegulaGodziny(pole) || MaRegulaDaty(pole)) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        QString wstawka;
        if (k->matches(QKeySequence::Paste)) {
            wstawka = QGuiApplication::clipboard()->text();
            // A pasted line break ends the line: the box takes the first line only.
            wstawka = wstawka.section(u'\n', 0, 0).remove(u'\r');
        } else if (!k->text().isEmpty() && k->text()[0].isPrint() && !(k->modifiers() & Qt::ControlModifier)) {
            wstawka = k->text();
        } else {
            return false;
        }
        const QString po = tekstPo(pole, wstawka);
        QString odmowa = OdmowaDlugosci(pole, int(po.size()));
        if (!odmowa.isEmpty() && ZmierzaDoWpisuListy(pole, po)) return false;
        // a place more than a box of numbers takes, as a key past its length
        if (odmowa.isEmpty()) odmowa = OdmowaMiejsc(pole, pole->text(), po);
        if (odmowa.isEmpty()) return false;
        OdmowKlawisz(pole, odmowa);
        return true;
    }
};

}  // namespace

void OdmowKlawisz(QLineEdit* pole, const QString& powod) {
    QApplication::beep();
    OznaczPole(pole, powod);
    const bool czeka = pole->property(WlasnoscOdmowyDlugosci).isValid();  // an edit already takes the mark off
    pole->setProperty(WlasnoscOdmowyDlugosci, powod);
    if (czeka) return;
    // Edited again, or given another value by the program (a frame emptied or filled, a
    // look-up), the box is no longer the one that refused (a mark of another reason, given
    // since, stays).
    QObject::connect(
        pole, &QLineEdit::textChanged, pole,
        [pole] {
            if (PowodOznaczenia(pole) == pole->property(WlasnoscOdmowyDlugosci).toString()) ZdejmijOznaczenie(pole);
            pole->setProperty(WlasnoscOdmowyDlugosci, QVariant());
        },
        Qt::SingleShotConnection);
}

int PierwszeWolneMiejsce(const QLineEdit* pole) {
    if (pole->inputMask().isEmpty()) return -1;
    const QString widac = pole->displayText();
    const QChar pusty = pustyZnak(pole);
    const qsizetype i = widac.indexOf(pusty);
    return i < 0 ? int(widac.size()) : int(i);
}

QString OdmowaDlugosci(const QLineEdit* pole, int dlugosc) {
    // 32767 is the box's own limit: no column's.
    const int n = DlugoscPola(pole);
    if (n >= 32767 || dlugosc <= n) return {};
    return QStringLiteral("Wartość jest za długa i nie zostanie wpisana: to pole mieści najwyżej %1.").arg(LiczbaZnakow(n));
}

void PilnujPolEdycji(bool wlacz) {
    PrzelaczFiltrAplikacji<StrazPolEdycji>(MiejsceStrazy::PolaEdycji, wlacz);
}

}  // namespace tavrel
