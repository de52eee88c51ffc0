#include "core/robocze.h"

#include "platform/errors.h"
#include "core/globals.h"
#include "core/tabele.h"
#include "platform/messages.h"
#include "platform/places.h"

#include <QFileInfo>

namespace tavrel {

using sql::Database;

void CzyscTabele(const sql::Database& baza, const QString& tabela, bool sprawdz) {
    Zestaw wszystkie(baza, tabela);
    UsunWszystkie(wszystkie);
    if (!sprawdz) return;
    if (!Zestaw(baza, tabela).pusty())
        PokazKomunikat(QStringLiteral("Nieprawidlowa operacja usunięcia! Zamknij program i uruchom ponownie!"));
}

void CzyscTabeleRobot(const QString& tabela) { CzyscTabele(g().BazaRobot, tabela, false); }
void CzyscTabeleStale(const QString& tabela) { CzyscTabele(g().BazaStale, tabela, false); }

void WpiszNaglowki(const QString& naglowek1, const QString& naglowek2, const QString& naglowek3,
                   const QString& naglowek4, const QString& naglowek5, const QString& naglowek6,
                   const QString& naglowek7, const QString& naglowek8) {
    const Database& baza = g().BazaRobot;
    const QStringList wartosci{naglowek1, naglowek2, naglowek3, naglowek4,
                               naglowek5, naglowek6, naglowek7, naglowek8};
    const QVariant pierwszy = baza.scalar(QStringLiteral("SELECT %1 FROM OGOLNE ORDER BY %1 LIMIT 1").arg(baza.id()));
    QVariantMap wiersz;
    for (int i = 0; i < 8; ++i) wiersz.insert(QStringLiteral("Naglowek%1").arg(i + 1), wartosci[i]);
    if (pierwszy.isNull()) baza.insert(QStringLiteral("OGOLNE"), wiersz);
    else baza.update(QStringLiteral("OGOLNE"), pierwszy.toLongLong(), wiersz);
}

void ZbierzMiejscowosci(const QString& prefiks) {
    const Database& robot = g().BazaRobot;
    const QString rok = QString::number(g().DataRobocza.year()).rightJustified(4, u'0');
    try {
        for (int miesiac = 12; miesiac >= 1; --miesiac) {
            const QString plik = places::local(prefiks + rok + QString::number(miesiac).rightJustified(2, u'0') +
                                               QStringLiteral(".mdb"));
            if (!Database::exists(plik)) continue;
            // The month's database is released at the end of each pass, before the next.
            const Database baza = Database::open(plik);
            const auto stada = baza.select(QStringLiteral("SELECT * FROM PARTIAG ORDER BY MiejscowoscPobr"));
            for (const sql::Row& stado : stada) {
                const auto partia = baza.first(QStringLiteral("SELECT * FROM PARTIA WHERE Partia = ?"),
                                               {stado.value(QStringLiteral("Partia"))});
                if (!partia) continue;
                const QVariant miejscowosc = stado.value(QStringLiteral("MiejscowoscPobr"));
                const QVariant piw = partia->value(QStringLiteral("Powiat"));
                const bool jest =
                    robot.first(QStringLiteral("SELECT 1 FROM MiejscowoscPIW WHERE Miejscowosc IS NOT DISTINCT FROM ? AND PIW IS NOT DISTINCT FROM ?"),
                                {miejscowosc, piw})
                        .has_value();
                if (!jest)
                    robot.insert(QStringLiteral("MiejscowoscPIW"),
                                 {{QStringLiteral("Miejscowosc"), miejscowosc}, {QStringLiteral("PIW"), piw}});
            }
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

namespace {
// The first matching row's value as text; `brak` when no row matches.
QString wyszukaj(const QString& tabela, const QString& kolumnaKlucza, const QString& kolumna, const QString& klucz,
                 const QString& brak) {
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
