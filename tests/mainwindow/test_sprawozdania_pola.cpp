// The clerk on a fresh installation types numbers into the boxes of the Aujeszky monthly
// reports, each window opened from the main window's menu: every text is typed key by key into
// a box of the month row's frame and "Zapisz" clicked. A text the box does not take is refused
// in a box naming the box by its caption, the focus back on the box with its text selected, the
// frame still open and nothing written; a text it takes is stored as the number it is, the frame
// closed (and opened again for the next text).
#include "spacer_wspolne.h"
#include "support/kontrolki.h"
#include "support/testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// A text typed and what comes of it: the refusal's words (empty: stored) and the value stored.
struct WpisDoPola {
    QString tekst;
    QString odmowa;
    QVariant zapisana = {};
};

using Wpisy = QList<WpisDoPola>;

// The texts of a count's box, captioned `podpis`: the refused first, then the stored.
Wpisy WpisyLiczby(const QString& podpis) {
    const QString pole = QStringLiteral("Wartość w polu „%1” ").arg(podpis);
    const QString calkowita = pole + QStringLiteral("nie jest liczbą całkowitą (same cyfry, np. 12). Popraw!");
    return {{QStringLiteral("5.5"), calkowita},
            {QStringLiteral("+5"), calkowita},
            {QStringLiteral("1e3"), calkowita},
            {QStringLiteral("pięć"), calkowita},
            {QStringLiteral("12,5"), pole + QStringLiteral("musi być liczbą całkowitą, bez miejsc po przecinku. Popraw!")},
            {QStringLiteral("-3"), pole + QStringLiteral("nie może być ujemna. Popraw!")},
            {QStringLiteral("1000000000"), pole + QStringLiteral("jest zbyt duża lub zbyt długa: najwyżej 999999999. Popraw!")},
            {QStringLiteral(" 7 "), QString(), 7},
            {QStringLiteral("999999999"), QString(), 999999999},
            {QString(), QString(), QVariant()}};
}

// The texts of the vaccination report's percentage, where C = 1 and B = 8 give 12,5.
Wpisy WpisyUlamka() {
    const QString pole = QStringLiteral("Wartość w polu „AKTUALNY % ZAKAŻENIA STAD W POWIECIE” ");
    const QString liczba = pole + QStringLiteral("nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!");
    return {{QStringLiteral("12.5"), liczba},
            {QStringLiteral("+12,5"), liczba},
            {QStringLiteral("12,345"), pole + QStringLiteral("może mieć najwyżej 2 miejsca po przecinku. Popraw!")},
            {QStringLiteral("-12,5"), pole + QStringLiteral("nie może być ujemna. Popraw!")},
            {QStringLiteral("12,5"), QString(), 12.5},
            {QStringLiteral("12,50"), QString(), 12.5},
            {QStringLiteral("12"), QString(), 12.0}};
}

}  // namespace

Q_DECLARE_METATYPE(Wpisy)

class PolaSprawozdanTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clerkTypesNumbersIntoTheReports_data() {
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("edycja");  // the button that opens the month row's frame
        QTest::addColumn<QString>("pole");    // the box typed into
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<Wpisy>("wpisy");
        QTest::addColumn<QStringList>("reszta");  // the other boxes filled first: name, text …
        QTest::newRow("Badanie/Zwalczanie") << QStringList{"Raporty", "Szczepienia", "Badanie/Zwalczanie"} << "FormSzczepBadZwalcz"
                                            << "ComEdytujMc" << "ZbadanoLiSt" << "BadanieZwalczanie"
                                            << WpisyLiczby("Zbadano liczba stad") << QStringList{};
        QTest::newRow("Sprawozdanie, its percentage") << QStringList{"Raporty", "Szczepienia", "Sprawozdanie"} << "FormSzczepSpr"
                                                      << "ComEdytuj" << "ProcentZakazenia" << "Sprawozdanie" << WpisyUlamka()
                                                      << QStringList{"IloscStad", "8", "Zakazonych", "1", "Szczepieniem", "1",
                                                                     "NiezwlocznyUboj", "0", "OdroczonyUboj", "0",
                                                                     "WszystkieSzczepione", "4"};
        QTest::newRow("Sprawozdanie, a count it may leave empty")
            << QStringList{"Raporty", "Szczepienia", "Sprawozdanie"} << "FormSzczepSpr" << "ComEdytuj" << "Zakazonych" << "Sprawozdanie"
            << Wpisy{{"1.0", "Wartość w polu „ILOŚĆ STAD ZAKAŻONYCH WG AKTUALNEGO STANU” nie jest liczbą całkowitą (same cyfry, np. 12). Popraw!"},
                     {"1,5", "Wartość w polu „ILOŚĆ STAD ZAKAŻONYCH WG AKTUALNEGO STANU” musi być liczbą całkowitą, bez miejsc po przecinku. Popraw!"},
                     {"1", QString(), 1}}
            << QStringList{"IloscStad", "8", "ProcentZakazenia", "12,5", "Szczepieniem", "1", "NiezwlocznyUboj", "0",
                           "OdroczonyUboj", "0", "WszystkieSzczepione", "4"};
        QTest::newRow("Statusy") << QStringList{"Raporty", "Szczepienia", "Statusy"} << "FormSzczepStatusy" << "ComEdytujMc"
                                 << "DoZbadaniaLiZw" << "Statusy" << WpisyLiczby("Do zbadania liczba zwierząt") << QStringList{};
        QTest::newRow("Stały monitoring") << QStringList{"Raporty", "Stały monitoring"} << "FormSzczepStalyM" << "ComEdytujMc"
                                          << "OgolnaLiStPustych" << "StalyMonitoring"
                                          << WpisyLiczby("Ogólna liczba stad pustych") << QStringList{};
    }
    void clerkTypesNumbersIntoTheReports() {
        QFETCH(QStringList, menu);
        QFETCH(QString, okno);
        QFETCH(QString, edycja);
        QFETCH(QString, pole);
        QFETCH(QString, tabela);
        QFETCH(Wpisy, wpisy);
        QFETCH(QStringList, reszta);
        Urzednik u;
        u.pierwszyDzien();
        QVERIFY(!QTest::currentTestFailed());
        // the monitoring asks whether to make the month's rows: Tak
        u.fx.messages.onBox = [](const msg::Box& b) -> std::optional<msg::Answer> {
            if (b.text.startsWith(QStringLiteral("Brak pól do uzupełnienia monitoringu"))) return msg::Answer::Yes;
            return std::nullopt;
        };
        const QString nazwa = QStringLiteral("Text") + pole;
        // the value stored in the month rows (the frame writes the one it was opened on)
        const auto zapisane = [&] {
            return g().BazaStado.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Typ = 'MC' AND %1 IS NOT NULL").arg(pole, tabela));
        };
        const bool otwarte = WOknie(okno, [&] { WybierzZMenu(&u.glowne(), menu); }, [&](QWidget* o) {
            auto* ramka = Kontrolka<QWidget>(o, "FrameZ");
            auto* e = o->findChild<QLineEdit*>(nazwa);
            QVERIFY2(e, qPrintable(nazwa));
            const auto otworz = [&] {
                if (!ramka->isVisible()) KlikNaSrodku(o, edycja.toLatin1().constData());
                QVERIFY2(ramka->isVisible(), qPrintable(okno + ": the frame did not open"));
                for (qsizetype i = 0; i + 1 < reszta.size(); i += 2)
                    Wpisz(o, ("Text" + reszta[i]).toLatin1().constData(), reszta[i + 1]);
            };
            for (const WpisDoPola& w : wpisy) {
                otworz();
                if (QTest::currentTestFailed()) return;
                Wpisz(o, nazwa.toLatin1().constData(), w.tekst);
                u.fx.messages.clear();
                KlikNaSrodku(o, "ComZapiszFrZ");
                const QString opis = okno + ": \"" + w.tekst + "\"";
                if (!w.odmowa.isEmpty()) {
                    QVERIFY2(u.fx.messages.texts() == QStringList{w.odmowa}, qPrintable(opis + ": " + u.fx.messages.texts().join('|')));
                    QCOMPARE(u.fx.messages.titles(), QStringList{"INFORMACJA"});
                    QVERIFY2(ramka->isVisible(), qPrintable(opis));
                    QTRY_VERIFY2(QApplication::focusWidget() == e, qPrintable(opis));
                    QVERIFY2(e->selectedText() == e->text() && e->text() == w.tekst, qPrintable(opis + ": " + e->selectedText()));
                    QVERIFY2(zapisane().isNull(), qPrintable(opis + " stored " + zapisane().toString()));
                    continue;
                }
                QVERIFY2(u.fx.messages.entries.isEmpty(), qPrintable(opis + ": " + u.fx.messages.texts().join('|')));
                QVERIFY2(!ramka->isVisible(), qPrintable(opis));
                const QVariant v = zapisane();
                QVERIFY2(v.isNull() == w.zapisana.isNull(), qPrintable(opis + " stored " + v.toString()));
                if (!w.zapisana.isNull()) QVERIFY2(v.toDouble() == w.zapisana.toDouble(), qPrintable(opis + " stored " + v.toString()));
            }
            if (ramka->isVisible()) KlikNaSrodku(o, "ComAnulujFrZ");
            KlikNaSrodku(o, "ComZamk");
        });
        QVERIFY(otwarte);
    }
};
TAVREL_TEST(PolaSprawozdanTest)

#include "test_sprawozdania_pola.moc"
