#include "platform/desktop/geometria/straz_okien.h"
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/ekran_p.h"
#include "platform/desktop/geometria/menedzer_okien.h"
#include "platform/desktop/geometria/najmniejsze_okno.h"
#include "platform/desktop/geometria/napis_uciety.h"
#include "platform/desktop/geometria/proporcje.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/geometria/zwarta_strona.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "platform/desktop/znak_strazy.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace tavrel {

namespace {

// The window's least size as its first showing found it, and the least size it was given as
// first shown, which it is back to as a frame closes; whether it was given one of its own,
// and one put off for a window shown maximised. (Its least size as it stands, grown while a
// frame is open in it, the fitting reads too: `Najmniejszy`, ekran_p.h.)
constexpr char NajmniejszyUstawiony[] = "tavrelNajmniejszyUstawiony";
constexpr char NajmniejszyPierwszy[] = "tavrelNajmniejszyPierwszy";
constexpr char NajmniejszaPierwsza[] = "tavrelNajmniejszaPierwsza";
constexpr char NajmniejszyOdlozony[] = "tavrelNajmniejszyOdlozony";

// The least size the window may be made within the working area: its own least size, or the
// area's where that is larger (its content then scrolls).
QSize najmniejszyNaEkranie(const QWidget* okno, QSize n) {
    const QSize obszar = ObszarEkranu(okno).marginsRemoved(RamkaOkna(okno)).size();
    n = n.expandedTo(QSize(0, 0));
    if (obszar.isEmpty()) return n;
    // a page higher than the area scrolls beside its scroll bar, one wider above it
    const int pasek = okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, okno);
    const QSize zPaskami(n.width() + (n.height() > obszar.height() ? pasek : 0), n.height() + (n.width() > obszar.width() ? pasek : 0));
    return zPaskami.boundedTo(obszar);
}
QSize najmniejszyNaEkranie(const QWidget* okno) { return najmniejszyNaEkranie(okno, najmniejszy(okno)); }

