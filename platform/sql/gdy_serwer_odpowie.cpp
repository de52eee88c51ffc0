#include "platform/sql/gdy_serwer_odpowie.h"

#include "platform/errors.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace tavrel::sql {

namespace {

// The contexts and databases waited for now (gdySerwerOdpowie), so that one wait serves them.
QSet<QString>& czekajaceNaOdpowiedz() {
    static QSet<QString> c;
    return c;
}
constexpr int OdstepProbOdpowiedziMs = 2000;
constexpr qint64 NajdluzejNaOdpowiedzMs = 5 * 60 * 1000;

}  // namespace

void gdySerwerOdpowie(QObject* kontekst, const QString& sciezka, std::function<void()> f) {
    const QString klucz = QString::number(quintptr(kontekst)) + u'|' + sciezka;
    if (czekajaceNaOdpowiedz().contains(klucz)) return;
    czekajaceNaOdpowiedz().insert(klucz);
    // What the thread of the windows alone reads (the context) and what the asking thread
    // sets, shared.
    struct CzekanieNaOdpowiedz {
        QPointer<QObject> kontekst;
        QString klucz;
        std::function<void()> f;
        std::atomic<bool> odpowiedzial{false};
    };
    const auto c = std::make_shared<CzekanieNaOdpowiedz>();
    c->kontekst = kontekst;
    c->klucz = klucz;
    c->f = std::move(f);
    QThreadPool::globalInstance()->start([c, sciezka] {
        QElapsedTimer czas;
        czas.start();
        while (!QCoreApplication::closingDown() && czas.elapsed() < NajdluzejNaOdpowiedzMs) {
            try {
                const Database d = Database::open(sciezka);
                d.scalar(QStringLiteral("SELECT 1"));
                c->odpowiedzial = true;
                break;
            } catch (const Blad&) {
                QThread::msleep(OdstepProbOdpowiedziMs);
            }
        }
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [c] {
                czekajaceNaOdpowiedz().remove(c->klucz);
                if (c->odpowiedzial && c->kontekst) poAkcie(c->kontekst.data(), c->f);
            }, Qt::QueuedConnection);
    });
}

}  // namespace tavrel::sql
