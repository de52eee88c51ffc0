/*
 * Gathers a month's herd visits into one work table, for a settlement to be priced from later.
 * PrzygotujDaneGr empties the table and writes the tuberculosis rows; PrzygotujDaneSer must run
 * after it, since it reads those rows back, adds its counts to them in memory and writes the
 * changed ones. Both choose their batches through WarunekPartii and tie a visit together by herd
 * number and sampling date. The global BazaProgramu is shared state: each scan that finds its
 * month file points it there, so the last one opened stays current. PrzygotujLekarzy stands apart
 * and rebuilds the vet list.
 */
#include "programmes/billing/dane_sgr.h"

#include "core/globals.h"
#include "db/tabele.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace tavrel::rozliczenia {

namespace {

QString sciezka(const QString& prefiks, const db::Okres& o) { return db::SciezkaMiesiaca(prefiks, o.kodPiw, o.data); }

}  // namespace

// The values are appended in the order of the question marks, so placeholders standing earlier in
// the caller's statement must already have theirs in `parametry`. The end is the day after p.do_,
// excluded: for 11 to 20 August the test is >= 11 August and < 21 August, which also takes a value
// on the 20th that carries a time of day.
QString WarunekPartii(const QString& kolumnaDaty, const OkresRozliczenia& p, QVariantList& parametry) {
    QString w = sql::Database::q(kolumnaDaty) + QStringLiteral(" >= ? AND ") + sql::Database::q(kolumnaDaty) +
                QStringLiteral(" < ? AND Powiat = ?");
    const QString& kod = p.okres.kodPiw;
    // A code such as "0201" would lose its leading zero as a number and become 201, so it is bound
    // as text, while "1465" is bound as the number 1465.
    parametry << p.od << p.do_.addDays(1)
              << (kod.startsWith(u'0') ? QVariant(kod) : QVariant(kod.toLongLong()));
    if (p.lekarz != WszyscyLekarze) {
        w += QStringLiteral(" AND Lekarz = ?");
        parametry << p.lekarz;
    }
    return w;
}

// A period of one day passes, since only a first day later than the last is refused. With the
// order settled first, testing the two ends against the month is enough to keep every day between
// them inside it.
bool SprawdzOkres(const QDate& od, const QDate& do_, const db::Okres& okres) {
    if (od > do_) {
        PokazOstrzezenie(QStringLiteral("Nieprawidłowy zakres dat! Popraw!"), QStringLiteral("Data"));
        return false;
    }
    // The year is compared too, so the same month of another year is refused.
    auto wMiesiacu = [&](const QDate& d) { return d.year() == okres.data.year() && d.month() == okres.data.month(); };
    if (!wMiesiacu(od) || !wMiesiacu(do_)) {
        PokazKomunikat(QStringLiteral("Aktualnie ustawiony miesiąc to: ") + okres.miesiac +
                       QStringLiteral("\rMożesz utworzyć zestawienie w zakresie od 1-go do ostatniego dnia tego miesiąca!\r"
                                      "Aby wykonać zestawienie za inny miesiąc, zmień datę systemową lub miesiąc!"));
        return false;
    }
    return true;
}

std::optional<sql::Database> OtworzMiesiacRozliczenia(const sql::Database& robot, const OkresRozliczenia& p,
                                                      const QString& prefiks, const QString& modul,
                                                      const QString& dalej) {
    const QString plik = db::SciezkaMiesiaca(prefiks, p.okres.kodPiw, p.okres.data);
    if (!db::PlikIstnieje(plik)) {
        PokazInfo(db::KomunikatBrakuBazy(modul, prefiks, p.okres,
                                         !dalej.isEmpty() ? dalej
                                                          : QStringLiteral("Wprowadź dane do modułu ") + modul +
                                                                QStringLiteral(" i spróbuj ponownie!")),
                  QStringLiteral("INFORMACJA"));
        return std::nullopt;
    }
    const sql::Database miesiac = db::OtworzBaze(plik);
    // Set before the work table is checked, so BazaProgramu already points to this month even when
    // the function then returns nothing.
    g().BazaProgramu = miesiac;
    robot.exec(QStringLiteral("DELETE FROM ") + db::TabelaWyliczen);
    // The rows are counted again after the DELETE, because rows left from an earlier run would be
    // settled together with the new ones.
    if (robot.scalar(QStringLiteral("SELECT count(*) FROM ") + db::TabelaWyliczen).toInt() > 0) {
        PokazInfo(QStringLiteral("Przygotowanie danych do wydruku nie powiodło się.\rJedna z baz danych jest zablokowana! \r"
                                 "Zamknij a następnie uruchom program i spróbuj ponownie!"),
                  QStringLiteral("INFORMACJA"));
        return std::nullopt;
    }
    return miesiac;
}

