#include "core/FormOperat.h"
#include "core/FormPierwszyAdministrator.h"
#include "core/globals.h"
#include "core/operatorzy.h"
#include "db/tabele.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "support/fixture.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QLabel>

using namespace tavrel;

namespace {

const Zapisujacy Admin{.administrator = true};

// A constants database holding only OPERATORZY, as a new installation creates it.
struct Stale {
    test::Fixture fx;
    Stale() {
        QDir().mkpath(fx.local("R:\\Dane\\"));
        g().BazaStale = sql::Database::create(fx.local("R:\\Dane\\Stale.mdb"));
        g().BazaStale.createTable(db::tabela(db::tabeleStale(), "OPERATORZY"));
    }
    sql::Database& baza() { return g().BazaStale; }
    qint64 dodaj(const QString& numer, const QString& nazwisko, const QString& login,
                 const QString& rodzaj = "Operator", const QString& haslo = "abc",
                 const QString& prawo = "T") {
        QVariantMap m{{"OP_NUMER", numer}, {"OP_NAZWISKO", nazwisko}, {"OP_LOGIN", login},
                      {"OP_RODZAJ", rodzaj}, {"OP_HASLO", haslo.isEmpty() ? QStringLiteral("") : KodujHaslo(haslo)}};
        for (const Uprawnienie& u : Uprawnienia()) m.insert(u.kolumna, prawo);
        baza().insert("OPERATORZY", m);
        return baza().scalar("SELECT max(" + baza().id() + ") FROM OPERATORZY").toLongLong();
    }
    sql::Row wiersz(qint64 id) { return *baza().first("SELECT * FROM OPERATORZY WHERE " + baza().id() + " = ?", {id}); }
    int ile() { return baza().scalar("SELECT count(*) FROM OPERATORZY").toInt(); }
    // The operator the login left in the program-wide state, with the row it found by the
    // login.
    void zalogujJako(const QString& nazwisko, const QString& numer, const QString& rodzaj, const QString& login) {
        g().NazwiskoOperatora = nazwisko;
        g().OperatorNumer = numer;
        g().OperatorRodzaj = rodzaj;
        g().OperatorLogin = login;
        const auto r = baza().first("SELECT " + baza().idSelect() + " FROM OPERATORZY WHERE OP_LOGIN = ?", {login});
        g().OperatorWiersz = r ? std::optional<qint64>(r->value(sql::Wiersz).toLongLong()) : std::nullopt;
    }
    // A new login with what the row of that login holds now, as the login window takes it.
    void zalogujPonownie(const QString& login) {
        const sql::Row r = *baza().first("SELECT * FROM OPERATORZY WHERE OP_LOGIN = ?", {login});
        zalogujJako(r.text("OP_NAZWISKO"), r.text("OP_NUMER"), r.text("OP_RODZAJ"), login);
    }
};

}  // namespace

class OperatorzyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void passwordHashIgnoresCaseAndRefusesForeignValues() {
        const QString h = KodujHaslo("Żółw1");
        QVERIFY(h.startsWith("$argon2id$"));
        QVERIFY(h.size() <= 128);
        QVERIFY(!h.contains("Żółw1", Qt::CaseInsensitive));
        QVERIFY(KodujHaslo("Żółw1") != h);  // a new salt every time
        QVERIFY(SprawdzHaslo("żółw1", h));
        QVERIFY(SprawdzHaslo("ŻÓŁW1", h));
        QVERIFY(!SprawdzHaslo("zolw1", h));
        QVERIFY(!SprawdzHaslo("", h));
        // A missing or empty stored value matches only an empty password.
        QVERIFY(SprawdzHaslo("", ""));
        QVERIFY(SprawdzHaslo("", QString()));
        QVERIFY(!SprawdzHaslo("abc", ""));
        // A password kept in clear by an earlier version never matches.
        QVERIFY(!SprawdzHaslo("ABC", "ABC"));
        QVERIFY(!SprawdzHaslo("abc", "abc"));
        QVERIFY(!SprawdzHaslo("x", "$argon2id$zepsuty"));
    }
    // The program's cost, whatever the environment says: no variable a user sets makes
    // the program store cheap hashes.
    void programCostHashFitsTheColumn_data() {
        QTest::addColumn<QByteArray>("zmienna");
        QTest::addColumn<QByteArray>("wartosc");
        QTest::newRow("no variable") << QByteArray() << QByteArray();
        QTest::newRow("TAVREL_TESTING=1") << QByteArray("TAVREL_TESTING") << QByteArray("1");
    }
    void programCostHashFitsTheColumn() {
        QFETCH(QByteArray, zmienna);
        QFETCH(QByteArray, wartosc);
        const QByteArray was = qgetenv("TAVREL_TESTING");
        qunsetenv("TAVREL_TESTING");
        if (!zmienna.isEmpty()) qputenv(zmienna.constData(), wartosc);
        UstawKosztHasha(KosztHasha::Programu);
        const QString h = KodujHaslo("abcdefghij");
        UstawKosztHasha(KosztHasha::Testowy);
        qputenv("TAVREL_TESTING", was);
        QVERIFY(h.size() <= 128);
        QVERIFY2(h.contains("m=65536"), qPrintable(h));
        QVERIFY(SprawdzHaslo("ABCDEFGHIJ", h));
        // The tests' own cost is the smallest one, and still checks.
        const QString tani = KodujHaslo("abcdefghij");
        QVERIFY2(tani.contains("m=8,"), qPrintable(tani));
        QVERIFY(SprawdzHaslo("ABCDEFGHIJ", tani));
    }

    void key_data() {
        QTest::addColumn<QString>("nazwisko");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<int>("dlugoscPo");
        QTest::newRow("plain") << "Kowalski Jan" << "" << 0 << "KOWALSKI JAN" << 12;
        QTest::newRow("trimmed and joined") << "  nowak " << " adam " << 0 << "NOWAKADAM" << 9;
        QTest::newRow("polish letters cut") << "Łęcki" << "" << 0 << "LzEzC" << 5;
        QTest::newRow("all nine") << "ĄĆĘŁŃÓŚŹŻ" << "" << 0 << "AzCzEzLzN" << 9;
        QTest::newRow("lower polish") << "żak" << "" << 0 << "ZzA" << 3;
        QTest::newRow("given length") << "Kowalski" << "" << 3 << "KOW" << 3;
        QTest::newRow("given length longer") << "Łoś" << "" << 10 << "LzOSz" << 10;
        QTest::newRow("empty") << "" << "" << 0 << "" << 0;
    }
    void key() {
        QFETCH(QString, nazwisko);
        QFETCH(QString, imie);
        QFETCH(int, dlugosc);
        QFETCH(QString, klucz);
        QFETCH(int, dlugoscPo);
        test::Fixture fx;
        int d = dlugosc;
        QCOMPARE(TworzKlucz(nazwisko, imie, d), klucz);
        QCOMPARE(d, dlugoscPo);
        // The same with the program's letter table filled (its upper-case rows are read).
        g().PolskieZnaki = {{0xA5, 'A'}, {0xC6, 'C'}, {0xCA, 'E'}, {0xA3, 'L'}, {0xD1, 'N'}, {0xD3, 'O'},
                            {0x8C, 'S'}, {0x8F, 'Z'}, {0xAF, 'Z'}, {0xB9, 'a'}, {0xE6, 'c'}, {0xEA, 'e'},
                            {0xB3, 'l'}, {0xF1, 'n'}, {0xF3, 'o'}, {0x9C, 's'}, {0x9F, 'z'}, {0xBF, 'z'}};
        d = dlugosc;
        QCOMPARE(TworzKlucz(nazwisko, imie, d), klucz);
    }

    void rightsTableMatchesTheColumns() {
        QCOMPARE(Uprawnienia().size(), 11);
        QStringList kolumny;
        for (const sql::Column& c : db::tabela(db::tabeleStale(), "OPERATORZY").columns)
            if (c.name.startsWith("Upr")) kolumny << c.name;
        QStringList nasze;
        for (const Uprawnienie& u : Uprawnienia()) {
            nasze << u.kolumna;
            QVERIFY(u.modul.startsWith(' '));
        }
        QCOMPARE(nasze, kolumny);
        QCOMPARE(Uprawnienia()[1].modul, QStringLiteral(" gruźlicy"));
        QCOMPARE(Uprawnienia()[10].podpis, QStringLiteral("Afrykański pomór świń ASF"));
    }

    void rightsCheck_data() {
        QTest::addColumn<QString>("prawo");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("wynik");
        QTest::addColumn<QStringList>("komunikaty");
        const QString brak = QStringLiteral(
            "Brak uprawnień do modułu gruźlicy!\rW celu nadania uprawnień skontaktuj się z administratorem systemu!");
        QTest::newRow("granted") << "T" << "jan" << true << QStringList{};
        QTest::newRow("login in other case") << "T" << "JAN" << true << QStringList{};
        QTest::newRow("empty") << "" << "jan" << false << QStringList{brak};
        QTest::newRow("lower-case t") << "t" << "jan" << false << QStringList{brak};
        QTest::newRow("unknown login: silent") << "T" << "ktos" << false << QStringList{};
    }
    void rightsCheck() {
        QFETCH(QString, prawo);
        QFETCH(QString, login);
        QFETCH(bool, wynik);
        QFETCH(QStringList, komunikaty);
        Stale s;
        s.dodaj("001", "Kowalski Jan", "jan", "Operator", "abc", prawo);
        g().OperatorLogin = login;
        QCOMPARE(SprUprawnienia("UprGruzlica", " gruźlicy"), wynik);
        QCOMPARE(s.fx.messages.texts(), komunikaty);
        for (const QString& t : s.fx.messages.titles()) QCOMPARE(t, QStringLiteral("INFORMACJA"));
    }
    void rightsCheckReportsErrors() {
        Stale s;
        s.dodaj("001", "Kowalski Jan", "jan");
        g().OperatorLogin = "jan";
        s.baza().dropColumn("OPERATORZY", "UprASF");
        QVERIFY(!SprUprawnienia("UprASF", " afrykańskiego pomoru świń - ASF"));
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(s.fx.messages.texts()[0].startsWith("Błąd sprawdzania uprawnień! 3265Element"));
        s.fx.messages.clear();
        g().BazaStale.close();
        QVERIFY(!SprUprawnienia("UprSerologia", " serologii"));
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Błąd sprawdzania uprawnień! 3000Baza danych nie jest otwarta."});
    }

    void numbering_data() {
        QTest::addColumn<QStringList>("numery");
        QTest::addColumn<QString>("nastepny");
        QTest::newRow("empty table") << QStringList{} << "001";
        QTest::newRow("after 009") << QStringList{"003", "009", "001"} << "010";
        QTest::newRow("after 099") << QStringList{"099", "010"} << "100";
        QTest::newRow("empty number") << QStringList{""} << "001";
    }
    void numbering() {
        QFETCH(QStringList, numery);
        QFETCH(QString, nastepny);
        Stale s;
        int i = 0;
        for (const QString& n : numery) s.dodaj(n, "X", QString::number(++i));
        QCOMPARE(NastepnyNumerOperatora(s.baza()), nastepny);
        QVERIFY(s.fx.messages.entries.isEmpty());
    }
    void numberingPastThreeDigitsWarns() {
        Stale s;
        s.dodaj("999", "X", "x");
        QCOMPARE(NastepnyNumerOperatora(s.baza()), QString());
        QCOMPARE(s.fx.messages.titles(), QStringList{"Uwaga!"});
        QCOMPARE(s.fx.messages.texts(), QStringList{"Przekroczono długość łańcucha: 1000"});
    }

    void saveWritesEveryColumn() {
        Stale s;
        DaneOperatora d{"004", " Żółć Anna ", "  anna ", "Administrator", {"UprCSF", "UprASF"}, QString("Tajne1")};
        const qint64 id = ZapiszOperat(s.baza(), std::nullopt, d, Admin);
        sql::Row r = s.wiersz(id);
        QCOMPARE(r.text("OP_NUMER"), QStringLiteral("004"));
        QCOMPARE(r.text("OP_NAZWISKO"), QStringLiteral(" Żółć Anna "));
        QCOMPARE(r.text("OP_KLUCZ"), QStringLiteral("ZzOzLzCz "));
        QCOMPARE(r.text("OP_LOGIN"), QStringLiteral("anna"));
        QCOMPARE(r.text("OP_RODZAJ"), QStringLiteral("Administrator"));
        QVERIFY(SprawdzHaslo("tajne1", r.text("OP_HASLO")));
        for (const Uprawnienie& u : Uprawnienia())
            QCOMPARE(r.text(u.kolumna), (u.kolumna == "UprCSF" || u.kolumna == "UprASF") ? "T" : "");
        // Correcting without a password keeps the stored one; a long surname is cut to 50.
        const QString hash = r.text("OP_HASLO");
        d.haslo.reset();
        d.nazwisko = "  " + QString(50, 'a');
        d.prawa.clear();
        QCOMPARE(ZapiszOperat(s.baza(), id, d, Admin), id);
        r = s.wiersz(id);
        QCOMPARE(r.text("OP_HASLO"), hash);
        QCOMPARE(r.text("OP_NAZWISKO"), "  " + QString(48, 'a'));
        QCOMPARE(r.text("OP_KLUCZ"), QString(50, 'A'));
        QCOMPARE(r.text("UprCSF"), QString());
        QCOMPARE(s.ile(), 1);
    }
    void saveRefusedLeavesTheTableAsItWas() {
        Stale s;
        const qint64 id = s.dodaj("001", "Nowak", "nowak");
        const sql::Row przed = s.wiersz(id);
        DaneOperatora d{"001", "Nowak", QString(21, 'x'), "Operator", {}, QString("nowe")};
        try {
            ZapiszOperat(s.baza(), id, d, Admin);
            QFAIL("the too long login was written");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, nr::ZaDlugi);
        }
        QCOMPARE(s.wiersz(id).record(), przed.record());
        d.numer = "002";
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszOperat(s.baza(), std::nullopt, d, Admin));
        QCOMPARE(s.ile(), 1);
    }
    // One who is not an administrator writes only the row he logged in with, and neither
    // its kind nor its rights.
    void saveByAnOperatorWritesOnlyHisOwnRow_data() {
        QTest::addColumn<QString>("cel");        // the row written: "own", "admin", "new"
        QTest::addColumn<bool>("zToznoscia");    // his row remembered at the login
        QTest::addColumn<QString>("login");      // the login he logged in with
        QTest::addColumn<int>("blad");
        QTest::newRow("own row") << "own" << true << "jan" << 0;
        QTest::newRow("own row, logged in as JAN") << "own" << true << "JAN" << 0;
        QTest::newRow("administrator's row") << "admin" << true << "jan" << nr::BrakUprawnien;
        QTest::newRow("a new row") << "new" << true << "jan" << nr::BrakUprawnien;
        QTest::newRow("no row remembered") << "own" << false << "jan" << nr::BrakUprawnien;
        // His row deleted and its identity given to another operator since his login.
        QTest::newRow("identity now holding another login") << "own" << true << "ktos" << nr::BrakUprawnien;
    }
    void saveByAnOperatorWritesOnlyHisOwnRow() {
        QFETCH(QString, cel);
        QFETCH(bool, zToznoscia);
        QFETCH(QString, login);
        QFETCH(int, blad);
        Stale s;
        const qint64 admin = s.dodaj("001", "Admin Adam", "adam", "Administrator", "tajne");
        const qint64 jan = s.dodaj("002", "Nowak Jan", "jan", "Operator", "abc", "");
        const Zapisujacy kto{false, zToznoscia ? std::optional<qint64>(jan) : std::nullopt, login};
        const std::optional<qint64> wiersz = cel == "own" ? std::optional<qint64>(jan)
                                             : cel == "admin" ? std::optional<qint64>(admin)
                                                              : std::nullopt;
        QStringList prawa;
        for (const Uprawnienie& u : Uprawnienia()) prawa << u.kolumna;
        DaneOperatora d{cel == "admin" ? "001" : cel == "own" ? "002" : "003", "Admin Adam",
                        cel == "admin" ? "adam" : cel == "own" ? "jan" : "nowy", "Administrator", prawa, QString("przejete")};
        const sql::Row przedAdmin = s.wiersz(admin), przedJan = s.wiersz(jan);
        if (blad) {
            try {
                ZapiszOperat(s.baza(), wiersz, d, kto);
                QFAIL("written");
            } catch (const Blad& b) {
                QCOMPARE(b.numer, blad);
                QCOMPARE(b.opis, QStringLiteral("Nie posiadasz uprawnień administratora!"));
            }
            QCOMPARE(s.wiersz(admin).record(), przedAdmin.record());
            QCOMPARE(s.wiersz(jan).record(), przedJan.record());
            QCOMPARE(s.ile(), 2);
            return;
        }
        QCOMPARE(ZapiszOperat(s.baza(), wiersz, d, kto), jan);
        const sql::Row r = s.wiersz(jan);
        QCOMPARE(r.text("OP_NAZWISKO"), QStringLiteral("Admin Adam"));
        QVERIFY(SprawdzHaslo("PRZEJETE", r.text("OP_HASLO")));
        // Kind and rights as they were.
        QCOMPARE(r.text("OP_RODZAJ"), QStringLiteral("Operator"));
        for (const Uprawnienie& u : Uprawnienia()) QCOMPARE(r.text(u.kolumna), QString());
        QCOMPARE(s.wiersz(admin).record(), przedAdmin.record());
    }

    void deletingIsAnAdministratorsAndKeepsTheLastOne() {
        Stale s;
        const qint64 admin = s.dodaj("001", "Admin", "admin", "Administrator");
        const qint64 jan = s.dodaj("002", "Nowak", "jan");
        const auto blad = [&](qint64 wiersz, const Zapisujacy& kto) {
            try {
                UsunOperatora(s.baza(), wiersz, kto);
            } catch (const Blad& b) {
                return b.opis;
            }
            return QString();
        };
        QCOMPARE(blad(jan, Zapisujacy{false, jan, "jan"}), QStringLiteral("Nie posiadasz uprawnień administratora!"));
        QCOMPARE(blad(admin, Zapisujacy{false, jan, "jan"}), QStringLiteral("Nie posiadasz uprawnień administratora!"));
        QCOMPARE(blad(admin, Admin), QStringLiteral("Nie można usunąć ostatniego administratora systemu!"));
        QCOMPARE(s.ile(), 2);
        // Nor may the save take his kind away.
        const DaneOperatora d{"001", "Admin", "admin", "Operator", {}, std::nullopt};
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszOperat(s.baza(), admin, d, Admin));
        QCOMPARE(s.wiersz(admin).text("OP_RODZAJ"), QStringLiteral("Administrator"));
        QCOMPARE(blad(jan, Admin), QString());
        QCOMPARE(s.ile(), 1);
        QCOMPARE(s.wiersz(admin).text("OP_LOGIN"), QStringLiteral("admin"));
    }

    void lastAdministrator() {
        Stale s;
        const qint64 op = s.dodaj("001", "Op", "op", "Operator");
        const qint64 a1 = s.dodaj("002", "Admin", "admin", " administrator ");
        QVERIFY(OstatniAdministrator(s.baza(), a1));
        QVERIFY(!OstatniAdministrator(s.baza(), op));
        const qint64 a2 = s.dodaj("003", "Admin2", "admin2", "Administrator");
        QVERIFY(!OstatniAdministrator(s.baza(), a1));
        QVERIFY(!OstatniAdministrator(s.baza(), a2));
    }
};
TAVREL_TEST(OperatorzyTest)

