// The multi-line boxes of the programme windows whose window says Enter types a line break take
// it so, the focus staying there; Tab and Shift+Tab move on from them. The remarks whose window
// takes the line break back keep doing so: the batch windows' remarks keep the text and the
// caret where their window says so, else (the herd seats' of serology and tuberculosis) move on. Alt with a letter types
// nothing into any of them. (The boxes a walk of the windows reaches on a fresh installation
// are tried there too: MemoWOknachTest, AltWOknachTest.)
#include "programmes/aiv/FormPartiaAIV.h"
#include "programmes/asf/FormBadanieASF14.h"
#include "programmes/asf/FormPartiaASF.h"
#include "programmes/asf/FormPartiaASF14.h"
#include "programmes/asf/FormProbkaASF14.h"
#include "programmes/asf/inspections/FormASF14PerlustracjaKontrola.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "programmes/bluetongue/FormPartiaBTV.h"
#include "programmes/csf/FormPartiaCSF.h"
#include "programmes/outbreak/FormRaportPLWedycja2.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/FormRaportSalmonellaCd.h"
#include "programmes/serology/FormBadanie.h"
#include "programmes/serology/FormMetBadStr.h"
#include "programmes/serology/FormPartia.h"
#include "programmes/trichinella/FormPartiaWlosien.h"
#include "programmes/tuberculosis/FormPartiaGr.h"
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
    if (okno == QLatin1String("FormPartia")) return std::make_unique<serologia::FormPartia>(rodzic);
    if (okno == QLatin1String("FormPartiaGr")) return std::make_unique<gruzlica::FormPartiaGr>(rodzic);
    if (okno == QLatin1String("FormPartiaAuj")) return std::make_unique<aujeszky::FormPartiaAuj>(rodzic);
    if (okno == QLatin1String("FormPartiaBTV")) return std::make_unique<bluetongue::FormPartiaBTV>(rodzic);
    if (okno == QLatin1String("FormPartiaCSF")) return std::make_unique<csf::FormPartiaCSF>(rodzic);
    if (okno == QLatin1String("FormPartiaASF")) return std::make_unique<asf::FormPartiaASF>(rodzic);
    if (okno == QLatin1String("FormPartiaASF14")) return std::make_unique<asf::FormPartiaASF14>(rodzic);
    if (okno == QLatin1String("FormPartiaAIV")) return std::make_unique<aiv::FormPartiaAIV>(rodzic);
    if (okno == QLatin1String("FormPartiaWlosien")) return std::make_unique<wlosnie::FormPartiaWlosien>(rodzic);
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
        QTest::addColumn<int>("poEnterze");  // after "a", Enter: 1 the text, the caret and the focus kept, -1 the focus on, 0 either
        const QString dwie = QStringLiteral("a\nb");
        QTest::newRow("ASF control: shortcoming") << "FormASF14PerlustracjaKontrola" << "TextUchybienia" << dwie << 0;
        QTest::newRow("ASF control: its remarks") << "FormASF14PerlustracjaKontrola" << "TextUwagiU" << dwie << 0;
        QTest::newRow("ASF control: the control's remarks") << "FormASF14PerlustracjaKontrola" << "TextUwagi" << "ab" << 0;
        QTest::newRow("report header: test norm") << "FormMetBadStr" << "TextNorma1" << dwie << 0;
        QTest::newRow("report header: laboratory norm") << "FormMetBadStr" << "TextNorma2" << dwie << 0;
        QTest::newRow("serology results' remarks") << "FormBadanie" << "TextUwagiW" << dwie << 0;
        QTest::newRow("serology sample's remarks") << "FormBadanie" << "TextUwagi" << "ab" << 0;
        QTest::newRow("ASF sample: veterinary history") << "FormBadanieASF14" << "TextWywiad" << dwie << 0;
        QTest::newRow("ASF sample: remarks") << "FormBadanieASF14" << "TextUwagi" << "ab" << 0;
        QTest::newRow("ASF single sample: payer") << "FormProbkaASF14" << "TextDanePlatnika" << dwie << 0;
        QTest::newRow("ASF single sample: remarks") << "FormProbkaASF14" << "TextUwagi" << "ab" << 0;
        QTest::newRow("Salmonella flock's remarks") << "FormRaportSalmonella" << "TextUwagiS" << dwie << 0;
        QTest::newRow("Salmonella farm's remarks") << "FormRaportSalmonella" << "TextUwagi" << "ab" << 0;
        QTest::newRow("Salmonella test's remarks") << "FormRaportSalmonellaCd" << "TextUwagiB" << dwie << 0;
        QTest::newRow("vaccination bill's remarks") << "FormModLiczSzczepL123" << "TextUwagi" << dwie << 0;
        QTest::newRow("outbreak report's additional information") << "FormRaportPLWedycja2" << "TextInformacjeDodatkowe" << dwie << 0;
        // the batch windows' remarks and their herd seats'
        QTest::newRow("serology batch") << "FormPartia" << "TextUwagi" << "ab" << 1;
        QTest::newRow("serology herd seat") << "FormPartia" << "TextUwagiG" << "ab" << -1;
        QTest::newRow("tuberculosis batch") << "FormPartiaGr" << "TextUwagi" << "ab" << 1;
        QTest::newRow("tuberculosis herd seat") << "FormPartiaGr" << "TextUwagiG" << "ab" << -1;
        QTest::newRow("Aujeszky batch") << "FormPartiaAuj" << "TextUwagi" << "ab" << 1;
        QTest::newRow("bluetongue batch") << "FormPartiaBTV" << "TextUwagi" << "ab" << 1;
        QTest::newRow("bluetongue herd seat") << "FormPartiaBTV" << "TextUwagiG" << "ab" << 1;
        QTest::newRow("CSF batch") << "FormPartiaCSF" << "TextUwagi" << "ab" << 1;
        QTest::newRow("CSF herd seat") << "FormPartiaCSF" << "TextUwagiG" << "ab" << 1;
        QTest::newRow("ASF batch") << "FormPartiaASF" << "TextUwagi" << "ab" << 1;
        QTest::newRow("ASF herd seat") << "FormPartiaASF" << "TextUwagiG" << "ab" << 1;
        QTest::newRow("ASF farm batch") << "FormPartiaASF14" << "TextUwagi" << "ab" << 1;
        QTest::newRow("ASF farm herd seat") << "FormPartiaASF14" << "TextUwagiG" << "ab" << -1;
        QTest::newRow("avian influenza batch") << "FormPartiaAIV" << "TextUwagi" << "ab" << 1;
        QTest::newRow("avian influenza farm") << "FormPartiaAIV" << "TextUwagiG" << "ab" << 1;
        QTest::newRow("Trichinella batch") << "FormPartiaWlosien" << "TextUwagi" << "ab" << 1;
        QTest::newRow("Trichinella samples") << "FormPartiaWlosien" << "TextUwagiG" << "ab" << -1;
    }
    void aMemoBoxTakesEnterAsItsLineBreak() {
        QFETCH(QString, okno);
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(int, poEnterze);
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
        if (tekst.contains(u'\n') || poEnterze > 0) QCOMPARE(QApplication::focusWidget(), t);
        if (poEnterze < 0) QVERIFY(QApplication::focusWidget() != t);
        if (poEnterze > 0) {
            QCOMPARE(t->toPlainText(), QStringLiteral("a"));
            QCOMPARE(t->textCursor().position(), 1);
        }
        // where the focus moved on, the clerk comes back to the remarks
        t->setFocus(Qt::TabFocusReason);
        t->moveCursor(QTextCursor::End);
        QTest::keyClicks(t, QStringLiteral("b"));
        QCOMPARE(t->toPlainText(), tekst);
        // Tab moves on from it and types nothing
        t->setFocus(Qt::TabFocusReason);
        QTest::keyClick(t, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != t);
        QCOMPARE(t->toPlainText(), tekst);
        // Alt with a letter types nothing (last: the letter of a button presses it, and what
        // is typed after waits for its click)
        t->setFocus(Qt::TabFocusReason);
        for (const Qt::Key k : {Qt::Key_A, Qt::Key_R}) QTest::keyClick(t, k, Qt::AltModifier);
        QCOMPARE(t->toPlainText(), tekst);
        w->hide();
    }
};
TAVREL_TEST(MemoTest)

#include "test_memo.moc"
