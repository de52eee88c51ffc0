#include "db/przeglad.h"

#include "db/maszyneria.h"

#include <QCoreApplication>

namespace tavrel::db {

QList<QDate> MiesiaceOdNajnowszego(int rokOd, int rokDo) {
    QList<QDate> r;
    for (int rok = rokDo; rok >= rokOd; --rok)
        for (int m = 12; m >= 1; --m) r << QDate(rok, m, 1);
    return r;
}

namespace {

// The one walk: files opened for reading or for writing, every month told of first (when
// asked), the step able to stop it. True when the step stopped it.
bool przejdz(const QString& prefiks, const QString& kodPiw, int rokOd, int rokDo, bool doZapisu,
             const KrokMiesiacaDopoki& krok, const std::function<void(const QDate&)>& coMiesiac = {}) {
    for (const QDate& miesiac : MiesiaceOdNajnowszego(rokOd, rokDo)) {
        if (coMiesiac) coMiesiac(miesiac);
        QCoreApplication::processEvents();
        const QString sciezka = SciezkaMiesiaca(prefiks, kodPiw, miesiac);
        if (!PlikIstnieje(sciezka)) continue;
        sql::Database baza = OtworzBaze(sciezka, !doZapisu);
        const bool dalej = krok(baza, miesiac);
        baza.close();
        if (!dalej) return true;
    }
    return false;
}

KrokMiesiacaDopoki doKonca(const KrokMiesiaca& krok) {
    return [&krok](const sql::Database& baza, const QDate& miesiac) {
        krok(baza, miesiac);
        return true;
    };
}

}  // namespace

void PrzejdzMiesiace(const QString& prefiks, const QString& kodPiw, int rokOd, int rokDo, const KrokMiesiaca& krok) {
    przejdz(prefiks, kodPiw, rokOd, rokDo, false, doKonca(krok));
}

bool PrzejdzRokDopoki(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiacaDopoki& krok) {
    return przejdz(prefiks, kodPiw, rok, rok, false, krok);
}

void PrzejdzRokDoZapisu(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiaca& krok,
                        const std::function<void(const QDate&)>& coMiesiac) {
    przejdz(prefiks, kodPiw, rok, rok, true, doKonca(krok), coMiesiac);
}

void PrzejdzOkres(const QString& prefiks, const QString& kodPiw, const QDate& od, const QDate& do_, const KrokMiesiaca& krok) {
    PrzejdzMiesiace(prefiks, kodPiw, od.year(), do_.year(), krok);
}

void PrzejdzRok(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiaca& krok) {
    PrzejdzMiesiace(prefiks, kodPiw, rok, rok, krok);
}

}  // namespace tavrel::db
