/*
 * Runs the window of vaccination batches: a list of batches from the table Partia, under it the
 * numbers of the selected batch for one animal category from Badanie, and a vaccine register kept
 * in BazaStale. przygotuj() binds the batch list and arms a one-time setup, which the first show
 * or activation then performs. Selecting a batch or a category ends in OdswiezListeNumerow(),
 * which filters by the batch number and by the code held in LabTyp. Records are typed in frames
 * laid over the lists; the flags NowaPartia, NowyNumer and NowaSzczepionka decide whether a save
 * adds or changes a row, and Klawisze() locks the lists meanwhile.
 */
#include "programmes/vaccination/FormPartiaSzczep.h"

#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "dictionaries/wybor.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/menu_ramki_partii.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramka_wyboru.h"
#include "programmes/common/sortowanie_kolumn.h"
#include "programmes/common/wlaczanie_kontrolek.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/partie.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/vaccination/protokol_szczep.h"
#include "programmes/vaccination/szczepienia.h"
#include "ui_FormPartiaSzczep.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
#include "programmes/common/proponowany_numer.h"
#include "platform/liczby.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace tavrel::szczepienia {


namespace {

// Stands between the two parts of a clinic's entry in ComboLecznica. wybranaLecznica() splits the
// chosen text at the same dash (U+2014), so the two places have to change together.
const QString Separator = QStringLiteral(" — ");

// The list's headings in Polish; where the operators knew a field's bare name, its meaning.
const QList<ZrodloDanych::Kolumna> KolumnyPartii{
    {"Partia", "Partia"},
    {"Czystopis", "Czystopis"},
    {"Nr kolejny", "Partia"},
    {"Data szczepienia", "DataSzczep"},
    {"Lecznica", "LECZNICA"},
    {"Lekarz", "LEKARZ"},
    {"Nr siedziby stada", "NrGospod"},
    {"Właściciel", "Wlasciciel"},
    {"Miejscowość", "MiejscowoscPobr"},
    {"Ulica/Nr posesji", "NrPosesja"},
    {"Miejscowość 2", "MiejscowoscPobr1"},
    {"Ulica/Nr posesji 2", "NrPosesja1"},
    {"Gmina", "Gmina"},
    {"Kod powiatu", "POWIAT"},
    {"Powiat", "NazPowiat"},
    {"Status", "Status"},
    {"Po pobraniu prób", "BadanieNr"},
    {"Nr szczepienia", "SzczepienieNr"},
    {"Rodzaj stada", "Rodzaj"},
    {"Ilość szt. w stadzie ogółem", "Ogolem"},
    {"Zaszczepiono łącznie", "Zaszczepiono"},
    {"Knurów po raz 1", "Knurow1"},
    {"Knurów po raz kolejny", "Knurow2"},
    {"Knurków hodowlanych po raz 1", "KnurkowHod1"},
    {"Knurków hodowlanych po raz kolejny", "KnurkowHod2"},
    {"Macior po raz 1", "Macior1"},
    {"Macior po raz kolejny", "Macior2"},
    {"Loszek hodowlanych po raz 1", "LoszekHod1"},
    {"Loszek hodowlanych po raz kolejny", "LoszekHod2"},
    {"Tuczników po raz 1", "Tucznikow1"},
    {"Tuczników po raz kolejny", "Tucznikow2"},
    {"Warchlaków po raz 1", "Warchlakow1"},
    {"Warchlaków po raz kolejny", "Warchlakow2"},
    {"Prosiąt po raz 1", "Prosiat1"},
    {"Prosiąt po raz kolejny", "Prosiat2"},
    {"Szczepionka", "SzczepionkaNazwa"},
    {"Seria szczepionki", "SzczepionkaSeria"},
    {"Szczepionka Data ważności", "SzczepionkaData"},
    {"Zużyto dawek", "SzczepionkaZuzyto"},
    {"Uwagi", "Uwagi"}};

// Each pair is a heading and the field shown under it; Typ is the category code by which
// OdswiezListeNumerow() filters.
const QList<ZrodloDanych::Kolumna> KolumnyNumerow{{"Partia", "Partia"}, {"Kategoria", "Typ"}, {"Lp", "Lp"}, {"Numer", "Nr"}};

// The values of BadanieNr, in the order of the checkboxes OptionBad1, OptionBad2, OptionBad3 and
// OptionBadM. ustawRunde() and runda() pair them by position, so a new round needs an entry here
// and a checkbox at the same place in both lists.
const QStringList Rundy{"1", "2", "3", "M"};

}  // namespace

// ================================================================== window

