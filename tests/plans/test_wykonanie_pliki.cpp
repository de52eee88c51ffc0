/*
 * Runs the plan-execution text files through a full cycle: herd rows become lines, the lines are
 * written in code page 1250, the bytes are compared, and the same file is read into a second
 * register. Reading changes the herd rows, so the tests look both at the returned state and at the
 * columns afterwards. The remaining tests check how the recipient address is chosen, the semicolon
 * export and the text form of single values. A test builds its own fixture with its own databases
 * and files, so the order of the tests does not matter.
 */
#include "core/exchange/linie.h"
#include "wykonanie_wspolne.h"
#include "plans/wykonanie.h"
#include "platform/codepage.h"
#include "support/testmain.h"

#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::plany;

namespace {

// Opened without the Text flag, so line ends and code page bytes reach the comparison unchanged.
QByteArray bajty(const QString& sciezka) {
    QFile f(sciezka);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
}  // namespace

class WykonaniePlikiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void executionFileIsWrittenByteForByteAndReadInAnotherDistrict() {
        Wykonanie p;
        // The remark holds a line break on purpose: one herd must stay one line in the file.
        p.siedziba("BYDLO", H1, {{"Puste", "T"}, {"PusteData", QDate(2024, 2, 3)}, {"Uwagi", "zła\r\nuwaga"},
                                 {"MlodeAuj", "T"}, {"MIEJSCOWOSC", "Wola"}});
        p.siedziba("BYDLO", H2, {{"MIEJSCOWOSC", "Lipno"}});
        QCOMPARE(NazwaPlikuWykonania("1401", QDate(2024, 3, 15), "BYDLO"), "1401_Wykonie_planu_badan_na_dzien_20240315_BYDLO");
        const QString plik = p.fx.local("C:\\Tavrel\\Eksport\\wykonanie");
        // ZapiszPola returns an empty optional on success and the refused field otherwise, hence
        // the negation.
        QVERIFY(!wymiana::ZapiszPola(plik, LinieWykonania(p.stado, "BYDLO", "1401")));
        // CR and LF in the remark turn into one space each, which gives the two spaces in "zła
        // uwaga". Empty columns keep their separators, so the second herd is its number and seven
        // bars. The locality is not exported.
        QCOMPARE(bajty(plik), cp1250::encode("[WykonaniePlanuBadan];PIW1401|BYDLO|\r\n"
                                             "111111111-001|T|||zła  uwaga|T|03.02.2024|\r\n"
                                             "222222222-001|||||||\r\n"));
        // a remark with "|" refuses the file, naming the value
        p.stado.exec("UPDATE BYDLO SET Uwagi = ? WHERE NR_STADA = ?", {"a|b", H2});
        const auto n = wymiana::ZapiszPola(plik + "2", LinieWykonania(p.stado, "BYDLO", "1401"));
        QVERIFY(n);
        QCOMPARE(n->wartosc, "a|b");
        // A refused value must not leave a partial file behind, although the first herd could have
        // been written.
        QVERIFY(!QFile::exists(plik + "2"));

        // another district reads it into its own register
        Wykonanie inny;
        // Rows a and b share one herd number, and the old values in a and c show whether an empty
        // field overwrites.
        const qint64 a = inny.siedziba("BYDLO", H1, {{"MlodeEBB", "T"}, {"Uwagi", "stara"}});
        const qint64 b = inny.siedziba("BYDLO", H1);
        const qint64 c = inny.siedziba("BYDLO", H2, {{"MlodeBr", "T"}, {"PusteData", QDate(2020, 1, 1)}});
        const WynikWczytania w = WczytajWykonanie(inny.stado, plik);
        QCOMPARE(w.stan, WynikWczytania::Wczytano);
        QCOMPARE(w.tabela, "BYDLO");
        // Counts herd lines without the header line.
        QCOMPARE(w.linii, 2);
        QCOMPARE(inny.pole("BYDLO", a, "Puste").toString(), "T");
        // An empty field in the file clears the column; it does not mean "leave as it is".
        QVERIFY(inny.pole("BYDLO", a, "MlodeEBB").isNull());
        QCOMPARE(inny.pole("BYDLO", a, "Uwagi").toString(), "zła  uwaga");
        QCOMPARE(DataZWartosci(inny.pole("BYDLO", a, "PusteData")), QDate(2024, 2, 3));
        QVERIFY(inny.pole("BYDLO", b, "Puste").isNull());  // only the first of a number
        QVERIFY(inny.pole("BYDLO", c, "MlodeBr").isNull());
        QVERIFY(inny.pole("BYDLO", c, "PusteData").isNull());
        QCOMPARE(inny.pole("BYDLO", c, "Uwagi").toString(), "");
    }

