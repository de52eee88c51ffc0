/*
 * Keeps two process-wide lists: the file side registered for each window class, and the names of
 * windows made without one. Registration must come before a window is made, because
 * DolaczStronePlikowa looks the side up once, at that moment, and a later registration does not
 * reach it.
 */
#include "programmes/common/rejestr_stron.h"

#include <QDialog>
#include <QHash>
#include <utility>

namespace tavrel::wspolne {

namespace {

// The key is the address of the class's meta-object, so a derived window class does not find the
// side of its base. Registering a class again replaces its side.
QHash<const QMetaObject*, PodlaczenieStrony>& strony() {
    static QHash<const QMetaObject*, PodlaczenieStrony> s;
    return s;
}

QStringList& bezStrony() {
    static QStringList okna;
    return okna;
}

// A class's name as its window's is given ("FormPartiaCSF"), without its namespace.
QString nazwaKlasy(const QMetaObject& klasa) {
    const QString pelna = QString::fromLatin1(klasa.className());
    // Without a colon lastIndexOf gives -1, so the cut starts at 0 and the whole name stays.
    return pelna.mid(pelna.lastIndexOf(u':') + 1);
}

}  // namespace

void UstawStronePlikowa(const QMetaObject& okno, PodlaczenieStrony podlacz) {
    if (podlacz) strony().insert(&okno, std::move(podlacz));
    else strony().remove(&okno);
}

QStringList ZarejestrowaneStronyPlikowe() {
    QStringList l;
    for (const QMetaObject* klasa : strony().keys()) l << nazwaKlasy(*klasa);
    l.sort();
    return l;
}

bool DolaczStronePlikowa(QDialog& okno, const QMetaObject* klasa) {
    const PodlaczenieStrony podlacz = klasa ? strony().value(klasa) : PodlaczenieStrony();
    if (!podlacz) {
        const QString nazwa = klasa ? nazwaKlasy(*klasa) : okno.objectName();
        if (!bezStrony().contains(nazwa)) bezStrony().append(nazwa);
        return false;
    }
    podlacz(okno);
    return true;
}

QStringList ZabierzOknaBezStronyPlikowej() { return std::exchange(bezStrony(), {}); }

}  // namespace tavrel::wspolne
