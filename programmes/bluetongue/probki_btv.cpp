/*
 * Checks and stores bluetongue samples, the rows of Badanie, whether typed by the operator or read
 * from an animal list sheet. A typed sample runs through the list of KontroleBTV, where
 * SprawdzProbkeBTV stops at the first refusal that is not a question answered with yes. The order
 * is part of the contract: later checks, and KolumnyProbkiBTV after them, dereference numbers that
 * earlier checks have proved readable. ZapiszProbkeBTV then gives the shared writer the columns
 * together with the last three checks. The sheet import takes a path of its own, writing its rows
 * in one transaction and announcing them afterwards.
 */
#include "programmes/bluetongue/probki_btv.h"

#include "core/wiek.h"
#include "platform/data_wpisana.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "db/indeksy.h"
#include "programmes/common/partie.h"
#include "programmes/common/probki_import.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::bluetongue {


namespace {

const QString CR = QStringLiteral("\r");
const QString Popraw = QStringLiteral("Popraw!");

// Serves k10 and k20, which refuse outright; k21 builds its own box because it needs Yes and No
// buttons. Inside SprawdzProbkeBTV the loop variable of the same name hides this function.
Odmowa kontrola(int numer, const QString& tekst, const QString& pole) {
    return {numer, msg::Box{QStringLiteral("KONTROLA POPRAWNOŚCI"), tekst, msg::Icon::Warning}, pole, false};
}

// A number as the operator types it (decimal comma); the kit reads ages so.
std::optional<double> liczba(const QString& t) { return wspolne::LiczbaWieku(t); }

// Whether the dictionary holds the value (compared as the database compares texts); a
// lookup that fails counts as not found, but for one another workstation's lock refused.
bool wSlowniku(const sql::Database& stale, const QString& tabela, const QString& kolumna, const QString& wartosc) {
    try {
        // Table and column names cannot be bound as parameters, so they are quoted into the text;
        // the value itself is bound.
        return stale
            .first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(sql::Database::q(tabela), sql::Database::q(kolumna)),
                   {wartosc})
            .has_value();
    } catch (const Blad& b) {
        // Has to come before the return: a dictionary locked by another workstation would
        // otherwise be reported to the operator as a wrong species or sex.
        PrzepuscZajeta(b);
        return false;
    }
}

// The sexes for which k05 demands a pregnancy of 0. The match is exact, letter case included, so a
// new male name in the PLEC dictionary has to be added here too.
const QStringList Samce{"Buhaj", "Baran", "Kozioł", "Knur", "Ogier", "Pies", "Kot", "Samiec"};

bool kozyOwce(const QString& g) {
    const QString d = g.toUpper();
    return d == QLatin1String("KOZY") || d == QLatin1String("OWCE");
}

// The ear-tag checks run for a new sample, and for an edited one whose ear tag changed.
bool kolczykDoSprawdzenia(const ProbkaBTV& p, const KontekstProbkiBTV& k) {
    // Without this test an edited sample would find its own row in the database and be refused as
    // a duplicate of itself. Both sides are trimmed, so an added trailing space does not count as
    // a change.
    return k.nowa || p.nrKolczyka.trimmed() != k.staryNrKolczyka.trimmed();
}

using P = const ProbkaBTV&;
using K = const KontekstProbkiBTV&;

std::optional<Odmowa> k01Plec(P p, K) {
    if (!p.plec.isEmpty()) return {};
    return OdmowaInformacja(1, QStringLiteral("Wybierz płeć!"), QStringLiteral("ComboPlec"));
}

std::optional<Odmowa> k02Znak(P p, K) {
    const QString pole = ZnakWProbceBTV(p);
    if (pole.isEmpty()) return {};
    // The name found is a caption for the message, not an object name, so no control is named for
    // the focus.
    return Odmowa{2,
                  msg::Box{QStringLiteral("OSTRZEŻENIE"),
                           QStringLiteral("W polu ") + pole + QStringLiteral(", znajduje się niedozwolony znak: |") + CR +
                               QStringLiteral("Usuń znak | i zapisz ponownie!"),
                           msg::Icon::Warning},
                  {},
                  false};
}

