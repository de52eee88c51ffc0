/*
 * Turns a month's batches into settlement lines and prices them in a separate pass.
 * PrzygotujWizytyStad gathers everything in memory, batch by batch and seat by seat, and writes
 * the work table in one transaction, so a database error while reading leaves no partial lines.
 * WyliczKwoty later reads OgolemS from that same table, so it needs the lines to be there first;
 * with none it changes nothing.
 */
#include "programmes/billing/wizyty_stad.h"

#include "core/globals.h"
#include "db/tabele.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"

#include <QHash>
#include <vector>

namespace tavrel::rozliczenia {

namespace {


// One settlement line being gathered.
struct LiniaWizyty {
    // Columns of the line by name; the sample count stays apart until the gathering ends, because
    // later seats may still add to it.
    QVariantMap pola;
    qint64 probki = 0;
};

}  // namespace

bool PrzygotujWizytyStad(const sql::Database& robot, const OkresRozliczenia& p, const ZrodloWizyt& z) {
    try {
        const auto otwarty = OtworzMiesiacRozliczenia(robot, p, z.prefiks, z.modul, z.dalej);
        if (!otwarty) return false;
        const sql::Database& miesiac = *otwarty;
        // The batch column a line carries, when the programme has one.
        const QString kolumnaPartii =
            z.kolumnaNaUzdrowieniu.isEmpty() ? QString() : QStringLiteral(", ") + sql::Database::q(z.kolumnaNaUzdrowieniu);
        QVariantList parametry;
        const QString warunek = WarunekPartii(QStringLiteral("DataPobr"), p, parametry);
        const auto partie = miesiac.select(QStringLiteral("SELECT Partia, DataPobr, LEKARZ") + kolumnaPartii + QStringLiteral(" FROM Partia WHERE ") +
                                               warunek + QStringLiteral(" ORDER BY ") + miesiac.id(),
                                           parametry);
        // No batches in the period is a valid, empty settlement, not a failure.
        if (partie.isEmpty()) return true;

        // The month's herd seats by batch and the samples of each herd seat, read once.
        QHash<qint64, QList<sql::Row>> siedziby;
        for (const auto& s : miesiac.select(QStringLiteral("SELECT PartiaG, Partia, NrGospod, Wlasciciel, MiejscowoscPobr, "
                                                           "NrPosesja, Ogolem FROM PartiaG ORDER BY PartiaG")))
            siedziby[s.value(1).toLongLong()].append(s);
        QHash<qint64, qint64> probki;
        for (const auto& b : miesiac.select(QStringLiteral("SELECT PartiaG, count(*) FROM Badanie GROUP BY PartiaG")))
            probki.insert(b.value(0).toLongLong(), b.value(1).toLongLong());

        std::vector<LiniaWizyty> linie;
        // Remembers an index for a key, not a pointer, since push_back may move the lines.
        QHash<QString, size_t> wedlugKlucza;
        for (const auto& partia : partie) {
            const qint64 nr = partia.value(0).toLongLong();
            const QDate data = DataZWartosci(partia.value(1));
            for (const auto& s : siedziby.value(nr)) {
                const qint64 n = probki.value(s.value(0).toLongLong());
                // value() gives 0 for a seat missing from the count, so a seat without samples
                // makes no line.
                if (n == 0) continue;
                // A herd seat without a herd number matches no line, as no value equals Null.
                const QVariant nrGosp = s.value(2);
                // A null key means the seat is not merged: it is neither looked up nor stored.
                // Otherwise the key is the herd number in capitals, the separator 0x1f and the ISO
                // date, so numbers differing only in case share a line, and the separator keeps
                // number and date from running together.
                const QString klucz = !z.scalaj || nrGosp.isNull() ? QString()
                                                      : nrGosp.toString().toUpper() + QChar(0x1f) + data.toString(Qt::ISODate);
                size_t i = linie.size();
                if (!klucz.isNull() && wedlugKlucza.contains(klucz)) {
                    i = wedlugKlucza.value(klucz);
                } else {
                    LiniaWizyty l;
                    l.pola = {{QStringLiteral("NRGOSPOD"), nrGosp},
                              {QStringLiteral("DataPobr"), partia.value(1)},
                              {QStringLiteral("PartiaG"), s.value(0)},
                              {QStringLiteral("Wlasciciel"), s.value(3)},
                              {QStringLiteral("MIEJSCOWOSCPOBR"), s.value(4)},
                              {QStringLiteral("NrPosesja"), s.value(5)},
                              {QStringLiteral("StadoZwierzatOgolem"), s.value(6)}};
                    if (!kolumnaPartii.isEmpty()) l.pola.insert(QStringLiteral("NaUzdrowieniu"), partia.value(3));
                    linie.push_back(l);
                    if (!klucz.isNull()) wedlugKlucza.insert(klucz, i);
                }
                LiniaWizyty& l = linie[i];
                // Runs for new and merged lines alike, so the last batch wins, while the fields
                // set above stay those of the first seat. Seats of 3 and 4 samples from batches 12
                // and 15 with one key give a single line with PartiaS 15 and 7 samples.
                l.pola.insert(QStringLiteral("PartiaS"), nr);
                // The first non-empty vet stays; later batches only fill a gap.
                if (l.pola.value(QStringLiteral("Lekarz")).toString().isEmpty()) {
                    const QString lekarz = LekarzWiersza(partia.value(2));
                    if (!lekarz.isEmpty()) l.pola.insert(QStringLiteral("Lekarz"), lekarz);
                }
                l.probki += n;
            }
        }
        QList<QVariantMap> wiersze;
        wiersze.reserve(qsizetype(linie.size()));
        for (LiniaWizyty& l : linie) {
            l.pola.insert(QStringLiteral("OgolemS"), l.probki);
            l.pola.insert(QStringLiteral("IloscEBB"), l.probki);
            wiersze.append(l.pola);
        }
        robot.transaction([&] { robot.insertAll(db::TabelaWyliczen, wiersze); });
        return true;
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
        return false;
    }
}

void WyliczKwoty(const sql::Database& robot, const Stawka& s1, const Stawka& s2, const Stawka& s6) {
    const auto wiersze = robot.select(QStringLiteral("SELECT ") + robot.idSelect() +
                                      QStringLiteral(", OgolemS, Za1sztS, Za2sztS, Za6sztS FROM ") + db::TabelaWyliczen +
                                      QStringLiteral(" ORDER BY ") +
                                      robot.id());
    robot.transaction([&] {
        for (const auto& w : wiersze) {
            const Progi p = LiczProgi(int(w.value(QStringLiteral("OgolemS")).toLongLong()), s1, s2, s6);
            QVariantMap v;
            Kwota razem;
            // The third tier is called 6 in the column names, hence names from a list instead of i
            // + 1.
            const Prog* progi[3] = {&p.p1, &p.p2, &p.p6};
            const char* nr[3] = {"1", "2", "6"};
            for (int i = 0; i < 3; ++i) {
                const QString za = QStringLiteral("Za%1sztS").arg(QLatin1String(nr[i]));
                if (progi[i]->kwota) {
                    v.insert(za, progi[i]->kwota->naDouble());
                    v.insert(QStringLiteral("M%1sztS").arg(QLatin1String(nr[i])), progi[i]->znak);
                    razem += *progi[i]->kwota;
                } else {
                    // A tier not reached still counts with what the row already holds: with 3 head
                    // the first two tiers are written and Za6sztS enters the sum as read, an empty
                    // one as 0.
                    razem += Kwota::zWartosci(w.value(za));
                }
            }
            v.insert(QStringLiteral("RazemS"), razem.naDouble());
            v.insert(QStringLiteral("Razem"), razem.naDouble());
            robot.update(db::TabelaWyliczen, w.value(sql::Wiersz).toLongLong(), v);
        }
    });
}

}  // namespace tavrel::rozliczenia
