/*
 * Turns settlement rows into a bill by writing texts into the named boxes of one RamkaRachunku,
 * for a single herd visit, a whole locality or the travel alone. The three compositions share the
 * opening values, the task lines, the hours and the zeroed travel, and differ in where the counts,
 * tiers and amounts come from. The frame is the working state: some steps read back boxes that
 * earlier steps filled, and a box nobody writes keeps what the previous bill left. The order of
 * the writes is therefore part of the result. A separate function words the regional notice and
 * touches no frame.
 */
#include "programmes/billing/rachunki_w_ramce.h"

#include "core/tekst.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/znak_progu.h"
#include "platform/dateformat.h"

#include <QSettings>

namespace tavrel::rozliczenia {

namespace {

// A column as the boxes show it: a number in its plain decimal form, a date as dd.MM.yyyy,
// anything else as text; Null as "".
QString tekstWRamce(const sql::Row& w, const QString& k) {
    // A column absent from the row is treated like a Null one and gives an empty text, so the
    // callers can ask for columns without testing for them first.
    const QVariant v = w.has(k) ? w.value(k) : QVariant();
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return Kwota::zWartosci(v).tekst();
    default: return v.toString();
    }
}
// Works on the column's value, not on its shown text; the sums below are built from this, while
// boxes that copy a single column take tekstWRamce.
Kwota kwota(const sql::Row& w, const QString& k) { return Kwota::zWartosci(w.has(k) ? w.value(k) : QVariant()); }
QString dataKolumny(const sql::Row& w, const QString& k) {
    const QDate d = DataZWartosci(w.value(k));
    return dataTekst(d);
}
QString znak(const sql::Row& w, const QString& k) { return ZnakProguNaRachunku(tekstWRamce(w, k)); }

}  // namespace

void PoczatekRamki(RamkaRachunku& r, const KontekstRamki& k, const QString& miejsce) {
    r.ustaw(QStringLiteral("TextDniaData"), dataTekst(k.dzis) + QStringLiteral(" r."));
    if (k.ustawienia) {
        r.ustaw(QStringLiteral("TextDniaM"), miejsce);
        r.ustaw(QStringLiteral("TextW"), k.ustawienia->w);
        r.ustaw(QStringLiteral("TextDojazdStawka"), Kwota::zWartosci(k.ustawienia->dojazdStawka).tekst());
        for (int i = 0; i < 3; ++i) r.ustaw(QStringLiteral("TextNazZuzLek%1").arg(i + 1), k.ustawienia->nazZuzLek[i]);
    } else {
        // The place is emptied here even when the caller passed one, so a locality bill without a
        // settings row has no place of issue.
        r.ustaw(QStringLiteral("TextDniaM"), QString());
        r.ustaw(QStringLiteral("TextW"), QString());
        for (int i = 1; i <= 3; ++i) r.ustaw(QStringLiteral("TextNazZuzLek%1").arg(i), QString());
    }
}

// Quantities are emptied before the line values and their total, so nothing recomputed while the
// earlier boxes change is left standing in the later ones.
void WyczyscLinieRamki(RamkaRachunku& r) {
    for (const QString& p : PolaSztuk) r.ustaw(p, QString());
    for (const QString& p : PolaKwot) r.ustaw(p, QString());
    for (int i = 1; i <= 3; ++i) r.ustaw(QStringLiteral("TextIlZuzLek%1").arg(i), QString());
    for (int i = 1; i <= 3; ++i) r.ustaw(QStringLiteral("TextWartZuzLek%1").arg(i), QString());
    r.ustaw(QStringLiteral("TextRazemZuzyte"), QString());
}

