#include "programmes/common/rejestr_stron.h"

#include <QDialog>
#include <QHash>
#include <utility>

namespace tavrel::wspolne {

namespace {

QHash<QString, PodlaczenieStrony>& strony() {
    static QHash<QString, PodlaczenieStrony> s;
    return s;
}

QStringList& bezStrony() {
    static QStringList okna;
    return okna;
}

}  // namespace

void UstawStronePlikowa(const QString& okno, PodlaczenieStrony podlacz) {
    if (podlacz) strony().insert(okno, std::move(podlacz));
    else strony().remove(okno);
}

QStringList ZarejestrowaneStronyPlikowe() {
    QStringList l = strony().keys();
    l.sort();
    return l;
}

bool DolaczStronePlikowa(QDialog& okno) {
    const QString nazwa = okno.objectName();
    const PodlaczenieStrony podlacz = strony().value(nazwa);
    if (!podlacz) {
        if (!bezStrony().contains(nazwa)) bezStrony().append(nazwa);
        return false;
    }
    podlacz(okno);
    return true;
}

QStringList ZabierzOknaBezStronyPlikowej() { return std::exchange(bezStrony(), {}); }

}  // namespace tavrel::wspolne
