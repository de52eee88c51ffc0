// Every window the main window opens by name, opened on a screen of 1024×768 with the guard
// the program installs: the window and each of its buttons lie inside the screen's working
// area (a window whose content is taller than the screen shows it in a scroll area, whose
// page holds the buttons).
#include "mainwindow/otwieranie.h"
#include "platform/ekran.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QAbstractButton>
#include <QScrollArea>

using namespace tavrel;

namespace {

const QRect Ekran(0, 0, 1024, 768);

// What of the window lies beyond the screen or beyond the window, one line each.
QStringList pozaEkranem(QWidget* okno, const QString& nazwa) {
    QStringList w;
    const QRect f = okno->frameGeometry();
    if (!Ekran.contains(f))
        w << QStringLiteral("%1 at %2,%3 %4×%5").arg(nazwa).arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(okno)) continue;
        // The page a scroll area shows holds it, or else the window.
        QWidget* strona = okno;
        for (QWidget* p = b->parentWidget(); p && p != okno; p = p->parentWidget())
            if (auto* s = qobject_cast<QScrollArea*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
                s && s->widget() == p) {
                strona = p;
                break;
            }
        const QRect r(b->mapTo(strona, QPoint(0, 0)), b->size());
        if (!strona->rect().contains(r))
            w << QStringLiteral("%1: %2 \"%3\" at %4,%5 outside %6×%7")
                     .arg(nazwa, b->objectName(), b->text())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(strona->width())
                     .arg(strona->height());
    }
    return w;
}

}  // namespace

class OknaNaEkranieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRegisteredWindowFitsASmallScreen() {
        test::Przebieg p;
        test::Instalacja(p.fx, {{"KodPIW1", "1426"}});
        test::PoZalogowaniu();
        aMain glowne;
        glowne.UstawKodPowiatu(QStringLiteral("1426"));
        UstawObszarEkranu(Ekran);
        PilnujOkienNaEkranie();
        const auto sprzatanie = qScopeGuard([] {
            PilnujOkienNaEkranie(false);
            UstawObszarEkranu(QRect());
        });
        const QStringList nazwy = glowne::ZarejestrowaneOkna();
        QVERIFY(nazwy.size() > 20);
        QStringList wady;
        int sprawdzone = 0;
        for (const QString& nazwa : nazwy) {
            p.fx.messages.clear();
            if (QWidget* w = glowne::InstancjaOkna(nazwa)) {
                w->show();
                QApplication::processEvents();
                wady << pozaEkranem(w, nazwa);
                w->hide();
                ++sprawdzone;
                continue;
            }
            // A window its opener shows modally: looked at while it is up.
            QTimer czujka;
            czujka.setInterval(0);
            QObject::connect(&czujka, &QTimer::timeout, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m) return;
                czujka.stop();
                wady << pozaEkranem(m, nazwa);
                ++sprawdzone;
                m->close();
            });
            czujka.start();
            glowne::UstawieniaOkna u;
            u.okno = nazwa;
            glowne::OtworzOkno(u);
            czujka.stop();
        }
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        QVERIFY(sprawdzone > 20);
    }
};
TAVREL_TEST(OknaNaEkranieTest)

#include "test_okna_na_ekranie.moc"
