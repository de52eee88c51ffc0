#include "programmes/csf/wymiana_csf.h"

#include "core/tekst.h"
#include "core/exchange/komunikaty.h"
#include "platform/messages.h"
#include "programmes/common/kontrola_wymiany.h"

namespace tavrel::csf {

namespace {
using R = wspolne::RegulaPola;
const QString Program = QStringLiteral("CSF");
}  // namespace

const QList<PoleUkladu>& UkladNaglowkaCsf() {
    static const QList<PoleUkladu> u = [] {
        QList<PoleUkladu> l = wspolne::PolaTekstowe(
            {"Powiat", "IlProbek", "Lecznica", "Lekarz", "KODKRAJ", "NazTkanka", "DataPobr", "Uwagi", "NaUzdrowieniu"});
        l << PoleUkladu{QString(), R::Pomijane} << PoleUkladu{QStringLiteral("Oznaczenie")}
          << PoleUkladu{QString(), R::Pomijane} << PoleUkladu{QStringLiteral("CSF")};
        return l;
    }();
    return u;
}

const QList<PoleUkladu>& UkladSiedzibyCsf() {
    static const QList<PoleUkladu> u = wspolne::PolaTekstowe(
        {"NrGospod", "MiejscowoscPobr", "Uwagi", "Wlasciciel", "NrPosesja", "MiejscowoscPobr1", "NrPosesja1"});
    return u;
}

const QList<PoleUkladu>& UkladProbkiCsf() {
    static const QList<PoleUkladu> u = QList<PoleUkladu>{{"NrStado", R::Calkowita16},
                                                         {"NrProbki", R::Calkowita16},
                                                         {"NrKolczyka", R::Tekst},
                                                         {"Gatunek", R::Tekst},
                                                         {"Plec", R::Tekst},
                                                         {"Wiek", R::Liczba},
                                                         {"WiekTyp", R::Tekst}} +
                                       wspolne::PolaTekstowe({"Uwagi", "KodKreskowy", "NrIndywidualny", "MasaCialaKg",
                                                              "Uzytkowosc", "Stwierdzono", "Zgospodarstwa", "Zachowanie",
                                                              "StatusZdrowotny", "Znalezione", "OpisOkolicznosci"});
    return u;
}

std::variant<QStringList, wymiana::NiedozwolonySeparator> LiniePlikuPartiiCsf(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby) {
    static const wspolne::UkladPlikuPartii u{ZnacznikPartiiCsf, UkladNaglowkaCsf(), UkladSiedzibyCsf(), UkladProbkiCsf(),
                                             3, 0};
    return wspolne::LiniePlikuPartii(baza, partia, siedziby, u);
}

QString NazwaPlikuPartiiCsf(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    return wspolne::NazwaPlikuPartii(Program, powiat, robocza, partia, wersja);
}

QString TematPlikuPartiiCsf(const sql::Row& partia) { return wspolne::TematPlikuPartii(Program, partia); }

int NaglowekPlikuCsf(const QStringList& linie) {
    for (int i = 0; i < linie.size(); ++i)
        if (wymiana::Znacznik(linie[i].trimmed(), ZnacznikPartiiCsf)) return i;
    return -1;
}

NaglowekPartiiCsf CzytajNaglowekPartiiCsf(const QString& linia) {
    const QString l = linia.trimmed();
    NaglowekPartiiCsf n;
    for (auto [pole, cel] : std::initializer_list<std::pair<int, QString*>>{
             {1, &n.powiat}, {2, &n.iloscProbek}, {3, &n.lecznica}, {4, &n.lekarz}, {5, &n.kodKraju},
             {6, &n.tkanka}, {7, &n.dataPobr}, {8, &n.uwagi}})
        *cel = wymiana::Pole(l, pole);
    // The later fields came with a later version: a field no separator closes ends them.
    const qsizetype separatory = l.count(wymiana::Separator);
    const auto pole = [&](int i) -> std::optional<QString> {
        if (i >= separatory) return std::nullopt;
        return wymiana::Pole(l, i);
    };
    const auto t = [](const QString& v) { return v == QLatin1String("T"); };
    if (const auto v = pole(9)) n.naUzdrowieniu = t(*v);
    if (const auto v = pole(11)) n.oznaczenie = *v;
    if (const auto v = pole(12)) n.platne = t(*v);
    if (const auto v = pole(13)) n.zwierzeta = *v;
    n.staraWersja = !n.zwierzeta;
    return n;
}

msg::Box StaraWersjaNaglowkaCsf() {
    return {QStringLiteral("INFORMACJA"),
            QStringLiteral("Przysłany plik został stworzony w starszej, nieaktualnej wersji programu!\r"
                           "Nie została wczytana informacja o badaniu na uzdrowienie!\r"
                           "Poinformuj PIW oraz informatyka DAD aby zaktualizowano wersję do najnowszej!"),
            msg::Icon::Information};
}

wspolne::WczytanaPartia WczytajPlikPartiiCsf(const sql::Database& baza, const QStringList& linie, qint64 partia) {
    static const wspolne::OpisPlikuPartii opis = [] {
        wspolne::OpisPlikuPartii o;
        o.znacznikPartii = ZnacznikPartiiCsf;
        o.separatory = 10;
        o.siedziba = UkladSiedzibyCsf();
        o.probka = UkladProbkiCsf();
        return o;
    }();
    // The batch exists already: no district, month or plan date of the file is compared.
    return wspolne::WczytajPlikPartii(baza, linie, partia, QDate(), QString(), QDate(), opis);
}

const wspolne::UkladDuplikatow& UkladDuplikatowCsf() {
    static const wspolne::UkladDuplikatow u = wspolne::UkladKodowKreskowych(ZnacznikPartiiCsf, 8);
    return u;
}

wspolne::UkladWynikowWProbkach UkladWynikowCsf(bool woj16, qint64 wybranaPartia) {
    wspolne::UkladWynikowWProbkach u;
    u.znacznik = ZnacznikWynikowCsf;
    u.separatory = 15;
    u.wybor = wspolne::WyborSiedziby::WybranaPartia;
    u.wybranaPartia = wybranaPartia;
    u.poNrProbki = !woj16;
    // In voivodeship "16" a line of separators is an ordinary sample line: its empty
    // number stops the import as any bad number does.
    u.pustyPoczatekOdmawia = !woj16;
    u.wyniki = {{2, QStringLiteral("NieBadaj"), true}, {8, QStringLiteral("Elisa")}, {9, QStringLiteral("Wynik")}};
    u.poleUwag = 10;
    u.kolumnyKompletu = {QStringLiteral("Wynik")};
    return u;
}

NaglowekWynikowCsf CzytajNaglowekWynikowCsf(const QString& linia) {
    using wymiana::Pole;
    return {Pole(linia, 2), Pole(linia, 8), Pole(linia, 9), Pole(linia, 10), Pole(linia, 11)};
}

QVariantMap ZmianyPartiiPoWynikachCsf(bool komplet, const NaglowekWynikowCsf& n, const QDate& dzis) {
    QVariantMap z;
    if (!komplet) {
        z.insert(QStringLiteral("Wyniki"), QVariant());
        return z;
    }
    z.insert(QStringLiteral("Wyniki"), QStringLiteral("T"));
    z.insert(QStringLiteral("DataWyniki"), dzis);
    for (const auto& [kolumna, tekst] :
         {std::pair{"DataDoLab", n.dataDoLab}, {"DataRozpBad", n.dataRozpBad}, {"DataZakBad", n.dataZakBad}})
        if (const auto d = CzytajDate(tekst.trimmed())) z.insert(QString::fromLatin1(kolumna), *d);
    return z;
}

bool KompletWynikowCsf(const sql::Database& baza, qint64 partia) {
    return wspolne::KompletWProbkach(baza, partia, {QStringLiteral("Wynik")});
}

namespace {

// The batch's flag and dates after its results were read; whether it is complete.
bool oznaczPartie(const sql::Database& baza, qint64 partia, const NaglowekWynikowCsf& n, const QDate& dzis) {
    const bool komplet = KompletWynikowCsf(baza, partia);
    const QVariantMap z = ZmianyPartiiPoWynikachCsf(komplet, n, dzis);
    wspolne::ZmienPartie(baza, partia, z);
    return komplet;
}


}  // namespace

QList<qint64> WczytajWynikiCsf(const sql::Database& baza, const QStringList& linie, const QString& kodPiw,
                               const QDate& robocza, qint64 wybranaPartia, const QDate& dzis) {
    const bool woj16 = kodPiw.left(2) == QLatin1String("16");
    const wspolne::UkladWynikowWProbkach u = UkladWynikowCsf(woj16, wybranaPartia);
    QList<std::pair<qint64, bool>> oznaczone;  // each batch with its completeness, in order
    NaglowekWynikowCsf n;
    const auto naglowek = [&](const QString& l) {
        n = CzytajNaglowekWynikowCsf(l);
        return wspolne::NaglowekWynikowPasuje(n.powiat, n.data, kodPiw, robocza);
    };
    // A block's batches are completed inside the file's transaction, so a refusal later in
    // the file takes their flags back with their samples.
    const auto koniecBloku = [&](const wspolne::WynikiWProbkach& w) {
        for (qint64 p : w.partie) oznaczone.append({p, oznaczPartie(baza, p, n, dzis)});
    };
    wspolne::WynikiBlokow w;
    if (woj16) {
        w = wspolne::WczytajBlokiWynikow(baza, linie, u, naglowek, koniecBloku);
    } else {
        const auto h = wspolne::ZnajdzNaglowekWProbkach(linie, u.znacznik, u.separatory);
        if (h.linia >= 0) {
            w.naglowek = true;
            if (!naglowek(h.tekst)) return {};
            baza.transaction([&] {
                w.wynik = wspolne::WczytajWynikiWProbkach(baza, linie, h.linia + 1, u);
                if (w.wynik.koniec == wspolne::WynikiWProbkach::KoniecDanych) koniecBloku(w.wynik);
            });
        }
    }
    if (!w.naglowek) {
        wymiana::PokazZlyFormat();
        return {};
    }
    if (w.odmowa) return {};
    switch (w.wynik.koniec) {
    case wspolne::WynikiWProbkach::BrakSiedziby:
        if (woj16)
            PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera wyniki dla stada nr: ") + w.wynik.nrGospod +
                                 QStringLiteral("\nW systemie brak informacji o badaniu wykonanym w stadzie o takim numerze!\n"
                                                "Przerywam wczytywanie pliku!"),
                             QStringLiteral("OSTRZEŻENIE"));
        else
            wspolne::PokazBrakSiedzibyWynikow();
        return {};
    case wspolne::WynikiWProbkach::UszkodzonaLinia: wspolne::PokazUszkodzonaLinieWynikow(w.wynik.partia); return {};
    case wspolne::WynikiWProbkach::KoniecDanych: break;
    }
    QList<qint64> partie;
    for (const auto& [p, komplet] : oznaczone) {
        partie << p;
        if (!woj16) PokazInfo(wspolne::ZamkniecieWynikow(p, komplet), QStringLiteral("INFORMACJA"));
    }
    return partie;
}

}  // namespace tavrel::csf
