#include "programmes/common/ramki_pod_listami.h"

#include "programmes/common/ramka_wyboru.h"

#include "programmes/common/stopka_ramki.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/kolumny_zawijane.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/geometria/najmniejsze_okno.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"
#include "platform/desktop/geometria/zwarta_strona.h"
#include "platform/desktop/okna/widzety.h"
#include "platform/sql/akt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QPointer>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QTableView>

#include <limits>
#include <optional>

namespace tavrel::wspolne {

void UlozCzekajIWydruk(QWidget* okno, QWidget* czekaj, QWidget* wydruk, QWidget* drukuj) {
    const QSize s = czekaj->sizeHint().boundedTo(okno->size());
    czekaj->resize(s);
    czekaj->move(std::max(0, (okno->width() - s.width()) / 2), std::max(0, (okno->height() - s.height()) / 2));
    UlozWyborWydruku(wydruk, drukuj);
}

namespace {
// An entry frame's least height when its content scrolls.
constexpr int NajnizszaRamka = 160;
// The most empty room kept between two rows of a frame placing its controls itself that
// lacks the height for them.
constexpr int PustyPas = 12;
}  // namespace

namespace {

struct Pozycja {
    QLayoutItem* element;
    int wiersz, kolumna, wierszy, kolumn;
};

// One grid's rows each split into two where it is wider than `szerokosc`.
bool zawinSiatke(QGridLayout* siatka, int szerokosc) {
    if (siatka->minimumSize().width() <= szerokosc) return false;
    QList<Pozycja> pozycje;
    for (int i = 0; i < siatka->count(); ++i) {
        Pozycja p{siatka->itemAt(i), 0, 0, 0, 0};
        siatka->getItemPosition(i, &p.wiersz, &p.kolumna, &p.wierszy, &p.kolumn);
        // an item over several rows would be torn apart
        if (p.wierszy > 1) return false;
        pozycje << p;
    }
    const int kolumn = siatka->columnCount();
    // Per row, the column where it splits (kolumn: not split).
    QHash<int, int> podzial;
    for (int w = 0; w < siatka->rowCount(); ++w) {
        QList<Pozycja> wiersz;
        for (const Pozycja& p : pozycje)
            if (p.wiersz == w) wiersz << p;
        int najlepszy = kolumn, roznica = std::numeric_limits<int>::max();
        for (int k = 1; k < kolumn; ++k) {
            int lewa = 0, prawa = 0;
            bool cale = true;
            for (const Pozycja& p : wiersz) {
                // an item torn, or a caption parted from the box after it
                if (p.kolumna < k && p.kolumna + p.kolumn > k) cale = false;
                if (p.kolumna + p.kolumn == k && qobject_cast<QLabel*>(p.element->widget())) cale = false;
                // nor a button (a date's picker) parted from the box before it
                if (p.kolumna == k && qobject_cast<QPushButton*>(p.element->widget())) cale = false;
                (p.kolumna < k ? lewa : prawa) += p.element->minimumSize().width();
            }
            if (cale && lewa > 0 && prawa > 0 && std::abs(lewa - prawa) < roznica) {
                roznica = std::abs(lewa - prawa);
                najlepszy = k;
            }
        }
        podzial.insert(w, najlepszy);
    }
    // No row that splits: the grid is left as it stands. (Moved row by row onto rows of
    // their own all the same, it changed with nothing gained, and the layout request of its
    // change asked for the wrap again, without end.)
    bool dzielony = false;
    for (int w = 0; w < siatka->rowCount(); ++w) dzielony |= podzial.value(w, kolumn) < kolumn;
    if (!dzielony) return false;
    // Each row's first line in the new grid: a split row takes two.
    QHash<int, int> nowy;
    for (int w = 0, n = 0; w < siatka->rowCount(); ++w) {
        nowy.insert(w, n);
        n += podzial.value(w, kolumn) < kolumn ? 2 : 1;
    }
    for (const Pozycja& p : pozycje) siatka->removeItem(p.element);
    // (each keeping its place in its cell: a picker beside its box)
    for (const Pozycja& p : pozycje) {
        const int k = podzial.value(p.wiersz, kolumn);
        const Qt::Alignment a = p.element->alignment();
        if (p.kolumna < k) siatka->addItem(p.element, nowy.value(p.wiersz), p.kolumna, 1, p.kolumn, a);
        else siatka->addItem(p.element, nowy.value(p.wiersz) + 1, p.kolumna - k, 1, p.kolumn, a);
        PrzyjetyElement(siatka, p.element);
    }
    for (int c = 0; c < siatka->columnCount(); ++c) siatka->setColumnStretch(c, 0);
    siatka->invalidate();
    return true;
}

void siatkiUkladu(QLayout* l, QList<QGridLayout*>& siatki) {
    if (auto* g = qobject_cast<QGridLayout*>(l)) siatki << g;
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* pod = l->itemAt(i)->layout()) siatkiUkladu(pod, siatki);
}

}  // namespace

