/*
 * Describes the test frame column by column, checks what was typed and stores the test with its
 * follow-up on the flock. The column descriptions come from the table's definition, and one naming
 * rule links each column to its control; reading the texts and pointing a refusal at a field both
 * rely on that rule. The check works on plain texts keyed by column and touches neither window nor
 * database. Storing a test and marking its flock are separate steps with separate transactions,
 * the second asking the user first.
 */
#include "programmes/salmonella/badanie.h"
#include "platform/sql/poprawki.h"

#include "db/naglowki.h"
#include "db/programy/tabele_programow.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/salmonella/ferma.h"
#include "programmes/salmonella/stado.h"

#include <QLineEdit>
#include <QTime>

namespace tavrel::salmonella {

using wspolne::OdczytPola;
using wspolne::PolePojedynczej;

namespace {

const QString CR = QStringLiteral("\r");
const QString T_BADANIE = QStringLiteral("Badanie");
const QString WLASCICIELSKA = QStringLiteral("właścicielska");
const QString TAK = QStringLiteral("tak");
const QString Z_KALENDARZA = QStringLiteral("Wybierz prawidłową datę z kalendarza!");

// Columns shown in a combo box. Membership decides the control's name in KontrolkaBadania, so a
// column missing here would be sought under a "Text" name, and TekstyBadania passes over a control
// it cannot find.
const QStringList& listy() {
    static const QStringList l{"EtapProdukcji",
                               "TypUtrzymania",
                               "SzczepienieEnteritidis",
                               "SzczepienieTyphimurium",
                               "TypProbki",
                               "RodzajMaterialu",
                               "Laboratorium",
                               "ProbekPobranychZJednegoStada",
                               "Wynik",
                               "Szczep",
                               "StwierdzonySerotyp",
                               "InnyWynik",
                               "McPrzeslaniaInformacjiStwierdzenieSerotypu"};
    return l;
}

// Columns typed through an input mask; PolaBadaniaOkna gives them the mask reading in place of the
// one their column type would get.
const QStringList& maskowane() {
    static const QStringList m{"KodPocztowy", "GodzPobrania", "GodzDoLab"};
    return m;
}

// The ten counts of the three compensation frames, in their order.
const QStringList& odszkodowania() {
    // Shared by the number checks and the grid's column list, so a change of order here changes
    // both which wrong count is refused first and where the counts stand in that list.
    static const QStringList o{
        "PtakowZniszczonychZOdszkodowaniem",
        "PtakowPoddanychObrobceZOdszkodowaniem",
        "JajZniszczonychZOdszkodowaniem",
        "JajNaProduktyJajeczneZOdszkodowaniem",
        "PtakowZniszczonychBezOdszkodowania",
        "PtakowPoddanychObrobceBezOdszkodowania",
        "JajZniszczonychBezOdszkodowania",
        "JajNaProduktyJajeczneBezOdszkodowania",
        "TonPaszZniszczonychZOdszkodowaniem",
        "TonPaszPoddanychObrobceZOdszkodowaniem"};
    return o;
}

// The number fields the save checks, in its order.
const QStringList& liczbowe() {
    // Kurnik and KolejneStado are left out because SprawdzBadanie checks them before this list,
    // each right after its own test for emptiness.
    static const QStringList l{"Rok",
                               "PoprzedniNrStada",
                               "PoprzedniKurnik",
                               "PoprzedniRok",
                               "PtakowWStadzieWDniuWstawienia",
                               "WiekTyg",
                               "PtakowWStadzieWDniuPobrania",
                               "ProbekPobranychZJednegoStada"};
    // Joined once, at the first call; the compensation counts come last, so a wrong number in the
    // fields above is reported before a wrong count.
    static const QStringList l2 = l + odszkodowania();
    return l2;
}

// No value means there is no date to compare, and the checks that use the result are then skipped.
std::optional<QDate> data(const PolaBadania& p, const char* kol) { return DataPola(p.value(QLatin1String(kol)).trimmed()); }

// Two digits each for hour and minute are expected, so an unfilled or half-filled field, or an
// hour such as 25:00, gives no value and the comparison of hours is left out.
std::optional<QTime> godzina(const PolaBadania& p, const char* kol) {
    const QTime t = QTime::fromString(p.value(QLatin1String(kol)).trimmed(), QStringLiteral("hh:mm"));
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

// The farm's column first, the test's second. The names are the same today, but the reader of the
// farm uses the first and the result is keyed by the second, so either table's column can be
// renamed alone.
const QList<std::pair<QString, QString>>& owner() {
    static const QList<std::pair<QString, QString>> w{{"Nazwisko", "Nazwisko"},       {"Imie", "Imie"},
                                                      {"Miejscowosc", "Miejscowosc"}, {"Ulica", "Ulica"},
                                                      {"KodPocztowy", "KodPocztowy"}, {"Poczta", "Poczta"}};
    return w;
}

}  // namespace

// The special names are settled before the general rule, so the order of the tests matters:
// KodPocztowy would otherwise end as a "Text" name. Otherwise "Wynik" gives "ComboWynik", "Rok"
// gives "TextB_Rok" and "WiekTyg" gives "TextWiekTyg". The names must match the form's, because
// they are looked up as text at run time and the compiler cannot check them.
QString KontrolkaBadania(const QString& kolumna) {
    // Several of these columns also have a field in the flock frame of the same window, under
    // "TextS_"; the "TextB_" prefix keeps the two apart when a control is sought by name.
    static const QStringList zPrzedrostkiem{"WNI", "Kurnik", "HalaProdukcyjna", "KolejneStado", "Rok",
                                            "PtakowWStadzieWDniuWstawienia"};
    // The farm number has no control; the empty name tells TekstyBadania to look for none.
    if (kolumna == QLatin1String("IdFerma")) return {};
    if (kolumna == QLatin1String("IdBadanie")) return QStringLiteral("TextIDBadanie");
    if (kolumna == QLatin1String("KodPocztowy")) return QStringLiteral("MEBKodPoczt");
    if (kolumna == QLatin1String("GodzPobrania") || kolumna == QLatin1String("GodzDoLab"))
        return QStringLiteral("MaskEdBox") + kolumna;
    if (kolumna == QLatin1String("Uwagi")) return QStringLiteral("TextUwagiB");
    if (listy().contains(kolumna)) return QStringLiteral("Combo") + kolumna;
    if (zPrzedrostkiem.contains(kolumna)) return QStringLiteral("TextB_") + kolumna;
    return QStringLiteral("Text") + kolumna;
}

const QList<PolePojedynczej>& PolaBadaniaOkna() {
    // Built once from the table's definition and then shared. A column added to the table appears
    // here by itself, with the reading of its type and a control name by the general rule, so the
    // form needs a control of that name for it to be read.
    static const QList<PolePojedynczej> pola = [] {
        QList<PolePojedynczej> l;
        for (const sql::Column& k : db::programy::SalmonellaBadanie().columns) {
            // The reading set by column type is the starting point; the tests below replace it for
            // single columns, and the later ones win.
            PolePojedynczej p = wspolne::PoleKolumny(k, KontrolkaBadania(k.name));
            if (maskowane().contains(k.name)) p.odczyt = OdczytPola::Maska;
            // A year of four digits kept as a text: the number or Null.
            if (k.name == QLatin1String("PoprzedniRok")) p.odczyt = OdczytPola::LiczbaLubNull;
            // The number, the farm and the WNI are the save's.
            if (k.name == QLatin1String("IdBadanie") || k.name == QLatin1String("IdFerma") || k.name == QLatin1String("WNI"))
                p.odczyt = OdczytPola::Pomijany;
            // The caption comes from the same source of headings for every column, so the frame's
            // fields need no captions of their own here.
            p.podpis = db::NaglowekPola(k.name);
            l << p;
        }
        return l;
    }();
    return pola;
}

// A column whose control is missing is left out of the result. Looking it up later gives an empty
// text, so the checks treat it like a field left blank.
PolaBadania TekstyBadania(const QWidget* okno) {
    PolaBadania p;
    for (const PolePojedynczej& f : PolaBadaniaOkna()) {
        const QWidget* w = f.kontrolka.isEmpty() ? nullptr : okno->findChild<QWidget*>(f.kontrolka);
        if (!w) continue;
        const auto* e = qobject_cast<const QLineEdit*>(w);
        // The cast gives null for anything but a line edit, and the test of it first keeps combo
        // boxes and other controls on the common reading.
        p.insert(f.kolumna, e && TekstJakMaska(e) != e->text() ? TekstJakMaska(e) : wspolne::TekstKontrolki(w));
    }
    return p;
}

const QStringList& KolumnySiatkiBadan() {
    static const QStringList k{"Kurnik",
                               "HalaProdukcyjna",
                               "KolejneStado",
                               "Rok",
                               "PoprzedniKurnik",
                               "PoprzedniNrStada",
                               "PoprzedniRok",
                               "Nazwisko",
                               "Imie",
                               "Miejscowosc",
                               "Ulica",
                               "KodPocztowy",
                               "Poczta",
                               "PtakowWStadzieWDniuWstawienia",
                               "EtapProdukcji",
                               "TypUtrzymania",
                               "SzczepienieEnteritidis",
                               "SzczepienieTyphimurium",
                               "NazwaSzczepionki",
                               "DataOstatniegoSzczepienia",
                               "TypProbki",
                               "DataPobrania",
                               "GodzPobrania",
                               "DataDoLab",
                               "GodzDoLab",
                               "DataZakBad",
                               "WiekTyg",
                               "PtakowWStadzieWDniuPobrania",
                               "RodzajMaterialu",
                               "Laboratorium",
                               "ProbekPobranychZJednegoStada",
                               "Wynik",
                               "StwierdzonySerotyp",
                               "InnySerotyp",
                               "InnyWynik"};
    // The compensation counts go between the test's result and the disinfection columns; taking
    // them from the shared list keeps their names and order in one place.
    static const QStringList k2 = k + odszkodowania() +
                                  QStringList{"DataPobraniaNaSkutecznoscDezynfekcji", "DataZakBadNaSkutecznoscDezynfekcji",
                                              "WynikBadaniaNaSkutecznoscDezynfekcji",
                                              "DatyKolejnychProbNaSkutecznoscDezynfekcji", "Szczep", "Uwagi"};
    return k2;
}

// The types a save accepts, compared letter for letter. The set is wider than what
// TypyProbkiKategorii offers: "urzędowa potwierdzająca" is offered to no category, yet a test that
// already carries it still passes the check.
const QStringList& TypyProbki() {
    static const QStringList t{"urzędowa rutynowa",
                               "urzędowa potwierdzająca",
                               "urzędowa z podejrzenia",
                               "właścicielska",
                               "urzędowa z podejrzenia lit. b, c i d rozp. 517/2011",
                               "urzędowa z podejrzenia kiedy organ uzna za stosowne lit. e rozp. 517/2011",
                               "urzędowa na skuteczność dezynfekcji",
                               "urzędowa z podejrzenia lit. b rozp. 517/2011",
                               "urzędowa z podejrzenia lit. c rozp. 517/2011",
                               "urzędowa z podejrzenia lit. d rozp. 517/2011"};
    return t;
}

// Three types for every category, then additions by category. Whatever is offered here must also
// stand in TypyProbki with the same spelling, or choosing it would end in refusal 8.
QStringList TypyProbkiKategorii(const Kategoria& k) {
    QStringList t{"urzędowa rutynowa", "urzędowa na skuteczność dezynfekcji", WLASCICIELSKA};
    if (k.kod == QLatin1String("KN"))
        t << "urzędowa z podejrzenia lit. b rozp. 517/2011" << "urzędowa z podejrzenia lit. c rozp. 517/2011"
          << "urzędowa z podejrzenia lit. d rozp. 517/2011";
    if (!k.hodowlana) t << "urzędowa z podejrzenia";
    return t;
}

bool EtapProdukcjiKategorii(const Kategoria& k) { return !k.miesna; }
bool TypUtrzymaniaKategorii(const Kategoria& k) { return k.kod != QLatin1String("IR"); }

// The frame with compensation comes first, the one without second. Only the class "indyki" gets
// the turkey titles; any other class falls to hens.
std::pair<QString, QString> RamkiOdszkodowan(const Kategoria& k) {
    const QString ptaki = k.klasa == QLatin1String("indyki") ? QStringLiteral("Indyki") : QStringLiteral("Kury");
    return {ptaki + QStringLiteral(" i jaja z przyznanym odszkodowaniem"),
            ptaki + QStringLiteral(" i jaja bez przyznanego odszkodowania")};
}

// Stops at the first rule broken and returns its refusal with the control to point at; no value
// means the test may be stored. The order of the checks is therefore what the user sees: numbers
// first, then required fields, sample type, dates and the category's own rule.
std::optional<Odmowa> SprawdzBadanie(const Kategoria& k, const PolaBadania& p, const QDate& dataRobocza) {
    auto pole = [](const char* kol) { return KontrolkaBadania(QLatin1String(kol)); };
    auto v = [&](const char* kol) { return p.value(QLatin1String(kol)); };
    // Emptiness is asked before the number check so that a blank field gets its own message.
    if (v("Kurnik").isEmpty()) return OdmowaInformacja(1, QStringLiteral("Wprowadź nr kurnika!"), pole("Kurnik"));
    if (auto o = SprPoleLiczbowe(v("Kurnik"), pole("Kurnik"))) return o;
    if (v("KolejneStado").isEmpty())
        return OdmowaInformacja(2, QStringLiteral("Wprowadź nr kolejnego stada!"), pole("KolejneStado"));
    if (auto o = SprPoleLiczbowe(v("KolejneStado"), pole("KolejneStado"))) return o;
    // This runs before the test that the stocking count is filled in, so a malformed number in an
    // optional field is reported ahead of that missing count.
    for (const QString& kol : liczbowe())
        if (auto o = SprPoleLiczbowe(p.value(kol), KontrolkaBadania(kol))) return o;
    if (v("PtakowWStadzieWDniuWstawienia").isEmpty())
        return OdmowaInformacja(
            4, WierszeKomunikatu({"Uzupełnij pole:", "Liczba ptaków w stadzie w dniu wstawienia zgodnie z fakturą"}),
            pole("PtakowWStadzieWDniuWstawienia"));
    if (v("Laboratorium").isEmpty())
        return OdmowaInformacja(5, QStringLiteral("Wybierz z listy rozwijanej laboratorium!"), pole("Laboratorium"));
    if (v("Wynik").isEmpty())
        return OdmowaInformacja(6, QStringLiteral("Wybierz z listy rozwijanej wynik!"), pole("Wynik"));
    // A positive result has to say what was found, but one of the three fields is enough; for
    // other results they may stay empty.
    if (v("Wynik") == QLatin1String("dodatni") && v("StwierdzonySerotyp").isEmpty() && v("InnySerotyp").isEmpty() &&
        v("InnyWynik").isEmpty())
        return OdmowaInformacja(7,
                                WierszeKomunikatu({"Przynajmniej jedno z poniższych pól musi być uzupełnione:",
                                       "Stwierdzony serotyp Salmonella!",
                                       "W przypadku uzyskania innego serotypu, wpisać jego nazwę!",
                                       "Inny wynik niż izolacja serotypu Salmonella!"}),
                                pole("StwierdzonySerotyp"));
    const QString typ = v("TypProbki");
    if (!TypyProbki().contains(typ))
        return OdmowaInformacja(8, QStringLiteral("Wybierz z listy rozwijanej:  Typ próbki"), pole("TypProbki"));
    // The rules below compare two dates only when both are present, so a date not yet known does
    // not stop the save. Equal days pass.
    const auto pobrania = data(p, "DataPobrania");
    const auto doLab = data(p, "DataDoLab");
    const auto zakBad = data(p, "DataZakBad");
    if (pobrania && doLab && *doLab < *pobrania)
        return OdmowaInformacja(
            9, WierszeKomunikatu({"Data przyjęcia do laboratorium nie może być wcześniejsza od daty pobrania próbki!", Z_KALENDARZA}),
            QStringLiteral("ComDataPobrania"));
    // Hours decide only when the days are equal. Taken at 10:30 and received at 09:15 on the same
    // day is refused; received at 09:15 the next day is not compared at all. Equal hours pass.
    if (pobrania && doLab && *doLab == *pobrania) {
        const auto g1 = godzina(p, "GodzPobrania");
        const auto g2 = godzina(p, "GodzDoLab");
        if (g1 && g2 && *g2 < *g1)
            return OdmowaInformacja(
                9,
                WierszeKomunikatu({"Godzina przyjęcia do laboratorium nie może być wcześniejsza od godziny pobrania próbki!",
                       "Wprowadź prawidłową godzinę!"}),
                pole("GodzDoLab"));
    }
    if (doLab && zakBad && *zakBad < *doLab)
        return OdmowaInformacja(
            9,
            WierszeKomunikatu({"Data zakończenia badania nie może być wcześniejsza od daty przyjęcia do laboratorium!", Z_KALENDARZA}),
            QStringLiteral("ComDataDoLab"));
    // An owner's test may carry dates of another year; other types must keep to the year of the
    // working date. With a working date in 2024, a routine official sample taken on 30 December
    // 2023 is refused, the same dates on an owner's test are accepted.
    if (typ != WLASCICIELSKA) {
        // The table holds references to the three dates above, which have to stay named variables
        // that outlive it. Its order decides which date is reported when more than one is of the
        // wrong year.
        const std::tuple<const std::optional<QDate>&, const char*, const char*> lata[]{
            {pobrania, "Rok daty pobrania próbki nie może być różny roku w oknie głównym programie!", "ComDataPobrania"},
            {doLab, "Rok daty przyjęcia do laboratorium nie może być różny roku w oknie głównym programie!", "ComDataDoLab"},
            {zakBad, "Rok daty zakończenia badania nie może być różny roku w oknie głównym programie!", "ComDataZakBad"}};
        for (const auto& [d, tekst, przycisk] : lata)
            if (d && d->year() != dataRobocza.year())
                return OdmowaInformacja(10, WierszeKomunikatu({QString::fromUtf8(tekst), Z_KALENDARZA}),
                                        QString::fromLatin1(przycisk));
    }
    // Only an empty field passes for this category; a typed 0 is refused as well, since the text
    // is tested and not its value.
    if (k.kod == QLatin1String("KB")) {
        const std::pair<const char*, const char*> jaja[]{
            {"JajZniszczonychZOdszkodowaniem", "Liczba zniszczonych jaj"},
            {"JajNaProduktyJajeczneZOdszkodowaniem", "Liczba jaj przeznaczonych na produkty jajeczne"}};
        for (const auto& [kol, podpis] : jaja)
            if (!v(kol).isEmpty())
                return OdmowaInformacja(11,
                                        WierszeKomunikatu({QStringLiteral("W przypadku kur brojlerów pole '") +
                                                   QString::fromUtf8(podpis) + QStringLiteral("' musi być puste!"),
                                               "Usuń zawartość tego pola!"}),
                                        pole(kol));
    }
    return std::nullopt;
}

// Looks through the stored tests of one henhouse of the farm, whichever flock they belong to, and
// is true as soon as one is both positive and official. A positive test of the type
// "właścicielska" alone does not count.
bool PrzypomnienieOPlanowaniu(const sql::Database& b, qint64 idFerma, const QString& kurnik) {
    // A henhouse text that does not convert to a number can match no row, so the answer is no
    // without a query.
    const auto nr = wspolne::NaCalkowita16(kurnik);
    if (!nr) return false;
    // Compared here, not by the engine: "urzędowa" anywhere in the type, letter case kept.
    for (const sql::Row& r :
         b.select(QStringLiteral("SELECT TypProbki, Wynik FROM Badanie WHERE IdFerma = ? AND Kurnik = ?"), {idFerma, *nr}))
        if (r.text(QStringLiteral("Wynik")) == QLatin1String("dodatni") &&
            r.text(QStringLiteral("TypProbki")).contains(QStringLiteral("urzędowa")))
            return true;
    return false;
}

// One above the highest number stored, or 1 for an empty table; a gap lower down is not refilled.
// The number is free only as long as nobody else inserts, so it has to be taken in the transaction
// that stores the row, as ZapiszBadanie does.
qint64 NastepnyNumerBadania(const sql::Database& b) {
    const QVariant max = b.scalar(QStringLiteral("SELECT max(IdBadanie) FROM Badanie"));
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

// Adds a test when no row is given, otherwise corrects that row. The values are taken as a copy
// because the save puts in and removes columns of its own. The result carries both the row's key
// and the test's number, which are different things.
ZapisBadania ZapiszBadanie(const sql::Database& b, QVariantMap wartosci, qint64 idFerma, const QString& wniFermy,
                           std::optional<qint64> wiersz) {
    // The frame's reading skips the WNI, so it is set from the farm on both paths; a correction
    // thereby also brings the test up to the farm's current WNI.
    wartosci.insert(QStringLiteral("WNI"), wniFermy);
    ZapisBadania z;
    b.transaction([&] {
        if (!wiersz) {
            z.idBadanie = NastepnyNumerBadania(b);
            wartosci.insert(QStringLiteral("IdBadanie"), z.idBadanie);
            wartosci.insert(QStringLiteral("IdFerma"), idFerma);
            z.wiersz = b.insert(T_BADANIE, wartosci);
        } else {
            // A correction must not renumber a test or move it to another farm, so both
            // identifiers are dropped even if the caller passed them.
            wartosci.remove(QStringLiteral("IdBadanie"));
            wartosci.remove(QStringLiteral("IdFerma"));
            sql::ZapiszPoprawke(b, T_BADANIE, *wiersz, wartosci);
            z.wiersz = *wiersz;
            // The caller knows the row only by its key, so the test's number is read back, inside
            // the same transaction, for the result.
            z.idBadanie = b.scalar(QStringLiteral("SELECT IdBadanie FROM Badanie WHERE ") + b.id() + QStringLiteral(" = ?"),
                                   {*wiersz})
                              .toLongLong();
        }
    });
    return z;
}

// Owner data to start a new test with: the farm's value where it has one, otherwise that of the
// given test, field by field. The two sources can therefore mix, such as the farm's surname with
// the test's street.
PolaBadania WlascicielNowegoBadania(const sql::Row& ferma, const std::optional<sql::Row>& badanie) {
    PolaBadania w;
    for (const auto& [kolFermy, kolBadania] : owner()) {
        QString t = ferma.text(kolFermy);
        const bool pusty = t.isEmpty() || (kolFermy == QLatin1String("KodPocztowy") && t == QLatin1String("__-___"));
        if (pusty && badanie) {
            const QString zBadania = badanie->text(kolBadania);
            // When the test has nothing either, the farm's own text stays, so an unfilled postal
            // mask is passed on as it is.
            if (!zBadania.isEmpty()) t = zBadania;
        }
        w.insert(kolBadania, t);
    }
    return w;
}

// Carries the sample type over to the flock's flags and returns whether a flock was written. The
// question is put only once the type maps to a flag, both numbers convert and a matching flock
// exists, so the user is not asked about something that could not be done.
bool OznaczStado(const sql::Database& b, const Kategoria& k, qint64 idFerma, const QString& kurnik,
                 const QString& kolejne, const QString& rok, const QString& typProbki) {
    const QString wlasc = QStringLiteral("StadoZbadaneWRamachBadanWlascicielskich");
    const QString urz = QStringLiteral("StadoZbadaneWRamachBadanUrzedowych");
    const QString oba = QStringLiteral("StadoZbadaneWRamachBadanWlascicielskichIUrzedowych");
    QString flaga, opis;
    if (typProbki == WLASCICIELSKA) {
        flaga = wlasc;
        opis = QStringLiteral("'stado zbadane w ramach badań właścicielskich w okresie sprawozdawczym'");
    } else if (TypyUrzedowe().contains(typProbki)) {
        // Official types that TypyUrzedowe does not list end in the branch below: no question and
        // no change.
        flaga = urz;
        opis = QStringLiteral("'stado zbadane w ramach badań urzędowych w okresie sprawozdawczym'");
    } else {
        return false;
    }
    const auto nrKurnika = wspolne::NaCalkowita16(kurnik);
    const auto nrStada = wspolne::NaCalkowita16(kolejne);
    if (!nrKurnika || !nrStada) return false;
    // More than one row may match, and each is then handled in the loop below. The row key is
    // selected as well because the update addresses the flock by it.
    const QList<sql::Row> stada =
        b.select(QStringLiteral("SELECT ") + b.idSelect() + QStringLiteral(", ") + wlasc + QStringLiteral(", ") + urz +
                     QStringLiteral(", ") + oba + QStringLiteral(" FROM Stado WHERE IdFerma = ? AND Kurnik = ? AND ") +
                     QStringLiteral("KolejneStado = ? AND Rok = ?"),
                 {idFerma, *nrKurnika, *nrStada, rok});
    if (stada.isEmpty()) return false;
    // Asked before the transaction opens, so no write is held up while the dialog waits. A refusal
    // does not end the work: the loop still completes the combined flag for flocks that already
    // carry both single ones.
    const bool tak = Pytanie(QStringLiteral("Jako typ próbki wybrano: ") + typProbki + CR +
                                 QStringLiteral("Po kliknięciu Tak, zostanie automatycznie zaznaczone na poziomie "
                                                "formularza STADO FERMY:") +
                                 CR + opis,
                             QStringLiteral("Automatyczne zaznaczenie!"), true);
    bool zmienione = false;
    b.transaction([&] {
        for (const sql::Row& s : stada) {
            const qint64 id = s.value(sql::Wiersz).toLongLong();
            QVariantMap w;
            if (tak) w.insert(flaga, TAK);
            // The flags are compared exactly: "Tak" is not set.
            const bool maWlasc = (tak && flaga == wlasc) || s.text(wlasc) == TAK;
            // Each single flag counts as set if it is stored already or is being set now. A flock
            // with the owner's flag and a new official test answered Yes gets the official flag
            // and the combined one in the same update; answered No, it has only one and nothing is
            // written.
            const bool maUrz = (tak && flaga == urz) || s.text(urz) == TAK;
            if (maWlasc && maUrz && s.text(oba) != TAK) w.insert(oba, TAK);
            // After a Yes this is not reached with an empty map, since the flag is written even
            // where it was set before; it skips flocks only after a No.
            if (w.isEmpty()) continue;
            b.update(QStringLiteral("Stado"), id, w);
            zmienione = true;
        }
        // The farm's totals count these flags: recounted with the write, never left stale.
        if (zmienione) PrzeliczFerme(b, k, idFerma);
    });
    return zmienione;
}

// Appends to the comma-separated list, or starts it without a separator. A result of exactly 100
// characters still fits; a longer one gives no value and the caller's list is unchanged. With
// dates of ten characters, eight take 10 + 7 × 12 = 94, and a ninth would make 106 and is refused.
std::optional<QString> DopiszDate(const QString& lista, const QDate& data) {
    const QString wynik = lista.isEmpty() ? dataTekst(data) : lista + QStringLiteral(", ") + dataTekst(data);
    if (wynik.size() > 100) return std::nullopt;
    return wynik;
}

}  // namespace tavrel::salmonella
