#include "programmes/billing/uklad_edytora.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "platform/desktop/geometria/zwarta_strona.h"
#include "platform/sql/akt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace tavrel::rozliczenia {

namespace {

// The layout among `l` and those nested in it that holds `w` itself, and its place there.
QLayout* ukladZ(QLayout* l, const QWidget* w, int* indeks) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w) {
            if (indeks) *indeks = i;
            return l;
        }
        if (QLayout* pod = it->layout())
            if (QLayout* z = ukladZ(pod, w, indeks)) return z;
    }
    return nullptr;
}

QLayout* ukladKontrolki(const QWidget* w, int* indeks = nullptr) {
    QWidget* p = w ? w->parentWidget() : nullptr;
    return p && p->layout() ? ukladZ(p->layout(), w, indeks) : nullptr;
}

// The box layout `dziecko` is nested in, and its place there.
QBoxLayout* nadrzedny(QLayout* dziecko, int* indeks) {
    auto* r = qobject_cast<QBoxLayout*>(dziecko->parent());
    if (!r) return nullptr;
    for (int i = 0; i < r->count(); ++i)
        if (r->itemAt(i)->layout() == dziecko) {
            *indeks = i;
            return r;
        }
    return nullptr;
}

// A control taken out of the layout holding it.
void wyjmij(QWidget* w) {
    if (QLayout* l = ukladKontrolki(w)) l->removeWidget(w);
}

// A row left with spacers only removed from the layout it is nested in.
void usunPusty(QLayout* wiersz) {
    if (!wiersz) return;
    for (int i = 0; i < wiersz->count(); ++i)
        if (!wiersz->itemAt(i)->spacerItem()) return;
    int i = 0;
    if (QBoxLayout* r = nadrzedny(wiersz, &i)) delete r->takeAt(i);
}

QWidget* kontrolka(QWidget* okno, const QString& nazwy) {
    for (const QString& n : nazwy.split(u'|'))
        if (auto* w = okno->findChild<QWidget*>(n)) return w;
    return nullptr;
}

