/*
 * Keeps each option's stored value as a dynamic property on its button, so the buttons themselves
 * are the only state. Every lookup walks the buttons beneath a frame, at any depth, that carry the
 * property; a null frame gives an empty list, hence no button and an empty text. The choice
 * handler stands apart and joins a step to one button's signals.
 */
#include "platform/desktop/pola/wybor_opcji.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace tavrel {

namespace {

const char* const Wartosc = "tavrelWartoscOpcji";

QList<QAbstractButton*> opcje(const QWidget* ramka) {
    QList<QAbstractButton*> l;
    if (!ramka) return l;
    for (QAbstractButton* b : ramka->findChildren<QAbstractButton*>())
        if (b->property(Wartosc).isValid()) l << b;
    return l;
}

}  // namespace

void UstawWartoscOpcji(QAbstractButton* opcja, const QString& wartosc) { opcja->setProperty(Wartosc, wartosc); }

bool RamkaOpcji(const QWidget* ramka) { return !opcje(ramka).isEmpty(); }

QAbstractButton* OpcjaWartosci(const QWidget* ramka, const QString& wartosc) {
    for (QAbstractButton* b : opcje(ramka))
        if (b->property(Wartosc).toString().trimmed() == wartosc.trimmed()) return b;
    return nullptr;
}

QString WartoscWybranej(const QWidget* ramka) {
    for (QAbstractButton* b : opcje(ramka))
        if (b->isChecked()) return b->property(Wartosc).toString();
    return {};
}

QString TekstOpcji(const QWidget* ramka, const QString& wartosc) {
    const QAbstractButton* b = OpcjaWartosci(ramka, wartosc);
    if (!b) return {};
    QString t = b->text();
    // Doubled ampersands are parked as a control character while the single accelerator marks are
    // removed, then put back as one: "&R && D" becomes "R & D".
    t.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
    return t.trimmed();
}

void PrzyWyborzeOpcji(QAbstractButton* opcja, QObject* kontekst, std::function<void()> krok) {
    QObject::connect(opcja, &QAbstractButton::toggled, kontekst, [krok](bool wybrana) {
        if (wybrana) krok();
    });
    // (a click on the chosen option changes nothing, so it toggles nothing)
    QObject::connect(opcja, &QAbstractButton::clicked, kontekst, [opcja, krok] {
        if (opcja->isChecked()) krok();
    });
}

}  // namespace tavrel
