/*
 * Fills, checks and reads back the boxes of a pig bill, all held in a ModelRachunku and addressed
 * by name. One of four fillers starts a bill: from one settlement row, from the visits of a
 * locality, for travel alone, or for a visit to an empty herd. SprawdzZapisSwin then decides
 * whether it may be saved, KolumnyZapisu says which box goes to which column, and
 * WczytajRachunekSwin puts a stored row back into the same boxes. A write that changes a box runs
 * the model's change step at once, so the order of writes matters: old contents are emptied first,
 * then parts are written, then the totals that must stand over what the steps computed.
 */
#include "programmes/billing/rachunek_swin.h"

#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "programmes/billing/dane_sgr.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/stawki.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/billing/wypelnij_edytor.h"
#include "programmes/billing/znak_progu.h"
#include "programmes/common/zrodlo_danych.h"

namespace tavrel::rozliczenia {

namespace {

// A Null column gives an empty text, so writing it into a box empties the box instead of leaving
// the previous bill's value there.
QString tekstKolumny(const sql::Row& r, const char* k) {
    const QVariant v = r.value(QString::fromLatin1(k));
    return v.isNull() ? QString() : v.toString();
}
// A stored number as the editor shows it ("23,4"); Null as "".
QString liczbaWEdytorze(const sql::Row& r, const char* k) {
    // Null is tested before the conversion, so that an amount that was not stored stays apart from
    // a stored 0.
    const QVariant v = r.value(QString::fromLatin1(k));
    return v.isNull() ? QString() : Kwota::zWartosci(v).tekst();
}

// The date of issue: the given date when the box holds no date (`calosc`), or when its
// first ten characters are none.
void ustawDate(ModelRachunku& m, const QDate& d, bool calosc = false) {
    // A date already in the box is kept, so a new bill can carry on the date of the one before it.
    // With `calosc` the whole text must be a date; without it a date followed by other text passes
    // too, as only the first ten characters are looked at.
    const QString t = m.tekst(QStringLiteral("TextDniaData"));
    if (!DataPola(calosc ? t : t.left(10))) m.ustaw(QStringLiteral("TextDniaData"), dataTekst(d));
}

// The bill's month and year come from the working date and not from the date of issue, and they
// are overwritten even when ustawDate keeps the date in the box. A working date of 3 March 2024
// gives "03" and "2024".
void miesiac(ModelRachunku& m, const DaneRachunkuSwin& d) {
    m.ustaw(QStringLiteral("TextMc"), d.robocza.toString(QStringLiteral("MM")));
    m.ustaw(QStringLiteral("TextRok"), d.robocza.toString(QStringLiteral("yyyy")));
}

// The remembered defaults, when a row of them is stored.
void domyslne(ModelRachunku& m, const DaneRachunkuSwin& d, bool zUwagami, bool zDla) {
    // With no stored row the boxes keep what they held before. With one, a Null text column
    // empties its box.
    if (!d.ustawienia) return;
    const sql::Row& u = *d.ustawienia;
    m.ustaw(QStringLiteral("TextDniaM"), tekstKolumny(u, "Miejscowosc"));
    if (zDla) {
        // The box takes one of two prepositions: "we" when that is what is stored, spaces around
        // it aside, and "w" for any other text, an empty one included.
        const QString dla = tekstKolumny(u, "Dla").trimmed();
        m.ustaw(QStringLiteral("ComboWwe"), dla == QLatin1String("we") ? dla : QStringLiteral("w"));
    }
    m.ustaw(QStringLiteral("TextW"), tekstKolumny(u, "W"));
    m.ustaw(QStringLiteral("TextDojazdStawka"), Kwota::zWartosci(u.value(QStringLiteral("DojazdStawka"))).tekst());
    m.ustaw(QStringLiteral("ComboSilnik"), tekstKolumny(u, "Silnik"));
    m.ustaw(QStringLiteral("TextLekarzNr"), tekstKolumny(u, "LekarzNr"));
    // The travel bill passes false here, and empties the remarks itself later on.
    if (zUwagami) m.ustaw(QStringLiteral("TextUwagi"), tekstKolumny(u, "Uwagi"));
}

// Sets the header labels that identify the work. The two dates of examination and reading are
// emptied for every kind of bill, so those of an earlier one do not stay; a filler that has no
// herd, place, date or vet passes an empty text for it.
void naglowek(ModelRachunku& m, const QString& nrGosp, const QString& miejscowosc, const QString& dataPobr, const QString& lekarz) {
    m.ustaw(QStringLiteral("LabNRGOSPOD"), nrGosp);
    m.ustaw(QStringLiteral("LabMIEJSCOWOSCPOBR"), miejscowosc);
    m.ustaw(QStringLiteral("LabDataPobr"), dataPobr);
    m.ustaw(QStringLiteral("LabLekarz"), lekarz);
    m.ustaw(QStringLiteral("LabDataBadania"), QString());
    m.ustaw(QStringLiteral("LabDataOdczytu"), QString());
}

// The tiers, consumables 1 to 3 and services of an earlier bill emptied.
void czysc(ModelRachunku& m) {
    for (const char* p : {"Text1sztL1", "Text2sztL1", "Text6sztL1", "TextKwota1L1", "TextKwota2L1", "TextKwota6L1"})
        m.ustaw(QString::fromLatin1(p), QString());
    for (int i = 1; i <= 3; ++i)
        for (const char* p : {"TextIlZuzLek%1", "TextCenaZuzLek%1", "TextWartZuzLek%1"}) m.ustaw(QString::fromLatin1(p).arg(i), QString());
    for (const char* p : {"TextRazemZuzyte", "TextSztuk", "TextRazemUslugiL1", "TextRazemUslugi"}) m.ustaw(QString::fromLatin1(p), QString());
}

// The lowest fee and the surcharges of an earlier bill put away: every new bill starts
// without them.
void bezDoplat(ModelRachunku& m) {
    // The boxes are unticked before the amounts are emptied, so that nothing the unticking may
    // write stays behind in them.
    m.zaznacz(QStringLiteral("CheckPlus15"), false);
    m.zaznacz(QStringLiteral("CheckPlus20"), false);
    for (const char* p : {"TextNizszeNiz", "TextUslugiPlus15", "TextUslugiPlus20", "LabelNizszeNiz", "LabelNizszeNiz1"})
        m.ustaw(QString::fromLatin1(p), QString());
}

// The kilometres go to "0" first and the travel total is emptied after them. The other way round,
// a step run by the kilometres could leave an amount for a journey not yet entered.
void bezPomocy(ModelRachunku& m) {
    m.ustaw(QStringLiteral("TextDojazdKm"), QStringLiteral("0"));
    for (const char* p : {"TextRazemDojazd", "TextIlPomoc", "TextCenaPomoc", "TextWartPomoc"}) m.ustaw(QString::fromLatin1(p), QString());
}

// With `pozostaw` the hours of the previous bill carry over to this one; otherwise both are
// emptied.
void godzinySwin(ModelRachunku& m, bool pozostaw) {
    if (pozostaw) return;
    m.ustaw(QStringLiteral("MaskEdBoxGodzOdL1"), QString());
    m.ustaw(QStringLiteral("MaskEdBoxGodzDoL1"), QString());
}

// The date of the examination and the date of the visit to an empty herd share the flag with
// opposite signs, so one of the two groups shows and the other is hidden. The owner's line shows
// in both cases.
void wiersze(ModelRachunku& m, bool stadoPuste) {
    for (const char* p : {"LabWlasciciel", "TextWlasciciel"}) m.ustawWidoczne(QString::fromLatin1(p), true);
    for (const char* p : {"LabBadanieL2L3", "TextWykonaneDniaL1"}) m.ustawWidoczne(QString::fromLatin1(p), !stadoPuste);
    for (const char* p : {"LabelDataStadoPuste", "TextDataStadoPuste", "ComDataStadoPuste"})
        m.ustawWidoczne(QString::fromLatin1(p), stadoPuste);
}

// A bill without samples has no sampling date.
void czyscDateWykonania(ModelRachunku& m) {
    // An empty count, or one the box refuses, is taken as 1, so only a real 0 empties the date. It
    // has to run after both the count and the date were written, which is why the fillers call it
    // last.
    if (m.kwotaPola(QStringLiteral("TextLiczbaZ1")).value_or(Kwota::zCalkowitej(1)) == Kwota())
        m.ustaw(QStringLiteral("TextWykonaneDniaL1"), QString());
}

// The visit to an empty herd of an earlier bill put away first, so that its herd, place
// and vet do not follow into this bill's labels.
void bezStadaPustego(ModelRachunku& m) {
    m.ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);
    m.zaznacz(QStringLiteral("CheckStadoPuste"), false);
    for (const char* p : {"ComboMinutStadoPuste", "TextCenaStadoPuste", "TextWartStadoPuste", "TextNrGospod",
                          "TextMiejscowoscPobr", "ComboLekarz"})
        m.ustaw(QString::fromLatin1(p), QString());
}

}  // namespace

