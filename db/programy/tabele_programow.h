// Tables of the programme databases (every programme but serology and tuberculosis), as
// a file created now holds them: one declaration per table, the columns in their order
// (each programme file's tables and their create order in its own source, tabele_auj.cpp ...).
// The open-or-create chains (db/programy/bazy_programow.h) create the files from these
// lists and bring older files up to them.
//
// A table that has the district column POWIAT takes the active district code: POWIAT is
// Text(4) when the code begins with the digit 0 (so that the leading zero is kept), and
// Integer otherwise. The choice is made when the table is created and never changed.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>

namespace tavrel::db::programy {

// The column POWIAT for the district code.
inline sql::Column KolumnaPowiat(const QString& kodPiw) {
    if (kodPiw.startsWith(QLatin1Char('0'))) return {QStringLiteral("POWIAT"), sql::Typ::Text, 4, true};
    return {QStringLiteral("POWIAT"), sql::Typ::Integer, 0, false};
}

// A column later versions added to a table of a programme file, as its table declares it,
// the file's upgrade adds it and a reader of older files adds it first.
struct KolumnaPozniejsza {
    const char* tabela;
    const char* kolumna;
    sql::Typ typ;
    int rozmiar;
    sql::Column kolumnaTabeli() const { return {QString::fromLatin1(kolumna), typ, rozmiar, true}; }
};

// Aujeszky month file Auj<district>PIW<yyyymm>.mdb.
sql::Table PartiaAuj(const QString& kodPiw);
// The monitoring round of an Aujeszky batch, and its addition to a month file that lacks it
// (a failure of the probe shown under "SprBrakKol"), for whoever reads the year's months.
inline constexpr KolumnaPozniejsza BadanieNrXAuj{"Partia", "BadanieNrX", sql::Typ::Text, 2};
void DodajBadanieNrXAuj(const sql::Database& miesiac);
sql::Table PartiaGAuj();
sql::Table BadanieAuj();

// Trichinella month file Wlosien<district>PIW<yyyymm>.mdb (no POWIAT: the client's district
// is KodPIW, always text).
sql::Table PartiaWlosien();
sql::Table BadanieWlosien();

// Bluetongue month file BTV<district>PIW<yyyymm>.mdb.
sql::Table PartiaBTV(const QString& kodPiw);
sql::Table PartiaGBTV();
sql::Table BadanieBTV();

// Rabies year file Wscieklizna<district>PIW<yyyy>.mdb (POWIAT always Text(4)).
sql::Table PartiaWscieklizna();
sql::Table BadanieWscieklizna();

// Vaccination month file Szczep<district>PIW<yyyymm>.mdb: the records, the animal numbers
// and the four tables of the monthly eradication and herd-status reports.
sql::Table PartiaSzczep(const QString& kodPiw);
sql::Table BadanieSzczep();
sql::Table SprStadSzczep();       // Sprawozdanie
sql::Table SprBadZwalcz();        // BadanieZwalczanie
sql::Table Statusy();             // Statusy
sql::Table StalyMonitoring();     // StalyMonitoring
// The vaccine register, kept in the constants database.
sql::Table Szczepionka();

// CSF, CSF-D, FMD and SVD single-sample registers (year files, one table).
sql::Table ProbkaCSF14();

// The outbreak report year file Raport<district>PIW<yyyy>.mdb.
sql::Table RaportPLW();

// Salmonella report year files RaportSalmonella<category><district>PIW<yyyy>.mdb.
sql::Table SalmonellaFerma();
sql::Table SalmonellaStado();
sql::Table SalmonellaBadanie();
sql::Table SalmonellaKurnik();

// The ASF month file ASF<district>PIW<yyyymm>.mdb as each of its two registers needs it:
// the first register (batches of pigs or wild boar) and the farm register (ASF14).
sql::Table PartiaASF(const QString& kodPiw);
sql::Table PartiaGASF();
sql::Table BadanieASF();
sql::Table PartiaASF14(const QString& kodPiw);
sql::Table PartiaGASF14();
sql::Table BadanieASF14();
// One month file serves both registers, so its tables hold the columns of both: the farm
// register's columns in their order, then the first register's columns the farm lacks.
sql::Table PartiaAsfMiesiac(const QString& kodPiw);
sql::Table PartiaGAsfMiesiac();
sql::Table BadanieAsfMiesiac();
// The columns of `a`, then those of `b` that `a` lacks (names compared without regard to
// case); a column both have must be declared alike in both (else a programming error).
sql::Table Polacz(const sql::Table& a, const sql::Table& b);

// The ASF year file ASF<district>PIW<yyyy>.mdb: the single-sample register's four tables
// of one layout (ASFDO, ASFDP, ASFSZ, ASFSP) and the farm inspection and pig-movement
// register's six tables.
sql::Table ProbkaASF14(const QString& nazwa);
sql::Table Perlustracja();
sql::Table PerlustracjaProbkobranie();
sql::Table PerlustracjaKontrola();
sql::Table PerlustracjaUchybienia();
sql::Table Wywoz();
sql::Table WywozProbkobranie();

// CSF month file CSF<district>PIW<yyyymm>.mdb.
sql::Table PartiaCSF(const QString& kodPiw);
sql::Table PartiaGCSF();
sql::Table BadanieCSF();

// Avian influenza month file AIV<district>PIW<yyyymm>.mdb.
sql::Table PartiaAIV(const QString& kodPiw);
sql::Table PartiaGAIV();
sql::Table BadanieAIV();

// The tables of each file in the order its create procedure makes them.
QList<sql::Table> UkladAuj(const QString& kodPiw);
QList<sql::Table> UkladWlosien();
QList<sql::Table> UkladBTV(const QString& kodPiw);
QList<sql::Table> UkladWscieklizna();
QList<sql::Table> UkladSzczep(const QString& kodPiw);
QList<sql::Table> UkladCSF14();
QList<sql::Table> UkladRaportPLW();
QList<sql::Table> UkladSalmonella();
QList<sql::Table> UkladAsfMiesiac(const QString& kodPiw);
QList<sql::Table> UkladASF14();      // the single-sample register's four tables
QList<sql::Table> UkladASF14_New();  // the inspection and movement register's six tables
QList<sql::Table> UkladCSF(const QString& kodPiw);
QList<sql::Table> UkladAIV(const QString& kodPiw);

}  // namespace tavrel::db::programy
