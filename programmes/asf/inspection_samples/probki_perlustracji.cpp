/*
 * Holds the two sampling kinds as data and the rules for opening, checking, numbering and writing
 * samples, none of which needs the window. A save goes from SprawdzProbkePerlustracji to
 * KolumnyProbkiPerlustracji and then to the shared ZapiszProbke, which receives the uniqueness
 * checks as a callback. The order matters, since building the columns relies on numbers the checks
 * have already accepted. The queries take their table and parent column from the kind and bind the
 * values as parameters.
 */
#include "programmes/asf/inspection_samples/probki_perlustracji.h"

#include "core/wiek.h"
#include "platform/dateformat.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/pigs/probki_opisowe.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::asf {


namespace {

// A number of the sample compared with the parent's other rows: as a number, the edited row
// passed over; only a new sample or a number the edit changed is looked up.
bool zajety(const KontekstProbkobrania& k, const QString& kolumna, const QString& tekst, const QString& stary) {
    // An edit that leaves the number alone ends here without a query. The comparison is of texts:
    // "5 " matches an old "5", while "05" does not and goes on to the look-up, where the edited
    // row is passed over.
    if (!k.nowa && tekst.trimmed() == stary) return false;
    const auto nr = wspolne::NaCalkowita16(tekst);
    // Text that is not a whole number cannot be taken by another row; refusing it is left to the
    // earlier checks.
    if (!nr) return false;
    // The values stand in the order of the question marks: parent, number and, for an edit, the
    // row to pass over. A condition added to the query needs its value at the same place.
    QVariantList w{k.rodzic, *nr};
    QString bez;
    if (k.edytowany) {
        bez = QStringLiteral(" AND ") + k.baza.id() + QStringLiteral(" <> ?");
        w << *k.edytowany;
    }
    return k.baza
        .first(QStringLiteral("SELECT 1 AS j FROM ") + sql::Database::q(k.rodzaj->tabela) + QStringLiteral(" WHERE ") +
                   k.rodzaj->kolumnaNr + QStringLiteral(" = ? AND ") + kolumna + QStringLiteral(" = ?") + bez,
               w)
        .has_value();
}

// Uniqueness holds within one parent only: the same herd number may appear under another
// inspection or movement.
std::optional<Odmowa> nrStadoWolny(const ProbkaPerlustracji& p, const KontekstProbkobrania& k) {
    if (!zajety(k, QStringLiteral("NrStado"), p.nrStado, k.staryNrStado)) return {};
    return wspolne::NrStadoZajety(p.nrStado, 12);
}

std::optional<Odmowa> nrProbkiWolny(const ProbkaPerlustracji& p, const KontekstProbkobrania& k) {
    if (!zajety(k, QStringLiteral("NrProbki"), p.nrProbki, k.staryNrProbki)) return {};
    return wspolne::NrProbkiZajety(p.nrProbki, 13);
}

}  // namespace

// Made once and returned by reference, so its address can stand for the kind. The last text is
// empty, which makes OdmowaProbkobrania refuse an empty record list without a message.
const RodzajProbkobrania& ProbkobraniePerlustracji() {
    static const RodzajProbkobrania r{QStringLiteral("FormASF14PerlustracjaProbkobranie"),
                                      QStringLiteral("ASF - PERLUSTRACJA - PRÓBKOBRANIE"),
                                      QStringLiteral("PerlustracjaProbkobranie"), QStringLiteral("NrPerlustracji"),
                                      QStringLiteral("Nr Perlustracji:"), QStringLiteral("Data perlustracji:"),
                                      QString()};
    return r;
}

const RodzajProbkobrania& ProbkobranieWywozu() {
    static const RodzajProbkobrania r{QStringLiteral("FormASF14WywozProbkobranie"),
                                      QStringLiteral("ASF - WYWÓZ - PRÓBKOBRANIE"), QStringLiteral("WywozProbkobranie"),
                                      QStringLiteral("NrWywoz"), QStringLiteral("Wywóz Nr:"), QStringLiteral("Data:"),
                                      QStringLiteral("Aby zdefiniować próbki do wywozu musisz wcześniej dodać wywóz!")};
    return r;
}

// The kinds are matched by the name of the parent column, and any column other than the movement's
// gives the inspection. The shared object itself is returned, which the window's slot look-up
// depends on.
const RodzajProbkobrania& ProbkobranieRekordu(const RodzajRekordu& r) {
    return r.kolumnaNr == ProbkobranieWywozu().kolumnaNr ? ProbkobranieWywozu() : ProbkobraniePerlustracji();
}