// The model is handed `rodzic` as its QObject parent, which then deletes it; with a null parent
// the caller has to.
ModelRachunku* NowyModelSwin(QObject* rodzic) {
    return new ModelRachunku({SekcjaJednejUslugi()}, 6, DodatkiRachunku{true, true}, rodzic);
}

// The map from boxes to stored columns, built on the first call and kept until the program ends,
// so the returned reference stays valid. WczytajRachunekSwin names the same columns by hand: a
// column added or renamed here has to be changed there too, or the value is saved but does not
// come back.
const QList<KolumnaZapisu>& KolumnyZapisuSwin() {
    static const QList<KolumnaZapisu> k = [] {
        QList<KolumnaZapisu> l;
        // One entry: the column, the box it is taken from, the rule for writing it and the box it
        // depends on. Without the last two it is written under Regula::Zawsze with no condition.
        auto z = [&](const QString& kol, const QString& pole, Regula r = Regula::Zawsze, const QString& warunek = {}) {
            l.append({kol, pole, r, warunek});
        };
        // For columns whose box has the same name with "Text" before it: "Mc" is taken from
        // "TextMc", "1sztL1" from "Text1sztL1". Boxes named otherwise need an entry of their own.
        auto teksty = [&](const QStringList& kol) {
            for (const QString& c : kol) z(c, QStringLiteral("Text") + c);
        };
        for (const char* c : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz"}) z(QString::fromLatin1(c), QString::fromLatin1(c));
        z(QStringLiteral("LabDataPobr"), QStringLiteral("LabDataPobr"), Regula::NiePusty);
        z(QStringLiteral("RachNr"), QStringLiteral("TextRachNr"));
        teksty({QStringLiteral("LekarzNr"), QStringLiteral("Mc"), QStringLiteral("Rok"), QStringLiteral("DniaM"),
                QStringLiteral("DniaData")});
        z(QStringLiteral("IloscStad"), QStringLiteral("TextIloscStad"), Regula::Liczba);
        z(QStringLiteral("LiczbaZ1"), QStringLiteral("TextLiczbaZ1"), Regula::Liczba);
        z(QStringLiteral("Dla"), QStringLiteral("ComboWwe"));
        teksty({QStringLiteral("W")});
        z(QStringLiteral("LabWlasciciel"), QStringLiteral("LabWlasciciel"));
        teksty({QStringLiteral("Wlasciciel"), QStringLiteral("WykonaneDniaL1")});
        z(QStringLiteral("GodzOdL1"), QStringLiteral("MaskEdBoxGodzOdL1"));
        z(QStringLiteral("GodzDoL1"), QStringLiteral("MaskEdBoxGodzDoL1"));
        teksty({QStringLiteral("Sztuk"), QStringLiteral("1sztL1"), QStringLiteral("Kwota1L1"), QStringLiteral("2sztL1"),
                QStringLiteral("Kwota2L1"), QStringLiteral("6sztL1"), QStringLiteral("Kwota6L1"), QStringLiteral("RazemUslugiL1"),
                QStringLiteral("RazemUslugi"), QStringLiteral("NizszeNiz"), QStringLiteral("UslugiPlus15"),
                QStringLiteral("UslugiPlus20")});
        for (int i = 1; i <= 3; ++i) teksty({QStringLiteral("NazZuzLek%1").arg(i)});
        for (int i = 4; i <= 6; ++i) z(QStringLiteral("NazZuzLek%1").arg(i), QStringLiteral("ComboNazZuzLek%1").arg(i));
        for (const char* c : {"IlZuzLek", "CenaZuzLek", "WartZuzLek"})
            for (int i = 1; i <= 6; ++i) teksty({QString::fromLatin1(c) + QString::number(i)});
        teksty({QStringLiteral("RazemZuzyte"), QStringLiteral("DojazdKm"), QStringLiteral("DojazdStawka"),
                QStringLiteral("RazemDojazd")});
        z(QStringLiteral("Silnik"), QStringLiteral("ComboSilnik"));
        teksty({QStringLiteral("Razem"), QStringLiteral("Slownie"), QStringLiteral("Uwagi"), QStringLiteral("IlPomoc"),
                QStringLiteral("CenaPomoc"), QStringLiteral("WartPomoc")});
        // The columns of the visit to an empty herd carry its check box as their condition. The
        // first of them is the check box itself, which the reader takes as ticked when the column
        // holds "T".
        const QString puste = QStringLiteral("CheckStadoPuste");
        z(QStringLiteral("StadoPusteTN"), puste, Regula::TakNic, puste);
        z(QStringLiteral("MinutStadoPuste"), QStringLiteral("ComboMinutStadoPuste"), Regula::Liczba, puste);
        z(QStringLiteral("CenaStadoPuste"), QStringLiteral("TextCenaStadoPuste"), Regula::Zawsze, puste);
        z(QStringLiteral("WartStadoPuste"), QStringLiteral("TextWartStadoPuste"), Regula::Zawsze, puste);
        z(QStringLiteral("DataKosztu"), QStringLiteral("TextDataKosztu"), Regula::DataLubNic);
        return l;
    }();
    return k;
}

// Makes the bill of one settlement row. The lowest fee is read before anything is written, so a
// return of false leaves the model as it was. After that the order is: the earlier bill's contents
// put away, the header and remembered defaults, the counts, the tiers with their stored total, and
// last the comparison with the lowest fee. TextRazem is not written here: it is left to the
// model's steps, or to ustalKwoty when it is still empty.
bool WypelnijRachunekSwin(ModelRachunku& m, const sql::Row& w, const DaneRachunkuSwin& d, const OpisRozliczeniaSwin& o) {
    const auto nizszeNiz = KwotaZTekstu(d.nizszeNiz, MiaraStawek);
    if (!nizszeNiz) return false;
    // Before naglowek, so that this bill's herd, place and vet are written last into the labels.
    bezStadaPustego(m);
    ustawDate(m, d.robocza, true);
    miesiac(m, d);
    const QString dataPobr = wspolne::TekstWartosci(w.value(QStringLiteral("DataPobr")), sql::Typ::Date);
    naglowek(m, tekstKolumny(w, "NRGOSPOD"), tekstKolumny(w, "MIEJSCOWOSCPOBR"), dataPobr, tekstKolumny(w, "Lekarz"));
    m.ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("Za usługi wykonane u Pana (ni) Nazwisko i imię"));
    m.ustaw(QStringLiteral("FramePrzedDr"), QStringLiteral("RACHUNEK ") + o.duze());
    m.ustaw(QStringLiteral("TextWykonaneDniaL1"), dataPobr);
    m.ustaw(QStringLiteral("TextDataKosztu"), QString());
    // Each herd seat's bill has its species chosen anew; a locality's keeps the last one.
    if (!o.gatunki.isEmpty()) m.ustaw(QStringLiteral("ComboGatunek"), QString());
    wiersze(m, false);
    ustawDate(m, d.dzis);
    domyslne(m, d, true, true);
    // The old tiers and surcharges go only after the defaults are in and before any amount of this
    // bill is written; called later, czysc would wipe the new tiers.
    czysc(m);
    bezDoplat(m);
    bezPomocy(m);
    m.ustaw(QStringLiteral("TextIloscStad"), QStringLiteral("1"));
    // A Null or a text that is no number counts as 0 samples; the description of the samples is
    // then left empty and the sampling date is removed at the end.
    const qint64 probek = w.value(QStringLiteral("OgolemS")).toLongLong();
    m.ustaw(QStringLiteral("TextLiczbaZ1"), QString::number(probek));
    m.ustaw(QStringLiteral("TextRachNr"), QString::number(d.numer));
    godzinySwin(m, d.pozostawGodzine);
    // The parts join into one line: owner, herd number in brackets when d.nrGosp asks for it, then
    // place and house number, as in "Owner  (123),  Place 5".
    QString wlasciciel = tekstKolumny(w, "Wlasciciel");
    if (d.nrGosp) wlasciciel += QStringLiteral("  (") + tekstKolumny(w, "NRGOSPOD") + QStringLiteral(")");
    wlasciciel += QStringLiteral(",  ") + tekstKolumny(w, "MIEJSCOWOSCPOBR") + QStringLiteral(" ") + tekstKolumny(w, "NrPosesja");
    m.ustaw(QStringLiteral("TextWlasciciel"), wlasciciel);
    m.ustaw(QStringLiteral("TextSztuk"), probek > 0 ? QStringLiteral(" w kierunku %1 %2 szt.").arg(o.symbol).arg(probek) : QString());

    // The tiers are numbered 1, 2 and 6, not 1 to 3, in the boxes and in the columns alike. The
    // stored mark passes through ZnakProguNaRachunku before it is shown.
    const char* progi[3][2] = {{"1", "M1sztS"}, {"2", "M2sztS"}, {"6", "M6sztS"}};
    for (const auto& p : progi)
        m.ustaw(QStringLiteral("Text%1sztL1").arg(QLatin1String(p[0])), ZnakProguNaRachunku(tekstKolumny(w, p[1])));
    m.ustaw(QStringLiteral("TextKwota1L1"), liczbaWEdytorze(w, "Za1sztS"));
    m.ustaw(QStringLiteral("TextKwota2L1"), liczbaWEdytorze(w, "Za2sztS"));
    m.ustaw(QStringLiteral("TextKwota6L1"), liczbaWEdytorze(w, "Za6sztS"));
    // After the tier amounts, so that the total stored in the settlement stands over whatever
    // their steps formed.
    m.ustaw(QStringLiteral("TextRazemUslugiL1"), liczbaWEdytorze(w, "RazemS"));
    // Brings the amounts to the money form, "23,4" to "23,40". A box that is empty or holds no
    // number is passed over and keeps its text.
    for (const QString& k : KwotySekcji(QStringLiteral("L1")))
        if (const auto v = m.kwotaPola(k)) m.ustaw(k, v->format());

    // Read after the formatting, because the text itself goes into the labels, and kept as a copy,
    // because the box is overwritten below while the labels must still name the original total.
    const QString uslugi = m.tekst(QStringLiteral("TextRazemUslugiL1"));
    const auto s = KwotaLubZero(uslugi);
    // Strictly greater: a total equal to the lowest fee stays and no label appears. With a total
    // of "50,00" and a lowest fee of "60,00", the label reads "50,00 <", and both the services and
    // TextNizszeNiz get "60,00".
    if (s && *nizszeNiz > *s) {
        m.ustaw(QStringLiteral("LabelNizszeNiz"), uslugi + QStringLiteral(" <"));
        m.ustaw(QStringLiteral("LabelNizszeNiz1"), QStringLiteral("Kwota ") + uslugi +
                                                       QStringLiteral(" jest mniejsza od najniższej stawki.\rDo Usługi wstawiam "
                                                                      "wartość pola: wynagrodzenie nie niższe niż!"));
        m.ustaw(QStringLiteral("TextRazemUslugiL1"), d.nizszeNiz);
        m.ustaw(QStringLiteral("TextNizszeNiz"), d.nizszeNiz);
    }
    // Only now, since the sampling date was written above before the count was known to be 0.
    czyscDateWykonania(m);
    return true;
}

