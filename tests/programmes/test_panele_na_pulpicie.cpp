// The batch windows' entry panels as a clerk opens them on a desktop: the avian influenza
// "NOWA SIEDZIBA STADA" at 1280×800, the rabies "NOWA PARTIA" at 1280×800 and the ASF
// batch panel at 1024×768 lie inside their window, scroll nowhere sideways and show every
// box and label whole; the rabies district name is a box showing the district's office. The
// Salmonella flock panel at both desktop sizes, its plan dates whole. Every date box of the
// panels is as wide as a whole date.
// Then each programme window with a record in it, on both desktops, in each state its own
// buttons reach (the frame for a new and for the edited record, the inline panels and
// registers opened from the frame): nothing beyond the screen or the window, nothing
// scrolling sideways, every control's text whole.
// With TAVREL_ZRZUTY set the pictures are saved there.
#include "perlustracja_wspolne.h"
#include "programmes/common/partie.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_aiv_okna_wspolne.h"
#include "test_asf_pojedyncze_wspolne.h"
#include "test_asf_wspolne.h"
#include "test_salmonella_wspolne.h"
#include "test_szczepienia_wspolne.h"
#include "test_wsc_wspolne.h"

#include <QApplication>
#include <QLabel>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// What of the open panel `ramka` of the window a clerk cannot read.
QStringList wadyPanelu(QWidget* okno, const char* ramka, const QString& nazwa) {
    QApplication::processEvents();
    auto* panel = Kontrolka<QWidget>(okno, ramka);
    QStringList w;
    if (!panel->isVisible()) w << QStringLiteral("%1: %2 not open").arg(nazwa, ramka);
    const QRect r(panel->mapTo(okno, QPoint(0, 0)), panel->size());
    if (!okno->rect().contains(r))
        w << QStringLiteral("%1: %2 at %3,%4 %5×%6 beyond the window %7×%8")
                 .arg(nazwa, ramka)
                 .arg(r.x())
                 .arg(r.y())
                 .arg(r.width())
                 .arg(r.height())
                 .arg(okno->width())
                 .arg(okno->height());
    for (const QString& k : NieczytelneKontrolki(panel)) w << nazwa + QStringLiteral(": ") + k;
    ZapiszObraz(okno, nazwa);
    return w;
}

}  // namespace

class PaneleNaPulpicieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aivHerdSeatPanel() {
        AivOkna s;
        AivOkna::partia(5);
        const Pulpit pulpit(QSize(1280, 800));
        s.otworz();
        s.klik("ComDodajG");
        const QStringList w = wadyPanelu(s.okno, "FramePartiaG", QStringLiteral("FormPartiaAIV_siedziba"));
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
    }

    void rabiesBatchPanel() {
        Wsc s;
        const Pulpit pulpit(QSize(1280, 800));
        s.otworz();
        s.klik("ComDodajPr");
        const QStringList w = wadyPanelu(s.okno, "FramePartia", QStringLiteral("FormPartiaWscieklizna_partia"));
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
        // the district's name is a box holding the office of the code, not a bare caption
        auto* nazwa = Kontrolka<QLabel>(s.okno, "LabelNazPowiat");
        QVERIFY(nazwa->frameShape() != QFrame::NoFrame);
        QCOMPARE(nazwa->text(), wspolne::NazwaPowiatu(g().BazaStale, Kontrolka<QLineEdit>(s.okno, "TextPowiat")->text().trimmed()));
    }

    void asfBatchPanel() {
        Asf s;
        const Pulpit pulpit(QSize(1024, 768));
        s.otworz();
        s.klik("ComDodajPr");
        const QStringList w = wadyPanelu(s.okno, "FramePartia", QStringLiteral("FormPartiaASF14_partia"));
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
    }

    void salmonellaFlockPanel_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void salmonellaFlockPanel() {
        QFETCH(QSize, ekran);
        OknoSalmonelli o;
        o.ferma(1, QStringLiteral("111"));
        const Pulpit pulpit(ekran);
        o.otworz();
        // maximised, as the register opens: the screen less the frame a window manager adds
        o.okno->resize(ekran - QSize(16, 40));
        QApplication::processEvents();
        o.klik("ComDodajS");
        const QStringList w = wadyPanelu(o.okno, "FrameS",
                                         QStringLiteral("FormRaportSalmonella_stado_%1x%2").arg(ekran.width()).arg(ekran.height()));
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
        for (const char* n : {"TextDataPlanBad1", "TextDataPlanBad2", "TextDataPlanBad3"}) {
            QVERIFY(PoleDaty(o.e(n)));
            QVERIFY2(o.e(n)->isVisible(), n);
        }
    }

    void everyStateOfAProgrammeWindow_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QSize>("ekran");
        for (const char* o : {"FormPartiaSzczep", "FormPartiaWscieklizna", "FormPartiaASF14", "FormPartiaAIV",
                              "FormASF14Perlustracja", "FormProbkaASF14"})
            for (const QSize& e : {QSize(1280, 800), QSize(1024, 768)})
                QTest::newRow(qPrintable(QStringLiteral("%1@%2x%3").arg(QLatin1String(o)).arg(e.width()).arg(e.height())))
                    << QString::fromLatin1(o) << e;
    }
    void everyStateOfAProgrammeWindow() {
        QFETCH(QString, okno);
        QFETCH(QSize, ekran);
        QStringList w;
        if (okno == QLatin1String("FormPartiaSzczep")) {
            Szczep s;
            Szczep::rekord(1);
            const Pulpit pulpit(ekran);
            s.otworz();
            w = WadyWStanach(s.okno, okno, ekran);
        } else if (okno == QLatin1String("FormPartiaWscieklizna")) {
            Wsc s;
            Wsc::partia(g().BazaProgramu, 1);
            Wsc::probka(g().BazaProgramu, 1, 1);
            const Pulpit pulpit(ekran);
            s.otworz();
            w = WadyWStanach(s.okno, okno, ekran);
        } else if (okno == QLatin1String("FormPartiaASF14")) {
            Asf s;
            Asf::partia(g().BazaProgramu, 1);
            Asf::ferma(g().BazaProgramu, 1, 1, QStringLiteral("PL111"));
            const Pulpit pulpit(ekran);
            s.otworz();
            w = WadyWStanach(s.okno, okno, ekran);
        } else if (okno == QLatin1String("FormPartiaAIV")) {
            AivOkna s;
            AivOkna::partia(5);
            AivOkna::ferma(1, 5, QStringLiteral("PL111"));
            const Pulpit pulpit(ekran);
            s.otworz();
            w = WadyWStanach(s.okno, okno, ekran);
        } else if (okno == QLatin1String("FormProbkaASF14")) {
            Pojedyncze p;
            p.probka(QStringLiteral("ASFDO"), 1);
            const Pulpit pulpit(ekran);
            p.otworz();
            w = WadyWStanach(p.okno, okno, ekran);
        } else {
            OknoPerlustracji p;
            p.rekord(1);
            const Pulpit pulpit(ekran);
            p.otworz();
            w = WadyWStanach(p.okno, okno, ekran);
        }
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
    }
};
TAVREL_TEST(PaneleNaPulpicieTest)

#include "test_panele_na_pulpicie.moc"
