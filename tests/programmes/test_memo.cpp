// The multi-line boxes of the programme windows whose window gives Enter no other meaning take
// it as the line break it types, the focus staying there; Tab and Shift+Tab move on from them.
// The remarks whose window takes the line break back keep doing so. Alt with a letter types
// nothing into any of them. (The boxes a walk of the windows reaches on a fresh installation
// are tried there too: MemoWOknachTest, AltWOknachTest.)
#include "programmes/asf/FormBadanieASF14.h"
#include "programmes/asf/FormProbkaASF14.h"
#include "programmes/asf/inspections/FormASF14PerlustracjaKontrola.h"
#include "programmes/outbreak/FormRaportPLWedycja2.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/FormRaportSalmonellaCd.h"
#include "programmes/serology/FormBadanie.h"
#include "programmes/serology/FormMetBadStr.h"
#include "programmes/vaccination/billing/FormModLiczSzczepL123.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using namespace tavrel;

namespace {

std::unique_ptr<QWidget> utworz(const QString& okno, QWidget* rodzic) {
    if (okno == QLatin1String("FormASF14PerlustracjaKontrola")) return std::make_unique<asf::FormASF14PerlustracjaKontrola>(rodzic);
    if (okno == QLatin1String("FormMetBadStr")) return std::make_unique<serologia::FormMetBadStr>(rodzic);
    if (okno == QLatin1String("FormBadanie")) return std::make_unique<::FormBadanie>(rodzic);
    if (okno == QLatin1String("FormBadanieASF14")) return std::make_unique<asf::FormBadanieASF14>(rodzic);
    if (okno == QLatin1String("FormProbkaASF14")) return std::make_unique<asf::FormProbkaASF14>(rodzic);
    if (okno == QLatin1String("FormRaportSalmonella")) return std::make_unique<salmonella::FormRaportSalmonella>(rodzic);
    if (okno == QLatin1String("FormRaportSalmonellaCd")) return std::make_unique<salmonella::FormRaportSalmonellaCd>(rodzic);
    if (okno == QLatin1String("FormRaportPLWedycja2")) return std::make_unique<ognisko::FormRaportPLWedycja2>(rodzic);
    if (okno == QLatin1String("FormModLiczSzczepL123")) return std::make_unique<rozliczenia::szczep::FormModLiczSzczepL123>(rodzic);
    return nullptr;
}

}  // namespace

class MemoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aMemoBoxTakesEnterAsItsLineBreak_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");  // after "a", Enter, "b"
        const QString dwie = QStringLiteral("a\nb");
        QTest::newRow("ASF control: shortcoming") << "FormASF14PerlustracjaKontrola" << "TextUchybienia" << dwie;
        QTest::newRow("ASF control: its remarks") << "FormASF14PerlustracjaKontrola" << "TextUwagiU" << dwie;
        QTest::newRow("ASF control: the control's remarks") << "FormASF14PerlustracjaKontrola" << "TextUwagi" << "ab";
        QTest::newRow("report header: test norm") << "FormMetBadStr" << "TextNorma1" << dwie;
        QTest::newRow("report header: laboratory norm") << "FormMetBadStr" << "TextNorma2" << dwie;
        QTest::newRow("serology results' remarks") << "FormBadanie" << "TextUwagiW" << dwie;
        QTest::newRow("serology sample's remarks") << "FormBadanie" << "TextUwagi" << "ab";
        QTest::newRow("ASF sample: veterinary history") << "FormBadanieASF14" << "TextWywiad" << dwie;
        QTest::newRow("ASF sample: remarks") << "FormBadanieASF14" << "TextUwagi" << "ab";
        QTest::newRow("ASF single sample: payer") << "FormProbkaASF14" << "TextDanePlatnika" << dwie;
        QTest::newRow("ASF single sample: remarks") << "FormProbkaASF14" << "TextUwagi" << "ab";
        QTest::newRow("Salmonella flock's remarks") << "FormRaportSalmonella" << "TextUwagiS" << dwie;
        QTest::newRow("Salmonella farm's remarks") << "FormRaportSalmonella" << "TextUwagi" << "ab";
        QTest::newRow("Salmonella test's remarks") << "FormRaportSalmonellaCd" << "TextUwagiB" << dwie;
        QTest::newRow("vaccination bill's remarks") << "FormModLiczSzczepL123" << "TextUwagi" << dwie;
        QTest::newRow("outbreak report's additional information") << "FormRaportPLWedycja2" << "TextInformacjeDodatkowe" << dwie;
    }
    void aMemoBoxTakesEnterAsItsLineBreak() {
        QFETCH(QString, okno);
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        test::Fixture fx;
        QWidget glowne;
        const std::unique_ptr<QWidget> w = utworz(okno, &glowne);
        QVERIFY(w);
        auto* t = w->findChild<QPlainTextEdit*>(pole);
        QVERIFY(t);
        // the frame or panel holding the box open, as its button opens it
        for (QWidget* p = t; p && p != w.get(); p = p->parentWidget()) {
            p->show();
            p->setEnabled(true);
        }
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        t->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(t, QStringLiteral("a"));
        QTest::keyClick(t, Qt::Key_Return);
        if (tekst.contains(u'\n')) QCOMPARE(QApplication::focusWidget(), t);
        // where the focus moved on, the clerk comes back to the remarks
        t->setFocus(Qt::TabFocusReason);
        t->moveCursor(QTextCursor::End);
        QTest::keyClicks(t, QStringLiteral("b"));
        QCOMPARE(t->toPlainText(), tekst);
        // Alt with a letter types nothing
        t->setFocus(Qt::TabFocusReason);
        for (const Qt::Key k : {Qt::Key_A, Qt::Key_R}) QTest::keyClick(t, k, Qt::AltModifier);
        QCOMPARE(t->toPlainText(), tekst);
        // Tab moves on from it and types nothing
        t->setFocus(Qt::TabFocusReason);
        QTest::keyClick(t, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != t);
        QCOMPARE(t->toPlainText(), tekst);
        w->hide();
    }
};
TAVREL_TEST(MemoTest)

#include "test_memo.moc"
