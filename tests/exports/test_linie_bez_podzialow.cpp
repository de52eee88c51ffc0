// Every writer of exchange and export files, fed a value holding a tab or a line break: the
// file it writes has the lines and fields it has with a plain value (as its readers split
// them), no tab outside a sheet, and the value with blanks in their place.
#include "core/exchange/arkusz.h"
#include "core/exchange/linie.h"
#include "db/serologia.h"
#include "eksport_wspolne.h"
#include "exports/plik_miesieczny.h"
#include "platform/codepage.h"
#include "programmes/asf/pojedyncze_asf14.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/common/plik_partii.h"
#include "programmes/test_rachunki_modelu.h"
#include "support/testmain.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// A writer: writes a file holding `wartosc` (in as many of its fields as it takes) to `plik`.
struct Pisarz {
    QChar sep = wymiana::Separator;
    // Its readers end a line at every line feed too (a sheet), not only at CR or CR LF.
    bool lfKonczyLinie = false;
    // A lone line feed stays inside the value (a remark typed over two lines), as the
    // format's readers end a line only at CR.
    bool lfZostaje = false;
    std::function<void(const QString& wartosc, const QString& plik)> zapisz;
};

void zapiszLinie(const QString& plik, const std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator>& l) {
    QVERIFY(std::holds_alternative<wymiana::Linie>(l));
    wymiana::ZapiszLinie(plik, std::get<wymiana::Linie>(l));
}

const QMap<QString, Pisarz>& Pisarze() {
    static const QMap<QString, Pisarz> p{
        // The laboratory, plan-execution, Salmonella report and monthly report files.
        {"pola rozdzielone |",
         {wymiana::Separator, false, false, [](const QString& w, const QString& plik) {
              QVERIFY(!wymiana::ZapiszPola(plik, {{"[Partia]", "5"}, {"1", w, "x"}, {w}}));
          }}},
        // The plan lists.
        {"pola rozdzielone ;",
         {u';', false, false, [](const QString& w, const QString& plik) {
              QVERIFY(!wymiana::ZapiszPola(plik, {{"NR_STADA", "UWAGI"}, {"123", w}}, u';'));
          }}},
        // The serology and tuberculosis batch files, the tuberculosis month file.
        {"wiersze pliku partii",
         {wymiana::Separator, false, false, [](const QString& w, const QString& plik) {
              wspolne::WierszePliku l;
              l.dodaj("[PartiaG]", {"123456789-001", w, "Zgierz"}, wspolne::PolaTekstowe({"NrGospod", "Uwagi", "MiejscowoscPobr"}),
                      "siedziba stada 123456789-001", 3);
              l.dodaj({}, {"1", w}, wspolne::PolaTekstowe({"NrProbki", "Uwagi"}), "próbka nr 1");
              zapiszLinie(plik, l.zloz());
          }}},
        // The programmes' order files (Aujeszky, ASF, AIV, CSF, bluetongue ...).
        {"linie zlecenia",
         {wymiana::Separator, false, true, [](const QString& w, const QString& plik) {
              wymiana::Linie l;
              QVERIFY(!wspolne::DopiszLinieZlecenia(l, "[Partia]", {"5", w}, wspolne::PolaTekstowe({"Partia", "Uwagi"}),
                                                    "partia 5", 3));
              QVERIFY(!wspolne::DopiszLinieZlecenia(l, {}, {w, "2"}, wspolne::PolaTekstowe({"Uwagi", "NrProbki"}),
                                                    "próbka nr 2"));
              wymiana::ZapiszLinie(plik, l);
          }}},
        // Every sheet (plans, registers, the Salmonella sheet).
        {"arkusz",
         {u'\t', true, false, [](const QString& w, const QString& plik) {
              wymiana::ZapiszLinie(plik, wymiana::LinieArkusza({"NR_STADA", "UWAGI", "GMINA"}, {{"123", w, "Zgierz"}}),
                                   wymiana::UkladArkusza);
          }}},
        // The month files of the bills.
        {"rachunki miesiąca",
         {wymiana::Separator, false, true, [](const QString& w, const QString& plik) {
              wymiana::ZapiszLinie(plik, rozliczenia::LiniePlikuRachunkow(
                                             rozliczenia::PlikRachunkowSGr(),
                                             {WierszRachunku({{"RachNr", 7}, {"Mc", "03"}, {"Uwagi", w}, {"W", w}})}, "2024",
                                             "03", "Wersja 26.12.16"));
          }}},
        // The single ASF sample's file.
        {"próbka ASF",
         {wymiana::Separator, false, true, [](const QString& w, const QString& plik) {
              QVariantMap r;
              for (const wspolne::PolePojedynczej& p : asf::PolaProbkiAsf())
                  if (!p.kolumna.isEmpty()) r.insert(p.kolumna, QString());
              r.insert("NrProbki", 27);
              r.insert("Uwagi", w);
              wymiana::ZapiszLinie(plik, asf::LiniePlikuProbkiAsf(WierszRachunku(r), "SŻ"));
          }}},
        // A line put together by hand: the writing itself takes the tab and the carriage return out.
        {"linia złożona ręcznie",
         {wymiana::Separator, false, true, [](const QString& w, const QString& plik) {
              wymiana::ZapiszLinie(plik, wymiana::Linie{"[ASF][PROBKA][DZIK]|" + w + "|x|"});
          }}},
        // The monthly export for the voivodeship office: the batch, its herd seat and sample.
        {"eksport miesięczny",
         {wymiana::Separator, false, true, [](const QString& w, const QString& plik) {
              Glowne m;
              db::ComTworzBazy(OkresMarzec2024);
              wstaw("Partia", {{"Partia", 5}, {"Powiat", 1401}, {"Oznaczenie", w}, {"Uwagi", w}});
              wstaw("PartiaG", {{"PartiaG", 11}, {"Partia", 5}, {"NrGospod", "123456789-001"}, {"Wlasciciel", w}, {"Uwagi", w}});
              wstaw("Badanie", {{"PartiaG", 11}, {"NrProbki", 1}, {"Gatunek", w}, {"Uwagi", w}});
              wymiana::ZapiszLinie(plik, eksport::Linie(g().BazaProgramu, eksport::Serologia(), "1401", "Łódź", Marzec2024));
          }}},
    };
    return p;
}

