// Every rates window the main window opens by name, opened through the window register as
// the menu opens it: a rate box typed over with letters, an exponent, a decimal point, a plus,
// minus zero, one or three places or forty digits, and "Zapamiętaj aktualnie ustawione
// stawki" pressed. What the one reader of a typed amount refuses as a rate is refused with the
// box's own words, alike in every rates window, the box focused with its text selected, and
// nothing is stored; a rate (zero, "-0" among them, and negative ones, up to four places) is
// stored as typed, and so is a lowest fee, an amount of money of up to two places, which takes
// no third place as it is typed.
#include "mainwindow/otwieranie.h"
#include "platform/desktop/okna/messages.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

using namespace tavrel;

namespace {

// The PARAMETRY rows of the constants database, each as its values in one text.
QStringList StawkiZapisane() {
    QStringList w;
    for (const sql::Row& r : g().BazaStale.select(QStringLiteral("SELECT * FROM PARAMETRY ORDER BY KLUCZ"))) {
        QStringList kolumny;
        for (int i = 0; i < r.count(); ++i)
            if (r.record().fieldName(i) != sql::Wiersz) kolumny << r.value(i).toString();
        w << kolumny.join(u'|');
    }
    return w;
}

}  // namespace

class StawkiWpisaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aRateThatIsNoRateIsRefusedAndNothingStored_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpis");
        QTest::addColumn<QString>("odmowa");  // "" where the rate is stored as typed
        QTest::addColumn<QString>("zapis");   // what is stored then
        QTest::addColumn<bool>("calosc");     // put in whole, as a drop puts it, not typed
        const QString pierwsza = QStringLiteral("Błędna stawka za pierwszą sztukę w stadzie. Popraw!");
        const QString najnizsza = QStringLiteral("Błędna stawka za wynagrodzenie nie niższe niż. Popraw!");
        // (a lowest fee is an amount of money: two places, named by its caption when it has
        // more, or more digits than an amount has)
        const QList<std::tuple<const char*, const char*, QString, QString>> pola{
            {"FormModLiczSerGr", "Text1sztS", pierwsza, {}},
            {"FormModLiczSerGr", "TextNizszeNizGr", najnizsza, QStringLiteral("Wynagrodzenie nie niższe niż (Gruźlica)")},
            {"FormModLiczAujStawki", "Text1sztAuj", pierwsza, {}},
            {"FormModLiczAsfStawki", "Text2sztAsf", QStringLiteral("Błędna stawka od 2 do 5 sztuk. Popraw!"), {}},
            {"FormModLiczBTVStawki", "Text6sztAuj", QStringLiteral("Błędna stawka powyżej 5 sztuk:. Popraw!"), {}},
            {"FormModLiczBTVStawki", "TextNizszeNizAuj", najnizsza, QStringLiteral("Wynagrodzenie nie niższe niż (BTV)")},
            {"FormModLiczWscStawki", "TextStawka2", QStringLiteral("Błędna 2 stawka. Popraw!"), {}},
            {"FormModLiczSzczepStawki", "Text1sztAuj", QStringLiteral("Błędna stawka za szczepienia. Popraw!"), {}}};
        for (const auto& [okno, pole, odmowa, kwoty] : pola) {
            const auto wiersz = [&](const char* opis, const QString& wpis, const QString& o, const QString& zapis = QString(),
                                    bool calosc = false) {
                QTest::addRow("%s %s: %s", okno, pole, opis) << okno << pole << wpis << o << (zapis.isNull() ? wpis : zapis) << calosc;
            };
            wiersz("letters", "xyz", odmowa);
            wiersz("an exponent", "1e308", odmowa);
            wiersz("a decimal point", "12.5", odmowa);
            wiersz("a plus", "+5", odmowa);
            wiersz("minus zero", "-0", "");
            wiersz("one place", "0,5", "");
            if (kwoty.isEmpty()) {
                wiersz("three places", "12,345", "");
            } else {
                // typed, its third place is refused as it goes in; put in whole, the save refuses it
                wiersz("three places", "12,345", "", "12,34");
                wiersz("three places put whole", "12,345",
                       QStringLiteral("Wartość w polu „%1” może mieć najwyżej 2 miejsca po przecinku. Popraw!").arg(kwoty), {}, true);
            }
            wiersz("forty digits", QString(40, u'7'),
                   kwoty.isEmpty() ? odmowa
                                   : QStringLiteral("Wartość w polu „%1” jest zbyt duża lub zbyt długa: najwyżej 9999,99. Popraw!").arg(kwoty));
        }
    }
    void aRateThatIsNoRateIsRefusedAndNothingStored() {
        QFETCH(QString, okno);
        QFETCH(QString, pole);
        QFETCH(QString, wpis);
        QFETCH(QString, odmowa);
        QFETCH(QString, zapis);
        QFETCH(bool, calosc);
        test::Przebieg p;
        test::Instalacja(p.fx, {{"KodPIW1", "1426"}});
        test::PoZalogowaniu();
        aMain glowne;
        // Opened as the menu opens it, and the rows it makes as it shows stored first.
        QStringList przed, po, komunikaty;
        bool zaznaczone = false, wOknie = false, zFokusem = false;
        auto wpiszIZapisz = [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != okno) return;
            wOknie = true;
            przed = StawkiZapisane();
            auto* e = w->findChild<QLineEdit*>(pole);
            auto* zapisz = w->findChild<QAbstractButton*>(QStringLiteral("ComZapiszStawki"));
            if (e && zapisz && DajFokus(e, Qt::MouseFocusReason)) {
                e->selectAll();
                if (calosc) e->insert(wpis);
                else QTest::keyClicks(e, wpis);
                p.fx.messages.clear();
                QTest::mouseClick(zapisz, Qt::LeftButton);
                komunikaty = p.fx.messages.texts();
                zFokusem = QApplication::focusWidget() == e;
                zaznaczone = e->selectedText() == e->text();
                po = StawkiZapisane();
            }
            w->hide();
        };
        QTimer::singleShot(0, this, wpiszIZapisz);
        glowne::UstawieniaOkna u;
        u.okno = okno;
        u.inicjuj = true;
        glowne::OtworzOkno(u);
        QVERIFY2(wOknie, qPrintable(okno + QStringLiteral(" did not open")));
        QVERIFY2(!po.isEmpty(), qPrintable(pole + QStringLiteral(" or its window's save is missing")));
        if (!odmowa.isEmpty()) {
            QCOMPARE(komunikaty, QStringList{odmowa});
            QVERIFY(zFokusem);
            QVERIFY(zaznaczone);
            QCOMPARE(po, przed);
            return;
        }
        QVERIFY2(komunikaty.isEmpty(), qPrintable(komunikaty.join(u'\n')));
        QVERIFY(po != przed);
        QVERIFY2(po.join(u'\n').contains(u'|' + zapis + u'|') || po.join(u'\n').endsWith(u'|' + zapis), qPrintable(po.join(u'\n')));
    }
};
TAVREL_TEST(StawkiWpisaneTest)

#include "test_stawki_wpisane.moc"
