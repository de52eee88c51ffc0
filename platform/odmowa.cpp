/*
 * Builds refusal records and shows them to the user. The makers differ in icon and title only, and
 * the length check wraps its finding in such a record. Showing one puts the message first, then
 * brings the named box into view and settles its selection.
 */
#include "platform/odmowa.h"

#include "platform/dlugosc_pola.h"
#include "platform/ekran.h"

#include <QLineEdit>
#include <QWidget>

namespace tavrel {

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
    if (!o.okno.text.isEmpty()) msg::ask(o.okno);
    if (o.pole.isEmpty() || !okno) return;
    QWidget* w = okno->findChild<QWidget*>(o.pole);
    if (!w) return;
    auto* e = qobject_cast<QLineEdit*>(w);
    // Noted before the box is shown, since focus coming to it can select its text: a selection
    // that was there already stays, a new one is dropped.
    const bool zaznaczone = e && e->hasSelectedText();
    PokazKontrolke(w);
    if (!e) return;
    // selected as the refusal says: not by the focus coming to a value the program put there
    if (o.zaznacz) e->selectAll();
    else if (!zaznaczone && e->hasSelectedText()) e->deselect();
}

}  // namespace tavrel
