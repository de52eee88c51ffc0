/*
 * Puts one filter on the application and hands each event on to the filters joined to it by place.
 * The places switched on are laid out in enum order into one flat list, which events walk; a
 * change to a place or its switch counts only once uloz() has laid that list out anew.
 */
#include "platform/desktop/filtr_aplikacji.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <array>

namespace tavrel {

namespace {

// Holds while the enum runs from 0 without gaps and RysowanieTestu stays last; the values index
// both arrays.
constexpr int LiczbaMiejsc = int(MiejsceStrazy::RysowanieTestu) + 1;

// A list of filters and its one dispatch: each event handed to them in their order until one
// takes it.
class ListaFiltrow {
public:
    void dodaj(QObject* f, bool naPoczatek) {
        filtry_.removeAll(nullptr);
        if (!f || filtry_.contains(f)) return;
        if (naPoczatek)
            filtry_.prepend(f);
        else
            filtry_.append(f);
    }
    bool usun(const QObject* f) {
        filtry_.removeAll(nullptr);
        return filtry_.removeAll(f) > 0;
    }
    void dolacz(const ListaFiltrow& l) {
        for (const QPointer<QObject>& f : l.filtry_)
            if (f) filtry_ << f;
    }
    void wyczysc() { filtry_.clear(); }
    QList<QObject*> filtry() const {
        QList<QObject*> z;
        for (const QPointer<QObject>& f : filtry_)
            if (f) z << f.data();
        return z;
    }
    bool rozdaj(QObject* o, QEvent* e) const {
        // a filter joined or gone while an event goes through changes the next event's way
        const QList<QPointer<QObject>> teraz = filtry_;
        // The copy holds QPointers, so a filter destroyed by an earlier one during this event
        // reads as null and is passed over.
        for (const QPointer<QObject>& f : teraz)
            if (f && f->eventFilter(o, e)) return true;
        return false;
    }

private:
    QList<QPointer<QObject>> filtry_;
};

// The one filter on the application: the places, and the filters of those switched on laid
// out in their order, which every event meets.
class KolejkaStrazy : public QObject {
public:
    using QObject::QObject;
    std::array<ListaFiltrow, LiczbaMiejsc> miejsca;
    std::array<bool, LiczbaMiejsc> wlaczone{};

    // With A and B in place 0, C in place 1 switched off and D in place 2, the order is A, B, D; C
    // stays listed for when its place is switched on.
    void uloz() {
        kolejnosc.wyczysc();
        for (int m = 0; m < LiczbaMiejsc; ++m)
            if (wlaczone[size_t(m)]) kolejnosc.dolacz(miejsca[size_t(m)]);
    }
    QList<QObject*> wKolejnosci() const { return kolejnosc.filtry(); }

    bool eventFilter(QObject* o, QEvent* e) override { return kolejnosc.rozdaj(o, e); }

private:
    ListaFiltrow kolejnosc;
};

KolejkaStrazy* kolejka() {
    static QPointer<KolejkaStrazy> k;
    // The queue is the application's child and goes with it; the QPointer, null by then, lets a
    // later application get a new, empty one.
    if (!k && qApp) {
        k = new KolejkaStrazy(qApp);
        qApp->installEventFilter(k);
    }
    return k;
}

}  // namespace

void DolaczStraz(MiejsceStrazy miejsce, QObject* filtr, bool przedInnymi) {
    KolejkaStrazy* k = filtr ? kolejka() : nullptr;
    if (!k) return;
    k->miejsca[size_t(miejsce)].dodaj(filtr, przedInnymi);
    k->uloz();
}

void OdlaczStraz(QObject* filtr) {
    KolejkaStrazy* k = filtr ? kolejka() : nullptr;
    if (!k) return;
    bool byl = false;
    // usun() stands first so that it runs on each place; after || it would be skipped once byl is
    // true.
    for (ListaFiltrow& l : k->miejsca) byl = l.usun(filtr) || byl;
    if (byl) k->uloz();
}

void PilnujMiejsca(MiejsceStrazy miejsce, bool wlacz) {
    KolejkaStrazy* k = kolejka();
    if (!k || k->wlaczone[size_t(miejsce)] == wlacz) return;
    k->wlaczone[size_t(miejsce)] = wlacz;
    k->uloz();
}

bool MiejsceWlaczone(MiejsceStrazy miejsce) {
    const KolejkaStrazy* k = kolejka();
    return k && k->wlaczone[size_t(miejsce)];
}

// Switching off takes the filter out of this place alone, yet turns the whole place off: others
// joined there stay listed but get no events through it.
void FiltrNaAplikacji(MiejsceStrazy miejsce, QObject* filtr, bool wlacz) {
    if (wlacz) {
        DolaczStraz(miejsce, filtr);
    } else if (KolejkaStrazy* k = filtr ? kolejka() : nullptr) {
        k->miejsca[size_t(miejsce)].usun(filtr);
        k->uloz();
    }
    PilnujMiejsca(miejsce, wlacz);
}

QList<QObject*> StrazeWKolejnosci() {
    const KolejkaStrazy* k = kolejka();
    return k ? k->wKolejnosci() : QList<QObject*>{};
}

}  // namespace tavrel
