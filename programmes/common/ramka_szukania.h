// The search frame of a batch window (FrameSzukaj): its criteria boxes emptied, read and
// joined, and the sampling date picked for it.
#pragma once
#include <QString>

class QAbstractButton;
class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

namespace tavrel::wspolne {

struct KryteriaSzukania;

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

}  // namespace tavrel::wspolne
