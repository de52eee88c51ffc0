// The bluetongue batch search and exchange files over prepared data: twelve month files of
// 500 batches, 2,000 herd seats and 10,000 samples each. A bar code held only by one sample
// of January, sought by its beginning across the year and walked to its end (each month read
// whole, as the search does to pass over a file it cannot read), and a herd number held by
// one herd seat a month. A month of the next year (which the search never reads), made the
// same way, takes a laboratory result file of 10,000 sample lines over its 2,000 herd seats,
// and has a batch of 400 herd seats and 2,000 samples written as an order file and read
// back, after its ear-tag pre-scan, into an empty batch; a collector file of 400 herd seats
// and 2,000 samples is read into another empty batch, its owners from the year's herd
// register of 20,000 cattle herds (read once per import).
#include "bench/uruchom.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/stado.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "core/exchange/linie.h"
#include "programmes/bluetongue/partia_btv.h"
#include "programmes/bluetongue/wymiana_btv.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/szukanie_partii.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

QString sekwencja(int n) {
    return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n);
}

// A month file of 500 batches, 2,000 herd seats (four a batch, 5 samples each, herd numbers
// "000000001-001" on) and 10,000 samples; every month's bar codes are its own ("M<mm>..."),
// January alone holds "UNIKAT".
sql::Database miesiac(const QDate& data) {
    const db::Okres o{data, Kod, db::MiesiacWielkimi(data.month())};
    const QString win = db::programy::SciezkaPliku(db::programy::PlikProgramu::BTV, o);
    QDir().mkpath(QFileInfo(places::local(win)).path());
    db::programy::TworzBazyBTV(win, o);
    auto b = db::OtworzBaze(win);
    const int m = data.month();
    b.transaction([&] {
        b.exec(sekwencja(500) + QStringLiteral("INSERT INTO Partia (Partia, Powiat, DataPobr, IlProbek, BadanieNr) "
                                               "SELECT i, '%1', '%2', '20', '1' FROM s")
                                    .arg(Kod, data.toString(Qt::ISODate)));
        b.exec(sekwencja(2000) + QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr, "
                                                "Ogolem, Budynkow, BudynekNr, Obserwowane) SELECT i, (i - 1) / 4 + 1, "
                                                "printf('%09d', i) || '-001', 'Kowalski ' || i, 'Wola', 20, 1, '1', 0 FROM s"));
        b.exec(sekwencja(10000) + QStringLiteral("INSERT INTO Badanie (PartiaG, NrStado, NrProbki, KodKreskowy, NrKolczyka, "
                                                 "Gatunek) SELECT (i - 1) / 5 + 1, (i - 1) % 5 + 1, i, "
                                                 "CASE WHEN %1 = 1 AND i = 7777 THEN 'UNIKAT01' ELSE 'M%2' || printf('%08d', i) END, "
                                                 "'PL' || printf('%012d', i), 'bydło' FROM s")
                                      .arg(m)
                                      .arg(m, 2, 10, QLatin1Char('0')));
    });
    return b;
}

// The exchange month's order batch 501 (herd seats 2001 to 2400 of its own herd numbers, 5
// samples each, ear tags of their own) and the empty batch 502 the order file is read into.
void partiaZamowienia(const sql::Database& b, const QDate& data) {
    b.transaction([&] {
        b.exec(QStringLiteral("INSERT INTO Partia (Partia, Powiat, DataPobr, IlProbek, BadanieNr, LEKARZ) VALUES "
                              "(501, ?, ?, '2000', '1', 'Jan Kos'), (502, ?, ?, '2000', '1', 'Jan Kos'), "
                              "(503, ?, ?, '2000', '1', 'Jan Kos')"),
               {Kod, data, Kod, data, Kod, data});
        b.exec(sekwencja(400) + QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr, "
                                               "NrPosesja, Ogolem, Budynkow, BudynekNr, WBudynku, Obserwowane) SELECT 2000 + i, "
                                               "501, printf('%09d', 900000 + i) || '-001', 'Nowak ' || i, 'Borki', 'Polna ' || i, "
                                               "30, 2, 'A', 15, 1 FROM s"));
        b.exec(sekwencja(2000) + QStringLiteral("INSERT INTO Badanie (PartiaG, NrStado, NrProbki, KodKreskowy, NrKolczyka, "
                                                "Gatunek, Rasa, Plec, Masc, Wiek, WiekTyp) SELECT 2000 + (i - 1) / 5 + 1, "
                                                "(i - 1) % 5 + 1, 10000 + i, 'Z' || printf('%08d', i), "
                                                "'PL9' || printf('%011d', i), 'bydło', 'HF', 'krowa', 'czarno-biała', 3, 'lat' "
                                                "FROM s"));
    });
}

QString linia(const QStringList& pola) { return pola.join(u'|') + u'|'; }

