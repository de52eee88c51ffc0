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

#include <sys/resource.h>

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

// A stand-in archiver's answer to a listing (one small "Partia.txt") and to an unpacking
// (the file made in the folder it is told), as shell lines.
const char* const Listing =
    "case \"$1\" in l) printf -- '----------\\nPath = Partia.txt\\nSize = 3\\n\\n' ;;\n"
    "e) for a; do case \"$a\" in -o*) touch \"${a#-o}/Partia.txt\" ;; esac; done ;; esac\n";

// The most memory the test process has held so far.
long szczytPamieciKB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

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
        QVERIFY(!sevenzip::rozpakujPlik(folder, "Wynik badań 12.txt.7z", "Wynik badań 12.txt", "99").ok());
        // no password: fails, never waits
        QVERIFY(!sevenzip::rozpakujPlik(folder, "Wynik badań 12.txt.7z", "Wynik badań 12.txt", "").ok());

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
        // Writes what it is given and makes what the real one would have made: the archive,
        // the listing, the unpacked file in the folder it is told.
        Archiwizator a(fx, "printf '%s\\n' \"$@\" >> '" + fx.program().toUtf8() + "/argumenty'\ncat >> '" +
                               fx.program().toUtf8() + "/wejscie'\n" + Listing + "touch Partia.txt.7z\n");
        zapisz(folder + "/Partia.txt", Tresc);
        if (pakowanie) SzyfrujPlik(folder + "/Partia.txt");
        else OdszyfrujPlik(folder + "/Partia.txt.7z");
        const QList<QByteArray> argumenty = czytaj(fx.program() + "/argumenty").split('\n');
        for (const QByteArray& arg : argumenty) QVERIFY2(!arg.contains("14"), arg.constData());
        QVERIFY(argumenty.contains("-spd"));
        // Unpacking reads the listing first: each run is given the password.
        QCOMPARE(czytaj(fx.program() + "/wejscie"), pakowanie ? QByteArray("14\n") : QByteArray("14\n14\n"));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // Packing into an existing archive adds the file to it; unpacking takes out the file the
    // archive is named after, never the other.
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
        QVERIFY(!QFileInfo::exists(folder + "/Inny.txt"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"Partia.txt", "Partia.txt.7z"}));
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

    // An unpacking that fails says so in its own title and in Polish, naming the archive,
    // never in the archiver's English; it leaves nothing behind.
    void unpackingFailuresSpeakPolish_data() {
        QTest::addColumn<QString>("kodPiw");
        QTest::addColumn<QByteArray>("archiwum");
        QTest::addColumn<QString>("mowi");
        QTest::newRow("złe hasło") << "9901" << QByteArray() << "Nieprawidłowe hasło archiwum albo uszkodzony plik: ";
        QTest::newRow("bez hasła") << "" << QByteArray() << "Nieprawidłowe hasło archiwum albo uszkodzony plik: ";
        QTest::newRow("nie archiwum") << "1426" << QByteArray("Partia|12|\r\n")
                                      << "Nieprawidłowe hasło archiwum albo uszkodzony plik: ";
    }
    void unpackingFailuresSpeakPolish() {
        QFETCH(QString, kodPiw);
        QFETCH(QByteArray, archiwum);
        QFETCH(QString, mowi);
        test::Fixture fx;
        OknoGlowne okno(kodPiw);
        const QString folder = fx.program() + "/Eksport";
        zapisz(folder + "/Partia.txt", Tresc);
        QVERIFY(sevenzip::spakuj(folder, "Partia.txt.7z", "Partia.txt", "14").ok());
        QFile::remove(folder + "/Partia.txt");
        if (!archiwum.isEmpty()) zapisz(folder + "/Partia.txt.7z", archiwum);
        const QString sciezka = folder + "/Partia.txt.7z";
        QVERIFY_THROWS_EXCEPTION(Blad, OdszyfrujPlik(sciezka));
        QCOMPARE(fx.messages.titles(), QStringList{"ROZPAKOWANIE PLIKU"});
        QCOMPARE(fx.messages.texts()[0], "Błąd rozpakowania archiwum!\n" + mowi + sciezka);
        QVERIFY(!fx.messages.texts()[0].contains("Wrong"));
        QVERIFY(!fx.messages.texts()[0].contains("7za"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Partia.txt.7z"});
    }

    // A partner's archive writes the one file it is named after: an entry that would land
    // in the user's own files (".bashrc" beside it, "../x" above it) is never written, nor
    // is a file of the user's replaced by it.
    void aPartnersArchiveWritesOneFile() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString dom = fx.program() + "/dom";
        const QString folder = dom + "/Pobrane";
        zapisz(folder + "/Partia.txt", Tresc);
        zapisz(folder + "/.bashrc", "rm -rf ~\n");
        zapisz(folder + "/x", "obcy\n");
        QFile::setPermissions(folder + "/Partia.txt", QFileDevice::Permissions(0x7777));  // writable and runnable by all
        QVERIFY(sevenzip::spakuj(folder, "Partia.txt.7z", "Partia.txt", "14").ok());
        QVERIFY(sevenzip::spakuj(folder, "Partia.txt.7z", ".bashrc", "14").ok());
        QVERIFY(sevenzip::spakuj(folder, "Partia.txt.7z", "x", "14").ok());
        QVERIFY(sevenzip::uruchom(folder, {"rn", "-p", "--", "Partia.txt.7z", "x", "../x"}, "14\n").ok());
        sevenzip::Wynik w;
        const auto lista = sevenzip::lista(folder, "Partia.txt.7z", "14", w);
        QVERIFY(lista);
        QStringList sciezki;
        for (const auto& p : *lista) sciezki << p.sciezka;
        sciezki.sort();
        QCOMPARE(sciezki, (QStringList{"../x", ".bashrc", "Partia.txt"}));
        for (const char* n : {"Partia.txt", ".bashrc", "x"}) QFile::remove(folder + "/" + n);
        zapisz(folder + "/.bashrc", "moje\n");
        zapisz(folder + "/Partia.txt", "stara wersja\n");  // replaced by the archive's

        QCOMPARE(OdszyfrujPlik(folder + "/Partia.txt.7z"), folder + "/Partia.txt");
        QCOMPARE(czytaj(folder + "/Partia.txt"), Tresc);
        QCOMPARE(QFile::permissions(folder + "/Partia.txt") & (QFile::WriteOther | QFile::ExeOther | QFile::ExeOwner),
                 QFileDevice::Permissions());
        QCOMPARE(czytaj(folder + "/.bashrc"), QByteArray("moje\n"));
        QVERIFY(!QFileInfo::exists(folder + "/x"));
        QVERIFY(!QFileInfo::exists(dom + "/x"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{".bashrc", "Partia.txt", "Partia.txt.7z"}));
        QVERIFY(fx.messages.entries.isEmpty());
    }

    // Archives refused before anything is written, each with its reason named.
    void refusedArchivesWriteNothing_data() {
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<QString>("powod");
        QTest::newRow("bez oczekiwanego pliku") << "brak" << "archiwum nie zawiera pliku Partia.txt";
        QTest::newRow("dowiązanie") << "link" << "pozycja Partia.txt archiwum nie jest zwykłym plikiem";
        QTest::newRow("dwa pliki o tej nazwie") << "dwa" << "archiwum zawiera więcej niż jeden plik Partia.txt";
    }
    void refusedArchivesWriteNothing() {
        QFETCH(QString, przypadek);
        QFETCH(QString, powod);
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString folder = fx.program() + "/Eksport";
        QDir().mkpath(folder);
        if (przypadek == "brak") {
            zapisz(folder + "/Inny.txt", Tresc);
            QVERIFY(sevenzip::spakuj(folder, "Partia.txt.7z", "Inny.txt", "14").ok());
            QFile::remove(folder + "/Inny.txt");
        } else if (przypadek == "link") {
            QVERIFY(QFile::link("/etc/passwd", folder + "/Partia.txt"));
            QVERIFY(sevenzip::uruchom(folder, {"a", "-p", "-snl", "--", "Partia.txt.7z", "Partia.txt"}, "14\n").ok());
            QFile::remove(folder + "/Partia.txt");
        } else {
            zapisz(folder + "/Partia.txt", Tresc);
            zapisz(folder + "/a/Partia.txt", "druga");
            QVERIFY(sevenzip::spakuj(folder, "Partia.txt.7z", "Partia.txt", "14").ok());
            QVERIFY(sevenzip::uruchom(folder, {"a", "-p", "--", "Partia.txt.7z", "a/Partia.txt"}, "14\n").ok());
            QFile::remove(folder + "/Partia.txt");
            QDir(folder + "/a").removeRecursively();
        }
        const QString sciezka = folder + "/Partia.txt.7z";
        QVERIFY_THROWS_EXCEPTION(Blad, OdszyfrujPlik(sciezka));
        QCOMPARE(fx.messages.titles(), QStringList{"ROZPAKOWANIE PLIKU"});
        QCOMPARE(fx.messages.texts()[0],
                 "Błąd rozpakowania archiwum!\nArchiwum nie zostało rozpakowane (" + powod + "): " + sciezka);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Partia.txt.7z"});
    }

    // An archive that would unpack past any exchange file is refused from its listing, at
    // once and without the memory: a real one of zeros, and the listing's total.
    void bombsAreRefusedFromTheListing() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString folder = fx.program() + "/Eksport";
        QDir().mkpath(folder);
        {
            QFile f(folder + "/Partia.txt");
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(sevenzip::NajwiekszyPlik + 1024 * 1024));  // zeros, packed to a few kB
        }
        QVERIFY(sevenzip::uruchom(folder, {"a", "-p", "-mx1", "--", "Partia.txt.7z", "Partia.txt"}, "14\n").ok());
        QFile::remove(folder + "/Partia.txt");
        QVERIFY(QFileInfo(folder + "/Partia.txt.7z").size() < 1024 * 1024);
        const long przed = szczytPamieciKB();
        QElapsedTimer t;
        t.start();
        QVERIFY_THROWS_EXCEPTION(Blad, OdszyfrujPlik(folder + "/Partia.txt.7z"));
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(szczytPamieciKB() - przed < 32 * 1024);
        QVERIFY2(fx.messages.texts()[0].contains("plik Partia.txt w archiwum ma ponad 32 MB"), qPrintable(fx.messages.texts()[0]));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Partia.txt.7z"});

        // A listing whose entries together pass the bound: the archiver is not asked to unpack.
        const QString znacznik = fx.program() + "/rozpakowano";
        Archiwizator a(fx, "case \"$1\" in\n"
                           "l) printf -- '----------\\nPath = Partia.txt\\nSize = 10\\n\\nPath = b\\nSize = 30000000\\n\\n"
                           "Path = c\\nSize = 30000000\\n\\nPath = d\\nSize = 30000000\\n\\nPath = e\\nSize = 50000000\\n\\n' ;;\n"
                           "*) touch '" + znacznik.toUtf8() + "' ;;\nesac\n");
        fx.messages.entries.clear();
        QVERIFY_THROWS_EXCEPTION(Blad, OdszyfrujPlik(folder + "/Partia.txt.7z"));
        QVERIFY2(fx.messages.texts()[0].contains("zawartość archiwum ma ponad 128 MB"), qPrintable(fx.messages.texts()[0]));
        QVERIFY(!QFileInfo::exists(znacznik));
    }

    // An archive whose listing lies is stopped while it unpacks, once it writes past the
    // bound, and leaves nothing.
    void anUnpackingPastTheBoundIsStopped() {
        test::Fixture fx;
        OknoGlowne okno("1426");
        const QString folder = fx.program() + "/Eksport";
        zapisz(folder + "/Partia.txt.7z", "7z");
        Archiwizator a(fx, QByteArray(Listing) +
                               "for a; do case \"$a\" in -o*) truncate -s 200M \"${a#-o}/b\"; exec sleep 20 ;; esac; done\n");
        QElapsedTimer t;
        t.start();
        QVERIFY_THROWS_EXCEPTION(Blad, OdszyfrujPlik(folder + "/Partia.txt.7z"));
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        QVERIFY2(fx.messages.texts()[0].contains("zawartość archiwum ma ponad 128 MB"), qPrintable(fx.messages.texts()[0]));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Partia.txt.7z"});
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
