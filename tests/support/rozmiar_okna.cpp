#include "support/rozmiar_okna.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/geometria/miejsce_wyboru.h"
#include "platform/desktop/geometria/najmniejsze_okno.h"
#include "platform/desktop/geometria/proporcje.h"
#include "platform/desktop/podglad_zdarzen.h"
#include "support/na_ekranie.h"
#include "support/tekst_przy_ramce.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QMap>
#include <cstdlib>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTableView>
#include <QToolButton>
#include <QTextEdit>
#include <QThread>
#include <QWindow>
#include <QHash>
#include <QSet>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace tavrel::test {

namespace {

// The page of the scroll area nearest holding `w` (its own content scrolls there), else the
// window.
QWidget* strona(const QWidget* w, QWidget* okno) {
    for (QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget()) {
        QWidget* widok = p->parentWidget();
        if (auto* s = qobject_cast<QAbstractScrollArea*>(widok ? widok->parentWidget() : nullptr);
            s && s->viewport() == widok && !qobject_cast<QAbstractItemView*>(s))
            return p;
    }
    return okno;
}

// The part of `r` (in `s`'s coordinates) the panels between `w` and `s` leave in view.
QRect przyciete(QRect r, const QWidget* w, const QWidget* s) {
    for (const QWidget* p = w == s ? nullptr : w->parentWidget(); p && p != s; p = p->parentWidget()) r &= QRect(p->mapTo(s, QPoint(0, 0)), p->size());
    return r & s->rect();
}

// A control a clerk reads or works as one thing: a caption with text, a button, a box, a list
// of values, a multi-line box, a group box, a grid (not the parts of one of them).
bool kontrolka(const QWidget* k, const QWidget* okno) {
    if (k->objectName().startsWith(QLatin1String("qt_"))) return false;
    for (const QWidget* p = k->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QPlainTextEdit*>(p) || qobject_cast<const QTextEdit*>(p))
            return false;
    if (auto* l = qobject_cast<const QLabel*>(k)) return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(k) || qobject_cast<const QLineEdit*>(k) || qobject_cast<const QComboBox*>(k) ||
           qobject_cast<const QAbstractSpinBox*>(k) || qobject_cast<const QPlainTextEdit*>(k) || qobject_cast<const QTextEdit*>(k) ||
           qobject_cast<const QGroupBox*>(k) || qobject_cast<const QAbstractItemView*>(k);
}

// Whether an open frame over the window's content (not one holding `k`) covers `k`: what it
// covers is the frame's business (CzesciowoPodRamka).
bool podRamkaOkna(const QWidget* k, const QList<QWidget*>& ramki, QWidget* okno) {
    for (const QWidget* f : ramki) {
        if (f == k || f->isAncestorOf(k)) continue;
        const QRect a(f->mapTo(okno, QPoint(0, 0)), f->size()), b(k->mapTo(okno, QPoint(0, 0)), k->size());
        if (a.intersects(b)) return true;
    }
    return false;
}

struct Miejsce {
    QWidget* k;
    QWidget* s;
    QRect r;  // on its page `s`, clipped by its panels
};

}  // namespace

QStringList Nachodzace(QWidget* okno) {
    QStringList w;
    // the open frames over the content, and the choices (a print choice's frame of buttons
    // alone), which lie over a list's rows by their own rule (WyborWydrukuZakrywa)
    QList<QWidget*> ramki = RamkiNadTrescia(okno);
    for (QWidget* f : okno->findChildren<QWidget*>())
        if (f->window() == okno && f->isVisibleTo(okno) && !ramki.contains(f) && RamkaWyboru(f)) ramki << f;
    QList<Miejsce> m;
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (k->window() != okno || !k->isVisibleTo(okno) || !kontrolka(k, okno) || ramki.contains(k) || podRamkaOkna(k, ramki, okno))
            continue;
        QWidget* s = strona(k, okno);
        const QRect r = przyciete(RysowanaCzesc(k, s), k, s);
        if (!r.isEmpty()) m << Miejsce{k, s, r};
    }
    for (qsizetype i = 0; i < m.size(); ++i)
        for (qsizetype j = i + 1; j < m.size(); ++j) {
            const Miejsce& a = m[i];
            const Miejsce& b = m[j];
            if (a.k->isAncestorOf(b.k) || b.k->isAncestorOf(a.k)) continue;
            QRect ra = a.r, rb = b.r;
            if (a.s != b.s) {
                // on two pages (or a page and the window): where each shows in the window
                ra = przyciete(QRect(a.s->mapTo(okno, ra.topLeft()), ra.size()), a.s, okno);
                rb = przyciete(QRect(b.s->mapTo(okno, rb.topLeft()), rb.size()), b.s, okno);
            }
            const QRect wspolne = ra & rb;
            // a pixel's touch of two frames is no overlap
            if (wspolne.width() < 3 || wspolne.height() < 3) continue;
            w << QStringLiteral("%1 at %2 over %3 at %4").arg(OpisKontrolki(a.k), OpisMiejsca(ra), OpisKontrolki(b.k), OpisMiejsca(rb));
        }
    return w;
}

QStringList PrzyKrawedzi(QWidget* okno) {
    QStringList w;
    const QList<QWidget*> ramki = RamkiNadTrescia(okno);
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (k->window() != okno || !k->isVisibleTo(okno) || !kontrolka(k, okno) || qobject_cast<QLabel*>(k) || strona(k, okno) != okno)
            continue;
        bool wRamce = false;
        for (const QWidget* f : ramki) wRamce |= f == k || f->isAncestorOf(k);
        if (wRamce) continue;
        const QRect r = przyciete(QRect(k->mapTo(okno, QPoint(0, 0)), k->size()), k, okno);
        if (r.isEmpty()) continue;
        if (r.left() < 2 || r.top() < 2 || r.right() > okno->width() - 3 || r.bottom() > okno->height() - 3)
            w << QStringLiteral("%1 at %2 touches the window's border (%3×%4)").arg(OpisKontrolki(k), OpisMiejsca(r)).arg(okno->width()).arg(okno->height());
    }
    // an open frame over the content (not on a scrolled page) its border whole inside the
    // window's, and its own controls off its border (those on a page of the frame scroll)
    for (QWidget* f : ramki) {
        if (strona(f, okno) != okno) continue;
        const QRect rf(f->mapTo(okno, QPoint(0, 0)), f->size());
        const QString nazwa = f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName();
        if (rf.left() < 2 || rf.top() < 2 || rf.right() > okno->width() - 3 || rf.bottom() > okno->height() - 3)
            w << QStringLiteral("the open frame %1 at %2 reaches the window's border (%3×%4)").arg(nazwa, OpisMiejsca(rf)).arg(okno->width()).arg(okno->height());
        for (QWidget* k : f->findChildren<QWidget*>()) {
            if (k->window() != okno || !k->isVisibleTo(okno) || !kontrolka(k, okno) || qobject_cast<QLabel*>(k) || strona(k, okno) != okno)
                continue;
            const QRect r(k->mapTo(f, QPoint(0, 0)), k->size());
            if (r.left() < 2 || r.top() < 2 || r.right() > f->width() - 3 || r.bottom() > f->height() - 3)
                w << QStringLiteral("%1 at %2 touches the border of its frame %3 (%4×%5)").arg(OpisKontrolki(k), OpisMiejsca(r), nazwa).arg(f->width()).arg(f->height());
        }
    }
    return w;
}