// The second trim matters when the cut falls just after a space: a name whose 30th character is a
// blank would otherwise keep it at the end. A null value gives an empty text.
QString LekarzWiersza(const QVariant& v) { return v.toString().trimmed().left(30).trimmed(); }

namespace {

// The separator 0x1f keeps the two parts apart: without it "12" with "3" and "1" with "23" would
// both give "123". Upper case makes the match blind to letter case, so lookups have to build their
// keys here as well.
QString klucz(const QString& a, const QString& b) { return a.toUpper() + QChar(0x1f) + b.toUpper(); }

void komunikatZablokowania() {
    PokazInfo(QStringLiteral("Przygotowanie danych do wydruku nie powiodło się.\rJedna z baz danych jest zablokowana! \r"
                             "Zamknij a następnie uruchom program i spróbuj ponownie!"),
              wspolne::Informacja);
}

// The ear tags of the month's tuberculin-tested animals: for a herd number and an ear tag,
// the number of that herd's herd seats holding an animal with it. Read once, over one
// connection, the first time it is asked.
class KolczykiGr {
public:
    explicit KolczykiGr(QString plik) : plik_(std::move(plik)) {}
    // Gives 0 for a null herd number or ear tag without opening the file, and also for a pair that
    // is not in the map. A tag found in two herd seats of the herd gives 2.
    int ile(const QVariant& nrGospod, const QVariant& kolczyk) {
        if (nrGospod.isNull() || kolczyk.isNull()) return 0;
        if (!wczytane_) wczytaj();
        return int(mapa_.value(klucz(nrGospod.toString(), kolczyk.toString())).size());
    }

private:
    void wczytaj() {
        // Set before the file is looked for, so a missing file is tried only once and later
        // questions simply get 0.
        wczytane_ = true;
        if (!db::PlikIstnieje(plik_)) return;
        const sql::Database gr = db::OtworzBaze(plik_);
        const auto wiersze = gr.select(QStringLiteral(
            "SELECT g.NrGospod, b.NrKolczyka, g.PartiaG FROM PartiaG g JOIN Badanie b ON b.Partia = g.PartiaG "
            "WHERE g.NrGospod IS NOT NULL AND b.NrKolczyka IS NOT NULL"));
        for (const auto& w : wiersze) mapa_[klucz(w.value(0).toString(), w.value(1).toString())].insert(w.value(2).toLongLong());
    }
    QString plik_;
    bool wczytane_ = false;
    // A set of PartiaG and not a counter: an ear tag entered twice in the same herd seat still
    // counts as one seat.
    QHash<QString, QSet<qint64>> mapa_;
};

}  // namespace

