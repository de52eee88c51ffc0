/*
 * Each getter passes its bare key to one helper, which builds its own QSettings on every call, so
 * no state is shared here.
 */
#include "db/instalacja.h"

#include <QSettings>

namespace tavrel::db {

namespace {
QString ustawienie(const char* klucz) {
    QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    // "mail_pomocy" is read as "instalacja/mail_pomocy"; QLatin1String requires keys in Latin-1.
    return s.value(QStringLiteral("instalacja/") + QLatin1String(klucz)).toString();
}
}  // namespace

QString DomyslnyMailLabASF() { return ustawienie("mail_lab_asf"); }
QString DomyslnyMailLabAIV() { return ustawienie("mail_lab_aiv"); }
QString DomyslnaMiejscowoscRachunku() { return ustawienie("rachunek_miejscowosc"); }
QString DomyslneMiejsceRachunku() { return ustawienie("rachunek_w"); }
QString MailPomocy() { return ustawienie("mail_pomocy"); }

}  // namespace tavrel::db
