// The boxes' width rule (LiczbyWedlugWartosci) in a grid laid out as the batch frames are, a
// caption column, a column of boxes and the buttons beside them, under a wide list spanning
// both, the window made as wide as a maximised one: the picker of a date or an hour stands
// beside its box, an hour's box shows its placeholder whole, and a box of a name of a known
// length, a box of a whole-number column and a list of years are no wider than their longest
// value, the window's room left at their line's end.
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "platform/desktop/pola/szerokosc_liczby.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace tavrel;

namespace {

// The box of the case's line, made by `pole` (with the button of its picker beside it, when
// `przycisk` names one), under a list of a long clinic's name spanning the column of boxes and
// that of buttons, in a window 1000 px wide.
struct Siatka {
    QWidget okno;
    QWidget* pole = nullptr;
    QPushButton* wybor = nullptr;
};

void zbuduj(Siatka& s, const std::function<QWidget*()>& pole, const QString& przycisk) {
    auto* g = new QGridLayout(&s.okno);
    g->addWidget(new QLabel(QStringLiteral("Lecznica:")), 0, 0);
    auto* lecznica = new QComboBox;
    lecznica->setEditable(true);
    lecznica->setObjectName(QStringLiteral("ComboLecznica"));
    g->addWidget(lecznica, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Wartość:")), 1, 0);
    s.pole = pole();
    g->addWidget(s.pole, 1, 1);
    if (!przycisk.isEmpty()) {
        s.wybor = new QPushButton(przycisk);
        s.wybor->setObjectName(QStringLiteral("ComWybor"));
        g->addWidget(s.wybor, 1, 2);
    }
    s.okno.resize(1000, 200);
    s.okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.okno));
    QApplication::processEvents();
}

QLineEdit* poleTekstu(const QString& nazwa, int dlugosc = 32767, const QString& zastepczy = {}) {
    auto* e = new QLineEdit;
    e->setObjectName(nazwa);
    e->setMaxLength(dlugosc);
    e->setPlaceholderText(zastepczy);
    return e;
}

}  // namespace

class SzerokoscLiczbyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pickerStandsBesideItsBox_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("zastepczy");
        QTest::newRow("a date's …") << QStringLiteral("TextDataPobr") << QStringLiteral("...") << QString();
        QTest::newRow("an hour's button, its placeholder whole") << QStringLiteral("TextGodzPobr") << QStringLiteral("gg:mm") << QStringLiteral("gg:mm");
    }
    void pickerStandsBesideItsBox() {
        QFETCH(QString, nazwa);
        QFETCH(QString, przycisk);
        QFETCH(QString, zastepczy);
        Siatka s;
        zbuduj(s, [&] { return poleTekstu(nazwa, 32767, zastepczy); }, przycisk);
        const QStringList wady = test::WyboryDalekoOdPol(&s.okno);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        QVERIFY2(s.pole->width() < 200, qPrintable(QString::number(s.pole->width())));
    }

    void boxOfAKnownLengthNoWiderThanItsLongestValue_data() {
        QTest::addColumn<QString>("jaki");
        QTest::newRow("a whole-number column's box") << QStringLiteral("liczba");
        QTest::newRow("a list of years") << QStringLiteral("lata");
        QTest::newRow("a name's box of 30 characters") << QStringLiteral("nazwa");
    }
    void boxOfAKnownLengthNoWiderThanItsLongestValue() {
        QFETCH(QString, jaki);
        Siatka s;
        int najwyzej = 0;
        zbuduj(
            s,
            [&]() -> QWidget* {
                if (jaki == QLatin1String("lata")) {
                    auto* c = new QComboBox;
                    c->setObjectName(QStringLiteral("ComboRok"));
                    c->addItems({QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")});
                    return c;
                }
                if (jaki == QLatin1String("nazwa")) return poleTekstu(QStringLiteral("TextWlasciciel"), 30);
                QLineEdit* e = poleTekstu(QStringLiteral("TextLoch"));
                UstawCyfryPola(e, 10);
                return e;
            },
            QString());
        if (jaki == QLatin1String("lata")) {
            najwyzej = s.pole->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 60;
        } else if (jaki == QLatin1String("nazwa")) {
            najwyzej = SzerokoscDlugosci(static_cast<QLineEdit*>(s.pole));
            QVERIFY(najwyzej > 0);
        } else {
            najwyzej = SzerokoscLiczby(s.pole);
            QVERIFY(najwyzej > 0);
        }
        QVERIFY2(s.pole->width() <= najwyzej, qPrintable(QStringLiteral("%1 px wide, %2 at most").arg(s.pole->width()).arg(najwyzej)));
        const QStringList wady = test::DlugosciRozciagniete(&s.okno);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }

    // A name's box of a known length held at its longest value still shows the widest value
    // a clerk types whole (capitals, Polish ones among them), its caption beside it; a box of
    // any length keeps the room its grid gives it, and one whose width its window set keeps it.
    void aNamesBoxHeldShowsItsWidestValueWhole_data() {
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<int>("stala");
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("30 characters of capitals") << 30 << 0 << QStringLiteral("WIŚNIEWSKA-KOWALCZYK MAŁGORZAT");
        QTest::newRow("20 characters of wide capitals") << 20 << 0 << QStringLiteral("WWWWWWWWWWŚŚŚŚŚMMMMM");
        QTest::newRow("any length") << 32767 << 0 << QStringLiteral("Uwagi do siedziby stada");
        QTest::newRow("its window's width") << 30 << 500 << QStringLiteral("Kowalski Jan");
    }
    void aNamesBoxHeldShowsItsWidestValueWhole() {
        QFETCH(int, dlugosc);
        QFETCH(int, stala);
        QFETCH(QString, wartosc);
        Siatka s;
        zbuduj(
            s,
            [&]() -> QWidget* {
                QLineEdit* e = poleTekstu(QStringLiteral("TextWlasciciel"), dlugosc);
                if (stala > 0) e->setFixedWidth(stala);
                return e;
            },
            QString());
        auto* e = static_cast<QLineEdit*>(s.pole);
        e->setText(wartosc);
        QApplication::processEvents();
        QVERIFY2(SzerokoscTekstuPola(e, wartosc) <= e->width(), qPrintable(QString::number(e->width())));
        if (stala > 0) {
            QCOMPARE(e->width(), stala);
        } else if (dlugosc >= 32767) {
            QVERIFY2(e->width() > 600, qPrintable(QString::number(e->width())));
        } else {
            QVERIFY2(e->width() <= SzerokoscDlugosci(e), qPrintable(QString::number(e->width())));
        }
        // (its caption at its left, as before)
        auto* podpis = s.okno.findChildren<QLabel*>().at(1);
        QVERIFY2(e->x() - podpis->geometry().right() < 20, qPrintable(QStringLiteral("%1 %2").arg(e->x()).arg(podpis->geometry().right())));
    }

    // A row of captions and boxes ("-decyzja PLW nr" [number] "z dnia" [date] "…") holding a name's
    // box of a known length and nothing else growing without bound, in a window far wider: each
    // caption stays beside its box, the room left at the row's end.
    void aRowKeepsItsCaptionsBesideAHeldBox() {
        QWidget okno;
        auto* rzad = new QHBoxLayout(&okno);
        rzad->setSpacing(2);
        auto* przed = new QLabel(QStringLiteral("-decyzja PLW nr"));
        QLineEdit* nr = poleTekstu(QStringLiteral("TextSZ3Nr"), 20);
        auto* dnia = new QLabel(QStringLiteral("z dnia"));
        QLineEdit* data = poleTekstu(QStringLiteral("TextSZ3Data"));
        data->setMaximumWidth(100);
        auto* wybor = new QPushButton(QStringLiteral("..."));
        wybor->setMaximumWidth(28);
        auto* dataRzad = new QHBoxLayout;
        dataRzad->addWidget(data);
        dataRzad->addWidget(wybor);
        rzad->addWidget(przed);
        rzad->addWidget(nr);
        rzad->addWidget(dnia);
        rzad->addLayout(dataRzad);
        okno.resize(1200, 60);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QApplication::processEvents();
        QVERIFY2(nr->width() <= SzerokoscDlugosci(nr), qPrintable(QString::number(nr->width())));
        const int tekstDnia = dnia->x() + dnia->fontMetrics().horizontalAdvance(dnia->text());
        QVERIFY2(nr->x() - (przed->x() + przed->fontMetrics().horizontalAdvance(przed->text())) < 20, qPrintable(QString::number(nr->x())));
        QVERIFY2(dnia->x() - nr->geometry().right() < 20, qPrintable(QStringLiteral("%1 %2").arg(dnia->x()).arg(nr->geometry().right())));
        QVERIFY2(data->x() - tekstDnia < 20, qPrintable(QStringLiteral("%1 %2").arg(data->x()).arg(tekstDnia)));
    }
};
TAVREL_TEST(SzerokoscLiczbyTest)

#include "test_szerokosc_liczby.moc"
