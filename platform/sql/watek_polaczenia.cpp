#include "platform/sql/watek_polaczenia_p.h"

#include "platform/errors.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QPromise>
#include <QSqlDatabase>
#include <QThread>
#include <libpq-fe.h>
#include <fcntl.h>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tavrel::sql {

struct WatekPolaczenia::Stan {
    QString name;
    QThread* watek = nullptr;
    QObject* robotnik = nullptr;  // lives on `watek`: the calls are queued to it
    bool zamykane = false;        // its closing handed over: no call is taken after it
    // A thread still running as its last holder goes (a call the system does not let go of,
    // at the program's end) is left as it is.
    ~Stan() {
        zapomnijGniazdo();
        if (!watek || !watek->isFinished()) return;
        delete robotnik;
        delete watek;
    }
    // The link as another thread may reach it: to cut it or to cancel its statement. The
    // descriptor is the thread's own copy of the library's: the library closes its own once it
    // finds the link broken, and the system may give that number to the next socket opened
    // anywhere in the program.
    std::mutex laczeM;
    int gniazdo = -1;
    std::shared_ptr<PGcancel> anulowanie;
    int procesSerwera = 0;
    // (under laczeM)
    void zapomnijGniazdo() {
        if (gniazdo >= 0) ::close(gniazdo);
        gniazdo = -1;
    }
};

namespace {

struct Rejestr {
    std::mutex m;
    QHash<QString, std::shared_ptr<WatekPolaczenia>> watki;
    // The threads whose connection is being closed or closed: waited for at the program's
    // end, their objects let go once they have ended.
    QList<std::shared_ptr<WatekPolaczenia::Stan>> konczace;
};
Rejestr& rejestrWatkow() {
    static Rejestr* const r = new Rejestr;  // never destroyed: a closing thread may outlive the statics
    return *r;
}

// The threads ended since, let go (under the registry's lock).
void sprzatnijZakonczone(Rejestr& r) {
    r.konczace.removeIf([](const std::shared_ptr<WatekPolaczenia::Stan>& s) { return s->watek->isFinished(); });
}

}  // namespace

WatekPolaczenia::WatekPolaczenia(const QString& name) : stan(std::make_shared<Stan>()) { stan->name = name; }

WatekPolaczenia::~WatekPolaczenia() = default;

std::shared_ptr<WatekPolaczenia> WatekPolaczenia::dla(const QString& name) {
    Rejestr& r = rejestrWatkow();
    std::lock_guard<std::mutex> l(r.m);
    if (auto w = r.watki.value(name)) return w;
    sprzatnijZakonczone(r);
    std::shared_ptr<WatekPolaczenia> w(new WatekPolaczenia(name));
    w->stan->watek = new QThread;
    w->stan->watek->setObjectName(QStringLiteral("tavrel:") + name);
    w->stan->robotnik = new QObject;
    w->stan->robotnik->moveToThread(w->stan->watek);
    w->stan->watek->start();
    r.watki.insert(name, w);
    return w;
}

std::shared_ptr<WatekPolaczenia> WatekPolaczenia::znajdz(const QString& name) {
    Rejestr& r = rejestrWatkow();
    std::lock_guard<std::mutex> l(r.m);
    return r.watki.value(name);
}

