/*
 * Feeds the Aujeszky visit source to the shared filling of the work table, then prices its lines,
 * so PrzygotujWyliczeniowy has to run before PrzeliczKwoty.
 */
#include "programmes/aujeszky/billing/rozliczenie_auj.h"

#include "programmes/billing/wizyty_stad.h"

namespace tavrel::rozliczenia::aujeszky {

bool PrzygotujWyliczeniowy(const sql::Database& robot, const OkresRozliczenia& p) {
    return PrzygotujWizytyStad(robot, p, ZrodloWizytAuj);
}

void PrzeliczKwoty(const sql::Database& robot, const Stawka& s1, const Stawka& s2, const Stawka& s6) {
    WyliczKwoty(robot, s1, s2, s6);
}

}  // namespace tavrel::rozliczenia::aujeszky
