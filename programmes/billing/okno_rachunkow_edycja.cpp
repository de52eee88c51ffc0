// OknoRachunkowZapisanych::edytujBiezacy (okno_rachunkow.h): the current saved bill opened in
// its programme's bill editor, the one way every billing's "&Edytuj" opens a saved bill.
#include "platform/errors.h"
#include "platform/desktop/okna/kontrolka.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/okno_rachunkow.h"

namespace tavrel::rozliczenia {

void OknoRachunkowZapisanych::edytujBiezacy(const std::function<EdytorRachunku()>& edytor,
                                            const std::function<void(ModelRachunku&, const sql::Row&)>& wczytaj) {
    const auto wiersz = dane()->biezacy();
    if (!wiersz) return;
    const EdytorRachunku e = edytor();
    Kontrolka<QWidget>(e.okno, QStringLiteral("TextRachNr"))->setEnabled(false);
    Klawisze(false);
    try {
        wczytaj(*e.model, *wiersz);
        e.model->kwotyZapisane();
    } catch (const Blad&) {
        Klawisze(true);
        bladOperacji(QStringLiteral("Edytowanie rachunku! "));
        return;
    }
    if (e.ustawWiersz) e.ustawWiersz(dane()->id());
    Klawisze(true);
    if (e.otwarcie) e.otwarcie(OtwarcieEdytora::Zapisany);
    PokazModalnie(e.okno);
}

}  // namespace tavrel::rozliczenia
