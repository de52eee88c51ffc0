/*
 * Lets the batch windows reach the sample window, the sampling plan and the report output through
 * functions set beforehand. The first two are held here as statics, and a call made before they
 * are set ends in a box saying the thing is not available. The report output is handed straight on
 * to the print functions, with nothing kept here.
 */
#include "programmes/common/okna_zewnetrzne.h"

#include "core/wydruk.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel::wspolne {

namespace {

std::function<void(const UstawieniaProbek&)>& oknoProbek() {
    static std::function<void(const UstawieniaProbek&)> f;
    return f;
}
std::function<void(const QString&)>& planBadan() {
    static std::function<void(const QString&)> f;
    return f;
}

// The flag picks the Polish ending that agrees with the noun: true gives "Plan badań nie jest
// jeszcze dostępny", false gives "dostępne" after "Okno".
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

void UstawPlanBadan(std::function<void(const QString&)> pokaz) { planBadan() = std::move(pokaz); }
bool PokazPlanBadan(const QString& kodWyboru) {
    if (!planBadan()) {
        niedostepne(QStringLiteral("Plan badań"), true);
        return false;
    }
    planBadan()(kodWyboru);
    return true;
}

bool PokazPlanLubRejestr(bool zPlanu, const QString& kodWyboru) {
    if (zPlanu) return PokazPlanBadan(kodWyboru);
    // The register needs no opener set here, so this path has no refusal and reports true whether
    // or not a seat was picked.
    slowniki::WybierzSiedzibeStada(kodWyboru);
    return true;
}

void UstawWyjscieRaportow(std::function<void(const report::Report&)> wyjscie) { UstawWyjscieWydrukow(std::move(wyjscie)); }
void UruchomRaport(const report::Report& r, QWidget* rodzic) { UruchomWydruk(r, rodzic); }

}  // namespace tavrel::wspolne
