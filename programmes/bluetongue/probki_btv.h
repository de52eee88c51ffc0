// Rules of the bluetongue samples (Badanie rows of the month's bluetongue database, each
// under one herd seat, PartiaG, under one batch), apart from the sample window: the
// twenty-five checks of the save as one ordered list, the columns written, the write with
// the bar code and the numbers checked again under the write lock, and the reading of an
// animal list worksheet into an empty herd seat.
#pragma once
#include "platform/sql/database.h"
#include "platform/sheets/spreadsheet.h"
#include "programmes/common/numeracja.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/probki.h"
#include "programmes/common/probki_import.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace tavrel::bluetongue {

using wspolne::NastepnyKodKreskowy;
using wspolne::WynikProbki;

// The list values of the sample frame.
QStringList OkresyCiazy();      // "0" … "8,5"
QStringList WynikiBadania();    // "ujemny", "dodatni", "wątpliwy"

// One sample as the frame holds it (texts as typed).
struct ProbkaBTV : wspolne::ProbkaSwini {
    QString rasa, masc, dataUr, ciaza, elisa, wynik;
    bool pozaPlanem = false;
};

// Where the sample is saved and what it is compared with.
struct KontekstProbkiBTV : wspolne::KontekstProbki {
    sql::Database stale;       // the dictionaries
    QString kodPiw;            // the active district code
    QString staryNrKolczyka;   // the ear tag the edited sample opened with
};

using KontrolaBTV = std::function<std::optional<Odmowa>(const ProbkaBTV&, const KontekstProbkiBTV&)>;
// The twenty-five checks in their order (index 0 is check 1); Odmowa::numer is the check's
// number. Check 21 is a question (Yes and No, No the default): its Yes lets the save go on.
const QList<KontrolaBTV>& KontroleBTV();
// Runs them in order: the first refusal, or nullopt. The question is put through `pytaj`
// (true: go on). Database errors go to the caller.
std::optional<Odmowa> SprawdzProbkeBTV(const ProbkaBTV& p, const KontekstProbkiBTV& k,
                                       const std::function<bool(const Odmowa&)>& pytaj);

// The caption of the last of the eight texts (species, ear tag, breed, sex, colour, age,
// pregnancy, remarks) holding "|"; empty when none does.
QString ZnakWProbceBTV(const ProbkaBTV& p);

// The columns the save writes (PartiaG only for a new sample; the birth date only when it
// is a date, else empty; "T" or Null for the two marks).
QVariantMap KolumnyProbkiBTV(const ProbkaBTV& p, const KontekstProbkiBTV& k);
// Writes the sample: checks 23 to 25 run again inside the write, so a bar code or number
// another workstation took meanwhile comes back as that refusal and nothing is written.
WynikProbki ZapiszProbkeBTV(const ProbkaBTV& p, const KontekstProbkiBTV& k, std::optional<qint64> edytowany);

// The indexes the save's lookups read a month by (ear tag, ear tag in a herd seat, bar code,
// numbers in a herd seat, herd seats of a batch); made where missing.
void IndeksyProbekBTV(const sql::Database& baza);

// ------------------------------------------------------------------ the animal list sheet

// What the import of a sheet takes from its window.
struct ImportProbekBTV {
    sql::Database baza;
    qint64 partiaG = 0;
    // The age and its unit the window's age routine gives for a birth date (empty texts
    // when it gives no number).
    std::function<std::pair<QString, QString>(const QString& dataUr)> wiek;
    std::function<void()> ukryj;   // before a message of the import
    std::function<void(qint64 id)> zapisana;  // after each sample written
};
wspolne::KoniecImportu WczytajProbkiBTV(const spreadsheet::Sheet& arkusz, int wierszy, const ImportProbekBTV& imp);

}  // namespace tavrel::bluetongue
