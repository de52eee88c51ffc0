/*
 * Joins a head count and a rate into a tier's mark, rewrites it for the bill and reads the count
 * back.
 */
#include "programmes/billing/znak_progu.h"

#include "platform/liczby.h"

namespace tavrel::rozliczenia {

QString ZnakProgu(qint64 ile, const QString& stawka) { return QString::number(ile) + u'*' + stawka; }

QString ZnakProguNaRachunku(const QString& znak) { return QString(znak).replace(u'*', QStringLiteral(" x ")); }

qint64 SztukiProgu(const QString& znak, bool caly) {
    const qsizetype gwiazdka = znak.indexOf(u'*');
    if (gwiazdka < 0) return 0;
    // From "12*7,02" this gives 12 with caly, else 1.
    return CalkowitaWpisana(caly ? znak.left(gwiazdka) : znak.left(1), Gramatyka::CalaZeZnakiem).value_or(0);
}

}  // namespace tavrel::rozliczenia
