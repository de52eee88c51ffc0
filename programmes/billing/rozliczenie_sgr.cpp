/*
 * Guards the choice between two fixed price lists, works out the tiered amounts of herd visits and
 * prepares the locality filter and the list orders of a settlement. PilnujCennika acts on the
 * rates window through callbacks and comes first, since its false means that no amounts may be
 * worked out. LiczKwotyStad then reads the whole settlement table into memory, tiers the rows with
 * LiczProgi or kontynuacja and writes them back in one transaction. The database is handed in by
 * the caller, and the code keeps nothing between calls but constant tables.
 */
#include "programmes/billing/rozliczenie_sgr.h"

#include "db/tabele.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/akt.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/znak_progu.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace tavrel::rozliczenia {

// The rates stay texts because CzyCennik compares them with the boxes letter by letter: rewriting
// "30,00" as "30" here would make an unchanged window look changed. The groups stand in the order
// of Cennik: l1, ser, gr.
const Cennik& CennikPoprzedni() {
    static const Cennik c{{QStringLiteral("30,00"), QStringLiteral("9,75"), QStringLiteral("7,80"), {}},
                          {QStringLiteral("19,50"), QStringLiteral("5,85"), QStringLiteral("4,42"), {}},
                          {QStringLiteral("19,50"), QStringLiteral("9,75"), QStringLiteral("7,80"), {}}};
    return c;
}

// The third serology rate, "5,304", has three decimal places, so whatever shows or reads these
// texts must not cut them to two.
const Cennik& CennikNowy() {
    static const Cennik c{{QStringLiteral("34,00"), QStringLiteral("11,70"), QStringLiteral("9,36"), {}},
                          {QStringLiteral("23,40"), QStringLiteral("7,02"), QStringLiteral("5,304"), {}},
                          {QStringLiteral("23,40"), QStringLiteral("11,70"), QStringLiteral("9,36"), {}}};
    return c;
}

// The l1 group is left out of the comparison, and so is nizszeNiz, so a window with other values
// there still counts as holding the list.
bool CzyCennik(const Cennik& c, const Stawki& ser, const Stawki& gr) {
    return ser.za1 == c.ser.za1 && ser.za2 == c.ser.za2 && ser.za6 == c.ser.za6 && gr.za1 == c.gr.za1 &&
           gr.za2 == c.gr.za2 && gr.za6 == c.gr.za6;
}

// The boxes are changed only after a Yes. The two offers below exclude each other: once a period
// across the change is refused, a start before the change implies an end before it too.
bool PilnujCennika(const QDate& od, const QDate& do_, const StrazCennika& s) {
    const QDate zmiana = DataZmianyCennika;
    const QString tytul = QStringLiteral("UWAGA - ZMIANA CENNIKA!");
    // For example 01.08.2022 to 31.08.2022 stops here with the boxes untouched, as one set of
    // boxes cannot hold the rates of both parts.
    if (od < zmiana && do_ >= zmiana) {
        PokazInfo(QStringLiteral("Uwaga!\rPróbujesz wystawić rachunki z przełomu okresów obowiązywania stawek!\r"
                                 "Od dnia 11.08.2022 obowiązują nowe stawki!\r"
                                 "Rachunki przed tym okresem należy wystawić wg poprzednich stawek!\r\r"
                                 "Zalecane jest wystawienie rachunków:\r1) za okres do 10.08.2022 wg starych stawek\r"
                                 "2) za okres od 11.08.2022 zgodnie z nowym cennikiem\r\r"
                                 "Po ustawieniu zakresu dat od 11.08.2022 i kliknięciu OK zostanie zaproponowana "
                                 "automatyczna zmiana stawek!"),
                  QStringLiteral("INFORMACJA"));
        return false;
    }
    // The earlier rates go into the boxes and are not stored, so the stored rates stay as they
    // were. When the boxes already match, nothing is asked.
    if (od < zmiana && do_ < zmiana && !s.czyCennik(false)) {
        if (!Pytanie(s.pytaniePoprzednie, tytul)) return false;
        s.ustaw(false);
        PokazKomunikat(s.przywrocone);
    }
    // The second condition matters after a failed save: the boxes then already hold the new rates,
    // so czyCennik(true) alone would let the settlement go on with rates that were not stored.
    if ((od >= zmiana || do_ >= zmiana) && (!s.czyCennik(true) || StawkiNiezapisane(s.okno))) {
        if (!Pytanie(s.pytanieNowe, tytul)) return false;
        // The boxes must be filled before the save, which stores the rates as the window's save
        // button does.
        s.ustaw(true);
        if (!s.zapisz()) return false;
        // (the rates stand stored whatever becomes of the settlement the act goes on to)
        sql::zapisanoWAkcie(QStringLiteral("Nowe stawki zostały zapisane."), QStringLiteral("Nie przygotowano rozliczenia."));
        PokazKomunikat(QStringLiteral("Nowe stawki zostały ustawione!"));
    }
    return true;
}

