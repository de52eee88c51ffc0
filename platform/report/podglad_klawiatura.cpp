#include "platform/report/podglad_klawiatura.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPrintPreviewDialog>
#include <QToolBar>
#include <QToolButton>

namespace tavrel::report {

QAction* AkcjaDrukowania(const QPrintPreviewDialog* podglad) {
    const auto* pasek = podglad->findChild<QToolBar*>();
    if (!pasek) return nullptr;
    // Qt's own caption of it, in the language the program shows Qt's texts in.
    const QString drukuj = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QList<QAction*> akcje = pasek->actions();
    for (auto a = akcje.crbegin(); a != akcje.crend(); ++a)
        if ((*a)->text() == drukuj) return *a;
    return nullptr;
}

void KlawiszePodgladu(QPrintPreviewDialog* podglad) {
    auto* pasek = podglad->findChild<QToolBar*>();
    if (!pasek) return;
    // A tool button takes no focus by Qt's default: the keyboard could reach the zoom and the
    // page boxes only.
    for (QToolButton* b : pasek->findChildren<QToolButton*>())
        if (pasek->actions().contains(b->defaultAction())) b->setFocusPolicy(Qt::TabFocus);
    QAction* druk = AkcjaDrukowania(podglad);
    if (!druk) return;
    druk->setShortcut(QKeySequence::Print);
    druk->setShortcutContext(Qt::WindowShortcut);
    // The button's caption carries its Alt letter (a caption of its own, not the action's
    // text, which Qt's translation keeps).
    druk->setIconText(QStringLiteral("&Drukuj"));
    if (auto* b = qobject_cast<QToolButton*>(pasek->widgetForAction(druk))) b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

}  // namespace tavrel::report
