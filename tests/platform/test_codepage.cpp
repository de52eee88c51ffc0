/*
 * Exercises the cp1250 functions from single letters up to whole files: encoding and decoding,
 * splitting into lines, then reading and writing with the failures these must report. encode tells
 * through its flag, and writeLines through its result, that a character became a question mark;
 * file errors arrive as Blad with the number DostepDoPliku. The slots that use the member fixture
 * share its folder, so each has file names of its own, while the last two tests make a private
 * fixture.
 */
#include "platform/codepage.h"
#include "platform/errors.h"
#include "support/fixture.h"
#include "support/testmain.h"
#include "support/wczasie.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace tavrel;

class CodePageTest : public QObject {
    Q_OBJECT
    test::Fixture fx;

    // Reads past the codec so that exact bytes can be compared. A missing file gives a marker,
    // which cannot be mistaken for an empty file.
    QByteArray readRaw(const QString& win) {
        QFile f(fx.local(win));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private Q_SLOTS:
    void polishLettersHaveTheirBytes_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("byte");
        // The byte is kept as an int and narrowed only when used: where char is signed, 0xA5 would
        // otherwise turn up as -91.
        const struct { const char* letter; int byte; } rows[] = {
            {"Ą", 0xA5}, {"Ć", 0xC6}, {"Ę", 0xCA}, {"Ł", 0xA3}, {"Ń", 0xD1}, {"Ó", 0xD3},
            {"Ś", 0x8C}, {"Ź", 0x8F}, {"Ż", 0xAF}, {"ą", 0xB9}, {"ć", 0xE6}, {"ę", 0xEA},
            {"ł", 0xB3}, {"ń", 0xF1}, {"ó", 0xF3}, {"ś", 0x9C}, {"ź", 0x9F}, {"ż", 0xBF},
            {"—", 0x97},  // the em dash of the clinic lists
        };
        for (const auto& r : rows) QTest::newRow(r.letter) << QString::fromUtf8(r.letter) << r.byte;
    }
    void polishLettersHaveTheirBytes() {
        QFETCH(QString, letter);
        QFETCH(int, byte);
        // Starts as true so that the check below proves encode clears it.
        bool replaced = true;
        QCOMPARE(cp1250::encode(letter, &replaced), QByteArray(1, char(byte)));
        QVERIFY(!replaced);
        QCOMPARE(cp1250::decode(QByteArray(1, char(byte))), letter);
    }

