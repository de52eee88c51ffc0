/*
 * Ties the pig programmes' shared billing code to the Aujeszky settings. OpisRozliczeniaAuj()
 * builds one declaration with the table, symbols, bill file, grid columns and the three window
 * types, and the windows and bill-filling functions read it from there. The remaining functions
 * are thin forwards: they add the declaration or just the table name and return the shared
 * function's answer unchanged, so a change in billing rules belongs in the shared code and a
 * change in Aujeszky texts belongs here.
 */
#include "programmes/aujeszky/billing/rachunek_auj.h"

#include "programmes/aujeszky/billing/FormModLiczAuj.h"

namespace tavrel::rozliczenia::aujeszky {

namespace {

// The saved bills grid: every column of the bill but the empty herd's, the few named
// ones under captions of their own.
QList<wspolne::ZrodloDanych::Kolumna> kolumnyRachunkow() {
    // The order here is the order in which the columns are handed to the grid. Each pair is field,
    // then caption, and is swapped on appending: {"DniaM", "Miejscowosc"} shows the field DniaM
    // under "Miejscowosc".
    static const std::pair<const char*, const char*> k[] = {
        {"LabNRGOSPOD", ""},   {"LabMIEJSCOWOSCPOBR", ""}, {"LabLekarz", ""},       {"LabDataPobr", ""},
        {"LabDataBadania", ""}, {"LabDataOdczytu", ""},    {"RachNr", ""},          {"LekarzNr", ""},
        {"Mc", ""},            {"Rok", ""},                {"DniaM", "Miejscowosc"}, {"DniaData", ""},
        {"IloscStad", "Ilość stad"}, {"LiczbaZ1", "Ilość próbek"}, {"Dla", ""},   {"W", ""},
        {"LabWlasciciel", ""}, {"Wlasciciel", "Miejsce badania"}, {"WykonaneDniaL1", "Dnia"}, {"GodzOdL1", "GodzOd"},
        {"GodzDoL1", "GodzDo"}, {"Sztuk", ""},             {"1sztL1", ""},          {"Kwota1L1", ""},
        {"2sztL1", ""},        {"Kwota2L1", ""},           {"6sztL1", ""},          {"Kwota6L1", ""},
        {"RazemUslugiL1", ""}, {"RazemUslugi", ""},        {"NazZuzLek1", ""},      {"NazZuzLek2", ""},
        {"NazZuzLek3", ""},    {"IlZuzLek1", ""},          {"IlZuzLek2", ""},       {"IlZuzLek3", ""},
        {"CenaZuzLek1", ""},   {"CenaZuzLek2", ""},        {"CenaZuzLek3", ""},     {"WartZuzLek1", ""},
        {"WartZuzLek2", ""},   {"WartZuzLek3", ""},        {"RazemZuzyte", ""},     {"DojazdKm", ""},
        {"DojazdStawka", ""},  {"RazemDojazd", ""},        {"Razem", ""},           {"Slownie", ""},
        {"Uwagi", ""}};
    QList<wspolne::ZrodloDanych::Kolumna> l;
    // A column without a caption of its own takes its field's declared heading.
    for (const auto& [pole, podpis] : k) l.append({QString::fromUtf8(podpis), QString::fromLatin1(pole)});
    return l;
}

}  // namespace

const OpisPlikuRachunkow& PlikRachunkowAuj() {
    // Must outlive the declaration below, which stores its address; a function-local static does.
    static const OpisPlikuRachunkow o = PlikRachunkowSwin(QStringLiteral("RACHUNEKAUJ"));
    return o;
}

const OpisRozliczeniaSwin& OpisRozliczeniaAuj() {
    // The lambda runs once, on the first call, so the declaration is complete before anyone sees
    // it and does not change afterwards.
    static const OpisRozliczeniaSwin o = [] {
        // The window types are template arguments here, which is why this source includes
        // FormModLiczAuj.h and the header does not. The kit's starting values come first, and the
        // assignments after it replace them with the Aujeszky ones.
        OpisRozliczeniaSwin d = OpisOkienSwin<FormModLiczAuj, FormModLiczAujL123, FormModLiczAujFaktura>(QStringLiteral("Auj"));
        d.program = QStringLiteral("Aujeszky");
        d.symbol = QStringLiteral("ChA");
        // The two symbols differ only in the case of the first letter, "ChA" here and "chA" for
        // the frame, and are kept as separate texts; one cannot be derived away without changing
        // the wording.
        d.symbolRamki = QStringLiteral("chA");
        d.nrBadania = true;
        d.tabela = TabelaRachunkowAuj;
        d.naglowekRachunkow = QStringLiteral("RACHUNKI ZAPISANE PRZEZ UŻYTKOWNIKA");
        d.plik = &PlikRachunkowAuj();
        d.kolumnyRachunkow = kolumnyRachunkow();
        return d;
    }();
    return o;
}

// The result is the shared function's own and is passed on as it stands.
bool WypelnijRachunekAuj(ModelRachunku& m, const sql::Row& wizyta, const DaneRachunkuAuj& d) {
    return WypelnijRachunekSwin(m, wizyta, d, OpisRozliczeniaAuj());
}

void WypelnijRachunekMiejscowoscAuj(ModelRachunku& m, const QString& miejscowosc, const sql::Row& biezacy,
                                    const QList<sql::Row>& wizyty, const DaneRachunkuAuj& d) {
    WypelnijRachunekMiejscowoscSwin(m, miejscowosc, biezacy, wizyty, d, OpisRozliczeniaAuj());
}

// Unlike its neighbours it passes no declaration: the travel bill is filled from the veterinarian
// and the given data alone.
void WypelnijRachunekDojazdAuj(ModelRachunku& m, const QString& lekarz, const DaneRachunkuAuj& d) {
    WypelnijRachunekDojazdSwin(m, lekarz, d);
}

void WypelnijRachunekStadoPusteAuj(ModelRachunku& m, const DaneRachunkuAuj& d) {
    WypelnijRachunekStadoPusteSwin(m, d, OpisRozliczeniaAuj());
}

// An empty optional means no refusal. Only the table name is Aujeszky's own; the checks themselves
// are shared.
std::optional<Odmowa> SprawdzZapisAuj(const ModelRachunku& m, const QString& kodPiw, const sql::Database& rachunki, bool nowy) {
    return SprawdzZapisSwin(m, kodPiw, rachunki, TabelaRachunkowAuj, nowy);
}

std::optional<int> TaSamaPracaAuj(const sql::Database& rachunki, const ModelRachunku& m) {
    return TaSamaPracaSwin(rachunki, TabelaRachunkowAuj, m);
}

}  // namespace tavrel::rozliczenia::aujeszky
