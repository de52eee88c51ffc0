/*
 * Runs the batch window: the list of batches, the herd seats of the current batch, and the frames
 * in which both are edited. The constructor describes the window to the base class, which then
 * calls the overrides here to fill, read, check and save each frame. Loading puts a source row
 * into the widgets, and saving goes back through a plain data structure, the checks and the write.
 * Lists and boxes depend on the voivodeship, set at each opening, and later code reads back which
 * boxes are hidden. Samples are opened through a replaceable function, with FormBadanieAuj as the
 * default.
 */
#include "programmes/aujeszky/FormPartiaAuj.h"

#include "platform/desktop/okna/odmowa.h"
#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/aujeszky/FormBadanieAuj.h"
#include "programmes/aujeszky/partia_auj.h"
#include "programmes/aujeszky/siedziby_auj.h"
#include "programmes/common/bez_lekarza.h"
#include "programmes/common/kolumny_partii.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/siatki_partii.h"
#include "platform/sql/akt.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/ramka_partii.h"
#include "programmes/common/rejestr_stad.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/partia_reguly.h"
#include "ui_FormPartiaAuj.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"

#include <QPointer>

namespace tavrel::aujeszky {

namespace {

// A QPointer, so it is null before the window is made and again after it is destroyed.
QPointer<FormPartiaAuj>& zaladowane() { return wspolne::ZaladowaneOkno<FormPartiaAuj>(); }

std::function<void(FormPartiaAuj&)>& oknoProbek() {
    // Lives inside the function so that it exists from the first call, whichever code makes it. It
    // starts empty, which otworzOknoProbek() takes as a sign to use the default window.
    static std::function<void(FormPartiaAuj&)> f;
    return f;
}

const QString Usuwanie = QStringLiteral("USUWANIE!");
const QColor Czerwony(255, 0, 0);

QString wData(const QVariant& v) { return wspolne::TekstWartosci(v, sql::Typ::Date); }

// Each pair is the heading shown to the operator and the source field under it.
const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},
    {"Ilość próbek", "IlProbek"},
    {"Oznaczenie", "Oznaczenie"},
    {"Wyniki", "Wyniki"},
    {"Data wpisu wyników", "DataWyniki"},
    {"Próbko -branie", "BadanieNr"},
    {"Lecznica", "LECZNICA"},
    {"Lekarz", "LEKARZ"},
    {"Badanie Płatne", "Platne"},
    {"Badanie na uzdrowieniu", "NaUzdrowieniu"},
    {"Data pobrania", "DataPobr"},
    {"Data do laboratorium", "DataDoLab"},
    {"Data rozp. badania", "DataRozpBad"},
    {"Data zak. badania", "DataZakBad"},
    {"Nazwa tkanki", "NazTkanka"},
    {"Uwagi", "Uwagi"}};

// "Stan pogłowia" and "Liczba budynków" are shown twice, as the operators know the list.
const QList<ZrodloDanych::Kolumna> KolumnySiedzib = wspolne::KolumnySiedzibBudynku() + QList<ZrodloDanych::Kolumna>{
    {"Rodzaj stada", "Rodzaj"},
    {"Stan pogłowia", "Ogolem"},
    {"Liczba budynków", "Budynkow"},
    {"Wolne/Uwalniane", "Wolne"},
    {"Szczepienie", "Szczepienie"},
    {"Gmina", "Gmina"},
    {"Uwagi", "Uwagi"}};
// Index counted from 0 over the joined list: "Szczepienie" is fifth in the part added above, so 13
// holds as long as KolumnySiedzibBudynku() gives nine columns (9 + 4). A change in either part has
// to be followed here.
constexpr int KolumnaSzczepienia = 13;

}  // namespace

// ================================================================== window

