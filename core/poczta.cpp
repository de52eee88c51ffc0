/*
 * Hands a message to the mail layer, repeats the call while it reports a general failure, and
 * turns the final result into a box for the user. Control then runs through one switch on the
 * error number: a case returns after its own box, returns silently, or breaks out to the shared
 * error box at the end. When the attachment is refused, a mailto: link is opened as well. Nothing
 * is kept between calls.
 */
#include "core/poczta.h"

#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel {

namespace {

const QString TytulEksportu = QStringLiteral("EKSPORT DO PLIKU");
const QString BrakProgramuPocztowego =
    QStringLiteral("Nie znaleziono programu pocztowego, więc wiadomości nie przygotowano");

void info(const QString& tekst, const QString& tytul = TytulEksportu) {
    msg::ask({tytul, tekst, msg::Icon::Information});
}

}  // namespace

bool Send_Mail(const QString& Sendto, const QString& Subject, const QString& Text,
               const QString& Zalacznik, WariantPoczty wariant) {
    const mail::Wiadomosc w{Sendto, Subject, Text, Zalacznik};
    // With PowtorzeniaPoczty at 3 a message is tried at most four times: this call and three
    // repeats. The loop stops at the first number other than Awaria; a fourth Awaria goes on to
    // the default case.
    mail::Wynik wynik = mail::wyslij(w);
    // A general failure of the mail system is tried again a bounded number of times
    // (there is no session here to reset between the attempts).
    for (int i = 0; i < PowtorzeniaPoczty && wynik.numer == mail::nr::Awaria; ++i) wynik = mail::wyslij(w);
    if (wynik.przyjeta()) return true;

    const QString numer = QString::number(wynik.numer);
    switch (wynik.numer) {
    case mail::nr::DostepDoPliku:
        info(QStringLiteral("Brak dostępu do ścieżki/pliku!\nSpróbuj wysłać ponownie!\n") + numer + wynik.opis);
        return false;
    // Zwykly and AnulowanieZOpisem return from inside this case; AnulowanieJakInne matches neither
    // test and reaches the shared box below the switch.
    case mail::nr::Anulowano:
        if (wariant == WariantPoczty::Zwykly) {
            info(QStringLiteral("Przerwano wysyłanie pliku na życzenie użytkownika!"));
            return false;
        }
        if (wariant == WariantPoczty::AnulowanieZOpisem) {
            info(QStringLiteral("Przerwano wysyłanie pliku na życzenie użytkownika!\n") + numer + "-" + wynik.opis);
            return false;
        }
        break;  // like any other number
    // The caller gets false here with no box at all, unlike the other failures.
    case mail::nr::Cicha:
        return false;
    case mail::nr::ProblemWysylki:
        info(QStringLiteral("Problemy z wysłaniem wiadomości! \nSpróbuj ponownie!"));
        return false;
    case mail::nr::ZalacznikOdrzucony:
    case mail::nr::ZalacznikOdrzucony2:
        if (wynik.brakProgramu) {
            // One box that says what happened, and the file to send by hand.
            info(Zalacznik.isEmpty() ? BrakProgramuPocztowego + QStringLiteral(".")
                                     : BrakProgramuPocztowego + QStringLiteral(". Wyślij plik samodzielnie:\n\n") + Zalacznik,
                 QStringLiteral("Brak programu pocztowego"));
            return false;
        }
        info(QStringLiteral("Twój program pocztowy nie zezwala na automatyczne wstawianie załączników! \n\n"
                            "Dołącz plik samodzielnie: \n\n") +
                 Zalacznik,
             numer + "-" + wynik.opis);
        // The link carries the recipient, subject and body but not the file, which is why the box
        // before it names the path to attach.
        desktop::openUrl(mail::linkMailto(Sendto, Subject, Text));
        return false;
    default:
        break;
    }
    info(QStringLiteral("Błąd eksportu! ") + numer + wynik.opis);
    return false;
}

void KomunikatPoczta() {
    PokazInfo(QStringLiteral("Nie można wykonać operacji wysłania ponieważ klient domyślny poczty nie jest "
                             "prawidłowo zdefiniowany w systemie Windows!\n"
                             "Wykonaj poniższe czynności i spróbuj ponownie:\n"
                             "1. Uruchom program Internet Explorer."
                             "2. W menu Narzędzia kliknij polecenie Opcje internetowe."
                             "3. Kliknij kartę Programy. "
                             "4. W polu Poczta e-mail i w polu Grupy dyskusyjne kliknij odpowiedni program. "
                             "5. Kliknij przycisk OK."),
              QStringLiteral("INFORMACJA"));
}

}  // namespace tavrel
