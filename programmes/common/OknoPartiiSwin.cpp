/*
 * Runs the batch window whose upper grid holds the batches and whose lower grid holds the herd
 * seats of the current batch, with differences between programmes supplied by the Opis description
 * and its optional hooks. przygotuj binds the lists and raises the global InicjujOkno flag, which
 * the next activation consumes. Opening a batch, herd-seat or search frame switches the window's
 * controls off through Klawisze, and closing it switches them on again. NowyWpis decides whether a
 * save inserts a row or corrects the current one, so it has to be set whenever a frame opens.
 * LabPartia carries the current batch number into the herd-seat save and the protocol, so it has
 * to follow the selected row.
 */
#include "programmes/common/OknoPartiiSwin.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/partie.h"
#include "programmes/common/siedziby.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/serology/partia_reguly.h"
#include "ui_OknoPartiiSwin.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>

namespace tavrel::wspolne {

namespace {

const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString Usuwanie = QStringLiteral("USUWANIE!");
const QString Uzdrowienie = QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU");
const QColor Niebieski(0, 0, 255);

// Forces the date type on the value, so the sampling and result dates reach their boxes by one
// conversion, unlike the other fields, which go through TekstDoPola.
QString wData(const QVariant& v) { return TekstWartosci(v, sql::Typ::Date); }

// The first year of the sampling plans the herd-seat frame offers.
constexpr int PierwszyRokPlanu = 2008;

}  // namespace

// ================================================================== window

OknoPartiiSwin::OknoPartiiSwin(OpisOknaPartiiSwin opis, QWidget* rodzic)
    : QDialog(rodzic), Opis(std::move(opis)), ui(std::make_unique<Ui::OknoPartiiSwin>()) {
    // The controls exist only after this call, so all renaming and filling follows it. setupUi
    // also makes its connections by slot name here, so the names given below take no part in them.
    ui->setupUi(this);
    setObjectName(Opis.nazwa);
    UstawOknoPartii(this, Opis.nazwa);
    // The controls that bear the programme's name.
    ui->ComboZwierzeta->setObjectName(QStringLiteral("Combo") + Opis.kod);
    // The member keeps its fixed name while the objectName varies: a kod of "XY" makes this button
    // "ComDrXY". Code here reaches it through przyciskProtokolu, and a search by name has to use
    // the composed one.
    ui->ComDrProgramu->setObjectName(QStringLiteral("ComDr") + Opis.kod);
    ui->ComDrProgramu->setText(Opis.kod);
    ui->LabProgramu->setObjectName(QStringLiteral("Lab") + Opis.kod);
    ui->LabProgramu->setText(Opis.kod);
    ui->LabZwierzeta->setText(Opis.etykietaZwierzat);
    ui->LabWlasciciel->setText(Opis.etykietaWlasciciela);
    setWindowTitle(Opis.tytul);
    ui->ComboOznaczenie->addItems(Opis.oznaczenia);
    // Adding items to an empty combo box selects the first of them; -1 takes that choice back, so
    // no marking is preset.
    ui->ComboOznaczenie->setCurrentIndex(-1);
    ui->ComboCelBadania->addItems(CeleBadania());
    ui->ComboProbkePobrano->addItems(SposobyPobrania());
    // The frame owns these buttons as their parent. They are made before Opis.pliki is called, so
    // that hook receives a window that already has them.
    for (const auto& [nazwa, napis] : Opis.przyciskiWydruku) {
        auto* b = new QPushButton(napis, ui->FrameWynik);
        b->setObjectName(nazwa);
        ui->FrameWynik->layout()->addWidget(b);
    }

    // Both sources have to exist before the first siatki() call, which copies their pointers into
    // the structure it returns. The window owns them as their parent.
    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), Opis.kolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), Opis.kolumnySiedzib, this);
    // A change of batch reloads its herd seats, while a change of herd seat only marks the row.
    // The address of otwieranie goes to the grids here and to OtworzListy in przygotuj, so both
    // work on the same flag, which must live as long as the window.
    PolaczSiatki(
        this, siatki(), &otwieranie, [this] { OdswiezStada(); }, [this] { ZaznaczWiersz(ui->DBGridPartiaG); },
        [this](bool partii, int k) { sortuj(partii, k); });
    // The filter is needed on both objects: a table view gets its mouse events through the
    // viewport and its key events itself.
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ui->DBGridPartia->installEventFilter(this);

    // Enter moves on in the numbers, the district and the addresses; the remarks keep their
    // text on Enter.
    WlaczEnterJakoTab(ui->FramePartia, {ui->ComboLecznica, ui->ComboUwagi, ui->ComboZwierzeta});
    WlaczEnterJakoTab(ui->FrameSzukaj);
    // These three boxes are answered in eventFilter: the remarks for Enter, the herd number for
    // the lookup when focus leaves it.
    ui->TextUwagi->installEventFilter(this);
    ui->TextUwagiG->installEventFilter(this);
    ui->TextNrGospodarstwa->installEventFilter(this);
    WlaczEnterJakoTab(ui->FramePartiaG, {ui->TextWlasciciel});
    // uklad dereferences ramki without a null check, so it has to be created before the first show
    // or resize event of the window.
    ramki = new RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG, ui->FrameSzukaj});
    PilnujZmian({ui->FramePartia, ui->FramePartiaG});

    menu1 = MenuRamkiPartii(this, PolaMenuPartiiZ(*ui), [this] { rejestrPowiatow(); },
                                     [this] { rejestrLekarzy(); });

    // Window buttons.
    connect(ui->ComEdytuj, &QPushButton::clicked, this, &OknoPartiiSwin::otworzProbki);
    // Hiding keeps the window object with its grids and the texts in its boxes; przygotuj makes it
    // ready for the next opening.
    connect(ui->ComZamk, &QPushButton::clicked, this, &OknoPartiiSwin::hide);
    connect(ui->ComSzukaj, &QPushButton::clicked, this, &OknoPartiiSwin::otworzSzukanie);
    connect(ui->ComUsun, &QPushButton::clicked, this, &OknoPartiiSwin::usunPartie);
    // The lambda drops the bool that clicked carries. Connected directly, false would convert to
    // the optional batch number 0, and the call would pass for part of a batch deletion.
    connect(ui->ComUsunG, &QPushButton::clicked, this, [this] { usunSiedzibe(); });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &OknoPartiiSwin::drukuj);
    connect(przyciskProtokolu(), &QPushButton::clicked, this, &OknoPartiiSwin::protokol);
    // The file side: the order file, the imports and the results.
    if (Opis.pliki) Opis.pliki(*this);

    // Batch frame.
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &OknoPartiiSwin::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &OknoPartiiSwin::edycjaPartii);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &OknoPartiiSwin::zapiszPartie);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &OknoPartiiSwin::anulujPartie);
    connect(ui->ComboLecznica, &QComboBox::activated, this, &OknoPartiiSwin::wybranaLecznica);
    connect(ui->ComboUwagi, &QComboBox::activated, this, &OknoPartiiSwin::wybranaPodpowiedz);
    connect(ui->ComboZwierzeta, &QComboBox::activated, this, [this] { ui->ComZapiszFr->setFocus(); });
    connect(ui->ComDataPobr, &QPushButton::clicked, this, &OknoPartiiSwin::dataPobrania);
    connect(ui->ComDataWyniki, &QPushButton::clicked, this, &OknoPartiiSwin::dataWynikow);
    // toggled also fires when setChecked changes the state, so filling the frame from a stored
    // batch sets the colour just as a click does.
    connect(ui->CheckWyniki, &QCheckBox::toggled, this, [this](bool z) { KolorCheck(ui->CheckWyniki, z, Niebieski); });
    ui->ComboZwierzeta->clear();
    ui->ComboZwierzeta->addItems(ZwierzetaSwin());
    ui->ComboZwierzeta->setCurrentIndex(-1);

    // Herd-seat frame.
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, [this] {
        // Escape ends here too, since keyPressEvent clicks this button; whatever else cancelling
        // has to do belongs in this one place.
        ui->FramePartiaG->hide();
        Klawisze(true, true);
    });
    PolaczKopieAdresu(this, PolaSiedzibyZ(*ui));
    connect(ui->ComDodajG, &QPushButton::clicked, this, &OknoPartiiSwin::nowaSiedziba);
    connect(ui->ComDuplikujG, &QPushButton::clicked, this, &OknoPartiiSwin::duplikujSiedzibe);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &OknoPartiiSwin::edycjaSiedziby);
    connect(ui->ComZapiszFrNaPIW, &QPushButton::clicked, this, &OknoPartiiSwin::zapiszSiedzibe);
    connect(ui->ComPobGosp, &QPushButton::clicked, this, [this] {
        PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), Opis.kod, QString(),
                                 QStringLiteral("SWINIE"), [] { serologia::PokazPlanBadan(); });
    });

    // Search frame: the bar code excludes the other criteria.
    connect(ui->ComSzukFrS, &QPushButton::clicked, this, &OknoPartiiSwin::szukaj);
    connect(ui->ComAnulujFrS, &QPushButton::clicked, this, &OknoPartiiSwin::zamknijSzukanie);
    PolaczSzukanie(this, polaSzukania(), ui->ComDataPobrFrS, ui->LabData);
    // Runs once for the life of the window, unlike pierwszaAktywacja, which runs again after each
    // przygotuj. Changes made later to the hints or the plan option are not picked up here.
    ladowanie();
}

