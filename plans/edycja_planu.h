// The hand edits of the plan that need no window: the checks of a herd seat typed into the
// edit frame (refusals as data, in the order they are tested), its save, the herd
// information (empty herd, young animals, remarks), the splitting and swapping of owner
// names, and the tab sheet of the rows shown.
#pragma once
#include "core/exchange/arkusz.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::plany {

// The frame's eleven text fields in their order, by plan column, and the date added.
struct DaneSiedziby {
    QStringList pola;  // NR_STADA ... POCZTA, as typed
    QString dataDodania;
};
const QStringList& KolumnySiedziby();  // the eleven columns of DaneSiedziby::pola

// The refusals of a save, in their order: no number, no surname or name, no locality, a
// number the species table already holds (another row's when correcting: `id` is the row
// corrected), and, when adding, no valid date added. std::nullopt: the seat may be saved.
std::optional<Odmowa> SprawdzSiedzibe(const sql::Database& stado, const QString& tabela, const DaneSiedziby& d,
                                      std::optional<qint64> id);
// Writes the herd seat: a new row (id none) or the row corrected; the fields as typed, the
// date added when its field holds one (a text that is no date: Blad 13). Returns the row.
qint64 ZapiszSiedzibe(const sql::Database& stado, const QString& tabela, const DaneSiedziby& d,
                      std::optional<qint64> id);

struct InformacjeStada {
    bool puste = false;
    QString pusteData;  // dd.MM.yyyy or empty
    bool mlodeEBB = false, mlodeBr = false, mlodeAuj = false;
    QString uwagi;
};
InformacjeStada CzytajInformacje(const sql::Row& w);
// "T" or no value for the marks; the date when its field holds one (Blad 13 when it is no
// date); the remarks without blanks at their ends (the empty text, not Null).
void ZapiszInformacje(const sql::Database& stado, const QString& tabela, qint64 id, const InformacjeStada& i);

// The owner names of a row split at the first blank ("NI": surname first; "IN": first
// name first) or swapped; the refusal's lines when the row is not fit for it.
struct PodzialNazwiska {
    std::optional<QString> odmowa;
    QString nazwisko, imie;
};
PodzialNazwiska Rozdziel(const sql::Row& w, const QString& tryb);
PodzialNazwiska Zamien(const sql::Row& w);

// The lines of a tab sheet (the exchange layer's, shared with the summaries' lists).
using wymiana::LinieArkusza;
// A stored value of a column of that kind as the sheet writes it: Null as nothing, a date
// dd.MM.yyyy, numbers in plain digits (a fraction with the decimal comma), texts as stored.
QString TekstWartosci(const QVariant& v, sql::Typ typ);

}  // namespace tavrel::plany
