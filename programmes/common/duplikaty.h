// The ear-tag duplicate scan before an order or collector file is imported: every sample
// line whose ear tag the month already holds under the same herd number is named, with
// the herd seat and batch that hold it, and the operator decides whether to go on. The
// scan reads only; it looks at exactly the lines the import will read.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tavrel::wspolne {

struct UkladDuplikatow {
    int poleKolczyka = 3;                 // the ear tag (or the programme's sample key) of a sample line
    QString kolumnaProbki = QStringLiteral("NrKolczyka");  // the sample column holding that key
    bool pomijajPuste = false;            // an empty key asks nothing
    // The question's opening: what the key is and how it belongs to the herd seat.
    QString poczatekPytania = QStringLiteral("Nr kolczyka: ");
    QString srodekPytania = QStringLiteral(" należący do siedziby stada: ");
    int poleNrGospod = 1;                 // the herd number of a herd-seat line
    int separatory = 5;
    QString naglowek = QStringLiteral("[Partia]|");  // the first line begins with it
    QString znacznikNaglowka = QStringLiteral("[Partia]");
    QString znacznikSiedziby = QStringLiteral("[PartiaG]");
    // The herd number as the import stores it (the collector's "0" rule); none: as read.
    std::function<QString(const QString&)> nrGospod;
    // Where the import stops: at a line that is empty when trimmed (order files) or only at
    // one that is empty as read (collector files).
    bool koniecPoPrzycieciu = true;
    // Whether the import reads a sample line at all (the collector skips animals asking no
    // test); none: every one.
    std::function<bool(const QString&)> czytana;
    // Whether an empty line is passed over instead of ending the reading.
    bool pustePomijane = false;
    // The month's tables: the column of Badanie naming its herd seat, the batch's date and
    // how the question names it.
    QString kolumnaSiedziby = QStringLiteral("PartiaG");
    QString kolumnaDaty = QStringLiteral("DataPobr");
    QString podpisDaty = QStringLiteral("z datą pobrania:");
};

// The scan of an order file whose samples carry a bar code (field `pole` of a sample line)
// under the header marker `znacznik`: an empty bar code asks nothing.
UkladDuplikatow UkladKodowKreskowych(const QString& znacznik, int pole);

// What a question names.
struct Duplikat {
    QString poczatek = QStringLiteral("Nr kolczyka: "), srodek = QStringLiteral(" należący do siedziby stada: ");
    QString kolczyk, nrGospod, wlasciciel, miejscowosc, nrPosesja;
    QString partia;
    QDate dataPobr;
    QString podpisDaty = QStringLiteral("z datą pobrania:");
};

enum class WynikSkanu { Dalej, Odmowa, ZlyFormat };
// Scans the lines; `pytaj` answers whether to go on after each duplicate (false stops).
WynikSkanu SzukajDuplikatow(const sql::Database& baza, const QStringList& linie, const UkladDuplikatow& u,
                            const std::function<bool(const Duplikat&)>& pytaj);

// The scan of a file before its import, with its boxes: the waiting frame shown while it
// reads, each duplicate asked under "Kontrola poprawności!" (Yes goes on), a file not
// opening with the header refused with the format warning and the note that it may come
// from an older version, an error shown as its number and description. True when the
// import must not start.
bool CzyWczytIstn(const sql::Database& baza, const QString& plik, const UkladDuplikatow& u, QWidget* ramkaCzekaj);

// The header-keyed mode, for files of one record per header line (the vaccination files):
// each header line's key field is looked up in a table of the month (its rows read once),
// and the first row holding that key is put to the operator.
struct UkladNaglowkow {
    QString znacznik;                                   // a header line begins with it
    int separatory = 5;
    int poleKlucza = 5;                                 // the key's field of a header line
    QString tabela = QStringLiteral("Partia");
    QString kolumnaKlucza = QStringLiteral("NrGospod");
};
// Scans the lines: the first must be a header (ZlyFormat otherwise, also for no line);
// `pytaj` answers for each header line whose key the table holds whether to go on.
WynikSkanu SzukajNaglowkow(const sql::Database& baza, const QStringList& linie, const UkladNaglowkow& u,
                           const std::function<bool(const sql::Row&)>& pytaj);
// The scan of a file with its boxes: the waiting frame while it reads, each row found asked
// under `tytul` (Yes goes on, No the default) with the text `pytanie` makes of it, a file
// not opening with a header refused with the format warning (`liniaFormatu` its middle
// line), an error shown as its number and description. True when the import must not start.
bool CzyWczytIstnNaglowki(const sql::Database& baza, const QString& plik, const UkladNaglowkow& u, const QString& tytul,
                          const std::function<QString(const sql::Row&)>& pytanie, const QString& liniaFormatu,
                          QWidget* ramkaCzekaj);

// The question's text ("Nr kolczyka: ... już istnieje w partii nr: ...").
QString TekstDuplikatu(const Duplikat& d);

}  // namespace tavrel::wspolne
