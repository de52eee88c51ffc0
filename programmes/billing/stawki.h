// Rates of the billing windows: one row per programme in the key/value table PARAMETRY of
// the constants database, its texts exactly as typed (the first head in PARAM1, heads 2 to
// 5 in PARAM2, heads above 5 in KOMENT, the lowest fee of a bill in PARAM5), and the tiers
// by which a herd visit's heads are paid.
#pragma once
#include "platform/sql/database.h"
#include "platform/sql/poprawki.h"
#include "platform/kwoty.h"
#include "programmes/billing/kwota.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tavrel::rozliczenia {

// The four rate texts of a programme as the rate boxes hold them.
struct Stawki {
    QString za1;        // the first head of a herd visit
    QString za2;        // each of heads 2 to 5
    QString za6;        // each head above the 5th
    QString nizszeNiz;  // the lowest fee of a bill
    bool operator==(const Stawki&) const = default;
};

// A row that is missing is created with these texts.
inline const Stawki StawkiDomyslne{QStringLiteral("23,40"), QStringLiteral("7,02"), QStringLiteral("5,304"),
                                   QStringLiteral("34,00")};

// The first row of the key; a missing row is added with the defaults, which come back.
// A Null rate reads as "", an empty lowest fee as "34,00" (the row is not changed).
// Errors (Blad) go to the caller.
// `odczyt`, the rates window's holder of what it read, is given the row read: the window's
// save compares with it.
Stawki WczytajStawki(const sql::Database& stale, const QString& klucz, sql::WierszeOdczytane* odczyt = nullptr);
// Writes the four texts into the first row of the key, adding the row when there is none.
void ZapiszStawki(const sql::Database& stale, const QString& klucz, const Stawki& s);

// The boxes of a rates window showing the rates of `klucz` (those the window has), given to
// the window's holder of what it read: a refused save names each rate as the clerk reads its
// box; the lowest fee, an amount of money, takes no third place as it is typed (MiejscaKwot).
void PolaStawek(sql::WierszeOdczytane& odczyt, const QString& klucz, QWidget* za1, QWidget* za2, QWidget* za6,
                QWidget* nizszeNiz = nullptr);

// A rates window's save as its "Zapamiętaj aktualnie ustawione stawki" runs it, and as the
// Tak of its price-list question runs it: `zapis` (false when the window refused its rates
// with its own message; errors raised) run as a save that repeats itself after a refused
// correction (ZapisPonawiany, the box titled as `okno`), any other error shown under
// `tytul`. Whether the rates were stored.
bool ZapamietajStawki(const std::function<bool()>& zapis, const QString& tytul, const QWidget* okno);
// Whether the last such save of the window `okno` stored nothing (refused, a lost link, a
// database held by another workstation): what its boxes show is not what is stored, and its
// price-list question is asked again at the settlement's next start.
bool StawkiNiezapisane(const QWidget* okno);
// The window `okno` has read its rates from the database again: its boxes show what is
// stored, and its last failed save no longer asks the question again.
void StawkiOdczytane(const QWidget* okno);

// A programme paid by three rates and no lowest fee keeps them in PARAM1, PARAM2 and KOMENT
// of its first row (za1, za2, za6; PARAM5 is not written). A missing row is added with
// `domyslne`, which come back; a Null rate reads as "". Errors (Blad) go to the caller.
Stawki WczytajTrzyStawki(const sql::Database& stale, const QString& klucz, const Stawki& domyslne,
                         sql::WierszeOdczytane* odczyt = nullptr);
void ZapiszTrzyStawki(const sql::Database& stale, const QString& klucz, const Stawki& s);

// A programme paid by one rate keeps it alone in PARAM1 of its first row (no other column
// is written). A missing row is added with `domyslna`, which comes back; a Null rate
// reads as "". Errors (Blad) go to the caller.
QString WczytajStawke(const sql::Database& stale, const QString& klucz, const QString& domyslna,
                      sql::WierszeOdczytane* odczyt = nullptr);
void ZapiszStawke(const sql::Database& stale, const QString& klucz, const QString& stawka);

// One tier of a herd visit: its amount (none when the tier does not apply) and its mark,
// the number of heads, "*" and the rate as typed ("4*7,02", znak_progu.h).
struct Prog {
    std::optional<Kwota> kwota;
    QString znak;
};
struct Progi {
    Prog p1, p2, p6;
    Kwota razem() const;
};

// What a rates window's box takes: a number of up to four places and four whole digits,
// zero and negative ones too (the rates windows refuse only what is no number).
inline constexpr MiaraKwoty MiaraStawek{4, 4, 0, true};

// A rate as typed and its value.
struct Stawka {
    QString tekst;
    Kwota wartosc;
    // None when the text is no rate a rates window takes (MiaraStawek): letters, an
    // exponent, more places or digits. "-0" is the rate 0, taken alike in every rates window
    // and kept as typed.
    static std::optional<Stawka> z(const QString& tekst);
    static bool czyStawka(const QString& tekst) { return z(tekst).has_value(); }
};

// The tiers of `n` heads: the first head at rate 1, heads 2 to 5 at rate 2, the rest at
// rate 6; no tier for n = 0.
Progi LiczProgi(int n, const Stawka& s1, const Stawka& s2, const Stawka& s6);

// The pig programmes' tier rates of each price list, before and from 11 August 2022, as
// texts (the lowest fee is no part of them).
inline const Stawki CennikSwinPoprzedni{QStringLiteral("19,50"), QStringLiteral("5,85"), QStringLiteral("4,42"), {}};
inline const Stawki CennikSwinNowy{QStringLiteral("23,40"), QStringLiteral("7,02"), QStringLiteral("5,304"), {}};
// Whether the three tier boxes hold exactly (as texts) the rates of the list.
bool CzyCennik(const Stawki& cennik, const Stawki& pola);

// What a rates window's lowest fee takes: an amount of money, two places (the bills write it
// into their services), zero and negative ones too as its rates.
inline constexpr MiaraKwoty MiaraNajnizszej{2, 4, 0, true};

// The message of a rate box that is no number, in the order of the boxes (first head,
// heads 2 to 5, above 5, the lowest fee).
const QString& BladStawki(int pole);
// The refusal of a rates window's box `pole` (0 to 2 the tiers' rates, 3 the lowest fee)
// holding `tekst`, the box captioned `podpis`; empty when the box takes it. A rate that is no
// rate and a lowest fee that is no number are refused by BladStawki; a lowest fee of more
// places or digits than an amount of money has in the words every box of money refuses it
// with, by its caption (OpisWadyKwoty).
QString OdmowaStawki(int pole, const QString& tekst, const QString& podpis);
// The first of the three tier rate texts (1 to 3) that is no number; 0 when all are.
int PierwszaBlednaStawka(const Stawki& s);

}  // namespace tavrel::rozliczenia
