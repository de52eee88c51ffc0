// The vaccination bill as the bill editor holds it: its model (one line of vaccinations at
// one rate, three drug lines, the technical staff typed in, travel), the columns of
// RachunekSzczep it is saved into, the three bills drafted from the settlement (a herd
// seat, a locality, travel alone), the checks of its save, a saved bill loaded back, the
// row of the month statement and the columns of the month's bills file. The same-work
// lookup and the remembered defaults are the pig programmes' (rachunek_swin).
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/zapis_rachunku.h"

#include <QDate>
#include <optional>

namespace tavrel::rozliczenia::szczep {

inline const QString TabelaRachunkowSzczep = QStringLiteral("RachunekSzczep");

// A model with the boxes and steps of the vaccination bill editor: the services follow the
// amount of the vaccinations alone, the staff value is typed and counts in the total.
ModelRachunku* NowyModelSzczep(QObject* rodzic);

// The columns of RachunekSzczep in the order the save sets them: the 45 of the bill (the
// vaccination date caption into LabDataPobr and LabDataSzczep only when given, the herd
// and vaccination counts only when they read as numbers, an empty km box as "0"), then the
// three of the technical staff.
const QList<KolumnaZapisu>& KolumnyZapisuSzczep();

// What a drafting needs besides the settlement rows.
struct DaneRachunkuSzczep {
    QDate robocza;                       // the working date
    QDate dzis;                          // the computer's date
    std::optional<sql::Row> ustawienia;  // the first row of the bill defaults, if any
    int numer = 1;                       // the number proposed
    bool pozostawGodzine = false;        // the editor's CheckG: a herd-seat bill keeps the hours
    QString stawka;                      // the rate as the rate window holds it
};

// "Siedziba stada": the bill of one settlement row (a herd seat on one day).
void WypelnijRachunekSiedzibaSzczep(ModelRachunku& m, const sql::Row& wiersz, const DaneRachunkuSzczep& d);
// "Miejscowość": one bill of every row of the locality (ordered by date and herd), naming
// the vet and the vaccine of the current row.
void WypelnijRachunekMiejsSzczep(ModelRachunku& m, const QString& miejscowosc, const sql::Row& biezacy,
                                 const QList<sql::Row>& wiersze, const DaneRachunkuSzczep& d);
// "Dojazd": a travel bill of the vet, without vaccinations.
void WypelnijRachunekDojazdSzczep(ModelRachunku& m, const QString& lekarz, const DaneRachunkuSzczep& d);

// The refusals of a save before anything is written, in their order: the date of issue,
// the vet number, the drug boxes (no other box, in no district), and for a new bill its
// number taken.
std::optional<Odmowa> SprawdzZapisSzczep(const ModelRachunku& m, const sql::Database& rachunki, bool nowy);

// A saved bill into the editor, in the order its boxes are filled; the totals and words
// filled last, so that the stored ones stand. The preposition and the staff are loaded too.
void WczytajRachunekSzczep(ModelRachunku& m, const sql::Row& rachunek);

// The month statement's row of one bill.
QVariantMap WierszZestawieniaSzczep(const sql::Row& rachunek);

// The month's bills file: "RACHUNEKSZCZEP", the 45 columns of the bill in the table's order
// and five empty fields; read back matched by herd, locality, number, vaccinations and vet
// number, the drug values rounded to grosze.
const OpisPlikuRachunkow& PlikRachunkowSzczep();
// A column of the file as the bill editor labels its box ("Uwagi", "Nazwa zużytych
// leków/materiałów 2").
QString EtykietaPolaSzczep(const QString& kolumna);

}  // namespace tavrel::rozliczenia::szczep
