// The boxes the exchange operations share: the error boxes of the exports and the imports
// that write batches ("EKSPORT DO PLIKU"), of the header and result imports ("IMPORT"),
// the format warning of a file without its marker, and the district and month checks of
// an imported file against the main window.
#pragma once
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"

#include <QList>

#include <QDate>
#include <QString>

namespace tavrel::wymiana {

// Errors that end an operation without a message: the cancelled file dialog and the mail
// layer's request that is not supported.
constexpr int AnulowanoDialog = 32755;
constexpr int BezKomunikatu = 32026;
inline bool Cichy(const Blad& b) { return b.numer == AnulowanoDialog || b.numer == BezKomunikatu; }

// A refusal raised part way through a file after warnings were gathered for the operator
// (a birth date after the sampling, a herd seat missing from the plan): the boxes below
// show the warnings first, in the file's order, then the refusal.
struct OdmowaPoOstrzezeniach : Blad {
    OdmowaPoOstrzezeniach(const Blad& b, QList<msg::Box> o) : Blad(b.numer, b.opis), ostrzezenia(std::move(o)) {}
    QList<msg::Box> ostrzezenia;
};

// Under "EKSPORT DO PLIKU", information icon: 75 "Błąd dostępu do ścieżki/pliku!", 3021
// "Wybierz (kliknij) pozycję do eksportu!" (each with "Spróbuj ponownie!" and the number
// and description on lines of their own), 32001 "Przerwano wysyłanie pliku na życzenie
// użytkownika!", any other "Błąd eksportu! " with the number and description; the mail
// program's refusal of attachments (32053, 48389) explains how to set the default mail
// program (KomunikatPoczta). The silent errors show nothing. With `wycofano` (an import
// that wrote batches and was rolled back) a last line says that nothing of the file was
// stored.
void PokazBladEksportu(const Blad& b, bool wycofano = false);
// Under "IMPORT": "Błąd wczytania! Poinformuj dostawcę programu!" with the number and
// description (a blank before each); with `wycofano` (an import written as one transaction that the error rolled
// back) a last line says that nothing of the file was stored. The silent errors show nothing.
void PokazBladImportu(const Blad& b, bool wycofano = false);

// "Niepoprawny format wczytywanego pliku!" under "WCZYTYWANIE", exclamation icon, with
// the extra line (when given) before "Sprawdź plik i wczytaj ponownie!".
void PokazZlyFormat(const QString& dodatkowaLinia = {});

// The refusal of a file meant for another district ("Aktualnie program ustawiony jest na
// pracę z powiatem o kodzie: ..."), under "OSTRZEŻENIE".
void PokazInnyPowiat(const QString& kodAktywny, const QString& kodPliku);
// The refusal of a file of another month ("Wczytywany plik zawiera dane z miesiąca MM
// (<name>)"), under "INFORMACJA"; `miesiac` is the file's two-digit month.
void PokazInnyMiesiac(const QString& miesiac);
// Whether a date of the file lies in the working month (the month only, not the year).
bool TenSamMiesiac(const QDate& plik, const QDate& robocza);

}  // namespace tavrel::wymiana
