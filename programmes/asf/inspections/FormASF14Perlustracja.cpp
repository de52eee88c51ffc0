/*
 * Drives the record window of both twins: a grid bound to the kind's table and a frame that adds
 * or corrects one row. Opening goes from otworz through przygotuj, which asks for a set-up, to
 * pierwszaAktywacja, which binds the grid. After that dodaj or popraw locks the buttons, fills the
 * frame and sets Dodawanie and idPoprawianego. zapisz reads those two to choose between a new row
 * and a changed one. A successful save or anuluj hides the frame and unlocks the buttons. What
 * differs between the twins comes from rodzaj_, so a change made here reaches both.
 */
#include "programmes/asf/inspections/FormASF14Perlustracja.h"

#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "dictionaries/pola_kolumn.h"
#include "dictionaries/wybor.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/messages.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/desktop/pola/wybor_opcji.h"
#include "platform/errors.h"
#include "programmes/asf/inspection_samples/FormASF14PerlustracjaProbkobranie.h"
#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormASF14Perlustracja.h"

#include <QKeyEvent>
#include <QPointer>

namespace tavrel::asf {

using wspolne::ZrodloDanych;

namespace {

using wspolne::Powiadom;
// A ticked box is stored as this word and an unticked one as empty text. popraw ticks a box only
// on an exact match, so the word must stay as the stored records have it.
const QString Tak = QStringLiteral("Tak");

// One slot for each twin: 0 for inspections, 1 for movements. The reference lets instancja fill
// the slot, and a QPointer turns null by itself when its window is destroyed, so a window that is
// gone is made again.
QPointer<FormASF14Perlustracja>& zaladowane(bool wywoz) {
    static QPointer<FormASF14Perlustracja> okna[2];
    return okna[wywoz ? 1 : 0];
}

// Each pair is a column heading and the field shown under it, kept in the order KolumnyListy
// gives.
QList<ZrodloDanych::Kolumna> kolumny(const RodzajRekordu& r) {
    QList<ZrodloDanych::Kolumna> k;
    for (const auto& [podpis, pole] : KolumnyListy(r)) k << ZrodloDanych::Kolumna{podpis, pole};
    return k;
}

// The herd number, owner and address boxes and their columns.
// The herd's and its owner's boxes and their columns, as the frame's column widths pair them.
const QList<slowniki::PoleKolumny>& polaTekstowe() {
    // Looked up under this fixed window name for both twins, although the constructor gives each
    // window the name of its kind. The result is dereferenced at once, so the window and frame
    // must have an entry there.
    return slowniki::RamkaKolumnOkna(QStringLiteral("FormASF14Perlustracja"), QStringLiteral("FrameProbka"))->inne;
}

QString tekstTak(bool z) { return z ? Tak : QString(); }

// The record frame is tall: its boxes are packed closer, so that it, the list and the
// button row fit a 1024×768 screen.
void zwartaRamka(QWidget* ramka) {
    // findChildren goes down through all levels, so nested layouts inside the frame are packed as
    // well.
    for (QLayout* l : ramka->findChildren<QLayout*>()) {
        l->setSpacing(3);
        l->setContentsMargins(6, 2, 6, 2);
    }
}

}  // namespace

FormASF14Perlustracja::FormASF14Perlustracja(const RodzajRekordu& rodzaj, QWidget* rodzic)
    : QDialog(rodzic), rodzaj_(rodzaj), ui(std::make_unique<Ui::FormASF14Perlustracja>()) {
    ui->setupUi(this);
    zwartaRamka(ui->FrameProbka);
    // The names are set right after setupUi because later steps depend on them: PowiazRamkiOkna is
    // given the window's new name, tekst and ustawTekst find boxes by object name, and a refused
    // number is reported with the name of its box.
    setObjectName(rodzaj_.okno);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The twins' differences: the names of the number and date boxes, words and controls.
    ui->TextNrPerlustracji->setObjectName(rodzaj_.poleNr);
    ui->TextDataPerlustracji->setObjectName(rodzaj_.poleData);
    ui->ComDataPerlustracji->setObjectName(rodzaj_.przyciskData);
    // The record frame's boxes hold what their columns hold.
    slowniki::PowiazRamkiOkna(this, objectName());
    ui->LabNumer->setText(rodzaj_.podpisNr);
    ui->LabDataRekordu->setText(rodzaj_.podpisData);
    ui->ComProbkobranie->setText(rodzaj_.podpisProbkobrania);
    ui->TextNrPerlustracji->setAlignment(Qt::AlignCenter);
    // The plan and herd-seat registers write their pick into the twin by its name.
    slowniki::RejestrWyboru::zarejestruj(this);
    ui->OptionUbojGospodarczy->setVisible(rodzaj_.ubojGospodarczy);
    // The statement and control parts and the year list show only for a kind with a statement.
    // ComDrukuj shows only for the other kind, so each twin offers one of the two ways to print.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->FrameOswiadczenie, ui->FrameKontrola, ui->ComKontrola,
                                                      ui->ComOswiadczenie, ui->ComboRok})
        w->setVisible(rodzaj_.oswiadczenie);
    ui->ComDrukuj->setVisible(!rodzaj_.oswiadczenie);
    ui->FrameDrukuj->hide();
    ui->FrameProbka->hide();
    ui->LabKierunek->hide();
    ui->TextLiczbaProbek->setReadOnly(true);

    // The window is the parent, so Qt destroys the source with it and the plain pointer stays
    // valid for the window's whole life.
    DataProbka = new ZrodloDanych(QStringLiteral("DataProbka"), kolumny(rodzaj_), this);
    DataProbka->ustawSiatke(ui->DBGridProbka);
    ui->DBGridProbka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(DataProbka, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridProbka); });
    podlaczDrukiIKontrole();
    // Runs after podlaczDrukiIKontrole so that the buttons made there are covered too. Otherwise
    // Enter in a box of a QDialog could press an auto-default button.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    wspolne::PilnujZmian({ui->FrameProbka});
    // The remarks stay on one line, the caret at their end; a semicolon, which the save
    // refuses, is not typed into them.
    PilnujUwag(ui->TextUwagi, {PoEnterze::NaKoniec, nullptr, QStringLiteral(";")});
    // An index of -1 leaves no entry chosen; the edit text is emptied as well, since the record is
    // read from the text and not from the index.
    for (QComboBox* c : {ui->ComboDecyzjaKomisji, ui->ComboRozporzadzenia}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }

    // Hiding ends the exec() started in otworz but keeps the window for the next opening, when
    // pierwszaAktywacja binds the emptied list again.
    connect(ui->ComZamk, &QPushButton::clicked, this, [this] {
        DataProbka->wyczysc();
        hide();
    });
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormASF14Perlustracja::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormASF14Perlustracja::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormASF14Perlustracja::usun);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapisz(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormASF14Perlustracja::anuluj);
    connect(ui->ComDataPerlustracji, &QPushButton::clicked, this, &FormASF14Perlustracja::kalendarz);
    connect(ui->ComPobGosp, &QPushButton::clicked, this, &FormASF14Perlustracja::pobierzGospodarstwo);
    connect(ui->ComProbkobranie, &QPushButton::clicked, this, [this] { FormASF14PerlustracjaProbkobranie::otworz(*this); });
    // textChanged also fires when code changes a box, so filling the frame recounts the total just
    // as typing does.
    for (QLineEdit* e : {ui->TextLiczbaLoch, ui->TextLiczbaTucznikow, ui->TextLiczbaProsiat, ui->TextLiczbaWarchlakow,
                         ui->TextLiczbaKnurow})
        connect(e, &QLineEdit::textChanged, this, &FormASF14Perlustracja::liczSwinie);
    // These words are what tryb() returns for the Probkobranie column and what wybranyTryb and
    // ustawTryb compare with. A changed word would have to change in all of them and in the stored
    // records. The empty text stands for no mode.
    const QList<std::pair<QRadioButton*, QString>> opcje{{ui->OptionBrak, QString()},
                                                         {ui->OptionNormalne, QStringLiteral("Normalne")},
                                                         {ui->OptionIntensywne, QStringLiteral("Intensywne")},
                                                         {ui->OptionUbojGospodarczy, QStringLiteral("Ubój gospodarczy")}};
    // the number to take worked out from the total as it stands at every choice of a mode, a
    // click on the mode already chosen too
    for (const auto& [o, t] : opcje) PrzyWyborzeOpcji(o, this, [this, t = t] { wybranyTryb(t); });
    ui->OptionBrak->setChecked(true);
}