QStringList ListyBezWiersza(QWidget* okno) {
    QStringList w;
    for (QAbstractItemView* v : okno->findChildren<QAbstractItemView*>()) {
        if (v->window() != okno || !v->isVisibleTo(okno) || qobject_cast<QHeaderView*>(v) || qobject_cast<QComboBox*>(v->parentWidget()) ||
            qobject_cast<QComboBox*>(v->parentWidget() ? v->parentWidget()->parentWidget() : nullptr))
            continue;
        bool czesc = false;
        for (const QWidget* p = v->parentWidget(); p && p != okno && !czesc; p = p->parentWidget()) czesc = qobject_cast<const QComboBox*>(p);
        if (czesc) continue;
        // its headings, a row and the scroll bar under them, inside its frame
        auto* t = qobject_cast<QTableView*>(v);
        const int naglowek = t && t->horizontalHeader()->isVisible() ? t->horizontalHeader()->height() : 0;
        const int wiersz = t ? t->verticalHeader()->defaultSectionSize() : v->fontMetrics().height();
        const int pasek = v->horizontalScrollBar()->isVisible() ? v->horizontalScrollBar()->height() : 0;
        const int trzeba = naglowek + wiersz + pasek + 2 * v->frameWidth();
        if (v->height() < trzeba)
            w << QStringLiteral("%1 %2 px high shows no row (its headings, a row and its scroll bar take %3 px)")
                     .arg(OpisKontrolki(v))
                     .arg(v->height())
                     .arg(trzeba);
    }
    return w;
}

QStringList PaskiBezPrzewijania(QWidget* okno) {
    QStringList w;
    for (QAbstractScrollArea* a : okno->findChildren<QAbstractScrollArea*>()) {
        if (a->window() != okno || !a->isVisibleTo(okno) || !(qobject_cast<QPlainTextEdit*>(a) || qobject_cast<QTextEdit*>(a))) continue;
        for (const QScrollBar* b : {a->verticalScrollBar(), a->horizontalScrollBar()})
            if (b->isVisibleTo(okno) && b->maximum() <= b->minimum())
                w << QStringLiteral("%1 shows a scroll bar with nothing to scroll").arg(OpisKontrolki(a));
    }
    return w;
}

QStringList WyboryOdPrzyciskow(QWidget* okno) {
    QStringList w;
    for (QWidget* r : okno->findChildren<QWidget*>()) {
        QWidget* b = PrzyciskWyboru(r);
        if (!b || !r->isVisibleTo(okno) || !b->isVisibleTo(okno) || !RamkaWyboru(r)) continue;
        const QRect g(r->mapTo(okno, QPoint(0, 0)), r->size());
        const QRect p(b->mapTo(okno, QPoint(0, 0)), b->size());
        // an edge against the button's left or right edge (level with it, or above or under it
        // over a list's rows), or against its top or foot along its width (a few pixels of play)
        const auto blisko = [](int a, int c) { return std::abs(a - c) <= 3; };
        const bool obok = blisko(g.right() + 1, p.left()) || blisko(p.right() + 1, g.left()) ||
                          ((blisko(g.bottom() + 1, p.top()) || blisko(p.bottom() + 1, g.top())) && g.left() <= p.right() && g.right() >= p.left());
        if (!obok)
            w << QStringLiteral("%1 at %2 stands away from its button %3 at %4").arg(OpisKontrolki(r), OpisMiejsca(g), OpisKontrolki(b), OpisMiejsca(p));
    }
    return w;
}

QStringList WadyRozmiaru(QWidget* okno) {
    QApplication::processEvents();
    QStringList w = NieczytelneKontrolki(okno) + ZawijaneNizszeNizTekst(okno);
    w << PozaEkranem(okno, QStringLiteral("the window")) << Nachodzace(okno) << PrzyciskiStykajace(okno) << PrzyKrawedzi(okno)
      << PodpisyDalekoOdPol(okno) << PrzyciskiRzeduRozdzielone(okno) << TekstyPrzyRamce(okno) << ListyBezWiersza(okno)
      << WyboryOdPrzyciskow(okno) << LiczbySzerszeNizWartosci(okno) << NapisyUcieteBezPodpowiedzi(okno) << PaskiBezPrzewijania(okno)
      << RamkiListyNadInnymi(okno) << WyboryDalekoOdPol(okno) << DlugosciRozciagniete(okno) << ListyUcietePrzyMiejscu(okno);
    return w;
}

namespace {

// The heights (top and foot, in `gdzie`'s coordinates) the page `gdzie` of the window shows
// something at: each visible control standing on it (not on a page it scrolls further) that
// shows anything, each frame, group, page of tabs or scrolled view; `ramki` the open frames over
// its content. `naStronie` is the page (strona) its controls stand on: the window's own, or the
// one a frame holding `gdzie` stands on.
QList<std::pair<int, int>> zajeteWysokosci(QWidget* gdzie, QWidget* okno, const QWidget* naStronie, const QList<QWidget*>& ramki) {
    QList<std::pair<int, int>> zajete;
    for (QWidget* k : gdzie->findChildren<QWidget*>()) {
        if (k->window() != okno || !k->isVisibleTo(gdzie) || strona(k, okno) != naStronie) continue;
        const auto* f = qobject_cast<const QFrame*>(k);
        const bool cos = kontrolka(k, okno) || ramki.contains(k) || qobject_cast<QTabWidget*>(k) || qobject_cast<QTabBar*>(k) || qobject_cast<QAbstractScrollArea*>(k) ||
                         qobject_cast<QToolButton*>(k) || qobject_cast<QMenuBar*>(k) || qobject_cast<QToolBar*>(k) || (f && !qobject_cast<const QLabel*>(f) && f->frameShape() != QFrame::NoFrame);
        if (!cos) continue;
        const QRect r = przyciete(QRect(k->mapTo(gdzie, QPoint(0, 0)), k->size()), k, gdzie);
        if (!r.isEmpty()) zajete << std::pair{r.top(), r.bottom()};
    }
    std::sort(zajete.begin(), zajete.end());
    return zajete;
}

}  // namespace

