// The boxes of the batch frame, the herd-seat frame and the search frame that every
// programme's batch window fills and reads the same way, and the guarded frames as the kit
// names them. Plain functions over the controls the window passes; the window keeps its own
// rules and texts. The frames' layout stands in ramki_pod_listami.h, the batch frame's menu
// in menu_ramki_partii.h, the frames' own keys in klawisze_ramek.h, the options' switches in
// opcje_okna.h.
#pragma once
#include "platform/desktop/klawisze/zmiany_ramek.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QColor;
class QComboBox;
class QDate;
class QDialog;
class QEvent;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace tavrel::wspolne {

class ZrodloDanych;
struct KryteriaSzukania;

// The guarded frames and the frame's top (platform/desktop/klawisze/zmiany_ramek.h), as the windows' kit
// names them.
using tavrel::PilnujZmian;
using tavrel::PorzucicZmiany;
using tavrel::RamkaOdPoczatku;
using tavrel::RamkaZmieniona;
using tavrel::ZapomnijZmiany;

// ------------------------------------------------------------------ the batch frame

// A value of a row as the boxes take it: a missing value as the empty text.
QString TekstDoPola(const QVariant& v);

struct PolaPartii {
    QLineEdit* nr;
    QLineEdit* powiat;
    QLineEdit* iloscProbek;
    QComboBox* lecznica;
};
// The edit of the current batch: its number, district and sample count from the current
// Partia row, the practice list filled (`separator` between a practice's name and its
// town) and the batch's practice written in it; the practice's text.
QString WczytajPartie(const PolaPartii& p, const ZrodloDanych& partie, const QString& separator);

// The practices of the vet register, each once ("Nazwa<separator>Miasto, Ulica").
void WypelnijLecznice(QComboBox* lecznice, const QString& separator);
// A new batch's practice and vet lists: both emptied, the practices listed again and none
// chosen.
void NoweLecznice(QComboBox* lecznice, QComboBox* lekarze, const QString& separator);
// The vets of the practice (name, town), "Imie Nazwisko" ordered by Imie; with none the
// list keeps what it had.
void WypelnijLekarzy(QComboBox* lekarze, const QString& nazwa, const QString& miasto);
// The chosen practice shown by its name and town, its vets listed and the first chosen.
void WybierzLecznice(QLabel* labNazwa, QLabel* labMiasto, QComboBox* lekarze, const QString& nazwa,
                     const QString& miasto);
// A date picked in the calendar beside its button into the box; the date.
QDate WybierzDateDoPola(QLineEdit* pole, const QPoint& gdzie);
// Whether the date lies in the month of the working date shown in `labData`.
bool WMiesiacuRoboczym(const QDate& d, const QLabel* labData);
// The sampling date picked in the calendar shown at `gdzie` into `pole`: a date outside the
// working month of `labData` is said ("INFORMACJA") and emptied; the focus then moves on.
void DataPobraniaWMiesiacu(QLineEdit* pole, const QPoint& gdzie, const QLabel* labData);
// A remark hint chosen: it replaces the remarks, the hint box emptied, the caret at the
// remarks' end.
void PodpowiedzDoUwag(QComboBox* podpowiedzi, QPlainTextEdit* uwagi);

// ------------------------------------------------------------------ the herd-seat frame

struct PolaSiedziby {
    QLineEdit* nrGospod;
    QLineEdit* wlasciciel;
    QLineEdit* miejscowosc;
    QLineEdit* nrPosesja;
    QLineEdit* miejscowosc1;
    QLineEdit* nrPosesja1;
    QPlainTextEdit* uwagi;
    QCheckBox* wstaw;  // the address copied into the second address while on
};
// The copy of the address while `wstaw` is on.
void PolaczKopieAdresu(QObject* kontekst, const PolaSiedziby& p);
void WyczyscSiedzibe(const PolaSiedziby& p);
// The herd seat's boxes from the current PartiaG row.
void WczytajSiedzibe(const PolaSiedziby& p, const ZrodloDanych& siedziby);
// The boxes' texts into the herd seat's fields the programmes share.
template <class Dane>
void CzytajSiedzibe(const PolaSiedziby& p, Dane& d);

// A box of a herd-seat frame and the PartiaG column it shows, declared once per window in
// the order the boxes are filled (a box's change may drive another): a QLineEdit, a
// QPlainTextEdit or a QComboBox (its text chosen as setCurrentText does: a text the list
// lacks leaves a closed list as it stood).
struct PoleSiedziby {
    QWidget* kontrolka;
    const char* kolumna;
};
// The boxes emptied in this order: texts cleared, lists left with nothing chosen.
void WyczyscPola(std::initializer_list<QWidget*> pola);
// The boxes from the current PartiaG row, or all empty when `puste` (the part of a copied
// herd seat that is not copied).
void WczytajPola(const QList<PoleSiedziby>& pola, const ZrodloDanych& siedziby, bool puste = false);
// The address part of a pig herd-seat frame, after its herd number: owner, commune, the two
// addresses and the remarks.
template <class Ui>
QList<PoleSiedziby> AdresSiedzibySwin(const Ui& ui) {
    return {{ui.TextWlasciciel, "Wlasciciel"},         {ui.TextGmina, "Gmina"},
            {ui.TextMiejscowoscPobr, "MiejscowoscPobr"}, {ui.TextNrPosesja, "NrPosesja"},
            {ui.TextMiejscowoscPobr1, "MiejscowoscPobr1"}, {ui.TextNrPosesja1, "NrPosesja1"},
            {ui.TextUwagiG, "Uwagi"}};
}

// The boxes of a pig herd-seat frame that both pig programmes read alike into `d` (as
// typed): herd number, owner, commune, the two addresses, remarks (a one-line or a
// multi-line box), kind and status of the herd, the number of buildings and the sampled
// building.
template <class Ui, class Dane>
void CzytajSiedzibeSwin(const Ui& ui, Dane& d);

// ------------------------------------------------------------------ the search frame

struct PolaSzukania {
    QWidget* ramka;
    QLineEdit* nrGosp;
    QLineEdit* wlasciciel;
    QLineEdit* kolczyk;
    QLabel* data;
};
void WyczyscSzukanie(const PolaSzukania& p);
KryteriaSzukania CzytajKryteria(const PolaSzukania& p);
// The sampling date picked in the calendar centred over the window (starting from the
// working date `labData` when none is picked yet); an ear tag is not sought with it.
void DataSzukania(QWidget* okno, const PolaSzukania& p, const QLabel* labData);
// The criteria joined as the pig batch windows join them: the date button `przyciskDaty`
// empties the sample criterion and picks the date (DataSzukania); the sample criterion,
// typed or written, empties the herd number, the owner and the date, and either of those
// empties it (a box emptied so empties nothing in turn).
void PolaczSzukanie(QDialog* okno, const PolaSzukania& p, QAbstractButton* przyciskDaty, const QLabel* labData);

// The kit's controls read from a window's form by the names the batch windows share

// The search frame's boxes of a window's form by the names the batch windows share
// (FrameSzukaj, TextNrGosp, ...).
template <class Ui>
PolaSzukania PolaSzukaniaZ(const Ui& ui) {
    return {ui.FrameSzukaj, ui.TextNrGosp, ui.TextWlascicielS, ui.TextNrKolczykaS, ui.LabelDataPobrFrS};
}

// The boxes of a window's form by the names the batch windows share (TextNrPartii,
// TextNrGospodarstwa, ...).
template <class Ui>
PolaPartii PolaPartiiZ(const Ui& ui) {
    return {ui.TextNrPartii, ui.TextPowiat, ui.TextIloscProbek, ui.ComboLecznica};
}
template <class Ui>
PolaSiedziby PolaSiedzibyZ(const Ui& ui) {
    return {ui.TextNrGospodarstwa, ui.TextWlasciciel, ui.TextMiejscowoscPobr, ui.TextNrPosesja,
            ui.TextMiejscowoscPobr1, ui.TextNrPosesja1, ui.TextUwagiG, ui.CheckWstawG};
}

}  // namespace tavrel::wspolne

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

