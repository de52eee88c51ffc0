#include "programmes/vaccination/billing/FormModLiczSzczepL123.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "programmes/vaccination/billing/rachunek_szczep.h"
#include "programmes/vaccination/billing/rejestr_rachunkow_szczep.h"
#include "ui_FormModLiczSzczepL123.h"


namespace tavrel::rozliczenia::szczep {

FormModLiczSzczepL123::FormModLiczSzczepL123(QWidget* rodzic)
    : OknoEdytoraRachunku({&NowyModelSzczep, TabelaRachunkowSzczep, &KolumnyZapisuSzczep, &SprawdzZapisSzczep, true,
                           &RejestrRachunkowSzczep,
                           // filled by the openers or computed
                           {"Text1sztL1", "TextIloscStad", "TextKwota1L1", "TextLiczbaZ1", "TextRazem", "TextRazemDojazd",
                            "TextRazemUslugi", "TextRazemUslugiL1", "TextRazemZuzyte", "TextWartPomoc", "TextWartZuzLek1",
                            "TextWartZuzLek2", "TextWartZuzLek3"}},
                          rodzic),
      ui(std::make_unique<Ui::FormModLiczSzczepL123>()) {
    ui->setupUi(this);
    // The remarks take Enter as a new line.
    PilnujUwag(ui->TextUwagi, {PoEnterze::NowyWiersz});
    // The keys of the drafted settlement row travel with the bill but are not shown.
    for (QLabel* l : {ui->LabNRGOSPOD, ui->LabMIEJSCOWOSCPOBR, ui->LabDataPobr, ui->LabLekarz, ui->LabDataBadania, ui->LabDataOdczytu})
        l->hide();
    polacz(KontrolkiEdytoraZ(*ui));
}

FormModLiczSzczepL123::~FormModLiczSzczepL123() = default;

}  // namespace tavrel::rozliczenia::szczep
