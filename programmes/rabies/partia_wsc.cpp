/*
 * Checks and stores a batch and its samples. Each save has two stages: a Sprawdz function looks at
 * the typed texts alone and returns the first refusal, then a Zapisz function converts them, looks
 * for a duplicate number and writes. The conversion is repeated in the write, which throws for a
 * number it cannot convert instead of returning a refusal. Both results carry either a refusal or
 * the id of the row. The fixed lists are part of the rules too, since sex and age are accepted
 * only as exact list entries.
 */
#include "programmes/rabies/partia_wsc.h"
#include "platform/sql/poprawki.h"

#include "platform/data_wpisana.h"
#include "platform/errors.h"
#include "programmes/common/partie.h"
#include "programmes/common/probki.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::wscieklizna {

QStringList MaterialyWsc() {
    return {QString(), QStringLiteral("zwłoki lisa"), QStringLiteral("tuszka lisa"), QStringLiteral("inne")};
}

QStringList PlanyPobieraniaWsc() {
    return {QStringLiteral("Rozporządzenie Ministra Rolnictwa i Rozwoju Wsi z dnia 1 marca 2022 r.")};
}

QString ProceduraPobieraniaWsc() {
    return QStringLiteral("Podręcznik pobierania próbek do laboratoryjnych badań diagnostycznych chorób zakaźnych "
                          "zwierząt – opracowany przez GIW – wydanie 2008");
}

QStringList RodzajeBadanWsc() {
    return {QStringLiteral("Badania urzędowe – monitoringowe"), QStringLiteral("Badania urzędowe – monitoringowe potwierdzające"),
            QStringLiteral("Badania urzędowe – usługowe"), QStringLiteral("Badania usługowe")};
}

QString GatunekWsc() { return QStringLiteral("Lis"); }

QStringList PlciWsc() { return {QStringLiteral("samiec"), QStringLiteral("samica")}; }

// SprawdzProbkeWsc accepts only these exact texts, and the count by age in IloscWiekWsc takes the
// first entry as its younger class. Reordering the list or rewording an entry therefore changes
// how samples, including those already stored, are counted.
QStringList WiekWsc() {
    return {QStringLiteral("poniżej 1 roku"), QStringLiteral("powyżej 1 roku, poniżej 2 lat"),
            QStringLiteral("powyżej 2 lat, poniżej 3 lat"), QStringLiteral("powyżej 3 lat")};
}

QStringList PodpowiedziUwagWsc() {
    return {QStringLiteral("próbki pobrudzone krwią"), QStringLiteral("niezgodność oznaczeń próbki z pismem przewodnim"),
            QStringLiteral("brak próbki nr:"), QStringLiteral("brak rejestracji próbki w piśmie przewodnim nr :")};
}

namespace {

// A date box: empty, or no date.
std::optional<Odmowa> data(int numer, const QString& tekst, const QString& pusty, const QString& zly, const QString& pole) {
    // One call covers two consecutive refusal numbers: with numer 3, an empty box is refusal 3 and
    // an unreadable date refusal 4. The next check must therefore start two higher.
    if (tekst.isEmpty()) return OdmowaInformacja(numer, pusty, pole);
    if (!DataPola(tekst)) return OdmowaInformacja(numer + 1, zly, pole);
    return std::nullopt;
}

// A text that is no date becomes a null that still has the type QDate, so the column gets no
// value. Nothing is refused here; that is left to SprawdzPartieWsc.
QVariant dataLubNull(const QString& t) {
    const auto d = DataPola(t);
    return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate));
}

// A sample's number as its column holds it: a whole number up to 32767, written without a
// comma or a point; nothing for any other text.
}  // namespace

