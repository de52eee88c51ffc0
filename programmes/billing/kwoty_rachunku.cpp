#include "programmes/billing/kwoty_rachunku.h"


namespace tavrel::rozliczenia {

std::optional<Odmowa> SprawdzKwoty(const PolaRachunku& m, const QList<PoleKwoty>& pola) {
    for (const PoleKwoty& p : pola) {
        const QString t = m.tekst(p.pole);
        if (t.isEmpty()) continue;
        const KwotaWpisana k = CzytajKwoteWpisana(t, p.miara);
        if (k) continue;
        Odmowa o = OdmowaOstrzezenie(0, OpisWadyKwoty(*k.wada, p.miara, p.podpis), p.pole);
        o.zaznacz = true;
        return o;
    }
    return std::nullopt;
}

std::optional<Odmowa> SprawdzKwotyBezPodpisu(const PolaRachunku& m, const QStringList& pola) {
    QList<PoleKwoty> l = WybranePolaKwot(pola);
    for (PoleKwoty& p : l) p.podpis.clear();
    return SprawdzKwoty(m, l);
}

bool CzyKolumnaKwoty(const QString& kolumna) {
    static const char* const przedrostki[] = {"Kwota", "Uslugi", "NizszeNiz", "RazemUslugi", "WartZuzLek", "RazemZuzyte",
                                              "RazemDojazd", "WartPomoc", "WartStadoPuste"};
    // A server gives the column names in small letters.
    if (kolumna.compare(QLatin1String("Razem"), Qt::CaseInsensitive) == 0) return true;
    for (const char* p : przedrostki)
        if (kolumna.startsWith(QLatin1String(p), Qt::CaseInsensitive)) return true;
    return false;
}

QString KwotaNaWydruku(const QString& tekst) {
    const auto v = WartoscZapisana(tekst);
    return v ? Kwota::zSurowej(*v).format() : tekst;
}

}  // namespace tavrel::rozliczenia
