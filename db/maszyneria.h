// The making of database files and tables, the names of the period databases and what the
// open-or-create chains share: the working period they are run for, the plain message
// boxes of the creators, and the waiting pointer.
//
// A period database is one file per programme, district and period:
// R:\Dane\<yyyy>\<prefix><district>PIW<yyyymm or yyyy>.mdb (Windows form; files are opened
// through places::local()).
#pragma once
#include "core/exchange/przebieg.h"
#include "platform/nazwy_miesiecy.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::db {

// What a chain is run for: the working date (the main window's LabelData), the active
// district code (LabelKodPiw, used as it stands) and the month name in capitals shown by
// the main window (LabMonth), which only messages use.
struct Okres {
    QDate data;
    QString kodPiw;
    QString miesiac;
};
// The period the main window shows. Without a main window (or with an empty label) the
// working date is DataRobocza and the month name that of the date.
Okres OkresRoboczy();
// "STYCZEŃ" ... "GRUDZIEŃ" (as the main window's LabMonth); empty for another number.
using tavrel::MiesiacWielkimi;

// R:\Dane\<yyyy>\<prefix><district>PIW<yyyymm>.mdb and R:\Dane\<yyyy>\<prefix><district>PIW<yyyy>.mdb.
QString SciezkaMiesiaca(const QString& prefiks, const QString& kodPiw, const QDate& data);
QString SciezkaRoku(const QString& prefiks, const QString& kodPiw, int rok);
// The local files of the months, in their order (places::local, the folders read once for all).
QStringList PlikiMiesiecy(const QString& prefiks, const QString& kodPiw, const QList<QDate>& miesiace);

// The message of a programme's missing month file: "Brak bazy danych w module <modul>, dla
// powiatu: <district>, na m-c <month>, w katalogu: R:\Dane\<yyyy>\<prefiks><district>PIW
// <yyyymm>.mdb" (on a server installation the server and the schema instead, sql::miejsceBazy),
// a line break (a carriage return) and `dalej`.
QString KomunikatBrakuBazy(const QString& modul, const QString& prefiks, const Okres& o, const QString& dalej);

// Does a file exist at the Windows-form path?
bool PlikIstnieje(const QString& sciezka);
// Opens the database file at the Windows-form path (errors as sql::Database::open); with
// `tylkoOdczyt` on a connection that only reads.
sql::Database OtworzBaze(const QString& sciezka, bool tylkoOdczyt = false);

// A plain box: the text, only OK, no title of its own.
void Komunikat(const QString& tekst);
// The plain box of an error: its number immediately followed by its description; a lost link
// to the server under the title "BRAK POŁĄCZENIA Z SERWEREM" with the warning icon.
void KomunikatBledu(const Blad& b);

// Creates a new, empty database. An existing one is left untouched: "<path> już
// istnieje! Skontaktuj się z programistą!" and false. When the engine cannot create it:
// the error's box, "Tworzenie nowej bazy <path> nie powiodło się! Usuwam zbędne
// informacje!", nothing is left at the path, and false; a lost link to the server says both
// in its one box, "Nie utworzono bazy danych: <the database>." after it (or, its commit
// unanswered, that it is not known whether it was made). A database the
// server holds is named so in all of them (sql::opisBazy), never by a path on this machine.
bool CreateDB(const QString& sciezka);

// Appends one column to a table definition being built. A column that cannot be made (a
// name used twice, a Text size outside 1 to 255, no name) shows the error's box and gives
// false, leaving the definition without it. The key flag of the old interface is gone:
// no table has a key or an index.
bool CreateDBField(QList<sql::Column>& td, const sql::Column& pole);

// The table creator every database uses: on a connection of its own to the file, the
// table `nazTab` with the columns given, each attempted in order through CreateDBField;
// the table is added only when every column was made. A column that failed: "Tworzenie
// nowej tabeli <name> nie powiodło się! Usuwam zbędne informacje!" and false. An error of
// the engine or of the declaration (the file cannot be opened, the table exists): the
// error's box and false. Never raises.
bool UtworzTabele(const QString& sciezka, const QString& nazTab,
                  const std::function<QList<sql::Column>()>& kolumny);

// One table of a database creator: its name and its columns (the declaration may raise
// a Blad, which the table creator reports).
struct Tworca {
    QString nazwa;
    std::function<QList<sql::Column>()> kolumny;
};
// The database creator: the database with all the tables, in order, and the indexes
// `indeksy` makes on them, as one step. An existing database: "<path> już istnieje! ..."
// and false. A table whose declaration fails, or an engine error: its boxes, no database
// at all, and false (the boxes as CreateDB's); a lost link to the server that a window tells
// itself (UtrataDoOkna) is raised on instead, and a database made is noted there.
bool TworzBazeZTabel(const QString& sciezka, const QList<Tworca>& tabele,
                     const std::function<void(const sql::Database&)>& indeksy = {});
// Adds the tables of the layout that an existing database lacks (a file made by an older
// version, or one whose creation an older version left half way), all in one step.
// False, after the error's box, when one cannot be made (a lost link a window tells itself,
// UtrataDoOkna, raised on).
bool UzupelnijTabele(const sql::Database& baza, const QList<Tworca>& tabele);

// The size of a column as the old engine reported it: a Text column's length, 1 for
// Boolean and Byte, 2 Integer, 4 Long and Single, 8 Currency, Double and Date, 0 Memo
// and LongBinary.
int RozmiarPola(const sql::Column& c);
// The name a table has in the file, found without regard to letter case (as the engine
// finds names); 3078 when there is none.
QString NazwaTabeli(const sql::Database& baza, const QString& tabela);
// A column of a table, both found by name without regard to letter case; 3078 when the
// table is missing.
std::optional<sql::Column> Pole(const sql::Database& baza, const QString& tabela, const QString& nazwa);
// A table or column name written for an expression of a statement (quoted as both
// engines read it).
QString N(const QString& nazwa);

// The hourglass pointer for as long as the object lives.
using Klepsydra = wymiana::Klepsydra;

// The main window's waiting frame (FrameCzekaj with its label LabelPrCz, when the main
// window has them, shown through the data layer's view) and the hourglass pointer, for as
// long as the object lives.
class Czekaj {
public:
    explicit Czekaj(const QString& tekst);
    ~Czekaj();
    Czekaj(const Czekaj&) = delete;
    Czekaj& operator=(const Czekaj&) = delete;

private:
    Klepsydra klepsydra;
};

}  // namespace tavrel::db