// The task lines: one ("L1") or two ("L2", "L3").
static void zadania(RamkaRachunku& r, bool gruzlica, const QString& liczba1, const QString& liczba2) {
    // Set in both cases, because the frame is reused: a serology bill after a tuberculin one has
    // to bring the second line back.
    r.ustawWidoczne(QStringLiteral("TextSymbolZ2"), !gruzlica);
    r.ustawWidoczne(QStringLiteral("TextLiczbaZ2"), !gruzlica);
    // With a single task `liczba2` is ignored and the second line is emptied as well as hidden, so
    // no old count stays in a box that cannot be seen.
    if (gruzlica) {
        r.ustaw(QStringLiteral("TextSymbolZ2"), QString());
        r.ustaw(QStringLiteral("TextLiczbaZ2"), QString());
        r.ustaw(QStringLiteral("TextSymbolZ1"), QStringLiteral("L1"));
        r.ustaw(QStringLiteral("TextLiczbaZ1"), liczba1);
    } else {
        r.ustaw(QStringLiteral("TextSymbolZ1"), QStringLiteral("L2"));
        r.ustaw(QStringLiteral("TextSymbolZ2"), QStringLiteral("L3"));
        r.ustaw(QStringLiteral("TextLiczbaZ1"), liczba1);
        r.ustaw(QStringLiteral("TextLiczbaZ2"), liczba2);
    }
}

void GodzinyRamki(RamkaRachunku& r, const KontekstRamki& k) {
    if (k.opcje.pozostawGodzine) return;
    r.ustaw(QStringLiteral("MaskEdBoxGodzOd"), QString());
    r.ustaw(QStringLiteral("MaskEdBoxGodzDo"), QString());
}

namespace {

// The tuberculin ampoules as drug lines: bovine on line 1 and avian on line 2, or avian
// alone on line 1.
void ampulki(RamkaRachunku& r, const KontekstRamki& k, Kwota bovi, Kwota avi) {
    // With the option off, the remembered names from PoczatekRamki stand and the quantities stay
    // empty.
    if (!k.opcje.ampBoviAvi) return;
    if (bovi > Kwota()) {
        r.ustaw(QStringLiteral("TextNazZuzLek1"), QStringLiteral("Bovituberkulina"));
        r.ustaw(QStringLiteral("TextIlZuzLek1"), bovi.tekst());
        if (avi > Kwota()) {
            r.ustaw(QStringLiteral("TextNazZuzLek2"), QStringLiteral("Avituberkulina"));
            r.ustaw(QStringLiteral("TextIlZuzLek2"), avi.tekst());
        }
    } else if (avi > Kwota()) {
        r.ustaw(QStringLiteral("TextNazZuzLek1"), QStringLiteral("Avituberkulina"));
        r.ustaw(QStringLiteral("TextIlZuzLek1"), avi.tekst());
    }
}

// Reads each amount back from its box and writes it in the bill's format; a box that holds no
// amount is left as it is. Has to follow the writing of the tier amounts.
void kwotyWFormacie(RamkaRachunku& r) {
    for (const QString& p : PolaKwot)
        if (const auto k = r.kwotaPola(p)) r.ustaw(p, k->format());
}

// The total is emptied after the kilometres are written, so the travel line starts with 0 km and a
// blank sum, whatever the first write put there.
void dojazdZero(RamkaRachunku& r) {
    r.ustaw(QStringLiteral("TextDojazdKm"), QStringLiteral("0"));
    r.ustaw(QStringLiteral("TextRazemDojazd"), QString());
}

}  // namespace

