#include "platform/desktop/klawisze/escape.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/znak_strazy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace tavrel {

namespace {

// Whether the key is Escape: the key alone, as Qt's dialogs and lists read the cancel
// (QKeySequence::Cancel), so that the rule meets every Escape Qt itself would act on and no
// other (Shift+Escape closes no dialog and no list). The one reading of the key, for a
// window, a frame and an open list alike.
bool jestEscape(const QKeyEvent* k) { return k->matches(QKeySequence::Cancel); }

// What windows said of Escape, kept whether the rule's guard is on or not: the frames'
// closings, the further pages with their frames, the windows' own Escape.
class RegulaEscape : public QObject {
public:
    static RegulaEscape* regula() {
        static RegulaEscape* r = nullptr;
        if (!r) r = new RegulaEscape(qApp);
        return r;
    }
    QHash<const QWidget*, std::function<void()>> zamykanie;
    QHash<const QWidget*, QPointer<QWidget>> strony;  // a further page, its frame
    QHash<const QWidget*, std::function<void()>> escapeOkien;

    // The frame open in the window that Escape closes; none where Escape is the window's.
    QWidget* ramkaEscape(const QWidget* okno) const;
    // Whether Escape reaching the window is the rule's to act on (its guard on: off, the
    // window meets the key itself).
    bool bierzeEscape(const QWidget* okno) const {
        return wlaczona && okno && (strony.contains(okno) || escapeOkien.contains(okno) || ramkaEscape(okno));
    }
    bool wlaczona = false;
    // Escape that no control took, reaching the window: whether the rule acted on it.
    bool escape(QWidget* okno);

private:
    using QObject::QObject;
};

// The button pressed as the clerk presses it from the keyboard (Space down and up), so that
// every guard of the press (the question before typing is dropped) meets it as a key.
void nacisnijZKlawiatury(QAbstractButton* b) { WpiszKlawisz(b, Qt::Key_Space); }

// A button of the frame's own the clerk can press now (none of a frame nested in it) that
// `jaki` accepts.
QAbstractButton* przyciskWlasnyRamki(QWidget* ramka, bool (*jaki)(const QAbstractButton*)) {
    for (QAbstractButton* b : ramka->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || !jaki(b)) continue;
        QWidget* p = b->parentWidget();
        while (p && p != ramka && !RamkaWpisu(p) && !RamkaOtwarta(p)) p = p->parentWidget();
        if (p == ramka) return b;
    }
    return nullptr;
}

bool anulujRamki(const QAbstractButton* b) { return PrzyciskAnuluj(b); }
// A panel's "Zamknij" (ComZamk…, or so captioned whatever its name).
bool zamknijPanelu(const QAbstractButton* b) {
    return b->objectName().startsWith(QLatin1String("ComZamk")) ||
           QString(b->text()).remove(u'&').trimmed() == QLatin1String("Zamknij");
}

QWidget* RegulaEscape::ramkaEscape(const QWidget* okno) const {
    // an entry frame with neither a closing of its window's nor an "Anuluj": as nothing open
    QWidget* r = OtwartaRamkaOkna(okno);
    if (r && RamkaWpisu(r) && RamkaOtwartaDoWpisu(r) && !przyciskWlasnyRamki(r, anulujRamki) && !zamykanie.contains(r)) return nullptr;
    return r;
}

bool RegulaEscape::escape(QWidget* okno) {
    // a further page of a frame: hidden as its collapse buttons hide it, holding what it holds
    if (strony.contains(okno)) {
        okno->hide();
        return true;
    }
    QWidget* r = ramkaEscape(okno);
    if (!r) {
        // nothing open: what the window said Escape does there, else the window's own
        if (const auto e = escapeOkien.value(okno)) {
            e();
            return true;
        }
        return false;
    }
    // as its window closes it, when it says how
    if (const auto z = zamykanie.value(r)) {
        z();
        return true;
    }
    // by its own "Anuluj" (which asks before typing goes), as the clerk presses it
    if (QAbstractButton* b = przyciskWlasnyRamki(r, anulujRamki)) {
        nacisnijZKlawiatury(b);
        return true;
    }
    // a panel by its own "Zamknij"; a choice as it opened, by its button pressed again
    QAbstractButton* b = przyciskWlasnyRamki(r, zamknijPanelu);
    if (!b) b = qobject_cast<QAbstractButton*>(PrzyciskRamki(r));
    if (b && b->isVisible() && b->isEnabled()) nacisnijZKlawiatury(b);
    if (r->isVisible()) r->hide();
    return true;
}

// What a window said of its own closing and keys (ZamykanieOkna, KlawiszeOkna): a filter on
// the window itself (and on its controls, for the keys met there first), which the
// application's guards, the frame rule and the question before typing is dropped among
// them, meet before it.
class WlasneOkna : public QObject {
public:
    static WlasneOkna* z(QWidget* okno) {
        return ZnakStrazy<WlasneOkna>(okno, Nazwa, [okno] {
            auto* w = new WlasneOkna(okno);
            okno->installEventFilter(w);
            return w;
        });
    }
    std::function<void()> zamknij;
    std::function<bool(const QKeyEvent&)> klawisz;
    bool zKontrolek = false;  // the window's keys met by its controls too, before them
    QHash<const QObject*, std::function<bool(const QKeyEvent&)>> klawiszePol;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* okno = static_cast<QWidget*>(parent());
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (jestEscape(k)) {
                // Escape the rule left to the window: its closing, where it said one
                if (o != okno || !zamknij) return false;
                zamknij();
                e->accept();
                return true;
            }
            // a control's own keys, else the window's (met by its controls where it said so)
            const auto pola = klawiszePol.constFind(o);
            const bool wziety = pola != klawiszePol.cend() ? pola.value()(*k) : klawisz && (o == okno || zKontrolek) && klawisz(*k);
            if (!wziety) return false;
            e->accept();
            return true;
        }
        if (e->type() == QEvent::Close && o == okno && zamknij && !zamyka_ && okno->isVisible()) {
            // a close() the window's closing calls itself closes as a dialog does
            zamyka_ = true;
            zamknij();
            zamyka_ = false;
            e->setAccepted(!okno->isVisible());
            return true;
        }
        return false;
    }

