/*
 * Brings laboratory result lines into the database by two separate routes and tells whether a
 * batch has its results. In the first, ZnajdzNaglowek locates the header, WczytajWyniki matches
 * the lines after it against samples and seats held in memory, and KompletWynikow queries the
 * stored results afresh. In the second, WczytajWynikiPoIdentyfikatorze handles header and samples
 * in one pass and finds each row in SQL. Both routes write inside one transaction: returning from
 * its lambda keeps the writes, while a file-local exception undoes them and is turned into an
 * ordinary result outside.
 */
#include "programmes/common/import_wynikow.h"

#include "core/exchange/linie.h"
#include "db/indeksy.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"

#include <QHash>
#include <cmath>

namespace tavrel::wspolne {

namespace {

using wymiana::Pole;

struct ProbkaWynikow {
    qint64 partiaG = 0;
    int nrStado = 0, nrProbki = 0;
    QString gatunek;
    QStringList flagi;  // by test index
};

struct Siedziba {
    qint64 partia = 0;
    QString nrGospod;
};

// Key of a result row: herd seat and sample number.
using Klucz = std::pair<qint64, qint64>;

// Everything the matching reads, loaded once per import.
class Pamiec {
public:
    // Both arguments are kept as references and must outlive the object, since wiersz still
    // queries through them later.
    Pamiec(const sql::Database& b, const UkladWynikow& u) : baza(b), uklad(u) {
        // These five columns come first and the flags follow in the order of u.testy, so the flag
        // of test i is read at 5 + i: test 2 at 7.
        QString kolumny = QStringLiteral("PartiaG, NrStado, NrProbki, NrKolczyka, Gatunek");
        for (const TestWynikow& t : u.testy) kolumny += QStringLiteral(", ") + sql::Database::q(t.flagaProbki);
        const auto wiersze = baza.select(QStringLiteral("SELECT ") + kolumny + QStringLiteral(" FROM ") + sql::Database::q(u.tabelaProbek) +
                                         QStringLiteral(" ORDER BY ") + baza.id());
        for (const sql::Row& r : wiersze) {
            ProbkaWynikow p{r.value(0).toLongLong(), r.value(1).toInt(), r.value(2).toInt(), r.text(QStringLiteral("Gatunek")), {}};
            for (int i = 0; i < u.testy.size(); ++i) p.flagi << r.value(5 + i).toString();
            // Ear tags are keyed in lower case, as kandydaci looks them up. A tag borne by several
            // samples keeps them all, in identity order.
            probki[r.text(QStringLiteral("NrKolczyka")).toLower()].append(p);
        }
        for (const sql::Row& r : baza.select(QStringLiteral("SELECT PartiaG, Partia, NrGospod FROM ") + sql::Database::q(u.tabelaSiedzib) +
                                             QStringLiteral(" ORDER BY ") + baza.id())) {
            const qint64 id = r.value(0).toLongLong();
            // When a PartiaG repeats, the row with the lowest identity stands for the seat.
            if (!siedziby.contains(id)) siedziby.insert(id, {r.value(1).toLongLong(), r.text(QStringLiteral("NrGospod"))});
        }
    }