QString KomunikatRamkiRegionu(const QString& kodPiw, const QString& przycisk, bool przecinek02) {
    const QString woj = kodPiw.left(2);
    // The closing sentence common to both regional notices. The lines are parted by a carriage
    // return alone, which whoever shows the text has to cope with.
    const QString reszta =
        QStringLiteral("Wszystkie dane uzyskane z poziomu przycisku 'Rachunek', mają jedynie funkcję informująco-sprawdzającą!");
    // Only the first two characters of the code choose the notice; `przecinek02` matters in this
    // branch alone.
    if (woj == QLatin1String("02"))
        return QStringLiteral("Zgodnie z rozporządzeniem Wojewódzkiego Inspektoratu Weterynarii") +
               (przecinek02 ? QStringLiteral(",") : QString()) +
               QStringLiteral("\robowiązuje wystawianie rachunków z poziomu przycisku '") +
               przycisk + QStringLiteral("'\r") + reszta;
    if (woj == QLatin1String("14")) {
        // The seat of the voivodeship inspectorate "14" in the locative (a setting of the installation).
        const QString siedziba = QSettings(QStringLiteral("Tavrel"), QStringLiteral("tavrel"))
                                     .value(QStringLiteral("instalacja/siedziba_wiw_14"), QStringLiteral("Warszawie"))
                                     .toString();
        return QStringLiteral("Zgodnie z rozporządzeniem Wojewódzkiego Inspektoratu Weterynarii z siedzibą w ") + siedziba +
               QStringLiteral(",\rod dnia 01.03.2008 obowiązuje wystawianie rachunków z poziomu przycisku '") + przycisk +
               QStringLiteral("'\r") + reszta;
    }
    // An empty text means there is no notice to show.
    return {};
}

// The compositions take their kind as an argument but do not write it to the frame, so this has to
// be called as well for the frame to know which bill it holds.
void UstawRodzaj(RamkaRachunku& r, const QString& rodzaj, const QString& podpisRamki) {
    r.ustaw(QStringLiteral("RodzajRachunku"), rodzaj);
    r.ustaw(QStringLiteral("FramePrzedDr"), podpisRamki);
}

