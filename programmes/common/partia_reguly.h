// Rules of the serology batches (rows of Partia in the month's serology database), kept
// apart from the batch window so that they can be run without it: the refusals of a
// batch's save in their fixed order, the proposed number, the save itself, and the split
// of the practice text.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/partie.h"

#include <QString>
#include <optional>

namespace tavrel::wspolne {

// The separator inside a practice item: a blank, the em dash and a blank.
inline const QChar MyslnikLecznicy = QChar(0x2014);
inline const QString SeparatorLecznicy = QStringLiteral(" ") + QChar(0x2014) + QStringLiteral(" ");

// What the batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartii {
    QString nr;           // TextNrPartii
    QString powiat;       // TextPowiat
    QString iloscProbek;  // TextIloscProbek
    QString oznaczenie;   // TextOznKod
    QString lecznica;     // ComboLecznica
    QString lekarz;       // ComboLekarz
    QString kodKraju;     // ComboKodKraju
    QString tkanka;       // ComboTkanka
    QString dataPobr;     // TextDataPobr
    QString dataWyniki;   // TextDataWyniki
    QString celBadania;   // ComboCelBadania
    QString probkePobrano;  // ComboProbkePobrano
    QString plik1, plik2;   // TextPlik1, TextPlik2
    QString uwagi;          // TextUwagi
    bool naUzdrowieniu = false;
    bool poPoronieniu = false;
    bool wyjasniajace = false;
    bool wyniki = false;
};

// Whether the districts's offices read collector files (the collector button is enabled
// for them only).
bool KolektorDozwolony(const QString& kodPiw);

// The label of the last batch field (in the fixed order of the check) that holds "|", the
// separator of the exchange files; empty when none does.
QString NiedozwolonyZnakPartii(const DanePartii& d);
// The warning that names that field.
msg::Box OstrzezenieZnakuPartii(const QString& etykieta);

// The refusals of the save, tried in their order (1 to 16, with the number's range just
// before 16): the first that applies, or nullopt. `kodAktywny` is the active district code
// (the main window's LabelKodPiw); `dodawanie` is a new batch (only then is the number
// tested for being taken).
std::optional<Odmowa> SprawdzPartie(const DanePartii& d, const QString& kodAktywny, bool dodawanie,
                                    const sql::Database& program, const sql::Database& stale);

// Writes the batch: a new row (id empty) or the row being edited. The number is tested
// again inside the write, which holds the database for itself from the test to the
// insert, so that two workstations cannot both take one number; a number taken meanwhile
// comes back as refusal 16 and nothing is written. A date text that is not a date raises
// Blad (3421). Returns the identity of the row written.
struct WynikZapisu {
    std::optional<Odmowa> odmowa;
    qint64 id = -1;
};
WynikZapisu ZapiszPartie(const sql::Database& program, const DanePartii& d, const QString& kodAktywny,
                         std::optional<qint64> edytowany);

// The name and the town of a practice item "Nazwa — Miasto — Ulica" (trimmed); the town
// is empty when the text holds no dash.
struct Lecznica {
    QString nazwa;
    QString miasto;
    bool zMyslnikiem = false;
};
Lecznica RozbijLecznice(const QString& tekst);

}  // namespace tavrel::wspolne
