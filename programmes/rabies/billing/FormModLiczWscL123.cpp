/*
 * Fits the shared bill editor to the rabies bill. The constructor hands the base the model, the
 * table, the saved columns, the save check and the register, then limits and hides boxes and ties
 * the form to the model. nowy() takes the rates and vet from the rates window, reads the defaults
 * and the next number, fills the model and shows the editor. The same editor serves bill after
 * bill, so each draft overwrites what the last one left.
 */
#include "programmes/rabies/billing/FormModLiczWscL123.h"

#include "core/tabele.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/rabies/billing/rachunek_wsc.h"
#include "programmes/rabies/billing/rachunki_wsc.h"
#include "programmes/rabies/billing/rejestr_rachunkow_wsc.h"
#include "programmes/rabies/billing/warunki_wsc.h"
#include "ui_FormModLiczWscL123.h"

namespace tavrel::rozliczenia::wscieklizna {

FormModLiczWscL123::FormModLiczWscL123(QWidget* rodzic)
    : OknoEdytoraRachunku({[](QObject* r) -> ModelRachunku* { return new ModelRachunkuWsc(r); }, TabelaRachunkowWsc,
                           &KolumnyZapisuWsc, &SprawdzZapisWsc, false,
                           &RejestrRachunkowWsc,
                           // computed
                           {"TextKwota1", "TextKwota2", "TextKwota3", "TextRazemUslugiL1", "TextRazemUslugi",
                            "TextWartZuzLek1", "TextWartZuzLek2", "TextWartZuzLek3", "TextRazemZuzyte", "TextRazemDojazd",
                            "TextRazem"},
                           true},
                          rodzic),
      ui(std::make_unique<Ui::FormModLiczWscL123>()) {
    ui->setupUi(this);
    // No box takes more than its column holds, so that a save never fails on a length.
    const auto dlugosci = DlugosciPolWsc();
    // The limit reaches line edits only: for a box of another kind findChild returns null and the
    // key is passed over.
    for (auto it = dlugosci.begin(); it != dlugosci.end(); ++it)
        if (auto* e = findChild<QLineEdit*>(it.key())) e->setMaxLength(it.value());
    ui->TextUwagi->installEventFilter(this);
    // The staff line has no place on a rabies bill; the labels only carry the bill's keys.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->LabPomoc, ui->TextIlPomoc, ui->TextCenaPomoc, ui->TextWartPomoc, ui->LabNRGOSPOD,
                                                      ui->LabMIEJSCOWOSCPOBR, ui->LabLekarz, ui->LabDataPobr, ui->FrameStadoPuste})
        w->hide();
    // An unreadable vet list is reported and the constructor goes on; an exception let out here
    // would leave no editor at all.
    try {
        WypelnijComboPola(ui->ComboLekarz, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"), QStringLiteral("Nazwisko"),
                          QStringLiteral(" "), QString());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Form_Load"));
    }
    // The hide() above changed only the widget, so the model is told separately that the frame is
    // not shown.
    polacz(KontrolkiEdytoraZ(*ui));
    model()->ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);
}

FormModLiczWscL123::~FormModLiczWscL123() = default;

void FormModLiczWscL123::nowy() {
    const WarunkiWsc w = WarunkiRozliczeniaWsc();
    const Stawki& s = w.stawki;
    // Filled by position: no defaults yet and 1 as the number until the reads below replace them.
    // The third rate travels in za6, where the rates window puts its third box.
    DaneRachunkuWsc d{g().DataRobocza, QDate::currentDate(), std::nullopt, 1, w.lekarz, {s.za1, s.za2, s.za6}};
    try {
        d.ustawienia = g().BazaStale.first(QStringLiteral("SELECT * FROM Rachunek"));
        d.numer = NastepnyNumerRachunku(g().BazaRachunek, TabelaRachunkowWsc);
        // The number can be changed on a new bill, and SprawdzZapisWsc looks for a taken number
        // only on such a bill.
        ui->TextRachNr->setEnabled(true);
        WypelnijNowyRachunekWsc(*model(), d);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("ComDodaj_Click"));
        return;
    }
    // Reached only when the draft succeeded; a failed one returns earlier and leaves wiersz_ as it
    // was.
    wiersz_.reset();
    przygotujOtwarcie(OtwarcieEdytora::Nowy);
    PokazModalnie(this);
}

}  // namespace tavrel::rozliczenia::wscieklizna
