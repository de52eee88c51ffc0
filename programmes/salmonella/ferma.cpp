/*
 * Checks a farm's texts, writes its row, deletes the farm with its dependent rows and recounts its
 * totals from its flocks. The texts go through SprawdzFerme before ZapiszFerme, because the write
 * repeats none of those checks; an empty result from it is the case that OdmowaWni puts into
 * words. The figure table of Wskazniki is shared by the number checks, the write and the recount,
 * so a change to it reaches all three. Nothing is kept in memory between calls: the state is in
 * the database, and each function that changes several rows or reads before it writes does so in
 * one transaction.
 */
#include "programmes/salmonella/ferma.h"
#include "platform/sql/poprawki.h"

#include "db/indeksy.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/wartosci_pol.h"

namespace tavrel::salmonella {


namespace {

const QString T_FERMA = QStringLiteral("Ferma");

// The columns ZapiszFerme copies exactly as typed. RodzajStada and LiniaProdukcyjna are left out
// because they are written trimmed, and the number columns because they are converted. A new text
// column has to be added here to be stored. A column missing from the given texts is still
// written, as an empty text.
const QStringList& kolumnyTekstowe() {
    static const QStringList k{
        QStringLiteral("WNI"),          QStringLiteral("Nazwisko"),         QStringLiteral("Imie"),
        QStringLiteral("Miejscowosc"),  QStringLiteral("Ulica"),            QStringLiteral("KodPocztowy"),
        QStringLiteral("Poczta"),       QStringLiteral("Gmina"),            QStringLiteral("FermaMiejscowosc"),
        QStringLiteral("FermaUlica"),   QStringLiteral("FermaKodPocztowy"), QStringLiteral("FermaPoczta"),
        QStringLiteral("FermaGmina"),   QStringLiteral("NrGeodezyjnyDzialki"),
        QStringLiteral("JednorazowaObsadaPowyzej40000Ptakow"),              QStringLiteral("ZezwolenieZintegrowane"),
        QStringLiteral("NazwaPodmiotu"), QStringLiteral("GPSszerokosc"),    QStringLiteral("GPSdlugosc"),
        QStringLiteral("Uwagi")};
    return k;
}

}  // namespace

// The separator stands between lines only: two lines give "a\rb", and an empty list gives an empty
// text.
QString WierszeKomunikatu(const QStringList& l) { return l.join(u'\r'); }

// Only the first row's names depend on the category; the other eight are fixed. The order matters
// to SprawdzFerme, which reports the first faulty number it meets. The names are joined into SQL
// by LiczStada and PrzeliczFerme, so they must stay plain column names.
QList<Wskaznik> Wskazniki(const Kategoria& k) {
    return {
        {k.kolumnaStadFermy(), k.kolumnaStadaObjetego(), true},
        {QStringLiteral("PtakowWStadachWDniuWstawienia"), QStringLiteral("PtakowWStadzieWDniuWstawienia"), false},
        {QStringLiteral("StadWOdchowieObjetychProgramem"), QStringLiteral("StadoWOdchowieObjeteProgramem"), true},
        {QStringLiteral("PtakowWStadachWOdchowieWDniuWstawienia"), QStringLiteral("PtakowWStadzieWOdchowieWDniuWstawienia"),
         false},
        {QStringLiteral("StadNieObjetychProgramem"), QStringLiteral("StadoNieObjeteProgramem"), true},
        {QStringLiteral("PtakowWStadachNieObjetychProgramem"), QStringLiteral("PtakowWStadzieNieObjetychProgramem"), false},
        {QStringLiteral("StadZbadanychWRamachBadanWlascicielskich"), QStringLiteral("StadoZbadaneWRamachBadanWlascicielskich"),
         true},
        {QStringLiteral("StadZbadanychWRamachBadanUrzedowych"), QStringLiteral("StadoZbadaneWRamachBadanUrzedowych"), true},
        {QStringLiteral("StadZbadanychWRamachBadanWlascicielskichIUrzedowych"),
         QStringLiteral("StadoZbadaneWRamachBadanWlascicielskichIUrzedowych"), true},
    };
}

// The rule is a prefix and the column name, "Nazwisko" giving "TextNazwisko"; the exceptions come
// first. An unknown column is not detected and gets the "Text" prefix too.
QString KontrolkaFermy(const QString& kolumna) {
    if (kolumna == QLatin1String("KodPocztowy")) return QStringLiteral("MEBKodPoczt");
    if (kolumna == QLatin1String("FermaKodPocztowy")) return QStringLiteral("MEBFermaKodPoczt");
    if (kolumna == QLatin1String("RodzajStada") || kolumna == QLatin1String("LiniaProdukcyjna") ||
        kolumna == QLatin1String("JednorazowaObsadaPowyzej40000Ptakow") || kolumna == QLatin1String("ZezwolenieZintegrowane"))
        return QStringLiteral("Combo") + kolumna;
    // Both adult-flock columns are shown by one box.
    if (kolumna == QLatin1String("StadObjetychProgramem")) return QStringLiteral("TextStadDoroslychObjetychProgramem");
    return QStringLiteral("Text") + kolumna;
}

// An empty box passes, since a number may be left out. The text is not trimmed first, so a single
// space does not count as empty and goes on to the number test.
std::optional<Odmowa> SprPoleLiczbowe(const QString& tekst, const QString& pole) {
    if (tekst.isEmpty() || wspolne::CzyLiczba(tekst, Gramatyka::ZWykladnikiem)) return std::nullopt;
    return OdmowaZwykla(5, WierszeKomunikatu({QStringLiteral("Nieprawidłowa wartość liczbowa!"), QStringLiteral("Popraw!")}),
                        pole);
}

// Stops at the first refusal, so the order of the checks decides which message is shown. A missing
// column reads as an empty text. No database is at hand here, which is why a WNI already in use is
// found only during the write.
std::optional<Odmowa> SprawdzFerme(const Kategoria& k, const PolaFermy& p) {
    const QString wni = p.value(QStringLiteral("WNI"));
    const QString wniPole = QStringLiteral("TextWNI");
    // The space belongs to the prefix and case counts: "PL 12345678" passes, while "PL12345678"
    // and "pl 12345678" are refused.
    if (k.hodowlana && !wni.startsWith(QLatin1String("PL ")))
        return OdmowaInformacja(
            1,
            WierszeKomunikatu({QStringLiteral("Dla pozycji: indyki hodowlane oraz kury hodowlane"),
                   QStringLiteral("w polu Weterynaryjny Numer Identyfikacyjny pierwsze 3 znaki "),
                   QStringLiteral("powinny składać się z PL(spacja) np. PL 12345678"), QStringLiteral("Popraw!")}),
            wniPole);
    // Here the prefix is tested without the space, so both "PL 12345678" and "PL12345678" are
    // refused.
    if (!k.hodowlana && wni.startsWith(QLatin1String("PL")))
        return OdmowaInformacja(
            1,
            WierszeKomunikatu({QStringLiteral("Dla pozycji : indyki rzeźne, kury nioski oraz kury brojlery"),
                   QStringLiteral("do pola Weterynaryjny Numer Identyfikacyjny wprowadź tylko cyfry"),
                   QStringLiteral(" (bez PL) np. 12345678"), QStringLiteral("Popraw!")}),
            wniPole);
    // Trimmed as in the write, so a choice of spaces alone counts as empty in both places.
    const QString rodzaj = p.value(QStringLiteral("RodzajStada")).trimmed();
    const QString rodzajPole = QStringLiteral("ComboRodzajStada");
    // The category's own list decides both cases: with an empty list a value is refused, with a
    // filled one a missing value is.
    if (k.rodzajeStada.isEmpty() && !rodzaj.isEmpty())
        return OdmowaInformacja(2,
                                WierszeKomunikatu({QStringLiteral("Wartość listy Rodzaj stada dla kur niosek powinna być pusta!"),
                                       QStringLiteral("Usuń zawartość listy: Rodzaj stada!")}),
                                rodzajPole);
    if (!k.rodzajeStada.isEmpty() && rodzaj.isEmpty())
        return OdmowaInformacja(2, QStringLiteral("Wybierz rodzaj stada!"), rodzajPole);
    const QString linia = p.value(QStringLiteral("LiniaProdukcyjna")).trimmed();
    const QString liniaPole = QStringLiteral("ComboLiniaProdukcyjna");
    if (k.hodowlana && linia.isEmpty())
        return OdmowaInformacja(3, QStringLiteral("Wybierz linię produkcyjną!"), liniaPole);
    if (!k.hodowlana && !linia.isEmpty())
        return OdmowaInformacja(
            3,
            WierszeKomunikatu({QStringLiteral("Linię produkcyjną należy uzupełnić tylko dla kur hodowlanych!"),
                   QStringLiteral("Dla pozostałych wartość pola powinna być pusta!"),
                   QStringLiteral("Usuń zawartość listy: Linia produkcyjna!")}),
            liniaPole);
    // These two boxes must be truly empty: "0" is refused as well. The test precedes the number
    // check, so "abc" in one of them gives refusal 4, not 5.
    if (k.kod == QLatin1String("KB")) {
        const QList<std::pair<QString, QString>> odchow{
            {QStringLiteral("StadWOdchowieObjetychProgramem"), QStringLiteral("Liczba stad w odchowie objętych programem")},
            {QStringLiteral("PtakowWStadachWOdchowieWDniuWstawienia"),
             QStringLiteral("Liczba ptaków w stadach w odchowie w dniu wstawienia na podstawie faktury")}};
        for (const auto& [kol, podpis] : odchow)
            if (!p.value(kol).isEmpty())
                return OdmowaInformacja(
                    4,
                    WierszeKomunikatu({QStringLiteral("W przypadku kur brojlerów pole '") + podpis +
                               QStringLiteral("' musi być puste!"),
                           QStringLiteral("Usuń zawartość tego pola!")}),
                    KontrolkaFermy(kol));
    }
    // LiczbaKurnikow is added by hand because it is no flock figure and so has no row in the
    // table.
    QStringList liczbowe;
    for (const Wskaznik& w : Wskazniki(k)) liczbowe << w.kolumnaFermy;
    liczbowe << QStringLiteral("LiczbaKurnikow");
    for (const QString& kol : liczbowe)
        if (auto o = SprPoleLiczbowe(p.value(kol), KontrolkaFermy(kol))) return o;
    return std::nullopt;
}

// Number 6 follows the numbers 1 to 5 given out by SprawdzFerme.
Odmowa OdmowaWni(const QString& wni) {
    Odmowa o;
    o.numer = 6;
    o.okno = msg::Box{QString(), QStringLiteral("WNI: ") + wni + QStringLiteral(" już istnieje.\r\nPopraw!"),
                      msg::Icon::Warning};
    o.pole = QStringLiteral("TextWNI");
    return o;
}

std::optional<qint64> ZapiszFerme(const sql::Database& b, const Kategoria& k, const PolaFermy& p,
                                  std::optional<qint64> id) {
    QVariantMap w;
    for (const QString& kol : kolumnyTekstowe()) w.insert(kol, p.value(kol));
    w.insert(QStringLiteral("RodzajStada"), p.value(QStringLiteral("RodzajStada")).trimmed());
    w.insert(QStringLiteral("LiniaProdukcyjna"), p.value(QStringLiteral("LiniaProdukcyjna")).trimmed());
    // The class and subclass come from the category, not from the texts, so editing a farm also
    // writes it into category `k`.
    w.insert(QStringLiteral("Klasa"), k.klasa);
    w.insert(QStringLiteral("Podklasa"), k.podklasa);
    // The figures are stored as the boxes hold them, not counted; PrzeliczFerme is what replaces
    // them with totals from the flocks.
    for (const Wskaznik& s : Wskazniki(k)) w.insert(s.kolumnaFermy, wspolne::LiczbaLubNull(p.value(s.kolumnaFermy)));
    w.insert(QStringLiteral("LiczbaKurnikow"), wspolne::LiczbaLubNull(p.value(QStringLiteral("LiczbaKurnikow"))));
    std::optional<qint64> wynik;
    b.transaction([&] {
        // The return below leaves only the lambda: nothing has been written and `wynik` is still
        // empty, which tells the caller that the WNI is taken.
        if (!id) {
            // The WNI is passed as a value: a quote in it cannot change the query.
            if (b.first(QStringLiteral("SELECT IdFerma FROM Ferma WHERE WNI = ?"), {p.value(QStringLiteral("WNI"))}))
                return;
            // max gives Null for an empty table, hence 1 for the first farm; with 41 as the
            // highest the new farm gets 42. Once the farm with the highest number is deleted, that
            // number is given out again.
            const QVariant max = b.scalar(QStringLiteral("SELECT max(IdFerma) FROM Ferma"));
            const qint64 nowy = max.isNull() ? 1 : max.toLongLong() + 1;
            // The key joins the values only for a new farm; an edit leaves it out and uses it just
            // to find the row.
            w.insert(QStringLiteral("IdFerma"), nowy);
            b.insert(T_FERMA, w);
            wynik = nowy;
        } else {
            ZmienWiersz(b, T_FERMA, QStringLiteral("IdFerma"), *id, w);
            wynik = id;
        }
    });
    return wynik;
}

void ZmienWiersz(const sql::Database& b, const QString& tabela, const QString& klucz, qint64 wartosc,
                 const QVariantMap& w) {
    sql::ZapiszPoprawkeWedlug(b, tabela, klucz, wartosc, w);
}

// Only asks; the deletion is left to UsunFerme, which asks nothing itself. The first No ends the
// questions. A farm with flocks but no tests gets two questions, one with both gets three.
bool PytaniaUsunieciaFermy(const sql::Database& b, qint64 idFerma) {
    const QString tytul = QStringLiteral("USUWANIE!");
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną fermę?"), tytul)) return false;
    const QString nr = QString::number(idFerma);
    if (b.scalar(QStringLiteral("SELECT count(*) FROM Stado WHERE IdFerma = ?"), {idFerma}).toLongLong() > 0 &&
        !Pytanie(QStringLiteral("Ferma nr: ") + nr + QStringLiteral(" posiada przypisane stada!\r") +
                     QStringLiteral("Czy na pewno usunąć fermę oraz przypisane stada i badania?"),
                 tytul))
        return false;
    if (b.scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE IdFerma = ?"), {idFerma}).toLongLong() > 0 &&
        !Pytanie(QStringLiteral("Ferma nr: ") + nr + QStringLiteral(" posiada przypisane badania!\r") +
                     QStringLiteral("Czy na pewno usunąć również badania tej fermy?"),
                 tytul))
        return false;
    return true;
}

void UsunFerme(const sql::Database& b, qint64 idFerma) {
    b.transaction([&] {
        // The dependent rows go before the farm's own. All three tables must be cleared, because
        // ZapiszFerme may reuse the number and leftover rows would then belong to the new farm.
        for (const QString& t : {QStringLiteral("Badanie"), QStringLiteral("Stado"), QStringLiteral("Kurnik"), T_FERMA})
            b.exec(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE IdFerma = ?"), {idFerma});
    });
}

qint64 LiczStada(const sql::Database& b, qint64 idFerma, const QString& kolumna, bool flaga) {
    // The column name comes from the figure table, never from input.
    if (!flaga) {
        // The sum skips Nulls: 1200, Null and 800 give 2000. It is itself Null when there are no
        // flocks or no figures, which becomes 0 here.
        const QVariant v =
            b.scalar(QStringLiteral("SELECT sum(") + kolumna + QStringLiteral(") FROM Stado WHERE IdFerma = ?"), {idFerma});
        return v.isNull() ? 0 : v.toLongLong();
    }
    // Exactly "tak", whatever collation the engine compares texts with: "Tak" and " tak"
    // are not counted.
    qint64 n = 0;
    // The alias lets the row be read under one name whichever column is counted. Values "tak",
    // "nie", "tak" and Null count 2.
    for (const sql::Row& r : b.select(QStringLiteral("SELECT ") + kolumna +
                                          QStringLiteral(" AS Flaga FROM Stado WHERE IdFerma = ? AND ") + kolumna +
                                          QStringLiteral(" IS NOT NULL"),
                                      {idFerma}))
        if (r.text(QStringLiteral("Flaga")) == QLatin1String("tak")) ++n;
    return n;
}

QMap<QString, qint64> PrzeliczFerme(const sql::Database& b, const Kategoria& k, qint64 idFerma) {
    QMap<QString, qint64> sumy;
    b.transaction([&] {
        // Without flocks the nine queries are skipped and each total is 0.
        const bool saStada = b.scalar(QStringLiteral("SELECT count(*) FROM Stado WHERE IdFerma = ?"), {idFerma}).toLongLong() > 0;
        QStringList ustaw;
        QVariantList par;
        for (const Wskaznik& w : Wskazniki(k)) {
            const qint64 s = saStada ? LiczStada(b, idFerma, w.kolumnaStada, w.flaga) : 0;
            sumy.insert(w.kolumnaFermy, s);
            ustaw << w.kolumnaFermy + QStringLiteral(" = ?");
            // The row and the returned map differ here: a total of 0 is stored as Null but
            // returned as 0. The value must be added in step with its "= ?" above, as the
            // parameters are bound by position.
            par << (s > 0 ? QVariant(s) : QVariant());
        }
        // Last, because the WHERE placeholder follows those of the SET list.
        par << idFerma;
        b.exec(QStringLiteral("UPDATE Ferma SET ") + ustaw.join(QStringLiteral(", ")) + QStringLiteral(" WHERE IdFerma = ?"),
               par);
    });
    return sumy;
}

void IndeksySalmonelli(const sql::Database& b) {
    db::Indeks(b, QStringLiteral("Stado"), QStringLiteral("IdFerma"));
    db::Indeks(b, QStringLiteral("Kurnik"), QStringLiteral("IdFerma"));
    // With IdFerma leading, the index also serves searches by farm alone, such as the count and
    // the delete above; another column in front would lose that.
    db::Indeks(b, QStringLiteral("Badanie"), QStringLiteral("IdFerma, Kurnik, KolejneStado, Rok"));
}

}  // namespace tavrel::salmonella
