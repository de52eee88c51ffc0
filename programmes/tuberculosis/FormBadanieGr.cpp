/*
 * Runs the dialog in which the tuberculosis samples of one herd seat are listed, entered,
 * corrected, deleted and printed. `otworz` binds the grid to a batch number and runs the dialog
 * modally; `nowaProbka` or `edycja` then fills the sample frame, and `zapisz` reads it back,
 * checks it, writes it and closes the frame or moves on to the next sample. Readings travel by
 * signals: measurements give a difference, differences give the result of each tuberculin, and
 * these give the animal's result. Wczytano and WpisOdczytu hold that chain still while code fills
 * the boxes, and DodajRekord tells an added sample from an edited one. The sheet import goes
 * through the same add and save.
 */
#include "programmes/tuberculosis/FormBadanieGr.h"

#include "core/FormKalendarz1.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/plik.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "core/wiek.h"
#include "core/worksheet.h"
#include "dictionaries/pola_kolumn.h"
#include "dictionaries/wybor.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/desktop/geometria/miejsce_wyboru.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/common/cattle/probki_gruzlica.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/probki_kolczyk.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/tuberculosis/arkusz_gr.h"
#include "programmes/tuberculosis/odczyty.h"
#include "programmes/tuberculosis/partia_gr.h"
#include "programmes/tuberculosis/partia_probek_gr.h"
#include "programmes/tuberculosis/probki_gr.h"
#include "ui_FormBadanieGr.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>

namespace tavrel::gruzlica {

using wspolne::ZrodloDanych;

namespace {

// The one window of this class. A QPointer turns null when the window is destroyed, so `instancja`
// builds a new one and never returns a dangling pointer.
QPointer<FormBadanieGr>& zrobione() {
    static QPointer<FormBadanieGr> okno;
    return okno;
}

// Caption and field of each grid column. The order matters: `sortuj` takes the clicked header's
// index as an index into this list.
const QList<ZrodloDanych::Kolumna> KolumnyBadania{
    {"Nr próbki", "NrProbki"}, {"Nr kolczyka", "NrKolczyka"}, {"Gatunek", "Gatunek"}, {"Rasa", "Rasa"},
    {"Płeć", "Plec"},          {"Maść", "Masc"},              {"Data ur.", "DataUr"},  {"Wiek", "Wiek"},
    {"Typ wieku", "WiekTyp"},  {"Ciąża", "Ciaza"},            {"Uwagi", "Uwagi"}};

QString wBox(const QVariant& v) { return !v.isValid() || v.isNull() ? QString() : v.toString(); }

// Shows a text whether or not the list holds it. The index goes first, because changing it
// rewrites the edit text; findText gives -1 for an unknown text, which deselects, and setEditText
// then puts the text in. No `activated` signal comes from this, so callers start the dependent
// steps themselves.
void ustawKombo(QComboBox* c, const QString& tekst) {
    const int i = c->findText(tekst);
    c->setCurrentIndex(i);
    c->setEditText(tekst);
}

}  // namespace

FormBadanieGr::FormBadanieGr(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormBadanieGr>()) {
    ui->setupUi(this);
    wspolne::KomorkaOcenyKolczyka(ui->LabSprK);
    // the print choice placed anew each time it opens, by what the window shows then
    UkladajWyborWydruku(ui->FrameSpr, ui->ComDrukuj);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    slowniki::PowiazRamkiOkna(this, QStringLiteral("FormBadanieGr"));
    // `instancja` returns this pointer and ignores what NoweOkno gives back, so the constructor
    // has to register itself here.
    zrobione() = this;
    slowniki::RejestrWyboru::zarejestruj(QStringLiteral("FormBadanieGr"), this);
    DataBad = new ZrodloDanych(QStringLiteral("DataBad"), KolumnyBadania, this);
    DataBad->ustawSiatke(ui->DBGridBad);
    connect(DataBad, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridBad); });
    connect(ui->DBGridBad->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormBadanieGr::sortuj);
    // In a QDialog, Enter presses an auto-default button. With that switched off, Enter in a field
    // cannot start one of the commands.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    ramki = new wspolne::RamkiPodListami(this, {ui->FrameProbka});
    wspolne::PilnujZmian({ui->FrameProbka});
    // These two boxes do work when the cursor leaves them, see `eventFilter`.
    ui->TextDataUr->installEventFilter(this);
    ui->TextNrKolczyka->installEventFilter(this);

    // Hiding ends exec() but sends no close event, so the tidying in `closeEvent` does not run on
    // this way out. `Klawisze(false)` greys this button while a frame is in use.
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormBadanieGr::hide);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormBadanieGr::nowaProbka);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormBadanieGr::edycja);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormBadanieGr::usun);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapisz(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormBadanieGr::anuluj);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormBadanieGr::drukuj);
    connect(ui->ComPobierzZser, &QPushButton::clicked, this, &FormBadanieGr::pobierzZSerologii);
    connect(ui->ComKartaBad, &QPushButton::clicked, this, &FormBadanieGr::drukujKarte);
    connect(ui->ComDrSpr, &QPushButton::clicked, this, &FormBadanieGr::drukujSprawozdanie);
    connect(ui->ComWczyt, &QPushButton::clicked, this, [this] {
        if (kodAktywny() == QLatin1String("3012")) wczytajArkusz();
    });

    // Identity fields.
    connect(ui->ComboGatunek, &QComboBox::activated, this, &FormBadanieGr::wyborGatunku);
    // `activated` comes from a user's choice alone. Code that sets these lists has to call
    // `wyborGatunku` itself.
    connect(ui->ComboRasa, &QComboBox::activated, this, &FormBadanieGr::wyborRasy);
    // The picked hint replaces the whole remark. The list is then emptied again, so that it serves
    // as a menu and not as a second value, and the cursor goes to the end of the remark for
    // further typing.
    connect(ui->ComboUwagi, &QComboBox::activated, this, [this] {
        ui->TextUwagi->setText(ui->ComboUwagi->currentText());
        ui->ComboUwagi->setCurrentIndex(-1);
        ui->ComboUwagi->setEditText(QString());
        ui->TextUwagi->setFocus();
        ui->TextUwagi->end(false);
    });
    connect(ui->TextNrKolczyka, &QLineEdit::textChanged, this, &FormBadanieGr::zmianaKolczyka);
    connect(ui->ComDataUr, &QPushButton::clicked, this, &FormBadanieGr::kalendarz);

    // Options of the frame.
    connect(ui->CheckNast, &QCheckBox::clicked, this, [this](bool z) {
        // Copying species, breed and coat needs a previous sample in the same series, so that box
        // can be used only while the series box is ticked. `clicked` is not raised by setChecked,
        // so ticks set by code do not come here.
        if (!DodajRekord) return;
        ui->CheckGatunek->setEnabled(z);
        if (!z) ui->CheckGatunek->setChecked(false);
    });
    // Copying from the previous sample and fetching from serology would fill the same boxes, so
    // the two options exclude each other. The box clicked second is unticked again and the first
    // one stays.
    connect(ui->CheckGatunek, &QCheckBox::clicked, this, [this](bool z) {
        if (!z || !ui->CheckNastSer->isChecked()) return;
        ui->CheckGatunek->setChecked(false);
        PokazInfo(QStringLiteral("Nie można zaznaczyć: 'Kopiuj gatunek, rasę, maść' przy jednoczesnym zaznaczeniu: 'Pobieraj "
                                 "dane z serologii'!\rAby zaznaczyć: 'Kopiuj gatunek, rasę, maść' należy wcześniej odznaczyć: "
                                 "'Pobieraj dane z serologii'!"),
                  QStringLiteral("INFORMACJA"));
    });
    // The other half of that exclusion. When the tick is accepted, it also enables the button that
    // fetches by hand.
    connect(ui->CheckNastSer, &QCheckBox::clicked, this, [this](bool z) {
        if (!DodajRekord) return;
        if (z && ui->CheckGatunek->isChecked()) {
            ui->CheckNastSer->setChecked(false);
            ui->ComPobierzZser->setEnabled(false);
            PokazInfo(QStringLiteral("Nie można zaznaczyć: 'Pobieraj dane z serologii' przy jednoczesnym zaznaczeniu: 'Kopiuj "
                                     "gatunek, rasę, maść'!\rAby zaznaczyć: 'Pobieraj dane z serologii' należy wcześniej "
                                     "odznaczyć: 'Kopiuj gatunek, rasę, maść'!"),
                      QStringLiteral("INFORMACJA"));
            return;
        }
        ui->ComPobierzZser->setEnabled(z);
    });
    podlaczOdczyty();
}