FormPartiaAuj::FormPartiaAuj(QWidget* rodzic) : OknoPartii(rodzic), ui(std::make_unique<Ui::FormPartiaAuj>()) {
    ui->setupUi(this);
    zaladowane() = this;
    wspolne::OpisOknaPartii opis;
    opis.nazwa = QStringLiteral("FormPartiaAuj");
    opis.kolumnyPartii = KolumnyPartii;
    opis.kolumnySiedzib = KolumnySiedzib;
    opis.klawisze = {QStringLiteral("ComDuplikujG"), QStringLiteral("ComWczytKolektor"), QStringLiteral("ComCelabT"),
                     QStringLiteral("ComMapa")};
    opis.ramki = {QStringLiteral("FrameTermin")};
    // Enter breaks no line in the batch remarks, the caret at the end of its line; in the
    // herd seat's it moves on.
    opis.enterWUwagach = PoEnterze::NaKoniecWiersza;
    opis.szukanie = wspolne::SzukanieAujeszky;
    opis.bladSzukaniaKrotko = true;
    opis.polaczSzukanie = false;
    opis.uzdrowienie = true;
    opis.kolektory = {QStringLiteral("ComWczytKolektor")};
    opis.drukuj = false;
    // The description has to be complete at this point, as it is handed over here; the connections
    // below are this window's own additions.
    zbuduj(opis);
    PoJednymBudynku = ui->TextTucznikow;

    // Batch frame.
    connect(ui->ComDataTerminDo, &QPushButton::clicked, this,
            [this] { wybierzDate(ui->TextDataTerminDo, ui->ComDataTerminDo, ui->FrameTermin, false); });
    for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPlatne, ui->CheckPowtorne, ui->CheckSortM, ui->CheckTermin3Tuczarnia})
        connect(c, &QCheckBox::toggled, this, [c](bool z) { wspolne::KolorCheck(c, z, Czerwony); });
    // The signal also comes when wczytajPartie() ticks the box from the stored batch, hence the
    // visibility test: the focus moves only if the date button can be seen.
    connect(ui->CheckWyniki, &QCheckBox::toggled, this, [this](bool z) {
        if (z && ui->ComDataWyniki->isVisible()) ui->ComDataWyniki->setFocus();
    });
    // The table ties each round code to the object name of its radio button. A new entry needs a
    // button of exactly that name in the form, since the found object is used at once.
    for (const Probkobranie& p : Probkobrania) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        connect(o, &QRadioButton::toggled, this, [this] { kolorOpcji(); });
    }
    // clicked comes from the operator and not from setChecked(), so loading a monitoring batch
    // does not pull the focus into the number box.
    connect(ui->OptionBadM, &QRadioButton::clicked, this, [this] {
        if (ui->ComboBadanieNrX->isVisible()) ui->ComboBadanieNrX->setFocus();
    });
    // One choice toggles two buttons, one off and one on. Recolouring both each time makes the
    // result independent of which signal comes first.
    for (QRadioButton* o : {ui->OptionW, ui->OptionU})
        connect(o, &QRadioButton::toggled, this, [this] {
            wspolne::KolorCheck(ui->OptionW, ui->OptionW->isChecked(), Czerwony);
            wspolne::KolorCheck(ui->OptionU, ui->OptionU->isChecked(), Czerwony);
        });
    ui->ComboBadanieNrX->setToolTip(QStringLiteral("Wybierz nr badania monitoringowego!"));

    // Herd-seat frame: the owner's address follows the herd seat's while the box is ticked
    // (this window's remarks are a one-line box; the copy does not touch them).
    wspolne::PolaczKopieAdresu(this, {ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextMiejscowoscPobr,
                                      ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, nullptr,
                                      ui->CheckWstawG});
    // The sum is worked out only on this button; later typing in either count leaves the total as
    // it is until the button is pressed again.
    connect(ui->ComLochKnur, &QPushButton::clicked, this,
            [this] { ui->TextLochKnur->setText(SumaLochKnur(ui->TextLoch->text(), ui->TextKnurow->text())); });
    connect(ui->ComDataTerminOd, &QPushButton::clicked, this, &FormPartiaAuj::dataTerminOd);
    ui->ComboRodzaj->addItems(RodzajeStada());
    ui->ComboStatus->addItems(StatusyStadaAuj());
    ui->ComboStatusPowod->addItems(PowodyZawieszenia());
    ui->ComboStatusPowod->setToolTip(QStringLiteral("Wybierz jeżeli status = stado zawieszone"));
    ui->ComboSzczepienie->addItems(Szczepienia());
    // Enter moves on in the frame's fields (the building count tries its shortcut first).
    ZachowajEnter({ui->TextBudynkow});

    // Search frame: the bar code excludes the other criteria as they are typed.
    connect(ui->ComDataPobrFrS, &QPushButton::clicked, this,
            [this] { wspolne::DataSzukania(this, polaSzukania(), ui->LabData); });
    // textEdited is sent for the operator's typing and not for clear() or setText(). With
    // textChanged this handler and the one below would set each other off, and the text just typed
    // could be wiped.
    connect(ui->TextNrKolczykaS, &QLineEdit::textEdited, this, [this] {
        ui->TextNrGosp->clear();
        ui->TextWlascicielS->clear();
        ui->LabelDataPobrFrS->clear();
    });
    for (QLineEdit* e : {ui->TextNrGosp, ui->TextWlascicielS})
        connect(e, &QLineEdit::textEdited, this, [this] { ui->TextNrKolczykaS->clear(); });

    // The file side: order files out and in, results, the laboratory-system XML, the print.
    wspolne::DolaczStronePlikowa(*this);
    // The due lists' frame closes with its button whatever the lists can do yet.
    connect(ui->CommZamkTermin, &QPushButton::clicked, this, [this] {
        ui->FrameTermin->hide();
        // Gives back what pytanieOTerminach() took away with Klawisze(false, true) when it opened
        // the frame.
        Klawisze(true, true);
    });
    // Comes last because it fills widgets that have to be built and connected by then.
    ladowanie();
}