OknoPartiiSwin::~OknoPartiiSwin() { slowniki::RejestrWyboru::wyrejestruj(this); }

QPushButton* OknoPartiiSwin::przyciskProtokolu() const { return ui->ComDrProgramu; }
// Without the hook the answer is no. It depends on the active district, so it is asked anew at
// each use and not stored.
bool OknoPartiiSwin::poleCelu() const { return Opis.poleCelu && Opis.poleCelu(kodAktywny()); }

QString OknoPartiiSwin::kodAktywny() const { return KodAktywny(); }
QString OknoPartiiSwin::wojewodztwo() const { return Wojewodztwo(kodAktywny()); }

// The date on this window's own label wins; the programme-wide working date stands in only when
// the label's text does not parse as a date.
QDate OknoPartiiSwin::dataRobocza() const {
    if (const auto d = CzytajDate(ui->LabData->text().trimmed())) return *d;
    return DataRobocza();
}

SiatkiPartii OknoPartiiSwin::siatki() const { return SiatkiZ(*ui, DataPartia, DataPartiaG); }
PolaSzukania OknoPartiiSwin::polaSzukania() const { return PolaSzukaniaZ(*ui); }
PolaSiedzibySwin OknoPartiiSwin::polaSwin() const {
    // The frame has no commune box: the lookup's commune is not shown.
    return {ui->TextNrGospodarstwa, ui->TextWlasciciel, nullptr, ui->TextMiejscowoscPobr, ui->TextNrPosesja,
            ui->ComZapiszFrNaPIW};
}

