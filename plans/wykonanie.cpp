/*
 * Compares the yearly herd plan with the tests recorded in month and year files, and carries the
 * result in and out as text lines. One group writes into the plan itself: PrzeliczTerminy the test
 * dates, AktualizujMlode the young-herd marks and WczytajWykonanie the values of an execution
 * file. The Drukuj functions leave the plan alone: they empty a work table, fill it and return a
 * report with only a layout name and a title, so the rows travel through that shared table and the
 * next call replaces them. The line builders at the end turn plan rows into export text.
 */
#include "plans/wykonanie.h"

#include "core/exchange/linie.h"
#include "core/robocze.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "db/naglowki.h"
#include "db/przeglad.h"
#include "platform/dateformat.h"

#include <limits>

namespace tavrel::plany {

namespace {

QString q(const QString& n) { return sql::Database::q(n); }
// The value that stands for a set mark in the plan's flag columns, used both for writing and for
// filtering.
const QString T = QStringLiteral("T");

// What one month database gives a date column: the first herd seat's batch date when the
// herd seat has a herd-seat row at all (Wiersz), has samples (Probki), or has samples with
// the flag at that index.
constexpr int Wiersz = -1;
// Both special conditions are negative so that they cannot collide with indexes into the flag
// list, which start at 0. The unqualified Wiersz is this condition, while sql::Wiersz names the
// row identity, so the qualifier matters below.
constexpr int Probki = -2;
// One plan column to fill and the condition under which a seat's date goes into it.
struct Cel {
    QString kolumna;
    int warunek;
};
// A kind of monthly file: prefiks selects the files, the date column, link and flags are handed to
// SiedzibyMiesiaca, and cele says which plan columns profit from it. One pass over the months can
// thus serve several columns.
struct Zrodlo {
    QString prefiks;
    QString kolumnaDaty;
    QString link;
    QStringList flagi;
    QList<Cel> cele;
};
// A kind of file kept once per year instead of monthly; it supplies a single plan column.
struct Rejestr {
    QString prefiks;
    QString kolumna;
};

// The numbers in cele are positions in the flag list beside them. For cattle "Ser", 1 means
// BadajEBB and fills DataZbadaniaEBB; reordering the flags without the numbers would put dates
// into the wrong columns. Goats and sheep use the flag BadajBrOK where cattle use BadajBr.
QList<Zrodlo> ZrodlaTerminow(const QString& tabela) {
    const QString dp = QStringLiteral("DataPobr");
    const QString pg = QStringLiteral("PartiaG");
    if (tabela == QLatin1String("BYDLO"))
        return {{QStringLiteral("G"), QStringLiteral("DataBadania"), QStringLiteral("Partia"), {},
                 {{QStringLiteral("DataZbadaniaGr"), Wiersz}}},
                {QStringLiteral("Ser"), dp, pg,
                 {QStringLiteral("BadajBr"), QStringLiteral("BadajEBB"), QStringLiteral("BadajQ")},
                 {{QStringLiteral("DataZbadaniaBr"), 0}, {QStringLiteral("DataZbadaniaEBB"), 1}, {QStringLiteral("DataZbadaniaQ"), 2}}},
                {QStringLiteral("BTV"), dp, pg, {}, {{QStringLiteral("DataZbadaniaBTV"), Probki}}}};
    if (tabela == QLatin1String("KOZY") || tabela == QLatin1String("OWCE"))
        return {{QStringLiteral("Ser"), dp, pg, {QStringLiteral("BadajBrOK")}, {{QStringLiteral("DataZbadaniaBr"), 0}}}};
    if (tabela == QLatin1String("SWINIE"))
        return {{QStringLiteral("Auj"), dp, pg, {}, {{QStringLiteral("DataZbadaniaAuj"), Probki}}}};
    return {};
}

// An unlisted species simply has no yearly register; goats and sheep get the empty list.
QList<Rejestr> RejestryTerminow(const QString& tabela) {
    if (tabela == QLatin1String("BYDLO")) return {{QStringLiteral("FMD"), QStringLiteral("DataZbadaniaFMD")}};
    if (tabela == QLatin1String("SWINIE")) return {{QStringLiteral("CSF"), QStringLiteral("DataZbadaniaCSF")}};
    return {};
}

// The special conditions must be sorted out before the last line, which takes the number as an
// index.
bool Spelnia(const db::SiedzibaMiesiaca& s, int warunek) {
    if (warunek == Wiersz) return true;
    if (warunek == Probki) return s.probek > 0;
    return s.flagi.value(warunek) > 0;
}

// The plan rows (identity and herd number) in herd-number order.
QList<sql::Row> PlanWgNumeru(const sql::Database& stado, const QString& tabela, const QString& kolumny) {
    // idSelect puts the row identity into the result, which the updates later need; the identity
    // also settles the order of rows sharing a herd number.
    return stado.select(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY NR_STADA, %4")
                            .arg(stado.idSelect(), kolumny, q(tabela), stado.id()));
}

// A sum kept to the width of its column: 16 or 32 bits; beyond it, the overflow error.
qint64 Dodaj(qint64 a, const QVariant& b, qint64 max) {
    // Added in 64 bits and checked afterwards. With the 16-bit limit, 32767 + 1 gives 32768 and
    // throws, while -32768 still passes because the lower bound is -max - 1. A null adds nothing.
    const qint64 r = a + (b.isNull() ? 0 : b.toLongLong());
    if (r > max || r < -max - 1) throw BladPrzepelnienia();
    return r;
}

// Localities are grouped regardless of case, and a null locality falls into the same group as an
// empty one.
QString Klucz(const QVariant& miejscowosc) { return miejscowosc.toString().toLower(); }

// The rows of a species table, optionally of one locality, in the given order.
QList<sql::Row> WierszeMiejscowosci(const sql::Database& stado, const QString& tabela, const QString& warunek,
                                    const QString& miejscowosc, const QString& porzadek) {
    // The condition that is true for all rows lets each optional filter be added with AND,
    // whichever of them is present.
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE 1 = 1").arg(q(tabela));
    QVariantList p;
    if (!warunek.isEmpty()) {
        // A column name cannot be bound as a parameter, so it goes into the text quoted. The
        // callers that pass one check it with SprawdzWarunek first.
        sql += QStringLiteral(" AND %1 = ?").arg(q(warunek));
        p << T;
    }
    // The value Wszystkie stands for all localities and leaves the filter out.
    if (miejscowosc != Wszystkie) {
        sql += QStringLiteral(" AND MIEJSCOWOSC = ?");
        p << miejscowosc;
    }
    // The row identity as last key keeps the order stable when locality and house number are
    // equal.
    return stado.select(sql + QStringLiteral(" ORDER BY ") + porzadek + QStringLiteral(", ") + stado.id(), p);
}

const QString PoMiejscowosci = QStringLiteral("MIEJSCOWOSC, POSESJA");

// A column of a plan row as a field's text; the date columns as dates.
QString Tekst(const sql::Row& w, const QString& k) {
    const QVariant v = w.value(k);
    // PusteData does not begin with "Data", so it has to be named separately to be written as a
    // date.
    if (k.startsWith(QLatin1String("Data")) || k == QLatin1String("PusteData")) return dataTekst(DataZWartosci(v));
    return wymiana::TekstWartosci(v);
}

}  // namespace

const QStringList& TabeleGatunkow() {
    static const QStringList t{QStringLiteral("BYDLO"), QStringLiteral("KOZY"), QStringLiteral("OWCE"),
                               QStringLiteral("SWINIE")};
    return t;
}
// Exact comparison with the four names. WczytajWykonanie relies on it before a table name taken
// from a file is used in SQL.
bool JestTabelaGatunku(const QString& tabela) { return TabeleGatunkow().contains(tabela); }

// The columns that PrzeliczTerminy empties before writing. For goats and sheep that is all six,
// although ZrodlaTerminow offers a source only for DataZbadaniaBr, so the other five end up null.
// An unknown table gives an empty list and stops the recalculation.
QStringList KolumnyTerminow(const QString& tabela) {
    if (tabela == QLatin1String("SWINIE")) return {QStringLiteral("DataZbadaniaAuj"), QStringLiteral("DataZbadaniaCSF")};
    if (JestTabelaGatunku(tabela))
        return {QStringLiteral("DataZbadaniaEBB"), QStringLiteral("DataZbadaniaBr"), QStringLiteral("DataZbadaniaGr"),
                QStringLiteral("DataZbadaniaBTV"), QStringLiteral("DataZbadaniaFMD"), QStringLiteral("DataZbadaniaQ")};
    return {};
}

// Gathers dates per herd number from the monthly sources, then from the yearly registers, and
// finally replaces the plan's date columns in one transaction. The order of the steps matters only
// between months of one source, since sources and registers fill different columns.
void PrzeliczTerminy(const sql::Database& stado, const QString& tabela, const QString& kodPiw, int rok,
                     const Postep& postep) {
    const QStringList kolumny = KolumnyTerminow(tabela);
    if (kolumny.isEmpty()) return;
    const QList<Zrodlo> zrodla = ZrodlaTerminow(tabela);
    const QList<Rejestr> rejestry = RejestryTerminow(tabela);
    // Twelve steps per monthly source and one per register: cattle have 3 * 12 + 1 = 37, pigs 12 +
    // 1 = 13, goats and sheep 12.
    const int krokow = int(zrodla.size()) * 12 + int(rejestry.size());
    int zrobione = 0;

    // Computed first, written at once: a run that fails leaves the previous dates.
    QHash<QString, QVariantMap> daty;
    for (const Zrodlo& z : zrodla) {
        // Newest month first: a later (earlier-month) date replaces the one before, so
        // each column ends with the date of the earliest month that has one.
        db::PrzejdzRok(z.prefiks, kodPiw, rok, [&](const sql::Database& baza, const QDate& miesiac) {
            // The count moves only when a whole source is finished; within the year just the text
            // changes from month to month.
            if (postep) postep(z.prefiks + QStringLiteral(" ") + NazwaMiesiaca(QString::number(miesiac.month())), zrobione, krokow);
            const auto pierwsze = db::PierwszeSiedziby(db::SiedzibyMiesiaca(baza, z.kolumnaDaty, z.link, z.flagi));
            for (auto it = pierwsze.cbegin(); it != pierwsze.cend(); ++it) {
                const db::SiedzibaMiesiaca& s = it->pierwsza;
                // Skipping an empty date keeps the one already found in a newer month; inserting
                // it would wipe that date.
                if (s.data.isNull()) continue;
                // Conditions are tested one by one, so a seat can give its date to one column and
                // not to another.
                for (const Cel& c : z.cele)
                    if (Spelnia(s, c.warunek)) daty[it.key()].insert(c.kolumna, s.data);
            }
        });
        zrobione += 12;
    }
    for (const Rejestr& r : rejestry) {
        if (postep) postep(r.prefiks, zrobione, krokow);
        const QString sciezka = db::SciezkaRoku(r.prefiks, kodPiw, rok);
        if (db::PlikIstnieje(sciezka)) {
            sql::Database baza = db::OtworzBaze(sciezka, true);
            // A register file without the table Probka contributes nothing and is not an error.
            if (baza.hasTable(QStringLiteral("Probka")))
                for (const sql::Row& w : baza.select(QStringLiteral("SELECT WNI, MIN(DataPobr) AS d FROM Probka "
                                                                    "WHERE DataPobr IS NOT NULL GROUP BY WNI")))
                    daty[w.text(QStringLiteral("WNI"))].insert(r.kolumna, w.value(QStringLiteral("d")));
            baza.close();
        }
        ++zrobione;
    }

    const QList<sql::Row> plan = PlanWgNumeru(stado, tabela, QStringLiteral("NR_STADA"));
    QStringList puste;
    // Builds the SET list, such as "a = NULL, b = NULL", with all date columns of the species.
    for (const QString& k : kolumny) puste << q(k) + QStringLiteral(" = NULL");
    stado.transaction([&] {
        // Emptying comes first and touches all rows, so a herd for which no test is found now does
        // not keep a date from an earlier run.
        stado.exec(QStringLiteral("UPDATE %1 SET %2").arg(q(tabela), puste.join(QStringLiteral(", "))));
        for (const sql::Row& w : plan) {
            const auto it = daty.constFind(w.text(QStringLiteral("NR_STADA")));
            // Several plan rows with the same herd number all receive the dates. The map holds
            // only the columns that were found; the others stay null from the statement above.
            if (it != daty.cend()) stado.update(tabela, w.value(sql::Wiersz).toLongLong(), *it);
        }
    });
    if (postep) postep(QString(), krokow, krokow);
}

// With tb 10 and br 8 both marks are set. With tb 10, br 10 and ebb 6 only the second one is.
// Equal counts, including all zeros, set none, and neither does br above tb: tb 10 and br 12 fail
// both tests.
Mlode OcenMlode(const LicznikiMlodych& l) {
    if (l.tb > l.br) return {true, true};
    if (l.br == l.tb && l.br > l.ebb) return {false, true};
    return {};
}

// Compares, herd by herd, the sample counts of the tuberculin files "G" with those of the serology
// files "Ser" and marks the plan rows accordingly. Herds found more than once are not judged; they
// are copied to Stado and counted separately. The updates contain only marks to be set, so a mark
// already in the plan is left as it is.
WynikMlodych AktualizujMlode(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                             const QString& kodPiw, int rok, const Postep& postep) {
    WynikMlodych wynik;
    // Emptied before the files are read, so a run that fails on them does not leave the previous
    // run's herds in Stado.
    OproznijStado(robot);
    // Month number, then herd number, then the herd's first seat in that month together with its
    // number of rows.
    QHash<int, QHash<QString, db::PierwszaSiedziba>> gr, ser;
    int zrobione = 0;
    // Shared by both sources; the total of 24 steps is their two times twelve months and must grow
    // if a third is added.
    const auto zbierz = [&](const QString& prefiks, const QString& kolumnaDaty, const QString& link,
                            const QStringList& flagi, QHash<int, QHash<QString, db::PierwszaSiedziba>>& cel) {
        db::PrzejdzRok(prefiks, kodPiw, rok, [&](const sql::Database& baza, const QDate& miesiac) {
            if (postep) postep(prefiks + QStringLiteral(" ") + NazwaMiesiaca(QString::number(miesiac.month())), zrobione, 24);
            cel.insert(miesiac.month(), db::PierwszeSiedziby(db::SiedzibyMiesiaca(baza, kolumnaDaty, link, flagi)));
        });
        zrobione += 12;
    };
    zbierz(QStringLiteral("G"), QStringLiteral("DataBadania"), QStringLiteral("Partia"), {}, gr);
    zbierz(QStringLiteral("Ser"), QStringLiteral("DataPobr"), QStringLiteral("PartiaG"),
           {QStringLiteral("BadajBr"), QStringLiteral("BadajEBB")}, ser);

    const QList<sql::Row> plan = PlanWgNumeru(stado, tabela, QStringLiteral("*"));
    QList<sql::Row> wielokrotne;
    QHash<qint64, QVariantMap> zmiany;
    for (const sql::Row& w : plan) {
        const QString nr = w.text(QStringLiteral("NR_STADA"));
        LicznikiMlodych l;
        // Months run upwards here, unlike in the passes over the files. The loop ends as soon as
        // the counters show a repeated herd, as its sample counts are no longer needed.
        for (int m = 1; m <= 12 && !l.wielokrotne(); ++m) {
            const auto gm = gr.constFind(m);
            if (gm == gr.cend()) continue;
            const auto g = gm->constFind(nr);
            if (g == gm->cend()) continue;
            l.gruzlica += g->wierszy;
            // A later month replaces the count instead of adding to it, but only with a number
            // above zero: 12 samples in March and 0 in May leave 12.
            if (g->pierwsza.probek > 0) l.tb = g->pierwsza.probek;
            // Serology counts only in the month the herd was tuberculin-tested.
            const auto sm = ser.constFind(m);
            if (sm == ser.cend()) continue;
            const auto s = sm->constFind(nr);
            if (s == sm->cend()) continue;
            l.serologia += s->wierszy;
            // Index 0 is BadajBr and index 1 is BadajEBB, following the flag list given to zbierz
            // for "Ser".
            if (s->pierwsza.flagi.value(0) > 0) l.br = s->pierwsza.flagi.value(0);
            if (s->pierwsza.flagi.value(1) > 0) l.ebb = s->pierwsza.flagi.value(1);
        }
        if (l.wielokrotne()) {
            wielokrotne << w;
            // Leaving here keeps the herd out of zmiany, so it gets no mark.
            continue;
        }
        const Mlode o = OcenMlode(l);
        QVariantMap z;
        if (o.br) z.insert(QStringLiteral("MlodeBr"), T);
        if (o.ebb) z.insert(QStringLiteral("MlodeEBB"), T);
        // Keyed by row identity, not herd number, so the number of marked entries reported below
        // is a number of plan rows.
        if (!z.isEmpty()) zmiany.insert(w.value(sql::Wiersz).toLongLong(), z);
    }
    stado.transaction([&] {
        for (auto it = zmiany.cbegin(); it != zmiany.cend(); ++it) stado.update(tabela, it.key(), *it);
    });
    // Written after the marks, in a transaction of its own, because Stado belongs to a different
    // database.
    KopiujDoStado(robot, wielokrotne);
    wynik.oznaczonych = int(zmiany.size());
    wynik.wielokrotnych = int(wielokrotne.size());
    if (postep) postep(QString(), 24, 24);
    return wynik;
}

void OproznijStado(const sql::Database& robot) { CzyscTabele(robot, QStringLiteral("Stado"), false); }

// Copies rows of any species table into Stado by column name. Names are matched regardless of case
// and written in the spelling Stado uses.
void KopiujDoStado(const sql::Database& robot, const QList<sql::Row>& wiersze) {
    QHash<QString, QString> kolumny;
    for (const sql::Column& c : robot.columns(QStringLiteral("Stado"))) kolumny.insert(c.name.toLower(), c.name);
    robot.transaction([&] {
        for (const sql::Row& w : wiersze) {
            QVariantMap m;
            const QSqlRecord& r = w.record();
            for (int i = 0; i < r.count(); ++i) {
                const QString nazwa = r.fieldName(i);
                // The null test comes before the name lookup, so a column unknown to Stado is
                // tolerated while it is empty and raises the error only when it holds a value. The
                // row identity is skipped because it belongs to the source table.
                if (nazwa.compare(sql::Wiersz, Qt::CaseInsensitive) == 0 || r.value(i).isNull()) continue;
                const auto k = kolumny.constFind(nazwa.toLower());
                if (k == kolumny.cend())
                    throw Blad(nr::BrakElementu, QStringLiteral("Nie znaleziono elementu w tej kolekcji: %1").arg(nazwa));
                m.insert(*k, r.value(i));
            }
            robot.insert(QStringLiteral("Stado"), m);
        }
    });
}

// The herd numbers of all months of the year together in one set, so a herd tested in several
// months appears once. Suited to checking many herds, since the files are read only once.
QSet<QString> StadaZbadane(const QString& prefiks, const QString& kodPiw, int rok) {
    QSet<QString> r;
    db::PrzejdzRok(prefiks, kodPiw, rok, [&](const sql::Database& baza, const QDate&) {
        for (const sql::Row& w : baza.select(QStringLiteral("SELECT DISTINCT NrGospod FROM PARTIAG")))
            r.insert(w.text(QStringLiteral("NrGospod")));
    });
    return r;
}

// Answers for a single herd without building the year's set: it goes from the newest month back
// and stops at the first file that has the number.
bool CzyStadoZbadane(const QString& prefiks, const QString& nrStada, const QString& kodPiw, int rok) {
    for (const QDate& miesiac : db::MiesiaceOdNajnowszego(rok, rok)) {
        const QString sciezka = db::SciezkaMiesiaca(prefiks, kodPiw, miesiac);
        if (!db::PlikIstnieje(sciezka)) continue;
        sql::Database baza = db::OtworzBaze(sciezka, true);
        // Reduced to a bool before the database is closed, so nothing of the result is needed
        // afterwards.
        const bool jest = baza.first(QStringLiteral("SELECT NrGospod FROM PARTIAG WHERE NrGospod = ?"), {nrStada}).has_value();
        baza.close();
        if (jest) return true;
    }
    return false;
}

QString TytulSiedziby(const QString& miejscowosc) {
    return QStringLiteral("PLAN BADAŃ - SIEDZIBY STAD - MIEJSCOWOŚĆ: ") + miejscowosc;
}
QString TytulMiejscowosci(const QString& gatunek) {
    return QStringLiteral("PLAN BADAŃ (") + gatunek + QStringLiteral(") - PODZIAŁ NA MIEJSCOWOŚCI");
}

// Lists herds that have a DataBad in the plan but do not occur in the test files of the year. No
// result means that no row has a DataBad; if there are such rows and all of them were tested, a
// report is still returned, with Stado empty.
std::optional<report::Report> DrukujNiezbadane(const sql::Database& stado, const sql::Database& robot,
                                               const QString& tabela, const QString& kodPiw, int rok) {
    OproznijStado(robot);
    const QList<sql::Row> wiersze = stado.select(QStringLiteral("SELECT * FROM %1 WHERE DataBad IS NOT NULL ORDER BY %2, %3")
                                                     .arg(q(tabela), PoMiejscowosci, stado.id()));
    if (wiersze.isEmpty()) return std::nullopt;
    QList<QSet<QString>> zbadane;
    // Pigs are looked up in "Auj" alone. The other species have two sets, and a herd found in
    // either one counts as tested.
    if (tabela == QLatin1String("SWINIE")) zbadane << StadaZbadane(QStringLiteral("Auj"), kodPiw, rok);
    else if (JestTabelaGatunku(tabela))
        zbadane << StadaZbadane(QStringLiteral("G"), kodPiw, rok) << StadaZbadane(QStringLiteral("Ser"), kodPiw, rok);
    QList<sql::Row> niezbadane;
    // For a table that is not a species table there are no sets, and none_of over nothing would be
    // true for each row. This check makes the list empty instead of complete.
    if (!zbadane.isEmpty())
        for (const sql::Row& w : wiersze) {
            const QString nr = w.text(QStringLiteral("NR_STADA"));
            if (std::none_of(zbadane.cbegin(), zbadane.cend(), [&](const QSet<QString>& z) { return z.contains(nr); }))
                niezbadane << w;
        }
    KopiujDoStado(robot, niezbadane);
    return report::Report{QStringLiteral("PlanPIW"), TytulNiezbadane, {}, {}};
}

// The locality serves as filter and as title text. With Wszystkie the filter is dropped and that
// same value appears in the title.
report::Report DrukujSiedziby(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                              const QString& miejscowosc) {
    OproznijStado(robot);
    KopiujDoStado(robot, WierszeMiejscowosci(stado, tabela, {}, miejscowosc, PoMiejscowosci));
    return {QStringLiteral("PlanPIW"), TytulSiedziby(miejscowosc), {}, {}};
}

// Adds the plan rows up to one row per locality: animal numbers are summed, test flags are set if
// one herd has them, and DataBad is taken over from the rows. The sums are built in memory and
// written at the end, so an overflow leaves Stado empty.
report::Report DrukujMiejscowosci(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                                  const QString& gatunek) {
    OproznijStado(robot);
    constexpr qint64 Max16 = std::numeric_limits<qint16>::max();
    constexpr qint64 Max32 = std::numeric_limits<qint32>::max();
    const QStringList liczby{QStringLiteral("LICZBA"), QStringLiteral("WIEK_6T_12M"), QStringLiteral("WIEK_12_24M"),
                             QStringLiteral("WIEK_POW_24M")};
    const QStringList testy{QStringLiteral("BadajEBB"), QStringLiteral("BadajBr"), QStringLiteral("BadajGr"),
                            QStringLiteral("BadajAuj")};
    // The list keeps the order in which localities first appear, and the hash only finds their
    // position in it.
    QList<QVariantMap> miejscowosci;
    QHash<QString, int> indeks;
    for (const sql::Row& w : WierszeMiejscowosci(stado, tabela, {}, Wszystkie, PoMiejscowosci)) {
        const QVariant m = w.value(QStringLiteral("MIEJSCOWOSC"));
        auto it = indeks.constFind(Klucz(m));
        if (it == indeks.cend()) {
            it = indeks.insert(Klucz(m), int(miejscowosci.size()));
            // The locality is shown in the spelling of its first row; later rows that differ only
            // in case are added to it.
            QVariantMap nowa{{QStringLiteral("MIEJSCOWOSC"), m.isNull() ? QStringLiteral("") : m.toString()}};
            // Starting from 0 makes the sums numbers even where all values of a locality are null.
            for (const QString& k : liczby) nowa.insert(k, 0);
            miejscowosci << nowa;
        }
        // Taken only after a possible append, because growing the list can move its elements.
        QVariantMap& s = miejscowosci[*it];
        // LICZBA may reach 2147483647, the three age columns only 32767; beyond that Dodaj throws
        // and the whole report is abandoned.
        for (const QString& k : liczby)
            s[k] = Dodaj(s.value(k).toLongLong(), w.value(k), k == QLatin1String("LICZBA") ? Max32 : Max16);
        for (const QString& k : testy)
            if (w.text(k) == T) s[k] = T;
        // The last row with a date decides. That is last in reading order, by house number, and
        // not the latest date.
        if (!w.value(QStringLiteral("DataBad")).isNull()) s[QStringLiteral("DataBad")] = w.value(QStringLiteral("DataBad"));
    }
    robot.transaction([&] {
        for (const QVariantMap& s : miejscowosci) robot.insert(QStringLiteral("Stado"), s);
    });
    return {QStringLiteral("PlanPIWMiejscowosc"), TytulMiejscowosci(gatunek), {}, {}};
}

namespace {
// The condition becomes a column name in the SQL text, so only these three spellings are let
// through and anything else throws.
void SprawdzWarunek(const QString& warunek) {
    static const QStringList dozwolone{QStringLiteral("Puste"), QStringLiteral("MlodeEBB"), QStringLiteral("MlodeBr")};
    if (!dozwolone.contains(warunek)) throw BladWywolania();
}
}  // namespace

report::Report DrukujStadaWarunek(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                                  const QString& warunek, const QString& miejscowosc, const QString& tytul) {
    // Checked before Stado is emptied, so a wrong condition leaves the work table as it was.
    SprawdzWarunek(warunek);
    OproznijStado(robot);
    KopiujDoStado(robot, WierszeMiejscowosci(stado, tabela, warunek, miejscowosc, PoMiejscowosci));
    return {QStringLiteral("PlanPIW"), tytul, {}, {}};
}

// Counts the herd seats that carry the chosen mark, one row per locality. Unlike in
// DrukujMiejscowosci, LICZBA is here a number of seats and not of animals.
report::Report DrukujPusteMiejscowosci(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                                       const QString& warunek, const QString& miejscowosc, const QString& tytul) {
    SprawdzWarunek(warunek);
    OproznijStado(robot);
    QList<QVariantMap> miejscowosci;
    QHash<QString, int> indeks;
    for (const sql::Row& w : WierszeMiejscowosci(stado, tabela, warunek, miejscowosc, QStringLiteral("MIEJSCOWOSC"))) {
        const QVariant m = w.value(QStringLiteral("MIEJSCOWOSC"));
        auto it = indeks.constFind(Klucz(m));
        if (it == indeks.cend()) {
            it = indeks.insert(Klucz(m), int(miejscowosci.size()));
            miejscowosci << QVariantMap{{QStringLiteral("MIEJSCOWOSC"), m.isNull() ? QStringLiteral("") : m.toString()},
                                        {QStringLiteral("LICZBA"), 0},
                                        {QStringLiteral("LICZBAz"), -1}};
        }
        QVariantMap& s = miejscowosci[*it];
        // Rows with "Nowa", "NOWA" and "nowa" share one key and give a single row with LICZBA 3,
        // under the spelling read first.
        s[QStringLiteral("LICZBA")] = s.value(QStringLiteral("LICZBA")).toInt() + 1;
    }
    robot.transaction([&] {
        for (const QVariantMap& s : miejscowosci) robot.insert(QStringLiteral("Stado"), s);
    });
    return {QStringLiteral("PlanPIWMiejscowosc"), tytul, {}, {}};
}

// Collects the empty herds of four plan years into SerWynik, one row per herd number with its
// entries gathered in DataPobr11. The table is emptied at the start, so it is also empty when
// there is no result.
std::optional<report::Report> DrukujPusteHistoria(const sql::Database& robot, const QString& tabela, const QString& kodPiw, int rok,
                                   const QString& gatunek) {
    CzyscTabele(robot, QStringLiteral("SerWynik"), false);
    QList<QVariantMap> wiersze;
    QHash<QString, int> indeks;
    // Runs from rok down to rok - 3. Newest first means that the owner and address come from the
    // latest year listing the herd as empty, and that its entries stand newest on top.
    for (int r = rok; r >= rok - 3; --r) {
        const QString sciezka = db::SciezkaRoku(QStringLiteral("Stado"), kodPiw, r);
        if (!db::PlikIstnieje(sciezka)) continue;
        sql::Database baza = db::OtworzBaze(sciezka, true);
        // Not each plan file has this column. Where it is missing, the mark Puste alone decides
        // for that year.
        const bool zData = baza.column(tabela, QStringLiteral("PusteData")).has_value();
        const QList<sql::Row> rejestr =
            baza.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(q(tabela), baza.id()));
        baza.close();
        for (const sql::Row& w : rejestr) {
            const QVariant data = zData ? w.value(QStringLiteral("PusteData")) : QVariant();
            // Either sign is enough: the mark, or a date without the mark.
            if (w.text(QStringLiteral("Puste")) != T && data.isNull()) continue;
            // Without a date the entry is just the year of the file.
            const QString wpis = data.isNull() ? QString::number(r) : dataTekst(DataZWartosci(data));
            const QString nr = w.text(QStringLiteral("NR_STADA"));
            const auto it = indeks.constFind(nr);
            if (it != indeks.cend()) {
                QVariantMap& s = wiersze[*it];
                // Entries are joined by a carriage return within one field. A herd marked in rok
                // and in rok - 1 without dates thus gets two lines with the two year numbers.
                s[QStringLiteral("DataPobr11")] = s.value(QStringLiteral("DataPobr11")).toString() + u'\r' + wpis;
                continue;
            }
            indeks.insert(nr, int(wiersze.size()));
            QVariantMap s{{QStringLiteral("NRGOSPOD"), nr},
                          {QStringLiteral("Wlasciciel"), w.text(QStringLiteral("NAZWISKOLUBNAZWA")) + u' ' +
                                                             w.text(QStringLiteral("IMIELUBNAZWASKROCONA"))},
                          {QStringLiteral("MIEJSCOWOSCPOBR"), w.text(QStringLiteral("MIEJSCOWOSC"))},
                          {QStringLiteral("NrPosesja"), w.text(QStringLiteral("POSESJA"))},
                          {QStringLiteral("NazPIW"), w.text(QStringLiteral("POWIAT"))},
                          {QStringLiteral("GMINA"), w.text(QStringLiteral("GMINA"))},
                          {QStringLiteral("DataPobr11"), wpis}};
            // These columns are given empty text explicitly, as the insert would otherwise have no
            // value for them.
            for (const char* k : {"UwagiPartia", "UwagiPartiaG", "UwagiBadanie", "DataPobr22", "DataPobr33", "DataPobr44",
                                  "DataPobr55", "DataPobr66", "DataPobrUU"})
                s.insert(QString::fromLatin1(k), QStringLiteral(""));
            wiersze << s;
        }
    }
    robot.transaction([&] {
        for (const QVariantMap& s : wiersze) robot.insert(QStringLiteral("SerWynik"), s);
    });
    if (wiersze.isEmpty()) return std::nullopt;
    return report::Report{QStringLiteral("StadoPusteHistoria"),
                          QStringLiteral("PLAN BADAŃ - ") + gatunek.toUpper() + QStringLiteral(" - HISTORIA PUSTYCH STAD"),
                          {}, {}};
}

