/*
 * Takes the texts of a herd-seat frame from their check to the write, and covers the lookup and
 * the deletion as well. SprawdzSiedzibe judges the texts alone, without a database; the same-batch
 * duplicate needs one, so it travels as a callback that runs inside the write's transaction.
 * ZapiszSiedzibe and DopiszDoRejestru only turn the texts into column maps and pass them to the
 * shared functions of the same names. The register row is added after the herd seat is saved.
 * Nothing is kept between calls: each function works on the databases and texts it is given.
 */
#include "programmes/common/siedziby_reguly.h"

#include "db/maszyneria.h"
#include "platform/sql/akt.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::wspolne {

using msg::Box;
using msg::Icon;

namespace {

// Serves refusals 2 to 4; refusals 1, 5 and 6 build their own box because their title or icon
// differs.
Odmowa informacja(int numer, const QString& tekst, const QString& pole) {
    return {numer, Box{Informacja, tekst, Icon::Information}, pole, false};
}

}  // namespace

// ZapiszSiedzibe stores the status as text, not as an index, so a reworded entry here would no
// longer equal the rows saved with the old wording.
QStringList StatusyStada() {
    return {QStringLiteral("stado urzędowo wolne od EBB"),
            QStringLiteral("stado objęte badaniem monitoringowym w kierunku brucelozy"),
            QStringLiteral("stado uzdrawiane od EBB"),
            QStringLiteral("stado objęte badaniem monitoringowym w kierunku brucelozy (II badanie po 30 dniach)"),
            QStringLiteral("stado urzędowo wolne od EBB i objęte badaniem monitoringowym w kierunku brucelozy"),
            QStringLiteral("stado uzdrawiane od EBB i objęte badaniem monitoringowym w kierunku brucelozy"),
            QStringLiteral("stado z którego zwierzęta kieruje się do handlu UE"),
            QStringLiteral("stado z którego zwierzęta kieruje do obrotu krajowego"),
            QStringLiteral("stado objęte badaniem monitoringowym w kierunku brucelozy (badanie po poronieniu)"),
            QStringLiteral("stado objęte badaniem monitoringowym w kierunku brucelozy (po usunięciu sztuki podejrzanej)")};
}

// Both address pairs carry the same captions, so the returned name does not tell which of the two
// addresses holds the character.
QString NiedozwolonyZnakSiedziby(const DaneSiedziby& d, const QString& znak) {
    QList<wspolne::PodpisTekst> pola{{QStringLiteral("Nr siedziby stada"), d.nrGospod},
                                     {QStringLiteral("Właściciel"), d.wlasciciel},
                                     {QStringLiteral("Miejscowość"), d.miejscowosc},
                                     {QStringLiteral("Ulica/Nr posesji"), d.nrPosesja},
                                     {QStringLiteral("Miejscowość"), d.miejscowosc1},
                                     {QStringLiteral("Ulica/Nr posesji"), d.nrPosesja1}};
    // The remarks may span several lines, so they join the search for "|" alone.
    if (znak == QLatin1String("|")) pola.append({QStringLiteral("Uwagi"), d.uwagi});
    return wspolne::PodpisZeZnakiem(pola, znak);
}

Box OstrzezenieZnakuSiedziby(const QString& pole, const QString& znak) { return OstrzezenieZnaku(pole, znak); }

// The first rule broken decides the refusal, so the order of the tests is the order in which the
// user is told of mistakes.
std::optional<Odmowa> SprawdzSiedzibe(const DaneSiedziby& d, const QString& kodAktywny) {
    for (const QString& znak : {QStringLiteral("|"), QStringLiteral("\r")}) {
        if (const QString pole = NiedozwolonyZnakSiedziby(d, znak); !pole.isEmpty())
            return Odmowa{1, OstrzezenieZnakuSiedziby(pole, znak), {}, false};
    }
    // Must stay ahead of the voivodeship "02" test, which reads nr[0] and needs at least one
    // character.
    if (d.nrGospod.isEmpty())
        return informacja(2, QStringLiteral("Wpisz numer siedziby stada!"), QStringLiteral("TextNrGospodarstwa"));
    if (Wojewodztwo(kodAktywny) == QLatin1String("02")) {
        const QString nr = d.nrGospod;
        // "123456789-001" has 13 characters, so index 9 is read, the "-", and the number passes;
        // "123456789001" gives "9" and is refused. Below four characters the first one is read
        // instead, which keeps the index in range.
        const QChar czwarty = nr.size() >= 4 ? nr[nr.size() - 4] : nr[0];
        if (czwarty != u'-')
            return informacja(3, QStringLiteral("Wpisz prawidłowy numer siedziby stada np: 123456789-001"),
                              QStringLiteral("TextNrGospodarstwa"));
    }
    if (d.wlasciciel.isEmpty())
        return informacja(4, QStringLiteral("Wpisz imię i nazwisko właściciela!"), QStringLiteral("TextWlasciciel"));
    if (d.miejscowosc.isEmpty())
        return Odmowa{5, Box{QString(), QStringLiteral("Wpisz miejscowość!"), Icon::None}, QStringLiteral("TextMiejscowoscPobr"), false};
    // In other voivodeships an empty status passes and is stored empty.
    if (Wojewodztwo(kodAktywny) == QLatin1String("30") && d.status.isEmpty())
        return Odmowa{6, Box{QStringLiteral("OSTRZEŻENIE"), QStringLiteral("Wybierz status stada!"), Icon::Warning},
                      QStringLiteral("ComboStatus"), false};
    return std::nullopt;
}

