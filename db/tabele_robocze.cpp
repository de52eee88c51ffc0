#include "db/tabele_robocze.h"

#include "db/deklaracje.h"
#include "db/kolumna.h"
#include "db/deklaracje_tabel.h"
#include "db/programy/tabele_programow.h"

#include <QHash>
#include <algorithm>

namespace tavrel::db {

using sql::Column;
using namespace kol;

namespace {

// The sample columns a protocol lists beside each result row, with the types of Badanie.
QList<Column> kolumnyProbki() {
    QList<Column> k;
    const QStringList nazwy{"NrKolczyka", "Gatunek", "Rasa",        "Plec",  "Masc", "Wiek",
                            "WiekTyp",    "Ciaza",   "KodKreskowy", "Uwagi", KolumnaTekstuWieku};
    const QList<Column> badanie = KolumnyBadanieSer();
    for (const QString& n : nazwy)
        for (const Column& c : badanie)
            if (c.name == n) k << c;
    return k << Calk("NrStado") << Tekst("Klient", 255);
}

// The columns of a programme's month table added to the copy declared so far, and those it
// has widened to hold the table's values: each protocol copies its batch column by column
// by name.
void dolacz(QList<Column>& ma, const sql::Table& zrodlo) { DolaczKolumny(ma, zrodlo.columns); }

// The empty text as a value: a text column that holds it, not one left without a value.
QVariant pusty(const QString& t = {}) { return t.isEmpty() ? QVariant(QString(0, QChar())) : QVariant(t); }

}  // namespace

const QList<sql::Table>& tabeleRoboczeProtokolu() {
    static const QList<sql::Table> tabele = [] {
        // The batch: the month table's columns (the district as text, whatever its form in
        // the month's file), the printout's own columns and the report header.
        QList<Column> partia;
        for (Column c : KolumnyPartiaSer(QStringLiteral("0000"))) partia << c;
        partia << Tekst("NrKolczPaszp", 20) << Tekst("PIW", 50) << Tekst("Klient", 255) << Tekst("Left2PIW", 2)
               << Tekst("CzyLP", 1) << Tekst("CzyPieczatka", 1) << Tekst("MetodaBad", 20)
               << Tekst("StronPismoPrzew", 3) << Memo("Norma1") << Tekst("ZlecenieNr", 50) << Calk("Zbadano")
               << Calk("Dod") << Calk("Ujem") << Calk("DodUjem") << Calk("OgolemBr") << Calk("DodBr")
               << Calk("UjemBr") << Tekst("NrPismaPrzewodniego", 50) << Tekst("Platnosc", 50)
               << Tekst("BadanieNr", 2);
        dolacz(partia, programy::PartiaAuj(QStringLiteral("0000")));
        // The ASF farm protocol: the farm batch's columns, the district as four characters
        // and the detailed materials described by kind.
        dolacz(partia, programy::PartiaASF14(QStringLiteral("0000")));
        // The avian influenza protocol: the same additions over its batch's columns.
        dolacz(partia, programy::PartiaAIV(QStringLiteral("0000")));
        dolacz(partia, {QString(), {Tekst("KodPIW", 4), Memo("NarzadyWewnetrzne"), Memo("Kosc"),
                                                  Memo("WezlyChlonne"), Memo("Inne")}});
        // The trichinella protocols: the trichinella batch's columns, the place and date
        // line and the client's address.
        dolacz(partia, programy::PartiaWlosien());
        dolacz(partia, {QString(), {Memo("MiastoDnia"), Memo("NazwaZakladu")}});
        // The classical swine fever protocol: the CSF batch's columns (the animals among them).
        dolacz(partia, programy::PartiaCSF(QStringLiteral("0000")));
        // The first ASF register's protocol: its batch's columns (animals, purpose, basis),
        // and the material as long as its month column.
        dolacz(partia, programy::PartiaASF(QStringLiteral("0000")));
        for (Column& c : partia)
            if (c.name.compare(QLatin1String("NazTkanka"), Qt::CaseInsensitive) == 0 && c.size < 60) c.size = 60;
        // The rabies protocol: the rabies batch's columns and the district office's town.
        dolacz(partia, programy::PartiaWscieklizna());
        dolacz(partia, {QString(), {Tekst("PIWmiasto", 50)}});
        // The bluetongue protocol: its batch's columns and the stamp line as printed (empty
        // when the stamp is left out).
        dolacz(partia, programy::PartiaBTV(QStringLiteral("0000")));
        dolacz(partia, {QString(), {Tekst("PieczatkaDruk", 100)}});

        // Herd seats of a serology protocol and of a tuberculosis result sheet: the counts
        // of both, the tuberculin ampoules of the second.
        QList<Column> partiaG = KolumnyPartiaGSer();
        partiaG << Calk("Zbadano") << Calk("Dod") << Calk("Ujem") << Calk("DodUjem") << Tekst("Klient", 255)
                << Tekst("WgAgencji", 100);
        // The ASF farm protocol puts the farm's range of sample numbers in BudynekNr and the
        // list of its ear tags in NrKolczyka.
        partiaG << Tekst("BudynekNr", 13) << Memo("NrKolczyka");
        dolacz(partiaG, programy::PartiaGAuj());
        dolacz(partiaG, programy::PartiaGASF14());
        dolacz(partiaG, programy::PartiaGCSF());
        dolacz(partiaG, programy::PartiaGASF());
        dolacz(partiaG, programy::PartiaGAIV());
        dolacz(partiaG, programy::PartiaGBTV());
        for (const Column& c : KolumnyPartiaGGr())
            if (c.name.startsWith(QLatin1String("IlAmpulek"))) partiaG << c;
        QList<Column> badanie = KolumnyBadanieSer();
        dolacz(badanie, programy::BadanieAuj());
        dolacz(badanie, programy::BadanieASF14());
        dolacz(badanie, programy::BadanieAIV());
        dolacz(badanie, programy::BadanieWlosien());
        dolacz(badanie, programy::BadanieCSF());
        dolacz(badanie, programy::BadanieASF());
        // The rabies samples, their age class under a column of its own.
        dolacz(badanie, programy::BadanieWscieklizna());
        dolacz(badanie, {QString(), {Tekst("WiekWSC", 30)}});
        // The vaccination protocol's numbers of the breeding animals.
        dolacz(badanie, programy::BadanieSzczep());
        // The bluetongue samples and the ordinal number as printed (empty when left out).
        dolacz(badanie, programy::BadanieBTV());
        dolacz(badanie, {QString(), {Tekst("LpDruk", 10)}});

        // The vaccination protocol: the record's columns (the district as text), the stamp
        // flag and the numbers of each breeding category joined into one text.
        QList<Column> partiaS = programy::PartiaSzczep(QStringLiteral("0000")).columns;
        partiaS << Tekst("CzyPieczatka", 1);
        for (const char* k : {"Knurow1c", "Knurow2c", "KnurkowHod1c", "KnurkowHod2c", "Macior1c", "Macior2c", "LoszekHod1c",
                              "LoszekHod2c"})
            partiaS << Memo(k);

        // The tuberculin test batch of a result sheet: the month table's columns (the
        // district as text) and the two expiry dates as the sheet prints them.
        QList<Column> partiaGr = KolumnyPartiaGr(QStringLiteral("0000"));
        partiaGr << Tekst("DataWaznTBText", 10) << Tekst("DataWaznTAText", 10)
                 // The test report of one herd seat: its recipients, norms and remarks.
                 << Memo("Odbiorcy") << Memo("Normy") << Memo("UwagiSpr") << Tekst("NazwaBadania", 30);

        // Readings of a result sheet (every column of the comparative reading table, those
        // of the single test among them) with each animal's identity and herd number. The
        // sample windows also keep in it the animals taken over from another programme.
        QList<Column> badanieGr = KolumnyBoviAvi(QStringLiteral("Klucz2"));
        for (const Column& c : KolumnyBadanieGr())
            if (QStringList{"NrKolczyka", "Gatunek", "Rasa", "Plec", "Masc", "Wiek", "WiekTyp", "Ciaza", KolumnaTekstuWieku}
                    .contains(c.name))
                badanieGr << c;
        badanieGr << Tekst("NrGospod", 13);

        // The examination card: one batch.
        QList<Column> probka{Dlugi("Partia"), Tekst("IlProbek", 7), Tekst("KodRok", 10), Tekst("NazRodzajMat", 50),
                             Memo("Uwagi")};
        // The single-sample protocol: the register's columns and what its print adds.
        dolacz(probka, programy::ProbkaCSF14());
        probka << Tekst("PIWmiasto", 50) << Tekst("PLWw", 50) << Tekst("KierunekBadania", 100)
               << Tekst("NrPismaPrzewodniego", 50);

        // The outbreak report: the year file's columns, the measures taken as sentences, the
        // full report number and the outbreak's position as one line.
        QList<Column> raportPlw = programy::RaportPLW().columns;
        raportPlw << Memo("SrodkiZastosowane") << Tekst("NumerRaportu", 60) << Tekst("PolozenieOgniska", 120);

        // The print copy of one single ASF sample: the year file's columns and the texts its
        // protocol and cover letter compose. Other registers' printouts add theirs.
        QList<Column> probkaAsf = programy::ProbkaASF14(QStringLiteral("ProbkaASF14")).columns;
        probkaAsf << Memo("Tekst1") << Memo("Tekst2") << Tekst("Gatunek", 50) << Tekst("TekstPochodzenie", 50)
                  << Tekst("TekstMPobrania", 50) << Tekst("TekstStanObjawy", 50) << Memo("NarzadyWewnetrzne")
                  << Memo("Kosc") << Memo("WezlyChlonne") << Memo("Inne") << Memo("TekstPismo1")
                  << Tekst("TekstPismo2", 100) << Tekst("TekstPismo3", 50) << Tekst("TekstPismo4", 100)
                  << Memo("TekstPismo5") << Tekst("LabKierunek", 5) << Tekst("TekstMiejscowosc", 50)
                  << Tekst("TekstMiejscePobrania", 50) << Tekst("TekstObjawy", 60);
        // The farm inspection's statement and the pig movement's cover letter: the owner as
        // first name, a blank and surname (30 + 1 + 50), the record's number (a 32-bit
        // number there), the pig counts and what the letter says of the samples.
        for (Column& c : probkaAsf) {
            if (c.name == QLatin1String("Wlasciciel")) c.size = 81;
            if (c.name == QLatin1String("NrProbki")) c.type = sql::Typ::Long;
        }
        probkaAsf << Dlugi("OgolnaLiczbaZwierzat") << Dlugi("LiczbaKnurow") << Dlugi("LiczbaLoch")
                  << Dlugi("LiczbaTucznikow") << Dlugi("LiczbaWarchlakow") << Dlugi("LiczbaProsiat")
                  << Tekst("RodzajProbki", 30) << Tekst("OpisProbek", 50) << Tekst("DecyzjaKomisji", 30)
                  << Tekst("Rozporzadzenia", 30);

        return QList<sql::Table>{{QStringLiteral("Partia"), partia},
                                 {QStringLiteral("PartiaG"), partiaG},
                                 {QStringLiteral("Badanie"), badanie},
                                 {QStringLiteral("EBB"), KolumnyEBB() + kolumnyProbki()},
                                 {QStringLiteral("Br"), KolumnyBr(QStringLiteral("Br")) + kolumnyProbki()},
                                 {QStringLiteral("PartiaGr"), partiaGr},
                                 {QStringLiteral("BadanieGr"), badanieGr},
                                 {QStringLiteral("Probka"), probka},
                                 {QStringLiteral("ProbkaASF14"), probkaAsf},
                                 {QStringLiteral("PartiaS"), partiaS},
                                 {QStringLiteral("RaportPLW"), raportPlw}};
    }();
    return tabele;
}

namespace {

// The work table made anew from its declaration with the rows it holds (the sample windows
// keep taken-over animals in one of them): its columns the declaration lacks stay at the
// end, the values go over by column name.
void przebuduj(const sql::Database& robot, const QString& nazwa, const sql::Table& t) {
    sql::Table nowa{nazwa + QStringLiteral("_Szersza"), t.columns};
    QStringList wspolne;
    for (const Column& c : robot.columns(nazwa)) {
        const bool deklarowana = std::any_of(t.columns.begin(), t.columns.end(), [&](const Column& d) {
            return d.name.compare(c.name, Qt::CaseInsensitive) == 0;
        });
        if (!deklarowana) nowa.columns << c;
        wspolne << sql::Database::q(c.name);
    }
    robot.createTable(nowa);
    const QString lista = wspolne.join(QStringLiteral(", "));
    robot.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                   .arg(sql::Database::q(nowa.name), lista, sql::Database::q(nazwa)));
    robot.dropTable(nazwa);
    robot.renameTable(nowa.name, t.name);
}

}  // namespace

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
            QHash<QString, Column> ma;
            for (const Column& c : robot.columns(nazwa)) ma.insert(c.name.toLower(), c);
            // A work table whose column an older installation declared of another kind
            // holds nothing that outlives a printout: it is made anew (empty). One whose
            // text column is narrower than declared is made anew with its rows, so that
            // every value its printouts copy fits.
            bool inna = false, waska = false;
            for (const Column& c : t.columns) {
                const auto it = ma.constFind(c.name.toLower());
                if (it == ma.constEnd()) continue;
                if (it->type != c.type) inna = true;
                else if (!MiesciWartosci(*it, c)) waska = true;
            }
            if (inna) {
                robot.dropTable(nazwa);
                robot.createTable(t);
                continue;
            }
            if (waska) {
                przebuduj(robot, nazwa, t);
                continue;
            }
            for (const Column& c : t.columns)
                if (!ma.contains(c.name.toLower())) robot.addColumn(nazwa, c);
        }
    });
}