namespace {

// One row of the settlement table, held in memory so that a later row can look back at the other
// rows of its visit.
struct Wiersz {
    qint64 id = 0;
    qint64 ogolemGr = 0, ogolemS = 0;
    qint64 ebb = 0, br = 0, ibr = 0, q = 0;
    // Key of the visit, the farm number and the sampling date; rows with an equal key belong to
    // one visit.
    QString wizyta;
    // Kept as a QVariant so that a row without a batch can be told from one with batch 0.
    QVariant partiaS;
    // The stored amounts, for a part that is not tiered.
    Kwota staraGr, staraS;
};

// The columns of one part's three tiers.
QVariantMap kolumnyProgow(const QString& czesc, const Progi& p, bool pusteZnaki = false) {
    QVariantMap v;
    const Prog* progi[3] = {&p.p1, &p.p2, &p.p6};
    const char* nr[3] = {"1", "2", "6"};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::fromLatin1(nr[i]);
        // A tier without an amount is written as NULL rather than left out, so an amount from an
        // earlier run does not survive when the number of heads falls.
        v.insert(QStringLiteral("Za") + n + QStringLiteral("szt") + czesc,
                 progi[i]->kwota ? QVariant(progi[i]->kwota->naDouble()) : QVariant());
        // With pusteZnaki the mark of a tier without an amount is an empty text instead of NULL;
        // the amount beside it is NULL either way.
        v.insert(QStringLiteral("M") + n + QStringLiteral("szt") + czesc,
                 progi[i]->kwota ? QVariant(progi[i]->znak) : pusteZnaki ? QVariant(QStringLiteral("")) : QVariant());
    }
    return v;
}

// The serology tiers of a row settled as a continuation of its visit, after `przed`
// serology heads settled in the visit's earlier rows.
Progi kontynuacja(qint64 przed, qint64 ogolem, const StawkiRozliczenia& s) {
    // `przed` shifts the place of the row's heads in the visit. With 3 heads before and 4 in this
    // row, heads 4 and 5 are charged at s2 and heads 6 and 7 at s6; p1 stays empty, because the
    // first head was charged in an earlier row.
    Progi p;
    auto prog = [](qint64 ile, const Stawka& st) { return Prog{st.wartosc * ile, ZnakProgu(ile, st.tekst)}; };
    qint64 reszta = ogolem;
    // The first-head rate is given only when no earlier head was counted. The head then moves from
    // `reszta` to `przed`, so the sum tested below stays the same.
    if (przed == 0 && ogolem >= 1) {
        p.p1 = prog(1, s.s1);
        reszta = ogolem - 1;
        przed = 1;
    }
    // The whole remainder ends within heads 2 to 5, so it takes the middle rate at once. Clearing
    // `reszta` afterwards leaves `przed` at 5 at most, and the next block is not entered.
    if (przed + reszta >= 2 && przed + reszta <= 5) {
        p.p2 = prog(reszta, s.s2);
        przed += reszta;
        reszta = 0;
    }
    if (przed + reszta >= 6) {
        if (przed < 5) {
            // Heads still free up to the fifth. With nothing before and 7 heads, `przed` is 1 by
            // now, so 4 go to s2 and the last 2 to s6.
            const qint64 bierz = std::min<qint64>(5 - przed, reszta);
            p.p2 = prog(bierz, s.s2);
            reszta -= bierz;
        }
        if (reszta > 0) p.p6 = prog(reszta, s.s6);
    }
    return p;
}

}  // namespace

