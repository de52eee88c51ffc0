#include "db/gruzlica.h"

#include "db/deklaracje.h"

namespace tavrel::db {

bool CreateTableBadanieGr(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyBadanieGr(); });
}

bool CreateTablePartiaGr(const QString& sciezka, const QString& nazTab, const QString& kodPiw) {
    return UtworzTabele(sciezka, nazTab, [&] { return KolumnyPartiaGr(kodPiw); });
}

bool CreateTablePartiaGGr(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyPartiaGGr(); });
}

bool CreateTableBoviAvi(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [&] { return KolumnyBoviAvi(nazTab); });
}

}  // namespace tavrel::db
