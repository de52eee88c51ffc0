// The batch frame the farm programmes share (ASF farms, avian influenza): the
// three material lines (list A the material, B and C its detail, their lists depending on
// the material as data), and the sampling-order fields (the animals sampled, the zone, the
// storage, the seal, the kind of test, the case number, the laboratory, the analysis
// counts) with their checks and the columns they fill, and the batch's columns after the
// laboratory's results were read.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/wyniki_w_probkach.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::wspolne {

// The material columns, line by line: MaterialPobrany1A, 1B, 1C, 2A ... 3C.
QStringList KolumnyMaterialu();
// List A of every line: an empty first item, then the materials.
QStringList MaterialyA();
// What choosing a material does to the B and C lists of its line: their texts are always
// emptied; `widoczne` whether they are shown; `pozycjeB` (when set) the items B gets, C
// then losing its items too; unset: both keep their items.
struct ListyMaterialu {
    bool widoczne = true;
    std::optional<QStringList> pozycjeB;
};
ListyMaterialu ListyDlaMaterialu(const QString& material);

// The sampling-order fields as the frame holds them (texts as typed).
struct ZlecenieFermowe {
    QStringList materialy;  // nine texts, in the order of KolumnyMaterialu
    QString pobranoOd, obszarTN, strefa, warunki, informacje, rodzajBadania, numerSprawy, laboratorium;
    QString liczbaPCR, liczbaELISA;
};
// Their refusals in order, numbered from `pierwszy`: a threatened zone ("Tak") without its
// zone, a PCR count and an ELISA count that are not numbers.
std::optional<Odmowa> SprawdzZlecenie(const ZlecenieFermowe& z, int pierwszy);
// Their columns (material, storage, seal, case and laboratory trimmed; the counts a number
// or Null).
void KolumnyZlecenia(const ZlecenieFermowe& z, QVariantMap& w);

// What a farm batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartiiFermowej {
    QString nr;           // TextNrPartii
    QString powiat;       // TextPowiat
    QString iloscProbek;  // TextIloscProbek
    QString oznaczenie;   // ComboOznaczenie
    QString lecznica;     // ComboLecznica
    QString lekarz;       // ComboLekarz
    QString kodKraju;     // ComboKodKraju
    QString dataPobr;     // TextDataPobr
    QString dataDoLab;    // TextDataDoLab
    QString godzDoLab;    // MaskEdBoxGodzDoLab
    QString dataWyniki;   // TextDataWyniki
    QString uwagi;        // TextUwagi
    bool wyniki = false;  // CheckWyniki
    ZlecenieFermowe zlecenie;
};
// The caption of the last batch text (in the check's fixed order: count, district,
// practice, vet, country, remarks) holding "|"; empty when none does.
QString ZnakWPartiiFermowej(const DanePartiiFermowej& d);
// The refusals of the save, tried in their order: 1 the district not the active one, 2 a
// "|", 3 the count, 4 to 8 the number and district, 9 the sampling date, 10 the results
// date of a batch with all results; then `zlecenie` (numbered from 11 by the programme),
// 14 a number outside the 16-bit column (check 7's words), 15 a dispatch or results date
// that is no date. The first that applies, or nullopt. `kodAktywny` the main window's
// LabelKodPiw.
using KontrolaZlecenia = std::function<std::optional<Odmowa>(const ZlecenieFermowe&)>;
std::optional<Odmowa> SprawdzPartieFermowa(const DanePartiiFermowej& d, const QString& kodAktywny,
                                           const sql::Database& stale, const KontrolaZlecenia& zlecenie);
// The columns of the batch row the frame fills (neither Partia nor Powiat).
QVariantMap KolumnyPartiiFermowej(const DanePartiiFermowej& d);

// Writes the batch with the columns `w`: a new row (edytowany empty; Powiat and Partia from
// the frame, the number moved on to the month's highest + 1 when another workstation took
// it meanwhile, tested and inserted in one step; above 32767 the error path) or the row
// being edited (neither Partia nor Powiat written). Returns the identity written and the
// number the batch has.
struct WynikPartiiFermowej {
    qint64 id = -1;
    qint64 nr = 0;
};
WynikPartiiFermowej ZapiszPartieFermowa(const sql::Database& program, const DanePartiiFermowej& d, QVariantMap w,
                                        std::optional<qint64> edytowany);

// The columns of a farm batch (ASF farms, avian influenza) after its results were read: a
// complete batch takes the results flag, the laboratory's test dates (each only when it
// reads as a date), its numbers of analyses (each only when it is a number; the ELISA one
// only with `elisa`) and the results date `nowaData` when one is given; an incomplete batch
// loses its flag. In voivodeship "24" the header's results date, when it is a date, is
// taken in both cases.
QVariantMap ZmianyPartiiFermyPoWynikach(bool komplet, const NaglowekWynikowPartii& n, bool woj24,
                                        const std::optional<QDate>& nowaData, bool elisa);

}  // namespace tavrel::wspolne
