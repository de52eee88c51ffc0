// The three monthly files: their tables and the fields of each line, as the office's
// software reads them field by field.
#include "db/programy/bazy_programow.h"
#include "db/serologia.h"
#include "exports/wysylka_miesieczna.h"

namespace tavrel::eksport {

namespace {

// The batch line's first fields, shared by the three files; "" is an always-empty field.
const QStringList PoczatekPartii{"Partia",    "Powiat",    "IlProbek", "Oznaczenie",  "",          "Lecznica", "Lekarz",
                                 "KODKRAJ",   "NazTkanka", "DataPobr", "DataDoLab",   "DataRozpBad", "DataZakBad"};
// Fields 14 to 19 of the Aujeszky and bluetongue batch lines.
const QStringList DalszaPartiaAujBtv{"", "", "BadanieNr", "Uwagi", "", "DataWyniki"};

// The words of a file: its name part, marker, question, no-data module, mail subject, and
// the offer's opening.
Deklaracja slowa(const char* nazwa, const char* znacznik, const char* pytanie, const char* modul, const char* temat,
                 const char* gotowy) {
    Deklaracja d;
    d.nazwa = QString::fromUtf8(nazwa);
    d.znacznik = QString::fromUtf8(znacznik);
    d.pytanie = QString::fromUtf8(pytanie);
    d.modulBrakuDanych = QString::fromUtf8(modul);
    d.temat = QString::fromUtf8(temat);
    d.gotowy = QString::fromUtf8(gotowy);
    return d;
}
const char* const Spakowano = "Plik spakowano w katalogu: ";

}  // namespace

const Deklaracja& Serologia() {
    static const Deklaracja d = [] {
        Deklaracja d = slowa("Serologia", "SER", "Serologia", "serologii", "Serologia", Spakowano);
        // The serology month is a district's: with none set the clerk is asked for it first,
        // as the settlements ask.
        d.lancuch = [](const db::Okres& o) {
            return db::ComTworzBazyPowiatu(o, QStringLiteral("Aby wysłać dane do DAD musisz wcześniej uzupełnić 4-cyfrowy "
                                                             "kod powiatu w danych użytkownika!"));
        };
        d.sprawdz = &SprPusteProbki;
        d.sekcje = {
            {"Partia", PoczatekPartii + QStringList{"NaUzdrowieniu", "", "", "", "Uwagi", "", "DataWyniki"}},
            {"PartiaG", {"Partia", "PartiaG", "NrGospod", "Wlasciciel", "MiejscowoscPobr", "NrPosesja", "Uwagi", ""}},
            {"Badanie",
             {"PartiaG", "", "NrStado", "NrProbki", "NrKolczyka", "Gatunek", "Rasa", "Plec", "Masc", "Wiek", "WiekTyp",
              "Ciaza", "BadajEBB", "BadajBr", "BadajNZK", "BadajZSt", "BadajNos", "BadajQ", "BadajIBRIPV", "BadajPar",
              "BadajBrOK", "Uwagi", "NieBadaj", ""}},
            {"EBB", {"Partia", "NrProbki", "Elisa", "ID", "WynikOgolny"}},
            {"Br", {"Partia", "NrProbki", "OKAP", "OAmiano", "OAIU", "Elisa", "OWDmiano", "OWDmjpwd", "WynikOgolny"}},
            {"NZK", {"Partia", "NrProbki", "Wynik"}},
            {"ZSt", {"Partia", "NrProbki", "OWDmiano", "Wynik"}},
            {"Nos", {"Partia", "NrProbki", "OWDmiano", "Wynik"}},
            {"Q", {"Partia", "NrProbki", "OWDmiano", "Wynik"}},
            {"IBRIPV", {"Partia", "NrProbki", "Wynik"}},
            {"Par", {"Partia", "NrProbki", "Wynik"}},
            {"BrOK", {"Partia", "NrProbki", "OKAP", "OWDmiano", "OWDmjpwd", "WynikOgolny"}},
        };
        return d;
    }();
    return d;
}

const Deklaracja& Aujeszky() {
    static const Deklaracja d = [] {
        Deklaracja d = slowa("Aujeszky", "AUJ", "Aujeszky", "choroby Aujeszky'ego", "Aujeszky", Spakowano);
        d.lancuch = [](const db::Okres& o) { return db::programy::ComTworzBazyAuj(o); };
        d.sekcje = {
            {"Partia", PoczatekPartii + DalszaPartiaAujBtv + QStringList{"BadanieNrX"}},
            {"PartiaG",
             {"Partia", "PartiaG", "NrGospod", "MiejscowoscPobr", "Uwagi", "Wlasciciel", "NrPosesja", "MiejscowoscPobr1",
              "NrPosesja1", "Wolne", "Rodzaj", "Ogolem", "Budynkow", "BudynekNr", "Status", "WBudynku", "LochKnur",
              "Tucznikow", "Powtorne", "Loch", "Knurow", "Prosiat", "Warchlakow"}},
            {"Badanie",
             {"PartiaG", "", "NrStado", "NrProbki", "NrKolczyka", "Gatunek", "Plec", "Wiek", "WiekTyp", "KodKreskowy",
              "NrIndywidualny", "Uwagi", "NieBadaj", "Elisa", "Wynik", ""}},
        };
        return d;
    }();
    return d;
}

const Deklaracja& Bluetongue() {
    static const Deklaracja d = [] {
        // No question: the menu entry goes straight to the month.
        Deklaracja d = slowa("BTV", "BTV", "", "BTV", "BTV", "");
        d.gotowy = NiespakowanyGotowy;
        d.pakujPoRamkach = true;
        d.lancuch = [](const db::Okres& o) { return db::programy::ComTworzBazyBTV(o); };
        d.uklad = Uklad::Grupowany;
        d.sekcje = {
            {"Partia", PoczatekPartii + DalszaPartiaAujBtv},
            {"PartiaG",
             {"Partia", "PartiaG", "NrGospod", "MiejscowoscPobr", "Uwagi", "Wlasciciel", "NrPosesja", "MiejscowoscPobr1",
              "NrPosesja1", "Ogolem", "Budynkow", "BudynekNr", "WBudynku", "Obserwowane", ""}},
            {"Badanie",
             {"PartiaG", "", "NrStado", "NrProbki", "NrKolczyka", "Gatunek", "Rasa", "Plec", "Masc", "Wiek", "WiekTyp",
              "Ciaza", "KodKreskowy", "PozaPlanem", "Uwagi", "NieBadaj", "Elisa", "Wynik", ""}},
        };
        return d;
    }();
    return d;
}

}  // namespace tavrel::eksport
