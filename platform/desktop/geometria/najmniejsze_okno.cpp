#include "platform/desktop/geometria/najmniejsze_okno.h"

#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/geometria/miejsce_wyboru.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/pola/pola_wartosci.h"

#include <QGridLayout>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHash>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tavrel {

int NajnizszaLista(const QTableView* t) {
    const QHeaderView* g = t->horizontalHeader();
    const int naglowek = g->isHidden() ? 0 : std::max(g->sizeHint().height(), g->minimumHeight());
    const int pasek = t->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t);
    return naglowek + t->verticalHeader()->defaultSectionSize() + pasek + 2 * t->frameWidth();
}

void ListyZWierszem(QWidget* w) {
    for (QTableView* t : w->findChildren<QTableView*>()) {
        bool czesc = false;
        for (const QWidget* p = t->parentWidget(); p && p != w && !czesc; p = p->parentWidget())
            czesc = qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p);
        if (czesc || t->isWindow()) continue;
        const int n = NajnizszaLista(t);
        if (t->minimumHeight() < n && t->maximumHeight() >= n) t->setMinimumHeight(n);
    }
}

bool WUkladzie(const QLayout* l, const QWidget* w) {
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w || WUkladzie(it->layout(), w)) return true;
    }
    return false;
}

QLayout* UkladZ(QLayout* l, const QWidget* w) {
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w) return l;
        if (QLayout* u = UkladZ(it->layout(), w)) return u;
    }
    return nullptr;
}

void OznaczRosnacyWWierszu(QWidget* pole) { pole->setProperty("tavrel_rosnacy_w_wierszu", true); }

bool RosnacyWWierszu(const QWidget* pole) { return pole->property("tavrel_rosnacy_w_wierszu").toBool(); }

QGridLayout* SiatkaPola(const QWidget* pole, QLayout* l, int* indeks) {
    int j = -1;
    QGridLayout* g = qobject_cast<QGridLayout*>(l);
    if (g) {
        j = g->indexOf(const_cast<QWidget*>(pole));
    } else {
        g = l && RosnacyWWierszu(pole) ? qobject_cast<QGridLayout*>(l->parent()) : nullptr;
        for (int i = 0; g && i < g->count() && j < 0; ++i)
            if (g->itemAt(i)->layout() == l) j = i;
        if (j < 0) g = nullptr;
    }
    if (indeks) *indeks = j;
    return g;
}

namespace {

// What kind of control a widget is, as the checks below ask it (one lookup of its class
// rather than a chain of casts at every question).
struct Rodzaj {
    enum : unsigned {
    Napis = 1u << 0,          // QLabel
    Przycisk = 1u << 1,       // QAbstractButton
    Nacisniety = 1u << 2,     // QPushButton
    Narzedzie = 1u << 3,      // QToolButton
    Przelacznik = 1u << 4,    // QCheckBox, QRadioButton
    Pole = 1u << 5,           // QLineEdit
    Lista = 1u << 6,          // QComboBox
    Licznik = 1u << 7,        // QAbstractSpinBox
    Wielowierszowe = 1u << 8, // QPlainTextEdit, QTextEdit
    Grupa = 1u << 9,          // QGroupBox
    Widok = 1u << 10,         // QAbstractItemView
    Tabela = 1u << 11,        // QTableView
    Przewijane = 1u << 12,    // QScrollArea
    ObszarPrzewijany = 1u << 13,  // QAbstractScrollArea
    };
};

unsigned rodzajWidzetu(const QWidget* w) {
    unsigned r = 0;
    if (qobject_cast<const QLabel*>(w)) r |= Rodzaj::Napis;
    if (qobject_cast<const QAbstractButton*>(w)) {
        r |= Rodzaj::Przycisk;
        if (qobject_cast<const QPushButton*>(w)) r |= Rodzaj::Nacisniety;
        if (qobject_cast<const QToolButton*>(w)) r |= Rodzaj::Narzedzie;
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) r |= Rodzaj::Przelacznik;
    }
    if (qobject_cast<const QLineEdit*>(w)) r |= Rodzaj::Pole;
    if (qobject_cast<const QComboBox*>(w)) r |= Rodzaj::Lista;
    if (qobject_cast<const QAbstractSpinBox*>(w)) r |= Rodzaj::Licznik;
    if (qobject_cast<const QGroupBox*>(w)) r |= Rodzaj::Grupa;
    if (qobject_cast<const QAbstractScrollArea*>(w)) {
        r |= Rodzaj::ObszarPrzewijany;
        if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)) r |= Rodzaj::Wielowierszowe;
        if (qobject_cast<const QAbstractItemView*>(w)) r |= Rodzaj::Widok;
        if (qobject_cast<const QTableView*>(w)) r |= Rodzaj::Tabela;
        if (qobject_cast<const QScrollArea*>(w)) r |= Rodzaj::Przewijane;
    }
    return r;
}

