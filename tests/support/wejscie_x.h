// The clerk's pointer and keys as they reach a program on an X display: made by the X server
// itself (its XTEST extension) and delivered to whatever window and widget the server and
// the window manager give them to, as a real mouse's and keyboard's are, never sent to a
// widget by the test.
#pragma once
#include <QHash>
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;
struct xcb_connection_t;

namespace tavrel::test {

class WejscieX {
public:
    // Connects to the display of $DISPLAY. With `odbieraj` false the program's events are not
    // processed after each stroke: for input made from a thread of the test's own while the
    // program's thread waits (each object used on one thread).
    explicit WejscieX(bool odbieraj = true);
    ~WejscieX();
    WejscieX(const WejscieX&) = delete;
    WejscieX& operator=(const WejscieX&) = delete;
    // Empty when the input can be made; else why not.
    QString blad() const { return blad_; }

    // The pointer moved over the middle of `w` (or `miejsce` in it), the left button pressed
    // and let go there; the program's events processed meanwhile.
    bool kliknij(QWidget* w);
    bool kliknij(QWidget* w, QPoint miejsce);
    // The same at the point `naEkranie` of the screen.
    bool kliknijNaEkranie(QPoint naEkranie);
    // Its halves, for a press and a release apart: the pointer moved to `naEkranie` and the
    // left button pressed there; the left button let go where the pointer stands.
    bool wcisnijNaEkranie(QPoint naEkranie);
    bool pusc();
    // A key pressed and let go with `modyfikatory` held (Shift, Ctrl, Alt; Qt::GroupSwitchModifier
    // for AltGr): letters, digits, Space, Enter, Tab, Escape, the arrows, F1–F12. The stroke
    // reaches the server whole before the program takes it, so that a key opening a modal
    // window is up again in that window.
    bool klawisz(int klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier);
    // Each character of `tekst` (letters, digits, blanks) typed as its key, with Shift for a
    // capital.
    bool pisz(const QString& tekst);

private:
    bool wyslij(quint8 typ, quint8 kod, QPoint gdzie = {});
    quint8 kod(quint32 symbol) const;
    xcb_connection_t* x_ = nullptr;
    quint32 korzen_ = 0;
    QHash<quint32, quint8> kody_;  // keysym → keycode (the key's first level)
    QString blad_;
    bool odbieraj_ = true;
};

}  // namespace tavrel::test
