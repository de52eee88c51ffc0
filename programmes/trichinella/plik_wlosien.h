// The trichinella order file "[PartiaWlosien]": one header line (the batch, nine empty
// fields, the client's register row, four empty fields: 35 in all) and one line per sample
// (10 fields), every field closed by "|", Windows-1250, CR LF. Its three blocks are layouts
// (programmes/common/plik_partii.h) shared by the writer and the readers: the batch fields
// go out and come back into the batch frame, the client block goes out from the register
// and comes back into it when the client is new, the sample fields go out and come back
// into the batch the header became.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "programmes/common/plik_partii.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace tavrel::wlosnie {

inline const QString ZnacznikWlosien = QStringLiteral("[PartiaWlosien]");
// Where the blocks of the header begin, and its length.
constexpr int PolePartii = 1;
constexpr int PoleKlienta = 21;
constexpr int PolNaglowka = 35;
constexpr int PolProbki = 10;

// Header fields 1 to 11 (Partia columns), 21 to 30 (ZAKLAD columns); the sample line's 0 to 9.
const QList<wspolne::PoleUkladu>& UkladPartiiWlosien();
const QList<wspolne::PoleUkladu>& UkladKlientaWlosien();
const QList<wspolne::PoleUkladu>& UkladProbkiWlosien();

// "BadanieWłośnia_<WNI>_<yyyymmdd>-<batch>", no extension; the WNI without the characters a
// file name cannot hold (path separators, : * ? " < > | and control characters).
QString NazwaPlikuWlosien(const QString& wni, const QDate& robocza, qint64 partia);
// "Badanie włośnia - WNI: …, data pobrania: dd.MM.yyyy, ilość próbek: …".
QString TematPlikuWlosien(const sql::Row& partia);

// The file's lines: the header of the batch row `partia` (its client looked up in `stale`
// by equality; none: fields 21 to 30 empty), then its samples in the order stored. A value
// holding "|" refuses the file, naming its row and field.
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuWlosien(const sql::Database& program,
                                                                           const sql::Database& stale,
                                                                           const sql::Row& partia);
// Writes the file whole; a refusal writes nothing and is returned.
std::optional<wymiana::NiedozwolonySeparator> ZapiszPlikWlosien(
    const QString& sciezka, const std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator>& linie);

// The header's 35 fields: the first line whose first 15 characters (after trimming) are the
// marker, its fields taken after five separators are appended; nothing without one.
std::optional<QStringList> NaglowekWlosien(const QStringList& linie);
// The client of the header (fields 21 to 30) as a register row's columns.
QVariantMap KlientZNaglowka(const QStringList& naglowek);
// The refusal's box announcing a client the register lacks ("Wczytywany plik zawiera dane
// zleceniodawcy, …"), under "INFORMACJA".
QString OpisNowegoKlienta(const QStringList& naglowek);

// Reads the sample lines (after the header) into batch `partia` as one transaction: each
// line trimmed, an empty one skipped, a carcass number met before (in the batch or earlier
// in the file) overwritten. A faulty line (Blad naming its line and field) leaves the batch
// as it was. `naglowek` false: no header line, nothing written.
struct WczytaneProbki {
    bool naglowek = false;
    int probek = 0;  // sample lines taken
};
WczytaneProbki WczytajProbkiWlosien(const sql::Database& program, const QStringList& linie, qint64 partia);

}  // namespace tavrel::wlosnie
