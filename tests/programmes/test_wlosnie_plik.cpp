// The trichinella order file through the window, with the message, dialog and mail recorders:
// the declared count's paths as a table, the bytes of a fixture batch's file, its name and
// the mail with its subject, a client missing from the register, a value holding "|"; then
// that file read on a second installation (a new batch, the same samples, the client added
// once), the district and month refusals, a file without its marker and a faulty line that
// leaves the batch without samples; the reader's pieces on their own.
#include "core/globals.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/places.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/trichinella/plik_wlosien.h"
#include "support/testmain.h"
#include "test_wlosnie_wspolne.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::wlosnie;

namespace {

// Batch 5 of May: samples 1 and 2, the second with a remark over two lines (its CR goes
// out as a blank, its LF stays, as in every order file).
struct PlikWlosni : PlikZleceniaTestu<Wlosnie> {
    PlikWlosni() {
        const sql::Database& b = g().BazaProgramu;
        Wlosnie::partia(b, 5, {{"IlProbek", "2"}});
        Wlosnie::probka(b, 5, 1);
        Wlosnie::probka(b, 5, 2, {{"NrTacy", 2}, {"Plec", "knur"}, {"Uwagi", "krew\r\nna próbce"}});
    }
};

const QByteArray NaglowekPlikuWlosien =
    cp1250::encode(QStringLiteral("[PartiaWlosien]|1-3|2|PL14011234|zakład ubojowy|1401|Zgierz|19.05.2024|20.05.2024|08:30|"
                                  "Jan Nowak|pilne||||||||||PL14011234|zakład ubojowy|Rzeźnia Kowalski|Zgierz|Polna 5|"
                                  "95-100|Zgierz|42 1234567|rzeznia@wp.pl|1401|||||\r\n"));
const QByteArray ProbkiWPliku = cp1250::encode(
    QStringLiteral("5|1|PL14011234|001|20052024|1|filary przepony|Świnie|locha||\r\n"
                   "5|2|PL14011234|002|20052024|2|filary przepony|Świnie|knur|krew \nna próbce|\r\n"));

// The order file a test reads, written as the bytes of `tekst` in Windows-1250.
QString plikZlecenia(const Wlosnie& s, const QString& tekst) {
    const QString plik = s.fx.local(R"(C:\Tavrel\zlecenie)");
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly)) qFatal("Nie można zapisać pliku zlecenia");
    f.write(cp1250::encode(tekst));
    return plik;
}

}  // namespace

class WlosniePlikTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theOrderFileHasTheExpectedBytesAndIsMailed() {
        PlikWlosni w;
        QString cel;
        // the proposed name in the working day's folder, no extension
        w.zapiszIWyslij(QStringLiteral("20240520"), QStringLiteral("BadanieWłośnia_PL14011234_20240520-5"), cel);
        if (QTest::currentTestFailed()) return;
        QFile f(cel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        QCOMPARE(bajty, NaglowekPlikuWlosien + ProbkiWPliku);
        const QList<QByteArray> linie = bajty.split('\n');
        QCOMPARE(linie[0].count('|'), 35);
        QCOMPARE(linie[1].count('|'), 10);
        QCOMPARE(w.s.fx.messages.texts(), QStringList{PytanieMail});
        QCOMPARE(w.wyslane.size(), 1);
        QCOMPARE(w.wyslane[0].adresat, QStringLiteral("wlosnie@lab.pl"));
        QCOMPARE(w.wyslane[0].temat,
                 QStringLiteral("Badanie włośnia - WNI: PL14011234, data pobrania: 20.05.2024, ilość próbek: 2"));
        QCOMPARE(places::local(w.wyslane[0].zalacznik), cel);
    }

