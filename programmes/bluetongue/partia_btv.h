// Rules of the bluetongue batches (rows of Partia in the month's bluetongue database), apart
// from the batch window: the sampling options, the lists of voivodeship "30", the refusals of
// a batch's save in their fixed order, the save itself and the search over the year's month
// files.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/szukanie_partii.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::bluetongue {


// Whether the county code `kod` lies in voivodeship "30" (its batches have rules of their own).
bool CzyWojewodztwo30(const QString& kod);

// The search of the bluetongue batches: the month files "BTV", a sample by its bar code; a
// month file that cannot be read is passed over.
inline const wspolne::RodzajSzukania SzukanieBTV{QStringLiteral("BTV"), QStringLiteral("KodKreskowy"),
                                                 QStringLiteral("Kod kreskowy: "), QStringLiteral("DataPobr"),
                                                 QStringLiteral("PartiaG"), true};

// The sampling options: objectName and the code stored in BadanieNr.
struct ProbkobranieBtv {
    const char* opcja;
    const char* kod;
};
inline constexpr ProbkobranieBtv ProbkobraniaBtv[] = {
    {"OptionBad1", "1"}, {"OptionBad2", "2"}, {"OptionBad3", "3"}, {"OptionBadM", "M"}};

// The material a new batch proposes: cattle serum in voivodeship "30", blood elsewhere.
QString TkankaNowejPartii(const QString& kodAktywny);

// What the batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartiiBtv {
    QString nr;             // TextNrPartii
    QString powiat;         // TextPowiat
    QString iloscProbek;    // TextIloscProbek
    QString oznaczenie;     // ComboOznaczenie
    QString oznKod;         // TextOznKod (searched for "|" only)
    QString lecznica;       // ComboLecznica
    QString lekarz;         // ComboLekarz
    QString kodKraju;       // ComboKodKraju
    QString tkanka;         // ComboTkanka
    QString dataPobr;       // TextDataPobr
    QString dataWyniki;     // TextDataWyniki
    QString uwagi;          // TextUwagi
    QString badanieNr;      // the code of the chosen option, empty when none
    QString celBadania;     // ComboCelBadania
    QString probkePobrano;  // ComboProbkePobrano
    bool naUzdrowieniu = false;
    bool wyniki = false;
};

// The caption of the last frame text holding "|", in the fixed order (the marking box as
// "Oznaczenie kodowe"); empty when none does.
QString NiedozwolonyZnakPartiiBtv(const DanePartiiBtv& d);

// The 16 refusals of the save, tried in their order: the district (1), a sampling option
// (2), "|" (3), the count (4), the number and the district (5 to 9), the clinic and vet in
// "02" (10, 11), the material (12), the sampling date (13), the results date (14),
// "Próbkę pobrano" in "30" (15) and, for a new batch (`nowy`), a number the month holds
// (16). A new number that does not fit the 16-bit column is refused with check 8's words
// just before 16. The first that applies, or nullopt.
std::optional<Odmowa> SprawdzPartieBtv(const DanePartiiBtv& d, bool nowy, const QString& kodAktywny,
                                       const sql::Database& program, const sql::Database& stale);

// Writes the batch: a new row (edytowany empty: Partia and Powiat from the frame; a number
// taken meanwhile moves the batch on to the next free one) or the row being edited (neither
// written). The columns of voivodeship "30" are written there only. Returns the identity
// written and the number the batch has.
struct WynikPartiiBtv {
    qint64 id = -1;
    qint64 nr = 0;
};
WynikPartiiBtv ZapiszPartieBtv(const sql::Database& program, const DanePartiiBtv& d, const QString& kodAktywny,
                               std::optional<qint64> edytowany);

}  // namespace tavrel::bluetongue
