/*
 * Builds refusals, each a message box with the name of the control it concerns, and shows them.
 * PokazOdmowe asks the box first, then finds the control by name, brings it up and sets its
 * selection. The length check takes the same path through OdmowaDlugosci. A process-wide flag,
 * read only under TAVREL_TESTING, decides whether an unknown name goes on to BrakKontrolki.
 */
#include "platform/desktop/odmowa.h"

#include "platform/desktop/dlugosc_pola.h"
#include "platform/desktop/ekran.h"
#include "platform/desktop/kontrolka.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QtGlobal>
#include <utility>

namespace tavrel {

namespace {

bool testy() { return qEnvironmentVariable("TAVREL_TESTING") == QLatin1String("1"); }

bool& konczy() {
    static bool k = true;
    return k;
}

// The control a refusal names, of the kinds a refusal focuses, the typed boxes first; none:
// the check named a control the window lacks.
QWidget* kontrolkaOdmowy(QWidget* okno, const QString& nazwa) {
    // The order decides between controls of one name: QWidget matches them all, so searched
    // earlier it could return a frame in place of the line inside it.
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
    if (testy() && konczy()) BrakKontrolki(okno, nazwa, "kontrolka odmowy");
    return nullptr;
}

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
    // An empty text shows no box and only moves to the control; a null window shows only the box.
    if (!o.okno.text.isEmpty()) msg::ask(o.okno);
    if (o.pole.isEmpty() || !okno) return;
    QWidget* w = kontrolkaOdmowy(okno, o.pole);
    if (!w) return;
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    // A list without editing has no line, so e stays null and its selection is left alone.
    if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
    // Read before PokazKontrolke, since the focus may select the text: a selection already there
    // stays, a new one is dropped unless zaznacz asks for it.
    const bool zaznaczone = e && e->hasSelectedText();
    PokazKontrolke(w);
    if (e) {
        // selected as the refusal says: not by the focus coming to a value the program put there
        if (o.zaznacz) e->selectAll();
        else if (o.naKoniec) e->end(false);
        else if (!zaznaczone && e->hasSelectedText()) e->deselect();
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        if (o.zaznacz) t->selectAll();
        else if (o.naKoniec) t->moveCursor(QTextCursor::End);
    }
}

// Gives back the former value, so that a caller can restore it.
bool ZlaKontrolkaOdmowyKonczy(bool k) { return std::exchange(konczy(), k); }

bool DlugosciPolPrzyjete(const QWidget* ramka) {
    const auto o = OdmowaDlugosci(ramka);
    if (!o) return true;
    PokazOdmowe(const_cast<QWidget*>(ramka), *o);
    return false;
}

}  // namespace tavrel