// Taken out of the register in the destructor's body, while the boxes still exist, so that no
// later pick is written into a destroyed window.
FormASF14Perlustracja::~FormASF14Perlustracja() { slowniki::RejestrWyboru::wyrejestruj(this); }

// The kind is settled when the window is made and copied into rodzaj_, so later calls with the
// same argument get the same window and kind.
FormASF14Perlustracja* FormASF14Perlustracja::instancja(bool wywoz) {
    QPointer<FormASF14Perlustracja>& o = zaladowane(wywoz);
    if (!o) o = NoweOkno<FormASF14Perlustracja>(wywoz ? RodzajWywozu() : RodzajPerlustracji(), g().OknoGlowne);
    return o;
}

// isHidden() tells whether the frame itself was hidden, even while the whole window is out of
// sight; isVisible() would be false then in either case. A frame left open at the last closing is
// thus cancelled before the window is shown again.
void FormASF14Perlustracja::przygotuj(const QString& kierunek) {
    if (!ui->FrameProbka->isHidden()) anuluj();
    ui->LabKierunek->setText(kierunek);
    ustawienie_.zadaj();
}

void FormASF14Perlustracja::otworz(bool wywoz, const QString& kierunek) {
    FormASF14Perlustracja* o = instancja(wywoz);
    o->przygotuj(kierunek);
    // Adds the maximized flag to the state the window already has instead of replacing it. exec()
    // then holds the caller until the window is hidden.
    o->setWindowState(o->windowState() | Qt::WindowMaximized);
    o->exec();
}

