#include "platform/sql/watek_polaczenia_p.h"

#include "platform/errors.h"
#include "platform/watki.h"

#include "platform/sql/granice_czekania.h"
#include "platform/sql/lacze_bez_blokowania.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QPromise>
#include <QSqlDatabase>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrel::sql {

namespace {

// Asks the server described by `opis` to cancel what its process `proces` runs, over a link of
// its own made without blocking, the whole of it bounded by `doKiedy` (the client library's own
// cancel request waits for the server's answer without any bound).
bool anulujNaSerwerze(const QByteArray& opis, int proces, const QDeadlineTimer& doKiedy) {
    LaczeBezBlokowania l;
    return l.polacz(opis, doKiedy) &&
           l.zapytaj(QByteArrayLiteral("SELECT pg_cancel_backend(") + QByteArray::number(proces) + ')', doKiedy);
}

}  // namespace

struct WatekPolaczenia::Stan {
    // A cancellation on its way to the server: asked over a link of its own, on a thread of its
    // own that ends within the cancellation's bound whatever the server does.
    struct Anulowanie {
        std::mutex m;
        std::condition_variable cv;
        bool koniec = false;
        QDeadlineTimer doKiedy;

        void zakonczone() {
            {
                std::lock_guard<std::mutex> l(m);
                koniec = true;
            }
            cv.notify_all();
        }
        // Whether the server took it (or it failed) within its bound.
        bool czekaj() {
            std::unique_lock<std::mutex> l(m);
            return cv.wait_until(l, doKiedy.deadline<std::chrono::steady_clock>(), [this] { return koniec; });
        }
    };

    QString name;
    QThread* watek = nullptr;
    QObject* robotnik = nullptr;  // lives on `watek`: the calls are queued to it
    // The calls handed over and the close, marked and posted under a lock of their own that
    // the thread never takes: a call just posted, as its thread wakes for it, does not find
    // the lock its caller still holds.
    std::mutex zlecanieM;
    bool zamykane = false;  // under zlecanieM: its closing handed over, no call is taken after it
    quint64 ostatni = 0;    // under zlecanieM: the last number given to a call handed over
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
    int procesSerwera = 0;
    // The calls handed to the thread are numbered (`ostatni`); the one running now is
    // `biezacy` (none between calls), the last begun `poczety`, so that a cut or a cancellation
    // reaches the call it was asked for and no other.
    NumerWywolania biezacy;
    quint64 poczety = 0;
    // The cancellation asked for the running call and not yet taken by the server: the next
    // call waits for it before it is sent (bounded), so that it can never reach a later
    // statement.
    std::shared_ptr<Anulowanie> anulowanie;

