/*
 * Shows the samples of one herd seat in a grid and adds or edits one at a time in a frame over it.
 * przygotuj has to succeed before the window is shown: the list, the proposed numbers and the
 * saves take the batch and herd-seat keys from the header labels. NowaProbka and the three
 * Stary... values separate a new sample from an edited one. A save reads the controls into a
 * ProbkaOpisowa, passes it through the programme's own check and write functions in Opis, and then
 * closes the frame, reopens it for editing or starts the next sample through callbacks.
 */
#include "programmes/common/OknoProbekSwin.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/wybor.h"
#include "platform/messages.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/okno_probek.h"
#include "programmes/common/partie.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/common/OknoPartiiSwin.h"
#include "ui_OknoProbekSwin.h"

#include <QHeaderView>

namespace tavrel::wspolne {

namespace {

// popraw and zapisz report a caught Blad with this wording, dodaj with the one below it.
const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QColor Czerwony(255, 0, 0);

// Leaves neither a selected entry nor typed text. The boxes are read through currentText, so a
// leftover would be saved with the next sample.
void wyczysc(QComboBox* c) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

}  // namespace

OknoProbekSwin::OknoProbekSwin(OpisOknaProbekSwin opis, QWidget* rodzic)
    : QDialog(rodzic), Opis(std::move(opis)), ui(std::make_unique<Ui::OknoProbekSwin>()) {
    ui->setupUi(this);
    setObjectName(Opis.nazwa);
    setWindowTitle(Opis.tytul);
    ui->LabTytul->setText(Opis.kod);
    // The six pointers in ui are not reset after the deletion, so code touching these controls has
    // to test Opis.pcr first, as the methods below do. The deletion stands before UstawOknoProbek,
    // which is handed the window's controls.
    for (QWidget* w : {static_cast<QWidget*>(ui->LabPCR), static_cast<QWidget*>(ui->ComboPCR),
                       static_cast<QWidget*>(ui->LabNrIdentProbki), static_cast<QWidget*>(ui->TextNrIdentProbki),
                       static_cast<QWidget*>(ui->LabUzytkowosc), static_cast<QWidget*>(ui->ComboUzytkowosc)})
        if (!Opis.pcr) delete w;  // a programme without them has no such controls
    // The shared set-up gets callbacks, not values: NowaProbka is read when asked for, so the
    // answer follows the frame's current state.
    ramki = UstawOknoProbek(OknoProbekZ(this, *ui), Opis.nazwa,
                                     {[this] { aktywacja(); }, [this] { return NowaProbka; }, [this] { anuluj(); },
                                      [this] { zapisz(); }});
    DataBad = new ZrodloDanych(QStringLiteral("DataBad"), Opis.kolumny, this);
    DataBad->ustawSiatke(ui->DBGridBad);
    connect(DataBad, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridBad); });
    connect(ui->DBGridBad->horizontalHeader(), &QHeaderView::sectionClicked, this, &OknoProbekSwin::sortuj);

    connect(ui->ComZamk, &QPushButton::clicked, this, &OknoProbekSwin::hide);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &OknoProbekSwin::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &OknoProbekSwin::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &OknoProbekSwin::usun);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &OknoProbekSwin::zapisz);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &OknoProbekSwin::anuluj);
    connect(ui->ComUtworz, &QPushButton::clicked, this, &OknoProbekSwin::kolczykZNrGospod);
    connect(ui->ComUtworzKodKr, &QPushButton::clicked, this, &OknoProbekSwin::nastepnyKod);
    // editTextChanged fires for text set by code as well as for typing. Loading a different
    // species therefore rebuilds the sex list and empties the sex box, so a sex has to be put in
    // after the species or it is lost.
    connect(ui->ComboGatunek, &QComboBox::editTextChanged, this, &OknoProbekSwin::plciGatunku);
    connect(ui->CheckAll, &QCheckBox::toggled, this, &OknoProbekSwin::zaznaczWszystkie);
    connect(ui->CheckNast, &QCheckBox::toggled, this, &OknoProbekSwin::nastepna);
    connect(ui->CheckNieBadaj, &QCheckBox::toggled, this, &OknoProbekSwin::nieBadaj);

    // The lists are this programme's; none is chosen until the operator chooses.
    QList<std::pair<QComboBox*, QStringList>> listy{{ui->ComboElisa, WynikiSwin()},
                                                    {ui->ComboWynik, WynikiSwin()},
                                                    {ui->ComboStwierdzono, StwierdzonoSwin()},
                                                    {ui->ComboZgospodarstwa, ZgospodarstwaSwin()},
                                                    {ui->ComboZachowanie, ZachowanieSwin()},
                                                    {ui->ComboZnalezione, ZnalezioneSwin()}};
    if (Opis.pcr)
        listy << std::pair{ui->ComboPCR, WynikiSwin()}
              << std::pair{ui->ComboUzytkowosc, Opis.uzytkowosci};
    for (const auto& [c, l] : listy) {
        c->clear();
        c->addItems(l);
        // Qt selects the first entry when items are added to an empty box, so the clearing has to
        // follow addItems; done before it, the first result on the list would stand as chosen.
        wyczysc(c);
    }
    wyczysc(ui->ComboWiek);
    // Until a species is first put in, the sex list holds the two general sexes.
    wyczysc(ui->ComboPlec);
}

