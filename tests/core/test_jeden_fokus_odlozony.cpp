// The keys the program holds and types again, and the focus it moves a turn later, go through
// one holder (platform/desktop/klawisze/fokus_odlozony.h): a key held while a focus is still
// to come, the click a box asks of its button, a key the program types itself, a move of the
// focus posted to run later. A second holder would keep its own keys beside it, in an order
// of its own, and a move posted past it would run inside a wait on the server, or before the
// keys held for it. Judged by what the code does: outside the holder's files, a key event made
// in a file that sends or posts events (sendEvent, postEvent, notify), Qt's test library used
// by the program, or a move of the focus (setFocus, the widgets' focus chain, a window
// activated, the program's own movers, a function or lambda of the file that moves it) inside
// what is handed to a zero-delay or any timer's single shot, a queued call (invokeMethod, a
// queued connection), a timer's timeout or the waits' posted calls (pozaCzekaniem, poAkcie,
// wDalszymAkcie, poKoncuAktu, naKoncuAktu). Not seen: a key event copied (clone) and sent,
// an event handed on to another receiver as it came, a move two calls deep, hidden behind a
// function of another file that is not one of the program's movers named here, or behind a
// call made through a pointer.
#include "support/strona.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The holder's files: the one place keys are held, made and typed, and the focus moved later.
const QStringList PlikiTrzymajacego{QStringLiteral("platform/desktop/klawisze/fokus_odlozony.h"),
                                    QStringLiteral("platform/desktop/klawisze/fokus_odlozony.cpp")};

using tavrel::test::ArgumentyKodu;

// Where the parenthesis closing the one at `od` stands (the end of `kod` when none does).
qsizetype KoniecNawiasu(const QString& kod, qsizetype od) { return od + 1 + ArgumentyKodu(kod, od).size(); }

// Whether `tekst` moves the focus: Qt's own ways, the program's movers of other files, or a
// function or lambda of the file that does (`wlasne`), called or handed on by its address.
bool RuszaFokus(const QString& tekst, const QSet<QString>& wlasne) {
    static const QRegularExpression ruch(QStringLiteral(
        R"(\b(?:setFocus|focusNextChild|focusPreviousChild|focusNextPrevChild|activateWindow|setActiveWindow|)"
        R"(PokazKontrolke|PokazFokus|PokazOdmowe|FokusDoRamki|TabWRamce|NastepnePole)\s*\()"));
    static const QRegularExpression wywolanie(QStringLiteral(R"((&\s*(?:\w+\s*::\s*)*)?\b(\w+)\b\s*(\()?)"));
    if (tekst.contains(ruch)) return true;
    for (auto it = wywolanie.globalMatch(tekst); it.hasNext();) {
        const auto m = it.next();
        // (a call, or a member's address handed on)
        if ((m.hasCaptured(1) || m.hasCaptured(3)) && wlasne.contains(m.captured(2))) return true;
    }
    return false;
}

// The functions and lambdas `kod` defines that move the focus themselves (not through
// another of them: a function that puts the focus back where it stood as it rebuilds a
// window, called by one that fits the window, moves nothing).
QSet<QString> RuszajaceFokus(const QString& kod) {
    static const QRegularExpression nazwa(QStringLiteral(R"(\b(\w+)\s*\()"));
    static const QRegularExpression poNawiasie(QStringLiteral(R"(^\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->\s*[\w:<>*& ]+)?\{)"));
    static const QRegularExpression lambda(QStringLiteral(R"(\b(\w+)\s*=\s*\[[^\]]*\]\s*(?:\([^)]*\))?\s*(?:mutable\s*)?(?:->\s*[\w:<>*& ]+)?\{)"));
    static const QSet<QString> instrukcje{QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"),
                                          QStringLiteral("switch"), QStringLiteral("catch"), QStringLiteral("return")};
    QList<std::pair<QString, QString>> ciala;
    for (auto it = nazwa.globalMatch(kod); it.hasNext();) {
        const auto m = it.next();
        if (instrukcje.contains(m.captured(1))) continue;
        const qsizetype koniec = KoniecNawiasu(kod, m.capturedEnd() - 1) + 1;
        const auto p = poNawiasie.match(kod.mid(koniec, 200));
        if (p.hasMatch()) ciala.append({m.captured(1), tavrel::test::BlokKodu(kod, koniec + p.capturedEnd() - 1)});
    }
    for (auto it = lambda.globalMatch(kod); it.hasNext();) {
        const auto m = it.next();
        ciala.append({m.captured(1), tavrel::test::BlokKodu(kod, m.capturedEnd() - 1)});
    }
    QSet<QString> wlasne;
    for (const auto& [n, cialo] : std::as_const(ciala))
        if (RuszaFokus(cialo, {})) wlasne.insert(n);
    return wlasne;
}

