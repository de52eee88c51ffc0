// What the summaries of the pig programmes (Aujeszky, bluetongue, ASF farms) know of a pig
// herd: the six size ranges by head count, the letter of a herd type, the breeding size of
// a herd seat, the commune of a herd number from the year's herd registers, and the
// sampling rounds with the words the detail reports print for them.
#pragma once
#include "platform/sql/database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::zestawienia {

// A size range of a herd: its lower bound, upper bound (0: none) and the labels the
// population reports print ("1-10" ... "Powyżej 1000"; in the herd-type blocks "> 1000").
struct PrzedzialStada {
    int od;
    int do_;
    QString etykieta;
    QString etykietaBloku;
};
const QList<PrzedzialStada>& PrzedzialyStad();
// The lower bound of the range of n heads, 0 for none (n of 0 or less).
int DolnaGranica(qint64 n);

// The herd types in the order the reports list them, with their letters and block headings.
struct RodzajStada {
    QString nazwa;   // the herd seat's Rodzaj
    QString litera;  // "P", "T", "Z"
    QString blok;    // "Stada o pełnym cyklu" ...
};
const QList<RodzajStada>& RodzajeStadSwin();
// The letter of a herd type compared whole and with letter case; empty for any other text.
QString LiteraRodzaju(const QString& rodzaj);

// The breeding size of a herd seat: the larger of sows plus boars and its LochKnur (empty
// values 0).
qint64 WielkoscZarodowa(const sql::Row& siedziba);

// A whole number of a herd seat's count column, 0 when empty.
qint64 Liczba(const sql::Row& w, const QString& kolumna);

// The sampling rounds of a pig batch ("1", "2", "3", "M", "U1", "U2"), compared exactly.
const QStringList& KodyRund();
// The round's place in KodyRund() (0 to 5), -1 for none.
int NrRundy(const QString& kod);
// The word a detail report prints: "pierwsze", "drugie", "trzecie", "monitoring"; any other
// code as it stands.
QString SlowoRundy(const QString& kod);

// The communes of herd numbers from the herd register of a year and its monitoring register
// (SWINIE: NR_STADA, GMINA), each read once, the first row of a number counting. The
// year's register must exist (its opening error is the caller's); a missing monitoring
// register gives nothing.
class GminyStad {
public:
    GminyStad(QString kodPiw, int rok);
    // The commune of the register holding the number (letter case ignored), the year's
    // register first, even when its commune is empty; nullopt when neither holds it.
    std::optional<QString> zRejestru(const QString& nrGospod);
    // A herd seat's commune: its own Gmina, or when that is empty the register's
    // (zRejestru), or the empty text.
    QString gminaSiedziby(const sql::Row& siedziba);

private:
    void wczytaj();
    QString kodPiw;
    int rok;
    bool wczytane = false;
    QHash<QString, QString> rejestr, monitoring;
};

}  // namespace tavrel::zestawienia
