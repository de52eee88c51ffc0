/*
 * Holds the rules of the sample register apart from any window: the choices offered for a
 * direction, the link between columns and fields, the checks before a save, the save itself and
 * the preparation of the printed protocol. SprawdzProbkeCSF14 returns a refusal to show, while
 * ZapiszProbkeCSF14 throws on a missing date or a number out of range, so the check is meant to
 * come first. Printing works from a stored sample, found by its number.
 */
#include "programmes/outbreak/probka_csf14.h"

#include "db/programy/tabele_programow.h"
#include "db/tabele_robocze.h"
#include "platform/liczby.h"
#include "platform/errors.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::ognisko {

using wspolne::OdczytPola;
using wspolne::PolePojedynczej;
using wspolne::RegulaPola;

namespace {
// Breaks the longer refusal messages into two lines.
const QString CR = QStringLiteral("\r");
const QString Pulawy = QStringLiteral("PIW-PIB w Puławach");
const QString ZdunskaWola = QStringLiteral("PIW-PIB Zakład Pryszczycy w Zduńskiej Woli");
}  // namespace

// The three texts just before the laboratory repeat an entry of the lists ahead of them. CSF-D
// leaves them empty, having several places, sources and tissues to choose from. The list is built
// at the first call and lives until the program ends, so pointers into it stay valid.
const QList<KierunekCSF14>& KierunkiCSF14() {
    static const QList<KierunekCSF14> k{
        {"CSF", {"gospodarstwo świń"}, {"świni"}, {"krew przyżyciowo"}, {"mięsny"}, "gospodarstwo świń", "świni",
         "krew przyżyciowo", Pulawy},
        {"CSF-D",
         {"obwód łowiecki", "baza dziczyzny", "zbiornica padliny"},
         {"dzika odstrzelonego", "dzika padłego"},
         {"krew", "migdałki", "węzły chłonne", "śledziona", "migdałki, węzły chłonne", "migdałki , śledziona",
          "węzły chłonne, śledziona", "migdałki, węzły chłonne, śledziona"},
         {"mięsny"},
         {},
         {},
         {},
         Pulawy},
        {"SVD", {"gospodarstwo świń"}, {"świni"}, {"krew przyżyciowo"}, {"mięsny"}, "gospodarstwo świń", "świni",
         "krew przyżyciowo", ZdunskaWola},
        {"FMD", {"gospodarstwo bydła"}, {"bydła"}, {"krew przyżyciowo"}, {"mięsny", "mleczny"}, "gospodarstwo bydła",
         "bydła", "krew przyżyciowo", ZdunskaWola},
    };
    return k;
}

// The match is exact and case-sensitive: "CSF-D" is found, "csf" is not. An unknown code gives
// null, which the caller must test; a found pointer leads into the static list and is not the
// caller's to delete.
const KierunekCSF14* KierunekZKodu(const QString& kod) {
    for (const KierunekCSF14& k : KierunkiCSF14())
        if (k.kod == kod) return &k;
    return nullptr;
}

// Each entry names a column, then the widget that shows it, then how its text is read; a renamed
// widget or column must be changed here too. The sample number is marked Pomijany because the save
// takes it separately, as nrTekst.
const QList<PolePojedynczej>& PolaProbkiCSF14() {
    using O = OdczytPola;
    static const QList<PolePojedynczej> p{
        {"NrProbki", "TextNrProbki", O::Pomijany, 0, {}, RegulaPola::Calkowita, "Numer próbki"},
        {"PismoNr", "TextPismoNr", O::BezSrednikow},
        {"PismoZDnia", "TextPismoZDnia", O::JakWpisany},
        {"DataPobr", "TextDataPobr", O::Data, 0, {}, RegulaPola::Data, "Data pobrania próbki"},
        {"GodzPobr", "MaskEdBoxGodz", O::Maska},
        {"Laboratorium", "ComboLaboratorium", O::Przyciety},
        {"TypWNI", "ComboTypWNI", O::JakWpisany},
        {"MaterialPobranyZOd", "ComboMaterialPobranyZOd", O::JakWpisany},
        {"Kraj", "ComboKraj", O::Przyciety},
        {"Wiek", "TextWiek", O::Przyciety},
        {"WiekTyp", "ComboWiek", O::JakWpisany},
        {"Plec", "ComboPlec", O::Przyciety},
        {"NrKolczyka", "TextNrKolczyka", O::JakWpisany},
        {"KierunekUzytkowania", "ComboKierunekUzytkowania", O::Przyciety},
        {"NazTkanka", "ComboTkanka", O::Przyciety},
        {"WielkoscProbki", "TextWielkosc", O::JakWpisany},
        {"MiaraProbki", "ComboWielkosc", O::Przyciety},
        {"Miejscowosc", "TextMiejscowosc", O::BezSrednikow},
        {"Wlasciciel", "TextWlasciciel", O::BezSrednikow},
        {"NazwaFirmy", "TextNazwaFirmy", O::BezSrednikow},
        {"Gmina", "TextGmina", O::BezSrednikow},
        {"KodPocztowy", "MEBKodPocztowy", O::Maska},
        {"Poczta", "TextPoczta", O::Przyciety},
        {"WNI", "TextWNI", O::Przyciety},
        // The remarks cannot hold ";" by now (refused): trimming is all that is left.
        {"Uwagi", "TextUwagi", O::Przyciety},
    };
    return p;
}

