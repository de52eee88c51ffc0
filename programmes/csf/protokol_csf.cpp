#include "programmes/csf/protokol_csf.h"

#include "core/globals.h"
#include "platform/database.h"
#include "programmes/common/okno_partii.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/serology/wydruk_protokolu.h"

#include <QGuiApplication>

namespace tavrel::csf {

QString TytulProtokoluCsf(const PartiaProtokoluCsf& p) {
    QString t = QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU KLASYCZNEGO POMORU ŚWIŃ");
    if (p.platne == QLatin1String("T")) t += QStringLiteral("     BADANIE PŁATNE");
    return t;
}

QString NrPismaPrzewodniegoCsf(const PartiaProtokoluCsf& p) {
    return p.powiat + u'/' + (p.dataPobr.isValid() ? QString::number(p.dataPobr.year()) : QString()) +
           QStringLiteral("/CSF");
}

std::optional<report::Report> PrzygotujProtokolCsf(const PartiaProtokoluCsf& p, const QString& kodAktywny) {
    if (!serologia::PrzygotujPartieSwin(p.numer, p.powiat, kodAktywny, NrPismaPrzewodniegoCsf(p))) return std::nullopt;
    report::Report r;
    r.templateName = QStringLiteral("ProtokolCSF");
    r.title = TytulProtokoluCsf(p);
    // The work tables hold this batch alone; the condition names the batch row.
    r.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    r.params = {p.numer.toLongLong()};
    return r;
}

void DrukujProtokolCsf(qint64 partia, QWidget* rodzic) {
    const auto w = g().BazaProgramu.first(QStringLiteral("SELECT Powiat, Platne, DataPobr FROM Partia WHERE Partia = ?"),
                                          {partia});
    if (!w) return;
    PartiaProtokoluCsf p{QString::number(partia), w->text(QStringLiteral("Powiat")), w->text(QStringLiteral("Platne")),
                         w->value(QStringLiteral("DataPobr")).toDate()};
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<report::Report> r;
    try {
        r = PrzygotujProtokolCsf(p, wspolne::KodAktywny());
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
    if (r) serologia::UruchomRaport(*r, rodzic);
}

}  // namespace tavrel::csf