FormPartiaAuj::~FormPartiaAuj() = default;

FormPartiaAuj* FormPartiaAuj::instancja() { return wspolne::InstancjaOkna<FormPartiaAuj>(); }

// Looks only at the slot, so asking does not bring a window into being.
bool FormPartiaAuj::zaladowana() { return !zaladowane().isNull(); }

// Passing an empty function brings back the default sample window.
void FormPartiaAuj::UstawOknoProbek(std::function<void(FormPartiaAuj&)> otworz) { oknoProbek() = std::move(otworz); }

// Loading: the plan option and the years of the herd-seat frame's plan list.
void FormPartiaAuj::ladowanie() {
    try {
        // The option is kept in the shared parameter table. When its row is missing, one is
        // inserted with false, so the next loading finds it.
        const auto wiersze =
            g().BazaStale.select(QStringLiteral("SELECT PARAM3 FROM PARAMETRY WHERE KLUCZ = ?"), {QStringLiteral("PobPlan")});
        if (wiersze.size() == 1) {
            ui->CheckPobierzPlan->setChecked(wiersze[0].value(0).toBool());
        } else {
            g().BazaStale.insert(QStringLiteral("PARAMETRY"),
                                 {{QStringLiteral("KLUCZ"), QStringLiteral("PobPlan")}, {QStringLiteral("PARAM3"), false}});
            ui->CheckPobierzPlan->setChecked(false);
        }
    } catch (const Blad&) {
        // The error is reported and the loading goes on: the year and monitoring lists below do
        // not need the parameter.
        PokazBlad(wspolne::Powiadom);
    }
    ui->ComboRok->clear();
    // Newest year first: a working date in 2011 gives 2011, 2010, 2009, 2008. A working year
    // before 2008 leaves the list empty.
    for (int rok = dataRobocza().year(); rok >= 2008; --rok) ui->ComboRok->addItem(QString::number(rok));
    ui->ComboBadanieNrX->clear();
    ui->ComboBadanieNrX->addItems(NumeryMonitoringu());
    ui->ComboBadanieNrX->setCurrentText(QString());
    ui->ComWczytKolektor->hide();
    ui->ComCelabT->hide();
}

// The opening's set-up, once per opening: the material list and the regional rules.
void FormPartiaAuj::przyOtwarciu() {
    const QString woj = wojewodztwo();
    ui->ComWczytKolektor->hide();
    try {
        WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                      QString(), QString());
    } catch (const Blad&) {
        // Without the material list the window still opens, and the regional rules below still
        // have to be applied.
        PokazBlad(wspolne::Powiadom);
    }
    // Each voivodeship has its own extra boxes: "14" the repeat mark and the reason for a
    // suspended status, "30" two more rounds with the purpose and way of sampling, "16" the
    // vaccination box and its grid column. They are set both ways, shown or hidden, so a change of
    // the active district takes effect at the next opening.
    const bool w14 = woj == QLatin1String("14"), w30 = woj == QLatin1String("30"), w16 = woj == QLatin1String("16");
    for (QWidget* w : {static_cast<QWidget*>(ui->CheckPowtorne), static_cast<QWidget*>(ui->LabStatusPowod),
                       static_cast<QWidget*>(ui->ComboStatusPowod)})
        w->setVisible(w14);
    for (QWidget* w : {static_cast<QWidget*>(ui->OptionBadU1), static_cast<QWidget*>(ui->OptionBadU2),
                       static_cast<QWidget*>(ui->LabCelBadania), static_cast<QWidget*>(ui->ComboCelBadania),
                       static_cast<QWidget*>(ui->LabProbkePobrano), static_cast<QWidget*>(ui->ComboProbkePobrano)})
        w->setVisible(w30);
    ui->LabSzczepienie->setVisible(w16);
    ui->ComboSzczepienie->setVisible(w16);
    ui->DBGridPartiaG->setColumnHidden(KolumnaSzczepienia, !w16);
    // This runs at every opening, and addItems() appends; without the test the entries would be
    // doubled the second time.
    if (ui->ComboProbkePobrano->count() == 0) ui->ComboProbkePobrano->addItems(wspolne::SposobyPobrania());
    // The question stands over this window: asked once the window is on the screen and its
    // opening has ended (never inside a wait of it on the server).
    if (w14 || woj == QLatin1String("02") || w30) sql::poAkcie(this, [this] { pytanieOTerminach(); });
}

