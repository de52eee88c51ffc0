/*
 * Describes two kinds of record as data and runs one set of list, check, save and delete routines
 * for both. A caller takes a RodzajRekordu from RodzajPerlustracji or RodzajWywozu and hands it to
 * the other functions, which build their captions, messages and SQL from its fields. SprawdzRekord
 * and the counting functions work on typed text alone, while NastepnyNumerRekordu, ZapiszRekord
 * and UsunRekord go to the database. Child rows are tied to their record by its number, not its
 * id, so a renumbering save or a delete touches several tables within one transaction.
 */
#include "programmes/asf/inspections/rekordy_asf14.h"
#include "platform/sql/poprawki.h"

#include "platform/data_wpisana.h"
#include "platform/liczby.h"
#include "platform/errors.h"

#include <limits>

namespace tavrel::asf {

namespace {

// Line break inside a message text: a lone carriage return, without a line feed.
const QString CRRekordu = QStringLiteral("\r");

// Sets each field by hand. The three bool fields have no initializer in RodzajRekordu, so a flag
// left out here would hold an indeterminate value.
RodzajRekordu perlustracja() {
    RodzajRekordu r;
    r.okno = QStringLiteral("FormASF14Perlustracja");
    r.tabela = QStringLiteral("Perlustracja");
    r.kolumnaNr = QStringLiteral("NrPerlustracji");
    r.kolumnaData = QStringLiteral("DataPerlustracji");
    r.poleNr = QStringLiteral("TextNrPerlustracji");
    r.poleData = QStringLiteral("TextDataPerlustracji");
    r.przyciskData = QStringLiteral("ComDataPerlustracji");
    r.podpisNr = QStringLiteral("Numer perlustracji");
    r.podpisData = QStringLiteral("Data perlustracji");
    r.tytulNowy = QStringLiteral("NOWA PERLUSTRACJA");
    r.tytulKorekta = QStringLiteral("KOREKTA PERLUSTRACJI");
    r.podpisDataListy = QStringLiteral("Data Perlustracji");
    r.podpisProbkobrania = QStringLiteral("Próbkobranie");
    // Besides its use as a frame flag, this one adds five columns to the list in KolumnyListy.
    r.oswiadczenie = true;
    r.ubojGospodarczy = false;
    r.infoOstatniNr = true;
    // Each table named here must have a column called like kolumnaNr, because ZapiszRekord and
    // UsunRekord address the child rows by that same name.
    r.tabelePotomne = {QStringLiteral("PerlustracjaProbkobranie"), QStringLiteral("PerlustracjaKontrola"),
                       QStringLiteral("PerlustracjaUchybienia")};
    r.kodPlanu = QStringLiteral("ASF14Perlustracja");
    return r;
}

RodzajRekordu wywoz() {
    RodzajRekordu r;
    r.okno = QStringLiteral("FormASF14Wywoz");
    r.tabela = QStringLiteral("Wywoz");
    r.kolumnaNr = QStringLiteral("NrWywoz");
    r.kolumnaData = QStringLiteral("DataWywoz");
    r.poleNr = QStringLiteral("TextNrWywoz");
    r.poleData = QStringLiteral("TextDataWywoz");
    r.przyciskData = QStringLiteral("ComDataWywoz");
    r.podpisNr = QStringLiteral("Numer ");
    r.podpisData = QStringLiteral("Data");
    r.tytulNowy = QStringLiteral("NOWY WYWÓZ");
    r.tytulKorekta = QStringLiteral("EDYCJA");
    r.podpisDataListy = QStringLiteral("Data");
    r.podpisProbkobrania = QStringLiteral("Próbki");
    r.oswiadczenie = false;
    r.ubojGospodarczy = true;
    r.infoOstatniNr = false;
    // One child table only, so a renumbering or a delete of this kind touches at most two tables.
    r.tabelePotomne = {QStringLiteral("WywozProbkobranie")};
    r.kodPlanu = QStringLiteral("ASF14Wywoz");
    return r;
}

// A whole number a text reads as, rounded as the program rounds; nothing for no number.
std::optional<qint64> liczbaCala(const QString& tekst) { return CalkowitaWpisana(tekst.trimmed(), Gramatyka::ZWykladnikiem); }

}  // namespace

// The static local is built on the first call and lives until the program ends, so callers may
// keep the reference.
const RodzajRekordu& RodzajPerlustracji() {
    static const RodzajRekordu r = perlustracja();
    return r;
}
const RodzajRekordu& RodzajWywozu() {
    static const RodzajRekordu r = wywoz();
    return r;
}

// The first 21 pairs are common to both kinds. With oswiadczenie set, 4 + 2 + 1 + 1 more follow,
// which makes 29; without it 2 + 1 follow, which makes 24.
QList<std::pair<QString, QString>> KolumnyListy(const RodzajRekordu& r) {
    QList<std::pair<QString, QString>> k{
        {QStringLiteral("LP"), r.kolumnaNr},
        {r.podpisDataListy, r.kolumnaData},
        {QStringLiteral("Nr gospodarstwa"), QStringLiteral("NRGOSPOD")},
        {QStringLiteral("Imię właściciela"), QStringLiteral("WlascicielImie")},
        {QStringLiteral("Nazwisko właściciela"), QStringLiteral("WlascicielNazwisko")},
        {QStringLiteral("Gmina"), QStringLiteral("SiedzibaGmina")},
        {QStringLiteral("Miejscowość"), QStringLiteral("SiedzibaMiejscowosc")},
        {QStringLiteral("Ulica"), QStringLiteral("SiedzibaUlica")},
        {QStringLiteral("Nr posesji"), QStringLiteral("SiedzibaNrPosesji")},
        {QStringLiteral("Nr budynku"), QStringLiteral("SiedzibaNrBudynku")},
        {QStringLiteral("Liczba Loch"), QStringLiteral("LiczbaLoch")},
        {QStringLiteral("Liczba Tuczników"), QStringLiteral("LiczbaTucznikow")},
        {QStringLiteral("Liczba Prosiąt"), QStringLiteral("LiczbaProsiat")},
        {QStringLiteral("Liczba Warchlaków"), QStringLiteral("LiczbaWarchlakow")},
        {QStringLiteral("Liczba Knurów"), QStringLiteral("LiczbaKnurow")},
        {QStringLiteral("Liczba Świń"), QStringLiteral("LiczbaSwin")},
        {QStringLiteral("Liczba Bydła"), QStringLiteral("LiczbaBydla")},
        {QStringLiteral("Liczba Owiec"), QStringLiteral("LiczbaOwiec")},
        {QStringLiteral("Liczba Kóz"), QStringLiteral("LiczbaKoz")},
        {QStringLiteral("Liczba Koni"), QStringLiteral("LiczbaKoni")},
        {QStringLiteral("Liczba Inne"), QStringLiteral("LiczbaInne")}};
    // These four stand before the sampling columns and the fifth column of the same flag after
    // them, hence the second test of oswiadczenie below.
    if (r.oswiadczenie)
        k << std::pair{QStringLiteral("Decyzja Komisji"), QStringLiteral("DecyzjaKomisji")}
          << std::pair{QStringLiteral("Oświadczenie"), QStringLiteral("Oswiadczenie")}
          << std::pair{QStringLiteral("Kontrola"), QStringLiteral("Kontrola")}
          << std::pair{QStringLiteral("Uchybienia"), QStringLiteral("KontrolaUchybienia")};
    k << std::pair{QStringLiteral("Próbkobranie"), QStringLiteral("Probkobranie")}
      << std::pair{QStringLiteral("Prób do pobrania"), QStringLiteral("DoPobrania")};
    if (r.oswiadczenie) k << std::pair{QStringLiteral("Rozporządzenia"), QStringLiteral("Rozporzadzenia")};
    k << std::pair{QStringLiteral("Uwagi"), QStringLiteral("Uwagi")};
    return k;
}

// The second name of a pair is a column of the record table and also occurs in KolumnyListy, so a
// renamed column has to change in both places.
const QList<std::pair<QString, QString>>& PolaLiczb() {
    static const QList<std::pair<QString, QString>> p{
        {QStringLiteral("TextLiczbaLoch"), QStringLiteral("LiczbaLoch")},
        {QStringLiteral("TextLiczbaTucznikow"), QStringLiteral("LiczbaTucznikow")},
        {QStringLiteral("TextLiczbaProsiat"), QStringLiteral("LiczbaProsiat")},
        {QStringLiteral("TextLiczbaWarchlakow"), QStringLiteral("LiczbaWarchlakow")},
        {QStringLiteral("TextLiczbaKnurow"), QStringLiteral("LiczbaKnurow")},
        {QStringLiteral("TextLiczbaSwin"), QStringLiteral("LiczbaSwin")},
        {QStringLiteral("TextLiczbaBydla"), QStringLiteral("LiczbaBydla")},
        {QStringLiteral("TextLiczbaOwiec"), QStringLiteral("LiczbaOwiec")},
        {QStringLiteral("TextLiczbaKoz"), QStringLiteral("LiczbaKoz")},
        {QStringLiteral("TextLiczbaKoni"), QStringLiteral("LiczbaKoni")},
        {QStringLiteral("TextLiczbaInne"), QStringLiteral("LiczbaInne")}};
    return p;
}

// Zero and negative numbers are stored as they are; only text that reads as no number becomes
// Null. That differs from WartoscDoPobrania, where 0 becomes Null too.
QVariant WartoscLiczby(const QString& tekst) {
    const auto n = liczbaCala(tekst);
    if (!n) return QVariant();
    // The range is tested on the 64-bit value, before the cast below could cut it: 2147483647
    // passes, 2147483648 throws.
    if (*n > std::numeric_limits<qint32>::max() || *n < std::numeric_limits<qint32>::min())
        throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie: ") + tekst.trimmed());
    return QVariant(qint32(*n));
}

QVariant WartoscDoPobrania(const QString& tekst) {
    const auto n = liczbaCala(tekst);
    // The sign is tested before the upper limit, so a large negative number gives Null and does
    // not throw.
    if (!n || *n <= 0) return QVariant();
    // 32767 is the largest 16-bit signed value; 32768 already throws.
    if (*n > 32767) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie: ") + tekst.trimmed());
    return QVariant(int(*n));
}

// Adds in 64 bits, so five large boxes do not overflow the sum. The boxes "2", "", "10", "0", "1"
// give "13", while five zeros give an empty text and not "0".
QString LiczSwinie(const QStringList& piecKategorii) {
    qint64 suma = 0;
    bool dodatnia = false;
    for (const QString& t : piecKategorii) {
        const qint64 n = liczbaCala(t).value_or(0);
        // Remembers whether a single box was above 0; the sum itself does not decide whether a
        // total is shown.
        dodatnia = dodatnia || n > 0;
        suma += n;
    }
    return dodatnia ? QString::number(suma) : QString();
}

// Looks up the first row whose upper bound is not below the total. A total of 60 passes the bounds
// 10, 25 and 50 and stops at 75, which gives 25 for "Normalne" and 45 for "Intensywne".
std::optional<int> LiczDoPobrania(qint64 ogolem, const QString& tryb) {
    // Comes before the test of the mode, so a total of 0 gives nothing even with an unknown mode.
    if (ogolem == 0) return std::nullopt;
    struct Przedzial {
        qint64 do_;
        int normalne, intensywne;
    };
    // Each row holds an inclusive upper bound, then the normal and the intensive number. The rows
    // must stay in ascending order, since the search takes the first match: 10 still gives 4, 11
    // gives 8. The last bound is the largest qint64, so each total above 1000 finds a row.
    static const Przedzial tabela[] = {{10, 4, 10},   {25, 8, 24},   {50, 23, 45},   {75, 25, 45},
                                       {100, 26, 45}, {500, 29, 57}, {1000, 30, 58}, {std::numeric_limits<qint64>::max(), 30, 60}};
    const bool normalne = tryb == QLatin1String("Normalne");
    if (ogolem < 0 || (!normalne && tryb != QLatin1String("Intensywne"))) return 0;
    for (const Przedzial& p : tabela)
        if (ogolem <= p.do_) return normalne ? p.normalne : p.intensywne;
    return 0;
}

// Returns the first refusal only, together with the name of the box it concerns; an empty result
// means that the three checks passed.
std::optional<Odmowa> SprawdzRekord(const RodzajRekordu& r, const QString& uwagi, const QString& data,
                                             const QString& nr) {
    if (uwagi.contains(u';'))
        return OdmowaInformacja(1, QStringLiteral("W polu uwagi nie może znajdować się średnik!") + CRRekordu +
                                       QStringLiteral("Popraw!"),
                                QStringLiteral("TextUwagi"));
    if (!DataPola(data))
        return OdmowaInformacja(2, QStringLiteral("Wybierz datę!"), r.poleData);
    // The number is the key of the record's child rows: only a whole number is stored.
    const auto n = liczbaCala(nr);
    // The number written back must equal the typed text, so "007" is refused although its value
    // would be 7. The limits keep the number within 32 bits.
    if (!n || QString::number(*n) != nr.trimmed() || *n > std::numeric_limits<qint32>::max() ||
        *n < std::numeric_limits<qint32>::min())
        return Odmowa{3, msg::Box{QStringLiteral("Powiadom programistę!"),
                                           QStringLiteral("Nieprawidłowy numer. Popraw!"), msg::Icon::Warning},
                               r.poleNr, false};
    return std::nullopt;
}

// Only builds the box. ZapiszRekord reports a taken number by an empty result and shows nothing
// itself.
msg::Box OstrzezenieNumeru(const RodzajRekordu& r, const QString& nrTekst) {
    return msg::Box{QStringLiteral("KONTROLA POPRAWNOŚCI"),
                    QStringLiteral("Numer ") + r.kolumnaNr + QStringLiteral(": ") + nrTekst +
                        QStringLiteral(" już istnieje! Popraw!"),
                    msg::Icon::Warning};
}

// Gaps are not filled: the numbers 1, 2 and 9 give 10. The result is a proposal, and ZapiszRekord
// checks the number again when it writes.
std::optional<qint64> NastepnyNumerRekordu(const sql::Database& baza, const RodzajRekordu& r) {
    // The highest number of the table (rows without a number sort after the numbered ones):
    // only a table whose rows all lack a number gives no proposal.
    const auto w = baza.first(QStringLiteral("SELECT count(*) AS ile, max(") + r.kolumnaNr +
                              QStringLiteral(") AS nr FROM ") + sql::Database::q(r.tabela));
    // max() is Null both for an empty table and for one whose rows lack numbers, so the row count
    // has to tell the two apart.
    if (!w || w->value(QStringLiteral("ile")).toLongLong() == 0) return 1;
    const QVariant v = w->value(QStringLiteral("nr"));
    if (v.isNull()) return std::nullopt;
    return v.toLongLong() + 1;
}

// Takes wartosci by value because the number is put into the map before the write.
std::optional<qint64> ZapiszRekord(const sql::Database& baza, const RodzajRekordu& r, QVariantMap wartosci, qint64 nr,
                                   qint64 id) {
    const QString t = sql::Database::q(r.tabela);
    // Stays empty on each early return inside the lambda; a return there leaves only the lambda,
    // and this variable carries the outcome to the caller.
    std::optional<qint64> wynik;
    baza.transaction([&] {
        const bool nowy = id < 0;
        std::optional<sql::Row> stary;
        if (!nowy) {
            stary = baza.first(QStringLiteral("SELECT ") + r.kolumnaNr + QStringLiteral(" AS nr FROM ") + t +
                                   QStringLiteral(" WHERE ") + baza.id() + QStringLiteral(" = ?"),
                               {id});
            // a record gone is refused as every correction is, by the correction's save
            if (!stary) {
                sql::ZapiszPoprawke(baza, r.tabela, id, wartosci);
                return;
            }
        }
        // Null for a new record and also for a stored one that has no number yet; both count as a
        // change of number below.
        const QVariant poprzedni = stary ? stary->value(QStringLiteral("nr")) : QVariant();
        // A correction that keeps its number is not looked up (rows of older data may share it).
        const bool zmiana = nowy || poprzedni.isNull() || poprzedni.toLongLong() != nr;
        // The extra condition and its value in ja belong together: either both are there or
        // neither. It keeps a corrected record from being found as its own duplicate.
        const QString inny = nowy ? QString() : QStringLiteral(" AND ") + baza.id() + QStringLiteral(" <> ?");
        const QVariantList ja = nowy ? QVariantList{} : QVariantList{id};
        // The values follow the order of the question marks, number first and id second. Number 12
        // on record 5 is looked up with {12, 5}, on a new record with {12}.
        if (zmiana && baza.first(QStringLiteral("SELECT 1 AS j FROM ") + t + QStringLiteral(" WHERE ") + r.kolumnaNr +
                                     QStringLiteral(" = ?") + inny,
                                 QVariantList{nr} + ja))
            return;
        // Replaces a number the caller may have put into the map, so the number checked is the one
        // written.
        wartosci.insert(r.kolumnaNr, nr);
        if (nowy) {
            wynik = baza.insert(r.tabela, wartosci);
            return;
        }
        // The record is written before its child rows. Changing number 4 to 9 then sets 9 in the
        // rows of tabelePotomne that carry 4; a record that had no number has no child rows to
        // move.
        sql::ZapiszPoprawke(baza, r.tabela, id, wartosci);
        // A renumbered record keeps its samples, controls and shortcomings.
        if (!poprzedni.isNull() && poprzedni.toLongLong() != nr)
            for (const QString& p : r.tabelePotomne)
                baza.exec(QStringLiteral("UPDATE ") + sql::Database::q(p) + QStringLiteral(" SET ") + r.kolumnaNr +
                              QStringLiteral(" = ? WHERE ") + r.kolumnaNr + QStringLiteral(" = ?"),
                          {nr, poprzedni});
        // Reached only by a correction that was written; a new record has already returned with
        // the id from the insert.
        wynik = id;
    });
    return wynik;
}

void UsunRekord(const sql::Database& baza, const RodzajRekordu& r, qint64 id) {
    const QString t = sql::Database::q(r.tabela);
    baza.transaction([&] {
        // The number must be read before the delete, since it is the only link to the child rows
        // and is gone with the row.
        const auto w = baza.first(QStringLiteral("SELECT ") + r.kolumnaNr + QStringLiteral(" AS nr FROM ") + t +
                                      QStringLiteral(" WHERE ") + baza.id() + QStringLiteral(" = ?"),
                                  {id});
        // With no such record nothing is deleted and the caller is not told.
        if (!w) return;
        const QVariant nr = w->value(QStringLiteral("nr"));
        baza.exec(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE ") + baza.id() + QStringLiteral(" = ?"), {id});
        // Child rows go with their record, unless another record still carries the number.
        if (nr.isNull()) return;
        // Runs after the delete, so the record's own row cannot match and no condition on the id
        // is needed. If two records carry number 7, deleting the first leaves the child rows, and
        // deleting the second removes them.
        if (baza.first(QStringLiteral("SELECT 1 AS j FROM ") + t + QStringLiteral(" WHERE ") + r.kolumnaNr +
                           QStringLiteral(" = ?"),
                       {nr}))
            return;
        for (const QString& p : r.tabelePotomne)
            baza.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(p) + QStringLiteral(" WHERE ") + r.kolumnaNr +
                          QStringLiteral(" = ?"),
                      {nr});
    });
}

// The separators are fixed, so an empty part leaves its spaces behind: place "Wola", no street and
// number 5 give "Wola", two spaces and "5".
QString LiniaWlasciciela(const sql::Row& w) {
    auto t = [&](const char* k) { return w.text(QString::fromLatin1(k)); };
    return t("WlascicielImie") + QStringLiteral(" ") + t("WlascicielNazwisko") + QStringLiteral(", ") +
           t("SiedzibaMiejscowosc") + QStringLiteral(" ") + t("SiedzibaUlica") + QStringLiteral(" ") + t("SiedzibaNrPosesji");
}

}  // namespace tavrel::asf