std::optional<Odmowa> k03CiazaLiczba(P p, K) {
    // Guards k04 and k05, which dereference the same conversion without testing it; it must stay
    // ahead of them in the list.
    if (liczba(p.ciaza)) return {};
    return OdmowaInformacja(3,
                            QStringLiteral("Pole okres ciąży powinno mieć wartość numeryczną!") + CR +
                                QStringLiteral("W przypadku braku okresu ciąży należy wpisać cyfrę zero!") + CR + Popraw,
                            QStringLiteral("ComboCiaza"));
}

std::optional<Odmowa> k04CiazaMax(P p, K) {
    // The limit itself is allowed: 8,5 passes and 8,6 is refused.
    if (*liczba(p.ciaza) <= 8.5) return {};
    return OdmowaInformacja(
        4,
        QStringLiteral("Nie należy przeprowadzać badania dwa tygodnie przed końcem okresu ciąży!") + CR +
            QStringLiteral("Maksymalny okres ciąży w którym można przeprowadzić badanie to 8.5 miesiąca!") + CR + Popraw,
        QStringLiteral("ComboCiaza"));
}

std::optional<Odmowa> k05CiazaSamca(P p, K) {
    // The value is compared as a number, not as text, so for a male "0" and "0,0" both pass while
    // "2" is refused.
    if (!Samce.contains(p.plec) || *liczba(p.ciaza) == 0) return {};
    return OdmowaInformacja(5, QStringLiteral("Blokada wpisu okresu ciąży powyżej 0, dla płci: ") + p.plec + u'!' + CR + Popraw,
                            QStringLiteral("ComboCiaza"));
}

std::optional<Odmowa> k06CiazaDlugosc(P p, K) {
    // Catches what the numeric checks let through: 8,25 is a number below 8.5 but has four
    // characters, while 8,5 just fits.
    if (p.ciaza.size() <= 3) return {};
    return OdmowaZwykla(6, QStringLiteral("Maksymalna dopuszczalna długość ciąży to 3 znaki. Popraw!"), QStringLiteral("ComboCiaza"));
}

std::optional<Odmowa> k07KolczykBydla(P p, K) {
    // Applies to cattle only, and sets a lower bound: spaces at the ends do not count towards the
    // 14 characters, and a longer tag passes.
    if (p.gatunek != QStringLiteral("Bydło") || p.nrKolczyka.trimmed().size() >= 14) return {};
    Odmowa o = OdmowaZwykla(7, QStringLiteral("Wprowadź pełny nr kolczyka o długości 14 znaków. Popraw!"),
                            QStringLiteral("TextNrKolczyka"));
    o.naKoniec = true;  // the clerk types the rest on
    return o;
}

std::optional<Odmowa> k08Gatunek(P p, K k) {
    if (wSlowniku(k.stale, QStringLiteral("GATUNEK"), QStringLiteral("NazGatunek"), p.gatunek)) return {};
    return OdmowaInformacja(8, QStringLiteral("Wybierz prawidłowy gatunek!"), QStringLiteral("ComboGatunek"));
}

std::optional<Odmowa> k09PlecSlownik(P p, K k) {
    // k01 has already caught an empty sex; this one catches a text typed by hand that the
    // dictionary does not hold.
    if (wSlowniku(k.stale, QStringLiteral("PLEC"), QStringLiteral("NazPlec"), p.plec)) return {};
    return OdmowaInformacja(9, QStringLiteral("Wybierz prawidłową płeć!"), QStringLiteral("ComboPlec"));
}

