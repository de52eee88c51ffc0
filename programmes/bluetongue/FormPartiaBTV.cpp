/*
 * Runs the bluetongue batch window: batches with their herd seats, and the two protocols printed
 * from them. The constructor describes the window in an OpisOknaPartii and lets the shared base
 * OknoPartii build it; the methods here supply what is particular to this programme. For a batch
 * as for a herd seat, one method fills the frame from the current row, another collects the boxes
 * into a plain structure, and the save has that structure checked before it is written. The
 * sampling options are driven by the table ProbkobraniaBtv, which links each radio button to its
 * stored code.
 */
#include "programmes/bluetongue/FormPartiaBTV.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/odmowa.h"
#include "core/globals.h"
#include "core/poczta.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "dictionaries/menu_slownikow.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/bluetongue/partia_btv.h"
#include "programmes/bluetongue/protokol_btv.h"
#include "programmes/bluetongue/siedziby_btv.h"
#include "programmes/common/kolumny_partii.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramka_wyboru.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/partie.h"
#include "programmes/common/ramka_partii.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/partia_reguly.h"
#include "ui_FormPartiaBTV.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/liczby.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QRadioButton>

namespace tavrel::bluetongue {

namespace {

const QString Drukowanie = QStringLiteral("Drukowanie");
const QColor Czerwony(255, 0, 0);

// Formats a database value as a date for the sample window's header.
QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }

// The sample window is reached only through this function, so this code does not depend on its
// class. Until UstawOknoProbek sets it, opening the samples does nothing.
std::function<void(const OtwarcieProbekBtv&)>& oknoProbek() {
    static std::function<void(const OtwarcieProbekBtv&)> f;
    return f;
}

// The line breaks in the headings split them over two rows, which keeps narrow columns readable.
const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},
    {"Ilość\npróbek", "IlProbek"},
    {"Oznaczenie", "Oznaczenie"},
    {"Wyniki", "Wyniki"},
    {"Próbko\n-branie", "BadanieNr"},
    {"Lecznica", "LECZNICA"},
    {"Lekarz", "LEKARZ"},
    {"Data\npobrania", "DataPobr"},
    {"Data do\nlaboratorium", "DataDoLab"},
    {"Data rozp.\nbadania", "DataRozpBad"},
    {"Data zak.\nbadania", "DataZakBad"},
    {"Nazwa\ntkanki", "NazTkanka"},
    {"Uwagi", "Uwagi"},
    {"Data wpisu\nwyników", "DataWyniki"}};

// The building columns shared with other windows come first, followed by this programme's own two.
const QList<ZrodloDanych::Kolumna> KolumnySiedzib = wspolne::KolumnySiedzibBudynku() + QList<ZrodloDanych::Kolumna>{
    {"Obserwowane", "Obserwowane"},
    {"Uwagi", "Uwagi"}};

}  // namespace

// ================================================================== window

