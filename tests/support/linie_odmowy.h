// The fields a refused correction names, as the clerk reads them in its box, for the tests
// of two workstations correcting one record.
#pragma once
#include <QString>
#include <QStringList>

namespace tavrel::test {

// The lines of the refusal's text `tekst` that name a field ("Wiek: zapisano „5”, wpisano
// „7”"), in their order.
inline QStringList LinieOdmowy(const QString& tekst) {
    QStringList l;
    for (const QString& w : tekst.split(u'\n'))
        if (w.contains(QStringLiteral(": zapisano "))) l << w;
    return l;
}

}  // namespace tavrel::test