// The callback holds its own copies of the database object and of the number, so it does not
// depend on the caller's variables. The number is trimmed because ZapiszSiedzibe stores it
// trimmed.
TestDuplikatu TestTejSamejPartii(const sql::Database& program, const QString& nrGospod) {
    return [program, nr = nrGospod.trimmed()](qint64 partia) { return SiedzibaWPartii(program, partia, nr, 7); };
}

WynikSiedziby ZapiszSiedzibe(const sql::Database& program, const DaneSiedziby& d, qint64 partia, qint64 proponowany,
                             std::optional<qint64> edytowany, const TestDuplikatu& duplikat) {
    QVariantMap w;
    w.insert(QStringLiteral("NrGospod"), d.nrGospod.trimmed());
    w.insert(QStringLiteral("Wlasciciel"), d.wlasciciel.trimmed());
    w.insert(QStringLiteral("MiejscowoscPobr"), d.miejscowosc.trimmed());
    w.insert(QStringLiteral("NrPosesja"), d.nrPosesja.trimmed());
    w.insert(QStringLiteral("MiejscowoscPobr1"), d.miejscowosc1.trimmed());
    w.insert(QStringLiteral("NrPosesja1"), d.nrPosesja1.trimmed());
    w.insert(QStringLiteral("Uwagi"), d.uwagi.trimmed());
    w.insert(QStringLiteral("Status"), d.status.trimmed());
    // The map as second argument selects the shared overload; this is not a recursive call.
    return ZapiszSiedzibe(program, w, partia, proponowany, edytowany, duplikat);
}

// The note for a failure is set before the register is written, so that an error from that write
// finds it in place.
void DopiszDoRejestru(const sql::Database& stale, const DaneSiedziby& d, bool zPosiadaczem) {
    const QString nr = d.nrGospod.trimmed();
    if (nr.isEmpty()) return;
    // (the herd seat stands saved in its batch whatever becomes of the register's line)
    sql::zapisanoWAkcie(QStringLiteral("Siedzibę stada %1 zapisano.").arg(nr),
                        QStringLiteral("Nie dopisano jej jeszcze do rejestru gospodarstw: zostanie dopisana przy następnym "
                                       "zapisie tej siedziby, gdy serwer znów odpowie."),
                        false);
    QVariantMap w{{QStringLiteral("NRGOSPOD"), nr},
                  {QStringLiteral("Wlasciciel"), d.wlasciciel.trimmed()},
                  {QStringLiteral("MiejscowoscPobr"), d.miejscowosc.trimmed()},
                  {QStringLiteral("NrPosesja"), d.nrPosesja.trimmed()}};
    if (zPosiadaczem) {
        w.insert(QStringLiteral("MiejscowoscPobr1"), d.miejscowosc1.trimmed());
        w.insert(QStringLiteral("NrPosesja1"), d.nrPosesja1.trimmed());
    }
    wspolne::DopiszDoRejestru(stale, w);
}

std::optional<ZnalezionaSiedziba> SzukajSiedzibyIWInnejBazie(const QString& nrGospod, const QString& kodPiw, const QDate& data,
                                                             const sql::Database& stale, const QString& inny) {
    // 1. The herd register of the year, made first when it is missing.
    if (auto s = wspolne::SzukajWRejestrzeStad(nrGospod, kodPiw, data, QStringLiteral("BYDLO"))) return s;
    // 2. The herd-seat register.
    auto zRejestru = [](const sql::Row& r) {
        // Reads rows of Gospodarstwo and of PartiaG alike, and takes the first address only.
        return ZnalezionaSiedziba{r.text(QStringLiteral("NrGospod")), r.text(QStringLiteral("Wlasciciel")),
                                  r.text(QStringLiteral("MiejscowoscPobr")), r.text(QStringLiteral("NrPosesja"))};
    };
    if (const auto r = stale.first(QStringLiteral("SELECT * FROM Gospodarstwo WHERE NRGOSPOD = ?"), {nrGospod}))
        return zRejestru(*r);
    // 3. The other programme's month, only when its file is there.
    const QString plik = db::SciezkaMiesiaca(inny, kodPiw, data);
    if (db::PlikIstnieje(plik)) {
        const sql::Database g = db::OtworzBaze(plik);
        // The query sets no order, so when the number stands in several batches of that month,
        // which row answers is not fixed.
        if (const auto r = g.first(QStringLiteral("SELECT * FROM PartiaG WHERE NrGospod = ?"), {nrGospod})) return zRejestru(*r);
    }
    return std::nullopt;
}

// A result table left out of this list would keep its rows when their herd seat is deleted.
QStringList TabeleWynikow() {
    return {QStringLiteral("EBB"), QStringLiteral("Br"), QStringLiteral("NZK"), QStringLiteral("ZST"), QStringLiteral("Nos"),
            QStringLiteral("IBRIPV"), QStringLiteral("Q"), QStringLiteral("Par"), QStringLiteral("BrOK")};
}

// Two keys are at work: `partiaG` finds the results and samples, `id` the herd seat's own row.
void UsunSiedzibeZWynikami(const sql::Database& program, qint64 id, qint64 partiaG, bool zProbkami) {
    // All or nothing: a herd seat is never left half deleted, with results whose samples
    // are gone.
    program.transaction([&] {
        if (zProbkami) {
            // The result tables hold the herd seat's number in a column named Partia, whereas
            // Badanie calls it PartiaG.
            for (const QString& t : TabeleWynikow())
                program.exec(QStringLiteral("DELETE FROM %1 WHERE Partia = ?").arg(sql::Database::q(t)), {partiaG});
            program.exec(QStringLiteral("DELETE FROM Badanie WHERE PartiaG = ?"), {partiaG});
        }
        program.exec(QStringLiteral("DELETE FROM PartiaG WHERE %1 = ?").arg(program.id()), {id});
    });
}

}  // namespace tavrel::wspolne