// All rows are read before the first is written, because a continuation needs the head counts of
// other rows. The order of the row ids decides which rows of a visit count as earlier.
void LiczKwotyStad(const sql::Database& robot, const StawkiRozliczenia& s, const QString& kodPiw) {
    std::vector<Wiersz> wiersze;
    QHash<QString, std::vector<size_t>> wizyty;
    for (const auto& r : robot.select(QStringLiteral("SELECT ") + robot.idSelect() +
                                      QStringLiteral(", OgolemGr, OgolemS, IloscEBB, IloscBr, IloscIBRIPV, IloscQ, NRGOSPOD, "
                                                     "DataPobr, PartiaS, Za1sztGr, Za2sztGr, Za6sztGr, Za1sztS, Za2sztS, "
                                                     "Za6sztS FROM ") +
                                      db::TabelaWyliczen + QStringLiteral(" ORDER BY ") +
                                      robot.id())) {
        Wiersz w;
        w.id = r.value(sql::Wiersz).toLongLong();
        w.ogolemGr = r.value(QStringLiteral("OgolemGr")).toLongLong();
        w.ogolemS = r.value(QStringLiteral("OgolemS")).toLongLong();
        w.ebb = r.value(QStringLiteral("IloscEBB")).toLongLong();
        w.br = r.value(QStringLiteral("IloscBr")).toLongLong();
        w.ibr = r.value(QStringLiteral("IloscIBRIPV")).toLongLong();
        w.q = r.value(QStringLiteral("IloscQ")).toLongLong();
        w.partiaS = r.value(QStringLiteral("PartiaS"));
        // The stored tiers of both parts are summed so that a part without heads, whose tier
        // columns are not rewritten, still enters the totals with the amounts that stand in the
        // row.
        for (const char* k : {"Za1sztGr", "Za2sztGr", "Za6sztGr"}) w.staraGr += Kwota::zWartosci(r.value(QString::fromLatin1(k)));
        for (const char* k : {"Za1sztS", "Za2sztS", "Za6sztS"}) w.staraS += Kwota::zWartosci(r.value(QString::fromLatin1(k)));
        // The control character keeps number and date apart, so two different pairs cannot run
        // together into the same key. Upper case joins farm numbers that differ only in letter
        // case.
        w.wizyta = r.text(QStringLiteral("NRGOSPOD")).toUpper() + QChar(0x1f) +
                   DataZWartosci(r.value(QStringLiteral("DataPobr"))).toString(Qt::ISODate);
        // Positions are stored, not pointers, as the vector may move its elements while it grows.
        wizyty[w.wizyta].push_back(wiersze.size());
        wiersze.push_back(w);
    }
    const bool woj02 = kodPiw.left(2) == QLatin1String("02");
    robot.transaction([&] {
        for (const Wiersz& w : wiersze) {
            QVariantMap v;
            Kwota razemGr = w.staraGr, razemS = w.staraS;
            if (w.ogolemGr > 0) {
                const Progi p = LiczProgi(int(w.ogolemGr), s.gr1, s.gr2, s.gr6);
                v.insert(kolumnyProgow(QStringLiteral("Gr"), p));
                razemGr = p.razem();
            }
            if (w.ogolemS > 0) {
                // The usual case: the row is tiered from its own first head, whatever the other
                // rows of the visit hold.
                Progi p = LiczProgi(int(w.ogolemS), s.s1, s.s2, s.s6);
                bool pusteZnaki = false;
                if (woj02 && (w.ibr > 0 || w.q > 0)) {
                    pusteZnaki = true;
                    // The tiers just worked out are dropped. If the row also has EBB or Br samples
                    // it stays so: NULL amounts, empty marks and a serology total of zero.
                    p = Progi();
                    if (w.ebb == 0 && w.br == 0) {
                        qint64 przed = 0;
                        // Adds up the heads from the start of the visit to the first row of this
                        // row's batch. With batch 1 of 3 heads and batch 2 of 4, the row of batch
                        // 2 starts with `przed` = 3. Two rows of one batch stop at the same place
                        // and so start from the same count.
                        for (size_t i : wizyty.value(w.wizyta)) {
                            const Wiersz& inny = wiersze[i];
                            if (!inny.partiaS.isNull() && !w.partiaS.isNull() &&
                                inny.partiaS.toLongLong() == w.partiaS.toLongLong())
                                break;
                            przed += inny.ogolemS;
                        }
                        p = kontynuacja(przed, w.ogolemS, s);
                    }
                }
                v.insert(kolumnyProgow(QStringLiteral("S"), p, pusteZnaki));
                razemS = p.razem();
            }
            // The totals are written for every row, also when neither part was tiered, so they
            // agree with the tier columns.
            v.insert(QStringLiteral("RazemGr"), razemGr.naDouble());
            v.insert(QStringLiteral("RazemS"), razemS.naDouble());
            v.insert(QStringLiteral("Razem"), (razemGr + razemS).naDouble());
            robot.update(db::TabelaWyliczen, w.id, v);
        }
    });
}