FormPartiaBTV::FormPartiaBTV(QWidget* rodzic) : OknoPartii(rodzic), ui(std::make_unique<Ui::FormPartiaBTV>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaBTV>() = this;
    // The description has to be complete before zbuduj receives it, and setupUi must have run by
    // then, because the description names controls of the form.
    wspolne::OpisOknaPartii opis;
    opis.nazwa = QStringLiteral("FormPartiaBTV");
    opis.kolumnyPartii = KolumnyPartii;
    opis.kolumnySiedzib = KolumnySiedzib;
    opis.klawisze = {QStringLiteral("ComDrProtokol")};
    opis.ramki = {QStringLiteral("FrameProtokol")};
    // Enter breaks no line in either remarks box, the caret at the end of its line.
    opis.enterWUwagach = opis.enterWUwagachG = PoEnterze::NaKoniecWiersza;
    opis.szukanie = SzukanieBTV;
    opis.bladSzukaniaKrotko = true;
    opis.tabelaStad = QStringLiteral("BYDLO");
    opis.zWierszaStada = wspolne::ZWierszaStadaCalosc;
    opis.uzdrowienie = true;
    opis.nastepna = true;
    // A background double click shows or hides the two collector buttons, enabled.
    opis.kolektory = {QStringLiteral("ComWczytKolektor"), QStringLiteral("ComPlikKolektor")};
    // A batch of one herd seat keeps its row when that herd seat goes; one of several goes
    // when none of them is left.
    opis.jednaZostawia = true;
    zbuduj(opis);
    PoEdycjiSiedziby = ui->TextUwagiG;
    PoJednymBudynku = ui->TextObserwowane;

    // Enter moves on in the herd-seat boxes (the buildings box tries its one-building fill
    // first); the material's double click shows the vet dictionary.
    ZachowajEnter({ui->TextBudynkow});
    // The filter sits on the inner line edit, as that is the widget which receives a double click
    // in an editable combo box. The combo itself would not see it.
    ui->ComboTkanka->lineEdit()->installEventFilter(this);

    // Window buttons.
    connect(ui->ComDrBTV, &QPushButton::clicked, this, &FormPartiaBTV::protokol);
    connect(ui->ComDrProtokol, &QPushButton::clicked, this, &FormPartiaBTV::otworzPustyProtokol);
    connect(ui->ComOk, &QPushButton::clicked, this, &FormPartiaBTV::pustyProtokol);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &FormPartiaBTV::zamknijPustyProtokol);

    // Batch frame.
    connect(ui->CheckNaUzdr, &QCheckBox::toggled, this, &FormPartiaBTV::zmianaUzdrowienia);
    connect(ui->CheckPlatne, &QCheckBox::toggled, this, [this](bool z) { wspolne::KolorCheck(ui->CheckPlatne, z, Czerwony); });
    // Each opcja must be the object name of a radio button on the form, since the pointer found is
    // used directly in kolorOpcji. Any change recolours the whole group, because choosing one
    // button also releases another.
    for (const ProbkobranieBtv& p : ProbkobraniaBtv)
        connect(findChild<QRadioButton*>(QString::fromLatin1(p.opcja)), &QRadioButton::toggled, this,
                [this] { kolorOpcji(); });
    // Items from the form are dropped, so the shared list is the only source of the choices.
    ui->ComboCelBadania->clear();
    ui->ComboCelBadania->addItems(wspolne::CeleBadania());
    ui->ComboProbkePobrano->clear();
    ui->ComboProbkePobrano->addItems(wspolne::SposobyPobrania());
    // Adding items to an empty combo box selects the first one; -1 takes that choice back, so
    // nothing is proposed.
    ui->ComboProbkePobrano->setCurrentIndex(-1);

    // Herd-seat frame.
    wspolne::PolaczKopieAdresu(this, wspolne::PolaSiedzibyZ(*ui));

    // The file side: the order file, the imports, the collector and the results.
    wspolne::DolaczStronePlikowa(*this);
    // Comes last because it fills controls that have to be built and connected already.
    ladowanie();
}

// Placed here, where the Ui class is complete, because the header's unique_ptr cannot delete a
// type that is only declared.
FormPartiaBTV::~FormPartiaBTV() = default;

FormPartiaBTV* FormPartiaBTV::instancja() { return wspolne::InstancjaOkna<FormPartiaBTV>(); }

void FormPartiaBTV::UstawOknoProbek(std::function<void(const OtwarcieProbekBtv&)> otworz) {
    oknoProbek() = std::move(otworz);
}

