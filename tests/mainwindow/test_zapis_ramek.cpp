// Every batch, herd-seat and sample frame of every batch window the main window's entries
// open (its samples' window opened by its sample button over the batch with its herd seat),
// and of the programmes' single-sample registers, in each state their own buttons reach,
// saved as a clerk saves it with each box the save needs left empty and with each box
// holding a text its column cannot take (WadyZapisuRamki): every time a refusal naming the
// box, the focus on it, never an error box ("Powiadom programistę!").
#include "kazde_okno.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "support/urzednik.h"
#include "support/zapis_ramki.h"

#include "core/globals.h"
#include "platform/desktop/okna/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace tavrel;

namespace {

// A material of the fifty characters its dictionary holds.
const QString DlugiMaterial = QStringLiteral("wymazy z jamy nosowej i odbytu zwierząt z gospodarstwa").left(50);

// A slaughterhouse among the constants, which a trichinella batch names, and the material of
// fifty characters, which the batch frames' lists offer.
void zaklad() {
    if (!g().BazaStale.first(QStringLiteral("SELECT 1 FROM ZAKLAD")))
        g().BazaStale.insert(QStringLiteral("ZAKLAD"), {{"IdRzezni", "1"}, {"Nazwa", "Ubojnia"}, {"TypWNI", "zakład ubojowy"}});
    if (!g().BazaStale.first(QStringLiteral("SELECT 1 FROM TKANKA WHERE IDTkanka = 99")))
        g().BazaStale.insert(QStringLiteral("TKANKA"),
                             {{"IDTkanka", 99}, {"NazTkanka", DlugiMaterial}});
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
        // (its animals and the samples to take from them, where its programme counts them, so
        // that its samples' window takes a new sample)
        for (const auto& [kolumna, ile] : {std::pair{"Ogolem", 20}, std::pair{"DoPobrania", 10}})
            if (g().BazaProgramu.column(QStringLiteral("PartiaG"), QString::fromLatin1(kolumna)))
                g().BazaProgramu.exec(QStringLiteral("UPDATE PartiaG SET %1 = ?").arg(QString::fromLatin1(kolumna)), {ile});
    } catch (const Blad&) {
        // (a programme of one level keeps no herd seats)
    }
}

// The samples' window of the batch window `okno` (FormPartia…: FormBadanie…) as the clerk
// opens it first: its sample button ("Próbki", ComEdytuj) pressed over the batch the window
// opens on, which holds a herd seat; the window is handed to `stan` and walked (ObejdzStany)
// while it is up, then closed. Whether the batch window has such a button (the test failed
// where it opened no such window).
bool oknoProbek(QWidget* okno, const QString& nazwa, const test::Ogladaj& stan) {
    auto* przycisk = okno->findChild<QAbstractButton*>(QStringLiteral("ComEdytuj"));
    if (!przycisk || !przycisk->isVisibleTo(okno)) return false;
    const QString probki = QStringLiteral("FormBadanie") + nazwa.mid(QStringLiteral("FormPartia").size());
    test::WOknie(
        probki, [przycisk] { QTest::mouseClick(przycisk, Qt::LeftButton); },
        [&](QWidget* m) {
            const QString s = nazwa + QStringLiteral("/ComEdytuj/") + probki;
            stan(m, s);
            test::ObejdzStany(m, s, stan, 1);
        });
    return true;
}

// The frame around `pole` left by its "Anuluj" (the nearest one holding such a button), a
// question about dropping what it holds answered Tak.
void anuluj(QWidget* pole) {
    msg::Recorder rec;
    rec.onBox = [](const msg::Box&) -> std::optional<msg::Answer> { return msg::Answer::Yes; };
    for (QWidget* r = pole; r; r = r->parentWidget())
        for (auto* b : r->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && b->text().remove(u'&').trimmed() == QLatin1String("Anuluj")) {
                QTest::mouseClick(b, Qt::LeftButton);
                QApplication::processEvents();
                return;
            }
}

