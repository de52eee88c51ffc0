#include "programmes/aujeszky/protokol_auj.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "db/tabele_robocze.h"
#include "programmes/serology/wydruk_protokolu.h"

namespace tavrel::aujeszky {

QString TytulProtokoluAuj(const PartiaProtokolu& p) {
    QString t = QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO");
    t += p.naUzdrowieniu == QLatin1String("T") ? QStringLiteral(", STADO NA UZDROWIENIU")
                                                 : QStringLiteral(" (") + p.badanieNr + u')';
    if (p.platne == QLatin1String("T")) t += QStringLiteral("     BADANIE PŁATNE");
    return t;
}

QString NrPismaPrzewodniegoAuj(const PartiaProtokolu& p) {
    return p.powiat + u'/' + p.badanieNr + u'/' + (p.dataPobr.isValid() ? QString::number(p.dataPobr.year()) : QString()) +
           QStringLiteral("/ChA");
}

std::optional<report::Report> PrzygotujProtokolAuj(const PartiaProtokolu& p, const QString& kodAktywny) {
    const sql::Database& robot = g().BazaRobot;
    db::UtworzTabeleRobocze(robot);
    for (const char* t : {"Partia", "PartiaG", "Badanie"}) CzyscTabeleRobot(QString::fromLatin1(t));
    auto kopiuj = [&](const char* tabela, const char* klucz, const QString& wartosc) {
        return serologia::PrzedDr(QString::fromLatin1(tabela), QString::fromLatin1(klucz), wartosc, false, QString(), QString(),
                                  p.powiat);
    };
    if (!kopiuj("Partia", "Partia", p.numer) || !kopiuj("PartiaG", "Partia", p.numer)) return std::nullopt;
    for (const sql::Row& s : robot.select(QStringLiteral("SELECT PartiaG FROM PartiaG ORDER BY ") + robot.id()))
        if (!kopiuj("Badanie", "PartiaG", s.text(QStringLiteral("PartiaG")))) return std::nullopt;
    // The protocol shows the samples really recorded; the month's batch keeps its count.
    const QString ile = robot.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toString();
    robot.exec(QStringLiteral("UPDATE Partia SET IlProbek = ?, Left2PIW = ?, NrPismaPrzewodniego = ?, CzyLP = ?, "
                              "CzyPieczatka = ?"),
               {ile, kodAktywny.left(2), NrPismaPrzewodniegoAuj(p), QString(0, QChar()), QString(0, QChar())});
    SztucznyRuch(robot, QStringLiteral("Partia"));
    SztucznyRuch(robot, QStringLiteral("Badanie"));

    report::Report r;
    r.templateName = QStringLiteral("ProtokolAuj");
    r.title = TytulProtokoluAuj(p);
    // The work tables hold this batch alone; the condition names the batch row.
    r.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    r.params = {p.numer.toLongLong()};
    return r;
}

}  // namespace tavrel::aujeszky
