// The yearly herd registers of a district: the general one (Stado<district>PIW<yyyy>.mdb,
// the plan of tests by herd seat and the herd-seat lookup of every batch window) and the
// Aujeszky monitoring one (StadoM<district>PIW<yyyy>.mdb), each with the tables BYDLO,
// KOZY, OWCE and SWINIE of one schema; their open-or-create chains and the repair of the
// test flags.
#pragma once
#include "db/maszyneria.h"

namespace tavrel::db {

// The table creator of the registers: the 48 columns, whatever the name.
bool CreateTableStado(const QString& sciezka, const QString& nazTab);
// Creates a register file with its four tables, silently; stops at the first table that
// fails. True when all four were made.
bool TworzBazeStado(const QString& sciezka);

// The five test flags BadajBTV, BadajFMD, BadajQ, BadajIBRIPV and BadajCSF of the four
// tables of the register in BazaStado become Text(1), keeping their values; a flag that
// already is one character long is left alone. Each change reports its own failure.
void PoprawPolaBadaj();

// The general register's chain: the register of the working year exists (created
// silently when missing), has the present columns and is open in BazaStado. The probes
// that find a missing column add the 24 columns later versions introduced to the four
// tables and run again once; the counts LICZBA and LICZBAz become Long, and the test flags
// one character long (after which BazaStado is released: the register is upgraded and
// its users open it again).
//
// Returns true when the register is there and upgraded. False after a failure shown under
// "Tworzenie nowej bazy na rok <yyyy>" (the folder or the file cannot be made or opened,
// the file is damaged or locked, a table is missing, a column still missing after the
// upgrade); BazaStado then holds the register when it could be opened, else what it held.
// A lost link to the server while a window tells it itself (UtrataDoOkna) shows nothing and
// ends the chain at once, false, the register noted there when it was made and when opened.
bool ComTworzBazeStado(const Okres& okres = OkresRoboczy());
// The monitoring register's chain: the same with only the probe of Lekarz, and neither
// the test markings BadanieNr, BadanieNrX nor the change of the counts.
bool ComTworzBazeStadoM(const Okres& okres = OkresRoboczy());

}  // namespace tavrel::db