// Loading, once: the plan option and the batch remark hints.
void FormPartiaBTV::ladowanie() {
    // A failed read of the option is reported and the window still opens, with the hints filled
    // afterwards.
    try {
        wspolne::UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
}

// The first activation after an opening: the collector buttons hidden again, the material
// and vet lists read anew, the fields of voivodeship "30" shown or hidden.
void FormPartiaBTV::przyOtwarciu() {
    ui->ComWczytKolektor->hide();
    ui->ComPlikKolektor->hide();
    try {
        WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                      QString(), QString());
        // Each entry joins the first name and the surname with a space.
        WypelnijComboPola(ui->ComboLekarzProtokol, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"),
                          QStringLiteral("Nazwisko"), QStringLiteral(" "), QString());
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
    // Worked out at each opening and outside the try block, so these fields follow the code active
    // now even when reading the lists failed.
    const bool trzydziesci = CzyWojewodztwo30(kodAktywny());
    for (QWidget* w : {static_cast<QWidget*>(ui->LabCelBadania), static_cast<QWidget*>(ui->ComboCelBadania),
                       static_cast<QWidget*>(ui->LabProbkePobrano), static_cast<QWidget*>(ui->ComboProbkePobrano)})
        w->setVisible(trzydziesci);
}

// The material's double click shows the vet dictionary itself, which copies nothing here.
bool FormPartiaBTV::eventFilter(QObject* o, QEvent* e) {
    // Returning true ends the event here, so the line edit does not also select a word. Everything
    // else must reach the base class, which has its own handling.
    if (o == ui->ComboTkanka->lineEdit() && e->type() == QEvent::MouseButtonDblClick) {
        PokazLekarz(this);
        return true;
    }
    return OknoPartii::eventFilter(o, e);
}

std::optional<OtwarcieProbekBtv> FormPartiaBTV::otwarcieProbek() const {
    // A batch without a herd seat has no samples to open, which the caller learns from the empty
    // result.
    if (DataPartiaG->pusty()) return std::nullopt;
    OtwarcieProbekBtv o;
    o.labPartia = ui->LabPartia->text();
    // The same id is handed over twice, as a number for queries and as text for display.
    o.partiaG = DataPartiaG->pole(QStringLiteral("PartiaG")).toLongLong();
    o.labPartiaG = DataPartiaG->tekst(QStringLiteral("PartiaG"));
    o.labGosp = QStringLiteral("Siedziba stada: ") + DataPartiaG->tekst(QStringLiteral("NRGOSPOD")) + QStringLiteral(", ") +
                DataPartiaG->tekst(QStringLiteral("MIEJSCOWOSCPOBR")) + QStringLiteral("        Właściciel: ") +
                DataPartiaG->tekst(QStringLiteral("Wlasciciel"));
    // The district, the sampling date and the recovery mark belong to the batch, so they come from
    // DataPartia. The batch list must therefore stand on the batch that owns the current herd
    // seat.
    o.labelKod = DataPartia->tekst(QStringLiteral("Powiat"));
    o.labData = wData(DataPartia->pole(QStringLiteral("DataPobr")));
    o.naUzdrowieniu = DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T");
    return o;
}

void FormPartiaBTV::otworzOknoProbek() {
    // The result is used without a test, so a herd seat must be present when this is called with a
    // sample window set.
    if (oknoProbek()) oknoProbek()(*otwarcieProbek());
}

// ================================================================== batch frame

void FormPartiaBTV::kolorOpcji() {
    // Each button is coloured by its own state, so the one just released loses the red in the same
    // pass in which the chosen one gets it.
    for (const ProbkobranieBtv& p : ProbkobraniaBtv) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        wspolne::KolorCheck(o, o->isChecked(), Czerwony);
    }
}

// The recovery box set by code asks nothing.
void FormPartiaBTV::ustawUzdrowienie(bool zaznaczony) {
    // setChecked sends toggled before it returns, so zmianaUzdrowienia still sees the lowered
    // flag. Afterwards the user's own clicks ask again.
    PytajNaUzdr = false;
    ui->CheckNaUzdr->setChecked(zaznaczony);
    PytajNaUzdr = true;
}