template <class Dane>
void tavrel::wspolne::CzytajSiedzibe(const PolaSiedziby& p, Dane& d) {
    d.nrGospod = p.nrGospod->text();
    d.wlasciciel = p.wlasciciel->text();
    d.miejscowosc = p.miejscowosc->text();
    d.nrPosesja = p.nrPosesja->text();
    d.miejscowosc1 = p.miejscowosc1->text();
    d.nrPosesja1 = p.nrPosesja1->text();
    d.uwagi = p.uwagi->toPlainText();
}

namespace tavrel::wspolne {
inline QString TekstPola(const QLineEdit* e) { return e->text(); }
inline QString TekstPola(const QPlainTextEdit* e) { return e->toPlainText(); }
}  // namespace tavrel::wspolne

template <class Ui, class Dane>
void tavrel::wspolne::CzytajSiedzibeSwin(const Ui& ui, Dane& d) {
    d.nrGospod = ui.TextNrGospodarstwa->text();
    d.wlasciciel = ui.TextWlasciciel->text();
    d.gmina = ui.TextGmina->text();
    d.miejscowosc = ui.TextMiejscowoscPobr->text();
    d.nrPosesja = ui.TextNrPosesja->text();
    d.miejscowosc1 = ui.TextMiejscowoscPobr1->text();
    d.nrPosesja1 = ui.TextNrPosesja1->text();
    d.uwagi = TekstPola(ui.TextUwagiG);
    d.rodzaj = ui.ComboRodzaj->currentText();
    d.status = ui.ComboStatus->currentText();
    d.budynkow = ui.TextBudynkow->text();
    d.budynekNr = ui.TextBudynekNr->text();
}
