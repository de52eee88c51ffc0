/*
 * Routes showing a dialog, opening a window by name and printing a report through three
 * replaceable functions. Each is held in a static that its setter fills, and each call looks there
 * first and falls back to the built-in way when it is empty.
 */
#include "programmes/billing/okna_rozliczen.h"

#include "core/globals.h"
#include "dictionaries/okna.h"
#include "platform/desktop/okna/messages.h"

#include <QDialog>

namespace tavrel::rozliczenia {

namespace {
// Returned by reference so that the setter and the caller share one object, created on first use
// and empty until set. Setting an empty function brings the default back.
std::function<void(QDialog*)>& pokazModalny() {
    static std::function<void(QDialog*)> p;
    return p;
}
std::function<void(const OknoZNazwy&)>& otwieranie() {
    static std::function<void(const OknoZNazwy&)> o;
    return o;
}
std::function<void(const report::Report&, bool)>& drukowanie() {
    static std::function<void(const report::Report&, bool)> d;
    return d;
}
}  // namespace

void UstawDrukowanieRachunkow(std::function<void(const report::Report&, bool)> druk) { drukowanie() = std::move(druk); }

void DrukujRaportRachunku(const report::Report& r, bool naDrukarke, QWidget* rodzic) {
    // A replacement gets no parent widget, and the report folder is then not consulted.
    if (drukowanie()) return drukowanie()(r, naDrukarke);
    const report::Reports raporty(g().KatalogRaporty);
    if (naDrukarke) raporty.print(r, g().BazaRobot, rodzic);
    else raporty.preview(r, g().BazaRobot, rodzic);
}

void PokazModalnie(QDialog* okno) {
    if (pokazModalny()) pokazModalny()(okno);
    else okno->exec();
}

void UstawPokazModalny(std::function<void(QDialog*)> pokaz) { pokazModalny() = std::move(pokaz); }

void UstawOtwieranieOkien(std::function<void(const OknoZNazwy&)> otworz) { otwieranie() = std::move(otworz); }

void OtworzOknoZNazwy(const OknoZNazwy& okno) {
    if (otwieranie()) return otwieranie()(okno);
    // Only the name is used here; `zrodloRachunkow` matters only to an opener that has been set.
    slowniki::PokazNiedostepneOkno(okno.nazwa);
}

}  // namespace tavrel::rozliczenia
