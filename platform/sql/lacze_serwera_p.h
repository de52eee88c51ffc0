// The server link, for the database layer's own sources alone, as Qt's private headers are:
// a server connection made (from the pool or new) and every call over it. Each server
// connection lives on a thread of its own (watek_polaczenia_p.h), which alone makes, uses and
// closes it: a call is handed to it while the caller waits (czekanie_na_serwer.h), so that the
// caller's thread never touches the connection. Beside it stand what the layer knows of each
// link and the pool (stan_lacza_p.h), the statements run over a link (polecenia_serwera_p.h),
// a server found mute (niemy_serwer_p.h), a lost link opened again (ponowne_otwarcie_p.h) and
// the words of a lost link (slowa_utraty_p.h). Everything else reaches the server through the
// Database class (database.h) and the server's settings (lacze_serwera.h).
#pragma once
#include "platform/sql/czekanie_na_serwer.h"

#include <QString>
#include <functional>

namespace tavrel::sql {

// A server connection, from the pool or new, its search path set to `sciezkaWyszukiwania`
// (the schema as a statement names it); a Blad when the server cannot be reached. Until a
// link to the server set has stood (the start), a server slow to answer shows its wait
// (ProbaPolaczenia, proba_polaczenia.h), and one that did not answer that trial link is
// not asked a second time.
QString polaczSerwer(const QString& sciezkaWyszukiwania);
// Runs `praca`, a call over the server connection `name` (a statement, its opening), on the
// connection's thread with the wait shown (czekajNaSerwer); `praca` holds what it shares
// with the caller by value (a connection being made, cut, is left to end on its thread). A
// server found mute cuts the link under the call: the link is marked lost, and the server
// is not asked again for a second (the calls meanwhile are refused at once, so that an
// action meets one wait, not one per statement); `praca` is not run when the server was
// found mute before it. A statement past its bound, or stopped by the clerk, is cancelled on
// the server, its link cut when that does not end it (przerwane); a call that does not end
// even so (a connection being made, a call queued behind one) is left to its thread
// (`zostawione`), and never runs when it had not begun. In an act one of whose calls was given
// up, nothing is sent: the call ends at once as that one did, a transaction standing on the
// link cut with it so that the server undoes it.
KoniecCzekania naLaczu(const QString& name, Oczekiwanie co, std::function<void()> praca, bool* zostawione = nullptr);

}  // namespace tavrel::sql
