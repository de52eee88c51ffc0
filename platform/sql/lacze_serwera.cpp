#include "platform/sql/lacze_serwera_p.h"

#include "platform/errors.h"
#include "platform/sql/akt.h"
#include "platform/sql/bledy_silnika.h"
#include "platform/sql/brak_polaczenia.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/kolacja_polska.h"
#include "platform/sql/niemy_serwer_p.h"
#include "platform/sql/opis_polaczenia.h"
#include "platform/sql/polecenia_serwera_p.h"
#include "platform/sql/proba_polaczenia.h"
#include "platform/sql/pytanie_o_blokade.h"
#include "platform/sql/rodzaj_polecenia.h"
#include "platform/sql/slowa_utraty_p.h"
#include "platform/sql/stan_lacza_p.h"
#include "platform/sql/ustawienia_serwera.h"
#include "platform/sql/ustawienia_serwera_p.h"
#include "platform/sql/watek_polaczenia_p.h"

#include <QSet>
#include <QSqlDatabase>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tavrel::sql {

namespace {

// The description of the link that asks whether the server set lives (opisPytania).
QByteArray opisPytaniaSerwera(const Serwer& s) {
    QString opcje;
    try {
        opcje = opcjePolaczenia(s);
    } catch (const Blad&) {
    }
    return opisPytania(s, opcje);
}

// A call over a link as its cut, its cancellation and the watch's questions reach it: its
// connection's thread, its number there, the server it goes to and the server's process of
// its link. The description of the questions' link (and the question whether that process
// waits for a lock) is made the first time a question needs it, on whichever thread asks:
// most calls end long before anything is asked, and the description is a few dozen pieces
// of text put together.
struct WywolanieNaLaczu {
    std::shared_ptr<WatekPolaczenia> watek;
    NumerWywolania numer;
    Serwer serwer;
    int proces = 0;

    const QByteArray& opis() {
        std::call_once(opisRaz, [this] { opis_ = opisPytaniaSerwera(serwer); });
        return opis_;
    }
    bool zablokowane() {
        std::call_once(blokadaRaz, [this] { pytanieOBlokade_ = pytanieOBlokade(opis(), proces); });
        return pytanieOBlokade_();
    }

private:
    std::once_flag opisRaz, blokadaRaz;
    QByteArray opis_;
    std::function<bool()> pytanieOBlokade_;
};

}  // namespace