// Makes one bill for all the visits of a locality. `biezacy` gives only the place and the vet for
// the labels; dates, counts and amounts come from all of `wizyty`. An empty list is no error: the
// herd and sample counts become "0", the tiers stay empty and the date is removed. The lowest fee
// is not compared here, so there is nothing to fail on and no result to return.
void WypelnijRachunekMiejscowoscSwin(ModelRachunku& m, const QString& miejscowosc, const sql::Row& biezacy,
                                     const QList<sql::Row>& wizyty, const DaneRachunkuSwin& d, const OpisRozliczeniaSwin& o) {
    bezStadaPustego(m);
    ustawDate(m, d.robocza, true);
    miesiac(m, d);
    // The herd number and the sampling date are left empty, as the bill may cover several of each;
    // the dates go together into TextWykonaneDniaL1.
    naglowek(m, QString(), tekstKolumny(biezacy, "MIEJSCOWOSCPOBR"), QString(), tekstKolumny(biezacy, "Lekarz"));
    m.ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("Za usługi wykonane w miejscowości"));
    m.ustaw(QStringLiteral("FramePrzedDr"), QStringLiteral("RACHUNEK ") + o.duze());
    m.ustaw(QStringLiteral("TextWykonaneDniaL1"), ZnajdzDaty(wizyty, QStringLiteral("DataPobr")));
    wiersze(m, false);
    ustawDate(m, d.dzis);
    // The remembered preposition is not taken, so the one already in ComboWwe stays in front of
    // the locality.
    domyslne(m, d, true, false);
    czysc(m);
    bezDoplat(m);
    bezPomocy(m);
    m.ustaw(QStringLiteral("TextRachNr"), QString::number(d.numer));
    godzinySwin(m, d.pozostawGodzine);

    qint64 stad = 0, swin = 0, licznik1 = 0, licznik2 = 0, licznik6 = 0;
    Kwota kwota1, kwota2, kwota6, uslugi;
    // Each row counts as one herd, even when the same herd comes twice. The amounts are added as
    // Kwota, not as floating-point numbers, so that no rounding error builds up over many visits.
    for (const sql::Row& w : wizyty) {
        ++stad;
        swin += w.value(QStringLiteral("OgolemS")).toLongLong();
        kwota1 += Kwota::zWartosci(w.value(QStringLiteral("Za1sztS")));
        kwota2 += Kwota::zWartosci(w.value(QStringLiteral("Za2sztS")));
        kwota6 += Kwota::zWartosci(w.value(QStringLiteral("Za6sztS")));
        uslugi += Kwota::zWartosci(w.value(QStringLiteral("RazemS")));
        // The tier marks are stored as texts, so SztukiProgu turns each into a number of pieces
        // before it is added; the tier of 6 is read with its own flag. Visits giving 3 and 4 for
        // tier 1 make "7".
        licznik1 += SztukiProgu(tekstKolumny(w, "M1sztS"), false);
        licznik2 += SztukiProgu(tekstKolumny(w, "M2sztS"), false);
        licznik6 += SztukiProgu(tekstKolumny(w, "M6sztS"), true);
    }
    m.ustaw(QStringLiteral("TextIloscStad"), QString::number(stad));
    m.ustaw(QStringLiteral("TextLiczbaZ1"), QString::number(swin));
    // Takes out the remembered remarks that domyslne wrote above.
    m.ustaw(QStringLiteral("TextUwagi"), QString());
    m.ustaw(QStringLiteral("TextWlasciciel"), miejscowosc);
    m.ustaw(QStringLiteral("TextSztuk"), QStringLiteral(" w kierunku %1, %2 szt.").arg(o.symbol).arg(swin));
    const std::pair<qint64, Kwota> progi[3] = {{licznik1, kwota1}, {licznik2, kwota2}, {licznik6, kwota6}};
    const char* nr[3] = {"1", "2", "6"};
    for (int i = 0; i < 3; ++i) {
        // A count of 0 shows as an empty box. The amount is written in any case; the loop below
        // gives it its form or empties it.
        m.ustaw(QStringLiteral("Text%1sztL1").arg(QLatin1String(nr[i])), progi[i].first ? QString::number(progi[i].first) : QString());
        m.ustaw(QStringLiteral("TextKwota%1L1").arg(QLatin1String(nr[i])), progi[i].second.tekst());
    }
    // Like the single bill, the sum of the stored totals is written after the tiers, so that it
    // stands over what their steps formed.
    m.ustaw(QStringLiteral("TextRazemUslugiL1"), uslugi.tekst());
    // Each amount with two decimals; an amount of no whole złoty is no tier of this bill.
    for (const QString& k : KwotySekcji(QStringLiteral("L1")))
        if (const auto v = m.kwotaPola(k)) {
            m.ustaw(k, v->format());
            // Rounded to the grosz and then, halves to even, to whole złoty: 0,50 gives 0 and is
            // emptied, 0,51 gives 1 and stays. So an amount below one złoty may still remain on
            // the bill.
            if (v->zaokraglona(2).zaokraglonaBankowo() == 0) m.ustaw(k, QString());
        }
    czyscDateWykonania(m);
}