// Clearing the recovery box by hand is confirmed: any answer but Yes ticks it again.
void FormPartiaBTV::zmianaUzdrowienia(bool zaznaczony) {
    // Ticking needs no confirmation, which also means that restoring the tick below cannot ask a
    // second time.
    if (zaznaczony || !PytajNaUzdr) return;
    const auto odp = msg::ask({QStringLiteral("Wysyłanie!"),
                               QStringLiteral("Przy wyłączonym badaniu na uzdrowienie będzie obowiązywał wiek od 24 m-ca "
                                              "dla EBB, oraz od 12 m-ca dla Br!\nCzy na pewno chcesz wyłączyć badanie na "
                                              "uzdrowienie?"),
                               msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No});
    if (odp != msg::Answer::Yes) ustawUzdrowienie(true);
}

void FormPartiaBTV::wypelnijNowaPartie() {
    const QString kod = kodAktywny();
    // Sets the frame up for a new batch. Everything an earlier batch may have left behind has to
    // be overwritten or cleared here, because the same controls are used for each one.
    ui->TextIloscProbek->clear();
    ui->ComboOznaczenie->setCurrentText(QStringLiteral("BTV"));
    ui->TextPowiat->setText(kod.trimmed());
    wspolne::NoweLecznice(ui->ComboLecznica, ui->ComboLekarz, wspolne::SeparatorLecznicy);
    ui->ComboKodKraju->setCurrentText(QStringLiteral("PL"));
    ui->ComboTkanka->setCurrentText(TkankaNowejPartii(kod));
    // The loop below may untick the recovery box. Without the lowered flag, starting a new batch
    // after one with recovery testing would bring up the confirmation.
    PytajNaUzdr = false;
    for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPlatne, ui->CheckWyniki}) c->setChecked(false);
    PytajNaUzdr = true;
    ui->TextUwagi->clear();
    // The sampling date is proposed from the date label of the main window; the date of the
    // results stays open.
    ui->TextDataPobr->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
    ui->TextDataWyniki->clear();
    // No option chosen: the group lets go of its choice only with its exclusivity off.
    for (const ProbkobranieBtv& p : ProbkobraniaBtv) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    kolorOpcji();
    // The purpose and the way of sampling are shown only in this voivodeship, so only there do
    // they get values: the first purpose, and no way of sampling.
    if (CzyWojewodztwo30(kod)) {
        ui->ComboCelBadania->setCurrentText(wspolne::CeleBadania().first());
        ui->ComboProbkePobrano->setCurrentIndex(-1);
        ui->ComboProbkePobrano->setEditText(QString());
    }
}

