/*
 * Words the boxes of the exchange operations and passes them to the message layer. Both error
 * boxes keep one order: a silent error returns at once, gathered warnings come next, then the
 * error's own box. The remaining functions report a file that does not fit the expected format,
 * district or month, and TenSamMiesiac makes the month comparison itself.
 */
#include "core/exchange/komunikaty.h"

#include "core/poczta.h"
#include "core/slowniki.h"
#include "platform/mail.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel::wymiana {

namespace {
// Opens with a line break, so it can be appended straight to a finished text.
const QString NicNieZapisano = QStringLiteral("\nŻadne dane z wczytywanego pliku nie zostały zapisane!");
// The warnings a refusal gathered before it, shown ahead of its box.
void ostrzezeniaPrzed(const Blad& b) {
    // The cast finds the warnings while the error still has its derived type. Catch it by
    // reference: copied into a plain Blad, it loses the list and its box appears without them.
    if (const auto* o = dynamic_cast<const OdmowaPoOstrzezeniach*>(&b))
        for (const msg::Box& box : o->ostrzezenia) msg::ask(box);
}
}  // namespace

void PokazBladEksportu(const Blad& b, bool wycofano) {
    if (Cichy(b)) return;
    ostrzezeniaPrzed(b);
    if (b.numer == mail::nr::ZalacznikOdrzucony || b.numer == mail::nr::ZalacznikOdrzucony2) return KomunikatPoczta();
    QString tekst;
    if (b.numer == nr::DostepDoPliku || b.numer == nr::BrakBiezacegoRekordu)
        tekst = (b.numer == nr::DostepDoPliku ? QStringLiteral("Błąd dostępu do ścieżki/pliku!")
                                              : QStringLiteral("Wybierz (kliknij) pozycję do eksportu!")) +
                QStringLiteral("\nSpróbuj ponownie!\n") + NumerIOpis(b, u" ");
    else if (b.numer == mail::nr::Anulowano)
        tekst = QStringLiteral("Przerwano wysyłanie pliku na życzenie użytkownika!");
    else
        tekst = QStringLiteral("Błąd eksportu! ") + NumerIOpis(b, u" ");
    if (wycofano) tekst += NicNieZapisano;
    PokazKomunikat(tekst, QStringLiteral("EKSPORT DO PLIKU"), msg::Icon::Information);
}

void PokazBladImportu(const Blad& b, bool wycofano) {
    if (Cichy(b)) return;
    ostrzezeniaPrzed(b);
    PokazKomunikat(QStringLiteral("Błąd wczytania! Poinformuj dostawcę programu! ") + NumerIOpis(b, u" ") +
                       (wycofano ? NicNieZapisano : QString()),
                   QStringLiteral("IMPORT"), msg::Icon::Information);
}

// The extra line brings its own line break, so an empty one leaves no gap between the two fixed
// sentences.
void PokazZlyFormat(const QString& dodatkowaLinia) {
    PokazOstrzezenie(QStringLiteral("Niepoprawny format wczytywanego pliku!\n") +
                         (dodatkowaLinia.isEmpty() ? QString() : dodatkowaLinia + u'\n') +
                         QStringLiteral("Sprawdź plik i wczytaj ponownie!"),
                     QStringLiteral("WCZYTYWANIE"));
}

void PokazInnyPowiat(const QString& kodAktywny, const QString& kodPliku) {
    PokazOstrzezenie(QStringLiteral("Aktualnie program ustawiony jest na pracę z powiatem o kodzie: ") + kodAktywny +
                         QStringLiteral("\nPróbujesz zapisać dane przeznaczone dla powiatu: ") + kodPliku +
                         QStringLiteral("\nZmień kod powiatu z którym aktualnie chcesz pracować\nlub Anuluj proces zapisywania!"),
                     QStringLiteral("OSTRZEŻENIE"));
}

void PokazInnyMiesiac(const QString& miesiac) {
    const QString nazwa = NazwaMiesiaca(miesiac);
    PokazInfo(QStringLiteral("Wczytywany plik zawiera dane z miesiąca ") + miesiac + QStringLiteral(" (") + nazwa +
                  QStringLiteral(")\nW oknie głównym programu zmień datę na miesiąc ") + nazwa +
                  QStringLiteral(" i wczytaj ponownie!"),
              QStringLiteral("INFORMACJA"));
}

// Both dates must be valid: an invalid QDate has month 0, so two unread dates would otherwise
// count as the same month. March 2023 and March 2024 match.
bool TenSamMiesiac(const QDate& plik, const QDate& robocza) {
    return plik.isValid() && robocza.isValid() && plik.month() == robocza.month();
}

}  // namespace tavrel::wymiana