// Loading: the plan option and the plan years, the batch remark hints.
void OknoPartiiSwin::ladowanie() {
    // This block has its own handler, so a failed reading of the option is reported and the years
    // and hints below are still filled.
    try {
        UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    ui->ComboRok->clear();
    // Newest year first, down to 2008 inclusive: a working year of 2011 gives 2011, 2010, 2009,
    // 2008. A working year before 2008 leaves the list empty.
    for (int rok = DataRobocza().year(); rok >= PierwszyRokPlanu; --rok) ui->ComboRok->addItem(QString::number(rok));
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
}

void OknoPartiiSwin::przygotuj(const QString& naglowek) {
    // An empty heading leaves the text of the previous opening in place, because the window is
    // reused.
    if (!naglowek.isEmpty()) ui->Label9->setText(naglowek);
    // Has to be raised before the window is shown, since showEvent and WindowActivate both look at
    // it.
    g().InicjujOkno = true;
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    ui->LabiNFO->clear();
    OtworzListy(siatki(), &otwieranie, [this] { OdswiezStada(); });
}

bool OknoPartiiSwin::event(QEvent* e) {
    // Showing and activating both lead to the same set-up; whichever comes first does the work and
    // lowers the flag, and the other returns at once.
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void OknoPartiiSwin::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// Consumed by the first activation after an opening: the collector buttons hidden again,
// the material list read anew. Returning from a nested window does not repeat it.
void OknoPartiiSwin::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    ui->ComWczytKolektor->hide();
    ui->ComPlikKolektor->hide();
    try {
        // A non-empty list from the programme replaces the TKANKA dictionary. With no hook, or an
        // empty answer for the district, the dictionary is read instead.
        const QStringList materialy = Opis.materialy ? Opis.materialy(kodAktywny()) : QStringList();
        if (materialy.isEmpty()) {
            WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                          QString(), QString());
        } else {
            ui->ComboTkanka->clear();
            ui->ComboTkanka->addItems(materialy);
        }
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    const bool cel = poleCelu();
    for (QWidget* w : {static_cast<QWidget*>(ui->LabCelBadania), static_cast<QWidget*>(ui->ComboCelBadania),
                       static_cast<QWidget*>(ui->LabProbkePobrano), static_cast<QWidget*>(ui->ComboProbkePobrano)})
        w->setVisible(cel);
    // Lowered even when the material list could not be read, so the error is shown once per
    // opening and not at each return to the window.
    g().InicjujOkno = false;
}

// Funk covers the buttons, both grids and the batch source, Funk1 the working-date label alone.
// Search and print pass (false, true) and keep the date usable; the editing frames pass (false,
// false).
void OknoPartiiSwin::Klawisze(bool Funk, bool Funk1) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWczytPart, ui->ComMail,
                       ui->ComDrukuj, ui->ComPlik, ui->ComSzukaj, ui->ComEdytuj, ui->DBGridPartia, ui->DBGridPartiaG,
                       ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG, ui->ComDuplikujG, ui->CheckWczyt,
                       ui->ComWczytWynik, ui->ComWczytKolektor, ui->ComPlikKolektor, ui->ComCelabT},
                      Funk);
    // The source is switched off along with its grid because zapiszPartie asks it for the current
    // id only when saving: if the row moved while the frame is open, the correction would go to
    // another batch.
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

