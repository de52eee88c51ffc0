// The clerk's walks through the ASF farm inspections and the pig movements on a fresh
// installation: "ASF", then the sub-button "Perlustracja" or "Próbkobranie wywóz" beside
// "ASF ŚWINIE", one record of a farm, one pig's sample in its sample list, its paper
// printed (the inspection's statement, the movement's cover letter), then the program ended and started again, and the records still there.
#include "spacer_wspolne.h"
#include "support/testmain.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// One programme of the two: its sub-button, its window, its date box, its sample list and
// its tables.
struct Rejestr {
    const char* przycisk;
    QString okno;
    const char* poleDaty;
    QString oknoProbek;
    QString tabela;
    QString tabelaProbek;
    QList<const char*> druk;  // the buttons that print its paper
};

void spacer(const Rejestr& r) {
    Urzednik u;
    u.pierwszyDzien();
    QVERIFY(!QTest::currentTestFailed());
    const bool rekord = Wejdz(u, {"ComASF", r.przycisk}, r.okno, [&](QWidget* w) {
        KlikNaSrodku(w, "ComDodajPr");
        Wpisz(w, r.poleDaty, Wpisana(DzienMiesiaca()));
        Wpisz(w, "TextNrGospod", QStringLiteral("PL123456789"));
        Wpisz(w, "TextWlascicielImie", QStringLiteral("Jan"));
        Wpisz(w, "TextWlascicielNazwisko", QStringLiteral("Kowalski"));
        Wpisz(w, "TextLiczbaTucznikow", QStringLiteral("20"));
        KlikNaSrodku(w, "OptionNormalne");
        KlikNaSrodku(w, "ComZapiszFr");
        WOknie(r.oknoProbek, [&] { KlikNaSrodku(w, "ComProbkobranie"); }, [](QWidget* p) {
            KlikNaSrodku(p, "ComDodajPr");
            Wpisz(p, "TextKodKreskowy", QStringLiteral("PL12340000009"));
            Wpisz(p, "ComboGatunek", QStringLiteral("Świnia"));
            Wpisz(p, "ComboPlec", QStringLiteral("Locha"));
            Wpisz(p, "TextWiek", QStringLiteral("6"));
            Wpisz(p, "ComboWiek", QStringLiteral("m-c"));
            KlikNaSrodku(p, "ComZapiszFr");
            KlikNaSrodku(p, "ComZamk");
        });
        for (const char* b : r.druk) KlikNaSrodku(w, b);
        KlikNaSrodku(w, "ComZamk");
    });
    QVERIFY(rekord);
    QCOMPARE(u.wydruki().size(), 1);
    QVERIFY2(u.wydruki().first().tekst.contains(QStringLiteral("Kowalski")), qPrintable(u.wydruki().first().tekst));

    u.restart();
    QVERIFY(Ponownie(u, {"ComASF", r.przycisk}, r.okno));
    QCOMPARE(Wierszy(r.tabela), 1);
    QCOMPARE(Wierszy(r.tabelaProbek), 1);
}

}  // namespace

class SpacerAsfPerlustracjaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsAnInspectionWithASample() {
        spacer({"ComAsfSwiniePerlustracja", QStringLiteral("FormASF14Perlustracja"), "TextDataPerlustracji",
                QStringLiteral("FormASF14PerlustracjaProbkobranie"), QStringLiteral("Perlustracja"),
                QStringLiteral("PerlustracjaProbkobranie"), {"ComOswiadczenie"}});
    }
};
TAVREL_TEST(SpacerAsfPerlustracjaTest)

class SpacerAsfWywozTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkRecordsAMovementWithASample() {
        spacer({"ComAsfSwinieWywoz", QStringLiteral("FormASF14Wywoz"), "TextDataWywoz",
                QStringLiteral("FormASF14WywozProbkobranie"), QStringLiteral("Wywoz"), QStringLiteral("WywozProbkobranie"),
                {"ComDrukuj", "ComDrukujPismo"}});
    }
};
TAVREL_TEST(SpacerAsfWywozTest)

#include "test_spacer_asf_perlustracja.moc"
