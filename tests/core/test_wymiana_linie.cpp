// The lines of the exchange files: a line ends at CR or CR LF only, a short line reads as
// empty fields once padded, a written value loses its line breaks, a value holding the
// separator refuses its file, the day folder, and the single-precision numbers and a
// column's values as the files carry them.
#include "core/exchange/arkusz.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "platform/codepage.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/places.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using namespace tavrel;

class WymianaLinieTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesEndAtCrOrCrLf() {
        QCOMPARE(cp1250::splitLines("a\r\nb\rc\nd", cp1250::LoneLf::InLine), (QStringList{"a", "b", "c\nd"}));
        QCOMPARE(cp1250::splitLines("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    }

    // A file read as it came: one with CR LF keeps an LF inside a value, one that lost
    // its CRs is read at its LFs.
    void fileLinesEndAsTheyCome_data() {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QStringList>("linie");
        QTest::newRow("CR LF") << QByteArray("[Partia]|1|\r\nuwagi\nciąg|\r\n") << QStringList{"[Partia]|1|", "uwagi\nciąg|"};
        QTest::newRow("LF only") << QByteArray("[Partia]|1|\n[PartiaG]|2|\nK1|\n") << QStringList{"[Partia]|1|", "[PartiaG]|2|", "K1|"};
        QTest::newRow("LF only, empty line") << QByteArray("a|\n\nb|") << QStringList{"a|", "", "b|"};
        QTest::newRow("CR alone") << QByteArray("a|\rb|\nc|") << QStringList{"a|", "b|\nc|"};
    }
    void fileLinesEndAsTheyCome() {
        QFETCH(QByteArray, bajty);
        QFETCH(QStringList, linie);
        test::Fixture fx;
        const QString plik = fx.local(R"(C:\Tavrel\Import\plik)");
        QDir().mkpath(QFileInfo(plik).path());
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bajty.replace("ą", "\xB9"));
        f.close();
        QCOMPARE(wymiana::CzytajLinie(plik), linie);
    }

    void paddedFields_data() {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<int>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("first") << "  [PartiaG]|123|x  " << 0 << "[PartiaG]";
        QTest::newRow("inner") << "[PartiaG]|123|x" << 2 << "x";
        QTest::newRow("missing, closed by the padding") << "a|b" << 5 << "";
        QTest::newRow("blank kept") << "a| b |c" << 1 << " b ";
    }
    void paddedFields() {
        QFETCH(QString, linia);
        QFETCH(int, pole);
        QFETCH(QString, wartosc);
        const QString p = wymiana::Pole(wymiana::Dopelnij(linia, 5), pole);
        QCOMPARE(p, wartosc);
        QVERIFY(!p.isNull());
    }

    void fieldBeyondThePaddingFails() {
        QVERIFY_THROWS_EXCEPTION(Blad, wymiana::Pole(QStringLiteral("a|b|c"), 2));
    }

    void writtenLines() {
        QCOMPARE(wymiana::ZlozLinie({"[Partia]", "a\r\nb", "", "c\rd"}), QString("[Partia]|a  b||c d|"));
        QCOMPARE(wymiana::ZnajdzSeparator({{"a", "b"}, {"c|d", "e|f"}})->wartosc, QString("c|d"));
        QVERIFY(!wymiana::ZnajdzSeparator({{"a", "b"}}));
    }

    void singleAsTheFilesWriteIt_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("fraction") << 3.2 << "3,2";
        QTest::newRow("single rounding") << double(3.2f) << "3,2";
        QTest::newRow("whole") << 36.0 << "36";
        QTest::newRow("half") << 0.5 << "0,5";
    }
    void singleAsTheFilesWriteIt() {
        QFETCH(double, v);
        QFETCH(QString, tekst);
        QCOMPARE(liczbaSingle(v), tekst);
    }

