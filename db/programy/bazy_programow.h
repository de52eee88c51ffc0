// The programme databases' files: their names, the open-or-create chains that make a
// period file the current programme database BazaProgramu, and the entries that run a
// chain for the working period.
//
// Every chain works the same way. A missing file is announced ("... Po kliknięciu OK,
// utworzę nową bazę!"; the box has only OK, the user is told, not asked), created with all
// its tables (the year folder too when it is missing), confirmed, and opened. An existing
// file is opened, any table of its layout that an interrupted creation left out is made,
// the column of the age's text is added to its sample tables that lack it (db/zapis_wieku.h),
// and the programme's upgrade list brings older files to the present layout: each missing
// column is added with its type and size, each changed column rebuilt keeping its values,
// each step all or nothing. A column step that fails shows its own box and the list goes
// on (the step is tried again at the next opening).
//
// Every chain answers true when BazaProgramu is the period file, complete. False after a
// failure the chain has shown: under "Tworzenie nowej bazy!" when the file cannot be
// created, opened or brought up to date, or by the creators' own messages when a table
// could not be made. When the file could not be opened BazaProgramu is left as it was
// (often another programme's file with tables of the same names): a caller that gets
// false must not go on to show a programme window. A lost link to the server while a window
// tells it itself (UtrataDoOkna) shows nothing: the chain ends at once, false, its file noted
// there when it was made and when it stood open.
#pragma once
#include "db/kolumny.h"
#include "db/maszyneria.h"

