/*
 * Drives the login window through its named child controls against a small constants database and
 * checks alarms, focus, the date format and the state left in g(). Logowanie builds the database
 * and a window not yet loaded; start() loads and shows it, login() and haslo() act as the
 * operator, and alarmy() reads back what the message recorder took. Tests alter the format or the
 * database between construction and loading, so that order matters. The date format and the
 * operator name on the database links outlive a window, so the tests put them back.
 */
#include "core/frmLoginLab.h"
#include "core/globals.h"
#include "core/operatorzy.h"
#include "db/tabele.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/lacze_serwera.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

// Captions and texts are compared whole, so a reworded alarm in the window has to be changed here
// too.
const QString Alarm = QStringLiteral("ALARM!!!");
const QString ZlyLoginPonownie = QStringLiteral("Nieprawidłowy Login - Spróbuj ponownie!");
// Ends the run on the third failure when that failure is an unknown login; the first two show the
// text above.
const QString ZlyLoginWyjscie = QStringLiteral("Nieprawidłowy Login - Wyjście z programu!");
const QString ZleHaslo = QStringLiteral("Nieprawidłowe hasło, spróbuj ponownie!");
// Ends the run on the fourth failure when that failure is a wrong password; the first three show
// the text above.
const QString NieZnasz = QStringLiteral("Nie znasz hasła dostępu!");

// A constants database with three operators, the date format never set, and a login window.
struct Logowanie {
    // Declaration order matters: the fixture is built before the window and destroyed after it,
    // and the reference w can only be bound once okno holds a window.
    test::Fixture fx;
    std::unique_ptr<frmLoginLab> okno;
    frmLoginLab& w;

    // The window is made but not loaded here, so that a test can still set a date format, drop a
    // column or close the database before laduj() runs.
    Logowanie() : okno(std::make_unique<frmLoginLab>()), w(*okno) {
        resetFormatDaty();
        QDir().mkpath(fx.local("R:\\Dane\\"));
        g().BazaStale = sql::Database::create(fx.local("R:\\Dane\\Stale.mdb"));
        g().BazaStale.createTable(db::tabela(db::tabeleStale(), "OPERATORZY"));
        // The first two passwords are stored encoded, the third is empty and the fourth is stored
        // as plain text, which gives the password rows below their separate cases.
        dodaj("001", "Kowalski Jan", "jan", "Administrator", KodujHaslo("Tajne1"));
        dodaj("002", "Nowak Ewa", "Ewa", "Operator", KodujHaslo("ewa"));
        dodaj("003", "Bez Hasła", "pusty", "Operator", QStringLiteral(""));
        dodaj("004", "Stary Zapis", "stary", "Operator", QStringLiteral("STARE"));
    }
    // A format set by a test, or by laduj() itself, would otherwise carry over into the next test.
    ~Logowanie() { resetFormatDaty(); }
    // The hash is stored as given; a caller that wants a usable password passes it through
    // KodujHaslo first.
    void dodaj(const QString& numer, const QString& nazwisko, const QString& login, const QString& rodzaj,
               const QString& hash) {
        g().BazaStale.insert("OPERATORZY", {{"OP_NUMER", numer}, {"OP_NAZWISKO", nazwisko}, {"OP_LOGIN", login},
                                            {"OP_RODZAJ", rodzaj}, {"OP_HASLO", hash}});
    }
    // The result is used without a check by the callers, so a renamed or missing control aborts
    // the run with its name instead of ending in a null pointer.
    template <class T> T* c(const char* n) {
        T* x = w.findChild<T*>(n);
        if (!x) qFatal("no control %s", n);
        return x;
    }
    QLineEdit* pole(const char* n) { return c<QLineEdit>(n); }
    QPushButton* przycisk(const char* n) { return c<QPushButton>(n); }
    QString nazwisko() { return c<QLabel>("TextNazwisko")->text(); }

