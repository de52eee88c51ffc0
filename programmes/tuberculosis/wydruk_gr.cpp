/*
 * Copies one batch from the program database into the work tables a print reads, and names the
 * template and title of that print. PrzedDrGr gathers the readings and the counts per herd seat in
 * memory; the preparing functions then write batch, seats and readings into PartiaGr, PartiaG and
 * BadanieGr. The sheet and the test report empty and refill the same three tables, so a print has
 * to follow its own preparation. The card uses only Probka. The report functions read no data, so
 * they can't tell whether a preparation succeeded.
 */
#include "programmes/tuberculosis/wydruk_gr.h"

#include "core/wiek.h"
#include "db/tabele_robocze.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/tuberculosis/odczyty.h"
#include "programmes/tuberculosis/partia_gr.h"
#include "programmes/common/tytuly_komunikatow.h"

namespace tavrel::gruzlica {

using sql::Database;
using wspolne::Przepisz;
using wspolne::WartosciWiersza;

namespace {

// Start of the error box text; the name of the failed step is appended without a space, as in
// "DrukowaniePartiaG".
const QString Drukowanie = QStringLiteral("Drukowanie");
// Begins with a comma because it is appended to a finished title.
const QString NaUzdrowieniu = QStringLiteral(", STADO NA UZDROWIENIU");
const QString Porownawcze3 =
    QStringLiteral("W STADZIE GDZIE GRUŹLICA ZOSTAŁA POTWIERDZONA POPRZEZ IZOLACJE MYCOBACTERIUM BOVIS");

// The animal's identity a reading is printed with.
const QStringList Tozsamosc{"NrKolczyka", "Gatunek", "Rasa", "Plec", "Masc", "Wiek", "WiekTyp", "Ciaza", "NrProbki"};

// A null date gives a null QString, which callers turn into an empty text with tekst() where the
// difference matters.
QString tekstDaty(const QVariant& v) { return v.isNull() ? QString() : wspolne::TekstWartosci(v, sql::Typ::Date); }
// A text to be stored as it stands: an empty one as the empty text, not as a missing value.
QVariant tekst(const QString& t) { return QVariant(t.isEmpty() ? QString(0, QChar()) : t); }

// An unknown batch number gives an empty optional, and each caller carries on with that case.
std::optional<sql::Row> partiaGr(const Database& program, qint64 partia) {
    return program.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = ?"), {partia});
}

// The herd seats of the batch, in the order they were added.
QList<sql::Row> siedziby(const Database& program, qint64 partia) {
    // The same seat order is used in PrzedDrGr's query, so seats and readings come out in step.
    return program.select(QStringLiteral("SELECT * FROM PartiaG WHERE Partia = ? ORDER BY ") + program.id(), {partia});
}

void oproznij(const Database& robot, const QStringList& tabele) {
    for (const QString& t : tabele) robot.exec(QStringLiteral("DELETE FROM ") + Database::q(t));
}

// The readings and their herd seats into the work tables: the herd seats with counts (only
// those with a reading, for a limited sheet), then the readings.
void zapiszOdczyty(const Database& program, const Database& robot, qint64 partia, const OdczytyPartii& o,
                   bool tylkoZOdczytami) {
    // Only PartiaG is written here; the rows in o.wiersze are left to the caller.
    QList<QVariantMap> wiersze;
    for (const sql::Row& s : siedziby(program, partia)) {
        const qint64 id = s.value(QStringLiteral("PartiaG")).toLongLong();
        // The test is for an entry, not for a count above zero: PrzedDrGr creates the entry with
        // the first reading it matches to an animal.
        if (tylkoZOdczytami && !o.liczniki.contains(id)) continue;
        // A seat without an entry gets default counts, so a full sheet still lists it.
        const Liczniki l = o.liczniki.value(id);
        QVariantMap w = WartosciWiersza(s);
        w.insert(QStringLiteral("Dod"), l.dod);
        w.insert(QStringLiteral("Ujem"), l.ujem);
        // DodUjem carries the doubtful readings, not a sum of the other two counts.
        w.insert(QStringLiteral("DodUjem"), l.watpliwe);
        wiersze << w;
    }
    Przepisz(robot, QStringLiteral("PartiaG"), wiersze);
}

}  // namespace

// The name "Partia" selects the batch row, which goes to PartiaGr; any other name writes the herd
// seats with the given counts to PartiaG. Nothing is emptied here, so the caller clears the tables
// first. An unknown batch passes on an empty list of rows.
void PrzedDr(const Database& program, const Database& robot, const QString& tabela, qint64 partia,
             const QHash<qint64, Liczniki>& liczniki) {
    if (tabela == QLatin1String("Partia")) {
        QList<QVariantMap> wiersze;
        if (const auto p = partiaGr(program, partia)) {
            QVariantMap w = WartosciWiersza(*p);
            // An empty text, not a missing value, where the batch has no such date.
            w.insert(QStringLiteral("DataWaznTBText"), tekst(tekstDaty(p->value(QStringLiteral("DataWaznTB")))));
            w.insert(QStringLiteral("DataWaznTAText"), tekst(tekstDaty(p->value(QStringLiteral("DataWaznTA")))));
            wiersze << w;
        }
        Przepisz(robot, QStringLiteral("PartiaGr"), wiersze);
        return;
    }
    // zapiszOdczyty looks only at the counts, so the reading rows stay empty; with false every
    // seat is kept.
    OdczytyPartii o;
    o.liczniki = liczniki;
    zapiszOdczyty(program, robot, partia, o, false);
}

// Writes nothing: it returns the readings as rows and the counts by herd seat. In the readings and
// in Badanie the column Partia holds the key of a herd seat (PartiaG.PartiaG), while the parameter
// partia is the batch number, hence the joins through PartiaG. An empty tylkoWynik means all
// results.
OdczytyPartii PrzedDrGr(const Database& program, const QString& tabelaOdczytow, qint64 partia, const QString& tylkoWynik,
                        std::optional<qint64> tylkoSiedziba) {
    // Checked before any query, since an empty name would otherwise end up in the SQL text.
    if (tabelaOdczytow.isEmpty())
        throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: brak tabeli "
                                                  "odczytów dla rodzaju badania tej partii."));
    const QString id = program.id();
    // One read of the readings and one of the animals of the whole batch.
    const auto odczyty = program.select(QStringLiteral("SELECT r.* FROM %1 r JOIN PartiaG s ON s.PartiaG = r.Partia "
                                                       "WHERE s.Partia = ? ORDER BY s.%2, r.%2")
                                            .arg(Database::q(tabelaOdczytow), id),
                                        {partia});
    // Animals are looked up by herd seat and sample number together, as one sample number may
    // occur in several seats.
    const wspolne::Zwierzeta zwierzeta(
        program.select(QStringLiteral("SELECT b.* FROM Badanie b JOIN PartiaG s ON s.PartiaG = b.Partia WHERE s.Partia = ? "
                                      "ORDER BY b.") + id,
                       {partia}),
        QStringLiteral("Partia"));
    // Herd number by seat key; should a key repeat, the first row wins.
    QHash<qint64, QString> numery;
    for (const sql::Row& s : siedziby(program, partia))
        if (!numery.contains(s.value(QStringLiteral("PartiaG")).toLongLong()))
            numery.insert(s.value(QStringLiteral("PartiaG")).toLongLong(), s.text(QStringLiteral("NrGospod")));

    OdczytyPartii o;
    for (const sql::Row& r : odczyty) {
        const QString wynik = r.text(QStringLiteral("Wynik"));
        const qint64 siedziba = r.value(QStringLiteral("Partia")).toLongLong();
        if (tylkoSiedziba && siedziba != *tylkoSiedziba) continue;
        const sql::Row* z = zwierzeta.znajdz(r.value(QStringLiteral("Partia")), r.value(QStringLiteral("NrProbki")));
        // A limited sheet drops readings without a matching animal, while a full one keeps them as
        // rows but leaves them out of the counts. With three readings and one lacking its animal,
        // a full sheet has three rows and counts of at most two.
        if (!tylkoWynik.isEmpty() && (wynik != tylkoWynik || !z)) continue;
        QVariantMap w = WartosciWiersza(r);
        const QString nr = numery.value(siedziba);
        // A seat without a herd number leaves whatever the reading row itself holds.
        if (!nr.isEmpty()) w.insert(QStringLiteral("NrGospod"), nr);
        if (z) {
            // The animal's values replace those the reading has under the same names.
            for (const QString& k : Tozsamosc) w.insert(k, z->value(k));
            KopiujWiek(w, *z);
            // operator[] creates the entry even if the result matches none of the three kinds, and
            // zapiszOdczyty relies on its presence.
            Liczniki& l = o.liczniki[siedziba];
            if (wynik == Dodatni) ++l.dod;
            else if (wynik == Watpliwy) ++l.watpliwe;
            else if (wynik == Ujemny) ++l.ujem;
        }
        o.wiersze << w;
    }
    return o;
}

