// Rules of the herd seats of a serology batch (rows of PartiaG in the month's serology
// database), apart from the window: the refusals of the save, the duplicate tests, the
// save with its id, the register row, the three-source lookup of a herd number and the
// deletion of a herd seat with its samples and results.
#pragma once
#include "programmes/common/rejestr_stad.h"
#include "programmes/common/siedziby.h"
#include "programmes/common/partia_reguly.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tavrel::wspolne {

// The ten herd statuses of voivodeship "30", in the order of the list.
QStringList StatusyStada();

// What the herd-seat frame holds (texts as typed).
struct DaneSiedziby {
    QString nrGospod;      // TextNrGospodarstwa
    QString wlasciciel;    // TextWlasciciel
    QString miejscowosc;   // TextMiejscowoscPobr
    QString nrPosesja;     // TextNrPosesja
    QString miejscowosc1;  // TextMiejscowoscPobr1
    QString nrPosesja1;    // TextNrPosesja1
    QString uwagi;         // TextUwagiG
    QString status;        // ComboStatus
};

// The field name of the last box (in the fixed order) that holds the character; the
// remarks are examined only for "|". A line break is sought as "\r" or "\n". Empty: none.
QString NiedozwolonyZnakSiedziby(const DaneSiedziby& d, const QString& znak);
msg::Box OstrzezenieZnakuSiedziby(const QString& pole, const QString& znak);
// The seven texts the character searches read, taken from any programme's herd-seat frame.
template <class Dane>
DaneSiedziby TekstySiedziby(const Dane& d) {
    DaneSiedziby s;
    s.nrGospod = d.nrGospod;
    s.wlasciciel = d.wlasciciel;
    s.miejscowosc = d.miejscowosc;
    s.nrPosesja = d.nrPosesja;
    s.miejscowosc1 = d.miejscowosc1;
    s.nrPosesja1 = d.nrPosesja1;
    s.uwagi = d.uwagi;
    return s;
}
// The same two searches ("|", then the line break) over any programme's herd-seat frame
// with these seven texts: the warning as a refusal numbered `numer` ("|") and `numer` +
// `krok` (the line break); nothing when neither is found.
template <class Dane>
std::optional<Odmowa> ZnakWSiedzibie(const Dane& d, int numer, int krok) {
    const DaneSiedziby s = TekstySiedziby(d);
    for (const QString& znak : {QStringLiteral("|"), QStringLiteral("\r")}) {
        if (const QString podpis = NiedozwolonyZnakSiedziby(s, znak); !podpis.isEmpty())
            return Odmowa{numer, OstrzezenieZnakuSiedziby(podpis, znak), {}, false};
        numer += krok;
    }
    return std::nullopt;
}

// Steps 1 to 6 of the save: the forbidden characters ("|", then the line break), the
// herd number (empty; in voivodeship "02" without "-" as fourth character from the end),
// the owner, the locality and, in voivodeship "30", the status.
std::optional<Odmowa> SprawdzSiedzibe(const DaneSiedziby& d, const QString& kodAktywny);

// The same-batch test as the save's duplicate test (ZapiszSiedzibe): the batch already
// holds the herd number (trimmed), refusal 7 (SiedzibaWPartii). Run inside the write, which
// holds the database from the tests to the insert, a duplicate found there comes back as
// the refusal and nothing is written.
TestDuplikatu TestTejSamejPartii(const sql::Database& program, const QString& nrGospod);

// ZapiszSiedzibe of the herd-seat frame's texts, stored trimmed.
WynikSiedziby ZapiszSiedzibe(const sql::Database& program, const DaneSiedziby& d, qint64 partia, qint64 proponowany,
                             std::optional<qint64> edytowany, const TestDuplikatu& duplikat = {});

// DopiszDoRejestru of the herd-seat frame's texts: the herd seat added to the register
// Gospodarstwo when its (trimmed, not empty) number is not there. Without `zPosiadaczem`
// the keeper's address is not recorded. Called once the herd seat is saved: a failure here
// says that the herd seat stands and the register's line is still to come.
void DopiszDoRejestru(const sql::Database& stale, const DaneSiedziby& d, bool zPosiadaczem = true);

// Seeks the herd number, as typed, in the herd register of the year (created first when
// its file is missing), then the register Gospodarstwo, then the herd seats of the other
// programme's database of the month (file prefix `inny`: "G" tuberculosis, "Ser"
// serology; only when its file exists, a missing file or value being "not found" and
// empty). The year and the month are those of `data`, the files those of the district
// `kodPiw`. Errors (Blad) go to the caller.
std::optional<ZnalezionaSiedziba> SzukajSiedzibyIWInnejBazie(const QString& nrGospod, const QString& kodPiw, const QDate& data,
                                                             const sql::Database& stale, const QString& inny = QStringLiteral("G"));

// The result tables a herd seat's samples have rows in, in the order of their deletion.
QStringList TabeleWynikow();
// Deletes the herd seat (the PartiaG row with the identity `id`, numbered `partiaG`; with `zProbkami`
// also its rows in the nine result tables and its samples), all or nothing.
void UsunSiedzibeZWynikami(const sql::Database& program, qint64 id, qint64 partiaG, bool zProbkami);

}  // namespace tavrel::wspolne
