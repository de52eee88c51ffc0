// The Aujeszky monthly reports for the voivodeship office, as rules without windows: the
// declaration of each report table (its count columns with their boxes and captions, how
// a row is keyed, the rows an empty month gets, the order of its values in the report
// file), the month file a report lives in, the rows an empty month is given, the reading
// of an edit box into a count (by the one reader of a typed number, platform/kwoty.h), the
// previous month's figures and the cumulative sum, the completeness check before sending and
// the lines and name of the report file.
//
// A report table lives in the month's vaccination file Szczep<district>PIW<yyyymm>.mdb;
// each district and month has one file, so a row inside it is found by its kind ("MC" for
// the month's own figures, "NARASTAJĄCO" for the running totals) and its key (the
// sampling round of the eradication report, the examination of the monitoring report, or
// nothing).
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/kwoty.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tavrel::sprawozdania {

inline const QString TypMc = QStringLiteral("MC");
inline const QString TypNarastajaco = QStringLiteral("NARASTAJĄCO");

// What a count's box takes: a whole number of herds or animals, never below zero, of at most
// nine digits (any count a Long field holds, and the sum of two of them still).
inline constexpr MiaraKwoty MiaraLiczbySprawozdania{0, 9, 0, false};
// What the percentage's box takes: two places, as its "Przelicz" writes it and its box shows
// it back, up to 99999,99 (which the Single it is stored in keeps to its two places).
inline constexpr MiaraKwoty MiaraUlamkaSprawozdania{2, 5, 0, false};

// One count column of a report: its field (the box is "Text" and the field), the caption
// of its group ("" continues the group on its left) and its own caption.
struct Liczba {
    QString pole;
    QString grupa;
    QString podpis;
    QString kolumna = {};  // the grid's heading ("" no grid column)
    QString numer = {};    // over the box ("" none)
    MiaraKwoty miara = MiaraLiczbySprawozdania;  // what its box takes
};

struct Raport {
    QString tabela;          // BadanieZwalczanie
    QString znacznik;        // the file line's marker: "BADANIEZWALCZANIE"
    QString nazwa;           // as the completeness messages name it: "Badanie/Zwalczanie"
    QString menu;            // the menu path in those messages: "Szczepienia" or "Aujeszky"
    QString klucz;           // the field keying a row besides its kind: Probobranie, BadanieNrX or ""
    QStringList noweKlucze;  // the keys of the rows an empty month gets (one pair per key)
    QList<Liczba> liczby;    // in column order, as the edit frame shows them
    bool pustyKluczToJeden = false;  // a row without its key belongs to key "1" (older files)
    bool narastajace = true;  // whether the month has cumulative rows beside its month rows
    int kopiowane = 0;       // the first so many counts a cumulative row copies from the month row
    QStringList polaPliku;   // the values of a file line in their order
    bool literyKolumn = false;  // its groups are the columns' letters: a box is named by its caption alone
};

const Raport& BadanieZwalczanie();
const Raport& Sprawozdanie();
const Raport& Statusy();
const Raport& StalyMonitoring();
// The four in the order of the report file and its completeness check.
QList<const Raport*> Raporty();

// --- The month file ------------------------------------------------------------------------

// R:\Dane\<yyyy>\Szczep<district>PIW<yyyymm>.mdb of a month of a year.
QString PlikMiesiaca(const QString& kodPiw, int rok, int miesiac);
// R:\Dane\<yyyy>\Auj<district>PIW<yyyymm>.mdb.
QString PlikAujeszky(const QString& kodPiw, int rok, int miesiac);
// The month before (December of the year before January).
QDate PoprzedniMiesiac(int rok, int miesiac);
// The month's number from the name its list shows ("Styczeń" ... "Grudzień", letter case
// ignored); 0 for a text that names no month.
int NumerMiesiaca(const QString& nazwa);

// Whether the table holds no row at all or, with `klucz`, no row of that key.
bool BrakWierszy(const sql::Database& baza, const Raport& r, const QString& klucz = {});
// When BrakWierszy, adds the month's rows in one transaction that looks again inside it:
// for each key (`klucz`, else the declaration's) a "MC" row and then for each key a
// "NARASTAJĄCO" row (one pair without a key), with the month number, district code and
// town; the counts stay Null. Answers how many rows were added (0 when there were rows).
int UtworzWiersze(const sql::Database& baza, const Raport& r, int miesiac, const QString& kodPiw,
                  const QString& nazPowiat, const QString& klucz = {});

// --- Edit boxes ----------------------------------------------------------------------------

// A box's text as its field stores it: Null for an empty text, else the count (the percentage
// a fraction) as the one reader takes it by the box's measure; nothing when the box refuses
// the text.
std::optional<QVariant> WartoscPola(const QString& tekst, const MiaraKwoty& miara);
// A stored count as a whole number (a fraction of an older file rounded half to even); nothing
// for Null, an empty text or a text that is no number.
std::optional<qint64> LiczbaZapisana(const QVariant& v);
// The box of count `i` as a refusal names it: its group's caption and its own ("Zbadano,
// liczba stad"; the letters' report by its caption alone), without the legend's stars.
QString PodpisPola(const Raport& r, int i);
// The first box of the report's counts (texts `pola`, the boxes' names `nazwy`, in the
// declaration's order) neither empty nor a value it takes, refused naming its caption
// ("INFORMACJA"), the box focused with its text selected; nothing when every box passes.
std::optional<Odmowa> SprawdzPola(const Raport& r, const QStringList& pola, const QStringList& nazwy);
// The values stored for the boxes once they pass (an empty box Null).
QVariantMap WartosciPol(const Raport& r, const QStringList& pola);
// A stored value as its box shows it: Null empty, a number its decimal text.
QString TekstPola(const QVariant& v);
// A fraction as its box shows it: at most two decimals (a half to the even one), the comma, no
// trailing zeros.
QString TekstUlamka(double v);

// --- The vaccination report's row B..H -------------------------------------------------------
// Indexes of the boxes in the declaration's order.
enum PoleSprawozdania { B, C, D, E, F, G, H };
// "Przelicz" below C: E + F + G, an empty box or one its reader refuses as 0. Blad 6 beyond
// the range.
QString PrzeliczC(const QStringList& pola);
// "Przelicz" below D: (C x 100) : B to two decimals (a half to the even digit); empty when
// B or C is 0 or less.
QString PrzeliczD(const QStringList& pola);
// The save checks in their order over the boxes' texts `pola`: the first refusal (its
// message under "INFORMACJA" and the box to go to, named by `nazwy`, the boxes' names in the
// same order). B, E, F, G and H must hold a count (empty or no number at all: the window's
// "Wprowadź wartość liczbową …"), C and D may stay empty; a number a box does not take (a
// fraction of a count, below zero, too long, a percentage of three places) is refused by the
// box's caption in SprawdzPola's words where that box is checked. The values stored are then
// WartosciPol's.
std::optional<Odmowa> SprawdzSprawozdanie(const QStringList& pola, const QStringList& nazwy);
// The first row of a month's vaccination report written before the kind was kept gets
// "MC"; answers whether it did.
bool UzupelnijTyp(const sql::Database& baza);

// --- Previous month and cumulative sum ----------------------------------------------------

// What a carry-over or summing puts into the boxes and what it says first.
struct Wypelnienie {
    QStringList komunikaty;  // information boxes ("INFORMACJA") in order
    QList<std::optional<QString>> pola;  // per count column: the new box text, or nothing (unchanged)
    std::optional<Blad> blad;  // an error after the boxes before it were filled
};

// The row of kind `typ` and key `klucz` of a month file (the first found); nothing when the
// file or the row is missing. Raises Blad when the file cannot be read. A key of "1" of a
// report whose older rows have none also finds those rows.
std::optional<sql::Row> WierszMiesiaca(const Raport& r, const QString& plik, const QString& typ, const QString& klucz);

// "Pobierz z poprzedniego m-ca": the counts `od` .. `od + ile - 1` of the previous month's
// month row of the key. A missing file: "Brak danych z poprzedniego m-ca!"; a missing row:
// boxes unchanged, nothing said.
Wypelnienie ZPoprzedniegoMiesiaca(const Raport& r, const QString& kodPiw, int rok, int miesiac, const QString& klucz,
                                  int od, int ile);
// The cumulative row of a key: the first `kopiowane` counts from this month's month row,
// (the monitoring report first gives the previous file its examination column, numbering
// its rows "1"),
// every other count the previous month's cumulative count plus this month's, an empty
// value as 0. The messages in order: a missing previous file or this month's file ends it
// with nothing filled; an incomplete month row ("... w m-cu: <nazwaMc>!"), then an
// incomplete previous cumulative row, and the boxes are filled. A sum beyond the 32-bit
// range stops the filling at its column with Blad 6.
Wypelnienie Narastajaco(const Raport& r, const QString& kodPiw, int rok, int miesiac, const QString& nazwaMc,
                        const QString& klucz);

// --- Report file ---------------------------------------------------------------------------

// The first gap of the month's four tables in order (a table without rows, then the first
// Null of a row in the table's column order): the message to show, or nothing when all
// four are complete. Raises Blad when a table cannot be read (3078 when it is missing).
std::optional<QString> Luka(const sql::Database& baza, const QString& nazwaMc);

// The report file's lines as fields: "SPRAWOZDANIACHA", "PIW", the district, "MC", the month
// number; then every row of the four tables in their stored order, the marker first and
// the values in the declared order (a fraction with the decimal comma, Null empty).
QList<QStringList> LiniePliku(const sql::Database& baza, const QString& kodPiw, int miesiac);
// SprawozdaniaChA_PIW<district>_<month as listed><yyyy><version tag>.txt
QString NazwaPliku(const QString& kodPiw, const QString& nazwaMc, int rok, const QString& wersja);
// The vaccination report's own file: "SPRAWOZDANIE;PIW;<district>;MC;<month as listed>|",
// then every row of Sprawozdanie without its kind: MC, KodPIW, NazPowiat and B to H.
QList<QStringList> LiniePlikuSzczepien(const sql::Database& baza, const QString& kodPiw, const QString& nazwaMc);
// What each line of those files stands for, for the code-page question: its report and
// the row the line was made of ("sprawozdanie Badanie/Zwalczanie, MC 1"; the vaccination
// file's "…, m-c 3"), each field by its box's caption in the report's window (a field
// without a box by its heading); a line of no report (the file's first) undescribed.
QList<wymiana::OpisLinii> OpisyLiniiPliku(const QList<QStringList>& linie);
QList<wymiana::OpisLinii> OpisyLiniiSzczepien(const QList<QStringList>& linie);
// Sprawozdanie_PIW<district>_<month as listed><yyyy>.txt
QString NazwaPlikuSzczepien(const QString& kodPiw, const QString& nazwaMc, int rok);
// "Szczepienia-BadanieZwalczanie_Powiat: <district>, m-c: <month as listed>"
QString TematPocztySzczepien(const QString& kodPiw, const QString& nazwaMc);
// "SprawozdaniaGIW_Powiat: <district>, m-c: <month as listed>"
QString TematPoczty(const QString& kodPiw, const QString& nazwaMc);

}  // namespace tavrel::sprawozdania