    // A column's value as every exchange file carries it.
    void columnValueAsTheFilesCarryIt_data() {
        QTest::addColumn<QString>("kolumna");
        QTest::addColumn<QVariant>("wartosc");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("a date column") << "DataPobr" << QVariant(QDate(2024, 3, 5)) << "05.03.2024";
        QTest::newRow("a date with its time, any letter case")
            << "DATAWYNIKI" << QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 30))) << "05.03.2024";
        QTest::newRow("a date stored as text") << "DataBadania" << QVariant("2024-03-05") << "05.03.2024";
        QTest::newRow("the birth date as it stands") << "DataUr" << QVariant("2021-07-01") << "2021-07-01";
        QTest::newRow("the age, a Single") << "Wiek" << QVariant(double(2.3f)) << "2,3";
        QTest::newRow("an age kept as text") << "Wiek" << QVariant("2 lata") << "2 lata";
        QTest::newRow("Null") << "DataPobr" << QVariant() << "";
        QTest::newRow("any other value as stored") << "IlProbek" << QVariant(12) << "12";
    }
    void columnValueAsTheFilesCarryIt() {
        QFETCH(QString, kolumna);
        QFETCH(QVariant, wartosc);
        QFETCH(QString, tekst);
        resetFormatDaty();
        QSqlRecord r;
        QSqlField f(kolumna, wartosc.isValid() ? wartosc.metaType() : QMetaType::fromType<QString>());
        f.setValue(wartosc);
        r.append(f);
        QCOMPARE(wymiana::TekstPola(sql::Row(r), kolumna), tekst);
    }

    void dayFolder() {
        test::Fixture fx;
        const QDate d(2024, 3, 5);
        QCOMPARE(wymiana::FolderDnia(d), QString(R"(C:\Tavrel\Eksport\20240305\)"));
        // Only the last level is made: without the export folder the folder is refused.
        QVERIFY_THROWS_EXCEPTION(Blad, wymiana::UtworzFolderDnia(d));
        QDir().mkpath(fx.local(R"(C:\Tavrel\Eksport)"));
        QCOMPARE(wymiana::UtworzFolderDnia(d), wymiana::FolderDnia(d));
        QVERIFY(QDir(fx.local(wymiana::FolderDnia(d))).exists());
    }

    // A value the code page has no byte for is named by its line and field (a sheet's field by
    // its column's name), each such character once; the Polish letters are none of them.
    void charactersTheCodePageLacks() {
        const auto z = wymiana::ZnakiSpozaStrony({"[P]|Łódź|", "1|Søren Jørgensen|ø|", "2|żółw \U0001F600|"});
        QCOMPARE(z.size(), 3);
        QCOMPARE(z[0].miejsce, QString("wiersz 2, pole 2"));
        QCOMPARE(z[0].wartosc, QString("Søren Jørgensen"));
        QCOMPARE(z[0].znaki, QStringList{"ø"});
        QCOMPARE(z[1].miejsce, QString("wiersz 2, pole 3"));
        QCOMPARE(z[2].znaki, QStringList{"\U0001F600"});  // one character, not its two halves
        const auto a = wymiana::ZnakiSpozaStrony({"NR\tNAZWISKO\t", "PL1\tJørgensen\t"}, wymiana::UkladArkusza);
        QCOMPARE(a.size(), 1);
        QCOMPARE(a[0].miejsce, QString("wiersz 2, pole NAZWISKO"));
        QVERIFY(wymiana::ZnakiSpozaStrony({"Zażółć gęślą jaźń|ZAŻÓŁĆ GĘŚLĄ JAŹŃ|"}).isEmpty());
    }

    // The exchange files' writer asks before it writes: Yes writes "?" in the letter's place,
    // No writes nothing (a file already there stays as it was) and ends the export without a
    // further box.
    void exchangeFileAsksAboutALetter_data() {
        QTest::addColumn<bool>("tak");
        QTest::newRow("written with ?") << true;
        QTest::newRow("left to correct") << false;
    }
    void exchangeFileAsksAboutALetter() {
        QFETCH(bool, tak);
        test::Fixture fx;
        const QString plik = fx.local(R"(C:\Tavrel\plik.txt)");
        fx.write(R"(C:\Tavrel\plik.txt)", "stary");
        fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        const QList<QStringList> linie{{"[Partia]", "1"}, {"Jan", "Søren Jørgensen"}};
        bool cicho = false;
        try {
            QVERIFY(!wymiana::ZapiszPola(plik, linie));
        } catch (const Blad& b) {
            cicho = wymiana::Cichy(b);
        }
        QCOMPARE(cicho, !tak);
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), tak ? QByteArray("[Partia]|1|\r\nJan|S?ren J?rgensen|\r\n") : QByteArray("stary"));
        QCOMPARE(fx.messages.entries.size(), 1);
        const msg::Box& p = fx.messages.entries[0].box;
        QCOMPARE(p.title, QString("EKSPORT DO PLIKU"));
        QCOMPARE(p.buttons, msg::Buttons::YesNo);
        QCOMPARE(p.defaultAnswer, msg::Answer::No);
        QCOMPARE(p.text, QString("Tych znaków nie można zapisać w pliku (strona kodowa Windows-1250):\n"
                                 "wiersz 2, pole 2: \"Søren Jørgensen\" (znak: ø)\n"
                                 "Czy zapisać plik ze znakiem \"?\" w ich miejscu?\n"
                                 "Nie: plik nie zostanie zapisany; popraw dane i wykonaj eksport ponownie."));
    }

    // A line its writer described names the value by the record it stands for and the
    // field by its name in the window; what the writer left undescribed keeps its number.
    void theQuestionNamesTheRecordAndTheField_data() {
        QTest::addColumn<QString>("linia");
        QTest::addColumn<QString>("rekord");
        QTest::addColumn<QStringList>("pola");
        QTest::addColumn<QString>("miejsce");
        QTest::newRow("record and field") << "PL1|Søren Jørgensen|" << "siedziba stada PL1"
                                          << QStringList{"Nr siedziby stada", "Właściciel"}
                                          << "siedziba stada PL1 – Właściciel";
        QTest::newRow("a field without its name") << "7|Jørgen|" << "partia 7" << QStringList{"Numer partii"}
                                                  << "partia 7, pole 2";
        QTest::newRow("no description") << "7|Jørgen|" << "" << QStringList{} << "wiersz 2, pole 2";
    }
    void theQuestionNamesTheRecordAndTheField() {
        QFETCH(QString, linia);
        QFETCH(QString, rekord);
        QFETCH(QStringList, pola);
        QFETCH(QString, miejsce);
        test::Fixture fx;
        wymiana::Linie l;
        l.dopisz("[Partia]|Łódź|", {"partia 7", {"", "Miejscowość"}});
        if (rekord.isEmpty()) l << linia;
        else l.dopisz(linia, {rekord, pola});
        const auto z = wymiana::ZnakiSpozaStrony(l);
        QCOMPARE(z.size(), 1);
        QCOMPARE(z[0].miejsce, miejsce);
        QVERIFY(!wymiana::ZapisacZnakiJakoPytajnik(z));
        QCOMPARE(fx.messages.texts(),
                 QStringList{"Tych znaków nie można zapisać w pliku (strona kodowa Windows-1250):\n" + miejsce + ": \"" +
                             linia.section('|', 1, 1) + "\" (znak: ø)\nCzy zapisać plik ze znakiem \"?\" w ich miejscu?\n"
                             "Nie: plik nie zostanie zapisany; popraw dane i wykonaj eksport ponownie."});
        // the descriptions follow their lines into the writer
        fx.messages.clear();
        const QString plik = fx.local(R"(C:\Tavrel\plik.txt)");
        QVERIFY_THROWS_EXCEPTION(Blad, wymiana::ZapiszLinie(plik, l));
        QVERIFY(fx.messages.texts().value(0).contains(miejsce + ": "));
        QVERIFY(!QFile::exists(plik));
    }

    // The shapes the writers build their lines in: fields described by the record their
    // number names (a plan list, a plan sheet, a Salmonella sheet under its groups' line),
    // lines each with its own description (the Salmonella report). The question names the
    // record and the field as its window or its column heading does.
    void everyShapeNamesTheRecord_data() {
        QTest::addColumn<int>("ksztalt");
        QTest::addColumn<QString>("miejsce");
        QTest::newRow("plan list") << 0 << "siedziba stada PL-1 – Nazwisko lub nazwa";
        QTest::newRow("plan sheet") << 1 << "siedziba stada PL-1 – NAZWISKOLUBNAZWA";
        QTest::newRow("sheet under a groups' line") << 2 << "ferma WNI W-7 – Nazwa podmiotu";
        QTest::newRow("sheet row without its number") << 3 << "wiersz 2, pole NAZWISKOLUBNAZWA";
        QTest::newRow("report line by line") << 4 << "STADO fermy nr 3 – Właściciel";
    }
    void everyShapeNamesTheRecord() {
        QFETCH(int, ksztalt);
        QFETCH(QString, miejsce);
        test::Fixture fx;
        const QString plik = fx.local(R"(C:\Tavrel\plik.txt)");
        const QList<QStringList> lista{{"NR_STADA", "NAZWISKOLUBNAZWA"}, {"PL-1", "Søren"}};
        switch (ksztalt) {
        case 0:
            QVERIFY_THROWS_EXCEPTION(Blad, wymiana::ZapiszPola(plik, lista, u';',
                                                              {"siedziba stada ", 0, {"Nr siedziby stada", "Nazwisko lub nazwa"}}));
            break;
        case 1:
            QVERIFY_THROWS_EXCEPTION(Blad, wymiana::ZapiszLinie(plik, wymiana::LinieArkusza(lista[0], {lista[1]},
                                                                                           {"siedziba stada ", 0}),
                                                               wymiana::UkladArkusza));
            break;
        case 2:
            QVERIFY_THROWS_EXCEPTION(Blad, wymiana::ZapiszLinie(plik, wymiana::LinieArkusza({"Podmiot"}, {{"Lp.", "WNI", "Nazwa podmiotu"}, {"1", "W-7", "Søren"}},
                                                                                           {"ferma WNI ", 1, {}, 2}),
                                                               {u'\t', 2}));
            break;
        case 3:
            QVERIFY_THROWS_EXCEPTION(Blad, wymiana::ZapiszLinie(plik, wymiana::LinieArkusza(lista[0], {{"", "Søren"}},
                                                                                           {"siedziba stada ", 0}),
                                                               wymiana::UkladArkusza));
            break;
        default:
            QVERIFY_THROWS_EXCEPTION(Blad, wymiana::ZapiszPola(plik, {{"[Raport]", "3"}, {"3", "Søren"}}, u'|',
                                                              QList<wymiana::OpisLinii>{{}, {"STADO fermy nr 3", {"Nr fermy", "Właściciel"}}}));
        }
        QCOMPARE(fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        QVERIFY2(fx.messages.texts().value(0).contains("\n" + miejsce + ": \"Søren\" (znak: ø)"),
                 qPrintable(fx.messages.texts().value(0)));
        QVERIFY(!QFile::exists(plik));
    }

    // Many such values: the first ten named, the others counted.
    void manyValuesAreCounted() {
        test::Fixture fx;
        QStringList linie;
        for (int i = 0; i < 12; ++i) linie << QString("Jørgen %1|").arg(i);
        QVERIFY(!wymiana::ZapisacZnakiJakoPytajnik(wymiana::ZnakiSpozaStrony(linie)));
        const QString t = fx.messages.texts().value(0);
        QVERIFY2(t.contains("wiersz 10, pole 1: \"Jørgen 9\"") && !t.contains("Jørgen 10"), qPrintable(t));
        QVERIFY2(t.contains("\nPozostałych takich wartości: 2.\n"), qPrintable(t));
    }

    void writerLeavesNoHalfFile() {
        test::Fixture fx;
        const QString plik = fx.local(R"(C:\Tavrel\brak\plik.txt)");
        QVERIFY_THROWS_EXCEPTION(Blad, wymiana::ZapiszLinie(plik, {"a"}));
        QVERIFY(!QFile::exists(plik));
    }
};

TAVREL_TEST(WymianaLinieTest)
#include "test_wymiana_linie.moc"