void WatekPolaczenia::zakoncz(const QString& name, bool najpierwUtnij) {
    std::shared_ptr<WatekPolaczenia> w;
    {
        Rejestr& r = rejestrWatkow();
        std::lock_guard<std::mutex> l(r.m);
        w = r.watki.take(name);
        if (w) r.konczace.append(w->stan);
    }
    if (!w) return;
    if (najpierwUtnij) w->utnijLacze();
    {
        std::lock_guard<std::mutex> l(w->stan->laczeM);
        w->stan->zamykane = true;
    }
    // The connection closed after the calls handed before, then the thread's loop ended.
    QMetaObject::invokeMethod(
        w->stan->robotnik,
        [s = w->stan] {
            {
                std::lock_guard<std::mutex> l(s->laczeM);
                s->zapomnijGniazdo();
                s->anulowanie.reset();
            }
            if (QSqlDatabase::contains(s->name)) {
                {
                    QSqlDatabase db = QSqlDatabase::database(s->name, false);
                    if (db.isValid()) db.close();
                }
                QSqlDatabase::removeDatabase(s->name);
            }
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
}

void WatekPolaczenia::zakonczWszystkie() {
    Rejestr& r = rejestrWatkow();
    QStringList nazwy;
    {
        std::lock_guard<std::mutex> l(r.m);
        nazwy = r.watki.keys();
    }
    for (const QString& n : nazwy) zakoncz(n, true);
    // A thread held by a call the system does not let go of is not waited for without end.
    QList<std::shared_ptr<Stan>> watki;
    {
        std::lock_guard<std::mutex> l(r.m);
        watki = r.konczace;
    }
    const QDeadlineTimer koniec(5000);
    for (const auto& s : std::as_const(watki)) s->watek->wait(koniec);
    watki.clear();
    std::lock_guard<std::mutex> l(r.m);
    sprzatnijZakonczone(r);
}

QFuture<void> WatekPolaczenia::zlec(std::function<void()> praca) {
    auto obietnica = std::make_shared<QPromise<void>>();
    QFuture<void> wynik = obietnica->future();
    obietnica->start();
    {
        std::lock_guard<std::mutex> l(stan->laczeM);
        if (stan->zamykane) {
            obietnica->setException(std::make_exception_ptr(
                Blad(nr::Inny, QStringLiteral("Połączenie z serwerem bazy danych zostało już zamknięte (%1).").arg(stan->name))));
            obietnica->finish();
            return wynik;
        }
    }
    QMetaObject::invokeMethod(
        stan->robotnik,
        [obietnica, praca = std::move(praca)] {
            try {
                praca();
            } catch (...) {
                obietnica->setException(std::current_exception());
            }
            obietnica->finish();
        },
        Qt::QueuedConnection);
    return wynik;
}

bool WatekPolaczenia::tenWatek() const { return QThread::currentThread() == stan->watek; }

void WatekPolaczenia::ustawLacze(int gniazdo, void* anulowanie, int procesSerwera) {
    std::shared_ptr<PGcancel> a;
    if (anulowanie) a.reset(static_cast<PGcancel*>(anulowanie), PQfreeCancel);
    // (made here, on the connection's thread, while the library's descriptor is its link's)
    const int kopia = gniazdo >= 0 ? ::fcntl(gniazdo, F_DUPFD_CLOEXEC, 0) : -1;
    std::lock_guard<std::mutex> l(stan->laczeM);
    stan->zapomnijGniazdo();
    stan->gniazdo = kopia;
    stan->anulowanie = std::move(a);
    stan->procesSerwera = procesSerwera;
}

int WatekPolaczenia::procesSerwera() const {
    std::lock_guard<std::mutex> l(stan->laczeM);
    return stan->procesSerwera;
}

void WatekPolaczenia::utnijLacze() {
    std::lock_guard<std::mutex> l(stan->laczeM);
    if (stan->gniazdo < 0) return;
    // The socket shut down is the link's whatever the library has done with its own
    // descriptor meanwhile; the copy goes with the cut, so that nothing is cut twice.
    ::shutdown(stan->gniazdo, SHUT_RDWR);
    stan->zapomnijGniazdo();
}

bool WatekPolaczenia::anulujPolecenie() {
    std::shared_ptr<PGcancel> a;
    {
        std::lock_guard<std::mutex> l(stan->laczeM);
        a = stan->anulowanie;
    }
    if (!a) return false;
    // The request is a link of its own, which a server that takes it and answers nothing
    // would hold without end (the client library bounds it by nothing): it is asked from a
    // thread of its own, and the caller cuts the link if the statement does not end soon.
    std::thread([a] {
        char blad[256];
        PQcancel(a.get(), blad, sizeof blad);
    }).detach();
    return true;
}

void wymagajWatku(const QString& name) {
    const auto w = WatekPolaczenia::znajdz(name);
    if (!w || !w->tenWatek())
        throw Blad(nr::Inny, QStringLiteral("Połączenie z serwerem bazy danych użyte poza jego wątkiem (%1).").arg(name));
}

}  // namespace tavrel::sql