bool ZawinWiersze(QWidget* ramka, int szerokosc) {
    QLayout* l = ramka->layout();
    if (!l || ramka->minimumSizeHint().width() <= szerokosc) return false;
    // A list as wide as its longest entry gives up that width but where the frame has the
    // room: it takes as little as twenty characters, its box showing the start of the choice
    // (the whole as its tooltip), its drop-down every entry whole.
    for (QComboBox* c : ramka->findChildren<QComboBox*>())
        if (c->minimumSizeHint().width() > szerokosc / 2) {
            c->setMinimumContentsLength(20);
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            NajdluzszyWpisListy(c);
            // A list keeps the least size it worked out before (its longest entry's) until
            // its style changes: told so, it works it out again for twenty characters.
            QEvent styl(QEvent::StyleChange);
            QApplication::sendEvent(c, &styl);
            PelneWpisyListy(c);
        }
    QList<QGridLayout*> siatki;
    siatkiUkladu(l, siatki);
    // the room a grid has is the frame's less its margins
    const QMargins m = l->contentsMargins();
    // Split again while still too wide (a row of three wide columns needs three rows).
    bool zmiana = false;
    for (int raz = 0; raz < 3 && ramka->minimumSizeHint().width() > szerokosc; ++raz) {
        bool teraz = false;
        for (QGridLayout* g : siatki) teraz |= zawinSiatke(g, szerokosc - m.left() - m.right());
        if (!teraz) break;
        l->activate();
        zmiana = true;
    }
    return zmiana;
}

namespace {

// The most room between two buttons of one line of buttons side by side.
constexpr int PrzerwaWRzedzie = 12;

// Whether the frame at `r` covers each of the controls wholly or not at all.
bool bezCzesciowych(const QRect& r, const QList<QRect>& kontrolki) {
    return std::none_of(kontrolki.begin(), kontrolki.end(), [&r](const QRect& k) { return r.intersects(k) && !r.contains(k); });
}

// The places of the window's controls that a frame may lie over: every visible button, caption,
// box, list of values, multi-line box and group outside the frame, as much of each as its
// panels leave in view, a line of buttons side by side as one. The grids are left out: the
// frames are laid over the lists, whose room the window's content gives up above the frame.
QList<QRect> kontrolkiPodRamka(QWidget* okno, QWidget* ramka) {
    QList<QRect> l;
    QList<std::pair<const QWidget*, QRect>> przyciski;  // with the panel holding each
    KazdyWidzet(okno, [&](QWidget* k) {
        if (k->isWindow() || k->window() != okno || !k->isVisibleTo(okno) || ramka->isAncestorOf(k) || k->isAncestorOf(ramka) ||
            k == ramka)
            return false;
        bool wLiscie = false;
        for (const QWidget* p = k; p && p != okno && !wLiscie; p = p->parentWidget()) wLiscie = qobject_cast<const QAbstractItemView*>(p);
        const QWidget* rodzic = k->parentWidget();
        if (wLiscie || qobject_cast<const QComboBox*>(rodzic) || qobject_cast<const QAbstractSpinBox*>(rodzic)) return false;
        if (auto* n = qobject_cast<QLabel*>(k)) {
            if (n->text().trimmed().isEmpty() && n->pixmap().isNull()) return false;
        } else if (!qobject_cast<QAbstractButton*>(k) && !qobject_cast<QLineEdit*>(k) && !qobject_cast<QComboBox*>(k) &&
                   !qobject_cast<QAbstractSpinBox*>(k) && !qobject_cast<QPlainTextEdit*>(k) && !qobject_cast<QGroupBox*>(k)) {
            return false;
        }
        QRect r(k->mapTo(okno, QPoint(0, 0)), k->size());
        for (const QWidget* p = rodzic; p && p != okno; p = p->parentWidget()) r &= QRect(p->mapTo(okno, QPoint(0, 0)), p->size());
        if (r.isEmpty()) return false;
        if (qobject_cast<QPushButton*>(k)) przyciski << std::pair{rodzic, r};
        else l << r;
        return false;
    });
    // A line of buttons side by side (a spacing apart, one height, of one panel) counts as one
    // control: a frame covers the whole line or none of it, never leaving one of them beside it.
    for (bool zlaczone = true; zlaczone;) {
        zlaczone = false;
        for (qsizetype i = 0; i < przyciski.size() && !zlaczone; ++i)
            for (qsizetype j = i + 1; j < przyciski.size() && !zlaczone; ++j) {
                const auto& [pa, a] = przyciski[i];
                const auto& [pb, b] = przyciski[j];
                const int przerwa = std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
                if (pa != pb || std::abs(a.top() - b.top()) > 1 || std::abs(a.height() - b.height()) > 2 || przerwa < 0 ||
                    przerwa > PrzerwaWRzedzie)
                    continue;
                przyciski[i].second = a | b;
                przyciski.removeAt(j);
                zlaczone = true;
            }
    }
    for (const auto& p : std::as_const(przyciski)) l << p.second;
    return l;
}

}  // namespace

QRect MiejsceRamki(const QRect& okno, int dol, QSize rozmiar, const QList<QRect>& kontrolki) {
    // the room kept between a frame and a control it passes, or around one it covers
    constexpr int odstep = 6;
    QRect r(okno.left(), dol - rozmiar.height(), std::min(rozmiar.width(), okno.width()), rozmiar.height());
    r.moveLeft(okno.left() + (okno.width() - r.width()) / 2);
    for (int raz = 0; raz < 12; ++raz) {
        const int srodek = okno.left() + (okno.width() - r.width()) / 2;
        QList<int> miejsca{srodek, r.left()};
        for (const QRect& k : kontrolki)
            if (k.bottom() >= r.top() && k.top() <= r.bottom())
                miejsca << k.left() - odstep - r.width() << k.right() + 1 + odstep << k.left() - odstep
                        << k.right() + 1 + odstep - r.width();
        std::optional<int> najlepsze;
        for (int x : std::as_const(miejsca)) {
            x = std::clamp(x, okno.left(), std::max(okno.left(), okno.right() + 1 - r.width()));
            if (bezCzesciowych(QRect(QPoint(x, r.top()), r.size()), kontrolki) &&
                (!najlepsze || std::abs(x - srodek) < std::abs(*najlepsze - srodek)))
                najlepsze = x;
        }
        if (najlepsze) {
            r.moveLeft(*najlepsze);
            return r;
        }
        QRect wiekszy = r;
        for (const QRect& k : kontrolki)
            if (r.intersects(k) && !r.contains(k)) wiekszy |= k;
        wiekszy &= okno;
        if (wiekszy == r) break;
        r = wiekszy;
    }
    return r;
}

