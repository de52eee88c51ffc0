// The installation the timing programs work in: the program and data roots in a temporary
// folder, the recorder answering the message boxes, the main window's labels the modules
// read, the constants database of a new installation and the working database with every
// work table; and what the programs timing the year summaries share: a month file made by
// its programme's creator, a counting sequence for the statements that fill it, the year's
// task, the rows of a work table, and the year's reports timed from a table; rows written
// in statements of many values.
#pragma once
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/summaries/warunki.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>
#include <utility>

namespace tavrel::bench {

// The roots in a temporary folder, "R:\Dane" and "C:\Tavrel\Dane" made.
struct Katalogi {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    Katalogi() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\")));
        QDir().mkpath(places::local(QStringLiteral("C:\\Tavrel\\Dane\\")));
    }
    Katalogi(const Katalogi&) = delete;
    Katalogi& operator=(const Katalogi&) = delete;
};

// The main window with the district, working date and month labels (no month label when
// `miesiac` is empty).
struct OknoGlowne {
    QWidget okno;
    OknoGlowne(const QString& kod, const QString& data, const QString& miesiac) {
        for (auto [n, t] : {std::pair{"LabelKodPiw", kod}, {"LabelData", data}, {"LabMonth", miesiac}})
            if (!t.isEmpty()) (new QLabel(t, &okno))->setObjectName(QString::fromLatin1(n));
        g().OknoGlowne = &okno;
    }
    ~OknoGlowne() { g().OknoGlowne = nullptr; }
    OknoGlowne(const OknoGlowne&) = delete;
    OknoGlowne& operator=(const OknoGlowne&) = delete;
};

// The constants database of a new installation; with a district code, its office
// ("Ciechanów") in PIW.
inline void NowaBazaStale(const QString& kodPiw = {}) {
    g().BazaStale = sql::Database::create(places::local(QStringLiteral("R:\\Dane\\Stale.mdb")));
    db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
    if (!kodPiw.isEmpty())
        g().BazaStale.insert(QStringLiteral("PIW"), {{QStringLiteral("IDPIW"), kodPiw}, {QStringLiteral("Miasto"), QStringLiteral("Ciechanów")}});
}

// The working database with every work table.
inline void NowaBazaRobocza() {
    g().BazaRobot = sql::Database::create(places::local(QStringLiteral("C:\\Tavrel\\Dane\\Robot.mdb")));
    db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
}

// The numbers 0 to n - 1 as the rows `s(i)` of a statement's WITH clause.
inline QString Liczby(int n, const QString& nazwa = QStringLiteral("s")) {
    return QStringLiteral("WITH RECURSIVE %2(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM %2 WHERE i < %1) ").arg(n - 1).arg(nazwa);
}

// The month file of a programme (`prefiks`) of district `kod`, made by its creator `tworz`.
inline sql::Database NowyMiesiac(const QString& prefiks, const QString& kod, int rok, int m,
                                 bool (*tworz)(const QString&, const db::Okres&)) {
    const QDate pierwszy(rok, m, 1);
    const QString win = db::SciezkaMiesiaca(prefiks, kod, pierwszy);
    QDir().mkpath(QFileInfo(places::local(win)).path());
    tworz(win, {pierwszy, kod, QString()});
    return db::OtworzBaze(win);
}

// A summary over the whole year `rok` of district `kod`, worked on its last day; `zOpisem`
// adds the period's captions.
inline zestawienia::Zadanie ZadanieRoku(const QString& kod, int rok, bool zOpisem = false) {
    zestawienia::Zadanie z;
    z.kodPiw = kod;
    z.od = QDate(rok, 1, 1);
    z.do_ = QDate(rok, 12, 31);
    z.dataRobocza = QDate(rok, 12, 31);
    if (zOpisem) {
        z.odTekst = z.od.toString(QStringLiteral("dd.MM.yyyy"));
        z.doTekst = z.do_.toString(QStringLiteral("dd.MM.yyyy"));
    }
    return z;
}

// `ile` rows (numbered from 1, each `wiersz(i)` filling the placeholders of `grupa`, e.g.
// "(?,?,?)") written into `kolumny` of `tabela` in statements of 250 rows each.
inline void Wstaw(const sql::Database& b, const QString& tabela, const QString& kolumny, const QString& grupa, int ile,
                  const std::function<QVariantList(int)>& wiersz) {
    for (int od = 1; od <= ile; od += 250) {
        QStringList grupy;
        QVariantList w;
        for (int i = od; i < od + 250 && i <= ile; ++i) {
            grupy << grupa;
            w << wiersz(i);
        }
        b.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(tabela, kolumny, grupy.join(',')), w);
    }
}

// The rows of a work table.
inline int Wierszy(const char* tabela) {
    return g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(tabela)).toInt();
}

// The installation with the district office of `kod` and two years of month files, the
// working year `rok` and the one before, each month made by `miesiac(rok, m)`; the notices
// of their making answered.
struct DwaLata : Katalogi {
    DwaLata(const QString& kod, int rok, void (*miesiac)(int, int)) : kod(kod), rok(rok) {
        NowaBazaStale(kod);
        NowaBazaRobocza();
        for (int m = 1; m <= 12; ++m) {
            miesiac(rok, m);
            miesiac(rok - 1, m);
        }
        komunikaty.clear();
    }
    // The whole working year with its captions, the history reaching to the year before.
    zestawienia::Zadanie zadanie() const {
        zestawienia::Zadanie z = ZadanieRoku(kod, rok, true);
        z.rokTekst = QString::number(rok - 1);
        return z;
    }
    QString kod;
    int rok;
};

// A year's report to time: each run clears its tables and builds it over the year's task
// (`przygotuj` changes the task first, when given) (`buduj`); with `odpowiedzi` the boxes it asked are answered (the recorder emptied) after
// each run; afterwards the counter `licznik` takes the figure `zapytanie` reads from the
// working database.
struct RaportRoku {
    const char* nazwa;
    std::function<void(const zestawienia::Zadanie&)> buduj;
    const char* licznik;
    QString zapytanie;
    bool odpowiedzi = false;
    std::function<void(zestawienia::Zadanie&)> przygotuj = {};
};

// Each report registered as a benchmark of its name timed in milliseconds, over the task
// `zadanie()` gives when it starts, the boxes answered by `komunikaty()`.
inline bool RejestrujRaporty(const std::vector<RaportRoku>& raporty, const std::function<zestawienia::Zadanie()>& zadanie,
                             const std::function<msg::Recorder&()>& komunikaty) {
    for (const RaportRoku& r : raporty)
        benchmark::RegisterBenchmark(r.nazwa, [r, zadanie, komunikaty](benchmark::State& s) {
            zestawienia::Zadanie z = zadanie();
            if (r.przygotuj) r.przygotuj(z);
            for (auto _ : s) {
                r.buduj(z);
                if (r.odpowiedzi) komunikaty().clear();
            }
            s.counters[r.licznik] = g().BazaRobot.scalar(r.zapytanie).toDouble();
        })->Unit(benchmark::kMillisecond);
    return true;
}

}  // namespace tavrel::bench