void WypelnijRamkeStado(RamkaRachunku& r, const QString& rodzaj, const sql::Row& w, const KontekstRamki& k) {
    // Any kind other than "L1" is composed as serology.
    const bool l1 = rodzaj == QLatin1String("L1");
    // Emptied at the start because the note is written at the end only under a condition;
    // otherwise the one from the previous bill would remain.
    r.ustaw(QStringLiteral("Lab1PrRoz"), QString());
    // Undoes the hiding done by WypelnijRamkeDojazd.
    r.ustawWidoczne(QStringLiteral("LabWlasciciel"), true);
    r.ustawWidoczne(QStringLiteral("TextWlasciciel"), true);
    PoczatekRamki(r, k, k.ustawienia ? k.ustawienia->miejscowosc : QString());
    WyczyscLinieRamki(r);
    // Comes before the serology wording of TextSztuk, which reads both counts back from the boxes
    // filled here.
    if (l1) zadania(r, true, tekstWRamce(w, QStringLiteral("OgolemGr")), {});
    else zadania(r, false, tekstWRamce(w, QStringLiteral("IloscBr")), tekstWRamce(w, QStringLiteral("IloscEBB")));
    r.ustaw(QStringLiteral("TextRachNr"), PrzedNumeremRachunku);
    if (!k.opcje.pozostawDate) r.ustaw(QStringLiteral("TextWykonaneDnia"), dataKolumny(w, QStringLiteral("DataPobr")));
    GodzinyRamki(r, k);
    r.ustaw(QStringLiteral("TextUwagi"), QString());
    const QString adres = QStringLiteral(",  ") + tekstWRamce(w, QStringLiteral("MIEJSCOWOSCPOBR")) + u' ' + tekstWRamce(w, QStringLiteral("NrPosesja"));
    // Gives "owner  (herd number),  place house", or "owner,  place house" with the option off.
    // The brackets are written even when the herd number is empty.
    r.ustaw(QStringLiteral("TextWlasciciel"),
            k.opcje.nrGosp ? tekstWRamce(w, QStringLiteral("Wlasciciel")) + QStringLiteral("  (") + tekstWRamce(w, QStringLiteral("NrGospod")) +
                                 u')' + adres
                           : tekstWRamce(w, QStringLiteral("Wlasciciel")) + adres);
    if (l1) {
        r.ustaw(QStringLiteral("TextSztuk"), QStringLiteral("na gruźlicę ") + tekstWRamce(w, QStringLiteral("OgolemGr")) + QStringLiteral(" szt."));
        // The tiers are matched by position: entry i of both lists goes to entry i of PolaSztuk
        // and PolaKwot, so the four must keep the same order.
        const char* znaki[3] = {"M1sztGr", "M2sztGr", "M6sztGr"};
        const char* kwoty[3] = {"Za1sztGr", "Za2sztGr", "Za6sztGr"};
        for (int i = 0; i < 3; ++i) r.ustaw(PolaSztuk[i], znak(w, QString::fromLatin1(znaki[i])));
        for (int i = 0; i < 3; ++i) r.ustaw(PolaKwot[i], tekstWRamce(w, QString::fromLatin1(kwoty[i])));
        // The total is the one stored with the visit, not a sum made here.
        r.ustaw(QStringLiteral("TextRazemUslugi"), tekstWRamce(w, QStringLiteral("RazemGr")));
        ampulki(r, k, kwota(w, QStringLiteral("IlAmpulekB")), kwota(w, QStringLiteral("IlAmpulekA")));
    } else {
        QString sztuk = QStringLiteral("na brucelozę ") + r.tekst(QStringLiteral("TextLiczbaZ1")) + QStringLiteral(" szt.");
        // The second part appears only if the box reads as a number. Counts of 40 and 38 give "na
        // brucelozę 40 szt., na białaczkę 38 szt."; with IloscEBB empty the text ends after the
        // first part.
        if (r.kwotaPola(QStringLiteral("TextLiczbaZ2")))
            sztuk += QStringLiteral(", na białaczkę ") + r.tekst(QStringLiteral("TextLiczbaZ2")) + QStringLiteral(" szt.");
        r.ustaw(QStringLiteral("TextSztuk"), sztuk);
        // A visit that was also tuberculin-tested had its first head paid by that bill.
        const bool pierwszaPrzyGruzlicy = !tekstWRamce(w, QStringLiteral("OgolemGr")).isEmpty();
        // The first tier is left blank here so that the same head is not charged on two bills.
        if (pierwszaPrzyGruzlicy) {
            r.ustaw(PolaSztuk[0], QString());
            r.ustaw(PolaKwot[0], QString());
        } else {
            r.ustaw(PolaSztuk[0], znak(w, QStringLiteral("M1sztS")));
            r.ustaw(PolaKwot[0], tekstWRamce(w, QStringLiteral("Za1sztS")));
        }
        r.ustaw(PolaSztuk[1], znak(w, QStringLiteral("M2sztS")));
        r.ustaw(PolaSztuk[2], znak(w, QStringLiteral("M6sztS")));
        r.ustaw(PolaKwot[1], tekstWRamce(w, QStringLiteral("Za2sztS")));
        r.ustaw(PolaKwot[2], tekstWRamce(w, QStringLiteral("Za6sztS")));
        // RazemS cannot be used when the first head is left out, so the total is added from the
        // two remaining tiers: 30 and 50 give 80, whatever Za1sztS holds.
        r.ustaw(QStringLiteral("TextRazemUslugi"),
                pierwszaPrzyGruzlicy ? (kwota(w, QStringLiteral("Za2sztS")) + kwota(w, QStringLiteral("Za6sztS"))).tekst()
                                     : tekstWRamce(w, QStringLiteral("RazemS")));
    }
    kwotyWFormacie(r);
    dojazdZero(r);
    // Decided from the finished boxes, not from the flag above, so it must stay after all tier
    // writes. A visit whose first head was paid elsewhere but which has nothing in the second tier
    // gets no note.
    if (!l1 && r.tekst(PolaSztuk[0]).isEmpty() && r.tekst(PolaKwot[0]).isEmpty() && !r.tekst(PolaSztuk[1]).isEmpty() &&
        !r.tekst(PolaKwot[1]).isEmpty())
        r.ustaw(QStringLiteral("Lab1PrRoz"), QStringLiteral("Pierwsza szt. rozliczona przy gruźlicy!"));
}

