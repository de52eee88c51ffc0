/*
 * Drives a settlement list from its locality filter to its printed bill. The filter is filled from
 * the work table in BazaRobot, and the text chosen in it then decides which rows the list is bound
 * to and how a printout is narrowed. The bill frame takes its own path: its boxes are checked, the
 * print is prepared in the database, and only then is the report started. Functions that catch a
 * Blad show it and return normally, so their callers do not learn of the failure.
 */
#include "programmes/billing/lista_rozliczenia.h"

#include "core/globals.h"
#include "core/tabele.h"
#include "db/tabele.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/ramka_rachunku.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/billing/wydruk_rachunku.h"
#include "programmes/billing/zapis_rachunku.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/common/okna_zewnetrzne.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace tavrel::rozliczenia {

namespace {
}

// There is no catch here, so a database error reaches the caller. Clearing and refilling change
// the combo's current index, so a slot connected to that signal can run before the list is
// complete.
void WypelnijMiejscowosci(QComboBox* miejscowosci) {
    const sql::Database& robot = g().BazaRobot;
    SztucznyRuch(robot, db::TabelaWyliczen);
    PrzygotujMiejscowosci(robot);
    SztucznyRuch(robot, QStringLiteral("MiejscowoscTMP"));
    miejscowosci->clear();
    miejscowosci->addItem(WszystkieMiejscowosci);
    WypelnijCombo(miejscowosci, robot, QStringLiteral("MiejscowoscTMP"), QStringLiteral("MIEJSCOWOSCPOBR"), QString(), QString(),
                  WszystkieMiejscowosci);
    miejscowosci->setCurrentText(WszystkieMiejscowosci);
}

void PokazMiejscowosc(wspolne::ZrodloDanych& dane, const QString& miejscowosc, const QString& kolejnosc) {
    try {
        const sql::Database& robot = g().BazaRobot;
        // The "wszystkie..." item is a label and not a stored locality, so it must become an empty
        // condition; compared as a value it would match only rows holding that very text.
        if (miejscowosc == WszystkieMiejscowosci) dane.powiaz(robot, db::TabelaWyliczen, {}, {}, kolejnosc);
        else dane.powiaz(robot, db::TabelaWyliczen, QStringLiteral("MIEJSCOWOSCPOBR = ?"), {miejscowosc}, kolejnosc);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Miejscowość"));
    }
}

// Unlike PokazMiejscowosc this gives "wszystkie..." no special meaning, so pass a real locality.
// Errors go to the caller.
QList<sql::Row> WierszeMiejscowosci(const QString& miejscowosc) {
    return g().BazaRobot.select(QStringLiteral("SELECT * FROM ") + db::TabelaWyliczen + QStringLiteral(" WHERE MIEJSCOWOSCPOBR = ? ORDER BY DataPobr, NRGOSPOD"),
                                {miejscowosc});
}

void ZwolnijListe(wspolne::ZrodloDanych& dane) {
    try {
        // A condition that is never true leaves the source bound to no rows.
        dane.powiaz(g().BazaRobot, db::TabelaWyliczen, QStringLiteral("1 = 0"), {}, {});
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Zamknij"));
    }
}

// The title is appended to, so call this once per report. The vet changes only the title; the rows
// are narrowed by locality alone.
void ZawezZestawienie(report::Report& r, const QString& miejscowosc, const wspolne::ZrodloDanych& dane, const QString& lekarz) {
    if (miejscowosc != WszystkieMiejscowosci) {
        r.selection = QStringLiteral("MIEJSCOWOSCPOBR = ?");
        // The value comes from the current row of `dane`, not from `miejscowosc`, so the list must
        // stand on a row of the chosen locality.
        r.params = {dane.tekst(QStringLiteral("MIEJSCOWOSCPOBR"))};
        r.title += QStringLiteral(", MIEJSCOWOŚĆ: ") + miejscowosc;
    }
    if (lekarz != WszyscyLekarze) r.title += QStringLiteral(", LEKARZ: ") + lekarz;
}

void PrzelaczRamke(QAbstractButton* przycisk, QWidget* ramka, bool brakDanych, const QString& komunikat,
                   const std::function<void(bool)>& klawisze) {
    // Tested before visibility, so without data a frame already open stays open.
    if (brakDanych) {
        PokazOstrzezenie(QStringLiteral("Brak danych do rachunku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    if (ramka->isVisible()) {
        ramka->hide();
        klawisze(true);
        return;
    }
    if (!komunikat.isEmpty()) PokazInfo(komunikat, QStringLiteral("INFORMACJA"));
    ramka->show();
    // The order matters: the callback switches the buttons off, then `przycisk` is enabled again,
    // since pressing it is what closes the frame.
    klawisze(false);
    przycisk->setEnabled(true);
}

void PokazBladSzkicuRachunku() {
    const Blad b = biezacyBlad();
    PokazInfo(QStringLiteral("Rachunek! ") + NumerIOpis(b), QStringLiteral("EKSPORT DO PLIKU"));
}

void DrukujRachunekRamki(RamkaRachunku& ramka, const OpisWydruku& opis, QWidget* rodzic) {
    if (!GodzinyDoZapisu(rodzic)) return;
    // The amounts are settled before SprawdzRazem so that the check sees the boxes as they will be
    // printed.
    ramka.ustalKwoty();
    if (const auto o = SprawdzRazem(ramka, RamkaRachunku::czesciRazem())) {
        PokazOdmowe(rodzic, *o);
        return;
    }
    try {
        // A false result ends the print with no message from here.
        if (!PrzygotujWydrukRachunku(g().BazaRobot, g().BazaStale, ramka, opis)) return;
        SztucznyRuch(g().BazaRobot, QStringLiteral("Rachunek"));
        wspolne::UruchomRaport({SzablonRachunku(ramka.tekst(QStringLiteral("RodzajRachunku"))), QString(), {}, {}}, rodzic);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Drukowanie rachunku"));
    }
}

void ZapamietajRamke(const RamkaRachunku& ramka) {
    auto t = [&](const char* pole) { return ramka.tekst(QString::fromLatin1(pole)); };
    // These settings go to BazaStale, while the list's rows live in BazaRobot.
    try {
        ZapamietajUstawieniaRachunku(g().BazaStale, t("TextDniaM"), t("TextW"), t("TextDojazdStawka"),
                                     {t("TextNazZuzLek1"), t("TextNazZuzLek2"), t("TextNazZuzLek3")});
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Zapamiętanie danych rachunku"));
    }
}

}  // namespace tavrel::rozliczenia
