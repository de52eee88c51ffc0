// The animals of a herd that were tuberculin-tested in the working month, taken over one
// at a time into new serology samples. The month's tuberculosis database is opened on a
// connection of its own and only read; the animals already taken over are listed by their
// number in the work table BadanieGr of the working database.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QString>
#include <optional>
#include <variant>

namespace tavrel::wspolne {

// An animal of the other programme's database, the columns the sample takes over.
struct ZwierzeDoPrzejecia {
    qint64 nrProbki = 0;
    QString uwagi, nrKolczyka, gatunek, rasa, plec, masc, wiek, wiekTyp, ciaza;
};

// No herd seat of the herd in the month: the information the operator is given.
struct BrakSiedzibyDoPrzejecia {
    QString tekst;
};

// The other programme an animal is taken over from: its month files' prefix, its batch's
// date column, the column of Badanie that holds the herd seat's PartiaG, and the words
// of the "no data" notice.
struct ZrodloPrzejecia {
    QString prefiks, kolumnaDaty, kolumnaSiedziby, modul, opisDaty;
};
ZrodloPrzejecia ZGruzlicy();   // serology samples take tuberculin-tested animals
ZrodloPrzejecia ZSerologii();  // tuberculin tests take serology samples
// The next animal not yet taken over, of the herd seat of `nrGospod` in the other
// programme's database of the month (the month of `dataRobocza`, district `kodPiw`): with
// one herd seat of that herd its animals; with several, those of the first whose batch's
// date column holds `data`. Nothing when the herd seat has no animal left. The file must
// exist; errors pass to the caller. The animal is not yet marked as taken over.
std::variant<std::monostate, ZwierzeDoPrzejecia, BrakSiedzibyDoPrzejecia>
NastepneZwierze(const ZrodloPrzejecia& z, const QString& kodPiw, const QDate& dataRobocza, const QString& nrGospod,
                const QDate& data, const sql::Database& bazaRobot);
// Marks the animal as taken over.
void OznaczPobrane(const sql::Database& bazaRobot, qint64 nrProbki);
// Empties the list of animals taken over (a working database without the list has none).
void CzyscPobrane(const sql::Database& bazaRobot);

}  // namespace tavrel::wspolne
