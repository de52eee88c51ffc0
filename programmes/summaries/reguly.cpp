/*
 * Pure functions without state that classify ear tags and ages and fold texts into comparison
 * keys; GminyStad both fills and searches its commune maps through Klucz.
 */
#include "programmes/summaries/reguly.h"

namespace tavrel::zestawienia {

bool KolczykIdentyfikujacy(const QString& kolczyk) {
    if (kolczyk.size() < 14) return false;
    const QString koniec = kolczyk.right(5);
    return koniec != QLatin1String("00000") && koniec != QLatin1String("11111");
}

int KlasaWieku(const QVariant& wiek, const QString& jednostka) {
    if (jednostka == QLatin1String("tyg")) return 1;
    if (wiek.isNull()) return 0;
    bool ok = false;
    const double w = wiek.toDouble(&ok);
    if (!ok) return 0;
    if (jednostka == QLatin1String("m-c")) {
        if (w < 12) return 1;
        if (w < 24) return 2;
        return 0;
    }
    if (jednostka == QLatin1String("lat")) {
        // An age of 1.5 "lat" meets neither this test nor the next and falls through to 0.
        if (w == 1) return 2;
        if (w >= 2) return 3;
    }
    return 0;
}

QString Klucz(const QString& tekst) { return tekst.toCaseFolded(); }

}  // namespace tavrel::zestawienia
