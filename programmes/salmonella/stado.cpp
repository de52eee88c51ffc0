/*
 * Checks a flock's form texts, writes or deletes its `Stado` row and keeps the farm's totals in
 * step. The texts travel in one map keyed by column name: SprawdzStado reads it and returns the
 * first refusal, then ZapiszStado converts the same map to stored values. The duplicate check is
 * not among the first checks; it runs inside the write, whose empty result is what
 * OdmowaDuplikatuStada puts into words. Both the checks and the write take their date columns and
 * flags from the lists below, so the two must stay in agreement. PrzeliczFerme ends a write or
 * deletion inside its transaction.
 */
#include "programmes/salmonella/stado.h"

#include "dictionaries/pola_kolumn.h"

#include "platform/data_wpisana.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/salmonella/ferma.h"

namespace tavrel::salmonella {


namespace {

const QString KoniecWiersza = QStringLiteral("\r");
// The one text that means a ticked flag: FlagaZaznaczona compares with it and ZapiszStado stores
// it.
const QString TAK_STADA = QStringLiteral("tak");

bool zaznaczone(const PolaStada& p, const QString& kol) { return FlagaZaznaczona(p.value(kol)); }
// An empty text is no number here, so a count left blank never triggers the rules that compare two
// counts, while a typed "0" does count as filled in.
bool liczba(const QString& t) { return !t.isEmpty() && wspolne::CzyLiczba(t, Gramatyka::ZWykladnikiem); }

// A whole-number box of a 16-bit column: empty, or a number the column holds.
std::optional<Odmowa> calkowita16(const QString& tekst, const QString& pole) {
    // Empty passes, so a caller that needs a value must test for emptiness first, as SprawdzStado
    // does for the henhouse and the flock number.
    if (tekst.isEmpty() || wspolne::NaCalkowita16(tekst)) return std::nullopt;
    return OdmowaZwykla(5, QStringLiteral("Nieprawidłowa wartość liczbowa!") + KoniecWiersza + QStringLiteral("Popraw!"),
                        pole);
}

// Pairs a date column with the label its refusal quotes to the user.
struct PoleDaty {
    QString kolumna;
    QString podpis;
};
// Shared by the check and the write: a date column added here is both validated and stored.
const QList<PoleDaty>& polaDat() {
    static const QList<PoleDaty> d{
        {QStringLiteral("DataPlanowanieBadania1"), QStringLiteral("Planowana data badania 1")},
        {QStringLiteral("DataPlanowanieBadania2"), QStringLiteral("Planowana data badania 2")},
        {QStringLiteral("DataPlanowanieBadania3"), QStringLiteral("Planowana data badania 3")},
        {QStringLiteral("DataWstawieniaStada"), QStringLiteral("Data wstawienia stada")},
        {QStringLiteral("DataLikwidacjiStada"), QStringLiteral("Data likwidacji stada")},
    };
    return d;
}

// The flags that do not depend on the category. The flag for a flock under the programme has a
// column that comes from the category, so KontrolkaStada and ZapiszStado handle it beside this
// list.
const QStringList& flagiWspolne() {
    static const QStringList f{QStringLiteral("StadoWOdchowieObjeteProgramem"), QStringLiteral("StadoNieObjeteProgramem"),
                               QStringLiteral("StadoZbadaneWRamachBadanWlascicielskich"),
                               QStringLiteral("StadoZbadaneWRamachBadanUrzedowych"),
                               QStringLiteral("StadoZbadaneWRamachBadanWlascicielskichIUrzedowych")};
    return f;
}

}  // namespace

// These texts are compared with `TypProbki` as they stand, so a changed letter stops the match.
// UrzedoweBadaniaStada binds exactly three of them; a fourth type would need another placeholder
// there.
const QStringList& TypyUrzedowe() {
    static const QStringList t{QStringLiteral("urzędowa rutynowa"), QStringLiteral("urzędowa potwierdzająca"),
                               QStringLiteral("urzędowa z podejrzenia")};
    return t;
}

// The category's own flag is tested first because its control has one fixed name whatever the
// column is called. The shared flags follow, as "Check" + column, e.g.
// "CheckStadoNieObjeteProgramem". Other columns use the paired name, or "Text" + column when the
// pairing gives none.
QString KontrolkaStada(const Kategoria& k, const QString& kolumna) {
    if (kolumna == k.kolumnaStadaObjetego()) return QStringLiteral("CheckStadoDoroslychObjetychProgramem");
    if (flagiWspolne().contains(kolumna)) return QStringLiteral("Check") + kolumna;
    // The boxes named apart from their column are paired once, with the frame's column widths.
    const QString pole = slowniki::PoleKolumnyRamki(QStringLiteral("FormRaportSalmonella"), QStringLiteral("FrameS"), kolumna);
    return pole.isEmpty() ? QStringLiteral("Text") + kolumna : pole;
}

QString KolumnaUrzedowych() { return QStringLiteral("StadoZbadaneWRamachBadanUrzedowych"); }
// The match is exact: "Tak" or "tak " is not a tick.
bool FlagaZaznaczona(const QString& wartosc) { return wartosc == TAK_STADA; }

// Stops at the first refusal, so the order decides which message the user sees; nullopt means
// every rule here passed. Later rules lean on earlier ones: the date comparison, for instance, can
// ignore texts that are no date because they were refused before it.
std::optional<Odmowa> SprawdzStado(const Kategoria& k, const PolaStada& p, const QDate& dataRobocza,
                                   bool urzedoweZapisane, const std::function<qint64()>& urzedowychBadan) {
    auto pole = [&](const QString& kol) { return KontrolkaStada(k, kol); };
    const QString kurnik = p.value(QStringLiteral("Kurnik"));
    if (kurnik.isEmpty()) return OdmowaInformacja(1, QStringLiteral("Wprowadź nr kurnika!"), pole("Kurnik"));
    if (auto o = calkowita16(kurnik, pole("Kurnik"))) return o;
    const QString kolejne = p.value(QStringLiteral("KolejneStado"));
    if (kolejne.isEmpty())
        return OdmowaInformacja(3, QStringLiteral("Wprowadź nr kolejnego stada!"), pole("KolejneStado"));
    if (auto o = calkowita16(kolejne, pole("KolejneStado"))) return o;
    for (const char* kol : {"Rok", "PtakowWStadzieWDniuWstawienia", "PtakowWStadzieWOdchowieWDniuWstawienia",
                            "PtakowWStadzieNieObjetychProgramem"})
        if (auto o = SprPoleLiczbowe(p.value(QLatin1String(kol)), pole(QLatin1String(kol)))) return o;
    // A typed date that is no date would be stored as Null without a word: refused by name.
    for (const PoleDaty& d : polaDat()) {
        // Trimmed as in ZapiszStado, so a box of spaces is an empty date in both places.
        const QString t = p.value(d.kolumna).trimmed();
        if (!t.isEmpty() && !DataPola(t))
            return OdmowaInformacja(
                6, QStringLiteral("Nieprawidłowa data w polu '") + d.podpis + QStringLiteral("'!") + KoniecWiersza +
                       QStringLiteral("Wybierz prawidłową datę z kalendarza!"),
                pole(d.kolumna));
    }
    // Only these two dates are held to the working date; the planned test dates may lie ahead. The
    // comparison is strict: with a working date of 10 May, 10 May passes and 11 May is refused.
    const std::pair<const char*, const char*> pozne[]{
        {"DataWstawieniaStada", "Data wstawienia stada nie może być późniejsza od daty aktualnej!"},
        {"DataLikwidacjiStada", "Data likwidacji stada nie może być późniejsza od daty aktualnej!"}};
    for (const auto& [kol, tekst] : pozne) {
        const auto d = DataPola(p.value(QLatin1String(kol)).trimmed());
        if (d && *d > dataRobocza)
            return OdmowaInformacja(
                6, QString::fromUtf8(tekst) + KoniecWiersza + QStringLiteral("Wybierz prawidłową datę z kalendarza!"),
                QStringLiteral("Com") + QLatin1String(kol));
    }
    const QString odchow = QStringLiteral("PtakowWStadzieWOdchowieWDniuWstawienia");
    // In category "KB" any text in this box is refused, even "0".
    if (k.kod == QLatin1String("KB") && !p.value(odchow).isEmpty())
        return OdmowaInformacja(
            8,
            QStringLiteral("W przypadku kur brojlerów pole 'Liczba ptaków w stadach w odchowie  w dniu wstawienia na "
                           "podstawie faktury' musi być puste!") +
                KoniecWiersza + QStringLiteral("Usuń zawartość tego pola!"),
            pole(odchow));
    const QString nieObj = QStringLiteral("StadoNieObjeteProgramem");
    if (zaznaczone(p, k.kolumnaStadaObjetego()) && zaznaczone(p, nieObj))
        return OdmowaOstrzezenie(9,
                                 QStringLiteral("Nie możesz jednocześnie zaznaczyć 'stado objęte programem' i "
                                                "'stado nie objęte programem'") +
                                     KoniecWiersza + QStringLiteral("Popraw!"));
    const QString ptakiNie = p.value(QStringLiteral("PtakowWStadzieNieObjetychProgramem"));
    // Both boxes holding a number is enough, whatever the numbers: 0 in one and 500 in the other
    // is refused.
    if (liczba(p.value(QStringLiteral("PtakowWStadzieWDniuWstawienia"))) && liczba(ptakiNie))
        return OdmowaOstrzezenie(
            10,
            QStringLiteral("Nie możesz jednocześnie wpisać wartości do pól 'Liczba ptaków ... objętych programem' i "
                           "'Liczba ptaków w stadach nie objętych programem'") +
                KoniecWiersza + QStringLiteral("Popraw!"));
    // The rule works one way: a count needs the tick, but the tick without a count passes.
    if (!zaznaczone(p, nieObj) && liczba(ptakiNie))
        return OdmowaOstrzezenie(
            11, QStringLiteral("Jeżeli wpisujesz ilość do pola 'Liczba ptaków w stadach nie objętych programem'") + KoniecWiersza +
                    QStringLiteral("zaznacz 'stado nie objęte programem'") + KoniecWiersza + QStringLiteral("Popraw!"));
    const QString urz = KolumnaUrzedowych();
    const QString typy = QStringLiteral("'urzędowa rutynowa' lub 'urzędowa potwierdzająca' lub 'urzędowa z podejrzenia'");
    // Together with the next rule this compares the box with the stored flag. Ticked and stored,
    // or clear and not stored, passes; ticked but not stored is refused here; clear but stored
    // depends on the count of official tests.
    if (zaznaczone(p, urz) && !urzedoweZapisane)
        return OdmowaInformacja(
            12,
            QStringLiteral("Nie możesz zaznaczyć ręcznie: stado zbadane w ramach badań urzędowych w okresie "
                           "sprawozdawczym") +
                KoniecWiersza +
                QStringLiteral("Pozycja ta może zostać zaznaczona tylko automatycznie, jeżeli próbka należąca do tego "
                               "stada będzie miała na liście rozwijanej") +
                KoniecWiersza + QStringLiteral("'Typ próbki' wartość: ") + typy,
            pole(urz));
    // The count comes last in the condition so that the query runs only when a stored flag was
    // cleared. A count of 0 lets the clearing through, and ZapiszStado then writes Null.
    if (!zaznaczone(p, urz) && urzedoweZapisane && urzedowychBadan() > 0)
        return OdmowaInformacja(
            13,
            QStringLiteral("Nie możesz wyłączyć zaznaczenia: 'stado zbadane w ramach badań urzędowych w okresie "
                           "sprawozdawczym'") +
                KoniecWiersza + QStringLiteral("ponieważ próbka należąca do tego stada ma na liście rozwijanej 'Typ próbki'") + KoniecWiersza +
                QStringLiteral("wartość: ") + typy,
            pole(urz));
    return std::nullopt;
}

// Tests are matched by farm, henhouse, flock number and year, not by `IdStado`. Values just edited
// in the frame could therefore miss the flock's tests, and a Null argument matches no row, giving
// 0.
qint64 UrzedoweBadaniaStada(const sql::Database& b, qint64 idFerma, const QVariant& kurnik, const QVariant& kolejne,
                            const QVariant& rok) {
    return b
        .scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE IdFerma = ? AND Kurnik = ? AND KolejneStado = ? AND "
                               "Rok = ? AND TypProbki IN (?, ?, ?)"),
                {idFerma, kurnik, kolejne, rok, TypyUrzedowe().at(0), TypyUrzedowe().at(1), TypyUrzedowe().at(2)})
        .toLongLong();
}

