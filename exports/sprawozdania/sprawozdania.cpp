/*
 * Declares the four monthly report tables as data and drives the rest of the code from those
 * declarations: new rows, edit boxes, running totals, the completeness check and the lines of the
 * report files. Box texts travel as lists in the order of a report's counts, so one index picks
 * the box, its caption, its measure and its database field. A text is checked first and then
 * turned into stored values, because the conversion itself does not report a refused text.
 * Carrying over and summing read rows from month files and hand back box texts, messages and a
 * caught error, leaving the saving to the caller. The declarations are built once and shared by
 * reference, and their field lists also fix how a finished file line is described later.
 */
#include "exports/sprawozdania/sprawozdania.h"

#include "core/exchange/linie.h"
#include "db/kolumny.h"
#include "db/maszyneria.h"
#include "db/naglowki.h"
#include "platform/liczby.h"
#include "platform/nazwy_miesiecy.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace tavrel::sprawozdania {

namespace {

// These four open the field list of each report. OpisyLiniiPliku relies on "Typ" being first: with
// the marker in front it is field 1 of a line, and the description prints it from there.
const QStringList PolaNaglowkaPliku{QStringLiteral("Typ"), QStringLiteral("MC"), QStringLiteral("KodPIW"),
                           QStringLiteral("NazPowiat")};

// Used where a file line carries the counts in column order. Reports whose line has another order
// or fewer counts spell their fields out instead, so reordering `liczby` changes the file of the
// reports that call this.
QStringList pola(const QList<Liczba>& l) {
    QStringList p;
    for (const Liczba& x : l) p << x.pole;
    return p;
}

// A report's naming: its table, the file line's marker, its name and menu in the messages.
Raport nowy(const char* tabela, const char* znacznik, const char* nazwa, const char* menu) {
    // The table and the marker are read as Latin-1 and so must stay within it. The names go
    // through UTF-8 because they may carry Polish letters, as in "Stały monitoring".
    Raport r;
    r.tabela = QString::fromLatin1(tabela);
    r.znacznik = QString::fromLatin1(znacznik);
    r.nazwa = QString::fromUtf8(nazwa);
    r.menu = QString::fromUtf8(menu);
    return r;
}

// Keyed by three rounds, so an empty month gets six rows: "MC" for 1, 2 and 3, then "NARASTAJĄCO"
// for 1, 2 and 3. The group caption stands on the leftmost column of its group only, and
// PodpisPola depends on that when it names a box.
Raport badanieZwalczanie() {
    Raport r = nowy("BadanieZwalczanie", "BADANIEZWALCZANIE", "Badanie/Zwalczanie", "Szczepienia");
    r.klucz = QStringLiteral("Probobranie");
    r.noweKlucze = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    r.liczby = {
        {"PrzewidzianoLiSt", "Przewidziano do zbadania *", "liczba stad", "Przewidziano liczba stad", "3"},
        {"PrzewidzianoOgLiZw", "", "ogólna liczba zwierząt", "Przewidziano ogólna liczba zwierząt", "4"},
        {"PrzewidzianoLiZwDoZb", "", "liczba zwierząt do zbadania", "Przewidziano liczba zwierząt do zbadania", "5"},
        {"ZbadanoLiSt", "Zbadano **", "liczba stad", "Zbadano liczba stad", "6"},
        {"ZbadanoOgLiZw", "", "ogólna liczba zwierząt", "Zbadano ogólna liczba zwierząt", "7"},
        {"ZbadanoLiZwZb", "", "liczba zwierząt zbadanych", "Zbadano liczba zwierząt zbadanych", "8"},
        {"DodatniLiStZakazonych", "Dodatni wynik badania **", "liczba stad zakaż -onych", "Dodatni wynik lista stad zakażonych", "9"},
        {"DodatniOgLiZw", "", "ogólna liczba zwierząt", "Dodatni wynik ogólna liczba zwierząt", "10"},
        {"DodatniLiZwZWynikiemDod", "", "liczba zwierząt z wynikiem „+”", "Dodatni wynik liczba zwierząt z wynikiem „+”", "11"},
        {"ZaszczepionoLiSt", "Zaszczepiono **", "liczba stad", "Zaszczepiono liczba stad", "12"},
        {"ZaszczepionoLiZw", "", "liczba zwierząt", "Zaszczepiono liczba zwierząt", "13"},
        {"UbitoZabitoLiSt", "Ubito/zabito **", "liczba stad", "Ubito/Zabito liczba stad", "14"},
        {"UbitoZabitoLiZwUbitych", "", "liczba zwierząt ubitych", "Ubito/Zabito liczba zwierząt ubitych", "15"},
        {"UbitoZabitoLiZwZabitych", "", "liczba zwierząt zabitych", "Ubito/Zabito liczba zwierząt zabitych", "16"},
    };
    // The three "Przewidziano" counts are a plan, not something that adds up over months. A
    // cumulative row takes them from the current month, and adding starts at index 3, ZbadanoLiSt.
    // Inserting a column before that one means changing this number too.
    r.kopiowane = 3;
    // The key comes right after the four heading fields, at index 4. OpisyLiniiPliku looks its
    // position up by name, so it follows if the list changes.
    r.polaPliku = PolaNaglowkaPliku + QStringList{r.klucz} + pola(r.liczby);
    return r;
}

Raport sprawozdanie() {
    Raport r = nowy("Sprawozdanie", "SPRAWOZDANIE", "Sprawozdanie", "Szczepienia");
    // One empty key, not an empty list: UtworzWiersze loops over the keys, and with no entry it
    // would add no row at all.
    r.noweKlucze = {QString()};
    // No running totals here, so an empty month gets a single "MC" row.
    r.narastajace = false;
    r.liczby = {
        {"IloscStad", "B", "ILOŚĆ STAD W POWIECIE WG PLW", "Ilość stad w powiecie wg PLW"},
        {"Zakazonych", " C=E+F+G", "ILOŚĆ STAD ZAKAŻONYCH WG AKTUALNEGO STANU", "Ilość stad  zakażonych wg aktualnego stanu"},
        {"ProcentZakazenia", "D=(Cx100):B", "AKTUALNY % ZAKAŻENIA STAD W POWIECIE", "Aktualny % zakażenia stad w powiecie"},
        {"Szczepieniem", "E", "ILOŚĆ STAD ZAKAŻONYCH (SZCZEPIONYCH)", "Ilość stad zwalczanych szczepieniem"},
        {"NiezwlocznyUboj", "F", "ILOŚĆ STAD ZAKAŻONYCH (NIEZWŁOCZNY UBÓJ)", "Ilość stad zwalczanych przez niezwłoczny ubój"},
        {"OdroczonyUboj", "G", "ILOŚĆ STAD ZAKAŻONYCH (ODROCZONY UBÓJ)", "Ilość stad zwalczanych przez odroczony ubój"},
        {"WszystkieSzczepione", "H", "ILOŚĆ WSZYSTKICH STAD SZCZEPIONYCH W POWIECIE (E+STADA POWIĄZANE)", "Ilość wszystkich stad szczepionych w powiecie"},
    };
    // D is the enum index 2, which must stay in step with the list above: B to H name its seven
    // entries in order. The other six keep the default measure of whole numbers.
    r.liczby[D].miara = MiaraUlamkaSprawozdania;
    // The group texts here are column letters and formulas such as "D=(Cx100):B", which would make
    // no sense in front of a caption in a message.
    r.literyKolumn = true;
    // the office's file carries the six figures without the count of all vaccinated herds
    r.polaPliku = PolaNaglowkaPliku + QStringList{"IloscStad", "Zakazonych", "ProcentZakazenia", "Szczepieniem",
                                         "NiezwlocznyUboj", "OdroczonyUboj"};
    return r;
}

Raport statusy() {
    Raport r = nowy("Statusy", "STATUSY", "Statusy", "Szczepienia");
    r.noweKlucze = {QString()};
    const QString ponownie = QStringLiteral("Uzyskano ponownie wynik \"+\"");
    r.liczby = {
        {"DoZbadaniaLiSt", "Do zbadania *", "liczba stad", "Do zbadania liczba stad", "1"},
        {"DoZbadaniaLiZw", "", " liczba zwierząt", "Do zbadania liczba zwierząt", "2"},
        {"ZbadaneLiSt", "Zbadane **", "liczba stad", "Zbadane liczba stad", "3"},
        {"ZbadaneLiZw", "", "liczba zwierząt", "Zbadane liczba zwierząt", "4"},
        {"SeronegatywneLiSt", "Stada seronegatywne szczepione ***", "liczba stad",
         "Stada seronegatywne szczepione liczba stad", "5"},
        {"SeronegatywneOgLiZw", "", "ogólna liczba zwierząt", "Stada seronegatywne szczepione liczba zwierząt", "6"},
        {"WolneSzczepioneLiSt", "Stada wolne od wirusa ChA - szczepione ****", "liczba stad",
         "Stada wolne od ChA szczepione liczba stad", "7"},
        {"WolneSzczepioneOgLiZw", "", "ogólna liczba zwierząt", "Stada wolne od ChA szczepione ogól. licz.zwierz.", "8"},
        {"WolneLiSt", "Stada wolne od wirusa ChA *****", "liczba stad", "Stada wolne od wirusa ChA liczba stad", "9"},
        {"WolneOgLiZw", "", "ogólna liczba zwierząt", "Stada wolne od wirus. ChA ogólna liczba zwierząt", "10"},
        {"PonownieWynikDodLiSt", ponownie, "liczba stad", ponownie + QStringLiteral(" liczba stad"), "11"},
        {"PonownieWynikDodOgLiZw", "", "ogólna liczba zwierząt", ponownie + QStringLiteral(" ogólna liczba zw."), "12"},
    };
    // The two "Do zbadania" counts are copied into the cumulative row; adding starts at index 2,
    // ZbadaneLiSt.
    r.kopiowane = 2;
    r.polaPliku = PolaNaglowkaPliku + pola(r.liczby);
    return r;
}

Raport stalyMonitoring() {
    Raport r = nowy("StalyMonitoring", "STALYMONITORING", "Stały monitoring", "Aujeszky");
    r.klucz = QStringLiteral("BadanieNrX");
    r.noweKlucze = {QStringLiteral("1")};
    // Rows with a Null or empty BadanieNrX are found under key "1", both when rows are counted and
    // when one is read. Without this, a month holding such rows would look empty for key "1" and
    // be given a second set.
    r.pustyKluczToJeden = true;
    r.liczby = {
        {"OgolnaLiSt", "Ogólna liczba **", " stad", "Ogólna liczba stad", "1"},
        {"OgolnaLiStPustych", "", "stad pustych:", "", ""},
        {"OgolnaLiZw", "", "zwierząt", "Ogólna liczba zwierząt", "2"},
        {"DoZbadaniaLiSt", "Do zbadania w ramach monitoringu ***", "liczba stad",
         "Do zbadania w ramach monitoringu liczba stad", "3"},
        {"DoZbadaniaLiZw", "", "liczba zwierząt", "Do zbadania w ramach monitoring liczba zwierząt", "4"},
        {"ZbadaneLiSt", "Zbadane w ramach monitoringu ****", "liczba stad", "Zbadane w ramach monitoringu liczba stad", "5"},
        {"ZbadaneLiZw", "", "liczba zwierząt", "Zbadane w ramach monitoringu liczba zwierząt", "6"},
        {"StatusWolnyLiSt", "Status urzędowo wolny (wolne)", "liczba stad", "Status urzędowo wolny (wolne) liczba stad",
         "7"},
        {"StatusWolnyOgLiZw", "", "ogólna liczba zwierząt", "Status urzędowo wolny ogólna liczba zwierząt", "8"},
        {"StatusZawieszonyLiSt", "Status zawieszony", "liczba stad", "Status zawieszony liczba stad", "9"},
        {"StatusZawieszonyOgLiZw", "", "ogólna liczba zwierząt", "Status zawieszony ogólna liczba zwierząt", "10"},
    };
    // Covers the three "Ogólna liczba" counts, the empty herds among them, and the two "Do
    // zbadania" counts. The index refers to the order of `liczby`, not to the order of the file
    // line, where the empty herds stand near the end.
    r.kopiowane = 5;
    // the count of empty herds came later and goes after the others, the examination last
    r.polaPliku = PolaNaglowkaPliku + QStringList{"OgolnaLiSt",          "OgolnaLiZw",           "DoZbadaniaLiSt",
                                         "DoZbadaniaLiZw",      "ZbadaneLiSt",          "ZbadaneLiZw",
                                         "StatusWolnyLiSt",     "StatusWolnyOgLiZw",    "StatusZawieszonyLiSt",
                                         "StatusZawieszonyOgLiZw", "OgolnaLiStPustych", "BadanieNrX"};
    return r;
}

// The condition on the key (one parameter) for the key `klucz`.
QString warunekKlucza(const Raport& r, const QString& klucz) {
    // The returned text starts with " AND " and needs a WHERE before it. It holds exactly one
    // placeholder when the report has a key and none otherwise, so callers must bind the key under
    // the same condition or the values no longer match the placeholders.
    if (r.klucz.isEmpty()) return QString();
    const QString k = sql::Database::q(r.klucz);
    if (r.pustyKluczToJeden && klucz == QStringLiteral("1"))
        return QStringLiteral(" AND (%1 = ? OR %1 IS NULL OR %1 = '')").arg(k);
    return QStringLiteral(" AND ") + k + QStringLiteral(" = ?");
}

// A stored 0 is not empty, since its text is "0". A text of blanks is not empty either.
bool pusta(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().isEmpty(); }

}  // namespace

