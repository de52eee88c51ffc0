// The search boxes of the register windows: what the clerk types into "Znajdź" is a search,
// not typing to keep, so Escape and the window's × do what they do without asking about it;
// an entry frame opened with typing in it still asks.
#include "dictionaries/FormGospodarstwo.h"
#include "dictionaries/FormZaklad.h"
#include "plan_wspolne.h"
#include "plans/FormPlanPIW.h"
#include "support/kontrolki.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace tavrel;

namespace {

// The register as its menu entry opens it.
std::unique_ptr<QWidget> rejestr(const QString& okno) {
    if (okno == QLatin1String("FormGospodarstwo")) {
        auto w = std::make_unique<FormGospodarstwo>();
        w->przygotuj(std::nullopt);
        return w;
    }
    if (okno == QLatin1String("FormZaklad")) {
        auto w = std::make_unique<FormZaklad>();
        w->przygotuj(std::nullopt);
        return w;
    }
    auto w = std::make_unique<plany::FormPlanPIW>();
    w->przygotujOtwarcie(true);
    return w;
}

}  // namespace

class SzukanieRejestrowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingInTheSearchIsNotKept_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<bool>("escape");
        for (const char* okno : {"FormGospodarstwo", "FormZaklad", "FormPlanPIW"})
            for (const bool escape : {true, false})
                QTest::newRow(qPrintable(QString::fromLatin1(okno) + (escape ? QStringLiteral(", Escape") : QStringLiteral(", ×"))))
                    << QString::fromLatin1(okno) << escape;
    }
    void typingInTheSearchIsNotKept() {
        QFETCH(QString, okno);
        QFETCH(bool, escape);
        test::Plan p;
        const std::unique_ptr<QWidget> w = rejestr(okno);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* szuk = test::Kontrolka<QLineEdit>(w.get(), "TextSzuk");
        QVERIFY(test::WpiszZFokusem(szuk, QStringLiteral("Kow")));
        p.fx.messages.clear();
        p.fx.messages.answer(msg::Answer::No);
        if (escape) QTest::keyClick(szuk, Qt::Key_Escape);
        else w->close();
        QCOMPARE(p.fx.messages.texts(), QStringList{});
        if (!escape) QVERIFY(!w->isVisible());
    }

    // The herd-seat register's entry frame opened with typing in it, the search typed too:
    // Escape asks about the frame's typing.
    void anOpenEntryFrameStillAsks() {
        test::Plan p;
        const std::unique_ptr<QWidget> w = rejestr(QStringLiteral("FormGospodarstwo"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(test::WpiszZFokusem(test::Kontrolka<QLineEdit>(w.get(), "TextSzuk"), QStringLiteral("Kow")));
        test::Kontrolka<QPushButton>(w.get(), "ComLaborDod")->click();
        auto* nr = test::Kontrolka<QLineEdit>(w.get(), "TextNRGOSPOD");
        QVERIFY(test::WpiszZFokusem(nr, QStringLiteral("1401")));
        p.fx.messages.clear();
        p.fx.messages.answer(msg::Answer::No);
        QTest::keyClick(nr, Qt::Key_Escape);
        QCOMPARE(p.fx.messages.texts(), QStringList{QStringLiteral("Czy porzucić wprowadzone zmiany?")});
        QVERIFY(nr->isVisible());
        QCOMPARE(nr->text(), QStringLiteral("1401"));
    }
};

TAVREL_TEST(SzukanieRejestrowTest)
#include "test_szukanie_rejestrow.moc"
