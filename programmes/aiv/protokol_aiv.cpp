/*
 * Prepares or shows the sampling protocol by handing the shared farm protocol one description:
 * report name, title and the function that sorts the materials. Both entry points use the same
 * description, so they cannot differ in these. MaterialyProtokoluAiv depends on nothing but the
 * batch row it is given.
 */
#include "programmes/aiv/protokol_aiv.h"

#include "programmes/common/farms/protokol_fermowy.h"

#include <QWidget>

namespace tavrel::aiv {

QVariantMap MaterialyProtokoluAiv(const QVariantMap& partia) {
    static const QList<std::pair<QString, QString>> rodzaje{{QStringLiteral("narządy"), QStringLiteral("NarzadyWewnetrzne")},
                                                            {QStringLiteral("kość"), QStringLiteral("Kosc")},
                                                            {QStringLiteral("węzły chłonne"), QStringLiteral("WezlyChlonne")},
                                                            {QStringLiteral("inne"), QStringLiteral("Inne")}};
    QVariantMap w;
    // All four columns are set first, so a kind the batch lacks still comes back as an empty text.
    for (const auto& r : rodzaje) w.insert(r.second, QString());
    const QString odstep(3, QLatin1Char(' '));
    for (int linia = 1; linia <= 3; ++linia) {
        auto pole = [&](char k) {
            return partia.value(QStringLiteral("MaterialPobrany") + QString::number(linia) + QChar::fromLatin1(k)).toString();
        };
        const QString a = pole('A');
        // Until a kind matches, the line belongs to Inne and keeps its A text: "odchody" with
        // empty B and C gives "odchody". A matched kind drops A, since the column already names
        // it.
        QString kolumna = QStringLiteral("Inne");
        QStringList czesci{w.value(kolumna).toString(), a};
        for (const auto& r : rodzaje)
            if (a == r.first) {
                kolumna = r.second;
                // The kind's first line starts its text; a later one goes on from it.
                czesci = linia == 1 ? QStringList{} : QStringList{w.value(kolumna).toString()};
            }
        czesci << pole('B') << pole('C');
        w.insert(kolumna, czesci.join(odstep).trimmed());
    }
    return w;
}

namespace {
const wspolne::OpisProtokoluFermowego Protokol{
    QStringLiteral("PismoProtokolAIV"), QStringLiteral("PROTOKÓŁ POBRANIA PRÓBEK DO BADAŃ W KIERUNKU GRYPY PTAKÓW"),
    MaterialyProtokoluAiv};
}  // namespace

std::optional<report::Report> PrzygotujProtokolAiv(qint64 partia, const QString& powiat, const QString& kodAktywny) {
    return wspolne::PrzygotujProtokolFermowy(Protokol, partia, powiat, kodAktywny);
}

void DrukujProtokolAiv(qint64 partia, const QString& powiat, QWidget* rodzic) {
    wspolne::DrukujProtokolFermowy(Protokol, partia, powiat, rodzic);
}

}  // namespace tavrel::aiv
