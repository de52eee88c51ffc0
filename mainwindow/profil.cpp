/*
 * Turns the district code into display rules and keeps the monthly reminder's state. The rules
 * depend on their arguments alone, while the reminder and the office lookup work on the constants
 * database held in g(). The caller decides whether the reminder applies; here only its stored date
 * is tested.
 */
#include "mainwindow/profil.h"

#include "core/globals.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel::glowne {

namespace {
const QString Klucz = QStringLiteral("SendInfoGr");
}  // namespace

// A code shorter than two characters comes back whole, so an empty one matches no regional rule.
QString Wojewodztwo(const QString& kodPowiatu) { return kodPowiatu.left(2); }

bool WojewodztwoAsf(const QString& kodPowiatu) {
    const QString woj = Wojewodztwo(kodPowiatu);
    return woj == QLatin1String("28") || woj == QLatin1String("20") || woj == QLatin1String("06");
}

Profil ProfilRegionalny(const QString& kodPowiatu, bool uzytkownikPIW) {
    const QString woj = Wojewodztwo(kodPowiatu);
    Profil p;
    p.planyPrzygotowania = uzytkownikPIW;
    p.pustyProtokol = woj == QLatin1String("30");
    p.przypomnienieGr = uzytkownikPIW && woj == QLatin1String("14");
    p.nazwaUrzedu = woj == QLatin1String("14");
    return p;
}

bool PrzypomnienieNalezne(const QString& param1, const QDate& dzis) {
    const auto z = CzytajDate(param1);
    if (!z) return false;
    const QDate d = *z;
    // Counts whole months, so the day is ignored: 31.12.2023 gives 24288 and 01.01.2024 gives
    // 24289, due after one day, while 01.01.2024 is not due on 31.01.2024.
    return d.year() * 12 + d.month() < dzis.year() * 12 + dzis.month();
}

void PrzypomnienieGr(const QDate& dzis) {
    const sql::Database& b = g().BazaStale;
    const auto pokaz = [] {
        PokazInfo(QStringLiteral("Przypomnienie o wysłaniu do DAD danych dotyczących\n"
                                 "badań gruźlicy wykonanych w poprzednim miesiącu!"),
                  QStringLiteral("INFORMACJA"));
    };
    const auto wiersz = b.first(QStringLiteral("SELECT %1, PARAM1 FROM PARAMETRY WHERE KLUCZ = ?").arg(b.idSelect()), {Klucz});
    if (!wiersz) {
        b.insert(QStringLiteral("PARAMETRY"), {{QStringLiteral("KLUCZ"), Klucz}, {QStringLiteral("PARAM1"), dataTekst(dzis)}});
        pokaz();
        return;
    }
    if (!PrzypomnienieNalezne(wiersz->text(QStringLiteral("PARAM1")), dzis)) return;
    pokaz();
    // Written after the box, so if this throws the old date stays and the reminder is still due at
    // the next call.
    b.update(QStringLiteral("PARAMETRY"), wiersz->value(sql::Wiersz).toLongLong(),
             {{QStringLiteral("PARAM1"), dataTekst(dzis)}});
}

QString NazwaAktywnegoUrzedu(const QString& kodPowiatu) {
    // Matches the full code, not just its voivodeship part.
    const auto w = g().BazaStale.first(QStringLiteral("SELECT Miasto FROM PIW WHERE IDPIW = ?"), {kodPowiatu});
    if (!w) return {};
    return QStringLiteral("  PIW ") + w->text(QStringLiteral("Miasto"));
}

}  // namespace tavrel::glowne
