/*
 * Edits one bill of a swine programme, with a single form serving several programmes. The
 * description passed to the constructor supplies the captions, the species, the number of
 * consumable lines, the plan code and the table, and the constructor shapes the form by it once.
 * After that the texts pass through the model, which the openers, the calendar and the save share.
 * przygotujOtwarcie has to be called before a showing, since its mode decides what aktywacja
 * resets and whether zapisz writes a new bill or a stored one.
 */
#include "programmes/billing/OknoEdytoraSwin.h"

#include "core/globals.h"
#include "core/tabele.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "plans/FormPlanPIW.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/okno_edytora.h"
#include "programmes/billing/rachunek_swin.h"
#include "ui_OknoEdytoraSwin.h"

#include "platform/desktop/pola/pole_godziny.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/pola/po_wejsciu_fokusu.h"

namespace tavrel::rozliczenia {

namespace {

QString kodPiwEdytora() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }

// The boxes that cannot take the focus in voivodeship "14": filled by the openers or computed.
QStringList pomijaneW14() {
    // These names have to match the objectNames of the form: one that matches nothing is passed
    // over silently by the constructor and its box stays reachable.
    QStringList p{"Text1sztL1",        "Text2sztL1",        "Text6sztL1",         "TextKwota1L1",      "TextKwota2L1",
                  "TextKwota6L1",      "TextIloscStad",     "TextLiczbaZ1",       "TextRazemUslugiL1", "TextRazemUslugi",
                  "TextWartPomoc",     "TextCenaStadoPuste", "TextWartStadoPuste", "TextDataStadoPuste"};
    // Adds TextWartZuzLek1 to TextWartZuzLek6, the computed values of the consumable lines; with
    // the three totals after them the list has 23 names.
    for (int i = 1; i <= 6; ++i) p << QStringLiteral("TextWartZuzLek%1").arg(i);
    p << QStringLiteral("TextRazemZuzyte") << QStringLiteral("TextRazemDojazd") << QStringLiteral("TextRazem");
    return p;
}

}  // namespace

OknoEdytoraSwin::OknoEdytoraSwin(const OpisRozliczeniaSwin& o, QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::OknoEdytoraSwin>()), opis(o), model_(NowyModelSwin(this)) {
    ui->setupUi(this);
    // The same name is used for the registration in RejestrWyboru further down, so the two have to
    // agree.
    setObjectName(opis.oknoEdytora);
    ui->TextSpr->setText(opis.program);
    ui->TextChA->setText(opis.symbol);
    ui->LabBadanieL2L3->setText(QStringLiteral("Pobranie próbek do badań w  kierunku %1 w dniu").arg(opis.symbol));
    ui->LabLiczbaZ1->setText(QStringLiteral("Ilość pobranych prób ") + opis.symbol);
    ui->TextDniaData->setText(dataTekst(QDate::currentDate()));
    ui->ComboSilnik->setEditText(QStringLiteral("powyżej 900 cm3"));
    ui->ComboWwe->setEditText(QStringLiteral("w"));
    for (QComboBox* c : {ui->ComboNazZuzLek4, ui->ComboNazZuzLek5, ui->ComboNazZuzLek6, ui->ComboTerminDni, ui->ComboMinutStadoPuste})
        c->setEditText(QString());
    WypelnijComboPola(ui->ComboLekarz, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"), QStringLiteral("Nazwisko"),
                      QStringLiteral(" "), QString());
    ui->ComboLekarz->setEditText(QString());
    // The filter is installed whatever the district, because the code is handed to
    // ZdarzenieEdytora at each event and the rule is decided there.
    for (const QString& p : pomijaneW14())
        if (QWidget* w = findChild<QWidget*>(p)) w->installEventFilter(this);
    ui->TextDojazdKm->installEventFilter(this);
    ZaznaczPoWejsciu(ui->TextDojazdKm);  // typed over as the focus comes in
    ui->TextUwagi->installEventFilter(this);
    for (const char* l : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabDataPobr", "LabLekarz", "LabDataBadania", "LabDataOdczytu"})
        Kontrolka<QWidget>(this, QString::fromLatin1(l))->hide();
    // The species box only where the programme bills by species; the consumable lines
    // beyond the programme's count are never shown.
    ui->ComboGatunek->addItems(opis.gatunki);
    ui->ComboGatunek->setEditText(QString());
    ui->LabGatunek->setVisible(!opis.gatunki.isEmpty());
    ui->ComboGatunek->setVisible(!opis.gatunki.isEmpty());
    for (int i = opis.linieLekow + 1; i <= 6; ++i)
        for (const char* p : {"ComboNazZuzLek", "TextIlZuzLek", "TextCenaZuzLek", "TextWartZuzLek"})
            if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(p) + QString::number(i))) w->hide();
    PowiazEdytor(this, model_);
    // The empty-herd group starts hidden. This is told to the model rather than to the widgets, so
    // it stays the model's to change.
    for (const char* p : {"FrameStadoPuste", "LabelDataStadoPuste", "TextDataStadoPuste", "ComDataStadoPuste"})
        model_->ustawWidoczne(QString::fromLatin1(p), false);
    slowniki::RejestrWyboru::zarejestruj(opis.oknoEdytora, this);

    connect(ui->ComboSilnik, &QComboBox::activated, this, [this] { PytajOStawkeSilnika(this, *model_, kodPiwEdytora()); });
    connect(ui->ComboWwe, &QComboBox::activated, this, [this] { focusNextChild(); });
    connect(ui->ComboGatunek, &QComboBox::activated, this, [this] { focusNextChild(); });
    // The sampling heading follows the species as the printed bill does.
    const auto naglowek = [this] { ui->LabBadanieSwin->setText(NaglowekProbSwin(opis, ui->ComboGatunek->currentText())); };
    // The text signal also covers a species typed in or written by an opener, which the activated
    // signal would miss.
    connect(ui->ComboGatunek, &QComboBox::editTextChanged, this, naglowek);
    // Called once by hand, since the box was emptied before the connection was made and the
    // heading would otherwise wait for the first change.
    naglowek();
    connect(ui->ComPrzeliczTermin, &QPushButton::clicked, model_, &ModelRachunku::przeliczTermin);
    connect(ui->ComDniaData, &QPushButton::clicked, this, [this] { kalendarz(QStringLiteral("TextDniaData")); });
    connect(ui->ComDataKosztu, &QPushButton::clicked, this, [this] { kalendarz(QStringLiteral("TextDataKosztu")); });
    connect(ui->ComDataStadoPuste, &QPushButton::clicked, this, [this] { kalendarz(QStringLiteral("TextDataStadoPuste")); });
    connect(ui->ComPobGosp, &QPushButton::clicked, this, &OknoEdytoraSwin::planStad);
    PolaczZapis(ui->ComZapisz, this, [this] { zapisz(); });
    connect(ui->ComZapamietaj, &QPushButton::clicked, this, &OknoEdytoraSwin::zapamietaj);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
}