    // Windows-1250 leaves 0x81, 0x83, 0x88, 0x90 and 0x98 without a character, so decode must
    // still give each a distinct one that encode can turn back, one UTF-16 unit to a byte.
    void everyByteRoundTrips() {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i) all[i] = char(i);
        const QString text = cp1250::decode(all);
        QCOMPARE(text.size(), 256);
        bool replaced = true;
        QCOMPARE(cp1250::encode(text, &replaced), all);
        QVERIFY(!replaced);
    }

    void unrepresentableCharactersBecomeQuestionMarksAndAreReported() {
        bool replaced = false;
        // A Cyrillic letter, an arrow, a CJK character and an emoji (two UTF-16 units).
        const QString text = QString::fromUtf8("Zażółć Ж→中😀 gęślą");
        // Four question marks for five UTF-16 units: the emoji's surrogate pair counts as one
        // character.
        QCOMPARE(cp1250::encode(text, &replaced), cp1250::encode(QStringLiteral("Zażółć ???? gęślą")));
        QVERIFY(replaced);
        QVERIFY(!cp1250::representable(text));
        QVERIFY(cp1250::representable(QString::fromUtf8("Źdźbło żółwia")));
        // A literal "?" is not a replacement.
        cp1250::encode(QStringLiteral("Czy?"), &replaced);
        QVERIFY(!replaced);
    }

    void splitLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList{};
        // A final line end closes the last line and starts no empty one.
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lf") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("no end") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("lone cr") << "a\rb\r" << QStringList{"a", "b"};
        // The first CR ends the line "a", and the CR LF pair after it ends an empty line.
        QTest::newRow("cr then crlf") << "a\r\r\nb" << QStringList{"a", "", "b"};
        QTest::newRow("empty lines") << "\r\n\r\nx\r\n" << QStringList{"", "", "x"};
        QTest::newRow("blanks kept") << " a |b \r\n" << QStringList{" a |b "};
    }
    void splitLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(cp1250::splitLines(text), lines);
    }

    void writeThenRead() {
        const QString win = QStringLiteral("C:\\Tavrel\\wymiana.txt");
        const QStringList lines{QStringLiteral("[Partia]|0201|2024"),
                                QString::fromUtf8("ZAŻÓŁĆ GĘŚLĄ JAŹŃ|zażółć gęślą jaźń"), QString(),
                                QStringLiteral("koniec")};
        QVERIFY(!cp1250::writeLines(win, lines));
        const QByteArray raw = readRaw(win);
        QVERIFY(raw.endsWith("koniec\r\n"));
        QVERIFY(raw.contains("\r\n\r\nkoniec"));
        QVERIFY(raw.contains("ZA\xAF\xD3\xA3\xC6 G\xCA\x8C\x4C\xA5 JA\x8F\xD1|za\xBF\xF3\xB3\xE6"));
        QCOMPARE(raw.count('\n'), 4);
        QCOMPARE(cp1250::readLines(win), lines);
        // Local paths are accepted as well.
        QCOMPARE(cp1250::readLines(fx.local(win)), lines);
    }

    void writingReportsReplacedCharacters() {
        const QString win = QStringLiteral("C:\\Tavrel\\znaki.txt");
        // True means something was replaced; the file is written all the same, with a question
        // mark for the letter.
        QVERIFY(cp1250::writeLines(win, {QStringLiteral("ok"), QString::fromUtf8("Ж")}));
        QCOMPARE(readRaw(win), QByteArray("ok\r\n?\r\n"));
    }

    void fileErrorsNameTheFileByItsLocalPath() {
        try {
            cp1250::readLines(QStringLiteral("R:\\Dane\\brak.txt"));
            QFAIL("no error");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, nr::DostepDoPliku);
            QVERIFY2(b.opis.contains(places::local(QStringLiteral("R:\\Dane\\brak.txt"))), qPrintable(b.opis));
        }
        try {
            cp1250::writeLines(QStringLiteral("C:\\Tavrel\\NieMa\\plik.txt"), {QStringLiteral("x")});
            QFAIL("no error");
        } catch (const Blad& b) {
            QCOMPARE(b.numer, nr::DostepDoPliku);
            QVERIFY2(b.opis.contains(places::local(QStringLiteral("C:\\Tavrel\\NieMa\\plik.txt"))), qPrintable(b.opis));
        }
    }

    // A write that cannot be finished leaves the earlier file of the name as it was and
    // nothing beside it, and says why. The file-size limit stands in for a full disk.
    void failedWriteKeepsTheEarlierFile() {
        const QString win = QStringLiteral("C:\\Tavrel\\zamowienie.txt");
        const QString local = fx.local(win);
        QVERIFY(!cp1250::writeLines(win, {QStringLiteral("wcześniejszy")}));
        const QByteArray wczesniej = readRaw(win);
        // Hidden files are listed too, so a temporary file left under a dot name would show.
        const auto przed = QDir(fx.program()).entryList(QDir::Files | QDir::Hidden);
        struct rlimit stary {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &stary), 0);
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that
        // the code can report.
        const auto sygnal = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit maly = stary;
        // Only the soft limit is lowered, because an unprivileged process could not raise the hard
        // one again. The new text takes 32 bytes with its line end, well over 8.
        maly.rlim_cur = 8;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &maly), 0);
        // The exception is kept and examined only after the limit and the signal are restored: a
        // failing QVERIFY returns from the slot at once and would leave later tests with an 8-byte
        // limit.
        std::optional<Blad> blad;
        try {
            cp1250::writeLines(win, {QStringLiteral("nowy, dłuższy niż osiem bajtów")});
        } catch (const Blad& b) {
            blad = b;
        }
        ::setrlimit(RLIMIT_FSIZE, &stary);
        ::signal(SIGXFSZ, sygnal);
        QVERIFY(blad);
        QCOMPARE(blad->numer, nr::DostepDoPliku);
        QVERIFY2(blad->opis.startsWith(QStringLiteral("Nie można zapisać pliku ") + local + QStringLiteral(": brak miejsca")),
                 qPrintable(blad->opis));
        QCOMPARE(readRaw(win), wczesniej);
        QCOMPARE(QDir(fx.program()).entryList(QDir::Files | QDir::Hidden), przed);
        // With the limit gone the same write succeeds.
        cp1250::writeLines(win, {QStringLiteral("nowy, dłuższy niż osiem bajtów")});
        QCOMPARE(cp1250::readLines(win), QStringList{QStringLiteral("nowy, dłuższy niż osiem bajtów")});
    }

    // A file replaced keeps its rights, and a link is written through to its file.
    void replacedFileKeepsItsRightsAndLinks() {
        const QString plik = fx.local(QStringLiteral("C:\\Tavrel\\prawa.txt"));
        cp1250::writeText(plik, QStringLiteral("a"));
        QVERIFY(QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        cp1250::writeText(plik, QStringLiteral("b"));
        // QFile::permissions also sets bits for the current user, so the result is masked to the
        // nine of owner, group and others.
        const QFileDevice::Permissions wszystkie = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                   QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                                   QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(plik) & wszystkie, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QString lacze = fx.local(QStringLiteral("C:\\Tavrel\\lacze.txt"));
        QVERIFY(QFile::link(plik, lacze));
        cp1250::writeText(lacze, QStringLiteral("c"));
        // Replacing the link itself would leave a plain file here and the old text in prawa.txt.
        QVERIFY(QFileInfo(lacze).isSymLink());
        QCOMPARE(readRaw(QStringLiteral("C:\\Tavrel\\prawa.txt")), QByteArray("c"));
        // A missing folder is said in words.
        try {
            cp1250::writeText(fx.local(QStringLiteral("C:\\Tavrel\\NieMa\\x.txt")), QStringLiteral("x"));
            QFAIL("no error");
        } catch (const Blad& b) {
            QVERIFY2(b.opis.endsWith(QStringLiteral(": folder nie istnieje.")), qPrintable(b.opis));
        }
    }

    // A chosen file that is no regular file, or larger than any exchange file, is refused
    // at once, naming it, with the memory it would take never taken: a device gives bytes
    // without end, a named pipe waits for a writer.
    void refusesWhatNoExchangeFileIs_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("mowi");
        QTest::newRow("urządzenie") << "urzadzenie" << "nie jest zwykłym plikiem";
        QTest::newRow("dowiązanie do urządzenia") << "link" << "nie jest zwykłym plikiem";
        QTest::newRow("potok") << "potok" << "nie jest zwykłym plikiem";
        QTest::newRow("folder") << "folder" << "nie jest zwykłym plikiem";
        QTest::newRow("za duży") << "duzy" << "jest zbyt duży do wczytania (ponad 32 MB)";
    }
    void refusesWhatNoExchangeFileIs() {
        QFETCH(QString, rodzaj);
        QFETCH(QString, mowi);
        // Hides the member, giving each data row its own folder in which the name wybrany is still
        // free.
        test::Fixture fx;
        QString plik = fx.program() + "/wybrany";
        if (rodzaj == "urzadzenie") {
            plik = "/dev/zero";
        } else if (rodzaj == "link") {
            QVERIFY(QFile::link("/dev/zero", plik));
        } else if (rodzaj == "potok") {
            // Nothing opens the pipe for writing, so a plain blocking open for reading would wait.
            QVERIFY(::mkfifo(QFile::encodeName(plik).constData(), 0600) == 0);
        } else if (rodzaj == "folder") {
            QVERIFY(QDir().mkpath(plik));
        } else {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(cp1250::MaxFileSize + 1));  // sparse: no time to write
        }
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        // ru_maxrss is the peak so far, in kilobytes on Linux, and never falls. The check at the
        // end lets it grow by less than 16 * 1024 KB = 16 MB, half the 32 MB bound, so loading a
        // whole oversized file would show.
        const long przed = r.ru_maxrss;
        QElapsedTimer t;
        t.start();
        // The read runs under a time limit, since a device or a pipe might never return; the
        // lambda holds its own copy of the path, independent of this slot's variable.
        const test::OdczytWCzasie o = test::CzytajWCzasie([plik] { cp1250::readLines(plik); }, plik);
        QVERIFY2(!o.wisi, "still reading after 5 s");
        const std::optional<Blad>& b = o.blad;
        QVERIFY(b.has_value());
        QCOMPARE(b->numer, nr::DostepDoPliku);
        QVERIFY2(b->opis.contains(plik) && b->opis.contains(mowi), qPrintable(b->opis));
        QVERIFY(t.elapsed() < 2000);
        getrusage(RUSAGE_SELF, &r);
        QVERIFY(r.ru_maxrss - przed < 16 * 1024);
    }

    // The bound leaves room: a file just under it is read whole.
    void readsAFileJustUnderTheBound() {
        // Qt Test runs slots in the order of declaration, and this one belongs after the refusals:
        // reading 32 MB earlier would raise the memory peak they measure from and could hide
        // growth there.
        test::Fixture fx;
        const QString plik = fx.program() + "/duzy.txt";
        {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(cp1250::MaxFileSize));
        }
        // A file of exactly MaxFileSize bytes is accepted, while the refusal test uses one byte
        // more, so the bound itself is included.
        QCOMPARE(cp1250::readFile(plik).size(), cp1250::MaxFileSize);
    }
};

TAVREL_TEST(CodePageTest)

#include "test_codepage.moc"
