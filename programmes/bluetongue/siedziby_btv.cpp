/*
 * Checks a herd seat of a bluetongue batch as typed in the frame, then turns it into database
 * columns and hands it to the shared writer. SprawdzSiedzibeBtv gives the first refusal of steps 1
 * to 11, SiedzibaBtvWPartii is step 12, and ZapiszSiedzibeBtv builds the columns and writes. The
 * write does not repeat steps 1 to 11, so the caller has to run them first. Nothing is kept
 * between calls: the typed texts travel through in DaneSiedzibyBtv.
 */
#include "programmes/bluetongue/siedziby_btv.h"

#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::bluetongue {

using wspolne::WartoscLiczby;

namespace {

// Upper limits of the counts: MaxCalk for the number of buildings, MaxDlugi for the other three.
// The refusals and the written columns have to use the same limit for the same count, or a number
// could pass the check and not fit its column.
constexpr qint64 MaxDlugi = 2147483647;
constexpr qint64 MaxCalk = 32767;
const QString NaKoniecPopraw = QStringLiteral("\nPopraw!");

}  // namespace

std::optional<Odmowa> SprawdzSiedzibeBtv(const DaneSiedzibyBtv& d, const QString& kodAktywny) {
    // The captions are what the user reads in the warning, and their order matters: when several
    // texts hold the character, the last one in this list is named.
    const QString znak = wspolne::PodpisZeZnakiem({{QStringLiteral("Nr siedziby stada"), d.nrGospod},
                                                   {QStringLiteral("Właściciel"), d.wlasciciel},
                                                   {QStringLiteral("Miejscowość"), d.miejscowosc},
                                                   {QStringLiteral("Ulica/Nr posesji"), d.nrPosesja},
                                                   {QStringLiteral("Uwagi"), d.uwagi}});
    if (!znak.isEmpty()) return Odmowa{1, wspolne::OstrzezenieZnaku(znak), {}, false};
    if (auto o = wspolne::SprawdzAdresSiedziby(d.nrGospod, d.wlasciciel, {}, d.miejscowosc, kodAktywny, 2, false)) {
        // The shared address check counts from 2 and keeps a number for the commune, which is
        // passed empty here. A missing locality therefore comes back as 6 and becomes 5, which
        // leaves 6 to the total stock below.
        if (o->numer == 6) o->numer = 5;  // no commune step in between
        return o;
    }
    // An empty text reads as 0 rather than as no number, so emptiness is tested separately. Past
    // this refusal ogolem surely holds a value, which the comparisons of steps 9 and 10 rely on
    // when they dereference it.
    const auto ogolem = WartoscLiczby(d.ogolem.trimmed(), MaxDlugi);
    if (d.ogolem.trimmed().isEmpty() || !ogolem)
        return OdmowaOstrzezenie(6, QStringLiteral("Nieprawidłowa liczba pogłowia w stadzie ogółem. Popraw!"),
                                 QStringLiteral("TextOgolem"));
    // A count of buildings beyond the 16-bit column gets the same words as one that is no number.
    if (auto o = wspolne::LiczbaWymagana(7, 7, d.budynkow.trimmed(), MaxCalk,
                                         QStringLiteral("Wprowadź liczbę budynków w których są zwierzęta!"),
                                         QStringLiteral("Nieprawidłowa liczba budynków w których są zwierzęta. Popraw!"),
                                         QStringLiteral("TextBudynkow")))
        return o;
    if (d.budynekNr.isEmpty())
        return OdmowaOstrzezenie(8, QStringLiteral("Wprowadź pobrano z budynku nr!"), QStringLiteral("TextBudynekNr"));
    // An empty observed count stands for 0 here; one that is no number waits for step 11.
    if (const auto obs = WartoscLiczby(d.obserwowane.trimmed(), MaxDlugi); obs && *obs > *ogolem)
        return OdmowaOstrzezenie(
            9, QStringLiteral("Liczba zwierząt obserwowanych nie może być większa od liczby zwierząt w stadzie ogółem!") + NaKoniecPopraw,
            QStringLiteral("TextObserwowane"));
    // The animals in the building may be left out, and the step is then skipped. Once typed, the
    // text must be a number before it is compared with the total.
    if (!d.wBudynku.trimmed().isEmpty()) {
        const auto wb = WartoscLiczby(d.wBudynku.trimmed(), MaxDlugi);
        if (!wb)
            return OdmowaOstrzezenie(10, QStringLiteral("Nieprawidłowa liczba zwierząt w badanym budynku. Popraw!"),
                                     QStringLiteral("TextWBudynku"));
        // Equality passes: with a total of 40, a building count of 40 is accepted and 41 is
        // refused.
        if (*wb > *ogolem)
            return OdmowaOstrzezenie(
                10, QStringLiteral("Liczba zwierząt w badanym budynku nie może być większa od liczby zwierząt w stadzie ogółem!") +
                        NaKoniecPopraw,
                QStringLiteral("TextWBudynku"));
    }
    // Step 9 let two cases through: an empty text, read as 0, and a text that is no number, such
    // as "abc". Both stop here, after the building count, so a wrong building count is reported
    // first. A typed 0 passes.
    if (d.obserwowane.trimmed().isEmpty() || !WartoscLiczby(d.obserwowane.trimmed(), MaxDlugi))
        return OdmowaOstrzezenie(
            11,
            QStringLiteral("Nieprawidłowa liczba zwierząt podlegających biernej kontroli klinicznej (obserwowane)!\n"
                           "Jeśli PLW nie obserwuje sztuk należy wpisać 0\nPopraw!"),
            QStringLiteral("TextObserwowane"));
    return std::nullopt;
}

