#include "programmes/serology/tabele_robocze.h"

#include "db/deklaracje.h"

namespace tavrel::serologia {

using sql::Column;
using sql::Typ;

namespace {

Column tekst(const char* n, int rozmiar) { return {QString::fromUtf8(n), Typ::Text, rozmiar, true}; }
Column memo(const char* n) { return {QString::fromUtf8(n), Typ::Memo, 0, true}; }
Column calk(const char* n) { return {QString::fromUtf8(n), Typ::Integer, 0, false}; }

// The sample columns a protocol lists beside each result row, with the types of Badanie.
QList<Column> kolumnyProbki() {
    QList<Column> k;
    const QStringList nazwy{"NrKolczyka", "Gatunek", "Rasa", "Plec", "Masc", "Wiek",
                            "WiekTyp",    "Ciaza",   "KodKreskowy", "Uwagi"};
    const QList<Column> badanie = db::KolumnyBadanieSer();
    for (const QString& n : nazwy)
        for (const Column& c : badanie)
            if (c.name == n) k << c;
    return k << calk("NrStado") << tekst("Klient", 255);
}

}  // namespace

const QList<sql::Table>& tabeleRoboczeProtokolu() {
    static const QList<sql::Table> tabele = [] {
        // The batch: the month table's columns (the district as text, whatever its form in
        // the month's file), the printout's own columns and the report header.
        QList<Column> partia;
        for (Column c : db::KolumnyPartiaSer(QStringLiteral("0000"))) partia << c;
        partia << tekst("NrKolczPaszp", 20) << tekst("PIW", 50) << tekst("Klient", 255) << tekst("Left2PIW", 2)
               << tekst("CzyLP", 1) << tekst("CzyPieczatka", 1) << tekst("MetodaBad", 20)
               << tekst("StronPismoPrzew", 3) << memo("Norma1") << tekst("ZlecenieNr", 50) << calk("Zbadano")
               << calk("Dod") << calk("Ujem") << calk("DodUjem") << calk("OgolemBr") << calk("DodBr")
               << calk("UjemBr");

        QList<Column> partiaG = db::KolumnyPartiaGSer();
        partiaG << calk("Zbadano") << calk("Dod") << calk("Ujem") << calk("DodUjem") << tekst("Klient", 255);

        return QList<sql::Table>{{QStringLiteral("Partia"), partia},
                                 {QStringLiteral("PartiaG"), partiaG},
                                 {QStringLiteral("EBB"), db::KolumnyEBB() + kolumnyProbki()},
                                 {QStringLiteral("Br"), db::KolumnyBr(QStringLiteral("Br")) + kolumnyProbki()}};
    }();
    return tabele;
}

void UtworzTabeleRobocze(const sql::Database& robot) {
    robot.transaction([&] {
        const QStringList sa = robot.tables();
        for (const sql::Table& t : tabeleRoboczeProtokolu()) {
            // The engine takes a name in another letter case for the same table.
            QString nazwa;
            for (const QString& s : sa)
                if (s.compare(t.name, Qt::CaseInsensitive) == 0) nazwa = s;
            if (nazwa.isEmpty()) {
                robot.createTable(t);
                continue;
            }
            QStringList ma;
            for (const Column& c : robot.columns(nazwa)) ma << c.name;
            for (const Column& c : t.columns)
                if (!ma.contains(c.name, Qt::CaseInsensitive)) robot.addColumn(nazwa, c);
        }
    });
}

}  // namespace tavrel::serologia
