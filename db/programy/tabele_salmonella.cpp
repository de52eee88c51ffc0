// Salmonella report year files: poultry farms, their flocks, the Salmonella tests of the
// flocks and the poultry houses of the farms. Yes/no columns hold "tak" or nothing.
#include "db/programy/deklaracje.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {
using namespace dekl;

namespace {
// The owner of a farm, as the farm and each of its tests keep it: name, first name and address.
Kolumny wlasciciel() {
    // Shared by Ferma and Badanie, so a width changed here changes both. Gmina is not in the list:
    // the farm table adds it right after, and a test keeps none. These plain names are also why
    // the farm's own address columns need the prefix Ferma; without it Miejscowosc or Ulica would
    // appear twice in one table.
    return {
        Tekst("Nazwisko", 30),
        Tekst("Imie", 20),
        Tekst("Miejscowosc", 30),
        Tekst("Ulica", 50),
        Tekst("KodPocztowy", 6),
        Tekst("Poczta", 30),
    };
}

// Where a flock is kept and which one it is: the farm, its number, the poultry house, the
// production hall, the flock's number in the house and the year.
Kolumny miejsceStada() {
    // Stado and Badanie both take these columns directly after their own identifier. A test has no
    // IdStado, so this group is what it holds to point to its flock, and the two tables must keep
    // it alike. Rok is text, so a query has to compare it with a string such as "2024", not with a
    // number.
    return {
        Dlugi("IdFerma"),
        Tekst("WNI", 17),
        Calk("Kurnik"),
        Tekst("HalaProdukcyjna", 4),
        Calk("KolejneStado"),
        Tekst("Rok", 4),
    };
}

// The flock before it: its number, poultry house and year.
Kolumny poprzednieStado() {
    // The types repeat those of KolejneStado, Kurnik and Rok in miejsceStada(), so the values can
    // be compared directly. There is no farm column: the previous flock is described without
    // naming a farm of its own.
    return {
        Calk("PoprzedniNrStada"),
        Calk("PoprzedniKurnik"),
        Tekst("PoprzedniRok", 4),
    };
}

// The flock's vaccinations against the two serotypes and the vaccine.
Kolumny szczepienieStada() {
    // These are texts of 15, not the Text(3) used for yes/no columns, so a test for "tak" does not
    // suit them. In the test table DataOstatniegoSzczepienia follows this group; the flock table
    // has no such date.
    return {
        Tekst("SzczepienieEnteritidis", 15),
        Tekst("SzczepienieTyphimurium", 15),
        Tekst("NazwaSzczepionki", 50),
    };
}
}  // namespace

// The flock and bird figures are stored totals, not sums worked out from Stado, so a change to a
// flock row does not move them. The table has no Rok column, unlike Stado and Badanie; its year is
// that of the file.
sql::Table SalmonellaFerma() {
    // The first list needs its type written out, because a bare brace list cannot be an operand of
    // +. Where one list is the whole argument, as in SalmonellaKurnik, plain braces are enough.
    return Tabela("Ferma", Kolumny{Dlugi("IdFerma"), Tekst("Klasa", 20), Tekst("Podklasa", 20), Tekst("WNI", 17)}
        + wlasciciel()
        + Kolumny{
            Tekst("Gmina", 30),
            Tekst("FermaMiejscowosc", 30),
            Tekst("FermaUlica", 50),
            Tekst("FermaKodPocztowy", 6),
            Tekst("FermaPoczta", 30),
            Tekst("FermaGmina", 30),
            Tekst("NrGeodezyjnyDzialki", 20),
            Tekst("RodzajStada", 50),
            Tekst("LiniaProdukcyjna", 50),
            Dlugi("StadObjetychProgramem"),
            Dlugi("StadDoroslychObjetychProgramem"),
            Dlugi("PtakowWStadachWDniuWstawienia"),
            Dlugi("StadWOdchowieObjetychProgramem"),
            Dlugi("PtakowWStadachWOdchowieWDniuWstawienia"),
            Dlugi("StadNieObjetychProgramem"),
            Dlugi("PtakowWStadachNieObjetychProgramem"),
            Dlugi("StadZbadanychWRamachBadanWlascicielskich"),
            Dlugi("StadZbadanychWRamachBadanUrzedowych"),
            Dlugi("StadZbadanychWRamachBadanWlascicielskichIUrzedowych"),
            Tekst("JednorazowaObsadaPowyzej40000Ptakow", 3),
            Tekst("ZezwolenieZintegrowane", 15),
            Tekst("NazwaPodmiotu", 150),
            Tekst("GPSszerokosc", 20),
            Tekst("GPSdlugosc", 20),
            Dlugi("LiczbaKurnikow"),
            Memo("Uwagi"),
        });
}

