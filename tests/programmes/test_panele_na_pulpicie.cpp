// The batch windows' entry panels as a clerk opens them on a desktop: the avian influenza
// "NOWA SIEDZIBA STADA" at 1280×800, the rabies "NOWA PARTIA" at 1280×800 and the ASF
// batch panel at 1024×768 lie inside their window, scroll nowhere sideways and show every
// box and label whole; the rabies district name is a box showing the district's office.
// With TAVREL_ZRZUTY set the pictures are saved there.
#include "programmes/common/partie.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "test_aiv_okna_wspolne.h"
#include "test_asf_wspolne.h"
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
};
TAVREL_TEST(PaneleNaPulpicieTest)

#include "test_panele_na_pulpicie.moc"
