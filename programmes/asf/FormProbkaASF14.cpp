/*
 * Runs one register window over several sample tables of the same layout. The hidden label
 * LabKierunek holds the name of the table in use, and the list, the frame layout, saving, import,
 * printing and the map all take it from there. Opening sets that label and requests a one-time
 * setup, which the first show or activation carries out. Adding, correcting and copying fill one
 * frame, and NowaProbka with idPoprawianej tells the save whether to add a row or change one.
 * While the frame is open, the list and the kind selector are locked, so the table cannot change
 * under a sample being typed.
 */
#include "programmes/asf/FormProbkaASF14.h"
#include "platform/desktop/okna/odmowa.h"

#include <algorithm>

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "db/indeksy.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/wydruk.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/asf/FormMapa.h"
#include "programmes/asf/mapa_asf14.h"
#include "programmes/asf/pojedyncze_asf14.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/places.h"
#include "platform/zapis_pliku.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormProbkaASF14.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/nastepne_pole.h"

#include <QKeyEvent>
#include <QUrl>
#include <QSettings>
#include <QTextCursor>

namespace tavrel::asf {

using wspolne::ZrodloDanych;

namespace {

using wspolne::CR;
using wspolne::Powiadom;

// Heading first, then the field it reads. The same list serves each kind of sample, because
// changing the kind changes only the table the list is bound to.
const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Nr woj.", "KodWoj"}, {"Nr powiatu", "KodPIW"}, {"Nr próbki", "NrProbki"}, {"Rok", "KodRok"},
    {"Podstawa prawna", "PodstawaPrawna"}, {"Strefa programu", "StrefaProgramu"}, {"Data pobrania", "DataPobr"},
    {"Wiek [lat]", "WiekLat"}, {"Wiek [mc-y]", "WiekMc"}, {"Płeć", "Plec"}, {"Waga [kg]", "Waga"},
    {"Nr kolczyka / tatuażu", "NrKolczykaTatuazu"}, {"Załącznik do wzoru", "ZalacznikDoWzoru"},
    {"Pobrano od zwierząt", "PobranoOd"}, {"Województwo", "Wojewodztwo"}, {"Powiat", "Powiat"}, {"Gmina", "Gmina"},
    {"Miejscowość", "Miejscowosc"}, {"Obwód", "Obwod"}, {"Koło łowieckie", "Kolo"}, {"Nr siedziby", "NrSiedziby"},
    {"Szerokość geograficzna", "GPSszerokosc"}, {"Długość geograficzna", "GPSdlugosc"}, {"N Stopnie", "NStopnie"},
    {"N Minuty", "NMinuty"}, {"N Sekundy", "NSekundy"}, {"E Stopnie", "EStopnie"}, {"E Minuty", "EMinuty"},
    {"E Sekundy", "ESekundy"}, {"Przyczyna padnięcia", "PadnieciePrzyczyna"},
    {"Padnięcie na terenie powiatu", "PadnieciePowiat"}, {"Data padnięcia", "DataPadniecia"},
    {"Właściciel", "Wlasciciel"}, {"Adres", "Adres"}, {"Telefon", "Telefon"}, {"Stan pogłowia", "StanPoglowia"},
    {"Stan kliniczny / objawy chorobowe", "StanObjawy"}, {"Data wysłania do laboratorium", "DataDostarczeniaDoZakladu"},
    {"Miejsce pobrania", "MiejscePobrania"}, {"Pobrał", "Pobral"},
    {"Dane podmiotu, który powiadomił o znalezieniu", "Podmiot"}, {"Data dostarczenia do PIW", "DataDostarczeniaDoPIW"},
    {"Materiał pobrany A", "MaterialPobrany1A"}, {"Materiał pobrany B", "MaterialPobrany1B"},
    {"Materiał pobrany C", "MaterialPobrany1C"}, {"Zmiany sekcyjne/pośmiertne", "ZmianySekcyjne"},
    {"Liczba próbek", "LiczbaProbek"}, {"Próbki pulowane", "ProbkiPulowane"},
    {"Informacje o zaplombowaniu / numerze koperty", "Informacje"},
    {"Warunki przechowywania i transportu próbek", "Warunki"}, {"Rodzaj badania", "RodzajBadania"},
    {"Inna przyczyna przeprowadzenia próbkobrania", "RodzajBadaniaInny"},
    {"Ekspozycja człowieka w przypadku wścieklizny", "Ekspozycja"}, {"Metoda badania", "MetodaBadania"},
    {"Dane płatnika", "DanePlatnika"}, {"Imię i nazwisko PLW", "ImieNazwiskoPLW"}, {"Nr telefonu PLW", "TelefonPLW"},
    {"Laboratorium", "Laboratorium"}, {"Data sprawozdania (zakończenia bad.)", "DataSprawozdania"},
    {"Nr sprawozdania", "NrSprawozdaniaBadan"}, {"Wynik", "Wynik"}, {"Liczba PCR", "LiczbaBadanPCR"},
    {"Wynik PCR", "WynikPCR"}, {"Liczba ELISA", "LiczbaBadanELISA"}, {"Wynik ELISA", "WynikELISA"},
    {"Liczba INNE", "LiczbaBadanINNE"}, {"Wynik INNE", "WynikINNE"}, {"Odstrzał sanitarny", "OdstrzalSanitarny"},
    {"Koło wystawiło fakturę", "FakturaKolo"}, {"Uwagi", "Uwagi"}};

// Finds a box by its name: row 2 and part 'B' give "ComboMaterialPobrany2B". The callers use the
// result directly, so the form has to keep this naming for rows 1 to 3 and parts A, B and C.
QComboBox* comboMaterialu(QWidget* okno, int wiersz, char czesc) {
    return okno->findChild<QComboBox*>(QStringLiteral("ComboMaterialPobrany%1%2").arg(wiersz).arg(QChar::fromLatin1(czesc)));
}

// Both steps are needed. When the index is already -1, setting it again changes nothing, and text
// typed into an editable box would stay.
void wyczyscCombo(QComboBox* c) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

}  // namespace