QStringList PustePasmaWPoprzek(QWidget* okno, int najwyzej) {
    // the heights the window's page shows something at, from top to foot
    const QList<std::pair<int, int>> zajete = zajeteWysokosci(okno, okno, okno, RamkiNadTrescia(okno));
    if (zajete.isEmpty()) return {};
    QStringList w;
    const auto pas = [&](int od, int doKonca, const char* gdzie) {
        if (doKonca - od + 1 > najwyzej)
            w << QStringLiteral("an empty band across the window %1 from y=%2 to y=%3 (%4 px, the window %5×%6)")
                     .arg(QLatin1String(gdzie))
                     .arg(od)
                     .arg(doKonca)
                     .arg(doKonca - od + 1)
                     .arg(okno->width())
                     .arg(okno->height());
    };
    pas(0, zajete.first().first - 1, "above its first control");
    int dol = zajete.first().second;
    for (const auto& [gora, spod] : std::as_const(zajete)) {
        if (gora > dol + 1) pas(dol + 1, gora - 1, "between its controls");
        dol = std::max(dol, spod);
    }
    pas(dol + 1, okno->height() - 1, "below its last control");
    return w;
}

QStringList PustePasmaWRamkach(QWidget* okno, int najwyzej) {
    QStringList w;
    for (QWidget* r : RamkiNadTrescia(okno)) {
        if (!r->isVisibleTo(okno) || RamkaWyboru(r)) continue;
        // (the frame's scrolled page, where its content went onto one)
        QWidget* gdzie = r;
        const QWidget* naStronie = strona(r, okno);
        if (auto* s = r->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly); s && s->widget())
            naStronie = gdzie = s->widget();
        const QList<std::pair<int, int>> zajete = zajeteWysokosci(gdzie, okno, naStronie, {});
        int dol = zajete.isEmpty() ? 0 : zajete.first().second;
        for (const auto& [gora, spod] : std::as_const(zajete)) {
            if (gora > dol + 1 + najwyzej)
                w << QStringLiteral("an empty band across the open frame %1 between its controls from y=%2 to y=%3 (%4 px, the frame %5×%6)")
                         .arg(r->objectName())
                         .arg(dol + 1)
                         .arg(gora - 1)
                         .arg(gora - dol - 1)
                         .arg(r->width())
                         .arg(r->height());
            dol = std::max(dol, spod);
        }
    }
    return w;
}

QSize PrzeciagnietyDo(QWidget* okno, QSize rozmiar) {
    okno->resize(rozmiar.expandedTo(QSize(1, 1)));
    QApplication::processEvents();
    return okno->size();
}

namespace {

// The lists of the window a clerk reads (not a list's drop-down, a heading, a part of another).
QList<QAbstractItemView*> listyOkna(QWidget* okno) {
    QList<QAbstractItemView*> l;
    for (QAbstractItemView* v : okno->findChildren<QAbstractItemView*>()) {
        bool czesc = false;
        for (const QWidget* p = v->parentWidget(); p && p != okno && !czesc; p = p->parentWidget())
            czesc = qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p);
        if (!czesc && v->window() == okno && v->isVisibleTo(okno) && v->width() > 0 && v->height() > 0) l << v;
    }
    return l;
}

// Where each visible control of the window stands on its page (scrolled where the window
// scrolls it: the place on the page, not the scroll, is the layout's).
QHash<QWidget*, QRect> miejscaKontrolek(QWidget* okno) {
    QHash<QWidget*, QRect> m;
    for (QWidget* k : okno->findChildren<QWidget*>())
        if (k->window() == okno && k->isVisibleTo(okno) && kontrolka(k, okno)) {
            const QWidget* s = strona(k, okno);
            m.insert(k, QRect(k->mapTo(s, QPoint(0, 0)), k->size()));
        }
    return m;
}

// Under a window manager, the window waited for until the manager's answers to its resizes
// have come (the window standing still at its size, what answers its size done); at once
// elsewhere.
void doczekajSpoczynku(QWidget* okno) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QSize bylo;
    for (int i = 0, stoi = 0; i < 50 && stoi < 3; ++i) {
        QThread::msleep(20);
        QApplication::processEvents();
        stoi = okno->size() == bylo ? stoi + 1 : 0;
        bylo = okno->size();
    }
}

// The window resized and, under a window manager, waited for until the manager's answers to
// this and any earlier resize have come (the window standing still at its size).
void ustalRozmiar(QWidget* okno, QSize rozmiar, bool czekaj = true) {
    if (okno->size() == rozmiar && !czekaj) return;
    okno->resize(rozmiar);
    QApplication::processEvents();
    if (!czekaj) return;
    doczekajSpoczynku(okno);
    if (okno->size() != rozmiar) {
        okno->resize(rozmiar);
        QApplication::processEvents();
    }
}

// Whether the window system has answered a change of the window's state: the toolkit takes
// the state it is asked for at once, the window system's own word on it comes as a
// spontaneous state change of the native window.
class OdpowiedzStanu : public QObject {
public:
    explicit OdpowiedzStanu(QWindow* w) : okno_(w) {
        if (okno_) okno_->installEventFilter(this);
    }
    ~OdpowiedzStanu() override {
        if (okno_) okno_->removeEventFilter(this);
    }
    bool jest() const { return jest_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == okno_ && e->type() == QEvent::WindowStateChange && e->spontaneous()) jest_ = true;
        return false;
    }

private:
    QPointer<QWindow> okno_;
    bool jest_ = false;
};

// The window's state changed (maximised, made normal again), waited for until the window
// system has done it (its answer, or the window at another size) and the window stands
// still.
void zmienStan(QWidget* okno, Qt::WindowStates stan) {
    const QSize przedtem = okno->size();
    const OdpowiedzStanu odpowiedz(okno->windowHandle());
    okno->setWindowState(stan);
    QSize bylo;
    for (int i = 0, stoi = 0; i < 100 && stoi < 3; ++i) {
        QApplication::processEvents();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) break;
        QThread::msleep(20);
        const bool zrobione = odpowiedz.jest() || okno->size() != przedtem;
        stoi = zrobione && okno->size() == bylo && ((okno->windowState() & Qt::WindowMaximized) == (stan & Qt::WindowMaximized)) ? stoi + 1 : 0;
        bylo = okno->size();
    }
    QApplication::processEvents();
}

