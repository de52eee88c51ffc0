#include "platform/desktop/pola/szerokosc_liczby.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/najmniejsze_okno.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/pola_wartosci.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QPushButton>
#include <QToolButton>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace tavrel {

namespace {

// The width the box needs to show `tekst` whole: a line box's with its frame and margins, a
// typed list's with its arrow too.
int szerokoscTekstu(const QWidget* pole, const QString& tekst) {
    const auto* c = qobject_cast<const QComboBox*>(pole);
    if (!c) return SzerokoscTekstuPola(static_cast<const QLineEdit*>(pole), tekst);
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = true;
    const QFontMetrics fm = c->fontMetrics();
    return c->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(fm.horizontalAdvance(tekst), fm.height()), c).width();
}

// The characters the box takes: its own limit, no more than its column's (a whole-number
// column's digits where it sets none); 0 for a box that is no number's (masked: its form tells
// its width; read only, unless it shows a whole-number column, as a herd seat's id).
int znakowPola(const QWidget* pole) {
    const auto* c = qobject_cast<const QComboBox*>(pole);
    const QLineEdit* e = c ? c->lineEdit() : qobject_cast<const QLineEdit*>(pole);
    if (!e || !e->inputMask().isEmpty()) return 0;
    const QWidget* pudelko = c ? static_cast<const QWidget*>(c) : e;
    const auto cyfr = CyfryPola(pudelko);
    if (e->isReadOnly()) return cyfr && e->maxLength() >= 32767 ? *cyfr : 0;
    int znakow = e->maxLength();
    if (const auto d = DlugoscKolumny(pudelko)) znakow = std::min(znakow, *d);
    if (cyfr && znakow >= 32767) znakow = *cyfr;
    return znakow;
}

}  // namespace

int SzerokoscLiczby(const QWidget* pole) {
    // a box of a fixed form: a date's (masked or not), an hour's, a mask's (a postal code)
    if (auto* e = qobject_cast<const QLineEdit*>(pole)) {
        const QString wzor = WzorPola(e);
        int forma = wzor.isEmpty() ? 0 : SzerokoscTekstuPola(e, wzor);
        // (its placeholder, "gg:mm", read whole while it is empty)
        if (forma > 0 && !e->placeholderText().isEmpty()) forma = std::max(forma, SzerokoscTekstuPola(e, e->placeholderText()));
        if (PoleNaDate(e)) return std::max(forma, SzerokoscDaty(e));
        if (forma > 0) return forma;
    }
    const int znakow = znakowPola(pole);
    if (znakow <= 0 || znakow > ZnakowLiczby) return 0;
    // (a code of more than a few characters may hold capitals, wider than digits: a letter's
    // room more)
    return szerokoscTekstu(pole, QString(znakow, QLatin1Char('0')) + (znakow > 6 ? QStringLiteral("W") : QString()));
}

namespace {

// The widest character the clerk may type in `fm`'s font: of the printable ASCII (capitals,
// digits, signs such as "@" or "%") and the Polish letters of both cases.
int najszerszyZnak(const QFontMetrics& fm) {
    static const QString Polskie = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    int szer = 0;
    for (char16_t z = 0x20; z < 0x7f; ++z) szer = std::max(szer, fm.horizontalAdvance(QChar(z)));
    for (const QChar z : Polskie) szer = std::max(szer, fm.horizontalAdvance(z));
    return szer;
}

}  // namespace

int SzerokoscDlugosci(const QLineEdit* pole) {
    const int znakow = DlugoscPola(pole);
    if (znakow <= 0 || znakow >= 32767 || !pole->inputMask().isEmpty() || pole->echoMode() != QLineEdit::Normal) return 0;
    static QHash<QString, int> znane;
    const QString klucz = pole->font().key();
    auto it = znane.find(klucz);
    if (it == znane.end()) it = znane.insert(klucz, najszerszyZnak(pole->fontMetrics()));
    // (the box's frame and margins as for any text, beside that many of the widest character)
    return SzerokoscTekstuPola(pole, QString()) + *it * znakow;
}

