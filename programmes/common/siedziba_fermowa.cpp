/*
 * Checks the texts typed for a pig herd seat and its one sampled building, and works out how many
 * samples the herd needs. A check returns the first refusal it meets, or nothing when the input
 * passes, and leaves showing it to the caller. WartoscLiczby is the common reading of a count
 * behind the required-count, Null and building checks; the sampling functions read through
 * LiczbaWpisana instead and decide about fractions themselves. The threshold table feeds
 * LiczDoPobrania, which turns herd size and mode into a number of samples.
 */
#include "programmes/common/siedziba_fermowa.h"

#include "core/tekst.h"
#include "platform/liczby.h"
#include "programmes/common/partie.h"
#include "programmes/common/wartosci_pol.h"

#include <cmath>
#include <limits>

namespace tavrel::wspolne {

namespace {

// Added only to messages that do not ask for a correction themselves; the "not a number" texts
// already end in "Popraw!".
const QString PoprawWNowymWierszu = QStringLiteral("\nPopraw!");

// A category count of the building with its two messages.
struct Kategoria {
    // A pointer to the member the row stands for, so that one loop in SprawdzBudynek can read all
    // the categories.
    QString LiczbyBudynku::*pole;
    const char* kontrolka;
    const char* nieLiczba;
    const char* ponadBudynek;
};
// The row order decides which fault is reported first and how the refusals are numbered. A further
// row raises the number of the sum check by 2 and needs its own line in KomunikatSumyBudynku.
const Kategoria Kategorie[] = {
    {&LiczbyBudynku::tucznikow, "TextTucznikow", "Nieprawidłowa liczba tuczników. Popraw!",
     "Liczba tuczników nie może być większa od liczby świń w badanym budynku!"},
    {&LiczbyBudynku::loch, "TextLoch", "Nieprawidłowa liczba loch. Popraw!",
     "Liczba loch nie może być większa od liczby świń w badanym budynku!"},
    {&LiczbyBudynku::knurow, "TextKnurow", "Nieprawidłowa liczba knurów. Popraw!",
     "Liczba knurów nie może być większa od liczby świń w badanym budynku!"},
    {&LiczbyBudynku::prosiat, "TextProsiat", "Nieprawidłowa liczba prosiąt. Popraw!",
     "Liczba prosiąt nie może być większa od liczby świń w badanym budynku!"},
    {&LiczbyBudynku::warchlakow, "TextWarchlakow", "Nieprawidłowa liczba warchlaków. Popraw!",
     "Liczba warchlaków nie może być większa od liczby świń w badanym budynku!"},
};

QString u8(const char* t) { return QString::fromUtf8(t); }

}  // namespace

QStringList RodzajeStadaSwin() {
    return {QStringLiteral("o pełnym cyklu produkcji"), QStringLiteral("tuczarnia"), QStringLiteral("zarodowe")};
}

QStringList StatusyStadaSwin() {
    return {QStringLiteral("status nieznany"),
            QStringLiteral("stado zakażone wirusem choroby Aujeszkyego"),
            QStringLiteral("stado podejrzane o zakażenie wirusem choroby Aujeszkyego"),
            QStringLiteral("stado zawieszone"),
            QStringLiteral("stado potencjalnie wolne od wirusa choroby Aujeszkyego - szczepione"),
            QStringLiteral("stado seronegatywne - szczepione"),
            QStringLiteral("stado wolne od wirusa choroby Aujeszkyego - szczepione"),
            QStringLiteral("stado potencjalnie wolne od wirusa choroby Aujeszkyego"),
            QStringLiteral("stado seronegatywne"),
            QStringLiteral("stado wolne od wirusa choroby Aujeszkyego"),
            QStringLiteral("stado urzędowo wolne od wirusa choroby Aujeszkyego")};
}

// The lower bound is that of a signed column: with max 32767 the values -32768 to 32767 are taken,
// and 32768 gives nothing.
std::optional<qint64> WartoscLiczby(const QString& tekst, qint64 max) {
    // Empty and 0 come out the same here, so a caller that must tell them apart tests for empty
    // first, as LiczbaWymagana and LiczbaLubNull do.
    if (tekst.isEmpty()) return 0;
    const auto r = CalkowitaWpisana(tekst.trimmed(), Gramatyka::ZWykladnikiem);
    // A count too large for its column is refused like any other wrong count.
    if (!r || *r > max || *r < -max - 1) return std::nullopt;
    return *r;
}

std::optional<Odmowa> LiczbaWymagana(int numer, int numerZlej, const QString& tekst, qint64 max, const QString& pusty,
                                     const QString& zly, const QString& pole) {
    // Only a text of no length counts as missing; one made of spaces goes on to the number test.
    if (tekst.isEmpty()) return OdmowaOstrzezenie(numer, pusty, pole);
    if (!WartoscLiczby(tekst, max)) return OdmowaOstrzezenie(numerZlej, zly, pole);
    return std::nullopt;
}

// An unreadable text becomes Null just as an empty one does, without a word to the user, so a
// refusal has to come from a check run before the write.
QVariant LiczbaLubNull(const QString& tekst, qint64 max) {
    const QString s = tekst.trimmed();
    if (s.isEmpty()) return QVariant();
    const auto v = WartoscLiczby(s, max);
    return v ? QVariant(*v) : QVariant();
}

// The refusal numbers are fixed offsets from `pierwszy`, whether or not the voivodeship tests
// apply: the locality is `pierwszy` + 4 even in a frame without a commune box.
std::optional<Odmowa> SprawdzAdresSiedziby(const QString& nrGospod, const QString& wlasciciel, const QString& gmina,
                                           const QString& miejscowosc, const QString& kodAktywny, int pierwszy,
                                           bool zGmina) {
    const QString woj = Wojewodztwo(kodAktywny);
    if (nrGospod.trimmed().isEmpty())
        return OdmowaInformacja(pierwszy, QStringLiteral("Wpisz numer siedziby stada!"), QStringLiteral("TextNrGospodarstwa"));
    // The fourth character from the end (of the whole number when it is shorter) is "-".
    if (woj == QLatin1String("02") && nrGospod.right(4).left(1) != QLatin1String("-"))
        return OdmowaInformacja(pierwszy + 1, QStringLiteral("Wpisz prawidłowy numer siedziby stada np: 123456789-001"),
                                QStringLiteral("TextNrGospodarstwa"));
    if (wlasciciel.trimmed().isEmpty())
        return OdmowaInformacja(pierwszy + 2, QStringLiteral("Wpisz imię i nazwisko właściciela!"), QStringLiteral("TextWlasciciel"));
    if (zGmina && woj == QLatin1String("14") && gmina.trimmed().isEmpty())
        return OdmowaInformacja(pierwszy + 3, QStringLiteral("Wpisz gminę!"), QStringLiteral("TextGmina"));
    if (miejscowosc.trimmed().isEmpty())
        return OdmowaZwykla(pierwszy + 4, QStringLiteral("Wpisz miejscowość!"), QStringLiteral("TextMiejscowoscPobr"));
    return std::nullopt;
}

QString KomunikatSumyBudynku() {
    return QStringLiteral("'Liczba świń w badanym budynku' nie może być różna od sumy pól:\n"
                          "    'Liczba tuczników w budynku'\n"
                          "    'Liczba loch w budynku'\n"
                          "    'Liczba knurów w budynku'\n"
                          "    'Liczba prosiąt w budynku'\n"
                          "    'Liczba warchlaków w budynku'!\n"
                          "Popraw!");
}

// The numbers stay fixed as well: `pierwszy` and + 1 for the building, a pair for each category
// from + 2 to + 11, and + 12 for the sum. Starting at 20, a sow count above the building is 25 and
// a wrong sum 32.
std::optional<Odmowa> SprawdzBudynek(const LiczbyBudynku& l, int pierwszy) {
    // Unreadable text counts as 0. The building and category texts are refused before that could
    // matter, but `ogolem` is not tested here: when it is empty or unreadable, a building count
    // above 0 is refused as larger than the herd.
    auto w = [](const QString& t) { return WartoscLiczby(t.trimmed()).value_or(0); };
    int n = pierwszy;
    if (!l.wBudynku.isEmpty()) {
        if (!WartoscLiczby(l.wBudynku))
            return OdmowaOstrzezenie(n, QStringLiteral("Nieprawidłowa liczba świń w badanym budynku. Popraw!"),
                                     QStringLiteral("TextWBudynku"));
        if (w(l.wBudynku) > w(l.ogolem))
            return OdmowaOstrzezenie(
                n + 1, QStringLiteral("Liczba świń w badanym budynku nie może być większa od liczby świń w stadzie ogółem!") + PoprawWNowymWierszu,
                QStringLiteral("TextWBudynku"));
    }
    n += 2;
    // An empty building count is 0 from here on, so a category above 0 is refused, while a record
    // with all the counts empty passes with a sum of 0.
    const qint64 wBudynku = w(l.wBudynku);
    qint64 suma = 0;
    for (const Kategoria& k : Kategorie) {
        const QString& t = l.*k.pole;
        if (!t.isEmpty()) {
            if (!WartoscLiczby(t)) return OdmowaOstrzezenie(n, u8(k.nieLiczba), u8(k.kontrolka));
            if (w(t) > wBudynku) return OdmowaOstrzezenie(n + 1, u8(k.ponadBudynek) + PoprawWNowymWierszu, u8(k.kontrolka));
        }
        suma += w(t);
        // Moves on for an empty category too, which keeps the later numbers in place.
        n += 2;
    }
    // With 50 pigs in the building, 30 fatteners and 20 sows pass; 30 and 15 give 45 and are
    // refused.
    if (suma != wBudynku) return OdmowaOstrzezenie(n, KomunikatSumyBudynku(), QStringLiteral("TextTucznikow"));
    return std::nullopt;
}

// The rows must stay in rising order of `doSztuk`, as LiczDoPobrania takes the first one that
// fits.
const QList<ProgProbek>& ProgiProbek() {
    static const QList<ProgProbek> p{{10, 10, 10},   {25, 18, 24},   {50, 23, 36},   {75, 25, 42},
                                     {100, 26, 45},  {500, 29, 57},  {1000, 30, 58},
                                     {std::numeric_limits<qint64>::max(), 30, 60}};
    return p;
}

int LiczDoPobrania(qint64 n, const QString& tryb) {
    if (n < 1) return 0;
    // For 60 pigs the rows up to 50 are passed over and the row up to 75 gives 25, or 42 in the
    // intensive mode. A mode text other than exactly "Intensywne" gets the normal count.
    for (const ProgProbek& p : ProgiProbek())
        if (n <= p.doSztuk) return tryb == QLatin1String("Intensywne") ? p.intensywne : p.normalne;
    return 0;
}

// Nothing and "0" differ: nothing leaves the box alone, while a negative count reaches
// LiczDoPobrania and returns "0". A count of 80 in the normal mode returns "26".
std::optional<QString> DoPobraniaPoWyborze(const QString& ogolem, const QString& tryb) {
    const QString t = ogolem.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const auto v = LiczbaWpisana(t, Gramatyka::ZWykladnikiem);
    // A count that is no whole number of the column counts as 0: nothing changes.
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 2147483647.0) return std::nullopt;
    // The size test above keeps the value well inside qint64, so this conversion is exact.
    const qint64 n = qint64(*v);
    if (n == 0) return std::nullopt;
    return QString::number(LiczDoPobrania(n, tryb));
}