// Districts of the voivodeships "12" and "14" keep one species per batch (goats and sheep
// may mix): the species of the first sample of the batch's first herd seat.
std::optional<Odmowa> k10GatunekPartii(P p, K k) {
    const QString woj = wspolne::Wojewodztwo(k.kodPiw);
    if (woj != QLatin1String("12") && woj != QLatin1String("14")) return {};
    // The first herd seat is the one with the lowest PartiaG. A batch with no seat yet, or whose
    // first seat has no sample or a sample without a species, sets no species, so anything passes.
    const auto siedziba =
        k.baza.first(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE Partia = ? ORDER BY PartiaG"), {k.partia});
    if (!siedziba) return {};
    const auto pierwsza = k.baza.first(QStringLiteral("SELECT Gatunek FROM Badanie WHERE PartiaG = ? ORDER BY NrProbki"),
                                       {siedziba->value(0)});
    if (!pierwsza || pierwsza->value(0).isNull()) return {};
    const QString g = pierwsza->text(QStringLiteral("Gatunek"));
    // With Owce in the first sample, Kozy passes and Bydło is refused; with Bydło first, only
    // Bydło passes.
    if (g == p.gatunek || (kozyOwce(g) && kozyOwce(p.gatunek))) return {};
    return kontrola(10,
                    QStringLiteral("Gatunek musi być zgodny z zadeklarowaną w pierwszej próbce partii wartością: ") + g +
                        u'!' + CR + QStringLiteral("Popraw wybierając z listy prawidłowy gatunek!"),
                    QStringLiteral("ComboGatunek"));
}

std::optional<Odmowa> k11Rasa(P p, K) {
    if (p.rasa.size() <= 12) return {};
    return OdmowaZwykla(11, QStringLiteral("Maksymalna dopuszczalna długość kodu rasy to 12 znaków. Popraw!"),
                        QStringLiteral("ComboRasa"));
}

std::optional<Odmowa> k12Masc(P p, K) {
    if (p.masc.size() <= 21) return {};
    return OdmowaZwykla(12, QStringLiteral("Maksymalna dopuszczalna długość nazwy maści to 21 znaków. Popraw!"),
                        QStringLiteral("ComboMasc"));
}

// KolumnyProbkiBTV dereferences the herd and sample numbers as 16-bit values without testing them,
// and leans on this check and the next.
std::optional<Odmowa> k13NrStado(P p, K) { return wspolne::NrStadoCalkowity(p, 13); }
std::optional<Odmowa> k14NrProbki(P p, K) { return wspolne::NrProbkiCalkowity(p, 14); }
std::optional<Odmowa> k15Wiek(P p, K) { return wspolne::WiekWpisany(p, 15); }

std::optional<Odmowa> k16WiekLiczba(P p, K) {
    // Makes the age a number for k18, which dereferences it, and for the age written by
    // KolumnyProbkiBTV.
    if (liczba(p.wiek)) return {};
    return OdmowaInformacja(16, QStringLiteral("Nieprawidłowy wiek. Popraw!"), QStringLiteral("TextWiek"));
}

std::optional<Odmowa> k17Tygodnie(P p, K) { return wspolne::WiekWTygodniach(p, 17); }

std::optional<Odmowa> k18Miesiace(P p, K) {
    // Only the unit "m-c" is limited here: 23,5 passes and 24 is refused, to be entered as years
    // instead.
    if (p.wiekTyp != QLatin1String("m-c") || *liczba(p.wiek) <= 23.5) return {};
    return OdmowaInformacja(18,
                            QStringLiteral("Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.") + CR +
                                QStringLiteral("Większe wartości zapisuj jako lata!"),
                            QStringLiteral("TextWiek"));
}

std::optional<Odmowa> k19Lata(P p, K) { return wspolne::WiekWLatach(p, 19); }

std::optional<Odmowa> k20KolczykWSiedzibie(P p, K k) {
    if (!kolczykDoSprawdzenia(p, k)) return {};
    // Looks in the sample's own herd seat only. It must run before k21, whose search of the whole
    // month would find the same row and merely ask whether to save.
    if (!k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE PartiaG = ? AND NrKolczyka = ?"),
                      {k.partiaG, p.nrKolczyka.trimmed()}))
        return {};
    return kontrola(20,
                    QStringLiteral("Zwierzę o nr kolczyka: ") + p.nrKolczyka +
                        QStringLiteral(" już istnieje w edytowanej partii próbek! Popraw!"),
                    QStringLiteral("TextNrKolczyka"));
}