// The rows of a programme's batch table holding the material.
qint64 partieZMaterialem(const QString& material) {
    return g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM Partia WHERE NazTkanka = ?"), {material}).toLongLong();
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
        bool probki = false;
        const test::Ogladaj stan = [&](QWidget* w, const QString& s) { wady << test::WadyZapisuRamki(w, s, &n); };
        const int okna = test::KazdeOknoPartii(
            [&](QWidget* w, const QString& nazwa) {
                probki = oknoProbek(w, nazwa, stan);
                // (the samples' window, walked above, is not walked again where the walk's
                // sample button opens it once more)
                const QString wProbkach = nazwa + QStringLiteral("/ComEdytuj/");
                test::ObejdzStany(w, nazwa, [&](QWidget* o, const QString& s) { if (!s.startsWith(wProbkach)) stan(o, s); }, 2);
            },
            partiaZSiedziba, {okno});
        if (probki) qInfo("its samples' window walked");
        podsumujZapisy(wady, n);
        QCOMPARE(okna, 1);
        QVERIFY(n.ramek >= 2);
        QVERIFY(n.odmow >= 1);
    }

    // The clerk enters a material of fifty characters ("Definicje → Rodzaj materiału"), saves
    // a new batch with a material of the list and corrects it, typing the long material into
    // its list: where the batch's column holds fewer, the save refuses it naming the list, the
    // focus on it, the material whole, the batch as it was; where it holds it, it is stored
    // whole.
    void aMaterialLongerThanItsColumnIsRefusedAtTheSave_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<int>("miesci");      // the batch column's width
        QTest::addColumn<QString>("krotki");  // a material of its list the column holds
        QTest::addColumn<QString>("podpis");  // the list's caption
        const QString krew = QStringLiteral("krew pełna"), rodzaj = QStringLiteral("Rodzaj materiału");
        QTest::newRow("serology") << "FormPartia" << 30 << krew << rodzaj;
        QTest::newRow("Aujeszky") << "FormPartiaAuj" << 30 << krew << QStringLiteral("Materiał");
        QTest::newRow("bluetongue") << "FormPartiaBTV" << 30 << krew << QStringLiteral("Materiał");
        QTest::newRow("classical swine fever") << "FormPartiaCSF" << 30 << krew << rodzaj;
        QTest::newRow("first ASF register") << "FormPartiaASF" << 60 << QStringLiteral("próbka tkanki dzika") << rodzaj;
    }
    void aMaterialLongerThanItsColumnIsRefusedAtTheSave() {
        QFETCH(QString, okno);
        QFETCH(int, miesci);
        QFETCH(QString, krotki);
        QFETCH(QString, podpis);
        QStringList wady;
        const auto material = [](const QString&) {
            test::WOknie(
                QStringLiteral("FormTkanka"),
                [] { test::WybierzZMenu(g().OknoGlowne, {QStringLiteral("Definicje"), QStringLiteral("Rodzaj materiału")}); },
                [](QWidget* t) {
                    test::KlikNaSrodku(t, "ComDodaj");
                    test::Wpisz(t, "TextNazwa", DlugiMaterial);
                    test::KlikNaSrodku(t, "ComZapisz");
                });
        };
        const int okna = test::KazdeOknoPartii(
            [&](QWidget* w, const QString& nazwa) {
                auto* lista = w->findChild<QComboBox*>(QStringLiteral("ComboTkanka"));
                // (the refused correction left as the clerk leaves it, so that the window closes)
                const auto zostaw = qScopeGuard([lista] { if (lista && lista->isVisible()) anuluj(lista); });
                QVERIFY(lista && test::KlikNaSrodku(w, "ComDodajPr") && test::Wybierz(w, "ComboTkanka", krotki));
                QVERIFY2(test::ZapiszZPolem(w, lista, nazwa, wady).zapisane, qPrintable(wady.join(u'\n')));
                QCOMPARE(partieZMaterialem(krotki), 1);
                QVERIFY(test::KlikNaSrodku(w, "ComPopraw") && test::Wpisz(w, "ComboTkanka", DlugiMaterial));
                QCOMPARE(lista->currentText(), DlugiMaterial);
                const test::ZapisZPolem z = test::ZapiszZPolem(w, lista, nazwa + QStringLiteral("/ComPopraw"), wady);
                QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
                if (miesci >= DlugiMaterial.size()) {
                    QVERIFY2(z.zapisane, qPrintable(z.odmowa));
                    QCOMPARE(partieZMaterialem(DlugiMaterial), 1);
                    return;
                }
                QCOMPARE(z.odmowa, QStringLiteral("INFORMACJA: Pole „%1” mieści najwyżej %2 znaków.").arg(podpis).arg(miesci));
                QVERIFY(lista->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == lista);
                QCOMPARE(lista->currentText(), DlugiMaterial);
                QCOMPARE(partieZMaterialem(krotki), 1);
                QCOMPARE(partieZMaterialem(DlugiMaterial), 0);
            },
            material, {okno});
        QCOMPARE(okna, 1);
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