struct Zestaw {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    sql::Database wymiana;  // the next year's March
    QDate robocza;
    QStringList wyniki;
    QString zamowienie;
    QString rejestr;         // the next year's herd register
    sql::Database stale;     // empty: the bluetongue collector asks the register alone
    QStringList kolektor;    // 400 herd seats of the register, 5 samples each
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        for (int m = 1; m <= 12; ++m) miesiac(QDate(Rok, m, 10));
        robocza = QDate(Rok + 1, 3, 15);
        wymiana = miesiac(QDate(Rok + 1, 3, 10));
        partiaZamowienia(wymiana, QDate(Rok + 1, 3, 10));
        // The results of every sample of batches 1 to 500, by herd number and sample numbers.
        wyniki << linia({"[WynikPartiaBTV]", "", Kod, "", "", "", "", "", QStringLiteral("10.03.%1").arg(Rok + 1), "", "",
                         "", "", "", QStringLiteral("20.03.%1").arg(Rok + 1)});
        for (int g = 1; g <= 2000; ++g) {
            wyniki << linia({"[PartiaG]", QStringLiteral("%1-001").arg(g, 9, 10, QLatin1Char('0')), "", "", "", "", "", "", "",
                             "", "1", "20", ""});
            for (int p = 1; p <= 5; ++p)
                wyniki << linia({QString::number(p), QString::number((g - 1) * 5 + p), "", "", "", "", "", "", "", "", "",
                                 QStringLiteral("0,%1").arg(p), p == 5 ? QStringLiteral("dodatni") : QStringLiteral("ujemny"),
                                 ""});
        }
        zamowienie = katalog.path() + QStringLiteral("/BTV_1401_zamowienie.txt");
        stale = sql::Database::create(katalog.path() + QStringLiteral("/Stale.db"));
        rejestr = db::SciezkaRoku(QStringLiteral("Stado"), Kod, Rok + 1);
        QDir().mkpath(QFileInfo(places::local(rejestr)).path());
        db::TworzBazeStado(rejestr);
        const sql::Database r = db::OtworzBaze(rejestr);
        r.transaction([&] {
            r.exec(sekwencja(20000) + QStringLiteral("INSERT INTO BYDLO (NR_STADA, NAZWISKOLUBNAZWA, IMIELUBNAZWASKROCONA, "
                                                     "MIEJSCOWOSC, ULICA, POSESJA, LOKAL) SELECT printf('%09d', 800000 + i) "
                                                     "|| '-001', 'Nowak ' || i, 'Anna', 'Borki', 'Polna', i, '' FROM s"));
        });
        kolektor << QStringLiteral("[PARTIABTV]|%1|77|10.03.%2|1|").arg(Kod).arg(Rok + 1);
        for (int g = 1; g <= 400; ++g) {
            kolektor << QStringLiteral("[PARTIAG]|%1-001|1|produkcja|30|2|1|15|||").arg(800000 + g * 40, 9, 10, QLatin1Char('0'));
            for (int p = 1; p <= 5; ++p)
                kolektor << (p % 2 ? QStringLiteral("C%1|krowa||2.5|lat||").arg(g * 10 + p)
                                   : QStringLiteral("C%1|jałówka|01.06.%2|||").arg(g * 10 + p).arg(Rok + 1 - 2));
        }
    }
};
Zestaw* zestaw = nullptr;

void szukaj(benchmark::State& s, const wspolne::KryteriaSzukania& k, int oczekiwane) {
    for (auto _ : s) {
        int trafien = 0;
        wspolne::SzukajPartii(bluetongue::SzukanieBTV, k, Kod, Rok, [&](const wspolne::Trafienie&) {
            ++trafien;
            return true;
        });
        if (trafien != oczekiwane) s.SkipWithError(qPrintable(QStringLiteral("%1 hits").arg(trafien)));
        s.counters["trafien"] = trafien;
    }
}

void BM_KodTylkoWStyczniu(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.nrKolczyka = QStringLiteral("UNIKAT");
    szukaj(s, k, 1);
}
BENCHMARK(BM_KodTylkoWStyczniu)->Unit(benchmark::kMillisecond);

void BM_NumerSiedziby(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.nrGosp = QStringLiteral("000001234-001");
    szukaj(s, k, 12);
}
BENCHMARK(BM_NumerSiedziby)->Unit(benchmark::kMillisecond);

// The laboratory's results into the exchange month: 10,000 samples over 500 batches, every
// batch flagged complete (the results date asked about, answered Yes, from the second run).
void BM_Wyniki10000(benchmark::State& s) {
    for (auto _ : s) {
        zestaw->komunikaty.clear();
        const auto partie = bluetongue::WczytajWynikiBtv(zestaw->wymiana, zestaw->wyniki, Kod, zestaw->robocza);
        if (partie.size() != 500 || !partie.last().komplet) s.SkipWithError("not every batch completed");
        s.counters["partii"] = double(partie.size());
    }
    zestaw->komunikaty.clear();
}
BENCHMARK(BM_Wyniki10000)->Unit(benchmark::kMillisecond);