// The registry holds a plain entry for this window, so it is taken out before the window is gone.
FormBadanieGr::~FormBadanieGr() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormBadanieGr* FormBadanieGr::instancja() {
    if (!zrobione()) NoweOkno<FormBadanieGr>(g().OknoGlowne);
    return zrobione();
}

// `przygotuj` has to come before exec(): showing the window runs `pierwszaAktywacja`, which uses
// the set-up request left there.
void FormBadanieGr::otworz(const OtwarcieProbekGr& o, PartiaProbekGr* partie) {
    FormBadanieGr* okno = instancja();
    okno->przygotuj(o, partie);
    okno->exec();
}

// The labels written here are working state and not just display: `partiaG()` and `badaj()` read
// the batch number and the examination back from them, and the checks, the save and the delete all
// use those two.
void FormBadanieGr::przygotuj(const OtwarcieProbekGr& o, PartiaProbekGr* partie) {
    // A frame left open belongs to the herd seat shown before: dropped.
    if (!ui->FrameProbka->isHidden()) zamknijRamke();
    ustawienie_.zadaj(o.ustawienie);
    Partie = partie;
    ui->LabPartia->setText(o.labPartia);
    ui->LabPartiaG->setText(QString::number(o.partiaG));
    ui->LabData->setText(o.labData);
    ui->LabZaklOp->setText(o.labZakl);
    ui->CheckNaUzdr->setChecked(o.naUzdrowieniu);
    // The examination number and its title change together or not at all, so the two labels stay a
    // pair.
    if (!TytulBadania(o.badaj).isEmpty()) {
        ui->LabBadaj->setText(o.badaj);
        ui->LabBadanie->setText(TytulBadania(o.badaj));
    }
    DataBad->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("Partia = ?"), {o.partiaG});
    // A sample that is not in the batch gives -1 and the grid keeps its position. The row is
    // marked in either case.
    if (!o.wskazanaProbka.isEmpty()) {
        const int i = DataBad->znajdz(QStringLiteral("NrProbki"), o.wskazanaProbka);
        if (i >= 0) DataBad->ustawPozycje(i);
        ZaznaczWiersz(ui->DBGridBad);
    }
}

QString FormBadanieGr::kodAktywny() const { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }
QString FormBadanieGr::badaj() const { return ui->LabBadaj->text(); }
// A label that does not read as a number gives batch 0.
qint64 FormBadanieGr::partiaG() const { return CalkowitaWpisana(ui->LabPartiaG->text(), Gramatyka::Przecinkowa).value_or(0); }

// Activation and showing both lead to `pierwszaAktywacja`, because either may come first. The
// request object checked there keeps the set-up from being repeated.
bool FormBadanieGr::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormBadanieGr::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// Fills the species list and opens the calculations. It waits for the window to be shown because
// the district code, which decides on the import button, is read from the main window's label.
void FormBadanieGr::pierwszaAktywacja() {
    if (!ustawienie_.wez()) return;
    WypelnijCombo(ui->ComboGatunek, g().BazaStale, QStringLiteral("GATUNEK"), QStringLiteral("NazGatunek"), QString(), QString(),
                  QString());
    Wczytano = true;
    ui->ComWczyt->setVisible(kodAktywny() == QLatin1String("3012"));
}

// Locks the list and its commands while a frame is open, so that the current row cannot change
// under an edit. The print button is not among them: `drukuj` uses it to close the choice it
// opened.
void FormBadanieGr::Klawisze(bool Funk, bool) {
    for (QWidget* w : {static_cast<QWidget*>(ui->ComZamk), static_cast<QWidget*>(ui->ComDodajPr),
                       static_cast<QWidget*>(ui->ComPopraw), static_cast<QWidget*>(ui->ComUsun),
                       static_cast<QWidget*>(ui->DBGridBad), static_cast<QWidget*>(ui->ComWczyt)})
        w->setEnabled(Funk);
    DataBad->setEnabled(Funk);
}

