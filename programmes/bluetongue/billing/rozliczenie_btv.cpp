#include "programmes/bluetongue/billing/rozliczenie_btv.h"

#include "programmes/billing/rachunek_swin.h"
#include "programmes/bluetongue/billing/FormModLiczBTV.h"
#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"

#include <QHash>
#include <QRegularExpression>

namespace tavrel::rozliczenia::btv {

const OpisPlikuRachunkow& PlikRachunkowBTV() {
    static const OpisPlikuRachunkow o = [] {
        OpisPlikuRachunkow p = PlikRachunkowSwin(QStringLiteral("RACHUNEKBTV"));
        // Place 71 (after MinutStadoPuste) carries the species; the places of the fourth to
        // sixth consumables stay empty.
        const qsizetype minut = p.kolumny.indexOf(QStringLiteral("MinutStadoPuste"));
        p.kolumny[minut + 1] = QStringLiteral("Gatunek");
        for (qsizetype i = minut + 2; i < minut + 14; ++i) p.kolumny[i] = QString();
        return p;
    }();
    return o;
}

const QStringList& GatunkiRachunkuBTV() {
    static const QStringList g{QStringLiteral("Bydło-monitoring"), QStringLiteral("Bydło-import"),
                               QStringLiteral("Owce-monitoring"), QStringLiteral("Owce-import")};
    return g;
}

std::optional<Odmowa> SprawdzGatunekBTV(const QString& gatunek) {
    if (GatunkiRachunkuBTV().contains(gatunek)) return std::nullopt;
    return Odmowa{Odmowa::Ostrzezenie, QStringLiteral("Wybierz gatunek którego dotyczy wystawiany rachunek!"),
                  QStringLiteral("OSTRZEŻENIE"), QStringLiteral("ComboGatunek")};
}

const QList<KolumnaZapisu>& KolumnyZapisuBTV() {
    static const QList<KolumnaZapisu> k = [] {
        static const QRegularExpression dalszeLeki(QStringLiteral("ZuzLek[4-6]$"));
        QList<KolumnaZapisu> l;
        for (const KolumnaZapisu& c : KolumnyZapisuSwin()) {
            if (dalszeLeki.match(c.kolumna).hasMatch()) continue;
            if (c.kolumna == QLatin1String("DataKosztu")) l.append({QStringLiteral("Gatunek"), QStringLiteral("ComboGatunek")});
            l.append(c);
        }
        return l;
    }();
    return k;
}

const OpisRozliczeniaSwin& OpisRozliczeniaBTV() {
    static const OpisRozliczeniaSwin o = [] {
        OpisRozliczeniaSwin d = OpisOkienSwin<FormModLiczBTV, FormModLiczBTVL123, FormModLiczBTVFaktura>(QStringLiteral("BTV"));
        d.program = QStringLiteral("BTV");
        d.symbol = QStringLiteral("BTV");
        d.symbolRamki = QStringLiteral("BTV");
        d.nrBadania = true;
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

bool TworzWyliczeniowySGr(const sql::Database& robot, const OkresRozliczenia& p) {
    return PrzygotujWizytyStad(robot, p, ZrodloWizytBTV);
}

}  // namespace tavrel::rozliczenia::btv
