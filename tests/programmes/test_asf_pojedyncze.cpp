// The rules of the single ASF sample register against the year's ASF file (also on the
// server): the kinds, the frame's tests in their order, the save's ear-tag warning and
// renumbering inside one write, the sample file's bytes against a checked-in file and its
// refusal of "|", the result file read by sample identifier as one transaction, and the
// printouts' work table and texts.
#include "core/exchange/linie.h"
#include "db/programy/tabele_programow.h"
#include "platform/codepage.h"
#include "programmes/asf/FormMapa.h"
#include "programmes/asf/mapa_asf14.h"
#include "programmes/asf/pojedyncze_asf14.h"
#include "support/strona.h"
#include "support/testmain.h"
#include "test_asf_pojedyncze_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::asf;
using namespace tavrel::test;

namespace {

const QString ZnakCR = QStringLiteral("\r");

// The frame of a sample that passes every test, by control.
QMap<QString, QString> dobraRamka() {
    // Every entry is what a test lets through, so a row of the table test changes only the
    // controls it names and the first failure comes from that change. The empty strings are part
    // of the good case: the zone, the age in years and the ELISA and INNE counts may stay empty,
    // while the municipality, the notifying party, the kind of examination and the state of decay
    // may not.
    return {{"TextNrProbki", "5"},        {"ComboStrefaProgramu", ""}, {"TextWiekLat", ""},
            {"TextWiekMc", "3"},          {"TextDataPobr", "14.03.2015"}, {"TextLiczbaBadanPCR", "1"},
            {"TextLiczbaBadanELISA", ""}, {"TextLiczbaBadanINNE", ""},  {"TextUwagi", "uwagi"},
            {"TextDanePlatnika", "Skarb"}, {"TextGmina", "Dobra"},     {"TextPodmiot", "Gmina"},
            {"ComboRodzajBadania", "monitorig/badanie kontrolne"},     {"ComboStopienRozkladu", "kości"}};
}

// A result file's lines: the header of district 1415, year 2015, report "SPR/7" of 20.03.2015.
QStringList wynikiAsf(const QStringList& probki, const QString& powiat = QStringLiteral("1415"),
                   const QString& rok = QStringLiteral("2015-03-20"), const QString& data = QStringLiteral("20.03.2015")) {
    return QStringList{QStringLiteral("naglowek programu"),
                       QStringLiteral("[WynikPartiaASF]|%1|%2|||||||||%3|||SPR/7|").arg(rok, powiat, data),
                       QStringLiteral("[PartiaG]|cokolwiek|")} +
           probki;
}
// The first two fields are plain numbers, the third is the identifier, and the run of empty fields
// puts the PCR and ELISA results at their places near the end. Dropping or adding one separator
// would move both results to other fields. All three values go into one arg() call, so a percent
// sign in one of them is not taken for a placeholder.
QString liniaWyniku(const QString& ident, const QString& pcr, const QString& elisa) {
    return QStringLiteral("1|1|%1||||||||||||%2|%3").arg(ident, pcr, elisa);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a twin ending in _data once for every
// row the twin adds. QFETCH finds a column by its name and type, so a renamed column must be
// renamed in both. Tests that need a register build their own Pojedyncze, while the constant and
// work databases are reached through g(); a test that depends on their content sets it first.
class AsfPojedynczeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only the two exact spellings of each item count: "PADŁY" and "padły" are found, "Padły" is
    // not. One last letter separates the dead wild boar (PADŁY, ASFDP) from the dead pig (PADŁA,
    // ASFSP), so a looser match could put a sample in the wrong table. The table name ASFSZ is
    // plain ASCII while its code "ASF SŻ" keeps the Polish letter.
    void kindsByTheirListItemsInCapitalsOrLowerCase_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("kod");
        QTest::newRow("ODSTRZELONY") << "ODSTRZELONY" << "ASFDO" << "ASF DO";
        QTest::newRow("odstrzelony") << "odstrzelony" << "ASFDO" << "ASF DO";
        QTest::newRow("PADŁY") << "PADŁY" << "ASFDP" << "ASF DP";
        QTest::newRow("padły") << "padły" << "ASFDP" << "ASF DP";
        QTest::newRow("PRZYŻYCIOWO") << "PRZYŻYCIOWO" << "ASFSZ" << "ASF SŻ";
        QTest::newRow("przyżyciowo") << "przyżyciowo" << "ASFSZ" << "ASF SŻ";
        QTest::newRow("PADŁA") << "PADŁA" << "ASFSP" << "ASF SP";
        QTest::newRow("padła") << "padła" << "ASFSP" << "ASF SP";
        QTest::newRow("Padły") << "Padły" << "" << "";
        QTest::newRow("pusty") << "" << "" << "";
    }
    // A null pointer is the answer for an unknown text; it is compared here as two empty strings,
    // which is what the last two rows expect. The short code is the last two characters of the
    // full one, so "ASF SŻ" gives "SŻ"; Ż counts as one QChar.
    void kindsByTheirListItemsInCapitalsOrLowerCase() {
        QFETCH(QString, tekst);
        QFETCH(QString, tabela);
        QFETCH(QString, kod);
        const RodzajProbkiAsf* r = RodzajZPozycji(tekst);
        QCOMPARE(r ? r->tabela : QString(), tabela);
        QCOMPARE(r ? r->kodAsf : QString(), kod);
        if (r) QCOMPARE(KodRodzaju(r->kodAsf), r->kodAsf.right(2));
    }

    // The file's positions 1..82 each once; the result columns and nothing else left out.
    void everyColumnHasItsControlAndTheFileEachPositionOnce() {
        // Position 0 marks a column that is not written to the sample file. Several columns share
        // it, so it is collected by name and spared the duplicate check that every other position
        // must pass.
        QSet<int> pozycje;
        QStringList poza;
        for (const wspolne::PolePojedynczej& p : PolaProbkiAsf()) {
            QVERIFY(!p.kontrolka.isEmpty());
            if (p.wPliku == 0) poza << p.kolumna;
            else QVERIFY2(!pozycje.contains(p.wPliku), qPrintable(p.kolumna));
            // The 0 of the result columns goes into the set as well. With 82 real positions the
            // set holds 83 members, which is why one is taken off before the comparison below.
            pozycje.insert(p.wPliku);
        }
        QCOMPARE(pozycje.size() - 1, 82);
        // The comparison depends on order too, so the three result columns must keep this sequence
        // in the field list. Together with the 82 written positions they make the 85 entries
        // checked next.
        QCOMPARE(poza, QStringList({"WynikPCR", "WynikELISA", "WynikINNE"}));
        QCOMPARE(PolaProbkiAsf().size(), 85);
        QStringList kolumny;
        // The field list and the table definition are kept in different places. Looking up each
        // mapped column in the definition catches a name that was changed in only one of them.
        for (const sql::Column& k : db::programy::ProbkaASF14(QStringLiteral("ASFDO")).columns) kolumny << k.name;
        for (const wspolne::PolePojedynczej& p : PolaProbkiAsf()) QVERIFY2(kolumny.contains(p.kolumna), qPrintable(p.kolumna));
        // one box, two columns: the dead pig's findings apart
        auto ma = [](const QString& t, const char* k) {
            for (const auto& p : PolaRamkiAsf(t))
                if (p.kolumna == QLatin1String(k)) return true;
            return false;
        };
        // Both halves are needed: a frame that offered both columns for a kind would pass a check
        // for presence alone, yet the one box would then have two columns to fill.
        QVERIFY(ma("ASFSP", "ZmianyAnatomopatologiczne") && !ma("ASFSP", "ZmianySekcyjne"));
        QVERIFY(ma("ASFDP", "ZmianySekcyjne") && !ma("ASFDP", "ZmianyAnatomopatologiczne"));
    }

