// A thread of its own for one kind of the program's background work, which no act of the
// clerk's waits for and nothing else holds, so that one kind never waits for another (the
// session's pulse, the reading again of a database once its server answers: which kinds there
// are, and every other thread of the program, platform/watki.h says). Its work runs as a timer
// of that thread, so that a wait on that thread (which holds its timers) never runs another
// piece of it inside.
#pragma once
#include <QString>
#include <functional>

class QObject;
class QThread;

namespace tavrel {

class WatekWlasny {
public:
    // The thread, named `nazwa` (as the system lists it), started at once. It lives until the
    // program's end, when its loop is ended and it is waited for a moment (a call under way on
    // it left as it is).
    explicit WatekWlasny(const QString& nazwa);
    ~WatekWlasny();
    WatekWlasny(const WatekWlasny&) = delete;
    WatekWlasny& operator=(const WatekWlasny&) = delete;

    // Runs `f` on the thread `poMs` from now, after what was handed before with no later due
    // time; from any thread.
    void zlec(std::function<void()> f, int poMs = 0);
    // Whether the calling thread is this one.
    bool tenWatek() const;

private:
    QThread* watek_ = nullptr;
    QObject* kontekst_ = nullptr;  // lives on the thread
};

}  // namespace tavrel