// The registry entry goes while the window is still whole; the members, ui among them, are
// destroyed only after this body.
OknoProbekSwin::~OknoProbekSwin() { slowniki::RejestrWyboru::wyrejestruj(this); }

// The label text is the store of the key. Text that is no number gives 0: " 57 " reads as 57, an
// empty label as 0.
qint64 OknoProbekSwin::partiaG() const { return ui->LabPartiaG->text().trimmed().toLongLong(); }
qint64 OknoProbekSwin::partia() const { return ui->LabPartia->text().trimmed().toLongLong(); }

// Returns false when the batch has no herd seat, before anything in this window has changed.
bool OknoProbekSwin::przygotuj(OknoPartiiSwin& partie) {
    ZrodloDanych* siedziby = partie.zrodloSiedzib();
    if (siedziby->pusty()) return false;
    // A frame left open belongs to the herd seat shown before: dropped.
    if (!ui->FrameProbka->isHidden()) anuluj();
    // Not owned, only remembered: kontekst and kolczykZNrGospod later read the batch window's
    // current rows through it, so that window has to outlive their use.
    Partie = &partie;
    // Every opening sets the window up, the double click on the batch list too.
    g().InicjujOkno = true;
    // The header comes before the list, because powiazListe filters by partiaG(), which is read
    // from a header label.
    PokazNaglowekProbek(NaglowekProbekZ(*ui), *partie.zrodloPartii(), *siedziby);
    powiazListe(QStringLiteral("NrProbki"));
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiProbka"));
    return true;
}

// The rows are chosen by herd seat alone; callers differ only in the order: NrProbki at the
// opening, the clause SortujProbki hands back after a click on a column heading.
void OknoProbekSwin::powiazListe(const QString& kolejnosc) {
    DataBad->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("PartiaG = ?"), {partiaG()}, kolejnosc);
}

