// The caption a clerk knows a box by, found one way for the whole program: a message that
// names a box (a value too long, an hour unfinished) and a box scrolled into view with its
// caption both ask here.
#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace tavrel {

// The label standing for `pole`: the label whose buddy it is; else the label named after
// the box (LabGodzOd for MaskEdBoxGodzOd, LabDataPobr for TextDataPobr); else the label
// before it on its line of a grid or form layout (or earlier in its box layout); else the
// nearest label on its left on the same line, or right above it. None when there is none.
QLabel* EtykietaPola(const QWidget* pole);

// The caption the clerk reads for `pole` in its window, without its accelerator mark and
// closing colon: a tick box's or option's own text; else its label's, and where the box
// stands in a table of boxes (a grid whose column is headed by a label above the boxes, the
// lines captioned on their left) the heading after it ("Za pierwszą sztukę w stadzie
// (Serologia)"); else the box's own tooltip (not the reason of a mark); else, for a box
// without a label in a titled group of such boxes, the group's title with the box's line
// ("Dane umieszczane na wydrukach (linia 4)"). Empty when the window shows none.
QString PodpisWOknie(const QWidget* pole);

// The heading the clerk reads a box under where two boxes share one caption (the seat's
// "Miejscowość" and the keeper's): the nearest label above the box and its caption, over
// them, that captions no box itself (a section's heading: "adres posiadacza zwierzęcia"),
// within the box's nearest frame; else that frame's title. Empty when there is neither.
QString NaglowekSekcji(const QWidget* pole);

// The caption of PodpisWOknie, else the box's objectName.
QString PodpisPola(const QWidget* pole);

// The column a box named after it shows: "TextGmina" → "Gmina", "ComboStatus" → "Status";
// empty for a box of any other name.
QString KolumnaZNazwyPola(const QString& nazwaPola);

}  // namespace tavrel