namespace {

// The row of boxes (a horizontal box layout) among `l` and those it holds that places `w`.
QBoxLayout* rzadZ(QLayout* l, const QWidget* w) {
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w) {
            auto* b = qobject_cast<QBoxLayout*>(l);
            return b && (b->direction() == QBoxLayout::LeftToRight || b->direction() == QBoxLayout::RightToLeft) ? b : nullptr;
        }
        if (QBoxLayout* r = rzadZ(it->layout(), w)) return r;
    }
    return nullptr;
}

// Whether the row takes the room it is given in something other than its captions: a spacer,
// a row of its own, or a box or other control that asks for the room (a layout shares it among
// those first; with none, among all, its captions too).
bool rzadRosnie(const QBoxLayout* r) {
    for (int i = 0; i < r->count(); ++i) {
        QLayoutItem* it = r->itemAt(i);
        if (it->spacerItem()) return true;
        const QWidget* k = it->widget();
        if (!k && it->layout()) return true;
        if (k && !k->isHidden() && (k->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) && k->maximumWidth() > k->sizeHint().width())
            return true;
    }
    return false;
}

// Whether something in the row asks for whatever room it is given: a spacer, or a control or a
// row of its own asking for the room with no largest width (a box of any length).
bool rzadBezGranic(const QBoxLayout* r) {
    for (int i = 0; i < r->count(); ++i) {
        QLayoutItem* it = r->itemAt(i);
        if (!(it->expandingDirections() & Qt::Horizontal)) continue;
        if (it->spacerItem() || (!it->isEmpty() && it->maximumSize().width() >= QWIDGETSIZE_MAX)) return true;
    }
    return false;
}

// The least a box of a long number may be squeezed to: four digits (a code of four or fewer,
// a district's, whole).
int najmniejszaLiczby(const QWidget* pole) { return szerokoscTekstu(pole, QString(4, QLatin1Char('0'))); }

// The width a name's character takes at most as the clerk types names: a lower-case letter's
// of the wider ones (a name of capitals and "ł", "ó" takes more than the font's average).
int znakNazwy(const QFontMetrics& fm) { return fm.horizontalAdvance(QLatin1Char('n')); }

// The widest the box of a name (a line box of more than ZnakowLiczby characters, a list) is of
// use at: a line box its characters, a list bound to a column whose entries the column holds its
// characters beside its arrow; 0 for any width (a box of any length, a list bound to none or
// showing entries longer than its column keeps, made of several values).
int najszerszaNazwa(const QWidget* pole) {
    if (auto* e = qobject_cast<const QLineEdit*>(pole)) {
        const int znakow = DlugoscPola(e);
        return znakow < 32767 ? znakNazwy(e->fontMetrics()) * znakow + 16 : 0;
    }
    auto* c = qobject_cast<const QComboBox*>(pole);
    const auto d = c ? DlugoscKolumny(c) : std::nullopt;
    if (!d) return 0;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).size() > *d) return 0;
    return szerokoscTekstu(c, QString(*d, QLatin1Char('n'))) + 8;
}

// The list's entries are all numbers (the years): the digits of the longest; 0 otherwise.
int cyfryListy(const QComboBox* c) {
    int cyfr = 0;
    for (int i = 0; i < c->count(); ++i) {
        const QString t = c->itemText(i);
        if (t.isEmpty() || t.size() > ZnakowLiczby || !std::all_of(t.cbegin(), t.cend(), [](QChar z) { return z.isDigit(); })) return 0;
        cyfr = std::max(cyfr, int(t.size()));
    }
    return cyfr;
}

