#include "programmes/common/okna_zewnetrzne.h"

#include "core/globals.h"
#include "core/wydruk.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel::wspolne {

namespace {

std::function<void(const UstawieniaProbek&)>& oknoProbek() {
    static std::function<void(const UstawieniaProbek&)> f;
    return f;
}
std::function<void()>& rejestrGospodarstw() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& planBadan() {
    static std::function<void()> f;
    return f;
}

void niedostepne(const QString& opis, bool rodzajMeski) {
    PokazInfo(opis + (rodzajMeski ? QStringLiteral(" nie jest jeszcze dostępny") : QStringLiteral(" nie jest jeszcze dostępne")) +
                  QStringLiteral(" w tej wersji programu."),
              QStringLiteral("INFORMACJA"));
}

}  // namespace

void UstawPokazOknaProbek(std::function<void(const UstawieniaProbek&)> pokaz) { oknoProbek() = std::move(pokaz); }
void PokazOknoProbek(const UstawieniaProbek& u) {
    if (oknoProbek()) oknoProbek()(u);
    else niedostepne(QStringLiteral("Okno próbek serologicznych"), false);
}

void UstawRejestrGospodarstw(std::function<void()> pokaz) { rejestrGospodarstw() = std::move(pokaz); }
bool PokazRejestrGospodarstw() {
    if (!rejestrGospodarstw()) {
        niedostepne(QStringLiteral("Rejestr siedzib stad"), true);
        return false;
    }
    rejestrGospodarstw()();
    return true;
}

void UstawPlanBadan(std::function<void()> pokaz) { planBadan() = std::move(pokaz); }
bool PokazPlanBadan() {
    if (!planBadan()) {
        niedostepne(QStringLiteral("Plan badań"), true);
        return false;
    }
    planBadan()();
    return true;
}

void UstawWyjscieRaportow(std::function<void(const report::Report&)> wyjscie) { UstawWyjscieWydrukow(std::move(wyjscie)); }
void UruchomRaport(const report::Report& r, QWidget* rodzic) { UruchomWydruk(r, rodzic); }

}  // namespace tavrel::wspolne
