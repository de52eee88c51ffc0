// A desktop under a real window manager: a virtual X display of a given size with openbox
// managing its windows, and what of a window the clerk meets there as the manager draws it
// (its frame with the title bar read from the manager, not a reserve standing in for it).
#pragma once
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tavrel::test {

// The display (Xvfb) of `rozmiar` on a free display number with openbox on it, started and
// waited for until the manager has taken the screen; both stopped at the end.
class PulpitZMenedzerem {
public:
    explicit PulpitZMenedzerem(QSize rozmiar);
    ~PulpitZMenedzerem();
    PulpitZMenedzerem(const PulpitZMenedzerem&) = delete;
    PulpitZMenedzerem& operator=(const PulpitZMenedzerem&) = delete;
    // Empty when the display and its manager run; else what is missing or failed.
    QString blad() const { return blad_; }
    // The display's name for DISPLAY (":N").
    QString ekran() const { return ekran_; }

private:
    QProcess xvfb_, menedzer_;
    QString ekran_, blad_;
};

// In a program on the X display (the xcb platform): the window's whole frame as the manager
// draws it (RamkaZMenedzera), once the manager has framed it and it stands still; an empty
// rectangle when it was not framed within thirty seconds (a machine running dozens of tests
// at once may starve the display's manager for many seconds).
QRect RamkaNaEkranie(QWidget* okno);
// Whether the display's window manager has taken the screen (its working area known),
// waited for up to thirty seconds.
bool MenedzerGotowy();
// The window `okno`, shown by its opener, framed by the manager and active with the X server's focus, its
// first focus landed, as the clerk finds it before she clicks or types: empty, else why not.
QString OknoDoRekiUrzednika(QWidget* okno);

// What of the window as it stands the clerk cannot reach or read under the manager: its
// frame beyond the working area, a box with an input mask (or for an hour, named …Godz…)
// narrower than its whole mask, a
// box not holding the focus that shows the end of a value too long for it instead of its
// start, the window or a frame of it scrolling sideways or by a few pixels only
// (PrzewijaneOKilkaPikseli), a label breaking its text over lines
// lower than its lines (ZawijaneNizszeNizTekst), a separator line across a control
// (LinieNaKontrolkach), a control partly under an open frame (CzesciowoPodRamka), a list a
// frame lies over without covering it whole with its background (ListyPodRamka), a list
// cutting its longest entry (ListyBezNajdluzszegoWpisu), a row of buttons torn apart
// (PrzyciskiRzeduRozdzielone), a page scrolled as it opens (PrzewinieteNaStarcie), a check
// box's or label's text against its frame's border (TekstyPrzyRamce), an open list beyond the
// working area (OtwarteListyPozaEkranem), a column of values cutting its longest
// (KolumnyWezszeNizWartosci), captions of one column aligned two ways
// (PodpisyRamkiWyrownaneRoznie), a box moved while another is typed into
// (PolaPrzesuwanePrzyPisaniu), a box wider than its values or a name short of room
// (LiczbySzerszeNizWartosci, NazwyBezMiejsca), a status apart from its box (StatusyOdPol), a
// label or a group's title cut without its tooltip (NapisyUcieteBezPodpowiedzi), a picker away
// from its box (WyboryDalekoOdPol), a box of numbers stretched (DlugosciRozciagniete), a list
// cut beside free room (ListyUcietePrzyMiejscu); each line headed by `stan`.
QStringList WadyPodMenedzerem(QWidget* okno, const QString& stan);

// A message box the window shows (the program's own information box, asked while the
// window is up): not centred over the window as the manager draws both, or moved after it
// first stood framed, as a line headed by `nazwa`; the box closed again.
QStringList KomunikatNieNadOknem(QWidget* okno, const QString& nazwa);

// The program's own questions that `pytaj` brings up on the screen, each answered No: not
// centred over the window `okno` gives as it is asked (the window it speaks for, as the
// manager frames it), or over the working area when it gives none, as a line headed by
// `nazwa`; a line too when no question came up.
QStringList PytanieNieNaSrodku(const std::function<void()>& pytaj, const std::function<QWidget*()>& okno, const QString& nazwa);

// The child work `praca` (TAVREL_CHILD) of this test program run on a display of `rozmiar`
// under the window manager (a PulpitZMenedzerem of its own): the faults the child reported
// (ZglosPodMenedzerem), `obejrzane` set to how many windows it looked at and `stany` (when
// given) to the states; or the one line saying why it could not run (no manager, a crash, no
// end within four minutes).
QStringList WadyWDzieckuPodMenedzerem(QSize rozmiar, const QString& praca, int& obejrzane, QStringList* stany = nullptr);
// In that child: whether the display's manager is up (MenedzerGotowy; a fault reported when
// not), and the faults found, the count of windows and the states looked at, reported to
// the parent.
// The program's guards are the test program's, installed as the program installs them.
bool MenedzerDziecka();
int ZglosPodMenedzerem(const QStringList& wady, int obejrzane, const QStringList& stany = {});

// The open frame of the state walked by the keyboard as the desktop lays it out: in the
// order it is read (WadyKolejnosciRamki) and by the keys Tab and Shift+Tab themselves
// (WadyKlawiszyTab), and read as its layouts set it out (WadyCzytania), the boxes the
// window gives the focus to shown in view (FokusPozaWidokiem), and no Tab stop of the window
// where nothing shows the focus (NiewidoczneStopyTab); each line headed by `stan`.
QStringList KlawiaturaPodMenedzerem(QWidget* okno, const QString& stan);

// In that child: the window shown by the test, as it stands and in each state its buttons
// reach (ObejdzStany, the search frames too, each frame a click opens left by Escape:
// EscapeZamykaRamki; those of a sample of windows, listed in pod_menedzerem.cpp, also taken
// through an order of steps, KolejnoscKrokow), looked at (WadyPodMenedzerem,
// KlawiaturaPodMenedzerem, and FokusPrzyOtwarciu and KomunikatNieNadOknem as it stands):
// the faults added to `wady`, the states to `stany`, for ZglosPodMenedzerem.
void ObejrzyjPodMenedzerem(QWidget* okno, const QString& nazwa, QStringList& wady, QStringList& stany, int glebokosc = 2);

// In the test: the child work `praca` run on the desktop (WadyWDzieckuPodMenedzerem), the
// test failed with the faults it reports (less those of boxes too narrow for their values
// being mended on their own, listed in pod_menedzerem.cpp), or when it looked at fewer than
// `najmniej` windows.
void SprawdzPodMenedzerem(QSize rozmiar, const QString& praca, int najmniej = 1);

}  // namespace tavrel::test