namespace {

// The blank of `t` nearest its middle (-1 when it has none).
int srodekTekstu(const QString& t) {
    int najlepszy = -1;
    for (int i = 0; i < t.size(); ++i)
        if (t[i] == QLatin1Char(' ') && (najlepszy < 0 || std::abs(i - t.size() / 2) < std::abs(najlepszy - t.size() / 2))) najlepszy = i;
    return najlepszy;
}

// Whether the layout item holds a list (a list's row is the list's, not one of buttons).
bool zLista(QLayoutItem* e) {
    if (auto* w = e->widget()) return qobject_cast<QAbstractItemView*>(w) || !w->findChildren<QAbstractItemView*>().isEmpty();
    if (QLayout* l = e->layout())
        for (int i = 0; i < l->count(); ++i)
            if (zLista(l->itemAt(i))) return true;
    return false;
}

// The rows (horizontal box layouts holding no list) within `l`, which must be no wider than
// `szerokosc`, too wide for that, each with the box layout holding it: beside a list (a
// horizontal layout holding one) each part gives up as much as the whole is too wide.
void szerokieRzedy(QLayout* l, int szerokosc, QList<std::pair<QBoxLayout*, QBoxLayout*>>& rzedy) {
    auto* box = qobject_cast<QBoxLayout*>(l);
    const bool wPoziomie = box && box->direction() == QBoxLayout::LeftToRight;
    const int nad = l->minimumSize().width() - szerokosc;
    for (int i = 0; i < l->count(); ++i) {
        QLayout* pod = l->itemAt(i)->layout();
        if (!pod) continue;
        const int wolno = wPoziomie ? pod->minimumSize().width() - nad : szerokosc - l->contentsMargins().left() - l->contentsMargins().right();
        if (pod->minimumSize().width() <= wolno) continue;
        auto* rzad = qobject_cast<QBoxLayout*>(pod);
        if (rzad && box && rzad->direction() == QBoxLayout::LeftToRight && !wPoziomie && !zLista(l->itemAt(i)))
            rzedy << std::pair{box, rzad};
        else
            szerokieRzedy(pod, wolno, rzedy);
    }
}

// The row split into two where the halves' least widths come out the most even.
// The row's item nearest its item `od` (that one included) going by `krok` that is shown or
// a stretch (null when none is).
QLayoutItem* sasiedniElement(QBoxLayout* rzad, int od, int krok) {
    for (int i = od; i >= 0 && i < rzad->count(); i += krok)
        if (QLayoutItem* e = rzad->itemAt(i); e->spacerItem() || !e->isEmpty()) return e;
    return nullptr;
}

// Whether the row split before its item `k` would part two buttons of a list's records
// standing next to each other (adding, correcting and removing one: ComDodaj…, ComPopraw…,
// ComUsun…; nothing shown between them but the spacing, no stretch): the herd list's "Usuń",
// "Popraw", "Dodaj" read as one row and are never torn apart.
bool rozdzielaPrzyciski(QBoxLayout* rzad, int k) {
    static const QRegularExpression rekordu(QStringLiteral("^Com(Dodaj|Popraw|Usun)"));
    const auto przycisk = [](QLayoutItem* e) {
        auto* b = e ? qobject_cast<QPushButton*>(e->widget()) : nullptr;
        return b && rekordu.match(b->objectName()).hasMatch();
    };
    return przycisk(sasiedniElement(rzad, k - 1, -1)) && przycisk(sasiedniElement(rzad, k, 1));
}

// Whether the row holds a stretch among its items from `od` to before `do_`.
bool zRozciagnieciem(QBoxLayout* rzad, int od, int do_) {
    for (int i = od; i < do_ && i < rzad->count(); ++i)
        if (rzad->itemAt(i)->spacerItem()) return true;
    return false;
}

bool podzielRzad(QBoxLayout* rodzic, QBoxLayout* rzad) {
    QList<int> szerokosci;
    int suma = 0, widocznych = 0;
    for (int i = 0; i < rzad->count(); ++i) {
        QLayoutItem* e = rzad->itemAt(i);
        const int s = e->isEmpty() ? 0 : e->minimumSize().width();
        szerokosci << s;
        suma += s;
        widocznych += !e->isEmpty() && !e->spacerItem();
    }
    if (widocznych < 2) return false;
    int najlepszy = -1, roznica = std::numeric_limits<int>::max(), lewa = 0;
    for (int k = 1; k < rzad->count(); ++k) {
        lewa += szerokosci[k - 1];
        // (both halves showing something)
        bool przed = false, po = false;
        for (int i = 0; i < rzad->count(); ++i)
            if (!rzad->itemAt(i)->isEmpty() && !rzad->itemAt(i)->spacerItem()) (i < k ? przed : po) = true;
        if (przed && po && !rozdzielaPrzyciski(rzad, k) && std::abs(suma - 2 * lewa) < roznica) {
            roznica = std::abs(suma - 2 * lewa);
            najlepszy = k;
        }
    }
    if (najlepszy < 0) return false;
    const bool doPrawej = rzad->count() > 0 && rzad->itemAt(0)->spacerItem();
    // (a part after the row's stretch keeps to the right, one before it to the left)
    const bool poRozciagnieciu = zRozciagnieciem(rzad, 0, najlepszy);
    const bool przedRozciagnieciem = zRozciagnieciem(rzad, najlepszy, rzad->count());
    auto* nowy = new QHBoxLayout;
    nowy->setObjectName(rzad->objectName() + QStringLiteral("Dalej"));
    nowy->setSpacing(rzad->spacing());
    nowy->setContentsMargins(0, 0, 0, 0);
    if (doPrawej) nowy->addStretch(1);
    while (rzad->count() > najlepszy) {
        QLayoutItem* e = rzad->takeAt(najlepszy);
        if (QWidget* w = e->widget()) {
            const Qt::Alignment a = e->alignment();
            delete e;
            nowy->addWidget(w, 0, a);
        } else {
            nowy->addItem(e);
            PrzyjetyElement(nowy, e);
        }
    }
    if (przedRozciagnieciem && !zRozciagnieciem(rzad, 0, rzad->count())) rzad->addStretch(1);
    if (poRozciagnieciu && !zRozciagnieciem(nowy, 0, nowy->count())) nowy->insertStretch(0, 1);
    rodzic->insertLayout(rodzic->indexOf(rzad) + 1, nowy);
    return true;
}

}  // namespace

