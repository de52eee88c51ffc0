/*
 * Drives the controls of one inspection as two linked lists, the controls and the shortcomings of
 * the current one. przygotuj keeps the database and writes the inspection's number into a label,
 * from which nrPerlustracji() reads it for the queries. A change of row in DataK runs naKontroli,
 * which binds DataU to that control. Adding or correcting in either list opens a frame and locks
 * both halves through ramkaOtwarta; a successful save or a cancel unlocks them. The way the window
 * is closed decides in done() whether it is kept or destroyed.
 */
#include "programmes/asf/inspections/FormASF14PerlustracjaKontrola.h"
#include "platform/desktop/okna/odmowa.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/asf/inspections/kontrole_asf14.h"
#include "programmes/asf/inspections/rekordy_asf14.h"
#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/plik_pdf.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormASF14PerlustracjaKontrola.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/proponowany_numer.h"
#include "platform/liczby.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextCursor>

namespace tavrel::asf {

using wspolne::ZrodloDanych;

namespace {

// Stored for a ticked shortcomings box, with empty text for an unticked one. poprawK ticks the box
// only on an exact match with this word.
const QString OdpowiedzTak = QStringLiteral("Tak");

// The save of either frame: the number box's refusal said, else the row written by `zapisz`
// (a number another row holds is said, the focus on the box). Its id; nothing when refused.
std::optional<qint64> zapiszWpis(QWidget* okno, RodzajWpisu r, QLineEdit* pole,
                                 const std::function<std::optional<qint64>(qint16)>& zapisz) {
    // Read once, so the check, the conversion and the warning all speak of the same text.
    const QString nrTekst = pole->text();
    if (const auto o = SprawdzNumerWpisu(r, nrTekst)) {
        PokazOdmowe(okno, *o);
        return std::nullopt;
    }
    // NumerWpisu runs only on text that SprawdzNumerWpisu has let through. On either kind of
    // refusal the user has already been told when the caller gets nothing back, so the caller just
    // returns with its frame open.
    const auto id = zapisz(NumerWpisu(nrTekst));
    if (!id) PokazOdmowe(okno, Odmowa{0, OstrzezenieNumeruWpisu(r, nrTekst), pole->objectName()});
    return id;
}

// Holds the one controls window. After done() has the window destroyed, the pointer is null again
// and instancja makes a new one.
QPointer<FormASF14PerlustracjaKontrola>& zaladowanaKontrola() {
    static QPointer<FormASF14PerlustracjaKontrola> okno;
    return okno;
}

}  // namespace

FormASF14PerlustracjaKontrola::FormASF14PerlustracjaKontrola(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormASF14PerlustracjaKontrola>()) {
    ui->setupUi(this);
    // The shortcoming's text and its remarks hold lines: Enter starts a new one there.
    PilnujUwag(ui->TextUchybienia, {PoEnterze::NowyWiersz});
    PilnujUwag(ui->TextUwagiU, {PoEnterze::NowyWiersz});
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Each pair is a column heading and the field shown under it. The window is the parent of both
    // sources and destroys them with itself.
    DataK = new ZrodloDanych(QStringLiteral("DataK"),
                             {{QStringLiteral("Numer kontroli"), QStringLiteral("NrKontroli")},
                              {QStringLiteral("Uchybienia"), QStringLiteral("Uchybienia")},
                              {QStringLiteral("Skan protokołu ASF"), QStringLiteral("PlikSkanProtokoluASF")},
                              {QStringLiteral("Wszczęcie Postępowania"), QStringLiteral("PlikWszczeciePostepowania")},
                              {QStringLiteral("Decyzja"), QStringLiteral("Decyzja")},
                              {QStringLiteral("Uwagi"), QStringLiteral("Uwagi")}},
                             this);
    DataU = new ZrodloDanych(QStringLiteral("DataU"),
                             {{QStringLiteral("Numer uchybienia"), QStringLiteral("NrUchybienia")},
                              {QStringLiteral("Uchybienie"), QStringLiteral("Uchybienia")},
                              {QStringLiteral("Uwagi"), QStringLiteral("Uwagi")}},
                             this);
    DataK->ustawSiatke(ui->DBGridK);
    DataU->ustawSiatke(ui->DBGridU);
    for (QTableView* s : {ui->DBGridK, ui->DBGridU}) s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This link joins the two lists: a new current control reloads its shortcomings. A change of
    // row in DataU only marks the row.
    connect(DataK, &ZrodloDanych::wierszZmieniony, this, &FormASF14PerlustracjaKontrola::naKontroli);
    connect(DataU, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridU); });
    // Keeps Enter in a box from pressing a button, as a QDialog would let an auto-default one be
    // pressed.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The control's remarks stay on one line, the caret at their end.
    PilnujUwag(ui->TextUwagi, {PoEnterze::NaKoniec});
    // lineEdit() exists only while the combo is editable, so the form must leave ComboDecyzja
    // editable. Decisions are cut at 50 characters as they are typed.
    ui->ComboDecyzja->lineEdit()->setMaxLength(50);
    ui->ComboDecyzja->setCurrentIndex(-1);
    // Without NoInsert, Enter in an editable combo would add the typed text to its list.
    for (QComboBox* c : {ui->ComboDecyzja, ui->ComboUchybienia}) c->setInsertPolicy(QComboBox::NoInsert);
    ui->FrameK->hide();
    ui->FrameU->hide();
    wspolne::PilnujZmian({ui->FrameK, ui->FrameU});

    // The typical shortcomings, read once while the window is made.
    const ListaUchybien lista = CzytajUchybienia(places::local(PlikUchybien()));
    ui->ComboUchybienia->addItems(lista.wpisy);
    // Filling an empty combo selects its first entry, so the choice is taken back after addItems.
    ui->ComboUchybienia->setCurrentIndex(-1);
    // A failed read is told to the user and the window is still made; a shortcoming can be typed
    // by hand without the list.
    if (lista.blad) msg::ask(KomunikatImportuUchybien(*lista.blad));

    connect(ui->ComZamk, &QPushButton::clicked, this, [this] {
        DataK->wyczysc();
        DataU->wyczysc();
        // Set before accept(), because accept() runs done(), which reads the flag to decide
        // whether the window is kept.
        zamknij_ = true;
        accept();
    });
    connect(ui->ComDodajK, &QPushButton::clicked, this, &FormASF14PerlustracjaKontrola::dodajK);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormASF14PerlustracjaKontrola::poprawK);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormASF14PerlustracjaKontrola::usunK);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapiszK(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormASF14PerlustracjaKontrola::anulujK);
    connect(ui->ComDodajU, &QPushButton::clicked, this, &FormASF14PerlustracjaKontrola::dodajU);
    connect(ui->ComPoprawU, &QPushButton::clicked, this, &FormASF14PerlustracjaKontrola::poprawU);
    connect(ui->ComUsunU, &QPushButton::clicked, this, &FormASF14PerlustracjaKontrola::usunU);
    PolaczZapis(ui->ComZapiszFrU, this, [this] { zapiszU(); });
    connect(ui->ComAnulujFrU, &QPushButton::clicked, this, &FormASF14PerlustracjaKontrola::anulujU);
    // activated fires on a choice by the user and not on setCurrentIndex, so the reset inside
    // wybranoUchybienie does not call it again.
    connect(ui->ComboUchybienia, &QComboBox::activated, this, &FormASF14PerlustracjaKontrola::wybranoUchybienie);
    connect(ui->ComPlikSkanProtokoluASF, &QPushButton::clicked, this,
            [this] { wspolne::WybierzPlikPdf(this, ui->TextPlikSkanProtokoluASF); });
    connect(ui->ComPlikWszczeciePostepowania, &QPushButton::clicked, this,
            [this] { wspolne::WybierzPlikPdf(this, ui->TextPlikWszczeciePostepowania); });
    connect(ui->ComOtworzPlikSkanProtokoluASF, &QPushButton::clicked, this,
            [this] { wspolne::OtworzPlikPdf(ui->TextPlikSkanProtokoluASF); });
    connect(ui->ComOtworzPlikWszczeciePostepowania, &QPushButton::clicked, this,
            [this] { wspolne::OtworzPlikPdf(ui->TextPlikWszczeciePostepowania); });
}