QString NazwaPlikuWykonania(const QString& kodPiw, const QDate& robocza, const QString& tabela) {
    return kodPiw + QStringLiteral("_Wykonie_planu_badan_na_dzien_") + robocza.toString(QStringLiteral("yyyyMMdd")) +
           u'_' + tabela;
}

// The order is the file format. LinieWykonania writes the fields in this order and
// WczytajWykonanie reads them by position, from 0 for NR_STADA to 6 for PusteData, so a change
// here has to be made there too.
const QStringList& KolumnyWykonania() {
    static const QStringList k{QStringLiteral("NR_STADA"), QStringLiteral("Puste"),    QStringLiteral("MlodeEBB"),
                               QStringLiteral("MlodeBr"),  QStringLiteral("Uwagi"),    QStringLiteral("MlodeAuj"),
                               QStringLiteral("PusteData")};
    return k;
}

wymiana::RekordyLinii StadaPlanu(const QStringList& kolumny) {
    return {QStringLiteral("siedziba stada "), 0, db::NaglowkiPol(kolumny)};
}

QList<QStringList> LinieWykonania(const sql::Database& stado, const QString& tabela, const QString& kodPiw) {
    // The first line carries the marker with the office code and, as second field, the table name
    // by which the reader finds the table to update.
    QList<QStringList> r{{QStringLiteral("[WykonaniePlanuBadan];PIW") + kodPiw, tabela}};
    const QStringList& kolumny = KolumnyWykonania();
    for (const sql::Row& w : stado.select(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                              .arg(kolumny.join(QStringLiteral(", ")), q(tabela), stado.id()))) {
        QStringList l;
        for (const QString& k : kolumny) l << Tekst(w, k);
        r << l;
    }
    return r;
}

