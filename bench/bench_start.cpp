// The wait from starting the program to its login window on the screen, beside the same
// wait for a bare Qt Widgets window (tavrel_okno_gole) started the same way. Both run on a
// virtual X server (Xvfb, started here on a free display and stopped at the end); the time
// is taken from the start of the process to the X server mapping the window, which this
// program watches on the server itself. Each start is ended once its window is up. The
// program starts in an installation home in a temporary folder (made once, with an
// operator, so the login window is the first window it shows).
#include "core/globals.h"
#include "core/operatorzy.h"
#include "mainwindow/pierwszystart.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "bench/uruchom.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <xcb/xcb.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace tavrel;

namespace {

// The virtual X server and this program's connection to it, watching windows being mapped.
struct SerwerX {
    QProcess xvfb;
    QString ekran;
    xcb_connection_t* x = nullptr;
    xcb_atom_t nazwa = XCB_NONE, utf8 = XCB_NONE;

    SerwerX() {
        for (int n = 140; n < 200 && ekran.isEmpty(); ++n) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!xvfb.waitForStarted(5000)) return;
            for (int i = 0; i < 500 && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i)
                QThread::msleep(10);
            ekran = QStringLiteral(":%1").arg(n);
        }
        if (ekran.isEmpty()) return;
        x = xcb_connect(ekran.toLatin1().constData(), nullptr);
        for (int i = 0; i < 100 && xcb_connection_has_error(x); ++i) {
            xcb_disconnect(x);
            QThread::msleep(20);
            x = xcb_connect(ekran.toLatin1().constData(), nullptr);
        }
        if (xcb_connection_has_error(x)) {
            xcb_disconnect(x);
            x = nullptr;
            return;
        }
        xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x, s->root, XCB_CW_EVENT_MASK, &maska);
        nazwa = atom("_NET_WM_NAME");
        utf8 = atom("UTF8_STRING");
        xcb_flush(x);
    }
    ~SerwerX() {
        if (x) xcb_disconnect(x);
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(5000);
        }
    }
    xcb_atom_t atom(const char* n) {
        auto* r = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(strlen(n)), n), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        free(r);
        return a;
    }
    QString tytul(xcb_window_t w) {
        auto* r = xcb_get_property_reply(x, xcb_get_property(x, 0, w, nazwa, utf8, 0, 256), nullptr);
        QString t;
        if (r) t = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        free(r);
        return t;
    }
    // Waits for a window titled `tytulOkna` to be mapped; false after `ms` milliseconds.
    bool czekajNaOkno(const QString& tytulOkna, int ms) {
        QElapsedTimer t;
        t.start();
        pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
        while (t.elapsed() < ms) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
                bool jest = false;
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                    jest = !m->override_redirect && tytul(m->window) == tytulOkna;
                }
                free(e);
                if (jest) return true;
            }
            if (xcb_connection_has_error(x)) return false;
            ::poll(&p, 1, 5);
        }
        return false;
    }
    void wyczysc() {
        xcb_flush(x);
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) free(e);
    }
};

struct Zestaw {
    SerwerX serwerX;
    QTemporaryDir dom;
    QTemporaryDir czasowy;  // the runtime folder of the started copies (their single-copy lock)
    Zestaw() {
        for (const char* k : {"/Tavrel", "/R"}) QDir().mkpath(dom.path() + QString::fromLatin1(k));
        places::setRoots(dom.path() + QStringLiteral("/Tavrel"), dom.path() + QStringLiteral("/R"));
        resetGlobals();
        UstawKosztHasha(KosztHasha::Testowy);
        PierwszyStart(QString());
        sql::Database b = sql::Database::open(places::local(QStringLiteral("R:\\Dane\\Stale.mdb")));
        b.insert(QStringLiteral("OPERATORZY"), {{QStringLiteral("OP_NUMER"), QStringLiteral("001")},
                                                {QStringLiteral("OP_NAZWISKO"), QStringLiteral("Kowalski Jan")},
                                                {QStringLiteral("OP_LOGIN"), QStringLiteral("jan")},
                                                {QStringLiteral("OP_RODZAJ"), QStringLiteral("Administrator")},
                                                {QStringLiteral("OP_HASLO"), KodujHaslo(QStringLiteral("Tajne1"))}});
        b.exec(QStringLiteral("UPDATE PODATNIK SET KodPIW1 = '1426'"));
        b.close();
        g().BazaStale.close();
        g().BazaRobot.close();
    }
    // One start of `program` until its window titled `tytul` is up, in seconds (-1: none).
    double uruchom(const QString& program, const QString& tytul) {
        serwerX.wyczysc();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), serwerX.ekran);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("TAVREL_PROGRAM_DIR"), dom.path() + QStringLiteral("/Tavrel"));
        env.insert(QStringLiteral("TAVREL_DATA_DRIVE"), dom.path() + QStringLiteral("/R"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), czasowy.path());
        env.remove(QStringLiteral("TAVREL_TESTING"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        p.start(program, {});
        const bool jest = serwerX.czekajNaOkno(tytul, 20000);
        const double s = double(t.nsecsElapsed()) / 1e9;
        p.kill();
        p.waitForFinished(5000);
        return jest ? s : -1;
    }
};

Zestaw* zestaw = nullptr;

void czas(benchmark::State& s, const QString& program, const QString& tytul) {
    if (!zestaw->serwerX.x) {
        s.SkipWithError("no virtual X server (Xvfb)");
        return;
    }
    for (auto _ : s) {
        const double t = zestaw->uruchom(program, tytul);
        if (t < 0) {
            s.SkipWithError("the window did not come up");
            return;
        }
        s.SetIterationTime(t);
    }
}

void BM_Start_do_logowania(benchmark::State& s) {
    czas(s, QStringLiteral(TAVREL_PROGRAM_PATH), QStringLiteral("Logowanie"));
}
BENCHMARK(BM_Start_do_logowania)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Start_okno_gole(benchmark::State& s) {
    czas(s, QStringLiteral(TAVREL_OKNO_GOLE_PATH), QStringLiteral("Logowanie"));
}
BENCHMARK(BM_Start_okno_gole)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw, "the installation and the virtual X server");
}
