/*
 * Supplies the rules behind the outbreak report window: field list, captions, number check, save
 * and print copy. The field list is derived once from the declaration of table RaportPLW, so each
 * column meets its control, its way of reading and its caption in one place. A save runs from the
 * number's refusal through a clean-up of the hour to the yearly-register writer shared with other
 * records. A print copies one report into the work database and adds three composed texts on the
 * way: measures, full number and position. Both paths treat an hour made of mask characters alone
 * as no hour, through PustaGodzina.
 */
#include "programmes/outbreak/raport_plw.h"

#include "db/programy/tabele_programow.h"
#include "db/tabele_robocze.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "programmes/common/wartosci_pol.h"

#include <QHash>

namespace tavrel::ognisko {

using wspolne::OdczytPola;
using wspolne::PolePojedynczej;

namespace {

// The captions of the species and of the count groups, for the refusals that name a field.
const QList<std::pair<QString, QString>>& gatunkiPodpisy() {
    static const QList<std::pair<QString, QString>> g{
        {"Bydlo", "bydło"}, {"Swinie", "świnie"}, {"Owce", "owce"}, {"Kozy", "kozy"}, {"Drob", "drób"},
        {"Koniowate", "koniowate"}, {"Dzikie", "dzikie zwierzęta"}, {"Pszczoly", "liczba rodzin pszczelich"}};
    return g;
}
// podpis tries these prefixes in turn and then needs the rest of the column name to equal a
// species exactly, so both halves must be spelled as in the table's column names.
const QList<std::pair<QString, QString>>& grupyPodpisy() {
    static const QList<std::pair<QString, QString>> g{
        {"Podatne", "Liczba zwierząt w gospodarstwie podatnych na daną chorobę"},
        {"Kliniczne", "Liczba zwierząt z klinicznymi objawami choroby w gospodarstwie"},
        {"Padle", "Liczba zwierząt, które padły w gospodarstwie"},
        {"Uboj", "Liczba zwierząt poddanych ubojowi"},
        {"Zniszczone", "Liczba zniszczonych zwłok zwierzęcych"}};
    return g;
}

// Looks for the caption in three steps: the table of single columns, then a count group joined to
// a species, then the column's own name. "PodatneBydlo" is not in the table, starts with "Podatne"
// and ends in "Bydlo", so it gives the group's caption, ": " and "bydło". "KliniczneTuczniki" also
// starts with a group's name but is answered by the table first. A column known to none of them
// still gets a usable text.
QString podpis(const QString& kolumna) {
    static const QHash<QString, QString> p{
        {"DataPrzekazania", "Data przekazania raportu"},
        {"NrOgniska", "Nr ogniska"},
        {"NrOgniska2", "W przypadku ogniska wtórnego podać numer ogniska, z którego choroba została przeniesiona"},
        {"DataPodejrzenia", "Data podejrzenia wystąpienia choroby"},
        {"DataStwierdzenia", "Data stwierdzenia wystąpienia choroby"},
        {"DataWprowadzeniaCzynnika", "Przypuszczalna data wprowadzenia czynnika zakaźnego do gospodarstwa"},
        {"SZ1Data", "protokół z dochodzenia epizootycznego z dnia"},
        {"SZ2Data", "decyzja PLW o podjęciu podejrzenia z dnia"},
        {"SZ3Data", "decyzja PLW o wyznaczeniu ogniska z dnia"},
        {"SZ4Data", "decyzja PLW o wygaszeniu ogniska z dnia"},
        {"DataPrzewidywanaUboju", "Przewidywana data uboju"},
        {"DataZakonczeniaUboju", "Data zakończenia uboju"},
        {"DataPrzewidywanaUnieszkodliwiania", "Przewidywana data unieszkodliwiania zwłok"},
        {"DataZakonczeniaUnieszkodliwiania", "Data zakończenia unieszkodliwiania zwłok"},
        {"DataWygaszeniaOgniska", "Data wygaszenia ogniska choroby"},
        {"DataZniesieniaSrodkow", "Data zniesienia środków podjętych w celu zwalczania choroby"},
        {"OgolnaLiczbaMacioryLoszkiKnury", "Ogólna liczba świń w ognisku choroby: maciory, loszki, knury"},
        {"OgolnaLiczbaTuczniki", "Ogólna liczba świń w ognisku choroby: tuczniki"},
        {"OgolnaLiczbaProsieta", "Ogólna liczba świń w ognisku choroby: prosięta (do 3 m-ca)"},
        {"KliniczneMacioryLoszkiKnury", "Liczba świń w ognisku choroby z objawami klinicznymi: maciory, loszki, knury"},
        {"KliniczneTuczniki", "Liczba świń w ognisku choroby z objawami klinicznymi: tuczniki"},
        {"KliniczneProsieta", "Liczba świń w ognisku choroby z objawami klinicznymi: prosięta (do 3 m-ca)"}};
    if (const auto it = p.constFind(kolumna); it != p.constEnd()) return *it;
    for (const auto& [grupa, g] : grupyPodpisy())
        if (kolumna.startsWith(grupa))
            for (const auto& [gatunek, s] : gatunkiPodpisy())
                if (kolumna == grupa + gatunek) return g + QStringLiteral(": ") + s;
    return kolumna;
}

// Works like podpis, with wording short enough for a list heading. The group and species must
// together make up the whole column name, so the order of "DzikieNazwa" and "Dzikie" does not
// matter: "PadleDzikieNazwa" matches only the former and gives "Padłe: dzikie (gatunek)". A column
// added to the table without an entry here shows its raw name as the heading.
QString krotkiPodpis(const QString& kolumna) {
    static const QHash<QString, QString> p{
        {"NrRaportu", "Nr raportu"}, {"Mc", "Mc"}, {"JednostkaChorobowa", "Jednostka chorobowa"}, {"Rok", "Rok"},
        {"Nazwa", "Raport o"}, {"PLWw", "PLW w"}, {"Telefon", "Telefon"}, {"Faks", "Nr faksu"},
        {"DataPrzekazania", "Data przekazania"}, {"GodzPrzekazania", "Godz. przekazania"}, {"KodPIW", "Kod powiatu"},
        {"NazwaChoroby", "Nazwa choroby"}, {"NrOgniska", "Nr ogniska"}, {"RodzajOgniska", "Rodzaj ogniska"},
        {"NrOgniska2", "Nr ogniska pierwotnego"}, {"Adres", "Adres"}, {"NStopnie", "N stopnie"}, {"NMinuty", "N minuty"},
        {"NSekundy", "N sekundy"}, {"EStopnie", "E stopnie"}, {"EMinuty", "E minuty"}, {"ESekundy", "E sekundy"},
        {"Obszar", "Obszar objęty ograniczeniami"}, {"DataPodejrzenia", "Data podejrzenia"},
        {"DataStwierdzenia", "Data stwierdzenia"}, {"DataWprowadzeniaCzynnika", "Data wprowadzenia czynnika"},
        {"ZrodloChoroby", "Źródło choroby"}, {"SZ1Nr", "Protokół dochodzenia nr"}, {"SZ1Data", "Protokół dochodzenia z dnia"},
        {"SZ2Nr", "Decyzja o podejrzeniu nr"}, {"SZ2Data", "Decyzja o podejrzeniu z dnia"},
        {"SZ2Choroba", "Decyzja o podejrzeniu: choroba"}, {"SZ3Nr", "Decyzja o wyznaczeniu nr"},
        {"SZ3Data", "Decyzja o wyznaczeniu z dnia"}, {"SZ3Choroba", "Decyzja o wyznaczeniu: choroba"},
        {"SZ3Gospodarstwo", "Decyzja o wyznaczeniu: gospodarstwo"}, {"SZ4Nr", "Decyzja o wygaszeniu nr"},
        {"SZ4Data", "Decyzja o wygaszeniu z dnia"}, {"SZ4Choroba", "Decyzja o wygaszeniu: choroba"},
        {"SZ4Gospodarstwo", "Decyzja o wygaszeniu: gospodarstwo"}, {"DataPrzewidywanaUboju", "Przewidywana data uboju"},
        {"DataZakonczeniaUboju", "Data zakończenia uboju"},
        {"DataPrzewidywanaUnieszkodliwiania", "Przewidywana data unieszkodliwiania"},
        {"DataZakonczeniaUnieszkodliwiania", "Data zakończenia unieszkodliwiania"},
        {"DataWygaszeniaOgniska", "Data wygaszenia ogniska"}, {"DataZniesieniaSrodkow", "Data zniesienia środków"},
        {"OdlegloscOgniska", "Odległość od gospodarstwa ze świniami"},
        {"OgolnaLiczbaMacioryLoszkiKnury", "Świnie: maciory, loszki, knury"}, {"OgolnaLiczbaTuczniki", "Świnie: tuczniki"},
        {"OgolnaLiczbaProsieta", "Świnie: prosięta"}, {"KliniczneMacioryLoszkiKnury", "Z objawami: maciory, loszki, knury"},
        {"KliniczneTuczniki", "Z objawami: tuczniki"}, {"KliniczneProsieta", "Z objawami: prosięta"},
        {"MetodaRozpoznania", "Metoda rozpoznania"}, {"MiejsceStwierdzeniaChoroby", "Miejsce stwierdzenia"},
        {"PierwotnePrzypadki", "Przypadki pierwotne u dzików"}, {"InformacjeDodatkowe", "Informacje dodatkowe"}};
    if (const auto it = p.constFind(kolumna); it != p.constEnd()) return *it;
    static const QList<std::pair<QString, QString>> grupy{
        {"Podatne", "Podatne"}, {"Kliniczne", "Z objawami"}, {"Padle", "Padłe"}, {"Uboj", "Ubite"}, {"Zniszczone", "Zniszczone zwłoki"}};
    static const QList<std::pair<QString, QString>> gatunki{
        {"Bydlo", "bydło"}, {"Swinie", "świnie"}, {"Owce", "owce"}, {"Kozy", "kozy"}, {"Drob", "drób"},
        {"Koniowate", "koniowate"}, {"Akwakultura", "akwakultura"}, {"DzikieNazwa", "dzikie (gatunek)"},
        {"Dzikie", "dzikie"}, {"Pszczoly", "rodziny pszczele"}};
    for (const auto& [grupa, g] : grupy)
        for (const auto& [gatunek, n] : gatunki)
            if (kolumna == grupa + gatunek) return g + QStringLiteral(": ") + n;
    return kolumna;
}

// Builds the control's object name from the column: "SZ2Choroba" gives "ComboSZ2Choroba", "Rok"
// gives "TextRok". Renaming a control in the form, or turning a text box into a list, needs the
// matching change here, or the field points to a control that does not exist.
QString kontrolka(const QString& kolumna) {
    static const QStringList listy{"Nazwa",      "JednostkaChorobowa", "NazwaChoroby", "RodzajOgniska",
                                   "SZ2Choroba", "SZ3Choroba",         "SZ4Choroba"};
    if (listy.contains(kolumna)) return QStringLiteral("Combo") + kolumna;
    if (kolumna == QLatin1String("GodzPrzekazania")) return QStringLiteral("MaskEdBoxGodzPrzekazania");
    return QStringLiteral("Text") + kolumna;
}

// Reads one value as text for the composed sentences; a key absent from the map and a null value
// both come out empty. The date branch depends on the name ending in "Data", so it takes "SZ1Data"
// to "SZ4Data" but not "DataPodejrzenia", which only begins with it.
QString s(const QVariantMap& w, const char* k) {
    const QVariant v = w.value(QString::fromLatin1(k));
    if (!v.isValid() || v.isNull()) return {};
    // The measures' dates are date columns, whatever form the engine hands them in.
    if (QString::fromLatin1(k).endsWith(QLatin1String("Data"))) return dataTekst(v.toDate());
    return v.toString();
}

}  // namespace

const QList<PolePojedynczej>& PolaRaportuPLW() {
    // The list is built on the first call and kept for the life of the program, so callers may
    // hold the reference. Its order is that of the table's columns.
    static const QList<PolePojedynczej> pola = [] {
        QList<PolePojedynczej> l;
        for (const sql::Column& k : db::programy::RaportPLW().columns) {
            // The column's declaration decides how the field is read; the lines below override
            // that for the few columns that need other treatment.
            PolePojedynczej p = wspolne::PoleKolumny(k, kontrolka(k.name));
            if (k.name == QLatin1String("GodzPrzekazania")) p.odczyt = OdczytPola::Maska;
            // The number goes through its own checks and the ID is taken by the save.
            if (k.name == QLatin1String("ID") || k.name == QLatin1String("NrRaportu")) p.odczyt = OdczytPola::Pomijany;
            // The long caption is stored here because refusals name the field by it; the list of
            // reports takes its headings from krotkiPodpis instead.
            p.podpis = podpis(k.name);
            l << p;
        }
        return l;
    }();
    return pola;
}

QString NaglowekKolumnyRaportu(const QString& kolumna) { return krotkiPodpis(kolumna); }

const QStringList& JednostkiChorobDomyslne() {
    static const QStringList j{"EBB", "ChA", "BTV", "CSF", "SVD", "FMD"};
    return j;
}

QStringList WykazChorob(const sql::Database& stale, const QString& kolumna) {
    QStringList l;
    // A column name cannot be bound to a "?", so it is joined into the statement and has to be a
    // real column of WykazChorob, such as Skrot or Nazwa. The same name then picks the value out
    // of each row.
    for (const sql::Row& r : stale.select(QStringLiteral("SELECT ") + kolumna + QStringLiteral(" FROM WykazChorob ORDER BY ") + kolumna))
        l << r.text(kolumna);
    return l;
}

// An absent value means that no row has this short name. The query sets no order, so if two
// diseases shared a short name, the database would decide which one is returned.
std::optional<QString> NazwaChoroby(const sql::Database& stale, const QString& skrot) {
    if (const auto r = stale.first(QStringLiteral("SELECT Nazwa FROM WykazChorob WHERE Skrot = ?"), {skrot}))
        return r->text(QStringLiteral("Nazwa"));
    return std::nullopt;
}

std::optional<QString> SkrotChoroby(const sql::Database& stale, const QString& nazwa) {
    if (const auto r = stale.first(QStringLiteral("SELECT Skrot FROM WykazChorob WHERE Nazwa = ?"), {nazwa}))
        return r->text(QStringLiteral("Skrot"));
    return std::nullopt;
}

std::optional<QString> SiedzibaPLW(const sql::Database& stale, const QString& kodPiw) {
    if (const auto r = stale.first(QStringLiteral("SELECT W FROM PIW WHERE IDPIW = ?"), {kodPiw})) return r->text(QStringLiteral("W"));
    return std::nullopt;
}

// The empty box is tested first so that it gets its own message instead of the one for a wrong
// number. The bounds are inclusive: "32767" passes and "32768" is refused.
std::optional<Odmowa> OdmowaNumeruRaportu(const QString& nrTekst) {
    const QString pole = QStringLiteral("TextNrRaportu");
    if (nrTekst.isEmpty()) return OdmowaInformacja(1, QStringLiteral("Wprowadź nr raportu!"), pole);
    // A number the 16-bit column cannot take is refused here, not by the database.
    if (!wspolne::CalkowitaWZakresie(nrTekst, -32768, 32767))
        return OdmowaInformacja(2, QStringLiteral("Nieprawidłowy nr raportu. Popraw!"), pole);
    return std::nullopt;
}

wspolne::ZapisRekordu ZapiszRaportPLW(const sql::Database& baza, QVariantMap wartosci, const QString& nrTekst,
                                      bool nowy, const QString& staryNr, qint64 wiersz) {
    // Repeats the window's check for callers that come without one: a number that would be refused
    // there raises a type error here, before anything is written.
    if (OdmowaNumeruRaportu(nrTekst)) throw BladTypu();
    // The optional can be dereferenced without a test because the same text has just passed the
    // same bounds. Change the range in both places together.
    const int nr = int(*wspolne::CalkowitaWZakresie(nrTekst, -32768, 32767));
    // An hour box left empty stores the empty value, not its mask's prompts.
    const QString godz = QStringLiteral("GodzPrzekazania");
    // The map is a copy, so the caller's values keep their text. The hour is replaced only when
    // the caller supplied it; a map without that key is not given one.
    if (wartosci.contains(godz) && PustaGodzina(wartosci.value(godz).toString())) wartosci.insert(godz, QVariant());
    // The names in braces are the table, its number column and its ID column. Both the typed
    // number and the earlier one go along with the parsed value.
    return wspolne::ZapiszRekordRoczny(baza, {QStringLiteral("RaportPLW"), QStringLiteral("NrRaportu"), QStringLiteral("ID")},
                                       wartosci, nr, nowy, nrTekst, staryNr, wiersz);
}

QString SrodkiZastosowane(const QVariantMap& w) {
    // Each entry pairs its number and date, which decide whether it is printed, with its finished
    // sentence. The sentences are built for empty entries too and simply dropped in the loop.
    const QList<std::pair<QStringList, QString>> wpisy{
        {{s(w, "SZ1Nr"), s(w, "SZ1Data")},
         QStringLiteral("-przeprowadzono dochodzenie epizootyczne udokumentowane protokołem z dochodzenia epizootycznego nr ") +
             s(w, "SZ1Nr") + QStringLiteral(" z dnia ") + s(w, "SZ1Data")},
        {{s(w, "SZ2Nr"), s(w, "SZ2Data")},
         QStringLiteral("-decyzja PLW nr ") + s(w, "SZ2Nr") + QStringLiteral(" z dnia ") + s(w, "SZ2Data") +
             QStringLiteral(" o podjęciu podejrzenia wystąpienia ") + s(w, "SZ2Choroba")},
        {{s(w, "SZ3Nr"), s(w, "SZ3Data")},
         QStringLiteral("-decyzja PLW nr ") + s(w, "SZ3Nr") + QStringLiteral(" z dnia ") + s(w, "SZ3Data") +
             QStringLiteral(" o wyznaczeniu ogniska ") + s(w, "SZ3Choroba") + QStringLiteral(" w gospodarstwie ") +
             s(w, "SZ3Gospodarstwo")},
        {{s(w, "SZ4Nr"), s(w, "SZ4Data")},
         QStringLiteral("-decyzja PLW nr ") + s(w, "SZ4Nr") + QStringLiteral(" z dnia ") + s(w, "SZ4Data") +
             QStringLiteral(" o wygaszeniu ogniska ") + s(w, "SZ4Choroba") + QStringLiteral(" w gospodarstwie ") +
             s(w, "SZ4Gospodarstwo")}};
    QString t;
    for (const auto& [klucz, zdanie] : wpisy) {
        // Either value is enough to keep the entry: with number "12" and no date the sentence is
        // printed with nothing after "z dnia". A disease or holding entered alone does not bring a
        // sentence in.
        if (klucz[0].isEmpty() && klucz[1].isEmpty()) continue;
        // The separator is added before a sentence and only when one is already there, so skipped
        // entries leave no blank line at the start, between or at the end.
        if (!t.isEmpty()) t += u'\r';
        t += zdanie;
    }
    return t;
}

QString NumerRaportu(const QVariantMap& w) {
    // The number is read by the place of each part: an empty part stays empty between its
    // "/" ("5//ASF/2024" has no month), so the reader of the stored number tells which part
    // is missing.
    QStringList czesci;
    // The order of this list is the order of the printed number. Four empty parts still give the
    // three separators, "///".
    for (const char* pole : {"NrRaportu", "Mc", "JednostkaChorobowa", "Rok"}) czesci << s(w, pole).trimmed();
    return czesci.join(u'/');
}

QString PolozenieOgniska(const QVariantMap& w) {
    // The order matters: strona reads three neighbours from its starting index, so the northern
    // parts must stay at 0 to 2 and the eastern at 3 to 5, each as degrees, minutes, seconds.
    const char* pola[6] = {"NStopnie", "NMinuty", "NSekundy", "EStopnie", "EMinuty", "ESekundy"};
    QString t[6];
    bool puste = true;
    for (int i = 0; i < 6; ++i) {
        t[i] = s(w, pola[i]).trimmed();
        puste = puste && t[i].isEmpty();
    }
    // Without this exit a report with no position would print a lone comma.
    if (puste) return {};
    // Each part with its unit, left out with it when empty; a side with no part leaves its
    // letter out but keeps the comma, so that the reader can tell which one is given.
    auto strona = [&](int i, QChar litera) {
        // With degrees "52", no minutes and seconds "3" the northern side becomes N 52° 3", the
        // unit of the missing part going with it.
        QStringList czesci;
        const QChar jednostki[3] = {u'°', u'\'', u'"'};
        for (int j = 0; j < 3; ++j)
            if (!t[i + j].isEmpty()) czesci << t[i + j] + jednostki[j];
        return czesci.isEmpty() ? QString() : QString(litera) + u' ' + czesci.join(u' ');
    };
    // With only the eastern degrees "21" filled the result is ", E 21°"; with only the northern
    // "52" it is "N 52°, ".
    return strona(0, u'N') + QStringLiteral(", ") + strona(3, u'E');
}

bool PustaGodzina(const QString& tekst) {
    // One other character is enough to make the hour count as filled: "1_:__" is not empty, while
    // "__:__" and a text of no characters are.
    for (const QChar c : tekst)
        if (c != u'_' && c != u':' && !c.isSpace()) return false;
    return true;
}

report::Report PrzygotujDrukRaportuPLW(const sql::Database& program, const sql::Database& robot, qint64 id) {
    // The work tables must exist before the copy below writes into them.
    db::UtworzTabeleRobocze(robot);
    // Filled by the lambda during the copy and read after it, so the report selects by the number
    // of the very row that was copied.
    QVariant nr;
    wspolne::PrzedDr(program, robot, db::programy::RaportPLW(), QStringLiteral("ID"), id, [&](QVariantMap& w) {
        // The three texts are composed from the report's own values while the row is on its way to
        // the work table. None of them reads a value another one inserts, so their order is free.
        w.insert(QStringLiteral("SrodkiZastosowane"), SrodkiZastosowane(w));
        w.insert(QStringLiteral("NumerRaportu"), NumerRaportu(w));
        w.insert(QStringLiteral("PolozenieOgniska"), PolozenieOgniska(w));
        // A report saved with an empty hour as its mask's prompts prints none.
        if (PustaGodzina(w.value(QStringLiteral("GodzPrzekazania")).toString()))
            w.insert(QStringLiteral("GodzPrzekazania"), QVariant());
        nr = w.value(QStringLiteral("NrRaportu"));
    });
    // A report without a number cannot be selected by it.
    if (!nr.isValid() || nr.isNull()) throw BladNull();
    // The caller passes the report's ID, but the template's selection goes by NrRaportu, which is
    // why the number had to be fetched from the row.
    report::Report r;
    r.templateName = QStringLiteral("RaportPLW");
    r.title = QStringLiteral("RAPORT PLW O CHOROBIE PODLEGAJĄCEJ NOTYFIKACJI");
    r.selection = QStringLiteral("NrRaportu = ?");
    r.params = {nr};
    return r;
}

}  // namespace tavrel::ognisko
