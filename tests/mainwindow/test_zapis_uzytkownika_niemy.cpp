// The institution window's save of a new district with a new month, its server going mute
// at each step (a commit sent and never answered, or the server silent once a step stood):
// one box says what of the save stands on the server (the record, the district's row of
// the office dictionary, the month's database, the herd register's), what is not known and
// what is left, the window keeps what was typed, and once the server answers its next
// "Zapisz" completes the rest, nothing twice. (The tests' short silence before the server is
// asked whether it lives: support/krotkie_granice.h.)
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/programy/tabele_programow.h"
#include "support/stanowisko_serwera.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// When the server goes mute: as a commit on a database goes to the server (its answer never
// comes), once it has been answered, or while a box stands.
enum class Chwila { PrzedZatwierdzeniem, PoZatwierdzeniu, PrzyKomunikacie };

// The server let go after `sekundy` whatever the case does, and at the latest when the
// object goes.
class Straznik {
public:
    Straznik(WlasnySerwer& s, int sekundy)
        : watek([this, &s, sekundy] {
              std::unique_lock<std::mutex> l(m);
              cv.wait_for(l, std::chrono::seconds(sekundy), [&] { return koniec; });
              s.wznow();
          }) {}
    ~Straznik() {
        {
            std::lock_guard<std::mutex> l(m);
            koniec = true;
        }
        cv.notify_all();
        watek.join();
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool koniec = false;
    std::thread watek;
};

}  // namespace

Q_DECLARE_METATYPE(Chwila)

class ZapisUzytkownikaNiemySerwerTest : public QObject, StanowiskoWlasnegoSerwera {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { start(); }
    void init() { nowyPrzypadek(); }
    void cleanup() {
        sql::ustawPunktyZatwierdzenia({}, {});
        sprzataj();
    }