// The herd seats due for their next sampling offered; Yes opens their frame over the list.
void FormPartiaAuj::pytanieOTerminach() {
    // The question was put off until the opening ended, and the window may have been closed in the
    // meantime.
    if (!isVisible()) return;
    const bool tak = msg::ask({QStringLiteral("PYTANIE"),
                               QStringLiteral("Czy pokazać siedziby stad w których należy wykonać kolejne próbkobranie?"),
                               msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No, this}) == msg::Answer::Yes;
    try {
        // The list is read again after either answer, which is why the No case returns only
        // further down. The current row's id is passed to come back to it; an empty list has no id
        // to give.
        DataPartia->odswiez(DataPartia->pusty() ? std::nullopt : std::optional<qint64>(DataPartia->id()));
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
    if (!tak) return;
    const QDate robocza = dataRobocza();
    ui->TextDataTerminDo->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    // The period offered starts 90 days before the working date: for 31 March 2010 that is 31
    // December 2009. The end date comes from the main window's label instead.
    ui->TextDataTerminOd->setText(dataTekst(robocza.addDays(-90)));
    ui->CheckTermin3Tuczarnia->setChecked(false);
    ui->FrameTermin->show();
    ui->FrameTermin->raise();
    // Stays in force until the frame's closing button calls Klawisze(true, true), so each way of
    // closing the frame has to make that call.
    Klawisze(false, true);
    uklad();
}

// The collector button is usable where the district may use collectors.
bool FormPartiaAuj::kolektorDozwolony() const { return wspolne::KolektorDozwolony(kodAktywny()); }

// Goes through the whole group because a new choice changes two buttons, the one picked and the
// one let go.
void FormPartiaAuj::kolorOpcji() {
    for (const Probkobranie& p : Probkobrania) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        wspolne::KolorCheck(o, o->isChecked(), Czerwony);
    }
}

void FormPartiaAuj::otworzProbki() {
    // Samples belong to a herd seat, so with none listed there is nothing to open.
    if (!DataPartiaG->pusty()) otworzOknoProbek();
}

void FormPartiaAuj::otworzOknoProbek() {
    // A function set by UstawOknoProbek() replaces the default window entirely; it is not run in
    // addition to it.
    if (oknoProbek()) return oknoProbek()(*this);
    FormBadanieAuj::otworz(*this);
}

// ================================================================== batch frame

void FormPartiaAuj::wypelnijNowaPartie() {
    ui->TextIloscProbek->clear();
    ui->ComboOznaczenie->setCurrentText(QStringLiteral("ChA"));
    // The district code is trimmed here, while the checks and the save receive kodAktywny() as it
    // is.
    ui->TextPowiat->setText(kodAktywny().trimmed());
    wspolne::NoweLecznice(ui->ComboLecznica, ui->ComboLekarz, wspolne::SeparatorLecznicy);
    ui->ComboKodKraju->setCurrentText(QStringLiteral("PL"));
    ui->ComboTkanka->setCurrentText(QStringLiteral("krew"));
    for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPlatne, ui->CheckWyniki}) c->setChecked(false);
    ui->TextDataWyniki->clear();
    ui->TextUwagi->clear();
    // The sampling date is proposed from the main window's date; dataPobrania() later accepts only
    // a date within the working month.
    ui->TextDataPobr->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
    // No round chosen: the group lets go of its choice only with its exclusivity off.
    for (const Probkobranie& p : Probkobrania) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // toggled is sent only by buttons whose state has changed, so the colours of the rest are
    // settled by this direct call.
    kolorOpcji();
    ui->ComboBadanieNrX->setCurrentText(QString());
    // These two boxes are shown only in this voivodeship; elsewhere they are left alone. The first
    // purpose is the default, and the way of sampling is left for the operator to choose.
    if (wojewodztwo() == QLatin1String("30")) {
        ui->ComboCelBadania->setCurrentText(wspolne::CeleBadania().first());
        ui->ComboProbkePobrano->setCurrentIndex(-1);
    }
}

