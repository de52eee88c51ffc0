// The district column rule; each programme file's tables and their create order stand in
// its own source (tabele_auj.cpp ...).
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {

sql::Column KolumnaPowiat(const QString& kodPiw) {
    if (kodPiw.startsWith(QLatin1Char('0'))) return {QStringLiteral("POWIAT"), sql::Typ::Text, 4, true};
    return {QStringLiteral("POWIAT"), sql::Typ::Integer, 0, false};
}

}  // namespace tavrel::db::programy