// Fills the three tables in one transaction and returns false after showing an error box. Errors
// in creating or emptying the work tables are not boxed but passed to the caller, so callers must
// expect both outcomes.
bool PrzygotujArkusz(const Database& program, const Database& robot, qint64 partia, const QString& tylkoWynik) {
    db::UtworzTabeleRobocze(robot);
    const bool ograniczony = !tylkoWynik.isEmpty();
    // Names the step under way for the error box, and twice also serves as the table argument of
    // the call that follows.
    QString krok;
    bool oproznione = false;
    try {
        robot.transaction([&] {
            oproznij(robot, {QStringLiteral("PartiaGr"), QStringLiteral("PartiaG"), QStringLiteral("BadanieGr")});
            // Set only once all three tables are emptied; from here on an error is boxed instead
            // of rethrown.
            oproznione = true;
            krok = QStringLiteral("Partia");
            PrzedDr(program, robot, krok, partia);
            const auto p = partiaGr(program, partia);
            // A missing batch is looked up as an empty kind. If no table name comes back,
            // PrzedDrGr throws and a full sheet's box reads just "Drukowanie".
            krok = TabelaOdczytow(p ? p->text(QStringLiteral("Badaj")) : QString());
            const OdczytyPartii o = PrzedDrGr(program, krok, partia, tylkoWynik);
            krok = QStringLiteral("PartiaG");
            zapiszOdczyty(program, robot, partia, o, ograniczony);
            // A failure to write BadanieGr is reported under the name of the source readings
            // table.
            krok = TabelaOdczytow(p ? p->text(QStringLiteral("Badaj")) : QString());
            Przepisz(robot, QStringLiteral("BadanieGr"), o.wiersze);
        });
        return true;
    } catch (const Blad&) {
        if (!oproznione) throw;
        // A limited sheet shows the general text for every step after the batch row; a full sheet
        // names the step.
        PokazBlad(ograniczony && krok != QLatin1String("Partia") ? wspolne::Powiadom : Drukowanie + krok);
        return false;
    }
}

