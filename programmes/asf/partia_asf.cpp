/*
 * Adapts the shared pig batch kit to this register: the check and the save each build a fresh
 * declaration from the active district code and hand it, with the batch, to the wspolne functions
 * that do the work. Whether the code belongs to voivodeship "30" decides both the purpose flag in
 * that declaration and the materials offered, while the collector buttons follow a district list
 * of their own. Nothing is kept between calls except constant tables.
 */
#include "programmes/asf/partia_asf.h"

#include "programmes/common/partie.h"

namespace tavrel::asf {

bool CelBadaniaAsf(const QString& kodAktywny) { return wspolne::Wojewodztwo(kodAktywny) == QLatin1String("30"); }

// The check and the save must get the same `kodAktywny`: the flag built here tells both whether
// the purpose and basis count, so differing codes would make them disagree.
wspolne::OpisPartiiSwin OpisPartiiAsf(const QString& kodAktywny) {
    return {QStringLiteral("ASF"), QStringLiteral("afrykańskiego"), false, CelBadaniaAsf(kodAktywny)};
}

QStringList MaterialyAsf(const QString& kodAktywny) {
    if (!CelBadaniaAsf(kodAktywny)) return {};
    return {QStringLiteral("próbka surowicy krwi dzika"),
            QStringLiteral("próbka surowicy krwi świni"),
            QStringLiteral("próbka surowicy krwi dzika z antykoagulantem"),
            QStringLiteral("próbka surowicy krwi świni z antykoagulantem"),
            QStringLiteral("próbka tkanki dzika"),
            QStringLiteral("próbka tkanki świni")};
}

bool KolektoryAsf(const QString& kodAktywny) {
    // The whole code must match and the voivodeship alone does not decide: "3001" is listed,
    // "3004" is not, and "1603" is although it does not begin with "30".
    static const QStringList powiaty{
        QStringLiteral("3001"), QStringLiteral("3002"), QStringLiteral("3005"), QStringLiteral("3006"),
        QStringLiteral("3007"), QStringLiteral("3008"), QStringLiteral("3009"), QStringLiteral("3010"),
        QStringLiteral("3011"), QStringLiteral("3013"), QStringLiteral("3014"), QStringLiteral("3015"),
        QStringLiteral("3016"), QStringLiteral("3018"), QStringLiteral("3019"), QStringLiteral("3020"),
        QStringLiteral("3021"), QStringLiteral("3022"), QStringLiteral("3023"), QStringLiteral("3024"),
        QStringLiteral("3025"), QStringLiteral("3026"), QStringLiteral("3029"), QStringLiteral("3030"),
        QStringLiteral("3031"), QStringLiteral("3064"), QStringLiteral("1603"), QStringLiteral("1609"),
        QStringLiteral("1661")};
    return powiaty.contains(kodAktywny);
}

std::optional<Odmowa> SprawdzPartieAsf(const DanePartiiAsf& d, bool nowy, const QString& kodAktywny,
                                       const sql::Database& program, const sql::Database& stale) {
    return wspolne::SprawdzPartieSwin(OpisPartiiAsf(kodAktywny), d, nowy, kodAktywny, program, stale);
}

WynikPartiiAsf ZapiszPartieAsf(const sql::Database& program, const DanePartiiAsf& d, std::optional<qint64> edytowany,
                               const QString& kodAktywny) {
    return wspolne::ZapiszPartieSwin(OpisPartiiAsf(kodAktywny), program, d, edytowany);
}

const wspolne::OpisProtokoluSwin& OpisProtokoluAsf() {
    static const wspolne::OpisProtokoluSwin o{QStringLiteral("ASF"), QStringLiteral("AFRYKAŃSKIEGO POMORU ŚWIŃ")};
    return o;
}

}  // namespace tavrel::asf
