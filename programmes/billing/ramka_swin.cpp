/*
 * Fills the bill frame of a pig settlement, either from one settlement row or from the sums of the
 * rows of one place. Both ways run poczatek first, then write the date, hours, owner, tier counts
 * and amounts, and end with koniec, which settles the travel part. The writes go through the
 * model's ustaw, so an amount that changes also recalculates the totals depending on it, and the
 * order of the writes matters.
 */
#include "programmes/billing/ramka_swin.h"

#include "platform/dateformat.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/znak_progu.h"

namespace tavrel::rozliczenia {

namespace {

// Both tables follow the tier order of PolaSztuk and PolaKwot (1, 2, 6), so one index serves the
// column and its box.
const char* Znaki[3] = {"M1sztS", "M2sztS", "M6sztS"};
const char* ZaSzt[3] = {"Za1sztS", "Za2sztS", "Za6sztS"};

QString tekstRamkiSwin(const sql::Row& w, const char* k) {
    const QVariant v = w.value(QString::fromLatin1(k));
    if (v.isNull()) return {};
    // A floating-point column is written through Kwota, so that its text has the form of an
    // amount; other types keep their own text.
    return v.typeId() == QMetaType::Double ? Kwota::zWartosci(v).tekst() : v.toString();
}
Kwota kwotaKolumny(const sql::Row& w, const char* k) { return Kwota::zWartosci(w.value(QString::fromLatin1(k))); }

// The steps both bills begin with: the owner line shown, the date of issue and the
// remembered settings, the lines emptied, the one task of the bill.
void poczatek(RamkaRachunku& r, const KontekstRamki& k, const QString& miejsce, const QString& liczba, const OpisRozliczeniaSwin& o) {
    r.ustaw(QStringLiteral("Lab1PrRoz"), QString());
    r.ustawWidoczne(QStringLiteral("LabWlasciciel"), true);
    r.ustawWidoczne(QStringLiteral("TextWlasciciel"), true);
    PoczatekRamki(r, k, miejsce);
    WyczyscLinieRamki(r);
    r.ustaw(QStringLiteral("TextSymbolZ1"), o.symbolRamki);
    // WypelnijRamkeSwin reads this box back for the text of TextSztuk, so it has to be filled
    // before that.
    r.ustaw(QStringLiteral("TextLiczbaZ1"), liczba);
    r.ustaw(QStringLiteral("TextRachNr"), PrzedNumeremRachunku);
}

void koniec(RamkaRachunku& r) {
    // Writing the kilometres can itself calculate the travel amount. Clearing TextRazemDojazd
    // therefore comes second and leaves it blank, which the grand total counts as 0.
    r.ustaw(QStringLiteral("TextDojazdKm"), QStringLiteral("0"));
    r.ustaw(QStringLiteral("TextRazemDojazd"), QString());
}

}  // namespace

void WypelnijRamkeSwin(RamkaRachunku& r, const sql::Row& w, const KontekstRamki& k, const OpisRozliczeniaSwin& o) {
    poczatek(r, k, k.ustawienia ? k.ustawienia->miejscowosc : QString(), tekstRamkiSwin(w, "IloscEBB"), o);
    // With pozostawDate set, the date box is not written here at all.
    if (!k.opcje.pozostawDate) {
        const QDate d = DataZWartosci(w.value(QStringLiteral("DataPobr")));
        r.ustaw(QStringLiteral("TextWykonaneDnia"), dataTekst(d));
    }
    GodzinyRamki(r, k);
    r.ustaw(QStringLiteral("TextUwagi"), QString());
    // Owner A with farm number 123 at B 7 gives "A  (123),  B 7"; without nrGosp it is "A,  B 7".
    const QString adres = QStringLiteral(",  ") + tekstRamkiSwin(w, "MIEJSCOWOSCPOBR") + u' ' + tekstRamkiSwin(w, "NrPosesja");
    r.ustaw(QStringLiteral("TextWlasciciel"), k.opcje.nrGosp ? tekstRamkiSwin(w, "Wlasciciel") + QStringLiteral("  (") + tekstRamkiSwin(w, "NRGOSPOD") +
                                                                   u')' + adres
                                                             : tekstRamkiSwin(w, "Wlasciciel") + adres);
    r.ustaw(QStringLiteral("TextSztuk"), QStringLiteral("w kierunku ") + o.program + QStringLiteral(", ") + r.tekst(QStringLiteral("TextLiczbaZ1")) +
                                             QStringLiteral(" szt."));
    for (int i = 0; i < 3; ++i) r.ustaw(PolaSztuk[i], ZnakProguNaRachunku(tekstRamkiSwin(w, Znaki[i])));
    for (int i = 0; i < 3; ++i) r.ustaw(PolaKwot[i], tekstRamkiSwin(w, ZaSzt[i]));
    r.ustaw(QStringLiteral("TextRazemUslugi"), tekstRamkiSwin(w, "RazemS"));
    // Where formatting changes the text of a tier amount, the services total is formed again from
    // the three boxes. A box that holds no amount is left as it is.
    for (const QString& p : PolaKwot)
        if (const auto v = r.kwotaPola(p)) r.ustaw(p, v->format());
    koniec(r);
}

void WypelnijRamkeMiejsSwin(RamkaRachunku& r, const QString& miejscowosc, const QList<sql::Row>& wiersze, const KontekstRamki& k,
                            const QString& od, const QString& do_, const OpisRozliczeniaSwin& o) {
    qint64 probek = 0, sztuk[3] = {0, 0, 0};
    Kwota kwoty[3], uslugi;
    for (const sql::Row& w : wiersze) {
        // A Null or a text that is no number adds 0 to the sample count.
        probek += tekstRamkiSwin(w, "IloscEBB").toLongLong();
        for (int i = 0; i < 3; ++i) {
            kwoty[i] += kwotaKolumny(w, ZaSzt[i]);
            // the heads of a tier mark: its first character, above 5 all before "*"
            sztuk[i] += SztukiProgu(tekstRamkiSwin(w, Znaki[i]), i == 2);
        }
        uslugi += kwotaKolumny(w, "RazemS");
    }
    poczatek(r, k, miejscowosc, QString::number(probek), o);
    if (!k.opcje.pozostawDate) r.ustaw(QStringLiteral("TextWykonaneDnia"), od + u'-' + do_);
    GodzinyRamki(r, k);
    r.ustaw(QStringLiteral("TextUwagi"), QString());
    r.ustaw(QStringLiteral("TextWlasciciel"), miejscowosc);
    r.ustaw(QStringLiteral("TextSztuk"), QStringLiteral("w kierunku ") + o.program + u' ' + QString::number(probek) + QStringLiteral(" szt."));
    for (int i = 0; i < 3; ++i) r.ustaw(PolaSztuk[i], sztuk[i] ? QString::number(sztuk[i]) : QString());
    // The sums are formed as Kwota over all rows and written once, so no row is rounded to its
    // displayed form on the way.
    for (int i = 0; i < 3; ++i) r.ustaw(PolaKwot[i], kwoty[i].tekst());
    r.ustaw(QStringLiteral("TextRazemUslugi"), uslugi.tekst());
    for (const QString& p : PolaKwot) {
        const auto v = r.kwotaPola(p);
        if (!v) continue;
        r.ustaw(p, v->format());
        // Follows the formatting, so a tier whose sum rounds to zero ends up blank, like its count
        // box for zero pieces.
        if (v->zaokraglonaBankowo() == 0) r.ustaw(p, QString());
    }
    koniec(r);
}

OpisWydruku OpisWydrukuSwin(const OpisRozliczeniaSwin& o) {
    const QString badanie = QStringLiteral("Badanie ") + o.program;
    // The lambda holds its own copy of the text and so does not depend on o after the return. It
    // ignores its arguments: each bill gets the same wording.
    return {QStringLiteral("Badanie świń"), [badanie](const QString&, qint64, qint64) { return badanie; }, false};
}

}  // namespace tavrel::rozliczenia
