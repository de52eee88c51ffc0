/*
 * Counts herds, animals and samples from the monthly files for the report windows. Each count
 * reads its rows into memory, passes herd numbers through a ZbiorLiczacy that tells whether a herd
 * is new, and finally writes that set to the working database in a transaction. Two of the
 * Aujeszky counts share wczytaj, which joins batches and herd seats in memory; the monitoring
 * count goes through a whole year of files by itself. The counts do not empty the working tables,
 * so CzyscTabeleLiczenia has to be called before them.
 */
#include "exports/sprawozdania/liczenie.h"

#include "core/robocze.h"
#include "db/kolumny.h"
#include "db/maszyneria.h"
#include "db/programy/tabele_programow.h"
#include "exports/sprawozdania/sprawozdania.h"
#include "platform/liczby.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/zbiory.h"
#include "programmes/vaccination/szczepienia.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <climits>

namespace tavrel::sprawozdania {

namespace {

// One herd seat as stored in PartiaG; a null Ogolem is read as 0.
struct Siedziba {
    qint64 partia = 0;
    QString nrGospod;
    qint64 ogolem = 0;
};

// The month's Aujeszky file read once: the batches of the round in stored order, and the
// herd seats by id and by batch, each in stored order.
struct Miesiac {
    QList<qint64> partie;
    // Holds the same batches as partie, kept as a set for the lookup made for each positive
    // sample.
    QSet<qint64> partieRundy;
    QHash<qint64, Siedziba> siedziby;
    QHash<qint64, QList<qint64>> siedzibyPartii;
};

// Only the batches are narrowed to the round. The herd seats of the whole file are loaded, so a
// caller has to go through partie or partieRundy to stay within the round.
Miesiac wczytaj(const sql::Database& baza, const QString& runda) {
    Miesiac m;
    const QString kolejnosc = QStringLiteral(" ORDER BY ") + baza.id();
    for (const sql::Row& w : baza.select(QStringLiteral("SELECT Partia FROM Partia WHERE UPPER(BadanieNr) = UPPER(?)") +
                                             kolejnosc,
                                         {runda})) {
        const qint64 p = w.value(0).toLongLong();
        // Tested before the insert below, so a repeated batch is listed once at its first place:
        // rows 5, 7, 5 give 5, 7.
        if (!m.partieRundy.contains(p)) m.partie << p;
        m.partieRundy.insert(p);
    }
    for (const sql::Row& w :
         baza.select(QStringLiteral("SELECT PartiaG, Partia, NrGospod, Ogolem FROM PartiaG") + kolejnosc)) {
        const qint64 id = w.value(0).toLongLong();
        Siedziba s{w.value(1).toLongLong(), w.value(2).toString(), w.value(3).toLongLong()};
        if (!m.siedziby.contains(id)) m.siedziby.insert(id, s);  // a sample finds the first of an id
        m.siedzibyPartii[s.partia] << id;
    }
    return m;
}

// Whether the vaccination record `s` brings a herd not counted yet into `stada`: a record
// without a herd number (a draft: none, empty or blanks) is no herd.
bool noweStado(zestawienia::ZbiorLiczacy& stada, const szczepienia::Szczepienie& s) {
    const QString nr = s.partia.text(QStringLiteral("NrGospod"));
    return !nr.trimmed().isEmpty() && stada.dodaj(nr);
}

}  // namespace

// The first table is cleared with the flag set to true, the other four with false.
void CzyscTabeleLiczenia(const sql::Database& robot) {
    CzyscTabele(robot, QStringLiteral("IloscStadZwBadan"), true);
    for (const char* t : {"ZwierzeTMP", "StadoTMP", "MiejscowoscTMP", "SerWynik"})
        CzyscTabele(robot, QString::fromLatin1(t), false);
}

// Goes from batch to herd seat to samples. A herd with two seats of 40 and 45 animals and 10 and 5
// samples gives 1 herd, 40 animals and 15 samples.
Zliczenie PrzeliczZbadano(const QString& plik, const QString& runda, const sql::Database& robot) {
    Zliczenie z;
    if (!db::PlikIstnieje(plik)) return z;
    const sql::Database baza = db::OtworzBaze(plik, true);
    const Miesiac m = wczytaj(baza, runda);
    QHash<qint64, qint64> probek;
    // Samples are counted in one query for all herd seats; a seat without samples is absent from
    // the map and later reads as 0.
    for (const sql::Row& w : baza.select(QStringLiteral("SELECT PartiaG, COUNT(*) FROM Badanie GROUP BY PartiaG")))
        probek.insert(w.value(0).toLongLong(), w.value(1).toLongLong());
    zestawienia::ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    for (qint64 p : m.partie) {
        for (qint64 id : m.siedzibyPartii.value(p)) {
            const Siedziba s = m.siedziby.value(id);
            // Only the first seat of a herd adds its animals, while the samples below are added
            // for each seat.
            if (stada.dodaj(s.nrGospod)) {
                ++z.stada;
                z.zwierzeta += s.ogolem;
            }
            z.probki += probek.value(id);
        }
    }
    robot.transaction([&] { stada.zapisz(robot); });
    return z;
}

// Starts from the positive samples and looks up their herd seat, the reverse of PrzeliczZbadano.
// The animals of a herd therefore come from the seat of its first positive sample in stored order.
Zliczenie PrzeliczDodatnie(const QString& plik, const QString& runda, const sql::Database& robot) {
    Zliczenie z;
    if (!db::PlikIstnieje(plik)) return z;
    const sql::Database baza = db::OtworzBaze(plik, true);
    const Miesiac m = wczytaj(baza, runda);
    zestawienia::ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    QList<QVariantList> serWynik;
    for (const sql::Row& w :
         baza.select(QStringLiteral("SELECT PartiaG, NrProbki, Wynik FROM Badanie WHERE UPPER(Wynik) = UPPER(?) ORDER BY ") +
                         baza.id(),
                     {QStringLiteral("dodatni")})) {
        // A sample counts only if its herd seat exists and that seat's batch is in the round. The
        // test against cend must stay first, because the second test reads through the iterator.
        const auto s = m.siedziby.constFind(w.value(0).toLongLong());
        if (s == m.siedziby.cend() || !m.partieRundy.contains(s->partia)) continue;
        serWynik << QVariantList{s->nrGospod, w.value(1), w.value(2)};
        ++z.probki;
        if (stada.dodaj(s->nrGospod)) {
            ++z.stada;
            z.zwierzeta += s->ogolem;
        }
    }
    // Samples and herds are stored together or not at all, so the two tables always describe the
    // same count.
    robot.transaction([&] {
        robot.insertAll(QStringLiteral("SerWynik"), {QStringLiteral("NRGOSPOD"), QStringLiteral("NrProbki"),
                                                     QStringLiteral("Wynik")},
                        serWynik);
        stada.zapisz(robot);
    });
    return z;
}

// Herds are counted once, but animals are added for each record, drafts included. Records of herd
// A with 10, herd A with 5 and a blank number with 3 give 1 herd and 18 animals.
Zliczenie PrzeliczZaszczepiono(const QString& plik, const QString& runda, const sql::Database& robot) {
    Zliczenie z;
    if (!db::PlikIstnieje(plik)) return z;
    const sql::Database baza = db::OtworzBaze(plik, true);
    zestawienia::ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    for (const szczepienia::Szczepienie& s :
         szczepienia::CzytajSzczepienia(baza, QStringLiteral("UPPER(BadanieNr) = UPPER(?)"), {runda})) {
        if (noweStado(stada, s)) ++z.stada;
        z.zwierzeta += s.partia.value(QStringLiteral("Zaszczepiono")).toLongLong();  // none counts as 0
    }
    // The total may reach 2147483647; one more throws, and as this precedes the write, StadoTMP
    // receives nothing from the failed count.
    if (z.zwierzeta > INT_MAX) throw BladPrzepelnienia();
    robot.transaction([&] { stada.zapisz(robot); });
    return z;
}

// Reads the records without a round condition, so a herd vaccinated in two rounds of the month
// still counts once.
qint64 PrzeliczSzczepieniem(const QString& plik, const sql::Database& robot) {
    if (!db::PlikIstnieje(plik)) return 0;
    const sql::Database baza = db::OtworzBaze(plik, true);
    zestawienia::ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    qint64 n = 0;
    for (const szczepienia::Szczepienie& s : szczepienia::CzytajSzczepienia(baza))
        if (noweStado(stada, s)) ++n;
    robot.transaction([&] { stada.zapisz(robot); });
    return n;
}

Zliczenie LiczZbadaneStada(const QString& kodPiw, int rok, int miesiac, const QString& badanie,
                           const sql::Database& robot, const std::function<void()>& przedMiesiacem) {
    // Checked before the loop, so a badly typed number throws before a file is opened or given new
    // columns.
    const auto numer = CalkowitaWpisana(badanie, Gramatyka::Przecinkowa);
    if (!numer || *numer < INT_MIN || *numer > INT_MAX) throw BladTypu();
    const int nr = int(*numer);
    Zliczenie z;
    zestawienia::ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    // All twelve files are searched because results may arrive in a later month than the file's
    // own: a batch in the January file with results dated 3 March counts for March.
    for (int m = 1; m <= 12; ++m) {
        if (przedMiesiacem) przedMiesiacem();
        const QString plik = PlikAujeszky(kodPiw, rok, m);
        if (!db::PlikIstnieje(plik)) continue;
        const sql::Database baza = db::OtworzBaze(plik);
        // Both columns have to be in place before the query below names them, otherwise an older
        // file would make it fail.
        db::programy::DodajBadanieNrXAuj(baza);
        db::SprBrakKol(baza, QStringLiteral("Partia"), QStringLiteral("DataWyniki"), sql::Typ::Date, false, 0);
        QString warunek = QStringLiteral("UPPER(BadanieNr) = 'M' AND ");
        // The form for examination 1 has its value written in and no question mark, so its value
        // list must be empty; the other form takes exactly one value, the trimmed text.
        warunek += nr == 1 ? QStringLiteral("(BadanieNrX = '1' OR BadanieNrX IS NULL OR BadanieNrX = '')") : QStringLiteral("BadanieNrX = ?");
        const QVariantList p = nr == 1 ? QVariantList{} : QVariantList{badanie.trimmed()};
        QSet<qint64> partie;
        for (const sql::Row& w :
             baza.select(QStringLiteral("SELECT Partia, DataWyniki FROM Partia WHERE ") + warunek, p)) {
            const QDate d = w.value(1).toDate();
            // A batch without a valid results date is left out, since it cannot be assigned to a
            // month.
            if (d.isValid() && d.month() == miesiac) partie.insert(w.value(0).toLongLong());
        }
        // Saves reading the samples and herd seats of a file that has no batch for this month.
        if (partie.isEmpty()) continue;
        QHash<qint64, qint64> probek;
        for (const sql::Row& w : baza.select(QStringLiteral("SELECT PartiaG, COUNT(*) FROM Badanie GROUP BY PartiaG")))
            probek.insert(w.value(0).toLongLong(), w.value(1).toLongLong());
        for (const sql::Row& w :
             baza.select(QStringLiteral("SELECT PartiaG, Partia, NrGospod FROM PartiaG ORDER BY ") + baza.id())) {
            if (!partie.contains(w.value(1).toLongLong())) continue;
            // The set outlives the loop over the files, so a herd found in the January and the May
            // file counts once while its samples from both are added.
            if (stada.dodaj(w.value(2).toString())) ++z.stada;
            z.probki += probek.value(w.value(0).toLongLong());
        }
    }
    // Both totals must fit an int, and the check stands before the write so that an oversized
    // count stores no herds.
    if (z.stada > INT_MAX || z.probki > INT_MAX) throw BladPrzepelnienia();
    robot.transaction([&] { stada.zapisz(robot); });
    // the monitoring count gives herds and the animals sampled
    z.zwierzeta = z.probki;
    return z;
}

}  // namespace tavrel::sprawozdania
