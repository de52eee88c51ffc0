// An order file of 10,000 herd seats (one sample each) read into a serology month that
// already holds 10,000 herd seats: each herd seat takes the next free id without a scan of
// the month's herd seats, so the import grows with the file, not with its square.
#include "bench/uruchom.h"
#include "core/exchange/linie.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/common/cattle/plik_partii_serologii.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tavrel;

namespace {

const QString Kod = QStringLiteral("3001");
const QDate Data(2024, 3, 15);
constexpr int Siedzib = 10000;

QString nrGospod(int s) { return QStringLiteral("%1-001").arg(s, 9, 10, QLatin1Char('0')); }

// The month as it is before the import (copied for every run) and the file's lines.
struct Zestaw {
    QTemporaryDir katalog;
    msg::Recorder cisza;
    QString wzor = katalog.path() + "/wzor.mdb";
    QStringList linie{"[Partia]|" + Kod + "|"};
    Zestaw() {
        places::setRoots(katalog.path() + "/Tavrel", katalog.path() + "/R");
        QDir().mkpath(katalog.path() + "/R/Dane");
        db::TworzBaze(wzor, {Data, Kod, db::MiesiacWielkimi(3)});
        const sql::Database b = sql::Database::open(wzor);
        QList<QVariantList> siedziby;
        for (int s = 1; s <= Siedzib; ++s) siedziby << QVariantList{s, 1, nrGospod(s), QStringLiteral("Kowalski")};
        b.transaction([&] {
            b.insert("Partia", {{"Partia", 1}, {"Powiat", Kod}, {"DataPobr", Data}});
            b.insert("Partia", {{"Partia", 2}, {"Powiat", Kod}, {"DataPobr", Data}});
            b.insertAll("PartiaG", {"PartiaG", "Partia", "NrGospod", "Wlasciciel"}, siedziby);
        });
        for (int s = 0; s < Siedzib; ++s) {
            linie << "[PartiaG]|" + nrGospod(100000 + s) + "|Wieś|";
            QStringList p{"1", QString::number(s + 1), "", QStringLiteral("PL%1").arg(s, 12, 10, QLatin1Char('0')), "Bydło"};
            while (p.size() < 22) p << "T";
            linie << wymiana::ZlozLinie(p);
        }
    }
};

Zestaw* zestaw = nullptr;

void BM_ImportSiedzib(benchmark::State& state) {
    const QString plik = zestaw->katalog.path() + "/miesiac.mdb";
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(plik);
        QFile::copy(zestaw->wzor, plik);
        const sql::Database b = sql::Database::open(plik);
        state.ResumeTiming();
        const auto w = wspolne::WczytajPlikPartiiZWynikami(b, zestaw->linie, 2, Data, Kod, Data);
        if (w.siedziby.size() != Siedzib || w.siedziby.last() != 2 * Siedzib) state.SkipWithError("herd seats numbered wrongly");
    }
}
BENCHMARK(BM_ImportSiedzib)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw, "a month of 10,000 herd seats and a file of 10,000");
}
