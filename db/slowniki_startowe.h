// The dictionary values a new constants database starts with: the species, their sexes,
// breeds and coat colours, the kinds of material and the diseases (tests) that the
// program's own proposals and checks name, so that a new installation can enter its first
// batch and sample before anyone opens a dictionary. Only a new database gets them: an
// installation's own dictionaries are never touched.
#pragma once
#include "platform/sql/database.h"

namespace tavrel::db {

// Writes the values into the (empty) dictionary tables of a constants database being made,
// inside the caller's transaction.
void WpiszSlownikiStartowe(const sql::Database& baza);

}  // namespace tavrel::db
