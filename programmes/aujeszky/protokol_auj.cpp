/*
 * Builds the sampling protocol of one batch: its title, the number of its covering letter and the
 * report that prints it. PrzygotujProtokolAuj prepares the batch's data first and describes the
 * report only if that succeeds.
 */
#include "programmes/aujeszky/protokol_auj.h"

#include "platform/liczby.h"
#include "programmes/common/wydruk_protokolu.h"

namespace tavrel::aujeszky {

QString TytulProtokoluAuj(const PartiaProtokolu& p) {
    QString t = QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO");
    // A herd under recovery shows that text in place of the round; otherwise round "2" gives "
    // (2)".
    t += p.naUzdrowieniu == QLatin1String("T") ? QStringLiteral(", STADO NA UZDROWIENIU")
                                                 : QStringLiteral(" (") + p.badanieNr + u')';
    if (p.platne == QLatin1String("T")) t += QStringLiteral("     BADANIE PŁATNE");
    return t;
}

QString NrPismaPrzewodniegoAuj(const PartiaProtokolu& p) {
    // District "3001" and round "2" give "3001/2/", then the sampling year and "/ChA". With an
    // invalid date the year is empty and the number reads "3001/2//ChA".
    return p.powiat + u'/' + p.badanieNr + u'/' + (p.dataPobr.isValid() ? QString::number(p.dataPobr.year()) : QString()) +
           QStringLiteral("/ChA");
}

std::optional<report::Report> PrzygotujProtokolAuj(const PartiaProtokolu& p, const QString& kodAktywny) {
    // Has to run before the report is used, as it prepares what the report reads. nullopt tells
    // the caller there is nothing to print.
    if (!wspolne::PrzygotujPartieSwin(p.numer, p.powiat, kodAktywny, NrPismaPrzewodniegoAuj(p))) return std::nullopt;

    report::Report r;
    r.templateName = QStringLiteral("ProtokolAuj");
    r.title = TytulProtokoluAuj(p);
    // The work tables hold this batch alone; the condition names the batch row.
    r.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    // Supplies the single "?" of the selection. A batch number that cannot be read becomes 0.
    r.params = {CalkowitaWpisana(p.numer, Gramatyka::CalaZeZnakiem).value_or(0)};
    return r;
}

}  // namespace tavrel::aujeszky