void FormPartiaBTV::wczytajPartie() {
    // Reads a column of the current batch as box text; used for the columns the shared frame
    // loader leaves to this window.
    auto p = [this](const char* n) { return wspolne::TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
    wspolne::WczytajRamkePartii(*ui, *DataPartia);
    PokazNazwePowiatu();
    // Goes through ustawUzdrowienie because loading a batch without the mark after one with it
    // unticks the box, which would otherwise ask the user.
    ustawUzdrowienie(p("NaUzdrowieniu") == QLatin1String("T"));
    const QString runda = p("BadanieNr");
    // The stored code selects the button whose table entry carries it, the reverse of what
    // danePartii does when it collects the frame.
    for (const ProbkobranieBtv& o : ProbkobraniaBtv)
        if (runda == QLatin1String(o.kod)) Kontrolka<QRadioButton>(this, QString::fromLatin1(o.opcja))->setChecked(true);
    if (CzyWojewodztwo30(kodAktywny())) {
        ui->ComboCelBadania->setEditText(p("CelBadania"));
        ui->ComboProbkePobrano->setEditText(p("ProbkePobrano"));
    }
}

DanePartiiBtv FormPartiaBTV::danePartii() const {
    DanePartiiBtv d;
    wspolne::CzytajRamkePartii(*ui, d);
    d.oznKod = ui->TextOznKod->text();
    // The buttons exclude one another, so at most one entry sets the code. With none chosen
    // badanieNr keeps its initial value.
    for (const ProbkobranieBtv& p : ProbkobraniaBtv)
        if (Kontrolka<QRadioButton>(this, QString::fromLatin1(p.opcja))->isChecked()) d.badanieNr = QString::fromLatin1(p.kod);
    return d;
}

std::optional<qint64> FormPartiaBTV::zapiszDanePartii() {
    // The frame is read once, and the same copy is checked and written. An empty result tells the
    // caller that the batch was refused and nothing was stored.
    const DanePartiiBtv d = danePartii();
    const QString kod = kodAktywny();
    if (odmowa(SprawdzPartieBtv(d, NowyWpis, kod, g().BazaProgramu, g().BazaStale))) return std::nullopt;
    if (!DlugosciPolPrzyjete(ui->FramePartia)) return std::nullopt;
    const WynikPartiiBtv w = ZapiszPartieBtv(g().BazaProgramu, d, kod, edytowanaPartia());
    // The box takes the number the write returned, so it shows what was really stored.
    ui->TextNrPartii->setText(QString::number(w.nr));
    return w.id;
}

void FormPartiaBTV::poZapisiePartii(qint64 id) {
    // Read before TrybEdycji is cleared below; any mode but "Popraw" counts as a new batch.
    const bool nowa = TrybEdycji != QLatin1String("Popraw");
    if (ui->CheckNast->isChecked()) {
        // The saved batch current, its first herd seat's samples opened, the batches
        // then shown newest first with it still current.
        wspolne::PowiazPartieNa(DataPartia, id);
        // Has to run before otworzProbki, which takes its herd seat from the list under the
        // current batch.
        naPartii();
        otworzProbki();
        wspolne::PowiazPartieNa(DataPartia, id);
        naPartii();
    } else if (nowa) {
        wspolne::PowiazPartieNa(DataPartia, id);
        naPartii();
    } else {
        // A correction reads only its own row again, so the list keeps its order and place.
        DataPartia->odswiezBiezacy();
        naPartii();
    }
    TrybEdycji.clear();
    // A batch begun from a file's header takes the rest of that file now.
    wspolne::WczytajAutomatycznie(TrybWczytania, QStringLiteral("WczytAuto"), ui->CheckWczyt, ui->ComPlik);
    wspolne::WczytajAutomatycznie(TrybWczytania, QStringLiteral("WczytAutoKolektor"), ui->CheckWczyt,
                                  ui->ComPlikKolektor);
}

// Override cursors form a stack and each restore removes one, so the loop runs until none is left.
// Otherwise the mail would be prepared under a waiting cursor set further up.
bool FormPartiaBTV::Send_Mail(const QString& Sendto, const QString& Subject, const QString& Text,
                              const QString& Zalacznik) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    // The window's own cursor is separate from the application's stack and has to be reset on its
    // own.
    unsetCursor();
    // The namespace is needed: without it the name would find this member again and the call would
    // never end.
    return tavrel::Send_Mail(Sendto, Subject, Text, Zalacznik);
}

// ================================================================== herd-seat frame

void FormPartiaBTV::wyczyscSiedzibe() {
    wspolne::WyczyscPola({ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextMiejscowoscPobr, ui->TextNrPosesja,
                          ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, ui->TextOgolem, ui->TextBudynkow,
                          ui->TextBudynekNr, ui->TextWBudynku, ui->TextObserwowane, ui->TextUwagiG});
}

