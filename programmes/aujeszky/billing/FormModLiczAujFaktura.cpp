/*
 * Shows the saved Aujeszky bills and reopens the selected one for editing. The anonymous opis()
 * gathers the table, grid columns, print texts and bill file that the base window is constructed
 * with. A single window is kept behind okno() and handed out by instancja(). ComEdytuj_Click takes
 * the grid's current row, loads it into the model of the one bill editor and only then shows that
 * editor modally, so the flags in g() and the model's loading state have to be settled before the
 * show.
 */
#include "programmes/aujeszky/billing/FormModLiczAujFaktura.h"

#include "core/globals.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "programmes/aujeszky/billing/FormModLiczAujL123.h"
#include "programmes/aujeszky/billing/plik_rachunkow_auj.h"
#include "programmes/aujeszky/billing/rachunek_auj.h"
#include "programmes/billing/okna_rozliczen.h"
#include "ui_FormModLiczAujFaktura.h"

#include <QPointer>

namespace tavrel::rozliczenia::aujeszky {

namespace {

// A QPointer becomes null by itself when the window is destroyed, for instance along with its
// parent, so instancja() then makes a new window instead of returning a dangling pointer.
QPointer<FormModLiczAujFaktura>& okno() {
    static QPointer<FormModLiczAujFaktura> o;
    return o;
}

QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatki() {
    // Each pair is field first, caption second, while Kolumna takes the caption first, so the
    // append below swaps them: {"IloscStad", "Ilość stad"} becomes the caption "Ilość stad" over
    // the field IloscStad.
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

OpisRachunkowZapisanych opis() {
    // The values are matched to the members by position alone, so a member added or moved in
    // OpisRachunkowZapisanych needs the same change here. The file description is passed by
    // address, which holds because PlikRachunkowAuj() returns an object living for the whole run.
    return {TabelaRachunkowAuj,
            kolumnySiatki(),
            QStringLiteral("RachunekL1L2L3Auj"),
            WartosciRachunku,
            QStringLiteral("ZestawRachAuj"),
            QStringLiteral("ZESTAWIENIE RACHUNKÓW AUJESZKY W PODZIALE NA LEKARZY, MIESIĄC: "),
            QStringLiteral("ChA"),
            WierszZestawieniaAuj,
            &PlikRachunkowAuj(),
            QStringLiteral("Aujeszky")};
}

}  // namespace

FormModLiczAujFaktura::FormModLiczAujFaktura(QWidget* rodzic)
    : OknoRachunkowZapisanych(opis(), rodzic), ui(std::make_unique<Ui::FormModLiczAujFaktura>()) {
    ui->setupUi(this);
    przygotuj();
}

FormModLiczAujFaktura::~FormModLiczAujFaktura() = default;

FormModLiczAujFaktura* FormModLiczAujFaktura::instancja() {
    // Made on the first request with the main window as its Qt parent, which then owns it.
    if (!okno()) okno() = new FormModLiczAujFaktura(g().OknoGlowne);
    return okno();
}

void FormModLiczAujFaktura::ComEdytuj_Click() {
    const auto wiersz = dane()->biezacy();
    // With no current row, as in an empty list, nothing is touched: neither the flags nor the
    // editor.
    if (!wiersz) return;
    FormModLiczAujL123* edytor = FormModLiczAujL123::instancja();
    ModelRachunku& m = *edytor->model();
    g().NowyRekord = false;
    m.ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);
    // The number of a bill already saved is not open to typing while it is edited.
    edytor->findChild<QWidget*>(QStringLiteral("TextRachNr"))->setEnabled(false);
    Klawisze(false);
    // The stored totals and words stand: the steps run by the loading do not overwrite them
    // with a services total made from the empty-herd value.
    m.ustawWczytywanie(true);
    try {
        WczytajRachunekAuj(m, *wiersz);
    } catch (const Blad&) {
        // A failed load undoes the loading mark and the Klawisze(false) before the message
        // appears, and the editor is not shown with a half-filled bill.
        m.ustawWczytywanie(false);
        Klawisze(true);
        bladOperacji(QStringLiteral("Edytowanie rachunku! "));
        return;
    }
    m.ustawWczytywanie(false);
    // Set a second time so that the bill counts as an existing one whatever the loading did to the
    // flag.
    g().NowyRekord = false;
    Klawisze(true);
    g().InicjujOkno = true;
    PokazModalnie(edytor);
}

}  // namespace tavrel::rozliczenia::aujeszky
