// Every batch, herd-seat and sample frame of every batch window the main window's entries
// open, and of the programmes' single-sample registers, in each state their own buttons
// reach, saved as a clerk saves it with each box the save needs left empty and with each box
// holding a text its column cannot take (WadyZapisuRamki): every time a refusal naming the
// box, the focus on it, never an error box ("Powiadom programistę!").
#include "kazde_okno.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "support/zapis_ramki.h"

#include "core/globals.h"

#include <QLabel>

#include <QTest>

using namespace tavrel;

namespace {

// A slaughterhouse among the constants, which a trichinella batch names.
void zaklad() {
    if (!g().BazaStale.first(QStringLiteral("SELECT 1 FROM ZAKLAD")))
        g().BazaStale.insert(QStringLiteral("ZAKLAD"), {{"IdRzezni", "1"}, {"Nazwa", "Ubojnia"}, {"TypWNI", "zakład ubojowy"}});
}

// A batch window's month file holding a batch of the active district with one herd seat (a
// programme that has them), so that its correction, its herd seats' frames and its samples'
// window open; and a slaughterhouse among the constants (zaklad).
void partiaZSiedziba(const QString& okno) {
    test::PlikZPartia(okno);
    if (QTest::currentTestFailed()) return;
    zaklad();
    const auto* kod = g().OknoGlowne ? g().OknoGlowne->findChild<QLabel*>(QStringLiteral("LabelKodPiw")) : nullptr;
    try {
        if (kod && g().BazaProgramu.column(QStringLiteral("PARTIA"), QStringLiteral("POWIAT")))
            g().BazaProgramu.exec(QStringLiteral("UPDATE PARTIA SET POWIAT = ?"), {kod->text().toInt()});
        if (g().BazaProgramu.column(QStringLiteral("PartiaG"), QStringLiteral("NrGospod")))
            g().BazaProgramu.insert(QStringLiteral("PartiaG"),
                                    {{"PartiaG", 1}, {"Partia", 1}, {"NrGospod", "123456789-001"}, {"Wlasciciel", "Nowak Jan"}});
    } catch (const Blad&) {
        // (a programme of one level keeps no herd seats)
    }
}

void podsumujZapisy(const QStringList& wady, const test::ZapisyRamek& n) {
    for (const QString& w : wady) qInfo("%s", qPrintable(w));
    qInfo("%d frames, %d empty boxes refused, %d texts their columns cannot take refused, %d saves", n.ramek, n.odmow, n.zlych,
          n.zapisanych);
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
}

}  // namespace

class ZapisRamekPartiiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFrameRefusesAnEmptyOrWrongBoxNamingIt_data() {
        test::WierszeOkienPartii();
    }
    void everyFrameRefusesAnEmptyOrWrongBoxNamingIt() {
        QFETCH(QString, okno);
        QStringList wady;
        test::ZapisyRamek n;
        const test::Ogladaj stan = [&](QWidget* w, const QString& s) { wady << test::WadyZapisuRamki(w, s, &n); };
        const int okna = test::KazdeOknoPartii([&](QWidget* w, const QString& nazwa) { test::ObejdzStany(w, nazwa, stan, 2); },
                                               partiaZSiedziba, {okno});
        podsumujZapisy(wady, n);
        QCOMPARE(okna, 1);
        QVERIFY(n.ramek >= 2);
        QVERIFY(n.odmow >= 1);
    }
};
TAVREL_TEST(ZapisRamekPartiiTest)

class ZapisRamekProgramowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFrameRefusesAnEmptyOrWrongBoxNamingIt() {
        QStringList wady;
        test::ZapisyRamek n;
        const test::Ogladaj stan = [&](QWidget* w, const QString& s) { wady << test::WadyZapisuRamki(w, s, &n); };
        // (their batch windows are walked above, from the main window's entries)
        test::KazdeOknoProgramow(
            [&](QWidget* w, const QString& nazwa) {
                if (!nazwa.startsWith(QLatin1String("FormPartia"))) test::ObejdzStany(w, nazwa, stan, 2);
            },
            zaklad);
        if (QTest::currentTestFailed()) return;
        podsumujZapisy(wady, n);
        QVERIFY(n.ramek >= 3);
    }
};
TAVREL_TEST(ZapisRamekProgramowTest)

#include "test_zapis_ramek.moc"
