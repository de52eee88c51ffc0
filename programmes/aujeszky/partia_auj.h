// Rules of the Aujeszky batches (rows of Partia in the month's Aujeszky database), apart
// from the batch window: the refusals of a batch's save in their fixed order, the save
// itself, the separator check and the district office's label.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/partie.h"
#include "programmes/common/siedziby.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::aujeszky {


// The sampling rounds: option objectName and the code stored in BadanieNr.
struct Probkobranie {
    const char* opcja;
    const char* kod;
};
inline constexpr Probkobranie Probkobrania[] = {{"OptionBad1", "1"},  {"OptionBad2", "2"},   {"OptionBad3", "3"},
                                                {"OptionBadM", "M"},  {"OptionBadU1", "U1"}, {"OptionBadU2", "U2"}};

// The monitoring round numbers offered by ComboBadanieNrX.
QStringList NumeryMonitoringu();

// What the batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartiiAuj {
    QString nr;            // TextNrPartii
    QString powiat;        // TextPowiat
    QString iloscProbek;   // TextIloscProbek
    QString oznaczenie;    // ComboOznaczenie
    QString lecznica;      // ComboLecznica
    QString lekarz;        // ComboLekarz
    QString kodKraju;      // ComboKodKraju
    QString tkanka;        // ComboTkanka
    QString dataPobr;      // TextDataPobr
    QString dataWyniki;    // TextDataWyniki
    QString uwagi;         // TextUwagi
    QString badanieNr;     // the code of the selected round option, empty when none
    QString badanieNrX;    // ComboBadanieNrX
    QString celBadania;    // ComboCelBadania
    QString probkePobrano; // ComboProbkePobrano
    bool naUzdrowieniu = false;
    bool platne = false;
    bool wyniki = false;
};

// The caption of the last batch text (in the check's fixed order) holding "|"; empty
// when none does.
QString NiedozwolonyZnakPartiiAuj(const DanePartiiAuj& d);

// The refusals of the save, tried in their order (1 to 17; a number outside the 16-bit
// range is refused just before 17): the first that applies, or nullopt. `kodAktywny` is
// the main window's LabelKodPiw; `dodawanie` a new batch (only then is the number tested
// for being taken).
std::optional<Odmowa> SprawdzPartieAuj(const DanePartiiAuj& d, const QString& kodAktywny, bool dodawanie,
                                       const sql::Database& program, const sql::Database& stale);

// Writes the batch: a new row (edytowany empty, Partia and Powiat from the frame) or the
// row being edited (neither Partia nor Powiat written). A new number is tested again
// inside the write, which holds the database from the test to the insert; a number taken
// meanwhile comes back as refusal 17 and nothing is written. Returns the identity written.
struct WynikZapisuAuj {
    std::optional<Odmowa> odmowa;
    qint64 id = -1;
};
WynikZapisuAuj ZapiszPartieAuj(const sql::Database& program, const DanePartiiAuj& d, const QString& kodAktywny,
                               std::optional<qint64> edytowany);

// The district office's label for a district code.
using wspolne::NazwaPowiatu;

}  // namespace tavrel::aujeszky

namespace tavrel::aujeszky {

// Deletes the herd seat (the PartiaG row with the identity `id`, numbered `partiaG`) with
// its samples, all or nothing.
inline void UsunSiedzibeAuj(const sql::Database& program, qint64 id, qint64 partiaG) {
    wspolne::UsunSiedzibe(program, id, partiaG);
}
// Deletes the batch row `id` when no herd seat of number `partia` is left; true when it went.
inline bool UsunPartieAuj(const sql::Database& program, qint64 id, qint64 partia) {
    return wspolne::UsunPartie(program, id, partia);
}

// The map service's place page of a herd seat (the program's default base address).
inline const QString PrefiksMapy = QStringLiteral("https://www.google.com/maps/place/");
using wspolne::AdresMapy;

}  // namespace tavrel::aujeszky
