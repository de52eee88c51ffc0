#include "programmes/billing/FormModLiczSGrFaktura.h"

#include "core/globals.h"
#include "platform/errors.h"
#include "programmes/billing/FormModLiczSGrL123.h"
#include "platform/pole_godziny.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/rejestr_rachunkow_sgr.h"
#include "programmes/billing/wypelnij_edytor.h"
#include "ui_FormModLiczSGrFaktura.h"

#include <QPointer>

namespace tavrel::rozliczenia {

namespace {

QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatkiFaktury() {
    static const std::pair<const char*, const char*> k[] = {
        {"LabNRGOSPOD", ""},        {"LabMIEJSCOWOSCPOBR", ""},        {"LabLekarz", ""},
        {"LabDataPobr", ""},        {"LabDataBadania", ""},            {"LabDataOdczytu", ""},
        {"RachNr", ""},             {"LekarzNr", ""},                  {"Mc", ""},
        {"Rok", ""},                {"NaUzdrowieniu", "Na uzdr."},     {"DniaData", ""},
        {"IloscStad", "Ilość stad"}, {"LiczbaZ1", "Ilość Gr"},         {"LiczbaZ2", "Ilość Br"},
        {"LiczbaZ3", "Ilość EBB"},  {"LiczbaZ4", "Ilość BrOK"},        {"LiczbaZ5", "Ilość IBR/IPV"},
        {"LiczbaZ6", "Ilość Q"},    {"Wlasciciel", "Miejsce badania"}, {"WykonaneDniaL1", "Dnia L1"},
        {"GodzOdL1", ""},  {"GodzDoL1", ""},         {"WykonaneDniaL2L3", "Dnia L2L3"},
        {"GodzOdL2L3", ""}, {"GodzDoL2L3", ""},  {"Sztuk", ""},
        {"1sztL1", ""},             {"Kwota1L1", ""},                  {"2sztL1", ""},
        {"Kwota2L1", ""},           {"6sztL1", ""},                    {"Kwota6L1", ""},
        {"RazemUslugiL1", "Razem Usługi L1"}, {"1sztL2L3", ""},        {"Kwota1L2L3", ""},
        {"2sztL2L3", ""},           {"Kwota2L2L3", ""},                {"6sztL2L3", ""},
        {"Kwota6L2L3", ""},         {"RazemUslugiL2L3", "Razem Usługi L2L3"}, {"RazemUslugi", "Razem Usługi"},
        {"NazZuzLek1", ""},         {"NazZuzLek2", ""},                {"NazZuzLek3", ""},
        {"IlZuzLek1", ""},          {"IlZuzLek2", ""},                 {"IlZuzLek3", ""},
        {"CenaZuzLek1", ""},        {"CenaZuzLek2", ""},               {"CenaZuzLek3", ""},
        {"WartZuzLek1", ""},        {"WartZuzLek2", ""},               {"WartZuzLek3", ""},
        {"RazemZuzyte", "Razem materiały zużyte"}, {"DojazdKm", "Dojazd km"}, {"DojazdStawka", ""},
        {"RazemDojazd", "Razem dojazd"}, {"Razem", ""},                {"Slownie", ""},
        {"Uwagi", ""}};
    QList<wspolne::ZrodloDanych::Kolumna> l;
    // A column without a caption of its own takes its field's declared heading.
    for (const auto& [pole, podpis] : k) l.append({QString::fromUtf8(podpis), QString::fromLatin1(pole)});
    return l;
}

OpisRachunkowZapisanych opis() {
    return {QStringLiteral("Rachunek"),
            kolumnySiatkiFaktury(),
            QStringLiteral("RachunekL1L2L3"),
            WierszWydrukuRachunku,
            QStringLiteral("ZestawRach"),
            QStringLiteral("ZESTAWIENIE RACHUNKÓW W PODZIALE NA LEKARZY, MIESIĄC: "),
            QString(),
            WierszZestawieniaRachunkow,
            &PlikRachunkowSGr(),
            QString()};
}

}  // namespace

FormModLiczSGrFaktura::FormModLiczSGrFaktura(QWidget* rodzic)
    : OknoRachunkowZapisanych(opis(), rodzic), ui(std::make_unique<Ui::FormModLiczSGrFaktura>()) {
    ui->setupUi(this);
    przygotuj();
}

FormModLiczSGrFaktura::~FormModLiczSGrFaktura() = default;

FormModLiczSGrFaktura* FormModLiczSGrFaktura::instancja() { return JednoOkno<FormModLiczSGrFaktura>(); }

OknoRachunkowZapisanych& RejestrRachunkowSGr() { return *FormModLiczSGrFaktura::instancja(); }

void FormModLiczSGrFaktura::ComEdytuj_Click() {
    const auto wiersz = dane()->biezacy();
    if (!wiersz) return;
    FormModLiczSGrL123* edytor = FormModLiczSGrL123::instancja();
    ModelRachunku& m = *edytor->model();
    edytor->findChild<QWidget*>(QStringLiteral("TextRachNr"))->setEnabled(false);
    Klawisze(false);
    m.ustaw(QStringLiteral("Lab1PrRoz"), QString());
    try {
        const sql::Row& r = *wiersz;
        auto t = [&](const QString& k) { return TekstRachunku(r, k); };
        auto doPola = [&](const QString& pole, const QString& kolumna) { m.ustaw(pole, t(kolumna)); };
        auto teksty = [&](const QStringList& kolumny) {
            for (const QString& k : kolumny) doPola(QStringLiteral("Text") + k, k);
        };
        for (const char* k : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr", "LabDataBadania", "LabDataOdczytu"})
            doPola(QString::fromLatin1(k), QString::fromLatin1(k));
        teksty({"RachNr", "LekarzNr", "Mc", "Rok", "DniaM", "DniaData", "IloscStad", "LiczbaZ1", "LiczbaZ2", "LiczbaZ3", "LiczbaZ4",
                "LiczbaZ5", "LiczbaZ6", "W"});
        doPola(QStringLiteral("LabWlasciciel"), QStringLiteral("LabWlasciciel"));
        teksty({"Wlasciciel", "WykonaneDniaL1"});
        auto godziny = [&](const QString& s, bool tylkoNiepuste) {
            for (const QString& k : {QStringLiteral("GodzOd") + s, QStringLiteral("GodzDo") + s})
                if (!tylkoNiepuste || !t(k).isEmpty()) m.ustaw(QStringLiteral("MaskEdBox") + k, GodzinaDoDruku(t(k)));
        };
        godziny(QStringLiteral("L1"), false);
        teksty({"WykonaneDniaL1odczyt"});
        godziny(QStringLiteral("L1odczyt"), true);
        teksty({"WykonaneDniaL2L3"});
        godziny(QStringLiteral("L2L3"), false);
        teksty({"Sztuk", "1sztL1", "Kwota1L1", "2sztL1", "Kwota2L1", "6sztL1", "Kwota6L1", "RazemUslugiL1"});
        teksty({"1sztL2L3", "Kwota1L2L3", "2sztL2L3", "Kwota2L2L3", "6sztL2L3", "Kwota6L2L3", "UslugiL1", "UslugiL2L3", "NizszeNizL1"});
        auto doplaty = [&](const QString& s) {
            m.zaznacz(QStringLiteral("CheckPlus15") + s, false);
            m.zaznacz(QStringLiteral("CheckPlus20") + s, false);
            for (const QString& p : {QStringLiteral("15"), QStringLiteral("20")}) {
                const QString kol = QStringLiteral("UslugiPlus") + p + s;
                if (!t(kol).isEmpty()) m.zaznacz(QStringLiteral("CheckPlus") + p + s, true);
                doPola(QStringLiteral("Text") + kol, kol);
            }
            m.ustaw(QStringLiteral("LabelNizszeNiz") + s, QString());
            teksty({QStringLiteral("RazemUslugi") + s});
        };
        doplaty(QStringLiteral("L1"));
        teksty({"NizszeNizL2L3"});
        doplaty(QStringLiteral("L2L3"));
        teksty({"RazemUslugi", "NazZuzLek1", "NazZuzLek2", "NazZuzLek3"});
        for (int i = 4; i <= 6; ++i) doPola(QStringLiteral("ComboNazZuzLek%1").arg(i), QStringLiteral("NazZuzLek%1").arg(i));
        for (const char* k : {"IlZuzLek", "CenaZuzLek", "WartZuzLek"})
            for (int i = 1; i <= 6; ++i) teksty({QString::fromLatin1(k) + QString::number(i)});
        teksty({"RazemZuzyte", "DojazdKm", "DojazdStawka", "RazemDojazd"});
        doPola(QStringLiteral("ComboSilnik"), QStringLiteral("Silnik"));
        teksty({"Razem", "Slownie", "Uwagi"});
        m.zaznacz(QStringLiteral("CheckNaUzdr"), r.value(QStringLiteral("NaUzdrowieniu")).toString() == QLatin1String("T"));
        teksty({"DataKosztu"});
        g().NowyRekord = false;
        LabelBrEBB(m);
    } catch (const Blad&) {
        Klawisze(true);
        bladOperacji(QStringLiteral("Edytowanie rachunku! "));
        return;
    }
    Klawisze(true);
    g().InicjujOkno = true;
    PokazModalnie(edytor);
}

}  // namespace tavrel::rozliczenia
