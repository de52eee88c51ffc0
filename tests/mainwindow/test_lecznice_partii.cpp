// Every clinic the vet window takes can be saved with a batch of every programme: a clinic is
// offered to the batch frames as its name, town and street joined by " — ", and the vet window
// refuses one whose joined entry the narrowest batch "Lecznica" would not hold (LekarzTest);
// here the longest it takes, written into the clinic box of every batch window the program
// opens (as the walks open them, and the two they do not reach from their main-window entries)
// as the vet register's pick writes it, passes the length check the batch's save runs
// (the box bound to its column), and one character more does not.
#include "core/globals.h"
#include "dictionaries/pola_kolumn.h"
#include "kazde_okno.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "support/urzednik.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTest>

using namespace tavrel;

class LecznicePartiiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theLongestClinicTheVetWindowTakesFitsEveryBatchFrame() {
        const int miesci = tavrel::slowniki::NajwezszaKolumnaRamek(QStringLiteral("Lecznica"));
        QCOMPARE(miesci, 100);
        const QString kreska = QStringLiteral(" \u2014 ");
        // the vet window's boxes take 50 characters each: a name of 50, a town to the last
        // character, no street
        const QString wpis = QString(50, u'n') + kreska + QString(miesci - 50 - 2 * kreska.size(), u'm') + kreska;
        QCOMPARE(wpis.size(), miesci);
        QStringList wady, okna;
        const auto ogladaj = [&](QWidget* okno, const QString& nazwa) {
            for (QComboBox* c : okno->findChildren<QComboBox*>(QStringLiteral("ComboLecznica"))) {
                okna << nazwa;
                const QString byl = c->currentText();
                const QSignalBlocker cicho(c);
                if (!DlugoscKolumny(c) || *DlugoscKolumny(c) < miesci)
                    wady << QStringLiteral("%1: its clinic box holds %2").arg(nazwa, DlugoscKolumny(c) ? QString::number(*DlugoscKolumny(c)) : QStringLiteral("no column"));
                c->setEditText(wpis);
                if (const auto z = SprawdzDlugosciPol(c)) wady << QStringLiteral("%1: the clinic of %2 characters refused: %3").arg(nazwa).arg(miesci).arg(z->tekst);
                c->setEditText(wpis + u'u');
                if (!SprawdzDlugosciPol(c)) wady << QStringLiteral("%1: a clinic of %2 characters taken").arg(nazwa).arg(miesci + 1);
                c->setEditText(byl);
            }
        };
        test::KazdeOkno(0, 1, ogladaj);
        test::KazdeOknoProgramow(ogladaj);
        // (and the two those walks do not reach, from their entries: the vaccination records,
        // and the first ASF register in a district that keeps it)
        test::KazdeOknoPartii(ogladaj, {}, {QStringLiteral("FormPartiaSzczep"), QStringLiteral("FormPartiaASF")});
        okna.removeDuplicates();
        qInfo("%s", qPrintable(okna.join(u' ')));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        // every batch window with a vet's clinic
        for (const char* n : {"FormPartia", "FormPartiaGr", "FormPartiaAuj", "FormPartiaBTV", "FormPartiaCSF", "FormPartiaASF14", "FormPartiaAIV",
                              "FormPartiaSzczep", "FormPartiaASF"})
            QVERIFY2(okna.contains(QString::fromLatin1(n)), n);
    }
};

TAVREL_TEST(LecznicePartiiTest)

// The clerk opens a new batch and picks the clinic of a vet of a double surname: the vet list
// the pick fills shows its longest entry whole wherever the frame has the room beside it, in
// the window as it opens, maximised and at its least size, on both screens (the list was
// first shown empty, as the frame opens before a clinic is picked).
class LekarzeRamkiPartiiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theVetListShowsItsLongestEntryWhereTheFrameHasRoom_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QSize>("ekran");
        for (const char* o : {"FormPartiaASF14"})
            for (const QSize e : {QSize(1024, 768), QSize(1280, 800)})
                QTest::addRow("%s %dx%d", o, e.width(), e.height()) << QString::fromLatin1(o) << e;
    }
    void theVetListShowsItsLongestEntryWhereTheFrameHasRoom() {
        QFETCH(QString, okno);
        QFETCH(QSize, ekran);
        const test::Pulpit pulpit(ekran);
        QStringList wady;
        const int okna = test::KazdeOknoPartii(
            [&](QWidget* w, const QString& nazwa) {
                QVERIFY(test::KlikNaSrodku(w, "ComDodajPr"));
                auto* lecznice = w->findChild<QComboBox*>(QStringLiteral("ComboLecznica"));
                auto* lekarze = w->findChild<QComboBox*>(QStringLiteral("ComboLekarz"));
                QVERIFY(lecznice && lekarze);
                // (the clinic of the vet of the double surname)
                int wpis = -1;
                for (int i = 0; i < lecznice->count(); ++i)
                    if (lecznice->itemText(i).startsWith(QStringLiteral("Gabinet Weterynaryjny Zwierząt"))) wpis = i;
                QVERIFY(wpis >= 0);
                // (chosen as the list's popup chooses it)
                lecznice->setCurrentIndex(wpis);
                Q_EMIT lecznice->activated(wpis);
                QCOMPARE(lekarze->count(), 2);
                const auto stan = [&](const QString& s) {
                    for (const QString& wada : test::ListyUcietePrzyMiejscu(w)) wady << nazwa + u' ' + s + QStringLiteral(": ") + wada;
                };
                QApplication::processEvents();
                stan(QStringLiteral("opened"));
                w->showMaximized();
                QTest::qWait(50);
                stan(QStringLiteral("maximised"));
                w->showNormal();
                w->resize(w->minimumSize());
                QTest::qWait(50);
                stan(QStringLiteral("least"));
                // (the new batch given up, so that the window closes)
                QVERIFY(test::KlikNaSrodku(w, "ComAnulujFr"));
            },
            [](const QString&) {
                // (two vets of the clinic, one of a double surname)
                for (const auto& [imie, nazwisko] : {std::pair{"Anna", "Zielińska"}, std::pair{"Aleksandra", "Przybyszewska-Kowal"}})
                    g().BazaStale.insert(QStringLiteral("Lekarz"),
                                         {{"Nazwa", QStringLiteral("Gabinet Weterynaryjny Zwierząt Gospodarskich")}, {"Miasto", QStringLiteral("Konstantynów Łódzki")},
                                          {"Ulica", QStringLiteral("ul. Piłsudskiego 12")}, {"Imie", QString::fromUtf8(imie)},
                                          {"Nazwisko", QString::fromUtf8(nazwisko)}, {"KodPIW", "1426"}});
            },
            {okno});
        QCOMPARE(okna, 1);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }
};
TAVREL_TEST(LekarzeRamkiPartiiTest)
#include "test_lecznice_partii.moc"
