// The walk over the widgets a window holds, which the guards and placements take instead of
// findChildren: the same widgets in the same order (each before those it holds, raised ones
// in their new place, a list's and a grid's own parts among them, a widget shown apart in a
// window of its own too), its layouts and models passed by, and no widget after the one that
// ended the walk.
#include "platform/desktop/okna/widzety.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace tavrel;

namespace {

// A window of nested frames and layouts: captions, boxes, buttons, a list of values, a grid
// with a model, a frame raised over the others, a window of its own among its children.
std::unique_ptr<QWidget> okno() {
    auto o = std::make_unique<QWidget>();
    auto* uklad = new QVBoxLayout(o.get());
    auto* ramka = new QGroupBox(QStringLiteral("Ramka"), o.get());
    auto* wRamce = new QHBoxLayout(ramka);
    auto* rzad = new QHBoxLayout;
    wRamce->addLayout(rzad);
    rzad->addWidget(new QLabel(QStringLiteral("Numer"), ramka));
    rzad->addWidget(new QLineEdit(ramka));
    auto* wewnatrz = new QGroupBox(QStringLiteral("Wewnątrz"), ramka);
    new QVBoxLayout(wewnatrz);
    wewnatrz->layout()->addWidget(new QPushButton(QStringLiteral("Zapisz"), wewnatrz));
    wewnatrz->layout()->addWidget(new QCheckBox(QStringLiteral("Wszystkie"), wewnatrz));
    wRamce->addWidget(wewnatrz);
    uklad->addWidget(ramka);
    auto* lista = new QComboBox(o.get());
    lista->setEditable(true);
    lista->addItems({QStringLiteral("jeden"), QStringLiteral("dwa")});
    uklad->addWidget(lista);
    auto* siatka = new QTableView(o.get());
    siatka->setModel(new QStandardItemModel(3, 2, siatka));
    uklad->addWidget(siatka);
    auto* nad = new QWidget(o.get());
    new QPushButton(QStringLiteral("Anuluj"), nad);
    uklad->addWidget(new QPushButton(QStringLiteral("Zamknij"), o.get()));
    ramka->raise();
    auto* osobne = new QWidget(o.get(), Qt::Window);
    new QPushButton(QStringLiteral("Dalej"), osobne);
    new QObject(o.get());
    return o;
}

template <class T>
QList<T*> wszystkie(const QWidget* w) {
    QList<T*> l;
    KazdyWidzet<T>(w, [&l](T* t) {
        l << t;
        return false;
    });
    return l;
}

}  // namespace

class WidzetyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theWalkMeetsWhatFindChildrenFindsInItsOrder() {
        const auto o = okno();
        QCOMPARE(wszystkie<QWidget>(o.get()), o->findChildren<QWidget*>());
        QCOMPARE(wszystkie<QAbstractButton>(o.get()), o->findChildren<QAbstractButton*>());
        QCOMPARE(wszystkie<QLineEdit>(o.get()), o->findChildren<QLineEdit*>());
        QVERIFY(o->findChildren<QAbstractButton*>().size() >= 5);
    }

    void theWalkEndsAtTheWidgetThatEndsIt_data() {
        QTest::addColumn<QString>("napis");
        QTest::addColumn<bool>("znaleziony");
        QTest::newRow("in a nested frame") << QStringLiteral("Zapisz") << true;
        QTest::newRow("in a window of its own") << QStringLiteral("Dalej") << true;
        QTest::newRow("none") << QStringLiteral("Szukaj") << false;
    }
    void theWalkEndsAtTheWidgetThatEndsIt() {
        QFETCH(QString, napis);
        QFETCH(bool, znaleziony);
        const auto o = okno();
        QList<QAbstractButton*> obejrzane;
        const bool jest = KazdyWidzet<QAbstractButton>(o.get(), [&](QAbstractButton* b) {
            obejrzane << b;
            return b->text() == napis;
        });
        QCOMPARE(jest, znaleziony);
        const QList<QAbstractButton*> przyciski = o->findChildren<QAbstractButton*>();
        QCOMPARE(obejrzane, znaleziony ? przyciski.mid(0, obejrzane.size()) : przyciski);
        if (znaleziony) QCOMPARE(obejrzane.last()->text(), napis);
    }
};
TAVREL_TEST(WidzetyTest)

#include "test_widzety.moc"
