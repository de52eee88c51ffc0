/*
 * Runs the window for batches of rabies samples, in which a batch holds samples directly with no
 * level between. The shared one-level batch window receives the controls, the grid columns and the
 * functions for sending a batch as a file; the methods here carry values between the records and
 * the boxes. A save always goes the same way: the boxes are read into a plain structure, its
 * contents are checked, then the lengths of the boxes, and only then is it written to the
 * program's database. The checks, pick lists and print contents come from the rabies rule
 * functions, so the window holds hardly any rules itself.
 */
#include "programmes/rabies/FormPartiaWscieklizna.h"

#include "platform/desktop/okna/odmowa.h"
#include "core/exchange/linie.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/rabies/partia_wsc.h"
#include "programmes/rabies/plik_wsc.h"
#include "programmes/rabies/protokol_wsc.h"
#include "ui_FormPartiaWscieklizna.h"
#include "platform/dateformat.h"
#include "programmes/common/proponowany_numer.h"

namespace tavrel::wscieklizna {

namespace {

// Each pair is the heading shown and the record's field name. wczytajPartie reads the same names,
// plus five that the grid leaves out, such as Miejscowosc and MysliwyNazwisko; a renamed field has
// to be changed in both places.
const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},
    {"Ilość próbek", "IlProbek"},
    {"Kod PIW", "POWIAT"},
    {"Nadsyłający", "Nadsylajacy"},
    {"Gmina", "Gmina"},
    {"Obwód", "Obwod"},
    {"Data odstrzału", "DataOdstrz"},
    {"Data dostarczenia do PIW", "DataDoPIW"},
    {"Rodzaj materiału", "NazTkanka"},
    {"Plan pobierania próbek", "PlanPobierania"},
    {"Metoda pobierania próbek", "ProceduraPobierania"},
    {"Rodzaj badań", "RodzajBadan"},
    {"Uwagi", "Uwagi"}};

const QList<ZrodloDanych::Kolumna> KolumnyProbek{{"Nr próbki", "NrProbki"},
                                                 {"Gatunek", "Gatunek"},
                                                 {"Płeć", "Plec"},
                                                 {"Wiek", "Wiek"},
                                                 {"Szerokość geograficzna", "GPSszerokosc"},
                                                 {"Długość geograficzna", "GPSdlugosc"},
                                                 {"Uwagi", "Uwagi"}};

// Dates pass through here so that the boxes follow the program's date format. A null value, and
// one that cannot be read as a date, leaves the box empty.
QString wData(const QVariant& v) {
    return v.isNull() || !v.isValid() ? QString() : v.toDate().toString(PodajFormatDaty());
}

}  // namespace

