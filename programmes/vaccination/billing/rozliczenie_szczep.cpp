/*
 * Turns a month's vaccination records into priced settlement lines in two steps. The first groups
 * the records in memory by herd number and day and writes the finished lines to the work table;
 * the second reads that table back and multiplies the stored counts by the rate. The table is all
 * the two share, so the filling comes first, while the pricing can be repeated with another rate
 * because it starts from the stored counts.
 */
#include "programmes/vaccination/billing/rozliczenie_szczep.h"

#include "core/globals.h"
#include "db/tabele.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/billing/znak_progu.h"
#include "programmes/vaccination/szczepienia.h"

#include <QHash>

namespace tavrel::rozliczenia::szczep {

namespace {
}  // namespace

bool PrzygotujDaneSzczep(const sql::Database& robot, const OkresRozliczenia& p) {
    try {
        const auto otwarty = OtworzMiesiacRozliczenia(robot, p, QStringLiteral("Szczep"), QStringLiteral("szczepień"));
        if (!otwarty) return false;
        const sql::Database& miesiac = *otwarty;
        QVariantList parametry;
        const QString warunek = WarunekPartii(QStringLiteral("DataSzczep"), p, parametry);
        const auto zapisy = szczepienia::CzytajSzczepienia(miesiac, warunek, parametry);

        // The two lists run in parallel: sztuk[i] is the running count of linie[i], so an append
        // to one needs an append to the other.
        QList<QVariantMap> linie;
        QList<qint64> sztuk;
        // The key joins the upper-cased herd number and the ISO date, so "pl01" and "PL01" on one
        // day share a line. The hash only finds a line; the order comes from linie, which keeps
        // the lines as first met.
        QHash<QString, qsizetype> wedlugKlucza;
        for (const auto& z : zapisy) {
            const sql::Row& r = z.partia;
            const QVariant nrGosp = r.value(QStringLiteral("NrGospod"));
            const QDate dzien = DataZWartosci(r.value(QStringLiteral("DataSzczep")));
            // A record without a herd number matches no line, as no value equals Null.
            const QString klucz =
                nrGosp.isNull() ? QString() : nrGosp.toString().toUpper() + QChar(0x1f) + dzien.toString(Qt::ISODate);
            // The index a new line will get, valid only because the branch below appends before
            // linie[i] is used.
            qsizetype i = linie.size();
            if (!klucz.isNull() && wedlugKlucza.contains(klucz)) {
                i = wedlugKlucza.value(klucz);
            } else {
                const QVariant zuzyto = r.value(QStringLiteral("SzczepionkaZuzyto"));
                linie.append({{QStringLiteral("NRGOSPOD"), nrGosp},
                              {QStringLiteral("DataPobr"), r.value(QStringLiteral("DataSzczep"))},
                              {QStringLiteral("Wlasciciel"), r.value(QStringLiteral("Wlasciciel"))},
                              {QStringLiteral("MIEJSCOWOSCPOBR"), r.value(QStringLiteral("MiejscowoscPobr"))},
                              {QStringLiteral("NrPosesja"), r.value(QStringLiteral("NrPosesja"))},
                              {QStringLiteral("NaUzdrowieniu"), r.value(QStringLiteral("BadanieNr"))},
                              {QStringLiteral("NazZuzLek1"), r.text(QStringLiteral("SzczepionkaNazwa")).left(20)},
                              {QStringLiteral("IlZuzLek1"), zuzyto.isNull() ? QString() : zuzyto.toString()}});
                sztuk.append(0);
                if (!klucz.isNull()) wedlugKlucza.insert(klucz, i);
            }
            QVariantMap& l = linie[i];
            l.insert(QStringLiteral("PartiaS"), r.value(QStringLiteral("Partia")));
            if (l.value(QStringLiteral("Lekarz")).toString().isEmpty()) {
                const QString lekarz = LekarzWiersza(r.value(QStringLiteral("LEKARZ")));
                if (!lekarz.isEmpty()) l.insert(QStringLiteral("Lekarz"), lekarz);
            }
            // Records of 30, Null and 12 pigs on one line give 42.
            sztuk[i] += r.value(QStringLiteral("Zaszczepiono")).toLongLong();
        }
        for (qsizetype i = 0; i < linie.size(); ++i) {
            linie[i].insert(QStringLiteral("OgolemS"), sztuk[i]);
            linie[i].insert(QStringLiteral("IloscEBB"), sztuk[i]);
        }
        robot.transaction([&] { robot.insertAll(db::TabelaWyliczen, linie); });
        return true;
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
        return false;
    }
}

void LiczKwoty(const sql::Database& robot, const Stawka& stawka) {
    const auto wiersze = robot.select(QStringLiteral("SELECT ") + robot.idSelect() +
                                      QStringLiteral(", OgolemS, Za1sztS FROM ") + db::TabelaWyliczen + QStringLiteral(" ORDER BY ") + robot.id());
    robot.transaction([&] {
        for (const auto& w : wiersze) {
            const qint64 n = w.value(QStringLiteral("OgolemS")).toLongLong();
            QVariantMap v;
            // A line without pigs carries its stored price into the totals below, so an empty one
            // gets 0 there while its own Za1sztS stays untouched.
            Kwota razem = Kwota::zWartosci(w.value(QStringLiteral("Za1sztS")));
            if (n > 0) {
                // 30 pigs at 1,21 give 36,30, written to Za1sztS, RazemS and Razem alike.
                razem = stawka.wartosc * n;
                v.insert(QStringLiteral("Za1sztS"), razem.naDouble());
                v.insert(QStringLiteral("M1sztS"), ZnakProgu(n, stawka.tekst));
            }
            v.insert(QStringLiteral("RazemS"), razem.naDouble());
            v.insert(QStringLiteral("Razem"), razem.naDouble());
            robot.update(db::TabelaWyliczen, w.value(sql::Wiersz).toLongLong(), v);
        }
    });
}

}  // namespace tavrel::rozliczenia::szczep
