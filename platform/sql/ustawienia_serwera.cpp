#include "platform/sql/ustawienia_serwera.h"

#include "platform/errors.h"
#include "platform/liczby.h"
#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/niemy_serwer_p.h"
#include "platform/sql/polecenia_serwera_p.h"
#include "platform/sql/stan_lacza_p.h"
#include "platform/sql/ustawienia_serwera_p.h"

#include <QSettings>
#include <QStringList>
#include <QSysInfo>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

namespace tavrel::sql {

namespace {

std::mutex serwerMutex;
std::optional<Serwer> biezacySerwer;
std::function<bool(const QString&)> regulaWspolnych;
// Whether a link to the server set has stood since it was set (the start is over).
std::atomic<bool> stalo{false};
// A value of the settings the program does not take, refused as every database is opened
// until the settings are read again (under serwerMutex).
std::optional<Blad> odmowaUstawien;

// The wait behind another's lock as the setting gives it: seconds, a fraction allowed with the
// decimal comma or a point ("1,5", "1.5"), more than a millisecond and under an hour, in
// milliseconds; 0 for none given (the program's 30 s); nothing for a value it does not take.
std::optional<int> czekanieZUstawien(const QString& tekst) {
    if (tekst.trimmed().isEmpty()) return 0;
    const auto s = LiczbaWpisana(tekst, Gramatyka::ZKropka);
    if (!s || *s >= 3600) return std::nullopt;
    const auto ms = calkowita(*s * 1000);
    if (!ms || *ms < 1) return std::nullopt;
    return int(*ms);
}
// The name every link gives itself (nazwaLaczy), formed once for each operator set rather than
// for every call (the question whether the server lives is described anew with each).
QString& nazwaBiezaca() {
    static QString n = nazwaLacza(QSysInfo::machineHostName(), QString());
    return n;
}

// A part of a link's name as the server shows it: plain ASCII, a letter's mark dropped ("ł"
// as "l"), any other character (a blank, a quote, the options' ";") "_".
QString czescNazwy(const QString& tekst) {
    QString z;
    for (QChar c : tekst.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == u'ł') c = u'l';
        else if (c == u'Ł') c = u'L';
        const char16_t u = c.unicode();
        z += u > 0x20 && u < 0x7f && u != u'\'' && u != u'\\' && u != u';' ? c : QChar(u'_');
    }
    return z;
}

}  // namespace

void ustawSerwer(std::optional<Serwer> s, std::function<bool(const QString&)> wspolna) {
    {
        std::lock_guard<std::mutex> l(serwerMutex);
        biezacySerwer = std::move(s);
        regulaWspolnych = std::move(wspolna);
        stalo = false;
    }
    zapomnijNiemego();
    oproznijPule();  // idle connections belong to the server set before
}

std::optional<Serwer> serwer() {
    std::lock_guard<std::mutex> l(serwerMutex);
    return biezacySerwer;
}

std::function<bool(const QString&)> regulaBazWspolnych() {
    std::lock_guard<std::mutex> l(serwerMutex);
    return regulaWspolnych;
}

void sprawdzUstawieniaBaz() {
    std::lock_guard<std::mutex> l(serwerMutex);
    if (odmowaUstawien) throw *odmowaUstawien;
}

bool laczeStalo() { return stalo; }
void oznaczLaczeStalo() { stalo = true; }

