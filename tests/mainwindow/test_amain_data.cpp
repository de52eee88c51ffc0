// The working date and the district: the date picker on the date or the month, the
// month's databases opened or created for the district, the district changed in the
// institution window, and the structure update that steps the date through the year.
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/stado.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include "test_amain_pomoc.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

using namespace tavrel;

namespace {

struct Glowne {
    test::Przebieg p;
    std::unique_ptr<aMain> w;
    Glowne(const QString& kod, const QDate& data) {
        test::Instalacja(p.fx, {{"KodPIW1", kod}, {"MailLab", "lab@piw.pl"}});
        test::PoZalogowaniu();
        w = std::make_unique<aMain>();
        w->UstawDateRobocza(data);  // before the district: nothing opened
        w->UstawKodPowiatu(kod);
        g().DataRobocza = data;
        p.fx.messages.clear();
    }
    QString data() const { return test::Etykieta(*w, "LabelData"); }
    QString miesiac() const { return test::Etykieta(*w, "LabMonth"); }
    QStringList pliki(int rok) const {
        return QDir(p.fx.local("R:\\Dane\\" + QString::number(rok))).entryList({"*.mdb"}, QDir::Files, QDir::Name);
    }
    // A double click on the label; the picker takes the date and is confirmed or cancelled.
    void wybierz(const char* etykieta, const QDate& d, bool anuluj = false) {
        QString tytul;
        QTimer::singleShot(0, [&] {
            QWidget* k = QApplication::activeModalWidget();
            QVERIFY(k && k->objectName() == "FormKalendarz");
            tytul = k->windowTitle();
            k->findChild<QCalendarWidget*>("Kalendarz")->setSelectedDate(d);
            k->findChild<QPushButton*>(anuluj ? "Command2" : "Command1")->click();
        });
        QTest::mouseDClick(w->findChild<QLabel*>(etykieta), Qt::LeftButton);
        QCOMPARE(tytul, QStringLiteral("WYBIERZ DATĘ"));
    }
};

}  // namespace

class DataRoboczaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void monthNames() {
        Glowne m("", QDate(2024, 1, 1));
        const QStringList nazwy{"STYCZEŃ", "LUTY",     "MARZEC",    "KWIECIEŃ",     "MAJ",      "CZERWIEC",
                                "LIPIEC",  "SIERPIEŃ", "WRZESIEŃ", "PAŹDZIERNIK", "LISTOPAD", "GRUDZIEŃ"};
        for (int mc = 12; mc >= 1; --mc) {
            m.w->UstawDateRobocza(QDate(2024, mc, 28));
            QCOMPARE(m.miesiac(), nazwy[mc - 1]);
        }
        // without a district only the month follows the date
        QCOMPARE(m.pliki(2024), QStringList{});
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
    }

    void cancelledPickerChangesNothing() {
        Glowne m("1426", QDate(2024, 12, 20));
        m.wybierz("LabelData", QDate(2025, 1, 15), true);
        QCOMPARE(m.data(), QStringLiteral("20.12.2024"));
        QCOMPARE(m.miesiac(), QStringLiteral("GRUDZIEŃ"));
        QCOMPARE(g().DataRobocza, QDate(2024, 12, 20));
        QVERIFY(!g().BazaProgramu.isOpen());
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
    }

    void theSameDateChangesNothing() {
        Glowne m("1426", QDate(2024, 12, 20));
        m.wybierz("LabelData", QDate(2024, 12, 20));
        QVERIFY(!g().BazaProgramu.isOpen());
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
    }

    void aNewMonthCreatesTuberculosisThenSerology_data() {
        QTest::addColumn<QString>("etykieta");
        QTest::newRow("date") << "LabelData";
        QTest::newRow("month") << "LabMonth";
    }
    void aNewMonthCreatesTuberculosisThenSerology() {
        QFETCH(QString, etykieta);
        Glowne m("1426", QDate(2024, 12, 20));
        const QString panel = m.w->panel(3)->text();
        m.wybierz(qPrintable(etykieta), QDate(2025, 1, 15));
        QCOMPARE(m.data(), QStringLiteral("15.01.2025"));
        QCOMPARE(m.miesiac(), QStringLiteral("STYCZEŃ"));
        QCOMPARE(g().DataRobocza, QDate(2025, 1, 15));
        // the year's folder made; the tuberculosis notice first, then the serology one
        QCOMPARE(m.pliki(2025), (QStringList{"G1426PIW202501.mdb", "Ser1426PIW202501.mdb"}));
        const QStringList t = m.p.fx.messages.texts();
        QCOMPARE(t.size(), 4);
        QVERIFY(t[0].contains("G1426PIW202501.mdb") && t[0].endsWith("Po kliknięciu OK, utworzę nową bazę!"));
        QVERIFY(t[2].contains("Ser1426PIW202501.mdb") && t[2].endsWith("Po kliknięciu OK, utworzę nową bazę!"));
        QCOMPARE(test::Plik(g().BazaProgramu), QStringLiteral("Ser1426PIW202501.mdb"));
        // the status bar keeps the date of the start
        QCOMPARE(m.w->panel(3)->text(), panel);
        // another day of the same month: the same files, no notice
        m.p.fx.messages.clear();
        g().BazaProgramu = sql::Database();
        m.wybierz("LabelData", QDate(2025, 1, 31));
        QCOMPARE(m.p.fx.messages.entries.size(), 0);
        QCOMPARE(test::Plik(g().BazaProgramu), QStringLiteral("Ser1426PIW202501.mdb"));
    }

    void asfVoivodeshipOpensOnlyTheFarmMonth() {
        Glowne m("2801", QDate(2024, 12, 20));
        m.wybierz("LabelData", QDate(2025, 2, 3));
        QCOMPARE(m.pliki(2025), QStringList{"ASF2801PIW202502.mdb"});
        QCOMPARE(test::Plik(g().BazaProgramu), QStringLiteral("ASF2801PIW202502.mdb"));
    }

    void withoutADistrictOnlyTheMonthChanges() {
        Glowne m("", QDate(2024, 12, 20));
        m.wybierz("LabMonth", QDate(2025, 3, 1));
        QCOMPARE(m.miesiac(), QStringLiteral("MARZEC"));
        QCOMPARE(m.pliki(2025), QStringList{});
        QVERIFY(!g().BazaProgramu.isOpen());
    }

    void districtCodeOpensTheInstitutionWindow() {
        Glowne m("1426", QDate(2024, 12, 20));
        test::Okna okna({"FormUzytkownik"});
        QTest::mouseDClick(m.w->findChild<QLabel*>("LabelKodPiw"), Qt::LeftButton);
        QCOMPARE(okna.nazwy(), QStringList{"FormUzytkownik"});
        QVERIFY(!okna.otwarte.first().inicjuj);
    }

    void anotherDistrictFromTheInstitutionWindow() {
        Glowne m("1426", QDate(2024, 12, 20));
        m.p.stale().exec("UPDATE PODATNIK SET KodPIW2 = '2801'");
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        // the same code: nothing reopened
        u->findChild<QPushButton*>("ComZapisz")->click();
        QVERIFY(!u->isVisible());
        QCOMPARE(m.pliki(2024), QStringList{});
        // code no. 2 of voivodeship "28": its ASF farm month and its herd register
        u->show();
        u->findChild<QRadioButton*>("OptionPIW2")->setChecked(true);
        u->findChild<QPushButton*>("ComZapisz")->click();
        QCOMPARE(test::Etykieta(*m.w, "LabelKodPiw"), QStringLiteral("2801"));
        QCOMPARE(m.pliki(2024), (QStringList{"ASF2801PIW202412.mdb", "Stado2801PIW2024.mdb"}));
        QCOMPARE(g().BazaStale.scalar("SELECT KodPIW FROM PODATNIK").toString(), QStringLiteral("2801"));
        // back to code no. 1: its serology month (not the tuberculosis one) and herd register
        u->show();
        u->findChild<QRadioButton*>("OptionPIW1")->setChecked(true);
        u->findChild<QPushButton*>("ComZapisz")->click();
        QCOMPARE(m.pliki(2024), (QStringList{"ASF2801PIW202412.mdb", "Ser1426PIW202412.mdb", "Stado1426PIW2024.mdb",
                                             "Stado2801PIW2024.mdb"}));
        QCOMPARE(test::Plik(g().BazaProgramu), QStringLiteral("Ser1426PIW202412.mdb"));
    }

    // The institution record open here while another workstation saves it: the save is
    // refused with the stored and typed values and nothing is written; Tak writes what was
    // typed here and closes the window.
    void theInstitutionRecordSavedMeanwhileIsRefusedThenSavedOver_data() {
        QTest::addColumn<bool>("tak");
        QTest::newRow("Tak") << true;
        QTest::newRow("Nie") << false;
    }
    void theInstitutionRecordSavedMeanwhileIsRefusedThenSavedOver() {
        QFETCH(bool, tak);
        Glowne m("1426", QDate(2024, 12, 20));
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        sql::Database::open(m.p.stale().path()).exec("UPDATE PODATNIK SET MailDAD = 'a@piw.pl'");
        auto* mail = u->findChild<QLineEdit*>("TextMailDAD");
        mail->selectAll();
        mail->insert("b@piw.pl");
        m.p.fx.messages.clear();
        m.p.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        u->findChild<QPushButton*>("ComZapisz")->click();
        QCOMPARE(m.p.fx.messages.entries.size(), 1);
        const QString t = m.p.fx.messages.texts().first();
        QVERIFY(t.startsWith("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."));
        // named by the box's caption, as the clerk knows it, not by its column
        QVERIFY2(t.contains("E-mail DAD: zapisano „a@piw.pl”, wpisano „b@piw.pl”"), qPrintable(t));
        QVERIFY2(!t.contains("MailDAD"), qPrintable(t));
        QCOMPARE(g().BazaStale.scalar("SELECT MailDAD FROM PODATNIK").toString(), QString(tak ? "b@piw.pl" : "a@piw.pl"));
        QCOMPARE(u->isVisible(), !tak);
        if (!tak) QCOMPARE(mail->text(), QStringLiteral("b@piw.pl"));
        u->hide();
    }
};
TAVREL_TEST(DataRoboczaTest)

