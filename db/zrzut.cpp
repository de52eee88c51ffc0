/*
 * Lists a year's schemas on the server, dumps them with pg_dump and writes the text that tells how
 * to restore them. SchematyRoku supplies the names that the other two functions take. The dump
 * blocks the calling thread until pg_dump ends or times out, and every failure is thrown as an
 * error.
 */
#include "db/zrzut.h"

#include "core/globals.h"
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/zapis_pliku.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <QProcess>

namespace tavrel::db {

QStringList SchematyRoku(int rok) {
    const sql::Database& stale = g().BazaStale;
    if (!stale.isOpen() || stale.silnik() != sql::Silnik::PostgreSQL) return {};
    // The constants schema comes first and the year's schemas follow in name order. For 2024 the
    // pattern is %piw2024%, and the contains test keeps a name from being listed twice.
    QStringList s{sql::nazwaSchematu(stale.path())};
    for (const sql::Row& r :
         stale.select(QStringLiteral("SELECT schema_name FROM information_schema.schemata WHERE schema_name LIKE ? "
                                     "ORDER BY schema_name"),
                      {QStringLiteral("%piw") + QString::number(rok) + u'%'}))
        if (!s.contains(r.text(QStringLiteral("schema_name")))) s << r.text(QStringLiteral("schema_name"));
    return s;
}

void ZrzucSchematy(const QStringList& schematy, const QString& plik) {
    const auto serwer = sql::serwer();
    if (!serwer) throw Blad(nr::Inny, QStringLiteral("Dane nie są przechowywane na serwerze."));
    QStringList a{QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"), QStringLiteral("--file"), plik,
                  QStringLiteral("--host"), serwer->host, QStringLiteral("--port"), QString::number(serwer->port)};
    if (!serwer->uzytkownik.isEmpty()) a << QStringLiteral("--username") << serwer->uzytkownik;
    // The names are quoted so that pg_dump takes them as they stand, never as a pattern.
    for (const QString& s : schematy) a << QStringLiteral("--schema") << u'"' + s + u'"';
    // With no password prompt allowed, pg_dump fails at once instead of waiting for an answer
    // nobody can type.
    a << QStringLiteral("--no-password") << QStringLiteral("--dbname") << serwer->baza;
    QProcess p;
    p.start(QStringLiteral("pg_dump"), a);
    if (!p.waitForStarted(10000)) throw Blad(nr::BladNarzedziaSerwera, QStringLiteral("Nie można uruchomić programu pg_dump."));
    // The limit is 30 minutes (1,800,000 ms). A timeout, a crash and a non-zero exit code all take
    // the same path.
    if (!p.waitForFinished(30 * 60 * 1000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        // After a timeout pg_dump may still be running, so it is stopped and waited for before its
        // messages are read and its file removed; a process that has already ended is unaffected.
        p.kill();
        p.waitForFinished(5000);
        const QString bledy = QString::fromLocal8Bit(p.readAllStandardError()).simplified();
        // What pg_dump wrote before it failed is no dump: it goes, and a full disk is said so.
        QFile::remove(plik);
        if (bledy.contains(QLatin1String("No space left")) || bledy.contains(QLatin1String("Disk quota")))
            throw zapis::BladZapisu(plik, ENOSPC);
        throw Blad(nr::BladNarzedziaSerwera, QStringLiteral("pg_dump: ") + bledy);
    }
    // A zero exit code alone is not taken as proof that the file exists.
    if (!QFileInfo(plik).isFile()) throw Blad(nr::DostepDoPliku, QStringLiteral("Nie zapisano pliku ") + plik);
    zapis::NaDysk(plik);
}

QString InstrukcjaOdtworzenia(const QString& plikZrzutu, const QStringList& schematy) {
    const auto serwer = sql::serwer();
    // Without a server the text still comes out, with a placeholder for the database name.
    const QString baza = serwer ? serwer->baza : QStringLiteral("<baza>");
    QString t = QStringLiteral(
        "Archiwum baz danych przechowywanych na serwerze PostgreSQL\r\n"
        "\r\n"
        "Plik %1 zawiera zrzut (pg_dump) schematów:\r\n").arg(plikZrzutu);
    for (const QString& s : schematy) t += QStringLiteral("  ") + s + QStringLiteral("\r\n");
    // Both values go into one arg call, so a percent sign in the file name is not taken for a
    // placeholder; %1 is filled in at both places.
    t += QStringLiteral(
             "\r\n"
             "Odtworzenie (administrator serwera):\r\n"
             "1. Zatrzymaj pracę programu na wszystkich stanowiskach.\r\n"
             "2. Usuń schematy, które mają zostać zastąpione, np.:\r\n"
             "     psql -d %1 -c 'DROP SCHEMA \"<schemat>\" CASCADE'\r\n"
             "   (albo odtwórz do nowej, pustej bazy danych).\r\n"
             "3. Wczytaj zrzut:\r\n"
             "     psql -v ON_ERROR_STOP=1 -d %1 -f %2\r\n"
             "4. Uruchom program; bazy tego roku i baza stałych wrócą do stanu z chwili archiwizacji.\r\n")
             .arg(baza, plikZrzutu);
    return t;
}

}  // namespace tavrel::db