// The operators window, driven through its controls.
class FormOperatTest : public QObject {
    Q_OBJECT

    template <class T> static T* c(QWidget& w, const char* n) {
        T* x = w.findChild<T*>(n);
        if (!x) qFatal("no control %s", n);
        return x;
    }
    static QPushButton* b(QWidget& w, const char* n) { return c<QPushButton>(w, n); }
    static QLineEdit* e(QWidget& w, const char* n) { return c<QLineEdit>(w, n); }
    static bool ramka(QWidget& w) { return c<QGroupBox>(w, "FrameOperat")->isVisible(); }
    static void wybierz(QWidget& w, int wiersz) {
        auto* t = c<QTableView>(w, "DBGridOper");
        t->setCurrentIndex(t->model()->index(wiersz, 0));
    }
    static QString komorka(QWidget& w, int wiersz, int kolumna) {
        auto* t = c<QTableView>(w, "DBGridOper");
        return t->model()->index(wiersz, kolumna).data().toString();
    }
    static int biezacy(QWidget& w) { return c<QTableView>(w, "DBGridOper")->currentIndex().row(); }
    static void wpisz(QWidget& w, const char* pole, const QString& tekst) {
        QLineEdit* x = e(w, pole);
        x->selectAll();
        x->insert(tekst);  // as typed over the whole text (keyClicks takes only ASCII)
    }
    // Fills the frame's fields of a new operator and saves.
    static void nowy(QWidget& w, const QString& login, const QString& nazwisko, const QString& h1,
                     const QString& h2) {
        wpisz(w, "TextLogin", login);
        wpisz(w, "TextNazw", nazwisko);
        wpisz(w, "TextPass1", h1);
        wpisz(w, "TextPass2", h2);
        b(w, "ComZapisz")->click();
    }

private Q_SLOTS:
    // An operator open in "Popraw" here while another workstation saves or deletes him: the
    // save here is refused with the message, the frame and what was typed stay; Tak at the
    // box of a changed record writes what was typed, a deleted one is never made again.
    void aCorrectionSavedOrDeletedMeanwhileIsNeverOverwritten_data() {
        QTest::addColumn<QString>("wA");
        QTest::newRow("saved, Tak") << "zmiana";
        QTest::newRow("deleted") << "usuniecie";
    }
    void aCorrectionSavedOrDeletedMeanwhileIsNeverOverwritten() {
        QFETCH(QString, wA);
        Stale s;
        s.dodaj("001", "Admin Adam", "adam", "Administrator");
        const qint64 jan = s.dodaj("002", "Nowak Jan", "jan");
        s.zalogujJako("Admin Adam", "001", "Administrator", "adam");
        FormOperat w;
        w.show();
        wybierz(w, 1);
        b(w, "ComPopraw")->click();
        QVERIFY(ramka(w));
        const sql::Database a = sql::Database::open(s.baza().path());
        if (wA == "zmiana") a.exec("UPDATE OPERATORZY SET OP_NAZWISKO = 'Nowak Jan A' WHERE OP_LOGIN = 'jan'");
        else a.exec("DELETE FROM OPERATORZY WHERE OP_LOGIN = 'jan'");
        wpisz(w, "TextNazw", "Nowak Jan B");
        s.fx.messages.answer(msg::Answer::Yes);
        b(w, "ComZapisz")->click();
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QVERIFY(s.fx.messages.texts()[0].startsWith("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."));
        if (wA == "usuniecie") {
            QCOMPARE(s.fx.messages.entries[0].box.buttons, msg::Buttons::Ok);
            QCOMPARE(s.ile(), 1);
            QVERIFY(ramka(w));
            QCOMPARE(e(w, "TextNazw")->text(), QStringLiteral("Nowak Jan B"));
            return;
        }
        QVERIFY(s.fx.messages.texts()[0].contains("Nazwisko i imię: zapisano „Nowak Jan A”, wpisano „Nowak Jan B”"));
        // Neither the surname's key nor a password's code is shown.
        QVERIFY(!s.fx.messages.texts()[0].contains("OP_"));
        QCOMPARE(s.wiersz(jan).text("OP_NAZWISKO"), QStringLiteral("Nowak Jan B"));
        QVERIFY(!ramka(w));
        QCOMPARE(s.ile(), 2);
    }

