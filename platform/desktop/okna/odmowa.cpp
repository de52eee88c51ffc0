#include "platform/desktop/okna/odmowa.h"

#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/sql/akt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QtGlobal>
#include <functional>
#include <utility>

namespace tavrel {

namespace {

bool podTestami() { return qEnvironmentVariable("TAVREL_TESTING") == QLatin1String("1"); }

bool& konczy() {
    static bool k = true;
    return k;
}

// The control a refusal names, of the kinds a refusal focuses, the typed boxes first; none:
// the check named a control the window lacks.
QWidget* kontrolkaOdmowy(QWidget* okno, const QString& nazwa) {
    if (auto* w = okno->findChild<QLineEdit*>(nazwa)) return w;
    if (auto* w = okno->findChild<QComboBox*>(nazwa)) return w;
    if (auto* w = okno->findChild<QPlainTextEdit*>(nazwa)) return w;
    if (auto* w = okno->findChild<QTextEdit*>(nazwa)) return w;
    if (auto* w = okno->findChild<QAbstractSpinBox*>(nazwa)) return w;
    if (auto* w = okno->findChild<QAbstractButton*>(nazwa)) return w;
    if (auto* w = okno->findChild<QAbstractItemView*>(nazwa)) return w;
    if (auto* w = okno->findChild<QWidget*>(nazwa)) return w;  // a frame
    qCritical("%s", qPrintable(QStringLiteral("Odmowa wskazuje kontrolkę %1, której okno %2 nie ma.")
                                   .arg(nazwa, okno->objectName())));
    if (podTestami() && konczy()) BrakKontrolki(okno, nazwa, "kontrolka odmowy");
    return nullptr;
}

// Places the cursor of a refused control as the refusal says when the focus comes back to it
// with its window (once; the clerk's own Tab or click places it as she does).
class KursorOdmowy : public QObject {
public:
    KursorOdmowy(QWidget* w, std::function<void()> ustaw) : QObject(w), ustaw_(std::move(ustaw)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
        if (powod != Qt::MouseFocusReason && powod != Qt::TabFocusReason && powod != Qt::BacktabFocusReason) ustaw_();
        deleteLater();
        parent()->removeEventFilter(this);
        return false;
    }

private:
    std::function<void()> ustaw_;
};

}  // namespace

Odmowa OdmowaZwykla(int numer, const QString& tekst, const QString& pole) {
    return {numer, msg::Box{QString(), tekst, msg::Icon::None}, pole};
}
Odmowa OdmowaOstrzezenie(int numer, const QString& tekst, const QString& pole, const QString& tytul) {
    return {numer, msg::Box{tytul, tekst, msg::Icon::Warning}, pole};
}
Odmowa OdmowaInformacja(int numer, const QString& tekst, const QString& pole, const QString& tytul) {
    return {numer, msg::Box{tytul, tekst, msg::Icon::Information}, pole};
}

std::optional<Odmowa> OdmowaDlugosci(const QWidget* ramka) {
    const auto z = SprawdzDlugosciPol(ramka);
    if (!z) return std::nullopt;
    Odmowa o = OdmowaInformacja(0, z->tekst, z->pole->objectName());
    o.zaznacz = true;
    return o;
}

void PokazOdmowe(QWidget* okno, const Odmowa& o) {
    // A check of an act given up on the server refuses nothing: the act has said why it ended.
    if (sql::aktPorzucony()) return;
    if (!o.okno.text.isEmpty()) msg::ask(o.okno);
    if (o.pole.isEmpty() || !okno) return;
    QWidget* w = kontrolkaOdmowy(okno, o.pole);
    if (!w) return;
    PokazKontrolke(w);
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
    auto* t = qobject_cast<QPlainTextEdit*>(w);
    if (!e && !t) return;
    const bool naKoniec = o.naKoniec;
    QPointer<QLineEdit> pole = e;
    QPointer<QPlainTextEdit> wiele = t;
    const auto ustaw = [pole, wiele, naKoniec] {
        if (pole && naKoniec) pole->end(false);
        else if (pole) pole->selectAll();
        else if (wiele && naKoniec) wiele->moveCursor(QTextCursor::End);
        else if (wiele) wiele->selectAll();
    };
    ustaw();
    // The box just closed, the window is not active again yet: the control holds its
    // window's focus but not the application's, and a box without the focus shows its value
    // from its start (the cursor taken back there) while the focus coming back with the
    // window would select a value the program put there ("PL005" typed over, not typed on).
    // The cursor is placed again as the focus comes.
    if (!w->hasFocus()) new KursorOdmowy(w, ustaw);
}

bool ZlaKontrolkaOdmowyKonczy(bool k) { return std::exchange(konczy(), k); }

bool DlugosciPolPrzyjete(const QWidget* ramka) {
    const auto o = OdmowaDlugosci(ramka);
    if (!o) return true;
    PokazOdmowe(const_cast<QWidget*>(ramka), *o);
    return false;
}

}  // namespace tavrel