    void eachStepDoneBeforeTheLinkWentIsSaidDone_data() {
        QTest::addColumn<Chwila>("chwila");
        QTest::addColumn<QString>("gdzie");  // the database's file name begins so, or the box's text holds it
        QTest::addColumn<int>("ktory");      // its n-th commit (from 1)
        QTest::addColumn<QStringList>("zdania");
        QTest::addColumn<QString>("kod");  // the new district ("28…": its month is the ASF one)
        const QString miesiac = QStringLiteral("bazę danych dla powiatu: 1201, na m-c {m}");
        const QString stado = QStringLiteral("bazę danych stad dla powiatu: 1201, na rok {r}");
        const QString nieMiesiac = QStringLiteral("Nie otwarto jeszcze bazy danych dla powiatu: 1201, na m-c {m}.");
        const QString nieStado = QStringLiteral("Nie otwarto jeszcze bazy danych stad dla powiatu: 1201, na rok {r}.");
        const QString zapisane = QStringLiteral("Dane użytkownika zostały zapisane.");
        const QString dopisany = QStringLiteral("Powiat 1201 dopisano do słownika PIW.");
        QTest::newRow("the record's commit unanswered")
            << Chwila::PrzedZatwierdzeniem << "Stale" << 1
            << QStringList{QStringLiteral("Nie wiadomo, czy dane użytkownika zostały zapisane."),
                           QStringLiteral("Zamknięte i otwarte ponownie okno pokaże, co jest zapisane.")} << QStringLiteral("1201");
        QTest::newRow("the record stored")
            << Chwila::PoZatwierdzeniu << "Stale" << 1
            << QStringList{zapisane, QStringLiteral("Powiatu 1201 nie dopisano jeszcze do słownika PIW."), nieMiesiac, nieStado} << QStringLiteral("1201");
        QTest::newRow("the district's row's commit unanswered")
            << Chwila::PrzedZatwierdzeniem << "Stale" << 2
            << QStringList{zapisane, QStringLiteral("Nie wiadomo, czy powiat 1201 dopisano do słownika PIW."), nieMiesiac,
                           nieStado} << QStringLiteral("1201");
        QTest::newRow("the month's making unanswered")
            << Chwila::PrzedZatwierdzeniem << "Ser" << 1
            << QStringList{zapisane, dopisany, QStringLiteral("Nie wiadomo, czy utworzono ") + miesiac + u'.', nieStado} << QStringLiteral("1201");
        QTest::newRow("the month made, its box standing")
            << Chwila::PrzyKomunikacie << "zakończone powodzeniem" << 1
            << QStringList{zapisane, dopisany, QStringLiteral("Utworzono ") + miesiac + u'.', nieStado} << QStringLiteral("1201");
        QTest::newRow("the herd register's making unanswered")
            << Chwila::PrzedZatwierdzeniem << "Stado" << 1
            << QStringList{zapisane, dopisany, QStringLiteral("Utworzono ") + miesiac + u'.',
                           QStringLiteral("Nie wiadomo, czy utworzono ") + stado + u'.'} << QStringLiteral("1201");
        QTest::newRow("the herd register made")
            << Chwila::PoZatwierdzeniu << "Stado" << 1
            << QStringList{zapisane, dopisany, QStringLiteral("Utworzono ") + miesiac + u'.',
                           QStringLiteral("Utworzono ") + stado + u'.'} << QStringLiteral("1201");
        // (a district of voivodeship 14: the main window looks its office's name up as it
        // takes the code, inside the save; that look-up meets the lost link first and says
        // nothing of its own beside the save's box)
        QTest::newRow("the district's row stored, the office's name looked up")
            << Chwila::PoZatwierdzeniu << "Stale" << 2
            << QStringList{zapisane, QStringLiteral("Powiat 1465 dopisano do słownika PIW."),
                           QStringLiteral("Nie otwarto jeszcze bazy danych dla powiatu: 1465, na m-c {m}."),
                           QStringLiteral("Nie otwarto jeszcze bazy danych stad dla powiatu: 1465, na rok {r}.")}
            << QStringLiteral("1465");
        QTest::newRow("an ASF month made, its box standing")
            << Chwila::PrzyKomunikacie << "zakończone powodzeniem" << 1
            << QStringList{QStringLiteral("Powiat 2801 dopisano do słownika PIW."),
                           QStringLiteral("Utworzono bazę danych ASF dla powiatu: 2801, na m-c {m}."),
                           QStringLiteral("Nie otwarto jeszcze bazy danych stad dla powiatu: 2801, na rok {r}.")}
            << QStringLiteral("2801");
    }
    void eachStepDoneBeforeTheLinkWentIsSaidDone() {
        QFETCH(Chwila, chwila);
        QFETCH(QString, gdzie);
        QFETCH(int, ktory);
        QFETCH(QStringList, zdania);
        QFETCH(QString, kod);
        naSerwer();
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"TX2", "PIW"}, {"TX5", "45-001 Opole"}});
        g().DataRobocza = QDate(2024, 3, 15);
        const db::Okres okres = db::OkresRoboczy();
        QCOMPARE(okres.miesiac, QStringLiteral("MARZEC"));
        for (QString& z : zdania) z.replace(QLatin1String("{m}"), okres.miesiac).replace(QLatin1String("{r}"), QStringLiteral("2024"));
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        QVERIFY(QTest::qWaitForWindowExposed(u));
        // The new code typed over the old one, the second header line typed.
        auto* kodPIW = u->findChild<QLineEdit*>("TextKodPIW1");
        kodPIW->setFocus();
        kodPIW->selectAll();
        QTest::keyClicks(kodPIW, kod);
        auto* linia = u->findChild<QLineEdit*>("Text3");
        linia->setFocus();
        QTest::keyClicks(linia, QStringLiteral("w Opolu"));
        QCOMPARE(kodPIW->text(), kod);
        auto& komunikaty = m.p.fx.messages;
        komunikaty.clear();

        bool wstrzymany = false;
        int zatwierdzenia = 0;
        const auto wstrzymaj = [&] {
            if (wstrzymany) return;
            wstrzymany = true;
            QVERIFY(serwer_->wstrzymaj());
        };
        const auto naZatwierdzeniu = [&](const sql::Database& d) {
            if (QFileInfo(d.path()).fileName().startsWith(gdzie, Qt::CaseInsensitive) && ++zatwierdzenia == ktory) wstrzymaj();
        };
        if (chwila == Chwila::PrzedZatwierdzeniem) sql::ustawPunktyZatwierdzenia(naZatwierdzeniu, {});
        if (chwila == Chwila::PoZatwierdzeniu) sql::ustawPunktyZatwierdzenia({}, naZatwierdzeniu);
        if (chwila == Chwila::PrzyKomunikacie)
            komunikaty.onBox = [&](const msg::Box& b) -> std::optional<msg::Answer> {
                if (b.text.contains(gdzie)) wstrzymaj();
                return std::nullopt;
            };
        {
            Straznik straznik(*serwer_, 60);
            QTest::mouseClick(u->findChild<QPushButton*>("ComZapisz"), Qt::LeftButton);
        }
        sql::ustawPunktyZatwierdzenia({}, {});
        komunikaty.onBox = {};
        serwer_->wznow();
        QVERIFY(wstrzymany);
        // what the act's end shows has come
        QTest::qWait(100);

        // One box of the lost link, saying what stands.
        QStringList utraty;
        for (const auto& e : komunikaty.entries)
            if (e.title() == TytulBrakuPolaczenia) utraty << e.text();
        QVERIFY2(utraty.size() == 1, qPrintable(komunikaty.texts().join(QStringLiteral("\n"))));
        const QString& t = utraty.first();
        QVERIFY2(t.startsWith(QStringLiteral("Utracono połączenie z serwerem bazy danych (127.0.0.1:%1, baza biuro). ")
                                  .arg(serwer_->port())),
                 qPrintable(t));
        for (const QString& z : zdania) QVERIFY2(t.contains(z), qPrintable(z + QStringLiteral("\nin: ") + t));
        QVERIFY2(t.contains(QStringLiteral("Gdy serwer znów odpowie, naciśnij „Zapisz” ponownie")), qPrintable(t));
        QVERIFY2(!t.contains(QStringLiteral("Niczego nie zapisano")), qPrintable(t));
        // The window keeps what was typed.
        QVERIFY(u->isVisible());
        QCOMPARE(u->findChild<QLineEdit*>("TextKodPIW1")->text(), kod);
        QCOMPARE(u->findChild<QLineEdit*>("Text3")->text(), QStringLiteral("w Opolu"));

        // Once the server answers (a server found mute is asked again after a second), the
        // next "Zapisz" completes the rest: the record, the district's one row, the month's
        // tables and the herd register's four.
        QTest::qWait(1100);
        komunikaty.clear();
        QTest::mouseClick(u->findChild<QPushButton*>("ComZapisz"), Qt::LeftButton);
        for (const auto& e : komunikaty.entries)
            QVERIFY2(e.title() == QLatin1String("INFORMACJA"), qPrintable(e.title() + u' ' + e.text()));
        QVERIFY(!u->isVisible());
        QCOMPARE(m.podatnik("KodPIW1").toString(), kod);
        QCOMPARE(m.podatnik("TX3").toString(), QStringLiteral("w Opolu"));
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM PIW WHERE IDPIW = ?", {kod}).toInt(), 1);
        db::Okres nowy = okres;
        nowy.kodPiw = kod;
        const bool asf = kod.startsWith(QLatin1String("28"));
        const QString miesiacNowy = asf ? db::programy::SciezkaPliku(db::programy::PlikProgramu::AsfMiesiac, nowy)
                                        : db::SciezkaMiesiaca("Ser", kod, okres.data);
        QCOMPARE(tabeleSchematu(sql::nazwaSchematu(miesiacNowy.section('\\', -1))),
                 asf ? int(db::programy::UkladAsfMiesiac(kod).size()) : 12);
        QCOMPARE(tabeleSchematu(sql::nazwaSchematu(db::SciezkaRoku("Stado", kod, okres.data.year()).section('\\', -1))), 4);
        QVERIFY(g().BazaProgramu.hasTable("Partia"));
        QVERIFY(g().BazaStado.hasTable("BYDLO"));
    }
};
TAVREL_TEST(ZapisUzytkownikaNiemySerwerTest)

#include "test_zapis_uzytkownika_niemy.moc"