// Under a window manager, the window's frame waited for until it stands still where the
// program's fit and the manager put it after a resize (a machine busy with the rest of the
// suite may answer late): its place is the manager's word, not the toolkit's of a moment ago.
void ramkaOsiadla(QWidget* okno) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QRect bylo;
    for (int i = 0, stoi = 0; i < 100 && stoi < 3; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
        const QRect r = ZasiegOkna(okno);
        stoi = r == bylo ? stoi + 1 : 0;
        bylo = r;
    }
}

// Each control (at most a few told) not at the place it had in `miejsca`, headed by `jak`.
QStringList PrzesunieteKontrolki(QWidget* okno, const QHash<QWidget*, QRect>& miejsca, const QString& jak) {
    QStringList w;
    const QHash<QWidget*, QRect> potem = miejscaKontrolek(okno);
    int roznych = 0;
    for (auto i = miejsca.cbegin(); i != miejsca.cend(); ++i) {
        const QRect r = potem.value(i.key());
        if (r == i.value() || ++roznych > 4) continue;
        w << QStringLiteral("%1: %2 at %3, was at %4")
                 .arg(jak, OpisKontrolki(i.key()), r.isNull() ? QStringLiteral("nowhere") : OpisMiejsca(r), OpisMiejsca(i.value()));
    }
    return w;
}

// The window, standing at its size, taken through other sizes of the working area and back
// (a drag of the clerk's, a manager's answers in between): each control not where it stood
// at this size, its place a matter of the size alone. Offscreen, where a resize costs
// nothing; under a window manager, and at the size it stood at before it was dragged small,
// the restore after maximising stands for it.
QStringList PrzezInneRozmiary(QWidget* okno, const QString& stan) {
    const QSize obszar = ObszarEkranu(okno).marginsRemoved(RamkaOkna(okno)).size();
    if (QGuiApplication::platformName() == QLatin1String("xcb") || obszar.isEmpty()) return {};
    const QSize stal = okno->size();
    const QHash<QWidget*, QRect> miejsca = miejscaKontrolek(okno);
    const QSize od = okno->minimumSize().expandedTo(QSize(1, 1)).boundedTo(obszar);
    static constexpr std::array<std::pair<int, int>, 3> Czesci{{{1, 6}, {6, 2}, {8, 8}}};
    for (const auto& [x, y] : Czesci) {
        const QSize przez(od.width() + (obszar.width() - od.width()) * x / 8, od.height() + (obszar.height() - od.height()) * y / 8);
        okno->resize(przez);
        QApplication::processEvents();
        okno->resize(stal);
        QApplication::processEvents();
        if (okno->size() != stal) break;
        const QStringList l =
            PrzesunieteKontrolki(okno, miejsca, QStringLiteral("%1 dragged to %2×%3 and back").arg(stan).arg(przez.width()).arg(przez.height()));
        if (!l.isEmpty()) return l;
    }
    return {};
}

}  // namespace

QStringList WadyRosniecia(QWidget* okno, const QString& stan) {
    if (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return {};
    QStringList w;
    const QSize byl = okno->size();
    // dragged larger, as far as the working area lets it
    const QSize obszar = ObszarEkranu(okno).marginsRemoved(RamkaOkna(okno)).size();
    const QSize wiecej = obszar.isEmpty() ? byl + QSize(200, 150) : (byl + QSize(200, 150)).boundedTo(obszar);
    const QList<QAbstractItemView*> listy = listyOkna(okno);
    QHash<QAbstractItemView*, QSize> przedtem;
    for (QAbstractItemView* l : listy) przedtem.insert(l, l->size());
    const QHash<QWidget*, int> liczby = SzerokosciLiczb(okno);
    // (the toolkit's size at once; the manager's answers waited for once it is given back)
    ustalRozmiar(okno, wiecej, false);
    const QSize jest = okno->size();
    for (const QString& l : LiczbyRosnace(okno, liczby)) w << QStringLiteral("%1 dragged to %2×%3: ").arg(stan).arg(jest.width()).arg(jest.height()) + l;
    if (!listy.isEmpty() && (jest.width() > byl.width() + 40 || jest.height() > byl.height() + 40)) {
        bool rosnie = false;
        for (QAbstractItemView* l : listy)
            rosnie |= l->width() > przedtem.value(l).width() || l->height() > przedtem.value(l).height();
        if (!rosnie)
            w << QStringLiteral("%1 dragged to %2×%3: no list takes the room it was given (%4 stays %5×%6)")
                     .arg(stan)
                     .arg(jest.width())
                     .arg(jest.height())
                     .arg(OpisKontrolki(listy.first()))
                     .arg(listy.first()->width())
                     .arg(listy.first()->height());
        ramkaOsiadla(okno);
        for (const QString& l : WadyRozmiaru(okno))
            w << QStringLiteral("%1 dragged to %2×%3: ").arg(stan).arg(jest.width()).arg(jest.height()) + l;
    }
    ustalRozmiar(okno, byl);
    // maximised and made normal again: every control back where it stood (at the size the
    // window stood at then, which its own fit may have made other than the one it was given)
    const QSize stal = okno->size();
    const QHash<QWidget*, QRect> miejsca = miejscaKontrolek(okno);
    const Qt::WindowStates bylStan = okno->windowState();
    zmienStan(okno, bylStan | Qt::WindowMaximized);
    for (const QString& l : WadyRozmiaru(okno) + NazwyBezMiejsca(okno) + LiczbyRosnace(okno, liczby)) w << stan + QStringLiteral(" maximised: ") + l;
    zmienStan(okno, bylStan);
    // (the manager's last answer waited for: on a busy machine it may come after the window
    // stood still a moment at the size it is given back)
    ustalRozmiar(okno, stal);
    // (and the window guard's own measure of a window made normal again, a moment after it,
    // done before the controls are looked at)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        for (int i = 0; i < 10; ++i) {
            QThread::msleep(20);
            QApplication::processEvents();
        }
        ustalRozmiar(okno, stal);
    }
    // (a window the manager gave back at another size is told as such, not as its controls)
    if (okno->size() != stal)
        return w << QStringLiteral("%1 maximised and restored: the window came back at %2×%3, was %4×%5")
                        .arg(stan)
                        .arg(okno->width())
                        .arg(okno->height())
                        .arg(stal.width())
                        .arg(stal.height());
    return w << PrzesunieteKontrolki(okno, miejsca, stan + QStringLiteral(" maximised and restored"));
}

