// Aujeszky month files written by the tests of the Aujeszky summaries, over the summaries'
// fixture (district 1401, working date 15.03.2024, the dictionaries' offices).
#pragma once
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "zestawienia_wspolne.h"

namespace tavrel::test {

struct ZestawieniaAuj : Zestawienia {
    ZestawieniaAuj() { dodaj("GATUNEK", {{"NazGatunek", QString::fromUtf8("Świnie")}}); }

    sql::Database auj(int rok, int miesiac) { return plikProgramu("Auj", rok, miesiac, &db::programy::TworzBazyAuj); }
    // A batch of round `runda` sampled on `d`.
    static void partiaAuj(const sql::Database& b, int nr, const QDate& d, const QString& runda, QVariantMap m = {}) {
        partiaZPolem(b, nr, d, "BadanieNr", runda, std::move(m));
    }
    static void siedzibaAuj(const sql::Database& b, int id, int partia, const QString& nr, QVariantMap m = {}) {
        m.insert("PartiaG", id);
        m.insert("Partia", partia);
        m.insert("NrGospod", nr);
        if (!m.contains("MiejscowoscPobr")) m.insert("MiejscowoscPobr", "Wola");
        b.insert("PARTIAG", m);
    }
    static void probkaAuj(const sql::Database& b, int siedziba, int nr, const QString& wynik, QVariantMap m = {}) {
        probkaWyniku(b, siedziba, nr, wynik, QString::fromUtf8("Świnie"), std::move(m));
    }
    zestawienia::Zadanie zadanieAuj(const QDate& od, const QDate& do_) const {
        return zadanieProgramu(od, do_, QString::fromUtf8("Świnie"));
    }
};

}  // namespace tavrel::test
