// The ASF farm settlement: the rates window (its row "StawkiAsf", the vets of the month,
// the price-list guard and the refusals of "&OK" as a table, the settlement window asked
// for by name only after a sound build), the month's herd visits gathered from the ASF
// farm file (merging, vet filter and cut, both district kinds, a batch without vet), the
// tiers at the ASF rates, and the month's bill file of the saved bills.
#include "platform/dateformat.h"
#include "core/exchange/linie.h"
#include "programmes/asf/billing/FormModLiczAsfStawki.h"
#include "programmes/asf/billing/rozliczenie_asf.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"
#include "support/testmain.h"
#include "test_rozliczenia_wspolne.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::asf;

namespace {

// The ASF billing of May 2024 over the month's farm file.
struct ModulAsf : ModulSwin<FormModLiczAsfStawki> {
    explicit ModulAsf(const QString& kod = QStringLiteral("1401"))
        : ModulSwin(kod, &Rozliczenia::asf, QStringLiteral("Asf"), {{"KODKRAJ", "PL"}}) {}
};

void stawkiAsf(const Stawki& s) { ZapiszStawki(g().BazaStale, KluczStawekAsf, s); }

}  // namespace

class RozliczeniaAsfTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { FormModLiczAsfStawki::instancja()->hide(); }

    void theWindowIsTheAsfOne() {
        ModulAsf m;
        auto* w = m.stawki();
        QCOMPARE(w->objectName(), QStringLiteral("FormModLiczAsfStawki"));
        QCOMPARE(w->windowTitle(), QStringLiteral("RAPORT"));
        QCOMPARE(Rozliczenia::c<QLabel>(w, "LabNaglowek")->text(), QStringLiteral("MODUŁ ROZLICZENIOWY - ASF"));
        QCOMPARE(Rozliczenia::c<QLabel>(w, "LabProgram")->text(), QStringLiteral("ASF"));
    }

    void ratesComeFromTheirRowOrTheDefaults() {
        ModulAsf m;
        stawkiAsf({"1", "2", "3", "4"});
        g().BazaStale.exec("UPDATE PARAMETRY SET KLUCZ = 'StawkiAuj'");  // another programme's row is not ours
        m.partia(1, 6, "Kos Jan");
        m.partia(2, 7, "KOS JAN");
        m.partia(3, 8, QVariant());
        m.partia(5, 9, QVariant());
        m.partia(4, 9, "Bąk Ewa", {{"POWIAT", 1402}});  // another district still names its vet
        auto* w = m.stawki();
        QCOMPARE(m.pola(w), (QStringList{"23,40", "7,02", "5,304", "34,00"}));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekAsf), StawkiDomyslne);
        auto* lekarz = ModulAsf::c<QComboBox>(w, "ComboLekarz");
        QCOMPARE(lekarz->currentText(), QStringLiteral("wszyscy..."));
        QCOMPARE(Rozliczenia::pozycje(lekarz), (QStringList{"wszyscy...", "", "Bąk Ewa", "Kos Jan"}));  // the empty name once
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join('|')));
    }

    void anEmptyLowestFeeShowsTheDefaultUnstored() {
        ModulAsf m;
        m.najnizszaPusta(KluczStawekAsf, {"19,5", "5,85", "4,42"});
        QCOMPARE(KluczStawekAsf, QStringLiteral("StawkiAsf"));
    }

    // A refused rate is never followed by a save: the rates stored stay as they were.
    void savingWarnsOfEachBadBoxAndStoresNothing() {
        ModulAsf m;
        auto* w = m.stawki();
        m.zapiszStawki(w, {{"Text1szt", "abc"}, {"TextNizszeNiz", "x"}, {"Text6szt", "5,3040"}});
        QCOMPARE(m.fx.messages.texts(), (QStringList{"Błędna stawka za pierwszą sztukę w stadzie. Popraw!",
                                                     "Błędna stawka za wynagrodzenie nie niższe niż. Popraw!"}));
        QCOMPARE(m.fx.messages.titles(), (QStringList{"INFORMACJA", "INFORMACJA"}));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekAsf), StawkiDomyslne);
    }

    // The guard of the price change and the checks of "&OK" in their order. Where the OK
    // stops, the work table keeps what it held and no settlement window is asked for.
    void okFlows_data() {
        KolumnyOk();
        QTest::addColumn<QStringList>("poczatki");  // each message's beginning
        QTest::addColumn<QStringList>("poTym");    // the boxes afterwards
        QTest::addColumn<QStringList>("zapisane");  // the tier rates stored afterwards
        QTest::addColumn<bool>("rozliczenie");     // built and the settlement window asked for
        const QStringList &nowe = ProgiNowe, &stare = ProgiStare;
        WierszOk("across the change", "01.08.2022", "31.08.2022", nowe, -1)
                                           << QStringList{"Uwaga!\rPróbujesz wystawić rachunki z przełomu"} << nowe << nowe
                                           << false;
        WierszOk("before, No", "01.08.2022", "10.08.2022", nowe, 0)
                                    << QStringList{"Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio: 23,40  ->  7,02"}
                                    << nowe << nowe << false;
        WierszOk("before, Yes: restored unsaved", "01.08.2022", "10.08.2022", nowe, 1)
                                                       << QStringList{"Od dnia 11.08.2022", "Poprzednie stawki zostały przywrócone!"}
                                                       << stare << nowe << true;
        WierszOk("from the change, 23,4 is no new list, No", "11.08.2022", "31.08.2022", QStringList{"23,4", "7,02", "5,304"}, 0)
            << QStringList{"Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio:\r  23,40 - za pierwszą"}
            << QStringList{"23,4", "7,02", "5,304"} << nowe << false;
        WierszOk("from the change, Yes: set and saved", "11.08.2022", "31.08.2022", stare, 1)
                                                             << QStringList{"Od dnia 11.08.2022", "Nowe stawki zostały ustawione!"}
                                                             << nowe << nowe << true;
        WierszOk("start after end", "20.08.2022", "12.08.2022", nowe, -1)
                                         << QStringList{"Nieprawidłowy zakres dat! Popraw!"} << nowe << nowe << false;
        WierszOk("another month", "11.08.2022", "02.09.2022", nowe, -1)
                                       << QStringList{"Aktualnie ustawiony miesiąc to: SIERPIEŃ\rMożesz utworzyć zestawienie"}
                                       << nowe << nowe << false;
        WierszOk("one day", "15.08.2022", "15.08.2022", nowe, -1) << QStringList{} << nowe << nowe << true;
        WierszOk("bad date", "11.08.2022", "31.13.2022", nowe, -1) << QStringList{"Niezgodność typów"} << nowe
                                  << nowe << false;
    }
    void okFlows() {
        QFETCH(QString, od);
        QFETCH(QString, do_);
        QFETCH(QStringList, stawki);
        QFETCH(int, odpowiedz);
        QFETCH(QStringList, poczatki);
        QFETCH(bool, rozliczenie);
        ModulAsf m(QStringLiteral("1401"));
        stawkiAsf({"23,40", "7,02", "5,304", "34,00"});
        m.sierpien2022();
        Rozliczenia::wizyta({{"NRGOSPOD", "poprzednie"}});
        auto* w = m.stawki(od, do_);
        m.wpiszProgi(w, stawki);
        m.ok(w, odpowiedz);
        const QStringList teksty = m.fx.messages.texts();
        QCOMPARE(teksty.size(), poczatki.size());
        for (int i = 0; i < teksty.size(); ++i) QVERIFY2(teksty[i].startsWith(poczatki[i]), qPrintable(teksty[i]));
        QTEST(m.pola(w).mid(0, 3), "poTym");
        const Stawki s = WczytajStawki(g().BazaStale, KluczStawekAsf);
        QTEST((QStringList{s.za1, s.za2, s.za6}), "zapisane");
        QCOMPARE(s.nizszeNiz, QStringLiteral("34,00"));
        QCOMPARE(m.otwarte, rozliczenie ? QStringList{"FormModLiczAsf"} : QStringList{});
        // a sound build empties the table (the month holds no batch); a stop leaves it
        QCOMPARE(m.wiersze("NRGOSPOD").size(), rozliczenie ? 0 : 1);
    }

    // A tier box that is no number is said and stops the OK; the lowest fee is not checked.
    void aBadTierRateStopsAfterItsWarning() {
        ModulAsf m;
        auto* w = m.stawki();
        ModulAsf::e(w, "Text2sztAsf")->setText("siedem");
        m.fx.messages.answer(msg::Answer::No);  // the new-rates question the changed box brings
        ModulAsf::b(w, "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.texts().size(), 1);
        QVERIFY(m.otwarte.isEmpty());
        ModulAsf::e(w, "Text2sztAsf")->setText("7,02");
        ModulAsf::e(w, "TextNizszeNizAsf")->setText("?");
        m.fx.messages.clear();
        ModulAsf::b(w, "ComDrukuj")->click();
        QVERIFY(m.fx.messages.entries.isEmpty());
        QCOMPARE(m.otwarte, QStringList{"FormModLiczAsf"});
    }

    // A failed build (the month file gone, the work table unchanged) stops the OK: the
    // settlement window would show another programme's lines.
    void aMissingMonthFileStopsTheSettlement() {
        ModulAsf m;
        m.miesiac = {};
        sql::Database::remove(m.fx.local(db::SciezkaMiesiaca("ASF", m.kodPiw, m.data)));
        Rozliczenia::wizyta({{"NRGOSPOD", "z serologii"}});
        ModulAsf::b(m.stawki(), "ComDrukuj")->click();
        QCOMPARE(m.fx.messages.texts().size(), 1);
        QVERIFY2(m.fx.messages.texts()[0].startsWith("Brak bazy danych w module ASF, dla powiatu: 1401, na m-c MAJ, " +
                                                            sql::miejsceBazy(places::local("R:\\Dane\\2024\\ASF1401PIW202405.mdb"))),
                 qPrintable(m.fx.messages.texts()[0]));
        QVERIFY(m.fx.messages.texts()[0].endsWith("\rWprowadź dane do modułu ASF i spróbuj ponownie!"));
        QCOMPARE(m.fx.messages.titles()[0], QStringLiteral("INFORMACJA"));
        QVERIFY(m.otwarte.isEmpty());
        QCOMPARE(m.wiersze("NRGOSPOD").size(), 1);
    }

    // Two batches of one date merge into the line of the farm met first; the vet of a
    // batch without one comes from the later batch, trimmed and cut to 30.
    void theBuildMergesFarmsOfADay() {
        ModulAsf m;
        m.stadaDwochDni();
        QVERIFY(PrzygotujDaneAsf(g().BazaRobot, m.okresRozliczenia()));
        QCOMPARE(g().BazaProgramu.path(), m.miesiac.path());
        const auto w = m.wiersze();
        QCOMPARE(w.size(), 2);
        QCOMPARE(w[0].text("NRGOSPOD"), QStringLiteral("PL0001"));
        QCOMPARE(w[0].value("PartiaG").toInt(), 101);
        QCOMPARE(w[0].value("PartiaS").toInt(), 11);
        QVERIFY(w[0].value("NaUzdrowieniu").isNull());
        QCOMPARE(w[0].text("Wlasciciel"), QStringLiteral("Pierwszy"));
        QCOMPARE(w[0].text("MIEJSCOWOSCPOBR"), QStringLiteral("Zgierz"));
        QCOMPARE(w[0].text("NrPosesja"), QStringLiteral("Polna 1"));
        QCOMPARE(w[0].value("StadoZwierzatOgolem").toInt(), 12);
        QCOMPARE(w[0].value("OgolemS").toInt(), 5);
        QCOMPARE(w[0].value("IloscEBB").toInt(), 5);
        QCOMPARE(w[0].text("Lekarz"), QStringLiteral("Kowalczyk-Wiśniewska Małgorzat"));
        QCOMPARE(tavrel::DataZWartosci(w[1].value("DataPobr")), QDate(2024, 5, 7));
        QCOMPARE(w[1].value("OgolemS").toInt(), 1);
        QCOMPARE(w[1].text("Lekarz"), QStringLiteral("Kos Jan"));
    }

    void theBuildFilters_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("lekarz");
        QTest::addColumn<int>("od");
        QTest::addColumn<QStringList>("stada");
        QTest::newRow("number district, every vet") << "1401" << "wszyscy..." << 1 << QStringList{"A", "B", "D"};
        QTest::newRow("text district") << "0611" << "wszyscy..." << 1 << QStringList{"A", "B", "D"};
        QTest::newRow("one vet, apostrophe") << "1401" << "Bąk O'Neil" << 1 << QStringList{"B"};
        QTest::newRow("period") << "1401" << "wszyscy..." << 7 << QStringList{"B", "D"};
        QTest::newRow("no batch") << "1401" << "Nikt" << 1 << QStringList{};
    }
    void theBuildFilters() {
        QFETCH(QString, kod);
        QFETCH(QString, lekarz);
        QFETCH(int, od);
        ModulAsf m(kod);
        m.stadaFiltrow(8);  // D of no vet: settled with every vet only
        QVERIFY(PrzygotujDaneAsf(g().BazaRobot, m.okresRozliczenia(od, 31, lekarz)));
        QTEST(m.stada(), "stada");
        QVERIFY(m.fx.messages.entries.isEmpty());
    }

    // The tiers of a farm at the ASF rates.
    void pricing_data() {
        QTest::addColumn<int>("probek");
        QTest::addColumn<QStringList>("znaki");
        QTest::addColumn<double>("razem");
        QTest::newRow("0") << 0 << QStringList{"", "", ""} << 0.0;
        QTest::newRow("1") << 1 << QStringList{"1*23,40", "", ""} << 23.40;
        QTest::newRow("4") << 4 << QStringList{"1*23,40", "3*7,02", ""} << 44.46;
        QTest::newRow("5") << 5 << QStringList{"1*23,40", "4*7,02", ""} << 51.48;
        QTest::newRow("6") << 6 << QStringList{"1*23,40", "4*7,02", "1*5,304"} << 56.784;
        QTest::newRow("7") << 7 << QStringList{"1*23,40", "4*7,02", "2*5,304"} << 62.088;
        QTest::newRow("12") << 12 << QStringList{"1*23,40", "4*7,02", "7*5,304"} << 88.608;
    }
    void pricing() {
        QFETCH(int, probek);
        const Progi p = ProgiDomyslne(probek);
        QTEST((QStringList{p.p1.znak, p.p2.znak, p.p6.znak}), "znaki");
        QFETCH(double, razem);
        QCOMPARE(p.razem().naDouble(), razem);
    }

    // A saved ASF bill prints through the work table: it holds every column of the bill.
    void thePrintTableHoldsEveryBillColumn() { DrukMaKolumny(db::KolumnyFakturaAsf()); }

    // The month's bill file of two ASF bills: the header with five "|", 92 places per bill
    // closed by "|", a remark's CR a blank and its LF kept, no escaping, CP1250, CR LF.
    void theMonthBillFileHasItsBytes() {
        ModulAsf m;
        sql::Database rachunki = m.bazaRachunkow(TabelaRachunkowAsf, db::KolumnyFakturaAsf());
        rachunki.insert(TabelaRachunkowAsf, {{"RachNr", 7}, {"Mc", "05"}, {"Rok", "2024"}, {"LiczbaZ1", "3"}});
        rachunki.insert(TabelaRachunkowAsf, {{"RachNr", 8}, {"Mc", "05"}, {"LabLekarz", QStringLiteral("Bąk/Ewa")},
                                             {"Uwagi", "a\r\nb|c"}, {"StadoPusteTN", "T"}, {"CenaStadoPuste", "68"},
                                             {"WartStadoPuste", "51,00"}, {"MinutStadoPuste", 45},
                                             {"NazZuzLek4", QStringLiteral("igły")}, {"UslugiPlus15", "5,00"},
                                             {"DataKosztu", QDate(2024, 6, 2)}});
        const auto wiersze = rachunki.select("SELECT * FROM RachunekASF ORDER BY RachNr");
        const QString plik = m.fx.local(R"(C:\Tavrel\Dane\rachunki.txt)");
        wymiana::ZapiszLinie(plik, LiniePlikuRachunkow(PlikRachunkowAsf(), wiersze, "2024", "05", "Wersja 26.12.16"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray oczekiwane = "RACHUNEKASF;ROK;2024;MC;05|Wersja 26.12.16||||\r\n";
        const QByteArray siodmy = "||||||7||05|2024||||3|" + QByteArray(78, '|');
        QByteArray osmy = "||B\xb9k/Ewa||||8||05|" + QByteArray(52, '|') + "a \nb|c|" + QByteArray(3, '|') + "T||68|51,00|45||" +
                          QByteArray("ig\xb3y|") + QByteArray(11, '|') + "02.06.2024||5,00||" + QByteArray(5, '|');
        oczekiwane += siodmy + "\r\n" + osmy + "\r\n";
        QCOMPARE(f.readAll(), oczekiwane);
        QCOMPARE(siodmy.count('|'), 92);
        QCOMPARE(osmy.count('|'), 93);  // 92 places and the "|" inside the remark
        QCOMPARE(NazwaPlikuRachunkow("05", QStringLiteral("Bąk/Ewa"), QDate(2024, 6, 3), ProgramPlikuRachunkowAsf),
                 QStringLiteral("Rachunki_ASF_Mc05_Bąk_Ewa_2024-06-03.txt"));
    }
};

TAVREL_TEST(RozliczeniaAsfTest)
#include "test_rozliczenia_asf.moc"
