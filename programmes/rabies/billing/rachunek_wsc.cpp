/*
 * Holds the rules of the rabies bill apart from any window: they work on ModelRachunku through box
 * names. A changed box passes through poZmianie(), which works out line amounts and leaves sums to
 * the base model. KolumnyZapisuWsc() is the shared map of columns and boxes, from which the box
 * lengths and the loading of a saved bill are also derived. Because setting a box can recompute
 * others, the order in which boxes are filled matters throughout.
 */
#include "programmes/rabies/billing/rachunek_wsc.h"

#include "db/deklaracje.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/rabies/billing/rachunki_wsc.h"

namespace tavrel::rozliczenia::wscieklizna {

namespace {

// These build the box names of line n, so ilosc(2) is "TextIlosc2". The model finds boxes by such
// text, and the compiler will not notice a misspelt one.
QString ilosc(int n) { return QStringLiteral("TextIlosc%1").arg(n); }
QString stawka(int n) { return QStringLiteral("TextStawka%1").arg(n); }
QString kwota(int n) { return QStringLiteral("TextKwota%1").arg(n); }

const QString RazemDojazd = QStringLiteral("TextRazemDojazd");

// The section of the three lines: their amounts sum into TextRazemUslugiL1, which is the
// services total TextRazemUslugi.
SekcjaRachunku sekcja() {
    SekcjaRachunku s = SekcjaJednejUslugi();
    s.kwoty = {kwota(1), kwota(2), kwota(3)};
    return s;
}

// Lines that came to nothing leave the services empty.
DodatkiRachunku dodatkiWsc() {
    DodatkiRachunku d;
    d.uslugiDoZera = true;
    return d;
}

void ustaw(ModelRachunku& m, const char* pole, const QString& t) { m.ustaw(QString::fromLatin1(pole), t); }
QString tekst(const sql::Row& r, const char* k) { return TekstRachunku(r, QString::fromLatin1(k)); }

// The columns whose box is "Text" followed by the column's name.
const QStringList KolumnyTekstowe{
    "LekarzNr", "Mc",     "Rok",     "DniaM",  "DniaData", "W",      "Wlasciciel", "WykonaneDniaL1",
    "Stawka1",  "Ilosc1", "Kwota1",  "Stawka2", "Ilosc2",  "Kwota2", "Stawka3",    "Ilosc3",
    "Kwota3",   "RazemUslugiL1", "RazemUslugi"};

}  // namespace

ModelRachunkuWsc::ModelRachunkuWsc(QObject* rodzic) : ModelRachunku({sekcja()}, 3, dodatkiWsc(), rodzic) {
    // Its lines' values under the heading "Wartość", their sum beside "Razem".
    for (int n = 1; n <= 3; ++n) ustawPodpis(kwota(n), QStringLiteral("Wartość usługi %1").arg(n));
    ustawPodpis(QStringLiteral("TextRazemUslugiL1"), QStringLiteral("Razem"));
}

void ModelRachunkuWsc::poZmianie(const QString& pole) {
    // A count is dealt with here and never reaches the base rule. Its effect on the sums comes
    // through the amount: TextIlosc2 makes liczLinie(2) write TextKwota2, and that change falls
    // through to the base.
    for (int n = 1; n <= 3; ++n)
        if (pole == ilosc(n)) return liczLinie(n);
    // An emptied kilometre box clears the travel amount at once. A 0 is a number, so it goes on to
    // the base with the rate.
    if (pole == QLatin1String("TextDojazdKm") || pole == QLatin1String("TextDojazdStawka")) {
        // Kilometres or a rate that is no number (emptied among them): no travel to count.
        if (!kwotaPola(QStringLiteral("TextDojazdKm")) || !kwotaPola(QStringLiteral("TextDojazdStawka")))
            return ustaw(RazemDojazd, QString());
    }
    ModelRachunku::poZmianie(pole);
}

// A count of 3 at 132,50 gives 397,50. The product itself can also come back empty, and then the
// amount is cleared just as for a missing count or rate, so no old amount stays beside a new
// count.
void ModelRachunkuWsc::liczLinie(int n) {
    const auto il = kwotaPola(ilosc(n));
    const auto st = kwotaPola(stawka(n));
    const auto p = il && st ? Kwota::iloczyn(*il, *st) : std::nullopt;
    if (!p) return ustaw(kwota(n), QString());
    ustaw(kwota(n), p->tekst());
    // Only an amount above zero is rewritten in the money format; a count of 0 keeps the plain
    // text set just before.
    if (*p > Kwota()) ustaw(kwota(n), p->format());
}

// Built once, on the first call, and kept for the whole run, so callers may hold the reference.
// The order is part of the contract: WczytajRachunekWsc() needs each computed column after the
// ones it is made from.
const QList<KolumnaZapisu>& KolumnyZapisuWsc() {
    static const QList<KolumnaZapisu> k = [] {
        QList<KolumnaZapisu> l;
        auto z = [&](const QString& kol, const QString& pole, Regula r = Regula::Zawsze) { l.append({kol, pole, r}); };
        auto t = [&](const QString& kol) { z(kol, QStringLiteral("Text") + kol); };
        z(QStringLiteral("LabMIEJSCOWOSCPOBR"), QStringLiteral("LabMIEJSCOWOSCPOBR"));
        z(QStringLiteral("LabLekarz"), QStringLiteral("LabLekarz"));
        z(QStringLiteral("RachNr"), QStringLiteral("TextRachNr"));
        // The text columns are taken in slices by position: five up to DniaData, three from W, and
        // the rest from Stawka1. A name inserted into KolumnyTekstowe moves these borders, so the
        // numbers here must move with it.
        for (const QString& c : KolumnyTekstowe.mid(0, 5)) t(c);
        z(QStringLiteral("Dla"), QStringLiteral("ComboWwe"));
        for (const QString& c : KolumnyTekstowe.mid(5, 3)) t(c);
        // Written out in full because the box spells "Wkierunku" with a small k, while the column
        // has a capital one.
        z(QStringLiteral("BadanieWKierunku"), QStringLiteral("TextBadanieWkierunku"));
        for (const QString& c : KolumnyTekstowe.mid(8)) t(c);
        // Goes kind by kind, all three names, then counts, prices and values, so each value
        // follows the count and price it belongs to.
        for (const char* c : {"NazZuzLek", "IlZuzLek", "CenaZuzLek", "WartZuzLek"})
            for (int i = 1; i <= 3; ++i) t(QString::fromLatin1(c) + QString::number(i));
        for (const char* c : {"RazemZuzyte", "DojazdKm", "DojazdStawka", "RazemDojazd"}) t(QString::fromLatin1(c));
        z(QStringLiteral("Silnik"), QStringLiteral("ComboSilnik"));
        for (const char* c : {"Razem", "Slownie", "Uwagi"}) t(QString::fromLatin1(c));
        return l;
    }();
    return k;
}

QHash<QString, int> DlugosciPolWsc() {
    QHash<QString, int> rozmiary;
    // A text column declared without a size counts as 255 characters. Columns of other types are
    // left out and set no limit from here.
    for (const sql::Column& c : db::KolumnyFakturaWsc())
        if (c.type == sql::Typ::Text) rozmiary.insert(c.name, c.size > 0 ? c.size : 255);
    QHash<QString, int> d;
    // Boxes starting with "Lab" are labels that nobody types into, so they get no limit.
    for (const KolumnaZapisu& k : KolumnyZapisuWsc())
        if (rozmiary.contains(k.kolumna) && !k.pole.startsWith(QLatin1String("Lab"))) d.insert(k.pole, rozmiary.value(k.kolumna));
    // The number is a 16-bit whole number.
    d.insert(QStringLiteral("TextRachNr"), 5);
    return d;
}

// Works over whatever the model holds from the bill before: a box not set here keeps its old text.
void WypelnijNowyRachunekWsc(ModelRachunku& m, const DaneRachunkuWsc& d) {
    if (!DataPola(m.tekst(QStringLiteral("TextDniaData"))))
        ustaw(m, "TextDniaData", dataTekst(d.robocza));
    ustaw(m, "TextMc", d.robocza.toString(QStringLiteral("MM")));
    ustaw(m, "TextRok", d.robocza.toString(QStringLiteral("yyyy")));
    for (const char* l : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabDataPobr"}) ustaw(m, l, QString());
    ustaw(m, "LabLekarz", d.lekarz);
    ustaw(m, "FramePrzedDr", QStringLiteral("RACHUNEK WŚCIEKLIZNA"));
    ustaw(m, "TextWykonaneDniaL1", QString());
    ustaw(m, "TextWlasciciel", QString());
    // A second chance for the date: if the first ten characters still give none, as when the
    // working date itself is invalid, the computer's date is used.
    if (!DataPola(m.tekst(QStringLiteral("TextDniaData")).left(10)))
        ustaw(m, "TextDniaData", dataTekst(d.dzis));
    // With no row of defaults the place, preposition, travel rate, vet number and remarks stay as
    // the previous bill left them.
    if (d.ustawienia) {
        const sql::Row& u = *d.ustawienia;
        ustaw(m, "TextDniaM", tekst(u, "Miejscowosc"));
        const QString dla = tekst(u, "Dla");
        // Compared without surrounding spaces but stored as read. An empty default becomes "w"
        // like any other text.
        ustaw(m, "ComboWwe", dla.trimmed() == QLatin1String("w") || dla.trimmed() == QLatin1String("we") ? dla : QStringLiteral("w"));
        ustaw(m, "TextW", tekst(u, "W"));
        const QVariant st = u.value(QStringLiteral("DojazdStawka"));
        // A missing travel rate is written as 0, so that the box holds a number and the travel can
        // be counted.
        ustaw(m, "TextDojazdStawka", st.isNull() ? QStringLiteral("0") : Kwota::zWartosci(st).tekst());
        ustaw(m, "ComboSilnik", tekst(u, "Silnik"));
        ustaw(m, "TextLekarzNr", tekst(u, "LekarzNr"));
        ustaw(m, "TextUwagi", tekst(u, "Uwagi"));
    }
    for (int n = 1; n <= 3; ++n) {
        // value() gives an empty text past the end of the list, so fewer than three rates leave
        // the remaining boxes empty instead of failing.
        m.ustaw(stawka(n), d.stawki.value(n - 1));
        m.ustaw(ilosc(n), QString());
        m.ustaw(kwota(n), QString());
    }
    for (int n = 1; n <= 3; ++n)
        for (const char* c : {"TextIlZuzLek", "TextCenaZuzLek", "TextWartZuzLek"}) m.ustaw(QString::fromLatin1(c) + QString::number(n), QString());
    for (const char* p : {"TextRazemZuzyte", "TextRazemUslugiL1", "TextRazemUslugi", "TextRazemDojazd", "TextIlPomoc", "TextCenaPomoc",
                          "TextWartPomoc"})
        ustaw(m, p, QString());
    // Set after the travel total was emptied: 0 is a number, so this change lets the travel be
    // counted again.
    ustaw(m, "TextDojazdKm", QStringLiteral("0"));
    // A model never filled before has run no total yet: its parts are empty but the travel.
    ustaw(m, "TextRazem", m.kwotaPolaLubZero(QStringLiteral("TextRazemDojazd")).value_or(Kwota()).format());
    m.ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);
    m.zaznacz(QStringLiteral("CheckStadoPuste"), false);
    ustaw(m, "TextNrGospod", QString());
    ustaw(m, "TextMiejscowoscPobr", QString());
    ustaw(m, "ComboLekarz", d.lekarz);
    ustaw(m, "TextRachNr", QString::number(d.numer));
}

// The first refusal found is the one returned, so the user sees one at a time; an empty result
// lets the save go on.
std::optional<Odmowa> SprawdzZapisWsc(const ModelRachunku& m, const sql::Database& rachunki, bool nowy) {
    // No district rule of hours: a rabies bill has none.
    if (auto o = SprawdzRachunek(m, QString())) return o;
    if (auto o = SprawdzKwotyBezPodpisu(m, {ilosc(1), ilosc(2), ilosc(3), kwota(1), kwota(2), kwota(3)})) return o;
    // Asked for a new bill only, since an edited bill would find its own number in the table. It
    // comes last, after the checks that need no database.
    if (nowy && NumerIstnieje(rachunki, TabelaRachunkowWsc, NumerRachunku(m)))
        return NumerZajety(QString::number(NumerRachunku(m)));
    return std::nullopt;
}

void WczytajRachunekWsc(ModelRachunku& m, const sql::Row& r) {
    // Every column back into its box, in the order of the save: each computed box after
    // the boxes it is made from, so that the stored texts stand at the end.
    for (const KolumnaZapisu& k : KolumnyZapisuWsc()) m.ustaw(k.pole, TekstRachunku(r, k.kolumna));
    // The totals and words as saved, whatever the steps above recomputed.
    for (const char* c : {"RazemUslugiL1", "RazemUslugi", "RazemZuzyte", "RazemDojazd", "Razem", "Slownie"})
        m.ustaw(QStringLiteral("Text") + QString::fromLatin1(c), TekstRachunku(r, QString::fromLatin1(c)));
    // These two boxes have no column of their own name; their values were saved under the matching
    // labels.
    ustaw(m, "TextMiejscowoscPobr", tekst(r, "LabMIEJSCOWOSCPOBR"));
    ustaw(m, "ComboLekarz", tekst(r, "LabLekarz"));
    m.ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);
}

}  // namespace tavrel::rozliczenia::wscieklizna
