// A year's herd register with the month files the plan's execution reads (batches, herd
// seats and samples of the tuberculosis, serology, bluetongue and Aujeszky programmes, the
// FMD and CSF registers), written small by the tests over a constants and a working
// database, with the main window's district and working date.
#pragma once
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "programmes/zestawienia_wspolne.h"

#include <QDir>
#include <QFileInfo>

namespace tavrel::test {

inline const QString H1 = "111111111-001";
inline const QString H2 = "222222222-001";

struct Wykonanie : Slowniki {
    GlowneEtykiety glowne{"1401", "15.03.2024"};
    QString kodPiw = "1401";
    int rok = 2024;
    sql::Database stado;

    explicit Wykonanie(int r = 2024) : rok(r) {
        QDir().mkpath(fx.local("C:\\Tavrel\\Eksport\\"));
        stado = rejestrRoku(rok);
        g().BazaStado = stado;
        fx.messages.clear();
    }

    sql::Database rejestrRoku(int r) {
        const QString win = db::SciezkaRoku("Stado", kodPiw, r);
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        if (!db::PlikIstnieje(win)) db::TworzBazeStado(win);
        return db::OtworzBaze(win);
    }

    // A herd seat of the plan.
    static qint64 siedziba(const sql::Database& b, const QString& tabela, const QString& nr, QVariantMap m = {}) {
        m.insert("NR_STADA", nr);
        return b.insert(tabela, m);
    }
    qint64 siedziba(const QString& tabela, const QString& nr, const QVariantMap& m = {}) const {
        return siedziba(stado, tabela, nr, m);
    }
    QVariant pole(const QString& tabela, qint64 id, const QString& kolumna) const {
        return stado.scalar(QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(kolumna, tabela, stado.id()), {id});
    }

    // A month database of a programme with the tables and columns the plan reads.
    sql::Database miesiac(const QString& prefiks, int m, int r = 0) const {
        const QString win = db::SciezkaMiesiaca(prefiks, kodPiw, QDate(r ? r : rok, m, 1));
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        if (db::PlikIstnieje(win)) return db::OtworzBaze(win);
        sql::Database b = sql::Database::create(fx.local(win));
        using T = sql::Typ;
        b.createTable({"PARTIA", {{"Partia", T::Long}, {"DataPobr", T::Date}, {"DataBadania", T::Date}}});
        b.createTable({"PARTIAG", {{"PartiaG", T::Long}, {"Partia", T::Long}, {"NrGospod", T::Text, 13}}});
        b.createTable({"BADANIE",
                       {{"PartiaG", T::Long}, {"Partia", T::Long}, {"NrProbki", T::Integer}, {"BadajBr", T::Text, 1},
                        {"BadajEBB", T::Text, 1}, {"BadajQ", T::Text, 1}, {"BadajBrOK", T::Text, 1}}});
        return b;
    }
    // A batch with its date: the test date in the tuberculosis file, else the sampling date.
    static void partia(const sql::Database& b, int nr, const QVariant& data, bool gruzlica = false) {
        b.insert("PARTIA", {{"Partia", nr}, {gruzlica ? "DataBadania" : "DataPobr", data}});
    }
    static void siedz(const sql::Database& b, int id, int partia, const QString& nr) {
        b.insert("PARTIAG", {{"PartiaG", id}, {"Partia", partia}, {"NrGospod", nr}});
    }
    // `n` samples of a herd seat with the flags "T" (tuberculosis: animals linked by Partia).
    static void probki(const sql::Database& b, int siedziba, int n, const QStringList& flagi = {}, bool gruzlica = false) {
        b.transaction([&] {
            for (int i = 1; i <= n; ++i) {
                QVariantMap m{{gruzlica ? "Partia" : "PartiaG", siedziba}, {"NrProbki", i}};
                for (const QString& f : flagi) m.insert(f, "T");
                b.insert("BADANIE", m);
            }
        });
    }
    // A yearly single-submission register (FMD, CSF) with its table Probka.
    sql::Database rejestr(const QString& prefiks, bool zProbka = true) const {
        const QString win = db::SciezkaRoku(prefiks, kodPiw, rok);
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        sql::Database b = sql::Database::create(fx.local(win));
        using T = sql::Typ;
        if (zProbka) b.createTable({"Probka", {{"NrProbki", T::Long}, {"WNI", T::Text, 20}, {"DataPobr", T::Date}}});
        else b.createTable({"Partia", {{"Partia", T::Long}}});
        return b;
    }
    QList<sql::Row> robocze(const QString& tabela) const {
        return g().BazaRobot.select(QString("SELECT * FROM %1 ORDER BY %2").arg(tabela, g().BazaRobot.id()));
    }
};

}  // namespace tavrel::test
