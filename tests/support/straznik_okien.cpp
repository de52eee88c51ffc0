#include "support/straznik_okien.h"

#include "platform/sql/czekanie_na_serwer.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>
#include <tuple>
#include <unistd.h>

// Qt's hooks on every signal's emission, which its test library's signal dump uses too, declared
// as QtCore exports them (they are not in its public headers).
struct QSignalSpyCallbackSet {
    using BeginCallback = void (*)(QObject* caller, int signal_or_method_index, void** argv);
    using EndCallback = void (*)(QObject* caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
Q_CORE_EXPORT void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callback_set);

namespace tavrel::test {
namespace {

using namespace std::chrono_literals;
using Zegar = std::chrono::steady_clock;

// Longer than this without a turn, the thread of the windows is frozen (TAVREL_TEST_STRAZNIK_MS
// sets another bound, for a look at what comes near it).
qint64 progMs() {
    static const qint64 ms = qEnvironmentVariableIntValue("TAVREL_TEST_STRAZNIK_MS") > 0 ? qEnvironmentVariableIntValue("TAVREL_TEST_STRAZNIK_MS") : 500;
    return ms;
}
// How often the watch looks.
constexpr auto OdstepPatrzenia = 10ms;

// Set on the thread of the windows alone.
thread_local bool naWatkuOkien = false;

// What the thread of the windows shows the watch, written by that thread alone, read by the
// watch (each value on its own: a look that catches them half changed is taken again a moment
// later).
struct StanWatku {
    // Bumped at every turn of the events, at the beginning of a delivery where none stood (or
    // inside a wait or a test's own stretch begun in the one standing), and at the beginning and
    // end of a test's own stretch: while it stays, the thread has not turned.
    std::atomic<unsigned> obroty{0};
    // Whether the thread waits for events in its event loop (from the loop's block to its next
    // delivery or waking): idle, not held.
    std::atomic<bool> bezczynny{false};
    // The deliveries of events standing, and whether a signal set off by a test's own code is
    // being delivered (with the test function it began in: an exception thrown through it ends
    // it unseen, and it counts no more once that function has ended).
    std::atomic<int> dostawy{0};
    std::atomic<bool> sygnal{false};
    std::atomic<const char*> funkcjaSygnalu{nullptr};
    // The waits and the test's own stretches standing, and those that stood as the innermost
    // delivery began: more now, and one was begun inside it (what holds the thread is theirs).
    std::atomic<int> wlasne{0};
    std::atomic<int> czekaniaPrzyDostawie{0}, wlasnePrzyDostawie{0};
    // What the delivery the thread's time counts from delivers: an event's type to an object
    // of a class, or (typ -1) a signal of its index sent by an object of a class.
    std::atomic<int> typ{0}, nrSygnalu{-1};
    std::atomic<const QMetaObject*> klasa{nullptr};
};
StanWatku stan;

void obrot() { stan.obroty.store(stan.obroty.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed); }
void przedBlokiem() {
    obrot();
    stan.bezczynny.store(true, std::memory_order_relaxed);
}
void poBudzeniu() {
    obrot();
    stan.bezczynny.store(false, std::memory_order_relaxed);
}
int czekaniaTeraz() { return sql::czekaniaOkien().trwa.load(std::memory_order_relaxed); }

// The signal being delivered as a test's own code emitted it, on the thread of the windows.
QObject* nadawcaSygnalu = nullptr;
int indeksSygnalu = -1, zagniezdzenieSygnalu = 0;

// Whether such a signal is being delivered (one whose end an exception skipped stands no more
// once its test function has ended).
bool sygnalTrwa() {
    return stan.sygnal.load(std::memory_order_relaxed) &&
           stan.funkcjaSygnalu.load(std::memory_order_relaxed) == QTest::currentTestFunction();
}

void poczatekSygnalu(QObject* nadawca, int indeks, void**) {
    if (!naWatkuOkien) return;
    if (zagniezdzenieSygnalu > 0 && !sygnalTrwa()) zagniezdzenieSygnalu = 0;
    if (zagniezdzenieSygnalu > 0) {
        if (nadawca == nadawcaSygnalu && indeks == indeksSygnalu) ++zagniezdzenieSygnalu;
        return;
    }
    if (stan.dostawy.load(std::memory_order_relaxed) > 0) return;
    if (!nadawca->isWidgetType() && !qobject_cast<QAction*>(nadawca)) return;
    nadawcaSygnalu = nadawca;
    indeksSygnalu = indeks;
    zagniezdzenieSygnalu = 1;
    stan.typ.store(-1, std::memory_order_relaxed);
    stan.nrSygnalu.store(indeks, std::memory_order_relaxed);
    stan.klasa.store(nadawca->metaObject(), std::memory_order_relaxed);
    stan.czekaniaPrzyDostawie.store(czekaniaTeraz(), std::memory_order_relaxed);
    stan.wlasnePrzyDostawie.store(stan.wlasne.load(std::memory_order_relaxed), std::memory_order_relaxed);
    stan.funkcjaSygnalu.store(QTest::currentTestFunction(), std::memory_order_relaxed);
    obrot();
    stan.sygnal.store(true, std::memory_order_relaxed);
}

void koniecSygnalu(QObject* nadawca, int indeks) {
    if (!naWatkuOkien || zagniezdzenieSygnalu == 0 || nadawca != nadawcaSygnalu || indeks != indeksSygnalu) return;
    if (--zagniezdzenieSygnalu > 0) return;
    nadawcaSygnalu = nullptr;
    stan.sygnal.store(false, std::memory_order_relaxed);
}

QSignalSpyCallbackSet sygnaly{poczatekSygnalu, nullptr, koniecSygnalu, nullptr};

// The stack of the thread of the windows, taken on it by a signal the watch sends.
constexpr int NajwiecejRamek = 64;
void* ramkiStosu[NajwiecejRamek];
std::atomic<int> ramekStosu{-1};

void zapiszStos(int) {
    const int blad = errno;
    ramekStosu.store(backtrace(ramkiStosu, NajwiecejRamek), std::memory_order_release);
    errno = blad;
}
int sygnalStosu() { return SIGRTMIN + 5; }

QString nazwaRamki(const char* nazwa) {
    int stan = 0;
    char* czytelna = abi::__cxa_demangle(nazwa, nullptr, nullptr, &stan);
    const QString wynik = QString::fromUtf8(stan == 0 && czytelna ? czytelna : nazwa);
    std::free(czytelna);
    return wynik;
}

// The function of each return address `adresy` (the topmost first): the program's own read
// from its symbol table (addr2line), a library's from its exports.
QStringList nazwyFunkcji(const std::vector<void*>& adresy) {
    Dl_info wlasny{};
    dladdr(reinterpret_cast<void*>(&zapiszStos), &wlasny);
    QStringList nazwy;
    QByteArray przesuniecia;
    std::vector<int> wlasne;
    for (void* a : adresy) {
        // (a return address points past its call)
        void* const miejsce = static_cast<char*>(a) - 1;
        Dl_info d{};
        if (!dladdr(miejsce, &d)) {
            nazwy << QStringLiteral("?");
        } else if (d.dli_fbase == wlasny.dli_fbase) {
            wlasne.push_back(int(nazwy.size()));
            nazwy << QString();
            przesuniecia += " 0x" + QByteArray::number(quintptr(miejsce) - quintptr(d.dli_fbase), 16);
        } else {
            const QString biblioteka = QString::fromLocal8Bit(d.dli_fname).section(u'/', -1);
            nazwy << (d.dli_sname ? nazwaRamki(d.dli_sname) : QStringLiteral("?")) + QStringLiteral(" [") + biblioteka + u']';
        }
    }
    if (wlasne.empty()) return nazwy;
    char sciezka[4096];
    const ssize_t n = readlink("/proc/self/exe", sciezka, sizeof sciezka - 1);
    if (n <= 0) return nazwy;
    sciezka[n] = 0;
    const QByteArray polecenie = "addr2line -f -C -e '" + QByteArray(sciezka) + "'" + przesuniecia + " 2>/dev/null";
    if (FILE* p = popen(polecenie.constData(), "r")) {
        char wiersz[8192];
        for (const int i : wlasne) {
            if (!std::fgets(wiersz, sizeof wiersz, p)) break;
            nazwy[i] = QString::fromUtf8(wiersz).trimmed();
            if (!std::fgets(wiersz, sizeof wiersz, p)) break;  // (its file: the batch's, no line)
        }
        pclose(p);
    }
    for (const int i : wlasne)
        if (nazwy[i].isEmpty() || nazwy[i] == QLatin1String("??")) nazwy[i] = QStringLiteral("?");
    return nazwy;
}

// Whether a frame is the program's own code (not Qt's, the system's, or the tests').
// (The wait is never where a freeze stands: one found in it stands in a delivery the wait's loop took.)
bool ramkaProgramu(const QString& r) {
    return r.startsWith(QLatin1String("tavrel::")) && !r.startsWith(QLatin1String("tavrel::test::")) &&
           !r.startsWith(QLatin1String("tavrel::sql::czekajNaSerwer("));
}
// Whether a frame is the test program's own (the program's or the tests'), not a library's.
bool ramkaWlasna(const QString& r) { return !r.endsWith(u']') && r != QLatin1String("?"); }

// What a delivery delivers, as its state says.
QString coDostarczane(int typ, int nrSygnalu, const QMetaObject* klasa) {
    const QString ktorej = klasa ? QString::fromLatin1(klasa->className()) : QStringLiteral("?");
    if (typ >= 0) {
        const char* nazwa = QMetaEnum::fromType<QEvent::Type>().valueToKey(typ);
        return QStringLiteral("the event %1 to a %2").arg(nazwa ? QString::fromLatin1(nazwa) : QString::number(typ), ktorej);
    }
    QString sygnal = QString::number(nrSygnalu);
    if (klasa)
        for (int i = 0, ktory = 0; i < klasa->methodCount(); ++i) {
            const QMetaMethod m = klasa->method(i);
            if (m.methodType() != QMetaMethod::Signal) continue;
            if (ktory++ == nrSygnalu) {
                sygnal = QString::fromLatin1(m.methodSignature());
                break;
            }
        }
    return QStringLiteral("the signal %1 of a %2 emitted by the test").arg(sygnal, ktorej);
}

// The watch, one in a process.
class Straz {
public:
    static Straz*& ta() {
        static Straz* s = nullptr;
        return s;
    }