QString TabelaProbekProtokolu(KierunekProtokolu k) {
    switch (k) {
    case KierunekProtokolu::EBB: return QStringLiteral("EBB");
    case KierunekProtokolu::Br: return QStringLiteral("Br");
    case KierunekProtokolu::Auj:
    case KierunekProtokolu::BTV: break;
    }
    return QStringLiteral("Badanie");
}

QString SzablonPustegoProtokolu(KierunekProtokolu k) {
    switch (k) {
    case KierunekProtokolu::EBB: return QStringLiteral("ProtokolEbbKodKr.rpt");
    case KierunekProtokolu::Br: return QStringLiteral("ProtokolBrKodKr.rpt");
    case KierunekProtokolu::Auj: break;
    case KierunekProtokolu::BTV: return QStringLiteral("ProtokolBTV.rpt");
    }
    return QStringLiteral("ProtokolAuj.rpt");
}

void PrzygotujPustyProtokol(const sql::Database& robot, const PustyProtokol& p) {
    UtworzTabeleRobocze(robot);
    // The pig and bluetongue protocols keep their sample rows in Badanie, by PartiaG.
    const bool btv = p.kierunek == KierunekProtokolu::BTV;
    const bool auj = p.kierunek == KierunekProtokolu::Auj || btv;
    const QString probki = TabelaProbekProtokolu(p.kierunek);
    robot.transaction([&] {
        QStringList czyszczone{QStringLiteral("Partia"), QStringLiteral("PartiaG"), QStringLiteral("Badanie")};
        if (!auj) czyszczone << probki;
        for (const QString& t : czyszczone) robot.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(t));

        QVariantMap partia{{QStringLiteral("Partia"), 1},
                           {QStringLiteral("Left2PIW"), p.left2Piw.left(2)},
                           {QStringLiteral("Lekarz"), p.lekarz},
                           {QStringLiteral("NrPismaPrzewodniego"), pusty()},
                           {QStringLiteral("CzyLP"), pusty(p.drukujLp ? QString() : QStringLiteral("N"))},
                           {QStringLiteral("CzyPieczatka"), pusty(p.drukujPieczatke ? QString() : QStringLiteral("N"))}};
        if (auj && !p.badanieNr.isEmpty()) partia.insert(QStringLiteral("BadanieNr"), p.badanieNr);
        if (p.piw) partia.insert(QStringLiteral("PIW"), pusty(*p.piw));
        robot.insert(QStringLiteral("Partia"), partia);

        QVariantMap siedziba{{QStringLiteral("Partia"), 1},
                             {QStringLiteral("PartiaG"), 1},
                             {QStringLiteral("NrGospod"), pusty(p.siedziba.nrGospod)},
                             {QStringLiteral("Wlasciciel"), pusty(p.siedziba.wlasciciel)},
                             {QStringLiteral("MiejscowoscPobr"), pusty(p.siedziba.miejscowoscPobr)},
                             {QStringLiteral("NrPosesja"), pusty(p.siedziba.nrPosesja)},
                             {QStringLiteral("WgAgencji"), pusty(p.siedziba.wgAgencji)},
                             {QStringLiteral("Uwagi"), pusty()},
                             {QStringLiteral("MiejscowoscPobr1"), QStringLiteral("...   ")},
                             {QStringLiteral("NrPosesja1"), QStringLiteral("...   ")}};
        if (auj && !btv) {
            siedziba.insert(QStringLiteral("Rodzaj"), pusty());
            siedziba.insert(QStringLiteral("Status"), pusty());
        }
        robot.insert(QStringLiteral("PartiaG"), siedziba);

        // The EBB and Br result rows refer to their herd seat by Partia; a sample row by PartiaG.
        const QString link = auj ? QStringLiteral("PartiaG") : QStringLiteral("Partia");
        const QString wstaw = QStringLiteral("INSERT INTO ") + sql::Database::q(probki) + QStringLiteral(" (") +
                              sql::Database::q(link) + QStringLiteral(", NrStado) VALUES (1, ?)");
        for (int k = 1; k <= p.wiersze; ++k) robot.exec(wstaw, {k});
    });
}

}  // namespace tavrel::db
