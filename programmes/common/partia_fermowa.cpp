/*
 * Holds the farm batch frame's rules as plain data and functions that touch neither controls nor
 * the database. A table decides what a chosen material does to the other lists of its line. For
 * the order fields, SprawdzZlecenie must pass before KolumnyZlecenia fills the column map, because
 * the latter turns a count it cannot convert into NULL without a word.
 */
#include "programmes/common/partia_fermowa.h"

namespace tavrel::wspolne {

namespace {

// `material` is UTF-8 source text, hence the fromUtf8 in the comparison. An empty `pozycjeB` still
// counts as a set list.
struct Szczegoly {
    const char* material;
    QStringList pozycjeB;
};
// The detailed materials and the details list B offers for each (C is typed freely).
const QList<Szczegoly>& szczegolowe() {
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

// An empty text, one that is no number and one beyond 16 bits all give an invalid QVariant,
// written as NULL.
QVariant liczbaLubNull(const QString& t) {
    if (!CzyLiczba(t)) return QVariant();
    const auto n = NaCalkowita16(t);
    return n ? QVariant(*n) : QVariant();
}

}  // namespace

QStringList KolumnyMaterialu() {
    QStringList l;
    // The index is three times the line, counted from zero, plus the letter: 2B stands at 3 + 1 =
    // 4. `materialy` relies on this order.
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

// An empty list and an unset one differ: "kość" shows the lists and takes B's items away, an empty
// material shows them with their items kept, and "odchody" hides them.
ListyMaterialu ListyDlaMaterialu(const QString& material) {
    for (const Szczegoly& s : szczegolowe())
        if (material == QString::fromUtf8(s.material)) return {true, s.pozycjeB};
    if (material.isEmpty()) return {true, std::nullopt};
    return {false, std::nullopt};
}

// Returns the first refusal only; empty counts pass. With `pierwszy` 20 the zone is 20, PCR 21 and
// ELISA 22, and a count out of range shares the number of one that is not numeric. Both counts are
// tested as numbers before either range, so a non-numeric ELISA count is reported ahead of a PCR
// count that is too large.
std::optional<Odmowa> SprawdzZlecenie(const ZlecenieFermowe& z, int pierwszy) {
    if (z.obszarTN == QLatin1String("Tak") && z.strefa.isEmpty())
        return OdmowaZwykla(pierwszy, QStringLiteral("Wybierz obszar zagrożenia!"), QStringLiteral("ComboStrefaProgramu"));
    if (!z.liczbaPCR.isEmpty() && !CzyLiczba(z.liczbaPCR))
        return OdmowaZwykla(pierwszy + 1, QStringLiteral("Wprowadź poprawną wartość do pola liczba analiz PCR!"),
                            QStringLiteral("TextLiczbaAnalizPCR"));
    if (!z.liczbaELISA.isEmpty() && !CzyLiczba(z.liczbaELISA))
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
    // value(i) gives an empty text past the end of the list, so a shorter `materialy` fills the
    // remaining columns with empty texts.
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

}  // namespace tavrel::wspolne