void OknoPartiiSwin::UstawNaglowekStad() {
    if (DataPartia->pusty()) return;
    ui->DBGridPartiaGCaption->setText(NaglowekStad(DataPartia->tekst(QStringLiteral("Partia")), DataPartiaG->ile()));
}

void OknoPartiiSwin::OdswiezStada() {
    if (DataPartia->pusty()) return;
    try {
        // The herd seats are loaded first because the caption below takes its count from
        // DataPartiaG. LabPartia is passed along because the herd-seat save and the protocol later
        // read the batch number from it.
        PokazSiedzibyBiezacej(siatki(), ui->LabPartia);
        UstawNaglowekStad();
        ui->LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie
                                                                                                       : QString());
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

void OknoPartiiSwin::sortuj(bool siatkaPartii, int kolumna) { SortujListe(siatki(), Sortowanie, siatkaPartii, kolumna); }

void OknoPartiiSwin::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

void OknoPartiiSwin::uklad() {
    // A window without a size yet has nothing to lay out; showEvent calls this again once it is
    // shown.
    if (width() <= 0 || height() <= 0) return;
    ramki->uloz();
    UlozCzekajIWydruk(this, ui->FrameCzekaj, ui->FrameWynik, ui->ComDrukuj);
}

void OknoPartiiSwin::keyPressEvent(QKeyEvent* e) {
    // The handled key has to stop here: QDialog answers Escape by rejecting the dialog, which
    // would close the whole window instead of the open frame.
    if (EscapeAnulujeRamke(e, {{ui->FramePartia, [this] { anulujPartie(); }},
                                        {ui->FramePartiaG, [this] { ui->ComAnulujFrNaPIW->click(); }},
                                        {ui->FrameSzukaj, [this] { zamknijSzukanie(); }}}))
        return;
    QDialog::keyPressEvent(e);
}

// A double click on the background shows or hides the two collector buttons (enabled), and
// in voivodeship "16" the export button as well. None of the three is wired here.
void OknoPartiiSwin::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!TloOkna(this, e->position().toPoint())) return QDialog::mouseDoubleClickEvent(e);
    // One button's state decides for both, so the pair always moves together: if the first is
    // hidden, both are shown, otherwise both are hidden.
    const bool pokaz = ui->ComWczytKolektor->isHidden();
    for (QWidget* w : {static_cast<QWidget*>(ui->ComWczytKolektor), static_cast<QWidget*>(ui->ComPlikKolektor)}) {
        w->setVisible(pokaz);
        // No hook means enabled; with one, the active district decides. This is set on each double
        // click, since Klawisze changes the enabled state of the same buttons.
        w->setEnabled(!Opis.kolektory || Opis.kolektory(kodAktywny()));
    }
    if (wojewodztwo() == QLatin1String("16")) ui->ComCelabT->setVisible(!ui->ComCelabT->isVisibleTo(this));
}

bool OknoPartiiSwin::eventFilter(QObject* o, QEvent* e) {
    // The lookup runs only while the herd-seat frame is visible and WyjscieWOknie accepts the
    // event, so hiding the frame does not start it.
    if (o == ui->TextNrGospodarstwa && e->type() == QEvent::FocusOut && ui->FramePartiaG->isVisible() &&
        WyjscieWOknie(e)) {
        SzukajNrGospod(polaSwin(), QStringLiteral("SWINIE"));
        // The event is passed on, because the line edit needs its own focus-out handling.
        return false;
    }
    const auto otworz = [this] {
        // While a frame is open Klawisze has disabled the grid, and a filtered event must not open
        // the samples behind it.
        if (ui->DBGridPartia->isEnabled()) otworzProbki();
    };
    // An empty result means the event was not the batch grid's business, and the tests below go
    // on; a set one is the final answer, even when it is false.
    if (const auto w = ZdarzenieSiatkiPartii(o, e, ui->DBGridPartia, otworz)) return *w;
    if (EnterNaKoniecUwag(o, e, ui->TextUwagi)) return true;
    if (EnterNaKoniecUwag(o, e, ui->TextUwagiG)) return true;
    return QDialog::eventFilter(o, e);
}

void OknoPartiiSwin::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }

