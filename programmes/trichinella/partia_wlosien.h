// Rules of the trichinella batches (rows of Partia in the month's trichinella database), apart
// from the batch window: the client register's lookups and descriptions, the eleven
// refusals of the batch save in their fixed order, and the write, which runs the number
// check again inside its transaction so that two workstations cannot store one number twice.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QString>
#include <optional>

namespace tavrel::wlosnie {


// The client of the register ZAKLAD whose IdRzezni equals the number (as data, untrimmed).
std::optional<sql::Row> ZnajdzKlienta(const sql::Database& stale, const QString& wni);
// The client's description under the number box: "Nazwa, [Miejscowosc ]Ulica, KodPocztowy
// Miasto, tel.: Telefon" (the locality only when asked for; a missing value empty, the
// separators kept).
QString OpisKlienta(const sql::Row& r, bool zMiejscowoscia);

// The box shown before the client register opens for a number it lacks: why it opens and
// what to do there; what the batch frame holds stays as typed.
QString BrakKlientaWlosien(const QString& wni);
// The save's refusal of an empty client register, naming where clients are added.
extern const QString PustyRejestrKlientow;

// What the batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartiiWlosien {
    QString nr;           // TextNrPartii
    QString zaklad;       // TextZaklad (the client's WNI)
    QString typWNI;       // LabTypWNI
    QString dataUboju;    // TextDataUboju
    QString dataPobr;     // TextDataPobr
    QString godzPobr;     // TextGodzPobr
    QString nrTac;        // TextNrTac
    QString iloscProbek;  // TextIlProbek
    QString miejscowosc;  // TextMiejscowoscPobr
    QString kodPiw;       // TextKodPiw
    QString lekarz;       // ComboLekarz
    QString uwagi;        // TextUwagi
};

// Refusals 1 to 10 of the save, tried in their order (Odmowa::numer is the check's number):
// the first that applies, or nullopt. The eleventh (the number taken) is the write's.
std::optional<Odmowa> SprawdzPartieWlosien(const DanePartiiWlosien& d, const sql::Database& stale);

// The eleventh refusal: a batch of the month holds the number (compared as numbers).
std::optional<Odmowa> PartiaWlosienIstnieje(const sql::Database& program, int nr);

// Writes the batch: a new row (`edytowany` empty, the number checked and inserted in one
// transaction) or the row being edited (its number kept). A number taken meanwhile comes
// back as the refusal with the month's next free number; a number outside the 16-bit
// range, or a value too long for its column, is a Blad.
struct WynikPartiiWlosien {
    std::optional<Odmowa> odmowa;
    qint64 wolny = 0;  // after the refusal: the next free number
    qint64 id = -1;
    qint64 nr = 0;
};
WynikPartiiWlosien ZapiszPartieWlosien(const sql::Database& program, const DanePartiiWlosien& d,
                                       std::optional<qint64> edytowany);

}  // namespace tavrel::wlosnie