FormProbkaASF14::FormProbkaASF14(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormProbkaASF14>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormProbkaASF14>() = this;
    // Owned by the window through its Qt parent, so it is not deleted by hand.
    DataProbka = new ZrodloDanych(QStringLiteral("DataProbka"), KolumnyProbek, this);
    wspolne::UstawOknoRejestru(this, DataProbka, ui->DBGridProbka);
    ui->FrameProbka->hide();
    ui->FrameDrukuj->hide();
    // These two labels are storage, not display: LabKierunek keeps the table name and LabIDPIW the
    // district code.
    ui->LabKierunek->hide();
    ui->LabIDPIW->hide();
    // The payer's details hold lines: Enter breaks them there.
    PilnujUwag(ui->TextDanePlatnika, {PoEnterze::NowyWiersz});
    // Escape and the window's close ask before a typed sample is dropped.
    wspolne::PilnujZmian({ui->FrameProbka});

    // The district offices' towns; the laboratory list with the regional laboratory's two
    // field offices of the installation's settings.
    if (g().BazaStale.isOpen())
        ui->ComboPIW->addItems(MiastaPowiatow(g().BazaStale));
    QSettings ust(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    ui->ComboLaboratorium->addItems({QStringLiteral("PIW PIB Puławy"), QStringLiteral("PIW PIB Zduńska Wola")});
    // The regional laboratory's town is put into the name of each field office: with town "A" and
    // office "B" the entry reads "ZHW A OT B". An office with no setting adds no entry.
    const QString zhw = ust.value(QStringLiteral("asf/zhw_miasto")).toString();
    for (const char* k : {"asf/zhw_ot_1", "asf/zhw_ot_2"}) {
        const QString ot = ust.value(QString::fromLatin1(k)).toString();
        if (!ot.isEmpty()) ui->ComboLaboratorium->addItem(QStringLiteral("ZHW ") + zhw + QStringLiteral(" OT ") + ot);
    }
    ui->ComboLaboratorium->addItem(QStringLiteral("inne (wskazać jakie)"));
    // Filling a combo can select its first item, which would then pass for a choice. The boxes are
    // emptied here, before their handlers are connected. ComboASF is left out because the first
    // activation fills and sets it.
    for (QComboBox* c : findChildren<QComboBox*>())
        if (c != ui->ComboASF) wyczyscCombo(c);

    // Hiding ends the modal loop started by otworz but keeps the window loaded. The print choice
    // is hidden too, or it would still be open at the next visit.
    connect(ui->ComZamk, &QPushButton::clicked, this, [this] {
        ui->FrameDrukuj->hide();
        hide();
    });
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormProbkaASF14::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormProbkaASF14::popraw);
    connect(ui->ComKopiuj, &QPushButton::clicked, this, &FormProbkaASF14::kopiuj);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormProbkaASF14::usun);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapisz(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormProbkaASF14::anuluj);
    connect(ui->ComMail, &QPushButton::clicked, this, &FormProbkaASF14::mail);
    connect(ui->ComWczyt, &QPushButton::clicked, this, &FormProbkaASF14::wczytaj);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormProbkaASF14::drukuj);
    connect(ui->ComDrukujProtokol, &QPushButton::clicked, this, [this] { drukujDokument(false); });
    connect(ui->ComDrukujPismo, &QPushButton::clicked, this, [this] { drukujDokument(true); });
    connect(ui->ComMapa, &QPushButton::clicked, this, &FormProbkaASF14::mapa);
    // textActivated comes only from the operator, so filling the list and selecting the current
    // kind by code does not rebind the table.
    connect(ui->ComboASF, &QComboBox::textActivated, this, &FormProbkaASF14::zmianaRodzaju);
    // The first signal also comes when the same item is picked again, the second when the text is
    // typed or set by code. One choice may therefore run material twice, with the same outcome.
    // The direct call brings the detail boxes into their starting state.
    for (int w = 1; w <= 3; ++w) {
        QComboBox* a = comboMaterialu(this, w, 'A');
        connect(a, &QComboBox::textActivated, this, [this, w] { material(w); });
        connect(a, &QComboBox::currentTextChanged, this, [this, w] { material(w); });
        material(w);
    }
    const QList<std::pair<QPushButton*, QLineEdit*>> kalendarze{
        {ui->ComDataPobr, ui->TextDataPobr},
        {ui->ComDataPadniecia, ui->TextDataPadniecia},
        {ui->ComDataDostarczeniaDoZakladu, ui->TextDataDostarczeniaDoZakladu},
        {ui->ComDataDostarczeniaDoPIW, ui->TextDataDostarczeniaDoPIW},
        {ui->ComDataSprawozdania, ui->TextDataSprawozdania}};
    // The field pointer is copied under a new name because C++17 does not let a lambda capture a
    // structured binding.
    for (const auto& [b, pole] : kalendarze) connect(b, &QPushButton::clicked, this, [this, p = pole] { kalendarz(p); });
    // Runs for changes made by code as well, so the colour also follows a sample that is loaded
    // into the frame.
    connect(ui->CheckZalacznikDoWzoru, &QCheckBox::toggled, this, [this](bool z) {
        ui->CheckZalacznikDoWzoru->setStyleSheet(z ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
    });
    connect(ui->ComboPlec, &QComboBox::activated, this, [] { NastepnePole(); });
    connect(ui->ComboWoj, &QComboBox::activated, this, [this] { ui->ComAnulujFr->setFocus(); });
    // A semicolon would be turned into a comma by the save or refused: erased as it is typed;
    // a line break would split the file line.
    wspolne::BezSrednika(ui->TextMiejscowosc);
    wspolne::BezSrednika(ui->TextWlasciciel);
    wspolne::UwagiBezSrednikaIEntera(ui->TextUwagi);
    // The payer's details take 100 characters in the frame (the column holds more).
    connect(ui->TextDanePlatnika, &QPlainTextEdit::textChanged, this, [this] {
        // A text of 101 characters loses its last one, even if the new character was typed in the
        // middle. Setting the text raises this signal again, and the second run stops at the
        // length test. The caret is moved because setPlainText puts it at the start, where further
        // typing would land.
        const QString t = ui->TextDanePlatnika->toPlainText();
        if (t.size() <= 100) return;
        ui->TextDanePlatnika->setPlainText(t.left(100));
        ui->TextDanePlatnika->moveCursor(QTextCursor::End);
    });
}