// Makes a bill for travel alone: no herd, samples, dates of work or services, and the owner left
// for the clerk to fill in. The remembered rate is kept, so entering the kilometres is enough for
// the travel to be worked out.
void WypelnijRachunekDojazdSwin(ModelRachunku& m, const QString& lekarz, const DaneRachunkuSwin& d) {
    miesiac(m, d);
    naglowek(m, QString(), QString(), QString(), lekarz);
    m.ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("Za usługi wykonane u Pana (ni) Nazwisko i imię"));
    m.ustaw(QStringLiteral("TextWlasciciel"), QString());
    m.ustaw(QStringLiteral("FramePrzedDr"), QStringLiteral("RACHUNEK L1-L2-L3"));
    m.ustaw(QStringLiteral("TextWykonaneDniaL1"), QString());
    // Only the owner's line is made visible; the rows that depend on an empty herd stay as they
    // were, unlike with wiersze.
    m.ustawWidoczne(QStringLiteral("LabWlasciciel"), true);
    m.ustawWidoczne(QStringLiteral("TextWlasciciel"), true);
    ustawDate(m, d.dzis);
    domyslne(m, d, false, false);
    czysc(m);
    bezDoplat(m);
    m.ustaw(QStringLiteral("TextIloscStad"), QString());
    m.ustaw(QStringLiteral("TextLiczbaZ1"), QString());
    m.ustaw(QStringLiteral("TextRachNr"), QString::number(d.numer));
    // The hours are emptied whatever d.pozostawGodzine says.
    godzinySwin(m, false);
    m.ustaw(QStringLiteral("TextUwagi"), QString());
    // Kilometres before the total, for the same reason as in bezPomocy.
    m.ustaw(QStringLiteral("TextDojazdKm"), QStringLiteral("0"));
    m.ustaw(QStringLiteral("TextRazemDojazd"), QString());
}

