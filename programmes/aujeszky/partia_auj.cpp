/*
 * Validates the data of a batch and writes it as a row of Partia. SprawdzPartieAuj goes through
 * the refusals in a fixed order and stops at the first; ZapiszPartieAuj then builds one column map
 * and either updates the edited row or inserts a new one. The write does not repeat the field
 * checks, so it counts on the check having returned nullopt for the same data. The exception is
 * the batch number, which is converted and tested in both. The active district code decides the
 * voivodeship, and "30" has its own wording, one extra refusal and two extra columns.
 */
#include "programmes/aujeszky/partia_auj.h"
#include "platform/sql/poprawki.h"

#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::aujeszky {

using msg::Box;
using msg::Icon;
using wspolne::Wojewodztwo;

namespace {

// With the default pole the refusal names no field of the window. The three wrappers differ just
// in the kind of box they produce.
Odmowa zwykla(int numer, const QString& tekst, const QString& pole = {}) { return OdmowaZwykla(numer, tekst, pole); }
Odmowa ostrzezenie(int numer, const QString& tekst, const QString& pole = {}) {
    return OdmowaOstrzezenie(numer, tekst, pole);
}
Odmowa informacja(int numer, const QString& tekst, const QString& pole = {}) {
    return OdmowaInformacja(numer, tekst, pole);
}

// An unticked box becomes an empty variant, not "N". NaUzdrowieniu does not go through here,
// because it stores "N" explicitly.
QVariant tn(bool zaznaczone) { return zaznaczone ? QVariant(QStringLiteral("T")) : QVariant(); }

}  // namespace

QStringList NumeryMonitoringu() {
    QStringList l;
    // The blank in front makes each entry two characters wide, " 1" to " 9" beside "10". Readers
    // of the chosen value therefore trim it.
    for (int i = 1; i <= 9; ++i) l << QStringLiteral(" ") + QString::number(i);
    l << QStringLiteral("10");
    return l;
}

QString NiedozwolonyZnakPartiiAuj(const DanePartiiAuj& d) {
    return wspolne::ZnakWPartii(d.iloscProbek, d.oznaczenie, d.powiat, d.lecznica, d.lekarz, d.kodKraju, d.tkanka,
                                d.uwagi);
}

std::optional<Odmowa> SprawdzPartieAuj(const DanePartiiAuj& d, const QString& kodAktywny, bool dodawanie,
                                       const sql::Database& program, const sql::Database& stale) {
    const QString woj = Wojewodztwo(kodAktywny);
    // The district comes first, so a batch of another district is turned away before its remaining
    // fields are looked at.
    if (auto o = wspolne::InnyPowiat(d.powiat, kodAktywny)) return o;
    if (d.badanieNr.isEmpty())
        return informacja(
            2, woj == QLatin1String("30")
                   ? QStringLiteral("Zaznacz próbkobranie: pierwsze, drugie, trzecie, monitoring, uzdrawiające (po "
                                    "szczepieniu 1 lub 2)!\nW przypadku 'drugiego monitoringu' i kolejnych wybierz z "
                                    "listy nr badania monitoringowego!")
                   : QStringLiteral("Zaznacz próbkobranie: pierwsze, drugie, trzecie lub monitoring!\nW przypadku "
                                    "'monitoringu' wybierz z listy nr badania monitoringowego!"));
    // The round number matters just for "M". The list entry " 7" is trimmed to "7" and passes,
    // while "100" is a number but fails on its three characters.
    if (d.badanieNr == QLatin1String("M")) {
        const QString x = d.badanieNrX.trimmed();
        if (!wspolne::CzyLiczba(x, Gramatyka::ZWykladnikiem) || x.size() > 2)
            return informacja(3, QStringLiteral("Wybierz z listy prawidłowy nr badania monitoringowego!"),
                              QStringLiteral("ComboBadanieNrX"));
    }
    // The check yields a caption, not a refusal, so an empty caption means that no text holds the
    // separator. It must pass before the save, because the order file closes its fields with the
    // same "|".
    if (const QString podpis = NiedozwolonyZnakPartiiAuj(d); !podpis.isEmpty())
        return Odmowa{4, wspolne::OstrzezenieZnaku(podpis), {}, false};
    // An empty sample count is accepted; a filled one must be a number.
    if (!d.iloscProbek.isEmpty() && !wspolne::CzyLiczba(d.iloscProbek, Gramatyka::ZWykladnikiem))
        return zwykla(5, QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), QStringLiteral("TextIloscProbek"));
    if (auto o = wspolne::NumerIPowiat(d.nr, d.powiat, stale, 6)) return o;
    if (auto o = wspolne::LekarzMaterialDaty(kodAktywny, d.lecznica, d.lekarz, d.tkanka, d.dataPobr, d.wyniki,
                                             d.dataWyniki, 11))
        return o;
    // A results date that is no date is named before anything is written, rather than
    // failing in the write.
    if (!d.dataWyniki.isEmpty() && !DataPola(d.dataWyniki)) {
        Odmowa o = zwykla(15, KomunikatZlejDaty(QStringLiteral("Data wpisu wyników"), d.dataWyniki),
                          QStringLiteral("TextDataWyniki"));
        // zaznacz is not a parameter of the helper, so it is set on the finished refusal.
        o.zaznacz = true;
        return o;
    }
    if (woj == QLatin1String("30") && d.probkePobrano.isEmpty())
        return ostrzezenie(16, QStringLiteral("Wybierz wartość dla pola: Próbkę pobrano!"), QStringLiteral("ComboProbkePobrano"));
    // Editing ends here: the save of an existing row writes neither number nor district, so
    // testing the number would only make a batch collide with itself.
    if (!dodawanie) return std::nullopt;
    // The number is stored as a 16-bit whole number: one outside that range is refused
    // here rather than failing in the write.
    const auto numer = wspolne::NaCalkowita16(d.nr);
    // Shares number 17 with the refusal for a taken number. For example, 40000 stops here and
    // never reaches the lookup.
    if (!numer)
        return zwykla(17, QStringLiteral("Numer partii musi być liczbą od -32768 do 32767. Popraw!"),
                      QStringLiteral("TextNrPartii"));
    return wspolne::PartiaIstnieje(program, *numer, 17);
}

