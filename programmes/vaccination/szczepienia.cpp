/*
 * Checks, stores, deletes and lists vaccination records (table Partia), the numbers of their
 * animals (Badanie) and the vaccine dictionary (Szczepionka). The checking functions write nothing
 * and return the first refusal met, or nullopt; the saving functions repeat just a part of those
 * checks, so callers check first and save afterwards. A record and its numbers are tied by the
 * value in Partia, not by the row's identity, which is why renumbering or deleting a record
 * touches both tables in one transaction. The category table and the lists of count columns and
 * captions share one order, so a single index addresses them together.
 */
#include "programmes/vaccination/szczepienia.h"
#include "platform/sql/poprawki.h"

#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/errors.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "platform/liczby.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <QRegularExpression>
#include <limits>

namespace tavrel::szczepienia {

namespace {

const QString Kontrola = QStringLiteral("KONTROLA POPRAWNOŚCI");
// sprawdzCzystopis compares the record's status with this text letter by letter, so changing one
// letter here ends the exemption from the sampling number.
const QString KnuryWPunkcie = QStringLiteral("knury w punkcie kopulacyjnym");

// The boxes' captions, for an error that names the box.
const QStringList PodpisyIlosci{
    "Knurów po raz 1", "Knurów po raz kolejny", "Knurków hodowlanych po raz 1",
    "Knurków hodowlanych po raz kolejny", "Macior po raz 1", "Macior po raz kolejny",
    "Loszek hodowlanych po raz 1", "Loszek hodowlanych po raz kolejny", "Tuczników po raz 1",
    "Tuczników po raz kolejny", "Warchlaków po raz 1", "Warchlaków po raz kolejny",
    "Prosiąt po raz 1", "Prosiąt po raz kolejny"};

// Whether a whole number fits a column of `bity` bits (16 or 32).
bool wKolumnie(qint64 v, int bity) {
    // The range is -32768 to 32767 for 16 bits; another value of `bity` is treated as 32 bits.
    const qint64 max = bity == 16 ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    const qint64 min = bity == 16 ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint32>::min();
    return v <= max && v >= min;
}
// A whole number in the range of a column of `bity` bits; Blad 13 for a text that is no
// number, 6 for one out of range, each naming the box.
qint64 wZakresie(const QString& tekst, int bity, const QString& pole) {
    // The two failures stay apart: for a 16-bit box "abc" is a type mismatch, while 40000 reads as
    // a number and then overflows.
    const auto v = CalkowitaWpisana(tekst, Gramatyka::CalaZeZnakiem);
    if (!v) throw Blad(nr::NiezgodnoscTypow, QStringLiteral("Niezgodność typów: ") + pole + QStringLiteral(" (") + tekst + u')');
    if (!wKolumnie(*v, bity)) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie: ") + pole + QStringLiteral(" (") + tekst + u')');
    return *v;
}
// An empty box counts 0.
qint64 albo0(const QString& tekst, int bity, const QString& pole) { return tekst.isEmpty() ? 0 : wZakresie(tekst, bity, pole); }
// Whether the text is a whole number a column of `bity` bits holds.
bool wZakresieKolumny(const QString& tekst, int bity) {
    // Makes the same test as wZakresie but answers instead of throwing, so the checks can turn a
    // bad text into a refusal that points at its box.
    const auto v = CalkowitaWpisana(tekst, Gramatyka::CalaZeZnakiem);
    return v && wKolumnie(*v, bity);
}

// Gives the value to store for a box, with NULL for a text that does not read as a whole number.
// No error is raised, which lets a draft be saved with boxes still unfilled. The column's range is
// not tested here, unlike in wZakresie.
QVariant liczbaAlboNull(const QString& tekst) {
    const auto v = CalkowitaWpisana(tekst, Gramatyka::CalaZeZnakiem);
    return v ? QVariant(*v) : QVariant();
}

// The refusal's number is left at 0; a caller that needs one sets it afterwards.
Odmowa wykrzyknik(const QString& tytul, const QString& tekst, const QString& pole = {}) {
    return {0, msg::Box{tytul, tekst, msg::Icon::Warning}, pole, false};
}

// The number checked against the other records: the refusal when one holds it.
bool numerZajety(const sql::Database& program, qint64 nr, std::optional<qint64> pominId) {
    // With `pominId` the record's own row is left out by its identity, so a record being edited
    // does not collide with itself. Without it, one row holding the number is enough.
    const QVariant n = pominId ? program.scalar(QStringLiteral("SELECT count(*) FROM Partia WHERE Partia = ? AND ") + program.id() +
                                                    QStringLiteral(" <> ?"),
                                                {nr, *pominId})
                               : program.scalar(QStringLiteral("SELECT count(*) FROM Partia WHERE Partia = ?"), {nr});
    return n.toLongLong() > 0;
}

// Runs the checks a fair copy needs beyond those of a draft. The order matters: the first failure
// is the one shown, and the conversions further down rely on earlier checks to have stopped texts
// they would throw on. In `edytowany` the first value is the row's identity, the second the number
// it is stored under; an empty one means a new record.
std::optional<Odmowa> sprawdzCzystopis(const DaneSzczepienia& d, const sql::Database& program,
                                       std::optional<std::pair<qint64, qint64>> edytowany) {
    if (!DataPola(d.data)) return OdmowaZwykla(1, QStringLiteral("Wybierz datę szczepienia!"), QStringLiteral("ComDataSzczep"));
    if (d.lekarz.isEmpty()) return OdmowaZwykla(2, QStringLiteral("Wybierz lecznicę i lekarza!"), QStringLiteral("ComboLecznica"));
    if (d.nrGospod.isEmpty())
        return OdmowaInformacja(3, QStringLiteral("Wpisz numer siedziby stada!"), QStringLiteral("TextNrGospodarstwa"));
    if (d.wlasciciel.isEmpty())
        return OdmowaInformacja(4, QStringLiteral("Wpisz imię i nazwisko właściciela!"), QStringLiteral("TextWlasciciel"));
    if (d.miejscowosc.isEmpty()) return OdmowaZwykla(5, QStringLiteral("Wpisz miejscowość!"), QStringLiteral("TextMiejscowoscPobr"));
    if (d.nrPosesja.isEmpty()) return OdmowaZwykla(6, QStringLiteral("Wpisz nr posesji!"), QStringLiteral("TextNrPosesja"));
    if (d.gmina.isEmpty()) return OdmowaZwykla(7, QStringLiteral("Wpisz gminę!"), QStringLiteral("TextGmina"));
    if (d.status.isEmpty()) return OdmowaZwykla(8, QStringLiteral("Wybierz status stada!"), QStringLiteral("ComboStatus"));
    // The sampling number is required unless the status is the exempt one. This refusal names no
    // box to return to.
    if (d.status != KnuryWPunkcie && d.badanieNr.isEmpty())
        return OdmowaInformacja(9, QStringLiteral("Zaznacz którego pobrania prób dotyczy szczepienie: pierwszego, drugiego lub "
                                                  "trzeciego!"));
    if (d.rodzaj.isEmpty()) return OdmowaZwykla(10, QStringLiteral("Wybierz rodzaj stada!"), QStringLiteral("ComboRodzaj"));
    if (d.szczepienieNr.isEmpty())
        return OdmowaOstrzezenie(11, QStringLiteral("Wybierz nr szczepienia!"), QStringLiteral("ComboSzczepienieNr"));
    if (!CalkowitaWpisana(d.szczepienieNr, Gramatyka::CalaZeZnakiem))
        return OdmowaZwykla(12, QStringLiteral("Nieprawidłowy nr szczepienia. Popraw!"), QStringLiteral("ComboSzczepienieNr"));
    if (d.ogolem.isEmpty())
        return OdmowaOstrzezenie(13, QStringLiteral("Wprowadź liczbę pogłowia świń w stadzie ogółem!"), QStringLiteral("TextOgolem"));
    if (!wZakresieKolumny(d.ogolem, 32))
        return OdmowaOstrzezenie(14, QStringLiteral("Nieprawidłowa liczba pogłowia świń w stadzie ogółem. Popraw!"),
                                 QStringLiteral("TextOgolem"));
    // The check just above accepted the same text for 32 bits, so this conversion does not throw.
    const qint64 ogolem = wZakresie(d.ogolem, 32, QStringLiteral("Stan pogłowia świń w stadzie ogółem"));
    const QString zaszczepionoPodpis = QStringLiteral("Łącznie zaszczepiono świń");
    // This comparison comes before the tests for an empty and an unreadable box, so a text that
    // albo0 would throw on has to be held back from it first. With a herd of 50, the entry 60 is
    // refused here with 15, an empty box counts 0 and goes on to 16, and "abc" goes on to 17.
    if ((d.zaszczepiono.isEmpty() || wZakresieKolumny(d.zaszczepiono, 32)) && albo0(d.zaszczepiono, 32, zaszczepionoPodpis) > ogolem)
        return OdmowaOstrzezenie(15,
                                 QStringLiteral("Ilość łącznie zaszczepionych świń nie może być większa od stanu pogłowia w "
                                                "stadzie ogółem!\nPopraw!"),
                                 QStringLiteral("TextZaszczepiono"));
    if (d.zaszczepiono.isEmpty())
        return OdmowaOstrzezenie(16, QStringLiteral("Wprowadź ilość zaszczepionych świń łącznie!"), QStringLiteral("TextZaszczepiono"));
    if (!wZakresieKolumny(d.zaszczepiono, 32))
        return OdmowaOstrzezenie(17, QStringLiteral("Nieprawidłowa liczba łącznie zaszczepionych świń. Popraw!"),
                                 QStringLiteral("TextZaszczepiono"));
    // A count of a category that is no whole number its column holds (16 bits) is named, not
    // left to the sum to fail on.
    for (int i = 0; i < KolumnyIlosci().size(); ++i)
        if (const QString t = d.ilosci.value(i); !t.isEmpty() && !wZakresieKolumny(t, 16))
            return OdmowaOstrzezenie(17, QStringLiteral("Nieprawidłowa liczba w polu '%1'. Popraw!").arg(PodpisyIlosci[i]),
                                     QStringLiteral("Text") + KolumnyIlosci()[i]);
    // Adds up all fourteen count boxes, not just the eight whose animals are entered by number; an
    // empty box adds 0. With 3 boars, 20 sows and 100 porkers the sum is 123. The loop above has
    // already refused counts that do not fit 16 bits, so the conversions here do not throw.
    qint64 suma = 0;
    for (int i = 0; i < KolumnyIlosci().size(); ++i) suma += albo0(d.ilosci.value(i), 32, PodpisyIlosci[i]);
    if (suma > std::numeric_limits<qint32>::max()) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie: suma szczepionych świń"));
    const qint64 zaszczepiono = wZakresie(d.zaszczepiono, 32, zaszczepionoPodpis);
    const QString suma1 = QStringLiteral("Suma szczepionych knurów, knurków hodowlanych, macior, loszek hodowlanych, tuczników, "
                                         "warchlaków oraz prosiąt\n");
    // Too large a sum gets its own message before the general test for a difference. With 123
    // declared, a sum of 130 is refused with 18; a sum of 120 passes this test and is refused with
    // 19 below, where just a smaller sum can still differ.
    if (suma > zaszczepiono)
        return OdmowaOstrzezenie(18, suma1 + QStringLiteral("nie może być większa od zadeklarowanej liczby łącznie zaszczepionych "
                                                            "świń!\nPopraw!"),
                                 QStringLiteral("TextZaszczepiono"));
    if (suma != zaszczepiono)
        return OdmowaOstrzezenie(19, suma1 + QStringLiteral("jest różna od zadeklarowanej liczby łącznie zaszczepionych świń!\n"
                                                            "Wprowadź prawidłowe wartości!"),
                                 QStringLiteral("TextZaszczepiono"));
    if (d.zuzyto.isEmpty())
        return OdmowaOstrzezenie(20, QStringLiteral("Wprowadź ilość zużytej szczepionki!"), QStringLiteral("TextSzczepionkaZuzyto"));
    // A non-empty result is the caption of the box concerned, which goes into the warning's text.
    if (const QString p = ZnakNiedozwolony(d); !p.isEmpty()) return Odmowa{21, wspolne::OstrzezenieZnaku(p), {}, false};
    // A record number that does not read as a whole number skips the comparison with the stored
    // animals; SprawdzSzczepienie goes on to refuse it in its own later checks.
    if (const auto nr = CalkowitaWpisana(d.nr.trimmed(), Gramatyka::CalaZeZnakiem)) {
        // The numbers stay under the stored number until the save moves them along.
        const qint64 partia = edytowany ? edytowany->second : *nr;
        // One grouped query counts the entered animals by category. A category without rows is
        // missing from the result, and value() then gives 0, which agrees with an empty count box.
        QHash<QString, qint64> wprowadzone;
        for (const sql::Row& r : program.select(QStringLiteral("SELECT Typ, count(*) FROM Badanie WHERE Partia = ? GROUP BY Typ"),
                                                {partia}))
            wprowadzone.insert(r.value(0).toString(), r.value(1).toLongLong());
        // The index fits both lists because the eight category codes are also the first eight
        // count columns. Declaring 3 sows with 2 numbers entered is refused, and so is an empty
        // box while a number is still stored. Porkers, weaners and piglets have no category here
        // and are not compared.
        for (int i = 0; i < Kategorie().size(); ++i) {
            const Kategoria& k = Kategorie()[i];
            const qint64 zadeklarowana = albo0(d.ilosci.value(i), 16, PodpisyIlosci[i]);
            const qint64 znaleziona = wprowadzone.value(k.kod);
            if (zadeklarowana != znaleziona)
                return Odmowa{22,
                              msg::Box{Kontrola,
                                       QStringLiteral("Stwierdzono niezgodność pomiędzy zadeklarowaną (") +
                                           QString::number(zadeklarowana) + QStringLiteral(") a wprowadzoną (") +
                                           QString::number(znaleziona) + QStringLiteral(") ilością \n") + k.slowa +
                                           QStringLiteral("\nPopraw!"),
                                       msg::Icon::Warning},
                              {}, false};
        }
    }
    return std::nullopt;
}

}  // namespace

// Describes the breeding categories whose animals are entered one by one. The code is both the
// value in Badanie.Typ and the name of a count column of Partia, so renaming it would cut stored
// numbers off from their category. The order has to stay that of the first eight entries of
// KolumnyIlosci and PodpisyIlosci, since loops use one index for them. The remaining texts are
// wording for messages and forms, and the last is the protocol's column.
const QList<Kategoria>& Kategorie() {
    static const QList<Kategoria> k{
        {"Knurow1", "knurów szczepionych po raz 1", "knurów", " szczepionych po raz 1", "knurów szczepionych po raz pierwszy", "Knurow1c"},
        {"Knurow2", "knurów szczepionych po raz kolejny ", "knurów", " szczepionych po raz kolejny", "knurów szczepionych po raz kolejny",
         "Knurow2c"},
        {"KnurkowHod1", "knurków hodowlanych, szczepionych po raz 1", "knurków hodowlanych", " szczepionych po raz 1",
         "knurków hodowlanych szczepionych po raz pierwszy", "KnurkowHod1c"},
        {"KnurkowHod2", "knurków hodowlanych, szczepionych po raz kolejny", "knurków hodowlanych", " szczepionych po raz kolejny",
         "knurków hodowlanych szczepionych po raz kolejny", "KnurkowHod2c"},
        {"Macior1", "macior szczepionych po raz 1", "macior", " szczepionych po raz 1", "macior szczepionych po raz pierwszy", "Macior1c"},
        {"Macior2", "macior szczepionych po raz kolejny", "macior", " szczepionych po raz kolejny", "macior szczepionych po raz kolejny",
         "Macior2c"},
        {"LoszekHod1", "loszek hodowlanych, szczepionych po raz 1", "loszek hodowlanych", " szczepionych po raz 1",
         "loszek hodowlanych szczepionych po raz pierwszy", "LoszekHod1c"},
        {"LoszekHod2", "loszek hodowlanych, szczepionych po raz kolejny", "loszek hodowlanych", " szczepionych po raz kolejny",
         "loszek hodowlanych szczepionych po raz kolejny", "LoszekHod2c"},
    };
    return k;
}

// Finds a category by an exact comparison, letter case included, and gives nullptr for an unknown
// code. The pointer leads into the static list, so it stays valid while the program runs and the
// caller must not delete it.
const Kategoria* KategoriaKodu(const QString& kod) {
    for (const Kategoria& k : Kategorie())
        if (k.kod == kod) return &k;
    return nullptr;
}

// Names the count columns of Partia; with "Text" in front the same name is the box a refusal
// points at. The order is also the index into `ilosci` and PodpisyIlosci, so a new column has to
// be added at the same place in each of them, and after the first eight, which follow Kategorie.
const QStringList& KolumnyIlosci() {
    static const QStringList k{"Knurow1",    "Knurow2",    "KnurkowHod1", "KnurkowHod2", "Macior1",
                               "Macior2",    "LoszekHod1", "LoszekHod2",  "Tucznikow1",  "Tucznikow2",
                               "Warchlakow1", "Warchlakow2", "Prosiat1",  "Prosiat2"};
    return k;
}

// Pairs the texts to be examined with their captions, so the result can tell the user which box to
// correct. sprawdzCzystopis takes an empty result as no objection.
QString ZnakNiedozwolony(const DaneSzczepienia& d) {
    return wspolne::PodpisZeZnakiem({{QStringLiteral("Kod powiatu"), d.powiat},
                                     {QStringLiteral("Lecznica"), d.lecznica},
                                     {QStringLiteral("Lekarz"), d.lekarz},
                                     {QStringLiteral("Uwaga"), d.uwagi}});
}

// Shared by the check before saving and by the save itself, so both show the same message. The
// refusal's number is 0 here, and SprawdzSzczepienie replaces it with 38.
Odmowa NumerZajety(qint64 nr) {
    return wykrzyknik(QString(),
                      QStringLiteral("Partia o numerze: ") + QString::number(nr) + QStringLiteral(" już istnieje.\nPopraw nr kolejny!"),
                      QStringLiteral("TextNrPartii"));
}

// Tests the district first, then the demands on a fair copy, then those on drafts and fair copies
// alike, and returns the first refusal. A draft therefore still needs a known district and a free
// number of 16 bits. `stale` supplies the districts, `program` the records. A number found free
// here may be taken before the save, which is why ZapiszSzczepienie looks again.
std::optional<Odmowa> SprawdzSzczepienie(const DaneSzczepienia& d, const QString& kodAktywny, const sql::Database& stale,
                                         const sql::Database& program, std::optional<std::pair<qint64, qint64>> edytowany) {
    // (an empty district is no other district: the check of the district's code names its box)
    if (d.powiat != kodAktywny && !d.powiat.trimmed().isEmpty())
        return Odmowa{30,
                      msg::Box{wspolne::Ostrzezenie,
                               QStringLiteral("Aktualnie program ustawiony jest na pracę z powiatem o kodzie: ") + kodAktywny +
                                   QStringLiteral("\nPróbujesz zapisać dane przeznaczone dla powiatu: ") + d.powiat +
                                   QStringLiteral("\nZmień kod powiatu z którym aktualnie chcesz pracować\nlub Anuluj proces "
                                                  "zapisywania!"),
                               msg::Icon::Warning},
                      QStringLiteral("ComAnulujFr"), false};
    if (d.czystopis)
        if (auto o = sprawdzCzystopis(d, program, edytowany)) return o;

    const QString nr = d.nr.trimmed(), powiat = d.powiat.trimmed();
    if (d.nr.isEmpty()) return OdmowaZwykla(31, QStringLiteral("Wprowadź numer kolejny!"), QStringLiteral("TextNrPartii"));
    // An empty district table is told apart from an unknown code, because the user has to fill in
    // the table in one case and add a single district in the other.
    if (stale.scalar(QStringLiteral("SELECT count(*) FROM PIW")).toLongLong() == 0)
        return OdmowaZwykla(32, QStringLiteral("Brak danych. Uzupełnij informacje o powiatach!"));
    if (stale.scalar(QStringLiteral("SELECT count(*) FROM PIW WHERE IDPIW = ?"), {powiat}).toLongLong() == 0) {
        Odmowa o = d.powiat.isEmpty()
                       ? OdmowaZwykla(34, QStringLiteral("Wprowadź kod powiatu!"), QStringLiteral("TextPowiat"))
                       : OdmowaZwykla(33,
                                      QStringLiteral("Brak zdefiniowanego powiatu o numerze ") + powiat +
                                          QStringLiteral("\nDopisz powiat w menu Definicje -> PIW i spróbuj ponownie!"),
                                      QStringLiteral("TextPowiat"));
        o.zaznacz = true;
        return o;
    }
    // (a whole number its 16-bit column holds: one beyond it is refused here, not by the save)
    if (!wZakresieKolumny(nr, 16))
        return OdmowaZwykla(35, QStringLiteral("Nieprawidłowy numer partii. Popraw!"), QStringLiteral("TextNrPartii"));
    if (d.powiat.isEmpty()) return OdmowaZwykla(36, QStringLiteral("Wprowadź poprawny numer powiatu!"), QStringLiteral("TextPowiat"));
    // The herd type is compared without regard to letter case. The loop covers the eight breeding
    // categories, and a box counts as filled when it holds a whole number, so even a 0 has to be
    // removed. Porkers, weaners and piglets stay allowed.
    if (d.rodzaj.toLower() == QLatin1String("tuczarnia")) {
        for (int i = 0; i < Kategorie().size(); ++i)
            if (CalkowitaWpisana(d.ilosci.value(i), Gramatyka::CalaZeZnakiem))
                return OdmowaInformacja(37,
                                        QStringLiteral("W przypadku tuczarni nie można szczepić:\n"
                                                       "Knurów,  Knurków hodowlanych, Macior, Loszek hodowlanych\n"
                                                       "Usuń wprowadzone wartości z powyższych pól!"),
                                        QStringLiteral("TextKnurow1"));
    }
    // The text passed the 16-bit check above, so this does not throw. The search for a duplicate
    // is skipped for an edited record that keeps its number; when 7 is changed to 9, it looks for
    // a different record holding 9.
    const qint64 n = wZakresie(nr, 16, QStringLiteral("Partia"));
    if ((!edytowany || edytowany->second != n) && numerZajety(program, n, edytowany ? std::optional(edytowany->first) : std::nullopt)) {
        Odmowa o = NumerZajety(n);
        o.numer = 38;
        return o;
    }
    return std::nullopt;
}

// Builds the column values first and writes afterwards, so a number or date that cannot be
// converted throws before the transaction opens. Without `edytowany` a row is inserted, otherwise
// the row with that identity is changed. The result carries the row's identity, or a refusal when
// the number is taken, in which case nothing is written.
WynikZapisu ZapiszSzczepienie(const sql::Database& program, const DaneSzczepienia& d,
                              std::optional<std::pair<qint64, qint64>> edytowany) {
    const qint64 nr = wZakresie(d.nr.trimmed(), 16, QStringLiteral("Partia"));
    QVariantMap w;
    w.insert(QStringLiteral("Partia"), nr);
    // A missing date is stored as NULL, as a draft may lack it. A text that is no date throws
    // instead of being turned into NULL, so an entry is not lost unnoticed.
    if (d.data.isEmpty()) {
        w.insert(QStringLiteral("DataSzczep"), QVariant());
    } else {
        const auto data = DataPola(d.data);
        if (!data) throw Blad(nr::NiezgodnoscTypow, QStringLiteral("Niezgodność typów: Data szczepienia (") + d.data + u')');
        w.insert(QStringLiteral("DataSzczep"), *data);
    }
    w.insert(QStringLiteral("POWIAT"), d.powiat.trimmed());
    w.insert(QStringLiteral("LECZNICA"), d.lecznica);
    w.insert(QStringLiteral("LEKARZ"), d.lekarz);
    w.insert(QStringLiteral("NrGospod"), d.nrGospod.trimmed());
    w.insert(QStringLiteral("Wlasciciel"), d.wlasciciel.trimmed());
    w.insert(QStringLiteral("MiejscowoscPobr"), d.miejscowosc.trimmed());
    w.insert(QStringLiteral("NrPosesja"), d.nrPosesja.trimmed());
    // When empty, the sampling number is left out of the map, so an insert leaves the column to
    // the table's own default.
    if (!d.badanieNr.isEmpty()) w.insert(QStringLiteral("BadanieNr"), d.badanieNr);
    w.insert(QStringLiteral("Gmina"), d.gmina);
    w.insert(QStringLiteral("NazPowiat"), d.nazPowiat);
    w.insert(QStringLiteral("Status"), d.status);
    w.insert(QStringLiteral("SzczepienieNr"), liczbaAlboNull(d.szczepienieNr));
    w.insert(QStringLiteral("Rodzaj"), d.rodzaj);
    w.insert(QStringLiteral("Ogolem"), liczbaAlboNull(d.ogolem));
    w.insert(QStringLiteral("Zaszczepiono"), liczbaAlboNull(d.zaszczepiono));
    // An empty box is stored as NULL, although the sums and comparisons of the checks count it as
    // 0.
    for (int i = 0; i < KolumnyIlosci().size(); ++i) w.insert(KolumnyIlosci()[i], liczbaAlboNull(d.ilosci.value(i)));
    w.insert(QStringLiteral("SzczepionkaNazwa"), d.szczepionkaNazwa);
    w.insert(QStringLiteral("SzczepionkaSeria"), d.szczepionkaSeria);
    w.insert(QStringLiteral("SzczepionkaData"), d.szczepionkaData);
    w.insert(QStringLiteral("SzczepionkaZuzyto"), liczbaAlboNull(d.zuzyto));
    // A draft gets NULL, and in SQL a comparison such as Czystopis <> 'T' does not match NULL, so
    // a condition that selects drafts has to use IS NULL.
    w.insert(QStringLiteral("Czystopis"), d.czystopis ? QVariant(QStringLiteral("T")) : QVariant());
    w.insert(QStringLiteral("Uwagi"), d.uwagi);

    WynikZapisu wynik;
    program.transaction([&] {
        // The number is looked up again inside the transaction, so the test and the write belong
        // together. The `return` statements leave just the lambda; after a refusal nothing has
        // been written, and the function still returns `wynik` with the refusal in it.
        const bool nowyNumer = !edytowany || edytowany->second != nr;
        if (nowyNumer && numerZajety(program, nr, edytowany ? std::optional(edytowany->first) : std::nullopt)) {
            wynik.odmowa = NumerZajety(nr);
            return;
        }
        if (!edytowany) {
            wynik.id = program.insert(QStringLiteral("Partia"), w);
            return;
        }
        wynik.id = edytowany->first;
        sql::ZapiszPoprawke(program, QStringLiteral("Partia"), edytowany->first, w);
        // The animals refer to the record by its number and have to follow it: changing 7 to 9
        // moves the Badanie rows of 7 to 9. Being in the same transaction as the record's own
        // change, this cannot leave them behind under a number that no longer has a record.
        if (nowyNumer)
            program.exec(QStringLiteral("UPDATE Badanie SET Partia = ? WHERE Partia = ?"), {nr, edytowany->second});
    });
    return wynik;
}

// The animals are deleted by the record's number and the record by its identity, so `id` and `nr`
// have to belong to the same record; a wrong pair would take away the animals of another one. `nr`
// is the stored number, not one newly typed into the form. The transaction keeps the two deletions
// together.
void UsunSzczepienie(const sql::Database& program, qint64 id, qint64 nr) {
    program.transaction([&] {
        program.exec(QStringLiteral("DELETE FROM Badanie WHERE Partia = ?"), {nr});
        program.exec(QStringLiteral("DELETE FROM Partia WHERE ") + program.id() + QStringLiteral(" = ?"), {id});
    });
}

// ------------------------------------------------------------------ numbers

int NastepnyLp(const sql::Database& program, qint64 partia, const QString& typ) {
    // Ordinals run separately for each category of a record. With no rows yet max() gives NULL and
    // the count starts at 1; gaps are not filled, so after 1, 2 and 5 comes 6.
    const QVariant m = program.scalar(QStringLiteral("SELECT max(Lp) FROM Badanie WHERE Partia = ? AND Typ = ?"), {partia, typ});
    return m.isNull() ? 1 : m.toInt() + 1;
}

// `przedEdycja` is the number before the edit, or empty for a new entry; an unchanged number skips
// the duplicate search, which would otherwise find its own row. The search ignores the category: a
// number entered among the sows is refused among the boars of the same record, while another
// record may hold it.
std::optional<Odmowa> SprawdzNumer(const sql::Database& program, qint64 partia, const QString& nr, const QString& lp,
                                   const std::optional<QString>& przedEdycja) {
    const QString n = nr.trimmed();
    if (n.isEmpty()) return OdmowaOstrzezenie(1, QStringLiteral("Wprowadź numer!"), QStringLiteral("TextNr"));
    if (lp.isEmpty()) return OdmowaOstrzezenie(2, QStringLiteral("Wprowadź Lp!"), QStringLiteral("TextLp"));
    // (the ordinal's column holds whole numbers of 16 bits: one beyond them is refused here, not
    // by the save)
    if (!wZakresieKolumny(lp, 16))
        return OdmowaOstrzezenie(3, QStringLiteral("Nieprawidłowa liczba porządkowa. Popraw!"), QStringLiteral("TextLp"));
    if ((!przedEdycja || *przedEdycja != n) &&
        program.scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE Partia = ? AND Nr = ?"), {partia, n}).toLongLong() > 0)
        return Odmowa{4,
                      msg::Box{Kontrola, QStringLiteral("Nr: ") + n + QStringLiteral(" już istnieje w edytowanej partii!\nPopraw!"),
                               msg::Icon::Warning},
                      QStringLiteral("TextNr"), false};
    return std::nullopt;
}

// Inserts a row when there is no `id`, otherwise changes that row, and returns its identity either
// way. The number is trimmed as in SprawdzNumer, so the stored text is the one the duplicate
// search compared. An ordinal that does not fit 16 bits throws before anything is written.
qint64 ZapiszNumer(const sql::Database& program, std::optional<qint64> id, qint64 partia, const QString& typ, const QString& nr,
                   const QString& lp) {
    const QVariantMap w{{QStringLiteral("Partia"), partia},
                        {QStringLiteral("Typ"), typ},
                        {QStringLiteral("Nr"), nr.trimmed()},
                        {QStringLiteral("Lp"), wZakresie(lp.trimmed(), 16, QStringLiteral("Lp"))}};
    if (!id) return program.insert(QStringLiteral("Badanie"), w);
    sql::ZapiszPoprawke(program, QStringLiteral("Badanie"), *id, w);
    return *id;
}

// Joins a category's numbers in the order of their ordinals, with the row's identity deciding
// between equal ones, so the text comes out the same on repeated calls. Ordinals 1 and 3 holding
// 101 and 205 give "101, 205"; the gap leaves no trace.
QString UstawCiag(const sql::Database& program, qint64 partia, const QString& typ) {
    QStringList numery;
    for (const sql::Row& r : program.select(QStringLiteral("SELECT Nr FROM Badanie WHERE Partia = ? AND Typ = ? ORDER BY Lp, ") +
                                                program.id(),
                                            {partia, typ}))
        numery << r.text(QStringLiteral("Nr"));
    return numery.join(QStringLiteral(", "));
}

// ------------------------------------------------------------------ vaccines

ListySzczepionek CzytajListySzczepionek(const sql::Database& stale) {
    // `pole` becomes part of the statement because a column name cannot be bound as a parameter;
    // the calls below pass fixed names.
    auto lista = [&](const char* pole) {
        // Values that differ only in letter case are one item, the first met in the table's
        // order kept; the list in text order.
        QStringList l;
        QSet<QString> byly;
        const QString k = QString::fromLatin1(pole);
        for (const sql::Row& r : stale.select(QStringLiteral("SELECT ") + k + QStringLiteral(" FROM Szczepionka ORDER BY ") + stale.id())) {
            const QString t = r.value(0).toString();
            // The set holds lower-case forms while the list keeps the spelling found: rows "Alfa",
            // "ALFA" and "Beta" give "Alfa" and "Beta". Empty values are passed over.
            if (t.isEmpty() || byly.contains(t.toLower())) continue;
            byly.insert(t.toLower());
            l << t;
        }
        // Expiry dates are put in order as texts too, character by character and not by the
        // calendar.
        std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return l;
    };
    // The three lists are thinned out and sorted independently, so equal positions do not belong
    // to the same vaccine; SzczepionkaONazwie finds the series and date that go with a name.
    return {lista("Nazwa"), lista("Seria"), lista("DataWaznosci")};
}

// When several rows share the name, the first by the table's identity order supplies both values,
// so series and date come from one row. An unknown name gives nullopt, which differs from a
// vaccine found with empty details.
std::optional<std::pair<QString, QString>> SzczepionkaONazwie(const sql::Database& stale, const QString& nazwa) {
    const auto r = stale.first(QStringLiteral("SELECT Seria, DataWaznosci FROM Szczepionka WHERE Nazwa = ? ORDER BY ") + stale.id(),
                               {nazwa});
    if (!r) return std::nullopt;
    return std::pair{r->text(QStringLiteral("Seria")), r->text(QStringLiteral("DataWaznosci"))};
}

// Asks for a name that is more than blanks and for a readable expiry date; the series is not a
// parameter, as it may be left empty.
std::optional<Odmowa> SprawdzSzczepionke(const QString& nazwa, const QString& data) {
    if (nazwa.trimmed().isEmpty()) return OdmowaInformacja(1, QStringLiteral("Wpisz nazwę!"), QStringLiteral("TextSzNazwa"));
    if (!DataPola(data)) return OdmowaZwykla(2, QStringLiteral("Wybierz datę ważności!"), QStringLiteral("ComSzData"));
    return std::nullopt;
}

// Stores the expiry date as the trimmed text, not as a parsed date, unlike the vaccination date of
// a record; SprawdzSzczepionke merely tests that it can be read. Without `id` a new row is
// inserted, otherwise the given one is changed.
qint64 ZapiszSzczepionke(const sql::Database& stale, std::optional<qint64> id, const QString& nazwa, const QString& seria,
                         const QString& data) {
    const QVariantMap w{{QStringLiteral("Nazwa"), nazwa.trimmed()},
                        {QStringLiteral("Seria"), seria.trimmed().isEmpty() ? QVariant(QString(0, QChar())) : QVariant(seria.trimmed())},
                        {QStringLiteral("DataWaznosci"), data.trimmed()}};
    if (!id) return stale.insert(QStringLiteral("Szczepionka"), w);
    sql::ZapiszPoprawke(stale, QStringLiteral("Szczepionka"), *id, w);
    return *id;
}

// ------------------------------------------------------------------ the month's records

QList<Szczepienie> CzytajSzczepienia(const sql::Database& program, const QString& warunek, const QVariantList& parametry,
                                     const QString& porzadek) {
    QList<Szczepienie> wynik;
    // Records and animals are read in one snapshot because they are matched by record number
    // afterwards; a renumbering between the two reads could otherwise leave a record without its
    // animals.
    program.snapshot([&] {
        // `warunek` and `porzadek` go into the statement as SQL text, so values belong in
        // `parametry`, one for each question mark. An empty condition reads the whole table. The
        // identity closes the ordering, so records equal in `porzadek` still come in a fixed
        // order.
        const QList<sql::Row> partie =
            program.select(QStringLiteral("SELECT * FROM Partia") + (warunek.isEmpty() ? QString() : QStringLiteral(" WHERE ") + warunek) +
                               QStringLiteral(" ORDER BY ") + (porzadek.isEmpty() ? program.id() : porzadek + QStringLiteral(", ") + program.id()),
                           parametry);
        // The animals are read in one query whatever the condition on the records, and grouped by
        // record number, which saves a query per record. Within a record they follow the row's
        // identity, not the ordinal. A record without animals gets an empty list from value().
        QHash<qint64, QList<sql::Row>> numery;
        for (const sql::Row& r : program.select(QStringLiteral("SELECT * FROM Badanie ORDER BY ") + program.id()))
            numery[r.value(QStringLiteral("Partia")).toLongLong()].append(r);
        wynik.reserve(partie.size());
        for (const sql::Row& p : partie) wynik.append({p, numery.value(p.value(QStringLiteral("Partia")).toLongLong())});
    });
    return wynik;
}

}  // namespace tavrel::szczepienia