// Makes the bill of a visit that found no animals: one herd, 0 samples, and the frame for the
// visit shown and ticked. Herd, place and vet start empty both in the labels and in the frame's
// boxes, where the clerk gives them.
void WypelnijRachunekStadoPusteSwin(ModelRachunku& m, const DaneRachunkuSwin& d, const OpisRozliczeniaSwin& o) {
    ustawDate(m, d.robocza, true);
    miesiac(m, d);
    naglowek(m, QString(), QString(), QString(), QString());
    m.ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("Za usługi wykonane u Pana (ni) Nazwisko i imię"));
    m.ustaw(QStringLiteral("FramePrzedDr"), QStringLiteral("RACHUNEK ") + o.duze());
    m.ustaw(QStringLiteral("TextWykonaneDniaL1"), QString());
    wiersze(m, true);
    ustawDate(m, d.dzis);
    domyslne(m, d, true, true);
    czysc(m);
    bezPomocy(m);
    m.ustawWidoczne(QStringLiteral("FrameStadoPuste"), true);
    m.zaznacz(QStringLiteral("CheckStadoPuste"), true);
    m.ustaw(QStringLiteral("ComboMinutStadoPuste"), QString());
    m.ustaw(QStringLiteral("TextCenaStadoPuste"), QStringLiteral("68"));
    for (const char* p : {"TextWartStadoPuste", "TextNrGospod", "TextMiejscowoscPobr", "ComboLekarz", "TextDataStadoPuste"})
        m.ustaw(QString::fromLatin1(p), QString());
    m.ustaw(QStringLiteral("TextIloscStad"), QStringLiteral("1"));
    // A written "0" and not an empty text: czyscDateWykonania takes an empty count as 1.
    m.ustaw(QStringLiteral("TextLiczbaZ1"), QStringLiteral("0"));
    bezDoplat(m);
    m.ustaw(QStringLiteral("TextRachNr"), QString::number(d.numer));
    godzinySwin(m, d.pozostawGodzine);
    m.ustaw(QStringLiteral("TextWlasciciel"), QString());
    m.ustaw(QStringLiteral("TextSztuk"), QStringLiteral(" w kierunku %1 0 szt.").arg(o.symbol));
    // Emptied a second time after czysc, so that nothing the steps of the writes in between put
    // there stays on a bill without samples.
    for (const char* p : {"Text1sztL1", "Text2sztL1", "Text6sztL1", "TextKwota1L1", "TextKwota2L1", "TextKwota6L1", "TextRazemUslugiL1"})
        m.ustaw(QString::fromLatin1(p), QString());
    czyscDateWykonania(m);
}

