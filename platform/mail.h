// Handing a message to the desktop's mail program. The program shows the prepared message
// (recipient, subject, body, at most one attachment) and the user sends it there.
//
// The hand-over runs xdg-email (the setting "mail/command", or TAVREL_MAIL_COMMAND, names
// another program taking the same arguments) with an argument list, never a shell line:
//     xdg-email --utf8 [--subject S] [--body B] [--attach F] mailto:TO
// (an empty subject or body is left out: xdg-email refuses empty option values; the
// recipient goes as a mailto: address with its unusual characters percent-encoded, so that
// no address can add header fields or pass for an option). The call waits for xdg-email
// to end, at most limitMs.
//
// Its outcome comes back as one of the mail error numbers the program reacts to:
//     exit 0                                    0      the mail program took the message
//     exit 2 (file missing), 5, 6 (permission)  75     no access to the attachment
//     exit 3 (no mail tool found)               32053  the attachment cannot be put in
//                                                      automatically: the caller falls back
//                                                      to a mailto: link
//     xdg-email missing or not startable        32053  the same fallback
//     exit 4 (the mail program failed)          32050  a sending problem
//     no end within the time bound              32050  (xdg-email is left running: it may
//                                                      be the mail program itself holding
//                                                      the message, so it is not killed;
//                                                      the message is not counted as sent)
//     killed by a signal                        32002  a general failure, worth repeating
//     exit 1 (syntax) or any other code         32099  any other failure
// xdg-email cannot report that the user cancelled the message, so 32001 never comes from
// here; 32026 and 48389 do not either (the numbers are kept for the other mail paths).
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace tavrel::mail {

namespace nr {
constexpr int Przyjeta = 0;
constexpr int DostepDoPliku = 75;
constexpr int Anulowano = 32001;            // the user cancelled in the mail program
constexpr int Awaria = 32002;               // general failure: the step is repeated
constexpr int Cicha = 32026;                // ends without a message
constexpr int ProblemWysylki = 32050;       // a sending problem
constexpr int ZalacznikOdrzucony = 32053;   // attachments cannot be put in automatically
constexpr int ZalacznikOdrzucony2 = 48389;  // the same, another mail mechanism's number
constexpr int Inny = 32099;                 // any other failure of the mail program
}  // namespace nr

struct Wiadomosc {
    QString adresat;
    QString temat;
    QString tresc;
    QString zalacznik;  // full path of the one file to attach, or empty
};

struct Wynik {
    int numer = nr::Przyjeta;
    QString opis;
    // No mail program could take the message at all (none found, or the hand-over
    // program missing): there is no program to put an attachment in, nor to open a link.
    bool brakProgramu = false;
    bool przyjeta() const { return numer == nr::Przyjeta; }
};

// The hand-over program: TAVREL_MAIL_COMMAND, else the setting "mail/command", else xdg-email.
QString polecenie();
// Its arguments for one message.
QStringList argumenty(const Wiadomosc& w);
// Runs the hand-over program and maps its outcome (see above).
Wynik przekaz(const Wiadomosc& w, int limitMs = 30000);

// What the program calls: the hand-over above, unless a test has put its own in place
// (an empty function restores it).
using Nadawca = std::function<Wynik(const Wiadomosc&)>;
void setNadawca(Nadawca n);
Wynik wyslij(const Wiadomosc& w);

// Percent-encoding of a mailto: field value (RFC 6068): everything but the unreserved
// characters and a few harmless delimiters is encoded, line breaks become %0D%0A.
QByteArray kodujPoleMailto(const QString& s);
// "mailto:" + recipient + "?Subject=" + subject + "&body=" + body, each encoded.
QUrl linkMailto(const QString& adresat, const QString& temat, const QString& tresc);

}  // namespace tavrel::mail
