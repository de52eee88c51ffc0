/*
 * Walks a programme's month or year database files from the newest to the oldest, opening each one
 * that exists, handing it to the caller's step and closing it before the next. The month walks all
 * go through przejdz, which decides on read or write access and on early stopping. MiesiaceRazem
 * instead runs one query over a list of months and tags the rows with their month.
 * SiedzibyMiesiaca counts samples per herd seat within one open file, and PierwszeSiedziby folds
 * its rows into one entry per herd number.
 */
#include "db/przeglad.h"

#include "db/maszyneria.h"
#include "platform/sql/bazy_razem.h"

#include <QCoreApplication>

namespace tavrel::db {

// Gives the first day of each month: 2023 to 2024 yields 24 dates, from 1 December 2024 down to 1
// January 2023. It is empty when rokOd is later than rokDo.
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
        // Called before the file check, so the caller also hears of months that have no file.
        if (coMiesiac) coMiesiac(miesiac);
        // Lets the window repaint and react during a long walk. Other handlers may run here, at a
        // point where this walk holds no file open.
        QCoreApplication::processEvents();
        const QString sciezka = SciezkaMiesiaca(prefiks, kodPiw, miesiac);
        if (!PlikIstnieje(sciezka)) continue;
        sql::Database baza = OtworzBaze(sciezka, !doZapisu);
        // The answer is kept so that the file is closed before a stop leaves the loop.
        const bool dalej = krok(baza, miesiac);
        baza.close();
        if (!dalej) return true;
    }
    return false;
}

// The wrapper holds krok by reference, so it must not outlive the caller's step; here it is used
// up within one przejdz call.
KrokMiesiacaDopoki doKonca(const KrokMiesiaca& krok) {
    return [&krok](const sql::Database& baza, const QDate& miesiac) {
        krok(baza, miesiac);
        return true;
    };
}

}  // namespace

std::optional<QList<WierszMiesiaca>> MiesiaceRazem(const QString& prefiks, const QString& kodPiw,
                                                   const QList<QDate>& miesiace,
                                                   const std::function<QString(const sql::Database&)>& zapytanie,
                                                   const QVariantList& params) {
    const QStringList sciezki = PlikiMiesiecy(prefiks, kodPiw, miesiace);
    const auto wiersze = sql::razem(sciezki, zapytanie, params);
    if (!wiersze) return std::nullopt;
    QList<WierszMiesiaca> r;
    r.reserve(wiersze->size());
    // w.baza is a position in sciezki used as an index into miesiace, so PlikiMiesiecy has to
    // return one path per month in the same order.
    for (const sql::WierszBazy& w : *wiersze) r.append({miesiace.at(w.baza), w.wiersz});
    return r;
}

void PrzejdzMiesiace(const QString& prefiks, const QString& kodPiw, int rokOd, int rokDo, const KrokMiesiaca& krok) {
    przejdz(prefiks, kodPiw, rokOd, rokDo, false, doKonca(krok));
}

// False means the step never asked to stop, which is also the result for a year without files.
bool PrzejdzRokDopoki(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiacaDopoki& krok) {
    return przejdz(prefiks, kodPiw, rok, rok, false, krok);
}

void PrzejdzRokDoZapisu(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiaca& krok,
                        const std::function<void(const QDate&)>& coMiesiac) {
    przejdz(prefiks, kodPiw, rok, rok, true, doKonca(krok), coMiesiac);
}

void PrzejdzLata(const QString& prefiks, const QString& kodPiw, int rokOd, int rokDo, const KrokRoku& krok) {
    for (int rok = rokDo; rok >= rokOd; --rok) {
        QCoreApplication::processEvents();
        const QString sciezka = SciezkaRoku(prefiks, kodPiw, rok);
        if (!PlikIstnieje(sciezka)) continue;
        sql::Database baza = OtworzBaze(sciezka, true);
        krok(baza, rok);
        baza.close();
    }
}

// Whole years are walked: 15 March to 2 May 2024 still visits December to January of 2024. The
// step itself must drop months and rows outside the period.
void PrzejdzOkres(const QString& prefiks, const QString& kodPiw, const QDate& od, const QDate& do_, const KrokMiesiaca& krok) {
    PrzejdzMiesiace(prefiks, kodPiw, od.year(), do_.year(), krok);
}

void PrzejdzRok(const QString& prefiks, const QString& kodPiw, int rok, const KrokMiesiaca& krok) {
    PrzejdzMiesiace(prefiks, kodPiw, rok, rok, krok);
}

}  // namespace tavrel::db

namespace tavrel::db {

QList<SiedzibaMiesiaca> SiedzibyMiesiaca(const sql::Database& baza, const QString& kolumnaDaty,
                                         const QString& linkProbki, const QStringList& flagi) {
    // The counts of samples per herd seat in one grouped pass over BADANIE, joined to the
    // herd seats, so a file costs one statement however many herds the plan has.
    QString liczniki;
    QVariantList param;
    for (int i = 0; i < flagi.size(); ++i) {
        // Flags are numbered by position, f0, f1 and so on, and the same numbers are used to read
        // them back. Each adds one placeholder, so param must grow in step.
        liczniki += QStringLiteral(", SUM(CASE WHEN %1 = ? THEN 1 ELSE 0 END) AS f%2").arg(sql::Database::q(flagi[i])).arg(i);
        param << QStringLiteral("T");
    }
    QString kolumnyFlag;
    for (int i = 0; i < flagi.size(); ++i) kolumnyFlag += QStringLiteral(", b.f%1").arg(i);
    // The left joins keep a seat without samples; its counts come back null and toInt makes them
    // 0. Rows of one herd stay together, and the second sort key settles which comes first.
    const QString sql =
        QStringLiteral("SELECT g.NrGospod AS nr, p.%1 AS data, b.n AS n%2 FROM PARTIAG g "
                       "LEFT JOIN PARTIA p ON p.Partia = g.Partia "
                       "LEFT JOIN (SELECT %3 AS pg, COUNT(*) AS n%4 FROM BADANIE GROUP BY %3) b ON b.pg = g.PartiaG "
                       "ORDER BY g.NrGospod, g.%5")
            .arg(sql::Database::q(kolumnaDaty), kolumnyFlag, sql::Database::q(linkProbki), liczniki, baza.id());
    QList<SiedzibaMiesiaca> r;
    for (const sql::Row& w : baza.select(sql, param)) {
        SiedzibaMiesiaca s{w.text(QStringLiteral("nr")), w.value(QStringLiteral("data")), w.value(QStringLiteral("n")).toInt(), {}};
        for (int i = 0; i < flagi.size(); ++i) s.flagi << w.value(QStringLiteral("f%1").arg(i)).toInt();
        r << s;
    }
    return r;
}

// Keeps the first row of a herd and counts the rest, so it depends on the order of siedziby: rows
// A, A, B give A with wierszy 2 and B with 1.
QHash<QString, PierwszaSiedziba> PierwszeSiedziby(const QList<SiedzibaMiesiaca>& siedziby) {
    QHash<QString, PierwszaSiedziba> r;
    for (const SiedzibaMiesiaca& s : siedziby) {
        auto it = r.find(s.nrGospod);
        if (it == r.end()) r.insert(s.nrGospod, {s, 1});
        else ++it->wierszy;
    }
    return r;
}

}  // namespace tavrel::db
