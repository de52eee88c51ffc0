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

// The caption's text without its accelerator mark and closing colon; the box's own tooltip
// when it has no caption (not the reason of a mark), else its objectName.
QString PodpisPola(const QWidget* pole);

// The column a box named after it shows: "TextGmina" → "Gmina", "ComboStatus" → "Status";
// empty for a box of any other name.
QString KolumnaZNazwyPola(const QString& nazwaPola);

}  // namespace tavrel
