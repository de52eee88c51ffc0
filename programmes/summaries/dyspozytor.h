// The printing of a summary, driven by a table of its options: for the chosen option the
// dispatcher checks what the report needs (a test, a range of years), writes the header
// lines, empties the work tables, runs the builders, checks or settles the tables the
// template reads, and gives back the report (template and title) to print. The serology
// and tuberculosis summary windows hand it their options; later summary windows do the same.
#pragma once
#include "platform/report/report.h"
#include "platform/errors.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/summaries/warunki.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::zestawienia {

// The title every builder's and emptying procedure's error box carries: the kit's.
inline const QString& PowiadomProgramiste = wspolne::Powiadom;
inline const QString BrakDanych = QStringLiteral("Brak danych spełniających ustawione kryteria!");

// Runs a builder: an error ends it with its box under "Powiadom programistę!" (a month file
// lacking a column the statements name: the advice to update the databases' structure),
// after `zapis` has written what the builder gathered until then (so it stays). False after
// an error; the option that ran the builder then prints nothing (Wykonaj) unless it prints
// what was gathered (Opcja::drukPoBledzie).
// `ogon`, when given, shows the error in place of the boxes above (a builder's own words).
bool Buduj(const std::function<void()>& praca, const std::function<void()>& zapis = {},
           const std::function<void(const Blad&)>& ogon = {});

// The message of a month file older than the others of the year (a column missing).
inline const QString RoznaStruktura = QStringLiteral(
    "Stwierdzono różną strukturę baz danych w całym roku!\rW celu ujednolicenia, w oknie głównym programu kliknij\r"
    "menu Narzędzia -> Aktualizacja struktury baz danych!\rNastępnie wykonaj zestawienie ponownie!");
// Shows a builder's error: RoznaStruktura under "INFORMACJA" for a missing column, else
// the error box under "Powiadom programistę!".
void PokazBladBudowy(const Blad& b);

// Empties work tables of the working database in order, each with or without the check
// for remaining rows (CzyscTabele). An error shows its box under "Powiadom programistę!"
// and leaves the tables after it as they were.
struct Tabela {
    QString nazwa;
    bool sprawdz = false;
};
void Oproznij(const QList<Tabela>& tabele);

// One option of a summary window.
struct Opcja {
    QString nazwa{};                 // the option button's objectName
    bool badanie = false;          // needs the test chosen ("Wybierz z listy badanie!")
    bool warunekBadania = false;   // the sample conditions get the test's flag
    bool lata = false;             // the history's year test
    // Header line 1 (and 2); nullptr: eight empty lines.
    std::function<QString(const Zadanie&)> naglowek{};
    QString naglowek2{};
    // All eight lines (in place of the two above), when the report writes more.
    std::function<QStringList(const Zadanie&)> naglowki{};
    bool naglowekPoBudowie = false;  // written after the builders and the no-data check
    bool bezNaglowkow = false;       // writes none (its template takes its heading from the title)
    // The option's own checks, before anything is emptied: each shows its message; false
    // stops the print.
    std::function<bool(const Zadanie&)> sprawdz{};
    std::function<void()> czyszczenie{};
    std::function<void(const Zadanie&)> budowa{};
    // A builder's error (its box shown) still prints what it gathered, none of it an empty
    // report (the commune reports); without it such a report is not printed.
    bool drukPoBledzie = false;
    std::function<QString(const Zadanie&)> tytul{};
    QString wymaganeWiersze{};       // table that must have a row, else "Brak danych ..."
    QString tabelaZaslepki{};        // table given one placeholder row when left empty ...
    QVariantMap zaslepka{};          // ... with these values
    QStringList rozliczane{};        // tables settled before printing
    QStringList oproznianePo{};      // key sets emptied after settling (the template reads none)
    QString szablon{};               // template name, without ".rpt"
    // The template by the job (a regional variant), in place of `szablon`.
    std::function<QString(const Zadanie&)> szablonDla{};
};

// Why nothing was printed (Budowa: a builder met an error, which it has shown).
enum class PowodOdmowy { Brak, Badanie, Lata, BrakDanych, Blad, Budowa, Warunek };

struct Wynik {
    std::optional<report::Report> raport;  // to print
    PowodOdmowy odmowa = PowodOdmowy::Brak;
};

// Runs the option for the job (whose conditions the window has built). Messages are shown
// here; an unexpected error shows its box under "Zestawienie".
Wynik Wykonaj(const Opcja& opcja, Zadanie zadanie);

// The option of a table by its button's name (nullptr when none).
const Opcja* Znajdz(const QList<Opcja>& opcje, const QString& nazwa);

// The period texts of the titles.
QString OkresDwieSpacje(const Zadanie& z);   // "W OKRESIE OD  <od>  DO  <do>"
QString OkresJednaSpacja(const Zadanie& z);  // "W OKRESIE OD <od> DO <do>"

}  // namespace tavrel::zestawienia
