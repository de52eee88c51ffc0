// Samples saved by several workstations into one herd seat at once: a number is checked and
// taken in one step, a number taken meanwhile is refused, a save that waits too long
// for another workstation is told to try again, and a sample another saved or deleted while
// it was open here is never overwritten or made again without a word.
#include "core/wiek.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/poprawki.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/probki_wyniki.h"
#include "support/dziecko.h"
#include "support/kontrolki.h"
#include "support/linie_odmowy.h"
#include "support/testmain.h"
#include "test_badanie_wspolne.h"

#include <QProcess>
#include <cstdio>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::wspolne;

namespace {

constexpr qint64 NrPartii = 7, Siedziba = 101;

// A new EBB sample of the herd seat with the given numbers.
Probka probkaRownoczesna(qint64 nrStado, qint64 nrProbki) {
    Probka p;
    p.nrStado = QString::number(nrStado);
    p.nrProbki = QString::number(nrProbki);
    p.gatunek = QStringLiteral("Bydło");
    p.badaj[EBB] = true;
    return p;
}

KontekstKontroliProbki kontekstKontroli(const sql::Database& baza) {
    KontekstKontroliProbki k;
    k.baza = baza;
    k.partia = QString::number(NrPartii);
    k.partiaG = QString::number(Siedziba);
    k.nowa = true;
    return k;
}

// One workstation in a child process: saves as many samples as asked into the herd seat of
// the month file it is given, each with the next numbers as the sample window proposes
// them; a number refused (taken meanwhile) or a wait too long is tried again.
int zapisujProbki(const QStringList& a) {
    msg::Recorder komunikaty;
    const sql::Database baza = sql::Database::open(a.value(0));
    const int ile = a.value(1).toInt();
    int zapisane = 0, odmowy = 0, czekania = 0;
    while (zapisane < ile && odmowy + czekania < 100 * ile) {
        const Probka p = probkaRownoczesna(NastepnyNrStado(baza, Siedziba), NastepnyNrProbki(baza, NrPartii));
        const KontekstKontroliProbki k = kontekstKontroli(baza);
        try {
            if (SprawdzNumeryProbki(p, k)) {
                ++odmowy;
                continue;
            }
            ZapisProbki z;
            z.partiaG = k.partiaG;
            z.numery = &k;
            if (ZapiszProbkeZWynikami(baza, p, z).odmowa) ++odmowy;
            else ++zapisane;
        } catch (const Blad& b) {
            if (b.numer != nr::Zablokowany) {
                std::fprintf(stderr, "%d %s\n", b.numer, qPrintable(b.opis));
                return 4;
            }
            ++czekania;
        }
    }
    std::fprintf(stderr, "saved %d, refused %d, waited %d\n", zapisane, odmowy, czekania);
    return zapisane == ile ? 0 : 1;
}
TAVREL_CHILD(zapisujProbki, zapisujProbki)

// The busy wait of the connections opened while it lives.
struct KrotkieCzekanie {
    explicit KrotkieCzekanie(int ms) { sql::Database::setBusyTimeoutMs(ms); }
    ~KrotkieCzekanie() { sql::Database::setBusyTimeoutMs(3000); }
};

}  // namespace

class BadanieRownoczesneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoWorkstationsNeverTakeOneNumberTwice() {
        Probki p;
        const QString plik = p.baza().path();
        constexpr int Ile = 150;
        QList<QProcess*> stanowiska;
        for (int i = 0; i < 2; ++i) {
            auto* s = new QProcess(this);
            s->setProcessChannelMode(QProcess::ForwardedChannels);
            s->start(childProgram(), childArguments("zapisujProbki", {plik, QString::number(Ile)}));
            stanowiska << s;
        }
        for (QProcess* s : stanowiska) {
            QVERIFY(s->waitForFinished(240000));
            QCOMPARE(s->exitStatus(), QProcess::NormalExit);
            QCOMPARE(s->exitCode(), 0);
        }
        const auto ile = [&](const QString& sql) { return p.baza().scalar(sql).toInt(); };
        QCOMPARE(ile("SELECT count(*) FROM Badanie"), 2 * Ile);
        QCOMPARE(ile("SELECT count(*) FROM (SELECT NrProbki FROM Badanie GROUP BY NrProbki HAVING count(*) > 1) d"), 0);
        QCOMPARE(ile("SELECT count(*) FROM (SELECT NrStado FROM Badanie GROUP BY NrStado HAVING count(*) > 1) d"), 0);
        // Each sample has its own result row.
        QCOMPARE(ile("SELECT count(*) FROM EBB"), 2 * Ile);
        QCOMPARE(ile("SELECT count(*) FROM (SELECT Partia, NrProbki FROM EBB GROUP BY Partia, NrProbki HAVING count(*) > 1) d"),
                 0);
    }

    void aNumberTakenMeanwhileIsRefusedInsideTheSave_data() {
        QTest::addColumn<int>("nrStado");
        QTest::addColumn<int>("nrProbki");
        QTest::addColumn<int>("kontrola");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("number in the herd seat") << 3 << 20 << 28 << "Nr w stadzie: 3 już istnieje! Popraw!";
        QTest::newRow("sample number in the batch") << 4 << 9 << 29 << "Nr próbki: 9 w edytowanej partii już istnieje! Popraw!";
    }
    void aNumberTakenMeanwhileIsRefusedInsideTheSave() {
        QFETCH(int, nrStado);
        QFETCH(int, nrProbki);
        QFETCH(int, kontrola);
        QFETCH(QString, tekst);
        Probki p;
        // Stored by "another workstation" after this one's checks.
        p.dodajProbke(p.siedziba1, 3, 8, Kolczyk(1));
        p.dodajProbke(p.siedziba2, 1, 9, Kolczyk(2));
        const KontekstKontroliProbki k = kontekstKontroli(p.baza());
        ZapisProbki z;
        z.partiaG = k.partiaG;
        z.numery = &k;
        const ZapisanaProbkaZWynikami w = ZapiszProbkeZWynikami(p.baza(), probkaRownoczesna(nrStado, nrProbki), z);
        QVERIFY(w.odmowa);
        QCOMPARE(w.odmowa->numer, kontrola);
        QCOMPARE(w.odmowa->okno.text, tekst);
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 2);
        QCOMPARE(p.ile("SELECT count(*) FROM EBB"), 0);
        // Free numbers go through.
        const ZapisanaProbkaZWynikami dobra = ZapiszProbkeZWynikami(p.baza(), probkaRownoczesna(4, 20), z);
        QVERIFY(!dobra.odmowa);
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 3);
        QCOMPARE(p.ile("SELECT count(*) FROM EBB"), 1);
    }

    void aSaveThatWaitsTooLongIsToldToTryAgain() {
        KrotkieCzekanie czekanie(200);
        Probki p;
        p.otworz();
        p.dobraProbka();
        // Another workstation holds the month's database for its own write meanwhile.
        const sql::Database inna = sql::Database::open(p.baza().path());
        inna.transaction([&] {
            p.klik("ComZapiszFr");
            QTest::qWait(0);  // the clerk's next step: the act given up sends nothing more
        });
        QCOMPARE(p.fx.messages.titles(), QStringList{"BAZA ZAJĘTA"});
        QCOMPARE(p.fx.messages.texts(),
                 QStringList{QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie (%1).\rNic nie zostało zapisane. "
                                            "Wpisane dane zostały zachowane: spróbuj zapisać je ponownie za chwilę.")
                                 .arg(sql::opisBazy(p.baza().path()))});
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 0);
        QVERIFY(p.ramkaOtwarta());
        // Once the other workstation is done, the same save goes through.
        p.fx.messages.clear();
        p.klik("ComZapiszFr");
        QVERIFY2(p.fx.messages.entries.isEmpty(), qPrintable(p.fx.messages.texts().join(" / ")));
        QCOMPARE(p.ile("SELECT count(*) FROM Badanie"), 1);
    }

    // A sample open in "Popraw" at this workstation while another saves it: this save is
    // refused with the stored values named, the frame keeps what was typed, and Tak writes
    // it over them; a sample deleted meanwhile is refused and never made again.
    void aSampleSavedOrDeletedMeanwhileIsNeverOverwritten() {
        Probki p;
        const qint64 id = p.dodajProbke(p.siedziba1, 1, 5, Kolczyk(1));
        p.otworz();
        p.klik("ComPopraw");
        const sql::Database inne = sql::Database::open(p.baza().path());
        sql::ZapiszPoprawke(inne, QStringLiteral("Badanie"), id, {{QStringLiteral("Uwagi"), QStringLiteral("uwaga z A")}});
        p.ustaw("TextUwagi", QStringLiteral("uwaga z B"));
        p.fx.messages.answer(msg::Answer::No);
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.entries.size(), 1);
        QVERIFY(p.fx.messages.texts()[0].startsWith(
            QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.")));
        QVERIFY(p.fx.messages.texts()[0].contains(QStringLiteral("zapisano „uwaga z A”, wpisano „uwaga z B”")));
        QCOMPARE(p.baza().scalar(QStringLiteral("SELECT Uwagi FROM Badanie")).toString(), QStringLiteral("uwaga z A"));
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.tekst("TextUwagi"), QStringLiteral("uwaga z B"));
        // Saved over knowingly.
        sql::ZapiszPoprawke(inne, QStringLiteral("Badanie"), id, {{QStringLiteral("Uwagi"), QStringLiteral("uwaga z A 2")}});
        p.fx.messages.clear();
        p.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.entries.size(), 1);
        QTRY_COMPARE(p.baza().scalar(QStringLiteral("SELECT Uwagi FROM Badanie")).toString(), QStringLiteral("uwaga z B"));
        QTRY_VERIFY(!p.ramkaOtwarta());

        // Deleted at the other workstation while open here.
        p.klik("ComPopraw");
        inne.exec(QStringLiteral("DELETE FROM Badanie"));
        p.ustaw("TextUwagi", QStringLiteral("uwaga z B 2"));
        p.fx.messages.clear();
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.entries.size(), 1);
        QCOMPARE(p.fx.messages.entries[0].box.buttons, msg::Buttons::Ok);
        QCOMPARE(p.ile(QStringLiteral("SELECT count(*) FROM Badanie")), 0);
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.tekst("TextUwagi"), QStringLiteral("uwaga z B 2"));
    }

    // The other workstation corrected the sample's ear tag and age (the age's number and its
    // text, two columns) while it was open here, and this one typed another age and remarks:
    // the refusal names each field once, the age in one line, in the order the frame is read;
    // after "Nie" the samples' grid shows what is stored, the frame what was typed.
    void aSamplesRefusalNamesTheAgeOnceAndTheGridShowsWhatIsStored() {
        Probki p;
        const qint64 id = p.dodajProbke(p.siedziba1, 1, 5, Kolczyk(1));
        p.otworz();
        NaWierzch(&p.w);
        p.klik("ComPopraw");
        QVariantMap a{{QStringLiteral("NrKolczyka"), Kolczyk(2)}};
        QVERIFY(WpiszWiek(a, QStringLiteral("5")));
        sql::ZapiszPoprawke(sql::Database::open(p.baza().path()), QStringLiteral("Badanie"), id, a);
        p.ustaw("TextWiek", QStringLiteral("7"));
        p.ustaw("TextUwagi", QStringLiteral("uwaga z B"));
        p.fx.messages.answer(msg::Answer::No);
        p.klik("ComZapiszFr");
        QCOMPARE(p.fx.messages.entries.size(), 1);
        QCOMPARE(LinieOdmowy(p.fx.messages.texts()[0]), (QStringList{QStringLiteral("Nr kolczyka: zapisano „%1”, wpisano „%2”").arg(Kolczyk(2), Kolczyk(1)),
                                     QStringLiteral("Wiek: zapisano „5”, wpisano „7”"),
                                     QStringLiteral("Uwagi: zapisano (pusto), wpisano „uwaga z B”")}));
        QVERIFY(p.ramkaOtwarta());
        QCOMPARE(p.tekst("TextWiek"), QStringLiteral("7"));
        QCOMPARE(p.tekst("TextNrKolczyka"), Kolczyk(1));
        const auto kolumna = [&](const QString& naglowek) {
            for (int k = 0; k < p.siatka()->model()->columnCount(); ++k)
                if (p.siatka()->model()->headerData(k, Qt::Horizontal).toString() == naglowek) return p.komorka(0, k);
            return QStringLiteral("(no column %1)").arg(naglowek);
        };
        QCOMPARE(kolumna(QStringLiteral("Wiek")), QStringLiteral("5"));
        QCOMPARE(kolumna(QStringLiteral("Numer kolczyka")), Kolczyk(2));
    }

    // The other workstation ticked Br on the sample (its result row made) or unticked it (its
    // row gone) while the sample was open here with the test as it was; this workstation
    // saves another field, is refused with the test named by its tick, and Tak writes its
    // typing over with all the save does with it: a test unticked by it loses its row after
    // the question, one ticked by it gets its row.
    void aSaveOverAnotherWorkstationsTestsKeepsTheResultRowsInStep_data() {
        QTest::addColumn<bool>("zaznaczylA");
        QTest::addColumn<QList<msg::Answer>>("odpowiedzi");
        QTest::newRow("ticked there, unticked by the save") << true << QList<msg::Answer>{msg::Answer::Yes, msg::Answer::Yes};
        QTest::newRow("ticked there, Nie to the question") << true << QList<msg::Answer>{msg::Answer::Yes, msg::Answer::No};
        QTest::newRow("unticked there, ticked by the save") << false << QList<msg::Answer>{msg::Answer::Yes};
    }
    void aSaveOverAnotherWorkstationsTestsKeepsTheResultRowsInStep() {
        QFETCH(bool, zaznaczylA);
        QFETCH(QList<msg::Answer>, odpowiedzi);
        Probki p;
        const qint64 id = p.dodajProbke(p.siedziba1, 1, 5, Kolczyk(1), zaznaczylA ? QStringList{"EBB"} : QStringList{"EBB", "Br"});
        p.baza().insert("EBB", {{"Partia", p.siedziba1}, {"NrProbki", 5}});
        if (!zaznaczylA) p.baza().insert("Br", {{"Partia", p.siedziba1}, {"NrProbki", 5}});
        p.otworz();
        p.klik("ComPopraw");
        QCOMPARE(p.check("CheckBadBr")->isChecked(), !zaznaczylA);

        const sql::Database inne = sql::Database::open(p.baza().path());
        inne.transaction([&] {
            sql::ZapiszPoprawke(inne, QStringLiteral("Badanie"), id, {{QStringLiteral("BadajBr"), zaznaczylA ? "T" : "N"}});
            if (zaznaczylA) UtworzWierszWyniku(inne, QStringLiteral("Br"), p.siedziba1, 5);
            else UsunWierszWyniku(inne, QStringLiteral("Br"), p.siedziba1, 5);
        });
        p.ustaw("TextUwagi", QStringLiteral("uwaga z B"));
        for (const msg::Answer a : odpowiedzi) p.fx.messages.answer(a);
        p.klik("ComZapiszFr");

        QCOMPARE(p.fx.messages.entries.size(), odpowiedzi.size());
        const msg::Box odmowa = p.fx.messages.entries[0].box;
        QVERIFY(odmowa.text.startsWith(QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.")));
        // Under the window's title, the test named by its tick as the clerk reads it.
        QCOMPARE(odmowa.title, QStringLiteral("PRÓBKI"));
        const QString br = zaznaczylA ? QStringLiteral("Br. - Bruceloza bydła: zapisano zaznaczone, wpisano niezaznaczone")
                                      : QStringLiteral("Br. - Bruceloza bydła: zapisano niezaznaczone, wpisano zaznaczone");
        QVERIFY2(odmowa.text.contains(br), qPrintable(odmowa.text));
        QVERIFY2(!odmowa.text.contains(QStringLiteral("BadajBr")), qPrintable(odmowa.text));
        if (zaznaczylA) {
            QCOMPARE(p.fx.messages.entries[1].box.title, QStringLiteral("Wysyłanie!"));
            QCOMPARE(p.fx.messages.texts()[1], QStringLiteral("Odznaczono badanie Br!\rCzy na pewno usunąć dane dotyczące tego badania?"));
        }
        const bool zapisano = !odpowiedzi.contains(msg::Answer::No);
        const sql::Row r = *p.baza().first(QStringLiteral("SELECT BadajBr, Uwagi FROM Badanie"));
        QCOMPARE(r.text("Uwagi"), zapisano ? QStringLiteral("uwaga z B") : QString());
        QCOMPARE(r.text("BadajBr"), QString(zapisano != zaznaczylA ? "T" : "N"));
        QCOMPARE(p.ile("SELECT count(*) FROM Br WHERE Partia = 101 AND NrProbki = 5"), zapisano != zaznaczylA ? 1 : 0);
        QCOMPARE(p.ile("SELECT count(*) FROM EBB WHERE Partia = 101 AND NrProbki = 5"), 1);
        QCOMPARE(p.ramkaOtwarta(), !zapisano);
    }
};

TAVREL_TEST(BadanieRownoczesneTest)

#include "test_badanie_rownoczesne.moc"