// Reads the fields through `tekst`, by widget name, so no window is needed here. The first failed
// rule ends the check, and its refusal names the field concerned; nullopt means that no rule
// objected. The sampling date is not among the rules.
std::optional<Odmowa> SprawdzProbkeCSF14(const std::function<QString(const QString&)>& tekst) {
    auto t = [&](const char* k) { return tekst(QString::fromLatin1(k)); };
    auto odmowa = [](const QString& m, const char* k) { return std::optional(OdmowaInformacja(0, m, QString::fromLatin1(k))); };
    if (t("TextNrProbki").isEmpty()) return odmowa(QStringLiteral("Wprowadź nr próbki!"), "TextNrProbki");
    // The number column holds whole numbers up to 32767: one it cannot take is refused here
    // rather than by the database after the checks.
    const auto nr = wspolne::CalkowitaWZakresie(t("TextNrProbki"), -32768, 32767);
    if (!nr)
        return odmowa(QStringLiteral("Nieprawidłowy nr próbki!") + CR + QStringLiteral("Wpisz cyfrę jako kolejny nr próbki!"),
                      "TextNrProbki");
    if (t("ComboTypWNI").isEmpty()) return odmowa(QStringLiteral("Wybierz miejsce pobrania próbki!"), "ComboTypWNI");
    if (t("ComboMaterialPobranyZOd").isEmpty())
        return odmowa(QStringLiteral("Wybierz materiał pobrany z/od!"), "ComboMaterialPobranyZOd");
    if (t("ComboTkanka").isEmpty()) return odmowa(QStringLiteral("Wybierz tkankę!"), "ComboTkanka");
    // The age is optional: an empty box passes, and a filled one is trimmed before it must read as
    // a number.
    if (!t("TextWiek").isEmpty() && !LiczbaWpisana(t("TextWiek").trimmed(), Gramatyka::ZWykladnikiem))
        return odmowa(QStringLiteral("Błędny wiek! Popraw!"), "TextWiek");
    // The field table only trims the remarks, so this test is what keeps ";" out of that column.
    if (t("TextUwagi").contains(u';'))
        return odmowa(QStringLiteral("W polu uwagi nie może znajdować się średnik!") + CR + QStringLiteral("Popraw!"),
                      "TextUwagi");
    if (t("TextWlasciciel").contains(u';'))
        return odmowa(QStringLiteral("W polu 'Nazwisko, imię lub nazwa właściciela' nie może znajdować się średnik!") + CR +
                          QStringLiteral("Popraw!"),
                      "TextWlasciciel");
    return std::nullopt;
}

// Takes the values by themselves and the number as text, and hands both on with the previous
// number and the row being edited. Both tests run before the shared yearly save is called, so a
// throw from them leaves the database untouched.
wspolne::ZapisRekordu ZapiszProbkeCSF14(const sql::Database& baza, QVariantMap wartosci, const QString& nrTekst,
                                        bool nowa, const QString& staryNr, qint64 wiersz) {
    const QVariant data = wartosci.value(QStringLiteral("DataPobr"));
    // A key absent from the map yields an invalid QVariant, so a missing date and a null one both
    // end here.
    if (!data.isValid() || data.isNull()) throw BladTypu();
    const auto nr = wspolne::CalkowitaWZakresie(nrTekst, -32768, 32767);
    // With the range checked, the conversion to int below loses nothing: "32767" goes through,
    // "32768" throws.
    if (!nr) throw BladPrzepelnienia();
    return wspolne::ZapiszRekordRoczny(baza, {db::programy::ProbkaCSF14().name, QStringLiteral("NrProbki"), {}},
                                       wartosci, int(*nr), nowa, nrTekst, staryNr, wiersz);
}

// For district "0201", number "15", direction "CSF" and a date in 2024 the result is "0201/15
// CSF/2024". Without a valid date the year is left out but the slash stays: "0201/15 CSF/".
QString NrPismaPrzewodniegoCSF14(const QString& powiat, const QString& nr, const QString& kierunek, const QDate& data) {
    return powiat + u'/' + nr + u' ' + kierunek + u'/' + (data.isValid() ? QString::number(data.year()) : QString());
}

report::Report PrzygotujDrukProbkiCSF14(const sql::Database& program, const sql::Database& robot,
                                        const sql::Database& stale, qint64 nr, const QString& choroba,
                                        const QString& kierunek) {
    db::UtworzTabeleRobocze(robot);
    wspolne::PrzedDr(program, robot, db::programy::ProbkaCSF14(), QStringLiteral("NrProbki"), nr, [&](QVariantMap& w) {
        const QString powiat = w.value(QStringLiteral("POWIAT")).toString();
        // When the dictionary has no row for the district, neither the town nor the officer's seat
        // is put in, and the print is still prepared.
        if (const auto piw = stale.first(QStringLiteral("SELECT Miasto, W FROM PIW WHERE IDPIW = ?"), {powiat})) {
            w.insert(QStringLiteral("PIWmiasto"), piw->text(QStringLiteral("Miasto")));
            w.insert(QStringLiteral("PLWw"), piw->text(QStringLiteral("W")));
        }
        // The disease text goes into the protocol as it is, while the direction code appears only
        // inside the letter number.
        w.insert(QStringLiteral("KierunekBadania"), choroba);
        w.insert(QStringLiteral("NrPismaPrzewodniego"),
                 NrPismaPrzewodniegoCSF14(powiat, w.value(QStringLiteral("NrProbki")).toString(), kierunek,
                                          w.value(QStringLiteral("DataPobr")).toDate()));
    });
    report::Report r;
    r.templateName = QStringLiteral("ProtokolCSF14");
    r.title = QStringLiteral("PROTOKÓŁ POBRANIA PRÓBKI");
    // The report is narrowed to the same sample number that was given to PrzedDr above, bound as a
    // parameter; the two must stay equal.
    r.selection = QStringLiteral("NrProbki = ?");
    r.params = {nr};
    return r;
}

}  // namespace tavrel::ognisko
