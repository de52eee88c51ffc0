// The clerk's walk through pig vaccination on a fresh installation: the practice and its
// vet entered under "Definicje", then from the main window's button into the vaccination
// window, the vaccine added to its register from the record, one fair-copy record of a
// fattening herd saved, its protocol, the day's file, the vet's bill for the herd, then
// the month's eradication report printed from the menu "Raporty", then the program ended
// and started again, and the record and the bill still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerSzczepieniaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsAVaccinationPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(NowyLekarz(u));

        const bool rekord = WOknie(QStringLiteral("FormPartiaSzczep"), [&] { KlikNaSrodku(&u.glowne(), "ComSzczep"); }, [&](QWidget* o) {
            KlikNaSrodku(o, "ComDodajPr");
            Wpisz(o, "TextDataSzczep", Wpisana(DzienMiesiaca()));
            LekarzPartii(o);
            Wpisz(o, "TextNrGospodarstwa", QStringLiteral("123456789-001"));
            Wpisz(o, "TextWlasciciel", QStringLiteral("Kowalski Jan"));
            Wpisz(o, "TextMiejscowoscPobr", QStringLiteral("Lipno"));
            Wpisz(o, "TextNrPosesja", QStringLiteral("Polna 5"));
            Wpisz(o, "TextGmina", QStringLiteral("Lipno"));
            Wybierz(o, "ComboStatus", QStringLiteral("zakażone"));
            KlikNaSrodku(o, "OptionBad1");
            Wybierz(o, "ComboRodzaj", QStringLiteral("tuczarnia"));
            Wybierz(o, "ComboSzczepienieNr", QStringLiteral(" 1"));
            Wpisz(o, "TextOgolem", QStringLiteral("100"));
            Wpisz(o, "TextZaszczepiono", QStringLiteral("80"));
            Wpisz(o, "TextTucznikow1", QStringLiteral("80"));
            // the vaccine: added to the register and taken into the record
            KlikNaSrodku(o, "ComSzczepionka");
            KlikNaSrodku(o, "ComDodajSz");
            Wpisz(o, "TextSzNazwa", QStringLiteral("Akipor"));
            Wpisz(o, "TextSzSeria", QStringLiteral("S7"));
            Wpisz(o, "TextSzData", QStringLiteral("31.12.") + QString::number(QDate::currentDate().year() + 1));
            KlikNaSrodku(o, "ComZapiszSz");
            KlikNaSrodku(o, "ComPobierzSz");
            Wpisz(o, "TextSzczepionkaZuzyto", QStringLiteral("80"));
            KlikNaSrodku(o, "OptionTak");
            KlikNaSrodku(o, "ComZapiszFr");
            QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Czystopis FROM Partia")).toString(), QStringLiteral("T"));
            KlikNaSrodku(o, "ComDrukuj");
            KlikNaSrodku(o, "ComDrAuj");
            u.fx.messages.answer(msg::Answer::Yes);
            KlikNaSrodku(o, "ComWyslijDzien");
            KlikNaSrodku(o, "ComZamk");
        });
        QVERIFY(rekord);
        QCOMPARE(g().BazaStale.scalar(QStringLiteral("SELECT Nazwa FROM Szczepionka")).toString(), QStringLiteral("Akipor"));
        QCOMPARE(u.wydruki().size(), 1);
        QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("123456789-001")), qPrintable(u.wydruki().first().tekst));
        QVERIFY(!u.plikiEksportu().isEmpty());

        // The month's eradication report from "Raporty → Szczepienia", printed.
        QVERIFY(WOknie(QStringLiteral("FormSzczepBadZwalcz"),
                       [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), QStringLiteral("Szczepienia"), QStringLiteral("Badanie/Zwalczanie")}); },
                       [](QWidget* r) {
                           KlikNaSrodku(r, "ComDrukuj");
                           KlikNaSrodku(r, "ComZamk");
                       }));
        QCOMPARE(u.wydruki().size(), 2);
        QVERIFY2(QFileInfo(u.wydruki().last().plik).size() > 0, qPrintable(u.wydruki().last().plik));
        QVERIFY2(u.wydruki().last().tekst.contains(QStringLiteral("ZWALCZANIE")), qPrintable(u.wydruki().last().tekst));

        // The vet's bill for the herd, from the programme's settlement.
        QVERIFY(Rachunek(u, QStringLiteral("Moduł rozliczeniowy – szczepienia"), QStringLiteral("FormModLiczSzczepStawki"),
                         QStringLiteral("FormModLiczSzczep"), QStringLiteral("FormModLiczSzczepL123"), [](QWidget* l) {
                             KlikNaSrodku(l, "ComFaktura");
                             KlikNaSrodku(l, "Com2Rachunek");
                         }));
        QCOMPARE(u.wydruki().size(), 3);
        const QString rachunek = BrakRachunku(u);
        QVERIFY2(rachunek.isEmpty(), qPrintable(rachunek));

        u.restart();
        QVERIFY(Ponownie(u, {"ComSzczep"}, QStringLiteral("FormPartiaSzczep")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT Zaszczepiono FROM Partia")).toInt(), 80);
        QCOMPARE(RachunkowZapisanych(u, QStringLiteral("Rachunki zapisane - Szczepienia"), QStringLiteral("FormModLiczSzczepFaktura")), 1);
    }
};
TAVREL_TEST(SpacerSzczepieniaTest)

#include "test_spacer_szczepienia.moc"
