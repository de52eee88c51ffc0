/*
 * Fills a herd-seat frame from its herd number, either when the number's box is left or after a
 * pick from the plan or the register. A found seat goes into the boxes first, and the focus is
 * chosen afterwards. The two look-ups on leaving share one guard, the window's flag that spares
 * the first leave after an edit. Look-up errors end in the same message box and leave the boxes as
 * they stood at that moment.
 */
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/okna_zewnetrzne.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "programmes/common/zrodlo_danych.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

namespace tavrel::wspolne {

namespace {

// The owner and the address a register found take their boxes' first characters; the herd
// number goes in whole (a longer one is the save's to refuse).
void wpiszPoczatek(QLineEdit* pole, const QString& tekst) { pole->setText(tekst.left(DlugoscPola(pole))); }

}  // namespace

// The lambda holds its own copies of the error and the text, so the box can be built whenever
// PokazBladWAkcie calls it, even after the caller's catch block has ended.
void PokazBladPobrania(const Blad& b, const QString& tekst) {
    PokazBladWAkcie(b, [b, tekst] {
        PokazInfo(tekst + NumerIOpis(b), QStringLiteral("POBIERANIE DANYCH"));
    });
}

void WpiszSiedzibe(const PolaSiedziby& p, const QString& nrGospod, const QString& wlasciciel,
                   const QString& miejscowosc, const QString& nrPosesja) {
    p.nrGospod->setText(nrGospod);
    wpiszPoczatek(p.wlasciciel, wlasciciel);
    wpiszPoczatek(p.miejscowosc, miejscowosc);
    wpiszPoczatek(p.nrPosesja, nrPosesja);
}

void SzukajNumeruSiedziby(const PolaSiedziby& p, bool& numerZEdycji, const std::function<bool(const QString&)>& znajdz,
                          const QEvent* wyjscie) {
    const QString nr = p.nrGospod->text();
    if (nr.isEmpty()) return;
    // The flag is read and lowered in one step: after an edit the first leave stops here, the
    // second looks the number up. The empty-number test comes before it, so a leave with an empty
    // box does not use the flag up.
    if (std::exchange(numerZEdycji, false)) return;
    const sql::RodzajCzynnosci pobranie(sql::Czynnosc::Pobranie);
    try {
        if (!znajdz(nr)) return;
        if (!WyjscieKliknieciem(wyjscie)) p.uwagi->setFocus();
    } catch (const Blad&) {
        PokazBladPobrania(biezacyBlad(), QStringLiteral("Błąd pobierania danych o siedzibie stada z modułu gruźlicy! "));
    }
}

// Looks at the box and not at the pick, so an owner that already stood there counts as well.
void FokusPoPobraniu(const PolaSiedziby& p) {
    if (!p.wlasciciel->text().isEmpty()) p.uwagi->setFocus();
    else p.wlasciciel->setFocus();
}

void SzukajNrGospod(const PolaSiedzibySwin& p, bool& numerZEdycji, const QString& tabela,
                    ZnalezionaSiedziba (*zWiersza)(const sql::Row&), const QEvent* wyjscie) {
    const QString nr = p.nrGospod->text();
    if (nr.isEmpty()) return;
    if (std::exchange(numerZEdycji, false)) return;
    const sql::RodzajCzynnosci pobranie(sql::Czynnosc::Pobranie);
    try {
        const auto s = SzukajSiedziby(g().BazaStale, nr, KodAktywny(), DataRobocza(), tabela, zWiersza);
        // Nothing has been written yet, so a number not found leaves the boxes and the focus
        // alone.
        if (!s) return;
        {
            // Writing the number back is no departure from its box.
            const QSignalBlocker cisza(p.nrGospod);
            p.nrGospod->setText(s->nrGospod);
        }
        wpiszPoczatek(p.wlasciciel, s->wlasciciel);
        if (p.gmina) wpiszPoczatek(p.gmina, s->gmina);
        wpiszPoczatek(p.miejscowosc, s->miejscowosc);
        wpiszPoczatek(p.nrPosesja, s->nrPosesja);
        if (!WyjscieKliknieciem(wyjscie)) p.dalej->setFocus();
    } catch (const Blad& b) {
        PokazBladPobrania(b, BladPobraniaSiedziby);
    }
}

void PobierzSiedzibe(const PolaSiedzibySwin& p, bool zPlanu, const QString& kod, const QString& kodMonitoringu,
                     const QString& tabela) {
    QString k = kod;
    if (!kodMonitoringu.isEmpty()) {
        qint64 ile = 0;
        try {
            const QString plik = db::SciezkaRoku(QStringLiteral("StadoM"), KodAktywny(), DataRobocza().year());
            // A year without a monitoring file leaves the count at 0 and so takes the general
            // plan, like a table without rows.
            if (db::PlikIstnieje(plik))
                ile = db::OtworzBaze(plik).scalar(QStringLiteral("SELECT count(*) FROM ") + sql::Database::q(tabela)).toLongLong();
        } catch (const Blad& b) {
            PrzepuscZajeta(b);  // (one another workstation holds says nothing of its herd seats)
            ile = 0;            // an unreadable monitoring plan is an empty one
        }
        if (ile > 0) k = kodMonitoringu;
        else
            PokazInfo(QStringLiteral("Brak siedzib stad w oddzielnym planie na monitoring ChA.\nPrzełączam na ogólny plan badań!"),
                      QStringLiteral("INFORMACJA"));
    }
    // Comes before the focus is set, because the choice below reads the owner box as the pick left
    // it.
    PokazPlanLubRejestr(zPlanu, k);
    (p.wlasciciel->text().isEmpty() ? static_cast<QWidget*>(p.wlasciciel) : p.dalej)->setFocus();
}

}  // namespace tavrel::wspolne
