// The checks and questions the batch windows' file sides share: the declared sample count
// of a batch against the samples recorded before its order file is written, the question
// about replacing a batch's results date, and the two refusals of an order-file import.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

class QLabel;

namespace tavrel::wspolne {

class ZrodloDanych;

// The batch's declared count (the current row of `partie`) against the samples under its
// herd seats: an empty count or one that differs is offered the real one ("Kontrola
// poprawności!", Yes stores it at once); a refused difference warns and stops; a count of
// 0 after that stops with "Brak ilości próbek!" and the `uzupelnij` line. A count that is
// no 16-bit number comes back as NieLiczba for the window to handle, or, with
// `nieLiczbaNiezgodna`, counts (as a negative one does) as a difference. Errors (Blad) go
// to the caller.
// The one-level windows (`bezSiedzib`: samples hang on the batch itself) count the batch's
// own samples and word the difference as such.
enum class IloscProbek { Dalej, Stop, NieLiczba };
IloscProbek SprawdzIloscProbek(ZrodloDanych& partie, const sql::Database& baza, const QString& uzupelnij,
                               bool nieLiczbaNiezgodna = false, bool bezSiedzib = false);

// The results date of a complete batch: today when it has none; when it has one
// (`stara`, dd.MM.yyyy), the question "OSTRZEŻENIE!" whether to replace it (Yes today;
// No keeps it and says so).
std::optional<QDate> NowaDataWynikow(qint64 partia, const QString& stara);

// The header of an order file of another district: said under "INFORMACJA"; the import
// goes on with that district's code in the frame.
void PokazPowiatNaglowka(const QString& powiatPliku);

// The refusals of an order-file import: no batch to fill, a batch that has herd seats.
void PokazBrakPartiiDoWczytania();
void PokazPartiaMaSiedziby();
// Both in their order before an import into the current batch of `partie`, its number put
// into `labPartia` once there is one. Whether the import may go on.
bool PartiaDoWczytania(const ZrodloDanych& partie, const ZrodloDanych& siedziby, QLabel* labPartia);

// The result files' header checks: a file for another district ("Wczytywany plik zawiera
// wyniki przeznaczone dla powiatu: ...") or of another month of any year ("... z miesiąca:
// MM ...", or its six digits yyyyMM with `miesiacZRokiem`) is refused with its warning
// under "OSTRZEŻENIE". Whether the file may be read.
bool NaglowekWynikowPasuje(const QString& powiat, const QString& data, const QString& kodAktywny, const QDate& robocza,
                           bool miesiacZRokiem = false);
// The result files' refusals in the middle: a sample line before any herd seat found, and
// a damaged line (its first ten fields empty) in the batch `partia`.
void PokazBrakSiedzibyWynikow();
void PokazUszkodzonaLinieWynikow(const std::optional<qint64>& partia);
// The closing information of a batch whose results were read: complete (its flag set) or
// not.
QString ZamkniecieWynikow(qint64 partia, bool komplet);
// The columns of the batch numbered `partia` set to the values given (one statement).
void ZmienPartie(const sql::Database& baza, qint64 partia, const QVariantMap& zmiany);

}  // namespace tavrel::wspolne