// Names close to those of the farm table differ in meaning and type: StadObjetychProgramem there
// is a count, StadoObjeteProgramem here is a Text(3) yes/no mark. The bird figures are numbers in
// both tables. Code that handles the two alike must not mix up the near-identical names.
sql::Table SalmonellaStado() {
    return Tabela("Stado", Kolumny{Dlugi("IdStado")} + miejsceStada()
        + Kolumny{
            Tekst("RodzajStada", 30),
            Tekst("LiniaProdukcyjna", 50),
            Tekst("StadoObjeteProgramem", 3),
            Tekst("StadoDoroslychObjetychProgramem", 3),
            Dlugi("PtakowWStadzieWDniuWstawienia"),
            Tekst("StadoWOdchowieObjeteProgramem", 3),
            Dlugi("PtakowWStadzieWOdchowieWDniuWstawienia"),
            Tekst("StadoNieObjeteProgramem", 3),
            Dlugi("PtakowWStadzieNieObjetychProgramem"),
            Tekst("StadoZbadaneWRamachBadanWlascicielskich", 3),
            Tekst("StadoZbadaneWRamachBadanUrzedowych", 3),
            Tekst("StadoZbadaneWRamachBadanWlascicielskichIUrzedowych", 3),
            Data("DataPlanowanieBadania1"),
            Data("DataPlanowanieBadania2"),
            Data("DataPlanowanieBadania3"),
            Data("DataWstawieniaStada"),
            Data("DataLikwidacjiStada"),
            Tekst("WNIRzezni", 17),
        }
        + poprzednieStado() + szczepienieStada() + Kolumny{Memo("Uwagi")});
}

// Each test row carries its own copy of the owner, the flock's place and the vaccinations, so a
// later correction in Ferma or Stado does not change tests already stored. The bird and egg
// quantities come in two sets of four, with and without compensation, while the feed tonnage has
// columns for the compensated case alone. Repeated disinfection checks share one text of 100, so
// their dates cannot be sorted or compared as the Data columns can.
sql::Table SalmonellaBadanie() {
    return Tabela("Badanie", Kolumny{Dlugi("IdBadanie")} + miejsceStada() + poprzednieStado() + wlasciciel()
        + Kolumny{Dlugi("PtakowWStadzieWDniuWstawienia"), Tekst("EtapProdukcji", 20), Tekst("TypUtrzymania", 40)}
        + szczepienieStada()
        + Kolumny{
            Data("DataOstatniegoSzczepienia"),
            Tekst("TypProbki", 100),
            Data("DataPobrania"),
            Tekst("GodzPobrania", 5),
            Data("DataDoLab"),
            Tekst("GodzDoLab", 5),
            Data("DataZakBad"),
            Calk("WiekTyg"),
            Dlugi("PtakowWStadzieWDniuPobrania"),
            Tekst("RodzajMaterialu", 50),
            Tekst("Laboratorium", 50),
            Calk("ProbekPobranychZJednegoStada"),
            Tekst("Wynik", 7),
            Tekst("StwierdzonySerotyp", 50),
            Tekst("InnySerotyp", 50),
            Tekst("InnyWynik", 20),
            Dlugi("PtakowZniszczonychZOdszkodowaniem"),
            Dlugi("PtakowPoddanychObrobceZOdszkodowaniem"),
            Dlugi("JajZniszczonychZOdszkodowaniem"),
            Dlugi("JajNaProduktyJajeczneZOdszkodowaniem"),
            Dlugi("PtakowZniszczonychBezOdszkodowania"),
            Dlugi("PtakowPoddanychObrobceBezOdszkodowania"),
            Dlugi("JajZniszczonychBezOdszkodowania"),
            Dlugi("JajNaProduktyJajeczneBezOdszkodowania"),
            Dlugi("TonPaszZniszczonychZOdszkodowaniem"),
            Dlugi("TonPaszPoddanychObrobceZOdszkodowaniem"),
            Data("DataPobraniaNaSkutecznoscDezynfekcji"),
            Data("DataZakBadNaSkutecznoscDezynfekcji"),
            Tekst("WynikBadaniaNaSkutecznoscDezynfekcji", 100),
            Tekst("DatyKolejnychProbNaSkutecznoscDezynfekcji", 100),
            Tekst("Szczep", 15),
            Tekst("NrSprawozdaniaBadanSalmonella", 20),
            Tekst("NrRachunkuZaBadaniaSalmonella", 20),
            Tekst("NrSprawozdaniaBadanWodyStadoDodatnie", 20),
            Tekst("NrRachunkuZaBadaniaWodyStadoDodatnie", 20),
            Tekst("NrSprawozdaniaBadanPaszyStadoDodatnie", 20),
            Tekst("NrRachunkuZaBadaniaPaszyStadoDodatnie", 20),
            Tekst("NrSprawozdaniaBadanSciolkiStadoDodatnie", 20),
            Tekst("NrRachunkuZaBadaniaSciolkiStadoDodatnie", 20),
            Tekst("McPrzeslaniaInformacjiStwierdzenieSerotypu", 11),
            Memo("Uwagi"),
        });
}

// IdFerma, WNI and Kurnik are typed as in miejsceStada() but written out here, so a change to one
// of them there has to be repeated here. Kurnik is both the table's name and the column with the
// house number.
sql::Table SalmonellaKurnik() {
    return Tabela("Kurnik", {
        Dlugi("IdKurnik"),
        Dlugi("IdFerma"),
        Tekst("WNI", 17),
        Calk("Kurnik"),
        Tekst("Nazwa", 100),
        Dlugi("MaksymalnaObsada"),
    });
}

// The tables in the order the file's create procedure makes them.
QList<sql::Table> UkladSalmonella() {
    // Links such as IdFerma are plain columns, and no relation between tables is declared in these
    // lists.
    return {SalmonellaFerma(), SalmonellaStado(), SalmonellaBadanie(), SalmonellaKurnik()};
}

}  // namespace tavrel::db::programy