// Activation and showing both lead to pierwszaAktywacja, so the set-up does not depend on which of
// the two comes first.
bool FormASF14Perlustracja::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormASF14Perlustracja::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
}

// Goes on only when wez() yields the request left by przygotuj. Without that test each return to
// the window would bind the list again and unlock the buttons, even with the record frame open.
void FormASF14Perlustracja::pierwszaAktywacja() {
    if (!ustawienie_.wez()) return;
    ui->LabData->setText(EtykietaGlowna(QStringLiteral("LabelData")));
    ui->LabelKodPiw->setText(EtykietaGlowna(QStringLiteral("LabelKodPiw")));
    // The list gets one entry, the year of the working date. It is cleared first because the same
    // window is set up again at later openings.
    const int rok = g().DataRobocza.year();
    ui->ComboRok->clear();
    ui->ComboRok->addItem(QString::number(rok));
    Klawisze(true);
    powiaz();
}

// The two empty arguments stand where the condition and its values go, so the whole table is
// listed.
void FormASF14Perlustracja::powiaz() {
    DataProbka->powiaz(g().BazaProgramu, rodzaj_.tabela, {}, {}, rodzaj_.kolumnaNr + QStringLiteral(" DESC"));
}

// Locks or frees what could move away from the current record while a frame is open: the buttons,
// the grid and the data source behind it. The save and cancel buttons of the frame are not in the
// list, as they must work in just that state.
void FormASF14Perlustracja::Klawisze(bool Funk, bool) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun,
                                                      ui->ComDrukuj, ui->ComProbkobranie, ui->ComKontrola,
                                                      ui->ComOswiadczenie, ui->DBGridProbka})
        w->setEnabled(Funk);
    DataProbka->setEnabled(Funk);
}

// Finds the box by object name at any depth of the window. A name with no line edit gives empty
// text here and is passed over in ustawTekst, so neither of them reports a wrong name.
QString FormASF14Perlustracja::tekst(const QString& nazwa) const {
    const auto* e = findChild<QLineEdit*>(nazwa);
    return e ? e->text() : QString();
}

void FormASF14Perlustracja::ustawTekst(const QString& nazwa, const QString& t) {
    if (auto* e = findChild<QLineEdit*>(nazwa)) e->setText(t);
}

// --- Pig total and samples to take ------------------------------------------------------

void FormASF14Perlustracja::liczSwinie() {
    // Only the total is rewritten. The number to take keeps its value when a count changes, until
    // a mode is chosen again.
    ui->TextLiczbaSwin->setText(LiczSwinie({ui->TextLiczbaLoch->text(), ui->TextLiczbaTucznikow->text(),
                                            ui->TextLiczbaProsiat->text(), ui->TextLiczbaWarchlakow->text(),
                                            ui->TextLiczbaKnurow->text()}));
}

