/*
 * Lets other parts of the program plug in windows, a herd register builder and a report output,
 * and calls them on request. The Ustaw functions put a callback in a static slot and the matching
 * Pokaz, Tworz or Uruchom function runs it. An empty slot falls back to a notice, to building the
 * register from declarations, or to a report preview.
 */
#include "programmes/serology/okna_serologii.h"

#include "core/config.h"
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "platform/messages.h"
#include "platform/places.h"

namespace tavrel::serologia {

namespace {

// The slot is a static inside a function, so it is constructed on first use and can be set even
// while other static objects are still being initialised. Setting it again replaces the earlier
// callback.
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
std::function<void()>& tworzenieStada() {
    static std::function<void()> f;
    return f;
}
std::function<void(const report::Report&)>& wyjscieRaportow() {
    static std::function<void(const report::Report&)> f;
    return f;
}

// The flag makes the ending agree with the noun: "Plan badań" takes true and gives "dostępny",
// "Okno próbek serologicznych" takes false and gives "dostępne".
void niedostepne(const QString& opis, bool rodzajMeski) {
    PokazInfo(opis + (rodzajMeski ? QStringLiteral(" nie jest jeszcze dostępny") : QStringLiteral(" nie jest jeszcze dostępne")) +
                  QStringLiteral(" w tej wersji programu."),
              QStringLiteral("INFORMACJA"));
}

// The herd register of the working year made from its declarations: the four species
// tables, then opened as BazaStado.
void tworzStadoZDeklaracji() {
    const db::Okres okres = db::OkresRoboczy();
    const QString sciezka = db::SciezkaRoku(QStringLiteral("Stado"), okres.kodPiw, okres.data.year());
    TworzKatalog(places::rokWin(okres.data.year()));
    // An existing register is only opened, so its rows survive a repeated call.
    if (!db::PlikIstnieje(sciezka)) {
        QList<db::Tworca> tabele;
        for (const char* t : {"BYDLO", "KOZY", "OWCE", "SWINIE"})
            tabele << db::Tworca{QString::fromLatin1(t), [] { return db::KolumnyStado(); }};
        // On failure BazaStado keeps the value it had before the call.
        if (!db::TworzBazeZTabel(sciezka, tabele)) return;
    }
    g().BazaStado = db::OtworzBaze(sciezka);
}

}  // namespace

void UstawOknoProbek(std::function<void(const UstawieniaProbek&)> pokaz) { oknoProbek() = std::move(pokaz); }
void PokazOknoProbek(const UstawieniaProbek& u) {
    if (oknoProbek()) oknoProbek()(u);
    else niedostepne(QStringLiteral("Okno próbek serologicznych"), false);
}

void UstawRejestrGospodarstw(std::function<void()> pokaz) { rejestrGospodarstw() = std::move(pokaz); }
void PokazRejestrGospodarstw() {
    if (rejestrGospodarstw()) rejestrGospodarstw()();
    else niedostepne(QStringLiteral("Rejestr siedzib stad"), true);
}

void UstawPlanBadan(std::function<void()> pokaz) { planBadan() = std::move(pokaz); }
void PokazPlanBadan() {
    if (planBadan()) planBadan()();
    else niedostepne(QStringLiteral("Plan badań"), true);
}

void UstawTworzenieBazyStado(std::function<void()> tworz) { tworzenieStada() = std::move(tworz); }
void TworzBazeStado() {
    if (tworzenieStada()) tworzenieStada()();
    else tworzStadoZDeklaracji();
}

void UstawWyjscieRaportow(std::function<void(const report::Report&)> wyjscie) { wyjscieRaportow() = std::move(wyjscie); }
void UruchomRaport(const report::Report& r, QWidget* rodzic) {
    // A registered output takes over completely: no preview is opened and rodzic is not used.
    if (wyjscieRaportow()) return wyjscieRaportow()(r);
    report::Reports(g().KatalogRaporty).preview(r, g().BazaRobot, rodzic);
}

}  // namespace tavrel::serologia
