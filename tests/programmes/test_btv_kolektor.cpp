// The bluetongue batch window's collector file (*.BTV) driven through its two buttons with
// the file dialog and the message boxes recorded: the header read into a new batch (its
// district and month checks, the practice by the veterinarian's number, the stage, a header
// that cannot be read) and the herd seats and samples read into the current batch, by hand
// or automatically after the new batch's save: the owners from the year's herd register,
// the numbering, the age, the notices shown after the import, every refusal in its words,
// an error part-way storing nothing, and "&Anuluj" dropping a pending automatic load.
#include "db/stado.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/plik_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/testmain.h"
#include "test_btv_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

const QString ZlyFormatBtv = QStringLiteral("Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!");
const QString BrakPartii = QStringLiteral(
    "Przed wczytaniem pliku należy założyć partię ręcznie lub kliknąć przycisk: 'Wczytaj nagłówek partii z pliku'\n"
    "a następnie po zaznaczeniu partii kliknąć 'Wczytaj plik'!\nPozostałe metody wczytywania danych - patrz instrukcja!");
const QString MaSiedziby = QStringLiteral("Nie można wczytywać danych do partii która posiada przypisane siedziby stad!\n"
                                          "Aby wczytać nowy plik kliknij przycisk 'Wczytaj nagłówek partii z pliku'");
const QString ZlaDataUrodzenia =
    QStringLiteral("Data urodzenia musi być mniejsza od aktualnie ustawionej daty badania/pobrania!\nPopraw!");
const QString NicNieZapisano = QStringLiteral("\nŻadne dane z wczytywanego pliku nie zostały zapisane!");
QString brakSiedziby(const QString& nr) {
    return QStringLiteral("Brak siedziby stada: ") + nr + QStringLiteral(", w planie badań!\nUzupełnij dane samodzielnie!");
}

const QString NaglowekBtv = QStringLiteral("[PARTIABTV]|1401|77|15.03.2024|2|");

// The bluetongue window with its file side, the veterinarian number 77 in Lekarz and the
// year's herd register holding one cattle herd.
struct KolektorBtv : PlikiPartii<Btv> {
    explicit KolektorBtv(const QString& kod = QStringLiteral("1401"), bool rejestr = true) : PlikiPartii(kod) {
        KolumnyZAktualizacji();
        g().BazaStale.insert("Lekarz", {{"Imie", "Jan"}, {"Nazwisko", "Kos"}, {"LekarzNr", "77"}, {"Nazwa", "Vet"},
                                        {"Miasto", "Łódź"}, {"Ulica", "Polna 1"}});
        // A herd the constants know but the register does not: the collector asks the register alone.
        g().BazaStale.insert("Gospodarstwo", {{"NrGospod", "123456789-002"}, {"Wlasciciel", "Kowal Jan"}});
        if (!rejestr) return;
        db::ComTworzBazeStado({MarzecBtv, kod, QStringLiteral("MARZEC")});
        db::OtworzBaze(db::SciezkaRoku("Stado", kod, 2024))
            .insert("BYDLO", {{"NR_STADA", "123456789-001"}, {"NAZWISKOLUBNAZWA", " Kowalski "}, {"IMIELUBNAZWASKROCONA", "Jan"},
                              {"MIEJSCOWOSC", "Nowa Wieś"}, {"ULICA", "Polna"}, {"POSESJA", "5"}, {"LOKAL", ""}});
    }
    QString pole(const QString& sql) const { return c.b().scalar(sql).toString(); }
    QString kolektor(const QStringList& linie) const { return plik(QStringLiteral("dane.BTV"), linie); }
    // The header read from a file of the given lines, "Wczytuj automatycznie" as given.
    void naglowek(const QStringList& linie, bool auto_) {
        c.check("CheckWczyt")->setChecked(auto_);
        pliki.choose(kolektor(linie));
        c.klik("ComWczytKolektor");
    }
    // The file read into the current batch through the Open dialog.
    void wczytaj(const QStringList& linie) {
        pliki.choose(kolektor(linie));
        c.klik("ComPlikKolektor");
    }
    bool ramka() const { return c.c<QGroupBox>("FramePartia")->isVisible(); }
    bool przyciski() const { return c.c<QPushButton>("ComZamk")->isEnabled(); }
};

