/*
 * Reads the Aujeszky result lines by filling in a layout (marker, padding, field numbers, matching
 * rules) and leaving the parsing and writing to the shared reader in wspolne. The header is looked
 * up first; the caller then passes the position after it as `od`.
 */
#include "programmes/aujeszky/wyniki_auj.h"

#include "core/exchange/linie.h"
#include "programmes/common/wyniki_w_probkach.h"

namespace tavrel::aujeszky {

NaglowekWynikowAuj ZnajdzNaglowekWynikowAuj(const QStringList& linie) {
    return wspolne::ZnajdzNaglowekWynikowPartii(linie, ZnacznikWynikowAuj, SeparatoryWynikowAuj);
}

WczytaneWynikiAuj WczytajWynikiAuj(const sql::Database& baza, const QStringList& linie, int od, DopasowanieWynikow d) {
    // One flag switches three layout settings together; changing one alone would mix the two ways
    // of matching.
    const bool poBudynku = d == DopasowanieWynikow::PoBudynku;
    wspolne::UkladWynikowWProbkach u;
    u.znacznik = ZnacznikWynikowAuj;
    u.separatory = SeparatoryWynikowAuj;
    u.wybor = poBudynku ? wspolne::WyborSiedziby::BudynekIMiejsce : wspolne::WyborSiedziby::Pierwsza;
    u.poNrProbki = poBudynku;
    u.pustyPoczatekOdmawia = poBudynku;
    u.wyniki = {{8, QStringLiteral("Elisa")}, {9, QStringLiteral("Wynik")}, {2, QStringLiteral("NieBadaj"), true}};
    u.poleUwag = 10;
    const wspolne::WynikiWProbkach r = wspolne::WczytajWynikiWProbkach(baza, linie, od, u);
    WczytaneWynikiAuj w;
    // There is no default: an end state without a case here would leave koniec at its initial
    // KoniecDanych.
    switch (r.koniec) {
    case wspolne::WynikiWProbkach::KoniecDanych: w.koniec = WczytaneWynikiAuj::KoniecDanych; break;
    case wspolne::WynikiWProbkach::BrakSiedziby: w.koniec = WczytaneWynikiAuj::BrakSiedziby; break;
    case wspolne::WynikiWProbkach::UszkodzonaLinia: w.koniec = WczytaneWynikiAuj::UszkodzonaLinia; break;
    }
    w.partia = r.partia;
    w.partie = r.partie;
    w.nrGospod = r.nrGospod;
    w.zapisane = r.zapisane;
    return w;
}

// Wynik alone is asked about, so a sample's Elisa value does not count.
bool KompletWynikowAuj(const sql::Database& baza, qint64 partia) {
    return wspolne::KompletWProbkach(baza, partia, {QStringLiteral("Wynik")});
}

}  // namespace tavrel::aujeszky