WynikZapisuAuj ZapiszPartieAuj(const sql::Database& program, const DanePartiiAuj& d, const QString& kodAktywny,
                               std::optional<qint64> edytowany) {
    // Holds the columns common to insert and update. Partia and POWIAT are added further down,
    // after the update has returned.
    QVariantMap w;
    w.insert(QStringLiteral("IlProbek"), d.iloscProbek);
    w.insert(QStringLiteral("Oznaczenie"), d.oznaczenie);
    w.insert(QStringLiteral("LECZNICA"), d.lecznica);
    w.insert(QStringLiteral("LEKARZ"), d.lekarz);
    w.insert(QStringLiteral("KODKRAJ"), d.kodKraju);
    w.insert(QStringLiteral("NazTkanka"), d.tkanka);
    // A sampling date that cannot be read is stored as an empty variant, since the optional is
    // dereferenced only when it holds a date.
    w.insert(QStringLiteral("DataPobr"), DataPola(d.dataPobr) ? QVariant(*DataPola(d.dataPobr)) : QVariant());
    w.insert(QStringLiteral("NaUzdrowieniu"), d.naUzdrowieniu ? QStringLiteral("T") : QStringLiteral("N"));
    w.insert(QStringLiteral("Platne"), tn(d.platne));
    w.insert(QStringLiteral("Wyniki"), tn(d.wyniki));
    const auto dataWyn = DataPola(d.dataWyniki);
    w.insert(QStringLiteral("DataWyniki"), dataWyn ? QVariant(*dataWyn) : QVariant());
    w.insert(QStringLiteral("Uwagi"), d.uwagi);
    w.insert(QStringLiteral("BadanieNr"), d.badanieNr);
    // The key is present for the other rounds too, with an empty value, so that a batch changed
    // from "M" to "2" does not keep a monitoring number in the map.
    w.insert(QStringLiteral("BadanieNrX"),
             d.badanieNr == QLatin1String("M") ? QVariant(d.badanieNrX.trimmed()) : QVariant());
    // Outside voivodeship "30" these keys are left out of the map altogether, not set to empty.
    if (Wojewodztwo(kodAktywny) == QLatin1String("30")) {
        w.insert(QStringLiteral("CelBadania"), d.celBadania);
        w.insert(QStringLiteral("ProbkePobrano"), d.probkePobrano);
    }
    WynikZapisuAuj wynik;
    if (edytowany) {
        sql::ZapiszPoprawke(program, QStringLiteral("Partia"), *edytowany, w);
        wynik.id = *edytowany;
        return wynik;
    }
    const auto numer = wspolne::NaCalkowita16(d.nr);
    // The check refuses such a number beforehand; throwing here keeps a call without that check
    // from dereferencing an empty optional.
    if (!numer) throw BladPrzepelnienia();
    w.insert(QStringLiteral("Partia"), *numer);
    w.insert(QStringLiteral("POWIAT"), d.powiat.trimmed());
    // Test and insert share one transaction. When the number is taken, the insert is skipped and
    // wynik.id stays -1, so callers must look at odmowa before using the id.
    program.transaction([&] {
        wynik.odmowa = wspolne::PartiaIstnieje(program, *numer, 17);
        if (!wynik.odmowa) wynik.id = program.insert(QStringLiteral("Partia"), w);
    });
    return wynik;
}

}  // namespace tavrel::aujeszky