FormPartiaWscieklizna::FormPartiaWscieklizna(QWidget* rodzic)
    : OknoPartiiJednopoziomowej(rodzic), ui(std::make_unique<Ui::FormPartiaWscieklizna>()) {
    // Creates the controls, so it has to run before anything that reaches through ui, including
    // the hand-over in zbuduj.
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaWscieklizna>() = this;
    // The two functions passed at the end serve the sending of a batch: the first names the file,
    // recipient, disease and subject, the second writes the file's lines to the given path. They
    // look up the label and the database when called, not now, so a later change of either is
    // respected.
    zbuduj(wspolne::KontrolkiJednopoziomoweZ(*ui),
           {QStringLiteral("FormPartiaWscieklizna"), KolumnyPartii, KolumnyProbek, ui->TextIloscProbek, ui->ComZapiszFrNaPIW,
            true, false,
            [](const sql::Row& p, const QDate& robocza) {
                return wspolne::WysylkaPartii{NazwaPlikuWsc(robocza, p.value(QStringLiteral("Partia")).toLongLong()),
                                              EtykietaGlowna(QStringLiteral("TextMailLabWscieklizna")).trimmed(),
                                              QStringLiteral("wścieklizny"), TematPlikuWsc(p)};
            },
            [](const QString& sciezka, const sql::Row& p) {
                return wspolne::ZapiszPlikZlecenia(sciezka, LiniePlikuWsc(g().BazaProgramu, p));
            }});

    connect(ui->ComProtokol, &QPushButton::clicked, this, &FormPartiaWscieklizna::protokol);
    // The function itself is passed, not its result, so the printout is prepared inside wydruk on
    // each click.
    connect(ui->ComDrIloscWiek, &QPushButton::clicked, this, [this] { wydruk(PrzygotujIloscWiekWsc); });

    // Batch frame.
    connect(ui->ComDataOdstrz, &QPushButton::clicked, this, [this] { wybierzDate(ui->TextDataOdstrz, ui->ComDataOdstrz); });
    connect(ui->ComDataDoPIW, &QPushButton::clicked, this, [this] { wybierzDate(ui->TextDataDoPIW, ui->ComDataDoPIW); });
    // The pick lists are filled once, as the window is built. wyczyscPartie and wczytajPartie
    // change only the text shown, not the items.
    ui->ComboRodzajMat->addItems(MaterialyWsc());
    ui->ComboPlanPobierania->addItems(PlanyPobieraniaWsc());
    ui->ComboProceduraPobierania->addItem(ProceduraPobieraniaWsc());
    ui->ComboProceduraPobierania->setCurrentText(ProceduraPobieraniaWsc());
    ui->ComboRodzajBadan->addItems(RodzajeBadanWsc());
    ui->ComboUwagi->setCurrentIndex(-1);
    ui->ComboUwagiG->addItems(PodpowiedziUwagWsc());
    // Qt by default selects the first item added to an empty list; -1 undoes that, so no hint
    // looks chosen before the user picks one.
    ui->ComboUwagiG->setCurrentIndex(-1);

    // Sample frame.
    ui->ComboGatunek->addItem(GatunekWsc());
    ui->ComboPlec->addItems(PlciWsc());
    ui->ComboWiek->addItems(WiekWsc());
    // The number turns blue while the tick is on, the state in which proponujProbke keeps the
    // species, sex and age. An empty style sheet gives the box its normal look back.
    connect(ui->CheckNastG, &QCheckBox::toggled, this,
            [this](bool z) { ui->CheckNastG->setStyleSheet(z ? QStringLiteral("color: rgb(0, 0, 255);") : QString()); });
}

// Defined here because std::unique_ptr needs the complete Ui class to delete it, and this is where
// ui_FormPartiaWscieklizna.h is included.
FormPartiaWscieklizna::~FormPartiaWscieklizna() = default;

FormPartiaWscieklizna* FormPartiaWscieklizna::instancja() { return wspolne::InstancjaOkna<FormPartiaWscieklizna>(); }

// The first activation after an opening: the fox as the species, the senders listed, the
// batch remark hints of the constants.
void FormPartiaWscieklizna::pierwszaAktywacjaProgramu() {
    ui->ComboGatunek->setCurrentText(GatunekWsc());
    // The senders are rows of Lekarz, shown as first name, a space and surname.
    WypelnijComboPola(ui->ComboNadsylajacy, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"),
                      QStringLiteral("Nazwisko"), QStringLiteral(" "), QString());
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
    // Comes after the filling, which could leave a hint selected.
    ui->ComboUwagi->setCurrentIndex(-1);
}

// ================================================================== batch frame

