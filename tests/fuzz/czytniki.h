// The reader fuzz driver's pieces: each reader of a file from outside, run on a fresh
// fixture of its own, tells whether it refused the file; the driver compares the databases
// before and after every refusal, and checks what an accepted file wrote. The suite's test
// of the driver reads every seed through the same pieces.
#pragma once
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "programmes/common/duplikaty.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tavrel::fuzz {

// One run of a reader on a file (a local path). `bazy` gives the databases the reader may
// write (read before and after); `czytaj` runs the reader and answers whether it refused
// the file (a Blad or a refusal of its own). Both are called on a fixture made for the run.
struct Przebieg {
    std::function<QList<const sql::Database*>()> bazy;
    std::function<bool(const QString& plik)> czytaj;
};
struct Czytnik {
    QString nazwa;
    // Makes the fixture (it lives until the returned object is destroyed).
    std::function<std::shared_ptr<void>(Przebieg&)> przygotuj;
    // The seed files (names in the seed folder) the reader accepts on its fixture, each
    // with the keys an accepted read of it writes, sorted (empty: the reader names none).
    QMap<QString, QStringList> ziarna;
};
// The same reader with its seeds.
inline Czytnik ZZiarnami(Czytnik c, const QMap<QString, QStringList>& ziarna) {
    c.ziarna = ziarna;
    return c;
}

// The readers with their seeds, in order.
inline QList<Czytnik> ZeZiarnami(QList<Czytnik> c, const QList<QMap<QString, QStringList>>& ziarna) {
    for (qsizetype i = 0; i < c.size() && i < ziarna.size(); ++i) c[i].ziarna = ziarna[i];
    return c;
}

// The ear-tag duplicate scan the windows run before an import, every duplicate answered
// "go on": true when the scan refuses the file.
bool OdmowaSkanu(const QStringList& linie, const wspolne::UkladDuplikatow& u);

// What an accepted read wrote, told by the reader's run right after it: the rows the reader
// reported (-1: it reports none), the keys of the rows found written, and the text of the
// input the keys come from (each key must stand in it whole).
struct Zapis {
    int zgloszone = -1;
    QStringList klucze;
    QString tekst;
};
// Sets the current read's record (the driver clears it before each read).
void Zapisano(const Zapis& z);
// The record of a read whose rows' keys need not stand in the file as they are stored (the
// fixture's own rows, numbers): the keys of `zapytanie`, only their being there compared (no
// row without its key).
void ZapisanoKlucze(const sql::Database& baza, const QString& zapytanie);
// The values of a query's first column as text (the keys of the rows a read wrote).
QStringList Klucze(const sql::Database& baza, const QString& zapytanie, const QVariantList& parametry = {});
// The herd numbers of a batch's herd seats: the keys an order file writes into an empty batch.
QStringList KluczeSiedzib(const sql::Database& baza, qint64 partia);
// The text of a file's lines, as the readers see them.
QString TekstPliku(const QString& plik);

// One read of a file by a reader on a fresh fixture. `ziarno` names the seed when the file is
// an unmutated seed (its written keys are then compared with the known ones).
struct Odczyt {
    bool odmowa = false;
    QString blad;  // a fault: a refusal that changed a database, or a wrong write
};
Odczyt Czytaj(const Czytnik& c, const QString& plik, const QString& ziarno = {});

// Every reader of the driver, and every seed file (the program's writers on the fixtures
// and the files kept in tests/programmes/dane).
QList<Czytnik> WszystkieCzytniki();
void ZapiszZiarna(const QString& folder);

// A reader on a fresh fixture F (default-constructed for each run): `bazy` names the
// databases it may write, `czytaj` runs it.
template <class F>
Czytnik NaFixture(const QString& nazwa, std::function<QList<const sql::Database*>(F&)> bazy,
                  std::function<bool(F&, const QString&)> czytaj) {
    return {nazwa, [bazy, czytaj](Przebieg& p) {
                auto f = std::make_shared<F>();
                p.bazy = [f, bazy] { return bazy(*f); };
                p.czytaj = [f, czytaj](const QString& plik) { return czytaj(*f, plik); };
                return std::shared_ptr<void>(f);
            },
            {}};
}

// Runs a reader that answers whether it refused the file; a Blad it raises is a refusal.
// With TAVREL_FUZZ_DEBUG set, the Blad is named on stderr.
bool Odmowa(const std::function<bool()>& czytaj);

QList<Czytnik> CzytnikiSerologii();
QList<Czytnik> CzytnikiAujeszky();
QList<Czytnik> CzytnikiGruzlicy();
QList<Czytnik> CzytnikiInne();
QList<Czytnik> CzytnikiSprawozdan();
QList<Czytnik> CzytnikiAsf();
QList<Czytnik> CzytnikiAiv();
QList<Czytnik> CzytnikiCsf();
QList<Czytnik> CzytnikiAsfPierwsze();
QList<Czytnik> CzytnikiBtv();
QList<Czytnik> CzytnikiAsfPojedyncze();
QList<Czytnik> CzytnikiSzczepien();
QList<Czytnik> CzytnikiArkuszy();
QList<Czytnik> CzytnikiPlikow();
QList<Czytnik> CzytnikiOkien();

// Writes seed files made by the program's own writers on the fixtures into the folder.
void ZapiszZiarnaSerologii(const QString& folder);
void ZapiszZiarnaAujeszky(const QString& folder);
void ZapiszZiarnaGruzlicy(const QString& folder);
void ZapiszZiarnaInne(const QString& folder);
void ZapiszZiarnaSprawozdan(const QString& folder);
void ZapiszZiarnaAsf(const QString& folder);
void ZapiszZiarnaAiv(const QString& folder);
void ZapiszZiarnaCsf(const QString& folder);
void ZapiszZiarnaAsfPierwsze(const QString& folder);
void ZapiszZiarnaBtv(const QString& folder);
void ZapiszZiarnaAsfPojedyncze(const QString& folder);
void ZapiszZiarnaSzczepien(const QString& folder);
void ZapiszZiarnaArkuszy(const QString& folder);
void ZapiszZiarnaPlikow(const QString& folder);

}  // namespace tavrel::fuzz
