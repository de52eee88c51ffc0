/*
 * Edits one bill with the sections L1 and L2L3 and writes it to the Rachunek table. The opener
 * fills the model, names the kind of opening through przygotujOtwarcie and then shows the window.
 * That kind, kept in otwarcie_, decides both how the window sets itself up and whether zapisz
 * inserts a new bill or updates a saved one. After a save the register of saved bills is
 * refreshed, prints the bill if asked and may load the next one into this same editor.
 */
#include "programmes/billing/FormModLiczSGrL123.h"
#include "programmes/billing/okna_rozliczen.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/billing/kwota.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/okno_edytora.h"
#include "programmes/billing/rejestr_rachunkow_sgr.h"
#include "programmes/billing/zapis_rachunku.h"
#include "ui_FormModLiczSGrL123.h"

#include <QKeyEvent>
#include <QPointer>
#include "platform/desktop/pola/pole_godziny.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/pola/po_wejsciu_fokusu.h"
#include <QTimer>

namespace tavrel::rozliczenia {

namespace {

const QString TabelaRachunkow = QStringLiteral("Rachunek");

// The boxes that cannot take the focus in voivodeship "14": they are filled by the openers
// or computed.
QStringList pomijane() {
    // Names are joined from a box and a section: "Text1szt" and "L1" give "Text1sztL1", so eleven
    // boxes and two sections make 22 names. TextRazemUslugi without a section is a separate box
    // and is added below. A renamed control must be renamed here too, as the constructor passes
    // over names it cannot find.
    QStringList p;
    for (const char* s : {"L1", "L2L3"})
        for (const char* b : {"Text1szt", "Text2szt", "Text6szt", "TextKwota1", "TextKwota2", "TextKwota6", "TextUslugi",
                              "TextNizszeNiz", "TextUslugiPlus15", "TextUslugiPlus20", "TextRazemUslugi"})
            p << QString::fromLatin1(b) + QString::fromLatin1(s);
    p << QStringLiteral("TextRazemUslugi") << QStringLiteral("TextIloscStad");
    for (int i = 1; i <= 6; ++i) p << QStringLiteral("TextLiczbaZ%1").arg(i) << QStringLiteral("TextWartZuzLek%1").arg(i);
    p << QStringLiteral("TextRazemZuzyte") << QStringLiteral("TextRazemDojazd") << QStringLiteral("TextRazem");
    return p;
}

}  // namespace

// Read from the main window's label at each call and not stored, so the editor follows a change of
// district.
QString KodPiw() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }

FormModLiczSGrL123::FormModLiczSGrL123(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczSGrL123>()),
      model_(new ModelRachunku({QStringLiteral("L1"), QStringLiteral("L2L3")}, 6, this)) {
    ui->setupUi(this);
    ui->TextDniaData->setText(dataTekst(QDate::currentDate()));
    ui->ComboSilnik->setEditText(QStringLiteral("powyżej 900 cm3"));
    for (QComboBox* c : {ui->ComboNazZuzLek4, ui->ComboNazZuzLek5, ui->ComboNazZuzLek6}) c->setEditText(QString());
    ui->ComboTerminDni->setEditText(QString());
    for (const QString& p : pomijane())
        if (QWidget* w = findChild<QWidget*>(p)) w->installEventFilter(this);
    ui->TextDojazdKm->installEventFilter(this);
    ZaznaczPoWejsciu(ui->TextDojazdKm);  // typed over as the focus comes in
    ui->TextUwagi->installEventFilter(this);
    // These labels carry data of the bill, not captions. They stay hidden, yet zapisz compares
    // LabDataPobr and LabDataBadania to find a bill for the same work.
    for (const char* l : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabDataPobr", "LabLekarz", "LabDataBadania", "LabDataOdczytu"})
        Kontrolka<QWidget>(this, QString::fromLatin1(l))->hide();
    PowiazEdytor(this, model_);

    connect(ui->CheckNaUzdr, &QCheckBox::toggled, this, &FormModLiczSGrL123::kolorUzdrowienia);
    // activated reports the user's choice alone, so an engine set by code does not bring up the
    // question about the rate.
    connect(ui->ComboSilnik, &QComboBox::activated, this, [this] { PytajOStawkeSilnika(this, *model_, KodPiw()); });
    connect(ui->ComPrzeliczTermin, &QPushButton::clicked, model_, &ModelRachunku::przeliczTermin);
    connect(ui->ComDniaData, &QPushButton::clicked, this, [this] { kalendarz(QStringLiteral("TextDniaData")); });
    connect(ui->ComDataKosztu, &QPushButton::clicked, this, [this] { kalendarz(QStringLiteral("TextDataKosztu")); });
    connect(ui->ComCzas, &QPushButton::clicked, this, &FormModLiczSGrL123::czas);
    PolaczZapis(ui->ComZapisz, this, [this] { zapisz(); });
    connect(ui->ComZapamietaj, &QPushButton::clicked, this, &FormModLiczSGrL123::zapamietaj);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
}

FormModLiczSGrL123::~FormModLiczSGrL123() = default;

FormModLiczSGrL123* FormModLiczSGrL123::instancja() { return JednoOkno<FormModLiczSGrL123>(); }

// The kind is kept beyond the showing because zapisz needs it as well. Not every kind asks for the
// set-up, so boxes filled by the opener can be left alone.
void FormModLiczSGrL123::przygotujOtwarcie(OtwarcieEdytora o) {
    otwarcie_ = o;
    ustawienie_.zadaj(UstawiaEdytor(o));
}

void FormModLiczSGrL123::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ustawienie_.wez()) aktywacja();
}

