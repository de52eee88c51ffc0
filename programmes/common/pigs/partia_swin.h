// Rules of the batches of the classical and African swine fever windows (rows of Partia in
// the month's database), apart from the batch window: what the batch frame holds, the
// refusals of a batch's save in their fixed order and the save itself (a new number taken
// meanwhile moves the batch on to the next free one). A programme declares its animals'
// column and words and whether its batches carry the purpose of the test and the basis of
// the sampling.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::wspolne {

// What the batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartiiSwin {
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
    QString zwierzeta;    // ComboCSF / ComboASF
    bool platne = false;        // CheckPlatne
    bool wyniki = false;        // CheckWyniki
    bool naUzdrowieniu = false; // CheckNaUzdr (hidden; the header import ticks it)
    QString celBadania;         // ComboCelBadania (where the programme has it)
    QString probkePobrano;      // ComboProbkePobrano (where the programme has it)
};

// A programme's batch: the column of the animals ("CSF", "ASF"), the disease in the words of
// the animals' refusal ("klasycznego", "afrykańskiego"), whether the marking is searched for
// "|" (the classical programme's frame names it) and whether the purpose and the basis are
// asked for and written.
struct OpisPartiiSwin {
    QString kolumnaZwierzat;
    QString choroba;
    bool znakWOznaczeniu = true;
    bool celBadania = false;
};

// The animals a batch concerns, in list order: domestic pigs, wild boar.
QStringList ZwierzetaSwin();

// The refusals of the save, tried in their order: the district (1), "|" (2, naming the
// last field holding it), the count (3), the number and district (4 to 8), the clinic and
// vet in "02" (9, 10), the material (11), the sampling date (12), the results date (13), the
// animals (14), with `celBadania` the purpose and the basis (15, 16), a number outside the
// 16-bit column (with check 7's words), a results date that is no date, and for a new batch
// (`nowy`) a number the month holds. The first that applies, or nullopt.
std::optional<Odmowa> SprawdzPartieSwin(const OpisPartiiSwin& opis, const DanePartiiSwin& d, bool nowy,
                                        const QString& kodAktywny, const sql::Database& program,
                                        const sql::Database& stale);

// Writes the batch: a new row (edytowany empty: Partia and Powiat from the frame) or the
// row being edited (neither Partia nor Powiat written). Returns the identity written and
// the number the batch has.
struct WynikPartiiSwin {
    qint64 id = -1;
    qint64 nr = 0;
};
WynikPartiiSwin ZapiszPartieSwin(const OpisPartiiSwin& opis, const sql::Database& program, const DanePartiiSwin& d,
                                 std::optional<qint64> edytowany);

}  // namespace tavrel::wspolne