FormPartiaSzczep::FormPartiaSzczep(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormPartiaSzczep>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormPartiaSzczep>() = this;
    wspolne::UstawOknoPartii(this, QStringLiteral("FormPartiaSzczep"));

    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), KolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), KolumnyNumerow, this);
    // The address of otwieranie is handed over, not its value, because przygotuj() raises and
    // lowers the flag later, around the first binding of the list.
    wspolne::PolaczSiatki(
        this, siatki(), &otwieranie, [this] { wybranyRekord(); }, [this] { ZaznaczWiersz(ui->DBGridPartiaG); },
        [this](bool partii, int k) { sortuj(partii, k); });
    // Qt delivers the mouse events of an item view to its viewport and the key events to the view
    // itself, so eventFilter() has to be installed on both to see both kinds.
    ui->DBGridPartia->viewport()->installEventFilter(this);
    ui->DBGridPartia->installEventFilter(this);
    // resizeEvent() uses ramki without a check, so it has to exist before the window is first
    // shown.
    ramki = new wspolne::RamkiPodListami(this, {ui->FramePartia, ui->FramePartiaG});

    // Enter moves on in the frame's fields; in the date, owner, commune and district name it
    // does nothing.
    ZachowajEnter({ui->TextDataSzczep, ui->TextWlasciciel, ui->TextGmina, ui->TextNazPowiat});
    ZachowajEnter({ui->TextLp});
    // Escape and the window's close ask before a typed record is dropped.
    wspolne::PilnujZmian({ui->FramePartiaG, ui->FramePartia});
    // Enter breaks no line in the remarks and leaves them as they were.
    PilnujUwag(ui->TextUwagi, {PoEnterze::Nic});
    menu1 = wspolne::MenuRamkiPartii(this, wspolne::PolaMenuPartiiZ(*ui), [] { slowniki::WybierzPIW(); },
                                     [this] { slowniki::WybierzLekarza(this); });

    ui->ComboRodzaj->addItems({"o pełnym cyklu produkcji", "tuczarnia", "zarodowe"});
    ui->ComboStatus->addItems({"zakażone", "powiązane epizootycznie ze stadem zakażonym", "knury w punkcie kopulacyjnym"});
    // Numbers below ten carry a leading space: the entries run " 1" to " 9", then "10" to "30".
    // dane() passes the chosen text on as it stands, so the first entry reaches the save as " 1".
    for (int i = 1; i <= 30; ++i) ui->ComboSzczepienieNr->addItem(i < 10 ? u' ' + QString::number(i) : QString::number(i));
    // A combo box makes the first item added to it the current one. Index -1 takes that back, so
    // no value is suggested that nobody chose.
    for (QComboBox* c : {ui->ComboRodzaj, ui->ComboStatus, ui->ComboSzczepienieNr}) c->setCurrentIndex(-1);
    ui->CheckPobierzPlan->setChecked(true);

    // List buttons.
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPartiaSzczep::hide);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormPartiaSzczep::nowaPartia);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPartiaSzczep::edycja);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPartiaSzczep::usun);
    // The file side: the record, day and month files out and their import.
    wspolne::DolaczStronePlikowa(*this);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPartiaSzczep::drukuj);
    wspolne::ZamykajRamkeWyboru(ui->FrameWynik, ui->ComDrukuj, [this] {
        // Closing the print choice undoes what drukuj() did when it opened it: the frame goes and
        // the list's buttons come back.
        ui->FrameWynik->hide();
        Klawisze(true, true);
    });
    connect(ui->ComDrAuj, &QPushButton::clicked, this, &FormPartiaSzczep::protokol);

    // Vaccine register.
    DataSz = new ZrodloDanych(QStringLiteral("DataSz"), {{"Nazwa", "Nazwa"}, {"Seria", "Seria"}, {"Data ważności", "DataWaznosci"}},
                              this);
    DataSz->ustawSiatke(ui->DBGridSz);
    connect(ui->ComSzczepionka, &QPushButton::clicked, this, [this] {
        try {
            // The register is bound again at each opening, so it shows the rows as they are now.
            // The frame is shown after the binding, so a failed read leaves it hidden.
            DataSz->powiaz(g().BazaStale, QStringLiteral("Szczepionka"));
            ui->FrameSz->show();
        } catch (const Blad&) {
            PokazBlad(wspolne::Powiadom);
        }
    });
    connect(ui->ComDodajSz, &QPushButton::clicked, this, &FormPartiaSzczep::nowaSzczepionka);
    connect(ui->ComPoprawSz, &QPushButton::clicked, this, &FormPartiaSzczep::edycjaSzczepionki);
    PolaczZapis(ui->ComZapiszSz, this, [this] { zapiszSzczepionke(); });
    connect(ui->ComAnulujSz, &QPushButton::clicked, this, [this] {
        ui->FrameSzEdycja->hide();
        KlawiszeSz(true);
    });
    connect(ui->ComZamkSz, &QPushButton::clicked, ui->FrameSz, &QWidget::hide);
    connect(ui->ComSzData, &QPushButton::clicked, this, [this] {
        wspolne::WybierzDateDoPola(ui->TextSzData, ui->TextSzData->mapToGlobal(QPoint(0, ui->TextSzData->height())));
    });
    connect(ui->ComPobierzSz, &QPushButton::clicked, this, [this] {
        if (DataSz->pusty()) return;
        // The record takes the vaccine's name, series and expiry date as plain text and keeps no
        // link to the register's row, so dane() reads them like typed values.
        ui->ComboSzczepionkaNazwa->setEditText(DataSz->tekst(QStringLiteral("Nazwa")));
        ui->ComboSzczepionkaSeria->setEditText(DataSz->tekst(QStringLiteral("Seria")));
        ui->ComboSzczepionkaData->setEditText(DataSz->tekst(QStringLiteral("DataWaznosci")));
        ui->FrameSz->hide();
    });
    connect(ui->ComUsunSz, &QPushButton::clicked, this, [this] {
        if (DataSz->pusty()) return;
        if (msg::ask({QStringLiteral("USUWANIE!"),
                      QStringLiteral("Czy na pewno usunąć szczepionkę: ") + DataSz->tekst(QStringLiteral("Nazwa")) + u'?',
                      msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No}) != msg::Answer::Yes)
            return;
        try {
            // A column name cannot be a bound parameter, so the key column's name is taken from
            // the database's id() and joined into the statement, while the row's id is bound.
            g().BazaStale.exec(QStringLiteral("DELETE FROM Szczepionka WHERE ") + g().BazaStale.id() + QStringLiteral(" = ?"),
                               {DataSz->id()});
            DataSz->odswiez();
            // The hint lists no longer offer what the register lost.
            wypelnijListySzczepionek();
        } catch (const Blad& b) {
            PokazKomunikat(b.opis);
        }
    });

    // Record frame.
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormPartiaSzczep::anuluj);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapisz(); });
    // Saves like the button above but opens the frame again on the saved record, so that its
    // numbers can be added.
    PolaczZapis(ui->ComZapiszOnly, this, [this] { zapiszOnly(); });
    connect(ui->ComDataSzczep, &QPushButton::clicked, this, &FormPartiaSzczep::dataSzczep);
    connect(ui->ComboLecznica, &QComboBox::activated, this, &FormPartiaSzczep::wybranaLecznica);
    connect(ui->ComboLekarz, &QComboBox::activated, this, [this] { ui->TextNrGospodarstwa->setFocus(); });
    connect(ui->ComboStatus, &QComboBox::activated, this, [this] {
        // For this status the rounds 1 to 3 are unchecked and M is left as it was. The signal
        // comes from the operator's choice; edycja() filling the combo with setEditText() does not
        // send it, so a stored round is not cleared on loading.
        if (ui->ComboStatus->currentText() == QLatin1String("knury w punkcie kopulacyjnym"))
            for (QCheckBox* c : {ui->OptionBad1, ui->OptionBad2, ui->OptionBad3}) c->setChecked(false);
        NastepnePole();
    });
    for (QComboBox* c : {ui->ComboRodzaj, ui->ComboSzczepienieNr})
        connect(c, &QComboBox::activated, this, [] { NastepnePole(); });
    for (QCheckBox* c : {ui->OptionBad1, ui->OptionBad2, ui->OptionBad3, ui->OptionBadM})
        connect(c, &QCheckBox::toggled, this, [this, c](bool z) {
            // Makes the four checkboxes exclusive while still allowing none, which radio buttons
            // would not. With 1 checked, checking 2 unchecks 1; that calls this handler again for
            // 1 with z false, which just recolours it, so the nested calls end there.
            if (z)
                for (QCheckBox* inna : {ui->OptionBad1, ui->OptionBad2, ui->OptionBad3, ui->OptionBadM})
                    if (inna != c) inna->setChecked(false);
            wspolne::KolorCheck(c, z, Qt::red);
        });
    connect(ui->ComboSzczepionkaNazwa, &QComboBox::activated, this, [this] {
        try {
            // A name with no match in the register leaves the series and the date as they were
            // typed.
            if (const auto s = SzczepionkaONazwie(g().BazaStale, ui->ComboSzczepionkaNazwa->currentText())) {
                ui->ComboSzczepionkaSeria->setCurrentText(s->first);
                ui->ComboSzczepionkaData->setCurrentText(s->second);
            }
        } catch (const Blad&) {
            PokazBladWAkcie(wspolne::Powiadom);
        }
    });
    connect(ui->ComPobGosp, &QPushButton::clicked, this, [this] {
        wspolne::PobierzSiedzibe({ui->TextNrGospodarstwa, ui->TextWlasciciel, ui->TextGmina, ui->TextMiejscowoscPobr,
                                  ui->TextNrPosesja, ui->ComboStatus},
                                 ui->CheckPobierzPlan->isChecked(), QStringLiteral("Szczep"), QString(), QStringLiteral("SWINIE"));
    });

    // Numbers.
    const QList<QRadioButton*> opcje{ui->OptionKnurow1, ui->OptionKnurow2, ui->OptionKnurkowHod1, ui->OptionKnurkowHod2,
                                     ui->OptionMacior1, ui->OptionMacior2, ui->OptionLoszekHod1, ui->OptionLoszekHod2};
    const QList<QPushButton*> przyciski{ui->ComKnurow1, ui->ComKnurow2, ui->ComKnurkowHod1, ui->ComKnurkowHod2,
                                        ui->ComMacior1, ui->ComMacior2, ui->ComLoszekHod1, ui->ComLoszekHod2};
    // The position i ties an option, its button and an entry of Kategorie() together. The lists
    // here and the one in wybranaKategoria() must keep the same order, or numbers would be filed
    // under another category.
    for (int i = 0; i < opcje.size(); ++i) {
        connect(opcje[i], &QRadioButton::clicked, this, [this, i] { wybranaKategoria(i); });
        // opcje is captured by value because the local list is gone once the constructor returns,
        // long before a click.
        connect(przyciski[i], &QPushButton::clicked, this, [this, i, opcje] {
            // Asked before anything changes, so a refusal leaves the selected category and its
            // list as they were.
            if (!SprCzyZapisane()) return;
            opcje[i]->setChecked(true);
            // setChecked() does not send clicked(), so the category has to be set by hand. It
            // comes before nowyNumer(), which reads the category code from LabTyp to propose the
            // next position.
            wybranaKategoria(i);
            nowyNumer();
        });
    }
    connect(ui->ComDodajG, &QPushButton::clicked, this, &FormPartiaSzczep::nowyNumer);
    connect(ui->ComPoprawG, &QPushButton::clicked, this, &FormPartiaSzczep::edycjaNumeru);
    connect(ui->ComUsunG, &QPushButton::clicked, this, &FormPartiaSzczep::usunNumer);
    PolaczZapis(ui->ComZapiszFrNaPIW, this, [this] { zapiszNumer(); });
    connect(ui->ComAnulujFrNaPIW, &QPushButton::clicked, this, [this] {
        // The frame disabled the lists when it opened, so leaving it without saving must enable
        // them again.
        ui->FramePartiaG->hide();
        Klawisze(true, true);
    });
}

