/*
 * Counts the filled cells of column A on a workbook's first sheet and words what an import says
 * about rows it did not take. The count opens the workbook, drives the optional waiting frame
 * around the walk, and turns a reading failure into an information box and a 0. RamkaCzekaniaOkna
 * is the window's own frame; its flag keeps the setting and restoring of the busy pointer paired.
 */
#include "core/worksheet.h"

#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sheets/spreadsheet.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <new>

namespace tavrel {
namespace {

// Blanks only: as the program trims text (spaces, not other white space).
bool pusty(const QString& s) {
    for (QChar c : s)
        if (c != u' ') return false;
    return true;
}

// Whether the sheet goes on below the rows the count may look at.
bool jestDalej(const spreadsheet::Sheet& arkusz, int limit) {
    // Row limit + 1 alone decides: for a limit of 3 it is row 4. An error cell there counts as
    // data before its text is asked for.
    const int w = limit + 1;
    if (arkusz.at(w, 1).type == spreadsheet::CellType::Error) return true;
    return !pusty(arkusz.text(w, 1));
}

// 500000 as "500 000".
QString tysiace(int n) {
    QString s = QString::number(n);
    // Works from the right, so a space put in does not shift the places still to come: 1234567
    // becomes 1234 567, then 1 234 567.
    for (int i = int(s.size()) - 3; i > 0; i -= 3) s.insert(i, u' ');
    return s;
}

void zglosBlad(const Blad& b) {
    PokazKomunikat(QStringLiteral("Błąd wczytania!\rDane niekompletne!\rPoinformuj dostawcę programu!") +
                       NumerIOpis(b),
                   QStringLiteral("IMPORT"), msg::Icon::Information);
}

}  // namespace

int LiczWierszeXLS(const QString& SWczytPlik, RamkaCzekania* ramka) {
    return detail::LiczWierszeXLS(SWczytPlik, ramka, LimitWierszyXLS);
}

int detail::LiczWierszeXLS(const QString& SWczytPlik, RamkaCzekania* ramka, int limit) {
    try {
        const spreadsheet::Workbook wb = spreadsheet::Workbook::open(SWczytPlik);
        if (ramka) ramka->pokaz(TekstCzekania);
        const spreadsheet::Sheet arkusz = wb.sheet(1);
        // Starting at -1 leaves the header out: with A1 to A4 filled and A5 blank, the loop ends
        // at row 5 with a count of 3.
        int licznik = -1;
        int wiersz = 1;
        for (; wiersz <= limit; ++wiersz) {
            if (pusty(arkusz.text(wiersz, 1))) break;
            ++licznik;
        }
        if (ramka) ramka->ukryj();
        // The count stops at the limit; only a sheet that really goes on below it is
        // reported, so that the import is known to be incomplete.
        if (wiersz > limit && jestDalej(arkusz, limit)) {
            PokazKomunikat(QStringLiteral("Arkusz ma więcej niż %1 wierszy!\r"
                                          "Wczytane zostanie tylko pierwsze %1 wierszy arkusza.")
                               .arg(tysiace(limit)),
                           QStringLiteral("IMPORT"), msg::Icon::Information);
        }
        return licznik;
    } catch (const Blad& b) {
        if (ramka) ramka->ukryj();
        zglosBlad(b);
    } catch (const std::bad_alloc&) {
        if (ramka) ramka->ukryj();
        zglosBlad(Blad(nr::BrakPamieci, QStringLiteral("Za mało pamięci do wczytania arkusza.")));
    }
    return 0;
}

QStringList KomunikatZatrzymania(int wiersz, int wczytane, bool pierwszaKomorka) {
    const QString stop = pierwszaKomorka ? QStringLiteral("Wczytywanie zatrzymał wiersz %1 z pustą pierwszą komórką;")
                                         : QStringLiteral("Wczytywanie zatrzymał pusty wiersz %1;");
    return {stop.arg(wiersz) + QStringLiteral(" wiersze poniżej niego nie zostały wczytane."),
            QStringLiteral("Wczytano wierszy: %1.").arg(wczytane)};
}

QString KomunikatBezKlucza(const QList<int>& wiersze, const QString& klucz) {
    if (wiersze.isEmpty()) return {};
    if (wiersze.size() == 1) return QStringLiteral("Wiersz %1 nie ma %2 i nie został wczytany.").arg(wiersze.front()).arg(klucz);
    QStringList n;
    for (const int w : wiersze) n << QString::number(w);
    return QStringLiteral("Wiersze %1 nie mają %2 i nie zostały wczytane.").arg(n.join(QStringLiteral(", ")), klucz);
}

// Keeps the error's number. The description is put in last, so a %1 inside it stays as it is.
Blad BladWiersza(int wiersz, const Blad& b) { return Blad(b.numer, QStringLiteral("Wiersz %1: %2").arg(wiersz).arg(b.opis)); }

void RamkaCzekaniaOkna::pokaz(const QString& tekst) {
    etykieta->setText(tekst);
    ramka->show();
    ramka->raise();
    // Override cursors stack up in Qt: a second call while the frame is shown must not set
    // another, or the single restore in ukryj would leave the pointer busy.
    if (!widoczna) QApplication::setOverrideCursor(Qt::WaitCursor);
    widoczna = true;
    // Lets the frame paint before the caller's long work blocks the window, while clicks and keys
    // wait.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void RamkaCzekaniaOkna::ukryj() {
    ramka->hide();
    if (widoczna) QApplication::restoreOverrideCursor();
    widoczna = false;
}

}  // namespace tavrel
