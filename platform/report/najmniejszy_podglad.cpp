/*
 * Measures the preview's tool bar, adds room for a page part, caps the sum at the screen's free
 * area and raises the dialog's minimum to it.
 */
#include "platform/report/najmniejszy_podglad.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace tavrel::report {

void NajmniejszyPodglad(QPrintPreviewDialog* podglad) {
    auto* pasek = podglad->findChild<QToolBar*>();
    if (!pasek) return;
    // (the bar's size as it shows every button: its own least size is its extension arrow's)
    const QSize calyPasek = pasek->sizeHint();
    const QMargins m = podglad->layout() ? podglad->layout()->contentsMargins() : QMargins();
    // A layout may report a negative spacing, which would shrink the sum.
    const int odstep = podglad->layout() ? std::max(0, podglad->layout()->spacing()) : 0;
    // A 600x40 bar with spacing 6 and no margins gives 600x286.
    QSize n(std::max(calyPasek.width(), NajmniejszaStronaPodgladu) + m.left() + m.right(),
            calyPasek.height() + odstep + NajmniejszaStronaPodgladu + m.top() + m.bottom());
    const QScreen* ekran = podglad->screen() ? podglad->screen() : QGuiApplication::primaryScreen();
    if (ekran) n = n.boundedTo(ekran->availableGeometry().size());
    // Grows each dimension separately, so a larger minimum already set stays.
    podglad->setMinimumSize(podglad->minimumSize().expandedTo(n));
}

}  // namespace tavrel::report
