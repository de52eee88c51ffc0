// The pig batches of the classical swine fever programme and of the first ASF register over
// prepared data, the same cases for each register (its month files, animals column, search
// kind, sample checks and exchange layouts from a table; a register's months are made on
// its first case, so a filter naming one register makes only its files): twelve month files
// of 500 batches, 2,000 herd seats and 10,000 samples each (batch 1 holds 400 herd seats and
// 2,000 samples).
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
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/asf/partia_asf14.h"
#include "programmes/asf/probki_asf.h"
#include "programmes/asf/wymiana_asf.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/csf/partia_csf.h"
#include "programmes/csf/probki_csf.h"
#include "programmes/csf/wymiana_csf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <memory>

using namespace tavrel;

namespace {

constexpr int Rok = 2024;
const QString Kod = QStringLiteral("1401");

QString nrGospod(int i) { return QStringLiteral("%1-001").arg(i, 9, 10, QLatin1Char('0')); }

// What differs between the registers the cases run over.
struct Rejestr {
    const char* nazwa;
    db::programy::PlikProgramu plik;
    bool (*tworz)(const QString&, const db::Okres&);
    QString kolumnaZwierzat;
    const wspolne::RodzajSzukania& szukanie;
    const wspolne::OpisWynikowSwin& (*opisWynikow)();
    std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> (*linie)(const sql::Database&, const sql::Row&,
                                                                     const QList<qint64>&);
    const wspolne::UkladDuplikatow& (*duplikaty)();
    wspolne::WczytanaPartia (*wczytaj)(const sql::Database&, const QStringList&, qint64);
    std::optional<Odmowa> (*sprawdzProbke)(const wspolne::ProbkaOpisowa&,
                                                    const wspolne::KontekstProbkiOpisowej&, const wspolne::Pytaj&);
};

const Rejestr Csf{"CSF",
                  db::programy::PlikProgramu::CSF,
                  db::programy::TworzBazyCSF,
                  QStringLiteral("CSF"),
                  csf::SzukanieCSF,
                  csf::OpisWynikowCsf,
                  csf::LiniePlikuPartiiCsf,
                  csf::UkladDuplikatowCsf,
                  csf::WczytajPlikPartiiCsf,
                  csf::SprawdzProbkeCsf};
const Rejestr Asf{"ASF",
                  db::programy::PlikProgramu::AsfMiesiac,
                  db::programy::TworzBazyASF14_2019,
                  QStringLiteral("ASF"),
                  asf::SzukanieAsf14,
                  asf::OpisWynikowAsf,
                  asf::LiniePlikuPartiiAsf,
                  asf::UkladDuplikatowAsf,
                  asf::WczytajPlikPartiiAsf,
                  asf::SprawdzProbkeAsf};

// One register's twelve months.
struct Dane {
    const Rejestr& r;
    sql::Database marzec;
    QStringList wyniki, zamowienie;
    explicit Dane(const Rejestr& rej) : r(rej) {
        const auto seq = [](int n) {
            return QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ").arg(n);
        };
        for (int m = 1; m <= 12; ++m) {
            const QDate data(Rok, m, 10);
            const db::Okres o{data, Kod, db::MiesiacWielkimi(m)};
            const QString win = db::programy::SciezkaPliku(r.plik, o);
            QDir().mkpath(QFileInfo(places::local(win)).path());
            r.tworz(win, o);
            auto b = db::OtworzBaze(win);
            b.transaction([&] {
                b.exec(seq(500) + QStringLiteral("INSERT INTO Partia (Partia, Powiat, DataPobr, IlProbek, %3) "
                                                 "SELECT i, '%1', '%2', '5', 'świń' FROM s")
                                      .arg(Kod, data.toString(Qt::ISODate), r.kolumnaZwierzat));
                // Herd seats 1 to 400 in batch 1, the others four to a batch from batch 2 on.
                b.exec(seq(2000) + QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr) "
                                                  "SELECT i, CASE WHEN i <= 400 THEN 1 ELSE (i - 401) / 4 + 2 END, "
                                                  "printf('%09d', i) || '-001', 'Kowalski ' || i, 'Wola' FROM s"));
                b.exec(seq(10000) + QStringLiteral("INSERT INTO Badanie (PartiaG, NrStado, NrProbki, KodKreskowy, Gatunek, Plec, "
                                                   "Wiek, WiekTyp) SELECT (i - 1) / 5 + 1, (i - 1) % 5 + 1, i, "
                                                   "'AB' || printf('%08d', i), 'Świnia', 'Locha', 6, 'm-c' FROM s"));
            });
        }
        marzec = db::OtworzBaze(db::programy::SciezkaPliku(r.plik, {QDate(Rok, 3, 10), Kod, db::MiesiacWielkimi(3)}));
        wyniki << r.opisWynikow().znacznik + QStringLiteral("||1401||||||15.03.2024|16.03.2024|17.03.2024|18.03.2024|");
        for (int s = 1; s <= 2000; ++s) {
            wyniki << QStringLiteral("[PartiaG]|") + nrGospod(s) + QStringLiteral("|||||||");
            for (int p = 1; p <= 5; ++p)
                wyniki << QStringLiteral("%1|%2||||||||ujemny|ujemny|||").arg(p).arg((s - 1) * 5 + p);
        }
        const sql::Row partia = *marzec.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
        zamowienie = std::get<wymiana::Linie>(r.linie(marzec, partia, siedzibyPartii(1)));
    }
    QList<qint64> siedzibyPartii(int partia) const {
        QList<qint64> l;
        for (const sql::Row& r :
             marzec.select(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE Partia = ? ORDER BY PartiaG"), {partia}))
            l << r.value(0).toLongLong();
        return l;
    }
};

struct Zestaw {
    QTemporaryDir katalog;
    msg::Recorder komunikaty;
    QString cel;
    std::map<const Rejestr*, std::unique_ptr<Dane>> rejestry;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        cel = katalog.path() + QStringLiteral("/zamowienie");
    }
    // The register's months, made on its first case (not timed); its March the program's file.
    Dane& dla(const Rejestr& r) {
        auto& d = rejestry[&r];
        if (!d) {
            QElapsedTimer t;
            t.start();
            d = std::make_unique<Dane>(r);
            std::fprintf(stderr, "twelve %s months made in %lld ms\n", r.nazwa, qint64(t.elapsed()));
        }
        g().BazaProgramu = d->marzec;
        return *d;
    }
};
Zestaw* zestaw = nullptr;