    void listShowsFourColumnsAndTheButtons() {
        Stale s;
        s.dodaj("001", "Admin Adam", "adam", "Administrator");
        s.dodaj("002", "Nowak Jan", "jan");
        s.zalogujJako("Admin Adam", "001", "Administrator", "adam");
        FormOperat w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("OPERATORZY"));
        QVERIFY(w.findChild<QLabel*>("LabelTytul")->text() == "OPERATORZY SYSTEMU");
        auto* grid = c<QTableView>(w, "DBGridOper");
        QCOMPARE(grid->model()->columnCount(), 4);
        QStringList naglowki;
        for (int i = 0; i < 4; ++i) naglowki << grid->model()->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(naglowki, (QStringList{"NUMER", "NAZWISKO", "RODZAJ", "LOGIN"}));
        QCOMPARE(komorka(w, 1, 3), QStringLiteral("jan"));
        QCOMPARE(biezacy(w), 0);
        QVERIFY(!ramka(w));
        QCOMPARE(b(w, "ComDodaj")->text(), QStringLiteral("&Dodaj"));
        QCOMPARE(b(w, "ComDodaj")->toolTip(), QStringLiteral("Dodaj nowego operatora"));
        QCOMPARE(b(w, "ComUsun")->toolTip(), QStringLiteral("Usuń operatora z listy"));
        QCOMPARE(b(w, "ComZapisz")->text(), QStringLiteral("Z&apisz"));
        QCOMPARE(e(w, "TextPass1")->echoMode(), QLineEdit::Password);
        auto* combo = c<QComboBox>(w, "ComboOperat");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("Operator"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Administrator"));
        for (const Uprawnienie& u : Uprawnienia())
            QCOMPARE(w.findChild<QCheckBox*>("Check" + u.kolumna)->text(), u.podpis);
        QVERIFY(b(w, "ComDodaj")->isEnabled());
        QVERIFY(b(w, "ComUsun")->isEnabled());
        // Hidden, not destroyed; shown again it runs its activation step again.
        b(w, "ComZamknij")->click();
        QVERIFY(!w.isVisible());
        w.show();
        QVERIFY(b(w, "ComDodaj")->isEnabled());
    }