void FormPartiaAuj::wczytajPartie() {
    // Emptied first because it is filled again only for round "M"; otherwise the number of the
    // batch viewed before would stay.
    ui->ComboBadanieNrX->setCurrentText(QString());
    auto pole = [this](const char* n) { return wspolne::TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
    ui->TextNrPartii->setText(pole("Partia"));
    ui->TextPowiat->setText(pole("Powiat"));
    PokazNazwePowiatu();
    ui->TextIloscProbek->setText(pole("IlProbek"));
    ui->ComboOznaczenie->setCurrentText(pole("Oznaczenie"));
    // The list is filled before the batch's clinic is set, as filling a box can change its current
    // text. The doctor follows the clinic.
    wspolne::WypelnijLecznice(ui->ComboLecznica, wspolne::SeparatorLecznicy);
    ui->ComboLecznica->setCurrentText(pole("Lecznica"));
    ui->ComboLekarz->setCurrentText(pole("Lekarz"));
    ui->ComboKodKraju->setCurrentText(pole("KODKRAJ"));
    ui->ComboTkanka->setCurrentText(pole("NazTkanka"));
    ui->TextDataPobr->setText(wData(DataPartia->pole(QStringLiteral("DataPobr"))));
    ui->CheckNaUzdr->setChecked(pole("NaUzdrowieniu") == QLatin1String("T"));
    ui->CheckPlatne->setChecked(pole("Platne") == QLatin1String("T"));
    ui->CheckWyniki->setChecked(pole("Wyniki") == QLatin1String("T"));
    ui->TextDataWyniki->setText(wData(DataPartia->pole(QStringLiteral("DataWyniki"))));
    ui->TextUwagi->setPlainText(pole("Uwagi"));
    // The code finds its button through the table that wybraneProbkobranie() uses in the other
    // direction, so a loaded round is saved back under the same code. Only "M" carries a
    // monitoring number as well.
    const QString runda = pole("BadanieNr");
    for (const Probkobranie& p : Probkobrania)
        if (runda == QLatin1String(p.kod)) Kontrolka<QRadioButton>(this, QString::fromLatin1(p.opcja))->setChecked(true);
    if (runda == QLatin1String("M")) ui->ComboBadanieNrX->setCurrentText(pole("BadanieNrX"));
    if (wojewodztwo() == QLatin1String("30")) {
        ui->ComboCelBadania->setCurrentText(pole("CelBadania"));
        ui->ComboProbkePobrano->setCurrentText(pole("ProbkePobrano"));
    }
}

QString FormPartiaAuj::wybraneProbkobranie() const {
    // Returns the code of the first checked button, or an empty text when none is checked, as in a
    // new batch until the operator chooses.
    for (const Probkobranie& p : Probkobrania) {
        auto* o = findChild<QRadioButton*>(QString::fromLatin1(p.opcja));
        if (o->isChecked()) return QString::fromLatin1(p.kod);
    }
    return {};
}

DanePartiiAuj FormPartiaAuj::danePartii() const {
    DanePartiiAuj d;
    // The shared reader fills the fields this frame has in common with other programmes' batch
    // frames; the lines after it add the ones it is not given here.
    wspolne::CzytajRamkePartii(*ui, d);
    d.badanieNr = wybraneProbkobranie();
    d.badanieNrX = ui->ComboBadanieNrX->currentText();
    d.platne = ui->CheckPlatne->isChecked();
    return d;
}

std::optional<qint64> FormPartiaAuj::zapiszDanePartii() {
    const DanePartiiAuj d = danePartii();
    const QString kod = kodAktywny();
    // The steps go from checks to the write: the programme's rules, then the field lengths, then
    // the save. Each can end with nullopt, which means that no batch was saved and the operator
    // has been told why.
    if (odmowa(SprawdzPartieAuj(d, kod, NowyWpis, g().BazaProgramu, g().BazaStale))) return std::nullopt;
    if (!DlugosciPolPrzyjete(ui->FramePartia)) return std::nullopt;
    const WynikZapisuAuj w = ZapiszPartieAuj(g().BazaProgramu, d, kod, edytowanaPartia());
    // The save itself can still refuse, so its id may be used only after this test.
    if (odmowa(w.odmowa)) return std::nullopt;
    // Only after a successful write, and only for a new batch; correcting an old one brings no
    // reminder.
    if (NowyWpis) wspolne::PrzypomnijOLekarzach(g().BazaStale, d.lekarz);
    return w.id;
}

void FormPartiaAuj::poZapisiePartii(qint64 id) {
    // A correction keeps its place in the list, so reading the current row again is enough.
    // Otherwise the list is bound anew and set on the id just saved.
    if (TrybEdycji != QLatin1String("Popraw")) {
        wspolne::PowiazPartieNa(DataPartia, id);
    } else {
        DataPartia->odswiezBiezacy();
    }
    // Cleared only now, because the choice above depends on it.
    TrybEdycji.clear();
    wspolne::WczytajAutomatycznie(TrybWczytania, QStringLiteral("WczytAuto"), ui->CheckWczyt, ui->ComPlik);
}

// Nothing was written: the frame stays open with what was typed.
void FormPartiaAuj::bladZapisuPartii() {
    // Both modes are dropped, since poZapisiePartii(), which would have used them, does not follow
    // a failed save.
    TrybEdycji.clear();
    TrybWczytania.clear();
    PokazBlad(wspolne::Powiadom);
}

// The last argument asks for the working-month test; the closing date of the due lists passes
// false, as it may lie in another month.
void FormPartiaAuj::dataPobrania() { wybierzDate(ui->TextDataPobr, ui->ComDataPobr, ui->FramePartia, true); }

void FormPartiaAuj::wybierzDate(QWidget* pole, QWidget* przycisk, QWidget* ramka, bool miesiacRoboczy) {
    auto* e = qobject_cast<QLineEdit*>(pole);
    // The calendar's place is reckoned inside the frame and then turned into screen coordinates:
    // for a button at y 40 and 20 high it is 40 + 2 * 20 = 80, one button height below its lower
    // edge.
    const QDate d =
        wspolne::WybierzDateDoPola(e, ramka->mapToGlobal(QPoint(pole->x(), przycisk->y() + 2 * przycisk->height())));
    if (!d.isValid()) return;
    // Year and month are compared together: 5 January 2010 against a working date in January 2011
    // gives 201001 and 201101, so it is rejected although the month is the same.
    if (miesiacRoboczy && d.toString(QStringLiteral("yyyyMM")) != dataRobocza().toString(QStringLiteral("yyyyMM"))) {
        PokazInfo(QStringLiteral("Wybrany rok i miesiąc: ") + e->text() +
                      QStringLiteral(" są niezgodne z datą ustawioną w programie!\n") +
                      QStringLiteral("Wybierz datę ponownie w ramach aktualnie ustawionego m-ca!"),
                  QStringLiteral("INFORMACJA"));
        // Cleared after the message, which quotes the field's text.
        e->clear();
    }
}

// ================================================================== herd-seat frame

void FormPartiaAuj::wyczyscSiedzibe() {
    wspolne::WyczyscPola({ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr,
                              ui->TextNrPosesja, ui->TextMiejscowoscPobr1, ui->TextNrPosesja1, ui->TextUwagiG,
                              ui->TextOgolem, ui->TextBudynkow, ui->TextBudynekNr, ui->TextWBudynku,
                              ui->TextLochKnur, ui->TextTucznikow, ui->TextLoch, ui->TextKnurow, ui->TextProsiat,
                              ui->TextWarchlakow});
    wspolne::WyczyscPola({ui->ComboRodzaj, ui->ComboStatus, ui->ComboStatusPowod, ui->ComboSzczepienie});
    // "U" is the starting choice, the same one that wczytajSiedzibe() takes for every stored value
    // other than "W".
    ui->OptionU->setChecked(true);
    ui->CheckPowtorne->setChecked(false);
}

// The frame from the current herd seat: all of it (an edit) or what another building of the
// same herd seat shares (a copy).
void FormPartiaAuj::wczytajSiedzibe(bool kopia) {
    auto t = [this](const char* n) { return DataPartiaG->tekst(QString::fromLatin1(n)); };
    {
        // The number is set silently; handlers of its change signal would otherwise run while the
        // rest of the frame still shows the previous herd seat. The block ends with these braces,
        // so the fields below signal as usual.
        const QSignalBlocker cisza(ui->TextNrGospodarstwa);
        ui->TextNrGospodarstwa->setText(t("NrGospod"));
    }
    wspolne::WczytajPola(wspolne::AdresSiedzibySwin(*ui), *DataPartiaG);
    (t("Wolne") == QLatin1String("W") ? ui->OptionW : ui->OptionU)->setChecked(true);
    wspolne::WczytajPola({{ui->TextOgolem, "Ogolem"},
                          {ui->TextBudynkow, "Budynkow"},
                          {ui->ComboRodzaj, "Rodzaj"},
                          {ui->ComboStatus, "Status"},
                          {ui->ComboStatusPowod, "StatusPowod"},
                          {ui->ComboSzczepienie, "Szczepienie"}},
                         *DataPartiaG);
    // These figures belong to a single building, so this call is told whether it is a copy; the
    // group above is shared by the whole herd seat and is loaded the same way in both cases.
    wspolne::WczytajPola({{ui->TextBudynekNr, "BudynekNr"},
                          {ui->TextWBudynku, "WBudynku"},
                          {ui->TextLochKnur, "LochKnur"},
                          {ui->TextTucznikow, "Tucznikow"},
                          {ui->TextLoch, "Loch"},
                          {ui->TextKnurow, "Knurow"},
                          {ui->TextProsiat, "Prosiat"},
                          {ui->TextWarchlakow, "Warchlakow"}},
                         *DataPartiaG, kopia);
    // A copy starts without the repeat mark, whatever the source row holds.
    ui->CheckPowtorne->setChecked(!kopia && t("Powtorne") == QLatin1String("T"));
    if (!kopia) return;
    // The way to the building field leaves the herd-number field: its lookup runs.
    szukajNrGospod();
    // Focus already standing in the total is left there. Otherwise it goes to the building number,
    // which is what tells the copy from its source.
    if (!ui->TextOgolem->hasFocus()) ui->TextBudynekNr->setFocus();
}

DaneSiedzibyAuj FormPartiaAuj::daneSiedziby() const {
    DaneSiedzibyAuj d;
    // The counts below are passed on as typed text, not as numbers, so the checks can still tell
    // an empty field from a zero.
    wspolne::CzytajSiedzibeSwin(*ui, d);
    d.wolne = ui->OptionW->isChecked();
    d.statusPowod = ui->ComboStatusPowod->currentText();
    d.szczepienie = ui->ComboSzczepienie->currentText();
    d.ogolem = ui->TextOgolem->text();
    d.wBudynku = ui->TextWBudynku->text();
    d.lochKnur = ui->TextLochKnur->text();
    d.tucznikow = ui->TextTucznikow->text();
    d.loch = ui->TextLoch->text();
    d.knurow = ui->TextKnurow->text();
    d.prosiat = ui->TextProsiat->text();
    d.warchlakow = ui->TextWarchlakow->text();
    d.powtorne = ui->CheckPowtorne->isChecked();
    // The hidden state comes from the regional rules in przyOtwarciu(). It travels with the data,
    // so the checks know whether the operator could fill the box at all.
    d.pokazPowod = !ui->ComboStatusPowod->isHidden();
    d.pokazSzczepienie = !ui->ComboSzczepienie->isHidden();
    return d;
}

std::optional<wspolne::WynikSiedziby> FormPartiaAuj::zapiszDaneSiedziby() {
    const DaneSiedzibyAuj d = daneSiedziby();
    // The check is handed a function through which it can pass a pig count to the sample window's
    // limit. That happens during the check, before the herd seat is written.
    if (odmowa(SprawdzSiedzibeAuj(d, kodAktywny(), DataPartia->tekst(QStringLiteral("BadanieNr")),
                                  [](qint64 n) { FormBadanieAuj::LiczMaxIlPr(n); })))
        return std::nullopt;
    // An edit is compared with the other rows of the batch when it moves to another
    // herd number or building; a new row always.
    const bool sprawdz = sprawdzSiedzibe(d.nrGospod) || zmienionaSiedziba(QStringLiteral("BudynekNr"), d.budynekNr);
    // The database is asked only when sprawdz is true: changing building 2 to 3 leads to the
    // comparison, correcting only the remarks does not. Both values are trimmed, so " 3 " is
    // compared as "3". The edited row is named in the call as well.
    if (sprawdz && odmowa(BudynekWPartii(g().BazaProgramu, nrPartii(), d.nrGospod.trimmed(), d.budynekNr.trimmed(),
                                         edytowanaSiedziba())))
        return std::nullopt;
    if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return std::nullopt;
    // The flag goes on to the save too, so the writing code knows whether this herd seat was to be
    // compared with the others.
    return ZapiszSiedzibeAuj(g().BazaProgramu, g().BazaStale, d, nrPartii(), nrSiedziby(), edytowanaSiedziba(), sprawdz);
}

// "&Pobierz": the plan of the year (the monitoring plan in a monitoring round of
// voivodeship "14") or the herd-seat register; the choice lands in the frame.
void FormPartiaAuj::pobierzSiedzibe() {
    // Both conditions are needed: another round in "14", or round "M" elsewhere, passes an empty
    // plan name and leaves the ordinary plan code in force.
    const bool monitoring =
        wojewodztwo() == QLatin1String("14") && DataPartia->tekst(QStringLiteral("BadanieNr")) == QLatin1String("M");
    wspolne::PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), QStringLiteral("Auj"),
                             monitoring ? QStringLiteral("AujM") : QString(), QStringLiteral("SWINIE"));
}