// Meant for the moment ZapiszStado returns nullopt; its number 14 continues the 1 to 13 used by
// SprawdzStado.
Odmowa OdmowaDuplikatuStada(const PolaStada& p) {
    Odmowa o;
    o.numer = 14;
    o.okno = msg::Box{QString(),
                      QStringLiteral("Kurnik nr: ") + p.value(QStringLiteral("Kurnik")) +
                          QStringLiteral(",   kolejne stado: ") + p.value(QStringLiteral("KolejneStado")) +
                          QStringLiteral(",   rok wstawienia: ") + p.value(QStringLiteral("Rok")) +
                          QStringLiteral("   już istnieje.\r\nPopraw!"),
                      msg::Icon::Warning};
    o.pole = QStringLiteral("TextS_KolejneStado");
    return o;
}

// Expects texts that SprawdzStado has accepted, since a value that cannot be converted is stored
// as Null here without a message. The row is assembled before the transaction opens, and nullopt
// comes back only for a duplicate.
std::optional<qint64> ZapiszStado(const sql::Database& b, const Kategoria& k, qint64 idFerma, const QString& wniFermy,
                                  const PolaStada& p, std::optional<qint64> idStado) {
    auto c16 = [&](const char* kol) {
        const auto n = wspolne::NaCalkowita16(p.value(QLatin1String(kol)));
        return n ? QVariant(*n) : QVariant();
    };
    QVariantMap w;
    w.insert(QStringLiteral("WNI"), wniFermy);
    w.insert(QStringLiteral("Kurnik"), c16("Kurnik"));
    w.insert(QStringLiteral("KolejneStado"), c16("KolejneStado"));
    // These go in as typed, with no trimming or conversion.
    for (const char* kol : {"HalaProdukcyjna", "Rok", "RodzajStada", "LiniaProdukcyjna", "Uwagi", "WNIRzezni",
                            "SzczepienieEnteritidis", "SzczepienieTyphimurium", "NazwaSzczepionki"})
        w.insert(QLatin1String(kol), p.value(QLatin1String(kol)));
    for (const char* kol : {"PtakowWStadzieWDniuWstawienia", "PtakowWStadzieWOdchowieWDniuWstawienia",
                            "PtakowWStadzieNieObjetychProgramem"})
        w.insert(QLatin1String(kol), wspolne::LiczbaLubNull(p.value(QLatin1String(kol))));
    // A copy, so that adding the category's column leaves the shared static list unchanged.
    QStringList flagi = flagiWspolne();
    flagi.prepend(k.kolumnaStadaObjetego());
    // An unticked flag is written as Null rather than left out, so that an edit clears a "tak"
    // stored earlier.
    for (const QString& f : flagi) w.insert(f, zaznaczone(p, f) ? QVariant(TAK_STADA) : QVariant());
    for (const PoleDaty& d : polaDat()) {
        const auto data = DataPola(p.value(d.kolumna).trimmed());
        w.insert(d.kolumna, data ? QVariant(*data) : QVariant());
    }
    w.insert(QStringLiteral("PoprzedniNrStada"), c16("PoprzedniNrStada"));
    w.insert(QStringLiteral("PoprzedniKurnik"), c16("PoprzedniKurnik"));
    const QString poprzedniRok = p.value(QStringLiteral("PoprzedniRok"));
    w.insert(QStringLiteral("PoprzedniRok"), liczba(poprzedniRok) ? QVariant(poprzedniRok.trimmed()) : QVariant());

    std::optional<qint64> wynik;
    b.transaction([&] {
        if (!idStado) {
            // Compares the converted values from `w`, the same ones the insert would store. On a
            // match the lambda returns early: `wynik` stays empty, no row is written and the
            // totals are not recomputed.
            if (b.first(QStringLiteral("SELECT IdStado FROM Stado WHERE IdFerma = ? AND Kurnik = ? AND KolejneStado = ? "
                                       "AND Rok = ?"),
                        {idFerma, w.value(QStringLiteral("Kurnik")), w.value(QStringLiteral("KolejneStado")),
                         w.value(QStringLiteral("Rok"))}))
                return;
            // On an empty table max is Null and the first number is 1; with a highest number of 41
            // the new flock gets 42. Deleting the highest flock frees its number for the next one.
            const QVariant max = b.scalar(QStringLiteral("SELECT max(IdStado) FROM Stado"));
            wynik = max.isNull() ? 1 : max.toLongLong() + 1;
            w.insert(QStringLiteral("IdStado"), *wynik);
            w.insert(QStringLiteral("IdFerma"), idFerma);
            b.insert(QStringLiteral("Stado"), w);
        } else {
            // `w` holds neither `IdStado` nor `IdFerma` on this path, so an edit never moves a
            // flock to another farm. `idFerma` then serves only the totals and must be the farm
            // the flock belongs to.
            ZmienWiersz(b, QStringLiteral("Stado"), QStringLiteral("IdStado"), *idStado, w);
            wynik = idStado;
        }
        // Runs after the row is written, so that the totals can take it in, and before the
        // transaction ends, so that row and totals are stored together.
        PrzeliczFerme(b, k, idFerma);
    });
    return wynik;
}

void UsunStado(const sql::Database& b, const Kategoria& k, qint64 idStado) {
    b.transaction([&] {
        // Read before the deletion, because afterwards the row that names the farm is gone. When
        // the farm is Null the deletion still runs and only the totals are skipped.
        const QVariant ferma = b.scalar(QStringLiteral("SELECT IdFerma FROM Stado WHERE IdStado = ?"), {idStado});
        b.exec(QStringLiteral("DELETE FROM Stado WHERE IdStado = ?"), {idStado});
        if (!ferma.isNull()) PrzeliczFerme(b, k, ferma.toLongLong());
    });
}

}  // namespace tavrel::salmonella
