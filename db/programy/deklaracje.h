// Short forms shared by the table declarations of the programme databases, and the column
// groups that several programmes' tables hold alike: each group is declared once here and
// a table's declaration joins the groups it has with its own columns, in the table's order.
#pragma once
#include "db/kolumna.h"
#include "platform/sql/database.h"

#include <QList>
#include <QString>

namespace tavrel::db::programy::dekl {

using namespace tavrel::db::kol;

// A table's columns, or a group of them (groups and a table's own columns join with +).
using Kolumny = QList<sql::Column>;

inline sql::Column Bajt(const char* nazwa) { return {QString::fromUtf8(nazwa), sql::Typ::Byte, 0, false}; }

inline sql::Table Tabela(const char* nazwa, Kolumny kolumny) {
    return {QString::fromUtf8(nazwa), std::move(kolumny)};
}

// --- Batches (Partia) ----------------------------------------------------------------------

// The first nine columns of every laboratory batch: its number, number of samples and mark,
// the district (POWIAT by the district code), clinic and vet, the country code, and the
// dates of sampling and of delivery to the laboratory.
Kolumny naglowekPartii(const QString& kodPiw);
// The laboratory's start and end of testing.
Kolumny datyBadania();
// A batch of pigs or cattle up to its recovery flag: the header, the testing dates, the
// tissue (its width the programme's) and NaUzdrowieniu.
Kolumny partiaZwierzat(const QString& kodPiw, int rozmiarTkanki);
// Whether the results have come, and when.
Kolumny wynikiPartii();
// The end of a batch: the purpose of testing, who took the samples, the remarks.
Kolumny celIPobraniePartii();

// The batch table of the ASF farm register, shared with avian influenza: the material
// columns' width and the columns between LiczbaAnalizPCR and Uwagi differ.
Kolumny kolumnyPartiiFermowej(const QString& kodPiw, int rozmiarMaterialu, const Kolumny& przedUwagami);

// --- Herd seats (PartiaG) ------------------------------------------------------------------

// The holding's number, its owner and the two places (with their house numbers) where the
// samples were taken.
Kolumny gospodarstwoPobrania();
// The first columns of every herd seat: its number, its batch, and the holding as above.
Kolumny siedzibaPartii();
// The animals of the holding and the sampled building: all, the number of buildings, the
// building's mark and the animals in it.
Kolumny budynkiSiedziby();
// The pigs of the holding by kind: fatteners, sows, boars, piglets and weaners.
Kolumny swinieSiedziby();
// Whether the holding lies in an outbreak's zone, the zone, and the annex of the form.
Kolumny obszarOgniskaSiedziby();

// --- Samples (Badanie) ---------------------------------------------------------------------

// A sample of a herd seat and the animal it came from: the herd seat, the herd's and the
// sample's numbers, then `poNumerze` (a programme's own identifier, if any), then the bar
// code, ear tag, individual number, species, sex, age and the unit of the age.
Kolumny probkaZwierzecia(const Kolumny& poNumerze = {});
// What the swine fever programmes record of a pig or wild boar sampled: weight, use, what
// was found, behaviour, health status, circumstances, the holding and where it was found.
Kolumny opisZwierzecia();

}  // namespace tavrel::db::programy::dekl
