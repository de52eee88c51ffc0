/*
 * Sends a report to the output function held in one static variable, or to the print preview while
 * that function is empty; setting an empty one brings the preview back.
 */
#include "core/wydruk.h"

#include "core/globals.h"

namespace tavrel {

namespace {
std::function<void(const report::Report&)>& wyjscie() {
    static std::function<void(const report::Report&)> f;
    return f;
}
}  // namespace

void UstawWyjscieWydrukow(std::function<void(const report::Report&)> w) { wyjscie() = std::move(w); }

void UruchomWydruk(const report::Report& r, QWidget* rodzic) {
    if (wyjscie()) return wyjscie()(r);
    report::Reports(g().KatalogRaporty).preview(r, g().BazaRobot, rodzic);
}

}  // namespace tavrel
