// What the tests of the programme files' chains and upgrades share: the month they open
// and a text column as the programme files declare one.
#pragma once
#include "db/maszyneria.h"
#include "platform/sql/database.h"

namespace tavrel::test {

inline const db::Okres Pazdziernik{QDate(2023, 10, 15), QStringLiteral("1401"), QStringLiteral("PAŹDZIERNIK")};

inline sql::Column txt(const char* n, int s) { return {QString::fromUtf8(n), sql::Typ::Text, s, true}; }

}  // namespace tavrel::test