std::optional<Odmowa> SiedzibaBtvWPartii(const sql::Database& program, qint64 partia, const QString& nrGospod) {
    return wspolne::SiedzibaWPartii(program, partia, nrGospod, 12);
}

// Trims the texts itself because the checks work on a const copy of what was typed and change
// nothing. The keys are column names of the herd seat row. The batch is not among them: the writer
// receives it as a separate argument.
QVariantMap KolumnySiedzibyBtv(const DaneSiedzibyBtv& d) {
    return {{QStringLiteral("NrGospod"), d.nrGospod.trimmed()},
            {QStringLiteral("Wlasciciel"), d.wlasciciel.trimmed()},
            {QStringLiteral("MiejscowoscPobr"), d.miejscowosc.trimmed()},
            {QStringLiteral("NrPosesja"), d.nrPosesja.trimmed()},
            {QStringLiteral("MiejscowoscPobr1"), d.miejscowosc1.trimmed()},
            {QStringLiteral("NrPosesja1"), d.nrPosesja1.trimmed()},
            {QStringLiteral("Ogolem"), wspolne::LiczbaLubNull(d.ogolem, MaxDlugi)},
            {QStringLiteral("Budynkow"), wspolne::LiczbaLubNull(d.budynkow, MaxCalk)},
            {QStringLiteral("BudynekNr"), d.budynekNr.trimmed()},
            {QStringLiteral("WBudynku"), wspolne::LiczbaLubNull(d.wBudynku, MaxDlugi)},
            {QStringLiteral("Obserwowane"), wspolne::LiczbaLubNull(d.obserwowane, MaxDlugi)},
            {QStringLiteral("Uwagi"), d.uwagi.trimmed()}};
}

WynikSiedziby ZapiszSiedzibeBtv(const sql::Database& program, const sql::Database& stale, const DaneSiedzibyBtv& d,
                                qint64 partia, qint64 proponowany, std::optional<qint64> edytowany,
                                bool sprawdzDuplikat) {
    // Stays an empty function when sprawdzDuplikat is false, and the writer then gets no duplicate
    // test.
    wspolne::TestDuplikatu test;
    // The writer supplies the batch id when it calls the test. The lambda holds program and d by
    // reference, so it must not be kept beyond this call.
    if (sprawdzDuplikat) test = [&](qint64 p) { return SiedzibaBtvWPartii(program, p, d.nrGospod); };
    // The row for the register carries the owner and both addresses but no counts or remarks,
    // which belong to the seat in this batch. Its values are trimmed like those of the seat, so
    // the two rows agree.
    const QVariantMap rejestr{{QStringLiteral("NRGOSPOD"), d.nrGospod.trimmed()},
                              {QStringLiteral("Wlasciciel"), d.wlasciciel.trimmed()},
                              {QStringLiteral("MiejscowoscPobr"), d.miejscowosc.trimmed()},
                              {QStringLiteral("NrPosesja"), d.nrPosesja.trimmed()},
                              {QStringLiteral("MiejscowoscPobr1"), d.miejscowosc1.trimmed()},
                              {QStringLiteral("NrPosesja1"), d.nrPosesja1.trimmed()}};
    return wspolne::ZapiszSiedzibeZWierszemRejestru(program, stale, KolumnySiedzibyBtv(d), rejestr, partia, proponowany,
                                                    edytowany, test);
}

}  // namespace tavrel::bluetongue
