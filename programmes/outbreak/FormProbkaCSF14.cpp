/*
 * Runs the dialog that lists, adds, corrects, deletes and prints the samples of the ProbkaCSF14
 * table, with a grid for browsing and a frame for input. przygotuj() requests a setup which the
 * next show or activation carries out: it binds the grid and fills the lists for the code in
 * LabKierunek, so that label must be set before the window appears. dodaj() and popraw() lock the
 * grid, open the frame and note in NowaProbka and wierszPoprawiany what zapisz() has to write. A
 * finished save or a cancel hides the frame and unlocks the grid.
 */
#include "programmes/outbreak/FormProbkaCSF14.h"

#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/po_wejsciu_fokusu.h"
#include "platform/desktop/okna/odmowa.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/wydruk.h"
#include "db/programy/tabele_programow.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/outbreak/probka_csf14.h"
#include "ui_FormProbkaCSF14.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/nastepne_pole.h"


namespace tavrel::ognisko {

using wspolne::ZrodloDanych;

namespace {

// Pairs of a grid caption and the table column it shows. POWIAT, which zapisz() also writes, is
// not among them, so the user does not see it in the grid.
const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Nr próbki", "NrProbki"},       {"Data pobrania", "DataPobr"},       {"Godz pobr", "GodzPobr"},
    {"Mat. pobrany z/od", "MaterialPobranyZOd"}, {"Miejsce pobrania", "TypWNI"}, {"Tkanka", "NazTkanka"},
    {"Wielkość próbki", "WielkoscProbki"}, {"Miara próby", "MiaraProbki"}, {"Wiek", "Wiek"},
    {"Typ wieku", "WiekTyp"},        {"Plec", "Plec"},                   {"Wlasciciel", "Wlasciciel"},
    {"Nazwa firmy/gospodarstwa", "NazwaFirmy"}, {"Nr kolczyka", "NrKolczyka"},
    {"Miejscowość pobrania", "Miejscowosc"}, {"Gmina", "Gmina"},       {"Kod pocztowy", "KodPocztowy"},
    {"Poczta", "Poczta"},            {"WNI obiektu", "WNI"},             {"Uwagi", "Uwagi"}};

// Filling an empty combo box can select its first entry, so the index and the text are cleared
// after addItems(). Otherwise the first entry would look like a choice the user had made. An empty
// list leaves an empty box.
void ustawListe(QComboBox* c, const QStringList& pozycje) {
    c->clear();
    c->addItems(pozycje);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

}  // namespace

FormProbkaCSF14::FormProbkaCSF14(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormProbkaCSF14>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormProbkaCSF14>() = this;
    // The window is the parent, so Qt deletes the source with it. Only the columns are known here;
    // the table is bound later in powiaz().
    DataProbka = new ZrodloDanych(QStringLiteral("DataProbka"), KolumnyProbek, this);
    wspolne::UstawOknoRejestru(this, DataProbka, ui->DBGridProbka);
    ui->FrameProbka->hide();
    wspolne::PilnujZmian({ui->FrameProbka});
    // The letter, the laboratory and the disease are the window's own: never shown.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->LabKierunek, ui->TextPismoZDnia, ui->LabPismoZDnia, ui->TextPismoNr,
                                                      ui->LabPismoNr, ui->ComboLaboratorium, ui->LabLaboratorium,
                                                      ui->ComboKierunek, ui->LabKierunekBadania})
        w->hide();
    // Each box takes no more than its column holds.
    wspolne::OgraniczDlugosci(PolaProbkiCSF14(), ui->FrameProbka, db::programy::ProbkaCSF14());
    // pierwszaAktywacja() does not refill these four boxes, so their starting selection is cleared
    // here.
    for (QComboBox* c : {ui->ComboKraj, ui->ComboWiek, ui->ComboPlec, ui->ComboWielkosc}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormProbkaCSF14::zamknij);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormProbkaCSF14::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormProbkaCSF14::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormProbkaCSF14::usun);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapisz(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormProbkaCSF14::anuluj);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormProbkaCSF14::drukuj);
    connect(ui->ComDataPobr, &QPushButton::clicked, this, &FormProbkaCSF14::kalendarz);
    // activated is sent only for a choice made by the user. Texts set by dodaj() or popraw()
    // therefore do not move the focus.
    for (QComboBox* c : {ui->ComboPlec, ui->ComboTkanka, ui->ComboWielkosc})
        connect(c, &QComboBox::activated, this, [] { NastepnePole(); });
    wspolne::BezSrednika(ui->TextMiejscowosc);
    wspolne::BezSrednika(ui->TextWlasciciel);
    wspolne::UwagiBezSrednikaIEntera(ui->TextUwagi);
    // After the focus has settled (a click would place the caret again): the hour typed over,
    // the ear tag typed on.
    ZaznaczPoWejsciu(ui->MaskEdBoxGodz);
    PoWejsciuFokusu(ui->TextNrKolczyka, [e = ui->TextNrKolczyka] { e->end(false); });
}