// The counterpart of domyslne: the columns written here are the ones it reads for the next bill,
// so the two must name them alike.
void ZapamietajDomyslneSwin(const sql::Database& stale, const ModelRachunku& m) {
    QVariantMap v{{QStringLiteral("Miejscowosc"), m.tekst(QStringLiteral("TextDniaM"))},
                  {QStringLiteral("Dla"), m.tekst(QStringLiteral("ComboWwe"))},
                  {QStringLiteral("W"), m.tekst(QStringLiteral("TextW"))},
                  {QStringLiteral("LekarzNr"), m.tekst(QStringLiteral("TextLekarzNr"))},
                  {QStringLiteral("Silnik"), m.tekst(QStringLiteral("ComboSilnik"))},
                  {QStringLiteral("Uwagi"), m.tekst(QStringLiteral("TextUwagi"))}};
    // A rate that is empty or refused by its box is left out of the row, so a half-typed number is
    // not handed on as the remembered one.
    if (const auto k = m.kwotaPola(QStringLiteral("TextDojazdStawka"))) v.insert(QStringLiteral("DojazdStawka"), k->naDouble());
    ZapiszWierszUstawien(stale, v);
}

// Gives the first refusal found, or none when the bill may be saved. The checks of the boxes come
// first, so the database is asked about the number only for a bill that passes them.
std::optional<Odmowa> SprawdzZapisSwin(const ModelRachunku& m, const QString& kodPiw, const sql::Database& rachunki,
                                       const QString& tabela, bool nowy, std::optional<Odmowa> (*gatunek)(const QString&)) {
    if (auto o = SprawdzRachunek(m, kodPiw)) return o;
    // `gatunek` may be null, for a settlement whose bills have no species to check.
    if (gatunek)
        if (auto o = gatunek(m.tekst(QStringLiteral("ComboGatunek")))) return o;
    // Only for a new bill: one opened again would find its own number in the table and be refused.
    if (nowy && NumerIstnieje(rachunki, tabela, NumerRachunku(m)))
        return NumerZajety(QString::number(NumerRachunku(m)));
    return std::nullopt;
}