void FormPartiaWscieklizna::wyczyscPartie() {
    for (QLineEdit* e : {ui->TextIloscProbek, ui->TextObwod, ui->TextGmina, ui->TextNrPisPrzew, ui->TextIdZwierzecia,
                         ui->TextMysliwyNazwisko, ui->TextMysliwyAdres, ui->TextDataOdstrz, ui->TextMiejscowosc})
        e->clear();
    // In an editable list this empties the text. In a list that is not editable, Qt ignores a text
    // that matches no item, so changing that property in the form would change what this loop
    // does.
    for (QComboBox* c : {ui->ComboNadsylajacy, ui->ComboRodzajMat, ui->ComboPlanPobierania, ui->ComboProceduraPobierania,
                         ui->ComboRodzajBadan})
        c->setCurrentText(QString());
    ui->TextUwagi->clear();
    // The district and the delivery date are not cleared but set to the defaults shown in the
    // window's labels, so a new batch starts with both filled.
    ui->TextPowiat->setText(ui->LabelKodPiw->text().trimmed());
    ui->TextDataDoPIW->setText(ui->LabData->text().trimmed());
}

void FormPartiaWscieklizna::wczytajPartie() {
    // Shortens the reading of one field of the current batch record into text fit for a box. The
    // two dates below bypass it and use wData for their format.
    auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
    ui->TextNrPartii->setText(p("Partia"));
    ui->TextIloscProbek->setText(p("IlProbek"));
    ui->TextDataOdstrz->setText(wData(DataPartia->pole(QStringLiteral("DataOdstrz"))));
    ui->TextDataDoPIW->setText(wData(DataPartia->pole(QStringLiteral("DataDoPIW"))));
    ui->TextPowiat->setText(p("POWIAT"));
    ui->TextMiejscowosc->setText(p("Miejscowosc"));
    ui->TextObwod->setText(p("Obwod"));
    ui->TextGmina->setText(p("Gmina"));
    ui->ComboNadsylajacy->setCurrentText(p("Nadsylajacy"));
    ui->ComboRodzajMat->setCurrentText(p("NazTkanka"));
    ui->TextNrPisPrzew->setText(p("NrPisPrzew"));
    ui->TextIdZwierzecia->setText(p("IdZwierzecia"));
    ui->TextMysliwyNazwisko->setText(p("MysliwyNazwisko"));
    ui->TextMysliwyAdres->setText(p("MysliwyAdres"));
    ui->TextUwagi->setPlainText(p("Uwagi"));
    ui->ComboPlanPobierania->setCurrentText(p("PlanPobierania"));
    ui->ComboProceduraPobierania->setCurrentText(p("ProceduraPobierania"));
    ui->ComboRodzajBadan->setCurrentText(p("RodzajBadan"));
}

// Copies the texts as they stand, without converting or trimming; numbers and dates are still text
// when SprawdzPartieWsc gets them.
DanePartiiWsc FormPartiaWscieklizna::danePartii() const {
    DanePartiiWsc d;
    d.nr = ui->TextNrPartii->text();
    d.iloscProbek = ui->TextIloscProbek->text();
    d.powiat = ui->TextPowiat->text();
    d.nadsylajacy = ui->ComboNadsylajacy->currentText();
    d.miejscowosc = ui->TextMiejscowosc->text();
    d.gmina = ui->TextGmina->text();
    d.obwod = ui->TextObwod->text();
    d.idZwierzecia = ui->TextIdZwierzecia->text();
    d.mysliwyNazwisko = ui->TextMysliwyNazwisko->text();
    d.mysliwyAdres = ui->TextMysliwyAdres->text();
    d.dataOdstrz = ui->TextDataOdstrz->text();
    d.dataDoPIW = ui->TextDataDoPIW->text();
    d.tkanka = ui->ComboRodzajMat->currentText();
    d.nrPisPrzew = ui->TextNrPisPrzew->text();
    d.plan = ui->ComboPlanPobierania->currentText();
    d.procedura = ui->ComboProceduraPobierania->currentText();
    d.rodzajBadan = ui->ComboRodzajBadan->currentText();
    d.uwagi = ui->TextUwagi->toPlainText();
    return d;
}

