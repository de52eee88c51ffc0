/*
 * Describes the avian influenza order and result files as tables of fields and leaves the line
 * work to the shared farm code. Writing an order file uses the header, farm and sample layouts,
 * reading one only the last two, so a moved farm or sample field changes both directions together.
 * The result layout likewise serves both the header search and the test for a complete batch. The
 * tables are built on first use and then kept unchanged.
 */
#include "programmes/aiv/wymiana_aiv.h"

#include "core/exchange/linie.h"
#include "core/tekst.h"

#include "programmes/common/farms/partia_fermowa.h"
#include "programmes/common/farms/plik_fermowy.h"

namespace tavrel::aiv {

namespace {
using R = wspolne::RegulaPola;
}  // namespace

// The kit's 27 fields have to come first: the two added here then land in fields 28 and 29.
const QList<PoleUkladu>& UkladNaglowkaAiv() {
    static const QList<PoleUkladu> u = wspolne::UkladNaglowkaFermy() + wspolne::PolaTekstowe({"NrProbkiPIW", "Uwagi"});
    return u;
}

// Position is meaning here: the first entry is field 1, since the marker takes field 0. An entry
// without a name keeps a place occupied; dropping the first of them would move Wlasciciel from
// field 4 to field 3 and shift the fields after it.
const QList<PoleUkladu>& UkladSiedzibyAiv() {
    static const QList<PoleUkladu> u{
        {"NrGospod", R::Tekst},          {"MiejscowoscPobr", R::Tekst},   {QString(), R::Pomijane},
        {"Wlasciciel", R::Tekst},        {"NrPosesja", R::Tekst},         {"MiejscowoscPobr1", R::Tekst},
        {"NrPosesja1", R::Tekst},        {"Gmina", R::Tekst},             {"Rodzaj", R::Tekst},
        {"Status", R::Tekst},            {"Ogolem", R::Calkowita},        {"Budynkow", R::Calkowita},
        {"BudynekNr", R::Tekst},         {"WBudynku", R::Calkowita},      {"GPSszerokosc", R::Tekst},
        {"GPSdlugosc", R::Tekst},        {"Uzytkowosc", R::Tekst},        {"DataZaladunku", R::Data},
        {"GodzZaladunku", R::Tekst},     {QString(), R::Pomijane},        {"DoPobrania", R::Calkowita16LubPusta},
        {"Obecnosc", R::Tekst},          {"CelBadania", R::Tekst},        {"ObszarOdOgniskaTN", R::Tekst},
        {"ObszarOdOgniska", R::Tekst},   {"ZalacznikDoWzoru", R::Tekst},  {"Uwagi", R::Tekst}};
    return u;
}

// The kit's twelve fields take 0 to 11, the nameless entry 12 and PCR 13. In the result file PCR
// stands in field 14 instead, so the two positions must not be carried over from one to the other.
const QList<PoleUkladu>& UkladProbkiAiv() {
    static const QList<PoleUkladu> u = wspolne::UkladProbkiFermy() + QList<PoleUkladu>{{QString(), R::Pomijane},
                                                                                        {"PCR", R::Tekst},
                                                                                        {"NrIdentProbki", R::Tekst},
                                                                                        {"Wywiad", R::Niepusty},
                                                                                        {"Uwagi", R::Tekst}};
    return u;
}

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiAiv(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby) {
    // The two threes match the empty fields closing each line: 1 marker + 29 + 3 = 33 for the
    // header, 1 + 27 + 3 = 31 for the farm.
    static const wspolne::UkladPlikuPartii u{ZnacznikPartiiAiv, UkladNaglowkaAiv(), UkladSiedzibyAiv(), UkladProbkiAiv(),
                                             3, 3};
    return wspolne::LiniePlikuPartii(baza, partia, siedziby, u);
}

// The version tag follows the batch number with nothing between them: partia "7" and wersja "v2"
// end the name in "-7v2".
QString NazwaPlikuPartiiAiv(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    return QStringLiteral("AIV_") + powiat + u'_' + robocza.toString(QStringLiteral("yyyyMMdd")) + u'-' + partia + wersja;
}

QString TematPlikuPartiiAiv(const sql::Row& partia) {
    return QStringLiteral("AIV (grypa ptaków)-Powiat: ") + partia.text(QStringLiteral("Powiat")) +
           QStringLiteral(", data pobrania: ") + wymiana::TekstPola(partia, QStringLiteral("DataPobr")) +
           QStringLiteral(", ilość próbek: ") + partia.text(QStringLiteral("IlProbek"));
}

wspolne::WczytanaPartia WczytajPlikPartiiAiv(const sql::Database& baza, const QStringList& linie, qint64 partia) {
    static const wspolne::OpisPlikuPartii opis =
        wspolne::OpisPlikuFermy(ZnacznikPartiiAiv, UkladSiedzibyAiv(), UkladProbkiAiv());
    // The batch exists already: no district, month or plan date of the file is compared.
    return wspolne::WczytajPlikPartii(baza, linie, partia, QDate(), QString(), QDate(), opis);
}

const wspolne::UkladDuplikatow& UkladDuplikatowAiv() {
    static const wspolne::UkladDuplikatow u = wspolne::UkladKodowKreskowych(ZnacznikPartiiAiv, 3);
    return u;
}

const wspolne::UkladWynikowWProbkach& UkladWynikowAiv() {
    // Filling a local object inside the lambda allows the settings to be made one by one while the
    // kept table stays const.
    static const wspolne::UkladWynikowWProbkach u = [] {
        wspolne::UkladWynikowWProbkach u;
        u.znacznik = ZnacznikWynikowAiv;
        u.separatory = 30;
        // Choosing by sampling date needs a date to compare with, so this setting and poleDaty
        // belong together.
        u.wybor = wspolne::WyborSiedziby::DataPobrania;
        u.poleDaty = 8;
        u.wyniki = {{14, QStringLiteral("PCR")}};
        u.poleUwag = 10;
        // KompletWynikowAiv asks for these columns only; a result added to wyniki counts towards a
        // complete batch once its column is listed here too.
        u.kolumnyKompletu = {QStringLiteral("PCR")};
        return u;
    }();
    return u;
}

// The braces fill the base part of NaglowekWynikowAiv directly, which works as long as that type
// declares no constructor of its own.
NaglowekWynikowAiv ZnajdzNaglowekWynikowAiv(const QStringList& linie) {
    const wspolne::UkladWynikowWProbkach& u = UkladWynikowAiv();
    return {wspolne::ZnajdzNaglowekWynikowPartii(linie, u.znacznik, u.separatory)};
}

QVariantMap ZmianyPartiiPoWynikachAiv(bool komplet, const NaglowekWynikowAiv& n, bool woj24,
                                      const std::optional<QDate>& nowaData) {
    return wspolne::ZmianyPartiiFermyPoWynikach(komplet, n, woj24, nowaData, false);
}

bool KompletWynikowAiv(const sql::Database& baza, qint64 partia) {
    return wspolne::KompletWProbkach(baza, partia, UkladWynikowAiv().kolumnyKompletu);
}

}  // namespace tavrel::aiv
