// The length of a box bound to a column: the column's width, kept on the box, read by the
// key guard (pola_edycji.h) and by the check every save runs before it writes. The box itself
// never cuts a value the program puts in it (a look-up, a stored row, an import): such a
// value stays whole and the save refuses it, naming the box, instead of the database engine.
#pragma once
#include <QString>
#include <optional>

class QLineEdit;
class QValidator;
class QWidget;

namespace tavrel {

// Binds `pole` (a line box, or an editable list whose line is typed into) to a column of
// `dlugosc` characters; `podpis` names it in the refusal (empty: the caption beside it). A
// shorter length the box was given of its own (a number of a few digits in a wider column)
// stays the typing's limit; the column's limit is the guard's, so that the box no longer cuts
// a longer value put into it.
void UstawDlugoscKolumny(QWidget* pole, int dlugosc, const QString& podpis = {});
// The column's width the box is bound to; nullopt when it is bound to none.
std::optional<int> DlugoscKolumny(const QWidget* pole);
// Marks `pole` as a box of a whole-number column of `cyfr` digits: it holds no longer value, so
// that a layout makes it no wider than that (SzerokoscLiczby, szerokosc_liczby.h); typing is
// left to the box's own rules.
void UstawCyfryPola(QWidget* pole, int cyfr);
// The digits of the whole-number column the box is bound to; nullopt when it is bound to none.
std::optional<int> CyfryPola(const QWidget* pole);
// The length typing into the line box may reach: its own maxLength, no more than its
// column's (32767: no limit).
int DlugoscPola(const QLineEdit* pole);
// Whether `regula` is the column's length rule UstawDlugoscKolumny gave a box: a rule of
// the box's own kind (a date's, an hour's) takes its place, as it holds the box to less.
bool RegulaDlugosci(const QValidator* regula);
// Whether `tekst` in the line of a typed list is on its way to one of the list's entries
// (begins one, letter case aside): what the list offers is typed whole whatever the column
// holds, and the save refuses it whole, as a value the program put in.
bool ZmierzaDoWpisuListy(const QLineEdit* pole, const QString& tekst);
// The text of the box as it would be written (a list's typed line).
QString TekstPolaKolumny(const QWidget* pole);
// "13 znaków", "2 znaki", "1 znak".
QString LiczbaZnakow(int n);

struct ZaDlugaWartosc {
    QWidget* pole = nullptr;
    QString tekst;  // "Pole „Nr siedziby stada” mieści najwyżej 13 znaków."
};
// The first box bound to a column among `ramka` and its children (in the tab order a clerk
// goes) whose value is longer than the column; nullopt when every value fits.
// (The refusal made of it and shown: OdmowaDlugosci and DlugosciPolPrzyjete, odmowa.h.)
std::optional<ZaDlugaWartosc> SprawdzDlugosciPol(const QWidget* ramka);

}  // namespace tavrel
