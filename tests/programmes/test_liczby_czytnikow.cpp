// "NaN", "inf" and "1e19" in the whole-number fields of every reader: each is no whole
// number, so each gets its field's not-a-number answer (never an overflow, never a value
// made up by a conversion that is undefined for it).
#include "db/kolumny.h"
#include "platform/errors.h"
#include "programmes/aujeszky/siedziby_auj.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/plik_partii.h"
#include "programmes/common/probki_kontrole.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/tuberculosis/kolektor_gr.h"
#include "support/testmain.h"

#include <QTest>
#include <functional>
#include <optional>

using namespace tavrel;

namespace {

// What a reader answers: a value, nothing, or a refusal with its number.
QString odpowiedz(const std::function<std::optional<QVariant>()>& czytnik) {
    try {
        const auto v = czytnik();
        return v ? QStringLiteral("wartość ") + v->toString() : QStringLiteral("brak");
    } catch (const Blad& b) {
        return QStringLiteral("błąd %1").arg(b.numer);
    }
}

std::optional<QVariant> opt(const auto& v) {
    if (!v) return std::nullopt;
    return QVariant::fromValue(*v);
}

const QMap<QString, std::function<std::optional<QVariant>(const QString&)>>& czytniki() {
    using R = wspolne::RegulaPola;
    static const QMap<QString, std::function<std::optional<QVariant>(const QString&)>> c{
        {"numer w pliku wyników", [](const QString& t) { return std::optional<QVariant>(wspolne::Calkowita16(t)); }},
        {"pole całkowite 16 pliku partii", [](const QString& t) { return wspolne::WartoscUkladu(t, R::Calkowita16); }},
        {"pole całkowite pliku partii", [](const QString& t) { return wspolne::WartoscUkladu(t, R::Calkowita); }},
        {"numer w ramce", [](const QString& t) { return opt(wspolne::NaCalkowita16(t)); }},
        {"liczba siedziby Aujeszky", [](const QString& t) { return opt(aujeszky::WartoscLiczby(t)); }},
        {"numer próbki serologii", [](const QString& t) { return opt(wspolne::NumerCalkowity(t)); }},
        {"kod obrzęku z kolektora", [](const QString& t) { return std::optional<QVariant>(gruzlica::ObrzekZKodu(t)); }},
        {"zmiana kolumny na liczbę całkowitą",
         [](const QString& t) { return std::optional<QVariant>(db::KonwertujWartosc(t, sql::Typ::Long)); }},
    };
    return c;
}

}  // namespace

class LiczbyCzytnikowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noWholeNumberGetsTheFieldsNotANumberAnswer_data() {
        QTest::addColumn<QString>("czytnik");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("oczekiwana");
        // The field's answer to letters is its not-a-number answer.
        const QMap<QString, QString> nieLiczba{
            {"numer w pliku wyników", "błąd 13"},          {"pole całkowite 16 pliku partii", "błąd 13"},
            {"pole całkowite pliku partii", "brak"},      {"numer w ramce", "brak"},
            {"liczba siedziby Aujeszky", "brak"},         {"numer próbki serologii", "brak"},
            {"kod obrzęku z kolektora", "błąd 13"},       {"zmiana kolumny na liczbę całkowitą", "błąd 3421"},
        };
        for (auto it = nieLiczba.cbegin(); it != nieLiczba.cend(); ++it) {
            QVERIFY2(czytniki().contains(it.key()), qPrintable(it.key()));
            QCOMPARE(odpowiedz([&] { return czytniki()[it.key()]("abc"); }), it.value());
            for (const char* t : {"NaN", "nan", "inf", "-inf", "+INF", "1e19", "-1e19", "1e400"}) {
                // A number that is no oedema code keeps its text, as "11" does.
                const bool kodJakoTekst = it.key() == "kod obrzęku z kolektora" && QByteArray(t).endsWith("1e19");
                QTest::addRow("%s: %s", qPrintable(it.key()), t)
                    << it.key() << QString::fromLatin1(t) << (kodJakoTekst ? "wartość " + QString::fromLatin1(t) : it.value());
            }
        }
        // A number in range still reads (the numbers kept apart from the same readers).
        QTest::newRow("numer w pliku wyników: 12") << "numer w pliku wyników" << "12" << "wartość 12";
        QTest::newRow("pole całkowite pliku partii: 2,5") << "pole całkowite pliku partii" << "2,5" << "wartość 2";
        QTest::newRow("pole całkowite pliku partii: 9e18") << "pole całkowite pliku partii" << "9e18"
                                                           << "wartość 9000000000000000000";
        QTest::newRow("numer w pliku wyników: 40000") << "numer w pliku wyników" << "40000" << "błąd 6";
        QTest::newRow("kod obrzęku z kolektora: 11") << "kod obrzęku z kolektora" << "11" << "wartość 11";
    }
    void noWholeNumberGetsTheFieldsNotANumberAnswer() {
        QFETCH(QString, czytnik);
        QFETCH(QString, tekst);
        QFETCH(QString, oczekiwana);
        QCOMPARE(odpowiedz([&] { return czytniki()[czytnik](tekst); }), oczekiwana);
    }

    // A field of fractions takes no "NaN" or infinity either.
    void fractionFieldsTakeOnlyFiniteNumbers() {
        for (const char* t : {"NaN", "inf", "-inf"}) {
            QVERIFY(!wspolne::WartoscUkladu(QString::fromLatin1(t), wspolne::RegulaPola::Liczba));
            QVERIFY(!wspolne::CzyLiczba(QString::fromLatin1(t), Gramatyka::ZWykladnikiem));
        }
        QCOMPARE(wspolne::WartoscUkladu("1,5", wspolne::RegulaPola::Liczba)->toDouble(), 1.5);
    }
};
TAVREL_TEST(LiczbyCzytnikowTest)

#include "test_liczby_czytnikow.moc"
