// Every derived box of the programme windows (an age from the birth date of a sample, the
// pigs of an inspection from its counts): the
// source typed, left by Tab (the value derived), the derived box typed over, the source
// passed again unchanged by the keyboard (the typed value stays), then the source changed and
// left (the value derived again), and in a new frame (both boxes cleared) the source typed anew
// with the same value (derived again). Keys through the event loop, with the program's guards.
#include "programmes/asf/inspections/FormASF14Perlustracja.h"
#include "programmes/asf/inspections/rekordy_asf14.h"
#include "programmes/bluetongue/FormBadanieBTV.h"
#include "programmes/serology/FormBadanie.h"
#include "programmes/tuberculosis/FormBadanieGr.h"
#include "support/fixture.h"
#include "support/kontrolki.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace tavrel;

namespace {

std::unique_ptr<QWidget> oknoZPochodna(const QString& okno, QWidget* rodzic) {
    if (okno == QLatin1String("FormBadanie")) return std::make_unique<::FormBadanie>(rodzic);
    if (okno == QLatin1String("FormBadanieGr")) return std::make_unique<gruzlica::FormBadanieGr>(rodzic);
    if (okno == QLatin1String("FormBadanieBTV")) return std::make_unique<bluetongue::FormBadanieBTV>(rodzic);
    if (okno == QLatin1String("FormASF14Perlustracja"))
        return std::make_unique<tavrel::asf::FormASF14Perlustracja>(tavrel::asf::RodzajPerlustracji(), rodzic);
    return nullptr;
}

// The box typed into as the clerk does: given the focus by the keyboard, its text selected and
// typed over, then left by Tab.
void wpiszIWyjdz(QLineEdit* pole, const QString& tekst) {
    QVERIFY(test::DajFokus(pole, Qt::TabFocusReason));
    pole->selectAll();
    QTest::keyClicks(pole, tekst);
    QTest::keyClick(pole, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != pole);
}

}  // namespace

class WartosciPochodneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aTypedValueStaysUntilItsSourceChanges_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("zrodlo");
        QTest::addColumn<QString>("pochodna");
        QTest::addColumn<QString>("tekst");       // typed into the source
        QTest::addColumn<QString>("wyliczona");   // the value derived from it
        QTest::addColumn<QString>("zmieniony");   // the source changed
        QTest::addColumn<QString>("ponownie");    // the value derived from that
        // against the sampling date 10.03.2024
        QTest::newRow("serology sample: age") << "FormBadanie" << "TextDataUr" << "TextWiek" << "05.03.2021" << "3"
                                              << "05.03.2019" << "5";
        QTest::newRow("tuberculosis sample: age") << "FormBadanieGr" << "TextDataUr" << "TextWiek" << "05.03.2021" << "3"
                                                  << "05.03.2019" << "5";
        QTest::newRow("ASF inspection: pigs from the sows") << "FormASF14Perlustracja" << "TextLiczbaLoch" << "TextLiczbaSwin"
                                                            << "5" << "5" << "6" << "6";
        QTest::newRow("bluetongue sample: age") << "FormBadanieBTV" << "TextDataUr" << "TextWiek" << "05.03.2021" << "3"
                                                << "05.03.2019" << "5";
    }
    void aTypedValueStaysUntilItsSourceChanges() {
        QFETCH(QString, okno);
        QFETCH(QString, zrodlo);
        QFETCH(QString, pochodna);
        QFETCH(QString, tekst);
        QFETCH(QString, wyliczona);
        QFETCH(QString, zmieniony);
        QFETCH(QString, ponownie);
        test::Fixture fx;
        QWidget glowne;
        const std::unique_ptr<QWidget> w = oknoZPochodna(okno, &glowne);
        QVERIFY(w);
        if (auto* data = w->findChild<QLabel*>(QStringLiteral("LabData"))) data->setText(QStringLiteral("10.03.2024"));
        auto* z = w->findChild<QLineEdit*>(zrodlo);
        auto* p = w->findChild<QLineEdit*>(pochodna);
        QVERIFY(z && p);
        // the sample frame open, as "Dodaj" opens it
        for (QWidget* r = z; r && r != w.get(); r = r->parentWidget()) {
            r->show();
            r->setEnabled(true);
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        wpiszIWyjdz(z, tekst);
        QCOMPARE(p->text(), wyliczona);
        wpiszIWyjdz(p, QStringLiteral("7"));
        // the source passed by the keyboard, unchanged
        QVERIFY(test::DajFokus(z, Qt::BacktabFocusReason));
        QTest::keyClick(z, Qt::Key_Tab);
        QCOMPARE(p->text(), QStringLiteral("7"));
        // the source changed: the value derived from it again
        wpiszIWyjdz(z, zmieniony);
        QCOMPARE(p->text(), ponownie);
        // a new frame: both boxes cleared as the window clears them, the source typed anew
        // with the value it had in the frame before: the value derived again
        z->clear();
        p->clear();
        wpiszIWyjdz(z, zmieniony);
        QCOMPARE(p->text(), ponownie);
        QCOMPARE(fx.messages.titles(), QStringList{});
        w->hide();
    }
};

TAVREL_TEST(WartosciPochodneTest)
#include "test_wartosci_pochodne.moc"
