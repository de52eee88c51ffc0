/*
 * Fills the bill editor's boxes, addressed by name through ModelRachunku, from one herd visit,
 * from a list of a locality's visits, for a travel bill with no visits, or from a saved bill. The
 * three fillers of new bills follow one pattern: headings and dates, remembered defaults, clearing
 * what an earlier bill left, then the new figures. That order matters, because the clearing step
 * empties boxes which the figures fill afterwards. LabelBrEBB closes the fillers other than the
 * travel one and derives its captions from the task numbers already in the boxes.
 */
#include "programmes/billing/wypelnij_edytor.h"

#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/stawki.h"
#include "programmes/billing/znak_progu.h"
#include "programmes/common/zrodlo_danych.h"

namespace tavrel::rozliczenia {

namespace {

const QString Wlasciciel = QStringLiteral("Za usługi wykonane u Pana (ni) Nazwisko i imię");
const QStringList Godziny{"MaskEdBoxGodzOdL1",       "MaskEdBoxGodzDoL1",   "MaskEdBoxGodzOdL1odczyt",
                          "MaskEdBoxGodzDoL1odczyt", "MaskEdBoxGodzOdL2L3", "MaskEdBoxGodzDoL2L3"};

// A column the row lacks reads as Null, so the fillers work on rows with different sets of
// columns.
QVariant wartosc(const sql::Row& r, const char* k) {
    const QString n = QString::fromLatin1(k);
    return r.has(n) ? r.value(n) : QVariant();
}
QString tekst(const sql::Row& r, const char* k) { return wartosc(r, k).isNull() ? QString() : wartosc(r, k).toString(); }
QString data(const sql::Row& r, const char* k) { return wspolne::TekstWartosci(wartosc(r, k), sql::Typ::Date); }
// A number of the row as the editor shows it ("23,4"); Null as 0.
Kwota liczba(const sql::Row& r, const char* k) { return Kwota::zWartosci(wartosc(r, k)); }

void ustawDateWystawienia(ModelRachunku& m, const QDate& d) {
    // A date already in the box stays; only the first ten characters are looked at, so text after
    // the date does not matter. A filler may therefore call this more than once, and the first
    // call that leaves a date decides.
    const QString t = m.tekst(QStringLiteral("TextDniaData"));
    if (!DataPola(t.left(10))) m.ustaw(QStringLiteral("TextDniaData"), dataTekst(d));
}

void naglowekRachunku(ModelRachunku& m, const DaneWypelnienia& d) {
    m.ustaw(QStringLiteral("TextMc"), d.robocza.toString(QStringLiteral("MM")));
    m.ustaw(QStringLiteral("TextRok"), d.robocza.toString(QStringLiteral("yyyy")));
}

// The remembered defaults, when a row of them is stored.
void ustawienia(ModelRachunku& m, const DaneWypelnienia& d, bool zUwagami) {
    if (!d.ustawienia) return;
    const sql::Row& u = *d.ustawienia;
    m.ustaw(QStringLiteral("TextDniaM"), tekst(u, "Miejscowosc"));
    m.ustaw(QStringLiteral("TextW"), tekst(u, "W"));
    m.ustaw(QStringLiteral("TextDojazdStawka"), Kwota::zWartosci(wartosc(u, "DojazdStawka")).tekst());
    m.ustaw(QStringLiteral("ComboSilnik"), tekst(u, "Silnik"));
    m.ustaw(QStringLiteral("TextLekarzNr"), tekst(u, "LekarzNr"));
    if (zUwagami) m.ustaw(QStringLiteral("TextUwagi"), tekst(u, "Uwagi"));
    // Only prices 1 to 3 come from the defaults. oproznijSekcje, called after this, clears prices
    // 4 to 6 alone and so leaves these standing.
    for (const char* c : {"CenaZuzLek1", "CenaZuzLek2", "CenaZuzLek3"})
        m.ustaw(QStringLiteral("Text") + QString::fromLatin1(c), tekst(u, c));
}

// Empties the sections, the consumables and the totals of an earlier bill.
void oproznijSekcje(ModelRachunku& m, bool uslugiNajpierw) {
    auto uslugi = [&] {
        for (const char* s : {"L1", "L2L3"}) {
            const QString x = QString::fromLatin1(s);
            m.ustaw(QStringLiteral("TextUslugi") + x, QString());
            m.ustaw(QStringLiteral("TextNizszeNiz") + x, QString());
            m.zaznacz(QStringLiteral("CheckPlus15") + x, false);
            m.ustaw(QStringLiteral("TextUslugiPlus15") + x, QString());
            m.zaznacz(QStringLiteral("CheckPlus20") + x, false);
            m.ustaw(QStringLiteral("TextUslugiPlus20") + x, QString());
            m.ustaw(QStringLiteral("LabelNizszeNiz") + x, QString());
        }
    };
    // The flag moves this group to the front or the end; what gets cleared is the same either way.
    if (uslugiNajpierw) uslugi();
    for (const char* s : {"L1", "L2L3"})
        for (const char* b : {"Text1szt", "Text2szt", "Text6szt", "TextKwota1", "TextKwota2", "TextKwota6"})
            m.ustaw(QString::fromLatin1(b) + QString::fromLatin1(s), QString());
    for (int i = 1; i <= 6; ++i) m.ustaw(QStringLiteral("TextIlZuzLek%1").arg(i), QString());
    for (int i = 4; i <= 6; ++i) m.ustaw(QStringLiteral("TextCenaZuzLek%1").arg(i), QString());
    for (int i = 1; i <= 6; ++i) m.ustaw(QStringLiteral("TextWartZuzLek%1").arg(i), QString());
    for (const char* b : {"TextRazemZuzyte", "TextSztuk", "TextRazemUslugiL1", "TextRazemUslugiL2L3", "TextRazemUslugi"})
        m.ustaw(QString::fromLatin1(b), QString());
    if (!uslugiNajpierw) uslugi();
}

void godziny(ModelRachunku& m) {
    for (const QString& g : Godziny) m.ustaw(g, QString());
}

// Shows or hides the whole date line of one section. Hiding also empties its date and hour boxes,
// so no date stays behind unseen; the Lab captions keep their text. It has to run after the dates
// are written, or they would be put back into hidden boxes.
void liniaDat(ModelRachunku& m, const QString& sekcja, bool widoczne) {
    QStringList pola;
    if (sekcja == QLatin1String("L1"))
        pola << "LabBadanieL1" << "TextWykonaneDniaL1" << "LabGodzOdL1" << "MaskEdBoxGodzOdL1" << "LabGodzDoL1" << "MaskEdBoxGodzDoL1"
             << "TextWykonaneDniaL1odczyt" << "LabGodzOdL1odczyt" << "MaskEdBoxGodzOdL1odczyt" << "LabGodzDoL1odczyt"
             << "MaskEdBoxGodzDoL1odczyt";
    else
        pola << "LabBadanieL2L3" << "TextWykonaneDniaL2L3" << "LabGodzOdL2L3" << "MaskEdBoxGodzOdL2L3" << "LabGodzDoL2L3"
             << "MaskEdBoxGodzDoL2L3";
    for (const QString& p : pola) m.ustawWidoczne(p, widoczne);
    if (widoczne) return;
    for (const QString& p : pola)
        if (p.startsWith(QLatin1String("Text")) || p.startsWith(QLatin1String("MaskEd"))) m.ustaw(p, QString());
}

// Each amount box that holds a number rewritten with two decimals.
void formatujKwoty(ModelRachunku& m, bool zeraPuste) {
    for (const char* s : {"L1", "L2L3"})
        for (const QString& k : KwotySekcji(QString::fromLatin1(s)))
            if (const auto v = m.kwotaPola(k)) {
                m.ustaw(k, v->format());
                // The test uses the amount read before the rewriting, rounded, so a box goes blank
                // when its amount rounds to zero, not only at exact zero.
                if (zeraPuste && v->zaokraglona(2).zaokraglonaBankowo() == 0) m.ustaw(k, QString());
            }
}

// Applies the minimum charge to a section. With a total of 30 and a minimum of 50, the label reads
// "30 <" and TextUslugi and TextNizszeNiz take 50; the total's own box is not changed here. A
// total equal to or above the minimum, or a minimum that is no number, changes nothing. A total
// that is missing, zero or negative is blanked and gets no minimum, so an unused section stays
// free of it.
void minimum(ModelRachunku& m, const QString& s, const QString& nizszeNiz) {
    const QString razem = m.tekst(QStringLiteral("TextRazemUslugi") + s);
    const auto r = m.kwotaPola(QStringLiteral("TextRazemUslugi") + s);
    if (!r || !(*r > Kwota())) {
        m.ustaw(QStringLiteral("TextRazemUslugi") + s, QString());
        return;
    }
    const auto n = KwotaZTekstu(nizszeNiz, MiaraStawek);
    if (!n || !(*n > *r)) return;
    m.ustaw(QStringLiteral("LabelNizszeNiz") + s, razem + QStringLiteral(" <"));
    m.ustaw(QStringLiteral("TextUslugi") + s, nizszeNiz);
    m.ustaw(QStringLiteral("TextNizszeNiz") + s, nizszeNiz);
}

}  // namespace

QString ZnajdzDaty(const QList<sql::Row>& wizyty, const QString& kolumna) {
    if (wizyty.isEmpty()) return {};
    // Named so that the bytes behind constData() live through the loop.
    const QByteArray k = kolumna.toLatin1();
    QString poprzednia = data(wizyty.first(), k.constData());
    QString wynik = poprzednia;
    for (const sql::Row& r : wizyty) {
        const QString d = data(r, k.constData());
        // Only neighbours are compared: visits dated A, A, B, A give "A, B, A". Each date is sure
        // to appear once only if the list comes in date order.
        if (d == poprzednia) continue;
        wynik += QStringLiteral(", ") + d;
        poprzednia = d;
    }
    return wynik;
}

// Runs in stages that build on each other: dates and captions, visibility, defaults, clearing,
// then figures from the visit, formatting, minimum charges and ampoules. Anything oproznijSekcje
// clears, such as TextSztuk or the tier boxes, must be filled after it.
void WypelnijRachunekStado(ModelRachunku& m, const sql::Row& w, const DaneWypelnienia& d) {
    const bool d1415 = d.kodPiw == QLatin1String("1415");
    ustawDateWystawienia(m, d.robocza);
    if (d1415) {
        // For code 1415 the issue date is replaced whatever the box held: the reading date, else
        // the sampling date, else the working date.
        QDate dzien = DataZWartosci(wartosc(w, "DataOdczytu"));
        if (!dzien.isValid()) dzien = DataZWartosci(wartosc(w, "DataPobr"));
        if (!dzien.isValid()) dzien = d.robocza;
        m.ustaw(QStringLiteral("TextDniaData"), dataTekst(dzien));
    }
    naglowekRachunku(m, d);
    m.ustaw(QStringLiteral("LabNRGOSPOD"), tekst(w, "NRGOSPOD"));
    m.ustaw(QStringLiteral("LabMIEJSCOWOSCPOBR"), tekst(w, "MIEJSCOWOSCPOBR"));
    m.ustaw(QStringLiteral("LabDataPobr"), data(w, "DataPobr"));
    m.ustaw(QStringLiteral("LabLekarz"), tekst(w, "Lekarz"));
    m.ustaw(QStringLiteral("LabDataBadania"), data(w, "DataBadania"));
    m.ustaw(QStringLiteral("LabDataOdczytu"), data(w, "DataOdczytu"));
    m.ustaw(QStringLiteral("LabWlasciciel"), Wlasciciel);
    m.ustaw(QStringLiteral("FramePrzedDr"), QStringLiteral("RACHUNEK L1-L2-L3"));
    m.ustaw(QStringLiteral("TextWykonaneDniaL1"), QStringLiteral("data iniekcji: ") + data(w, "DataBadania"));
    m.ustaw(QStringLiteral("TextWykonaneDniaL1odczyt"), QStringLiteral("data odczytu: ") + data(w, "DataOdczytu"));
    m.ustaw(QStringLiteral("TextWykonaneDniaL2L3"), data(w, "DataPobr"));
    m.ustaw(QStringLiteral("TextDataKosztu"), QString());
    liniaDat(m, QStringLiteral("L1"), true);
    liniaDat(m, QStringLiteral("L2L3"), true);
    if (d1415) {
        // Empty means Null or blank text; a stored 0 reads as "0" and keeps the section visible.
        if (tekst(w, "OgolemGr").isEmpty()) liniaDat(m, QStringLiteral("L1"), false);
        if (tekst(w, "OgolemS").isEmpty()) liniaDat(m, QStringLiteral("L2L3"), false);
    }

    m.ustaw(QStringLiteral("Lab1PrRoz"), QString());
    m.ustawWidoczne(QStringLiteral("LabWlasciciel"), true);
    m.ustawWidoczne(QStringLiteral("TextWlasciciel"), true);
    ustawDateWystawienia(m, d.dzis);
    ustawienia(m, d, true);
    oproznijSekcje(m, false);
    m.ustaw(QStringLiteral("TextIloscStad"), QStringLiteral("1"));
    // The order is the numbering: Z1 takes OgolemGr, Z2 IloscBr and so on to Z6 IloscQ. LabelBrEBB
    // picks diseases by these numbers, so changing the order here would change its captions.
    const char* liczby[] = {"OgolemGr", "IloscBr", "IloscEBB", "IloscBrOK", "IloscIBRIPV", "IloscQ"};
    for (int i = 0; i < 6; ++i) m.ustaw(QStringLiteral("TextLiczbaZ%1").arg(i + 1), liczba(w, liczby[i]).tekst());
    m.ustaw(QStringLiteral("TextRachNr"), QString::number(d.numer));
    // A ticked CheckG keeps the hours already in the boxes.
    if (!m.zaznaczone(QStringLiteral("CheckG"))) godziny(m);
    QString wlasciciel = tekst(w, "Wlasciciel");
    if (d.nrGosp) wlasciciel += QStringLiteral("  (") + tekst(w, "NRGOSPOD") + QStringLiteral(")");
    m.ustaw(QStringLiteral("TextWlasciciel"),
            wlasciciel + QStringLiteral(",  ") + tekst(w, "MIEJSCOWOSCPOBR") + u' ' + tekst(w, "NrPosesja"));
    QStringList sztuk;
    // Counts of 3, 0 and 5 give "na gruźlicę 3 szt., na białaczkę 5 szt."; a zero is left out with
    // its name.
    for (const auto& [k, nazwa] : {std::pair{"OgolemGr", "na gruźlicę "}, std::pair{"IloscBr", "na brucelozę "},
                                 std::pair{"IloscEBB", "na białaczkę "}})
        if (liczba(w, k) > Kwota()) sztuk << QString::fromUtf8(nazwa) + liczba(w, k).tekst() + QStringLiteral(" szt.");
    m.ustaw(QStringLiteral("TextSztuk"), sztuk.join(QStringLiteral(", ")));
    // Section L1 reads columns ending in Gr, section L2L3 those ending in S: Za6sztGr goes to
    // TextKwota6L1, Za6sztS to TextKwota6L2L3.
    for (const auto& [s, z] : {std::pair{"L1", "Gr"}, std::pair{"L2L3", "S"}}) {
        const QString sek = QString::fromLatin1(s), zr = QString::fromLatin1(z);
        for (const char* t : {"1", "2", "6"}) {
            const QString tier = QString::fromLatin1(t);
            const QByteArray opis = (QStringLiteral("M") + tier + QStringLiteral("szt") + zr).toLatin1();
            const QByteArray kwota = (QStringLiteral("Za") + tier + QStringLiteral("szt") + zr).toLatin1();
            m.ustaw(QStringLiteral("Text") + tier + QStringLiteral("szt") + sek, ZnakProguNaRachunku(tekst(w, opis.constData())));
            // Null leaves the box empty, whereas a stored 0 is shown as a number.
            m.ustaw(QStringLiteral("TextKwota") + tier + sek, wartosc(w, kwota.constData()).isNull() ? QString() : liczba(w, kwota.constData()).tekst());
        }
        const QByteArray razem = (QStringLiteral("Razem") + zr).toLatin1();
        m.ustaw(QStringLiteral("TextRazemUslugi") + sek, liczba(w, razem.constData()).tekst());
    }
    formatujKwoty(m, false);
    // Comes after the tier loop, because it compares with the totals written there, and after the
    // clearing, which would wipe its label.
    minimum(m, QStringLiteral("L1"), d.nizszeNizGr);
    minimum(m, QStringLiteral("L2L3"), d.nizszeNizS);
    if (d.ampBoviAvi) {
        // Box 4 depends on the main count, and box 5 below likewise: with IlAmpulekB at 0,
        // IlAmpulekBU is not looked at.
        if (liczba(w, "IlAmpulekB") > Kwota()) {
            m.ustaw(QStringLiteral("TextIlZuzLek2"), liczba(w, "IlAmpulekB").tekst());
            if (d1415) m.ustaw(QStringLiteral("TextIlZuzLek4"), liczba(w, "IlAmpulekBU").tekst());
        }
        if (liczba(w, "IlAmpulekA") > Kwota()) {
            m.ustaw(QStringLiteral("TextIlZuzLek3"), liczba(w, "IlAmpulekA").tekst());
            if (d1415) m.ustaw(QStringLiteral("TextIlZuzLek5"), liczba(w, "IlAmpulekAU").tekst());
        }
    }
    m.ustaw(QStringLiteral("TextDojazdKm"), QStringLiteral("0"));
    m.ustaw(QStringLiteral("TextRazemDojazd"), QString());
    m.zaznacz(QStringLiteral("CheckNaUzdr"), tekst(w, "NaUzdrowieniu") == QLatin1String("T"));
    if (d1415 && liczba(w, "OgolemS") > Kwota()) m.ustaw(QStringLiteral("TextIlZuzLek1"), liczba(w, "OgolemS").tekst());
    // Last, since it reads the TextLiczbaZ boxes and blanks the injection and reading dates when
    // Z1 is not above 0.
    LabelBrEBB(m);
}

// Bills a whole locality by summing its visits. The vet and locality labels come from biezacy, the
// dates and figures from wizyty; an empty list gives a bill of zero herds. Unlike the herd bill,
// no minimum charge is applied here, and tiers that come to zero are blanked.
void WypelnijRachunekMiejscowosc(ModelRachunku& m, const QString& miejscowosc, const sql::Row& biezacy,
                                 const QList<sql::Row>& wizyty, const DaneWypelnienia& d) {
    ustawDateWystawienia(m, d.robocza);
    naglowekRachunku(m, d);
    for (const char* l : {"LabNRGOSPOD", "LabDataPobr", "LabDataBadania", "LabDataOdczytu"}) m.ustaw(QString::fromLatin1(l), QString());
    m.ustaw(QStringLiteral("LabMIEJSCOWOSCPOBR"), tekst(biezacy, "MIEJSCOWOSCPOBR"));
    m.ustaw(QStringLiteral("LabLekarz"), tekst(biezacy, "Lekarz"));
    m.ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("Za usługi wykonane w miejscowości"));
    m.ustaw(QStringLiteral("FramePrzedDr"), QStringLiteral("RACHUNEK L1-L2-L3"));
    for (const auto& [pole, opis, kol] : {std::tuple{"TextWykonaneDniaL1", "data iniekcji: ", "DataBadania"},
                                          std::tuple{"TextWykonaneDniaL1odczyt", "data odczytu: ", "DataOdczytu"}}) {
        // A caption without dates is dropped whole, so the box does not read just "data iniekcji:
        // ".
        const QString t = QString::fromUtf8(opis) + ZnajdzDaty(wizyty, QString::fromLatin1(kol));
        m.ustaw(QString::fromLatin1(pole), t == QString::fromUtf8(opis) ? QString() : t);
    }
    m.ustaw(QStringLiteral("TextWykonaneDniaL2L3"), ZnajdzDaty(wizyty, QStringLiteral("DataPobr")));
    m.ustaw(QStringLiteral("TextDataKosztu"), QString());

