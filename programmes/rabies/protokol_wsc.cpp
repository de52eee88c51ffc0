/*
 * Prepares two printouts by copying data from the year's database into work tables and returning a
 * report that names its template. Each one first makes sure the work tables exist, then empties
 * those it uses, then fills them. The work tables are shared, so preparing a printout replaces the
 * rows of the one before. The reports carry no rows themselves and depend on the tables staying
 * filled until they are printed.
 */
#include "programmes/rabies/protokol_wsc.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "db/tabele_robocze.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/rabies/partia_wsc.h"

namespace tavrel::wscieklizna {

ProtokolWsc PrzygotujProtokolWsc(qint64 partia, const QDate& robocza) {
    const sql::Database& program = g().BazaProgramu;
    const sql::Database& robot = g().BazaRobot;
    // Must come before the clearing, which needs the tables to exist.
    db::UtworzTabeleRobocze(robot);
    CzyscTabeleRobot(QStringLiteral("Partia"));
    CzyscTabeleRobot(QStringLiteral("Badanie"));
    // This table is cleared only where the working database has it.
    if (robot.hasTable(QStringLiteral("LekarzTMP"))) CzyscTabeleRobot(QStringLiteral("LekarzTMP"));

    ProtokolWsc wynik;
    QList<QVariantMap> partie;
    for (const sql::Row& r : program.select(QStringLiteral("SELECT * FROM Partia WHERE Partia = ?"), {partia})) {
        QVariantMap w = wspolne::WartosciWiersza(r);
        // The batch's POWIAT is the key of the district office. An office not found is no error:
        // the form and the town stay empty and brakFormyPIW is set.
        const auto piw = g().BazaStale.first(QStringLiteral("SELECT * FROM PIW WHERE IDPIW = ?"), {r.text(QStringLiteral("POWIAT"))});
        const QString forma = piw ? piw->text(QStringLiteral("W")) : QString();
        wynik.brakFormyPIW = forma.isEmpty();
        w.insert(QStringLiteral("PIW"), forma.isEmpty() ? QStringLiteral(" ") : forma);
        // QString(0, QChar()) is an empty string that is not null, unlike a default QString().
        w.insert(QStringLiteral("PIWmiasto"), piw ? piw->text(QStringLiteral("Miasto")) : QString(0, QChar()));
        w.insert(QStringLiteral("DataPobr"), robocza);
        partie << w;
    }
    wspolne::Przepisz(robot, QStringLiteral("Partia"), partie);

    QList<QVariantMap> probki;
    for (const sql::Row& r :
         program.select(QStringLiteral("SELECT * FROM Badanie WHERE Partia = ? ORDER BY ") + program.id(), {partia})) {
        QVariantMap w = wspolne::WartosciWiersza(r);
        // The age moves to WiekWSC, the name the work table uses, so the original key has to go
        // from the copied row.
        w.remove(QStringLiteral("Wiek"));
        w.insert(QStringLiteral("WiekWSC"), r.text(QStringLiteral("Wiek")));
        probki << w;
    }
    wspolne::Przepisz(robot, QStringLiteral("Badanie"), probki);

    wynik.raport.templateName = QStringLiteral("ProtokolWscieklizna");
    wynik.raport.title = QStringLiteral("PROTOKÓŁ POBRANIA PRÓBEK");
    // The condition does not refer to the outer query's row, so it holds or fails for the whole
    // printout, according to whether the batch was staged.
    wynik.raport.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    wynik.raport.params = {partia};
    return wynik;
}

// Counts in one pass, keeping for each species the position of its row. Ages "poniżej 1 roku",
// "powyżej 3 lat" and none for one species give Przedzial1 = 1, Przedzial2 = 2 and Ogolem = 3.
QList<QVariantMap> IloscWiekWsc(const QList<sql::Row>& probki) {
    QList<QVariantMap> wiersze;
    // Holds positions and not pointers, because appending to wiersze may move its rows.
    QHash<QString, qsizetype> gdzie;
    const QString mlody = WiekWsc().first();
    for (const sql::Row& r : probki) {
        const QString gatunek = r.text(QStringLiteral("Gatunek"));
        auto it = gdzie.find(gatunek);
        if (it == gdzie.end()) {
            // The size is taken before the row is appended, so it is the new row's position.
            it = gdzie.insert(gatunek, wiersze.size());
            wiersze << QVariantMap{{QStringLiteral("Gatunek"), gatunek.isEmpty() ? QVariant(QString(0, QChar())) : gatunek},
                                   {QStringLiteral("Przedzial1"), 0},
                                   {QStringLiteral("Przedzial2"), 0},
                                   {QStringLiteral("Ogolem"), 0}};
        }
        // The reference is good only until the next append, so it is taken after the new row is in
        // place.
        QVariantMap& w = wiersze[*it];
        const QString przedzial = r.text(QStringLiteral("Wiek")) == mlody ? QStringLiteral("Przedzial1") : QStringLiteral("Przedzial2");
        w[przedzial] = w[przedzial].toInt() + 1;
        w[QStringLiteral("Ogolem")] = w[QStringLiteral("Ogolem")].toInt() + 1;
    }
    return wiersze;
}

report::Report PrzygotujIloscWiekWsc() {
    const sql::Database& robot = g().BazaRobot;
    db::UtworzTabeleRobocze(robot);
    CzyscTabeleRobot(QStringLiteral("ZbadanoWiek"));
    // The samples are counted in memory, so the work table receives finished rows, one per
    // species.
    wspolne::Przepisz(robot, QStringLiteral("ZbadanoWiek"),
                      IloscWiekWsc(g().BazaProgramu.select(QStringLiteral("SELECT * FROM Badanie ORDER BY ") +
                                                           g().BazaProgramu.id())));
    report::Report r;
    r.templateName = QStringLiteral("WscIloscWiek");
    r.title = QStringLiteral("ILOŚĆ GATUNKU W PODZIALE NA WIEK");
    return r;
}

}  // namespace tavrel::wscieklizna