// A control that answers for the widgets inside it (a list's box, a grid's cell editor, a
// multi-line box's page).
constexpr unsigned Zlozona = Rodzaj::Widok | Rodzaj::Lista | Rodzaj::Licznik | Rodzaj::Wielowierszowe;

// A text measured at a font: its measure is taken again only when the text or the font
// changed since.
struct Miara {
    QString tekst;
    QFont czcionka;
    QSize rozmiar;
    bool znana = false;
    template <class Zmierz>
    QSize operator()(const QString& t, const QFont& f, Zmierz zmierz) {
        if (!znana || t != tekst || f != czcionka) {
            rozmiar = zmierz();
            tekst = t;
            czcionka = f;
            znana = true;
        }
        return rozmiar;
    }
};

// What the check of a window's controls knows of one widget of it: its kind, the page of
// the scroll area nearest holding it (what lies on a page is reached by scrolling it; the
// window where none does), whether it is a part of a composite control, which its control
// answers for; the measures of its text.
struct Cechy {
    const QWidget* w;
    const QWidget* rodzic;
    const QMetaObject* klasa;
    unsigned rodzaj;
    bool czesc;
    const QWidget* strona;
    Miara tekst;   // a push or tool button's caption, a line box's value; a group's least size by its title
    Miara napis;   // what a caption draws
    QSize ukladGrupy;  // the group's layout's least size its least size was measured at
};

// The widgets of a window, each with its kind and page, and the measures of their texts,
// kept through the sizes one search tries: the window's placement moves and resizes its
// controls but keeps them where they are in its tree, and the kinds and pages are found again
// only when the tree changed since the last try.
class KontrolkiOkna {
public:
    explicit KontrolkiOkna(QWidget* okno) : okno_(okno) {}
    // The widgets of the window as it stands, in the order findChildren gives them.
    std::vector<Cechy>& widzety() {
        const QList<QWidget*> teraz = okno_->findChildren<QWidget*>();
        bool ten = qsizetype(cechy_.size()) == teraz.size();
        for (qsizetype i = 0; ten && i < teraz.size(); ++i) {
            const Cechy& c = cechy_[size_t(i)];
            ten = c.w == teraz[i] && c.rodzic == teraz[i]->parentWidget() && c.klasa == teraz[i]->metaObject();
        }
        if (!ten) zbuduj(teraz);
        return cechy_;
    }

private:
    void zbuduj(const QList<QWidget*>& teraz) {
        cechy_.clear();
        cechy_.reserve(size_t(teraz.size()));
        QHash<const QWidget*, size_t> gdzie;
        gdzie.reserve(teraz.size());
        for (QWidget* w : teraz) {
            Cechy c{w, w->parentWidget(), w->metaObject(), rodzajWidzetu(w), false, okno_, {}, {}, {}};
            // (a parent comes before its children: its own part and page are known)
            const QWidget* p = c.rodzic;
            if (p && p != okno_) {
                const Cechy& pc = cechy_[gdzie.value(p)];
                c.czesc = (pc.rodzaj & Zlozona) || pc.czesc;
                const QWidget* widok = p->parentWidget();
                auto* s = qobject_cast<const QAbstractScrollArea*>(widok ? widok->parentWidget() : nullptr);
                c.strona = s && s->viewport() == widok ? p : pc.strona;
            }
            gdzie.insert(w, cechy_.size());
            cechy_.push_back(std::move(c));
        }
    }
    QWidget* okno_;
    std::vector<Cechy> cechy_;
};