private:
    explicit WlasneOkna(QWidget* okno) : QObject(okno) {}
    static constexpr char Nazwa[] = "tavrelWlasneOkna";
    bool zamyka_ = false;
};

// The rule's guard, among the application's (after the frames' guard, which keeps Tab in an
// open frame, and before the question before typing is dropped, which asks the rule what the
// key does: EscapeZamykaOkno): Escape no control took reaching a window, and a further page
// closed by the window system.
class StrazEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow()) return false;
        auto* w = static_cast<QWidget*>(o);
        RegulaEscape* r = RegulaEscape::regula();
        // Escape that no control took closes the innermost open frame, not its window
        if (e->type() == QEvent::KeyPress && jestEscape(static_cast<QKeyEvent*>(e)) && r->escape(w)) {
            e->accept();
            return true;
        }
        // a further page closed by the window system is hidden as by Escape, asking nothing
        if (e->type() == QEvent::Close && r->strony.contains(w) && e->spontaneous()) {
            e->ignore();
            w->hide();
            return true;
        }
        return false;
    }
};

}  // namespace

void PilnujEscape(bool wlacz) {
    RegulaEscape::regula()->wlaczona = wlacz;
    PrzelaczFiltrAplikacji<StrazEscape>(MiejsceStrazy::Escape, wlacz);
}

void ZamykanieRamki(QWidget* ramka, std::function<void()> zamknij) {
    RegulaEscape* s = RegulaEscape::regula();
    if (!s->zamykanie.contains(ramka))
        QObject::connect(ramka, &QObject::destroyed, s, [s, ramka] { s->zamykanie.remove(ramka); });
    s->zamykanie.insert(ramka, std::move(zamknij));
}

void StronaRamki(QWidget* strona, QWidget* ramka) {
    RegulaEscape* s = RegulaEscape::regula();
    if (!s->strony.contains(strona))
        QObject::connect(strona, &QObject::destroyed, s, [s, strona] { s->strony.remove(strona); });
    s->strony.insert(strona, ramka);
}

QWidget* RamkaStrony(const QWidget* strona) { return RegulaEscape::regula()->strony.value(strona); }

QList<QWidget*> StronyRamki(const QWidget* ramka) {
    QList<QWidget*> l;
    const RegulaEscape* s = RegulaEscape::regula();
    for (auto it = s->strony.cbegin(); it != s->strony.cend(); ++it)
        if (it.value() == ramka) l << const_cast<QWidget*>(it.key());
    return l;
}

void EscapeOkna(QWidget* okno, std::function<void()> escape) {
    RegulaEscape* s = RegulaEscape::regula();
    if (!s->escapeOkien.contains(okno))
        QObject::connect(okno, &QObject::destroyed, s, [s, okno] { s->escapeOkien.remove(okno); });
    s->escapeOkien.insert(okno, std::move(escape));
}

void ZamykanieOkna(QWidget* okno, std::function<void()> zamknij) { WlasneOkna::z(okno)->zamknij = std::move(zamknij); }

void KlawiszeOkna(QWidget* okno, std::function<bool(const QKeyEvent&)> klawisz, bool zKontrolek) {
    WlasneOkna* w = WlasneOkna::z(okno);
    w->klawisz = std::move(klawisz);
    w->zKontrolek = zKontrolek;
    if (zKontrolek)
        for (QWidget* k : okno->findChildren<QWidget*>()) k->installEventFilter(w);
}

void KlawiszePola(QWidget* pole, std::function<bool(const QKeyEvent&)> klawisz) {
    WlasneOkna* w = WlasneOkna::z(pole->window());
    if (!w->klawiszePol.contains(pole))
        QObject::connect(pole, &QObject::destroyed, w, [w, pole] { w->klawiszePol.remove(pole); });
    w->klawiszePol.insert(pole, std::move(klawisz));
    pole->installEventFilter(w);
}

bool EscapeZamykaOkno(const QWidget* okno, const QEvent* e) {
    // what the rule does with Escape asks as it does it (a frame's "Anuluj"), or drops nothing
    // (a frame's further page hidden), whichever guard meets it first
    return e->type() == QEvent::KeyPress && jestEscape(static_cast<const QKeyEvent*>(e)) && !RegulaEscape::regula()->bierzeEscape(okno);
}

bool JestEscape(const QEvent* e) { return e->type() == QEvent::KeyPress && jestEscape(static_cast<const QKeyEvent*>(e)); }

bool EscapeWLiscie(QObject* o, const QEvent* e, const std::function<bool(QWidget*)>& zamknijListe) {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    if (!jestEscape(static_cast<const QKeyEvent*>(e))) return false;
    return zamknijListe(static_cast<QWidget*>(o)->window());
}

}  // namespace tavrel
