/*
 * Tests sending mail at two levels. MailProcessTest calls mail::przekaz() with a small shell
 * script in place of the mail program and checks the arguments it receives and the number made
 * from its exit status. PocztaTest calls Send_Mail() and checks the result, the boxes shown and
 * the links opened, using either that script or a list of prepared outcomes. Both helpers work
 * through state shared by the whole process, environment variables or the installed sender, and
 * withdraw it in their destructors, so a helper must stay alive during the call under test.
 */
#include "core/poczta.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QSettings>

using namespace tavrel;

namespace {

// A stand-in for xdg-email: records its arguments (NUL-separated) and ends as told by
// REC_EXIT ("crash" kills itself, "sleep" outlives the time bound).
class Rejestrator {
public:
    Rejestrator() {
        skrypt = dir.path() + "/xdg-email";
        zapis = dir.path() + "/args";
        QFile f(skrypt);
        f.open(QIODevice::WriteOnly);
        // The loop's output is redirected as a whole, so each run replaces the file and the
        // arguments of the last call remain. NUL as the separator lets an argument contain spaces,
        // quotes and line breaks.
        f.write("#!/bin/sh\n"
                "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$REC_OUT\"\n"
                "case \"$REC_EXIT\" in\n"
                "  crash) kill -SEGV $$ ;;\n"
                "  sleep) sleep 3 ;;\n"
                "esac\n"
                "exit ${REC_EXIT:-0}\n");
        // Closed before it is run: the text has to be on disk, and the system may refuse to
        // execute a file still open for writing.
        f.close();
        // A newly created file is not executable, so the right to run it is added here.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TAVREL_MAIL_COMMAND", skrypt.toUtf8());
        qputenv("REC_OUT", zapis.toUtf8());
        // Success is the default; a test that wants another ending calls koniec() after
        // construction.
        koniec("0");
    }
    // Without this, later tests would go on calling a script that is deleted together with dir.
    ~Rejestrator() {
        qunsetenv("TAVREL_MAIL_COMMAND");
        qunsetenv("REC_OUT");
        qunsetenv("REC_EXIT");
    }
    void koniec(const QByteArray& jak) { qputenv("REC_EXIT", jak); }
    // Arguments of the latest run, or an empty list if the script has not run. Each argument ends
    // with NUL, so "a", "b" splits into "a", "b" and an empty tail, which removeLast() drops.
    QStringList argumenty() const {
        QFile f(zapis);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList r = QString::fromUtf8(f.readAll()).split(QChar(0));
        r.removeLast();
        return r;
    }
    QTemporaryDir dir;
    QString skrypt, zapis;
};

// Scripted outcomes of the mail program, one per attempt.
class Skrypt {
public:
    explicit Skrypt(QList<int> numery) : numery(std::move(numery)) {
        // The sender keeps a pointer to this object, so the object must stay where it is until its
        // destructor takes the sender away.
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            wiadomosci << w;
            // An exhausted list answers 0, accepted, so a surplus attempt does not fail here but
            // shows in the size of wiadomosci. this-> is needed because plain numery would name
            // the constructor's parameter.
            const int n = this->numery.isEmpty() ? 0 : this->numery.takeFirst();
            return mail::Wynik{n, n ? QStringLiteral("Opis błędu") : QString()};
        });
    }
    ~Skrypt() { mail::setNadawca({}); }
    QList<int> numery;
    // One entry per attempt, in order; the tests count these to see how often sending was tried.
    QList<mail::Wiadomosc> wiadomosci;
};

// Title of the box shown for a failed send, as failures() expects it.
const QString Eksport = QStringLiteral("EKSPORT DO PLIKU");

}  // namespace

