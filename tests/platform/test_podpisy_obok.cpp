// The walks' rule that a caption stands beside its box and a heading right over its column
// (PodpisyDalekoOdPol), tried on small windows laid out as the program's are, made as large
// as a maximised one: the room a window gains spread between a heading and its boxes, or
// between a caption and its box, is a fault; the same room left to an empty band is none, and
// neither is a column of captions of several lengths, a caption heading a whole group, a title
// in capitals, nor a caption placed by hand beside its box. A pair the test names is held to
// the rule too, and its box shown without its caption is a fault.
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace tavrel;

namespace {

// A window of rates: headings over a row of boxes and two captioned rows, in a column with
// or without room for an empty band under it.
void stawki(QWidget* okno, bool pasNaDole) {
    auto* kolumna = new QVBoxLayout(okno);
    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(QStringLiteral("L1")), 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Serologia")), 0, 2);
    for (int r = 1; r <= 2; ++r) {
        siatka->addWidget(new QLabel(r == 1 ? QStringLiteral("Za pierwszą sztukę w stadzie:") : QStringLiteral("Od 2 do 5:")), r, 0);
        for (int k = 1; k <= 2; ++k) {
            auto* e = new QLineEdit;
            e->setObjectName(QStringLiteral("Text%1_%2").arg(r).arg(k));
            e->setMaximumWidth(90);
            siatka->addWidget(e, r, k);
        }
    }
    kolumna->addLayout(siatka);
    if (pasNaDole) kolumna->addStretch();
}

// A caption and its box in a row, with the room between them or after them.
void wiersz(QWidget* okno, bool miedzy) {
    auto* w = new QHBoxLayout(okno);
    w->addWidget(new QLabel(QStringLiteral("Lekarz:")));
    if (miedzy) w->addStretch();
    auto* c = new QComboBox;
    c->setObjectName(QStringLiteral("ComboLekarz"));
    w->addWidget(c);
    if (!miedzy) w->addStretch();
}

// A caption over a whole group of captions with their boxes, the column made tall.
void grupa(QWidget* okno) {
    auto* kolumna = new QVBoxLayout(okno);
    kolumna->addWidget(new QLabel(QStringLiteral("Dane stada")));
    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(QStringLiteral("Nr:")), 0, 0);
    siatka->addWidget(new QLineEdit, 0, 1);
    kolumna->addLayout(siatka);
    kolumna->addStretch();
}

// A title in capitals standing left of a list far off.
void tytul(QWidget* okno) {
    auto* w = new QHBoxLayout(okno);
    w->addWidget(new QLabel(QStringLiteral("AFRYKAŃSKI POMÓR ŚWIŃ - DZIK")));
    w->addStretch();
    w->addWidget(new QComboBox);
}

// A caption and its box placed by hand, `odstep` apart.
void recznie(QWidget* okno, int odstep) {
    auto* l = new QLabel(QStringLiteral("Gmina:"), okno);
    l->adjustSize();
    l->move(10, 12);
    auto* e = new QLineEdit(okno);
    e->setGeometry(10 + l->width() + odstep, 10, 120, 22);
}

// A caption placed by hand in a group, beside its box.
void wGrupie(QWidget* okno) {
    auto* g = new QGroupBox(QStringLiteral("Siedziba"), okno);
    g->setGeometry(10, 10, 400, 100);
    recznie(g, 6);
}

// A caption placed by hand with, on its line far right, a box its scrolled page holds out of
// view (below the area's view): it stands beside nothing.
void poZaWidokiem(QWidget* okno) {
    auto* l = new QLabel(QStringLiteral("Gmina:"), okno);
    l->adjustSize();
    l->move(10, 405);
    auto* s = new QScrollArea(okno);
    s->setGeometry(300, 100, 200, 100);
    auto* strona = new QWidget;
    strona->resize(180, 400);
    (new QLineEdit(strona))->setGeometry(10, 300, 120, 22);
    s->setWidget(strona);
}

// A caption and its box named as a pair, the caption shown or hidden.
void para(QWidget* okno, bool podpis) {
    auto* w = new QHBoxLayout(okno);
    auto* l = new QLabel(QStringLiteral("Uwagi:"));
    l->setObjectName(QStringLiteral("LabUwagi"));
    l->setVisible(podpis);
    auto* e = new QLineEdit;
    e->setObjectName(QStringLiteral("TextUwagi"));
    w->addWidget(l);
    w->addWidget(e);
    w->addStretch();
}

using Buduj = std::function<void(QWidget*)>;

}  // namespace

Q_DECLARE_METATYPE(Buduj)

class PodpisyObokTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionsStandBesideTheirBoxes_data() {
        QTest::addColumn<Buduj>("buduj");
        QTest::addColumn<QString>("wada");
        QTest::newRow("headings over boxes, the room between") << Buduj([](QWidget* o) { stawki(o, false); }) << "\"L1\"";
        QTest::newRow("headings over boxes, an empty band below") << Buduj([](QWidget* o) { stawki(o, true); }) << QString();
        QTest::newRow("caption, the room, its box") << Buduj([](QWidget* o) { wiersz(o, true); }) << "\"Lekarz:\"";
        QTest::newRow("caption, its box, the room") << Buduj([](QWidget* o) { wiersz(o, false); }) << QString();
        QTest::newRow("a caption heading a group") << Buduj(grupa) << QString();
        QTest::newRow("a title in capitals") << Buduj(tytul) << QString();
        QTest::newRow("placed by hand beside its box") << Buduj([](QWidget* o) { recznie(o, 6); }) << QString();
        QTest::newRow("placed by hand far from its box") << Buduj([](QWidget* o) { recznie(o, 80); }) << "\"Gmina:\"";
        QTest::newRow("placed by hand in a group beside its box") << Buduj(wGrupie) << QString();
        QTest::newRow("placed by hand, a box scrolled out of view on its line") << Buduj(poZaWidokiem) << QString();
        QTest::newRow("a named pair beside") << Buduj([](QWidget* o) { para(o, true); }) << QString();
        QTest::newRow("a named pair's box without its caption") << Buduj([](QWidget* o) { para(o, false); }) << "without its caption LabUwagi";
    }
    void captionsStandBesideTheirBoxes() {
        QFETCH(Buduj, buduj);
        QFETCH(QString, wada);
        auto okno = std::make_unique<QWidget>();
        buduj(okno.get());
        // as large as a maximised window on a small desktop
        okno->resize(1000, 700);
        okno->show();
        QApplication::processEvents();
        const QStringList w = test::PodpisyDalekoOdPol(okno.get(), {{QStringLiteral("LabUwagi"), QStringLiteral("TextUwagi")}});
        if (wada.isEmpty()) QVERIFY2(w.isEmpty(), qPrintable(w.join('\n')));
        else QVERIFY2(w.join(QLatin1Char('\n')).contains(wada), qPrintable(w.join('\n')));
    }
};
TAVREL_TEST(PodpisyObokTest)

#include "test_podpisy_obok.moc"
