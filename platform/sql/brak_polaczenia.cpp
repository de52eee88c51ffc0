/*
 * Turns a refused or failed connection to the PostgreSQL server into a Polish text a clerk or
 * administrator can act on: a heading naming host, port and database, then one cause.
 * opisBrakuPolaczenia goes down a chain of tests on the server's SQLSTATE and the client library's
 * English words, and the first that fits gives the cause. The small functions before it find the
 * password and certificate files the text names and look into why no password was sent. As the
 * words are compared in English, KomunikatyBibliotekiBezTlumaczenia switches the calling thread to
 * untranslated messages, and has to be alive while the library writes them, not merely when they
 * are read here.
 */
#include "platform/sql/brak_polaczenia.h"

#include "platform/sql/serwer.h"

#include <QDir>
#include <QFileInfo>
#include <locale.h>

namespace tavrel::sql {

// An empty PGPASSFILE counts the same as an unset one, as the client library treats it. Only the
// path is made here; whether such a file exists is asked in przyczynaBezHasla.
QString plikHasel() {
    const QString z = qEnvironmentVariable("PGPASSFILE");
    return z.isEmpty() ? QDir::homePath() + QStringLiteral("/.pgpass") : z;
}

// The fallback is the client library's own default place for the root certificate, so the text
// names the file the library looked for when the setting is empty.
QString plikUrzedu(const Serwer& s) {
    return s.sslrootcert.isEmpty() ? QDir::homePath() + QStringLiteral("/.postgresql/root.crt") : s.sslrootcert;
}

namespace {

// One fitting pattern is enough, letter case aside, and an empty list fits nothing. Where two
// phrases must both stand in the text, the callers join two calls with &&: "does not exist" alone
// would not tell a missing database from a missing role or certificate file.
bool zawieraKtorys(const QString& tekst, std::initializer_list<QLatin1String> wzorce) {
    for (const QLatin1String& w : wzorce)
        if (tekst.contains(w, Qt::CaseInsensitive)) return true;
    return false;
}

// Why no password went to the server: the password file is missing, others can read it
// (the client library then skips it, saying so on standard error alone), or it holds no line
// for this server.
QString przyczynaBezHasla(const Serwer& s, const QString& hasla) {
    const QFileInfo fi(hasla);
    // The line as the password file needs it, with a word in place of the password, which is never
    // read here. With no host set, port 5432, database "dane" and user "anna" it reads
    // localhost:5432:dane:anna:hasło. The last two values go in by one arg() call, so a percent
    // sign in the database's name is not taken for a place to fill.
    const QString wiersz = QStringLiteral("%1:%2:%3:%4:hasło").arg(s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
                               .arg(s.port)
                               .arg(s.baza, s.uzytkownik);
    // Asked before the permissions: a missing file has none set, would pass the next test and be
    // reported as lacking a line. A directory under that name also ends here.
    if (!fi.isFile())
        return QStringLiteral("Nie podano hasła: brak pliku haseł %1. Zapisz w nim wiersz %2 i nadaj plikowi prawa 600 "
                              "(chmod 600 %1).")
            .arg(hasla, wiersz);
    // The owner's bits are left out on purpose of the test: mode 600 gives nothing in common with
    // this mask, while 640 shares ReadGroup and is refused. A single bit of group or others is
    // enough.
    const auto inni = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (fi.permissions() & inni)
        return QStringLiteral("Plik haseł %1 mogą czytać inni użytkownicy, więc hasło z niego nie zostało użyte. "
                              "Nadaj mu prawa 600 (chmod 600 %1).")
            .arg(hasla);
    // Reached by elimination, without opening the file.
    return QStringLiteral("Plik haseł %1 nie zawiera hasła dla tego serwera, portu, bazy i użytkownika "
                          "(oczekiwano wiersza %2).")
        .arg(hasla, wiersz);
}

// Whether the link may go unencrypted (the client library then tries encryption first,
// or only after a refusal).
bool zezwalaBezSzyfrowania(const QString& sslmode) {
    // "disable" gives false although it never encrypts: under it encryption was not tried, so a
    // refusal of an unencrypted link is put down to this workstation's setting, not to the server.
    return sslmode == QLatin1String("prefer") || sslmode == QLatin1String("allow");
}

}  // namespace

// Without closing punctuation, because bladSerwera goes on with a colon and the heading below with
// the host.
QString NieMoznaPolaczyc() { return QStringLiteral("Nie można połączyć się z serwerem bazy danych"); }

QString opisBrakuPolaczenia(const Serwer& s, const QString& tekst, const QString& kod, const QString& hasla) {
    const QString host = s.host.isEmpty() ? QStringLiteral("localhost") : s.host;
    const QString naglowek = QStringLiteral("%1 %2, port %3, baza %4.").arg(NieMoznaPolaczyc(), host).arg(s.port).arg(s.baza);
    const QString t = tekst.trimmed();
    QString przyczyna;
    // Either sign is enough: with an empty code the words alone decide.
    if (kod == QLatin1String("28P01") || zawieraKtorys(t, {QLatin1String("password authentication failed")}))
        przyczyna = QStringLiteral("Serwer nie przyjął hasła użytkownika \"%1\": hasło w pliku %2 jest błędne.")
                        .arg(s.uzytkownik, hasla);
    else if (zawieraKtorys(t, {QLatin1String("Peer authentication failed"), QLatin1String("Ident authentication failed")}))
        przyczyna = QStringLiteral("Przez gniazdo lokalne %1 (ustawienie baza/host) serwer wpuszcza użytkownika bazy \"%2\" "
                                   "tylko z konta systemu o tej samej nazwie (reguła peer w pliku pg_hba.conf serwera), a "
                                   "program działa z innego konta. Ustaw w baza/host nazwę serwera (np. localhost): "
                                   "połączenie pójdzie przez sieć z hasłem z pliku %3; albo uruchamiaj program z konta "
                                   "systemu \"%2\".")
                        .arg(host, s.uzytkownik, hasla);
    else if (zawieraKtorys(t, {QLatin1String("no password supplied")}))
        przyczyna = przyczynaBezHasla(s, hasla);
    else if (kod == QLatin1String("3D000") || (zawieraKtorys(t, {QLatin1String("database \"")}) && zawieraKtorys(t, {QLatin1String("does not exist")})))
        przyczyna = QStringLiteral("Na serwerze nie ma bazy danych \"%1\" (ustawienie baza/nazwa).").arg(s.baza);
    else if (zawieraKtorys(t, {QLatin1String("role \"")}) && zawieraKtorys(t, {QLatin1String("does not exist")}))
        przyczyna = QStringLiteral("Na serwerze nie ma użytkownika \"%1\" (ustawienie baza/uzytkownik).").arg(s.uzytkownik);
    else if (zawieraKtorys(t, {QLatin1String("root certificate file")}) && zawieraKtorys(t, {QLatin1String("does not exist")}))
        przyczyna = QStringLiteral("Brak pliku certyfikatu urzędu certyfikacji %1 (ustawienie baza/sslrootcert): "
                                   "skopiuj tam plik ca.crt urzędu.")
                        .arg(plikUrzedu(s));
    else if (zawieraKtorys(t, {QLatin1String("does not match host name")}))
        przyczyna = QStringLiteral("Certyfikat serwera wystawiono dla innej nazwy komputera niż \"%1\": połącz się pod nazwą "
                                   "z certyfikatu albo wystaw serwerowi certyfikat na tę nazwę.")
                        .arg(host);
    else if (zawieraKtorys(t, {QLatin1String("certificate verify failed"), QLatin1String("self-signed certificate"), QLatin1String("self signed certificate"),
                         QLatin1String("unable to get local issuer certificate")}))
        przyczyna = QStringLiteral("Certyfikat serwera nie jest podpisany przez urząd certyfikacji z pliku %1 "
                                   "(ustawienie baza/sslrootcert).")
                        .arg(plikUrzedu(s));
    else if (zawieraKtorys(t, {QLatin1String("server does not support SSL")}))
        przyczyna = QStringLiteral("Serwer nie szyfruje połączeń, a to stanowisko wymaga szyfrowania (ustawienie "
                                   "baza/sslmode = %1): włącz szyfrowanie na serwerze (ssl = on).")
                        .arg(s.sslmode);
    else if (zawieraKtorys(t, {QLatin1String("no pg_hba.conf entry"), QLatin1String("pg_hba.conf rejects connection")}) &&
             t.contains(QLatin1String(", no encryption")) && zezwalaBezSzyfrowania(s.sslmode))
        // The client library tried encryption first and the server declined it: the
        // server does not encrypt at all, which no setting of this workstation mends.
        przyczyna = QStringLiteral("Serwer nie szyfruje połączeń (ma wyłączone szyfrowanie: ssl = off), a przyjmuje tylko "
                                   "połączenia szyfrowane; ustawienie baza/sslmode = %1 szyfrowania nie wymusi. Włącz "
                                   "szyfrowanie na serwerze (ssl = on, jak robi to skrypt serwer.sh), a na stanowisku "
                                   "ustaw verify-full.")
                        .arg(s.sslmode);
    else if (zawieraKtorys(t, {QLatin1String("no pg_hba.conf entry"), QLatin1String("pg_hba.conf rejects connection")}) &&
             t.contains(QLatin1String(", no encryption")))
        przyczyna = QStringLiteral("Serwer przyjmuje tylko połączenia szyfrowane, a to stanowisko łączy się bez szyfrowania "
                                   "(ustawienie baza/sslmode = %1): ustaw verify-full lub require.")
                        .arg(s.sslmode);
    else if (zawieraKtorys(t, {QLatin1String("no pg_hba.conf entry"), QLatin1String("pg_hba.conf rejects connection")}))
        przyczyna = QStringLiteral("Serwer nie wpuszcza tego komputera, tego użytkownika lub tej bazy (brak wpisu w pliku "
                                   "pg_hba.conf serwera).");
    else if (kod == QLatin1String("57P03") ||
             zawieraKtorys(t, {QLatin1String("the database system is in recovery mode"),
                               QLatin1String("the database system is not yet accepting connections"),
                               QLatin1String("server closed the connection unexpectedly"), QLatin1String("terminating connection"),
                               QLatin1String("could not receive data from server"), QLatin1String("Connection reset by peer"),
                               QLatin1String("SSL SYSCALL error"), QLatin1String("unexpected eof while reading")}))
        // A server stopped at once starts again by recovering its data: it answers, and
        // ends every link, until the recovery is done.
        przyczyna = QStringLiteral("Serwer przerwał połączenie: został zatrzymany lub uruchamia się ponownie (odtwarza dane) "
                                   "i jeszcze nie przyjmuje połączeń. Spróbuj ponownie za chwilę.");
    else if (kod == QLatin1String("53300") || zawieraKtorys(t, {QLatin1String("too many clients")}))
        przyczyna = QStringLiteral("Serwer ma już tyle połączeń, ile pozwala jego ustawienie max_connections: spróbuj "
                                   "ponownie za chwilę albo zwiększ to ustawienie na serwerze.");
    else if (zawieraKtorys(t, {QLatin1String("Connection refused"), QLatin1String("No such file or directory"), QLatin1String("could not translate host name"),
                         QLatin1String("Name or service not known"), QLatin1String("Temporary failure in name resolution"), QLatin1String("timeout expired"),
                         QLatin1String("No route to host"), QLatin1String("Network is unreachable"), QLatin1String("could not connect to server"),
                         QLatin1String("the database system is starting up"), QLatin1String("the database system is shutting down")}))
        przyczyna = QStringLiteral("Serwer nie działa lub jest nieosiągalny z tego komputera: sprawdź nazwę serwera "
                                   "(%1) i port (%2), sieć i zaporę sieciową.")
                        .arg(host)
                        .arg(s.port);
    else {
        // The library's own words are English: the clerk reads that the cause is not known
        // here (with the server's code of it), the administrator finds the words in the log.
        qWarning("%s", qPrintable(t));
        // Two wordings, so that a failure without a code does not show an empty place where the
        // code would be.
        przyczyna = kod.isEmpty() ? QStringLiteral("Serwer nie przyjął połączenia z przyczyny, której program nie rozpoznaje "
                                                   "(opis biblioteki klienta serwera jest w dzienniku programu).")
                                  : QStringLiteral("Serwer nie przyjął połączenia z przyczyny, której program nie rozpoznaje "
                                                   "(kod błędu serwera %1; opis biblioteki klienta serwera jest w dzienniku "
                                                   "programu).")
                                        .arg(kod);
    }
    // Each branch above sets a cause, so the second line is never empty.
    return naglowek + u'\n' + przyczyna;
}

// uselocale changes the calling thread alone, where setlocale would change the language of the
// whole process. With a null base the categories outside the mask come from the C locale too, so
// the thread's other locale-dependent C functions also follow it while the object lives.
KomunikatyBibliotekiBezTlumaczenia::KomunikatyBibliotekiBezTlumaczenia() {
    locale_t l = newlocale(LC_MESSAGES_MASK, "C", locale_t(nullptr));
    // On failure the thread keeps its locale and c its initial value, which has to be null for the
    // destructor to do nothing.
    if (!l) return;
    c = l;
    // The former locale may be the special handle for the global one; it is only handed back
    // later, never freed.
    poprzedni = uselocale(l);
}

// Must run on the thread that made the object, and nested objects must end in reverse order, or a
// thread would be given another's locale or one already freed.
KomunikatyBibliotekiBezTlumaczenia::~KomunikatyBibliotekiBezTlumaczenia() {
    if (!c) return;
    // Put back before the freeing: a locale still in use by a thread must not be freed.
    uselocale(static_cast<locale_t>(poprzedni));
    freelocale(static_cast<locale_t>(c));
}

}  // namespace tavrel::sql