std::optional<qint64> FormPartiaWscieklizna::zapiszDanePartii() {
    // The boxes are read once, so the values that were checked are the ones written.
    const DanePartiiWsc d = danePartii();
    if (const auto o = SprawdzPartieWsc(d)) return odmowa(*o);
    // Looks at the batch frame only, so an overlong text in the sample frame cannot stop a batch
    // from being saved. An empty result tells the caller that nothing was written.
    if (!DlugosciPolPrzyjete(ui->FramePartia)) return std::nullopt;
    return zapisany(ZapiszPartieWsc(g().BazaProgramu, d, poprawianaPartia()));
}

// ================================================================== sample frame

// The next number; species, sex and age class kept while " Następna próbka" is ticked.
void FormPartiaWscieklizna::proponujProbke() {
    wspolne::Zaproponuj(ui->TextNrProbki, [&] { return ProponowanyNrProbkiWsc(g().BazaProgramu, numerPartii()); });
    if (!ui->CheckNastG->isChecked())
        for (QComboBox* c : {ui->ComboGatunek, ui->ComboPlec, ui->ComboWiek}) c->setCurrentText(QString());
    // The coordinates are cleared even when the tick keeps the other values, so one sample's
    // position is not carried over to the next.
    ui->TextGPSszerokosc->clear();
    ui->TextGPSdlugosc->clear();
}

void FormPartiaWscieklizna::wczytajProbke() {
    auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartiaG->pole(QString::fromLatin1(n))); };
    ui->ComboGatunek->setCurrentText(p("Gatunek"));
    ui->ComboPlec->setCurrentText(p("Plec"));
    ui->ComboWiek->setCurrentText(p("Wiek"));
    ui->TextGPSszerokosc->setText(p("GPSszerokosc"));
    ui->TextGPSdlugosc->setText(p("GPSdlugosc"));
}

// The coordinates are handed over as typed; their separator is dealt with after the save, in
// zapiszDaneProbki.
ProbkaWsc FormPartiaWscieklizna::probka() const {
    ProbkaWsc p;
    p.nrProbki = ui->TextNrProbki->text();
    p.gatunek = ui->ComboGatunek->currentText();
    p.plec = ui->ComboPlec->currentText();
    p.wiek = ui->ComboWiek->currentText();
    p.szerokosc = ui->TextGPSszerokosc->text();
    p.dlugosc = ui->TextGPSdlugosc->text();
    p.uwagi = ui->TextUwagiG->toPlainText();
    return p;
}

std::optional<qint64> FormPartiaWscieklizna::zapiszDaneProbki() {
    const ProbkaWsc p = probka();
    if (const auto o = SprawdzProbkeWsc(p)) return odmowa(*o);
    if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return std::nullopt;
    // The write can still refuse what passed both checks, so its result has to be tested before
    // the ID is used. The boxes are rewritten only after that test, which leaves the typed
    // coordinates in place for correction when the save is refused.
    const WynikProbkiWsc w = ZapiszProbkeWsc(g().BazaProgramu, numerPartii(), p, poprawianaProbka(), StaryNrProbki);
    if (w.odmowa) return odmowa(*w.odmowa);
    // The boxes show the GPS values with "," where ";" was typed.
    ui->TextGPSszerokosc->setText(GpsWPolu(p.szerokosc));
    ui->TextGPSdlugosc->setText(GpsWPolu(p.dlugosc));
    return w.id;
}

// ================================================================== printouts

void FormPartiaWscieklizna::protokol() {
    // The batch number and working date are read inside the function given to wydruk, at the time
    // of printing.
    wydruk([this] {
        const ProtokolWsc p = PrzygotujProtokolWsc(numerPartii(), dataRobocza());
        // The missing seat of the office only brings up a notice; the protocol is returned for
        // printing all the same.
        if (p.brakFormyPIW)
            PokazInfo(QStringLiteral("Uzupełnij: Definicje -> PIW -> Powiatowy Lekarz Weterynarii w:"),
                      QStringLiteral("INFORMACJA"));
        return p.raport;
    });
}

}  // namespace tavrel::wscieklizna
