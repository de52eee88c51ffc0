/*
 * Proposes the next number or bar code from what exists already. Nothing is reserved: two calls
 * with no insert between them give the same number. Gaps are not refilled, so 1, 2, 5 leads to 6.
 */
#include "programmes/common/numeracja.h"
#include "platform/liczby.h"

namespace tavrel::wspolne {

qint64 NastepnyNrStado(const sql::Database& baza, const QVariant& partiaG) {
    const QVariant max = baza.scalar(QStringLiteral("SELECT max(NrStado) FROM Badanie WHERE PartiaG = ?"), {partiaG});
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

qint64 NastepnyNrProbki(const sql::Database& baza, const QVariant& partia) {
    const QVariant max = baza.scalar(
        QStringLiteral("SELECT max(NrProbki) FROM Badanie WHERE PartiaG IN (SELECT PartiaG FROM PartiaG WHERE Partia = ?)"),
        {partia});
    const qint64 n = max.isNull() ? 0 : max.toLongLong();
    // A highest number of 0 or below restarts at 1.
    return n < 1 ? 1 : n + 1;
}

// Only the last seven characters are counted up, and they must be digits; anything before them is
// kept unchanged.
std::optional<QString> NastepnyKodKreskowy(const QString& kod) {
    const QString glowa = kod.size() >= 8 ? kod.left(kod.size() - 7) : QString();
    const QString ogon = kod.size() >= 8 ? kod.right(7) : kod;
    if (ogon.isEmpty()) return std::nullopt;
    for (QChar c : ogon)
        if (c < u'0' || c > u'9') return std::nullopt;
    QString nowy;
    if (ogon.endsWith(u'0')) {
        nowy = ogon.left(ogon.size() - 1) + u'1';
    } else if (ogon.startsWith(u'0')) {
        // The leading 1 protects the zeros: 0000129 becomes 10000129, then 10000130, and dropping
        // the first digit leaves 0000130.
        nowy = QString::number(CalkowitaWpisana(QStringLiteral("1") + ogon, Gramatyka::Przecinkowa).value_or(0) + 1).mid(1);
    } else {
        nowy = QString::number(CalkowitaWpisana(ogon, Gramatyka::Przecinkowa).value_or(0) + 1);
    }
    return glowa + nowy;
}

}  // namespace tavrel::wspolne
