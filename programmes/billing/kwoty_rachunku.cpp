#include "programmes/billing/kwoty_rachunku.h"


namespace tavrel::rozliczenia {

namespace {

// The first box of `pola` neither empty nor a value it takes, named by its caption; with
// `bezPodpisu` a text that is no number names no box (its focus shows it).
std::optional<Odmowa> pierwszaOdmowaKwoty(const PolaRachunku& m, const QList<PoleKwoty>& pola, bool bezPodpisu) {
    for (const PoleKwoty& p : pola) {
        const QString t = m.tekst(p.pole);
        if (t.isEmpty()) continue;
        const KwotaWpisana k = CzytajKwoteWpisana(t, p.miara);
        if (k) continue;
        const QString podpis = bezPodpisu && *k.wada == WadaKwoty::NieLiczba ? QString() : m.podpisPola(p.pole);
        Odmowa o = OdmowaOstrzezenie(0, OpisWadyKwoty(*k.wada, p.miara, podpis), p.pole);
        o.zaznacz = true;
        return o;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Odmowa> SprawdzKwoty(const PolaRachunku& m, const QList<PoleKwoty>& pola) { return pierwszaOdmowaKwoty(m, pola, false); }

std::optional<Odmowa> SprawdzKwotyBezPodpisu(const PolaRachunku& m, const QStringList& pola) {
    return pierwszaOdmowaKwoty(m, WybranePolaKwot(pola), true);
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
