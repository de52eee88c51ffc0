/*
 * Keeps a sample's Badanie row and its rows in the nine result tables in step, the two being
 * matched by herd-seat id and sample number. A save checks the numbers, writes Badanie, reads the
 * key back and then moves, deletes or creates result rows. The small row helpers open no
 * transaction themselves; the operations that save, delete or import wrap them in one. Rows found
 * already there are no error: their messages are collected inside the transaction and shown or
 * returned after it.
 */
#include "programmes/common/probki_wyniki.h"
#include "platform/sql/poprawki.h"

#include "core/wiek.h"
#include "platform/data_wpisana.h"
#include "platform/errors.h"
#include "core/globals.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "platform/liczby.h"

namespace tavrel::wspolne {

using sql::Database;

namespace {

QString tab(const QString& tabela) { return Database::q(tabela); }

// A text for a column: an empty text stays an empty text (a null one would be stored as
// Null).
QVariant t(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

// The identity of the first result row of a sample in a result table.
std::optional<qint64> pierwszyWynik(const Database& baza, const QString& tabela, const QVariant& partiaG,
                                    const QVariant& nrProbki) {
    // Ordered by identity, so that with several rows under one key the same one is picked each
    // time.
    const auto wiersz =
        baza.first(QStringLiteral("SELECT %1 FROM %2 WHERE Partia = ? AND NrProbki = ? ORDER BY %3").arg(baza.idSelect(), tab(tabela), baza.id()),
                   {partiaG, nrProbki});
    if (!wiersz) return std::nullopt;
    return wiersz->value(sql::Wiersz).toLongLong();
}

}  // namespace

bool UtworzWierszWyniku(const Database& baza, const QString& tabela, const QVariant& partiaG,
                        const QVariant& nrProbki) {
    // The look and the insert are two statements, so callers run this inside a transaction to keep
    // them together.
    if (baza.first(QStringLiteral("SELECT 1 FROM %1 WHERE Partia = ? AND NrProbki = ?").arg(tab(tabela)),
                   {partiaG, nrProbki}))
        return false;
    baza.exec(QStringLiteral("INSERT INTO %1 (Partia, NrProbki) VALUES (?, ?)").arg(tab(tabela)), {partiaG, nrProbki});
    return true;
}

void ZmienNrWyniku(const Database& baza, const QString& tabela, const QVariant& partiaG, const QVariant& stary,
                   const QVariant& nowy) {
    const auto wiersz = pierwszyWynik(baza, tabela, partiaG, stary);
    // No row under the old number is normal: the test was not asked for, and the save tries all
    // nine tables.
    if (!wiersz) return;
    baza.update(tabela, *wiersz, {{QStringLiteral("NrProbki"), nowy}});
}

void UsunWierszWyniku(const Database& baza, const QString& tabela, const QVariant& partiaG,
                      const QVariant& nrProbki) {
    baza.exec(QStringLiteral("DELETE FROM %1 WHERE Partia = ? AND NrProbki = ?").arg(tab(tabela)), {partiaG, nrProbki});
}

QStringList UtworzWierszeImportu(const Database& baza, const QVariant& partiaG, const QString& nrGospod,
                                 qint16 nrProbki, const Flagi& flagi) {
    QStringList istniejace;
    for (int i : KolejnoscWynikow) {
        if (!flagi[size_t(i)]) continue;
        const TestSerologiczny& test = TestNr(i);
        if (UtworzWierszWyniku(baza, test.tabela, partiaG, nrProbki)) continue;
        // The wording differs for one test: sample 12 of herd 345 gives "Próbka: 12 w siedzibie:
        // 345  w tabeli: IBRIPV istnieje!", while the other tests say "w siedzibie stada".
        const QString siedziba = i == IBRIPV ? QStringLiteral(" w siedzibie: ") : QStringLiteral(" w siedzibie stada: ");
        istniejace << QStringLiteral("Próbka: ") + QString::number(nrProbki) + siedziba + nrGospod +
                          QStringLiteral("  w tabeli: ") + test.tabela + QStringLiteral(" istnieje!");
    }
    return istniejace;
}

void WpiszDoWynik(const QString& nrPartiiG, const QString& nrGospod, qint16 nrProbki,
                  const std::array<QString, LiczbaTestow>& flagi, const std::function<void()>& poBledzie) {
    Flagi f{};
    for (int i = 0; i < LiczbaTestow; ++i) f[size_t(i)] = Zlecony(flagi[size_t(i)]);
    // Declared outside the transaction so that the boxes come up only after it has ended; a box
    // waiting for the clerk inside it would keep the transaction open.
    QStringList istniejace;
    try {
        // A herd-seat id that is no number is no herd seat.
        const auto partiaG = NumerCalkowity(nrPartiiG);
        // Thrown inside the try, so a bad id takes the same way out as a database error. Blank
        // text is tested apart and refused whatever NumerCalkowity makes of it.
        if (!partiaG || nrPartiiG.trimmed().isEmpty()) throw BladTypu();
        const Database& baza = g().BazaProgramu;
        baza.transaction([&] { istniejace = UtworzWierszeImportu(baza, *partiaG, nrGospod, nrProbki, f); });
    } catch (...) {
        if (poBledzie) poBledzie();
        PokazBlad(QStringLiteral("Powiadom programistę!"));
        return;
    }
    for (const QString& t : istniejace) PokazInfo(t, QStringLiteral("INFORMACJA"));
}

// Answers test indexes, not positions in the order: with EBB, IBRIPV and Par asked for before and
// only EBB now, the list is 7, 6 (Par, then IBRIPV). A new sample has nothing to lose, so its list
// is empty.
QList<int> OdznaczoneTesty(const ZapisProbki& z, const Flagi& teraz) {
    QList<int> r;
    if (z.nowa) return r;
    for (int i : KolejnoscOdznaczania)
        if (z.stareBadaj[size_t(i)] && !teraz[size_t(i)]) r << i;
    return r;
}

PoczatekEdycjiProbki PoczatekEdycji(const Database& baza, qint64 id, const sql::Row& przeczytany) {
    const auto znany = sql::ZnanyWiersz(baza, QStringLiteral("Badanie"), id);
    const sql::Row& r = znany ? *znany : przeczytany;
    PoczatekEdycjiProbki p{r.text(QStringLiteral("NrProbki")), r.text(QStringLiteral("NrStado")),
                           r.text(QStringLiteral("KodKreskowy")), r.text(QStringLiteral("NrKolczyka"))};
    // A flag that is Null or anything but "T" counts as not asked for, so ticking that test later
    // creates its row.
    for (int i = 0; i < LiczbaTestow; ++i) p.badaj[size_t(i)] = Zlecony(r.text(TestNr(i).flaga));
    return p;
}

msg::Box PytanieOdznaczenia(int test) {
    // Indexed by TestProbki, so the names stand in flag order and not in the order of asking.
    static const char* const nazwy[LiczbaTestow] = {"EBB", "Br", "NZK", "ZST", "Nos", "Q", "IBR/IPV", "PAR", "BrOK"};
    return msg::Box{QStringLiteral("Wysyłanie!"),
                    QStringLiteral("Odznaczono badanie ") + QString::fromUtf8(nazwy[test]) + QStringLiteral("!\r") +
                        QStringLiteral("Czy na pewno usunąć dane dotyczące tego badania?"),
                    msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No};
}

ZapisanaProbkaZWynikami ZapiszProbkeZWynikami(const Database& baza, const Probka& p, const ZapisProbki& z) {
    ZapisanaProbkaZWynikami w;
    baza.transaction([&] {
        // Leaving here ends the operation before the first write; the caller sees the refusal set
        // and the id still -1.
        if (z.numery && (w.odmowa = SprawdzNumeryProbki(p, *z.numery))) return;
        QVariantMap v;
        v[QStringLiteral("NrStado")] = NumerDoZapytania(p.nrStado);
        v[QStringLiteral("NrProbki")] = NumerDoZapytania(p.nrProbki);
        v[QStringLiteral("KodKreskowy")] = t(p.kodKreskowy);
        v[QStringLiteral("Uwagi")] = t(p.uwagi);
        v[QStringLiteral("NrKolczyka")] = t(p.nrKolczyka);
        v[QStringLiteral("DataUr")] = t(dataTekst(DataPola(p.dataUr).value_or(QDate())));
        v[QStringLiteral("Gatunek")] = t(p.gatunek);
        v[QStringLiteral("Rasa")] = t(p.rasa);
        v[QStringLiteral("Plec")] = t(p.plec);
        v[QStringLiteral("Masc")] = t(p.masc);
        // An empty age puts nothing into the map, while an age that WpiszWiek refuses throws and
        // so undoes the whole save.
        if (!p.wiek.isEmpty() && !WpiszWiek(v, p.wiek)) throw BladTypu();
        v[QStringLiteral("WiekTyp")] = t(p.wiekTyp);
        v[QStringLiteral("Ciaza")] = t(p.ciaza);
        // Null here is a typed null and must not go through t(), which would turn it into an empty
        // text.
        v[QStringLiteral("NieBadaj")] = p.nieBadaj ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>());
        for (int i = 0; i < LiczbaTestow; ++i)
            v[TestNr(i).flaga] = p.badaj[size_t(i)] ? QStringLiteral("T") : QStringLiteral("N");

        if (z.nowa) {
            // Only a new sample is given its herd seat; an edit does not write the column.
            v[QStringLiteral("PartiaG")] = NumerDoZapytania(z.partiaG);
            w.id = baza.insert(QStringLiteral("Badanie"), v);
        } else {
            sql::ZapiszPoprawke(baza, QStringLiteral("Badanie"), z.id, v);
            w.id = z.id;
        }

        // The key is read back from the stored row, because the result rows must carry the values
        // the database holds and not the typed texts. For an edit this is also where the herd
        // seat's id comes from.
        const auto wiersz = baza.first(QStringLiteral("SELECT PartiaG, NrProbki FROM Badanie WHERE %1 = ?").arg(baza.id()), {w.id});
        if (!wiersz) throw BladBrakRekordu();
        const QVariant partiaG = wiersz->value(0), nrProbki = wiersz->value(1);
        auto istnieje = [&](const QString& tabela) {
            w.istniejace << QStringLiteral("Próbka: ") + nrProbki.toString() + QStringLiteral(" i partia: ") +
                                partiaG.toString() + QStringLiteral("  w tabeli: ") + tabela + QStringLiteral(" istnieje!");
        };

        if (z.nowa && z.zImportu) {
            w.istniejace = UtworzWierszeImportu(baza, partiaG, z.nrGospod, qint16(nrProbki.toInt()), p.badaj);
            return;
        }
        if (z.nowa) {
            for (int i : KolejnoscWynikow)
                if (p.badaj[size_t(i)] && !UtworzWierszWyniku(baza, TestNr(i).tabela, partiaG, nrProbki))
                    istnieje(TestNr(i).tabela);
            return;
        }
        // Renumbering must come before the deleting and creating below, which look for rows under
        // the new number. When 12 becomes 15 and Par is unticked, the Par row first moves to 15
        // and is then deleted there; the other way round the delete would find nothing and the row
        // would live on as 15.
        if (p.nrProbki != z.staryNrProbki) {
            const QVariant stary = NumerDoZapytania(z.staryNrProbki);
            for (int i : {EBB, Br, NZK, ZSt, Nos, Q, Par, IBRIPV, BrOK})
                ZmienNrWyniku(baza, TestNr(i).tabela, partiaG, stary, nrProbki);
        }
        for (int i : OdznaczoneTesty(z, p.badaj)) UsunWierszWyniku(baza, TestNr(i).tabela, partiaG, nrProbki);
        // Only tests that were not asked for before are handled, so the rows of tests that stay
        // ticked keep their results.
        for (int i : KolejnoscOdznaczania)
            if (!z.stareBadaj[size_t(i)] && p.badaj[size_t(i)] &&
                !UtworzWierszWyniku(baza, TestNr(i).tabelaEdycji, partiaG, nrProbki))
                istnieje(TestNr(i).tabelaEdycji);
    });
    return w;
}

// The result rows are found by herd seat and number but the sample by its id, so the caller must
// pass the values stored in that same Badanie row.
void UsunProbkeZWynikami(const Database& baza, qint64 id, const QVariant& partiaG, const QVariant& nrProbki) {
    baza.transaction([&] {
        for (int i : {EBB, Br, NZK, ZSt, Nos, IBRIPV, Q, Par, BrOK})
            UsunWierszWyniku(baza, TestNr(i).tabela, partiaG, nrProbki);
        baza.exec(QStringLiteral("DELETE FROM Badanie WHERE %1 = ?").arg(baza.id()), {id});
    });
}

void ZapiszWyniki(const Database& baza, const QVariant& partiaG, const QVariant& nrProbki,
                  const QList<WynikiTestu>& wyniki) {
    baza.transaction([&] {
        for (const WynikiTestu& w : wyniki) {
            const TestSerologiczny& test = TestNr(w.test);
            QVariantMap wartosci;
            // Texts are matched to columns by position, and a missing one clears its column: for
            // ZSt a list holding only "1:20" writes OWDmiano "1:20" and an empty Wynik. Texts
            // beyond the last column are ignored.
            for (int j = 0; j < test.wyniki.size(); ++j)
                wartosci.insert(test.wyniki[j].kolumna, t(j < w.wartosci.size() ? w.wartosci[j] : QString()));
            std::optional<qint64> id = pierwszyWynik(baza, test.tabela, partiaG, nrProbki);
            // A missing row is first added with its key alone, so that new and existing rows get
            // their results through the same update.
            if (!id) id = baza.insert(test.tabela, {{QStringLiteral("Partia"), partiaG}, {QStringLiteral("NrProbki"), nrProbki}});
            baza.update(test.tabela, *id, wartosci);
        }
    });
}

// Uses the same key and order as pierwszyWynik, so the row read here is the one ZapiszWyniki
// writes to.
std::optional<sql::Row> WierszWyniku(const Database& baza, int test, const QVariant& partiaG,
                                     const QVariant& nrProbki) {
    return baza.first(QStringLiteral("SELECT * FROM %1 WHERE Partia = ? AND NrProbki = ? ORDER BY %2")
                          .arg(tab(TestNr(test).tabela), baza.id()),
                      {partiaG, nrProbki});
}

}  // namespace tavrel::wspolne