    // The row names carry the number of the test they aim at, and the first test that fails
    // decides the message and the control. In rows that expect no message the last column is only
    // a filler, as the icon is compared only when there is a message. Tests 1 to 11 expect the
    // information icon, 12 to 15 another one.
    void theFramesTestsInTheirOrder_data() {
        QTest::addColumn<QStringList>("zmiany");  // control, text, control, text ...
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<bool>("informacja");
        // Test 1 catches only a number that is truly empty. Two spaces or "5a" get past it and are
        // stopped here because they are not a number, and so is 32768, one more than the largest
        // signed 16-bit value; 32767 itself still passes.
        const QString nr2 = QStringLiteral("Nieprawidłowy nr próbki!\rWpisz cyfrę jako kolejny nr próbki!");
        const QString strefa = QStringLiteral("Wybierz prawidłową wartość z listy rozwijanej: Strefa programu");
        QTest::newRow("dobra") << QStringList{} << "" << "" << true;
        QTest::newRow("1 pusty nr") << QStringList{"TextNrProbki", ""} << "Wprowadź nr próbki!" << "TextNrProbki" << true;
        // Two faults at once fix the order: the municipality is empty too, but the message must be
        // the one about the sample number.
        QTest::newRow("1 przed 12") << QStringList{"TextNrProbki", "", "TextGmina", ""} << "Wprowadź nr próbki!"
                                    << "TextNrProbki" << true;
        QTest::newRow("2 spacje") << QStringList{"TextNrProbki", "  "} << nr2 << "TextNrProbki" << true;
        QTest::newRow("2 litery") << QStringList{"TextNrProbki", "5a"} << nr2 << "TextNrProbki" << true;
        QTest::newRow("2 ponad 32767") << QStringList{"TextNrProbki", "32768"} << nr2 << "TextNrProbki" << true;
        QTest::newRow("2 32767") << QStringList{"TextNrProbki", "32767"} << "" << "" << true;
        QTest::newRow("3 wielka litera") << QStringList{"ComboStrefaProgramu", "Obszar objęty ograniczeniami I (niebieski)"}
                                         << strefa << "ComboStrefaProgramu" << true;
        // A leading capital is not in itself the reason for a refusal: this text starts with one
        // and passes, while the capital "Obszar objęty ograniczeniami I (niebieski)" of the row
        // above is refused. An empty zone passes as well, as the good frame shows.
        QTest::newRow("3 spoza listy") << QStringList{"ComboStrefaProgramu", "Obszar wolny od ASF (biały)"} << "" << ""
                                       << true;
        QTest::newRow("3 z listy") << QStringList{"ComboStrefaProgramu", "obszar objęty ograniczeniami II (różowy)"} << ""
                                   << "" << true;
        // An optional number may be empty but not blank: the good frame has "" for the years and
        // passes, while a single space is content that is not a number and is refused. The same
        // holds for the ELISA count in row 8.
        QTest::newRow("4") << QStringList{"TextWiekLat", " "} << "Błędny wiek! Popraw!" << "TextWiekLat" << true;
        QTest::newRow("5") << QStringList{"TextWiekMc", "x"} << "Błędny wiek! Popraw!" << "TextWiekMc" << true;
        // The text has the right shape but names a day that February does not have, so the test
        // must ask the calendar and not just the pattern.
        QTest::newRow("6") << QStringList{"TextDataPobr", "31.02.2015"} << "Wybierz datę pobrania!" << "TextDataPobr" << true;
        QTest::newRow("7") << QStringList{"TextLiczbaBadanPCR", "dwa"} << "Błędna liczba badań PCR! Popraw!"
                           << "TextLiczbaBadanPCR" << true;
        QTest::newRow("8") << QStringList{"TextLiczbaBadanELISA", " "} << "Błędna liczba badań ELISA! Popraw!"
                           << "TextLiczbaBadanELISA" << true;
        QTest::newRow("9") << QStringList{"TextLiczbaBadanINNE", "?"} << "Błędna liczba badań INNE! Popraw!"
                           << "TextLiczbaBadanINNE" << true;
        QTest::newRow("10") << QStringList{"TextUwagi", "a;b"} << "W polu uwagi nie może znajdować się średnik!\rPopraw!"
                            << "TextUwagi" << true;
        QTest::newRow("11") << QStringList{"TextDanePlatnika", ";"}
                            << "W polu 'Dane płatnika' nie może znajdować się średnik!\rPopraw!" << "TextDanePlatnika" << true;
        QTest::newRow("12") << QStringList{"TextGmina", ""} << "Wpisz gminę!" << "TextGmina" << false;
        // Tests 12 to 15 ask only whether the text is empty, without trimming it, so one space is
        // enough for the municipality to pass. Adding a trim to the check would change this
        // result.
        QTest::newRow("12 spacja to nie pusto") << QStringList{"TextGmina", " "} << "" << "" << true;
        QTest::newRow("13") << QStringList{"TextPodmiot", ""}
                            << "Wpisz dane podmiotu, który powiadomił o znalezieniu, dokonaniu odstrzału lub odłowu zwierząt!"
                            << "TextPodmiot" << false;
        QTest::newRow("14") << QStringList{"ComboRodzajBadania", ""} << "Wybierz rodzaj badania!" << "ComboRodzajBadania"
                            << false;
        QTest::newRow("15") << QStringList{"ComboStopienRozkladu", ""}
                            << "Wybierz stopień rozkładu zwierzęcia!\rOpcję 'nie dotyczy' wybieramy w przypadku pobrania "
                               "próbki od zwierzęcia żywego!"
                            << "ComboStopienRozkladu" << false;
    }
    // A fresh good frame is made for each row, so no change carries over to the next.
    // SprawdzProbke reads the controls through the function it is given, which lets the test run
    // without a window; a control missing from the map reads as an empty string. An empty optional
    // means that every test passed.
    void theFramesTestsInTheirOrder() {
        QFETCH(QStringList, zmiany);
        QFETCH(QString, komunikat);
        QFETCH(QString, kontrolka);
        QFETCH(bool, informacja);
        QMap<QString, QString> r = dobraRamka();
        // The list holds pairs of control and new text, hence the step of two; the bound i + 1
        // keeps the last read inside a list of odd length.
        for (int i = 0; i + 1 < zmiany.size(); i += 2) r[zmiany[i]] = zmiany[i + 1];
        const auto o = SprawdzProbke([&](const QString& k) { return r.value(k); });
        QCOMPARE(o ? o->okno.text : QString(), komunikat);
        QCOMPARE(o ? o->pole : QString(), kontrolka);
        if (o) QCOMPARE(o->okno.icon == msg::Icon::Information, informacja);
    }

