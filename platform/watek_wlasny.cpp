#include "platform/watek_wlasny.h"

#include "platform/watki.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QThread>
#include <QTimer>

namespace tavrel {

namespace {

// The threads still running, ended at the program's end.
QMutex watkiM;
QList<QThread*> wlasne;

void zakonczWatki() {
    QList<QThread*> teraz;
    {
        QMutexLocker l(&watkiM);
        teraz = wlasne;
    }
    for (QThread* w : std::as_const(teraz)) w->quit();
    const QDeadlineTimer koniec(2000);
    for (QThread* w : std::as_const(teraz)) w->wait(koniec);
}

}  // namespace

WatekWlasny::WatekWlasny(const QString& nazwa) {
    kontekst_ = new QObject;
    watek_ = nowyWatek(nazwa, kontekst_);
    QObject::connect(watek_, &QThread::finished, kontekst_, &QObject::deleteLater);
    QMutexLocker l(&watkiM);
    static const bool zapisane = (qAddPostRoutine(zakonczWatki), true);
    Q_UNUSED(zapisane);
    wlasne.append(watek_);
}

WatekWlasny::~WatekWlasny() {
    {
        QMutexLocker l(&watkiM);
        wlasne.removeAll(watek_);
    }
    watek_->quit();
    // A thread held by work the system does not let go of is left as it is.
    if (watek_->wait(QDeadlineTimer(2000))) delete watek_;
}

void WatekWlasny::zlec(std::function<void()> f, int poMs) {
    // The call posted only arms a timer there: a wait on the thread takes its posted calls but
    // holds its timers.
    QMetaObject::invokeMethod(
        kontekst_,
        [k = kontekst_, f = std::move(f), poMs]() mutable {
            auto* zegar = new QTimer(k);
            zegar->setSingleShot(true);
            zegar->setInterval(poMs);
            QObject::connect(zegar, &QTimer::timeout, k, [zegar, f = std::move(f)] {
                zegar->deleteLater();
                f();
            });
            zegar->start();
        },
        Qt::QueuedConnection);
}

bool WatekWlasny::tenWatek() const { return QThread::currentThread() == watek_; }

}  // namespace tavrel
