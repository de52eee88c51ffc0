// The entry and result frames of the sample windows and the frames of the batch windows, with
// the fonts Qt really uses: every caption shows whole, every control lies inside its frame,
// no two controls overlap, and an open frame covers no part of a list, also in a window of a
// small screen (1024×768).
#include "platform/desktop/geometria/ekran.h"
#include "programmes/aujeszky/FormBadanieAuj.h"
#include "support/testmain.h"
#include "test_aiv_okna_wspolne.h"
#include "test_aujeszky_wspolne.h"
#include "test_badanie_wspolne.h"
#include "test_gruzlica_wspolne.h"
#include "test_partia_wspolne.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <string_view>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// What is wrong with a frame's controls, one line each.
QStringList wady(QWidget* ramka) {
    // Works on a closed frame too, since visibility is asked relative to the frame and not to the
    // screen. An empty result means no fault was found.
    QStringList w;
    // Direct children only: their geometry() is in the frame's own coordinates, while a deeper
    // child's would be relative to its own parent and couldn't be compared.
    const QList<QWidget*> dzieci = ramka->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QList<QWidget*> widoczne;
    // Names beginning with qt_ are those Qt gives its internal helper widgets, which are not part
    // of the form.
    for (QWidget* c : dzieci)
        if (c->isVisibleTo(ramka) && !c->objectName().startsWith(QLatin1String("qt_"))) widoczne << c;
    for (QWidget* c : widoczne) {
        if (!ramka->rect().contains(c->geometry()))
            w << QStringLiteral("%1 leaves the frame").arg(c->objectName());
        QString tekst;
        // A label that wraps may break its text over lines, so tekst stays empty and its width
        // isn't tested. The same goes for line edits, lists and other controls without a caption.
        if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap()) tekst = l->text();
        // For labels, check boxes and radio buttons the hint is the measure, as it includes the
        // indicator beside the text.
        int potrzeba = c->sizeHint().width();
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            tekst = b->text();
            // a push button's hint has a minimum width of the style's; what counts is its text
            if (qobject_cast<QPushButton*>(c)) potrzeba = c->fontMetrics().horizontalAdvance(tekst.remove('&')) + 8;
        }
        if (!tekst.isEmpty() && potrzeba > c->width())
            w << QStringLiteral("%1 cuts \"%2\" (%3 < %4)").arg(c->objectName(), tekst).arg(c->width()).arg(c->sizeHint().width());
    }
    // Starting j after i takes each pair once and never compares a control with itself.
    for (int i = 0; i < widoczne.size(); ++i)
        for (int j = i + 1; j < widoczne.size(); ++j)
            if (widoczne[i]->geometry().intersects(widoczne[j]->geometry()))
                w << QStringLiteral("%1 overlaps %2").arg(widoczne[i]->objectName(), widoczne[j]->objectName());
    return w;
}

// What an open frame hides of the window's lists (and whether it leaves the window), one line
// each: every list shown keeps its caption and a row at least above the frame.
QStringList zakryteListy(QWidget* okno, QWidget* ramka) {
    // All rectangles are mapped to the window's coordinates first, because the frame and the lists
    // may have different parents.
    QStringList w;
    // Returns at once, since the position of a frame that isn't shown proves nothing about what it
    // would cover.
    if (!ramka->isVisible()) return {ramka->objectName() + QStringLiteral(" is not shown")};
    const QRect r(ramka->mapTo(okno, QPoint(0, 0)), ramka->size());
    if (!okno->rect().contains(r)) w << QStringLiteral("%1 leaves the window").arg(ramka->objectName());
    for (QTableView* t : okno->findChildren<QTableView*>()) {
        // Lists inside the frame are skipped: they belong to it and would always count as covered.
        if (!t->isVisibleTo(okno) || ramka->isAncestorOf(t)) continue;
        const QRect l(t->mapTo(okno, QPoint(0, 0)), t->size());
        // Touching is allowed: a list at top 100 with height 200 ends at pixel 299, so a frame
        // from 300 doesn't intersect it.
        if (l.intersects(r))
            w << QStringLiteral("%1 covers %2 (list %3-%4, frame from %5)")
                     .arg(ramka->objectName(), t->objectName())
                     .arg(l.top())
                     .arg(l.bottom())
                     .arg(r.top());
        // Catches a list that avoids the frame only by being squeezed. With a header of 24 px and
        // rows of 30 px, 54 px passes and 53 is reported.
        if (l.height() < t->horizontalHeader()->height() + t->verticalHeader()->defaultSectionSize())
            w << QStringLiteral("%1 has no room for a row (%2 px)").arg(t->objectName()).arg(l.height());
    }
    return w;
}