// The whole herd seat (this window copies none); filling the boxes copies no address.
void FormPartiaBTV::wczytajSiedzibe(bool) {
    // The option is cleared before the boxes are filled, so it does not stay ticked from the herd
    // seat edited before.
    ui->CheckWstawG->setChecked(false);
    const QSignalBlocker cisza(ui->TextNrGospodarstwa);
    // Pairs each box with its column. The herd seat's remarks go to TextUwagiG, because TextUwagi
    // holds the batch's remarks.
    wspolne::WczytajPola({{ui->TextNrGospodarstwa, "NrGospod"},
                          {ui->TextWlasciciel, "Wlasciciel"},
                          {ui->TextMiejscowoscPobr, "MiejscowoscPobr"},
                          {ui->TextNrPosesja, "NrPosesja"},
                          {ui->TextMiejscowoscPobr1, "MiejscowoscPobr1"},
                          {ui->TextNrPosesja1, "NrPosesja1"},
                          {ui->TextOgolem, "Ogolem"},
                          {ui->TextBudynkow, "Budynkow"},
                          {ui->TextBudynekNr, "BudynekNr"},
                          {ui->TextWBudynku, "WBudynku"},
                          {ui->TextObserwowane, "Obserwowane"},
                          {ui->TextUwagiG, "Uwagi"}},
                         *DataPartiaG);
}

DaneSiedzibyBtv FormPartiaBTV::daneSiedziby() const {
    // The counts are taken as typed, not converted here, so that SprawdzSiedzibeBtv sees exactly
    // what the user entered.
    DaneSiedzibyBtv d;
    wspolne::CzytajSiedzibe(wspolne::PolaSiedzibyZ(*ui), d);
    d.ogolem = ui->TextOgolem->text();
    d.budynkow = ui->TextBudynkow->text();
    d.budynekNr = ui->TextBudynekNr->text();
    d.wBudynku = ui->TextWBudynku->text();
    d.obserwowane = ui->TextObserwowane->text();
    return d;
}

std::optional<wspolne::WynikSiedziby> FormPartiaBTV::zapiszDaneSiedziby() {
    const DaneSiedzibyBtv d = daneSiedziby();
    // The boxes are judged first, without looking for duplicates. An empty result means the herd
    // seat was refused and nothing was written.
    if (odmowa(SprawdzSiedzibeBtv(d, kodAktywny()))) return std::nullopt;
    // A correction that keeps its herd number is no duplicate of itself.
    const bool sprawdz = sprawdzSiedzibe(d.nrGospod);
    if (sprawdz) {
        // The same herd number twice in one batch is refused, while a herd already present in the
        // month only brings a warning, after which the save goes on.
        if (odmowa(SiedzibaBtvWPartii(g().BazaProgramu, nrPartii(), d.nrGospod))) return std::nullopt;
        if (const auto ostrzezenie = wspolne::SiedzibaWMiesiacu(g().BazaProgramu, d.nrGospod)) PokazOdmowe(this, *ostrzezenie);
    }
    if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return std::nullopt;
    // sprawdz is handed on, so the write knows whether the herd number was one to be checked. A
    // batch label that holds no number counts as 0.
    return ZapiszSiedzibeBtv(g().BazaProgramu, g().BazaStale, d, CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0), nrSiedziby(),
                             edytowanaSiedziba(), sprawdz);
}

void FormPartiaBTV::pobierzSiedzibe() {
    wspolne::PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), QStringLiteral("BTV"), QString(),
                             QStringLiteral("BYDLO"));
}

// ================================================================== search, deletion

// A hit the lists cannot show is said as a failed search; the frame closes either way.
void FormPartiaBTV::zaznaczTrafienie(const wspolne::Trafienie& t) {
    try {
        OknoPartii::zaznaczTrafienie(t);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Szukanie"));
        zamknijSzukanie();
    }
}

void FormPartiaBTV::usunPartie() {
    OknoPartii::usunPartie();
    // The heading over the herd seats is written again after the base has finished, since the
    // current batch may be another one or none.
    UstawNaglowekStad();
}

// ================================================================== print

