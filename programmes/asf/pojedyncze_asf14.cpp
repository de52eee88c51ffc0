/*
 * Handles single ASF samples: the checks and save of the typed values, the sample file and its
 * mail, the import of results and the two printouts. Two tables drive it: RodzajeProbekAsf lists
 * the four kinds, each with a database table of its own, and PolaProbkiAsf ties each column to its
 * window control and its place in the file. SprawdzProbke has to pass the typed texts before
 * ZapiszProbkeAsf, which may still change the number; files and printouts are made from the stored
 * row. The kind's table name steers the choice of fields and the printed texts.
 */
#include "programmes/asf/pojedyncze_asf14.h"
#include "platform/sql/poprawki.h"

#include "core/exchange/przebieg.h"
#include "db/programy/tabele_programow.h"
#include "db/indeksy.h"
#include "db/tabele_robocze.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/common/farms/protokol_fermowy.h"

#include <QSettings>

namespace tavrel::asf {

using wspolne::OdczytPola;
using wspolne::PolePojedynczej;
using wspolne::RegulaPola;
using wspolne::ZamianaWPliku;

namespace {

// A lone carriage return breaks the lines of both the messages and the printed texts built below.
const QString CRProbki = QStringLiteral("\r");

// An absent key and a null value both come back as an empty string, so callers need a single
// isEmpty() test for "nothing stored".
QString s(const QVariantMap& w, const char* k) {
    const QVariant v = w.value(QString::fromLatin1(k));
    return v.isNull() || !v.isValid() ? QString() : v.toString();
}

// A value that cannot be read as a date ends as empty text too, because an invalid QDate formats
// to an empty string.
QString dataS(const QVariantMap& w, const char* k) {
    const QVariant v = w.value(QString::fromLatin1(k));
    return v.isNull() || !v.isValid() ? QString() : v.toDate().toString(PodajFormatDaty());
}

}  // namespace

// The last value of an entry names its family: both boar kinds share "ASFDO" and both pig kinds
// share "ASFSZ". The lookups below hand out pointers into this list, so it has to stay static and
// unchanged for as long as the program runs.
const QList<RodzajProbkiAsf>& RodzajeProbekAsf() {
    static const QString dzik = QStringLiteral("AFRYKAŃSKI POMÓR ŚWIŃ - DZIK");
    static const QString swinia = QStringLiteral("AFRYKAŃSKI POMÓR ŚWIŃ - ŚWINIA");
    static const QList<RodzajProbkiAsf> r{
        {QStringLiteral("ODSTRZELONY"), QStringLiteral("ASFDO"), QStringLiteral("ASF DO"), dzik, QStringLiteral("DO"), QStringLiteral("ASFDO")},
        {QStringLiteral("PADŁY"), QStringLiteral("ASFDP"), QStringLiteral("ASF DP"), dzik, QStringLiteral("DP"), QStringLiteral("ASFDO")},
        {QStringLiteral("PRZYŻYCIOWO"), QStringLiteral("ASFSZ"), QStringLiteral("ASF SŻ"), swinia, QString(), QStringLiteral("ASFSZ")},
        {QStringLiteral("PADŁA"), QStringLiteral("ASFSP"), QStringLiteral("ASF SP"), swinia, QString(), QStringLiteral("ASFSZ")},
    };
    return r;
}

// Accepts the item's text in its own capitals or wholly in lower case: "PADŁY" and "padły" both
// find the entry, "Padły" finds none. The result is null when nothing matches, so callers must
// test it.
const RodzajProbkiAsf* RodzajZPozycji(const QString& tekst) {
    for (const RodzajProbkiAsf& r : RodzajeProbekAsf())
        if (tekst == r.pozycja || tekst == r.pozycja.toLower()) return &r;
    return nullptr;
}

// Matches the table name exactly, letter case included, and returns null for an unknown one.
// PrzygotujDrukProbkiAsf relies on that to turn away a foreign name before it becomes part of an
// SQL text.
const RodzajProbkiAsf* RodzajZTabeli(const QString& tabela) {
    for (const RodzajProbkiAsf& r : RodzajeProbekAsf())
        if (tabela == r.tabela) return &r;
    return nullptr;
}

// A family goes by the name of its first table: "ASFDO" yields the entries of ASFDO and ASFDP in
// list order, while "ASFDP" yields an empty list.
QList<const RodzajProbkiAsf*> RodzajeRodziny(const QString& tabela) {
    QList<const RodzajProbkiAsf*> l;
    for (const RodzajProbkiAsf& r : RodzajeProbekAsf())
        if (r.rodzina == tabela) l << &r;
    return l;
}

// Takes the last two letters of the kind's caption: "ASF DO" gives "DO" and "ASF SŻ" gives "SŻ".
// Trimming comes first, since a trailing space would otherwise count as one of the two.
QString KodRodzaju(const QString& labAsf) { return labAsf.trimmed().right(2); }

// SprawdzProbke accepts each of these seven names, but ListaStrefProbki offers the first three
// alone, so a sample stored with one of the other names still passes the zone test when it is
// corrected. The three restricted zones must stay at the front for that.
const QStringList& StrefyProbkiPojedynczej() {
    static const QStringList s{QStringLiteral("obszar objęty ograniczeniami I (niebieski)"),
                               QStringLiteral("obszar objęty ograniczeniami II (różowy)"),
                               QStringLiteral("obszar objęty ograniczeniami III (czerwony)"),
                               QStringLiteral("Obszar wolny od ASF (biały)"),
                               QStringLiteral("I Obszar ochronny (żółty)"),
                               QStringLiteral("II Obszar objęty ograniczeniami (czerwony)"),
                               QStringLiteral("III Obszar zagrożenia (niebieski)")};
    return s;
}

const QStringList& ListaStrefProbki() {
    // QStringList{QString()} is a list holding one empty string, not an empty list, so the result
    // has four entries: the blank choice and the three zones.
    static const QStringList l = QStringList{QString()} + StrefyProbkiPojedynczej().mid(0, 3);
    return l;
}

// An entry names the column, its window control, the way the control's text is read, the place in
// the sample file and, where needed, a replacement made for the file and a rule for the value.
// Places 1 to 82 are each used once, whatever the order of the entries: Podmiot has 82 although it
// stands between 37 and 38. Renumbering an entry changes the file's layout, so a new field needs
// an unused place.
const QList<PolePojedynczej>& PolaProbkiAsf() {
    using O = OdczytPola;
    using Z = ZamianaWPliku;
    // The list is put together once, on the first call, in three steps, because the nine material
    // fields in the middle come from a loop. Later calls return the same list.
    static const QList<PolePojedynczej> p = [] {
        QList<PolePojedynczej> l{
            {"NrProbki", "TextNrProbki", O::Pomijany, 1, Z::Przyciety, RegulaPola::Calkowita},
            {"KodWoj", "TextKodWoj", O::Przyciety, 2, Z::Przyciety},
            {"KodPIW", "TextKodPIW", O::JakWpisany, 3, Z::Przyciety},
            {"KodRok", "TextKodRok", O::JakWpisany, 4, Z::Przyciety},
            {"NazwaProtokolu", "TextNazwaProtokolu", O::Przyciety, 5, Z::CrNaSpacje},
            {"PodstawaPrawna", "TextPodstawaPrawna", O::Przyciety, 6, Z::CrNaSpacje},
            {"KierunekBadania", "TextKierunekBadania", O::Przyciety, 7, Z::CrNaSpacje},
            {"StrefaProgramu", "ComboStrefaProgramu", O::JakWpisany, 8, Z::CrNaSpacje},
            {"NumerSprawy", "TextNumerSprawy", O::Przyciety, 9, Z::CrNaSpacje},
            {"NrKolczykaTatuazu", "TextNrKolczykaTatuazu", O::JakWpisany, 10},
            {"WiekLat", "TextWiekLat", O::LiczbaLubNull, 11},
            {"WiekMc", "TextWiekMc", O::LiczbaLubNull, 12},
            {"Plec", "ComboPlec", O::Przyciety, 13},
            {"Waga", "TextWaga", O::JakWpisany, 14},
            {"DataPobr", "TextDataPobr", O::Data, 15, Z::Brak, RegulaPola::Data},
            {"GodzPobrania", "MaskEdBoxGodzPobrania", O::JakWpisany, 16},
            {"Wojewodztwo", "ComboWoj", O::Przyciety, 17},
            {"Powiat", "ComboPIW", O::JakWpisany, 18},
            {"Gmina", "TextGmina", O::Przyciety, 19, Z::CrNaPrzecinek},
            {"Miejscowosc", "TextMiejscowosc", O::BezSrednikow, 20, Z::CrNaPrzecinek},
            {"Obwod", "TextObwod", O::BezSrednikow, 21, Z::CrNaPrzecinek},
            {"Kolo", "TextKolo", O::BezSrednikow, 22, Z::CrNaPrzecinek},
            {"NrSiedziby", "TextNrSiedziby", O::BezSrednikow, 23},
            {"GPSszerokosc", "TextGPSszerokosc", O::BezSrednikow, 24},
            {"GPSdlugosc", "TextGPSdlugosc", O::BezSrednikow, 25},
            {"PadnieciePrzyczyna", "ComboPadnieciePrzyczyna", O::JakWpisany, 26, Z::SrednikNaPrzecinek},
            {"PadnieciePowiat", "ComboPadnieciePowiat", O::JakWpisany, 27},
            {"DataPadniecia", "TextDataPadniecia", O::DataLubNull, 28, Z::Brak, RegulaPola::Data},
            {"Wlasciciel", "TextWlasciciel", O::BezSrednikow, 29},
            {"Adres", "TextAdres", O::BezSrednikow, 30, Z::CrNaPrzecinek},
            {"Telefon", "TextTelefon", O::JakWpisany, 31},
            {"StanPoglowia", "TextStanPoglowia", O::JakWpisany, 32},
            {"StanObjawy", "TextStanObjawy", O::Przyciety, 33},
            {"DataDostarczeniaDoZakladu", "TextDataDostarczeniaDoZakladu", O::DataLubNull, 34, Z::Brak, RegulaPola::Data},
            {"GodzDostarczeniaDoZakladu", "MaskEdBoxGodzDostarczeniaDoZakladu", O::JakWpisany, 35},
            {"MiejscePobrania", "ComboMiejscePobrania", O::Przyciety, 36},
            {"Pobral", "TextPobral", O::Przyciety, 37},
            {"Podmiot", "TextPodmiot", O::BezSrednikow, 82},
            {"DataDostarczeniaDoPIW", "TextDataDostarczeniaDoPIW", O::DataLubNull, 38, Z::Brak, RegulaPola::Data},
            {"GodzDostarczeniaDoPIW", "MaskEdBoxGodzDostarczeniaDoPIW", O::JakWpisany, 39},
        };
        // The loops give the material fields places 40 to 48, row by row: 1A gets 40, 2B gets 44
        // and 3C gets 48. The next group starts at 49, so a further row or column here would
        // collide with it.
        int poz = 40;
        for (const char* w : {"1", "2", "3"})
            for (const char* c : {"A", "B", "C"}) {
                const QString k = QStringLiteral("MaterialPobrany") + QLatin1String(w) + QLatin1String(c);
                l << PolePojedynczej{k, QStringLiteral("Combo") + k, O::Przyciety, poz++};
            }
        // ZmianySekcyjne and ZmianyAnatomopatologiczne name the same control, and PolaRamkiAsf
        // drops one of them for a given table. The results of the three methods all have 0 as
        // their place, outside the run of 1 to 82.
        l << QList<PolePojedynczej>{
            {"ZmianySekcyjne", "TextZmianySekcyjne", O::Przyciety, 49, Z::CrNaPrzecinek},
            {"ZmianyAnatomopatologiczne", "TextZmianySekcyjne", O::Przyciety, 50, Z::CrNaPrzecinek},
            {"MetodaBadania", "ComboMetodaBadania", O::Przyciety, 51},
            {"DanePlatnika", "TextDanePlatnika", O::JakWpisany, 52, Z::CrNaPrzecinek},
            {"ImieNazwiskoPLW", "TextImieNazwiskoPLW", O::Przyciety, 53},
            {"TelefonPLW", "TextTelefonPLW", O::Przyciety, 54},
            {"Laboratorium", "ComboLaboratorium", O::Przyciety, 55},
            {"DataSprawozdania", "TextDataSprawozdania", O::DataLubNull, 56, Z::Brak, RegulaPola::Data},
            {"LiczbaBadanPCR", "TextLiczbaBadanPCR", O::LiczbaLubNull, 57, Z::Brak, RegulaPola::Calkowita},
            {"LiczbaBadanELISA", "TextLiczbaBadanELISA", O::LiczbaLubNull, 58, Z::Brak, RegulaPola::Calkowita},
            {"LiczbaBadanINNE", "TextLiczbaBadanINNE", O::LiczbaLubNull, 59, Z::Brak, RegulaPola::Calkowita},
            {"RodzajBadania", "ComboRodzajBadania", O::JakWpisany, 60},
            {"NStopnie", "TextNStopnie", O::JakWpisany, 61},
            {"NMinuty", "TextNMinuty", O::JakWpisany, 62},
            {"NSekundy", "TextNSekundy", O::JakWpisany, 63},
            {"EStopnie", "TextEStopnie", O::JakWpisany, 64},
            {"EMinuty", "TextEMinuty", O::JakWpisany, 65},
            {"ESekundy", "TextESekundy", O::JakWpisany, 66},
            {"ZalacznikDoWzoru", "CheckZalacznikDoWzoru", O::Tak, 67},
            {"PobranoOd", "ComboPobranoOd", O::Przyciety, 68},
            {"GodzPadniecia", "MaskEdBoxGodzPadniecia", O::JakWpisany, 69},
            {"LiczbaProbek", "TextLiczbaProbek", O::Przyciety, 70},
            {"ProbkiPulowane", "TextProbkiPulowane", O::Przyciety, 71},
            {"Informacje", "TextInformacje", O::Przyciety, 72, Z::CrNaPrzecinek},
            {"Warunki", "ComboWarunki", O::Przyciety, 73},
            {"RodzajBadaniaInny", "TextRodzajBadaniaInny", O::Przyciety, 74},
            {"Ekspozycja", "ComboEkspozycja", O::Przyciety, 75},
            {"NrSprawozdaniaBadan", "TextNrSprawozdaniaBadan", O::Przyciety, 76},
            {"Wynik", "ComboWynik", O::Przyciety, 77},
            {"WynikPCR", "ComboWynikPCR", O::Przyciety, 0},
            {"WynikELISA", "ComboWynikELISA", O::Przyciety, 0},
            {"WynikINNE", "ComboWynikINNE", O::Przyciety, 0},
            {"OdstrzalSanitarny", "ComboOdstrzalSanitarny", O::Przyciety, 78},
            {"FakturaKolo", "ComboFakturaKolo", O::Przyciety, 79},
            {"Uwagi", "TextUwagi", O::Przyciety, 80, Z::SrednikNaPrzecinek},
            {"StopienRozkladu", "ComboStopienRozkladu", O::Przyciety, 81},
        };
        return l;
    }();
    return p;
}

QList<PolePojedynczej> PolaRamkiAsf(const QString& tabela) {
    // The shared box of changes belongs to ZmianyAnatomopatologiczne for ASFSP and to
    // ZmianySekcyjne for the other tables. Without this filter one box would feed both columns.
    // TekstyPismaAsf reads the same column for each kind, so the two must change together.
    const QString pomijana = tabela == QLatin1String("ASFSP") ? QStringLiteral("ZmianySekcyjne")
                                                                : QStringLiteral("ZmianyAnatomopatologiczne");
    QList<PolePojedynczej> l;
    for (const PolePojedynczej& p : PolaProbkiAsf())
        if (p.kolumna != pomijana) l << p;
    return l;
}

// --- Lookups --------------------------------------------------------------------------------

QStringList MiastaPowiatow(const sql::Database& stale) {
    QStringList l;
    for (const sql::Row& r : stale.select(QStringLiteral("SELECT Miasto FROM PIW ORDER BY Miasto")))
        l << r.text(QStringLiteral("Miasto"));
    return l;
}

QString MiastoPowiatu(const sql::Database& stale, const QString& kodPiw) {
    // A code with no row in PIW gives empty text, not an error.
    const auto r = stale.first(QStringLiteral("SELECT Miasto FROM PIW WHERE IDPIW = ?"), {kodPiw});
    return r ? r->text(QStringLiteral("Miasto")) : QString();
}

QString KodPowiatu(const sql::Database& stale, const QString& miasto) {
    // Goes the opposite way to MiastoPowiatu. The query sets no order, so if two districts had the
    // same town, the row that the engine returns first would count.
    const auto r = stale.first(QStringLiteral("SELECT IDPIW FROM PIW WHERE Miasto = ?"), {miasto});
    return r ? r->text(QStringLiteral("IDPIW")) : QString();
}

// A table name cannot be bound as a parameter, so it is quoted into the text and the id alone is
// bound. The name of the id column is asked of the database object, which keeps it out of this
// code.
std::optional<sql::Row> WierszProbkiAsf(const sql::Database& baza, const QString& tabela, qint64 id) {
    return baza.first(QStringLiteral("SELECT * FROM ") + sql::Database::q(tabela) + QStringLiteral(" WHERE ") + baza.id() +
                          QStringLiteral(" = ?"),
                      {id});
}

QString MailLaboratoriumAsf(const sql::Database& stale) {
    // The query has no condition, so the first row returned counts. An empty table gives empty
    // text, which AdresatProbkiAsf treats as no address.
    const auto r = stale.first(QStringLiteral("SELECT MailLabASF FROM PODATNIK"));
    return r ? r->text(QStringLiteral("MailLabASF")) : QString();
}

// --- The frame's tests -------------------------------------------------------------------

std::optional<Odmowa> SprawdzProbke(const std::function<QString(const QString&)>& tekst) {
    // The texts come through a callback keyed by control name, so the tests need no window. They
    // run in a fixed order and stop at the first refusal, which carries the name of the control
    // concerned; nullopt at the end means that none applied.
    auto t = [&](const char* k) { return tekst(QString::fromLatin1(k)); };
    auto liczba = [](const QString& x) { return LiczbaWpisana(x.trimmed(), Gramatyka::ZWykladnikiem).has_value(); };
    // True only for a filled field that is no number: empty text passes, "2" passes, "abc" is
    // refused. The age and the counts of tests thus stay optional.
    auto zle = [&](const char* k) { return !t(k).isEmpty() && !liczba(t(k)); };
    // Two forms of refusal are used: missing or wrong values in the first tests go through `info`,
    // the fields merely left empty at the end through `zwykly`.
    auto info = [](const QString& m, const char* k) {
        return std::optional<Odmowa>(OdmowaInformacja(0, m, QString::fromLatin1(k)));
    };
    auto zwykly = [](const QString& m, const char* k) {
        return std::optional<Odmowa>(OdmowaZwykla(0, m, QString::fromLatin1(k)));
    };

    if (t("TextNrProbki").isEmpty()) return info(QStringLiteral("Wprowadź nr próbki!"), "TextNrProbki");
    // The number column holds whole numbers up to 32767: a number it cannot take is refused
    // here, not by the database after the checks.
    bool nrDobry = true;
    // Only the exception matters: the converted number is dropped, and ZapiszProbkeAsf converts
    // the text again. "40000" fails here just as letters do, and both lead to the same message.
    try {
        wspolne::Calkowita16(t("TextNrProbki").trimmed());
    } catch (const Blad&) {
        nrDobry = false;
    }
    if (!nrDobry)
        return info(QStringLiteral("Nieprawidłowy nr próbki!") + CRProbki + QStringLiteral("Wpisz cyfrę jako kolejny nr próbki!"),
                    "TextNrProbki");
    // An empty zone passes. Typed text has to equal one of the known names exactly, letter case
    // and colour in brackets included.
    const QString strefa = t("ComboStrefaProgramu");
    if (!strefa.isEmpty() && !StrefyProbkiPojedynczej().contains(strefa))
        return info(QStringLiteral("Wybierz prawidłową wartość z listy rozwijanej: Strefa programu"), "ComboStrefaProgramu");
    if (zle("TextWiekLat")) return info(QStringLiteral("Błędny wiek! Popraw!"), "TextWiekLat");
    if (zle("TextWiekMc")) return info(QStringLiteral("Błędny wiek! Popraw!"), "TextWiekMc");
    // The text is trimmed before the test, so spaces around a good date cause no refusal.
    if (!DataPola(t("TextDataPobr").trimmed()))
        return info(QStringLiteral("Wybierz datę pobrania!"), "TextDataPobr");
    if (zle("TextLiczbaBadanPCR")) return info(QStringLiteral("Błędna liczba badań PCR! Popraw!"), "TextLiczbaBadanPCR");
    if (zle("TextLiczbaBadanELISA"))
        return info(QStringLiteral("Błędna liczba badań ELISA! Popraw!"), "TextLiczbaBadanELISA");
    if (zle("TextLiczbaBadanINNE")) return info(QStringLiteral("Błędna liczba badań INNE! Popraw!"), "TextLiczbaBadanINNE");
    if (t("TextUwagi").contains(u';'))
        return info(QStringLiteral("W polu uwagi nie może znajdować się średnik!") + CRProbki + QStringLiteral("Popraw!"), "TextUwagi");
    if (t("TextDanePlatnika").contains(u';'))
        return info(QStringLiteral("W polu 'Dane płatnika' nie może znajdować się średnik!") + CRProbki + QStringLiteral("Popraw!"),
                    "TextDanePlatnika");
    // From here on the tests ask only whether a field is empty. They come after the tests of wrong
    // values, so a sample with a bad age and no commune is refused for the age first.
    if (t("TextGmina").isEmpty()) return zwykly(QStringLiteral("Wpisz gminę!"), "TextGmina");
    if (t("TextPodmiot").isEmpty())
        return zwykly(QStringLiteral("Wpisz dane podmiotu, który powiadomił o znalezieniu, dokonaniu odstrzału lub odłowu zwierząt!"),
                      "TextPodmiot");
    if (t("ComboRodzajBadania").isEmpty()) return zwykly(QStringLiteral("Wybierz rodzaj badania!"), "ComboRodzajBadania");
    if (t("ComboStopienRozkladu").isEmpty())
        return zwykly(QStringLiteral("Wybierz stopień rozkładu zwierzęcia!") + CRProbki +
                          QStringLiteral("Opcję 'nie dotyczy' wybieramy w przypadku pobrania próbki od zwierzęcia żywego!"),
                      "ComboStopienRozkladu");
    return std::nullopt;
}

// --- The save ------------------------------------------------------------------------------

ZapisProbkiAsf ZapiszProbkeAsf(const sql::Database& baza, const QString& tabela, QVariantMap wartosci,
                               const QString& nrTekst, bool nowa, const QString& poprzedniNr, qint64 id) {
    ZapisProbkiAsf z;
    const QString t = sql::Database::q(tabela);
    // The searches for duplicates and the write share one transaction. `z` is filled inside it and
    // returned after it ends, so an exception on the way leaves the caller with no result at all.
    baza.transaction([&] {
        // Throws for text that is no 16-bit whole number. SprawdzProbke tries the same conversion
        // on the same trimmed text, so running it first turns that case into a message.
        int nr = wspolne::Calkowita16(nrTekst.trimmed());
        const auto poprzedni = CalkowitaWpisana(poprzedniNr, Gramatyka::ZWykladnikiem);
        // Both searches below are needed only for a new sample or a changed number. With "7" as
        // the previous number and 7 typed in a correction they are skipped and the number stays. A
        // previous number that cannot be read counts as changed.
        const bool zmiana = nowa || !poprzedni || *poprzedni != nr;
        // The row under correction is left out of both searches: it is the same sample.
        const QString inny = nowa ? QString() : QStringLiteral(" AND ") + baza.id() + QStringLiteral(" <> ?");
        // Has to match `inny`: the condition gains its extra placeholder only for a correction,
        // and only then is the id bound, as the last value.
        const QVariantList ja = nowa ? QVariantList{} : QVariantList{id};
        if (zmiana) {
            // A repeated tag does not stop the save: the row is still written and the text goes
            // back in `ostrzezenie`. Among several samples with that tag the one with the lowest
            // number is named. A blank tag is not searched for, since having no tag is not a
            // duplicate.
            const QString kolczyk = wartosci.value(QStringLiteral("NrKolczykaTatuazu")).toString();
            if (!kolczyk.trimmed().isEmpty()) {
                if (const auto r = baza.first(QStringLiteral("SELECT NrProbki FROM ") + t +
                                                  QStringLiteral(" WHERE NrKolczykaTatuazu = ?") + inny +
                                                  QStringLiteral(" ORDER BY NrProbki"),
                                              QVariantList{kolczyk} + ja))
                    z.ostrzezenie = QStringLiteral("Wartość pola 'Nr Kolczyka/tatuażu/plomby': ") + kolczyk + CRProbki +
                                    QStringLiteral("już istnieje w próbce nr: ") + r->text(QStringLiteral("NrProbki"));
            }
            if (baza.first(QStringLiteral("SELECT NrProbki FROM ") + t + QStringLiteral(" WHERE NrProbki = ?") + inny,
                           QVariantList{nr} + ja)) {
                // A taken number moves the sample past the highest one and fills no gap: with 1, 2
                // and 5 stored, a new sample typed as 2 is saved as 6. The caller learns the final
                // number from `nr` in the result.
                const QVariant max = baza.scalar(QStringLiteral("SELECT max(NrProbki) FROM ") + t);
                // The sum is made in 64 bits and then tested against the column's range again:
                // after 32767 the next number, 32768, raises an exception before anything is
                // written.
                nr = wspolne::Calkowita16(QString::number(max.toLongLong() + 1));
            }
        }
        // `wartosci` is this function's own copy, so the caller's map keeps the number it came
        // with. Setting the number last makes it win over one already in the map.
        wartosci.insert(QStringLiteral("NrProbki"), nr);
        // A new row gets its id from the insert, a correction keeps the one passed in, so `z.id`
        // identifies the sample in both cases.
        if (nowa) {
            z.id = baza.insert(tabela, wartosci);
        } else {
            sql::ZapiszPoprawke(baza, tabela, id, wartosci);
            z.id = id;
        }
        z.nr = nr;
    });
    return z;
}

// ZapiszProbkeAsf only returns the tag warning. Showing it here, apart from the save, keeps the
// transaction from waiting for the user to close a message.
void PokazOstrzezenieKolczyka(const QString& tekst) {
    PokazKomunikat(tekst, QStringLiteral("UWAGA!"), msg::Icon::Warning);
}

void IndeksyProbekAsf(const sql::Database& baza) {
    // The two columns are the ones that ZapiszProbkeAsf searches, by number and by tag, so both
    // searches and the lookup of the highest number can use an index in each kind's table.
    for (const RodzajProbkiAsf& r : RodzajeProbekAsf()) {
        db::Indeks(baza, r.tabela, QStringLiteral("NrProbki"));
        db::Indeks(baza, r.tabela, QStringLiteral("NrKolczykaTatuazu"));
    }
}

// --- The sample file ---------------------------------------------------------------------

QString NazwaPlikuProbkiAsf(const sql::Row& r, const QString& kod) {
    // District "3001", year "24", code "DO" and number 15 give "ASF-3001-24-DO-15", without an
    // extension. The stored parts are trimmed so that padding does not get into the file name.
    return QStringLiteral("ASF-") + r.text(QStringLiteral("KodPIW")).trimmed() + u'-' +
           r.text(QStringLiteral("KodRok")).trimmed() + u'-' + kod + u'-' + r.text(QStringLiteral("NrProbki")).trimmed();
}

wymiana::Linie LiniePlikuProbkiAsf(const sql::Row& r, const QString& kod) {
    // The file has two lines: a header with the kind's code, then the fields. A separator follows
    // the last field as well, so splitting the second line at separators gives one more, empty,
    // piece at the end.
    QString druga;
    for (const QString& p : wspolne::PolaPlikuPojedynczej(PolaProbkiAsf(), r)) druga += p + wymiana::Separator;
    wymiana::Linie l{QStringLiteral("[ASF][PROBKA][DZIK]|") + kod + u'|'};
    l.dopisz(druga, wspolne::OpisPlikuPojedynczej(PolaProbkiAsf(), QStringLiteral("próbka nr ") + r.text(QStringLiteral("NrProbki"))));
    return l;
}

std::optional<wymiana::NiedozwolonySeparator> SeparatorProbkiAsf(const sql::Row& r) {
    // Tests the field texts that LiniePlikuProbkiAsf joins into its second line. Both must keep
    // using the same field list, or the answer would no longer apply to the line written.
    return wspolne::SeparatorPojedynczej(PolaProbkiAsf(), wspolne::PolaPlikuPojedynczej(PolaProbkiAsf(), r),
                                         QStringLiteral("próbka nr ") + r.text(QStringLiteral("NrProbki")));
}

QString TematProbkiAsf(const sql::Row& r) {
    // A missing sampling date leaves its place in the subject empty, and the rest of the subject
    // is built as usual.
    const QVariant d = r.value(QStringLiteral("DataPobr"));
    return QStringLiteral("ASF-DZIKI, Powiat: ") + r.text(QStringLiteral("Powiat")) + QStringLiteral(", data pobrania: ") +
           (d.isNull() || !d.isValid() ? QString() : d.toDate().toString(PodajFormatDaty())) +
           QStringLiteral(", nr próbki: ") + r.text(QStringLiteral("NrProbki"));
}

QString AdresatProbkiAsf(const QString& adres, const QString& kodPiw) {
    // A given address is used at once, trimmed and without a message. Otherwise the user is told,
    // and a substitute is returned: for a code starting with "14" the setting asf/mail_lab_14 if
    // it is filled, in the remaining cases wymiana::AdresZastepczy. The result therefore may not
    // be the laboratory's address and has to stay editable before sending.
    const QString a = adres.trimmed();
    if (!a.isEmpty()) return a;
    QSettings ust(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    if (kodPiw.left(2) == QLatin1String("14")) {
        PokazKomunikat(QStringLiteral("Brak zdefiniowanego adresu e-mail dotyczącego ASF!") + CRProbki +
                            QStringLiteral("Zmień adres email ręcznie przed wysłaniem wiadomości") + CRProbki +
                            QStringLiteral("lub jednorazowo w oknie głównym programu kliknij Użytkownik i uzupełnij adres "
                                           "Laboratorium/PIW ASF!"));
        const QString lab14 = ust.value(QStringLiteral("asf/mail_lab_14")).toString().trimmed();
        return lab14.isEmpty() ? wymiana::AdresZastepczy : lab14;
    }
    PokazKomunikat(QStringLiteral("Brak zdefiniowanego adresu e-mail!") + CRProbki +
                        QStringLiteral("Wpisz adres email ręcznie przed wysłaniem wiadomości") + CRProbki +
                        QStringLiteral("lub w oknie użytkownik uzupełnij adres Laboratorium/PIW ASF!"));
    return wymiana::AdresZastepczy;
}

// --- The result file -----------------------------------------------------------------------

const wspolne::UkladWynikowProbek& UkladWynikowAsf() {
    static const wspolne::UkladWynikowProbek u = [] {
        wspolne::UkladWynikowProbek u;
        u.znacznik = QStringLiteral("[WynikPartiaASF]");
        // Pairs a number of the result layout with the column it fills: 15 with WynikELISA and 14
        // with WynikPCR. WynikINNE has no pair, so this layout does not fill it.
        u.wyniki = {{15, QStringLiteral("WynikELISA")}, {14, QStringLiteral("WynikPCR")}};
        return u;
    }();
    return u;
}

WynikiProbekAsf WczytajWynikiProbekAsf(const sql::Database& baza, const QStringList& linie, const QString& tabela,
                                       const QString& kodAsf, const QString& kodPiw, const QString& rok) {
    // The caption in `kodAsf` is cut to its two-letter code on the way, so "ASF DP" reaches the
    // shared reader as "DP".
    return wspolne::WczytajWynikiPoIdentyfikatorze(baza, linie, tabela, UkladWynikowAsf(), kodPiw, rok, KodRodzaju(kodAsf));
}

void PokazWynikiProbekAsf(const WynikiProbekAsf& w) {
    auto wczyt = [](const QString& t) { PokazKomunikat(t, QStringLiteral("WCZYTYWANIE"), msg::Icon::Warning); };
    // A successful import is silent here; every other ending shows one message. `wartosc` means
    // something different for each: the district, the year, the sample's identifier or its number.
    // The switch has no default, so a newly added ending would show nothing until it gets its own
    // case.
    switch (w.koniec) {
    case WynikiProbekAsf::Wczytano: return;
    case WynikiProbekAsf::InnyPowiat:
        PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera wyniki przeznaczone dla powiatu: ") + w.wartosc + CRProbki +
                             QStringLiteral("Przerywam wczytywanie pliku!"),
                         QStringLiteral("OSTRZEŻENIE"));
        return;
    case WynikiProbekAsf::InnyRok:
        PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera wyniki z roku: ") + w.wartosc + CRProbki +
                             QStringLiteral("W oknie głównym programu zmień datę na odpowiedni rok i wczytaj ponownie!"),
                         QStringLiteral("OSTRZEŻENIE"));
        return;
    case WynikiProbekAsf::PustePola:
        wczyt(QStringLiteral("Znaleziono pustą linię w pliku, który został zmieniony przez ") + CRProbki +
              QStringLiteral("ręczną ingerencję lub program antywirusowy!") + CRProbki + QStringLiteral("Przerywam dalsze wczytywanie!"));
        return;
    case WynikiProbekAsf::InnyRodzaj:
        wczyt(QStringLiteral("Wynik przeznaczony jest dla próbki o identyfikatorze: ") + w.wartosc + CRProbki +
              QStringLiteral("Zmień moduł na ") + w.kodRodzaju + QStringLiteral(" i wczytaj ponownie!") + CRProbki +
              QStringLiteral("Przerywam wczytywanie!"));
        return;
    case WynikiProbekAsf::Brak:
        wczyt(QStringLiteral("Wynik przeznaczony jest dla próbki nr ") + w.wartosc + CRProbki +
              QStringLiteral("Nie znaleziono takiego numeru w programie!") + CRProbki + QStringLiteral("Przerywam wczytywanie!"));
        return;
    case WynikiProbekAsf::BezNaglowka:
        wczyt(QStringLiteral("Niepoprawny format wczytywanego pliku!") + CRProbki + QStringLiteral("Sprawdź plik i wczytaj ponownie!"));
        return;
    }
}

