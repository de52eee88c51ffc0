#include "core/archiwum.h"
#include "core/globals.h"
#include "platform/errors.h"
#include "platform/sevenzip.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace tavrel;

namespace {

// The main window with its district code label.
struct OknoGlowne {
    QWidget okno;
    QLabel* kod;
    explicit OknoGlowne(const QString& kodPiw) : kod(new QLabel(kodPiw, &okno)) {
        kod->setObjectName("LabelKodPiw");
        g().OknoGlowne = &okno;
    }
};

QByteArray czytaj(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void zapisz(const QString& p, const QByteArray& b) {
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(b);
}

// Puts a program in the archiver's place for the duration of a test.
struct Archiwizator {
    explicit Archiwizator(const QByteArray& polecenie) { qputenv("TAVREL_7ZA_COMMAND", polecenie); }
    // A shell script of the given lines in the fixture's program folder.
    Archiwizator(const test::Fixture& fx, const QByteArray& skrypt) {
        const QString sciezka = fx.program() + "/7za";
        zapisz(sciezka, "#!/bin/sh\n" + skrypt);
        QFile(sciezka).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        qputenv("TAVREL_7ZA_COMMAND", sciezka.toUtf8());
    }
    ~Archiwizator() { qunsetenv("TAVREL_7ZA_COMMAND"); }
};

const QByteArray Tresc = "Partia|12|1426|15.03.2024|tajne dane próbek\r\n";

}  // namespace

class ArchiwumTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (sevenzip::program().isEmpty()) QSKIP("7za is not installed");
    }

    // Packed under the voivodeship code (a file with blanks and Polish letters in its
    // name), encrypted, and unpacked back.
    void roundTrip() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString plik = fx.program() + "/Eksport/20240315/Wynik badań 12.txt";
        zapisz(plik, Tresc);
        const QString archiwum = SzyfrujPlik(plik);
        QCOMPARE(archiwum, plik + ".7z");
        QVERIFY(QFileInfo(archiwum).size() > 9);
        QVERIFY(!czytaj(archiwum).contains("tajne dane"));
        QVERIFY(fx.messages.entries.isEmpty());

        // Only the password "14" opens it.
        const QString folder = QFileInfo(plik).absolutePath();
        QVERIFY(!sevenzip::rozpakuj(folder, "Wynik badań 12.txt.7z", "99").ok());
        QVERIFY(!sevenzip::rozpakuj(folder, "Wynik badań 12.txt.7z", "").ok());  // no password: fails, never waits

        QFile::remove(plik);
        QCOMPARE(OdszyfrujPlik(archiwum), plik);
        QCOMPARE(czytaj(plik), Tresc);
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // Windows-form paths come back in Windows form; a bare name works in the current folder.
    void pathForms() {
        test::Fixture fx;
        OknoGlowne okno("0201");
        fx.write("C:\\Tavrel\\Eksport\\20240315\\Partia 1.txt", Tresc);
        const QString win = "C:\\Tavrel\\Eksport\\20240315\\Partia 1.txt";
        QCOMPARE(SzyfrujPlik(win), win + ".7z");
        QVERIFY(QFileInfo::exists(fx.local(win + ".7z")));
        QFile::remove(fx.local(win));
        QCOMPARE(OdszyfrujPlik(win + ".7z"), win);
        QCOMPARE(czytaj(fx.local(win)), Tresc);

        const QString stary = QDir::currentPath();
        QDir::setCurrent(fx.program());
        zapisz(fx.program() + "/-Plik.txt", Tresc);  // a name that looks like a switch
        const QString wynik = SzyfrujPlik("-Plik.txt");
        QDir::setCurrent(stary);
        QCOMPARE(wynik, QStringLiteral("-Plik.txt.7z"));
        QVERIFY(QFileInfo::exists(fx.program() + "/-Plik.txt.7z"));
    }

    // "*" and "?" in a name are the name's own letters: packing "star*.txt" packs that file
    // alone, never the others the pattern would match, and unpacking "star*.txt.7z" opens
    // that archive alone.
    void wildcardsAreLiteral() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString folder = fx.program() + "/Eksport";
        zapisz(folder + "/star*.txt", Tresc);
        zapisz(folder + "/starX.txt", "inny plik");
        zapisz(folder + "/st?r.txt", "znak zapytania");
        zapisz(folder + "/stXr.txt", "inny plik");
        QCOMPARE(SzyfrujPlik(folder + "/star*.txt"), folder + "/star*.txt.7z");
        QCOMPARE(SzyfrujPlik(folder + "/st?r.txt"), folder + "/st?r.txt.7z");
        QVERIFY(sevenzip::spakuj(folder, "starY.txt.7z", "starX.txt", "14").ok());
        for (const char* n : {"star*.txt", "starX.txt", "st?r.txt", "stXr.txt"}) QFile::remove(folder + "/" + n);

        QCOMPARE(OdszyfrujPlik(folder + "/star*.txt.7z"), folder + "/star*.txt");
        QCOMPARE(OdszyfrujPlik(folder + "/st?r.txt.7z"), folder + "/st?r.txt");
        QCOMPARE(czytaj(folder + "/star*.txt"), Tresc);
        QCOMPARE(czytaj(folder + "/st?r.txt"), QByteArray("znak zapytania"));
        QVERIFY(!QFileInfo::exists(folder + "/starX.txt"));  // neither packed nor unpacked
        QVERIFY(!QFileInfo::exists(folder + "/stXr.txt"));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // The password is no argument, where other users could read it in the process list: the
    // archiver asks for it and gets it, with a line end, on its standard input.
    void passwordGoesThroughTheInput_data() {
        QTest::addColumn<bool>("pakowanie");
        QTest::newRow("packing") << true;
        QTest::newRow("unpacking") << false;
    }
    void passwordGoesThroughTheInput() {
        QFETCH(bool, pakowanie);
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString folder = fx.program() + "/Eksport";
        // Writes what it is given and makes what the real one would have made.
        Archiwizator a(fx, "printf '%s\\n' \"$@\" > '" + fx.program().toUtf8() + "/argumenty'\ncat > '" +
                               fx.program().toUtf8() + "/wejscie'\ntouch Partia.txt Partia.txt.7z\n");
        zapisz(folder + "/Partia.txt", Tresc);
        if (pakowanie) SzyfrujPlik(folder + "/Partia.txt");
        else OdszyfrujPlik(folder + "/Partia.txt.7z");
        const QList<QByteArray> argumenty = czytaj(fx.program() + "/argumenty").split('\n');
        for (const QByteArray& arg : argumenty) QVERIFY2(!arg.contains("14"), arg.constData());
        QVERIFY(argumenty.contains("-spd"));
        QCOMPARE(czytaj(fx.program() + "/wejscie"), QByteArray("14\n"));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // Packing into an existing archive adds the file to it.
    void packingIntoAnExistingArchive() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString folder = fx.program() + "/Eksport";
        zapisz(folder + "/Inny.txt", "inny");
        QVERIFY(sevenzip::spakuj(folder, "Partia.txt.7z", "Inny.txt", "14").ok());
        zapisz(folder + "/Partia.txt", Tresc);
        QCOMPARE(SzyfrujPlik(folder + "/Partia.txt"), folder + "/Partia.txt.7z");
        QFile::remove(folder + "/Inny.txt");
        QFile::remove(folder + "/Partia.txt");
        QCOMPARE(OdszyfrujPlik(folder + "/Partia.txt.7z"), folder + "/Partia.txt");
        QCOMPARE(czytaj(folder + "/Partia.txt"), Tresc);
        QCOMPARE(czytaj(folder + "/Inny.txt"), QByteArray("inny"));
    }

    // A plain text file (any letter case) and a name that is no .7z archive are read as
    // they are: the archiver does not run.
    void plainFilesAreNotUnpacked_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::newRow(".TXT") << "Wyniki.TXT";
        QTest::newRow(".txt") << "wyniki.txt";
        QTest::newRow(".xml") << "Wyniki.xml";
    }
    void plainFilesAreNotUnpacked() {
        QFETCH(QString, nazwa);
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString znacznik = fx.program() + "/uruchomiono";
        Archiwizator a(fx, "touch '" + znacznik.toUtf8() + "'\n");
        QCOMPARE(OdszyfrujPlik(fx.program() + "/" + nazwa), fx.program() + "/" + nazwa);
        QVERIFY(!QFileInfo::exists(znacznik));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // With the archiver missing: the box, the path given back, nothing packed.
    void missingArchiver() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        Archiwizator a("/nonexistent/7za");
        const QString plik = fx.program() + "/Partia.txt";
        zapisz(plik, Tresc);
        QCOMPARE(SzyfrujPlik(plik), plik);
        QVERIFY(!QFileInfo::exists(plik + ".7z"));
        QCOMPARE(OdszyfrujPlik(plik + ".7z"), plik + ".7z");
        const QString tekst = "Brak pliku szyfrowania danych!\nSkontaktuj się z programistą!";
        QCOMPARE(fx.messages.texts(), (QStringList{tekst, tekst}));
        QCOMPARE(fx.messages.titles(), (QStringList{"INFORMACJA", "INFORMACJA"}));
        QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Information);
    }

    // A failed packing or unpacking is reported and stops the caller: the plain file is
    // never handed on as if it had been packed, nor the archive as if it had been unpacked.
    void failuresStopTheCaller_data() {
        QTest::addColumn<bool>("pakowanie");
        QTest::addColumn<QString>("kodPiw");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<int>("numer");
        QTest::newRow("brak pliku") << true << "1426" << "Brak.txt" << 1;
        QTest::newRow("brak kodu powiatu") << true << "" << "Inny.txt" << 255;
        QTest::newRow("złe hasło") << false << "9901" << "Partia.txt.7z" << 2;
    }
    void failuresStopTheCaller() {
        QFETCH(bool, pakowanie);
        QFETCH(QString, kodPiw);
        QFETCH(QString, plik);
        QFETCH(int, numer);
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString folder = fx.program() + "/Eksport";
        zapisz(folder + "/Partia.txt", Tresc);
        zapisz(folder + "/Inny.txt", Tresc);
        QVERIFY(sevenzip::spakuj(folder, "Partia.txt.7z", "Partia.txt", "14").ok());
        QFile::remove(folder + "/Partia.txt");
        okno.kod->setText(kodPiw);
        try {
            if (pakowanie) SzyfrujPlik(folder + "/" + plik);
            else OdszyfrujPlik(folder + "/" + plik);
            QFAIL("no error raised");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, numer);
            QCOMPARE(fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
            QCOMPARE(fx.messages.texts()[0], "Błąd eksportu! " + QString::number(numer) + b.opis);
            QCOMPARE(fx.messages.entries[0].box.icon, msg::Icon::Information);
        }
        QVERIFY(!QFileInfo::exists(folder + "/Partia.txt"));
        if (pakowanie) QVERIFY(!QFileInfo::exists(folder + "/" + plik + ".7z"));  // no empty archive left behind
    }

    void timeBound() {
        test::Fixture fx;
        Archiwizator a(fx, "exec sleep 10\n");
        QElapsedTimer t;
        t.start();
        const sevenzip::Wynik w = sevenzip::spakuj(fx.program(), "x.7z", "x", "14", 300);
        QVERIFY(t.elapsed() < 3000);
        QCOMPARE(w.stan, sevenzip::Wynik::PrzekroczonyCzas);
    }
};
TAVREL_TEST(ArchiwumTest)

#include "test_archiwum.moc"
