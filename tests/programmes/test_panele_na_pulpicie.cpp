// The batch windows' entry panels as a clerk opens them on a desktop: the avian influenza
// "NOWA SIEDZIBA STADA" at 1280×800, the rabies "NOWA PARTIA" at 1280×800 and the ASF
// batch panel at 1024×768 lie inside their window, scroll nowhere sideways and show every
// box and label whole; the rabies district name is a box showing the district's office. The
// Salmonella flock panel at both desktop sizes, its plan dates whole. Every date box of the
// panels is as wide as a whole date.
// Then each programme window with a record in it, on both desktops, in each state its own
// buttons reach (the frame for a new and for the edited record, the inline panels and
// registers opened from the frame, the search frame, the Aujeszky samples window and its
// frame): nothing beyond the screen or the window, nothing scrolling sideways, every control's
// text whole, no control partly under an open frame, also at the sizes the window is dragged to.
// A scrolling entry frame's "Zapisz" and "Anuluj" fixed at its foot, after its fields in its
// tab order; a narrow frame of one column of rows folded into two beside each other before
// it scrolls. Every herd-seat frame walked by Tab an address after the other.
// With TAVREL_ZRZUTY set the pictures are saved there.
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "platform/desktop/pola/szerokosc_liczby.h"
#include "programmes/asf/inspections/rekordy_asf14.h"
#include "perlustracja_wspolne.h"
#include "programmes/common/partie.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/stopka_ramki.h"
#include "support/kontrolki.h"
#include "support/dziecko.h"
#include "support/na_ekranie.h"
#include "support/pod_menedzerem.h"
#include "support/rozmiar_okna.h"
#include "support/testmain.h"
#include "test_aiv_okna_wspolne.h"
#include "test_asf_pojedyncze_wspolne.h"
#include "test_asf_wspolne.h"
#include "test_aujeszky_wspolne.h"
#include "test_btv_wspolne.h"
#include "test_gruzlica_wspolne.h"
#include "test_partia_wspolne.h"
#include "test_salmonella_wspolne.h"
#include "test_szczepienia_wspolne.h"
#include "test_wsc_wspolne.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <memory>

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

// In the Aujeszky fixture of district "1001": a batch with a herd seat of pigs, the office
// named as long as offices are, so that its samples window opens with the frame for a new
// sample under a header holding the office's whole name and address.
void siedzibaSwinAuj() {
    g().BazaStale.exec(QStringLiteral("UPDATE PIW SET Nazwa = ?, Ulica = ?"),
                       {QStringLiteral("Powiatowy Inspektorat Weterynarii w Piotrkowie Trybunalskim"), QStringLiteral("ul. Dmowskiego 38")});
    g().BazaStale.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 4}, {"NazGatunek", "Świnie"}});
    Auj::partia(g().BazaProgramu, 1, Marzec, {{"POWIAT", "1001"}});
    Auj::siedziba(g().BazaProgramu, 1, 1, QStringLiteral("123456789-001"));
}

// Rows of each window named on each of the two desktops.
void oknaNaPulpitach(std::initializer_list<const char*> okna) {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QSize>("ekran");
    for (const char* o : okna)
        for (const QSize& e : {QSize(1280, 800), QSize(1024, 768)})
            QTest::addRow("%s %dx%d", o, e.width(), e.height()) << QString::fromLatin1(o) << e;
}

}  // namespace

namespace {

// A programme's batch window over one batch of its month (the serology batch window with
// none when `partia` is false), with what its fixture holds while it is open.
struct OtwartaPartia {
    std::unique_ptr<Auj> auj;
    std::unique_ptr<Asf> asf;
    std::unique_ptr<AivOkna> aiv;
    std::unique_ptr<Srodowisko> sero;
    std::unique_ptr<SrodowiskoGr> gr;
    std::unique_ptr<Btv> btv;
    QWidget* otworz(const QString& okno, bool partia = false) {
        if (okno == QLatin1String("FormPartiaAuj")) {
            auj = std::make_unique<Auj>();
            Auj::partia(g().BazaProgramu, 1);
            return auj->otworzZ();
        }
        if (okno == QLatin1String("FormPartiaASF14")) {
            asf = std::make_unique<Asf>();
            Asf::partia(g().BazaProgramu, 1);
            return asf->otworzZ();
        }
        if (okno == QLatin1String("FormPartiaAIV")) {
            aiv = std::make_unique<AivOkna>();
            AivOkna::partia(5);
            aiv->otworz();
            return aiv->okno;
        }
        if (okno == QLatin1String("FormPartiaGr")) {
            gr = std::make_unique<SrodowiskoGr>();
            gr->partiaGr(1);
            return gr->otworzGr();
        }
        if (okno == QLatin1String("FormPartiaBTV")) {
            btv = std::make_unique<Btv>();
            btv->partia(1);
            return btv->otworz();
        }
        sero = std::make_unique<Srodowisko>();
        if (partia) Srodowisko::partia(g().BazaProgramu, 1);
        return sero->otworz();
    }
};

}  // namespace

