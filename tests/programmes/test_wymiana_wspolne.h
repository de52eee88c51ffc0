// What the tests of the batch window's file side share: a whole file's bytes, and the
// columns that the constants database gains by its upgrade (the vet's number, the
// office's tax number).
#pragma once
#include "katalog_zrodel.h"
#include "core/globals.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tavrel::test {

inline QByteArray czytaj(const QString& sciezka) {
    QFile f(sciezka);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A checked-in file of the tests (tests/programmes/dane), found from the source tree.
inline QString Dane(const QString& nazwa) {
    return QStringLiteral(TAVREL_SOURCE_REPORTS) + QStringLiteral("/../tests/programmes/dane/") + nazwa;
}

inline void KolumnyZAktualizacji() {
    g().BazaStale.addColumn(QStringLiteral("Lekarz"), {QStringLiteral("LekarzNr"), sql::Typ::Text, 10, true});
    g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("NIP"), sql::Typ::Text, 13, true});
}

}  // namespace tavrel::test
