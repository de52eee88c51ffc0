/*
 * Turns a header and rows into tab-ended lines and takes them through the save. ZapiszArkusz gets
 * a path from the dialog, LinieArkusza builds the text, and ZapiszLinie checks and writes it.
 * These steps share one try block, so a Blad from any of them ends in PokazBladEksportu and an
 * empty result.
 */
#include "core/exchange/arkusz.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/przebieg.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sheets/spreadsheet.h"

#include <QDir>
#include <QWidget>

namespace tavrel::wymiana {

Linie LinieArkusza(const QStringList& naglowek, const QList<QStringList>& wiersze, const RekordyLinii& rekordy) {
    auto linia = [](const QStringList& pola) {
        QString l;
        for (const QString& p : pola) l += spreadsheet::safeCell(WartoscPola(p)) + u'\t';
        return l;
    };
    Linie r{linia(naglowek)};
    r.reserve(wiersze.size() + 1);
    for (qsizetype i = 0; i < wiersze.size(); ++i) r.dopisz(linia(wiersze[i]), OpiszLinie(rekordy, i + 1, wiersze[i]));
    return r;
}

Filtr FiltrArkusza() { return {QStringLiteral("All Files (*.*)|*.*|Plik Excel (*.xls)|*.xls"), 2}; }

std::optional<QString> ZapiszArkusz(QWidget* okno, const Arkusz& a, const QDate& dzien) {
    // The dialog may change the current folder; it is put back however the save ends.
    const struct Folder {
        QString sciezka = QDir::currentPath();
        ~Folder() { QDir::setCurrent(sciezka); }
    } folder;
    try {
        const QString dzienny = UtworzFolderDnia(dzien.isValid() ? dzien : QDate::currentDate());
        const auto plik = WybierzZapis(okno, dzienny + a.nazwa, FiltrArkusza());
        if (!plik) return std::nullopt;
        {
            // The inner braces end k before the success box opens.
            Klepsydra k;
            ZapiszLinie(*plik, LinieArkusza(a.naglowek, a.wiersze ? a.wiersze() : QList<QStringList>{}, a.rekordy), UkladArkusza);
        }
        PokazInfo(QStringLiteral("Zapis do pliku zakończony powodzeniem:\r") + *plik, QStringLiteral("INFORMACJA"));
        return *plik;
    } catch (const Blad& b) {
        PokazBladEksportu(b);
        return std::nullopt;
    }
}

}  // namespace tavrel::wymiana