// A control the clerk reads or works as one thing.
bool kontrolka(const Cechy& c) {
    if (c.w->objectName().startsWith(QLatin1String("qt_")) || c.czesc) return false;
    if (c.rodzaj & Rodzaj::Napis) {
        auto* l = static_cast<const QLabel*>(c.w);
        return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
    }
    return c.rodzaj & (Rodzaj::Przycisk | Rodzaj::Pole | Rodzaj::Lista | Rodzaj::Licznik | Rodzaj::Wielowierszowe | Rodzaj::Grupa | Rodzaj::Widok);
}

// An open frame lying over the window's content: a panel filling its background (or a choice)
// that no layout places; it covers a control wholly or not at all.
bool ramkaNadTrescia(const Cechy& c) {
    const QWidget* w = c.w;
    if (w->isWindow() || w->objectName().startsWith(QLatin1String("qt_"))) return false;
    if (!(c.rodzaj & Rodzaj::Grupa) && c.klasa != &QFrame::staticMetaObject && c.klasa != &QWidget::staticMetaObject) return false;
    if (!w->autoFillBackground() && !RamkaWyboru(w)) return false;
    // (not a scroll area's view, nor the page in it)
    const QWidget* rodzic = w->parentWidget();
    return rodzic && !WUkladzie(rodzic->layout(), w) && !qobject_cast<const QAbstractScrollArea*>(rodzic) &&
           !qobject_cast<const QAbstractScrollArea*>(rodzic->parentWidget());
}

// `w`'s rectangle in `s`'s coordinates and the part of it its panels up to `s` leave.
QRect miejsceWOknie(const QWidget* w, const QWidget* s) { return QRect(w->mapTo(s, QPoint(0, 0)), w->size()); }
QRect widoczne(const QWidget* w, const QWidget* s) {
    if (w == s) return s->rect();
    QRect r = miejsceWOknie(w, s);
    for (const QWidget* p = w->parentWidget(); p && p != s; p = p->parentWidget()) r &= miejsceWOknie(p, s);
    return r & s->rect();
}

// What the control draws on: a caption its text as its alignment places it, a switch its mark
// and text, any other control all of it; in `s`'s coordinates.
QRect rysowane(Cechy& c, const QWidget* s) {
    const QWidget* w = c.w;
    QRect r = w->rect();
    if (auto* l = c.rodzaj & Rodzaj::Napis ? static_cast<const QLabel*>(w) : nullptr; l && !l->wordWrap() && l->pixmap().isNull()) {
        const int m = l->margin();
        const QRect tresc = l->contentsRect().adjusted(m, m, -m, -m);
        // (a caption empty now stands for the text the window puts there later: its first
        // letter at least)
        const QString t = l->text().isEmpty() ? QStringLiteral("X") : l->text();
        const QSize tekst = c.napis(t, l->font(), [&] { return l->fontMetrics().size(Qt::TextShowMnemonic, t); }).boundedTo(tresc.size());
        r = QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()), tekst, tresc);
    } else if (c.rodzaj & Rodzaj::Przelacznik) {
        r.setWidth(std::min(r.width(), w->sizeHint().width()));
    }
    return QRect(w->mapTo(s, r.topLeft()), r.size());
}

