/*
 * Prints by keyboard through the print preview and its print dialog, and returns what went wrong
 * as lines of text, an empty list meaning nothing did. DrukujZPodgladu() sets its handlers for the
 * modal windows first and only then calls the opener, as the keys are pressed from inside those
 * handlers. WadyPoWydrukuZWyboru() reaches a preview through a frame of print choices and checks
 * the state of the window afterwards; WadyDrukowZWyboru() repeats that for each push button of the
 * frame.
 */
#include "support/podglad_wydruku.h"

#include "core/globals.h"
#include "platform/report/podglad_klawiatura.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "support/strona.h"
#include "support/kontrolki.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace tavrel::test {

namespace {

// Names the focus in fault messages. Tool buttons of one toolbar can share a class name, so the
// text of the action tells them apart.
QString nazwa(const QWidget* w) {
    if (!w) return QStringLiteral("nic");
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (const auto* b = qobject_cast<const QToolButton*>(w); b && b->defaultAction()) n += u' ' + b->defaultAction()->text();
    return n;
}

}  // namespace

QStringList DrukujZPodgladu(const std::function<void()>& otworz, DrukZPodgladu sposob, const QString& pdf) {
    QStringList wady;
    bool bylPodglad = false, bylDialog = false;
    QPointer<QPrintPreviewDialog> zamkniety;
    gdyModalne(
        [&](QWidget* m) {
            auto* podglad = static_cast<QPrintPreviewDialog*>(m);
            bylPodglad = true;
            zamkniety = podglad;
            // Set before a key is sent, so that the job accepted in the dialog goes to the file
            // `pdf` and not to a printer.
            podglad->printer()->setOutputFormat(QPrinter::PdfFormat);
            podglad->printer()->setOutputFileName(pdf);
            NaWierzch(podglad);
            QAction* druk = report::AkcjaDrukowania(podglad);
            auto* przycisk = druk ? qobject_cast<QToolButton*>(podglad->findChild<QToolBar*>()->widgetForAction(druk)) : nullptr;
            if (!przycisk) {
                wady << QStringLiteral("the preview has no print button");
                // Each way out on a fault rejects the preview first; left open, its modal loop
                // would keep the opener from returning.
                podglad->reject();
                return;
            }
            // The print dialog the key opens, answered by Enter on what has its focus.
            gdyModalne(
                [&](QWidget* d) {
                    bylDialog = true;
                    NaWierzch(d);
                    QWidget* f = QApplication::focusWidget();
                    // The key goes to the control with the focus, as a clerk's would, and to the
                    // dialog itself only when nothing has it.
                    QTest::keyClick(f ? f : d, Qt::Key_Return);
                    if (d->isVisible()) {
                        wady << QStringLiteral("Enter left the print dialog open (focus on %1)").arg(nazwa(f));
                        static_cast<QDialog*>(d)->reject();
                    }
                },
                [](QWidget* d) { return qobject_cast<QPrintDialog*>(d) != nullptr; });
            // Read after the handler for the print dialog is set, because the keys below may open
            // that dialog before keyClick() returns.
            QWidget* f = QApplication::focusWidget();
            switch (sposob) {
            case DrukZPodgladu::TabIEnter: {
                QStringList droga{nazwa(f)};
                // The limit of 40 ends the walk when the focus circles without meeting the button.
                // `droga` keeps the starting control and each stop for the message; if the focus
                // is on the button already, no Tab is sent.
                for (int i = 0; i < 40 && f != przycisk; ++i) {
                    QTest::keyClick(f ? f : podglad, Qt::Key_Tab);
                    f = QApplication::focusWidget();
                    droga << nazwa(f);
                }
                if (f != przycisk) {
                    wady << QStringLiteral("Tab does not reach the print button: ") + droga.join(QStringLiteral(" → "));
                    podglad->reject();
                    return;
                }
                QTest::keyClick(przycisk, Qt::Key_Return);
                break;
            }
            case DrukZPodgladu::CtrlP:
                QTest::keyClick(f ? f : podglad, Qt::Key_P, Qt::ControlModifier);
                break;
            case DrukZPodgladu::LiteraAlt:
                QTest::keyClick(f ? f : podglad, Qt::Key_D, Qt::AltModifier);
                break;
            }
            // A button pressed by its letter clicks a moment later.
            QTest::qWaitFor([&] { return bylDialog || !podglad->isVisible(); }, 1000);
            if (podglad->isVisible()) {
                wady << QStringLiteral("the preview is still open after the key");
                podglad->reject();
            }
        },
        [](QWidget* m) { return qobject_cast<QPrintPreviewDialog*>(m) != nullptr; });
    otworz();
    // Only the first broken step is named, since the later ones depend on it: without a preview
    // there is no dialog, and without a dialog no file to look for. An empty PDF counts as not
    // written.
    if (!bylPodglad) wady << QStringLiteral("no print preview opened");
    else if (!bylDialog) wady << QStringLiteral("the key opened no print dialog");
    else if (!QFileInfo(pdf).isFile() || QFileInfo(pdf).size() == 0) wady << QStringLiteral("no PDF written: ") + pdf;
    return wady;
}

