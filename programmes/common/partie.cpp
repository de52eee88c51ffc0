/*
 * Shared steps of a batch save: checks that yield the first refusal that applies, the texts a
 * batch frame offers, and the write to Partia. Batches are read from and written to the program
 * database, while districts are looked up in PIW in the stale database. The checks only read, and
 * each returns nullopt to let the save go on. ZapiszWierszPartii does the writing and tests the
 * number again itself, because the answer of an earlier check may be out of date by then.
 */
#include "programmes/common/partie.h"
#include "platform/sql/poprawki.h"

#include "platform/data_wpisana.h"
#include "platform/errors.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::wspolne {

// Looks the number up at this moment only and reserves nothing, so a free number can still be
// taken before the row is written.
std::optional<Odmowa> PartiaIstnieje(const sql::Database& program, int nrPartii, int numer, const QString& rada) {
    if (!program.first(QStringLiteral("SELECT 1 FROM Partia WHERE Partia = ?"), {nrPartii})) return std::nullopt;
    return Odmowa{numer,
                  msg::Box{QString(),
                           QStringLiteral("Partia o numerze: ") + QString::number(nrPartii) +
                               QStringLiteral(" już istnieje.\n") + rada,
                           msg::Icon::Warning},
                  QStringLiteral("TextNrPartii"), false};
}

QStringList CeleBadania() {
    // The order matters: OknoPartiiSwin offers the first entry as the purpose of a new batch, so
    // the list must not be empty and a reordering changes that default.
    return {QStringLiteral("spełnienie wymagań prawnych"), QStringLiteral("sprawdzenie stanu zdrowia zwierzęcia/stada")};
}

QStringList SposobyPobrania() {
    return {QStringLiteral("zgodnie z planem badań monitoringowych DAD i Podręcznikiem pobierania próbek GIW"),
            QStringLiteral("poza planem badań monitoringowych DAD, zgodnie z Podręcznikiem pobierania próbek GIW")};
}

