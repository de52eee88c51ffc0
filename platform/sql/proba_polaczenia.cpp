#include "platform/sql/proba_polaczenia.h"

#include "platform/sql/brak_polaczenia.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/opis_polaczenia.h"

#include <QLatin1String>
#include <libpq-fe.h>
#include <memory>

namespace tavrel::sql {

ProbaPolaczenia::ProbaPolaczenia(const Serwer& s, const QString& opcje, int granicaMs) {
    if (!czekanieZOknem()) return;
    const QByteArray opis = opisPolaczenia(s, opcje);
    // (shared with the call by value: a link not made within the bounds is left to its thread)
    const auto blad = std::make_shared<std::optional<QString>>();
    Wezwanie jak;
    jak.zyje = [pytanie = opisPytania(s, opcje)] { return serwerOdpowiada(pytanie); };
    jak.granicaMs = granicaMs;
    jak.porzucalne = true;
    bool zostawione = false;
    czekajNaSerwer(s, Oczekiwanie::Polaczenie, [opis, blad] {
        const KomunikatyBibliotekiBezTlumaczenia angielskie;
        PGconn* const polaczenie = PQconnectdb(opis.constData());
        if (PQstatus(polaczenie) != CONNECTION_OK) *blad = QString::fromLocal8Bit(PQerrorMessage(polaczenie));
        PQfinish(polaczenie);
    }, jak, &zostawione);
    // (the client library's words for a link its connect timeout ended)
    blad_ = zostawione ? std::optional<QString>(QLatin1String("timeout expired")) : *blad;
}

ProbaPolaczenia::~ProbaPolaczenia() = default;

}  // namespace tavrel::sql
