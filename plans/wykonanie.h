// The execution side of the yearly sampling plan: the dates of first examination per
// direction worked out from the year's month databases, the young-animal marks of the
// cattle plan, the execution file that carries the marks between installations, the
// plan export for the voivodeship office, and the printouts that copy plan rows into the
// work table Stado. Plain functions over the herd register (a species table BYDLO, KOZY,
// OWCE or SWINIE of BazaStado) and the working database; the plan window shows their
// messages and progress.
#pragma once
#include "core/exchange/linie.h"
#include "core/exchange/przebieg.h"
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::plany {

// The four species tables of the herd register.
const QStringList& TabeleGatunkow();
bool JestTabelaGatunku(const QString& tabela);  // exact name

// Progress of a long run: what is being read and how many of how many steps are done.
using Postep = std::function<void(const QString& etap, int zrobione, int wszystkie)>;

// ---- Dates of first examination -------------------------------------------------------

// The date columns a species fills (and empties first); none for another table.
QStringList KolumnyTerminow(const QString& tabela);

// Works out, for every herd seat of the plan table, the date of its first examination in
// the year `rok` in each direction of its species (tuberculosis G, serology Ser,
// bluetongue BTV and the FMD register for cattle; serology BrOK for goats and sheep;
// Aujeszky and the CSF register for pigs), then empties the species' date columns and
// writes the new dates in one step. Of a month's database only the first herd seat of a
// herd counts; the earliest month with a date wins; of a register (the yearly FMD or CSF
// file, skipped when missing or without Probka) the earliest sampling date. Each file is
// opened once. An error (Blad) leaves every date as it was.
void PrzeliczTerminy(const sql::Database& stado, const QString& tabela, const QString& kodPiw, int rok,
                     const Postep& postep = {});

// ---- Young-animal marks ---------------------------------------------------------------

// The counts the marks are judged by: herd seats found in the tuberculosis and the
// serology month files, the animals of the first tuberculosis herd seat, and the Br and
// EBB samples of the first serology herd seat of that month.
struct LicznikiMlodych {
    int gruzlica = 0;
    int serologia = 0;
    int tb = 0;
    int br = 0;
    int ebb = 0;
    bool wielokrotne() const { return gruzlica > 1 || serologia > 1; }
};
// Which marks the counts set: {MlodeBr, MlodeEBB}.
struct Mlode {
    bool br = false;
    bool ebb = false;
    bool operator==(const Mlode&) const = default;
};
Mlode OcenMlode(const LicznikiMlodych& l);

struct WynikMlodych {
    int oznaczonych = 0;   // herd seats given a mark
    int wielokrotnych = 0; // herd seats copied into Stado
};
// Judges every herd seat of the cattle table from the tuberculosis and serology month
// files of `rok` (a month's serology counts only when its tuberculosis file has the herd)
// and sets MlodeBr/MlodeEBB to "T" where the rules say so (a mark is never cleared). Herd
// seats found more than once are not judged: Stado of `robot` is emptied and receives
// their row copies. The marks are written in one step.
WynikMlodych AktualizujMlode(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                             const QString& kodPiw, int rok, const Postep& postep = {});

// ---- Work table Stado ------------------------------------------------------------------

// Empties Stado of the working database.
void OproznijStado(const sql::Database& robot);
// Appends to Stado the row copy of each row: every non-Null column into the Stado column
// of that name (letter case ignored). A column Stado lacks is error 3265.
void KopiujDoStado(const sql::Database& robot, const QList<sql::Row>& wiersze);

// The herd numbers that have a herd seat in a batch of any month of `rok` of the
// programme `prefiks` ("G", "Ser", "Auj"). Each month file is opened once.
QSet<QString> StadaZbadane(const QString& prefiks, const QString& kodPiw, int rok);
// Whether one herd number has a herd seat in any month of the year, newest month first.
bool CzyStadoZbadane(const QString& prefiks, const QString& nrStada, const QString& kodPiw, int rok);

// The printouts (Stado filled, then the report to show). The locality is the text of the
// locality list ("wszystkie": every locality).
inline const QString Wszystkie = QStringLiteral("wszystkie");
// Herd seats with a due date that no batch of the year has: G or Ser for cattle, goats
// and sheep, Auj for pigs. Nothing when no herd seat has a due date (then nothing is
// printed).
std::optional<report::Report> DrukujNiezbadane(const sql::Database& stado, const sql::Database& robot,
                                               const QString& tabela, const QString& kodPiw, int rok);
// The herd seats of the locality (or all).
report::Report DrukujSiedziby(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                              const QString& miejscowosc);
// One row per locality with the sums of head counts and age classes, the planned tests
// and the last due date; `gatunek` is the species in words for the title. A sum of an age
// class beyond 16 bits is error 6 (overflow), nothing printed.
report::Report DrukujMiejscowosci(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                                  const QString& gatunek);
// The marked herd seats (`warunek`: Puste, MlodeEBB or MlodeBr holds "T") of the locality.
report::Report DrukujStadaWarunek(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                                  const QString& warunek, const QString& miejscowosc, const QString& tytul);
// The count of marked herd seats per locality (LICZBA the count, LICZBAz -1).
report::Report DrukujPusteMiejscowosci(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                                       const QString& warunek, const QString& miejscowosc, const QString& tytul);
// The history of empty herd seats over the registers of `rok` down to `rok` - 3 (missing
// files skipped), one SerWynik row per herd number with its entries (a date dd.MM.yyyy or
// the year) newest first. Nothing when no herd seat was empty ("Brak pustych siedzib
// stad!"). Errors (Blad) stop the gathering.
std::optional<report::Report> DrukujPusteHistoria(const sql::Database& robot, const QString& tabela, const QString& kodPiw, int rok,
                                   const QString& gatunek);

// The report titles of the printouts.
QString TytulSiedziby(const QString& miejscowosc);
QString TytulMiejscowosci(const QString& gatunek);
inline const QString TytulNiezbadane = QStringLiteral("STADA NIEZBADANE ZGODNIE Z PLANEM");
inline const QString TytulWielokrotne =
    QStringLiteral("AUTOMATYCZNA AKTUALIZACJA SZTUK MŁODYCH - STADA WYSTĘPUJĄCE WIELOKROTNIE");

// ---- Execution file ---------------------------------------------------------------------

inline const QString ZnacznikWykonania = QStringLiteral("[WykonaniePlanuBadan]");
// "<district>_Wykonie_planu_badan_na_dzien_<yyyymmdd>_<table>", no extension.
QString NazwaPlikuWykonania(const QString& kodPiw, const QDate& robocza, const QString& tabela);
// The lines of the file: the header ("[WykonaniePlanuBadan];PIW<district>", the table),
// then every herd seat of the table (whatever the grid shows) with its marks, in the
// table's order. A line break in a remark becomes a blank.
QList<QStringList> LinieWykonania(const sql::Database& stado, const QString& tabela, const QString& kodPiw);
// The columns of its herd lines, in order.
const QStringList& KolumnyWykonania();
// What the lines below a plan file's header stand for: the herd seat whose number opens
// the line (NR_STADA), its fields `kolumny` by their headings.
wymiana::RekordyLinii StadaPlanu(const QStringList& kolumny);

struct WynikWczytania {
    enum Stan { Wczytano, ZlyFormat, Pusty } stan = Wczytano;
    QString tabela;     // the table the file names
    int linii = 0;      // herd lines read
    int zmienionych = 0;
};
// Reads an execution file into the table it names (whichever the window shows), one step
// for the whole file: per line the first herd seat of that number gets the marks, the
// remark and the date since which it is empty (not a date: Null); an unknown herd number
// is skipped. A file without the marker, or naming no species table, changes nothing.
WynikWczytania WczytajWykonanie(const sql::Database& stado, const QString& sciezka, const Postep& postep = {});

// Who the execution file is mailed to: the installation's recipient (wymiana::AdresatInstalacji).
inline std::optional<QString> AdresatWykonania(const sql::Database& stale, const QString& kodPiw, const QString& mailDAD) {
    return wymiana::AdresatInstalacji(stale, kodPiw, mailDAD);
}

// ---- Export for the voivodeship office ------------------------------------------------

// "WykonaniePlanu_DoDAD_<district>_<table>_<yyyymmdd>.txt"
QString NazwaPlikuDAD(const QString& kodPiw, const QString& tabela, const QDate& robocza);
// The ";" lines: the header of 29 names, then 35 fields per herd seat of the table.
QList<QStringList> LinieDAD(const sql::Database& stado, const QString& tabela);
QString TematDAD(const QString& kodPiw, int rok);

// The address and herd-size columns that open the plan's ";" lists (NR_STADA ... WIEK_POW_24M;
// WOJEWODZTWO is not kept by the register and is always written empty).
const QStringList& KolumnyAdresu();
// The lines of a ";" plan list: the header (LICZBA under the species' name, field 2), then
// the values of `kolumny` of each row as text.
QList<QStringList> LiniePlanu(const QList<sql::Row>& wiersze, const QStringList& kolumny, QStringList naglowek,
                              const QString& tabela);

// The herd-count column name by table: LICZBA_BYDLA, LICZBA_KOZ, LICZBA_OWIEC, LICZBA_SWIN,
// else LICZBA.
QString NazwaLiczby(const QString& tabela);

}  // namespace tavrel::plany
