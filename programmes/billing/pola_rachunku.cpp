#include "programmes/billing/pola_rachunku.h"

#include "platform/kwoty.h"
#include "programmes/billing/pola_kwot.h"
#include "programmes/billing/slownie.h"

#include <QLineEdit>
#include <utility>

namespace tavrel::rozliczenia {

void PolaRachunku::ustaw(const QString& pole, const QString& tekst) {
    // What the program writes into a box of money is an amount of money: worked out from a
    // rate or a price of four places (2 × 5,304), stored so by an older version, it is
    // written to the grosz, halves away from zero, as the bill prints it.
    if (CzyPolePieniedzy(pole))
        if (const auto v = WartoscWpisana(tekst, MiaraLiczby); v && *v % 100 != 0) {
            zapisz(pole, kwotaTekstDokladny(Kwota::zSurowej(*v).zaokraglona(2).surowa()));
            return;
        }
    zapisz(pole, tekst);
}

void PolaRachunku::wpisz(const QString& pole, const QString& tekst) { zapisz(pole, tekst); }

QString PolaRachunku::podpisPola(const QString& pole) const { return PodpisKwoty(pole); }

void PolaRachunku::zapisz(const QString& pole, const QString& tekst) {
    auto it = teksty_.find(pole);
    if (it != teksty_.end() ? *it == tekst : tekst.isEmpty()) {
        teksty_.insert(pole, tekst);
        return;
    }
    const bool byla = it != teksty_.end() && KwotaZTekstu(*it, MiaraPola(pole)).has_value();
    teksty_.insert(pole, tekst);
    Q_EMIT tekstZmieniony(pole, tekst);
    // (the steps of the boxes this change writes in turn know of no loss of their own)
    const QString bylo = std::exchange(utracona_, byla && !tekst.trimmed().isEmpty() && !kwotaPola(pole) ? pole : QString());
    poZmianie(pole);
    utracona_ = bylo;
}

std::optional<Kwota> PolaRachunku::sumujCzesci(const QStringList& pola, const QString& wynik, bool doZera) {
    Kwota suma;
    for (const QString& p : pola)
        if (const auto k = kwotaPola(p)) suma += k->zaokraglona(2);
    if (suma > Kwota()) {
        ustaw(wynik, suma.format());
        return suma;
    }
    if (doZera || liczbaUtracona(pola)) ustaw(wynik, QString());
    return std::nullopt;
}

void PolaRachunku::liczDojazd() {
    const QString km = QStringLiteral("TextDojazdKm"), stawka = QStringLiteral("TextDojazdStawka");
    const auto k = kwotaPola(km), s = kwotaPola(stawka);
    const auto w = k && s ? Kwota::iloczyn(*k, *s) : std::nullopt;
    if (w) return ustaw(QStringLiteral("TextRazemDojazd"), w->format());
    if ((!k && !tekst(km).trimmed().isEmpty()) || (!s && !tekst(stawka).trimmed().isEmpty()))
        ustaw(QStringLiteral("TextRazemDojazd"), QString());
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
    for (int i = 0; i < pola.size(); ++i) {
        if (tekst(pola[i]).isEmpty()) continue;
        const MiaraKwoty& miara = MiaraPola(pola[i]);
        const KwotaWpisana k = CzytajKwoteWpisana(tekst(pola[i]), miara);
        if (k) continue;
        // No number at all by its place among them; a number the box does not take (more
        // places, too large) in the words the save refuses it with, by its caption.
        Q_EMIT odmowa(odmowaKroku(*k.wada == WadaKwoty::NieLiczba ? komunikat.arg(i + 1) : OpisWadyKwoty(*k.wada, miara, podpisPola(pola[i])),
                                  pola[i]));
    }
}

Odmowa PolaRachunku::odmowaKroku(const QString& tekst, const QString& pole) {
    Odmowa o = OdmowaInformacja(0, tekst, pole);
    o.naKoniec = true;
    return o;
}

void PolaRachunku::ustalKwoty() {
    if (tekst(QStringLiteral("TextRazem")).trimmed().isEmpty()) liczRazem();
    kwotyWFormacie(false);
}

void PolaRachunku::kwotyZapisane() {
    kwotyWFormacie(true);
}

void PolaRachunku::kwotyWFormacie(bool zapisane) {
    const QString razem = QStringLiteral("TextRazem");
    for (const PoleKwoty& p : PolaKwotRachunku()) {
        if (!p.pieniadze) continue;
        std::optional<qint64> v;
        if (!zapisane) {
            v = WartoscWpisana(tekst(p.pole), p.miara);
        } else if ((v = WartoscZapisana(tekst(p.pole)))) {
            // A stored amount of more places than the box takes was worked out by the program,
            // never typed: to the box's places, as it was printed.
            v = Kwota::zSurowej(*v).zaokraglona(p.miara.miejsc).surowa();
            if (!CzytajKwoteWpisana(kwotaTekstDokladny(*v), p.miara)) v.reset();
        }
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

void WpisDoModelu(PolaRachunku& m, const QString& pole, const QString& tekst, const QLineEdit* e) {
    if (e->isModified()) m.wpisz(pole, tekst);
    else m.ustaw(pole, tekst);
}

}  // namespace tavrel::rozliczenia