namespace {
// The four, built once, in the order of the report file.
const std::array<Raport, 4>& wszystkie() {
    // Built on the first call and kept until the program ends, so references and pointers to a
    // report stay valid. There is one instance of each, which lets Luka recognise the monitoring
    // report by its address. The accessors below pick by position, so the order here and their
    // indexes must change together.
    static const std::array<Raport, 4> r{badanieZwalczanie(), sprawozdanie(), statusy(), stalyMonitoring()};
    return r;
}
}  // namespace

const Raport& BadanieZwalczanie() { return wszystkie()[0]; }
const Raport& Sprawozdanie() { return wszystkie()[1]; }
const Raport& Statusy() { return wszystkie()[2]; }
const Raport& StalyMonitoring() { return wszystkie()[3]; }
QList<const Raport*> Raporty() { return {&BadanieZwalczanie(), &Sprawozdanie(), &Statusy(), &StalyMonitoring()}; }

QString PlikMiesiaca(const QString& kodPiw, int rok, int miesiac) {
    return db::SciezkaMiesiaca(QStringLiteral("Szczep"), kodPiw, QDate(rok, miesiac, 1));
}
QString PlikAujeszky(const QString& kodPiw, int rok, int miesiac) {
    return db::SciezkaMiesiaca(QStringLiteral("Auj"), kodPiw, QDate(rok, miesiac, 1));
}
// Counting from the first of the month keeps the step free of month lengths: for month 1 of 2024
// it gives 1 December 2023, so the year changes as well and callers must take both parts from the
// result.
QDate PoprzedniMiesiac(int rok, int miesiac) { return QDate(rok, miesiac, 1).addMonths(-1); }

