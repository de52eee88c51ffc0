#include "platform/zmiany_ramek.h"

#include "platform/ekran.h"
#include "platform/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace tavrel {

namespace {

// The values of a frame's boxes, lists and switches, each by its control.
using StanRamki = QHash<const QWidget*, QVariant>;

StanRamki stanRamki(const QWidget* ramka) {
    StanRamki s;
    for (const QWidget* w : ramka->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (!qobject_cast<const QComboBox*>(e->parentWidget())) s.insert(w, e->text());
        } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
            s.insert(w, c->currentText());
        } else if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
            s.insert(w, t->toPlainText());
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable()) {
            s.insert(w, b->isChecked());
        }
    }
    return s;
}

// The guard of one frame: the first key or click inside the open frame keeps its state.
class StrazZmian : public QObject {
public:
    explicit StrazZmian(QWidget* ramka) : QObject(ramka), ramka_(ramka) {
        setObjectName(QStringLiteral("StrazZmian"));
        ramka->installEventFilter(this);
        for (QWidget* w : ramka->findChildren<QWidget*>()) w->installEventFilter(this);
    }
    static StrazZmian* z(const QWidget* ramka) {
        return ramka ? ramka->findChild<StrazZmian*>(QStringLiteral("StrazZmian"), Qt::FindDirectChildrenOnly) : nullptr;
    }
    void zapomnij() { poczatek_.reset(); }
    bool zmieniona() const { return poczatek_ && *poczatek_ != stanRamki(ramka_); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            if (o == ramka_) zapomnij();
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
            if (!poczatek_ && ramka_->isVisible()) poczatek_ = stanRamki(ramka_);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* ramka_;
    std::optional<StanRamki> poczatek_;
};

bool pytanieOPorzucenie() {
    return msg::ask({QStringLiteral("PORZUCENIE ZMIAN"), QStringLiteral("Czy porzucić wprowadzone zmiany?"), msg::Icon::Question,
                     msg::Buttons::YesNo, msg::Answer::No}) == msg::Answer::Yes;
}

// What closes a window with a guarded frame open: Escape that reaches the window itself
// (no control took it) and the window's close. Either asks before what the frame holds is
// dropped: Nie keeps the window, the frame and its typing; Tak lets the window go on as it
// would (cancelling the frame or closing), without a second question. One filter on the
// application, so that it runs before the windows' own handlers of the same events.
class StrazPorzucenia : public QObject {
public:
    static void pilnuj(QWidget* ramka) {
        static StrazPorzucenia* straz = nullptr;
        if (!straz) {
            straz = new StrazPorzucenia(qApp);
            qApp->installEventFilter(straz);
        }
        straz->ramki_ << ramka;
        QObject::connect(ramka, &QObject::destroyed, straz, [r = ramka] { straz->ramki_.removeAll(r); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type typ = e->type();
        if (typ != QEvent::KeyPress && typ != QEvent::Close) return false;
        if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow()) return false;
        auto* okno = static_cast<QWidget*>(o);
        QList<QWidget*> otwarte;
        for (QWidget* r : std::as_const(ramki_))
            if (r->window() == okno && r->isVisible()) otwarte << r;
        if (otwarte.isEmpty()) return false;
        if (typ == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier) return false;
        }
        bool zmiany = false;
        for (QWidget* r : std::as_const(otwarte)) zmiany |= RamkaZmieniona(r);
        if (!zmiany) return false;
        if (pytanieOPorzucenie()) {
            // A window whose Escape cancels a frame cancels the first open one; one that
            // closes drops them all (and forgets them as they are hidden).
            if (typ == QEvent::KeyPress) otwarte = otwarte.mid(0, 1);
            for (QWidget* r : std::as_const(otwarte)) ZapomnijZmiany(r);
            return false;
        }
        e->ignore();
        if (typ == QEvent::KeyPress) e->accept();
        return true;
    }

private:
    using QObject::QObject;
    QList<QWidget*> ramki_;
};

}  // namespace

void PilnujZmian(std::initializer_list<QWidget*> ramki) {
    for (QWidget* r : ramki)
        if (!StrazZmian::z(r)) {
            new StrazZmian(r);
            StrazPorzucenia::pilnuj(r);
        }
}

void ZapomnijZmiany(QWidget* ramka) {
    if (StrazZmian* s = StrazZmian::z(ramka)) s->zapomnij();
}

bool RamkaZmieniona(QWidget* ramka) {
    const StrazZmian* s = StrazZmian::z(ramka);
    return s && s->zmieniona();
}

bool PorzucicZmiany(QWidget* ramka) {
    return !RamkaZmieniona(ramka) || pytanieOPorzucenie();
}

void RamkaOdPoczatku(QWidget* ramka) {
    // Whatever the last record left scrolled, the new one is entered from the frame's top.
    const auto naGore = [ramka] {
        for (QScrollArea* s : ramka->findChildren<QScrollArea*>()) {
            s->horizontalScrollBar()->setValue(s->horizontalScrollBar()->minimum());
            s->verticalScrollBar()->setValue(s->verticalScrollBar()->minimum());
        }
    };
    naGore();
    // The window gives the focus after the frame is shown and filled: the box it chose is
    // brought into view once that is done (a focus given by a call does not scroll). The
    // top again first, whatever place a layout of the opening gave back to the page.
    QTimer::singleShot(0, ramka, [ramka, naGore] {
        naGore();
        QWidget* fokus = ramka->window()->focusWidget();
        if (ramka->isVisible() && fokus && ramka->isAncestorOf(fokus)) PokazKontrolke(fokus);
    });
}

}  // namespace tavrel
