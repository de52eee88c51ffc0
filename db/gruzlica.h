// The tuberculosis month's database (R:\Dane\<yyyy>\G<district>PIW<yyyymm>.mdb): its six
// tables, the open-or-create chain, the probe that recognises a file of the older layout
// and the conversion of such files, the cleaning of the readings, and what the programme's
// entry hands its batch window.
#pragma once
#include "db/maszyneria.h"
#include "db/tabele_sond.h"

#include <QVariantList>
#include <optional>

namespace tavrel::db {

// What the tuberculosis entry hands to the tuberculosis batch window FormPartiaGr.
struct UstawieniaPartiiGr {
    QString labData;     // LabData: the working date as the main window shows it
    QString kodPiw;      // LabelKodPiw
    // DataPartia: the month's batches, highest number first (on BazaProgramu).
    QString sqlPartie;
    // DataPartiaG: the herd seats of the first batch, or none (on BazaProgramu).
    QString sqlGospodarstwa;
    QVariantList parametryGospodarstw;
    std::optional<qint64> partia;          // the first batch, when the month has one
    std::optional<QString> podpisSiatki;   // DBGridPartiaG's caption; unset: left as it is
    std::optional<QString> labInfo;        // LabiNFO's caption; unset: left as it is
};

// Table creators (the table is named `nazTab`).
bool CreateTableBadanieGr(const QString& sciezka, const QString& nazTab);
bool CreateTablePartiaGr(const QString& sciezka, const QString& nazTab, const QString& kodPiw);
bool CreateTableBoviAvi(const QString& sciezka, const QString& nazTab);  // Klucz1, Klucz2, Klucz3

// The tables of a tuberculosis month, in the order a new file gets them; a file of the
// older layout has no herd-seat table (without `zSiedzibami`).
QList<Tworca> TabeleMiesiacaGr(const QString& kod, bool zSiedzibami = true);

// Creates the file with its six tables (Badanie, Partia, PartiaG, Klucz1, Klucz2, Klucz3)
// and confirms it under "INFORMACJA"; stops at the first table that fails. True when all
// six were made.
bool TworzBazeGr(const QString& sciezka, const Okres& okres);

// The probe of the tuberculosis herd-seat table: true when `tabela` has the column. When
// PartiaG lacks its column PartiaG or IlAmpulekB, or the table is missing, the file is of
// the older layout (one herd per batch): the restructuring window of the tuberculosis
// files is asked for through the data layer's view and false returned. Other missing tables or columns are passed over
// (true); another failure of the probe is shown under "SprBrakKol" (true). It never adds
// a column itself.
bool SprBrakKolGrTworzPartiaG(const sql::Database& baza, const QString& tabela, const QString& nazBrakKol, sql::Typ typ);

// The tuberculosis chain: makes the month's file of the district the current programme
// database BazaProgramu. A missing file is announced ("... Po kliknięciu OK, utworzę nową
// bazę!"), created and opened; an existing one is opened and brought up to date by the column
// of the age's text (db/zapis_wieku.h) and its nine column probes.
//
// Returns true when BazaProgramu is the month's file in the present layout. False after a
// failure shown under "Tworzenie nowej bazy!" (BazaProgramu is left as it was when the
// file could not be opened), after a creation that stopped half-way, and for a file of
// the older layout (after the restructuring window): the caller must not go on with it.
bool TworzBazyGr(const Okres& okres = OkresRoboczy());

// The conversion of the tuberculosis files of a year to the present layout (the work of
// the restructuring window): for every month's file of the district that exists, PartiaG
// gets its columns PartiaG, IlAmpulekB, IlAmpulekA, IlAmpulekBU and IlAmpulekAU (the
// table is created when missing), and every batch gets its herd-seat row, numbered as the
// batch, with the herd number, owner, address and ampoule counts the batch kept (a row of
// that batch already there is updated; a month whose batches keep none of these is of the
// present layout and gets no rows). Each file is converted all or nothing; an error
// (Blad) stops the work and goes to the caller. Returns the number of files converted.
int RestrukturyzujBazyGr(int rok, const QString& kodPiw);

// Deletes from the readings table `tabela` ("Klucz1", "Klucz2", "Klucz3") of BazaProgramu
// the readings whose animal (the row of Badanie with their herd seat and number) is gone,
// and those whose batch's kind of test (Badaj) is not the table's digit; a reading whose
// herd seat or batch is missing, or whose batch has no kind, stays. All or nothing; an
// error is shown under "Powiadom programistę!" and gives false.
bool CzyscOdczytyGr(const QString& tabela);

// The work of the command "Czyszczenie zbiorów (Gruźlica)" once the clerk has said yes: opens
// the month's tuberculosis database (creating it when missing) and cleans its three readings
// tables. The closing "Czyszczenie zbiorów zakończone powodzeniem!" comes only when all three
// were cleaned; nothing is cleaned when the month's database could not be opened; an error
// is said under "Czyszczenie zbiorów!".
void CzyscZbioryGr(const Okres& okres);

// What the entry hands the batch window, read from the month's database in BazaProgramu
// (raises Blad when it cannot be read).
UstawieniaPartiiGr UstawieniaOknaPartiiGr(const Okres& okres);

}  // namespace tavrel::db