int NumerMiesiaca(const QString& nazwa) {
    // Blanks around the name and its letter case are dropped before it is compared with
    // MiesiacSlownie for 1 to 12.
    const QString n = nazwa.trimmed().toLower();
    for (int i = 1; i <= 12; ++i)
        if (MiesiacSlownie(i).toLower() == n) return i;
    return 0;
}

bool BrakWierszy(const sql::Database& baza, const Raport& r, const QString& klucz) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + sql::Database::q(r.tabela);
    QVariantList p;
    // A key given for a report without a key column is ignored, and the whole table is counted.
    if (!klucz.isEmpty() && !r.klucz.isEmpty()) {
        // The condition that is always true is there so that the key's " AND ..." can follow it.
        sql += QStringLiteral(" WHERE 1 = 1") + warunekKlucza(r, klucz);
        p << klucz;
    }
    return baza.scalar(sql, p).toLongLong() == 0;
}

int UtworzWiersze(const sql::Database& baza, const Raport& r, int miesiac, const QString& kodPiw,
                  const QString& nazPowiat, const QString& klucz) {
    // Stays 0 when the check inside the transaction finds rows, because the return there leaves
    // the lambda and not this method.
    int dodane = 0;
    baza.transaction([&] {
        // another workstation may have made them since the grid was read
        if (!BrakWierszy(baza, r, klucz)) return;
        const QStringList klucze = klucz.isEmpty() ? r.noweKlucze : QStringList{klucz};
        QList<QVariantMap> wiersze;
        const QStringList typy = r.narastajace ? QStringList{TypMc, TypNarastajaco} : QStringList{TypMc};
        // Kind outside, key inside: the "MC" rows of all keys come before the cumulative ones.
        // Called with klucz "2" for the eradication report it adds two rows, one of each kind.
        for (const QString& typ : typy)
            for (const QString& k : klucze) {
                QVariantMap w{{"Typ", typ}, {"MC", QString::number(miesiac)}, {"KodPIW", kodPiw}, {"NazPowiat", nazPowiat}};
                if (!r.klucz.isEmpty()) w.insert(r.klucz, k);
                wiersze << w;
            }
        baza.insertAll(r.tabela, wiersze);
        dodane = int(wiersze.size());
    });
    return dodane;
}

