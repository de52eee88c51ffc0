// The staging of a batch printout into the work tables of the working database: a
// serology batch of 2,000 samples (40 herd seats of 50) for its leukosis protocol, and a
// tuberculin test batch of 2,000 animals (40 herd seats of 50, comparative readings) for
// its full result sheet and for the sheet limited to positive readings. Then the rendering
// of two printouts to PDF: that protocol, and the bills of a month under the L1-L2-L3
// template (19 pages).
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/tabele.h"
#include "db/tabele_robocze.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "platform/report/report.h"
#include "programmes/common/wydruk_protokolu.h"
#include "programmes/tuberculosis/odczyty.h"
#include "programmes/tuberculosis/wydruk_gr.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPdfWriter>
#include <QTemporaryDir>
#include "bench/uruchom.h"

#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

// The month file paths take this code as text, the POWIAT column takes it as a number, and both
// the LabelKodPiw label and the IDPIW key of the PIW table repeat it, so they all have to come
// from this one constant.
const QString Kod = QStringLiteral("1401");
const QDate Data(2024, 5, 15);
constexpr int Siedzib = 40;
// Staying below 100 keeps the ear tag numbers h * 100 + i distinct between seats, and being a
// multiple of 10 makes one tenth of the samples positive exactly.
constexpr int NaSiedzibe = 50;

// Pads the number with zeros to 12 digits: 307 gives PL000000000307.
QString kolczyk(int n) { return QStringLiteral("PL%1").arg(n, 12, 10, QLatin1Char('0')); }

// Makes the folder first, then an empty database at the path derived from prefix, code and date.
// The roots must already be set, and since code and date are fixed here, two databases need two
// different prefixes.
sql::Database miesiac(const QString& prefiks) {
    const QString plik = places::local(db::SciezkaMiesiaca(prefiks, Kod, Data));
    QDir().mkpath(QFileInfo(plik).path());
    return sql::Database::create(plik);
}

// Batch 1 with 40 herd seats of 50 samples, each with its leukosis result; the species
// as given (a long one takes two lines in its column, so every row of the protocol does).
sql::Database serologia(const QString& prefiks = QStringLiteral("Ser"), const QString& gatunek = QStringLiteral("Bydło")) {
    const sql::Database b = miesiac(prefiks);
    b.createTable({QStringLiteral("Partia"), db::KolumnyPartiaSer(Kod)});
    b.createTable({QStringLiteral("PartiaG"), db::KolumnyPartiaGSer()});
    b.createTable({QStringLiteral("Badanie"), db::KolumnyBadanieSer()});
    b.createTable({QStringLiteral("EBB"), db::KolumnyEBB()});
    // One transaction holds all 4,041 inserts (1 batch, 40 seats, 2,000 samples, 2,000 results),
    // so the setup does not commit row by row.
    b.transaction([&] {
        b.insert(QStringLiteral("Partia"), {{"Partia", 1}, {"POWIAT", Kod.toInt()}, {"DataPobr", Data}, {"LEKARZ", "Jan Kos"}});
        for (int h = 1; h <= Siedzib; ++h) {
            // The herd number is padded to nine digits before its suffix: seat 7 becomes
            // 000000007-001.
            b.insert(QStringLiteral("PartiaG"), {{"PartiaG", h}, {"Partia", 1}, {"NrGospod", QStringLiteral("%1-001").arg(h, 9, 10, QLatin1Char('0'))},
                                                 {"Wlasciciel", "Kowalski Jan"}, {"MiejscowoscPobr", "Zgierz"}});
            for (int i = 1; i <= NaSiedzibe; ++i) {
                // Sample numbers restart at 1 in each seat, so a sample is identified by seat and
                // number together. Seat 3, sample 7 gets tag number 307.
                b.insert(QStringLiteral("Badanie"), {{"PartiaG", h}, {"NrProbki", i}, {"NrKolczyka", kolczyk(h * 100 + i)},
                                                     {"Gatunek", gatunek}, {"Plec", "Krowa"}, {"Wiek", 3}, {"WiekTyp", "lat"}});
                // The Partia column here holds the seat number h, not the batch number 1, and
                // pairs with PartiaG in Badanie. Samples 10, 20, 30, 40 and 50 of a seat are
                // positive.
                b.insert(QStringLiteral("EBB"), {{"Partia", h}, {"NrProbki", i}, {"Elisa", i % 10 ? "ujemny" : "dodatni"}});
            }
        }
    });
    return b;
}

