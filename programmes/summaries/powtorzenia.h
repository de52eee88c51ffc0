// Two listings the summaries of several programmes share: the values (ear tags, herd
// numbers) met more than once over a walk, with one report line per occurrence; and the
// history of herd seats, one line per herd number with the dates met per column.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace tavrel::zestawienia {

// The repeated values of a walk. `przejdz` runs the walk, calling its argument for each
// month's database. In the first walk `klucze` gives each month's values in stored order
// (the missing ones left out); a value met two or more times, letter case ignored, is
// repeated. In the second walk `linie` gives, for the repeated values only, the report
// line of each occurrence that has one. The lines are appended to SerWynik grouped by
// value, the values in the order they were first met, each group in walk order.
using Przejscie = std::function<void(const std::function<void(const sql::Database&)>&)>;
struct LiniaWartosci {
    QString wartosc;
    QVariantMap linia;
};
void PowtarzajaceSie(const Przejscie& przejdz, const std::function<QStringList(const sql::Database&)>& klucze,
                     const std::function<QList<LiniaWartosci>(const sql::Database&, const QSet<QString>& powtorzone)>& linie);

// The history of herd seats: one SerWynik line per herd number (letter case ignored), its
// identity (owner, locality, street, veterinarian) from the herd seat that made it; for
// each column k (1 to 6) the first date met in DataPobr<k> and every distinct date met in
// DataPobr<kk>, joined by a carriage return, in the order met.
class HistoriaStad {
public:
    // Merges one herd seat; `data` (when valid) goes into each column of `kolumny`.
    void scal(const sql::Row& siedziba, const QVariant& lekarz, const QDate& data, const QList<int>& kolumny);
    // Sets column k (1 to 6) of the herd number's line to the one date (first date and list
    // alike), for a history that keeps a single date per column; nothing without a line.
    void ustaw(const QString& nrGospod, int kolumna, const QDate& data);
    // Whether the herd number has its line (letter case ignored).
    bool ma(const QString& nrGospod) const;
    // The first date of column k (1 to 6) of the herd number's line, invalid when none.
    QDate pierwsza(const QString& nrGospod, int kolumna) const;
    // The owner of the herd number's line.
    QString wlasciciel(const QString& nrGospod) const;
    // Appends the lines to SerWynik in the order their herd numbers were first met.
    void zapisz(const sql::Database& robot) const;

private:
    struct Linia {
        QVariantMap tozsamosc;
        QDate pierwsza[6];
        QString lista[6];
    };
    QList<Linia> linie;
    QHash<QString, int> indeks;
};

}  // namespace tavrel::zestawienia
