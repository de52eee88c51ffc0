// Databases as the upgrade tests of the month files and registers meet them: a file of an
// older version (today's tables less some tables and columns, some columns in another
// form), and a file another workstation holds locked in a write.
#pragma once
#include "db/maszyneria.h"
#include "platform/sql/database.h"
#include "platform/places.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <utility>

namespace tavrel::test {

using Tabele = QList<std::pair<QString, QList<sql::Column>>>;

// Table `t` of an older version: without the columns `usun`, the columns `zmien` names
// declared as given there.
inline sql::Table StaraTabela(sql::Table t, const QStringList& usun, const QList<sql::Column>& zmien = {}) {
    QList<sql::Column> k;
    for (sql::Column c : t.columns) {
        if (usun.contains(c.name)) continue;
        for (const sql::Column& z : zmien)
            if (z.name == c.name) c = z;
        k << c;
    }
    t.columns = k;
    return t;
}

// The file `sciezka` made afresh with `tabele` (each its name and today's columns) less the
// tables `bezTabel`, less the columns `bez` names per table, with the columns `inne` names
// ("Tabela.Kolumna") declared as given there.
inline sql::Database StaraBaza(const QString& sciezka, const Tabele& tabele, const QStringList& bezTabel = {},
                               const QMap<QString, QStringList>& bez = {}, const QMap<QString, sql::Column>& inne = {}) {
    QDir().mkpath(QFileInfo(places::local(sciezka)).absolutePath());
    auto b = sql::Database::create(places::local(sciezka));
    for (const auto& [nazwa, kolumny] : tabele) {
        if (bezTabel.contains(nazwa)) continue;
        QList<sql::Column> k;
        for (sql::Column c : kolumny) {
            if (bez.value(nazwa).contains(c.name)) continue;
            const QString klucz = nazwa + '.' + c.name;
            if (inne.contains(klucz)) c = inne[klucz];
            k << c;
        }
        b.createTable({nazwa, k});
    }
    return b;
}

// The two ways a file fails to open for an upgrade: damaged, or locked by another
// workstation (column "zablokowany").
inline void UszkodzonaLubZablokowana() {
    QTest::addColumn<bool>("zablokowany");
    QTest::newRow("damaged") << false;
    QTest::newRow("locked by another workstation") << true;
}

// The file `sciezka` opened by another workstation that holds it in a write (`zapis`) not
// yet committed; a waiting writer gives up after 50 ms.
inline sql::Database ZablokowanaBaza(const QString& sciezka, const QString& zapis) {
    sql::Database::setBusyTimeoutMs(50);
    sql::Database inna = db::OtworzBaze(sciezka);
    inna.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    inna.exec(zapis);
    return inna;
}

}  // namespace tavrel::test
