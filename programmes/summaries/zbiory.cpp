#include "programmes/summaries/zbiory.h"

#include "programmes/summaries/reguly.h"

namespace tavrel::zestawienia {

using sql::Database;

namespace {
QString klucz(const QString& a, const QString& b) { return Klucz(a) + QChar(0x1f) + Klucz(b); }
}  // namespace

ZbiorLiczacy::ZbiorLiczacy(QString tabela, QString pole, QString pole2)
    : tabela(std::move(tabela)), pole(std::move(pole)), pole2(std::move(pole2)) {}

void ZbiorLiczacy::wczytaj(const sql::Database& robot) {
    klucze.clear();
    nowe.clear();
    QString kolumny = Database::q(pole);
    if (!pole2.isEmpty()) kolumny += QStringLiteral(", ") + Database::q(pole2);
    for (const sql::Row& w : robot.select(QStringLiteral("SELECT %1 FROM %2").arg(kolumny, Database::q(tabela))))
        klucze.insert(klucz(w.value(0).toString(), pole2.isEmpty() ? QString() : w.value(1).toString()));
}

bool ZbiorLiczacy::ma(const QString& wartosc, const QString& wartosc2) const {
    return klucze.contains(klucz(wartosc, wartosc2));
}

bool ZbiorLiczacy::dodaj(const QString& wartosc, const QString& wartosc2) {
    const QString k = klucz(wartosc, wartosc2);
    if (klucze.contains(k)) return false;
    klucze.insert(k);
    nowe.append({wartosc, wartosc2});
    return true;
}

void ZbiorLiczacy::zapisz(const sql::Database& robot) {
    if (nowe.isEmpty()) return;
    robot.transaction([&] {
        for (const auto& [a, b] : nowe) {
            QVariantMap w{{pole, a}};
            if (!pole2.isEmpty()) w.insert(pole2, b);
            robot.insert(tabela, w);
        }
    });
    nowe.clear();
}

}  // namespace tavrel::zestawienia
