#include "programmes/asf/partia_asf14.h"

#include "core/tekst.h"
#include "platform/errors.h"

#include <tuple>

namespace tavrel::asf {

using wspolne::DataPola;
using wspolne::OdmowaInformacja;
using wspolne::OdmowaZwykla;

QStringList ObszaryZagrozenia() { return {QString(), QStringLiteral("Tak"), QStringLiteral("Nie")}; }

QStringList StrefyProgramu() {
    return {QString(), QStringLiteral("obszar wolny od ASF (biały)"),
            QStringLiteral("obszar objęty ograniczeniami I (niebieski)"),
            QStringLiteral("obszar objęty ograniczeniami II (różowy)"),
            QStringLiteral("obszar objęty ograniczeniami III (czerwony)")};
}

QStringList PobranoOd() {
    return {QString(),
            QStringLiteral("padłych/śniętych"),
            QStringLiteral("żywych bez objawów choroby"),
            QStringLiteral("żywych z objawami choroby"),
            QStringLiteral("zabitych"),
            QStringLiteral("poddanych ubojowi, w tym ubojowi na użytek własny"),
            QStringLiteral("próbki środowiskowe"),
            QStringLiteral("padłych z podejrzenia"),
            QStringLiteral("żywych z podejrzenia")};
}

QStringList WarunkiPrzechowywania() {
    return {QStringLiteral("zamrożone"), QStringLiteral("schłodzone"), QStringLiteral("w temperaturze otoczenia"),
            QStringLiteral("w wodzie")};
}

QStringList RodzajeBadania() {
    return {QString(),
            QStringLiteral("monitoring, w tym badania kontrolne"),
            QStringLiteral("w związku z podejrzeniem choroby"),
            QStringLiteral("w celu wykluczenia choroby"),
            QStringLiteral("w ramach obrotu zwierzętami, w tym handel, wywóz, przywóz"),
            QStringLiteral("kontynuacja badania zwierząt/stada"),
            QStringLiteral("inna przyczyna przeprowadzenia próbkobrania")};
}

QStringList Laboratoria() {
    return {QStringLiteral("PIW PIB Puławy"), QStringLiteral("PIW PIB Zduńska Wola"),
            QStringLiteral("ZHW Warszawa OT Ciechanów"), QStringLiteral("ZHW Warszawa OT Ostrołęka"),
            QStringLiteral("inne (wskazać jakie)")};
}

QString NiedozwolonyZnakPartiiAsf14(const DanePartiiAsf14& d) {
    return wspolne::PodpisZeZnakiem({{QStringLiteral("Ilość próbek"), d.iloscProbek},
                                     {QStringLiteral("Kod powiatu"), d.powiat},
                                     {QStringLiteral("Lecznica"), d.lecznica},
                                     {QStringLiteral("Lekarz"), d.lekarz},
                                     {QStringLiteral("Kod kraju"), d.kodKraju},
                                     {QStringLiteral("Uwaga"), d.uwagi}});
}

std::optional<Odmowa> SprawdzPartieAsf14(const DanePartiiAsf14& d, const QString& kodAktywny,
                                         const sql::Database& stale) {
    if (auto o = wspolne::InnyPowiat(d.powiat, kodAktywny)) return o;
    if (const QString podpis = NiedozwolonyZnakPartiiAsf14(d); !podpis.isEmpty())
        return Odmowa{2, wspolne::OstrzezenieZnaku(podpis), {}, false};
    if (!d.iloscProbek.isEmpty() && !wspolne::CzyLiczba(d.iloscProbek))
        return OdmowaZwykla(3, QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), QStringLiteral("TextIloscProbek"));
    if (auto o = wspolne::NumerIPowiat(d.nr, d.powiat, stale, 4)) return o;
    if (!DataPola(d.dataPobr)) return OdmowaZwykla(9, QStringLiteral("Wybierz datę pobrania!"), QStringLiteral("ComDataPobr"));
    if (d.wyniki && !DataPola(d.dataWyniki))
        return OdmowaInformacja(10,
                                QStringLiteral("Przy zaznaczeniu fiszki 'Wszystkie próbki w partii mają przypisane wyniki'\n") +
                                    QStringLiteral("wybierz datę przypisania wyników!"),
                                QStringLiteral("ComDataWyniki"));
    if (auto o = wspolne::SprawdzZlecenie(d.zlecenie, 11)) return o;
    // The number is a 16-bit column: one beyond it is refused before anything is written.
    if (!wspolne::NaCalkowita16(d.nr))
        return OdmowaZwykla(14, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    // A typed date that is no date is named rather than failing in the write.
    for (const auto& [tekst, podpis, pole] :
         {std::tuple{d.dataDoLab, QStringLiteral("Data wysłania do laboratorium"), QStringLiteral("TextDataDoLab")},
          std::tuple{d.dataWyniki, QStringLiteral("Data wprowadzenia wyników"), QStringLiteral("TextDataWyniki")}}) {
        if (tekst.trimmed().isEmpty() || DataPola(tekst)) continue;
        Odmowa o = OdmowaZwykla(15, KomunikatZlejDaty(podpis, tekst), pole);
        o.zaznacz = true;
        return o;
    }
    return std::nullopt;
}

WynikPartiiAsf14 ZapiszPartieAsf14(const sql::Database& program, const DanePartiiAsf14& d,
                                   std::optional<qint64> edytowany) {
    auto data = [](const QString& t) { return DataPola(t) ? QVariant(*DataPola(t)) : QVariant(); };
    QVariantMap w;
    w.insert(QStringLiteral("IlProbek"), d.iloscProbek);
    w.insert(QStringLiteral("Oznaczenie"), d.oznaczenie);
    w.insert(QStringLiteral("LECZNICA"), d.lecznica);
    w.insert(QStringLiteral("LEKARZ"), d.lekarz);
    w.insert(QStringLiteral("KODKRAJ"), d.kodKraju);
    w.insert(QStringLiteral("DataPobr"), data(d.dataPobr));
    w.insert(QStringLiteral("DataDoLab"), data(d.dataDoLab));
    w.insert(QStringLiteral("GodzDoLab"), d.godzDoLab);
    w.insert(QStringLiteral("Wyniki"), d.wyniki ? QVariant(QStringLiteral("T")) : QVariant());
    w.insert(QStringLiteral("DataWyniki"), data(d.dataWyniki));
    w.insert(QStringLiteral("Uwagi"), d.uwagi);
    wspolne::KolumnyZlecenia(d.zlecenie, w);

    WynikPartiiAsf14 wynik;
    std::tie(wynik.id, wynik.nr) = wspolne::ZapiszWierszPartii(program, w, edytowany, d.nr, d.powiat);
    return wynik;
}

}  // namespace tavrel::asf