// Whether the scroll area's page is wider than its view (beside a vertical scroll bar the page
// needs): read only by scrolling sideways.
bool przewijaWBok(const QScrollArea* s) {
    // (measured, not the scroll bar's state, which the area sets again only later)
    const QWidget* strona = s->widget();
    if (!strona || s->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) return false;
    QSize trzeba = strona->minimumSize();
    const QLayout* l = strona->layout();
    if (l) trzeba = trzeba.expandedTo(l->totalMinimumSize());
    if (!s->widgetResizable()) trzeba = trzeba.expandedTo(strona->size());
    const QRect widok = s->contentsRect();
    // (a page of captions broken over lines is as high as its lines need at the view's width)
    int wysokosc = trzeba.height();
    if (l && l->hasHeightForWidth() && s->widgetResizable()) wysokosc = std::max(wysokosc, l->totalHeightForWidth(widok.width()));
    const int pasek = wysokosc > widok.height() ? s->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, s) : 0;
    return trzeba.width() > widok.width() - pasek;
}

// A line box its panel's layout sizes shows its value whole, where that is no wider than the
// box asks to be: the layout squeezing it so is the window too small.
int szerokoscWartosci(Cechy& c) {
    auto* e = static_cast<const QLineEdit*>(c.w);
    const QWidget* p = e->parentWidget();
    const QString t = e->displayText();
    if (t.isEmpty() || !p || !WUkladzie(p->layout(), e)) return 0;
    return std::min(c.tekst(t, e->font(), [&] { return QSize(SzerokoscTekstuPola(e, t), 0); }).width(), e->sizeHint().width());
}

// The size the control needs to show its text whole (an empty size: any).
QSize potrzeba(Cechy& c) {
    const QWidget* w = c.w;
    if (c.rodzaj & Rodzaj::Napis) {
        auto* l = static_cast<const QLabel*>(w);
        if (!l->pixmap().isNull()) return {};
        // a caption breaking its text over lines: as high as its lines at the width it has
        if (l->wordWrap()) return QSize(0, l->text().trimmed().isEmpty() ? 0 : l->heightForWidth(l->width()));
        return l->minimumSizeHint();
    }
    if (c.rodzaj & Rodzaj::Przycisk) {
        auto* b = static_cast<const QAbstractButton*>(w);
        if (b->text().isEmpty()) return {};
        if (!(c.rodzaj & (Rodzaj::Nacisniety | Rodzaj::Narzedzie))) return b->minimumSizeHint();
        QStyleOptionButton o;
        o.initFrom(b);
        const int ramka = 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
        const int margines = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, b);
        const int tekst = c.tekst(b->text(), b->font(), [b] {
                               QString t = b->text();
                               t.remove(QLatin1Char('&'));
                               return QSize(b->fontMetrics().horizontalAdvance(t), 0);
                           }).width();
        return QSize(tekst + margines + ramka, b->fontMetrics().height() + ramka);
    }
    if (c.rodzaj & Rodzaj::Grupa) {
        // (its title measured once; its layout's least size as it stands)
        auto* g = static_cast<const QGroupBox*>(w);
        const QSize uklad = g->layout() ? g->layout()->totalMinimumSize() : QSize(-1, -1);
        if (uklad != c.ukladGrupy) c.tekst.znana = false;
        c.ukladGrupy = uklad;
        return c.tekst(g->title(), g->font(), [g] { return g->minimumSizeHint(); });
    }
    // (a date box is as wide as a whole date by its least width, which the window guard sets)
    if (c.rodzaj & Rodzaj::Pole) return QSize(szerokoscWartosci(c), w->minimumSizeHint().height());
    if (c.rodzaj & Rodzaj::Lista) return QSize(0, w->minimumSizeHint().height());
    // a list of rows shows its headings, a row and the scroll bar under them
    if (c.rodzaj & Rodzaj::Tabela) return QSize(0, NajnizszaLista(static_cast<const QTableView*>(w)));
    return {};
}

// A control as the check of overlaps compares it: its drawn part on its page, and that part
// in the window's coordinates (within what the window shows of its page), found once a try
// rather than once a pair.
struct MiaraKontrolki {
    const QWidget* k;
    const QWidget* s;
    QRect r;
    QRect wOknie;
    bool przycisk;
};