// Batch 1 of the comparative test with 40 herd seats of 50 animals and their readings.
sql::Database gruzlica() {
    const sql::Database b = miesiac(QStringLiteral("G"));
    b.createTable({QStringLiteral("Partia"), db::KolumnyPartiaGr(Kod)});
    b.createTable({QStringLiteral("PartiaG"), db::KolumnyPartiaGGr()});
    b.createTable({QStringLiteral("Badanie"), db::KolumnyBadanieGr()});
    // The three reading tables are all created, but only Klucz2 receives rows below; the batch
    // carries "2" in Badaj.
    for (const char* t : {"Klucz1", "Klucz2", "Klucz3"})
        b.createTable({QString::fromLatin1(t), db::KolumnyBoviAvi(QString::fromLatin1(t))});
    b.transaction([&] {
        b.insert(QStringLiteral("Partia"), {{"Partia", 1}, {"POWIAT", Kod.toInt()}, {"DataBadania", Data}, {"DataOdczytu", Data.addDays(3)},
                                            {"Badaj", "2"}, {"NaUzdrowieniu", "N"}, {"DataWaznTB", Data.addYears(1)}});
        for (int h = 1; h <= Siedzib; ++h) {
            b.insert(QStringLiteral("PartiaG"), {{"PartiaG", h}, {"Partia", 1}, {"NrGospod", QStringLiteral("%1-001").arg(h, 9, 10, QLatin1Char('0'))},
                                                 {"Wlasciciel", "Kowalski Jan"}, {"MiejscowoscPobr", "Zgierz"}, {"IlAmpulekB", 2.5}});
            for (int i = 1; i <= NaSiedzibe; ++i) {
                // The seat number goes into Partia in this Badanie table, whereas the serology one
                // keeps it in PartiaG.
                b.insert(QStringLiteral("Badanie"), {{"Partia", h}, {"NrProbki", i}, {"NrKolczyka", kolczyk(h * 100 + i)},
                                                     {"Gatunek", "Bydło"}, {"Plec", "Krowa"}, {"Wiek", 3}, {"WiekTyp", "lat"}});
                // Five animals in each seat are positive, 200 in the batch;
                // BM_ArkuszGruzlicyDodatnie relies on that count.
                const bool dod = i % 10 == 0;
                // The stored differences have to agree with the readings. A positive animal goes
                // from 5 to 12 for B (7) and from 5 to 6 for A (1), so RoznicaBA is 7 - 1 = 6; a
                // negative one has 1 and 1, hence 0.
                b.insert(QStringLiteral("Klucz2"), {{"Partia", h}, {"NrProbki", i}, {"Obrzek", "brak"}, {"PrzedIniekcjaB", 5},
                                                    {"PoIniekcjaB", dod ? 12 : 6}, {"RoznicaB", dod ? 7 : 1}, {"PrzedIniekcjaA", 5},
                                                    {"PoIniekcjaA", 6}, {"RoznicaA", 1}, {"RoznicaBA", dod ? 6 : 0},
                                                    {"WynikB", dod ? "dodatni" : "ujemny"}, {"WynikA", "ujemny"},
                                                    {"Wynik", dod ? "dodatni" : "ujemny"}});
            }
        }
    });
    return b;
}

