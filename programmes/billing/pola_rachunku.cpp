#include "programmes/billing/pola_rachunku.h"

#include "platform/kwoty.h"
#include "programmes/billing/pola_kwot.h"
#include "programmes/billing/slownie.h"

namespace tavrel::rozliczenia {

void PolaRachunku::ustaw(const QString& pole, const QString& tekst) {
    auto it = teksty_.find(pole);
    if (it != teksty_.end() ? *it == tekst : tekst.isEmpty()) {
        teksty_.insert(pole, tekst);
        return;
    }
    teksty_.insert(pole, tekst);
    Q_EMIT tekstZmieniony(pole, tekst);
    poZmianie(pole);
}

void PolaRachunku::ustawWidoczne(const QString& pole, bool widoczne) {
    if (widocznosc_.contains(pole) && widocznosc_.value(pole) == widoczne) return;
    widocznosc_.insert(pole, widoczne);
    Q_EMIT widocznoscZmieniona(pole, widoczne);
}

std::optional<Kwota> PolaRachunku::kwotaPola(const QString& pole) const { return KwotaZTekstu(tekst(pole), MiaraPola(pole)); }

std::optional<Kwota> PolaRachunku::kwotaPolaLubZero(const QString& pole) const {
    if (tekst(pole).isEmpty()) return Kwota();
    return kwotaPola(pole);
}

void PolaRachunku::odmowSkladnikow(const QStringList& pola, bool wartosci) {
    const QString komunikat = wartosci ? QStringLiteral("Błędna wartość %1. Popraw!") : QStringLiteral("Błędna kwota %1. Popraw!");
    for (int i = 0; i < pola.size(); ++i)
        if (!kwotaPolaLubZero(pola[i])) Q_EMIT odmowa(odmowaKroku(komunikat.arg(i + 1), pola[i]));
}

Odmowa PolaRachunku::odmowaKroku(const QString& tekst, const QString& pole) {
    Odmowa o = OdmowaInformacja(0, tekst, pole);
    o.naKoniec = true;
    return o;
}

void PolaRachunku::ustalKwoty() {
    if (tekst(QStringLiteral("TextRazem")).trimmed().isEmpty()) liczRazem();
    kwotyWFormacie(&WartoscWpisana);
}

void PolaRachunku::kwotyZapisane() {
    kwotyWFormacie(&WartoscZapisana);
}

void PolaRachunku::kwotyWFormacie(std::optional<qint64> (*czytaj)(const QString&, const MiaraKwoty&)) {
    const QString razem = QStringLiteral("TextRazem");
    for (const PoleKwoty& p : PolaKwotRachunku()) {
        if (!p.pieniadze) continue;
        const auto v = czytaj(tekst(p.pole), p.miara);
        if (!v || kwotaTekstDokladny(*v) == tekst(p.pole)) continue;
        if (p.pole == razem) {
            ustaw(razem, kwotaTekstDokladny(*v));
            continue;
        }
        // the same value in its money form: nothing worked out from it changes
        teksty_.insert(p.pole, kwotaTekstDokladny(*v));
        Q_EMIT tekstZmieniony(p.pole, kwotaTekstDokladny(*v));
    }
}

void PolaRachunku::slownie() {
    const QString razem = tekst(QStringLiteral("TextRazem"));
    // Words only of an amount the total takes: of anything else (letters, a point or an
    // exponent typed, too many places, the box emptied to be typed again) none stand on the
    // screen till it is one again.
    const bool kwota = WartoscWpisana(razem, MiaraKwoty2).has_value();
    ustaw(QStringLiteral("TextSlownie"), kwota ? SlownieRachunku(razem).value_or(QString()) : QString());
}

}  // namespace tavrel::rozliczenia
