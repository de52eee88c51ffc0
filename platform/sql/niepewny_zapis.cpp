/*
 * Keeps callbacks tied to their contexts' lives and runs them, in order of registration, when a
 * write's outcome is unknown.
 */
#include "platform/sql/niepewny_zapis.h"

#include "platform/watki.h"

#include <QList>
#include <QPointer>

namespace tavrel::sql {

namespace {

struct SluchaczNiepewnych {
    QPointer<QObject> kontekst;
    std::function<void(const QString&)> f;
};
// On the thread of the windows alone.
QList<SluchaczNiepewnych>& sluchaczeNiepewnych() {
    static QList<SluchaczNiepewnych> s;
    return s;
}
}  // namespace

void poNiepewnymZapisie(QObject* kontekst, std::function<void(const QString&)> f) {
    sluchaczeNiepewnych().append({kontekst, std::move(f)});
}

void zglosNiepewnyZapis(const QString& sciezka) {
    if (!watekOkien()) return;
    sluchaczeNiepewnych().removeIf([](const SluchaczNiepewnych& s) { return !s.kontekst; });
    // A copy is walked, since a callback may register another and change the list; contexts are
    // rechecked because a callback may destroy one.
    const QList<SluchaczNiepewnych> teraz = sluchaczeNiepewnych();
    for (const SluchaczNiepewnych& s : teraz)
        if (s.kontekst) s.f(sciezka);
}

}  // namespace tavrel::sql