// The hand-over program, run for real (a recorder script in its place).
class MailProcessTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void argumentList() {
        Rejestrator r;
        const QString plik = r.dir.path() + "/Partia 12.txt";
        QFile(plik).open(QIODevice::WriteOnly);
        // The quotes, the line break and $HOME must arrive unchanged, which shows that no shell
        // interprets the body on the way.
        mail::Wynik w = mail::przekaz({"lab@piw.pl", "Partia 12; powiat 1426", "Linia 1\nLinia 2 \"x\" $HOME", plik});
        QVERIFY(w.przyjeta());
        QCOMPARE(r.argumenty(), (QStringList{"--utf8", "--subject", "Partia 12; powiat 1426", "--body",
                                             "Linia 1\nLinia 2 \"x\" $HOME", "--attach", plik,
                                             "mailto:lab@piw.pl"}));
        // No attachment: no --attach at all; an empty subject is left out as well.
        QVERIFY(mail::przekaz({"lab@piw.pl", "", " ", ""}).przyjeta());
        // A body of one space is still passed on, unlike the empty subject. The recipient stays
        // last.
        QCOMPARE(r.argumenty(), (QStringList{"--utf8", "--body", " ", "mailto:lab@piw.pl"}));
        // An address cannot add header fields nor pass for an option.
        QVERIFY(mail::przekaz({"-x@y.pl?bcc=z@w.pl", "T", " ", ""}).przyjeta());
        // The ? and = come back as %3F and %3D, so bcc stays part of the address, and the mailto:
        // prefix keeps the leading dash from starting the argument.
        QCOMPARE(r.argumenty().last(), QStringLiteral("mailto:-x@y.pl%3Fbcc%3Dz@w.pl"));
    }

    // Exit statuses and the numbers made from them. Several statuses share a number: 2 and 5 both
    // mean file access, 1 and 7 both fall under Inny. The crash row has no exit status at all,
    // since a signal ends the script.
    void outcomeNumbers_data() {
        QTest::addColumn<QByteArray>("koniec");
        QTest::addColumn<int>("numer");
        QTest::newRow("0 przyjęta") << QByteArray("0") << 0;
        QTest::newRow("1 składnia") << QByteArray("1") << mail::nr::Inny;
        QTest::newRow("2 brak pliku") << QByteArray("2") << mail::nr::DostepDoPliku;
        QTest::newRow("3 brak programu") << QByteArray("3") << mail::nr::ZalacznikOdrzucony;
        QTest::newRow("4 niepowodzenie") << QByteArray("4") << mail::nr::ProblemWysylki;
        QTest::newRow("5 uprawnienia") << QByteArray("5") << mail::nr::DostepDoPliku;
        QTest::newRow("7 inny kod") << QByteArray("7") << mail::nr::Inny;
        QTest::newRow("awaria") << QByteArray("crash") << mail::nr::Awaria;
    }
    void outcomeNumbers() {
        QFETCH(QByteArray, koniec);
        QFETCH(int, numer);
        Rejestrator r;
        r.koniec(koniec);
        const mail::Wynik w = mail::przekaz({"lab@piw.pl", "T", " ", ""});
        QCOMPARE(w.numer, numer);
        // A description is present exactly when the number is not 0.
        QCOMPARE(w.opis.isEmpty(), numer == 0);
    }

    void missingProgramFallsBack() {
        qputenv("TAVREL_MAIL_COMMAND", "/nonexistent/xdg-email");
        const mail::Wynik w = mail::przekaz({"lab@piw.pl", "T", " ", ""});
        // Removed before the comparison, because a failing QCOMPARE returns at once and would
        // leave the variable set for later tests.
        qunsetenv("TAVREL_MAIL_COMMAND");
        // A program that cannot be started gives the same number as exit status 3.
        QCOMPARE(w.numer, mail::nr::ZalacznikOdrzucony);
    }

    void timeBound() {
        Rejestrator r;
        r.koniec("sleep");
        QElapsedTimer t;
        t.start();
        // The bound is 300 ms while the script sleeps 3 s. The 2000 ms limit below lies between
        // them: it leaves room for a slow machine but fails if the whole sleep is waited out.
        const mail::Wynik w = mail::przekaz({"lab@piw.pl", "T", " ", ""}, 300);
        QVERIFY(t.elapsed() < 2000);
        QCOMPARE(w.numer, mail::nr::ProblemWysylki);  // not counted as sent
    }

    void environmentNamesTheProgram() {
        qputenv("TAVREL_MAIL_COMMAND", "/tmp/rec");
        QCOMPARE(mail::polecenie(), QStringLiteral("/tmp/rec"));
        qunsetenv("TAVREL_MAIL_COMMAND");
        // The default is compared only where the user's settings name no command, so the test also
        // passes on a machine that has one configured.
        if (!QSettings().contains("mail/command")) QCOMPARE(mail::polecenie(), QStringLiteral("xdg-email"));
    }
};
TAVREL_TEST(MailProcessTest)

class PocztaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The full path from Send_Mail() down to the script: success shows no box and opens no link.
    void sentThroughTheMailProgram() {
        test::Fixture fx;
        Rejestrator r;
        desktop::Recorder d;
        QVERIFY(Send_Mail("lab@piw.pl", "Partia 1", " ", "/tmp/x.txt"));
        QVERIFY(fx.messages.entries.isEmpty());
        QVERIFY(d.urls.isEmpty());
        QVERIFY(r.argumenty().contains("--attach"));
    }

    // Each failure number: the box (or none) and the result, per variant of the routine.
    void failures_data() {
        QTest::addColumn<int>("numer");
        QTest::addColumn<int>("wariant");
        QTest::addColumn<QString>("tekst");  // empty: no box
        // The variants differ in how 32001, a cancelled send, is reported; the other numbers are
        // expected to give the same box in all three.
        const int Z = int(WariantPoczty::Zwykly), J = int(WariantPoczty::AnulowanieJakInne),
                  O = int(WariantPoczty::AnulowanieZOpisem);
        const QString dostep = "Brak dostępu do ścieżki/pliku!\nSpróbuj wysłać ponownie!\n75Opis błędu";
        const QString przerwano = "Przerwano wysyłanie pliku na życzenie użytkownika!";
        // Five numbers under three variants make 15 rows; the three rows for 32001 follow
        // separately.
        for (int w : {Z, J, O}) {
            const QByteArray n = QByteArray::number(w);
            QTest::newRow("75 " + n) << 75 << w << dostep;
            // This number shows no box, yet failures() still expects a false result.
            QTest::newRow("32026 " + n) << 32026 << w << QString();
            QTest::newRow("32050 " + n) << 32050 << w << QString("Problemy z wysłaniem wiadomości! \nSpróbuj ponownie!");
            QTest::newRow("inny " + n) << 32099 << w << QString("Błąd eksportu! 32099Opis błędu");
            QTest::newRow("3044 " + n) << 3044 << w << QString("Błąd eksportu! 3044Opis błędu");
        }
        QTest::newRow("32001 zwykły") << 32001 << Z << przerwano;
        QTest::newRow("32001 FormBadanie") << 32001 << J << QString("Błąd eksportu! 32001Opis błędu");
        QTest::newRow("32001 FormRaportPLW") << 32001 << O << przerwano + "\n32001-Opis błędu";
    }
    void failures() {
        QFETCH(int, numer);
        QFETCH(int, wariant);
        QFETCH(QString, tekst);
        test::Fixture fx;
        desktop::Recorder d;
        Skrypt s({numer});
        QVERIFY(!Send_Mail("lab@piw.pl", "Partia 1", " ", "/tmp/x.txt", WariantPoczty(wariant)));
        // One attempt: none of these numbers is repeated.
        QCOMPARE(s.wiadomosci.size(), 1);
        QVERIFY(d.urls.isEmpty());
        if (tekst.isEmpty()) {
            QVERIFY(fx.messages.entries.isEmpty());
            return;
        }
        QCOMPARE(fx.messages.texts(), QStringList{tekst});
        QCOMPARE(fx.messages.titles(), QStringList{Eksport});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Information);
        QCOMPARE(fx.messages.entries[0].box.buttons, msg::Buttons::Ok);
    }

    // A general failure is repeated at most three times, then reported like any other.
    void generalFailureIsRepeated() {
        test::Fixture fx;
        {
            // Three failures and then success make four attempts and leave no box. The braces
            // matter: a script's destructor clears the sender for the whole process, so one script
            // has to end before the next is installed.
            Skrypt s({32002, 32002, 32002, 0});
            QVERIFY(Send_Mail("lab@piw.pl", "T", " ", ""));
            QCOMPARE(s.wiadomosci.size(), 4);
            QVERIFY(fx.messages.entries.isEmpty());
        }
        {
            // The first attempt and its three repeats all fail; the fifth outcome, a success, must
            // remain unused.
            Skrypt s({32002, 32002, 32002, 32002, 0});
            QVERIFY(!Send_Mail("lab@piw.pl", "T", " ", ""));
            QCOMPARE(s.wiadomosci.size(), 4);
            QCOMPARE(fx.messages.texts(), QStringList{"Błąd eksportu! 32002Opis błędu"});
        }
        {
            // The fixture outlives the blocks, so the box of the previous block has to be removed
            // first.
            fx.messages.clear();
            // When a repeat fails with another number, that later number decides the box.
            Skrypt s({32002, 32001});
            QVERIFY(!Send_Mail("lab@piw.pl", "T", " ", ""));
            QCOMPARE(fx.messages.texts(), QStringList{"Przerwano wysyłanie pliku na życzenie użytkownika!"});
        }
    }

    // The mail program will not take the attachment: the box names the file, then the
    // mailto: link opens with the recipient, subject and body, and the result is False.
    void attachmentRefusedFallsBackToALink_data() {
        QTest::addColumn<int>("numer");
        QTest::newRow("32053") << 32053;
        QTest::newRow("48389") << 48389;
    }
    void attachmentRefusedFallsBackToALink() {
        QFETCH(int, numer);
        test::Fixture fx;
        desktop::Recorder d;
        Skrypt s({numer});
        // The subject holds &, ? and %, which would break or cut short the link if they were not
        // encoded.
        const QString temat = "Partia nr 12, powiat 1426, data pobrania: 15.03.2024, próbek: 30 & więcej? 100%";
        const QString tresc = "Wiersz 1\nWiersz 2 + #3";
        const QString plik = "/home/piw/Tavrel/Eksport/20240315/Partia 12.txt";
        QVERIFY(!Send_Mail("lab@piw.pl", temat, tresc, plik));
        QCOMPARE(fx.messages.texts(),
                 QStringList{"Twój program pocztowy nie zezwala na automatyczne wstawianie załączników! \n\n"
                             "Dołącz plik samodzielnie: \n\n" + plik});
        QCOMPARE(fx.messages.titles(), QStringList{QString::number(numer) + "-Opis błędu"});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Information);
        QCOMPARE(d.urls.size(), 1);
        const QUrl u = d.urls[0];
        QCOMPARE(u.scheme(), QStringLiteral("mailto"));
        QCOMPARE(u.path(), QStringLiteral("lab@piw.pl"));
        const QUrlQuery q(u);
        QCOMPARE(q.queryItemValue("Subject", QUrl::FullyDecoded), temat);
        // A line break in the body travels as CR LF, so \n comes back as \r\n.
        QCOMPARE(q.queryItemValue("body", QUrl::FullyDecoded), QString("Wiersz 1\r\nWiersz 2 + #3"));
        // Compared in encoded form as well: the & of the subject must be %26, or a new field would
        // begin there, and the # of the body must be %23, or the rest would become a fragment.
        QCOMPARE(u.toEncoded(),
                 QByteArray("mailto:lab@piw.pl?Subject=Partia%20nr%2012,%20powiat%201426,%20data%20pobrania:"
                            "%2015.03.2024,%20pr%C3%B3bek:%2030%20%26%20wi%C4%99cej%3F%20100%25"
                            "&body=Wiersz%201%0D%0AWiersz%202%20%2B%20%233"));
    }

    // xdg-email finds no mail tool, through the real hand-over: one box whose title and
    // text say the same thing and name the file to send by hand; no link is opened, as
    // there is no program to take it.
    void noMailToolSaysSoOnce_data() {
        QTest::addColumn<QString>("zalacznik");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("with a file") << "/tmp/Eksport/Partia 1.txt"
                                     << "Nie znaleziono programu pocztowego, więc wiadomości nie przygotowano. "
                                        "Wyślij plik samodzielnie:\n\n/tmp/Eksport/Partia 1.txt";
        QTest::newRow("without a file") << ""
                                        << "Nie znaleziono programu pocztowego, więc wiadomości nie przygotowano.";
    }
    void noMailToolSaysSoOnce() {
        QFETCH(QString, zalacznik);
        QFETCH(QString, tekst);
        test::Fixture fx;
        Rejestrator r;
        // Status 3 gives ZalacznikOdrzucony in outcomeNumbers_data(), yet here no link may open,
        // unlike with the scripted 32053 and 48389.
        r.koniec("3");
        desktop::Recorder d;
        QVERIFY(!Send_Mail("lab@piw.pl", "Partia 1", " ", zalacznik));
        QCOMPARE(fx.messages.titles(), QStringList{"Brak programu pocztowego"});
        QCOMPARE(fx.messages.texts(), QStringList{tekst});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Information);
        QCOMPARE(d.urls.size(), 0);
    }

    // The hand-over program itself missing reads the same.
    void missingHandOverProgramSaysSoOnce() {
        test::Fixture fx;
        Rejestrator r;
        // Set after the recorder is built, since its constructor writes the same variable; its
        // destructor removes this value too.
        qputenv("TAVREL_MAIL_COMMAND", QByteArray("/nonexistent/xdg-email"));
        desktop::Recorder d;
        QVERIFY(!Send_Mail("lab@piw.pl", "Partia 1", " ", "/tmp/x.txt"));
        QCOMPARE(fx.messages.titles(), QStringList{"Brak programu pocztowego"});
        QVERIFY(fx.messages.texts()[0].endsWith("/tmp/x.txt"));
        QCOMPARE(d.urls.size(), 0);
    }

    // Called directly, without sending anything. The wording is compared to the letter, with its
    // two line breaks: before "Wykonaj" and before item 1.
    void komunikatPoczta() {
        test::Fixture fx;
        KomunikatPoczta();
        QCOMPARE(fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Information);
        QCOMPARE(fx.messages.texts()[0],
                 QStringLiteral("Nie można wykonać operacji wysłania ponieważ klient domyślny poczty nie jest "
                                "prawidłowo zdefiniowany w systemie Windows!\nWykonaj poniższe czynności i "
                                "spróbuj ponownie:\n1. Uruchom program Internet Explorer.2. W menu Narzędzia "
                                "kliknij polecenie Opcje internetowe.3. Kliknij kartę Programy. 4. W polu Poczta "
                                "e-mail i w polu Grupy dyskusyjne kliknij odpowiedni program. 5. Kliknij "
                                "przycisk OK."));
    }
};
TAVREL_TEST(PocztaTest)

#include "test_poczta.moc"