bool PrzygotujDaneGr(const sql::Database& robot, const OkresRozliczenia& p) {
    try {
        const QString plik = sciezka(QStringLiteral("G"), p.okres);
        if (!db::PlikIstnieje(plik)) {
            PokazInfo(db::KomunikatBrakuBazy(QStringLiteral("gruźlicy"), QStringLiteral("G"), p.okres,
                                             QStringLiteral("Wprowadź dane do modułu gruźlicy i spróbuj ponownie lub "
                                                            "wykonaj raport tylko dla modułu serologii!")),
                      wspolne::Informacja);
            // With no tuberculosis file the table is still emptied and the result is true, so a
            // serology scan that follows starts from a clean table and not from the last
            // settlement's rows.
            robot.exec(QStringLiteral("DELETE FROM ") + db::TabelaWyliczen);
            return true;
        }
        g().BazaProgramu = db::OtworzBaze(plik);
        const sql::Database& gr = g().BazaProgramu;
        // This is the only emptying of the pair of scans: PrzygotujDaneSer adds to whatever it
        // finds in the table.
        robot.exec(QStringLiteral("DELETE FROM ") + db::TabelaWyliczen);
        if (robot.scalar(QStringLiteral("SELECT count(*) FROM ") + db::TabelaWyliczen).toInt() > 0) {
            komunikatZablokowania();
            return false;
        }
        QVariantList parametry;
        // The condition goes into the inner SELECT on Partia, where its unqualified column names
        // cannot clash with those of the joined tables.
        const QString warunek = WarunekPartii(QStringLiteral("DataBadania"), p, parametry);
        // Batches in the table's order, their herd seats in ascending PartiaG, each with the
        // number of its animals (a herd seat without animals gives no row).
        const auto wiersze = gr.select(
            QStringLiteral("SELECT p.Partia, p.DataBadania, p.DataOdczytu, p.NaUzdrowieniu, p.Lekarz, g.NrGospod, "
                           "g.Wlasciciel, g.MiejscowoscPobr, g.NrPosesja, g.IlAmpulekB, g.IlAmpulekA, g.IlAmpulekBU, "
                           "g.IlAmpulekAU, c.Ile FROM (SELECT ") +
                gr.idSelect() +
                QStringLiteral(", Partia, DataBadania, DataOdczytu, NaUzdrowieniu, Lekarz FROM Partia WHERE ") + warunek +
                QStringLiteral(") p JOIN PartiaG g ON g.Partia = p.Partia "
                               "JOIN (SELECT Partia AS Siedziba, count(*) AS Ile FROM Badanie GROUP BY Partia) c "
                               "ON c.Siedziba = g.PartiaG ORDER BY p.") +
                sql::Wiersz + QStringLiteral(", g.PartiaG"),
            parametry);
        robot.transaction([&] {
            for (const auto& w : wiersze) {
                // Turns null or empty text into 0. It is used for the two disposal ampoule counts
                // only; the other columns are copied as they are.
                auto zero = [&](const char* k) {
                    const QVariant v = w.value(QString::fromLatin1(k));
                    return v.isNull() || v.toString().isEmpty() ? QVariant(0) : v;
                };
                // The test date is stored twice. DataPobr is the column by which the serology scan
                // finds the visit, so it has to be filled here too. PartiaG is not written, and
                // the serology scan therefore recognises these rows by PartiaGr.
                robot.insert(db::TabelaWyliczen, {{QStringLiteral("PartiaGr"), w.value(QStringLiteral("Partia"))},
                                      {QStringLiteral("DataPobr"), w.value(QStringLiteral("DataBadania"))},
                                      {QStringLiteral("DataBadania"), w.value(QStringLiteral("DataBadania"))},
                                      {QStringLiteral("DataOdczytu"), w.value(QStringLiteral("DataOdczytu"))},
                                      {QStringLiteral("NaUzdrowieniu"), w.value(QStringLiteral("NaUzdrowieniu"))},
                                      {QStringLiteral("Lekarz"), LekarzWiersza(w.value(QStringLiteral("Lekarz")))},
                                      {QStringLiteral("NRGOSPOD"), w.value(QStringLiteral("NrGospod"))},
                                      {QStringLiteral("Wlasciciel"), w.value(QStringLiteral("Wlasciciel"))},
                                      {QStringLiteral("MIEJSCOWOSCPOBR"), w.value(QStringLiteral("MiejscowoscPobr"))},
                                      {QStringLiteral("NrPosesja"), w.value(QStringLiteral("NrPosesja"))},
                                      {QStringLiteral("IlAmpulekB"), w.value(QStringLiteral("IlAmpulekB"))},
                                      {QStringLiteral("IlAmpulekA"), w.value(QStringLiteral("IlAmpulekA"))},
                                      {QStringLiteral("IlAmpulekBU"), zero("IlAmpulekBU")},
                                      {QStringLiteral("IlAmpulekAU"), zero("IlAmpulekAU")},
                                      {QStringLiteral("OgolemGr"), w.value(QStringLiteral("Ile"))}});
            }
        });
        return true;
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
        return false;
    }
}

namespace {

// A row of the work table while the serology scan works on it.
struct Linia {
    std::optional<qint64> id;  // none for a row the scan adds
    QVariantMap nowa;          // the columns of an added row
    // Null in the table reads as 0, so a value above 0 marks a row that came from the tuberculosis
    // scan.
    qint64 partiaGr = 0;
    // Kept as a QVariant so that a row without a herd seat stays null and is never taken for seat
    // 0.
    QVariant partiaG;
    QString lekarz;
    QVariant partiaS;
    qint64 ogolemS = 0;
    qint64 ilosci[5] = {0, 0, 0, 0, 0};
    int kolczyki = 0;
    // Only rows that a serology herd seat has joined are written back.
    bool zmieniona = false;
};

const char* const Testy[5] = {"BadajEBB", "BadajBr", "BadajBrOK", "BadajIBRIPV", "BadajQ"};
// The order must stay that of the enum below and of the test columns in the sample SELECT, because
// one index runs through all three: index 2 is BrOK, read from BadajBrOK and stored in IloscBrOK.
const char* const Ilosci[5] = {"IloscEBB", "IloscBr", "IloscBrOK", "IloscIBRIPV", "IloscQ"};
enum { Ebb, Br, BrOK, Ibr, Q };

struct Probka {
    QVariant kolczyk;
    bool testy[5];
};

}  // namespace