OknoEdytoraSwin::~OknoEdytoraSwin() = default;

void OknoEdytoraSwin::przygotujOtwarcie(OtwarcieEdytora o) {
    otwarcie_ = o;
    ustawienie_.zadaj(UstawiaEdytor(o));
}

void OknoEdytoraSwin::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ustawienie_.wez()) aktywacja();
}

// Resets only what a new bill must not inherit from the one before it; a stored bill returns early
// and keeps its consumable names.
void OknoEdytoraSwin::aktywacja() {
    if (!NowyRachunek(otwarcie_)) {
        ui->CheckNast->show();
        return;
    }
    // Unticked as well as hidden, because zapisz reads the tick even when the user cannot see it.
    ui->CheckNast->setChecked(false);
    ui->CheckNast->hide();
    // The first two characters of the district code are the voivodeship: "1405" goes on to the
    // clearing, while "0614" gives "06" and stops here.
    if (kodPiwEdytora().left(2) != QLatin1String("14")) return;
    // Voivodeship "14" names no consumables of lines 4 to 6 from the list.
    for (QComboBox* c : {ui->ComboNazZuzLek4, ui->ComboNazZuzLek5, ui->ComboNazZuzLek6}) {
        // Empties the choices as well as the text, so nothing is left to pick from in these three
        // boxes.
        c->clear();
        c->setEditText(QString());
    }
}

bool OknoEdytoraSwin::eventFilter(QObject* o, QEvent* e) {
    if (ZdarzenieEdytora(this, o, e, kodPiwEdytora())) return true;
    return QDialog::eventFilter(o, e);
}

void OknoEdytoraSwin::kalendarz(const QString& pole) {
    // The visit to an empty herd is the bill's service date.
    if (WybierzDateEdytora(this, *model_, pole).isValid() && pole == QLatin1String("TextDataStadoPuste"))
        model_->ustaw(QStringLiteral("TextWykonaneDniaL1"), model_->tekst(pole));
}

void OknoEdytoraSwin::planStad() {
    plany::FormPlanPIW* plan = plany::FormPlanPIW::instancja();
    // The plan window is shared, so it is told this programme's plan code before each showing.
    plan->przygotujWybor(opis.kodPlanu);
    PokazModalnie(plan);
}

void OknoEdytoraSwin::zapisz() {
    // The hour boxes come first; if they are refused, no check of the bill runs and nothing is
    // written.
    if (!GodzinyDoZapisu(this)) return;
    // The checks are passed as functions for ZapiszZEdytora to call, so they read the model as it
    // stands at that moment. Both use this window and are needed only during the call.
    ZapisEdytora z{opis.tabela, &KolumnyZapisu(opis),
                   [this](bool nowy) { return SprawdzZapisSwin(*model_, kodPiwEdytora(), g().BazaRachunek, opis.tabela, nowy, opis.sprawdzGatunek); },
                   [this] { return SprawdzWizyte(*model_); }};
    // Set by name because the members between the second check and this one keep their defaults
    // here.
    z.nowy = NowyRachunek(otwarcie_);
    // Once saved, the bill is no longer new, so another press of the button in the same showing
    // goes on as the save of a stored bill.
    if (ZapiszZEdytora(this, *model_, *opis.rachunki(), z, ui->CheckDrukuj->isChecked(), ui->CheckNast->isChecked()))
        otwarcie_ = OtwarcieEdytora::Zapisany;
}

void OknoEdytoraSwin::zapamietaj() {
    try {
        ZapamietajDomyslneSwin(g().BazaStale, *model_);
    } catch (const Blad&) {
        // Called inside the handler, while the error is still the current one; the editor stays
        // open with its texts.
        BladZapisuEdytora();
    }
}

}  // namespace tavrel::rozliczenia
