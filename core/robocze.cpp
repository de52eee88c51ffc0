/*
 * Empties and fills work tables in BazaRobot and reads single values from BazaStale. The gathering
 * of localities opens up to twelve monthly databases in turn, matches their herd rows to the
 * districts of their batches in memory, and writes only pairs that MiejscowoscPIW does not hold
 * yet. The functions share no state besides the databases reached through g(). Database errors
 * pass to the caller, except in ZbierzMiejscowosci, which catches Blad and shows a box.
 */
#include "core/robocze.h"

#include "platform/errors.h"
#include "core/globals.h"
#include "core/tabele.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace tavrel {

using sql::Database;

void CzyscTabele(const sql::Database& baza, const QString& tabela, bool sprawdz) {
    Zestaw wszystkie(baza, tabela);
    UsunWszystkie(wszystkie);
    if (!sprawdz) return;
    // The check builds a new Zestaw on the table instead of asking the one whose rows were just
    // deleted.
    if (!Zestaw(baza, tabela).pusty())
        PokazKomunikat(QStringLiteral("Nieprawidłowa operacja usunięcia! Zamknij program i uruchom ponownie!"));
}

void CzyscTabeleRobot(const QString& tabela) { CzyscTabele(g().BazaRobot, tabela, false); }

void WpiszNaglowki(const QString& naglowek1, const QString& naglowek2, const QString& naglowek3,
                   const QString& naglowek4, const QString& naglowek5, const QString& naglowek6,
                   const QString& naglowek7, const QString& naglowek8) {
    const Database& baza = g().BazaRobot;
    const QStringList wartosci{naglowek1, naglowek2, naglowek3, naglowek4,
                               naglowek5, naglowek6, naglowek7, naglowek8};
    // The lowest id picks the row to update, so further rows of OGOLNE stay untouched. A null
    // result means the table is empty, and the row is then inserted.
    const QVariant pierwszy = baza.scalar(QStringLiteral("SELECT %1 FROM OGOLNE ORDER BY %1 LIMIT 1").arg(baza.id()));
    QVariantMap wiersz;
    // The position in wartosci decides the column: index 0 goes to Naglowek1 and index 7 to
    // Naglowek8, so the list must keep the order of the parameters.
    for (int i = 0; i < 8; ++i) wiersz.insert(QStringLiteral("Naglowek%1").arg(i + 1), wartosci[i]);
    if (pierwszy.isNull()) baza.insert(QStringLiteral("OGOLNE"), wiersz);
    else baza.update(QStringLiteral("OGOLNE"), pierwszy.toLongLong(), wiersz);
}

