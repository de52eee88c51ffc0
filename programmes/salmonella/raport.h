// The year's Salmonella report for the voivodeship office and the send that leads to it:
// the WNI completion of flocks and tests from their farms, the check that every test of
// the year has its sampling date and hour, and the file of four "|" sections (farms,
// flocks, tests, henhouses) with its name, its mail and its boxes.
//
// The file takes every row of the year, so the check walks every test too (not only those
// the window lists); the farm WNI the flocks and tests carry is read from one map of the
// farms, a flock or test whose farm is missing (or that has no farm number) keeping its
// own. A value holding "|" refuses the file before anything is written, naming the
// section, the record and the field under the headings the windows show.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tavrel::salmonella {

// The fields of the four sections in their order; an empty name is a field always empty.
// "WNI" of flocks and tests is the farm's by the farm rule.
const QStringList& PolaRaportuFermy();    // 36
const QStringList& PolaRaportuStada();    // 32
const QStringList& PolaRaportuBadania();  // 63
const QStringList& PolaRaportuKurnika();  // 6

// What the first line and the name take from the windows.
struct NaglowekRaportu {
    QString kodPiw;       // LabelKodPiw
    QString nazwaPiw;     // LabelAktywPiwNazwa, as shown
    QDate robocza;        // LabelData
    QString tytul;        // LabEwidencja: "RAPORT - SALMONELLA - KURY BROJLERY"
};

// The report's lines as fields, or the first value holding "|" with its place.
struct LinieRaportu {
    QList<QStringList> linie;
    QList<wymiana::OpisLinii> opisy;  // what each line stands for, in their order
    std::optional<wymiana::NiedozwolonySeparator> separator;
};
LinieRaportu RaportSalmonelli(const sql::Database& b, const NaglowekRaportu& n);

// "<district name trimmed>_<code>_<title>_<yyyy-mm-dd>" of the clock's date + WersjaPliku.
QString NazwaRaportu(const NaglowekRaportu& n, const QDate& dzis, const QString& wersja);
// "<district name>(<code>), <title>".
QString TematRaportu(const NaglowekRaportu& n);

// `SprBrakWNI`: each flock ("Stado") or test ("Badanie") with a Null or empty WNI whose
// farm exists takes the farm's WNI, in one statement; stored at once. Returns the rows
// completed.
int SprBrakWNI(const sql::Database& b, const QString& tabela);

// The first test of the year, in `IdBadanie` order, without its sampling date (a value
// that is no date) or hour (empty or "__:__").
struct BrakPobrania {
    qint64 idBadanie = 0;
    QVariant idFerma, kurnik, kolejneStado, rok;
    QString blad;  // "brak daty pobrania!" / "brak godziny pobrania!"
};
std::optional<BrakPobrania> PierwszyBrakPobrania(const sql::Database& b);
// "W pozycji kurnik nr: …, stado nr: …\n<fault>\nPopraw i wyślij ponownie!"
QString OstrzezenieBrakuPobrania(const BrakPobrania& p);

// The recipient of the report and of the sheet: PODATNIK.MailRaportSalmonella, trimmed.
QString MailRaportSalmonella(const sql::Database& stale);
// The recipient to mail to: the setting, or when it is empty the placeholder address
// after the box telling the user to type one in the mail program.
QString AdresatRaportu(const sql::Database& stale);

// The whole export of the report file from the window: "Brak wyników badań!" when the farm
// list is empty (nothing made), else the day folder of the clock's date, the Save dialog,
// the file, the question "Wysyłanie!" and the mail; errors by number under "EKSPORT DO
// PLIKU"; the process's current folder set back on every way out.
void EksportujRaport(QWidget* okno, int wierszyFerm, const sql::Database& b, const NaglowekRaportu& n);

// What one of the window's two exports writes: its proposed name by the clock, its
// dialog filter (the second entry preselected), the writer (a value holding the separator
// comes back, nothing written) and the mail's body.
struct EksportPliku {
    std::function<QString(const QDateTime&)> nazwa;
    QString filtr;
    std::function<std::optional<wymiana::NiedozwolonySeparator>(const QString&)> zapisz;
    QString tresc;
};
// Their common run: "Brak wyników badań!" with an empty farm list (nothing made), the day
// folder of the clock's date, the Save dialog, the file, the question "Wysyłanie!" and the
// mail to the report's recipient; errors by number under "EKSPORT DO PLIKU"; the current
// folder set back on every way out.
void EksportSalmonelli(QWidget* okno, int wierszyFerm, const NaglowekRaportu& n, const EksportPliku& e);

// The clock's date and time the exports name their files by (a test may set it).
QDateTime Zegar();
void UstawZegar(std::optional<QDateTime> t);

}  // namespace tavrel::salmonella
