#include "platform/desktop/okna/okno_czekania.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/sql/akt.h"
#include "platform/sql/czekanie_na_serwer.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>
#include <utility>

namespace tavrel {

OknoLaczenia::OknoLaczenia(const QString& tekst, const QString& co)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), napis(new QLabel(this)),
      czego(new QLabel(this)), przerwij(new QPushButton(QStringLiteral("&Przerwij"), this)) {
    setObjectName(QStringLiteral("OknoLaczenia"));
    setWindowTitle(QStringLiteral("Tavrel"));
    // Modal to the window manager (kept over the program's windows, which it gives no focus
    // meanwhile), but without a window of its own to block: Qt, blocking the others, would
    // drop what the window system gives them before any filter sees it, the release of a
    // button pressed before the wait too; the wait's filter decides instead (BezWejscia).
    setWindowModality(Qt::WindowModal);
    napis->setObjectName(QStringLiteral("LabelLaczenie"));
    napis->setText(tekst);
    czego->setObjectName(QStringLiteral("LabelCzekanie"));
    czego->setWordWrap(true);
    przerwij->setObjectName(QStringLiteral("ComPrzerwij"));
    // Enter on it presses it, as Space does.
    przerwij->setAutoDefault(true);
    przerwij->hide();
    connect(przerwij, &QPushButton::clicked, this, [this] {
        if (przerwane_) return;
        przerwane_ = true;
        przerwij->setEnabled(false);
        if (przerwano_) przerwano_();
    });
    // Its access key presses it at once: a button's own answer to it (a click shown pressed
    // for a moment, by a timer) would wait for the wait's end, which holds the timers.
    przerwij->installEventFilter(this);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(24, 18, 24, 18);
    uklad->addWidget(napis);
    uklad->addWidget(czego);
    uklad->addWidget(przerwij, 0, Qt::AlignRight);
    ustawCo(co);
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

bool OknoLaczenia::eventFilter(QObject* o, QEvent* e) {
    if (o == przerwij && e->type() == QEvent::Shortcut) {
        przerwij->click();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void OknoLaczenia::ustawCo(const QString& co) {
    czego->setText(co);
    czego->setVisible(!co.isEmpty());
    adjustSize();
}

void OknoLaczenia::pokazPrzerwij() {
    if (!przerwij->isHidden()) return;
    przerwij->show();
    adjustSize();
    // The window's one control takes the keys, so that Space or Enter presses it at once.
    przerwij->setFocus(Qt::OtherFocusReason);
}

namespace {

// What the clerk does to the windows while the wait is shown: dropped (a key, a click, the
// wheel, a window's close), so that nothing of it acts once the wait is over; the waiting
// window's own button alone takes it. What is dropped or let through is decided by the
// window the event is for: the window system hands the clerk's click and keys to a window's
// QWindow first, which is no widget, and only then to the widget under them, so the waiting
// window's QWindow lets them through as its widgets do.
// One thing is kept: the release of a mouse button held down as the wait began, its press
// delivered (a press on "Zapisz" moves the focus out of a box whose look-up waits, and the
// press reaches the button after the wait): held and given to the same window as the act's
// next step once the wait is over (sql::wDalszymAkcie), so that the click the clerk made
// completes then, as it would have without the wait; the buttons pressed during the wait are
// let go unheard, as they were pressed. A window gone meanwhile, or the button pressed again
// before the release is due, takes none; a message box standing then takes it as it takes
// any click on the windows under it.
// The pointer's presses and releases on the waiting window are taken here, "Przerwij" clicked
// by them: Qt pairs a release with the last press it delivered, and a press on this window
// would take the pairing from the press the wait began within, leaving the held release to no
// widget (the click on "Zapisz" would never complete).
class BezWejscia : public QObject {
public:
    explicit BezWejscia(QWidget* okno) : okno(okno), wcisniete(QGuiApplication::mouseButtons()) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (wOknieCzekania(o)) {
            if (o->isWindowType() && myszOknaCzekania(e)) return true;
            return e->type() == QEvent::Close ? (e->ignore(), true) : false;
        }
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
            if (o->isWindowType()) zatrzymajPuszczenie(static_cast<QWindow*>(o), static_cast<QMouseEvent*>(e));
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        // The focus and the activation the waiting window takes are not told to the other
        // windows (a box's work as the focus leaves it runs no statement inside the wait): the
        // focus comes back to the same box once the window goes.
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::FocusAboutToChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::ActivationChange: return true;
        case QEvent::Close:
            if (o->isWindowType() || (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())) {
                e->ignore();
                return true;
            }
            return false;
        default: return false;
        }
    }

private:
    // A press, a double click or a release of a mouse button on the waiting window's own
    // QWindow: "Przerwij" pressed by the left button and clicked as it is let go over it.
    bool myszOknaCzekania(QEvent* e) {
        const QEvent::Type t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease) return false;
        const auto* m = static_cast<const QMouseEvent*>(e);
        auto* przerwij = okno->findChild<QPushButton*>(QStringLiteral("ComPrzerwij"));
        const bool nad = przerwij && przerwij->isVisible() && przerwij->isEnabled() && m->button() == Qt::LeftButton &&
                         przerwij->rect().contains(przerwij->mapFrom(okno, m->position().toPoint()));
        if (t != QEvent::MouseButtonRelease) {
            if (nad) {
                przerwij->setDown(true);
                przerwijWcisniety = true;
            }
            return true;
        }
        if (m->button() == Qt::LeftButton && std::exchange(przerwijWcisniety, false) && przerwij) {
            przerwij->setDown(false);
            if (nad) przerwij->click();
        }
        return true;
    }
    void zatrzymajPuszczenie(QWindow* w, const QMouseEvent* e) {
        if (!(wcisniete & e->button())) return;
        wcisniete &= ~e->button();
        const std::shared_ptr<QMouseEvent> puszczenie(e->clone());
        sql::wDalszymAkcie(w, [w = QPointer<QWindow>(w), puszczenie] {
            // pressed again meanwhile: that press's own release is the one to come
            if (!w || QGuiApplication::mouseButtons() & puszczenie->button()) return;
            QCoreApplication::sendEvent(w, puszczenie.get());
        });
    }

    // Whether `o` is the waiting window, one of its widgets, or its QWindow.
    bool wOknieCzekania(QObject* o) const {
        if (!okno) return false;
        if (o->isWidgetType()) return static_cast<QWidget*>(o)->window() == okno;
        if (o->isWindowType()) return okno->windowHandle() && static_cast<QWindow*>(o) == okno->windowHandle();
        return false;
    }
    QPointer<QWidget> okno;
    Qt::MouseButtons wcisniete;  // held down as the wait began, their release not yet come
    bool przerwijWcisniety = false;  // "Przerwij" pressed by the pointer, not let go yet
};

// The window while a wait shows it, with the hourglass and the input dropped.
class PokazaneCzekanie : public sql::WidokCzekania::Okno {
public:
    PokazaneCzekanie(const QString& tekst, const QString& co, std::function<void()> przerwano)
        : okno(std::make_unique<OknoLaczenia>(tekst, co)), bezWejscia(std::make_unique<BezWejscia>(okno.get())),
          poprzednie(QApplication::activeWindow()) {
        okno->poPrzerwaniu(std::move(przerwano));
        // what every wait standing drops, in its place first of the program's guards
        // (filtr_aplikacji.h), the wait begun last first
        DolaczStraz(MiejsceStrazy::WejscieWCzekaniu, bezWejscia.get(), true);
        okno->show();
        pokazKlepsydre();
    }
    ~PokazaneCzekanie() override {
        OdlaczStraz(bezWejscia.get());
        okno.reset();
        ukryjKlepsydre();
        // The window active before the wait is active again at once, its focus back where it
        // stood (the window system's own activation, a moment later, changes nothing then):
        // the work the wait held back (a focus moved to another box) runs in it, the box the
        // focus leaves hearing of it.
        if (poprzednie && poprzednie->isVisible() && !QApplication::activeWindow()) QApplication::setActiveWindow(poprzednie);
    }
    PokazaneCzekanie(const PokazaneCzekanie&) = delete;
    PokazaneCzekanie& operator=(const PokazaneCzekanie&) = delete;
    void ustawCo(const QString& co) override { okno->ustawCo(co); }
    void pokazPrzerwij() override { okno->pokazPrzerwij(); }

private:
    std::unique_ptr<OknoLaczenia> okno;
    std::unique_ptr<BezWejscia> bezWejscia;
    QPointer<QWidget> poprzednie;
};

class WidokOkien : public sql::WidokCzekania {
public:
    bool zOknami() const override {
        const QCoreApplication* app = QCoreApplication::instance();
        return qobject_cast<const QApplication*>(app) && QThread::currentThread() == app->thread();
    }
    std::unique_ptr<Okno> pokaz(const QString& tekst, const QString& co, std::function<void()> przerwano) override {
        return std::make_unique<PokazaneCzekanie>(tekst, co, std::move(przerwano));
    }
};

}  // namespace

void PokazujCzekanieNaSerwer() {
    static WidokOkien widok;
    sql::ustawWidokCzekania(&widok);
}

void PilnujWejsciaWCzekaniu(bool wlacz) { PilnujMiejsca(MiejsceStrazy::WejscieWCzekaniu, wlacz); }

}  // namespace tavrel
