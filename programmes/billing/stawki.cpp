/*
 * Reads, checks and stores the rates that the settlement windows keep as texts in the table
 * PARAMETRY, one key for each set, and splits a herd's heads into three price tiers. Loading a key
 * creates its row with the defaults when there is none, and hands the row to `odczyt`, with which
 * a later save is compared. ZapamietajStawki wraps such a save and notes windows whose save
 * failed; StawkiNiezapisane asks for that note and StawkiOdczytane clears it. Stawka::z turns a
 * text into the amount that LiczProgi multiplies.
 */
#include "programmes/billing/stawki.h"

#include "platform/errors.h"
#include "platform/kwoty.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "programmes/billing/pola_kwot.h"
#include "programmes/billing/znak_progu.h"

#include <QList>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

namespace tavrel::rozliczenia {

namespace {
// The lowest row id wins, as in pierwszyOdczytany, so reading and saving meet the same row even
// when a key stands in the table twice.
std::optional<qint64> pierwszyWiersz(const sql::Database& stale, const QString& klucz) {
    const auto w = stale.first(QStringLiteral("SELECT ") + stale.idSelect() + QStringLiteral(" FROM PARAMETRY WHERE KLUCZ = ? ORDER BY ") +
                                   stale.id(),
                               {klucz});
    if (!w) return std::nullopt;
    return w->value(sql::Wiersz).toLongLong();
}

// The first row of the key as a rates window reads it: given to `odczyt` (when given), which
// its save then compares with. A key without a row gets one with `nowy`, which the window
// reads as it shows it, and none comes back.
std::optional<sql::Row> pierwszyOdczytany(const sql::Database& stale, const QString& klucz, sql::WierszeOdczytane* odczyt,
                                          QVariantMap nowy) {
    const auto czytaj = [&] {
        const auto w = stale.first(
            QStringLiteral("SELECT %1, * FROM PARAMETRY WHERE KLUCZ = ? ORDER BY %2").arg(stale.idSelect(), stale.id()), {klucz});
        // `odczyt` may be null; the rates are then read without being noted for a later
        // comparison.
        if (w && odczyt) odczyt->wczytanyWiersz(stale, QStringLiteral("PARAMETRY"), *w);
        return w;
    };
    if (const auto w = czytaj()) return w;
    nowy.insert(QStringLiteral("KLUCZ"), klucz);
    stale.insert(QStringLiteral("PARAMETRY"), nowy);
    // Saved at another workstation after this one made it, the row is not overwritten unseen.
    czytaj();
    // None tells the caller that the key was new, and the caller then returns its own defaults.
    return std::nullopt;
}

// Writes `v` into the first row of the key, adding the row when there is none.
void zapiszWiersz(const sql::Database& stale, const QString& klucz, QVariantMap v) {
    // Looking for the row and writing it share one transaction, so the choice between changing and
    // adding rests on the state that is written to.
    stale.transaction([&] {
        if (const auto id = pierwszyWiersz(stale, klucz)) {
            // Compared with what the rates window read: rates saved meanwhile at another
            // workstation are not overwritten unseen.
            sql::ZapiszPoprawke(stale, QStringLiteral("PARAMETRY"), *id, v);
        } else {
            v.insert(QStringLiteral("KLUCZ"), klucz);
            stale.insert(QStringLiteral("PARAMETRY"), v);
        }
    });
}

// Fixes which column holds which rate: the third one lies in KOMENT, not in a PARAM column.
// PolaStawek and the loading functions repeat this mapping and must change with it.
QVariantMap wartosci(const Stawki& s) {
    return {{QStringLiteral("PARAM1"), s.za1},
            {QStringLiteral("PARAM2"), s.za2},
            {QStringLiteral("KOMENT"), s.za6},
            {QStringLiteral("PARAM5"), s.nizszeNiz}};
}
}  // namespace

// Ties the boxes to the same columns that `wartosci` writes. A window without one of the boxes
// passes null and that column is left out.
void PolaStawek(sql::WierszeOdczytane& odczyt, const QString& klucz, QWidget* za1, QWidget* za2, QWidget* za6, QWidget* nizszeNiz) {
    QList<std::pair<QString, QObject*>> pola;
    for (const auto& [kolumna, pole] : {std::pair{QStringLiteral("PARAM1"), za1}, std::pair{QStringLiteral("PARAM2"), za2},
                                        std::pair{QStringLiteral("KOMENT"), za6}, std::pair{QStringLiteral("PARAM5"), nizszeNiz}})
        if (pole) pola.append({kolumna, pole});
    odczyt.ustawPola(pola, QStringLiteral("KLUCZ"), klucz);
    if (nizszeNiz) MiejscaKwot(nizszeNiz);
}

namespace {
// The rates windows whose last save stored nothing.
QList<QPointer<const QWidget>>& oknaNiezapisane() {
    // Shared by all rates windows of the program. A QPointer turns null when its window is
    // destroyed, so the list does not keep dangling pointers.
    static QList<QPointer<const QWidget>> l;
    return l;
}
}  // namespace

// The null test is needed: entries of destroyed windows are null as well, and a search for null
// could find one of them.
bool StawkiNiezapisane(const QWidget* okno) { return okno && oknaNiezapisane().contains(okno); }

void StawkiOdczytane(const QWidget* okno) {
    oknaNiezapisane().removeAll(nullptr);
    oknaNiezapisane().removeAll(okno);
}

bool ZapamietajStawki(const std::function<bool()>& zapis, const QString& tytul, const QWidget* okno) {
    bool zapisane = false;
    // Runs on every way out, also when an exception other than Blad passes through. The window is
    // removed before it is added, so it stands in the list at most once.
    const auto koniec = qScopeGuard([&] {
        oknaNiezapisane().removeAll(nullptr);
        oknaNiezapisane().removeAll(okno);
        if (!zapisane && okno) oknaNiezapisane() << okno;
    });
    ZapisPonawiany(
        [&] {
            try {
                zapisane = zapis();
            } catch (const Blad&) {
                // Set again here so that the result is that of the last run of the save, not of
                // one before it.
                zapisane = false;
                PokazBlad(tytul);
            }
        },
        okno);
    return zapisane;
}

Stawki WczytajStawki(const sql::Database& stale, const QString& klucz, sql::WierszeOdczytane* odczyt) {
    const auto w = pierwszyOdczytany(stale, klucz, odczyt, wartosci(StawkiDomyslne));
    if (!w) return StawkiDomyslne;
    Stawki s{w->text(QStringLiteral("PARAM1")), w->text(QStringLiteral("PARAM2")), w->text(QStringLiteral("KOMENT")),
             w->text(QStringLiteral("PARAM5"))};
    // Only the lowest fee falls back to its default when it is empty; the three rates come back as
    // they are stored.
    if (s.nizszeNiz.isEmpty()) s.nizszeNiz = StawkiDomyslne.nizszeNiz;
    return s;
}

void ZapiszStawki(const sql::Database& stale, const QString& klucz, const Stawki& s) {
    zapiszWiersz(stale, klucz, wartosci(s));
}

namespace {
QVariantMap trzy(const Stawki& s) {
    // Without PARAM5 among the values, saving three rates does not write a lowest fee.
    QVariantMap v = wartosci(s);
    v.remove(QStringLiteral("PARAM5"));
    return v;
}
}  // namespace

Stawki WczytajTrzyStawki(const sql::Database& stale, const QString& klucz, const Stawki& domyslne, sql::WierszeOdczytane* odczyt) {
    const auto w = pierwszyOdczytany(stale, klucz, odczyt, trzy(domyslne));
    // The fourth text stays empty even if the defaults carry a lowest fee, as on the path that
    // reads a stored row.
    if (!w) return {domyslne.za1, domyslne.za2, domyslne.za6, {}};
    return {w->text(QStringLiteral("PARAM1")), w->text(QStringLiteral("PARAM2")), w->text(QStringLiteral("KOMENT")), {}};
}

void ZapiszTrzyStawki(const sql::Database& stale, const QString& klucz, const Stawki& s) {
    zapiszWiersz(stale, klucz, trzy(s));
}

// A single rate lies in PARAM1, the column that holds the first rate of a larger set.
QString WczytajStawke(const sql::Database& stale, const QString& klucz, const QString& domyslna, sql::WierszeOdczytane* odczyt) {
    const auto w = pierwszyOdczytany(stale, klucz, odczyt, {{QStringLiteral("PARAM1"), domyslna}});
    return w ? w->text(QStringLiteral("PARAM1")) : domyslna;
}

void ZapiszStawke(const sql::Database& stale, const QString& klucz, const QString& stawka) {
    zapiszWiersz(stale, klucz, {{QStringLiteral("PARAM1"), stawka}});
}

// Tiers without an amount add nothing, so Progi without any amounts gives zero.
Kwota Progi::razem() const {
    Kwota r;
    for (const Prog* p : {&p1, &p2, &p6})
        if (p->kwota) r += *p->kwota;
    return r;
}

// Counts from 1 and keeps 0 for "all readable", while BladStawki counts its boxes from 0: a result
// of 2 belongs to BladStawki(1).
int PierwszaBlednaStawka(const Stawki& s) {
    const QString* teksty[3] = {&s.za1, &s.za2, &s.za6};
    for (int i = 0; i < 3; ++i)
        if (!Stawka::z(*teksty[i])) return i + 1;
    return 0;
}

// Keeps the text as typed beside the amount, because ZnakProgu is given that text for the tier's
// mark.
std::optional<Stawka> Stawka::z(const QString& tekst) {
    const KwotaWpisana k = CzytajKwoteWpisana(tekst, MiaraStawek);
    if (!k) return std::nullopt;
    return Stawka{tekst, Kwota::zSurowej(k.dziesieciotysieczne)};
}

// Heads are charged at their own tier's rate, not all at the rate of the last one: 7 heads are 1
// at s1, 4 at s2 and 2 at s6, and 4 heads are 1 and 3. With no heads all tiers stay without an
// amount, which differs from an amount of zero.
Progi LiczProgi(int n, const Stawka& s1, const Stawka& s2, const Stawka& s6) {
    Progi p;
    if (n <= 0) return p;
    auto prog = [](int ile, const Stawka& s) { return Prog{s.wartosc * ile, ZnakProgu(ile, s.tekst)}; };
    p.p1 = prog(1, s1);
    if (n >= 2) p.p2 = prog(std::min(n, 5) - 1, s2);
    if (n >= 6) p.p6 = prog(n - 5, s6);
    return p;
}

// Compares texts, so an equal amount typed differently does not match; the lowest fee is not
// compared.
bool CzyCennik(const Stawki& cennik, const Stawki& pola) {
    return pola.za1 == cennik.za1 && pola.za2 == cennik.za2 && pola.za6 == cennik.za6;
}

// `pole` must be 0 to 3, as it indexes the array unchecked: the three rates in order, then the
// lowest fee.
const QString& BladStawki(int pole) {
    static const QString bledy[4] = {QStringLiteral("Błędna stawka za pierwszą sztukę w stadzie. Popraw!"),
                                     QStringLiteral("Błędna stawka od 2 do 5 sztuk. Popraw!"),
                                     QStringLiteral("Błędna stawka powyżej 5 sztuk:. Popraw!"),
                                     QStringLiteral("Błędna stawka za wynagrodzenie nie niższe niż. Popraw!")};
    return bledy[pole];
}

// An empty result means that the text is accepted. Boxes 0 to 2 have one sentence for any fault,
// and `podpis` plays no part there.
QString OdmowaStawki(int pole, const QString& tekst, const QString& podpis) {
    if (pole < 3) return Stawka::czyStawka(tekst) ? QString() : BladStawki(pole);
    const KwotaWpisana k = CzytajKwoteWpisana(tekst, MiaraNajnizszej);
    if (k) return {};
    // `wada` is read only once the amount was refused. A text that is no number gets the fixed
    // sentence, other faults one that describes the fault.
    return *k.wada == WadaKwoty::NieLiczba ? BladStawki(3) : OpisWadyKwoty(*k.wada, MiaraNajnizszej, podpis);
}

}  // namespace tavrel::rozliczenia
