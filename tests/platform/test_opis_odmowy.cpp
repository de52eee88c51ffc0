// A refused correction worded by the database layer from plain values: the stored values
// beside what was typed, each column as the view tells it (the desktop's reads the window's
// boxes; without one the list's captions stand), no value and an empty text as one.
#include "support/linie_odmowy.h"
#include "support/testmain.h"

#include "platform/sql/poprawki.h"
#include "platform/desktop/okna/zapis_ponawiany.h"

#include <QScopeGuard>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using namespace tavrel;

namespace {

sql::Row WierszOpisuOdmowy(const QVariantMap& v) {
    QSqlRecord r;
    for (auto it = v.begin(); it != v.end(); ++it) {
        QSqlField f(it.key(), it.value().isValid() ? it.value().metaType() : QMetaType::fromType<QString>());
        f.setValue(it.value());
        r.append(f);
    }
    return sql::Row(r);
}

// A view as the desktop's would tell the columns of a window: a tick, a choice among
// options, two boxes of one caption in two sections.
class WidokOpisuOdmowy : public sql::WidokOdmowyPoprawki {
public:
    sql::OpisKolumny kolumna(const sql::OdmowaWiersza&, const QString& kolumna, const QVariant&) const override {
        if (kolumna == QLatin1String("FLAGA")) return {QStringLiteral("Badać"), {}, false, true, {}};
        if (kolumna == QLatin1String("TYP"))
            return {QStringLiteral("Rodzaj"), {}, false, false, [](const QString& v) {
                        return v == QLatin1String("1") ? QStringLiteral("Bydło") : QString();
                    }};
        if (kolumna.startsWith(QLatin1String("MIEJSC")))
            return {QStringLiteral("Miejscowość"), kolumna.endsWith(u'1') ? QStringLiteral("Siedziba") : QStringLiteral("Posiadacz"),
                    false, false, {}};
        return {kolumna, {}, false, false, {}};
    }
};

// A view as the desktop's tells the boxes' places in the window's reading order: "Nazwisko"
// read before "Adres", which one box shows with "Ulica" (a column told by the same box), and
// a column of no known place.
class WidokMiejscOdmowy : public sql::WidokOdmowyPoprawki {
public:
    sql::OpisKolumny kolumna(const sql::OdmowaWiersza&, const QString& kolumna, const QVariant&) const override {
        if (kolumna == QLatin1String("NAZWISKO")) return {QStringLiteral("Nazwisko"), {}, false, false, {}, &nazwisko, 3};
        if (kolumna == QLatin1String("ADRES") || kolumna == QLatin1String("ULICA"))
            return {QStringLiteral("Adres"), {}, false, false, {}, &adres, 7};
        if (kolumna.startsWith(QLatin1String("WIEK"))) return {QStringLiteral("Wiek"), {}, false, false, {}, &wiek, 5};
        return {kolumna, {}, false, false, {}};
    }
    QObject nazwisko, adres, wiek;
};

const QString ZmienionoOpisOdmowy = QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.");
const QString ListaOpisuOdmowy = QStringLiteral("\n\nZapisane teraz wartości i wpisane tutaj:\n");

}  // namespace

class OpisOdmowyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opis_data() {
        QTest::addColumn<bool>("widok");
        QTest::addColumn<bool>("usuniety");
        QTest::addColumn<QVariantMap>("zapisany");
        QTest::addColumn<QVariantMap>("wpisane");
        QTest::addColumn<QVariantMap>("podpisy");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("the list's caption") << false << false << QVariantMap{{"NAZWA", "stara"}} << QVariantMap{{"NAZWA", "nowa"}}
                                            << QVariantMap{{"nazwa", "Nazwa"}}
                                            << ZmienionoOpisOdmowy + ListaOpisuOdmowy + "Nazwa: zapisano „stara”, wpisano „nowa”";
        QTest::newRow("a column captioned empty left out, one uncaptioned by its name")
            << false << false << QVariantMap{{"HASLO", "x"}, {"KOD", 1}} << QVariantMap{{"HASLO", "y"}, {"KOD", 2}}
            << QVariantMap{{"haslo", ""}} << ZmienionoOpisOdmowy + ListaOpisuOdmowy + "KOD: zapisano „1”, wpisano „2”";
        QTest::newRow("no value as an empty text, a number as its typed text")
            << false << false << QVariantMap{{"A", QVariant()}, {"B", 5}} << QVariantMap{{"A", ""}, {"B", "5,0"}} << QVariantMap{}
            << ZmienionoOpisOdmowy;
        QTest::newRow("a tick and an option as the view tells them")
            << true << false << QVariantMap{{"FLAGA", "T"}, {"TYP", "1"}} << QVariantMap{{"FLAGA", "N"}, {"TYP", "2"}}
            << QVariantMap{}
            << ZmienionoOpisOdmowy + ListaOpisuOdmowy +
                   "Badać: zapisano zaznaczone, wpisano niezaznaczone\nRodzaj: zapisano „Bydło”, wpisano „2”";
        QTest::newRow("two fields of one caption by their sections")
            << true << false << QVariantMap{{"MIEJSC1", "stara"}, {"MIEJSC2", "stara"}}
            << QVariantMap{{"MIEJSC1", "nowa"}, {"MIEJSC2", "nowa"}} << QVariantMap{}
            << ZmienionoOpisOdmowy + ListaOpisuOdmowy +
                   "Miejscowość (Siedziba): zapisano „stara”, wpisano „nowa”\n"
                   "Miejscowość (Posiadacz): zapisano „stara”, wpisano „nowa”";
        QTest::newRow("a record gone") << true << true << QVariantMap{} << QVariantMap{{"NAZWA", "nowa"}} << QVariantMap{}
                                       << ZmienionoOpisOdmowy +
                                              "\n\nZapis usunięto tam: nie ma go już w bazie i wpisanych wartości nie można w "
                                              "nim zapisać. Zostają one w ramce; zamknij ją przyciskiem Anuluj.";
    }
    void opis() {
        QFETCH(bool, widok);
        QFETCH(bool, usuniety);
        QFETCH(QVariantMap, zapisany);
        QFETCH(QVariantMap, wpisane);
        QFETCH(QVariantMap, podpisy);
        QFETCH(QString, tekst);
        const WidokOpisuOdmowy wlasny;
        sql::ustawWidokOdmowyPoprawki(widok ? &wlasny : nullptr);
        // The program's own view back for the tests after this one.
        const auto koniec = qScopeGuard([] { NazywajPolaOdmow(); });
        sql::OdmowaWiersza w{QStringLiteral("tabela"), 1, usuniety, WierszOpisuOdmowy(zapisany), wpisane, {}, {}};
        for (auto it = podpisy.cbegin(); it != podpisy.cend(); ++it) w.podpisy.insert(it.key(), it.value().toString());
        const sql::OdmowaPoprawki o{QStringLiteral("polaczenie"), {w}};
        QCOMPARE(sql::OpisOdmowyPoprawki(o), tekst);
        // The box asks its question of a record changed; of one gone it only says so.
        QCOMPARE(TekstOdmowyPoprawki(o).startsWith(tekst), true);
        QCOMPARE(TekstOdmowyPoprawki(o).contains(QStringLiteral("Czy zapisać")), !usuniety);
    }

    // Each field once, in the order the clerk reads the window: two columns of one box one
    // line (the first in that order's), a column read with another (the age's text with the
    // age) in the other's line where that differs too, else under the other's name with its
    // own values; one of no known place after the others.
    void eachFieldOnceInReadingOrder_data() {
        QTest::addColumn<QVariantMap>("zapisany");
        QTest::addColumn<QVariantMap>("wpisane");
        QTest::addColumn<QStringList>("linie");
        QTest::newRow("by the boxes' places, one of none last")
            << QVariantMap{{"ADRES", "Polna"}, {"INNE", "a"}, {"NAZWISKO", "Nowak"}}
            << QVariantMap{{"ADRES", "Leśna"}, {"INNE", "b"}, {"NAZWISKO", "Kowal"}}
            << QStringList{"Nazwisko: zapisano „Nowak”, wpisano „Kowal”", "Adres: zapisano „Polna”, wpisano „Leśna”",
                           "INNE: zapisano „a”, wpisano „b”"};
        QTest::newRow("two columns of one box")
            << QVariantMap{{"ADRES", "Polna 1"}, {"ULICA", "Polna"}} << QVariantMap{{"ADRES", "Leśna 2"}, {"ULICA", "Leśna"}}
            << QStringList{"Adres: zapisano „Polna 1”, wpisano „Leśna 2”"};
        QTest::newRow("the age and its text both changed")
            << QVariantMap{{"WIEK", 5.0}, {"WIEKTEKST", "5"}} << QVariantMap{{"WIEK", 7.0}, {"WIEKTEKST", "7"}}
            << QStringList{"Wiek: zapisano „5”, wpisano „7”"};
        QTest::newRow("the age's text alone changed")
            << QVariantMap{{"WIEK", 9.5}, {"WIEKTEKST", "9,5"}} << QVariantMap{{"WIEK", 9.5}, {"WIEKTEKST", "9,50"}}
            << QStringList{"Wiek: zapisano „9,5”, wpisano „9,50”"};
    }
    void eachFieldOnceInReadingOrder() {
        QFETCH(QVariantMap, zapisany);
        QFETCH(QVariantMap, wpisane);
        QFETCH(QStringList, linie);
        for (const bool widok : {true, false}) {
            const WidokMiejscOdmowy wlasny;
            sql::ustawWidokOdmowyPoprawki(widok ? &wlasny : nullptr);
            const auto koniec = qScopeGuard([] { NazywajPolaOdmow(); });
            sql::OdmowaWiersza w{QStringLiteral("tabela"), 1, false, WierszOpisuOdmowy(zapisany), wpisane, {}, {}};
            w.razem.insert(QStringLiteral("wiektekst"), QStringLiteral("wiek"));
            const QStringList podane = test::LinieOdmowy(sql::OpisOdmowyPoprawki({QStringLiteral("polaczenie"), {w}}));
            if (widok) {
                QCOMPARE(podane, linie);
            } else {
                // without the desktop's view, by the columns' names, the age once all the same
                QCOMPARE(podane.size(), QTest::currentDataTag() == QLatin1String("two columns of one box") ? 2 : linie.size());
            }
        }
    }
};

TAVREL_TEST(OpisOdmowyTest)
#include "test_opis_odmowy.moc"
