// The main window's face as a clerk clicks it: at the visible centre of every control, in
// every state of the sub-button rows, the control itself lies on top (a click lands on
// whatever lies there); the ASF sub-buttons, the farm inspections and the pig movements
// among them, open their windows and hide again.
#include "db/maszyneria.h"
#include "programmes/common/okna_programow.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QLabel>
#include <QPushButton>

using namespace tavrel;
namespace prog = db::programy;

namespace {

// The main window shown at a screen size, after a login on a district with the
// laboratory's address; the ASF windows recorded by stand-ins.
struct GlowneZPrzyciskami {
    test::Przebieg p;
    std::unique_ptr<aMain> w;
    QStringList otwarte;        // the windows opened, in order
    QStringList bazy;           // BazaProgramu's file when each opened
    GlowneZPrzyciskami(const QString& kod, const QSize& rozmiar) {
        test::Instalacja(p.fx, {{"KodPIW1", kod}, {"MailLab", "lab@piw.pl"}});
        test::PoZalogowaniu();
        w = std::make_unique<aMain>();
        w->UstawDateRobocza(QDate(2023, 10, 15));
        w->UstawKodPowiatu(kod);
        w->UstawMaile(QString(), "lab@piw.pl");
        for (const auto& [o, nazwa] : okna())
            wspolne::UstawOknoProgramu(o, [this, n = nazwa](const wspolne::UstawieniaOkna&) {
                otwarte << n;
                bazy << test::Plik(g().BazaProgramu);
            });
        w->resize(rozmiar);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) qFatal("the main window is not shown");
        p.fx.messages.clear();
    }
    ~GlowneZPrzyciskami() {
        for (const auto& o : okna()) wspolne::UstawOknoProgramu(o.first, {});
    }
    static QList<QPair<wspolne::OknoProgramu, QString>> okna() {
        using O = wspolne::OknoProgramu;
        return {{O::ProbkaASF14, "FormProbkaASF14"},
                {O::PartiaASF14, "FormPartiaASF14"},
                {O::ASF14Perlustracja, "FormASF14Perlustracja"},
                {O::ASF14Wywoz, "FormASF14Wywoz"},
                {O::PartiaAIV, "FormPartiaAIV"}};
    }
    QPushButton* przycisk(const char* n) const {
        auto* b = w->findChild<QPushButton*>(n);
        if (!b) qFatal("no button %s", n);
        return b;
    }
    // A click at the visible centre of the button, on whatever lies there.
    void kliknij(const char* n) const {
        QPushButton* b = przycisk(n);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, b->mapTo(w.get(), b->rect().center()));
    }
    QStringList widoczne(const QStringList& nazwy) const {
        QStringList l;
        for (const QString& n : nazwy)
            if (przycisk(qPrintable(n))->isVisible()) l << n;
        return l;
    }
};

const QStringList PodprzyciskiAsf{"ComAsfSwinie", "ComAsfDziki", "ComAsfSwiniePerlustracja", "ComAsfSwinieWywoz",
                                  "ComAsfSwinieInne"};

// Every shown button and label of the window whose visible centre another control covers:
// "name under other" per line.
QStringList przykryte(QWidget& okno) {
    QStringList wady;
    QList<QWidget*> kontrolki;
    for (QPushButton* b : okno.findChildren<QPushButton*>()) kontrolki << b;
    for (QLabel* l : okno.findChildren<QLabel*>()) kontrolki << l;
    for (QWidget* k : kontrolki) {
        if (!k->isVisible() || k->objectName().isEmpty() || k->rect().isEmpty()) continue;
        if (qobject_cast<QLabel*>(k) && qobject_cast<QLabel*>(k)->text().isEmpty()) continue;
        const QPoint srodek = k->mapTo(&okno, k->rect().center());
        QWidget* na = okno.childAt(srodek);
        if (na == k || (na && k->isAncestorOf(na))) continue;
        wady << QStringLiteral("%1 under %2").arg(k->objectName(), na ? na->objectName() : QStringLiteral("nothing"));
    }
    return wady;
}

}  // namespace

class PrzyciskiNaWierzchuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizes_data() {
        QTest::addColumn<QSize>("rozmiar");
        QTest::newRow("1280×800") << QSize(1280, 760);
        QTest::newRow("1024×768") << QSize(1024, 728);
    }

    // In each state of the sub-button rows, no shown control lies under another one.
    void noControlLiesUnderAnother_data() { sizes_data(); }
    void noControlLiesUnderAnother() {
        QFETCH(QSize, rozmiar);
        GlowneZPrzyciskami m("0201", rozmiar);
        QCOMPARE(m.w->size(), rozmiar);  // the window fits the screen's working area
        QCOMPARE(przykryte(*m.w), QStringList{});
        m.kliknij("ComASF");
        QCOMPARE(przykryte(*m.w), QStringList{});
        QCOMPARE(m.widoczne(PodprzyciskiAsf).size(), 4);
        m.kliknij("ComAIV");  // its window, then every sub-button hidden
        QCOMPARE(m.otwarte, QStringList{"FormPartiaAIV"});
        QCOMPARE(m.widoczne(PodprzyciskiAsf), QStringList{});
        QCOMPARE(przykryte(*m.w), QStringList{});
        m.kliknij("ComASF");
        QTest::mouseClick(m.w->windowHandle(), Qt::LeftButton, {}, m.w->centralWidget()->mapTo(m.w.get(), QPoint(5, 5)));  // the background
        QCOMPARE(m.widoczne(PodprzyciskiAsf), QStringList{});
        QCOMPARE(przykryte(*m.w), QStringList{});
    }

    // "ASF DZIKI", clicked at its centre after "ASF", opens the single-sample register.
    void asfDzikiOpens_data() { sizes_data(); }
    void asfDzikiOpens() {
        QFETCH(QSize, rozmiar);
        GlowneZPrzyciskami m("0201", rozmiar);
        m.kliknij("ComASF");
        m.kliknij("ComAsfDziki");
        QCOMPARE(m.otwarte, QStringList{"FormProbkaASF14"});
        QCOMPARE(m.bazy, QStringList{"ASF0201PIW2023.mdb"});
    }

    // After "ASF", each sub-button clicked at its centre opens its window on the ASF file it
    // needs; every ASF sub-button is hidden again when the window has closed.
    void asfSubButtonsOpenTheirWindows_data() {
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("plik");
        const QList<std::array<const char*, 4>> wiersze{
            {"ComAsfDziki", "FormProbkaASF14", "ASF0201PIW2023.mdb", "0201"},
            {"ComAsfSwinie", "FormPartiaASF14", "ASF0201PIW202310.mdb", "0201"},
            {"ComAsfSwiniePerlustracja", "FormASF14Perlustracja", "ASF0201PIW2023.mdb", "0201"},
            {"ComAsfSwinieWywoz", "FormASF14Wywoz", "ASF0201PIW2023.mdb", "0201"},
            {"ComAsfSwiniePerlustracja", "FormASF14Perlustracja", "ASF1426PIW2023.mdb", "1426"},
            {"ComAsfSwinieWywoz", "FormASF14Wywoz", "ASF1426PIW2023.mdb", "1426"}};
        for (const auto& [rozmiar, nazwa] : {std::pair{QSize(1280, 760), "1280×800"}, std::pair{QSize(1024, 728), "1024×768"}})
            for (const auto& [przycisk, okno, plik, kod] : wiersze)
                QTest::addRow("%s %s %s", przycisk, kod, nazwa) << rozmiar << kod << przycisk << okno << plik;
    }
    void asfSubButtonsOpenTheirWindows() {
        QFETCH(QSize, rozmiar);
        QFETCH(QString, kod);
        QFETCH(QString, przycisk);
        QFETCH(QString, okno);
        QFETCH(QString, plik);
        GlowneZPrzyciskami m(kod, rozmiar);
        m.kliknij("ComASF");
        // "Próbkobranie inne" has no window: it stays hidden.
        QCOMPARE(m.widoczne(PodprzyciskiAsf),
                 (QStringList{"ComAsfSwinie", "ComAsfDziki", "ComAsfSwiniePerlustracja", "ComAsfSwinieWywoz"}));
        QCOMPARE(m.przycisk("ComAsfSwiniePerlustracja")->text(), QStringLiteral("Perlustracja"));
        QCOMPARE(m.przycisk("ComAsfSwinieWywoz")->text(), QStringLiteral("Próbkobranie wywóz"));
        m.kliknij(qPrintable(przycisk));
        QCOMPARE(m.otwarte, QStringList{okno});
        QCOMPARE(m.bazy, QStringList{plik});
        QCOMPARE(m.widoczne(PodprzyciskiAsf), QStringList{});
    }

    // In voivodeship "14" the sub-buttons, the new ones too, need the right to ASF.
    void withoutTheRightNoSubButtons() {
        test::Przebieg p;
        QStringList prawa = test::WszystkiePrawa();
        prawa.removeAll("UprASF");
        test::Instalacja(p.fx, {{"KodPIW1", "1426"}, {"MailLab", "lab@piw.pl"}}, prawa);
        test::PoZalogowaniu();
        aMain w;
        w.UstawKodPowiatu("1426");
        w.UstawMaile(QString(), "lab@piw.pl");
        test::Kliknij(w, "ComASF");
        for (const QString& n : PodprzyciskiAsf) QVERIFY2(!w.findChild<QPushButton*>(n)->isVisibleTo(&w), qPrintable(n));
        QCOMPARE(p.fx.messages.entries.size(), 1);
    }
};
TAVREL_TEST(PrzyciskiNaWierzchuTest)

#include "test_amain_przyciski.moc"