    explicit Straz(const QString& kto) : kto_(kto), glowny_(pthread_self()), tid_(gettid()) {
        // Its own freezes and those of its children kept by the process that began the record;
        // a child's written there.
        plik_ = qgetenv("TAVREL_TEST_ZAMROZENIA");
        if (plik_.isEmpty()) {
            katalog_ = std::make_unique<QTemporaryDir>();
            plik_ = QFile::encodeName(katalog_->filePath(QStringLiteral("zamrozenia")));
            qputenv("TAVREL_TEST_ZAMROZENIA", plik_);
        }
        naWatkuOkien = true;
        // (the first stack taken loads what it needs, outside a signal's handler)
        void* r[4];
        backtrace(r, 4);
        struct sigaction sa{};
        sa.sa_handler = zapiszStos;
        sa.sa_flags = SA_RESTART;
        sigemptyset(&sa.sa_mask);
        sigaction(sygnalStosu(), &sa, nullptr);
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) {
            QObject::connect(d, &QAbstractEventDispatcher::awake, d, poBudzeniu, Qt::DirectConnection);
            QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, przedBlokiem, Qt::DirectConnection);
        }
        qt_register_signal_spy_callbacks(&sygnaly);
        watek_ = std::thread([this] { patrz(); });
    }

    ~Straz() {
        {
            const std::lock_guard l(m_);
            koniec_ = true;
        }
        cv_.notify_all();
        watek_.join();
        qt_register_signal_spy_callbacks(nullptr);
        naWatkuOkien = false;
    }

