/*
 * Reads the numbers typed into a frame's fields and looks the fields' texts over for a forbidden
 * character. A text that gives no usable number yields nullopt, not a default value.
 */
#include "programmes/common/wartosci_pol.h"

#include "core/tekst.h"
#include "platform/liczby.h"

#include <cmath>

namespace tavrel::wspolne {

namespace {

// The range is tested before the narrowing to int, so 32768 gives nothing and is not cut down to
// fit.
std::optional<int> w16Bitach(std::optional<qint64> r) {
    if (!r || !W16Bitach(double(*r))) return std::nullopt;
    return int(*r);
}

}  // namespace

std::optional<int> NaCalkowita16(const QString& tekst) { return w16Bitach(CalkowitaWpisana(tekst, Gramatyka::ZWykladnikiem)); }

std::optional<int> NumerCaly16(const QString& tekst) { return w16Bitach(CalkowitaWpisana(tekst, Gramatyka::CalaZWykladnikiem)); }

std::optional<qint64> CalkowitaWZakresie(const QString& tekst, qint64 od, qint64 doo) {
    const auto d = LiczbaWpisana(tekst.trimmed(), Gramatyka::ZWykladnikiem);
    // A value with a fraction is refused, not rounded: 12.5 differs from its floor 12. Both bounds
    // are themselves allowed.
    if (!d || *d != std::floor(*d) || *d < double(od) || *d > double(doo)) return std::nullopt;
    return qint64(*d);
}

QString PodpisZeZnakiem(const QList<PodpisTekst>& pola, const QString& znak) {
    const bool lamanie = znak == QLatin1String("\n") || znak == QLatin1String("\r");
    QString podpis;
    for (const auto& [nazwa, tekst] : pola) {
        const bool ma = lamanie ? (tekst.contains(u'\n') || tekst.contains(u'\r')) : tekst.contains(znak);
        // Later fields overwrite earlier ones; with the character in the first and third, the
        // third is named.
        if (ma) podpis = nazwa;
    }
    return podpis;
}

msg::Box OstrzezenieZnaku(const QString& podpis, const QString& znak) {
    return msg::Box{QStringLiteral("OSTRZEŻENIE"),
                    QStringLiteral("W polu ") + podpis + QStringLiteral(", znajduje się niedozwolony znak: ") + znak +
                        QStringLiteral("\nUsuń znak ") + znak + QStringLiteral(" i zapisz ponownie!"),
                    msg::Icon::Warning};
}

}  // namespace tavrel::wspolne
