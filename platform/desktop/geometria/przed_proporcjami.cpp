#include "platform/desktop/geometria/przed_proporcjami.h"
#include "platform/desktop/geometria/ekran_p.h"

#include <QList>

namespace tavrel {

namespace {

// The rules of the rooms above given to the guard.
QList<void (*)(QWidget*)>& przedProporcjami() {
    static QList<void (*)(QWidget*)> r;
    return r;
}

}  // namespace

void regulyPrzedProporcjami(QWidget* okno) {
    for (const auto regula : std::as_const(przedProporcjami())) regula(okno);
}

void PrzedProporcjami(void (*regula)(QWidget*), bool wlacz) {
    if (!wlacz)
        przedProporcjami().removeAll(regula);
    else if (!przedProporcjami().contains(regula))
        przedProporcjami() << regula;
}

}  // namespace tavrel
