// Rules of the classical swine fever batches (rows of Partia in the month's CSF database),
// apart from the batch window: the animals a batch concerns, the refusals of a batch's save
// in their fixed order and the save itself (a new number taken meanwhile moves the batch on
// to the next free one).
#pragma once
#include "platform/database.h"
#include "programmes/common/odmowa.h"
#include "programmes/common/szukanie_partii.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::csf {

using wspolne::Odmowa;

// The search of the CSF batches: the month files "CSF", a sample by its bar code.
inline const wspolne::RodzajSzukania SzukanieCSF{QStringLiteral("CSF"), QStringLiteral("KodKreskowy"),
                                                QStringLiteral("Kod kreskowy: ")};

// The animals a batch concerns (ComboCSF), in list order: domestic pigs, wild boar.
QStringList ZwierzetaCsf();

// What the batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartiiCsf {
    QString nr;           // TextNrPartii
    QString powiat;       // TextPowiat
    QString iloscProbek;  // TextIloscProbek
    QString oznaczenie;   // ComboOznaczenie
    QString lecznica;     // ComboLecznica
    QString lekarz;       // ComboLekarz
    QString kodKraju;     // ComboKodKraju
    QString tkanka;       // ComboTkanka
    QString dataPobr;     // TextDataPobr
    QString dataWyniki;   // TextDataWyniki
    QString uwagi;        // TextUwagi
    QString zwierzeta;    // ComboCSF
    bool platne = false;        // CheckPlatne
    bool wyniki = false;        // CheckWyniki
    bool naUzdrowieniu = false; // CheckNaUzdr (hidden; the header import ticks it)
};

// The refusals of the save, tried in their order: the district (1), "|" (2, naming the
// last field holding it, the marking as "Oznaczenie kodowe"), the count (3), the number and
// district (4 to 8), the clinic and vet in "02" (9, 10), the material (11), the sampling
// date (12), the results date (13), the animals (14), a number outside the 16-bit column
// (15, with check 7's words), a results date that is no date (16), and for a new batch
// (`nowy`) a number the month holds (17). The first that applies, or nullopt.
std::optional<Odmowa> SprawdzPartieCsf(const DanePartiiCsf& d, bool nowy, const QString& kodAktywny,
                                       const sql::Database& program, const sql::Database& stale);

// Writes the batch: a new row (edytowany empty: Partia and Powiat from the frame) or the
// row being edited (neither Partia nor Powiat written). Returns the identity written and
// the number the batch has.
struct WynikPartiiCsf {
    qint64 id = -1;
    qint64 nr = 0;
};
WynikPartiiCsf ZapiszPartieCsf(const sql::Database& program, const DanePartiiCsf& d, std::optional<qint64> edytowany);

}  // namespace tavrel::csf
