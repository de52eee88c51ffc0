// What a summary is built for: the period, the district whose month files are read, and
// the three sets of conditions made once from a summary window's filters (on the batches,
// the herd seats and the samples) with the filter description that ends a report title.
// Every value of a condition is a bound parameter; table, column and test names enter a
// statement only when they are among the names the code knows.
#pragma once
#include "core/tabele.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::zestawienia {

// The three sets of conditions and the filter description.
struct Warunki {
    Filtr partia;     // on PARTIA
    Filtr siedziba;   // on PARTIAG
    Filtr probka;     // on BADANIE
    QString opis;     // ", POWIAT: 1401, CZYSTOPIS" ...
    // The flag columns of PARTIA the batch conditions ask to hold "T". A month file of an
    // older version may lack one (it gets it when it is next opened as the working month):
    // no batch of that month meets the conditions.
    QStringList flagiPartii;
};

// The filters of a summary window as they stand when printing starts. A filter that its
// window hides is not given (nullopt) and so does not filter.
struct Filtry {
    QString powiat;        // the window's district label (blank: no district condition)
    QString kodAktywny;    // the active district code: a first digit 0 compares Powiat as text
    bool naUzdrowieniu = false;
    bool poPoronieniu = false;
    bool wyjasniajace = false;
    bool czystopis = false;
    enum class Stan { Wszystkie, Nadajace, NieNadajace } stan = Stan::Wszystkie;
    QString rodzajBadania;  // tuberculin test kind "1", "2", "3"; empty: all
    std::optional<QString> gatunek, miejscowosc, nrGospod;
};

// The conditions and description in the order the windows list them: district, on
// recovery, after abortion, explanatory, clean copy, state of the sample, test kind,
// species, locality, herd number. Texts are used as they stand (untrimmed); trimmed only
// to decide whether a filter applies. A district that is not a number where it must be
// one raises Blad 13.
Warunki ZbudujWarunki(const Filtry& f);

// The filters of a pig programme's summary window (Aujeszky, bluetongue, ASF farms): the
// district, species, locality and herd number of `Filtry` (its flags but on-recovery
// unused), and the round, herd type, herd status and paid sampling. A combo at
// "wszystkie" (exactly, trimmed) does not filter.
struct FiltrySwin {
    Filtry f;
    QString runda;          // round code "1", "2", "3", "M", "U1", "U2"; empty: all
    QString nrMonitoringu;  // with "M": the monitoring round's number (blank: any)
    QString rodzaj = QStringLiteral("wszystkie");
    QString status = QStringLiteral("wszystkie");
    QString platne = QStringLiteral("wszystkie");
    // The sampling plan of the samples (bluetongue): within the plan (PozaPlanem empty),
    // outside it ("T"), or either.
    enum class Plan { Wszystkie, Zgodne, Poza } plan = Plan::Wszystkie;
    // The words a round adds to the description, in place of the pig rounds' own (a
    // programme naming its rounds otherwise); codes not listed are not filtered.
    const QList<std::pair<QString, QString>>* slowaRund = nullptr;
};

// The conditions and description in the order the pig windows list them: district, round,
// species, locality, herd number, herd type (its first eight characters), status ("status
// nieznany" also takes an empty or missing status), paid ("niepłatne" also takes a missing
// flag; another text only describes), on recovery, plan.
Warunki ZbudujWarunkiSwin(const FiltrySwin& fs);

// Appends `warunek` (with "?" for each value) to the set.
void Dodaj(Filtr& f, const QString& warunek, const QVariantList& wartosci = {});
// " AND (<conditions>)", or "" for an empty set; its values are appended to `parametry`.
QString Dolacz(const Filtr& f, QVariantList& parametry);

// The nine serology tests: a test code names its table and its flag Badaj<test>; any
// other code is refused (Blad 3078, as for a missing table).
const QStringList& TestySerologii();
QString TestSerologii(const QString& kod);  // the code as the table is named
// The sample condition "Badaj<test> = 'T'" of a test of the nine.
void DodajWarunekBadania(Warunki& w, const QString& kodBadania);

// A whole number typed into a summary's filter (a year, a district's code): with its sign
// (Gramatyka::CalaZeZnakiem, platform/liczby.h); nothing for a text that is none or past the
// whole numbers of 32 bits.
std::optional<int> CalkowitaFiltru(const QString& tekst);
// Whether a history's year is one: four characters that read as a year.
bool RokHistorii(const QString& tekst);

// What a report builder reads besides its conditions.
struct Zadanie {
    QString kodPiw;            // the active district: names the month files
    QDate od, do_;             // the period's first and last day
    QString odTekst, doTekst;  // as the window shows them (titles)
    QDate dataRobocza;         // the working date
    Warunki warunki;
    QString kodBadania;        // serology test code of the test reports
    QString kolumnaWyniku;     // its result column (the disease dictionary's Wynik)
    QString rokOdTekst, rokDoTekst;  // the history's years
    bool zwierzeta = false;    // age report: animals (true) or samples
    QString rokTekst;          // the pig history's first year (ComboRok)
    FiltrySwin swinie;         // the pig windows' filters as they stood (the options' checks)
    // The district town, locality and species as the pig windows show them (messages).
    QString tekstPowiatu, tekstMiejscowosci, tekstGatunku;
};

// "col >= ? AND col < ?" for the days od..do_ both included, whatever time the stored
// value carries.
QString WarunekOkresu(const QString& kolumna, const QDate& od, const QDate& do_, QVariantList& parametry);

}  // namespace tavrel::zestawienia