// Three outcomes must be kept apart: an empty optional is a refused text, an optional holding an
// empty QVariant is an empty box to be stored as Null, and anything else is the value. The reader
// answers in ten-thousandths, so "12" arrives as 120000 and is stored as 12, and "33,33" arrives
// as 333300 and is stored as 33.33. A count has at most nine digits and therefore fits the 32-bit
// type.
std::optional<QVariant> WartoscPola(const QString& tekst, const MiaraKwoty& miara) {
    if (tekst.trimmed().isEmpty()) return QVariant();
    const KwotaWpisana k = CzytajKwoteWpisana(tekst, miara);
    if (!k) return std::nullopt;
    if (miara.miejsc == 0) return QVariant(qint32(k.dziesieciotysieczne / 10000));
    return QVariant(double(k.dziesieciotysieczne) / 10000.0);
}

// Callers choose what nothing means: Narastajaco reports it as an incomplete row and then counts
// it as 0.
std::optional<qint64> LiczbaZapisana(const QVariant& v) {
    if (pusta(v)) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? calkowita(d) : std::nullopt;
}

QString PodpisPola(const Raport& r, int i) {
    // the caption as the frame shows it, without the legend's stars, a word's forced break
    // ("zakaż -onych") and a closing colon
    const auto czysty = [](QString t) {
        // Order matters: the stars go first, and the blanks they leave are collapsed before the
        // colon is looked for at the very end. "stad pustych:" becomes "stad pustych", and "liczba
        // stad zakaż -onych" becomes "liczba stad zakażonych".
        t.remove(u'*').replace(QStringLiteral(" -"), QString());
        t = t.simplified();
        if (t.endsWith(u':')) t.chop(1);
        return t;
    };
    const QString podpis = czysty(r.liczby.value(i).podpis);
    if (r.literyKolumn) return podpis;
    QString grupa;
    // Walks left to the nearest column with a group caption, as an empty one continues its
    // neighbour's group. Box 2 of the eradication report passes columns 2 and 1 and finds column
    // 0, giving "Przewidziano do zbadania liczba zwierząt do zbadania". The index must lie within
    // the report's counts.
    for (int k = i; k >= 0 && grupa.isEmpty(); --k) grupa = czysty(r.liczby[k].grupa);
    return grupa.isEmpty() ? podpis : grupa + u' ' + podpis;
}

namespace {
// The refusal of box `i` when it holds a text its reader refuses.
std::optional<Odmowa> OdmowaPola(const Raport& r, const QStringList& pola, const QStringList& nazwy, int i) {
    // A list shorter than the counts reads as empty boxes, and an empty box is not refused here.
    // Where a count is required, the caller has to check for that itself.
    const QString t = pola.value(i);
    if (t.trimmed().isEmpty()) return std::nullopt;
    const MiaraKwoty& miara = r.liczby[i].miara;
    const KwotaWpisana k = CzytajKwoteWpisana(t, miara);
    if (k) return std::nullopt;
    Odmowa o = OdmowaInformacja(0, OpisWadyKwoty(*k.wada, miara, PodpisPola(r, i)), nazwy.value(i));
    o.zaznacz = true;
    return o;
}
}  // namespace

std::optional<Odmowa> SprawdzPola(const Raport& r, const QStringList& pola, const QStringList& nazwy) {
    for (int i = 0; i < r.liczby.size(); ++i)
        if (auto o = OdmowaPola(r, pola, nazwy, i)) return o;
    return std::nullopt;
}

