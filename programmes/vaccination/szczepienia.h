// Rules of the pig vaccination records (rows of PARTIA in the month's vaccination file,
// with the numbers of their vaccinated breeding animals in Badanie), apart from the
// window: the categories of pigs, the refusals of a record's save in their fixed order,
// the save and delete (each one write transaction), the numbers of one category, and the
// reading of a month's records with their numbers that the window, the files and the
// other programmes' reports share.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::szczepienia {


// One breeding category: its code (the count column of PARTIA and Typ of its Badanie
// rows), the words the window and the count check use, and the protocol's field.
struct Kategoria {
    QString kod;         // "Knurow1"
    QString opcja;       // the option's caption in the list frame
    QString typD;        // the number frame's headings
    QString poRaz;
    QString slowa;       // the count check's words
    QString poleProtokolu;  // the joined numbers' field of the protocol copy
};
// The eight breeding categories in their order.
const QList<Kategoria>& Kategorie();
// The category of a code, nullptr for another text.
const Kategoria* KategoriaKodu(const QString& kod);
// The fourteen count columns of PARTIA (and boxes "Text" + column), in their order.
const QStringList& KolumnyIlosci();

// What the record frame holds when a save button is pressed (texts as typed).
struct DaneSzczepienia {
    QString nr, powiat, nazPowiat, data, lecznica, lekarz, nrGospod, wlasciciel, miejscowosc, nrPosesja, gmina,
        status;
    QString badanieNr;  // "1", "2", "3", "M" or empty for no round chosen
    QString rodzaj, szczepienieNr, ogolem, zaszczepiono;
    QStringList ilosci;  // the fourteen counts in the order of KolumnyIlosci
    QString szczepionkaNazwa, szczepionkaSeria, szczepionkaData, zuzyto, uwagi;
    bool czystopis = false;
};

// The caption of the last of the district, practice, vet and remarks texts holding "|".
QString ZnakNiedozwolony(const DaneSzczepienia& d);

// The refusals of the save in their order: the district against the active code (30), the
// fair copy's checks (with `czystopis`; numbered 1 to 22), then those of every record (31
// to 38). `edytowany`: the
// PARTIA row being edited and its number (none for a new record); a new number, or an
// edited record's changed number, is compared as a number with the other rows. A count
// box of a fair copy that is no whole number, or a number outside its column's range,
// raises Blad 13 or 6 naming the box (the error path).
std::optional<Odmowa> SprawdzSzczepienie(const DaneSzczepienia& d, const QString& kodAktywny,
                                         const sql::Database& stale, const sql::Database& program,
                                         std::optional<std::pair<qint64, qint64>> edytowany);

// The refusal of a number another record holds ("Partia o numerze: N już istnieje.").
Odmowa NumerZajety(qint64 nr);

// Writes the record: a new PARTIA row, or the edited row `edytowany` (its identity and
// stored number). The number is checked against the other rows inside the write, and an
// edited record whose number changed takes its Badanie rows along: all in one write
// transaction. The identity written, or the refusal when the number was taken meanwhile.
struct WynikZapisu {
    qint64 id = -1;
    std::optional<Odmowa> odmowa;
};
WynikZapisu ZapiszSzczepienie(const sql::Database& program, const DaneSzczepienia& d,
                              std::optional<std::pair<qint64, qint64>> edytowany);

// Deletes the record numbered `nr` (row `id`) with its numbers of every category, together.
void UsunSzczepienie(const sql::Database& program, qint64 id, qint64 nr);

// ------------------------------------------------------------------ numbers

// The ordinal a new number of the category is offered: the highest + 1, 1 for none.
int NastepnyLp(const sql::Database& program, qint64 partia, const QString& typ);
// The refusals of the number frame in their order (number given, ordinal given and a whole
// number its column holds, the number not held by the record in any category); `przedEdycja` the number
// an edited row had (none for a new one).
std::optional<Odmowa> SprawdzNumer(const sql::Database& program, qint64 partia, const QString& nr, const QString& lp,
                                   const std::optional<QString>& przedEdycja);
// Stores the number (a new row, or the row `id`); the identity written.
qint64 ZapiszNumer(const sql::Database& program, std::optional<qint64> id, qint64 partia, const QString& typ,
                   const QString& nr, const QString& lp);
// The record's numbers of the category in Lp order, joined by ", ".
QString UstawCiag(const sql::Database& program, qint64 partia, const QString& typ);

// ------------------------------------------------------------------ vaccines

// The hint lists of the vaccine boxes: the register's distinct names, series and expiry
// dates (letter case aside, the first spelling in the table's order kept), each in text
// order; one read per list.
struct ListySzczepionek {
    QStringList nazwy, serie, daty;
};
ListySzczepionek CzytajListySzczepionek(const sql::Database& stale);
// The series and expiry date of the first vaccine of the name; nothing when none has it.
std::optional<std::pair<QString, QString>> SzczepionkaONazwie(const sql::Database& stale, const QString& nazwa);

// The refusals of a vaccine's save in their order: a name given ("Wpisz nazwę!", the
// focus to TextSzNazwa), an expiry date that is a date ("Wybierz datę ważności!", plain,
// the focus to ComSzData).
std::optional<Odmowa> SprawdzSzczepionke(const QString& nazwa, const QString& data);
// Stores the vaccine (a new row, or the row `id`) without surrounding blanks; the identity.
qint64 ZapiszSzczepionke(const sql::Database& stale, std::optional<qint64> id, const QString& nazwa, const QString& seria,
                         const QString& data);

// ------------------------------------------------------------------ the month's records

// A record with its numbers, as the files and reports read them.
struct Szczepienie {
    sql::Row partia;
    QList<sql::Row> numery;  // Badanie rows in the table's order
};
// The records of the month file matching `warunek` (empty: all) in the order `porzadek`
// (empty: the table's), each with its numbers: two reads, joined in memory.
QList<Szczepienie> CzytajSzczepienia(const sql::Database& program, const QString& warunek = {},
                                     const QVariantList& parametry = {}, const QString& porzadek = {});

}  // namespace tavrel::szczepienia