qint64 ProponowanyNrPartii(const sql::Database& program) {
    const QVariant max = program.scalar(QStringLiteral("SELECT max(Partia) FROM Partia"));
    // max() over an empty table still gives one row, holding NULL, hence the null test. Gaps are
    // not filled: with batches 3 and 7 the proposal is 8.
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

QString ZnakWPartii(const QString& iloscProbek, const QString& oznaczenie, const QString& powiat,
                    const QString& lecznica, const QString& lekarz, const QString& kodKraju, const QString& tkanka,
                    const QString& uwagi) {
    // The order of the pairs decides which caption is reported: with "|" in both Lecznica and
    // Uwaga, the answer is "Uwaga".
    return PodpisZeZnakiem({{QStringLiteral("Ilość próbek"), iloscProbek},
                            {QStringLiteral("Oznaczenie kodowe"), oznaczenie},
                            {QStringLiteral("Kod powiatu"), powiat},
                            {QStringLiteral("Lecznica"), lecznica},
                            {QStringLiteral("Lekarz"), lekarz},
                            {QStringLiteral("Kod kraju"), kodKraju},
                            {QStringLiteral("Materiał"), tkanka},
                            {QStringLiteral("Uwaga"), uwagi}});
}

// The codes are compared as typed, without trimming; only the test for an empty district trims.
std::optional<Odmowa> InnyPowiat(const QString& powiat, const QString& kodAktywny) {
    // An empty district is no other district: the check of the district's code names its box.
    if (powiat == kodAktywny || powiat.trimmed().isEmpty()) return std::nullopt;
    return OdmowaOstrzezenie(1,
                             QStringLiteral("Aktualnie program ustawiony jest na pracę z powiatem o kodzie: ") + kodAktywny +
                                 QStringLiteral("\nPróbujesz zapisać dane przeznaczone dla powiatu: ") + powiat +
                                 QStringLiteral("\nZmień kod powiatu z którym aktualnie chcesz pracować") +
                                 QStringLiteral("\nlub Anuluj proces zapisywania!"),
                             QStringLiteral("ComAnulujFr"));
}

// Uses five numbers in a row: with pierwszy 2 the refusals are 2 to 6, so a check that follows
// starts at 7.
std::optional<Odmowa> NumerIPowiat(const QString& nr, const QString& powiat, const sql::Database& stale, int pierwszy) {
    if (nr.isEmpty()) return OdmowaZwykla(pierwszy, QStringLiteral("Wprowadź numer partii!"), QStringLiteral("TextNrPartii"));
    // Tested before the single district, since with an empty register every code would be reported
    // as unknown.
    if (!stale.first(QStringLiteral("SELECT 1 FROM PIW")))
        return OdmowaZwykla(pierwszy + 1, QStringLiteral("Brak danych. Uzupełnij informacje o powiatach!"));
    if (!stale.first(QStringLiteral("SELECT 1 FROM PIW WHERE IDPIW = ?"), {powiat.trimmed()})) {
        Odmowa o = OdmowaZwykla(pierwszy + 2,
                                powiat.trimmed().isEmpty()
                                    ? QStringLiteral("Wprowadź kod powiatu!")
                                    : QStringLiteral("Brak zdefiniowanego powiatu o numerze ") + powiat.trimmed() +
                                          QStringLiteral("\nDopisz powiat w menu Definicje -> PIW i spróbuj ponownie!"),
                                QStringLiteral("TextPowiat"));
        o.zaznacz = true;
        return o;
    }
    // Only the form of the number is tested here. Its 16-bit range is enforced in
    // ZapiszWierszPartii, which throws instead of returning a refusal.
    if (!CzyLiczba(nr, Gramatyka::ZWykladnikiem))
        return OdmowaZwykla(pierwszy + 3, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    if (powiat.isEmpty())
        return OdmowaZwykla(pierwszy + 4, QStringLiteral("Wprowadź poprawny numer powiatu!"), QStringLiteral("TextPowiat"));
    return std::nullopt;
}

QString NazwaPowiatu(const sql::Database& stale, const QString& kod) {
    const auto r = stale.first(QStringLiteral("SELECT * FROM PIW WHERE IDPIW = ?"), {kod.trimmed()});
    if (!r) return {};
    // The separators are written even around empty fields, so an office with only a name still
    // gets its commas.
    return r->text(QStringLiteral("Nazwa")) + QStringLiteral(", ") + r->text(QStringLiteral("KodPocztowy")) +
           QStringLiteral(" ") + r->text(QStringLiteral("Miasto")) + QStringLiteral(", ") + r->text(QStringLiteral("Ulica"));
}

// Each refusal keeps its number even where an earlier check does not apply: outside voivodeship
// "02" a missing material is still pierwszy + 2.
std::optional<Odmowa> LekarzMaterialDaty(const QString& kodAktywny, const QString& lecznica, const QString& lekarz,
                                         const QString& tkanka, const QString& dataPobr, bool wyniki,
                                         const QString& dataWyniki, int pierwszy) {
    const bool woj02 = Wojewodztwo(kodAktywny) == QLatin1String("02");
    const QString dopisz = QStringLiteral("\nDane o lecznicy/lekarzu należy uzupełnić w menu Definicje -> Lekarz");
    if (woj02 && lecznica.isEmpty())
        return OdmowaOstrzezenie(pierwszy, QStringLiteral("Wybierz lecznicę!") + dopisz, QStringLiteral("ComboLecznica"));
    if (woj02 && lekarz.isEmpty())
        return OdmowaOstrzezenie(pierwszy + 1, QStringLiteral("Wybierz lekarza!") + dopisz, QStringLiteral("ComboLekarz"));
    if (tkanka.isEmpty())
        return OdmowaZwykla(pierwszy + 2, QStringLiteral("Wybierz rodzaj materiału!"), QStringLiteral("ComboTkanka"));
    if (!DataPola(dataPobr))
        return OdmowaZwykla(pierwszy + 3, QStringLiteral("Wybierz datę pobrania!"), QStringLiteral("ComDataPobr"));
    // The results date matters only when wyniki is set; otherwise its text is not looked at.
    if (wyniki && !DataPola(dataWyniki))
        return OdmowaInformacja(pierwszy + 4,
                                QStringLiteral("Przy zaznaczeniu fiszki 'Wszystkie próbki w partii mają przypisane wyniki'\n") +
                                    QStringLiteral("wybierz datę przypisania wyników!"),
                                QStringLiteral("ComDataWyniki"));
    return std::nullopt;
}

// The row map is taken by value, so the number and district added below do not reach the caller's
// copy.
std::pair<qint64, qint64> ZapiszWierszPartii(const sql::Database& program, QVariantMap wiersz,
                                             std::optional<qint64> edytowany, const QString& nrPartii, const QString& powiat) {
    if (edytowany) {
        sql::ZapiszPoprawke(program, QStringLiteral("Partia"), *edytowany, wiersz);
        // For an edited row the typed number and district are ignored, and the number returned is
        // the one stored in the row.
        return {*edytowany, program.scalar(QStringLiteral("SELECT Partia FROM Partia WHERE %1 = ?").arg(program.id()),
                                           {*edytowany})
                                .toLongLong()};
    }
    // Parsed before the transaction opens, so an unusable number throws before the database is
    // touched.
    const auto numer = NaCalkowita16(nrPartii);
    if (!numer) throw BladPrzepelnienia();
    wiersz.insert(QStringLiteral("POWIAT"), powiat.trimmed());
    std::pair<qint64, qint64> wynik;
    // The test, the search for the highest number and the insert must stay in one transaction;
    // apart, another workstation could take the number between them.
    program.transaction([&] {
        qint64 n = *numer;
        // The replacement is the highest number plus one, not the next after the typed one: if 12
        // is taken and the highest is 15, the batch becomes 16.
        if (program.first(QStringLiteral("SELECT 1 FROM Partia WHERE Partia = ?"), {n})) n = ProponowanyNrPartii(program);
        // The typed number already fits 16 bits, but the replacement may not: a highest of 32767
        // gives 32768, which throws before the insert.
        if (n > 32767) throw BladPrzepelnienia();
        wiersz.insert(QStringLiteral("Partia"), n);
        wynik = {program.insert(QStringLiteral("Partia"), wiersz), n};
    });
    return wynik;
}

}  // namespace tavrel::wspolne
