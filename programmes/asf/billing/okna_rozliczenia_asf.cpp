// OpisRozliczeniaAsf (rozliczenie_asf.h): the declaration of the billing's windows names the
// three windows, which read it; it is defined here, apart from the billing's data that
// those windows read too, so that the windows and the data do not stand on each other.
#include "programmes/asf/billing/FormModLiczAsf.h"
#include "programmes/asf/billing/FormModLiczAsfStawki.h"
#include "programmes/asf/billing/rozliczenie_asf.h"

namespace tavrel::rozliczenia::asf {

const OpisRozliczeniaSwin& OpisRozliczeniaAsf() {
    static const OpisRozliczeniaSwin o = [] {
        OpisRozliczeniaSwin d = OpisOkienSwin<FormModLiczAsf, FormModLiczAsfL123, FormModLiczAsfFaktura>(QStringLiteral("Asf"));
        d.program = QStringLiteral("ASF");
        d.symbol = QStringLiteral("ASF");
        d.symbolRamki = QStringLiteral("ASF");
        d.maksymalnie = true;
        d.tabela = TabelaRachunkowAsf;
        d.naglowekRachunkow = QStringLiteral("ASF - RACHUNKI ZAPISANE PRZEZ UŻYTKOWNIKA");
        d.plik = &PlikRachunkowAsf();
        for (const auto& [podpis, pole] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"RachNr", "RachNr"}, {"LekarzNr", "LekarzNr"}, {"Mc", "Mc"}, {"Ilość stad", "IloscStad"},
                 {"Ilość próbek", "LiczbaZ1"}, {"Miejsce badania", "Wlasciciel"}, {"Dnia", "WykonaneDniaL1"},
                 {"GodzOd", "GodzOdL1"}, {"GodzDo", "GodzDoL1"}, {"Razem usługi", "RazemUslugi"},
                 {"Personel techniczny", "WartPomoc"}, {"Materiały zużyte", "RazemZuzyte"}, {"Dojazd km", "DojazdKm"},
                 {"Razem dojazd", "RazemDojazd"}, {"Razem", "Razem"}, {"Stado puste", "StadoPusteTN"}, {"Uwagi", "Uwagi"}})
            d.kolumnyRachunkow.append({QString::fromUtf8(podpis), QString::fromLatin1(pole)});
        return d;
    }();
    return o;
}

}  // namespace tavrel::rozliczenia::asf
