/*
 * Compacts the working database by copying it to the spare file and from there back over itself,
 * each time through a temporary file that is renamed into place. DefragRobotPrzyStarcie decides
 * from a PARAMETRY row whether this start needs it and calls DefragRobot. The shared handle
 * g().BazaRobot is dropped before the copying and opened again afterwards, on failure too when the
 * file exists.
 */
#include "db/defrag.h"

#include "core/globals.h"
#include "db/instalacja.h"
#include "db/maszyneria.h"
#include "db/widok_komunikatow.h"
#include "platform/places.h"
#include "platform/zapis_pliku.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace tavrel::db {

namespace {

const QString Nazwa = QStringLiteral("Robot.mdb");

// The file counts only under its exact name, letter case included.
bool jest(const QString& lokalna) {
    const QFileInfo fi(lokalna);
    return fi.isFile() && fi.fileName() == Nazwa;
}

void usun(const QString& lokalna) {
    if (QFileInfo::exists(lokalna) && !QFile::remove(lokalna))
        throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(lokalna));
}

// A compacted copy of `zrodlo` takes the place of `cel` only once it is complete.
void kompaktuj(const QString& zrodlo, const QString& cel) {
    // The temporary file lies beside the target, as Robot.mdb.nowy, so the rename stays within one
    // folder. A leftover of a broken run is removed first.
    const QString tymczasowy = cel + QStringLiteral(".nowy");
    usun(tymczasowy);
    try {
        sql::Database::open(zrodlo).compactInto(tymczasowy);
    } catch (...) {
        QFile::remove(tymczasowy);
        throw;
    }
    // The copy takes the name in one step: the database is never without its file.
    if (::rename(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(cel).constData()) != 0) {
        // Saved at once, since removing the temporary file may change errno.
        const int e = errno;
        QFile::remove(tymczasowy);
        throw zapis::BladZapisu(cel, e);
    }
}

}  // namespace

bool DefragRobot(const QString& plik, const QString& kopia) {
    const QString robot = places::local(plik);
    const QString zapas = places::local(kopia + Nazwa);
    try {
        if (!jest(robot)) {
            if (jest(zapas)) {
                kompaktuj(zapas, robot);
                g().BazaRobot = sql::Database::open(robot);
            } else {
                powiedz::ostrzezenie(QStringLiteral("Brak tymczasowej bazy roboczej!\nZamknij program i zainstaluj najnowszą "
                                                "aktualizację!\nSkontaktuj się z programistą: ") +
                                     MailPomocy(),
                                 QStringLiteral("OSTRZEŻENIE"));
            }
        }
        // The path must be read before the next line drops the handle; with no database open, the
        // path from the parameter serves.
        const QString otwarta = g().BazaRobot.isOpen() ? g().BazaRobot.path() : robot;
        g().BazaRobot = sql::Database();
        kompaktuj(robot, zapas);
        bool gotowe = false;
        if (jest(zapas)) {
            // Should this second pass fail, the working file is still the old one, as only the
            // final rename replaces it.
            kompaktuj(zapas, robot);
            gotowe = true;
        } else {
            powiedz::ponowienie(
                QStringLiteral("Defragmentacja bazy roboczej chwilowo niemożliwa! Zrestartuj komputer i spróbuj ponownie!"));
        }
        g().BazaRobot = sql::Database::open(otwarta);
        return gotowe;
    } catch (const Blad&) {
        // A failure may come while the handle is dropped; the program gets its database back if
        // the file exists. An error in this second opening is swallowed, so the result stays a
        // plain false.
        if (!g().BazaRobot.isOpen() && jest(robot)) {
            try {
                g().BazaRobot = sql::Database::open(robot);
            } catch (const Blad&) {
            }
        }
        return false;
    }
}

void DefragRobotPrzyStarcie(const QDate& dzis) {
    const sql::Database& stale = g().BazaStale;
    const int miesiac = dzis.month();
    const auto wiersz = stale.first(QStringLiteral("SELECT %1 AS r, PARAM1, PARAM3 FROM PARAMETRY WHERE KLUCZ = ?").arg(stale.id()),
                                    {QStringLiteral("DefragRobo")});
    if (!wiersz) {
        stale.exec(QStringLiteral("INSERT INTO PARAMETRY (KLUCZ, PARAM1, PARAM3) VALUES (?, ?, ?)"),
                   {QStringLiteral("DefragRobo"), miesiac, true});
        return;
    }
    const QString param1 = wiersz->text(QStringLiteral("PARAM1")).trimmed();
    // An empty or non-numeric PARAM1 gives 0, which equals no month and so leads to compaction.
    // With PARAM3 off, a stored 5 skips the work in May; in June it is done and 6 is stored.
    const int ostatni = param1.isEmpty() ? 0 : param1.toInt();
    if (!wiersz->value(QStringLiteral("PARAM3")).toBool() && ostatni == miesiac) return;
    {
        Klepsydra klepsydra;
        DefragRobot();
    }
    // The month is stored whatever DefragRobot returned. The row is found by the row id read as
    // the first column above.
    stale.exec(QStringLiteral("UPDATE PARAMETRY SET PARAM1 = ? WHERE %1 = ?").arg(stale.id()), {miesiac, wiersz->value(0)});
}

}  // namespace tavrel::db
