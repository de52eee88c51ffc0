#include "platform/sql/bledy_silnika.h"

#include "platform/sql/akt.h"
#include "platform/sql/brak_polaczenia.h"
#include "platform/sql/rodzaj_czynnosci.h"

#include <QRegularExpression>
#include <QSqlError>
#include <sqlite3.h>

namespace tavrel::sql {

Blad bladSerwera(const QString& tekst) {
    return Blad(nr::PlikZajety, NieMoznaPolaczyc() + QStringLiteral(": ") + tekst.trimmed());
}

namespace {
// The client library's words for a link that went, which name no state (an ended TLS
// stream's, a closed socket's, a server restarting).
bool slowaUtraty(const QString& t) {
    static const QLatin1String teksty[]{QLatin1String("server closed the connection"),
                                        QLatin1String("no connection to the server"),
                                        QLatin1String("terminating connection"),
                                        QLatin1String("could not send data to server"),
                                        QLatin1String("could not receive data from server"),
                                        QLatin1String("connection to server was lost"),
                                        QLatin1String("SSL SYSCALL error"),
                                        QLatin1String("SSL connection has been closed unexpectedly"),
                                        QLatin1String("unexpected eof while reading"),
                                        QLatin1String("lost synchronization with server"),
                                        QLatin1String("connection pointer is NULL"),
                                        QLatin1String("the database system is in recovery mode"),
                                        QLatin1String("the database system is shutting down"),
                                        QLatin1String("the database system is starting up"),
                                        QLatin1String("the database system is not yet accepting connections")};
    for (const QLatin1String w : teksty)
        if (t.contains(w, Qt::CaseInsensitive)) return true;
    return false;
}

// The server's link gone or not yet standing again (its SQLSTATE of class 08, the server
// ending or refusing the session), said in Polish: the client library's words are English.
Blad przerwanePolaczenie() {
    return bladSerwera(QStringLiteral("serwer przerwał połączenie (został zatrzymany lub uruchamia się ponownie). Można "
                                      "spróbować ponownie, gdy serwer znów odpowie."));
}

}  // namespace

namespace {

// That the same action may be tried again in a moment: a save of what was typed (`wpisane`)
// keeps it to be saved again.
QString ponowZaChwile(bool wpisane) {
    return wpisane ? QStringLiteral("Wpisane dane zostały zachowane: spróbuj zapisać je ponownie za chwilę.")
                   : QStringLiteral("Spróbuj ponownie za chwilę.");
}

}  // namespace

// What a refusal for another workstation's lock leaves, in the words of the act under way
// (rodzaj_czynnosci.h): the typing kept where it was typed, the tables and columns a
// database's completion added before kept in it, a search or a look-up told that it brought
// nothing yet.
Blad bladZajetejBazy(const QString& baza, bool przerwane, bool odczyt) {
    const QString gdzie = baza.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(baza);
    const QString przyczyna =
        przerwane ? QStringLiteral("Przerwano czekanie na bazę danych%1, w której inne stanowisko zapisuje teraz dane.").arg(gdzie)
                  : QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie%1.").arg(gdzie);
    QString skutek;
    const Czynnosc czynnosc = RodzajCzynnosci::biezaca();
    // (an act a part of which stands stored says what stands and what it left undone)
    const std::optional<ZapisaneWAkcie> zapisane = odczyt ? std::nullopt : zapisaneWAkcie();
    if (czynnosc == Czynnosc::UzupelnianieBazy)
        skutek = QStringLiteral("Tabele i kolumny dodane do bazy zostają w niej; brakujące zostaną dodane przy następnym "
                                "otwarciu bazy.");
    else if (zapisane)
        skutek = zapisane->zapisane.join(u' ') + (zapisane->pozostale.isEmpty() ? QString() : u' ' + zapisane->pozostale) +
                 (zapisane->powtorzenie ? u' ' + ponowZaChwile(RodzajCzynnosci::zapisWpisanych()) : QString());
    else if (czynnosc == Czynnosc::Szukanie)
        skutek = QStringLiteral("Nie przeszukano bazy danych. Spróbuj wyszukać ponownie za chwilę.");
    else if (czynnosc == Czynnosc::Pobranie)
        skutek = QStringLiteral("Nie pobrano danych. Spróbuj ponownie za chwilę.");
    else if (RodzajCzynnosci::zapisWpisanych())
        skutek = QStringLiteral("Nic nie zostało zapisane. ") + ponowZaChwile(true);
    else if (odczyt)
        skutek = QStringLiteral("Dane nie zostały odczytane. Spróbuj ponownie za chwilę.");
    else
        skutek = QStringLiteral("Nic nie zostało zapisane. ") + ponowZaChwile(false);
    return Blad(nr::Zablokowany, przyczyna + u'\r' + skutek);
}

namespace {

QString duplikat(const QString& t) {
    return QStringLiteral("Zmiany nie zostały wprowadzone, ponieważ powtórzyłyby wartość, która w indeksie musi być "
                          "jedyna: %1").arg(t);
}
}  // namespace

// Whether a failure means that the link itself is gone (the server ended the connection,
// the socket closed, the server is shutting down), not that the statement was refused: the
// server's SQLSTATE (class 08, or 57P01 to 57P03: the server ending the session), a failed
// connection, and only then the client library's own words, which name no state (an ended
// TLS stream's, a closed socket's).
bool utraconeLacze(const QSqlError& e) {
    const QString stan = e.nativeErrorCode();
    if (stan.startsWith(QLatin1String("08")) || stan == QLatin1String("57P01") || stan == QLatin1String("57P02") ||
        stan == QLatin1String("57P03"))
        return true;
    if (e.type() == QSqlError::ConnectionError) return true;
    return slowaUtraty(e.text());
}

Blad bladSilnika(const QSqlError& e, const QString& context) {
    const QString t = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    const QString stan = e.nativeErrorCode();
    auto with = [&](int n, const QString& opis) { return Blad(n, opis); };
    static const QRegularExpression check(
        QStringLiteral("(?:CHECK constraint failed: |violates check constraint \")(len|rng|typ|nzl)_([^\"]*)"));
    const auto m = check.match(t);
    if (m.hasMatch()) {
        const QString kind = m.captured(1), col = m.captured(2);
        if (kind == QLatin1String("len"))
            return with(nr::ZaDlugi, QStringLiteral("Pole jest za małe, aby przyjąć dane, które próbujesz dodać (%1).").arg(col));
        if (kind == QLatin1String("rng"))
            return with(nr::PrzepelnieniePola, QStringLiteral("Przepełnienie pola numerycznego (%1).").arg(col));
        if (kind == QLatin1String("typ"))
            return with(nr::KonwersjaTypu, QStringLiteral("Błąd konwersji typu danych (%1).").arg(col));
        return with(nr::PustyTekst, QStringLiteral("Pole '%1' nie może być ciągiem o zerowej długości.").arg(col));
    }
    if (auto pelny = BladPelnegoDysku(stan, context)) return *pelny;
    // A server's link gone: its state, or where it gave none (SQLite's codes are numbers) the
    // client library's words.
    if (stan.startsWith(QLatin1String("08")) || stan.startsWith(QLatin1String("57P")) ||
        (stan.isEmpty() && slowaUtraty(e.text())))
        return przerwanePolaczenie();
    const QString gdzie = context.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(context);
    // The server names its failures by SQLSTATE.
    if (stan.size() == 5) {  // SQLite's own codes have at most four digits
        static const QRegularExpression nazwa(QStringLiteral("\"([^\"]+)\""));
        const QString n = nazwa.match(t).captured(1);
        if (stan == QLatin1String("22001"))
            return with(nr::ZaDlugi, QStringLiteral("Pole jest za małe, aby przyjąć dane, które próbujesz dodać."));
        if (stan == QLatin1String("22003"))
            return with(nr::PrzepelnieniePola, QStringLiteral("Przepełnienie pola numerycznego."));
        if (stan == QLatin1String("22P02") || stan == QLatin1String("22007") || stan == QLatin1String("22008") ||
            stan == QLatin1String("42804") || stan == QLatin1String("22018"))
            return with(nr::KonwersjaTypu, QStringLiteral("Błąd konwersji typu danych: %1").arg(t));
        if (stan == QLatin1String("42703")) {
            if (t.contains(QLatin1String(" of relation ")))
                return with(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(n));
            return with(nr::BrakKolumny, QStringLiteral("Nieznana kolumna: %1").arg(n));
        }
        if (stan == QLatin1String("42P01"))
            return with(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(n));
        if (stan == QLatin1String("42701"))
            return with(nr::PoleDwaRazy, QStringLiteral("Nie można zdefiniować pola więcej niż raz: %1").arg(n));
        if (stan == QLatin1String("23505"))
            return with(nr::DuplikatKlucza, duplikat(t));
        if (stan == QLatin1String("42P07") || stan == QLatin1String("42P06"))
            return with(nr::TabelaIstnieje, QStringLiteral("Tabela już istnieje: %1").arg(n));
        if (stan == QLatin1String("55P03") || stan == QLatin1String("40P01") || stan == QLatin1String("40001") ||
            stan == QLatin1String("57014"))
            return bladZajetejBazy(context);
        if (stan == QLatin1String("3F000"))
            return with(nr::BrakPliku, QStringLiteral("Nie można odnaleźć pliku '%1'.").arg(context));
        if (stan == QLatin1String("42601"))
            return with(nr::Skladnia, QStringLiteral("Błąd składni: %1").arg(t));
        if (stan == QLatin1String("42501"))
            return with(nr::PlikZajety, QStringLiteral("Brak uprawnień do bazy danych%1: %2").arg(gdzie, t));
        return with(nr::Inny, t);
    }
    const int code = stan.toInt() & 0xff;
    if (t.contains(QLatin1String("no such column")))
        return with(nr::BrakKolumny, QStringLiteral("Nieznana kolumna: %1").arg(t.section(':', 1).trimmed()));
    if (t.contains(QLatin1String("has no column named")))
        return with(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(t.section(QLatin1String("named"), 1).trimmed()));
    if (t.contains(QLatin1String("no such table")))
        return with(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(t.section(':', 1).trimmed()));
    if (t.contains(QLatin1String("duplicate column name")))
        return with(nr::PoleDwaRazy, QStringLiteral("Nie można zdefiniować pola więcej niż raz: %1").arg(t.section(':', 1).trimmed()));
    if (t.contains(QLatin1String("UNIQUE constraint failed")))
        return with(nr::DuplikatKlucza, duplikat(t));
    if (t.contains(QLatin1String("already exists")))
        return with(nr::TabelaIstnieje, QStringLiteral("Tabela już istnieje: %1").arg(t));
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED || t.contains(QLatin1String("locked")))
        return bladZajetejBazy(context);
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || t.contains(QLatin1String("not a database")) || t.contains(QLatin1String("malformed")))
        return with(nr::NieznanyFormat, QStringLiteral("Nierozpoznany format bazy danych%1.").arg(context.isEmpty() ? QString() : QStringLiteral(" '%1'").arg(context)));
    if (code == SQLITE_READONLY)
        return with(nr::PlikZajety, QStringLiteral("Baza danych jest tylko do odczytu%1.").arg(gdzie));
    if (code == SQLITE_CANTOPEN || t.contains(QLatin1String("unable to open")))
        return with(nr::ZlaSciezka, QStringLiteral("'%1' nie jest prawidłową ścieżką.").arg(context));
    if (t.contains(QLatin1String("syntax error")))
        return with(nr::Skladnia, QStringLiteral("Błąd składni: %1").arg(t));
    return with(nr::Inny, t);
}

}  // namespace tavrel::sql
