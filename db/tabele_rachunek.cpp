/*
 * Builds the column lists of the bill tables, one function per kind of bill, each returning a new
 * list by value. The lists share one order: header and client, services performed, the drug rows,
 * then travel, total and remarks. The drug rows come from leki in each of them and three bills are
 * the same swinie list, so a change in either helper reaches several tables. Prices and amounts
 * are text of a set width, so a value has to fit as written characters, separator included.
 */
#include "db/deklaracje.h"
#include "db/kolumna.h"

namespace tavrel::db {

using namespace kol;

namespace {

// The drugs and materials of a bill, rows 1 to n: names, quantities, unit prices, values.
QList<sql::Column> leki(int n, int dlugoscNazwy) {
    // The columns are grouped by kind, not by row: for n = 3 the list runs NazZuzLek1 to
    // NazZuzLek3, then IlZuzLek1 to IlZuzLek3, then prices, then values, 12 columns in all.
    // Numbers start at 1. The names depend only on n, so a bill may append this list once; a
    // second time would repeat column names.
    QList<sql::Column> k;
    for (int i = 1; i <= n; ++i) k << sql::Column{QStringLiteral("NazZuzLek%1").arg(i), sql::Typ::Text, dlugoscNazwy, true};
    for (int i = 1; i <= n; ++i) k << sql::Column{QStringLiteral("IlZuzLek%1").arg(i), sql::Typ::Text, 10, true};
    // Seven characters hold a unit price up to 9999.99 with two decimals; the value column below
    // has nine, up to 999999.99, as the product with the quantity is longer.
    for (int i = 1; i <= n; ++i) k << sql::Column{QStringLiteral("CenaZuzLek%1").arg(i), sql::Typ::Text, 7, true};
    for (int i = 1; i <= n; ++i) k << sql::Column{QStringLiteral("WartZuzLek%1").arg(i), sql::Typ::Text, 9, true};
    return k;
}

// The pig programmes' bill (RachunekAuj, RachunekASF; RachunekBTV adds the species).
QList<sql::Column> swinie(bool zGatunkiem) {
    // Holds one set of service columns, those ending in L1, and a single headcount, LiczbaZ1.
    // Names such as 1sztL1 begin with a digit, so SQL that names them has to quote them.
    QList<sql::Column> k{
        Tekst("LabNRGOSPOD", 15), Tekst("LabMIEJSCOWOSCPOBR", 50), Tekst("LabLekarz", 50), Data("LabDataPobr"),
        Data("LabDataBadania"),   Data("LabDataOdczytu"),          Calk("RachNr"),         Tekst("LekarzNr", 10),
        Tekst("Mc", 2),           Tekst("Rok", 4),                 Tekst("DniaM", 30),     Tekst("DniaData", 15),
        Calk("IloscStad"),        Calk("LiczbaZ1"),                Tekst("Dla", 100),      Tekst("W", 200),
        Tekst("LabWlasciciel", 50), Tekst("Wlasciciel", 200),      Tekst("WykonaneDniaL1", 255),
        Tekst("GodzOdL1", 5),     Tekst("GodzDoL1", 5),            Tekst("Sztuk", 255),    Tekst("1sztL1", 15),
        Tekst("Kwota1L1", 9),     Tekst("2sztL1", 15),             Tekst("Kwota2L1", 9),   Tekst("6sztL1", 15),
        Tekst("Kwota6L1", 9),     Tekst("RazemUslugiL1", 9),       Tekst("RazemUslugi", 9)};
    k << leki(6, 50);
    k << QList<sql::Column>{Tekst("RazemZuzyte", 9), Tekst("DojazdKm", 7),   Tekst("DojazdStawka", 7),
                            Tekst("RazemDojazd", 9), Tekst("Silnik", 20),    Tekst("Razem", 9),
                            Tekst("Slownie", 150),   Memo("Uwagi"),          Tekst("IlPomoc", 10),
                            Tekst("CenaPomoc", 7),   Tekst("WartPomoc", 9),  Tekst("StadoPusteTN", 1),
                            Calk("MinutStadoPuste"), Tekst("CenaStadoPuste", 7), Tekst("WartStadoPuste", 9)};
    // The species goes in before the cost date and the surcharge columns, so from here on the
    // positions differ by one between the two forms; code that serves both should address columns
    // by name.
    if (zGatunkiem) k << Tekst("Gatunek", 20);
    k << Data("DataKosztu") << Tekst("NizszeNiz", 9) << Tekst("UslugiPlus15", 9) << Tekst("UslugiPlus20", 9);
    return k;
}

}  // namespace

// Unlike the pig bills, this one keeps two parallel sets of service columns, L1 and L2L3, each
// with its own hours, amounts and subtotal, and has six headcounts, LiczbaZ1 to LiczbaZ6. The
// L1odczyt columns record only days and hours and have no amounts of their own.
QList<sql::Column> KolumnyFaktura() {
    QList<sql::Column> k{
        Tekst("LabNRGOSPOD", 15),   Tekst("LabMIEJSCOWOSCPOBR", 50), Tekst("LabLekarz", 50), Data("LabDataPobr"),
        Data("LabDataBadania"),     Data("LabDataOdczytu"),          Calk("RachNr"),         Tekst("LekarzNr", 10),
        Tekst("Mc", 2),             Tekst("Rok", 4),                 Tekst("DniaM", 30),     Tekst("DniaData", 15),
        Calk("IloscStad"),          Calk("LiczbaZ1"),                Calk("LiczbaZ2"),       Calk("LiczbaZ3"),
        Calk("LiczbaZ4"),           Calk("LiczbaZ5"),                Calk("LiczbaZ6"),       Tekst("Dla", 100),
        Tekst("W", 200),            Tekst("LabWlasciciel", 50),      Tekst("Wlasciciel", 200),
        Tekst("WykonaneDniaL1", 255), Tekst("GodzOdL1", 5),          Tekst("GodzDoL1", 5),
        Tekst("WykonaneDniaL1odczyt", 255), Tekst("GodzOdL1odczyt", 5), Tekst("GodzDoL1odczyt", 5),
        Tekst("WykonaneDniaL2L3", 255), Tekst("GodzOdL2L3", 5),      Tekst("GodzDoL2L3", 5),
        Tekst("Sztuk", 255),        Tekst("1sztL1", 15),             Tekst("Kwota1L1", 9),   Tekst("2sztL1", 15),
        Tekst("Kwota2L1", 9),       Tekst("6sztL1", 15),             Tekst("Kwota6L1", 9),   Tekst("RazemUslugiL1", 9),
        Tekst("1sztL2L3", 15),      Tekst("Kwota1L2L3", 9),          Tekst("2sztL2L3", 15),  Tekst("Kwota2L2L3", 9),
        Tekst("6sztL2L3", 15),      Tekst("Kwota6L2L3", 9),          Tekst("RazemUslugiL2L3", 9),
        Tekst("RazemUslugi", 9)};
    k << leki(6, 50);
    // The surcharge columns are split in the same way as the services: UslugiPlus15 and
    // UslugiPlus20 of the pig bills exist here once for L1 and once for L2L3, so code written for
    // one layout does not find its columns in the other.
    k << QList<sql::Column>{Tekst("RazemZuzyte", 9),  Tekst("DojazdKm", 7),        Tekst("DojazdStawka", 7),
                            Tekst("RazemDojazd", 9),  Tekst("Silnik", 20),         Tekst("Razem", 9),
                            Tekst("Slownie", 150),    Memo("Uwagi"),               Tekst("NaUzdrowieniu", 1),
                            Data("DataKosztu"),       Tekst("UslugiL1", 9),        Tekst("NizszeNizL1", 9),
                            Tekst("UslugiPlus15L1", 9), Tekst("UslugiPlus20L1", 9), Tekst("UslugiL2L3", 9),
                            Tekst("NizszeNizL2L3", 9), Tekst("UslugiPlus15L2L3", 9), Tekst("UslugiPlus20L2L3", 9)};
    return k;
}

QList<sql::Column> KolumnyFakturaAuj() { return swinie(false); }
QList<sql::Column> KolumnyFakturaAsf() { return swinie(false); }
QList<sql::Column> KolumnyFakturaBTV() { return swinie(true); }

// A vaccination date, LabDataSzczep, stands in place of the examination and reading dates, and the
// services have only the 1szt pair, without the 2szt and 6szt columns of the other herd bills.
QList<sql::Column> KolumnyFakturaSzczep() {
    QList<sql::Column> k{
        Tekst("LabNRGOSPOD", 15), Tekst("LabMIEJSCOWOSCPOBR", 50), Tekst("LabLekarz", 50), Data("LabDataPobr"),
        Data("LabDataSzczep"),    Calk("RachNr"),                  Tekst("LekarzNr", 10),  Tekst("Mc", 2),
        Tekst("Rok", 4),          Tekst("DniaM", 30),              Tekst("DniaData", 15),  Calk("IloscStad"),
        Calk("LiczbaZ1"),         Tekst("Dla", 100),               Tekst("W", 200),        Tekst("LabWlasciciel", 50),
        Tekst("Wlasciciel", 200), Tekst("WykonaneDniaL1", 255),    Tekst("GodzOdL1", 5),   Tekst("GodzDoL1", 5),
        Tekst("Sztuk", 255),      Tekst("1sztL1", 15),             Tekst("Kwota1L1", 9),   Tekst("RazemUslugiL1", 9),
        Tekst("RazemUslugi", 9)};
    // Three drug rows with names of 20 characters, against six rows of 50 in the larger bills: a
    // fourth drug has no column here, and a name that fits there may be too long.
    k << leki(3, 20);
    k << QList<sql::Column>{Tekst("RazemZuzyte", 9), Tekst("DojazdKm", 7), Tekst("DojazdStawka", 7),
                            Tekst("RazemDojazd", 9), Tekst("Silnik", 20),  Tekst("Razem", 9),
                            Tekst("Slownie", 150),   Memo("Uwagi"),
                            // The technical staff, part of the total, added later.
                            Tekst("IlPomoc", 10),    Tekst("CenaPomoc", 7), Tekst("WartPomoc", 9)};
    return k;
}

// This bill has no herd number, herd count or laboratory dates. Its services are three numbered
// lines of rate, quantity and amount, Stawka1, Ilosc1 and Kwota1 up to 3, in place of the columns
// per number of animals.
QList<sql::Column> KolumnyFakturaWsc() {
    QList<sql::Column> k{
        Tekst("LabMIEJSCOWOSCPOBR", 50), Tekst("LabLekarz", 50), Calk("RachNr"),     Tekst("LekarzNr", 10),
        Tekst("Mc", 2),                  Tekst("Rok", 4),        Tekst("DniaM", 30), Tekst("DniaData", 15),
        Tekst("Dla", 100),               Tekst("W", 200),        Tekst("Wlasciciel", 200),
        Tekst("WykonaneDniaL1", 255),    Tekst("BadanieWKierunku", 100),
        Tekst("Stawka1", 7), Tekst("Ilosc1", 5), Tekst("Kwota1", 9),
        Tekst("Stawka2", 7), Tekst("Ilosc2", 5), Tekst("Kwota2", 9),
        Tekst("Stawka3", 7), Tekst("Ilosc3", 5), Tekst("Kwota3", 9),
        Tekst("RazemUslugiL1", 9),       Tekst("RazemUslugi", 9)};
    k << leki(3, 20);
    k << QList<sql::Column>{Tekst("RazemZuzyte", 9), Tekst("DojazdKm", 7), Tekst("DojazdStawka", 7),
                            Tekst("RazemDojazd", 9), Tekst("Silnik", 20),  Tekst("Razem", 9),
                            Tekst("Slownie", 150),   Memo("Uwagi")};
    return k;
}

}  // namespace tavrel::db