// --- The printouts -----------------------------------------------------------------------

QVariantMap TekstyProtokoluAsf(const QVariantMap& w, const QString& tabela, const std::optional<sql::Row>& piw) {
    QVariantMap t;
    // Without the district's row the whole sentence is left out and the key Tekst1 is absent,
    // since the sentence would have no sender.
    if (piw)
        t.insert(QStringLiteral("Tekst1"), QStringLiteral("Powiatowy Lekarz Weterynarii w ") + piw->text(QStringLiteral("W")) +
                                               QStringLiteral(", województwo ") + s(w, "Wojewodztwo").toLower() +
                                               QStringLiteral(", kieruje niżej wymienioną próbkę do laboratorium ") +
                                               s(w, "Laboratorium") +
                                               QStringLiteral(", do badań w kierunku afrykańskiego pomoru świń"));
    QString m = s(w, "MaterialPobrany1A");
    // Each field comes with the separator that goes before it: a line break for 2A and 3A, which
    // start a new row of the form, and a comma for the rest.
    const QList<std::pair<const char*, QString>> dalej{
        {"MaterialPobrany1B", ", "}, {"MaterialPobrany1C", ", "}, {"MaterialPobrany2A", CRProbki}, {"MaterialPobrany2B", ", "},
        {"MaterialPobrany2C", ", "}, {"MaterialPobrany3A", CRProbki},  {"MaterialPobrany3B", ", "}, {"MaterialPobrany3C", ", "}};
    // An empty field is skipped together with its separator. With 1A "krew", 2A "kość" and the
    // others empty, the text is "krew", a line break and "kość".
    for (const auto& [k, sep] : dalej)
        if (!s(w, k).isEmpty()) m += sep + s(w, k);
    t.insert(QStringLiteral("Tekst2"), m);
    // The rows' captions of the place and the signs are those the window gives their boxes
    // for the kind, so that each value prints under the caption it was typed under: the
    // shot wild boar's place of shooting is its locality, the place of sampling a box of
    // its own (none for pigs).
    struct Teksty {
        // A null pointer marks a caption that the kind does not have. The texts are UTF-8
        // literals, hence fromUtf8 below; fromLatin1 would garble the Polish letters.
        const char *tabela, *gatunek, *pochodzenie, *mPobrania, *stanObjawy, *miejscowosc, *miejscePobrania, *objawy;
    };
    static const Teksty rodzaje[] = {
        {"ASFDO", "dzik odstrzelony", "Pochodzenie próbki", "Miejscowość /miejsce odstrzału/", nullptr,
         "Miejscowość /miejsce odstrzału/", "Miejsce pobrania", "Objawy kliniczne /zmiany anatomopatologiczne"},
        {"ASFDP", "dzik padły", "Pochodzenie dzika", "Miejsce pobrania próbki", nullptr, "Miejscowość /miejsce znalezienia/",
         "Miejsce pobrania próbki", "Objawy kliniczne /zmiany anatomopatologiczne"},
        {"ASFSZ", "świnia przyżyciowo", "Pochodzenie świni", nullptr, "Objawy kliniczne", "Miejscowość", nullptr,
         "Stan kliniczny/ objawy chorobowe"},
        {"ASFSP", "świnia padła", "Pochodzenie świni", nullptr, "Objawy kliniczne", "Miejscowość", nullptr,
         "Stan kliniczny/ objawy chorobowe pozostałych sztuk"},
    };
    for (const Teksty& r : rodzaje) {
        if (tabela != QLatin1String(r.tabela)) continue;
        t.insert(QStringLiteral("Gatunek"), QString::fromUtf8(r.gatunek));
        t.insert(QStringLiteral("TekstPochodzenie"), QString::fromUtf8(r.pochodzenie));
        // A caption that is null adds no key at all, so the map differs from kind to kind. A new
        // optional caption needs the same test.
        if (r.mPobrania) t.insert(QStringLiteral("TekstMPobrania"), QString::fromUtf8(r.mPobrania));
        if (r.stanObjawy) t.insert(QStringLiteral("TekstStanObjawy"), QString::fromUtf8(r.stanObjawy));
        t.insert(QStringLiteral("TekstMiejscowosc"), QString::fromUtf8(r.miejscowosc));
        if (r.miejscePobrania) t.insert(QStringLiteral("TekstMiejscePobrania"), QString::fromUtf8(r.miejscePobrania));
        t.insert(QStringLiteral("TekstObjawy"), QString::fromUtf8(r.objawy));
    }
    t.insert(QStringLiteral("LabKierunek"), tabela);
    return t;
}

