#include "platform/desktop/geometria/rosnace_okno.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <numeric>

namespace tavrel {

namespace {

constexpr char Rosnace[] = "tavrelRosnijZOknem";
constexpr char NadLista[] = "tavrelRamkaNadLista";
constexpr char PonadLista[] = "tavrelRamkaPonadLista";
constexpr char PrzezOkno[] = "tavrelKladzionaPrzezOkno";
constexpr char NazwyWRamceNazwa[] = "tavrelNazwyWRamce";
constexpr char Liczba[] = "tavrelPoleLiczby";
constexpr char Najszerszy[] = "tavrelNajszerszy";
// Controls nearer than this stand together and move as one.
constexpr int Razem = 14;
// The least room kept between a control and the window's edge.
constexpr int Margines = 10;

// A control left to another: a frame following its list, or one its window places itself.
bool zostawiona(const QWidget* w) { return w->property(NadLista).toBool() || w->property(PrzezOkno).toBool(); }

bool rozciagana(const QWidget* w) {
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// The least a stretching control may be made: a list its headings and two rows with its
// scroll bar, a multi-line box two lines; never more than it was drawn.
QSize najmniejszyRozmiar(const QWidget* w, QSize projekt) {
    const int pasek = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
    const int wiersz = w->fontMetrics().height() + 8;
    QSize n(std::max(100, 2 * pasek), 2 * wiersz + 4);
    if (auto* t = qobject_cast<const QTableView*>(w)) {
        const int naglowek = t->horizontalHeader()->isVisible() ? t->horizontalHeader()->sizeHint().height() : 0;
        n = QSize(std::max(120, 2 * pasek), naglowek + 2 * t->verticalHeader()->defaultSectionSize() + pasek + 4);
    }
    return n.boundedTo(projekt);
}

// One axis of the window's room: the spans its stretching controls cover, each given its
// share of the room gained (or given up) and mapped through.
class Os {
public:
    struct Odcinek {
        int od, do_, najmniej;
        int nowy = 0;  // its length now
    };
    void dodaj(int od, int do_, int najmniej) { odcinki_.push_back({od, do_, najmniej}); }
    void rozloz(int roznica) {
        std::sort(odcinki_.begin(), odcinki_.end(), [](const Odcinek& a, const Odcinek& b) { return a.od < b.od; });
        // spans overlapping one another are one span
        std::vector<Odcinek> razem;
        for (const Odcinek& o : odcinki_) {
            if (!razem.empty() && o.od <= razem.back().do_) {
                razem.back().do_ = std::max(razem.back().do_, o.do_);
                razem.back().najmniej = std::max(razem.back().najmniej, o.najmniej);
            } else {
                razem.push_back(o);
            }
        }
        odcinki_ = razem;
        const int suma = std::accumulate(odcinki_.begin(), odcinki_.end(), 0, [](int s, const Odcinek& o) { return s + o.do_ - o.od; });
        int rozdane = 0;
        for (size_t i = 0; i < odcinki_.size(); ++i) {
            Odcinek& o = odcinki_[i];
            const int dlugosc = o.do_ - o.od;
            const int udzial = i + 1 == odcinki_.size() ? roznica - rozdane : (suma > 0 ? roznica * dlugosc / suma : 0);
            rozdane += udzial;
            o.nowy = std::max(std::min(o.najmniej, dlugosc), dlugosc + udzial);
        }
    }
    // Where the drawn coordinate `x` stands now.
    int f(int x) const {
        int przesuniecie = 0;
        for (const Odcinek& o : odcinki_) {
            if (x <= o.od) break;
            const int dlugosc = o.do_ - o.od;
            if (x < o.do_) return o.od + przesuniecie + (dlugosc > 0 ? (x - o.od) * o.nowy / dlugosc : 0);
            przesuniecie += o.nowy - dlugosc;
        }
        return x + przesuniecie;
    }
    // How far a control of the drawn span [od, do_) that keeps its length moves: with the
    // room before it, or, within a stretch, with the stretch's nearer end.
    int przesun(int od, int do_) const {
        const int srodek = (od + do_) / 2;
        for (const Odcinek& o : odcinki_)
            if (srodek > o.od && srodek < o.do_) return srodek - o.od <= o.do_ - srodek ? f(o.od) - o.od : f(o.do_) - o.do_;
        return f(srodek) - srodek;
    }
    // Whether the span covers most of a stretch (a caption over a list's width).
    bool wzdluz(int od, int do_) const {
        for (const Odcinek& o : odcinki_) {
            const int wspolne = std::min(do_, o.do_) - std::max(od, o.od);
            if (o.do_ > o.od && wspolne * 10 >= (o.do_ - o.od) * 9 && (do_ - od) * 10 <= (o.do_ - o.od) * 11) return true;
        }
        return false;
    }

private:
    std::vector<Odcinek> odcinki_;
};

class RosnaceOkno : public QObject {
public:
    explicit RosnaceOkno(QWidget* okno) : QObject(okno), okno_(okno), projekt_(okno->size()) {
        for (QWidget* c : okno->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (c->isWindow() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
            pozycje_.push_back({c, c->geometry(), c->geometry(), {}});
        }
        okno->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == okno_ && e->type() == QEvent::Resize) uloz();
        return false;
    }

private:
    struct Pozycja {
        QPointer<QWidget> w;
        QRect projekt;     // where it was drawn, at the window's drawn size
        QRect ustawione;   // where it was put last
        QPoint przesuniete;  // by how much it was moved then
    };

    void uloz() {
        // (a content moved onto a scrolled page is the page's)
        if (okno_->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly)) return;
        // A control another rule moved or sized since (a date box widened, a caption in
        // proportion) keeps that: its drawn place taken back from where it stands.
        for (Pozycja& p : pozycje_)
            if (p.w && p.w->geometry() != p.ustawione && !rozciagana(p.w))
                p.projekt = QRect(p.w->pos() - p.przesuniete, p.w->size());
        Os x, y;
        for (const Pozycja& p : pozycje_) {
            if (!p.w || !rozciagana(p.w) || zostawiona(p.w)) continue;
            const QSize n = najmniejszyRozmiar(p.w, p.projekt.size());
            x.dodaj(p.projekt.left(), p.projekt.right() + 1, n.width());
            y.dodaj(p.projekt.top(), p.projekt.bottom() + 1, n.height());
        }
        x.rozloz(okno_->width() - projekt_.width());
        y.rozloz(okno_->height() - projekt_.height());
        // The controls keeping their size, in groups standing together.
        std::vector<int> grupa(pozycje_.size());
        std::iota(grupa.begin(), grupa.end(), 0);
        const auto korzen = [&grupa](int i) {
            while (grupa[i] != i) i = grupa[i] = grupa[grupa[i]];
            return i;
        };
        // (a caption over a list's width, which stretches with the list, holds no group together:
        // the controls under a window's title move as they stand)
        const auto stala = [&](const Pozycja& p) {
            return p.w && !rozciagana(p.w) && !zostawiona(p.w) && !(qobject_cast<QLabel*>(p.w.data()) && x.wzdluz(p.projekt.left(), p.projekt.right() + 1));
        };
        for (size_t i = 0; i < pozycje_.size(); ++i)
            for (size_t j = i + 1; j < pozycje_.size(); ++j)
                if (stala(pozycje_[i]) && stala(pozycje_[j]) &&
                    pozycje_[i].projekt.adjusted(-Razem, -Razem, Razem, Razem).intersects(pozycje_[j].projekt))
                    grupa[korzen(int(j))] = korzen(int(i));
        std::vector<QRect> zasieg(pozycje_.size());
        for (size_t i = 0; i < pozycje_.size(); ++i)
            if (stala(pozycje_[i])) zasieg[korzen(int(i))] |= pozycje_[i].projekt;
        // (and never nearer the window's edge than it was drawn, up to a margin: a window too
        // small for it then has it over a list, which its least size does not allow)
        const auto wBrzegach = [](int przesuniecie, int od, int do_, int dlugosc, int drawn) {
            const int przed = std::min(od, Margines), za = std::min(drawn - do_, Margines);
            przesuniecie = std::min(przesuniecie, dlugosc - za - do_);
            return std::max(przesuniecie, przed - od);
        };
        std::vector<QPoint> ruch(pozycje_.size());
        std::vector<int> grupy;
        for (size_t i = 0; i < pozycje_.size(); ++i) {
            if (!stala(pozycje_[i]) || korzen(int(i)) != int(i)) continue;
            const QRect g = zasieg[i];
            ruch[i] = QPoint(wBrzegach(x.przesun(g.left(), g.right() + 1), g.left(), g.right() + 1, okno_->width(), projekt_.width()),
                             wBrzegach(y.przesun(g.top(), g.bottom() + 1), g.top(), g.bottom() + 1, okno_->height(), projekt_.height()));
            grupy.push_back(int(i));
        }
        // Groups of buttons one under another drawn apart come no nearer each other than the
        // buttons of a group stand (a column of buttons squeezed keeps one gap).
        const int odstep = odstepPrzyciskow();
        std::sort(grupy.begin(), grupy.end(), [&zasieg](int a, int b) { return zasieg[a].top() < zasieg[b].top(); });
        for (size_t a = 0; a < grupy.size(); ++a)
            for (size_t b = 0; b < a; ++b) {
                const QRect nad = zasieg[grupy[b]], pod = zasieg[grupy[a]];
                if (nad.bottom() >= pod.top() || nad.right() < pod.left() || pod.right() < nad.left() || pod.top() - nad.bottom() - 1 < odstep)
                    continue;
                // (within the window: a window too low for the gap keeps it as it can)
                const int najwyzej = nad.bottom() + 1 + ruch[grupy[b]].y() + odstep;
                const int najnizej = okno_->height() - std::min(projekt_.height() - pod.bottom() - 1, Margines) - pod.bottom() - 1;
                ruch[grupy[a]].setY(std::max(ruch[grupy[a]].y(), std::min(najwyzej - pod.top(), najnizej)));
            }
        for (size_t i = 0; i < pozycje_.size(); ++i) {
            Pozycja& p = pozycje_[i];
            if (!p.w || zostawiona(p.w)) continue;
            QRect r;
            if (rozciagana(p.w)) {
                r = QRect(QPoint(x.f(p.projekt.left()), y.f(p.projekt.top())),
                          QPoint(x.f(p.projekt.right() + 1) - 1, y.f(p.projekt.bottom() + 1) - 1));
            } else {
                r = p.projekt.translated(ruch[korzen(int(i))]);
                // a caption over a list's width stretches with it
                if (qobject_cast<QLabel*>(p.w) && x.wzdluz(p.projekt.left(), p.projekt.right() + 1)) {
                    r.setLeft(x.f(p.projekt.left()));
                    r.setRight(x.f(p.projekt.right() + 1) - 1);
                }
            }
            p.przesuniete = r.topLeft() - p.projekt.topLeft();
            p.ustawione = r;
            if (p.w->geometry() != r) p.w->setGeometry(r);
        }
    }

    // The gap the window's push buttons stand one under another as drawn (the least of them,
    // a spacing apart at most), a few pixels where none stand so.
    int odstepPrzyciskow() const {
        int najmniej = Razem;
        for (const Pozycja& a : pozycje_)
            for (const Pozycja& b : pozycje_) {
                if (!a.w || !b.w || !qobject_cast<QAbstractButton*>(a.w.data()) || !qobject_cast<QAbstractButton*>(b.w.data())) continue;
                const int przerwa = b.projekt.top() - a.projekt.bottom() - 1;
                if (przerwa >= 0 && przerwa < najmniej && a.projekt.left() == b.projekt.left()) najmniej = przerwa;
            }
        return std::max(najmniej, 4);
    }

    QWidget* okno_;
    QSize projekt_;
    std::vector<Pozycja> pozycje_;
};

// Whether the frame's control holds a name, an address or remarks, which grow with the frame:
// a box or a typed list wider than a code's (a masked box or one of 15 characters at most
// holds a code or a number, a box of hidden characters a password, as wide as its repetition
// beside it).
bool rosnieZRamka(const QWidget* w, QRect projekt) {
    if (projekt.width() < 150) return false;
    // (a box of a number or a code keeps the width it was drawn)
    if (PoleLiczby(w)) return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->inputMask().isEmpty() && e->echoMode() == QLineEdit::Normal && e->maxLength() > 15 &&
               !qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

// The widest a growing box is of use at, as the boxes' width rule marked it (OznaczNajszerszy);
// any width for a box it did not mark.
int najszerszyUzyteczny(const QWidget* w) {
    const int n = w->property(Najszerszy).toInt();
    return n > 0 ? n : std::numeric_limits<int>::max();
}

class RamkaListy : public QObject {
public:
    RamkaListy(QWidget* ramka, QWidget* lista) : QObject(ramka), ramka_(ramka), lista_(lista), projekt_(ramka->size()) {
        ramka->setProperty(NadLista, true);
        ramka->setAutoFillBackground(true);
        ramka->installEventFilter(this);
        lista->installEventFilter(this);
        // (a frame placing its controls itself: their places as drawn, from which they follow
        // the frame's width)
        if (!ramka->layout())
            for (QWidget* k : ramka->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!k->isWindow()) kontrolki_.append({k, k->geometry()});
        uloz();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if ((o == ramka_ && (t == QEvent::Show || t == QEvent::ShowToParent)) || (o == lista_ && (t == QEvent::Move || t == QEvent::Resize)))
            uloz();
        return false;
    }

private:
    void uloz() {
        if (!lista_ || lista_->parentWidget() != ramka_->parentWidget()) return;
        const QRect r(lista_->pos(), lista_->size().expandedTo(projekt_));
        if (ramka_->geometry() != r) ramka_->setGeometry(r);
        ramka_->setProperty(PonadLista, r.size() != lista_->size());
        rozloz();
    }
    // The frame's right column reaching as near its right edge as its controls stand from its
    // left one, the frame wider than drawn by as much more: its boxes of names, addresses and
    // remarks reaching that column as much wider (up to the width of what they take), the
    // buttons at its right edge, with those of their row, moved along; numbers, codes,
    // captions and the rest stay where they were drawn.
    void rozloz() {
        if (kontrolki_.isEmpty()) return;
        int prawy = 0, lewy = std::numeric_limits<int>::max();
        for (const Narysowana& n : kontrolki_)
            if (n.k) prawy = std::max(prawy, n.projekt.right()), lewy = std::min(lewy, n.projekt.left());
        // (up to the margin it keeps at its left: one margin each side)
        const int wiecej = std::max(0, ramka_->width() - 1 - lewy - prawy);
        const auto przycisk = [](const Narysowana& n) { return n.k && qobject_cast<QAbstractButton*>(n.k.data()); };
        QList<const Narysowana*> przesuwane;
        for (const Narysowana& n : kontrolki_)
            if (przycisk(n) && n.projekt.right() >= prawy - Razem) przesuwane << &n;
        // (the buttons of their row beside them)
        for (qsizetype j = 0; j < przesuwane.size(); ++j) {
            const QRect b = przesuwane[j]->projekt;
            for (const Narysowana& n : kontrolki_) {
                const QRect o = n.projekt;
                if (przycisk(n) && !przesuwane.contains(&n) && o.top() < b.bottom() && o.bottom() > b.top() && o.right() < b.left() &&
                    b.left() - o.right() <= Razem + 6)
                    przesuwane << &n;
            }
        }
        for (const Narysowana& n : kontrolki_) {
            if (!n.k) continue;
            QRect g = n.projekt;
            if (przesuwane.contains(&n)) g.translate(wiecej, 0);
            else if (g.right() >= prawy - Razem && rosnieZRamka(n.k, g))
                g.setWidth(std::max(g.width(), std::min(g.width() + wiecej, najszerszyUzyteczny(n.k))));
            if (n.k->geometry() != g) n.k->setGeometry(g);
        }
    }
    struct Narysowana {
        QPointer<QWidget> k;
        QRect projekt;
    };
    QWidget* ramka_;
    QPointer<QWidget> lista_;
    QSize projekt_;
    QList<Narysowana> kontrolki_;
};

// The boxes of names, addresses and remarks of a frame placing its controls itself widened
// into the room free beside them on their lines, and a frame's right column moved aside for
// the boxes of its left one.
class NazwyRamki : public QObject {
public:
    explicit NazwyRamki(QWidget* ramka) : QObject(ramka), ramka_(ramka), projekt_(ramka->width()) {
        for (QWidget* k : ramka->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!k->isWindow()) {
                kontrolki_.append({k, k->x()});
                if (rosnieZRamka(k, k->geometry())) pola_.append({k, k->width()});
            }
        ramka->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == ramka_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) rozloz();
        return false;
    }

private:
    struct Pole {
        QPointer<QWidget> k;
        int rysowana;
    };
    struct Kontrolka {
        QPointer<QWidget> k;
        int x;  // where it was drawn
        int przesuniecie = 0;  // by how much it stands moved aside now
    };

    static bool naLinii(const QWidget* k, QRect g) { return k->y() <= g.bottom() && k->geometry().bottom() >= g.top(); }

    // Whether the control is a box widened here, and its width as drawn.
    bool rosnie(const QWidget* w) const {
        return std::any_of(pola_.cbegin(), pola_.cend(), [w](const Pole& p) { return p.k == w && !PoleLiczby(w); });
    }
    int szerokoscRysowana(const QWidget* w) const {
        for (const Pole& p : pola_)
            if (p.k == w) return p.rysowana;
        return w->width();
    }

    // Where the control was drawn.
    int rysowanyX(const QWidget* w) const {
        for (const Kontrolka& k : kontrolki_)
            if (k.k == w) return k.x;
        return w->x();
    }

    // Where the frame's right column begins (as drawn): the control nearest at the right of a
    // line box whose characters take more than it was drawn, a spacing or so after it, the
    // leftmost such; `chce` what those boxes want. -1 without one.
    int prawaKolumna(int& chce) const {
        int kolumna = -1;
        chce = 0;
        for (const Pole& p : pola_) {
            if (!p.k || p.k->isHidden() || PoleLiczby(p.k) || !(qobject_cast<QLineEdit*>(p.k.data()) || qobject_cast<QComboBox*>(p.k.data())))
                continue;
            const int brak = najszerszyUzyteczny(p.k) - p.rysowana;
            if (brak <= 0) continue;
            const int prawy = rysowanyX(p.k) + p.rysowana;
            int obok = -1;
            for (const Kontrolka& k : kontrolki_)
                if (k.k && k.k != p.k && !k.k->isHidden() && k.x >= prawy && naLinii(k.k, p.k->geometry()) && (obok < 0 || k.x < obok))
                    obok = k.x;
            if (obok < 0 || obok - prawy > 2 * Razem) continue;
            if (kolumna < 0 || obok < kolumna) kolumna = obok;
            chce = std::max(chce, brak);
        }
        return kolumna;
    }

    void rozloz() {
        // (a content moved onto a scrolled page is the page's)
        if (ramka_->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly)) return;
        int lewy = std::numeric_limits<int>::max();
        for (const Kontrolka& k : std::as_const(kontrolki_))
            if (k.k && !k.k->isHidden()) lewy = std::min(lewy, k.k->x() - k.przesuniecie);
        if (lewy == std::numeric_limits<int>::max()) return;
        // the right column (with what stands right before it on a line, as a button beside
        // its pair) moved aside, up to the margin, by what the left one's boxes want of the
        // room gained, no more than half of it while the right one's boxes want the rest
        int chce = 0;
        const int kolumna = prawaKolumna(chce);
        QList<bool> idzie(kontrolki_.size(), false);
        int przesun = 0;
        if (kolumna >= 0 && ramka_->width() > projekt_) {
            for (qsizetype i = 0; i < kontrolki_.size(); ++i) idzie[i] = kontrolki_[i].k && kontrolki_[i].x >= kolumna;
            for (bool dalej = true; dalej;) {
                dalej = false;
                for (qsizetype i = 0; i < kontrolki_.size(); ++i) {
                    const QWidget* k = kontrolki_[i].k;
                    if (idzie[i] || !k || k->isHidden() || rosnie(k)) continue;
                    const int prawy = kontrolki_[i].x + k->width();
                    for (qsizetype j = 0; j < kontrolki_.size() && !idzie[i]; ++j)
                        if (idzie[j] && kontrolki_[j].k && !kontrolki_[j].k->isHidden() && kontrolki_[j].x >= prawy &&
                            kontrolki_[j].x - prawy < Razem && naLinii(kontrolki_[j].k, k->geometry()))
                            idzie[i] = dalej = true;
                }
            }
            int koniec = 0, chcePrawa = 0;
            for (qsizetype i = 0; i < kontrolki_.size(); ++i) {
                const QWidget* k = kontrolki_[i].k;
                if (!idzie[i] || k->isHidden()) continue;
                koniec = std::max(koniec, kontrolki_[i].x + k->width());
                if (rosnie(k)) chcePrawa = std::max(chcePrawa, std::max(0, najszerszyUzyteczny(k) - szerokoscRysowana(k)));
            }
            const int miejsce = std::max(0, ramka_->width() - lewy - koniec);
            przesun = std::min(chce, std::max(miejsce / 2, miejsce - chcePrawa));
        }
        for (qsizetype i = 0; i < kontrolki_.size(); ++i) {
            Kontrolka& k = kontrolki_[i];
            if (!k.k) continue;
            const int teraz = idzie[i] ? przesun : 0;
            if (teraz != k.przesuniecie) k.k->move(k.k->x() - k.przesuniecie + teraz, k.k->y());
            k.przesuniecie = teraz;
        }
        for (const Pole& p : std::as_const(pola_)) {
            // (a box found to hold a number or a code since it was drawn keeps its width)
            if (!p.k || PoleLiczby(p.k)) {
                if (p.k && p.k->width() != p.rysowana) p.k->resize(p.rysowana, p.k->height());
                continue;
            }
            const QRect g = p.k->geometry();
            // up to the next control on its line (a spacing short of it), else to the margin
            int prawa = ramka_->width() - lewy;
            for (const Kontrolka& k : std::as_const(kontrolki_))
                if (k.k && k.k != p.k && !k.k->isHidden() && k.k->x() >= g.left() + p.rysowana && naLinii(k.k, g))
                    prawa = std::min(prawa, k.k->x() - 6);
            const int szer = std::max(p.rysowana, std::min(prawa - g.left(), najszerszyUzyteczny(p.k)));
            if (szer != g.width()) p.k->resize(szer, g.height());
        }
    }
    QWidget* ramka_;
    int projekt_;  // the frame's width as drawn
    QList<Kontrolka> kontrolki_;
    QList<Pole> pola_;
};

}  // namespace

