// What the timing programs of the pig programmes' billing share: a month of herd visits, the
// year's bills database with the programme's bills table (and, when asked, a year of plain
// saved bills in it), and a new bill as the save's checks meet it.
#pragma once
#include "core/globals.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "programmes/billing/edytor_rachunku.h"

#include <QDate>
#include <QDir>
#include <functional>

namespace tavrel::bench {

// May 2024 of `partii` batches (batches 2k-1 and 2k sampled on one day, vets "Lekarz 0" to
// "Lekarz 6", `partia` their other fields) and `siedzib` herd seats spread over them, every
// fourth one of an even batch repeating the herd before it, herd seat h with `probek(h)`
// samples; in one transaction.
inline void WizytyMaja(const sql::Database& b, int partii, int siedzib, const QVariantMap& partia,
                       const std::function<int(int)>& probek) {
    b.transaction([&] {
        for (int p = 1; p <= partii; ++p) {
            QVariantMap w = partia;
            w.insert({{"Partia", p}, {"DataPobr", QDate(2024, 5, ((p - 1) / 2) % 28 + 1)}, {"LEKARZ", QStringLiteral("Lekarz %1").arg(p % 7)}});
            b.insert(QStringLiteral("Partia"), w);
        }
        int probka = 0;
        for (int h = 0; h < siedzib; ++h) {
            const int nr = h % partii + 1;
            const int stado = h % 4 == 3 && nr % 2 == 0 ? h - 1 : h;
            b.insert(QStringLiteral("PartiaG"), {{"PartiaG", h + 1}, {"Partia", nr},
                                                 {"NrGospod", QStringLiteral("PL%1").arg(stado, 9, 10, QLatin1Char('0'))},
                                                 {"Wlasciciel", QStringLiteral("Właściciel %1").arg(h)},
                                                 {"MiejscowoscPobr", QStringLiteral("Wieś %1").arg(h % 80)},
                                                 {"NrPosesja", QString::number(h)}, {"Ogolem", 20}});
            for (int i = 0; i < probek(h); ++i)
                b.insert(QStringLiteral("Badanie"), {{"PartiaG", h + 1}, {"NrStado", ++probka}, {"NrProbki", probka}});
        }
    });
}

// The year's bills of 1401 made afresh with `tabela`; `rachunkow` saved bills of a herd
// each ("PL<n>", "Wieś"), over the twelve months, of up to eight samples.
inline void RokRachunkow(const QString& tabela, const QList<sql::Column>& kolumny, int rachunkow = 0) {
    QDir().mkpath(places::local(QStringLiteral("R:\\Dane\\2024")));
    g().BazaRachunek = sql::Database::create(places::local(QStringLiteral("R:\\Dane\\2024\\Rachunek1401PIW2024.mdb")));
    g().BazaRachunek.createTable({tabela, kolumny});
    g().BazaRachunek.transaction([&] {
        for (int n = 1; n <= rachunkow; ++n)
            g().BazaRachunek.insert(tabela, {{"RachNr", n}, {"Mc", QStringLiteral("%1").arg(n % 12 + 1, 2, 10, QLatin1Char('0'))},
                                             {"LabNRGOSPOD", QStringLiteral("PL%1").arg(n)}, {"LiczbaZ1", n % 9},
                                             {"LabMIEJSCOWOSCPOBR", "Wieś"}});
    });
}

// A new bill 3001 of January for herd "PL12" in "Wieś", 3 samples, vet 7.
inline void NowyRachunek(rozliczenia::ModelRachunku& m) {
    m.ustaw("TextRachNr", "3001");
    m.ustaw("TextDniaData", "20.05.2024");
    m.ustaw("TextLekarzNr", "7");
    m.ustaw("LabNRGOSPOD", "PL12");
    m.ustaw("LabMIEJSCOWOSCPOBR", QStringLiteral("Wieś"));
    m.ustaw("TextLiczbaZ1", "3");
    m.ustaw("TextMc", "01");
}

}  // namespace tavrel::bench
