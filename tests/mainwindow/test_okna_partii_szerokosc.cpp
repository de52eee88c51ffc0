// Every batch window the program opens (the registered ones and those its programmes' entries
// open), on a desktop of 1280×800: dragged as narrow as it lets itself be made, it is no wider
// than its widest frame under the lists with the window's margins, so that a second window
// fits beside it; its lists scroll rather than widen it. Each frame opened at that width
// shows every control whole (the walks' least-size checks), and the window stays no wider.
#include "kazde_okno.h"
#include "programmes/common/ramki_pod_listami.h"
#include "spacer_wspolne.h"
#include "support/na_ekranie.h"
#include "support/rozmiar_okna.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QTest>

using namespace tavrel;

namespace {

// The frames under the lists of a batch window (one holding the batch frame), none else.
const wspolne::RamkiPodListami* ramkiPartii(QWidget* okno) {
    for (QObject* o : okno->children())
        if (auto* r = dynamic_cast<const wspolne::RamkiPodListami*>(o))
            for (const QWidget* f : r->ramki())
                if (f && f->objectName() == QLatin1String("FramePartia")) return r;
    return nullptr;
}

// A frame's own width: a laid-out frame's as its layout asks, a frame placing its controls
// itself as it was drawn.
int szerokoscRamki(const QWidget* f) {
    if (f->layout()) return f->sizeHint().expandedTo(f->minimumSizeHint()).width();
    const QSize wlasny = f->property("tavrelRozmiarWlasny").toSize();
    return wlasny.isValid() ? wlasny.width() : f->width();
}

// The room the window keeps beside a frame: its layout's margins, or (placing its controls
// itself) a margin's each side; and the few pixels the least size is found to.
int marginesy(const QWidget* okno) {
    const QLayout* l = okno->layout();
    return (l ? l->contentsMargins().left() + l->contentsMargins().right() : 20) + 6;
}

}  // namespace

class OknaPartiiSzerokoscTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBatchWindowIsNoWiderThanItsWidestFrame() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady, obejrzane;
        const auto ogladaj = [&](QWidget* w, const QString& nazwa) {
            const wspolne::RamkiPodListami* ramki = ramkiPartii(w);
            if (!ramki) return;
            int najszersza = 0;
            QString ktora;
            for (const QWidget* f : ramki->ramki())
                if (f && szerokoscRamki(f) > najszersza) {
                    najszersza = szerokoscRamki(f);
                    ktora = f->objectName();
                }
            // (the programmes' windows open maximised)
            w->setWindowState(Qt::WindowNoState);
            QApplication::processEvents();
            const QSize byl = w->size();
            const int najmniej = test::PrzeciagnietyDo(w, QSize(1, 1)).width();
            w->resize(byl);
            QApplication::processEvents();
            obejrzane << QStringLiteral("%1: least width %2, widest frame %3 %4").arg(nazwa).arg(najmniej).arg(ktora).arg(najszersza);
            if (najmniej > najszersza + marginesy(w))
                wady << QStringLiteral("%1 cannot be made narrower than %2 px, its widest frame (%3) is %4 px")
                            .arg(nazwa)
                            .arg(najmniej)
                            .arg(ktora)
                            .arg(najszersza);
        };
        test::KazdeOkno(0, 1, ogladaj);
        test::KazdeOknoProgramow(ogladaj);
        // and those a programme's entry opens modally, over the month's file (the first ASF
        // register's in a district it covers), which those walks do not reach
        test::KazdeOknoPartii(
            [&](QWidget* w, const QString& nazwa) {
                ogladaj(w, nazwa);
                test::KlikNaSrodku(w, "ComZamk");
            },
            {}, {QStringLiteral("FormPartiaASF"), QStringLiteral("FormPartiaSzczep")});
        qInfo("%s", qPrintable(obejrzane.join(QLatin1Char('\n'))));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(QLatin1Char('\n'))));
        QVERIFY(obejrzane.size() >= 12);
    }

    // A sample frame opened over the window's lists, the window then placed again and again at
    // the width it took (dragged there, maximised and made normal): it keeps that width, rather
    // than growing by a scroll bar's width at every placing.
    void aWindowWithAFrameOpenKeepsItsWidthPlacedAgain_data() {
        QTest::addColumn<QString>("okno");
        for (const char* o : {"FormPartiaAuj", "FormPartiaBTV", "FormPartiaGr", "FormPartiaCSF"}) QTest::newRow(o) << QString::fromLatin1(o);
    }
    void aWindowWithAFrameOpenKeepsItsWidthPlacedAgain() {
        QFETCH(QString, okno);
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList szerokosci;
        int otwartych = 0;
        test::KazdeOkno(0, 1, [&](QWidget* w, const QString&) {
            w->setWindowState(Qt::WindowNoState);
            QApplication::processEvents();
            test::PrzeciagnietyDo(w, QSize(1, 1));
            auto* dodaj = w->findChild<QAbstractButton*>(QStringLiteral("ComDodajPr"));
            if (!dodaj || !dodaj->isEnabled() || !test::KlikNaSrodku(dodaj)) return;
            ++otwartych;
            QApplication::processEvents();
            const int byla = w->width();
            szerokosci << QString::number(byla);
            for (int raz = 0; raz < 3; ++raz) {
                w->resize(byla, w->height());
                QApplication::processEvents();
                w->setWindowState(Qt::WindowMaximized);
                QApplication::processEvents();
                w->setWindowState(Qt::WindowNoState);
                QApplication::processEvents();
                w->resize(byla, w->height());
                QApplication::processEvents();
                szerokosci << QString::number(w->width());
            }
        }, {okno});
        QCOMPARE(otwartych, 1);
        QCOMPARE(szerokosci, QStringList(4, szerokosci.value(0)));
    }
};
TAVREL_TEST(OknaPartiiSzerokoscTest)

#include "test_okna_partii_szerokosc.moc"
