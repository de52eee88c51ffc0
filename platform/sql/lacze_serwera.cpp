#include "platform/sql/lacze_serwera.h"

#include "platform/sql/bledy_silnika.h"
#include "platform/sql/brak_polaczenia.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/kolacja_polska.h"
#include "platform/sql/lacze_serwera_p.h"
#include "platform/places.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/sql/watek_polaczenia_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <libpq-fe.h>
#include <mutex>
#include <poll.h>

namespace tavrel::sql {

// ---------------------------------------------------------------- the server

namespace {

std::mutex serwerMutex;
std::optional<Serwer> biezacySerwer;
std::function<bool(const QString&)> regulaWspolnych;
// Whether a link to the server set has stood since it was set (the start is over).
std::atomic<bool> laczeStalo{false};

// A server found mute: when it was last asked, so that the calls of one action meet one wait
// (the server set anew is not known to be mute).
struct Niemy {
    std::mutex m;
    bool jest = false;
    QElapsedTimer zapytany;
};
Niemy& niemy() {
    static Niemy n;
    return n;
}
constexpr int PonownePytanieMs = 1000;

bool pod(const QString& folder, const QString& path) {
    const QString f = QDir::cleanPath(folder);
    const QString p = QDir::cleanPath(path);
    return p.startsWith(f + '/', Qt::CaseInsensitive);
}

}  // namespace

void ustawSerwer(std::optional<Serwer> s, std::function<bool(const QString&)> wspolna) {
    {
        std::lock_guard<std::mutex> l(serwerMutex);
        biezacySerwer = std::move(s);
        regulaWspolnych = std::move(wspolna);
        laczeStalo = false;
    }
    {
        std::lock_guard<std::mutex> l(niemy().m);
        niemy().jest = false;
    }
    oproznijPule();  // idle connections belong to the server set before
}

std::optional<Serwer> serwer() {
    std::lock_guard<std::mutex> l(serwerMutex);
    return biezacySerwer;
}

void wczytajUstawieniaSerwera() {
    QSettings ust(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    auto wartosc = [&](const char* zmienna, const QString& klucz, const QString& domyslna = {}) {
        const QString z = qEnvironmentVariable(zmienna);
        if (!z.isEmpty()) return z;
        return ust.value(klucz, domyslna).toString();
    };
    // Seconds, a fraction allowed; a value that is not a positive number keeps the 30 s.
    const double czekanie = wartosc("TAVREL_DB_WAIT", QStringLiteral("baza/czekanie")).trimmed().toDouble();
    ustawCzekanieMs(czekanie > 0 && czekanie < 3600 ? int(czekanie * 1000) : 0);
    const QString silnik = wartosc("TAVREL_DB_ENGINE", QStringLiteral("baza/silnik"), QStringLiteral("sqlite")).trimmed().toLower();
    if (silnik != QLatin1String("postgresql")) {
        ustawSerwer(std::nullopt);
        return;
    }
    Serwer s;
    s.host = wartosc("TAVREL_DB_HOST", QStringLiteral("baza/host"), QStringLiteral("localhost"));
    s.port = wartosc("TAVREL_DB_PORT", QStringLiteral("baza/port"), QStringLiteral("5432")).toInt();
    s.baza = wartosc("TAVREL_DB_NAME", QStringLiteral("baza/nazwa"), QStringLiteral("tavrel"));
    s.uzytkownik = wartosc("TAVREL_DB_USER", QStringLiteral("baza/uzytkownik"), qEnvironmentVariable("USER"));
    s.sslmode = wartosc("TAVREL_DB_SSLMODE", QStringLiteral("baza/sslmode"), s.sslmode).trimmed().toLower();
    s.sslrootcert = wartosc("TAVREL_DB_SSLROOTCERT", QStringLiteral("baza/sslrootcert"));
    ustawSerwer(s);
}

QString opcjePolaczenia(const Serwer& s) {
    QStringList opcje{QStringLiteral("connect_timeout=%1").arg(std::max(2, (granicaLaczeniaMs() + 999) / 1000))};
    // No host is the client library's default socket as well.
    if (s.host.isEmpty() || s.host.startsWith(u'/')) return opcje.join(u';');
    // A network link that goes (a cable, a switched-off server) is found by the system
    // within seconds, not hours; a server that takes the link and answers nothing is found
    // by the program's own bound (czekanie_na_serwer.h).
    opcje << QStringLiteral("keepalives=1") << QStringLiteral("keepalives_idle=5") << QStringLiteral("keepalives_interval=2")
          << QStringLiteral("keepalives_count=3") << QStringLiteral("tcp_user_timeout=10000");
    static const QStringList tryby{QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                   QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    const QString tryb = s.sslmode.trimmed().isEmpty() ? QStringLiteral("require") : s.sslmode.trimmed().toLower();
    if (!tryby.contains(tryb))
        throw Blad(nr::PlikZajety, QStringLiteral("Nieznany sposób szyfrowania połączenia z serwerem (baza/sslmode): "
                                                  "\"%1\"; dozwolone: %2.")
                                       .arg(s.sslmode, tryby.join(QStringLiteral(", "))));
    opcje << QStringLiteral("sslmode=") + tryb;
    if (!s.sslrootcert.isEmpty()) {
        // Qt turns every ";" into the blank between options, so a path holding one would
        // name another file.
        if (s.sslrootcert.contains(u';'))
            throw Blad(nr::PlikZajety, QStringLiteral("Ścieżka certyfikatu serwera (baza/sslrootcert) nie może "
                                                      "zawierać znaku \";\": %1").arg(s.sslrootcert));
        // Quoted as the client library reads a value, so a path with blanks stays one value.
        QString sciezka = s.sslrootcert;
        sciezka.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        opcje << QStringLiteral("sslrootcert='%1'").arg(sciezka);
    }
    return opcje.join(u';');
}

bool naSerwerze(const QString& path) {
    if (!serwer()) return false;
    std::function<bool(const QString&)> regula;
    {
        std::lock_guard<std::mutex> l(serwerMutex);
        regula = regulaWspolnych;
    }
    if (regula) return regula(QFileInfo(path).absoluteFilePath());
    return wspolnaWFolderze(path, places::local(places::daneWin()));
}

bool bazaRobocza(const QString& path) {
    const QString plik = QFileInfo(path).fileName();
    QStringView nazwa = plik;
    while (nazwa.startsWith(u'.')) nazwa = nazwa.mid(1);
    return nazwa.startsWith(QLatin1String("Robot"), Qt::CaseInsensitive);
}

bool wspolnaWFolderze(const QString& path, const QString& wspolny) {
    const QString abs = QFileInfo(path).absoluteFilePath();
    const QString folder = QDir::cleanPath(QFileInfo(wspolny).absoluteFilePath());
    if (folder != QDir::rootPath() && !pod(folder, abs)) return false;
    // The working database and its spare or temporary copies stay on this workstation.
    return !bazaRobocza(abs);
}

QString nazwaSchematu(const QString& path) {
    QString n = QFileInfo(path).fileName();
    const int kropka = n.lastIndexOf('.');
    if (kropka > 0) n.truncate(kropka);
    return n.toLower();
}

// ---------------------------------------------------------------- a database named in a message

namespace {

// "<slowo> bazy danych <host>, port <port>, baza <baza>": the server as the waiting window names it.
QString serwerBazy(const QString& slowo, const Serwer& s) {
    return QStringLiteral("%1 bazy danych %2, port %3, baza %4")
        .arg(slowo, s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
        .arg(s.port)
        .arg(s.baza);
}

// The period a programme's file is named after ("…PIW202612", "…PIW2026"), as the clerk
// reads it.
QString okresSchematu(const QString& schemat) {
    static const QRegularExpression okres(QStringLiteral("piw(\\d{4})(\\d{2})?$"));
    const auto m = okres.match(schemat);
    if (!m.hasMatch()) return {};
    if (m.captured(2).isEmpty()) return QStringLiteral(", rok %1").arg(m.captured(1));
    const int miesiac = m.captured(2).toInt();
    if (miesiac < 1 || miesiac > 12) return {};
    return QStringLiteral(", miesiąc %1.%2").arg(m.captured(2), m.captured(1));
}

}  // namespace

QString opisBazy(const QString& sciezka) {
    const auto s = serwer();
    if (!s || !QDir::isAbsolutePath(sciezka) || !naSerwerze(sciezka)) return sciezka;
    const QString schemat = nazwaSchematu(sciezka);
    return serwerBazy(QStringLiteral("serwer"), *s) + QStringLiteral(", schemat ") + schemat + okresSchematu(schemat);
}

QString miejsceBazy(const QString& sciezka) {
    const auto s = serwer();
    if (!s || !naSerwerze(sciezka)) return QStringLiteral("w katalogu: ") + sciezka;
    return QStringLiteral("na ") + serwerBazy(QStringLiteral("serwerze"), *s) + QStringLiteral(", w schemacie ") +
           nazwaSchematu(sciezka);
}

// ---------------------------------------------------------------- connections

namespace {
std::atomic<int> connectionCounter{0};
}  // namespace

QString nowaNazwa() { return QStringLiteral("tavrel_%1").arg(++connectionCounter); }

QString literal(const QString& s) {
    QString t = s;
    t.replace('\'', QLatin1String("''"));
    return '\'' + t + '\'';
}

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

// Qt's connection `name`, on its own thread alone (wymagajWatku).
QSqlDatabase bazaSerwera(const QString& name) {
    wymagajWatku(name);
    return QSqlDatabase::database(name, false);
}

// At the program's end, while the application object still exists (its database drivers
// go with it): the pooled connections closed, and every connection's thread ended, a call
// still under way on one first cut.
void zakonczPolaczenia() {
    oproznijPule();
    WatekPolaczenia::zakonczWszystkie();
}

void zakonczPrzyWyjsciu() {
    static const bool zapisane = [] {
        qAddPostRoutine(zakonczPolaczenia);
        return true;
    }();
    Q_UNUSED(zapisane);
}

}  // namespace

// ---------------------------------------------------------------- a lost link
//
// A link to the server that breaks under an open workstation (the server restarted, the
// network went away) is not given up for good: the connection is marked, and the next
// statement run outside a transaction opens it again under the same name, set up as
// before, so that every copy of the database (the constants, the month, the sessions
// record) goes on over the new link and the program need not be restarted. Inside a
// transaction nothing is reopened: what the transaction wrote went with the link, and its
// statements fail until it ends. A commit whose reply was lost is looked up on the new link
// by the transaction's number before the caller hears of it (not one sent to a server
// found mute, nor one stopped on the server: whether those were done is not known).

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
QHash<QString, Lacze>& lacza() {
    static QHash<QString, Lacze> l;
    return l;
}

template <typename F>
auto zLaczem(const QString& name, F&& f) {
    std::lock_guard<std::mutex> l(laczaMutex);
    return f(lacza()[name]);
}
}  // namespace

void zapamietajLacze(const QString& name, const QString& schemat) {
    zLaczem(name, [&](Lacze& l) { l = Lacze{schemat, false, false, false, false, false, l.otwarte}; });
}

void zapomnijLacze(const QString& name) {
    std::lock_guard<std::mutex> l(laczaMutex);
    lacza().remove(name);
}

bool zerwane(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.zerwane; });
}
void oznaczZerwane(const QString& name) {
    zLaczem(name, [](Lacze& l) { l.zerwane = true; });
}
bool wTransakcji(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.wTransakcji; });
}
void ustawTransakcje(const QString& name, bool trwa, bool odczyt) {
    zLaczem(name, [&](Lacze& l) {
        l.wTransakcji = trwa;
        l.odczyt = trwa && odczyt;
    });
}
bool odczytWTransakcji(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.odczyt; });
}

