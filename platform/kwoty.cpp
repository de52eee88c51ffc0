#include "platform/kwoty.h"

#include "platform/liczby.h"

#include <cmath>

namespace tavrel {

QString kwotaTekst(qint64 grosze) {
    const qint64 bez = grosze < 0 ? -grosze : grosze;
    return QStringLiteral("%1%2%3%4")
        .arg(grosze < 0 ? QStringLiteral("-") : QString())
        .arg(bez / 100)
        .arg(liczby().decimalPoint())
        .arg(bez % 100, 2, 10, QLatin1Char('0'));
}

QString kwotaTekst(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 9e14) return liczby().toString(v);
    const qint64 dziesieciotysieczne = std::llround(v * 10000);
    const qint64 bez = dziesieciotysieczne < 0 ? -dziesieciotysieczne : dziesieciotysieczne;
    const qint64 grosze = (bez + 50) / 100;
    return kwotaTekst(dziesieciotysieczne < 0 ? -grosze : grosze);
}

namespace {

// A typed amount by the grammar `g` and the box's measure.
KwotaWpisana czytajKwote(const QString& tekst, const MiaraKwoty& miara, Gramatyka g) {
    // A plus is no part of a value as a bill shows it: the grammars of an amount take none.
    const auto l = RozbierzLiczbe(tekst, g);
    if (!l) return {0, WadaKwoty::NieLiczba};
    if (l->ujemna && !miara.ujemna) return {0, WadaKwoty::Ujemna};
    QString ulamek = l->ulamek;
    // Zeros past the last place change nothing of the value, but not the stored text.
    while (ulamek.size() > miara.miejsc && ulamek.endsWith(u'0')) ulamek.chop(1);
    if (ulamek.size() > miara.miejsc) return {0, WadaKwoty::Miejsca};
    if (l->calkowite.size() > miara.cyfr || (miara.znakow > 0 && tekst.size() > miara.znakow)) return {0, WadaKwoty::ZaDuza};
    const qint64 calk = l->calkowite.isEmpty() ? 0 : l->calkowite.toLongLong();
    const qint64 v = calk * 10000 + (ulamek + QStringLiteral("0000")).left(4).toLongLong();
    return {l->ujemna ? -v : v, std::nullopt};
}

}  // namespace

KwotaWpisana CzytajKwoteWpisana(const QString& tekst, const MiaraKwoty& miara) { return czytajKwote(tekst, miara, Gramatyka::Przecinkowa); }

std::optional<qint64> WartoscWpisana(const QString& tekst, const MiaraKwoty& miara) {
    const KwotaWpisana k = CzytajKwoteWpisana(tekst, miara);
    if (!k) return std::nullopt;
    return k.dziesieciotysieczne;
}

std::optional<qint64> WartoscZapisana(const QString& tekst, const MiaraKwoty& miara) {
    const KwotaWpisana k = czytajKwote(tekst, miara, Gramatyka::ZKropka);
    if (!k) return std::nullopt;
    return k.dziesieciotysieczne;
}

QString kwotaTekstDokladny(qint64 dziesieciotysieczne) {
    const qint64 bez = dziesieciotysieczne < 0 ? -dziesieciotysieczne : dziesieciotysieczne;
    QString t = kwotaTekst(bez / 100);
    // the third and fourth places, the fourth only when it is not a zero
    if (const qint64 reszta = bez % 100) {
        t += QChar(u'0' + int(reszta / 10));
        if (reszta % 10) t += QChar(u'0' + int(reszta % 10));
    }
    return dziesieciotysieczne < 0 ? u'-' + t : t;
}

QString OpisWadyKwoty(WadaKwoty wada, const MiaraKwoty& miara, const QString& podpis) {
    const QString pole = podpis.isEmpty() ? QStringLiteral("Wartość we wskazanym polu ") : QStringLiteral("Wartość w polu „%1” ").arg(podpis);
    switch (wada) {
    case WadaKwoty::NieLiczba:
        if (podpis.isEmpty()) return pole + QStringLiteral("nie jest numeryczna! Popraw!");
        // a box of whole numbers (a count) shows a whole number
        if (miara.miejsc == 0) return pole + QStringLiteral("nie jest liczbą całkowitą (same cyfry, np. 12). Popraw!");
        return pole + QStringLiteral("nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!");
    case WadaKwoty::Ujemna:
        return pole + QStringLiteral("nie może być ujemna. Popraw!");
    case WadaKwoty::Miejsca:
        if (miara.miejsc == 0) return pole + QStringLiteral("musi być liczbą całkowitą, bez miejsc po przecinku. Popraw!");
        return pole + QStringLiteral("może mieć najwyżej %1 po przecinku. Popraw!")
                          .arg(miara.miejsc == 1 ? QStringLiteral("jedno miejsce") : QStringLiteral("%1 miejsca").arg(miara.miejsc));
    case WadaKwoty::ZaDuza: {
        QString najwiecej(miara.cyfr, u'9');
        if (miara.miejsc > 0) najwiecej += u',' + QString(miara.miejsc, u'9');
        // A column narrower than the digits and places allow is told by its width.
        if (miara.znakow > 0 && najwiecej.size() > miara.znakow)
            return pole + QStringLiteral("jest zbyt długa: najwyżej %1 znaków. Popraw!").arg(miara.znakow);
        return pole + QStringLiteral("jest zbyt duża lub zbyt długa: najwyżej %1. Popraw!").arg(najwiecej);
    }
    }
    return pole + QStringLiteral("nie jest liczbą. Popraw!");
}

}  // namespace tavrel
