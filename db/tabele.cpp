#include "db/tabele.h"

#include "db/deklaracje.h"
#include "db/kolumna.h"
#include "db/programy/tabele_programow.h"
#include "db/tabele_robocze.h"
#include "platform/errors.h"

#include <algorithm>

namespace tavrel::db {

using sql::Column;
using sql::Table;
using T = sql::Typ;

namespace {
Column txt(const char* n, int size) { return {QString::fromUtf8(n), T::Text, size, true}; }
Column memo(const char* n) { return {QString::fromUtf8(n), T::Memo, 0, true}; }
Column dlugie(const char* n) { return {QString::fromUtf8(n), T::Long, 0, true}; }
Column tak(const char* n) { return {QString::fromUtf8(n), T::Boolean, 0, true}; }
Column data(const char* n) { return {QString::fromUtf8(n), T::Date, 0, true}; }
Column poj(const char* n) { return {QString::fromUtf8(n), T::Single, 0, true}; }
Column podw(const char* n) { return {QString::fromUtf8(n), T::Double, 0, true}; }
// A counter of a summary: a new row starts at 0, the builders only add to it.
// A printout's copy of a report table: its fields under another name.
Table kopia(const char* nazwa, Table t) {
    t.name = QString::fromUtf8(nazwa);
    return t;
}
Column licznik(const QString& n) { return {n, T::Long, 0, true, true}; }
Column ilosc(const QString& n) { return {n, T::Double, 0, true, true}; }
QList<Column> liczniki(std::initializer_list<const char*> nazwy) {
    QList<Column> r;
    for (const char* n : nazwy) r << licznik(QString::fromUtf8(n));
    return r;
}
// The herd-number and ear-tag sets of the summaries: one value per row.
Table zbior(const char* nazwa, const char* pole) { return {QString::fromUtf8(nazwa), {txt(pole, 50)}}; }

// The address block shared by the office, laboratory and veterinarian registers.
QList<Column> adres(int email) {
    return {txt("KodPocztowy", 6), txt("Miasto", 50), txt("Ulica", 50), txt("Telefon", 50),
            txt("Email", email)};
}
}  // namespace

const QList<Table>& tabeleStale() {
    static const QList<Table> tabele = {
        {"OPERATORZY",
         {txt("OP_NUMER", 3), txt("OP_NAZWISKO", 50), txt("OP_KLUCZ", 50), txt("OP_HASLO", 128),
          txt("OP_RODZAJ", 20), txt("OP_LOGIN", 20), txt("UprSerologia", 1), txt("UprGruzlica", 1),
          txt("UprChA", 1), txt("UprBTV", 1), txt("UprSzczepienia", 1), txt("UprCSF", 1),
          txt("UprWscieklizna", 1), txt("UprWlosien", 1), txt("UprSVD", 1), txt("UprFMD", 1),
          txt("UprASF", 1)}},
        // The institution record: one row, delivered with the database.
        {"PODATNIK",
         {txt("TX2", 255), txt("TX3", 255), txt("TX4", 255), txt("TX5", 255), txt("TX6", 255),
          txt("KodPIW1", 10), txt("KodPIW2", 10), txt("KodPIW", 10), txt("MailDAD", 50),
          txt("MailLab", 50), txt("MailLabAuj", 50), txt("MailLabBTV", 50), txt("MailLabCSF", 50),
          txt("MailLabWscieklizna", 50), txt("MailLabASF", 50), txt("MailLabAIV", 50),
          txt("MailLabWlosien", 50), txt("ZhwWlosien", 100), txt("Miejsc", 30), txt("Uzytkownik", 10),
          txt("Wersja", 20), txt("DrukSzerokiAuj", 1), txt("MailRaportSalmonella", 50)}},
        // Options, monthly flags and the rates of the billing modules, one row per key.
        {"PARAMETRY",
         {txt("KLUCZ", 50), txt("PARAM1", 255), txt("PARAM2", 255), tak("PARAM3"), txt("PARAM5", 50),
          txt("KOMENT", 255)}},
        // District and voivodeship offices.
        {"PIW", QList<Column>{txt("IDPIW", 8), txt("NAZWA", 100)} + adres(50) + QList<Column>{txt("Uwagi", 255)}},
        {"DAD", QList<Column>{txt("IDWIW", 8), txt("NAZWA", 100)} + adres(50) + QList<Column>{txt("Uwagi", 255)}},
        // Single-name dictionaries and the two that belong to a species.
        {"GATUNEK", {dlugie("IDGatunek"), txt("NazGatunek", 50), memo("UWAGI")}},
        {"PLEC", {dlugie("IDGatunek"), txt("NazPlec", 50)}},
        {"MASC", {dlugie("IDGatunek"), txt("KodMasc", 10), txt("NazMasc", 21)}},
        {"RASA", {dlugie("IDGatunek"), txt("KodRasa", 4), txt("NazRasa", 50)}},
        {"TKANKA", {dlugie("IDTkanka"), txt("NazTkanka", 50), memo("UWAGI")}},
        {"MPobrania", {dlugie("IDMPobrania"), txt("NazMPobrania", 50), memo("UWAGI")}},
        {"CHOROBA", {dlugie("IDChoroba"), txt("KodChoroba", 7), txt("NazChoroba", 30), memo("Norma")}},
        {"LABORATORIUM",
         QList<Column>{dlugie("IDLabor"), txt("Nazwa", 100)} + adres(30) + QList<Column>{memo("Uwagi")}},
        {"Lekarz",
         QList<Column>{dlugie("IDLekarz"), txt("NAZWA", 50), txt("Imie", 15), txt("Nazwisko", 20)} + adres(30) +
             QList<Column>{memo("Uwagi"), txt("KodPIW", 4)}},
        // Remark hints of the batch and sample windows.
        {"UwagiPartia", {dlugie("IDPODP"), txt("PODPOWIEDZ", 150)}},
        {"UwagiProbka", {dlugie("IDPODP"), txt("PODPOWIEDZ", 150)}},
        // The client register.
        {"ZAKLAD",
         {txt("IdRzezni", 14), txt("TypWNI", 30), txt("KodPIW", 4), txt("Nazwa", 100), txt("Miejscowosc", 30),
          txt("Ulica", 50), txt("KodPocztowy", 6), txt("Miasto", 30), txt("Telefon", 15), txt("Email", 100),
          memo("Uwagi"), txt("NIP", 13), txt("Nazwa2", 100), txt("Adres", 100), txt("Wojewodztwo", 50),
          txt("RODZAJ", 50)}},
    };
    return tabele;
}

const QList<Table>& tabeleRobot() {
    static const QList<Table> tabele = {
        // Header lines of the printouts (one row in use).
        {"OGOLNE",
         {txt("Naglowek1", 255), txt("Naglowek2", 255), txt("Naglowek3", 255), txt("Naglowek4", 255),
          txt("Naglowek5", 255), txt("Naglowek6", 255), txt("Naglowek7", 255), txt("Naglowek8", 255)}},
        // Localities of the year's herd seats by district, offered as a summary filter.
        {"MiejscowoscPIW", {txt("Miejscowosc", 50), txt("PIW", 10)}},
        // Report lines of the detail, history and listing summaries: the union of the
        // fields their builders write (each writes its own).
        {"SerWynik",
         [] {
             QList<Column> k{memo("UwagiPartia"), memo("UwagiBadanie"), dlugie("Partia"), dlugie("W2"), txt("W1", 50),
                             data("DataRozpBad"), txt("PIW", 10), txt("NazPIW", 255), txt("LECZNICA", 100),
                             txt("LEKARZ", 100), data("DataPobr"), txt("NazTkanka", 50), txt("NaUzdrowieniu", 10),
                             txt("NRGOSPOD", 50), txt("Wlasciciel", 255), txt("MIEJSCOWOSCPOBR", 255), txt("NrPosesja", 50),
                             memo("UwagiPartiaG"), dlugie("NrStado"), dlugie("NrProbki"), txt("NrKolczyka", 50),
                             txt("Gatunek", 50), txt("Rasa", 50), txt("Plec", 50), txt("Masc", 50),
                             {"Wiek", T::Single}, txt("WiekTyp", 10), txt("Ciaza", 10), txt("Wynik", 50),
                             data("DataZakBad"), txt("IlProbek", 10), kol::ZapisWieku()};
             for (int i = 1; i <= 6; ++i) k << data(QStringLiteral("DataPobr%1").arg(i).toUtf8().constData());
             for (int i = 1; i <= 6; ++i) k << memo(QStringLiteral("DataPobr%1%1").arg(i).toUtf8().constData());
             // The empty-herd history: the commune and the entries of no known year.
             k << txt("GMINA", 50) << memo("DataPobrUU");
             // The pig summaries: the herd's status and population, and the herd-type
             // counts of a commune.
             k << txt("Status", 100);
             for (const char* n : {"Ogolem", "Loch", "Knurow", "Tucznikow", "Prosiat", "Warchlakow"}) k << dlugie(n);
             k << liczniki({"ZarodoweStad", "ZarodoweZwierzat", "OpelnymStad", "OpelnymZwierzat", "TuczarnieStad",
                            "TuczarnieZwierzat"});
             return k;
         }()},
        // Herd seats gathered for a printout or a plan sheet: the herd registers' columns and
        // the kind, date and vet of the batch in which a herd was found.
        // (The register's Lekarz is that vet column, widened to a batch's vet.)
        {"Stado",
         [] {
             QList<Column> k = KolumnyStado();
             for (Column& c : k)
                 if (c.name.compare(QStringLiteral("Lekarz"), Qt::CaseInsensitive) == 0) c.size = 100;
             return k + QList<Column>{txt("Rodzaj", 30), data("DataPobr")};
         }()},
        // Tests asked for by species (serology).
        {"Zbadano", QList<Column>{txt("GATUNEK", 50)} +
                        liczniki({"IlProbek", "IlZwierzat", "EBB", "Br", "BrOK", "IBRIPV", "NZK", "Par", "Nos", "Q", "ZSt"})},
        // Samples or animals by species and age class.
        // The pig summaries key a row by its label, by a size range's lower bound
        // (Przedzial1) or by a herd-type letter and bound (Przedzial), and count per round.
        {"ZbadanoWiek", QList<Column>{txt("Gatunek", 100), txt("Przedzial", 20)} +
                            liczniki({"Przedzial1", "Przedzial2", "Przedzial3", "Ogolem", "1", "2", "3", "M"})},
        // One row of counts: herds of the age summaries, and the tuberculosis count summary.
        // The pig count summary adds the herd sizes, rounds 4 to 6 (monitoring and the two
        // healing rounds), the other results and the herd seats read with or without samples.
        {"GRIloscStad",
         liczniki({"IloscMiejscowosci", "IloscStad", "IloscStad1", "IloscStad2", "IloscStad3", "IloscZwierzat",
                   "IloscZwierzat1", "IloscZwierzat2", "IloscZwierzat3", "Kl1Dod", "Kl1DodUjem", "Kl1Ujem", "Kl2Dod",
                   "Kl2DodUjem", "Kl2Ujem", "Kl3Dod", "Kl3DodUjem", "Kl3Ujem"}) +
             liczniki({"IloscOgolem", "IloscStadAll", "IloscOgolemAll", "IloscStad4", "IloscStad5", "IloscStad6",
                       "IloscZwierzat4", "IloscZwierzat5", "IloscZwierzat6", "Kl4Dod", "Kl4DodUjem", "Kl4Ujem",
                       "Kl5Dod", "Kl5DodUjem", "Kl5Ujem", "Kl6Dod", "Kl6DodUjem", "Kl6Ujem", "Kl1Inne", "Kl2Inne",
                       "Kl3Inne", "Kl4Inne", "Kl5Inne", "Kl6Inne", "IloscStad1All", "IloscStad2All",
                       "IloscStad3All", "IloscStad4All", "IloscStad5All", "IloscStad6All"}) +
             // The ASF count summary: the PCR results of zones 1 to 4 in groups 5 to 8.
             liczniki({"IloscStad7", "IloscStad8", "IloscZwierzat7", "IloscZwierzat8", "Kl7Dod", "Kl7DodUjem", "Kl7Ujem",
                       "Kl7Inne", "Kl8Dod", "Kl8DodUjem", "Kl8Ujem", "Kl8Inne", "IloscStad7All", "IloscStad8All"})},
        // The collective summaries: one row per district.
        {"IloscStadZwBadan",
         QList<Column>{txt("PIW", 10), txt("NazPIW", 255)} +
             liczniki({"IlProbek", "IlStad", "IlZwierzat", "IlDod", "IlUjem", "IlWat", "IlInne", "IlProbek2", "IlStad2",
                       "IlZwierzat2", "IlDod2", "IlUjem2", "IlWat2", "IlInne2", "IlProbek3", "IlStad3", "IlZwierzat3",
                       "IlDod3", "IlUjem3", "IlWat3", "IlInne3", "IlStad2w1", "IlZwierzat2w1", "IlStad3w2",
                       "IlZwierzat3w2", "IlProbek4", "IlStad4", "IlStad4w3", "IlZwierzat4", "IlDod4", "IlUjem4",
                       "IlWat4", "IlInne4"})},
        // Herds due for their next sampling (Aujeszky, ASF farms, avian influenza): one row
        // per herd, with the sampling that put it on the list and the suggested date.
        {"SprStadoAuj", {dlugie("Partia"), txt("NrGospod", 13), txt("Wlasciciel", 30), txt("MiejscowoscPobr", 30),
                         txt("NrPosesja", 20), data("DataPobr1"), data("DataPobr"), txt("BadanieNr1", 1),
                         data("DataZbadaj2"), txt("Rodzaj", 30), txt("Wykrzyknik", 1)}},
        // The monthly reports printed: the month rows and (the "2" tables) the cumulative
        // rows shown, with the fields of their report tables.
        kopia("BADANIEZWALCZANIE", programy::SprBadZwalcz()),
        kopia("BADANIEZWALCZANIE2", programy::SprBadZwalcz()),
        kopia("SprSzczep", programy::SprStadSzczep()),
        kopia("Statusy", programy::Statusy()),
        kopia("Statusy2", programy::Statusy()),
        kopia("StalyMonitoring", programy::StalyMonitoring()),
        kopia("StalyMonitoring2", programy::StalyMonitoring()),
        // Herd numbers, or pairs of a herd number and its status.
        {"StadoTMP", {txt("NrGospod", 50), txt("Status", 100)}},
        zbior("Stado1TMP", "NrGospod"),
        zbior("Stado2TMP", "NrGospod"),
        zbior("Stado3TMP", "NrGospod"),
        zbior("Stado4TMP", "NrGospod"),
        zbior("Stado5TMP", "NrGospod"),
        zbior("Stado6TMP", "NrGospod"),
        zbior("StadoTMPAll", "NrGospod"),
        zbior("ZwierzeTMP", "NrKolczyka"),
        zbior("Zwierze2TMP", "NrKolczyka"),
        zbior("Zwierze3TMP", "NrKolczyka"),
        // Localities: those already counted by a summary, by district (Miejscowosc, PIW),
        // and those offered as a settlement's filter (MIEJSCOWOSCPOBR).
        {"MiejscowoscTMP", {txt("Miejscowosc", 50), txt("PIW", 10), txt("MIEJSCOWOSCPOBR", 30)}},
        // Tuberculin used per test day, veterinarian, locality and pair of series.
        {"IloscBoviAvi",
         QList<Column>{data("DataPobr"), txt("Lekarz", 100), txt("MIEJSCOWOSCPOBR", 255), txt("SeriaTestB", 15),
                       txt("SeriaTestA", 15)} +
             liczniki({"SztGr", "StadGr"}) +
             QList<Column>{ilosc("IlAmpulekB"), ilosc("IlAmpulekA"), ilosc("IlAmpulekBU"), ilosc("IlAmpulekAU")} +
             liczniki({"SztEBB", "StadEBB", "SztBr", "StadBr", "IlStadPustych"})},
        // The readings of a tuberculosis result sheet, declared with the printouts' work
        // tables; the sample windows keep in it the animals they have taken over (by NrProbki).
        tabela(tabeleRoboczeProtokolu(), QStringLiteral("BadanieGr")),
        // The settlement of the billing windows: one row per herd visit (herd number and
        // date) of the period, its head and test counts (with the herd's pigs of an Aujeszky
        // visit), and the amounts and marks of the three tiers (first head, heads 2 to 5, heads above 5) of the tuberculin (Gr) and
        // serology (S) parts. Rows keep the order they were added in.
        {TabelaWyliczen,
         {dlugie("PartiaGr"), dlugie("PartiaS"), dlugie("PartiaG"), data("DataPobr"), data("DataBadania"),
          data("DataOdczytu"), txt("NaUzdrowieniu", 2), txt("NRGOSPOD", 13), txt("Wlasciciel", 30),
          txt("MIEJSCOWOSCPOBR", 30), txt("NrPosesja", 20), dlugie("StadoZwierzatOgolem"), txt("Lekarz", 30),
          dlugie("OgolemGr"),
          poj("IlAmpulekB"), poj("IlAmpulekA"), poj("IlAmpulekBU"), poj("IlAmpulekAU"), dlugie("OgolemS"),
          dlugie("IloscEBB"), dlugie("IloscBr"), dlugie("IloscBrOK"), dlugie("IloscIBRIPV"), dlugie("IloscQ"),
          dlugie("Kolczyki"), podw("Za1sztGr"), txt("M1sztGr", 50), podw("Za2sztGr"), txt("M2sztGr", 50),
          podw("Za6sztGr"), txt("M6sztGr", 50), podw("Za1sztS"), txt("M1sztS", 50), podw("Za2sztS"),
          txt("M2sztS", 50), podw("Za6sztS"), txt("M6sztS", 50), podw("RazemGr"), podw("RazemS"),
          podw("Razem"), txt("NazZuzLek1", 20), txt("IlZuzLek1", 30)}},
        // The vets of the month's batches, offered as the settlement's vet choice.
        {"LekarzTMP", {txt("Lekarz", 100)}},
        // The one bill being printed from a settlement window's bill frame: the frame's
        // texts as shown (amounts only when they are numbers) and the issuer's lines.
        {"Rachunek",
         {txt("BadanieGatunek", 50), txt("DniaM", 50), txt("DniaData", 50), txt("SymbolZ1", 10), txt("LiczbaZ1", 20),
          txt("SymbolZ2", 10), txt("LiczbaZ2", 20), txt("RachNr", 100), txt("Dla", 50), txt("W", 100),
          txt("WykonaneDnia", 255), txt("GodzOd", 5), txt("GodzDo", 5), txt("Wlasciciel", 255), txt("Sztuk", 255),
          txt("1szt", 100), txt("2szt", 100), txt("6szt", 100), txt("Kwota1", 30), txt("Kwota2", 30),
          txt("Kwota6", 30), txt("RazemUslugi", 30), txt("Razem", 30), txt("Slownie", 255), memo("Uwagi"),
          txt("RazemDojazd", 30), txt("DojazdKm", 30), txt("DojazdStawka", 30), txt("BadanieNa", 50),
          txt("NazZuzLek1", 50), txt("NazZuzLek2", 50), txt("NazZuzLek3", 50), txt("IlZuzLek1", 30),
          txt("IlZuzLek2", 30), txt("IlZuzLek3", 30), txt("CenaZuzLek1", 30), txt("CenaZuzLek2", 30),
          txt("CenaZuzLek3", 30), txt("WartZuzLek1", 30), txt("WartZuzLek2", 30), txt("WartZuzLek3", 30),
          txt("RazemZuzyte", 30), txt("L123", 10), txt("W1", 50), txt("W2", 50), txt("W3", 50), txt("W4", 50),
          txt("W5", 50), txt("W6", 50), txt("W7", 50)}},
        // The saved bill being printed (one row), or the bills of the month summary: every
        // column of a serology and tuberculosis, an Aujeszky or a rabies bill row and two composed
        // print lines.
        {"RachunekL1L2L3",
         [] {
             QList<Column> k = KolumnyFaktura();
             k << txt("DoBadanWkierunku", 100) << memo("DrukWykonaneDniaL1");
             // The pig programmes' bills (Aujeszky, ASF farms: one set of columns), the
             // bluetongue bills (with their species), the vaccination and the rabies bills
             // print through the same table: their columns the others lack.
             for (const auto& kolumny : {KolumnyFakturaAuj(), KolumnyFakturaBTV(), KolumnyFakturaSzczep(), KolumnyFakturaWsc()})
                 DolaczKolumny(k, kolumny);
             // The issuer's lines that a vaccination bill prints.
             for (const char* w : {"W1", "W2", "W3", "W4", "W5", "W6", "W7"}) k << txt(w, 50);
             return k;
         }()},
    };
    return tabele;
}

}  // namespace tavrel::db