// A text its box refuses would end up as Null here without a word, so the texts must have passed
// SprawdzPola or SprawdzSprawozdanie first.
QVariantMap WartosciPol(const Raport& r, const QStringList& pola) {
    QVariantMap w;
    for (int i = 0; i < r.liczby.size(); ++i) w.insert(r.liczby[i].pole, WartoscPola(pola.value(i), r.liczby[i].miara).value_or(QVariant()));
    return w;
}

QString TekstUlamka(double v) {
    // in hundredths, a half to the even one, then as an amount is written without its zeros
    const auto setne = calkowita(v * 100.0);
    // When the value in hundredths cannot be held as a whole number, the plain number text is
    // shown, without rounding to two places.
    if (!setne) return liczby().toString(v);
    // 12.5 becomes 1250 hundredths, "12,50", and then "12,5". For 100 the zeros are taken from
    // "100,00" until the separator stops the loop, and the separator goes last, leaving "100" and
    // not "1".
    QString t = kwotaTekst(*setne);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(liczby().decimalPoint())) t.chop(1);
    return t;
}

namespace {
// A box read as a whole number, an empty one or one its reader refuses as 0.
qint64 liczbaPola(const QString& t) {
    // Treating a refused text as 0 suits the "Przelicz" buttons. A check that compares sums has to
    // refuse bad texts before it gets here, or it would compare against a made-up 0.
    const auto v = WartoscWpisana(t, MiaraLiczbySprawozdania);
    return v ? *v / 10000 : 0;
}
// The exact percentage (C x 100) : B, 0 when B or C is 0 or less.
double procent(const QStringList& pola) {
    const qint64 b = liczbaPola(pola[B]), c = liczbaPola(pola[C]);
    return b <= 0 || c <= 0 ? 0.0 : double(c * 100) / double(b);
}
}  // namespace

QString PrzeliczC(const QStringList& pola) {
    // Added in 64 bits because three nine-digit counts can reach 2999999997, above the 32-bit
    // limit of 2147483647. The limit is then tested on the true sum. The list must hold the boxes
    // B to G at their enum indexes.
    const qint64 s = liczbaPola(pola[E]) + liczbaPola(pola[F]) + liczbaPola(pola[G]);
    if (s > INT_MAX || s < INT_MIN) throw BladPrzepelnienia();
    return QString::number(s);
}

// With B = 30 and C = 10 the quotient 33.333... is shown as "33,33". The test for 0 is repeated
// here so that the box is emptied instead of showing "0".
QString PrzeliczD(const QStringList& pola) {
    const qint64 b = liczbaPola(pola[B]), c = liczbaPola(pola[C]);
    return b <= 0 || c <= 0 ? QString() : TekstUlamka(procent(pola));
}

// The order of the checks is what makes the comparisons meaningful: E, F, G and C are known to be
// readable before their sum is compared, and D before the percentage is. The list must hold all
// seven texts, as they are read by index. Nothing is returned once H, the last one, passes.
std::optional<Odmowa> SprawdzSprawozdanie(const QStringList& pola, const QStringList& nazwy) {
    const auto odmowa = [&](const QString& komunikat, int pole) {
        return std::optional(OdmowaInformacja(0, komunikat, nazwy.value(pole)));
    };
    const QString wprowadz = QStringLiteral("Wprowadź wartość liczbową do pola: ");
    const QString popraw = QStringLiteral("\nPopraw lub kliknij przelicz!");
    // a count the save needs: empty or no number at all, the window's own words; a number its
    // box does not take (a fraction, below zero, too long), the reader's
    const auto liczba = [&](int i, const QString& nazwa) -> std::optional<Odmowa> {
        const QString t = pola.value(i);
        if (t.trimmed().isEmpty() || CzytajKwoteWpisana(t, MiaraLiczbySprawozdania).wada == WadaKwoty::NieLiczba)
            return odmowa(wprowadz + nazwa, i);
        return OdmowaPola(Sprawozdanie(), pola, nazwy, i);
    };
    if (auto o = liczba(B, QStringLiteral("ILOŚĆ STAD W POWIECIE WG PLW"))) return o;
    if (auto o = liczba(E, QStringLiteral("ILOŚĆ STAD ZWALCZANYCH SZCZEPIENIEM"))) return o;
    if (auto o = liczba(F, QStringLiteral("ILOŚĆ STAD ZWALCZANYCH PRZEZ NIEZWŁOCZNY UBÓJ"))) return o;
    if (auto o = liczba(G, QStringLiteral("ILOŚĆ STAD ZWALCZANYCH PRZEZ ODROCZONY UBÓJ"))) return o;
    // C and D may stay empty (as 0)
    if (auto o = OdmowaPola(Sprawozdanie(), pola, nazwy, C)) return o;
    // An empty C counts as 0 and so passes only when E, F and G add up to 0. With 4, 5 and 1, C
    // must read 10.
    if (liczbaPola(pola[E]) + liczbaPola(pola[F]) + liczbaPola(pola[G]) != liczbaPola(pola[C]))
        return odmowa(QStringLiteral("Suma pól: E, F, G jest różna od C") + popraw, C);
    if (auto o = OdmowaPola(Sprawozdanie(), pola, nazwy, D)) return o;
    const double d = WartoscPola(pola[D], MiaraUlamkaSprawozdania).value_or(QVariant()).toDouble();
    // Both sides are rounded to whole percents before they are compared. With B = 30 and C = 10
    // the exact value is 33.33..., so "33,33" and "33" both pass while "34" is refused. An empty D
    // counts as 0 and passes only when the percentage also rounds to 0.
    if (calkowita(d) != calkowita(procent(pola)))
        return odmowa(QStringLiteral("Wartość pola D jest niezgodna z wartościami pól: (Cx100):B") + popraw, D);
    return liczba(H, QStringLiteral("ILOŚĆ WSZYSTKICH STAD SZCZEPIONYCH W POWIECIE (E+ STADA POWIĄZANE)"));
}