// Takes the window out of the selection register, so that no pointer to it stays there after it is
// destroyed. The destructor is defined here because the unique_ptr needs the complete Ui class to
// delete it.
FormPartiaSzczep::~FormPartiaSzczep() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormPartiaSzczep* FormPartiaSzczep::instancja() { return wspolne::InstancjaOkna<FormPartiaSzczep>(); }

wspolne::SiatkiPartii FormPartiaSzczep::siatki() const { return wspolne::SiatkiZ(*ui, DataPartia, DataPartiaG); }

// The month the window works in comes from its date label; a label whose text is not a date gives
// way to the program's working date.
QDate FormPartiaSzczep::dataOkna() const { return DataPola(ui->LabData->text()).value_or(wspolne::DataRobocza()); }

// To be called before the window is shown. An empty title keeps the heading that is already there.
void FormPartiaSzczep::przygotuj(const QString& tytul) {
    if (!tytul.isEmpty()) ui->Label9->setText(tytul);
    // Arms the setup that pierwszaAktywacja() carries out once; without it a reopened window would
    // keep the category and vaccine lists of its last use.
    ustawienie_.zadaj();
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    ui->LabiNFO->clear();
    try {
        // Raised while the list is being bound, and lowered in the catch as well, since otherwise
        // it would stay up after a failed read. The selection is then handled by one direct call
        // of wybranyRekord(), which uses whatever category LabTyp holds; pierwszaAktywacja() later
        // binds the numbers again for the first category.
        otwieranie = true;
        wspolne::PowiazPartie(DataPartia, QStringLiteral("Partia DESC"));
        otwieranie = false;
        wybranyRekord();
    } catch (const Blad&) {
        otwieranie = false;
        PokazBlad(wspolne::Powiadom);
    }
}

bool FormPartiaSzczep::event(QEvent* e) {
    // Showing and activating the window both lead to pierwszaAktywacja(), so it does not matter
    // which comes first: one of them uses up the pending setup and the other finds nothing to do.
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormPartiaSzczep::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
}

