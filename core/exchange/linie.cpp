#include "core/exchange/linie.h"

#include "core/tekst.h"
#include "platform/codepage.h"
#include "platform/messages.h"

namespace tavrel::wymiana {

QStringList CzytajLinie(const QString& sciezka) { return cp1250::readLines(sciezka, cp1250::LoneLf::InLine); }

QString Dopelnij(const QString& linia, int separatory) { return linia.trimmed() + QString(separatory, Separator); }

QString Pole(const QString& linia, int n) {
    const QString p = PobierzPole(linia, n, Separator);
    return p.isNull() ? QStringLiteral("") : p;
}

QString WartoscPola(const QString& wartosc) {
    QString w = wartosc;
    w.replace(u'\r', u' ');
    w.replace(u'\n', u' ');
    return w;
}

QString ZlozLinie(const QStringList& pola) {
    QString l;
    for (const QString& p : pola) l += WartoscPola(p) + Separator;
    return l;
}

std::optional<NiedozwolonySeparator> ZnajdzSeparator(const QList<QStringList>& linie) {
    for (const QStringList& l : linie)
        for (const QString& p : l)
            if (p.contains(Separator)) return NiedozwolonySeparator{p};
    return std::nullopt;
}

void PokazNiedozwolonySeparator(const NiedozwolonySeparator& n) {
    PokazKomunikat(QStringLiteral("Wartość: ") + n.wartosc + QStringLiteral("\nzawiera znak \"|\", niedozwolony w pliku wymiany!\n") +
                       QStringLiteral("Popraw dane i wykonaj eksport ponownie!"),
                   QStringLiteral("EKSPORT DO PLIKU"), msg::Icon::Information);
}

void ZapiszLinie(const QString& sciezka, const QStringList& linie) { cp1250::writeLines(sciezka, linie); }

}  // namespace tavrel::wymiana
