// Short forms shared by the table declarations of the programme databases.
#pragma once
#include "db/kolumna.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy::dekl {

using namespace tavrel::db::kol;

inline sql::Column Bajt(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Byte, 0, false}; }

inline sql::Table Tabela(const char* nazwa, QList<sql::Column> kolumny) {
    return {QString::fromUtf8(nazwa), std::move(kolumny)};
}

// The batch table of the ASF farm register, shared with avian influenza: the material
// columns' width and the columns between LiczbaAnalizPCR and Uwagi differ.
QList<sql::Column> kolumnyPartiiFermowej(const QString& kodPiw, int rozmiarMaterialu,
                                         const QList<sql::Column>& przedUwagami);

}  // namespace tavrel::db::programy::dekl
