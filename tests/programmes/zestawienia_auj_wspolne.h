// Aujeszky month files written by the tests of the Aujeszky summaries, over the summaries'
// fixture (district 1401, working date 15.03.2024, the dictionaries' offices).
#pragma once
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "zestawienia_wspolne.h"

namespace tavrel::test {

struct ZestawieniaAuj : Zestawienia {
    ZestawieniaAuj() { dodaj("GATUNEK", {{"NazGatunek", QString::fromUtf8("Świnie")}}); }

    sql::Database auj(int rok, int miesiac) {
        const db::Okres o{QDate(rok, miesiac, 1), kodPiw, QString()};
        const QString win = db::SciezkaMiesiaca("Auj", kodPiw, o.data);
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        if (!db::PlikIstnieje(win)) {
            db::programy::TworzBazyAuj(win, o);
            fx.messages.clear();
        }
        return db::OtworzBaze(win);
    }
    // A batch of round `runda` sampled on `d`.
    static void partiaAuj(const sql::Database& b, int nr, const QDate& d, const QString& runda, QVariantMap m = {}) {
        m.insert("Partia", nr);
        if (!m.contains("Powiat")) m.insert("Powiat", 1401);
        m.insert("DataPobr", d);
        m.insert("BadanieNr", runda);
        b.insert("PARTIA", m);
    }
    static void siedzibaAuj(const sql::Database& b, int id, int partia, const QString& nr, QVariantMap m = {}) {
        m.insert("PartiaG", id);
        m.insert("Partia", partia);
        m.insert("NrGospod", nr);
        if (!m.contains("MiejscowoscPobr")) m.insert("MiejscowoscPobr", "Wola");
        b.insert("PARTIAG", m);
    }
    static void probkaAuj(const sql::Database& b, int siedziba, int nr, const QString& wynik, QVariantMap m = {}) {
        m.insert("PartiaG", siedziba);
        m.insert("NrProbki", nr);
        m.insert("Wynik", wynik);
        if (!m.contains("Gatunek")) m.insert("Gatunek", QString::fromUtf8("Świnie"));
        b.insert("BADANIE", m);
    }
    zestawienia::Zadanie zadanieAuj(const QDate& od, const QDate& do_) const {
        zestawienia::Zadanie z = zadanie(od, do_);
        z.tekstPowiatu = QString::fromUtf8("Ciechanów");
        z.tekstMiejscowosci = "wszystkie";
        z.tekstGatunku = QString::fromUtf8("Świnie");
        return z;
    }
    static qint64 liczba(const QString& tabela, const QString& pole) {
        return g().BazaRobot.scalar(QString("SELECT %1 FROM %2").arg(pole, tabela)).toLongLong();
    }
};

}  // namespace tavrel::test
