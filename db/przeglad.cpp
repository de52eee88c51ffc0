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

bool przejdz(const QString& prefiks, const QString& kodPiw, int rokOd, int rokDo, const KrokMiesiacaDopoki& krok) {
    for (const QDate& miesiac : MiesiaceOdNajnowszego(rokOd, rokDo)) {
        QCoreApplication::processEvents();
        const QString sciezka = SciezkaMiesiaca(prefiks, kodPiw, miesiac);
        if (!PlikIstnieje(sciezka)) continue;
        sql::Database baza = OtworzBaze(sciezka, true);
        const bool dalej = krok(baza, miesiac);
        baza.close();
        if (!dalej) return true;
    }
    return false;
}

}  // namespace

void PrzejdzMiesiace(const QString& prefiks, const QString& kodPiw, int rokOd, int rokDo, const KrokMiesiaca& krok) {
    przejdz(prefiks, kodPiw, rokOd, rokDo, [&](const sql::Database& baza, const QDate& miesiac) {
        krok(baza, miesiac);
        return true;
    });
}

bool PrzejdzRokDopoki(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiacaDopoki& krok) {
    return przejdz(prefiks, kodPiw, rok, rok, krok);
}

void PrzejdzOkres(const QString& prefiks, const QString& kodPiw, const QDate& od, const QDate& do_, const KrokMiesiaca& krok) {
    PrzejdzMiesiace(prefiks, kodPiw, od.year(), do_.year(), krok);
}

void PrzejdzRok(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiaca& krok) {
    PrzejdzMiesiace(prefiks, kodPiw, rok, rok, krok);
}

}  // namespace tavrel::db
