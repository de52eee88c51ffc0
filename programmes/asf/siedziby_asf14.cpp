/*
 * Checks a farm's data as typed, converts it to column values and hands it to the shared write
 * that also takes the register database. SprawdzSiedzibeAsf14 returns the first refusal, with
 * numbers running upwards in the order of the tests. ZapiszSiedzibeAsf14 does not repeat those
 * tests, so the caller runs them first; the one it can add is the test for a building already in
 * the batch.
 */
#include "programmes/asf/siedziby_asf14.h"

#include "programmes/common/siedziby_reguly.h"

namespace tavrel::asf {

using wspolne::LiczbaLubNull;
using wspolne::WartoscLiczby;

QStringList ObecnosciPosiadacza() { return {QStringLiteral("Tak"), QStringLiteral("Nie")}; }
QStringList ObszaryOdOgniskaTN() { return {QStringLiteral("Tak"), QStringLiteral("Nie")}; }

QStringList CeleBadaniaFermy() {
    // The empty first item lets the purpose be left out; the check has no test that demands one.
    return {QString(),
            QStringLiteral("przed ubojem na użytek własny"),
            QStringLiteral("przed przemieszczeniem do rzeźni"),
            QStringLiteral("przed przemieszczeniem do innego gospodarstwa"),
            QStringLiteral("perlustracja"),
            QStringLiteral("uwolnienie obszaru"),
            QStringLiteral("w ognisku"),
            QStringLiteral("podejrzenie")};
}

QStringList ObszaryOdOgniska() {
    // The empty item stands for no area, which is refused only when the answer about the outbreak
    // area is "Tak".
    return {QString(), QStringLiteral("Obszar zapowietrzony"), QStringLiteral("Obszar zagrożony")};
}

std::optional<Odmowa> SprawdzSiedzibeAsf14(const DaneSiedzibyAsf14& d, const QString& kodAktywny) {
    // The last argument is the first number this group of tests may use; the next test starts at
    // 6, so the group has 1 to 5.
    if (auto o = wspolne::SprawdzAdresSiedziby(d.nrGospod, d.wlasciciel, d.gmina, d.miejscowosc, kodAktywny, 1)) return o;
    // Two numbers are passed because a missing count and an invalid one are separate refusals with
    // their own texts. The limit is the largest 32-bit signed value.
    if (auto o = wspolne::LiczbaWymagana(6, 7, d.liczby.ogolem, 2147483647, QStringLiteral("Wprowadź liczbę pogłowia świń w stadzie ogółem!"),
                          QStringLiteral("Nieprawidłowa liczba pogłowia świń w stadzie ogółem. Popraw!"),
                          QStringLiteral("TextOgolem")))
        return o;
    // The limit 32767 is the same one KolumnySiedzibyAsf14 uses for this count, and the two must
    // stay equal: if this one were raised alone, a count could pass here and still be out of range
    // for the conversion.
    if (auto o = wspolne::LiczbaWymagana(8, 9, d.budynkow, 32767, QStringLiteral("Wprowadź liczbę budynków, w których są świnie!"),
                          QStringLiteral("Nieprawidłowa liczba budynków, w których są świnie. Popraw!"),
                          QStringLiteral("TextBudynkow")))
        return o;
    if (d.budynekNr.isEmpty())
        return OdmowaOstrzezenie(10, QStringLiteral("Wprowadź pobrano z budynku nr!"), QStringLiteral("TextBudynekNr"));
    if (d.status.isEmpty()) return OdmowaOstrzezenie(11, QStringLiteral("Wybierz status stada!"), QStringLiteral("ComboStatus"));
    if (d.rodzaj.isEmpty()) return OdmowaOstrzezenie(12, QStringLiteral("Wybierz rodzaj stada!"), QStringLiteral("ComboRodzaj"));
    // The area is demanded only after "Tak"; with "Nie" the run goes on whether an area is chosen
    // or not.
    if (d.obszarTN == QLatin1String("Tak") && d.obszar.isEmpty())
        return OdmowaZwykla(13, QStringLiteral("Wybierz obszar od ogniska!"), QStringLiteral("ComboObszarOdOgniska"));
    // The building's counts are tested as a group numbered from 14, and the next test here is 27,
    // so the group has 14 to 26.
    if (auto o = wspolne::SprawdzBudynek(d.liczby, 14)) return o;
    if (d.obecnosc.isEmpty())
        return OdmowaOstrzezenie(
            27, QStringLiteral("Wybierz TAK lub NIE z listy: Obecność posiadacza zwierząt przy pobraniu próbek!"),
            QStringLiteral("ComboObecnosc"));
    if (auto o = wspolne::ZnakWSiedzibie(d, 28, 1)) return o;
    // A number of samples to take the column cannot hold is refused, not failed in the write.
    if (!d.doPobrania.trimmed().isEmpty() && !WartoscLiczby(d.doPobrania.trimmed(), 32767))
        return OdmowaOstrzezenie(31, QStringLiteral("Nieprawidłowa liczba próbek do pobrania. Popraw!"),
                                 QStringLiteral("TextDoPobrania"));
    return std::nullopt;
}

QVariantMap KolumnySiedzibyAsf14(const DaneSiedzibyAsf14& d) {
    const wspolne::LiczbyBudynku& l = d.liczby;
    QVariantMap w = wspolne::AdresSiedziby(d);
    // Texts are trimmed and counts go through LiczbaLubNull, so the map holds column values rather
    // than raw input. The attachment column gets "Tak" or null, never "Nie".
    w.insert({{QStringLiteral("NrGospod"), d.nrGospod.trimmed()},
              {QStringLiteral("Uwagi"), d.uwagi.trimmed()},
              {QStringLiteral("Rodzaj"), d.rodzaj.trimmed()},
              {QStringLiteral("Status"), d.status.trimmed()},
              {QStringLiteral("Ogolem"), LiczbaLubNull(l.ogolem)},
              {QStringLiteral("Budynkow"), LiczbaLubNull(d.budynkow, 32767)},
              {QStringLiteral("BudynekNr"), d.budynekNr.trimmed()},
              {QStringLiteral("WBudynku"), LiczbaLubNull(l.wBudynku)},
              {QStringLiteral("Tucznikow"), LiczbaLubNull(l.tucznikow)},
              {QStringLiteral("Loch"), LiczbaLubNull(l.loch)},
              {QStringLiteral("Knurow"), LiczbaLubNull(l.knurow)},
              {QStringLiteral("Prosiat"), LiczbaLubNull(l.prosiat)},
              {QStringLiteral("Warchlakow"), LiczbaLubNull(l.warchlakow)},
              {QStringLiteral("Obecnosc"), d.obecnosc.trimmed()},
              {QStringLiteral("CelBadania"), d.celBadania.trimmed()},
              {QStringLiteral("ObszarOdOgniskaTN"), d.obszarTN.trimmed()},
              {QStringLiteral("ObszarOdOgniska"), d.obszar.trimmed()},
              {QStringLiteral("ZalacznikDoWzoru"), d.zalacznik ? QVariant(QStringLiteral("Tak")) : QVariant()}});
    // When this value is not set, its column is left out of the map altogether, which is different
    // from writing null to it.
    if (d.probkobranie) w.insert(QStringLiteral("Probkobranie"), *d.probkobranie);
    // A text that gives no number within the limit counts as 0, and 0 is stored as null: "12"
    // gives 12, while "0" and an empty text both give null.
    const qint64 doPobrania = WartoscLiczby(d.doPobrania.trimmed(), 32767).value_or(0);
    w.insert(QStringLiteral("DoPobrania"), doPobrania > 0 ? QVariant(doPobrania) : QVariant());
    return w;
}

WynikSiedziby ZapiszSiedzibeAsf14(const sql::Database& program, const sql::Database& stale, const DaneSiedzibyAsf14& d,
                                  qint64 partia, qint64 proponowany, std::optional<qint64> edytowany,
                                  bool sprawdzBudynek) {
    // Stays empty unless the caller asks for the building test, and is handed to the shared write
    // in either case.
    wspolne::TestDuplikatu test;
    if (sprawdzBudynek)
        test = [&](qint64 p) { return wspolne::BudynekWPartii(program, p, d.nrGospod, d.budynekNr, edytowany, 30); };
    return wspolne::ZapiszSiedzibeZRejestrem(program, stale, d, KolumnySiedzibyAsf14(d), partia, proponowany, edytowany,
                                             test);
}

}  // namespace tavrel::asf