// Whether the two controls (`a` found before `b`) lie over each other.
bool nachodza(const MiaraKontrolki& a, const MiaraKontrolki& b) {
    QRect ra = a.s != b.s ? a.wOknie : a.r;
    const QRect& rb = a.s != b.s ? b.wOknie : b.r;
    // (two buttons of one panel a pixel apart or less touch: a layout squeezed below
    // its spacing reads as one button)
    if (a.przycisk && b.przycisk && a.k->parentWidget() == b.k->parentWidget()) ra.adjust(-4, -4, 4, 4);
    const QRect wspolne = ra & rb;
    // (a control and one it holds do not lie over each other: asked only of a pair whose
    // drawn parts meet)
    return wspolne.width() >= 3 && wspolne.height() >= 3 && !a.k->isAncestorOf(b.k) && !b.k->isAncestorOf(a.k);
}

// Whether `para` holds for a pair of the controls `ktore` (indices into `kontrolki`, asked as
// `para(i, j)`, i < j) among those whose spans across (`miejsce` of each, a button's grown by
// 4 px each side) overlap: no other pair can meet.
template <class Para>
bool paryBliskie(const QList<MiaraKontrolki>& kontrolki, const QList<qsizetype>& ktore, QRect MiaraKontrolki::*miejsce, Para para) {
    struct Zasieg {
        int od, do_;
        qsizetype i;
    };
    std::vector<Zasieg> z;
    z.reserve(size_t(ktore.size()));
    for (const qsizetype i : ktore) {
        const QRect& r = kontrolki[i].*miejsce;
        const int m = kontrolki[i].przycisk ? 4 : 0;
        z.push_back({r.left() - m, r.right() + m, i});
    }
    std::sort(z.begin(), z.end(), [](const Zasieg& a, const Zasieg& b) { return a.od < b.od || (a.od == b.od && a.i < b.i); });
    for (size_t a = 0; a < z.size(); ++a)
        for (size_t b = a + 1; b < z.size() && z[b].od <= z[a].do_; ++b)
            if (para(std::min(z[a].i, z[b].i), std::max(z[a].i, z[b].i))) return true;
    return false;
}