    const QList<ProbkaWynikow> kandydaci(const QString& kolczyk) const { return probki.value(kolczyk.toLower()); }
    const Siedziba* siedziba(qint64 id) const {
        const auto it = siedziby.constFind(id);
        return it == siedziby.constEnd() ? nullptr : &*it;
    }
    // The identity of the first result row of the sample in the test's table, -1 when none.
    qint64 wiersz(int test, qint64 partiaG, qint64 nrProbki) {
        // A test's result rows are loaded at the first request for that test and kept, so a file
        // that never needs a test does not read its table.
        auto it = wyniki.find(test);
        if (it == wyniki.end()) {
            QHash<Klucz, qint64> h;
            for (const sql::Row& r : baza.select(QStringLiteral("SELECT ") + baza.idSelect() + QStringLiteral(", Partia, NrProbki FROM ") +
                                                 sql::Database::q(uklad.testy[test].tabela) + QStringLiteral(" ORDER BY ") + baza.id())) {
                const Klucz k{r.value(1).toLongLong(), r.value(2).toLongLong()};
                // The first row by identity wins among duplicates, the same row
                // PobierzWynikBadania reads back for the completeness check.
                if (!h.contains(k)) h.insert(k, r.value(0).toLongLong());
            }
            it = wyniki.insert(test, h);
        }
        return it->value({partiaG, nrProbki}, -1);
    }

private:
    const sql::Database& baza;
    const UkladWynikow& uklad;
    QHash<QString, QList<ProbkaWynikow>> probki;
    QHash<qint64, Siedziba> siedziby;
    QHash<int, QHash<Klucz, qint64>> wyniki;
};

// Thrown out of the transaction to undo it; the reason has already been put into the result, which
// lives outside the lambda.
struct Przerwanie {};

}  // namespace

int Calkowita16(const QString& tekst) {
    const auto r = CalkowitaWpisana(tekst, Gramatyka::ZWykladnikiem);  // half to even
    if (!r) throw BladTypu();
    // The range is checked after rounding: 32767.4 passes as 32767, but 32767.5 becomes 32768 and
    // overflows.
    if (!W16Bitach(double(*r))) throw BladPrzepelnienia();
    return int(*r);
}

NaglowekWynikow ZnajdzNaglowek(const QStringList& linie, const UkladWynikow& u) {
    NaglowekWynikow n;
    for (int i = 0; i < linie.size(); ++i) {
        if (linie[i].trimmed().isEmpty()) {
            n.pustaLinia = true;
            return n;
        }
        // The added separators give a line cut short its trailing fields, so fixed positions can
        // be read.
        const QString l = wymiana::Dopelnij(linie[i], u.separatory);
        if (!wymiana::Znacznik(l, u.znacznik)) continue;
        n.linia = i;
        n.powiat = Pole(l, u.polePowiatu);
        n.data = Pole(l, u.poleDaty);
        n.dataWynikow = Pole(l, u.poleDatyWynikow);
        return n;
    }
    return n;
}

WynikWczytania WczytajWyniki(const sql::Database& baza, const QStringList& linie, int od, const UkladWynikow& u) {
    WynikWczytania w;
    try {
        baza.transaction([&] {
            // The completeness check that follows looks result rows up one by one.
            db::Indeks(baza, u.tabelaProbek, QStringLiteral("PartiaG, NrStado"));
            for (const TestWynikow& t : u.testy) db::Indeks(baza, t.tabela, QStringLiteral("Partia, NrProbki"));
            Pamiec pamiec(baza, u);
            // Carried from a seat line to the sample lines below it. Until the first seat line it
            // is empty, and so disagrees with any stored herd number that is not.
            QString nrGospod;
            for (int i = od; i < linie.size(); ++i) {
                if (linie[i].trimmed().isEmpty()) {
                    w.koniec = WynikWczytania::PustaLinia;
                    // A plain return, not a throw, so the lines already written are committed.
                    return;
                }
                const QString l = wymiana::Dopelnij(linie[i], u.separatory);
                if (wymiana::Znacznik(l, u.znacznikSiedziby)) {
                    nrGospod = Pole(l, u.poleNrGospod);
                    continue;
                }
                const int wiersz = i + 1;
                // Layout positions count from 0 but errors name fields from 1, hence pole + 1.
                const auto calkowita = [&](int pole) { return wymiana::WPolu(wiersz, pole + 1, [&] { return Calkowita16(Pole(l, pole)); }); };
                const int nrStado = calkowita(u.poleNrStado);
                const int nrProbki = calkowita(u.poleNrProbki);
                const QString kolczyk = Pole(l, u.poleKolczyka);
                const QString gatunek = Pole(l, u.poleGatunku);
                // Holds indexes into u.testy, which also index a sample's flagi.
                QList<int> zlecone;
                for (int t = 0; t < u.testy.size(); ++t)
                    if (Pole(l, u.testy[t].poleFlagi) == QLatin1String("T")) zlecone << t;
                const ProbkaWynikow* trafiona = nullptr;
                // The list must stay in a local variable: trafiona points into it until the
                // results are written.
                const QList<ProbkaWynikow> kandydaci = pamiec.kandydaci(kolczyk);
                for (const ProbkaWynikow& p : kandydaci) {
                    bool pasuje = true;
                    // The sample needs a flag for each test the line asks for, but may have more:
                    // a line asking for test 0 fits a sample flagged for 0 and 1. A line asking
                    // for none passes here, and if matched is counted without writing anything.
                    for (int t : zlecone) pasuje = pasuje && p.flagi[t] == QLatin1String("T");
                    if (!pasuje || p.nrStado != nrStado || p.nrProbki != nrProbki || p.gatunek != gatunek) continue;
                    const Siedziba* s = pamiec.siedziba(p.partiaG);
                    if (!s) continue;
                    // Compared last, so a mismatch means that everything else agreed. The first
                    // such candidate ends the import; later ones are not tried.
                    if (s->nrGospod != nrGospod) {
                        w.koniec = WynikWczytania::Niezgodnosc;
                        w.kolczyk = kolczyk;
                        w.nrGospod = nrGospod;
                        throw Przerwanie{};
                    }
                    trafiona = &p;
                    if (!w.partie.contains(s->partia)) w.partie << s->partia;
                    break;
                }
                if (!trafiona) continue;
                ++w.dopasowane;
                for (int t : zlecone) {
                    const qint64 id = pamiec.wiersz(t, trafiona->partiaG, trafiona->nrProbki);
                    // Result rows are only updated, never inserted: a test without a row for this
                    // sample is passed over, though the line still counts as matched.
                    if (id < 0) continue;
                    QVariantMap wartosci;
                    for (const auto& [pole, kolumna] : u.testy[t].pola) wartosci.insert(kolumna, Pole(l, pole));
                    wymiana::WPolu(wiersz, 0, [&] { baza.update(u.testy[t].tabela, id, wartosci); });
                }
            }
        });
    } catch (const Przerwanie&) {
        // The writes behind these figures were undone, so they are reset; koniec, kolczyk and
        // nrGospod stay to explain the stop.
        w.partie.clear();
        w.dopasowane = 0;
    }
    return w;
}

QString PobierzWynikBadania(const sql::Database& baza, const QString& tabela, const QString& kolumna, qint64 partiaG,
                            qint64 nrProbki) {
    // A missing row and an empty value both come back as empty text, and KompletWynikow treats
    // both as no result.
    const auto r = baza.first(QStringLiteral("SELECT ") + sql::Database::q(kolumna) + QStringLiteral(" FROM ") + sql::Database::q(tabela) +
                                  QStringLiteral(" WHERE Partia = ? AND NrProbki = ? ORDER BY ") + baza.id(),
                              {partiaG, nrProbki});
    return r ? r->text(kolumna) : QString();
}

bool KompletWynikow(const sql::Database& baza, qint64 partia, const UkladWynikow& u, const std::function<void()>& blad) {
    QString kolumny = QStringLiteral("NrProbki");
    for (const TestWynikow& t : u.testy) kolumny += QStringLiteral(", ") + sql::Database::q(t.flagaProbki);
    const auto siedziby = baza.select(QStringLiteral("SELECT PartiaG FROM ") + sql::Database::q(u.tabelaSiedzib) +
                                          QStringLiteral(" WHERE Partia = ? ORDER BY ") + baza.id(),
                                      {partia});
    // The answer is true unless a missing result is found, so a batch without seats, or seats
    // without samples, counts as complete.
    for (const sql::Row& s : siedziby) {
        const qint64 partiaG = s.value(0).toLongLong();
        bool komplet = true;
        const auto probki = baza.select(QStringLiteral("SELECT ") + kolumny + QStringLiteral(" FROM ") + sql::Database::q(u.tabelaProbek) +
                                            QStringLiteral(" WHERE PartiaG = ? ORDER BY ") + baza.id(),
                                        {partiaG});
        // A seat is examined to its end even after a gap, so blad may be called several times; the
        // search stops only between seats.
        for (const sql::Row& p : probki)
            for (int t : u.kolejnoscKompletu) {
                // Column 0 is NrProbki, so the flag of test t is at 1 + t.
                if (p.value(1 + t).toString() != QLatin1String("T")) continue;
                QString wynik;
                try {
                    wynik = PobierzWynikBadania(baza, u.testy[t].tabela, u.testy[t].kolumnaGlowna, partiaG, p.value(0).toLongLong());
                } catch (const Blad&) {
                    if (blad) blad();
                }
                if (wynik.isEmpty()) komplet = false;
            }
        if (!komplet) return false;
    }
    return true;
}

// --- By sample identifier -----------------------------------------------------------------

namespace {

// A refusal part way through the file: the transaction is rolled back.
struct OdmowaIdentyfikatora {
    WynikiPoIdentyfikatorze w;
};
OdmowaIdentyfikatora odmowa(WynikiPoIdentyfikatorze::Koniec k, const QString& wartosc = {}, const QString& kod = {}) {
    // Starts from a fresh result, so a refusal reports zero lines written even when earlier lines
    // had been updated before the rollback.
    OdmowaIdentyfikatora o;
    o.w.koniec = k;
    o.w.wartosc = wartosc;
    o.w.kodRodzaju = kod;
    return o;
}

}  // namespace

WynikiPoIdentyfikatorze WczytajWynikiPoIdentyfikatorze(const sql::Database& baza, const QStringList& linie,
                                                       const QString& tabela, const UkladWynikowProbek& u,
                                                       const QString& kodPiw, const QString& rok,
                                                       const QString& kodRodzaju) {
    using W = WynikiPoIdentyfikatorze;
    const QString t = sql::Database::q(tabela);
    const QString id = baza.id();
    // The placeholders run in this order: results, report number, the date if there is one, then
    // number, KodWoj, KodPIW and KodRok. The parameter list built for each line must keep to it.
    QString ustaw;
    for (const auto& [pole, kolumna] : u.wyniki) ustaw += sql::Database::q(kolumna) + QStringLiteral(" = ?, ");
    ustaw += sql::Database::q(u.kolumnaNrSprawozdania) + QStringLiteral(" = ?");
    // One statement per line: the first row of the identifier, found and written together.
    const QString wpisz = QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + ustaw + QStringLiteral("%1 WHERE ") + id +
                          QStringLiteral(" = (SELECT min(") + id + QStringLiteral(") FROM ") + t +
                          QStringLiteral(" WHERE NrProbki = ? AND KodWoj = ? AND KodPIW = ? AND KodRok = ?)");
    W w;
    try {
        baza.transaction([&] {
            bool naglowek = false;
            QString nrSpr;
            QDate dataSpr;
            for (int i = 0; i < linie.size(); ++i) {
                const int wiersz = i + 1;
                const QString goly = linie[i].trimmed();
                // Leaves only the loop, so the header check after it still runs: an empty line
                // before the header ends as BezNaglowka.
                if (goly.isEmpty()) break;  // the end of what the laboratory wrote
                const QString l = wymiana::Dopelnij(goly, u.separatory);
                auto pole = [&](int n) { return wymiana::WPolu(wiersz, n + 1, [&] { return Pole(l, n); }); };
                if (!naglowek) {
                    if (!l.startsWith(u.znacznik)) continue;
                    if (pole(u.polePowiatu) != kodPiw) throw odmowa(W::InnyPowiat, pole(u.polePowiatu));
                    if (pole(u.poleRoku).left(4) != rok) throw odmowa(W::InnyRok, pole(u.poleRoku).left(4));
                    // A date that cannot be read becomes an invalid QDate; the statement then
                    // omits the date column and the stored date stays untouched.
                    dataSpr = CzytajDate(pole(u.poleDatySprawozdania)).value_or(QDate());
                    nrSpr = pole(u.poleNrSprawozdania);
                    naglowek = true;
                    continue;
                }
                if (l.startsWith(u.znacznikSiedziby)) continue;
                // Ten leading separators mean that fields 0 to 9 are all empty.
                if (l.startsWith(QString(10, wymiana::Separator))) throw odmowa(W::PustePola);
                // These fields are only tested for being numbers; their values are not used here.
                for (int n : u.poleLiczb)
                    if (!CalkowitaWpisana(pole(n), Gramatyka::ZWykladnikiem)) throw wymiana::BladWiersza(BladTypu(), wiersz, n + 1);
                const QString ident = pole(u.poleIdentyfikatora);
                // A full identifier such as 14/05/123/2024/K has four slashes. One to three raise
                // an error; with none, the part for the kind is empty and the comparison with
                // kodRodzaju decides.
                const int kreski = int(ident.count(u'/'));
                if (kreski >= 1 && kreski <= 3)
                    throw wymiana::BladWiersza(BladWywolania(), wiersz, u.poleIdentyfikatora + 1);
                const QStringList czesci = ident.split(u'/');
                auto czesc = [&](int n) { return n < czesci.size() ? czesci[n] : QString(); };
                // Checked before the number, so an identifier of another kind is refused as such
                // even when its number is unreadable.
                if (czesc(4) != kodRodzaju) throw odmowa(W::InnyRodzaj, ident, czesc(4));
                const auto nr = CalkowitaWpisana(czesc(2), Gramatyka::ZWykladnikiem);
                if (!nr) throw wymiana::BladWiersza(BladTypu(), wiersz, u.poleIdentyfikatora + 1);
                QVariantList par;
                for (const auto& [p, kolumna] : u.wyniki) par << pole(p);
                par << nrSpr;
                if (dataSpr.isValid()) par << dataSpr;
                // The sample number is bound as a number, the other key parts as the text in the
                // file.
                par << *nr << czesc(0) << czesc(1) << czesc(3);
                const QString sql =
                    wpisz.arg(dataSpr.isValid() ? QStringLiteral(", ") + sql::Database::q(u.kolumnaDatySprawozdania) + QStringLiteral(" = ?")
                                                : QString());
                const int ile = wymiana::WPolu(wiersz, 0, [&] { return baza.exec(sql, par); });
                // Without a matching row min() yields NULL, which equals no identity, so nothing
                // is updated and the whole file is refused.
                if (ile == 0) throw odmowa(W::Brak, ident);
                ++w.wczytane;
                // Overwritten on each line, so the key of the last sample written remains.
                w.nr = int(*nr);
                w.woj = czesc(0);
                w.piw = czesc(1);
                w.rok = czesc(3);
            }
            // Also reached by an empty file or one whose lines all lack the marker.
            if (!naglowek) throw odmowa(W::BezNaglowka);
        });
    } catch (const OdmowaIdentyfikatora& p) {
        return p.w;
    }
    return w;
}

}  // namespace tavrel::wspolne
