/*
 * Turns the texts typed in a farm batch frame into a batch row, refusing what cannot be stored.
 * SprawdzPartieFermowa has to run first and return nothing, because KolumnyPartiiFermowej turns an
 * unreadable date or analysis count into Null without a word. The resulting column map then goes
 * to ZapiszPartieFermowa, which takes the number and district from the frame data instead of the
 * map. Once laboratory results are read, ZmianyPartiiFermyPoWynikach builds a separate, smaller
 * map holding just the columns to change.
 */
#include "programmes/common/farms/partia_fermowa.h"

#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/data_wpisana.h"
#include "platform/errors.h"
#include "programmes/common/partie.h"
#include "programmes/common/wartosci_pol.h"

#include <tuple>

namespace tavrel::wspolne {

namespace {

// The material is a narrow UTF-8 literal, so it has to pass through QString::fromUtf8 before it is
// compared. An empty pozycjeB still means "shown, with no items to offer".
struct Szczegoly {
    const char* material;
    QStringList pozycjeB;
};
// The detailed materials and the details list B offers for each (C is typed freely).
const QList<Szczegoly>& szczegolowe() {
    // The names must match those in MaterialyA letter for letter. One changed here alone would no
    // longer be found by ListyDlaMaterialu, and its B and C lists would be hidden.
    static const QList<Szczegoly> l{
        {"narządy wewnętrzne",
         {QStringLiteral("migdałki"), QStringLiteral("śledziona"), QStringLiteral("nerki"), QStringLiteral("tkanka płucna"),
          QStringLiteral("szpik kostny")}},
        {"kość", {}},
        {"węzły chłonne",
         {QStringLiteral("żołądkowo wątrobowe"), QStringLiteral("nerkowe"), QStringLiteral("podżuchwowe"),
          QStringLiteral("przestrzeni międzygardłowej")}},
        {"inne", {}},
    };
    return l;
}

// The optional is tested for presence, not for its value, so "0" is stored as 0, while a text
// failing either test gives an invalid QVariant, the Null.
QVariant liczbaLubNull(const QString& t) {
    if (!CzyLiczba(t, Gramatyka::ZWykladnikiem)) return QVariant();
    const auto n = NaCalkowita16(t);
    return n ? QVariant(*n) : QVariant();
}

}  // namespace

// The line is the outer loop, so a column's index is 3 * line + letter, both from 0: index 5 is
// MaterialPobrany2C. KolumnyZlecenia and OpisyMaterialow rely on this order.
QStringList KolumnyMaterialu() {
    QStringList l;
    for (char w : {'1', '2', '3'})
        for (char k : {'A', 'B', 'C'}) l << QStringLiteral("MaterialPobrany") + QChar(w) + QChar(k);
    return l;
}

QStringList MaterialyA() {
    return {QString(),
            QStringLiteral("krew z antykoagulantem"),
            QStringLiteral("krew bez antykoagulantu"),
            QStringLiteral("surowica krwi"),
            QStringLiteral("odchody"),
            QStringLiteral("cały organizm"),
            QStringLiteral("narządy wewnętrzne"),
            QStringLiteral("kość"),
            QStringLiteral("węzły chłonne"),
            QStringLiteral("inne")};
}

// Three outcomes: "kość" gives an empty B list and stays shown, an empty material is shown with
// the old items kept, and a plain material such as "odchody" hides both lists.
ListyMaterialu ListyDlaMaterialu(const QString& material) {
    for (const Szczegoly& s : szczegolowe())
        if (material == QString::fromUtf8(s.material)) return {true, s.pozycjeB};
    if (material.isEmpty()) return {true, std::nullopt};
    return {false, std::nullopt};
}

// Both counts are checked as numbers before either is checked for size. With `pierwszy` 11, a PCR
// count of 40000 beside an ELISA count of "abc" is therefore refused as 13, and as 12 only after
// the ELISA text is corrected. Empty counts pass.
std::optional<Odmowa> SprawdzZlecenie(const ZlecenieFermowe& z, int pierwszy) {
    if (z.obszarTN == QLatin1String("Tak") && z.strefa.isEmpty())
        return OdmowaZwykla(pierwszy, QStringLiteral("Wybierz obszar zagrożenia!"), QStringLiteral("ComboStrefaProgramu"));
    if (!z.liczbaPCR.isEmpty() && !CzyLiczba(z.liczbaPCR, Gramatyka::ZWykladnikiem))
        return OdmowaZwykla(pierwszy + 1, QStringLiteral("Wprowadź poprawną wartość do pola liczba analiz PCR!"),
                            QStringLiteral("TextLiczbaAnalizPCR"));
    if (!z.liczbaELISA.isEmpty() && !CzyLiczba(z.liczbaELISA, Gramatyka::ZWykladnikiem))
        return OdmowaZwykla(pierwszy + 2, QStringLiteral("Wprowadź poprawną wartość do pola liczba analiz ELISA!"),
                            QStringLiteral("TextLiczbaAnalizELISA"));
    // The counts are 16-bit columns: a number beyond them is refused here, not in the write.
    if (!z.liczbaPCR.isEmpty() && !NaCalkowita16(z.liczbaPCR))
        return OdmowaZwykla(pierwszy + 1, QStringLiteral("Wprowadź poprawną wartość do pola liczba analiz PCR!"),
                            QStringLiteral("TextLiczbaAnalizPCR"));
    if (!z.liczbaELISA.isEmpty() && !NaCalkowita16(z.liczbaELISA))
        return OdmowaZwykla(pierwszy + 2, QStringLiteral("Wprowadź poprawną wartość do pola liczba analiz ELISA!"),
                            QStringLiteral("TextLiczbaAnalizELISA"));
    return std::nullopt;
}

void KolumnyZlecenia(const ZlecenieFermowe& z, QVariantMap& w) {
    const QStringList kolumny = KolumnyMaterialu();
    // value(i) gives an empty text past the end of the list, so fewer than nine materials leave
    // the remaining columns empty instead of reading out of bounds.
    for (int i = 0; i < kolumny.size(); ++i) w.insert(kolumny[i], z.materialy.value(i).trimmed());
    w.insert(QStringLiteral("PobranoOd"), z.pobranoOd);
    w.insert(QStringLiteral("ObszarZagrozeniaTN"), z.obszarTN);
    w.insert(QStringLiteral("StrefaProgramu"), z.strefa);
    w.insert(QStringLiteral("Warunki"), z.warunki.trimmed());
    w.insert(QStringLiteral("Informacje"), z.informacje.trimmed());
    w.insert(QStringLiteral("RodzajBadania"), z.rodzajBadania);
    w.insert(QStringLiteral("NumerSprawy"), z.numerSprawy.trimmed());
    w.insert(QStringLiteral("Laboratorium"), z.laboratorium.trimmed());
    w.insert(QStringLiteral("LiczbaAnalizPCR"), liczbaLubNull(z.liczbaPCR));
    w.insert(QStringLiteral("LiczbaAnalizELISA"), liczbaLubNull(z.liczbaELISA));
}

QString ZnakWPartiiFermowej(const DanePartiiFermowej& d) {
    return PodpisZeZnakiem({{QStringLiteral("Ilość próbek"), d.iloscProbek},
                                     {QStringLiteral("Kod powiatu"), d.powiat},
                                     {QStringLiteral("Lecznica"), d.lecznica},
                                     {QStringLiteral("Lekarz"), d.lekarz},
                                     {QStringLiteral("Kod kraju"), d.kodKraju},
                                     {QStringLiteral("Uwaga"), d.uwagi}});
}

// Each check returns at once, so later ones may rely on the earlier ones having passed. `zlecenie`
// is called without a test and must hold a function, as an empty std::function would throw.
std::optional<Odmowa> SprawdzPartieFermowa(const DanePartiiFermowej& d, const QString& kodAktywny,
                                           const sql::Database& stale, const KontrolaZlecenia& zlecenie) {
    if (auto o = InnyPowiat(d.powiat, kodAktywny)) return o;
    if (const QString podpis = ZnakWPartiiFermowej(d); !podpis.isEmpty())
        return Odmowa{2, OstrzezenieZnaku(podpis), {}, false};
    if (!d.iloscProbek.isEmpty() && !CzyLiczba(d.iloscProbek, Gramatyka::ZWykladnikiem))
        return OdmowaZwykla(3, QStringLiteral("Nieprawidłowa ilość próbek. Popraw!"), QStringLiteral("TextIloscProbek"));
    // The 4 is the first number of a block reaching to 8, which is why the next check is 9.
    if (auto o = NumerIPowiat(d.nr, d.powiat, stale, 4)) return o;
    if (!DataPola(d.dataPobr)) return OdmowaZwykla(9, QStringLiteral("Wybierz datę pobrania!"), QStringLiteral("ComDataPobr"));
    // Without the results flag this date is optional: a blank one passes, and a wrong one is
    // caught by check 15 below.
    if (d.wyniki && !DataPola(d.dataWyniki))
        return OdmowaInformacja(10,
                                QStringLiteral("Przy zaznaczeniu fiszki 'Wszystkie próbki w partii mają przypisane wyniki'\n") +
                                    QStringLiteral("wybierz datę przypisania wyników!"),
                                QStringLiteral("ComDataWyniki"));
    // SprawdzZlecenie started at 11 uses 11 to 13, which leaves 14 free for the next check.
    if (auto o = zlecenie(d.zlecenie)) return o;
    // The number is a 16-bit column: one beyond it is refused before anything is written.
    if (!NaCalkowita16(d.nr))
        return OdmowaZwykla(14, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    // A typed date that is no date is named rather than failing in the write.
    for (const auto& [tekst, podpis, pole] :
         {std::tuple{d.dataDoLab, QStringLiteral("Data wysłania do laboratorium"), QStringLiteral("TextDataDoLab")},
          std::tuple{d.dataWyniki, QStringLiteral("Data wprowadzenia wyników"), QStringLiteral("TextDataWyniki")}}) {
        // A blank date is allowed here and ends up as Null in KolumnyPartiiFermowej.
        if (tekst.trimmed().isEmpty() || DataPola(tekst)) continue;
        Odmowa o = OdmowaZwykla(15, KomunikatZlejDaty(podpis, tekst), pole);
        o.zaznacz = true;
        return o;
    }
    return std::nullopt;
}

// Partia and Powiat stay out because ZapiszPartieFermowa hands them over separately. The sample
// count is kept as typed text, unlike the analysis counts.
QVariantMap KolumnyPartiiFermowej(const DanePartiiFermowej& d) {
    auto data = [](const QString& t) { return DataPola(t) ? QVariant(*DataPola(t)) : QVariant(); };
    QVariantMap w;
    w.insert(QStringLiteral("IlProbek"), d.iloscProbek);
    w.insert(QStringLiteral("Oznaczenie"), d.oznaczenie);
    w.insert(QStringLiteral("LECZNICA"), d.lecznica);
    w.insert(QStringLiteral("LEKARZ"), d.lekarz);
    w.insert(QStringLiteral("KODKRAJ"), d.kodKraju);
    w.insert(QStringLiteral("DataPobr"), data(d.dataPobr));
    w.insert(QStringLiteral("DataDoLab"), data(d.dataDoLab));
    w.insert(QStringLiteral("GodzDoLab"), d.godzDoLab);
    // An unticked box puts Null in the map instead of leaving the key out, so an edit can clear an
    // earlier "T".
    w.insert(QStringLiteral("Wyniki"), d.wyniki ? QVariant(QStringLiteral("T")) : QVariant());
    w.insert(QStringLiteral("DataWyniki"), data(d.dataWyniki));
    w.insert(QStringLiteral("Uwagi"), d.uwagi);
    KolumnyZlecenia(d.zlecenie, w);
    return w;
}

// Callers should go on with the returned nr, not d.nr: if 7 was typed but taken meanwhile and the
// month's highest is 9, the batch becomes 10.
WynikPartiiFermowej ZapiszPartieFermowa(const sql::Database& program, const DanePartiiFermowej& d, QVariantMap w,
                                        std::optional<qint64> edytowany) {
    WynikPartiiFermowej wynik;
    std::tie(wynik.id, wynik.nr) = ZapiszWierszPartii(program, std::move(w), edytowany, d.nr, d.powiat);
    return wynik;
}

// A value that does not read is left out of the map, which is different from Null: only the keys
// present are meant to change.
QVariantMap ZmianyPartiiFermyPoWynikach(bool komplet, const NaglowekWynikowPartii& n, bool woj24,
                                        const std::optional<QDate>& nowaData, bool elisa) {
    QVariantMap z;
    if (komplet) {
        z.insert(QStringLiteral("Wyniki"), QStringLiteral("T"));
        // In voivodeship "24" `nowaData` is ignored even when the header's own date cannot be
        // read, so there DataWyniki has a single source, the last step below.
        if (!woj24 && nowaData) z.insert(QStringLiteral("DataWyniki"), *nowaData);
        for (const auto& [kolumna, tekst] : {std::pair{"DataRozpBad", n.dataRozpBad}, {"DataZakBad", n.dataZakBad}})
            if (const auto d = CzytajDate(tekst.trimmed())) z.insert(QString::fromLatin1(kolumna), *d);
        QList<std::pair<const char*, QString>> liczby{{"LiczbaAnalizPCR", n.liczbaPCR}};
        if (elisa) liczby.append({"LiczbaAnalizELISA", n.liczbaELISA});
        for (const auto& [kolumna, tekst] : liczby)
            if (const auto v = NaCalkowita16(tekst.trimmed())) z.insert(QString::fromLatin1(kolumna), *v);
    } else {
        // Only the flag is set to Null; the test dates and analysis counts are not touched.
        z.insert(QStringLiteral("Wyniki"), QVariant());
    }
    // Placed after both branches because it applies to complete and incomplete batches alike.
    if (woj24)
        if (const auto d = CzytajDate(n.dataWynikow.trimmed())) z.insert(QStringLiteral("DataWyniki"), *d);
    return z;
}

}  // namespace tavrel::wspolne