void FormPartiaSzczep::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // There is nothing to lay out in a window without area.
    if (width() <= 0 || height() <= 0) return;
    ramki->uloz();
    for (QWidget* f : {static_cast<QWidget*>(ui->FrameCzekaj), static_cast<QWidget*>(ui->FrameDoDAD)}) {
        // The preferred size is cut to the window's own, so on a small window the frame does not
        // ask for more room than there is.
        const QSize s = f->sizeHint().boundedTo(size());
        f->resize(s);
    }
    // Centres the frame: in a window 800 wide a frame of 300 starts at (800 - 300) / 2 = 250. If a
    // minimum size keeps the frame larger than the window, the difference is negative and the
    // frame starts at 0, with its upper left corner visible.
    ui->FrameCzekaj->move(std::max(0, (width() - ui->FrameCzekaj->width()) / 2), std::max(0, (height() - ui->FrameCzekaj->height()) / 2));
    // Placed directly under the frame above, so it has to be moved after that one has its final
    // size and position.
    ui->FrameDoDAD->move(ui->FrameCzekaj->x(), ui->FrameCzekaj->y() + ui->FrameCzekaj->height());
    UlozWyborWydruku(ui->FrameWynik, ui->ComDrukuj);
}

// The first activation after an opening: the first category, the vaccine lists.
void FormPartiaSzczep::pierwszaAktywacja() {
    // Nothing happens unless przygotuj() armed the setup, so switching back to the window later
    // does not reset the category the operator is working in.
    if (!ustawienie_.wez()) return;
    ui->OptionKnurow1->setChecked(true);
    // Called by hand because setChecked() does not send clicked(), the signal through which a
    // category is otherwise chosen.
    wybranaKategoria(0);
    wypelnijListySzczepionek();
}

// Funk governs the lists and the buttons that start an action on them, Funk1 the date label alone.
// A frame opened for typing calls this with false, which also keeps the selected row in place
// while the frame refers to it; each way out of the frame has to give the buttons back.
void FormPartiaSzczep::Klawisze(bool Funk, bool Funk1) {
    wspolne::WlaczKontrolki({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWczytPart, ui->ComMail, ui->ComDrukuj,
                              ui->DBGridPartia, ui->DBGridPartiaG, ui->ComDodajG, ui->ComPoprawG, ui->ComUsunG, ui->ComWyslijDzien,
                              ui->ComWyslijMC},
                             Funk);
    DataPartia->setEnabled(Funk);
    ui->LabData->setEnabled(Funk1);
}

void FormPartiaSzczep::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }

// Tells the check and the save which record is being changed: the row's id and its batch number.
// An empty answer means a new batch. It relies on the list's selection staying where it was when
// edycja() loaded the frame.
std::optional<std::pair<qint64, qint64>> FormPartiaSzczep::edytowany() const {
    if (NowaPartia || DataPartia->pusty()) return std::nullopt;
    // The number as this workstation knows the record now: a number saved over another
    // workstation's renumbering is a number changed, checked, and its numbers follow it.
    return std::pair{DataPartia->id(), DataPartia->znanePole(QStringLiteral("Partia")).toLongLong()};
}

// ------------------------------------------------------------------ the list

