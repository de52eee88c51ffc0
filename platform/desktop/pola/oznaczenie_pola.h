// A box marked by what it refused: a red frame and the reason as its tooltip, so that the
// clerk sees which box turned a key or a value away and why without a message box breaking
// into the typing. The frame is drawn over the box's own border, within the box: marking a
// box changes neither its size nor anything beside it, and its own style stays. The box's
// own tooltip is kept and given back when the mark is taken off. One mark for every kind of
// box (line, masked, list, multi-line).
#pragma once
#include <QString>

class QWidget;

namespace tavrel {

// Marks `pole` with `powod` (marking it again only changes the reason).
void OznaczPole(QWidget* pole, const QString& powod);
// Takes the mark off, giving the box back its own tooltip and style; nothing when unmarked.
void ZdejmijOznaczenie(QWidget* pole);
bool PoleOznaczone(const QWidget* pole);
// Whether the mark's red frame stands over the whole of the box now.
bool ObrysOznaczenia(const QWidget* pole);
// The reason of the mark; empty when the box is not marked.
QString PowodOznaczenia(const QWidget* pole);

}  // namespace tavrel
