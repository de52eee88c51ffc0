/*
 * Keeps one map for the whole program from a name to a window or to a function that makes it, and
 * writes text into a window's box found by objectName. Asking for a name runs its maker once and
 * replaces it with the window made.
 */
#include "dictionaries/wybor.h"

#include "dictionaries/pomocnicze.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

namespace tavrel::slowniki {

namespace {
// A registered window, or the maker of one not made yet.
struct Wpis {
    // Clears itself when the window is destroyed, so a stale entry yields nullptr and not a
    // dangling pointer.
    QPointer<QWidget> okno;
    std::function<QWidget*()> tworz;
};
QMap<QString, Wpis>& okna() {
    static QMap<QString, Wpis> m;
    return m;
}
}  // namespace

void RejestrWyboru::zarejestruj(const QString& nazwa, QWidget* okno) {
    if (!okno) return;
    const QString n = nazwa.isEmpty() ? okno->objectName() : nazwa;
    if (n.isEmpty()) return;
    okna().insert(n, {okno, {}});
}

void RejestrWyboru::zarejestruj(const QString& nazwa, const std::function<QWidget*()>& tworz) {
    if (!nazwa.isEmpty() && tworz) okna().insert(nazwa, {nullptr, tworz});
}

void RejestrWyboru::wyrejestruj(QWidget* okno) {
    for (auto it = okna().begin(); it != okna().end();) {
        // Entries still waiting for their maker stay, though their window is null; those of
        // windows already gone are dropped too.
        if (!it.value().tworz && (it.value().okno == okno || it.value().okno.isNull())) it = okna().erase(it);
        else ++it;
    }
}

QWidget* RejestrWyboru::okno(const QString& nazwa) {
    const auto it = okna().constFind(nazwa);
    if (it == okna().cend()) return nullptr;
    if (!it.value().tworz) return it.value().okno.data();
    // Made now; the window may register itself while it is made.
    const std::function<QWidget*()> tworz = it.value().tworz;
    QWidget* w = tworz();
    okna().insert(nazwa, {w, {}});
    return w;
}

QStringList RejestrWyboru::nazwy() {
    QStringList r;
    for (auto it = okna().cbegin(); it != okna().cend(); ++it)
        if (!it.value().okno.isNull() || it.value().tworz) r << it.key();
    return r;
}

bool WpiszDoPola(QWidget* okno, const QString& pole, const QString& tekst) {
    if (!okno) return false;
    // findChild searches descendants only, so the window itself is compared first.
    QWidget* k = okno->objectName() == pole ? okno : okno->findChild<QWidget*>(pole);
    if (!k) return false;
    UstawTekstKontrolki(k, tekst);
    return true;
}

}  // namespace tavrel::slowniki
