/*
 * Decides whether a bluetongue batch may be saved and writes it as a row. SprawdzPartieBtv comes
 * first and returns one refusal at a time; ZapiszPartieBtv repeats none of its checks, so it
 * expects a batch that has passed. Both take the active county code, because voivodeship "30" has
 * a further required field and two further columns.
 */
#include "programmes/bluetongue/partia_btv.h"

#include "platform/data_wpisana.h"
#include "programmes/common/partie.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::bluetongue {

using wspolne::Wojewodztwo;

bool CzyWojewodztwo30(const QString& kod) { return Wojewodztwo(kod) == QLatin1String("30"); }

namespace {

// An empty or unreadable date becomes a null in the row instead of stopping the save; refusing bad
// dates is left to SprawdzPartieBtv.
QVariant dataLubNull(const QString& tekst) {
    const auto d = DataPola(tekst);
    return d ? QVariant(*d) : QVariant();
}

}  // namespace

QString TkankaNowejPartii(const QString& kodAktywny) {
    return CzyWojewodztwo30(kodAktywny) ? QStringLiteral("surowica krwi bydła") : QStringLiteral("krew");
}

QString NiedozwolonyZnakPartiiBtv(const DanePartiiBtv& d) {
    // The marking box searched here is TextOznKod, under the same caption.
    return wspolne::ZnakWPartii(d.iloscProbek, d.oznKod, d.powiat, d.lecznica, d.lekarz, d.kodKraju, d.tkanka, d.uwagi);
}

std::optional<Odmowa> SprawdzPartieBtv(const DanePartiiBtv& d, bool nowy, const QString& kodAktywny,
                                       const sql::Database& program, const sql::Database& stale) {
    // Each shared check returns a refusal or nothing, and the first refusal ends the run. The
    // numbers passed on (5, 10, 16) tell a helper where its own refusals start, so a check added
    // in between means renumbering.
    if (auto o = wspolne::InnyPowiat(d.powiat, kodAktywny)) return o;
    if (d.badanieNr.isEmpty())
        return OdmowaInformacja(2, QStringLiteral("Zaznacz próbkobranie: pierwsze, drugie lub trzecie!"));
    // The helper gives back a caption, not a control's name, so this refusal names no field for
    // the focus.
    if (const QString podpis = NiedozwolonyZnakPartiiBtv(d); !podpis.isEmpty())
        return Odmowa{3, wspolne::OstrzezenieZnaku(podpis), {}, false};
    // An empty count passes: only a text that was typed and is not a number is refused.
    if (!d.iloscProbek.isEmpty() && !wspolne::CzyLiczba(d.iloscProbek, Gramatyka::ZWykladnikiem))
        return OdmowaZwykla(4, QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), QStringLiteral("TextIloscProbek"));
    if (auto o = wspolne::NumerIPowiat(d.nr, d.powiat, stale, 5)) return o;
    if (auto o = wspolne::LekarzMaterialDaty(kodAktywny, d.lecznica, d.lekarz, d.tkanka, d.dataPobr, d.wyniki,
                                             d.dataWyniki, 10))
        return o;
    if (CzyWojewodztwo30(kodAktywny) && d.probkePobrano.isEmpty())
        return OdmowaOstrzezenie(15, QStringLiteral("Wybierz wartość dla pola: Próbkę pobrano!"),
                                 QStringLiteral("ComboProbkePobrano"));
    // An edited batch stops here, since its number is not rewritten and a search for it would find
    // the batch itself.
    if (!nowy) return std::nullopt;
    // The number is kept as a 16-bit whole number: one beyond it is refused in check 8's
    // words rather than failing in the write.
    const auto numer = wspolne::NaCalkowita16(d.nr.trimmed());
    // 40000, for example, is a whole number but lies above 32767, the highest 16-bit value, so it
    // ends here and the lookup below gets a number the column can hold.
    if (!numer)
        return OdmowaZwykla(8, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    return wspolne::PartiaIstnieje(program, *numer, 16);
}

WynikPartiiBtv ZapiszPartieBtv(const sql::Database& program, const DanePartiiBtv& d, const QString& kodAktywny,
                               std::optional<qint64> edytowany) {
    QVariantMap w{{QStringLiteral("IlProbek"), d.iloscProbek},
                  {QStringLiteral("Oznaczenie"), d.oznaczenie},
                  {QStringLiteral("LECZNICA"), d.lecznica},
                  {QStringLiteral("LEKARZ"), d.lekarz},
                  {QStringLiteral("KODKRAJ"), d.kodKraju},
                  {QStringLiteral("NazTkanka"), d.tkanka},
                  {QStringLiteral("DataPobr"), dataLubNull(d.dataPobr)},
                  {QStringLiteral("NaUzdrowieniu"), d.naUzdrowieniu ? QStringLiteral("T") : QStringLiteral("N")},
                  {QStringLiteral("Wyniki"), d.wyniki ? QVariant(QStringLiteral("T")) : QVariant()},
                  {QStringLiteral("DataWyniki"), dataLubNull(d.dataWyniki)},
                  {QStringLiteral("Uwagi"), d.uwagi},
                  {QStringLiteral("BadanieNr"), d.badanieNr}};
    // Elsewhere the two columns are left out of the map altogether, so a save does not touch them,
    // not even to clear them.
    if (CzyWojewodztwo30(kodAktywny)) {
        w.insert(QStringLiteral("CelBadania"), d.celBadania);
        w.insert(QStringLiteral("ProbkePobrano"), d.probkePobrano);
    }
    // The number and district travel apart from the map because only a new row takes them. The
    // number returned can differ from the one typed, so callers should go on with the returned
    // one.
    const auto [id, nr] = wspolne::ZapiszWierszPartii(program, w, edytowany, d.nr.trimmed(), d.powiat);
    return {id, nr};
}

}  // namespace tavrel::bluetongue