// Both boxes must be quite empty; even a space in one of them counts as filled, so typed values
// are not taken for missing ones.
bool JedenBudynek(const QString& budynkow, const QString& budynekNr, const QString& wBudynku) {
    if (!budynekNr.isEmpty() || !wBudynku.isEmpty()) return false;
    if (!CzyLiczba(budynkow, Gramatyka::ZWykladnikiem)) return false;
    return LiczbaWpisana(budynkow, Gramatyka::ZWykladnikiem) == 1.0;
}

// The declared count is cut to its whole part: twelve and a half lets a seat with 11 samples take
// one more and refuses at 12. A declared 0 refuses the first sample.
std::optional<Odmowa> LimitProbekSiedziby(const QString& doPobrania, int ile) {
    const QString t = doPobrania.trimmed();
    // This test must come first, since the value is dereferenced below without another check.
    if (!CzyLiczba(t, Gramatyka::ZWykladnikiem))
        return OdmowaInformacja(BrakLiczbyDoPobrania,
                                QStringLiteral("Brak zadeklarowanej ilości próbek do pobrania na poziomie siedziby stada!\n"
                                               "Przerywam dodawanie!"));
    // the declared count as far as it is whole
    if (double(ile) < std::trunc(*LiczbaWpisana(t, Gramatyka::ZWykladnikiem))) return std::nullopt;
    return OdmowaInformacja(LimitOsiagniety, QStringLiteral("Maksymalna ilość próbek do pobrania w edytowanej siedzibie stada wynosi: ") +
                                                 t + QStringLiteral("\nPrzerywam dodawanie!"));
}

}  // namespace tavrel::wspolne
