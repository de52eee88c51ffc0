/*
 * Supplies the round-specific parts of reports whose walking and writing is done by shared
 * builders. The functions hand those builders lambdas that pick a sampling round from a batch,
 * class a result, or fill the extra columns of a line. The Opcja functions describe a whole report
 * as data, which Wykonaj runs step by step: headers, clearing, build, row checks and template.
 * Round order ties the parts together, since group numbers and the collective report's captions
 * both follow it.
 */
#include "programmes/summaries/budowy_swin.h"

#include "core/robocze.h"
#include "core/tekst.h"
#include "db/przeglad.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/raporty_swin.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/summaries/zbiory.h"

namespace tavrel::zestawienia {

using sql::Database;

// The lambda keeps its own copy of rundy because it is used after this call has returned.
GrupyIlosci GrupyRund(const QStringList& rundy) {
    return {.grup = int(rundy.size()),
            .grupa = [rundy](const sql::Row& p) { return int(rundy.indexOf(p.text(QStringLiteral("BadanieNr")))) + 1; },
            .brakGrupy = QStringLiteral(" brak numeru próbkobrania!"),
            .kolumnyProbek = {QStringLiteral("Wynik")},
            .probka =
                [](QHash<QString, qint64>& n, int g, const sql::Row& pr) {
                    // The order must follow the numbers KlasaWyniku returns, which have to lie
                    // within 0 to 3, because they index this array directly.
                    static const char* const klasy[] = {"Dod", "DodUjem", "Ujem", "Inne"};
                    const QString grupa = QString::number(g);
                    // A sample of class 2 in group 3 raises "Kl3Ujem" and "IloscZwierzat3". A key
                    // not yet in the hash starts from zero.
                    ++n[QStringLiteral("Kl") + grupa + QString::fromLatin1(klasy[KlasaWyniku(pr.text(QStringLiteral("Wynik")))])];
                    ++n[QStringLiteral("IloscZwierzat") + grupa];
                }};
}

// --- Collective report ----------------------------------------------------------------------

bool ZbiorczyRund(const Uklad& u, const Zadanie& z) {
    // The four control rounds, each reading the herd set of the round before it.
    return Zbiorczy(u, z,
                    {.kolumna = QStringLiteral("BadanieNr"),
                     .nazwy = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("M")},
                     .grupy = {0, 1, 2, 3},
                     .wczesniejsze = {-1, 0, 1, 2},
                     .kolumnyProbek = {QStringLiteral("NrKolczyka"), QStringLiteral("Wynik")},
                     .klasa = [](const sql::Row& pr) { return KlasaWyniku(pr.text(QStringLiteral("Wynik"))); }});
}

// --- Missing results, repeated herd seats --------------------------------------------------

QString SlowoRundyKontrolnej(const QString& kod) {
    // The range test relies on NrRundy numbering the control rounds 0 to 3 and the other rounds
    // outside that; a change in its numbering must be matched here.
    const int k = NrRundy(kod);
    return k >= 0 && k <= 3 ? SlowoRundy(kod) : QString(QLatin1String(""));
}

void WynikBrakRund(const Uklad& u, const Zadanie& z) {
    // The quoted name goes into both places of the condition, while the compared text is bound. IS
    // NULL needs its own test, because in SQL a comparison with NULL is never true.
    const QString wynik = Database::q(QStringLiteral("Wynik"));
    WynikBrak(u, z, Filtr{QStringLiteral("%1 IS NULL OR %1 = ?").arg(wynik), {QString(QLatin1String(""))}},
              [](QVariantMap& l, const sql::Row& p) {
                  // The remarks of the row go to UwagiBadanie, which leaves UwagiPartia free to
                  // carry the word of the round.
                  l.insert(QStringLiteral("UwagiBadanie"), p.value(QStringLiteral("Uwagi")));
                  l.insert(QStringLiteral("Wynik"), QString(QLatin1String("")));
                  l.insert(QStringLiteral("UwagiPartia"), SlowoRundyKontrolnej(p.text(QStringLiteral("BadanieNr"))));
              });
}