// What stands in the grid's cell right after the box's and goes with it: its picker's button (a
// date's "…", an hour's "gg:mm") or a label ending its line, a unit ("N", "zł") or a status
// ("Brak identyfikacji!", an office's name beside its code); null for none.
QWidget* obokPola(QGridLayout* g, int w, int k) {
    QLayoutItem* obok = g->itemAtPosition(w, k);
    QWidget* b = obok ? obok->widget() : nullptr;
    if (!b) return nullptr;
    int bw = 0, bk = 0, brw = 0, brk = 0;
    g->getItemPosition(g->indexOf(b), &bw, &bk, &brw, &brk);
    if (bw != w || bk != k || brw != 1) return nullptr;
    // (a picker: a date's "…", an hour's "gg:mm"; another button, a look-up's, keeps its cell)
    if (auto* p = qobject_cast<QAbstractButton*>(b); p && (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))) {
        const QString t = p->text().remove(u'&').trimmed();
        return t == QLatin1String("...") || t == QStringLiteral("…") || t.compare(QLatin1String("gg:mm"), Qt::CaseInsensitive) == 0 ? b : nullptr;
    }
    auto* l = qobject_cast<QLabel*>(b);
    // (a unit or a status the window fills, not a caption's colon nor lines of its own)
    if (!l || l->text().trimmed().endsWith(u':') || l->wordWrap()) return nullptr;
    for (int c = k + brk; c < g->columnCount(); ++c)
        if (g->itemAtPosition(w, c)) return nullptr;
    return b;
}

// A new row of boxes, no margins, spaced as `l` spaces its items.
QHBoxLayout* nowyRzad(const QLayout* l, int odstep) {
    auto* rzad = new QHBoxLayout;
    rzad->setContentsMargins(0, 0, 0, 0);
    if (odstep < 0 && l) odstep = l->spacing();
    if (odstep >= 0) rzad->setSpacing(odstep);
    return rzad;
}

// A box a grid places no wider than its longest value (narrower than its cell may be) stands
// with what goes with it (obokPola) in a row of their own over their cells, the box widening
// up to that width, the room beyond left at the row's end (or to its label): its picker, its
// unit or its status beside it, whatever width the grid gives the column. With `sam` a box with
// nothing going with it takes such a row alone too (a name's box, which an alignment would hold
// at the width it asks for, short of its longest value), as it does standing under others in a
// column (a vertical box layout); in a row (a horizontal one) it widens in place.
void wierszPola(QWidget* pole, bool sam = false) {
    QLayout* l = UkladZ(pole->parentWidget()->layout(), pole);
    if (!l || pole->maximumWidth() >= QWIDGETSIZE_MAX) return;
    auto* g = qobject_cast<QGridLayout*>(l);
    if (!g) {
        auto* b = qobject_cast<QBoxLayout*>(l);
        if (!sam || !b) return;
        OznaczRosnacyWWierszu(pole);
        if (b->direction() == QBoxLayout::LeftToRight || b->direction() == QBoxLayout::RightToLeft) return;
        const int i = b->indexOf(pole);
        const int rozciagniecie = b->stretch(i);
        b->removeWidget(pole);
        QHBoxLayout* rzad = nowyRzad(b, -1);
        rzad->addWidget(pole, 1);
        rzad->addStretch(0);
        b->insertLayout(i, rzad, rozciagniecie);
        return;
    }
    int w = 0, k = 0, rw = 0, rk = 0;
    g->getItemPosition(g->indexOf(pole), &w, &k, &rw, &rk);
    QWidget* obok = rw == 1 ? obokPola(g, w, k + rk) : nullptr;
    // (a box alone stays in its cell, held by its caption: PolaPrzyNapisach)
    if (!obok && !sam) return;
    int brk = 0;
    if (obok) {
        int bw = 0, bk = 0, brw = 0;
        g->getItemPosition(g->indexOf(obok), &bw, &bk, &brw, &brk);
    }
    const Qt::Alignment wPionie = g->itemAt(g->indexOf(pole))->alignment() & Qt::AlignVertical_Mask;
    g->removeWidget(pole);
    if (obok) g->removeWidget(obok);
    QHBoxLayout* rzad = nowyRzad(g, g->horizontalSpacing());
    rzad->addWidget(pole, 1);
    // (a label takes the rest of the row, its text right after the box; else the room is left
    // at the row's end)
    if (qobject_cast<QLabel*>(obok)) {
        rzad->addWidget(obok, 1);
    } else {
        if (obok) rzad->addWidget(obok);
        rzad->addStretch(0);
    }
    OznaczRosnacyWWierszu(pole);
    g->addLayout(rzad, w, k, rw, rk + brk, wPionie);
}

}  // namespace