// The bill number on one line, each part after a "/", the vet's caption (and its mark of a
// remembered value) and the month's above their boxes; the line put before the row that
// held the number. The programme's name beside the year goes after the number.
void ulozNumer(QWidget* okno) {
    QWidget* nr = okno->findChild<QWidget*>(QStringLiteral("TextRachNr"));
    QWidget* lekarz = okno->findChild<QWidget*>(QStringLiteral("TextLekarzNr"));
    QWidget* mc = okno->findChild<QWidget*>(QStringLiteral("TextMc"));
    QWidget* rok = okno->findChild<QWidget*>(QStringLiteral("TextRok"));
    if (!nr || !lekarz || !mc || !rok) return;
    QLayout* wiersz = ukladKontrolki(nr);
    int gdzie = 0;
    QBoxLayout* kolumna = wiersz ? nadrzedny(wiersz, &gdzie) : nullptr;
    if (!kolumna) return;
    QWidget* symbol = okno->findChild<QWidget*>(QStringLiteral("TextChA"));
    QWidget* nazwa = okno->findChild<QWidget*>(QStringLiteral("TextSpr"));
    if (nazwa && ukladKontrolki(nazwa) != ukladKontrolki(rok)) nazwa = nullptr;
    QWidget* podpisLekarza = okno->findChild<QLabel*>(QStringLiteral("LabLekarzNr"));
    QWidget* gwiazdka = okno->findChild<QLabel*>(QStringLiteral("LabGw3"));
    if (gwiazdka && ukladKontrolki(gwiazdka) != ukladKontrolki(lekarz)) gwiazdka = nullptr;
    QWidget* podpisMiesiaca = okno->findChild<QLabel*>(QStringLiteral("LabMcRok"));
    QList<QLayout*> stare;
    for (QWidget* w : {nr, lekarz, mc, rok, symbol, nazwa, podpisLekarza, gwiazdka, podpisMiesiaca})
        if (QLayout* l = ukladKontrolki(w); l && !stare.contains(l)) stare << l;

    auto* siatka = new QGridLayout;
    siatka->setObjectName(QStringLiteral("UkladNumeru"));
    siatka->setHorizontalSpacing(4);
    siatka->setVerticalSpacing(0);
    const auto wstaw = [&](QWidget* w, int r, int k, int kolumn = 1) {
        if (!w) return;
        wyjmij(w);
        siatka->addWidget(w, r, k, 1, kolumn);
    };
    int k = 0;
    wstaw(okno->findChild<QLabel*>(QStringLiteral("LabRachNr")), 1, k++);
    QList<QWidget*> czesci{nr, lekarz, mc, rok};
    if (symbol) czesci << symbol;
    int kolLekarza = 0, kolMiesiaca = 0;
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        if (i > 0) {
            auto* kreska = new QLabel(QStringLiteral("/"), okno);
            siatka->addWidget(kreska, 1, k++);
        }
        if (czesci[i] == lekarz) kolLekarza = k;
        if (czesci[i] == mc) kolMiesiaca = k;
        wstaw(czesci[i], 1, k++);
    }
    // The vet's caption over its box and as far right as the month's caption leaves free.
    const int koniecLekarza = podpisMiesiaca ? kolMiesiaca : k;
    auto* nadLekarzem = new QHBoxLayout;
    nadLekarzem->setSpacing(2);
    for (QWidget* w : {podpisLekarza, gwiazdka})
        if (w) {
            wyjmij(w);
            nadLekarzem->addWidget(w);
        }
    nadLekarzem->addStretch(1);
    siatka->addLayout(nadLekarzem, 0, kolLekarza, 1, koniecLekarza - kolLekarza);
    wstaw(podpisMiesiaca, 0, kolMiesiaca, k - kolMiesiaca);
    if (nazwa) {
        siatka->setColumnMinimumWidth(k++, 12);
        wstaw(nazwa, 1, k++);
    }
    siatka->setColumnStretch(k, 1);
    kolumna->insertLayout(gdzie, siatka);
    // Tab goes through the number's parts as the line reads them
    if (nazwa) czesci << nazwa;
    for (qsizetype i = 1; i < czesci.size(); ++i) QWidget::setTabOrder(czesci[i - 1], czesci[i]);
    for (QLayout* l : stare) {
        // what stood right of the number starts its row now
        while (l->count() > 1 && l->itemAt(0)->spacerItem()) delete l->takeAt(0);
        usunPusty(l);
    }
}

// A table whose headings and rows the form drew as separate rows of boxes laid out as one
// grid, so that each heading stands over its column. `wiersze` name each row's controls,
// a control by its alternative names ("TextNazZuzLek4|ComboNazZuzLek4"). A table the form
// drew as a grid already is left as it is.
void ulozTabele(QWidget* okno, const QStringList& naglowki, const QList<QStringList>& wiersze) {
    QList<QWidget*> glowka;
    for (const QString& n : naglowki) glowka << okno->findChild<QWidget*>(n);
    if (glowka.contains(nullptr)) return;
    auto* rzadNaglowkow = qobject_cast<QBoxLayout*>(ukladKontrolki(glowka.first()));
    int gdzie = 0;
    QBoxLayout* kolumna = rzadNaglowkow ? nadrzedny(rzadNaglowkow, &gdzie) : nullptr;
    if (!kolumna) return;
    auto* siatka = new QGridLayout;
    siatka->setVerticalSpacing(2);
    QList<QLayout*> stare{rzadNaglowkow};
    for (qsizetype k = 0; k < glowka.size(); ++k) {
        wyjmij(glowka[k]);
        // (over a column of boxes, at its left as they stand: a box of a name no wider than its
        // longest value leaves the rest of the column empty, which the heading does not reach
        // over; over a column of descriptions, across it)
        QWidget* pierwszy = wiersze.isEmpty() || k >= wiersze.first().size() ? nullptr : kontrolka(okno, wiersze.first().at(k));
        const bool nadPolami = qobject_cast<QLineEdit*>(pierwszy) || qobject_cast<QComboBox*>(pierwszy);
        siatka->addWidget(glowka[k], 0, int(k), nadPolami ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignBottom);
    }
    // what else stood among the headings (a mark of a remembered value) goes with the first
    QList<QWidget*> reszta;
    for (int i = 0; i < rzadNaglowkow->count(); ++i)
        if (QWidget* w = rzadNaglowkow->itemAt(i)->widget()) reszta << w;
    if (!reszta.isEmpty()) {
        siatka->removeWidget(glowka.first());
        auto* pierwsza = new QHBoxLayout;
        pierwsza->addWidget(glowka.first());
        for (QWidget* w : reszta) {
            wyjmij(w);
            pierwsza->addWidget(w);
        }
        pierwsza->addStretch(1);
        siatka->addLayout(pierwsza, 0, 0, Qt::AlignBottom);
    }
    int r = 1;
    for (const QStringList& wiersz : wiersze) {
        QList<QWidget*> pola;
        for (const QString& n : wiersz) pola << kontrolka(okno, n);
        if (pola.contains(nullptr)) continue;
        for (qsizetype k = 0; k < pola.size(); ++k) {
            if (QLayout* l = ukladKontrolki(pola[k]); l && !stare.contains(l)) stare << l;
            wyjmij(pola[k]);
            siatka->addWidget(pola[k], r, int(k));
        }
        ++r;
    }
    siatka->setColumnStretch(0, 1);
    // the emptied rows go first, then the table takes the headings' place
    for (QLayout* l : stare) usunPusty(l);
    kolumna->insertLayout(std::min(gdzie, int(kolumna->count())), siatka);
}

