#include "programmes/csf/partia_csf.h"

#include "core/tekst.h"
#include "platform/errors.h"
#include "programmes/common/partie.h"

namespace tavrel::csf {

using wspolne::DataPola;
using wspolne::OdmowaZwykla;

QStringList ZwierzetaCsf() { return {QStringLiteral("świń"), QStringLiteral("dzików")}; }

std::optional<Odmowa> SprawdzPartieCsf(const DanePartiiCsf& d, bool nowy, const QString& kodAktywny,
                                       const sql::Database& program, const sql::Database& stale) {
    if (auto o = wspolne::InnyPowiat(d.powiat, kodAktywny)) return o;
    if (const QString podpis = wspolne::ZnakWPartii(d.iloscProbek, d.oznaczenie, d.powiat, d.lecznica, d.lekarz,
                                                    d.kodKraju, d.tkanka, d.uwagi);
        !podpis.isEmpty())
        return Odmowa{2, wspolne::OstrzezenieZnaku(podpis), {}, false};
    if (!d.iloscProbek.isEmpty() && !wspolne::CzyLiczba(d.iloscProbek))
        return OdmowaZwykla(3, QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), QStringLiteral("TextIloscProbek"));
    if (auto o = wspolne::NumerIPowiat(d.nr, d.powiat, stale, 4)) return o;
    if (auto o = wspolne::LekarzMaterialDaty(kodAktywny, d.lecznica, d.lekarz, d.tkanka, d.dataPobr, d.wyniki,
                                             d.dataWyniki, 9))
        return o;
    if (!ZwierzetaCsf().contains(d.zwierzeta))
        return OdmowaZwykla(14,
                            QStringLiteral("W polu 'Partia dotyczy klasycznego pomoru świń u:'\n"
                                           "Wybierz z listy rozwijanej: świń lub dzików!"),
                            QStringLiteral("ComboCSF"));
    // The number is a 16-bit column: one beyond it is refused before anything is written.
    const auto numer = wspolne::NaCalkowita16(d.nr);
    if (!numer) return OdmowaZwykla(15, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    // A typed results date that is no date is named rather than failing in the write.
    if (!d.dataWyniki.trimmed().isEmpty() && !DataPola(d.dataWyniki)) {
        Odmowa o = OdmowaZwykla(16, KomunikatZlejDaty(QStringLiteral("Data wprowadzenia wyników"), d.dataWyniki),
                                QStringLiteral("TextDataWyniki"));
        o.zaznacz = true;
        return o;
    }
    if (nowy)
        if (auto o = wspolne::PartiaIstnieje(program, *numer, 17)) return o;
    return std::nullopt;
}

WynikPartiiCsf ZapiszPartieCsf(const sql::Database& program, const DanePartiiCsf& d, std::optional<qint64> edytowany) {
    const auto data = [](const QString& t) { return DataPola(t) ? QVariant(*DataPola(t)) : QVariant(); };
    const auto tn = [](bool b) { return b ? QVariant(QStringLiteral("T")) : QVariant(); };
    const QVariantMap w{{QStringLiteral("IlProbek"), d.iloscProbek},   {QStringLiteral("Oznaczenie"), d.oznaczenie},
                        {QStringLiteral("LECZNICA"), d.lecznica},      {QStringLiteral("LEKARZ"), d.lekarz},
                        {QStringLiteral("KODKRAJ"), d.kodKraju},       {QStringLiteral("NazTkanka"), d.tkanka},
                        {QStringLiteral("DataPobr"), data(d.dataPobr)}, {QStringLiteral("Platne"), tn(d.platne)},
                        {QStringLiteral("Wyniki"), tn(d.wyniki)},      {QStringLiteral("DataWyniki"), data(d.dataWyniki)},
                        {QStringLiteral("Uwagi"), d.uwagi},            {QStringLiteral("CSF"), d.zwierzeta},
                        {QStringLiteral("NaUzdrowieniu"), tn(d.naUzdrowieniu)}};
    WynikPartiiCsf wynik;
    std::tie(wynik.id, wynik.nr) = wspolne::ZapiszWierszPartii(program, w, edytowany, d.nr, d.powiat);
    return wynik;
}

}  // namespace tavrel::csf
