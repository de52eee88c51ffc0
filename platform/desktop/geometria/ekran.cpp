#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/ekran_p.h"
#include "platform/desktop/geometria/menedzer_okien.h"
#include "platform/desktop/geometria/najmniejsze_okno.h"
#include "platform/desktop/pola/pola_wartosci.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace tavrel {

namespace {

QRect& obszarTestowy() {
    static QRect r;
    return r;
}

// The visible children that reach beyond the window's inside.
bool dzieciPozaOknem(QWidget* okno) {
    const QRect wnetrze = okno->rect();
    for (QWidget* c : okno->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && c->isVisibleTo(okno) && !wnetrze.contains(c->geometry())) return true;
    return false;
}

// A page laid out again (a control shown or hidden, a list refreshed, the frame filled for
// the next record) can shrink for a moment and grow back within the same pass of events: the
// scroll bar's range drops below the place the user scrolled to, clamping it. The place is
// given back when the range returns in that pass; a page that stays shorter keeps the clamp.
class MiejscePrzewijania : public QObject {
public:
    explicit MiejscePrzewijania(QScrollBar* pasek) : QObject(pasek), pasek_(pasek) {
        connect(pasek, &QScrollBar::valueChanged, this, [this](int v) {
            if (!przyciete_) miejsce_ = v;
        });
        connect(pasek, &QScrollBar::rangeChanged, this, [this](int, int najwiecej) {
            if (najwiecej < miejsce_) {
                if (!przyciete_) QTimer::singleShot(0, this, [this] { przyciete_ = false, miejsce_ = pasek_->value(); });
                przyciete_ = true;
            } else if (przyciete_) {
                przyciete_ = false;
                pasek_->setValue(miejsce_);
            }
        });
    }

private:
    QScrollBar* pasek_;
    int miejsce_ = 0;
    bool przyciete_ = false;
};

}  // namespace

// A layout with its widgets as it stands, or, in a widget that places its controls itself,
// every control at its place on a page of the content's size. Floating frames of a laid-out
// window stay over it.
void PrzewijajZawartosc(QWidget* okno) {
    if (okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly)) return;
    // The field the window's opening gave the focus to keeps it: moving the controls onto the
    // page takes it away.
    const QPointer<QWidget> fokus = okno->focusWidget();
    // The content's tab order as it stands: moving the controls onto the page would put
    // them back in the order they were made.
    QList<QWidget*> porzadek;
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain())
        if (okno->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) porzadek << w;
    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("StronaOkna"));
    if (QLayout* l = okno->layout()) {
        // The page as small as the window was made to be at the least, else as its layout
        // needs now and later (a frame opened on it grows the page rather than squeezing it).
        strona->setLayout(l);
        strona->setMinimumSize(okno->minimumSize());
    } else {
        QRect zasieg = okno->rect();
        const QList<QWidget*> dzieci = okno->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* c : dzieci)
            if (!c->isWindow() && c->isVisibleTo(okno)) zasieg |= c->geometry();
        for (QWidget* c : dzieci) {
            if (c->isWindow()) continue;
            const bool ukryty = c->isHidden();
            const QRect r = c->geometry();
            c->setParent(strona);
            c->setGeometry(r);
            if (!ukryty) c->show();
        }
        strona->setMinimumSize(zasieg.size().expandedTo(okno->minimumSize()));
        strona->resize(strona->minimumSize());
    }
    auto* przewijanie = new QScrollArea(okno);
    przewijanie->setObjectName(QLatin1String(NazwaPrzewijania));
    new MiejscePrzewijania(przewijanie->verticalScrollBar());
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(strona);
    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przewijanie);
    przewijanie->lower();
    // the window as small as the area lets its page be: smaller, its page scrolls
    okno->setMinimumSize(0, 0);
    przewijanie->show();
    for (qsizetype i = 1; i < porzadek.size(); ++i) QWidget::setTabOrder(porzadek[i - 1], porzadek[i]);
    if (fokus && fokus != okno && okno->isAncestorOf(fokus) && !okno->focusWidget()) fokus->setFocus(Qt::OtherFocusReason);
}

QRect ObszarEkranu(const QWidget* okno) {
    if (!obszarTestowy().isNull()) return obszarTestowy();
    QScreen* ekran = okno && okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect();
}

void UstawObszarEkranu(const QRect& obszar) { obszarTestowy() = obszar; }

namespace {

// What a window manager adds at the least: a title bar and thin edges.
constexpr int Pasek = 32, Brzeg = 8;

QMargins obrzeze(const RamkaMenedzera& r) {
    return QMargins(r.wnetrze.left() - r.ramka.left(), r.wnetrze.top() - r.ramka.top(), r.ramka.right() - r.wnetrze.right(),
                    r.ramka.bottom() - r.wnetrze.bottom());
}

}  // namespace