KoniecCzekania naLaczu(const QString& name, Oczekiwanie co, std::function<void()> praca, bool* zostawione) {
    if (zostawione) *zostawione = false;
    const std::shared_ptr<WatekPolaczenia> watek = WatekPolaczenia::dla(name);
    // An act one of whose calls was given up sends nothing more: its call ends at once as
    // that one did, and a transaction standing on this link has its link cut, so that the
    // server undoes it rather than keep it for a later commit.
    if (const auto porzucony = aktPorzucony()) {
        if (wTransakcji(name)) {
            watek->utnijLacze();
            oznaczZerwane(name);
        }
        return *porzucony;
    }
    auto s = serwer();
    zapomnijPrzerwanie(name);
    Wezwanie jak;
    // (the call's number, for a cut or a cancellation to reach that call alone)
    const auto w = std::make_shared<WywolanieNaLaczu>();
    w->watek = watek;
    jak.uruchom = [w](std::function<void()> f) { return w->watek->zlec(std::move(f), &w->numer); };
    // Every call here holds what it shares with its caller by value: one that does not end
    // once cut (a connection being made, a statement queued behind one) is left to its thread.
    jak.porzucalne = true;
    if (!s) return czekajNaSerwer(Serwer{}, co, std::move(praca), jak, zostawione);
    w->serwer = std::move(*s);
    if (!odpowiada(w->serwer, [w] { return w->opis(); })) {
        oznaczNiemego(name);
        oznaczAktPorzucony(KoniecCzekania::Niemy);
        return KoniecCzekania::Niemy;
    }
    // The server is known mute from the moment the question finds it so, not only once this
    // call has returned: a call made meanwhile (on another thread, a link opened again) then
    // ends at once instead of trying the mute server for a connection's whole timeout.
    jak.zyje = [w] {
        const bool tak = serwerOdpowiada(w->opis());
        if (!tak) oznaczNiemego(QString());
        return tak;
    };
    // A connection being made is bounded by its connect timeout, and by the server's silence
    // and the bound of a statement as any call: it cannot be cut, so it is left.
    jak.granicaMs = granicaPoleceniaMs();
    if (co != Oczekiwanie::Polaczenie) {
        // A call over a link is cut by ending the link under it (the blocked call then
        // returns at once), or first cancelled on the server past its bound.
        jak.utnij = [w] { w->watek->utnijWywolanie(w->numer); };
        // Cut at once only when it runs and nothing can be asked; a call not begun may begin
        // during the moment before its cut (and is cut then), one ended is seen ended.
        jak.anulujNaSerwerze = [w] { return w->watek->anulujPolecenie(w->numer, w->opis()) != Anulowanie::BezLacza; };
        // A statement that takes long may be waiting for another workstation's lock (a row or
        // a table it holds): the server is asked, so that the window says so.
        if (const int proces = watek->procesSerwera(); co == Oczekiwanie::Polecenie && proces > 0) {
            w->proces = proces;
            jak.blokada = [w] { return w->zablokowane(); };
        }
    }
    const KoniecCzekania k = czekajNaSerwer(w->serwer, co, std::move(praca), jak, zostawione);
    if (k == KoniecCzekania::Niemy) oznaczNiemego(name);
    oznaczAktPorzucony(k);
    return k;
}

namespace {

// Runs a setting without values on a server connection being set up (several statements
// may be separated by ";").
void ustaw(const QString& name, const QString& sql, const QString& context) {
    const Wynik w = wykonajCzekajac(name, RodzajPolecenia::Ustawienie, sql);
    if (!w.ok) throw bladPolecenia(w, name, RodzajPolecenia::Ustawienie, context);
}

void utworzKolacje(const QString& name) {
    wykonajCzekajac(name, RodzajPolecenia::Ustawienie, QStringLiteral("SET client_min_messages = warning"));
    // Letter case ignored, Polish letters after their base letters, as on SQLite.
    const QString sql = QStringLiteral(
        "CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = 'pl-u-ks-level2', deterministic = false)")
                            .arg(KolacjaSerwera);
    const Wynik w = wykonajCzekajac(name, RodzajPolecenia::Ustawienie, sql);
    if (w.ok) return;
    if (koniecPolecenia(w) != KoniecPolecenia::Odmowa) throw bladPolecenia(w, name, RodzajPolecenia::Ustawienie, KolacjaSerwera);
    // Another workstation made it at the same moment.
    const Wynik jest = wykonajCzekajac(name, RodzajPolecenia::Odczyt,
                                       QStringLiteral("SELECT 1 FROM pg_collation WHERE collname = 'tavrel_pl'"));
    if (jest.ok && !jest.wiersze.isEmpty()) return;
    throw bladSilnika(w.blad, QStringLiteral("tavrel_pl"));
}

// What a connection's making brought back.
struct Otwarcie {
    bool otwarta = false;
    QSqlError blad;
};

}  // namespace