QList<qint64> siedzibyPartii(const sql::Database& b, qint64 partia) {
    QList<qint64> l;
    for (const sql::Row& r : b.select(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE Partia = ? ORDER BY PartiaG"), {partia}))
        l << r.value(0).toLongLong();
    return l;
}

// Batch 501's order file (400 herd seats, 2,000 samples) made and written whole.
void BM_ZapisZamowienia2000(benchmark::State& s) {
    const sql::Row partia = *zestaw->wymiana.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 501"));
    const QList<qint64> siedziby = siedzibyPartii(zestaw->wymiana, 501);
    for (auto _ : s) {
        const auto linie = bluetongue::LiniePlikuPartiiBtv(zestaw->wymiana, partia, siedziby);
        if (!std::holds_alternative<wymiana::Linie>(linie)) {
            s.SkipWithError("a separator in a value");
            break;
        }
        wymiana::ZapiszLinie(zestaw->zamowienie, std::get<wymiana::Linie>(linie));
        s.counters["linii"] = double(std::get<wymiana::Linie>(linie).size());
    }
}
BENCHMARK(BM_ZapisZamowienia2000)->Unit(benchmark::kMillisecond);

// That file read back into the empty batch 502 as the window does: the ear-tag pre-scan
// (every ear tag is batch 501's under the same herd number, so each of the 2,000 is asked
// about and answered Yes), then the import. The rows read are taken away again untimed.
void BM_WczytanieZamowienia2000(benchmark::State& s) {
    if (!QFileInfo::exists(zestaw->zamowienie)) {
        const sql::Row partia = *zestaw->wymiana.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 501"));
        wymiana::ZapiszLinie(zestaw->zamowienie, std::get<wymiana::Linie>(bluetongue::LiniePlikuPartiiBtv(
                                                     zestaw->wymiana, partia, siedzibyPartii(zestaw->wymiana, 501))));
    }
    int pytan = 0;
    zestaw->komunikaty.onBox = [&](const msg::Box&) -> std::optional<msg::Answer> {
        ++pytan;
        return msg::Answer::Yes;
    };
    for (auto _ : s) {
        pytan = 0;
        if (wspolne::CzyWczytIstn(zestaw->wymiana, zestaw->zamowienie, bluetongue::UkladDuplikatowBtv(), nullptr)) {
            s.SkipWithError("the scan stopped the import");
            break;
        }
        const auto w = bluetongue::WczytajPlikPartiiBtv(zestaw->wymiana, wymiana::CzytajLinie(zestaw->zamowienie), 502);
        if (w.siedziby.size() != 400 || pytan != 2000) s.SkipWithError(qPrintable(QStringLiteral("%1 herd seats, %2 questions").arg(w.siedziby.size()).arg(pytan)));
        s.counters["pytan"] = pytan;
        s.PauseTiming();
        zestaw->wymiana.exec(QStringLiteral("DELETE FROM Badanie WHERE PartiaG IN (SELECT PartiaG FROM PartiaG WHERE Partia = 502)"));
        zestaw->wymiana.exec(QStringLiteral("DELETE FROM PartiaG WHERE Partia = 502"));
        s.ResumeTiming();
    }
    zestaw->komunikaty.onBox = nullptr;
    zestaw->komunikaty.clear();
}
BENCHMARK(BM_WczytanieZamowienia2000)->Unit(benchmark::kMillisecond);

// A collector file of 400 herd seats and 2,000 samples (the ages of half of them from the
// birth date) into the empty batch 503 of the exchange month, its owners from the herd
// register: the plan (the register read once) and the write in one transaction. The rows
// read are taken away again untimed.
void BM_Kolektor2000(benchmark::State& s) {
    const wspolne::BiezacaPartia partia{503, QDate(Rok + 1, 3, 10)};
    for (auto _ : s) {
        const auto w = bluetongue::WczytajKolektorBtv(zestaw->wymiana, zestaw->stale, zestaw->rejestr, zestaw->kolektor, partia);
        const qint64 probek = zestaw->wymiana.scalar(QStringLiteral("SELECT count(*) FROM Badanie b JOIN PartiaG g ON "
                                                                    "g.PartiaG = b.PartiaG WHERE g.Partia = 503"))
                                  .toLongLong();
        if (probek != 2000 || !w.plan.komunikaty.isEmpty())
            s.SkipWithError(qPrintable(QStringLiteral("%1 samples, %2 notices").arg(probek).arg(w.plan.komunikaty.size())));
        s.counters["probek"] = double(probek);
        s.PauseTiming();
        zestaw->wymiana.exec(QStringLiteral("DELETE FROM Badanie WHERE PartiaG IN (SELECT PartiaG FROM PartiaG WHERE Partia = 503)"));
        zestaw->wymiana.exec(QStringLiteral("DELETE FROM PartiaG WHERE Partia = 503"));
        s.ResumeTiming();
    }
}
BENCHMARK(BM_Kolektor2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::UruchomZZestawem(argc, argv, zestaw, "thirteen bluetongue months and a result file"); }