QMargins RamkaOkna(const QWidget* okno) {
    // The frame the window manager drew, once it has.
    if (const RamkaMenedzera r = RamkaZMenedzera(okno); r.znana()) return obrzeze(r);
    // A window without a frame gets none.
    if (okno->windowFlags() & Qt::FramelessWindowHint) return {};
    // What a window manager adds at the least: a title bar and thin edges.
    const QRect ramka = okno->frameGeometry();
    const QRect wnetrze = okno->geometry();
    return QMargins(std::max(Brzeg, wnetrze.left() - ramka.left()), std::max(Pasek, wnetrze.top() - ramka.top()),
                    std::max(Brzeg, ramka.right() - wnetrze.right()), std::max(Brzeg, ramka.bottom() - wnetrze.bottom()));
}

QSize NajwiekszeNormalne(const QWidget* okno) {
    const QRect obszar = ObszarEkranu(okno);
    if (obszar.isEmpty()) return {};
    QMargins m = RamkaOkna(okno);
    if ((okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && !(okno->windowFlags() & Qt::FramelessWindowHint)) {
        m = QMargins(std::max(Brzeg, m.left()), std::max(Pasek, m.top()), std::max(Brzeg, m.right()), std::max(Brzeg, m.bottom()));
    }
    return obszar.marginsRemoved(m).size();
}

QRect ZasiegOkna(const QWidget* okno) {
    // Where the manager has the frame (the toolkit's picture of a framed window's place may
    // be off by the frame), at the window's size now.
    if (const RamkaMenedzera r = RamkaZMenedzera(okno); r.znana())
        return QRect(r.ramka.topLeft(), okno->size().grownBy(obrzeze(r)));
    return okno->geometry().marginsAdded(RamkaOkna(okno));
}

void DopasujDoEkranu(QWidget* okno) {
    const QRect obszar = ObszarEkranu(okno);
    // (nor while the window is tried at other sizes: its placement growing it at a size tried
    // is no size to fit, nor a cause to make its content scroll)
    if (obszar.isEmpty() || (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || WProbie(okno)) return;
    const RamkaMenedzera ramka = RamkaZMenedzera(okno);
    const QMargins obrzeze = RamkaOkna(okno);
    const QSize najwiecej = obszar.marginsRemoved(obrzeze).size();
    const auto najmniej = [okno] {
        return okno->minimumSize().expandedTo(okno->layout() ? okno->layout()->minimumSize() : QSize()).expandedTo(najmniejszy(okno));
    };
    const auto zaDuze = [&] { return najmniej().width() > najwiecej.width() || najmniej().height() > najwiecej.height(); };
    // A laid-out window larger than the area first made as large as the area holds, its
    // placement run at that size: a frame laid out for a larger window (maximised a moment
    // before) gives the room back, and only what still needs more makes the content scroll.
    if (zaDuze() && okno->layout() && !okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly) &&
        (okno->width() > najwiecej.width() || okno->height() > najwiecej.height())) {
        okno->resize(okno->size().boundedTo(najwiecej));
        okno->layout()->activate();
    }
    if (zaDuze()) PrzewijajZawartosc(okno);
    if (okno->width() > najwiecej.width() || okno->height() > najwiecej.height()) {
        okno->resize(okno->size().boundedTo(najwiecej));
        // A window that places its controls itself has placed them for its new size now;
        // what still lies beyond its edge is reached by scrolling (not in a window whose
        // least size it still has: its placement is whole there).
        const QSize n = najmniejszy(okno);
        const bool cale = n.isValid() && okno->width() >= n.width() && okno->height() >= n.height();
        if (!okno->layout() && !cale && dzieciPozaOknem(okno)) PrzewijajZawartosc(okno);
    }
    // The window placed so that the frame around it lies in the area. Before the manager has
    // framed it: its inside where the reserve puts it, so that a frame thinner than the
    // reserve lies in the area too. (A window manager asked to place a frame not yet made
    // puts the inside where the frame was asked, its title bar above the screen.) Once
    // framed: its inside moved from where the manager has it by as much as the frame must
    // move (the manager reports a framed window's place as its frame's, which the toolkit
    // takes for its inside's).
    const QRect z = ZasiegOkna(okno);
    const int x = std::clamp(z.x(), obszar.left(), std::max(obszar.left(), obszar.right() + 1 - z.width()));
    const int y = std::clamp(z.y(), obszar.top(), std::max(obszar.top(), obszar.bottom() + 1 - z.height()));
    if (x == z.x() && y == z.y()) return;
    const QPoint wnetrze = ramka.znana() ? ramka.wnetrze.topLeft() + QPoint(x - z.x(), y - z.y())
                                         : QPoint(x + obrzeze.left(), y + obrzeze.top());
    // A dialog not placed yet is placed by its own showing, over the window it speaks for (a
    // message box over its window or file dialog), within the screen: moved here, it would
    // keep the screen's corner it was clamped to.
    const bool niePolozony = !okno->testAttribute(Qt::WA_Moved) && okno->parentWidget() && qobject_cast<QDialog*>(okno);
    okno->setGeometry(QRect(wnetrze, okno->size()));
    if (niePolozony) okno->setAttribute(Qt::WA_Moved, false);
}

bool WysrodkujNad(QWidget* okno, const QWidget* nad) {
    const RamkaMenedzera r = RamkaZMenedzera(okno), n = RamkaZMenedzera(nad);
    if (!r.znana() || !n.znana()) return false;
    // The frame's place over the other's middle held inside the working area here, not by
    // reading the window's place back after the move: the window system tells the new place
    // only later, and a box read at its old place would be left beyond the screen's edge.
    const QRect obszar = ObszarEkranu(okno);
    QPoint rog = n.ramka.center() - QPoint(r.ramka.width() / 2, r.ramka.height() / 2);
    if (!obszar.isEmpty()) {
        rog.setX(std::max(obszar.left(), std::min(rog.x(), obszar.right() + 1 - r.ramka.width())));
        rog.setY(std::max(obszar.top(), std::min(rog.y(), obszar.bottom() + 1 - r.ramka.height())));
    }
    const QPoint o = rog - r.ramka.topLeft();
    if (o.manhattanLength() > 2) okno->setGeometry(QRect(r.wnetrze.topLeft() + o, okno->size()));
    DopasujDoEkranu(okno);
    return true;
}

void WysrodkujNaEkranie(QWidget* okno) {
    const QRect obszar = ObszarEkranu(okno);
    // move() places the frame's corner
    const QSize zRamka = okno->size().grownBy(RamkaOkna(okno));
    // a window larger than the area keeps its corner in it (its size is the guard's)
    okno->move(obszar.x() + std::max(0, (obszar.width() - zRamka.width()) / 2),
               obszar.y() + std::max(0, (obszar.height() - zRamka.height()) / 2));
}

void PokazKontrolke(QWidget* w) {
    w->setFocus();
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(p); s && s->widget() && s->widget()->isAncestorOf(w))
            s->ensureWidgetVisible(w);
}

