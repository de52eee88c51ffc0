// The waiting window of a call to the database server, the windows' side of the waits
// (platform/sql/czekanie_na_serwer.h, which knows it only as its WidokCzekania): after half a
// second of a call the window names the server and what is waited for, the hourglass shows
// over the program's windows, and what the clerk types or clicks meanwhile is dropped (not
// kept for later), the window's own "Przerwij" alone taking it; only the release of a mouse
// button pressed before the wait is held, and delivered once the wait is over, so that the
// click completes then. As the window goes, the window active before it is active again at
// once, before the window system says so.
#pragma once
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace tavrel {

// The waiting window (objectName "OknoLaczenia", its text in "LabelLaczenie", what is
// waited for in "LabelCzekanie"), in the middle of the screen, the program's other windows
// taking no input meanwhile; its one button "Przerwij" ("ComPrzerwij") shows when the wait
// offers it (once the window has stood ten seconds, for a call that can be stopped), taking
// the focus then: a click, Space or Enter on it, or its access key Alt+P, press it.
class OknoLaczenia : public QWidget {
    Q_OBJECT
public:
    explicit OknoLaczenia(const QString& tekst, const QString& co = {});
    void ustawCo(const QString& co);
    void pokazPrzerwij();
    // Whether the clerk has pressed "Przerwij"; `przerwano` runs as the clerk presses it.
    bool przerwane() const { return przerwane_; }
    void poPrzerwaniu(std::function<void()> przerwano) { przerwano_ = std::move(przerwano); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* napis;
    QLabel* czego;
    QPushButton* przerwij;
    bool przerwane_ = false;
    std::function<void()> przerwano_;
};

// Gives the waits on the server this window, on the thread of the program's windows, from
// now on: called once as the program starts, before its first connection.
void PokazujCzekanieNaSerwer();

// The guard that drops the clerk's input while a wait stands (or with false off again), in its
// place before every other guard of the program's (filtr_aplikacji.h). Switched with the
// others by PilnujAplikacji (straze.h).
void PilnujWejsciaWCzekaniu(bool wlacz = true);

}  // namespace tavrel