    m.ustaw(QStringLiteral("Lab1PrRoz"), QString());
    m.ustawWidoczne(QStringLiteral("LabWlasciciel"), true);
    m.ustawWidoczne(QStringLiteral("TextWlasciciel"), true);
    ustawDateWystawienia(m, d.dzis);
    ustawienia(m, d, false);
    oproznijSekcje(m, false);
    m.zaznacz(QStringLiteral("CheckNaUzdr"), false);
    // Only Z1 to Z3 are summed below; blanking 4 to 6 keeps the closing LabelBrEBB from naming
    // tests of an earlier bill.
    for (int i = 4; i <= 6; ++i) m.ustaw(QStringLiteral("TextLiczbaZ%1").arg(i), QString());
    m.ustaw(QStringLiteral("TextRachNr"), QString::number(d.numer));
    if (!m.zaznaczone(QStringLiteral("CheckG"))) godziny(m);

    // First index: 0 for Gr and section L1, 1 for S and section L2L3. Second index: 0, 1, 2 for
    // tiers 1, 2, 6.
    qint64 stada = 0, tiery[2][3] = {};
    Kwota gr, br, ebb, kwoty[2][3], razem[2], ampB, ampA;
    for (const sql::Row& w : wizyty) {
        ++stada;
        gr += liczba(w, "OgolemGr");
        br += liczba(w, "IloscBr");
        ebb += liczba(w, "IloscEBB");
        ampB += liczba(w, "IlAmpulekB");
        ampA += liczba(w, "IlAmpulekA");
        for (int s = 0; s < 2; ++s) {
            const QString zr = s == 0 ? QStringLiteral("Gr") : QStringLiteral("S");
            for (int t = 0; t < 3; ++t) {
                const QString tier = QString::number(t == 2 ? 6 : t + 1);
                // Heads are recovered from the marks, the amounts from their own columns. With
                // visits of 3 and 7 head, priced as 1 + 2 and 1 + 4 + 2, the tiers add up to 2, 6
                // and 2.
                tiery[s][t] += SztukiProgu(tekst(w, (QStringLiteral("M") + tier + QStringLiteral("szt") + zr).toLatin1().constData()), t == 2);
                kwoty[s][t] += liczba(w, (QStringLiteral("Za") + tier + QStringLiteral("szt") + zr).toLatin1().constData());
            }
            razem[s] += liczba(w, (QStringLiteral("Razem") + zr).toLatin1().constData());
        }
    }
    m.ustaw(QStringLiteral("TextIloscStad"), QString::number(stada));
    m.ustaw(QStringLiteral("TextLiczbaZ1"), gr.tekst());
    m.ustaw(QStringLiteral("TextLiczbaZ2"), br.tekst());
    m.ustaw(QStringLiteral("TextLiczbaZ3"), ebb.tekst());
    m.ustaw(QStringLiteral("TextUwagi"), QString());
    m.ustaw(QStringLiteral("TextWlasciciel"), miejscowosc);
    auto sekcja = [&](int s) {
        const QString sek = s == 0 ? QStringLiteral("L1") : QStringLiteral("L2L3");
        for (int t = 0; t < 3; ++t) m.ustaw(QStringLiteral("Text%1szt").arg(t == 2 ? 6 : t + 1) + sek, QString::number(tiery[s][t]));
        for (int t = 0; t < 3; ++t) m.ustaw(QStringLiteral("TextKwota%1").arg(t == 2 ? 6 : t + 1) + sek, kwoty[s][t].tekst());
        m.ustaw(QStringLiteral("TextRazemUslugi") + sek, razem[s].tekst());
    };
    sekcja(0);
    if (d.ampBoviAvi) {
        if (ampB > Kwota()) m.ustaw(QStringLiteral("TextIlZuzLek2"), ampB.tekst());
        if (ampA > Kwota()) m.ustaw(QStringLiteral("TextIlZuzLek3"), ampA.tekst());
    }
    sekcja(1);
    formatujKwoty(m, false);
    // The first pass has put the amounts into two decimals; this one also blanks zeros. The loop
    // below does the same for the head counts, which are plain "0".
    formatujKwoty(m, true);
    for (const char* s : {"L1", "L2L3"})
        for (const char* t : {"Text1szt", "Text2szt", "Text6szt"}) {
            const QString p = QString::fromLatin1(t) + QString::fromLatin1(s);
            if (m.tekst(p) == QLatin1String("0")) m.ustaw(p, QString());
        }
    m.ustaw(QStringLiteral("TextDojazdKm"), QStringLiteral("0"));
    m.ustaw(QStringLiteral("TextRazemDojazd"), QString());
    LabelBrEBB(m);
}

