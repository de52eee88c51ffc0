/*
 * Supplies the batch frame with its fixed choices and carries its data to the shared farm-batch
 * check and save. The lists are built anew on each call and hold no state. SprawdzPartieAiv writes
 * nothing and answers with a refusal or nullopt, while ZapiszPartieAiv turns the data into columns
 * through KolumnyPartiiAiv and hands them on. The save does not call the check here, so a caller
 * has to run the check first.
 */
#include "programmes/aiv/partia_aiv.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::aiv {

// The first entry has no text, so the list itself offers a blank choice. StrefyProgramuAiv,
// PobranoOdAiv and RodzajeBadaniaAiv start the same way; the other lists have no blank entry.
QStringList ObszaryZagrozeniaAiv() { return {QString(), QStringLiteral("Tak"), QStringLiteral("Nie")}; }

QStringList StrefyProgramuAiv() {
    return {QString(), QStringLiteral("wolny "), QStringLiteral("objęty zakazami lub ograniczeniami")};
}

QStringList PobranoOdAiv() {
    return {QString(),
            QStringLiteral("żywych bez objawów choroby"),
            QStringLiteral("żywych z objawami choroby"),
            QStringLiteral("padłych/śniętych"),
            QStringLiteral("odstrzelonych/uśmierconych bez objawów choroby"),
            QStringLiteral("odstrzelonych/uśmierconych z objawami choroby"),
            QStringLiteral("zabitych"),
            QStringLiteral("zabitych w wyniku zdarzenia losowego")};
}

QStringList WarunkiPrzechowywaniaAiv() {
    return {QStringLiteral("zamrożone"), QStringLiteral("schłodzone"), QStringLiteral("w temperaturze otoczenia"),
            QStringLiteral("w wodzie")};
}

QStringList RodzajeBadaniaAiv() {
    return {QString(),
            QStringLiteral("monitoring/badanie kontrolne"),
            QStringLiteral("w ramach obrotu zwierzętami, w tym handel, wywóz, przywóz"),
            QStringLiteral("urzędowe rutynowe"),
            QStringLiteral("w związku z podejrzeniem"),
            QStringLiteral("w celu wykluczenia choroby"),
            QStringLiteral("inna przyczyna przeprowadzenia próbkobrania")};
}

QStringList LaboratoriaAiv() {
    return {QStringLiteral("PIW PIB Puławy"), QStringLiteral("PIW PIB Zduńska Wola"),
            QStringLiteral("ZHW Warszawa OT Ciechanów"), QStringLiteral("ZHW Warszawa OT Ostrołęka"),
            QStringLiteral("inne (wskazać jakie)")};
}

QStringList OznaczeniaAiv() { return {QStringLiteral("AIV")}; }

// The texts "narządy" and "kość" also serve as keys: MaterialyObok and MaterialyProtokoluAiv
// compare with them letter for letter, so a spelling changed here has to change there too.
QStringList MaterialyAiv() {
    return {QStringLiteral("wymaz z jamy dziobowej lub tchawicy"),
            QStringLiteral("wymaz z kloaki"),
            QStringLiteral("narządy"),
            QStringLiteral("kość"),
            QStringLiteral("odchody"),
            QStringLiteral("cały organizm")};
}

QStringList MaterialyObok(const QString& material) {
    if (material == QStringLiteral("narządy"))
        return {QStringLiteral("mózg"),    QStringLiteral("wątroba"), QStringLiteral("śledziona"), QStringLiteral("płuca"),
                QStringLiteral("tchawica"), QStringLiteral("nerka"),   QStringLiteral("serce")};
    if (material == QStringLiteral("kość")) return {QStringLiteral("szpik kostny")};
    // An empty text ends here as well, and so does "Narządy" with a capital letter: no match,
    // hence the six base materials.
    return MaterialyAiv();
}

std::optional<Odmowa> SprawdzPartieAiv(const DanePartiiAiv& d, const QString& kodAktywny, const sql::Database& stale) {
    // Only the PCR count follows the common checks: no zone is required and no ELISA is run.
    return wspolne::SprawdzPartieFermowa(d, kodAktywny, stale, [](const wspolne::ZlecenieFermowe& z) -> std::optional<Odmowa> {
        const QString& pcr = z.liczbaPCR;
        // An empty count passes. Otherwise the text must be a number, exponent form allowed, and
        // must also fit 16 bits: "abc" fails the first test and "70000" the second, and both get
        // refusal 11.
        if (!pcr.isEmpty() && (!wspolne::CzyLiczba(pcr, Gramatyka::ZWykladnikiem) || !wspolne::NaCalkowita16(pcr)))
            return OdmowaZwykla(11, QStringLiteral("Wprowadź poprawną wartość do pola liczba analiz PCR!"),
                                QStringLiteral("TextLiczbaAnalizPCR"));
        return std::nullopt;
    });
}

QVariantMap KolumnyPartiiAiv(const DanePartiiAiv& d) {
    // Starting from the farm batches' whole map means a column added there is written here too.
    // LiczbaAnalizELISA is taken out rather than set empty, so the map does not name that column
    // at all.
    QVariantMap w = wspolne::KolumnyPartiiFermowej(d);
    w.remove(QStringLiteral("LiczbaAnalizELISA"));
    w.insert(QStringLiteral("NrProbkiPIW"), d.nrProbkiPIW);
    return w;
}

wspolne::WynikPartiiFermowej ZapiszPartieAiv(const sql::Database& program, const DanePartiiAiv& d,
                                             std::optional<qint64> edytowany) {
    return wspolne::ZapiszPartieFermowa(program, d, KolumnyPartiiAiv(d), edytowany);
}

}  // namespace tavrel::aiv
