/*
 * Prepares and prints the protocol of one farm batch from copies held in the working database.
 * DrukujProtokolFermowy calls PrzygotujProtokolFermowy, which empties the working tables, has the
 * herd seats and samples copied, adjusts the batch row and returns a report over the result. The
 * working tables are shared state, so the clearing must come before the copying, and the sample
 * count can only be taken after it.
 */
#include "programmes/common/farms/protokol_fermowy.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "db/tabele_robocze.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/farms/partia_fermowa.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/wydruk_protokolu.h"

#include <QGuiApplication>

namespace tavrel::wspolne {

namespace {

// A copied row's value by name, whatever letter case the engine gave its columns.
QVariant wartosc(const QVariantMap& w, const QString& nazwa) {
    for (auto it = w.begin(); it != w.end(); ++it)
        if (it.key().compare(nazwa, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

// The value set under `nazwa`, in place of the copied column of that name in any case.
void ustaw(QVariantMap& w, const QString& nazwa, const QVariant& v) {
    // erase already returns the next element, so the iterator moves on by itself only when nothing
    // was removed. Without the removal the map could hold two spellings of one column.
    for (auto it = w.begin(); it != w.end();)
        it = it.key().compare(nazwa, Qt::CaseInsensitive) == 0 ? w.erase(it) : std::next(it);
    w.insert(nazwa, v);
}

}  // namespace

QVariantMap OpisyMaterialow(const QVariantMap& partia, const QList<RegulaMaterialu>& reguly) {
    QVariantMap w;
    for (const RegulaMaterialu& r : reguly) w.insert(r.kolumna, QString());
    const QStringList kolumny = KolumnyMaterialu();
    for (int linia = 0; linia < 3; ++linia) {
        const QString a = wartosc(partia, kolumny[3 * linia]).toString();
        for (const RegulaMaterialu& r : reguly) {
            if (a != r.material) continue;
            const QString opis = w.value(r.kolumna).toString() + u' ' + wartosc(partia, kolumny[3 * linia + 1]).toString() +
                                 u' ' + wartosc(partia, kolumny[3 * linia + 2]).toString();
            w.insert(r.kolumna, opis.trimmed());
        }
    }
    return w;
}

// Only the two ends are shown: 5 and 5 give "(5)", 5 and 9 give "(5-9)", even if numbers between
// them are absent.
QString ZakresProbek(qint64 pierwsza, qint64 ostatnia) {
    return pierwsza == ostatnia ? QStringLiteral("(%1)").arg(pierwsza) : QStringLiteral("(%1-%2)").arg(pierwsza).arg(ostatnia);
}

// "201" becomes "0201"; a code of any other length is returned unchanged.
QString KodPiwCztery(const QString& powiat) { return powiat.size() == 3 ? QStringLiteral("0") + powiat : powiat; }

// For each herd seat the batch's samples are walked once, collecting its ear tags and number
// range. The query sorts by NrProbki, so the first and last sample met are the lowest and highest.
void PrzepiszSiedzibyFermowe(const sql::Database& program, const sql::Database& robot, qint64 partia) {
    const auto siedziby = program.select(QStringLiteral("SELECT * FROM PartiaG WHERE Partia = ? ORDER BY ") + program.id(), {partia});
    // The batch's samples read once, in the order of their numbers.
    const auto probki = program.select(QStringLiteral("SELECT b.* FROM Badanie b JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                                                      "WHERE g.Partia = ? ORDER BY b.NrProbki, b.") +
                                           program.id(),
                                       {partia});
    QList<QVariantMap> kopieSiedzib, kopieProbek;
    for (const sql::Row& s : siedziby) {
        QVariantMap w = WartosciWiersza(s);
        const qint64 partiaG = s.value(QStringLiteral("PartiaG")).toLongLong();
        QStringList kolczyki;
        qint64 pierwsza = 0, ostatnia = 0;
        // A separate flag marks the first sample, because 0 is also what a Null number reads as.
        bool ma = false;
        for (const sql::Row& p : probki) {
            if (p.value(QStringLiteral("PartiaG")).toLongLong() != partiaG) continue;
            const QString k = p.text(QStringLiteral("NrKolczyka"));
            // A repeated ear tag is listed once, at its first appearance.
            if (!k.isEmpty() && !kolczyki.contains(k)) kolczyki << k;
            const qint64 nr = p.value(QStringLiteral("NrProbki")).toLongLong();
            if (!ma) pierwsza = nr;
            ostatnia = nr;
            ma = true;
            kopieProbek << WartosciWiersza(p);
        }
        // No ear tag: an empty text, not Null.
        ustaw(w, QStringLiteral("NrKolczyka"), kolczyki.isEmpty() ? QString(0, QChar()) : kolczyki.join(QStringLiteral(", ")));
        // The range replaces the building number in the copy alone; a seat without samples keeps
        // the number it had.
        if (ma) ustaw(w, QStringLiteral("BudynekNr"), ZakresProbek(pierwsza, ostatnia));
        kopieSiedzib << w;
    }
    Przepisz(robot, QStringLiteral("PartiaG"), kopieSiedzib);
    Przepisz(robot, QStringLiteral("Badanie"), kopieProbek);
}

// Returns nothing when PrzedDrProtokolu declines, by which time the working tables are already
// emptied.
std::optional<report::Report> PrzygotujProtokolFermowy(const OpisProtokoluFermowego& o, qint64 partia,
                                                       const QString& powiat, const QString& kodAktywny) {
    const sql::Database& robot = g().BazaRobot;
    db::UtworzTabeleRobocze(robot);
    for (const char* t : {"Partia", "PartiaG", "Badanie"}) CzyscTabeleRobot(QString::fromLatin1(t));
    if (!wspolne::PrzedDrProtokolu(QStringLiteral("Partia"), QStringLiteral("Partia"), QString::number(partia), false,
                                   QString(), QString(), powiat))
        return std::nullopt;
    PrzepiszSiedzibyFermowe(g().BazaProgramu, robot, partia);

    // The protocol shows the samples really recorded; the month's batch keeps its count.
    const auto wiersz = robot.first(QStringLiteral("SELECT ") + robot.idSelect() + QStringLiteral(", * FROM Partia"));
    // If the working table has no batch row, the adjustments are skipped and the report is still
    // returned.
    if (wiersz) {
        // The map starts from what o.materialy makes of the copied row, and only its keys are
        // written back.
        QVariantMap w = o.materialy(WartosciWiersza(*wiersz));
        w.insert(QStringLiteral("IlProbek"), robot.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toString());
        w.insert(QStringLiteral("KodPIW"), KodPiwCztery(wiersz->text(QStringLiteral("Powiat"))));
        // The first two characters come from the active code, whereas KodPIW above comes from the
        // batch's own district.
        w.insert(QStringLiteral("Left2PIW"), kodAktywny.left(2));
        w.insert(QStringLiteral("CzyLP"), QString(0, QChar()));
        w.insert(QStringLiteral("CzyPieczatka"), QString(0, QChar()));
        robot.update(QStringLiteral("Partia"), wiersz->value(sql::Wiersz).toLongLong(), w);
    }
    SztucznyRuch(robot, QStringLiteral("Partia"));
    SztucznyRuch(robot, QStringLiteral("Badanie"));

    report::Report r;
    r.templateName = o.szablon;
    r.title = o.tytul;
    // The condition is not tied to the outer row: it holds for all rows or for none, depending on
    // whether the batch is in the working Partia table. Limiting the rows to one batch is left to
    // the clearing and copying above.
    r.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    r.params = {partia};
    return r;
}

void DrukujProtokolFermowy(const OpisProtokoluFermowego& o, qint64 partia, const QString& powiat, QWidget* rodzic) {
    // Qt stacks override cursors, so this one needs exactly one restore on each way out, including
    // the exception path, or the wait cursor would stay on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<report::Report> r;
    try {
        r = PrzygotujProtokolFermowy(o, partia, powiat, KodAktywny());
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    // Restored before the report is opened, so its window does not start under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (r) wspolne::UruchomRaport(*r, rodzic);
}

}  // namespace tavrel::wspolne