    void readerRefusesForeignFilesAndAppliesShortLines_data() {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<int>("stan");
        // The MlodeBr mark of the pig row after reading: "T" means the row was left alone, an
        // empty text means it was cleared.
        QTest::addColumn<QString>("mlodeBr");
        QTest::newRow("empty") << QByteArray() << int(WynikWczytania::Pusty) << "T";
        QTest::newRow("plan export") << QByteArray("NR_STADA;LICZBA_BYDLA;\r\n") << int(WynikWczytania::ZlyFormat) << "T";
        QTest::newRow("lower-case marker") << QByteArray("[wykonaniePlanuBadan];PIW1401|BYDLO|\r\n")
                                           << int(WynikWczytania::ZlyFormat) << "T";
        // The marker is right, but KONIE is not an accepted table, so the format is refused before
        // the herd line has any effect.
        QTest::newRow("no species") << QByteArray("[WykonaniePlanuBadan];PIW1401|KONIE|\r\n111111111-001|\r\n")
                                    << int(WynikWczytania::ZlyFormat) << "T";
        // Spaces around the herd number are trimmed, and fields missing from the line count as
        // empty, so the mark is cleared.
        QTest::newRow("short line") << QByteArray("[WykonaniePlanuBadan];PIW0201|SWINIE|\r\n  111111111-001  \r\n")
                                    << int(WynikWczytania::Wczytano) << "";
        // A number absent from the register changes no row, yet the file still counts as read.
        QTest::newRow("unknown herd") << QByteArray("[WykonaniePlanuBadan];PIW0201|SWINIE|\r\n999|T|T|T|\r\n")
                                      << int(WynikWczytania::Wczytano) << "T";
    }
    void readerRefusesForeignFilesAndAppliesShortLines() {
        QFETCH(QByteArray, tresc);
        QFETCH(int, stan);
        QFETCH(QString, mlodeBr);
        Wykonanie p;
        const qint64 s = p.siedziba("SWINIE", H1, {{"MlodeBr", "T"}, {"Puste", "T"}});
        // The same herd number in the cattle table is the control: a file naming SWINIE must not
        // reach it.
        const qint64 b = p.siedziba("BYDLO", H1, {{"MlodeBr", "T"}});
        p.fx.write("C:\\Tavrel\\plik.txt", tresc);
        QCOMPARE(int(WczytajWykonanie(p.stado, p.fx.local("C:\\Tavrel\\plik.txt")).stan), stan);
        QCOMPARE(p.pole("SWINIE", s, "MlodeBr").toString(), mlodeBr);
        QCOMPARE(p.pole("BYDLO", b, "MlodeBr").toString(), "T");
    }

    void aMarkTooLongUndoesTheWholeFile() {
        Wykonanie p;
        const qint64 a = p.siedziba("OWCE", H1);
        p.siedziba("OWCE", H2);
        // The first herd line is valid and the second carries the two-character mark "TT", so the
        // failure comes after a good line.
        p.fx.write("C:\\Tavrel\\plik.txt", "[WykonaniePlanuBadan];PIW1401|OWCE|\r\n111111111-001|T|\r\n222222222-001|TT|\r\n");
        QVERIFY_THROWS_EXCEPTION(Blad, WczytajWykonanie(p.stado, p.fx.local("C:\\Tavrel\\plik.txt")));
        // The mark of the first line must be gone too: the lines are applied together or not at
        // all.
        QVERIFY(p.pole("OWCE", a, "Puste").isNull());
    }