// A saved bill just gets the "next" box shown and keeps its contents. For a new bill the set-up
// depends on the district: "3005" stops at the prefix test, "1402" has the last three material
// lists emptied, and "1415" also gets a disposal item in the fourth and fifth while the sixth
// stays empty.
void FormModLiczSGrL123::aktywacja() {
    const QString kod = KodPiw();
    if (!NowyRachunek(otwarcie_)) {
        ui->CheckNast->show();
        return;
    }
    // Hiding the box is not enough: zapisz reads its state even when it is hidden, and a tick left
    // from a saved bill would open another bill after this one.
    ui->CheckNast->setChecked(false);
    ui->CheckNast->hide();
    if (kod.left(2) != QLatin1String("14")) return;
    for (QComboBox* c : {ui->ComboNazZuzLek4, ui->ComboNazZuzLek5, ui->ComboNazZuzLek6}) {
        c->clear();
        c->setEditText(QString());
    }
    if (kod != QLatin1String("1415")) return;
    const std::pair<QComboBox*, QString> utylizacja[] = {{ui->ComboNazZuzLek4, QStringLiteral("Bovituberkulina (utylizacja)")},
                                                          {ui->ComboNazZuzLek5, QStringLiteral("Avituberkulina (utylizacja)")}};
    for (const auto& [c, nazwa] : utylizacja) {
        c->addItem(nazwa);
        c->setEditText(nazwa);
    }
}

// The shared editor rules see each event first. Returning true stops it from reaching the box;
// anything else takes the normal path.
bool FormModLiczSGrL123::eventFilter(QObject* o, QEvent* e) {
    if (ZdarzenieEdytora(this, o, e, KodPiw())) return true;
    return QDialog::eventFilter(o, e);
}