// Prepares a bill with no visit behind it: the task numbers, sections and service dates are
// blanked, and the vet, the defaults and the new number are filled in. The hours are cleared
// regardless of CheckG, and an empty issue date is filled from dzis, not from the working date.
void WypelnijRachunekDojazd(ModelRachunku& m, const QString& lekarz, const DaneWypelnienia& d) {
    naglowekRachunku(m, d);
    for (const char* l : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabDataPobr", "LabDataBadania", "LabDataOdczytu"})
        m.ustaw(QString::fromLatin1(l), QString());
    m.ustaw(QStringLiteral("LabLekarz"), lekarz);
    m.ustaw(QStringLiteral("LabWlasciciel"), Wlasciciel);
    m.ustaw(QStringLiteral("TextWlasciciel"), QString());
    m.ustaw(QStringLiteral("FramePrzedDr"), QStringLiteral("RACHUNEK L1-L2-L3"));
    for (const char* p : {"TextWykonaneDniaL1", "TextWykonaneDniaL1odczyt", "TextWykonaneDniaL2L3", "Lab1PrRoz"})
        m.ustaw(QString::fromLatin1(p), QString());
    m.ustawWidoczne(QStringLiteral("LabWlasciciel"), true);
    m.ustawWidoczne(QStringLiteral("TextWlasciciel"), true);
    ustawDateWystawienia(m, d.dzis);
    ustawienia(m, d, false);
    oproznijSekcje(m, true);
    m.ustaw(QStringLiteral("TextIloscStad"), QString());
    for (int i = 1; i <= 6; ++i) m.ustaw(QStringLiteral("TextLiczbaZ%1").arg(i), QString());
    m.zaznacz(QStringLiteral("CheckNaUzdr"), false);
    m.ustaw(QStringLiteral("TextRachNr"), QString::number(d.numer));
    godziny(m);
    m.ustaw(QStringLiteral("TextUwagi"), QString());
    m.ustaw(QStringLiteral("TextDojazdKm"), QStringLiteral("0"));
    m.ustaw(QStringLiteral("TextRazemDojazd"), QString());
    m.ustaw(QStringLiteral("TextDataKosztu"), QString());
}

void LabelBrEBB(ModelRachunku& m) {
    auto liczba = [&](int n) {
        return KwotaZTekstu(m.tekst(QStringLiteral("TextLiczbaZ%1").arg(n))).value_or(Kwota()) > Kwota();
    };
    struct Test {
        bool jest;
        const char* krotko;
        const char* dlugo;
    };
    // Short names join without spaces, long ones carry their own. With Z2 and Z3 above 0 the short
    // text is "Bruceloza,EBB" after the last comma is cut, and the long one "Brucelozy, EBB, ",
    // which keeps its comma before "w dniu". Z2 and Z4 both stand for brucellosis and name it
    // once.
    const Test testy[] = {{liczba(2) || liczba(4), "Bruceloza,", "Brucelozy, "},
                          {liczba(3), "EBB,", "EBB, "},
                          {liczba(5), "IBR/IPV,", "IBR/IPV, "},
                          {liczba(6), "Q", "Gorączki Q, "}};
    QString krotka, dluga;
    for (const Test& t : testy)
        if (t.jest) {
            krotka += QString::fromUtf8(t.krotko);
            dluga += QString::fromUtf8(t.dlugo);
        }
    krotka = krotka.trimmed();
    if (krotka.endsWith(u',')) krotka.chop(1);
    // Z1 not above 0 means there is no injection or reading to date, so both texts are removed,
    // also those just loaded from a saved bill.
    if (!liczba(1)) {
        m.ustaw(QStringLiteral("TextWykonaneDniaL1"), QString());
        m.ustaw(QStringLiteral("TextWykonaneDniaL1odczyt"), QString());
    }
    m.ustaw(QStringLiteral("TextBrEBB"), krotka);
    m.ustaw(QStringLiteral("LabBadanieL2L3"), QStringLiteral("Pobranie próbek do badań w  kierunku ") + dluga + QStringLiteral("w dniu"));
}

// Puts a saved bill back box by box. Most boxes are named Text plus their column, and the
// exceptions are spelled out with doPola; amounts are taken as stored, not calculated here.
void WczytajRachunekSGr(ModelRachunku& m, const sql::Row& r) {
    m.ustaw(QStringLiteral("Lab1PrRoz"), QString());
    auto t = [&](const QString& k) { return TekstRachunku(r, k); };
    auto doPola = [&](const QString& pole, const QString& kolumna) { m.ustaw(pole, t(kolumna)); };
    auto teksty = [&](const QStringList& kolumny) {
        for (const QString& k : kolumny) doPola(QStringLiteral("Text") + k, k);
    };
    for (const char* k : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr", "LabDataBadania", "LabDataOdczytu"})
        doPola(QString::fromLatin1(k), QString::fromLatin1(k));
    teksty({"RachNr", "LekarzNr", "Mc", "Rok", "DniaM", "DniaData", "IloscStad", "LiczbaZ1", "LiczbaZ2", "LiczbaZ3", "LiczbaZ4",
            "LiczbaZ5", "LiczbaZ6", "W"});
    doPola(QStringLiteral("LabWlasciciel"), QStringLiteral("LabWlasciciel"));
    teksty({"Wlasciciel", "WykonaneDniaL1"});
    auto godziny = [&](const QString& s, bool tylkoNiepuste) {
        // With tylkoNiepuste an empty hour leaves the box as it was; this is used for the reading
        // hours, while the other two pairs are overwritten even by empty text.
        for (const QString& k : {QStringLiteral("GodzOd") + s, QStringLiteral("GodzDo") + s})
            if (!tylkoNiepuste || !t(k).isEmpty()) m.ustaw(QStringLiteral("MaskEdBox") + k, GodzinaDoDruku(t(k)));
    };
    godziny(QStringLiteral("L1"), false);
    teksty({"WykonaneDniaL1odczyt"});
    godziny(QStringLiteral("L1odczyt"), true);
    teksty({"WykonaneDniaL2L3"});
    godziny(QStringLiteral("L2L3"), false);
    teksty({"Sztuk", "1sztL1", "Kwota1L1", "2sztL1", "Kwota2L1", "6sztL1", "Kwota6L1", "RazemUslugiL1"});
    teksty({"1sztL2L3", "Kwota1L2L3", "2sztL2L3", "Kwota2L2L3", "6sztL2L3", "Kwota6L2L3", "UslugiL1", "UslugiL2L3", "NizszeNizL1"});
    auto doplaty = [&](const QString& s) {
        // No tick is read from the record: it follows from the amount, so a filled UslugiPlus15L1
        // ticks CheckPlus15L1 and an empty one leaves it clear. Clearing both first drops the
        // ticks of an earlier bill, and the stored text is written after the tick.
        m.zaznacz(QStringLiteral("CheckPlus15") + s, false);
        m.zaznacz(QStringLiteral("CheckPlus20") + s, false);
        for (const QString& p : {QStringLiteral("15"), QStringLiteral("20")}) {
            const QString kol = QStringLiteral("UslugiPlus") + p + s;
            if (!t(kol).isEmpty()) m.zaznacz(QStringLiteral("CheckPlus") + p + s, true);
            doPola(QStringLiteral("Text") + kol, kol);
        }
        m.ustaw(QStringLiteral("LabelNizszeNiz") + s, QString());
        teksty({QStringLiteral("RazemUslugi") + s});
    };
    doplaty(QStringLiteral("L1"));
    teksty({"NizszeNizL2L3"});
    doplaty(QStringLiteral("L2L3"));
    teksty({"RazemUslugi", "NazZuzLek1", "NazZuzLek2", "NazZuzLek3"});
    // Names 4 to 6 sit in combo boxes, though their columns are numbered on from the first three.
    for (int i = 4; i <= 6; ++i) doPola(QStringLiteral("ComboNazZuzLek%1").arg(i), QStringLiteral("NazZuzLek%1").arg(i));
    for (const char* k : {"IlZuzLek", "CenaZuzLek", "WartZuzLek"})
        for (int i = 1; i <= 6; ++i) teksty({QString::fromLatin1(k) + QString::number(i)});
    teksty({"RazemZuzyte", "DojazdKm", "DojazdStawka", "RazemDojazd"});
    doPola(QStringLiteral("ComboSilnik"), QStringLiteral("Silnik"));
    teksty({"Razem", "Slownie", "Uwagi"});
    m.zaznacz(QStringLiteral("CheckNaUzdr"), r.value(QStringLiteral("NaUzdrowieniu")).toString() == QLatin1String("T"));
    teksty({"DataKosztu"});
    // TextBrEBB and the sampling caption are not read from the record but derived anew, which
    // needs the LiczbaZ and WykonaneDniaL1 boxes loaded first.
    LabelBrEBB(m);
}

}  // namespace tavrel::rozliczenia
