// The constants database (Stale.mdb) brought up to date at every start: the 47 column
// probes run right after the login, and the two late upgrades run after the herd register
// has been opened. Both work on BazaStale and run as well over a constants database the
// first start has just created as over one of any older version.
#pragma once
#include "db/tabele_sond.h"
#include "platform/sql/database.h"

namespace tavrel::db {

// The 47 column probes of the constants database, in their fixed order, on BazaStale: a
// missing column is added (with its migration), Rachunek and Gospodarstwo are created when
// missing, and a table of the installation that is not there (Lekarz, Podatnik, Choroba,
// PIW, PARAMETRY) is passed over silently. A probe's own failure is shown under
// "SprBrakKol" and the next probe follows. When adding a column or its migration fails
// (the table is held by another workstation, the file is read-only) that column is left
// as it was, the columns added before it stay, and the error (Blad) goes to the caller:
// the start-up reports it, and the remaining probes run at the next start.
void AktualizujStale();

// The columns later versions added to the constants table `tabela` (the probes of
// AktualizujStale, the names compared without regard to letter case), as the upgrade adds
// them: what a box bound to such a column may hold.
QList<sql::Column> KolumnyDodane(const QString& tabela);

// The two late upgrades, run after the herd register has been opened: the sex dictionary
// Plec is corrected ("Wałah" becomes "Wałach"; "Locha", "Tucznik", "Prosię", "Warchlak",
// "Wieprzek", "Dzik" and "Świniodzik" are added for species 4 when missing; "Świnia" is
// removed), and Rachunek.W is widened to Text(100). A constants database without Plec
// has nothing to correct. An error of the corrections goes to the caller (Blad); the
// widening reports its own.
void AktualizujStalePozne();

// The list of notifiable diseases the outbreak report's lists read (WykazChorob: Skrot the
// short name, Nazwa the full name): created with its starting list when the constants
// database lacks it; an existing list is left as the installation keeps it. Part of the
// late upgrades; errors (Blad) go to the caller.
sql::Table TabelaWykazChorob();
void UtworzWykazChorob(const sql::Database& baza);

// One fix-up of the sex dictionary: with an empty mode, adds `nazwa` for the species
// `idGatunek` when no row has it; with the mode "Świnia" deletes the first "Świnia"; with
// any other mode corrects the first "Wałah" to "Wałach". Names compare as the database
// compares text (letter case ignored, Polish letters included).
void PoprawPlec(const sql::Database& baza, const QString& nazwa, const QString& idGatunek, const QString& tryb);

}  // namespace tavrel::db
