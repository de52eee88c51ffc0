// What the rabies billing declares of its saved bills: the table RachunekWsc of the year's
// bills database and the month's bill file "RACHUNEKWSC", whose bill line carries the 44
// columns of the table in the table's own order, then five empty places.
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/rachunki_zapisane.h"

#include <QString>

namespace tavrel::rozliczenia::wscieklizna {

inline const QString TabelaRachunkowWsc = QStringLiteral("RachunekWsc");
// The programme's part of the bill file's name ("Rachunki_Wscieklizna_Mc…").
inline const QString ProgramPlikuRachunkowWsc = QStringLiteral("Wscieklizna");

const OpisPlikuRachunkow& PlikRachunkowWsc();
// The month summary's row of one bill: its number, vet, month, year and remarks (empty for
// none), its consumable quantities and totals ("0" for none, "." as ",") and no staff wage.
QVariantMap WierszZestawieniaWsc(const sql::Row& rachunek);
// The bills of month `mc` (its text as stored), every vet's, in the table's order.
QList<sql::Row> RachunkiMiesiacaWsc(const sql::Database& rachunki, const QString& mc);

}  // namespace tavrel::rozliczenia::wscieklizna