std::optional<Odmowa> k21KolczykWMiesiacu(P p, K k) {
    if (!kolczykDoSprawdzenia(p, k)) return {};
    if (!k.baza.first(QStringLiteral("SELECT 1 FROM Badanie WHERE NrKolczyka = ?"), {p.nrKolczyka.trimmed()})) return {};
    // A question rather than a plain refusal: an animal may be sampled again within the month if
    // the operator confirms it, so SprawdzProbkeBTV can carry on after a yes.
    return Odmowa{21,
                  msg::Box{QStringLiteral("KONTROLA POPRAWNOŚCI!"),
                           QStringLiteral("Nr kolczyka: ") + p.nrKolczyka +
                               QStringLiteral(" już istnieje w aktualnie ustawionym miesiącu!") + CR +
                               QStringLiteral("Czy zapisać pomimo to?"),
                           msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No},
                  QStringLiteral("TextNrKolczyka"),
                  false};
}

std::optional<Odmowa> k22KodDlugi(P p, K k) { return wspolne::KodNieZaDlugi(p, k.nowa, 22); }
// This check and the two after it compare the sample with stored rows, and they run twice: here in
// the list, and again through ZapiszProbkeBTV.
std::optional<Odmowa> k23KodWMiesiacu(P p, K k) { return wspolne::KodWMiesiacu(p.kodKreskowy, k, 23); }
std::optional<Odmowa> k24NrStado(P p, K k) { return wspolne::NrStadoWSiedzibie(p.nrStado, k, 24); }
std::optional<Odmowa> k25NrProbki(P p, K k) { return wspolne::NrProbkiWPartii(p.nrProbki, k, 25); }

}  // namespace

// Ends at 8,5, the highest value k04 accepts. A period not offered here, such as 7,5, still passes
// the pregnancy checks for a female.
QStringList OkresyCiazy() { return {"0", "1", "2", "3", "4", "5", "6", "7", "8,5"}; }
QStringList WynikiBadania() { return {"ujemny", "dodatni", "wątpliwy"}; }

const QList<KontrolaBTV>& KontroleBTV() {
    // The position in the list is the running order and matches the number in each refusal, so a
    // check moved or inserted shifts the numbers of those after it. k03 has to precede k04 and
    // k05, and k16 has to precede k18.
    static const QList<KontrolaBTV> k{
        k01Plec,        k02Znak,        k03CiazaLiczba,      k04CiazaMax,          k05CiazaSamca,
        k06CiazaDlugosc, k07KolczykBydla, k08Gatunek,         k09PlecSlownik,       k10GatunekPartii,
        k11Rasa,        k12Masc,        k13NrStado,          k14NrProbki,          k15Wiek,
        k16WiekLiczba,  k17Tygodnie,    k18Miesiace,         k19Lata,              k20KolczykWSiedzibie,
        k21KolczykWMiesiacu, k22KodDlugi, k23KodWMiesiacu,   k24NrStado,           k25NrProbki,
    };
    return k;
}

std::optional<Odmowa> SprawdzProbkeBTV(const ProbkaBTV& p, const KontekstProbkiBTV& k,
                                       const std::function<bool(const Odmowa&)>& pytaj) {
    for (const KontrolaBTV& kontrola : KontroleBTV()) {
        auto o = kontrola(p, k);
        if (!o) continue;
        // A yes only skips this one question, and the remaining checks still run. With no callback
        // given, or after a no, the question itself is returned as the refusal.
        if (o->okno.buttons == msg::Buttons::YesNo && pytaj && pytaj(*o)) continue;
        return o;
    }
    return std::nullopt;
}

QString ZnakWProbceBTV(const ProbkaBTV& p) {
    // The first text of each pair is what k02 puts into its message, so these are captions for the
    // operator, not column names.
    return wspolne::PodpisZeZnakiem({{QStringLiteral("Gatunek"), p.gatunek},
                                     {QStringLiteral("Nr kolczyka"), p.nrKolczyka},
                                     {QStringLiteral("Rasa"), p.rasa},
                                     {QStringLiteral("Płeć"), p.plec},
                                     {QStringLiteral("Maść"), p.masc},
                                     {QStringLiteral("Wiek"), p.wiek},
                                     {QStringLiteral("Ciąża"), p.ciaza},
                                     {QStringLiteral("Uwaga"), p.uwagi}});
}

