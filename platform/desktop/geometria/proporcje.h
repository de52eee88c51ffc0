// Controls in proportion to what they show: a button a layout places no wider than its
// caption needs (the layout's room left beside it rather than given to it), a box narrower
// than its cell at the cell's left, and a caption standing left of its box drawn at its right
// edge, beside the box, however wide its column is. Done by the windows' guard (straz_okien.h) for every window as it is first shown and for every
// frame as it opens; a button whose width its window sets (a fixed or largest width of its
// own) and a caption aligned by its window are left as they are.
#pragma once
#include <QString>

class QPushButton;
class QWidget;

namespace tavrel {

// Each visible push button of `w` and its children that a layout places and lets grow: made
// no wider than its caption needs (its size hint; a small button, MalyPrzycisk, no wider than
// its sign), a button in a grid's cell standing at the cell's left, beside what is left of it.
void PrzyciskiWedlugNapisow(QWidget* w);

// A caption as it reads on the screen: its access key's "&" taken out ("&&" kept for the one
// it shows).
QString NapisBezSkrotu(const QString& napis);
// Whether the push button's caption is a sign alone ("...", "=", ">>"): a small button.
bool MalyPrzycisk(const QPushButton* b);
// The width the button's caption needs with the style's margins and frame (not the style's
// least width for a button with a caption).
int SzerokoscNapisuPrzycisku(const QPushButton* b);
// The least width of a push button with a caption: the caption with the style's margin and
// frame on each side (a sign alone's button, MalyPrzycisk, SzerokoscNapisuPrzycisku's).
int NajwezszyPrzycisk(const QPushButton* b);

// Each push button of `w` and its children with a caption (not a sign alone) whose size hint
// leaves its caption less than the style's margin on a side: made no narrower than
// NajwezszyPrzycisk, its largest width raised with it where that is less; a button whose
// caption fits within the margins stays as it is, and one its window places itself widens
// only into free room at its right (NapisyCale).
void PrzyciskiZMarginesami(QWidget* w);

// The push buttons of `w` and its children a layout places one under another (a box's
// column, a grid's column in rows one after another): of one width, the widest's need; one
// beside another in a box's row: of one height, the highest's; and every button of the window
// `w` a layout places, its caption on one line and not a sign alone (MalyPrzycisk), of one
// height, its highest's.
void PrzyciskiRowno(QWidget* w);

// Each row of `w` and its children a box lays out closer than a few pixels that holds two
// buttons, or two captions with words one right after the other: given the style's spacing,
// so that they neither touch nor read as one.
void OdstepyWRzedach(QWidget* w);

// Each multi-line box (remarks) of `w` and its children in a grid's row whose cells after it
// stand empty made to span them to the grid's last column: the room the window gains beside
// it taken by the remarks rather than left empty.
void UwagiDoKoncaWiersza(QWidget* w);

// Each box of `w` and its children no wider than its own largest width that a layout places
// in a wider cell: at the cell's left, beside the caption before it (not in the cell's
// middle).
void PolaPrzyNapisach(QWidget* w);

// Each visible caption of `w` and its children drawn from its left edge that stands for a box:
// in a grid, the box in the next cell of its row that holds anything (the empty cells between
// taken into its own); placed otherwise, the nearest control at its
// right on its line, its own width reaching close to the box while its text ends far from
// it. Its text drawn at its right edge instead, beside the box, a layout's spacing short of
// it however close the caption's edge comes to the box. A heading in capitals (not ending
// with a colon) is left as it is.
void NapisyPrzyPolach(QWidget* w);

// The captions of one column of a panel (each standing right before its box, the boxes
// beginning at one place) drawn alike: where some of them are drawn at their right edge
// (NapisyPrzyPolach), the others of the column too, their texts ending one spacing short of
// their boxes.
void PodpisyKolumnyJednako(QWidget* w);

// Each caption, check box, option button and push button (NajwezszyPrzycisk) of `w` and its
// children that its window places itself (no layout places it) narrower than its text: made
// as wide as its text needs, where
// that room at its right stays inside its panel and clear of every other control there.
void NapisyCale(QWidget* w);
// The one control `k` so (a window placing its controls anew at each of its sizes asks it
// after each placing).
void NapisCaly(QWidget* k);

}  // namespace tavrel