QStringList MarginesyRamekNierowne(QWidget* okno) {
    QStringList w;
    const QRect wnetrze = okno->rect();
    for (QWidget* r : RamkiNadTrescia(okno)) {
        // (a print choice stands by its button, not by the window's edges)
        if (!r->isVisibleTo(okno) || RamkaWyboru(r)) continue;
        const QRect g(r->mapTo(okno, QPoint(0, 0)), r->size());
        // the sides facing the window's edge: no control of the window between
        const auto wolna = [&](const QRect& pas) {
            for (const QWidget* k : okno->findChildren<QWidget*>()) {
                if (k == r || r->isAncestorOf(k) || k->isAncestorOf(r) || !k->isVisibleTo(okno) || k->isWindow() ||
                    k->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QScrollBar*>(k))
                    continue;
                if (!(qobject_cast<const QAbstractButton*>(k) || qobject_cast<const QLineEdit*>(k) || qobject_cast<const QComboBox*>(k) ||
                      qobject_cast<const QAbstractItemView*>(k) || qobject_cast<const QLabel*>(k)))
                    continue;
                if (pas.intersects(QRect(k->mapTo(okno, QPoint(0, 0)), k->size()))) return false;
            }
            return true;
        };
        struct Bok {
            const char* nazwa;
            int margines;
            QRect pas;
        };
        const Bok boki[] = {
            {"left", g.left(), QRect(0, g.top(), g.left(), g.height())},
            {"right", wnetrze.right() - g.right(), QRect(g.right() + 1, g.top(), wnetrze.right() - g.right(), g.height())},
            {"top", g.top(), QRect(g.left(), 0, g.width(), g.top())},
            {"foot", wnetrze.bottom() - g.bottom(), QRect(g.left(), g.bottom() + 1, g.width(), wnetrze.bottom() - g.bottom())},
        };
        QList<const Bok*> wolne;
        for (const Bok& b : boki)
            if (b.margines >= 0 && wolna(b.pas)) wolne << &b;
        for (const Bok* a : wolne)
            for (const Bok* b : wolne)
                if (a < b && std::abs(a->margines - b->margines) > 4)
                    w << QStringLiteral("%1 keeps %2 px at its %3 and %4 px at its %5")
                             .arg(OpisKontrolki(r))
                             .arg(a->margines)
                             .arg(QLatin1String(a->nazwa))
                             .arg(b->margines)
                             .arg(QLatin1String(b->nazwa));
    }
    return w;
}

RamkiCaleWRysunku::RamkiCaleWRysunku(QWidget* okno) : okno_(okno) {}

void RamkiCaleWRysunku::zdarzenie(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Paint || !o->isWidgetType()) return;
    auto* r = static_cast<QWidget*>(o);
    if (r->isWindow() || r->window() != okno_ || zgloszone_.contains(r) || !(qobject_cast<QGroupBox*>(r) || r->metaObject() == &QFrame::staticMetaObject) ||
        !RamkiNadTrescia(okno_).contains(r))
        return;
    QRect widac(r->mapTo(okno_, QPoint(0, 0)), r->size());
    for (QWidget* p = r->parentWidget(); p; p = p->parentWidget()) {
        widac &= QRect(p->mapTo(okno_, QPoint(0, 0)), p->size());
        if (p == okno_) break;
    }
    if (widac.size() == r->size()) return;
    zgloszone_.insert(r);
    wady << QStringLiteral("%1 drawn %2×%3 of %4×%5 in the window %6×%7")
                .arg(OpisKontrolki(r))
                .arg(widac.width())
                .arg(widac.height())
                .arg(r->width())
                .arg(r->height())
                .arg(okno_->width())
                .arg(okno_->height());
}

