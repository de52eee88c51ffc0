/*
 * Builds libpq's conninfo string from the server's settings and pings with it, the ping's string
 * extending the connection's own.
 */
#include "platform/sql/opis_polaczenia.h"

#include "platform/sql/granice_czekania.h"
#include "platform/sql/serwer.h"

#include <QStringList>
#include <algorithm>
#include <libpq-fe.h>

namespace tavrel::sql {

QByteArray opisPolaczenia(const Serwer& s, const QString& opcje) {
    const auto wartosc = [](QString v) {
        // Backslashes go first, or those put before quotes would be doubled: a'b becomes a\'b.
        v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        return u'\'' + v + u'\'';
    };
    QStringList czesci;
    const auto dodaj = [&](const char* klucz, const QString& v) {
        if (!v.isEmpty()) czesci << QLatin1String(klucz) + u'=' + wartosc(v);
    };
    dodaj("host", s.host);
    dodaj("dbname", s.baza);
    dodaj("user", s.uzytkownik);
    if (s.port > -1) dodaj("port", QString::number(s.port));
    if (!opcje.isEmpty()) czesci << QString(opcje).replace(u';', u' ');
    return czesci.join(u' ').toLocal8Bit();
}

QByteArray opisPytania(const Serwer& s, const QString& opcje) {
    // Rounded up to whole seconds: 2500 ms gives 3, 500 ms gives 2.
    const int sekundy = std::max(2, (granicaPytaniaOZycieMs() + 999) / 1000);
    // Appended last, so that it overrides a connect_timeout already in the options.
    return opisPolaczenia(s, opcje + QStringLiteral(";connect_timeout=%1").arg(sekundy));
}

bool serwerOdpowiada(const QByteArray& opis) { return PQping(opis.constData()) != PQPING_NO_RESPONSE; }

}  // namespace tavrel::sql
