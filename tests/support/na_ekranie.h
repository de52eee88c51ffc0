// A window as a clerk sees it on a desktop of a given size: the screen's working area stood
// in for the test with the program's guard fitting windows as they are shown, and what of a
// window the clerk cannot see or read (the window with its frame beyond the screen, a
// control beyond its window, cut by its panel or narrower than its text, a panel scrolling
// sideways).
#pragma once
#include <QSize>
#include <QStringList>
#include <QStyleOptionGroupBox>
#include <QHash>
#include <QList>
#include <QRect>
#include <functional>
#include <memory>
#include <utility>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

class QScrollBar;

namespace tavrel::test {

// The desktop's working area set to `rozmiar` at (0, 0), put back at the end (the windows'
// guard is the test program's, installed for every test).
struct Pulpit {
    explicit Pulpit(QSize rozmiar);
    ~Pulpit();
    Pulpit(const Pulpit&) = delete;
    Pulpit& operator=(const Pulpit&) = delete;
    QSize rozmiar;
};

// A control as the faults name it: its name (its class's without one) and the text it shows.
QString OpisKontrolki(const QWidget* w);
// A rectangle as the faults name it: "(x, y) w×h".
QString OpisMiejsca(const QRect& r);

// The window (with the frame the window system adds) beyond the screen or scrolling its
// whole content sideways, and each of its
// buttons beyond the window or beyond the page of the scroll area holding it; one line each,
// headed by `nazwa`.
QStringList PozaEkranem(QWidget* okno, const QString& nazwa);

// Every visible control of `okno` (a button, label, box or list) that a clerk cannot read
// whole: hidden in part by the panel holding it, narrower or lower than its text needs (a
// line box: narrower than its mask, cutting a value its line has room for, or a long value
// not shown from its start), and every scroll area of the window scrolling sideways; one line
// each. A scroll area's page may be scrolled to, so what lies beyond its viewport counts as
// shown.
QStringList NieczytelneKontrolki(QWidget* okno);

// Each visible label of the window breaking its text over lines that is lower, at its width,
// than its lines need (its first and last lines cut); one line each.
QStringList ZawijaneNizszeNizTekst(QWidget* okno);

// Each scroll area of the window (its own, a frame's) scrolling sideways; one line each.
QStringList PrzewijaneWBok(QWidget* okno);
// Each scroll area of the window (its own, a frame's) scrolling, either way, by fewer pixels
// than a line of a box (30), not counting what of its page is empty bands across it (heights
// no control it shows stands in, between its controls and below the last, beyond a gap of
// 12 px each): a scroll bar for next to nothing, where the content should have taken the
// room; one line each.
QStringList PrzewijaneOKilkaPikseli(QWidget* okno);
// The vertical scroll bar of the nearest scroll area holding `w` (a frame's own or its
// window's), scrolled to its end; null when none holds it or it does not scroll.
QScrollBar* PrzewinietaNaDol(QWidget* w);

// Each list (table) of the window scrolling sideways or with a column cut at its right edge;
// one line each. Only for the windows whose lists must fit their room.
QStringList ListyPrzewijaneWBok(QWidget* okno);

// Whether the line box holds a date ("dd.mm.rrrr"): named TextData… or Text…Data, masked as
// a date or showing "dd.mm.rrrr" while empty. A
// date box counts as unreadable (NieczytelneKontrolki) while narrower than a whole date.
bool PoleDaty(const QLineEdit* e);

// Each visible masked box of the window (an hour, a date) narrower than its whole mask filled
// in ("00:00"; WzorPola); one line each.
QStringList MaskiWezszeNizWzor(QWidget* okno);

// Each visible line box of the window the clerk is not in whose value is longer than the box
// shows and which is not scrolled to the value's start (its cursor elsewhere); one line each.
QStringList PolaNieOdPoczatku(QWidget* okno);

// Each visible line box and typed list of the window the clerk is not in (neither it nor
// its list holds the window's focus) whose value, as the box draws itself, is not shown from
// its first character (its cursor elsewhere than at the start), whatever the box's width; one
// line each.
QStringList WartosciBezFokusuNieOdPoczatku(QWidget* okno);
// The line box or typed list the window's focus is in, when it holds a value the program put
// in (a pick, a load, a refusal: nothing typed since, QLineEdit::isModified) longer than the
// box shows, which it does not show from its first character (a short value the window put
// the cursor after, for the clerk to type on, shows whole); a line, or none.
QStringList WartoscWPoluNieOdPoczatku(QWidget* okno);
// Each visible, enabled line box and typed list of the window holding a value, entered from
// the keyboard, its cursor taken to the value's end (as after typing or a choice from the
// list) and left by Tab to the next control: one line for each that then shows its value
// from other than its first character. The focus is given back where it was.
QStringList WartosciPoWyjsciu(QWidget* okno);

// Each visible line box and typed list of the window narrower than its value although its line
// of the panel holding it has room for the value whole (the box could show it, and cuts it);
// one line each. A value longer than that room may be cut (PolaNieOdPoczatku: from its start).
QStringList UcieteMieszczace(QWidget* okno);

// Each visible box of a number, a code, a date or an hour of the window a layout places (a line
// box the clerk types into taking 15 characters at most; a date box, PoleDaty; a box of a fixed
// form, an hour's or a mask's, WzorPola) wider than its longest value (that many digits, a
// whole date, hour or form, a few letters to spare) and than a box asks to be: stretched by
// its layout, the room its window gains taken from the names beside it; one line each.
QStringList LiczbySzerszeNizWartosci(QWidget* okno);
// Each visible picker button of the window (a date's "…", an hour's "gg:mm") standing more
// than a few pixels (PrzyciskObokPola) right of the box it fills (the nearest box left of it on
// its line, nothing between), and each such box narrower than its placeholder while empty
// ("gg:…" of "gg:mm"); one line each.
QStringList WyboryDalekoOdPol(QWidget* okno);
constexpr int PrzyciskObokPola = 10;

// Each visible box of the window a layout places wider than its longest value with its margins
// (a box the clerk types into bound to a whole-number column, its digits; a line box of a known
// length, that many of the widest character typed, SzerokoscDlugosci; a list of numbers, the
// years, its longest entry) and than a box asks to be: stretched by its layout across room it
// cannot use (a box of a few characters: LiczbySzerszeNizWartosci); one line each.
QStringList DlugosciRozciagniete(QWidget* okno);

// Each visible, enabled list of the window narrower than its longest entry while the room right
// of it on its line (up to the next control beside it, or its panel's inside) holds it so much
// wider: a list cut where the window has the room; one line each.
QStringList ListyUcietePrzyMiejscu(QWidget* okno);

// The width of each visible line box of a number, a code, a date or an hour of the window, and each such box wider
// now than `byly` had it (the window dragged larger or maximised since): widened with its
// window, whoever places it; one line each.
QHash<QWidget*, int> SzerokosciLiczb(QWidget* okno);
QStringList LiczbyRosnace(QWidget* okno, const QHash<QWidget*, int>& byly);

// Each visible, enabled box of a name, an address or remarks of the window that its window
// places itself (a line box of a column taking more than 15 characters, a multi-line box, a
// list of known entries; a layout gives the room to the boxes asking for it) narrower by far
// than what it takes (its characters at a name's average width, a list its longest entry; a
// multi-line box: any) while the room at its
// right on its line, within its panel and its margin, lies free by more than 40 px and a
// quarter of its width: the room its window gained left empty beside it rather than given to
// it. In a frame laid across its window's width (NazwyWRamce) also one whose line leaves more
// than 40 px free at its end, the controls after it kept where they were drawn, or whose room
// a box of a name after it on its line (a right column's) took alone, wider than it by more
// than 40 px; and each box so short beside a box of its line wider than that one takes
// (NazwyObokZbednejSzerokosci); one line each.
QStringList NazwyBezMiejsca(QWidget* okno);

// Each visible, enabled box of a name, an address or remarks of the window (a line box, a list
// of values) narrower by more than 40 px than what it takes (a line box its characters at a
// name's average width, a list its longest entry beside its arrow) while another box or list
// of its panel on its line, reaching further right than it by more than 40 px, is wider than
// what that one takes by more than 40 px: the room its window gained given to a box that
// cannot use it, whoever places them (a grid's row too); one line each. (NazwyBezMiejsca runs
// it too.)
QStringList NazwyObokZbednejSzerokosci(QWidget* okno);

// Each visible column heading of the window's lists (objectName `siatki`, all when empty)
// narrower than its text; one line each.
QStringList UcieteNaglowki(QWidget* okno, const QStringList& siatki = {});

// The window's print choice (`FrameWynik`, opened by its "Drukuj" `ComDrukuj`) where it covers
// a scroll bar (every list made to show its vertical one) or another control of the window,
// or lies beyond it: looked at in the window as it is and in the window made as large as a
// desktop of 1280×800 and of 1024×768 holds it; one line each. The choice is closed again
// and the window given back its size.
QStringList WyborWydrukuZakrywa(QWidget* okno);

// Each visible caption, heading, button or list of the window that `w` lies over (in part);
// one line each.
QStringList Zakryte(QWidget* okno, QWidget* w);

// Each visible label among `w` and its children (captions and titles read on one line)
// narrower or lower than its text on one line; one line each.
QStringList NapisyWezszeNizTekst(QWidget* w);

// Each line of three or more captions standing alone (a table's headings) two of which
// stand over one box of the line of boxes right below, instead of over their own columns;
// one line each.
QStringList NaglowkiNadKolumnami(QWidget* okno);

// The part of `w` it draws on: a caption its text (as its alignment places it), a switch its
// mark with its text, any other control the whole of it; in `s`'s coordinates.
QRect RysowanaCzesc(const QWidget* w, const QWidget* s);

// A caption and the box it names, by their object names, where the test knows the pairs.
using ParyPodpisow = QList<std::pair<QString, QString>>;
// Each visible caption of the window standing apart from the box it names, as the clerk reads
// them: a caption beside its box (left of it, on its line) whose text ends more than a small
// gap (PodpisObok) from the box or touches it (PodpisBlisko: its text a pixel from a box, not
// a value or mark, or closer, the two read as one), or whose text is not centred on a line box's height (a
// taller box: beside its height); a heading over its column's box whose text ends more than
// a few pixels (PodpisNad) above the box. Where a layout holds the caption its box is the
// layout's next item (a grid's cell right of it, else the box of its own column right below
// it when the cell beside holds no box; a row's or a column's next item past spacers; a value
// a label shows, "1426" or "1)", counts as a box and as a caption of the box after it; a
// title in capitals names no box beside it), and a caption whose next item
// is a group of controls (a layout of its own) or another caption heads a group and is left
// alone; the gap in a grid's column of captions is measured from the widest caption's text.
// A caption no layout places is paired with the nearest control right of it on its line
// (its text on the control's height, nothing between), the gap measured from the widest text
// of the captions standing in one column with it before one column of boxes; a caption a
// layout places but pairs with none is held to the loose bound of a caption far from its box
// (more than 120 px; not a heading in capitals). `pary` names pairs the window must show
// together: a box shown without its caption, or its caption not left of it on its line, is a
// fault too. One line each.
QStringList PodpisyDalekoOdPol(QWidget* okno, const ParyPodpisow& pary = {});
// The gap a caption's text may leave to its box beside it, and a heading's to its box below
// (a box centred on a caption of two lines beside it stands that much lower).
constexpr int PodpisObok = 40;
constexpr int PodpisBlisko = 2;
constexpr int PodpisNad = 14;

// Each visible label of a status or a value standing right of a box on its line (nothing
// between, the box right before it, not a caption of a box after it or under it, not ending
// with ":") whose text begins more than PodpisObok px right of the box: a status apart from
// the box it speaks of ("Niepoprawny!" beside an ear tag); one line each.
QStringList StatusyOdPol(QWidget* okno);

// An entry frame that scrolls while a list above it keeps more than a few rows in view: the
// frame could have had that room. One line per such list.
QStringList RamkaPodWysokimiListami(QWidget* okno);

// Each visible entry box of the window's frames paired with its text column (slowniki::RamkiKolumn)
// that takes more characters than the column holds, cuts a value put into it at the column's
// width (instead of the save refusing it), or is not bound to the column; one line each.
QStringList DlugosciNieZKolumn(QWidget* okno);

// Each visible list of the window that does not show its widest entry whole: a list of dates
// narrower than a date, and a list narrower than its widest entry whose open list cuts an
// entry (its value on hover: NieczytelneKontrolki); one line each.
QStringList ListyWezszeNizWpisy(QWidget* okno);

// Each visible list of the window whose open list (opened for the look: a list with entries
// wider than its box, or more than ten) lies beyond the screen's working area, or shows
// fewer entries than it holds without a scroll bar to reach the rest; one line each.
QStringList OtwarteListyPozaEkranem(QWidget* okno);

// Each visible box of the window a clerk types into (a line box, a typed list's, a
// multi-line box) that, given 60 characters a key at a time (digits, then a long name and an
// address: taken, and refused where the box takes no letters or no more characters), moves or
// resizes another box, list, button, group or grid of its window, or moves a caption, even
// for a moment (a refusal's mark taking room, a status or a preview filled as she types taking
// room beside it); its text given back after, its mark taken off. Each box (by its window's
// and its own name) is typed into once in a test program's run. One line each.
QStringList PolaPrzesuwanePrzyPisaniu(QWidget* okno);

// Each visible list (grid) of the window holding rows whose column of names or values (not
// its remarks, "Uwagi…") is narrower than its longest value although the list's width holds
// every such column's longest value and the remarks' headings; one line each.
QStringList KolumnyWezszeNizWartosci(QWidget* okno);

// Each column of captions of one panel (labels with words standing right before a box, the
// boxes beginning at one place) whose texts neither begin nor end at one place (within 3 px):
// captions of one frame aligned two ways; one line each.
QStringList PodpisyRamkiWyrownaneRoznie(QWidget* okno);

// Each visible list of the window (its drop-down of values) too narrow for its longest entry
// although the window has the room for it (a list its panel's layout places: the layout's
// region — the window, a scrolled page, a frame placed over the window — holds every control
// at the width it asks for, so the list could be as wide as it asks; a list placed by hand:
// the room right of it holds it so much wider), or that, with that entry chosen, shows it cut
// without the whole entry as its tooltip or not from its start. The entry is chosen with the
// list's signals held back (nothing the window does on a choice runs) and the list's value
// is given back after. One line each.
QStringList ListyBezNajdluzszegoWpisu(QWidget* okno);

// Each scroll area of the window (a frame's page, the window's own) holding a control that
// reaches past the right edge of its view: cut there, or read only by scrolling sideways;
// one line each, naming the first such controls.
QStringList PrzycieteWBok(QWidget* okno);

// Each entry frame of the window scrolling its content while the window leaves room unused:
// the window lower than the working area lets it grow, or empty room below the frame; one
// line each.
QStringList RamkaPrzewijanaPrzyWolnymMiejscu(QWidget* okno);

// Each entry frame of the window scrolling its content while a list above it in the window
// is higher than its least (its headings, a row and its scroll bar) by more than a row: the
// room the list could give up left to the frame; one line each.
QStringList RamkaPrzewijanaPodListamiPonadNajmniejsze(QWidget* okno);

// Each "Zapisz", "Anuluj" or "cd…" of a frame or window whose content scrolls lying outside
// the scrolled view as the state opens: read only by scrolling; one line each.
QStringList KonczacePozaWidokiem(QWidget* okno);

// Each scrolled page of the window (its own, a frame's) whose first or last box, given the
// focus as the window gives it itself (a refusal sending the clerk back, a jump of its own:
// neither Tab nor a click) while the page stands scrolled away from it, is not then wholly in
// the page's view (a box higher than the view: from its top); and whose last Tab stop, reached
// by Tab with the page at its top, leaves what the page shows under it (a note at its foot,
// which no key reaches) outside the view where the view could hold both; one line each. The
// page and the focus are given back.
QStringList FokusPozaWidokiem(QWidget* okno);

// Each visible single-line label of the window cut by its room (narrower than its text as it
// draws it, an access key's "&" not drawn where it has a buddy, whatever width its window
// allows it), and each titled group whose title its width cuts, that does not show its whole
// text (as read, without the "&") as its tooltip when the pointer rests on it (a label cut
// so draws an ellipsis at its end); one line each.
QStringList NapisyUcieteBezPodpowiedzi(QWidget* okno);

// The tooltip the control shows with the pointer resting at `gdzie` (empty: none).
QString PodpowiedzW(QWidget* w, QPoint gdzie);
// The option a titled group is drawn with (its title, frame and check box), as the style
// measures its parts.
QStyleOptionGroupBox OpcjaGrupy(const QGroupBox* g);

// The tooltip a closed list shows when the pointer rests on it (empty: none).
QString PodpowiedzNaLiscie(QComboBox* lista);

// Each visible separator line of the window (a frame drawn as a horizontal or upright line)
// crossing a visible button, box, list, grid or caption, drawn through it or hidden by it
// as it passes; one line each. A control of a frame opened over the line (filling its
// background, above the line) hides the line as the frame does, and does not count.
QStringList LinieNaKontrolkach(QWidget* okno);

// Each visible control of the window (a button, caption, box, list of values, multi-line box,
// group) that an open frame lying over the window's content covers in part, or that is drawn
// over such a frame: the clerk sees a piece of it. A frame over the content is a panel filling
// its background, placed over its parent's controls rather than laid out among them (an
// entry, search or print-choice frame); a control wholly under it or wholly clear of it is
// fine, and so are the grids the frames are laid over. One line each.
QStringList CzesciowoPodRamka(QWidget* okno);
// Each control beside or under its list that an open frame kept over the list (RamkaNadLista)
// lies over, wholly or in part, the list smaller than the frame (its navigator, the window's
// buttons hidden from the clerk), as a line.
QStringList RamkiListyNadInnymi(QWidget* okno);
// Each visible list (grid) of the window that a frame opened over its parent's controls (a
// group box or bare panel no layout places, holding controls of its own; not a choice laid
// over a list's rows by its own rule) lies over without owning it: over a part of it, or over
// the whole of it without filling its own background, the list's headings and rows showing
// through. A frame beside or under the lists, or covering a list whole with its background,
// is fine. One line each.
QStringList ListyPodRamka(QWidget* okno);
// The open frames lying over the window's content, as CzesciowoPodRamka finds them.
QList<QWidget*> RamkiNadTrescia(QWidget* okno);

// Everything of the window as it stands that a clerk cannot see or read: the window beyond
// the screen or scrolling sideways, a button beyond it (PozaEkranem), a control cut or
// narrower than its text (NieczytelneKontrolki), a label breaking its text over lines lower
// than its lines (ZawijaneNizszeNizTekst), table headings not over their columns
// (NaglowkiNadKolumnami), a scrolling frame under lists that could give it room
// (RamkaPodWysokimiListami), a scroll area scrolling by a few pixels only
// (PrzewijaneOKilkaPikseli), a list cutting its longest entry (ListyBezNajdluzszegoWpisu), a
// separator line across a control (LinieNaKontrolkach), a control partly under an open
// frame (CzesciowoPodRamka), a caption apart from its box or a heading from its column
// (PodpisyDalekoOdPol), a row of buttons torn apart (PrzyciskiRzeduRozdzielone), a box the
// window gives the focus to left out of view (FokusPozaWidokiem), a page scrolled as it opens
// (PrzewinieteNaStarcie), a check box's or label's text against its frame's border
// (TekstyPrzyRamce), a box wider than its values or a name short of room at the size the
// state opens at (LiczbySzerszeNizWartosci, NazwyBezMiejsca), a status apart from its box
// (StatusyOdPol), a label or a group's title cut without its whole text as its tooltip
// (NapisyUcieteBezPodpowiedzi); each line headed by `stan`. The picture is saved as `stan`.
QStringList WadyStanu(QWidget* okno, const QString& stan);

// The states a clerk reaches from the window by its own buttons (listed as they are reached
// when TAVREL_STANY is set), each looked at by
// `ogladaj` (the window showing it, and the state's name: `nazwa`/the button): every
// visible, enabled button that opens a frame for a new or an edited record, an inline
// panel, a register, an editor, a settlement list's choice or a report's next page (Dodaj…,
// Popraw…, Edytuj…, Pobierz…, Rachunek…, Faktura…, "»"), and "Drukuj" beside a choice not
// open (a hidden frame of push buttons alone), clicked in turn. A window such a click opens
// (modal or not) is looked at and walked the same way, then closed; a frame opened inside
// the window (the outermost frame shown since, the one the checks of an open frame look at)
// is looked at, walked, and left by its own "Anuluj" (a question about dropping what it holds
// answered Yes). `glebokosc` bounds how many clicks deep the walk goes. Message boxes are
// answered by the recorder in place.
// `zamykaj`, when given, is called with each window the walk opened before the walk closes
// it (what is left open then is closed as before). With `szukanie` "Szukaj" beside a search
// frame (FrameSzukaj) is clicked too, the frame left by its "Anuluj".
using Ogladaj = std::function<void(QWidget* okno, const QString& stan)>;
void ObejdzStany(QWidget* okno, const QString& nazwa, const Ogladaj& ogladaj, int glebokosc = 2,
                 const Ogladaj& zamykaj = {}, bool szukanie = false);

// While it stands, the walks (ObejdzStany) leave each frame a click opened (the outermost
// frame or group shown since, holding a control the keyboard reaches) by Escape as the clerk
// does, from inside it, a question about dropping what it holds answered Tak: the frame alone
// must close, the window and its other frames staying (its own "Anuluj" then closes what
// Escape left); and each window a click in such a frame opened (the outbreak report's next
// page) by Escape too: it must close, its opener staying. One line of `wady` per fault,
// headed by the state.
class EscapeZamykaRamki {
public:
    explicit EscapeZamykaRamki(QStringList& wady);
    ~EscapeZamykaRamki();
    EscapeZamykaRamki(const EscapeZamykaRamki&) = delete;
    EscapeZamykaRamki& operator=(const EscapeZamykaRamki&) = delete;

private:
    QStringList* przedtem_;
};

// While it stands, the walks (ObejdzStany) look at each window a frame opened in as the frame
// has closed and the window shows what it showed before: a normal window must be no larger
// than it was as the frame opened. One line of `wady` per fault, headed by the state.
class OddanyRozmiar {
public:
    explicit OddanyRozmiar(QStringList& wady);
    ~OddanyRozmiar();
    OddanyRozmiar(const OddanyRozmiar&) = delete;
    OddanyRozmiar& operator=(const OddanyRozmiar&) = delete;

private:
    QStringList* przedtem_;
};

// While it stands, the walks (ObejdzStany) open each frame a button opened in a window again,
// once it has closed, in an order of steps (WadyKolejnosciKrokow: the window small, maximised,
// made normal, dragged small, the frame closed there). One line of `wady` per fault, headed
// by the state and the step.
class KolejnoscKrokow {
public:
    explicit KolejnoscKrokow(QStringList& wady);
    ~KolejnoscKrokow();
    KolejnoscKrokow(const KolejnoscKrokow&) = delete;
    KolejnoscKrokow& operator=(const KolejnoscKrokow&) = delete;

private:
    QStringList* przedtem_;
};

// While it stands, the walks (ObejdzStany) click every visible, enabled push button of each
// window and frame they reach, once each, not only those opening a frame: what it opens is
// looked at and walked as above, and a window a click hid is shown again for the next one.
// Left out are the buttons that leave a frame (clicked as the walk leaves it) and those that
// close the window or end its lookup (its "Zamknij", "Koniec", "Pobierz" of a lookup, OK of a
// dialog), and a dialog's own buttons that have no name.
class KazdyPrzycisk {
public:
    KazdyPrzycisk();
    ~KazdyPrzycisk();
    KazdyPrzycisk(const KazdyPrzycisk&) = delete;
    KazdyPrzycisk& operator=(const KazdyPrzycisk&) = delete;

private:
    bool przedtem_;
};

// While it stands, the walks (ObejdzStany) leave each frame a button opened from inside it,
// as the clerk does (by Escape with EscapeZamykaRamki, else by its "Anuluj" or "Zamknij"
// pressed by its key), and close each window a button opened (modal or beside its window):
// the focus must then be on the button that opened the frame or the window, shown as it is
// drawn (FokusNaObrazie). One line of `wady` per fault, headed by the state.
class FokusPoRamce {
public:
    explicit FokusPoRamce(QStringList& wady);
    ~FokusPoRamce();
    FokusPoRamce(const FokusPoRamce&) = delete;
    FokusPoRamce& operator=(const FokusPoRamce&) = delete;

private:
    QStringList* przedtem_;
};

// The box a clerk types into first in the state the window stands in: the focused box, else
// the first editable line or multi-line box following it in the window's tab order; with a
// frame open in the window (OtwartaRamkaOkna) one of that frame's own, as its Tab goes round;
// none in a window (or an open frame) holding nothing to type into.
QWidget* PierwszePoleDoWpisania(QWidget* okno);

// The title bar's × (or Alt+F4): the window system's request to close the window.
void ZamknijZPaskaTytulu(QWidget* okno);

// The typing guard in the state the window stands in: a character typed into its first box
// (PierwszePoleDoWpisania), then Escape and the title bar's × each answered Nie, must each
// ask "Czy porzucić wprowadzone zmiany?" once and leave the window, what it shows and the
// typed text as they were; the typing is then taken back. A frame's further page
// (StronaRamki) is only hidden by either, asking nothing and keeping the typing. A state
// without a box to type into is left alone. One line per fault, headed by `stan`.
QStringList WadyPilnowaniaZmian(QWidget* okno, const QString& stan);
// The window's last step: typed into, then closed by the title bar's × answered Tak, it
// must ask once and close (a frame's further page: asking nothing). A window without a box to type into must close at once. With
// `zostaw` the close the question let through is taken before it reaches the window, which
// stays open as it was (a window whose own close ends more than itself, its database).
QStringList WadyZamknieciaZmian(QWidget* okno, const QString& stan, bool zostaw = false);

// Enter pressed from the first field of the state (PierwszePoleDoWpisania, else the focused
// control) on through the window's tab order until the focus comes back to a field already
// passed: in every field whose Enter moves on (EnterPrzechodzi) the focus must move to
// the control Tab reaches next (never back to a field passed, never past the next), and no
// button be pressed, no window or frame open or close, no message appear; the others are
// passed by the tab order; with a frame open, through that frame's fields alone. One line
// per fault, headed by `stan`; `przejscia` counts the Enters pressed.
QStringList WadyEntera(QWidget* okno, const QString& stan, int* przejscia = nullptr);

// The tab order of the frame open in the state (the group holding the first box to type
// into and its "Zapisz" and "Anuluj" buttons, Com(Zapisz|Anuluj)…): from its first box Tab
// reaches both buttons before any control outside the frame, and goes through the frame's
// fields as they are read (PolaWKolejnosciCzytania; not in a frame whose order is its own,
// KolejnoscWlasna). One line per fault.
QStringList WadyKolejnosciRamki(QWidget* okno, const QString& stan);

// The frame open in the state (the one the walk's click opened, ObejdzStany: an entry frame,
// a choice of a print or a bill, a window a frame's button opened; else an entry frame as
// WadyKlawiszyTab finds it, not a whole editor window) holds the focus as it opened, and Tab
// from its last control and Shift+Tab from its first stay in it; one line per fault, headed
// by `stan`. The focus is given back.
QStringList WadyFokusuRamki(QWidget* okno, const QString& stan);

// Whether the control shows the clerk that it holds the focus: a box's caret or frame, a
// list's, a button's or a tab's focus frame, a grid's current cell; not a scroll area, a panel
// or a caption.
bool FokusWidoczny(const QWidget* w);
// Each control of the window the Tab order stops at (visible, enabled, taking the focus by
// Tab) that shows no focus (FokusWidoczny) or has no size; one line each, headed by `stan`.
QStringList NiewidoczneStopyTab(QWidget* okno, const QString& stan);
// Whether the control holding the focus shows it as it is drawn: its picture with the focus
// differs from its picture with the focus taken away (the control told nothing of either
// move: no focus event reaches it, and the focus is given back); a multi-line box's, over a
// blink of its caret.
bool FokusNaObrazie(QWidget* w);
// Whether the control holding the focus shows it along its whole outline, as a box does: its
// picture with the focus differs from the one without it along each of its four sides.
bool FokusObrysem(QWidget* w);
// Every list of rows (a grid) of the state, its current row (where it holds rows) marked and
// given the focus by Tab: one line per list whose focus does not show along its outline
// (FokusObrysem), hardly seen beside its marked row. The focus is given back.
QStringList NiewyraznyFokusList(QWidget* okno, const QString& stan);
// The window just opened, made active: the focus on a visible control of it that shows it
// (FokusWidoczny), as it is drawn (FokusNaObrazie), never on a button that saves or cancels
// (PrzyciskKonczacy), and every scrolled page of it not holding the focus at its top; a line
// headed by `nazwa` per fault.
QStringList FokusPrzyOtwarciu(QWidget* okno, const QString& nazwa);

// The box the state's window gives the focus to (made active, the focus where the window put
// it) holding a value the program put there (untouched; a line box or a typed list's, not a
// masked box, a spinner or a grid's cell): the value's first character typed into it must
// replace the value, or follow it where the window left the cursor after a prefix to be
// continued, never go before it; a line, or none. The value is given back.
QStringList WadyPropozycjiWPolu(QWidget* okno, const QString& stan);

// Every visible, enabled list of values of the state (a drop-down of entries, typed or not)
// showing no choice as the state shows it (no text), given the focus and one Down: its first
// entry (with a text) must be the one it then holds; opened by Alt+Down it must mark none
// but that one, and one Down must mark that one. Then every such list made empty (nothing
// chosen, its signals held back), opened by Alt+Down and given Down once: its first entry
// must be the one marked (or, opened with an entry marked, that one its first); one line per
// list that marks another or none. An entry so marked, Enter must pick it, close the list and
// move the focus on (where the list's Enter is not its own: EnterPrzechodzi). Each list is
// closed and given back its value (what the window did on a choice stays), the focus given
// back.
QStringList WadyPierwszegoWpisu(QWidget* okno, const QString& stan);

// Every visible, enabled typed list of the state (an editable drop-down) given, from the
// keyboard (the keys sent where the window system sends them: to an open list, else to the
// focused control), the first word of one of its longer entries (else that entry short of its
// last letter), then left by Tab, and again left by a click on another box of the window: the
// list must hold the typed word each time, not an entry it completes to. Then given one of its
// entries in another case (its first letter's turned) and left by Tab, and again by a click on
// the next box but one (the field a second Tab from the list reaches): the list must hold the
// text as typed, make no choice (no `activated`, its entry unchanged), and the focus must stand
// where Tab sent it or on the box clicked. Each list given back its value (what the window did
// on leaving it stays); one line per fault, headed by `stan`; `listy` counts the lists tried.
QStringList WadyWpisanychList(QWidget* okno, const QString& stan, int* listy = nullptr);

// Every visible, enabled box of the state holding a value (a line box or a typed list's text,
// not a masked box, a box of hidden characters, a spinner or a grid's cell) clicked in the middle of its text, the focus
// coming to it by the click: the cursor must stand where the click pointed, nothing selected,
// and a character typed must go in there, the rest kept. Each box given back its value; one
// line per fault, headed by `stan`; `pola` counts the boxes clicked.
QStringList WadyKlikniecWPola(QWidget* okno, const QString& stan, int* pola = nullptr);

// Every visible, enabled list of the state showing one of its entries, opened from the
// keyboard (Alt+Down): the entry marked must be the one it shows; closed by Escape. One line
// per fault, headed by `stan`; `listy` counts the lists opened.
QStringList WadyZaznaczeniaListy(QWidget* okno, const QString& stan, int* listy = nullptr);

// The frame open in the state (as WadyKolejnosciRamki finds it; else, in a record's editor
// whose own window holds its "Zapisz" and "Anuluj", a bill editor, the window) walked by the keys
// themselves: Tab from its first box moves the focus every time (never staying in a box, a
// multi-line one included), through the frame's fields once, to its "Zapisz" and "Anuluj"
// without leaving it; Shift+Tab from there walks the same way back to the first box; and
// neither changes a value the window shows. One line per fault, headed by `stan`.
QStringList WadyKlawiszyTab(QWidget* okno, const QString& stan);

// Every row of buttons the clerk can Tab along in the state (an open frame's, else the
// window's outside its entry frames: the buttons of one panel side by side, shown and
// enabled, with no box between them) gone through by Tab from its left button: each press
// must go to the button right of the one before. One line per fault, headed by `stan`;
// `rzedy` counts the rows.
QStringList WadyRzedowPrzyciskow(QWidget* okno, const QString& stan, int* rzedy = nullptr);

// The frame open in the state (as WadyKlawiszyTab finds it) read as its layouts set it
// out, independently of how the program sets its Tab order: every group box, panel and
// column of captions with their boxes wholly before the next, each top to bottom and left to
// right. The tab order from the frame's first field must reach every visible, enabled field
// of the frame before its "Zapisz" and "Anuluj", none skipped, in that order (any order in a
// frame whose order is its own, KolejnoscWlasna, or whose columns are marked,
// MaKolumnyCzytania). One line per fault, headed by `stan`.
QStringList WadyCzytania(QWidget* okno, const QString& stan);

// The frame's "Anuluj" (its push button of that caption, whatever its name; the window's when
// the typed box lies in no frame of its own) after a character typed into the state's first box: Enter on it and a click of it,
// each answered Nie, must each ask "Czy porzucić wprowadzone zmiany?" once and leave the
// window, what it shows and the typing as they were; the typing is then taken back. One
// line per fault, headed by `stan`.
QStringList WadyAnulowania(QWidget* okno, const QString& stan);

// The window as it stands and in each state its buttons reach (ObejdzStany, `glebokosc`
// clicks deep) tried from the keyboard: WadyPilnowaniaZmian and WadyEntera in every state,
// WadyZamknieciaZmian in every window the walk opened before it is closed. `stany` counts
// the states tried, `nazwyStanow` takes their names.
QStringList WadyKlawiatury(QWidget* okno, const QString& nazwa, int glebokosc = 2, int* stany = nullptr,
                           QStringList* nazwyStanow = nullptr);

// The states known to fail the fit in a part being mended on their own (listed in
// na_ekranie.cpp with the fault each shows): their lines of `wady` ("state: fault", as
// WadyStanu heads them) showing that fault are printed as expected failures and left out of
// the list returned; the others are returned. A listed state that showed no fault is
// printed too, so that the list is shortened once its parts are mended.
QStringList BezNaprawianych(const QStringList& wady, const QStringList& obejrzane);

// The desktops the windows are tried on, as the rows of a test's data (column `ekran`):
// 1280×800 and 1024×768.
void Pulpity();

// The window as it stands and in each state its buttons reach (ObejdzStany, the search frames
// too), on the desktop
// `ekran` (a Pulpit of that size in place): what a clerk cannot see or read there
// (WadyStanu, each state named `nazwa`/buttons@size), less the states being mended
// (BezNaprawianych).
QStringList WadyWStanach(QWidget* okno, const QString& nazwa, QSize ekran, int glebokosc = 2);

// The bill editor a settlement opens (the fixture's `nowy`, "Utwórz Rachunek" over a herd
// with four samples), on the desktop `ekran`, with the states its buttons reach
// (WadyWStanach, named `nazwa`).
template <class Rozliczenie>
QStringList WadyEdytoraZRozliczenia(QSize ekran, const QString& nazwa) {
    Rozliczenie r;
    const Pulpit pulpit(ekran);
    return WadyWStanach(r.nowy(4), nazwa, ekran, 1);
}

// The window's picture saved as `nazwa`.png in the folder TAVREL_ZRZUTY names (if set); under
// a window system with frames (xcb) the whole screen's.
void ZapiszObraz(QWidget* okno, const QString& nazwa);

// Every visible, enabled box of the state a clerk types into (a line box or a typed list's
// text, not a masked box, a spinner or a grid's cell), entered by Tab (the key pressed in the
// Tab stop before it, where Tab goes from there into the box) and given "5.5" a key at a time
// as the loop turns: after each key the box took, what stood left of the cursor is kept,
// the key (or what the program made of it: a point a comma, a letter a capital) stands left
// of the cursor and what stood right of it stays right. Then "12" typed ahead, the focus given
// by Tab and by the window and the keys sent before the loop turns: the box must show what it
// shows for the same keys once the focus has settled. Each box given back its value (what the
// window did meanwhile stays); one line per fault, headed by `stan`; `pola` counts the boxes.
QStringList WadyKursoraWPolach(QWidget* okno, const QString& stan, int* pola = nullptr);

// What the window shows of the clerk's work: every visible box's text, each list's choice,
// each switch's state, the frames and windows shown, the control holding the focus; and the
// lines in which two such pictures differ, each with the settled one's beside it.
QStringList ObrazWpisu(QWidget* okno);
QString RozneObrazy(const QStringList& naraz, const QStringList& osiadly);

// While it stands, the program's message boxes come up on the screen as the clerk meets them
// (the recording service set aside), each answered by Enter once it is up; `pokazane` their
// texts, in order.
class OdpowiedziEnterem {
public:
    OdpowiedziEnterem();
    ~OdpowiedziEnterem();
    OdpowiedziEnterem(const OdpowiedziEnterem&) = delete;
    OdpowiedziEnterem& operator=(const OdpowiedziEnterem&) = delete;
    QStringList pokazane() const;

private:
    struct Stan;
    std::unique_ptr<Stan> stan_;
};

// The frame a button of the window opened in the state (the walk's click, ObejdzStany: its
// last button), opened again as the clerk opens it: by the button's Space, by Enter, by a
// click and by its access key (Alt and its letter, where no other control of the window shown
// shares it; the button clicks a moment after the key), with "12" typed at once, queued behind
// the key or the click as the window system queues them: each handed through the window to
// the control with the focus as it is delivered, before the event loop turns
// (KlawiszePrzezOkno, klik_i_klawisze.h).
// Once settled, the window must show what the same keys give typed into the focus the frame
// gave once it has settled (the frame opened by a click, the keys a key at a time as the loop
// turns): the same box holding them, every other box, list and switch as it was, no message,
// nothing else opened or closed. The access key is pressed so from the window's first box,
// first list and first grid outside the frame too (the button's work moving the focus from
// there, or disabling the control that holds it), each against the same access key from there
// with the keys typed once its frame has settled. Each opening left by the frame's "Anuluj"
// (the question answered Tak), the boxes given back what they held as the frame had settled,
// the frame left open at the end as the walk opened it; one line per fault, headed by `stan`;
// `ramki` counts the frames tried.
QStringList WadyKlawiszyPrzedRamka(QWidget* okno, const QString& stan, int* ramki = nullptr);

}  // namespace tavrel::test
