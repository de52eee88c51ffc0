// The application's guards are installed at one place, in the order written there: no program
// file but that one puts a filter on the application (the order would be the order of first
// use), a higher folder's filter joins a place of it, and switching the guards off takes every
// one of them off the application, the frame rule and the places among them.
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/straze.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrel;

namespace {

// The one place the application's filters are put on it, and the guards' switches that call it
// in their written order.
const QStringList PlikiStrazy{QStringLiteral("platform/desktop/filtr_aplikacji.cpp"), QStringLiteral("platform/desktop/straze.cpp")};

// Every line of the program's files under `korzen` that puts a filter on the application
// outside the one place, or switches one there but from a guard of the platform's own, as
// "path:line: text" in path order.
QStringList FiltryAplikacjiPozaMiejscem(const QString& korzen) {
    static const QRegularExpression naAplikacji(QStringLiteral(
        R"((?:\bqApp|\bQ(?:Core|Gui)?Application\s*::\s*instance\s*\(\s*\))\s*->\s*installEventFilter\b|\bQ(?:Core|Gui)?Application\s*::\s*installEventFilter\b|\b(?:app|aplikacja)\s*\.\s*installEventFilter\b)"));
    static const QRegularExpression przelacznik(QStringLiteral(R"(\b(?:FiltrNaAplikacji|PrzelaczFiltrAplikacji)\b)"));
    QStringList znalezione;
    for (const auto& [plik, kod] : test::KodProgramu(korzen)) {
        if (PlikiStrazy.contains(plik)) continue;
        const bool platforma = plik.startsWith(QLatin1String("platform/"));
        const QStringList wiersze = kod.split(u'\n');
        for (qsizetype i = 0; i < wiersze.size(); ++i)
            if (wiersze[i].contains(naAplikacji) || (!platforma && wiersze[i].contains(przelacznik)))
                znalezione << QStringLiteral("%1:%2: %3").arg(plik).arg(i + 1).arg(wiersze[i].trimmed());
    }
    return znalezione;
}

// A guard that notes in `slad` each key press it meets.
template <char Litera>
class Slad : public QObject {
public:
    explicit Slad(QString* s) : slad(s) {}
    QString* slad;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) *slad += QLatin1Char(Litera);
        return false;
    }
};

// The kinds of the guards on, in the order events meet them.
QList<const std::type_info*> RodzajeStrazy() {
    QList<const std::type_info*> r;
    for (QObject* s : StrazeWKolejnosci()) r << &typeid(*s);
    return r;
}

// A filter that counts the key presses it meets.
class Licznik : public QObject {
public:
    int klawisze = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++klawisze;
        return false;
    }
};

}  // namespace

class StrazeAplikacjiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = FiltryAplikacjiPozaMiejscem(test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA filter put on the application outside platform/desktop/filtr_aplikacji.cpp and straze.cpp (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("wiersz");
        QTest::addColumn<bool>("zly");
        QTest::newRow("qApp") << "programmes/common/a.cpp" << "qApp->installEventFilter(this);" << true;
        QTest::newRow("the core application") << "core/a.cpp" << "QCoreApplication::instance()->installEventFilter(f);" << true;
        QTest::newRow("the application") << "core/a.cpp" << "QApplication::instance()->installEventFilter(f);" << true;
        QTest::newRow("main's application") << "app/main.cpp" << "app.installEventFilter(&f);" << true;
        QTest::newRow("the platform's switch higher up") << "core/a.cpp" << "PrzelaczFiltrAplikacji<Straz>(wlacz);" << true;
        QTest::newRow("the platform's switch") << "platform/a.cpp" << "PrzelaczFiltrAplikacji<Straz>(wlacz);" << false;
        QTest::newRow("a widget's filter") << "core/a.cpp" << "pole->installEventFilter(this);" << false;
        QTest::newRow("joined to a place") << "core/a.cpp" << "DolaczStraz(MiejsceStrazy::ZamykanieWyborow, this);" << false;
        QTest::newRow("the one place") << "platform/desktop/filtr_aplikacji.cpp" << "qApp->installEventFilter(filtr);" << false;
        QTest::newRow("the guards' order") << "platform/desktop/straze.cpp" << "FiltrNaAplikacji(miejsce(m), wlacz);" << false;
        QTest::newRow("a comment") << "core/a.cpp" << "// qApp->installEventFilter(this) would be a second place" << false;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, wiersz);
        QFETCH(bool, zly);
        QTemporaryDir d;
        QVERIFY(test::ZapiszPlikDrzewa(d.filePath(plik), "#include \"x.h\"\n" + wiersz.toUtf8() + "\n"));
        QCOMPARE(FiltryAplikacjiPozaMiejscem(d.path()), zly ? QStringList{plik + QStringLiteral(":2: ") + wiersz} : QStringList{});
    }

    // A filter joined to a place meets the application's events while the guards are on, and
    // none once they are off; on again, it meets them again.
    void placesSwitchedOff() {
        const auto zawsze = qScopeGuard([] { PilnujAplikacji(true); });
        Licznik licznik;
        DolaczStraz(MiejsceStrazy::ZamykanieWyborow, &licznik);
        QWidget w;
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(licznik.klawisze, 1);
        PilnujAplikacji(false);
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(licznik.klawisze, 1);
        PilnujAplikacji(true);
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(licznik.klawisze, 2);
        OdlaczStraz(&licznik);
        QTest::keyClick(&w, Qt::Key_A);
        QCOMPARE(licznik.klawisze, 2);
    }

    // Events meet the guards in the order they first went on (the order PilnujAplikacji
    // writes), whatever is switched off and on since: a guard on again (a new one of its kind)
    // takes back its place rather than the front, and so does every guard after all of them
    // went off and on.
    void guardsMeetTheirWrittenOrder() {
        const auto zawsze = qScopeGuard([] { PilnujAplikacji(true); });
        const QList<const std::type_info*> platformy = RodzajeStrazy();
        QVERIFY(platformy.size() > 10);
        QString slad;
        auto* a = new Slad<'a'>(&slad);
        auto* b = new Slad<'b'>(&slad);
        auto* c = new Slad<'c'>(&slad);
        FiltrNaAplikacji(a, true);
        FiltrNaAplikacji(b, true);
        FiltrNaAplikacji(c, true);
        QWidget w;
        const auto klawisz = [&] {
            slad.clear();
            QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(&w, &k);
            return slad;
        };
        QCOMPARE(klawisz(), QStringLiteral("abc"));
        // the first off and on again, a new one of its kind in its place
        delete a;
        QCOMPARE(klawisz(), QStringLiteral("bc"));
        a = new Slad<'a'>(&slad);
        FiltrNaAplikacji(a, true);
        QCOMPARE(klawisz(), QStringLiteral("abc"));
        // the middle one off and on as the same guard
        FiltrNaAplikacji(b, false);
        QCOMPARE(klawisz(), QStringLiteral("ac"));
        FiltrNaAplikacji(b, true);
        FiltrNaAplikacji(b, true);
        QCOMPARE(klawisz(), QStringLiteral("abc"));
        // the platform's guards, one of them and all, off and on again
        PilnujWpisywania(false);
        PilnujRamek(false);
        QVERIFY(RodzajeStrazy().size() < platformy.size() + 3);
        PilnujRamek(true);
        PilnujWpisywania(true);
        QCOMPARE(RodzajeStrazy().mid(0, platformy.size()), platformy);
        PilnujAplikacji(false);
        PilnujAplikacji(true);
        QCOMPARE(RodzajeStrazy().mid(0, platformy.size()), platformy);
        QCOMPARE(klawisz(), QStringLiteral("abc"));
        for (QObject* s : {static_cast<QObject*>(a), static_cast<QObject*>(b), static_cast<QObject*>(c)}) delete s;
        QCOMPARE(klawisz(), QString());
        QCOMPARE(RodzajeStrazy(), platformy);
    }

    // The Escape rule is off the application with the guards: a window's own Escape said to
    // the rule (EscapeOkna) is not run, the dialog meets the key itself and closes; with the
    // frames' guard alone off the rule still decides.
    void frameRuleSwitchedOff() {
        const auto zawsze = qScopeGuard([] { PilnujAplikacji(true); });
        QDialog d;
        int escape = 0;
        EscapeOkna(&d, [&] { ++escape; });
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(escape, 1);
        QVERIFY(d.isVisible());
        // the frames' guard alone off: Escape is its own guard's, and still the window's said
        PilnujRamek(false);
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(escape, 2);
        QVERIFY(d.isVisible());
        PilnujRamek(true);
        PilnujAplikacji(false);
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(escape, 2);
        QVERIFY(!d.isVisible());
        PilnujAplikacji(true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(escape, 3);
        QVERIFY(d.isVisible());
    }
};

TAVREL_TEST(StrazeAplikacjiTest)
#include "test_straze_aplikacji.moc"