namespace {

// The serology batch window opened with its "NOWA PARTIA" frame, opened by "Dodaj"; the frame.
QWidget* nowaPartiaSerologii(Srodowisko& s) {
    s.otworz();
    QApplication::processEvents();
    s.klik("ComDodajPr");
    QApplication::processEvents();
    return s.w("FramePartia");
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

    // The tuberculosis herd-seat frame in a window as large as the desktop of 1280×800: its
    // boxes of a known length ("Właściciel" of 30 characters was 1108 px) no wider than their
    // longest value of the widest capitals, which they show whole, each beside its caption.
    void tuberculosisHerdSeatBoxesAsWideAsTheirValues_data() {
        QTest::addColumn<QString>("pole");
        for (const char* n : {"TextWlasciciel", "TextMiejscowoscPobr", "TextMiejscowoscPobr1", "TextNrPosesja", "TextNrPosesja1"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void tuberculosisHerdSeatBoxesAsWideAsTheirValues() {
        QFETCH(QString, pole);
        SrodowiskoGr s;
        s.partiaGr(1);
        s.siedzibaGr(1, 1, QStringLiteral("123456789"));
        const Pulpit pulpit(QSize(1280, 800));
        QWidget* okno = s.otworzGr();
        okno->setGeometry(ObszarEkranu(okno).marginsRemoved(RamkaOkna(okno)));
        QApplication::processEvents();
        s.klikGr(QStringLiteral("ComPoprawG"));
        QApplication::processEvents();
        QVERIFY(Kontrolka<QWidget>(okno, "FramePartiaG")->isVisible());
        auto* e = Kontrolka<QLineEdit>(okno, qPrintable(pole));
        const int najwyzej = SzerokoscDlugosci(e);
        QVERIFY(najwyzej > 0);
        QVERIFY2(e->width() <= najwyzej, qPrintable(QStringLiteral("%1 px wide, %2 at most").arg(e->width()).arg(najwyzej)));
        const QString wielkie = QStringLiteral("WIŚNIEWSKA-KOWALCZYK MAŁGORZATA ŻANETA").left(DlugoscPola(e));
        e->setText(wielkie);
        QApplication::processEvents();
        QVERIFY2(SzerokoscTekstuPola(e, wielkie) <= e->width(), qPrintable(QStringLiteral("%1 px cuts \"%2\"").arg(e->width()).arg(wielkie)));
        const QStringList w = DlugosciRozciagniete(okno) + PodpisyDalekoOdPol(okno) + NieczytelneKontrolki(okno);
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
    }

    // The Aujeszky herd-seat frame's "Nr kolejny siedziby", which only shows the herd seat's id,
    // as wide as the id's largest value (ten digits) at 1280×800, not across the frame (it was
    // 801 px), its caption beside it.
    void aujeszkyHerdSeatIdAsWideAsAnId() {
        Auj s(QStringLiteral("1001"));
        siedzibaSwinAuj();
        const Pulpit pulpit(QSize(1280, 800));
        s.otworz();
        s.fx.messages.answer(msg::Answer::No);
        s.okno->setGeometry(ObszarEkranu(s.okno).marginsRemoved(RamkaOkna(s.okno)));
        QApplication::processEvents();
        s.klik("ComDodajG");
        QApplication::processEvents();
        QVERIFY(s.widoczny("FramePartiaG"));
        QLineEdit* e = s.e("TextNrPartiiG");
        // (ten digits, a few letters to spare)
        const int najwyzej = SzerokoscTekstuPola(e, QString(10, QLatin1Char('0'))) + 3 * e->fontMetrics().horizontalAdvance(QLatin1Char('W'));
        QVERIFY2(e->width() <= najwyzej, qPrintable(QStringLiteral("%1 px wide, %2 at most").arg(e->width()).arg(najwyzej)));
        QVERIFY2(SzerokoscTekstuPola(e, QStringLiteral("2147483647")) <= e->width(), qPrintable(QString::number(e->width())));
        const QStringList w = PodpisyDalekoOdPol(s.okno) + NieczytelneKontrolki(s.okno);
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

    // The serology batch window dragged smaller than it is whole ("REDAGOWANIE ZLECENIA -
    // SEROLOGIA" at 780×560 cut the herd seats' "Usuń" and their caption, at 700×500 drew the
    // batch's number over "Data:" and "Próbki" across the file switch): it stays at its least
    // size, every control whole and none over another; so with a record in each list and with
    // the frame for a new batch open.
    void theBatchWindowStaysWholeDraggedSmaller_data() {
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<bool>("ramka");
        QTest::newRow("780x560") << QSize(780, 560) << false;
        QTest::newRow("700x500") << QSize(700, 500) << false;
        QTest::newRow("700x500 with NOWA PARTIA open") << QSize(700, 500) << true;
    }
    void theBatchWindowStaysWholeDraggedSmaller() {
        QFETCH(QSize, rozmiar);
        QFETCH(bool, ramka);
        Srodowisko s(QStringLiteral("1426"));
        Srodowisko::partia(g().BazaProgramu, 2461, {{"POWIAT", 1426}, {"LEKARZ", "Jan Kowalski"}});
        Srodowisko::siedziba(g().BazaProgramu, 1, 2461, QStringLiteral("123456789-001"));
        const Pulpit pulpit(QSize(1024, 768));
        QWidget* w = s.otworz();
        if (ramka) {
            Kontrolka<QAbstractButton>(w, "ComDodajPr")->click();
            QApplication::processEvents();
        }
        const QSize dany = PrzeciagnietyDo(w, rozmiar);
        ZapiszObraz(w, QStringLiteral("FormPartia_przeciagniete_%1x%2").arg(rozmiar.width()).arg(rozmiar.height()));
        const QStringList wady = WadyRozmiaru(w);
        QVERIFY2(wady.isEmpty(), qPrintable(QStringLiteral("at %1×%2:\n").arg(dany.width()).arg(dany.height()) + wady.join('\n')));
    }

    // Controls in proportion at 1024×768: the ASF pig batch window's "NOWA PARTIA" with its
    // "..." beside "Data pobrania" and "Data wprowadzenia wyników" (they were about 250 px
    // wide) and its herd-seat frame with "Gmina" beside its box (about 230 px away), the
    // bluetongue window's lists taking the room (an empty band lay between them and about
    // 110 px at the foot), every batch window's column of buttons no wider than their captions.
    void theControlsStandInProportion_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("przycisk");
        QTest::newRow("ASF NOWA PARTIA") << QStringLiteral("FormPartiaASF14") << QStringLiteral("ComDodajPr");
        QTest::newRow("ASF herd seat") << QStringLiteral("FormPartiaASF14") << QStringLiteral("ComDodajG");
        QTest::newRow("BTV") << QStringLiteral("FormPartiaBTV") << QString();
        QTest::newRow("serology") << QStringLiteral("FormPartia") << QString();
    }
    void theControlsStandInProportion() {
        QFETCH(QString, okno);
        QFETCH(QString, przycisk);
        OtwartaPartia o;
        const Pulpit pulpit(QSize(1024, 768));
        QWidget* w = o.otworz(okno, true);
        // maximised as it opens: the desktop less the frame a window manager adds
        w->setWindowState(Qt::WindowNoState);
        w->resize(QSize(1024, 768) - QSize(16, 40));
        QApplication::processEvents();
        if (!przycisk.isEmpty()) {
            Kontrolka<QAbstractButton>(w, qPrintable(przycisk))->click();
            QApplication::processEvents();
        }
        ZapiszObraz(w, QStringLiteral("proporcje_%1_%2").arg(okno, przycisk));
        QStringList wady = WadyProporcji(w, okno);
        for (const QString& l : PodpisyDalekoOdPol(w)) wady << okno + QStringLiteral(": ") + l;
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // Every date box of the open frame shows a whole date ("28.08.2026") at each width the
    // window takes on the desktop, down to a narrow one; the rabies district's office whole
    // (wrapped where the frame is narrow); the Salmonella farm list above "NOWE STADO" keeps
    // its rows.
    void dateBoxesShowAWholeDate_data() { oknaNaPulpitach({"wscieklizna", "salmonella"}); }
    void dateBoxesShowAWholeDate() {
        QFETCH(QString, okno);
        QFETCH(QSize, ekran);
        std::unique_ptr<Wsc> wsc;
        std::unique_ptr<OknoSalmonelli> sal;
        QWidget* w = nullptr;
        QWidget* ramka = nullptr;
        if (okno == QLatin1String("wscieklizna")) {
            wsc = std::make_unique<Wsc>();
            g().BazaStale.exec(QStringLiteral("DELETE FROM PIW WHERE IDPIW = '1401'"));
            g().BazaStale.insert("PIW", {{"IDPIW", "1401"}, {"Nazwa", "Powiatowy Inspektorat Weterynarii w Zgierzu"},
                                         {"KodPocztowy", "95-100"}, {"Miasto", "Zgierz"}, {"Ulica", "ul. Łęczycka 24"}});
        } else {
            sal = std::make_unique<OknoSalmonelli>();
            for (int i = 1; i <= 4; ++i) sal->ferma(i, QStringLiteral("11%1").arg(i));
        }
        const Pulpit pulpit(ekran);
        if (wsc) {
            wsc->otworz();
            wsc->klik("ComDodajPr");
            w = wsc->okno;
            ramka = Kontrolka<QWidget>(w, "FramePartia");
            Kontrolka<QLineEdit>(w, "TextPowiat")->setText(QStringLiteral("1401"));
        } else {
            sal->otworz();
            sal->klik("ComDodajS");
            w = sal->okno;
            ramka = Kontrolka<QWidget>(w, "FrameS");
        }
        QStringList wady;
        // as the window opens, then as wide as the desktop holds and narrower
        for (const int szerokosc : {0, ekran.width() - 16, 900, 760}) {
            if (szerokosc) w->resize(szerokosc, ekran.height() - 40);
            QApplication::processEvents();
            const QString przy = QStringLiteral("%1 %2×%3: ").arg(okno).arg(w->width()).arg(w->height());
            QVERIFY(ramka->isVisible());
            int dat = 0;
            for (QLineEdit* e : ramka->findChildren<QLineEdit*>()) {
                if (!PoleDaty(e) || !e->isVisibleTo(ramka)) continue;
                ++dat;
                if (e->width() < SzerokoscDaty(e)) wady << przy + QStringLiteral("%1 %2 px of %3").arg(e->objectName()).arg(e->width()).arg(SzerokoscDaty(e));
            }
            if (dat == 0) wady << przy + QStringLiteral("no date box");
            if (wsc) {
                // the office's name whole, on as many lines as the frame's room asks
                auto* nazwa = Kontrolka<QLabel>(w, "LabelNazPowiat");
                if (nazwa->contentsRect().height() < nazwa->heightForWidth(nazwa->width()) - nazwa->frameWidth() * 2 ||
                    nazwa->text().isEmpty())
                    wady << przy + QStringLiteral("LabelNazPowiat \"%1\" %2×%3").arg(nazwa->text()).arg(nazwa->width()).arg(nazwa->height());
            }
            if (sal) {
                auto* fermy = Kontrolka<QTableView>(w, "DBGridFerma");
                if (fermy->viewport()->height() < fermy->verticalHeader()->defaultSectionSize())
                    wady << przy + QStringLiteral("DBGridFerma %1 px high").arg(fermy->viewport()->height());
            }
            ZapiszObraz(w, QStringLiteral("daty_%1_%2").arg(okno).arg(szerokosc));
        }
        for (const QString& t : wady) qWarning("%s", qPrintable(t));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // The two dividers of the Salmonella register and of the serology batch window stand in
    // the room between the controls, never over one: one across between the list at the top
    // and what stands under it, one upright between the lower left list (with its buttons)
    // and what stands at its right, down from the first; each drawn at length, crossing no
    // button, box, list, grid or caption, and lowest in the stacking order, so that a frame
    // opened over it covers it; so in every state the window's buttons reach.
    void dividersStandBetweenTheControls_data() { oknaNaPulpitach({"salmonella", "serologia"}); }
    void dividersStandBetweenTheControls() {
        QFETCH(QString, okno);
        QFETCH(QSize, ekran);
        std::unique_ptr<OknoSalmonelli> sal;
        std::unique_ptr<Srodowisko> ser;
        QWidget* w = nullptr;
        // the dividers, the list above the first, the list at the left of the second and
        // the controls at its right
        QStringList linie, lewe, prawe;
        QString gorna;
        if (okno == QLatin1String("salmonella")) {
            sal = std::make_unique<OknoSalmonelli>();
            sal->ferma(1, QStringLiteral("111"));
        } else {
            ser = std::make_unique<Srodowisko>(QStringLiteral("1426"));
            Srodowisko::partia(g().BazaProgramu, 1, {{"POWIAT", 1426}, {"LEKARZ", "Jan Kowalski"}});
        }
        const Pulpit pulpit(ekran);
        if (sal) {
            w = sal->otworz();
            linie = QStringList{QStringLiteral("Line1"), QStringLiteral("Line2")};
            gorna = QStringLiteral("ComDodaj");
            lewe = QStringList{QStringLiteral("DBGridStado"), QStringLiteral("ComDodajS")};
            prawe = QStringList{QStringLiteral("DBGridBadanie"), QStringLiteral("CheckBadaniaAll"), QStringLiteral("ComUsunB")};
        } else {
            w = ser->otworz();
            linie = QStringList{QStringLiteral("Linia1"), QStringLiteral("Linia2")};
            gorna = QStringLiteral("LabiNFO");
            lewe = QStringList{QStringLiteral("DBGridPartiaG"), QStringLiteral("ComDodajG")};
            prawe = QStringList{QStringLiteral("ComUsun"), QStringLiteral("ComWczytPart"), QStringLiteral("CheckWczyt"),
                                QStringLiteral("ComZamk")};
        }
        w->resize(ekran - QSize(16, 40));
        QApplication::processEvents();
        QStringList wady = LinieNaKontrolkach(w);
        auto* pozioma = Kontrolka<QWidget>(w, qPrintable(linie[0]));
        auto* pionowa = Kontrolka<QWidget>(w, qPrintable(linie[1]));
        for (QWidget* l : {pozioma, pionowa}) {
            QVERIFY(l->isVisible());
            const QObjectList kolejnosc = l->parentWidget()->children();
            for (QObject* o : kolejnosc)
                if (auto* k = qobject_cast<QWidget*>(o); k && !k->isWindow() && !linie.contains(k->objectName()) &&
                                                          kolejnosc.indexOf(k) < kolejnosc.indexOf(l))
                    wady << QStringLiteral("%1 over %2").arg(l->objectName(), k->objectName());
        }
        if (pozioma->width() < w->width() * 9 / 10) wady << QStringLiteral("%1 %2 px long").arg(linie[0]).arg(pozioma->width());
        if (pionowa->height() < w->height() / 3) wady << QStringLiteral("%1 %2 px long").arg(linie[1]).arg(pionowa->height());
        if (pozioma->y() <= Kontrolka<QWidget>(w, qPrintable(gorna))->geometry().bottom())
            wady << QStringLiteral("%1 not under %2").arg(linie[0], gorna);
        if (pionowa->y() < pozioma->geometry().bottom()) wady << QStringLiteral("%1 not down from %2").arg(linie[1], linie[0]);
        for (const QString& n : lewe)
            if (pionowa->x() <= Kontrolka<QWidget>(w, qPrintable(n))->geometry().right())
                wady << QStringLiteral("%1 not at the right of %2").arg(linie[1], n);
        for (const QString& n : prawe)
            if (pionowa->geometry().right() >= Kontrolka<QWidget>(w, qPrintable(n))->x())
                wady << QStringLiteral("%1 not at the left of %2").arg(linie[1], n);
        ZapiszObraz(w, QStringLiteral("linie_%1_%2x%3").arg(okno).arg(ekran.width()).arg(ekran.height()));
        // at every size the clerk may drag the window to, down to one far smaller than the
        // desktop (a line with no room between the controls is not drawn)
        const QSize pelny = w->size();
        for (int szer = 640; szer <= pelny.width(); szer += 48)
            for (int wys = 480; wys <= pelny.height(); wys += 40) {
                w->resize(szer, wys);
                QApplication::processEvents();
                for (const QString& l : LinieNaKontrolkach(w)) wady << QStringLiteral("%1×%2: ").arg(szer).arg(wys) + l;
            }
        w->resize(pelny);
        QApplication::processEvents();
        // and in every state its buttons reach with a record in each list (the frames open at
        // the foot, the lists and the dividers ending above them)
        int stany = 0;
        ObejdzStany(w, okno, [&](QWidget* s, const QString& stan) {
            ++stany;
            for (const QString& l : LinieNaKontrolkach(s)) wady << stan + QStringLiteral(": ") + l;
        });
        QVERIFY2(stany >= 3, qPrintable(QString::number(stany)));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // An open entry or search frame covers each control of the window
    // wholly or not at all, in every state the window's buttons reach, at the desktop's size
    // and at every size the clerk may drag the window to between it and one far smaller: the
    // serology and Salmonella windows, which place their controls themselves, and the
    // tuberculosis and Aujeszky windows, laid out.
    void openFramesCoverAControlWhollyOrNotAtAll_data() { oknaNaPulpitach({"serologia", "salmonella", "gruzlica", "aujeszky"}); }
    void openFramesCoverAControlWhollyOrNotAtAll() {
        QFETCH(QString, okno);
        QFETCH(QSize, ekran);
        std::unique_ptr<Srodowisko> ser;
        std::unique_ptr<OknoSalmonelli> sal;
        std::unique_ptr<SrodowiskoGr> gr;
        std::unique_ptr<Auj> auj;
        QWidget* w = nullptr;
        if (okno == QLatin1String("serologia")) {
            ser = std::make_unique<Srodowisko>();
            Srodowisko::partia(g().BazaProgramu, 1);
            Srodowisko::siedziba(g().BazaProgramu, 1, 1, QStringLiteral("123456789-001"));
        } else if (okno == QLatin1String("salmonella")) {
            sal = std::make_unique<OknoSalmonelli>();
            sal->ferma(1, QStringLiteral("111"));
        } else if (okno == QLatin1String("gruzlica")) {
            gr = std::make_unique<SrodowiskoGr>();
            gr->partiaGr(1);
            gr->siedzibaGr(1, 1, QStringLiteral("123456789"));
        } else {
            auj = std::make_unique<Auj>();
            Auj::partia(g().BazaProgramu, 1);
            Auj::siedziba(g().BazaProgramu, 1, 1, QStringLiteral("123456789-001"));
        }
        const Pulpit pulpit(ekran);
        if (ser) w = ser->otworz();
        if (sal) w = sal->otworz();
        if (gr) w = gr->otworzGr();
        if (auj) {
            w = auj->otworz();
            auj->fx.messages.answer(msg::Answer::No);
        }
        w->resize(ekran - QSize(16, 40));
        QApplication::processEvents();
        QStringList wady;
        int stany = 0, rozmiary = 0;
        ObejdzStany(
            w, okno,
            [&](QWidget* s, const QString& stan) {
                // (the print choice beside its button is placed by its own rule, which
                // WyborWydrukuZakrywa tries at the desktops' sizes)
                const QList<QWidget*> ramki = RamkiNadTrescia(s);
                if (s != w || ramki.isEmpty() ||
                    std::any_of(ramki.begin(), ramki.end(), [](const QWidget* r) { return r->objectName() == QLatin1String("FrameWynik"); }))
                    return;
                ++stany;
                const QSize pelny = s->size();
                for (int szer = 640; szer <= pelny.width(); szer += 64)
                    for (int wys = 480; wys <= pelny.height(); wys += 48) {
                        s->resize(szer, wys);
                        QApplication::processEvents();
                        ++rozmiary;
                        for (const QString& l : CzesciowoPodRamka(s))
                            wady << QStringLiteral("%1 %2×%3: ").arg(stan).arg(s->width()).arg(s->height()) + l;
                    }
                s->resize(pelny);
                QApplication::processEvents();
                for (const QString& l : CzesciowoPodRamka(s)) wady << stan + QStringLiteral(": ") + l;
            },
            1, {}, true);
        qInfo("%d states with a frame open, %d sizes", stany, rozmiary);
        QVERIFY2(stany >= 2, qPrintable(QString::number(stany)));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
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
                              "FormASF14Perlustracja", "FormASF14Wywoz", "FormProbkaASF14", "FormPartiaBTV", "FormPartiaGr",
                              "FormPartia", "FormPartiaAuj"})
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
        } else if (okno == QLatin1String("FormPartiaBTV")) {
            Btv s;
            s.partia(1);
            s.siedziba(1, 1, QStringLiteral("123456789"));
            const Pulpit pulpit(ekran);
            s.otworz();
            w = WadyWStanach(s.okno, okno, ekran);
        } else if (okno == QLatin1String("FormPartiaGr")) {
            SrodowiskoGr s;
            s.partiaGr(1);
            s.siedzibaGr(1, 1, QStringLiteral("123456789"));
            const Pulpit pulpit(ekran);
            w = WadyWStanach(s.otworzGr(), okno, ekran);
        } else if (okno == QLatin1String("FormPartia")) {
            Srodowisko s;
            Srodowisko::partia(g().BazaProgramu, 1);
            Srodowisko::siedziba(g().BazaProgramu, 1, 1, QStringLiteral("123456789-001"));
            const Pulpit pulpit(ekran);
            w = WadyWStanach(s.otworz(), okno, ekran);
        } else if (okno == QLatin1String("FormPartiaAuj")) {
            Auj s(QStringLiteral("1001"));
            siedzibaSwinAuj();
            const Pulpit pulpit(ekran);
            s.otworz();
            s.fx.messages.answer(msg::Answer::No);
            w = WadyWStanach(s.okno, okno, ekran);
        } else if (okno == QLatin1String("FormProbkaASF14")) {
            Pojedyncze p;
            p.probka(QStringLiteral("ASFDO"), 1);
            const Pulpit pulpit(ekran);
            p.otworz();
            w = WadyWStanach(p.okno, okno, ekran);
        } else {
            OknoPerlustracji p(okno == QLatin1String("FormASF14Wywoz"));
            p.rekord(1);
            const Pulpit pulpit(ekran);
            p.otworz();
            w = WadyWStanach(p.okno, okno, ekran);
        }
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
    }

    // The farm inspection's counts (of sows, fatteners, … and the samples to take and taken)
    // are boxes of numbers on each desktop: each takes a count's digits, no more, and is as
    // wide as its longest value, the room left to the names beside them.
    void theInspectionsCountsAreAsWideAsACount_data() { Pulpity(); }
    void theInspectionsCountsAreAsWideAsACount() {
        QFETCH(QSize, ekran);
        OknoPerlustracji p(false);
        p.rekord(1);
        const Pulpit pulpit(ekran);
        p.otworz();
        p.klik("ComPopraw");
        QApplication::processEvents();
        QStringList w;
        QStringList liczby{QStringLiteral("TextDoPobrania"), QStringLiteral("TextLiczbaProbek")};
        for (const auto& [pole, kolumna] : asf::PolaLiczb()) liczby << pole;
        for (const QString& n : std::as_const(liczby))
            if (const int znakow = DlugoscPola(p.c<QLineEdit>(qPrintable(n))); znakow > 11)
                w << QStringLiteral("%1 takes %2 characters, more than a count").arg(n).arg(znakow);
        w << LiczbySzerszeNizWartosci(p.okno);
        QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
    }

    // A scrolling entry frame keeps its "Zapisz" and "Anuluj" in a fixed row at its foot: the
    // serology "NOWA PARTIA" frame, too low for a netbook's desktop of 1024×600, scrolls its
    // fields while its buttons lie under the scrolled part, inside the frame, in one place
    // whichever part of the record is in view, and after every field of the frame in its tab
    // order. (On the desktops of 1280×800 and 1024×768 the frame opens whole: the lists give it
    // room, and it gives up the empty bands its hidden rows leave.)
    void theFrameKeepsItsButtonsAtItsFoot_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1024x600") << QSize(1024, 600);
    }
    void theFrameKeepsItsButtonsAtItsFoot() {
        QFETCH(QSize, ekran);
        Srodowisko s;
        const Pulpit pulpit(ekran);
        QWidget* ramka = nowaPartiaSerologii(s);
        QVERIFY(ramka->isVisible());
        auto* przewijanie = ramka->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
        QVERIFY2(przewijanie, "the frame does not scroll on this desktop");
        QWidget* strona = przewijanie->widget();
        QScrollBar* pasek = przewijanie->verticalScrollBar();
        // (scrolling for real, not by a few pixels)
        QVERIFY2(pasek->maximum() >= 30, qPrintable(QString::number(pasek->maximum())));
        for (const char* n : {"ComZapiszFr", "ComAnulujFr"}) {
            QPushButton* b = s.b(n);
            QVERIFY2(ramka->isAncestorOf(b) && !strona->isAncestorOf(b), n);
            QVERIFY(b->isVisible());
            QList<QPoint> miejsca;
            for (int poz : {pasek->minimum(), pasek->maximum(), pasek->minimum()}) {
                pasek->setValue(poz);
                QApplication::processEvents();
                miejsca << b->mapTo(ramka, QPoint(0, 0));
            }
            QCOMPARE(miejsca[1], miejsca[0]);
            QVERIFY2(ramka->rect().contains(QRect(miejsca[0], b->size())), n);
            QVERIFY(miejsca[0].y() >= przewijanie->geometry().bottom());
        }
        // the frame's tab order: every field on the page, then its buttons
        QList<QWidget*> porzadek;
        for (QWidget* w = ramka->nextInFocusChain(); w && w != ramka; w = w->nextInFocusChain())
            if (ramka->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(ramka)) porzadek << w;
        const qsizetype zapisz = porzadek.indexOf(s.b("ComZapiszFr"));
        const qsizetype anuluj = porzadek.indexOf(s.b("ComAnulujFr"));
        QVERIFY(zapisz > 0 && anuluj > 0);
        for (qsizetype i = 0; i < porzadek.size(); ++i)
            if (strona->isAncestorOf(porzadek[i]))
                QVERIFY2(i < std::min(zapisz, anuluj), qPrintable(porzadek[i]->objectName()));
    }

    // The serology "NOWA PARTIA" frame on a desktop of 1024×768, its rows of the aim and of
    // the sampled animals hidden (a district outside "30…"): it was drawn 16 px higher than its
    // room and scrolled by 43 px beside an empty band of 75 px. It gives up the band instead:
    // it opens whole, nothing of it scrolling, the rows below the band moved up under "Data
    // pobrania" in the order drawn, "Zapisz" and "Anuluj" under them, all inside the frame.
    void theBatchFrameGivesUpItsEmptyBandsRatherThanScroll() {
        Srodowisko s;
        const Pulpit pulpit(QSize(1024, 768));
        QWidget* ramka = nowaPartiaSerologii(s);
        QVERIFY(ramka->isVisible());
        QVERIFY(!s.w("ComboCelBadania")->isVisible());
        for (auto* p : ramka->findChildren<QScrollArea*>(QStringLiteral("PrzewijanieOkna")))
            QCOMPARE(p->verticalScrollBar()->maximum(), 0);
        QVERIFY(s.okno->rect().contains(ramka->geometry()));
        const auto dol = [&](const char* n) { return s.w(n)->mapTo(ramka, QPoint(0, s.w(n)->height())).y(); };
        const auto gora = [&](const char* n) { return s.w(n)->mapTo(ramka, QPoint(0, 0)).y(); };
        QVERIFY2(gora("TextUwagi") - dol("TextDataPobr") <= 12, qPrintable(QString::number(gora("TextUwagi") - dol("TextDataPobr"))));
        QVERIFY(gora("TextPlik1") >= dol("TextUwagi"));
        QVERIFY(gora("TextPlik2") >= dol("TextPlik1"));
        for (const char* n : {"ComZapiszFr", "ComAnulujFr"}) {
            QVERIFY2(gora(n) >= dol("TextPlik2"), n);
            QVERIFY2(ramka->rect().contains(QRect(s.w(n)->mapTo(ramka, QPoint(0, 0)), s.w(n)->size())), n);
        }
    }

    // A frame of one column of rows too low for the window, with room beside it, puts its
    // lower rows beside the upper ones before it scrolls, and is tabbed through as it is then
    // read, down the first column, then down the second (whatever its order before). A frame
    // with no room for two columns is left as it is, its order too.
    void aNarrowFrameTakesTheRoomBesideIt_data() {
        // the room beside the frame, in hundredths of its width
        QTest::addColumn<int>("miejsce");
        QTest::addColumn<bool>("obok");
        QTest::newRow("room for two columns") << 250 << true;
        QTest::newRow("no room") << 150 << false;
    }
    void aNarrowFrameTakesTheRoomBesideIt() {
        QFETCH(int, miejsce);
        QFETCH(bool, obok);
        QGroupBox ramka;
        auto* siatka = new QGridLayout(&ramka);
        QList<QLineEdit*> pola;
        for (int r = 0; r < 20; ++r) {
            siatka->addWidget(new QLabel(QStringLiteral("Pole %1:").arg(r + 1), &ramka), r, 0);
            pola << new QLineEdit(&ramka);
            siatka->addWidget(pola.last(), r, 1);
        }
        // made last row first
        for (qsizetype i = pola.size() - 1; i > 0; --i) QWidget::setTabOrder(pola[i], pola[i - 1]);
        ramka.show();
        QApplication::processEvents();
        const int wysokosc = ramka.minimumSizeHint().height();
        const int szerokosc = ramka.minimumSizeHint().width() * miejsce / 100;
        QCOMPARE(wspolne::RzedyObok(&ramka, szerokosc), obok);
        ramka.adjustSize();
        QApplication::processEvents();
        if (obok) {
            QVERIFY(ramka.minimumSizeHint().height() < wysokosc * 2 / 3);
            // the eleventh row beside the first
            QCOMPARE(pola[10]->y(), pola[0]->y());
            QVERIFY(pola[10]->x() > pola[0]->x() + pola[0]->width());
        } else {
            QCOMPARE(ramka.minimumSizeHint().height(), wysokosc);
        }
        const auto nastepne = [](QWidget* w) {
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        for (qsizetype i = 1; i < pola.size(); ++i)
            if (obok) QCOMPARE(nastepne(pola[i - 1]), pola[i]);
            else QCOMPARE(nastepne(pola[i]), pola[i - 1]);
        // once per frame
        QVERIFY(!wspolne::RzedyObok(&ramka, szerokosc));
    }

    // An entry frame too high for the window, whose foot row of switches and buttons is wider
    // than the window (a clerk's narrowed window): the window grows within the screen to the
    // whole row, each switch's text whole, the frame's fields scrolling above it.
    void aNarrowWindowGrowsToItsFramesFootRow() {
        const Pulpit pulpit(QSize(1024, 768));
        QDialog okno;
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(new QTableView(&okno));
        auto* ramka = new QGroupBox(QStringLiteral("NOWA PRÓBKA"), &okno);
        auto* tresc = new QVBoxLayout(ramka);
        for (int i = 0; i < 40; ++i) tresc->addWidget(new QLineEdit(ramka));
        auto* rzad = new QHBoxLayout;
        QList<QCheckBox*> przelaczniki;
        for (const char* n : {"Następna próbka", "Kopiuj gatunek, rasę, maść", "Pobieraj dane z serologii"}) {
            przelaczniki << new QCheckBox(QString::fromUtf8(n), ramka);
            rzad->addWidget(przelaczniki.last());
        }
        rzad->addStretch();
        for (const char* n : {"ComZapiszFr", "ComAnulujFr"}) {
            auto* b = new QPushButton(QString::fromLatin1(n).mid(3, 6), ramka);
            b->setObjectName(QString::fromLatin1(n));
            b->setMinimumWidth(150);
            rzad->addWidget(b);
        }
        tresc->addLayout(rzad);
        ramka->hide();
        auto* ramki = new wspolne::RamkiPodListami(&okno, {ramka});
        okno.resize(500, 700);
        okno.show();
        QApplication::processEvents();
        const int wiersz = rzad->minimumSize().width();
        QVERIFY(wiersz > 500);
        ramka->show();
        QApplication::processEvents();
        // as the window does on its resize
        ramki->uloz();
        QVERIFY(ramka->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly));
        QVERIFY2(ramka->width() >= ramka->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(ramka->width()).arg(ramka->minimumSizeHint().width())));
        QVERIFY(okno.width() >= ramka->width());
        QVERIFY(okno.frameGeometry().right() < 1024);
        for (QCheckBox* c : przelaczniki) QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(c->text()));
    }

    // A frame's foot row of switches beside its "Zapisz" and "Anuluj" (the tuberculosis
    // sample's "Następna próbka" …) moves under the scrolled page whole, its switches shown at
    // once: the frame laid out right after the move is as wide as the whole row needs, its
    // switches' texts whole, and the switches keep their places in the tab order.
    void aFrameFootRowMovesWithItsSwitchesShown() {
        QGroupBox ramka;
        auto* uklad = new QVBoxLayout(&ramka);
        auto* pole = new QLineEdit(&ramka);
        uklad->addWidget(pole);
        auto* rzad = new QHBoxLayout;
        QList<QWidget*> stopka;
        for (const char* n : {"Następna próbka", "Kopiuj gatunek, rasę, maść"}) stopka << new QCheckBox(QString::fromUtf8(n), &ramka);
        auto* ukryty = new QCheckBox(QStringLiteral("Pobieraj dane z serologii"), &ramka);
        ukryty->hide();
        for (const char* n : {"ComZapiszFr", "ComAnulujFr"}) {
            stopka << new QPushButton(QString::fromLatin1(n).mid(3, 6), &ramka);
            stopka.last()->setObjectName(QString::fromLatin1(n));
        }
        for (QWidget* w : stopka.mid(0, 2)) rzad->addWidget(w);
        rzad->addWidget(ukryty);
        rzad->addStretch();
        for (QWidget* w : stopka.mid(2)) rzad->addWidget(w);
        uklad->addLayout(rzad);
        ramka.show();
        QApplication::processEvents();
        const int szerokosc = rzad->minimumSize().width();
        PrzewijajZawartosc(&ramka);
        wspolne::PrzyciskiPodPrzewijaniem(&ramka);
        // no events run between the move and the frame's layout
        ramka.layout()->activate();
        for (QWidget* w : stopka) QVERIFY2(w->isVisibleTo(&ramka) && !w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(ukryty->isHidden());
        QVERIFY(ramka.minimumSizeHint().width() >= szerokosc);
        QWidget* w = pole;
        for (QWidget* nastepny : stopka) {
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || w == ukryty);
            QCOMPARE(w, nastepny);
        }
    }

    // Every programme's herd-seat frame holding the herd seat's address and the keeper's, as
    // a new herd seat opens it: read as it is laid out (WadyCzytania) and walked by Tab so,
    // the herd seat's address whole ("Miejscowość", "Ulica/Nr posesji"), then the keeper's.
    void everyHerdSeatFrameWalksOneAddressThenTheOther_data() {
        QTest::addColumn<QString>("okno");
        for (const char* o : {"FormPartia", "FormPartiaGr", "FormPartiaAuj", "FormPartiaASF14", "FormPartiaAIV", "FormPartiaBTV"})
            QTest::newRow(o) << QString::fromLatin1(o);
    }
    void everyHerdSeatFrameWalksOneAddressThenTheOther() {
        QFETCH(QString, okno);
        const Pulpit pulpit(QSize(1280, 800));
        OtwartaPartia o;
        QWidget* w = o.otworz(okno, true);
        QApplication::processEvents();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        auto* dodaj = w->findChild<QAbstractButton*>(QStringLiteral("ComDodajG"));
        QVERIFY(dodaj && dodaj->isEnabled());
        dodaj->click();
        QApplication::processEvents();
        const QString stan = okno + QStringLiteral("/ComDodajG");
        QCOMPARE(WadyCzytania(w, stan), QStringList{});
        QCOMPARE(WadyKolejnosciRamki(w, stan), QStringList{});
        const QStringList adresy{"TextMiejscowoscPobr", "TextNrPosesja", "TextMiejscowoscPobr1", "TextNrPosesja1"};
        QVERIFY(DajFokus(w->findChild<QLineEdit*>(adresy.first())));
        QStringList droga{adresy.first()};
        for (int i = 0; i < 12 && droga.last() != adresy.last(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (adresy.contains(QApplication::focusWidget()->objectName())) droga << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(droga, adresy);
    }

    // An entry frame as large as the window's free room allows before it scrolls: a new
    // batch's frame and a new herd seat's frame of the Aujeszky, ASF, avian influenza and
    // serology batch windows reach their content's height, or, where they still scroll, the
    // lists above them have given up their height down to a few rows.
    void anEntryFrameTakesTheFreeRoom_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("ramka");
        QTest::addColumn<QSize>("ekran");
        for (const char* o : {"FormPartiaAuj", "FormPartiaASF14", "FormPartiaAIV", "FormPartia"})
            for (const auto& [przycisk, ramka] : {std::pair{"ComDodajPr", "FramePartia"}, std::pair{"ComDodajG", "FramePartiaG"}})
                for (const QSize& e : {QSize(1280, 800), QSize(1024, 768)})
                    // the serology fixture holds no batch for a herd seat
                    if (qstrcmp(o, "FormPartia") != 0 || qstrcmp(ramka, "FramePartia") == 0)
                        QTest::addRow("%s %s %dx%d", o, ramka, e.width(), e.height())
                            << QString::fromLatin1(o) << QString::fromLatin1(przycisk) << QString::fromLatin1(ramka) << e;
    }
    void anEntryFrameTakesTheFreeRoom() {
        QFETCH(QString, okno);
        QFETCH(QString, przycisk);
        QFETCH(QString, ramka);
        QFETCH(QSize, ekran);
        const Pulpit pulpit(ekran);
        OtwartaPartia o;
        QWidget* w = o.otworz(okno);
        QApplication::processEvents();
        auto* dodaj = w->findChild<QAbstractButton*>(przycisk);
        QVERIFY(dodaj);
        if (!dodaj->isEnabled()) QSKIP("no record to add to");
        dodaj->click();
        QApplication::processEvents();
        auto* r = w->findChild<QWidget*>(ramka);
        QVERIFY(r && r->isVisible());
        auto* przewijanie = r->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
        const bool przewija = przewijanie && przewijanie->verticalScrollBar()->maximum() > 0;
        const int gora = r->mapTo(w, QPoint(0, 0)).y();
        QStringList listy;
        for (QTableView* t : w->findChildren<QTableView*>()) {
            if (!t->isVisible() || r->isAncestorOf(t) || t->mapTo(w, QPoint(0, 0)).y() >= gora) continue;
            const int wiersz = t->verticalHeader()->defaultSectionSize();
            const int gornaKrawedz = t->viewport()->mapTo(w, QPoint(0, 0)).y();
            const int wiersze = (std::min(gornaKrawedz + t->viewport()->height(), gora) - gornaKrawedz) / std::max(1, wiersz);
            listy << QStringLiteral("%1 %2 rows").arg(t->objectName()).arg(wiersze);
        }
        // a list above a frame that scrolls keeps no more than a few rows
        const QStringList wady = RamkaPodWysokimiListami(w);
        qInfo().noquote() << QStringLiteral("%1 %2 %3x%4: window %5×%6, frame at y %7, %8×%9, scrolls %10 (page %11); %12")
                                 .arg(okno, ramka)
                                 .arg(ekran.width())
                                 .arg(ekran.height())
                                 .arg(w->width())
                                 .arg(w->height())
                                 .arg(gora)
                                 .arg(r->width())
                                 .arg(r->height())
                                 .arg(przewija)
                                 .arg(przewijanie && przewijanie->widget() ? przewijanie->widget()->height() : 0)
                                 .arg(listy.join(QStringLiteral(", ")));
        ZapiszObraz(w, QStringLiteral("wolne_%1_%2_%3x%4").arg(okno, ramka).arg(ekran.width()).arg(ekran.height()));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        // The farm windows' buttons, folded side by side while the frame was open, lie one
        // under another again once it is left by Escape.
        if (okno == QLatin1String("FormPartia")) return;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!r->isVisible());
        QWidget* poprzedni = nullptr;
        for (const char* n : {"ComEdytuj", "ComPlik", "ComMail", "ComSzukaj", "ComWczytWynik", "ComDrukuj", "ComZamk"}) {
            auto* b = w->findChild<QWidget*>(QString::fromLatin1(n));
            if (!b || !b->isVisible()) continue;
            if (poprzedni) {
                QCOMPARE(b->x(), poprzedni->x());
                QVERIFY2(b->y() >= poprzedni->geometry().bottom(), n);
            }
            QVERIFY2(b->isEnabled(), n);
            poprzedni = b;
        }
    }
};
TAVREL_TEST(PaneleNaPulpicieTest)

// The same windows under a window manager on each desktop (the vaccination records'
// "SZCZEPIENIA" among them): frames with their title bars on the screen, masked boxes as
// wide as their masks, boxes showing the start of their values, nothing scrolling
// sideways, message boxes over the window. Each desktop's walk takes about a minute: each
// is a test class (a ctest entry) of its own, run beside the others.
class ProgramyPodMenedzerem : public QObject {
    Q_OBJECT
public:
    explicit ProgramyPodMenedzerem(QSize ekran) : ekran(ekran) {}

private:
    QSize ekran;

private Q_SLOTS:
    void everyStateOfAProgrammeWindowUnderAWindowManager() {
        SprawdzPodMenedzerem(ekran, QStringLiteral("OknaProgramowPodMenedzerem"), 8);
    }
};

class OknaProgramowPodMenedzeremTest : public ProgramyPodMenedzerem {
    Q_OBJECT
public:
    OknaProgramowPodMenedzeremTest() : ProgramyPodMenedzerem(QSize(1280, 800)) {}
};
class OknaProgramowPodMenedzeremMniejszyTest : public ProgramyPodMenedzerem {
    Q_OBJECT
public:
    OknaProgramowPodMenedzeremMniejszyTest() : ProgramyPodMenedzerem(QSize(1024, 768)) {}
};
TAVREL_TEST(OknaProgramowPodMenedzeremTest)
TAVREL_TEST(OknaProgramowPodMenedzeremMniejszyTest)

namespace {

// Each of the windows above with its record, looked at on the display the child runs on.
int oknaProgramowPodMenedzerem(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    QStringList wady, stany;
    int okien = 0;
    const auto obejrzyj = [&](QWidget* okno, const char* nazwa) {
        ObejrzyjPodMenedzerem(okno, QString::fromLatin1(nazwa), wady, stany);
        ++okien;
    };
    {
        Szczep s;
        Szczep::rekord(1);
        s.otworz();
        obejrzyj(s.okno, "FormPartiaSzczep");
    }
    {
        Wsc s;
        Wsc::partia(g().BazaProgramu, 1);
        Wsc::probka(g().BazaProgramu, 1, 1);
        s.otworz();
        obejrzyj(s.okno, "FormPartiaWscieklizna");
    }
    {
        Asf s;
        Asf::partia(g().BazaProgramu, 1);
        Asf::ferma(g().BazaProgramu, 1, 1, QStringLiteral("PL111"));
        s.otworz();
        obejrzyj(s.okno, "FormPartiaASF14");
    }
    {
        AivOkna s;
        AivOkna::partia(5);
        AivOkna::ferma(1, 5, QStringLiteral("PL111"));
        s.otworz();
        obejrzyj(s.okno, "FormPartiaAIV");
    }
    {
        Pojedyncze p;
        p.probka(QStringLiteral("ASFDO"), 1);
        p.otworz();
        obejrzyj(p.okno, "FormProbkaASF14");
    }
    {
        OknoPerlustracji p;
        p.rekord(1);
        p.otworz();
        obejrzyj(p.okno, "FormASF14Perlustracja");
    }
    {
        Btv s;
        s.partia(1);
        s.siedziba(1, 1, QStringLiteral("123456789"));
        s.otworz();
        obejrzyj(s.okno, "FormPartiaBTV");
    }
    {
        SrodowiskoGr s;
        s.partiaGr(1);
        s.siedzibaGr(1, 1, QStringLiteral("123456789"));
        obejrzyj(s.otworzGr(), "FormPartiaGr");
    }
    {
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 1);
        Srodowisko::siedziba(g().BazaProgramu, 1, 1, QStringLiteral("123456789-001"));
        obejrzyj(s.otworz(), "FormPartia");
    }
    {
        Auj s(QStringLiteral("1001"));
        siedzibaSwinAuj();
        s.otworz();
        s.fx.messages.answer(msg::Answer::No);
        obejrzyj(s.okno, "FormPartiaAuj");
    }
    {
        // the Aujeszky batch window's question as it opens, asked once the window is on the
        // screen: over that window, whether the main window it is opened from is up or not
        for (const bool glowneWidoczne : {true, false}) {
            Auj s(QStringLiteral("1401"));
            if (glowneWidoczne) {
                s.glowne.resize(640, 480);
                s.glowne.show();
                s.glowne.activateWindow();
                RamkaNaEkranie(&s.glowne);
            }
            wady << PytanieNieNaSrodku([&] { s.otworz(); }, [&]() -> QWidget* { return s.okno; },
                                       QStringLiteral("FormPartiaAuj%1").arg(glowneWidoczne ? "" : " alone"));
            ++okien;
        }
    }
    return ZglosPodMenedzerem(wady, okien, stany);
}

}  // namespace
TAVREL_CHILD(OknaProgramowPodMenedzerem, oknaProgramowPodMenedzerem)

#include "test_panele_na_pulpicie.moc"