// The window's least size found as it is first shown, and the window made no smaller than it
// (within the working area), the least its layout needs besides.
void najmniejszyPrzyPokazaniu(QWidget* okno) {
    if (okno->property(Najmniejszy).isValid()) return;
    okno->setProperty(Najmniejszy, NajmniejszyRozmiar(okno, ObszarEkranu(okno).marginsRemoved(RamkaOkna(okno)).size()));
    okno->setProperty(NajmniejszyPierwszy, okno->property(Najmniejszy));
    okno->setProperty(NajmniejszaPierwsza, okno->minimumSize());
    if (!najmniejszy(okno).isValid()) return;
    QSize n = najmniejszyNaEkranie(okno);
    if (QLayout* l = okno->layout()) {
        // a laid-out window whose layout asks for as much keeps its layout's own least size,
        // which grows with a frame opened in it
        const QSize uklad = l->totalMinimumSize();
        if (uklad.width() >= n.width() && uklad.height() >= n.height()) return;
        n = n.expandedTo(uklad);
    }
    okno->setProperty(NajmniejszyUstawiony, true);
    okno->setProperty(NajmniejszaPierwsza, okno->minimumSize().expandedTo(n));
    // A window shown maximised that the manager has not sized yet is given its least size once
    // it has (or once it is made normal): growing it to that now is a size of its own the
    // manager takes as the end of the maximised state, the window left at its least size
    // where its parent's centre had put it, beyond the screen's edge.
    if ((okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        (okno->width() < okno->property(NajmniejszaPierwsza).toSize().width() || okno->height() < okno->property(NajmniejszaPierwsza).toSize().height())) {
        okno->setProperty(NajmniejszyOdlozony, true);
        return;
    }
    okno->setMinimumSize(okno->property(NajmniejszaPierwsza).toSize());
}

// The least size put off for a window shown maximised (najmniejszyPrzyPokazaniu), given once
// the manager has sized it to hold it or the window is normal again.
void najmniejszyOdlozony(QWidget* okno) {
    if (!okno->property(NajmniejszyOdlozony).toBool() || WProbie(okno)) return;
    const QSize n = okno->property(NajmniejszaPierwsza).toSize();
    if ((okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && (okno->width() < n.width() || okno->height() < n.height()))
        return;
    okno->setProperty(NajmniejszyOdlozony, QVariant());
    okno->setMinimumSize(okno->minimumSize().expandedTo(n));
}

void najmniejszyPrzewijanego(QWidget* okno);

// A frame closed in the window: its least size back to the one it was given as first shown
// (what the frame needed gone with it), then found again as it stands now (another frame or
// a panel may still be open), so that the window can be made as small again as before the
// frame opened and opens so the next time. (Maximised, where no least size is measured, it is
// found again as the window is made normal.)
constexpr char ZmierzPoPrzywroceniu[] = "tavrelZmierzPoPrzywroceniu";
constexpr char ZmierzPoRozmiarze[] = "tavrelZmierzPoRozmiarze";
void najmniejszyPoRamce(QWidget* okno) {
    // (not a window whose content scrolls, held by its page; the least size found with the frame
    // goes whether or not the window was given it, and the least size it was given goes back to
    // the first, a layout's own following the layout)
    if (!okno->property(NajmniejszyPierwszy).isValid() || okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly))
        return;
    okno->setProperty(Najmniejszy, okno->property(NajmniejszyPierwszy));
    if (okno->property(NajmniejszyUstawiony).toBool()) okno->setMinimumSize(okno->property(NajmniejszaPierwsza).toSize());
    if (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) okno->setProperty(ZmierzPoPrzywroceniu, true);
}

// A frame opened in the window: the window's least size found again with the frame open, the
// larger kept, and the window grown to it where it is smaller (within the working area).
void najmniejszyZRamka(QWidget* okno) {
    // (not while maximised: the sizes it is tried at are the manager's, and its least size
    // measured there would keep it larger than the working area once it is made normal again;
    // it is measured as the window is made normal, which would else give it back the least
    // size it had before the frame opened, the frame cut)
    if (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        okno->setProperty(ZmierzPoPrzywroceniu, true);
        return;
    }
    const QSize obszar = ObszarEkranu(okno).marginsRemoved(RamkaOkna(okno)).size();
    // (tried down to the least size it was first given, not to the one it has now: a size
    // found to within a few pixels would else grow by those each time it is found again)
    const QSize byl = okno->minimumSize();
    const bool odPierwszego = okno->property(NajmniejszyUstawiony).toBool() && okno->property(NajmniejszaPierwsza).isValid() &&
                              !okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly);
    if (odPierwszego) okno->setMinimumSize(okno->property(NajmniejszaPierwsza).toSize());
    const QSize n = NajmniejszyRozmiar(okno, obszar).expandedTo(najmniejszy(okno));
    if (!n.isValid()) {
        okno->setMinimumSize(byl);
        return;
    }
    okno->setProperty(Najmniejszy, n);
    const QSize naEkranie = najmniejszyNaEkranie(okno);
    if (!okno->layout() || okno->property(NajmniejszyUstawiony).toBool() ||
        naEkranie.width() > okno->layout()->totalMinimumSize().width() ||
        naEkranie.height() > okno->layout()->totalMinimumSize().height()) {
        okno->setProperty(NajmniejszyUstawiony, true);
        okno->setMinimumSize(okno->minimumSize().expandedTo(naEkranie));
    }
    if (okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly)) najmniejszyPrzewijanego(okno);
    if (okno->width() < naEkranie.width() || okno->height() < naEkranie.height()) okno->resize(okno->size().expandedTo(naEkranie));
}

// A frame opening or closing in a window (a plain frame or a group box, not a window's scrolled
// page), a choice placed over a list by its own rule among them: the window's least size holds
// it whole while it is open. (Not one the window's tries at other sizes showed or hid.)
bool ramkaWOknie(const QWidget* w) {
    if (w->isWindow() || !(w->metaObject() == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(w))) return false;
    const QWidget* rodzic = w->parentWidget();
    return rodzic && !qobject_cast<const QAbstractScrollArea*>(rodzic->parentWidget()) && !WProbie(w->window());
}

