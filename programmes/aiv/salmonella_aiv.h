// The avian influenza farm frame's lookup in the Salmonella report registers: the five
// yearly files of poultry farms (broilers, breeding hens, laying hens, breeding turkeys,
// fattening turkeys) searched in that order for a veterinary identification number, the
// first hit giving the keeper and the farm's address. Each file is opened read-only for
// the lookup alone; a file that does not exist is skipped.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::aiv {

// The report kinds in the order they are searched.
QStringList RodzajeSalmonelli();

// What a hit writes into the farm frame (cut to the widths of the farm's columns).
struct FermaSalmonelli {
    QString wlasciciel;    // TextWlasciciel
    QString gmina;         // TextGmina
    QString miejscowosc;   // TextMiejscowoscPobr
    QString nrPosesja;     // TextNrPosesja
    QString miejscowosc1;  // TextMiejscowoscPobr1
    QString nrPosesja1;    // TextNrPosesja1
};

// The farm with the number `wni` (compared as typed) in the registers of `rok` of district
// `kodPiw`; nullopt when no file knows it. A file that exists but cannot be read raises a
// Blad naming it, so the window can say which register failed and stay usable.
std::optional<FermaSalmonelli> SzukajWSalmonelli(const QString& wni, int rok, const QString& kodPiw);

// The notice of a number none of the registers knows.
QString KomunikatBrakuWSalmonelli(const QString& wni);

}  // namespace tavrel::aiv
