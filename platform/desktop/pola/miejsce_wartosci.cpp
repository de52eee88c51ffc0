#include "platform/desktop/pola/miejsce_wartosci.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/najmniejsze_okno.h"
#include "platform/desktop/geometria/przed_proporcjami.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "platform/desktop/pola/szerokosc_liczby.h"
#include "platform/desktop/znak_strazy.h"
#include "platform/sql/akt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QEvent>
#include <QLineEdit>
#include <QWidgetItem>
#include <algorithm>

namespace tavrel {

namespace {

constexpr char Znak[] = "tavrelMiejsceWartosci";

void zmierz(QLineEdit* e);

// What the guard knows of a box: the width the value the program last put in needs, and
// whether its grid gave it that room as the value came (or as the box was shown with it).
class WartoscProgramu final : public QObject {
public:
    explicit WartoscProgramu(QLineEdit* e) : QObject(e) { e->installEventFilter(this); }
    int szerokosc = 0;
    bool przyjeta = false;
    bool czeka = false;

    bool eventFilter(QObject* o, QEvent* ev) override {
        // (shown with a value loaded while its frame was hidden, or made narrower than the
        // value by its window's new size: measured again once laid out, a measure at a time)
        const bool zwezone = ev->type() == QEvent::Resize && !przyjeta && szerokosc > static_cast<QWidget*>(o)->width();
        if ((ev->type() == QEvent::Show || zwezone) && !czeka) {
            czeka = true;
            sql::pozaCzekaniem(this, [this, o] {
                czeka = false;
                zmierz(static_cast<QLineEdit*>(o));
            });
        }
        return false;
    }
};

// The box's place in its grid: no narrower than the program's value once the grid gave it the
// room (while the box bears the guard's mark).
class MiejsceWartosci final : public QWidgetItem {
public:
    using QWidgetItem::QWidgetItem;
    QSize minimumSize() const override { return zWartoscia(QWidgetItem::minimumSize()); }
    QSize sizeHint() const override { return zWartoscia(QWidgetItem::sizeHint()); }

private:
    QSize zWartoscia(QSize s) const {
        if (isEmpty()) return s;
        if (const auto* z = ZnakNa<WartoscProgramu>(widget(), Znak); z && z->przyjeta && z->szerokosc > s.width())
            s.setWidth(std::min(z->szerokosc, widget()->maximumWidth()));
        return s;
    }
};

bool poleNazwy(const QLineEdit* e) {
    const QWidget* rodzic = e->parentWidget();
    return !e->isWindow() && rodzic && !qobject_cast<const QComboBox*>(rodzic) && !qobject_cast<const QAbstractSpinBox*>(rodzic) &&
           e->echoMode() == QLineEdit::Normal && e->inputMask().isEmpty() && SzerokoscLiczby(e) <= 0;
}

// The layout placing the box itself: its grid, or the row of its own a grid holds it in.
QLayout* ukladTrzymajacy(const QLineEdit* e) { return UkladZ(e->parentWidget()->layout(), e); }

QGridLayout* siatka(const QLineEdit* e) { return SiatkaPola(e, ukladTrzymajacy(e)); }

// Whether what the grid's window gains in width reaches the grid: each widget from the grid's
// own up to the window placed by its parent's layout, or laid across its parent's width within
// its margins (a scroll area's page, a frame its window keeps across its width itself,
// rosnace_okno.h).
bool siegaDoOkna(const QGridLayout* g) {
    constexpr int Marginesy = 2 * 26;
    const QWidget* okno = g->parentWidget()->window();
    for (const QWidget* w = g->parentWidget(); w != okno; w = w->parentWidget()) {
        const QWidget* r = w->parentWidget();
        if (!r) return false;
        if (!(r->layout() && WUkladzie(r->layout(), w)) && w->width() + Marginesy < r->width()) return false;
    }
    return true;
}

// The grid's window, not maximised, widened by `brak` where its working area has that room
// beside it (NajwiekszeNormalne) and the width reaches the grid; whether it was.
bool oknoPoszerzone(const QGridLayout* g, int brak) {
    QWidget* okno = g->parentWidget()->window();
    if (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) || !siegaDoOkna(g)) return false;
    const int szer = okno->width() + brak;
    if (szer > NajwiekszeNormalne(okno).width() || szer > okno->maximumWidth()) return false;
    okno->resize(szer, okno->height());
    return true;
}

// The box's place in its grid made one that asks for its value's width, once, as the box first
// asks for it (a grid no value of the program's is cut in stays as its window made it).
void miejsceWSiatce(QGridLayout* g, QLineEdit* e) {
    if (auto* r = qobject_cast<QBoxLayout*>(ukladTrzymajacy(e))) {
        const int i = r->indexOf(e);
        if (i < 0 || dynamic_cast<MiejsceWartosci*>(r->itemAt(i))) return;
        const int rozciag = r->stretch(i);
        QLayoutItem* bylo = r->takeAt(i);
        auto* nowe = new MiejsceWartosci(e);
        nowe->setAlignment(bylo->alignment());
        delete bylo;
        r->insertItem(i, nowe);
        r->setStretch(i, rozciag);
        return;
    }
    const int i = g->indexOf(e);
    if (i < 0 || dynamic_cast<MiejsceWartosci*>(g->itemAt(i))) return;
    int r = 0, k = 0, rw = 0, rk = 0;
    g->getItemPosition(i, &r, &k, &rw, &rk);
    QLayoutItem* bylo = g->takeAt(i);
    const Qt::Alignment a = bylo->alignment();
    delete bylo;
    g->addItem(new MiejsceWartosci(e), r, k, rw, rk, a);
}

// The grid's least width as it stands, its captions broken over lines held at the widths they
// have (narrower, they would need more lines than their rows' heights give them).
int najmniejszaSiatki(QGridLayout* g) {
    QList<std::pair<QLabel*, int>> zawijane;
    for (int i = 0; i < g->count(); ++i)
        if (auto* l = qobject_cast<QLabel*>(g->itemAt(i)->widget()); l && l->wordWrap() && l->isVisible()) {
            zawijane.append({l, l->minimumWidth()});
            l->setMinimumWidth(std::max(l->minimumWidth(), l->width()));
        }
    g->invalidate();
    const int n = g->minimumSize().width();
    for (const auto& [l, byla] : zawijane) l->setMinimumWidth(byla);
    g->invalidate();
    return n;
}

// Whether the clerk is in a box of the window of `w` she may type into (it holds the focus):
// nothing moves meanwhile, a value the program makes of her typing, or derives from it,
// included.
bool wPoluOkna(const QWidget* w) {
    QWidget* f = QApplication::focusWidget();
    const auto* lista = qobject_cast<const QComboBox*>(f);
    const QLineEdit* pole = lista ? lista->lineEdit() : qobject_cast<const QLineEdit*>(f);
    return pole && pole->window() == w->window() && !pole->isReadOnly();
}

// The value the program put in measured (one the clerk is typing, or is in a box of the window
// while it comes, leaves the room as it was): a box cutting it takes its room where its grid,
// laid out, has it within its width as it stands, or where its window widens by what the grid
// lacks within its working area, and keeps it while it holds a value; the grid laid out again
// where that changed, and each box of it the change left cutting the program's value measured
// again.
void zmierz(QLineEdit* e) {
    auto* z = ZnakNa<WartoscProgramu>(e, Znak);
    QGridLayout* g = siatka(e);
    // (an emptied box gives its room back however it was emptied: the program's clear() is an
    // edit to the toolkit; in the box the clerk is in, what the program makes of her typing is
    // hers, and moves nothing)
    if (!z || !g || (e->isModified() && !e->text().isEmpty()) || wPoluOkna(e)) return;
    const int s = e->text().isEmpty() ? 0 : SzerokoscTekstuPola(e, e->text());
    const bool byla = z->przyjeta;
    const int bylo = z->szerokosc;
    z->szerokosc = s;
    z->przyjeta = s > 0 && (byla || s > e->width());
    if (z->przyjeta && !byla) {
        // (the room as laid out, read before the grid forgets it; the grid's least width with
        // the value asked, and forgotten again where it has not the room)
        const int miejsce = g->geometry().width();
        miejsceWSiatce(g, e);
        const int najmniejsza = najmniejszaSiatki(g);
        z->przyjeta = e->isVisible() && miejsce > 0 && (najmniejsza <= miejsce || oknoPoszerzone(g, najmniejsza - miejsce));
    }
    if (z->przyjeta == byla && (!z->przyjeta || s == bylo)) return;
    g->invalidate();
    e->updateGeometry();
    g->activate();
    for (QLineEdit* inne : e->parentWidget()->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto* zi = inne != e && siatka(inne) == g ? ZnakNa<WartoscProgramu>(inne, Znak) : nullptr;
        if (zi && !zi->przyjeta && !inne->isModified() && zi->szerokosc > inne->width()) zmierz(inne);
    }
}

}  // namespace

void PolaWedlugWartosci(QWidget* w) {
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
        if (!poleNazwy(e) || !siatka(e)) continue;
        const bool nowy = !ZnakNa(e, Znak);
        auto* z = ZnakStrazy<WartoscProgramu>(e, Znak, [e] { return new WartoscProgramu(e); });
        if (nowy) QObject::connect(e, &QLineEdit::textChanged, z, [e] { zmierz(e); });
        zmierz(e);
    }
}

void PilnujPolWedlugWartosci(bool wlacz) {
    PrzedProporcjami(PolaWedlugWartosci, wlacz);
    if (!wlacz) ZdejmijZnakiStrazy(Znak);
}

}  // namespace tavrel