// A window whose content scrolls made no narrower than its least size (else its page's
// layout's) beside the upright scroll bar (it may be lower than that at any time), nor lower,
// within the area: what is lower scrolls.
void najmniejszyPrzewijanego(QWidget* okno) {
    auto* przewijanie = okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly);
    QWidget* strona = przewijanie ? przewijanie->widget() : nullptr;
    if (!strona) return;
    QSize n = najmniejszy(okno).isValid() ? najmniejszy(okno) : strona->minimumSizeHint().expandedTo(QSize(0, 0));
    if (n.isEmpty()) return;
    n.rwidth() += okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, okno);
    const QSize obszar = ObszarEkranu(okno).marginsRemoved(RamkaOkna(okno)).size();
    if (!obszar.isEmpty()) n = n.boundedTo(obszar);
    if (n != okno->minimumSize()) okno->setMinimumSize(n);
}

// The window's buttons, boxes and captions in proportion (proporcje.h).
void wProporcji(QWidget* okno) {
    regulyPrzedProporcjami(okno);
    // (the lists and multi-line boxes as wide as they will stand before the least size is found)
    for (QComboBox* c : okno->findChildren<QComboBox*>()) PoczatekListy(c);
    for (QAbstractScrollArea* a : okno->findChildren<QAbstractScrollArea*>())
        if (qobject_cast<QPlainTextEdit*>(a) || qobject_cast<QTextEdit*>(a)) PaskiWgPotrzeby(a);
    UwagiDoKoncaWiersza(okno);
    PrzyciskiWedlugNapisow(okno);
    PrzyciskiZMarginesami(okno);
    PrzyciskiRowno(okno);
    OdstepyWRzedach(okno);
    PolaPrzyNapisach(okno);
    NapisyPrzyPolach(okno);
    NapisyCale(okno);
    PodpisyKolumnyJednako(okno);
}

// A laid-out window a few pixels higher than the working area lets it be draws its rows
// closer together rather than its content scroll (as it is first shown).
void blizszeRzedyOkna(QWidget* okno) {
    QLayout* l = okno->layout();
    const QSize obszar = ObszarEkranu(okno).marginsRemoved(RamkaOkna(okno)).size();
    if (!l || obszar.isEmpty()) return;
    const int brak = l->totalMinimumSize().height() - obszar.height();
    if (brak > 0 && brak < KilkaPikseli) BlizszeRzedy(okno, brak);
}

// A laid-out window given a least size of its own: its layout's least size, grown with a
// frame opened in it, raises it again (an explicit least size stops the layout doing so).
void najmniejszyZUkladem(QWidget* okno) {
    if (!okno->property(NajmniejszyUstawiony).toBool() || !okno->layout()) return;
    // (a window whose content scrolls: by its page, beside the scroll bar)
    if (okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly)) {
        najmniejszyPrzewijanego(okno);
        return;
    }
    QSize n = najmniejszyNaEkranie(okno).expandedTo(okno->layout()->totalMinimumSize());
    // (no more than the working area holds: a frame laid out at a maximised window's height
    // gives that back as the window is made normal again, the frame scrolling rather than the
    // whole window)
    if (const QSize obszar = ObszarEkranu(okno).marginsRemoved(RamkaOkna(okno)).size(); !obszar.isEmpty()) n = n.boundedTo(obszar);
    if (n != okno->minimumSize()) okno->setMinimumSize(n);
}

// A frame placed at its coordinates (no layout of its parent places it) whose content needs
// more room than its drawing gave it: grown to its content's least size, moved back inside
// its parent as far as the parent allows.
void RamkaNaTresc(QWidget* w) {
    QLayout* tresc = w->layout();
    QWidget* rodzic = w->parentWidget();
    if (!tresc || !rodzic || !(qobject_cast<QFrame*>(w) || qobject_cast<QGroupBox*>(w))) return;
    if (rodzic->layout() && rodzic->layout()->indexOf(w) >= 0) return;
    const QSize trzeba = w->minimumSizeHint();
    if (w->width() >= trzeba.width() && w->height() >= trzeba.height()) return;
    QRect r(w->pos(), w->size().expandedTo(trzeba));
    if (r.right() >= rodzic->width()) r.moveLeft(std::max(0, rodzic->width() - r.width()));
    if (r.bottom() >= rodzic->height()) r.moveTop(std::max(0, rodzic->height() - r.height()));
    w->setGeometry(r);
}