void FormPartiaBTV::protokol() {
    // Prints the protocol of the current batch. Without a batch there is only a warning, and the
    // frame of choices closes as it does after printing.
    if (DataPartia->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return wspolne::ZamknijWybor(ui->FrameWynik);
    }
    try {
        // The values go by position: batch number, district, sampling code, recovery mark,
        // sampling date. An empty date column gives an invalid QDate.
        const PartiaProtokoluBtv p{ui->LabPartia->text(), DataPartia->tekst(QStringLiteral("Powiat")),
                                   DataPartia->tekst(QStringLiteral("BadanieNr")),
                                   DataPartia->tekst(QStringLiteral("NaUzdrowieniu")),
                                   DataPartia->pole(QStringLiteral("DataPobr")).toDate()};
        // The preparation may give no report; then nothing is printed and the frame still closes.
        std::optional<report::Report> r;
        {
            // The inner block limits the waiting cursor to the preparation. The guard restores it
            // on leaving the block, by an exception too, so neither the report nor the error
            // message appears under it.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            const auto przywroc = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
            r = PrzygotujProtokolBtv(p, kodAktywny());
        }
        if (r) wspolne::UruchomRaport(*r, this);
        wspolne::ZamknijWybor(ui->FrameWynik);
    } catch (const Blad&) {
        PokazBlad(Drukowanie);
        Klawisze(true, false);
    }
}

void FormPartiaBTV::otworzPustyProtokol() {
    // With no herd seat there is nothing to print its data from, so the option is unticked as well
    // as locked; a tick left from before would otherwise still count.
    const bool bezSiedzib = DataPartiaG->pusty();
    if (bezSiedzib) ui->CheckDrStado->setChecked(false);
    ui->CheckDrStado->setEnabled(!bezSiedzib);
    Klawisze(false, false);
    // Ten rows are proposed only for an empty box, so a number typed earlier is kept.
    if (ui->TextIlw->text().isEmpty()) ui->TextIlw->setText(QStringLiteral("10"));
    wspolne::PokazRamke(ui->FrameProtokol);
    // Laid out after the frame is shown, so the layout takes the newly visible frame into account.
    uklad();
}

// Closes the frame for Cancel and after a successful print alike, and gives the window's buttons
// back.
void FormPartiaBTV::zamknijPustyProtokol() {
    ui->FrameProtokol->hide();
    Klawisze(true, true);
}

// Collects the choices, has them checked and prints a protocol for filling in. A refusal leaves
// the frame open, so the user can correct the entry.
void FormPartiaBTV::pustyProtokol() {
    PustyProtokolBtv p;
    p.wiersze = ui->TextIlw->text();
    p.badanieNr = ui->ComboBadanieNr->currentText();
    p.lekarz = ui->ComboLekarzProtokol->currentText();
    p.drukujLp = ui->CheckDrLP->isChecked();
    p.drukujPieczatke = ui->CheckDrPieczatka->isChecked();
    if (const auto o = SprawdzPustyProtokolBtv(p)) return PokazOdmowe(this, *o);
    // Only with the option ticked are the herd seat's four fields taken from the current row;
    // otherwise they stay unset in the form.
    if (ui->CheckDrStado->isChecked() && !DataPartiaG->pusty()) {
        p.nrGospod = DataPartiaG->tekst(QStringLiteral("NrGospod"));
        p.wlasciciel = DataPartiaG->tekst(QStringLiteral("Wlasciciel"));
        p.miejscowosc = DataPartiaG->tekst(QStringLiteral("MiejscowoscPobr"));
        p.nrPosesja = DataPartiaG->tekst(QStringLiteral("NrPosesja"));
    }
    try {
        report::Report r;
        {
            // As in protokol, the cursor is back to normal before the report or an error message
            // opens.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            const auto przywroc = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
            r = PrzygotujPustyProtokolBtv(p, kodAktywny());
        }
        wspolne::UruchomRaport(r, this);
        // Reached only when the report ran without an error; a failure goes through the handler
        // below.
        zamknijPustyProtokol();
    } catch (const Blad&) {
        // The frame is hidden before the message, and the buttons are released after it with a
        // different second argument than zamknijPustyProtokol uses, which is why that method is
        // not called here.
        ui->FrameProtokol->hide();
        PokazBlad(Drukowanie);
        Klawisze(true, false);
    }
}

}  // namespace tavrel::bluetongue
