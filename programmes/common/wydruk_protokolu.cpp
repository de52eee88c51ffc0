/*
 * Stages a batch for printing by copying it from BazaProgramu into work tables of BazaRobot, which
 * the report then reads. The copying runs downwards: the batch row, its herd seats, then the
 * samples of each seat, whose ids are read back from the PartiaG rows just staged.
 * PrzedDrProtokolu and PrzedDrInne do the copying and turn a Blad into a message and false;
 * PrzygotujProtokol and PrzygotujPartieSwin empty the tables beforehand and give up on the first
 * false. In the test tables the column Partia holds a herd seat's id and not a batch number, which
 * explains the keys passed around here.
 */
#include "programmes/common/wydruk_protokolu.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "core/wiek.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/kopia_robocza.h"
#include "db/tabele_robocze.h"
#include "platform/liczby.h"

namespace tavrel::wspolne {

using sql::Database;

namespace {

// Start of the error caption; the table name is added to it.
const QString Drukowanie = QStringLiteral("Drukowanie");

// Columns copied from a Badanie row under the same name, so each must exist in Badanie and in the
// work table that receives it.
const QStringList KolumnyProbki{"NrKolczyka", "Gatunek", "Rasa", "Plec", "Masc", "Wiek", "WiekTyp", "Ciaza", "KodKreskowy"};

// Builds the query with the key left as a bound parameter. For table Br, key Partia and naProbke
// it selects the rows of Br where Partia = ?, ordered by NrProbki and then by the row id, which
// settles the order of equal sample numbers. The three-argument arg() substitutes in one pass, so
// a percent sign in a name is not expanded again.
QString zrodlo(const QString& tabela, const QString& kolumnaKlucza, bool naProbke) {
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = ?%3")
        .arg(Database::q(tabela), Database::q(kolumnaKlucza),
             (naProbke ? QStringLiteral(" ORDER BY NrProbki, ") : QStringLiteral(" ORDER BY ")) + g().BazaProgramu.id());
}

// The samples of a herd seat, read once, found by their number.
wspolne::Zwierzeta probki(const QString& partiaG) {
    // Reading the seat's samples in one query avoids a query per result row. A key that does not
    // read as a number becomes 0, as it does in the callers, so both sides look for the same seat.
    return {g().BazaProgramu.select(QStringLiteral("SELECT * FROM Badanie WHERE PartiaG = ? ORDER BY ") + g().BazaProgramu.id(),
                                    {CalkowitaWpisana(partiaG, Gramatyka::Przecinkowa).value_or(0)}),
            QStringLiteral("PartiaG")};
}

// The place printed after "Powiatowy Lekarz Weterynarii w" for a district.
QString miejscePiw(const QString& powiat) {
    QString w;
    if (const auto r = g().BazaStale.first(QStringLiteral("SELECT W FROM PIW WHERE IDPIW = ?"), {powiat}))
        w = r->text(QStringLiteral("W"));
    // Covers a district missing from PIW as well as an empty W. The copy is not stopped: the user
    // is told where to fill it in and a single blank is printed.
    if (w.isEmpty()) {
        PokazInfo(QStringLiteral("Uzupełnij: Definicje -> PIW -> Powiatowy Lekarz Weterynarii w:"), QStringLiteral("INFORMACJA"));
        return QStringLiteral(" ");
    }
    return w;
}

}  // namespace

// Starts from all the values of the source row and then overwrites or adds some of them. It does
// not empty the target table, because wystaw calls it once per herd seat for the same table; the
// caller empties it first.
bool PrzedDrProtokolu(const QString& tabela, const QString& kolumnaKlucza, const QString& klucz, bool naProbke,
                      const QString& klient, const QString& naglowek, const QString& powiat) {
    try {
        const qint64 numer = CalkowitaWpisana(klucz, Gramatyka::Przecinkowa).value_or(0);
        const auto wiersze = g().BazaProgramu.select(zrodlo(tabela, kolumnaKlucza, naProbke), {numer});
        // Without naProbke the lookup stays empty and is not consulted below.
        const wspolne::Zwierzeta zProbkami = naProbke ? probki(klucz) : wspolne::Zwierzeta();
        QList<QVariantMap> kopie;
        int lp = 0;
        for (const sql::Row& r : wiersze) {
            QVariantMap w = wspolne::WartosciWiersza(r);
            if (naProbke) {
                // Counts result rows and not samples found: of three rows with the second lacking
                // a sample, the first gets NrStado 1 and the third gets 3. The count begins again
                // at 1 for the next seat, since each call handles one seat.
                ++lp;
                if (const sql::Row* p = zProbkami.znajdz(numer, r.value(QStringLiteral("NrProbki")))) {
                    w.insert(QStringLiteral("NrStado"), lp);
                    for (const QString& k : KolumnyProbki) w.insert(k, p->value(k));
                    KopiujWiek(w, *p);
                }
            }
            if (!klient.isEmpty()) w.insert(QStringLiteral("Klient"), klient);
            // Applies to the batch table alone; for other tables naglowek and powiat go unused.
            if (tabela == QLatin1String("Partia")) {
                w.insert(QStringLiteral("NrKolczPaszp"), naglowek);
                w.insert(QStringLiteral("PIW"), miejscePiw(powiat));
            }
            kopie << w;
        }
        // Written after the loop, so an error while reading or preparing the rows leaves the
        // target table as it was.
        wspolne::Przepisz(g().BazaRobot, tabela, kopie);
        return true;
    } catch (const Blad&) {
        PokazBlad(Drukowanie + tabela);
        return false;
    }
}

// Unlike PrzedDrProtokolu, this starts from an empty map, so nothing of the result row itself
// reaches the target. That lets tests with different result columns share the work table EBB.
bool PrzedDrInne(const QString& zrodloTab, const QString& cel, const QString& kolumnaKlucza, const QString& klucz,
                 bool naProbke, const QString& klient) {
    try {
        const qint64 numer = CalkowitaWpisana(klucz, Gramatyka::Przecinkowa).value_or(0);
        const auto wiersze = g().BazaProgramu.select(zrodlo(zrodloTab, kolumnaKlucza, naProbke), {numer});
        const wspolne::Zwierzeta zProbkami = naProbke ? probki(klucz) : wspolne::Zwierzeta();
        QList<QVariantMap> kopie;
        int lp = 0;
        for (const sql::Row& r : wiersze) {
            QVariantMap w;
            if (naProbke) {
                ++lp;
                if (const sql::Row* p = zProbkami.znajdz(numer, r.value(QStringLiteral("NrProbki")))) {
                    // The seat's id goes into the column Partia, matching how the test tables use
                    // that column.
                    w.insert(QStringLiteral("Partia"), p->value(QStringLiteral("PartiaG")));
                    w.insert(QStringLiteral("NrProbki"), p->value(QStringLiteral("NrProbki")));
                    w.insert(QStringLiteral("NrStado"), lp);
                    for (const QString& k : KolumnyProbki) w.insert(k, p->value(k));
                    KopiujWiek(w, *p);
                    w.insert(QStringLiteral("Uwagi"), p->value(QStringLiteral("Uwagi")));
                }
            }
            if (!klient.isEmpty()) w.insert(QStringLiteral("Klient"), klient);
            // A result row without a matching sample still adds a row, holding at most Klient.
            kopie << w;
        }
        wspolne::Przepisz(g().BazaRobot, cel, kopie);
        return true;
    } catch (const Blad&) {
        // Names the source table, since the target is often EBB whatever test is being printed.
        PokazBlad(Drukowanie + zrodloTab);
        return false;
    }
}

// Works purely on BazaRobot, so the seats and the test rows must be staged before the call.
// Results "dodatni", "ujemny", "ujemny" and an empty one give Zbadano 4, Dod 1, Ujem 2 and DodUjem
// 0: the three verdicts need not add up to the number examined.
bool LiczDodUjem(const QString& tabela, const QString& kolumnaWyniku) {
    try {
        const sql::Database& robot = g().BazaRobot;
        const auto siedziby = robot.select(QStringLiteral("SELECT %1, PartiaG FROM PartiaG ORDER BY PartiaG").arg(robot.idSelect()));
        const bool zapisz = tabela == QLatin1String("Br") || tabela == QLatin1String("EBB") || tabela == QLatin1String("BrOK");
        // One transaction for all the seats, so an error part way does not leave some of them with
        // new counts and others without.
        robot.transaction([&] {
        for (const sql::Row& s : siedziby) {
            int zbadano = 0, dod = 0, ujem = 0, watpliwe = 0;
            // Partia in the test table is compared with the seat's PartiaG, because the test
            // tables keep the seat's id there.
            const auto wyniki = robot.select(
                QStringLiteral("SELECT %1 FROM %2 WHERE Partia = ?").arg(Database::q(kolumnaWyniku), Database::q(tabela)),
                {s.value(QStringLiteral("PartiaG"))});
            for (const sql::Row& w : wyniki) {
                ++zbadano;
                // The comparison is exact: "Dodatni" with a capital letter counts only as examined.
                const QString poczatek = w.value(0).toString().trimmed().left(3);
                // The letter ą lies outside Latin-1, which is why the third comparison uses
                // QStringLiteral and not QLatin1String.
                if (poczatek == QLatin1String("dod")) ++dod;
                else if (poczatek == QLatin1String("uje")) ++ujem;
                else if (poczatek == QStringLiteral("wąt")) ++watpliwe;
            }
            // A seat without any test rows is written too, with four zeros.
            if (zapisz)
                robot.update(QStringLiteral("PartiaG"), s.value(sql::Wiersz).toLongLong(),
                             {{QStringLiteral("Zbadano"), zbadano},
                              {QStringLiteral("Dod"), dod},
                              {QStringLiteral("Ujem"), ujem},
                              {QStringLiteral("DodUjem"), watpliwe}});
        }
        });
        return true;
    } catch (const Blad&) {
        PokazBlad(Drukowanie + tabela);
        return false;
    }
}

QList<Test> Testy() { return {Test::BrOK, Test::Par, Test::IBRIPV, Test::Q, Test::Nos, Test::ZSt, Test::NZK, Test::Br, Test::EBB}; }

// The values are matched to the fields of OpisTestu by position, so their order must follow the
// struct. There is no default branch, which lets a compiler warn about a test added to the enum
// but not here. The horse tests carry the passport heading, the others the ear-tag heading.
OpisTestu Opis(Test t) {
    const QString kolczyk = QStringLiteral("Nr kolczyka"), paszport = QStringLiteral("Nr paszportu");
    switch (t) {
    case Test::BrOK: return {"ComDrBrOK", " Br.O/K", "BrOK", "BRUCELOZY OWIEC I KÓZ", kolczyk, true};
    case Test::Par: return {"ComDrPar", "Par.", "Par", "PARATUBERKULOZY BYDŁA", kolczyk, false};
    case Test::IBRIPV: return {"ComDrIBRIPV", "IBR/IPV", "IBRIPV", "IBR/IPV", kolczyk, false};
    case Test::Q: return {"ComDrQ", "Q", "Q", "GORĄCZKI Q", kolczyk, false};
    case Test::Nos: return {"ComDrNos", "Nos.", "Nos", "NOSACIZNY", paszport, false};
    case Test::ZSt: return {"ComDrZSt", "Z.St.", "ZST", "ZARAZY STADNICZEJ", paszport, false};
    case Test::NZK: return {"ComDrNZK", "NZK", "NZK", "NIEDOKRWISTOŚCI ZAKAŹNEJ KONI", paszport, false};
    case Test::Br: return {"ComDrBr", "Br.", "Br", "BRUCELOZY BYDŁA", kolczyk, true};
    case Test::EBB: return {"ComDrEBB", "EBB", "EBB", "ENZOOTYCZNEJ BIAŁACZKI BYDŁA", kolczyk, true};
    }
    return {};
}

// The voivodeship matters for Br, BrOK and EBB alone. For BrOK, code "0611" gives
// ProtokolBr_06.rpt, "3021" gives ProtokolBrKodKr.rpt and "1465" gives ProtokolEBB.rpt; test Q
// gives ProtokolEBB.rpt for all three.
QString SzablonProtokolu(Test t, const QString& kodAktywny) {
    const QString woj = kodAktywny.left(2);
    const bool w06 = woj == QLatin1String("06"), w30 = woj == QLatin1String("30");
    switch (t) {
    case Test::Br:
        return w06 ? QStringLiteral("ProtokolBr_06.rpt") : w30 ? QStringLiteral("ProtokolBrKodKr.rpt") : QStringLiteral("ProtokolBr.rpt");
    case Test::BrOK:
        return w06 ? QStringLiteral("ProtokolBr_06.rpt") : w30 ? QStringLiteral("ProtokolBrKodKr.rpt") : QStringLiteral("ProtokolEBB.rpt");
    case Test::EBB:
        return w06 ? QStringLiteral("ProtokolEBB_06.rpt") : w30 ? QStringLiteral("ProtokolEbbKodKr.rpt") : QStringLiteral("ProtokolEBB.rpt");
    default: return QStringLiteral("ProtokolEBB.rpt");
    }
}

// For test Q and "T" the result is "PROTOKÓŁ POBRANIA PRÓB W KIERUNKU GORĄCZKI Q, STADO NA
// UZDROWIENIU"; a small "t" or an empty value leaves the ending out.
QString TytulProtokolu(Test t, const QString& naUzdrowieniu) {
    return QStringLiteral("PROTOKÓŁ POBRANIA PRÓB W KIERUNKU ") + Opis(t).temat +
           (naUzdrowieniu == QLatin1String("T") ? QStringLiteral(", STADO NA UZDROWIENIU") : QString());
}

namespace {

// The batch, its herd seats and the test's samples into the emptied work tables; false
// when a step failed (its error shown).
bool wystaw(Test t, const Partia& partia, const QString& kodAktywny) {
    const OpisTestu opis = Opis(t);
    const bool brOK = t == Test::BrOK;
    // Br and EBB are copied with their results into work tables of the same name. The other seven
    // tests pass through PrzedDrInne, which puts sample descriptions into EBB.
    const bool inne = t != Test::Br && t != Test::EBB;
    if (!PrzedDrProtokolu(QStringLiteral("Partia"), QStringLiteral("Partia"), partia.numer, false, QString(), opis.naglowek, partia.powiat))
        return false;
    // Has to follow the copying of the batch, because it changes the copied row and not the
    // month's data.
    if (opis.kolumnyDruku && g().BazaRobot.first(QStringLiteral("SELECT 1 FROM Partia")))
        g().BazaRobot.exec(QStringLiteral("UPDATE Partia SET Left2PIW = ?, CzyLP = '', CzyPieczatka = ''"), {kodAktywny.left(2)});
    if (!PrzedDrProtokolu(QStringLiteral("PartiaG"), QStringLiteral("Partia"), partia.numer, false, QString(),
                          QStringLiteral("Nr kolczyka"), partia.powiat))
        return false;

    // The seats come from the work table, so PartiaG must be staged before this loop; the row id
    // keeps them in the order they were copied.
    for (const sql::Row& s : g().BazaRobot.select(QStringLiteral("SELECT PartiaG FROM PartiaG ORDER BY ") + g().BazaRobot.id())) {
        const QString partiaG = s.text(QStringLiteral("PartiaG"));
        bool ok = true;
        if (!inne) {
            ok = PrzedDrProtokolu(opis.tabela, QStringLiteral("Partia"), partiaG, true, QString(), QStringLiteral("Nr kolczyka"), partia.powiat);
        } else {
            ok = PrzedDrInne(opis.tabela, QStringLiteral("EBB"), QStringLiteral("Partia"), partiaG, true, QString());
            // BrOK fills a second work table, Br, with the same sample descriptions;
            // PrzygotujProtokol empties that table for it.
            if (ok && brOK) ok = PrzedDrInne(opis.tabela, QStringLiteral("Br"), QStringLiteral("Partia"), partiaG, true, QString());
        }
        if (!ok) return false;
    }
    // Runs last because it counts the staged rows of all the seats. OKAP is the result column of
    // Br that decides the counts.
    if (t == Test::Br && !LiczDodUjem(QStringLiteral("Br"), QStringLiteral("OKAP"))) return false;

    return true;
}

}  // namespace

std::optional<report::Report> PrzygotujProtokol(Test t, const Partia& partia, const QString& kodAktywny) {
    const bool brOK = t == Test::BrOK;
    // Must name the table that wystaw fills for this test, otherwise rows of an earlier protocol
    // would stay among the new ones.
    const QString celTestu = t == Test::Br ? QStringLiteral("Br") : QStringLiteral("EBB");

    db::UtworzTabeleRobocze(g().BazaRobot);
    // The whole staging is one transaction of the working database: thousands of rows are
    // one commit, not one each.
    bool wystawiono = false;
    // wystaw reports failure by its return value, which wystawiono carries out of the lambda. Rows
    // staged before such a failure are not undone by an exception; the next staging empties the
    // tables again.
    g().BazaRobot.transaction([&] {
        CzyscTabeleRobot(QStringLiteral("Partia"));
        CzyscTabeleRobot(QStringLiteral("PartiaG"));
        CzyscTabeleRobot(celTestu);
        if (brOK) CzyscTabeleRobot(QStringLiteral("Br"));
        wystawiono = wystaw(t, partia, kodAktywny);
    });
    if (!wystawiono) return std::nullopt;

    SztucznyRuch(g().BazaRobot, celTestu);
    if (brOK) SztucznyRuch(g().BazaRobot, QStringLiteral("Br"));

    // Example: test Br with code "0611" gives the template name ProtokolBr_06, after the extension
    // is cut off.
    report::Report r;
    QString szablon = SzablonProtokolu(t, kodAktywny);
    szablon.chop(4);  // ".rpt"
    r.templateName = szablon;
    r.title = TytulProtokolu(t, partia.naUzdrowieniu);
    // The batch whose work Partia row has the number: the work tables hold that batch
    // alone, and in the test tables Partia is the herd seat's id, so the condition names
    // the batch row rather than each table's own Partia.
    r.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    r.params = {CalkowitaWpisana(partia.numer, Gramatyka::CalaZeZnakiem).value_or(0)};
    return r;
}

// Samples come straight from Badanie, keyed by PartiaG, and not from a test's result table, so
// naProbke is false throughout and no NrStado is renumbered.
bool PrzygotujPartieSwin(const QString& numer, const QString& powiat, const QString& kodAktywny, const QString& nrPisma) {
    const sql::Database& robot = g().BazaRobot;
    db::UtworzTabeleRobocze(robot);
    for (const char* t : {"Partia", "PartiaG", "Badanie"}) CzyscTabeleRobot(QString::fromLatin1(t));
    // The client and the identifier heading are passed empty. For the table Partia this still
    // fills PIW from the district and sets NrKolczPaszp to empty text.
    auto kopiuj = [&](const char* tabela, const char* klucz, const QString& wartosc) {
        return PrzedDrProtokolu(QString::fromLatin1(tabela), QString::fromLatin1(klucz), wartosc, false, QString(), QString(), powiat);
    };
    if (!kopiuj("Partia", "Partia", numer) || !kopiuj("PartiaG", "Partia", numer)) return false;
    for (const sql::Row& s : robot.select(QStringLiteral("SELECT PartiaG FROM PartiaG ORDER BY ") + robot.id()))
        if (!kopiuj("Badanie", "PartiaG", s.text(QStringLiteral("PartiaG")))) return false;
    // The protocol shows the samples really recorded; the month's batch keeps its count.
    const QString ile = robot.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toString();
    // Changes the work copy in BazaRobot. The table was emptied and filled with one batch number,
    // so the UPDATE needs no WHERE. QString(0, QChar()) is an empty string that is not null,
    // unlike QString(), which could be bound as NULL.
    robot.exec(QStringLiteral("UPDATE Partia SET IlProbek = ?, Left2PIW = ?, NrPismaPrzewodniego = ?, CzyLP = ?, "
                              "CzyPieczatka = ?"),
               {ile, kodAktywny.left(2), nrPisma, QString(0, QChar()), QString(0, QChar())});
    SztucznyRuch(robot, QStringLiteral("Partia"));
    SztucznyRuch(robot, QStringLiteral("Badanie"));
    return true;
}

}  // namespace tavrel::wspolne
