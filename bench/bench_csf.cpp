// The classical swine fever batches over prepared data: twelve month files of 500 batches,
// 2,000 herd seats and 10,000 samples each (batch 1 holds 400 herd seats and 2,000 samples).
// The search across the year by a bar code's beginning (ten samples a month) and by a herd
// number (one herd seat a month), walked to its end; the checks of one sample's save (the
// fifteen field checks and the three look-ups); a result file of 10,000 sample lines read
// into a month with every batch it wrote examined; and batch 1 written as the order file and
// read back, after its bar-code pre-scan, into an empty batch.
#include "bench/uruchom.h"
#include "core/exchange/linie.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/csf/partia_csf.h"
#include "programmes/csf/probki_csf.h"
#include "programmes/csf/wymiana_csf.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

QString nrGospod(int i) { return QStringLiteral("%1-001").arg(i, 9, 10, QLatin1Char('0')); }

struct Zestaw {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    sql::Database marzec;
    QStringList wyniki, zamowienie;
    QString cel;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        const auto seq = [](int n) {
            return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n);
        };
        for (int m = 1; m <= 12; ++m) {
            const QDate data(Rok, m, 10);
            const db::Okres o{data, Kod, db::MiesiacWielkimi(m)};
            const QString win = db::programy::SciezkaPliku(db::programy::PlikProgramu::CSF, o);
            QDir().mkpath(QFileInfo(places::local(win)).path());
            db::programy::TworzBazyCSF(win, o);
            auto b = db::OtworzBaze(win);
            b.transaction([&] {
                b.exec(seq(500) + QStringLiteral("INSERT INTO Partia (Partia, Powiat, DataPobr, IlProbek, CSF) "
                                                 "SELECT i, '%1', '%2', '5', 'świń' FROM s")
                                      .arg(Kod, data.toString(Qt::ISODate)));
                // Herd seats 1 to 400 in batch 1, the others four to a batch from batch 2 on.
                b.exec(seq(2000) + QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr) "
                                                  "SELECT i, CASE WHEN i <= 400 THEN 1 ELSE (i - 401) / 4 + 2 END, "
                                                  "printf('%09d', i) || '-001', 'Kowalski ' || i, 'Wola' FROM s"));
                b.exec(seq(10000) + QStringLiteral("INSERT INTO Badanie (PartiaG, NrStado, NrProbki, KodKreskowy, Gatunek, Plec, "
                                                   "Wiek, WiekTyp) SELECT (i - 1) / 5 + 1, (i - 1) % 5 + 1, i, "
                                                   "'AB' || printf('%08d', i), 'Świnia', 'Locha', 6, 'm-c' FROM s"));
            });
        }
        marzec = db::OtworzBaze(db::programy::SciezkaPliku(db::programy::PlikProgramu::CSF,
                                                           {QDate(Rok, 3, 10), Kod, db::MiesiacWielkimi(3)}));
        g().BazaProgramu = marzec;
        wyniki << QStringLiteral("[WynikPartiaCSF]||1401||||||15.03.2024|16.03.2024|17.03.2024|18.03.2024|");
        for (int s = 1; s <= 2000; ++s) {
            wyniki << QStringLiteral("[PartiaG]|") + nrGospod(s) + QStringLiteral("|||||||");
            for (int p = 1; p <= 5; ++p)
                wyniki << QStringLiteral("%1|%2||||||||ujemny|ujemny|||").arg(p).arg((s - 1) * 5 + p);
        }
        const sql::Row partia = *marzec.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
        zamowienie = std::get<QStringList>(csf::LiniePlikuPartiiCsf(marzec, partia, siedzibyPartii(1)));
        cel = katalog.path() + QStringLiteral("/zamowienie");
    }
    QList<qint64> siedzibyPartii(int partia) const {
        QList<qint64> l;
        for (const sql::Row& r :
             marzec.select(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE Partia = ? ORDER BY PartiaG"), {partia}))
            l << r.value(0).toLongLong();
        return l;
    }
};
Zestaw* zestaw = nullptr;

void szukaj(benchmark::State& s, const wspolne::KryteriaSzukania& k, int oczekiwane) {
    for (auto _ : s) {
        int trafien = 0;
        wspolne::SzukajPartii(csf::SzukanieCSF, k, Kod, Rok, [&](const wspolne::Trafienie&) {
            ++trafien;
            return true;
        });
        if (trafien != oczekiwane) s.SkipWithError(qPrintable(QStringLiteral("%1 hits").arg(trafien)));
        s.counters["trafien"] = trafien;
    }
}

void BM_SzukajKodu(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.nrKolczyka = QStringLiteral("AB0000123");
    szukaj(s, k, 12 * 10);
}
BENCHMARK(BM_SzukajKodu)->Unit(benchmark::kMillisecond);

void BM_SzukajSiedziby(benchmark::State& s) {
    wspolne::KryteriaSzukania k;
    k.nrGosp = nrGospod(1234);
    szukaj(s, k, 12);
}
BENCHMARK(BM_SzukajSiedziby)->Unit(benchmark::kMillisecond);

void BM_KontroleProbki(benchmark::State& s) {
    csf::ProbkaCsf p;
    p.nrStado = QStringLiteral("6");
    p.nrProbki = QStringLiteral("10001");
    p.kodKreskowy = QStringLiteral("XY00000001");
    p.gatunek = QStringLiteral("Świnia");
    p.plec = QStringLiteral("Locha");
    p.wiek = QStringLiteral("6");
    p.wiekTyp = QStringLiteral("m-c");
    csf::KontekstProbkiCsf k;
    k.baza = zestaw->marzec;
    k.partia = 1;
    k.partiaG = 400;
    k.zwierzeta = QStringLiteral("świń");
    for (auto _ : s)
        if (csf::SprawdzProbkeCsf(p, k, [](const msg::Box&) { return true; })) s.SkipWithError("refused");
}
BENCHMARK(BM_KontroleProbki)->Unit(benchmark::kMicrosecond);

void BM_Wyniki10000(benchmark::State& s) {
    for (auto _ : s) {
        const QList<qint64> partie =
            csf::WczytajWynikiCsf(zestaw->marzec, zestaw->wyniki, Kod, QDate(Rok, 3, 10), 1, QDate(Rok, 3, 20));
        if (partie.size() != 401) s.SkipWithError(qPrintable(QStringLiteral("%1 batches").arg(partie.size())));
        zestaw->komunikaty.clear();
    }
}
BENCHMARK(BM_Wyniki10000)->Unit(benchmark::kMillisecond);

void BM_ZapisZamowienia2000(benchmark::State& s) {
    const sql::Row partia = *zestaw->marzec.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
    const QList<qint64> siedziby = zestaw->siedzibyPartii(1);
    for (auto _ : s) {
        const auto linie = csf::LiniePlikuPartiiCsf(zestaw->marzec, partia, siedziby);
        wymiana::ZapiszLinie(zestaw->cel, std::get<QStringList>(linie));
    }
}
BENCHMARK(BM_ZapisZamowienia2000)->Unit(benchmark::kMillisecond);

// Every bar code of the file is the month's under the same herd number: the pre-scan asks
// about each (answered "go on") and the whole file is then read.
void BM_Zamowienie2000(benchmark::State& s) {
    for (auto _ : s) {
        int pytan = 0;
        const auto skan = wspolne::SzukajDuplikatow(zestaw->marzec, zestaw->zamowienie, csf::UkladDuplikatowCsf(),
                                                    [&](const wspolne::Duplikat&) {
                                                        ++pytan;
                                                        return true;
                                                    });
        if (skan != wspolne::WynikSkanu::Dalej || pytan != 2000) s.SkipWithError("scan refused");
        const auto w = csf::WczytajPlikPartiiCsf(zestaw->marzec, zestaw->zamowienie, 500);
        if (w.siedziby.size() != 400) s.SkipWithError("not every herd seat read");
        s.PauseTiming();
        zestaw->marzec.exec(QStringLiteral("DELETE FROM Badanie WHERE PartiaG > 2000"));
        zestaw->marzec.exec(QStringLiteral("DELETE FROM PartiaG WHERE PartiaG > 2000"));
        s.ResumeTiming();
    }
}
BENCHMARK(BM_Zamowienie2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::UruchomZZestawem(argc, argv, zestaw, "twelve CSF months"); }
