/*
 * Holds the zone table in a function-local static and turns a stored zone text into its number by
 * trying both names of each row.
 */
#include "programmes/asf/strefy_asf.h"

namespace tavrel::asf {

const QList<StrefaAsf>& StrefyAsf() {
    // Built on the first call and shared by reference afterwards. Row order matters: callers take
    // StrefyAsf()[nr - 1], so zone 3 has to stay at index 2.
    static const QList<StrefaAsf> s{
        {1, QStringLiteral("I Obszar ochronny (żółty)"), QStringLiteral("obszar objęty ograniczeniami I (niebieski)"),
         QStringLiteral("Obszar objęty ograniczeniami I (niebieski)"), QStringLiteral("Obszar objęty ogranicz. I (niebieski)")},
        {2, QStringLiteral("II Obszar objęty ograniczeniami (czerwony)"), QStringLiteral("obszar objęty ograniczeniami II (różowy)"),
         QStringLiteral("Obszar objęty ograniczeniami II (różowy)"), QStringLiteral("Obszar objęty ogranicz. II (różowy)")},
        {3, QStringLiteral("III Obszar zagrożenia (niebieski)"), QStringLiteral("obszar objęty ograniczeniami III (czerwony)"),
         QStringLiteral("Obszar objęty ograniczeniami III (czerwony)"), QStringLiteral("Obszar objęty ogranicz. III (czerwony)")},
        {4, QStringLiteral("Obszar wolny od ASF (biały)"), QStringLiteral("obszar wolny od ASF (biały)"),
         QStringLiteral("Obszar wolny od ASF (biały)"), QStringLiteral("Obszar wolny od ASF (biały)")},
    };
    return s;
}

int NrStrefy(const QString& tekst) {
    // Whole names are compared because colours repeat: "(niebieski)" ends both the earlier name of
    // zone III and the current name of zone I.
    for (const StrefaAsf& s : StrefyAsf())
        if (tekst == s.wczesniejsza || tekst == s.obecna) return s.nr;
    return 0;
}

}  // namespace tavrel::asf
