#include "programmes/asf/billing/rozliczenie_asf.h"

#include "programmes/asf/billing/FormModLiczAsf.h"
#include "programmes/asf/billing/FormModLiczAsfStawki.h"

namespace tavrel::rozliczenia::asf {

const OpisPlikuRachunkow& PlikRachunkowAsf() {
    static const OpisPlikuRachunkow o = PlikRachunkowSwin(QStringLiteral("RACHUNEKASF"));
    return o;
}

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

bool PrzygotujDaneAsf(const sql::Database& robot, const OkresRozliczenia& p) {
    return PrzygotujWizytyStad(robot, p, ZrodloWizytAsf);
}

}  // namespace tavrel::rozliczenia::asf