bool UzupelnijTyp(const sql::Database& baza) {
    bool zmieniono = false;
    baza.transaction([&] {
        // The row is read and changed within one transaction, and the update goes by the row id
        // selected here. An empty table, or a first row that already has its kind, leaves the file
        // as it is; later rows are not looked at.
        const auto w = baza.first(QStringLiteral("SELECT ") + baza.idSelect() + QStringLiteral(", Typ FROM Sprawozdanie ORDER BY ") +
                                  baza.id());
        if (!w || !w->text(QStringLiteral("Typ")).isEmpty()) return;
        baza.update(QStringLiteral("Sprawozdanie"), w->value(sql::Wiersz).toLongLong(), {{"Typ", TypMc}});
        zmieniono = true;
    });
    return zmieniono;
}

// Uses the same conversion as the report file's lines, so a value reads alike in its box and in
// the file.
QString TekstPola(const QVariant& v) { return pusta(v) ? QString() : wymiana::TekstWartosci(v); }

std::optional<sql::Row> WierszMiesiaca(const Raport& r, const QString& plik, const QString& typ, const QString& klucz) {
    if (!db::PlikIstnieje(plik)) return std::nullopt;
    const sql::Database baza = db::OtworzBaze(plik, true);
    QVariantList p{typ};
    // The values are bound in the order of the placeholders, the kind first and then the key, and
    // the key only when the condition contains one.
    if (!r.klucz.isEmpty()) p << klucz;
    // Sorting by the row id makes the choice repeatable when several rows share a kind and key.
    return baza.first(QStringLiteral("SELECT * FROM ") + sql::Database::q(r.tabela) + QStringLiteral(" WHERE Typ = ?") +
                          warunekKlucza(r, klucz) + QStringLiteral(" ORDER BY ") + baza.id(),
                      p);
}

Wypelnienie ZPoprzedniegoMiesiaca(const Raport& r, const QString& kodPiw, int rok, int miesiac, const QString& klucz,
                                  int od, int ile) {
    Wypelnienie w;
    // Entries start out as nothing, which means "leave the box alone". An early return therefore
    // changes no box.
    w.pola.resize(r.liczby.size());
    const QDate p = PoprzedniMiesiac(rok, miesiac);
    const QString plik = PlikMiesiaca(kodPiw, p.year(), p.month());
    // Tested here although WierszMiesiaca does it too, because that answers nothing for a missing
    // file and for a missing row alike, and only the first of these calls for a message.
    if (!db::PlikIstnieje(plik)) {
        w.komunikaty << QStringLiteral("Brak danych z poprzedniego m-ca!");
        return w;
    }
    try {
        const auto wiersz = WierszMiesiaca(r, plik, TypMc, klucz);
        if (!wiersz) return w;
        // Null in the stored row becomes an empty text, which clears the box, unlike an entry left
        // as nothing. The second bound lets `od + ile` run past the last column.
        for (int i = od; i < od + ile && i < r.liczby.size(); ++i) w.pola[i] = TekstPola(wiersz->value(r.liczby[i].pole));
    } catch (const Blad& b) {
        w.blad = b;
    }
    return w;
}