void FormPartiaSzczep::wybranyRekord() {
    try {
        if (DataPartia->pusty()) {
            ui->DBGridPartiaGCaption->clear();
            DataPartiaG->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("Partia = 0"));
            return;
        }
        // protokol() reads the batch number back from this label, so it has to follow the
        // selection.
        ui->LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
        ZaznaczWiersz(ui->DBGridPartia);
        OdswiezListeNumerow();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// kolumna is a position in KolumnyPartii, so that list must stay in the order of the grid's
// columns. Clicks on the headings of the numbers' list are ignored; that list is ordered by Lp.
void FormPartiaSzczep::sortuj(bool siatkaPartii, int kolumna) {
    if (!siatkaPartii || kolumna < 0 || kolumna >= KolumnyPartii.size()) return;
    // The new order is worked out from the last one and the clicked field, which is why it is kept
    // in a member between clicks.
    PorzadekListy = wspolne::NastepneSortowanie(PorzadekListy, KolumnyPartii[kolumna].pole);
    try {
        DataPartia->powiaz(g().BazaProgramu, QStringLiteral("Partia"), {}, {}, PorzadekListy);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

bool FormPartiaSzczep::eventFilter(QObject* o, QEvent* e) {
    // An empty result means the event was not one for the list and goes on to the base class; a
    // value is the filter's own answer and is returned as it is.
    if (const auto w = wspolne::ZdarzenieSiatkiPartii(o, e, ui->DBGridPartia, [this] { edycja(); })) return *w;
    return QDialog::eventFilter(o, e);
}

// ------------------------------------------------------------------ the record frame

void FormPartiaSzczep::nowaPartia() {
    Zapisano = false;
    try {
        Klawisze(false, false);
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("NOWE SZCZEPIENIE"));
        ui->LabelNazPowiat->clear();
        Tryb = QStringLiteral("Dodaj");
        ui->TextDataSzczep->clear();
        // The district is filled in from the active code, and the query below uses this trimmed
        // text as its key.
        ui->TextPowiat->setText(wspolne::KodAktywny().trimmed());
        const auto urzedy = g().BazaStale.select(QStringLiteral("SELECT Miasto FROM PIW WHERE IDPIW = ?"), {ui->TextPowiat->text()});
        // The office's town is taken when the code finds exactly one row; none or several leave
        // the name empty.
        ui->TextNazPowiat->setText(urzedy.size() == 1 ? urzedy.first().text(QStringLiteral("Miasto")) : QString());
        wspolne::NoweLecznice(ui->ComboLecznica, ui->ComboLekarz, Separator);
        // findChildren() searches at any depth and so also finds the line edits inside editable
        // combo boxes, recognised by their parent. They are passed over because NoweLecznice() has
        // just prepared two of the combos and the loop below resets the others. The district's
        // code and name are kept, having been filled above.
        for (QLineEdit* e : ui->FramePartia->findChildren<QLineEdit*>())
            if (e != ui->TextPowiat && e != ui->TextNazPowiat && !qobject_cast<QComboBox*>(e->parent())) e->clear();
        for (QComboBox* c : {ui->ComboStatus, ui->ComboRodzaj, ui->ComboSzczepienieNr, ui->ComboSzczepionkaNazwa,
                             ui->ComboSzczepionkaSeria, ui->ComboSzczepionkaData}) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        ui->TextUwagi->clear();
        ustawRunde(QString());
        ui->OptionNie->setChecked(true);
        // From here edytowany() names no record, so zapisz() writes a new one, and
        // SprCzyZapisane() refuses to add numbers until that has happened.
        NowaPartia = true;
        // Comes after the clearing loop, which would otherwise wipe the proposed number.
        wspolne::Zaproponuj(ui->TextNrPartii, [&] { return wspolne::ProponowanyNrPartii(g().BazaProgramu); });
        ui->TextNrPartii->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartiaSzczep::edycja() {
    if (DataPartia->pusty()) return;
    try {
        // Tryb and NowaPartia are read in different places: NowaPartia tells edytowany() that an
        // existing record is being changed, Tryb tells zapisz() how to refresh the list
        // afterwards.
        Tryb = QStringLiteral("Popraw");
        Klawisze(false, false);
        NowaPartia = false;
        wspolne::PokazRamke(ui->FramePartia, QStringLiteral("EDYCJA SZCZEPIENIA"));
        const auto t = [this](const char* k) { return DataPartia->tekst(QString::fromLatin1(k)); };
        ui->TextNrPartii->setText(t("Partia"));
        ui->TextPowiat->setText(t("POWIAT"));
        ui->TextNazPowiat->setText(t("NazPowiat"));
        ui->TextDataSzczep->setText(wspolne::TekstWartosci(DataPartia->pole(QStringLiteral("DataSzczep")), sql::Typ::Date));
        // The combos are given text rather than an item, so a stored value that the list no longer
        // offers is still shown and saved unchanged.
        ui->ComboLecznica->setEditText(t("LECZNICA"));
        ui->ComboLekarz->setEditText(t("LEKARZ"));
        ui->TextNrGospodarstwa->setText(t("NrGospod"));
        ui->TextWlasciciel->setText(t("Wlasciciel"));
        ui->TextMiejscowoscPobr->setText(t("MiejscowoscPobr"));
        ui->TextNrPosesja->setText(t("NrPosesja"));
        ui->TextGmina->setText(t("Gmina"));
        ui->ComboStatus->setEditText(t("Status"));
        ustawRunde(t("BadanieNr"));
        ui->ComboSzczepienieNr->setEditText(t("SzczepienieNr"));
        ui->ComboRodzaj->setEditText(t("Rodzaj"));
        ui->TextOgolem->setText(t("Ogolem"));
        ui->TextZaszczepiono->setText(t("Zaszczepiono"));
        // The count fields are found by name: the column Knurow1 belongs to the control
        // TextKnurow1. Renaming such a control in the form still compiles and breaks the lookup at
        // run time; dane() uses the same rule.
        for (const QString& k : KolumnyIlosci()) Kontrolka<QLineEdit>(this, QStringLiteral("Text") + k)->setText(DataPartia->tekst(k));
        ui->ComboSzczepionkaNazwa->setEditText(t("SzczepionkaNazwa"));
        ui->ComboSzczepionkaSeria->setEditText(t("SzczepionkaSeria"));
        ui->ComboSzczepionkaData->setEditText(t("SzczepionkaData"));
        ui->TextSzczepionkaZuzyto->setText(t("SzczepionkaZuzyto"));
        ui->TextUwagi->setPlainText(t("Uwagi"));
        (t("Czystopis") == QLatin1String("T") ? ui->OptionTak : ui->OptionNie)->setChecked(true);
        ui->ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartiaSzczep::anuluj() {
    ui->FramePartia->hide();
    Klawisze(true, true);
    ukryjRejestr();
}

// The register's ComPobierzSz writes into the record frame, so the register is closed whenever
// that frame is cancelled or a save is started. A vaccine entry still open in it is dropped
// without being saved.
void FormPartiaSzczep::ukryjRejestr() {
    ui->FrameSz->hide();
    ui->FrameSzEdycja->hide();
    KlawiszeSz(true);
}

void FormPartiaSzczep::usun() {
    if (DataPartia->pusty()) return;
    if (msg::ask({QStringLiteral("USUWANIE!"), QStringLiteral("Czy na pewno usunąć zaznaczoną partię?"), msg::Icon::Question,
                  msg::Buttons::YesNo, msg::Answer::No}) != msg::Answer::Yes)
        return;
    try {
        // Both keys are passed because they serve different tables: the id names the batch's own
        // row, while the rows of Badanie refer to a batch by its number.
        UsunSzczepienie(g().BazaProgramu, DataPartia->id(), DataPartia->pole(QStringLiteral("Partia")).toLongLong());
        DataPartia->odswiez();
        // With the last batch gone there is no row left to select, so the numbers' list is cleared
        // by a direct call; otherwise it would go on showing those of the deleted batch.
        if (DataPartia->pusty()) wybranyRekord();
    } catch (const Blad& b) {
        PokazKomunikat(b.opis);
    }
}

void FormPartiaSzczep::ustawRunde(const QString& r) {
    const QList<QCheckBox*> opcje{ui->OptionBad1, ui->OptionBad2, ui->OptionBad3, ui->OptionBadM};
    for (int i = 0; i < opcje.size(); ++i) {
        // For "2" the second box is checked and the other three unchecked; a text that is not in
        // Rundy unchecks all four. The colour is set separately because toggled() is not sent when
        // a box already has the wanted state.
        opcje[i]->setChecked(Rundy[i] == r);
        wspolne::KolorCheck(opcje[i], Rundy[i] == r, Qt::red);
    }
}

QString FormPartiaSzczep::runda() const {
    const QList<QCheckBox*> opcje{ui->OptionBad1, ui->OptionBad2, ui->OptionBad3, ui->OptionBadM};
    // The handler of the checkboxes keeps at most one of them checked, so the first one found is
    // the answer. None checked gives an empty text, which ustawRunde() turns back into four
    // unchecked boxes.
    for (int i = 0; i < opcje.size(); ++i)
        if (opcje[i]->isChecked()) return Rundy[i];
    return {};
}

// Gathers the frame as typed, without converting or checking anything; numbers and dates are still
// text here and are judged by SprawdzSzczepienie(). The district's name is taken from the frame
// too, not looked up again.
DaneSzczepienia FormPartiaSzczep::dane() const {
    DaneSzczepienia d;
    d.nr = ui->TextNrPartii->text();
    d.powiat = ui->TextPowiat->text();
    d.nazPowiat = ui->TextNazPowiat->text();
    d.data = ui->TextDataSzczep->text();
    d.lecznica = ui->ComboLecznica->currentText();
    d.lekarz = ui->ComboLekarz->currentText();
    d.nrGospod = ui->TextNrGospodarstwa->text();
    d.wlasciciel = ui->TextWlasciciel->text();
    d.miejscowosc = ui->TextMiejscowoscPobr->text();
    d.nrPosesja = ui->TextNrPosesja->text();
    d.gmina = ui->TextGmina->text();
    d.status = ui->ComboStatus->currentText();
    d.badanieNr = runda();
    d.rodzaj = ui->ComboRodzaj->currentText();
    d.szczepienieNr = ui->ComboSzczepienieNr->currentText();
    d.ogolem = ui->TextOgolem->text();
    d.zaszczepiono = ui->TextZaszczepiono->text();
    // The counts carry no names: each is known by its place, which follows KolumnyIlosci().
    for (const QString& k : KolumnyIlosci()) d.ilosci << Kontrolka<QLineEdit>(this, QStringLiteral("Text") + k)->text();
    d.szczepionkaNazwa = ui->ComboSzczepionkaNazwa->currentText();
    d.szczepionkaSeria = ui->ComboSzczepionkaSeria->currentText();
    d.szczepionkaData = ui->ComboSzczepionkaData->currentText();
    d.zuzyto = ui->TextSzczepionkaZuzyto->text();
    d.uwagi = ui->TextUwagi->toPlainText();
    d.czystopis = ui->OptionTak->isChecked();
    return d;
}

// Answers true once the record is written, even if the list could not be refreshed afterwards. A
// refusal leaves the frame open with what was typed, and the list's buttons stay disabled.
bool FormPartiaSzczep::zapisz() {
    ukryjRejestr();
    Zapisano = false;
    bool zapisany = false;
    try {
        const DaneSzczepienia d = dane();
        // Taken once and used for both the check and the write, so both speak of the same record
        // and the same known number.
        const auto e = edytowany();
        if (const auto o = SprawdzSzczepienie(d, wspolne::KodAktywny(), g().BazaStale, g().BazaProgramu, e)) {
            pokazOdmowe(*o);
            return false;
        }
        if (!DlugosciPolPrzyjete(ui->FramePartia)) return false;
        // The write can refuse on its own even though the check above has passed, so its answer is
        // looked at as well before anything counts as saved.
        const WynikZapisu w = ZapiszSzczepienie(g().BazaProgramu, d, e);
        if (w.odmowa) {
            pokazOdmowe(*w.odmowa);
            return false;
        }
        // Set right after the write and before the list is touched, so the catch below can tell a
        // failed write from a failed refresh.
        zapisany = true;
        Zapisano = true;
        NowaPartia = false;
        ui->FramePartia->hide();
        Klawisze(true, true);
        // With the box ticked the list is read again from the highest batch number and no row is
        // looked for. Otherwise a new record is found by its id after the list is bound again, and
        // a changed one is refreshed under the order the list already has.
        if (ui->CheckNast->isChecked()) {
            DataPartia->powiaz(g().BazaProgramu, QStringLiteral("Partia"), {}, {}, QStringLiteral("Partia DESC"));
        } else if (Tryb != QLatin1String("Popraw")) {
            DataPartia->powiaz(g().BazaProgramu, QStringLiteral("Partia"), {}, {}, QStringLiteral("Partia DESC"));
            DataPartia->ustawPozycje(DataPartia->znajdzId(w.id));
        } else {
            DataPartia->odswiez(w.id);
        }
        Tryb.clear();
        return true;
    } catch (const Blad&) {
        // A record not written leaves the frame open with the typing and the list's buttons as
        // the frame set them; one written before the list failed to show it is closed already.
        PokazBlad(wspolne::Powiadom);
        return zapisany;
    }
}

void FormPartiaSzczep::zapiszOnly() {
    zapisz();
    // zapisz() has hidden the frame by now if it succeeded; after a refusal it is still open and
    // must not be loaded again over the typing. edycja() opens the saved record as an existing
    // one, and with NowaPartia false the buttons for adding numbers are accepted.
    if (!Zapisano) return;
    edycja();
    ui->ComAnulujFr->setFocus();
}

void FormPartiaSzczep::dataSzczep() {
    // The calendar opens at the field's left edge, one button height below the button: for a
    // button at 100 with a height of 25 that is 100 + 2 * 25 = 150, counted in the frame and then
    // turned into screen coordinates.
    const QPoint gdzie = ui->FramePartia->mapToGlobal(QPoint(ui->TextDataSzczep->x(), ui->ComDataSzczep->y() + 2 * ui->ComDataSzczep->height()));
    const QDate d = wspolne::WybierzDateDoPola(ui->TextDataSzczep, gdzie);
    if (!d.isValid()) return;
    // A picked date has to lie in the month shown in LabData; one outside it is reported and
    // removed, so the operator has to pick again.
    if (!wspolne::WMiesiacuRoboczym(d, ui->LabData)) {
        PokazInfo(QStringLiteral("Wybrany rok i miesiąc: ") + ui->TextDataSzczep->text() +
                      QStringLiteral(" są niezgodne z datą ustawioną w programie!\nWybierz datę ponownie w ramach aktualnie "
                                     "ustawionego m-ca!"),
                  QStringLiteral("INFORMACJA"));
        // Cleared after the message, which quotes the field's text.
        ui->TextDataSzczep->clear();
    }
}

void FormPartiaSzczep::wybranaLecznica() {
    const QString t = ui->ComboLecznica->currentText();
    // An entry "A — B" splits into "A " and " B", and trimming leaves the two parts by which the
    // clinic is looked up. With an empty text the lookup is skipped and the focus still moves on.
    if (!t.isEmpty())
        wspolne::WybierzLecznice(ui->LabNazwa, ui->LabMiasto, ui->ComboLekarz, PobierzPole(t, 0, QChar(0x2014)).trimmed(),
                                 PobierzPole(t, 1, QChar(0x2014)).trimmed());
    ui->TextNrGospodarstwa->setFocus();
}

void FormPartiaSzczep::wypelnijListySzczepionek() {
    try {
        // All three lists are read before any combo is touched, so a failed read leaves the combos
        // as they were.
        const ListySzczepionek l = CzytajListySzczepionek(g().BazaStale);
        const QList<std::pair<QComboBox*, QStringList>> listy{
            {ui->ComboSzczepionkaNazwa, l.nazwy}, {ui->ComboSzczepionkaSeria, l.serie}, {ui->ComboSzczepionkaData, l.daty}};
        for (const auto& [c, pozycje] : listy) {
            // clear() also empties the text of an editable combo, so what the operator has typed
            // or loaded is kept aside and put back, with no item selected. This lets the lists be
            // refreshed while a record is open in the frame.
            const QString t = c->currentText();
            c->clear();
            c->addItems(pozycje);
            c->setCurrentIndex(-1);
            c->setEditText(t);
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Nie mogę wypełnić listy szczepionek"));
    }
}

// ------------------------------------------------------------------ vaccine register

void FormPartiaSzczep::KlawiszeSz(bool wlaczone) {
    // Locked while a vaccine is being typed, so that no second entry, deletion or transfer to the
    // record can be started in the middle of it.
    wspolne::WlaczKontrolki({ui->ComZamkSz, ui->ComDodajSz, ui->ComPoprawSz, ui->ComUsunSz, ui->ComPobierzSz}, wlaczone);
}

void FormPartiaSzczep::nowaSzczepionka() {
    Tryb = QStringLiteral("Dodaj");
    ui->FrameSzEdycja->setTitle(QStringLiteral("NOWA SZCZEPIONKA"));
    for (QLineEdit* e : {ui->TextSzNazwa, ui->TextSzSeria, ui->TextSzData}) e->clear();
    ui->FrameSzEdycja->show();
    NowaSzczepionka = true;
    KlawiszeSz(false);
    ui->TextSzNazwa->setFocus();
}

void FormPartiaSzczep::edycjaSzczepionki() {
    if (DataSz->pusty()) return;
    // Makes zapiszSzczepionke() pass the id of the register's current row, so that row is changed
    // instead of a new one being added.
    NowaSzczepionka = false;
    ui->FrameSzEdycja->setTitle(QStringLiteral("EDYCJA SZCZEPIONKI"));
    ui->FrameSzEdycja->show();
    ui->TextSzNazwa->setText(DataSz->tekst(QStringLiteral("Nazwa")));
    ui->TextSzSeria->setText(DataSz->tekst(QStringLiteral("Seria")));
    ui->TextSzData->setText(DataSz->tekst(QStringLiteral("DataWaznosci")));
    KlawiszeSz(false);
}

void FormPartiaSzczep::zapiszSzczepionke() {
    // The name and the expiry date are checked; the series goes to the save without a check of its
    // own here.
    if (const auto o = SprawdzSzczepionke(ui->TextSzNazwa->text(), ui->TextSzData->text())) {
        pokazOdmowe(*o);
        return;
    }
    if (!DlugosciPolPrzyjete(ui->FrameSzEdycja)) return;
    try {
        // No id stands for a new vaccine. The id that comes back is used below to refresh the
        // register at the saved row; if the save throws, the frame stays open with the typing and
        // the register's buttons stay locked.
        const qint64 id = ZapiszSzczepionke(g().BazaStale, NowaSzczepionka ? std::nullopt : std::optional(DataSz->id()),
                                            ui->TextSzNazwa->text(), ui->TextSzSeria->text(), ui->TextSzData->text());
        ui->FrameSzEdycja->hide();
        DataSz->odswiez(id);
        // The combos of the record frame draw on the register, so they are filled again after
        // every save to offer the new or changed entry.
        wypelnijListySzczepionek();
        KlawiszeSz(true);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// ------------------------------------------------------------------ numbers

int FormPartiaSzczep::kategoria() const {
    const auto* k = KategoriaKodu(ui->LabTyp->text());
    // The category's index is the distance of the found entry from the first one: a pointer to the
    // third entry gives 2. This holds as long as KategoriaKodu() points into the list that
    // Kategorie() returns. An unknown code gives 0, the same as the first category.
    return k ? int(k - &Kategorie().first()) : 0;
}

void FormPartiaSzczep::wybranaKategoria(int i) {
    // Has to match the order of the options in the constructor and of Kategorie(); i must be a
    // valid index in both, since neither is checked here.
    const QList<QRadioButton*> opcje{ui->OptionKnurow1, ui->OptionKnurow2, ui->OptionKnurkowHod1, ui->OptionKnurkowHod2,
                                     ui->OptionMacior1, ui->OptionMacior2, ui->OptionLoszekHod1, ui->OptionLoszekHod2};
    for (int j = 0; j < opcje.size(); ++j) wspolne::KolorCheck(opcje[j], j == i, Qt::red);
    const Kategoria& k = Kategorie()[i];
    // This label is more than a display: it holds the current category code, which the list's
    // filter, the next position and the saving of a number all read.
    ui->LabTyp->setText(k.kod);
    ui->LabTypD->setText(k.typD);
    ui->LabPoRaz->setText(k.poRaz);
    OdswiezListeNumerow();
}

void FormPartiaSzczep::OdswiezListeNumerow() {
    try {
        if (DataPartia->pusty()) {
            DataPartiaG->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("Partia = 0"));
        } else {
            // The numbers are tied to the batch by its number, not by the row's id, and are
            // limited to the category in LabTyp.
            DataPartiaG->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("Partia = ? AND Typ = ?"),
                                {DataPartia->pole(QStringLiteral("Partia")), ui->LabTyp->text()}, QStringLiteral("Lp"));
            ZaznaczWiersz(ui->DBGridPartiaG);
        }
        PokazIloscSztuk();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartiaSzczep::PokazIloscSztuk() {
    if (DataPartia->pusty()) return;
    // Counts the rows in the list as it is filtered, so the figure is for the chosen category and
    // not for the whole batch.
    ui->DBGridPartiaGCaption->setText(QStringLiteral("ILOŚĆ SZTUK: ") + QString::number(DataPartiaG->ile()));
}

bool FormPartiaSzczep::SprCzyZapisane() {
    // Numbers are stored under the batch number, and a batch not yet saved has no row that they
    // could belong to. The flag goes down when zapisz() succeeds or edycja() opens an existing
    // record.
    if (!NowaPartia) return true;
    PokazOdmowe(this, OdmowaInformacja(0,
                                       QStringLiteral("Nie można dodać numerów do niezapisanego szczepienia!\nKliknij przycisk Zapisz i "
                                                      "wykonaj operację ponownie!"),
                                       QStringLiteral("ComZapiszOnly")));
    return false;
}

void FormPartiaSzczep::nowyNumer() {
    if (DataPartia->pusty()) return;
    try {
        Tryb = QStringLiteral("Dodaj");
        Klawisze(false, false);
        ui->TextNr->clear();
        ui->TextLp->clear();
        wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("NOWY NUMER"));
        NowyNumer = true;
        // The proposed position depends on the batch and the category together. It is a
        // suggestion: zapiszNumer() reads the field again, so the operator may change it.
        ui->TextLp->setText(QString::number(
            NastepnyLp(g().BazaProgramu, DataPartia->pole(QStringLiteral("Partia")).toLongLong(), ui->LabTyp->text())));
        ui->TextNr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartiaSzczep::edycjaNumeru() {
    if (DataPartiaG->pusty()) return;
    Tryb = QStringLiteral("Popraw");
    Klawisze(false, false);
    // zapiszNumer() now takes the row's id, its batch and its former number from the numbers' list
    // instead of starting a new row.
    NowyNumer = false;
    wspolne::PokazRamke(ui->FramePartiaG, QStringLiteral("EDYCJA NUMERU"));
    ui->TextLp->setText(DataPartiaG->tekst(QStringLiteral("Lp")));
    ui->TextNr->setText(DataPartiaG->tekst(QStringLiteral("Nr")));
}

void FormPartiaSzczep::zapiszNumer() {
    try {
        // An edited number stays in its record and is checked when it changes, both as this
        // workstation knows the row now (the stored values a refusal showed, saved over).
        const qint64 partia = (NowyNumer ? DataPartia->pole(QStringLiteral("Partia"))
                                         : DataPartiaG->znanePole(QStringLiteral("Partia"))).toLongLong();
        // The former number lets the check tell an unchanged number from a changed one; a new row
        // has none.
        const auto przedEdycja = NowyNumer ? std::nullopt : std::optional(DataPartiaG->znanyTekst(QStringLiteral("Nr")));
        if (const auto o = SprawdzNumer(g().BazaProgramu, partia, ui->TextNr->text(), ui->TextLp->text(), przedEdycja)) {
            pokazOdmowe(*o);
            return;
        }
        if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return;
        const qint64 id = ZapiszNumer(g().BazaProgramu, NowyNumer ? std::nullopt : std::optional(DataPartiaG->id()), partia,
                                      ui->LabTyp->text(), ui->TextNr->text(), ui->TextLp->text());
        DataPartiaG->odswiez(id);
        ZaznaczWiersz(ui->DBGridPartiaG);
        PokazIloscSztuk();
        const bool nast = ui->CheckNast->isChecked();
        if (NowyNumer && nast) {
            // The frame stays open for the next number, with the position one higher: after 7
            // comes 8. A position that cannot be read as a number counts as 0 and gives 1.
            ui->TextLp->setText(QString::number(CalkowitaWpisana(ui->TextLp->text(), Gramatyka::Przecinkowa).value_or(0) + 1));
            ui->TextNr->clear();
            ui->TextNr->setFocus();
            // The position just filled in was not typed by the operator; forgetting it keeps
            // Escape or closing the window from asking about a change that nobody made.
            wspolne::ZapomnijZmiany(ui->FramePartiaG);
        } else if (NowyNumer) {
            NowyNumer = false;
            ui->FramePartiaG->hide();
            Klawisze(true, false);
        } else if (nast && DataPartiaG->pozycja() + 1 < DataPartiaG->ile()) {
            DataPartiaG->ustawPozycje(DataPartiaG->pozycja() + 1);
            edycjaNumeru();
        } else {
            ui->FramePartiaG->hide();
            // The tick is taken off at the end of editing, so a later edit does not run on by
            // itself. The same box also steers how zapisz() refreshes the list of batches.
            ui->CheckNast->setChecked(false);
            Klawisze(true, false);
        }
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void FormPartiaSzczep::usunNumer() {
    if (DataPartiaG->pusty()) return;
    if (msg::ask({QStringLiteral("USUWANIE!"),
                  QStringLiteral("Czy na pewno usunąć nr: ") + DataPartiaG->tekst(QStringLiteral("Nr")) + u'?',
                  msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No}) != msg::Answer::Yes)
        return;
    try {
        // The statement is bound to the row's own id, so an equal number in another batch or
        // category is untouched.
        g().BazaProgramu.exec(QStringLiteral("DELETE FROM Badanie WHERE ") + g().BazaProgramu.id() + QStringLiteral(" = ?"),
                              {DataPartiaG->id()});
        DataPartiaG->odswiez();
        // The caption is not tied to the list and has to be counted again after the deletion.
        PokazIloscSztuk();
    } catch (const Blad& b) {
        PokazKomunikat(b.opis);
    }
}

QString FormPartiaSzczep::UstawCiag(const QString& Typ) const {
    if (DataPartia->pusty()) return {};
    // The namespace has to be written out: inside the class the bare name would find this member,
    // which hides the free function.
    return szczepienia::UstawCiag(g().BazaProgramu, DataPartia->pole(QStringLiteral("Partia")).toLongLong(), Typ);
}

// ------------------------------------------------------------------ protocol

void FormPartiaSzczep::drukuj() {
    if (DataPartia->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    // The print button works as a switch: a second click closes the choice and gives the list's
    // buttons back.
    if (ui->FrameWynik->isVisible()) {
        ui->FrameWynik->hide();
        Klawisze(true, true);
        return;
    }
    ui->FrameWynik->show();
    ui->FrameWynik->raise();
    Klawisze(false, true);
    // Klawisze(false, true) has just disabled this button along with the others, but a second
    // click on it must still be able to close the choice.
    ui->ComDrukuj->setEnabled(true);
}

void FormPartiaSzczep::protokol() {
    if (DataPartia->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    try {
        // Held in an optional so that it can be ended before the report opens. If the preparation
        // throws, the optional is destroyed on the way out, before the error message appears.
        std::optional<wymiana::Klepsydra> kursor(std::in_place);
        // The batch number comes from the label set by wybranyRekord(); a text that is not a whole
        // number is passed on as 0.
        const report::Report r = PrzygotujProtokolSzczep(CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0));
        kursor.reset();
        wspolne::UruchomRaport(r, this);
        // Reached once the report has been started; after an error the choice of printouts is not
        // closed here, so printing can be tried again from it.
        wspolne::ZamknijWybor(ui->FrameWynik);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Drukowanie"));
        Klawisze(true, false);
    }
}

}  // namespace tavrel::szczepienia
