/*
 * Turns typed text into numbers and writes numbers back with a decimal comma. A grammar with an
 * exponent goes to the Polish locale's conversion in poLokalu, while the others are split
 * character by character in RozbierzLiczbe, whose parts the double and whole-number readers then
 * assemble. Both routes trim the text first and report a refusal as an empty optional. No state is
 * kept between calls.
 */
#include "platform/liczby.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tavrel {

QLocale liczby() {
    QLocale l(QLocale::Polish, QLocale::Poland);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

namespace {

bool zWykladnikiem(Gramatyka g) {
    return g == Gramatyka::ZWykladnikiem || g == Gramatyka::CalaZWykladnikiem || g == Gramatyka::ZWykladnikiemIKropka;
}

// The number locale's reading of a number with a sign and an exponent, finite only.
std::optional<double> poLokalu(const QString& tekst, Gramatyka g) {
    QString t = tekst.trimmed();
    if (t.isEmpty()) return std::nullopt;
    QLocale l = liczby();
    if (g == Gramatyka::CalaZWykladnikiem && t.contains(l.decimalPoint())) return std::nullopt;
    if (g == Gramatyka::ZWykladnikiemIKropka) {
        // a text written with a point follows no locale's grouping
        t.replace(u'.', l.decimalPoint());
        l.setNumberOptions(l.numberOptions() | QLocale::RejectGroupSeparator);
    }
    bool ok = false;
    const double v = l.toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<LiczbaRozebrana> RozbierzLiczbe(const QString& tekst, Gramatyka g) {
    // The callers here test for an exponent grammar first, because an empty result at this point
    // would read as a refused text.
    if (zWykladnikiem(g)) return std::nullopt;
    const bool plus = g == Gramatyka::CalaZeZnakiem || g == Gramatyka::ZeZnakiemIKropka;
    const bool przecinek = g != Gramatyka::CalaZeZnakiem;
    const bool kropka = g == Gramatyka::ZKropka || g == Gramatyka::ZeZnakiemIKropka;
    const QString t = tekst.trimmed();
    LiczbaRozebrana l;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || (plus && t[i] == u'+'))) l.ujemna = t[i++] == u'-';
    for (; i < t.size(); ++i) {
        const QChar z = t[i];
        // A second separator fails this test and, being no digit, ends in the refusal below:
        // "1,2,3" is none.
        if (((przecinek && z == u',') || (kropka && z == u'.')) && !l.przecinek) l.przecinek = true;
        else if (z >= u'0' && z <= u'9') (l.przecinek ? l.ulamek : l.calkowite) += z;
        else return std::nullopt;
    }
    // Must come before the zeros are stripped: "0" leaves an empty whole part and is still a
    // number, while "-" or "," alone has no digit and is refused.
    if (l.calkowite.isEmpty() && l.ulamek.isEmpty()) return std::nullopt;
    while (l.calkowite.startsWith(u'0')) l.calkowite.remove(0, 1);
    return l;
}

std::optional<double> LiczbaWpisana(const QString& tekst, Gramatyka g) {
    if (zWykladnikiem(g)) return poLokalu(tekst, g);
    const auto l = RozbierzLiczbe(tekst, g);
    if (!l) return std::nullopt;
    // the parts written as the C locale reads them, which gives the nearest double
    const QString c = (l->ujemna ? QStringLiteral("-") : QString()) + (l->calkowite.isEmpty() ? QStringLiteral("0") : l->calkowite) +
                      (l->ulamek.isEmpty() ? QString() : u'.' + l->ulamek);
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool CzyLiczba(const QString& tekst, Gramatyka g) { return LiczbaWpisana(tekst, g).has_value(); }

std::optional<qint64> CalkowitaWpisana(const QString& tekst, Gramatyka g) {
    if (zWykladnikiem(g)) {
        const auto v = poLokalu(tekst, g);
        return v ? calkowita(*v) : std::nullopt;
    }
    const auto l = RozbierzLiczbe(tekst, g);
    // Eighteen digits stay below 2^63, so neither the sum below nor its negation can overflow.
    // Leading zeros are already gone and do not count.
    if (!l || l->calkowite.size() > 18) return std::nullopt;
    for (const QChar z : l->ulamek)
        if (z != u'0') return std::nullopt;
    qint64 v = 0;
    for (const QChar z : l->calkowite) v = v * 10 + (z.unicode() - u'0');
    return l->ujemna ? -v : v;
}

std::optional<int> CalkowitaWpisana32(const QString& tekst, Gramatyka g) {
    const auto v = CalkowitaWpisana(tekst, g);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return int(*v);
}

std::optional<qint64> calkowita(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::floor(v);
    const double reszta = v - r;
    // For -2.5 the floor is -3 and the rest 0.5; fmod gives -1, so the odd floor moves up to -2.
    // Comparing with 1 instead of 0 would miss negative odd numbers.
    if (reszta > 0.5 || (reszta == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    // 2^63 is exact in a double; every double below it converts.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return std::nullopt;
    return qint64(r);
}

QString liczbaSingle(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, float(v), std::chars_format::fixed);
    if (r.ec != std::errc()) return liczby().toString(v);
    QString s = QString::fromLatin1(buf, int(r.ptr - buf));
    // A negative zero, or a negative value too small for a float, would otherwise keep its sign.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    s.replace(u'.', liczby().decimalPoint());
    return s;
}

}  // namespace tavrel