void PelneWpisyListy(QComboBox* lista) {
    const QFontMetrics fm(lista->view()->font());
    int najszerszy = 0;
    // The tooltips with the list's signals held back: a change of the item the list stands
    // on would put its text back into the box (a typed list whose box the clerk or the
    // window left empty would show its first entry, unchosen, as the list opens).
    {
        const QSignalBlocker cicho(lista->model());
        for (int i = 0; i < lista->count(); ++i) {
            const QString t = lista->itemText(i);
            if (lista->itemData(i, Qt::ToolTipRole) != t) lista->setItemData(i, t, Qt::ToolTipRole);
            najszerszy = std::max(najszerszy, fm.horizontalAdvance(t));
        }
    }
    const int pasek = lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista);
    // Never wider than the screen's working area: an entry longer than the area is cut at its
    // end, and read whole in its tooltip.
    const int obszar = ObszarEkranu(lista).width();
    const int trzeba = najszerszy + pasek + 24;
    const int najwiecej = obszar > 0 ? obszar - 2 * lista->view()->frameWidth() - 4 : trzeba;
    lista->view()->setMinimumWidth(std::min(trzeba, najwiecej));
    lista->view()->setTextElideMode(trzeba > najwiecej ? Qt::ElideRight : Qt::ElideNone);
}

