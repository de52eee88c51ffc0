// A tuberculosis month file for the timing programs: `partii` batches tested on `data`,
// `siedzib` herd seats spread evenly over them and `zwierzat` animals spread evenly over
// the herd seats, each animal with its comparative reading. `zestaw` gives the file its own
// ear tags and herd numbers, so that two files of one program share none.
#pragma once
#include "db/deklaracje.h"
#include "db/indeksy.h"
#include "db/maszyneria.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace tavrel::bench {

// Writes a complete month file from nothing: tables, batches, herd seats, animals and readings,
// with the indexes added at the end. Rows are linked by numbers computed from their position, so
// nothing is read back while filling. Ear tags join the set and the animal's index, so set 2,
// animal 7 becomes PL000000200007; two sets stay apart as long as the index is below 100000.
inline QString KolczykGr(int zestaw, int i) {
    return QStringLiteral("PL%1").arg(qint64(zestaw) * 100000 + i, 12, 10, QLatin1Char('0'));
}

// Replaces a file already at plik. The integer quotients siedzib / partii and zwierzat / siedzib
// are used as divisors, so neither may be zero, and both should divide evenly: 10 seats over 4
// batches would put seat 10 in a batch 5 that does not exist.
inline sql::Database MiesiacGr(const QString& plik, const QString& kod, const QDate& data, int partii, int siedzib,
                               int zwierzat, int zestaw) {
    QDir().mkpath(QFileInfo(plik).path());
    sql::Database::remove(plik);
    sql::Database::createWith(plik, [&](const sql::Database& b) {
        b.createTable({QStringLiteral("Partia"), db::KolumnyPartiaGr(kod)});
        b.createTable({QStringLiteral("PartiaG"), db::KolumnyPartiaGGr()});
        b.createTable({QStringLiteral("Badanie"), db::KolumnyBadanieGr()});
        for (const char* t : {"Klucz1", "Klucz2", "Klucz3"})
            b.createTable({QString::fromLatin1(t), db::KolumnyBoviAvi(QString::fromLatin1(t))});
        for (int p = 1; p <= partii; ++p)
            b.exec(QStringLiteral("INSERT INTO Partia (Partia, Powiat, IlProbek, Badaj, DataBadania, DataOdczytu, NaUzdrowieniu) "
                                  "VALUES (?, ?, '50', '2', ?, ?, 'N')"),
                   {p, kod, data, data.addDays(3)});
        // With 4 batches and 8 seats, seat 3 falls in batch 2; in set 1 its herd number is
        // 000010003-001.
        for (int s = 1; s <= siedzib; ++s)
            b.exec(QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr, IlAmpulekB, "
                                  "IlAmpulekA) VALUES (?, ?, ?, 'Kowalski Jan', 'Zgierz', 0.5, 0.5)"),
                   {s, (s - 1) / (siedzib / partii) + 1, QStringLiteral("%1-001").arg(zestaw * 10000 + s, 9, 10, QLatin1Char('0'))});
        const int naSiedzibe = zwierzat / siedzib;
        // Statements of up to 500 animals: 1,200 make 500, 500 and 200. With no animals the loop
        // is skipped, so no empty VALUES list arises.
        for (int od = 0; od < zwierzat; od += 500) {
            QStringList grupy, odczyty;
            QVariantList w, wo;
            for (int i = od; i < std::min(od + 500, zwierzat); ++i) {
                grupy << QStringLiteral("(?,?,?,'Bydło','HO','Krowa','czarno-biała',3.5,'lat','0')");
                // Partia here holds the herd seat's number, not the batch's: at 50 animals a seat,
                // i = 120 is seat 3, sample 21. The reading below repeats the same pair to match
                // its animal.
                w << i / naSiedzibe + 1 << i % naSiedzibe + 1 << KolczykGr(zestaw, i);
                odczyty << QStringLiteral("(?,?,'brak',5,6.5,1.5,5,6,1,0.5,'ujemny','ujemny','ujemny')");
                wo << i / naSiedzibe + 1 << i % naSiedzibe + 1;
            }
            b.exec(QStringLiteral("INSERT INTO Badanie (Partia, NrProbki, NrKolczyka, Gatunek, Rasa, Plec, Masc, Wiek, WiekTyp, "
                                  "Ciaza) VALUES %1")
                       .arg(grupy.join(u',')),
                   w);
            b.exec(QStringLiteral("INSERT INTO Klucz2 (Partia, NrProbki, Obrzek, PrzedIniekcjaB, PoIniekcjaB, RoznicaB, "
                                  "PrzedIniekcjaA, PoIniekcjaA, RoznicaA, RoznicaBA, WynikB, WynikA, Wynik) VALUES %1")
                       .arg(odczyty.join(u',')),
                   wo);
        }
    });
    const sql::Database b = db::OtworzBaze(plik);
    // Indexed after the inserts, which therefore do not have to maintain these indexes row by row.
    db::IndeksyMiesiacaGr(b);
    return b;
}

}  // namespace tavrel::bench
