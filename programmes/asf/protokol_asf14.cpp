/*
 * Describes the ASF protocol once, as a constant holding the template name, the title and the way
 * materials are described, and leaves the staging and showing to the shared farm-protocol kit.
 * Preparing and printing pass the same constant, so the two cannot drift apart.
 */
#include "programmes/asf/protokol_asf14.h"

#include <QWidget>

namespace tavrel::asf {

const QList<wspolne::RegulaMaterialu>& MaterialyProtokoluAsf14() {
    static const QList<wspolne::RegulaMaterialu> r{{QStringLiteral("narządy wewnętrzne"), QStringLiteral("NarzadyWewnetrzne")},
                                                   {QStringLiteral("kość"), QStringLiteral("Kosc")},
                                                   {QStringLiteral("węzły chłonne"), QStringLiteral("WezlyChlonne")},
                                                   {QStringLiteral("inne"), QStringLiteral("Inne")}};
    return r;
}

namespace {
// The lambda asks for the material rules only when it is called, so their list is built on first
// use and does not depend on the order in which static objects are initialised.
const wspolne::OpisProtokoluFermowego Protokol{
    QStringLiteral("PismoProtokolASF14_2019"),
    QStringLiteral("PROTOKÓŁ POBRANIA PRÓBEK DO BADAŃ W KIERUNKU AFRYKAŃSKIEGO POMORU ŚWIŃ"),
    [](const QVariantMap& partia) { return wspolne::OpisyMaterialow(partia, MaterialyProtokoluAsf14()); }};
}  // namespace

std::optional<report::Report> PrzygotujProtokolAsf14(qint64 partia, const QString& powiat, const QString& kodAktywny) {
    return wspolne::PrzygotujProtokolFermowy(Protokol, partia, powiat, kodAktywny);
}

void DrukujProtokolAsf14(qint64 partia, const QString& powiat, QWidget* rodzic) {
    wspolne::DrukujProtokolFermowy(Protokol, partia, powiat, rodzic);
}

}  // namespace tavrel::asf