void StadoWielokrotnieRund(const Uklad& u, const Zadanie& z) {
    // The round goes into NaUzdrowieniu; the herd seat's own remarks stay as they are.
    SiedzibyWielokrotnie(u, z, KoniecLinii([](QVariantMap& l, const sql::Row& p, const SiedzibaMiesiaca& s) {
                             l.insert(QStringLiteral("NaUzdrowieniu"), p.value(QStringLiteral("BadanieNr")));
                             // The remarks come from the herd seat's row s.wiersz, while the round
                             // is read from p, so the two sources must not be swapped.
                             l.insert(QStringLiteral("UwagiPartiaG"), s.wiersz.value(QStringLiteral("Uwagi")));
                         }),
                         false);
}

// --- Options --------------------------------------------------------------------------------

Opcja OpcjaZbiorczaRund(const QString& choroba, std::function<void()> czyszczenie, std::function<void(const Zadanie&)> budowa) {
    // The seven header texts go by position: two empty ones after the title put the round captions
    // in places four to seven, in the order first, second, third, monitoring. An empty result is
    // not refused; Wykonaj inserts the "-" row in IloscStadZwBadan and the report still prints.
    // The clearing comes from the caller, unlike in the two options below.
    return {.nazwa = QStringLiteral("OptZbiorczy"),
            .naglowki =
                [choroba](const Zadanie&) {
                    return QStringList{QStringLiteral("RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH W KIERUNKU ") + choroba,
                                       QString(),
                                       QString(),
                                       QStringLiteral("BADANIE PIERWSZE"),
                                       QStringLiteral("BADANIE DRUGIE"),
                                       QStringLiteral("BADANIE TRZECIE"),
                                       QStringLiteral("MONITORING")};
                },
            .czyszczenie = std::move(czyszczenie),
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .tabelaZaslepki = QStringLiteral("IloscStadZwBadan"),
            .zaslepka = {{QStringLiteral("PIW"), QStringLiteral("-")}},
            .rozliczane = {QStringLiteral("IloscStadZwBadan")},
            .szablon = QStringLiteral("AujZbiorczy")};
}

Opcja OpcjaSzczegoluRund(const QString& choroba, std::function<void(const Zadanie&)> budowa) {
    return {.nazwa = QStringLiteral("OptSzczegolDodWat"),
            .naglowki =
                [choroba](const Zadanie&) {
                    // The disease name is captured by value because the option keeps this function
                    // after the call. The herd count is taken when the header is written, and
                    // naglowekPoBudowie puts that after the build; written earlier, it could not
                    // count the rows of this run.
                    return QStringList{QStringLiteral("RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH I WĄTPLIWYCH W KIERUNKU ") + choroba,
                                       QStringLiteral("Ilość stad: ") + QString::number(StadaWSzczegole())};
                },
            .naglowekPoBudowie = true,
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .wymaganeWiersze = QStringLiteral("SerWynik"),
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablon = QStringLiteral("AujSzczegolDodWat")};
}

// Nothing in this header depends on the rows, so it is written before the build. SerWynik is named
// twice for separate steps: with no rows in it the run stops with the no-data message, otherwise
// the table is passed to SztucznyRuch before the report is handed over.
Opcja OpcjaWynikBrakRund(const QString& choroba, std::function<void(const Zadanie&)> budowa) {
    return {.nazwa = QStringLiteral("OptWynikBrak"),
            .naglowki =
                [choroba](const Zadanie&) {
                    return QStringList{QStringLiteral("RAPORT BRAKUJĄCYCH WYNIKÓW W KIERUNKU ") + choroba, QStringLiteral("Próbkobranie")};
                },
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .wymaganeWiersze = QStringLiteral("SerWynik"),
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablon = QStringLiteral("AujWynikBrak")};
}

}  // namespace tavrel::zestawienia