QStringList WadyKolejnosciKrokow(QWidget* okno, const std::function<bool()>& otworz, const std::function<void()>& zamknij,
                                 const QString& stan) {
    if (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return {};
    const QSize byl = okno->size();
    QStringList w;
    // (what the window's guard does once the event loop is back, done: a least size found
    // again as a frame opens or as the window is made normal)
    const auto osiadz = [] {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    };
    const auto sprawdz = [&](const QString& krok) {
        osiadz();
        QStringList wady = WadyRozmiaru(okno);
        if (wady.size() > 8) {
            const qsizetype ile = wady.size();
            wady = wady.mid(0, 8);
            wady << QStringLiteral("… %1 faults in all").arg(ile);
        }
        for (const QString& l : std::as_const(wady)) w << QStringLiteral("%1 %2 (%3×%4): ").arg(stan, krok).arg(okno->width()).arg(okno->height()) + l;
    };
    const auto najmniejszy = [&] {
        PrzeciagnietyDo(okno, QSize(1, 1));
        osiadz();
    };
    // opened in the window dragged small (and drawn whole from its first picture on)
    najmniejszy();
    std::optional<RamkiCaleWRysunku> rysunek(std::in_place, okno);
    if (!otworz()) {
        okno->resize(byl);
        osiadz();
        return w;
    }
    sprawdz(QStringLiteral("opened at the least size"));
    for (const QString& l : std::as_const(rysunek->wady)) w << QStringLiteral("%1 opened at the least size, as it showed: ").arg(stan) + l;
    rysunek.reset();
    zamknij();
    // opened in the window maximised, then made normal again
    najmniejszy();
    const Qt::WindowStates bylStan = okno->windowState();
    zmienStan(okno, bylStan | Qt::WindowMaximized);
    const bool otwarta = otworz();
    if (otwarta) sprawdz(QStringLiteral("opened maximised"));
    zmienStan(okno, bylStan);
    if (otwarta) {
        sprawdz(QStringLiteral("opened maximised and made normal"));
        najmniejszy();
        sprawdz(QStringLiteral("opened maximised, made normal and dragged to its least size"));
        zamknij();
        najmniejszy();
        sprawdz(QStringLiteral("closed and dragged to its least size"));
    }
    ustalRozmiar(okno, byl);
    osiadz();
    return w;
}

QStringList WadyNajmniejszego(QWidget* okno, const QString& stan) {
    // a maximised window is the window manager's: dragged only once made normal again
    if (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return {};
    // (the size the window's own answer to the click that led here gives it: a frame closed
    // gives its room back a moment after)
    QApplication::processEvents();
    const QSize byl = okno->size();
    QStringList w;
    const auto sprawdz = [&](QSize rozmiar) {
        const QString przy = QStringLiteral("%1 dragged to %2×%3: ").arg(stan).arg(rozmiar.width()).arg(rozmiar.height());
        QStringList wady = WadyRozmiaru(okno);
        // a window with no least size loses everything: its first faults tell enough
        if (wady.size() > 8) {
            const qsizetype ile = wady.size();
            wady = wady.mid(0, 8);
            wady << QStringLiteral("… %1 faults in all").arg(ile);
        }
        QStringList l;
        for (const QString& x : std::as_const(wady)) l << przy + x;
        return l;
    };
    const auto naNajmniejszym = [&](QSize najmniej) {
        QStringList l = sprawdz(najmniej);
        for (const QString& x : PustePasmaWPoprzek(okno) + PustePasmaWRamkach(okno) + MarginesyRamekNierowne(okno))
            l << QStringLiteral("%1 at its least size %2×%3: ").arg(stan).arg(najmniej.width()).arg(najmniej.height()) + x;
        return l;
    };
    // (under a window manager an answer to an earlier resize can still be on its way as the
    // window is first looked at, on a loaded machine, and with it the window guard's least
    // size measured a moment after a restore, 100 ms on: a fault is looked for again once
    // that moment has passed and the window, dragged once more, stands still, and what stays
    // is told)
    const auto poSpoczynku = [&](QStringList wady, QSize cel, const auto& znowu) {
        if (wady.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb")) return wady;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) {
            QThread::msleep(20);
            QApplication::processEvents();
        }
        doczekajSpoczynku(okno);
        PrzeciagnietyDo(okno, cel);
        doczekajSpoczynku(okno);
        return znowu(okno->size());
    };
    const QSize najmniej = PrzeciagnietyDo(okno, QSize(1, 1));
    w << poSpoczynku(naNajmniejszym(najmniej), QSize(1, 1), naNajmniejszym);
    // (where the controls crowd, a place kept from a size before shows the most; at other
    // sizes the restore after maximising, below, looks for it)
    if (w.isEmpty()) w << PrzezInneRozmiary(okno, stan + QStringLiteral(" at its least size"));
    if (const QSize cel = najmniej - QSize(100, 100), nizej = PrzeciagnietyDo(okno, cel); nizej != najmniej)
        w << poSpoczynku(sprawdz(nizej), cel, sprawdz);
    okno->resize(byl);
    QApplication::processEvents();
    // and dragged larger, maximised and restored
    w << WadyRosniecia(okno, stan);
    return w;
}

namespace {

// The room the layout holding `w` leaves about it: its spacing (or its parent's), at least
// the style's.
int odstepUkladu(const QWidget* w) {
    const QWidget* rodzic = w->parentWidget();
    const QLayout* l = rodzic ? rodzic->layout() : nullptr;
    int odstep = l ? l->spacing() : -1;
    if (odstep < 0) odstep = w->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, w);
    return std::max(odstep, 6);
}

// The width a push button needs to show its caption with the style's margins and frame.
int szerokoscNapisu(const QPushButton* b) {
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QString tekst = NapisBezSkrotu(b->text());
    const QSize tresc(b->fontMetrics().horizontalAdvance(tekst), b->fontMetrics().height());
    return b->style()->sizeFromContents(QStyle::CT_PushButton, &o, tresc, b).width();
}

}  // namespace

namespace {

// The window's visible push buttons with a caption that a layout places.
QList<QPushButton*> przyciskiWUkladzie(QWidget* okno) {
    QList<QPushButton*> l;
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->window() == okno && b->isVisibleTo(okno) && !b->text().isEmpty() && !b->objectName().startsWith(QLatin1String("qt_")) &&
            b->parentWidget() && WUkladzie(b->parentWidget()->layout(), b))
            l << b;
    return l;
}

// Whether `b` stands beside another of `przyciski` on its line, a spacing apart.
bool obokInnego(const QPushButton* b, const QList<QPushButton*>& przyciski) {
    const QRect r = b->geometry();
    return std::any_of(przyciski.cbegin(), przyciski.cend(), [&](const QPushButton* c) {
        const QRect g = c->geometry();
        return c != b && c->parentWidget() == b->parentWidget() && r.center().y() >= g.top() && r.center().y() <= g.bottom() &&
               (std::abs(g.left() - r.right()) <= 12 || std::abs(r.left() - g.right()) <= 12);
    });
}

// Whether `a` and `b` stand one under the other in one column: one panel, one left edge, a
// spacing apart, of one kind (small or not), neither of them one of a row of buttons under a
// wider one.
bool wStosie(const QPushButton* a, const QPushButton* b, const QList<QPushButton*>& przyciski) {
    // (a small button, MalyPrzycisk, beside its box, not one of a column of buttons)
    if (a == b || a->parentWidget() != b->parentWidget() || MalyPrzycisk(a) != MalyPrzycisk(b)) return false;
    const QRect ra = a->geometry(), rb = b->geometry();
    if (std::abs(ra.left() - rb.left()) > 2 || !(std::abs(rb.top() - ra.bottom()) <= 12 || std::abs(ra.top() - rb.bottom()) <= 12))
        return false;
    return !obokInnego(ra.width() < rb.width() ? a : b, przyciski);
}

}  // namespace

QStringList PrzyciskiSzerszeNizNapis(QWidget* okno) {
    QStringList w;
    const QList<QPushButton*> przyciski = przyciskiWUkladzie(okno);
    for (QPushButton* b : przyciski) {
        // (a stacked button as wide as the widest caption of its column)
        int napis = szerokoscNapisu(b);
        for (const QPushButton* c : przyciski)
            if (wStosie(b, c, przyciski)) napis = std::max(napis, szerokoscNapisu(c));
        const int trzeba = napis + 2 * odstepUkladu(b);
        if (b->width() > 2 * trzeba && b->width() > trzeba + 60)
            w << QStringLiteral("%1 %2 px wide, its caption needs %3").arg(OpisKontrolki(b)).arg(b->width()).arg(trzeba);
        // a button of a sign alone beside its box: about as wide as the sign
        else if (const int znak = std::max(SzerokoscNapisuPrzycisku(b), b->height()); MalyPrzycisk(b) && b->width() > znak + 12)
            w << QStringLiteral("%1 %2 px wide, its sign needs %3").arg(OpisKontrolki(b)).arg(b->width()).arg(znak);
    }
    return w;
}

namespace {

// `f` for each pair of the buttons of one panel.
void paryPanelu(const QList<QPushButton*>& przyciski, const std::function<void(const QPushButton*, const QPushButton*)>& f) {
    for (qsizetype i = 0; i < przyciski.size(); ++i)
        for (qsizetype j = i + 1; j < przyciski.size(); ++j)
            if (przyciski[i]->parentWidget() == przyciski[j]->parentWidget()) f(przyciski[i], przyciski[j]);
}

}  // namespace