void WypelnijRamkeMiejs(RamkaRachunku& r, const QString& rodzaj, const QString& miejscowosc, const QList<sql::Row>& wiersze,
                        const KontekstRamki& k, const QString& od, const QString& do_) {
    const bool l1 = rodzaj == QLatin1String("MiejsL1");
    // The suffix that picks the family of columns: "Za2szt" becomes Za2sztGr or Za2sztS, and
    // "Razem" becomes RazemGr or RazemS.
    const QString cz = l1 ? QStringLiteral("Gr") : QStringLiteral("S");
    r.ustaw(QStringLiteral("Lab1PrRoz"), QString());
    r.ustawWidoczne(QStringLiteral("LabWlasciciel"), true);
    r.ustawWidoczne(QStringLiteral("TextWlasciciel"), true);
    PoczatekRamki(r, k, miejscowosc);
    WyczyscLinieRamki(r);
    // Everything is summed here first and written to the frame once after the loop; with no rows
    // all sums stay zero.
    qint64 liczba1 = 0, liczba2 = 0, sztuk[3] = {0, 0, 0};
    Kwota kwoty[3], uslugi, bovi, avi;
    const char* nr[3] = {"1", "2", "6"};
    for (const auto& w : wiersze) {
        // A text that is empty or not a whole number counts as 0, so a visit without a count does
        // not disturb the sum.
        liczba1 += tekstWRamce(w, l1 ? QStringLiteral("OgolemGr") : QStringLiteral("IloscBr")).toLongLong();
        if (!l1) liczba2 += tekstWRamce(w, QStringLiteral("IloscEBB")).toLongLong();
        for (int i = 0; i < 3; ++i) {
            kwoty[i] += kwota(w, QStringLiteral("Za%1szt").arg(QLatin1String(nr[i])) + cz);
            // The tier columns hold marks for the bill, so SztukiProgu turns each into a number of
            // head before adding.
            sztuk[i] += SztukiProgu(tekstWRamce(w, QStringLiteral("M%1szt").arg(QLatin1String(nr[i])) + cz), true);
        }
        uslugi += kwota(w, QStringLiteral("Razem") + cz);
        if (l1) {
            bovi += kwota(w, QStringLiteral("IlAmpulekB"));
            avi += kwota(w, QStringLiteral("IlAmpulekA"));
        }
    }
    // Unlike in the herd bill, this waits for the loop, since the counts are sums over all the
    // rows.
    zadania(r, l1, QString::number(liczba1), QString::number(liczba2));
    r.ustaw(QStringLiteral("TextRachNr"), PrzedNumeremRachunku);
    if (!k.opcje.pozostawDate) r.ustaw(QStringLiteral("TextWykonaneDnia"), od + u'-' + do_);
    GodzinyRamki(r, k);
    r.ustaw(QStringLiteral("TextUwagi"), QString());
    r.ustaw(QStringLiteral("TextWlasciciel"), miejscowosc);
    if (l1) {
        r.ustaw(QStringLiteral("TextSztuk"), QStringLiteral("na gruźlicę, ") + QString::number(liczba1) + QStringLiteral(" szt."));
    } else {
        QString t = QStringLiteral("na brucelozę ") + QString::number(liczba1) + QStringLiteral(" szt.");
        if (r.kwotaPola(QStringLiteral("TextLiczbaZ2")))
            t += QStringLiteral(", na białaczkę ") + QString::number(liczba2) + QStringLiteral(" szt.");
        r.ustaw(QStringLiteral("TextSztuk"), t);
    }
    for (int i = 0; i < 3; ++i) r.ustaw(PolaSztuk[i], QString::number(sztuk[i]));
    for (int i = 0; i < 3; ++i) r.ustaw(PolaKwot[i], kwoty[i].tekst());
    r.ustaw(QStringLiteral("TextRazemUslugi"), uslugi.tekst());
    // The ampoules of all visits go on the same lines: rows with 2 and 3 bovine ampoules give one
    // line of 5.
    if (l1) ampulki(r, k, bovi, avi);
    // The counts were written as numbers above, so an unused tier shows "0" until this blanks it.
    for (int i = 0; i < 3; ++i)
        if (sztuk[i] == 0) r.ustaw(PolaSztuk[i], QString());
    // Takes the place of kwotyWFormacie: besides formatting, it blanks the amounts that come to
    // nothing.
    for (const QString& p : PolaKwot) {
        const auto kw = r.kwotaPola(p);
        if (!kw) continue;
        r.ustaw(p, kw->format());
        // The test uses the amount read before the box was rewritten, and its rounded value, so a
        // remainder too small to show also leaves the box empty.
        if (kw->zaokraglonaBankowo() == 0) r.ustaw(p, QString());
    }
    dojazdZero(r);
}

