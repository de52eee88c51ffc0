/*
 * Holds the fixed table that ties each serology test to its flag column, controls, result table
 * and result columns, and the two orders in which the tests are worked through. Tests are passed
 * about as indexes: the orders list them, and TestNr turns an index into its table entry.
 */
#include "programmes/common/probki_testy.h"

namespace tavrel::wspolne {

// Each index has to stand in an order exactly once: a test left out would be skipped, and a short
// list would be filled up with 0, which is EBB again.
const std::array<int, LiczbaTestow> KolejnoscWynikow{EBB, Br, NZK, IBRIPV, Par, ZSt, Nos, Q, BrOK};
const std::array<int, LiczbaTestow> KolejnoscOdznaczania{EBB, Br, NZK, ZSt, Nos, Par, IBRIPV, Q, BrOK};

// The entries follow the enum TestProbki, because TestNr uses the enum value as the position. The
// last result column of an entry is the one KolWynik takes as the main result.
const std::array<TestSerologiczny, LiczbaTestow>& TestyProbek() {
    static const std::array<TestSerologiczny, LiczbaTestow> t{{
        {"EBB", "BadajEBB", "CheckBadEBB", "CheckBadEBBW", "LabelEBB", "EBB", "EBB", "EBB",
         {{"Elisa", "ComboEBBElisa"}, {"ID", "ComboEBBID"}, {"WynikOgolny", "ComboEBBWynikOgolny"}}},
        {"Br", "BadajBr", "CheckBadBr", "CheckBadBrW", "LabelBr", "Br", "BR", "Br",
         {{"OKAP", "ComboBrOKAP"},
          {"OAmiano", "TextBrOAmiano"},
          {"OAIU", "TextBrOAIU"},
          {"OWDmiano", "TextBrOWDmiano"},
          {"OWDmjpwd", "TextBrOWDmjpwd"},
          {"Elisa", "ComboBrElisa"},
          {"WynikOgolny", "ComboBrWynikOgolny"}}},
        {"NZK", "BadajNZK", "CheckBadNZK", "CheckBadNZKW", "LabelNZK", "NZK", "NZK", "NZK", {{"Wynik", "ComboNZKWynik"}}},
        {"ZSt", "BadajZSt", "CheckBadZSt", "CheckBadZStW", "LabelZSt", "ZSt", "ZST", "ZSt",
         {{"OWDmiano", "TextZStOWDmiano"}, {"Wynik", "ComboZStWynik"}}},
        {"Nos", "BadajNos", "CheckBadNos", "CheckBadNosW", "LabelNos", "Nos", "NOS", "Nos",
         {{"OWDmiano", "TextNosOWDmiano"}, {"Wynik", "ComboNosWynik"}}},
        {"Q", "BadajQ", "CheckBadQ", "CheckBadQW", "LabelQ", "Q", "Q", "Q",
         {{"OWDmiano", "TextQOWDmiano"}, {"Wynik", "ComboQWynik"}}},
        {"IBRIPV", "BadajIBRIPV", "CheckBadIBRIPV", "CheckBadIBRIPVW", "LabelIBRIPV", "IBRIPV", "IBRIPV", "IBRIPV",
         {{"Wynik", "ComboIBRIPVWynik"}}},
        {"Par", "BadajPar", "CheckBadPar", "CheckBadParW", "LabelPar", "Par", "PAR", "Par", {{"Wynik", "ComboParWynik"}}},
        {"BrOK", "BadajBrOK", "CheckBadBrOK", "CheckBadBrOKW", "LabelBrOK", "BrOK", "BROK", "BrO/K",
         {{"OKAP", "ComboBrOKOKAP"},
          {"OWDmiano", "TextBrOKOWDmiano"},
          {"OWDmjpwd", "TextBrOKOWDmjpwd"},
          {"WynikOgolny", "ComboBrOKWynikOgolny"}}},
    }};
    return t;
}

}  // namespace tavrel::wspolne
