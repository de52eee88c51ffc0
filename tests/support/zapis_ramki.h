// A record's frame saved as a clerk saves it, its boxes left empty or given texts their
// columns cannot take: for the walks over every batch and sample frame.
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace tavrel::test {

// What the walk over a frame did.
struct ZapisyRamek {
    int ramek = 0;      // frames walked
    int odmow = 0;      // refusals of an empty box, each naming it
    int zlych = 0;      // texts typed that their box's column cannot take, refused naming it
    int zapisanych = 0;  // saves that went through
};

// The frame open in the state (OtwartaRamkaOkna) with its "Zapisz": first every box of it
// emptied (each line or multi-line box, each list set to no choice) and "Zapisz" pressed
// again and again, each refused box given a value of its kind (a date, an hour, a list's
// entry, a number, an ear tag, a herd number, in turn when one is refused again) until the
// record is saved; then, the frame opened again by its own button, each box that took a
// number given letters and one of eleven digits, the others made ready the same way, until
// that box is refused or the record saved; then every list given its longest entry and the
// record saved once, each list refused given back what the save took. Every refusal must be
// one box's (information or
// warning) with the focus on that box of the frame, every error box ("Powiadom
// programistę!", a number and an error's words) a fault, and so a refusal that names no box
// of the frame. One line per fault, headed by `stan`; `n` counts what was done. The frame is
// left open as the walk found it open (its own button pressed again after a save).
QStringList WadyZapisuRamki(QWidget* okno, const QString& stan, ZapisyRamek* n = nullptr);

// The save of the frame open in `okno` (OtwartaRamkaOkna) pressed as the clerk presses it,
// with its box `pole` holding what she gave it: each other box the save refuses given values
// of its kind in turn, as the walk gives them, till the save refuses `pole` (its words kept,
// the focus on it) or the record is saved. Faults as the walk's, one line each into `wady`
// headed by `stan`, and so a save that does neither.
struct ZapisZPolem {
    bool zapisane = false;
    QString odmowa;  // the refusal of `pole`: its box's title and words
};
ZapisZPolem ZapiszZPolem(QWidget* okno, QWidget* pole, const QString& stan, QStringList& wady);

}  // namespace tavrel::test
