/*
 * Fills a path box from the Open dialog and hands the path in such a box to the desktop; the box's
 * text is the only state the two functions share.
 */
#include "programmes/common/plik_pdf.h"

#include "core/exchange/plik.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"

#include <QLineEdit>
#include <QUrl>

namespace tavrel::wspolne {

void WybierzPlikPdf(QWidget* okno, QLineEdit* pole) {
    try {
        // The 2 counts the filter pairs from 1, so the second, PDF, is preselected.
        const auto p = wymiana::WybierzOdczyt(okno, {QStringLiteral("All Files (*.*)|*.*|PDF (*.pdf)|*.pdf"), 2}, pole->text());
        if (p) pole->setText(*p);
    } catch (const Blad& b) {
        PokazKomunikat(QStringLiteral("Błąd wczytania! Poinformuj dostawcę programu!") + NumerIOpis(b),
                       QStringLiteral("WSKAZANIE PLIKU"), msg::Icon::Information);
    }
}

void OtworzPlikPdf(QLineEdit* pole) {
    const QString sciezka = pole->text();
    if (sciezka.isEmpty()) return;
    // fromLocalFile keeps a "#" or "%" in the name as part of the path.
    if (!desktop::openUrl(QUrl::fromLocalFile(places::local(sciezka))))
        PokazInfo(QStringLiteral("Nie można otworzyć pliku: ") + sciezka, QStringLiteral("Podgląd pliku"));
}

}  // namespace tavrel::wspolne
