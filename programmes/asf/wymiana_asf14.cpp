/*
 * Holds the farm batch's file layouts and result mapping and passes them to the shared wspolne
 * routines that do the work. Order files are written and read through the same farm and sample
 * layouts, so both sides stay in step. The result file has its own field numbers, kept in one
 * description that the header search and the completeness test also use. The descriptions are
 * built on first use and then shared.
 */
#include "programmes/asf/wymiana_asf14.h"

#include "core/tekst.h"
#include "programmes/common/farms/partia_fermowa.h"
#include "programmes/common/farms/plik_fermowy.h"

namespace tavrel::asf {

namespace {
using R = wspolne::RegulaPola;
}  // namespace

const QList<PoleUkladu>& UkladNaglowkaAsf14() {
    // The remark follows the common farm fields as field 28; with the marker and three empty
    // fields the line comes to 32.
    static const QList<PoleUkladu> u = wspolne::UkladNaglowkaFermy() + wspolne::PolaTekstowe({"Uwagi"});
    return u;
}

const QList<PoleUkladu>& UkladSiedzibyAsf14() {
    // An entry's place is its field number, counted from 1 after the marker: Ogolem is 11,
    // DoPobrania 21, the remark 27. The nameless third entry keeps field 3 empty and the later
    // ones in place. The rule beside a name tells number columns from text, so it has to fit the
    // column.
    static const QList<PoleUkladu> u{
        {"NrGospod", R::Tekst},         {"MiejscowoscPobr", R::Tekst},  {QString(), R::Pomijane},
        {"Wlasciciel", R::Tekst},       {"NrPosesja", R::Tekst},        {"MiejscowoscPobr1", R::Tekst},
        {"NrPosesja1", R::Tekst},       {"Gmina", R::Tekst},            {"Rodzaj", R::Tekst},
        {"Status", R::Tekst},           {"Ogolem", R::Calkowita},       {"Budynkow", R::Calkowita},
        {"BudynekNr", R::Tekst},        {"WBudynku", R::Calkowita},     {"Tucznikow", R::Calkowita},
        {"Loch", R::Calkowita},         {"Knurow", R::Calkowita},       {"Prosiat", R::Calkowita},
        {"Warchlakow", R::Calkowita},   {"Probkobranie", R::Tekst},     {"DoPobrania", R::Calkowita16LubPusta},
        {"Obecnosc", R::Tekst},         {"CelBadania", R::Tekst},       {"ObszarOdOgniskaTN", R::Tekst},
        {"ObszarOdOgniska", R::Tekst},  {"ZalacznikDoWzoru", R::Tekst}, {"Uwagi", R::Tekst}};
    return u;
}

const QList<PoleUkladu>& UkladProbkiAsf14() {
    // The common farm fields take 0 to 11, so these five are 12 to 16, with PCR at 13 and Elisa at
    // 14.
    static const QList<PoleUkladu> u = wspolne::UkladProbkiFermy() + QList<PoleUkladu>{{"BadajElisa", R::Tekst},
                                                                                        {"PCR", R::Tekst},
                                                                                        {"Elisa", R::Tekst},
                                                                                        {"Wywiad", R::Niepusty},
                                                                                        {"Uwagi", R::Tekst}};
    return u;
}

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiAsf14(const sql::Database& baza,
                                                                               const sql::Row& partia,
                                                                               const QList<qint64>& siedziby) {
    // Both header and farm line close with 3 empty fields: 1 + 28 + 3 = 32 and 1 + 27 + 3 = 31.
    static const wspolne::UkladPlikuPartii u{ZnacznikPartiiAsf14, UkladNaglowkaAsf14(), UkladSiedzibyAsf14(),
                                             UkladProbkiAsf14(), 3, 3};
    return wspolne::LiniePlikuPartii(baza, partia, siedziby, u);
}

QString NazwaPlikuPartiiAsf14(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    // The prefix is the same as in wymiana_asf.cpp, so equal district, date, batch number and
    // version give equal names in both registers.
    return wspolne::NazwaPlikuPartii(QStringLiteral("ASF"), powiat, robocza, partia, wersja);
}

QString TematPlikuPartiiAsf14(const sql::Row& partia) { return wspolne::TematPlikuPartii(QStringLiteral("ASF"), partia); }

int NaglowekPlikuAsf14(const QStringList& linie) { return wspolne::NaglowekPliku(linie, ZnacznikPartiiAsf14); }

wspolne::WczytanaPartia WczytajPlikPartiiAsf14(const sql::Database& baza, const QStringList& linie, qint64 partia) {
    // Takes the very layouts the writer uses; a field added there is expected here too.
    static const wspolne::OpisPlikuPartii opis =
        wspolne::OpisPlikuFermy(ZnacznikPartiiAsf14, UkladSiedzibyAsf14(), UkladProbkiAsf14());
    // The batch exists already: no district, month or plan date of the file is compared.
    return wspolne::WczytajPlikPartii(baza, linie, partia, QDate(), QString(), QDate(), opis);
}

const wspolne::UkladDuplikatow& UkladDuplikatowAsf14() {
    // The bar code is field 3 of a farm sample line, not 8 as in the other ASF register's order
    // file.
    static const wspolne::UkladDuplikatow u = wspolne::UkladKodowKreskowych(ZnacznikPartiiAsf14, 3);
    return u;
}

const wspolne::UkladWynikowWProbkach& UkladWynikowAsf14() {
    static const wspolne::UkladWynikowWProbkach u = [] {
        wspolne::UkladWynikowWProbkach u;
        u.znacznik = ZnacznikWynikowAsf14;
        u.separatory = 30;
        u.wybor = wspolne::WyborSiedziby::DataPobrania;
        u.poleDaty = 8;
        // Field numbers of the result file, one higher than those of PCR and Elisa in the order
        // file's sample line; the two sets must not be mixed up.
        u.wyniki = {{14, QStringLiteral("PCR")}, {15, QStringLiteral("Elisa")}};
        u.poleUwag = 10;
        // These names must match the result columns above, since KompletWynikowAsf14 judges the
        // batch by them.
        u.kolumnyKompletu = {QStringLiteral("PCR"), QStringLiteral("Elisa")};
        return u;
    }();
    return u;
}

NaglowekWynikowAsf14 ZnajdzNaglowekWynikowAsf14(const QStringList& linie) {
    // Marker and separator count come from the result layout, so the header search cannot drift
    // from it.
    const wspolne::UkladWynikowWProbkach& u = UkladWynikowAsf14();
    return wspolne::ZnajdzNaglowekWynikowPartii(linie, u.znacznik, u.separatory);
}

QVariantMap ZmianyPartiiPoWynikachAsf14(bool komplet, const NaglowekWynikowAsf14& n, bool woj24,
                                        const std::optional<QDate>& nowaData) {
    return wspolne::ZmianyPartiiFermyPoWynikach(komplet, n, woj24, nowaData, true);
}

bool KompletWynikowAsf14(const sql::Database& baza, qint64 partia) {
    // A sample with a PCR result and no ELISA counts as done; one sample with neither leaves the
    // batch incomplete.
    return wspolne::KompletWProbkach(baza, partia, UkladWynikowAsf14().kolumnyKompletu);
}

wspolne::GrupaCelab GrupaCelabAsf14(const sql::Row& partia, const sql::Row& siedziba, const QList<sql::Row>& probki,
                                    const QString& nip, const QString& sha1) {
    // The farm records hold no vaccination and no clinical signs: both "no data".
    static const QList<wspolne::PoleCelab> dalsze{{"53001", "719001"}, {"18001", "285001"}};
    // The lambda adds the two fixed pairs to the fields of the sample it is given. It holds
    // `siedziba` by reference and so is valid only during this call.
    return wspolne::GrupaCelabSwin(partia, siedziba, probki, nip, sha1,
                                   [&](const sql::Row& p) { return wspolne::PolaCelabSwin(p, siedziba, dalsze); });
}

}  // namespace tavrel::asf
