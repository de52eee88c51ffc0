// A watcher of the application's events: it sees every event as the program's widgets come to
// see it, after every guard of the program's (filtr_aplikacji.h, its place Podglad), and can
// take none of them, so that what watches the program (a test's look at what is drawn, shown,
// laid out) changes nothing of the order in which the program meets its events.
#pragma once
#include <QObject>

class QEvent;

namespace tavrel {

class PodgladZdarzen : public QObject {
public:
    // Watching from its making (or, `odRazu` false, from podgladaj(true) on) until it is
    // destroyed or stops.
    explicit PodgladZdarzen(QObject* rodzic = nullptr, bool odRazu = true);
    ~PodgladZdarzen() override;
    void podgladaj(bool tak);

protected:
    // An event the program's guards let through on its way to `o`.
    virtual void zdarzenie(QObject* o, QEvent* e) = 0;

private:
    bool eventFilter(QObject* o, QEvent* e) final;
};

}  // namespace tavrel