// Each click sets the next direction from the last sort. Starting unsorted, a click on NrProbki
// gives "NrProbki ASC", a second one "NrProbki DESC"; a click on Rasa then gives "Rasa ASC",
// because after any descending sort the next is ascending. The field comes from the fixed column
// list, not from typed text.
void FormBadanieGr::sortuj(int kolumna) {
    if (kolumna < 0 || kolumna >= DataBad->kolumny().size()) return;
    const QString pole = DataBad->kolumny()[kolumna].pole;
    QString kierunek;
    if (Sortowanie.contains(QLatin1String("DESC"))) kierunek = QStringLiteral(" ASC");
    else if (Sortowanie.contains(pole)) kierunek = QStringLiteral(" DESC");
    else kierunek = QStringLiteral(" ASC");
    // Kept so that a failed query does not leave Sortowanie naming an order the grid never took;
    // the next click would start from it.
    const QString poprzedni = Sortowanie;
    Sortowanie = pole + kierunek;
    try {
        DataBad->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("Partia = ?"), {partiaG()}, Sortowanie);
    } catch (const Blad&) {
        Sortowanie = poprzedni;
        PokazBlad(QStringLiteral("Sortowanie"));
    }
}

void FormBadanieGr::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

// Places the sample frame and the print choice again. Besides resizing and showing, it is called
// after a frame is opened, since the placing depends on what is visible.
void FormBadanieGr::uklad() {
    ramki->uloz();
    UlozWyborWydruku(ui->FrameSpr, ui->ComDrukuj);
}

void FormBadanieGr::closeEvent(QCloseEvent* e) {
    // Closed through its title bar (typed changes only after the frames' guard has asked),
    // the window drops what its frame holds: the next opening and the next "&Dodaj" start
    // from nothing typed.
    if (!ui->FrameProbka->isHidden()) zamknijRamke();
    // `drukuj` locked the list when it opened this choice. Unless it is unlocked here, the next
    // opening would start with its buttons grey.
    if (!ui->FrameSpr->isHidden()) {
        ui->FrameSpr->hide();
        Klawisze(true, true);
    }
    QDialog::closeEvent(e);
}

// Leaving the birth date recalculates the age. Leaving the ear tag checks it at any length,
// whereas `zmianaKolczyka` checks while typing only at 14 characters. The event is passed on
// afterwards, so the move of focus goes ahead as usual.
bool FormBadanieGr::eventFilter(QObject* o, QEvent* e) {
    if (WyjscieZPola(e)) {
        if (o == ui->TextDataUr) WiekPoDacie(this);
        if (o == ui->TextNrKolczyka) sprawdzKolczyk();
    }
    return QDialog::eventFilter(o, e);
}

void FormBadanieGr::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }

// Shows the reading boxes of the examination in hand. The table check comes before the titles are
// indexed: number 2 takes title index 1 and shows FrameBad2, while an unknown number gets a
// message and leaves the frames as they were.
void FormBadanieGr::pokazRamkeBadania() {
    const QString k = badaj();
    static const QStringList tytuly{QStringLiteral("1) BADANIE POJEDYNCZE"), QStringLiteral("2) BADANIE PORÓWNAWCZE"),
                                    QStringLiteral("3) BADANIE PORÓWNAWCZE ZAOSTRZONE")};
    const int i = int(CalkowitaWpisana(k, Gramatyka::Przecinkowa).value_or(0));
    if (TabelaOdczytow(k).isEmpty()) {
        PokazInfo(QStringLiteral("Uwaga błędny nr badania: ") + k, QStringLiteral("INFORMACJA"));
        return;
    }
    ui->LabBadanieF->setText(tytuly[i - 1]);
    ui->FrameBad1->setVisible(i == 1);
    ui->FrameBad2->setVisible(i == 2);
    ui->FrameBad3->setVisible(i == 3);
}

// ================================================================== readings

QLineEdit* FormBadanieGr::pole(const char* nazwa, int k) const {
    // Finds a box by name and examination number: "TextRoznicaB" with 2 is TextRoznicaB2. The
    // compiler does not check these names, and findChild returns null for one the form lacks, so
    // renaming a box in the form means changing its callers too.
    return findChild<QLineEdit*>(QString::fromLatin1(nazwa) + QString::number(k));
}
QComboBox* FormBadanieGr::lista(const char* nazwa, int k) const {
    return findChild<QComboBox*>(QString::fromLatin1(nazwa) + QString::number(k));
}

// Wires the reading boxes of all three examinations. Examination 1 has tuberculin B alone; 2 and 3
// have B and A, and with them a box for the difference between the two.
void FormBadanieGr::podlaczOdczyty() {
    for (int k = 1; k <= 3; ++k) {
        for (const QString& t : (k == 1 ? QStringList{QStringLiteral("B")} : QStringList{QStringLiteral("B"), QStringLiteral("A")})) {
            for (const QString& n : {QStringLiteral("TextPrzedIniekcja"), QStringLiteral("TextPoIniekcja")}) {
                QLineEdit* e = findChild<QLineEdit*>(n + t + QString::number(k));
                connect(e, &QLineEdit::textChanged, this, [this, e, t, k] { zmianaOdczytu(e, t, k); });
            }
            QLineEdit* r = findChild<QLineEdit*>(QStringLiteral("TextRoznica") + t + QString::number(k));
            // This fires for a computed difference and for one typed by hand alike, so a typed
            // difference also yields a result.
            connect(r, &QLineEdit::textChanged, this, [this, t, k] {
                if (!WpisOdczytu) return;
                if (t == QLatin1String("B")) ustawWynikBydlecy(k);
                else ustawWynikPtasi(k);
            });
        }
        if (k > 1) {
            connect(pole("TextRoznicaBA", k), &QLineEdit::textChanged, this, [this, k] {
                if (WpisOdczytu) ustawWynikZwierzecia(k);
            });
            // The animal's result is built from the bovine result, so the bovine one has to be set
            // first.
            connect(lista("ComboObrzek", k), &QComboBox::activated, this, [this, k] {
                ustawWynikBydlecy(k);
                ustawWynikZwierzecia(k);
                ui->ComZapiszFr->setFocus();
            });
        }
    }
    // Examination 1 has a single result box. It is emptied first, so a result worked out for the
    // former oedema does not remain when the new choice yields none.
    auto obrzek1 = [this] {
        if (!Wczytano || !WpisOdczytu) return;
        ui->ComboWynik1->setEditText(QString());
        ui->ComboWynik1->setCurrentIndex(-1);
        ustawWynikBydlecy(1);
    };
    connect(ui->ComboObrzek1, &QComboBox::activated, this, obrzek1);
    // The oedema may also be typed. `textEdited` reports typing only, so values put in by code do
    // not clear the result.
    connect(ui->ComboObrzek1->lineEdit(), &QLineEdit::textEdited, this, obrzek1);
    // In examination 2 a result picked by hand for one tuberculin changes the animal's result at
    // once. Examination 3 has no such link.
    for (QComboBox* c : {ui->ComboWynikB2, ui->ComboWynikA2})
        connect(c, &QComboBox::activated, this, [this] {
            if (Wczytano) ustawWynikZwierzecia(2);
        });
}

