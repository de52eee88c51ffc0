// A new installation's first day, as a clerk goes through it: the first start, the login,
// the institution record with the district code, then a batch, its herd seat and a sample,
// without ever opening a dictionary.
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "platform/sql/database.h"
#include "programmes/billing/FormModLiczSGrL123.h"
#include "programmes/common/bez_lekarza.h"
#include "programmes/serology/FormBadanie.h"
#include "programmes/serology/FormPartia.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

template <class T>
T* c(QWidget& okno, const char* nazwa) {
    T* w = okno.findChild<T*>(QString::fromLatin1(nazwa));
    if (!w) qFatal("no control %s", nazwa);
    return w;
}
void klik(QWidget& okno, const char* nazwa) { c<QPushButton>(okno, nazwa)->click(); }
void wpisz(QWidget& okno, const char* nazwa, const QString& tekst) { c<QLineEdit>(okno, nazwa)->setText(tekst); }

}  // namespace

class PierwszyDzienTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newInstallationEntersItsFirstBatchAndSample() {
        test::Fixture fx;
        resetFormatDaty();
        test::Instalacja(fx, {});
        test::PrzyLogowaniu();
        aMain glowne;
        glowne.Laduj();

        // The institution record with the district code makes the district's own office row.
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->Aktywuj();
        wpisz(*u, "Text2", QStringLiteral("Powiatowy Inspektorat Weterynarii"));
        wpisz(*u, "Text3", QStringLiteral("w Lipnie"));
        wpisz(*u, "Text4", QStringLiteral("ul. Polna 1"));
        wpisz(*u, "Text5", QStringLiteral("87-600 Lipno"));
        wpisz(*u, "Text6", QStringLiteral("tel. 54 000 00 00"));
        wpisz(*u, "TextKodPIW1", QStringLiteral("1426"));
        klik(*u, "ComZapisz");
        const auto piw = g().BazaStale.first("SELECT * FROM PIW WHERE IDPIW = '1426'");
        QVERIFY(piw);
        QCOMPARE(piw->text("NAZWA"), QStringLiteral("Powiatowy Inspektorat Weterynarii w Lipnie"));
        QCOMPARE(piw->text("Ulica"), QStringLiteral("ul. Polna 1"));
        QCOMPARE(piw->text("KodPocztowy"), QStringLiteral("87-600"));
        QCOMPARE(piw->text("Miasto"), QStringLiteral("Lipno"));
        QCOMPARE(piw->text("W"), QStringLiteral("Lipnie"));
        // saved again: the row is neither doubled nor changed
        g().BazaStale.exec("UPDATE PIW SET W = 'Lipnie n/Wisłą'");
        QVERIFY(!DopiszPowiatZInstytucji(g().BazaStale, QStringLiteral("1426")));
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM PIW").toInt(), 1);

        QVERIFY(db::ComTworzBazy(db::OkresRoboczy()));
        fx.messages.clear();

        // A batch: the proposals and the material from the dictionary the installation brought.
        auto* partie = new serologia::FormPartia(&glowne);
        partie->przygotuj();
        partie->show();
        klik(*partie, "ComDodajPr");
        auto* tkanka = c<QComboBox>(*partie, "ComboTkanka");
        const int surowica = tkanka->findText(QStringLiteral("surowica krwi bydła"));
        QVERIFY(surowica >= 0);
        tkanka->setCurrentIndex(surowica);
        klik(*partie, "ComZapiszFr");
        // No vet yet on a new installation: the batch is saved, and the first such save of
        // the day says where the vets are entered.
        QCOMPARE(fx.messages.texts(), QStringList{wspolne::TekstBezLekarza});
        QCOMPARE(g().BazaProgramu.scalar("SELECT count(*) FROM Partia").toInt(), 1);
        fx.messages.clear();