// The part of an item's width a row cannot give up (a spacer gives all of it).
int niezbednaSzerokosc(QLayoutItem* it) { return it->spacerItem() ? 0 : it->minimumSize().width(); }

// Whether a row may be split before item `i`: not after a caption or a tick box (they name
// the box after them), not before a sign ("x", "=", "*", "/") or a button (they belong to
// the box before them).
bool moznaPrzed(QBoxLayout* rzad, int i) {
    if (i <= 0 || i >= rzad->count()) return false;
    QWidget* przed = rzad->itemAt(i - 1)->widget();
    QWidget* po = rzad->itemAt(i)->widget();
    const bool przycisk = qobject_cast<QAbstractButton*>(po) != nullptr;
    if (qobject_cast<QLabel*>(przed)) return false;
    // a tick box names the box after it, not the next tick box or button
    if (qobject_cast<QCheckBox*>(przed) && !przycisk) return false;
    if (auto* l = qobject_cast<QLabel*>(po); l && l->text().trimmed().size() <= 2) return false;
    // a button serves the box before it; a row of buttons and tick boxes splits among them
    if (qobject_cast<QPushButton*>(po) && !qobject_cast<QAbstractButton*>(przed)) return false;
    return true;
}

// The margins from a row out to `tresc`: those of each layout and widget it lies in.
int obrzezeRzedu(QLayout* rzad, QWidget* tresc) {
    int m = 0;
    QLayout* l = rzad;
    while (l) {
        if (l != rzad) m += l->contentsMargins().left() + l->contentsMargins().right();
        if (auto* wyzej = qobject_cast<QLayout*>(l->parent())) {
            l = wyzej;
            continue;
        }
        QWidget* w = l->parentWidget();
        if (!w || w == tresc) break;
        m += w->contentsMargins().left() + w->contentsMargins().right();
        l = ukladKontrolki(w);
    }
    return m;
}

void rzedyZ(QLayout* l, QList<QBoxLayout*>& rzedy) {
    if (auto* b = qobject_cast<QBoxLayout*>(l); b && b->direction() == QBoxLayout::LeftToRight) rzedy << b;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (QLayout* pod = it->layout()) rzedyZ(pod, rzedy);
        else if (QWidget* w = it->widget(); w && w->layout() && !qobject_cast<QScrollArea*>(w)) rzedyZ(w->layout(), rzedy);
    }
}