QVariantMap KolumnyProbkiBTV(const ProbkaBTV& p, const KontekstProbkiBTV& k) {
    // A flag that is not set is stored as null, not as "N".
    const auto t = [](bool z) { return z ? QVariant(QStringLiteral("T")) : QVariant(); };
    // Call this only for a sample that has passed the checks: the two numbers are dereferenced
    // untested. A birth date that cannot be read does not stop the save; an invalid QDate goes to
    // dataTekst in its place.
    QVariantMap w{{QStringLiteral("NrStado"), *wspolne::NaCalkowita16(p.nrStado)},
                  {QStringLiteral("NrProbki"), *wspolne::NaCalkowita16(p.nrProbki)},
                  {QStringLiteral("KodKreskowy"), p.kodKreskowy},
                  {QStringLiteral("Uwagi"), p.uwagi},
                  {QStringLiteral("NrKolczyka"), p.nrKolczyka},
                  {QStringLiteral("DataUr"), dataTekst(DataPola(p.dataUr).value_or(QDate()))},
                  {QStringLiteral("Gatunek"), p.gatunek},
                  {QStringLiteral("Rasa"), p.rasa},
                  {QStringLiteral("Plec"), p.plec},
                  {QStringLiteral("Masc"), p.masc},
                  {QStringLiteral("WiekTyp"), p.wiekTyp},
                  {QStringLiteral("Ciaza"), p.ciaza},
                  {QStringLiteral("NieBadaj"), t(p.nieBadaj)},
                  {QStringLiteral("PozaPlanem"), t(p.pozaPlanem)},
                  {QStringLiteral("Elisa"), p.elisa},
                  {QStringLiteral("Wynik"), p.wynik}};
    WpiszWiek(w, p.wiek);  // a number: the checks refuse any other age
    // An edited sample keeps the herd seat it already has, because the column is then missing from
    // the map.
    if (k.nowa) w.insert(QStringLiteral("PartiaG"), k.partiaG);
    return w;
}

WynikProbki ZapiszProbkeBTV(const ProbkaBTV& p, const KontekstProbkiBTV& k, std::optional<qint64> edytowany) {
    // k.nowa and edytowany must agree: a new sample has nowa set and no identity given, otherwise
    // the row would lack its PartiaG or an edit would rewrite it.
    return wspolne::ZapiszProbke(
        k.baza, KolumnyProbkiBTV(p, k),
        [&]() -> std::optional<Odmowa> {
            // Another workstation may have stored the same bar code or number since
            // SprawdzProbkeBTV ran, so the writer gets these checks along with the columns.
            if (auto o = k23KodWMiesiacu(p, k)) return o;
            if (auto o = k24NrStado(p, k)) return o;
            return k25NrProbki(p, k);
        },
        edytowany);
}

void IndeksyProbekBTV(const sql::Database& baza) {
    // Each entry serves a lookup made for a sample: the ear tag in the month (k21) and in the seat
    // (k20), the bar code (k23), the herd number (k24) and the sample number (k25).
    for (const char* kolumny : {"NrKolczyka", "PartiaG, NrKolczyka", "KodKreskowy", "PartiaG, NrStado", "PartiaG, NrProbki"})
        db::Indeks(baza, QStringLiteral("Badanie"), QString::fromLatin1(kolumny));
    // Serves k10's search for the first herd seat of a batch.
    db::Indeks(baza, QStringLiteral("PartiaG"), QStringLiteral("Partia"));
}

// ------------------------------------------------------------------ the animal list sheet

