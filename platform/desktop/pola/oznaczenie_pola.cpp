#include "platform/desktop/pola/oznaczenie_pola.h"

#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace tavrel {

namespace {

constexpr const char* kPowod = "tavrel_oznaczenie_powod";
constexpr const char* kPodpowiedz = "tavrel_oznaczenie_podpowiedz";
constexpr const char* kStyl = "tavrel_oznaczenie_styl";

// The Qt class the style rule names: a class of ours (in a namespace) is no selector, so
// the nearest Qt class above it stands for it.
QString klasaQt(const QWidget* w) {
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
        const QString nazwa = QString::fromLatin1(m->className());
        if (nazwa.startsWith(u'Q') && !nazwa.contains(u':')) return nazwa;
    }
    return QStringLiteral("QWidget");
}

}  // namespace

void OznaczPole(QWidget* pole, const QString& powod) {
    if (!pole) return;
    if (!PoleOznaczone(pole)) {
        pole->setProperty(kPodpowiedz, pole->toolTip());
        pole->setProperty(kStyl, pole->styleSheet());
    }
    pole->setProperty(kPowod, powod.isEmpty() ? QStringLiteral(" ") : powod);
    pole->setToolTip(powod);
    pole->setStyleSheet(QStringLiteral("%1 { border: 2px solid red; }").arg(klasaQt(pole)));
}

void ZdejmijOznaczenie(QWidget* pole) {
    if (!pole || !PoleOznaczone(pole)) return;
    pole->setToolTip(pole->property(kPodpowiedz).toString());
    pole->setStyleSheet(pole->property(kStyl).toString());
    pole->setProperty(kPowod, QVariant());
    pole->setProperty(kPodpowiedz, QVariant());
    pole->setProperty(kStyl, QVariant());
}

bool PoleOznaczone(const QWidget* pole) {
    return pole && pole->property(kPowod).isValid();
}

QString PowodOznaczenia(const QWidget* pole) {
    return PoleOznaczone(pole) ? pole->property(kPowod).toString().trimmed() : QString();
}

}  // namespace tavrel