    // On the thread, before call `nr` (see anulujPolecenie).
    void przedWywolaniem(quint64 nr);
    void poWywolaniu() {
        std::lock_guard<std::mutex> l(laczeM);
        biezacy.reset();
    }
    // (under laczeM)
    void utnij() {
        if (gniazdo < 0) return;
        // The socket shut down is the link's whatever the library has done with its own
        // descriptor meanwhile; the copy goes with the cut, so that nothing is cut twice.
        ::shutdown(gniazdo, SHUT_RDWR);
        zapomnijGniazdo();
    }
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
    bool koniecProgramu = false;  // every connection's end handed over: no thread started after it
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

std::shared_ptr<WatekPolaczenia> WatekPolaczenia::zamkniety(const QString& name) {
    std::shared_ptr<WatekPolaczenia> w(new WatekPolaczenia(name));
    w->stan->zamykane = true;
    return w;
}

std::shared_ptr<WatekPolaczenia> WatekPolaczenia::dla(const QString& name) {
    Rejestr& r = rejestrWatkow();
    std::lock_guard<std::mutex> l(r.m);
    if (auto w = r.watki.value(name)) return w;
    return zamkniety(name);
}

void WatekPolaczenia::nowy(const QString& name) {
    Rejestr& r = rejestrWatkow();
    std::lock_guard<std::mutex> l(r.m);
    if (r.koniecProgramu || r.watki.contains(name)) return;
    sprzatnijZakonczone(r);
    std::shared_ptr<WatekPolaczenia> w(new WatekPolaczenia(name));
    w->stan->robotnik = new QObject;
    w->stan->watek = nowyWatek(QStringLiteral("tavrel:") + name, w->stan->robotnik);
    r.watki.insert(name, w);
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
    // The connection closed after the calls handed before, then the thread's loop ended; a
    // call handed after it is refused at once (zlec: the mark and the post under one lock).
    std::lock_guard<std::mutex> l(w->stan->zlecanieM);
    w->stan->zamykane = true;
    QMetaObject::invokeMethod(
        w->stan->robotnik,
        [s = w->stan] {
            {
                std::lock_guard<std::mutex> l(s->laczeM);
                s->zapomnijGniazdo();
                s->procesSerwera = 0;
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
        r.koniecProgramu = true;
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

QFuture<void> WatekPolaczenia::zlec(std::function<void()> praca, NumerWywolania* numer) {
    auto obietnica = std::make_shared<QPromise<void>>();
    QFuture<void> wynik = obietnica->future();
    obietnica->start();
    // Checked and posted under the lock the close takes to mark and post itself: a call is
    // either posted before the close (and runs) or refused here.
    std::lock_guard<std::mutex> l(stan->zlecanieM);
    if (stan->zamykane) {
        obietnica->setException(std::make_exception_ptr(
            Blad(nr::Inny, QStringLiteral("Połączenie z serwerem bazy danych zostało już zamknięte (%1).").arg(stan->name))));
        obietnica->finish();
        return wynik;
    }
    const quint64 nr = ++stan->ostatni;
    if (numer) *numer = nr;
    // (the state outlives every call run on the thread: it goes only once the thread has ended)
    QMetaObject::invokeMethod(
        stan->robotnik,
        [s = stan.get(), nr, obietnica, praca = std::move(praca)] {
            s->przedWywolaniem(nr);
            try {
                praca();
            } catch (...) {
                obietnica->setException(std::current_exception());
            }
            s->poWywolaniu();
            obietnica->finish();
        },
        Qt::QueuedConnection);
    return wynik;
}

void WatekPolaczenia::Stan::przedWywolaniem(quint64 nr) {
    std::shared_ptr<Anulowanie> a;
    {
        std::lock_guard<std::mutex> l(laczeM);
        if (!anulowanie) {
            biezacy = nr;
            poczety = nr;
            return;
        }
        a = std::move(anulowanie);
    }
    // A cancellation the server has not taken within its bound could still reach whatever the
    // link's process runs when it comes: the link is cut instead, and this call finds it lost
    // (outside a transaction it is opened again before the statement goes).
    const bool przyjete = !a || a->czekaj();
    std::lock_guard<std::mutex> l(laczeM);
    if (!przyjete) utnij();
    biezacy = nr;
    poczety = nr;
}

bool WatekPolaczenia::tenWatek() const { return QThread::currentThread() == stan->watek; }

void WatekPolaczenia::ustawLacze(int gniazdo, int procesSerwera) {
    // (made here, on the connection's thread, while the library's descriptor is its link's)
    const int kopia = gniazdo >= 0 ? ::fcntl(gniazdo, F_DUPFD_CLOEXEC, 0) : -1;
    std::lock_guard<std::mutex> l(stan->laczeM);
    stan->zapomnijGniazdo();
    stan->gniazdo = kopia;
    stan->procesSerwera = procesSerwera;
}

int WatekPolaczenia::procesSerwera() const {
    std::lock_guard<std::mutex> l(stan->laczeM);
    return stan->procesSerwera;
}

void WatekPolaczenia::utnijLacze() {
    std::lock_guard<std::mutex> l(stan->laczeM);
    stan->utnij();
}

void WatekPolaczenia::utnijWywolanie(NumerWywolania numer) {
    std::lock_guard<std::mutex> l(stan->laczeM);
    if (numer && stan->biezacy == numer) stan->utnij();
}

Anulowanie WatekPolaczenia::anulujPolecenie(NumerWywolania numer, const QByteArray& opis) {
    std::lock_guard<std::mutex> l(stan->laczeM);
    // A call that has not begun or has ended has nothing to cancel: its wait leaves it, or sees
    // its end.
    if (!numer || *numer > stan->poczety) return Anulowanie::NiePoczete;
    if (stan->biezacy != numer) return Anulowanie::Skonczone;
    if (stan->procesSerwera <= 0 || opis.isEmpty()) return Anulowanie::BezLacza;
    if (stan->anulowanie) return Anulowanie::Poproszone;
    const auto a = std::make_shared<Stan::Anulowanie>();
    a->doKiedy = QDeadlineTimer(granicaPytaniaOZycieMs());
    stan->anulowanie = a;
    krotkiWatek("tavrel:anuluj", [a, opis, proces = stan->procesSerwera] {
        anulujNaSerwerze(opis, proces, a->doKiedy);
        a->zakonczone();
    });
    return Anulowanie::Poproszone;
}

void wymagajWatku(const QString& name) {
    const auto w = WatekPolaczenia::znajdz(name);
    if (!w || !w->tenWatek())
        throw Blad(nr::Inny, QStringLiteral("Połączenie z serwerem bazy danych użyte poza jego wątkiem (%1).").arg(name));
}

}  // namespace tavrel::sql