    void aClientMissingFromTheRegisterLeavesItsFieldsEmpty() {
        PlikWlosni w;
        g().BazaStale.exec(QStringLiteral("DELETE FROM ZAKLAD"));
        w.s.glowne.findChild<QLineEdit*>(QStringLiteral("TextMailLabWlosien"))->clear();
        w.s.otworz();
        w.s.fx.messages.answer(msg::Answer::Yes);
        const QString cel = w.zapisz();
        const QByteArray naglowek = cp1250::readFile(cel).split('\n').first();
        QCOMPARE(naglowek, cp1250::encode(QStringLiteral("[PartiaWlosien]|1-3|2|PL14011234|zakład ubojowy|1401|Zgierz|"
                                                         "19.05.2024|20.05.2024|08:30|Jan Nowak|pilne|") +
                                          QString(23, u'|') + u'\r'));
        QCOMPARE(naglowek.count('|'), 35);
        // no laboratory address: the box, then the mail to the placeholder
        QCOMPARE(w.s.fx.messages.texts().last(),
                 QStringLiteral("Brak zdefiniowanego adresata wiadomości!\nWpisz adres email ręcznie przed wysłaniem "
                                "wiadomości\nlub w oknie Definicje->Użytkownik uzupełnij adres e-mail w ramce dotyczącej "
                                "badania włośnia!"));
        QCOMPARE(w.wyslane[0].adresat, wymiana::AdresZastepczy);
    }

    void declaredCountPaths_data() {
        const TekstyIlosci t = SciezkiDeklarowanejIlosci();
        QTest::newRow("not a whole number, no")
            << "dwa" << int(msg::Answer::No) << QStringList{t.inna, t.przerwa} << "dwa" << false;
    }
    void declaredCountPaths() { SprawdzDeklarowanaIlosc<PlikWlosni>(); }

    void aBatchWithoutSamplesWritesNothing() {
        SprawdzPartieBezProbek<PlikWlosni>(QStringLiteral("DELETE FROM Badanie"));
    }

    // A "|" in a value refuses the export naming it, its row and its field; the day's folder
    // may exist, no file does.
    void aSeparatorInAValueRefusesTheExport() {
        SprawdzSeparatorWWartosci<PlikWlosni>(QStringLiteral("UPDATE Badanie SET Uwagi = 'a|b' WHERE NrProbki = 2"),
                                              QStringLiteral("Wartość: a|b (próbka nr 2, pole Uwagi)"));
    }

    void theFileNameLosesWhatAPathCannotHold() {
        QCOMPARE(NazwaPlikuWlosien(QStringLiteral("PL/14:01*12?\"<>|\\34"), QDate(2024, 5, 20), 7),
                 QStringLiteral("BadanieWłośnia_PL14011234_20240520-7"));
        QCOMPARE(NazwaPlikuWlosien(QStringLiteral("A\tB\nC"), QDate(2024, 5, 20), 7), QStringLiteral("BadanieWłośnia_ABC_20240520-7"));
    }

