// What the X window manager says of a shown top-level window: where it drew the frame around
// it (title bar, close button and edges included) and the working area it gives the
// windows. Read from the display itself (_NET_FRAME_EXTENTS, _NET_WORKAREA), since the
// picture the toolkit keeps of a framed window's place may be off by the frame. Nothing
// (empty rectangles) on another window system, before the manager has framed the window, or
// with no manager.
#pragma once
#include <QRect>

class QWidget;

namespace tavrel {

struct RamkaMenedzera {
    QRect wnetrze;  // the window's inside where the display has it
    QRect ramka;    // the whole frame around it
    bool znana() const { return !ramka.isEmpty(); }
};

RamkaMenedzera RamkaZMenedzera(const QWidget* okno);
QRect ObszarZMenedzera();

}  // namespace tavrel
