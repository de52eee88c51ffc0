// What the saved-bills register of the serology and tuberculosis billing makes of the
// stored bills besides showing them: the row of the print work table RachunekL1L2L3 for one
// bill (every stored value and two composed print lines), the rows of the month summary per
// vet, and the month's bill file (a header, then one line per bill of the month with the
// columns in the file's own order, each followed by "|", and trailing empty fields).
#pragma once
#include "platform/database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tavrel::rozliczenia {

// A stored value of a bill as text: Null as the empty text, whole numbers as digits, dates
// as dd.MM.yyyy, texts as stored.
QString TekstRachunku(const sql::Row& rachunek, const QString& kolumna);

// The list of serology tests of a bill, after "Pobranie próbek do badań w kierunku ".
QString DoBadanWkierunku(const sql::Row& rachunek);
// The dates and hours of the tuberculin test as the bill prints them.
QString DrukWykonaneDniaL1(const QString& dniaL1, const QString& odL1, const QString& doL1, const QString& dniaOdczyt,
                           const QString& odOdczyt, const QString& doOdczyt);

// The values of a stored bill that are not Null, under their column names.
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
};
const OpisPlikuRachunkow& PlikRachunkowSGr();
// The pig programmes' bill line (Aujeszky, ASF farms) under the header's marker: 87 places
// of columns (an empty name is a place always empty) and five empty places.
OpisPlikuRachunkow PlikRachunkowSwin(const QString& znacznik);

// The lines of the month's file: "<znacznik>;ROK;<yyyy>;MC;<mm>|<wersja>||||", then one line
// per bill. A value is written as stored (integers as digits, dates dd.MM.yyyy); carriage
// returns of the remarks become blanks; nothing else is changed or escaped.
QStringList LiniePlikuRachunkow(const OpisPlikuRachunkow& opis, const QList<sql::Row>& rachunki, const QString& rok,
                                const QString& mc, const QString& wersja);

// "Rachunki_Mc<mm>_<vet>_<yyyy>-<mm>-<dd>.txt" of today's date, with the programme's name
// after "Rachunki_" when given ("Rachunki_Aujeszky_Mc..."); characters a file name cannot
// hold (path separators among them) in the vet's name become "_".
QString NazwaPlikuRachunkow(const QString& mc, const QString& lekarz, const QDate& dzis, const QString& program = {});
// An amount of a stored bill as the month summary prints it: "0" for none, "." as ",".
QString KwotaZestawienia(const sql::Row& rachunek, const QString& kolumna);

}  // namespace tavrel::rozliczenia
