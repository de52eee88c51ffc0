/*
 * Lets code open windows it does not itself contain: a function registered for a window is stored
 * here and called when that window is asked for. While none is registered, the user gets an
 * information box instead. For windows known just by name, the box's wording is put together from
 * two tables, one for the kind of window and one for the programme it belongs to, each searched
 * from the top.
 */
#include "dictionaries/okna.h"

#include "core/globals.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel::slowniki {

namespace {
// Empty until the matching Ustaw function is called; an empty std::function tests false, which is
// how the Pokaz functions choose between window and message.
std::function<void(const db::UstawieniaPartiiGr&)> oknoPartiaGr;
std::function<void()> oknoUzytkownik;
std::function<void()> oknoRestrukturyzacjiGr;

// The description opens the sentence, so it must be a phrase in the nominative, such as "Okno
// opcji".
void niedostepne(const QString& opis) {
    PokazInfo(opis + QStringLiteral(" nie jest jeszcze dostępne w tej wersji programu."), QStringLiteral("INFORMACJA"));
}

// A piece of a window name and the words it stands for. Order in the tables matters, since the
// first match wins: "PrzygPlan" must precede "Plan", and "SerGr" must precede "Ser" and "Gr", or
// the shorter piece would take the longer name. Programme texts begin with a space because they
// are appended directly.
struct Czesc {
    const char* wNazwie;
    const char* opis;
};

// What a window is, by the first match in its name.
constexpr Czesc Rodzaje[] = {
    {"Faktura", "Okno zapisanych rachunków"},
    {"L123", "Okno edycji rachunku"},
    {"Stawki", "Okno stawek rozliczeń"},
    {"ModLicz", "Okno rozliczeń"},
    {"Zestawienie", "Okno zestawienia"},
    {"SzczepBadZwalcz", "Okno sprawozdania z badań w ramach zwalczania"},
    {"SzczepSpr", "Okno sprawozdania ze szczepień"},
    {"SzczepStatusy", "Okno statusów stad"},
    {"SzczepStalyM", "Okno stałego monitoringu"},
    {"Partia", "Okno partii badań"},
    {"Badanie", "Okno próbek"},
    {"Probka", "Okno ewidencji próbek"},
    {"PrzygPlan", "Okno przygotowania planu badań"},
    {"Plan", "Okno planu badań"},
    {"PustyProtokol", "Okno pustego protokołu"},
    {"Raport", "Okno raportu"},
    {"Pracuja", "Okno pracujących stanowisk"},
    {"Gatunek", "Okno słownika gatunków"},
    {"Tkanka", "Okno słownika rodzajów materiału"},
    {"Choroba", "Okno słownika chorób"},
    {"Plec", "Okno słownika płci"},
    {"Masc", "Okno słownika maści"},
    {"Rasa", "Okno słownika ras"},
    {"Lekarz", "Okno lecznic i lekarzy"},
    {"Labor", "Okno laboratoriów"},
    {"PIW", "Okno powiatowych inspektoratów"},
    {"DAD", "Okno adresów DAD"},
    {"Podp", "Okno podpowiedzi"},
    {"Gospodarstwo", "Okno siedzib stad"},
    {"Zaklad", "Okno zakładów"},
    {"Roboczy", "Okno robocze"},
    {"Uzytkownik", "Okno danych użytkownika"},
    {"Operat", "Okno operatorów"},
    {"Opcje", "Okno opcji"},
};

// Whose window it is, by the first match: the longer names first.
constexpr Czesc Programy[] = {
    {"ASF14dziki", " ASF dzików"}, {"Auj", " choroby Aujeszky'ego"}, {"BTV", " choroby niebieskiego języka"},
    {"Asf", " ASF"},              {"ASF", " ASF"},                  {"AIV", " ptasiej grypy"},
    {"CSF", " klasycznego pomoru świń"}, {"Wlosien", " włośnia"},  {"Wsc", " wścieklizny"},
    {"Szczep", " szczepień"},     {"SerGr", " serologii i gruźlicy"}, {"Ser", " serologii"},            {"Gr", " gruźlicy"},
    {"Salmonella", " Salmonella"}, {"PLW", " PLW"},
};
}  // namespace

// "ZestawienieBTV" matches "Zestawienie" and then "BTV", giving "Okno zestawienia modułu choroby
// niebieskiego języka". Matching is case-sensitive and finds the piece anywhere in the name.
QString OpisOkna(const QString& nazwa) {
    QString rodzaj;
    for (const Czesc& c : Rodzaje)
        if (nazwa.contains(QLatin1String(c.wNazwie))) {
            // The descriptions hold Polish letters in UTF-8, so they need fromUtf8; the name
            // pieces are plain ASCII, for which QLatin1String is enough.
            rodzaj = QString::fromUtf8(c.opis);
            break;
        }
    // With no known kind the programme is not looked up, and the message reads "To okno nie jest
    // jeszcze dostępne...".
    if (rodzaj.isEmpty()) return QStringLiteral("To okno");
    for (const Czesc& c : Programy) {
        if (!nazwa.contains(QLatin1String(c.wNazwie))) continue;
        // For "SzczepSpr" the kind already contains "szczepień", so nothing is added;
        // "SzczepStatusy" becomes "Okno statusów stad modułu szczepień".
        const QString program = QString::fromUtf8(c.opis);
        // A kind that already names its programme ("sprawozdania ze szczepień") keeps alone.
        return rodzaj.contains(program.trimmed()) ? rodzaj : rodzaj + QStringLiteral(" modułu") + program;
    }
    // No programme in the name: "Opcje" gives just "Okno opcji".
    return rodzaj;
}

void PokazNiedostepneOkno(const QString& nazwa, const QString& opis) {
    niedostepne(opis.isEmpty() ? OpisOkna(nazwa) : opis);
}

// A later registration replaces the earlier one, and an empty function brings the message back.
// The same holds for the two setters below.
void UstawOknoPartiaGr(std::function<void(const db::UstawieniaPartiiGr&)> pokaz) { oknoPartiaGr = std::move(pokaz); }
void UstawOknoUzytkownik(std::function<void()> pokaz) { oknoUzytkownik = std::move(pokaz); }
void UstawOknoRestrukturyzacjiGr(std::function<void()> pokaz) { oknoRestrukturyzacjiGr = std::move(pokaz); }

// The settings go to the registered function unchanged; without one they are not used and the
// message appears.
void PokazOknoPartiaGr(const db::UstawieniaPartiiGr& u) {
    if (oknoPartiaGr) {
        oknoPartiaGr(u);
        return;
    }
    niedostepne(QStringLiteral("Okno partii badań w kierunku gruźlicy"));
}

void PokazOknoUzytkownik() {
    if (oknoUzytkownik) oknoUzytkownik();
    else niedostepne(QStringLiteral("Okno danych użytkownika"));
}

// Also reached from the data layer, through the view in komunikaty_bazy.cpp.
void PokazOknoRestrukturyzacjiGr() {
    if (oknoRestrukturyzacjiGr) oknoRestrukturyzacjiGr();
    else niedostepne(QStringLiteral("Okno restrukturyzacji baz danych modułu gruźlicy"));
}

}  // namespace tavrel::slowniki
