#include "db/pliki_obok.h"

#include "db/maszyneria.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"

#include <QFileInfo>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>
#include <vector>

namespace tavrel::db {

namespace {

// The pool's threads wait a while for the next look-up before they end, so that a clerk
// typing one ear tag after another does not pay for starting them each time.
QThreadPool& pula() {
    static QThreadPool* p = [] {
        auto* q = new QThreadPool;
        q->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        q->setExpiryTimeout(60000);
        return q;
    }();
    return *p;
}

// What the readers of one look-up share: the next file to take, the first file so far
// that decided the answer (answered or failed), and each file's error.
struct Przeglad {
    const QStringList& sciezki;
    const CzytajPlik& czytaj;
    std::atomic<int> nastepny{0};
    std::atomic<int> rozstrzygniety;
    std::vector<std::exception_ptr> bledy;

    Przeglad(const QStringList& s, const CzytajPlik& c)
        : sciezki(s), czytaj(c), rozstrzygniety(int(s.size())), bledy(s.size()) {}

    void rozstrzyga(int i) {
        int d = rozstrzygniety.load();
        while (i < d && !rozstrzygniety.compare_exchange_weak(d, i)) {
        }
    }

    // One reader: takes files until none is left that could still matter.
    void czytajPliki() {
        for (int i = nastepny++; i < sciezki.size(); i = nastepny++) {
            if (i > rozstrzygniety.load()) return;
            const QString& p = sciezki.at(i);
            if (!QFileInfo(p).isFile()) continue;
            try {
                sql::Database baza = sql::Database::open(p, true);
                const bool jest = czytaj(i, baza);
                baza.close();
                if (jest) rozstrzyga(i);
            } catch (...) {
                bledy[i] = std::current_exception();
                rozstrzyga(i);
            }
        }
    }
};

}  // namespace

int PierwszyZPlikow(const QStringList& sciezki, const CzytajPlik& czytaj) {
    bool naSerwerze = false;
    for (const QString& p : sciezki) naSerwerze = naSerwerze || sql::naSerwerze(p);
    if (naSerwerze) {
        for (int i = 0; i < sciezki.size(); ++i) {
            if (!sql::Database::exists(sciezki.at(i))) continue;
            sql::Database baza = sql::Database::open(sciezki.at(i), true);
            if (czytaj(i, baza)) return i;
        }
        return -1;
    }

    Przeglad p(sciezki, czytaj);
    // The calling thread reads too; the pool's threads join it, each released when done.
    const int pomocnikow = std::min(int(sciezki.size()) - 1, pula().maxThreadCount() - 1);
    QSemaphore skonczone;
    for (int k = 0; k < pomocnikow; ++k)
        pula().start([&p, &skonczone] {
            p.czytajPliki();
            skonczone.release();
        });
    p.czytajPliki();
    skonczone.acquire(std::max(0, pomocnikow));

    const int i = p.rozstrzygniety.load();
    if (i >= sciezki.size()) return -1;
    if (p.bledy[i]) std::rethrow_exception(p.bledy[i]);
    return i;
}

int PierwszyMiesiac(const QString& prefiks, const QString& kodPiw, const QList<QDate>& miesiace, const CzytajPlik& czytaj) {
    QStringList sciezki;
    for (const QDate& m : miesiace) sciezki << places::local(SciezkaMiesiaca(prefiks, kodPiw, m));
    return PierwszyZPlikow(sciezki, czytaj);
}

}  // namespace tavrel::db
