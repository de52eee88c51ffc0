/*
 * Builds the message for a failed control lookup and ends in qFatal.
 */
#include "platform/desktop/okna/kontrolka.h"

#include <QtGlobal>

namespace tavrel {

void BrakKontrolki(const QObject* okno, const QString& nazwa, const char* klasa) {
    // A null `okno` is reported with an empty name.
    qFatal("%s", qPrintable(QStringLiteral("Okno %1 nie ma kontrolki %2 (%3).")
                                .arg(okno ? okno->objectName() : QString(), nazwa, QString::fromLatin1(klasa))));
}

}  // namespace tavrel