// Every activation: the operator's kind closes the result lists. Once per opening: the
// species, the bar-code builder of voivodeship "12", the ear-tag length of "16".
void OknoProbekSwin::aktywacja() {
    // Trimmed and upper-cased, so " Operator " counts too. It stands before the InicjujOkno test
    // so that a change of user takes effect at the next activation, not the next opening.
    const bool operator_ = g().OperatorRodzaj.trimmed().toUpper() == QLatin1String("OPERATOR");
    for (QComboBox* c : wyniki()) c->setEnabled(!operator_);
    if (!g().InicjujOkno) return;
    ui->ComboGatunek->setEditText(QStringLiteral("Świnia"));
    // Called outright because the line above raises no signal when the box already reads "Świnia".
    plciGatunku();
    g().InicjujOkno = false;
    const QString woj = Wojewodztwo(KodAktywny());
    if (woj == QLatin1String("12")) ui->ComUtworzKodKr->show();
    // Voivodeship "16" gets 17 characters and the others 14, in both number fields. Qt cuts text
    // longer than the limit, so the limit has to be set before a sample is loaded.
    const int dlugosc = woj == QLatin1String("16") ? 17 : 14;
    ui->TextNrKolczyka->setMaxLength(dlugosc);
    ui->TextNrInd->setMaxLength(dlugosc);
}

// The result lists: ELISA, overall and, where the programme has it, PCR.
QList<QComboBox*> OknoProbekSwin::wyniki() const {
    QList<QComboBox*> w{ui->ComboElisa, ui->ComboWynik};
    if (Opis.pcr) w << ui->ComboPCR;
    return w;
}

// The sex list of the species written exactly; the sex box emptied with it.
void OknoProbekSwin::plciGatunku() {
    ui->ComboPlec->clear();
    ui->ComboPlec->addItems(PlciSwiniIDzika(ui->ComboGatunek->currentText()));
    wyczysc(ui->ComboPlec);
}

// Funk is false while the sample frame is open: the row under it must not be changed, deleted or
// sorted away, since zapisz takes the id of the current row only when saving. anuluj and the catch
// blocks switch the buttons back on.
void OknoProbekSwin::Klawisze(bool Funk, bool) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->DBGridBad}, Funk);
    DataBad->setEnabled(Funk);
}

void OknoProbekSwin::sortuj(int kolumna) {
    SortujProbki(*DataBad, Sortowanie, kolumna, [this](const QString& porzadek) { powiazListe(porzadek); });
}

void OknoProbekSwin::uklad() { ramki->uloz(); }

void OknoProbekSwin::pokazOdmowe(const Odmowa& o) { PokazOdmowe(this, o); }

// Reads the frame as it stands and checks nothing; that is left to Opis.sprawdz. Without PCR, the
// three fields tied to it keep their defaults.
ProbkaOpisowa OknoProbekSwin::probka() const {
    ProbkaOpisowa p;
    CzytajProbke(PolaProbkiZ(*ui), p);
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    p.elisa = ui->ComboElisa->currentText();
    p.wynik = ui->ComboWynik->currentText();
    if (Opis.pcr) {
        p.pcr = ui->ComboPCR->currentText();
        p.nrIdentProbki = ui->TextNrIdentProbki->text();
        p.uzytkowosc = ui->ComboUzytkowosc->currentText();
    }
    p.stwierdzono = ui->ComboStwierdzono->currentText();
    p.zgospodarstwa = ui->ComboZgospodarstwa->currentText();
    p.zachowanie = ui->ComboZachowanie->currentText();
    p.statusZdrowotny = ui->TextStatusZdrowotny->text();
    p.znalezione = ui->ComboZnalezione->currentText();
    p.opisOkolicznosci = ui->TextOpisOkolicznosci->toPlainText();
    return p;
}

KontekstProbkiOpisowej OknoProbekSwin::kontekst() const {
    // Only the KontekstProbki part is assigned below, and by position, so the values have to keep
    // the order of that struct's fields. The last one is empty for a new sample or an empty list,
    // when there is no row to pass over.
    KontekstProbkiOpisowej k;
    // The edited row is passed over by the look-ups: it is no duplicate of itself.
    static_cast<KontekstProbki&>(k) = {
        g().BazaProgramu, partia(),         partiaG(),        NowaProbka, StaryNrStado,
        StaryNrProbki,    StaryKodKreskowy, NowaProbka || DataBad->pusty() ? std::nullopt : std::optional<qint64>(DataBad->id())};
    if (Partie && !Partie->zrodloPartii()->pusty()) k.zwierzeta = Partie->zrodloPartii()->tekst(Partie->opis().partia.kolumnaZwierzat);
    return k;
}