// Turns the chosen mode into the number to take. No mode empties the box. With "Ubój gospodarczy"
// the number equals the total, so 12 pigs give 12 and an empty total gives 0. The other modes go
// by LiczDoPobrania.
void FormASF14Perlustracja::wybranyTryb(const QString& t) {
    if (t.isEmpty()) {
        ui->TextDoPobrania->clear();
        return;
    }
    const QString ogolem = ui->TextLiczbaSwin->text().trimmed();
    if (t == QStringLiteral("Ubój gospodarczy")) {
        ui->TextDoPobrania->setText(ogolem.isEmpty() ? QStringLiteral("0") : ogolem);
        return;
    }
    // A total that does not read as a whole number counts as 0. When LiczDoPobrania has no answer,
    // the box keeps what it held.
    if (const auto n = LiczDoPobrania(CalkowitaWpisana(ogolem, Gramatyka::ZWykladnikiem).value_or(0), t))
        ui->TextDoPobrania->setText(QString::number(*n));
}

// The way back from tryb(): stored text to radio button. "Ubój gospodarczy" is accepted only for a
// kind that offers it, because its button is hidden in the other twin.
void FormASF14Perlustracja::ustawTryb(const QString& t) {
    if (t.isEmpty()) ui->OptionBrak->setChecked(true);
    else if (t == QLatin1String("Normalne")) ui->OptionNormalne->setChecked(true);
    else if (t == QLatin1String("Intensywne")) ui->OptionIntensywne->setChecked(true);
    else if (rodzaj_.ubojGospodarczy && t == QStringLiteral("Ubój gospodarczy")) ui->OptionUbojGospodarczy->setChecked(true);
}

// With none of the named modes checked the result is empty text, which is how OptionBrak is
// stored.
QString FormASF14Perlustracja::tryb() const {
    if (ui->OptionNormalne->isChecked()) return QStringLiteral("Normalne");
    if (ui->OptionIntensywne->isChecked()) return QStringLiteral("Intensywne");
    if (rodzaj_.ubojGospodarczy && ui->OptionUbojGospodarczy->isChecked()) return QStringLiteral("Ubój gospodarczy");
    return QString();
}

// --- The record frame ---------------------------------------------------------------------