// Everything the timings share, built once: the folder, the window, the message recorder and the
// source months. Members are destroyed in reverse order, so the database handles go before the
// temporary folder that holds their files. A QWidget member means that a QApplication must exist
// before this is constructed.
struct Zestaw {
    QTemporaryDir katalog;
    QWidget glowne;
    msg::Recorder komunikaty;
    sql::Database ser, ser2, gr;
    Zestaw() {
        // Has to come before the first places::local call, since the paths below are resolved
        // against these roots.
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        (new QLabel(Kod, &glowne))->setObjectName(QStringLiteral("LabelKodPiw"));
        // The global only borrows the window. The label made above is its child, so the window
        // deletes it.
        g().OknoGlowne = &glowne;
        QDir().mkpath(places::local(QStringLiteral("C:\\Tavrel\\Dane")));
        g().BazaRobot = sql::Database::create(places::local(QStringLiteral("C:\\Tavrel\\Dane\\Robot.mdb")));
        // The work tables are created once here; the timings then stage into them repeatedly.
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        db::UtworzTabeleRobocze(g().BazaRobot);
        QDir().mkpath(places::local(QStringLiteral("R:\\Dane")));
        g().BazaStale = sql::Database::create(places::local(QStringLiteral("R:\\Dane\\Stale.mdb")));
        g().BazaStale.createTable({QStringLiteral("PIW"), {{"IDPIW", sql::Typ::Text, 4}, {"W", sql::Typ::Text, 50}}});
        // The key equals Kod, the same code that the label shows and the staging calls receive.
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", Kod}, {"W", QStringLiteral("Łodzi")}});
        ser = serologia();
        // Its own prefix gives this month its own file; with "Ser" it would resolve to the path of
        // the month created just before.
        ser2 = serologia(QStringLiteral("SerDlugi"), QStringLiteral("Bydło domowe"));
        gr = gruzlica();
    }
    // The body runs before the members are destroyed, so the global stops pointing at the window
    // while the window still exists.
    ~Zestaw() { g().OknoGlowne = nullptr; }
};

// The timings dereference this without a check, so it must point to a finished Zestaw before any
// of them runs.
Zestaw* zestaw = nullptr;

// Called after the timed loop, so it costs the measurement nothing and sees what the last pass
// left. Because many passes stage into the same table, an exact count also shows that rows do not
// pile up from one pass to the next. The table name is joined into the SQL as text and must be a
// plain identifier.
void sprawdz(benchmark::State& s, const QString& tabela, int wierszy) {
    const int n = g().BazaRobot.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
    if (n != wierszy) s.SkipWithError(qPrintable(QStringLiteral("%1 rows: %2").arg(tabela).arg(n)));
    // A message raised during staging makes the run an error even when the row count is right.
    if (!zestaw->komunikaty.entries.isEmpty()) s.SkipWithError(qPrintable(zestaw->komunikaty.texts().join(u'|')));
}

