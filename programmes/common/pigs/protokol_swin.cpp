/*
 * Prepares the sampling protocol of one batch and starts its report. DrukujProtokolSwin reads the
 * batch row, lets PrzygotujProtokolSwin stage the work tables and describe the report, then hands
 * that description over for display. The staging has to be finished first, because the report
 * prints from the working database and not from the month's one.
 */
#include "programmes/common/pigs/protokol_swin.h"

#include "core/globals.h"
#include "platform/liczby.h"
#include "platform/sql/database.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/wydruk_protokolu.h"

#include <QGuiApplication>

namespace tavrel::wspolne {

QString TytulProtokoluSwin(const OpisProtokoluSwin& o, const PartiaProtokoluSwin& p) {
    QString t = QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU ") + o.choroba;
    if (p.platne == QLatin1String("T")) t += QStringLiteral("     BADANIE PŁATNE");
    return t;
}

QString NrPismaPrzewodniegoSwin(const OpisProtokoluSwin& o, const PartiaProtokoluSwin& p) {
    // The year is left out when the sampling date is invalid, because an invalid QDate has year 0;
    // the reference then reads "1001//CSF".
    return p.powiat + u'/' + (p.dataPobr.isValid() ? QString::number(p.dataPobr.year()) : QString()) +
           u'/' + o.kod;
}

std::optional<report::Report> PrzygotujProtokolSwin(const OpisProtokoluSwin& o, const PartiaProtokoluSwin& p,
                                                    const QString& kodAktywny) {
    // The staging comes before all else: the update below works on the copied batch row, and a
    // failed copy ends here without a report.
    if (!wspolne::PrzygotujPartieSwin(p.numer, p.powiat, kodAktywny, NrPismaPrzewodniegoSwin(o, p))) return std::nullopt;
    // The template prints the animals from the classical programme's column; another
    // programme's animals are put there in the work copy.
    if (o.kod != QLatin1String("CSF"))
        g().BazaRobot.exec(QStringLiteral("UPDATE Partia SET CSF = ") + sql::Database::q(o.kod));
    report::Report r;
    // Both programmes share this template; the title and the animals put into the CSF column make
    // the difference.
    r.templateName = QStringLiteral("ProtokolCSF");
    r.title = TytulProtokoluSwin(o, p);
    // The work tables hold this batch alone; the condition names the batch row.
    r.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    // Bound to the "?" of the condition above; a batch number that does not read as a whole number
    // becomes 0.
    r.params = {CalkowitaWpisana(p.numer, Gramatyka::CalaZeZnakiem).value_or(0)};
    return r;
}

void DrukujProtokolSwin(const OpisProtokoluSwin& o, qint64 partia, QWidget* rodzic) {
    const auto w = g().BazaProgramu.first(QStringLiteral("SELECT Powiat, Platne, DataPobr FROM Partia WHERE Partia = ?"),
                                          {partia});
    // A batch that is no longer in the database ends the call silently.
    if (!w) return;
    PartiaProtokoluSwin p{QString::number(partia), w->text(QStringLiteral("Powiat")), w->text(QStringLiteral("Platne")),
                         w->value(QStringLiteral("DataPobr")).toDate()};
    // Qt keeps override cursors on a stack, so each one set needs one restore; the catch branch
    // gives it back before passing the error on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<report::Report> r;
    try {
        r = PrzygotujProtokolSwin(o, p, KodAktywny());
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    // Restored before the report starts, so its window does not open under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (r) wspolne::UruchomRaport(*r, rodzic);
}

}  // namespace tavrel::wspolne
