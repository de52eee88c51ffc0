// The staging tables of the working database, through which printouts and files are made:
// every column holds the longest value that the columns copied into it by name can hold,
// for each programme whose rows it takes (a text not narrower, a Memo after a Memo).
#include "db/deklaracje.h"
#include "db/programy/tabele_programow.h"
#include "db/tabele.h"
#include "db/tabele_robocze.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::db::programy;
using sql::Column;
using sql::Typ;

namespace {

using Zrodla = QList<QPair<QString, QList<Column>>>;

// Handed to the column builders that take it; the tests read a column's name, type and size and
// nothing else.
const QString z0 = QStringLiteral("0000");

// A source whose copy puts a column under another name.
QList<Column> przemianowane(QList<Column> kolumny, const QString& z, const QString& na) {
    // The list came in by value, so the caller's columns keep their names. The match is exact in
    // letter case, and without a match the list goes back unchanged. The rabies samples' Wiek
    // becomes WiekWSC and is measured against that staging column.
    for (Column& c : kolumny)
        if (c.name == z) c.name = na;
    return kolumny;
}

// Where each staging table takes its rows from: the source tables whose columns are
// copied into it by name.
QList<QPair<QString, Zrodla>> zrodlaTabel() {
    // Each entry is a staging table's name, then labelled column lists. The name is both the test
    // row's tag and the key for staging(); the label appears just in the failure text. A table
    // added here is tested without further changes.
    return {
        {"Partia",
         {{"serologia", db::KolumnyPartiaSer(z0)}, {"Aujeszky", PartiaAuj(z0).columns},
          {"ASF fermy", PartiaASF14(z0).columns}, {"AIV", PartiaAIV(z0).columns}, {"włośnie", PartiaWlosien().columns},
          {"CSF", PartiaCSF(z0).columns}, {"ASF", PartiaASF(z0).columns}, {"wścieklizna", PartiaWscieklizna().columns},
          {"BTV", PartiaBTV(z0).columns}}},
        {"PartiaG",
         {{"serologia", db::KolumnyPartiaGSer()}, {"Aujeszky", PartiaGAuj().columns}, {"ASF fermy", PartiaGASF14().columns},
          {"CSF", PartiaGCSF().columns}, {"ASF", PartiaGASF().columns}, {"AIV", PartiaGAIV().columns},
          {"BTV", PartiaGBTV().columns}}},
        {"Badanie",
         {{"serologia", db::KolumnyBadanieSer()}, {"Aujeszky", BadanieAuj().columns}, {"ASF fermy", BadanieASF14().columns},
          {"AIV", BadanieAIV().columns}, {"włośnie", BadanieWlosien().columns}, {"CSF", BadanieCSF().columns},
          {"ASF", BadanieASF().columns}, {"wścieklizna", przemianowane(BadanieWscieklizna().columns, "Wiek", "WiekWSC")},
          {"szczepienia", BadanieSzczep().columns}, {"BTV", BadanieBTV().columns}}},
        {"EBB", {{"EBB", db::KolumnyEBB()}, {"próbki", db::KolumnyBadanieSer()}}},
        {"Br", {{"Br", db::KolumnyBr(QStringLiteral("Br"))}, {"próbki", db::KolumnyBadanieSer()}}},
        {"PartiaGr", {{"gruźlica", db::KolumnyPartiaGr(z0)}}},
        {"BadanieGr", {{"odczyty", db::KolumnyBoviAvi(QStringLiteral("Klucz2"))}, {"zwierzęta", db::KolumnyBadanieGr()}}},
        {"Probka", {{"rejestr", ProbkaCSF14().columns}}},
        {"ProbkaASF14", {{"próbki", ProbkaASF14(QStringLiteral("ASFDO")).columns}}},
        {"PartiaS", {{"szczepienia", PartiaSzczep(z0).columns}}},
        {"RaportPLW", {{"raport", RaportPLW().columns}}},
        {"RachunekL1L2L3",
         {{"serologia", db::KolumnyFaktura()}, {"Aujeszky", db::KolumnyFakturaAuj()}, {"ASF", db::KolumnyFakturaAsf()},
          {"BTV", db::KolumnyFakturaBTV()}, {"szczepienia", db::KolumnyFakturaSzczep()},
          {"wścieklizna", db::KolumnyFakturaWsc()}}},
        {"SprStadoAuj", {{"Aujeszky", PartiaGAuj().columns}, {"ASF fermy", PartiaGASF14().columns},
                         {"AIV", PartiaGAIV().columns}}},
        {"Stado", {{"rejestr", db::KolumnyStado()}}},
    };
}

// Looks among the protocol's staging tables first, in any letter case, then in tabeleRobot(), so a
// name present in both gives the protocol's table.
const sql::Table& staging(const QString& nazwa) {
    for (const sql::Table& t : db::tabeleRoboczeProtokolu())
        if (t.name.compare(nazwa, Qt::CaseInsensitive) == 0) return t;
    return db::tabela(db::tabeleRobot(), nazwa);
}

// A size of 0 counts as 255: a source of size 0 does not fit a staging Text 50, while a staging
// column of size 0 holds a Text 40.
int szer(const Column& c) { return c.size == 0 ? 255 : c.size; }

// Words for the failure text; types other than Text and Memo show as their enum number.
QString opis(const Column& c) {
    switch (c.type) {
    case Typ::Text: return QStringLiteral("Text %1").arg(szer(c));
    case Typ::Memo: return QStringLiteral("Memo");
    default: return QStringLiteral("typ %1").arg(int(c.type));
    }
}

}  // namespace

class KolumnyWydrukowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyStagingColumnHoldsItsSources_data() {
        QTest::addColumn<QString>("tabela");
        for (const auto& [tabela, zrodla] : zrodlaTabel()) QTest::newRow(qPrintable(tabela)) << tabela;
    }

    void everyStagingColumnHoldsItsSources() {
        QFETCH(QString, tabela);
        // The test row carries just the table's name, so its sources are looked up again in the
        // list that supplied the name.
        Zrodla zrodla;
        for (const auto& [t, z] : zrodlaTabel())
            if (t == tabela) zrodla = z;
        const sql::Table& cel = staging(tabela);
        QStringList zaWaskie;
        for (const auto& [program, kolumny] : zrodla)
            for (const Column& z : kolumny) {
                // Other types have no text width to compare and are passed over.
                if (z.type != Typ::Text && z.type != Typ::Memo) continue;
                // A source column with no namesake here is not reported, since it is not copied by
                // name.
                for (const Column& c : cel.columns) {
                    if (c.name.compare(z.name, Qt::CaseInsensitive) != 0) continue;
                    // A staging Memo takes either type. A staging Text takes a Text no wider than
                    // itself: 40 into 40 passes, 50 into 40 fails, and a Memo fails at any width.
                    // A staging column of another type fails too.
                    const bool miesci = c.type == Typ::Memo || (c.type == Typ::Text && z.type == Typ::Text && szer(c) >= szer(z));
                    if (!miesci) zaWaskie << QStringLiteral("%1.%2: %3, %4 %5").arg(tabela, c.name, opis(c), program, opis(z));
                }
            }
        // The misfits are gathered first so that one run names them all for this table.
        QVERIFY2(zaWaskie.isEmpty(), qPrintable(zaWaskie.join(QStringLiteral("; "))));
    }

    // The avian influenza batch's materials (Text 40) print whole.
    void theAvianInfluenzaMaterialsPrintWhole() {
        for (const QString& k : {QStringLiteral("MaterialPobrany1A"), QStringLiteral("MaterialPobrany3C")}) {
            const sql::Table& t = staging(QStringLiteral("Partia"));
            const auto c = std::find_if(t.columns.begin(), t.columns.end(), [&](const Column& x) { return x.name == k; });
            // Has to stand before the iterator is dereferenced; QVERIFY leaves the test when it
            // fails.
            QVERIFY(c != t.columns.end());
            QVERIFY2(c->type == Typ::Memo || szer(*c) >= 40, qPrintable(k));
        }
    }
};

TAVREL_TEST(KolumnyWydrukowTest)
#include "test_kolumny_wydrukow.moc"
