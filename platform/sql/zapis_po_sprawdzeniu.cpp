#include "platform/sql/zapis_po_sprawdzeniu.h"

#include "platform/sql/bez_kolejki_do_zapisu.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/database.h"
#include "platform/sql/miejsca_bazy.h"

#include <QElapsedTimer>
#include <QVariant>

namespace tavrel::sql {

namespace {

// Waits, holding nothing, until no other workstation's save holds the server database `d`
// (the lock every save takes exclusively for its transaction, under the schema's name).
// The lock is taken in the mode the waiters share by a statement of its own, outside a
// transaction, so it goes with the statement's end whatever ends it (inside one this
// session holds the lock already, and is granted it at once); asked without waiting first,
// since most often nobody saves.
void poZapisachInnych(const Database& d) {
    const QVariantList klucz{nazwaSchematu(d.path())};
    if (d.scalar(QStringLiteral("SELECT pg_try_advisory_xact_lock_shared(hashtext(?))"), klucz).toBool()) return;
    d.ustawienie(QStringLiteral("SET lock_timeout = %1").arg(czekanieMs()));
    d.blokada(QStringLiteral("SELECT pg_advisory_xact_lock_shared(hashtext(?))"), klucz);
}

}  // namespace

void zapiszPoSprawdzeniu(const Database& d, const std::function<bool()>& wolno, const std::function<void()>& transakcja) {
    QElapsedTimer czas;
    czas.start();
    // The first try needs no check of its own: its transaction checks, holding the lock.
    for (bool pierwszy = true; d.silnik() == Silnik::PostgreSQL && czas.elapsed() < czekanieMs(); pierwszy = false) {
        if (!pierwszy) {
            poZapisachInnych(d);
            if (!wolno()) return;
        }
        try {
            const BezKolejkiDoZapisu bezKolejki;
            d.transaction(transakcja);
            return;
        } catch (const ZapisInnegoTrwa&) {
        }
    }
    d.transaction(transakcja);
}

}  // namespace tavrel::sql