// The "_12" templates serve only a full sheet with an active code beginning with "12". Kind "1"
// with code "1205" gives GrBadKlucz1_12.rpt, but GrBadKlucz1.rpt once tylkoWynik is set. Kinds "2"
// and "3" share templates; any other kind gives an empty name.
QString SzablonArkusza(const QString& badaj, const QString& kodAktywny, const QString& tylkoWynik) {
    const bool woj12 = tylkoWynik.isEmpty() && kodAktywny.left(2) == QLatin1String("12");
    if (badaj == QLatin1String("1")) return woj12 ? QStringLiteral("GrBadKlucz1_12.rpt") : QStringLiteral("GrBadKlucz1.rpt");
    if (badaj == QLatin1String("2") || badaj == QLatin1String("3"))
        return woj12 ? QStringLiteral("GrBadKlucz2_12.rpt") : QStringLiteral("GrBadKlucz2.rpt");
    return {};
}

// No value means the sheet has no title to set. Kind "1", result "dodatni" and batch 15 give
// "WYNIK BADANIA BYDŁA NA GRUŹLICĘ - TYLKO WYNIK DODATNI, ZLECENIE NR 15".
std::optional<QString> TytulArkusza(const QString& badaj, const QString& naUzdrowieniu, const QString& kodAktywny,
                                    const QString& tylkoWynik, qint64 partia) {
    const bool uzdr = naUzdrowieniu == QLatin1String("T");
    std::optional<QString> t;
    if (tylkoWynik.isEmpty()) {
        if (badaj == QLatin1String("1"))
            t = kodAktywny.left(2) == QLatin1String("12") ? QStringLiteral("ARKUSZ WYNIKÓW BADANIA W KIERUNKU GRUŹLICY BYDŁA")
                                                           : QStringLiteral("WYNIK BADANIA BYDŁA NA GRUŹLICĘ");
        else if (badaj == QLatin1String("3"))
            t = Porownawcze3;
        // The comparative test's full sheet carries no title of its own.
        if (t && uzdr) *t += NaUzdrowieniu;
        return t;
    }
    const QString reszta = QStringLiteral("TYLKO WYNIK ") + tylkoWynik.toUpper() + QStringLiteral(", ZLECENIE NR ") + QString::number(partia);
    if (badaj == QLatin1String("1")) t = QStringLiteral("WYNIK BADANIA BYDŁA NA GRUŹLICĘ - ") + reszta;
    else if (badaj == QLatin1String("2")) t = reszta;
    else if (badaj == QLatin1String("3")) t = Porownawcze3 + QStringLiteral(" - ") + reszta;
    // Unlike on the full sheet, the suffix is added here even when the kind gave no title.
    if (uzdr) t = t.value_or(QString()) + NaUzdrowieniu;
    return t;
}

