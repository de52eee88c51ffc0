#include "programmes/summaries/zbiory.h"

#include "programmes/summaries/reguly.h"

namespace tavrel::zestawienia {

using sql::Database;

namespace {
// A set of one column keeps the value's key alone (no second part to build per value).
QString klucz(const QString& a, const QString& b, bool dwa) { return dwa ? Klucz(a) + QChar(0x1f) + Klucz(b) : Klucz(a); }
}  // namespace

ZbiorLiczacy::ZbiorLiczacy(QString tabela, QString pole, QString pole2)
    : tabela(std::move(tabela)), pole(std::move(pole)), pole2(std::move(pole2)) {}

void ZbiorLiczacy::wczytaj(const sql::Database& robot) {
    klucze.clear();
    nowe.clear();
    QString kolumny = Database::q(pole);
    if (!pole2.isEmpty()) kolumny += QStringLiteral(", ") + Database::q(pole2);
    for (const sql::Row& w : robot.select(QStringLiteral("SELECT %1 FROM %2").arg(kolumny, Database::q(tabela))))
        klucze.insert(klucz(w.value(0).toString(), pole2.isEmpty() ? QString() : w.value(1).toString(), !pole2.isEmpty()));
}

bool ZbiorLiczacy::ma(const QString& wartosc, const QString& wartosc2) const {
    return klucze.contains(klucz(wartosc, wartosc2, !pole2.isEmpty()));
}

bool ZbiorLiczacy::dodaj(const QString& wartosc, const QString& wartosc2) {
    const QString k = klucz(wartosc, wartosc2, !pole2.isEmpty());
    const qsizetype przed = klucze.size();
    klucze.insert(k);
    if (klucze.size() == przed) return false;
    nowe.append({wartosc, wartosc2});
    return true;
}

void ZbiorLiczacy::zapisz(const sql::Database& robot) {
    if (nowe.isEmpty()) return;
    QStringList kolumny{pole};
    if (!pole2.isEmpty()) kolumny << pole2;
    QList<QVariantList> wiersze;
    wiersze.reserve(nowe.size());
    for (const auto& [a, b] : nowe) wiersze.append(pole2.isEmpty() ? QVariantList{a} : QVariantList{a, b});
    robot.insertAll(tabela, kolumny, wiersze);
    nowe.clear();
}

}  // namespace tavrel::zestawienia