// A decimal point becomes a comma: "7.5" turns into "7,5". Setting the text raises the same signal
// again, and that inner call does the calculation. The replacement works even while WpisOdczytu
// holds the calculation back.
void FormBadanieGr::zmianaOdczytu(QLineEdit* e, const QString& tuberkulina, int k) {
    if (e->text().contains(u'.')) {
        // (typed, the cursor stays after what was typed: the boxes' own rule places it)
        e->setText(Przecinek(e->text()));
        return;  // the nested change has done the rest
    }
    if (WpisOdczytu) liczRoznice(tuberkulina, k);
}

// Works out one tuberculin's difference and then the one between the two. Writing the difference
// box sets that tuberculin's result through its signal before the next line runs, so the
// comparison that follows finds both results up to date.
void FormBadanieGr::liczRoznice(const QString& t, int k) {
    if (!Wczytano) return;
    const QString n = QString::number(k);
    const auto r = Roznica(Kontrolka<QLineEdit>(this, QStringLiteral("TextPrzedIniekcja") + t + n)->text(),
                           Kontrolka<QLineEdit>(this, QStringLiteral("TextPoIniekcja") + t + n)->text());
    if (!r) return;
    Kontrolka<QLineEdit>(this, QStringLiteral("TextRoznica") + t + n)->setText(*r);
    if (k == 1) return;
    // Read back from the boxes, so the value just written is included. With 6 for B and 2 for A,
    // the BA box gets 4, and its change in turn sets the animal's result. It is written only when
    // both differences read as numbers.
    const auto b = LiczbaWpisana(pole("TextRoznicaB", k)->text(), Gramatyka::ZWykladnikiem);
    const auto a = LiczbaWpisana(pole("TextRoznicaA", k)->text(), Gramatyka::ZWykladnikiem);
    if (b && a) pole("TextRoznicaBA", k)->setText(TekstLiczby(Zaokraglij(*b - *a)));
}

// In examination 1 the bovine result is also the animal's result and goes into ComboWynik1; in 2
// and 3 it goes into a box of its own. When no result can be derived, the box keeps its content.
void FormBadanieGr::ustawWynikBydlecy(int k) {
    if (!Wczytano) return;
    const auto w = WynikBydlecy(pole("TextRoznicaB", k)->text(), lista("ComboObrzek", k)->currentText());
    if (w) ustawKombo(k == 1 ? ui->ComboWynik1 : lista("ComboWynikB", k), *w);
}

void FormBadanieGr::ustawWynikPtasi(int k) {
    if (!Wczytano) return;
    if (const auto w = WynikPtasi(pole("TextRoznicaA", k)->text())) ustawKombo(lista("ComboWynikA", k), *w);
}

// Judges from what the boxes show now, so a difference or result corrected by hand counts.
// Examination 3 asks for the stricter comparison; examination 1 has nothing to compare.
void FormBadanieGr::ustawWynikZwierzecia(int k) {
    if (!Wczytano || k == 1) return;
    const Porownanie p{pole("TextRoznicaB", k)->text(),      pole("TextRoznicaA", k)->text(),
                       pole("TextRoznicaBA", k)->text(),     lista("ComboWynikB", k)->currentText(),
                       lista("ComboWynikA", k)->currentText(), lista("ComboObrzek", k)->currentText()};
    if (const auto w = WynikPorownawczy(p, k == 3)) ustawKombo(lista("ComboWynik", k), *w);
}

// Resets the boxes of all three examinations, the hidden ones too, because `zapisz` hands all
// three oedema lists to the check. Clearing raises change signals, so callers close WpisOdczytu or
// Wczytano first.
void FormBadanieGr::czyscOdczyty() {
    for (QWidget* f : {static_cast<QWidget*>(ui->FrameBad1), static_cast<QWidget*>(ui->FrameBad2),
                       static_cast<QWidget*>(ui->FrameBad3)}) {
        // findChildren also returns the line edits inside the lists. The test on the parent leaves
        // those out, and the lists get their own starting values in the next loop.
        for (QLineEdit* e : f->findChildren<QLineEdit*>())
            if (e->parent() == f || qobject_cast<QGroupBox*>(e->parent())) e->clear();
        for (QComboBox* c : f->findChildren<QComboBox*>()) {
            if (c->objectName().startsWith(QLatin1String("ComboObrzek"))) ustawKombo(c, QStringLiteral("brak"));
            else ustawKombo(c, QString());
        }
    }
}

// Collects the readings as typed. In examination 1 the fields of tuberculin A stay empty, and an
// examination number outside 1 to 3 gives an entirely empty reading.
Odczyt FormBadanieGr::odczyt() const {
    const int k = int(CalkowitaWpisana(badaj(), Gramatyka::Przecinkowa).value_or(0));
    Odczyt o;
    if (k < 1 || k > 3) return o;
    o.obrzek = lista("ComboObrzek", k)->currentText();
    o.przedB = pole("TextPrzedIniekcjaB", k)->text();
    o.poB = pole("TextPoIniekcjaB", k)->text();
    o.roznicaB = pole("TextRoznicaB", k)->text();
    o.wynik = lista("ComboWynik", k)->currentText();
    if (k > 1) {
        o.wynikB = lista("ComboWynikB", k)->currentText();
        o.przedA = pole("TextPrzedIniekcjaA", k)->text();
        o.poA = pole("TextPoIniekcjaA", k)->text();
        o.roznicaA = pole("TextRoznicaA", k)->text();
        o.roznicaBA = pole("TextRoznicaBA", k)->text();
        o.wynikA = lista("ComboWynikA", k)->currentText();
    }
    return o;
}

