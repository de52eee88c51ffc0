// The farm inspections and pig movements of the year's ASF farm file: the two record
// tables (Perlustracja, Wywoz) differ only in their names, a few controls and some words,
// which are data here (RodzajRekordu). Beside it the rules of the record frame: the count
// rule, the number to take, the pig total and the samples-to-take table, the save's
// refusals, the numbered write and the delete that takes the record's child rows along.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace tavrel::asf {

struct RodzajRekordu {
    QString okno;           // the window's objectName
    QString tabela;         // Perlustracja / Wywoz
    QString kolumnaNr;      // NrPerlustracji / NrWywoz
    QString kolumnaData;    // DataPerlustracji / DataWywoz
    QString poleNr;         // the number box
    QString poleData;       // the date box
    QString przyciskData;   // the date box's button
    QString podpisNr, podpisData;
    QString tytulNowy, tytulKorekta;
    QString podpisDataListy;    // the list's second column
    QString podpisProbkobrania; // the sample-list button
    bool oswiadczenie;      // statement and control flags in the frame
    bool ubojGospodarczy;   // the fourth sampling kind
    bool infoOstatniNr;     // the box when the highest number is not whole
    QStringList tabelePotomne;  // tables whose rows carry the record's number
    QString kodPlanu;       // caller code of the general plan; monitoring plan: + "M"
};

const RodzajRekordu& RodzajPerlustracji();
const RodzajRekordu& RodzajWywozu();

// The list's columns (caption, field): 29 for an inspection, 24 for a movement.
QList<std::pair<QString, QString>> KolumnyListy(const RodzajRekordu& r);

// The count boxes and their columns, in the record's order (sows ... other animals; the
// pig total sixth).
const QList<std::pair<QString, QString>>& PolaLiczb();

// Count rule: a numeric box gives its whole number, anything else Null. A count a 32-bit
// column cannot hold is a fault (Blad 6).
QVariant WartoscLiczby(const QString& tekst);
// The number to take as stored: a number above 0 (at most 32767, else Blad 6), else Null.
QVariant WartoscDoPobrania(const QString& tekst);

// The pig total of the five pig boxes (empty reads 0): the sum when one is above 0, else
// empty. A box that is no whole number counts as 0.
QString LiczSwinie(const QStringList& piecKategorii);
// The number of samples to take for a total and a mode; nothing for a total of 0 (the box
// keeps its content); 0 below 0 or for another mode.
std::optional<int> LiczDoPobrania(qint64 ogolem, const QString& tryb);

// The save's refusals in order: ";" in the remarks, no valid date, a number that is empty
// or not whole (under "Powiadom programistę!").
std::optional<Odmowa> SprawdzRekord(const RodzajRekordu& r, const QString& uwagi, const QString& data,
                                             const QString& nr);
// The warning of a number another record holds.
msg::Box OstrzezenieNumeru(const RodzajRekordu& r, const QString& nrTekst);

// The next number: the highest + 1, 1 for an empty table; nothing when the highest row
// holds no number.
std::optional<qint64> NastepnyNumerRekordu(const sql::Database& baza, const RodzajRekordu& r);

// Writes the record (a new row when `id` is -1, else the row `id`) with its number checked
// against the other rows in the same transaction. A changed number takes the child rows
// along. The id of the row written; nothing (and nothing written) when another record holds
// the number.
std::optional<qint64> ZapiszRekord(const sql::Database& baza, const RodzajRekordu& r, QVariantMap wartosci,
                                   qint64 nr, qint64 id);
// Deletes the record and, when no other record shares its number, its child rows, in one
// transaction.
void UsunRekord(const sql::Database& baza, const RodzajRekordu& r, qint64 id);

// The owner and address line of a child window's header.
QString LiniaWlasciciela(const sql::Row& w);

}  // namespace tavrel::asf
