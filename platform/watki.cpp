/*
 * Starts the program's threads and builds its two shared pools, each pool at its first use and
 * only once even when several threads ask together.
 */
#include "platform/watki.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <pthread.h>
#include <thread>
#include <utility>

namespace tavrel {

bool watekOkien() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QThread* nowyWatek(const QString& nazwa, QObject* kontekst) {
    auto* w = new QThread;
    w->setObjectName(nazwa);
    // The context must have no parent and belong to the calling thread, or Qt refuses to move it.
    kontekst->moveToThread(w);
    w->start();
    return w;
}

void krotkiWatek(const char* nazwa, std::function<void()> f) {
    // Only the pointer to the name is captured, so the text must outlive this call, as a literal
    // does.
    std::thread([nazwa, f = std::move(f)] {
        pthread_setname_np(pthread_self(), nazwa);
        f();
    }).detach();
}

QThreadPool& pulaCzekan() {
    static QThreadPool* const p = [] {
        auto* q = new QThreadPool;
        q->setMaxThreadCount(64);
        q->setExpiryTimeout(30000);
        return q;
    }();
    return *p;
}

QThreadPool& pulaOdczytow() {
    static QThreadPool* const p = [] {
        auto* q = new QThreadPool;
        q->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        q->setExpiryTimeout(60000);
        return q;
    }();
    return *p;
}

}  // namespace tavrel
