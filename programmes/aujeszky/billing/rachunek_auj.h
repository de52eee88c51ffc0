// The Aujeszky billing's declaration for the pig programmes' settlement, bill editor and
// saved bills (texts "Aujeszky"/"ChA", the table RachunekAuj, the plan code, the bill
// template and file), and the Aujeszky names of the kit's bill functions.
#pragma once
#include "programmes/billing/opis_rozliczenia_swin.h"
#include "programmes/billing/rachunek_swin.h"

namespace tavrel::rozliczenia::aujeszky {

inline const QString TabelaRachunkowAuj = QStringLiteral("RachunekAuj");

const OpisRozliczeniaSwin& OpisRozliczeniaAuj();

// The month's bill file of the saved Aujeszky bills: 87 places of columns (an empty name is
// a place always empty) and five empty places, each closed by "|"; the header names
// "RACHUNEKAUJ".
const OpisPlikuRachunkow& PlikRachunkowAuj();

using DaneRachunkuAuj = DaneRachunkuSwin;

inline ModelRachunku* NowyModelAuj(QObject* rodzic) { return NowyModelSwin(rodzic); }
inline const QList<KolumnaZapisu>& KolumnyZapisuAuj() { return KolumnyZapisuSwin(); }
bool WypelnijRachunekAuj(ModelRachunku& m, const sql::Row& wizyta, const DaneRachunkuAuj& d);
void WypelnijRachunekMiejscowoscAuj(ModelRachunku& m, const QString& miejscowosc, const sql::Row& biezacy,
                                    const QList<sql::Row>& wizyty, const DaneRachunkuAuj& d);
void WypelnijRachunekDojazdAuj(ModelRachunku& m, const QString& lekarz, const DaneRachunkuAuj& d);
void WypelnijRachunekStadoPusteAuj(ModelRachunku& m, const DaneRachunkuAuj& d);
std::optional<Odmowa> SprawdzZapisAuj(const ModelRachunku& m, const QString& kodPiw, const sql::Database& rachunki, bool nowy);
std::optional<int> TaSamaPracaAuj(const sql::Database& rachunki, const ModelRachunku& m);

}  // namespace tavrel::rozliczenia::aujeszky