void ZbierzMiejscowosci(const QString& prefiks) {
    const Database& robot = g().BazaRobot;
    const QString rok = QString::number(g().DataRobocza.year()).rightJustified(4, u'0');
    // A pair as the work table compares it: letter case ignored, a missing value equal
    // only to a missing one.
    const auto klucz = [](const QVariant& miejscowosc, const QVariant& piw) {
        // The leading mark keeps a null ("0") apart from an empty text ("1") and from the text "0"
        // ("10").
        const auto czesc = [](const QVariant& v) { return v.isNull() ? QStringLiteral("0") : u'1' + v.toString().toUpper(); };
        // Without the separator ("A1B", "C") and ("A", "B1C") would both give "1A1B1C".
        return czesc(miejscowosc) + QChar(0x1f) + czesc(piw);
    };
    // The new pairs are gathered month by month and written in one transaction, those
    // gathered before an error too.
    QList<QPair<QVariant, QVariant>> nowe;
    const auto zapisz = [&] {
        if (nowe.isEmpty()) return;
        robot.transaction([&] {
            for (const auto& [miejscowosc, piw] : nowe)
                robot.insert(QStringLiteral("MiejscowoscPIW"), {{QStringLiteral("Miejscowosc"), miejscowosc}, {QStringLiteral("PIW"), piw}});
        });
    };
    try {
        // Starting from the pairs already in the table lets the gathering run again for the same
        // year without adding them twice.
        QSet<QString> znane;
        for (const sql::Row& w : robot.select(QStringLiteral("SELECT Miejscowosc, PIW FROM MiejscowoscPIW")))
            znane.insert(klucz(w.value(0), w.value(1)));
        // As letter case is ignored in the key, the spelling met first is the one stored, so the
        // latest month's spelling wins among new pairs.
        for (int miesiac = 12; miesiac >= 1; --miesiac) {
            // For the year 2024 and miesiac 3 the name ends in "202403.mdb"; the padding keeps the
            // month at two digits.
            const QString plik = places::local(prefiks + rok + QString::number(miesiac).rightJustified(2, u'0') +
                                               QStringLiteral(".mdb"));
            if (!Database::exists(plik)) continue;
            // The month's database is released at the end of each pass, before the next.
            const Database baza = Database::open(plik);
            const auto stada = baza.select(QStringLiteral("SELECT * FROM PARTIAG ORDER BY MiejscowoscPobr"));
            if (stada.isEmpty()) continue;
            // Each batch's district (the first row of a batch number), read once.
            QHash<QString, QVariant> powiaty;
            for (const sql::Row& p : baza.select(QStringLiteral("SELECT Partia, Powiat FROM PARTIA WHERE Partia IS NOT NULL ORDER BY ") +
                                                 baza.id())) {
                const QString k = p.value(0).toString();
                // The query is ordered by id, so the first row met for a batch has the lowest one.
                // The test is needed because insert would replace its district with that of a
                // later row.
                if (!powiaty.contains(k)) powiaty.insert(k, p.value(1));
            }
            for (const sql::Row& stado : stada) {
                const QVariant partia = stado.value(QStringLiteral("Partia"));
                // A herd with a null Partia, or with a number absent from PARTIA, is skipped. A
                // batch found with a null Powiat still counts and gives a pair with a null PIW.
                const auto p = partia.isNull() ? powiaty.cend() : powiaty.constFind(partia.toString());
                if (p == powiaty.cend()) continue;
                const QVariant miejscowosc = stado.value(QStringLiteral("MiejscowoscPobr"));
                const QString k = klucz(miejscowosc, *p);
                if (znane.contains(k)) continue;
                // Marked as known at once, so the same pair in a later row or month is not queued
                // again.
                znane.insert(k);
                nowe.append({miejscowosc, *p});
            }
        }
        zapisz();
    } catch (const Blad&) {
        // The inner try keeps a second failure, in this write, from leaving the function before
        // the box is shown.
        try {
            zapisz();
        } catch (const Blad&) {
        }
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

namespace {
// The first matching row's value as text; `brak` when no row matches.
QString wyszukaj(const QString& tabela, const QString& kolumnaKlucza, const QString& kolumna, const QString& klucz,
                 const QString& brak) {
    // Table and column names cannot be bound as parameters, so they are quoted into the text,
    // while the key is bound.
    const auto r = g().BazaStale.first(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(Database::q(kolumna), Database::q(tabela), Database::q(kolumnaKlucza)),
        {klucz});
    if (!r) return brak;
    const QVariant v = r->value(0);
    if (v.isNull()) throw BladNull();
    return v.toString();
}
}  // namespace

QString MiastoPIW(const QString& idPiw) {
    return wyszukaj(QStringLiteral("PIW"), QStringLiteral("IDPIW"), QStringLiteral("Miasto"), idPiw, QString(QLatin1String("")));
}

QString WynikChoroby(const QString& kodChoroba) {
    return wyszukaj(QStringLiteral("CHOROBA"), QStringLiteral("KodChoroba"), QStringLiteral("Wynik"), kodChoroba,
                    QStringLiteral("brak"));
}

}  // namespace tavrel
