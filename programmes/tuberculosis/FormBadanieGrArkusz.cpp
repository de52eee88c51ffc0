// "&Wczytaj" of the tuberculosis sample window: the animals of an animal sheet entered into
// the empty herd seat one by one through the window's add and save, as typed by hand.
#include "core/exchange/komunikaty.h"
#include "core/exchange/plik.h"
#include "core/siatka.h"
#include "core/tekst.h"
#include "core/worksheet.h"
#include "platform/messages.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/tuberculosis/FormBadanieGr.h"
#include "programmes/tuberculosis/arkusz_gr.h"
#include "ui_FormBadanieGr.h"

#include <QApplication>

namespace tavrel::gruzlica {

namespace {
const QString Informacja = QStringLiteral("INFORMACJA");
const QString Wczytywanie = QStringLiteral("WCZYTYWANIE");
}  // namespace

// The whole sheet is planned before the first animal is entered. Each planned row then goes
// through nowaProbka, wpisz and zapisz, so it meets the same checks as a typed one, and only after
// the last row is the way the plan ended reported. A herd seat that already has animals is refused
// before a file is even chosen.
void WczytajProbkiXLS(FormBadanieGr& okno) {
    Ui::FormBadanieGr& ui = *okno.ui;
    if (!okno.DataBad->pusty())
        return PokazInfo(QStringLiteral("Możesz wczytać dane tylko do pustego protokołu!\r"
                                        "Usuń wszystkie próbki edytowanej siedziby stada i wczytaj ponownie!"),
                         Informacja);
    const auto sciezka = wymiana::WybierzOdczyt(&okno, {QStringLiteral("All Files (*.*)|*.*|Excel (*.xls*)|*.xls*"), 2});
    if (!sciezka) return;
    // Used by the catch below: an exception can leave the loop with the wait cursor still set and
    // the window's buttons switched off by an open entry.
    auto naKoniec = [&] {
        QApplication::restoreOverrideCursor();
        okno.Klawisze(true);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const int n = LiczWierszeXLS(*sciezka) + 1;
        const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(*sciezka).sheet(1);
        const PlanArkuszaGr plan = PlanujArkuszGr(arkusz, n);
        // A date that cannot be read becomes a null QDate and the import goes on; the same date is
        // handed to each row.
        const QDate dataBadania = CzytajDate(ui.LabData->text().trimmed()).value_or(QDate());
        for (const serologia::WierszArkusza& w : plan.wiersze) {
            okno.nowaProbka();
            okno.wpisz(WpisZArkusza(w, dataBadania));
            // Repaints the window between animals while clicks and keys wait, so that the user
            // cannot act on a half-entered animal.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            okno.zapisz();
        }
        // The cursor goes back to normal before the switch, as its branches open message boxes.
        QApplication::restoreOverrideCursor();
        switch (plan.koniec) {
        case PlanArkuszaGr::NiezgodnyFormat:
            return PokazOstrzezenie(serologia::TekstNiezgodnyFormat(), Wczytywanie);
        case PlanArkuszaGr::Niepelne:
            return PokazOstrzezenie(serologia::TekstNiepelneDane(), Wczytywanie);
        case PlanArkuszaGr::KoniecDanych:
            return;
        case PlanArkuszaGr::BezNaglowka:
            okno.Klawisze(true);
            return PokazOstrzezenie(QStringLiteral("Niepoprawny format wczytywanego pliku!\rSprawdź plik i wczytaj ponownie!"),
                                    Wczytywanie);
        case PlanArkuszaGr::Wczytany: break;
        }
        if (!okno.DataBad->pusty()) {
            // After a full import the list stands on its first animal, not on the last one saved.
            okno.DataBad->ustawPozycje(0);
            ZaznaczWiersz(ui.DBGridBad);
        }
        PokazInfo(QStringLiteral("Wczytywanie danych zakończone powodzeniem!"), Informacja);
        okno.Klawisze(true);
    } catch (const Blad& b) {
        naKoniec();
        PokazKomunikat(QStringLiteral("Błąd wczytania!\rDane niekompletne!\rPoinformuj dostawcę programu!") +
                           QString::number(b.numer) + b.opis,
                       QStringLiteral("IMPORT"), msg::Icon::Information);
    }
}

}  // namespace tavrel::gruzlica
