/*
 * Stateless helpers that work on the texts and values passed in. PodzielLinie hands its results
 * back by changing its arguments, while the others return a new value. Only DopelnijZerami talks
 * to the user itself; KomunikatZlejDaty just builds the text for its caller to show.
 */
#include "core/tekst.h"

#include "platform/data_wpisana.h"

#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel {

// With "=" as separator, "Port#12" comes back as "Port", "12" and "#". Since `separator` is
// overwritten, a caller looping over lines has to set it again to start from its own. Later
// separators stay in the value.
void PodzielLinie(QString& linia, QString& wartosc, QString& separator, int najdluzszyKlucz) {
    if (linia.isEmpty()) return;
    qsizetype poz = linia.indexOf(separator);
    if (poz < 0) {
        separator = QStringLiteral("#");
        poz = linia.indexOf(separator);
    }
    if (poz < 0) {
        separator = QStringLiteral(";");
        poz = linia.indexOf(separator);
    }
    if (poz < 0) {
        wartosc.clear();
        return;
    }
    QString klucz = linia.left(poz);
    if (!klucz.isEmpty() && najdluzszyKlucz > 0) klucz.truncate(najdluzszyKlucz);
    wartosc = linia.mid(poz + separator.size());
    linia = klucz;
}

// For field 1 of "a|b|c|" the loop stops at index 1, finds the next separator at 3 and returns
// "b". Field 1 of "a|b" raises the error, as nothing closes it.
QString PobierzPole(const QString& linia, int numer, QChar separator) {
    if (linia.isEmpty() || numer < 0) return QString();
    if (numer == 0) {
        const qsizetype koniec = linia.indexOf(separator);
        return koniec < 0 ? linia : linia.left(koniec);
    }
    int licznik = 0;
    // The separator that ends the line starts no field.
    for (qsizetype i = 0; i + 1 < linia.size(); ++i) {
        if (linia[i] != separator) continue;
        if (++licznik < numer) continue;
        const qsizetype nastepny = linia.indexOf(separator, i + 1);
        if (nastepny < 0) throw BladWywolania();
        return linia.mid(i + 1, nastepny - i - 1);
    }
    return QString();
}

// A single pass into a new text, so a replacement that contains `znak` is not replaced again.
QString ZamienZnak(const QString& tekst, const QString& znak, const QString& zamiana) {
    if (znak.size() != 1) return tekst;
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar c : tekst) {
        if (c == znak[0]) wynik += zamiana;
        else wynik += c;
    }
    return wynik;
}

// "12-3" to length 5 gives "00123" on the left and "12300" on the right; a text without digits
// gives all zeros.
QString DopelnijZerami(const QString& tekst, bool zLewej, int dlugosc) {
    QString cyfry;
    for (const QChar c : tekst)
        if (c >= u'0' && c <= u'9') cyfry += c;
    if (cyfry.size() > dlugosc) {
        PokazOstrzezenie(QStringLiteral("Przekroczono długość łańcucha: ") + tekst, QStringLiteral("Uwaga!"));
        return QString(QLatin1String(""));
    }
    return zLewej ? cyfry.rightJustified(dlugosc, u'0') : cyfry.leftJustified(dlugosc, u'0');
}

QString KomunikatZlejDaty(const QString& pole, const QString& tekst) {
    return QStringLiteral("Pole '%1' nie zawiera prawidłowej daty: %2\nWpisz datę w postaci %3 lub wybierz ją z kalendarza!")
        .arg(pole, tekst.trimmed(), FormatDatyDlaUrzednika());
}

// The length test is limited to the two text types, so a value of another type whose text form is
// empty, such as a list, is kept.
QVariant ZamienNull(const QVariant& wartosc, const QVariant& domyslna) {
    if (!wartosc.isValid() || wartosc.isNull()) return domyslna;
    const int typ = wartosc.metaType().id();
    if ((typ == QMetaType::QString || typ == QMetaType::QByteArray) &&
        wartosc.toString().isEmpty())
        return domyslna;
    return wartosc;
}

}  // namespace tavrel
