// A server found mute (it answered nothing for its silence and did not answer a new link
// either; czekanie_na_serwer.h): known so from that moment, so that the calls of one act meet
// one wait rather than one each, and asked again before a call not more often than once a
// second. For the database layer's own sources alone.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace tavrel::sql {

struct Serwer;

// Before a call: whether the server `s` answers; a server found mute is asked again over a
// link described by what `opis` gives (opisPytania, opis_polaczenia.h; asked for only then),
// not more often than once a second, the question bounded and its wait shown as a
// connection's; false while it stays mute.
bool odpowiada(const Serwer& s, const std::function<QByteArray()>& opis);
// The server found mute now; with a connection's name, its link marked lost as mute too
// (oznaczNiemeLacze, stan_lacza_p.h).
void oznaczNiemego(const QString& name);
// Whether the server was last found mute (and not found answering since).
bool serwerMilczy();
// The server set anew is not known to be mute.
void zapomnijNiemego();

}  // namespace tavrel::sql
