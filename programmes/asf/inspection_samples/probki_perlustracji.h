// The samples taken during one farm inspection (PerlustracjaProbkobranie) or for one pig
// movement (WywozProbkobranie) of the year's ASF farm file: the twins differ only in their
// table, its parent column and a few words, which are data here (RodzajProbkobrania).
// Beside them the rules of the sample frame's save, callable without the window: the
// thirteen refusals in their order (the fifth a question), the columns written, the write
// that runs the two uniqueness checks again inside its transaction, and what the next
// sample of a series starts from (numbers one higher, the bar code's successor).
#pragma once
#include "platform/sql/database.h"
#include "programmes/asf/inspections/rekordy_asf14.h"
#include "programmes/asf/probki_asf14.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/probki.h"

#include <QString>
#include <QVariantMap>
#include <optional>
#include <utility>

namespace tavrel::asf {

struct RodzajProbkobrania {
    QString okno;       // the window's objectName
    QString tytul;      // its caption
    QString tabela;     // PerlustracjaProbkobranie / WywozProbkobranie
    QString kolumnaNr;  // NrPerlustracji / NrWywoz
    QString podpisNr;   // the label before the parent's number
    QString podpisData; // the label before the parent's date
    QString pustaLista; // what the opener says when it lists no record (nothing: it stays silent)
};

const RodzajProbkobrania& ProbkobraniePerlustracji();
const RodzajProbkobrania& ProbkobranieWywozu();
// The sample list of the record kind (an inspection's or a movement's).
const RodzajProbkobrania& ProbkobranieRekordu(const RodzajRekordu& r);

// Why the record window does not open the sample list of its current record: with no
// record listed the inspection stays silent (a refusal without a box) and the movement
// says so; a record without a sampling kind ("Brak") is told to be corrected first.
std::optional<Odmowa> OdmowaProbkobrania(const RodzajProbkobrania& r, bool brakRekordow,
                                                  const QString& probkobranie);

// The header of the sample list written from the record's row: its number, herd number,
// owner line, date (dd.MM.yyyy) and number of samples to take (empty when it has none).
struct NaglowekProbkobrania {
    QString partia, gosp, wlasciciel, data, maxIlPr;
};
NaglowekProbkobrania NaglowekRekordu(const RodzajRekordu& r, const sql::Row& rekord);

// One sample as the frame holds it (texts as typed).
struct ProbkaPerlustracji : wspolne::ProbkaSwini {
    QString kierunekBadania, sztuka, waga, rodzajProbki, elisa, pcr, wynik;
};

// Where the sample is saved and what it is compared with: the parent's number, and for an
// edited row its numbers as the edit began and its identity (the look-ups pass it over).
struct KontekstProbkobrania {
    sql::Database baza;
    const RodzajProbkobrania* rodzaj = nullptr;
    qint64 rodzic = 0;
    bool nowa = true;
    QString staryNrStado, staryNrProbki;
    std::optional<qint64> edytowany;
};

// The save's refusals in order (Odmowa::numer 1 .. 13; both age readings are 3). The fifth
// asks `pytaj` for a species other than the pig or the wild boar; any answer but Yes
// refuses with no box of its own. Database errors go to the caller.
std::optional<Odmowa> SprawdzProbkePerlustracji(const ProbkaPerlustracji& p, const KontekstProbkobrania& k,
                                                         const Pytaj& pytaj);

// The columns the save writes (the parent's column only for a new row).
QVariantMap KolumnyProbkiPerlustracji(const ProbkaPerlustracji& p, const KontekstProbkobrania& k);

// Checks and writes the sample: the refusals first, then the write, which runs the two
// uniqueness checks again in its transaction so a number another workstation took in the
// meantime comes back as its refusal and nothing is written.
wspolne::WynikProbki ZapiszProbkePerlustracji(const ProbkaPerlustracji& p, const KontekstProbkobrania& k,
                                              const Pytaj& pytaj);

// What the next sample of a series starts from after a new one was saved: both numbers one
// higher; the bar code's successor when it is to grow (with `kodNieNumeryczny` and the code
// unchanged when its tail is not all digits), else an empty code.
struct NastepnaProbka {
    QString nrStado, nrProbki, kodKreskowy;
    bool kodNieNumeryczny = false;
};
NastepnaProbka NastepnaPoZapisie(const ProbkaPerlustracji& zapisana, bool zwiekszKod);

// The limit of a new sample: with a number to take (the text of LabMaxIlPr) that reads as
// a number and a list already holding at least that many rows, the refusal of the start.
std::optional<Odmowa> OdmowaLimituProbek(const QString& doPobrania, qint64 ileProbek);

// The numbers a new sample of the parent is offered: the highest in the herd + 1 and the
// highest sample number + 1 (1 for the first, and when the highest is 0 or below); gaps
// are not filled.
std::pair<int, int> ProponowaneNumery(const sql::Database& baza, const RodzajProbkobrania& r, qint64 rodzic);

// The bar code the "Utwórz" builder continues from: that of the parent's sample with the
// highest number in the herd; empty without samples.
QString PoprzedniKodProbkobrania(const sql::Database& baza, const RodzajProbkobrania& r, qint64 rodzic);

}  // namespace tavrel::asf
