#include "dictionaries/wybor.h"

#include "dictionaries/pomocnicze.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

namespace tavrel::slowniki {

namespace {
QMap<QString, QPointer<QWidget>>& okna() {
    static QMap<QString, QPointer<QWidget>> m;
    return m;
}
}  // namespace

void RejestrWyboru::zarejestruj(const QString& nazwa, QWidget* okno) {
    if (!okno) return;
    const QString n = nazwa.isEmpty() ? okno->objectName() : nazwa;
    if (n.isEmpty()) return;
    okna().insert(n, okno);
}

void RejestrWyboru::wyrejestruj(QWidget* okno) {
    for (auto it = okna().begin(); it != okna().end();) {
        if (it.value() == okno || it.value().isNull()) it = okna().erase(it);
        else ++it;
    }
}

QWidget* RejestrWyboru::okno(const QString& nazwa) {
    const auto it = okna().constFind(nazwa);
    return it == okna().cend() ? nullptr : it.value().data();
}

QStringList RejestrWyboru::nazwy() {
    QStringList r;
    for (auto it = okna().cbegin(); it != okna().cend(); ++it)
        if (!it.value().isNull()) r << it.key();
    return r;
}

bool WpiszDoPola(QWidget* okno, const QString& pole, const QString& tekst) {
    if (!okno) return false;
    QWidget* k = okno->objectName() == pole ? okno : okno->findChild<QWidget*>(pole);
    if (!k) return false;
    UstawTekstKontrolki(k, tekst);
    return true;
}

}  // namespace tavrel::slowniki
