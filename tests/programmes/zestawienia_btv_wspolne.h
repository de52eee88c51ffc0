// Bluetongue month files written by the tests of the bluetongue summaries, over the
// summaries' fixture (district 1401, working date 15.03.2024, the dictionaries' offices).
#pragma once
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "zestawienia_wspolne.h"

namespace tavrel::test {

struct ZestawieniaBTV : Zestawienia {
    sql::Database btv(int rok, int miesiac) {
        const db::Okres o{QDate(rok, miesiac, 1), kodPiw, QString()};
        const QString win = db::SciezkaMiesiaca("BTV", kodPiw, o.data);
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        if (!db::PlikIstnieje(win)) {
            db::programy::TworzBazyBTV(win, o);
            fx.messages.clear();
        }
        return db::OtworzBaze(win);
    }
    // A batch of round `runda` sampled on `d`.
    static void partiaBTV(const sql::Database& b, int nr, const QDate& d, const QString& runda, QVariantMap m = {}) {
        m.insert("Partia", nr);
        if (!m.contains("Powiat")) m.insert("Powiat", 1401);
        m.insert("DataPobr", d);
        m.insert("BadanieNr", runda);
        b.insert("PARTIA", m);
    }
    static void probkaBTV(const sql::Database& b, int siedziba, int nr, const QString& wynik, QVariantMap m = {}) {
        m.insert("PartiaG", siedziba);
        m.insert("NrProbki", nr);
        m.insert("Wynik", wynik);
        if (!m.contains("Gatunek")) m.insert("Gatunek", QString::fromUtf8("Bydło"));
        b.insert("BADANIE", m);
    }
    zestawienia::Zadanie zadanieBTV(const QDate& od, const QDate& do_) const {
        zestawienia::Zadanie z = zadanie(od, do_);
        z.tekstPowiatu = QString::fromUtf8("Ciechanów");
        z.tekstMiejscowosci = "wszystkie";
        z.tekstGatunku = "wszystkie";
        return z;
    }
    static qint64 liczba(const QString& tabela, const QString& pole) {
        return g().BazaRobot.scalar(QString("SELECT %1 FROM %2").arg(pole, tabela)).toLongLong();
    }
};

}  // namespace tavrel::test
