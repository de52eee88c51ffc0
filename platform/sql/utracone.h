// What a statement refused on a lost link to the server leaves of the work: the changes not
// saved, nothing that was to be saved, or not known whether they were saved. The words the
// clerk reads of it are slowa_utraty.h's; what each kind of statement leaves,
// rodzaj_polecenia.h's.
#pragma once

namespace tavrel::sql {

enum class Utracone { Niezapisane, NicDoZapisu, NieWiadomo };

}  // namespace tavrel::sql