void PelnaOtwartaLista(QComboBox* lista, QWidget* rozwinieta) {
    PelneWpisyListy(lista);
    QAbstractItemView* v = lista->view();
    const QMargins m = rozwinieta->contentsMargins();
    const int trzeba = v->minimumWidth() + m.left() + m.right() + 2 * v->frameWidth();
    const QRect obszar = ObszarEkranu(lista);
    // More entries than the area's height holds reached by the list's scroll bar.
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // (with the frame the platform draws around it, if any)
    const QRect bylo = rozwinieta->geometry();
    const QMargins ramka(bylo.left() - rozwinieta->frameGeometry().left(), bylo.top() - rozwinieta->frameGeometry().top(),
                         rozwinieta->frameGeometry().right() - bylo.right(), rozwinieta->frameGeometry().bottom() - bylo.bottom());
    QRect r = bylo.marginsAdded(ramka);
    // Wider to the right, or to the left where the screen ends; never beyond the area, nor
    // higher than it.
    if (bylo.width() < trzeba) r.setWidth(trzeba + ramka.left() + ramka.right());
    if (!obszar.isEmpty()) {
        r.setWidth(std::min(r.width(), obszar.width()));
        r.setHeight(std::min(r.height(), obszar.height()));
        if (r.right() > obszar.right()) r.moveRight(obszar.right());
        if (r.left() < obszar.left()) r.moveLeft(obszar.left());
        if (r.bottom() > obszar.bottom()) r.moveBottom(obszar.bottom());
        if (r.top() < obszar.top()) r.moveTop(obszar.top());
    }
    r = r.marginsRemoved(ramka);
    if (r != bylo) rozwinieta->setGeometry(r);
}

namespace {
constexpr char WlasnaSzerokosc[] = "tavrelListaWlasnejSzerokosci";
}  // namespace

void NajdluzszyWpisListy(QComboBox* lista) {
    // A list asking for a few characters only (its window short of room for its entries):
    // it asks for its longest entry, and still takes as little as those few characters.
    if (lista->property(WlasnaSzerokosc).toBool() ||
        lista->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon || lista->minimumContentsLength() <= 0)
        return;
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->itemIcon(i).isNull()) return;
    // (Qt's own first-show policy: the width asked for is the longest entry's, and the list
    // is never resized outside its layout as AdjustToContents does on each change of entries.)
    lista->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

void ListaWlasnejSzerokosci(QComboBox* lista) { lista->setProperty(WlasnaSzerokosc, true); }

bool PoczatekListy(QComboBox* lista) {
    if (lista->count() == 0 || lista->maximumWidth() < QWIDGETSIZE_MAX) return false;
    // (the start of its longest entry: at most ten characters of it, beside the arrow)
    QString najdluzszy;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i).size() > najdluzszy.size()) najdluzszy = lista->itemText(i);
    QStyleOptionComboBox o;
    o.initFrom(lista);
    o.editable = lista->isEditable();
    const QFontMetrics fm = lista->fontMetrics();
    const int szer =
        lista->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(fm.horizontalAdvance(najdluzszy.left(10)), fm.height()), lista).width();
    if (lista->minimumWidth() >= szer || lista->minimumSizeHint().width() >= szer) return false;
    lista->setMinimumWidth(szer);
    return true;
}

void PaskiWgPotrzeby(QAbstractScrollArea* pole) {
    if (pole->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) pole->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (pole->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) pole->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ListaNaNoweWpisy(QComboBox* lista) {
    if (lista->property(WlasnaSzerokosc).toBool() || lista->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow)
        return;
    // (the least width is worked out once and kept until the list's style changes; a change
    // of policy works out again only the width asked for)
    lista->minimumSizeHint();
    lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lista->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

bool ListaDat(const QComboBox* lista) {
    const QString n = lista->objectName();
    return n.startsWith(QLatin1String("ComboData")) || (n.startsWith(QLatin1String("Combo")) && n.endsWith(QLatin1String("Data")));
}

void PelnaDataListy(QComboBox* lista) {
    if (!ListaDat(lista)) return;
    QStyleOptionComboBox o;
    o.initFrom(lista);
    o.editable = lista->isEditable();
    const QFontMetrics fm = lista->fontMetrics();
    const int szer = lista->style()
                         ->sizeFromContents(QStyle::CT_ComboBox, &o,
                                            QSize(fm.horizontalAdvance(QStringLiteral("28.08.2026")) + 8, fm.height()), lista)
                         .width();
    if (lista->minimumWidth() < szer && lista->maximumWidth() >= szer) lista->setMinimumWidth(szer);
}

bool PoleNaDate(const QLineEdit* pole) {
    return pole->objectName().startsWith(QLatin1String("TextData")) || pole->inputMask().startsWith(QLatin1String("99.99.9999"));
}

int SzerokoscDaty(const QLineEdit* pole) { return SzerokoscTekstuPola(pole, QStringLiteral("28.08.2026")); }

void pelnaData(QLineEdit* pole) {
    const int szer = SzerokoscDaty(pole);
    if (pole->minimumWidth() < szer && pole->maximumWidth() >= szer) pole->setMinimumWidth(szer);
    else if (pole->maximumWidth() < szer) pole->setFixedWidth(szer);
}

void PelneDaty(QWidget* w) {
    for (QLineEdit* pole : w->findChildren<QLineEdit*>())
        if (PoleNaDate(pole)) pelnaData(pole);
}

}  // namespace tavrel