// Shows a stored reading unchanged. `edycja` calls it while Wczytano is false; otherwise each
// setText would start the calculation and replace stored differences and results with fresh ones.
void FormBadanieGr::wczytajOdczyt(int k, const Odczyt& o) {
    ustawKombo(lista("ComboObrzek", k), o.obrzek);
    pole("TextPrzedIniekcjaB", k)->setText(o.przedB);
    pole("TextPoIniekcjaB", k)->setText(o.poB);
    pole("TextRoznicaB", k)->setText(o.roznicaB);
    ustawKombo(lista("ComboWynik", k), o.wynik);
    if (k == 1) return;
    ustawKombo(lista("ComboWynikB", k), o.wynikB);
    pole("TextPrzedIniekcjaA", k)->setText(o.przedA);
    pole("TextPoIniekcjaA", k)->setText(o.poA);
    pole("TextRoznicaA", k)->setText(o.roznicaA);
    pole("TextRoznicaBA", k)->setText(o.roznicaBA);
    ustawKombo(lista("ComboWynikA", k), o.wynikA);
}

// ================================================================== identity fields

wspolne::PolaZwierzecia FormBadanieGr::zwierze() const {
    // The shared species and breed helpers work on these widgets directly, so they receive
    // pointers and not values.
    return {ui->LabIDGatunek, ui->ComboGatunek, ui->ComboRasa, ui->ComboPlec, ui->ComboMasc};
}

void FormBadanieGr::wyborGatunku() { wspolne::WyborGatunku(zwierze()); }

void FormBadanieGr::wyborRasy() { wspolne::WyborRasy(zwierze(), kodAktywny()); }

// A full ear tag has 14 characters, that is the preset "PL005" and nine more. At any other length
// the verdict is removed, so that it never describes an earlier text.
void FormBadanieGr::zmianaKolczyka() {
    if (ui->TextNrKolczyka->text().size() == 14) sprawdzKolczyk();
    else ui->LabSprK->clear();
}

// Shows the verdict on the ear tag and, for a new sample, looks the animal up. The label's colour
// changes only when the verdict brings one.
void FormBadanieGr::sprawdzKolczyk() {
    const wspolne::OcenaKolczyka o = wspolne::OcenKolczyk(ui->TextNrKolczyka->text());
    ui->LabSprK->setText(o.tekst);
    if (o.kolor) {
        QPalette p = ui->LabSprK->palette();
        p.setColor(QPalette::WindowText, *o.kolor);
        ui->LabSprK->setPalette(p);
    }
    // An edited sample is not looked up, so its stored data stay in the frame. `edycja` therefore
    // clears DodajRekord before it fills in the tag.
    if (ui->TextNrKolczyka->text().size() == 14 && DodajRekord && SzukajKolczyka) {
        bool dalej = true;
        wspolne::ZnajdzKolczyk(this, ui->TextNrKolczyka->text(), QStringLiteral("G"), dalej);
    }
}

// The calendar is placed under its button before it is shown. If no date is chosen, the birth date
// and age stay as they are; a chosen date goes through the same age calculation as a typed one.
void FormBadanieGr::kalendarz() {
    FormKalendarz1::instancja()->move(ui->ComDataUr->mapToGlobal(QPoint(0, 2 * ui->ComDataUr->height())));
    QString tekst = ui->TextDataUr->text();
    const QDate d = PokazKalendarz1(tekst, QString());
    if (!d.isValid()) return;
    WiekPoDacie(this, dataTekst(d));
}

// One snapshot of the typed texts, without conversion. `zapisz` checks and writes this same
// snapshot, so what was checked is what is stored.
DaneZwierzecia FormBadanieGr::daneZwierzecia() const {
    DaneZwierzecia d;
    d.nrProbki = ui->TextNrProbki->text();
    d.nrKolczyka = ui->TextNrKolczyka->text();
    d.gatunek = ui->ComboGatunek->currentText();
    d.rasa = ui->ComboRasa->currentText();
    d.plec = ui->ComboPlec->currentText();
    d.masc = ui->ComboMasc->currentText();
    d.dataUr = ui->TextDataUr->text();
    d.wiek = ui->TextWiek->text();
    d.wiekTyp = ui->ComboWiek->currentText();
    d.ciaza = ui->ComboCiaza->currentText();
    d.uwagi = ui->TextUwagi->text();
    return d;
}

// ================================================================== commands