    // The file of one installation read on another: the client added once, a new batch with
    // the frame's next number, the same samples; a second header adds no second client.
    void theFileIsReadBackOnASecondInstallation() {
        QByteArray bajty;
        {
            PlikWlosni w;
            w.s.otworz();
            w.s.fx.messages.answer(msg::Answer::No);
            bajty = cp1250::readFile(w.zapisz());
        }
        Wlosnie s;
        g().BazaStale.exec(QStringLiteral("DELETE FROM ZAKLAD"));
        Wlosnie::klient(g().BazaStale, QStringLiteral("PL000"));
        Wlosnie::partia(g().BazaProgramu, 1);
        desktop::Recorder pliki;
        const QString plik = s.fx.local(R"(C:\Tavrel\zlecenie)");
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("poprzedzajaca linia\r\n" + bajty + "\r\n");
        f.close();
        s.otworz();
        pliki.choose(plik);
        s.klik("ComWczytPart");
        QCOMPARE(s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(s.fx.messages.texts()[0].startsWith(QStringLiteral(
            "Wczytywany plik zawiera dane zleceniodawcy, który nie został jeszcze zdefiniowany:\n     PL14011234-Rzeźnia "
            "Kowalski\n     Zgierz Polna 5\n     95-100 Zgierz\n     Tel.: 42 1234567, e-mail: rzeznia@wp.pl\n     Kod PIW: 1401")));
        QCOMPARE(Wlosnie::ile(g().BazaStale, "ZAKLAD", "WHERE IdRzezni = 'PL14011234'"), 1);
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.e("TextNrPartii")->text(), QStringLiteral("2"));
        QCOMPARE(s.e("TextZaklad")->text(), QStringLiteral("PL14011234"));
        QCOMPARE(s.e("TextDataPobr")->text(), QStringLiteral("20.05.2024"));
        QCOMPARE(s.combo("ComboLekarz")->currentText(), QStringLiteral("Jan Nowak"));
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("pilne"));
        QCOMPARE(s.okno->TrybWczytywania, QStringLiteral("WczytAuto"));
        s.fx.messages.clear();
        s.klik("ComZapiszFr");
        QVERIFY(s.fx.messages.entries.isEmpty());
        const auto probki = g().BazaProgramu.select(QStringLiteral("SELECT * FROM Badanie WHERE Partia = 2 ORDER BY NrProbki"));
        QCOMPARE(probki.size(), 2);
        QCOMPARE(probki[1].text("Plec"), QStringLiteral("knur"));
        QCOMPARE(probki[1].text("Uwagi"), QStringLiteral("krew \nna próbce"));
        QCOMPARE(probki[1].value("NrTacy").toInt(), 2);
        QCOMPARE(s.kolumna("DBGridPartiaG", 0), (QStringList{"1", "2"}));
        QVERIFY(s.okno->TrybWczytywania.isEmpty());
        QVERIFY(s.c<QPushButton>("ComZamk")->isEnabled());
        // the same header again: the client is known, no box; samples refused for a batch that has some
        pliki.choose(plik);
        s.klik("ComWczytPart");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(Wlosnie::ile(g().BazaStale, "ZAKLAD"), 2);
        s.klik("ComAnulujFr");
        QVERIFY(s.okno->TrybWczytywania.isEmpty());
        s.okno->ComPlik();
        QCOMPARE(s.fx.messages.texts(),
                 QStringList{"Nie można wczytywać danych do partii która posiada przypisane próbki!\nAby wczytać nowy plik "
                             "kliknij przycisk 'Wczytaj nagłówek partii z pliku'"});
    }

    void theHeaderRefusals_data() {
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<bool>("ramka");
        QTest::newRow("other district") << "|1402|" << "OSTRZEŻENIE" << true;
        QTest::newRow("other month") << "|20.06.2024|" << "INFORMACJA" << false;
        QTest::newRow("no marker") << "[Partia]" << "WCZYTYWANIE" << false;
    }
    void theHeaderRefusals() {
        QFETCH(QString, zmiana);
        QFETCH(QString, tytul);
        QFETCH(bool, ramka);
        Wlosnie s;
        desktop::Recorder pliki;
        QString tekst = cp1250::decode(NaglowekPlikuWlosien + ProbkiWPliku);
        if (zmiana == QLatin1String("|1402|")) tekst.replace(QStringLiteral("|1401|Zgierz|19"), QStringLiteral("|1402|Zgierz|19"));
        else if (zmiana.startsWith(u'|')) tekst.replace(QStringLiteral("|20.05.2024|"), zmiana);
        else tekst.replace(QStringLiteral("[PartiaWlosien]"), zmiana);
        const QString plik = plikZlecenia(s, tekst);
        s.otworz();
        pliki.choose(plik);
        s.klik("ComWczytPart");
        QCOMPARE(s.fx.messages.titles(), QStringList{tytul});
        QCOMPARE(s.c<QGroupBox>("FramePartia")->isVisible(), ramka);
        QVERIFY(s.okno->TrybWczytywania.isEmpty());
        if (tytul == QLatin1String("OSTRZEŻENIE"))
            QCOMPARE(s.fx.messages.texts()[0],
                     QStringLiteral("Aktualnie program ustawiony jest na pracę z powiatem o kodzie: 1401\nPróbujesz zapisać "
                                    "dane przeznaczone dla powiatu: 1402\nZmień kod powiatu z którym aktualnie chcesz pracować"
                                    "\nlub Anuluj proces zapisywania!"));
        if (tytul == QLatin1String("INFORMACJA"))
            QVERIFY(s.fx.messages.texts()[0].startsWith(QStringLiteral("Wczytywany plik zawiera dane z miesiąca 06 (Czerwiec)")));
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Partia"), 0);
    }

    // A header written without its client (the sender's register lacked it) adds nobody.
    void aHeaderWithoutItsClientSkipsTheRegister() {
        Wlosnie s;
        desktop::Recorder pliki;
        QString tekst = cp1250::decode(NaglowekPlikuWlosien + ProbkiWPliku);
        tekst.replace(QStringLiteral("PL14011234|zakład ubojowy|Rzeźnia Kowalski|Zgierz|Polna 5|95-100|Zgierz|42 1234567|"
                                     "rzeznia@wp.pl|1401|"),
                      QString(10, u'|'));
        const QString plik = plikZlecenia(s, tekst);
        s.otworz();
        pliki.choose(plik);
        s.klik("ComWczytPart");
        QVERIFY(s.fx.messages.entries.isEmpty());
        QCOMPARE(Wlosnie::ile(g().BazaStale, "ZAKLAD"), 1);
        QVERIFY(s.c<QGroupBox>("FramePartia")->isVisible());
        QCOMPARE(s.e("TextZaklad")->text(), QStringLiteral("PL14011234"));
    }

    // A line whose tray is no number stops the read: the batch keeps no sample of the file.
    void aFaultyLineLeavesTheBatchWithoutSamples() {
        const sql::Database& b = g().BazaProgramu;
        Wlosnie s;
        Wlosnie::partia(g().BazaProgramu, 3);
        QString tekst = cp1250::decode(NaglowekPlikuWlosien + ProbkiWPliku);
        tekst.replace(QStringLiteral("|002|20052024|2|"), QStringLiteral("|002|20052024||"));
        const QStringList linie = cp1250::splitLines(tekst);
        try {
            WczytajProbkiWlosien(g().BazaProgramu, linie, 3);
            QFAIL("no error");
        } catch (const Blad& blad) {
            QVERIFY(blad.opis.startsWith(QStringLiteral("wiersz 3, pole 6: ")));
        }
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Badanie"), 0);
        Q_UNUSED(b);
        // through the window: the "IMPORT" box says nothing was stored
        desktop::Recorder pliki;
        const QString plik = plikZlecenia(s, tekst);
        s.otworz();
        pliki.choose(plik);
        s.klik("ComWczytPart");
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.titles(), QStringList{"IMPORT"});
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Badanie"), 0);
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Partia"), 2);
        QVERIFY(s.c<QPushButton>("ComDodajPr")->isEnabled());
        QVERIFY(s.okno->TrybWczytywania.isEmpty());
    }

    // A repeated carcass number takes the later line; empty lines are skipped; no marker
    // reads nothing.
    void theSampleReaderOnItsOwn() {
        Wlosnie s;
        const QStringList linie{QStringLiteral("  [PartiaWlosien]|x|"), QStringLiteral("9|4|W|004|20052024|1|m|Świnie|locha|a|"),
                                QString(), QStringLiteral("   "), QStringLiteral("9|4|W|004|20052024|3|m|Świnie|knur|b|"),
                                QStringLiteral("9|5|W|005|20052024|1|m|Świnie|locha")};
        const WczytaneProbki w = WczytajProbkiWlosien(g().BazaProgramu, linie, 2);
        QVERIFY(w.naglowek);
        const auto r = g().BazaProgramu.select(QStringLiteral("SELECT * FROM Badanie ORDER BY NrProbki"));
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].value("Partia").toInt(), 2);
        QCOMPARE(r[0].text("Plec"), QStringLiteral("knur"));
        QCOMPARE(r[0].value("NrTacy").toInt(), 3);
        QCOMPARE(r[1].text("Uwagi"), QString());
        QVERIFY(!WczytajProbkiWlosien(g().BazaProgramu, {QStringLiteral("9|6|")}, 2).naglowek);
        QCOMPARE(Wlosnie::ile(g().BazaProgramu, "Badanie"), 2);
        // the header's fields: a short header reads as empty fields
        const auto h = NaglowekWlosien({QStringLiteral("[PartiaWlosien]|1-3|")});
        QCOMPARE(h->size(), PolNaglowka);
        QCOMPARE(h->value(1), QStringLiteral("1-3"));
        QCOMPARE(h->value(21), QString());
    }
};

TAVREL_TEST(WlosniePlikTest)
#include "test_wlosnie_plik.moc"