void ustawTylkoOdczyt(const QString& name) {
    zLaczem(name, [](Lacze& l) { l.tylkoOdczyt = true; });
}
bool tylkoDoOdczytu(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.tylkoOdczyt; });
}

bool otwarte(const QString& name) {
    std::lock_guard<std::mutex> l(laczaMutex);
    const auto it = lacza().constFind(name);
    return it != lacza().cend() && it->otwarte;
}

void zamknijSerwerowe(const QString& name) {
    WatekPolaczenia::zakoncz(name);
    zapomnijLacze(name);
}

// The pooled connections are closed (the server set changes, the program ends).
void oproznijPule() {
    QStringList wolne;
    {
        std::lock_guard<std::mutex> l(pula().m);
        wolne.swap(pula().wolne);
    }
    for (const QString& n : wolne) zamknijSerwerowe(n);
}

bool oddajDoPuli(const QString& name) {
    if (!otwarte(name) || zerwane(name)) return false;
    std::lock_guard<std::mutex> l(pula().m);
    if (pula().wolne.size() >= WielkoscPuli || !QCoreApplication::instance()) return false;
    pula().wolne << name;
    return true;
}

namespace {

// The client library's connection behind a Qt connection (Qt's driver hands it out, named
// by its struct's name); null when the driver is not the server's or has none. On the
// connection's thread only.
PGconn* polaczenieBiblioteki(const QSqlDatabase& db) {
    const QVariant uchwyt = db.driver() ? db.driver()->handle() : QVariant();
    if (!uchwyt.isValid() || (qstrcmp(uchwyt.typeName(), "pg_conn*") != 0 && qstrcmp(uchwyt.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(uchwyt.constData());
}

// Whether the savepoint of the next statement inside the transaction stands already (per
// connection: each has its thread).
thread_local bool punktUstawiony = false;

// On the connection's thread, once it has been opened or closed: what another thread needs
// to cut its link or cancel its statement, and whether it stands open.
void poOtwarciu(const QString& name, const QSqlDatabase& db) {
    punktUstawiony = false;
    PGconn* const p = db.isOpen() ? polaczenieBiblioteki(db) : nullptr;
    if (const auto w = WatekPolaczenia::znajdz(name)) w->ustawLacze(p ? PQsocket(p) : -1, p ? PQgetCancel(p) : nullptr, p ? PQbackendPID(p) : 0);
    const bool otwarta = db.isOpen();
    zLaczem(name, [&](Lacze& l) { l.otwarte = otwarta; });
}

// On the connection's thread after a statement: a link the client library has let go of (it
// closes its socket once it finds the link broken) has nothing left to cut, and the copy of
// its descriptor kept for a cut is closed with it.
void poPoleceniu(const QString& name, const QSqlDatabase& db) {
    PGconn* const p = polaczenieBiblioteki(db);
    if (p && PQsocket(p) >= 0) return;
    if (const auto w = WatekPolaczenia::znajdz(name)) w->ustawLacze(-1, nullptr);
}

// Whether the server has ended the link while it stood idle (the server restarted, or ended
// this workstation's session): its last word, or the end of the stream, waits unread on the
// link, and the client library learns of it only when asked. A statement sent over such a
// link would be refused as lost although it never reached the server, so the link is looked
// at first, without a round trip: nothing waiting on an idle link means that it stands.
bool zakonczonePrzezSerwer(const QSqlDatabase& db) {
    PGconn* const polaczenie = polaczenieBiblioteki(db);
    if (!polaczenie) return false;
    if (PQstatus(polaczenie) != CONNECTION_OK) return true;
    const int gniazdo = PQsocket(polaczenie);
    if (gniazdo < 0) return true;
    // Whatever has come on the idle link is taken in, until nothing more waits: a notice the
    // server may send at any time, or its goodbye, then the link's end.
    for (int i = 0; i < 16; ++i) {
        pollfd czeka{gniazdo, POLLIN, 0};
        if (::poll(&czeka, 1, 0) <= 0) return false;
        if (!PQconsumeInput(polaczenie) || PQstatus(polaczenie) != CONNECTION_OK) return true;
    }
    return false;
}

// A statement run on the connection's thread, its whole result read there.
void wykonajNaWatku(const QString& name, const QString& tekst, bool wlasnyPunkt, Wynik& w) {
    QSqlDatabase db = bazaSerwera(name);
    const auto poKoncu = qScopeGuard([&] { poPoleceniu(name, db); });
    if (!db.isOpen() || zakonczonePrzezSerwer(db)) {
        w.wyslane = false;
        w.zerwane = true;
        return;
    }
    const auto nieudane = [&](const QSqlQuery& q) {
        w.ok = false;
        w.blad = q.lastError();
        PGconn* const p = polaczenieBiblioteki(db);
        w.zerwane = p && PQstatus(p) == CONNECTION_BAD;
    };
    // A statement of its own inside a transaction runs under the savepoint tavrel_st, set
    // before it; the savepoint of the next statement is set in the same round trip as this
    // one (Qt's driver gives the first result of several statements sent as one, and the
    // server runs the rest only when the first succeeded). Statements that mark or end
    // savepoints of their own find none of it left standing.
    static const QRegularExpression punkty(QStringLiteral("^\\s*(SAVEPOINT|RELEASE|ROLLBACK\\s+TO)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (wlasnyPunkt && !punktUstawiony) {
        QSqlQuery punkt(db);
        if (!punkt.exec(QStringLiteral("SAVEPOINT tavrel_st"))) return nieudane(punkt);
        punktUstawiony = true;
    } else if (!wlasnyPunkt && punktUstawiony && punkty.match(tekst).hasMatch()) {
        QSqlQuery punkt(db);
        if (!punkt.exec(QStringLiteral("RELEASE SAVEPOINT tavrel_st"))) return nieudane(punkt);
        punktUstawiony = false;
    }
    // A transaction's beginning sets the savepoint of its first statement in its round trip
    // (whatever an earlier transaction left said of its own).
    static const QRegularExpression poczatek(QStringLiteral("^\\s*BEGIN\\b"), QRegularExpression::CaseInsensitiveOption);
    const bool zPoczatkiem = !wlasnyPunkt && poczatek.match(tekst).hasMatch();
    QSqlQuery q(db);
    // The whole result at once (not a row at a time), read here into memory.
    q.setForwardOnly(false);
    w.ok = q.exec(wlasnyPunkt    ? tekst + QStringLiteral("\n; RELEASE SAVEPOINT tavrel_st; SAVEPOINT tavrel_st")
                  : zPoczatkiem ? tekst + QStringLiteral("\n; SAVEPOINT tavrel_st")
                                : tekst);
    if (w.ok && zPoczatkiem) punktUstawiony = true;
    if (!w.ok) {
        nieudane(q);
        if (wlasnyPunkt && !w.zerwane)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK TO SAVEPOINT tavrel_st; RELEASE SAVEPOINT tavrel_st"));
        punktUstawiony = false;
        return;
    }
    // A transaction's end takes its savepoints with it.
    static const QRegularExpression koniec(QStringLiteral("^\\s*(COMMIT|ROLLBACK|END|ABORT)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!wlasnyPunkt && punktUstawiony && koniec.match(tekst).hasMatch()) punktUstawiony = false;
    w.zmienione = q.numRowsAffected();
    if (!q.isSelect()) return;
    w.rekord = q.record();
    const int n = w.rekord.count();
    w.wiersze.reserve(q.size() > 0 ? q.size() : 0);
    while (q.next()) {
        QVariantList v;
        v.reserve(n);
        for (int i = 0; i < n; ++i) v.append(q.value(i));
        w.wiersze.append(std::move(v));
    }
}

bool zatwierdzenieTekst(const QString& tekst) {
    static const QRegularExpression zatwierdzenie(QStringLiteral("^\\s*COMMIT\\b"), QRegularExpression::CaseInsensitiveOption);
    return zatwierdzenie.match(tekst).hasMatch();
}

}  // namespace

bool utraconeLaczeNa(const Wynik& w) {
    // The client library marks the connection bad once the link has gone, whatever words it
    // used for it.
    return w.zerwane || utraconeLacze(w.blad);
}

namespace {

QString gdzieSerwer() {
    const auto s = serwer();
    return s ? QStringLiteral(" (%1:%2, baza %3)").arg(s->host).arg(s->port).arg(s->baza) : QString();
}

// What happened to the work, and that the same action may be repeated (the link is reopened
// by it) once the server answers, in the words of the act under way (rodzaj_czynnosci.h):
// typing kept only where it was typed. What is not known is said of a server that does not
// answer only when it was found so (`milczy`): a commit may go unanswered while the server
// answers (its process stuck, the link ended by the server).
QString skutekUtraty(Utracone co, bool milczy) {
    const Czynnosc czynnosc = RodzajCzynnosci::biezaca();
    // A database's completion keeps each table and column it added before the link went.
    if (czynnosc == Czynnosc::UzupelnianieBazy)
        return QStringLiteral("Tabele i kolumny dodane do bazy przed utratą połączenia zostają w niej; brakujące zostaną "
                              "dodane przy następnym otwarciu bazy, gdy serwer znów odpowie.");
    switch (co) {
    case Utracone::Niezapisane:
        return czynnosc == Czynnosc::Zapis
                   ? QStringLiteral("Zmiany nie zostały zapisane. Wpisane dane zostały zachowane: można zapisać je "
                                    "ponownie, gdy serwer znów odpowie.")
                   : QStringLiteral("Zmiany nie zostały zapisane. Można powtórzyć tę czynność, gdy serwer znów odpowie.");
    case Utracone::NicDoZapisu:
        return RodzajCzynnosci::zapisWpisanych()
                   ? QStringLiteral("Niczego nie zapisano. Wpisane dane zostały zachowane: można zapisać je ponownie, "
                                    "gdy serwer znów odpowie.")
                   : QStringLiteral("Niczego nie zapisano. Można powtórzyć tę czynność, gdy serwer znów odpowie.");
    case Utracone::NieWiadomo: break;
    }
    const QString sprawdz = czynnosc == Czynnosc::Zapis ? QStringLiteral("sprawdź je, zanim zapiszesz je ponownie.")
                                                        : QStringLiteral("sprawdź, co zostało zapisane, zanim powtórzysz tę czynność.");
    if (milczy)
        return QStringLiteral("Serwer nie odpowiada, więc nie wiadomo, czy zmiany zostały zapisane. Gdy serwer znów "
                              "odpowie, ") + sprawdz;
    return QStringLiteral("Odpowiedź serwera na zapis nie nadeszła, więc nie wiadomo, czy zmiany zostały zapisane. Teraz ") +
           sprawdz;
}

// Whether the server was last found mute (and not found answering since).
bool serwerMilczy() {
    std::lock_guard<std::mutex> l(niemy().m);
    return niemy().jest;
}

}  // namespace

namespace {

// A lost link under work that may yet be done (a commit gone, its answer not come) has a
// number of its own, so that the act's caller can say how to see what stands.
int numerUtraty(Utracone co) { return co == Utracone::NieWiadomo ? nr::NiepewnyZapis : nr::UtraconeLacze; }

}  // namespace

// How the causes begin and what stands in them, for mowiOUtracie.
const QString Utracono = QStringLiteral("Utracono połączenie z serwerem bazy danych");
const QString Przerwano = QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych");
const QString NieWykonal = QStringLiteral(" nie wykonał polecenia w ciągu ");

// What the clerk reads when an action met a lost link.
Blad bladUtraty(Utracone co) {
    return Blad(numerUtraty(co), QStringLiteral("%1%2. %3").arg(Utracono, gdzieSerwer(), skutekUtraty(co, serwerMilczy())));
}

Blad bladPrzerwania(Utracone co, bool przezUrzednika) {
    const QString przyczyna = przezUrzednika ? QStringLiteral("%1%2.").arg(Przerwano, gdzieSerwer())
                                             : QStringLiteral("Serwer bazy danych%1%2%3 s, więc zostało przerwane.")
                                                   .arg(gdzieSerwer(), NieWykonal)
                                                   .arg(granicaPoleceniaMs() / 1000);
    return Blad(numerUtraty(co), przyczyna + u' ' + skutekUtraty(co, false));
}

bool mowiOUtracie(const QString& tekst) {
    if (tekst.contains(Utracono) || tekst.contains(Przerwano) ||
        (tekst.contains(QStringLiteral("Serwer bazy danych")) && tekst.contains(NieWykonal)))
        return true;
    // (a file another workstation held past the act's wait, or the wait stopped)
    return mowiOZajetejBazie(tekst);
}

Blad bladKonca(KoniecCzekania k, Utracone co) {
    if (k == KoniecCzekania::PoGranicy || k == KoniecCzekania::Przerwane) return bladPrzerwania(co, k == KoniecCzekania::Przerwane);
    return bladUtraty(co);
}

Blad bladPorzuconegoAktu() {
    if (const std::optional<Blad> b = bladAktuNaPlikach()) return *b;
    return bladKonca(aktPorzucony().value_or(KoniecCzekania::Niemy), Utracone::NicDoZapisu);
}

// The cause names the server in parentheses and ends with the sentence they stand in.
QString przyczynaUtraty(const Blad& b) {
    const qsizetype nawias = b.opis.indexOf(u')');
    const qsizetype koniec = b.opis.indexOf(QLatin1String(". "), std::max<qsizetype>(nawias, 0));
    return koniec < 0 ? b.opis : b.opis.left(koniec + 1);
}


namespace {

Wynik wyslij(const QString& name, const QString& tekst, bool wlasnyPunkt = false);

}  // namespace

// Opens a marked link again under its name, set up as it was; false (the link stays marked)
// while the server does not answer.
bool otworzPonownie(const QString& name) {
    const Lacze stan = zLaczem(name, [](Lacze& l) { return l; });
    const auto otwarta = std::make_shared<bool>(false);
    const KoniecCzekania k = naLaczu(name, Oczekiwanie::Polaczenie, [name, otwarta] {
        QSqlDatabase db = bazaSerwera(name);
        if (!db.isValid()) return;
        if (const auto w = WatekPolaczenia::znajdz(name)) w->ustawLacze(-1, nullptr);
        db.close();
        *otwarta = db.open();
        poOtwarciu(name, db);
    });
    if (k != KoniecCzekania::Zrobione || !*otwarta) return false;
    const Wynik w = wyslij(name, QStringLiteral("SET standard_conforming_strings = on; SET client_min_messages = warning; "
                                                "SET search_path TO %1; SET lock_timeout = %2; SET default_transaction_read_only = %3")
                                     .arg(stan.schemat)
                                     .arg(czekanieMs())
                                     .arg(stan.tylkoOdczyt ? QStringLiteral("on") : QStringLiteral("off")));
    if (!w.ok) return false;
    zLaczem(name, [](Lacze& l) {
        l.zerwane = false;
        l.niemy = false;
        l.wTransakcji = false;
    });
    return true;
}

namespace {

// The description of the link that asks whether the server set lives (opisPytania).
QByteArray opisPytaniaSerwera(const Serwer& s) {
    QString opcje;
    try {
        opcje = opcjePolaczenia(s);
    } catch (const Blad&) {
    }
    return opisPytania(s, opcje);
}

// Before a call: a server found mute is asked again (not more often than once a second);
// false while it stays mute.
bool odpowiada(const Serwer& s) {
    {
        std::lock_guard<std::mutex> l(niemy().m);
        if (!niemy().jest) return true;
        if (niemy().zapytany.isValid() && niemy().zapytany.elapsed() < PonownePytanieMs) return false;
    }
    // (left, with the server taken for mute, when it outlasts its bound)
    const QByteArray opis = opisPytaniaSerwera(s);
    const auto odpowiedz = std::make_shared<std::atomic<bool>>(false);
    Wezwanie jak;
    jak.granicaMs = granicaPytaniaOZycieMs();
    jak.porzucalne = true;
    czekajNaSerwer(s, Oczekiwanie::Polaczenie, [opis, odpowiedz] { *odpowiedz = serwerOdpowiada(opis); }, jak);
    const bool tak = *odpowiedz;
    std::lock_guard<std::mutex> l(niemy().m);
    niemy().jest = !tak;
    niemy().zapytany.start();
    return tak;
}

void oznaczNiemego(const QString& name) {
    {
        std::lock_guard<std::mutex> l(niemy().m);
        niemy().jest = true;
        niemy().zapytany.start();
    }
    if (name.isEmpty()) return;
    zLaczem(name, [](Lacze& l) {
        l.zerwane = true;
        l.niemy = true;
    });
}

}  // namespace

bool oniemiale(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.niemy; });
}

bool przerwane(const QString& name) {
    return zLaczem(name, [](Lacze& l) { return l.przerwane; });
}

KoniecCzekania naLaczu(const QString& name, Oczekiwanie co, std::function<void()> praca, bool* zostawione) {
    if (zostawione) *zostawione = false;
    const std::shared_ptr<WatekPolaczenia> watek = WatekPolaczenia::dla(name);
    // An act one of whose calls was given up sends nothing more: its call ends at once as
    // that one did, and a transaction standing on this link has its link cut, so that the
    // server undoes it rather than keep it for a later commit.
    if (const auto porzucony = aktPorzucony()) {
        if (wTransakcji(name)) {
            watek->utnijLacze();
            oznaczZerwane(name);
        }
        return *porzucony;
    }
    const auto s = serwer();
    zLaczem(name, [](Lacze& l) { l.przerwane = false; });
    Wezwanie jak;
    jak.uruchom = [watek](std::function<void()> f) { return watek->zlec(std::move(f)); };
    // Every call here holds what it shares with its caller by value: one that does not end
    // once cut (a connection being made, a statement queued behind one) is left to its thread.
    jak.porzucalne = true;
    if (!s) return czekajNaSerwer(Serwer{}, co, std::move(praca), jak, zostawione);
    if (!odpowiada(*s)) {
        oznaczNiemego(name);
        oznaczAktPorzucony(KoniecCzekania::Niemy);
        return KoniecCzekania::Niemy;
    }
    const QByteArray opis = opisPytaniaSerwera(*s);
    // The server is known mute from the moment the question finds it so, not only once this
    // call has returned: a call made meanwhile (on another thread, a link opened again) then
    // ends at once instead of trying the mute server for a connection's whole timeout.
    jak.zyje = [opis] {
        const bool tak = serwerOdpowiada(opis);
        if (!tak) oznaczNiemego(QString());
        return tak;
    };
    // A connection being made is bounded by its connect timeout, and by the server's silence
    // and the bound of a statement as any call: it cannot be cut, so it is left.
    jak.granicaMs = granicaPoleceniaMs();
    if (co != Oczekiwanie::Polaczenie) {
        // A call over a link is cut by ending the link under it (the blocked call then
        // returns at once), or first cancelled on the server past its bound.
        jak.utnij = [watek] { watek->utnijLacze(); };
        jak.anulujNaSerwerze = [watek] { return watek->anulujPolecenie(); };
        // A statement that takes long may be waiting for another workstation's lock (a row or
        // a table it holds): the server is asked, so that the window says so.
        if (const int proces = watek->procesSerwera(); co == Oczekiwanie::Polecenie && proces > 0)
            jak.blokada = pytanieOBlokade(opis, proces);
    }
    const KoniecCzekania k = czekajNaSerwer(*s, co, std::move(praca), jak, zostawione);
    if (k == KoniecCzekania::Niemy) oznaczNiemego(name);
    oznaczAktPorzucony(k);
    return k;
}

namespace {

Wynik wyslij(const QString& name, const QString& tekst, bool wlasnyPunkt) {
    const Oczekiwanie co = zatwierdzenieTekst(tekst)                                   ? Oczekiwanie::Zatwierdzenie
                           : tekst.contains(QLatin1String("pg_advisory_xact_lock(")) ? Oczekiwanie::Blokada
                                                                                     : Oczekiwanie::Polecenie;
    const auto w = std::make_shared<Wynik>();
    bool zostawione = false;
    const KoniecCzekania k =
        naLaczu(name, co, [name, tekst, wlasnyPunkt, w] { wykonajNaWatku(name, tekst, wlasnyPunkt, *w); }, &zostawione);
    // A call left to its thread may still be writing its result: what it has not returned
    // is a link cut under it.
    Wynik r;
    if (zostawione) r.zerwane = true;
    else r = *w;
    r.koniec = k;
    if (k != KoniecCzekania::Zrobione) r.ok = false;
    return r;
}

}  // namespace

Wynik wykonajCzekajac(const QString& name, const QString& tekst, bool wlasnyPunkt) {
    const Wynik w = wyslij(name, tekst, wlasnyPunkt);
    if (w.wyslane || w.koniec != KoniecCzekania::Zrobione) return w;
    // The server ended the link while it stood idle: nothing was sent. Outside a transaction
    // the link is opened again and the statement sent over the new one.
    oznaczZerwane(name);
    if (wTransakcji(name) || !otworzPonownie(name)) return w;
    return wyslij(name, tekst, wlasnyPunkt);
}

// Before a statement on a server connection: a marked link (or one the driver has closed)
// is reopened, outside a transaction; inside one, or while the server does not answer, the
// statement fails with the lost link's message. (A link the server ended while it stood
// idle is found by the statement itself, on the connection's thread.)
void przywrocLacze(const QString& name, Utracone co) {
    if (name.isEmpty()) return;
    if (!zerwane(name) && otwarte(name)) return;
    // (an act one of whose calls was given up past its bound, or by the clerk, says so in each
    // of its later calls, not that the link was lost: the cut was its own)
    const KoniecCzekania porzucony = aktPorzucony().value_or(KoniecCzekania::Niemy);
    if (wTransakcji(name)) throw bladKonca(porzucony, odczytWTransakcji(name) ? Utracone::NicDoZapisu : Utracone::Niezapisane);
    oznaczZerwane(name);
    if (otworzPonownie(name)) return;
    throw bladKonca(porzucony, co);
}

namespace {

// A statement that may be sent again on a reopened link when the link was found lost as it
// was sent: it reads, or begins a transaction, so running it twice changes nothing.
bool ponowialne(const QString& sql) {
    static const QRegularExpression czyta(QStringLiteral("^\\s*(SELECT|BEGIN|SET|SHOW)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return czyta.match(sql).hasMatch();
}
}  // namespace

// What a statement refused on a lost link has not done: a read (or the start of a snapshot)
// saved nothing; anything else, the start of a transaction too, left changes unsaved.
Utracone coUtracone(const QString& sql) {
    static const QRegularExpression czyta(QStringLiteral("^\\s*(SELECT|SET|SHOW)\\b|^\\s*BEGIN\\b.*\\bREAD ONLY\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return czyta.match(sql).hasMatch() ? Utracone::NicDoZapisu : Utracone::Niezapisane;
}

void rzucPrzerwane(const Wynik& w, const QString& name, const QString& tekst) {
    // The server cancelled the statement and said so: the link stands, the statement did
    // nothing. Otherwise its link was cut, and what it sent may yet be done.
    const bool anulowane = !w.zerwane && w.blad.nativeErrorCode() == QLatin1String("57014");
    zLaczem(name, [&](Lacze& l) {
        l.przerwane = true;
        if (!anulowane) l.zerwane = true;
    });
    // A statement that writes nothing of itself (a read, the start of a transaction) left
    // what it says; a write of its own, or a commit, cut on its way may yet be done.
    Utracone co;
    if (wTransakcji(name) && !zatwierdzenieTekst(tekst))
        co = odczytWTransakcji(name) ? Utracone::NicDoZapisu : Utracone::Niezapisane;
    else if (ponowialne(tekst) || (anulowane && !zatwierdzenieTekst(tekst)))
        co = coUtracone(tekst);
    else
        co = Utracone::NieWiadomo;
    throw bladPrzerwania(co, w.koniec == KoniecCzekania::Przerwane);
}

namespace {

// Runs a statement without values on a server connection being set up (several statements
// may be separated by ";").
void wykonaj(const QString& name, const QString& sql, const QString& context) {
    const Wynik w = wykonajCzekajac(name, sql);
    if (w.ok) return;
    if (w.koniec == KoniecCzekania::PoGranicy || w.koniec == KoniecCzekania::Przerwane) rzucPrzerwane(w, name, sql);
    if (w.koniec == KoniecCzekania::Niemy || utraconeLaczeNa(w)) throw bladUtraty(Utracone::NicDoZapisu);
    throw bladSilnika(w.blad, context);
}

void utworzKolacje(const QString& name) {
    wykonajCzekajac(name, QStringLiteral("SET client_min_messages = warning"));
    // Letter case ignored, Polish letters after their base letters, as on SQLite.
    const QString sql = QStringLiteral(
        "CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = 'pl-u-ks-level2', deterministic = false)")
                            .arg(KolacjaSerwera);
    const Wynik w = wykonajCzekajac(name, sql);
    if (w.ok) return;
    if (w.koniec != KoniecCzekania::Zrobione) throw bladKonca(w.koniec, Utracone::NicDoZapisu);
    if (utraconeLaczeNa(w)) throw bladUtraty(Utracone::NicDoZapisu);
    // Another workstation made it at the same moment.
    const Wynik jest = wykonajCzekajac(name, QStringLiteral("SELECT 1 FROM pg_collation WHERE collname = 'tavrel_pl'"));
    if (jest.ok && !jest.wiersze.isEmpty()) return;
    throw bladSilnika(w.blad, QStringLiteral("tavrel_pl"));
}

// What a connection's making brought back.
struct Otwarcie {
    bool otwarta = false;
    QSqlError blad;
};

}  // namespace

// A server connection, from the pool or new, set to the schema.
QString polaczSerwer(const QString& sciezkaWyszukiwania) {
    const auto s = serwer();
    if (!s) throw bladSerwera(QStringLiteral("nie wskazano serwera"));
    QString name;
    {
        std::lock_guard<std::mutex> l(pula().m);
        if (!pula().wolne.isEmpty()) name = pula().wolne.takeLast();
    }
    if (!name.isEmpty()) {
        const Wynik w = wykonajCzekajac(name, QStringLiteral("SET search_path TO %1; SET lock_timeout = %2; "
                                                             "SET default_transaction_read_only = off")
                                                  .arg(sciezkaWyszukiwania)
                                                  .arg(czekanieMs()));
        if (w.ok) {
            zapamietajLacze(name, sciezkaWyszukiwania);
            return name;
        }
        zamknijSerwerowe(name);
        // A pooled link the server left unanswered (its process stuck, the clerk's cut) ends
        // the call so: no new link is tried for an act given up.
        if (w.koniec != KoniecCzekania::Zrobione) throw bladKonca(w.koniec, Utracone::NicDoZapisu);
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw bladSerwera(QStringLiteral("brak sterownika PostgreSQL (pakiet libqt6sql6-psql)"));
    const QString opcje = opcjePolaczenia(*s);
    name = nowaNazwa();
    // Until a link to the server has stood (the start), the clerk sees the wait for a server
    // slow to answer; a server that did not answer the trial link is not asked a second time.
    std::optional<CzekanieNaSerwer> czekanie;
    if (!laczeStalo) czekanie.emplace(*s, opcje, granicaPoleceniaMs());
    if (czekanie && czekanie->blad())
        throw Blad(nr::BrakPolaczenia, opisBrakuPolaczenia(*s, *czekanie->blad(), {}, plikHasel()));
    zakonczPrzyWyjsciu();
    const auto otwarcie = std::make_shared<Otwarcie>();
    const KoniecCzekania k = naLaczu(name, Oczekiwanie::Polaczenie, [name, s = *s, opcje, otwarcie] {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(s.host);
        db.setPort(s.port);
        db.setDatabaseName(s.baza);
        db.setUserName(s.uzytkownik);
        db.setConnectOptions(opcje);
        const KomunikatyBibliotekiBezTlumaczenia angielskie;
        otwarcie->otwarta = db.open();
        if (!otwarcie->otwarta) otwarcie->blad = db.lastError();
        poOtwarciu(name, db);
    });
    if (k != KoniecCzekania::Zrobione) {
        zamknijSerwerowe(name);
        throw bladKonca(k, Utracone::NicDoZapisu);
    }
    if (!otwarcie->otwarta) {
        zamknijSerwerowe(name);
        const QSqlError& e = otwarcie->blad;
        throw Blad(nr::BrakPolaczenia,
                   opisBrakuPolaczenia(*s, e.databaseText() + u'\n' + e.driverText(), e.nativeErrorCode(), plikHasel()));
    }
    laczeStalo = true;
    try {
        // Made once in each database this process links to (a database the tests switch to
        // as much as the one the program starts with); a failure (the link lost as it was
        // made) is not kept, so that the next link tries again.
        static std::mutex kolacjeM;
        static QSet<QString> kolacje;
        const QString gdzie = s->host + u'\n' + QString::number(s->port) + u'\n' + s->baza;
        bool jest = false;
        {
            const std::lock_guard<std::mutex> l(kolacjeM);
            jest = kolacje.contains(gdzie);
        }
        if (!jest) {
            utworzKolacje(name);
            const std::lock_guard<std::mutex> l(kolacjeM);
            kolacje.insert(gdzie);
        }
        wykonaj(name,
                QStringLiteral("SET standard_conforming_strings = on; SET client_min_messages = warning; "
                               "SET search_path TO %1; SET lock_timeout = %2")
                    .arg(sciezkaWyszukiwania)
                    .arg(czekanieMs()),
                s->baza);
    } catch (...) {
        zamknijSerwerowe(name);
        throw;
    }
    zapamietajLacze(name, sciezkaWyszukiwania);
    return name;
}

bool schematIstnieje(const QString& name, const QString& schema) {
    przywrocLacze(name, Utracone::NicDoZapisu);
    const QString sql = QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ") + literal(schema);
    const Wynik w = wykonajCzekajac(name, sql);
    if (!w.ok) {
        if (w.koniec == KoniecCzekania::PoGranicy || w.koniec == KoniecCzekania::Przerwane) rzucPrzerwane(w, name, sql);
        if (w.koniec == KoniecCzekania::Niemy || utraconeLaczeNa(w)) {
            oznaczZerwane(name);
            throw bladUtraty(Utracone::NicDoZapisu);
        }
        throw bladSilnika(w.blad, schema);
    }
    return !w.wiersze.isEmpty();
}

// Runs a statement on the server. A link found lost as the statement went is marked; a
// statement that may be sent again goes once more on the reopened link, outside a
// transaction.
Wynik wykonajNaSerwerze(const QString& name, const QString& sciezka, const QString& tekst) {
    Wynik w = wykonajCzekajac(name, tekst);
    if (w.ok) return w;
    if (w.koniec == KoniecCzekania::PoGranicy || w.koniec == KoniecCzekania::Przerwane) rzucPrzerwane(w, name, tekst);
    const bool niemy = w.koniec == KoniecCzekania::Niemy;
    if (!niemy && !utraconeLaczeNa(w)) throw bladSilnika(w.blad, opisBazy(sciezka));
    oznaczZerwane(name);
    if (wTransakcji(name)) throw bladUtraty(odczytWTransakcji(name) ? Utracone::NicDoZapisu : Utracone::Niezapisane);
    // A write of its own sent to a mute server may yet be done once it answers; a reading or
    // the start of a transaction writes nothing.
    if (niemy) throw bladUtraty(ponowialne(tekst) ? coUtracone(tekst) : Utracone::NieWiadomo);
    // Nothing was sent over a link the server had ended, nor could a new one be opened.
    if (!w.wyslane) throw bladUtraty(coUtracone(tekst));
    if (ponowialne(tekst)) {
        if (otworzPonownie(name)) {
            w = wykonajCzekajac(name, tekst);
            if (w.ok) return w;
            if (w.koniec == KoniecCzekania::PoGranicy || w.koniec == KoniecCzekania::Przerwane) rzucPrzerwane(w, name, tekst);
            if (w.koniec == KoniecCzekania::Zrobione && !utraconeLaczeNa(w)) throw bladSilnika(w.blad, opisBazy(sciezka));
            oznaczZerwane(name);
        }
        throw bladUtraty(coUtracone(tekst));
    }
    throw bladUtraty(Utracone::Niezapisane);
}

}  // namespace tavrel::sql