wspolne::KoniecImportu WczytajProbkiBTV(const spreadsheet::Sheet& arkusz, int wierszy, const ImportProbekBTV& imp) {
    using namespace wspolne;
    // Declared outside the transaction so that the error message below can still name the row the
    // import had reached.
    int wiersz = 0;
    KoniecImportu koniec = KoniecImportu::Przerwany;
    QList<qint64> zapisane;
    try {
        // All rows share one transaction, so an error in a late row also takes back the rows
        // before it and the sheet can be imported again whole.
        imp.baza.transaction([&] {
            koniec = PrzejdzArkusz(arkusz, wierszy + 1, imp.ukryj, [&](int nr, const WierszArkusza& w) {
                // The markers only chose the row: a bluetongue sample keeps no test flags.
                const auto nrStado = wspolne::NaCalkowita16(w.nrStado);
                const auto nrProbki = wspolne::NaCalkowita16(w.nrProbki);
                // An unusable number ends the whole import instead of skipping the row; 70000
                // fails as surely as a text, as it does not fit 16 bits.
                if (!nrStado || !nrProbki)
                    throw Blad(nr::NiezgodnoscTypow, QStringLiteral("Nieprawidłowy numer w wierszu %1").arg(nr));
                QVariantMap kolumny{{QStringLiteral("PartiaG"), imp.partiaG},
                                    {QStringLiteral("NrStado"), *nrStado},
                                    {QStringLiteral("NrProbki"), *nrProbki},
                                    {QStringLiteral("NrKolczyka"), w.nrKolczyka},
                                    {QStringLiteral("KodKreskowy"), w.kodKreskowy},
                                    {QStringLiteral("Gatunek"), w.gatunek},
                                    {QStringLiteral("Ciaza"), w.ciaza.isEmpty() ? QStringLiteral("0") : w.ciaza}};
                QString wiek, wiekTyp;
                // A missing or unreadable birth date does not reject the row: the sample is stored
                // without date and age, and both age texts stay empty for the sex lookup below.
                if (!w.dataUr.isEmpty() && CzytajDate(w.dataUr)) {
                    kolumny.insert(QStringLiteral("DataUr"), w.dataUr);
                    if (imp.wiek) std::tie(wiek, wiekTyp) = imp.wiek(w.dataUr);
                    // The unit is written only together with an age, so a row never gets a unit
                    // from this import without its number.
                    if (WpiszWiek(kolumny, wiek)) kolumny.insert(QStringLiteral("WiekTyp"), wiekTyp);
                }
                // A cow whose age cannot be computed is taken for a heifer (PlecZKodu).
                if (!w.plec.isEmpty()) {
                    // Needs the age worked out above, since the same code can mean a different sex
                    // name for a young animal.
                    const QString plec = PlecZKodu(w.plec, w.gatunek, wiek, wiekTyp);
                    // A code that gives no name leaves the column out, so an update keeps the sex
                    // already stored.
                    if (!plec.isEmpty()) kolumny.insert(QStringLiteral("Plec"), plec);
                }
                // A second row of the same numbers edits the sample of the first.
                const auto jest = imp.baza.first(
                    QStringLiteral("SELECT %1 FROM Badanie WHERE PartiaG = ? AND NrStado = ? AND NrProbki = ?")
                        .arg(imp.baza.idSelect()),
                    {imp.partiaG, *nrStado, *nrProbki});
                // The lookup also sees rows written earlier in this run. If herd 1, sample 5
                // stands twice in the sheet, the second row updates the first one's sample, and
                // the identity is then listed twice.
                if (jest) {
                    const qint64 id = jest->value(sql::Wiersz).toLongLong();
                    imp.baza.update(QStringLiteral("Badanie"), id, kolumny);
                    zapisane << id;
                } else {
                    zapisane << imp.baza.insert(QStringLiteral("Badanie"), kolumny);
                }
                return true;
            }, wiersz);
        });
    } catch (const Blad& b) {
        // Comes before the message, so that what the callback hides is gone when the error box
        // opens.
        if (imp.ukryj) imp.ukryj();
        PokazBladImportu(b, wiersz);
        return KoniecImportu::Przerwany;
    }
    // Runs only once the transaction has ended without an error, so no identity of a row taken
    // back is announced. It stands outside the try: an error thrown by the callback goes on to the
    // caller, with the samples already stored.
    if (imp.zapisana)
        for (qint64 id : zapisane) imp.zapisana(id);
    return koniec;
}

}  // namespace tavrel::bluetongue