// Works in memory between two database passes: it loads the herd seats, the month's samples and
// the table's present rows, finds or adds a row for each seat that has samples, then writes the
// changed rows in one transaction. Running it twice without emptying the table in between would
// add the same counts again.
bool PrzygotujDaneSer(const sql::Database& robot, const OkresRozliczenia& p) {
    try {
        const QString plik = sciezka(QStringLiteral("Ser"), p.okres);
        if (!db::PlikIstnieje(plik)) {
            PokazInfo(db::KomunikatBrakuBazy(QStringLiteral("serologii"), QStringLiteral("Ser"), p.okres,
                                             QStringLiteral("Wprowadź dane do modułu serologii i spróbuj ponownie!")),
                      wspolne::Informacja);
            // Returns true with the table as it stands, so the tuberculosis rows can still be
            // settled alone.
            return true;
        }
        g().BazaProgramu = db::OtworzBaze(plik);
        const sql::Database& ser = g().BazaProgramu;
        QVariantList parametry;
        const QString warunek = WarunekPartii(QStringLiteral("DataPobr"), p, parametry);
        const auto siedziby = ser.select(
            QStringLiteral("SELECT p.Partia, p.DataPobr, p.NaUzdrowieniu, p.Lekarz, g.PartiaG, g.NrGospod, g.Wlasciciel, "
                           "g.MiejscowoscPobr, g.NrPosesja FROM (SELECT ") +
                ser.idSelect() + QStringLiteral(", Partia, DataPobr, NaUzdrowieniu, Lekarz FROM Partia WHERE ") + warunek +
                QStringLiteral(") p JOIN PartiaG g ON g.Partia = p.Partia ORDER BY p.") + sql::Wiersz +
                QStringLiteral(", g.PartiaG"),
            parametry);
        if (siedziby.isEmpty()) return true;

        // The month's samples by herd seat, in stored order.
        QHash<qint64, std::vector<Probka>> probki;
        // Read for the whole month in one query, without the period's condition. Samples of other
        // batches do no harm: they are looked up only by the PartiaG of the seats chosen above.
        for (const auto& w : ser.select(QStringLiteral("SELECT PartiaG, NrKolczyka, BadajEBB, BadajBr, BadajBrOK, BadajIBRIPV, "
                                                       "BadajQ FROM Badanie ORDER BY ") +
                                        ser.id())) {
            Probka pr{w.value(1), {}};
            // Only the exact text "T" counts as a test ordered; null, empty or any other text is
            // false. The test columns begin at index 2, after PartiaG and NrKolczyka.
            for (int t = 0; t < 5; ++t) pr.testy[t] = w.value(2 + t).toString() == QLatin1String("T");
            probki[w.value(0).toLongLong()].push_back(pr);
        }

        // The rows the tuberculosis scan left, and where each visit's rows are.
        std::vector<Linia> linie;
        // Holds positions in `linie` and not pointers, because rows are added to that vector later
        // and its elements may move.
        QHash<QString, std::vector<size_t>> wizyty;
        for (const auto& w : robot.select(QStringLiteral("SELECT ") + robot.idSelect() +
                                          QStringLiteral(", NRGOSPOD, DataPobr, PartiaGr, PartiaG, PartiaS, Lekarz, OgolemS, "
                                                         "IloscEBB, IloscBr, IloscBrOK, IloscIBRIPV, IloscQ, Kolczyki "
                                                         "FROM ") +
                                          db::TabelaWyliczen + QStringLiteral(" ORDER BY ") +
                                          robot.id())) {
            Linia l;
            l.id = w.value(sql::Wiersz).toLongLong();
            l.partiaGr = w.value(QStringLiteral("PartiaGr")).toLongLong();
            l.partiaG = w.value(QStringLiteral("PartiaG"));
            l.partiaS = w.value(QStringLiteral("PartiaS"));
            l.lekarz = w.text(QStringLiteral("Lekarz"));
            l.ogolemS = w.value(QStringLiteral("OgolemS")).toLongLong();
            for (int t = 0; t < 5; ++t) l.ilosci[t] = w.value(QString::fromLatin1(Ilosci[t])).toLongLong();
            l.kolczyki = w.value(QStringLiteral("Kolczyki")).toInt();
            // A row without a herd number is not indexed, so no herd seat can join it. The date
            // goes through DataZWartosci into ISO text, the same form the seats' keys use below.
            // The position is taken before the row is added, so it is the index the row is about
            // to get.
            if (!w.value(QStringLiteral("NRGOSPOD")).isNull())
                wizyty[klucz(w.text(QStringLiteral("NRGOSPOD")), DataZWartosci(w.value(QStringLiteral("DataPobr"))).toString(Qt::ISODate))]
                    .push_back(linie.size());
            linie.push_back(l);
        }

        // The first two characters of the district code decide the narrowing: "1465" gives "14"
        // and is narrowed, "3061" gives "30" and is not.
        const QString woj = p.okres.kodPiw.left(2);
        const bool zawezone = woj == QLatin1String("14") || woj == QLatin1String("02");
        KolczykiGr kolczyki(sciezka(QStringLiteral("G"), p.okres));
        for (const auto& s : siedziby) {
            const qint64 partiaG = s.value(QStringLiteral("PartiaG")).toLongLong();
            const auto it = probki.constFind(partiaG);
            // A herd seat without samples neither joins a row nor gets one.
            if (it == probki.constEnd() || it->empty()) continue;
            qint64 licznik[5] = {0, 0, 0, 0, 0};
            int licznikKolczykow = 0;
            const QVariant nrGospod = s.value(QStringLiteral("NrGospod"));
            for (const Probka& pr : *it) {
                for (int t = 0; t < 5; ++t) licznik[t] += pr.testy[t];
                // The search stops at the first ear tag that gives more than 0; later samples are
                // not asked about. The tuberculosis file is read only if some seat has both a herd
                // number and an ear tag.
                if (licznikKolczykow == 0) licznikKolczykow = kolczyki.ile(nrGospod, pr.kolczyk);
            }
            // The herd seat's row: the first of the same herd and day, narrowed in the
            // voivodeships "14" and "02" (the last test that applies decides).
            enum class Wymog { Brak, GruzlicaLubWlasna, Wlasna } wymog = Wymog::Brak;
            if (zawezone) {
                // The order of these tests is the rule itself, as each overwrites the one before:
                // 3 Br samples and 1 Q sample end as Wlasna, while 3 Br samples alone end as
                // GruzlicaLubWlasna. Outside the two voivodeships Brak stays and the first row of
                // the visit is taken.
                if (licznik[Ebb] > 0 || licznik[Br] > 0) wymog = Wymog::GruzlicaLubWlasna;
                if (licznik[BrOK] > 0) wymog = Wymog::Wlasna;
                if (licznik[Ibr] > 0 || licznik[Q] > 0) wymog = Wymog::Wlasna;
            }
            const QDate data = DataZWartosci(s.value(QStringLiteral("DataPobr")));
            const QString kluczWizyty = nrGospod.isNull() ? QString() : klucz(nrGospod.toString(), data.toString(Qt::ISODate));
            std::optional<size_t> cel;
            if (!nrGospod.isNull()) {
                // The positions were stored in the table's row order, with added rows behind them,
                // so the first one that passes is the earliest row of the visit.
                for (size_t i : wizyty.value(kluczWizyty)) {
                    const Linia& l = linie[i];
                    const bool wlasna = !l.partiaG.isNull() && l.partiaG.toLongLong() == partiaG;
                    if (wymog == Wymog::Wlasna && !wlasna) continue;
                    if (wymog == Wymog::GruzlicaLubWlasna && !(l.partiaGr > 0 || wlasna)) continue;
                    cel = i;
                    break;
                }
            }
            // No row suited, so one is added with the visit's own data. It has no id, which later
            // makes it an insert.
            if (!cel) {
                Linia l;
                l.partiaG = partiaG;
                l.nowa = {{QStringLiteral("DataPobr"), s.value(QStringLiteral("DataPobr"))},
                          {QStringLiteral("NaUzdrowieniu"), s.value(QStringLiteral("NaUzdrowieniu"))},
                          {QStringLiteral("PartiaG"), partiaG},
                          {QStringLiteral("NRGOSPOD"), nrGospod},
                          {QStringLiteral("Wlasciciel"), s.value(QStringLiteral("Wlasciciel"))},
                          {QStringLiteral("MIEJSCOWOSCPOBR"), s.value(QStringLiteral("MiejscowoscPobr"))},
                          {QStringLiteral("NrPosesja"), s.value(QStringLiteral("NrPosesja"))}};
                cel = linie.size();
                // Indexed at once, so a later herd seat of the same herd and day can find this
                // row. A seat without a herd number stays out of the index and keeps a row to
                // itself.
                if (!nrGospod.isNull()) wizyty[kluczWizyty].push_back(*cel);
                linie.push_back(l);
            }
            // The reference is taken only now, because the push_back above may move the vector's
            // contents and leave an earlier one dangling.
            Linia& l = linie[*cel];
            // The batch number is replaced by each seat that joins, so the last one stands,
            // whereas a vet already on the row is kept.
            l.partiaS = s.value(QStringLiteral("Partia"));
            if (l.lekarz.isEmpty()) l.lekarz = LekarzWiersza(s.value(QStringLiteral("Lekarz")));
            // Counts are added up: seats with 4 and 3 samples joined to one row give OgolemS 7.
            // Kolczyki is assigned instead, so the number of the last seat joined stands.
            l.ogolemS += qint64(it->size());
            for (int t = 0; t < 5; ++t) l.ilosci[t] += licznik[t];
            l.kolczyki = licznikKolczykow;
            l.zmieniona = true;
        }

        robot.transaction([&] {
            for (const Linia& l : linie) {
                if (!l.zmieniona) continue;
                // For a row read from the table `nowa` is empty, so the update names only the
                // serology columns and the vet, and leaves the tuberculosis data as they were.
                QVariantMap v = l.nowa;
                v.insert(QStringLiteral("PartiaS"), l.partiaS);
                v.insert(QStringLiteral("Lekarz"), l.lekarz);
                v.insert(QStringLiteral("OgolemS"), l.ogolemS);
                for (int t = 0; t < 5; ++t) v.insert(QString::fromLatin1(Ilosci[t]), l.ilosci[t]);
                v.insert(QStringLiteral("Kolczyki"), l.kolczyki);
                if (l.id) robot.update(db::TabelaWyliczen, *l.id, v);
                else robot.insert(db::TabelaWyliczen, v);
            }
        });
        return true;
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
        return false;
    }
}