QVariantMap TekstyPismaAsf(const QVariantMap& w, const QString& tabela, const std::optional<sql::Row>& piw) {
    QVariantMap t;
    // Without the district's row the sender's block is left out, while the texts about the sample
    // are still made.
    if (piw)
        t.insert(QStringLiteral("Tekst1"),
                 QStringLiteral("Powiatowy Lekarz Weterynarii w ") + piw->text(QStringLiteral("W")) + CRProbki +
                     QStringLiteral("Adres: ") + piw->text(QStringLiteral("Ulica")) + QStringLiteral(", ") +
                     piw->text(QStringLiteral("KodPocztowy")) + u' ' + piw->text(QStringLiteral("Miasto")) + CRProbki +
                     QStringLiteral("Numer telefonu/Numer faksu: ") + piw->text(QStringLiteral("Telefon")) + CRProbki +
                     QStringLiteral("Email: ") + piw->text(QStringLiteral("Email")));
    // The rules pair a material's text with the name of a print field. OpisyMaterialow applies
    // them to the sample's values, and what it returns is copied into the texts unchanged.
    static const QList<wspolne::RegulaMaterialu> kategorie{
        {QStringLiteral("narządy wewnętrzne"), QStringLiteral("NarzadyWewnetrzne")},
        {QStringLiteral("kość"), QStringLiteral("Kosc")},
        {QStringLiteral("węzły chłonne"), QStringLiteral("WezlyChlonne")},
        {QStringLiteral("inne"), QStringLiteral("Inne")}};
    const QVariantMap m = wspolne::OpisyMaterialow(w, kategorie);
    for (auto it = m.begin(); it != m.end(); ++it) t.insert(it.key(), it.value());
    // Puts "0" for an empty part of the age so that the pair keeps its shape: two years and no
    // months print as "2,0 (lat, m-cy)". The comma parts years from months and is no decimal sign.
    const auto zero = [&](const char* k) { return s(w, k).isEmpty() ? QStringLiteral("0") : s(w, k); };
    const QString wiek = zero("WiekLat") + u',' + zero("WiekMc") + QStringLiteral(" (lat, m-cy)");
    // The kind decides all five texts. DataPadniecia is one column with three meanings, told apart
    // by the heading in `p2`: the date of shooting, of finding the dead boar, or of the pig's
    // death. A live pig has no such date and gets a fixed phrase. The two pig kinds also print the
    // tag. An unknown table would leave these texts empty.
    QString gatunek, p1, p2, p3, p4, p5;
    if (tabela == QLatin1String("ASFDO")) {
        gatunek = QStringLiteral("dzik odstrzelony");
        p1 = gatunek + CRProbki + wiek + CRProbki + s(w, "Plec");
        p2 = QStringLiteral("3. Wywiad lekarski /data odstrzału/");
        p3 = dataS(w, "DataPadniecia");
        p4 = QStringLiteral("4. Objawy kliniczne");
        p5 = QStringLiteral("NIE DOTYCZY");
    } else if (tabela == QLatin1String("ASFDP")) {
        gatunek = QStringLiteral("dzik padły");
        p1 = gatunek + CRProbki + wiek + CRProbki + s(w, "Plec");
        p2 = QStringLiteral("3. Wywiad lekarski /data znalezienia padłego dzika/");
        p3 = dataS(w, "DataPadniecia");
        p4 = QStringLiteral("4. Objawy kliniczne /zmiany anatomopatologiczne/");
        p5 = s(w, "ZmianySekcyjne");
    } else if (tabela == QLatin1String("ASFSZ")) {
        gatunek = QStringLiteral("świnia przyżyciowo");
        p1 = gatunek + CRProbki + s(w, "NrKolczykaTatuazu") + CRProbki + wiek + CRProbki + s(w, "Plec");
        p2 = QStringLiteral("3. Wywiad lekarski");
        p3 = QStringLiteral("Badania monitoringowe");
        p4 = QStringLiteral("4. Objawy kliniczne");
        p5 = s(w, "StanObjawy");
    } else if (tabela == QLatin1String("ASFSP")) {
        gatunek = QStringLiteral("świnia padła");
        p1 = gatunek + CRProbki + s(w, "NrKolczykaTatuazu") + CRProbki + wiek + CRProbki + s(w, "Plec");
        p2 = QStringLiteral("3. Wywiad lekarski /data padnięcia/");
        p3 = dataS(w, "DataPadniecia");
        p4 = QStringLiteral("4. Objawy kliniczne /zmiany anatomopatologiczne/");
        // Reads ZmianyAnatomopatologiczne, the column that PolaRamkiAsf keeps for ASFSP, where the
        // ASFDP branch reads ZmianySekcyjne. Swapping them would print a column that the frame
        // does not fill for the kind.
        p5 = s(w, "StanObjawy") + CRProbki + s(w, "ZmianyAnatomopatologiczne");
    }
    t.insert(QStringLiteral("Gatunek"), gatunek);
    t.insert(QStringLiteral("TekstPismo1"), p1);
    t.insert(QStringLiteral("TekstPismo2"), p2);
    t.insert(QStringLiteral("TekstPismo3"), p3);
    t.insert(QStringLiteral("TekstPismo4"), p4);
    t.insert(QStringLiteral("TekstPismo5"), p5);
    t.insert(QStringLiteral("LabKierunek"), tabela);
    return t;
}