bool WezszeRzedy(QWidget* okno, int szerokosc) {
    QLayout* l = okno->layout();
    if (!l) return false;
    const auto szersze = [&] {
        l->invalidate();
        return l->minimumSize().width() > szerokosc;
    };
    if (!szersze()) return false;
    bool zmiana = false;
    // the switches' long captions first, in two lines
    for (QCheckBox* c : okno->findChildren<QCheckBox*>()) {
        if (c->window() != okno || !WUkladzie(l, c) || c->text().contains(QLatin1Char('\n')) ||
            c->sizeHint().width() <= szerokosc / 3)
            continue;
        bool wRamce = false;
        for (const QWidget* p = c->parentWidget(); p && p != okno && !wRamce; p = p->parentWidget())
            wRamce = p->autoFillBackground() || qobject_cast<const QGroupBox*>(p);
        const int przerwa = srodekTekstu(c->text());
        if (wRamce || przerwa < 0) continue;
        c->setText(c->text().left(przerwa) + QLatin1Char('\n') + c->text().mid(przerwa + 1));
        zmiana = true;
    }
    // then the rows still too wide, split (again while a half is still too wide)
    for (int raz = 0; raz < 3 && szersze(); ++raz) {
        QList<std::pair<QBoxLayout*, QBoxLayout*>> rzedy;
        szerokieRzedy(l, szerokosc, rzedy);
        bool teraz = false;
        for (const auto& [rodzic, rzad] : std::as_const(rzedy)) teraz |= podzielRzad(rodzic, rzad);
        if (!teraz) break;
        zmiana = true;
    }
    l->invalidate();
    return zmiana;
}

RamkiPodListami::RamkiPodListami(QWidget* okno, QList<QWidget*> ramki, std::function<void()> ulozZawartosc,
                                 int najmniejszaZawartosc)
    : QObject(okno), okno_(okno), ramki_(std::move(ramki)), ulozZawartosc_(std::move(ulozZawartosc)),
      najmniejszaZawartosc_(najmniejszaZawartosc) {
    if (QLayout* l = okno_->layout()) dol_ = l->contentsMargins().bottom();
    else dol_ = 6;
    for (QWidget* r : ramki_) {
        r->setAutoFillBackground(true);
        r->installEventFilter(this);
        // (a frame placing its controls itself laid across the window's width: its names,
        // addresses and remarks take the room it gains)
        NazwyWRamce(r);
        // A panel the frame opens inside itself (a register within the record frame) needs
        // the frame laid out again: its room is the frame's.
        for (QGroupBox* panel : r->findChildren<QGroupBox*>())
            if (panel->isHidden()) panel->installEventFilter(this);
    }
    // a batch window's rows narrowed as it is first shown (its controls then as they show)
    for (QWidget* r : std::as_const(ramki_))
        if (r && r->objectName() == QLatin1String("FramePartia") && okno_->layout()) okno_->installEventFilter(this);
}

void RamkiPodListami::zwezRzedy() {
    if (zwezone_) return;
    zwezone_ = true;
    QLayout* l = okno_->layout();
    int najszersza = 0;
    for (QWidget* r : std::as_const(ramki_))
        najszersza = std::max(najszersza, r->layout() ? r->sizeHint().expandedTo(r->minimumSizeHint()).width() : r->width());
    if (l && najszersza > 0 && WezszeRzedy(okno_, najszersza + l->contentsMargins().left() + l->contentsMargins().right())) {
        l->activate();
        okno_->updateGeometry();
    }
}

