/*
 * Picks the pig herds for one of two Aujeszky plans out of a year's monthly batch files, puts them
 * into the work table Stado and turns that table into the lines of a sheet. ZbierzStada first
 * reads the whole year into memory and writes afterwards, because a batch from an older month can
 * still exclude a herd found in a newer one. SiedzibaPrzyjeta judges a single seat by its batch,
 * SprStadoDoPlanu the herd by all its batches. LinieArkuszaChA works only from what Stado holds at
 * that moment, so it has to follow ZbierzStada for the same plan. The databases are shared through
 * g().
 */
#include "plans/plan_chA.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "db/kolumny.h"
#include "db/maszyneria.h"
#include "db/programy/tabele_programow.h"
#include "db/przeglad.h"
#include "plans/edycja_planu.h"
#include "plans/plan.h"

#include <QHash>
#include <QSet>

namespace tavrel::plany {

using sql::Database;

namespace {

// The kind is known by its beginning, whatever its case: "Tuczarnia trzody" gives "tuczarni", so
// longer names of the same kind match too.
QString rodzaj8(const QString& rodzaj) { return rodzaj.left(8).toLower(); }
bool pelnyLubZarodowe(const QString& rodzaj) {
    const QString r = rodzaj8(rodzaj);
    return r == QStringLiteral("o pełnym") || r == QLatin1String("zarodowe");
}
bool tuczarnia(const QString& rodzaj) { return rodzaj8(rodzaj) == QLatin1String("tuczarni"); }

struct Partia {
    QString badanieNr, badanieNrX, lekarz;
    QVariant dataPobr;
};
struct Siedziba {
    qint64 partia = 0;
    QString nrGospod, rodzaj, wlasciciel, miejscowosc, nrPosesja;
};

}  // namespace

// The numbers are compared with a capital "M", so the caller passes them upper-cased, as
// ZbierzStada does. An empty list excludes nothing and gives true.
bool SprStadoDoPlanu(const QStringList& numeryBadan, const QString& rodzaj) {
    // The exact comparison of the kind's first eight characters.
    const QString r = rodzaj.left(8);
    for (const QString& nr : numeryBadan) {
        if (r == QLatin1String("tuczarni") && (nr == QLatin1String("2") || nr == QLatin1String("3") || nr == QLatin1String("M")))
            return false;
        if ((r == QStringLiteral("o pełnym") || r == QLatin1String("zarodowe")) &&
            (nr == QLatin1String("3") || nr == QLatin1String("M")))
            return false;
    }
    return true;
}

bool SiedzibaPrzyjeta(PlanChA plan, const QString& badanieNr, const QString& rodzaj) {
    // Batch numbers compare as the database compares text ("m" is "M").
    const QString nr = badanieNr.toUpper();
    // The two plans split the numbers by kind. A batch "2" with a fattening herd is refused here
    // and admitted by the monitoring branch below; with a breeding herd it is the other way round.
    if (plan == PlanChA::Badania) {
        if (nr == QLatin1String("1")) return true;
        if (nr == QLatin1String("2")) return pelnyLubZarodowe(rodzaj);
        return false;
    }
    if (nr == QLatin1String("2")) return tuczarnia(rodzaj);
    if (nr == QLatin1String("3")) return pelnyLubZarodowe(rodzaj);
    return nr == QLatin1String("M");
}

void ZbierzStada(PlanChA plan, const QString& kodPiw, int rok, const std::function<void(int)>& coMiesiac) {
    const Database& robot = g().BazaRobot;
    CzyscTabele(robot, QStringLiteral("Stado"), true);
    g().BazaStado = db::OtworzBaze(PlikPlanu(plan == PlanChA::Monitoring, kodPiw, rok));
    const Database& stado = g().BazaStado;

    // The admitting herd seats month by month (December first, in the order the month's
    // batches and seats are read), and every sampling number of the year by herd.
    QList<QPair<Partia, Siedziba>> przyjete;
    QHash<QString, QStringList> numery;
    // Nothing is written to Stado during this pass; it only fills przyjete and numery.
    db::PrzejdzRokDoZapisu(
        QStringLiteral("Auj"), kodPiw, rok,
        [&](const Database& miesiac, const QDate&) {
            // Comes before the SELECT because BadanieNrX is read from the PARTIA rows below.
            db::programy::DodajBadanieNrXAuj(miesiac);
            QHash<qint64, Partia> partie;
            QList<qint64> kolejnosc;
            for (const sql::Row& r : miesiac.select(QStringLiteral("SELECT * FROM PARTIA ORDER BY ") + miesiac.id())) {
                const qint64 nr = r.value(QStringLiteral("Partia")).toLongLong();
                // When a batch number repeats within a month, the row with the lowest identity
                // counts and the others are dropped.
                if (partie.contains(nr)) continue;
                partie.insert(nr, {r.text(QStringLiteral("BadanieNr")), r.text(QStringLiteral("BadanieNrX")),
                                   r.text(QStringLiteral("LEKARZ")), r.value(QStringLiteral("DataPobr"))});
                // The hash has no order of its own, so this list keeps the order in which the
                // batches were read.
                kolejnosc << nr;
            }
            QHash<qint64, QList<Siedziba>> siedziby;
            for (const sql::Row& r : miesiac.select(QStringLiteral("SELECT * FROM PARTIAG ORDER BY ") + miesiac.id())) {
                Siedziba s{r.value(QStringLiteral("Partia")).toLongLong(), r.text(QStringLiteral("NrGospod")),
                           r.text(QStringLiteral("Rodzaj")),               r.text(QStringLiteral("Wlasciciel")),
                           r.text(QStringLiteral("MiejscowoscPobr")),      r.text(QStringLiteral("NrPosesja"))};
                if (s.nrGospod.isEmpty()) continue;  // a seat without a herd number lists no herd
                // Recorded before the admission test, so refused seats count as well. A fattening
                // herd with "1" in one month and "2" in another is admitted by the "1", then left
                // out of the sampling plan because its list also holds "2".
                if (const auto p = partie.constFind(s.partia); p != partie.constEnd())
                    numery[s.nrGospod.toCaseFolded()] << p->badanieNr.toUpper();
                // A seat whose batch is absent from PARTIA is stored too, but the loop below goes
                // by kolejnosc and does not reach it.
                siedziby[s.partia] << s;
            }
            for (qint64 nr : kolejnosc) {
                const Partia& p = partie[nr];
                for (const Siedziba& s : siedziby.value(nr))
                    if (SiedzibaPrzyjeta(plan, p.badanieNr, s.rodzaj)) przyjete.append({p, s});
            }
        },
        [&](const QDate& m) {
            if (coMiesiac) coMiesiac(m.month());
        });

    // The plan's pig herd seats by number; the first one serves.
    QHash<QString, sql::Row> planu;
    for (const sql::Row& r : stado.select(QStringLiteral("SELECT * FROM SWINIE ORDER BY ") + stado.id())) {
        const QString k = r.text(QStringLiteral("NR_STADA")).toCaseFolded();
        // Herd numbers are case-folded here, in numery and in dodane alike; all three must use the
        // same key or the lookups below miss.
        if (!planu.contains(k)) planu.insert(k, r);
    }
    const QStringList adres{"IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "POWIAT", "GMINA", "MIEJSCOWOSC",
                            "ULICA",                "POSESJA",          "LOKAL",  "KOD_POCZTOWY", "POCZTA"};
    robot.transaction([&] {
        QSet<QString> dodane;
        for (const auto& [p, s] : przyjete) {
            const QString k = s.nrGospod.toCaseFolded();
            if (dodane.contains(k)) continue;
            // Stands before the insert into dodane on purpose: a seat refused here does not close
            // the herd, so an older admitted seat with a different kind can still list it.
            if (plan == PlanChA::Badania && !SprStadoDoPlanu(numery.value(k), s.rodzaj)) continue;
            dodane.insert(k);
            QVariantMap w{{QStringLiteral("NR_STADA"), s.nrGospod},
                          {QStringLiteral("Rodzaj"), s.rodzaj},
                          {QStringLiteral("DataPobr"), p.dataPobr},
                          {QStringLiteral("LEKARZ"), p.lekarz},
                          {QStringLiteral("BadanieNr"), p.badanieNr},
                          {QStringLiteral("BadanieNrX"), p.badanieNrX}};
            if (const auto it = planu.constFind(k); it != planu.constEnd()) {
                for (const QString& kol : adres) w.insert(kol, it->value(kol));
            } else {
                // Without a seat in the plan, the owner and address come from the batch seat
                // itself, and the remark tells the reader so.
                w.insert(QStringLiteral("NAZWISKOLUBNAZWA"), s.wlasciciel);
                w.insert(QStringLiteral("MIEJSCOWOSC"), s.miejscowosc);
                // Text of up to 20 characters goes to POSESJA; from 21 on it goes to ULICA.
                w.insert(s.nrPosesja.size() > 20 ? QStringLiteral("ULICA") : QStringLiteral("POSESJA"), s.nrPosesja);
                w.insert(QStringLiteral("Uwagi"), QStringLiteral("Brak siedziby stada w planie badań!"));
            }
            robot.insert(QStringLiteral("Stado"), w);
        }
    });
}

// Some of these are display names and not columns of Stado. LinieArkuszaChA translates them, so a
// renamed header has to be changed there as well.
QStringList NaglowekArkuszaChA(PlanChA plan) {
    QStringList n{"NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "POWIAT",  "GMINA",  "MIEJSCOWOSC",
                  "ULICA",    "POSESJA",              "LOKAL",            "KOD_POCZTOWY", "POCZTA", "Rodzaj", "BadanieNr"};
    if (plan == PlanChA::Monitoring) n << QStringLiteral("NrBadaniaM");
    n << QStringLiteral("Data badania") << QStringLiteral("Badał") << QStringLiteral("Uwagi");
    return n;
}

wymiana::Linie LinieArkuszaChA(PlanChA plan) {
    QStringList kolumny = NaglowekArkuszaChA(plan);
    // Replacing in place keeps each column at the position of its header. The replacement works on
    // substrings, which is harmless only as long as no other header contains one of these three
    // texts.
    kolumny.replaceInStrings(QStringLiteral("NrBadaniaM"), QStringLiteral("BadanieNrX"));
    kolumny.replaceInStrings(QStringLiteral("Data badania"), QStringLiteral("DataPobr"));
    kolumny.replaceInStrings(QStringLiteral("Badał"), QStringLiteral("LEKARZ"));
    QList<QStringList> wiersze;
    const Database& robot = g().BazaRobot;
    QList<sql::Typ> typy;
    // Column types are looked up once, parallel to kolumny; a column that Stado does not have
    // falls back to the type of a default Column.
    for (const QString& k : kolumny) typy << robot.column(QStringLiteral("Stado"), k).value_or(sql::Column{}).type;
    for (const sql::Row& r : robot.select(QStringLiteral("SELECT * FROM Stado ORDER BY ") + robot.id())) {
        QStringList pola;
        for (int i = 0; i < kolumny.size(); ++i) pola << TekstWartosci(r.value(kolumny[i]), typy[i]);
        wiersze << pola;
    }
    return LinieArkusza(NaglowekArkuszaChA(plan), wiersze, {QStringLiteral("siedziba stada "), 0});
}

QString NazwaArkuszaChA(PlanChA plan, const QDate& dzien) {
    return (plan == PlanChA::Monitoring ? QStringLiteral("Plan_Monitoring_ChA_") : QStringLiteral("Plan_ChA_")) +
           dzien.toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace tavrel::plany
