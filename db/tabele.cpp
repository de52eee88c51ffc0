#include "db/tabele.h"

#include "platform/errors.h"

namespace tavrel::db {

using sql::Column;
using sql::Table;
using T = sql::Typ;

namespace {
Column txt(const char* n, int size) { return {QString::fromUtf8(n), T::Text, size, true}; }
}  // namespace

const QList<Table>& tabeleStale() {
    static const QList<Table> tabele = {
        {"OPERATORZY",
         {txt("OP_NUMER", 3), txt("OP_NAZWISKO", 50), txt("OP_KLUCZ", 50), txt("OP_HASLO", 128),
          txt("OP_RODZAJ", 20), txt("OP_LOGIN", 20), txt("UprSerologia", 1), txt("UprGruzlica", 1),
          txt("UprChA", 1), txt("UprBTV", 1), txt("UprSzczepienia", 1), txt("UprCSF", 1),
          txt("UprWscieklizna", 1), txt("UprWlosien", 1), txt("UprSVD", 1), txt("UprFMD", 1),
          txt("UprASF", 1)}},
    };
    return tabele;
}

const QList<Table>& tabeleRobot() {
    static const QList<Table> tabele = {};
    return tabele;
}

const Table& tabela(const QList<Table>& lista, const QString& nazwa) {
    for (const Table& t : lista)
        if (t.name == nazwa) return t;
    throw Blad(nr::BrakTabeli, QStringLiteral("Brak deklaracji tabeli %1").arg(nazwa));
}

void utworzBrakujaceTabele(const sql::Database& baza, const QList<Table>& lista) {
    baza.transaction([&] {
        for (const Table& t : lista)
            if (!baza.hasTable(t.name)) baza.createTable(t);
    });
}

}  // namespace tavrel::db