bool RamkiPodListami::eventFilter(QObject* o, QEvent* e) {
    if (o == okno_) {
        if (e->type() == QEvent::Show) zwezRzedy();
        return QObject::eventFilter(o, e);
    }
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && ramki_.contains(o) && okno_->isVisible()) uloz();
    else if ((e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) && !ramki_.contains(o) && okno_->isVisible()) {
        uloz();
        // the panel opened brought into view in a frame that scrolls
        auto* panel = static_cast<QWidget*>(o);
        for (QWidget* r : ramki_)
            if (auto* s = r->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
                s && s->widget() && s->widget()->isAncestorOf(panel) && e->type() == QEvent::ShowToParent) {
                s->widget()->layout()->activate();
                // the frame's own "Zapisz"/"Anuluj" under the panel in view with it where the
                // room holds both (else the panel's top), never left half under the edge
                static const QRegularExpression konczace(QStringLiteral("^Com(Zapisz|Anuluj)"));
                for (QPushButton* b : s->widget()->findChildren<QPushButton*>())
                    if (!panel->isAncestorOf(b) && b->isVisibleTo(s->widget()) && konczace.match(b->objectName()).hasMatch())
                        s->ensureWidgetVisible(b, 0, 0);
                s->ensureWidgetVisible(panel, 0, 0);
                // and the panel's own, its top kept in view as far as the room allows
                for (QPushButton* b : panel->findChildren<QPushButton*>())
                    if (b->isVisibleTo(panel) && konczace.match(b->objectName()).hasMatch()) s->ensureWidgetVisible(b, 0, 0);
            }
    }
    // A scrolling frame's page grown wider than the frame (a panel opened on it): its rows
    // wrapped again rather than scrolled sideways.
    if (e->type() == QEvent::LayoutRequest && o->objectName() == QLatin1String("StronaOkna")) {
        auto* strona = static_cast<QWidget*>(o);
        // (a page of controls placed by hand has no rows to wrap, and keeps its width)
        if (auto* s = qobject_cast<QScrollArea*>(strona->parentWidget() ? strona->parentWidget()->parentWidget() : nullptr);
            s && s->isVisible() && strona->layout() && strona->minimumSizeHint().width() > s->viewport()->width() &&
            ZawinWiersze(strona, s->viewport()->width()) && strona->minimumWidth() > s->viewport()->width())
            // the least width the page was held to (its rows before wrapping) given up too
            strona->setMinimumWidth(std::max(strona->minimumSizeHint().width(), s->viewport()->width()));
    }
    // The open frame's content grown after it was placed (a part of it shown for the record
    // it edits): placed again, lest its rows be squeezed.
    if (e->type() == QEvent::LayoutRequest && ramki_.contains(o) && okno_->isVisible()) {
        auto* r = static_cast<QWidget*>(o);
        QSize trzeba = r->minimumSizeHint();
        // a caption wrapping onto more lines at the frame's width (a longer text set in it)
        // needs the height its lines take, which the least size does not count
        if (QLayout* fl = r->layout(); fl && fl->hasHeightForWidth())
            trzeba.setHeight(std::max(trzeba.height(), fl->totalHeightForWidth(r->width())));
        if (r->isVisible() && !r->property("RozmiarNaturalny").isValid() && (r->width() < trzeba.width() || r->height() < trzeba.height()))
            uloz();
    }
    return QObject::eventFilter(o, e);
}

