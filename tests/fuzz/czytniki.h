// The reader fuzz driver's pieces: each reader of an exchange file, run on a fresh fixture
// of its own, tells whether it refused the file; the driver compares the databases before
// and after every refusal.
#pragma once
#include "platform/database.h"
#include "platform/errors.h"

#include <QList>
#include <QString>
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
};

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
            }};
}

// Runs a reader that answers whether it refused the file; a Blad it raises is a refusal.
inline bool Odmowa(const std::function<bool()>& czytaj) {
    try {
        return czytaj();
    } catch (const Blad&) {
        return true;
    }
}

QList<Czytnik> CzytnikiSerologii();
QList<Czytnik> CzytnikiAujeszky();
QList<Czytnik> CzytnikiGruzlicy();
QList<Czytnik> CzytnikiInne();
QList<Czytnik> CzytnikiSprawozdan();
QList<Czytnik> CzytnikiAsf();
QList<Czytnik> CzytnikiAiv();
QList<Czytnik> CzytnikiCsf();
QList<Czytnik> CzytnikiAsfPierwsze();
QList<Czytnik> CzytnikiAsfPojedyncze();
QList<Czytnik> CzytnikiSzczepien();

// Writes seed files made by the program's own writers on the fixtures into the folder.
void ZapiszZiarnaSerologii(const QString& folder);
void ZapiszZiarnaGruzlicy(const QString& folder);
void ZapiszZiarnaInne(const QString& folder);
void ZapiszZiarnaSprawozdan(const QString& folder);
void ZapiszZiarnaAsf(const QString& folder);
void ZapiszZiarnaCsf(const QString& folder);
void ZapiszZiarnaSzczepien(const QString& folder);

}  // namespace tavrel::fuzz