bool kontrolkiCale(QWidget* okno, KontrolkiOkna& kontrolkiOkna) {
    std::vector<Cechy>& wszystkie = kontrolkiOkna.widzety();
    QList<const QWidget*> ramki;
    // nothing read by scrolling sideways
    for (const Cechy& c : wszystkie)
        if (c.rodzaj & Rodzaj::Przewijane && c.w->isVisibleTo(okno) && przewijaWBok(static_cast<const QScrollArea*>(c.w))) return false;
    for (const Cechy& c : wszystkie)
        if (c.w->window() == okno && c.w->isVisibleTo(okno) && ramkaNadTrescia(c)) ramki << c.w;
    // an open frame standing off the window's border stays off its right and bottom border too
    // (its border whole, the window's margin kept); one laid from edge to edge is its own
    for (const Cechy& c : wszystkie) {
        const QWidget* f = c.w;
        if (!ramki.contains(f) || c.strona != okno) continue;
        const QRect r = miejsceWOknie(f, okno);
        if ((r.left() >= 2 && r.right() > okno->width() - 3) || (r.top() >= 2 && r.bottom() > okno->height() - 3)) return false;
        // (a frame kept over a list reaching beyond it, the list smaller than the frame, keeps
        // at its foot the margin it keeps at its left, as the list keeps the window's margins)
        if (RamkaPonadLista(f) && r.left() >= 2 && okno->height() - 1 - r.bottom() < r.left()) return false;
        // (a choice by its button: one its placing moved off to another part of the window,
        // for want of room beside the button, reads as lost)
        if (RamkaWyboru(f) && !WyborPrzyPrzycisku(f)) return false;
    }
    QList<MiaraKontrolki> kontrolki;
    for (Cechy& c : wszystkie) {
        const QWidget* k = c.w;
        // a caption is whole even while empty: the window fills it later
        auto* napis = c.rodzaj & Rodzaj::Napis ? static_cast<const QLabel*>(k) : nullptr;
        if (k->window() != okno || !k->isVisibleTo(okno)) continue;
        const bool czytana = kontrolka(c);
        if (!czytana && !(napis && !c.czesc)) continue;
        const QWidget* s = c.strona;
        // whole on its page, and as large as its text needs
        if (widoczne(k, s) != miejsceWOknie(k, s)) return false;
        const QSize trzeba = potrzeba(c).boundedTo(k->maximumSize());
        if (k->width() < trzeba.width() || k->height() < trzeba.height()) return false;
        // (an empty caption drawn by its first letter among the others, a frame's own
        // controls among the frame's)
        if (ramki.contains(k) || (!czytana && !(napis && napis->pixmap().isNull() && !napis->wordWrap()))) continue;
        // a control an open frame covers: wholly, else it reads as broken (the lists the frames
        // are laid over aside); then the frame's
        const QRect w = widoczne(k, okno);
        bool podRamka = false;
        for (const QWidget* f : std::as_const(ramki)) {
            if (f->isAncestorOf(k) || k->isAncestorOf(f)) continue;
            const QRect wspolne = widoczne(f, okno) & w;
            if (wspolne.isEmpty()) continue;
            if (czytana && wspolne != w && !(c.rodzaj & Rodzaj::Widok)) return false;
            // (one kept over a list covers the list alone: what stands beside or under the
            // list, its navigator or the window's buttons, stays in sight)
            if (czytana && RamkaPonadLista(f) && !(c.rodzaj & Rodzaj::Widok)) return false;
            podRamka = true;
        }
        if (podRamka) continue;
        const QRect r = rysowane(c, s) & widoczne(k, s);
        kontrolki << MiaraKontrolki{k, s, r, QRect(s->mapTo(okno, r.topLeft()), r.size()) & widoczne(s, okno),
                                    (c.rodzaj & Rodzaj::Nacisniety) != 0};
    }
    // (a pair only where the two may meet: their rectangles' spans across, each button's
    // grown by the 4 px it is grown by beside another, overlap; those of one page compared on
    // the page, the others in the window)
    QHash<const QWidget*, QList<qsizetype>> naStronach;
    QList<qsizetype> wszystkieKontrolki;
    for (qsizetype i = 0; i < kontrolki.size(); ++i) {
        naStronach[kontrolki[i].s] << i;
        wszystkieKontrolki << i;
    }
    for (const QList<qsizetype>& naStronie : std::as_const(naStronach))
        if (paryBliskie(kontrolki, naStronie, &MiaraKontrolki::r, [&](qsizetype i, qsizetype j) { return nachodza(kontrolki[i], kontrolki[j]); }))
            return false;
    return !paryBliskie(kontrolki, wszystkieKontrolki, &MiaraKontrolki::wOknie, [&](qsizetype i, qsizetype j) {
        return kontrolki[i].s != kontrolki[j].s && nachodza(kontrolki[i], kontrolki[j]);
    });
}

}  // namespace

bool KontrolkiCale(QWidget* okno) {
    KontrolkiOkna k(okno);
    return kontrolkiCale(okno, k);
}

namespace {
constexpr char WProbieNazwa[] = "tavrelWProbie";
}  // namespace

bool WProbie(const QWidget* okno) { return okno->property(WProbieNazwa).toBool(); }

namespace {

// The window's sizes tried with its own placement, the window system told nothing: the window
// counts as not yet made for the tries, so that a resize changes its size alone and its resize
// event is sent here; at the end it is given back its size.
class Proby {
public:
    explicit Proby(QWidget* okno)
        : okno_(okno), byl_(okno->size()), utworzone_(okno->testAttribute(Qt::WA_WState_Created)),
          czekal_(okno->testAttribute(Qt::WA_PendingResizeEvent)) {
        okno_->setAttribute(Qt::WA_WState_Created, false);
        okno_->setProperty(WProbieNazwa, true);
    }
    ~Proby() {
        ustaw(byl_);
        // laid out and placed at its size once more, whatever the tries left cached
        if (QLayout* l = okno_->layout()) {
            l->invalidate();
            l->activate();
        }
        QResizeEvent e(byl_, byl_);
        QCoreApplication::sendEvent(okno_, &e);
        uklady();
        okno_->setAttribute(Qt::WA_PendingResizeEvent, czekal_);
        okno_->setAttribute(Qt::WA_WState_Created, utworzone_);
        okno_->setProperty(WProbieNazwa, QVariant());
    }
    Proby(const Proby&) = delete;
    Proby& operator=(const Proby&) = delete;

