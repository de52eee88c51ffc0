/*
 * Measures whether a window keeps being drawn while the program waits, and what the waiting window
 * shows meanwhile. After start(), a 50 ms clock runs tura(), which asks for a drawing and looks
 * for the waiting window, while zdarzenie() notes the moment of each paint that arrives. stop()
 * turns those moments into the longest gap. WadyCzekaniaNaPlik() judges the finished record, so it
 * belongs after stop() and after the act itself.
 */
#include "support/podczas_czekania.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <algorithm>

namespace tavrel::test {

QWidget* OknoCzekania() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("OknoLaczenia") && w->isVisible()) return w;
    return nullptr;
}

bool Klepsydra() {
    const QCursor* k = QGuiApplication::overrideCursor();
    // Only the topmost override cursor is seen; with none set the pointer is null and the answer
    // is false.
    return k && k->shape() == Qt::WaitCursor;
}

PodczasCzekania::PodczasCzekania(QWidget* okno) : PodgladZdarzen(nullptr, false), okno_(okno), zegar_(50, [this] { tura(); }) {}

// The clock's callback holds `this`, so the clock and the event watch are stopped before the
// fields go.
PodczasCzekania::~PodczasCzekania() { stop(); }

void PodczasCzekania::start() {
    if (trwa_) return;
    trwa_ = true;
    rysowane_.clear();
    // -1 means not seen yet: tura() tests for a negative value to record only the first moment.
    przerwa_ = oknoOd_ = przerwijOd_ = -1;
    prosby_ = 0;
    przerwijNaEkranie = false;
    czas_.start();
    podgladaj(true);
    zegar_.start();
}

void PodczasCzekania::stop() {
    if (!trwa_) return;
    trwa_ = false;
    zegar_.stop();
    podgladaj(false);
    // The gaps before the first drawing and after the last count too. Drawings at 40, 90 and 700
    // ms with stop() at 800 give gaps of 40, 50, 610 and 100, so 610; with no drawing at all the
    // result is the whole time since start().
    qint64 poprzednie = 0, najdluzsza = 0;
    for (const qint64 t : rysowane_) {
        najdluzsza = std::max(najdluzsza, t - poprzednie);
        poprzednie = t;
    }
    przerwa_ = std::max(najdluzsza, czas_.elapsed() - poprzednie);
}

void PodczasCzekania::zdarzenie(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint && okno_ && o->isWidgetType() && static_cast<QWidget*>(o)->window() == okno_)
        rysowane_ << czas_.elapsed();
    if (e->type() == QEvent::Paint && o->objectName() == QLatin1String("ComPrzerwij")) gdziePrzerwij(static_cast<QWidget*>(o));
}

// (followed as long as the wait stands: the window manager may place the window after its
// first drawing)
void PodczasCzekania::gdziePrzerwij(const QWidget* b) {
    const QPoint p = b->mapToGlobal(b->rect().center());
    przerwijX = p.x();
    przerwijY = p.y();
    // Set after both coordinates, so a thread that finds it true does not read their initial
    // zeros.
    przerwijNaEkranie = true;
}

void PodczasCzekania::tura() {
    if (okno_) {
        // update() only queues a paint and Qt merges queued ones, so fewer drawings than requests
        // is normal. It comes before the early return below so that requests go on without a
        // waiting window.
        okno_->update();
        ++prosby_;
    }
    QWidget* o = OknoCzekania();
    if (!o) return;
    if (oknoOd_ < 0) {
        oknoOd_ = czas_.elapsed();
        if (auto* n = o->findChild<QLabel*>(QStringLiteral("LabelLaczenie"))) naglowek_ = n->text();
        if (auto* c = o->findChild<QLabel*>(QStringLiteral("LabelCzekanie"))) co_ = c->text();
        klepsydra_ = Klepsydra();
    }
    if (auto* p = o->findChild<QAbstractButton*>(QStringLiteral("ComPrzerwij")); p && p->isVisible()) {
        if (przerwijOd_ < 0) przerwijOd_ = czas_.elapsed();
        // Followed only once a paint has set the flag: a button visible but not yet drawn gives no
        // place to click.
        if (przerwijNaEkranie) gdziePrzerwij(p);
    }
}

QStringList WadyCzekaniaNaPlik(const PodczasCzekania& podczas, const QString& plik, const QString& czeka) {
    QStringList wady;
    // While the watch still runs the value is -1 and would pass here.
    if (podczas.najdluzszaPrzerwa() >= 1000)
        wady << QStringLiteral("the window undrawn for %1 ms (%2 drawings of %3 asked)")
                    .arg(podczas.najdluzszaPrzerwa())
                    .arg(podczas.rysowania())
                    .arg(podczas.prosby());
    // A waiting window that never came has -1 and is reported here as well, being below 400.
    if (podczas.oknoOd() < 400 || podczas.oknoOd() > 1000)
        wady << QStringLiteral("the waiting window stood from %1 ms").arg(podczas.oknoOd());
    if (podczas.naglowek() != QStringLiteral("Oczekiwanie na bazę danych %1 …").arg(plik))
        wady << QStringLiteral("the waiting window said \"%1\"").arg(podczas.naglowek());
    if (podczas.co() != QStringLiteral("Baza danych jest zajęta przez inne stanowisko: %1 czeka, aż tamto stanowisko skończy "
                                       "swój zapis.")
                            .arg(czeka))
        wady << QStringLiteral("the waiting window's second line \"%1\"").arg(podczas.co());
    if (!podczas.zKlepsydra()) wady << QStringLiteral("no hourglass with the waiting window");
    // Asks about the present moment, not the record.
    if (OknoCzekania() || Klepsydra()) wady << QStringLiteral("the waiting window or the hourglass stays after the act");
    return wady;
}

}  // namespace tavrel::test