// The selected visit supplies the service date and the place name, while the locality's rows
// supply only the task counts. No tier, amount or ampoule is taken from either.
void WypelnijRamkeDojazd(RamkaRachunku& r, const QString& rodzaj, const sql::Row& wizyta, const QList<sql::Row>& wiersze,
                         const KontekstRamki& k) {
    const bool l1 = rodzaj == QLatin1String("L1D");
    // The owner is hidden, as the bill concerns a place and not one herd; the other two
    // compositions show these boxes again.
    r.ustawWidoczne(QStringLiteral("LabWlasciciel"), false);
    r.ustawWidoczne(QStringLiteral("TextWlasciciel"), false);
    r.ustaw(QStringLiteral("TextDniaData"), dataTekst(k.dzis) + QStringLiteral(" r."));
    r.ustaw(QStringLiteral("Lab1PrRoz"), QString());
    PoczatekRamki(r, k, k.ustawienia ? k.ustawienia->miejscowosc : QString());
    for (const QString& p : PolaSztuk) r.ustaw(p, QString());
    for (const QString& p : PolaKwot) r.ustaw(p, QString());
    r.ustaw(QStringLiteral("TextNazZuzLek2"), QString());
    r.ustaw(QStringLiteral("TextNazZuzLek3"), QString());
    for (int i = 1; i <= 3; ++i) r.ustaw(QStringLiteral("TextIlZuzLek%1").arg(i), QString());
    r.ustaw(QStringLiteral("TextRazemUslugi"), QString());
    r.ustaw(QStringLiteral("TextRazem"), QString());
    r.ustaw(QStringLiteral("TextWlasciciel"), QString());
    for (int i = 1; i <= 3; ++i) r.ustaw(QStringLiteral("TextWartZuzLek%1").arg(i), QString());
    r.ustaw(QStringLiteral("TextRazemZuzyte"), QString());
    qint64 liczba1 = 0, liczba2 = 0;
    for (const auto& w : wiersze) {
        liczba1 += tekstWRamce(w, l1 ? QStringLiteral("OgolemGr") : QStringLiteral("IloscBr")).toLongLong();
        if (!l1) liczba2 += tekstWRamce(w, QStringLiteral("IloscEBB")).toLongLong();
    }
    zadania(r, l1, QString::number(liczba1), QString::number(liczba2));
    r.ustaw(QStringLiteral("TextRachNr"), PrzedNumeremRachunku);
    // The date of the one selected visit, even when the locality's rows were sampled on several
    // days.
    if (!k.opcje.pozostawDate) r.ustaw(QStringLiteral("TextWykonaneDnia"), dataKolumny(wizyta, QStringLiteral("DataPobr")));
    GodzinyRamki(r, k);
    r.ustaw(QStringLiteral("TextUwagi"), QString());
    r.ustaw(QStringLiteral("TextWlasciciel"), QString());
    const QString miejscowosc = tekstWRamce(wizyta, QStringLiteral("MIEJSCOWOSCPOBR"));
    // Names the village in place of a number of head; the counts appear only in the task lines.
    r.ustaw(QStringLiteral("TextSztuk"),
            (l1 ? QStringLiteral("na gruźlicę we wsi ") : QStringLiteral("na brucelozę  we wsi ")) + miejscowosc);
    dojazdZero(r);
}

}  // namespace tavrel::rozliczenia