    // A new number another row holds: the highest + 1, silently; a tag another row holds:
    // the warning naming the first such row; an empty tag and the row itself pass.
    void theSaveRenumbersAndWarnsInsideOneWrite_data() {
        // The register behind these rows holds the numbers 41, 3, 12 and 5, with PL7 on 3 and 12,
        // Y on 5 and an empty tag on 41. A taken number therefore becomes 41 + 1 = 42, and the
        // warning must name 3 although 12 has the same tag.
        QTest::addColumn<bool>("nowa");
        QTest::addColumn<QString>("nr");          // typed
        QTest::addColumn<QString>("poprzedni");   // of the row under correction (nr 5)
        QTest::addColumn<QString>("kolczyk");
        QTest::addColumn<int>("zapisany");
        QTest::addColumn<QString>("ostrzezenie");
        const QString tag = QStringLiteral("Wartość pola 'Nr Kolczyka/tatuażu/plomby': PL7\rjuż istnieje w próbce nr: 3");
        QTest::newRow("nowa wolna") << true << "9" << "" << "X" << 9 << "";
        QTest::newRow("nowa zajęta") << true << "5" << "" << "X" << 42 << "";
        QTest::newRow("nowa kolczyk") << true << "9" << "" << "PL7" << 9 << tag;
        // Sample 41 has an empty tag too, so comparing tags without leaving out empty ones would
        // give a warning here.
        QTest::newRow("nowa pusty kolczyk") << true << "9" << "" << "" << 9 << "";
        // With the number unchanged no warning is expected, even though samples 3 and 12 hold PL7.
        // The last row gives the same tag along with a new free number, 8, and there the warning
        // does come.
        QTest::newRow("korekta ten sam nr") << false << "5" << "5" << "PL7" << 5 << "";
        // The typed and the previous number are compared as numbers, not as text. Compared as
        // text, "05" would look like a new number that is already taken by the row itself, and the
        // sample would move to 42.
        QTest::newRow("korekta 05 to 5") << false << "05" << "5" << "Y" << 5 << "";
        QTest::newRow("korekta na zajęty") << false << "3" << "5" << "Y" << 42 << "";
        // The tag Y belongs to the very row being corrected. The search for duplicates has to
        // leave that row out, otherwise each renumbering of a tagged sample would warn about
        // itself.
        QTest::newRow("korekta na wolny, swój kolczyk") << false << "8" << "5" << "Y" << 8 << "";
        QTest::newRow("korekta na wolny, cudzy kolczyk") << false << "8" << "5" << "PL7" << 8 << tag;
    }
    void theSaveRenumbersAndWarnsInsideOneWrite() {
        QFETCH(bool, nowa);
        QFETCH(QString, nr);
        QFETCH(QString, poprzedni);
        QFETCH(QString, kolczyk);
        QFETCH(int, zapisany);
        QFETCH(QString, ostrzezenie);
        Pojedyncze p;
        // The highest number is inserted first and the samples with the shared tag later, so the
        // expected 42 cannot come from the last row inserted or from the count of rows.
        p.probka("ASFDO", 41, {{"NrKolczykaTatuazu", ""}});
        p.probka("ASFDO", 3, {{"NrKolczykaTatuazu", "PL7"}});
        p.probka("ASFDO", 12, {{"NrKolczykaTatuazu", "PL7"}});
        const qint64 piec = p.probka("ASFDO", 5, {{"NrKolczykaTatuazu", "Y"}});
        // If the highest number were sought over all kinds, this 42 would make the next one 43 and
        // the renumbering rows would fail.
        p.probka("ASFDP", 42);  // another kind numbers apart
        const QVariantMap w{{"NrKolczykaTatuazu", kolczyk}, {"Gmina", "Nowa"}, {"KodWoj", "14"}};
        // The last argument is the identifier of the row under correction, or -1 for a new sample.
        // The number goes in as typed; the one actually stored comes back in z.nr, and a caller
        // has to use that one afterwards.
        const ZapisProbkiAsf z = ZapiszProbkeAsf(p.b(), "ASFDO", w, nr, nowa, poprzedni, nowa ? -1 : piec);
        QCOMPARE(z.nr, zapisany);
        QCOMPARE(z.ostrzezenie, ostrzezenie);
        // A new sample adds a fifth row, while a correction must change the existing one and leave
        // four. The look-up by the returned number then shows that the row with that number
        // received the new values.
        QCOMPARE(p.ile("ASFDO"), nowa ? 5 : 4);
        QCOMPARE(p.wiersz("ASFDO", zapisany)->text("Gmina"), QStringLiteral("Nowa"));
        // The warning comes back as text and no message box opens during the save, so it is left
        // to the caller to show it.
        QVERIFY(p.s.fx.messages.entries.isEmpty());
    }