// Defined here, where the ui class is complete, because the unique_ptr cannot destroy a type that
// is only declared.
FormASF14PerlustracjaKontrola::~FormASF14PerlustracjaKontrola() = default;

// The parent counts only when the window is made; while it exists, later calls return it
// unchanged.
FormASF14PerlustracjaKontrola* FormASF14PerlustracjaKontrola::instancja(QWidget* rodzic) {
    QPointer<FormASF14PerlustracjaKontrola>& o = zaladowanaKontrola();
    if (!o) o = NoweOkno<FormASF14PerlustracjaKontrola>(rodzic);
    return o;
}

// Starts from a clean state: a frame left open for an earlier inspection is hidden and both lists
// are unlocked before the new one is loaded.
void FormASF14PerlustracjaKontrola::przygotuj(const sql::Database& baza, const sql::Row& perlustracja) {
    ui->FrameK->hide();
    ui->FrameU->hide();
    ramkaOtwarta(false);
    baza_ = baza;
    // Must be written before DataK is bound below, since nrPerlustracji() takes the number from
    // this label.
    ui->LabPartia->setText(perlustracja.text(QStringLiteral("NrPerlustracji")));
    ui->LabGosp->setText(perlustracja.text(QStringLiteral("NRGOSPOD")));
    ui->LabWlasciciel->setText(LiniaWlasciciela(perlustracja));
    const QVariant data = perlustracja.value(QStringLiteral("DataPerlustracji"));
    ui->LabData->setText(data.isNull() ? QString() : dataTekst(data.toDate()));
    DataK->powiaz(baza_, QStringLiteral("PerlustracjaKontrola"), QStringLiteral("NrPerlustracji = ?"), {nrPerlustracji()},
                  QStringLiteral("NrKontroli"));
}

