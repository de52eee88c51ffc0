// The vaccination files: record blocks of a header line (the record's 41 fields after its
// marker) and one line per number of its breeding animals, written for one record (its
// marker "[PartiaSzczepienia]") or for all fair copies of a day or of the working month
// (the marker "[PartiaSzczepienia][M][yyyymm]"), and read back by the import, which stores
// each block taken as a new record under a new number. Both lines are described once as
// layouts shared by the writer and the reader.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "programmes/common/plik_partii.h"
#include "programmes/vaccination/szczepienia.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <variant>

namespace tavrel::szczepienia {

inline const QString ZnacznikSzczepien = QStringLiteral("[PartiaSzczepienia]");
// The marker of the day and month files: "[PartiaSzczepienia][M][yyyymm]".
QString ZnacznikMiesiaca(const QDate& robocza);

// Fields 1 to 41 of a header line, and fields 0 to 3 of a number line.
const QList<wspolne::PoleUkladu>& UkladNaglowka();
const QList<wspolne::PoleUkladu>& UkladNumeru();

// The lines of the records' blocks, each header opened by `znacznik`: a carriage return in
// a value becomes a blank (a line feed stays, as the readers end lines only at CR). A value
// holding "|" writes nothing and names the record and the field.
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LinieSzczepien(const QList<Szczepienie>& rekordy,
                                                                         const QString& znacznik);

// The proposed names: "Szczepienia_Partia<n>_<yyyymmdd>_PIW<district><version>",
// "SzczepieniaDzien<dd>_<mm>_<yyyy>PIW<district><version>",
// "SzczepieniaMiesiac<mm>_<yyyy>PIW<district><version>".
QString NazwaPlikuPartii(const QString& partia, const QDate& robocza, const QString& powiat, const QString& wersja);
QString NazwaPlikuDnia(const QDate& dzien, const QString& kodPiw, const QString& wersja);
QString NazwaPlikuMiesiaca(const QDate& robocza, const QString& kodPiw, const QString& wersja);
// The mail's subject: "Szczepienia-Powiat: <district>" and the suffix.
QString TematPliku(const QString& powiat, const QString& przyrostek);

// A record the month already holds for a herd seat, as the questions name it.
struct IstniejacaSiedziba {
    QString nrGospod, wlasciciel, miejscowosc, nrPosesja, partia, dataSzczep;
};
IstniejacaSiedziba ZWiersza(const sql::Row& r);
// The pre-analysis' question for a herd seat the month already holds (its first record).
QString PytanieAnalizy(const IstniejacaSiedziba& s);
// The import's question on it.
QString PytanieWczytania(const IstniejacaSiedziba& s);

// The import. `pytaj` is asked for a header whose herd seat the month already holds (the
// first record of it, stored before or earlier in this run): false skips the block with its
// number lines. `innyPowiat` is told the district code of a record of another district,
// which is stored all the same. A record of another month (the month only) stops the
// import and leaves the database as it was, as does an error (a Blad naming the line and
// field: a date that is no date, an ordinal that is no whole number, a value its column
// cannot take). One transaction for the file.
struct WynikWczytania {
    int zapisane = 0;            // the records stored
    QString innyMiesiac;         // the two-digit month of the record that stopped the import
    qint64 ostatniId = -1;       // the identity of the last record stored
    QString ostatniNr;
};
WynikWczytania WczytajSzczepienia(const sql::Database& program, const QStringList& linie, const QString& kodAktywny,
                                  const QDate& robocza, const std::function<bool(const IstniejacaSiedziba&)>& pytaj,
                                  const std::function<void(const QString&)>& innyPowiat);

}  // namespace tavrel::szczepienia