        klik(*partie, "ComDodajG");
        wpisz(*partie, "TextNrGospodarstwa", QStringLiteral("123456789-001"));
        wpisz(*partie, "TextWlasciciel", QStringLiteral("Kowalski Jan"));
        wpisz(*partie, "TextMiejscowoscPobr", QStringLiteral("Lipno"));
        klik(*partie, "ComZapiszFrNaPIW");
        QVERIFY2(fx.messages.entries.isEmpty(), qPrintable(fx.messages.texts().join(" / ")));
        const qint64 siedziba = g().BazaProgramu.scalar("SELECT PartiaG FROM PartiaG").toLongLong();

        // A sample: the frame proposes what its own checks accept.
        FormBadanie probki;
        serologia::OtwarcieProbek otwarcie = serologia::OtwarcieDlaSiedziby(siedziba);
        otwarcie.ustawienie = true;  // as the batch window's "&Próbki" opens it
        probki.przygotuj(otwarcie);
        probki.show();
        klik(probki, "ComDodajPr");
        QCOMPARE(c<QComboBox>(probki, "ComboGatunek")->currentText(), QStringLiteral("Bydło"));
        QCOMPARE(c<QComboBox>(probki, "ComboPlec")->currentText(), QStringLiteral("Krowa"));
        QCOMPARE(c<QComboBox>(probki, "ComboRasa")->currentText(), QStringLiteral("HO"));
        QCOMPARE(c<QComboBox>(probki, "ComboMasc")->currentText(), QStringLiteral("czarno-biała"));
        wpisz(probki, "TextNrKolczyka", QStringLiteral("PL123456789012"));
        wpisz(probki, "TextWiek", QStringLiteral("3"));
        c<QCheckBox>(probki, "CheckBadEBB")->setChecked(true);
        klik(probki, "ComZapiszFr");
        QVERIFY2(fx.messages.entries.isEmpty(), qPrintable(fx.messages.texts().join(" / ")));
        const auto r = g().BazaProgramu.first("SELECT Gatunek, Plec, Rasa, Masc FROM Badanie");
        QVERIFY(r);
        QCOMPARE(r->text("Plec"), QStringLiteral("Krowa"));
        QCOMPARE(r->text("Masc"), QStringLiteral("czarno-biała"));

