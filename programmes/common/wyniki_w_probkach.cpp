/*
 * Reads laboratory results from the lines of a file into samples already present in Badanie. After
 * a batch header, a [PartiaG] line selects a herd seat, and the lines below it update that seat's
 * samples until an empty line ends the data. The month's seats and samples are read into hashes
 * first, so the line loop searches memory and goes to the database just to write. A refusal is
 * thrown as PlikOdrzucony to abandon the transaction and is then reported through koniec with the
 * counts cleared; other errors pass to the caller. WczytajBlokiWynikow repeats this for files with
 * several headers, inside one outer transaction.
 */
#include "programmes/common/wyniki_w_probkach.h"

#include "core/exchange/linie.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "programmes/common/import_wynikow.h"

#include <QHash>

namespace tavrel::wspolne {

namespace {

using wymiana::Pole;

// Tests the raw line, before Dopelnij has worked on it.
bool koniecDanych(const QString& linia) { return linia.trimmed().isEmpty(); }

// A refusal in the middle of the file: the transaction is given up.
struct PlikOdrzucony {};

// One seat as needed for matching; the building fields stay empty unless the tie-break reads them.
struct SiedzibaPliku {
    qint64 partiaG, partia;
    QString budynekNr, wBudynku;
};

// bezUwag is true while the sample has no remark. It is kept up to date during reading, because
// the table is not queried again.
struct ProbkaPliku {
    qint64 id;
    int nrStado, nrProbki;
    bool bezUwag;
};

}  // namespace

// Searches from the top and stops at the first empty line, so a header standing below one is not
// found. In that case linia keeps its initial value, which the caller recognises as negative.
NaglowekWProbkach ZnajdzNaglowekWProbkach(const QStringList& linie, const QString& znacznik, int separatory) {
    NaglowekWProbkach n;
    for (int i = 0; i < linie.size(); ++i) {
        if (koniecDanych(linie[i])) return n;
        const QString l = wymiana::Dopelnij(linie[i], separatory);
        if (!wymiana::Znacznik(l, znacznik)) continue;
        n.linia = i;
        n.tekst = l;
        return n;
    }
    return n;
}

// Keeps the fields as text, with no checks on dates or numbers, and does not set linia, since the
// line alone does not tell its position.
NaglowekWynikowPartii CzytajNaglowekWynikowPartii(const QString& linia) {
    NaglowekWynikowPartii n;
    n.powiat = Pole(linia, 2);
    n.data = Pole(linia, 8);
    n.dataDoLab = Pole(linia, 9);
    n.dataRozpBad = Pole(linia, 10);
    n.dataZakBad = Pole(linia, 11);
    n.dataWynikow = Pole(linia, 14);
    n.liczbaPCR = Pole(linia, 15);
    n.liczbaELISA = Pole(linia, 16);
    return n;
}

NaglowekWynikowPartii ZnajdzNaglowekWynikowPartii(const QStringList& linie, const QString& znacznik, int separatory) {
    const NaglowekWProbkach h = ZnajdzNaglowekWProbkach(linie, znacznik, separatory);
    if (h.linia < 0) return {};
    // Gives back a fresh header, so linia has to be set after this call and not before it.
    NaglowekWynikowPartii n = CzytajNaglowekWynikowPartii(h.tekst);
    n.linia = h.linia;
    return n;
}

// Expects od to be the line after the header. Returns normally at an empty line or at the end of
// the list. zapisane counts updates made, so a sample that appears on two lines counts twice.
WynikiWProbkach WczytajWynikiWProbkach(const sql::Database& baza, const QStringList& linie, int od,
                                       const UkladWynikowWProbkach& u) {
    WynikiWProbkach w;
    try {
        baza.transaction([&] {
            // The month's herd seats by herd number, in the table's order, and the batches'
            // sampling dates: read once.
            QHash<QString, QList<SiedzibaPliku>> siedziby;
            // The building columns only where the tie-break reads them: not every month file has them.
            const bool budynki = u.wybor == WyborSiedziby::BudynekIMiejsce;
            // Sorting by the row id makes "first candidate" below mean the first in the table.
            for (const sql::Row& r : baza.select(QStringLiteral("SELECT PartiaG, Partia, NrGospod") +
                                                 (budynki ? QStringLiteral(", BudynekNr, WBudynku") : QString()) +
                                                 QStringLiteral(" FROM PartiaG ORDER BY ") + baza.id()))
                siedziby[r.text(QStringLiteral("NrGospod"))].append({r.value(0).toLongLong(), r.value(1).toLongLong(),
                                                                     budynki ? r.text(QStringLiteral("BudynekNr")) : QString(),
                                                                     budynki ? r.text(QStringLiteral("WBudynku")) : QString()});
            QHash<qint64, QList<QDate>> datyPartii;
            // A list per batch number, because the tie-break needs to know how many matching dates
            // the number has, not merely whether it has one.
            if (u.wybor == WyborSiedziby::DataPobrania)
                for (const sql::Row& r : baza.select(QStringLiteral("SELECT Partia, DataPobr FROM Partia")))
                    datyPartii[r.value(0).toLongLong()].append(r.value(1).toDate());
            // The month's samples by herd seat, in the table's order: read once, their
            // remarks' state kept as the file fills them.
            QHash<qint64, QList<ProbkaPliku>> probkiSiedzib;
            for (const sql::Row& r : baza.select(QStringLiteral("SELECT ") + baza.idSelect() +
                                                 QStringLiteral(", PartiaG, NrStado, NrProbki, Uwagi FROM Badanie ORDER BY ") +
                                                 baza.id()))
                probkiSiedzib[r.value(QStringLiteral("PartiaG")).toLongLong()].append(
                    {r.value(sql::Wiersz).toLongLong(), r.value(QStringLiteral("NrStado")).toInt(),
                     r.value(QStringLiteral("NrProbki")).toInt(), r.text(QStringLiteral("Uwagi")).isEmpty()});
            std::optional<qint64> partiaG;
            QList<ProbkaPliku>* probki = nullptr;  // the current herd seat's samples
            for (int i = od; i < linie.size(); ++i) {
                // Leaves the lambda without an exception, so what has been written so far is kept.
                if (koniecDanych(linie[i])) return;
                const QString l = wymiana::Dopelnij(linie[i], u.separatory);
                if (wymiana::Znacznik(l, QStringLiteral("[PartiaG]"))) {
                    // Forgets the previous seat before looking for the new one; otherwise samples
                    // under an unknown herd number would be written to the seat above it.
                    partiaG.reset();
                    w.nrGospod = Pole(l, 1);
                    const QList<SiedzibaPliku> kandydaci = siedziby.value(w.nrGospod);
                    const SiedzibaPliku* s = nullptr;
                    // A single candidate is taken whatever the tie-break says, so its batch,
                    // building or date is not compared, and an unreadable date in such a line
                    // raises no error.
                    if (kandydaci.size() == 1 || (u.wybor == WyborSiedziby::Pierwsza && !kandydaci.isEmpty())) {
                        s = &kandydaci.first();
                    } else if (u.wybor == WyborSiedziby::WybranaPartia) {
                        for (const SiedzibaPliku& k : kandydaci)
                            if (k.partia == u.wybranaPartia) {
                                s = &k;
                                break;
                            }
                        // If the chosen batch has no seat with this herd number, the seat with the
                        // lowest PartiaG is taken: ids 41, 17 and 30 give 17.
                        if (!s)
                            for (const SiedzibaPliku& k : kandydaci)
                                if (!s || k.partiaG < s->partiaG) s = &k;
                    } else if (u.wybor == WyborSiedziby::BudynekIMiejsce) {
                        const QString budynek = Pole(l, u.poleBudynku), miejsce = Pole(l, u.poleMiejsca);
                        // An empty place matches nothing. With several candidates and no match, s
                        // stays null and the seat counts as not found.
                        for (const SiedzibaPliku& k : kandydaci)
                            if (!miejsce.isEmpty() && k.budynekNr == budynek && k.wBudynku == miejsce) {
                                s = &k;
                                break;
                            }
                    } else if (!kandydaci.isEmpty()) {
                        // The first herd seat whose batch alone was sampled from the date on;
                        // failing that the last whose batch was so more than once (noted);
                        // failing that the first.
                        const QDate od = wymiana::WPolu(i + 1, u.poleDaty + 1, [&] {
                            const auto d = CzytajDate(Pole(l, u.poleDaty).trimmed());
                            if (!d) throw BladTypu();
                            return *d;
                        });
                        // Example: candidates whose batches have 0, 2 and 1 matching dates. The
                        // first is the starting choice, the second replaces it and adds a note,
                        // and the third, with exactly one, wins and ends the search; the note
                        // remains.
                        s = &kandydaci.first();
                        for (const SiedzibaPliku& k : kandydaci) {
                            int ile = 0;
                            for (const QDate& d : datyPartii.value(k.partia))
                                if (d.isValid() && d >= od) ++ile;
                            if (ile == 1) {
                                s = &k;
                                break;
                            }
                            if (ile > 1) {
                                s = &k;
                                w.uwagi << QStringLiteral("Uwaga! W partii ") + QString::number(k.partia) +
                                               QStringLiteral(" podwójnie występuje ten sam nr gospodarstwa: ") + w.nrGospod;
                            }
                        }
                    }
                    // Not refused yet: a seat line with no samples below it does no harm. The next
                    // sample line finds partiaG empty and ends with BrakSiedziby, while nrGospod
                    // still holds the herd number concerned.
                    if (!s) continue;
                    partiaG = s->partiaG;
                    w.partia = s->partia;
                    if (!w.partie.contains(s->partia)) w.partie << s->partia;
                    // The [] operator creates an empty list for a seat without samples, so probki
                    // is never null once partiaG is set. It may also move the stored lists, which
                    // is why the pointer is taken anew for each seat and not kept.
                    probki = &probkiSiedzib[*partiaG];
                    continue;
                }
                if (!partiaG) {
                    w.koniec = WynikiWProbkach::BrakSiedziby;
                    throw PlikOdrzucony{};
                }
                // Ten separators in a row at the start mean that the first ten fields are empty.
                // With this option on, such a line refuses the whole file instead of being read as
                // a sample.
                if (u.pustyPoczatekOdmawia && l.left(10) == QString(10, wymiana::Separator)) {
                    w.koniec = WynikiWProbkach::UszkodzonaLinia;
                    throw PlikOdrzucony{};
                }
                const auto calkowita = [&](int pole) {
                    return wymiana::WPolu(i + 1, pole + 1, [&] { return Calkowita16(Pole(l, pole)); });
                };
                const int nrStado = calkowita(0);
                // When the layout does not match by NrProbki, field 1 is not read at all, so its
                // content cannot cause an error.
                const int nrProbki = u.poNrProbki ? calkowita(1) : 0;
                ProbkaPliku* p = nullptr;
                for (ProbkaPliku& k : *probki)
                    if (k.nrStado == nrStado && (!u.poNrProbki || k.nrProbki == nrProbki)) {
                        p = &k;
                        break;
                    }
                // A line whose sample is not in the month's data is passed over and not counted.
                if (!p) continue;
                QVariantMap zmiany;
                // A flag column keeps "T" and turns anything else, such as "N" or an empty field,
                // into NULL. Other columns take the text as it stands, so an empty field
                // overwrites an earlier result.
                for (const KolumnaWyniku& k : u.wyniki) {
                    const QString v = Pole(l, k.pole);
                    zmiany.insert(k.kolumna, k.flaga ? (v == QLatin1String("T") ? QVariant(v) : QVariant()) : QVariant(v));
                }
                // A remark already present is never replaced. If two lines concern one sample, the
                // first non-empty remark stays, because bezUwag turns false once it is written.
                if (u.poleUwag >= 0 && p->bezUwag) {
                    zmiany.insert(QStringLiteral("Uwagi"), Pole(l, u.poleUwag));
                    p->bezUwag = Pole(l, u.poleUwag).isEmpty();
                }
                wymiana::WPolu(i + 1, 0, [&] { baza.update(QStringLiteral("Badanie"), p->id, zmiany); });
                ++w.zapisane;
            }
        });
    } catch (const PlikOdrzucony&) {
        // The updates were given up with the transaction, so the totals must not mention them.
        // koniec, nrGospod and uwagi are kept to explain the refusal.
        w.zapisane = 0;
        w.partie.clear();
    }
    return w;
}

// naglowek decides by its return value whether a block is read. koniecBloku is called inside the
// open transaction, so a refusal in a later block also withdraws the rows of a block already
// reported.
WynikiBlokow WczytajBlokiWynikow(const sql::Database& baza, const QStringList& linie, const UkladWynikowWProbkach& u,
                                 const std::function<bool(const QString& naglowek)>& naglowek,
                                 const std::function<void(const WynikiWProbkach& blok)>& koniecBloku) {
    WynikiBlokow w;
    QList<qint64> partie;
    try {
        baza.transaction([&] {
            for (int i = 0; i < linie.size(); ++i) {
                const QString l = wymiana::Dopelnij(linie[i], u.separatory);
                // Empty lines and lines without the marker are skipped, so the first header need
                // not stand at the top.
                if (koniecDanych(linie[i]) || !wymiana::Znacznik(l, u.znacznik)) continue;
                w.naglowek = true;
                w.odmowa = !naglowek(l);
                if (w.odmowa) throw PlikOdrzucony{};
                // Replaces the previous block's result, which is why the batches are gathered
                // separately in partie.
                w.wynik = WczytajWynikiWProbkach(baza, linie, i + 1, u);
                for (qint64 p : w.wynik.partie)
                    if (!partie.contains(p)) partie << p;
                // The inner call catches its own refusal and just returns koniec. Throwing again
                // here makes the outer transaction give up the earlier blocks too.
                if (w.wynik.koniec != WynikiWProbkach::KoniecDanych) throw PlikOdrzucony{};
                koniecBloku(w.wynik);
                // The block ends at its empty line; the next header is looked for after it.
                while (i + 1 < linie.size() && !koniecDanych(linie[i + 1])) ++i;
            }
        });
        // Puts in the batches of all the blocks, without duplicates. zapisane stays that of the
        // last block; earlier counts went to koniecBloku.
        w.wynik.partie = partie;
    } catch (const PlikOdrzucony&) {
        w.wynik.zapisane = 0;
        w.wynik.partie.clear();
    }
    return w;
}

// Counts the batch's samples in which all the listed columns are empty and answers true when there
// are none. With two columns, a sample with one of them filled counts as done. A batch without
// samples is complete as well. The list needs at least one column, since the condition ends in an
// AND that its tests complete.
bool KompletWProbkach(const sql::Database& baza, qint64 partia, const QStringList& kolumnyKompletu) {
    QStringList puste;
    for (const QString& k : kolumnyKompletu) {
        const QString c = QStringLiteral("b.") + sql::Database::q(k);
        puste << QStringLiteral("(") + c + QStringLiteral(" IS NULL OR ") + c + QStringLiteral(" = '')");
    }
    return baza
               .scalar(QStringLiteral("SELECT count(*) FROM Badanie b JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                                      "WHERE g.Partia = ? AND ") +
                           puste.join(QStringLiteral(" AND ")),
                       {partia})
               .toInt() == 0;
}

}  // namespace tavrel::wspolne