void BM_ProtokolSerologii(benchmark::State& s) {
    g().BazaProgramu = zestaw->ser;
    for (auto _ : s)
        if (!wspolne::PrzygotujProtokol(wspolne::Test::EBB, {QStringLiteral("1"), Kod, QStringLiteral("N")}, Kod))
            s.SkipWithError("staging failed");
    sprawdz(s, QStringLiteral("EBB"), Siedzib * NaSiedzibe);
}
// The library repeats the loop until about two seconds have been measured, which steadies the
// average of a slow pass.
BENCHMARK(BM_ProtokolSerologii)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The empty last argument asks for no restriction by result, so all 2,000 animals are expected.
// The qualifier gruzlica:: finds the namespace despite the function of that name above, because
// lookup before :: ignores functions.
void BM_ArkuszGruzlicy(benchmark::State& s) {
    g().BazaProgramu = zestaw->gr;
    for (auto _ : s)
        if (!gruzlica::PrzygotujArkusz(g().BazaProgramu, g().BazaRobot, 1, {})) s.SkipWithError("staging failed");
    sprawdz(s, QStringLiteral("BadanieGr"), Siedzib * NaSiedzibe);
}
BENCHMARK(BM_ArkuszGruzlicy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ArkuszGruzlicyDodatnie(benchmark::State& s) {
    g().BazaProgramu = zestaw->gr;
    for (auto _ : s)
        if (!gruzlica::PrzygotujArkusz(g().BazaProgramu, g().BazaRobot, 1, gruzlica::Dodatni)) s.SkipWithError("staging failed");
    // 40 * 50 / 10 = 200 rows, the animals whose number in the seat is divisible by 10.
    sprawdz(s, QStringLiteral("BadanieGr"), Siedzib * NaSiedzibe / 10);
}
BENCHMARK(BM_ArkuszGruzlicyDodatnie)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The program's report templates in the source tree, found above the timing program.
QString szablony() {
    QDir d(QCoreApplication::applicationDirPath());
    // The program's own folder is tried first, then each parent. cdUp() fails at the root, which
    // ends the search with an empty string.
    do {
        if (QFileInfo::exists(d.filePath(QStringLiteral("reports/RachunekL1L2L3.rpt")))) return d.filePath(QStringLiteral("reports"));
    } while (d.cdUp());
    return {};
}

// Shared by the PDF timings; the report's rows must already be staged in BazaRobot. A stron of 0
// turns the page check off, and zachowajJako replaces the template name in the name of the kept
// copy.
void naPdf(benchmark::State& s, const report::Report& r, int stron, const QString& zachowajJako = {}) {
    const report::Reports raporty(szablony());
    const QString pdf = places::local(QStringLiteral("C:\\Tavrel\\wydruk.pdf"));
    // Rendered once outside the loop for the page count alone, so the count is not part of the
    // measured time.
    const int n = raporty.render(r, g().BazaRobot)->pageCount();
    if (stron > 0 && n != stron) s.SkipWithError(qPrintable(QStringLiteral("pages: %1").arg(n)));
    for (auto _ : s) raporty.toPdf(r, g().BazaRobot, pdf);
    // The printout kept for a comparison of two builds (scripts/porownaj_wydruki.sh).
    if (const QString zachowaj = qEnvironmentVariable("TAVREL_DRUK_KATALOG"); !zachowaj.isEmpty()) {
        const QString cel = QDir(zachowaj).filePath((zachowajJako.isEmpty() ? r.templateName : zachowajJako) + QStringLiteral(".pdf"));
        // QFile::copy does not overwrite, so a copy left by an earlier run would otherwise stay in
        // place.
        QFile::remove(cel);
        QFile::copy(pdf, cel);
    }
    s.counters["stron"] = n;
    s.counters["KB"] = double(QFileInfo(pdf).size()) / 1024;
}

// The leukosis protocol of the 2,000 samples, staged once.
void BM_ProtokolSerologiiPdf(benchmark::State& s) {
    g().BazaProgramu = zestaw->ser;
    // Staged before the loop, so only the rendering and the writing of the PDF are timed.
    const auto r = wspolne::PrzygotujProtokol(wspolne::Test::EBB, {QStringLiteral("1"), Kod, QStringLiteral("N")}, Kod);
    if (!r) return s.SkipWithError("staging failed");
    naPdf(s, *r, 0);
}
BENCHMARK(BM_ProtokolSerologiiPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The protocol whose every row has two lines: rows that do not fit on a page move to the next.
void BM_ProtokolSerologiiDwuwierszowyPdf(benchmark::State& s) {
    g().BazaProgramu = zestaw->ser2;
    const auto r = wspolne::PrzygotujProtokol(wspolne::Test::EBB, {QStringLiteral("1"), Kod, QStringLiteral("N")}, Kod);
    if (!r) return s.SkipWithError("staging failed");
    // Both protocol timings ask for the same kind of protocol, so this one passes a name of its
    // own to keep its copy apart from the one-line protocol's.
    naPdf(s, *r, 0, QStringLiteral("ProtokolEBB_dwuwierszowy"));
}
BENCHMARK(BM_ProtokolSerologiiDwuwierszowyPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same protocol laid out only (no PDF): what of the time above is the layout's.
void BM_ProtokolSerologiiUklad(benchmark::State& s) {
    g().BazaProgramu = zestaw->ser;
    const auto r = wspolne::PrzygotujProtokol(wspolne::Test::EBB, {QStringLiteral("1"), Kod, QStringLiteral("N")}, Kod);
    if (!r) return s.SkipWithError("staging failed");
    const report::Reports raporty(szablony());
    // Each pass lays the report out anew; DoNotOptimize keeps the otherwise unused page count from
    // being optimised away.
    for (auto _ : s) benchmark::DoNotOptimize(raporty.render(*r, g().BazaRobot)->pageCount());
}
BENCHMARK(BM_ProtokolSerologiiUklad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The sample table of the protocol alone (2,000 rows, its columns and heading), straight
// into a printout and a PDF, with its cells' borders collapsed as the templates have them
// (argument 1) and without (0): what of the protocol's time the collapsed borders take.
void BM_TabelaRamki(benchmark::State& s) {
    // QString::arg replaces only a % followed by a digit, so the percent signs of the widths
    // survive. For argument 0 the %1 is replaced by nothing and the table has no style.
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"%1><thead><tr><th width=\"5%\">Lp.</th>"
        "<th width=\"10%\">Id<br/>siedziby</th><th width=\"9%\">Lp.<br/>w stadzie</th><th width=\"8%\">Nr<br/>próbki</th>"
        "<th width=\"18%\">Nr kolczyka</th><th width=\"10%\">Gatunek</th><th width=\"8%\">Płeć</th><th width=\"9%\">Wiek</th>"
        "<th width=\"7%\">Ciąża</th><th width=\"16%\">Wynik</th></tr></thead>")
                       .arg(s.range(0) ? QStringLiteral(" style=\"border-collapse:collapse\"") : QString());
    // The seat and the number within it are derived from the running number: row 51 gives 50 / 50
    // + 1 = 2 and 50 % 50 + 1 = 1. Both cells marked %3 receive that second number.
    for (int i = 1; i <= Siedzib * NaSiedzibe; ++i)
        html += QStringLiteral("<tr><td align=\"right\">%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td>"
                               "<td align=\"right\">%3</td><td>%4</td><td>Bydło</td><td>Krowa</td><td align=\"right\">3 lat</td>"
                               "<td></td><td>ujemny</td></tr>")
                    .arg(i)
                    .arg((i - 1) / NaSiedzibe + 1)
                    .arg((i - 1) % NaSiedzibe + 1)
                    .arg(kolczyk(i));
    html += QStringLiteral("</table>");
    const QString pdf = places::local(QStringLiteral("C:\\Tavrel\\tabela.pdf"));
    int stron = 0;
    for (auto _ : s) {
        // Constructed inside the loop, so each pass pays for reading the HTML as well as for
        // painting it.
        report::Printout p(html, QPageLayout::Portrait, 9);
        QPdfWriter w(pdf);
        // Set before painting starts, since the painter takes its scale from the device.
        w.setResolution(1200);
        p.paint(&w);
        stron = p.pageCount();
    }
    s.counters["stron"] = stron;
}
BENCHMARK(BM_TabelaRamki)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The bills of a month, every field filled: 19 pages.
constexpr int Rachunkow = 21;
void BM_RachunkiPdf(benchmark::State& s) {
    // One name serves as the work table to fill and as the first field of the report handed to
    // naPdf.
    const QString tabela = QStringLiteral("RachunekL1L2L3");
    const sql::Database& robot = g().BazaRobot;
    // The work database is shared, so the table is emptied first; the 19 pages hold only for
    // exactly these 21 bills.
    robot.exec(QStringLiteral("DELETE FROM ") + tabela);
    robot.transaction([&] {
        for (int i = 1; i <= Rachunkow; ++i) {
            QVariantMap w;
            for (const sql::Column& k : robot.columns(tabela)) {
                // Columns of other types are left out of the insert.
                if (k.type != sql::Typ::Text && k.type != sql::Typ::Memo) continue;
                const QString t = QStringLiteral("Żółć %1 firma Zofia %2").arg(k.name).arg(i);
                // The text is cut to the column's width: a size of 4 leaves "Żółć". A size of 0
                // sets no limit and the whole text goes in.
                w.insert(k.name, k.size > 0 ? t.left(k.size) : t);
            }
            robot.insert(tabela, w);
        }
    });
    // The data is the same in each run, so a page count other than 19 means the layout changed,
    // and the run is reported as an error.
    naPdf(s, {tabela, QStringLiteral("Rachunki"), {}, {}}, 19);
}
BENCHMARK(BM_RachunkiPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return bench::UruchomZZestawem(argc, argv, zestaw, "The two batches"); }
