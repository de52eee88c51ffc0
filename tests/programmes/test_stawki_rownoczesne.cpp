// The rates windows at two workstations at once. Workstation A is this process's program
// (its rates window open, its rates read); workstation B is a second connection to the same
// constants (the SQLite file, or the server in the entry's ".serwer" run) saving rates in the
// meantime. The new price list taken at A's "&OK" is stored as A's "Zapamiętaj aktualnie
// ustawione stawki" stores it: refused over B's rates, every rate B changed named by its line
// and programme, and written over them only at Tak.
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/FormModLiczAujStawki.h"
#include "programmes/aujeszky/billing/rozliczenie_auj.h"
#include "programmes/billing/FormModLiczSGr.h"
#include "programmes/billing/FormModLiczSerGr.h"
#include "support/testmain.h"
#include "test_rozliczenia_wspolne.h"

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;

namespace {

const QString TekstOdmowyStawek = QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.");

// The price lists of both programmes, before and from 11 August 2022, with the lowest fee.
const Stawki SerStare{"19,50", "5,85", "4,42", "34,00"}, GrStare{"19,50", "9,75", "7,80", "34,00"};
const Stawki SerNowe{"23,40", "7,02", "5,304", "34,00"}, GrNowe{"23,40", "11,70", "9,36", "34,00"};

sql::Database drugieStanowiskoStawek() { return sql::Database::open(g().BazaStale.path()); }

}  // namespace

class StawkiRownoczesneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        FormModLiczSGr::instancja()->hide();
        FormModLiczSerGr::instancja()->hide();
        if (auto* l = aujeszky::FormModLiczAuj::instancja()) l->hide();
        aujeszky::FormModLiczAujStawki::instancja()->hide();
    }

    // A's window read the earlier lists (or, on a new installation, made the rows with the
    // defaults); B saved a serology and a tuberculosis rate; A takes the new lists (the
    // question's Tak) or types them and presses its own save.
    void theSerologyAndTuberculosisRatesAreNeverWrittenOverUnseen_data() {
        QTest::addColumn<bool>("cennik");
        QTest::addColumn<bool>("tak");
        QTest::addColumn<bool>("wiersze");
        QTest::newRow("new list, Tak") << true << true << true;
        QTest::newRow("new list, Nie") << true << false << true;
        QTest::newRow("own save, Tak") << false << true << true;
        QTest::newRow("own save, Nie") << false << false << true;
        QTest::newRow("new list over rows the window made, Nie") << true << false << false;
    }
    void theSerologyAndTuberculosisRatesAreNeverWrittenOverUnseen() {
        QFETCH(bool, cennik);
        QFETCH(bool, tak);
        QFETCH(bool, wiersze);
        Rozliczenia m;
        m.ser();
        m.gr();
        if (wiersze) {
            ZapiszStawki(g().BazaStale, KluczStawekSer, SerStare);
            ZapiszStawki(g().BazaStale, KluczStawekGr, GrStare);
        }
        g().InicjujOkno = true;
        FormModLiczSerGr* w = FormModLiczSerGr::instancja();
        w->show();
        Rozliczenia::e(w, "MebOd")->setText("01.05.2024");
        Rozliczenia::e(w, "MebDo")->setText("31.05.2024");
        m.fx.messages.clear();

        const sql::Database b = drugieStanowiskoStawek();
        ZapiszStawki(b, KluczStawekSer, {"26,00", wiersze ? "5,85" : "7,02", wiersze ? "4,42" : "5,304", "34,00"});
        ZapiszStawki(b, KluczStawekGr, {wiersze ? "19,50" : "23,40", "12,00", wiersze ? "7,80" : "5,304", "34,00"});

        if (cennik) {
            m.fx.messages.answer(msg::Answer::Yes);
        } else {
            for (const auto& [pole, wartosc] : {std::pair{"Text1sztS", "23,40"}, {"Text2sztS", "7,02"}, {"Text6sztS", "5,304"},
                                               {"Text1sztGr", "23,40"}, {"Text2sztGr", "11,70"}, {"Text6sztGr", "9,36"}})
                Rozliczenia::e(w, pole)->setText(QString::fromUtf8(wartosc));
        }
        m.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        Rozliczenia::b(w, cennik ? "ComDrukuj" : "ComZapiszStawki")->click();

        const int odmowa = cennik ? 1 : 0;
        QVERIFY(m.fx.messages.entries.size() > odmowa);
        if (cennik) QVERIFY(m.fx.messages.texts()[0].endsWith("Czy zmienić automatycznie stawki na nowe teraz?"));
        const msg::Box box = m.fx.messages.entries[odmowa].box;
        QVERIFY2(box.text.startsWith(TekstOdmowyStawek), qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("RAPORT"));
        QCOMPARE(box.buttons, msg::Buttons::YesNo);
        // Every rate changed at B, in both programmes' rows, by its line and programme.
        QVERIFY2(box.text.contains("Za pierwszą sztukę w stadzie (Serologia): zapisano „26,00”, wpisano „23,40”"), qPrintable(box.text));
        QVERIFY2(box.text.contains("Od 2 do 5 sztuk (Gruźlica): zapisano „12,00”, wpisano „11,70”"), qPrintable(box.text));
        for (const char* kolumna : {"PARAM", "KOMENT", "StawkiSer"}) QVERIFY2(!box.text.contains(kolumna), qPrintable(box.text));

        if (tak) {
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer), SerNowe);
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr), GrNowe);
        } else {
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer).za1, QStringLiteral("26,00"));
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr).za2, QStringLiteral("12,00"));
            // The other rates are not written either: the two programmes are one save.
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr).za6, wiersze ? QStringLiteral("7,80") : QStringLiteral("5,304"));
        }
        if (cennik) {
            // Stored, the settlement goes on; refused and not written over, it stops there.
            QCOMPARE(m.fx.messages.entries.size(), tak ? 3 : 2);
            if (tak) QCOMPARE(m.fx.messages.texts()[2], QStringLiteral("Nowe stawki zostały ustawione!"));
            QCOMPARE(FormModLiczSGr::instancja()->isVisible(), tak);
        } else {
            QCOMPARE(m.fx.messages.entries.size(), 1);
        }
        // The boxes keep the new rates either way.
        QCOMPARE(FormModLiczSerGr::instancja()->stawkiSer().za1, QStringLiteral("23,40"));
        QCOMPARE(FormModLiczSerGr::instancja()->stawkiGr().za2, QStringLiteral("11,70"));
        if (tak) return;
        // Having seen B's rates, A's own save writes its new lists over them.
        m.fx.messages.clear();
        Rozliczenia::b(w, "ComZapiszStawki")->click();
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join(" / ")));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer), SerNowe);
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr), GrNowe);
    }

    // The pig programmes' rates window takes the new list the same way.
    void thePigRatesNewListIsRefusedOverRatesSavedMeanwhile() {
        ModulSwin<aujeszky::FormModLiczAujStawki> m(QStringLiteral("1401"), &Rozliczenia::auj, QStringLiteral("Auj"),
                                                     {{"BadanieNr", "1"}});
        ZapiszStawki(g().BazaStale, aujeszky::KluczStawekAuj, {"19,50", "5,85", "4,42", "34,00"});
        QWidget* w = m.stawki();
        m.fx.messages.clear();
        ZapiszStawki(drugieStanowiskoStawek(), aujeszky::KluczStawekAuj, {"19,50", "5,85", "4,50", "34,00"});
        m.fx.messages.answer(msg::Answer::Yes);
        m.fx.messages.answer(msg::Answer::Yes);
        Rozliczenia::b(w, "ComDrukuj")->click();
        QVERIFY(m.fx.messages.entries.size() >= 3);
        QVERIFY(m.fx.messages.texts()[1].startsWith(TekstOdmowyStawek));
        QVERIFY2(m.fx.messages.texts()[1].contains("Powyżej 5 sztuk (Aujeszky): zapisano „4,50”, wpisano „5,304”"),
                 qPrintable(m.fx.messages.texts()[1]));
        QCOMPARE(m.fx.messages.texts()[2], QStringLiteral("Nowe stawki zostały ustawione!"));
        QCOMPARE(WczytajStawki(g().BazaStale, aujeszky::KluczStawekAuj), (Stawki{"23,40", "7,02", "5,304", "34,00"}));
    }
};

TAVREL_TEST(StawkiRownoczesneTest)
#include "test_stawki_rownoczesne.moc"
