/*
 * Proposes, checks, writes and deletes the henhouses of a farm. A save runs in two steps:
 * SprawdzKurnik looks at the box texts, then ZapiszKurnik turns them into numbers and writes the
 * row. An empty result of ZapiszKurnik means that the number is taken, which OdmowaKurnika puts
 * into words.
 */
#include "programmes/salmonella/kurnik.h"
#include "platform/sql/poprawki.h"

#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/salmonella/ferma.h"

namespace tavrel::salmonella {

// Gaps are not filled: with henhouses 1, 2 and 5 the proposal is 6. A farm without henhouses gives
// a Null maximum and so 1.
qint64 ProponowanyKurnik(const sql::Database& b, qint64 idFerma) {
    const QVariant max = b.scalar(QStringLiteral("SELECT max(Kurnik) FROM Kurnik WHERE IdFerma = ?"), {idFerma});
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

std::optional<Odmowa> SprawdzKurnik(const QString& kurnik, const QString& obsada) {
    // The number is required: an empty box is no number either.
    if (kurnik.trimmed().isEmpty() || !wspolne::NaCalkowita16(kurnik))
        return OdmowaZwykla(1, QStringLiteral("Nieprawidłowa wartość liczbowa!\rPopraw!"),
                            QStringLiteral("TextKurnik"));
    return SprPoleLiczbowe(obsada, QStringLiteral("TextMaksymalnaObsada"));
}

Odmowa OdmowaKurnika(const QString& kurnik) {
    // The plain box with the exclamation icon.
    Odmowa o = OdmowaZwykla(
        2, QStringLiteral("Kurnik ") + kurnik.trimmed() + QStringLiteral(" już istnieje.\rPopraw!"), QStringLiteral("TextKurnik"));
    o.okno.icon = msg::Icon::Warning;
    return o;
}

std::optional<qint64> ZapiszKurnik(const sql::Database& b, qint64 idFerma, const QString& wni, const QString& kurnik,
                                   const QString& nazwa, const QString& obsada, std::optional<qint64> idKurnik) {
    const auto nr = wspolne::NaCalkowita16(kurnik);
    // SprawdzKurnik has to have passed: a text that is no 16-bit number goes in here as Null, and
    // in SQL Null equals nothing, so the duplicate query could not find it.
    QVariantMap w{{QStringLiteral("IdFerma"), idFerma},
                  {QStringLiteral("WNI"), wni},
                  {QStringLiteral("Kurnik"), nr ? QVariant(*nr) : QVariant()},
                  {QStringLiteral("Nazwa"), nazwa},
                  {QStringLiteral("MaksymalnaObsada"), wspolne::LiczbaLubNull(obsada)}};
    std::optional<qint64> wynik;
    b.transaction([&] {
        if (!idKurnik) {
            // Returning here leaves only the lambda; wynik stays empty and nothing has been
            // written.
            if (b.first(QStringLiteral("SELECT IdKurnik FROM Kurnik WHERE IdFerma = ? AND Kurnik = ?"),
                        {idFerma, w.value(QStringLiteral("Kurnik"))}))
                return;
            // Unlike the henhouse number, IdKurnik is counted over the whole table, not within one
            // farm. It is read in the same transaction as the insert that uses it.
            const QVariant max = b.scalar(QStringLiteral("SELECT max(IdKurnik) FROM Kurnik"));
            wynik = max.isNull() ? 1 : max.toLongLong() + 1;
            w.insert(QStringLiteral("IdKurnik"), *wynik);
            b.insert(QStringLiteral("Kurnik"), w);
        } else {
            sql::ZapiszPoprawkeWedlug(b, QStringLiteral("Kurnik"), QStringLiteral("IdKurnik"), *idKurnik, w);
            wynik = idKurnik;
        }
    });
    return wynik;
}

void UsunKurnik(const sql::Database& b, qint64 idKurnik) {
    b.exec(QStringLiteral("DELETE FROM Kurnik WHERE IdKurnik = ?"), {idKurnik});
}

}  // namespace tavrel::salmonella
