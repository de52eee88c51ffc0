#include "support/podglad_wydruku.h"

#include "platform/podglad_klawiatura.h"
#include "support/kontrolki.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace tavrel::test {

namespace {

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
            podglad->printer()->setOutputFormat(QPrinter::PdfFormat);
            podglad->printer()->setOutputFileName(pdf);
            NaWierzch(podglad);
            QAction* druk = report::AkcjaDrukowania(podglad);
            auto* przycisk = druk ? qobject_cast<QToolButton*>(podglad->findChild<QToolBar*>()->widgetForAction(druk)) : nullptr;
            if (!przycisk) {
                wady << QStringLiteral("the preview has no print button");
                podglad->reject();
                return;
            }
            // The print dialog the key opens, answered by Enter on what has its focus.
            gdyModalne(
                [&](QWidget* d) {
                    bylDialog = true;
                    NaWierzch(d);
                    QWidget* f = QApplication::focusWidget();
                    QTest::keyClick(f ? f : d, Qt::Key_Return);
                    if (d->isVisible()) {
                        wady << QStringLiteral("Enter left the print dialog open (focus on %1)").arg(nazwa(f));
                        static_cast<QDialog*>(d)->reject();
                    }
                },
                [](QWidget* d) { return qobject_cast<QPrintDialog*>(d) != nullptr; });
            QWidget* f = QApplication::focusWidget();
            switch (sposob) {
            case DrukZPodgladu::TabIEnter: {
                QStringList droga{nazwa(f)};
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
    if (!bylPodglad) wady << QStringLiteral("no print preview opened");
    else if (!bylDialog) wady << QStringLiteral("the key opened no print dialog");
    else if (!QFileInfo(pdf).isFile() || QFileInfo(pdf).size() == 0) wady << QStringLiteral("no PDF written: ") + pdf;
    return wady;
}

void WierszeDrukuZPodgladu() {
    QTest::addColumn<DrukZPodgladu>("sposob");
    QTest::newRow("Tab to the print button, Enter") << DrukZPodgladu::TabIEnter;
    QTest::newRow("Ctrl+P") << DrukZPodgladu::CtrlP;
    QTest::newRow("Alt+D") << DrukZPodgladu::LiteraAlt;
}

}  // namespace tavrel::test
