// Every clinic the vet window takes can be saved with a batch of every programme: a clinic is
// offered to the batch frames as its name, town and street joined by " — ", and the vet window
// refuses one whose joined entry the narrowest batch "Lecznica" would not hold (LekarzTest);
// here the longest it takes, written into the clinic box of every batch window the program
// opens (as the walks open them, and the two they do not reach from their main-window entries)
// as the vet register's pick writes it, passes the length check the batch's save runs
// (the box bound to its column), and one character more does not.
#include "dictionaries/pola_kolumn.h"
#include "kazde_okno.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "support/testmain.h"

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
#include "test_lecznice_partii.moc"
