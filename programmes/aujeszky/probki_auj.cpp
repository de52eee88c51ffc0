/*
 * Checks one sample, turns it into columns and writes it to Badanie, and also limits and renumbers
 * the samples of a herd seat. Each check is a small function of one signature, and KontroleProbki
 * puts them in the order in which SprawdzProbkeAuj runs them. Most of them delegate to rules in
 * wspolne, passing their own number so that the refusal carries it. Later checks may rely on
 * earlier ones having passed, so the order is part of the logic. Saving goes from ProbkaAuj
 * through KolumnyProbkiAuj to the shared write.
 */
#include "programmes/aujeszky/probki_auj.h"

#include "core/tekst.h"
#include "platform/dateformat.h"
#include "programmes/common/partie.h"
#include "programmes/common/probki.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/liczby.h"

namespace tavrel::aujeszky {


namespace {

// Used as the line break inside the message texts.
const QString CR = QStringLiteral("\r");

// Whether the dictionary holds the value, letter case ignored.
bool wSlowniku(const sql::Database& stale, const QString& tabela, const QString& kolumna, const QString& wartosc) {
    // Table and column names cannot be bound as parameters, so they are quoted into the text. The
    // whole column is fetched and compared in memory, which gives Qt's case-insensitive comparison
    // for Polish letters too.
    const auto wiersze = stale.select(QStringLiteral("SELECT %1 FROM %2").arg(sql::Database::q(kolumna), sql::Database::q(tabela)));
    for (const sql::Row& r : wiersze)
        if (r.value(0).toString().compare(wartosc, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::optional<Odmowa> k01Znak(const ProbkaAuj& p, const KontekstProbkiAuj&) { return wspolne::OdmowaZnaku(ZnakWProbce(p), 1); }

std::optional<Odmowa> k02NrStado(const ProbkaAuj& p, const KontekstProbkiAuj&) { return wspolne::NrStadoCalkowity(p, 2); }

std::optional<Odmowa> k03NrProbki(const ProbkaAuj& p, const KontekstProbkiAuj&) { return wspolne::NrProbkiCalkowity(p, 3); }

std::optional<Odmowa> k04Wiek(const ProbkaAuj& p, const KontekstProbkiAuj&) { return wspolne::WiekLiczbowy(p, 4); }

std::optional<Odmowa> k05Gatunek(const ProbkaAuj& p, const KontekstProbkiAuj& k) {
    // The empty test trims but the dictionary lookup does not. A text of blanks asks for a choice,
    // while a valid name with a blank after it is refused as incorrect.
    if (p.gatunek.trimmed().isEmpty())
        return OdmowaInformacja(5, QStringLiteral("Wybierz gatunek!"), QStringLiteral("ComboGatunek"));
    if (!wSlowniku(k.stale, QStringLiteral("GATUNEK"), QStringLiteral("NazGatunek"), p.gatunek))
        return OdmowaInformacja(5, QStringLiteral("Wybierz prawidłowy gatunek!"), QStringLiteral("ComboGatunek"));
    return {};
}

std::optional<Odmowa> k06Plec(const ProbkaAuj& p, const KontekstProbkiAuj& k) {
    if (p.plec.trimmed().isEmpty()) return OdmowaInformacja(6, QStringLiteral("Wybierz płeć!"), QStringLiteral("ComboPlec"));
    // Compared like the species: letter case is ignored, surrounding blanks are not.
    if (!wSlowniku(k.stale, QStringLiteral("PLEC"), QStringLiteral("NazPLEC"), p.plec))
        return OdmowaInformacja(6, QStringLiteral("Wybierz prawidłową płeć!"), QStringLiteral("ComboPlec"));
    return {};
}

std::optional<Odmowa> k07WiekPusty(const ProbkaAuj& p, const KontekstProbkiAuj&) { return wspolne::WiekWpisany(p, 7); }

std::optional<Odmowa> k08Jednostka(const ProbkaAuj& p, const KontekstProbkiAuj&) { return wspolne::TypWiekuWybrany(p, 8); }

std::optional<Odmowa> k09Tygodnie(const ProbkaAuj& p, const KontekstProbkiAuj&) { return wspolne::WiekWTygodniach(p, 9); }

std::optional<Odmowa> k10Lata(const ProbkaAuj& p, const KontekstProbkiAuj&) { return wspolne::WiekWLatach(p, 10); }

std::optional<Odmowa> k11Mlode(const ProbkaAuj& p, const KontekstProbkiAuj&) {
    // Any age given in "tyg" is refused here, whatever its number. In "m-c", 2 is refused and 3
    // passes; other units pass untouched. The age is dereferenced without a test, so this check
    // has to stay behind the ones that establish that the age is filled in and numeric.
    if (p.wiekTyp != QLatin1String("tyg") && !(p.wiekTyp == QLatin1String("m-c") && *wspolne::LiczbaWieku(p.wiek) < 3)) return {};
    return OdmowaInformacja(11,
                            QStringLiteral("Świnie poniżej 12 tygodnia życia nie  podlegają badaniu!") + CR +
                                QStringLiteral("Popraw wiek!"),
                            QStringLiteral("TextWiek"));
}

std::optional<Odmowa> k12KodDlugi(const ProbkaAuj& p, const KontekstProbkiAuj& k) { return wspolne::KodNieZaDlugi(p, k.nowa, 12); }

wspolne::KontekstProbki wspolny(const KontekstProbkiAuj& k) {
    // Filled by position, so the order must follow the fields of wspolne::KontekstProbki. The
    // dictionaries are not passed on; the shared checks get the month's database alone.
    return {k.baza, k.partia, k.partiaG, k.nowa, k.staryNrStado, k.staryNrProbki, k.staryKodKreskowy, std::nullopt};
}

std::optional<Odmowa> k13KodWMiesiacu(const ProbkaAuj& p, const KontekstProbkiAuj& k) {
    // Checks 13 to 15 need the database and the old values from the context, so that an edited
    // sample can be told from a new one.
    return wspolne::KodWMiesiacu(p.kodKreskowy, wspolny(k), 13);
}

std::optional<Odmowa> k14NrStadoWSiedzibie(const ProbkaAuj& p, const KontekstProbkiAuj& k) {
    return wspolne::NrStadoWSiedzibie(p.nrStado, wspolny(k), 14);
}

std::optional<Odmowa> k15NrProbkiWPartii(const ProbkaAuj& p, const KontekstProbkiAuj& k) {
    return wspolne::NrProbkiWPartii(p.nrProbki, wspolny(k), 15);
}

std::optional<Odmowa> k16Objawy(const ProbkaAuj& p, const KontekstProbkiAuj&) {
    // With the list hidden the value is not examined at all. When shown, the text must match an
    // entry exactly, including letter case.
    if (!p.pokazObjawy || ObjawyChorobowe().contains(p.objawy)) return {};
    return OdmowaOstrzezenie(16, QStringLiteral("Wybierz pozycję z listy rozwijanej dla pola: Objawy chorobowe"),
                             QStringLiteral("ComboObjawy"));
}

}  // namespace

QStringList WynikiElisa() { return {QStringLiteral("ujemny"), QStringLiteral("dodatni"), QStringLiteral("wątpliwy")}; }
// Serves as the permitted set for check 16, so an entry removed here can no longer be saved while
// the list is shown.
QStringList ObjawyChorobowe() {
    return {QStringLiteral("brak"),         QStringLiteral("brak danych"),
            QStringLiteral("gorączka"),     QStringLiteral("nie dotyczy"),
            QStringLiteral("nieswoiste"),   QStringLiteral("ronienie"),
            QStringLiteral("typowe"),       QStringLiteral("zapalenie gruczołu mlekowego"),
            QStringLiteral("zapalenie płuc"), QStringLiteral("zapalenie stawów"),
            QStringLiteral("zapalenie zatok")};
}

QString ZnakWProbce(const ProbkaAuj& p) {
    return wspolne::PodpisZeZnakiem({{QStringLiteral("Gatunek"), p.gatunek},
                                     {QStringLiteral("Nr kolczyka"), p.nrKolczyka},
                                     {QStringLiteral("Pleć"), p.plec},
                                     {QStringLiteral("Wiek"), p.wiek},
                                     {QStringLiteral("Uwaga"), p.uwagi}});
}

const QList<KontrolaProbki>& KontroleProbki() {
    // Entry i holds check i + 1. A check inserted in the middle would break that link and the
    // numbers passed inside the functions.
    static const QList<KontrolaProbki> k{k01Znak,        k02NrStado,  k03NrProbki,     k04Wiek,
                                         k05Gatunek,     k06Plec,     k07WiekPusty,    k08Jednostka,
                                         k09Tygodnie,    k10Lata,     k11Mlode,        k12KodDlugi,
                                         k13KodWMiesiacu, k14NrStadoWSiedzibie, k15NrProbkiWPartii, k16Objawy};
    return k;
}

std::optional<Odmowa> SprawdzProbkeAuj(const ProbkaAuj& p, const KontekstProbkiAuj& k) {
    // Later checks do not run after a refusal, which spares database lookups for a sample that
    // already fails on its texts.
    for (const KontrolaProbki& kontrola : KontroleProbki())
        if (auto o = kontrola(p, k)) return o;
    return std::nullopt;
}

QVariantMap KolumnyProbkiAuj(const ProbkaAuj& p, const KontekstProbkiAuj& k) {
    QVariantMap w = wspolne::KolumnyProbkiSwini(p, wspolny(k));
    // Inserting a map replaces keys that already exist, so these two values win over any the
    // shared columns might hold.
    w.insert({{QStringLiteral("Elisa"), p.elisa}, {QStringLiteral("Wynik"), p.wynik}});
    // When the list is hidden the column is missing from the map, so this map does not ask for a
    // stored value to be cleared.
    if (p.pokazObjawy) w.insert(QStringLiteral("ObjawyChorobowe"), p.objawy.trimmed());
    return w;
}

WynikProbki ZapiszProbkeAuj(const ProbkaAuj& p, const KontekstProbkiAuj& k, std::optional<qint64> edytowany) {
    // The full list of checks is not run here; SprawdzProbkeAuj has to come first.
    return wspolne::ZapiszProbkeSwini(p, wspolny(k), KolumnyProbkiAuj(p, k), edytowany);
}

std::optional<Odmowa> LimitDodania(const QString& kodAktywny, const QString& powtorne, const QString& maxIlPr,
                                   const QString& ogolem, int ile) {
    const QString woj = wspolne::Wojewodztwo(kodAktywny);
    const auto najwiecej = CalkowitaWpisana(maxIlPr, Gramatyka::Przecinkowa);
    // The 0 is never compared, since the condition below also requires najwiecej to hold a value.
    // A maximum that is empty or not a number therefore sets no limit.
    const qint64 m = najwiecej.value_or(0);
    // ile counts the samples already there, hence >=: with a maximum of 10, the tenth can be added
    // at ile 9 and the eleventh is refused at ile 10. The refusals use number 0 because they lie
    // outside the numbered checks.
    if ((woj == QLatin1String("14") || woj == QLatin1String("02")) && powtorne != QLatin1String("T") && najwiecej && ile >= m)
        return OdmowaInformacja(0, QStringLiteral("Maksymalna ilość próbek do pobrania w edytowanej siedzibie stada wynosi: ") +
                                       QString::number(m) + CR + QStringLiteral("Przerywam dodawanie!"));
    // Applies in every voivodeship and to repeat tests as well. A filled herd size that is not a
    // number counts as 0 and so refuses even the first sample.
    if (!ogolem.trimmed().isEmpty() && ile >= CalkowitaWpisana(ogolem, Gramatyka::Przecinkowa).value_or(0))
        return OdmowaInformacja(0, QStringLiteral("Nie można pobrać więcej próbek niż stan pogłowia świń w stadzie ogółem: ") +
                                       ogolem.trimmed() + CR + QStringLiteral("Przerywam dodawanie!"));
    return std::nullopt;
}

void PrzenumerujProbki(const sql::Database& baza, const QList<qint64>& id, int nrStado, int nrProbki) {
    baza.transaction([&] {
        // Both counters advance once per row: ids 7 and 9 from 3 and 12 become 3/12 and 4/13. The
        // transaction keeps a failure midway from leaving half the rows with new numbers.
        for (qint64 i : id)
            baza.update(QStringLiteral("Badanie"), i,
                        {{QStringLiteral("NrStado"), nrStado++}, {QStringLiteral("NrProbki"), nrProbki++}});
    });
}

}  // namespace tavrel::aujeszky
