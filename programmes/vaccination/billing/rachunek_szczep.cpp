/*
 * Carries a vaccination bill between settlement rows, the editor's model, the stored table, the
 * monthly statement and the exchange file. Three fillers draft a new bill for a herd seat, a
 * locality or travel. They share helpers that write the date, labels and defaults and empty the
 * leftovers of the previous bill, since the model is reused. KolumnyZapisuSzczep maps boxes to
 * columns on saving, and WczytajRachunekSzczep does the reverse on reopening, so a column added to
 * one usually needs its counterpart in the other. Writing a box can make the model recompute
 * totals, which is why the order of the steps matters.
 */
#include "programmes/vaccination/billing/rachunek_szczep.h"

#include "db/deklaracje.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/wypelnij_edytor.h"
#include "programmes/billing/znak_progu.h"
#include "programmes/common/zrodlo_danych.h"

namespace tavrel::rozliczenia::szczep {

namespace {

// Null becomes an empty text, so callers can write the result straight into a box.
QString tekst(const sql::Row& r, const char* k) {
    const QVariant v = r.value(QString::fromLatin1(k));
    return v.isNull() ? QString() : v.toString();
}
// A stored number as the editor shows it ("14,52"); Null as "".
QString liczba(const sql::Row& r, const char* k) {
    // Null is tested before the conversion, so an absent amount stays an empty box and is not
    // shown as a number.
    const QVariant v = r.value(QString::fromLatin1(k));
    return v.isNull() ? QString() : Kwota::zWartosci(v).tekst();
}
// The vaccine used as the work table holds it (a text); none for Null or text that is no
// number.
std::optional<Kwota> zuzyto(const sql::Row& r) { return KwotaZTekstu(tekst(r, "IlZuzLek1")); }
QString data(const sql::Row& r, const char* k) {
    return wspolne::TekstWartosci(r.value(QString::fromLatin1(k)), sql::Typ::Date);
}
void ustaw(ModelRachunku& m, const char* pole, const QString& t) { m.ustaw(QString::fromLatin1(pole), t); }

// Shared by the herd-seat and travel bills; a locality bill has its own wording.
const QString UPana = QStringLiteral("Za usługi wykonane u Pana (ni) Nazwisko i imię");

// The date of issue: the given date when the box holds no date (`calosc`: the whole text,
// else its first ten characters).
void ustawDate(ModelRachunku& m, const QDate& d, bool calosc) {
    // A date the user has already entered survives the drafting of the next bill. With calosc
    // false, a text such as dd.MM.yyyy followed by more words is cut to its ten-character date and
    // still counts as one.
    const QString t = m.tekst(QStringLiteral("TextDniaData"));
    if (!DataPola(calosc ? t : t.left(10))) ustaw(m, "TextDniaData", dataTekst(d));
}

// Taken from the working date and not from today. The month has two digits: March gives "03".
void miesiac(ModelRachunku& m, const DaneRachunkuSzczep& d) {
    ustaw(m, "TextMc", d.robocza.toString(QStringLiteral("MM")));
    ustaw(m, "TextRok", d.robocza.toString(QStringLiteral("yyyy")));
}

void etykiety(ModelRachunku& m, const QString& nrGosp, const QString& miejscowosc, const QString& dataPobr, const QString& lekarz,
              bool zDatami) {
    ustaw(m, "LabNRGOSPOD", nrGosp);
    ustaw(m, "LabMIEJSCOWOSCPOBR", miejscowosc);
    ustaw(m, "LabDataPobr", dataPobr);
    ustaw(m, "LabLekarz", lekarz);
    // The herd-seat bill passes false and leaves the last two labels as they are; the locality and
    // travel bills empty them.
    if (!zDatami) return;
    ustaw(m, "LabDataBadania", QString());
    ustaw(m, "LabDataOdczytu", QString());
}

// Only turns boxes on. With zDniami false the label and box for the days of work keep whatever
// visibility they had.
void pokaz(ModelRachunku& m, bool zDniami) {
    QStringList p{"LabWlasciciel", "TextWlasciciel"};
    if (zDniami) p << "LabBadanieL2L3" << "TextWykonaneDniaL1";
    for (const QString& n : p) m.ustawWidoczne(n, true);
}

// The remembered defaults, when a row of them is stored.
void domyslne(ModelRachunku& m, const DaneRachunkuSzczep& d, bool zUwagami, bool zDla) {
    // With no stored defaults the boxes keep their present contents.
    if (!d.ustawienia) return;
    const sql::Row& u = *d.ustawienia;
    ustaw(m, "TextDniaM", tekst(u, "Miejscowosc"));
    ustaw(m, "TextW", tekst(u, "W"));
    ustaw(m, "TextDojazdStawka", Kwota::zWartosci(u.value(QStringLiteral("DojazdStawka"))).tekst());
    ustaw(m, "ComboSilnik", tekst(u, "Silnik"));
    ustaw(m, "TextLekarzNr", tekst(u, "LekarzNr"));
    if (zUwagami) ustaw(m, "TextUwagi", tekst(u, "Uwagi"));
    // Only the herd-seat bill passes true; the other two keep the preposition already chosen.
    if (zDla) {
        const QString dla = tekst(u, "Dla").trimmed();
        // After trimming, "we" is kept and anything else, an empty value included, becomes "w".
        ustaw(m, "ComboWwe", dla == QLatin1String("we") ? dla : QStringLiteral("w"));
    }
}

// The boxes of an earlier bill that no bill keeps, emptied before the settlement's values
// are written; the staff of a herd-seat or locality bill too.
void czysc(ModelRachunku& m, bool pomoc) {
    for (const char* p : {"TextIlZuzLek2", "TextIlZuzLek3", "TextCenaZuzLek1", "TextCenaZuzLek2", "TextCenaZuzLek3",
                          "TextWartZuzLek1", "TextWartZuzLek2", "TextWartZuzLek3", "TextRazemZuzyte", "TextRazemUslugi",
                          "TextDojazdKm", "TextRazemDojazd"})
        ustaw(m, p, QString());
    // The travel bill passes false, so its staff boxes are left as they are.
    if (pomoc)
        for (const char* p : {"TextIlPomoc", "TextCenaPomoc", "TextWartPomoc"}) ustaw(m, p, QString());
}

void godziny(ModelRachunku& m) {
    ustaw(m, "MaskEdBoxGodzOdL1", QString());
    ustaw(m, "MaskEdBoxGodzDoL1", QString());
}

// A bill without vaccinations has no days of work.
void czyscDatyBezSzczepien(ModelRachunku& m) {
    // An empty or unreadable count gives no amount and leaves the days alone; only a count that
    // reads as zero empties them. The count must therefore be written before this is called.
    const auto n = m.kwotaPola(QStringLiteral("TextLiczbaZ1"));
    if (n && *n == Kwota()) ustaw(m, "TextWykonaneDniaL1", QString());
}

}  // namespace

// Describes the vaccination bill to the general model: one service section with a single amount
// box, and technical staff whose figures are typed in.
ModelRachunku* NowyModelSzczep(QObject* rodzic) {
    SekcjaRachunku s = SekcjaJednejUslugi();
    // Replaces the section's list of amounts, leaving the vaccinations as its one amount.
    s.kwoty = {QStringLiteral("TextKwota1L1")};
    DodatkiRachunku d;
    d.pomoc = true;
    d.pomocWpisywana = true;
    d.uslugiDoZera = true;
    auto* m = new ModelRachunku({s}, 3, d, rodzic);
    // Its one line is the vaccinations, their count times the rate.
    m->ustawPodpis(QStringLiteral("TextKwota1L1"), QStringLiteral("Wartość szczepień"));
    return m;
}

// Each entry ties a database column to a box and to the rule by which its text is stored. The list
// is built on the first call and then shared, so the reference stays valid for the whole run.
const QList<KolumnaZapisu>& KolumnyZapisuSzczep() {
    static const QList<KolumnaZapisu> k = [] {
        QList<KolumnaZapisu> l;
        auto z = [&](const char* kol, const char* pole, Regula r = Regula::Zawsze) {
            l.append({QString::fromLatin1(kol), QString::fromLatin1(pole), r});
        };
        // Covers the boxes named after their column: "LekarzNr" is read from "TextLekarzNr".
        // Columns that break this pattern go through z.
        auto teksty = [&](const QStringList& kol) {
            for (const QString& c : kol) l.append({c, QStringLiteral("Text") + c, Regula::Zawsze});
        };
        for (const char* c : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz"}) z(c, c);
        // One label feeds two columns, this and the next. Both carry the rule for a non-empty text
        // because the label is blank on locality and travel bills.
        z("LabDataPobr", "LabDataPobr", Regula::NiePusty);
        z("LabDataSzczep", "LabDataPobr", Regula::NiePusty);
        z("RachNr", "TextRachNr");
        teksty({"LekarzNr", "Mc", "Rok", "DniaM", "DniaData"});
        z("IloscStad", "TextIloscStad", Regula::Liczba);
        z("LiczbaZ1", "TextLiczbaZ1", Regula::Liczba);
        // The column holds the preposition from the box, "w" or "we", and the loader writes it
        // back to the same box.
        z("Dla", "ComboWwe");
        teksty({"W"});
        z("LabWlasciciel", "LabWlasciciel");
        teksty({"Wlasciciel", "WykonaneDniaL1"});
        z("GodzOdL1", "MaskEdBoxGodzOdL1");
        z("GodzDoL1", "MaskEdBoxGodzDoL1");
        teksty({"Sztuk", "1sztL1", "Kwota1L1", "RazemUslugiL1", "RazemUslugi"});
        // Four name stems times three lines give twelve columns, from NazZuzLek1 to WartZuzLek3.
        for (const char* c : {"NazZuzLek", "IlZuzLek", "CenaZuzLek", "WartZuzLek"})
            for (int i = 1; i <= 3; ++i) teksty({QString::fromLatin1(c) + QString::number(i)});
        teksty({"RazemZuzyte"});
        // The fillers leave the kilometres empty, so a bill without travel reaches the save with a
        // blank box; the rule for this column provides for that.
        z("DojazdKm", "TextDojazdKm", Regula::ZeroGdyPuste);
        teksty({"DojazdStawka", "RazemDojazd"});
        z("Silnik", "ComboSilnik");
        teksty({"Razem", "Slownie", "Uwagi", "IlPomoc", "CenaPomoc", "WartPomoc"});
        return l;
    }();
    return k;
}

// Drafts a bill from one settlement row. Common parts and defaults are written first, then
// leftovers are emptied, then the row's values go in, so that neither defaults nor clearing can
// overwrite them.
void WypelnijRachunekSiedzibaSzczep(ModelRachunku& m, const sql::Row& w, const DaneRachunkuSzczep& d) {
    ustawDate(m, d.robocza, true);
    miesiac(m, d);
    // One date serves twice: as the hidden label that is saved with the bill and as the visible
    // day of work.
    const QString dataPobr = data(w, "DataPobr");
    etykiety(m, tekst(w, "NRGOSPOD"), tekst(w, "MIEJSCOWOSCPOBR"), dataPobr, tekst(w, "Lekarz"), false);
    ustaw(m, "LabWlasciciel", UPana);
    ustaw(m, "FramePrzedDr", QStringLiteral("RACHUNEK - SZCZEPIENIA"));
    ustaw(m, "TextWykonaneDniaL1", dataPobr);
    pokaz(m, true);
    domyslne(m, d, true, true);
    // Has to precede the values: once they are written the model may have recomputed totals such
    // as TextRazemUslugi, and clearing later would wipe them.
    czysc(m, true);
    ustaw(m, "TextIloscStad", QStringLiteral("1"));
    // A Null count reads as 0, which leaves the pieces box empty and, at the end, removes the day
    // of work.
    const qint64 szczepien = w.value(QStringLiteral("OgolemS")).toLongLong();
    ustaw(m, "TextLiczbaZ1", QString::number(szczepien));
    ustaw(m, "TextRachNr", QString::number(d.numer));
    // The caller can ask for the hours of the previous bill to stay; the other two kinds of bill
    // clear them without asking.
    if (!d.pozostawGodzine) godziny(m);
    // Gives the owner, the herd number in brackets, then the locality and house number, in the
    // form "owner  (number),  locality house".
    ustaw(m, "TextWlasciciel", tekst(w, "Wlasciciel") + QStringLiteral("  (") + tekst(w, "NRGOSPOD") + QStringLiteral("),  ") +
                                   tekst(w, "MIEJSCOWOSCPOBR") + QStringLiteral(" ") + tekst(w, "NrPosesja"));
    // Twelve vaccinations give "12 szt."; none gives an empty box and not "0 szt.".
    ustaw(m, "TextSztuk", szczepien > 0 ? QString::number(szczepien) + QStringLiteral(" szt.") : QString());
    ustaw(m, "Text1sztL1", ZnakProguNaRachunku(tekst(w, "M1sztS")));
    ustaw(m, "TextKwota1L1", liczba(w, "Za1sztS"));
    ustaw(m, "TextRazemUslugiL1", liczba(w, "RazemS"));
    // The amount is read back from the box just written and put in its printed form. When the box
    // holds no amount, its text stays as written.
    if (const auto k = m.kwotaPola(QStringLiteral("TextKwota1L1"))) ustaw(m, "TextKwota1L1", k->format());
    ustaw(m, "TextNazZuzLek1", tekst(w, "NazZuzLek1"));
    const auto il = zuzyto(w);
    // A quantity that reads as a number is shown in the common form; any other text is passed on
    // unchanged, so a remark in the work table is not lost.
    ustaw(m, "TextIlZuzLek1", il ? il->tekst() : tekst(w, "IlZuzLek1"));
    // Comes last because it judges the count written above and may remove the day written near the
    // start.
    czyscDatyBezSzczepien(m);
}

// Drafts one bill from the settlement rows handed in for a locality. The labels and the drug name
// come from the current row, while the figures are sums over wiersze.
void WypelnijRachunekMiejsSzczep(ModelRachunku& m, const QString& miejscowosc, const sql::Row& biezacy,
                                 const QList<sql::Row>& wiersze, const DaneRachunkuSzczep& d) {
    ustawDate(m, d.robocza, true);
    miesiac(m, d);
    // The bill covers several herds and days, so the herd number and the single date are left
    // blank; the days go into the work box below as a joined list.
    etykiety(m, QString(), tekst(biezacy, "MIEJSCOWOSCPOBR"), QString(), tekst(biezacy, "Lekarz"), true);
    ustaw(m, "LabWlasciciel", QStringLiteral("Za usługi wykonane w miejscowości"));
    ustaw(m, "FramePrzedDr", QStringLiteral("RACHUNEK - SZCZEPIENIE"));
    ustaw(m, "TextWykonaneDniaL1", ZnajdzDaty(wiersze, QStringLiteral("DataPobr")));
    pokaz(m, true);
    domyslne(m, d, true, false);
    czysc(m, true);
    ustaw(m, "TextSztuk", QString());
    ustaw(m, "TextRachNr", QString::number(d.numer));
    ustaw(m, "TextNazZuzLek1", tekst(biezacy, "NazZuzLek1"));
    godziny(m);
    qint64 stad = 0, szczepien = 0;
    Kwota kwota, razem, ilosc;
    // Three rows with 10, 20 and 0 vaccinations give stad 3 and szczepien 30: a row counts as a
    // herd even when nothing was vaccinated. A drug quantity that is no number adds zero. An empty
    // list gives zeros throughout.
    for (const sql::Row& w : wiersze) {
        ++stad;
        szczepien += w.value(QStringLiteral("OgolemS")).toLongLong();
        kwota += Kwota::zWartosci(w.value(QStringLiteral("Za1sztS")));
        razem += Kwota::zWartosci(w.value(QStringLiteral("RazemS")));
        ilosc += zuzyto(w).value_or(Kwota());
    }
    ustaw(m, "TextIloscStad", QString::number(stad));
    ustaw(m, "TextLiczbaZ1", QString::number(szczepien));
    ustaw(m, "TextIlZuzLek1", ilosc.tekst());
    ustaw(m, "TextWlasciciel", miejscowosc);
    // Shows how the amount came about, for example "30 x 1,21", using the rate text as given. The
    // amounts themselves come from the sums of the rows and not from this text.
    ustaw(m, "Text1sztL1", QString::number(szczepien) + QStringLiteral(" x ") + d.stawka);
    // A zero amount leaves the box empty, while the services total below is written even when it
    // is zero.
    ustaw(m, "TextKwota1L1", kwota == Kwota() ? QString() : kwota.format());
    ustaw(m, "TextRazemUslugiL1", razem.tekst());
    czyscDatyBezSzczepien(m);
}

// Drafts a bill for travel alone: no settlement row is read, and the vet's name is the only value
// taken from the settlement.
void WypelnijRachunekDojazdSzczep(ModelRachunku& m, const QString& lekarz, const DaneRachunkuSzczep& d) {
    miesiac(m, d);
    etykiety(m, QString(), QString(), QString(), lekarz, true);
    ustaw(m, "LabWlasciciel", UPana);
    ustaw(m, "TextWlasciciel", QString());
    ustaw(m, "FramePrzedDr", QStringLiteral("RACHUNEK L1-L2-L3"));
    ustaw(m, "TextWykonaneDniaL1", QString());
    pokaz(m, false);
    // Unlike the other two, this bill is dated today, and a box whose first ten characters form a
    // date is left alone.
    ustawDate(m, d.dzis, false);
    // Neither the remembered remarks nor the preposition is taken over, but the rate per kilometre
    // is, ready for the distance to be typed.
    domyslne(m, d, false, false);
    czysc(m, false);
    // The boxes of the vaccination part are emptied by hand here because czysc leaves them to the
    // fillers.
    for (const char* p : {"TextIloscStad", "TextLiczbaZ1", "TextSztuk", "Text1sztL1", "TextKwota1L1", "TextRazemUslugiL1",
                          "TextIlZuzLek1"})
        ustaw(m, p, QString());
    ustaw(m, "TextRachNr", QString::number(d.numer));
    godziny(m);
    for (const char* p : {"TextUwagi", "TextDojazdKm", "TextRazemDojazd"}) ustaw(m, p, QString());
}

// An empty result lets the save go on. The contents are checked first, so the database is asked
// about the number only for a bill that is otherwise in order.
std::optional<Odmowa> SprawdzZapisSzczep(const ModelRachunku& m, const sql::Database& rachunki, bool nowy) {
    // No district rule of hours: a vaccination bill is checked alike everywhere.
    if (auto o = SprawdzRachunek(m, QString())) return o;
    // Only a new bill is tested for a number already taken; a reopened bill would find its own
    // number in the table and could not be saved again.
    if (nowy && NumerIstnieje(rachunki, TabelaRachunkowSzczep, NumerRachunku(m)))
        return NumerZajety(QString::number(NumerRachunku(m)));
    return std::nullopt;
}

// Puts a stored row back into the model, column by column. Writing quantities, prices and rates
// sets off recomputation, so the totals are written with the rest and then once more at the very
// end. Anything added here that affects a total belongs before that last step.
void WczytajRachunekSzczep(ModelRachunku& m, const sql::Row& r) {
    auto doPola = [&](const QString& pole, const QString& kolumna) { m.ustaw(pole, TekstRachunku(r, kolumna)); };
    auto teksty = [&](const QStringList& kolumny) {
        for (const QString& k : kolumny) doPola(QStringLiteral("Text") + k, k);
    };
    for (const char* k : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr"})
        doPola(QString::fromLatin1(k), QString::fromLatin1(k));
    teksty({"RachNr", "LekarzNr", "Mc", "Rok", "DniaM", "DniaData", "IloscStad", "LiczbaZ1", "W"});
    // The stored preposition, so that saving the bill again keeps it.
    const QString dla = TekstRachunku(r, QStringLiteral("Dla")).trimmed();
    // A stored value other than these two leaves the box at its present choice.
    if (dla == QLatin1String("w") || dla == QLatin1String("we")) m.ustaw(QStringLiteral("ComboWwe"), dla);
    doPola(QStringLiteral("LabWlasciciel"), QStringLiteral("LabWlasciciel"));
    teksty({"Wlasciciel", "WykonaneDniaL1"});
    // An hour stored in another form shows as the box takes it.
    for (const char* k : {"GodzOdL1", "GodzDoL1"})
        m.ustaw(QStringLiteral("MaskEdBox") + QString::fromLatin1(k), GodzinaDoDruku(TekstRachunku(r, QString::fromLatin1(k))));
    teksty({"Sztuk", "1sztL1", "Kwota1L1", "RazemUslugiL1", "RazemUslugi"});
    // Follows the twelve drug columns of the save list, a stem at a time.
    for (const char* k : {"NazZuzLek", "IlZuzLek", "CenaZuzLek", "WartZuzLek"})
        for (int i = 1; i <= 3; ++i) teksty({QString::fromLatin1(k) + QString::number(i)});
    teksty({"RazemZuzyte", "DojazdKm", "DojazdStawka", "RazemDojazd"});
    doPola(QStringLiteral("ComboSilnik"), QStringLiteral("Silnik"));
    teksty({"IlPomoc", "CenaPomoc", "WartPomoc", "Razem", "Slownie", "Uwagi"});
    // The totals and words as saved, whatever the steps above recomputed.
    teksty({"RazemUslugi", "RazemZuzyte", "RazemDojazd", "WartPomoc", "Razem", "Slownie"});
}

// Builds one line of the monthly statement of costs, keyed by column name. Descriptive columns go
// in as text, and the figures have a value even when the bill left them empty.
QVariantMap WierszZestawieniaSzczep(const sql::Row& r) {
    QVariantMap w;
    auto t = [&](const char* k) { return TekstRachunku(r, QString::fromLatin1(k)); };
    auto zeroGdyPuste = [&](const char* k) { return t(k).isEmpty() ? QStringLiteral("0") : t(k); };
    for (const char* k : {"RachNr", "LekarzNr", "Mc", "Rok", "LabLekarz", "Uwagi", "1sztL1", "DojazdStawka"})
        w.insert(QString::fromLatin1(k), t(k));
    // Passed as a whole number and not as text: empty gives 0 and "12" gives 12.
    w.insert(QStringLiteral("LiczbaZ1"), t("LiczbaZ1").isEmpty() ? QVariant(0) : QVariant(t("LiczbaZ1").toLongLong()));
    for (const char* k : {"IlZuzLek1", "IlZuzLek2", "IlZuzLek3", "RazemUslugi", "RazemZuzyte", "RazemDojazd", "Razem"})
        w.insert(QString::fromLatin1(k), KwotaZestawienia(r, QString::fromLatin1(k)));
    w.insert(QStringLiteral("LabMIEJSCOWOSCPOBR"), t("LabMIEJSCOWOSCPOBR"));
    // Stays a text, with "0" for a bill that has no kilometres.
    w.insert(QStringLiteral("DojazdKm"), zeroGdyPuste("DojazdKm"));
    return w;
}

// The description is built once and returned by reference. The window of saved bills keeps its
// address, so it must remain a static object.
const OpisPlikuRachunkow& PlikRachunkowSzczep() {
    static const OpisPlikuRachunkow o = [] {
        QStringList k;
        // The file takes its columns from the start of the table's declaration, in that order. A
        // column inserted among the first 45 would shift the layout and break the exchange with
        // files already written; new ones belong after them.
        const QList<sql::Column> kolumny = db::KolumnyFakturaSzczep();
        // The staff columns came later: the file keeps the bill's 45.
        for (int i = 0; i < 45; ++i) k << kolumny[i].name;
        return OpisPlikuRachunkow{QStringLiteral("RACHUNEKSZCZEP"), k, 5,
                                  {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "RachNr", "LiczbaZ1", "LekarzNr"},
                                  {"WartZuzLek1", "WartZuzLek2", "WartZuzLek3"}};
    }();
    return o;
}

// Gives the name under which a column is known on the bill form, for messages to the user. The
// table is built on the first call.
QString EtykietaPolaSzczep(const QString& kolumna) {
    static const QHash<QString, QString> etykiety = [] {
        QHash<QString, QString> e{{"LabNRGOSPOD", "Nr siedziby stada"},
                                  {"LabMIEJSCOWOSCPOBR", "Miejscowość"},
                                  {"LabLekarz", "Lekarz"},
                                  {"LabDataPobr", "Data szczepienia"},
                                  {"LabDataSzczep", "Data szczepienia"},
                                  {"RachNr", "RACHUNEK Nr"},
                                  {"LekarzNr", "Nr lekarza wykonującego usługę"},
                                  {"Mc", "Miesiąc"},
                                  {"Rok", "Rok"},
                                  {"DniaM", "Miejscowość"},
                                  {"DniaData", "dnia"},
                                  {"IloscStad", "Ilość stad"},
                                  {"LiczbaZ1", "Ilość szczepień"},
                                  {"Dla", "Dla Powiatowego Inspektoratu Weterynarii"},
                                  {"W", "Powiatowy Inspektorat Weterynarii w"},
                                  {"LabWlasciciel", "Za usługi wykonane"},
                                  {"Wlasciciel", "Za usługi wykonane u Pana (ni) Nazwisko i imię"},
                                  {"WykonaneDniaL1", "Szczepienie świń przeprowadzone w dniu"},
                                  {"GodzOdL1", "w godz. od"},
                                  {"GodzDoL1", "do"},
                                  {"Sztuk", "Sztuk"},
                                  {"1sztL1", "Stawka"},
                                  {"Kwota1L1", "Kwota"},
                                  {"RazemUslugiL1", "Usługi"},
                                  {"RazemUslugi", "Razem usługi"},
                                  {"RazemZuzyte", "Razem leki/materiały"},
                                  {"DojazdKm", "Dojazd km"},
                                  {"DojazdStawka", "Stawka za kilometr"},
                                  {"RazemDojazd", "Dojazd"},
                                  {"Silnik", "Pojemność silnika"},
                                  {"Razem", "Razem do zapłaty"},
                                  {"Slownie", "Słownie złotych"},
                                  {"Uwagi", "Uwagi"}};
        // Adds the numbered drug columns: for i = 2, "IlZuzLek2" gets the label ending in "2".
        for (int i = 1; i <= 3; ++i) {
            const QString n = QString::number(i);
            e.insert(QStringLiteral("NazZuzLek") + n, QStringLiteral("Nazwa zużytych leków/materiałów ") + n);
            e.insert(QStringLiteral("IlZuzLek") + n, QStringLiteral("Ilość leku/materiału ") + n);
            e.insert(QStringLiteral("CenaZuzLek") + n, QStringLiteral("Cena leku/materiału ") + n);
            e.insert(QStringLiteral("WartZuzLek") + n, QStringLiteral("Wartość leku/materiału ") + n);
        }
        return e;
    }();
    // A column without a label is returned under its own name, as happens with "IlPomoc", so the
    // caller gets a usable text either way.
    return etykiety.value(kolumna, kolumna);
}

}  // namespace tavrel::rozliczenia::szczep
