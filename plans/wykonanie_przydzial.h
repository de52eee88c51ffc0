// The assignment of the plan's herd seats to the veterinarians who sample them: the vets
// offered (each entry carrying its vet's id, so an assignment never writes one vet's id
// with another's name), the checks before an assignment, the writes of one herd seat or a
// locality and their undoing, the counters of the assignment window, and the per-vet herd
// list (";" file that the plan's text import reads back).
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/report/report.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::plany {

struct Lekarz {
    QString id;  // IDLekarz of the vets table, as text (the register's IDLekarz)
    QString nazwisko;
    QString imie;
    QString email;
    QString wpis() const { return nazwisko + u' ' + imie; }  // the vet list's text
};
// The vets of the constants database by surname.
QList<Lekarz> Lekarze(const sql::Database& stale);
std::optional<Lekarz> LekarzOId(const sql::Database& stale, const QString& id);

// The eight test columns in the order they are written, and the on-recovery mark.
const QStringList& KolumnyBadan();  // BadajEBB, BadajBr, BadajGr, BadajAuj, BadajCSF, BadajBTV, BadajFMD, BadajQ

struct Przydzial {
    Lekarz lekarz;
    QDate dataBad;
    QList<bool> testy;  // by KolumnyBadan()
    bool naUzdrowieniu = false;
};

// The checks before an assignment, in order; the refusal ("INFORMACJA"), or nothing:
// "Ustaw datę badania!" (no valid date in `data`, the focus to the date's button ComDataBad),
// "Wybierz lekarza!" (no vet), "Zaznacz kierunek badania" (no test ticked; in voivodeship 14
// only sheep and goats need the brucellosis box, cattle and pigs none).
std::optional<Odmowa> SprawdzPrzydzial(const QString& data, bool jestLekarz, const QString& kodPiw,
                                        const QString& tabela, const QList<bool>& testy);

// One herd seat (by row identity): the vet, the date, each test "T" or Null, the mark.
void PrzypiszStado(const sql::Database& stado, const QString& tabela, qint64 id, const Przydzial& p);
// Every herd seat of the locality whose DataBad is Null, in table order: the vet and the
// date, "T" for each ticked test and the mark when ticked (the others keep their values).
// Returns the herd number of the last one assigned (empty when none). One step.
QString PrzypiszMiejscowosc(const sql::Database& stado, const QString& tabela, const QVariant& miejscowosc,
                            const Przydzial& p);
// Clears the vet, the date, the tests and the mark of one herd seat.
void OdpiszStado(const sql::Database& stado, const QString& tabela, qint64 id);
// The same for the herd seats of the locality that have the vet `idLekarz`, or any vet
// when none is given (a herd seat without a vet keeps what an import gave it). One step.
int OdpiszMiejscowosc(const sql::Database& stado, const QString& tabela, const QVariant& miejscowosc,
                      const std::optional<QString>& idLekarz);

// The conditions of the two grids: unassigned herd seats (optionally of a locality), and
// those of one vet or of any vet.
QString WarunekNieprzypisanych(const QString& miejscowosc, QVariantList& parametry);
QString WarunekPrzypisanych(const std::optional<QString>& idLekarz, QVariantList& parametry);
// The number of herd seats in the locality that have no vet / have the vet (any vet).
int IleWMiejscowosci(const sql::Database& stado, const QString& tabela, const QVariant& miejscowosc,
                     bool przypisane, const std::optional<QString>& idLekarz);

// The per-vet herd list: "PlanBadan_<surname>_<first name>_SiedzibyStad_<table>_<yyyymmdd>.txt"
// (a character that a file name cannot hold, a path separator among them, becomes "_").
QString NazwaListy(const Lekarz& l, const QString& tabela, const QDate& robocza);
// Its lines: the header of the import's column names, then the vet's herd seats in the
// table's order (23 fields each).
QList<QStringList> LinieListy(const sql::Database& stado, const QString& tabela, const QString& idLekarz);

// The printout of one vet's herd seats: Stado filled with their row copies ordered by
// locality and owner, titled "PLAN BADAŃ - LEKARZ: " and the vet list's text.
report::Report DrukujLekarza(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                             const QString& idLekarz, const QString& wpis);

}  // namespace tavrel::plany