// Defined here, where ui_FormProbkaCSF14.h is included, because unique_ptr needs the complete Ui
// class to delete it.
FormProbkaCSF14::~FormProbkaCSF14() = default;

FormProbkaCSF14* FormProbkaCSF14::instancja() { return wspolne::InstancjaOkna<FormProbkaCSF14>(); }

void FormProbkaCSF14::przygotuj(bool ustaw) {
    // A frame left open is cancelled first, so an unfinished entry is dropped and does not turn up
    // at the next showing. isHidden() looks at the frame's own state; isVisible() would be false
    // for an open frame too whenever the window itself is not on screen.
    if (!ui->FrameProbka->isHidden()) anuluj();
    ustawienie_.zadaj(ustaw);
}

QString FormProbkaCSF14::kierunek() const { return ui->LabKierunek->text(); }

bool FormProbkaCSF14::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormProbkaCSF14::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
}


void FormProbkaCSF14::pierwszaAktywacja() {
    // Both event() and showEvent() lead here, and the window may be activated many times, so the
    // setup runs only when wez() says that one is due. Without this test, switching back to the
    // window during an entry would clear the lists and enable the grid.
    if (!ustawienie_.wez()) return;
    powiaz();
    // The code may have no description. The first three lists then stay empty and the last one
    // offers the single entry given below.
    const KierunekCSF14* k = KierunekZKodu(kierunek());
    ustawListe(ui->ComboTypWNI, k ? k->miejsca : QStringList());
    ustawListe(ui->ComboMaterialPobranyZOd, k ? k->materialy : QStringList());
    ustawListe(ui->ComboTkanka, k ? k->tkanki : QStringList());
    ustawListe(ui->ComboKierunekUzytkowania, k ? k->uzytkowanie : QStringList{QStringLiteral("mięsny")});
    Klawisze(true);
}

void FormProbkaCSF14::powiaz() {
    // The highest sample number comes first.
    DataProbka->powiaz(g().BazaProgramu, db::programy::ProbkaCSF14().name, {}, {}, QStringLiteral("NrProbki DESC"));
}

// Funk is true while browsing and false while the frame is open. Locking the grid keeps the user
// from moving to another row during a correction, which zapisz() ends by refreshing the current
// row. The frame's own buttons are not in the list and stay usable.
void FormProbkaCSF14::Klawisze(bool Funk) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun,
                                                      ui->ComDrukuj, ui->DBGridProbka})
        w->setEnabled(Funk);
    DataProbka->setEnabled(Funk);
}

void FormProbkaCSF14::dodaj() {
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        Klawisze(false);
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("NOWA PRÓBKA"));
        // No row is being corrected; the value from an earlier popraw() must not reach the save.
        wierszPoprawiany = -1;
        if (!DataProbka->pusty()) powiaz();
        // Only a proposal: the user can overtype it, and the save reports a number that is already
        // taken.
        const QString nr =
            wspolne::ProponowanyNumer(g().BazaProgramu, db::programy::ProbkaCSF14().name, QStringLiteral("NrProbki"));
        // Clearing comes before the presets below; in the other order it would wipe the number and
        // the proposed values.
        wspolne::WyczyscRamke(PolaProbkiCSF14(), ui->FrameProbka);
        ui->TextNrProbki->setText(nr);
        // The constructor hides the boxes of the letter, so the user neither sees nor changes
        // these fixed texts.
        ui->TextPismoNr->setText(QStringLiteral("Roz. MR i RW"));
        ui->TextPismoZDnia->setText(QStringLiteral("17 grudnia 2004"));
        ui->TextDataPobr->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
        ui->ComboKraj->setEditText(QStringLiteral("Polska"));
        // With no description for the code these four boxes keep the cleared state and the user
        // fills in those that are shown.
        if (const KierunekCSF14* k = KierunekZKodu(kierunek())) {
            ui->ComboTypWNI->setEditText(k->miejsce);
            ui->ComboMaterialPobranyZOd->setEditText(k->material);
            ui->ComboTkanka->setEditText(k->tkanka);
            ui->ComboLaboratorium->setEditText(k->laboratorium);
        }
        NowaProbka = true;
        ui->MaskEdBoxGodz->setFocus();
    });
}