void FormASF14Perlustracja::dodaj() {
    // The list is locked before anything else, so the current record cannot change while the frame
    // is filled. The boxes are then emptied or given a proposal, because the frame still holds
    // what the last record left in it.
    try {
        Klawisze(false);
        wspolne::PokazRamke(ui->FrameProbka, rodzaj_.tytulNowy);
        ZapamietanyNr.clear();
        idPoprawianego = -1;
        QLineEdit* nr = ui->TextNrPerlustracji;
        // An empty list starts at number 1. Otherwise NastepnyNumerRekordu proposes a number. When
        // it has none, the box is left empty for the user, with a message if the kind has
        // infoOstatniNr set.
        if (DataProbka->pusty()) {
            nr->setText(QStringLiteral("1"));
        } else {
            powiaz();
            if (const auto n = NastepnyNumerRekordu(g().BazaProgramu, rodzaj_)) {
                nr->setText(QString::number(*n));
            } else {
                nr->clear();
                if (rodzaj_.infoOstatniNr)
                    PokazInfo(QStringLiteral("Ostatni nr perlustracji: ") + DataProbka->tekst(rodzaj_.kolumnaNr) +
                                  QStringLiteral(" nie jest w pełni numeryczny dlatego nie mogę zaproponować kolejnego!") +
                                  QStringLiteral("\r") + QStringLiteral("Wprowadź ręcznie!"),
                              QStringLiteral("INFORMACJA"));
            }
        }
        ui->TextDataPerlustracji->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
        for (const auto& [pole, kolumna] : polaTekstowe()) ustawTekst(pole, QString());
        // Emptying a count box that held something fires liczSwinie, so the total is recounted
        // along the way.
        for (const auto& [pole, kolumna] : PolaLiczb()) ustawTekst(pole, QString());
        if (rodzaj_.oswiadczenie) {
            ui->CheckOswiadczenie->setChecked(false);
            ui->TextPlikOswiadczenie->clear();
            ui->CheckKontrola->setChecked(false);
            ui->CheckKontrolaUchybienia->setChecked(false);
        }
        ui->OptionBrak->setChecked(true);
        ui->TextDoPobrania->clear();
        for (QComboBox* c : {ui->ComboDecyzjaKomisji, ui->ComboRozporzadzenia}) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        ui->TextUwagi->clear();
        // From here zapisz passes -1 as the id, which asks for a new row.
        Dodawanie = true;
        ui->TextNrGospod->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void FormASF14Perlustracja::popraw() {
    // With no current record there is nothing to correct, and the return comes before the buttons
    // are locked.
    const auto r = DataProbka->biezacy();
    if (!r) return;
    try {
        Klawisze(false);
        Dodawanie = false;
        ZapamietanyNr = r->text(rodzaj_.kolumnaNr);
        // The id, not the number, tells zapisz which row to change, so the number itself can be
        // corrected.
        idPoprawianego = DataProbka->id();
        wspolne::PokazRamke(ui->FrameProbka, rodzaj_.tytulKorekta);
        auto t = [&](const QString& k) { return r->text(k); };
        ui->TextNrPerlustracji->setText(ZapamietanyNr);
        ui->TextNrGospod->setText(t(QStringLiteral("NRGOSPOD")));
        // A missing date shows as an empty box; only a value that is there is converted.
        const QVariant data = r->value(rodzaj_.kolumnaData);
        ui->TextDataPerlustracji->setText(data.isNull() ? QString() : dataTekst(data.toDate()));
        // NRGOSPOD is passed over because its box was filled above.
        for (const auto& [pole, kolumna] : polaTekstowe())
            if (kolumna != QLatin1String("NRGOSPOD")) ustawTekst(pole, t(kolumna));
        for (const auto& [pole, kolumna] : PolaLiczb()) ustawTekst(pole, t(kolumna));
        if (rodzaj_.oswiadczenie) {
            ui->CheckOswiadczenie->setChecked(t(QStringLiteral("Oswiadczenie")) == Tak);
            ui->TextPlikOswiadczenie->setText(t(QStringLiteral("PlikOswiadczenie")));
        }
        ustawTryb(t(QStringLiteral("Probkobranie")));
        // The stored total and number to take win over what the handlers worked out.
        ui->TextLiczbaSwin->setText(t(QStringLiteral("LiczbaSwin")));
        ui->TextDoPobrania->setText(t(QStringLiteral("DoPobrania")));
        if (rodzaj_.oswiadczenie) {
            ui->CheckKontrola->setChecked(t(QStringLiteral("Kontrola")) == Tak);
            ui->CheckKontrolaUchybienia->setChecked(t(QStringLiteral("KontrolaUchybienia")) == Tak);
        }
        // setEditText shows the stored words even when the list has no such entry, and
        // currentText() in zapisz reads the same text back.
        ui->ComboDecyzjaKomisji->setEditText(t(QStringLiteral("DecyzjaKomisji")));
        ui->ComboRozporzadzenia->setEditText(t(QStringLiteral("Rozporzadzenia")));
        ui->TextUwagi->setPlainText(t(QStringLiteral("Uwagi")));
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

// Checks first and writes second. A refused field or text length returns before the database is
// touched, with the frame still open and the typed values kept.
void FormASF14Perlustracja::zapisz() {
    const QString nrTekst = ui->TextNrPerlustracji->text();
    if (const auto o = SprawdzRekord(rodzaj_, ui->TextUwagi->toPlainText(), ui->TextDataPerlustracji->text(), nrTekst)) {
        PokazOdmowe(this, *o);
        return;
    }
    if (!DlugosciPolPrzyjete(ui->FrameProbka)) return;
    try {
        // Dereferenced without a test, so SprawdzRekord must already have refused a number that
        // does not read as a whole one in this grammar.
        const qint64 nr = *CalkowitaWpisana(nrTekst.trimmed(), Gramatyka::ZWykladnikiem);
        QVariantMap w;
        w.insert(rodzaj_.kolumnaData, DataPola(ui->TextDataPerlustracji->text()).value_or(QDate()));
        // The map is keyed by column. Boxes and columns are paired by the same two lists that
        // popraw fills the frame from, so reading and writing stay in step.
        for (const auto& [pole, kolumna] : polaTekstowe()) w.insert(kolumna, tekst(pole).trimmed());
        for (const auto& [pole, kolumna] : PolaLiczb()) w.insert(kolumna, WartoscLiczby(tekst(pole)));
        if (rodzaj_.oswiadczenie) {
            w.insert(QStringLiteral("Oswiadczenie"), tekstTak(ui->CheckOswiadczenie->isChecked()));
            w.insert(QStringLiteral("PlikOswiadczenie"), ui->TextPlikOswiadczenie->text());
            w.insert(QStringLiteral("Kontrola"), tekstTak(ui->CheckKontrola->isChecked()));
            w.insert(QStringLiteral("KontrolaUchybienia"), tekstTak(ui->CheckKontrolaUchybienia->isChecked()));
        }
        w.insert(QStringLiteral("Probkobranie"), tryb());
        w.insert(QStringLiteral("DoPobrania"), WartoscDoPobrania(ui->TextDoPobrania->text()));
        w.insert(QStringLiteral("DecyzjaKomisji"), ui->ComboDecyzjaKomisji->currentText());
        w.insert(QStringLiteral("Rozporzadzenia"), ui->ComboRozporzadzenia->currentText());
        w.insert(QStringLiteral("Uwagi"), ui->TextUwagi->toPlainText().trimmed());
        // An id of -1 asks for a new row, any other for a change of that row. When no id comes
        // back the number was refused: the warning names the number box and the frame stays open.
        const auto id = ZapiszRekord(g().BazaProgramu, rodzaj_, w, nr, Dodawanie ? -1 : idPoprawianego);
        if (!id) {
            PokazOdmowe(this, Odmowa{0, OstrzezenieNumeru(rodzaj_, nrTekst), ui->TextNrPerlustracji->objectName()});
            return;
        }
        // The refresh is given the id of the saved row, and the current row is marked after it.
        // The frame is hidden only then, so an error up to this point leaves it open.
        DataProbka->odswiez(*id);
        ZaznaczWiersz(ui->DBGridProbka);
        ui->FrameProbka->hide();
        Klawisze(true);
    } catch (const Blad&) {
        // The frame stays open for a correction or "Anuluj": the buttons as it set them.
        PokazBlad(Powiadom);
    }
}

// Writes nothing. Dodawanie and idPoprawianego keep their values; dodaj and popraw set them anew
// for the next save.
void FormASF14Perlustracja::anuluj() {
    ui->FrameProbka->hide();
    Klawisze(true);
}

// The empty test comes before the question, so it is asked only when there is a record to delete.
// The refresh gets no id, since the deleted row cannot be returned to.
void FormASF14Perlustracja::usun() {
    if (DataProbka->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć próbkę?"), QStringLiteral("USUWANIE!"))) return;
    try {
        UsunRekord(g().BazaProgramu, rodzaj_, DataProbka->id());
        DataProbka->odswiez();
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

void FormASF14Perlustracja::kalendarz() { wspolne::DataZKalendarza(ui->TextDataPerlustracji); }

void FormASF14Perlustracja::pobierzGospodarstwo() {
    // A code starting with 14 adds a second plan code, the kind's own with M at its end: a
    // kodPlanu of X would give XM. For other codes the second one is empty.
    const bool monitoring = EtykietaGlowna(QStringLiteral("LabelKodPiw")).startsWith(QLatin1String("14"));
    // The boxes are given by position, the surname last, so their order must match the members of
    // PolaSiedzibySwin.
    const wspolne::PolaSiedzibySwin p{ui->TextNrGospod, ui->TextWlascicielImie, ui->TextSiedzibaGmina,
                                      ui->TextSiedzibaMiejscowosc, ui->TextSiedzibaUlica, ui->TextWlascicielNazwisko};
    wspolne::PobierzSiedzibe(p, ui->CheckPobierzPlan->isChecked(), rodzaj_.kodPlanu,
                             monitoring ? rodzaj_.kodPlanu + QStringLiteral("M") : QString(), QStringLiteral("SWINIE"));
}


}  // namespace tavrel::asf
