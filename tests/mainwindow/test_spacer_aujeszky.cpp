// The clerk's walk through Aujeszky's disease on a fresh installation: from the main
// window's button into the batch window, a batch of the first round with one fattening
// herd and one blood sample taken by a vet entered in the dictionary, its protocol, its
// order file, the month's summary from the menu, a rate that is no number refused by the
// rates window and never stored, the vet's bill for the herd with kilometres that are no
// number refused naming their box before it is saved with 12 km, then the program ended
// and started again, and the records and the bill still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class SpacerAujeszkyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsABatchPrintsAndSendsIt() {
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(NowyLekarz(u));

        const bool partia = Wejdz(u, {"ComAuj"}, QStringLiteral("FormPartiaAuj"), [&](QWidget* partie) {
            PartiaSiedzibaProbka(
                partie,
                [](QWidget* p) {
                    KlikNaSrodku(p, "OptionBad1");
                    LekarzPartii(p);
                },
                [](QWidget* p) {
                    FermaTucznikow(p);
                },
                QStringLiteral("FormBadanieAuj"),
                [](QWidget* p) {
                    Wpisz(p, "TextNrKolczyka", QStringLiteral("PL1"));
                    Wybierz(p, "ComboPlec", QStringLiteral("Tucznik"));
                    Wpisz(p, "TextWiek", QStringLiteral("4"));
                    Wpisz(p, "ComboWiek", QStringLiteral("m-c"));
                });
            ProtokolPlikZamknij(partie, "ComDrAuj");
        });
        QVERIFY(partia);
        const QString brak = BrakProtokoluLubPliku(u, QStringLiteral("123456789-001"));
        QVERIFY2(brak.isEmpty(), qPrintable(brak));

        QVERIFY(Zestawienie(u, {QStringLiteral("Raporty"), QStringLiteral("Aujeszky"), QStringLiteral("Zestawienia")},
                            QStringLiteral("FormZestawienieAuj")));
        QCOMPARE(u.wydruki().size(), 2);

        // A rate typed as an exponent: refused naming its box, and nothing stored, so that the
        // window opens again on the rate it had.
        const QString modul = QStringLiteral("Moduł rozliczeniowy – choroba Aujeszky'ego");
        auto stawkaPierwszej = [&] {
            QString stawka;
            WOknie(QStringLiteral("FormModLiczAujStawki"), [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), modul}); },
                   [&](QWidget* s) {
                       stawka = s->findChild<QLineEdit*>(QStringLiteral("Text1sztAuj"))->text();
                       KlikNaSrodku(s, "ComAnuluj");
                   });
            return stawka;
        };
        const QString stawka = stawkaPierwszej();
        QVERIFY(!stawka.isEmpty());
        QVERIFY(WOknie(QStringLiteral("FormModLiczAujStawki"), [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), modul}); },
                       [&](QWidget* s) {
                           Wpisz(s, "Text1sztAuj", QStringLiteral("1e308"));
                           u.fx.messages.clear();
                           KlikNaSrodku(s, "ComZapiszStawki");
                           QCOMPARE(u.fx.messages.texts(), QStringList{QStringLiteral("Błędna stawka za pierwszą sztukę w stadzie. Popraw!")});
                           QCOMPARE(QApplication::focusWidget(), s->findChild<QLineEdit*>(QStringLiteral("Text1sztAuj")));
                           KlikNaSrodku(s, "ComAnuluj");
                       }));
        QCOMPARE(stawkaPierwszej(), stawka);

        // The vet's bill for the herd, from the programme's settlement: kilometres typed as
        // letters and as an exponent refused by "Zapisz" naming the box, which keeps what was
        // typed; 12 km saved and printed.
        QVERIFY(Rachunek(
            u, modul, QStringLiteral("FormModLiczAujStawki"), QStringLiteral("FormModLiczAuj"), QStringLiteral("FormModLiczAujL123"),
            [](QWidget* l) {
                KlikNaSrodku(l, "ComFaktura");
                KlikNaSrodku(l, "Com2Rachunek");
            },
            [&](QWidget* e) {
                Wpisz(e, "TextLekarzNr", NrLekarza);
                auto* km = e->findChild<QLineEdit*>(QStringLiteral("TextDojazdKm"));
                for (const QString& zle : {QStringLiteral("xyz"), QStringLiteral("1e308")}) {
                    Wpisz(e, "TextDojazdKm", zle);
                    u.fx.messages.clear();
                    KlikNaSrodku(e, "ComZapisz");
                    QCOMPARE(u.fx.messages.texts(),
                             QStringList{QStringLiteral("Wartość w polu „Dojazd km” nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!")});
                    QCOMPARE(QApplication::focusWidget(), km);
                    QCOMPARE(km->text(), zle);
                }
                Wpisz(e, "TextDojazdKm", QStringLiteral("12"));
            }));
        QCOMPARE(u.wydruki().size(), 3);
        const QString rachunek = BrakRachunku(u);
        QVERIFY2(rachunek.isEmpty(), qPrintable(rachunek));
        QVERIFY2(u.wydruki().last().tekst.contains(QStringLiteral("12 km")), qPrintable(u.wydruki().last().tekst));

        u.restart();
        QVERIFY(Ponownie(u, {"ComAuj"}, QStringLiteral("FormPartiaAuj")));
        QCOMPARE(Wierszy(QStringLiteral("Partia")), 1);
        QCOMPARE(Wierszy(QStringLiteral("PartiaG")), 1);
        QCOMPARE(Wierszy(QStringLiteral("Badanie")), 1);
        QCOMPARE(RachunkowZapisanych(u, QStringLiteral("Rachunki zapisane ChA"), QStringLiteral("FormModLiczAujFaktura")), 1);
    }
};
TAVREL_TEST(SpacerAujeszkyTest)

#include "test_spacer_aujeszky.moc"