QStringList PrzyciskiNierowne(QWidget* okno) {
    QStringList w;
    const QList<QPushButton*> przyciski = przyciskiWUkladzie(okno);
    paryPanelu(przyciski, [&](const QPushButton* a, const QPushButton* b) {
            const QRect ra = a->geometry(), rb = b->geometry();
            if (wStosie(a, b, przyciski) && std::abs(ra.width() - rb.width()) > 2)
                w << QStringLiteral("%1 %2 px wide stacked with %3 %4 px wide").arg(OpisKontrolki(a)).arg(ra.width()).arg(OpisKontrolki(b)).arg(rb.width());
            // one beside the other on a line, a spacing apart
            const bool rzad = ra.center().y() >= rb.top() && ra.center().y() <= rb.bottom() &&
                              (std::abs(rb.left() - ra.right()) <= 12 || std::abs(ra.left() - rb.right()) <= 12);
            if (rzad && std::abs(ra.height() - rb.height()) > 2)
                w << QStringLiteral("%1 %2 px high beside %3 %4 px high").arg(OpisKontrolki(a)).arg(ra.height()).arg(OpisKontrolki(b)).arg(rb.height());
        });
    return w;
}

QStringList PrzyciskiOknaNierowne(QWidget* okno) {
    QList<QPushButton*> przyciski = przyciskiWUkladzie(okno);
    przyciski.removeIf([](const QPushButton* b) { return b->text().contains(QLatin1Char('\n')) || MalyPrzycisk(b); });
    const auto najwyzszy = std::max_element(przyciski.cbegin(), przyciski.cend(), [](const QPushButton* a, const QPushButton* b) {
        return a->height() < b->height();
    });
    QStringList w;
    for (const QPushButton* b : std::as_const(przyciski))
        if ((*najwyzszy)->height() - b->height() > 2)
            w << QStringLiteral("%1 %2 px high, %3 of its window %4 px").arg(OpisKontrolki(b)).arg(b->height()).arg(OpisKontrolki(*najwyzszy)).arg((*najwyzszy)->height());
    return w;
}

namespace {

// A row's items in order, those of the rows split off it (named after it …Dalej) after its own.
// (`dalsze`: the window's rows by their names, those split off others, …Dalej; a name two
// rows bear looked up as a search of the window finds it)
QList<QLayoutItem*> elementyRzedu(QWidget* okno, QBoxLayout* rzad, const QHash<QString, QBoxLayout*>& dalsze) {
    QList<QLayoutItem*> e;
    for (QBoxLayout* r = rzad; r;) {
        for (int i = 0; i < r->count(); ++i) e << r->itemAt(i);
        if (r->objectName().isEmpty()) break;
        const QString dalej = r->objectName() + QStringLiteral("Dalej");
        const auto it = dalsze.constFind(dalej);
        r = it == dalsze.cend() ? nullptr : *it ? *it : okno->findChild<QBoxLayout*>(dalej);
    }
    return e;
}

}  // namespace

QStringList PrzyciskiRzeduRozdzielone(QWidget* okno) {
    QStringList w;
    const QList<QBoxLayout*> rzedy = okno->findChildren<QBoxLayout*>();
    QHash<QString, QBoxLayout*> dalsze;
    for (QBoxLayout* r : rzedy)
        if (r->objectName().endsWith(QLatin1String("Dalej"))) dalsze.insert(r->objectName(), dalsze.contains(r->objectName()) ? nullptr : r);
    for (QBoxLayout* rzad : rzedy) {
        if (rzad->direction() != QBoxLayout::LeftToRight || rzad->objectName().endsWith(QLatin1String("Dalej")) ||
            !rzad->parentWidget() || rzad->parentWidget()->window() != okno)
            continue;
        static const QRegularExpression rekordu(QStringLiteral("^Com(Dodaj|Popraw|Usun)"));
        const QPushButton* poprzedni = nullptr;
        for (QLayoutItem* e : elementyRzedu(okno, rzad, dalsze)) {
            if (!e->spacerItem() && e->isEmpty()) continue;  // hidden
            auto* b = qobject_cast<QPushButton*>(e->widget());
            if (b && !rekordu.match(b->objectName()).hasMatch()) b = nullptr;
            if (b && poprzedni && b->isVisibleTo(okno) && poprzedni->isVisibleTo(okno)) {
                const int ya = poprzedni->mapTo(okno, QPoint(0, 0)).y(), yb = b->mapTo(okno, QPoint(0, 0)).y();
                if (std::abs(ya - yb) > 2)
                    w << QStringLiteral("%1 and %2, next to each other in one row, stand in two lines (at y %3 and %4)")
                             .arg(OpisKontrolki(poprzedni), OpisKontrolki(b))
                             .arg(ya)
                             .arg(yb);
            }
            poprzedni = b;
        }
    }
    // (an entry or search frame: a print choice of buttons alone stands beside its button over
    // whatever lies there)
    QList<QWidget*> ramki = RamkiNadTrescia(okno);
    ramki.removeIf([](const QWidget* r) {
        for (const QWidget* k : r->findChildren<QWidget*>())
            if (k->isVisibleTo(r) && !qobject_cast<const QPushButton*>(k) &&
                (qobject_cast<const QAbstractButton*>(k) || qobject_cast<const QLineEdit*>(k) || qobject_cast<const QComboBox*>(k) ||
                 qobject_cast<const QPlainTextEdit*>(k)))
                return false;
        return true;
    });
    if (ramki.isEmpty()) return w;
    const auto wOknie = [okno](const QWidget* k) { return QRect(k->mapTo(okno, QPoint(0, 0)), k->size()); };
    QList<QPushButton*> przyciski;
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->window() == okno && b->isVisibleTo(okno) &&
            std::none_of(ramki.begin(), ramki.end(), [b](const QWidget* r) { return r->isAncestorOf(b); }))
            przyciski << b;
    for (const QPushButton* a : przyciski)
        for (const QPushButton* b : przyciski) {
            const QRect ra = wOknie(a), rb = wOknie(b);
            // b right of a on its line, a spacing apart
            if (a->parentWidget() != b->parentWidget() || std::abs(ra.top() - rb.top()) > 1 ||
                std::abs(ra.height() - rb.height()) > 2 || rb.left() <= ra.right() || rb.left() - ra.right() > 12)
                continue;
            for (const QWidget* r : ramki) {
                const QRect rr = wOknie(r);
                if (rr.contains(ra) != rr.contains(rb))
                    w << QStringLiteral("%1 and %2 side by side in one row, one under the frame %3 and the other beside it")
                             .arg(OpisKontrolki(a), OpisKontrolki(b), r->objectName());
            }
        }
    return w;
}