// The file's lines as its readers split them, each as its fields.
QList<QStringList> pola(const QString& plik, const Pisarz& p) {
    QList<QStringList> l;
    for (const QString& linia : cp1250::readLines(plik, p.lfKonczyLinie ? cp1250::LoneLf::EndsLine : cp1250::LoneLf::InLine))
        l << linia.split(p.sep);
    return l;
}

}  // namespace

class LinieBezPodzialowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noValueSplitsOrShiftsALine_data() {
        QTest::addColumn<QString>("pisarz");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("zapisana");
        for (const QString& n : Pisarze().keys()) {
            // A remark of the herd seat that an older version stored with Enter typed as tabs.
            QTest::newRow(qPrintable(n + ": tab")) << n << "h5\th6\th7" << "h5 h6 h7";
            const bool lf = Pisarze()[n].lfZostaje;
            QTest::newRow(qPrintable(n + ": CR LF")) << n << "h5\r\nh6" << (lf ? "h5 \nh6" : "h5  h6");
            QTest::newRow(qPrintable(n + ": CR")) << n << "h5\rh6" << "h5 h6";
            QTest::newRow(qPrintable(n + ": LF")) << n << "h5\nh6" << (lf ? "h5\nh6" : "h5 h6");
        }
    }
    void noValueSplitsOrShiftsALine() {
        QFETCH(QString, pisarz);
        QFETCH(QString, wartosc);
        QFETCH(QString, zapisana);
        const Pisarz& p = Pisarze()[pisarz];
        QTemporaryDir dir;
        const QString czysty = dir.filePath("czysty");
        const QString plik = dir.filePath("plik");
        p.zapisz("h5", czysty);
        p.zapisz(wartosc, plik);
        QVERIFY(!QTest::currentTestFailed());
        const QList<QStringList> oczekiwane = pola(czysty, p);
        const QList<QStringList> zapisane = pola(plik, p);
        QCOMPARE(zapisane.size(), oczekiwane.size());
        bool wartoscJest = false;
        for (qsizetype i = 0; i < zapisane.size(); ++i) {
            QCOMPARE(zapisane[i].size(), oczekiwane[i].size());
            for (qsizetype k = 0; k < zapisane[i].size(); ++k) {
                if (oczekiwane[i][k] != QLatin1String("h5")) {
                    QCOMPARE(zapisane[i][k], oczekiwane[i][k]);
                    continue;
                }
                QCOMPARE(zapisane[i][k], zapisana);
                wartoscJest = true;
            }
        }
        QVERIFY(wartoscJest);
        if (p.sep != u'\t') QVERIFY(!Glowne::czytaj(plik).contains('\t'));
    }
};

TAVREL_TEST(LinieBezPodzialowTest)
#include "test_linie_bez_podzialow.moc"
