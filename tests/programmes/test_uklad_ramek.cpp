// The entry and result frames of the sample window and the frames of the batch window, with
// the fonts Qt really uses: every caption shows whole, every control lies inside its frame,
// no two controls overlap, and an open frame of the sample window covers no part of the list.
#include "support/testmain.h"
#include "test_badanie_wspolne.h"
#include "test_partia_wspolne.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <string_view>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// What is wrong with a frame's controls, one line each.
QStringList wady(QWidget* ramka) {
    QStringList w;
    const QList<QWidget*> dzieci = ramka->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QList<QWidget*> widoczne;
    for (QWidget* c : dzieci)
        if (c->isVisibleTo(ramka) && !c->objectName().startsWith(QLatin1String("qt_"))) widoczne << c;
    for (QWidget* c : widoczne) {
        if (!ramka->rect().contains(c->geometry()))
            w << QStringLiteral("%1 leaves the frame").arg(c->objectName());
        QString tekst;
        if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap()) tekst = l->text();
        int potrzeba = c->sizeHint().width();
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            tekst = b->text();
            // a push button's hint has a minimum width of the style's; what counts is its text
            if (qobject_cast<QPushButton*>(c)) potrzeba = c->fontMetrics().horizontalAdvance(tekst.remove('&')) + 8;
        }
        if (!tekst.isEmpty() && potrzeba > c->width())
            w << QStringLiteral("%1 cuts \"%2\" (%3 < %4)").arg(c->objectName(), tekst).arg(c->width()).arg(c->sizeHint().width());
    }
    for (int i = 0; i < widoczne.size(); ++i)
        for (int j = i + 1; j < widoczne.size(); ++j)
            if (widoczne[i]->geometry().intersects(widoczne[j]->geometry()))
                w << QStringLiteral("%1 overlaps %2").arg(widoczne[i]->objectName(), widoczne[j]->objectName());
    return w;
}

}  // namespace

class UkladRamekTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sampleFramesShowEveryCaptionAndLeaveTheListFree() {
        Probki p;
        for (int i = 0; i < 6; ++i) p.dodajProbke(p.siedziba1, i + 1, i + 1, Kolczyk(i));
        p.otworz();
        QVERIFY(QTest::qWaitForWindowExposed(&p.w));
        for (const char* przycisk : {"ComDodajPr", "ComWynik"}) {
            const bool wpis = std::string_view(przycisk) == "ComDodajPr";
            p.klik(przycisk);
            auto* ramka = p.c<QGroupBox>(wpis ? "FrameProbka" : "FrameProbkaW");
            QVERIFY(ramka->isVisible());
            QVERIFY(ramka->autoFillBackground());
            const QStringList w = wady(ramka);
            QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
            QVERIFY2(!ramka->geometry().intersects(p.siatka()->geometry()),
                     qPrintable(QStringLiteral("list %1, frame %2").arg(p.siatka()->geometry().bottom()).arg(ramka->y())));
            QVERIFY(ramka->geometry().bottom() < p.c<QPushButton>("ComZamk")->y());
            QVERIFY(p.siatka()->height() > 0);
            p.klik(wpis ? "ComAnulujFr" : "ComAnulujFrW");
            QVERIFY(!ramka->isVisible());
        }
    }

    void batchFramesShowEveryCaption() {
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 5);
        s.otworz();
        QVERIFY(QTest::qWaitForWindowExposed(s.okno));
        s.klik("ComDodajPr");
        QStringList w = wady(s.w("FramePartia"));
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
        QVERIFY(s.w("FramePartia")->autoFillBackground());
        s.klik("ComAnulujFr");
        s.klik("ComDodajG");
        w = wady(s.w("FramePartiaG"));
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
        QVERIFY(s.w("FramePartiaG")->autoFillBackground());
    }
};
TAVREL_TEST(UkladRamekTest)

#include "test_uklad_ramek.moc"