// The samples of the current herd seat; nothing when the batch has none.
void OknoPartiiSwin::otworzProbki() {
    if (DataPartiaG->pusty()) return;
    // Raised before the hook is called, so that a window opened by it finds the same
    // first-activation request that przygotuj makes for this one.
    g().InicjujOkno = true;
    try {
        if (Opis.probki) Opis.probki(*this);
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

// ================================================================== batch frame

// A new batch proposes the programme's marking and material (the classical programme's none
// and "krew"); in the districts with the purpose field, the first purpose and no basis.
void OknoPartiiSwin::nowaPartia() {
    try {
        // edycjaPartii locks these two boxes and the window is reused, so a new batch has to open
        // them again.
        ui->TextNrPartii->setEnabled(true);
        ui->TextPowiat->setEnabled(true);
        Klawisze(false, false);
        ui->LabelNazPowiat->clear();
        PokazRamke(ui->FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybEdycji = QStringLiteral("Dodaj");
        NowyWpis = true;
        ui->TextIloscProbek->clear();
        ui->ComboOznaczenie->setCurrentIndex(-1);
        // The index is dropped first, then the text is set: the proposal may be a text that is not
        // in the list, and no earlier choice remains selected behind it.
        ui->ComboOznaczenie->setEditText(Opis.oznaczenieNowej);
        ui->TextPowiat->setText(kodAktywny().trimmed());
        NoweLecznice(ui->ComboLecznica, ui->ComboLekarz, serologia::SeparatorLecznicy);
        ui->ComboKodKraju->setCurrentText(QStringLiteral("PL"));
        ui->ComboTkanka->setCurrentIndex(-1);
        ui->ComboTkanka->setEditText(Opis.tkankaNowej);
        for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPlatne, ui->CheckWyniki}) c->setChecked(false);
        ui->TextDataWyniki->clear();
        ui->TextUwagi->clear();
        ui->ComboZwierzeta->setCurrentIndex(-1);
        ui->ComboZwierzeta->setEditText(QString());
        ui->TextDataPobr->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
        // Only a proposal, which the user may overwrite. The save checks what the box then holds
        // and puts the number it returns back into it.
        ui->TextNrPartii->setText(QString::number(ProponowanyNrPartii(g().BazaProgramu)));
        if (poleCelu()) {
            ui->ComboCelBadania->setEditText(CeleBadania().constFirst());
            ui->ComboProbkePobrano->setCurrentIndex(-1);
            ui->ComboProbkePobrano->setEditText(QString());
        }
        ui->TextNrPartii->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void OknoPartiiSwin::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        NowyWpis = false;
        // A stored batch keeps its number and district; the boxes show them but take no input.
        ui->TextNrPartii->setEnabled(false);
        ui->TextPowiat->setEnabled(false);
        Klawisze(false, false);
        PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();
        auto p = [this](const char* n) { return TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
        ui->TextNrPartii->setText(p("Partia"));
        ui->TextPowiat->setText(p("Powiat"));
        PokazNazwePowiatu();
        ui->TextIloscProbek->setText(p("IlProbek"));
        ui->ComboOznaczenie->setEditText(p("Oznaczenie"));
        // The list is filled before the stored text is set, so the batch's own clinic is the last
        // thing written to the box, even if the list does not contain it.
        WypelnijLecznice(ui->ComboLecznica, serologia::SeparatorLecznicy);
        ui->ComboLecznica->setEditText(p("LECZNICA"));
        ui->ComboLekarz->setEditText(p("LEKARZ"));
        ui->ComboKodKraju->setEditText(p("KODKRAJ"));
        ui->ComboTkanka->setEditText(p("NazTkanka"));
        ui->TextDataPobr->setText(wData(DataPartia->pole(QStringLiteral("DataPobr"))));
        ui->CheckWyniki->setChecked(p("Wyniki") == QLatin1String("T"));
        ui->CheckPlatne->setChecked(p("Platne") == QLatin1String("T"));
        // The hidden recovery mark is loaded too, so that a correction keeps it.
        ui->CheckNaUzdr->setChecked(p("NaUzdrowieniu") == QLatin1String("T"));
        ui->TextDataWyniki->setText(wData(DataPartia->pole(QStringLiteral("DataWyniki"))));
        ui->TextUwagi->setPlainText(p("Uwagi"));
        // The animal column differs between programmes, so its name comes from the description.
        // The temporary byte array lives until the end of the whole expression, long enough for
        // the pointer given to p.
        ui->ComboZwierzeta->setEditText(p(Opis.partia.kolumnaZwierzat.toLatin1().constData()));
        if (poleCelu()) {
            ui->ComboCelBadania->setEditText(p("CelBadania"));
            ui->ComboProbkePobrano->setEditText(p("ProbkePobrano"));
        }
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

// Collects the boxes as typed, with no trimming or conversion. The purpose fields are read even
// where they are hidden; opis.celBadania, set in zapiszPartie, tells the rules whether the
// programme uses them.
DanePartiiSwin OknoPartiiSwin::danePartii() const {
    DanePartiiSwin d;
    d.nr = ui->TextNrPartii->text();
    d.powiat = ui->TextPowiat->text();
    d.iloscProbek = ui->TextIloscProbek->text();
    d.oznaczenie = ui->ComboOznaczenie->currentText();
    d.lecznica = ui->ComboLecznica->currentText();
    d.lekarz = ui->ComboLekarz->currentText();
    d.kodKraju = ui->ComboKodKraju->currentText();
    d.tkanka = ui->ComboTkanka->currentText();
    d.dataPobr = ui->TextDataPobr->text();
    d.dataWyniki = ui->TextDataWyniki->text();
    d.uwagi = ui->TextUwagi->toPlainText();
    d.zwierzeta = ui->ComboZwierzeta->currentText();
    d.platne = ui->CheckPlatne->isChecked();
    d.wyniki = ui->CheckWyniki->isChecked();
    d.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    d.celBadania = ui->ComboCelBadania->currentText();
    d.probkePobrano = ui->ComboProbkePobrano->currentText();
    return d;
}

void OknoPartiiSwin::zapiszPartie() {
    try {
        const DanePartiiSwin d = danePartii();
        // A copy, because the purpose flag depends on the district active at this moment; the
        // window's own description stays as it was given.
        OpisPartiiSwin opis = Opis.partia;
        opis.celBadania = poleCelu();
        // A refusal returns before anything is written and leaves the frame open with the typed
        // data, so the user can correct it and save again.
        if (const auto o = SprawdzPartieSwin(opis, d, NowyWpis, kodAktywny(), g().BazaProgramu, g().BazaStale))
            return pokazOdmowe(*o);
        const WynikPartiiSwin w = ZapiszPartieSwin(opis, g().BazaProgramu, d,
                                                   NowyWpis ? std::nullopt : std::optional<qint64>(DataPartia->id()));
        ui->TextNrPartii->setText(QString::number(w.nr));
        // Has to be read before TrybEdycji is cleared below; it chooses between binding the list
        // to a new row and refreshing the current one.
        const bool nowa = TrybEdycji != QLatin1String("Popraw");
        NowyWpis = false;
        TrybEdycji.clear();
        ui->FramePartia->hide();
        Klawisze(true, true);
        if (nowa) {
            // A new batch is not in the bound list yet, so the list is bound again at its id.
            // After a correction the row is already current and only its values are refreshed.
            PowiazPartieNa(DataPartia, w.id);
            OdswiezStada();
        } else {
            DataPartia->odswiezBiezacy();
            OdswiezStada();
        }
        // A batch opened from a file's header takes the rest of that file now (the import
        // reads the remembered file while the marker stands).
        if (TrybWczytania == QLatin1String("WczytAuto") && ui->CheckWczyt->isChecked()) {
            // click() does nothing on a disabled button, so this relies on Klawisze(true, true)
            // having run above. The new batch is also current by now.
            ui->ComPlik->click();
            TrybWczytania.clear();
        }
    } catch (const Blad&) {
        // Nothing was written: the frame stays open with what was typed; no file follows.
        Klawisze(true, true);
        TrybWczytania.clear();
        PokazBlad(Powiadom);
    }
}

// "&Anuluj": nothing saved; a pending automatic reading of a header-imported file is
// dropped, so that the file does not go into a later batch.
void OknoPartiiSwin::anulujPartie() {
    ui->FramePartia->hide();
    TrybWczytania.clear();
    Klawisze(true, true);
}

// Connected to activated, which fires on the user's choice and not on setEditText, so loading a
// stored batch does not overwrite its vet through this path.
void OknoPartiiSwin::wybranaLecznica() {
    const QString tekst = ui->ComboLecznica->currentText();
    if (tekst.isEmpty()) return;
    const serologia::Lecznica l = serologia::RozbijLecznice(tekst);
    WybierzLecznice(ui->LabNazwa, ui->LabMiasto, ui->ComboLekarz, l.nazwa, l.miasto);
}

void OknoPartiiSwin::rejestrLekarzy() { slowniki::WybierzLekarza(this); }
void OknoPartiiSwin::rejestrPowiatow() { slowniki::WybierzPIW(); }

void OknoPartiiSwin::PokazNazwePowiatu() {
    // The name is only an aid beside the code, so a failed lookup empties the label without a
    // message and the frame's opening goes on.
    try {
        ui->LabelNazPowiat->setText(NazwaPowiatu(g().BazaStale, ui->TextPowiat->text()));
    } catch (const Blad&) {
        ui->LabelNazPowiat->clear();
    }
}

// The sampling date lies in the working month; another month empties it.
void OknoPartiiSwin::dataPobrania() {
    // The calendar opens under the button, at the left edge of the box: a button at y 40 and 25
    // high gives 40 + 50 = 90, one button height below its lower edge. The coordinates are
    // relative to the parent, so this holds while both controls lie directly in FramePartia.
    DataPobraniaWMiesiacu(ui->TextDataPobr,
                                   ui->FramePartia->mapToGlobal(QPoint(ui->TextDataPobr->x(),
                                                                       ui->ComDataPobr->y() + 2 * ui->ComDataPobr->height())),
                                   ui->LabData);
}

void OknoPartiiSwin::dataWynikow() {
    WybierzDateDoPola(ui->TextDataWyniki,
                               ui->FramePartia->mapToGlobal(QPoint(
                                   ui->TextDataWyniki->x(), ui->ComDataWyniki->y() + 2 * ui->ComDataWyniki->height())));
    // Moves the focus on after the calendar closes, as Enter would in the box.
    NastepnePole();
}

void OknoPartiiSwin::wybranaPodpowiedz() { PodpowiedzDoUwag(ui->ComboUwagi, ui->TextUwagi); }

// ================================================================== herd-seat frame

void OknoPartiiSwin::pokazRamkeSiedziby(const QString& tytul) {
    Klawisze(false, false);
    PokazRamke(ui->FramePartiaG, tytul);
    uklad();
}

void OknoPartiiSwin::nowaSiedziba() {
    if (DataPartia->pusty()) return;
    try {
        pokazRamkeSiedziby(QStringLiteral("NOWA SIEDZIBA STADA"));
        {
            // Filling the frame is no departure from the herd-number box.
            const QSignalBlocker cisza(ui->TextNrGospodarstwa);
            WyczyscSiedzibe(PolaSiedzibyZ(*ui));
        }
        NowyWpis = true;
        StaryNrGospod.clear();
        // The proposed number is shown at once, but zapiszSiedzibe replaces it with the number the
        // write returns.
        ui->TextNrPartiiG->setText(QString::number(ProponowanyNrSiedziby(g().BazaProgramu)));
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void OknoPartiiSwin::duplikujSiedzibe() {
    if (DataPartiaG->pusty()) return;
    // A duplicate is a new herd seat with copied boxes: this call sets NowyWpis and proposes the
    // number, and the current row's data are then laid over the emptied frame. The save therefore
    // inserts and leaves the source row alone.
    nowaSiedziba();
    // nowaSiedziba returns without showing the frame when there is no current batch, and then
    // there is nothing to fill.
    if (ui->FramePartiaG->isHidden()) return;
    try {
        const QSignalBlocker cisza(ui->TextNrGospodarstwa);
        WczytajSiedzibe(PolaSiedzibyZ(*ui), *DataPartiaG);
        ui->ComZapiszFrNaPIW->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

void OknoPartiiSwin::edycjaSiedziby() {
    if (DataPartiaG->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        NowyWpis = false;
        pokazRamkeSiedziby(QStringLiteral("EDYCJA SIEDZIBY STADA"));
        ui->TextNrPartiiG->setText(DataPartiaG->tekst(QStringLiteral("PartiaG")));
        {
            const QSignalBlocker cisza(ui->TextNrGospodarstwa);
            WczytajSiedzibe(PolaSiedzibyZ(*ui), *DataPartiaG);
        }
        // Taken from the box after loading, not from the row, so that it is compared with text
        // that went through the same conversion.
        StaryNrGospod = ui->TextNrGospodarstwa->text().trimmed();
        g().KodWywolania = QStringLiteral("Popraw");
        ui->TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

DaneSiedzibySwin OknoPartiiSwin::daneSiedziby() const {
    DaneSiedzibySwin d;
    CzytajSiedzibe(PolaSiedzibyZ(*ui), d);
    return d;
}

void OknoPartiiSwin::zapiszSiedzibe() {
    try {
        const DaneSiedzibySwin d = daneSiedziby();
        if (const auto o = SprawdzSiedzibeSwin(d, kodAktywny())) return pokazOdmowe(*o);
        // True for a new herd seat or a changed herd number. Both sides are trimmed: a stored
        // "123" and a typed "123 " count as unchanged, while "124" does not.
        const bool sprawdz = NowyWpis || d.nrGospod.trimmed() != StaryNrGospod;
        const std::optional<qint64> edytowany = NowyWpis ? std::nullopt : std::optional<qint64>(DataPartiaG->id());
        // The batch comes from LabPartia and the herd-seat number from its box, both as text;
        // toLongLong gives 0 for text that is not a number.
        const WynikSiedziby w =
            ZapiszSiedzibeSwin(g().BazaProgramu, g().BazaStale, d, ui->LabPartia->text().toLongLong(),
                              ui->TextNrPartiiG->text().toLongLong(), edytowany, sprawdz);
        // The second place a refusal can come from: the check above sees only the typed data,
        // while this answer comes from the write. The frame stays open here too.
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        if (NowyWpis) ui->TextNrPartiiG->setText(QString::number(w.partiaG));
        // The list is reloaded at the saved row before the caption is set, since the caption
        // counts the rows of DataPartiaG.
        DataPartiaG->odswiez(w.id);
        ZaznaczWiersz(ui->DBGridPartiaG);
        UstawNaglowekStad();
        ui->FramePartiaG->hide();
        Klawisze(true, true);
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(Powiadom);
    }
}

// ================================================================== search, deletion

void OknoPartiiSwin::otworzSzukanie() {
    PokazRamke(ui->FrameSzukaj);
    uklad();
    // The working-date label stays enabled, because szukaj takes its year and date from that label
    // through dataRobocza.
    Klawisze(false, true);
    WyczyscSzukanie(polaSzukania());
}

void OknoPartiiSwin::zamknijSzukanie() {
    ui->FrameSzukaj->hide();
    Klawisze(true, true);
}

void OknoPartiiSwin::szukaj() {
    using namespace wspolne;
    const KryteriaSzukania k = CzytajKryteria(polaSzukania());
    try {
        const auto r = SzukajZPytaniami(Opis.szukanie, k, kodAktywny(), dataRobocza().year(), dataRobocza());
        // A refusal leaves the search frame open with its criteria, so they can be changed; a hit
        // closes it through zaznaczTrafienie. An outcome other than these three changes nothing.
        if (r.co == Rozstrzygniecie::Odmowiono) pokazOdmowe(*r.odmowa);
        else if (r.co == Rozstrzygniecie::Pokaz) zaznaczTrafienie(r.trafienie);
        else if (r.co == Rozstrzygniecie::Zamknij) zamknijSzukanie();
    } catch (const Blad& b) {
        // A month file that cannot be read stops the search, named by its error.
        msg::ask({QStringLiteral("SZUKANIE!"), QStringLiteral("Nie można przeszukać bazy danych:\n") + b.opis,
                  msg::Icon::Warning});
    }
}

void OknoPartiiSwin::zaznaczTrafienie(const Trafienie& t) {
    PokazTrafienie(siatki(), ui->DBGridPartiaGCaption, t.partia, t.partiaG);
    // The batch label and the recovery notice are set here directly for the row found, the same
    // two that OdswiezStada keeps. A later herd-seat save would otherwise take the previous
    // batch's number from LabPartia.
    ui->LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
    ui->LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie : QString());
    zamknijSzukanie();
}

void OknoPartiiSwin::usunPartie() {
    // The batch deletion works through usunSiedzibe, whose result tells it whether the batch row
    // itself has gone; the last callback reloads the herd seats for the row that is current
    // afterwards.
    UsunBiezacaPartie(
        siatki(), ui->LabPartia, [this](qint64 partia) { return usunSiedzibe(partia); }, [this] { OdswiezStada(); });
}

// The current herd seat with its samples after the question; with `partia` (the batch
// delete) the batch row goes too when this was its last herd seat: whether it went.
bool OknoPartiiSwin::usunSiedzibe(std::optional<qint64> partia) {
    const bool partiaUsunieta = UsunBiezacaSiedzibe(siatki(), partia);
    // Set again after every attempt, since the number of herd seats may have changed; with no
    // batch left the caption is not touched.
    UstawNaglowekStad();
    return partiaUsunieta;
}

// ================================================================== print

// The print choice opened or closed; only "D&rukuj" stays usable while it is open.
void OknoPartiiSwin::drukuj() {
    ui->LabPartiaG->setText(DataPartiaG->pusty() ? QString() : DataPartiaG->tekst(QStringLiteral("PartiaG")));
    // The same button opens and closes the choice, so the frame's visibility serves as the state
    // and no separate flag is kept.
    if (ui->FrameWynik->isVisible()) {
        ui->FrameWynik->hide();
        Klawisze(true, true);
    } else {
        uklad();
        ui->FrameWynik->show();
        ui->FrameWynik->raise();
        Klawisze(false, true);
        // Klawisze(false, true) has just disabled this button with the rest; without this line the
        // print choice could not be closed by it.
        ui->ComDrukuj->setEnabled(true);
    }
}

void OknoPartiiSwin::protokol() {
    if (DataPartia->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    try {
        // The batch number is read from LabPartia, so the protocol is for the batch the label
        // shows. Without a hook the button does nothing.
        if (Opis.protokol) Opis.protokol(ui->LabPartia->text().toLongLong(), this);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Drukowanie"));
        Klawisze(true, false);
    }
}

}  // namespace tavrel::wspolne
