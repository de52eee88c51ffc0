#include "platform/desktop/pola/miejsca_pola.h"

#include "platform/liczby.h"

#include <QLineEdit>
#include <QVariant>

namespace tavrel {

namespace {

constexpr char WlasnoscMiejsc[] = "tavrelMiejscPoPrzecinku";

// The places of a number as the program's number format reads it; 0 for a text that is none.
int miejscLiczby(const QString& tekst) {
    const auto l = RozbierzLiczbe(tekst, Gramatyka::Przecinkowa);
    return l ? int(l->ulamek.size()) : 0;
}

QString slowoMiejsc(int n) {
    if (n == 1) return QStringLiteral("jedno miejsce");
    const int j = n % 10, d = n % 100;
    return QStringLiteral("%1 %2").arg(n).arg(j >= 2 && j <= 4 && (d < 10 || d >= 20) ? QStringLiteral("miejsca") : QStringLiteral("miejsc"));
}

}  // namespace

void UstawMiejscaPola(QLineEdit* pole, int miejsc) { pole->setProperty(WlasnoscMiejsc, miejsc < 0 ? QVariant() : QVariant(miejsc)); }

int MiejscaPola(const QLineEdit* pole) {
    const QVariant v = pole->property(WlasnoscMiejsc);
    return v.isValid() ? v.toInt() : -1;
}

QString OdmowaMiejsc(const QLineEdit* pole, const QString& przed, const QString& po) {
    const int miejsc = MiejscaPola(pole);
    if (miejsc < 0) return {};
    const int ma = miejscLiczby(po);
    if (ma <= miejsc || ma <= miejscLiczby(przed)) return {};
    if (miejsc == 0) return QStringLiteral("To pole przyjmuje liczbę całkowitą: cyfry po przecinku nie zostaną wpisane.");
    return QStringLiteral("To pole przyjmuje najwyżej %1 po przecinku: kolejna cyfra nie zostanie wpisana.").arg(slowoMiejsc(miejsc));
}

}  // namespace tavrel
