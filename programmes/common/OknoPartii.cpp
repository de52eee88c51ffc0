/*
 * Runs a batch window: a grid of batches, a grid of the current batch's herd seats, and frames for
 * entry, search and the choice of a print. zbuduj has to come first, because it finds the controls
 * by name and creates the two data sources; przygotuj then opens the lists, and the first
 * activation or showing after it calls przyOtwarciu once. Moving in the batch grid leads to
 * OdswiezStada, which reloads the herd seats with their heading and notice. NowyWpis and
 * TrybEdycji are set as an entry frame opens and tell the save what it is saving. Klawisze locks
 * the lists while a frame is up, so the row being edited stays the current one until the frame is
 * saved or cancelled.
 */
#include "programmes/common/OknoPartii.h"

#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/menu_ramki_partii.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramka_wyboru.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/tekst.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/partie.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/partia_reguly.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/proponowany_numer.h"
#include "platform/liczby.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::wspolne {

namespace {

const QString Uzdrowienie = QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU");
const QString BrakDanych = QStringLiteral("Brak danych do wydruku!");
const QColor Niebieski(0, 0, 255);

// The buttons and grids every batch window switches in Klawisze.
const QStringList KlawiszeOkna{"ComZamk",   "ComDodajPr",    "ComPopraw", "ComUsun",   "ComWczytPart", "ComMail",
                               "ComDrukuj", "ComPlik",       "ComSzukaj", "ComEdytuj", "DBGridPartia", "DBGridPartiaG",
                               "ComDodajG", "ComPoprawG",    "ComUsunG",  "CheckWczyt", "ComWczytWynik"};

// T is deduced from the member's declared type, so a control is found only when both its object
// name and its class fit; otherwise the member becomes null. KONTROLKA(LabData) looks for a child
// named "LabData", which means that renaming a member or a control requires renaming the other.
template <class T>
void znajdzKontrolke(const QObject* okno, T*& w, const char* nazwa) {
    w = okno->findChild<T*>(QString::fromLatin1(nazwa));
}

}  // namespace

// A control member found by its own name.
#define KONTROLKA(n) znajdzKontrolke(this, n, #n)

OknoPartii::OknoPartii(QWidget* rodzic) : QDialog(rodzic) {}

OknoPartii::~OknoPartii() { slowniki::RejestrWyboru::wyrejestruj(this); }