void FormProbkaCSF14::popraw() {
    const auto r = DataProbka->biezacy();
    // With no current row nothing is locked and no frame opens.
    if (!r) return;
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        Klawisze(false);
        NowaProbka = false;
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("KOREKTA PRÓBKI"));
        // Remembers the row by its id, because the sample number itself can be changed in the
        // frame.
        wierszPoprawiany = DataProbka->id();
        wspolne::WypelnijRamke(PolaProbkiCSF14(), ui->FrameProbka, *r);
    });
}

void FormProbkaCSF14::usun() { wspolne::UsunBiezacy(*DataProbka, QStringLiteral("Czy na pewno usunąć próbkę?")); }

// The typed values stay in the hidden frame, and so do NowaProbka and wierszPoprawiany. That does
// no harm to the next entry, since dodaj() and popraw() both set them anew before the user can
// save.
void FormProbkaCSF14::anuluj() {
    ui->FrameProbka->hide();
    Klawisze(true);
}

void FormProbkaCSF14::zamknij() {
    // The window is hidden, not destroyed, and its source is emptied. The grid gets its rows back
    // when przygotuj(true) requests a new setup and the window is shown again.
    DataProbka->wyczysc();
    hide();
}

void FormProbkaCSF14::zapisz() {
    // The rules read the controls by object name through this function. A name not found in the
    // frame reads as empty text, so renaming a control in the form makes its check see an empty
    // field.
    const auto odmowa = SprawdzProbkeCSF14([this](const QString& nazwa) {
        const QWidget* w = ui->FrameProbka->findChild<QWidget*>(nazwa);
        return w ? wspolne::TekstKontrolki(w) : QString();
    });
    // Three tests come before the write: the sample's rules, then values that do not fit their
    // column's type, then the lengths. Each one that fails returns with the frame still open and
    // the typed values in place.
    if (odmowa) {
        PokazOdmowe(ui->FrameProbka, *odmowa);
        return;
    }
    // A sampling date left empty or no date, a number its column cannot take: named, before
    // the save would meet it.
    if (const wspolne::PolePojedynczej* p = wspolne::PoleNiezgodne(PolaProbkiCSF14(), ui->FrameProbka)) {
        PokazOdmowe(ui->FrameProbka, wspolne::OdmowaPolaNiezgodnego(*p, ui->FrameProbka));
        return;
    }
    if (!DlugosciPolPrzyjete(ui->FrameProbka)) return;
    wspolne::WZapisie(QStringLiteral("Powiadom programistę!"), [&] {
        QVariantMap wartosci = wspolne::OdczytajRamke(PolaProbkiCSF14(), ui->FrameProbka);
        // The district comes from a label and not from the fields of the frame, so it is added to
        // the map separately.
        wartosci.insert(QStringLiteral("POWIAT"), ui->LabelKodPiw->text().trimmed());
        // An edit's number is checked when it changes the sample as this workstation knows
        // it now (the stored one a refusal showed, saved over).
        const QString staryNr = NowaProbka ? QString() : DataProbka->znanyTekst(QStringLiteral("NrProbki"));
        const wspolne::ZapisRekordu z = ZapiszProbkeCSF14(g().BazaProgramu, wartosci, ui->TextNrProbki->text(), NowaProbka,
                                                          staryNr, wierszPoprawiany);
        // The number is already taken. The return leaves only this lambda, but nothing follows it
        // in zapisz(); the frame stays open with the focus on the number, so the user can change
        // it and save again.
        if (z.zajety) {
            wspolne::PokazZajetyNumer(QStringLiteral("Numer próbki: "), ui->TextNrProbki->text());
            ui->TextNrProbki->setFocus();
            return;
        }
        // A new sample is not the current row yet, so the refresh is given the id returned by the
        // save. A correction refreshes the row that the locked grid still stands on.
        if (NowaProbka)
            DataProbka->odswiez(z.wiersz);
        else
            DataProbka->odswiezBiezacy();
        ZaznaczWiersz(ui->DBGridProbka);
        // Reached only after a completed write, so a refused number never closes the frame.
        ui->FrameProbka->hide();
        Klawisze(true);
    });
}

void FormProbkaCSF14::kalendarz() { wspolne::DataZKalendarza(ui->TextDataPobr); }

void FormProbkaCSF14::drukuj() {
    wspolne::DrukujBiezacy(
        *DataProbka, this,
        [this] {
            // The sample is taken by the number in the current grid row, not by the text in the
            // frame, which may be left over from an earlier entry. The last two arguments come
            // from controls that the constructor hides.
            return PrzygotujDrukProbkiCSF14(g().BazaProgramu, g().BazaRobot, g().BazaStale,
                                            DataProbka->pole(QStringLiteral("NrProbki")).toLongLong(),
                                            ui->ComboKierunek->currentText(), kierunek());
        },
        [this] { Klawisze(true); });
}

}  // namespace tavrel::ognisko