void FormBadanieGr::nowaProbka() {
    try {
        // District 1415 can count used tuberculin from the number of animals. The offer is made
        // only while counting is off for B.
        if (kodAktywny() == QLatin1String("1415") && Partie && !Partie->liczAmpulkiB()) {
            const msg::Answer a = msg::ask({QStringLiteral("Uwaga!"),
                                            QStringLiteral("Wyłączone jest automatyczne przeliczanie zużytej tuberkuliny na "
                                                           "podstawie ilości zbadanych sztuk * 0,05\rCzy włączyć automatyczne "
                                                           "przeliczanie?"),
                                            msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::Yes});
            // A is switched on as well unless the examination is "1": examination "2" gives true,
            // while "1" leaves A as it was.
            if (a == msg::Answer::Yes) Partie->ustawLiczenieAmpulek(true, badaj() != QLatin1String("1") || Partie->liczAmpulkiA());
        }
        SzukajKolczyka = true;
        ui->LabSprK->clear();
        Klawisze(false);
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("NOWA PRÓBKA"));
        ui->ComPobierzZser->setVisible(true);
        ui->CheckNastSer->setVisible(true);
        // With the serology option still ticked, the record of animals already fetched is kept, so
        // that a series carries on from it. Otherwise it is cleared and fetching starts over.
        if (ui->CheckNastSer->isChecked()) {
            ui->ComPobierzZser->setEnabled(true);
        } else {
            wspolne::CzyscPobrane(g().BazaRobot);
            ui->ComPobierzZser->setEnabled(false);
        }
        pokazRamkeBadania();
        StaryNrKolczyka.clear();
        // Closed while the old readings are cleared, so the emptied boxes do not calculate. It
        // opens again once the frame is complete.
        WpisOdczytu = false;
        const bool seria = ui->CheckNast->isChecked();
        if (!seria) {
            // A highest number of 7 proposes 8, and an empty batch proposes 1. In a series the box
            // is left alone here, because `zapisz` puts in the number following the saved one.
            const QVariant max = g().BazaProgramu.scalar(QStringLiteral("SELECT max(NrProbki) FROM Badanie WHERE Partia = ?"), {partiaG()});
            ui->TextNrProbki->setText(QString::number(max.isNull() ? 1 : max.toLongLong() + 1));
        }
        StaryNrProbki.clear();
        ui->TextUwagi->clear();
        ustawKombo(ui->ComboUwagi, QString());
        ui->TextNrKolczyka->setText(QStringLiteral("PL005"));
        ui->TextDataUr->clear();
        ui->TextWiek->clear();
        ustawKombo(ui->ComboWiek, QStringLiteral("lat"));
        ustawKombo(ui->ComboCiaza, QStringLiteral("0"));
        czyscOdczyty();
        ui->LabSprK->clear();
        // In a series with copying ticked, the previous animal's species, breed and coat stay.
        // Otherwise the species starts as "Bydło", and `wyborGatunku` is called by hand because
        // setting a list from code raises no `activated`.
        if (!seria || !ui->CheckGatunek->isChecked()) {
            ustawKombo(ui->ComboGatunek, QStringLiteral("Bydło"));
            wyborGatunku();
        }
        Wczytano = true;
        // Outside a series there is nothing to copy and no run of animals to fetch, so both
        // options are taken back.
        if (!seria) {
            ui->CheckGatunek->setChecked(false);
            ui->CheckGatunek->setEnabled(false);
            ui->CheckNastSer->setChecked(false);
            ui->ComPobierzZser->setEnabled(false);
        }
        // Both flags are set last, when the boxes hold their starting values, so from here on
        // changes count as entry for a new sample.
        WpisOdczytu = true;
        DodajRekord = true;
        uklad();
        // The cursor goes behind the preset "PL005" without selecting it, so typing continues the
        // tag.
        ui->TextNrKolczyka->setFocus();
        ui->TextNrKolczyka->end(false);
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormBadanieGr::edycja() {
    try {
        ui->LabSprK->clear();
        ui->ComPobierzZser->hide();
        ui->CheckNastSer->hide();
        // Stored values are about to be written into boxes that calculate on change. This keeps
        // the chain still until the whole sample is shown.
        Wczytano = false;
        pokazRamkeBadania();
        // With no row to edit, the return comes before the lock and the frame, so the window stays
        // usable.
        if (DataBad->pusty()) return;
        WpisOdczytu = true;
        Klawisze(false);
        DodajRekord = false;
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("EDYCJA PRÓBKI"));
        auto p = [this](const char* n) { return wBox(DataBad->pole(QString::fromLatin1(n))); };
        StaryNrProbki = p("NrProbki");
        ui->TextNrProbki->setText(StaryNrProbki);
        ui->TextUwagi->setText(p("Uwagi"));
        ui->TextNrKolczyka->setText(p("NrKolczyka"));
        // Taken from the box and not from the row, so a later comparison is made with the text as
        // the box holds it.
        StaryNrKolczyka = ui->TextNrKolczyka->text();
        wspolne::WpiszZwierze(zwierze(), {p("Gatunek"), p("Rasa"), p("Plec"), p("Masc"), QString()});
        ui->TextDataUr->setText(p("DataUr"));
        ui->TextWiek->setText(TekstWieku(DataBad->pole(QStringLiteral("Wiek")), DataBad->pole(KolumnaTekstuWieku)));
        ustawKombo(ui->ComboWiek, p("WiekTyp"));
        ustawKombo(ui->ComboCiaza, p("Ciaza").isEmpty() ? QStringLiteral("0") : p("Ciaza"));
        czyscOdczyty();
        // The readings lie in a table of their own, found by batch and sample number. If there is
        // none for this sample, the cleared boxes remain, with "brak" as the oedema.
        const int k = int(CalkowitaWpisana(badaj(), Gramatyka::Przecinkowa).value_or(0));
        if (k >= 1 && k <= 3)
            if (const auto o = WczytajOdczyt(g().BazaProgramu, badaj(), partiaG(), p("NrProbki").toInt())) wczytajOdczyt(k, *o);
        Wczytano = true;
        ui->CheckGatunek->setChecked(false);
        ui->CheckGatunek->setEnabled(false);
        // Called outright because the label was emptied at the start, and setText raises no signal
        // when the tag equals the one already in the box.
        sprawdzKolczyk();
        uklad();
        if (k >= 1 && k <= 3) pole("TextPoIniekcjaB", k)->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(wspolne::Powiadom);
    }
}

// Ends work in the frame without saving. Both series options are unticked, so the next "&Dodaj"
// starts as a single sample with a newly proposed number.
void FormBadanieGr::zamknijRamke() {
    ui->FrameProbka->hide();
    ui->CheckNast->setChecked(false);
    ui->CheckNastSer->setChecked(false);
    Klawisze(true);
}

void FormBadanieGr::anuluj() { zamknijRamke(); }