void OknoPartii::zbuduj(OpisOknaPartii opis) {
    // The declaration is moved into the member, so everything below, and every handler later,
    // reads Deklaracja and not opis.
    Deklaracja = std::move(opis);
    UstawOknoPartii(this, Deklaracja.nazwa);
    KONTROLKA(DBGridPartia);
    KONTROLKA(DBGridPartiaG);
    KONTROLKA(DBGridPartiaGCaption);
    KONTROLKA(LabData);
    KONTROLKA(LabPartia);
    KONTROLKA(LabPartiaG);
    KONTROLKA(LabiNFO);
    KONTROLKA(Label9);
    KONTROLKA(LabelNazPowiat);
    KONTROLKA(LabNazwa);
    KONTROLKA(LabMiasto);
    KONTROLKA(FramePartia);
    KONTROLKA(FramePartiaG);
    KONTROLKA(FrameSzukaj);
    KONTROLKA(FrameWynik);
    KONTROLKA(FrameCzekaj);
    KONTROLKA(TextNrPartii);
    KONTROLKA(TextPowiat);
    KONTROLKA(TextDataPobr);
    KONTROLKA(TextDataWyniki);
    KONTROLKA(TextNrGospodarstwa);
    KONTROLKA(TextNrPartiiG);
    KONTROLKA(TextBudynkow);
    KONTROLKA(TextBudynekNr);
    KONTROLKA(TextWBudynku);
    KONTROLKA(TextOgolem);
    KONTROLKA(TextNrGosp);
    KONTROLKA(TextUwagi);
    KONTROLKA(ComboLecznica);
    KONTROLKA(ComboLekarz);
    KONTROLKA(ComboUwagi);
    KONTROLKA(CheckWczyt);
    KONTROLKA(ComDrukuj);
    KONTROLKA(ComPlik);
    KONTROLKA(ComZapiszFr);
    KONTROLKA(ComDataPobr);
    KONTROLKA(ComDataWyniki);
    KONTROLKA(ComAnulujFrNaPIW);
    KONTROLKA(ComCelabT);
    if (Deklaracja.nastepna) KONTROLKA(CheckNast);
#undef KONTROLKA
    // Each name listed has to exist in the window: findChild gives null for an unknown one, and
    // Klawisze calls setEnabled on every entry.
    for (const QString& n : KlawiszeOkna + Deklaracja.klawisze) klawisze << findChild<QWidget*>(n);
    for (const QString& n : Deklaracja.kolektory) kolektory << findChild<QWidget*>(n);
    // Searching by the base class finds push buttons and tool buttons alike.
    const auto przycisk = [this](const char* n) { return findChild<QAbstractButton*>(QString::fromLatin1(n)); };

    // Both sources are children of the window, so Qt deletes them with it.
    DataPartia = new ZrodloDanych(QStringLiteral("DataPartia"), Deklaracja.kolumnyPartii, this);
    DataPartiaG = new ZrodloDanych(QStringLiteral("DataPartiaG"), Deklaracja.kolumnySiedzib, this);
    // The flag otwieranie is passed by address here and again to OtworzListy in przygotuj, so the
    // grids' handlers and the opening of the lists work on the same state.
    PolaczSiatki(
        this, siatki(), &otwieranie, [this] { OdswiezStada(); }, [this] { ZaznaczWiersz(DBGridPartiaG); },
        [this](bool partii, int k) { sortuj(partii, k); });
    // In a Qt table mouse events arrive at the viewport and key events at the view itself, so the
    // filter has to sit on both to catch a double click as well as a key.
    DBGridPartia->viewport()->installEventFilter(this);
    DBGridPartia->installEventFilter(this);

    // Enter moves on in every field (a list chooses while its drop-down is open); in the
    // remarks it does what the window says.
    if (Deklaracja.enterWUwagach) PilnujUwag(TextUwagi, {*Deklaracja.enterWUwagach});
    if (Deklaracja.enterWUwagachG) PilnujUwag(findChild<QWidget*>(QStringLiteral("TextUwagiG")), {*Deklaracja.enterWUwagachG});
    // These two boxes are watched by eventFilter for the focus leaving them. A window may lack the
    // buildings box, hence the test for null.
    for (QWidget* w : {static_cast<QWidget*>(TextNrGospodarstwa), static_cast<QWidget*>(TextBudynkow)})
        if (w) w->installEventFilter(this);
    // Enter in the number of buildings of an open herd-seat frame: one building filled in
    // (the focus on past it), else on to the next field
    if (TextBudynkow)
        KlawiszePola(TextBudynkow, [this](const QKeyEvent& k) {
            if (!JestEnter(k) || !FramePartiaG->isVisible()) return false;
            if (!jedenBudynek()) NastepnePole();
            return true;
        });
    // The entry and search frames lie under the lists; Escape asks before dropping typed changes.
    QList<QWidget*> podListami{FramePartia, FramePartiaG, FrameSzukaj};
    // Frames a programme adds to its own window are placed by the same rule as the three shared
    // ones.
    for (const QString& n : Deklaracja.ramki) podListami << findChild<QWidget*>(n);
    ramki = new RamkiPodListami(this, podListami);
    // the window's buttons beside the herd-seat list, idle while a frame is open
    if (QBoxLayout* kolumna = UkladKontrolki(layout(), findChild<QWidget*>(QStringLiteral("ComZamk"))))
        ramki->skladajKolumne(kolumna);
    PilnujZmian({FramePartia, FramePartiaG});
    menu1 = MenuRamkiPartii(this, {FramePartia, TextPowiat, LabelNazPowiat, ComboLecznica}, [this] { rejestrPowiatow(); },
                            [this] { rejestrLekarzy(); });
    // an office's name, address and street longer than the room the frame gives them break
    // into lines rather than lose their end or take the frame wider than the window
    LabelNazPowiat->setWordWrap(true);

    // Window buttons.
    connect(przycisk("ComEdytuj"), &QAbstractButton::clicked, this, [this] { otworzProbki(); });
    connect(przycisk("ComZamk"), &QAbstractButton::clicked, this, &OknoPartii::hide);
    connect(przycisk("ComSzukaj"), &QAbstractButton::clicked, this, &OknoPartii::otworzSzukanie);
    connect(przycisk("ComUsun"), &QAbstractButton::clicked, this, [this] { usunPartie(); });
    connect(przycisk("ComUsunG"), &QAbstractButton::clicked, this, [this] { usunSiedzibe(); });
    if (auto* mapa = przycisk("ComMapa"))
        connect(mapa, &QAbstractButton::clicked, this, [this] { PokazNaMapie(*DataPartiaG); });
    // Without this setting the print button gets no click handler here.
    if (Deklaracja.drukuj) connect(ComDrukuj, &QAbstractButton::clicked, this, &OknoPartii::drukuj);
    // Closing the print choice must give the lists back too, because drukuj locked them when it
    // opened the frame.
    ZamykajRamkeWyboru(FrameWynik, ComDrukuj, [this] {
        FrameWynik->hide();
        Klawisze(true, true);
    });

    // Batch frame.
    connect(przycisk("ComDodajPr"), &QAbstractButton::clicked, this, &OknoPartii::nowaPartia);
    connect(przycisk("ComPopraw"), &QAbstractButton::clicked, this, &OknoPartii::edycjaPartii);
    PolaczZapis(ComZapiszFr, this, [this] { zapiszPartie(); });
    connect(przycisk("ComAnulujFr"), &QAbstractButton::clicked, this, &OknoPartii::anulujPartie);
    // activated fires only for a choice made by the user, so filling the list or setting its text
    // from code does not overwrite the labels or the remarks.
    connect(ComboLecznica, &QComboBox::activated, this, &OknoPartii::wybranaLecznica);
    connect(ComboUwagi, &QComboBox::activated, this, &OknoPartii::wybranaPodpowiedz);
    connect(ComDataPobr, &QAbstractButton::clicked, this, [this] { dataPobrania(); });
    connect(ComDataWyniki, &QAbstractButton::clicked, this, &OknoPartii::dataWynikow);
    auto* wyniki = findChild<QCheckBox*>(QStringLiteral("CheckWyniki"));
    connect(wyniki, &QCheckBox::toggled, this, [wyniki](bool z) { KolorCheck(wyniki, z, Niebieski); });

    // Herd-seat frame.
    connect(ComAnulujFrNaPIW, &QAbstractButton::clicked, this, [this] {
        FramePartiaG->hide();
        Klawisze(true, true);
    });
    connect(przycisk("ComDodajG"), &QAbstractButton::clicked, this, &OknoPartii::nowaSiedziba);
    if (auto* kopia = przycisk("ComDuplikujG"))
        connect(kopia, &QAbstractButton::clicked, this, &OknoPartii::duplikujSiedzibe);
    connect(przycisk("ComPoprawG"), &QAbstractButton::clicked, this, &OknoPartii::edycjaSiedziby);
    PolaczZapis(przycisk("ComZapiszFrNaPIW"), this, [this] { zapiszSiedzibe(); });
    // NumerZEdycji marks a herd number that came from the edited row. Asking for the herd by this
    // button drops the mark before the fetch.
    connect(przycisk("ComPobGosp"), &QAbstractButton::clicked, this, [this] {
        NumerZEdycji = false;
        pobierzSiedzibe();
    });

    // Search frame: the bar code excludes the other criteria.
    connect(przycisk("ComSzukFrS"), &QAbstractButton::clicked, this, &OknoPartii::szukaj);
    connect(przycisk("ComAnulujFrS"), &QAbstractButton::clicked, this, &OknoPartii::zamknijSzukanie);
    if (Deklaracja.polaczSzukanie) PolaczSzukanie(this, polaSzukania(), przycisk("ComDataPobrFrS"), LabData);
}

