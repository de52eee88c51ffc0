/*
 * A worker thread sleeps, then queues a turn to the receiver object's thread, at most one
 * outstanding; stop and start may alternate.
 */
#include "support/zegar_z_watku.h"

#include <QMetaObject>
#include <chrono>

namespace tavrel::test {

ZegarZWatku::ZegarZWatku(int odstepMs, std::function<void()> tura)
    : odstep_(odstepMs), tura_(std::move(tura)), odbiorca_(std::make_unique<QObject>()) {}

ZegarZWatku::~ZegarZWatku() { stop(); }

void ZegarZWatku::start() {
    if (dziala_.exchange(true)) return;
    watek_ = std::thread([this] {
        while (dziala_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(odstep_));
            if (!dziala_ || czeka_.exchange(true)) continue;
            QMetaObject::invokeMethod(
                odbiorca_.get(),
                [this] {
                    czeka_ = false;
                    if (dziala_) tura_();
                },
                Qt::QueuedConnection);
        }
    });
}

void ZegarZWatku::stop() {
    if (!dziala_.exchange(false)) return;
    // The worker uses the receiver, so it must end first, up to one interval later.
    watek_.join();
    // the turns posted and not run yet go with their receiver
    odbiorca_ = std::make_unique<QObject>();
    // A dropped turn never cleared this; left true, it would block posting after a restart.
    czeka_ = false;
}

}  // namespace tavrel::test
