// What every programme's sample save shares (Badanie rows of a month file, each under one
// herd seat, PartiaG, under one batch): the three uniqueness checks (the bar code in the
// month, the number in the herd seat, the number in the batch), the write that runs them
// again under the write lock, and the bar code a herd seat's next sample continues from.
// Numbers are compared as numbers; an edited sample is compared only where it changed.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::wspolne {

// Where a sample is saved and what it is compared with.
struct KontekstProbki {
    sql::Database baza;   // the month's database
    qint64 partia = 0;    // the batch's number
    qint64 partiaG = 0;   // the herd seat's number
    bool nowa = true;
    QString staryNrStado, staryNrProbki, staryKodKreskowy;  // as the edit began
    // The identity of the edited row, when the look-ups are to pass it over (then a number
    // retyped in another written form, "05" for 5, is not its own duplicate).
    std::optional<qint64> edytowany;
};

// The refusals of a number another sample holds: the number in the herd seat, the number
// in the batch ("KONTROLA POPRAWNOŚCI", the focus to TextNrStado, TextNrProbki).
Odmowa NrStadoZajety(const QString& nrStado, int numer);
Odmowa NrProbkiZajety(const QString& nrProbki, int numer);

// The bar code (trimmed, not empty, new or changed) is held by a sample of the month: the
// refusal numbered `numer` naming the batch, its sampling date, the herd seat, its owner
// and the sample ("KONTROLA POPRAWNOŚCI", the focus to TextKodKreskowy).
std::optional<Odmowa> KodWMiesiacu(const QString& kod, const KontekstProbki& k, int numer);
// The number in the herd seat (new or changed) is held by another sample of the herd seat.
std::optional<Odmowa> NrStadoWSiedzibie(const QString& nrStado, const KontekstProbki& k, int numer);
// The number in the batch (new or changed) is held by a sample of any herd seat of the batch.
std::optional<Odmowa> NrProbkiWPartii(const QString& nrProbki, const KontekstProbki& k, int numer);

struct WynikProbki {
    std::optional<Odmowa> odmowa;
    qint64 id = -1;
};
// Writes the sample's `kolumny` into `tabela` (a new row, or the row `edytowany`): `ponownie` (the
// uniqueness checks) runs inside the write, which holds the database from them to the
// insert or update, so a number or bar code another workstation took in the meantime
// comes back as its refusal and nothing is written.
WynikProbki ZapiszProbke(const sql::Database& baza, const QVariantMap& kolumny,
                         const std::function<std::optional<Odmowa>()>& ponownie, std::optional<qint64> edytowany,
                         const QString& tabela = QStringLiteral("Badanie"));

// The bar code the next one continues from: that of the herd seat's sample with the highest
// number in the herd seat; with no sample there, the first herd seat of the batch (in the
// order of their ids; with `odNajwyzszej` the one of the highest id) that has samples gives
// its one. Empty when none has.
QString PoprzedniKodKreskowy(const sql::Database& baza, qint64 partia, qint64 partiaG, bool maProbki,
                             bool odNajwyzszej = false);

// ------------------------------------------------------------------ the pig samples

// What a pig programme's sample frame holds (texts as typed) that both pig programmes
// check and write alike; each programme's sample adds its own tests and results.
struct ProbkaSwini {
    QString nrStado, nrProbki, kodKreskowy, nrKolczyka, nrInd, gatunek, plec, wiek, wiekTyp, uwagi;
    bool nieBadaj = false;
};

// The units of an age, in list order ("tyg", "m-c", "lat": the age checks' units).
QStringList JednostkiWieku();

// A sample text holds "|": the refusal numbered `numer` naming `podpis`, the caption of the
// last text holding it (none when it is empty).
std::optional<Odmowa> OdmowaZnaku(const QString& podpis, int numer);

// A question of the checks, asked by the caller's `pytaj` (true for "Tak"): "Tak" goes on;
// any other answer refuses under `numer` with no box of its own, the focus on the species.
using Pytaj = std::function<bool(const msg::Box&)>;
std::optional<Odmowa> PoPytaniuOGatunek(int numer, const msg::Box& pytanie, const Pytaj& pytaj);

// An age as a number in the numbers' locale (nullopt when it is none).
std::optional<double> LiczbaWieku(const QString& wiek);

// The checks the pig programmes share, each under the number it has in the programme's own
// order (the programmes order their species and sex checks differently between them):
// the number in the herd seat and the number in the batch each a whole number of 16 bits;
std::optional<Odmowa> NrStadoCalkowity(const ProbkaSwini& p, int numer);
std::optional<Odmowa> NrProbkiCalkowity(const ProbkaSwini& p, int numer);
// an age typed is a number, and in months at most 23.5;
std::optional<Odmowa> WiekLiczbowy(const ProbkaSwini& p, int numer);
// a species and a sex are given;
std::optional<Odmowa> GatunekWybrany(const ProbkaSwini& p, int numer);
std::optional<Odmowa> PlecWybrana(const ProbkaSwini& p, int numer);
// an age and its unit are given;
std::optional<Odmowa> WiekWpisany(const ProbkaSwini& p, int numer);
std::optional<Odmowa> TypWiekuWybrany(const ProbkaSwini& p, int numer);
// at most 7 weeks, at least 2 years (the age a number by then);
std::optional<Odmowa> WiekWTygodniach(const ProbkaSwini& p, int numer);
std::optional<Odmowa> WiekWLatach(const ProbkaSwini& p, int numer);
// an edited sample's bar code not of 20 characters.
std::optional<Odmowa> KodNieZaDlugi(const ProbkaSwini& p, bool nowa, int numer);

// The columns of Badanie both pig programmes write from the shared part (the numbers as
// numbers, the age in the numbers' locale, "T" or Null for a sample that cannot be tested,
// PartiaG only for a new sample).
QVariantMap KolumnyProbkiSwini(const ProbkaSwini& p, const KontekstProbki& k);
// Writes a farm sample's `kolumny` with the three uniqueness checks (bar code `pierwszy`,
// number in the herd seat `pierwszy` + 1, number in the batch `pierwszy` + 2) run again
// inside the write.
WynikProbki ZapiszProbkeSwini(const ProbkaSwini& p, const KontekstProbki& k, const QVariantMap& kolumny,
                              std::optional<qint64> edytowany, int pierwszy = 13);
// The caption of the last sample text (species, ear tag, sex, age, remarks, in this
// order) holding "|"; empty when none does.
QString ZnakWProbceSwini(const ProbkaSwini& p);

// The ear tag of a pig from its herd number: "-" removed, "PL" put in front unless it
// begins so (letter case ignored).
QString KolczykZNrGospod(const QString& nrGospod);

// The sexes of a species written exactly "Świnia" (sow, boar, weaner, piglet) or "Dzik"
// (the same with the tusker second); any other text: none.
QStringList PlciSwiniIDzika(const QString& gatunek);

// The message of a bar code the next one cannot be counted on from.
msg::Box KodNieNumeryczny();

}  // namespace tavrel::wspolne
