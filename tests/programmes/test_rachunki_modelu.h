// What the tests of the bill editor's model share: a stored bill row made of given values,
// the two surcharges of one section that exclude each other, and a model's refusals shown
// as its window shows them.
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/edytor_rachunku.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTest>
#include <QVariantMap>

namespace tavrel::test {

// A bill's boxes and their texts, in the order typed or expected.
using Zapisy = QList<QPair<QString, QString>>;

// The refusals the model `m` gives as the keys go in shown by their boxes, as its window
// shows them (PokazOdmowe), so that a recorder keeps them.
inline void OdmowyJakWOknie(rozliczenia::PolaRachunku& m) {
    QObject::connect(&m, &rozliczenia::PolaRachunku::odmowa, &m, [](const Odmowa& o) { msg::ask(o.okno); });
}

// A stored bill row with the values given (every other column missing).
inline sql::Row WierszRachunku(const QVariantMap& v) {
    QSqlRecord r;
    for (auto it = v.begin(); it != v.end(); ++it) {
        QSqlField f(it.key(), it.value().metaType());
        f.setValue(it.value());
        r.append(f);
    }
    return sql::Row(r);
}

// Services of 100,00 typed into `uslugi`: the 15 % surcharge of the section (its boxes
// ending in `sekcja`) ticked adds 15,00 to `razem`; the 20 % one ticked unticks it and adds
// 20,00 instead.
inline void DoplatyWykluczajaSie(rozliczenia::ModelRachunku& m, const QString& uslugi, const QString& sekcja,
                                 const QString& razem) {
    m.ustaw(uslugi, "100,00");
    m.zaznacz("CheckPlus15" + sekcja, true);
    QCOMPARE(m.tekst("TextUslugiPlus15" + sekcja), QStringLiteral("15,00"));
    QCOMPARE(m.tekst(razem), QStringLiteral("115,00"));
    m.zaznacz("CheckPlus20" + sekcja, true);
    QVERIFY(!m.zaznaczone("CheckPlus15" + sekcja));
    QCOMPARE(m.tekst("TextUslugiPlus15" + sekcja), QString());
    QCOMPARE(m.tekst("TextUslugiPlus20" + sekcja), QStringLiteral("20,00"));
    QCOMPARE(m.tekst(razem), QStringLiteral("120,00"));
}

}  // namespace tavrel::test