// The label is the only place where the window keeps the inspection's number. Text that does not
// read as a whole number gives 0.
qint64 FormASF14PerlustracjaKontrola::nrPerlustracji() const { return CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0); }

// Covers the controls' half only; ramkaOtwarta adds the shortcomings' half. Closing is locked here
// too, so ComZamk cannot be used while a frame is open.
void FormASF14PerlustracjaKontrola::Klawisze(bool Funk, bool) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComZamk, ui->ComDodajK, ui->ComPopraw, ui->ComUsun, ui->DBGridK})
        w->setEnabled(Funk);
    DataK->setEnabled(Funk);
}

// While a frame is open neither list may change under it: the shortcomings' half is held
// with the controls' one, so a save always adds or edits what its frame was opened for.
void FormASF14PerlustracjaKontrola::ramkaOtwarta(bool otwarta) {
    Klawisze(!otwarta);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComDodajU, ui->ComPoprawU, ui->ComUsunU, ui->DBGridU})
        w->setEnabled(!otwarta);
    DataU->setEnabled(!otwarta);
}

// Keeps the second list in step with the first. It runs on each change of row in DataK, so it has
// to cope with an emptied list as well as with a new control.
void FormASF14PerlustracjaKontrola::naKontroli() {
    ZaznaczWiersz(ui->DBGridK);
    if (DataK->pusty()) {
        // No control: no shortcomings of an earlier inspection stay in view.
        DataU->wyczysc();
        ui->DBGridUCaption->setText(QStringLiteral("UCHYBIENIA"));
        return;
    }
    try {
        // Control numbers are looked up within one inspection, so both numbers are needed to find
        // the shortcomings. The values are given in the order of the question marks.
        DataU->powiaz(baza_, QStringLiteral("PerlustracjaUchybienia"), QStringLiteral("NrPerlustracji = ? AND NrKontroli = ?"),
                      {nrPerlustracji(), DataK->pole(QStringLiteral("NrKontroli"))}, QStringLiteral("NrUchybienia"));
        ZaznaczWiersz(ui->DBGridU);
        podpiszUchybienia();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// The caption holds the control's number and the count of rows in DataU, so it has to be written
// again after each reload of that list, as naKontroli, zapiszU and usunU do.
void FormASF14PerlustracjaKontrola::podpiszUchybienia() {
    ui->DBGridUCaption->setText(PodpisUchybien(DataK->tekst(QStringLiteral("NrKontroli")), DataU->ile()));
}

// --- Controls -----------------------------------------------------------------------------

void FormASF14PerlustracjaKontrola::dodajK() {
    // Both lists are locked before the frame is filled. If the next number cannot be read, the
    // catch hides the frame and unlocks them, so no half-filled frame stays open.
    try {
        ramkaOtwarta(true);
        wspolne::PokazRamke(ui->FrameK, QStringLiteral("NOWA POZYCJA"));
        wspolne::Zaproponuj(ui->TextNrKontroli, [&] { return NastepnyNrKontroli(baza_, nrPerlustracji()); });
        ui->CheckUchybienia->setChecked(false);
        ui->TextPlikSkanProtokoluASF->clear();
        ui->TextPlikWszczeciePostepowania->clear();
        ui->ComboDecyzja->setCurrentIndex(-1);
        ui->ComboDecyzja->setEditText(QString());
        ui->TextUwagi->clear();
        // dodawanieK decides in zapiszK whether -1 or idK is passed on; -1 asks for a new row.
        dodawanieK = true;
        idK = -1;
        ui->ComboDecyzja->setFocus();
    } catch (const Blad&) {
        ui->FrameK->hide();
        ramkaOtwarta(false);
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

// The test for a current row comes before the lock, since a return after it would leave both lists
// locked with no frame to close.
void FormASF14PerlustracjaKontrola::poprawK() {
    const auto r = DataK->biezacy();
    if (!r) return;
    ramkaOtwarta(true);
    dodawanieK = false;
    // The row is remembered by id, so its control number can be changed in the frame and the save
    // still finds it.
    idK = DataK->id();
    wspolne::PokazRamke(ui->FrameK, QStringLiteral("EDYCJA"));
    ui->TextNrKontroli->setText(r->text(QStringLiteral("NrKontroli")));
    ui->CheckUchybienia->setChecked(r->text(QStringLiteral("Uchybienia")) == OdpowiedzTak);
    ui->TextPlikSkanProtokoluASF->setText(r->text(QStringLiteral("PlikSkanProtokoluASF")));
    ui->TextPlikWszczeciePostepowania->setText(r->text(QStringLiteral("PlikWszczeciePostepowania")));
    ui->ComboDecyzja->setEditText(r->text(QStringLiteral("Decyzja")));
    ui->TextUwagi->setPlainText(r->text(QStringLiteral("Uwagi")));
    // setPlainText leaves the caret at the start; it is moved so that typing goes on after the
    // stored remarks.
    ui->TextUwagi->moveCursor(QTextCursor::End);
    ui->TextUwagi->setFocus();
}

// The values are gathered first, but ZapiszKontrole runs only inside the lambda, once zapiszWpis
// has accepted the number. A refusal or an error leaves the frame open with what was typed.
void FormASF14PerlustracjaKontrola::zapiszK() {
    try {
        const QVariantMap w{{QStringLiteral("Uchybienia"), ui->CheckUchybienia->isChecked() ? OdpowiedzTak : QString()},
                            {QStringLiteral("PlikSkanProtokoluASF"), ui->TextPlikSkanProtokoluASF->text()},
                            {QStringLiteral("PlikWszczeciePostepowania"), ui->TextPlikWszczeciePostepowania->text()},
                            {QStringLiteral("Decyzja"), ui->ComboDecyzja->currentText()},
                            {QStringLiteral("Uwagi"), ui->TextUwagi->toPlainText()}};
        const auto id = zapiszWpis(this, RodzajWpisu::Kontrola, ui->TextNrKontroli, [&](qint16 nr) {
            return ZapiszKontrole(baza_, nrPerlustracji(), w, nr, dodawanieK ? -1 : idK);
        });
        if (!id) return;
        dodawanieK = false;
        ui->FrameK->hide();
        // The row is already stored here, so the frame is closed and the lists are unlocked before
        // the refresh. An error in the refresh is then shown without leaving the frame open for a
        // second save.
        ramkaOtwarta(false);
        DataK->odswiez(*id);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void FormASF14PerlustracjaKontrola::anulujK() {
    ui->FrameK->hide();
    ramkaOtwarta(false);
}

// The id is taken after the question is answered and names the current row. The refresh gets no id
// because that row no longer exists.
void FormASF14PerlustracjaKontrola::usunK() {
    if (DataK->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?"), QStringLiteral("USUWANIE!"))) return;
    try {
        UsunKontrole(baza_, DataK->id());
        DataK->odswiez();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// --- Shortcomings of the current control ----------------------------------------------------

void FormASF14PerlustracjaKontrola::dodajU() {
    // A shortcoming belongs to a control: without one there is nothing to add to.
    if (DataK->pusty() || DataK->pole(QStringLiteral("NrKontroli")).isNull()) return;
    // The number box is filled from a query, so it can fail after the lock. The catch then hides
    // the frame and gives both lists back.
    try {
        ramkaOtwarta(true);
        wspolne::PokazRamke(ui->FrameU, QStringLiteral("NOWA POZYCJA"));
        // The next number is sought within this inspection and this control, not over the whole
        // table.
        ui->TextNrUchybienia->setText(QString::number(
            NastepnyNrUchybienia(baza_, nrPerlustracji(), DataK->pole(QStringLiteral("NrKontroli")).toLongLong())));
        ui->ComboUchybienia->setCurrentIndex(-1);
        ui->ComboUchybienia->setEditText(QString());
        ui->TextUchybienia->clear();
        ui->TextUwagiU->clear();
        dodawanieU = true;
        idU = -1;
        ui->ComboUchybienia->setFocus();
    } catch (const Blad&) {
        ui->FrameU->hide();
        ramkaOtwarta(false);
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

// As with the controls, the row is kept by id, so the shortcoming's number in the box can be
// changed. ComboUchybienia is not touched: the stored text goes straight into its own box.
void FormASF14PerlustracjaKontrola::poprawU() {
    const auto r = DataU->biezacy();
    if (!r) return;
    ramkaOtwarta(true);
    dodawanieU = false;
    idU = DataU->id();
    wspolne::PokazRamke(ui->FrameU, QStringLiteral("EDYCJA"));
    ui->TextNrUchybienia->setText(r->text(QStringLiteral("NrUchybienia")));
    ui->TextUchybienia->setPlainText(r->text(QStringLiteral("Uchybienia")));
    ui->TextUwagiU->setPlainText(r->text(QStringLiteral("Uwagi")));
    ui->TextUwagiU->setFocus();
}

void FormASF14PerlustracjaKontrola::zapiszU() {
    try {
        const QVariantMap w{{QStringLiteral("Uchybienia"), ui->TextUchybienia->toPlainText()},
                            {QStringLiteral("Uwagi"), ui->TextUwagiU->toPlainText()}};
        // The control is read only now, but it is still the one the frame was opened for, because
        // ramkaOtwarta has held DataK since then.
        const qint64 kontrola = DataK->pole(QStringLiteral("NrKontroli")).toLongLong();
        const auto id = zapiszWpis(this, RodzajWpisu::Uchybienie, ui->TextNrUchybienia, [&](qint16 nr) {
            return ZapiszUchybienie(baza_, nrPerlustracji(), kontrola, w, nr, dodawanieU ? -1 : idU);
        });
        if (!id) return;
        dodawanieU = false;
        ui->FrameU->hide();
        ramkaOtwarta(false);
        // The frame is closed by now, as in zapiszK. The refresh comes before the caption, which
        // counts the rows of the reloaded list.
        DataU->odswiez(*id);
        ZaznaczWiersz(ui->DBGridU);
        podpiszUchybienia();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void FormASF14PerlustracjaKontrola::anulujU() {
    ui->FrameU->hide();
    ramkaOtwarta(false);
}

// The caption is written after the refresh so that its count no longer includes the deleted row.
void FormASF14PerlustracjaKontrola::usunU() {
    if (DataU->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?"), QStringLiteral("USUWANIE!"))) return;
    try {
        UsunUchybienie(baza_, DataU->id());
        DataU->odswiez();
        podpiszUchybienia();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// Copies the picked entry into the text box, replacing what was there, so that it can be edited
// without changing the list. Picking index 1, for example, copies the second entry. The combo is
// then emptied, ready for another pick.
void FormASF14PerlustracjaKontrola::wybranoUchybienie(int indeks) {
    if (indeks < 0) return;
    ui->TextUchybienia->setPlainText(ui->ComboUchybienia->itemText(indeks));
    ui->ComboUchybienia->setCurrentIndex(-1);
    ui->ComboUchybienia->setEditText(QString());
    ui->TextUchybienia->setFocus();
    ui->TextUchybienia->moveCursor(QTextCursor::End);
}


// The base call hides the window and ends exec(). deleteLater waits for the event loop, so the
// lines after it still run on a living object. After ComZamk the window is kept instead, and the
// flag is cleared so that the next closing is judged afresh.
void FormASF14PerlustracjaKontrola::done(int r) {
    QDialog::done(r);
    // Closed other than by "&Zamknij" the window goes; the next opening reads the list anew.
    if (!zamknij_) deleteLater();
    zamknij_ = false;
}

}  // namespace tavrel::asf
