#include "platform/liczby.h"

#include <charconv>
#include <cmath>

namespace tavrel {

QLocale liczby() {
    QLocale l(QLocale::Polish, QLocale::Poland);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

std::optional<double> liczbaZTekstu(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = liczby().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<qint64> calkowita(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::floor(v);
    const double reszta = v - r;
    if (reszta > 0.5 || (reszta == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    // 2^63 is exact in a double; every double below it converts.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return std::nullopt;
    return qint64(r);
}

std::optional<qint64> calkowitaZTekstu(const QString& text) {
    const auto v = liczbaZTekstu(text);
    return v ? calkowita(*v) : std::nullopt;
}

bool CzyLiczba(const QString& tekst) { return liczbaZTekstu(tekst).has_value(); }

std::optional<LiczbaRozebrana> RozbierzLiczbe(const QString& tekst) {
    const QString t = tekst.trimmed();
    LiczbaRozebrana l;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        l.ujemna = t[i] == u'-';
        l.plus = t[i++] == u'+';
    }
    for (; i < t.size(); ++i) {
        const QChar z = t[i];
        if (z == u',' && !l.przecinek) l.przecinek = true;
        else if (z >= u'0' && z <= u'9') (l.przecinek ? l.ulamek : l.calkowite) += z;
        else return std::nullopt;
    }
    if (l.calkowite.isEmpty() && l.ulamek.isEmpty()) return std::nullopt;
    while (l.calkowite.startsWith(u'0')) l.calkowite.remove(0, 1);
    return l;
}

std::optional<qint64> CalkowitaWpisana(const QString& tekst) {
    const auto l = RozbierzLiczbe(tekst);
    if (!l || l->plus || l->calkowite.size() > 18) return std::nullopt;
    for (const QChar z : l->ulamek)
        if (z != u'0') return std::nullopt;
    const qint64 v = l->calkowite.isEmpty() ? 0 : l->calkowite.toLongLong();
    return l->ujemna ? -v : v;
}

std::optional<qint64> CalkowitaZeZnakiem(const QString& tekst) {
    const auto l = RozbierzLiczbe(tekst);
    if (!l || l->przecinek || l->calkowite.size() > 18) return std::nullopt;
    const qint64 v = l->calkowite.isEmpty() ? 0 : l->calkowite.toLongLong();
    return l->ujemna ? -v : v;
}

QString liczbaSingle(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, float(v), std::chars_format::fixed);
    if (r.ec != std::errc()) return liczby().toString(v);
    QString s = QString::fromLatin1(buf, int(r.ptr - buf));
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    s.replace(u'.', liczby().decimalPoint());
    return s;
}

}  // namespace tavrel