void RamkiPodListami::uloz() {
    if (trwa_) return;
    trwa_ = true;
    const auto koniec = qScopeGuard([this] { trwa_ = false; });
    QWidget* otwarta = nullptr;
    for (QWidget* r : ramki_)
        if (r->isVisibleTo(okno_)) {
            otwarta = r;
            break;
        }
    QLayout* l = okno_->layout();
    const int odstep = 6;
    // The room an open frame has: the window's width less its layout's side margins, as the
    // window's content keeps them (the window grown by them where the frame needs its width).
    const auto pole = [this, l] {
        const QMargins m = l ? l->contentsMargins() : QMargins(odstep, 0, odstep, 0);
        return okno_->rect().adjusted(m.left(), 0, -m.right(), 0);
    };
    if (otwarta) {
        // The frame's own size (kept from before its content was put to scroll), its rows as
        // far apart as laid out (drawn closer below when it is a few pixels short).
        if (auto* s = otwarta->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly))
            RzedyJakUlozone(s->widget());
        else
            RzedyJakUlozone(otwarta);
        // Wider than the window: its rows wrapped before anything is cut or scrolls sideways.
        // (Not at a size the window is only tried at for its least size: the rows wrapped stay
        // so, and the window given back its size would show the frame narrow and high.)
        if (!otwarta->property("RozmiarNaturalny").isValid() && !WProbie(okno_)) ZawinWiersze(otwarta, pole().width());
        QSize naturalny = otwarta->property("RozmiarNaturalny").toSize();
        // A laid-out frame whose content scrolls: the size its content asks for now (a panel
        // opened inside it since), its page let grow to it.
        if (auto* s = otwarta->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
            s && s->widget() && s->widget()->layout()) {
            QLayout* tresc = s->widget()->layout();
            // its rows wrapped to the frame's width before the page is held to their least size
            if (s->isVisible()) ZawinWiersze(s->widget(), s->viewport()->width());
            tresc->invalidate();
            s->widget()->setMinimumSize(tresc->totalMinimumSize());
            const QMargins m = otwarta->contentsMargins();
            naturalny = tresc->totalSizeHint().expandedTo(tresc->totalMinimumSize()) +
                        QSize(m.left() + m.right(), m.top() + m.bottom() + WysokoscStopki(otwarta));
        }
        // (a frame placing its controls itself: the size it was made, however small the
        // window made it since)
        if (!otwarta->layout() && !otwarta->property("tavrelRozmiarWlasny").isValid())
            otwarta->setProperty("tavrelRozmiarWlasny", otwarta->size());
        if (!naturalny.isValid())
            naturalny = otwarta->layout() ? otwarta->sizeHint().expandedTo(otwarta->minimumSizeHint())
                                          : otwarta->property("tavrelRozmiarWlasny").toSize();
        QSize pelny = naturalny;
        // Narrower than its own width, its wrapping captions need more height: the height its
        // layout needs at the width it gets, lest its rows be squeezed below their boxes.
        naturalny = naturalny.boundedTo(pole().size());
        if (QLayout* fl = otwarta->layout(); fl && fl->hasHeightForWidth())
            naturalny.setHeight(std::max(naturalny.height(), fl->totalHeightForWidth(naturalny.width())));
        otwarta->resize(naturalny.boundedTo(pole().size()));
        // The content's least height above the frame, the window grown (within the screen) when
        // it is lower.
        const auto najmniejsza = [&] {
            if (!l) return najmniejszaZawartosc_;
            l->invalidate();
            return l->minimumSize().height() - l->contentsMargins().bottom() + dol_;
        };
        int zawartosc = najmniejsza();
        // Higher than the screen lets the window grow: the idle column of buttons folded
        // before the frame is made to scroll.
        if (kolumna_ && zlozone_.isEmpty()) {
            const QRect obszar = ObszarEkranu(okno_);
            const QMargins obrzeze = RamkaOkna(okno_);
            const int najwyzej =
                obszar.isEmpty() ? okno_->height()
                                 : std::max(okno_->height(), obszar.height() - obrzeze.top() - obrzeze.bottom());
            if (zawartosc + otwarta->height() + odstep > najwyzej) {
                zloz();
                zawartosc = najmniejsza();
            }
        }
        const int potrzeba = zawartosc + otwarta->height() + odstep;
        if (okno_->height() < potrzeba) {
            const QRect obszar = ObszarEkranu(okno_);
            const QMargins obrzeze = RamkaOkna(okno_);
            const int wysokosc =
                obszar.isEmpty() ? potrzeba : std::min(potrzeba, obszar.height() - obrzeze.top() - obrzeze.bottom());
            if (wysokosc > okno_->height()) {
                okno_->resize(okno_->width(), wysokosc);
                if (okno_->isVisible()) DopasujDoEkranu(okno_);
            }
        }
        // A frame that will scroll needs its scroll bar's width beside its content: the window
        // grown (within the screen) rather than the content scrolled sideways.
        // (and a frame whose row of buttons and switches stands under its scrolled page the
        // least width of its own, that row whole; a frame still laid out whole needs no more
        // than its content)
        const int pasek = otwarta->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, otwarta) + 16;
        // (the frame's own width, not the one the window's room lets it have now: the room and
        // a bar would grow the window by the bar's width at every placing, up to the screen's
        // edge, rather than once to what the frame needs)
        int tresc = pelny.width();
        // (a frame placing its controls itself, already scrolling, needs its page's width
        // beside the bar: its controls may reach beyond the size it was drawn)
        if (auto* s = otwarta->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
            s && s->widget() && !s->widget()->layout())
            tresc = std::max(tresc, s->widget()->minimumWidth());
        const int trzeba = std::max(tresc + pasek, otwarta->property("tavrel_stopka").toBool()
                                                                   ? otwarta->minimumSizeHint().width()
                                                                   : 0) +
                           okno_->width() - pole().width();
        if (okno_->width() < trzeba) {
            const QRect obszar = ObszarEkranu(okno_);
            const QMargins obrzeze = RamkaOkna(okno_);
            const int szerokosc =
                obszar.isEmpty() ? trzeba : std::min(trzeba, obszar.width() - obrzeze.left() - obrzeze.right());
            if (szerokosc > okno_->width()) {
                okno_->resize(szerokosc, okno_->height());
                if (okno_->isVisible()) DopasujDoEkranu(okno_);
            }
        }
        // Still too low for both: a frame of one column of rows with the window's width beside
        // it takes that width (its rows side by side) before it scrolls; else the frame lower,
        // its content scrolling. (The height counted is no more than the working area lets the
        // window have: a window higher for a moment, before the manager framed it, would leave
        // the frame a height the window cannot keep, and the lists above it squeezed under it.)
        // (Nor, maximised, more than the window keeps once made normal again: else the frame
        // laid out at the larger height holds the window larger than the area as it is restored.)
        const int najwyzszeOkno = [&] {
            const QSize n = NajwiekszeNormalne(okno_);
            return n.isEmpty() ? okno_->height() : std::min(okno_->height(), n.height());
        }();
        const int miejsce = std::max(NajnizszaRamka, najwyzszeOkno - zawartosc - odstep);
        // A frame a few pixels higher than its room draws its rows closer together instead
        // (a scrolling one its page's rows), before anything else is tried.
        if (const int brak = otwarta->height() - miejsce; brak > 0 && brak < KilkaPikseli) {
            auto* s = otwarta->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
            QWidget* rzedy = s ? s->widget() : otwarta;
            if (const int zyskane = rzedy && rzedy->layout() ? BlizszeRzedy(rzedy, brak) : 0; zyskane > 0) {
                naturalny.rheight() -= zyskane;
                otwarta->resize(otwarta->width(), otwarta->height() - zyskane);
                if (s) s->widget()->setMinimumSize(s->widget()->layout()->totalMinimumSize());
            }
        }
        if (otwarta->height() > miejsce && !otwarta->property("RozmiarNaturalny").isValid() &&
            RzedyObok(otwarta, pole().width() - pasek)) {
            naturalny = otwarta->sizeHint().expandedTo(otwarta->minimumSizeHint()).boundedTo(pole().size());
            otwarta->resize(naturalny);
        }
        // A frame placing its controls itself gives up the empty bands its hidden controls
        // leave across it before it scrolls.
        if (otwarta->height() > miejsce && !otwarta->layout() &&
            !otwarta->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly))
            if (const int pas = ZamknijPustePasy(otwarta, PustyPas); pas > 0) {
                pelny.rheight() -= pas;
                naturalny.rheight() -= pas;
                otwarta->setProperty("tavrelRozmiarWlasny", pelny);
            }
        if (otwarta->height() > miejsce) {
            // (a frame placing its controls itself keeps its own size: a window narrower
            // for a moment does not make it so for good)
            otwarta->setProperty("RozmiarNaturalny", otwarta->layout() ? naturalny : pelny);
            PrzewijajZawartosc(otwarta);
            PrzyciskiPodPrzewijaniem(otwarta);
            if (auto* strona = otwarta->findChild<QWidget*>(QStringLiteral("StronaOkna"))) strona->installEventFilter(this);
            // wider by the scroll bar, so that no line of the content scrolls sideways
            otwarta->resize(std::min(pole().width(), std::max(tresc, naturalny.width()) + pasek), miejsce);
        }
        zapas_ = otwarta->height() + odstep;
    } else {
        zapas_ = 0;
        rozloz();
    }
    ulozTresc();
    if (otwarta) {
        // A scrolling frame's page held to the least size of its rows as they stand now (they
        // may have wrapped since), and the frame as wide as that page beside its scroll bar
        // (within the window): nothing of a row cut at its right edge or scrolled to sideways.
        if (auto* s = otwarta->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
            s && s->widget() && s->widget()->layout()) {
            QWidget* strona = s->widget();
            strona->layout()->invalidate();
            strona->setMinimumSize(strona->layout()->totalMinimumSize());
            QLayout* fl = otwarta->layout();
            if (fl) fl->activate();
            // (its row of buttons at the foot, under the scrolled part, whole too)
            int szerokosc = otwarta->width() + std::max(0, strona->minimumWidth() - s->viewport()->width());
            szerokosc = std::max(szerokosc, otwarta->minimumSizeHint().width());
            szerokosc = std::min(pole().width(), szerokosc);
            if (szerokosc > otwarta->width()) {
                otwarta->resize(szerokosc, otwarta->height());
                if (fl) fl->activate();
            }
            // (a page a few pixels higher than its view at its least, its boxes as low as they
            // go, draws its rows closer together rather than scroll by so little)
            if (const int brak = strona->minimumHeight() - s->viewport()->height(); brak > 0 && brak < KilkaPikseli)
                if (BlizszeRzedy(strona, brak) > 0) {
                    strona->setMinimumSize(strona->layout()->totalMinimumSize());
                    if (fl) fl->activate();
                }
        }
        // As wide as its room: at every size the frame keeps the window's margins at its sides
        // as at its foot, the room it gains given to its boxes as its layout stretches them.
        if (otwarta->width() != pole().width()) {
            otwarta->resize(pole().width(), otwarta->height());
            if (QLayout* fl = otwarta->layout()) fl->activate();
        }
        // Where it covers each control of the window wholly or not at all; a frame grown
        // higher for it (over a control it would cut at its top) takes that room from the
        // content, laid out above it again.
        QRect miejsce;
        for (int raz = 0; raz < 4; ++raz) {
            miejsce = MiejsceRamki(pole(), std::max(otwarta->height(), okno_->height() - dol_), otwarta->size(),
                                   kontrolkiPodRamka(okno_, otwarta));
            if (miejsce.height() <= otwarta->height()) break;
            otwarta->resize(otwarta->width(), miejsce.height());
            zapas_ = otwarta->height() + odstep;
            ulozTresc();
        }
        otwarta->setGeometry(QRect(miejsce.topLeft(), miejsce.size().expandedTo(otwarta->size())).intersected(pole()));
        otwarta->raise();
    }
}