QString OknoPartii::kodAktywny() const { return KodAktywny(); }
QString OknoPartii::wojewodztwo() const { return Wojewodztwo(kodAktywny()); }

// The label LabData is where the window keeps its working date; przygotuj copies it from the main
// window's label, and the search and its year are taken from here.
QDate OknoPartii::dataRobocza() const { return DataOkna(LabData); }

SiatkiPartii OknoPartii::siatki() const { return {DataPartia, DataPartiaG, DBGridPartia, DBGridPartiaG}; }

PolaSzukania OknoPartii::polaSzukania() const {
    return {FrameSzukaj, TextNrGosp, findChild<QLineEdit*>(QStringLiteral("TextWlascicielS")),
            findChild<QLineEdit*>(QStringLiteral("TextNrKolczykaS")), findChild<QLabel*>(QStringLiteral("LabelDataPobrFrS"))};
}

// The focus goes on to the pig count, in a frame without one to "&Zapisz"; a frame without
// a commune box gets no commune.
PolaSiedzibySwin OknoPartii::polaSwin() const {
    const auto pole = [this](const char* n) { return findChild<QLineEdit*>(QString::fromLatin1(n)); };
    // A window without the pig count has TextOgolem null, and the focus then goes to the save
    // button.
    QWidget* dalej = TextOgolem ? static_cast<QWidget*>(TextOgolem) : findChild<QWidget*>(QStringLiteral("ComZapiszFrNaPIW"));
    return {TextNrGospodarstwa, pole("TextWlasciciel"), pole("TextGmina"), pole("TextMiejscowoscPobr"), pole("TextNrPosesja"),
            dalej};
}