// Every place of the program's files under `korzen` outside the holder's where a key is made
// and sent, Qt's test library is used, or the focus is moved by a call posted to run later,
// as "path:line: text" in path order.
QStringList PozaTrzymajacym(const QString& korzen) {
    static const QRegularExpression robiKlawisz(QStringLiteral(
        R"(\bnew\s+QKeyEvent\b|\bmake_(?:unique|shared)\s*<\s*QKeyEvent\s*>|\bQKeyEvent\s+\w+\s*[({]|\bQKeyEvent\s*[({])"));
    static const QRegularExpression wysyla(QStringLiteral(R"(\b(?:sendEvent|postEvent|sendSpontaneousEvent|notify)\s*\()"));
    static const QRegularExpression test(QStringLiteral(R"(\bQTest\b|\bQWindowSystemInterface\s*::\s*handle\w*Key)"));
    static const QRegularExpression posyla(QStringLiteral(
        R"(\b(singleShot|invokeMethod|pozaCzekaniem|poAkcie|wDalszymAkcie|poKoncuAktu|naKoncuAktu|connect)\s*\()"));
    static const QRegularExpression kolejka(QStringLiteral(R"(\bQt\s*::\s*(?:Blocking)?QueuedConnection\b|&\s*QTimer\s*::\s*timeout\b)"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (PlikiTrzymajacego.contains(plik)) continue;
        QList<qsizetype> miejsca;
        if (kod.contains(wysyla))
            for (auto it = robiKlawisz.globalMatch(kod); it.hasNext();) miejsca << it.next().capturedStart();
        for (auto it = test.globalMatch(kod); it.hasNext();) miejsca << it.next().capturedStart();
        const QSet<QString> wlasne = RuszajaceFokus(kod);
        for (auto it = posyla.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString a = ArgumentyKodu(kod, m.capturedEnd() - 1);
            // (invokeMethod and connect post only when queued: a timer's timeout comes later too)
            const QString jak = m.captured(1);
            if ((jak == u"invokeMethod" || jak == u"connect") && !a.contains(kolejka)) continue;
            if (RuszaFokus(a, wlasne)) miejsca << m.capturedStart();
        }
        znalezione << tavrel::test::MiejscaWPliku(korzen, plik, kod, miejsca);
    }
    return znalezione;
}

}  // namespace

class JedenFokusOdlozonyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = PozaTrzymajacym(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA key replayed or the focus moved later outside "
                                                        "platform/desktop/klawisze/fokus_odlozony.* (%1):\n")
                                             .arg(z.size()) +
                                         z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("wiersz");  // the line found, 0 none
        QTest::newRow("a key made and sent")
            << "core/a.cpp"
            << "void wyslij(QWidget* cel, int k) {\n    QKeyEvent wcisniety(QEvent::KeyPress, k, Qt::NoModifier);\n"
               "    QCoreApplication::sendEvent(cel, &wcisniety);\n}"
            << 3;
        QTest::newRow("a key made and posted")
            << "programmes/a/FormA.cpp" << "    QCoreApplication::postEvent(pole, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, {}));" << 2;
        QTest::newRow("a key kept to send later")
            << "core/a.cpp"
            << "    klawisze.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, k, m, t));\n}\nvoid B::oddaj() {\n"
               "    for (auto& k : klawisze) QApplication::sendEvent(cel, k.get());\n}"
            << 2;
        QTest::newRow("Qt's test library") << "platform/desktop/a.cpp" << "    QTest::keyClick(pole, Qt::Key_Tab);" << 2;
        QTest::newRow("a key read, none sent")
            << "core/a.cpp" << "    const QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);\n    return k.matches(QKeySequence::Cancel);" << 0;
        QTest::newRow("a key handed on as it came") << "platform/desktop/a.cpp" << "    QApplication::sendEvent(o, k);" << 0;
        QTest::newRow("the focus set by a zero-delay timer")
            << "platform/desktop/klawisze/a.cpp" << "    QTimer::singleShot(0, this, [b] {\n        b->setFocus(Qt::OtherFocusReason);\n    });" << 2;
        QTest::newRow("the focus set after a wait")
            << "programmes/a/FormA.cpp" << "    sql::pozaCzekaniem(this, [this] { ui->TextNr->setFocus(); });" << 2;
        QTest::newRow("a queued call to a mover")
            << "core/a.cpp" << "    QMetaObject::invokeMethod(okno, [p] { PokazKontrolke(p); }, Qt::QueuedConnection);" << 2;
        QTest::newRow("a queued connection")
            << "dictionaries/a.cpp" << "    connect(m, &QAbstractItemModel::modelReset, this, [this] { lista->setFocus(); }, Qt::QueuedConnection);" << 2;
        QTest::newRow("a function of the file that moves it")
            << "mainwindow/a.cpp"
            << "void A::naPole() {\n    ui->TextNr->setFocus();\n}\nvoid A::pokaz() {\n    QTimer::singleShot(0, this, &A::naPole);\n}" << 6;
        QTest::newRow("a lambda of the file that moves it")
            << "platform/desktop/klawisze/a.cpp"
            << "    const auto oddaj = [cel] {\n        cel->setFocus();\n    };\n    sql::pozaCzekaniem(cel, [oddaj] { oddaj(); });" << 5;
        QTest::newRow("a function of the file moving nothing itself")
            << "core/a.cpp"
            << "void dalej(QWidget* w) { w->setFocus(); }\nvoid przebuduj(QWidget* w) { dalej(w); }\n"
               "void A::po() { poAkcie(this, [w] { przebuduj(w); }); }"
            << 0;
        QTest::newRow("a timer's timeout")
            << "programmes/a/FormA.cpp" << "    connect(&zegar, &QTimer::timeout, this, [this] { ui->ComOK->setFocus(); });" << 2;
        QTest::newRow("through the holder")
            << "platform/desktop/klawisze/a.cpp" << "    FokusPozniej(b, [b] {\n        b->setFocus(Qt::OtherFocusReason);\n    });" << 0;
        QTest::newRow("a posted call that moves nothing")
            << "core/a.cpp" << "    QTimer::singleShot(0, this, [this] { UlozRzedyPrzyciskow(okno); });" << 0;
        QTest::newRow("a direct connection")
            << "core/a.cpp" << "    connect(b, &QPushButton::clicked, this, [this] { ui->TextNr->setFocus(); });" << 0;
        QTest::newRow("the holder's own files")
            << "platform/desktop/klawisze/fokus_odlozony.cpp"
            << "    sql::pozaCzekaniem(this, [this] { cel->setFocus(); });\n    QKeyEvent k(QEvent::KeyPress, Qt::Key_Tab, {});\n"
               "    QCoreApplication::sendEvent(cel, &k);"
            << 0;
        QTest::newRow("a comment") << "core/a.cpp" << "// QTimer::singleShot(0, this, [b] { b->setFocus(); }) is the holder's" << 0;
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(int, wiersz);
        QTemporaryDir d;
        const QString zle = tavrel::test::MiejsceNaWierszu(d.path(), plik, kod, wiersz, PozaTrzymajacym);
        QVERIFY2(zle.isEmpty(), qPrintable(zle));
    }
};

TAVREL_TEST(JedenFokusOdlozonyTest)
#include "test_jeden_fokus_odlozony.moc"