void RamkiPodListami::ulozTresc() {
    if (QLayout* l = okno_->layout()) {
        QMargins m = l->contentsMargins();
        m.setBottom(dol_ + zapas_);
        l->setContentsMargins(m);
        l->activate();
    }
    if (ulozZawartosc_) ulozZawartosc_();
}

QBoxLayout* UkladKontrolki(QLayout* uklad, const QWidget* kontrolka) {
    if (!uklad || !kontrolka) return nullptr;
    for (int i = 0; i < uklad->count(); ++i) {
        QLayoutItem* e = uklad->itemAt(i);
        if (e->widget() == kontrolka) return qobject_cast<QBoxLayout*>(uklad);
        if (QBoxLayout* w = UkladKontrolki(e->layout(), kontrolka)) return w;
    }
    return nullptr;
}

namespace {
// The most buttons a folded column lays side by side.
constexpr int NajwiecejObok = 3;
}  // namespace

void RamkiPodListami::zloz() {
    const int szerokosc = std::max(kolumna_->geometry().width(), kolumna_->sizeHint().width());
    const int odstep = std::max(0, kolumna_->spacing());
    // The runs of buttons shown one under another: their first index and their buttons.
    QList<std::pair<int, QList<QPushButton*>>> ciagi;
    QList<QPushButton*> ciag;
    int poczatek = 0;
    const auto zamknij = [&] {
        int widocznych = 0;
        for (QPushButton* b : ciag) widocznych += b->isVisibleTo(okno_);
        if (widocznych > 1) ciagi << std::pair{poczatek, ciag};
        ciag.clear();
    };
    for (int i = 0; i < kolumna_->count(); ++i) {
        auto* b = qobject_cast<QPushButton*>(kolumna_->itemAt(i)->widget());
        if (!b) {
            zamknij();
            continue;
        }
        if (ciag.isEmpty()) poczatek = i;
        ciag << b;
    }
    zamknij();
    // From the last run, so that the earlier runs' indexes still hold.
    for (auto c = ciagi.crbegin(); c != ciagi.crend(); ++c) {
        const auto& [od, przyciski] = *c;
        int najszerszy = 1;
        for (QPushButton* b : przyciski) najszerszy = std::max(najszerszy, b->minimumSizeHint().width());
        const int obok = std::clamp((szerokosc + odstep) / (najszerszy + odstep), 1, NajwiecejObok);
        if (obok < 2) continue;
        auto* siatka = new QGridLayout;
        siatka->setObjectName(kolumna_->objectName() + QStringLiteral("Obok"));
        siatka->setContentsMargins(0, 0, 0, 0);
        siatka->setSpacing(odstep);
        for (int k = 0; k < obok; ++k) siatka->setColumnStretch(k, 1);
        for (int k = 0; k < przyciski.size(); ++k) delete kolumna_->takeAt(od);
        int miejsce = 0;
        for (QPushButton* b : przyciski) {
            siatka->addWidget(b, miejsce / obok, miejsce % obok);
            // a button hidden takes no cell
            if (b->isVisibleTo(okno_)) ++miejsce;
        }
        kolumna_->insertLayout(od, siatka);
        zlozone_.prepend(siatka);
    }
}