// The order of the checks decides which message appears when several boxes are wrong, and the
// numbers follow that order. No database is read, so a number already taken is found only by
// ZapiszPartieWsc.
std::optional<Odmowa> SprawdzPartieWsc(const DanePartiiWsc& d) {
    if (d.nr.isEmpty()) return OdmowaZwykla(1, QStringLiteral("Wprowadź numer partii!"), QStringLiteral("TextNrPartii"));
    // Tests only that the text is a number. The 16-bit range is applied in ZapiszPartieWsc, which
    // throws when the conversion gives nothing.
    if (!wspolne::CzyLiczba(d.nr, Gramatyka::ZWykladnikiem))
        return OdmowaZwykla(2, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    if (auto o = data(3, d.dataOdstrz, QStringLiteral("Wybierz datę odstrzału!"),
                      QStringLiteral("Popraw datę odstrzału do formatu dd.mm.rrrr"), QStringLiteral("TextDataOdstrz")))
        return o;
    if (auto o = data(5, d.dataDoPIW, QStringLiteral("Wybierz datę dostarczenia do PIW!"),
                      QStringLiteral("Popraw datę dostarczenia do PIW na format dd.mm.rrrr"), QStringLiteral("TextDataDoPIW")))
        return o;
    if (d.powiat.isEmpty())
        return OdmowaZwykla(7, QStringLiteral("Wprowadź 4-cyfrowy kod powiatu!"), QStringLiteral("TextPowiat"));
    if (d.nadsylajacy.isEmpty())
        return OdmowaZwykla(8, QStringLiteral("Wprowadź nadsyłającego próbki!"), QStringLiteral("ComboNadsylajacy"));
    if (d.plan.isEmpty())
        return OdmowaZwykla(9, QStringLiteral("Wybierz lub wprowadź plan pobierania próbek!"),
                            QStringLiteral("ComboPlanPobierania"));
    if (d.procedura.isEmpty())
        return OdmowaZwykla(10, QStringLiteral("Wybierz lub wprowadź metodę pobierania próbek!"),
                            QStringLiteral("ComboProceduraPobierania"));
    if (d.rodzajBadan.isEmpty())
        return OdmowaZwykla(11, QStringLiteral("Wybierz rodzaj badań!"), QStringLiteral("ComboRodzajBadan"));
    return std::nullopt;
}

WynikPartiiWsc ZapiszPartieWsc(const sql::Database& program, const DanePartiiWsc& d, std::optional<qint64> edytowany) {
    // The batch number is left out of the map on purpose of the two paths below: only a new row
    // adds it, so an edit cannot renumber a batch whose samples refer to it by Partia.
    QVariantMap w{{QStringLiteral("DataOdstrz"), dataLubNull(d.dataOdstrz)},
                  {QStringLiteral("DataDoPIW"), dataLubNull(d.dataDoPIW)},
                  {QStringLiteral("IlProbek"), d.iloscProbek},
                  {QStringLiteral("POWIAT"), d.powiat.trimmed()},
                  {QStringLiteral("Miejscowosc"), d.miejscowosc},
                  {QStringLiteral("Obwod"), d.obwod},
                  {QStringLiteral("Gmina"), d.gmina},
                  {QStringLiteral("Nadsylajacy"), d.nadsylajacy},
                  {QStringLiteral("NazTkanka"), d.tkanka},
                  {QStringLiteral("NrPisPrzew"), d.nrPisPrzew},
                  {QStringLiteral("IdZwierzecia"), d.idZwierzecia},
                  {QStringLiteral("MysliwyNazwisko"), d.mysliwyNazwisko},
                  {QStringLiteral("MysliwyAdres"), d.mysliwyAdres},
                  {QStringLiteral("Uwagi"), d.uwagi},
                  {QStringLiteral("PlanPobierania"), d.plan},
                  {QStringLiteral("ProceduraPobierania"), d.procedura},
                  {QStringLiteral("RodzajBadan"), d.rodzajBadan}};
    WynikPartiiWsc wynik;
    // An edit returns before d.nr is converted, so the typed number is neither read nor checked
    // for a duplicate.
    if (edytowany) {
        sql::ZapiszPoprawke(program, QStringLiteral("Partia"), *edytowany, w);
        wynik.id = *edytowany;
        return wynik;
    }
    // Converted before the transaction opens, so a number out of range throws with nothing begun.
    const auto nr = wspolne::NaCalkowita16(d.nr.trimmed());
    if (!nr) throw BladPrzepelnienia();
    program.transaction([&] {
        // The assignment inside the condition keeps the refusal for the caller. Leaving here skips
        // the insert, and wynik.id stays -1. The lookup and the insert must stay in the same
        // transaction, or another workstation could take the number between them.
        if ((wynik.odmowa = wspolne::PartiaIstnieje(program, *nr, 12, QStringLiteral("Popraw nr partii!")))) return;
        w.insert(QStringLiteral("Partia"), *nr);
        wynik.id = program.insert(QStringLiteral("Partia"), w);
    });
    return wynik;
}

qint64 ProponowanyNrProbkiWsc(const sql::Database& baza, qint64 partia) {
    // With no samples in the batch max() yields NULL, which the next line turns into 1.
    const QVariant max = baza.scalar(QStringLiteral("SELECT max(NrProbki) FROM Badanie WHERE Partia = ?"), {partia});
    // Gaps are not filled: samples 1, 2 and 5 give 6. This is a proposal only and reserves
    // nothing; ZapiszProbkeWsc looks for the number again.
    return max.isNull() || max.toLongLong() < 1 ? 1 : max.toLongLong() + 1;
}

// replace() changes a string in place, so it works on a copy and the caller's text stays as it
// was.
QString GpsWPolu(const QString& tekst) { return QString(tekst).replace(u';', u','); }

// Goes through GpsWPolu first so that both separators end as a point: "52;1234" becomes "52,1234"
// and then "52.1234".
QString GpsDoZapisu(const QString& tekst) { return GpsWPolu(tekst).replace(u',', u'.'); }

// Returns the first refusal found, from the typed texts alone. Whether the number is already used
// in the batch needs the database and is left to ZapiszProbkeWsc.
std::optional<Odmowa> SprawdzProbkeWsc(const ProbkaWsc& p) {
    if (p.nrProbki.isEmpty())
        return OdmowaZwykla(1, QStringLiteral("Wprowadź numer próbki!"), QStringLiteral("TextNrProbki"));
    // (one its column cannot take is refused here, not by the save)
    if (!wspolne::NumerCaly16(p.nrProbki))
        return OdmowaZwykla(1, QStringLiteral("Nieprawidłowy numer próbki. Popraw!"), QStringLiteral("TextNrProbki"));
    if (p.gatunek.trimmed().isEmpty())
        return OdmowaInformacja(2, QStringLiteral("Wybierz gatunek!"), QStringLiteral("ComboGatunek"));
    // The comparison is exact, so a different letter case or an added space is refused as well.
    if (!PlciWsc().contains(p.plec))
        return OdmowaInformacja(3, QStringLiteral("Wybierz płeć: samiec lub samica"), QStringLiteral("ComboPlec"));
    // The message is joined from the same list that is tested, so the choices shown cannot differ
    // from those accepted.
    if (!WiekWsc().contains(p.wiek))
        return OdmowaInformacja(4, QStringLiteral("Wybierz wiek: \r") + WiekWsc().join(QStringLiteral("\rlub\r")),
                                QStringLiteral("ComboWiek"));
    // For both coordinates only an empty box is refused; their form and range are not tested.
    if (p.szerokosc.isEmpty())
        return OdmowaInformacja(5, QStringLiteral("Szerokość geograficzna jest polem obowiązkowym!"),
                                QStringLiteral("TextGPSszerokosc"));
    if (p.dlugosc.isEmpty())
        return OdmowaInformacja(6, QStringLiteral("Długość geograficzna jest polem obowiązkowym!"),
                                QStringLiteral("TextGPSdlugosc"));
    return std::nullopt;
}

WynikProbkiWsc ZapiszProbkeWsc(const sql::Database& baza, qint64 partia, const ProbkaWsc& p,
                               std::optional<qint64> edytowany, const QString& staryNr) {
    const QString tekst = p.nrProbki.trimmed();
    // SprawdzProbkeWsc applies the same conversion, so a caller that ran it first gets a message
    // in the window. A text that still fails here is thrown as a type mismatch before anything is
    // written.
    const auto nr = wspolne::NumerCaly16(tekst);
    if (!nr)
        throw Blad(nr::NiezgodnoscTypow, QStringLiteral("Niezgodność typów (numer próbki: ") + p.nrProbki + u')');
    QVariantMap w{{QStringLiteral("NrProbki"), *nr},
                  {QStringLiteral("Gatunek"), p.gatunek},
                  {QStringLiteral("Plec"), p.plec},
                  {QStringLiteral("Wiek"), p.wiek},
                  {QStringLiteral("GPSszerokosc"), GpsDoZapisu(p.szerokosc)},
                  {QStringLiteral("GPSdlugosc"), GpsDoZapisu(p.dlugosc)},
                  {QStringLiteral("Uwagi"), p.uwagi}};
    // Only a new sample is given its batch; an edited row keeps the one it has.
    if (!edytowany) w.insert(QStringLiteral("Partia"), partia);
    // Handed to ZapiszProbke, which runs it as part of the write. It captures the locals by
    // reference, so it must not be kept beyond this call.
    const auto ponownie = [&]() -> std::optional<Odmowa> {
        // An edit that keeps its number skips the query, which would otherwise find the edited row
        // itself and refuse it.
        if (edytowany && tekst == staryNr) return std::nullopt;
        // Compares the converted number, so "07" meets a stored 7. The search is limited to this
        // batch, as other batches may use the same sample numbers.
        if (!baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE Partia = ? AND NrProbki = ?"), {partia, *nr}))
            return std::nullopt;
        return Odmowa{7,
                      {QStringLiteral("KONTROLA POPRAWNOŚCI"),
                       QStringLiteral("Próbka o numerze: ") + tekst + QStringLiteral(" już istnieje.\nPopraw nr próbki!"),
                       msg::Icon::Warning},
                      QStringLiteral("TextNrProbki"),
                      false};
    };
    const wspolne::WynikProbki r = wspolne::ZapiszProbke(baza, w, ponownie, edytowany);
    return {r.odmowa, r.id};
}

}  // namespace tavrel::wscieklizna
