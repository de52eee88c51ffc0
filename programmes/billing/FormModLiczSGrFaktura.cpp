/*
 * Fits the shared window of saved bills to the bills with the sections L1 and L2L3. The base class
 * does the listing, printing and deleting; this code gives it a description with the table, grid
 * columns, print templates and row builders, and tells it how to reach the editor. The same single
 * instance is handed out as the register through which the editor refreshes and prints after a
 * save.
 */
#include "programmes/billing/FormModLiczSGrFaktura.h"

#include "programmes/billing/FormModLiczSGrL123.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/rejestr_rachunkow_sgr.h"
#include "programmes/billing/wypelnij_edytor.h"
#include "ui_FormModLiczSGrFaktura.h"

#include <QPointer>

namespace tavrel::rozliczenia {

namespace {

// Each pair is written field first, caption second, and is turned round when appended:
// {"IloscStad", "Ilość stad"} becomes the heading "Ilość stad" over the field IloscStad. The
// captions hold Polish letters and are decoded as UTF-8; the field names are plain ASCII.
QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatkiFaktury() {
    static const std::pair<const char*, const char*> k[] = {
        {"LabNRGOSPOD", ""},        {"LabMIEJSCOWOSCPOBR", ""},        {"LabLekarz", ""},
        {"LabDataPobr", ""},        {"LabDataBadania", ""},            {"LabDataOdczytu", ""},
        {"RachNr", ""},             {"LekarzNr", ""},                  {"Mc", ""},
        {"Rok", ""},                {"NaUzdrowieniu", "Na uzdr."},     {"DniaData", ""},
        {"IloscStad", "Ilość stad"}, {"LiczbaZ1", "Ilość Gr"},         {"LiczbaZ2", "Ilość Br"},
        {"LiczbaZ3", "Ilość EBB"},  {"LiczbaZ4", "Ilość BrOK"},        {"LiczbaZ5", "Ilość IBR/IPV"},
        {"LiczbaZ6", "Ilość Q"},    {"Wlasciciel", "Miejsce badania"}, {"WykonaneDniaL1", "Dnia L1"},
        {"GodzOdL1", ""},  {"GodzDoL1", ""},         {"WykonaneDniaL2L3", "Dnia L2L3"},
        {"GodzOdL2L3", ""}, {"GodzDoL2L3", ""},  {"Sztuk", ""},
        {"1sztL1", ""},             {"Kwota1L1", ""},                  {"2sztL1", ""},
        {"Kwota2L1", ""},           {"6sztL1", ""},                    {"Kwota6L1", ""},
        {"RazemUslugiL1", "Razem Usługi L1"}, {"1sztL2L3", ""},        {"Kwota1L2L3", ""},
        {"2sztL2L3", ""},           {"Kwota2L2L3", ""},                {"6sztL2L3", ""},
        {"Kwota6L2L3", ""},         {"RazemUslugiL2L3", "Razem Usługi L2L3"}, {"RazemUslugi", "Razem Usługi"},
        {"NazZuzLek1", ""},         {"NazZuzLek2", ""},                {"NazZuzLek3", ""},
        {"IlZuzLek1", ""},          {"IlZuzLek2", ""},                 {"IlZuzLek3", ""},
        {"CenaZuzLek1", ""},        {"CenaZuzLek2", ""},               {"CenaZuzLek3", ""},
        {"WartZuzLek1", ""},        {"WartZuzLek2", ""},               {"WartZuzLek3", ""},
        {"RazemZuzyte", "Razem materiały zużyte"}, {"DojazdKm", "Dojazd km"}, {"DojazdStawka", ""},
        {"RazemDojazd", "Razem dojazd"}, {"Razem", ""},                {"Slownie", ""},
        {"Uwagi", ""}};
    QList<wspolne::ZrodloDanych::Kolumna> l;
    // A column without a caption of its own takes its field's declared heading.
    for (const auto& [pole, podpis] : k) l.append({QString::fromUtf8(podpis), QString::fromLatin1(pole)});
    return l;
}

// The values are matched to the description by position, so their order must follow its fields.
// The first template and row builder print a single bill, the second pair the monthly list per
// vet. The bill file is given by address and has to outlive the description.
OpisRachunkowZapisanych opis() {
    return {QStringLiteral("Rachunek"),
            kolumnySiatkiFaktury(),
            QStringLiteral("RachunekL1L2L3"),
            WierszWydrukuRachunku,
            QStringLiteral("ZestawRach"),
            QStringLiteral("ZESTAWIENIE RACHUNKÓW W PODZIALE NA LEKARZY, MIESIĄC: "),
            QString(),
            WierszZestawieniaRachunkow,
            &PlikRachunkowSGr(),
            QString()};
}

}  // namespace

// The base class is built before this form's controls exist, so its work on them waits for
// przygotuj, which must follow setupUi.
FormModLiczSGrFaktura::FormModLiczSGrFaktura(QWidget* rodzic)
    : OknoRachunkowZapisanych(opis(), rodzic), ui(std::make_unique<Ui::FormModLiczSGrFaktura>()) {
    ui->setupUi(this);
    przygotuj();
}

FormModLiczSGrFaktura::~FormModLiczSGrFaktura() = default;

FormModLiczSGrFaktura* FormModLiczSGrFaktura::instancja() { return JednoOkno<FormModLiczSGrFaktura>(); }

// Lets the editor reach the register through the base type, without knowing this window's class.
OknoRachunkowZapisanych& RejestrRachunkowSGr() { return *FormModLiczSGrFaktura::instancja(); }

// The base picks the current bill and gets two functions: one yields the editor with its model and
// the setter for the kind of opening, the other loads the bill. The editor is fetched when the
// first function is called, not when the button is pressed.
void FormModLiczSGrFaktura::ComEdytuj_Click() {
    edytujBiezacy(
        [] {
            FormModLiczSGrL123* e = FormModLiczSGrL123::instancja();
            return EdytorRachunku{e, e->model(), [e](OtwarcieEdytora o) { e->przygotujOtwarcie(o); }};
        },
        WczytajRachunekSGr);
}

}  // namespace tavrel::rozliczenia