// One row split in two before the item where the halves come out the most even.
bool zawinRzad(QBoxLayout* rzad) {
    int wszystko = 0;
    for (int i = 0; i < rzad->count(); ++i) wszystko += niezbednaSzerokosc(rzad->itemAt(i));
    int najlepszy = -1, roznica = std::numeric_limits<int>::max(), lewa = 0;
    for (int i = 1; i < rzad->count(); ++i) {
        lewa += niezbednaSzerokosc(rzad->itemAt(i - 1));
        if (!moznaPrzed(rzad, i)) continue;
        if (const int d = std::abs(wszystko - 2 * lewa); d < roznica) {
            roznica = d;
            najlepszy = i;
        }
    }
    if (najlepszy < 0) return false;
    auto* druga = new QHBoxLayout;
    druga->setSpacing(rzad->spacing());
    while (rzad->count() > najlepszy) druga->addItem(rzad->takeAt(najlepszy));
    // each row's room left over at its end, its captions beside their boxes
    if (!druga->itemAt(druga->count() - 1)->spacerItem()) druga->addStretch(1);
    rzad->addStretch(1);
    int gdzie = 0;
    if (QBoxLayout* r = nadrzedny(rzad, &gdzie)) {
        r->insertLayout(gdzie + 1, druga);
        return true;
    }
    // A frame's own row: the frame's layout becomes a column of the two rows.
    QWidget* ramka = rzad->parentWidget();
    if (!ramka || ramka->layout() != rzad) {
        while (druga->count()) rzad->addItem(druga->takeAt(0));
        delete druga;
        return false;
    }
    auto* pierwsza = new QHBoxLayout;
    pierwsza->setSpacing(rzad->spacing());
    while (rzad->count()) pierwsza->addItem(rzad->takeAt(0));
    const QMargins m = rzad->contentsMargins();
    delete rzad;
    auto* kolumna = new QVBoxLayout(ramka);
    kolumna->setContentsMargins(m);
    kolumna->addLayout(pierwsza);
    kolumna->addLayout(druga);
    return true;
}

void ukladyZ(QLayout* l, QList<QLayout*>& uklady) {
    uklady << l;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (QLayout* pod = it->layout()) ukladyZ(pod, uklady);
        else if (QWidget* w = it->widget(); w && w->layout() && !qobject_cast<QScrollArea*>(w)) ukladyZ(w->layout(), uklady);
    }
}

// Whether the item takes what room its row has over (a spacer, or a box growing without
// bound).
bool bierzeReszte(QLayoutItem* it) {
    if (it->spacerItem()) return true;
    QWidget* w = it->widget();
    return w && !qobject_cast<QLabel*>(w) && (w->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) &&
           w->maximumWidth() >= QWIDGETSIZE_MAX;
}

