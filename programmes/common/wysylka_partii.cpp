/*
 * Saves the current batch's order file and, if the operator agrees, hands it over for mailing. The
 * batch's row goes to two callbacks: `opis` gives the file name, address and subject, then
 * `zapisz` writes the file at the chosen path. Mailing is reached only when `zapisz` returns no
 * forbidden separator.
 */
#include "programmes/common/wysylka_partii.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/zrodlo_danych.h"

#include <QWidget>

namespace tavrel::wspolne {

void ZapiszIWyslijPartie(QWidget* okno, ZrodloDanych* partie, ZrodloDanych* probki, const QDate& robocza,
                         const std::function<WysylkaPartii(const sql::Row&)>& opis,
                         const std::function<std::optional<wymiana::NiedozwolonySeparator>(const QString&, const sql::Row&)>&
                             zapisz) {
    if (probki->pusty()) {
        PokazKomunikat(QStringLiteral("Brak wyników badań!"), QStringLiteral("EKSPORT"), msg::Icon::Information);
        return;
    }
    // Kept because `zapisz` may move the current sample while it goes through the rows; the
    // position is put back after the writing.
    const int wiersz = probki->pozycja();
    try {
        // Held in an optional so that the hourglass can be dropped before a message or question
        // appears; on an early return or an exception its destructor does it.
        std::optional<wymiana::Klepsydra> kursor(std::in_place);
        const auto partia = partie->biezacy();
        if (!partia) throw BladBrakRekordu();
        const WysylkaPartii w = opis(*partia);
        const QString folder = wymiana::UtworzFolderDnia(robocza);
        const auto sciezka =
            wymiana::WybierzZapis(okno, folder + w.nazwa, {QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt"), 2});
        if (!sciezka) return;
        if (const auto n = zapisz(*sciezka, *partia)) {
            kursor.reset();
            return wymiana::PokazNiedozwolonySeparator(*n);
        }
        probki->ustawPozycje(wiersz);
        kursor.reset();
        if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?"), QStringLiteral("Wysyłanie!"))) return;
        // An empty address does not stop the mailing: after this notice AdresatLubZastepczy
        // supplies the recipient.
        if (w.adres.isEmpty())
            PokazKomunikat(QStringLiteral("Brak zdefiniowanego adresata wiadomości!\nWpisz adres email ręcznie przed wysłaniem "
                                          "wiadomości\nlub w oknie Definicje->Użytkownik uzupełnij adres e-mail w ramce "
                                          "dotyczącej ") +
                           w.ramkaAdresu + u'!');
        wymiana::WyslijPlik(*sciezka, false, wymiana::AdresatLubZastepczy(w.adres), w.temat, QStringLiteral(" "));
    } catch (const Blad& b) {
        // With no sample current beforehand `wiersz` is -1, and the first sample becomes current
        // here.
        if (!probki->pusty()) probki->ustawPozycje(std::max(0, wiersz));
        wymiana::PokazBladEksportu(b);
    }
}

}  // namespace tavrel::wspolne
