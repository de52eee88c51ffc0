// What the timing programs of the pig programmes' billing share: the year's bills database
// with the programme's bills table (and, when asked, a year of plain saved bills in it),
// and a new bill as the save's checks meet it.
#pragma once
#include "core/globals.h"
#include "platform/database.h"
#include "platform/places.h"
#include "programmes/billing/edytor_rachunku.h"

#include <QDir>

namespace tavrel::bench {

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