    void recipientByInstallationKind() {
        Wykonanie p;
        // A lambda, so that the address is worked out again after each change to the tables below.
        // The padded address also checks trimming.
        const auto adresat = [&] { return AdresatWykonania(p.stale(), "1401", " wiw@x.pl "); };
        QCOMPARE(adresat(), std::optional<QString>(""));  // no institution record
        p.dodaj("PODATNIK", {{"Uzytkownik", "PIW"}});
        QCOMPARE(adresat(), std::optional<QString>("wiw@x.pl"));
        p.stale().exec("UPDATE PODATNIK SET Uzytkownik = ?", {"LEKARZ"});
        // No value differs from an empty text: here there is no recipient at all, while an empty
        // text is a recipient whose address is not filled in.
        QVERIFY(!adresat());
        p.dodaj("PIW", {{"IDPIW", "1401"}});
        // Adding the PIW row is enough to get a recipient; its address stays empty until the email
        // column is filled.
        QCOMPARE(adresat(), std::optional<QString>(""));
        p.stale().exec("UPDATE PIW SET email = ?", {" piw@x.pl"});
        QCOMPARE(adresat(), std::optional<QString>("piw@x.pl"));
    }

    void exportForTheVoivodeshipOffice() {
        Wykonanie p;
        p.siedziba("KOZY", H1, {{"LICZBA", 12}, {"NAZWISKOLUBNAZWA", "Żak"}, {"WIEK_POW_24M", 3}, {"DataBad", QDate(2024, 6, 1)},
                                {"BadajCSF", "T"}, {"PusteData", QDate(2024, 1, 2)}, {"IDLekarz", "7"}});
        p.siedziba("KOZY", H2);
        QCOMPARE(NazwaPlikuDAD("1401", "KOZY", QDate(2024, 3, 15)), "WykonaniePlanu_DoDAD_1401_KOZY_20240315.txt");
        QCOMPARE(TematDAD("1401", 2024), "Wykonanie planu badań z powiatu 1401, rok 2024");
        const QString plik = p.fx.local("C:\\Tavrel\\dad.txt");
        // The same writer as above, with a semicolon in place of the default bar.
        QVERIFY(!wymiana::ZapiszPola(plik, LinieDAD(p.stado, "KOZY"), u';'));
        const QStringList linie = cp1250::readLines(plik);
        QCOMPARE(linie.size(), 3);
        QCOMPARE(linie[0],
                 "NR_STADA;LICZBA_KOZ;IMIELUBNAZWASKROCONA;NAZWISKOLUBNAZWA;WOJEWODZTWO;POWIAT;GMINA;MIEJSCOWOSC;ULICA;"
                 "POSESJA;LOKAL;KOD_POCZTOWY;POCZTA;STATUS_EPIZOOTYCZNY;WIEK_6T_12M;WIEK_12_24M;WIEK_POW_24M;IDLekarz;"
                 "BadajEBB;BadajBr;BadajGr;BadajAuj;DataBad;NaUzdrowieniu;Puste;MlodeEBB;MlodeBr;MlodeAuj;Uwagi;");
        // The header names 29 columns but a row carries 35 fields. Field 17 is the 3 of
        // WIEK_POW_24M, field 23 the due date, and the last two, BadajCSF and PusteData, lie
        // beyond the named ones.
        QCOMPARE(linie[1], "111111111-001;12;;Żak;;;;;;;;;;;;;3;7;;;;;01.06.2024;;;;;;;;;;;T;02.01.2024;");
        // mid(1) leaves 34 of the 35 semicolons and the last one is added back, so an empty herd
        // is its number and 35 separators.
        QCOMPARE(linie[2], H2 + QString(35, ';').mid(1) + ";");
        QCOMPARE(linie[2].count(';'), 35);
        QCOMPARE(bajty(plik).right(2), QByteArray("\r\n"));
    }

    void valuesAsThePrintoutsWriteThem() {
        // The value is a float: widened to double it would print as 2,29999995, so its own
        // precision has to be used, with a decimal comma.
        QCOMPARE(wymiana::TekstWartosci(QVariant(2.3f)), "2,3");
        QCOMPARE(wymiana::TekstWartosci(QVariant(12)), "12");
        QCOMPARE(wymiana::TekstWartosci(QVariant(QDate(2024, 5, 1))), "01.05.2024");
        // A time of midnight is dropped, so a date read back as a date-time prints the same as a
        // plain date.
        QCOMPARE(wymiana::TekstWartosci(QVariant(QDateTime(QDate(2024, 5, 1), QTime(0, 0)))), "01.05.2024");
        QCOMPARE(wymiana::TekstWartosci(QVariant()), "");
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the generated .moc has to be included after it.
TAVREL_TEST(WykonaniePlikiTest)
#include "test_wykonanie_pliki.moc"
