/*
 * Checks, shapes and writes one herd seat of an Aujeszky batch. SprawdzSiedzibeAuj runs through
 * the typed texts and stops at the first refusal; KolumnySiedzibyAuj turns the same texts into
 * column values, and ZapiszSiedzibeAuj passes those to the shared writer. ZapiszSiedzibeAuj does
 * not call the checks, so the caller has to run them first: a count that does not parse would
 * reach the row as Null. No state is kept between calls.
 */
#include "programmes/aujeszky/siedziby_auj.h"

#include "core/tekst.h"
#include "platform/dateformat.h"
#include "programmes/common/partie.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/siedziby_reguly.h"

#include <cmath>

namespace tavrel::aujeszky {


namespace {

const QString Popraw = QStringLiteral("\nPopraw!");

// A count of the building with its two messages.
struct PoleBudynku {
    // A pointer to member, so that one loop can read each count out of whichever DaneSiedzibyAuj
    // is being checked.
    QString DaneSiedzibyAuj::*pole;
    const char* nazwa;
    const char* nieLiczba;
    const char* ponadBudynek;
};
// Walked twice by SprawdzSiedzibeAuj, for refusals 11 and 15. The row order decides which field is
// named when several are wrong, so moving a row changes the message the user sees first.
const PoleBudynku PolaBudynku[] = {
    {&DaneSiedzibyAuj::lochKnur, "TextLochKnur", "Nieprawidłowa liczba loch i knurów. Popraw!",
     "Liczba loch i knurów nie może być większa od liczby świń w badanym budynku!"},
    {&DaneSiedzibyAuj::tucznikow, "TextTucznikow", "Nieprawidłowa liczba tuczników. Popraw!",
     "Liczba tuczników nie może być większa od liczby świń w badanym budynku!"},
    {&DaneSiedzibyAuj::loch, "TextLoch", "Nieprawidłowa liczba loch. Popraw!",
     "Liczba loch nie może być większa od liczby świń w badanym budynku!"},
    {&DaneSiedzibyAuj::knurow, "TextKnurow", "Nieprawidłowa liczba knurów. Popraw!",
     "Liczba knurów nie może być większa od liczby świń w badanym budynku!"},
    {&DaneSiedzibyAuj::prosiat, "TextProsiat", "Nieprawidłowa liczba prosiąt. Popraw!",
     "Liczba prosiąt nie może być większa od liczby świń w badanym budynku!"},
    {&DaneSiedzibyAuj::warchlakow, "TextWarchlakow", "Nieprawidłowa liczba warchlaków. Popraw!",
     "Liczba warchlaków nie może być większa od liczby świń w badanym budynku!"},
};

QString u8(const char* t) { return QString::fromUtf8(t); }

// A required count: empty, or not a whole number the column can hold.
std::optional<Odmowa> wymaganaLiczba(int numer, const QString& tekst, qint64 max, const char* pusty, const char* zly,
                                     const char* pole) {
    // Emptiness has to be asked first: WartoscLiczby reads an empty text as 0, so a missing count
    // would otherwise pass as a valid zero.
    if (tekst.isEmpty()) return OdmowaOstrzezenie(numer, u8(pusty), u8(pole));
    if (!WartoscLiczby(tekst, max)) return OdmowaOstrzezenie(numer, u8(zly), u8(pole));
    return std::nullopt;
}

}  // namespace

// The last entry is a single space, which lets the user pick a blank reason; KolumnySiedzibyAuj
// trims it, so it is stored as an empty text.
QStringList PowodyZawieszenia() {
    return {QStringLiteral("dodatni wynik badania"),
            QStringLiteral("nielegalne przemieszczenie zwierząt/materiału biologicznego bez świadectwa zdrowia"),
            QStringLiteral(" ")};
}

// Refusal 20 compares the typed text with these entries exactly, so a changed spelling here also
// changes what the save accepts.
QStringList Szczepienia() { return {QStringLiteral("brak danych"), QStringLiteral("nie"), QStringLiteral("tak")}; }

QString NiedozwolonyZnakSiedzibyAuj(const DaneSiedzibyAuj& d, const QString& znak) {
    // The same texts, in the same order, as every programme's herd-seat frame searches.
    return wspolne::NiedozwolonyZnakSiedziby(wspolne::TekstySiedziby(d), znak);
}

// The order of the checks is part of the result, and later steps lean on earlier ones: the sums
// are worked out only after each count is known to parse, and the total of the building only after
// the sows and boars agree.
std::optional<Odmowa> SprawdzSiedzibeAuj(const DaneSiedzibyAuj& d, const QString& kodAktywny, const QString& badanieNr,
                                         const std::function<void(qint64)>& liczMax) {
    const QString woj = wspolne::Wojewodztwo(kodAktywny);
    const bool w14lub02 = woj == QLatin1String("14") || woj == QLatin1String("02");
    // Turns a text that does not parse into 0, so its answer is reliable only for a field already
    // tested: the herd total by refusal 6, the class counts by 11, the building's count by 14.
    auto w = [](const QString& t) { return WartoscLiczby(t).value_or(0); };

    if (auto o = wspolne::SprawdzAdresSiedziby(d.nrGospod, d.wlasciciel, d.gmina, d.miejscowosc, kodAktywny, 1)) return o;
    // The limits are the largest signed 32-bit number for the herd total and the largest signed
    // 16-bit number for the buildings below; a bigger figure is refused as not being a valid
    // number.
    if (auto o = wymaganaLiczba(6, d.ogolem, 2147483647, "Wprowadź liczbę pogłowia świń w stadzie ogółem!",
                                "Nieprawidłowa liczba pogłowia świń w stadzie ogółem. Popraw!", "TextOgolem"))
        return o;
    if (auto o = wymaganaLiczba(7, d.budynkow, 32767, "Wprowadź liczbę budynków, w których są świnie!",
                                "Nieprawidłowa liczba budynków, w których są świnie. Popraw!", "TextBudynkow"))
        return o;
    if (d.budynekNr.isEmpty())
        return OdmowaOstrzezenie(8, QStringLiteral("Wprowadź pobrano z budynku nr!"), QStringLiteral("TextBudynekNr"));
    if (d.status.isEmpty()) return OdmowaOstrzezenie(9, QStringLiteral("Wybierz status stada!"), QStringLiteral("ComboStatus"));
    if (d.rodzaj.isEmpty()) return OdmowaOstrzezenie(10, QStringLiteral("Wybierz rodzaj stada!"), QStringLiteral("ComboRodzaj"));
    // Empty class counts pass here, as they read as 0; only a text that is no number is refused.
    for (const PoleBudynku& p : PolaBudynku)
        if (!WartoscLiczby(d.*p.pole)) return OdmowaOstrzezenie(11, u8(p.nieLiczba), u8(p.nazwa));

    // The sows and boars are entered twice: lk is the joint field, s the sum of the two separate
    // fields. The checks below first bound them and then demand that they agree.
    const qint64 ogolem = w(d.ogolem), lk = w(d.lochKnur), s = w(d.loch) + w(d.knurow);
    // With 5 in the joint field, 4 sows and 2 boars, s is 6 and the save is refused. A joint field
    // that is empty or 0 is let through here and left to refusal 16.
    if (lk >= 1 && s > lk)
        return OdmowaOstrzezenie(
            12, QStringLiteral("Suma pól (liczba loch i liczba knurów) nie może być większa od pola liczby loch i knurów!") + Popraw,
            QStringLiteral("TextLochKnur"));
    // The joint field and the separate ones describe the same animals, so only the larger is
    // added. For 60 fatteners, lk 10, s 0, 20 piglets and 15 weaners the sum is 105, refused in a
    // herd of 100.
    if (w(d.tucznikow) + std::max(lk, s) + w(d.prosiat) + w(d.warchlakow) > ogolem)
        return OdmowaOstrzezenie(
            13, QStringLiteral("Suma prosiąt, warchlaków, tuczników, loch i knurów nie może być większa od liczby świń w stadzie ogółem!") +
                    Popraw,
            QStringLiteral("TextLochKnur"));
    // The building's count may stay empty at this point; refusal 18 asks for it only in
    // voivodeships 14 and 02.
    if (!d.wBudynku.isEmpty()) {
        if (!WartoscLiczby(d.wBudynku))
            return OdmowaOstrzezenie(14, QStringLiteral("Nieprawidłowa liczba świń w badanym budynku. Popraw!"),
                                     QStringLiteral("TextWBudynku"));
        if (w(d.wBudynku) > ogolem)
            return OdmowaOstrzezenie(
                14, QStringLiteral("Liczba świń w badanym budynku nie może być większa od liczby świń w stadzie ogółem!") + Popraw,
                QStringLiteral("TextWBudynku"));
    }
    // An empty building count becomes 0, so from here on any class count above 0 is refused by the
    // loop below.
    const qint64 wBudynku = w(d.wBudynku);
    for (const PoleBudynku& p : PolaBudynku)
        if (!(d.*p.pole).isEmpty() && w(d.*p.pole) > wBudynku)
            return OdmowaOstrzezenie(15, u8(p.ponadBudynek) + Popraw, u8(p.nazwa));
    // Works in both directions: a filled joint field without its parts is refused, and so are
    // parts without the joint field. SumaLochKnur yields the text that satisfies this check.
    if (s != lk)
        return OdmowaOstrzezenie(
            16,
            QStringLiteral("'Liczba loch i knurów w budynku' nie może być różna od sumy pól: 'Liczba loch w budynku' i "
                           "'Liczba knurów w budynku'!\nPopraw lub kliknij przycisk kalkulatora na poziomie pola: "
                           "'Liczba loch i knurów w budynku'"),
            QStringLiteral("TextLochKnur"));
    // Here s can stand for both entries, since they are equal by now. The sum must match exactly,
    // unlike the herd total above, which is only an upper bound: 30 + 5 + 10 + 5 passes for a
    // building of 50 and for no other figure.
    if (w(d.tucznikow) + s + w(d.prosiat) + w(d.warchlakow) != wBudynku)
        return OdmowaOstrzezenie(17, wspolne::KomunikatSumyBudynku(), QStringLiteral("TextTucznikow"));
    if (w14lub02) {
        // Both words compared below have eight letters, so a herd type with further text after the
        // word still matches; letter case counts.
        const QString rodzaj = d.rodzaj.left(8);
        if (rodzaj == QLatin1String("tuczarni")) {
            if (badanieNr == QLatin1String("3"))
                return OdmowaInformacja(18, QStringLiteral("W trzecim próbkobraniu nie należy badać tuczarni!") + Popraw,
                                        QStringLiteral("ComboRodzaj"));
            // The test is on the text and not on its value, so a typed "0" is refused as well; the
            // fatteners of a breeding herd are treated the same way below.
            if (!d.lochKnur.isEmpty())
                return OdmowaInformacja(18,
                                        QStringLiteral("W przypadku tuczarni nie możesz wpisać wartości do pola:\n"
                                                       "'Liczba loch i knurów w budynku'\nPole to powinno być puste!"),
                                        QStringLiteral("TextLochKnur"));
        } else if (rodzaj == QLatin1String("zarodowe") && !d.tucznikow.isEmpty()) {
            return OdmowaInformacja(18,
                                    QStringLiteral("W przypadku stad zarodowych nie możesz wpisać wartości do pola:\n"
                                                   "'Liczba tuczników w budynku'\nPole to powinno być puste!"),
                                    QStringLiteral("TextTucznikow"));
        }
        if (d.wBudynku.isEmpty())
            return OdmowaOstrzezenie(18, QStringLiteral("Wpisz liczbę świń w badanym budynku!"), QStringLiteral("TextWBudynku"));
        // One of the two fields has to be filled in, and a typed "0" is enough.
        if (d.lochKnur.isEmpty() && d.tucznikow.isEmpty())
            return OdmowaOstrzezenie(18, QStringLiteral("Wpisz liczbę loch i knurów i/lub liczbę tuczników!"),
                                     QStringLiteral("TextLochKnur"));
        // Called in the middle of the checks: refusals 19 and 20 can still follow, so a call does
        // not mean that the save will go through. With 120 pigs in the herd and 30 piglets it
        // passes 90, for which LimitProbek gives 12.
        if (!d.powtorne && liczMax) liczMax(ogolem - w(d.prosiat));
    }
    // The bar is searched through all the texts before the line break, so a seat holding both is
    // refused for the bar.
    for (const QString& znak : {QStringLiteral("|"), QStringLiteral("\r")}) {
        const QString podpis = NiedozwolonyZnakSiedzibyAuj(d, znak);
        if (podpis.isEmpty()) continue;
        return Odmowa{19, wspolne::OstrzezenieZnakuSiedziby(podpis, znak), {}, false};
    }
    // Asked only while the control is shown. The list has no empty entry, so leaving the choice
    // blank is refused too.
    if (d.pokazSzczepienie && !Szczepienia().contains(d.szczepienie))
        return OdmowaOstrzezenie(20, QStringLiteral("Wybierz pozycję z listy rozwijanej dla pola: Szczepienie"),
                                 QStringLiteral("ComboSzczepienie"));
    return std::nullopt;
}

QVariantMap KolumnySiedzibyAuj(const DaneSiedzibyAuj& d) {
    auto liczba = [](const QString& t) -> QVariant {
        const QString s = t.trimmed();
        // Keeps "not given" apart from a typed 0: WartoscLiczby alone would turn an empty field
        // into 0.
        if (s.isEmpty()) return QVariant();
        const auto v = WartoscLiczby(s);
        return v ? QVariant(*v) : QVariant();
    };
    QVariantMap w = wspolne::AdresSiedziby(d);
    // Added over the shared address columns; a column present in both takes the value given here.
    w.insert({{QStringLiteral("NrGospod"), d.nrGospod.trimmed()},
              {QStringLiteral("Uwagi"), d.uwagi.trimmed()},
              {QStringLiteral("Wolne"), d.wolne ? QStringLiteral("W") : QStringLiteral("U")},
              {QStringLiteral("Rodzaj"), d.rodzaj.trimmed()},
              {QStringLiteral("Status"), d.status.trimmed()},
              {QStringLiteral("Ogolem"), liczba(d.ogolem)},
              {QStringLiteral("Budynkow"), liczba(d.budynkow)},
              {QStringLiteral("BudynekNr"), d.budynekNr.trimmed()},
              {QStringLiteral("WBudynku"), liczba(d.wBudynku)},
              {QStringLiteral("LochKnur"), liczba(d.lochKnur)},
              {QStringLiteral("Tucznikow"), liczba(d.tucznikow)},
              {QStringLiteral("Loch"), liczba(d.loch)},
              {QStringLiteral("Knurow"), liczba(d.knurow)},
              {QStringLiteral("Prosiat"), liczba(d.prosiat)},
              {QStringLiteral("Warchlakow"), liczba(d.warchlakow)},
              {QStringLiteral("Powtorne"), d.powtorne ? QVariant(QStringLiteral("T")) : QVariant()}});
    // A column whose control is hidden is left out of the map altogether, not set to Null.
    if (d.pokazPowod) w.insert(QStringLiteral("StatusPowod"), d.statusPowod.trimmed());
    if (d.pokazSzczepienie) w.insert(QStringLiteral("Szczepienie"), d.szczepienie.trimmed());
    return w;
}

WynikSiedziby ZapiszSiedzibeAuj(const sql::Database& program, const sql::Database& stale, const DaneSiedzibyAuj& d,
                                qint64 partia, qint64 proponowany, std::optional<qint64> edytowany, bool sprawdzBudynek) {
    // Trimmed the same way as the columns written, so the duplicate test compares the texts that
    // will be stored.
    const QString nr = d.nrGospod.trimmed(), budynek = d.budynekNr.trimmed();
    wspolne::TestDuplikatu test;
    // The lambda refers to this call's local variables and must not be kept after the function
    // returns. Without sprawdzBudynek the test stays empty.
    if (sprawdzBudynek) test = [&](qint64 p) { return BudynekWPartii(program, p, nr, budynek, edytowany); };
    return wspolne::ZapiszSiedzibeZRejestrem(program, stale, d, KolumnySiedzibyAuj(d), partia, proponowany, edytowany,
                                             test);
}

// Each bound belongs to the lower step: 25 pigs give 6 samples, 26 give 12, and from 101 upwards
// the limit stays at 13.
int LimitProbek(qint64 n) {
    if (n <= 0) return 0;
    if (n <= 10) return 3;
    if (n <= 25) return 6;
    if (n <= 100) return 12;
    return 13;
}

// 4 sows and 2 boars give "6"; two zeros or two empty fields give an empty text, not "0", which
// refusal 16 reads as 0 again.
QString SumaLochKnur(const QString& loch, const QString& knurow) {
    const qint64 suma = WartoscLiczby(loch.trimmed()).value_or(0) + WartoscLiczby(knurow.trimmed()).value_or(0);
    return suma > 0 ? QString::number(suma) : QString();
}

}  // namespace tavrel::aujeszky
