// The data of the ASF farm billing: the rates kept under "StawkiAsf" (the pig programmes'
// rates and price lists), the herd visits of the period gathered from the working month's
// ASF farm file into WyliczeniowySGr (only that file is read: the rates window confines
// the period to the working month), the windows' declaration and the month's bill file
// of the saved bills.
#pragma once
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/opis_rozliczenia_swin.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/wizyty_stad.h"

#include <QString>

namespace tavrel::rozliczenia::asf {

inline const QString KluczStawekAsf = QStringLiteral("StawkiAsf");

// The ASF farm month file of the herd visits (no batch column is carried).
inline const ZrodloWizyt ZrodloWizytAsf{QStringLiteral("ASF"), QStringLiteral("ASF"),
                                        QStringLiteral("Wprowadź dane do modułu ASF i spróbuj ponownie!"), QString()};

// The saved ASF bills of the year (the bills database's table).
inline const QString TabelaRachunkowAsf = QStringLiteral("RachunekASF");

// The month's bill file of the saved ASF bills: the pig programmes' bill line under the
// marker "RACHUNEKASF", named "Rachunki_ASF_Mc<mm>_<vet>_<yyyy>-<mm>-<dd>.txt".
inline const OpisPlikuRachunkow& PlikRachunkowAsf() {
    static const OpisPlikuRachunkow o = PlikRachunkowSwin(QStringLiteral("RACHUNEKASF"));
    return o;
}
inline const QString ProgramPlikuRachunkowAsf = QStringLiteral("ASF");

// The ASF declaration of the pig programmes' settlement, bill editor and saved bills: the
// texts "ASF", the table RachunekASF, the plan code "AsfRachunek", the bill template
// RachunekL1L2L3Asf and the month's bill file.
const OpisRozliczeniaSwin& OpisRozliczeniaAsf();

// The herd visits of the period in the working month's ASF farm file: one line per herd
// number and sampling date (PrzygotujWizytyStad). False, after saying why, when the
// settlement must not be shown.
inline bool PrzygotujDaneAsf(const sql::Database& robot, const OkresRozliczenia& p) {
    return PrzygotujWizytyStad(robot, p, ZrodloWizytAsf);
}

}  // namespace tavrel::rozliczenia::asf
