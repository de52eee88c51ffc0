#include "testmain.h"

#include "katalog_zrodel.h"

#include "core/operatorzy.h"
#include "dictionaries/komunikaty_bazy.h"
#include "mainwindow/strony_plikowe.h"
#include "support/dziecko.h"
#include "support/rysowanie_ekranu.h"
#include "support/serwer.h"
#include "support/straznik_okien.h"
#include "support/swieze_stale.h"
#include "platform/jezyk.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/okno_czekania.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/straze.h"
#include "programmes/common/rejestr_stron.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tavrel::test {
std::map<std::string, Factory>& registry() {
    static std::map<std::string, Factory> r;
    return r;
}
}  // namespace tavrel::test

namespace {

// What one test class cost, appended as one line "area.Class[.serwer] WALL USER SYS" (seconds;
// the CPU times of the process and of the processes it started and waited for) to the file
// TAVREL_TEST_ZUZYCIE names, so that a run tells the tests that work from those that wait
// (scripts/zuzycie_testow.py sums a run's lines).
void zapiszZuzycie(const QString& program, const QString& klasa, qint64 ms) {
    const QByteArray plik = qgetenv("TAVREL_TEST_ZUZYCIE");
    if (plik.isEmpty() || klasa.isEmpty()) return;
    const auto sekundy = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    rusage sam{}, dzieci{};
    getrusage(RUSAGE_SELF, &sam);
    getrusage(RUSAGE_CHILDREN, &dzieci);
    QString obszar = QFileInfo(program).fileName();
    obszar.remove(QStringLiteral("tavrel_tests_"));
    const QString nazwa = obszar + u'.' + klasa + (qEnvironmentVariableIsSet("TAVREL_TEST_SERWER") ? QStringLiteral(".serwer") : QString());
    const QByteArray wiersz = QStringLiteral("%1 %2 %3 %4\n")
                                  .arg(nazwa)
                                  .arg(ms / 1000.0, 0, 'f', 2)
                                  .arg(sekundy(sam.ru_utime) + sekundy(dzieci.ru_utime), 0, 'f', 2)
                                  .arg(sekundy(sam.ru_stime) + sekundy(dzieci.ru_stime), 0, 'f', 2)
                                  .toUtf8();
    // one write of the whole line: the processes of a run append to one file side by side
    const int fd = ::open(plik.constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t n = ::write(fd, wiersz.constData(), size_t(wiersz.size()));
    ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer odStartu;
    odStartu.start();
    qputenv("TAVREL_TESTING", "1");
    // The user's settings stay untouched and test programs running side by side do not
    // share them: each program (and the child processes it starts) has its own folder.
    std::unique_ptr<QTemporaryDir> ustawienia;
    if (qEnvironmentVariableIsEmpty("TAVREL_TEST_USTAWIENIA")) {
        ustawienia = std::make_unique<QTemporaryDir>();
        qputenv("TAVREL_TEST_USTAWIENIA", ustawienia->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", ustawienia->path().toLocal8Bit());
    }
    // Operators made by the tests are hashed at the smallest cost, so that the tests stay fast.
    tavrel::UstawKosztHasha(tavrel::KosztHasha::Testowy);
    // Offscreen, the windows stand on a roomy desktop screen (1920×1080), not on the platform's
    // 800×600: the windows' guard fits every window to its screen, and a test of a smaller
    // desktop sets its working area (Pulpit) or starts on a screen of its size.
    if (const QByteArray p = qgetenv("QT_QPA_PLATFORM"); p.isEmpty() || p == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVREL_SOURCE_DIR "/tests/support/ekran_1920x1080.json");
    // Qt's system locale Polish, as the program's main makes it before its application.
    tavrel::PolskiJakoSystemowy();
    tavrel::test::AplikacjaTestow app(argc, argv);
    // Qt's own texts in Polish, as the program shows them.
    tavrel::UstawJezykPolski();
    // The offscreen screen's drawing, which no test reads, left out (in the last place of the
    // guards' order, so that they and the watchers still see each paint event).
    tavrel::test::PomijajRysowanieEkranu();
    // Every guard of the program's main: the windows under test are the program's
    // (TAVREL_TEST_BEZ_STRAZY=1 leaves them off, for a child that switches them on itself).
    if (qEnvironmentVariable("TAVREL_TEST_BEZ_STRAZY") != QLatin1String("1")) tavrel::PilnujAplikacji();
    // The waits on the server with their window, as the program's main gives it them.
    tavrel::PokazujCzekanieNaSerwer();
    // What the data layer tells the clerk, shown as the program's boxes, as the program's main shows it.
    tavrel::slowniki::PokazujKomunikatyBazy();
    // The corrections' refusals naming each field by its box, as the program's main gives them.
    tavrel::NazywajPolaOdmow();
    // Every batch window's file side, as the program's start registers them.
    tavrel::glowne::ZarejestrujStronyPlikowe();
    // The watch on the thread of the windows, in a child's work too (told to its parent).
    const tavrel::test::StraznikOkien straznik(app.arguments().value(1) == QLatin1String("--child") ? app.arguments().value(2)
                                                                                                     : QString());
    bool pominiete = false;
    if (!tavrel::test::przygotujSerwer(pominiete, tavrel::test::StaleSzablonu)) return pominiete ? 77 : 2;
    if (const auto wynik = tavrel::test::runChild(app.arguments())) return *wynik;
    auto& reg = tavrel::test::registry();
    QStringList args = app.arguments();
    QStringList rest{args.value(0)};
    QString only;
    if (args.size() > 1 && !args[1].startsWith('-')) {
        only = args[1];
        rest += args.mid(2);
    } else {
        rest += args.mid(1);
    }
    // Every message a test records names files by their path on this machine: a Windows
    // form ("R:\Dane\...", "C:\Tavrel\...") means nothing to the operator here.
    QStringList sciezkiWindows;
    tavrel::msg::UstawNadzor([&](const tavrel::msg::Recorder::Entry& e) {
        for (const QString& t : {e.title(), e.text()})
            for (const char* dysk : {"R:\\", "C:\\"})
                if (t.contains(QLatin1String(dysk), Qt::CaseInsensitive)) {
                    sciezkiWindows << QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(": ") + t;
                    return;
                }
    });
    int failed = 0;
    bool found = false;
    for (auto& [name, make] : reg) {
        if (!only.isEmpty() && only != QString::fromStdString(name)) continue;
        found = true;
        auto obj = make();
        failed += QTest::qExec(obj.get(), rest);
        for (const QString& m : sciezkiWindows)
            std::fprintf(stderr, "FAIL!  : %s::%s\n   (a message names a Windows path, not the local one)\n", name.c_str(),
                         qPrintable(m));
        failed += int(sciezkiWindows.size());
        sciezkiWindows.clear();
        // The thread of the windows frozen outside the one wait (straznik_okien.h).
        for (const QString& z : tavrel::test::ZabierzZamrozenia()) {
            std::fprintf(stderr, "FAIL!  : %s::%s\n", name.c_str(), qPrintable(z));
            ++failed;
        }
        // A batch window made without its file side: the program registers none for its class.
        for (const QString& okno : tavrel::wspolne::ZabierzOknaBezStronyPlikowej()) {
            std::fprintf(stderr, "FAIL!  : %s: the batch window %s was made without a file side (none registered for its class)\n",
                         name.c_str(), qPrintable(okno));
            ++failed;
        }
    }
    tavrel::test::zakonczSerwer();
    zapiszZuzycie(args.value(0), only, odStartu.elapsed());
    if (!found) {
        std::fprintf(stderr, "no test class %s\n", qPrintable(only));
        return 2;
    }
    return failed == 0 ? 0 : 1;
}