void RamkiPodListami::rozloz() {
    for (QGridLayout* siatka : std::as_const(zlozone_)) {
        const int od = kolumna_->indexOf(siatka);
        // the grid holds its buttons in the column's order
        QList<QWidget*> przyciski;
        while (siatka->count() > 0) {
            QLayoutItem* e = siatka->takeAt(0);
            przyciski << e->widget();
            delete e;
        }
        kolumna_->removeItem(siatka);
        delete siatka;
        for (int k = 0; k < przyciski.size(); ++k) kolumna_->insertWidget(od + k, przyciski[k]);
    }
    zlozone_.clear();
}

void LinieZaKontrolkami(std::initializer_list<QWidget*> linie) {
    for (QWidget* l : linie) l->lower();
    for (QWidget* l : linie) {
        const QRect r = l->geometry();
        for (QWidget* w : l->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && std::find(linie.begin(), linie.end(), w) == linie.end() && w->geometry().intersects(r))
                w->setAutoFillBackground(true);
    }
}

QRect MiejsceLinii(Qt::Orientation kierunek, const QRect& przerwa, int grubosc) {
    const bool pozioma = kierunek == Qt::Horizontal;
    const int wPoprzek = pozioma ? przerwa.height() : przerwa.width();
    const int wzdluz = pozioma ? przerwa.width() : przerwa.height();
    if (grubosc < 1 || wzdluz < 1 || wPoprzek < grubosc + 2) return {};
    const int od = (wPoprzek - grubosc) / 2;
    return pozioma ? QRect(przerwa.left(), przerwa.top() + od, wzdluz, grubosc)
                   : QRect(przerwa.left() + od, przerwa.top(), grubosc, wzdluz);
}

void UlozLinie(QWidget* linia, Qt::Orientation kierunek, const QRect& przerwa, int grubosc) {
    const QRect r = MiejsceLinii(kierunek, przerwa, grubosc);
    linia->setGeometry(r.isEmpty() ? QRect(przerwa.topLeft(), QSize(0, 0)) : r);
}

namespace {

class KolumnyWZasiegu : public QObject {
public:
    KolumnyWZasiegu(QTableView* siatka, QWidget* ramka) : QObject(siatka), siatka_(siatka), ramka_(ramka) {
        ramka->installEventFilter(this);
        siatka->viewport()->installEventFilter(this);
        QHeaderView* h = siatka->horizontalHeader();
        connect(h, &QHeaderView::sectionCountChanged, this, [this] { dopasuj(); });
        // new rows measure the columns anew (their widths, not the frame's, are the cause)
        if (QAbstractItemModel* m = siatka->model()) {
            connect(m, &QAbstractItemModel::modelReset, this, [this] { sql::pozaCzekaniem(this, [this] { dopasuj(); }); });
            connect(m, &QAbstractItemModel::rowsInserted, this, [this] { sql::pozaCzekaniem(this, [this] { dopasuj(); }); });
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((o == ramka_ && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) ||
            (o == siatka_->viewport() && e->type() == QEvent::Resize))
            dopasuj();
        return false;
    }

private:
    void dopasuj() {
        if (trwa_ || !ramka_) return;
        trwa_ = true;
        const auto koniec = qScopeGuard([this] { trwa_ = false; });
        QHeaderView* h = siatka_->horizontalHeader();
        // The columns hidden here come back before each count, at the width they had.
        for (auto i = ukryte_.cbegin(); i != ukryte_.cend(); ++i) {
            if (i.key() >= h->count()) continue;
            h->setSectionHidden(i.key(), false);
            h->resizeSection(i.key(), i.value());
        }
        ukryte_.clear();
        if (ramka_->isHidden()) return;
        const int miejsce = siatka_->viewport()->width();
        int zajete = 0;
        bool pierwsza = true;
        for (int v = 0; v < h->count(); ++v) {
            const int k = h->logicalIndex(v);
            if (h->isSectionHidden(k)) continue;
            zajete += h->sectionSize(k);
            if (pierwsza || zajete <= miejsce) {
                pierwsza = false;
                continue;
            }
            ukryte_.insert(k, h->sectionSize(k));
            h->setSectionHidden(k, true);
        }
        siatka_->horizontalScrollBar()->setValue(0);
    }

    QTableView* siatka_;
    QPointer<QWidget> ramka_;
    QHash<int, int> ukryte_;  // column → its width
    bool trwa_ = false;
};

}  // namespace

void KolumnyObokRamki(QTableView* siatka, QWidget* ramka) { new KolumnyWZasiegu(siatka, ramka); }

void PokazRamke(QWidget* ramka) {
    const bool otwierana = ramka->isHidden();
    ZapomnijZmiany(ramka);
    ramka->show();
    ramka->raise();
    if (otwierana) RamkaOdPoczatku(ramka);
}


void PokazRamke(QGroupBox* ramka, const QString& tytul) {
    ramka->setTitle(tytul);
    PokazRamke(ramka);
}

bool PrzelaczRamke(QWidget* ramka) {
    if (!ramka->isHidden()) {
        ramka->hide();
        return false;
    }
    PokazRamke(ramka);
    return true;
}

}  // namespace tavrel::wspolne