void OknoPartii::przygotuj(const QString& naglowek) {
    // An empty heading keeps the caption the window already has.
    if (!naglowek.isEmpty()) Label9->setText(naglowek);
    ustawienie_.zadaj();
    NumerZEdycji = false;
    LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    if (LabiNFO) LabiNFO->clear();
    OtworzListy(siatki(), &otwieranie, [this] { OdswiezStada(); });
}

bool OknoPartii::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void OknoPartii::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
    uklad();
}

// Called both when the window is shown and when it is activated. A window that is already visible
// gets no show event when it is prepared again, so activation has to serve too; whichever comes
// first takes the pending set-up and the other finds nothing to do.
void OknoPartii::pierwszaAktywacja() {
    if (!ustawienie_.wez()) return;
    przyOtwarciu();
}

void OknoPartii::miejsceEksportu() {
    QSizePolicy p = ComCelabT->sizePolicy();
    // In voivodeship "16" the hidden export button keeps its room in the layout, so the double
    // click that reveals it does not shift its neighbours. Elsewhere a hidden button takes no
    // space.
    p.setRetainSizeWhenHidden(wojewodztwo() == QLatin1String("16"));
    ComCelabT->setSizePolicy(p);
}

// Funk switches the buttons, grids and batch source, Funk1 only the date label. An entry frame
// opens with (false, false), the search and the print choice with (false, true) so that the date
// stays live, and closing a frame gives (true, true).
void OknoPartii::Klawisze(bool Funk, bool Funk1) {
    for (QWidget* w : std::as_const(klawisze)) w->setEnabled(Funk);
    DataPartia->setEnabled(Funk);
    LabData->setEnabled(Funk1);
}

// The count comes from the list as loaded, so this has to be called after the herd seats are
// refreshed. Without a batch the heading stays as it was.
void OknoPartii::UstawNaglowekStad() {
    if (DataPartia->pusty()) return;
    DBGridPartiaGCaption->setText(NaglowekStad(DataPartia->tekst(QStringLiteral("Partia")), DataPartiaG->ile()));
}

