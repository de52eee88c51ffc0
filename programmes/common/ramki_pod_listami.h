// The entry frames laid out inside a batch window: one at a time at the foot of the window,
// the lists and buttons taking the room above it, its rows wrapped rather than scrolled
// sideways, covering a control wholly or not at all; the dividers among the controls, the
// grids beside a frame, the waiting frame and the print choice; a frame shown or toggled.
#pragma once
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QEvent;
class QGridLayout;
class QGroupBox;
class QLayout;
class QObject;
class QTableView;
class QWidget;

namespace tavrel::wspolne {

// A frame's grids laid out to `szerokosc`: each grid of the frame's own layout that needs more
// width has each of its rows split into two rows, between the two items where the halves
// come out the most even (an item never torn, a caption never parted from its box), so that
// the frame grows lower rather than wider. Whether anything was moved. Used before a frame
// would scroll sideways.
bool ZawinWiersze(QWidget* ramka, int szerokosc);

// The window's own rows (beside and above its lists, the frames' aside) made no wider than
// `szerokosc` where the window's layout needs more: a switch's long caption broken into two
// lines at the blank nearest its middle, then each row of buttons and switches still wider
// split into two rows, one under the other, where the halves come out the most even (a row
// pushed to the right by a stretch keeps to the right on both, a part after a stretch to the
// right and one before it to the left), never between two buttons of a list's records
// standing next to each other ("Usuń", "Popraw", "Dodaj" stay one row). The lists scroll
// rather than widen the window. Whether anything changed.
bool WezszeRzedy(QWidget* okno, int szerokosc);

// Entry frames under the lists: while one of `ramki` is open it lies at the foot of the
// window, as wide as the window less its side margins and as far off the foot as its layout's
// lower margin (one margin each side, its boxes given the width), and the window's content
// (its lists and buttons) takes the room above it, so that no row, caption or scroll bar of
// a list lies under the frame. A window too low for the frame and its content's least height
// grows within the screen. A frame wider than the
// window wraps its rows first (ZawinWiersze). A frame (or its scrolled page) a few pixels
// higher than its room draws its rows closer together instead of scrolling, and one placing
// its controls itself gives up the empty bands its hidden controls leave (zwarta_strona.h).
// A window that places
// its own controls (no layout) gives `ulozZawartosc`, which lays them out above `zapas()`,
// and the least height of its content. A frame placing its controls itself widens its names,
// addresses and remarks into the room it gains (NazwyWRamce). A laid-out batch window's own rows (one holding the
// batch frame, FramePartia) are made no wider than its widest frame with the window's
// margins as it is first shown (WezszeRzedy), so that its least width is its frames' and a
// second window fits beside it.
class RamkiPodListami : public QObject {
public:
    RamkiPodListami(QWidget* okno, QList<QWidget*> ramki, std::function<void()> ulozZawartosc = {},
                    int najmniejszaZawartosc = 0);
    // The height kept at the window's foot for the open frame (0 with none open).
    int zapas() const { return zapas_; }
    // The frames laid out under the lists.
    const QList<QWidget*>& ramki() const { return ramki_; }
    // The open frame placed and the content given the room above it; run when the window
    // changes its size (a frame shown or hidden runs it by itself).
    void uloz();
    // The window's column of buttons beside its lists, idle while a frame is open: while the
    // open frame would scroll for want of height, each run of its buttons one under another
    // lies side by side in up to three columns, so that the column holds the lists beside it
    // no higher than they need; the frame closed, the column is back as it was.
    void skladajKolumne(QBoxLayout* kolumna) { kolumna_ = kolumna; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* okno_;
    QList<QWidget*> ramki_;
    std::function<void()> ulozZawartosc_;
    int najmniejszaZawartosc_;
    QBoxLayout* kolumna_ = nullptr;
    // The window's rows made no wider than its widest frame (WezszeRzedy), once, as a batch
    // window is first shown.
    void zwezRzedy();
    bool zwezone_ = false;
    QList<QGridLayout*> zlozone_;  // the runs of the column laid side by side
    void zloz();
    void rozloz();
    // The window's content laid out above the room kept for the open frame (zapas_).
    void ulozTresc();
    int dol_ = 0;  // the layout's own lower margin
    int zapas_ = 0;
    bool trwa_ = false;
};

// Where an open frame of `rozmiar` stands at the foot of the window `okno` (its lower edge at
// `dol`) among the window's controls `kontrolki` (their places in the window, the lists the
// frames are laid over not among them), so that it covers each control wholly or not at
// all: a control half under a frame reads as broken. Centred when that holds; else moved
// sideways as little as it takes, a few pixels clear of the control it would cut or over it
// with as much to spare; else grown over the controls it cuts (and again over those the
// larger frame cuts), within the window. The frame's place and size.
QRect MiejsceRamki(const QRect& okno, int dol, QSize rozmiar, const QList<QRect>& kontrolki);

// The box layout within `uklad` that holds `kontrolka` itself (null when none does).
QBoxLayout* UkladKontrolki(QLayout* uklad, const QWidget* kontrolka);

// A grid beside a frame that narrows it: while the frame is shown the grid shows only its
// leading columns that fit its room whole, so that it never scrolls sideways and no heading
// is cut at its edge; the frame hidden, every column is back. The first column stays even
// when it alone is wider than the room.
void KolumnyObokRamki(QTableView* siatka, QWidget* ramka);

// The window's dividers (lines placed among its controls) beneath every control beside them:
// lowest in the stacking order, and each control they cross filling its background, so
// that a line shows between the grids, captions and buttons and never through them. Run
// after each placing of the dividers.
void LinieZaKontrolkami(std::initializer_list<QWidget*> linie);

// Where a divider `grubosc` px thick stands in the room `przerwa` the controls leave it:
// along the room's middle, across its whole width (a horizontal line) or height (an upright
// one). Empty (the line not drawn) when the room is not a pixel wider than the line on
// either side, so that a line never stands over a control.
QRect MiejsceLinii(Qt::Orientation kierunek, const QRect& przerwa, int grubosc);

// The divider placed in that room (MiejsceLinii; a line with no room takes no room).
void UlozLinie(QWidget* linia, Qt::Orientation kierunek, const QRect& przerwa, int grubosc);

// The waiting frame centred over the window and the print choice beside the print button
// (UlozWyborWydruku; after the window was laid out or resized).
void UlozCzekajIWydruk(QWidget* okno, QWidget* czekaj, QWidget* wydruk, QWidget* drukuj);

// A frame shown over the lists (an entry frame with the title of what it does now). A
// frame that opens (it was hidden) starts at its top (RamkaOdPoczatku); one already open
// (the next entry of a series) stays where the user is.
void PokazRamke(QWidget* ramka);

void PokazRamke(QGroupBox* ramka, const QString& tytul);

// A frame toggled (the print choices): shown and raised when hidden; whether it is shown now.
bool PrzelaczRamke(QWidget* ramka);

}  // namespace tavrel::wspolne