    // Waiting for activation is needed because focus checks, and the focus changes that trigger
    // the login lookup, work only in an active window. False means either that loading was refused
    // or that the window never became active.
    bool start() {
        if (!w.laduj()) return false;
        w.show();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }
    // Types a login into the login field and leaves it with Enter (the auxiliary default
    // button) or with Tab.
    void login(const QString& tekst, bool enter = true) {
        // Inserting over a full selection replaces the old text, and an empty text simply clears
        // the field. When the focus comes from the password field, entering the login field also
        // empties the surname and the password.
        QLineEdit* l = pole("TextLogin");
        l->setFocus(Qt::MouseFocusReason);
        l->selectAll();
        l->insert(tekst);
        QTest::keyClick(l, enter ? Qt::Key_Return : Qt::Key_Tab);
    }
    // Types a password and presses "&OK".
    void haslo(const QString& tekst) {
        // click() does not move the focus, so pressing OK this way never counts as leaving the
        // login field and causes no second lookup.
        QLineEdit* p = pole("txtPassword");
        p->selectAll();
        p->insert(tekst);
        przycisk("cmdOK")->click();
    }
    // Other message kinds are skipped, so callers also compare the total number of entries. An
    // alarm with another caption, duration or a close button adds an extra item before its text,
    // which makes the list comparison fail and shows where.
    QStringList alarmy() {
        QStringList r;
        for (const auto& e : fx.messages.entries) {
            if (e.kind != msg::Recorder::Entry::AlarmKind) continue;
            if (e.alarm.caption != Alarm || e.alarm.seconds != 1 || e.alarm.closeButton) r << "zły alarm";
            r << e.alarm.text;
        }
        return r;
    }
};

}  // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first for its rows;
// the matching test then runs once a row, with a new Logowanie each time.
class LoginTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowLayout() {
        Logowanie l;
        QVERIFY(l.start());
        QCOMPARE(l.w.windowTitle(), QStringLiteral("Logowanie"));
        QCOMPARE(l.przycisk("cmdOK")->text(), QStringLiteral("&OK"));
        QCOMPARE(l.przycisk("cmdCancel")->text(), QStringLiteral("&Anuluj"));
        QCOMPARE(l.pole("txtPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(l.c<QLabel>("LabelLogin")->text(), QStringLiteral("&Login:"));
        QCOMPARE(l.c<QLabel>("LabelHaslo")->text(), QStringLiteral("&Hasło:"));
        QCOMPARE(l.c<QLabel>("LabelUzytkownik")->text(), QStringLiteral("Użytkownik:"));
        for (const char* ukryte : {"TextOperat", "TextOperatRodz", "TextProg"}) QVERIFY(!l.pole(ukryte)->isVisible());
        QVERIFY(!l.c<QLabel>("LabDataOld")->isVisible());
        QVERIFY(l.pole("TextLogin")->hasFocus());
        // Enter in the login field must move on to the password, so the auxiliary button is the
        // default at first and OK takes over only after a known login.
        QVERIFY(l.przycisk("CmdTmp")->isDefault());
        QVERIFY(!l.przycisk("cmdOK")->isDefault());
    }

    // The first column is the format before loading, the second the one the window must remember.
    // With yyyy-MM-dd before, the program ends on dd.MM.yyyy while the window keeps yyyy-MM-dd; a
    // format never set is remembered as dd.MM.yyyy.
    void dateFormat_data() {
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("labDataOld");
        QTest::newRow("never set") << "" << "dd.MM.yyyy";
        QTest::newRow("already dd.MM.yyyy") << "dd.MM.yyyy" << "dd.MM.yyyy";
        QTest::newRow("year first") << "yyyy-MM-dd" << "yyyy-MM-dd";
        QTest::newRow("slashes") << "dd/MM/yyyy" << "dd/MM/yyyy";
    }
    void dateFormat() {
        QFETCH(QString, przed);
        QFETCH(QString, labDataOld);
        Logowanie l;
        // Set after the constructor, which resets the format, and before laduj(), which reads and
        // replaces it.
        UstawFormatDaty(przed);
        QVERIFY(l.w.laduj());
        QVERIFY(l.fx.messages.entries.isEmpty());
        QCOMPARE(PodajFormatDaty(), QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(l.w.formatDatyPrzedLogowaniem(), labDataOld);
        QCOMPARE(l.c<QLabel>("LabDataOld")->text(), labDataOld);
        QVERIFY(!l.w.anulowano());
    }
    void dateFormatThatCannotBeSetEndsTheProgram() {
        Logowanie l;
        UstawFormatDaty("yyyy-MM-dd");
        // A copy of the format hooks, taken so that the replaced one can be put back.
        const auto zwykly = frmLoginLab::formatDaty();
        frmLoginLab::formatDaty().ustawWlasny = [] {};  // a system that refuses the change
        const bool ok = l.w.laduj();
        // Restored before the first check, because a failing QVERIFY returns at once and would
        // leave the refusing hook in place for later tests.
        frmLoginLab::formatDaty() = zwykly;
        QVERIFY(!ok);
        QVERIFY(l.w.anulowano());
        QCOMPARE(l.fx.messages.titles(), QStringList{"FORMAT DATY"});
        QCOMPARE(l.fx.messages.texts(),
                 QStringList{"W celu ujednolicenia formatu daty dla PIW, DAD oraz laboratorium\r"
                             "zmień w ustawieniach regionalnych windows format daty krótkiej na: dd.MM.rrrr"});
        QCOMPARE(PodajFormatDaty(), QStringLiteral("yyyy-MM-dd"));
        QVERIFY(!l.w.isVisible());
    }

    void knownLoginMovesToThePassword() {
        Logowanie l;
        QVERIFY(l.start());
        l.login("jan");
        QCOMPARE(l.nazwisko(), QStringLiteral("Kowalski Jan"));
        QVERIFY(l.pole("txtPassword")->hasFocus());
        QVERIFY(l.przycisk("cmdOK")->isDefault());
        QVERIFY(!l.przycisk("CmdTmp")->isDefault());
        QVERIFY(l.fx.messages.entries.isEmpty());
        // Back in the login field: surname and password emptied, Enter moves on again.
        l.pole("txtPassword")->insert("xyz");
        // Moving the focus back is enough to undo the lookup; no key is pressed.
        l.pole("TextLogin")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(l.nazwisko(), QString());
        QCOMPARE(l.pole("txtPassword")->text(), QString());
        QVERIFY(l.przycisk("CmdTmp")->isDefault());
        // Enter in the password field presses "&OK".
        l.login("jan");
        l.pole("txtPassword")->insert("tajne1");
        QTest::keyClick(l.pole("txtPassword"), Qt::Key_Return);
        QVERIFY(g().Zalogowany);
    }

    // A step "T:x" is like "L:x" but leaves the field with Tab. Unknown logins and wrong passwords
    // share one count, which a known login sets back to zero.
    void loginsAndPasswords_data() {
        // Steps: "L:x" types login x and leaves the field, "H:x" types password x and
        // presses OK. The expected alarms, in order, and whether the run ends logged in,
        // refused (window hidden) or still waiting.
        QTest::addColumn<QStringList>("kroki");
        QTest::addColumn<QStringList>("alarmy");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("three unknown logins end")
            << QStringList{"L:a", "L:b", "L:c"} << QStringList{ZlyLoginPonownie, ZlyLoginPonownie, ZlyLoginWyjscie}
            << "odmowa";
        QTest::newRow("two unknown logins, then a known one")
            << QStringList{"L:a", "L:b", "L:jan", "H:Tajne1"} << QStringList{ZlyLoginPonownie, ZlyLoginPonownie}
            << "zalogowany";
        QTest::newRow("four wrong passwords end")
            << QStringList{"L:jan", "H:x", "H:y", "H:z", "H:w"} << QStringList{ZleHaslo, ZleHaslo, ZleHaslo, NieZnasz}
            << "odmowa";
        QTest::newRow("three wrong passwords allow a fourth")
            << QStringList{"L:jan", "H:x", "H:y", "H:z", "H:tajne1"} << QStringList{ZleHaslo, ZleHaslo, ZleHaslo}
            << "zalogowany";
        // Without the reset the first unknown login would make the third wrong password the fourth
        // failure and end the run; here the count goes 1, 0, 1, 2, 3 and the right password still
        // gets in.
        QTest::newRow("a known login resets the tries")
            << QStringList{"L:a", "L:jan", "H:x", "H:y", "H:z", "H:TAJNE1"}
            << QStringList{ZlyLoginPonownie, ZleHaslo, ZleHaslo, ZleHaslo} << "zalogowany";
        // After the known login the count is 0; the wrong password makes it 1 and the unknown
        // logins 2 and 3, so the last one ends the run although only two logins were unknown.
        QTest::newRow("wrong passwords and unknown logins share the count")
            << QStringList{"L:jan", "H:x", "L:a", "L:b"} << QStringList{ZleHaslo, ZlyLoginPonownie, ZlyLoginWyjscie}
            << "odmowa";
        QTest::newRow("OK with an unknown login does nothing more")
            << QStringList{"L:a", "H:x", "H:y"} << QStringList{ZlyLoginPonownie} << "czeka";
        QTest::newRow("login in other letter case") << QStringList{"L:JAN", "H:tajne1"} << QStringList{} << "zalogowany";
        // Three blank logins, because three counted failures would have closed the window.
        QTest::newRow("blank login is not looked up") << QStringList{"L:   ", "L:", "L: "} << QStringList{} << "czeka";
        // Pasted into a quoted SQL comparison this text would hold for every row; the single alarm
        // shows that it was compared as one login and not found.
        QTest::newRow("login with quotes is just text")
            << QStringList{"L:' OR '1'='1", "H:x"} << QStringList{ZlyLoginPonownie} << "czeka";
        QTest::newRow("empty stored password, empty typed") << QStringList{"L:pusty", "H:"} << QStringList{}
                                                            << "zalogowany";
        QTest::newRow("empty stored password, typed one") << QStringList{"L:pusty", "H:abc"} << QStringList{ZleHaslo}
                                                          << "czeka";
        // The stored text is typed exactly and in lower case, and both are refused, since the
        // typed password is compared in its encoded form.
        QTest::newRow("password kept in clear never matches")
            << QStringList{"L:stary", "H:STARE", "H:stare"} << QStringList{ZleHaslo, ZleHaslo} << "czeka";
        QTest::newRow("Tab leaves the login too") << QStringList{"T:ewa", "H:EWA"} << QStringList{} << "zalogowany";
    }
    void loginsAndPasswords() {
        QFETCH(QStringList, kroki);
        QFETCH(QStringList, alarmy);
        QFETCH(QString, wynik);
        Logowanie l;
        QVERIFY(l.start());
        for (const QString& k : kroki) {
            // Names the step before which the window closed, so a run that ends too early is not
            // mistaken for a wrong alarm list.
            QVERIFY2(l.w.isVisible(), qPrintable("the window is gone before " + k));
            const QString t = k.mid(2);
            if (k.startsWith("L:")) l.login(t);
            else if (k.startsWith("T:")) l.login(t, false);
            else l.haslo(t);
        }
        QCOMPARE(l.alarmy(), alarmy);
        QCOMPARE(l.fx.messages.entries.size(), alarmy.size());  // no other box
        QCOMPARE(g().Zalogowany, wynik == "zalogowany");
        QCOMPARE(l.w.isVisible(), wynik == "czeka");
        // A refusal after too many tries is not a cancel; the caller can tell them apart.
        QVERIFY(!l.w.anulowano());
        if (wynik == "odmowa") {
            // A known login may have shown its surname in the window by now, yet the program state
            // is filled only by a successful password.
            QCOMPARE(g().NazwiskoOperatora, QString());
            QCOMPARE(g().OperatorNumer, QString());
        }
    }

    void retryFocusesAndSelects() {
        Logowanie l;
        QVERIFY(l.start());
        l.login("nikt");
        QVERIFY(l.pole("TextLogin")->hasFocus());
        // The rejected text stays selected, so the next typing replaces it.
        QCOMPARE(l.pole("TextLogin")->selectedText(), QStringLiteral("nikt"));
        QVERIFY(l.przycisk("CmdTmp")->isDefault());
        l.login("jan");
        l.haslo("zle");
        QVERIFY(l.pole("txtPassword")->hasFocus());
        QCOMPARE(l.pole("txtPassword")->selectedText(), QStringLiteral("zle"));
    }

    void successFillsTheFieldsAndTheProgramState() {
        Logowanie l;
        QVERIFY(l.start());
        l.login("Jan");
        l.haslo("tajne1");
        QVERIFY(g().Zalogowany);
        QVERIFY(!l.w.isVisible());
        QCOMPARE(l.pole("TextOperat")->text(), QStringLiteral("001"));
        QCOMPARE(l.pole("TextOperatRodz")->text(), QStringLiteral("Administrator"));
        // The login is kept as typed, "Jan", although the table holds "jan"; g().OperatorLogin
        // below follows the same rule.
        QCOMPARE(l.pole("TextLogin")->text(), QStringLiteral("Jan"));
        QCOMPARE(l.nazwisko(), QStringLiteral("Kowalski Jan"));
        QCOMPARE(g().NazwiskoOperatora, QStringLiteral("Kowalski Jan"));
        QCOMPARE(g().KatalogProgramu, QStringLiteral("C:\\Tavrel"));
        QCOMPARE(g().OperatorLogin, QStringLiteral("Jan"));
        QCOMPARE(g().OperatorNumer, QStringLiteral("001"));
        QCOMPARE(g().OperatorRodzaj, QStringLiteral("Administrator"));
        // The row he logged in with is what makes a row his own.
        const sql::Database& b = g().BazaStale;
        QCOMPARE(g().OperatorWiersz, std::optional<qint64>(b.scalar("SELECT " + b.id() + " FROM OPERATORZY WHERE OP_NUMER = '001'").toLongLong()));
        // The rights check reads the operator by the login as typed.
        QVERIFY(SprUprawnienia("UprSerologia", " serologii") == false);
        // The count covers the whole test, so a box shown by the login itself would make it two.
        QCOMPARE(l.fx.messages.texts().size(), 1);
    }

    void cancelAndCloseBox() {
        {
            Logowanie l;
            QVERIFY(l.start());
            l.pole("TextLogin")->insert("nikt");  // a half-typed login is not looked up
            // A real mouse click, unlike click(), can take the focus from the login field, which
            // is the moment a lookup could wrongly start.
            QTest::mouseClick(l.przycisk("cmdCancel"), Qt::LeftButton);
            QVERIFY(!l.w.isVisible());
            QVERIFY(!g().Zalogowany);
            QVERIFY(l.w.anulowano());
            QVERIFY(l.fx.messages.entries.isEmpty());
        }
        {
            Logowanie l;
            QVERIFY(l.start());
            l.w.close();
            QVERIFY(!l.w.isVisible());
            QVERIFY(!g().Zalogowany);
            // The close box hides the window without logging in, but only the cancel button sets
            // the cancelled mark.
            QVERIFY(!l.w.anulowano());
        }
    }

    void lookupErrors() {
        // A missing surname column passes silently when leaving the login; "&OK" reports 3265.
        {
            Logowanie l;
            // Dropped after the fixture has filled the table and before the window loads, so the
            // window meets the damaged table from the start.
            g().BazaStale.dropColumn("OPERATORZY", "OP_NAZWISKO");
            QVERIFY(l.start());
            l.login("jan");
            QVERIFY(l.fx.messages.entries.isEmpty());
            l.haslo("tajne1");
            QCOMPARE(l.fx.messages.titles(), QStringList{"Błąd ustalenia hasła: 3265!"});
            QVERIFY(!g().Zalogowany);
            QVERIFY(l.w.isVisible());
            // The number column is still readable, but a failed check must not leave the program
            // state half filled.
            QCOMPARE(g().OperatorNumer, QString());
        }
        {
            Logowanie l;
            g().BazaStale.dropColumn("OPERATORZY", "OP_HASLO");
            QVERIFY(l.start());
            l.login("jan");
            l.haslo("tajne1");
            QCOMPARE(l.fx.messages.titles(), QStringList{"Błąd ustalenia hasła: 3265!"});
        }
        // The constants database not opened: every lookup fails with its box; the window stays.
        {
            Logowanie l;
            g().BazaStale.close();
            QVERIFY(l.start());
            l.login("jan");
            QCOMPARE(l.fx.messages.titles(), QStringList{"Błąd logowania!"});
            QCOMPARE(l.fx.messages.texts(), QStringList{"Baza danych nie jest otwarta."});
            QCOMPARE(l.fx.messages.entries[0].box.icon, msg::Icon::Warning);
            l.haslo("tajne1");
            // Boxes add up in the recorder, so the newest is the one from OK.
            QCOMPARE(l.fx.messages.titles().last(), QStringLiteral("Błąd ustalenia hasła!"));
            QVERIFY(l.w.isVisible());
            QVERIFY(!g().Zalogowany);
            // Database failures are reported in boxes, not in the timed alarms used for a wrong
            // login or password.
            QVERIFY(l.alarmy().isEmpty());
        }
    }

    void zalogujRunsTheModalWindowOnce() {
        Logowanie l;
        // This test uses the shared window from instance(), so the fixture's own is dropped first.
        // From here l.w refers to nothing, and the helpers built on it must not be called.
        l.okno.reset();
        UstawFormatDaty("yyyy-MM-dd");
        frmLoginLab* w = frmLoginLab::instance();
        QCOMPARE(frmLoginLab::instance(), w);
        // zaloguj() blocks in its own event loop, so the operator's actions are queued beforehand
        // and run once that loop turns.
        QTimer::singleShot(0, w, [&] {
            auto* login = w->findChild<QLineEdit*>("TextLogin");
            login->insert("jan");
            QTest::keyClick(login, Qt::Key_Return);
            w->findChild<QLineEdit*>("txtPassword")->insert("Tajne1");
            w->findChild<QPushButton*>("cmdOK")->click();
        });
        // Set up before the login so that the links lose the operator's name even when a check
        // below returns early.
        const auto bezOperatora = qScopeGuard([] { sql::ustawOperatoraLaczy(QString()); });
        QVERIFY(w->zaloguj());
        QVERIFY(!w->anulowano());
        QVERIFY(!w->isVisible());
        // the links name the operator now, the constants' link open through the login too
        QVERIFY2(sql::nazwaLaczy().endsWith(QStringLiteral(" jan")), qPrintable(sql::nazwaLaczy()));
        // On PostgreSQL the server is asked as well: pg_backend_pid() picks the row of the very
        // session that asks, which proves that the name reached the open link and not just the
        // program's own variable.
        if (g().BazaStale.silnik() == sql::Silnik::PostgreSQL)
            QCOMPARE(g().BazaStale.scalar("SELECT application_name FROM pg_stat_activity WHERE pid = pg_backend_pid()").toString(),
                     sql::nazwaLaczy());
        QCOMPARE(w->findChild<QLineEdit*>("TextProg")->text(), QStringLiteral("aMain"));
        QCOMPARE(w->formatDatyPrzedLogowaniem(), QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(g().OperatorNumer, QStringLiteral("001"));
        QCOMPARE(frmLoginLab::instance(), w);  // stays for the run
        // Let go before the second half, which asks instance() again; the old pointer is not used
        // after this.
        frmLoginLab::zwolnij();

        w = frmLoginLab::instance();
        QTimer::singleShot(0, w, [&] { w->findChild<QPushButton*>("cmdCancel")->click(); });
        QVERIFY(!w->zaloguj());
        // False from zaloguj() alone does not say why; the cancelled mark does.
        QVERIFY(w->anulowano());
        frmLoginLab::zwolnij();
    }
};
// The class has Q_OBJECT in a source file, so the moc output must be included below, after its
// definition.
TAVREL_TEST(LoginTest)

#include "test_login.moc"
