/*
 * Compares each declared layout with the file and adds the age-text column where Pole does not
 * find it.
 */
#include "db/zapis_wieku.h"

#include "core/wiek.h"
#include "db/kolumny.h"

namespace tavrel::db {

void DodajZapisWieku(const sql::Database& baza, const QList<Tworca>& uklad) {
    for (const Tworca& t : uklad)
        for (const sql::Column& c : t.kolumny())
            if (c.name == KolumnaTekstuWieku && !Pole(baza, t.nazwa, c.name))
                SprBrakKol(baza, t.nazwa, c.name, c.type, c.allowEmpty, c.size);
}

}  // namespace tavrel::db