// ================================================================== add, edit, delete

void OknoProbekSwin::wyczyscOkolicznosci() {
    for (QComboBox* c : {ui->ComboStwierdzono, ui->ComboZgospodarstwa, ui->ComboZachowanie, ui->ComboZnalezione})
        wyczysc(c);
    ui->TextStatusZdrowotny->clear();
    ui->TextOpisOkolicznosci->clear();
    // These two count as circumstances, so they are emptied here and stay filled through a series,
    // unlike the results, which dodaj clears each time.
    if (Opis.pcr) {
        wyczysc(ui->ComboUzytkowosc);
        ui->TextNrIdentProbki->clear();
    }
}

// A new sample: the next numbers proposed, or (in a series) those the series set; species,
// sex and age unit carry over, in a series the circumstances too. Every new sample starts
// as one that can be tested.
void OknoProbekSwin::dodaj() {
    try {
        Klawisze(false);
        OtworzNowaProbke(ui->FrameProbka, ui->CheckAll, ui->CheckAutoKodKr);
        uklad();
        // kontekst hands these three on, so numbers left from a sample edited earlier would
        // otherwise go into the check of the new one.
        StaryNrProbki.clear();
        StaryNrStado.clear();
        StaryKodKreskowy.clear();
        if (!ui->CheckNast->isChecked()) {
            // The first number is counted within the herd seat, the second within the whole batch,
            // hence the different keys. Both are only proposals that the operator can overwrite.
            ui->TextNrStado->setText(QString::number(NastepnyNrStado(g().BazaProgramu, partiaG())));
            ui->TextNrProbki->setText(QString::number(NastepnyNrProbki(g().BazaProgramu, partia())));
            ui->TextKodKreskowy->clear();
            wyczyscOkolicznosci();
        }
        ui->TextUwagi->clear();
        ui->ComboUwagi->setEditText(QString());
        ui->TextNrKolczyka->clear();
        ui->TextNrInd->clear();
        ui->TextWiek->clear();
        // Unticking runs nieBadaj with false, which only resets the colour and asks nothing.
        ui->CheckNieBadaj->setChecked(false);
        for (QComboBox* c : wyniki()) wyczysc(c);
        NowaProbka = true;
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void OknoProbekSwin::popraw() {
    if (DataBad->pusty()) return;
    try {
        // Set before OpcjeEdycji, which is handed CheckAll: the handler of that box passes
        // NowaProbka on and must already see an edit.
        NowaProbka = false;
        OpcjeEdycji(opcje(), ui->CheckAll, ui->CheckAutoKodKr);
        Klawisze(false);
        PokazRamke(ui->FrameProbka, QStringLiteral("EDYCJA PRÓBKI"));
        uklad();
        auto t = [this](const char* n) { return TekstDoPola(DataBad->pole(QString::fromLatin1(n))); };
        // The numbers as they were on opening; kontekst gives them to the check next to the ones
        // now in the frame.
        StaryNrProbki = t("NrProbki");
        StaryNrStado = t("NrStado");
        StaryKodKreskowy = t("KodKreskowy");
        WczytajProbke(PolaProbkiZ(*ui), *DataBad);
        // The results go in before CheckNieBadaj is set, because a yes to its question empties
        // them; loaded afterwards, they would come back beside the tick.
        ui->ComboElisa->setEditText(t("Elisa"));
        ui->ComboWynik->setEditText(t("Wynik"));
        if (Opis.pcr) {
            ui->ComboPCR->setEditText(t("PCR"));
            ui->TextNrIdentProbki->setText(t("NrIdentProbki"));
        }
        // Ticked here, the box asks its own question about the results loaded above.
        ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
        if (Opis.pcr) ui->ComboUzytkowosc->setEditText(t("Uzytkowosc"));
        ui->ComboStwierdzono->setEditText(t("Stwierdzono"));
        ui->ComboZgospodarstwa->setEditText(t("Zgospodarstwa"));
        ui->ComboZachowanie->setEditText(t("Zachowanie"));
        ui->TextStatusZdrowotny->setText(t("StatusZdrowotny"));
        ui->ComboZnalezione->setEditText(t("Znalezione"));
        ui->TextOpisOkolicznosci->setPlainText(t("OpisOkolicznosci"));
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void OknoProbekSwin::usun() { UsunProbke(*DataBad); }

// Also the way a successful save closes the frame, and how przygotuj drops one left open.
// Unticking CheckNast ends a series, so the next dodaj proposes fresh numbers. The fields keep
// their text until dodaj or popraw refills them.
void OknoProbekSwin::anuluj() {
    ui->FrameProbka->hide();
    ui->CheckNast->setChecked(false);
    Klawisze(true);
}

// ================================================================== option chains

void OknoProbekSwin::zaznaczWszystkie(bool z) { ZaznaczWszystkieOpcje(opcje(), NowaProbka, z); }
void OknoProbekSwin::nastepna(bool z) { NastepnaProbka(opcje(), NowaProbka, z); }
OpcjeNastepnej OknoProbekSwin::opcje() const { return OpcjeNastepnejZ(*ui); }

// The colour follows the box both ways, but only ticking leads to the question. A no keeps the
// results and leaves the box ticked.
void OknoProbekSwin::nieBadaj(bool z) {
    KolorCheck(ui->CheckNieBadaj, z, Czerwony);
    if (!z) return;
    if (!WyczyscicWyniki()) return;
    for (QComboBox* c : wyniki()) wyczysc(c);
}

// ================================================================== save

void OknoProbekSwin::zapisz() {
    try {
        const ProbkaOpisowa p = probka();
        const KontekstProbkiOpisowej k = kontekst();
        // Only an outright Yes counts as consent; whatever else msg::ask returns is taken as a no.
        const auto pytaj = [](const msg::Box& b) { return msg::ask(b) == msg::Answer::Yes; };
        // A refusal, here or from the write below, returns with the frame still open and the input
        // intact, so the operator can correct it and save again.
        if (const auto o = Opis.sprawdz(p, k, pytaj)) return pokazOdmowe(*o);
        // No id means a new row, an id the row to update. The id is that of the current row, which
        // is still the edited one because the grid is disabled.
        const WynikProbki w = Opis.zapisz(p, k, NowaProbka ? std::nullopt : std::optional<qint64>(DataBad->id()));
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        // Refreshed with the saved id before the follow-up steps, since one of them may call
        // popraw, which loads the current row.
        DataBad->odswiez(w.id);
        PoZapisieProbki(
            *DataBad, opcje(), PolaSeriiZ(*ui), ZapisanaZ(p), NowaProbka, [this] { anuluj(); },
            [this] { popraw(); },
            [this] {
                dodaj();
                return true;
            });
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

// ================================================================== ear tag and bar code

void OknoProbekSwin::kolczykZNrGospod() {
    // Partie is null until przygotuj has succeeded once. The tag is built from NrGospod of the
    // batch window's current herd seat and replaces whatever the field held.
    if (!Partie || Partie->zrodloSiedzib()->pusty()) return;
    ui->TextNrKolczyka->setText(KolczykZNrGospod(Partie->zrodloSiedzib()->tekst(QStringLiteral("NrGospod"))));
}

// With no sample in this herd seat, the code goes on from the batch's latest herd seat that has samples.
void OknoProbekSwin::nastepnyKod() {
    // Whether this herd seat has samples is judged by the bound list, not by a query of its own,
    // so the list has to belong to the herd seat in the header.
    UtworzKodKreskowy(ui->TextKodKreskowy, partia(), partiaG(), !DataBad->pusty(), true);
}

}  // namespace tavrel::wspolne
