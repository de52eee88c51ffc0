// The engine of the laboratory's result files, for every programme whose samples carry an
// ear tag, numbers in the herd seat and in the batch, a species and one flag per test:
// each sample line is matched to one sample of the month, its results are written into
// the result rows of the tests it asks for, and a batch counts as complete when every
// test asked for every sample has its main result. A programme supplies only its layout
// (the tests with their fields, tables and columns).
#pragma once
#include "platform/sql/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace tavrel::wspolne {

// One test of a result line.
struct TestWynikow {
    int poleFlagi = 0;       // the line's field asking for it ("T")
    QString flagaProbki;     // the sample's flag column
    QString tabela;          // its result table, rows keyed by Partia (the herd seat) and NrProbki
    QList<std::pair<int, QString>> pola;  // result field -> column, in writing order
    QString kolumnaGlowna;   // the result that decides completeness
};

struct UkladWynikow {
    QString znacznik;                                    // header marker, e.g. "[WynikPartia]"
    QString znacznikSiedziby = QStringLiteral("[PartiaG]");
    int separatory = 10;                                 // appended to each line
    int polePowiatu = 2, poleDaty = 8, poleDatyWynikow = 14;
    int poleNrStado = 0, poleNrProbki = 1, poleKolczyka = 3, poleGatunku = 4;
    int poleNrGospod = 1;                                // of a herd-seat line
    QString tabelaProbek = QStringLiteral("Badanie");
    QString tabelaSiedzib = QStringLiteral("PartiaG");
    QList<TestWynikow> testy;           // in the order a line's results are written
    QList<int> kolejnoscKompletu;       // indexes into testy: the order completeness examines
};

// A whole number as the 16-bit conversion takes it (a fraction rounded half to even):
// Blad 13 for a text that is no number, Blad 6 outside -32768 .. 32767.
int Calkowita16(const QString& tekst);

// The header of a result file: its line index and its fields.
struct NaglowekWynikow {
    int linia = -1;  // -1: none before the end of the file or an empty line
    bool pustaLinia = false;  // the search stopped at an empty line
    QString powiat, data, dataWynikow;
};
NaglowekWynikow ZnajdzNaglowek(const QStringList& linie, const UkladWynikow& u);

// How the reading of the sample lines ended.
struct WynikWczytania {
    enum Koniec { KoniecPliku, PustaLinia, Niezgodnosc } koniec = KoniecPliku;
    QList<qint64> partie;   // the batches of the matched lines, in the order first matched
    int dopasowane = 0;     // matched lines
    QString kolczyk, nrGospod;  // a herd-seat mismatch: the line's ear tag, the current herd number
};
// Reads the lines after the header (from `od`) as one transaction: the end of the file and
// an empty line keep what was read, a herd-seat mismatch and any error (raised as Blad,
// naming the file's line and, where one is to blame, its field) leave the database as it
// was. A line whose candidates all disagree writes nothing.
WynikWczytania WczytajWyniki(const sql::Database& baza, const QStringList& linie, int od, const UkladWynikow& u);

// The value of the column in the first row of the result table for the herd seat and
// sample, "" when there is none. Errors (a missing table or column) raise Blad.
QString PobierzWynikBadania(const sql::Database& baza, const QString& tabela, const QString& kolumna, qint64 partiaG,
                            qint64 nrProbki);
// Whether every test asked for every sample of the batch has its main result. A result
// that cannot be read counts as missing, after `blad` (called inside the handler).
bool KompletWynikow(const sql::Database& baza, qint64 partia, const UkladWynikow& u, const std::function<void()>& blad);

// --- By sample identifier -----------------------------------------------------------------
// The single-sample registers (one row per sample, the kind being the table) take the
// laboratory's result lines by the identifier "woj/district/number/year/kind" the sample
// line quotes: the header names the district and the year, and its report number and date
// go into every sample the file names.
struct UkladWynikowProbek {
    QString znacznik;                   // header marker, e.g. "[WynikPartiaASF]"
    QString znacznikSiedziby = QStringLiteral("[PartiaG]");  // lines passed over
    int separatory = 15;                // appended to each line
    int polePowiatu = 2, poleRoku = 1;  // of the header (the year: the field's first four characters)
    int poleDatySprawozdania = 11, poleNrSprawozdania = 14;
    QList<int> poleLiczb{0, 1};         // sample-line fields that must be whole numbers
    int poleIdentyfikatora = 2;
    QList<std::pair<int, QString>> wyniki;  // sample-line field -> column, in writing order
    QString kolumnaNrSprawozdania = QStringLiteral("NrSprawozdaniaBadan");
    QString kolumnaDatySprawozdania = QStringLiteral("DataSprawozdania");
};
struct WynikiPoIdentyfikatorze {
    enum Koniec { Wczytano, BezNaglowka, InnyPowiat, InnyRok, PustePola, InnyRodzaj, Brak } koniec = Wczytano;
    QString wartosc;     // the header's district or year, or the line's identifier
    QString kodRodzaju;  // the identifier's kind code (InnyRodzaj)
    int wczytane = 0;    // sample lines written
    int nr = 0;          // the last sample written, by its identifier's key
    QString woj, piw, rok;
};
// Reads the file into `tabela` (rows keyed by NrProbki, KodWoj, KodPIW, KodRok): the
// header's district must be `kodPiw` and its year `rok`; each sample line's results and the
// header's report number and date (only when it is one) go into the first row of its
// identifier, whose kind must be `kodRodzaju`. An empty line ends like the end of the
// file; a line of empty fields, another kind or an identifier matching no row is a refusal.
// One transaction: any refusal or error (Blad, naming the line and field) leaves the
// table as it was. One statement per line finds and writes the row.
WynikiPoIdentyfikatorze WczytajWynikiPoIdentyfikatorze(const sql::Database& baza, const QStringList& linie,
                                                       const QString& tabela, const UkladWynikowProbek& u,
                                                       const QString& kodPiw, const QString& rok,
                                                       const QString& kodRodzaju);

}  // namespace tavrel::wspolne
