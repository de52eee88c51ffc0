// The rabies order file through the window, with the message, dialog and mail recorders: the
// bytes of a fixture batch's file against a checked-in one (samples in stored order), its
// name in the working day's folder, the mail with its subject and the placeholder address,
// the declared count's paths as a table, a batch without samples, a value holding "|"; and
// two workstations saving one batch or sample number.
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/places.h"
#include "programmes/rabies/partia_wsc.h"
#include "programmes/rabies/plik_wsc.h"
#include "support/testmain.h"
#include "test_wsc_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::wscieklizna;

namespace {

// Batch 5 of the year: samples 2 and 1 stored in that order, the first with a remark over
// two lines (its CR goes out as a blank, its LF stays, as in every order file).
struct PlikWsc : PlikZleceniaTestu<Wsc> {
    PlikWsc() {
        const sql::Database& b = g().BazaProgramu;
        Wsc::partia(b, 4);
        Wsc::partia(b, 5);
        Wsc::probka(b, 5, 2, {{"Plec", "samica"}, {"Wiek", "poniżej 1 roku"}, {"Uwagi", "krew\r\nna próbce"}});
        Wsc::probka(b, 5, 1);
        Wsc::probka(b, 4, 1);
    }
};

}  // namespace

class WscPlikTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theOrderFileEqualsTheCheckedInOneAndIsMailed() {
        PlikWsc w;
        QString cel;
        w.zapiszIWyslij(QStringLiteral("20240315"), QStringLiteral("Wscieklizna_20240315-5"), cel);
        if (QTest::currentTestFailed()) return;
        QVERIFY(QDir(w.s.fx.local(R"(C:\Tavrel\Eksport\20240315)")).exists());
        QFile f(cel), oczekiwany(Dane(QStringLiteral("zamowienie_partii_wsc.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(oczekiwany.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        QCOMPARE(bajty, oczekiwany.readAll());
        const QList<QByteArray> linie = bajty.split('\r');
        QCOMPARE(linie[0].count('|'), 25);
        QCOMPARE(linie[1].count('|'), 7);
        QCOMPARE(w.s.fx.messages.texts(), QStringList{PytanieMail});
        QCOMPARE(w.s.fx.messages.titles(), QStringList{"Wysyłanie!"});
        QCOMPARE(w.s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        QCOMPARE(w.wyslane.size(), 1);
        QCOMPARE(w.wyslane[0].adresat, QStringLiteral("wscieklizna@lab.pl"));
        QCOMPARE(w.wyslane[0].temat, QStringLiteral("Wścieklizna, data odstrzału: 10.03.2024, ilość próbek: 2"));
        QCOMPARE(w.wyslane[0].tresc, QStringLiteral(" "));
        QCOMPARE(places::local(w.wyslane[0].zalacznik), cel);
    }

    // No laboratory address: the box, then the mail to the placeholder; no shooting date: an
    // empty field and nothing between the subject's words.
    void noAddressAndNoShootingDate() {
        PlikWsc w;
        w.s.glowne.findChild<QLineEdit*>(QStringLiteral("TextMailLabWscieklizna"))->setText(QStringLiteral("   "));
        g().BazaProgramu.exec(QStringLiteral("UPDATE Partia SET DataOdstrz = NULL"));
        w.s.otworz();
        w.s.fx.messages.answer(msg::Answer::Yes);
        const QString cel = w.zapisz();
        QCOMPARE(cp1250::readFile(cel).split('\n').first().split('|').value(8), QByteArray());
        QCOMPARE(w.s.fx.messages.texts().last(),
                 QStringLiteral("Brak zdefiniowanego adresata wiadomości!\nWpisz adres email ręcznie przed wysłaniem "
                                "wiadomości\nlub w oknie Definicje->Użytkownik uzupełnij adres e-mail w ramce dotyczącej "
                                "wścieklizny!"));
        QCOMPARE(w.wyslane[0].adresat, wymiana::AdresZastepczy);
        QCOMPARE(w.wyslane[0].temat, QStringLiteral("Wścieklizna, data odstrzału: , ilość próbek: 2"));
    }

    void declaredCountPaths_data() {
        const TekstyIlosci t = SciezkiDeklarowanejIlosci();
        const int nie = int(msg::Answer::No);
        QTest::newRow("above 32767, no") << "40000" << nie << QStringList{t.inna, t.przerwa} << "40000" << false;
        QTest::newRow("negative, no") << "-2" << nie << QStringList{t.inna, t.przerwa} << "-2" << false;
    }
    void declaredCountPaths() { SprawdzDeklarowanaIlosc<PlikWsc>(QStringLiteral(" WHERE Partia = 5")); }

    void aBatchWithoutSamplesWritesNothing() {
        SprawdzPartieBezProbek<PlikWsc>(QStringLiteral("DELETE FROM Badanie WHERE Partia = 5"));
    }

    // A "|" in a value refuses the export naming it, its row and its field; no file is written.
    void aSeparatorInAValueRefusesTheExport() {
        SprawdzSeparatorWWartosci<PlikWsc>(QStringLiteral("UPDATE Badanie SET Gatunek = 'Lis|Jenot' WHERE NrProbki = 1"),
                                           QStringLiteral("Wartość: Lis|Jenot (próbka nr 1, pole Gatunek)"));
    }

    // Two workstations on one year file: the number the other stored first is refused inside
    // the write, for a batch and for a sample of a batch.
    void aNumberTakenOnAnotherConnectionIsRefusedInTheWrite() {
        Wsc s;
        const sql::Database druga = db::OtworzBaze(s.sciezka);
        DanePartiiWsc d;
        d.nr = QStringLiteral("3");
        d.powiat = QStringLiteral("1401 ");
        d.dataOdstrz = d.dataDoPIW = QStringLiteral("10.03.2024");
        QVERIFY(!ZapiszPartieWsc(druga, d, std::nullopt).odmowa);
        const WynikPartiiWsc w = ZapiszPartieWsc(g().BazaProgramu, d, std::nullopt);
        QVERIFY(w.odmowa);
        QCOMPARE(w.odmowa->numer, 12);
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Partia"), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT POWIAT FROM Partia")).toString(), QStringLiteral("1401"));
        ProbkaWsc p{QStringLiteral("1"), QStringLiteral("Lis"), QStringLiteral("samiec"), QStringLiteral("powyżej 3 lat"),
                    QStringLiteral("1"), QStringLiteral("2"), QString()};
        QVERIFY(!ZapiszProbkeWsc(druga, 3, p, std::nullopt, QString()).odmowa);
        const WynikProbkiWsc r = ZapiszProbkeWsc(g().BazaProgramu, 3, p, std::nullopt, QString());
        QVERIFY(r.odmowa);
        QCOMPARE(r.odmowa->numer, 7);
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie"), 1);
        // a sample number that is no 16-bit whole number is an error, nothing written
        p.nrProbki = QStringLiteral("2,5");
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszProbkeWsc(g().BazaProgramu, 3, p, std::nullopt, QString()));
        p.nrProbki = QStringLiteral("   ");
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszProbkeWsc(g().BazaProgramu, 3, p, std::nullopt, QString()));
        QCOMPARE(Wsc::ile(g().BazaProgramu, "Badanie"), 1);
        QCOMPARE(GpsDoZapisu(QStringLiteral("52;12,3")), QStringLiteral("52.12.3"));
        QCOMPARE(GpsWPolu(QStringLiteral("52;12,3")), QStringLiteral("52,12,3"));
    }
};
TAVREL_TEST(WscPlikTest)

#include "test_wsc_plik.moc"
