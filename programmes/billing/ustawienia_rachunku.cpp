/*
 * Keeps one settings record for bills: readers and writers alike take the row of Rachunek that
 * comes first by id. The two savers each build a map of just their own columns and pass it to
 * ZapiszWierszUstawien, so saving one group does not touch the other. OdczytajLinieWystawcy
 * records what a window has read, and a later save of that row is compared with it.
 */
#include "programmes/billing/ustawienia_rachunku.h"

#include "programmes/billing/kwoty_rachunku.h"

namespace tavrel::rozliczenia {

namespace {
const QString Tabela = QStringLiteral("Rachunek");

// Ordered by id exactly as the readers below order it, so the row written is the row read back. No
// row gives nullopt, which sends the caller to insert.
std::optional<qint64> pierwszy(const sql::Database& stale) {
    const auto w = stale.first(QStringLiteral("SELECT ") + stale.idSelect() + QStringLiteral(" FROM Rachunek ORDER BY ") + stale.id());
    if (!w) return std::nullopt;
    return w->value(sql::Wiersz).toLongLong();
}

}  // namespace

void ZapiszWierszUstawien(const sql::Database& stale, const QVariantMap& wartosci) {
    stale.transaction([&] {
        // Compared with what a window here read of the record (the issuer's lines).
        if (const auto id = pierwszy(stale)) sql::ZapiszPoprawke(stale, Tabela, *id, wartosci);
        else stale.insert(Tabela, wartosci);
    });
}

std::optional<UstawieniaRachunku> WczytajUstawieniaRachunku(const sql::Database& stale) {
    const auto w = stale.first(QStringLiteral("SELECT * FROM Rachunek ORDER BY ") + stale.id());
    if (!w) return std::nullopt;
    UstawieniaRachunku u;
    auto tekst = [&](const QString& k) { return w->has(k) ? w->text(k) : QString(); };
    u.miejscowosc = tekst(QStringLiteral("Miejscowosc"));
    u.w = tekst(QStringLiteral("W"));
    u.dojazdStawka = w->has(QStringLiteral("DojazdStawka")) ? w->value(QStringLiteral("DojazdStawka")) : QVariant();
    for (int i = 0; i < 3; ++i) u.nazZuzLek[i] = tekst(QStringLiteral("NazZuzLek%1").arg(i + 1));
    for (int i = 1; i <= 7; ++i) u.linie << tekst(QStringLiteral("W%1").arg(i));
    return u;
}

void ZapamietajUstawieniaRachunku(const sql::Database& stale, const QString& miejscowosc, const QString& w,
                                  const QString& dojazdStawka, const QStringList& nazZuzLek) {
    QVariantMap v{{QStringLiteral("Miejscowosc"), miejscowosc}, {QStringLiteral("W"), w}};
    // A text that is no amount leaves the column out of the map, so the stored rate survives.
    if (const auto k = KwotaZTekstu(dojazdStawka, MiaraPola(QStringLiteral("TextDojazdStawka")))) v.insert(QStringLiteral("DojazdStawka"), k->naDouble());
    for (int i = 0; i < 3; ++i) v.insert(QStringLiteral("NazZuzLek%1").arg(i + 1), nazZuzLek.value(i));
    ZapiszWierszUstawien(stale, v);
}

void ZapiszLinieWystawcy(const sql::Database& stale, const QStringList& linie) {
    QVariantMap v;
    // A list shorter than seven yields empty strings for the rest, so all the W columns are
    // written.
    for (int i = 0; i < 7; ++i) v.insert(QStringLiteral("W%1").arg(i + 1), linie.value(i));
    ZapiszWierszUstawien(stale, v);
}

void OdczytajLinieWystawcy(const sql::Database& stale, sql::WierszeOdczytane& odczyt) {
    QStringList kolumny;
    for (int i = 1; i <= 7; ++i) kolumny << QStringLiteral("W%1").arg(i);
    const auto w = stale.first(QStringLiteral("SELECT %1, %2 FROM Rachunek ORDER BY %3").arg(stale.idSelect(), kolumny.join(u','), stale.id()));
    odczyt.wczytane(stale, Tabela, w ? QList<sql::Row>{*w} : QList<sql::Row>{});
}

int NastepnyNumerRachunku(const sql::Database& rachunki, const QString& tabela) {
    // On an empty table max() is Null, read as 0, so the result is 1; with 41 as the highest it is
    // 42, and gaps below are not filled.
    return rachunki.scalar(QStringLiteral("SELECT max(RachNr) FROM ") + sql::Database::q(tabela)).toInt() + 1;
}

}  // namespace tavrel::rozliczenia
