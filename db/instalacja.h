// Values of one office's installation that the database upgrades write: the default
// e-mail addresses of the regional laboratories for ASF and avian influenza, the town and
// the place of issue of the bills, and the support address shown when the spare working
// database is missing. They are the settings "instalacja/..." of the program's
// configuration (~/.config/Tavrel/tavrel.conf); an unset value is empty.
#pragma once
#include <QString>

namespace tavrel::db {

QString DomyslnyMailLabASF();          // instalacja/mail_lab_asf
QString DomyslnyMailLabAIV();          // instalacja/mail_lab_aiv
QString DomyslnaMiejscowoscRachunku(); // instalacja/rachunek_miejscowosc
QString DomyslneMiejsceRachunku();     // instalacja/rachunek_w
QString MailPomocy();                  // instalacja/mail_pomocy

}  // namespace tavrel::db