// A settlement with its own list uses that one alone; the common list is not added to it. The
// reference may point into `o`, so `o` must outlive its use.
const QList<KolumnaZapisu>& KolumnyZapisu(const OpisRozliczeniaSwin& o) {
    return o.kolumnyZapisu.isEmpty() ? KolumnyZapisuSwin() : o.kolumnyZapisu;
}

std::optional<int> TaSamaPracaSwin(const sql::Database& rachunki, const QString& tabela, const ModelRachunku& m) {
    return TaSamaPraca(rachunki, tabela, m, {QStringLiteral("LiczbaZ1")}, {QStringLiteral("LabDataPobr")});
}

// One bill as a row of the summary, under the names of its columns: texts as they are, amounts
// through KwotaZestawienia.
QVariantMap WierszZestawieniaSwin(const sql::Row& r) {
    QVariantMap w;
    auto t = [&](const char* k) { return TekstRachunku(r, QString::fromLatin1(k)); };
    for (const char* k : {"RachNr", "LekarzNr", "Mc", "Rok"}) w.insert(QString::fromLatin1(k), t(k));
    // The count goes in as a number, not a text; an empty one becomes 0, as does a text that is no
    // whole number.
    w.insert(QStringLiteral("LiczbaZ1"), t("LiczbaZ1").isEmpty() ? QVariant(0) : QVariant(t("LiczbaZ1").toLongLong()));
    for (const char* k : {"IlZuzLek1", "IlZuzLek2", "IlZuzLek3", "RazemUslugi", "RazemZuzyte", "RazemDojazd", "Razem"})
        w.insert(QString::fromLatin1(k), KwotaZestawienia(r, QString::fromLatin1(k)));
    for (const char* k : {"LabLekarz", "Uwagi"}) w.insert(QString::fromLatin1(k), t(k));
    for (const char* k : {"WartPomoc", "NizszeNiz", "UslugiPlus15", "UslugiPlus20"})
        w.insert(QString::fromLatin1(k), KwotaZestawienia(r, QString::fromLatin1(k)));
    return w;
}