// Defined here because unique_ptr needs the complete Ui::FormProbkaASF14 to delete it.
FormProbkaASF14::~FormProbkaASF14() = default;

FormProbkaASF14* FormProbkaASF14::instancja() { return wspolne::InstancjaOkna<FormProbkaASF14>(); }

// Points the loaded window at a table before it is shown. A frame still open from an earlier visit
// is closed first, since its sample belongs to the table used then. The table itself is bound
// later, in pierwszaAktywacja, which reads the label set here.
void FormProbkaASF14::przygotuj(const QString& kierunek) {
    if (!ui->FrameProbka->isHidden()) anuluj();
    ui->LabKierunek->setText(kierunek);
    ustawienie_.zadaj();
}

// Returns only when the window has been hidden again. The table has to be set before exec, because
// showing the window already triggers the setup that reads it.
void FormProbkaASF14::otworz(const QString& kierunek) {
    FormProbkaASF14* o = instancja();
    o->przygotuj(kierunek);
    o->setWindowState(o->windowState() | Qt::WindowMaximized);
    o->exec();
}

// The one place to ask which table is in use; code that changes the label has to call powiaz, or
// the list keeps showing the former table.
QString FormProbkaASF14::tabela() const { return ui->LabKierunek->text(); }

// The code follows from the table. The visible label is only the fallback for a table that matches
// no known kind.
QString FormProbkaASF14::kodAsf() const {
    const RodzajProbkiAsf* r = RodzajZTabeli(tabela());
    return r ? r->kodAsf : ui->LabASF->text();
}

// Showing and activating both lead to the setup, whichever comes first; pierwszaAktywacja itself
// sees to it that one opening does the work once.
bool FormProbkaASF14::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormProbkaASF14::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
}

void FormProbkaASF14::pierwszaAktywacja() {
    // The request made by przygotuj is used up here. Later activations, such as returning from
    // another window, leave the list and the selected row alone.
    if (!ustawienie_.wez()) return;
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    ui->LabelKodPiw->setText(EtykietaGlowna(QStringLiteral("LabelKodPiw")));
    ui->ComboASF->clear();
    // Opened on any kind's table (the family's first or another, e.g. "ASFDP"): the list
    // holds that kind's family and the kind shown is the table's own, so that the kind code
    // the result import and the sample file check always names the table worked on.
    const RodzajProbkiAsf* biezacy = RodzajZTabeli(tabela());
    // For a table that matches no kind, its own name is tried as the name of the family.
    const QList<const RodzajProbkiAsf*> rodzina = RodzajeRodziny(biezacy ? biezacy->rodzina : tabela());
    for (const RodzajProbkiAsf* r : rodzina) ui->ComboASF->addItem(r->pozycja);
    if (!rodzina.isEmpty()) {
        // indexOf gives -1 when the current kind is not in the family; raising it to 0 selects the
        // first entry and keeps at() within range. The enclosing test has already ruled out an
        // empty family.
        const int i = std::max<int>(0, rodzina.indexOf(biezacy));
        ui->LabASF->setText(rodzina.at(i)->kodAsf);
        ui->LabEwidencja->setText(rodzina.at(i)->tytul);
        ui->ComboASF->setCurrentIndex(i);
        ui->LabMiejscowosc->setText(rodzina.first()->tabela == QLatin1String("ASFDO")
                                        ? QStringLiteral("Miejscowość /miejsce odstrzału/")
                                        : QStringLiteral("Miejscowość"));
    }
    // A previous visit may have left the selector or the buttons disabled, so both are released
    // before the list is bound.
    ui->ComboASF->setEnabled(true);
    Klawisze(true);
    // The indexes are seen to before powiaz reads the table in number order.
    db::IndeksyNaOtwarcie(g().BazaProgramu, &IndeksyProbekAsf);
    powiaz();
}

