/*
 * Keeps one record of flags per connection name in a process-wide table, and a list of idle
 * connections waiting to be used again. Small setters and getters reach the table through one
 * locked helper, while the list has a mutex of its own. A connection enters the list only if the
 * table shows it open and not lost; closing one ends its thread and then drops its record.
 */
#include "platform/sql/stan_lacza_p.h"

#include "platform/sql/watek_polaczenia_p.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <atomic>
#include <mutex>

namespace tavrel::sql {

namespace {
std::atomic<int> connectionCounter{0};
}  // namespace

// The atomic increment gives two threads different numbers; the first name is tavrel_1.
QString nowaNazwa() { return QStringLiteral("tavrel_%1").arg(++connectionCounter); }

// ---------------------------------------------------------------- the link's state

namespace {

struct Lacze {
    QString schemat;  // as the search path names it
    bool tylkoOdczyt = false;
    bool zerwane = false;
    bool niemy = false;  // cut as the server answered nothing
    bool wTransakcji = false;
    bool odczyt = false;  // the transaction only reads (a snapshot)
    bool otwarte = false;  // as the connection's thread last left it
    bool przerwane = false;  // its last statement stopped on the server
};

std::mutex laczaMutex;
// Callers hold laczaMutex for as long as they use the returned reference or an iterator into it.
QHash<QString, Lacze>& lacza() {
    static QHash<QString, Lacze> l;
    return l;
}

// Runs `f` on the record under the lock, creating a default record for an unknown name. The result
// is returned by value, so nothing refers into the table after unlocking. `f` must not call
// another function that takes laczaMutex, as the mutex is not recursive.
template <typename F>
auto zLaczem(const QString& name, F&& f) {
    std::lock_guard<std::mutex> l(laczaMutex);
    return f(lacza()[name]);
}

}  // namespace

void zapamietajLacze(const QString& name, const QString& schemat) {
    // Resets everything except `otwarte`, which belongs to the connection's thread and is carried
    // over; `przerwane` falls back to its default, false.
    zLaczem(name, [&](Lacze& l) { l = Lacze{schemat, false, false, false, false, false, l.otwarte}; });
}

void zapomnijLacze(const QString& name) {
    std::lock_guard<std::mutex> l(laczaMutex);
    lacza().remove(name);
}

QString schematLacza(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.schemat; });
}
void ustawTylkoOdczyt(const QString& name) {
    zLaczem(name, [](Lacze& l) { l.tylkoOdczyt = true; });
}
bool tylkoDoOdczytu(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.tylkoOdczyt; });
}

bool zerwane(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.zerwane; });
}
void oznaczZerwane(const QString& name) {
    zLaczem(name, [](Lacze& l) { l.zerwane = true; });
}
void oznaczNiemeLacze(const QString& name) {
    zLaczem(name, [](Lacze& l) {
        l.zerwane = true;
        l.niemy = true;
    });
}
bool oniemiale(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.niemy; });
}
void oznaczOtwartePonownie(const QString& name) {
    // The schema and the read-only flag stay, since the reopened link is set up from them.
    zLaczem(name, [](Lacze& l) {
        l.zerwane = false;
        l.niemy = false;
        l.wTransakcji = false;
    });
}

bool wTransakcji(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.wTransakcji; });
}
void ustawTransakcje(const QString& name, bool trwa, bool odczyt) {
    zLaczem(name, [&](Lacze& l) {
        l.wTransakcji = trwa;
        // Ending a transaction clears the read-only mark whatever `odczyt` says.
        l.odczyt = trwa && odczyt;
    });
}
bool odczytWTransakcji(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.odczyt; });
}

bool otwarte(const QString& name) {
    std::lock_guard<std::mutex> l(laczaMutex);
    // Looks the name up without creating a record, so asking about a forgotten connection leaves
    // none behind.
    const auto it = lacza().constFind(name);
    return it != lacza().cend() && it->otwarte;
}
void ustawOtwarte(const QString& name, bool otwarta) {
    zLaczem(name, [&](Lacze& l) { l.otwarte = otwarta; });
}
QStringList otwarteLacza() {
    std::lock_guard<std::mutex> l(laczaMutex);
    QStringList nazwy;
    for (auto it = lacza().cbegin(); it != lacza().cend(); ++it)
        if (it->otwarte) nazwy << it.key();
    return nazwy;
}

bool przerwane(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.przerwane; });
}
void zapomnijPrzerwanie(const QString& name) {
    zLaczem(name, [](Lacze& l) { l.przerwane = false; });
}
void oznaczPrzerwane(const QString& name, bool zerwane) {
    zLaczem(name, [&](Lacze& l) {
        l.przerwane = true;
        // Only ever raises the flag: passing false leaves an earlier loss standing.
        if (zerwane) l.zerwane = true;
    });
}

// ---------------------------------------------------------------- the pool

namespace {

// Server connections are costly to make, so a closed database hands its connection back
// here (with its thread) and the next opening of any schema takes it up again.
struct Pula {
    std::mutex m;
    QStringList wolne;
};
Pula& pula() {
    static Pula p;
    return p;
}

constexpr int WielkoscPuli = 8;

void zakonczPolaczenia() {
    // Pooled connections are closed first, then the threads of those still in use are ended.
    oproznijPule();
    WatekPolaczenia::zakonczWszystkie();
}

}  // namespace

void zamknijSerwerowe(const QString& name) {
    // The thread ends before the record goes, so whatever is noted under this name meanwhile is
    // removed too.
    WatekPolaczenia::zakoncz(name);
    zapomnijLacze(name);
}

void oproznijPule() {
    QStringList wolne;
    {
        std::lock_guard<std::mutex> l(pula().m);
        // The list is emptied under the lock but closed after it, so other threads can use the
        // pool while connections close.
        wolne.swap(pula().wolne);
    }
    for (const QString& n : wolne) zamknijSerwerowe(n);
}

bool oddajDoPuli(const QString& name) {
    // Tested before the pool's lock is taken, so the two mutexes are never held together here.
    if (!otwarte(name) || zerwane(name)) return false;
    std::lock_guard<std::mutex> l(pula().m);
    // With eight waiting, a ninth is refused; so is any once the application object is gone.
    if (pula().wolne.size() >= WielkoscPuli || !QCoreApplication::instance()) return false;
    pula().wolne << name;
    return true;
}

QString zPuli() {
    std::lock_guard<std::mutex> l(pula().m);
    // Taking the name out of the list under the lock gives the connection to one caller only.
    return pula().wolne.isEmpty() ? QString() : pula().wolne.takeLast();
}

void zakonczPrzyWyjsciu() {
    // A static's initializer runs once even with several threads calling, so the routine is
    // registered a single time.
    static const bool zapisane = [] {
        qAddPostRoutine(zakonczPolaczenia);
        return true;
    }();
    Q_UNUSED(zapisane);
}

}  // namespace tavrel::sql