// Each caption kept beside the box it names: a row's captions never wider than their text,
// what the row has over left at its end; a grid's captions against the box right of them.
void podpisyPrzyPolach(QWidget* tresc) {
    QList<QLayout*> uklady;
    ukladyZ(tresc->layout(), uklady);
    for (QLayout* l : uklady) {
        if (auto* rzad = qobject_cast<QBoxLayout*>(l); rzad && rzad->direction() == QBoxLayout::LeftToRight && rzad->count() > 1) {
            bool reszta = false;
            for (int i = 0; i < rzad->count(); ++i) {
                QLayoutItem* it = rzad->itemAt(i);
                reszta |= bierzeReszte(it);
                if (auto* n = qobject_cast<QLabel*>(it->widget()); n && !n->wordWrap())
                    n->setSizePolicy(QSizePolicy::Maximum, n->sizePolicy().verticalPolicy());
                else if (auto* n2 = qobject_cast<QLabel*>(it->widget()); n2 && n2->wordWrap())
                    reszta = true;
            }
            if (!reszta) rzad->addStretch(1);
        } else if (auto* siatka = qobject_cast<QGridLayout*>(l)) {
            for (int i = 0; i < siatka->count(); ++i) {
                auto* n = qobject_cast<QLabel*>(siatka->itemAt(i)->widget());
                if (!n) continue;
                int r = 0, k = 0, rs = 0, ks = 0;
                siatka->getItemPosition(i, &r, &k, &rs, &ks);
                QLayoutItem* obok = siatka->itemAtPosition(r, k + ks);
                if (obok && obok->widget() && !qobject_cast<QLabel*>(obok->widget()) && !n->wordWrap())
                    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }
}

}  // namespace

int SzerokoscTresciEdytora(const QWidget* okno) {
    // The smallest desktop's width less the frame the window manager adds at the least.
    const int okna = 1024 - 2 * 8;
    int m = 0;
    if (const QLayout* l = okno->layout()) m += l->contentsMargins().left() + l->contentsMargins().right();
    m += okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    return okna - m;
}

bool ZawinRzedy(QWidget* tresc, int szerokosc) {
    if (!tresc->layout()) return false;
    bool zmiana = false;
    for (int raz = 0; raz < 3; ++raz) {
        QList<QBoxLayout*> rzedy;
        rzedyZ(tresc->layout(), rzedy);
        bool teraz = false;
        for (QBoxLayout* r : rzedy) {
            r->invalidate();
            if (r->minimumSize().width() + obrzezeRzedu(r, tresc) > szerokosc) teraz |= zawinRzad(r);
        }
        if (!teraz) break;
        tresc->layout()->invalidate();
        zmiana = true;
    }
    return zmiana;
}

namespace {

void ulozMaterialy(QWidget* okno) {
    QList<QStringList> materialy;
    for (int i = 1; i <= 6; ++i)
        materialy << QStringList{QStringLiteral("TextNazZuzLek%1|ComboNazZuzLek%1").arg(i), QStringLiteral("TextIlZuzLek%1").arg(i),
                                 QStringLiteral("TextCenaZuzLek%1").arg(i), QStringLiteral("TextWartZuzLek%1").arg(i)};
    ulozTabele(okno, {QStringLiteral("LabNazZuz"), QStringLiteral("LabIlZuz"), QStringLiteral("LabCenaZuz"), QStringLiteral("LabWartZuz")},
               materialy);
}

}  // namespace

namespace {

// The frame as wide as its scrolled content's least width and its scroll bar.
void szerokoscRamki(QWidget* ramka, QScrollArea* s) {
    const QMargins m = ramka->contentsMargins();
    ramka->setMinimumWidth(s->widget()->minimumSizeHint().width() + s->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                           2 * s->frameWidth() + m.left() + m.right() + 6);
}

// A frame beside the settlement's list (a bill that is its window's whole content is sized by
// its window), open.
bool obokListy(const QWidget* ramka) {
    return ramka->parentWidget() && !ramka->parentWidget()->findChildren<QTableView*>(Qt::FindDirectChildrenOnly).isEmpty() &&
           ramka->window()->isVisible() && ramka->isVisible();
}

// What the page lacks in height to be seen whole in its view, its rows as far apart as laid
// out.
int brakWysokosci(QScrollArea* s) {
    RzedyJakUlozone(s->widget());
    return s->widget()->sizeHint().height() - s->viewport()->height() + 2 * s->frameWidth() + 2;
}

// The rows drawn closer together by `brak` (BlizszeRzedy) when that brings the whole bill into
// view with its rows still apart; a bill that would scroll all the same keeps its rows as
// laid out.
void blizejRzedy(QScrollArea* s, int brak) {
    if (brak > 0 && BlizszeRzedy(s->widget(), brak) > 0) s->widget()->layout()->activate();
}

// The window of a frame opened too low for its content grown (within the screen) by what the
// content lacks, rather than the frame scrolling while the window could hold it whole; what
// the screen's height still lacks then taken from the room between the bill's rows (on a
// desktop 768 px high the frame is a few pixels short), so that its buttons at the foot are
// in view as it opens.
void wyzszeOkno(QWidget* ramka, QScrollArea* s) {
    if (!obokListy(ramka) || !s->widget()->layout()) return;
    QWidget* okno = ramka->window();
    const int brak = brakWysokosci(s);
    if (brak <= 0) return;
    int wyzej = 0;
    if (!(okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QRect obszar = ObszarEkranu(okno);
        const QMargins m = RamkaOkna(okno);
        const int najwyzej = obszar.isEmpty() ? okno->height() + brak : obszar.height() - m.top() - m.bottom();
        const int wysokosc = std::min({okno->height() + brak, najwyzej, okno->maximumHeight()});
        if (wysokosc > okno->height()) {
            wyzej = wysokosc - okno->height();
            okno->resize(okno->width(), wysokosc);
            // moved up as far as its foot would pass the working area's
            if (const int poza = okno->frameGeometry().bottom() - obszar.bottom(); !obszar.isEmpty() && poza > 0)
                okno->move(okno->x(), std::max(obszar.top(), okno->y() - poza));
            // grown at once, its view has drawn the rows to its new height (rzedyWWidoku); a
            // window system that grows it later draws them again then
            if (okno->height() == wysokosc) return;
        }
    }
    blizejRzedy(s, brak - wyzej);
}

// The view of the open frame changed its height (its window made lower or higher, by the
// clerk or by the screen it stands on): its rows as far apart as laid out where that fits,
// else closer together.
void rzedyWWidoku(QWidget* ramka, QScrollArea* s) {
    if (obokListy(ramka) && s->widget()->layout()) blizejRzedy(s, brakWysokosci(s));
}

// Keeps the frame as wide as its content as the content's layout changes or the content is
// shown again, changed while hidden (the frame's width does not change the content's least
// width, so this settles at once); a frame shown lets its window grow to its content's height,
// and its view of another height draws its rows to it (rzedyWWidoku).
class SzerokoscRamki : public QObject {
public:
    SzerokoscRamki(QWidget* ramka, QScrollArea* s) : QObject(ramka), ramka(ramka), s(s) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == s->viewport()) {
            if (e->type() == QEvent::Resize && static_cast<QResizeEvent*>(e)->oldSize().height() != s->viewport()->height())
                rzedyWWidoku(ramka, s);
            return false;
        }
        if (e->type() != QEvent::LayoutRequest && e->type() != QEvent::Show) return false;
        if (e->type() == QEvent::Show)
            sql::pozaCzekaniem(ramka, [r = ramka, p = s] { wyzszeOkno(r, p); });
        const int przed = ramka->minimumWidth();
        szerokoscRamki(ramka, s);
        // laid out at once, not a moment later with its content scrolling sideways meanwhile
        if (QWidget* p = ramka->parentWidget(); p && p->layout() && ramka->minimumWidth() != przed) p->layout()->activate();
        return false;
    }

private:
    QWidget* ramka;
    QScrollArea* s;
};

}  // namespace