    // Past 32767 the renumbering fails (6) and nothing is written.
    void aNumberPastTheColumnsRangeWritesNothing() {
        Pojedyncze p;
        // The number asked for, 7, is taken by the next sample, which forces the renumbering; the
        // highest is 32767, so the next would be 32768. A free number would not bring the save to
        // this point.
        p.probka("ASFSZ", 32767);
        p.probka("ASFSZ", 7);
        try {
            ZapiszProbkeAsf(p.b(), "ASFSZ", {{"Gmina", "X"}}, "7", true, "", -1);
            QFAIL("bez błędu");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, 6);
        }
        QCOMPARE(p.ile("ASFSZ"), 2);
    }

    // The file of the fixture's pig sample equals the checked-in bytes: two lines, CR LF,
    // Windows-1250, "SŻ" in the marker line and the name, each replacement rule.
    void theSampleFileEqualsTheCheckedInFile() {
        Pojedyncze p;
        // The fixture row is the pig sample number 27 of district 1415; the name, the subject and
        // the checked-in file below all depend on its values, so a change to the fixture needs a
        // new reference file as well.
        p.b().insert("ASFSZ", WierszProbkiSz());
        const auto r = p.wiersz("ASFSZ", 27);
        QCOMPARE(NazwaPlikuProbkiAsf(*r, "SŻ"), QStringLiteral("ASF-1415-2015-SŻ-27"));
        const QStringList l = LiniePlikuProbkiAsf(*r, "SŻ");
        QCOMPARE(l.size(), 2);
        // The second line is the data line. Its 82 separators agree with the 82 file positions
        // counted in the test of the field list, so a field added there alters this number and the
        // reference file.
        QCOMPARE(l[1].count(u'|'), 82);
        QVERIFY(!SeparatorProbkiAsf(*r));
        // The lines go through the real writer to disk and are read back, so the comparison covers
        // the encoding and the line ends too, which the strings in memory would not show.
        const QString plik = p.eksport(NazwaPlikuProbkiAsf(*r, "SŻ"));
        wymiana::ZapiszLinie(plik, l);
        QCOMPARE(czytaj(plik), czytaj(Dane("probka_asf_sz.txt")));
        QCOMPARE(TematProbkiAsf(*r), QStringLiteral("ASF-DZIKI, Powiat: Łódź, data pobrania: 14.03.2015, nr próbki: 27"));
    }

    // A "|" in any value would shift every later field: the file is refused naming the
    // sample and the column.
    void aSeparatorInAValueIsRefusedNamingSampleAndField() {
        Pojedyncze p;
        QVariantMap w = WierszProbkiSz();
        w["Uwagi"] = "a|b";
        p.b().insert("ASFSZ", w);
        // The check takes the row and not the finished lines: once the values are joined, a
        // separator inside a value can no longer be told from one between fields. The whole value
        // is reported together with its place, so the clerk can find and correct it.
        const auto n = SeparatorProbkiAsf(*p.wiersz("ASFSZ", 27));
        QVERIFY(n);
        QCOMPARE(n->wartosc, QStringLiteral("a|b"));
        QCOMPARE(n->miejsce, QStringLiteral("próbka nr 27, pole Uwagi"));
    }

    // A letter the code page lacks: the question names the sample and the field's caption.
    void aLetterOutsideTheCodePageNamesSampleAndField() {
        Pojedyncze p;
        QVariantMap w = WierszProbkiSz();
        w["Uwagi"] = "Søren";
        p.b().insert("ASFSZ", w);
        // The letter ø has no place in Windows-1250, while the Polish letters of the same sample
        // do, so exactly one finding is expected. It reports the whole value "Søren" and not just
        // the single letter.
        const auto z = wymiana::ZnakiSpozaStrony(LiniePlikuProbkiAsf(*p.wiersz("ASFSZ", 27), "SŻ"));
        QCOMPARE(z.size(), 1);
        QCOMPARE(z[0].wartosc, QStringLiteral("Søren"));
        QCOMPARE(z[0].miejsce, QStringLiteral("próbka nr 27 – Uwagi"));
    }

    void theRecipientFallsBackByDistrict_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("adresat");
        QTest::addColumn<QString>("komunikat");
        // The spaces around the stored address are trimmed before use. With no address, both
        // districts get the same substitute recipient, but 1415 and 0612 are told different things
        // to do.
        QTest::newRow("adres") << " lab@asf.pl " << "1415" << "lab@asf.pl" << "";
        QTest::newRow("14") << "" << "1415" << wymiana::AdresZastepczy
                            << "Brak zdefiniowanego adresu e-mail dotyczącego ASF!\rZmień adres email ręcznie przed "
                               "wysłaniem wiadomości\rlub jednorazowo w oknie głównym programu kliknij Użytkownik i "
                               "uzupełnij adres Laboratorium/PIW ASF!";
        QTest::newRow("inny") << "" << "0612" << wymiana::AdresZastepczy
                              << "Brak zdefiniowanego adresu e-mail!\rWpisz adres email ręcznie przed wysłaniem "
                                 "wiadomości\rlub w oknie użytkownik uzupełnij adres Laboratorium/PIW ASF!";
    }
    void theRecipientFallsBackByDistrict() {
        QFETCH(QString, adres);
        QFETCH(QString, kod);
        QFETCH(QString, adresat);
        QFETCH(QString, komunikat);
        // The fixture has to exist before the call, because the message is shown by
        // AdresatProbkiAsf itself and is collected here. It is expected without an icon, and a
        // usable address must cause no message at all.
        Fixture fx;
        QCOMPARE(AdresatProbkiAsf(adres, kod), adresat);
        QCOMPARE(fx.messages.entries.isEmpty() ? QString() : fx.messages.entries[0].text(), komunikat);
        if (!komunikat.isEmpty()) QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::None);
    }

    // Each way a result file ends; a refusal or an error anywhere leaves every sample as it was.
    void resultFilesByIdentifierOneTransaction_data() {
        // The expected end is a value of the enumeration, or -1 when the reader must throw; then
        // the error number counts, with -1 there meaning that any number will do. "stary" in the
        // last column is the value from before the reading, so it stands for a file that left
        // nothing behind.
        QTest::addColumn<QStringList>("linie");
        QTest::addColumn<int>("koniec");
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<int>("bladNr");
        QTest::addColumn<QString>("pcr3");  // the stored PCR result of sample 3 afterwards
        using W = WynikiProbekAsf;
        const QString dwa = liniaWyniku("14/1415/2/2015/DO", "ujemny", "ujemny");
        const QString trzy = liniaWyniku("14/1415/3/2015/DO", "dodatni", "");
        QTest::newRow("dwie") << wynikiAsf({dwa, trzy}) << int(W::Wczytano) << "" << 0 << "dodatni";
        // The line after the blank one names sample 99, which does not exist. Reading on would end
        // in a refusal, so the successful result shows that a line of spaces closes the list.
        QTest::newRow("pusta linia kończy") << wynikiAsf({trzy, "   ", liniaWyniku("14/1415/99/2015/DO", "", "")})
                                            << int(W::Wczytano) << "" << 0 << "dodatni";
        // A header without samples is a valid file: it ends as read, with no message and nothing
        // changed.
        QTest::newRow("bez próbek") << wynikiAsf({}) << int(W::Wczytano) << "" << 0 << "stary";
        QTest::newRow("bez nagłówka") << QStringList{trzy} << int(W::BezNaglowka)
                                      << "Niepoprawny format wczytywanego pliku!\rSprawdź plik i wczytaj ponownie!" << 0
                                      << "stary";
        QTest::newRow("inny powiat") << wynikiAsf({trzy}, "1416") << int(W::InnyPowiat)
                                     << "Wczytywany plik zawiera wyniki przeznaczone dla powiatu: 1416\rPrzerywam "
                                        "wczytywanie pliku!"
                                     << 0 << "stary";
        QTest::newRow("inny rok") << wynikiAsf({trzy}, "1415", "2014-12-30") << int(W::InnyRok)
                                  << "Wczytywany plik zawiera wyniki z roku: 2014\rW oknie głównym programu zmień datę na "
                                     "odpowiedni rok i wczytaj ponownie!"
                                  << 0 << "stary";
        // Sample 3 comes first and is acceptable, and the refusal follows on the next line. The
        // stored "stary" proves that the result already taken for sample 3 is undone as well. The
        // rows below with a missing sample, empty fields or an error are built in the same way.
        QTest::newRow("inny rodzaj") << wynikiAsf({trzy, liniaWyniku("14/1415/2/2015/SP", "", "")}) << int(W::InnyRodzaj)
                                     << "Wynik przeznaczony jest dla próbki o identyfikatorze: 14/1415/2/2015/SP\rZmień "
                                        "moduł na SP i wczytaj ponownie!\rPrzerywam wczytywanie!"
                                     << 0 << "stary";
        QTest::newRow("brak próbki") << wynikiAsf({trzy, liniaWyniku("14/1415/9/2015/DO", "", ""), dwa}) << int(W::Brak)
                                     << "Wynik przeznaczony jest dla próbki nr 14/1415/9/2015/DO\rNie znaleziono takiego "
                                        "numeru w programie!\rPrzerywam wczytywanie!"
                                     << 0 << "stary";
        // This line has separators but nothing between them, so unlike the line of spaces it is
        // not the end of the list but a damaged line, and the whole file is refused.
        QTest::newRow("puste pola") << wynikiAsf({trzy, "||||||||||"}) << int(W::PustePola)
                                    << "Znaleziono pustą linię w pliku, który został zmieniony przez \rręczną ingerencję "
                                       "lub program antywirusowy!\rPrzerywam dalsze wczytywanie!"
                                    << 0 << "stary";
        // An identifier has five parts divided by four slashes, as in 14/1415/2/2015/DO. With only
        // two slashes the year and the kind are missing, and the reader is expected to throw
        // instead of ending with one of its messages.
        QTest::newRow("dwa ukośniki") << wynikiAsf({trzy, liniaWyniku("14/1415/2", "", "")}) << -1 << "" << 5 << "stary";
        QTest::newRow("pole 0 nie liczba") << wynikiAsf({trzy, "x|1|14/1415/2/2015/DO|"}) << -1 << "" << 13 << "stary";
        QTest::newRow("wynik za długi") << wynikiAsf({trzy, liniaWyniku("14/1415/2/2015/DO", "bardzo długi wynik", "")}) << -1 << ""
                                        << -1 << "stary";
    }
    void resultFilesByIdentifierOneTransaction() {
        QFETCH(QStringList, linie);
        QFETCH(int, koniec);
        QFETCH(QString, komunikat);
        QFETCH(int, bladNr);
        QFETCH(QString, pcr3);
        Pojedyncze p;
        // Sample 3 exists in two kinds under the same number. Only the one in ASFDO may change;
        // the one in ASFDP shows whether the kind's table was respected.
        p.probka("ASFDO", 2, {{"WynikPCR", "stary"}, {"NrSprawozdaniaBadan", "S1"}});
        p.probka("ASFDO", 3, {{"WynikPCR", "stary"}, {"WynikELISA", "stary"}});
        p.probka("ASFDP", 3, {{"WynikPCR", "stary"}});
        try {
            const WynikiProbekAsf w = WczytajWynikiProbekAsf(p.b(), linie, "ASFDO", "ASF DO", "1415", "2015");
            // Reaching this line means that nothing was thrown, so a row that expects an error
            // must fail here.
            QVERIFY(koniec >= 0);
            QCOMPARE(int(w.koniec), koniec);
            // Reading and reporting are two steps: the reader returns how it ended, and only this
            // call turns the result into a message. A file read in full shows none.
            PokazWynikiProbekAsf(w);
            QCOMPARE(p.s.fx.messages.entries.isEmpty() ? QString() : p.s.fx.messages.entries[0].text(), komunikat);
        } catch (const Blad& b) {
            QCOMPARE(koniec, -1);
            if (bladNr >= 0) QCOMPARE(b.numer, bladNr);
            QVERIFY2(b.opis.startsWith(QStringLiteral("wiersz 5")), qPrintable(b.opis));
        }
        QCOMPARE(p.wiersz("ASFDO", 3)->text("WynikPCR"), pcr3);
        QCOMPARE(p.wiersz("ASFDP", 3)->text("WynikPCR"), QStringLiteral("stary"));
        if (pcr3 == QLatin1String("dodatni")) {
            const auto r = p.wiersz("ASFDO", 3);
            QCOMPARE(r->text("WynikELISA"), QString());  // an empty field empties the column
            QCOMPARE(r->text("NrSprawozdaniaBadan"), QStringLiteral("SPR/7"));
            QCOMPARE(r->value("DataSprawozdania").toDate(), QDate(2015, 3, 20));
        }
    }

    // The last sample written is named; a report date that is no date leaves the stored one.
    void theLastSampleAndAReportDateThatIsNoDate() {
        Pojedyncze p;
        p.probka("ASFSZ", 4, {{"DataSprawozdania", QDate(2015, 1, 2)}});
        p.probka("ASFSZ", 6);
        // The year field is just "2015" here, while other files give "2015-03-20"; both must be
        // accepted as the year 2015. The text in the date field cannot be read as a date, yet it
        // does not stop the reading, and the report number is stored all the same.
        const auto w = WczytajWynikiProbekAsf(
            p.b(), wynikiAsf({liniaWyniku("14/1415/4/2015/SŻ", "ujemny", ""), liniaWyniku("14/1415/6/2015/SŻ", "ujemny", "")}, "1415",
                          "2015", "brak daty"),
            "ASFSZ", "ASF SŻ", "1415", "2015");
        QCOMPARE(int(w.koniec), int(WynikiProbekAsf::Wczytano));
        QCOMPARE(w.wczytane, 2);
        QCOMPARE(w.nr, 6);
        QCOMPARE(p.wiersz("ASFSZ", 4)->value("DataSprawozdania").toDate(), QDate(2015, 1, 2));
        QCOMPARE(p.wiersz("ASFSZ", 4)->text("NrSprawozdaniaBadan"), QStringLiteral("SPR/7"));
    }

    // The protocol's and the letter's texts, from the copy in the work table.
    void thePrintoutsComposeTheirTextsInTheWorkTable() {
        Pojedyncze p;
        // The table is emptied first so that the printout can find only this office. The row gives
        // the town in two forms: "Dobrej" for the sentence after "w", and "Dobra" for the postal
        // address.
        g().BazaStale.exec("DELETE FROM PIW");
        g().BazaStale.insert("PIW", {{"IDPIW", "1415"}, {"Miasto", "Dobra"}, {"W", "Dobrej"}, {"Ulica", "Polna 1"},
                                     {"KodPocztowy", "00-001"}, {"Telefon", "22 1"}, {"Email", "piw@dobra.pl"}});
        p.probka("ASFDO", 8,
                 {{"Wojewodztwo", "Mazowieckie"}, {"Laboratorium", "PIW PIB Puławy"},
                  {"MaterialPobrany1A", "narządy wewnętrzne"}, {"MaterialPobrany1B", "śledziona"},
                  {"MaterialPobrany2A", "węzły chłonne"}, {"MaterialPobrany2B", "podżuchwowe"},
                  {"MaterialPobrany2C", "nerkowe"}, {"MaterialPobrany3A", "narządy wewnętrzne"},
                  {"MaterialPobrany3C", "nerki"}, {"Plec", "samiec"}});
        const sql::Database& robot = g().BazaRobot;
        // The last argument selects the printout: false prepares the protocol, true the letter.
        // Both use the same work table and some of the same columns, so the texts have to be read
        // before the next call.
        PrzygotujDrukProbkiAsf(p.b(), robot, g().BazaStale, "ASFDO", 8, false);
        auto r = robot.first("SELECT * FROM ProbkaASF14");
        QCOMPARE(r->text("Tekst1"), QStringLiteral("Powiatowy Lekarz Weterynarii w Dobrej, województwo mazowieckie, kieruje "
                                                   "niżej wymienioną próbkę do laboratorium PIW PIB Puławy, do badań w "
                                                   "kierunku afrykańskiego pomoru świń"));
        // Each of the three materials makes one line, its parts joined by commas. The third has no
        // B part, and the gap must leave no second comma behind.
        QCOMPARE(r->text("Tekst2"), QStringLiteral("narządy wewnętrzne, śledziona\rwęzły chłonne, podżuchwowe, "
                                                   "nerkowe\rnarządy wewnętrzne, nerki"));
        QCOMPARE(r->text("Gatunek"), QStringLiteral("dzik odstrzelony"));
        QCOMPARE(r->text("TekstMPobrania"), QStringLiteral("Miejscowość /miejsce odstrzału/"));
        QCOMPARE(r->text("WiekLat"), QStringLiteral("0"));
        QCOMPARE(r->text("LabKierunek"), QStringLiteral("ASFDO"));
        PrzygotujDrukProbkiAsf(p.b(), robot, g().BazaStale, "ASFDO", 8, true);
        // The second call replaces the copy made by the first. If it added a row, first() could
        // return the protocol's texts and a report could print the sample twice.
        QCOMPARE(Asf::ile(robot, "ProbkaASF14"), 1);
        r = robot.first("SELECT * FROM ProbkaASF14");
        // The letter groups the parts by kind of organ, so the first and third material meet in
        // one text. The two spaces between them are part of the expected result.
        QCOMPARE(r->text("NarzadyWewnetrzne"), QStringLiteral("śledziona  nerki"));
        QCOMPARE(r->text("WezlyChlonne"), QStringLiteral("podżuchwowe nerkowe"));
        QCOMPARE(r->text("Kosc"), QString());
        QCOMPARE(r->text("TekstPismo1"), QStringLiteral("dzik odstrzelony\r0,0 (lat, m-cy)\rsamiec"));
        QCOMPARE(r->text("TekstPismo3"), QString());
        QCOMPARE(r->text("TekstPismo5"), QStringLiteral("NIE DOTYCZY"));
        // The same column held the protocol's opening sentence a moment ago and now holds the
        // sender's block of the letter, its lines divided by CR.
        QCOMPARE(r->text("Tekst1"), QStringLiteral("Powiatowy Lekarz Weterynarii w Dobrej\rAdres: Polna 1, 00-001 "
                                                   "Dobra\rNumer telefonu/Numer faksu: 22 1\rEmail: piw@dobra.pl"));
    }

    // The value is degrees + minutes / 60 + seconds / 3600: 52 + 0.183333 + 0.006806 = 52.190139.
    // It is given with a point and at most six decimals, and zeros at the end are dropped, so 52°
    // 30' 0" gives 52.5. Seconds may have a comma or a point, but minutes must be whole, and an
    // empty part gives no result instead of counting as zero.
    void coordinatesToDecimalDegrees_data() {
        QTest::addColumn<QString>("st");
        QTest::addColumn<QString>("mi");
        QTest::addColumn<QString>("se");
        QTest::addColumn<QString>("wynik");  // "-" for none
        QTest::newRow("przecinek") << "52" << "11" << "24,5" << "52.190139";
        QTest::newRow("kropka") << "52" << "11" << "24.5" << "52.190139";
        QTest::newRow("pół stopnia") << "52" << "30" << "0" << "52.5";
        QTest::newRow("całe") << "19" << "0" << "0" << "19";
        QTest::newRow("puste sekundy") << "52" << "30" << "" << "-";
        QTest::newRow("nie liczba") << "5x" << "30" << "0" << "-";
        QTest::newRow("ułamek minut") << "52" << "30,5" << "0" << "-";
    }
    void coordinatesToDecimalDegrees() {
        QFETCH(QString, st);
        QFETCH(QString, mi);
        QFETCH(QString, se);
        QFETCH(QString, wynik);
        const auto w = StopnieDziesietne(st, mi, se);
        QCOMPARE(w ? *w : QStringLiteral("-"), wynik);
    }

    // An empty box means no radius and gives 0, which is different from a refusal. Fractions,
    // letters and negative numbers are refused.
    void radiiInWholeKilometres_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("km");  // -1 refused
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("pusty") << "" << 0;
        QTest::newRow("ułamek") << "2,5" << -1;
        QTest::newRow("litery") << "dużo" << -1;
        QTest::newRow("ujemny") << "-1" << -1;
    }
    void radiiInWholeKilometres() {
        QFETCH(QString, tekst);
        QFETCH(int, km);
        QCOMPARE(PromienKm(tekst).value_or(-1), km);
    }

    // The page of fixture samples: UTF-8 letters, escaped texts, one marker line per sample
    // with a position, the table of samples, the offline notice, the samples left off.
    void theMapPage() {
        Pojedyncze p;
        // Only this sample has a usable position. Its locality holds quotes, a line break and a
        // closing script tag, and its municipality an apostrophe, each of which would break the
        // page if copied in as it is. Sample 2 lacks its east coordinates and the north seconds,
        // and sample 3 has degrees that are not a number.
        p.probka("ASFDO", 1, {{"NStopnie", "52"}, {"NMinuty", "11"}, {"NSekundy", "24,5"}, {"EStopnie", "19"},
                              {"EMinuty", "30"}, {"ESekundy", "0"}, {"Miejscowosc", "Łęczyca \"Górna\"\r\n</script>"},
                              {"Gmina", "Żółć's"}, {"Wynik", "DODATNI"}});
        p.probka("ASFDO", 2, {{"NStopnie", "52"}, {"NMinuty", "1"}, {"NSekundy", ""}, {"Wynik", "dodatni"}});
        p.probka("ASFDO", 3, {{"NStopnie", "5x"}, {"NMinuty", "1"}, {"NSekundy", "1"}, {"EStopnie", "1"},
                              {"EMinuty", "1"}, {"ESekundy", "1"}});
        // Two samples are positive, one stored in capitals and one in small letters, so the choice
        // must ignore case. The third has no result and stays out.
        QCOMPARE(WierszeMapy(p.b(), "ASFDO", WyborMapy::Dodatnie, {}).size(), 2);
        QCOMPARE(WierszeMapy(p.b(), "ASFDO", WyborMapy::Zaznaczona, 3).size(), 1);
        // The two numbers are the radii in kilometres. The empty last argument leaves the map
        // service without settings, which is why the page must carry the notice checked further
        // down.
        const StronaMapy s = TworzStroneMapy(WierszeMapy(p.b(), "ASFDO", WyborMapy::Wszystkie, {}), 3, 10, {});
        QCOMPARE(s.pokazane, 1);
        QCOMPARE(s.pominiete, QStringList({"2", "3"}));
        QCOMPARE(KomunikatPominietych(s.pominiete),
                 QStringLiteral("Stwierdzono nieprawidłowe współrzędne GPS w próbkach nr: \r2, 3, "));
        QVERIFY(!s.html.startsWith("\xEF\xBB\xBF"));
        QVERIFY(s.html.contains("<meta charset=\"utf-8\">"));
        // The literal is cut in two because a hexadecimal escape takes every hex digit that
        // follows: without the cut the "c" of "czyca" would become part of \x99.
        QVERIFY(s.html.contains("\xC5\x81\xC4\x99" "czyca"));  // Łę in UTF-8
        QVERIFY(s.html.contains("Promie\xC5\x84 3km, Promie\xC5\x84 10km"));
        const QString t = QString::fromUtf8(s.html);
        QCOMPARE(t.count(QStringLiteral("createMarker(punkt, 'Gmina")), 1);
        // The point joins both conversions: 24,5 seconds give 52.190139 and 19° 30' give 19.5. A
        // decimal comma here would split one coordinate into two arguments of the script call.
        QVERIFY(t.contains(QStringLiteral("new google.maps.LatLng(52.190139, 19.5)")));
        // Inside the script the text is a JavaScript string, so quotes and the line break are
        // written as escapes, and the slash of the closing tag gets a backslash. A browser ends
        // the script at the first literal closing tag, even within a string. In the table of
        // samples the same text needs HTML entities instead.
        QVERIFY(t.contains(QStringLiteral("ognisko = \"Łęczyca \\\"Górna\\\"\\r\\n<\\/script>\"")));
        QVERIFY(t.contains(QStringLiteral("'Gmina: Żółć&#39;s'")) || t.contains(QStringLiteral("'Gmina: Żółć\\'s'")));
        // The map circle takes its radius in metres, so the 3 km and 10 km given above become 3000
        // and 10000.
        QVERIFY(t.contains(QStringLiteral("radius: 3000,")));
        QVERIFY(t.contains(QStringLiteral("radius: 10000,")));
        QVERIFY(t.contains(QStringLiteral("<td>1</td><td>Łęczyca &quot;Górna&quot;")));
        QVERIFY(t.contains(QStringLiteral("nie ustawiono adresu i klucza serwisu map")));
        QCOMPARE(t.count(QStringLiteral("</script>")), 1);  // the locality's own one escaped
        QCOMPARE(NazwaMapy(QDate(2015, 6, 10), QTime(9, 5, 7)), QStringLiteral("Mapa-20150610-090507.html"));
    }

    // The wild boar's protocol: the units of the coordinates print only with their values, the
    // two values of "Obwód / koło" and the like with " / " between them (one value alone without it).
    void theProtocolsPairsAndCoordinates_data() {
        QTest::addColumn<QVariantMap>("pola");
        QTest::addColumn<QStringList>("linie");  // lines of the page, whole
        QTest::addColumn<QStringList>("brak");   // texts nowhere on the page
        QTest::newRow("nothing given") << QVariantMap{} << QStringList{"Współrzędne geograficzne (N, E)"}
                                       << QStringList{"°", "\" N", "\" E", "( "};
        // The zeros for minutes and seconds are values and must print with their units; only an
        // empty field loses its unit. Treating 0 as empty would shorten "52° 30' 0\" N".
        QTest::newRow("every value")
            << QVariantMap{{"GPSszerokosc", "52,5"}, {"GPSdlugosc", "19"}, {"NStopnie", "52"}, {"NMinuty", "30"},
                           {"NSekundy", "0"}, {"EStopnie", "19"}, {"EMinuty", "0"}, {"ESekundy", "0"}, {"Obwod", "123"},
                           {"Kolo", "Koło Łowieckie Darz Bór"}, {"ZmianySekcyjne", "brak"}, {"ZmianyAnatomopatologiczne", "obrzęk"}}
            << QStringList{"52,5, 19 (52° 30' 0\" N, 19° 0' 0\" E)", "123 / Koło Łowieckie Darz Bór", "brak / obrzęk"}
            << QStringList{};
        // Each half of a coordinate is built from what is there: degrees alone give "52° N" and
        // seconds alone "12,5\" E", without stray marks or double spaces for the missing parts.
        QTest::newRow("one value of each")
            << QVariantMap{{"NStopnie", "52"}, {"ESekundy", "12,5"}, {"Kolo", "Koło Łowieckie Darz Bór"}, {"ZmianySekcyjne", "brak"}}
            << QStringList{"(52° N, 12,5\" E)", "Koło Łowieckie Darz Bór", "brak"} << QStringList{"°  ", "' \""};
    }
    void theProtocolsPairsAndCoordinates() {
        QFETCH(QVariantMap, pola);
        QFETCH(QStringList, linie);
        QFETCH(QStringList, brak);
        Pojedyncze p;
        p.probka("ASFDO", 8, pola);
        const report::Report r = PrzygotujDrukProbkiAsf(p.b(), g().BazaRobot, g().BazaStale, "ASFDO", 8, false);
        QCOMPARE(r.templateName, QStringLiteral("ProtokolASF14"));
        const QString strony = test::TekstWydrukuPdf(r, g().BazaRobot, p.s.fx.program(), QStringLiteral("protokol_asf_pary"));
        const QStringList wiersze = test::WierszeWydruku(strony);
        // The list looks for a whole line equal to the text, so a surplus separator at either end
        // makes it fail. The loop after it searches the full text of the print, where the unwanted
        // piece may be part of a longer line.
        for (const QString& l : linie) QVERIFY2(wiersze.contains(l), qPrintable(l + QStringLiteral("\n\n") + strony));
        for (const QString& b : brak) QVERIFY2(!strony.contains(b), qPrintable(b + QStringLiteral("\n\n") + strony));
        // A pair with both values missing must leave no bare separator or pair of brackets
        // standing on a line of its own.
        for (const QString& pusta : {QStringLiteral("/"), QStringLiteral("/ /"), QStringLiteral("()")})
            QVERIFY2(!wiersze.contains(pusta), qPrintable(strony));
    }

    // The shot wild boar's protocol of one sample as a clerk fills it: each value in the row
    // its window caption names (the place of shooting is the locality), no row without its
    // caption, the age without the months' comma, the pooled count alone, and the
    // signatures on the page of the table.
    void theWildBoarProtocolReadsAsFilled() {
        Pojedyncze p;
        // The values are chosen for their gaps: years without months, a count without a pooled
        // number, and the empty input mask "__:__" as the hour. The protocol must then print "2",
        // "1" and the date alone.
        p.probka("ASFDO", 9,
                 {{"Miejscowosc", "Borki"}, {"MiejscePobrania", "punkt skupu dziczyzny"}, {"WiekLat", "2"}, {"Plec", "samiec"},
                  {"Waga", "65"}, {"LiczbaProbek", "1"}, {"GodzPobrania", "__:__"}, {"DataPobr", QDate(2026, 12, 18)}});
        const report::Report r = PrzygotujDrukProbkiAsf(p.b(), g().BazaRobot, g().BazaStale, "ASFDO", 9, false);
        const QString strony = test::TekstWydrukuPdf(r, g().BazaRobot, p.s.fx.program(), QStringLiteral("protokol_asf_dzik"));
        const QStringList wiersze = test::WierszeWydruku(strony);
        // The value is taken as the line that follows its caption in the extracted text, so each
        // caption must match its line in full. value() gives an empty string past the end, where
        // an index would stop the test.
        auto po = [&](const QString& podpis) { return wiersze.value(wiersze.indexOf(podpis) + 1); };
        QCOMPARE(po(QStringLiteral("Miejscowość /miejsce odstrzału/")), QStringLiteral("Borki"));
        QCOMPARE(po(QStringLiteral("Miejsce pobrania")), QStringLiteral("punkt skupu dziczyzny"));
        QCOMPARE(po(QStringLiteral("Wiek (lat, m-cy) / płeć / waga [kg]")), QStringLiteral("2 / samiec / 65"));
        QCOMPARE(po(QStringLiteral("Liczba próbek / próbki pulowane")), QStringLiteral("1"));
        QCOMPARE(po(QStringLiteral("Data/godzina pobrania próbki")), QStringLiteral("18.12.2026"));
        QVERIFY2(wiersze.contains(QStringLiteral("Objawy kliniczne /zmiany anatomopatologiczne")), qPrintable(strony));
        // the rows of boxes the window hides for a shot wild boar
        for (const char* ukryty : {"Numer siedziby stada / stan pogłowia", "Przyczyna padnięcia / padnięcie na terenie powiatu"})
            QVERIFY2(!wiersze.contains(QString::fromUtf8(ukryty)), ukryty);
        QVERIFY2(!strony.contains(QStringLiteral("__:__")), qPrintable(strony));
        // the signatures stand on the last page with the end of the table
        const QStringList kartki = strony.split(QRegularExpression(QStringLiteral("Strona \\d+ z \\d+\n")), Qt::SkipEmptyParts);
        // The text is cut at the page-number lines, and empty pieces are skipped so that last() is
        // a page with content. Finding both the last table caption and the signature there shows
        // that the signatures were not pushed onto a page alone.
        QVERIFY2(kartki.last().contains(QStringLiteral("Uwagi")) && kartki.last().contains(QStringLiteral("Podpis osoby pobierającej")),
                 qPrintable(strony));
    }

    // The same values go in for every kind, so the differences come from the kind alone. A wild
    // boar's letter leaves out the ear tag PL9, a pig's includes it. The third text is the date of
    // death for dead animals and a fixed phrase for the live pig.
    void theLettersTextsPerKind_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("pismo1");
        QTest::addColumn<QString>("pismo3");
        QTest::addColumn<QString>("pismo5");
        QTest::newRow("DP") << "ASFDP" << "dzik padły\r2,6 (lat, m-cy)\rsamica" << "01.02.2015" << "zmiany";
        QTest::newRow("SZ") << "ASFSZ" << "świnia przyżyciowo\rPL9\r2,6 (lat, m-cy)\rsamica" << "Badania monitoringowe"
                            << "kaszel";
        // For a dead pig the symptoms are followed by a line break, expected here even though the
        // sample gives no ZmianyAnatomopatologiczne. The ZmianySekcyjne it does give must not
        // appear, as that column belongs to the dead wild boar.
        QTest::newRow("SP") << "ASFSP" << "świnia padła\rPL9\r2,6 (lat, m-cy)\rsamica" << "01.02.2015" << "kaszel\r";
    }
    void theLettersTextsPerKind() {
        QFETCH(QString, tabela);
        QFETCH(QString, pismo1);
        QFETCH(QString, pismo3);
        QFETCH(QString, pismo5);
        const QVariantMap w{{"WiekLat", "2"},      {"WiekMc", "6"},        {"Plec", "samica"},
                            {"NrKolczykaTatuazu", "PL9"}, {"DataPadniecia", QDate(2015, 2, 1)}, {"ZmianySekcyjne", "zmiany"},
                            {"StanObjawy", "kaszel"}};
        const QVariantMap t = TekstyPismaAsf(w, tabela, std::nullopt);
        QCOMPARE(t.value("TekstPismo1").toString(), pismo1);
        QCOMPARE(t.value("TekstPismo3").toString(), pismo3);
        QCOMPARE(t.value("TekstPismo5").toString(), pismo5);
        // With nothing passed as the third argument the key must be missing altogether, not
        // present with an empty text.
        QVERIFY(!t.contains("Tekst1"));
    }
};

// The class uses Q_OBJECT and is defined in a source file, so the generated moc file has to be
// included after it; without that include the test would not link.
TAVREL_TEST(AsfPojedynczeTest)
#include "test_asf_pojedyncze.moc"
