/*
 * Takes the texts of a farm frame through check, mapping and write. SprawdzSiedzibeAiv judges the
 * texts and returns the first refusal; ZapiszSiedzibeAiv maps them to columns with
 * KolumnySiedzibyAiv and passes the result to the farm kit's write. The write does not call the
 * check, and the mapping reports nothing: a loading date or a number to sample it cannot read
 * simply becomes null. The check therefore has to run first, and limits such as 32767 have to
 * agree in both places.
 */
#include "programmes/aiv/siedziby_aiv.h"

#include "platform/data_wpisana.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/siedziby_reguly.h"

namespace tavrel::aiv {

using wspolne::LiczbaLubNull;
using wspolne::WartoscLiczby;

QStringList RodzajeStadaAiv() {
    return {QStringLiteral("fermowy"), QStringLiteral("niekomercyjny"), QStringLiteral("nie dotyczy")};
}

QStringList ObecnosciAiv() { return {QStringLiteral("Tak"), QStringLiteral("Nie")}; }

QStringList CeleBadaniaAiv() {
    // The empty first entry lets the user leave the purpose open; unlike the herd kind and the
    // holder's presence, an empty purpose has no refusal of its own below.
    return {QString(),
            QStringLiteral("podejrzenie grypy"),
            QStringLiteral("wykluczenie grypy"),
            QStringLiteral("klinicznie zdrowe przed przemieszczeniem do rzeźni"),
            QStringLiteral("klinicznie zdrowe przed przemieszczeniem ptaków poza strefę"),
            QStringLiteral("klinicznie zdrowe przed przemieszczeniem jaj wylęgowych "),
            QStringLiteral("klinicznie zdrowe po ponownym zasiedleniu obiektów"),
            QStringLiteral("klinicznie zdrowe eksport"),
            QStringLiteral("inne")};
}

QStringList UzytkowosciAiv() {
    return {QStringLiteral("rzeźny"), QStringLiteral("nieśny towarowy"), QStringLiteral("nieśny reprodukcyjny"),
            QStringLiteral("ogólnoużytkowy"), QStringLiteral("nie dotyczy")};
}

std::optional<Odmowa> SprawdzSiedzibeAiv(const DaneSiedzibyAiv& d, const QString& kodAktywny) {
    // Numbering starts at 1 for the address checks and goes on at 6 below, so a further address
    // check would need the later numbers looked at too.
    if (auto o = wspolne::SprawdzAdresSiedziby(d.nrGospod, d.wlasciciel, d.gmina, d.miejscowosc, kodAktywny, 1)) return o;
    // The head count may go up to the largest signed 32-bit number, while the building count below
    // stops at 32767, the largest signed 16-bit one.
    if (auto o = wspolne::LiczbaWymagana(6, 6, d.ogolem, 2147483647, QStringLiteral("Wprowadź liczbę ptaków w stadzie ogółem!"),
                                         QStringLiteral("Nieprawidłowa liczba ptaków w stadzie ogółem. Popraw!"),
                                         QStringLiteral("TextOgolem")))
        return o;
    if (auto o = wspolne::LiczbaWymagana(7, 7, d.budynkow, 32767,
                                         QStringLiteral("Wprowadź liczbę budynków, w których są ptaki!"),
                                         QStringLiteral("Nieprawidłowa liczba budynków, w których są ptaki. Popraw!"),
                                         QStringLiteral("TextBudynkow")))
        return o;
    if (d.budynekNr.isEmpty())
        return OdmowaOstrzezenie(8, QStringLiteral("Wprowadź pobrano z budynku nr!"), QStringLiteral("TextBudynekNr"));
    if (d.rodzaj.isEmpty()) return OdmowaOstrzezenie(9, QStringLiteral("Wybierz rodzaj stada!"), QStringLiteral("ComboRodzaj"));
    // The count in the sampled building is optional: left empty, it skips both the number check
    // and the comparison with the whole herd.
    if (!d.wBudynku.isEmpty()) {
        if (!WartoscLiczby(d.wBudynku))
            return OdmowaOstrzezenie(10, QStringLiteral("Nieprawidłowa liczba ptaków w badanym budynku. Popraw!"),
                                     QStringLiteral("TextWBudynku"));
        // Equal counts pass, as when the whole herd stands in one building. With ogolem "500" and
        // wBudynku "600", 500 < 600 holds and refusal 11 is returned.
        if (WartoscLiczby(d.ogolem).value_or(0) < WartoscLiczby(d.wBudynku).value_or(0))
            return OdmowaOstrzezenie(
                11, QStringLiteral("Liczba ptaków w badanym budynku nie może być większa od liczby ptaków w stadzie ogółem!\nPopraw!"),
                QStringLiteral("TextWBudynku"));
    }
    if (d.obecnosc.isEmpty())
        return OdmowaOstrzezenie(
            12, QStringLiteral("Wybierz TAK lub NIE z listy: Obecność posiadacza zwierząt przy pobraniu próbek!"),
            QStringLiteral("ComboObecnosc"));
    if (auto o = wspolne::ZnakWSiedzibie(d, 13, 0)) return o;
    // Values the columns cannot hold are named here rather than failing in the write.
    if (!d.dataZaladunku.trimmed().isEmpty() && !DataPola(d.dataZaladunku))
        return OdmowaOstrzezenie(15, QStringLiteral("Nieprawidłowa data planowanego załadunku ptaków. Popraw!"),
                                 QStringLiteral("TextDataZaladunku"));
    // Blanks alone count as empty and pass. A typed "0" passes as well and is stored as null by
    // KolumnySiedzibyAiv.
    if (!d.doPobrania.trimmed().isEmpty() && !WartoscLiczby(d.doPobrania.trimmed(), 32767))
        return OdmowaOstrzezenie(16, QStringLiteral("Nieprawidłowa liczba sztuk do pobrania. Popraw!"),
                                 QStringLiteral("TextDoPobrania"));
    return std::nullopt;
}

QVariantMap KolumnySiedzibyAiv(const DaneSiedzibyAiv& d, bool nowa) {
    // The parameter is taken by value, so the replacement works on a copy and d keeps the typed
    // text: "52;2297" is written as "52,2297".
    auto gps = [](QString t) { return t.replace(u';', u','); };
    const auto data = DataPola(d.dataZaladunku);
    QVariantMap w = wspolne::AdresSiedziby(d);
    // These entries are laid over the address columns, and a key present in both takes the value
    // given here. A missing loading date and an unticked attachment go in as an empty QVariant,
    // not as an empty text.
    w.insert({{QStringLiteral("NrGospod"), d.nrGospod.trimmed()},
              {QStringLiteral("Uwagi"), d.uwagi.trimmed()},
              {QStringLiteral("Rodzaj"), d.rodzaj.trimmed()},
              {QStringLiteral("Ogolem"), LiczbaLubNull(d.ogolem)},
              {QStringLiteral("Budynkow"), LiczbaLubNull(d.budynkow, 32767)},
              {QStringLiteral("BudynekNr"), d.budynekNr.trimmed()},
              {QStringLiteral("WBudynku"), LiczbaLubNull(d.wBudynku)},
              {QStringLiteral("Obecnosc"), d.obecnosc.trimmed()},
              {QStringLiteral("CelBadania"), d.celBadania.trimmed()},
              {QStringLiteral("Uzytkowosc"), d.uzytkowosc.trimmed()},
              {QStringLiteral("DataZaladunku"), data ? QVariant(*data) : QVariant()},
              {QStringLiteral("GodzZaladunku"), d.godzZaladunku},
              {QStringLiteral("GPSszerokosc"), gps(d.gpsSzerokosc)},
              {QStringLiteral("GPSdlugosc"), gps(d.gpsDlugosc)},
              {QStringLiteral("ZalacznikDoWzoru"), d.zalacznik ? QVariant(QStringLiteral("Tak")) : QVariant()}});
    // A status that came with an order file stays through an edit.
    if (nowa) w.insert(QStringLiteral("Status"), QString());
    // An empty text, an unreadable one and a zero all end as 0 here and are written as null, so a
    // stored number to sample is above zero.
    const qint64 doPobrania = WartoscLiczby(d.doPobrania.trimmed(), 32767).value_or(0);
    w.insert(QStringLiteral("DoPobrania"), doPobrania > 0 ? QVariant(doPobrania) : QVariant());
    return w;
}

WynikSiedziby ZapiszSiedzibeAiv(const sql::Database& program, const sql::Database& stale, const DaneSiedzibyAiv& d,
                                qint64 partia, qint64 proponowany, std::optional<qint64> edytowany, bool sprawdzBudynek) {
    // Stays empty when sprawdzBudynek is false, and the write then gets no duplicate test. The
    // lambda below refers to this call's own arguments, so it may run only during the call and
    // must not be kept for later.
    wspolne::TestDuplikatu test;
    if (sprawdzBudynek)
        test = [&](qint64 p) { return wspolne::BudynekWPartii(program, p, d.nrGospod, d.budynekNr, edytowany, 14); };
    // An absent edytowany marks a new farm; that alone decides whether the Status column is among
    // those written.
    return wspolne::ZapiszSiedzibeZRejestrem(program, stale, d, KolumnySiedzibyAiv(d, !edytowany), partia, proponowany,
                                             edytowany, test);
}

}  // namespace tavrel::aiv
