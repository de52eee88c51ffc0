#include "programmes/aujeszky/billing/plik_rachunkow_auj.h"

#include "platform/dateformat.h"

namespace tavrel::rozliczenia::aujeszky {

const OpisPlikuRachunkow& PlikRachunkowAuj() {
    static const OpisPlikuRachunkow o = PlikRachunkowSwin(QStringLiteral("RACHUNEKAUJ"));
    return o;
}

QVariantMap WierszZestawieniaAuj(const sql::Row& r) {
    QVariantMap w;
    auto t = [&](const char* k) { return TekstRachunku(r, QString::fromLatin1(k)); };
    for (const char* k : {"RachNr", "LekarzNr", "Mc", "Rok"}) w.insert(QString::fromLatin1(k), t(k));
    w.insert(QStringLiteral("LiczbaZ1"), t("LiczbaZ1").isEmpty() ? QVariant(0) : QVariant(t("LiczbaZ1").toLongLong()));
    for (const char* k : {"IlZuzLek1", "IlZuzLek2", "IlZuzLek3", "RazemUslugi", "RazemZuzyte", "RazemDojazd", "Razem"})
        w.insert(QString::fromLatin1(k), KwotaZestawienia(r, QString::fromLatin1(k)));
    for (const char* k : {"LabLekarz", "Uwagi"}) w.insert(QString::fromLatin1(k), t(k));
    for (const char* k : {"WartPomoc", "NizszeNiz", "UslugiPlus15", "UslugiPlus20"})
        w.insert(QString::fromLatin1(k), KwotaZestawienia(r, QString::fromLatin1(k)));
    return w;
}

void WczytajRachunekAuj(ModelRachunku& m, const sql::Row& r) {
    auto t = [&](const QString& k) { return TekstRachunku(r, k); };
    auto doPola = [&](const QString& pole, const QString& kolumna) { m.ustaw(pole, t(kolumna)); };
    auto teksty = [&](const QStringList& kolumny) {
        for (const QString& k : kolumny) doPola(QStringLiteral("Text") + k, k);
    };
    for (const char* k : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr"})
        doPola(QString::fromLatin1(k), QString::fromLatin1(k));
    teksty({"RachNr", "LekarzNr", "Mc", "Rok", "DniaM", "DniaData", "IloscStad", "LiczbaZ1", "W"});
    // The stored preposition, so that saving the bill again keeps it.
    if (!t(QStringLiteral("Dla")).isEmpty()) doPola(QStringLiteral("ComboWwe"), QStringLiteral("Dla"));
    doPola(QStringLiteral("LabWlasciciel"), QStringLiteral("LabWlasciciel"));
    teksty({"Wlasciciel", "WykonaneDniaL1"});
    doPola(QStringLiteral("MaskEdBoxGodzOdL1"), QStringLiteral("GodzOdL1"));
    doPola(QStringLiteral("MaskEdBoxGodzDoL1"), QStringLiteral("GodzDoL1"));
    teksty({"Sztuk", "1sztL1", "Kwota1L1", "2sztL1", "Kwota2L1", "6sztL1", "Kwota6L1", "RazemUslugiL1", "RazemUslugi", "NizszeNiz"});
    m.zaznacz(QStringLiteral("CheckPlus15"), false);
    m.zaznacz(QStringLiteral("CheckPlus20"), false);
    for (const QString& p : {QStringLiteral("15"), QStringLiteral("20")}) {
        const QString kol = QStringLiteral("UslugiPlus") + p;
        if (!t(kol).isEmpty()) m.zaznacz(QStringLiteral("CheckPlus") + p, true);
        doPola(QStringLiteral("Text") + kol, kol);
    }
    m.ustaw(QStringLiteral("LabelNizszeNiz"), QString());
    m.ustaw(QStringLiteral("LabelNizszeNiz1"), QString());
    teksty({"NazZuzLek1", "NazZuzLek2", "NazZuzLek3"});
    for (int i = 4; i <= 6; ++i) doPola(QStringLiteral("ComboNazZuzLek%1").arg(i), QStringLiteral("NazZuzLek%1").arg(i));
    for (const char* k : {"IlZuzLek", "CenaZuzLek", "WartZuzLek"})
        for (int i = 1; i <= 6; ++i) teksty({QString::fromLatin1(k) + QString::number(i)});
    teksty({"RazemZuzyte", "DojazdKm", "DojazdStawka", "RazemDojazd"});
    doPola(QStringLiteral("ComboSilnik"), QStringLiteral("Silnik"));
    teksty({"Razem", "Slownie", "Uwagi", "IlPomoc", "CenaPomoc", "WartPomoc"});
    const bool puste = t(QStringLiteral("StadoPusteTN")) == QLatin1String("T");
    m.zaznacz(QStringLiteral("CheckStadoPuste"), puste);
    for (const char* p : {"FrameStadoPuste", "LabelDataStadoPuste", "TextDataStadoPuste", "ComDataStadoPuste"})
        m.ustawWidoczne(QString::fromLatin1(p), puste);
    for (const char* p : {"LabBadanieL2L3", "TextWykonaneDniaL1"}) m.ustawWidoczne(QString::fromLatin1(p), !puste);
    doPola(QStringLiteral("ComboMinutStadoPuste"), QStringLiteral("MinutStadoPuste"));
    teksty({"CenaStadoPuste", "WartStadoPuste"});
    doPola(QStringLiteral("TextNrGospod"), QStringLiteral("LabNRGOSPOD"));
    doPola(QStringLiteral("TextMiejscowoscPobr"), QStringLiteral("LabMIEJSCOWOSCPOBR"));
    doPola(QStringLiteral("ComboLekarz"), QStringLiteral("LabLekarz"));
    const QString wizyta = t(QStringLiteral("WykonaneDniaL1"));
    m.ustaw(QStringLiteral("TextDataStadoPuste"), dataZTekstu(wizyta).isValid() ? wizyta : QString());
    teksty({"DataKosztu"});
    // The totals and words as saved, whatever the steps above recomputed.
    teksty({"RazemUslugi", "RazemZuzyte", "RazemDojazd", "WartPomoc", "Razem", "Slownie"});
}

}  // namespace tavrel::rozliczenia::aujeszky
