// A lost link opened again, for the database layer's own sources alone. A link to the server
// that breaks under an open workstation (the server restarted, the network went away) is not
// given up for good: the connection is marked (stan_lacza_p.h), and the next statement run
// outside a transaction opens it again under the same name, set up as before, so that every
// copy of the database (the constants, the month, the sessions record) goes on over the new
// link and the program need not be restarted. Inside a transaction nothing is reopened: what
// the transaction wrote went with the link, and its statements fail until it ends.
#pragma once
#include "platform/sql/slowa_utraty_p.h"

#include <QString>

namespace tavrel::sql {

// Opens a marked link again under its name, set up as it was (its search path, whether it
// only reads); false (the link stays marked) while the server does not answer.
bool otworzPonownie(const QString& name);
// The same on the connection's own thread, inside a call of its own (no wait of its own).
bool otworzNaWatku(const QString& name);
// Before a statement on the server connection `name`: a marked link (or one the driver has
// closed) is reopened, outside a transaction; inside one, or while the server does not
// answer, the statement fails with the lost link's message (`co`: what it has not done), or
// with its act's own cause once a call of the act was given up. (A link the server ended while
// it stood idle is found by the statement itself, wykonajCzekajac in polecenia_serwera_p.h.)
void przywrocLacze(const QString& name, Utracone co);

}  // namespace tavrel::sql