QString polaczSerwer(const QString& sciezkaWyszukiwania) {
    const auto s = serwer();
    if (!s) throw bladSerwera(QStringLiteral("nie wskazano serwera"));
    QString name = zPuli();
    if (!name.isEmpty()) {
        // (named anew as well: a link that stood in a transaction as the operator logged in
        // kept the name it had)
        const Wynik w = wykonajCzekajac(name, RodzajPolecenia::Ustawienie,
                                        QStringLiteral("SET search_path TO %1; SET lock_timeout = %2; "
                                                       "SET default_transaction_read_only = off; SET application_name = %3")
                                            .arg(sciezkaWyszukiwania)
                                            .arg(czekanieMs())
                                            .arg(literal(nazwaLaczy())));
        if (w.ok) {
            zapamietajLacze(name, sciezkaWyszukiwania);
            return name;
        }
        // A pooled link the server left unanswered (its process stuck, the clerk's cut) ends
        // the call so: no new link is tried for an act given up. A pooled link lost, or
        // refused, gives way to a new one.
        const KoniecPolecenia k = koniecPolecenia(w);
        if (k == KoniecPolecenia::Przerwane || k == KoniecPolecenia::Niemy) {
            const Blad b = bladPolecenia(w, name, RodzajPolecenia::Ustawienie, s->baza);
            zamknijSerwerowe(name);
            throw b;
        }
        zamknijSerwerowe(name);
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw bladSerwera(QStringLiteral("brak sterownika PostgreSQL (pakiet libqt6sql6-psql)"));
    const QString opcje = opcjePolaczenia(*s);
    name = nowaNazwa();
    // Until a link to the server has stood (the start), the clerk sees the wait for a server
    // slow to answer; a server that did not answer the trial link is not asked a second time.
    std::optional<ProbaPolaczenia> czekanie;
    if (!laczeStalo()) czekanie.emplace(*s, opcje, granicaPoleceniaMs());
    if (czekanie && czekanie->blad())
        throw Blad(nr::BrakPolaczenia, opisBrakuPolaczenia(*s, *czekanie->blad(), {}, plikHasel()));
    zakonczPrzyWyjsciu();
    WatekPolaczenia::nowy(name);
    const auto otwarcie = std::make_shared<Otwarcie>();
    const KoniecCzekania k = naLaczu(name, Oczekiwanie::Polaczenie, [name, s = *s, opcje, otwarcie] {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(s.host);
        db.setPort(s.port);
        db.setDatabaseName(s.baza);
        db.setUserName(s.uzytkownik);
        db.setConnectOptions(opcje);
        const KomunikatyBibliotekiBezTlumaczenia angielskie;
        otwarcie->otwarta = db.open();
        if (!otwarcie->otwarta) otwarcie->blad = db.lastError();
        poOtwarciu(name, db);
    });
    if (k != KoniecCzekania::Zrobione) {
        zamknijSerwerowe(name);
        throw bladKonca(k, Utracone::NicDoZapisu);
    }
    if (!otwarcie->otwarta) {
        zamknijSerwerowe(name);
        const QSqlError& e = otwarcie->blad;
        throw Blad(nr::BrakPolaczenia,
                   opisBrakuPolaczenia(*s, e.databaseText() + u'\n' + e.driverText(), e.nativeErrorCode(), plikHasel()));
    }
    oznaczLaczeStalo();
    try {
        // Made once in each database this process links to (a database the tests switch to
        // as much as the one the program starts with); a failure (the link lost as it was
        // made) is not kept, so that the next link tries again.
        static std::mutex kolacjeM;
        static QSet<QString> kolacje;
        const QString gdzie = s->host + u'\n' + QString::number(s->port) + u'\n' + s->baza;
        bool jest = false;
        {
            const std::lock_guard<std::mutex> l(kolacjeM);
            jest = kolacje.contains(gdzie);
        }
        if (!jest) {
            utworzKolacje(name);
            const std::lock_guard<std::mutex> l(kolacjeM);
            kolacje.insert(gdzie);
        }
        ustaw(name,
                QStringLiteral("SET standard_conforming_strings = on; SET client_min_messages = warning; "
                               "SET search_path TO %1; SET lock_timeout = %2")
                    .arg(sciezkaWyszukiwania)
                    .arg(czekanieMs()),
                s->baza);
    } catch (...) {
        zamknijSerwerowe(name);
        throw;
    }
    zapamietajLacze(name, sciezkaWyszukiwania);
    return name;
}

}  // namespace tavrel::sql