report::Report PrzygotujDrukProbkiAsf(const sql::Database& program, const sql::Database& robot,
                                      const sql::Database& stale, const QString& tabela, qint64 nrProbki, bool pismo) {
    // An unknown table is refused before the working database is touched, which also means that
    // only the four known names can get into the query below.
    if (!RodzajZTabeli(tabela)) throw BladWywolania();
    db::UtworzTabeleRobocze(robot);
    QList<QVariantMap> wiersze;
    for (const sql::Row& r :
         program.select(QStringLiteral("SELECT * FROM ") + sql::Database::q(tabela) + QStringLiteral(" WHERE NrProbki = ?"),
                        {nrProbki})) {
        // By the declared names: the texts below look the columns up by them, whatever
        // letter case the engine gives its result columns.
        QVariantMap w;
        for (const sql::Column& k : db::programy::ProbkaASF14(tabela).columns) {
            const QVariant v = r.value(k.name);
            // Nulls are left out, so a missing key stands for "no value" in the texts and in the
            // row handed to the working table.
            if (v.isValid() && !v.isNull()) w.insert(k.name, v);
        }
        // The two parts of the age are completed differently: empty or missing years become "0",
        // while missing months become empty text, which TekstyPismaAsf then prints as 0.
        if (s(w, "WiekLat").isEmpty()) w.insert(QStringLiteral("WiekLat"), QStringLiteral("0"));
        if (!w.contains(QStringLiteral("WiekMc"))) w.insert(QStringLiteral("WiekMc"), QString());
        wiersze << w;
    }
    if (!wiersze.isEmpty()) {
        // The row is taken by reference, so the texts join the sample's own values and are written
        // to the working table with them. The district comes from the sample's own KodPIW, not
        // from the active district, so the printout names the sample's sender.
        QVariantMap& w = wiersze.first();
        const auto piw = stale.first(QStringLiteral("SELECT * FROM PIW WHERE IDPIW = ?"), {s(w, "KodPIW")});
        const QVariantMap t = pismo ? TekstyPismaAsf(w, tabela, piw) : TekstyProtokoluAsf(w, tabela, piw);
        for (auto it = t.begin(); it != t.end(); ++it) w.insert(it.key(), it.value());
    }
    // The working table holds one printout's data at a time. Emptying and refilling it in one
    // transaction makes the two steps take effect together. When no sample has the number, the
    // table ends up empty and the report is returned all the same.
    robot.transaction([&] {
        robot.exec(QStringLiteral("DELETE FROM ProbkaASF14"));
        if (!wiersze.isEmpty()) wspolne::Przepisz(robot, QStringLiteral("ProbkaASF14"), wiersze);
    });
    report::Report r;
    // The letter and the protocol print from the same working table and differ in template, title
    // and the texts merged above. Each call replaces the table's contents, so a report should be
    // printed before the next one is prepared.
    r.templateName = pismo ? QStringLiteral("PismoProtokolASF14") : QStringLiteral("ProtokolASF14");
    r.title = pismo ? QStringLiteral("PISMO PRZEWODNIE") : QStringLiteral("PROTOKÓŁ POBRANIA PRÓBKI");
    r.selection = QStringLiteral("NrProbki = ?");
    r.params = {nrProbki};
    return r;
}

}  // namespace tavrel::asf
