// A test's clock that goes on inside a wait on the server: the program's timers are held
// while a wait stands (none of them fires inside it), so what a test does meanwhile (looks
// at the waiting window, types, presses "Przerwij") is posted to the program's thread from a
// thread of the test's own, every `odstepMs`, and runs as the wait's loop takes its posted
// calls (as it does outside a wait too). A turn not yet run is not posted again.
#pragma once
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace tavrel::test {

class ZegarZWatku {
public:
    ZegarZWatku(int odstepMs, std::function<void()> tura);
    ~ZegarZWatku();
    ZegarZWatku(const ZegarZWatku&) = delete;
    ZegarZWatku& operator=(const ZegarZWatku&) = delete;
    void start();
    // Stops it; no turn runs after it returns.
    void stop();

private:
    int odstep_;
    std::function<void()> tura_;
    std::unique_ptr<QObject> odbiorca_;  // on the program's thread: the turns are posted to it
    std::atomic<bool> dziala_{false}, czeka_{false};
    std::thread watek_;
};

}  // namespace tavrel::test
