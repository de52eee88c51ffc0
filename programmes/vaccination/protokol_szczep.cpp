/*
 * Reads one vaccination record and its numbers from the programme database, completes the record
 * in memory and copies both sets into the print tables of the working database. The returned
 * report selects by the same record number, so the tables have to be filled before it starts.
 */
#include "programmes/vaccination/protokol_szczep.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "db/tabele_robocze.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/vaccination/szczepienia.h"

namespace tavrel::szczepienia {

report::Report PrzygotujProtokolSzczep(qint64 partia) {
    const sql::Database& robot = g().BazaRobot;
    const sql::Database& program = g().BazaProgramu;
    db::UtworzTabeleRobocze(robot);
    CzyscTabeleRobot(QStringLiteral("PartiaS"));
    CzyscTabeleRobot(QStringLiteral("Badanie"));
    // Both sets are held in memory between the two databases; a number without a record leaves
    // `rekord` empty and the completion below is skipped.
    QList<QVariantMap> rekord, numery;
    for (const sql::Row& r : program.select(QStringLiteral("SELECT * FROM Partia WHERE Partia = ?"), {partia}))
        rekord << wspolne::WartosciWiersza(r);
    for (const sql::Row& r : program.select(QStringLiteral("SELECT * FROM Badanie WHERE Partia = ? ORDER BY ") + program.id(), {partia}))
        numery << wspolne::WartosciWiersza(r);
    if (!rekord.isEmpty()) {
        // The first row: the stamp printed, each category's numbers joined.
        QVariantMap& w = rekord.first();
        w.insert(QStringLiteral("CzyPieczatka"), QString(0, QChar()));
        // The map's key is a column of PartiaS, named by the category; a category without numbers
        // gets an empty text.
        for (const Kategoria& k : Kategorie()) w.insert(k.poleProtokolu, UstawCiag(program, partia, k.kod));
        rekord = {w};
    }
    wspolne::Przepisz(robot, QStringLiteral("PartiaS"), rekord);
    wspolne::Przepisz(robot, QStringLiteral("Badanie"), numery);
    SztucznyRuch(robot, QStringLiteral("PartiaS"));
    SztucznyRuch(robot, QStringLiteral("Badanie"));

    report::Report r;
    r.templateName = QStringLiteral("ProtokolSzczep");
    r.title = QStringLiteral("PROTOKÓŁ SZCZEPIENIA ŚWIŃ PRZECIWKO CHOROBIE AUJESZKYEGO");
    r.selection = QStringLiteral("Partia = ?");
    r.params = {partia};
    return r;
}

}  // namespace tavrel::szczepienia
