// Bluetongue month files written by the tests of the bluetongue summaries, over the
// summaries' fixture (district 1401, working date 15.03.2024, the dictionaries' offices).
#pragma once
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "zestawienia_wspolne.h"

namespace tavrel::test {

struct ZestawieniaBTV : Zestawienia {
    sql::Database btv(int rok, int miesiac) { return plikProgramu("BTV", rok, miesiac, &db::programy::TworzBazyBTV); }
    // A batch of round `runda` sampled on `d`.
    static void partiaBTV(const sql::Database& b, int nr, const QDate& d, const QString& runda, QVariantMap m = {}) {
        partiaZPolem(b, nr, d, "BadanieNr", runda, std::move(m));
    }
    static void probkaBTV(const sql::Database& b, int siedziba, int nr, const QString& wynik, QVariantMap m = {}) {
        probkaWyniku(b, siedziba, nr, wynik, QString::fromUtf8("Bydło"), std::move(m));
    }
    zestawienia::Zadanie zadanieBTV(const QDate& od, const QDate& do_) const { return zadanieProgramu(od, do_, "wszystkie"); }
};

}  // namespace tavrel::test