bool oknoStrzezone(const QWidget* w) {
    const Qt::WindowType typ = w->windowType();
    return w->isWindow() && (typ == Qt::Window || typ == Qt::Dialog);
}

// A frame kept over a list (RamkaNadLista) opened in a window shown before, normal (not
// maximised), reaching beyond the list and the window's right edge or foot as it is shown (the
// window at a size smaller than the frame needs): the window grown at once to hold it with the
// margin it keeps at its left, before the frame is first drawn (its least size found with the
// frame a moment later, zmierzPozniej), within the working area; whether it was grown.
bool oknoNaRamke(QWidget* ramka) {
    QWidget* okno = ramka->window();
    if (!RamkaPonadLista(ramka) || !oknoStrzezone(okno) || !okno->isVisible() || WProbie(okno) || (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ||
        !ramka->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) ||
        okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly))
        return false;
    const QRect r(ramka->mapTo(okno, QPoint(0, 0)), ramka->size());
    if (r.left() < 0 || r.top() < 0) return false;
    QSize trzeba(r.right() + 1 + r.left(), r.bottom() + 1 + r.left());
    if (const QSize n = NajwiekszeNormalne(okno); !n.isEmpty()) trzeba = trzeba.boundedTo(n);
    if (okno->width() >= trzeba.width() && okno->height() >= trzeba.height()) return false;
    okno->resize(okno->size().expandedTo(trzeba));
    return true;
}

