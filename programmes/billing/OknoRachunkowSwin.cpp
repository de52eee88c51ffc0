#include "programmes/billing/OknoRachunkowSwin.h"

#include "core/globals.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "programmes/billing/OknoEdytoraSwin.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunek_swin.h"
#include "ui_OknoRachunkowSwin.h"

#include <QLabel>

namespace tavrel::rozliczenia {

namespace {

QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatki() {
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

OpisRachunkowZapisanych opisRachunkow(const OpisRozliczeniaSwin& o) {
    return {o.tabela,
            kolumnySiatki(),
            o.szablonRachunku,
            WartosciRachunku,
            QStringLiteral("ZestawRachAuj"),
            QStringLiteral("ZESTAWIENIE RACHUNKÓW ") + o.duze() + QStringLiteral(" W PODZIALE NA LEKARZY, MIESIĄC: "),
            o.symbol,
            WierszZestawieniaSwin,
            o.plik,
            o.program};
}

}  // namespace

OknoRachunkowSwin::OknoRachunkowSwin(const OpisRozliczeniaSwin& o, QWidget* rodzic)
    : OknoRachunkowZapisanych(opisRachunkow(o), rodzic), ui(std::make_unique<Ui::OknoRachunkowSwin>()), opisSwin(o) {
    ui->setupUi(this);
    setObjectName(o.oknoRachunkow);
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("LabOpis"))) l->setText(o.naglowekRachunkow);
    przygotuj();
}

OknoRachunkowSwin::~OknoRachunkowSwin() = default;

void OknoRachunkowSwin::ComEdytuj_Click() {
    const auto wiersz = dane()->biezacy();
    if (!wiersz) return;
    OknoEdytoraSwin* edytor = opisSwin.edytor();
    ModelRachunku& m = *edytor->model();
    g().NowyRekord = false;
    m.ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);
    edytor->findChild<QWidget*>(QStringLiteral("TextRachNr"))->setEnabled(false);
    Klawisze(false);
    // The stored totals and words stand: the steps run by the loading do not overwrite them
    // with a services total made from the empty-herd value.
    m.ustawWczytywanie(true);
    try {
        WczytajRachunekSwin(m, *wiersz);
    } catch (const Blad&) {
        m.ustawWczytywanie(false);
        Klawisze(true);
        bladOperacji(QStringLiteral("Edytowanie rachunku! "));
        return;
    }
    m.ustawWczytywanie(false);
    g().NowyRekord = false;
    Klawisze(true);
    g().InicjujOkno = true;
    PokazModalnie(edytor);
}

}  // namespace tavrel::rozliczenia