void szukaj(benchmark::State& s, const Rejestr& r, const wspolne::KryteriaSzukania& k, int oczekiwane) {
    zestaw->dla(r);
    for (auto _ : s) {
        int trafien = 0;
        wspolne::SzukajPartii(r.szukanie, k, Kod, Rok, [&](const wspolne::Trafienie&) {
            ++trafien;
            return true;
        });
        if (trafien != oczekiwane) s.SkipWithError(qPrintable(QStringLiteral("%1 hits").arg(trafien)));
        s.counters["trafien"] = trafien;
    }
}

// Every case once per register.
#define DLA_REJESTROW(bm, jednostka)                          \
    BENCHMARK_CAPTURE(bm, CSF, Csf)->Unit(benchmark::jednostka); \
    BENCHMARK_CAPTURE(bm, ASF, Asf)->Unit(benchmark::jednostka)

void BM_SzukajKodu(benchmark::State& s, const Rejestr& r) {
    wspolne::KryteriaSzukania k;
    k.nrKolczyka = QStringLiteral("AB0000123");
    szukaj(s, r, k, 12 * 10);
}
DLA_REJESTROW(BM_SzukajKodu, kMillisecond);

void BM_SzukajSiedziby(benchmark::State& s, const Rejestr& r) {
    wspolne::KryteriaSzukania k;
    k.nrGosp = nrGospod(1234);
    szukaj(s, r, k, 12);
}
DLA_REJESTROW(BM_SzukajSiedziby, kMillisecond);

void BM_KontroleProbki(benchmark::State& s, const Rejestr& r) {
    wspolne::ProbkaOpisowa p;
    p.nrStado = QStringLiteral("6");
    p.nrProbki = QStringLiteral("10001");
    p.kodKreskowy = QStringLiteral("XY00000001");
    p.gatunek = QStringLiteral("Świnia");
    p.plec = QStringLiteral("Locha");
    p.wiek = QStringLiteral("6");
    p.wiekTyp = QStringLiteral("m-c");
    wspolne::KontekstProbkiOpisowej k;
    k.baza = zestaw->dla(r).marzec;
    k.partia = 1;
    k.partiaG = 400;
    k.zwierzeta = QStringLiteral("świń");
    for (auto _ : s)
        if (r.sprawdzProbke(p, k, [](const msg::Box&) { return true; })) s.SkipWithError("refused");
}
DLA_REJESTROW(BM_KontroleProbki, kMicrosecond);

void BM_Wyniki10000(benchmark::State& s, const Rejestr& r) {
    const Dane& d = zestaw->dla(r);
    for (auto _ : s) {
        const QList<qint64> partie = wspolne::WczytajWynikiSwin(r.opisWynikow(), d.marzec, d.wyniki, Kod,
                                                                QDate(Rok, 3, 10), 1, QDate(Rok, 3, 20));
        if (partie.size() != 401) s.SkipWithError(qPrintable(QStringLiteral("%1 batches").arg(partie.size())));
        zestaw->komunikaty.clear();
    }
}
DLA_REJESTROW(BM_Wyniki10000, kMillisecond);

void BM_ZapisZamowienia2000(benchmark::State& s, const Rejestr& r) {
    const Dane& d = zestaw->dla(r);
    const sql::Row partia = *d.marzec.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 1"));
    const QList<qint64> siedziby = d.siedzibyPartii(1);
    for (auto _ : s) {
        const auto linie = r.linie(d.marzec, partia, siedziby);
        wymiana::ZapiszLinie(zestaw->cel, std::get<wymiana::Linie>(linie));
    }
}
DLA_REJESTROW(BM_ZapisZamowienia2000, kMillisecond);

// Every bar code of the file is the month's under the same herd number: the pre-scan asks
// about each (answered "go on") and the whole file is then read.
void BM_Zamowienie2000(benchmark::State& s, const Rejestr& r) {
    const Dane& d = zestaw->dla(r);
    for (auto _ : s) {
        int pytan = 0;
        const auto skan = wspolne::SzukajDuplikatow(d.marzec, d.zamowienie, r.duplikaty(), [&](const wspolne::Duplikat&) {
            ++pytan;
            return true;
        });
        if (skan != wspolne::WynikSkanu::Dalej || pytan != 2000) s.SkipWithError("scan refused");
        const auto w = r.wczytaj(d.marzec, d.zamowienie, 500);
        if (w.siedziby.size() != 400) s.SkipWithError("not every herd seat read");
        s.PauseTiming();
        d.marzec.exec(QStringLiteral("DELETE FROM Badanie WHERE PartiaG > 2000"));
        d.marzec.exec(QStringLiteral("DELETE FROM PartiaG WHERE PartiaG > 2000"));
        s.ResumeTiming();
    }
}
DLA_REJESTROW(BM_Zamowienie2000, kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::UruchomZZestawem(argc, argv, zestaw, "the working folders"); }