QStringList PrzyciskiStykajace(QWidget* okno) {
    QStringList w;
    QList<QPushButton*> przyciski;
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->window() == okno && b->isVisibleTo(okno) && kontrolka(b, okno)) przyciski << b;
    paryPanelu(przyciski, [&](const QPushButton* a, const QPushButton* b) {
            const QRect ra = a->geometry(), rb = b->geometry();
            // (their edges a pixel apart or less; one over the other is Nachodzace's)
            const auto styka = [](int od, int koniec) { return od - koniec - 1 >= 0 && od - koniec - 1 <= 1; };
            const bool wiersz = std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top()) >= std::min(ra.height(), rb.height()) / 2;
            const bool kolumna = std::min(ra.right(), rb.right()) - std::max(ra.left(), rb.left()) >= std::min(ra.width(), rb.width()) / 2;
            if ((wiersz && (styka(rb.left(), ra.right()) || styka(ra.left(), rb.right()))) ||
                (kolumna && (styka(rb.top(), ra.bottom()) || styka(ra.top(), rb.bottom()))))
                w << QStringLiteral("%1 at %2 touches %3 at %4").arg(OpisKontrolki(a), OpisMiejsca(ra), OpisKontrolki(b), OpisMiejsca(rb));
        });
    return w;
}

namespace {

// Whether `c` shows the clerk anything: an empty caption is room left empty.
bool cosPokazuje(const QWidget* c) {
    if (auto* l = qobject_cast<const QLabel*>(c)) return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
    return true;
}

// The lowest point of what the window shows (its visible controls), in its coordinates.
int dolTresci(QWidget* okno) {
    int dol = 0;
    for (QWidget* k : okno->findChildren<QWidget*>())
        if (k->window() == okno && k->isVisibleTo(okno) && kontrolka(k, okno) && cosPokazuje(k) &&
            strona(k, okno) == okno)
            dol = std::max(dol, k->mapTo(okno, QPoint(0, k->height() - 1)).y());
    return dol;
}

}  // namespace

QStringList PustePasy(QWidget* okno) {
    QStringList w;
    bool rosnaca = false;
    int wiersz = 0;
    for (QTableView* t : okno->findChildren<QTableView*>()) {
        QWidget* panel = t->parentWidget();
        if (t->window() != okno || !t->isVisibleTo(okno) || !panel || !WUkladzie(panel->layout(), t) ||
            t->maximumHeight() <= t->height())
            continue;
        rosnaca = true;
        const QRect r = t->geometry();
        int dol = panel->contentsRect().bottom() - (panel->layout() ? panel->layout()->contentsMargins().bottom() : 0);
        for (QWidget* c : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (c == t || c->isWindow() || !c->isVisibleTo(panel) || !cosPokazuje(c)) continue;
            const QRect g = c->geometry();
            if (g.top() > r.bottom() && g.left() <= r.right() && g.right() >= r.left()) dol = std::min(dol, g.top() - 1);
        }
        wiersz = std::max(wiersz, t->verticalHeader()->defaultSectionSize());
        const int odstep = panel->layout() && panel->layout()->spacing() > 0 ? panel->layout()->spacing() : 6;
        const int pusto = dol - r.bottom();
        if (pusto > wiersz + 2 * odstep)
            w << QStringLiteral("%1 at %2 leaves %3 px empty under it (a row is %4 px)").arg(OpisKontrolki(t), OpisMiejsca(r)).arg(pusto).arg(wiersz);
    }
    // a laid-out window whose lists could grow leaving its foot empty
    if (rosnaca && okno->layout() && !okno->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly)) {
        const int dol = okno->height() - 1 - okno->layout()->contentsMargins().bottom();
        const int pusto = dol - dolTresci(okno);
        if (pusto > wiersz + 2 * std::max(6, okno->layout()->spacing()))
            w << QStringLiteral("the window leaves %1 px empty at its foot (a row is %2 px)").arg(pusto).arg(wiersz);
    }
    return w;
}

QStringList NapisyRazem(QWidget* okno) {
    QStringList w;
    QList<QLabel*> napisy;
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        const QString t = l->text();
        if (l->window() == okno && l->isVisibleTo(okno) && !l->wordWrap() && l->pixmap().isNull() && kontrolka(l, okno) &&
            std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            napisy << l;
    }
    for (const QLabel* a : std::as_const(napisy))
        for (const QLabel* b : std::as_const(napisy)) {
            if (a == b || a->parentWidget() != b->parentWidget()) continue;
            const QRect ra = RysowanaCzesc(a, a->parentWidget()), rb = RysowanaCzesc(b, b->parentWidget());
            if (rb.left() <= ra.right() - 2 || ra.center().y() < rb.top() || ra.center().y() > rb.bottom()) continue;
            if (rb.left() - ra.right() - 1 < 3) w << QStringLiteral("%1 runs into %2").arg(OpisKontrolki(a), OpisKontrolki(b));
        }
    return w;
}

QStringList NaglowkiNierowne(QWidget* okno) {
    // where each titled group's heading begins, from the group's left edge
    QMap<int, QList<const QGroupBox*>> wciecia;
    for (QGroupBox* g : okno->findChildren<QGroupBox*>()) {
        if (g->window() != okno || !g->isVisibleTo(okno) || g->title().trimmed().isEmpty() || !kontrolka(g, okno)) continue;
        const QStyleOptionGroupBox o = OpcjaGrupy(g);
        const QRect napis = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        QString t = g->title();
        t.remove(QLatin1Char('&'));
        qsizetype odstepy = 0;
        while (odstepy < t.size() && t.at(odstepy).isSpace()) ++odstepy;
        wciecia[napis.left() + g->fontMetrics().horizontalAdvance(t.left(odstepy))] << g;
    }
    int zwykle = 0;
    for (auto i = wciecia.cbegin(); i != wciecia.cend(); ++i)
        if (!wciecia.contains(zwykle) || i.value().size() > wciecia.value(zwykle).size()) zwykle = i.key();
    QStringList w;
    for (auto i = wciecia.cbegin(); i != wciecia.cend(); ++i)
        if (std::abs(i.key() - zwykle) > 2)
            for (const QGroupBox* g : i.value())
                w << QStringLiteral("the heading of %1 begins %2 px into it, the others %3 px").arg(OpisKontrolki(g)).arg(i.key()).arg(zwykle);
    return w;
}

QStringList WadyProporcji(QWidget* okno, const QString& stan) {
    QStringList w = PrzyciskiSzerszeNizNapis(okno) + PrzyciskiNierowne(okno) + PrzyciskiOknaNierowne(okno) + NapisyRazem(okno) +
                    PustePasy(okno) + NaglowkiNierowne(okno);
    for (QString& l : w) l.prepend(stan + QStringLiteral(": "));
    return w;
}

}  // namespace tavrel::test
