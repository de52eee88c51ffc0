/*
 * Fills the dictionary tables of a new constants database from fixed lists built into the program.
 * One transaction call covers the species with the rows that hang on each of them, then the
 * materials and the diseases. Species carry their numbers in the list because their child rows
 * repeat them, while materials and diseases are numbered by their place. Nothing is looked up
 * before an insert, so the tables have to be empty beforehand.
 */
#include "db/slowniki_startowe.h"

namespace tavrel::db {

namespace {

// A std::initializer_list only points at its elements. That holds here because the entries are
// initialised in place at namespace scope; a Gatunek copied out of a function's local one would
// point at dead arrays.
struct Gatunek {
    int id;
    const char* nazwa;
    std::initializer_list<const char*> plcie;
    // Breeds and coat colours as code/name pairs.
    std::initializer_list<std::pair<const char*, const char*>> rasy;
    std::initializer_list<std::pair<const char*, const char*>> masci;
};

// The pigs are species 4: the start-up's sex fix-ups add their categories under that number.
const Gatunek gatunki[] = {
    {1, "Bydło", {"Krowa", "Jałówka", "Buhaj"},
     {{"HO", "holsztyńsko-fryzyjska"}, {"SM", "simentalska"}, {"PC", "polska czerwona"}, {"LM", "limousine"},
      {"CH", "charolaise"}},
     {{"CB", "czarno-biała"}, {"CZB", "czerwono-biała"}, {"CZ", "czerwona"}, {"C", "czarna"}}},
    {2, "Owce", {"Owca", "Baran"}, {}, {{"B", "biała"}, {"C", "czarna"}}},
    {3, "Kozy", {"Koza", "Kozioł"}, {}, {{"B", "biała"}}},
    {4, "Świnie", {"Knur", "Locha", "Tucznik", "Prosię", "Warchlak", "Wieprzek", "Dzik", "Świniodzik"}, {}, {}},
    {5, "Koniowate", {"Ogier", "Klacz", "Wałach"}, {}, {{"G", "gniada"}, {"K", "kara"}, {"S", "siwa"}, {"KA", "kasztanowata"}}},
    {6, "Psy", {"Pies", "Suka"}, {}, {}},
    {7, "Koty", {"Kot", "Kotka"}, {}, {}},
};

// IDTkanka is the place in this list counted from 1, so "krew pełna" gets 6. An entry put in the
// middle would shift the numbers after it away from those in databases already made.
const char* const materialy[] = {"surowica krwi bydła", "surowica krwi owiec", "surowica krwi kóz",
                                 "surowica krwi świń",  "surowica krwi koni",  "krew pełna", "mleko"};

// The diseases by the codes of the sample window's tests.
const std::pair<const char*, const char*> choroby[] = {
    {"EBB", "Enzootyczna białaczka bydła"}, {"Br", "Bruceloza bydła"},     {"BrOK", "Bruceloza owiec i kóz"},
    {"IBRIPV", "IBR/IPV"},                  {"NZK", "Niedokrwistość zakaźna koni"},
    {"ZSt", "Zaraza stadnicza"},            {"Nos", "Nosacizna"},           {"Q", "Gorączka Q"},
    {"Par", "Paratuberkuloza"},
};

// The lists hold Polish letters as UTF-8; a Latin-1 conversion would garble "Bydło".
QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void WpiszSlownikiStartowe(const sql::Database& baza) {
    baza.transaction([&] {
        for (const Gatunek& g : gatunki) {
            baza.insert(QStringLiteral("GATUNEK"), {{QStringLiteral("IDGatunek"), g.id}, {QStringLiteral("NazGatunek"), u(g.nazwa)}});
            for (const char* p : g.plcie)
                baza.insert(QStringLiteral("PLEC"), {{QStringLiteral("IDGatunek"), g.id}, {QStringLiteral("NazPlec"), u(p)}});
            // An empty list writes no rows: sheep get one GATUNEK row, two in PLEC, none here and
            // two in MASC.
            for (const auto& [kod, nazwa] : g.rasy)
                baza.insert(QStringLiteral("RASA"), {{QStringLiteral("IDGatunek"), g.id},
                                                     {QStringLiteral("KodRasa"), u(kod)},
                                                     {QStringLiteral("NazRasa"), u(nazwa)}});
            for (const auto& [kod, nazwa] : g.masci)
                baza.insert(QStringLiteral("MASC"), {{QStringLiteral("IDGatunek"), g.id},
                                                     {QStringLiteral("KodMasc"), u(kod)},
                                                     {QStringLiteral("NazMasc"), u(nazwa)}});
        }
        int id = 0;
        for (const char* m : materialy)
            baza.insert(QStringLiteral("TKANKA"), {{QStringLiteral("IDTkanka"), ++id}, {QStringLiteral("NazTkanka"), u(m)}});
        // The second table counts from 1 again: EBB is 1 and Par is 9.
        id = 0;
        for (const auto& [kod, nazwa] : choroby)
            baza.insert(QStringLiteral("CHOROBA"), {{QStringLiteral("IDChoroba"), ++id},
                                                    {QStringLiteral("KodChoroba"), u(kod)},
                                                    {QStringLiteral("NazChoroba"), u(nazwa)}});
    });
}

}  // namespace tavrel::db
