// Sending a file by e-mail through the user's mail program, and the box that explains how
// to set the default mail program.
#pragma once
#include <QString>

namespace tavrel {

// The mailing windows' copies of the routine differ only in how a cancel by the user
// (32001) is reported.
enum class WariantPoczty {
    Zwykly,             // the main window and most mailing windows: its own short box
    AnulowanieJakInne,  // FormBadanie, FormBadanieBTV: reported like any other error
    AnulowanieZOpisem,  // FormProbkaCSF14, FormRaportPLW, FormProbkaASF14: the short box
                        // followed by the number, "-" and the description
};

// How many times a step that failed with a general failure of the mail system (32002) is
// repeated before the failure is reported like any other.
constexpr int PowtorzeniaPoczty = 3;

// Hands the message to the mail program, which shows it to the user. True when the mail
// program has taken it; False on every failure, each reported (or passed over) as the
// mail error numbers require, including the fallback for a mail program that will not take
// the attachment: a box naming the file, then a mailto: link with the recipient, subject
// and body opened on the desktop. With no mail program at all there is nothing to open a
// link: one box "Brak programu pocztowego" says so and names the file to send by hand.
bool Send_Mail(const QString& Sendto, const QString& Subject, const QString& Text,
               const QString& Zalacznik, WariantPoczty wariant = WariantPoczty::Zwykly);

// How to set the default mail program.
void KomunikatPoczta();

}  // namespace tavrel
