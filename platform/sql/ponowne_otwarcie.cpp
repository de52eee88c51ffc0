#include "platform/sql/ponowne_otwarcie_p.h"

#include "platform/errors.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/akt.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/lacze_serwera_p.h"
#include "platform/sql/polecenia_serwera_p.h"
#include "platform/sql/rodzaj_polecenia.h"
#include "platform/sql/stan_lacza_p.h"
#include "platform/sql/ustawienia_serwera.h"
#include "platform/sql/watek_polaczenia_p.h"

#include <QSqlDatabase>
#include <memory>

namespace tavrel::sql {

namespace {

// On the connection's thread: the link closed and made again; whether it stands. It is made
// with the options of now, not those it was first opened with: its name then (before the
// login) would leave the link made after a cut or a server's restart without the operator.
bool polaczNaWatku(const QString& name) {
    QSqlDatabase db = bazaSerwera(name);
    if (!db.isValid()) return false;
    if (const auto w = WatekPolaczenia::znajdz(name)) w->ustawLacze(-1);
    db.close();
    if (const auto s = serwer()) {
        try {
            db.setConnectOptions(opcjePolaczenia(*s));
        } catch (const Blad&) {
            // (options refused now were taken when the link was first made: it keeps those)
        }
    }
    const bool otwarta = db.open();
    poOtwarciu(name, db);
    return otwarta;
}

// The settings a link opened again is given, as it had them.
QString ustawieniaLacza(const QString& name) {
    return QStringLiteral("SET standard_conforming_strings = on; SET client_min_messages = warning; "
                          "SET search_path TO %1; SET lock_timeout = %2; SET default_transaction_read_only = %3")
        .arg(schematLacza(name))
        .arg(czekanieMs())
        .arg(tylkoDoOdczytu(name) ? QStringLiteral("on") : QStringLiteral("off"));
}

}  // namespace

bool otworzPonownie(const QString& name) {
    const auto otwarta = std::make_shared<bool>(false);
    const KoniecCzekania k = naLaczu(name, Oczekiwanie::Polaczenie, [name, otwarta] { *otwarta = polaczNaWatku(name); });
    if (k != KoniecCzekania::Zrobione || !*otwarta) return false;
    const Wynik w = wyslijPolecenie(name, RodzajPolecenia::Ustawienie, ustawieniaLacza(name));
    if (!w.ok) return false;
    oznaczOtwartePonownie(name);
    return true;
}

bool otworzNaWatku(const QString& name) {
    if (!polaczNaWatku(name)) return false;
    Wynik w;
    wykonajNaWatku(name, RodzajPolecenia::Ustawienie, ustawieniaLacza(name), false, w);
    if (!w.ok) return false;
    oznaczOtwartePonownie(name);
    return true;
}

void przywrocLacze(const QString& name, Utracone co) {
    if (name.isEmpty()) return;
    if (!zerwane(name) && otwarte(name)) return;
    // (an act one of whose calls was given up past its bound, or by the clerk, says so in each
    // of its later calls, not that the link was lost: the cut was its own)
    const KoniecCzekania porzucony = aktPorzucony().value_or(KoniecCzekania::Niemy);
    if (wTransakcji(name)) throw bladKonca(porzucony, odczytWTransakcji(name) ? Utracone::NicDoZapisu : Utracone::Niezapisane);
    oznaczZerwane(name);
    if (otworzPonownie(name)) return;
    throw bladKonca(porzucony, co);
}

}  // namespace tavrel::sql
