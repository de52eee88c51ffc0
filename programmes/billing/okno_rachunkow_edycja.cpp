// OknoRachunkowZapisanych::edytujBiezacy (okno_rachunkow.h): the current saved bill opened in
// its programme's bill editor. It stands apart from the rest of the saved bills window
// because the editors hand their saves back to that window: the window stands on the
// editors only here.
#include "core/globals.h"
#include "platform/errors.h"
#include "programmes/billing/OknoEdytoraRachunku.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/okno_rachunkow.h"

namespace tavrel::rozliczenia {

void OknoRachunkowZapisanych::edytujBiezacy(const std::function<OknoEdytoraRachunku*()>& otworzEdytor,
                                            const std::function<void(ModelRachunku&, const sql::Row&)>& wczytaj) {
    const auto wiersz = dane()->biezacy();
    if (!wiersz) return;
    OknoEdytoraRachunku* edytor = otworzEdytor();
    ModelRachunku& m = *edytor->model();
    edytor->findChild<QWidget*>(QStringLiteral("TextRachNr"))->setEnabled(false);
    Klawisze(false);
    try {
        wczytaj(m, *wiersz);
    } catch (const Blad&) {
        Klawisze(true);
        bladOperacji(QStringLiteral("Edytowanie rachunku! "));
        return;
    }
    edytor->ustawWiersz(dane()->id());
    g().NowyRekord = false;
    Klawisze(true);
    g().InicjujOkno = true;
    PokazModalnie(edytor);
}

}  // namespace tavrel::rozliczenia