void FormModLiczSGrL123::kolorUzdrowienia(bool zaznaczone) {
    ui->CheckNaUzdr->setStyleSheet(zaznaczone ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void FormModLiczSGrL123::kalendarz(const QString& pole) { WybierzDateEdytora(this, *model_, pole); }

// The hours are checked on request in district "1415" alone. A text in the L2L3 date box that is
// no date counts as no injection.
void FormModLiczSGrL123::czas() {
    if (KodPiw() != QLatin1String("1415")) return;
    const bool zIniekcja = DataPola(model_->tekst(QStringLiteral("TextWykonaneDniaL2L3"))).has_value();
    if (const auto o = SprawdzGodziny(*model_, zIniekcja)) PokazOdmowe(this, *o);
}

// Each refusal returns before the write and leaves the editor open with the user's entries. The
// order is hours, amounts, contents, number, then the search for the same work.
void FormModLiczSGrL123::zapisz() {
    if (!GodzinyDoZapisu(this)) return;
    const bool nowy = NowyRachunek(otwarcie_);
    // The amounts are settled before the check, so what is checked is what will be stored.
    model_->ustalKwoty();
    if (const auto o = SprawdzRachunek(*model_, KodPiw())) {
        PokazOdmowe(this, *o);
        return;
    }
    OknoRachunkowZapisanych* rejestr = &RejestrRachunkowSGr();
    int numer = 0;
    try {
        const sql::Database& baza = g().BazaRachunek;
        numer = NumerRachunku(*model_);
        // Both places that find the number taken use this; it returns nothing, which allows the
        // short `return zajety();`.
        auto zajety = [&] {
            PokazOdmowe(this, NumerZajety(model_->tekst(QStringLiteral("TextRachNr"))));
        };
        // A saved bill already has its number in the table and would be refused by this check, so
        // it is made for new bills only.
        if (nowy) {
            if (NumerIstnieje(baza, TabelaRachunkow, numer)) return zajety();
            // The same three counts and two dates in another bill suggest a repeat. This is a
            // question and not a refusal, since two bills may rightly agree; answering no writes
            // nothing.
            if (const auto inny = TaSamaPraca(baza, TabelaRachunkow, *model_, {QStringLiteral("LiczbaZ1"), QStringLiteral("LiczbaZ2"), QStringLiteral("LiczbaZ3")},
                                                      {QStringLiteral("LabDataPobr"), QStringLiteral("LabDataBadania")}))
                if (!Pytanie(QStringLiteral("Dane zostały już zapisane wcześniej w rachunku nr ") + QString::number(*inny) +
                                 QStringLiteral("\rCzy zapisać pomimo to?"),
                             QStringLiteral("KONTROLA POPRAWNOŚCI!")))
                    return;
        }
        // The number is checked once more inside the write: another workstation may have
        // taken it since.
        if (!ZapiszRachunek(baza, TabelaRachunkow, *model_, KolumnyZapisuSGr(), nowy)) return zajety();
        if (!nowy) OdswiezZapisanyRachunek(*rejestr, numer);
        // Printing goes through the register's current row. A new bill is not in the bound list
        // yet, so the list is bound again before the row is chosen.
        if (ui->CheckDrukuj->isChecked()) {
            if (nowy) rejestr->powiaz();
            if (nowy || !ui->CheckNast->isChecked()) rejestr->ustawBiezacy(numer);
            rejestr->Drukuj(0, true);
        }
    } catch (const Blad&) {
        // A bill saved or deleted at another workstation meanwhile has its own box.
        BladZapisuEdytora();
        // The editor stays open and otwarcie_ keeps its value, so the entries are still there for
        // another try.
        return;
    }
    // From here the contents count as a saved bill. The window is hidden before the next bill is
    // asked for, because the register loads it into this same instance; the number tells it where
    // to go on from.
    otwarcie_ = OtwarcieEdytora::Zapisany;
    hide();
    if (ui->CheckNast->isChecked()) rejestr->edytujNastepny(numer);
}

void FormModLiczSGrL123::zapamietaj() {
    // The prices go into the defaults as typed: one that is no price is refused before
    // anything is stored.
    if (const auto o = SprawdzKwoty(*model_, WybranePolaKwot({QStringLiteral("TextCenaZuzLek1"), QStringLiteral("TextCenaZuzLek2"),
                                                       QStringLiteral("TextCenaZuzLek3")}))) {
        PokazOdmowe(this, *o);
        return;
    }
    try {
        ZapamietajDomyslne(g().BazaStale, *model_);
    } catch (const Blad&) {
        // Fetched inside the handler, while the exception is still the current one.
        const Blad b = biezacyBlad();
        PokazInfo(QStringLiteral("Błąd eksportu! ") + NumerIOpis(b), QStringLiteral("EKSPORT DO PLIKU"));
    }
}

}  // namespace tavrel::rozliczenia