// Binds the list to the table named by the label, highest sample number first. dodaj relies on
// this order when it proposes the next number.
void FormProbkaASF14::powiaz() {
    DataProbka->powiaz(g().BazaProgramu, tabela(), {}, {}, QStringLiteral("NrProbki DESC"));
}

// Locks or releases the buttons, the grid and the data source together. With the source locked as
// well, the current row stays put while the frame is open.
void FormProbkaASF14::Klawisze(bool Funk, bool) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComDrukuj,
                                                      ui->ComMail, ui->ComWczyt, ui->ComMapa, ui->ComKopiuj,
                                                      ui->DBGridProbka})
        w->setEnabled(Funk);
    DataProbka->setEnabled(Funk);
}

void FormProbkaASF14::zmianaRodzaju(const QString& tekst) {
    // A text that names no kind is refused with the selector as the field to correct, and the
    // table, the labels and the list stay as they were.
    const RodzajProbkiAsf* r = RodzajZPozycji(tekst);
    if (!r) {
        PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Wybierz prawidłową pozycję!"), QStringLiteral("ComboASF")));
        return;
    }
    // The table name and the kind code have to change together and before powiaz, which reads the
    // table name from the label.
    ui->LabKierunek->setText(r->tabela);
    ui->LabASF->setText(r->kodAsf);
    powiaz();
    NastepnePole();
}

// --- The frame -------------------------------------------------------------------------------

void FormProbkaASF14::UstawRamkeProbki() {
    const QString t = tabela();
    const QList<QWidget*> obwod{ui->LabObwod, ui->TextObwod, ui->LabKolo, ui->TextKolo};
    const QList<QWidget*> miejsce{ui->LabMiejscePobrania, ui->ComboMiejscePobrania};
    const QList<QWidget*> padniecie{ui->LabPadnieciePrzyczyna, ui->ComboPadnieciePrzyczyna, ui->LabPadnieciePowiat,
                                    ui->ComboPadnieciePowiat};
    const QList<QWidget*> siedziba{ui->LabNrSiedziby, ui->TextNrSiedziby, ui->LabStanPoglowia, ui->TextStanPoglowia};
    const QList<QWidget*> zmiany{ui->LabZmianySekcyjne, ui->TextZmianySekcyjne};
    // All the optional groups are hidden first and each kind then shows its own, so nothing is
    // left over from the kind used before. A table matched by none of the branches shows none of
    // the groups.
    for (const auto& grupa : {obwod, miejsce, padniecie, siedziba, zmiany})
        for (QWidget* w : grupa) w->hide();
    // The places of sampling differ by kind, so the old items go before a branch adds its own. For
    // the two herd kinds the list stays empty and the box hidden.
    ui->ComboMiejscePobrania->clear();
    ui->LabZmianySekcyjne->setText(QStringLiteral("Zmiany sekcyjne/ pośmiertne"));
    wyczyscCombo(ui->ComboPadnieciePrzyczyna);
    wyczyscCombo(ui->ComboPadnieciePowiat);
    auto pokaz = [](const QList<QWidget*>& g) {
        for (QWidget* w : g) w->show();
    };
    const QString objawy = QStringLiteral("Objawy kliniczne /zmiany anatomopatologiczne");
    if (t == QLatin1String("ASFDO")) {
        pokaz(obwod);
        pokaz(miejsce);
        ui->ComboMiejscePobrania->addItems({QStringLiteral("miejsce odstrzału"), QStringLiteral("punkt skupu dziczyzny"),
                                            QStringLiteral("inne (wskazać jakie)")});
        ui->LabAdres->setText(QStringLiteral("Adres myśliwego"));
        ui->LabMiejscowosc->setText(QStringLiteral("Miejscowość /miejsce odstrzału/"));
        ui->LabStanObjawy->setText(objawy);
    } else if (t == QLatin1String("ASFDP")) {
        pokaz(miejsce);
        pokaz(padniecie);
        pokaz(zmiany);
        ui->ComboMiejscePobrania->addItems({QStringLiteral("miejsce znalezienia dzika (OPIS)"),
                                            QStringLiteral("zbiornica padliny (WNI)"),
                                            QStringLiteral("zakład przetwórczy kat. I (WNI)"),
                                            QStringLiteral("inne (wskazać jakie)")});
        ui->LabAdres->setText(QStringLiteral("Adres"));
        ui->LabMiejscowosc->setText(QStringLiteral("Miejscowość /miejsce znalezienia/"));
        ui->LabStanObjawy->setText(objawy);
    } else if (t == QLatin1String("ASFSZ") || t == QLatin1String("ASFSP")) {
        // The two herd kinds share the seat number, herd size and address label. Only "ASFSP" adds
        // the post-mortem changes, and its clinical text then speaks of the remaining animals.
        pokaz(siedziba);
        ui->LabAdres->setText(QStringLiteral("Adres siedziby stada"));
        ui->LabMiejscowosc->setText(QStringLiteral("Miejscowość"));
        if (t == QLatin1String("ASFSP")) {
            pokaz(zmiany);
            ui->LabZmianySekcyjne->setText(QStringLiteral("Zmiany anatomopatologiczne"));
            ui->LabStanObjawy->setText(QStringLiteral("Stan kliniczny/ objawy chorobowe pozostałych sztuk"));
        } else {
            ui->LabStanObjawy->setText(QStringLiteral("Stan kliniczny/ objawy chorobowe"));
        }
    }
    // Repeated after the branches because adding items can select the first one; a place of
    // sampling must be chosen by the operator.
    wyczyscCombo(ui->ComboMiejscePobrania);
}

