#include "platform/sql/watek_polaczenia_p.h"

#include "platform/errors.h"

#include <QHash>
#include <QSqlDatabase>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <libpq-fe.h>
#include <mutex>
#include <sys/socket.h>
#include <thread>

namespace tavrel::sql {

struct WatekPolaczenia::Stan {
    QString name;
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::function<void()>> zadania;
    bool konczy = false;
    std::thread::id id;
    // The link as another thread may reach it: to cut it or to cancel its statement.
    std::mutex laczeM;
    int gniazdo = -1;
    std::shared_ptr<PGcancel> anulowanie;
    int procesSerwera = 0;
};

namespace {

struct Rejestr {
    std::mutex m;
    QHash<QString, std::shared_ptr<WatekPolaczenia>> watki;
    // The threads still running, those whose connection is being closed included.
    std::condition_variable koniec;
    int zywe = 0;
};
Rejestr& rejestrWatkow() {
    static Rejestr* const r = new Rejestr;  // never destroyed: a closing thread may outlive the statics
    return *r;
}

void petla(const std::shared_ptr<WatekPolaczenia::Stan>& s) {
    for (;;) {
        std::function<void()> praca;
        {
            std::unique_lock<std::mutex> l(s->m);
            s->cv.wait(l, [&] { return s->konczy || !s->zadania.empty(); });
            if (s->zadania.empty()) break;
            praca = std::move(s->zadania.front());
            s->zadania.pop_front();
        }
        try {
            praca();
        } catch (...) {
        }
    }
    {
        std::lock_guard<std::mutex> l(s->laczeM);
        s->gniazdo = -1;
        s->anulowanie.reset();
    }
    if (QSqlDatabase::contains(s->name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(s->name, false);
            if (db.isValid()) db.close();
        }
        QSqlDatabase::removeDatabase(s->name);
    }
    Rejestr& r = rejestrWatkow();
    {
        std::lock_guard<std::mutex> l(r.m);
        --r.zywe;
    }
    r.koniec.notify_all();
}

}  // namespace

WatekPolaczenia::WatekPolaczenia(const QString& name) : stan(std::make_shared<Stan>()) { stan->name = name; }

WatekPolaczenia::~WatekPolaczenia() = default;

std::shared_ptr<WatekPolaczenia> WatekPolaczenia::dla(const QString& name) {
    Rejestr& r = rejestrWatkow();
    std::lock_guard<std::mutex> l(r.m);
    if (auto w = r.watki.value(name)) return w;
    std::shared_ptr<WatekPolaczenia> w(new WatekPolaczenia(name));
    std::thread t([s = w->stan] { petla(s); });
    w->stan->id = t.get_id();
    t.detach();
    ++r.zywe;
    r.watki.insert(name, w);
    return w;
}

std::shared_ptr<WatekPolaczenia> WatekPolaczenia::znajdz(const QString& name) {
    Rejestr& r = rejestrWatkow();
    std::lock_guard<std::mutex> l(r.m);
    return r.watki.value(name);
}

void WatekPolaczenia::zakoncz(const QString& name, bool czekaj) {
    std::shared_ptr<WatekPolaczenia> w;
    {
        Rejestr& r = rejestrWatkow();
        std::lock_guard<std::mutex> l(r.m);
        w = r.watki.take(name);
    }
    if (!w) return;
    if (czekaj) w->przerwij();
    {
        std::lock_guard<std::mutex> l(w->stan->m);
        w->stan->konczy = true;
    }
    w->stan->cv.notify_all();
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
    std::unique_lock<std::mutex> l(r.m);
    r.koniec.wait_for(l, std::chrono::seconds(5), [&] { return r.zywe == 0; });
}

void WatekPolaczenia::zlec(std::function<void()> praca) {
    {
        std::lock_guard<std::mutex> l(stan->m);
        stan->zadania.push_back(std::move(praca));
    }
    stan->cv.notify_one();
}

bool WatekPolaczenia::tenWatek() const { return std::this_thread::get_id() == stan->id; }

void WatekPolaczenia::ustawLacze(int gniazdo, void* anulowanie, int procesSerwera) {
    std::shared_ptr<PGcancel> a;
    if (anulowanie) a.reset(static_cast<PGcancel*>(anulowanie), PQfreeCancel);
    std::lock_guard<std::mutex> l(stan->laczeM);
    stan->gniazdo = gniazdo;
    stan->anulowanie = std::move(a);
    stan->procesSerwera = procesSerwera;
}

int WatekPolaczenia::procesSerwera() const {
    std::lock_guard<std::mutex> l(stan->laczeM);
    return stan->procesSerwera;
}

void WatekPolaczenia::przerwij() {
    std::lock_guard<std::mutex> l(stan->laczeM);
    if (stan->gniazdo >= 0) ::shutdown(stan->gniazdo, SHUT_RDWR);
}

bool WatekPolaczenia::anuluj() {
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
