/*
 * Asks the X server directly, over a connection separate from the toolkit's, for a window's frame
 * and the working area. Both public functions read a window property through `wartosci` and return
 * empty rectangles when there is no connection or the property has fewer than four values. Each
 * request waits for its reply, and each reply is freed here.
 */
#include "platform/desktop/geometria/menedzer_okien.h"

#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace tavrel {

namespace {

// The program's own connection to its X display, opened at the first question (none on
// another window system).
xcb_connection_t* polaczenie() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    // Opened once and kept for the program's life; a failed attempt is remembered as null and not
    // repeated.
    static xcb_connection_t* x = [] {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            // xcb returns a connection object even on failure, and it must still be released.
            xcb_disconnect(c);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return c;
    }();
    return x;
}

xcb_window_t korzen(xcb_connection_t* x) { return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root; }

xcb_atom_t atom(xcb_connection_t* x, const char* n) {
    // The 1 asks only for an atom that already exists, so a name unknown to the server yields
    // XCB_NONE and is not created.
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, uint16_t(std::strlen(n)), n), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

// The property's first `ile` 32-bit values (none when it is unset).
QList<quint32> wartosci(xcb_connection_t* x, xcb_window_t w, const char* nazwa, int ile) {
    QList<quint32> l;
    const xcb_atom_t a = atom(x, nazwa);
    if (a == XCB_NONE) return l;
    xcb_get_property_reply_t* r = xcb_get_property_reply(x, xcb_get_property(x, 0, w, a, XCB_ATOM_ANY, 0, uint32_t(ile)), nullptr);
    // Values are read only in the 32-bit format; the length is in bytes, hence the division by 4.
    if (r && r->format == 32) {
        const auto* v = static_cast<const quint32*>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i) l << v[i];
    }
    std::free(r);
    return l;
}

}  // namespace

RamkaMenedzera RamkaZMenedzera(const QWidget* okno) {
    xcb_connection_t* x = polaczenie();
    if (!x || !okno->isWindow() || !okno->isVisible() || !okno->testAttribute(Qt::WA_WState_Created)) return {};
    const auto w = xcb_window_t(okno->internalWinId());
    if (!w) return {};
    const QList<quint32> e = wartosci(x, w, "_NET_FRAME_EXTENTS", 4);
    if (e.size() < 4) return {};
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, w), nullptr);
    // A window not yet viewable, itself or through an ancestor, gives no frame even if its extents
    // are already set.
    const bool widac = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    if (!widac) return {};
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, w), nullptr);
    // The window's own corner (0, 0) is translated to the root, because its geometry is relative
    // to its parent, which may be the manager's frame.
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, w, korzen(x), 0, 0), nullptr);
    RamkaMenedzera r;
    if (g && t) {
        r.wnetrze = QRect(t->dst_x, t->dst_y, g->width, g->height);
        // The property lists left, right, top, bottom, while QMargins takes left, top, right,
        // bottom. Extents 2, 2, 24, 2 around a 400x300 inside at (100, 100) give a 404x326 frame
        // at (98, 76).
        r.ramka = r.wnetrze.marginsAdded(QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])));
    }
    std::free(g);
    std::free(t);
    return r;
}

QRect ObszarZMenedzera() {
    xcb_connection_t* x = polaczenie();
    if (!x) return {};
    const QList<quint32> a = wartosci(x, korzen(x), "_NET_WORKAREA", 4);
    // The property holds x, y, width and height for each desktop in turn; the first four describe
    // the first desktop.
    return a.size() < 4 ? QRect() : QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3]));
}

}  // namespace tavrel