void FormProbkaASF14::material(int wiersz) {
    QComboBox* a = comboMaterialu(this, wiersz, 'A');
    QComboBox* b = comboMaterialu(this, wiersz, 'B');
    QComboBox* c = comboMaterialu(this, wiersz, 'C');
    const QString t = a->currentText();
    // Four materials call for details. Only two of them bring a list for B: lymph nodes and
    // internal organs. For "kość" and "inne" the boxes appear with no items, and C gets none in
    // any case.
    const bool szczegoly = t == QStringLiteral("narządy wewnętrzne") || t == QStringLiteral("kość") ||
                           t == QStringLiteral("węzły chłonne") || t == QLatin1String("inne");
    // clear removes the items and wyczyscCombo the selection and the text. Details of the former
    // material would otherwise be saved with the new one, even from a hidden box. For the same
    // reason a loader has to set A before B and C.
    b->clear();
    c->clear();
    wyczyscCombo(b);
    wyczyscCombo(c);
    b->setVisible(szczegoly);
    c->setVisible(szczegoly);
    if (t == QStringLiteral("węzły chłonne"))
        b->addItems({QStringLiteral("żołądkowo wątrobowe"), QStringLiteral("nerkowe"), QStringLiteral("podżuchwowe"),
                     QStringLiteral("przestrzeni międzygardłowej")});
    else if (t == QStringLiteral("narządy wewnętrzne"))
        b->addItems({QStringLiteral("migdałki"), QStringLiteral("śledziona"), QStringLiteral("nerki"),
                     QStringLiteral("tkanka płucna"), QStringLiteral("szpik kostny")});
    // Adding items to the emptied list can select the first, so the choice is cleared once more.
    wyczyscCombo(b);
}

// The cast holds because the constructor passes only line edits from its calendar list; a widget
// of another type must not be added there.
void FormProbkaASF14::kalendarz(QWidget* pole) { wspolne::DataZKalendarza(static_cast<QLineEdit*>(pole)); }

// Common start of adding and correcting. It has to run before the fields are filled, because
// arranging the frame empties several of its boxes.
void FormProbkaASF14::otworzRamke(const QString& tytul) {
    ui->ComboASF->setEnabled(false);  // a sample is saved into the kind it was opened for
    UstawRamkeProbki();
    Klawisze(false);
    wspolne::PokazRamke(ui->FrameProbka, tytul);
}

// Closes the frame without writing anything. NowaProbka and idPoprawianej keep their values, which
// is harmless as dodaj and popraw set both.
void FormProbkaASF14::anuluj() {
    ui->FrameProbka->hide();
    ui->ComboASF->setEnabled(true);
    Klawisze(true);
}

