// A frame's boxes bound to the columns of the table its save writes, so that each box holds
// what its column holds, its length read from the table's declaration: a box named after its
// column (`Text<Kolumna>`, `Combo<Kolumna>`, the column's name told apart without regard to
// letter case) is bound by its name, any other by the pairs given. Only text columns limit a
// box; a Memo, a number or a date do not.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>

class QWidget;

namespace tavrel::slowniki {

struct PoleKolumny {
    QString pole;     // the box's objectName
    QString kolumna;  // the column it is written to
};

// The width a text column holds (a declared 0 counts as 255); 0 for any other column.
int SzerokoscKolumny(const sql::Column& k);

// A box of a frame (a line box or a list, editable or made so later) and the width of its
// text column.
struct PoleKolumnyTekstu {
    QWidget* pole;
    int szerokosc;
};
// The boxes of `ramka` written to a text column of `tabela`, with its width; `inne` pairs the
// boxes not named after their column (a pair naming no text column leaves its box out).
QList<PoleKolumnyTekstu> PolaKolumnTekstu(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne = {});
// The digits a whole-number column holds (a byte's 3, a short's 5, a long's 10); 0 for any
// other column.
int CyfryKolumny(const sql::Column& k);
// The boxes of `ramka` written to a whole-number column of `tabela`, with its digits
// (CyfryKolumny) as their width; `inne` as above.
QList<PoleKolumnyTekstu> PolaKolumnLiczb(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne = {});
// Each of them bound to its column (UstawDlugoscKolumny), and each box of a whole-number column
// marked with its digits (UstawCyfryPola), so that a layout makes it no wider than its longest
// number. Returns how many were bound.
int PowiazPolaZKolumnami(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne = {});

// The frames of the program's entry windows and the tables their saves write: the window (by
// the name it is registered under), the frame (objectName; empty: the whole window, whose one
// save writes one row) and the table's declaration, with
// the boxes of that frame not named after their column. One list for the whole program.
struct RamkaKolumn {
    QString okno, ramka;
    sql::Table (*tabela)();
    QList<PoleKolumny> inne;
};
const QList<RamkaKolumn>& RamkiKolumn();
// The entry of the list for the frame `ramka` of the window `okno`; nullptr when it has none.
const RamkaKolumn* RamkaKolumnOkna(const QString& okno, const QString& ramka);
// The box of that frame the entry pairs apart with `kolumna`; empty when it pairs none.
QString PoleKolumnyRamki(const QString& okno, const QString& ramka, const QString& kolumna);
// The narrowest width the text column `kolumna` (its name told apart without regard to letter
// case) has in the tables the frames of the list write: what a value offered to every frame
// writing such a column may hold. 0 when none writes one.
int NajwezszaKolumnaRamek(const QString& kolumna);
// The boxes of every frame of the list that the window `nazwa` has (PolaKolumnTekstu).
QList<PoleKolumnyTekstu> PolaRamekOkna(QWidget* okno, const QString& nazwa);
// The boxes of every frame of the list that the window `nazwa` has written to a whole-number
// column (PolaKolumnLiczb).
QList<PoleKolumnyTekstu> PolaLiczbRamekOkna(QWidget* okno, const QString& nazwa);
// Each of them bound to its column, the boxes of whole numbers marked with their digits.
// Returns how many were bound.
int PowiazRamkiOkna(QWidget* okno, const QString& nazwa);

}  // namespace tavrel::slowniki
