// The program's error object: a number and a description, as error handlers report them.
// Database failures carry the numbers the program's error handling tests for
// (3024 missing file, 3061 missing column, 3078 missing table, 3163 value too long ...).
#pragma once
#include <QString>
#include <exception>
#include <optional>

namespace tavrel {

struct Blad : std::exception {
    int numer = 0;
    QString opis;
    // An error the action that repeats itself answers once it has ended (a correction refused
    // within a save that repeats itself, ZapisPonawiany): the handlers it passes on the
    // way end their step as at any error and show nothing of it.
    bool pokazujeWywolujacy = false;
    Blad() = default;
    Blad(int n, QString o) : numer(n), opis(std::move(o)) { utf8 = opis.toUtf8(); }
    const char* what() const noexcept override { return utf8.constData(); }

private:
    QByteArray utf8;
};

// Description and number of the exception being handled; for use inside a catch block,
// where the program's handlers read "the current error".
Blad biezacyBlad();

// A database engine's failure to write for want of room (SQLite's SQLITE_FULL, a write or
// sync failing in the filesystem; the server's disk_full and the like), as the clerk reads
// it: Blad BrakMiejsca in Polish naming the database, never the engine's English. `kod` is
// the engine's error code (SQLite's number, the server's SQLSTATE); nothing for any other
// failure.
std::optional<Blad> BladPelnegoDysku(const QString& kod, const QString& baza);

// Error numbers the program reacts to.
namespace nr {
constexpr int DostepDoPliku = 75;        // path or file access error
constexpr int Przepelnienie = 6;         // overflow
constexpr int BrakPolaczenia = 3151;    // the database server cannot be reached (see sql::opisBrakuPolaczenia)
constexpr int DuplikatKlucza = 3022;     // a unique index refuses a value another row holds
constexpr int BrakPliku = 3024;          // file not found
constexpr int BazaIstnieje = 3204;       // a database stands where one is to be made
constexpr int BrakUprawnien = 3033;      // the user lacks the permission the change needs
constexpr int TabelaIstnieje = 3010;
constexpr int ZlaSciezka = 3044;         // not a valid path
constexpr int PlikZajety = 3051;         // cannot open, read-only or in use
constexpr int UtraconeLacze = 3152;      // the link to the database server was lost (the next action reopens it)
constexpr int NiepewnyZapis = 3153;      // the link was lost once a commit (or a write of its own) had gone: it may be saved
constexpr int BrakKolumny = 3061;        // a query names a missing column
constexpr int Skladnia = 3075;           // syntax error in a statement
constexpr int BrakTabeli = 3078;         // missing table
constexpr int ZaDlugi = 3163;            // value longer than its column
constexpr int PoleDwaRazy = 3191;        // column defined twice
constexpr int Zablokowany = 3260;        // locked by another user
constexpr int BrakElementu = 3265;       // item not found (a field missing from a row)
constexpr int PustyTekst = 3315;         // zero-length string not allowed
constexpr int NieznanyFormat = 3343;     // not a database
constexpr int PrzepelnieniePola = 3349;  // numeric field overflow
constexpr int BrakKolumnySchematu = 3381;  // schema change names a missing column
constexpr int KonwersjaTypu = 3421;      // data type conversion error
constexpr int BrakMiejsca = 3026;        // not enough space on the disk
constexpr int Inny = 3000;
constexpr int ZlyArgument = 3001;         // an invalid argument to a database operation
constexpr int RekordUsuniety = 3167;      // the record was deleted meanwhile
constexpr int BladNarzedziaSerwera = 3146;  // a tool of the database server (pg_dump) failed
// Run-time errors the helpers raise as the callers' handlers expect them.
constexpr int ZleWywolanie = 5;        // invalid procedure call or argument
constexpr int NiezgodnoscTypow = 13;   // type mismatch
constexpr int BrakPamieci = 7;         // out of memory
constexpr int PlikIstnieje = 58;       // a file or folder already exists (or cannot be made)
constexpr int BrakSciezki = 76;        // path not found
constexpr int BrakObiektu = 91;        // an object (a record set, a window) not set
constexpr int UzycieNull = 94;         // invalid use of Null
constexpr int AnulowanyWybor = 32755;  // the clerk cancelled the file dialog
constexpr int BrakBiezacegoRekordu = 3021;
// The archiver's (7za) exit codes, carried as its failures' numbers.
constexpr int BladArchiwizatora = 2;         // a fatal error
constexpr int PrzerwanyArchiwizator = 255;   // stopped (it did not finish in its time)
// A record corrected here was changed or deleted at another workstation while its frame was
// open: nothing was written (see platform/sql/poprawki.h).
constexpr int ZmienionyRekord = 3197;
// A lost link to the database server, whether or not what it cut may yet be saved.
constexpr bool laczeUtracone(int numer) { return numer == UtraconeLacze || numer == NiepewnyZapis; }
}  // namespace nr

// Inside a catch block that takes a failed read for "none" (an older database without the
// table, a damaged file): a read another workstation's lock refused says nothing of what the
// database holds, and is thrown on to the act's handler rather than taken for an answer.
inline void PrzepuscZajeta(const Blad& b) {
    if (b.numer == nr::Zablokowany) throw;
}

// The error as a box shows it after its context: its number glued to its description, as the
// handlers always showed an engine's error; a link to the server lost or never made has no
// number of the engine's (the program gave it its own), so its description stands alone.
// `miedzy` goes between the number and the description.
QString NumerIOpis(const Blad& b, QStringView miedzy = {});

inline Blad BladWywolania() {
    return Blad(nr::ZleWywolanie, QStringLiteral("Nieprawidłowe wywołanie procedury lub argument"));
}
inline Blad BladTypu() { return Blad(nr::NiezgodnoscTypow, QStringLiteral("Niezgodność typów")); }
inline Blad BladPrzepelnienia() { return Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie")); }
inline Blad BladNull() { return Blad(nr::UzycieNull, QStringLiteral("Nieprawidłowe użycie wartości Null")); }
inline Blad BladBrakRekordu() { return Blad(nr::BrakBiezacegoRekordu, QStringLiteral("Brak bieżącego rekordu.")); }

}  // namespace tavrel
