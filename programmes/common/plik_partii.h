// The order files of the batch windows: a header line opened by the programme's marker,
// then per herd seat its "[PartiaG]" line followed by one line per sample. Each programme
// describes its lines as layouts (one entry per field: the column and how it is read
// back); the writer's values and the order-file import below go through those layouts
// only, so a field is defined once for both directions.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>

namespace tavrel::wspolne {

// How a field is read back into its column.
enum class RegulaPola {
    Tekst,        // as it stands ("" for an empty field)
    Calkowita16,  // a 16-bit whole number (Blad 13 / 6 otherwise)
    Liczba,       // a number, written only when it reads as one (decimal comma)
    Calkowita,    // a whole number, written only when the field reads as a number
    TekstLiczby,  // the text as it stands, written only when it reads as a number
    Niepusty,     // the text, written only when it is not empty
    Pomijane,     // not read
    Data,         // a date dd.MM.yyyy, written only when the field is filled (Blad 13 otherwise)
    Calkowita16LubPusta,  // a 16-bit whole number as Calkowita16, an empty field not written
    Cala,         // a whole number with an optional sign, blanks around it (no decimal comma), written only then
    Wiek,         // an age: its number (as Liczba) and, beside it, its text as it stands (WpiszWiek)
};
struct PoleUkladu {
    QString kolumna;  // empty: a field always written empty
    RegulaPola regula = RegulaPola::Tekst;
    bool zeroGdyPuste = false;  // an empty value is written and read as 0
    bool przyciete = false;     // read without the blanks around it
};
// Text fields of the given columns, in order.
QList<PoleUkladu> PolaTekstowe(std::initializer_list<const char*> kolumny);

// The row's values for the layout's fields (an entry without a column an empty field).
QStringList WartosciUkladu(const sql::Row& r, const QList<PoleUkladu>& uklad);
// A field as its layout stores it (nothing for a field that is not written).
std::optional<QVariant> WartoscUkladu(const QString& pole, RegulaPola r);
// The same for one field of a layout, an empty one 0 where the layout says so.
std::optional<QVariant> WartoscZPola(const QString& pole, const PoleUkladu& p);
// A field put into the values of its row as its layout stores it: its column (nothing for
// a field that is not written), an age its number and its text (RegulaPola::Wiek).
void WpiszPole(QVariantMap& w, const QString& pole, const PoleUkladu& p);
// A stored value as its layout writes it: a date dd.MM.yyyy, a number (Liczba) in the
// Single's shortest form with the decimal comma, an age as its text (TekstWieku), anything
// else as stored, Null empty (or "0" where the layout says so).
QString TekstWedlugUkladu(const sql::Row& r, const PoleUkladu& p);

// The first value of a row's layout that holds the separator, named by the row's
// description and the field's column.
std::optional<wymiana::NiedozwolonySeparator> SeparatorWUkladzie(const QStringList& wartosci,
                                                                 const QList<PoleUkladu>& uklad, const QString& wiersz);

// A programme's order file as its writer lays it out: the header line (the marker, then the
// header's fields and `pusteNaglowka` empty ones), per herd seat its line (the herd-seat
// marker, then its fields and `pusteSiedziby` empty ones) and one line per sample (no marker: the layout's first field
// opens the line).
struct UkladPlikuPartii {
    QString znacznikPartii;
    QList<PoleUkladu> naglowek, siedziba, probka;
    int pusteNaglowka = 0;
    int pusteSiedziby = 0;
    QString znacznikSiedziby = QStringLiteral("[PartiaG]");
};
// What a line of `uklad`'s values stands for: the row `wiersz` names, each field by the
// heading of its column (the marker's field, when the line opens with one, by none).
wymiana::OpisLinii OpisWedlugUkladu(const QString& wiersz, const QList<PoleUkladu>& uklad, bool zeZnacznikiem);
// The fields of a file's lines as they are gathered, each line with what it stands for
// (OpisWedlugUkladu), joined once every value is known to be free of the separator.
struct WierszePliku {
    QList<QStringList> pola;
    QList<wymiana::OpisLinii> opisy;
    // A line: the marker (when given), then the values under `uklad`, then `puste` empty fields.
    void dodaj(const QString& znacznik, const QStringList& wartosci, const QList<PoleUkladu>& uklad, const QString& wiersz,
               int puste = 0);
    // The lines joined (ZlozLinie), or the first value holding the separator.
    std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> zloz() const;
};
// One line of an order file appended to `linie`: the marker (when given), the values under
// their layout and `puste` empty fields. Every order file splits values by one rule: a
// carriage return or a tab inside a value becomes a blank, a lone line feed stays (its readers end a
// line only at CR). A value holding "|" refuses the line, named by `wiersz` and the field's
// column, and nothing is appended. The line keeps what it stands for (`wiersz`, each field by
// its heading), so that a value the code page cannot carry is named as the clerk knows it.
std::optional<wymiana::NiedozwolonySeparator> DopiszLinieZlecenia(wymiana::Linie& linie, const QString& znacznik,
                                                                   QStringList wartosci, const QList<PoleUkladu>& uklad,
                                                                   const QString& wiersz, int puste = 0);
// The lines of a single-level order file: the header line (the marker, then `naglowek`
// under its layout), then one line per sample of the batch (the Badanie rows of its
// Partia, in the order stored) under `probka`. A refusal names "partia N" or "próbka nr N".
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuProbek(const sql::Database& baza, const sql::Row& partia,
                                                                          const QString& znacznik,
                                                                          const QStringList& naglowek,
                                                                          const QList<PoleUkladu>& ukladNaglowka,
                                                                          const QList<PoleUkladu>& probka);
// Writes an order file's lines; a refusal writes nothing and is returned.
std::optional<wymiana::NiedozwolonySeparator> ZapiszPlikZlecenia(
    const QString& sciezka, const std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator>& linie);

// The lines of the batch (its Partia row) with its herd seats in the given order (their
// PartiaG ids), each followed by its samples by NrProbki (DopiszLinieZlecenia).
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartii(const sql::Database& baza, const sql::Row& partia,
                                                                          const QList<qint64>& siedziby,
                                                                          const UkladPlikuPartii& u);

// A batch order file's proposed name: the programme's prefix ("ASF", "CSF"), "_", the
// district, "_", the working date yyyyMMdd, "-", the batch number and the version tag; no
// extension.
QString NazwaPlikuPartii(const QString& program, const QString& powiat, const QDate& robocza, const QString& partia,
                         const QString& wersja);
// The subject of the mail carrying a batch order file: "<program>-Powiat: ", the district,
// the sampling date and the declared count.
QString TematPlikuPartii(const QString& program, const sql::Row& partia);

// The laboratory's address of a programme as the institution window stores it (the PODATNIK
// column `kolumna`: MailLabAuj, MailLabASF, MailLabAIV, MailLabBTV), trimmed.
QString AdresLaboratorium(const sql::Database& stale, const QString& kolumna);

// The message of a pig herd-seat line without the head count in all, which a later version
// of the pig order files added.
inline const QString KomunikatStarejWersji =
    QStringLiteral("Wczytywany plik został utworzony w starej, nieaktualnej już wersji programu!\n"
                   "Brak aktualnie wymaganych informacji np.: Stan pogłowia świń w stadzie ogółem!\n"
                   "Użytkownik powinien jak najszybciej wgrać najnowszą aktualizację programu!");
// The header line of an order file: the first line that begins, once trimmed, with the
// marker (letter case counts); -1 when none does.
int NaglowekPliku(const QStringList& linie, const QString& znacznik);
// A record block of a two-level file: its header line and the lines under it (up to the
// next header), each with its line number (from 1), trimmed and padded with separators.
struct BlokRekordu {
    int wiersz = 0;
    QString naglowek;
    QList<std::pair<int, QString>> linie;
};
// The blocks of a file whose header lines begin with `znacznik`: lines before the first
// header and lines empty after trimming are passed over. `pierwszaNaglowkiem` says whether
// the file's first line is a header.
struct BlokiPliku {
    QList<BlokRekordu> bloki;
    bool pierwszaNaglowkiem = false;
};
BlokiPliku PodzielNaBloki(const QStringList& linie, const QString& znacznik, int separatory = 5);
// Field n (from 0) of a padded line; a field that no separator closes reads as empty.
QString PoleLinii(const QString& linia, int n);
// The layout's values of a padded line, its fields from `od` on: each field's column and
// value as the layout stores it (a field not written left out). An error names the line
// `wiersz` and the field.
QVariantMap WartosciLinii(const QString& linia, const QList<PoleUkladu>& uklad, int od, int wiersz);

// What the order-file import needs to know of a programme's file.
struct OpisPlikuPartii {
    QString znacznikPartii;                              // "[Partia]", "[PartiaAuj]", ...
    QString znacznikSiedziby = QStringLiteral("[PartiaG]");
    int separatory = 5;                                  // appended to each line before its fields are taken
    QList<PoleUkladu> siedziba;                          // fields 1.. of the herd-seat line
    QList<PoleUkladu> probka;                            // fields 0.. of the sample line (NrStado, NrProbki first)
    QString gatunekRejestru;                             // the herd register's table for the "1415" plan check
    // Before the first line, inside the transaction (indexes the import relies on).
    std::function<void(const sql::Database&)> przygotuj;
    // A herd-seat line read (padded): the message it gives, empty for none.
    std::function<QString(const QString& linia)> uwagaSiedziby;
    // After each sample is written: the messages it gives.
    std::function<QStringList(const sql::Database&, qint64 partiaG, const QString& nrGospod, const QVariantMap& probka)>
        poProbce;
};

// Reads an order file into batch `partia` (its number and sampling date) as one
// transaction: each herd-seat line a new herd seat (the month's highest id + 1, taken
// inside the transaction), each sample line a sample of the herd seat above it (one with
// the same numbers under that herd seat is updated). Lines before the header are skipped;
// the end of the file and an empty line keep what was read; an error (Blad) leaves the
// database as it was, as does a sample line before the first herd seat. In district
// "1415" each new herd seat's planned test date in the year's herd register is compared
// with the sampling date. Returns the messages to show afterwards, in order.
struct WczytanaPartia {
    bool naglowek = false;     // the header line was found
    bool pustaLinia = false;   // reading stopped at an empty line
    QList<qint64> siedziby;    // the new herd seats' ids
    QStringList komunikaty;
};
WczytanaPartia WczytajPlikPartii(const sql::Database& baza, const QStringList& linie, qint64 partia, const QDate& dataPobr,
                                 const QString& kodAktywny, const QDate& robocza, const OpisPlikuPartii& opis);

}  // namespace tavrel::wspolne