// Tries one button of the choice. With `pdf` empty the preview is only opened and left by Escape;
// otherwise the print is carried through with Ctrl+P into that file. Either way the window must
// stay open, the choice must close, and Escape must then close a reopened choice without closing
// the window.
QStringList WadyPoWydrukuZWyboru(QWidget* okno, QWidget* drukuj, QWidget* ramka, QWidget* przycisk, const QString& pdf) {
    QStringList wady;
    const QString nazwaPrzycisku = przycisk->objectName();
    // Presses a control by keyboard: the focus is put on it first, and pending events are handled
    // before the caller looks at the result.
    const auto spacja = [](QWidget* w) {
        NaWierzch(w->window());
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_Space);
        QApplication::processEvents();
    };
    NaWierzch(okno);
    // The buttons usable before the print, to be compared after it; those already disabled are
    // left out, so they raise no fault later. The frame's own buttons are left out too, as the
    // frame is expected to be hidden by then. QPointer turns null if the print destroys a button.
    QList<QPointer<QAbstractButton>> wlaczone;
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->window() == okno && !ramka->isAncestorOf(b)) wlaczone << b;
    spacja(drukuj);
    if (!ramka->isVisible()) return {QStringLiteral("%1: the choice did not open").arg(nazwaPrzycisku)};
    if (pdf.isEmpty()) {
        bool bylPodglad = false;
        gdyModalne(
            [&](QWidget* podglad) {
                bylPodglad = true;
                NaWierzch(podglad);
                QWidget* f = QApplication::focusWidget();
                // The focus may still lie in another window; Escape sent there would miss the
                // preview, so then the preview itself gets it.
                QTest::keyClick(f && f->window() == podglad ? f : podglad, Qt::Key_Escape);
                if (podglad->isVisible()) {
                    wady << QStringLiteral("%1: Escape left the preview open").arg(nazwaPrzycisku);
                    static_cast<QDialog*>(podglad)->reject();
                }
            },
            [](QWidget* m) { return qobject_cast<QPrintPreviewDialog*>(m) != nullptr; });
        spacja(przycisk);
        if (!bylPodglad) wady << QStringLiteral("%1: no print preview opened").arg(nazwaPrzycisku);
    } else {
        for (const QString& w : DrukujZPodgladu([&] { spacja(przycisk); }, DrukZPodgladu::CtrlP, pdf))
            wady << nazwaPrzycisku + QStringLiteral(": ") + w;
    }
    QApplication::processEvents();
    // With the window gone the remaining steps have nothing to press, so the faults found so far
    // are returned.
    if (!okno->isVisible()) return wady << QStringLiteral("%1: the print closed the window").arg(nazwaPrzycisku);
    // isHidden() asks about the frame itself, while isVisible() would also be false because of a
    // hidden parent.
    if (!ramka->isHidden()) wady << QStringLiteral("%1: the choice stayed open after the print").arg(nazwaPrzycisku);
    for (const QPointer<QAbstractButton>& b : std::as_const(wlaczone))
        if (b && !b->isEnabled()) wady << QStringLiteral("%1: \"%2\" (%3) left disabled after the print").arg(nazwaPrzycisku, b->text(), b->objectName());
    // opened again, the choice is what Escape closes
    if (ramka->isHidden()) spacja(drukuj);
    if (!ramka->isVisible()) return wady << QStringLiteral("%1: the choice did not open again after the print").arg(nazwaPrzycisku);
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == okno ? f : okno, Qt::Key_Escape);
    QApplication::processEvents();
    if (!okno->isVisible()) return wady << QStringLiteral("%1: Escape with the choice open closed the window").arg(nazwaPrzycisku);
    if (!ramka->isHidden()) {
        wady << QStringLiteral("%1: Escape left the choice open").arg(nazwaPrzycisku);
        spacja(drukuj);
    }
    return wady;
}

QStringList WadyDrukowZWyboru(QWidget* okno, const QString& nazwaRamki, const QString& nazwaDrukuj) {
    auto* ramka = okno->findChild<QWidget*>(nazwaRamki);
    auto* drukuj = okno->findChild<QWidget*>(nazwaDrukuj);
    if (!ramka || !drukuj) return {QStringLiteral("%1: no print choice").arg(okno->objectName())};
    wspolne::UstawWyjscieRaportow({});
    // The report folder is global state: it is changed only after the early return above and put
    // back once the buttons have been tried, so other tests keep their own.
    const QString raporty = g().KatalogRaporty;
    g().KatalogRaporty = RaportyZrodla();
    QStringList wady;
    int przyciskow = 0;
    for (QPushButton* b : ramka->findChildren<QPushButton*>()) {
        ++przyciskow;
        wady << WadyPoWydrukuZWyboru(okno, drukuj, ramka, b);
    }
    g().KatalogRaporty = raporty;
    // Without the count, a frame that lost its buttons would give an empty list and pass.
    if (przyciskow == 0) wady << QStringLiteral("%1: the print choice has no button").arg(okno->objectName());
    return wady;
}

// Data rows for a test that fetches `sposob`, one for each way DrukujZPodgladu() handles in its
// switch; a new way needs both a case there and a row here.
void WierszeDrukuZPodgladu() {
    QTest::addColumn<DrukZPodgladu>("sposob");
    QTest::newRow("Tab to the print button, Enter") << DrukZPodgladu::TabIEnter;
    QTest::newRow("Ctrl+P") << DrukZPodgladu::CtrlP;
    QTest::newRow("Alt+D") << DrukZPodgladu::LiteraAlt;
}

}  // namespace tavrel::test