void UlozRamkeRachunku(QWidget* ramka) {
    if (ramka->property("UlozonyEdytor").toBool() || !ramka->layout()) return;
    ramka->setProperty("UlozonyEdytor", true);
    ulozMaterialy(ramka);
    // a frame beside the settlement's list: half the smallest desktop's width
    ZawinRzedy(ramka, SzerokoscTresciEdytora(ramka->window()) / 2 + 60);
    podpisyPrzyPolach(ramka);
    PrzewijajZawartosc(ramka);
    // its dates and hours as wide as the windows' guard makes them once shown, so that the
    // width measured here holds them
    PelneDaty(ramka);
    PelneMaski(ramka);
    // as wide as its content and its scroll bar: it scrolls down, never sideways (again
    // whenever its content's layout changes, a caption given a longer text)
    if (auto* s = ramka->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly); s && s->widget()) {
        szerokoscRamki(ramka, s);
        auto* pilnuje = new SzerokoscRamki(ramka, s);
        s->widget()->installEventFilter(pilnuje);
        s->viewport()->installEventFilter(pilnuje);
    }
}

void UlozEdytor(QWidget* okno) {
    if (okno->property("UlozonyEdytor").toBool()) return;
    okno->setProperty("UlozonyEdytor", true);
    ulozNumer(okno);
    ulozMaterialy(okno);
    QList<QStringList> uslugi;
    for (int i = 1; i <= 3; ++i)
        uslugi << QStringList{QStringLiteral("LabUsluga%1").arg(i), QStringLiteral("TextStawka%1").arg(i), QStringLiteral("TextIlosc%1").arg(i),
                              QStringLiteral("TextKwota%1").arg(i)};
    ulozTabele(okno, {QStringLiteral("LabObserwacja"), QStringLiteral("LabStawka"), QStringLiteral("LabIlosc"), QStringLiteral("LabKwota")},
               uslugi);
    // The notes the drafting writes and the long descriptions break into lines.
    for (QLabel* l : okno->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("LabelNizszeNiz")) || l->objectName().startsWith(QLatin1String("LabUsluga")) ||
            l->objectName() == QLatin1String("LabObserwacja"))
            l->setWordWrap(true);
    if (auto* s = okno->findChild<QScrollArea*>(); s && s->widget() && s->widget()->layout()) {
        ZawinRzedy(s->widget(), SzerokoscTresciEdytora(okno));
        podpisyPrzyPolach(s->widget());
    }
}

}  // namespace tavrel::rozliczenia