    void operatorCorrectsOnlyHisOwnRecord() {
        Stale s;
        s.dodaj("001", "Admin Adam", "adam", "Administrator");
        const qint64 jan = s.dodaj("002", "Nowak Jan", "jan", "Operator", "abc", "");
        s.zalogujJako("Nowak Jan", "002", " operator", "jan");
        FormOperat w;
        w.show();
        QVERIFY(!b(w, "ComDodaj")->isEnabled());
        QVERIFY(!b(w, "ComUsun")->isEnabled());
        QVERIFY(b(w, "ComPopraw")->isEnabled());

        wybierz(w, 0);
        b(w, "ComPopraw")->click();
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nie posiadasz uprawnień administratora!"});
        QCOMPARE(s.fx.messages.entries[0].alarm.caption, QStringLiteral("ALARM!!!"));
        QCOMPARE(s.fx.messages.entries[0].alarm.seconds, 1);
        QVERIFY(!s.fx.messages.entries[0].alarm.closeButton);
        QVERIFY(!ramka(w));

        s.fx.messages.clear();
        wybierz(w, 1);
        b(w, "ComPopraw")->click();
        QVERIFY(ramka(w));
        QCOMPARE(c<QGroupBox>(w, "FrameOperat")->title(), QStringLiteral("KOREKTA DANYCH OPERATORA"));
        QVERIFY(!c<QComboBox>(w, "ComboOperat")->isEnabled());
        QVERIFY(!c<QCheckBox>(w, "CheckUprSerologia")->isEnabled());
        QVERIFY(!b(w, "ComPopraw")->isEnabled());
        QVERIFY(!c<QTableView>(w, "DBGridOper")->isEnabled());
        // The buttons stay off whatever the kind.
        QVERIFY(!b(w, "ComDodaj")->isEnabled());
        wpisz(w, "TextNazw", "Nowak Jan Maria");
        wpisz(w, "TextPass1", "nowe");
        wpisz(w, "TextPass2", "nowe");
        b(w, "ComZapisz")->click();
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!ramka(w));
        QVERIFY(b(w, "ComPopraw")->isEnabled());
        QVERIFY(!b(w, "ComDodaj")->isEnabled());
        const sql::Row r = s.wiersz(jan);
        QCOMPARE(r.text("OP_NAZWISKO"), QStringLiteral("Nowak Jan Maria"));
        QCOMPARE(r.text("OP_RODZAJ"), QStringLiteral("Operator"));
        QCOMPARE(r.text("UprSerologia"), QString());
        QVERIFY(SprawdzHaslo("NOWE", r.text("OP_HASLO")));
    }

    // The frame "NOWY OPERATOR" / "KOREKTA DANYCH OPERATORA" covers the whole list with its
    // own background (no heading or row of the list shows through its captions), and keeps
    // covering it as the window is dragged larger, the list taking the room and the buttons
    // keeping their size beside it.
    void theFrameCoversTheWholeListWithItsBackground_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::newRow("Dodaj") << QStringLiteral("ComDodaj");
        QTest::newRow("Popraw") << QStringLiteral("ComPopraw");
    }
    void theFrameCoversTheWholeListWithItsBackground() {
        QFETCH(QString, przycisk);
        Stale s;
        s.zalogujJako("Admin Adam", "001", "Administrator", "adam");
        s.dodaj("001", "Admin Adam", "adam", "Administrator");
        FormOperat w;
        w.show();
        QApplication::processEvents();
        auto* lista = c<QTableView>(w, "DBGridOper");
        const QSize listaByla = lista->size();
        const QSize dodajByl = b(w, "ComDodaj")->size();
        b(w, qPrintable(przycisk))->click();
        QApplication::processEvents();
        QVERIFY(ramka(w));
        const auto pokrywa = [&] {
            auto* f = c<QGroupBox>(w, "FrameOperat");
            return f->autoFillBackground() && f->geometry().contains(lista->geometry()) && f->isVisible();
        };
        QVERIFY(pokrywa());
        w.resize(w.size() + QSize(200, 150));
        QApplication::processEvents();
        QCOMPARE(lista->size(), listaByla + QSize(200, 150));
        QCOMPARE(b(w, "ComDodaj")->size(), dodajByl);
        QVERIFY(b(w, "ComDodaj")->x() >= lista->geometry().right());
        QVERIFY(pokrywa());
    }

    void addingNumbersAndWritesANewOperator() {
        Stale s;
        s.zalogujJako("Admin Adam", "001", "Administrator", "adam");
        FormOperat w;
        w.show();
        b(w, "ComDodaj")->click();
        QVERIFY(ramka(w));
        QCOMPARE(c<QGroupBox>(w, "FrameOperat")->title(), QStringLiteral("NOWY OPERATOR"));
        QCOMPARE(e(w, "MaskEdBoxKod")->text(), QStringLiteral("001"));
        QCOMPARE(c<QComboBox>(w, "ComboOperat")->currentText(), QStringLiteral("Operator"));
        for (const Uprawnienie& u : Uprawnienia()) QVERIFY(c<QCheckBox>(w, ("Check" + u.kolumna).toLatin1().constData())->isChecked());
        QVERIFY(!b(w, "ComDodaj")->isEnabled());
        c<QComboBox>(w, "ComboOperat")->setCurrentIndex(1);
        c<QCheckBox>(w, "CheckUprFMD")->setChecked(false);
        nowy(w, " adam ", "Admin Adam", "abc", "abc");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!ramka(w));
        QCOMPARE(s.ile(), 1);
        const sql::Row r = s.wiersz(1);
        QCOMPARE(r.text("OP_NUMER"), QStringLiteral("001"));
        QCOMPARE(r.text("OP_LOGIN"), QStringLiteral("adam"));
        QCOMPARE(r.text("OP_RODZAJ"), QStringLiteral("Administrator"));
        QCOMPARE(r.text("OP_KLUCZ"), QStringLiteral("ADMIN ADAM"));
        QCOMPARE(r.text("UprFMD"), QString());
        QCOMPARE(r.text("UprASF"), QStringLiteral("T"));
        QVERIFY(SprawdzHaslo("ABC", r.text("OP_HASLO")));
        QVERIFY(b(w, "ComDodaj")->isEnabled());

        for (int i = 2; i <= 9; ++i) s.dodaj(QStringLiteral("00%1").arg(i), "X", QString::number(i));
        b(w, "ComDodaj")->click();
        QCOMPARE(e(w, "MaskEdBoxKod")->text(), QStringLiteral("010"));
        QVERIFY(e(w, "TextLogin")->text().isEmpty());
        nowy(w, "dziesiaty", "Dziesiąty", "haslo", "haslo");
        QCOMPARE(s.ile(), 10);
        // The new operator is the list's current row.
        QCOMPARE(komorka(w, biezacy(w), 0), QStringLiteral("010"));
    }

    void passwordChecks_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("nazwisko");
        QTest::addColumn<QString>("h1");
        QTest::addColumn<QString>("h2");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("tytul");
        const QString dl = QStringLiteral("Od 3 do 10 znaków");
        const QString al = QStringLiteral("ALARM!!!");
        QTest::newRow("2 characters") << "x" << "X" << "ab" << "ab" << "Hasło za krótkie" << dl;
        QTest::newRow("3 characters") << "x" << "X" << "abc" << "abc" << "" << "";
        QTest::newRow("10 characters") << "x" << "X" << "abcdefghij" << "abcdefghij" << "" << "";
        QTest::newRow("11 characters") << "x" << "X" << "abcdefghijk" << "abcdefghijk" << "Hasło za długie" << dl;
        QTest::newRow("short before mismatch") << "x" << "" << "ab" << "cd" << "Hasło za krótkie" << dl;
        QTest::newRow("repetition differs") << "x" << "X" << "abc" << "abd" << "Niezgodność haseł!" << al;
        QTest::newRow("repetition in other case") << "x" << "X" << "abc" << "ABC" << "Niezgodność haseł!" << al;
        QTest::newRow("no surname") << "x" << "" << "abc" << "abc" << "Wprowadź nazwisko operatora" << al;
        QTest::newRow("no login") << "" << "X" << "abc" << "abc" << "Wpisz login operatora!" << al;
        QTest::newRow("login taken") << "Jan" << "X" << "abc" << "abc" << "Taki login już istnieje!" << al;
        QTest::newRow("login taken, blanks") << " Jan " << "X" << "abc" << "abc" << "Taki login już istnieje!" << al;
        // The login finds "JAN" as "Jan": the two could not be told apart.
        QTest::newRow("login in other case") << "JAN" << "X" << "abc" << "abc" << "Taki login już istnieje!" << al;
    }
    void passwordChecks() {
        QFETCH(QString, login);
        QFETCH(QString, nazwisko);
        QFETCH(QString, h1);
        QFETCH(QString, h2);
        QFETCH(QString, alarm);
        QFETCH(QString, tytul);
        Stale s;
        s.dodaj("001", "Admin", "Jan", "Administrator");
        s.zalogujJako("Admin", "001", "Administrator", "Jan");
        FormOperat w;
        w.show();
        b(w, "ComDodaj")->click();
        nowy(w, login, nazwisko, h1, h2);
        if (alarm.isEmpty()) {
            QVERIFY(s.fx.messages.entries.isEmpty());
            QVERIFY(!ramka(w));
            QCOMPARE(s.ile(), 2);
            return;
        }
        QCOMPARE(s.fx.messages.texts(), QStringList{alarm});
        QCOMPARE(s.fx.messages.entries[0].kind, msg::Recorder::Entry::AlarmKind);
        QCOMPARE(s.fx.messages.entries[0].alarm.caption, tytul);
        QVERIFY(ramka(w));
        QVERIFY(!b(w, "ComPopraw")->isEnabled());
        QCOMPARE(s.ile(), 1);
        // Put right, the same frame saves.
        s.fx.messages.clear();
        nowy(w, "nowy", "Nowy", "abc", "abc");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(s.ile(), 2);
    }

    void correctingKeepsPasswordUntilTyped() {
        Stale s;
        s.dodaj("001", "Admin", "admin", "Administrator");
        const qint64 id = s.dodaj("002", "Nowak", "nowak", "Operator", "stare", "t");
        const QString hash = s.wiersz(id).text("OP_HASLO");
        s.zalogujJako("Admin", "001", "Administrator", "admin");
        FormOperat w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        wybierz(w, 1);
        b(w, "ComPopraw")->click();
        QCOMPARE(e(w, "MaskEdBoxKod")->text(), QStringLiteral("002"));
        QCOMPARE(e(w, "TextNazw")->text(), QStringLiteral("Nowak"));
        QCOMPARE(e(w, "TextLogin")->text(), QStringLiteral("nowak"));
        QCOMPARE(e(w, "TextPass1")->text(), QStringLiteral("*****"));
        QCOMPARE(e(w, "TextPass2")->text(), QStringLiteral("*****"));
        QVERIFY(e(w, "TextLogin")->hasFocus());
        // "t" is not a right.
        QVERIFY(!c<QCheckBox>(w, "CheckUprSerologia")->isChecked());
        QVERIFY(c<QCheckBox>(w, "CheckUprSerologia")->isEnabled());
        // An empty surname goes through: without a new password nothing is checked.
        wpisz(w, "TextNazw", "");
        c<QCheckBox>(w, "CheckUprGruzlica")->setChecked(true);
        b(w, "ComZapisz")->click();
        QVERIFY(s.fx.messages.entries.isEmpty());
        sql::Row r = s.wiersz(id);
        QCOMPARE(r.text("OP_HASLO"), hash);
        QCOMPARE(r.text("OP_NAZWISKO"), QString());
        QCOMPARE(r.text("UprGruzlica"), QStringLiteral("T"));
        QCOMPARE(r.text("UprSerologia"), QString());
        QCOMPARE(komorka(w, biezacy(w), 0), QStringLiteral("002"));

        // Focus on a password field selects its asterisks; typing then runs the whole check.
        b(w, "ComPopraw")->click();
        e(w, "TextPass1")->setFocus();
        QCOMPARE(e(w, "TextPass1")->selectedText(), QStringLiteral("*****"));
        QTest::keyClicks(e(w, "TextPass1"), "nowe1");
        b(w, "ComZapisz")->click();
        QCOMPARE(s.fx.messages.texts(), QStringList{"Niezgodność haseł!"});
        e(w, "TextPass2")->setFocus();
        QCOMPARE(e(w, "TextPass2")->selectedText(), QStringLiteral("*****"));
        QTest::keyClicks(e(w, "TextPass2"), "nowe1");
        b(w, "ComZapisz")->click();
        QCOMPARE(s.fx.messages.texts().last(), QStringLiteral("Wprowadź nazwisko operatora"));
        wpisz(w, "TextNazw", "Nowak");
        s.fx.messages.clear();
        b(w, "ComZapisz")->click();
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!ramka(w));
        r = s.wiersz(id);
        QVERIFY(r.text("OP_HASLO") != hash);
        QVERIFY(SprawdzHaslo("NOWE1", r.text("OP_HASLO")));
    }

    void correctingLogin_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("alarm");
        QTest::newRow("only letter case") << "NOWAK" << "";
        QTest::newRow("another's login") << "admin" << "Taki login już istnieje!";
        QTest::newRow("another's login in other case") << "Admin" << "Taki login już istnieje!";
        QTest::newRow("another's login, Polish letter case") << "ADMIŃ" << "";
        QTest::newRow("emptied") << "" << "Wpisz login operatora!";
        QTest::newRow("unchanged") << "nowak" << "";
    }
    void correctingLogin() {
        QFETCH(QString, login);
        QFETCH(QString, alarm);
        Stale s;
        s.dodaj("001", "Admin", "admin", "Administrator");
        const qint64 id = s.dodaj("002", "Nowak", "nowak");
        s.zalogujJako("Admin", "001", "Administrator", "admin");
        FormOperat w;
        w.show();
        wybierz(w, 1);
        b(w, "ComPopraw")->click();
        wpisz(w, "TextLogin", login);
        b(w, "ComZapisz")->click();
        if (alarm.isEmpty()) {
            QVERIFY(s.fx.messages.entries.isEmpty());
            QCOMPARE(s.wiersz(id).text("OP_LOGIN"), login);
        } else {
            QCOMPARE(s.fx.messages.texts(), QStringList{alarm});
            QVERIFY(ramka(w));
            QCOMPARE(s.wiersz(id).text("OP_LOGIN"), QStringLiteral("nowak"));
        }
    }

    void refusedSaveKeepsTheFrameAndTheTable() {
        Stale s;
        const qint64 id = s.dodaj("001", "Admin", "admin", "Administrator");
        const sql::Row przed = s.wiersz(id);
        s.zalogujJako("Admin", "001", "Administrator", "admin");
        FormOperat w;
        w.show();
        b(w, "ComPopraw")->click();
        wpisz(w, "TextLogin", QString(21, 'a'));
        wpisz(w, "TextPass1", "nowe");
        wpisz(w, "TextPass2", "nowe");
        b(w, "ComZapisz")->click();
        QCOMPARE(s.fx.messages.titles(), QStringList{"ZAPIS OPERATORA"});
        QVERIFY(s.fx.messages.texts()[0].startsWith("Nie zapisano danych operatora!\rPole jest za małe"));
        QVERIFY(ramka(w));
        QVERIFY(!b(w, "ComPopraw")->isEnabled());
        QCOMPARE(s.wiersz(id).record(), przed.record());

        b(w, "ComAnuluj")->click();
        b(w, "ComDodaj")->click();
        s.fx.messages.clear();
        nowy(w, QString(21, 'b'), "Nowy", "abc", "abc");
        QCOMPARE(s.fx.messages.titles(), QStringList{"ZAPIS OPERATORA"});
        QVERIFY(ramka(w));
        QCOMPARE(s.ile(), 1);
        nowy(w, "nowy", "Nowy", "abc", "abc");
        QCOMPARE(s.ile(), 2);
    }

    void cancelWritesNothing() {
        Stale s;
        const qint64 id = s.dodaj("001", "Admin", "admin", "Administrator");
        const sql::Row przed = s.wiersz(id);
        s.zalogujJako("Admin", "001", "Administrator", "admin");
        FormOperat w;
        w.show();
        b(w, "ComPopraw")->click();
        wpisz(w, "TextNazw", "Inny");
        wpisz(w, "TextPass1", "nowe");
        b(w, "ComAnuluj")->click();
        QVERIFY(!ramka(w));
        QVERIFY(b(w, "ComPopraw")->isEnabled());
        QVERIFY(b(w, "ComDodaj")->isEnabled());
        QCOMPARE(s.wiersz(id).record(), przed.record());
        b(w, "ComDodaj")->click();
        nowy(w, "", "", "", "");
        b(w, "ComAnuluj")->click();
        QCOMPARE(s.ile(), 1);
        // The close box drops an open edit too.
        b(w, "ComPopraw")->click();
        wpisz(w, "TextNazw", "Inny");
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(s.wiersz(id).record(), przed.record());
        w.show();
        QVERIFY(!ramka(w));
        QVERIFY(b(w, "ComPopraw")->isEnabled());
    }

    void deleting() {
        Stale s;
        s.dodaj("001", "Admin", "admin", "Administrator");
        s.dodaj("002", "  Nowak  ", "nowak");
        s.dodaj("003", "Kowal", "kowal");
        s.zalogujJako("Admin", "001", "Administrator", "admin");
        FormOperat w;
        w.show();
        wybierz(w, 1);
        bool wylaczone = false;
        s.fx.messages.onBox = [&](const msg::Box&) -> std::optional<msg::Answer> {
            wylaczone = !b(w, "ComPopraw")->isEnabled();
            return std::nullopt;
        };
        b(w, "ComUsun")->click();  // the default answer, No
        QVERIFY(wylaczone);
        QCOMPARE(s.fx.messages.texts(), QStringList{"Czy usunąć tego operatora?"});
        QCOMPARE(s.fx.messages.titles(), QStringList{"Nowak"});
        QCOMPARE(s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QCOMPARE(s.fx.messages.entries[0].box.buttons, msg::Buttons::YesNo);
        QCOMPARE(s.ile(), 3);
        QCOMPARE(s.fx.messages.beeps, 0);
        QVERIFY(b(w, "ComPopraw")->isEnabled());

        s.fx.messages.answer(msg::Answer::Yes);
        b(w, "ComUsun")->click();
        QCOMPARE(s.ile(), 2);
        QCOMPARE(s.fx.messages.beeps, 1);
        QCOMPARE(komorka(w, biezacy(w), 0), QStringLiteral("003"));  // the next one
        s.fx.messages.answer(msg::Answer::Yes);
        b(w, "ComUsun")->click();
        QCOMPARE(komorka(w, biezacy(w), 0), QStringLiteral("001"));  // the last one
        QVERIFY(b(w, "ComUsun")->isEnabled());
    }

    void lastAdministratorIsKept() {
        Stale s;
        const qint64 admin = s.dodaj("001", "Admin", "admin", "Administrator");
        s.dodaj("002", "Nowak", "nowak");
        s.zalogujJako("Admin", "001", "Administrator", "admin");
        FormOperat w;
        w.show();
        wybierz(w, 0);
        s.fx.messages.answer(msg::Answer::Yes);
        b(w, "ComUsun")->click();
        QCOMPARE(s.fx.messages.titles(), QStringList{"OPERATORZY"});
        QVERIFY(s.fx.messages.texts()[0].startsWith("Nie można usunąć ostatniego administratora systemu!"));
        QCOMPARE(s.ile(), 2);
        QVERIFY(b(w, "ComUsun")->isEnabled());

        s.fx.messages.clear();
        b(w, "ComPopraw")->click();
        c<QComboBox>(w, "ComboOperat")->setCurrentIndex(0);
        b(w, "ComZapisz")->click();
        QCOMPARE(s.fx.messages.titles(), QStringList{"OPERATORZY"});
        QVERIFY(s.fx.messages.texts()[0].startsWith("Nie można odebrać uprawnień administratora"));
        QVERIFY(ramka(w));
        QCOMPARE(s.wiersz(admin).text("OP_RODZAJ"), QStringLiteral("Administrator"));
        b(w, "ComAnuluj")->click();

        // With a second administrator, the first may go.
        wybierz(w, 1);
        b(w, "ComPopraw")->click();
        c<QComboBox>(w, "ComboOperat")->setCurrentIndex(1);
        b(w, "ComZapisz")->click();
        wybierz(w, 0);
        b(w, "ComPopraw")->click();
        c<QComboBox>(w, "ComboOperat")->setCurrentIndex(0);
        s.fx.messages.clear();
        b(w, "ComZapisz")->click();
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(s.wiersz(admin).text("OP_RODZAJ"), QStringLiteral("Operator"));
    }

    // An operator who is not an administrator tries to become one: he copies an
    // administrator's surname and number onto his own row, logs in again, and goes for the
    // administrator's password. Every step fails.
    void operatorCannotTakeAnAdministratorsRow() {
        Stale s;
        const qint64 admin = s.dodaj("001", "Admin Adam", "adam", "Administrator", "tajne");
        const qint64 jan = s.dodaj("002", "Nowak Jan", "jan", "Operator", "abc", "");
        const sql::Row adminPrzed = s.wiersz(admin);
        s.zalogujPonownie("jan");
        {
            FormOperat w;
            w.show();
            // The administrator's number onto his own row: refused, nothing written.
            wybierz(w, 1);
            b(w, "ComPopraw")->click();
            QVERIFY(ramka(w));
            wpisz(w, "TextNazw", "Admin Adam");
            e(w, "MaskEdBoxKod")->setText("001");
            b(w, "ComZapisz")->click();
            QCOMPARE(s.fx.messages.texts(), QStringList{"Taki numer operatora już istnieje!"});
            QCOMPARE(s.fx.messages.entries[0].alarm.caption, QStringLiteral("ALARM!!!"));
            QVERIFY(ramka(w));
            QCOMPARE(s.wiersz(jan).text("OP_NUMER"), QStringLiteral("002"));
            QCOMPARE(s.wiersz(jan).text("OP_NAZWISKO"), QStringLiteral("Nowak Jan"));

            // His kind and rights, set past the disabled controls, are not written; the
            // surname alone is his to change, and his login too.
            s.fx.messages.clear();
            e(w, "MaskEdBoxKod")->setText("002");
            c<QComboBox>(w, "ComboOperat")->setCurrentIndex(1);
            for (const Uprawnienie& u : Uprawnienia())
                c<QCheckBox>(w, ("Check" + u.kolumna).toLatin1().constData())->setChecked(true);
            wpisz(w, "TextLogin", "janek");
            b(w, "ComZapisz")->click();
            QVERIFY(s.fx.messages.entries.isEmpty());
            QVERIFY(!ramka(w));
            const sql::Row r = s.wiersz(jan);
            QCOMPARE(r.text("OP_NAZWISKO"), QStringLiteral("Admin Adam"));
            QCOMPARE(r.text("OP_RODZAJ"), QStringLiteral("Operator"));
            for (const Uprawnienie& u : Uprawnienia()) QCOMPARE(r.text(u.kolumna), QString());
            // The renamed login is the one the rest of the run finds him by.
            QCOMPARE(g().OperatorLogin, QStringLiteral("janek"));
        }

        // Logged in again with the administrator's surname: the administrator's row is
        // still not his.
        s.zalogujPonownie("janek");
        QCOMPARE(g().NazwiskoOperatora, QStringLiteral("Admin Adam"));
        FormOperat w;
        w.show();
        wybierz(w, 0);
        b(w, "ComPopraw")->click();
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nie posiadasz uprawnień administratora!"});
        QVERIFY(!ramka(w));
        // Not even with the surname and the number of the administrator in the login's
        // state, as a number copied before numbers were kept unique would leave them.
        s.fx.messages.clear();
        g().OperatorNumer = "001";
        b(w, "ComPopraw")->click();
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nie posiadasz uprawnień administratora!"});
        QVERIFY(!ramka(w));

        // The save itself refuses his writing the administrator's row: a new password
        // for it never reaches the table.
        DaneOperatora d{"001", "Admin Adam", "adam", "Administrator", {}, QString("przejete")};
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszOperat(s.baza(), admin, d, ZalogowanyOperator()));

        // Deleting, with the button switched on past the window's own rule: refused.
        s.fx.messages.clear();
        b(w, "ComUsun")->setEnabled(true);
        s.fx.messages.answer(msg::Answer::Yes);
        b(w, "ComUsun")->click();
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nie posiadasz uprawnień administratora!"});
        QCOMPARE(s.ile(), 2);

        QCOMPARE(s.wiersz(admin).record(), adminPrzed.record());
        QVERIFY(SprawdzHaslo("tajne", s.wiersz(admin).text("OP_HASLO")));
        QVERIFY(!SprawdzHaslo("przejete", s.wiersz(admin).text("OP_HASLO")));
    }

    // A number another operator holds is refused, adding or correcting; his own number and
    // an empty one are no clash.
    void numberHeldByAnotherIsRefused_data() {
        QTest::addColumn<int>("wiersz");  // -1 adds, else the list row corrected
        QTest::addColumn<QString>("numer");
        QTest::addColumn<bool>("przyjety");
        QTest::newRow("adding, taken") << -1 << "001" << false;
        QTest::newRow("adding, free") << -1 << "007" << true;
        QTest::newRow("correcting, another's") << 1 << "001" << false;
        QTest::newRow("correcting, own") << 1 << "002" << true;
        QTest::newRow("correcting, emptied") << 1 << "" << true;
    }
    void numberHeldByAnotherIsRefused() {
        QFETCH(int, wiersz);
        QFETCH(QString, numer);
        QFETCH(bool, przyjety);
        Stale s;
        s.dodaj("001", "Admin", "admin", "Administrator");
        s.dodaj("002", "Nowak", "nowak");
        s.dodaj("", "Bez Numeru", "bez");
        s.zalogujJako("Admin", "001", "Administrator", "admin");
        FormOperat w;
        w.show();
        if (wiersz < 0) {
            b(w, "ComDodaj")->click();
            e(w, "MaskEdBoxKod")->setText(numer);
            nowy(w, "nowy", "Nowy", "abc", "abc");
        } else {
            wybierz(w, wiersz);
            b(w, "ComPopraw")->click();
            e(w, "MaskEdBoxKod")->setText(numer);
            b(w, "ComZapisz")->click();
        }
        if (przyjety) {
            QVERIFY(s.fx.messages.entries.isEmpty());
            QVERIFY(!ramka(w));
            QCOMPARE(s.baza().scalar("SELECT count(*) FROM OPERATORZY WHERE OP_NUMER = ?", {numer}).toInt(),
                     numer.isEmpty() ? 2 : 1);
        } else {
            QCOMPARE(s.fx.messages.texts(), QStringList{"Taki numer operatora już istnieje!"});
            QVERIFY(ramka(w));
            QCOMPARE(s.baza().scalar("SELECT count(*) FROM OPERATORZY WHERE OP_NUMER = ?", {numer}).toInt(), 1);
            QCOMPARE(s.ile(), 3);
        }
    }

    void emptyTableBeeps() {
        Stale s;
        s.zalogujJako("Admin", "001", "Administrator", "admin");
        FormOperat w;
        w.show();
        b(w, "ComPopraw")->click();
        b(w, "ComUsun")->click();
        QCOMPARE(s.fx.messages.beeps, 2);
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(!ramka(w));
        // An operator who is not an administrator gets the alarm instead.
        s.zalogujJako("Nowak", "002", "Operator", "nowak");
        FormOperat w2;
        w2.show();
        b(w2, "ComPopraw")->click();
        QCOMPARE(s.fx.messages.texts(), QStringList{"Nie posiadasz uprawnień administratora!"});
    }
};
TAVREL_TEST(FormOperatTest)

