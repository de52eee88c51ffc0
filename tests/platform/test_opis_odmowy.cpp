// A refused correction worded by the database layer from plain values: the stored values
// beside what was typed, each column as the view tells it (the desktop's reads the window's
// boxes; without one the list's captions stand), no value and an empty text as one.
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
};

TAVREL_TEST(OpisOdmowyTest)
#include "test_opis_odmowy.moc"
