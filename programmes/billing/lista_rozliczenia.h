// The steps the settlement lists share (serology and tuberculosis, the pig programmes,
// vaccination): each lists the herd visits of the work table WyliczeniowySGr with a
// locality filter, prints them, and keeps a bill frame whose bill prints and whose
// recurring settings are remembered. Each step says its own errors in its own box, as the
// windows did.
#pragma once
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::rozliczenia {

class RamkaRachunku;
struct OpisWydruku;

// The locality filter's first item: every locality.
inline const QString WszystkieMiejscowosci = QStringLiteral("wszystkie...");

// The localities of the settlement's rows gathered again (MiejscowoscTMP) and the filter
// rebuilt from them only, "wszystkie..." first and chosen.
void WypelnijMiejscowosci(QComboBox* miejscowosci);
// The list bound to the rows of the locality (every row for "wszystkie...") in
// `kolejnosc`; an error gets its box under "Miejscowość".
void PokazMiejscowosc(wspolne::ZrodloDanych& dane, const QString& miejscowosc, const QString& kolejnosc);
// The rows of one locality in the order of DataPobr and NRGOSPOD (the locality a value).
QList<sql::Row> WierszeMiejscowosci(const QString& miejscowosc);
// The list lets the work table go on closing; the next settlement binds it again. An
// error gets its box under "Zamknij".
void ZwolnijListe(wspolne::ZrodloDanych& dane);
// The end of a settlement printout's title: the locality chosen (the report then selects
// its rows) and the vet, unless all are.
void ZawezZestawienie(report::Report& r, const QString& miejscowosc, const wspolne::ZrodloDanych& dane, const QString& lekarz);

// Opens or closes one of the list's button frames: with `brakDanych` nothing happens but
// the warning "Brak danych do rachunku!"; an open frame closes with the buttons back on;
// otherwise `komunikat` (when not empty) is said, the frame shown and the buttons switched
// off but `przycisk`.
void PrzelaczRamke(QAbstractButton* przycisk, QWidget* ramka, bool brakDanych, const QString& komunikat,
                   const std::function<void(bool)>& klawisze);
// Inside a catch block: a bill draft that failed, said with its error's number and words
// ("Rachunek! …"); the editor is then not shown half filled.
void PokazBladSzkicuRachunku();

// "&Zapisz" of a bill frame: its total settled (ustalKwoty) and checked (SprawdzRazem), the
// bill prepared and printed with its kind's template; an error gets its box under
// "Drukowanie rachunku".
void DrukujRachunekRamki(RamkaRachunku& ramka, const OpisWydruku& opis, QWidget* rodzic);
// "Zapamiętaj": the frame's place, office, travel rate and drug names remembered; an error
// gets its box under "Zapamiętanie danych rachunku".
void ZapamietajRamke(const RamkaRachunku& ramka);

}  // namespace tavrel::rozliczenia
