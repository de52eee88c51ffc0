// The bills composed in the bill frame of the serology and tuberculosis settlement window:
// per herd visit ("L1" tuberculin, "L2L3" serology), per locality ("MiejsL1",
// "MiejsL2L3") and for the travel to a locality ("L1D", "L2L3D"). Each composition writes
// the frame's boxes in its fixed order (every write of an amount recomputes the totals,
// RamkaRachunku) and leaves the rest as the previous bill left it: the drug prices, the
// service date under "Pozostaw datę", the hours under "Pozostaw godzinę", the travel rate
// when no settings are remembered. None writes to a database.
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/ramka_rachunku.h"
#include "programmes/billing/ustawienia_rachunku.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace tavrel::rozliczenia {

// The options of the window and of the frame a composition reads.
struct OpcjeRamki {
    bool nrGosp = true;           // CheckNrGosp: the herd number in the owner line
    bool ampBoviAvi = true;       // CheckAmpBoviAvi: the tuberculin ampoules as drug lines
    bool pozostawDate = false;    // CheckD
    bool pozostawGodzine = false; // CheckG
};

// What every composition is given besides its rows.
struct KontekstRamki {
    std::optional<UstawieniaRachunku> ustawienia;  // the remembered settings row, if any
    OpcjeRamki opcje;
    QDate dzis;
};

// The steps every composition shares: the date of issue (today, " r."), the remembered
// settings (the place of issue `miejsce`, the office, the travel rate, the drug names;
// without a settings row those emptied, the rate kept); the tier, drug and total lines
// emptied (the drug prices stay); the hours emptied unless they are to stay.
void PoczatekRamki(RamkaRachunku& r, const KontekstRamki& k, const QString& miejsce);
void WyczyscLinieRamki(RamkaRachunku& r);
void GodzinyRamki(RamkaRachunku& r, const KontekstRamki& k);

// The notice shown each time a settlement window's own bill path is opened in the
// voivodeships "14" and "02": bills are to be issued through the button named (the bill
// editor's, such as 'Rachunek L1-L2-L3'); the frame's bills only inform. Empty elsewhere.
// The serology and tuberculosis notice of "02" has a comma after its first line.
QString KomunikatRamkiRegionu(const QString& kodPiw, const QString& przycisk, bool przecinek02 = false);

// The kind of the bill in the frame (RodzajRachunku) and the frame's caption.
void UstawRodzaj(RamkaRachunku& r, const QString& rodzaj, const QString& podpisRamki);

// A bill of one herd visit (the selected row of WyliczeniowySGr), kind "L1" or "L2L3".
void WypelnijRamkeStado(RamkaRachunku& r, const QString& rodzaj, const sql::Row& wizyta, const KontekstRamki& k);

// A bill of every visit of a locality (its rows in the order of DataPobr and NRGOSPOD),
// kind "MiejsL1" or "MiejsL2L3"; the service date is the period "od-do" as typed.
void WypelnijRamkeMiejs(RamkaRachunku& r, const QString& rodzaj, const QString& miejscowosc, const QList<sql::Row>& wiersze,
                        const KontekstRamki& k, const QString& od, const QString& do_);

// The travel bill of the selected visit's locality (`wiersze`: the rows of that locality),
// kind "L1D" or "L2L3D".
void WypelnijRamkeDojazd(RamkaRachunku& r, const QString& rodzaj, const sql::Row& wizyta, const QList<sql::Row>& wiersze,
                         const KontekstRamki& k);

}  // namespace tavrel::rozliczenia