// The missing record is tested first, because the sampling kind is then empty as well and would
// give the wrong reason. The silent refusal is still a value, so the caller stops.
std::optional<Odmowa> OdmowaProbkobrania(const RodzajProbkobrania& r, bool brakRekordow, const QString& probkobranie) {
    if (brakRekordow)
        return r.pustaLista.isEmpty() ? Odmowa{1, msg::Box{}, QString(), false}
                                      : OdmowaInformacja(1, r.pustaLista);
    if (probkobranie.isEmpty())
        return OdmowaInformacja(2, QStringLiteral("Brak zadeklarowanej formy próbkobrania!\r"
                                                  "Kliknij przycisk Popraw i wybierz rodzaj próbkobrania!"));
    return std::nullopt;
}

// A missing date or count becomes an empty text, not a zero. The difference matters for the limit:
// an empty count sets none, while a stored 0 is shown as "0" and stops even the first sample.
NaglowekProbkobrania NaglowekRekordu(const RodzajRekordu& r, const sql::Row& rekord) {
    const QVariant data = rekord.value(r.kolumnaData);
    const QVariant doPobrania = rekord.value(QStringLiteral("DoPobrania"));
    return {rekord.text(r.kolumnaNr), rekord.text(QStringLiteral("NRGOSPOD")), LiniaWlasciciela(rekord),
            data.isNull() || !data.isValid() ? QString() : dataTekst(data.toDate()),
            doPobrania.isNull() || !doPobrania.isValid() ? QString() : QString::number(doPobrania.toLongLong())};
}

// The first refusal found is returned and the later checks do not run. The checks on the typed
// values come before the two look-ups, so the database is queried for the numbers only once the
// rest of the sample is acceptable.
std::optional<Odmowa> SprawdzProbkePerlustracji(const ProbkaPerlustracji& p, const KontekstProbkobrania& k,
                                                const Pytaj& pytaj) {
    if (auto o = wspolne::NrStadoCalkowity(p, 1)) return o;
    if (auto o = wspolne::NrProbkiCalkowity(p, 2)) return o;
    // The age's two readings come before the species.
    if (auto o = wspolne::WiekLiczbowy(p, 3)) return o;
    if (auto o = wspolne::GatunekWybrany(p, 4)) return o;
    // The pig and the wild boar pass unasked.
    if (!wspolne::SwiniaLubDzik(p.gatunek))
        if (auto o = wspolne::PoPytaniuOGatunek(5, PytanieGatunek(p.gatunek), pytaj)) return o;
    if (auto o = wspolne::PlecWybrana(p, 6)) return o;
    if (auto o = wspolne::WiekWpisany(p, 7)) return o;
    if (auto o = wspolne::TypWiekuWybrany(p, 8)) return o;
    if (auto o = wspolne::WiekWTygodniach(p, 9)) return o;
    if (auto o = wspolne::WiekWLatach(p, 10)) return o;
    if (auto o = wspolne::KodNieZaDlugi(p, k.nowa, 11)) return o;
    if (auto o = nrStadoWolny(p, k)) return o;
    return nrProbkiWolny(p, k);
}

// Call it only for a sample that passed the checks: both numbers are dereferenced without a test,
// so text that does not read as a whole number would be undefined behaviour here.
QVariantMap KolumnyProbkiPerlustracji(const ProbkaPerlustracji& p, const KontekstProbkobrania& k) {
    QVariantMap w{
        {QStringLiteral("NrStado"), *wspolne::NaCalkowita16(p.nrStado)},
        {QStringLiteral("NrProbki"), *wspolne::NaCalkowita16(p.nrProbki)},
        {QStringLiteral("KodKreskowy"), p.kodKreskowy},
        {QStringLiteral("KierunekBadania"), p.kierunekBadania},
        {QStringLiteral("Sztuka"), p.sztuka},
        {QStringLiteral("Waga"), p.waga},
        {QStringLiteral("RodzajProbki"), p.rodzajProbki},
        {QStringLiteral("NrKolczyka"), p.nrKolczyka},
        {QStringLiteral("Gatunek"), p.gatunek},
        {QStringLiteral("Plec"), p.plec},
        {QStringLiteral("WiekTyp"), p.wiekTyp},
        {QStringLiteral("Elisa"), p.elisa},
        {QStringLiteral("PCR"), p.pcr},
        {QStringLiteral("Wynik"), p.wynik},
        {QStringLiteral("Uwagi"), p.uwagi},
    };
    // A number, or no age at all: the checks refuse any other.
    if (!WpiszWiek(w, p.wiek)) {
        // Both columns are written as null, not left out, so that editing a sample and emptying
        // its age also removes the age stored before.
        w.insert(QStringLiteral("Wiek"), QVariant());
        w.insert(KolumnaTekstuWieku, QVariant());
    }
    // An edit leaves the parent column alone, so a sample cannot move to another inspection or
    // movement.
    if (k.nowa) w.insert(k.rodzaj->kolumnaNr, k.rodzic);
    return w;
}

