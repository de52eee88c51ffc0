// OpisRozliczeniaBTV (rozliczenie_btv.h): the declaration of the billing's windows names the
// three windows, which read it; it is defined here, apart from the billing's data that
// those windows read too, so that the windows and the data do not stand on each other.
#include "programmes/bluetongue/billing/FormModLiczBTV.h"
#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"
#include "programmes/bluetongue/billing/rozliczenie_btv.h"

#include <QHash>

namespace tavrel::rozliczenia::btv {

const OpisRozliczeniaSwin& OpisRozliczeniaBTV() {
    static const OpisRozliczeniaSwin o = [] {
        OpisRozliczeniaSwin d = OpisOkienSwin<FormModLiczBTV, FormModLiczBTVL123, FormModLiczBTVFaktura>(QStringLiteral("BTV"));
        d.program = QStringLiteral("BTV");
        d.symbol = QStringLiteral("BTV");
        d.symbolRamki = QStringLiteral("BTV");
        d.nrBadania = true;
        // (the settlement list covers the main window whole, its status line too)
        d.maksymalnie = true;
        d.tabela = TabelaRachunkowBTV;
        d.naglowekRachunkow = QStringLiteral("BTV - RACHUNKI ZAPISANE PRZEZ UŻYTKOWNIKA");
        d.plik = &PlikRachunkowBTV();
        QHash<QString, QString> podpisy;
        for (const auto& [pole, podpis] : std::initializer_list<std::pair<const char*, const char*>>{
            {"DniaM", "Miejscowosc"},          {"IloscStad", "Ilość stad"},       {"LiczbaZ1", "Ilość próbek"},
            {"Wlasciciel", "Miejsce badania"}, {"WykonaneDniaL1", "Dnia"},        {"GodzOdL1", "GodzOd"},
            {"GodzDoL1", "GodzDo"},            {"RazemUslugiL1", "Razem usługi L1"}, {"RazemUslugi", "Razem usługi"},
            {"WartPomoc", "Personel techniczny"}, {"RazemZuzyte", "Materiały zużyte"}, {"DojazdKm", "Dojazd km"},
            {"RazemDojazd", "Razem dojazd"},   {"StadoPusteTN", "Stado puste"}})
            podpisy.insert(QString::fromLatin1(pole), QString::fromUtf8(podpis));
        for (const char* pole :
             {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr", "LabDataBadania", "LabDataOdczytu", "RachNr",
              "LekarzNr", "Mc", "Rok", "DniaM", "DniaData", "IloscStad", "LiczbaZ1", "Dla", "W", "LabWlasciciel", "Wlasciciel",
              "WykonaneDniaL1", "GodzOdL1", "GodzDoL1", "Gatunek", "Sztuk", "1sztL1", "Kwota1L1", "2sztL1", "Kwota2L1", "6sztL1",
              "Kwota6L1", "RazemUslugiL1", "RazemUslugi", "NazZuzLek1", "NazZuzLek2", "NazZuzLek3", "IlZuzLek1", "IlZuzLek2",
              "IlZuzLek3", "CenaZuzLek1", "CenaZuzLek2", "CenaZuzLek3", "WartZuzLek1", "WartZuzLek2", "WartPomoc", "RazemZuzyte",
              "DojazdKm", "DojazdStawka", "RazemDojazd", "Razem", "StadoPusteTN", "Uwagi"}) {
            const QString p = QString::fromLatin1(pole);
            d.kolumnyRachunkow.append({podpisy.value(p, p), p});
        }
        d.rachunekWOknie = false;
        d.stadoPuste = false;
        d.miejscowoscTylko0611 = true;
        d.linieLekow = 3;
        d.gatunki = GatunkiRachunkuBTV();
        d.sprawdzGatunek = &SprawdzGatunekBTV;
        d.kolumnyZapisu = KolumnyZapisuBTV();
        return d;
    }();
    return o;
}

}  // namespace tavrel::rozliczenia::btv
