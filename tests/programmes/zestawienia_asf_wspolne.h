// ASF farm month files written by the tests of the ASF summaries, over the summaries'
// fixture (district 1401, working date 15.03.2024, the dictionaries' offices).
#pragma once
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/stado.h"
#include "zestawienia_wspolne.h"

namespace tavrel::test {

struct ZestawieniaAsf : Zestawienia {
    // The zones' current and earlier names as the batch window and older batches store them.
    static inline const QString Strefa1 = QString::fromUtf8("obszar objęty ograniczeniami I (niebieski)");
    static inline const QString Strefa2Dawna = QString::fromUtf8("II Obszar objęty ograniczeniami (czerwony)");
    static inline const QString Strefa3 = QString::fromUtf8("obszar objęty ograniczeniami III (czerwony)");
    static inline const QString Strefa4 = QString::fromUtf8("obszar wolny od ASF (biały)");
    static inline const QString Strefa4Dawna = QString::fromUtf8("Obszar wolny od ASF (biały)");

    sql::Database asf(int rok, int miesiac) { return plikProgramu("ASF", rok, miesiac, &db::programy::TworzBazyASF14_2019); }
    // The year's herd register ("Stado") or monitoring register ("StadoM"), made when missing.
    sql::Database rejestr(const QString& prefiks, int rok = 2024) {
        const QString sciezka = db::SciezkaRoku(prefiks, kodPiw, rok);
        QDir().mkpath(QFileInfo(fx.local(sciezka)).absolutePath());
        if (!db::PlikIstnieje(sciezka)) db::TworzBazeStado(sciezka);
        return db::OtworzBaze(sciezka);
    }
    // A batch of zone `strefa` sampled on `d`.
    static void partiaAsf(const sql::Database& b, int nr, const QDate& d, const QString& strefa, QVariantMap m = {}) {
        partiaZPolem(b, nr, d, "StrefaProgramu", strefa, std::move(m));
    }
    static void siedzibaAsf(const sql::Database& b, int id, int partia, const QString& nr, QVariantMap m = {}) {
        siedziba(b, id, partia, nr, std::move(m));
    }
    // A sample with its ELISA and PCR results and their request flags.
    static void probkaAsf(const sql::Database& b, int siedziba, int nr, const QString& elisa, const QString& badajElisa,
                          const QString& pcr, const QString& badajPcr, QVariantMap m = {}) {
        m.insert("PartiaG", siedziba);
        m.insert("NrProbki", nr);
        m.insert("Elisa", elisa);
        m.insert("BadajElisa", badajElisa);
        m.insert("PCR", pcr);
        m.insert("BadajPCR", badajPcr);
        if (!m.contains("Gatunek")) m.insert("Gatunek", QString::fromUtf8("Świnia"));
        b.insert("BADANIE", m);
    }
    zestawienia::Zadanie zadanieAsf(const QDate& od, const QDate& do_) const {
        zestawienia::Zadanie z = zadanieProgramu(od, do_, QString::fromUtf8("Świnia"));
        z.swinie.f.powiat = kodPiw;
        return z;
    }
};

}  // namespace tavrel::test
