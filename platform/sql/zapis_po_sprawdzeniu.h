// A save of something new that another workstation may save at the same moment (a batch's
// number): what it means to write is checked and written in one transaction, and while
// another workstation's save holds the database the save does not queue behind it.
#pragma once
#include <functional>

namespace tavrel::sql {

class Database;

// Runs `transakcja`, which checks what the save means to write (a new number not taken) and
// writes it, as one transaction of `d`. While another workstation's save holds the server
// database, the save does not wait its turn behind it: it waits, holding nothing, for that
// save to end and checks first (`wolno`) what it committed; a check that refuses (false:
// nothing is written, `transakcja` not run) so needs no turn of its own under the lock, and
// one that passes races the other saves for the lock again. Once the lock wait's limit has
// gone so (other saves going through meanwhile), the save waits its turn as any other; a
// save holding the database past the limit refuses this one as locked. On a local file the
// transaction simply runs.
void zapiszPoSprawdzeniu(const Database& d, const std::function<bool()>& wolno, const std::function<void()>& transakcja);

}  // namespace tavrel::sql