report::Report RaportArkusza(const QString& badaj, const QString& naUzdrowieniu, const QString& kodAktywny,
                             const QString& tylkoWynik, qint64 partia) {
    report::Report r;
    r.templateName = SzablonArkusza(badaj, kodAktywny, tylkoWynik);
    // "GrBadKlucz2.rpt" becomes "GrBadKlucz2"; chopping an empty name leaves it empty.
    r.templateName.chop(4);  // ".rpt"
    r.title = TytulArkusza(badaj, naUzdrowieniu, kodAktywny, tylkoWynik, partia).value_or(QString());
    return r;
}

// Without a batch, or with an unknown one, the card row carries no values and the result is still
// true. Database errors are not caught here.
bool PrzygotujKarteBad(const Database& program, const Database& robot, std::optional<qint64> partia) {
    db::UtworzTabeleRobocze(robot);
    robot.exec(QStringLiteral("DELETE FROM Probka"));
    // A row that outlives the DELETE is taken as a sign of a locked database.
    if (robot.first(QStringLiteral("SELECT 1 FROM Probka"))) {
        PokazInfo(QStringLiteral("Przygotowanie danych do wydruku nie powiodło się.\rJedna z baz danych jest zablokowana! \r"
                                 "Zamknij a następnie uruchom program i spróbuj ponownie!"),
                  QStringLiteral("INFORMACJA"));
        return false;
    }
    QVariantMap w;
    if (const auto p = partia ? partiaGr(program, *partia) : std::nullopt) {
        w.insert(QStringLiteral("Partia"), p->value(QStringLiteral("Partia")));
        w.insert(QStringLiteral("IlProbek"), p->value(QStringLiteral("IlProbek")));
        w.insert(QStringLiteral("Uwagi"), tekst(p->text(QStringLiteral("Uwagi"))));
        // The card names the year of the test and its kind, which the batch holds in its
        // own way (no year code, no material).
        const QVariant data = p->value(QStringLiteral("DataBadania"));
        // Relies on the date text ending in a four-digit year.
        if (!data.isNull()) w.insert(QStringLiteral("KodRok"), tekstDaty(data).right(4));
        const QString nazwa = NazwaBadania(p->text(QStringLiteral("Badaj")));
        if (!nazwa.isEmpty()) w.insert(QStringLiteral("NazRodzajMat"), QStringLiteral("próba tuberkulinowa - ") + nazwa.toLower());
    }
    Przepisz(robot, QStringLiteral("Probka"), {w});
    return true;
}

report::Report RaportKarty() { return {QStringLiteral("KartaBad"), {}, {}, {}}; }