void LiczbyWedlugWartosci(QWidget* w) {
    QList<QBoxLayout*> rzedy, rzedyNazw;
    for (QWidget* k : w->findChildren<QWidget*>()) {
        QWidget* rodzic = k->parentWidget();
        if (k->isWindow() || !rodzic || qobject_cast<QComboBox*>(rodzic) || qobject_cast<QAbstractSpinBox*>(rodzic)) continue;
        // (a list is as wide as its entries, which its window may fill later: a placement
        // widening it goes no further than its column; a list of numbers, the years, no
        // wider than its longest)
        if (auto* c = qobject_cast<QComboBox*>(k)) {
            OznaczNajszerszy(k, najszerszaNazwa(k));
            if (const int cyfr = cyfryListy(c); cyfr > 0 && WUkladzie(rodzic->layout(), k) && k->maximumWidth() >= QWIDGETSIZE_MAX)
                k->setMaximumWidth(std::max(k->minimumWidth(), szerokoscTekstu(k, QString(cyfr + 1, QLatin1Char('0')))));
        }
        if (!qobject_cast<QLineEdit*>(k)) continue;
        const int szer = SzerokoscLiczby(k);
        if (szer <= 0) {
            OznaczNajszerszy(k, najszerszaNazwa(k));
            // (a name or an address of a known length: no wider than its longest value where a
            // layout would stretch it; one its window sizes keeps its width)
            const int dlugosc = SzerokoscDlugosci(static_cast<QLineEdit*>(k));
            if (dlugosc <= 0 || !WUkladzie(rodzic->layout(), k) || k->maximumWidth() < QWIDGETSIZE_MAX) continue;
            k->setMaximumWidth(std::max(dlugosc, k->minimumWidth()));
            if (QBoxLayout* r = rzadZ(rodzic->layout(), k); r && !rzedyNazw.contains(r)) rzedyNazw << r;
            wierszPola(k, true);
            continue;
        }
        // (a box its window places itself keeps the width it was drawn: no rule widens it)
        OznaczLiczbe(k);
        if (!WUkladzie(rodzic->layout(), k)) continue;
        if (k->minimumWidth() > 0 && k->minimumWidth() == k->maximumWidth()) {
            wierszPola(k);
            continue;
        }
        k->setMaximumWidth(std::max(szer, k->minimumWidth()));
        k->setMinimumWidth(std::max(k->minimumWidth(), std::min(szer, najmniejszaLiczby(k))));
        wierszPola(k);
        if (QBoxLayout* r = rzadZ(rodzic->layout(), k); r && !rzedy.contains(r)) rzedy << r;
    }
    // a row whose boxes of names are held so, nothing else in it taking the room without
    // bound, keeps its captions beside them: the boxes widen up to their longest values, the
    // room beyond left at its end rather than spread between its captions and boxes
    for (QBoxLayout* r : std::as_const(rzedyNazw)) {
        if (rzadBezGranic(r)) continue;
        for (int i = 0; i < r->count(); ++i)
            if (QWidget* k = r->itemAt(i)->widget(); k && RosnacyWWierszu(k) && k->maximumWidth() < QWIDGETSIZE_MAX) r->setStretch(i, 1);
        r->addStretch(0);
    }
    // a row of such boxes and their captions ("14 / 1426 / 1") stays together at its start,
    // the room it gains left at its end rather than spread between its captions and boxes
    for (QBoxLayout* r : std::as_const(rzedy))
        if (!rzadRosnie(r)) r->addStretch(1);
}

}  // namespace tavrel
