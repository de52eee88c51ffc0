#include "programmes/common/pigs/partia_swin.h"

#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/errors.h"
#include "programmes/common/partie.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::wspolne {

QStringList ZwierzetaSwin() { return {QStringLiteral("świń"), QStringLiteral("dzików")}; }
std::optional<Odmowa> SprawdzPartieSwin(const OpisPartiiSwin& opis, const DanePartiiSwin& d, bool nowy,
                                        const QString& kodAktywny, const sql::Database& program,
                                        const sql::Database& stale) {
    if (auto o = InnyPowiat(d.powiat, kodAktywny)) return o;
    if (const QString podpis = ZnakWPartii(d.iloscProbek, opis.znakWOznaczeniu ? d.oznaczenie : QString(), d.powiat,
                                           d.lecznica, d.lekarz, d.kodKraju, d.tkanka, d.uwagi);
        !podpis.isEmpty())
        return Odmowa{2, OstrzezenieZnaku(podpis), {}, false};
    if (!d.iloscProbek.isEmpty() && !CzyLiczba(d.iloscProbek, Gramatyka::ZWykladnikiem))
        return OdmowaZwykla(3, QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), QStringLiteral("TextIloscProbek"));
    if (auto o = NumerIPowiat(d.nr, d.powiat, stale, 4)) return o;
    if (auto o = LekarzMaterialDaty(kodAktywny, d.lecznica, d.lekarz, d.tkanka, d.dataPobr, d.wyniki, d.dataWyniki, 9))
        return o;
    if (!ZwierzetaSwin().contains(d.zwierzeta))
        return OdmowaZwykla(14,
                            QStringLiteral("W polu 'Partia dotyczy ") + opis.choroba +
                                QStringLiteral(" pomoru świń u:'\nWybierz z listy rozwijanej: świń lub dzików!"),
                            QStringLiteral("Combo") + opis.kolumnaZwierzat);
    int n = 15;
    if (opis.celBadania) {
        if (d.celBadania.isEmpty())
            return OdmowaOstrzezenie(15, QStringLiteral("Wybierz wartość dla pola: Cel badania!"),
                                     QStringLiteral("ComboCelBadania"));
        if (d.probkePobrano.isEmpty())
            return OdmowaOstrzezenie(16, QStringLiteral("Wybierz wartość dla pola: Próbkę pobrano!"),
                                     QStringLiteral("ComboProbkePobrano"));
        n = 17;
    }
    // The number is a 16-bit column: one beyond it is refused before anything is written.
    const auto numer = NaCalkowita16(d.nr);
    if (!numer) return OdmowaZwykla(n, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    // A typed results date that is no date is named rather than failing in the write.
    if (!d.dataWyniki.trimmed().isEmpty() && !DataPola(d.dataWyniki)) {
        Odmowa o = OdmowaZwykla(n + 1, KomunikatZlejDaty(QStringLiteral("Data wprowadzenia wyników"), d.dataWyniki),
                                QStringLiteral("TextDataWyniki"));
        o.zaznacz = true;
        return o;
    }
    if (nowy)
        if (auto o = PartiaIstnieje(program, *numer, n + 2)) return o;
    return std::nullopt;
}

WynikPartiiSwin ZapiszPartieSwin(const OpisPartiiSwin& opis, const sql::Database& program, const DanePartiiSwin& d,
                                 std::optional<qint64> edytowany) {
    const auto data = [](const QString& t) { return DataPola(t) ? QVariant(*DataPola(t)) : QVariant(); };
    const auto tn = [](bool b) { return b ? QVariant(QStringLiteral("T")) : QVariant(); };
    QVariantMap w{{QStringLiteral("IlProbek"), d.iloscProbek},   {QStringLiteral("Oznaczenie"), d.oznaczenie},
                  {QStringLiteral("LECZNICA"), d.lecznica},      {QStringLiteral("LEKARZ"), d.lekarz},
                  {QStringLiteral("KODKRAJ"), d.kodKraju},       {QStringLiteral("NazTkanka"), d.tkanka},
                  {QStringLiteral("DataPobr"), data(d.dataPobr)}, {QStringLiteral("Platne"), tn(d.platne)},
                  {QStringLiteral("Wyniki"), tn(d.wyniki)},      {QStringLiteral("DataWyniki"), data(d.dataWyniki)},
                  {QStringLiteral("Uwagi"), d.uwagi},            {opis.kolumnaZwierzat, d.zwierzeta},
                  {QStringLiteral("NaUzdrowieniu"), tn(d.naUzdrowieniu)}};
    if (opis.celBadania)
        w.insert({{QStringLiteral("CelBadania"), d.celBadania}, {QStringLiteral("ProbkePobrano"), d.probkePobrano}});
    WynikPartiiSwin wynik;
    std::tie(wynik.id, wynik.nr) = ZapiszWierszPartii(program, w, edytowany, d.nr, d.powiat);
    return wynik;
}

}  // namespace tavrel::wspolne
