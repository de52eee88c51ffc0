// The statements run over a server connection, for the database layer's own sources alone: each
// is handed to the connection's thread (watek_polaczenia_p.h) through naLaczu
// (lacze_serwera_p.h) and its whole result read there and handed back (Wynik), so that the
// caller's thread never touches the connection. Inside a transaction a statement may run under
// a savepoint of its own, undone on its failure, in the same round trip. A statement sent over a
// link the server ended while it stood idle is not sent: the link is opened again first,
// outside a transaction (ponowne_otwarcie_p.h).
#pragma once
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/rodzaj_polecenia.h"
#include "platform/sql/slowa_utraty_p.h"

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class QSqlDatabase;

namespace tavrel::sql {

// The identity column of every server table; a "*" never shows it.
inline const QString IdSerwera = QStringLiteral("tavrel_id");
// A text as a quoted literal of a server statement.
QString literal(const QString& s);

// What a statement on a server connection brought back, read whole on the connection's
// thread: whether it ran, the server's refusal, the columns and the rows, the rows changed.
struct Wynik {
    bool ok = false;
    bool wyslane = true;   // false: the link was found ended (by the server) before it was sent
    bool zerwane = false;  // the client library marks the link gone
    KoniecCzekania koniec = KoniecCzekania::Zrobione;  // how its wait ended
    QSqlError blad;
    QSqlRecord rekord;
    QList<QVariantList> wiersze;
    int zmienione = -1;
};

// Qt's connection `name`, on its own thread alone (wymagajWatku).
QSqlDatabase bazaSerwera(const QString& name);
// On the connection's thread, once it has been opened or closed: what another thread needs
// to cut its link or cancel its statement, and whether it stands open (otwarte,
// stan_lacza_p.h); no savepoint of a statement stands on it.
void poOtwarciu(const QString& name, const QSqlDatabase& db);

// On the connection's own thread: runs `tekst` there as wyslijPolecenie's call does, its
// whole result read into `w` (a part of a longer call that runs on that thread: a commit's
// status asked again and again).
void wykonajNaWatku(const QString& name, RodzajPolecenia r, const QString& tekst, bool wlasnyPunkt, Wynik& w);

// Whether a failure means that the link itself is gone, not that the statement was refused:
// the client library's state of the connection first, then the error itself (utraconeLacze
// in bledy_silnika.h).
bool utraconeLaczeNa(const Wynik& w);
// Runs `tekst`, a statement of the kind `r` (rodzaj_polecenia.h), on the server connection
// `name` through naLaczu, the window saying what it waits for by the kind; sent once, over the
// link as it stands (not opened again). Not `ok` when the statement failed or was stopped
// (`koniec`); a call left to its thread (naLaczu's `zostawione`) is a link cut under it. With
// `wlasnyPunkt` (inside a transaction) it runs under a savepoint of its own, undone on its
// failure, all in one call to the connection's thread.
Wynik wyslijPolecenie(const QString& name, RodzajPolecenia r, const QString& tekst, bool wlasnyPunkt = false);
// The same, but a link found ended by the server as the statement was to go (the link stood
// idle; nothing was sent) is opened again, outside a transaction, and the statement sent over
// the new one.
Wynik wykonajCzekajac(const QString& name, RodzajPolecenia r, const QString& tekst, bool wlasnyPunkt = false);

// What a statement's wait came to, read from what it brought back: done; refused by the
// server (the link standing); stopped on the server (past its bound, or by the clerk); its
// link lost before it went (the server had ended it: nothing was sent), on its way, or cut as
// the server was mute.
enum class KoniecPolecenia { Zrobione, Odmowa, Przerwane, Niewyslane, UtraconeWDrodze, Niemy };
KoniecPolecenia koniecPolecenia(const Wynik& w);
// The failure of a statement of the kind `r` on `name` that did not run (`w` not `ok`), in the
// program's words, the link marked as the failure leaves it: stopped on the server (what it
// leaves by its kind: a statement cancelled inside a transaction left its changes unsaved, a
// write of its own or a commit cut on its way may yet be done), a lost link (marked lost; what
// it leaves by the transaction standing on it, else by its kind: a write of its own sent to a
// mute server may yet be done), or the server's refusal, the database named by `kontekst`.
// Every failed statement's wait is read here.
Blad bladPolecenia(const Wynik& w, const QString& name, RodzajPolecenia r, const QString& kontekst);
// Runs a statement of the kind `r` on the server connection `name` of the database at
// `sciezka`; its failure thrown in the program's words (bladPolecenia). A statement that may
// be sent again (ponowialne) whose link was found lost on its way goes once more over the link
// opened again, outside a transaction.
Wynik wykonajNaSerwerze(const QString& name, const QString& sciezka, RodzajPolecenia r, const QString& tekst);
// Whether the server database holds that schema (asked on the connection `name`, its lost
// link opened again first).
bool schematIstnieje(const QString& name, const QString& schema);

}  // namespace tavrel::sql
