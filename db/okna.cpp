/*
 * Keeps one opener per window in a std::function slot, so that this code can open windows without
 * linking to the code that builds them. The Ustaw functions fill the slots and the Pokaz functions
 * call them; while a slot is empty, the request ends in an information box.
 */
#include "db/okna.h"

#include "core/globals.h"
#include "platform/messages.h"

namespace tavrel::db {

namespace {
std::function<void(const UstawieniaPartiiGr&)> oknoPartiaGr;
std::function<void()> oknoUzytkownik;
std::function<void()> oknoRestrukturyzacjiGr;

void niedostepne(const QString& opis) {
    PokazInfo(opis + QStringLiteral(" nie jest jeszcze dostępne w tej wersji programu."), QStringLiteral("INFORMACJA"));
}
}  // namespace

void UstawOknoPartiaGr(std::function<void(const UstawieniaPartiiGr&)> pokaz) { oknoPartiaGr = std::move(pokaz); }
void UstawOknoUzytkownik(std::function<void()> pokaz) { oknoUzytkownik = std::move(pokaz); }
void UstawOknoRestrukturyzacjiGr(std::function<void()> pokaz) { oknoRestrukturyzacjiGr = std::move(pokaz); }

// An empty std::function tests as false, so registering an empty opener brings the message back.
void PokazOknoPartiaGr(const UstawieniaPartiiGr& u) {
    if (oknoPartiaGr) {
        oknoPartiaGr(u);
        return;
    }
    g().InicjujOkno = false;  // no window will take the first activation
    niedostepne(QStringLiteral("Okno partii badań w kierunku gruźlicy"));
}

void PokazOknoUzytkownik() {
    if (oknoUzytkownik) oknoUzytkownik();
    else niedostepne(QStringLiteral("Okno danych użytkownika"));
}

void PokazOknoRestrukturyzacjiGr() {
    if (oknoRestrukturyzacjiGr) oknoRestrukturyzacjiGr();
    else niedostepne(QStringLiteral("Okno restrukturyzacji baz danych modułu gruźlicy"));
}

}  // namespace tavrel::db