        delete partie;
        FormUzytkownik::zwolnij();
        frmLoginLab::zwolnij();
        resetFormatDaty();
    }

    // The bill editor's "Zapamiętaj aktualnie ustawione dane" in the first session of a new
    // installation: the defaults, the price of the first consumable among them, are stored.
    void theBillDefaultsAreRememberedInTheFirstSession() {
        test::Fixture fx;
        test::Instalacja(fx, {});
        test::PrzyLogowaniu();
        aMain glowne;
        glowne.Laduj();
        fx.messages.clear();
        auto* e = rozliczenia::FormModLiczSGrL123::instancja();
        e->show();
        wpisz(*e, "TextDniaM", QStringLiteral("Lipno"));
        wpisz(*e, "TextW", QStringLiteral("Lipnie"));
        wpisz(*e, "TextCenaZuzLek1", QStringLiteral("2,50"));
        wpisz(*e, "TextCenaZuzLek2", QStringLiteral("1,20"));
        klik(*e, "ComZapamietaj");
        QVERIFY2(fx.messages.entries.isEmpty(), qPrintable(fx.messages.texts().join(" / ")));
        const auto r = g().BazaStale.first("SELECT * FROM Rachunek");
        QVERIFY(r);
        QCOMPARE(r->text("Miejscowosc"), QStringLiteral("Lipno"));
        QCOMPARE(r->text("W"), QStringLiteral("Lipnie"));
        QCOMPARE(r->text("CenaZuzLek1"), QStringLiteral("2,50"));
        QCOMPARE(r->text("CenaZuzLek2"), QStringLiteral("1,20"));
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM Rachunek").toInt(), 1);
        e->hide();
        FormUzytkownik::zwolnij();
        frmLoginLab::zwolnij();
    }

    // The dictionaries a new constants database starts with, made in the tables' own
    // transaction: a species' sexes are its own, and the disease codes are the tests'.
    void newConstantsDatabaseCarriesTheStandardDictionaries() {
        test::Fixture fx;
        PierwszyStart(QString());
        sql::Database b = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb"));
        auto plcie = [&](const QString& gatunek) {
            QStringList l;
            for (const auto& w : b.select("SELECT NazPlec FROM PLEC WHERE IDGatunek = (SELECT IDGatunek FROM GATUNEK "
                                          "WHERE NazGatunek = ?) ORDER BY NazPlec",
                                          {gatunek}))
                l << w.text("NazPlec");
            return l;
        };
        QCOMPARE(plcie("Bydło"), (QStringList{"Buhaj", "Jałówka", "Krowa"}));
        QCOMPARE(plcie("Owce"), (QStringList{"Baran", "Owca"}));
        QCOMPARE(plcie("Kozy"), (QStringList{"Koza", "Kozioł"}));
        QCOMPARE(b.scalar("SELECT IDGatunek FROM GATUNEK WHERE NazGatunek = 'Świnie'").toInt(), 4);
        // no sex twice, as the sex window requires
        QCOMPARE(b.scalar("SELECT count(*) FROM PLEC").toInt(),
                 b.scalar("SELECT count(DISTINCT NazPlec) FROM PLEC").toInt());
        QVERIFY(b.first("SELECT 1 FROM RASA WHERE KodRasa = 'HO' AND IDGatunek = 1"));
        QVERIFY(b.first("SELECT 1 FROM MASC WHERE NazMasc = 'czarno-biała' AND IDGatunek = 1"));
        QVERIFY(b.first("SELECT 1 FROM MASC WHERE NazMasc = 'biała' AND IDGatunek = 2"));
        QVERIFY(b.first("SELECT 1 FROM TKANKA WHERE NazTkanka = 'surowica krwi bydła'"));
        QStringList kody;
        for (const auto& w : b.select("SELECT KodChoroba FROM CHOROBA ORDER BY IDChoroba")) kody << w.text("KodChoroba");
        QCOMPARE(kody, (QStringList{"EBB", "Br", "BrOK", "IBRIPV", "NZK", "ZSt", "Nos", "Q", "Par"}));
        // an existing database is never refilled
        b.exec("DELETE FROM GATUNEK");
        b.close();
        PierwszyStart(QString());
        QCOMPARE(sql::Database::open(fx.local("R:\\Dane\\Stale.mdb")).scalar("SELECT count(*) FROM GATUNEK").toInt(), 0);
    }

    // The start removes the working files a killed month creation left (older than a minute,
    // held by nobody) and keeps finished databases and a creation that may still be running.
    void theStartRemovesWorkingFilesOfKilledCreations() {
        test::Fixture fx;
        const QString rok = fx.local("R:\\Dane\\2024");
        QVERIFY(QDir().mkpath(rok));
        sql::Database::create(rok + "/Ser1401PIW202403.mdb").close();
        const auto plik = [&](const QString& nazwa, int minutTemu) {
            QFile f(rok + u'/' + nazwa);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("SQLite format 3");
            f.flush();
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutTemu), QFileDevice::FileModificationTime));
        };
        plik(".Ser1401PIW202404.mdb.0123456789ab", 5);
        plik(".Ser1401PIW202404.mdb.0123456789ab-journal", 5);
        plik(".Ser1401PIW202406.mdb.00000000cafe-journal", 3);  // its file already gone
        plik(".Ser1401PIW202405.mdb.abcdef012345", 0);          // a creation under way
        plik("Ser1401PIW202402.mdb", 5);                        // a finished database, however old
        plik(".Ser1401PIW202407.mdb.kopia", 5);                 // not a working name
        PierwszyStart(QString());
        QStringList zostaly = QDir(rok).entryList(QDir::Files | QDir::Hidden);
        zostaly.sort();
        QCOMPARE(zostaly, (QStringList{".Ser1401PIW202405.mdb.abcdef012345", ".Ser1401PIW202407.mdb.kopia",
                                      "Ser1401PIW202402.mdb", "Ser1401PIW202403.mdb"}));
        QVERIFY(sql::Database::open(rok + "/Ser1401PIW202403.mdb").isOpen());
    }
};
TAVREL_TEST(PierwszyDzienTest)

#include "test_pierwszy_dzien.moc"
