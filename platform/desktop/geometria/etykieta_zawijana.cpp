/*
 * Holds a wrapping label's least height at what its text needs at its present width, measured once
 * at the start and again by an event filter, owned by the label, on each resize or font change.
 */
#include "platform/desktop/geometria/etykieta_zawijana.h"

#include "platform/desktop/znak_strazy.h"

#include <QEvent>
#include <QLabel>
#include <QObject>

namespace tavrel {

namespace {

void dopasuj(QLabel* l) {
    const int h = l->heightForWidth(l->width());
    // Setting the height can resize the label and lead back here; the comparison ends that round
    // once the height is settled.
    if (h > 0 && l->minimumHeight() != h) l->setMinimumHeight(h);
}

class Wysokosc : public QObject {
public:
    explicit Wysokosc(QLabel* l) : QObject(l) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::FontChange)
            if (auto* l = qobject_cast<QLabel*>(o)) dopasuj(l);
        return false;
    }
};

}  // namespace

void WysokoscWszystkichWierszy(QLabel* etykieta) {
    etykieta->setWordWrap(true);
    ZnakStrazy<Wysokosc>(etykieta, "tavrelWysokoscWierszy", [etykieta] {
        auto* w = new Wysokosc(etykieta);
        etykieta->installEventFilter(w);
        return w;
    });
    dopasuj(etykieta);
}

}  // namespace tavrel