// Takes the values of an execution file into the plan. The file is refused before anything is
// written if it is empty, lacks the marker or names an unknown table; wynik.stan tells which.
// After that, all updates run in one transaction.
WynikWczytania WczytajWykonanie(const sql::Database& stado, const QString& sciezka, const Postep& postep) {
    using wymiana::Pole;
    WynikWczytania wynik;
    const QStringList linie = wymiana::CzytajLinie(sciezka);
    if (linie.isEmpty()) {
        wynik.stan = WynikWczytania::Pusty;
        return wynik;
    }
    const QString naglowek = wymiana::Dopelnij(linie.first(), 10);
    wynik.tabela = Pole(naglowek, 1);
    // The table name comes from the file and is used in SQL below, so it has to pass this test
    // first.
    if (!wymiana::Znacznik(naglowek, ZnacznikWykonania) || !JestTabelaGatunku(wynik.tabela)) {
        wynik.stan = WynikWczytania::ZlyFormat;
        return wynik;
    }
    // The first herd seat of each number, found once for the whole file.
    QHash<QString, qint64> pierwsze;
    // Reading in identity order and keeping the first hit means that, where a number occurs
    // several times, only the row with the lowest identity is updated.
    for (const sql::Row& w : stado.select(QStringLiteral("SELECT %1, NR_STADA FROM %2 ORDER BY %3")
                                              .arg(stado.idSelect(), q(wynik.tabela), stado.id())))
        if (!pierwsze.contains(w.text(QStringLiteral("NR_STADA"))))
            pierwsze.insert(w.text(QStringLiteral("NR_STADA")), w.value(sql::Wiersz).toLongLong());
    const int wszystkie = int(linie.size()) - 1;
    // An empty mark is stored as null, not as empty text. The remark Uwagi does not go through
    // this and stays empty text.
    const auto znak = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    stado.transaction([&] {
        for (int i = 1; i < linie.size(); ++i) {
            if (postep) postep(QString(), i - 1, wszystkie);
            const QString l = wymiana::Dopelnij(linie[i], 10);
            // Counted before the lookup, so unknown herds are included: 10 lines of which 3 have
            // no seat give linii 10 and zmienionych 7.
            ++wynik.linii;
            const auto it = pierwsze.constFind(Pole(l, 0));
            if (it == pierwsze.cend()) continue;
            const auto data = CzytajDate(Pole(l, 6));
            // All six columns are written for each matched line, so an empty field in the file
            // clears the value in the plan. The same goes for PusteData when CzytajDate yields no
            // date.
            stado.update(wynik.tabela, *it,
                         {{QStringLiteral("Puste"), znak(Pole(l, 1))},
                          {QStringLiteral("MlodeEBB"), znak(Pole(l, 2))},
                          {QStringLiteral("MlodeBr"), znak(Pole(l, 3))},
                          {QStringLiteral("Uwagi"), Pole(l, 4)},
                          {QStringLiteral("MlodeAuj"), znak(Pole(l, 5))},
                          {QStringLiteral("PusteData"), data ? QVariant(*data) : QVariant()}});
            ++wynik.zmienionych;
        }
    });
    if (postep) postep(QString(), wszystkie, wszystkie);
    return wynik;
}