void OknoPartii::OdswiezStada() {
    if (DataPartia->pusty()) return;
    try {
        // The herd seats are loaded before the heading is written, since the heading counts them.
        PokazSiedzibyBiezacej(siatki(), LabPartia);
        UstawNaglowekStad();
        // The notice is rewritten for each batch, empty when it does not apply; otherwise the
        // warning of the batch shown before would remain.
        if (LabiNFO)
            LabiNFO->setText(Deklaracja.uzdrowienie && DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T")
                                 ? Uzdrowienie
                                 : QString());
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void OknoPartii::PokazSiedzibe(qint64 partiaG) {
    OdswiezStada();
    // A number that is not in the list gives a negative index, and the position left by the reload
    // is kept.
    if (const int i = DataPartiaG->znajdz(QStringLiteral("PartiaG"), partiaG); i >= 0) {
        DataPartiaG->ustawPozycje(i);
        ZaznaczWiersz(DBGridPartiaG);
    }
}

void OknoPartii::sortuj(bool siatkaPartii, int kolumna) {
    try {
        SortujListe(siatki(), Sortowanie, siatkaPartii, kolumna);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void OknoPartii::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

// The entry and search frames lie under the lists, the waiting frame centred; the print
// choice at the left of "D&rukuj", level with its bottom.
void OknoPartii::uklad() {
    // A window that has no size yet gives nothing to place the frames by.
    if (width() <= 0 || height() <= 0) return;
    ramki->uloz();
    UlozCzekajIWydruk(this, FrameCzekaj, FrameWynik, ComDrukuj);
}

// A double click on the background shows or hides the collector buttons (usable as the
// window says) and, in voivodeship "16", the export button.
void OknoPartii::mouseDoubleClickEvent(QMouseEvent* e) {
    // Only a double click on bare background counts; others go on to QDialog.
    if (!TloOkna(this, e->position().toPoint())) return QDialog::mouseDoubleClickEvent(e);
    if (!kolektory.isEmpty()) {
        // The first button decides for all, so the group appears and disappears together.
        // Permission is asked again at every switch, so a change since the last one takes effect.
        const bool pokaz = kolektory.constFirst()->isHidden();
        for (QWidget* w : std::as_const(kolektory)) {
            w->setVisible(pokaz);
            w->setEnabled(kolektorDozwolony());
        }
    }
    // isVisibleTo asks whether the button would show in this window, so the toggle follows the
    // button's own state and not that of the window around it.
    if (ComCelabT && wojewodztwo() == QLatin1String("16")) ComCelabT->setVisible(!ComCelabT->isVisibleTo(this));
}

bool OknoPartii::eventFilter(QObject* o, QEvent* e) {
    // The look-up runs as the focus leaves the herd number, and only while the frame is open.
    // Returning false lets the box handle the event as well; swallowing it would leave the line
    // edit believing it still had the focus.
    if (o == TextNrGospodarstwa && e->type() == QEvent::FocusOut && FramePartiaG->isVisible() && WyjscieZPola(e)) {
        szukajNrGospod(e);
        return false;
    }
    if (TextBudynkow && o == TextBudynkow && FramePartiaG->isVisible()) {
        // An optional with a value means the event is settled and carries the filter's answer; an
        // empty one lets it go on to the checks below.
        if (const auto w = ZdarzenieBudynkow(e, [this] { return jedenBudynek(); })) return *w;
    }
    // The batch grid stays behind the frames that lie over it.
    const auto otworz = [this] {
        if (DBGridPartia->isEnabled()) otworzProbki();
    };
    if (const auto w = ZdarzenieSiatkiPartii(o, e, DBGridPartia, otworz)) return *w;
    return QDialog::eventFilter(o, e);
}

void OknoPartii::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }

// Shows the refusal, if there is one, and reports whether there was, so a caller can test and stop
// in one step.
bool OknoPartii::odmowa(const std::optional<Odmowa>& o) {
    if (o) pokazOdmowe(*o);
    return o.has_value();
}

// NowyWpis serves both entry frames, so this and edytowanaSiedziba tell the truth only about the
// frame opened last.
std::optional<qint64> OknoPartii::edytowanaPartia() const {
    return NowyWpis ? std::nullopt : std::optional<qint64>(DataPartia->id());
}

std::optional<qint64> OknoPartii::edytowanaSiedziba() const {
    return NowyWpis ? std::nullopt : std::optional<qint64>(DataPartiaG->id());
}

qint64 OknoPartii::nrPartii() const { return DataPartia->pole(QStringLiteral("Partia")).toLongLong(); }
// Read from the frame and not from the grid, because a new herd seat has no row yet. A text that
// is no whole number gives 0.
qint64 OknoPartii::nrSiedziby() const { return CalkowitaWpisana(TextNrPartiiG->text(), Gramatyka::Przecinkowa).value_or(0); }

bool OknoPartii::sprawdzSiedzibe(const QString& nrGospod) const { return zmienionaSiedziba(QStringLiteral("NrGospod"), nrGospod); }

// In a new entry every value counts as changed; in an edit only one that differs from the row
// does. Checks built on this leave alone a value the user has not touched.
bool OknoPartii::zmienionaSiedziba(const QString& kolumna, const QString& wpisany) const {
    return NowyWpis || DataPartiaG->zmienione(kolumna, wpisany);
}

void OknoPartii::otworzProbki() {
    if (DataPartiaG->pusty()) return;
    try {
        otworzOknoProbek();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// ================================================================== batch frame

void OknoPartii::nowaPartia() {
    try {
        // An edit switches these two boxes off, so each new batch has to switch them on again.
        TextNrPartii->setEnabled(true);
        TextPowiat->setEnabled(true);
        Klawisze(false, false);
        LabelNazPowiat->clear();
        PokazRamke(FramePartia, QStringLiteral("NOWA PARTIA"));
        uklad();
        TrybEdycji = QStringLiteral("Dodaj");
        wypelnijNowaPartie();
        NowyWpis = true;
        if (CheckNast) CheckNast->setEnabled(true);
        // Proposed after the frame has been filled, so that the filling cannot wipe the number.
        wspolne::Zaproponuj(TextNrPartii, [&] { return ProponowanyNrPartii(g().BazaProgramu); });
        TextNrPartii->setFocus();
    } catch (const Blad&) {
        // A frame shown stays open with the window switched off, as for a failed save: the
        // window's buttons given back beside it would let "Drukuj" open a print choice the
        // frame's Tab runs out into; its "Anuluj" gives them back.
        if (!FramePartia->isVisible()) Klawisze(true, true);
        if (CheckNast) CheckNast->setEnabled(true);
        PokazBlad(wspolne::Powiadom);
    }
}

void OknoPartii::edycjaPartii() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        NowyWpis = false;
        // The batch number and TextPowiat cannot be altered in an edit; nowaPartia opens them
        // again.
        TextNrPartii->setEnabled(false);
        TextPowiat->setEnabled(false);
        Klawisze(false, false);
        PokazRamke(FramePartia, QStringLiteral("EDYCJA PARTII"));
        uklad();
        wczytajPartie();
        ComZapiszFr->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void OknoPartii::zapiszPartie() {
    try {
        const std::optional<qint64> id = zapiszDanePartii();
        // Without an id nothing was saved: the frame stays open and the mode is kept for another
        // try.
        if (!id) return;
        NowyWpis = false;
        // The frame is closed and the buttons given back before the follow-up, because
        // poZapisiePartii may press ComPlik, and Qt ignores click() on a disabled button.
        FramePartia->hide();
        Klawisze(true, true);
        poZapisiePartii(*id);
    } catch (const Blad&) {
        bladZapisuPartii();
    }
}

// With "Automatyczna edycja próbek" (CheckNast) the saved batch current, its samples opened
// and it marked again; a new batch current with its herd seats; an edited one shown anew
// where it stands. Then the frame's mode is emptied and a pending automatic load of the order
// file ("WczytAuto" while CheckWczyt is ticked) runs and is dropped.
void OknoPartii::poZapisiePartii(qint64 id) {
    if (CheckNast->isChecked()) {
        PowiazPartieNa(DataPartia, id);
        OdswiezStada();
        otworzProbki();
        PowiazPartieNa(DataPartia, id);
        ZaznaczWiersz(DBGridPartia);
    } else if (TrybEdycji != QLatin1String("Popraw")) {
        // The choice goes by TrybEdycji because zapiszPartie has already put NowyWpis back to
        // false, so that flag can no longer tell a new batch from an edited one.
        PowiazPartieNa(DataPartia, id);
        OdswiezStada();
    } else {
        DataPartia->odswiezBiezacy();
    }
    TrybEdycji.clear();
    if (TrybWczytania == QLatin1String("WczytAuto") && CheckWczyt->isChecked()) {
        // The mode is emptied only after the click, so the button's handler still sees "WczytAuto"
        // while it runs. Emptying it afterwards keeps the next saved batch from loading a file by
        // itself.
        ComPlik->click();
        TrybWczytania.clear();
    }
}

// The batch not written: the frame stays open with the typing, the buttons as it set them.
void OknoPartii::bladZapisuPartii() { PokazBlad(wspolne::Powiadom); }

// "&Anuluj": nothing saved; a pending automatic reading of a header-imported file is
// dropped, so that the file does not go into a later batch.
void OknoPartii::anulujPartie() {
    FramePartia->hide();
    if (CheckNast) CheckNast->setChecked(false);
    TrybWczytania.clear();
    Klawisze(true, true);
}

void OknoPartii::wybranaLecznica() {
    const QString tekst = ComboLecznica->currentText();
    // An empty choice leaves the name, the town and the list of vets as they are.
    if (tekst.isEmpty()) return;
    const wspolne::Lecznica l = wspolne::RozbijLecznice(tekst);
    WybierzLecznice(LabNazwa, LabMiasto, ComboLekarz, l.nazwa, l.miasto);
}

void OknoPartii::rejestrLekarzy() { slowniki::WybierzLekarza(this); }
void OknoPartii::rejestrPowiatow() { slowniki::WybierzPIW(); }

void OknoPartii::PokazNazwePowiatu() {
    try {
        LabelNazPowiat->setText(NazwaPowiatu(g().BazaStale, TextPowiat->text()));
    } catch (const Blad&) {
        // A failed look-up blanks the name without a message, so that the name of another district
        // does not stay beside the number.
        LabelNazPowiat->clear();
    }
}

// Gives the screen position for the calendar, either right under the button or level with the
// field. In the second case a button at y 40 and 24 high gives 40 + 48 = 88, one button height
// below its lower edge. Both positions are relative to the parent, so the field and the button
// must lie directly in FramePartia.
QPoint OknoPartii::miejsceKalendarza(QWidget* pole, QWidget* przycisk) const {
    if (Deklaracja.kalendarzPodPrzyciskiem) return przycisk->mapToGlobal(QPoint(0, przycisk->height()));
    return FramePartia->mapToGlobal(QPoint(pole->x(), przycisk->y() + 2 * przycisk->height()));
}

// The sampling date lies in the working month; another month empties it.
void OknoPartii::dataPobrania() {
    DataPobraniaWMiesiacu(TextDataPobr, miejsceKalendarza(TextDataPobr, ComDataPobr), LabData);
}

void OknoPartii::dataWynikow() {
    WybierzDateDoPola(TextDataWyniki, miejsceKalendarza(TextDataWyniki, ComDataWyniki));
}

void OknoPartii::wybranaPodpowiedz() { PodpowiedzDoUwag(ComboUwagi, TextUwagi); }

// ================================================================== herd-seat frame

void OknoPartii::pokazRamkeSiedziby(const QString& tytul) {
    Klawisze(false, false);
    PokazRamke(FramePartiaG, tytul);
    uklad();
}

void OknoPartii::nowaSiedziba() {
    if (DataPartia->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Dodaj");
        pokazRamkeSiedziby(QStringLiteral("NOWA SIEDZIBA STADA"));
        {
            // Filling the frame is no departure from the herd-number box.
            const QSignalBlocker cisza(TextNrGospodarstwa);
            wyczyscSiedzibe();
        }
        NowyWpis = true;
        // As with a batch, the number is proposed once the frame has been emptied.
        wspolne::Zaproponuj(TextNrPartiiG, [&] { return ProponowanyNrSiedziby(g().BazaProgramu); });
        TextNrGospodarstwa->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void OknoPartii::duplikujSiedzibe() {
    if (DataPartiaG->pusty()) return;
    // The copy is a new entry first, with its own proposed number, and is then filled from the
    // current row, which opening the frame does not move.
    nowaSiedziba();
    // nowaSiedziba deals with its own errors and returns nothing, so a frame still hidden is the
    // sign that it did not open.
    if (FramePartiaG->isHidden()) return;
    try {
        wczytajSiedzibe(true);
        if (PoKopiiSiedziby) PoKopiiSiedziby->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void OknoPartii::edycjaSiedziby() {
    if (DataPartiaG->pusty()) return;
    try {
        TrybEdycji = QStringLiteral("Popraw");
        // Set before the frame is shown and filled, so that szukajNrGospod knows the number
        // belongs to the edited row if the focus leaves the box.
        NumerZEdycji = true;
        NowyWpis = false;
        pokazRamkeSiedziby(QStringLiteral("EDYCJA SIEDZIBY STADA"));
        TextNrPartiiG->setText(DataPartiaG->tekst(QStringLiteral("PartiaG")));
        // The argument tells an edit (false) from a copy (true), which duplikujSiedzibe asks for.
        wczytajSiedzibe(false);
        if (PoEdycjiSiedziby) PoEdycjiSiedziby->setFocus();
    } catch (const Blad&) {
        Klawisze(true, true);
        PokazBlad(wspolne::Powiadom);
    }
}

void OknoPartii::zapiszSiedzibe() {
    try {
        const std::optional<WynikSiedziby> w = zapiszDaneSiedziby();
        // No result or a refusal leaves the frame open with the typing in it, and so does an
        // error.
        if (!w) return;
        if (w->odmowa) return pokazOdmowe(*w->odmowa);
        // The number finally written can differ from the one proposed, so the box takes it from
        // the result.
        if (NowyWpis) TextNrPartiiG->setText(QString::number(w->partiaG));
        // The refresh goes to the saved row and has to precede the heading, which would otherwise
        // miss a newly added herd seat.
        DataPartiaG->odswiez(w->id);
        ZaznaczWiersz(DBGridPartiaG);
        UstawNaglowekStad();
        FramePartiaG->hide();
        Klawisze(true, true);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void OknoPartii::szukajNrGospod(const QEvent* wyjscie) {
    SzukajNrGospod(polaSwin(), NumerZEdycji, Deklaracja.tabelaStad, Deklaracja.zWierszaStada, wyjscie);
}

bool OknoPartii::jedenBudynekMozliwy() const {
    return JedenBudynek(TextBudynkow->text(), TextBudynekNr->text(), TextWBudynku->text());
}

// With one building the whole herd stands in it, so the total is copied: 1 building and 120 pigs
// give building number 1 with 120 in it. False means nothing was filled in, and the Enter handler
// then moves on to the next field.
bool OknoPartii::jedenBudynek() {
    if (!jedenBudynekMozliwy()) return false;
    TextBudynekNr->setText(TextBudynkow->text());
    TextWBudynku->setText(TextOgolem->text());
    if (PoJednymBudynku) PoJednymBudynku->setFocus();
    return true;
}

bool OknoPartii::usunSiedzibe(std::optional<qint64> partia) {
    // With jednaZostawia set, the batch number is withheld from the deletion whatever the caller
    // passed. The heading is rewritten afterwards because the count may have changed.
    const bool partiaUsunieta = UsunBiezacaSiedzibe(siatki(), Deklaracja.jednaZostawia ? std::nullopt : partia);
    UstawNaglowekStad();
    return partiaUsunieta;
}

// ================================================================== search, deletion, print

void OknoPartii::otworzSzukanie() {
    PokazRamke(FrameSzukaj);
    uklad();
    // The date label stays on, since the search works from the date it holds.
    Klawisze(false, true);
    WyczyscSzukanie(polaSzukania());
    TextNrGosp->end(false);
}

void OknoPartii::zamknijSzukanie() {
    FrameSzukaj->hide();
    Klawisze(true, true);
}

void OknoPartii::szukaj() {
    // The criteria are read once, before the search starts, so all its steps work on the same
    // values.
    const KryteriaSzukania k = CzytajKryteria(polaSzukania());
    try {
        const auto r = SzukajZPytaniami(Deklaracja.szukanie, k, kodAktywny(), dataRobocza().year(), dataRobocza());
        // Three outcomes are acted on here: a refusal is shown with the search frame left open, a
        // hit is selected in the lists, and a close shuts the frame. Any other outcome leaves the
        // frame as it is.
        if (r.co == Rozstrzygniecie::Odmowiono) pokazOdmowe(*r.odmowa);
        else if (r.co == Rozstrzygniecie::Pokaz) zaznaczTrafienie(r.trafienie);
        else if (r.co == Rozstrzygniecie::Zamknij) zamknijSzukanie();
    } catch (const Blad& b) {
        if (Deklaracja.bladSzukaniaKrotko) return PokazBlad(QStringLiteral("Szukanie"));
        // A month file that cannot be read stops the search, named by its error.
        msg::ask({QStringLiteral("SZUKANIE!"), QStringLiteral("Nie można przeszukać bazy danych:\n") + b.opis,
                  msg::Icon::Warning});
    }
}

// The lists are moved to the hit first, because the batch label and the notice are then read from
// the row that has become current.
void OknoPartii::zaznaczTrafienie(const Trafienie& t) {
    PokazTrafienie(siatki(), DBGridPartiaGCaption, t.partia, t.partiaG);
    LabPartia->setText(DataPartia->tekst(QStringLiteral("Partia")));
    if (Deklaracja.uzdrowienie && LabiNFO)
        LabiNFO->setText(DataPartia->tekst(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T") ? Uzdrowienie : QString());
    zamknijSzukanie();
}

void OknoPartii::usunPartie() {
    // The deletion of the batch comes back to usunSiedzibe for its herd seats, with the batch
    // number passed along, and reloads the lists through OdswiezStada.
    UsunBiezacaPartie(
        siatki(), LabPartia, [this](qint64 partia) { return usunSiedzibe(partia); }, [this] { OdswiezStada(); },
        Deklaracja.jednaZostawia);
}

void OknoPartii::drukuj() {
    if (!Deklaracja.drukBezSiedzib && DataPartiaG->pusty()) {
        PokazOstrzezenie(BrakDanych, QStringLiteral("DRUKOWANIE"));
        return;
    }
    // Emptied when there is no herd seat, so the label does not go on naming one from another
    // batch.
    LabPartiaG->setText(DataPartiaG->pusty() ? QString() : DataPartiaG->tekst(QStringLiteral("PartiaG")));
    // The button works as a switch: a second press closes the choice and gives the lists back.
    if (FrameWynik->isVisible()) {
        FrameWynik->hide();
        Klawisze(true, true);
    } else {
        uklad();
        FrameWynik->show();
        FrameWynik->raise();
        Klawisze(false, true);
        // ComDrukuj is among the buttons Klawisze has just switched off. Without this line the
        // second press that closes the choice would be impossible.
        ComDrukuj->setEnabled(true);
    }
}

void OknoPartii::drukujProtokol(const std::function<void()>& druk) {
    if (DataPartia->pusty()) {
        PokazOstrzezenie(BrakDanych, QStringLiteral("DRUKOWANIE"));
    } else {
        try {
            druk();
        } catch (const Blad&) {
            // The print choice stays open; the date label stays off.
            PokazBlad(QStringLiteral("Drukowanie"));
            Klawisze(true, false);
            return;
        }
    }
    // Reached after a print and after the warning about missing data, but not after a failed
    // print, which returns earlier.
    ZamknijWybor(FrameWynik);
}

}  // namespace tavrel::wspolne