// The species question is asked in the first pass, before the write starts, and is not repeated by
// the callback. A refusal returns -1 in place of a row.
wspolne::WynikProbki ZapiszProbkePerlustracji(const ProbkaPerlustracji& p, const KontekstProbkobrania& k,
                                              const Pytaj& pytaj) {
    if (auto o = SprawdzProbkePerlustracji(p, k, pytaj)) return {o, -1};
    return wspolne::ZapiszProbke(
        k.baza, KolumnyProbkiPerlustracji(p, k),
        [&]() -> std::optional<Odmowa> {
            // Repeats only the checks whose answer depends on other rows; the typed values have
            // not changed since the first pass.
            if (auto o = nrStadoWolny(p, k)) return o;
            return nrProbkiWolny(p, k);
        },
        k.nowa ? std::nullopt : k.edytowany, k.rodzaj->tabela);
}

// After a sample with numbers 7 and 12 the next gets 8 and 13. A number that cannot be read counts
// as 0, so its successor is 1.
NastepnaProbka NastepnaPoZapisie(const ProbkaPerlustracji& zapisana, bool zwiekszKod) {
    NastepnaProbka n;
    n.nrStado = QString::number(wspolne::NaCalkowita16(zapisana.nrStado).value_or(0) + 1);
    n.nrProbki = QString::number(wspolne::NaCalkowita16(zapisana.nrProbki).value_or(0) + 1);
    // Without growth the code stays empty and the flag false, so the flag marks only a code that
    // was to grow and could not.
    if (!zwiekszKod) return n;
    if (const auto kod = wspolne::NastepnyKodKreskowy(zapisana.kodKreskowy)) {
        n.kodKreskowy = *kod;
    } else {
        n.kodKreskowy = zapisana.kodKreskowy;
        n.kodNieNumeryczny = true;
    }
    return n;
}

// The limit is reached when the count equals it: with "5" to take, 4 rows still pass and 5 are
// refused. A text that is not a number, or does not fit the 16-bit reading, sets no limit.
std::optional<Odmowa> OdmowaLimituProbek(const QString& doPobrania, qint64 ileProbek) {
    const auto limit = wspolne::NaCalkowita16(doPobrania);
    if (!wspolne::CzyLiczba(doPobrania, Gramatyka::ZWykladnikiem) || !limit || ileProbek < *limit) return std::nullopt;
    return OdmowaInformacja(0, QStringLiteral("Maksymalna ilość próbek do pobrania wynosi: ") + doPobrania + QStringLiteral("\r") +
                                   QStringLiteral("Przerywam dodawanie!"));
}

// The maximum over no rows is null, so a parent without samples gets 1 and 1. With highest numbers
// 4 and 0 the result is 5 and 1.
std::pair<int, int> ProponowaneNumery(const sql::Database& baza, const RodzajProbkobrania& r, qint64 rodzic) {
    const auto w = baza.first(QStringLiteral("SELECT max(NrStado) AS s, max(NrProbki) AS p FROM ") +
                                  sql::Database::q(r.tabela) + QStringLiteral(" WHERE ") + r.kolumnaNr +
                                  QStringLiteral(" = ?"),
                              {rodzic});
    const QVariant s = w ? w->value(QStringLiteral("s")) : QVariant();
    const QVariant p = w ? w->value(QStringLiteral("p")) : QVariant();
    const int nrStado = s.isNull() ? 1 : s.toInt() + 1;
    // Only the sample number is kept at 1 or above. The herd number simply goes one up from its
    // highest, so a highest of -3 proposes -2.
    const int nrProbki = p.isNull() || p.toInt() <= 0 ? 1 : p.toInt() + 1;
    return {nrStado, nrProbki};
}

// Only the first row of the ordering is read. If the sample with the highest herd number has no
// code, the result is empty; the search does not go back to an earlier sample that has one.
QString PoprzedniKodProbkobrania(const sql::Database& baza, const RodzajProbkobrania& r, qint64 rodzic) {
    const auto w = baza.first(QStringLiteral("SELECT KodKreskowy FROM ") + sql::Database::q(r.tabela) +
                                  QStringLiteral(" WHERE ") + r.kolumnaNr + QStringLiteral(" = ?") +
                                  // a row without a number comes last on either engine
                                  QStringLiteral(" ORDER BY CASE WHEN NrStado IS NULL THEN 1 ELSE 0 END, NrStado DESC"),
                              {rodzic});
    return w ? w->text(QStringLiteral("KodKreskowy")) : QString();
}

}  // namespace tavrel::asf
