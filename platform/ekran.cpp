#include "platform/ekran.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace tavrel {

namespace {

QRect& obszarTestowy() {
    static QRect r;
    return r;
}

// The name of the scroll area a window's content is moved into.
const char* const NazwaPrzewijania = "PrzewijanieOkna";

// The visible children that reach beyond the window's inside.
bool dzieciPozaOknem(QWidget* okno) {
    const QRect wnetrze = okno->rect();
    for (QWidget* c : okno->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && c->isVisibleTo(okno) && !wnetrze.contains(c->geometry())) return true;
    return false;
}

}  // namespace

// A layout with its widgets as it stands, or, in a widget that places its controls itself,
// every control at its place on a page of the content's size. Floating frames of a laid-out
// window stay over it.
void PrzewijajZawartosc(QWidget* okno) {
    if (okno->findChild<QScrollArea*>(QLatin1String(NazwaPrzewijania), Qt::FindDirectChildrenOnly)) return;
    // The content's tab order as it stands: moving the controls onto the page would put
    // them back in the order they were made.
    QList<QWidget*> porzadek;
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain())
        if (okno->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) porzadek << w;
    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("StronaOkna"));
    if (QLayout* l = okno->layout()) {
        strona->setLayout(l);
        strona->setMinimumSize(okno->minimumSize().expandedTo(l->minimumSize()));
    } else {
        QRect zasieg = okno->rect();
        const QList<QWidget*> dzieci = okno->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* c : dzieci)
            if (!c->isWindow() && c->isVisibleTo(okno)) zasieg |= c->geometry();
        for (QWidget* c : dzieci) {
            if (c->isWindow()) continue;
            const bool ukryty = c->isHidden();
            const QRect r = c->geometry();
            c->setParent(strona);
            c->setGeometry(r);
            if (!ukryty) c->show();
        }
        strona->setMinimumSize(zasieg.size().expandedTo(okno->minimumSize()));
        strona->resize(strona->minimumSize());
    }
    auto* przewijanie = new QScrollArea(okno);
    przewijanie->setObjectName(QLatin1String(NazwaPrzewijania));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(strona);
    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przewijanie);
    przewijanie->lower();
    okno->setMinimumSize(0, 0);
    przewijanie->show();
    for (qsizetype i = 1; i < porzadek.size(); ++i) QWidget::setTabOrder(porzadek[i - 1], porzadek[i]);
}

namespace {

class Straznik : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // After the show, when a dialog has taken its place beside its parent.
        if (e->type() == QEvent::ShowToParent && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType typ = w->windowType();
            if (w->isWindow() && (typ == Qt::Window || typ == Qt::Dialog)) DopasujDoEkranu(w);
        }
        return false;
    }
};

QPointer<Straznik>& straznik() {
    static QPointer<Straznik> s;
    return s;
}

}  // namespace

QRect ObszarEkranu(const QWidget* okno) {
    if (!obszarTestowy().isNull()) return obszarTestowy();
    QScreen* ekran = okno && okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect();
}

void UstawObszarEkranu(const QRect& obszar) { obszarTestowy() = obszar; }

void DopasujDoEkranu(QWidget* okno) {
    const QRect obszar = ObszarEkranu(okno);
    if (obszar.isEmpty() || (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    // The window system's frame around the window (none before the first show).
    const QRect ramka = okno->frameGeometry();
    const QSize obrzeze = ramka.size() - okno->size();
    const QSize najwiecej = obszar.size() - obrzeze;
    const QSize najmniej = okno->minimumSize().expandedTo(okno->layout() ? okno->layout()->minimumSize() : QSize());
    if (najmniej.width() > najwiecej.width() || najmniej.height() > najwiecej.height()) PrzewijajZawartosc(okno);
    if (okno->width() > najwiecej.width() || okno->height() > najwiecej.height()) {
        okno->resize(okno->size().boundedTo(najwiecej));
        // A window that places its controls itself has placed them for its new size now;
        // what still lies beyond its edge is reached by scrolling.
        if (!okno->layout() && dzieciPozaOknem(okno)) PrzewijajZawartosc(okno);
    }
    const QRect f = okno->frameGeometry();
    const int x = std::clamp(f.x(), obszar.left(), std::max(obszar.left(), obszar.right() + 1 - f.width()));
    const int y = std::clamp(f.y(), obszar.top(), std::max(obszar.top(), obszar.bottom() + 1 - f.height()));
    if (x != f.x() || y != f.y()) okno->move(x, y);
}

void PilnujOkienNaEkranie(bool wlacz) {
    if (!wlacz) {
        delete straznik();
        return;
    }
    if (straznik() || !qApp) return;
    straznik() = new Straznik(qApp);
    qApp->installEventFilter(straznik());
}

}  // namespace tavrel