void FormBadanieGr::zapisz() {
    try {
        // The steps run from cheap to final: the values themselves, repeats in the database, field
        // lengths, then the write. Each refusal returns with the frame still open and its content
        // intact.
        const DaneZwierzecia d = daneZwierzecia();
        const Odczyt o = odczyt();
        const QStringList obrzeki{ui->ComboObrzek1->currentText(), ui->ComboObrzek2->currentText(), ui->ComboObrzek3->currentText()};
        if (const auto r = SprawdzZwierze(d, badaj(), o, obrzeki, g().BazaStale)) return pokazOdmowe(*r);
        KontekstZwierzecia k;
        k.dodawanie = DodajRekord;
        k.staryNrProbki = StaryNrProbki;
        k.staryNrKolczyka = StaryNrKolczyka;
        // An edit goes on from the animal as this workstation knows it now: a number or ear
        // tag saved over another workstation's is one changed, and checked.
        if (!DodajRekord) {
            k.staryNrProbki = DataBad->znanyTekst(QStringLiteral("NrProbki"));
            k.staryNrKolczyka = DataBad->znanyTekst(QStringLiteral("NrKolczyka"));
        }
        k.partiaG = partiaG();
        k.badaj = badaj();
        k.kodAktywny = kodAktywny();
        QString nrGospod;
        // The window can be opened without a herd list. The herd number is then empty and the flag
        // keeps its initial value.
        if (Partie) {
            k.naUzdrowieniu = Partie->zrodloPartii()->tekst(QStringLiteral("NaUzdrowieniu"));
            nrGospod = Partie->zrodloSiedzib()->tekst(QStringLiteral("NrGospod"));
        }
        // The check gets its question and its ear tag search as functions, so it decides when they
        // are needed and shows no window of its own.
        const auto r = SprawdzPowtorzenia(
            d, k, g().BazaProgramu, [](const msg::Box& b) { return msg::ask(b) == msg::Answer::Yes; },
            [&] {
                return wspolne::RokZnajdzKolczyk(this, d.nrKolczyka.trimmed(), QStringLiteral("G"), {}, QStringLiteral("Partia"),
                                                 nrGospod);
            });
        if (r) return pokazOdmowe(*r);
        if (!DlugosciPolPrzyjete(ui->FrameProbka)) return;

        // No id means a new row; an id means the current row of the grid is rewritten.
        const qint64 id = ZapiszZwierze(g().BazaProgramu, d, partiaG(), DodajRekord ? std::nullopt : std::optional<qint64>(DataBad->id()),
                                        badaj(), o);
        // Refreshing by the saved id has to come before the series step below, which counts on
        // from the grid's current position.
        DataBad->odswiez(id);
        // This is a warning about the result and comes after the write, so it does not hold the
        // save back.
        if (const auto w = OstrzezenieWyniku(badaj(), o.wynik)) PokazOdmowe(this, *w);

        if (DodajRekord) {
            if (ui->CheckNast->isChecked()) {
                // the number as it was saved, rounded as the save rounds it ("4,0" is 4)
                const int n = wspolne::NaCalkowita16(d.nrProbki).value_or(0);
                nowaProbka();
                // `nowaProbka` left the saved number in the box because a series is running. After
                // sample 7 the box now shows 8.
                ui->TextNrProbki->setText(QString::number(n + 1));
                // Fetched after `nowaProbka`, which would otherwise clear the animal again.
                if (ui->CheckNastSer->isChecked()) pobierzZSerologii();
                ui->TextNrKolczyka->setFocus();
            } else {
                DodajRekord = false;
                zamknijRamke();
            }
        } else if (ui->CheckNast->isChecked()) {
            // A series of edits walks down the grid. With 10 rows, position 8 moves to 9 and opens
            // it; at 9 the test 10 >= 10 closes the frame and the last row stays current.
            const int i = DataBad->pozycja();
            if (i + 1 >= DataBad->ile()) {
                zamknijRamke();
                DataBad->ustawPozycje(i);
            } else {
                DataBad->ustawPozycje(i + 1);
                edycja();
            }
        } else {
            zamknijRamke();
        }
        // Comes last, so that the saved sample is counted and a "Yes" given in `nowaProbka` for
        // the next sample already applies.
        przeliczAmpulki();
    } catch (const Blad&) {
        // The list is unlocked but the frame is not hidden, so the typed data can be saved again.
        Klawisze(true);
        PokazBlad(wspolne::Powiadom);
    }
}

void FormBadanieGr::przeliczAmpulki() {
    // Counting belongs to district 1415 and needs the herd list, which holds the two switches. The
    // herd's row is refreshed afterwards because the count is written to the database behind it.
    if (kodAktywny() != QLatin1String("1415") || !Partie) return;
    PrzeliczAmpulki(g().BazaProgramu, partiaG(), Partie->liczAmpulkiB(), Partie->liczAmpulkiA());
    Partie->odswiezSiedzibe();
}