    QStringList zabierz() {
        QStringList z;
        {
            const std::lock_guard l(m_);
            z = std::exchange(znalezione_, {});
        }
        if (katalog_) z << zDzieci();
        return z;
    }

    void zbieraj(bool tak) {
        const std::lock_guard l(m_);
        zbierane_ = tak;
        if (tak) zebrane_.clear();
    }
    // What was kept, once the watch has looked twice more (a freeze just ended is then told).
    QStringList zebrane() {
        const unsigned od = spojrzenia_.load();
        for (int i = 0; i < 400 && spojrzenia_.load() < od + 2; ++i) std::this_thread::sleep_for(5ms);
        QStringList z;
        {
            const std::lock_guard l(m_);
            z = zebrane_;
        }
        if (katalog_) {
            const QStringList d = zDzieci();
            const std::lock_guard l(m_);
            zebrane_ << d;
            z << d;
        }
        return z;
    }

private:
    // One look at the thread of the windows.
    struct Spojrzenie {
        unsigned obroty = 0, poczete = 0;
        int czekania = 0, wlasne = 0, czekaniaPrzyDostawie = 0, wlasnePrzyDostawie = 0;
        // the time spent in waits up to the look (ns)
        qint64 wCzekaniach = 0;
        // whether a delivery stands, and whether it holds the thread (it is the innermost)
        bool dostawa = false, trzyma = false;
    };
    static Spojrzenie spojrzyj() {
        const sql::CzekaniaOkien& c = sql::czekaniaOkien();
        Spojrzenie s;
        s.obroty = stan.obroty.load(std::memory_order_relaxed);
        s.poczete = c.poczete.load(std::memory_order_relaxed);
        s.czekania = c.trwa.load(std::memory_order_relaxed);
        const qint64 czas = c.czas.load();
        s.wCzekaniach = czas < 0 ? Zegar::now().time_since_epoch().count() + czas : czas;
        s.wlasne = stan.wlasne.load(std::memory_order_relaxed);
        s.czekaniaPrzyDostawie = stan.czekaniaPrzyDostawie.load(std::memory_order_relaxed);
        s.wlasnePrzyDostawie = stan.wlasnePrzyDostawie.load(std::memory_order_relaxed);
        s.dostawa = (stan.dostawy.load(std::memory_order_relaxed) > 0 || sygnalTrwa()) && !stan.bezczynny.load(std::memory_order_relaxed);
        s.trzyma = s.dostawa && s.czekania == s.czekaniaPrzyDostawie && s.wlasne == s.wlasnePrzyDostawie;
        return s;
    }
    // How long (ns) the thread of the windows has waited for a core in all.
    qint64 wKolejce() const {
        char sciezka[64];
        std::snprintf(sciezka, sizeof sciezka, "/proc/self/task/%d/schedstat", int(tid_));
        const int fd = ::open(sciezka, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return 0;
        char t[128] = {};
        const ssize_t n = ::read(fd, t, sizeof t - 1);
        ::close(fd);
        if (n <= 0) return 0;
        unsigned long long naRdzeniu = 0, czekal = 0;
        if (std::sscanf(t, "%llu %llu", &naRdzeniu, &czekal) != 2) return 0;
        return qint64(czekal);
    }

    // A freeze being measured.
    struct Zamrozenie {
        QString funkcja, dostawa, gdzie;
        QStringList ramki;
        const ZnaneZamrozenie* znane = nullptr;
        qint64 ms = 0;
    };

    // Every look: the thread's own time since it last turned (or since the delivery that holds
    // it began), counted between two looks that both found a delivery standing: less the
    // time the thread spent in the wait meanwhile, as the wait keeps it; for a delivery begun
    // inside a wait (whose time the wait's own count holds), only between two looks that
    // both found it holding the thread with no wait begun or ended between them.
    void patrz() {
        Spojrzenie poprzednie;
        Zegar::time_point wtedy = Zegar::now();
        qint64 kolejkaWtedy = 0, wlasneNs = 0;
        bool nalezne = false, zgloszone = false;
        std::optional<Zamrozenie> trwa;
        const auto koniecZamrozenia = [&] {
            if (nalezne && !zgloszone) {
                trwa.emplace();
                std::tie(trwa->funkcja, trwa->dostawa) = opisz();
                trwa->gdzie = QStringLiteral("(no stack taken: the thread stood in a wait whenever looked at)");
            }
            if (trwa) {
                trwa->ms = wlasneNs / 1000000;
                zakoncz(*trwa);
            }
            trwa.reset();
            nalezne = zgloszone = false;
        };
        std::unique_lock l(m_);
        while (!cv_.wait_for(l, OdstepPatrzenia, [this] { return koniec_; })) {
            l.unlock();
            const Spojrzenie s = spojrzyj();
            const auto teraz = Zegar::now();
            const qint64 kolejka = s.dostawa ? wKolejce() : 0;
            const qint64 odstep = std::chrono::duration_cast<std::chrono::nanoseconds>(teraz - wtedy).count() - (kolejka - kolejkaWtedy);
            if (s.obroty != poprzednie.obroty) {
                // turned: the thread's time counts anew
                koniecZamrozenia();
                wlasneNs = 0;
            } else if (s.dostawa && poprzednie.dostawa && s.wlasne == poprzednie.wlasne && s.wlasne == s.wlasnePrzyDostawie &&
                       s.czekaniaPrzyDostawie == 0 && poprzednie.czekaniaPrzyDostawie == 0) {
                wlasneNs += std::max<qint64>(0, odstep - (s.wCzekaniach - poprzednie.wCzekaniach));
            } else if (s.trzyma && poprzednie.trzyma && s.poczete == poprzednie.poczete && s.czekania == poprzednie.czekania &&
                       s.wlasne == poprzednie.wlasne) {
                wlasneNs += std::max<qint64>(0, odstep);
            } else if (!s.dostawa) {
                // the delivery over: what froze it is told
                koniecZamrozenia();
                wlasneNs = 0;
            }
            if (wlasneNs > progMs() * 1000000) nalezne = true;
            // where it stands, looked at outside a wait
            if (nalezne && !zgloszone && s.trzyma) {
                trwa = zlap();
                zgloszone = true;
            }
            if (trwa) trwa->ms = wlasneNs / 1000000;
            poprzednie = s;
            wtedy = teraz;
            kolejkaWtedy = kolejka;
            ++spojrzenia_;
            l.lock();
        }
        l.unlock();
        koniecZamrozenia();
    }

    // The freeze as it stands: where the thread is, what it delivers.
    // Which test function, and what is delivered.
    std::pair<QString, QString> opisz() const {
        std::pair<QString, QString> o;
        o.second = coDostarczane(stan.typ.load(std::memory_order_relaxed), stan.nrSygnalu.load(std::memory_order_relaxed),
                                 stan.klasa.load(std::memory_order_relaxed));
        if (!kto_.isEmpty()) {
            o.first = QStringLiteral("in the child process %1").arg(kto_);
        } else if (const char* f = QTest::currentTestFunction()) {
            o.first = QString::fromLatin1(f);
            if (const char* tag = QTest::currentDataTag()) o.first += u'(' + QString::fromLatin1(tag) + u')';
        } else {
            o.first = QStringLiteral("(outside a test function)");
        }
        return o;
    }

    Zamrozenie zlap() {
        Zamrozenie z;
        std::tie(z.funkcja, z.dostawa) = opisz();
        ramekStosu.store(-1);
        pthread_kill(glowny_, sygnalStosu());
        for (int i = 0; i < 2000 && ramekStosu.load(std::memory_order_acquire) < 0; ++i) std::this_thread::sleep_for(1ms);
        const int n = ramekStosu.load(std::memory_order_acquire);
        if (n > 0) {
            // the handler's own frame and the signal's return left out
            std::vector<void*> adresy(ramkiStosu, ramkiStosu + n);
            const QStringList r = nazwyFunkcji(adresy);
            int poczatek = 0;
            while (poczatek < r.size() && r[poczatek].contains(QLatin1String("zapiszStos"))) ++poczatek;
            if (poczatek < r.size() && r[poczatek].startsWith(QLatin1String("? [libc."))) ++poczatek;
            for (int i = poczatek; i < r.size() && z.ramki.size() < 40; ++i) {
                z.ramki << r[i];
                if (r[i].startsWith(QLatin1String("QTest::qExec")) || r[i] == QLatin1String("main")) break;
            }
        }
        // where: the program's own frame nearest the top, else the test program's own
        for (const auto& jest : {ramkaProgramu, ramkaWlasna})
            for (const QString& r : std::as_const(z.ramki))
                if (z.gdzie.isEmpty() && jest(r)) z.gdzie = r;
        if (z.gdzie.isEmpty()) z.gdzie = z.ramki.value(0, QStringLiteral("(no stack taken)"));
        z.znane = ZnaneWStosie(z.ramki);
        if (!z.znane)
            std::fprintf(stderr, "The thread of the windows has stood %lld ms in %s (%s), at %s\n", progMs(),
                         qPrintable(z.dostawa), qPrintable(z.funkcja), qPrintable(z.gdzie));
        return z;
    }

    // The freeze over: told, kept for the test's failure or written for the parent.
    void zakoncz(const Zamrozenie& z) {
        QString t = QStringLiteral("%1: the thread of the windows stood %2 s without turning its events, outside the wait, in %3, at %4")
                        .arg(z.funkcja)
                        .arg(z.ms / 1000.0, 0, 'f', 2)
                        .arg(z.dostawa, z.gdzie);
        if (z.znane) t += QStringLiteral(" (a known freeze, a stated exception: %1)").arg(QString::fromUtf8(z.znane->gdzie));
        for (const QString& r : z.ramki) t += QStringLiteral("\n      ") + r;
        {
            const std::lock_guard l(m_);
            if (zbierane_) {
                zebrane_ << t;
                return;
            }
        }
        if (z.znane) {
            std::fprintf(stderr, "QINFO  : %s\n", qPrintable(t.section(u'\n', 0, 0)));
            return;
        }
        if (!katalog_) {
            // one write of the whole record: the processes of a test append to one file side by side
            std::fprintf(stderr, "%s\n", qPrintable(t));
            const QByteArray zapis = t.toUtf8() + "\n\x1e\n";
            const int fd = ::open(plik_.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) return;
            [[maybe_unused]] const ssize_t n = ::write(fd, zapis.constData(), size_t(zapis.size()));
            ::close(fd);
            return;
        }
        const std::lock_guard l(m_);
        znalezione_ << t;
    }

    // The children's freezes written since the last reading.
    QStringList zDzieci() {
        QFile f(QFile::decodeName(plik_));
        if (!f.open(QIODevice::ReadOnly) || !f.seek(przeczytane_)) return {};
        const QByteArray nowe = f.readAll();
        const qsizetype koniec = nowe.lastIndexOf("\n\x1e\n");
        if (koniec < 0) return {};
        przeczytane_ += koniec + 3;
        QStringList z;
        for (const QByteArray& zapis : nowe.left(koniec).split('\x1e')) {
            const QString t = QString::fromUtf8(zapis).trimmed();
            if (!t.isEmpty()) z << t;
        }
        return z;
    }

    const QString kto_;
    const pthread_t glowny_;
    const pid_t tid_;
    std::unique_ptr<QTemporaryDir> katalog_;
    QByteArray plik_;
    qint64 przeczytane_ = 0;
    std::thread watek_;
    std::mutex m_;
    std::condition_variable cv_;
    bool koniec_ = false, zbierane_ = false;
    QStringList znalezione_, zebrane_;
    std::atomic<unsigned> spojrzenia_{0};
};

}  // namespace

AplikacjaTestow::AplikacjaTestow(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplikacjaTestow::notify(QObject* odbiorca, QEvent* zdarzenie) {
    if (!naWatkuOkien) return QApplication::notify(odbiorca, zdarzenie);
    stan.bezczynny.store(false, std::memory_order_relaxed);
    const int dostawy = stan.dostawy.load(std::memory_order_relaxed);
    const int czekania = czekaniaTeraz(), wlasne = stan.wlasne.load(std::memory_order_relaxed);
    const int byloCzekan = stan.czekaniaPrzyDostawie.load(std::memory_order_relaxed);
    const int byloWlasnych = stan.wlasnePrzyDostawie.load(std::memory_order_relaxed);
    // The thread's time counts from a delivery begun where none stood, or inside a wait or a
    // test's own stretch that began in the delivery standing.
    const bool pierwsza = (dostawy == 0 && !sygnalTrwa()) || czekania != byloCzekan || wlasne != byloWlasnych;
    const int bylTyp = stan.typ.load(std::memory_order_relaxed), bylSygnal = stan.nrSygnalu.load(std::memory_order_relaxed);
    const QMetaObject* const bylaKlasa = stan.klasa.load(std::memory_order_relaxed);
    if (pierwsza) {
        stan.typ.store(zdarzenie->type(), std::memory_order_relaxed);
        stan.nrSygnalu.store(-1, std::memory_order_relaxed);
        stan.klasa.store(odbiorca->metaObject(), std::memory_order_relaxed);
        obrot();
    }
    stan.czekaniaPrzyDostawie.store(czekania, std::memory_order_relaxed);
    stan.wlasnePrzyDostawie.store(wlasne, std::memory_order_relaxed);
    stan.dostawy.store(dostawy + 1, std::memory_order_relaxed);
    struct Koniec {
        int dostawy, czekania, wlasne, typ, sygnal;
        const QMetaObject* klasa;
        bool pierwsza;
        ~Koniec() {
            stan.dostawy.store(dostawy, std::memory_order_relaxed);
            stan.czekaniaPrzyDostawie.store(czekania, std::memory_order_relaxed);
            stan.wlasnePrzyDostawie.store(wlasne, std::memory_order_relaxed);
            if (!pierwsza) return;
            stan.typ.store(typ, std::memory_order_relaxed);
            stan.nrSygnalu.store(sygnal, std::memory_order_relaxed);
            stan.klasa.store(klasa, std::memory_order_relaxed);
        }
    } const koniec{dostawy, byloCzekan, byloWlasnych, bylTyp, bylSygnal, bylaKlasa, pierwsza};
    return QApplication::notify(odbiorca, zdarzenie);
}

StraznikOkien::StraznikOkien(const QString& kto) {
    if (qEnvironmentVariable("TAVREL_TEST_BEZ_STRAZNIKA") == QLatin1String("1") || Straz::ta()) return;
    Straz::ta() = new Straz(kto);
}

StraznikOkien::~StraznikOkien() {
    delete Straz::ta();
    Straz::ta() = nullptr;
}

QStringList ZabierzZamrozenia() { return Straz::ta() ? Straz::ta()->zabierz() : QStringList{}; }

WlasnaPracaTestu::WlasnaPracaTestu() {
    if (!naWatkuOkien) return;
    stan.wlasne.store(stan.wlasne.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    obrot();
}

WlasnaPracaTestu::~WlasnaPracaTestu() {
    if (!naWatkuOkien) return;
    stan.wlasne.store(stan.wlasne.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
    obrot();
}

ZamrozeniaPodOkiem::ZamrozeniaPodOkiem() {
    if (Straz::ta()) Straz::ta()->zbieraj(true);
}

ZamrozeniaPodOkiem::~ZamrozeniaPodOkiem() {
    if (Straz::ta()) Straz::ta()->zbieraj(false);
}

QStringList ZamrozeniaPodOkiem::zamrozenia() { return Straz::ta() ? Straz::ta()->zebrane() : QStringList{}; }

const ZnaneZamrozenie* ZnaneWStosie(const QStringList& ramki) {
    for (const ZnaneZamrozenie& z : ZnaneZamrozenia())
        for (const QString& r : ramki)
            if (r.contains(QString::fromUtf8(z.gdzie))) return &z;
    return nullptr;
}

}  // namespace tavrel::test