void PrzygotujMiejscowosci(const sql::Database& robot) {
    try {
        robot.exec(QStringLiteral("DELETE FROM MiejscowoscTMP"));
        // Counts again after the emptying: rows left over would mix with the new localities and
        // offer some that the settlement does not have.
        if (robot.scalar(QStringLiteral("SELECT count(*) FROM MiejscowoscTMP")).toInt() > 0) {
            PokazInfo(QStringLiteral("Przygotowanie tabeli MiejscowoscTMP nie powiodło się.\r"
                                     "Zamknij a następnie uruchom program i spróbuj ponownie!"),
                      QStringLiteral("INFORMACJA"));
            return;
        }
        QSet<QString> sa;
        QStringList nowe;
        for (const auto& r : robot.select(QStringLiteral("SELECT MIEJSCOWOSCPOBR FROM ") + db::TabelaWyliczen + QStringLiteral(" ORDER BY ") + robot.id())) {
            // A visit without a locality cannot be chosen by one; it is listed under
            // "wszystkie..." only.
            if (r.value(0).isNull()) continue;
            const QString m = r.value(0).toString();
            // Localities that differ only in letter case count as one, and the spelling of the
            // lowest row id is kept: "Lipno" followed by "LIPNO" gives just "Lipno".
            if (sa.contains(m.toUpper())) continue;
            sa.insert(m.toUpper());
            nowe << m;
        }
        // The new rows are added together or not at all, so a failure does not leave a partial
        // list.
        robot.transaction([&] {
            for (const QString& m : nowe) robot.insert(QStringLiteral("MiejscowoscTMP"), {{QStringLiteral("MIEJSCOWOSCPOBR"), m}});
        });
    } catch (const Blad&) {
        // A database error ends here and is not passed on; the caller gets no sign of it.
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

// Sortuj finds a name by its position in this list, so a new or moved name needs the same change
// in its `pola`.
const QStringList& KolejnosciListy() {
    static const QStringList k{QStringLiteral("Data pobrania, Lekarz, Miejscowość, Właściciel"),
                               QStringLiteral("Lekarz, Data pobrania, Miejscowość, Właściciel"),
                               QStringLiteral("Miejscowość, Data pobrania, Lekarz, Właściciel"),
                               QStringLiteral("Właściciel, Data pobrania, Lekarz, Miejscowość")};
    return k;
}

QString Sortuj(const QString& kolejnosc) {
    static const QString pola[4] = {QStringLiteral("DataPobr, Lekarz, MIEJSCOWOSCPOBR, Wlasciciel"),
                                    QStringLiteral("Lekarz, DataPobr, MIEJSCOWOSCPOBR, Wlasciciel"),
                                    QStringLiteral("MIEJSCOWOSCPOBR, DataPobr, Lekarz, Wlasciciel"),
                                    QStringLiteral("Wlasciciel, DataPobr, Lekarz, MIEJSCOWOSCPOBR")};
    // indexOf gives -1 for a name that is not in the list, which falls back to the first order.
    const int i = int(KolejnosciListy().indexOf(kolejnosc));
    // ASC belongs to the last field alone; the fields before it ascend because that is the default
    // of SQL.
    return pola[i < 0 ? 0 : i] + QStringLiteral(" ASC");
}

}  // namespace tavrel::rozliczenia