// A frame holding controls opened in a window shown before, normal (not maximised): the size
// the window had before it (`przed`: its layout grows the window as the frame is shown, before
// the frame hears of it), kept by the frame until it closes, so that a window grown for the
// frame gives that room back as it closes (the frame's own frames, shown with it, keep the same).
constexpr char RozmiarPrzedRamka[] = "tavrelRozmiarPrzedRamka";
void rozmiarPrzedRamka(QWidget* ramka, QSize przed) {
    QWidget* okno = ramka->window();
    if (!okno->isVisible() || !okno->property(Najmniejszy).isValid() ||
        (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || ramka->property(RozmiarPrzedRamka).isValid() ||
        !ramka->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    ramka->setProperty(RozmiarPrzedRamka, przed.isValid() ? przed : okno->size());
}

// The window a frame closed in given back the size it had before the frame opened (`przed`),
// no smaller than its least size as it stands now, where it is larger than that: the room
// the frame took given back; whether it was made smaller. (Maximised, the window manager's
// size stands.)
bool oddajRozmiar(QWidget* okno, QSize przed) {
    if (!przed.isValid() || (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return false;
    // (a least size still holding the room the frame needed gives it up first: the window no
    // smaller than its least size found again without the frame, nor than its layout's)
    QSize najmniej = najmniejszyNaEkranie(okno).expandedTo(okno->property(NajmniejszaPierwsza).toSize());
    if (QLayout* l = okno->layout()) najmniej = najmniej.expandedTo(l->totalMinimumSize());
    if (okno->minimumWidth() > najmniej.width() || okno->minimumHeight() > najmniej.height())
        okno->setMinimumSize(okno->minimumSize().boundedTo(najmniej));
    const QSize rozmiar = okno->size().boundedTo(przed.expandedTo(okno->minimumSize()));
    if (rozmiar == okno->size()) return false;
    okno->resize(rozmiar);
    return true;
}

// The mark a typed list bears while the guard keeps its value shown from its start
// (poczatekWartosci, znak_strazy.h).
constexpr char ZnakPoczatku[] = "tavrelPoczatekWartosci";

class StrazOkienNaEkranie : public QObject {
public:
    using QObject::QObject;
    // Switched off: every list and box it listened on left as it was, their marks taken away
    // with what listened on them, so that nothing of the guard's runs on a list or a box shown
    // while it was on.
    ~StrazOkienNaEkranie() override {
        ZdejmijZnakiStrazy(ZnakPoczatku);
        BezPoczatkuPol();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
        case QEvent::ShowToParent:
            // After the show, when a dialog has taken its place beside its parent; its date
            // boxes made wide enough first.
            if (oknoStrzezone(w)) {
                PelneDaty(w);
                PelneMaski(w);
                // its buttons and captions in proportion before its least size is found
                if (!w->property(Najmniejszy).isValid()) {
                    ListyZWierszem(w);
                    wProporcji(w);
                    blizszeRzedyOkna(w);
                }
                // (the sizes tried are no resize of the window to fit)
                dopasowywane.insert(w);
                najmniejszyPrzyPokazaniu(w);
                dopasowywane.remove(w);
                DopasujDoEkranu(w);
                sprawdzPozniej(w);
            } else if (ramkaWOknie(w)) {
                // (after the frame's own handlers of its showing have placed it; the size the
                // window had before it kept for the frame to give back as it closes)
                if (const QSize byl = w->window()->size(); oknoNaRamke(w)) zapamietajPrzedZmiana(w->window(), byl, false);
            }
            break;
        case QEvent::LayoutRequest:
            if (oknoStrzezone(w)) najmniejszyZUkladem(w);
            // a scrolled window's page grown (a frame opened on it): the window no narrower
            else if (w->objectName() == QLatin1String("StronaOkna") && w->window() != w && oknoStrzezone(w->window()) &&
                     w->parentWidget() && w->parentWidget()->parentWidget() &&
                     w->parentWidget()->parentWidget()->objectName() == QLatin1String(NazwaPrzewijania) &&
                     w->parentWidget()->parentWidget()->parentWidget() == w->window())
                najmniejszyPrzewijanego(w->window());
            break;
        case QEvent::Move:
            // Placed by the window manager, which frames it only now: looked at again with
            // the frame it drew.
            if (oknoStrzezone(w) && w->isVisible()) sprawdzPozniej(w);
            break;
        case QEvent::Show:
            // A list opened: its drop-down shows every entry whole.
            if (auto* lista = qobject_cast<QComboBox*>(w->parentWidget()); lista && w->isWindow()) {
                PelnaOtwartaLista(lista, w);
                break;
            }
            // A date box shown within a window shown before (in a frame opened since).
            if (auto* pole = qobject_cast<QLineEdit*>(w)) {
                if (PoleNaDate(pole)) pelnaData(pole);
                PelnaMaska(pole);
                PoczatekPola(pole);
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                poczatekWartosci(c);
                PelnaDataListy(c);
                NajdluzszyWpisListy(c);
            }
            else if (!w->isWindow()) {
                RamkaNaTresc(w);
                if (ramkaWOknie(w)) {
                    // (a frame opened in place of one just closed keeps the size the window
                    // had before that one, which it gives back in its turn)
                    const QSize oddawany = doOddania.take(w->window());
                    rozmiarPrzedRamka(w, oddawany.isValid() ? oddawany : przedZmiana.value(w->window()));
                    if (!pokazanaTeraz.contains(w->window())) {
                        pokazanaTeraz.insert(w->window(), w);
                        QTimer::singleShot(0, this, [this, o = w->window()] { pokazanaTeraz.remove(o); });
                    }
                    zmierzPozniej(w->window());
                }
            }
            break;
        case QEvent::Hide:
            // A frame closed in a window still shown: its least size found again without it.
            // (a frame holding controls: not a divider line the window's placement hides where
            // it has no room)
            if (!w->isWindow() && ramkaWOknie(w) && w->window()->isVisible() &&
                w->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                zamkniete.insert(w->window());
                // (the size of the window before the first of the frames closing now opened;
                // a frame opened in its place in the same work keeps it instead)
                if (const QSize przed = w->property(RozmiarPrzedRamka).toSize(); przed.isValid()) {
                    const QPointer<QWidget> nowa = pokazanaTeraz.value(w->window());
                    if (nowa && nowa != w && nowa->isVisible() && !w->isAncestorOf(nowa) && !nowa->isAncestorOf(w)) {
                        for (QWidget* r : nowa->findChildren<QWidget*>())
                            if (r->property(RozmiarPrzedRamka).isValid()) r->setProperty(RozmiarPrzedRamka, przed);
                        nowa->setProperty(RozmiarPrzedRamka, przed);
                    } else if (!doOddania.contains(w->window())) {
                        doOddania.insert(w->window(), przed);
                    }
                }
                w->setProperty(RozmiarPrzedRamka, QVariant());
                zmierzPozniej(w->window());
            }
            break;
        case QEvent::WindowStateChange:
            if (oknoStrzezone(w)) najmniejszyOdlozony(w);
            // A window a frame closed in while maximised, made normal: its least size found
            // for what is open in it now.
            if (oknoStrzezone(w) && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
                w->property(ZmierzPoPrzywroceniu).toBool()) {
                // (once it has its normal size: the window system sizes it after telling the
                // state, and a size found at the maximised one would be given back by the tries
                // over the restored one; a restore that keeps the size is measured a moment later)
                w->setProperty(ZmierzPoPrzywroceniu, QVariant());
                w->setProperty(ZmierzPoRozmiarze, true);
                QTimer::singleShot(100, this, [this, p = QPointer<QWidget>(w)] {
                    if (p && p->property(ZmierzPoRozmiarze).toBool()) {
                        p->setProperty(ZmierzPoRozmiarze, QVariant());
                        zmierzPozniej(p);
                    }
                });
            }
            break;
        case QEvent::Resize:
            // The manager's late answer to a resize asked before the window's least size grew
            // (a frame opened meanwhile): the window kept at its least size rather than laid out
            // and drawn smaller until the manager answers the later resize (which the manager,
            // told the least size, never takes it below of its own).
            if (e->spontaneous() && oknoStrzezone(w) && w->isVisible() && !WProbie(w) &&
                !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) &&
                (w->width() < w->minimumWidth() || w->height() < w->minimumHeight())) {
                if (ponowione.value(w) < 3) {
                    ponowione[w] += 1;
                    w->resize(w->size().expandedTo(w->minimumSize()));
                    return true;
                }
            } else if (e->spontaneous()) {
                ponowione.remove(w);
            }
            if (oknoStrzezone(w)) najmniejszyOdlozony(w);
            // (a window made normal given its normal size: its least size found for it now)
            if (oknoStrzezone(w) && w->property(ZmierzPoRozmiarze).toBool() && !WProbie(w) &&
                !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
                w->setProperty(ZmierzPoRozmiarze, QVariant());
                zmierzPozniej(w);
            }
            // (the size a shown window had before it was grown to its least size in the work
            // under way: a frame's showing grows it so before the frame is shown; not the window
            // system's answers to earlier resizes, nor a size the window or the clerk chose)
            if (const QSize byl = static_cast<QResizeEvent*>(e)->oldSize();
                oknoStrzezone(w) && w->isVisible() && !e->spontaneous() && byl.isValid() &&
                ((w->width() > byl.width() && w->width() == w->minimumWidth()) || (w->height() > byl.height() && w->height() == w->minimumHeight())))
                zapamietajPrzedZmiana(w, byl, false);
            // A shown window grown for a frame or a panel it opened: fitted again once it
            // reaches beyond the screen (the fit's own resize finds it inside).
            if (oknoStrzezone(w) && w->isVisible() && !dopasowywane.contains(w) && !ObszarEkranu(w).contains(ZasiegOkna(w))) {
                dopasowywane.insert(w);
                DopasujDoEkranu(w);
                dopasowywane.remove(w);
            }
            // (and looked at again once the manager has drawn its frame at the new size: a
            // window growing by a line of its own, a calendar's refusal, reaches the screen's
            // foot only as the manager answers the resize; a window resized as it is made
            // normal, before the toolkit has heard where the manager put it back, is placed
            // by its place while maximised with the normal frame around it, its title bar
            // above the screen, and hears of no move when the manager puts its frame there)
            if (const QSize byl = static_cast<QResizeEvent*>(e)->oldSize();
                oknoStrzezone(w) && w->isVisible() && byl.isValid() && w->size() != byl)
                sprawdzPozniej(w);
            break;
        case QEvent::FocusOut: {
            // The clerk gone from a box: its value shown from its start again (not for a
            // menu or a completion list opened over it, nor another window she turned to).
            // A typed list holds the focus for its box, which hears of its leaving from the
            // list alone: the list's box is shown from its start likewise (a value chosen
            // from the list, put at the box's end, included).
            QLineEdit* pole = qobject_cast<QLineEdit*>(w);
            if (auto* lista = qobject_cast<QComboBox*>(w); lista && !pole) pole = lista->lineEdit();
            if (pole) {
                const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
                if (powod != Qt::PopupFocusReason && powod != Qt::ActiveWindowFocusReason) pole->setCursorPosition(0);
            }
            break;
        }
        case QEvent::Paint:
            // A label cut by its room drawn with an ellipsis at its end.
            if (auto* l = qobject_cast<QLabel*>(w); l && RysujUciety(l)) return true;
            // A group's title cut by its width likewise.
            if (auto* g = qobject_cast<QGroupBox*>(w); g && RysujUcietyTytul(g)) return true;
            // The entry a list shows, cut by its width, likewise.
            if (auto* c = qobject_cast<QComboBox*>(w); c && RysujUcietaListe(c)) return true;
            // A box drawn while the clerk is elsewhere shows its value from its start, however
            // the value came in (filled with its signals held back, or the same value again).
            // The box its window keeps the focus in (another window active meanwhile) keeps
            // the clerk's place.
            if (auto* pole = qobject_cast<QLineEdit*>(w);
                pole && pole->cursorPosition() != 0 && !pole->hasSelectedText() && !FokusOknaWPolu(pole))
                pole->setCursorPosition(0);
            break;
        case QEvent::ToolTip:
            // (a cut label's whole text, its own tooltip under it)
            if (auto* l = qobject_cast<QLabel*>(w); l && PodpowiedzUcietego(l, static_cast<QHelpEvent*>(e))) return true;
            if (auto* g = qobject_cast<QGroupBox*>(w); g && PodpowiedzUcietegoTytulu(g, static_cast<QHelpEvent*>(e))) return true;
            // (a list's or a box's tooltip of its own said under the value it cuts; a typed
            // list's box leaves it to its list)
            {
                auto* c = qobject_cast<QComboBox*>(w);
                auto* pole = c ? nullptr : qobject_cast<QLineEdit*>(w);
                if (pole && qobject_cast<QComboBox*>(pole->parentWidget())) break;
                const QString t = c ? PodpowiedzListy(c) : pole ? PodpowiedzPola(pole) : QString();
                if (t.isEmpty()) break;
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), w->toolTip().isEmpty() ? t : t + u'\n' + w->toolTip(), w);
                return true;
            }
        default:
            break;
        }
        return false;
    }

private:
    // A list the clerk types into shows the start of its value while she is elsewhere (not in
    // its box, FokusOknaWPolu; a box scrolls to its cursor, at the end of a value put in by the
    // program): now, after each change of the value, and when the clerk leaves it; listened for
    // once per list, under the list's mark, while the guard is on.
    void poczatekWartosci(QComboBox* lista) {
        QLineEdit* e = lista->lineEdit();
        if (!e) return;
        if (!e->hasFocus()) e->setCursorPosition(0);
        QObject* znak = ZnakStrazy(lista, ZnakPoczatku);
        if (!znak) return;
        connect(lista, &QComboBox::currentTextChanged, znak, [lista] {
            if (QLineEdit* l = lista->lineEdit(); l && !FokusOknaWPolu(l)) l->setCursorPosition(0);
        });
        connect(qApp, &QApplication::focusChanged, znak, [lista](QWidget* stary, QWidget*) {
            if (QLineEdit* l = lista->lineEdit(); l && stary == l && !FokusOknaWPolu(l)) l->setCursorPosition(0);
        });
    }
    // The least size of a window shown before found again with the frame opened in it (its
    // buttons and captions in proportion first), once the window has placed the frame (once
    // however many frames open meanwhile); where a frame closed meanwhile, from the least
    // size it was first given (najmniejszyPoRamce).
    void zmierzPozniej(QWidget* okno) {
        if (!oknoStrzezone(okno) || !okno->isVisible() || !okno->property(Najmniejszy).isValid() || mierzone.contains(okno)) return;
        mierzone.insert(okno);
        QTimer::singleShot(0, this, [this, okno, p = QPointer<QWidget>(okno)] {
            mierzone.remove(okno);
            const bool zamknieta = zamkniete.remove(okno);
            const QSize oddaj = doOddania.take(okno);
            if (!p || !p->isVisible()) return;
            ListyZWierszem(p);
            wProporcji(p);
            dopasowywane.insert(p);
            if (zamknieta) {
                // (its layout laid out without the frame before its least size is found again)
                if (QLayout* l = p->layout()) {
                    l->invalidate();
                    l->activate();
                }
                najmniejszyPoRamce(p);
            }
            najmniejszyZRamka(p);
            // (the size given back is what a frame shown again in this work opens from)
            if (zamknieta && oddajRozmiar(p, oddaj)) zapamietajPrzedZmiana(p, p->size(), true);
            // (a window grown to its least size with the frame grows from its corner, which
            // its own resizes above left unfitted: fitted now, its frame back inside the area)
            if (!ObszarEkranu(p).contains(ZasiegOkna(p))) DopasujDoEkranu(p);
            dopasowywane.remove(p);
        });
    }
    QSet<QWidget*> mierzone, zamkniete;
    // The size a window had before the frames closed in it meanwhile opened (RozmiarPrzedRamka).
    QHash<QWidget*, QSize> doOddania;
    // The first frame shown in a window in the work under way (until the event loop is back).
    QHash<QWidget*, QPointer<QWidget>> pokazanaTeraz;
    // The size a shown window had before it was first resized in the work under way (until
    // the event loop is back), or the size a closed frame gave it back (`nadpisz`).
    QHash<QWidget*, QSize> przedZmiana;
    void zapamietajPrzedZmiana(QWidget* w, QSize rozmiar, bool nadpisz) {
        if (przedZmiana.contains(w)) {
            if (nadpisz) przedZmiana.insert(w, rozmiar);
            return;
        }
        przedZmiana.insert(w, rozmiar);
        QTimer::singleShot(0, this, [this, w] { przedZmiana.remove(w); });
    }
    // The window fitted again a moment later, when the manager has framed and placed it
    // (once however many moves ask for it meanwhile).
    void sprawdzPozniej(QWidget* w, int raz = 0) {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || sprawdzane.contains(w)) return;
        sprawdzane.insert(w);
        QTimer::singleShot(50, this, [this, w, raz, p = QPointer<QWidget>(w)] {
            sprawdzane.remove(w);
            if (!p || !p->isVisible()) return;
            if (!dopasowywane.contains(p) && !ObszarEkranu(p).contains(ZasiegOkna(p))) {
                dopasowywane.insert(p);
                DopasujDoEkranu(p);
                dopasowywane.remove(p);
            }
            // (a busy manager may frame the window after its last move: looked at again,
            // for up to a second, until its frame is known; a frame it drew later than it
            // placed the window left its title bar above the screen)
            if (!RamkaZMenedzera(p).znana() && raz < 20) sprawdzPozniej(p, raz + 1);
        });
    }
    QSet<QWidget*> dopasowywane, sprawdzane;
    // How many late answers of the manager in a row each window was kept at its least size against.
    QHash<QWidget*, int> ponowione;
};

}  // namespace

void PilnujOkienNaEkranie(bool wlacz) {
    PrzelaczFiltrAplikacji<StrazOkienNaEkranie>(MiejsceStrazy::OknaNaEkranie, wlacz);
}

}  // namespace tavrel
