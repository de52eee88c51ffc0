// The rules of the single-sample register of classical swine fever in pigs (CSF) and wild
// boar (CSF-D), swine vesicular disease (SVD) and foot-and-mouth disease (FMD): the pick
// lists and the defaults of a new sample per direction, the record's binding to the frame,
// the frame's refusals in their order, the save (its number checked and written in one
// transaction) and the protocol's print copy with its cover-letter number. Everything here
// is callable without the window.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/report/report.h"
#include "programmes/common/probka_pojedyncza.h"
#include "programmes/common/rejestr_roczny.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::ognisko {

// One direction: its code (LabKierunek), its pick lists and the defaults of a new sample.
struct KierunekCSF14 {
    QString kod;  // "CSF", "CSF-D", "SVD", "FMD"
    QStringList miejsca, materialy, tkanki, uzytkowanie;
    QString miejsce, material, tkanka;  // defaults ("" none)
    QString laboratorium;
};
const QList<KierunekCSF14>& KierunkiCSF14();
// The direction of a code; nullptr for any other text.
const KierunekCSF14* KierunekZKodu(const QString& kod);

// The sample's fields in the order the save assigns them (the number set apart, the
// district code from the window's label).
const QList<wspolne::PolePojedynczej>& PolaProbkiCSF14();

// Steps 1 to 8 of the save on the controls' texts by objectName; the first that fails, as
// its refusal: its message under "INFORMACJA" and the control to focus.
std::optional<Odmowa> SprawdzProbkeCSF14(const std::function<QString(const QString&)>& tekst);

// Writes the sample (its values by column, the number's text as typed) as a new row or
// into the row `wiersz`. A sampling date that is no date is Blad 13 (nothing written); a
// number another sample holds leaves `zajety` set and nothing written.
wspolne::ZapisRekordu ZapiszProbkeCSF14(const sql::Database& baza, QVariantMap wartosci, const QString& nrTekst,
                                        bool nowa, const QString& staryNr, qint64 wiersz);

// The cover-letter number: "<Powiat>/<NrProbki> <direction>/<year of DataPobr>".
QString NrPismaPrzewodniegoCSF14(const QString& powiat, const QString& nr, const QString& kierunek, const QDate& data);

// The protocol of sample `nr`: the sample copied into the work table Probka of `robot`
// with the office's town and seat of PIW, the disease and the cover-letter number; the
// report of the template. A failed copy raises its error (Blad) and prints nothing.
report::Report PrzygotujDrukProbkiCSF14(const sql::Database& program, const sql::Database& robot,
                                        const sql::Database& stale, qint64 nr, const QString& choroba,
                                        const QString& kierunek);

}  // namespace tavrel::ognisko