Wypelnienie Narastajaco(const Raport& r, const QString& kodPiw, int rok, int miesiac, const QString& nazwaMc,
                        const QString& klucz) {
    Wypelnienie w;
    const int n = int(r.liczby.size());
    w.pola.resize(n);
    const QDate p = PoprzedniMiesiac(rok, miesiac);
    const QString plikPoprzedni = PlikMiesiaca(kodPiw, p.year(), p.month());
    if (!db::PlikIstnieje(plikPoprzedni)) {
        w.komunikaty << QStringLiteral("Brak danych z poprzedniego m-ca!\nUzupełnij ręcznie!");
        return w;
    }
    const QString plik = PlikMiesiaca(kodPiw, rok, miesiac);
    try {
        if (r.pustyKluczToJeden) {
            // an older file gains its examination column, its rows numbered "1"
            const sql::Database b = db::OtworzBaze(plikPoprzedni);
            // This has to come before the row is read, as the query for it names the key column.
            // It also runs before this month's file is looked for, so the previous file may be
            // changed even when the summing then ends without filling anything.
            db::SprBrakKol(b, r.tabela, r.klucz, sql::Typ::Text, true, 2);
        }
        const auto poprzedni = WierszMiesiaca(r, plikPoprzedni, TypNarastajaco, klucz);
        // The previous row has been read by now, so an error in that file is reported ahead of a
        // missing file for this month.
        if (!db::PlikIstnieje(plik)) {
            w.komunikaty << QStringLiteral("Brak danych z m-ca ") + QString::number(miesiac) +
                                QStringLiteral("\nUzupełnij ręcznie!");
            return w;
        }
        const auto biezacy = WierszMiesiaca(r, plik, TypMc, klucz);
        // A missing row acts like a row of empty values: it sets the flag for its month and adds 0
        // to the sums.
        auto wartosc = [&](const std::optional<sql::Row>& row, int i) {
            return row ? row->value(r.liczby[i].pole) : QVariant();
        };
        // Both rows are gone through completely before anything is filled, so each message appears
        // at most once and comes ahead of the figures. A gap in a copied column of the previous
        // row is ignored, because that value is not used.
        bool brakBiezacy = false, brakPoprzedni = false;
        for (int i = 0; i < n; ++i) {
            if (!LiczbaZapisana(wartosc(biezacy, i))) brakBiezacy = true;
            if (i >= r.kopiowane && !LiczbaZapisana(wartosc(poprzedni, i))) brakPoprzedni = true;
        }
        if (brakBiezacy)
            w.komunikaty << QStringLiteral("Stwierdzono nieprawidłowe wartości w m-cu: ") + nazwaMc +
                                QStringLiteral("!\nSprawdź i wykonaj operację sumowania ponownie!");
        if (brakPoprzedni)
            w.komunikaty << QStringLiteral(
                "Stwierdzono nieprawidłowe wartości w poprzednim miesiącu!\nSprawdź i wykonaj operację sumowania ponownie!");
        for (int i = 0; i < n; ++i) {
            qint64 s = LiczbaZapisana(wartosc(biezacy, i)).value_or(0);
            // In the eradication report a previous 40 and a current 5 in ZbadanoLiSt give "45",
            // while PrzewidzianoLiSt at index 0 keeps this month's figure. A box whose values are
            // empty receives "0".
            if (i >= r.kopiowane) s += LiczbaZapisana(wartosc(poprzedni, i)).value_or(0);
            // Thrown inside the try block, so it ends up in `blad`: columns before this one keep
            // their new texts, and this one and those after it stay unchanged.
            if (s > INT_MAX || s < INT_MIN) throw BladPrzepelnienia();
            w.pola[i] = QString::number(s);
        }
    } catch (const Blad& b) {
        w.blad = b;
    }
    return w;
}

// Stops at the first gap, so a month with several gaps needs a call after each correction. All
// columns the table has are checked, including any the declaration does not mention.
std::optional<QString> Luka(const sql::Database& baza, const QString& nazwaMc) {
    for (const Raport* r : Raporty()) {
        const QList<sql::Row> wiersze = baza.select(QStringLiteral("SELECT * FROM ") + sql::Database::q(r->tabela));
        if (wiersze.isEmpty())
            return QStringLiteral("Brak danych w Raporty->Szczepienia->") + r->nazwa +
                   QStringLiteral("\nUzupełnij wszystkie informacje i wyślij ponownie m-c: ") + nazwaMc;
        // the columns in the table's own order, not the row's (the engine's row id is no column)
        QStringList kolumny;
        for (const sql::Column& c : baza.columns(r->tabela)) kolumny << c.name;
        for (const sql::Row& w : wiersze)
            for (const QString& k : kolumny) {
                const QVariant v = w.value(k);
                // Looks for Null itself, not for an empty text as `pusta` does.
                if (!v.isNull() && v.isValid()) continue;
                // This report has several rows, so the message also names the examination and
                // marks the cumulative row; otherwise the user could not tell which one to
                // complete.
                if (r == &StalyMonitoring())
                    return QStringLiteral("Brak kompletu danych w Raporty->Aujeszky->") + r->nazwa +
                           QStringLiteral("\nUzupełnij wszystkie informacje dotyczące monitoringu ") +
                           w.text(QStringLiteral("BadanieNrX")) +
                           (w.text(QStringLiteral("Typ")) == TypNarastajaco ? QStringLiteral(" (NARASTAJĄCO)") : QString()) +
                           QStringLiteral("\ni wyślij ponownie m-c: ") + nazwaMc;
                return QStringLiteral("Brak kompletu danych w Raporty->Szczepienia->") + r->nazwa +
                       QStringLiteral("\nUzupełnij wszystkie informacje i wyślij ponownie m-c: ") + nazwaMc;
            }
    }
    return std::nullopt;
}

namespace {

// The names of a report line's fields: a count by its box's caption, any other field by
// its heading.
QStringList nazwyPolPliku(const Raport& r, const QStringList& pola) {
    // Starts from the general headings and replaces those that belong to a count, so MC or KodPIW
    // keep theirs. The result runs parallel to `pola`.
    QStringList n = db::NaglowkiPol(pola);
    for (qsizetype i = 0; i < pola.size(); ++i)
        for (const Liczba& l : r.liczby)
            if (!pola[i].isEmpty() && l.pole == pola[i]) {
                const QString p = l.podpis.trimmed().isEmpty() ? l.grupa : l.podpis;
                if (!p.trimmed().isEmpty()) n[i] = p.trimmed();
            }
    return n;
}

// The fields of a vaccination report line, in order.
QStringList polaSzczepien() {
    // The kind is left out and all seven counts are taken, so a line has ten fields. The same
    // report's `polaPliku` differs in both respects; the two lists are not interchangeable.
    QStringList pola{QStringLiteral("MC"), QStringLiteral("KodPIW"), QStringLiteral("NazPowiat")};
    for (const Liczba& l : Sprawozdanie().liczby) pola << l.pole;
    return pola;
}

}  // namespace