QString NazwaLiczby(const QString& tabela) {
    static const QHash<QString, QString> nazwy{{QStringLiteral("BYDLO"), QStringLiteral("LICZBA_BYDLA")},
                                               {QStringLiteral("KOZY"), QStringLiteral("LICZBA_KOZ")},
                                               {QStringLiteral("OWCE"), QStringLiteral("LICZBA_OWIEC")},
                                               {QStringLiteral("SWINIE"), QStringLiteral("LICZBA_SWIN")}};
    // A table outside the four keeps the plain column name as its header.
    return nazwy.value(tabela, QStringLiteral("LICZBA"));
}

QString NazwaPlikuDAD(const QString& kodPiw, const QString& tabela, const QDate& robocza) {
    return QStringLiteral("WykonaniePlanu_DoDAD_") + kodPiw + u'_' + tabela + u'_' +
           robocza.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
}

QString TematDAD(const QString& kodPiw, int rok) {
    return QStringLiteral("Wykonanie planu badań z powiatu ") + kodPiw + QStringLiteral(", rok ") + QString::number(rok);
}

// LICZBA has to stay second, because LiniePlanu overwrites the header at index 1 with the name for
// the species.
const QStringList& KolumnyAdresu() {
    static const QStringList k{QStringLiteral("NR_STADA"), QStringLiteral("LICZBA"), QStringLiteral("IMIELUBNAZWASKROCONA"),
                               QStringLiteral("NAZWISKOLUBNAZWA"), QStringLiteral("WOJEWODZTWO"), QStringLiteral("POWIAT"),
                               QStringLiteral("GMINA"), QStringLiteral("MIEJSCOWOSC"), QStringLiteral("ULICA"),
                               QStringLiteral("POSESJA"), QStringLiteral("LOKAL"), QStringLiteral("KOD_POCZTOWY"),
                               QStringLiteral("POCZTA"), QStringLiteral("STATUS_EPIZOOTYCZNY"), QStringLiteral("WIEK_6T_12M"),
                               QStringLiteral("WIEK_12_24M"), QStringLiteral("WIEK_POW_24M")};
    return k;
}