// Every programme's month database, missing in the month the main window works in, is
// announced and its making told in boxes that name the month as the main window's label
// does ("STYCZEŃ"), never by another form of its own (its number, other letters or case).
class MiesiacSlowamiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyProgrammesMonthBoxNamesTheMonthAsTheMainWindow_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("program");  // empty: the months the working date's move makes
        QTest::newRow("tuberculosis and serology, the working date moved on") << "0201" << "";
        QTest::newRow("the ASF farm month, the working date moved on") << "2806" << "";
        for (const char* p : {"Aujeszky", "bluetongue", "trichinella", "vaccination", "avian influenza", "ASF farms"})
            QTest::newRow(p) << "0201" << p;
        for (const char* p : {"CSF", "ASF"}) QTest::newRow(p) << "3064" << p;
    }
    void everyProgrammesMonthBoxNamesTheMonthAsTheMainWindow() {
        QFETCH(QString, kod);
        QFETCH(QString, program);
        using Lancuch = bool (*)(const db::Okres&);
        namespace prog = db::programy;
        const QHash<QString, Lancuch> lancuchy{
            {"Aujeszky", [](const db::Okres& o) { return prog::ComTworzBazyAuj(o); }},
            {"bluetongue", [](const db::Okres& o) { return prog::ComTworzBazyBTV(o); }},
            {"trichinella", [](const db::Okres& o) { return prog::ComTworzBazyWlosien(o); }},
            {"vaccination", [](const db::Okres& o) { return prog::ComTworzBazySzczep(o); }},
            {"avian influenza", [](const db::Okres& o) { return prog::OtworzBazeAIV(o); }},
            {"ASF farms", [](const db::Okres& o) { return prog::ComTworzBazyASF14_2019(o); }},
            {"CSF", [](const db::Okres& o) { return prog::ComTworzBazyCSF(o); }},
            {"ASF", [](const db::Okres& o) { return prog::ComTworzBazyASF(o); }}};
        Glowne m(kod, QDate(2026, 12, 15));
        m.p.fx.messages.answer(msg::Answer::Ok);
        m.w->UstawDateRobocza(QDate(2027, 1, 15));
        if (!program.isEmpty()) {
            m.p.fx.messages.clear();
            QVERIFY(lancuchy.value(program)(db::OkresRoboczy()));
        }
        QCOMPARE(m.miesiac(), QStringLiteral("STYCZEŃ"));
        const QStringList teksty = m.p.fx.messages.texts();
        const QString wszystkie = teksty.join(u'\n');
        QVERIFY2(!teksty.filter("Brak bazy danych").isEmpty() && !teksty.filter("Tworzenie nowej bazy danych").isEmpty(),
                 qPrintable(wszystkie));
        for (const QString& t : teksty) QVERIFY2(t.contains("na m-c " + m.miesiac() + ", "), qPrintable(t));
    }
};
TAVREL_TEST(MiesiacSlowamiTest)

class StrukturaBazTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answerNoDoesNothing() {
        Glowne m("0201", QDate(2023, 6, 15));
        m.p.fx.messages.answer(msg::Answer::No);
        test::Kliknij(*m.w, "menStrukturaBaz");
        QCOMPARE(m.p.fx.messages.titles(), QStringList{"PYTANIE"});
        QCOMPARE(m.p.fx.messages.entries.first().box.defaultAnswer, msg::Answer::No);
        QCOMPARE(m.p.fx.messages.texts().first(), QStringLiteral("Czy na pewno wykonać aktualizację struktury baz danych?"));
        QCOMPARE(m.pliki(2023), QStringList{});
    }

    void everyExistingFileOfTheYear() {
        Glowne m("0201", QDate(2023, 6, 15));
        // March has only an Aujeszky file; the year has a herd register
        const db::Okres marzec{QDate(2023, 3, 1), "0201", "MARZEC"};
        QVERIFY(db::programy::TworzBazyAuj(db::SciezkaMiesiaca("Auj", "0201", marzec.data), marzec));
        QVERIFY(db::ComTworzBazeStado({QDate(2023, 6, 15), "0201", "CZERWIEC"}));
        g().BazaProgramu = sql::Database();
        g().BazaStado = sql::Database();
        m.p.fx.messages.clear();
        m.p.fx.messages.answer(msg::Answer::Yes);
        QStringList daty;
        m.p.fx.messages.onBox = [&](const msg::Box&) {
            daty << m.data();
            return std::optional<msg::Answer>();
        };
        test::Kliknij(*m.w, "menStrukturaBaz");
        // moving to March made its tuberculosis and serology files; the date came back,
        // making June's current again
        QCOMPARE(m.pliki(2023), (QStringList{"Auj0201PIW202303.mdb", "G0201PIW202303.mdb", "G0201PIW202306.mdb",
                                             "Ser0201PIW202303.mdb", "Ser0201PIW202306.mdb", "Stado0201PIW2023.mdb"}));
        QVERIFY(daty.contains("01.03.2023"));
        QCOMPARE(m.data(), QStringLiteral("15.06.2023"));
        QCOMPARE(m.miesiac(), QStringLiteral("CZERWIEC"));
        QCOMPARE(test::Plik(g().BazaProgramu), QStringLiteral("Ser0201PIW202306.mdb"));
        QCOMPARE(test::Plik(g().BazaStado), QStringLiteral("Stado0201PIW2023.mdb"));
        QCOMPARE(m.p.fx.messages.texts().last(), QStringLiteral("Aktualizacja struktury baz danych zakończona powodzeniem!"));
        QVERIFY(m.w->findChild<QWidget*>("FrameCzekaj")->isHidden());
    }

    void aFileThatCannotBeUpgradedIsNotCalledSuccess() {
        Glowne m("0201", QDate(2023, 6, 15));
        // a damaged Aujeszky file of March: its chain reports it, the run goes on
        QDir().mkpath(m.p.fx.local("R:\\Dane\\2023"));
        QFile f(m.p.fx.local(db::SciezkaMiesiaca("Auj", "0201", QDate(2023, 3, 1))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        m.p.fx.messages.clear();
        m.p.fx.messages.answer(msg::Answer::Yes);
        test::Kliknij(*m.w, "menStrukturaBaz");
        QVERIFY(!m.p.fx.messages.texts().contains("Aktualizacja struktury baz danych zakończona powodzeniem!"));
        QCOMPARE(m.p.fx.messages.titles().last(), QStringLiteral("OSTRZEŻENIE"));
        QVERIFY(m.p.fx.messages.texts().last().startsWith("Aktualizacja struktury baz danych zakończona z błędami!"));
        QCOMPARE(m.data(), QStringLiteral("15.06.2023"));
        // the damaged file is left as it was
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(4096, 'x'));
    }

    void withoutADistrictNothingIsVisited() {
        Glowne m("", QDate(2023, 6, 15));
        m.p.fx.messages.answer(msg::Answer::Yes);
        test::Kliknij(*m.w, "menStrukturaBaz");
        QCOMPARE(m.data(), QStringLiteral("15.06.2023"));
        QCOMPARE(m.p.fx.messages.texts().last(), QStringLiteral("Aktualizacja struktury baz danych zakończona powodzeniem!"));
        QCOMPARE(m.p.fx.messages.entries.size(), 2);
    }
};
TAVREL_TEST(StrukturaBazTest)

#include "test_amain_data.moc"
