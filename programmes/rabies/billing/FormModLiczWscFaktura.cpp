/*
 * Gives the shared window of saved bills its rabies content: opis() names the table, the grid
 * columns, the report texts and the functions for rows and the bill file, and the base class works
 * from that. The window itself adds the two ways into the bill editor, a new bill and the current
 * one loaded. One instance is kept behind okno(); the rates window fetches it, binds its list and
 * only then shows it.
 */
#include "programmes/rabies/billing/FormModLiczWscFaktura.h"

#include "core/globals.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/billing/okna_rozliczen.h"
#include "platform/errors.h"
#include "programmes/rabies/billing/FormModLiczWscL123.h"
#include "programmes/rabies/billing/rachunek_wsc.h"
#include "programmes/rabies/billing/rachunki_wsc.h"
#include "programmes/rabies/billing/rejestr_rachunkow_wsc.h"
#include "ui_FormModLiczWscFaktura.h"

#include <QPointer>

namespace tavrel::rozliczenia::wscieklizna {

namespace {

// A QPointer turns null by itself when the window is destroyed, so instancja() then makes a new
// one instead of returning a dead address.
QPointer<FormModLiczWscFaktura>& okno() {
    static QPointer<FormModLiczWscFaktura> o;
    return o;
}

// Each pair is a column of the bills table and its heading. The names must match those
// KolumnyZapisuWsc() saves under. Silnik and Slownie are saved but have no place in this list.
QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatki() {
    return KolumnyRachunkow({
        {"LabMIEJSCOWOSCPOBR", ""},
        {"LabLekarz", ""},
        {"RachNr", ""},
        {"LekarzNr", ""},
        {"Mc", ""},
        {"Rok", ""},
        {"DniaM", "Miejscowosc"},
        {"DniaData", ""},
        {"Dla", ""},
        {"W", ""},
        {"Wlasciciel", "Usługi wykonane u ..."},
        {"WykonaneDniaL1", "W dniach"},
        {"BadanieWKierunku", "Badanie w kierunku"},
        {"Stawka1", "Stawka1"},
        {"Ilosc1", "Ilość1"},
        {"Kwota1", "Kwota1"},
        {"RazemUslugiL1", "Razem Usługi L1"},
        {"Stawka2", "Stawka2"},
        {"Ilosc2", "Ilość2"},
        {"Kwota2", "Kwota2"},
        {"Stawka3", "Stawka3"},
        {"Ilosc3", "Ilość3"},
        {"Kwota3", "Kwota3"},
        {"RazemUslugi", "Razem Usługi"},
        {"NazZuzLek1", ""},
        {"NazZuzLek2", ""},
        {"NazZuzLek3", ""},
        {"IlZuzLek1", ""},
        {"IlZuzLek2", ""},
        {"IlZuzLek3", ""},
        {"CenaZuzLek1", ""},
        {"CenaZuzLek2", ""},
        {"CenaZuzLek3", ""},
        {"WartZuzLek1", ""},
        {"WartZuzLek2", ""},
        {"RazemZuzyte", "Materiały zużyte"},
        {"DojazdKm", "Dojazd km"},
        {"DojazdStawka", ""},
        {"RazemDojazd", "Razem dojazd"},
        {"Razem", ""},
        {"Uwagi", ""}});
}

// The values go in by position and several are plain texts, so two swapped ones would still
// compile. The bill file is passed by address and must outlive the window.
OpisRachunkowZapisanych opis() {
    return {TabelaRachunkowWsc,
            kolumnySiatki(),
            QStringLiteral("RachunekL1L2L3Wsc"),
            WartosciRachunku,
            QStringLiteral("ZestawRachAuj"),
            QStringLiteral("ZESTAWIENIE RACHUNKÓW WŚCIEKLIZNY W PODZIALE NA LEKARZY, MIESIĄC: "),
            QStringLiteral("W"),
            WierszZestawieniaWsc,
            &PlikRachunkowWsc(),
            ProgramPlikuRachunkowWsc};
}

}  // namespace

// The base is built from opis() before the form exists, so whatever needs the boxes has to wait
// until setupUi has run.
FormModLiczWscFaktura::FormModLiczWscFaktura(QWidget* rodzic)
    : OknoRachunkowZapisanych(opis(), rodzic), ui(std::make_unique<Ui::FormModLiczWscFaktura>()) {
    ui->setupUi(this);
    przygotuj();
    connect(ui->ComDodaj, &QPushButton::clicked, this, [] { FormModLiczWscL123::instancja()->nowy(); });
}

FormModLiczWscFaktura::~FormModLiczWscFaktura() = default;

FormModLiczWscFaktura* FormModLiczWscFaktura::instancja() {
    if (!okno()) okno() = NoweOkno<FormModLiczWscFaktura>(g().OknoGlowne);
    return okno();
}

// Lets the bill editor reach the register without knowing its class: its constructor takes the
// address of this function.
OknoRachunkowZapisanych& RejestrRachunkowWsc() { return *FormModLiczWscFaktura::instancja(); }

void FormModLiczWscFaktura::ComEdytuj_Click() {
    edytujBiezacy([] { return EdytorZapisanego(FormModLiczWscL123::instancja()); }, WczytajRachunekWsc);
}

}  // namespace tavrel::rozliczenia::wscieklizna
