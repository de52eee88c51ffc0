// Small rules the dictionary and register windows share: blanks trimmed as the program
// trims them, the number test of typed codes, the masked postal-code box, the highest
// number of a dictionary, the text of any kind of box, and the placement of the buttons
// of the register windows that arrange themselves to their size.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tavrel::slowniki {

// The text without the blanks at its ends (only blanks: tabs and line breaks stay).
QString Obetnij(const QString& tekst);
// Its first n characters.
inline QString Lewe(const QString& tekst, int n) { return tekst.left(n); }

// A text to store: never the missing value, an empty text stays an empty text.
inline QString NieNull(const QString& tekst) { return tekst.isNull() ? QStringLiteral("") : tekst; }

// Stores a row of `tabela`: a new one when `id` is empty, else the row with that
// identity. Texts are stored as given (an empty text as an empty text). Returns the
// row's identity. Errors (Blad) pass to the caller; nothing is written then.
qint64 ZapiszWiersz(const sql::Database& baza, const QString& tabela, std::optional<qint64> id,
                    const QVariantMap& pola);

// The postal-code box "##-###" with "_" in the places not filled.
void UstawMaskePoczty(QLineEdit* pole);  // the mask on, the box empty: "__-___"
void ZdejmijMaske(QLineEdit* pole, const QString& tekst);  // free text, showing `tekst`
// The box's text as the masked box shows it: with its mask, "_" stands in the places not
// filled ("1_-___"; empty "__-___"); without one, the text as typed.
QString TekstMaski(const QLineEdit* pole);
// The postal code to store from the box: as the box shows it, except that a masked box
// in which nothing was typed gives the empty text (not "__-___").
QString KodPocztowyDoZapisu(const QLineEdit* pole);

// A row's postal code shown in the box: the mask for a missing code (or column), else the
// code as free text.
void PokazKodPocztowy(QLineEdit* pole, const sql::Row& wiersz);
// The address boxes of a register frame into the row to store: locality (trimmed) and
// street at most 50 characters each, the telephone trimmed.
void DopiszAdres(QVariantMap& pola, const QLineEdit* miasto, const QLineEdit* ulica, const QLineEdit* telefon);

// The highest value of a whole-number column plus 1; 1 for an empty table.
qint64 NastepnyNumer(const sql::Database& baza, const QString& tabela, const QString& kolumna);

// The text of a box of any kind (line, multi-line, combo box, label, check box); empty for
// none. And the same the other way: writing a box runs its own change handling, as typing
// into it would.
QString TekstKontrolki(const QWidget* kontrolka);
void UstawTekstKontrolki(QWidget* kontrolka, const QString& tekst);

// Twips (1/1440 inch) of the window arrangements, as screen pixels (15 twips a pixel).
inline int Tw(double twips) { return int(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5)); }

// The arrangement of the register windows that follow their size (laboratories,
// veterinarians, offices): the title centred across the window (the edit frame kept over the
// grid, RamkaNadLista), the
// close button Z in the bottom right corner (a margin above the foot), the other buttons to its left on its line, a
// gap of Z's width / 20 apart, the navigator at the grid's left on Z's line (or one button
// height and a gap above it), and the grid widened and lengthened to fill the rest. No
// button nearer the left edge than a margin, no grid lower than three buttons' height.
struct UkladRejestru {
    QWidget* okno = nullptr;
    QWidget* tytul = nullptr;
    QWidget* ramka = nullptr;
    QWidget* zamknij = nullptr;
    QList<QWidget*> przyciski;  // from Z's neighbour leftwards
    QWidget* nawigator = nullptr;
    QWidget* siatka = nullptr;
    bool nawigatorNadLinia = false;
};
void UlozRejestr(const UkladRejestru& u);

// The "search by" choice of the register windows. Each item shows the field's heading as a
// person reads it and keeps the field it searches as its data; the window decides by the
// field, never by the shown text. What the clerk types into the search box `szukane` and
// chooses in the choice is a search, not typing to keep: Escape and the window's × ask no
// question about it (an open entry frame of the window still asks about its own).
void WypelnijSzukajWg(QComboBox* wybor, QLineEdit* szukane, const QStringList& pola);
// Selects the item of the field (and shows its heading in the editable box).
void UstawSzukajWg(QComboBox* wybor, const QString& pole);
// The field the box names: that of the item whose shown text or field is the box's text
// as typed (blanks at the ends and letter case ignored); `inne` for any other text.
QString PoleSzukajWg(const QComboBox* wybor, const QString& inne);

}  // namespace tavrel::slowniki