// A file of one batch: a title line, the header, a blank line, a herd seat in the register
// with two samples (the second one's age from its birth date), a blank line, a herd seat
// the register lacks without its head count (lower-case marker) with one sample born on
// or after the sampling.
QStringList plikBtv(const QString& naglowek = NaglowekBtv) {
    return {QStringLiteral("Kolektor v2"),
            naglowek,
            QString(),
            QStringLiteral("[PARTIAG]|123456789-001|1|produkcja|20|2|1|12|3|4|"),
            QStringLiteral("K1|krowa||1.5|m-c|IND1|"),
            QStringLiteral("K2|jałówka|01.01.2024|||"),
            QStringLiteral("   "),
            QStringLiteral("[partiagbtv]|123456789-002||||x|A||||"),
            QStringLiteral("K3|byk|20.03.2024|3||")};
}

}  // namespace

class BtvKolektorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ------------------------------------------------------------ the header

    void theHeaderOpensANewBatch_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<bool>("ramka");
        QTest::addColumn<QString>("opcja");
        QTest::addColumn<QString>("lekarz");
        QTest::addColumn<QString>("dataPobr");
        QTest::newRow("whole, after other lines") << "1401" << QStringList{"Kolektor", "x|y|", NaglowekBtv, "[PARTIABTV]|1465|1|15.04.2024|3|"}
                                                  << QStringList{} << true << "OptionBad2" << "Jan Kos" << "15.03.2024";
        QTest::newRow("lower case after blanks")
            << "1401" << QStringList{"  [partiabtv]|1401|77|15.03.2024|M||x|"} << QStringList{} << true << "OptionBadM"
            << "Jan Kos" << "15.03.2024";
        QTest::newRow("another stage is the first") << "1401" << QStringList{"[PARTIABTV]|1401|77|15.03.2024|4|"}
                                                    << QStringList{} << true << "OptionBad1" << "Jan Kos" << "15.03.2024";
        QTest::newRow("an empty stage is the first") << "1401" << QStringList{"[PARTIABTV]|1401|77|15.03.2024||"}
                                                     << QStringList{} << true << "OptionBad1" << "Jan Kos" << "15.03.2024";
        QTest::newRow("an unknown veterinarian") << "1401" << QStringList{"[PARTIABTV]|1401|99|15.03.2024|1|"}
                                                 << QStringList{} << true << "OptionBad1" << "" << "15.03.2024";
        QTest::newRow("another year, the same month") << "1401" << QStringList{"[PARTIABTV]|1401|77|15.03.2023|3|"}
                                                      << QStringList{} << true << "OptionBad3" << "Jan Kos" << "15.03.2023";
        QTest::newRow("another district informs")
            << "1465" << QStringList{NaglowekBtv}
            << QStringList{"Wczytywany plik zawiera dane z kodem powiatu 1401.\nZmień kod powiatu z którym aktualnie chcesz "
                           "pracować!"}
            << true << "OptionBad2" << "Jan Kos" << "15.03.2024";
        QTest::newRow("another month closes the frame")
            << "1401" << QStringList{"[PARTIABTV]|1401|77|15.04.2024|2|"}
            << QStringList{"Wczytywany plik zawiera dane z miesiąca 04 (Kwiecień)\nW oknie głównym programu zmień datę na "
                           "miesiąc Kwiecień i wczytaj ponownie!"}
            << false << "" << "" << "";
        QTest::newRow("no header") << "1401" << QStringList{"[PARTIAG]|123456789-001|1||20|"} << QStringList{ZlyFormatBtv}
                                   << false << "" << "" << "";
        QTest::newRow("a header ending with its stage")
            << "1401" << QStringList{"[PARTIABTV]|1401|77|15.03.2024|2"}
            << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 5 Nieprawidłowe wywołanie procedury lub argument"}
            << true << "" << "Jan Kos" << "15.03.2024";
        QTest::newRow("a date that is none")
            << "1401" << QStringList{"[PARTIABTV]|1401|77|15.13.2024|2|"}
            << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 13 Niezgodność typów"} << true << "OptionBad2"
            << "Jan Kos" << "15.13.2024";
    }
    void theHeaderOpensANewBatch() {
        QFETCH(QString, kod);
        QFETCH(QStringList, linie);
        QFETCH(bool, ramka);
        QFETCH(QString, opcja);
        QFETCH(QString, lekarz);
        KolektorBtv w(kod);
        w.c.otworz();
        w.naglowek(linie, true);
        QTEST(w.c.komunikaty().texts(), "teksty");
        QCOMPARE(w.ramka(), ramka);
        QCOMPARE(w.c.ile("Partia"), 0);
        // the Open dialog lists the collector's files
        QCOMPARE(w.pliki.dialogs.size(), 1);
        QVERIFY(desktop::filtrPokazuje(w.pliki.dialogs[0].filter, QStringLiteral("dane.BTV")));
        // armed only when the header was taken whole
        const bool uzbrojone = ramka && w.c.komunikaty().titles().value(0) != QLatin1String("IMPORT");
        QCOMPARE(w.c.okno->TrybWczytania, uzbrojone ? QStringLiteral("WczytAutoKolektor") : QString());
        QCOMPARE(w.c.check("CheckNast")->isEnabled(), !uzbrojone);
        if (!ramka) {
            QVERIFY(w.przyciski());
            return;
        }
        QCOMPARE(w.c.e("TextNrPartii")->text(), QStringLiteral("1"));
        QCOMPARE(w.c.e("TextPowiat")->text(), QStringLiteral("1401"));
        QTEST(w.c.e("TextDataPobr")->text(), "dataPobr");
        QCOMPARE(w.c.combo("ComboLekarz")->currentText(), lekarz);
        QCOMPARE(w.c.combo("ComboLecznica")->currentText(),
                 lekarz.isEmpty() ? QString() : QString("Vet") + QChar(0x2014) + "Łódź" + QChar(0x2014) + "Polna 1");
        for (const char* o : {"OptionBad1", "OptionBad2", "OptionBad3", "OptionBadM"})
            QCOMPARE(w.c.c<QRadioButton>(o)->isChecked(), opcja == QLatin1String(o));
        QVERIFY(!w.przyciski());
    }

    void cancellingTheDialogChangesNothing() {
        KolektorBtv w;
        w.c.partia(3);
        w.c.otworz();
        w.c.klik("ComWczytKolektor");
        w.c.klik("ComPlikKolektor");
        QCOMPARE(w.pliki.dialogs.size(), 2);
        QVERIFY(w.c.komunikaty().entries.isEmpty());
        QVERIFY(!w.ramka());
        QVERIFY(w.przyciski());
        QCOMPARE(w.c.ile("PartiaG"), 0);
    }

    // ------------------------------------------------------------ the contents

    // The header, the batch saved, and the rest of the same file read into it without a
    // second dialog: the notices come after the herd seats are stored and shown.
    void theSavedBatchTakesTheFileAutomatically() {
        KolektorBtv w;
        w.c.partia(2);
        w.c.siedziba(57, 2, QStringLiteral("999999999-001"));
        w.c.probka(57, 1, QStringLiteral("K0"));
        w.c.otworz();
        w.naglowek(plikBtv(), true);
        QCOMPARE(w.c.okno->TrybWczytania, QStringLiteral("WczytAutoKolektor"));
        QList<int> siedzibWTrakcie;
        QList<bool> czekanieWTrakcie;
        w.c.komunikaty().onBox = [&](const msg::Box&) -> std::optional<msg::Answer> {
            siedzibWTrakcie << w.c.okno->zrodloSiedzib()->ile();
            czekanieWTrakcie << w.c.c<QWidget>("FrameCzekaj")->isVisible();
            return std::nullopt;
        };
        w.c.klik("ComZapiszFr");
        QCOMPARE(w.pliki.dialogs.size(), 1);
        QCOMPARE(w.c.komunikaty().texts(),
                 (QStringList{brakSiedziby("123456789-002"), wspolne::KomunikatStarejWersji, ZlaDataUrodzenia}));
        QCOMPARE(w.c.komunikaty().titles(), (QStringList{"INFORMACJA", "INFORMACJA", "OSTRZEŻENIE"}));
        QCOMPARE(siedzibWTrakcie, (QList<int>{2, 2, 2}));
        QCOMPARE(czekanieWTrakcie, (QList<bool>{false, false, false}));
        QCOMPARE(w.c.okno->TrybWczytania, QString());
        QVERIFY(w.przyciski());
        // the new batch 3, its herd seats after the month's highest id
        QCOMPARE(w.pole("SELECT LEKARZ FROM Partia WHERE Partia = 3"), QStringLiteral("Jan Kos"));
        QCOMPARE(w.pole("SELECT BadanieNr FROM Partia WHERE Partia = 3"), QStringLiteral("2"));
        const auto s = w.c.b().select("SELECT * FROM PartiaG WHERE Partia = 3 ORDER BY PartiaG");
        QCOMPARE(s.size(), 2);
        QCOMPARE(s[0].value("PartiaG").toInt(), 58);
        QCOMPARE(s[0].text("NrGospod"), QStringLiteral("123456789-001"));
        QCOMPARE(s[0].text("Wlasciciel"), QStringLiteral("Kowalski Jan"));
        QCOMPARE(s[0].text("MiejscowoscPobr") + "/" + s[0].text("MiejscowoscPobr1"), QStringLiteral("Nowa Wieś/Nowa Wieś"));
        QCOMPARE(s[0].text("NrPosesja") + "/" + s[0].text("NrPosesja1"), QStringLiteral("Polna 5 /Polna 5 "));
        QCOMPARE(s[0].text("Ogolem") + "/" + s[0].text("Budynkow") + "/" + s[0].text("BudynekNr") + "/" + s[0].text("WBudynku"),
                 QStringLiteral("20/2/1/12"));
        QCOMPARE(s[1].value("PartiaG").toInt(), 59);
        QCOMPARE(s[1].text("NrGospod"), QStringLiteral("123456789-002"));
        // known to the constants only: the register alone is asked
        QCOMPARE(s[1].text("Wlasciciel"), QString());
        for (const char* k : {"Ogolem", "Budynkow", "BudynekNr", "WBudynku", "Uwagi", "Obserwowane"})
            QVERIFY2(s[1].value(k).isNull(), k);
        const auto p = w.c.b().select("SELECT * FROM Badanie WHERE PartiaG > 57 ORDER BY NrProbki");
        QCOMPARE(p.size(), 3);
        QStringList numery, wiek;
        for (const sql::Row& r : p) {
            numery << r.text("PartiaG") + ":" + r.text("NrStado") + "/" + r.text("NrProbki");
            wiek << r.text("KodKreskowy") + " " + r.text("Plec") + " " + (r.value("Wiek").isNull() ? "-" : QString::number(r.value("Wiek").toDouble())) + " " + r.text("WiekTyp");
            // neither species nor ear tag from a collector
            QVERIFY(r.value("Gatunek").isNull());
            QVERIFY(r.value("NrKolczyka").isNull());
        }
        QCOMPARE(numery, (QStringList{"58:1/1", "58:2/2", "59:1/3"}));
        // the point read as a comma; the age from the birth date; a birth date not before
        // the sampling: the warning, no age, the unit as read
        QCOMPARE(wiek, (QStringList{"K1 krowa 1.5 m-c", "K2 jałówka 2 m-c", "K3 byk - "}));
        // the herd-seat list shows them, the last current
        QCOMPARE(w.c.okno->zrodloPartii()->tekst(QStringLiteral("Partia")), QStringLiteral("3"));
        QCOMPARE(w.c.kolumna("DBGridPartiaG", 0).size(), 2);
        QCOMPARE(w.c.okno->zrodloSiedzib()->tekst(QStringLiteral("PartiaG")), QStringLiteral("59"));
        QCOMPARE(w.c.c<QLabel>("LabPartiaG")->text(), QStringLiteral("59"));
    }

    // Read by hand into a batch of the month: the header is not compared with it.
    void theContentsGoIntoTheCurrentBatch_data() {
        QTest::addColumn<QString>("naglowek");
        QTest::newRow("the same") << NaglowekBtv;
        QTest::newRow("another month and district") << QStringLiteral("[PARTIABTV]|1465|1|15.04.2023|3|");
    }
    void theContentsGoIntoTheCurrentBatch() {
        QFETCH(QString, naglowek);
        KolektorBtv w;
        w.c.partia(4, {{"DataPobr", QDate(2024, 3, 20)}});
        w.c.otworz();
        w.wczytaj(plikBtv(naglowek));
        QCOMPARE(w.c.komunikaty().texts(), (QStringList{brakSiedziby("123456789-002"), wspolne::KomunikatStarejWersji,
                                                         ZlaDataUrodzenia}));
        QCOMPARE(w.c.ile("Partia"), 1);
        QCOMPARE(w.pole("SELECT count(*) FROM PartiaG WHERE Partia = 4"), QStringLiteral("2"));
        QCOMPARE(w.pole("SELECT BadanieNr FROM Partia"), QStringLiteral("1"));
        // the age from the birth date at the batch's sampling date
        QCOMPARE(w.c.b().scalar("SELECT Wiek FROM Badanie WHERE KodKreskowy = 'K2'").toDouble(), 2.0);
        QCOMPARE(w.pole("SELECT WiekTyp FROM Badanie WHERE KodKreskowy = 'K2'"), QStringLiteral("m-c"));
        QCOMPARE(w.c.c<QLineEdit>("TextNrPartiiG")->text(), QStringLiteral("2"));
    }

    void theContentsRefuse_data() {
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("no header") << plikBtv().mid(3) << QStringList{ZlyFormatBtv} << "WCZYTYWANIE";
        QTest::newRow("a header alone") << QStringList{NaglowekBtv, ""} << QStringList{} << "";
        QTest::newRow("a sample before the first herd seat")
            << QStringList{NaglowekBtv, "K1|krowa||1|lat|"}
            << QStringList{"Błąd wczytania! Poinformuj dostawcę programu! 5 wiersz 2: Wiersz próbki przed pierwszą siedzibą "
                           "stada: K1|krowa||1|lat|" +
                           NicNieZapisano}
            << "IMPORT";
        QTest::newRow("a second header")
            << plikBtv() + QStringList{"[PARTIABTV]|1401|77|16.03.2024|1|", "[PARTIAG]|123456789-001|||5|"}
            << QStringList{brakSiedziby("123456789-002"), wspolne::KomunikatStarejWersji, ZlaDataUrodzenia,
                           "Błąd wczytania! Poinformuj dostawcę programu! 5 wiersz 10: Drugi nagłówek partii w pliku: "
                           "[PARTIABTV]|1401|77|16.03.2024|1|" +
                           NicNieZapisano}
            << "IMPORT";
        // the last herd number does not fit its column: the notices before it, then the error
        QTest::newRow("a value too long at the end")
            << plikBtv() + QStringList{"[PARTIAG]|123456789-0011234|||5|"}
            << QStringList{brakSiedziby("123456789-002"), wspolne::KomunikatStarejWersji, ZlaDataUrodzenia,
                           brakSiedziby("123456789-0011234")}
            << "IMPORT";
    }
    void theContentsRefuse() {
        QFETCH(QStringList, linie);
        QFETCH(QStringList, teksty);
        QFETCH(QString, tytul);
        KolektorBtv w;
        w.c.partia(4);
        w.c.otworz();
        w.wczytaj(linie);
        const QStringList wszystkie = w.c.komunikaty().texts();
        if (tytul == QLatin1String("IMPORT") && teksty.last().startsWith(QLatin1String("Brak"))) {
            // a database's own description follows the number
            QCOMPARE(wszystkie.mid(0, teksty.size()), teksty);
            QCOMPARE(wszystkie.size(), teksty.size() + 1);
            QVERIFY2(wszystkie.last().startsWith("Błąd wczytania! Poinformuj dostawcę programu! 3163"), qPrintable(wszystkie.last()));
            QVERIFY(wszystkie.last().endsWith(NicNieZapisano));
        } else {
            QCOMPARE(wszystkie, teksty);
        }
        if (!tytul.isEmpty()) QCOMPARE(w.c.komunikaty().titles().last(), tytul);
        QCOMPARE(w.c.ile("PartiaG"), 0);
        QCOMPARE(w.c.ile("Badanie"), 0);
        QVERIFY(w.przyciski());
        QVERIFY(w.c.c<QWidget>("FrameCzekaj")->isHidden());
    }

    void theBatchMustBeEmpty_data() {
        QTest::addColumn<bool>("partia");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("no batch") << false << BrakPartii;
        QTest::newRow("a batch with herd seats") << true << MaSiedziby;
    }
    void theBatchMustBeEmpty() {
        QFETCH(bool, partia);
        QFETCH(QString, tekst);
        KolektorBtv w;
        if (partia) {
            w.c.partia(4);
            w.c.siedziba(1, 4, QStringLiteral("123456789-001"));
        }
        w.c.otworz();
        w.c.klik("ComPlikKolektor");
        QCOMPARE(w.c.komunikaty().texts(), QStringList{tekst});
        QCOMPARE(w.c.komunikaty().titles(), QStringList{"INFORMACJA"});
        QVERIFY(w.pliki.dialogs.isEmpty());
        QVERIFY(w.przyciski());
    }

    void aMissingHerdRegisterStoresNothing() {
        KolektorBtv w(QStringLiteral("1401"), false);
        w.c.partia(4);
        w.c.otworz();
        w.wczytaj(plikBtv());
        QCOMPARE(w.c.komunikaty().titles(), QStringList{"IMPORT"});
        QVERIFY(w.c.komunikaty().texts().first().startsWith("Błąd wczytania! Poinformuj dostawcę programu! 3024"));
        QCOMPARE(w.c.ile("PartiaG"), 0);
    }

    // A failing automatic load: the batch stays saved, empty, and nothing is pending.
    void aFailedAutomaticLoadClearsThePendingLoad() {
        KolektorBtv w;
        w.c.otworz();
        w.naglowek({NaglowekBtv, "K1|krowa||1|lat|"}, true);
        w.c.klik("ComZapiszFr");
        QCOMPARE(w.c.komunikaty().titles(), QStringList{"IMPORT"});
        QCOMPARE(w.c.okno->TrybWczytania, QString());
        QCOMPARE(w.c.ile("Partia"), 1);
        QCOMPARE(w.c.ile("PartiaG"), 0);
        QVERIFY(w.przyciski());
    }

    // Unticked: the header only fills the frame; the save reads nothing.
    void withoutTheAutomaticLoadTheSaveReadsNothing() {
        KolektorBtv w;
        w.c.otworz();
        w.naglowek(plikBtv(), false);
        QCOMPARE(w.c.okno->TrybWczytania, QString());
        QVERIFY(w.c.check("CheckNast")->isEnabled());
        w.c.klik("ComZapiszFr");
        QCOMPARE(w.pliki.dialogs.size(), 1);
        QCOMPARE(w.c.ile("Partia"), 1);
        QCOMPARE(w.c.ile("PartiaG"), 0);
    }

    void cancellingTheHeaderBatchDropsThePendingLoad() {
        KolektorBtv w;
        w.c.otworz();
        w.naglowek(plikBtv(), true);
        QCOMPARE(w.c.okno->TrybWczytania, QStringLiteral("WczytAutoKolektor"));
        w.c.klik("ComAnulujFr");
        QCOMPARE(w.c.okno->TrybWczytania, QString());
        QVERIFY(!w.ramka());
        // a batch added and saved by hand afterwards reads no file
        w.c.klik("ComDodajPr");
        w.c.c<QRadioButton>("OptionBad1")->setChecked(true);
        w.c.klik("ComZapiszFr");
        QCOMPARE(w.pliki.dialogs.size(), 1);
        QCOMPARE(w.c.ile("Partia"), 1);
        QCOMPARE(w.c.ile("PartiaG"), 0);
        QVERIFY(w.c.komunikaty().entries.isEmpty());
    }
};

TAVREL_TEST(BtvKolektorTest)
#include "test_btv_kolektor.moc"
