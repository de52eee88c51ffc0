/*
 * Makes pointer and key input through the X server's XTEST extension. The constructor connects,
 * checks the extension and builds a table from keysym to keycode; a failure there leaves a text in
 * blad_, after which every input call returns false. Clicks go down to wyslij, one event at a
 * time, while klawisz queues a whole stroke itself and pisz calls it for each character. Both end
 * with a round trip to the server and then, if asked, a short run of the Qt event loop.
 */
#include "support/wejscie_x.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace tavrel::test {

namespace {

// The X keysym of a Qt key.
quint32 symbol(int k) {
    // Letters give the lower-case keysym, since the table holds each key's unshifted level:
    // Qt::Key_A (0x41) becomes 0x61, and a capital comes from holding Shift.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'a' + quint32(k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return quint32(k);
    // The function keysyms are consecutive: F5 gives 0xffbe + 4 = 0xffc2.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 0xffbe + quint32(k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_Shift: return 0xffe1;
    case Qt::Key_Control: return 0xffe3;
    case Qt::Key_Alt: return 0xffe9;
    case Qt::Key_AltGr: return 0xfe03;  // ISO_Level3_Shift
    // 0 stands for no keysym; the table never holds it, so kod() answers 0 as well and klawisz
    // refuses the key.
    default: return 0;
    }
}

// The program's events for what the server now sends it (those still on their way are
// taken in their order by the next wait).
void odbierz() { QTest::qWait(5); }

}  // namespace

WejscieX::WejscieX(bool odbieraj) : odbieraj_(odbieraj) {
    x_ = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that must be released too; the null x_
    // then keeps the destructor from doing it twice.
    if (xcb_connection_has_error(x_)) {
        xcb_disconnect(x_);
        x_ = nullptr;
        blad_ = QStringLiteral("no X display to make input on");
        return;
    }
    const xcb_query_extension_reply_t* rozszerzenie = xcb_get_extension_data(x_, &xcb_test_id);
    if (!rozszerzenie || !rozszerzenie->present) {
        blad_ = QStringLiteral("the X server has no XTEST extension");
        return;
    }
    const xcb_setup_t* ustawienia = xcb_get_setup(x_);
    korzen_ = xcb_setup_roots_iterator(ustawienia).data->root;
    const quint8 od = ustawienia->min_keycode, ile = quint8(ustawienia->max_keycode - od + 1);
    xcb_get_keyboard_mapping_reply_t* mapa =
        xcb_get_keyboard_mapping_reply(x_, xcb_get_keyboard_mapping(x_, od, ile), nullptr);
    if (!mapa) {
        blad_ = QStringLiteral("the X server gave no keyboard mapping");
        return;
    }
    const xcb_keysym_t* symbole = xcb_get_keyboard_mapping_keysyms(mapa);
    // The reply is a flat array with keysyms_per_keycode entries for each key. With od = 8 and 7
    // entries per key, i = 2 reads index 14 and stands for keycode 10. A keysym found on several
    // keys keeps the lowest keycode.
    for (int i = 0; i < ile; ++i)
        if (const xcb_keysym_t s = symbole[i * mapa->keysyms_per_keycode]; s && !kody_.contains(s)) kody_.insert(s, quint8(od + i));
    std::free(mapa);
}

WejscieX::~WejscieX() {
    if (x_) xcb_disconnect(x_);
}

quint8 WejscieX::kod(quint32 s) const { return kody_.value(s, 0); }

bool WejscieX::wyslij(quint8 typ, quint8 kod, QPoint gdzie) {
    // x_ may be null only while blad_ is set, so this test also guards the calls below.
    if (!blad_.isEmpty()) return false;
    xcb_test_fake_input(x_, typ, kod, XCB_CURRENT_TIME, typ == XCB_MOTION_NOTIFY ? korzen_ : XCB_NONE, qint16(gdzie.x()),
                        qint16(gdzie.y()), 0);
    // the server has taken it once it answers the next request
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    if (odbieraj_) odbierz();
    return true;
}

bool WejscieX::kliknij(QWidget* w) { return kliknij(w, w->rect().center()); }

bool WejscieX::kliknij(QWidget* w, QPoint miejsce) { return kliknijNaEkranie(w->mapToGlobal(miejsce)); }

bool WejscieX::kliknijNaEkranie(QPoint naEkranie) { return wcisnijNaEkranie(naEkranie) && pusc(); }

bool WejscieX::wcisnijNaEkranie(QPoint naEkranie) {
    // Detail 0 makes the motion absolute, in root window coordinates. The press carries no
    // position and lands where the pointer now is.
    return wyslij(XCB_MOTION_NOTIFY, 0, naEkranie) && wyslij(XCB_BUTTON_PRESS, 1);
}

bool WejscieX::pusc() { return wyslij(XCB_BUTTON_RELEASE, 1); }

bool WejscieX::klawisz(int klawisz, Qt::KeyboardModifiers modyfikatory) {
    QList<quint8> trzymane;
    for (const auto& [m, k] : {std::pair{Qt::ShiftModifier, Qt::Key_Shift}, std::pair{Qt::ControlModifier, Qt::Key_Control},
                               std::pair{Qt::AltModifier, Qt::Key_Alt}, std::pair{Qt::GroupSwitchModifier, Qt::Key_AltGr}})
        if (modyfikatory & m) {
            // Every keycode is looked up before anything is sent, so a refusal leaves no modifier
            // held down.
            if (!kod(symbol(k))) return false;
            trzymane << kod(symbol(k));
        }
    const quint8 k = kod(symbol(klawisz));
    if (!k) return false;
    if (!blad_.isEmpty()) return false;
    // the whole stroke handed to the server at once, as a hand's is: a key that opens a
    // window with a loop of its own (a modal one) is let go before that window takes keys,
    // not held down until it closes
    const auto zdarzenie = [this](quint8 typ, quint8 kod) {
        xcb_test_fake_input(x_, typ, kod, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    };
    for (quint8 t : std::as_const(trzymane)) zdarzenie(XCB_KEY_PRESS, t);
    zdarzenie(XCB_KEY_PRESS, k);
    zdarzenie(XCB_KEY_RELEASE, k);
    for (auto it = trzymane.crbegin(); it != trzymane.crend(); ++it) zdarzenie(XCB_KEY_RELEASE, *it);
    // Waiting for this reply also flushes the queued events to the server.
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    if (odbieraj_) odbierz();
    return true;
}

bool WejscieX::pisz(const QString& tekst) {
    for (const QChar c : tekst) {
        const char16_t u = c.toLower().unicode();
        int klawisz = 0;
        if (u >= u'a' && u <= u'z') klawisz = Qt::Key_A + (u - u'a');
        else if (u >= u'0' && u <= u'9') klawisz = Qt::Key_0 + (u - u'0');
        else if (u == u' ') klawisz = Qt::Key_Space;
        // An unsupported character ends the typing with false, those before it already typed.
        if (!klawisz || !this->klawisz(klawisz, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier)) return false;
    }
    return true;
}

}  // namespace tavrel::test
