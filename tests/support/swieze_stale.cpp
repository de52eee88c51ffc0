#include "support/swieze_stale.h"

#include "db/deklaracje_tabel.h"
#include "db/tabele.h"
#include "platform/errors.h"
#include "platform/sql/lacze_serwera.h"
#include "support/serwer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tavrel::test {

namespace {

sql::Database staleProgramu(const QString& path) {
    sql::Database d = sql::Database::create(path);
    db::utworzBrakujaceTabele(d, db::tabeleStale());
    return d;
}

// The pattern's folder, for the process's whole run.
const QTemporaryDir& folderWzoru() {
    static const QTemporaryDir f;
    return f;
}

// The pattern on this disk, or on the server its schema (tavrel_test_… is left alone by the
// fixtures' fresh starts; a child process of a test, in its parent's database, has its own);
// empty when it could not be made.
QString wzor(bool naSerwerze) {
    static QString plik, schemat;
    QString& w = naSerwerze ? schemat : plik;
    if (w.isEmpty()) {
        const QString p =
            folderWzoru().path() + (naSerwerze ? QStringLiteral("/tavrel_test_wzor_%1_stale.mdb")
                                                     .arg(QCoreApplication::applicationPid())
                                               : QStringLiteral("/Stale.mdb"));
        try {
            staleProgramu(p).close();
        } catch (const Blad&) {
            return {};
        }
        w = naSerwerze ? sql::nazwaSchematu(p) : p;
    }
    return w;
}

}  // namespace

sql::Database SwiezeStale(const QString& path) {
    if (naSerwerze() && sql::naSerwerze(path)) {
        const QString schemat = sql::nazwaSchematu(path);
        if (wezSchemat(schemat)) return sql::Database::open(path);
        sql::Database d = wezSzablonowy(schemat) ? sql::Database::open(path) : staleProgramu(path);
        zachowajSchemat(schemat, [] { return wzor(true); });
        return d;
    }
    // A local database while the server is set is not one of the fixtures' constants.
    if (sql::serwer() || !folderWzoru().isValid() || QFileInfo::exists(path) || !QFileInfo(path).absoluteDir().exists() ||
        wzor(false).isEmpty() || !QFile::copy(wzor(false), path))
        return staleProgramu(path);
    return sql::Database::open(path);
}

void StaleSzablonu(const QString& folder) {
    staleProgramu(plikSzablonu(folder, QStringLiteral("stale"))).close();
}

}  // namespace tavrel::test
