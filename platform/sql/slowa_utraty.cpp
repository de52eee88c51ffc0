#include "platform/sql/slowa_utraty.h"

#include "platform/sql/akt.h"
#include "platform/sql/czekanie_na_plik.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/niemy_serwer_p.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/sql/slowa_utraty_p.h"
#include "platform/sql/ustawienia_serwera.h"

#include <algorithm>
#include <optional>

namespace tavrel::sql {

namespace {

QString gdzieSerwer() {
    const auto s = serwer();
    return s ? QStringLiteral(" (%1:%2, baza %3)").arg(s->host).arg(s->port).arg(s->baza) : QString();
}

// That the same action may be repeated once the server answers: a save of what was typed
// (`wpisane`) keeps it to be saved again.
QString ponowienie(bool wpisane) {
    return wpisane ? QStringLiteral("Wpisane dane zostały zachowane: można zapisać je ponownie, gdy serwer znów odpowie.")
                   : QStringLiteral("Można powtórzyć tę czynność, gdy serwer znów odpowie.");
}

// What happened to the work, and that the same action may be repeated (the link is reopened
// by it) once the server answers, in the words of the act under way (rodzaj_czynnosci.h):
// typing kept only where it was typed, a search or a look-up that brought nothing told so,
// not as a save. What is not known is said of a server that does not answer only when it was
// found so (`milczy`): a commit may go unanswered while the server answers (its process
// stuck, the link ended by the server).
QString skutekUtraty(Utracone co, bool milczy) {
    const Czynnosc czynnosc = RodzajCzynnosci::biezaca();
    // A database's completion keeps each table and column it added before the link went.
    if (czynnosc == Czynnosc::UzupelnianieBazy)
        return QStringLiteral("Tabele i kolumny dodane do bazy przed utratą połączenia zostają w niej; brakujące zostaną "
                              "dodane przy następnym otwarciu bazy, gdy serwer znów odpowie.");
    // An act a part of which stands stored says what stands, and, unless this part's own
    // fate is not known, what it left undone.
    if (const std::optional<ZapisaneWAkcie> z = zapisaneWAkcie()) {
        const QString zapisane = z->zapisane.join(u' ');
        if (co == Utracone::NieWiadomo)
            return zapisane + (milczy ? QStringLiteral(" Serwer nie odpowiada, więc nie wiadomo, czy pozostałe zmiany zostały "
                                                       "zapisane. Gdy serwer znów odpowie, sprawdź, co zostało zapisane, "
                                                       "zanim powtórzysz tę czynność.")
                                      : QStringLiteral(" Odpowiedź serwera na zapis nie nadeszła, więc nie wiadomo, czy "
                                                       "pozostałe zmiany zostały zapisane. Teraz sprawdź, co zostało "
                                                       "zapisane, zanim powtórzysz tę czynność."));
        return zapisane + (z->pozostale.isEmpty() ? QString() : u' ' + z->pozostale) +
               (z->powtorzenie ? u' ' + ponowienie(RodzajCzynnosci::zapisWpisanych()) : QString());
    }
    switch (co) {
    case Utracone::Niezapisane:
        return QStringLiteral("Zmiany nie zostały zapisane. ") + ponowienie(czynnosc == Czynnosc::Zapis);
    case Utracone::NicDoZapisu:
        if (czynnosc == Czynnosc::Szukanie)
            return QStringLiteral("Nie przeszukano bazy danych. Można wyszukać ponownie, gdy serwer znów odpowie.");
        if (czynnosc == Czynnosc::Pobranie)
            return QStringLiteral("Nie pobrano danych. Można powtórzyć tę czynność, gdy serwer znów odpowie.");
        return QStringLiteral("Niczego nie zapisano. ") + ponowienie(RodzajCzynnosci::zapisWpisanych());
    case Utracone::NieWiadomo: break;
    }
    const QString sprawdz = czynnosc == Czynnosc::Zapis ? QStringLiteral("sprawdź je, zanim zapiszesz je ponownie.")
                                                        : QStringLiteral("sprawdź, co zostało zapisane, zanim powtórzysz tę czynność.");
    if (milczy)
        return QStringLiteral("Serwer nie odpowiada, więc nie wiadomo, czy zmiany zostały zapisane. Gdy serwer znów "
                              "odpowie, ") + sprawdz;
    return QStringLiteral("Odpowiedź serwera na zapis nie nadeszła, więc nie wiadomo, czy zmiany zostały zapisane. Teraz ") +
           sprawdz;
}

// A lost link under work that may yet be done (a commit gone, its answer not come) has a
// number of its own, so that the act's caller can say how to see what stands.
int numerUtraty(Utracone co) { return co == Utracone::NieWiadomo ? nr::NiepewnyZapis : nr::UtraconeLacze; }

}  // namespace

Blad bladUtraty(Utracone co) {
    return Blad(numerUtraty(co), QStringLiteral("Utracono połączenie z serwerem bazy danych%1. %2")
                                     .arg(gdzieSerwer(), skutekUtraty(co, serwerMilczy())));
}

Blad bladPrzerwania(Utracone co, bool przezUrzednika) {
    const QString przyczyna =
        przezUrzednika ? QStringLiteral("Przerwano polecenie wysłane do serwera bazy danych%1.").arg(gdzieSerwer())
                       : QStringLiteral("Serwer bazy danych%1 nie wykonał polecenia w ciągu %2 s, więc zostało przerwane.")
                             .arg(gdzieSerwer())
                             .arg(granicaPoleceniaMs() / 1000);
    return Blad(numerUtraty(co), przyczyna + u' ' + skutekUtraty(co, false));
}

namespace {

// The kinds of the failures an act is given up with, as their errors' numbers tell them: a lost
// link or a call stopped, and a file another workstation held.
enum class RodzajPorzucenia { Zaden, Utrata, ZajetaBaza };
RodzajPorzucenia rodzajPorzucenia(int numer) {
    if (nr::laczeUtracone(numer)) return RodzajPorzucenia::Utrata;
    if (numer == nr::Zablokowany) return RodzajPorzucenia::ZajetaBaza;
    return RodzajPorzucenia::Zaden;
}

}  // namespace

bool mowiOPorzuceniu(int numer) {
    if (!aktPorzucony()) return false;
    const RodzajPorzucenia r = rodzajPorzucenia(numer);
    return r != RodzajPorzucenia::Zaden && r == rodzajPorzucenia(bladPorzuconegoAktu().numer);
}

Blad bladKonca(KoniecCzekania k, Utracone co) {
    if (k == KoniecCzekania::PoGranicy || k == KoniecCzekania::Przerwane) return bladPrzerwania(co, k == KoniecCzekania::Przerwane);
    return bladUtraty(co);
}

Blad bladPorzuconegoAktu() {
    if (const std::optional<Blad> b = bladAktuNaPlikach()) return *b;
    return bladKonca(aktPorzucony().value_or(KoniecCzekania::Niemy), Utracone::NicDoZapisu);
}

std::function<void()> pudloNazwanegoAktu() {
    const std::optional<NazwanyAkt> a = nazwanyAkt();
    if (!a) return {};
    // (the failure in the words of the act named, not of its part under way)
    const RodzajCzynnosci czynnosc(a->czynnosc);
    return [pudlo = a->pudlo, blad = bladPorzuconegoAktu()] { pudlo(blad); };
}

// The cause names the server in parentheses and ends with the sentence they stand in.
QString przyczynaUtraty(const Blad& b) {
    const qsizetype nawias = b.opis.indexOf(u')');
    const qsizetype koniec = b.opis.indexOf(QLatin1String(". "), std::max<qsizetype>(nawias, 0));
    return koniec < 0 ? b.opis : b.opis.left(koniec + 1);
}

}  // namespace tavrel::sql
