// The server that holds the shared databases, as the rest of the program sees it: where it is
// and how a workstation reaches it (ustawienia_serwera.h), which databases it holds and how a
// message names them (miejsca_bazy.h), and the words of a lost link (slowa_utraty.h). The link
// itself (its connections, each on a thread of its own, every call over it bounded, a link lost
// and opened again) is the database layer's own business (lacze_serwera_p.h); the databases are
// reached through database.h.
#pragma once
#include "platform/sql/miejsca_bazy.h"
#include "platform/sql/slowa_utraty.h"
#include "platform/sql/ustawienia_serwera.h"
