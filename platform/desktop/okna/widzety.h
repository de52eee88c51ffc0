// The widgets a widget holds, walked as findChildren finds them (each before the widgets it
// holds in turn, siblings in their order) but over widgets alone: a widget's layouts, models
// and the other objects it owns hold no widget, and a walk the guards and placements take at
// every event or resize need not look into them, nor make a list of what it only asks about.
#pragma once
#include <QObject>
#include <QWidget>

#include <type_traits>

namespace tavrel {

// Each widget `w` holds of type `T` (its children and theirs) handed to `co` in turn until it
// answers true; whether one did.
template <class T = QWidget, class Co>
bool KazdyWidzet(const QObject* w, Co&& co) {
    for (QObject* o : w->children()) {
        if (!o->isWidgetType()) continue;
        if constexpr (std::is_same_v<T, QWidget>) {
            if (co(static_cast<QWidget*>(o))) return true;
        } else if (T* t = qobject_cast<T*>(o)) {
            if (co(t)) return true;
        }
        if (KazdyWidzet<T>(o, co)) return true;
    }
    return false;
}

}  // namespace tavrel