// The first administrator of an empty installation.
class PierwszyAdministratorTest : public QObject {
    Q_OBJECT

    static void wypelnij(QWidget& w, const QString& nazwisko, const QString& login, const QString& h1,
                         const QString& h2) {
        const QList<QPair<const char*, QString>> pola = {
            {"TextNazw", nazwisko}, {"TextLogin", login}, {"TextPass1", h1}, {"TextPass2", h2}};
        for (const auto& [n, t] : pola) {
            auto* e = w.findChild<QLineEdit*>(n);
            e->selectAll();
            e->insert(t);
        }
        w.findChild<QPushButton*>("ComZapisz")->click();
    }

private Q_SLOTS:
    // Its captions stand alike: "Nazwisko i imię", "Login", "Hasło" and "Powtórzenie" all
    // end beside their boxes.
    void itsCaptionsStandAlike() {
        Stale s;
        FormPierwszyAdministrator w;
        w.show();
        QApplication::processEvents();
        const QStringList wady = test::PodpisyRamkiWyrownaneRoznie(&w);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    void createsOperator001WithEveryRight() {
        Stale s;
        FormPierwszyAdministrator w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Pierwsze uruchomienie"));
        QCOMPARE(w.findChild<QLineEdit*>("TextPass1")->echoMode(), QLineEdit::Password);
        wypelnij(w, "Kowalski Jan", " admin ", "Tajne1", "Tajne1");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QVERIFY(w.utworzony());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(s.ile(), 1);
        const sql::Row r = s.wiersz(1);
        QCOMPARE(r.text("OP_NUMER"), QStringLiteral("001"));
        QCOMPARE(r.text("OP_NAZWISKO"), QStringLiteral("Kowalski Jan"));
        QCOMPARE(r.text("OP_LOGIN"), QStringLiteral("admin"));
        QCOMPARE(r.text("OP_RODZAJ"), QStringLiteral("Administrator"));
        QCOMPARE(r.text("OP_KLUCZ"), QStringLiteral("KOWALSKI JAN"));
        QVERIFY(SprawdzHaslo("TAJNE1", r.text("OP_HASLO")));
        for (const Uprawnienie& u : Uprawnienia()) QCOMPARE(r.text(u.kolumna), QStringLiteral("T"));
    }

    void checks_data() {
        QTest::addColumn<QString>("nazwisko");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("h1");
        QTest::addColumn<QString>("h2");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("no login") << "X" << "" << "abc" << "abc" << "ALARM!!!" << "Wpisz login operatora!";
        QTest::newRow("short") << "X" << "a" << "ab" << "ab" << "Od 3 do 10 znaków" << "Hasło za krótkie";
        QTest::newRow("long") << "X" << "a" << "abcdefghijk" << "abcdefghijk" << "Od 3 do 10 znaków"
                              << "Hasło za długie";
        QTest::newRow("repetition") << "X" << "a" << "abc" << "abx" << "ALARM!!!" << "Niezgodność haseł!";
        QTest::newRow("no surname") << "" << "a" << "abc" << "abc" << "ALARM!!!" << "Wprowadź nazwisko operatora";
        QTest::newRow("login too long") << "X" << QString(21, 'a') << "abc" << "abc" << "ZAPIS OPERATORA"
                                        << "Nie zapisano danych operatora!\rPole jest za małe, aby przyjąć dane, "
                                           "które próbujesz dodać (OP_LOGIN).";
    }
    void checks() {
        QFETCH(QString, nazwisko);
        QFETCH(QString, login);
        QFETCH(QString, h1);
        QFETCH(QString, h2);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        Stale s;
        FormPierwszyAdministrator w;
        w.show();
        wypelnij(w, nazwisko, login, h1, h2);
        QCOMPARE(s.fx.messages.titles(), QStringList{tytul});
        QCOMPARE(s.fx.messages.texts(), QStringList{tekst});
        QVERIFY(w.isVisible());
        QVERIFY(!w.utworzony());
        QCOMPARE(s.ile(), 0);
        s.fx.messages.clear();
        wypelnij(w, "Admin", "admin", "abc", "abc");
        QVERIFY(w.utworzony());
        QCOMPARE(s.ile(), 1);
    }

    void enterInTheLastFieldSaves() {
        Stale s;
        FormPierwszyAdministrator w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (auto [pole, t] : {std::pair{"TextNazw", "Kowalski Jan"}, std::pair{"TextLogin", "admin"},
                               std::pair{"TextPass1", "tajne1"}, std::pair{"TextPass2", "tajne1"}})
            w.findChild<QLineEdit*>(pole)->setText(QString::fromUtf8(t));
        QTest::keyClick(w.findChild<QLineEdit*>("TextPass2"), Qt::Key_Return);
        QCOMPARE(s.fx.messages.texts(), QStringList{});
        QVERIFY(w.utworzony());
        QCOMPARE(s.ile(), 1);
    }

    void neverAddsToATableWithOperators() {
        Stale s;
        FormPierwszyAdministrator w;
        w.show();
        s.dodaj("001", "Inny", "inny", "Administrator");  // another workstation was first
        wypelnij(w, "Admin", "admin", "abc", "abc");
        QCOMPARE(s.fx.messages.titles(), QStringList{"PIERWSZE URUCHOMIENIE"});
        QVERIFY(!w.utworzony());
        QVERIFY(!w.isVisible());
        QCOMPARE(s.ile(), 1);
    }

    void entryPointAnswersWhetherCreated() {
        Stale s;
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("ComAnuluj")->click(); });
        QVERIFY(!UtworzPierwszegoAdministratora());
        QCOMPARE(s.ile(), 0);
        QTimer::singleShot(0, [] { wypelnij(*QApplication::activeModalWidget(), "Admin", "admin", "abc", "abc"); });
        QVERIFY(UtworzPierwszegoAdministratora());
        QCOMPARE(s.ile(), 1);
        QVERIFY(s.fx.messages.entries.isEmpty());
    }
};
TAVREL_TEST(PierwszyAdministratorTest)

#include "test_operatorzy.moc"