// Handles its own database errors and returns nothing, so the caller goes on to fill its vet box
// from whatever LekarzTMP then holds.
void PrzygotujLekarzy(const sql::Database& robot, const db::Okres& o, const QStringList& prefiksy) {
    try {
        robot.exec(QStringLiteral("DELETE FROM LekarzTMP"));
        if (robot.scalar(QStringLiteral("SELECT count(*) FROM LekarzTMP")).toInt() > 0) {
            PokazInfo(QStringLiteral("Przygotowanie tabeli Partia-Lekarz nie powiodło się.\r"
                                     "Zamknij a następnie uruchom program i spróbuj ponownie!"),
                      wspolne::Informacja);
            return;
        }
        // The set holds names in upper case for comparing, the list holds them as first met for
        // storing: after "Abc", a later "ABC" is passed over and "Abc" is kept.
        QSet<QString> sa;
        QStringList nowi;
        for (const QString& prefiks : prefiksy) {
            const QString plik = sciezka(prefiks, o);
            // A month file that does not exist is skipped without a message, so the list comes
            // from the remaining prefixes.
            if (!db::PlikIstnieje(plik)) continue;
            const sql::Database baza = db::OtworzBaze(plik);
            for (const auto& w : baza.select(QStringLiteral("SELECT Lekarz FROM Partia ORDER BY ") + baza.id())) {
                // Not shortened through LekarzWiersza: the chosen name is later compared for
                // equality with the Lekarz column of Partia itself, and a cut name would miss its
                // batches.
                const QString nazwa = w.text(QStringLiteral("Lekarz"));
                if (sa.contains(nazwa.toUpper())) continue;
                sa.insert(nazwa.toUpper());
                nowi << nazwa;
            }
        }
        robot.transaction([&] {
            // A batch without a vet is listed under the empty name, not under no name, which
            // the vet box could not show.
            for (const QString& n : nowi)
                robot.insert(QStringLiteral("LekarzTMP"), {{QStringLiteral("Lekarz"), n.isEmpty() ? QStringLiteral("") : n}});
        });
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

}  // namespace tavrel::rozliczenia