// The header is taken by value, so changing it does not touch the caller's list. It needs at least
// two entries and may be shorter than kolumny.
QList<QStringList> LiniePlanu(const QList<sql::Row>& wiersze, const QStringList& kolumny, QStringList naglowek,
                              const QString& tabela) {
    naglowek[1] = NazwaLiczby(tabela);
    QList<QStringList> r{naglowek};
    for (const sql::Row& w : wiersze) {
        QStringList l;
        // WOJEWODZTWO is written empty whatever the row holds, but its field remains so that the
        // following ones keep their place.
        for (const QString& k : kolumny) l << (k == QLatin1String("WOJEWODZTWO") ? QStringLiteral("") : Tekst(w, k));
        r << l;
    }
    return r;
}

QList<QStringList> LinieDAD(const sql::Database& stado, const QString& tabela) {
    // The named fields, then six more that the header does not name.
    const QStringList nazwane = KolumnyAdresu() + QStringList{QStringLiteral("IDLekarz"), QStringLiteral("BadajEBB"),
                                                              QStringLiteral("BadajBr"), QStringLiteral("BadajGr"),
                                                              QStringLiteral("BadajAuj"), QStringLiteral("DataBad"),
                                                              QStringLiteral("NaUzdrowieniu"), QStringLiteral("Puste"),
                                                              QStringLiteral("MlodeEBB"), QStringLiteral("MlodeBr"),
                                                              QStringLiteral("MlodeAuj"), QStringLiteral("Uwagi")};
    const QStringList dalsze{QStringLiteral("BadajBTV"), QStringLiteral("BadajFMD"), QStringLiteral("BadajQ"),
                             QStringLiteral("BadajIBRIPV"), QStringLiteral("BadajCSF"), QStringLiteral("PusteData")};
    return LiniePlanu(stado.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(q(tabela), stado.id())),
                      nazwane + dalsze, nazwane, tabela);
}

}  // namespace tavrel::plany