// A window as on a screen of 1024×768 (its working area somewhat lower).
struct MalyEkran {
    // The area is global state, so it is set before the window under test is made and put back by
    // the destructor, or it would carry over into later tests.
    MalyEkran() { UstawObszarEkranu(QRect(0, 0, 1024, 740)); }
    ~MalyEkran() { UstawObszarEkranu(QRect()); }
    static void dopasuj(QWidget* okno) {
        // The window state is cleared first because a maximised window wouldn't keep the size
        // given to it. boundedTo() only shrinks: 1200×700 becomes 1024×700, and 900×600 stays as
        // it is.
        okno->setWindowState(Qt::WindowNoState);
        okno->resize(okno->size().boundedTo(QSize(1024, 740)));
    }
};

// Each frame opened by its button and checked, then closed by its own.
struct Ramka {
    const char* otworz;
    const char* ramka;
    const char* zamknij;
};

// Runs the frames in the order given, each closed before the next is opened, so the same frame may
// appear twice with different opening buttons. It has to return void, because a failed QVERIFY
// leaves the function with a plain return.
void sprawdzRamki(QWidget* okno, std::initializer_list<Ramka> ramki) {
    for (const Ramka& r : ramki) {
        okno->findChild<QPushButton*>(QString::fromLatin1(r.otworz))->click();
        auto* ramka = okno->findChild<QWidget*>(QString::fromLatin1(r.ramka));
        QVERIFY(ramka);
        const QStringList w = zakryteListy(okno, ramka);
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
        // Checked with the frame open: a layout whose minimum height exceeds 740 makes the window
        // grow past the size dopasuj() gave it. The message names that minimum to show where the
        // height comes from.
        QVERIFY2(okno->height() <= 740, qPrintable(QStringLiteral("%1: window %2, frame %3, least %4").arg(r.ramka).arg(okno->height()).arg(ramka->height()).arg(okno->layout() ? okno->layout()->minimumSize().height() : 0)));
        okno->findChild<QPushButton*>(QString::fromLatin1(r.zamknij))->click();
        QVERIFY(!ramka->isVisible());
    }
}

}  // namespace

// Two tests look at captions at the windows' usual size; the others, one for each disease, put the
// windows on the small screen and look at what the open frames cover.
class UkladRamekTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sampleFramesShowEveryCaptionAndLeaveTheListFree() {
        Probki p;
        for (int i = 0; i < 6; ++i) p.dodajProbke(p.siedziba1, i + 1, i + 1, Kolczyk(i));
        p.otworz();
        // Sizes are dependable only once the window is really on screen and laid out, so each test
        // waits for this before measuring.
        QVERIFY(QTest::qWaitForWindowExposed(&p.w));
        for (const char* przycisk : {"ComDodajPr", "ComWynik"}) {
            // Compared as string_view, since == on two const char* would compare addresses and not
            // the text.
            const bool wpis = std::string_view(przycisk) == "ComDodajPr";
            p.klik(przycisk);
            auto* ramka = p.c<QGroupBox>(wpis ? "FrameProbka" : "FrameProbkaW");
            QVERIFY(ramka->isVisible());
            // Without its own background the frame would let whatever lies beneath it show
            // through.
            QVERIFY(ramka->autoFillBackground());
            const QStringList w = wady(ramka);
            QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
            // geometry() is relative to the parent, so this comparison and the next one rely on
            // the frame, the list and the button being siblings.
            QVERIFY2(!ramka->geometry().intersects(p.siatka()->geometry()),
                     qPrintable(QStringLiteral("list %1, frame %2").arg(p.siatka()->geometry().bottom()).arg(ramka->y())));
            QVERIFY(ramka->geometry().bottom() < p.c<QPushButton>("ComZamk")->y());
            // A list squeezed to nothing could also stay clear of the frame, so its height is
            // checked separately.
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
        // The first frame is closed before the second is opened, so that only one is open at a
        // time.
        s.klik("ComAnulujFr");
        s.klik("ComDodajG");
        w = wady(s.w("FramePartiaG"));
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
        QVERIFY(s.w("FramePartiaG")->autoFillBackground());
    }

