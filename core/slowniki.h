// Small lookups many windows share: month and voivodeship names, the leading character
// of a spreadsheet cell, the version tag of exported file names, a dictionary value added
// when missing, and the client register opened as a picker.
#pragma once
#include "platform/sql/database.h"

#include <QString>
#include <functional>

namespace tavrel {

// "Styczeń" ... "Grudzień" for a text read as a number (its integer part: "3", "03" and
// "3,7" give March). Another number: "Nieprawidłowa data!" under "INFORMACJA" and the
// empty text. A text that is not a number raises Blad 13.
QString NazwaMiesiaca(const QString& miesiac);

// The voivodeship of a two-digit territorial code ("14" Mazowieckie); any other text gives
// the empty text.
QString NazwaWojewodztwa(const QString& kod);

// The text without its first character when that equals `znak` (exact), else unchanged.
QString UsunPierwszyZnak(const QString& tekst, const QString& znak);

// The version tag of exported file names, from the text of the main window's version
// label ("Wersja 23.06.30" gives "__wersja23_06_30"): its first 7 characters are dropped
// and every "." becomes "_".
QString WersjaPliku(const QString& etykietaWersji);
// The same from the main window's label `LabelVer` ("Wersja " and the program's version
// while there is no main window).
QString WersjaPliku();

// Makes sure the dictionary `tabela` holds `wartosc` in `kolumnaWartosci`: when no row has
// it (compared as text, letter case ignored), adds one with the highest 16-bit id of
// `kolumnaId` plus 1 (1 in an empty table). A database error shows its box under
// "Procedura SprDodajWartość. Tabela: <tabela>" and adds nothing.
void SprDodajWartosc(const sql::Database& baza, const QString& tabela, const QString& kolumnaId,
                     const QString& kolumnaWartosci, const QString& wartosc);

// For a refusal that an empty dictionary causes: a new line naming the menu entry where the
// dictionary is filled ("Definicje -> <pozycja>") when `tabela` of `baza` has no row (with
// `gatunek` given: no row of the species of that name); the empty text otherwise, and when
// the table cannot be read.
QString GdzieUzupelnic(const sql::Database& baza, const QString& tabela, const QString& pozycja,
                       const QString& gatunek = QString());

// Opens the client register as a picker in mode `tryb` ("W"): the register's opener sets it
// up, shows its "&Pobierz" button, puts the mode in its label and returns when the register
// is closed. Until the
// register has registered its opener, an information box says it is not available.
void WybierzZaklad(const QString& tryb);
void UstawOtwieranieRejestruZakladow(std::function<void(const QString& tryb)> otworz);

}  // namespace tavrel
