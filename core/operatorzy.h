// The operators of the inspectorate (table OPERATORZY of the constants database): the
// stored form of their passwords, their key, their module rights and the writing of one
// operator's record. The login window, the operators window and the first-administrator
// dialog all go through these functions.
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel {

// One module right: its column in OPERATORZY, the caption of its check box in the
// operators window, and the module's name as the refusal message inserts it (with its
// leading blank).
struct Uprawnienie {
    QString kolumna;
    QString podpis;
    QString modul;
};
// The eleven rights, in the order of their check boxes.
const QList<Uprawnienie>& Uprawnienia();

// The stored form of a password: a salted one-way hash (argon2id) of the password in upper
// case, so that passwords compare without regard to letter case. Every call gives a
// different text (a new salt); it always fits OP_HASLO (128 characters).
QString KodujHaslo(const QString& haslo);
// The cost KodujHaslo hashes with: the program's own, or the smallest one the library
// allows, which only the test programs choose (through this call, never through the
// environment a user could set) so that making operators stays fast. A hash carries its
// own cost, so SprawdzHaslo checks either.
enum class KosztHasha { Programu, Testowy };
void UstawKosztHasha(KosztHasha koszt);
// Does the typed password match the stored form? A missing or empty stored value matches
// only an empty password; a stored value that is not a hash of ours (for instance a
// password kept in clear by an earlier version) never matches: an administrator sets such
// a password anew.
bool SprawdzHaslo(const QString& wpisane, const QString& zapisane);

// The operator's key: surname and first name, trimmed and joined, in upper case, each
// Polish upper-case letter written as its base letter followed by "z". When dlugosc is 0
// it becomes the length of the upper-cased text before the replacements (so each Polish
// letter pushes one character off the end); the key is the first dlugosc characters.
QString TworzKlucz(const QString& nazwisko, const QString& imie, int& dlugosc);

// Has the logged-in operator (g().OperatorLogin) the right of the column? A right is
// granted only by exactly "T". No operator of that login: false, silently; a missing
// right: false after the "INFORMACJA" box naming the module; any error: false after the
// "INFORMACJA" box with the error.
bool SprUprawnienia(const QString& kolumna, const QString& modul);

// Kind of an operator as stored in OP_RODZAJ.
inline const QString RodzajAdministrator = QStringLiteral("Administrator");
inline const QString RodzajOperator = QStringLiteral("Operator");
// Does an OP_RODZAJ value name an administrator (trimmed, without regard to case)?
bool JestAdministratorem(const QString& rodzaj);
// Is the logged-in operator an administrator (g().OperatorRodzaj)?
bool ZalogowanyAdministrator();

// Who writes an operator's record: an administrator writes any row; any other operator
// only his own row (the identity remembered at his login, still holding the login he
// logged in with), and never its kind or rights.
struct Zapisujacy {
    bool administrator = false;
    std::optional<qint64> wiersz;  // his own row
    QString login;                 // the login he logged in with
};
// The logged-in operator (g().OperatorRodzaj, OperatorWiersz, OperatorLogin).
Zapisujacy ZalogowanyOperator();
// Is the row his own: the identity remembered at his login, with OP_LOGIN still his login
// as the database compares logins (so a row that another operator got after his was
// deleted is not his)?
bool WlasnyWiersz(const sql::Database& baza, const Zapisujacy& kto, qint64 wiersz);

// The values of one operator's record as the operators window edits them.
struct DaneOperatora {
    QString numer;
    QString nazwisko;     // "Nazwisko i imię" as typed; the first 50 characters are stored
    QString login;        // stored trimmed
    QString rodzaj;       // "Operator" or "Administrator"
    QStringList prawa;    // the rights columns granted ("T"); the others are stored empty
    std::optional<QString> haslo;  // a new password, in clear; nullopt keeps the stored one
};

// Writes an operator into OPERATORZY of the database: a new row when wiersz is nullopt,
// else the row of that identity. All or nothing: a value the database refuses (for
// instance a login longer than its column) leaves the table as it was and the error
// (Blad) passes to the caller. Returns the identity of the row written.
// Inside its transaction it checks what a window checked before: one who is not an
// administrator writes only his own row (BrakUprawnien otherwise) and its kind and
// rights stay as stored; a login or a number that another row holds is refused
// (DuplikatKlucza, with the window's alarm text as the description); the last
// administrator keeps his kind (BrakUprawnien).
qint64 ZapiszOperat(const sql::Database& baza, std::optional<qint64> wiersz, const DaneOperatora& d,
                    const Zapisujacy& kto);

// Deletes the operator's row, in one transaction with its checks: only an administrator
// (BrakUprawnien otherwise), and never the last administrator (Blad with the warning).
void UsunOperatora(const sql::Database& baza, qint64 wiersz, const Zapisujacy& kto);

// Would removing the administrator's kind from the row (by deleting it or making it an
// operator) leave the table without any administrator? False when the row is not an
// administrator.
bool OstatniAdministrator(const sql::Database& baza, qint64 wiersz);

// The number a new operator gets: the highest OP_NUMER (ordered as text) + 1, padded with
// zeros to three digits; "001" for an empty table. An overflow past "999" gives the empty
// text after the padding's warning.
QString NastepnyNumerOperatora(const sql::Database& baza);

// The password and surname checks of the operators window, in their order: the alarm of
// the first one that fails is shown and false returned.
bool BadajHaslo(const QString& haslo, const QString& powtorzenie, const QString& nazwisko);
// Is the login filled in and held by no other operator than the row `wlasny`? Logins
// compare as the login finds them: as the database compares text, letter case ignored
// ("BOB" is taken while "bob" is). The alarm is shown when not.
bool SprLogin(const sql::Database& baza, const QString& login, std::optional<qint64> wlasny = std::nullopt);
// Is the number held by no other operator than the row `wlasny`? An empty number is no
// number and never clashes. The alarm is shown when not.
bool SprNumer(const sql::Database& baza, const QString& numer, std::optional<qint64> wlasny = std::nullopt);
// Does a row other than `wlasny` hold that login (trimmed) or number, as the database
// compares them?
bool LoginZajety(const sql::Database& baza, const QString& login, std::optional<qint64> wlasny);
bool NumerZajety(const sql::Database& baza, const QString& numer, std::optional<qint64> wlasny);

// The logins that more than one operator holds as the login compares them (an older
// constants database, written before logins were kept unique): every such row's login, in
// order. Each of those operators may be let in with another's password, so the
// administrator is told (ZglosPowtorzoneLoginy) and renames them in the operators window.
QStringList PowtorzoneLoginy(const sql::Database& baza);
// After the login: when the logged-in operator is an administrator and logins repeat, the
// warning naming them. Errors are passed over (the table is read again at the next start).
void ZglosPowtorzoneLoginy(const sql::Database& baza);

}  // namespace tavrel