void FormBadanieGr::usun() {
    if (DataBad->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć próbkę?"), QStringLiteral("USUWANIE!"))) return;
    try {
        // The sample number and the examination go along with the row id because readings are
        // found by batch and number, not by that id.
        UsunZwierze(g().BazaProgramu, DataBad->id(), partiaG(), DataBad->pole(QStringLiteral("NrProbki")).toInt(), badaj());
        DataBad->odswiez();
        przeliczAmpulki();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void FormBadanieGr::pobierzZSerologii() {
    try {
        // The working date comes from the main window's label; if that does not read as a date,
        // the program's own working date is used.
        const QDate robocza = DataPola(EtykietaGlowna(QStringLiteral("LabelData")).trimmed()).value_or(g().DataRobocza);
        const QString nrGospod = Partie ? Partie->zrodloSiedzib()->tekst(QStringLiteral("NrGospod")) : QString();
        const QDate dataBadania = DataPola(ui->LabData->text()).value_or(QDate());
        const auto r = wspolne::NastepneZwierze(wspolne::ZSerologii(), kodAktywny(), robocza, nrGospod, dataBadania, g().BazaRobot);
        // There are three outcomes: no herd to take from, which is explained to the user; an
        // animal; or neither, in which case the frame simply stays as it is.
        if (const auto* brak = std::get_if<wspolne::BrakSiedzibyDoPrzejecia>(&r)) {
            PokazInfo(brak->tekst, QStringLiteral("INFORMACJA"));
            return;
        }
        const auto* z = std::get_if<wspolne::ZwierzeDoPrzejecia>(&r);
        if (!z) return;
        ui->TextUwagi->setText(z->uwagi);
        // A full tag starts the look-up at once through its change signal. Species, age and
        // pregnancy are written after it, so serology's values are the ones that stay.
        ui->TextNrKolczyka->setText(z->nrKolczyka);
        wspolne::WpiszZwierze(zwierze(), {z->gatunek, z->rasa, z->plec, z->masc, QString()});
        ui->TextWiek->setText(z->wiek);
        ustawKombo(ui->ComboWiek, z->wiekTyp);
        ustawKombo(ui->ComboCiaza, z->ciaza.isEmpty() ? QStringLiteral("0") : z->ciaza);
        // Marked only after the frame is filled, so an error on the way does not use the animal
        // up.
        wspolne::OznaczPobrane(g().BazaRobot, z->nrProbki);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void FormBadanieGr::drukuj() {
    if (DataBad->pusty()) {
        msg::ask({QStringLiteral("DRUKOWANIE"), QStringLiteral("Brak danych do wydruku!"), msg::Icon::Warning});
        return;
    }
    // The same button opens and closes the choice. The list is locked while it is open and
    // unlocked when it closes.
    if (ui->FrameSpr->isVisible()) {
        ui->FrameSpr->hide();
        Klawisze(true, true);
    } else {
        ui->FrameSpr->show();
        ui->FrameSpr->raise();
        uklad();
        Klawisze(false, true);
    }
}

// Enters one animal from the sheet into a frame that `nowaProbka` has just opened. It fills the
// boxes only; the caller saves.
void FormBadanieGr::wpisz(const WpisZwierzeciaGr& w) {
    const DaneZwierzecia& d = w.dane;
    // The file's values stand: no look-up of the ear tag in earlier months overwrites them.
    SzukajKolczyka = false;
    ui->TextNrKolczyka->setText(d.nrKolczyka);
    // The species and its follow-up come before breed and coat, because `wyborGatunku` works on
    // those boxes too and would otherwise have the last word.
    ustawKombo(ui->ComboGatunek, d.gatunek);
    wyborGatunku();
    ustawKombo(ui->ComboRasa, d.rasa);
    ustawKombo(ui->ComboMasc, d.masc);
    ui->TextDataUr->setText(d.dataUr);
    ui->TextWiek->setText(d.wiek);
    ustawKombo(ui->ComboWiek, d.wiekTyp);
    // A sheet without a sex leaves what the species choice has set.
    if (!d.plec.isEmpty()) ustawKombo(ui->ComboPlec, d.plec);
    ustawKombo(ui->ComboCiaza, d.ciaza);
    const int k = int(CalkowitaWpisana(badaj(), Gramatyka::Przecinkowa).value_or(0));
    if (k < 1 || k > 3) {
        PokazInfo(QStringLiteral("Uwaga błędny nr badania: ") + badaj(), QStringLiteral("INFORMACJA"));
        return;
    }
    const Odczyt& o = w.odczyt;
    // The calculation is switched on at this point, so differences and results follow from the
    // measurements by themselves. The oedema goes in first because the bovine result reads it, and
    // setting the list from code would not recalculate anything later.
    ustawKombo(lista("ComboObrzek", k), o.obrzek);
    pole("TextPrzedIniekcjaB", k)->setText(o.przedB);
    pole("TextPoIniekcjaB", k)->setText(o.poB);
    if (k == 1) return;
    pole("TextPrzedIniekcjaA", k)->setText(o.przedA);
    pole("TextPoIniekcjaA", k)->setText(o.poA);
}

// "&Wczytaj" (district "3012"): the animals of an animal sheet entered into the empty herd
// seat one by one through the window's add and save, as typed by hand.
void FormBadanieGr::wczytajArkusz() {
    const QString Informacja = QStringLiteral("INFORMACJA");
    const QString Wczytywanie = QStringLiteral("WCZYTYWANIE");
    if (!DataBad->pusty())
        return PokazInfo(QStringLiteral("Możesz wczytać dane tylko do pustego protokołu!\r"
                                        "Usuń wszystkie próbki edytowanej siedziby stada i wczytaj ponownie!"),
                         Informacja);
    const auto sciezka = wymiana::WybierzOdczyt(this, {QStringLiteral("All Files (*.*)|*.*|Excel (*.xls*)|*.xls*"), 2});
    if (!sciezka) return;
    // The way out after an error. Qt stacks override cursors, so the one set below has to be taken
    // off again or the wait cursor would stay.
    auto naKoniec = [this] {
        QApplication::restoreOverrideCursor();
        Klawisze(true);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const int n = LiczWierszeXLS(*sciezka) + 1;
        const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(*sciezka).sheet(1);
        // The whole sheet is planned before the first animal is entered. The plan holds the rows
        // to enter and the reason why reading ended.
        const PlanArkuszaGr plan = PlanujArkuszGr(arkusz, n);
        const QDate dataBadania = DataPola(ui->LabData->text()).value_or(QDate());
        for (const wspolne::WierszArkusza& w : plan.wiersze) {
            nowaProbka();
            wpisz(WpisZArkusza(w, dataBadania));
            // Lets the window repaint between animals. User input is held back, so a click cannot
            // change the frame between filling and saving.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            zapisz();
        }
        QApplication::restoreOverrideCursor();
        // The rows in the plan have already gone through the save when its ending is reported.
        // Only a fully read sheet leads on to the success message; the end-of-data case returns
        // without one.
        switch (plan.koniec) {
        case PlanArkuszaGr::NiezgodnyFormat:
            return PokazOstrzezenie(wspolne::TekstNiezgodnyFormat(), Wczytywanie);
        case PlanArkuszaGr::Niepelne:
            return PokazOstrzezenie(wspolne::TekstNiepelneDane(), Wczytywanie);
        case PlanArkuszaGr::KoniecDanych:
            return;
        case PlanArkuszaGr::BezNaglowka:
            Klawisze(true);
            return PokazOstrzezenie(QStringLiteral("Niepoprawny format wczytywanego pliku!\rSprawdź plik i wczytaj ponownie!"),
                                    Wczytywanie);
        case PlanArkuszaGr::Wczytany: break;
        }
        if (!DataBad->pusty()) {
            DataBad->ustawPozycje(0);
            ZaznaczWiersz(ui->DBGridBad);
        }
        PokazInfo(QStringLiteral("Wczytywanie danych zakończone powodzeniem!"), Informacja);
        Klawisze(true);
    } catch (const Blad& b) {
        // Each animal is saved on its own, so those entered before the error stay in the batch;
        // nothing here takes them back.
        naKoniec();
        PokazKomunikat(QStringLiteral("Błąd wczytania!\rDane niekompletne!\rPoinformuj dostawcę programu!") +
                           NumerIOpis(b),
                       QStringLiteral("IMPORT"), msg::Icon::Information);
    }
}

}  // namespace tavrel::gruzlica