// Opens an empty frame with the defaults of a new sample. Nothing is stored until zapisz, so the
// number is only a proposal. kopiuj builds on this method too.
void FormProbkaASF14::dodaj() {
    try {
        otworzRamke(QStringLiteral("NOWA PRÓBKA"));
        // There is no row to correct; popraw puts a real id here.
        idPoprawianej = -1;
        const QList<wspolne::PolePojedynczej> pola = PolaRamkiAsf(tabela());
        wspolne::WyczyscRamke(pola, ui->FrameProbka);
        // The district combo keeps its text when the office is missing from PIW.
        const QString powiat = ui->ComboPIW->currentText();
        // Binding again fetches samples added meanwhile at other workstations and returns to the
        // highest number, from which the next one is proposed. An empty list is not read again.
        if (!DataProbka->pusty()) powiaz();
        ui->TextNrProbki->setText(
            wspolne::ProponowanyNumer(DataProbka->pusty(), DataProbka->tekst(QStringLiteral("NrProbki"))));
        // The main window's district code supplies three things. For "1401" the voivodeship field
        // gets "14", the district field the whole "1401", and the voivodeship name is looked up
        // from "14".
        const QString kod = EtykietaGlowna(QStringLiteral("LabelKodPiw"));
        ui->TextKodWoj->setText(kod.left(2));
        ui->TextKodPIW->setText(kod);
        ui->TextKodRok->setText(QString::number(g().DataRobocza.year()));
        const RodzajProbkiAsf* r = RodzajZTabeli(tabela());
        ui->LabelAsfDPDO->setText(r ? r->dpdo : QString());
        ui->TextNazwaProtokolu->setText(QStringLiteral("Protokół pobrania próbek"));
        ui->TextPodstawaPrawna->setText(QStringLiteral("Obszar regulowany prawnie"));
        ui->TextKierunekBadania->setText(QStringLiteral("Afrykański pomór świń"));
        ui->ComboWoj->setCurrentText(NazwaWojewodztwa(kod.left(2)));
        ui->LabIDPIW->setText(kod);
        ui->ComboPIW->setCurrentText(powiat);
        // The town replaces the kept text only when the code is found; an empty answer changes
        // nothing.
        if (const QString miasto = MiastoPowiatu(g().BazaStale, kod); !miasto.isEmpty()) ui->ComboPIW->setCurrentText(miasto);
        if (kodAsf() == QLatin1String("ASF DO"))
            ui->ComboPobranoOd->setCurrentText(QStringLiteral("odstrzelonych/uśmierconych bez objawów choroby"));
        ui->TextLiczbaProbek->setText(QStringLiteral("1"));
        // Marks the frame as a new sample, so zapisz adds a row. kopiuj leaves this mark as it is.
        NowaProbka = true;
        ui->ComboStrefaProgramu->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void FormProbkaASF14::popraw() {
    // The row is taken before the frame opens and fills all the fields, so they come from one
    // reading. With no current row nothing opens.
    const auto r = DataProbka->biezacy();
    if (!r) return;
    try {
        otworzRamke(QStringLiteral("KOREKTA PRÓBKI"));
        // Comes after otworzRamke, which has just emptied some of these boxes for the kind in use.
        wspolne::WypelnijRamke(PolaRamkiAsf(tabela()), ui->FrameProbka, *r);
        const RodzajProbkiAsf* k = RodzajZTabeli(tabela());
        ui->LabelAsfDPDO->setText(k ? k->dpdo : QString());
        // The row stores the district by name, so its code is looked up. If the name is unknown,
        // the label keeps the code it had.
        if (const QString kod = KodPowiatu(g().BazaStale, r->text(QStringLiteral("Powiat"))); !kod.isEmpty())
            ui->LabIDPIW->setText(kod);
        // The save addresses the row by this id, remembered at opening.
        idPoprawianej = DataProbka->id();
        NowaProbka = false;
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void FormProbkaASF14::kopiuj() {
    if (DataProbka->pusty()) return;
    // Taken first because dodaj binds the list again, after which the current row is the one with
    // the highest number and no longer the one the operator chose.
    const qint64 zrodlo = DataProbka->id();
    dodaj();
    // dodaj reports its own errors and returns normally, so a frame that is still hidden is the
    // sign that it failed.
    if (ui->FrameProbka->isHidden()) return;
    // The source row is read again: another workstation may have deleted it meanwhile.
    const auto r = WierszProbkiAsf(g().BazaProgramu, tabela(), zrodlo);
    if (!r) {
        // The frame stays open with the defaults from dodaj, so the operator can still enter the
        // sample by hand.
        PokazInfo(QStringLiteral("Zaznaczona próbka została usunięta. Uzupełnij nową próbkę ręcznie."),
                  QStringLiteral("INFORMACJA"));
        return;
    }
    // The proposed number has to survive the filling. It is set aside, the number is left out of
    // the copied fields, and it is written back afterwards. The source's other values replace the
    // defaults.
    const QString nr = ui->TextNrProbki->text();
    QList<wspolne::PolePojedynczej> pola;
    for (const wspolne::PolePojedynczej& p : PolaRamkiAsf(tabela()))
        if (p.kolumna != QLatin1String("NrProbki")) pola << p;
    wspolne::WypelnijRamke(pola, ui->FrameProbka, *r);
    ui->TextNrProbki->setText(nr);
    // Only the title changes. NowaProbka is still true, so saving adds a new row and leaves the
    // source alone.
    ui->FrameProbka->setTitle(QStringLiteral("KOREKTA PRÓBKI"));
}

void FormProbkaASF14::zapisz() {
    // The rules ask for values by control name and get them through this lookup, so they do not
    // depend on the window. A name that is not found reads as an empty text.
    const auto odmowa = SprawdzProbke([this](const QString& nazwa) {
        const QWidget* w = findChild<QWidget*>(nazwa);
        return w ? wspolne::TekstKontrolki(w) : QString();
    });
    // A refusal leaves the frame open with everything typed and writes nothing.
    if (odmowa) {
        PokazOdmowe(this, *odmowa);
        return;
    }
    try {
        const QString t = tabela();
        const QVariantMap wartosci = wspolne::OdczytajRamke(PolaRamkiAsf(t), ui->FrameProbka);
        // An edit's number is looked at again when it changes the sample as this workstation
        // knows it now (the stored one a refusal showed, saved over).
        const QString poprzedniNr = NowaProbka ? QString() : DataProbka->znanyTekst(QStringLiteral("NrProbki"));
        // A new sample is passed with an empty previous number and the id -1, a correction with
        // the number last known and the id remembered by popraw.
        const ZapisProbkiAsf z = ZapiszProbkeAsf(g().BazaProgramu, t, wartosci, ui->TextNrProbki->text(), NowaProbka,
                                                 poprzedniNr, idPoprawianej);
        // Shows the number the save answered with, not the text that was typed.
        ui->TextNrProbki->setText(QString::number(z.nr));
        // The sample is already stored when this appears; the ear-tag warning informs and does not
        // undo the save.
        if (!z.ostrzezenie.isEmpty()) PokazOstrzezenieKolczyka(z.ostrzezenie);
        // A new row is not in the list yet, so the whole list is read again and positioned on its
        // id. After a correction the current row alone is refreshed.
        if (NowaProbka)
            DataProbka->odswiez(z.id);
        else
            DataProbka->odswiezBiezacy();
        ZaznaczWiersz(ui->DBGridProbka);
        ui->FrameProbka->hide();
        ui->ComboASF->setEnabled(true);
        Klawisze(true);
    } catch (const Blad&) {
        // The buttons are released, but the frame is not hidden, so the typed values remain on the
        // screen.
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void FormProbkaASF14::usun() { wspolne::UsunBiezacy(*DataProbka, QStringLiteral("Czy na pewno usunąć próbkę?")); }

// --- Exchange and printouts ----------------------------------------------------------------

void FormProbkaASF14::mail() {
    if (DataProbka->pusty()) {
        PokazKomunikat(QStringLiteral("Brak wyników badań!"), QStringLiteral("EKSPORT"), msg::Icon::Information);
        return;
    }
    try {
        const auto r = DataProbka->biezacy();
        if (!r) throw BladBrakRekordu();
        // A separator inside a value would shift the fields of the file line. The sample is
        // therefore turned away before any folder or file is made.
        if (const auto n = SeparatorProbkiAsf(*r)) return wymiana::PokazNiedozwolonySeparator(*n);
        const QString kod = KodRodzaju(kodAsf());
        // The working date shown in the main window decides the folder. If its text is no date, an
        // invalid date results and the stored working date is used instead.
        const QDate robocza = DataPola(EtykietaGlowna(QStringLiteral("LabelData"))).value_or(QDate());
        const QString folder = wymiana::UtworzFolderDnia(robocza.isValid() ? robocza : g().DataRobocza);
        const auto sciezka = wymiana::WybierzZapis(this, folder + NazwaPlikuProbkiAsf(*r, kod),
                                                   {QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt"), 2});
        // Leaving the file choice ends the export with nothing written.
        if (!sciezka) return;
        // Written before the question about sending, so the file stays on disk when the operator
        // answers no and can be sent later.
        wymiana::ZapiszLinie(*sciezka, LiniePlikuProbkiAsf(*r, kod));
        if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!") + CR + QStringLiteral("Czy wysłać teraz?"),
                     QStringLiteral("Wysyłanie!")))
            return;
        const QString adresat =
            AdresatProbkiAsf(MailLaboratoriumAsf(g().BazaStale), EtykietaGlowna(QStringLiteral("LabelKodPiw")));
        wymiana::WyslijPlik(*sciezka, wymiana::Szyfrowanie(), adresat, TematProbkiAsf(*r), QStringLiteral(" "),
                            WariantPoczty::AnulowanieZOpisem);
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
    }
}

void FormProbkaASF14::wczytaj() {
    if (DataProbka->pusty()) return;
    // Ties the buttons to the run of the import through Klawisze. This window has no waiting frame
    // to pass, hence the null.
    wymiana::PrzebiegImportu przebieg([this](bool w) { Klawisze(w); }, nullptr);
    try {
        const bool szyfr = wymiana::Szyfrowanie();
        const auto wybrany = wymiana::WybierzOdczyt(this, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), szyfr ? 1 : 2});
        if (!wybrany) return;
        const QStringList linie = wymiana::CzytajLinie(wymiana::PlikDoOdczytu(*wybrany, szyfr));
        przebieg.pokazCzekanie();
        const QDate robocza = DataPola(EtykietaGlowna(QStringLiteral("LabelData"))).value_or(QDate());
        // The file is checked against the table, its kind code, the district and the year. The
        // year comes from the main window's working date, or from the stored one when that text is
        // no date: a date in March 2024 passes "2024".
        const WynikiProbekAsf w =
            WczytajWynikiProbekAsf(g().BazaProgramu, linie, tabela(), kodAsf(),
                                   EtykietaGlowna(QStringLiteral("LabelKodPiw")),
                                   (robocza.isValid() ? robocza : g().DataRobocza).toString(QStringLiteral("yyyy")));
        przebieg.ukryjCzekanie();
        // Any other ending is explained to the operator, and the list is not read again.
        if (w.koniec != WynikiProbekAsf::Wczytano) return PokazWynikiProbekAsf(w);
        // The grid has to be read again before the search below, or it would show the sample
        // without its new result.
        DataProbka->odswiez();
        // With no result read in there is no sample to go to and no number to report.
        if (w.wczytane == 0) return;
        // The list is searched for the sample the import named. Number, voivodeship, district and
        // year must all agree, because the number alone may occur again in another year or
        // district. If no row agrees, the position stays, and the message still gives the number.
        for (int i = 0; i < DataProbka->ile(); ++i) {
            const sql::Row& r = DataProbka->wiersz(i);
            if (r.value(QStringLiteral("NrProbki")).toInt() == w.nr && r.text(QStringLiteral("KodWoj")) == w.woj &&
                r.text(QStringLiteral("KodPIW")) == w.piw && r.text(QStringLiteral("KodRok")) == w.rok) {
                DataProbka->ustawPozycje(i);
                break;
            }
        }
        PokazInfo(QStringLiteral("Wynik został wczytany do próbki nr: ") + QString::number(w.nr), QStringLiteral("INFORMACJA"));
    } catch (const Blad& b) {
        przebieg.ukryjCzekanie();
        wymiana::PokazBladImportu(b, true);
    }
}

// Works as a switch: the first press opens the print choice and locks the rest of the window, the
// next one closes it and releases the window. An empty list is refused either way.
void FormProbkaASF14::drukuj() {
    if (DataProbka->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    if (!ui->FrameDrukuj->isHidden()) {
        ui->FrameDrukuj->hide();
        Klawisze(true);
    } else {
        ui->FrameDrukuj->show();
        Klawisze(false);
        // Has to follow the locking, which disables this button as well; without it the print
        // choice could not be closed again.
        ui->ComDrukuj->setEnabled(true);
    }
}

// Prints the letter when pismo is true and the protocol otherwise, for the current sample. The
// report is prepared completely before printing starts.
void FormProbkaASF14::drukujDokument(bool pismo) {
    if (DataProbka->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    // A copy that failed prints nothing: a document of a half-copied sample would be signed
    // as if it were whole. The print choice stays open for "D&rukuj" to close.
    try {
        // Held in an optional so that the wait cursor can end before the print window opens. If
        // preparing the report throws, leaving the block ends it just the same.
        std::optional<wymiana::Klepsydra> kursor(std::in_place);
        const report::Report raport = PrzygotujDrukProbkiAsf(g().BazaProgramu, g().BazaRobot, g().BazaStale, tabela(),
                                                             DataProbka->pole(QStringLiteral("NrProbki")).toLongLong(), pismo);
        kursor.reset();
        UruchomWydruk(raport, this);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Drukowanie"));
        Klawisze(true);
        return;
    }
    // The print choice is open at this point, so this call of the switch closes it and releases
    // the buttons.
    drukuj();
}

// --- The map --------------------------------------------------------------------------------

FormMapa* FormProbkaASF14::oknoMapy() {
    // Created at the first use and then reused, so the choice made there is still present at the
    // next map.
    if (!mapa_) mapa_ = NoweOkno<FormMapa>(this);
    return mapa_;
}

void FormProbkaASF14::mapa() {
    if (DataProbka->pusty()) return;
    // The page is built only when the choice was accepted; otherwise nothing is read or written.
    if (oknoMapy()->wybierz()) TworzMape();
}

void FormProbkaASF14::TworzMape() {
    if (DataProbka->pusty()) return;
    try {
        std::optional<wymiana::Klepsydra> kursor(std::in_place);
        // The list may still hold a position whose row can no longer be read; the map is then
        // given up with the missing-record error, before a folder is made.
        if (!DataProbka->biezacy()) throw BladBrakRekordu();
        // The date comes from this window's own label, filled at opening, with the stored working
        // date as the fallback when the label holds no date.
        const QDate data = DataPola(ui->LabData->text()).value_or(QDate());
        const QDate robocza = data.isValid() ? data : g().DataRobocza;
        const QString folder = wymiana::UtworzFolderDnia(robocza);
        // The dialog decides which samples are taken. The current sample's number goes along for a
        // choice that depends on it.
        const QList<sql::Row> wiersze = WierszeMapy(g().BazaProgramu, tabela(), oknoMapy()->wybor(),
                                                    DataProbka->pole(QStringLiteral("NrProbki")));
        const StronaMapy strona =
            TworzStroneMapy(wiersze, oknoMapy()->promien1(), oknoMapy()->promien2(), UstawieniaMapyZPlikuUstawien());
        // Written whole or not at all: a page cut short would draw half the samples.
        const QString sciezka = places::local(folder + NazwaMapy(robocza, QTime::currentTime()));
        // The file has to be complete on disk before the browser is asked to open it.
        zapis::ZapiszPlik(sciezka, strona.html);
        kursor.reset();
        // Samples left off the map are named first, after the wait cursor has ended. The page
        // still opens with the others.
        if (!strona.pominiete.isEmpty()) PokazInfo(KomunikatPominietych(strona.pominiete), QStringLiteral("INFORMACJA"));
        desktop::openUrl(QUrl::fromLocalFile(sciezka));
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
    }
}

}  // namespace tavrel::asf
