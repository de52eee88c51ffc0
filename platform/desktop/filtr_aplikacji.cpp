#include "platform/desktop/filtr_aplikacji.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <typeinfo>

namespace tavrel {

namespace {

// A guard's place, kept while it is off: its kind (two kinds of one name in two files are
// two kinds) and its name.
struct MiejsceStrazyWKolejce {
    const std::type_info* rodzaj;
    QString nazwa;
    QPointer<QObject> filtr;  // the guard while on
    bool jest(const QObject* f) const { return *rodzaj == typeid(*f) && nazwa == f->objectName(); }
};

// The one filter on the application: every event handed to the guards on, in their order.
class KolejkaStrazy : public QObject {
public:
    using QObject::QObject;
    QList<MiejsceStrazyWKolejce> miejsca;

    bool eventFilter(QObject* o, QEvent* e) override {
        // a guard switched off or on while an event goes through changes the next event's way
        const QList<MiejsceStrazyWKolejce> teraz = miejsca;
        for (const MiejsceStrazyWKolejce& m : teraz)
            if (m.filtr && m.filtr->eventFilter(o, e)) return true;
        return false;
    }
};

KolejkaStrazy* kolejka() {
    static QPointer<KolejkaStrazy> k;
    if (!k && qApp) {
        k = new KolejkaStrazy(qApp);
        qApp->installEventFilter(k);
    }
    return k;
}

}  // namespace

void FiltrNaAplikacji(QObject* filtr, bool wlacz) {
    KolejkaStrazy* k = filtr ? kolejka() : nullptr;
    if (!k) return;
    for (MiejsceStrazyWKolejce& m : k->miejsca) {
        if (!m.jest(filtr) && m.filtr != filtr) continue;
        if (!wlacz) {
            if (m.filtr == filtr) m.filtr = nullptr;
        } else if (!m.filtr) {
            m.filtr = filtr;
        }
        return;
    }
    if (wlacz) k->miejsca << MiejsceStrazyWKolejce{&typeid(*filtr), filtr->objectName(), filtr};
}

QList<QObject*> StrazeWKolejnosci() {
    QList<QObject*> s;
    if (KolejkaStrazy* k = kolejka())
        for (const MiejsceStrazyWKolejce& m : k->miejsca)
            if (m.filtr) s << m.filtr.data();
    return s;
}

}  // namespace tavrel
