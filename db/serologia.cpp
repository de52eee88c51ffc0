#include "db/serologia.h"

namespace tavrel::db {

QString KolWynik(const QString& tabela) {
    static const QStringList ogolny{"EBB", "Br", "BrOK"}, wynik{"IBRIPV", "NZK", "Par"}, miano{"Nos", "Q", "ZSt"};
    if (ogolny.contains(tabela)) return QStringLiteral("WynikOgolny");
    if (wynik.contains(tabela)) return QStringLiteral("Wynik");
    if (miano.contains(tabela)) return QStringLiteral("OWDmiano");
    return QStringLiteral("brak");
}

}  // namespace tavrel::db
