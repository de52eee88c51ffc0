/*
 * Describes the bluetongue exchange files to the shared exchange kit and adds the steps particular
 * to this disease. The field layouts serve both the writing and the reading of order files, while
 * the batch header is read separately by fixed positions. Collector files are planned first and
 * stored second, so that their notices survive a failed write. Result files pass through header
 * checks, then the sample write, and only then is each touched batch tested for completeness and
 * flagged.
 */
#include "programmes/bluetongue/wymiana_btv.h"

#include "core/exchange/komunikaty.h"
#include "core/tekst.h"
#include "db/indeksy.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/bluetongue/partia_btv.h"
#include "programmes/bluetongue/probki_btv.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/partie.h"

namespace tavrel::bluetongue {

namespace {
using R = wspolne::RegulaPola;
// Shared by the file name and the mail subject, so the two cannot name different programmes.
const QString Program = QStringLiteral("BTV");
}  // namespace

// The place in the list is the field number, counted from 1 because the marker is field 0. The
// skipped entry holds place 12 and keeps CelBadania at 13 and ProbkePobrano at 14.
// CzytajNaglowekPartiiBtv uses these numbers as literals, so moving a field means changing both.
const QList<PoleUkladu>& UkladNaglowkaBtv() {
    static const QList<PoleUkladu> u = [] {
        QList<PoleUkladu> l = wspolne::PolaTekstowe({"Powiat", "IlProbek", "Lecznica", "Lekarz", "KODKRAJ", "NazTkanka",
                                                     "DataPobr", "Uwagi", "NaUzdrowieniu", "BadanieNr", "Oznaczenie"});
        l << PoleUkladu{QString(), R::Pomijane} << PoleUkladu{QStringLiteral("CelBadania")}
          << PoleUkladu{QStringLiteral("ProbkePobrano")};
        return l;
    }();
    return u;
}

// Seven text fields come first, so Ogolem is field 8 and Obserwowane field 12. The same list
// drives export and import; a reordering would misread files written earlier.
const QList<PoleUkladu>& UkladSiedzibyBtv() {
    static const QList<PoleUkladu> u =
        wspolne::PolaTekstowe({"NrGospod", "MiejscowoscPobr", "Uwagi", "Wlasciciel", "NrPosesja", "MiejscowoscPobr1",
                               "NrPosesja1"}) +
        QList<PoleUkladu>{{"Ogolem", R::Calkowita},
                          {"Budynkow", R::Calkowita},
                          {"BudynekNr", R::Tekst},
                          {"WBudynku", R::Calkowita},
                          {"Obserwowane", R::Calkowita}};
    return u;
}

// Sample lines have no marker, so counting starts at 0 with NrStado. The skipped entry keeps place
// 2, which puts NrKolczyka at 3, the number UkladDuplikatowBtv() relies on.
const QList<PoleUkladu>& UkladProbkiBtv() {
    static const QList<PoleUkladu> u = QList<PoleUkladu>{{"NrStado", R::Calkowita16},
                                                         {"NrProbki", R::Calkowita16},
                                                         {QString(), R::Pomijane}} +
                                       wspolne::PolaTekstowe({"NrKolczyka", "Gatunek", "Rasa", "Plec", "Masc"}) +
                                       QList<PoleUkladu>{{"Wiek", R::Wiek},
                                                         {"WiekTyp", R::Tekst},
                                                         {"Ciaza", R::TekstLiczby},
                                                         {"Uwagi", R::Tekst},
                                                         {"KodKreskowy", R::Tekst},
                                                         {"PozaPlanem", R::Niepusty}};
    return u;
}

// The result is either the finished lines or the separator refusal, so a caller has to test which
// one it holds before using it.
std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiBtv(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby) {
    static const wspolne::UkladPlikuPartii u{ZnacznikPartiiBtv, UkladNaglowkaBtv(), UkladSiedzibyBtv(), UkladProbkiBtv(),
                                             3, 0};
    return wspolne::LiniePlikuPartii(baza, partia, siedziby, u);
}

QString NazwaPlikuPartiiBtv(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    return wspolne::NazwaPlikuPartii(Program, powiat, robocza, partia, wersja);
}

QString TematPlikuPartiiBtv(const sql::Row& partia) { return wspolne::TematPlikuPartii(Program, partia); }

int NaglowekPlikuBtv(const QStringList& linie) { return wspolne::NaglowekPliku(linie, ZnacznikPartiiBtv); }

// The line is put in capitals before the comparison, so the marker constant must itself stay in
// capitals to match. An order file's "[PartiaBTV]" line matches here too, whereas
// NaglowekPlikuBtv, which respects case, does not take "[PARTIABTV]".
int NaglowekKolektoraBtv(const QStringList& linie) {
    for (int i = 0; i < linie.size(); ++i)
        if (linie[i].trimmed().toUpper().startsWith(ZnacznikKolektoraBtv)) return i;
    return -1;
}

// The comparison is exact, without trimming or change of case: "2" stays "2", but " 2" falls back
// to "1".
QString EtapKolektoraBtv(const QString& pole) {
    for (const ProbkobranieBtv& p : ProbkobraniaBtv)
        if (pole == QLatin1String(p.kod)) return pole;
    return QStringLiteral("1");
}

const wspolne::OpisKolektora& OpisKolektoraBtv() {
    static const wspolne::OpisKolektora o = [] {
        wspolne::OpisKolektora w;
        w.znacznikPartii = ZnacznikKolektoraBtv;
        // Either spelling may open a herd seat, and both can occur in one file.
        w.znacznikiSiedziby = {QStringLiteral("[PARTIAG]"), QStringLiteral("[PARTIAGBTV]")};
        w.tabelaRejestru = QStringLiteral("BYDLO");
        w.gospodarstwa = false;
        return w;
    }();
    return o;
}

WczytanyKolektorBtv WczytajKolektorBtv(const sql::Database& baza, const sql::Database& stale, const QString& rejestr,
                                       const QStringList& linie, const wspolne::BiezacaPartia& partia) {
    WczytanyKolektorBtv w;
    // Planning stands outside the try: if it fails there is no finished plan to take notices from,
    // and its error goes on unchanged.
    w.plan = wspolne::PlanujKolektorPartii(linie, OpisKolektoraBtv(), stale, rejestr, partia);
    try {
        w.zapis = wspolne::ZapiszKolektorPartii(baza, OpisKolektoraBtv(), w.plan, partia);
    } catch (const Blad& b) {
        // The notices of the file still reach the operator before the error.
        throw wymiana::OdmowaPoOstrzezeniach(b, w.plan.komunikaty);
    }
    return w;
}

// A field counts as closed when its number is below the number of separators. With 9 separators,
// fields 0 to 8 are closed, the least this accepts; with 11, fields 9 and 10 are read as well and
// the rest stay unset.
NaglowekPartiiBtv CzytajNaglowekPartiiBtv(const QString& linia) {
    const QString l = linia.trimmed();
    const qsizetype separatory = l.count(wymiana::Separator);
    // A field is read only when a separator closes it.
    const auto zamkniete = [&](int i) { return i < separatory; };
    NaglowekPartiiBtv n;
    for (auto [pole, cel] : std::initializer_list<std::pair<int, QString*>>{
             {1, &n.powiat}, {2, &n.iloscProbek}, {3, &n.lecznica}, {4, &n.lekarz}, {5, &n.kodKraju},
             {6, &n.tkanka}, {7, &n.dataPobr}, {8, &n.uwagi}}) {
        // Stops at the first required field left open, so a shortened header yields an error and
        // not a half-filled batch.
        if (!zamkniete(pole)) throw BladWywolania();
        *cel = wymiana::Pole(l, pole);
    }
    // The later fields came with later versions: the first one no separator closes ends them.
    const auto pole = [&](int i) -> std::optional<QString> {
        if (!zamkniete(i)) return std::nullopt;
        return wymiana::Pole(l, i);
    };
    // Three outcomes are kept apart: no value when the field is absent, true for exactly "T",
    // false for other text, including an empty field.
    if (const auto v = pole(9)) n.naUzdrowieniu = *v == QLatin1String("T");
    else return n;
    if (const auto v = pole(10)) n.badanieNr = *v;
    else return n;
    if (const auto v = pole(11)) n.oznaczenie = *v;
    else return n;
    // Field 12 is stepped over because the layout keeps it empty. A line with 13 separators closes
    // fields up to 12, so it ends here with oznaczenie set and celBadania unset.
    if (const auto v = pole(13)) n.celBadania = *v;
    else return n;
    // The last field needs no early return: an unclosed one simply leaves the value unset.
    n.probkePobrano = pole(14);
    return n;
}

wspolne::WczytanaPartia WczytajPlikPartiiBtv(const sql::Database& baza, const QStringList& linie, qint64 partia) {
    static const wspolne::OpisPlikuPartii opis = [] {
        wspolne::OpisPlikuPartii o;
        o.znacznikPartii = ZnacznikPartiiBtv;
        o.separatory = 10;
        // Taking the writer's own layouts ensures that a field moved there is read from its new
        // place here.
        o.siedziba = UkladSiedzibyBtv();
        o.probka = UkladProbkiBtv();
        return o;
    }();
    // The batch exists already: no district, month or plan date of the file is compared.
    return wspolne::WczytajPlikPartii(baza, linie, partia, QDate(), QString(), QDate(), opis);
}

const wspolne::UkladDuplikatow& UkladDuplikatowBtv() {
    static const wspolne::UkladDuplikatow u = [] {
        wspolne::UkladDuplikatow d;
        // Counts from 0 as in UkladProbkiBtv(), where NrKolczyka is the fourth entry.
        d.poleKolczyka = 3;
        d.pomijajPuste = true;
        d.naglowek = ZnacznikPartiiBtv + u'|';
        d.znacznikNaglowka = ZnacznikPartiiBtv;
        return d;
    }();
    return u;
}

const wspolne::UkladWynikowWProbkach& UkladWynikowBtv() {
    static const wspolne::UkladWynikowWProbkach u = [] {
        wspolne::UkladWynikowWProbkach w;
        w.znacznik = ZnacznikWynikowBtv;
        w.separatory = 15;
        w.wybor = wspolne::WyborSiedziby::BudynekIMiejsce;
        // Fields 10 and 11 are the places BudynekNr and WBudynku have in UkladSiedzibyBtv(). The
        // 11 under wyniki is a different count, that of the sample row.
        w.poleBudynku = 10;
        w.poleMiejsca = 11;
        w.wyniki = {{11, QStringLiteral("Elisa")}, {12, QStringLiteral("Wynik")}};
        w.poleUwag = -1;
        // Only Wynik decides completeness, so a batch may be complete with its Elisa readings
        // empty.
        w.kolumnyKompletu = {QStringLiteral("Wynik")};
        return w;
    }();
    return u;
}

// Takes the columns from the result layout, so what counts as complete is defined in one place.
bool KompletWynikowBtv(const sql::Database& baza, qint64 partia) {
    return wspolne::KompletWProbkach(baza, partia, UkladWynikowBtv().kolumnyKompletu);
}

namespace {

// The batch's flag and results date after its results were read; whether it is complete.
bool oznaczPartie(const sql::Database& baza, qint64 partia, const NaglowekWynikowBtv& n, bool woj24) {
    // Must follow the writing of the samples, since it judges the rows as stored, including
    // results from earlier files.
    const bool komplet = KompletWynikowBtv(baza, partia);
    QVariantMap z;
    // The null is written on purpose: it takes the flag away from a batch that no longer has all
    // its results.
    z.insert(QStringLiteral("Wyniki"), komplet ? QVariant(QStringLiteral("T")) : QVariant());
    if (woj24) {
        // The laboratory's date, when it is one; otherwise the stored date stays.
        if (const auto d = CzytajDate(n.dataWynikow.trimmed())) z.insert(QStringLiteral("DataWyniki"), *d);
    } else if (komplet) {
        // The stored date is handed over as text for the question about replacing it. If no date
        // comes back, the column is left out of the update and keeps its value; an incomplete
        // batch does not get this far.
        const QVariant stara = baza.scalar(QStringLiteral("SELECT DataWyniki FROM Partia WHERE Partia = ?"), {partia});
        const QString tekst = stara.isNull() ? QString() : stara.toDate().toString(PodajFormatDaty());
        if (const auto d = wspolne::NowaDataWynikow(partia, tekst)) z.insert(QStringLiteral("DataWyniki"), *d);
    }
    // Only the columns put in the map are changed, so a date not inserted above stays as it was.
    wspolne::ZmienPartie(baza, partia, z);
    return komplet;
}


}  // namespace

// Each refusal returns an empty list after its message, before a batch is flagged; a caller can
// therefore act on just the batches returned.
QList<OznaczonaPartia> WczytajWynikiBtv(const sql::Database& baza, const QStringList& linie, const QString& kodPiw,
                                        const QDate& robocza) {
    const wspolne::UkladWynikowWProbkach& u = UkladWynikowBtv();
    const NaglowekWynikowBtv n = wspolne::ZnajdzNaglowekWynikowPartii(linie, u.znacznik, u.separatory);
    if (n.linia < 0) {
        wymiana::PokazZlyFormat();
        return {};
    }
    // Checked before the indexes and samples are touched, so a file of another district or month
    // changes nothing.
    if (!wspolne::NaglowekWynikowPasuje(n.powiat, n.data, kodPiw, robocza, true)) return {};
    // Each batch the file wrote is then checked for completeness through its herd seats: a
    // month never opened in the sample window lacks the indexes that keep this from reading
    // every sample once per batch (0.7 s instead of 0.1 s for 500 batches).
    db::IndeksyNaOtwarcie(baza, IndeksyProbekBTV);
    // The samples in one transaction: a refusal or an error in the middle keeps nothing.
    const wspolne::WynikiWProbkach w = wspolne::WczytajWynikiWProbkach(baza, linie, n.linia + 1, u);
    // Both refusals leave before the flagging loop, so batches are examined only when the file was
    // read to its end.
    switch (w.koniec) {
    case wspolne::WynikiWProbkach::BrakSiedziby: wspolne::PokazBrakSiedzibyWynikow(); return {};
    case wspolne::WynikiWProbkach::UszkodzonaLinia: wspolne::PokazUszkodzonaLinieWynikow(w.partia); return {};
    case wspolne::WynikiWProbkach::KoniecDanych: break;
    }
    // Every batch the file wrote is examined and flagged, not only the last one met.
    const bool woj24 = wspolne::Wojewodztwo(kodPiw) == QLatin1String("24");
    QList<OznaczonaPartia> partie;
    for (qint64 p : w.partie) {
        // Flagged before the message below, so the operator is told of a state already stored.
        const bool komplet = oznaczPartie(baza, p, n, woj24);
        partie.append({p, komplet});
        PokazInfo(wspolne::ZamkniecieWynikow(p, komplet), QStringLiteral("INFORMACJA"));
    }
    return partie;
}

}  // namespace tavrel::bluetongue
