// Rules of the tested animals of a herd seat (Badanie of the month's tuberculosis
// database, its column Partia holding the herd seat's id) and of their reading rows
// (Klucz1, Klucz2, Klucz3 by the batch's test kind), apart from the sample window: the
// refusals of the save in their fixed order, the animal written together with its reading
// row, the reading read back for an edit, and the delete.
#pragma once
#include "programmes/common/partia_reguly.h"

#include <functional>

namespace tavrel::gruzlica {


// The identity fields of the frame (texts as typed).
struct DaneZwierzecia {
    QString nrProbki, nrKolczyka, gatunek, rasa, plec, masc, dataUr, wiek, wiekTyp, ciaza, uwagi;
};

// The reading frame of the batch's kind (texts as typed); the single test uses the bovine
// fields, `wynik` and `obrzek` only.
struct Odczyt {
    QString obrzek;
    QString przedB, poB, roznicaB, wynikB;
    QString przedA, poA, roznicaA, roznicaBA, wynikA;
    QString wynik;
};

// An animal as an import puts it into the sample window's edit frame: its identity and,
// of its reading, the oedema and the four skin folds (the window computes the rest).
struct WpisZwierzeciaGr {
    DaneZwierzecia dane;
    Odczyt odczyt;
};

// The sexes for which a pregnancy other than 0 is refused.
QStringList PlcieMeskie();

// Refusals 1 to 14. `obrzeki` are the three oedema fields (all are searched for "|").
std::optional<Odmowa> SprawdzZwierze(const DaneZwierzecia& d, const QString& badaj, const Odczyt& o,
                                     const QStringList& obrzeki, const sql::Database& stale);

// What checks 15 to 18 need of the window.
struct KontekstZwierzecia {
    bool dodawanie = false;
    QString staryNrProbki, staryNrKolczyka;
    qint64 partiaG = 0;
    QString badaj, naUzdrowieniu, kodAktywny;
};
// Checks 15 to 18: the ear tag twice in the herd seat, elsewhere in the month (the
// question `potwierdz`; No refuses without a box), earlier in the year in district "1415"
// (`rokZnajdz` answers " w miesiącu: ..." or empty), the sample number twice.
std::optional<Odmowa> SprawdzPowtorzenia(const DaneZwierzecia& d, const KontekstZwierzecia& k,
                                         const sql::Database& program,
                                         const std::function<bool(const msg::Box&)>& potwierdz,
                                         const std::function<QString()>& rokZnajdz);

// Writes the animal (a new row of herd seat `partiaG`, or the edited row `edytowany`) and
// its reading row of the kind in one transaction: both or neither. The reading row is
// found by herd seat and sample number and updated in place (the first such row), else
// added; a number column is set only from a numeric field (else left as it was), a text
// column always. Returns the animal row's identity.
qint64 ZapiszZwierze(const sql::Database& program, const DaneZwierzecia& d, qint64 partiaG,
                     std::optional<qint64> edytowany, const QString& badaj, const Odczyt& o);
// The reading row alone (the same rules), inside the caller's transaction or its own.
void ZapiszOdczyt(const sql::Database& program, const QString& badaj, qint64 partiaG, int nrProbki, const Odczyt& o);
// The stored reading of an animal, values as the fields show them; nullopt without a row.
std::optional<Odczyt> WczytajOdczyt(const sql::Database& program, const QString& badaj, qint64 partiaG, int nrProbki);
// Deletes the animal and its reading row of the kind, all or nothing.
void UsunZwierze(const sql::Database& program, qint64 id, qint64 partiaG, int nrProbki, const QString& badaj);

// The warning after the save of a positive or doubtful animal; nullopt otherwise.
std::optional<Odmowa> OstrzezenieWyniku(const QString& badaj, const QString& wynik);

}  // namespace tavrel::gruzlica
