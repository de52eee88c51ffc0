// What the saved-bills register of the serology and tuberculosis billing makes of the
// stored bills besides showing them: the row of the print work table RachunekL1L2L3 for one
// bill (every stored value and two composed print lines), the rows of the month summary per
// vet, and the month's bill file (a header, then one line per bill of the month with the
// columns in the file's own order, each followed by "|", and trailing empty fields).
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::rozliczenia {

// A stored value of a bill as text: Null as the empty text, whole numbers as digits, dates
// as dd.MM.yyyy, texts as stored.
QString TekstRachunku(const sql::Row& rachunek, const QString& kolumna);

// The list of serology tests of a bill, after "Pobranie próbek do badań w kierunku ".
QString DoBadanWkierunku(const sql::Row& rachunek);
// The dates and hours of the tuberculin test as the bill prints them.
QString DrukWykonaneDniaL1(const QString& dniaL1, const QString& odL1, const QString& doL1, const QString& dniaOdczyt,
                           const QString& odOdczyt, const QString& doOdczyt);

// The values of a stored bill that are not Null, under their column names; the hours as
// "hh:mm" when they are whole hours, any other text as it was stored (GodzinaDoDruku).
QVariantMap WartosciRachunku(const sql::Row& rachunek);
// The print row of one bill: its values that are not Null, under their column names, and
// DoBadanWkierunku and DrukWykonaneDniaL1.
QVariantMap WierszWydrukuRachunku(const sql::Row& rachunek);
// The summary row of one bill (the fields the month summary prints).
QVariantMap WierszZestawieniaRachunkow(const sql::Row& rachunek);

// The bill file: the columns of a bill line in the file's order, and the number of empty
// fields that end each line.
struct OpisPlikuRachunkow {
    QString znacznik;      // "RACHUNEK"
    QStringList kolumny;   // in the file's order
    int pustePola = 5;
    // For reading a file back: the columns that tell a stored bill the same as a line's
    // (texts without regard to letter case, whole numbers as numbers), and the value
    // columns rounded to grosze.
    QStringList klucz = {};
    QStringList doGroszy = {};
};
const OpisPlikuRachunkow& PlikRachunkowSGr();
// The pig programmes' bill line (Aujeszky, ASF farms) under the header's marker: 87 places
// of columns (an empty name is a place always empty) and five empty places.
OpisPlikuRachunkow PlikRachunkowSwin(const QString& znacznik);

// The lines of the month's file: "<znacznik>;ROK;<yyyy>;MC;<mm>|<wersja>||||", then one line
// per bill. A value is written as stored (integers as digits, dates dd.MM.yyyy); carriage
// returns and tabs become blanks; nothing else is changed or escaped. Each bill line
// stands for "rachunek nr <RachNr>", its fields named by `etykieta` (as the bill window
// labels them) or, without one, by their declared headings.
wymiana::Linie LiniePlikuRachunkow(const OpisPlikuRachunkow& opis, const QList<sql::Row>& rachunki, const QString& rok,
                                   const QString& mc, const QString& wersja,
                                   const std::function<QString(const QString&)>& etykieta = {});

// The refusal of a bill file whose value holds "|", the file's separator: the first such
// value's bill number and its field as the bill window labels it; nothing when none does.
std::optional<QString> KreskaWRachunkach(const OpisPlikuRachunkow& opis, const QList<sql::Row>& rachunki,
                                         const std::function<QString(const QString&)>& etykieta);

// How a read of a bill file went: its end, the bills stored, and the number field of the
// line being read (for the boxes of an error).
struct WczytanieRachunkow {
    enum Koniec { Wczytano, BrakZnacznika, Przerwano } koniec = Wczytano;
    int wczytane = 0;
    QString rachNr;
};
// Reads the lines of a bill file into the bills table, as the writer wrote them: lines
// before the first one beginning with the header's marker and ";ROK;" (letter case
// counts) skipped, empty lines skipped, every other line a bill of the description's
// columns each closed by "|" (a line cut short raises Blad 5). A bill matching a stored
// one by the key is asked about (`zastapic`, with the line's number): Yes rewrites the
// first such row, No stops the read keeping the bills read before it. A date column takes
// only a date, a whole-number column a number (an empty count of IloscStad or LiczbaZ1 no
// value, anything else raises Blad 13), the grosze columns a number rounded to two places
// (halves to even) and written shortest, the rest the text. `uwaga` sees each bill whose
// services total is below the services of its line, before it is stored. All bills or, on
// an error, none.
void WczytajPlikRachunkow(const sql::Database& baza, const QString& tabela, const OpisPlikuRachunkow& opis,
                          const QStringList& linie, const std::function<bool(const QString&)>& zastapic,
                          const std::function<void(const QVariantMap&)>& uwaga, WczytanieRachunkow& stan);

// "Rachunki_Mc<mm>_<vet>_<yyyy>-<mm>-<dd>.txt" of today's date, with the programme's name
// after "Rachunki_" when given ("Rachunki_Aujeszky_Mc..."); characters a file name cannot
// hold (path separators among them) in the vet's name become "_".
QString NazwaPlikuRachunkow(const QString& mc, const QString& lekarz, const QDate& dzis, const QString& program = {});
// An amount of a stored bill as the month summary prints it: "0" for none, "." as ",".
QString KwotaZestawienia(const sql::Row& rachunek, const QString& kolumna);

}  // namespace tavrel::rozliczenia
