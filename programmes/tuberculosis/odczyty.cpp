/*
 * Turns the typed skin-fold texts into differences and then into results. Roznica parses two
 * fields, subtracts, rounds with Zaokraglij and formats with TekstLiczby; WynikBydlecy, WynikPtasi
 * and WynikPorownawczy parse such difference texts again. The reactions from the first two can
 * then fill a Porownanie for the comparative result. Nothing is stored between calls, and an empty
 * optional means that no result could be given.
 */
#include "programmes/tuberculosis/odczyty.h"

#include "platform/liczby.h"

#include <cmath>

namespace tavrel::gruzlica {

QStringList Obrzeki() {
    return {QStringLiteral("brak"),
            QStringLiteral("ból węzłów chłonnych"),
            QStringLiteral("ból w obrębie naczyń limfatycznych"),
            QStringLiteral("nadmierne obrzmienie"),
            QStringLiteral("obrzęk rozlany"),
            QStringLiteral("ograniczony twardy"),
            QStringLiteral("martwica"),
            QStringLiteral("wysięk"),
            QStringLiteral("zapalenie węzłów chłonnych"),
            QStringLiteral("zapalenie w obrębie naczyń limfatycznych")};
}

bool ObrzekOgraniczony(const QString& obrzek) {
    return obrzek == QLatin1String("ograniczony twardy") || obrzek == QLatin1String("brak");
}

bool ObjawKliniczny(const QString& obrzek) { return !ObrzekOgraniczony(obrzek) && Obrzeki().contains(obrzek); }

QStringList Wyniki() { return {Ujemny, Dodatni, Watpliwy}; }
QStringList WynikiZaostrzone() { return {Ujemny, Dodatni}; }

double Zaokraglij(double v) {
    const double x = v * 10.0;
    const double dol = std::floor(x);
    const double reszta = x - dol;
    // A half within the noise of the binary fraction counts as a half.
    double r;
    // std::floor keeps the remainder between 0 and 1 for negative values too: -2,25 becomes -22.5
    // with dol -23, which is odd, so r is -22 and the result -2,2.
    if (std::abs(reszta - 0.5) < 1e-9) r = std::fmod(dol, 2.0) == 0.0 ? dol : dol + 1.0;
    else r = std::round(x);
    return r / 10.0 + 0.0;  // no "-0"
}

QString TekstLiczby(double v) {
    if (v == 0.0) v = 0.0;
    QString t = QString::number(v, 'f', 1);
    if (t.endsWith(QLatin1String(".0"))) t.chop(2);
    // A value such as -0.04 prints as "-0.0" and loses its ending above, so the sign is dropped
    // here; the test at the top catches only an exact negative zero.
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

QString Przecinek(const QString& tekst) {
    QString t = tekst;
    return t.replace(u'.', u',');
}

std::optional<QString> Roznica(const QString& przed, const QString& po) {
    const auto a = LiczbaWpisana(przed, Gramatyka::ZWykladnikiem), b = LiczbaWpisana(po, Gramatyka::ZWykladnikiem);
    if (!a || !b) return std::nullopt;
    return TekstLiczby(Zaokraglij(*b - *a));
}

std::optional<QString> WynikBydlecy(const QString& roznica, const QString& obrzek) {
    const auto d = LiczbaWpisana(roznica, Gramatyka::ZWykladnikiem);
    if (!d) return std::nullopt;
    std::optional<QString> w;
    if (*d >= 4) w = Dodatni;
    // A difference of 3 with "brak" is doubtful here, while 3 with "martwica" fits none of the
    // three bands and becomes positive only through the clinical test below.
    if (*d > 2 && *d < 4 && ObrzekOgraniczony(obrzek)) w = Watpliwy;
    if (*d <= 2 && ObrzekOgraniczony(obrzek)) w = Ujemny;
    if (ObjawKliniczny(obrzek)) w = Dodatni;
    return w;
}

std::optional<QString> WynikPtasi(const QString& roznica) {
    const auto a = LiczbaWpisana(roznica, Gramatyka::ZWykladnikiem);
    if (!a) return std::nullopt;
    if (*a <= 2) return Ujemny;
    if (*a < 4) return Watpliwy;
    return Dodatni;
}

std::optional<QString> WynikPorownawczy(const Porownanie& p, bool zaostrzony) {
    const auto ba = LiczbaWpisana(p.roznicaBA, Gramatyka::ZWykladnikiem);
    // The bovine and avian differences are only checked for being numbers; the rules compare
    // roznicaBA and the two reactions.
    if (!LiczbaWpisana(p.roznicaB, Gramatyka::ZWykladnikiem) || !LiczbaWpisana(p.roznicaA, Gramatyka::ZWykladnikiem) || !ba) return std::nullopt;
    const double BA = *ba;
    const QString& B = p.wynikB;
    const QString& A = p.wynikA;
    const bool ograniczony = ObrzekOgraniczony(p.obrzek);
    const bool kliniczny = ObjawKliniczny(p.obrzek);
    const bool bReaguje = B == Watpliwy || B == Dodatni;
    // Later matches replace earlier ones, so the order of the rules matters. With BA 2, "brak", A
    // negative and B positive, rule 2 says doubtful and rule 6 then makes it positive.
    std::optional<QString> w;
    if ((BA >= 4 || kliniczny) && A == Dodatni && B == Dodatni) w = Dodatni;       // 1
    if (BA >= 1 && BA <= 4 && ograniczony && bReaguje) w = Watpliwy;               // 2
    if (BA >= 0.1 && BA <= 0.9 && ograniczony && bReaguje) w = QString();          // 3
    if (B == Ujemny) w = Ujemny;                                                   // 4
    if (BA <= 0 && ograniczony && bReaguje) w = Ujemny;                            // 5
    if (A == Ujemny && B == Dodatni) w = Dodatni;                                  // 6
    if (kliniczny && B == Dodatni) w = Dodatni;                                    // 7
    if (BA > 4 && ograniczony && A == Watpliwy && B == Dodatni) w = Dodatni;       // 8
    if (zaostrzony && bReaguje) w = Dodatni;                                       // 9
    return w;
}

}  // namespace tavrel::gruzlica