    // Whether the window is whole at `rozmiar` (bounded by its least and largest sizes).
    // A window that grows itself back at a size (its placement asking for more room) is not
    // whole at that size.
    bool cale(QSize rozmiar) {
        // (the size just tried again: the window stands as that try left it)
        if (ostatni_ && ostatni_->first == rozmiar) return ostatni_->second;
        ustaw(rozmiar);
        const bool c = okno_->size() == rozmiar.boundedTo(okno_->maximumSize()).expandedTo(okno_->minimumSize()) && kontrolkiCale(okno_, kontrolki_);
        ostatni_ = std::pair(rozmiar, c);
        return c;
    }

private:
    void ustaw(QSize rozmiar) {
        const QSize stary = okno_->size();
        okno_->resize(rozmiar);
        if (okno_->size() == stary) return;
        QResizeEvent e(okno_->size(), stary);
        QCoreApplication::sendEvent(okno_, &e);
        okno_->setAttribute(Qt::WA_PendingResizeEvent, false);
        uklady();
    }
    // The window's layouts the new size asked to be done again, done now (its own alone).
    void uklady() {
        QCoreApplication::sendPostedEvents(okno_, QEvent::LayoutRequest);
        for (QWidget* w : okno_->findChildren<QWidget*>())
            if (w->layout()) QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
    }
    QWidget* okno_;
    KontrolkiOkna kontrolki_{okno_};
    QSize byl_;
    bool utworzone_, czekal_;
    std::optional<std::pair<QSize, bool>> ostatni_;
};

// The least of `od`…`do_` at which `cale` holds, `cale(do_)` holding: to within a few pixels,
// the whole taken as it grows. A window given a least size of its own (its layout's, or the
// one found as it was first shown) is most often whole at just that: `od` is tried first then,
// and where it is whole there the least is taken a few pixels above it, where the search
// would have ended.
template <class Cale>
int najmniejszaProba(int od, int do_, bool odNajpierw, Cale cale) {
    constexpr int Dokladnie = 4;
    if (odNajpierw && od < do_ && cale(od)) return std::min(od + Dokladnie, do_);
    while (do_ - od > Dokladnie) {
        const int srodek = od + (do_ - od) / 2;
        if (cale(srodek)) do_ = srodek;
        else od = srodek;
    }
    return do_;
}

}  // namespace

QSize NajmniejszyRozmiar(QWidget* okno, QSize najwiecej) {
    const QSize byl = okno->size();
    Proby proby(okno);
    // tried from its present size, or from the largest it may take where it is not whole now
    QSize gora = byl;
    if (!proby.cale(gora)) {
        gora = byl.expandedTo(najwiecej);
        if (gora == byl || !proby.cale(gora)) return {};
    }
    const QSize od = okno->minimumSize().expandedTo(QSize(1, 1)).boundedTo(gora);
    const QSize wlasny = okno->minimumSize();
    const int szer = najmniejszaProba(od.width(), gora.width(), wlasny.width() > 0, [&](int s) { return proby.cale(QSize(s, gora.height())); });
    const int wys = najmniejszaProba(od.height(), gora.height(), wlasny.height() > 0, [&](int h) { return proby.cale(QSize(szer, h)); });
    // a placement that is whole at a size and not at one a little larger: grown until whole
    QSize n(szer, wys);
    for (int i = 0; i < 4 && !proby.cale(n); ++i) n = n.grownBy(QMargins(0, 0, 4, 4)).boundedTo(gora);
    return n;
}

}  // namespace tavrel