QList<QStringList> LiniePliku(const sql::Database& baza, const QString& kodPiw, int miesiac) {
    QList<QStringList> linie{{QStringLiteral("SPRAWOZDANIACHA"), QStringLiteral("PIW"), kodPiw, QStringLiteral("MC"),
                              QString::number(miesiac)}};
    for (const Raport* r : Raporty())
        for (const sql::Row& w : baza.select(QStringLiteral("SELECT * FROM ") + sql::Database::q(r->tabela))) {
            // The marker in field 0 shifts the declared fields by one, and OpisyLiniiPliku counts
            // on that shift.
            QStringList l{r->znacznik};
            for (const QString& p : r->polaPliku) l << wymiana::TekstWartosci(w.value(p));
            linie << l;
        }
    return linie;
}

QList<QStringList> LiniePlikuSzczepien(const sql::Database& baza, const QString& kodPiw, const QString& nazwaMc) {
    // the first line's fields are joined by ";" and closed by "|"
    QList<QStringList> linie{{QStringLiteral("SPRAWOZDANIE;PIW;") + kodPiw + QStringLiteral(";MC;") + nazwaMc}};
    // The same list names the fields in OpisyLiniiSzczepien, which keeps values and descriptions
    // aligned.
    const QStringList pola = polaSzczepien();
    for (const sql::Row& w : baza.select(QStringLiteral("SELECT * FROM Sprawozdanie"))) {
        QStringList l;
        for (const QString& p : pola) l << wymiana::TekstWartosci(w.value(p));
        linie << l;
    }
    return linie;
}

QList<wymiana::OpisLinii> OpisyLiniiPliku(const QList<QStringList>& linie) {
    QList<wymiana::OpisLinii> o;
    const QList<const Raport*> raporty = Raporty();
    for (const QStringList& l : linie) {
        const auto r = std::find_if(raporty.cbegin(), raporty.cend(), [&l](const Raport* r) { return r->znacznik == l.value(0); });
        // A line without a known marker still gets an empty description, so descriptions and lines
        // keep the same indexes.
        if (r == raporty.cend()) {
            o << wymiana::OpisLinii{};
            continue;
        }
        // the marker, then the report's fields: its kind first, its key after the heading's four
        const qsizetype k = (*r)->klucz.isEmpty() ? -1 : (*r)->polaPliku.indexOf((*r)->klucz);
        // One is added for the marker. The round of the eradication report, at index 4 of its
        // list, is field 5 of the line; the examination, at index 15, is field 16. A report
        // without a key, or a line that is too short, yields an empty key, which the description
        // leaves out.
        const QString klucz = k < 0 ? QString() : l.value(k + 1).trimmed();
        o << wymiana::OpisLinii{QStringLiteral("sprawozdanie ") + (*r)->nazwa + QStringLiteral(", ") + l.value(1) +
                                    (klucz.isEmpty() ? QString() : u' ' + klucz),
                                QStringList{QString()} + nazwyPolPliku(**r, (*r)->polaPliku)};
    }
    return o;
}

// The heading line's empty description is put in beforehand and the loop starts at 1, so even an
// empty list of lines yields one description. Field 0 of the other lines is MC, which supplies the
// month number.
QList<wymiana::OpisLinii> OpisyLiniiSzczepien(const QList<QStringList>& linie) {
    const QStringList nazwy = nazwyPolPliku(Sprawozdanie(), polaSzczepien());
    QList<wymiana::OpisLinii> o{wymiana::OpisLinii{}};
    for (qsizetype i = 1; i < linie.size(); ++i)
        o << wymiana::OpisLinii{QStringLiteral("sprawozdanie ") + Sprawozdanie().nazwa + QStringLiteral(", m-c ") +
                                    linie[i].value(0),
                                nazwy};
    return o;
}

QString NazwaPlikuSzczepien(const QString& kodPiw, const QString& nazwaMc, int rok) {
    return QStringLiteral("Sprawozdanie_PIW") + kodPiw + u'_' + nazwaMc + QString::number(rok) + QStringLiteral(".txt");
}

QString TematPocztySzczepien(const QString& kodPiw, const QString& nazwaMc) {
    return QStringLiteral("Szczepienia-BadanieZwalczanie_Powiat: ") + kodPiw + QStringLiteral(", m-c: ") + nazwaMc;
}

// The version tag is placed directly before the extension with nothing between it and the year, so
// it must bring its own separator if one is wanted.
QString NazwaPliku(const QString& kodPiw, const QString& nazwaMc, int rok, const QString& wersja) {
    return QStringLiteral("SprawozdaniaChA_PIW") + kodPiw + u'_' + nazwaMc + QString::number(rok) + wersja +
           QStringLiteral(".txt");
}

QString TematPoczty(const QString& kodPiw, const QString& nazwaMc) {
    return QStringLiteral("SprawozdaniaGIW_Powiat: ") + kodPiw + QStringLiteral(", m-c: ") + nazwaMc;
}

}  // namespace tavrel::sprawozdania
