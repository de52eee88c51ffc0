#include "db/pliki_obok.h"

#include "db/maszyneria.h"
#include "platform/sql/praca_na_plikach.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/watki.h"

#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>
#include <vector>

namespace tavrel::db {

namespace {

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
    void czytajPliki(sql::PracaNaPlikach* praca) {
        for (int i = nastepny++; i < sciezki.size(); i = nastepny++) {
            if (i > rozstrzygniety.load()) return;
            czytajPlik(i, praca);
        }
    }
    // The file `i` read, unless an earlier one has decided meanwhile, `praca` told when it
    // decides; one the thread of the windows finds held read by a thread of the pool instead.
    void czytajPlik(int i, sql::PracaNaPlikach* praca) {
        if (i > rozstrzygniety.load()) return;
        const QString& p = sciezki.at(i);
        if (!QFileInfo(p).isFile()) return;
        if (praca) sql::PracaNaPlikach::czytanyPlik(i);
        try {
            sql::Database baza = sql::Database::open(p, true);
            const bool jest = czytaj(i, baza);
            baza.close();
            if (!jest) return;
        } catch (const sql::PracaNaPlikach::PlikDlaPuli&) {
            praca->uruchom(pulaOdczytow(), [this, i, praca] { czytajPlik(i, praca); });
            return;
        } catch (...) {
            bledy[i] = std::current_exception();
        }
        rozstrzyga(i);
        if (praca) praca->zmiana();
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
    const int czytelnikow = std::min(int(sciezki.size()), pulaOdczytow().maxThreadCount());
    if (czytelnikow <= 1) {
        // Nothing to read side by side: the calling thread reads (its waits its own).
        p.czytajPliki(nullptr);
    } else {
        // The pool's threads read beside the calling thread, which then waits for them as for
        // its own reads (a held file waited for in its name, praca_na_plikach.h); a held file
        // after one that has answered no longer matters.
        sql::PracaNaPlikach praca([&p](int i) { return i < p.rozstrzygniety.load(); });
        for (int k = 1; k < czytelnikow; ++k) praca.uruchom(pulaOdczytow(), [&p, &praca] { p.czytajPliki(&praca); });
        praca.czytajTutaj([&p, &praca] { p.czytajPliki(&praca); });
        praca.czekaj();
    }

    const int i = p.rozstrzygniety.load();
    if (i >= sciezki.size()) return -1;
    if (p.bledy[i]) std::rethrow_exception(p.bledy[i]);
    return i;
}

int PierwszyMiesiac(const QString& prefiks, const QString& kodPiw, const QList<QDate>& miesiace, const CzytajPlik& czytaj) {
    const QStringList sciezki = PlikiMiesiecy(prefiks, kodPiw, miesiace);
    return PierwszyZPlikow(sciezki, czytaj);
}

}  // namespace tavrel::db
