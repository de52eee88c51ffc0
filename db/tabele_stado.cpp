/*
 * Declares the columns of the herd register: the herd's number and counts, its owner and address,
 * the vet, and the testing plan with its dates. The plan is kept in parallel columns, one set per
 * disease, so a disease is reached by joining a prefix to its suffix.
 */
#include "db/deklaracje.h"
#include "db/kolumna.h"

namespace tavrel::db {

using namespace kol;

// Nine suffixes, EBB to CSF, appear both as a BadajX flag and a DataZbadaniaX date, in the same
// order; MlodeX exists only for EBB, Br and Auj. A new disease needs its flag and date under one
// suffix.
QList<sql::Column> KolumnyStado() {
    // Text of 13 characters, the same width as NrGospod in the herd seats.
    return {Tekst("NR_STADA", 13),
            Dlugi("LICZBA"),
            Dlugi("LICZBAz"),
            Tekst("IMIELUBNAZWASKROCONA", 50),
            Tekst("NAZWISKOLUBNAZWA", 150),
            Tekst("POWIAT", 50),
            Tekst("GMINA", 50),
            Tekst("MIEJSCOWOSC", 50),
            Tekst("ULICA", 50),
            Tekst("POSESJA", 20),
            Tekst("LOKAL", 20),
            Tekst("KOD_POCZTOWY", 6),
            Tekst("POCZTA", 50),
            Tekst("STATUS_EPIZOOTYCZNY", 50),
            Calk("WIEK_6T_12M"),
            Calk("WIEK_12_24M"),
            Calk("WIEK_POW_24M"),
            Tekst("IDLekarz", 3),
            Tekst("Lekarz", 50),
            Tekst("BadajEBB", 1),
            Tekst("BadajBr", 1),
            Tekst("BadajGr", 1),
            Tekst("BadajBTV", 1),
            Tekst("BadajFMD", 1),
            Tekst("BadajQ", 1),
            Tekst("BadajIBRIPV", 1),
            Tekst("BadajAuj", 1),
            Tekst("BadajCSF", 1),
            Data("DataBad"),
            Data("DataZbadaniaEBB"),
            Data("DataZbadaniaBr"),
            Data("DataZbadaniaGr"),
            Data("DataZbadaniaBTV"),
            Data("DataZbadaniaFMD"),
            Data("DataZbadaniaQ"),
            Data("DataZbadaniaIBRIPV"),
            Data("DataZbadaniaAuj"),
            Data("DataZbadaniaCSF"),
            Tekst("NaUzdrowieniu", 1),
            Tekst("Puste", 1),
            Data("PusteData"),
            Tekst("MlodeEBB", 1),
            Tekst("MlodeBr", 1),
            Tekst("MlodeAuj", 1),
            Data("DataDodania"),
            Tekst("BadanieNr", 2),
            Tekst("BadanieNrX", 2),
            Memo("Uwagi")};
}

}  // namespace tavrel::db