// One building with pigs (its count exactly "1").
bool FormPartiaAuj::jedenBudynekMozliwy() const {
    // The comparison is made on text: " 1 " passes after trimming, "01" does not. Both building
    // fields have to be empty, so anything already typed there rules the shortcut out.
    return ui->TextBudynkow->text().trimmed() == QLatin1String("1") && ui->TextBudynekNr->text().isEmpty() &&
           ui->TextWBudynku->text().isEmpty();
}

void FormPartiaAuj::dataTerminOd() {
    // Goes straight to the picker and not through wybierzDate(), so no working-month test applies;
    // the start of the period usually lies in an earlier month.
    wspolne::WybierzDateDoPola(ui->TextDataTerminOd,
                               ui->FrameTermin->mapToGlobal(QPoint(ui->TextDataTerminOd->x(),
                                                                   ui->ComDataTerminOd->y() + 2 * ui->ComDataTerminOd->height())));
}

// ================================================================== search, deletion

void FormPartiaAuj::zaznaczTrafienie(const wspolne::Trafienie& t) {
    const int i = DataPartia->znajdz(QStringLiteral("Partia"), t.partia);
    if (i >= 0) {
        // The move is silent because the steps that follow a change of batch are done by hand
        // below, in a fixed order. When the batch is not in the list, the position stays where it
        // was.
        const QSignalBlocker cisza(DataPartia);
        DataPartia->ustawPozycje(i);
        ZaznaczWiersz(ui->DBGridPartia);
    }
    // Read back from the list and not taken from the search result, so the label, the caption and
    // the herd seats agree with the row that is really current.
    const QVariant biezaca = DataPartia->pole(QStringLiteral("Partia"));
    ui->LabPartia->setText(biezaca.toString());
    DataPartiaG->powiaz(g().BazaProgramu, QStringLiteral("PartiaG"), QStringLiteral("Partia = ?"), {biezaca});
    ui->DBGridPartiaGCaption->setText(QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA ") + biezaca.toString());
    // Possible only after the binding above, since before it the source may hold another batch's
    // herd seats. If the seat is not found, the position left by the binding stands.
    const int j = DataPartiaG->znajdz(QStringLiteral("PartiaG"), t.partiaG);
    if (j >= 0) DataPartiaG->ustawPozycje(j);
    ZaznaczWiersz(ui->DBGridPartiaG);
    zamknijSzukanie();
}

void FormPartiaAuj::usunPartie() {
    if (DataPartia->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną partię?"), Usuwanie)) return;
    try {
        // Each herd seat once, with its own question; one kept keeps the batch.
        wspolne::DlaKazdejSiedziby(DataPartiaG, [this] { usunSiedzibe(); });
        // The answer tells whether the batch was really deleted; the grids and the label are
        // brought up to date only then.
        if (UsunPartieAuj(g().BazaProgramu, DataPartia->id(), DataPartia->pole(QStringLiteral("Partia")).toLongLong()))
            wspolne::PoUsunieciuPartii(wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG), ui->LabPartia);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// The herd seat alone: the batch row goes only by the batch deletion.
bool FormPartiaAuj::usunSiedzibe(std::optional<qint64>) {
    // True is returned only after a deletion that succeeded. An empty list, a No from the operator
    // and a database error all give false.
    if (DataPartiaG->pusty()) return false;
    try {
        if (!wspolne::PotwierdzUsuniecieSiedziby(*DataPartia, *DataPartiaG)) return false;
        // Read before the deletion, while the row is still the current one; after the refresh
        // below the source stands on another row or on none.
        const qint64 partiaG = DataPartiaG->pole(QStringLiteral("PartiaG")).toLongLong();
        UsunSiedzibeAuj(g().BazaProgramu, DataPartiaG->id(), partiaG);
        // The list is read again before the caption is set, so the caption is made from the herd
        // seats that remain.
        DataPartiaG->odswiez();
        UstawNaglowekStad();
        return true;
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
        return false;
    }
}

}  // namespace tavrel::aujeszky
