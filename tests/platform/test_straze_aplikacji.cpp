// The application's guards stand in one written order, their places (filtr_aplikacji.h): no
// file of the program's or the tests' but that one puts a filter on the application or hands
// events to a list of filters of its own, a higher folder's filter joins a place of it, and
// events meet the places in their order whatever switched a guard on first. Switching the
// guards off takes every one of them off the application, with what they were given from
// above (the rules of the focus, the boxes of numbers measured), so that nothing of theirs
// runs; a watcher sees what the guards let through, after them, and takes nothing.
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/geometria/straz_okien.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/podglad_zdarzen.h"
#include "platform/desktop/straze.h"
#include "support/dziecko.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <typeinfo>

using namespace tavrel;

namespace {

// The one place the application's filters are put on it: the guards' one list.
const QString MiejsceFiltrow = QStringLiteral("platform/desktop/filtr_aplikacji.cpp");

// Every line of the files under `korzen`, the program's and the tests' and the benchmarks',
// that puts a filter on the application outside the guards' one list, hands an event to
// another object's filter outside its one dispatch (a second list of filters), or (in the
// program) switches a guard's place but from a guard of the platform's own, as
// "path:line: text" in path order.
QStringList FiltryAplikacjiPozaMiejscem(const QString& korzen) {
    static const QRegularExpression naAplikacji(QStringLiteral(
        R"((?:\bqApp|\bQ(?:Core|Gui)?Application\s*::\s*instance\s*\(\s*\))\s*->\s*installEventFilter\b|\bQ(?:Core|Gui)?Application\s*::\s*installEventFilter\b|\b(?:app|aplikacja)\s*\.\s*installEventFilter\b)"));
    static const QRegularExpression rozdanie(QStringLiteral(R"((?:->|\.)\s*eventFilter\s*\()"));
    static const QRegularExpression przelacznik(QStringLiteral(R"(\b(?:FiltrNaAplikacji|PrzelaczFiltrAplikacji|PilnujMiejsca)\b)"));
    QList<std::pair<QString, QString>> pliki = test::KodProgramu(korzen);
    const QDir baza(korzen);
    for (const QString& plik : test::PlikiFolderow(korzen, {QStringLiteral("tests"), QStringLiteral("bench")})) {
        QFile f(baza.filePath(plik));
        if (f.open(QIODevice::ReadOnly)) pliki.append({plik, test::BezKomentarzyITekstow(QString::fromUtf8(f.readAll()))});
    }
    std::sort(pliki.begin(), pliki.end());
    QStringList znalezione;
    for (const auto& [plik, kod] : std::as_const(pliki)) {
        if (plik == MiejsceFiltrow) continue;
        const bool program = !plik.startsWith(QLatin1String("tests/")) && !plik.startsWith(QLatin1String("bench/"));
        const bool platforma = plik.startsWith(QLatin1String("platform/"));
        const QStringList wiersze = kod.split(u'\n');
        for (qsizetype i = 0; i < wiersze.size(); ++i)
            if (wiersze[i].contains(naAplikacji) || wiersze[i].contains(rozdanie) ||
                (program && !platforma && wiersze[i].contains(przelacznik)))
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
// The same by their names, one a line.
QString NazwyRodzajowStrazy() {
    QString n;
    for (const std::type_info* r : RodzajeStrazy()) n += QString::fromLatin1(r->name()) + u'\n';
    return n;
}

// A filter that notes in `slad` each key press it meets as `litera`, and takes the key X.
class Zjadajacy : public QObject {
public:
    Zjadajacy(QString* s, QChar l) : slad(s), litera(l) {}
    QString* slad;
    QChar litera;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        *slad += litera;
        return static_cast<QKeyEvent*>(e)->key() == Qt::Key_X;
    }
};

// A watcher that notes in `slad` each key press it sees.
class Patrzacy : public PodgladZdarzen {
public:
    explicit Patrzacy(QString* s) : slad(s) {}
    QString* slad;

protected:
    void zdarzenie(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) *slad += u'w';
    }
};

// What the clerk or the program does, each met by a guard's work while the guards are on.
enum class PracaStrazy {
    Klawisz,              // Enter in a box (Enter as Tab)
    ZmianaFokusu,         // the focus leaving a box (its value shown from its start)
    Rozmiar,              // a window made larger than the screen (fitted back)
    LiczbaWedlugWartosci, // a window shown with a box of a number (as wide as its values, a rule given from above)
    FokusOtwarcia,        // a window shown with a button before its box (its focus on the box, a rule given from above)
    WartoscListy,         // a typed list shown before, its value changed by the program (shown from its start)
    WartoscPola,          // a line box shown before, its value put in by the program (shown from its start)
};

// The window `okno` shown, active, its events done.
bool pokazane(QWidget& okno) {
    okno.show();
    okno.activateWindow();
    if (!QTest::qWaitForWindowActive(&okno)) return false;
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return true;
}

// Whether a guard did its work on what `c` names, done in a window of its own; `pole`, a line
// box, and `lista`, a typed list, that outlive the windows stand in each one (after its boxes,
// away from the focus).
bool strazDzialala(PracaStrazy c, QLineEdit* pole, QComboBox* lista) {
    QDialog okno;
    QWidget* dom = lista->parentWidget();
    const auto oddane = qScopeGuard([&] {
        pole->setParent(dom);
        lista->setParent(dom);
    });
    auto* uklad = new QVBoxLayout(&okno);
    auto* przycisk = c == PracaStrazy::FokusOtwarcia ? new QPushButton(QStringLiteral("Dalej"), &okno) : nullptr;
    if (przycisk) uklad->addWidget(przycisk);
    auto* a = new QLineEdit(&okno);
    auto* b = new QLineEdit(&okno);
    a->setMaxLength(4);
    uklad->addWidget(a);
    uklad->addWidget(b);
    uklad->addWidget(pole);
    uklad->addWidget(lista);
    if (!pokazane(okno)) return false;
    switch (c) {
    case PracaStrazy::Klawisz:
        a->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(a, Qt::Key_Return);
        QApplication::processEvents();
        return QApplication::focusWidget() == b;
    case PracaStrazy::ZmianaFokusu:
        b->setFocus(Qt::OtherFocusReason);
        b->setText(QStringLiteral("abcdefgh"));
        a->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return b->cursorPosition() == 0;
    case PracaStrazy::Rozmiar:
        okno.resize(5000, 5000);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        return okno.width() < 5000;
    case PracaStrazy::LiczbaWedlugWartosci: return a->maximumWidth() < QWIDGETSIZE_MAX;
    case PracaStrazy::FokusOtwarcia:
        QTest::qWait(50);
        return QApplication::focusWidget() == a;
    case PracaStrazy::WartoscListy:
        // (emptied first: the list tells only of a value other than the one it held)
        lista->setEditText(QString());
        lista->setEditText(QStringLiteral("abcdefgh"));
        return lista->isVisible() && lista->lineEdit()->cursorPosition() == 0;
    case PracaStrazy::WartoscPola:
        // (emptied first, as the list: the value comes in as a change of the text each time)
        pole->setText(QString());
        pole->setText(QStringLiteral("abcdefgh"));
        return pole->isVisible() && pole->cursorPosition() == 0;
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(PracaStrazy)

// The guards switched on in an order of this child's own, later ones first (the program's
// main started with none on): the kinds of the filters events meet, one a line, then again
// after all of them went off and the typing's came on first.
static int strazeWlaczanePoKolei(const QStringList&) {
    PilnujOkienNaEkranie(true);
    PilnujEscape(true);
    PilnujRamek(true);
    PilnujAplikacji(true);
    QTextStream wyjscie(stdout);
    wyjscie << NazwyRodzajowStrazy() << "--\n";
    PilnujAplikacji(false);
    PilnujWpisywania(true);
    PilnujAplikacji(true);
    wyjscie << NazwyRodzajowStrazy();
    return 0;
}
TAVREL_CHILD(strazeWlaczanePoKolei, strazeWlaczanePoKolei)

namespace {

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
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA filter put on the application, or a list of filters dispatched, outside the guards' one list in platform/desktop/filtr_aplikacji.cpp (%1):\n").arg(z.size()) +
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
        QTest::newRow("a test's support") << "tests/support/a.cpp" << "qApp->installEventFilter(&obraz);" << true;
        QTest::newRow("a test") << "tests/mainwindow/test_a.cpp" << "QCoreApplication::instance()->installEventFilter(this);" << true;
        QTest::newRow("a benchmark") << "bench/a.cpp" << "qApp->installEventFilter(&licznik);" << true;
        QTest::newRow("the platform's switch higher up") << "core/a.cpp" << "PrzelaczFiltrAplikacji<Straz>(wlacz);" << true;
        QTest::newRow("a place switched higher up") << "mainwindow/a.cpp" << "PilnujMiejsca(MiejsceStrazy::Logowanie, true);" << true;
        QTest::newRow("a second list's dispatch") << "platform/a.cpp" << "if (f && f->eventFilter(o, e)) return true;" << true;
        QTest::newRow("a second list's dispatch in a test") << "tests/support/a.cpp" << "if ((*f)->eventFilter(o, e)) return true;" << true;
        QTest::newRow("the platform's switch") << "platform/a.cpp" << "PrzelaczFiltrAplikacji<Straz>(wlacz);" << false;
        QTest::newRow("a test's place") << "tests/support/a.cpp" << "FiltrNaAplikacji(MiejsceStrazy::RysowanieTestu, f, true);" << false;
        QTest::newRow("a widget's filter") << "core/a.cpp" << "pole->installEventFilter(this);" << false;
        QTest::newRow("a base's own filter") << "programmes/a.cpp" << "return QDialog::eventFilter(o, e);" << false;
        QTest::newRow("joined to a place") << "core/a.cpp" << "DolaczStraz(MiejsceStrazy::ZamykanieWyborow, this);" << false;
        QTest::newRow("the one place") << "platform/desktop/filtr_aplikacji.cpp" << "qApp->installEventFilter(filtr);" << false;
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

    // Events meet the places in their written order and, within a place, the filters in the
    // order they joined, whatever joined or went on first: a filter gone and joined again takes
    // its place again, and so does every guard of the platform's switched off and on, alone or
    // all of them, in whatever order.
    void guardsMeetTheirWrittenOrder() {
        const auto zawsze = qScopeGuard([] { PilnujAplikacji(true); });
        const QList<const std::type_info*> platformy = RodzajeStrazy();
        QVERIFY(platformy.size() > 10);
        QString slad;
        auto* a = new Slad<'a'>(&slad);
        auto* b = new Slad<'b'>(&slad);
        auto* c = new Slad<'c'>(&slad);
        auto* d = new Slad<'d'>(&slad);
        DolaczStraz(MiejsceStrazy::ZamykanieWyborow, c);
        DolaczStraz(MiejsceStrazy::ZamykanieWyborow, d);
        DolaczStraz(MiejsceStrazy::Logowanie, b);
        DolaczStraz(MiejsceStrazy::WejscieTestowe, a);
        QWidget w;
        const auto klawisz = [&] {
            slad.clear();
            QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(&w, &k);
            return slad;
        };
        QCOMPARE(klawisz(), QStringLiteral("abcd"));
        // the first gone, a new one joined in its place
        delete a;
        QCOMPARE(klawisz(), QStringLiteral("bcd"));
        a = new Slad<'a'>(&slad);
        DolaczStraz(MiejsceStrazy::WejscieTestowe, a);
        QCOMPARE(klawisz(), QStringLiteral("abcd"));
        // one of a place leaving and joining again: after the one joined before it; before it, asked so
        OdlaczStraz(c);
        QCOMPARE(klawisz(), QStringLiteral("abd"));
        DolaczStraz(MiejsceStrazy::ZamykanieWyborow, c);
        DolaczStraz(MiejsceStrazy::ZamykanieWyborow, c);
        QCOMPARE(klawisz(), QStringLiteral("abdc"));
        OdlaczStraz(c);
        DolaczStraz(MiejsceStrazy::ZamykanieWyborow, c, true);
        QCOMPARE(klawisz(), QStringLiteral("abcd"));
        // the platform's guards, one of them and all, off and on again, later ones first
        const QList<const std::type_info*> wszystkie = RodzajeStrazy();
        QCOMPARE(wszystkie.size(), platformy.size() + 4);
        PilnujWpisywania(false);
        PilnujRamek(false);
        QCOMPARE(RodzajeStrazy().size(), wszystkie.size() - 4);
        PilnujWpisywania(true);
        PilnujRamek(true);
        QCOMPARE(RodzajeStrazy(), wszystkie);
        PilnujAplikacji(false);
        QCOMPARE(klawisz(), QString());
        PilnujOkienNaEkranie(true);
        PilnujEscape(true);
        PilnujAplikacji(true);
        QCOMPARE(RodzajeStrazy(), wszystkie);
        QCOMPARE(klawisz(), QStringLiteral("abcd"));
        for (QObject* s : {static_cast<QObject*>(a), static_cast<QObject*>(b), static_cast<QObject*>(c), static_cast<QObject*>(d)})
            delete s;
        QCOMPARE(klawisz(), QString());
        QCOMPARE(RodzajeStrazy(), platformy);
    }

    // A program whose main switches a guard on before the others meets them in their written
    // order: the same as this program's, which switched them all on at once.
    void aGuardSwitchedOnFirstKeepsTheWrittenOrder() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVREL_TEST_BEZ_STRAZY"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(test::childProgram(), test::childArguments(QStringLiteral("strazeWlaczanePoKolei"), {}));
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString tutaj = NazwyRodzajowStrazy();
        QVERIFY(tutaj.count(u'\n') > 10);
        QCOMPARE(QString::fromLatin1(p.readAllStandardOutput()), tutaj + QStringLiteral("--\n") + tutaj);
    }

    // Every place of the program's goes on with the guards and off with them.
    void everyPlaceGoesOnAndOffWithTheGuards() {
        const auto zawsze = qScopeGuard([] { PilnujAplikacji(true); });
        for (bool wlacz : {false, true}) {
            PilnujAplikacji(wlacz);
            for (int m = int(PierwszeMiejsceProgramu); m <= int(OstatnieMiejsceProgramu); ++m)
                QVERIFY2(MiejsceWlaczone(MiejsceStrazy(m)) == wlacz, qPrintable(QString::number(m)));
        }
    }

    // What the clerk does meets a guard's work while the guards are on, and nothing of theirs
    // once they are off (nor what they left listening on a box or a list shown while they were
    // on); the
    // guard alone switched on again does its own work, but not what the guards were given from
    // above while they were on (a rule of the boxes of numbers, the rules of the focus), which
    // went with them.
    void nothingOfTheGuardsRunsOnceOff_data() {
        QTest::addColumn<PracaStrazy>("praca");
        QTest::addColumn<std::function<void(bool)>>("sama");
        QTest::addColumn<bool>("samaDziala");
        QTest::newRow("a key") << PracaStrazy::Klawisz << std::function<void(bool)>(PilnujWpisywania) << true;
        QTest::newRow("a focus change") << PracaStrazy::ZmianaFokusu << std::function<void(bool)>(PilnujOkienNaEkranie) << true;
        QTest::newRow("a resize") << PracaStrazy::Rozmiar << std::function<void(bool)>(PilnujOkienNaEkranie) << true;
        QTest::newRow("a number's box shown") << PracaStrazy::LiczbaWedlugWartosci << std::function<void(bool)>(PilnujOkienNaEkranie)
                                              << false;
        QTest::newRow("a window's first focus") << PracaStrazy::FokusOtwarcia << std::function<void(bool)>(PilnujRamek) << false;
        QTest::newRow("a list shown before") << PracaStrazy::WartoscListy << std::function<void(bool)>(PilnujOkienNaEkranie) << true;
        QTest::newRow("a box shown before") << PracaStrazy::WartoscPola << std::function<void(bool)>(PilnujOkienNaEkranie) << true;
    }
    void nothingOfTheGuardsRunsOnceOff() {
        QFETCH(PracaStrazy, praca);
        QFETCH(std::function<void(bool)>, sama);
        QFETCH(bool, samaDziala);
        const auto zawsze = qScopeGuard([] { PilnujAplikacji(true); });
        // (one box and one list for all the windows: shown first while the guards are on)
        QWidget dom;
        auto* pole = new QLineEdit(&dom);
        auto* lista = new QComboBox(&dom);
        lista->setEditable(true);
        QVERIFY(strazDzialala(praca, pole, lista));
        PilnujAplikacji(false);
        QVERIFY(!strazDzialala(praca, pole, lista));
        sama(true);
        QCOMPARE(strazDzialala(praca, pole, lista), samaDziala);
        sama(false);
        PilnujAplikacji(true);
        QVERIFY(strazDzialala(praca, pole, lista));
    }

    // A watcher sees an event after the guards and only if none took it, and takes none itself.
    void aWatcherSeesWhatTheGuardsLetThrough() {
        QString slad;
        Patrzacy patrzacy(&slad);
        Zjadajacy zjadajacy(&slad, u'g');
        DolaczStraz(MiejsceStrazy::ZamykanieWyborow, &zjadajacy);
        QLineEdit pole;
        for (const auto& [klawisz, tekst, oczekiwany] :
             {std::tuple{Qt::Key_A, QStringLiteral("a"), QStringLiteral("gw")}, std::tuple{Qt::Key_X, QStringLiteral("x"), QStringLiteral("g")}}) {
            slad.clear();
            QKeyEvent k(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
            QApplication::sendEvent(&pole, &k);
            QCOMPARE(slad, oczekiwany);
        }
        QCOMPARE(pole.text(), QStringLiteral("a"));
        OdlaczStraz(&zjadajacy);
        slad.clear();
        QTest::keyClick(&pole, Qt::Key_B);
        QCOMPARE(slad, QStringLiteral("w"));
        QCOMPARE(pole.text(), QStringLiteral("ab"));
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