// Prepares the report of one herd seat of the batch. Unlike in PrzygotujArkusz, a failure to empty
// the tables is boxed too; only errors in creating them reach the caller.
bool PrzygotujSprawozdanie(const Database& program, const Database& robot, const Database& stale, qint64 partia,
                           qint64 partiaG, const QString& uwagiZwierzecia) {
    db::UtworzTabeleRobocze(robot);
    try {
        robot.transaction([&] {
            oproznij(robot, {QStringLiteral("PartiaGr"), QStringLiteral("PartiaG"), QStringLiteral("BadanieGr")});
            const auto p = partiaGr(program, partia);
            QList<QVariantMap> wiersz;
            if (p) {
                QVariantMap w = WartosciWiersza(*p);
                w.insert(QStringLiteral("DataWaznTBText"), tekstDaty(p->value(QStringLiteral("DataWaznTB"))));
                w.insert(QStringLiteral("DataWaznTAText"), tekstDaty(p->value(QStringLiteral("DataWaznTA"))));
                w.insert(QStringLiteral("NazwaBadania"), NazwaBadania(p->text(QStringLiteral("Badaj"))));
                QString uwagi = p->text(QStringLiteral("Uwagi"));
                // The line break goes in only after existing batch remarks, so the animal's
                // remarks never start with a blank line.
                if (!uwagi.isEmpty()) uwagi += QStringLiteral("\r\n");
                w.insert(QStringLiteral("UwagiSpr"), uwagi + uwagiZwierzecia);
                QString odbiorcy;
                // If the batch's POWIAT has no PIW row, the whole recipient list stays empty, "2.
                // a/a" included.
                if (const auto piw = stale.first(QStringLiteral("SELECT * FROM PIW WHERE IDPIW = ?"), {p->text(QStringLiteral("POWIAT"))}))
                    odbiorcy = QStringLiteral("1. ") + piw->text(QStringLiteral("Nazwa")) + QStringLiteral(", ") +
                               piw->text(QStringLiteral("KodPocztowy")) + u' ' + piw->text(QStringLiteral("Miasto")) +
                               QStringLiteral(", ") + piw->text(QStringLiteral("Ulica")) + QStringLiteral("\r\n2. a/a");
                w.insert(QStringLiteral("Odbiorcy"), odbiorcy);
                QString normy;
                // Without this table the report is still prepared, with empty norms.
                if (stale.hasTable(QStringLiteral("MATBADANY")))
                    for (const sql::Row& m : stale.select(QStringLiteral("SELECT Norma FROM MATBADANY WHERE Symbol = ?"), {SymbolMetodyGr}))
                        normy += m.text(QStringLiteral("Norma")) + QStringLiteral("\r\n");
                // Trimming removes the line break left after the last norm.
                w.insert(QStringLiteral("Normy"), normy.trimmed());
                wiersz << w;
            }
            Przepisz(robot, QStringLiteral("PartiaGr"), wiersz);
            // Only the window's herd seat.
            OdczytyPartii o = PrzedDrGr(program, TabelaOdczytow(p ? p->text(QStringLiteral("Badaj")) : QString()), partia,
                                        QString(), partiaG);
            // At most one seat is taken; a partiaG outside this batch leaves the list empty, and
            // the readings as well.
            QList<QVariantMap> siedziba;
            for (const sql::Row& s : siedziby(program, partia))
                if (s.value(QStringLiteral("PartiaG")).toLongLong() == partiaG && siedziba.isEmpty()) {
                    QVariantMap w = WartosciWiersza(s);
                    // operator[] adds default counts for a seat without counted readings, which is
                    // why o is not const.
                    w.insert(QStringLiteral("Dod"), o.liczniki[partiaG].dod);
                    w.insert(QStringLiteral("Ujem"), o.liczniki[partiaG].ujem);
                    w.insert(QStringLiteral("DodUjem"), o.liczniki[partiaG].watpliwe);
                    siedziba << w;
                }
            Przepisz(robot, QStringLiteral("PartiaG"), siedziba);
            Przepisz(robot, QStringLiteral("BadanieGr"), o.wiersze);
        });
        return true;
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
        return false;
    }
}

report::Report RaportSprawozdania(qint64 partia) {
    return {QStringLiteral("GrSprawozdanie"), QStringLiteral("SPRAWOZDANIE Z BADANIA NR ") + QString::number(partia), {}, {}};
}

}  // namespace tavrel::gruzlica
