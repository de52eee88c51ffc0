// The readers of workbooks (.xlsx and .xls, told apart by their first bytes) other than the
// plan: the herd seats into the office's register, a herd seat's serology samples and a
// bluetongue herd seat's samples into the month, the tuberculin sheet up to its entries,
// the ASF typical shortcomings, and the row count every sheet import takes first.
#include "czytniki.h"

#include "core/worksheet.h"
#include "db/deklaracje.h"
#include "db/tabele.h"
#include "dictionaries/gospodarstwo.h"
#include "platform/errors.h"
#include "platform/sheets/spreadsheet.h"
#include "programmes/asf/inspections/kontrole_asf14.h"
#include "programmes/bluetongue/probki_btv.h"
#include "programmes/common/probki_import.h"
#include "programmes/tuberculosis/arkusz_gr.h"
#include "support/fixture.h"
#include "support/sheetwriter.h"
#include "support/strona.h"
#include "test_badanie_wspolne.h"
#include "test_btv_wspolne.h"
#include "test_gruzlica_wspolne.h"

#include <QFile>

namespace tavrel::fuzz {

namespace {

// The file under the extension its first bytes call for (a zip is an .xlsx).
QString KopiaArkusza(const QString& plik) {
    // A file that can't be opened, or is shorter than two bytes, isn't taken for a zip and gets
    // the .xls extension.
    QFile f(plik);
    const bool zip = f.open(QIODevice::ReadOnly) && f.read(2) == "PK";
    // The extension is appended, not exchanged: "a.bin" becomes "a.bin.xls" beside the original.
    const QString kopia = plik + (zip ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
    // QFile::copy doesn't overwrite, so without this a copy left by an earlier read of the same
    // path would be read instead of the new content.
    QFile::remove(kopia);
    QFile::copy(plik, kopia);
    return kopia;
}

// The cells of the first sheet's rows as text, tab between cells (where read keys must stand).
QString TekstArkusza(const spreadsheet::Sheet& a) {
    QString t;
    // Rows and columns count from 1. Columns past the twentieth are left out, so a key standing
    // there wouldn't be found in the text.
    for (int w = 1; w <= a.rowCount(); ++w) {
        for (int k = 1; k <= 20; ++k) {
            // A cell that can't be given as text counts as empty; its tab is still added, and the
            // rest of the sheet is still read.
            try {
                t += a.text(w, k);
            } catch (const Blad&) {
            }
            // The tab keeps neighbouring cells apart: "12" and "34" give "12\t34", so a key can't
            // seem to stand whole across two cells.
            t += u'\t';
        }
        t += u'\n';
    }
    return t;
}

// The dictionaries and an empty register of herd seats.
struct Stale {
    // Declared first because the constructor's body asks it for the local paths behind R:\Dane.
    test::Fixture fx;
    Stale() {
        // The folder has to exist before the database file can be created in it.
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        g().BazaStale = sql::Database::create(fx.local(R"(R:\Dane\Stale.mdb)"));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        // The register starts without rows, so a plain SELECT over the whole table after a read
        // gives the herd numbers that read wrote.
        g().BazaStale.createTable({QStringLiteral("Gospodarstwo"), db::KolumnyGospodarstwo()});
    }
};

// The sample window's fixture (district 1401): batch 7 with herd seats 101 and 102, the
// second without samples; the window open on it, whose age routine the import uses.
struct ProbkiSerologii {
    test::Probki p{QStringLiteral("1401")};
    // Opened on the seat that has no samples; the reader below names the same seat in its context,
    // and the two must stay in step.
    ProbkiSerologii() { p.otworz(p.siedziba2); }
};

// Batch 7 with herd seat 21 and no samples, of the bluetongue fixture.
struct ProbkiBtv {
    test::Btv c;
    ProbkiBtv() {
        // The batch goes in before the seat that refers to it. Seat number 21 is repeated in the
        // reader, both as the import's target and in its query.
        c.partia(7);
        c.siedziba(21, 7, QStringLiteral("123456789-003"));
    }
};

// An invalid QVariant stands for a blank cell, so that the cells after it keep their columns: in
// {2, 2, _, tag} the ear tag is still in the fourth one.
const QVariant _;
// Shared by the serology, bluetongue and tuberculin seeds. Rows may be shorter than these fourteen
// columns: the samples' rows end at the eleventh, Gatunek, and the tuberculin rows go on to the
// last.
const QVariantList NaglowekProbek{"Numer w stadzie", "'Nr próbki", "KOD KRESKOWY", "Nr kolczyka", "Data urodzenia",
                                  "Płeć",            "Ciąża",      "Bad.bruc.",    "Bad. EBB",    "Bad.gruźl.",
                                  "Gatunek",         "Tbc.Bovi.grub.I", "Tbc.Bovi.grub.II", "Charakter obrzęku"};

}  // namespace

// Readers and seed maps are paired by position, six of each. A reader added in the middle needs
// its map at the same place, or the later readers get each other's seeds; one past the end of the
// maps is left without seeds and nothing reports it.
QList<Czytnik> CzytnikiArkuszy() {
    return ZeZiarnami(
        {NaFixture<Stale>(
             QStringLiteral("arkusz: siedziby stad"), [](Stale&) { return QList<const sql::Database*>{&g().BazaStale}; },
             [](Stale&, const QString& plik) {
                 return Odmowa([&] {
                     const QString kopia = KopiaArkusza(plik);
                     // This exception is the reader's own way of refusing a sheet, so it is turned
                     // into the answer here; a Blad passes on to Odmowa.
                     try {
                         slowniki::WczytajArkuszSiedzib(kopia);
                     } catch (const slowniki::NiezgodnyArkusz&) {
                         return true;
                     }
                     // The reader reports no row count, hence -1. The workbook is opened again for
                     // its text, because the import takes a path and hands no sheet back.
                     Zapisano({-1, Klucze(g().BazaStale, QStringLiteral("SELECT NRGOSPOD FROM Gospodarstwo")),
                               TekstArkusza(spreadsheet::Workbook::open(kopia).sheet(1))});
                     return false;
                 });
             }),
         NaFixture<ProbkiSerologii>(
             QStringLiteral("arkusz: próbki serologii"),
             [](ProbkiSerologii&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
             [](ProbkiSerologii& f, const QString& plik) {
                 return Odmowa([&] {
                     const QString kopia = KopiaArkusza(plik);
                     // The row limit is one above the counted rows here and for the tuberculin
                     // sheet, while the bluetongue import gets the bare count.
                     const int n = LiczWierszeXLS(kopia) + 1;
                     const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(kopia).sheet(1);
                     wspolne::ImportProbek imp;
                     imp.kontekst.baza = g().BazaProgramu;
                     imp.kontekst.bazaStale = g().BazaStale;
                     imp.kontekst.kodPiw = QStringLiteral("1401");
                     imp.kontekst.partia = QString::number(f.p.partia);
                     imp.kontekst.partiaG = QString::number(f.p.siedziba2);
                     // The serology seed names this same herd above its header, in "Gospodarstwo
                     // 987654321-001".
                     imp.kontekst.nrGospod = QStringLiteral("987654321-001");
                     imp.kontekst.dataRobocza = test::DataRobocza();
                     // The import works with the fixture's own window through a pointer; the run's
                     // closures hold the fixture, so the window outlives the read.
                     imp.kontekst.okno = &f.p.w;
                     // The writing part gets its own copy of the seat and herd number, taken from
                     // the context so that both point at one seat.
                     imp.zapis.partiaG = imp.kontekst.partiaG;
                     imp.zapis.nrGospod = imp.kontekst.nrGospod;
                     imp.wiek = [&](const QString& dataUr) { return wspolne::WiekWOknie(&f.p.w, dataUr); };
                     imp.ukryj = [] {};
                     const auto koniec = wspolne::WczytajProbki(arkusz, n, imp);
                     // A missing header is the one ending taken as a refusal; after any other,
                     // what was written is recorded and checked.
                     if (koniec == wspolne::KoniecImportu::BezNaglowka) return true;
                     // The query is limited to the seat that began without samples, so the ear
                     // tags it gives are those this read wrote.
                     Zapisano({-1, Klucze(g().BazaProgramu, QStringLiteral("SELECT NrKolczyka FROM Badanie WHERE PartiaG = ?"),
                                          {f.p.siedziba2}),
                               TekstArkusza(arkusz)});
                     return false;
                 });
             }),
         NaFixture<ProbkiBtv>(
             QStringLiteral("arkusz: próbki BTV"),
             [](ProbkiBtv&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale}; },
             [](ProbkiBtv&, const QString& plik) {
                 return Odmowa([&] {
                     const QString kopia = KopiaArkusza(plik);
                     const int n = LiczWierszeXLS(kopia);
                     const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(kopia).sheet(1);
                     bluetongue::ImportProbekBTV imp;
                     imp.baza = g().BazaProgramu;
                     imp.partiaG = 21;
                     // The age is fixed at 3 years whatever the birth date says, so no window is
                     // needed here, unlike in the serology import.
                     imp.wiek = [](const QString&) { return std::pair{QStringLiteral("3"), QStringLiteral("lat")}; };
                     imp.ukryj = [] {};
                     const auto koniec = bluetongue::WczytajProbkiBTV(arkusz, n, imp);
                     if (koniec == wspolne::KoniecImportu::BezNaglowka) return true;
                     Zapisano({-1, Klucze(g().BazaProgramu, QStringLiteral("SELECT NrKolczyka FROM Badanie WHERE PartiaG = 21")),
                               TekstArkusza(arkusz)});
                     return false;
                 });
             }),
         NaFixture<test::Fixture>(
             QStringLiteral("arkusz: gruźlica"), [](test::Fixture&) { return QList<const sql::Database*>{}; },
             [](test::Fixture&, const QString& plik) {
                 return Odmowa([&] {
                     const QString kopia = KopiaArkusza(plik);
                     const int n = LiczWierszeXLS(kopia) + 1;
                     // Planning and making the entries are separate steps, and the sheet isn't
                     // written to a database here; the reader's list of databases is therefore
                     // empty.
                     const gruzlica::PlanArkuszaGr plan = gruzlica::PlanujArkuszGr(spreadsheet::Workbook::open(kopia).sheet(1), n);
                     // The entries are dropped: they are made so that a Blad raised on the way
                     // counts as a refusal. The fixed date keeps the outcome of a file the same on
                     // any day.
                     for (const wspolne::WierszArkusza& w : plan.wiersze) gruzlica::WpisZArkusza(w, QDate(2024, 3, 13));
                     // Asked after the loop, so rows planned before the format broke off have gone
                     // through WpisZArkusza as well.
                     return plan.koniec == gruzlica::PlanArkuszaGr::BezNaglowka ||
                            plan.koniec == gruzlica::PlanArkuszaGr::NiezgodnyFormat;
                 });
             }),
         NaFixture<test::Fixture>(
             QStringLiteral("arkusz: uchybienia ASF"), [](test::Fixture&) { return QList<const sql::Database*>{}; },
             [](test::Fixture&, const QString& plik) {
                 const QString kopia = KopiaArkusza(plik);
                 // No Odmowa stands round this reader; it tells of a failure through the list's
                 // blad flag.
                 const asf::ListaUchybien l = asf::CzytajUchybienia(kopia);
                 if (l.blad) return true;
                 QString tekst;
                 // A Blad on opening the workbook again would leave the reader uncaught, so it
                 // ends here with the text empty.
                 try {
                     tekst = TekstArkusza(spreadsheet::Workbook::open(kopia).sheet(1));
                 } catch (const Blad&) {
                 }
                 // The entries themselves serve as keys, since this reader writes to no database.
                 Zapisano({-1, l.wpisy, tekst});
                 return false;
             }),
         NaFixture<test::Fixture>(
             QStringLiteral("arkusz: liczba wierszy"), [](test::Fixture&) { return QList<const sql::Database*>{}; },
             [](test::Fixture&, const QString& plik) { return LiczWierszeXLS(KopiaArkusza(plik)) <= 0; })},
        {{{"siedziby.xlsx", {"123456789-001", "987654321-002"}}, {"siedziby.xls", {"123456789-001", "987654321-002"}},
          {"siedziby_bez_numeru.xlsx", {"123456789-001"}}},
         {{"probki_serologia.xlsx", {"PL000000000017", "PL123456789012"}}, {"probki_serologia.xls", {"PL000000000017", "PL123456789012"}}},
         {{"probki_btv.xlsx", {"PL000000000017", "PL123456789012"}}, {"probki_btv.xls", {"PL000000000017", "PL123456789012"}}},
         {{"gruzlica_arkusz.xlsx", {}}, {"gruzlica_arkusz.xls", {}}},
         {{"uchybienia.xls", {"Brak dezynfekcji", "Brak ogrodzenia"}}, {"uchybienia.xlsx", {"Brak dezynfekcji", "Brak ogrodzenia"}}},
         {{"siedziby.xlsx", {}}, {"probki_serologia.xls", {}}, {"uchybienia.xls", {}}}});
}

void ZapiszZiarnaArkuszy(const QString& folder) {
    // Writes the same rows in both formats, so that the .xlsx and the .xls seed of one name share
    // their expected keys.
    const auto oba = [&](const QString& nazwa, const QList<QVariantList>& wiersze) {
        test::TestSheet s;
        s.rows = wiersze;
        test::writeXlsx(folder + u'/' + nazwa + QStringLiteral(".xlsx"), {s});
        test::writeXls(folder + u'/' + nazwa + QStringLiteral(".xls"), {s});
    };
    // The second herd number carries a leading apostrophe, yet its expected key is 987654321-002
    // without it.
    oba(QStringLiteral("siedziby"), {{"NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "MIEJSCOWOSC", "ULICA", "POSESJA", "LOKAL"},
                                     {"123456789-001", "Jan", "Kowalski", "Lipno", "Polna", "1", ""},
                                     {"'987654321-002", "Ewa", "Nowak", "Borki", "Leśna", "2", "3"}});
    // Two rows stand above the header, so the import has to find it in the third. One birth date
    // is a date cell, the other text, to take both forms through the age routine.
    oba(QStringLiteral("probki_serologia"),
        {{"Protokół pobrania próbek"},
         {"Gospodarstwo 987654321-001"},
         NaglowekProbek,
         {1, 1, "K001", test::Kolczyk(0), QDate(2021, 3, 1), "XX", _, "x", "x", _, "Bydło"},
         {2, 2, _, test::Kolczyk(1), "10.09.2022", "XX", "0", "T", _, _, "Bydło"}});
    oba(QStringLiteral("probki_btv"), {NaglowekProbek,
                                       {1, 1, "K001", test::Kolczyk(0), QDate(2021, 3, 1), "XX", _, "x", "x", _, "bydło"},
                                       {2, 2, "K002", test::Kolczyk(1), "01.05.2023", "XY", "1", _, "x", _, "bydło"}});
    // The second animal gives one reading as the text "9,5" and the other as the number 9.5, so
    // both forms of a decimal are read.
    oba(QStringLiteral("gruzlica_arkusz"), {NaglowekProbek,
                                            {1, 1, _, test::Kolczyk(0), QDate(2021, 3, 1), "XX", _, _, _, "x", "Bydło", 10, 12, "brak"},
                                            {2, 2, _, test::Kolczyk(1), "01.05.2023", "XY", _, _, _, "x", "Bydło", "9,5", 9.5, _}});
    // The spaces round the first entry must be gone after reading: its expected key is "Brak
    // dezynfekcji".
    oba(QStringLiteral("uchybienia"), {{"  Brak dezynfekcji "}, {"Brak ogrodzenia"}});
    // A partner's workbook whose second row lost its herd number (the number slipped into the
    // next cell): the row is refused, the first written.
    const QString bezNumeru = folder + QStringLiteral("/siedziby_bez_numeru.xlsx");
    // Removed first because QFile::copy fails on an existing target, which would keep the seed of
    // an earlier run.
    QFile::remove(bezNumeru);
    QFile::copy(test::KatalogZrodel() + QStringLiteral("/tests/dictionaries/dane/siedziby_bez_numeru.xlsx"), bezNumeru);
}

}  // namespace tavrel::fuzz