    // The frames of every batch and sample window open under the lists, none covering a list,
    // in a window of a small screen.
    void serologyBatchFramesLeaveTheListsFree() {
        // Declared before the fixture and therefore destroyed after it: the small area holds for
        // the whole life of the windows.
        MalyEkran ekran;
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 5);
        Srodowisko::siedziba(g().BazaProgramu, 1, 5, QStringLiteral("123456789-001"), QStringLiteral("Kowalski Jan"),
                             QStringLiteral("Lipno"));
        MalyEkran::dopasuj(s.otworz());
        QVERIFY(QTest::qWaitForWindowExposed(s.okno));
        // Add and amend share FramePartia, yet both are tried, since each button's own handler
        // opens it. FramePartiaG is closed by a different button from the other frames.
        sprawdzRamki(s.okno, {{"ComDodajPr", "FramePartia", "ComAnulujFr"},
                              {"ComPopraw", "FramePartia", "ComAnulujFr"},
                              {"ComDodajG", "FramePartiaG", "ComAnulujFrNaPIW"},
                              {"ComSzukaj", "FrameSzukaj", "ComAnulujFrS"}});
    }

    void tuberculosisFramesLeaveTheListsFree() {
        MalyEkran ekran;
        SrodowiskoGr s;
        s.partiaGr(5);
        s.siedzibaGr(1, 5, QStringLiteral("123456789-001"));
        s.zwierze(1, 1, QStringLiteral("PL123456789012"));
        MalyEkran::dopasuj(s.otworzGr());
        QVERIFY(QTest::qWaitForWindowExposed(s.oknoGr));
        sprawdzRamki(s.oknoGr, {{"ComDodajPr", "FramePartia", "ComAnulujFr"},
                                {"ComDodajG", "FramePartiaG", "ComAnulujFrNaPIW"},
                                {"ComSzukaj", "FrameSzukaj", "ComAnulujFrS"}});
        gruzlica::FormBadanieGr* p = s.probki();
        // The samples window is a window of its own, so fitting the batch window did nothing for
        // it; it is fitted and waited for again.
        MalyEkran::dopasuj(p);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        sprawdzRamki(p, {{"ComDodajPr", "FrameProbka", "ComAnulujFr"}, {"ComPopraw", "FrameProbka", "ComAnulujFr"}});
        p->hide();
    }

    void avianInfluenzaFramesLeaveTheListsFree() {
        MalyEkran ekran;
        AivOkna s;
        AivOkna::partia(7);
        AivOkna::ferma(1, 7, QStringLiteral("123456789-001"));
        AivOkna::probka(1, 1, 1, QStringLiteral("AV1"));
        s.otworz();
        MalyEkran::dopasuj(s.okno);
        QVERIFY(QTest::qWaitForWindowExposed(s.okno));
        sprawdzRamki(s.okno, {{"ComDodajPr", "FramePartia", "ComAnulujFr"},
                              {"ComPopraw", "FramePartia", "ComAnulujFr"},
                              {"ComDodajG", "FramePartiaG", "ComAnulujFrNaPIW"},
                              {"ComSzukaj", "FrameSzukaj", "ComAnulujFrS"}});
        // The frames are closed again by now, which wady() allows; this adds the caption check
        // that sprawdzRamki() doesn't make.
        for (const char* r : {"FramePartia", "FramePartiaG"}) {
            const QStringList w = wady(s.okno->findChild<QGroupBox*>(QString::fromLatin1(r)));
            QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
        }
        FormBadanieAIV* p = s.otworzProbki();
        QVERIFY(p);
        MalyEkran::dopasuj(p);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        sprawdzRamki(p, {{"ComDodajPr", "FrameProbka", "ComAnulujFr"}, {"ComPopraw", "FrameProbka", "ComAnulujFr"}});
    }

    void aujeszkyFramesLeaveTheListsFree() {
        MalyEkran ekran;
        Auj s(QStringLiteral("1601"));
        g().BazaStale.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 4}, {"NazGatunek", "Świnie"}});
        // POWIAT repeats the office code given to the fixture above, so the batch belongs to the
        // same district.
        Auj::partia(g().BazaProgramu, 7, Marzec, {{"POWIAT", "1601"}});
        Auj::siedziba(g().BazaProgramu, 1, 7, QStringLiteral("123456789-001"));
        Auj::probka(g().BazaProgramu, 1, 1, QStringLiteral("1"));
        MalyEkran::dopasuj(s.otworz());
        s.fx.messages.answer(msg::Answer::No);
        QVERIFY(QTest::qWaitForWindowExposed(s.okno));
        sprawdzRamki(s.okno, {{"ComDodajPr", "FramePartia", "ComAnulujFr"},
                              {"ComDodajG", "FramePartiaG", "ComAnulujFrNaPIW"},
                              {"ComSzukaj", "FrameSzukaj", "ComAnulujFrS"}});
        tavrel::aujeszky::FormBadanieAuj* p = tavrel::aujeszky::FormBadanieAuj::instancja();
        // The samples window takes its data from the open batch window, so it is prepared, with
        // success checked, before it is shown.
        QVERIFY(p->przygotuj(*s.okno));
        p->show();
        MalyEkran::dopasuj(p);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        sprawdzRamki(p, {{"ComDodajPr", "FrameProbka", "ComAnulujFr"}, {"ComPopraw", "FrameProbka", "ComAnulujFr"}});
        // The window comes from instancja() and isn't owned by the test, so it is hidden and not
        // deleted.
        p->hide();
    }
};
TAVREL_TEST(UkladRamekTest)

#include "test_uklad_ramek.moc"