void wczytajUstawieniaSerwera() {
    QSettings ust(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    auto wartosc = [&](const char* zmienna, const QString& klucz, const QString& domyslna = {}) {
        const QString z = qEnvironmentVariable(zmienna);
        if (!z.isEmpty()) return z;
        return ust.value(klucz, domyslna).toString();
    };
    // Seconds, a fraction allowed; a value the reader does not take keeps the 30 s and is
    // refused as every database is opened, naming where it was written.
    const QString czekanie = wartosc("TAVREL_DB_WAIT", QStringLiteral("baza/czekanie"));
    const std::optional<int> ms = czekanieZUstawien(czekanie);
    ustawCzekanieMs(ms.value_or(0));
    {
        std::lock_guard<std::mutex> l(serwerMutex);
        odmowaUstawien.reset();
        if (!ms)
            odmowaUstawien = Blad(nr::PlikZajety,
                                  QStringLiteral("Nieprawidłowy czas czekania na zapis innego stanowiska (%1): \"%2\"; "
                                                 "dozwolona jest liczba sekund większa od 0 i mniejsza od 3600, np. 30 albo 1,5.")
                                      .arg(qEnvironmentVariableIsEmpty("TAVREL_DB_WAIT") ? QStringLiteral("baza/czekanie")
                                                                                         : QStringLiteral("TAVREL_DB_WAIT"),
                                           czekanie));
    }
    const QString silnik = wartosc("TAVREL_DB_ENGINE", QStringLiteral("baza/silnik"), QStringLiteral("sqlite")).trimmed().toLower();
    if (silnik != QLatin1String("postgresql")) {
        ustawSerwer(std::nullopt);
        return;
    }
    Serwer s;
    s.host = wartosc("TAVREL_DB_HOST", QStringLiteral("baza/host"), QStringLiteral("localhost"));
    s.port = CalkowitaWpisana32(wartosc("TAVREL_DB_PORT", QStringLiteral("baza/port"), QStringLiteral("5432")),
                                Gramatyka::CalaZeZnakiem)
                 .value_or(0);
    s.baza = wartosc("TAVREL_DB_NAME", QStringLiteral("baza/nazwa"), QStringLiteral("tavrel"));
    s.uzytkownik = wartosc("TAVREL_DB_USER", QStringLiteral("baza/uzytkownik"), qEnvironmentVariable("USER"));
    s.sslmode = wartosc("TAVREL_DB_SSLMODE", QStringLiteral("baza/sslmode"), s.sslmode).trimmed().toLower();
    s.sslrootcert = wartosc("TAVREL_DB_SSLROOTCERT", QStringLiteral("baza/sslrootcert"));
    ustawSerwer(s);
}

QString nazwaLacza(const QString& stanowisko, const QString& operator_) {
    constexpr qsizetype Najwiecej = 63;  // the server's bound of a name, in bytes
    const QString kto = czescNazwy(operator_.trimmed()).left(20);
    QString nazwa = QStringLiteral("Tavrel");
    const qsizetype miejsce = Najwiecej - nazwa.size() - 1 - (kto.isEmpty() ? 0 : kto.size() + 1);
    const QString gdzie = czescNazwy(stanowisko.trimmed()).left(std::max<qsizetype>(miejsce, 0));
    if (!gdzie.isEmpty()) nazwa += u' ' + gdzie;
    if (!kto.isEmpty()) nazwa += u' ' + kto;
    return nazwa;
}

QString nazwaLaczy() {
    std::lock_guard<std::mutex> l(serwerMutex);
    return nazwaBiezaca();
}

void ustawOperatoraLaczy(const QString& login) {
    const QString nazwa = nazwaLacza(QSysInfo::machineHostName(), login);
    {
        std::lock_guard<std::mutex> l(serwerMutex);
        nazwaBiezaca() = nazwa;
    }
    if (!serwer()) return;
    // (a link in a transaction keeps its name: a SET there would go with the transaction's undoing)
    const QString sql = QStringLiteral("SET application_name = ") + literal(nazwa);
    for (const QString& name : otwarteLacza()) {
        if (wTransakcji(name)) continue;
        const Wynik w = wykonajCzekajac(name, RodzajPolecenia::Ustawienie, sql);
        if (!w.ok) qWarning("Nazwa połączenia %s bez operatora: %s", qPrintable(name), qPrintable(w.blad.text()));
    }
}

QString opcjePolaczenia(const Serwer& s) {
    QStringList opcje{QStringLiteral("connect_timeout=%1").arg(std::max(2, (granicaLaczeniaMs() + 999) / 1000))};
    // The link's name, quoted as the client library reads a value (it holds no quote or "\").
    const QString nazwa = QStringLiteral("application_name='%1'").arg(nazwaLaczy());
    // No host is the client library's default socket as well.
    if (s.host.isEmpty() || s.host.startsWith(u'/')) return (opcje << nazwa).join(u';');
    // A network link that goes (a cable, a switched-off server) is found by the system
    // within seconds, not hours; a server that takes the link and answers nothing is found
    // by the program's own bound (czekanie_na_serwer.h).
    opcje << QStringLiteral("keepalives=1") << QStringLiteral("keepalives_idle=5") << QStringLiteral("keepalives_interval=2")
          << QStringLiteral("keepalives_count=3") << QStringLiteral("tcp_user_timeout=10000");
    static const QStringList tryby{QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                   QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    const QString tryb = s.sslmode.trimmed().isEmpty() ? QStringLiteral("require") : s.sslmode.trimmed().toLower();
    if (!tryby.contains(tryb))
        throw Blad(nr::PlikZajety, QStringLiteral("Nieznany sposób szyfrowania połączenia z serwerem (baza/sslmode): "
                                                  "\"%1\"; dozwolone: %2.")
                                       .arg(s.sslmode, tryby.join(QStringLiteral(", "))));
    opcje << QStringLiteral("sslmode=") + tryb;
    if (!s.sslrootcert.isEmpty()) {
        // Qt turns every ";" into the blank between options, so a path holding one would
        // name another file.
        if (s.sslrootcert.contains(u';'))
            throw Blad(nr::PlikZajety, QStringLiteral("Ścieżka certyfikatu serwera (baza/sslrootcert) nie może "
                                                      "zawierać znaku \";\": %1").arg(s.sslrootcert));
        // Quoted as the client library reads a value, so a path with blanks stays one value.
        QString sciezka = s.sslrootcert;
        sciezka.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        opcje << QStringLiteral("sslrootcert='%1'").arg(sciezka);
    }
    opcje << nazwa;
    return opcje.join(u';');
}

}  // namespace tavrel::sql
