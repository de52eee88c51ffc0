// A label and a group's title cut by their room, as the windows' guard draws them: a label
// with an access key ("Nazwa &pliku:" with its box as its buddy) sized to its text is whole,
// drawn by the toolkit without its "&" and with its letter underlined; one really cut ends in
// an ellipsis, keeps its underlined letter and shows its whole text, without the "&", as its
// tooltip; a label without a buddy draws its "&" and is measured with it. A group's title
// cut by the group's width ends in an ellipsis and shows its whole title as its tooltip.
#include "platform/desktop/geometria/napis_uciety.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using namespace tavrel;

class NapisUcietyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (`krotszy`: the label as wide as it asks to be, less the width of that many of the last
    // characters it shows)
    void aLabelIsMeasuredAndDrawnAsTheToolkitDrawsIt_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("zBuddy");
        QTest::addColumn<int>("krotszy");
        QTest::addColumn<bool>("uciety");
        QTest::addColumn<QString>("czytany");
        QTest::newRow("an access key sized to its text") << "Nazwa &pliku:" << true << 0 << false << "Nazwa pliku:";
        QTest::newRow("an access key cut") << "Nazwa &pliku:" << true << 2 << true << "Nazwa pliku:";
        QTest::newRow("an ampersand of its own kept") << "Kod && &nazwa:" << true << 0 << false << "Kod & nazwa:";
        QTest::newRow("no buddy: the ampersand drawn") << "Nazwa &pliku:" << false << 0 << false << "Nazwa &pliku:";
        QTest::newRow("no buddy cut") << "Nazwa &pliku:" << false << 2 << true << "Nazwa &pliku:";
    }
    void aLabelIsMeasuredAndDrawnAsTheToolkitDrawsIt() {
        QFETCH(QString, tekst);
        QFETCH(bool, zBuddy);
        QFETCH(int, krotszy);
        QFETCH(bool, uciety);
        QFETCH(QString, czytany);
        QWidget okno;
        auto* l = new QLabel(tekst, &okno);
        auto* pole = new QLineEdit(&okno);
        if (zBuddy) l->setBuddy(pole);
        const QSize wlasny = l->sizeHint();
        l->resize(wlasny.width() - l->fontMetrics().horizontalAdvance(czytany.right(krotszy)), wlasny.height());
        QCOMPARE(TekstNapisu(l), czytany);
        QCOMPARE(NapisUciety(l), uciety);
        // what the label draws: the toolkit's own drawing of the text it shows, the ellipsis
        // and the underlined letter kept where it is cut
        QString rysowany = tekst;
        if (uciety) {
            rysowany = l->fontMetrics().elidedText(tekst, Qt::ElideRight, l->contentsRect().width(), zBuddy ? Qt::TextShowMnemonic : 0);
            QVERIFY2(rysowany.endsWith(QChar(0x2026)), qPrintable(rysowany));
            QCOMPARE(rysowany.contains(QLatin1Char('&')), zBuddy || tekst.contains(QLatin1Char('&')));
        }
        auto* wzor = new QLabel(rysowany, &okno);
        if (zBuddy) wzor->setBuddy(pole);
        wzor->resize(l->size());
        QVERIFY(!NapisUciety(wzor));
        const QImage obraz = l->grab().toImage(), oczekiwany = wzor->grab().toImage();
        QVERIFY(obraz == oczekiwany);
        if (zBuddy) {
            // (its letter underlined: drawn otherwise than the text without its key)
            auto* bez = new QLabel(QString(rysowany).remove(QLatin1Char('&')), &okno);
            bez->resize(l->size());
            QVERIFY(bez->grab().toImage() != oczekiwany);
        }
        const QString t = test::PodpowiedzW(l, l->rect().center());
        QCOMPARE(t, uciety ? czytany : QString());
    }

    void aGroupsTitleCutEndsInAnEllipsis_data() {
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<bool>("uciety");
        QTest::newRow("whole") << 400 << false;
        QTest::newRow("cut") << 110 << true;
    }
    void aGroupsTitleCutEndsInAnEllipsis() {
        QFETCH(int, szerokosc);
        QFETCH(bool, uciety);
        const QString tytul = QStringLiteral("Wykonanie planu badań");
        QWidget okno;
        auto* g = new QGroupBox(tytul, &okno);
        g->resize(szerokosc, 80);
        QCOMPARE(TytulUciety(g), uciety);
        const QString t = test::PodpowiedzW(g, QPoint(12, g->fontMetrics().height() / 2));
        QCOMPARE(t, uciety ? tytul : QString());
        if (!uciety) return;
        // drawn as the toolkit draws the group with its title ended by an ellipsis within the
        // room the group gives it
        const QImage obraz = g->grab().toImage();
        bool pasuje = false;
        for (int i = tytul.size() - 1; i > 0 && !pasuje; --i) {
            QGroupBox wzor(tytul.left(i) + QChar(0x2026), &okno);
            wzor.resize(g->size());
            if (TytulUciety(&wzor)) continue;
            pasuje = wzor.grab().toImage() == obraz;
            break;
        }
        QVERIFY2(pasuje, "the title is not the longest start of it with an ellipsis that fits");
    }

    // A list chosen from narrower than the entry it shows: the entry ends in an ellipsis
    // within the list's field, and the list's tooltip says it whole.
    void aListsEntryCutEndsInAnEllipsis() {
        const QString wpis = QStringLiteral("Konstantynów Łódzki");
        QWidget okno;
        auto* lista = new QComboBox(&okno);
        lista->addItem(wpis);
        lista->resize(lista->sizeHint().width() - lista->fontMetrics().horizontalAdvance(QStringLiteral("dzki")), lista->sizeHint().height());
        QCOMPARE(test::PodpowiedzW(lista, lista->rect().center()), wpis);
        const QImage obraz = lista->grab().toImage();
        // (the field the style draws the entry in, less the pixel it keeps each side)
        QStyleOptionComboBox o;
        o.initFrom(lista);
        const int pole = lista->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, lista).width() - 2;
        bool pasuje = false;
        for (qsizetype i = wpis.size() - 1; i > 0; --i) {
            QComboBox wzor(&okno);
            wzor.addItem(wpis.left(i) + QChar(0x2026));
            wzor.resize(lista->size());
            // (the longest that the list's field shows whole)
            if (wzor.fontMetrics().horizontalAdvance(wzor.currentText()) > pole) continue;
            pasuje = wzor.grab().toImage() == obraz;
            break;
        }
        QVERIFY2(pasuje, "the entry is not the longest start of it with an ellipsis that fits");
    }
};
TAVREL_TEST(NapisUcietyTest)

#include "test_napis_uciety.moc"