void OznaczLiczbe(QWidget* pole) { pole->setProperty(Liczba, true); }

bool PoleLiczby(const QWidget* pole) { return pole->property(Liczba).toBool(); }

void OznaczNajszerszy(QWidget* pole, int szerokosc) { pole->setProperty(Najszerszy, szerokosc > 0 ? QVariant(szerokosc) : QVariant()); }

void NazwyWRamce(QWidget* ramka) {
    if (!ramka || ramka->layout() || ramka->property(NazwyWRamceNazwa).toBool()) return;
    ramka->setProperty(NazwyWRamceNazwa, true);
    new NazwyRamki(ramka);
}

bool NazwyRosnaWRamce(const QWidget* ramka) { return ramka && ramka->property(NazwyWRamceNazwa).toBool(); }

void RosnijZOknem(QWidget* okno) {
    if (!okno || okno->layout() || okno->property(Rosnace).toBool()) return;
    okno->setProperty(Rosnace, true);
    new RosnaceOkno(okno);
}

void KladzionaPrzezOkno(QWidget* kontrolka) {
    if (kontrolka) kontrolka->setProperty(PrzezOkno, true);
}

bool RamkaPonadLista(const QWidget* ramka) { return ramka && ramka->property(PonadLista).toBool(); }

void RamkaNadLista(QWidget* ramka, QWidget* lista) {
    if (!ramka || !lista || ramka->property(NadLista).toBool()) return;
    new RamkaListy(ramka, lista);
}

}  // namespace tavrel