namespace tavrel::db::programy {

// --- File names ------------------------------------------------------------------------

enum class PlikProgramu {
    Auj,          // Auj<district>PIW<yyyymm>.mdb
    Wlosien,      // Wlosien<district>PIW<yyyymm>.mdb
    BTV,          // BTV<district>PIW<yyyymm>.mdb
    Wscieklizna,  // Wscieklizna<district>PIW<yyyy>.mdb
    Szczep,       // Szczep<district>PIW<yyyymm>.mdb
    CSF,          // CSF<district>PIW<yyyymm>.mdb: CSF batches
    CSF14,        // CSF<district>PIW<yyyy>.mdb: CSF single samples of pigs
    CSF14Dziki,   // CSF-D<district>PIW<yyyy>.mdb: CSF single samples of wild boar
    FMD,          // FMD<district>PIW<yyyy>.mdb
    SVD,          // SVD<district>PIW<yyyy>.mdb
    RaportPLW,    // Raport<district>PIW<yyyy>.mdb
    AsfMiesiac,   // ASF<district>PIW<yyyymm>.mdb: ASF batches, first register and farms
    AsfRok,       // ASF<district>PIW<yyyy>.mdb: ASF single samples, inspections, movements
    AIV,          // AIV<district>PIW<yyyymm>.mdb
};
// The file of the period: R:\Dane\<yyyy>\<prefix><district>PIW<yyyymm or yyyy>.mdb, the
// folder and the period from the working date, the district code as it stands.
QString SciezkaPliku(PlikProgramu plik, const Okres& okres);
// A Salmonella report file of one category (prefix such as "RaportSalmonellaKH") and year.
QString SciezkaSalmonella(const QString& prefiks, const Okres& okres);

// --- Table creators that other code runs -------------------------------------------------
// Each makes one table named `nazTab` in the file at `sciezka` (a connection of its own,
// every column or none, its own messages on failure) and answers whether it did.

bool CreateTableSzczepionka(const QString& sciezka, const QString& nazTab);  // constants database
bool CreateTableSprStadSzczep(const QString& sciezka, const QString& nazTab);
bool CreateTableSprBadZwalcz(const QString& sciezka, const QString& nazTab);
bool CreateTableStatusy(const QString& sciezka, const QString& nazTab);
bool CreateTableStalyMonitoring(const QString& sciezka, const QString& nazTab);
bool CreateTableProbkaASF14(const QString& sciezka, const QString& nazTab);  // ASFDO, ASFDP, ASFSZ, ASFSP
bool CreateTableASF14Perlustracja(const QString& sciezka, const QString& nazTab);
bool CreateTableASF14PerlustracjaProbkobranie(const QString& sciezka, const QString& nazTab);
bool CreateTableASF14PerlustracjaKontrola(const QString& sciezka, const QString& nazTab);
bool CreateTableASF14PerlustracjaUchybienia(const QString& sciezka, const QString& nazTab);
bool CreateTableASF14Wywoz(const QString& sciezka, const QString& nazTab);
bool CreateTableASF14WywozProbkobranie(const QString& sciezka, const QString& nazTab);
bool CreateTableRaportSalmonellaKurnik(const QString& sciezka, const QString& nazTab);

// The column probe of the programme chains: SprBrakKol, which besides the tables it knows
// creates, when its probe finds them missing (exact names), the tables the programme
// files and the constants database gained in later versions: Szczepionka, ASFDO, ASFDP,
// ASFSZ, ASFSP, the six inspection and movement tables and Kurnik.
Sprawdzenie SprBrakKolProgramu(const sql::Database& baza, const QString& tabela, const QString& kolumna,
                               sql::Typ typ, bool zerDlDozw, int rozmiar);

// --- Open-or-create chains ---------------------------------------------------------------
// `okres` gives the district code (the POWIAT rule of new tables) and the month name
// (LabMonth) or the year the messages name.

bool TworzBazyAuj(const QString& sciezka, const Okres& okres);
// Besides its own file, brings the plants table Zaklad of the constants database
// (BazaStale) to the columns the trichinella window needs, also after a creation.
bool TworzBazyWlosien(const QString& sciezka, const Okres& okres);
bool TworzBazyBTV(const QString& sciezka, const Okres& okres);
bool TworzBazyWscieklizna(const QString& sciezka, const Okres& okres);
// The month named in the messages is the file name's (the report windows run the chain
// for a month of their choice). Creates the vaccine register Szczepionka of the constants
// database when it is missing.
bool TworzBazySzczep(const QString& sciezka, const Okres& okres);
bool TworzBazyCSF14(const QString& sciezka, const Okres& okres);  // CSF, CSF-D, FMD and SVD
bool TworzBazyRaportPLW(const QString& sciezka, const Okres& okres);
bool TworzBazyRaportSalmonella(const QString& sciezka, const Okres& okres);
// The ASF month file: one layout serves the first register and the farm register, so
// both chains make and upgrade the same tables.
bool TworzBazyASF(const QString& sciezka, const Okres& okres);
bool TworzBazyASF14_2019(const QString& sciezka, const Okres& okres);
// The ASF year file: each register's chain makes and upgrades its own tables.
bool TworzBazyASF14(const QString& sciezka, const Okres& okres);      // single samples
bool TworzBazyASF14_New(const QString& sciezka, const Okres& okres);  // inspections and movements
bool TworzBazyCSF(const QString& sciezka, const Okres& okres);
bool TworzBazyAIV(const QString& sciezka, const Okres& okres);

// --- Entries: the working period's file through its chain --------------------------------

bool ComTworzBazyAuj(const Okres& okres = OkresRoboczy());
bool ComTworzBazyWlosien(const Okres& okres = OkresRoboczy());
bool ComTworzBazyBTV(const Okres& okres = OkresRoboczy());
bool ComTworzBazyWscieklizna(const Okres& okres = OkresRoboczy());
bool ComTworzBazySzczep(const Okres& okres = OkresRoboczy());
bool ComTworzBazyCSF(const Okres& okres = OkresRoboczy());
bool ComTworzBazyASF(const Okres& okres = OkresRoboczy());
bool ComTworzBazyASF14_2019(const Okres& okres = OkresRoboczy());
// The suffix follows the prefix: "" for pigs, "-D" for wild boar (CSF-D).
bool OtworzBazeCSF14(const QString& przyrostek, const Okres& okres = OkresRoboczy());
bool OtworzBazeASF14(const QString& przyrostek, const Okres& okres = OkresRoboczy());
bool OtworzBazeASF14_New(const QString& przyrostek, const Okres& okres = OkresRoboczy());
bool OtworzBazeAIV(const Okres& okres = OkresRoboczy());

// --- Constants database ------------------------------------------------------------------

// Changes the type and size of a column of a constants-database table keeping its values
// (as ZmienDlugPola), optionally dropping the table's primary key first and giving the
// column a new name. Nothing happens when the column already has the size. The whole
// change is all or nothing; a failure is shown under "ZmienDlugPola-" with the error's
// number and description. True when the column has the size afterwards.
bool ZmienDlugPolaStale(const sql::Database& baza, const QString& tabela, const QString& kolumna, sql::Typ typ,
                        bool zerDlDozw, int rozmiar, bool usunKlucz, const QString& nowaNazwa);

}  // namespace tavrel::db::programy