// Puts a stored bill into the boxes, overwriting what an earlier one left. The writes run the
// model's steps as typing would, so the totals and the words are written once more at the end;
// without that, opening an old bill could change its amounts. The money form is not applied here:
// that is kwotyZapisane.
void WczytajRachunekSwin(ModelRachunku& m, const sql::Row& r) {
    auto t = [&](const QString& k) { return TekstRachunku(r, k); };
    auto doPola = [&](const QString& pole, const QString& kolumna) { m.ustaw(pole, t(kolumna)); };
    auto teksty = [&](const QStringList& kolumny) {
        for (const QString& k : kolumny) doPola(QStringLiteral("Text") + k, k);
    };
    for (const char* k : {"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr"})
        doPola(QString::fromLatin1(k), QString::fromLatin1(k));
    teksty({"RachNr", "LekarzNr", "Mc", "Rok", "DniaM", "DniaData", "IloscStad", "LiczbaZ1", "W"});
    // The stored preposition, so that saving the bill again keeps it.
    if (!t(QStringLiteral("Dla")).isEmpty()) doPola(QStringLiteral("ComboWwe"), QStringLiteral("Dla"));
    doPola(QStringLiteral("LabWlasciciel"), QStringLiteral("LabWlasciciel"));
    teksty({"Wlasciciel", "WykonaneDniaL1"});
    // An hour stored in another form shows as the box takes it.
    for (const char* k : {"GodzOdL1", "GodzDoL1"})
        m.ustaw(QStringLiteral("MaskEdBox") + QString::fromLatin1(k), GodzinaDoDruku(t(QString::fromLatin1(k))));
    teksty({"Sztuk", "1sztL1", "Kwota1L1", "2sztL1", "Kwota2L1", "6sztL1", "Kwota6L1", "RazemUslugiL1", "RazemUslugi", "NizszeNiz"});
    // Both surcharges are unticked first, since the loop below only ticks. A tick is not stored on
    // its own: it follows from its column holding a text.
    m.zaznacz(QStringLiteral("CheckPlus15"), false);
    m.zaznacz(QStringLiteral("CheckPlus20"), false);
    for (const QString& p : {QStringLiteral("15"), QStringLiteral("20")}) {
        const QString kol = QStringLiteral("UslugiPlus") + p;
        if (!t(kol).isEmpty()) m.zaznacz(QStringLiteral("CheckPlus") + p, true);
        // After the tick, so that the stored surcharge replaces any amount the ticking worked out.
        doPola(QStringLiteral("Text") + kol, kol);
    }
    // The labels about the lowest fee are not stored, so those of an earlier bill are emptied.
    m.ustaw(QStringLiteral("LabelNizszeNiz"), QString());
    m.ustaw(QStringLiteral("LabelNizszeNiz1"), QString());
    teksty({"NazZuzLek1", "NazZuzLek2", "NazZuzLek3"});
    for (int i = 4; i <= 6; ++i) doPola(QStringLiteral("ComboNazZuzLek%1").arg(i), QStringLiteral("NazZuzLek%1").arg(i));
    for (const char* k : {"IlZuzLek", "CenaZuzLek", "WartZuzLek"})
        for (int i = 1; i <= 6; ++i) teksty({QString::fromLatin1(k) + QString::number(i)});
    teksty({"RazemZuzyte", "DojazdKm", "DojazdStawka", "RazemDojazd"});
    doPola(QStringLiteral("ComboSilnik"), QStringLiteral("Silnik"));
    teksty({"Razem", "Slownie", "Uwagi", "IlPomoc", "CenaPomoc", "WartPomoc"});
    // Only "T" means a visit to an empty herd; a Null, an empty or any other text reads as an
    // ordinary bill. The visibility below follows the same flag, in the same two opposite groups
    // as in wiersze.
    const bool puste = t(QStringLiteral("StadoPusteTN")) == QLatin1String("T");
    m.zaznacz(QStringLiteral("CheckStadoPuste"), puste);
    for (const char* p : {"FrameStadoPuste", "LabelDataStadoPuste", "TextDataStadoPuste", "ComDataStadoPuste"})
        m.ustawWidoczne(QString::fromLatin1(p), puste);
    for (const char* p : {"LabBadanieL2L3", "TextWykonaneDniaL1"}) m.ustawWidoczne(QString::fromLatin1(p), !puste);
    doPola(QStringLiteral("ComboMinutStadoPuste"), QStringLiteral("MinutStadoPuste"));
    teksty({"CenaStadoPuste", "WartStadoPuste"});
    // The frame's herd, place and vet have no columns of their own: they are filled from the ones
    // stored for the labels.
    doPola(QStringLiteral("TextNrGospod"), QStringLiteral("LabNRGOSPOD"));
    doPola(QStringLiteral("TextMiejscowoscPobr"), QStringLiteral("LabMIEJSCOWOSCPOBR"));
    doPola(QStringLiteral("ComboLekarz"), QStringLiteral("LabLekarz"));
    const QString wizyta = t(QStringLiteral("WykonaneDniaL1"));
    // The visit's date is taken from the dates of work only when that text reads as a date;
    // anything else leaves the box empty.
    m.ustaw(QStringLiteral("TextDataStadoPuste"), CzytajDate(wizyta) ? wizyta : QString());
    // Not every table of bills has this column; where it is absent the species box is left as it
    // was.
    if (r.has(QStringLiteral("Gatunek"))) doPola(QStringLiteral("ComboGatunek"), QStringLiteral("Gatunek"));
    teksty({"DataKosztu"});
    // The totals and words as saved, whatever the steps above recomputed.
    teksty({"RazemUslugi", "RazemZuzyte", "RazemDojazd", "WartPomoc", "Razem", "Slownie"});
}

// The heading depends on whether the settlement has a list of species. With one, the chosen
// species is added in brackets, and a blank choice gives the heading without them, not an empty
// pair.
QString NaglowekProbSwin(const OpisRozliczeniaSwin& o, const QString& gatunek) {
    if (o.gatunki.isEmpty()) return QStringLiteral("Badanie świń");
    const QString g = gatunek.trimmed();
    return g.isEmpty() ? QStringLiteral("Pobranie próbek") : QStringLiteral("Pobranie próbek (%1)").arg(g);
}

}  // namespace tavrel::rozliczenia
