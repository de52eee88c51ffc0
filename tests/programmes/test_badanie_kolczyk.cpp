// The ear-tag lookups in earlier months: the description of an animal for the sample
// windows (serology first or tuberculosis first, the most recent month first) and the
// check of the working year for a save.
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "programmes/common/probki_kolczyk.h"
#include "support/testmain.h"
#include "test_badanie_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::wspolne;

namespace {

// A month's file with the sample and herd-seat tables only (serology "Ser" or
// tuberculosis "G").
sql::Database miesiac(const QString& prefiks, int rok, int m, const QString& kod = "0805") {
    // The day is fixed at 1, as only the year and month are given to this helper. The path goes
    // through places::local, so no fixture is passed in, but one has to exist before the call.
    const QString plik = places::local(db::SciezkaMiesiaca(prefiks, kod, QDate(rok, m, 1)));
    QDir().mkpath(QFileInfo(plik).path());
    // A month that already has a file is opened, not made again. Repeated calls for one month
    // therefore add rows to the same tables, which the tests with several animals in a month
    // depend on.
    if (QFileInfo::exists(plik)) return sql::Database::open(plik);
    auto b = sql::Database::create(plik);
    const bool ser = prefiks == "Ser";
    b.createTable({"Badanie", ser ? db::KolumnyBadanieSer() : db::KolumnyBadanieGr()});
    b.createTable({"PartiaG", ser ? db::KolumnyPartiaGSer() : db::KolumnyPartiaGGr()});
    return b;
}

// Breed and colour are derived from the species, "Kozy" giving "RKo" and "m-Koz", so a test can
// see that all the fields came from one row. The flag ser also picks the name of the seat column.
void zwierze(const sql::Database& b, bool ser, qint64 siedziba, const QString& kolczyk, const QString& gatunek,
             const QString& dataUr = "01.01.2021", const QStringList& testy = {}) {
    QVariantMap v{{ser ? "PartiaG" : "Partia", siedziba}, {"NrProbki", 1},     {"NrKolczyka", kolczyk},
                  {"Gatunek", gatunek},                    {"Rasa", "R" + gatunek.left(2)},
                  {"Plec", "Krowa"},                       {"Masc", "m-" + gatunek.left(3)},
                  {"DataUr", dataUr}};
    // Only the serology table has columns for the tests, and each of them is written as T or N, so
    // none is left null.
    if (ser)
        for (const auto& t : TestyProbek()) v[t.flaga] = testy.contains(t.nazwa) ? "T" : "N";
    b.insert("Badanie", v);
}

// The controls the lookups fill, in a window of the given name.
struct Okno {
    QWidget w;
    // The name is part of the input: ZnajdzKolczyk searches a second programme for FormBadanie and
    // FormBadanieGr, but not for a window called FormInne.
    explicit Okno(const QString& nazwa) {
        w.setObjectName(nazwa);
        for (const char* n : {"TextNrKolczyka", "TextDataUr", "TextWiek"}) (new QLineEdit(&w))->setObjectName(n);
        for (const char* n : {"ComboGatunek", "ComboRasa", "ComboPlec", "ComboMasc", "ComboWiek"}) {
            auto* c = new QComboBox(&w);
            // An editable box can show a text that is not in its list, and the lists here are
            // empty.
            c->setEditable(true);
            c->setObjectName(n);
        }
        // The age is reckoned up to this date: from 10.09.2022 to 15.03.2024 is 18 full months.
        auto* l = new QLabel("15.03.2024", &w);
        l->setObjectName("LabData");
    }
    // Tries the text fields first and the boxes second, so the name has to be one of those made in
    // the constructor.
    QString t(const char* n) const {
        if (auto* e = w.findChild<QLineEdit*>(n)) return e->text();
        return w.findChild<QComboBox*>(n)->currentText();
    }
};

// The least the lookups need without a real main window: a fixture for the files and a bare widget
// with the district and date labels, set as OknoGlowne.
struct InstalacjaKolczyka {
    Fixture fx;
    QWidget glowne;
    InstalacjaKolczyka() {
        for (auto [n, t] : {std::pair{"LabelKodPiw", "0805"}, {"LabelData", "15.03.2024"}})
            (new QLabel(t, &glowne))->setObjectName(n);
        g().OknoGlowne = &glowne;
    }
    // The widget is a member and is destroyed right after this body, so the global pointer has to
    // be cleared here.
    ~InstalacjaKolczyka() { g().OknoGlowne = nullptr; }
};

}  // namespace

class BadanieKolczykTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mostRecentMonthWins() {
        InstalacjaKolczyka i;
        zwierze(miesiac("Ser", 2023, 6), true, 1, Kolczyk(1), "Owce");
        zwierze(miesiac("Ser", 2024, 1), true, 1, Kolczyk(1), "Kozy", "10.09.2022");
        // February 2024 is newer than the serology answer from January, but the order of
        // programmes goes before the order of months, so "Bydło" must not win.
        zwierze(miesiac("G", 2024, 2), false, 1, Kolczyk(1), "Bydło");  // the other programme comes second
        Okno o("FormBadanie");
        bool dalej = true;
        ZnajdzKolczyk(&o.w, Kolczyk(1), "Ser", dalej);
        QCOMPARE(o.t("ComboGatunek"), "Kozy");
        QCOMPARE(o.t("ComboRasa"), "RKo");
        QCOMPARE(o.t("ComboPlec"), "Krowa");
        QCOMPARE(o.t("ComboMasc"), "m-Koz");
        QCOMPARE(o.t("TextDataUr"), "10.09.2022");
        QCOMPARE(o.t("TextWiek"), "18");
        QCOMPARE(o.t("ComboWiek"), "m-c");
        QVERIFY(dalej);  // found in the first programme: no second pass
        // Letter case of the tag does not matter.
        Okno o2("FormBadanie");
        ZnajdzKolczyk(&o2.w, Kolczyk(1).toLower(), "Ser", dalej);
        QCOMPARE(o2.t("ComboGatunek"), "Kozy");
    }

    void secondPassSearchesTheOtherProgramme_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("gdzie");  // prefix of the only file that has the animal
        // The flag goes in as true and comes back false once the first programme has yielded
        // nothing, whether or not the window has a second pass: FormInne ends with false and
        // nothing found. A hit in the first programme leaves it true.
        QTest::addColumn<bool>("znalezione");
        QTest::addColumn<bool>("dalejPo");  // the caller's flag afterwards
        QTest::newRow("serology window, tuberculosis") << "FormBadanie" << "Ser" << "G" << true << false;
        // The tuberculin window asks with "Gr", although the month files of that programme carry
        // the prefix "G".
        QTest::newRow("tuberculin window, serology") << "FormBadanieGr" << "Gr" << "Ser" << true << false;
        QTest::newRow("another window has no second pass") << "FormInne" << "Ser" << "G" << false << false;
        QTest::newRow("three years back") << "FormBadanie" << "Ser" << "Ser" << true << true;
    }
    void secondPassSearchesTheOtherProgramme() {
        QFETCH(QString, okno);
        QFETCH(QString, program);
        QFETCH(QString, gdzie);
        QFETCH(bool, znalezione);
        QFETCH(bool, dalejPo);
        InstalacjaKolczyka i;
        // January 2021 is the first month of the oldest year searched when the working year is
        // 2024. The birth date "ab" is no date, and the rest of the description has to be taken
        // over all the same.
        zwierze(miesiac(gdzie, QTest::currentDataTag() == QByteArray("three years back") ? 2021 : 2022, 1),
                gdzie == "Ser", 1, Kolczyk(2), "Owce", "ab");
        Okno o(okno);
        o.w.findChild<QLineEdit*>("TextNrKolczyka")->setText(Kolczyk(2));
        bool dalej = true;
        ZnajdzKolczyk(&o.w, Kolczyk(2), program, dalej);
        QCOMPARE(o.t("ComboGatunek"), znalezione ? "Owce" : "");
        QCOMPARE(dalej, dalejPo);
        // A birth date that is no date leaves the date and the age as they were.
        QCOMPARE(o.t("TextDataUr"), "");
        QCOMPARE(o.t("TextWiek"), "");
        QVERIFY(i.fx.messages.entries.isEmpty());
    }

    void olderThanThreeYearsIsNotSearched() {
        InstalacjaKolczyka i;
        zwierze(miesiac("Ser", 2020, 12), true, 1, Kolczyk(2), "Owce");
        // The range is counted in whole years: from 2024 it reaches back to 2021, so December 2020
        // falls outside, and from 2023 it reaches 2020 and the animal is found.
        QVERIFY(!SzukajOpisu(Kolczyk(2), "Ser", "0805", 2024));
        QVERIFY(SzukajOpisu(Kolczyk(2), "Ser", "0805", 2023));
    }

    void missingColumnEndsSilentlyOtherErrorsAreShown() {
        InstalacjaKolczyka i;
        {
            // The inner block closes this database before the lookup. February, the newest month
            // with the tag, lacks the colour column, while January has a complete row.
            auto b = miesiac("Ser", 2024, 2);
            b.dropColumn("Badanie", "Masc");
            zwierze(miesiac("Ser", 2024, 1), true, 1, Kolczyk(1), "Owce");
            b.insert("Badanie", {{"PartiaG", 1}, {"NrKolczyka", Kolczyk(1)}, {"Gatunek", "Kozy"}});
        }
        Okno o("FormBadanie");
        bool dalej = true;
        ZnajdzKolczyk(&o.w, Kolczyk(1), "Ser", dalej);
        QVERIFY(i.fx.messages.entries.isEmpty());
        // The failed read does not count as "not found", so the flag is still true.
        QVERIFY(dalej);
        // A month file that is not a database.
        i.fx.write(db::SciezkaMiesiaca("Ser", "0805", QDate(2024, 12, 1)), "to nie jest baza");
        // December lies after the working date in March, yet its file is read: the walk starts
        // from the end of the working year.
        ZnajdzKolczyk(&o.w, Kolczyk(1), "Ser", dalej);
        QCOMPARE(i.fx.messages.titles(), QStringList{"Powiadom programistę!"});
        // The waiting cursor has to be taken back on the way out through an error as well.
        QVERIFY(o.w.cursor().shape() != Qt::WaitCursor);
    }

    // Over four years of month files (all of them there, so every one is read), the answer
    // is the one the walk from the most recent month down gives: the newest month holding
    // the ear tag, its first row; a file that is no database only when it comes before
    // that month.
    void manyMonthsAnswerInTheWalkOrder_data() {
        QTest::addColumn<QStringList>("trafienia");  // "yyyy-mm:species", in the order written
        QTest::addColumn<QString>("zepsuty");        // "yyyy-mm" of a file that is no database
        QTest::addColumn<QString>("gatunek");        // found; "" nothing, "!" the error shown
        QTest::newRow("newest of several") << QStringList{"2022-05:Owce", "2024-01:Kozy", "2023-12:Bydło"} << ""
                                           << "Kozy";
        // Two animals with the same tag are in July 2023; the row written first answers.
        QTest::newRow("first row of the month") << QStringList{"2023-07:Owce", "2023-07:Kozy", "2021-02:Bydło"}
                                                << "" << "Owce";
        QTest::newRow("oldest month only") << QStringList{"2021-01:Konie"} << "" << "Konie";
        QTest::newRow("December before January") << QStringList{"2022-01:Owce", "2022-12:Kozy"} << "" << "Kozy";
        // The broken file is older than the month that answers, so it must cause no message. In
        // the next case the broken August 2023 comes before March 2022, and the error is shown in
        // place of an answer.
        QTest::newRow("broken file after the answer") << QStringList{"2024-03:Kozy"} << "2022-02" << "Kozy";
        QTest::newRow("broken file before the answer") << QStringList{"2022-03:Kozy"} << "2023-08" << "!";
        QTest::newRow("nowhere") << QStringList{} << "" << "";
    }
    void manyMonthsAnswerInTheWalkOrder() {
        QFETCH(QStringList, trafienia);
        QFETCH(QString, zepsuty);
        QFETCH(QString, gatunek);
        InstalacjaKolczyka i;
        for (int rok = 2021; rok <= 2024; ++rok)
            for (int m = 1; m <= 12; ++m) {
                auto b = miesiac("Ser", rok, m);
                // Three other animals in each of the 48 files make sure that no file is empty.
                // Their species appears in no expected answer, so a match on the wrong tag would
                // show at once.
                for (int n = 1; n <= 3; ++n) zwierze(b, true, 1, QStringLiteral("PL00000000090%1").arg(n), "Świnie");
            }
        for (const QString& t : trafienia) {
            // "2024-01:Kozy" is split at the colon into the month, read as 1 January 2024, and the
            // species.
            const QDate d = QDate::fromString(t.section(':', 0, 0), "yyyy-MM");
            zwierze(miesiac("Ser", d.year(), d.month()), true, 1, Kolczyk(5), t.section(':', 1));
        }
        // This comes after all the months have been filled, because it replaces a file that
        // miesiac() would otherwise try to open.
        if (!zepsuty.isEmpty())
            i.fx.write(db::SciezkaMiesiaca("Ser", "0805", QDate::fromString(zepsuty, "yyyy-MM")), "to nie jest baza");
        Okno o("FormInne");
        // With the flag false and a window that has no second pass, only the serology files are
        // walked.
        bool dalej = false;
        ZnajdzKolczyk(&o.w, Kolczyk(5), "Ser", dalej);
        if (gatunek == "!") {
            QCOMPARE(i.fx.messages.titles(), QStringList{"Powiadom programistę!"});
            QCOMPARE(o.t("ComboGatunek"), "");
        } else {
            QVERIFY(i.fx.messages.entries.isEmpty());
            QCOMPARE(o.t("ComboGatunek"), gatunek);
        }
    }

    void yearCheck_data() {
        // The state lists months separated by commas, each followed by its animals in the order
        // written: "to" is the herd asked about, "inne" another herd, "brak" a seat without a row,
        // "bez" an animal of this herd without tests. No flags means that any tests count, and an
        // empty field name leaves the herd out of the comparison.
        QTest::addColumn<QString>("stan");
        QTest::addColumn<QStringList>("flagi");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("prefiks");
        QTest::addColumn<QString>("odpowiedz");
        QTest::newRow("another herd in April, this herd in February")
            << "kwiecien-inne,luty-to" << QStringList{} << "PartiaG" << "Ser" << " w miesiącu: Luty 2024 (EBB, Br)";
        // Only the first row with the tag is judged in a month. It belongs to the other herd, so
        // February gives no answer although this herd's row follows.
        QTest::newRow("first row of a month from another herd")
            << "luty-inne-to" << QStringList{} << "PartiaG" << "Ser" << "";
        QTest::newRow("herd plays no part") << "kwiecien-inne" << QStringList{} << "" << "Ser"
                                            << " w miesiącu: Kwiecień 2024 (EBB, Br)";
        QTest::newRow("a herd seat that is gone counts") << "marzec-brak" << QStringList{} << "PartiaG" << "Ser"
                                                         << " w miesiącu: Marzec 2024 (EBB, Br)";
        // One matching flag is enough: the animal has Br but not Q. The answer still names all its
        // tests, EBB included.
        QTest::newRow("one of the tests asked") << "luty-to" << QStringList{"BadajBr", "BadajQ"} << "PartiaG"
                                                << "Ser" << " w miesiącu: Luty 2024 (EBB, Br)";
        QTest::newRow("none of the tests asked") << "luty-to" << QStringList{"BadajQ"} << "PartiaG" << "Ser" << "";
        QTest::newRow("a row without tests") << "luty-bez" << QStringList{} << "PartiaG" << "Ser"
                                             << " w miesiącu: Luty 2024 ()";
        QTest::newRow("tuberculosis has no tests") << "luty-to" << QStringList{} << "Partia" << "G"
                                                   << " w miesiącu: Luty 2024";
        QTest::newRow("earlier years never count") << "rok2023-to" << QStringList{} << "PartiaG" << "Ser" << "";
    }
    void yearCheck() {
        QFETCH(QString, stan);
        QFETCH(QStringList, flagi);
        QFETCH(QString, pole);
        QFETCH(QString, prefiks);
        QFETCH(QString, odpowiedz);
        InstalacjaKolczyka i;
        const bool ser = prefiks == "Ser";
        const QMap<QString, int> miesiace{{"kwiecien", 4}, {"luty", 2}, {"marzec", 3}};
        for (const QString& s : stan.split(',')) {
            const QStringList c = s.split('-');
            const int rok = c[0] == "rok2023" ? 2023 : 2024;
            // "rok2023" is not in the map, so it falls back to 5 and the file is that of May 2023.
            auto b = miesiac(prefiks, rok, miesiace.value(c[0], 5));
            b.insert("PartiaG", {{"PartiaG", 1}, {"Partia", 1}, {"NrGospod", "123456789-001"}});
            b.insert("PartiaG", {{"PartiaG", 2}, {"Partia", 1}, {"NrGospod", "999999999-001"}});
            const QStringList testy = c.value(1) == "bez" ? QStringList{} : QStringList{"EBB", "Br"};
            for (const QString& kto : c.mid(1)) {
                // Seat 77 has no row in PartiaG, so its herd number cannot be found; seats 1 and 2
                // are present in each month.
                const qint64 siedziba = kto == "inne" ? 2 : kto == "brak" ? 77 : 1;
                zwierze(b, ser, siedziba, Kolczyk(1), "Bydło", "01.01.2021", testy);
            }
        }
        Okno o("FormBadanie");
        QCOMPARE(RokZnajdzKolczyk(&o.w, Kolczyk(1), prefiks, flagi, pole, "123456789-001"), odpowiedz);
        QVERIFY(i.fx.messages.entries.isEmpty());
    }

    // In the sample window, an ear tag typed for a new sample brings the description; an
    // edit never searches.
    void newSampleTakesTheDescription() {
        Probki p;
        zwierze(miesiac("Ser", 2023, 11), true, 1, Kolczyk(3), "Owce", "10.03.2022");
        p.otworz();
        p.klik("ComDodajPr");
        p.ustaw("TextNrKolczyka", Kolczyk(3));
        QCOMPARE(p.tekst("ComboGatunek"), "Owce");
        QCOMPARE(p.tekst("TextDataUr"), "10.03.2022");
        // Born on 10.03.2022, the animal is 24 months old, and from there the age is given in
        // years; the 18 months in mostRecentMonthWins stay in months.
        QCOMPARE(p.tekst("TextWiek"), "2");
        QCOMPARE(p.tekst("ComboWiek"), "lat");
        p.klik("ComAnulujFr");
        p.dodajProbke(p.siedziba1, 1, 1, Kolczyk(4));
        p.otworz();
        p.klik("ComPopraw");
        p.ustaw("TextNrKolczyka", Kolczyk(3));
        // The month file with this tag is still there and would bring "Owce", so the sample's own
        // "Bydło" shows that no search was made.
        QCOMPARE(p.tekst("ComboGatunek"), "Bydło");
    }
};
TAVREL_TEST(BadanieKolczykTest)

#include "test_badanie_kolczyk.moc"
