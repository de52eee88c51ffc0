/*
 * Builds the list of herds whose next sampling is due and the texts that go with it. A variant
 * names the round to look for and the round that closes it; the scan walks the month files for
 * candidate herd seats and drops a herd when a later month shows the closing round. Months are
 * read through a cache, because one month can serve both as a source of candidates and as a later
 * month of earlier ones. Rows are gathered in memory and written at the end.
 */
#include "programmes/common/terminy.h"

#include "core/robocze.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "db/maszyneria.h"

#include <QHash>
#include <QSet>
#include <map>

namespace tavrel::wspolne {

// The values follow the order of WariantTerminu's fields, so a field added or moved there has to
// be matched here and in the two variants below.
WariantTerminu TerminAuj2() {
    return {QStringLiteral("Auj"), QStringLiteral("1"), QStringLiteral("2"), false, 60, false, QStringLiteral("1"),
            QStringLiteral("2"), QStringLiteral("SIEDZIBY STAD W KTÓRYCH NALEŻY WYKONAĆ DRUGIE PRÓBKOBRANIE")};
}

// The farm flag is the reverse of the parameter: `tuczarnie` true sets bezTuczarni to false and
// keeps the fattening farms.
WariantTerminu TerminAuj3(bool tuczarnie) {
    return {QStringLiteral("Auj"), QStringLiteral("2"), QStringLiteral("3"), !tuczarnie, 60, false, QStringLiteral("2"),
            QStringLiteral("3"), QStringLiteral("SIEDZIBY STAD W KTÓRYCH NALEŻY WYKONAĆ TRZECIE PRÓBKOBRANIE")};
}

// Candidate and closing round are the same, so for a herd sampled in March and again in June the
// March row gives way to the June one.
WariantTerminu TerminAujM() {
    return {QStringLiteral("Auj"), QStringLiteral("M"), QStringLiteral("M"), true, 90, true, QStringLiteral("M"),
            QStringLiteral("M"), QStringLiteral("SIEDZIBY STAD W KTÓRYCH NALEŻY WYKONAĆ KOLEJNE BADANIE MONITORINGOWE")};
}

namespace {

// What the lists read of one month's file, read once.
struct Miesiac {
    struct Siedziba {
        qint64 partia;
        QString nrGospod, wlasciciel, miejscowosc, nrPosesja;
        QVariant rodzaj;
    };
    struct Kandydat {
        qint64 partia;
        QDate dataPobr;
    };
    QList<Kandydat> kandydaci;                // the period's batches of the candidate round, stored order
    QHash<qint64, QList<Siedziba>> siedziby;  // by batch, stored order
    QHash<QString, qint64> pierwszaPartia;    // herd number -> batch of its first herd seat
    QHash<qint64, QString> runda;             // batch -> its round (the first row of that number)
};

class Pliki {
public:
    Pliki(const QString& prefiks, const QString& kod, const QDate& od, const QDate& doDaty, const QString& kandydat)
        : prefiks_(prefiks), kod_(kod), od_(od), do_(doDaty), kandydat_(kandydat) {}

    // The month's file as read, nothing when it does not exist.
    const Miesiac* miesiac(int rok, int m) {
        const int klucz = rok * 100 + m;
        if (auto it = cache_.find(klucz); it != cache_.end()) return it->second ? &*it->second : nullptr;
        const QString sciezka = db::SciezkaMiesiaca(prefiks_, kod_, QDate(rok, m, 1));
        // The entry is made before the file is looked for, so a missing month is remembered as
        // empty and not looked for again. The month is moved in only after both queries have
        // succeeded.
        std::optional<Miesiac>& wpis = cache_[klucz];
        if (!db::PlikIstnieje(sciezka)) return nullptr;
        const sql::Database b = db::OtworzBaze(sciezka, true);
        Miesiac mc;
        // The order matters: the first row wins for a batch's round here and for a herd's batch
        // below.
        for (const sql::Row& r : b.select(QStringLiteral("SELECT Partia, DataPobr, BadanieNr FROM PARTIA ORDER BY ") + b.id())) {
            const qint64 partia = r.value(0).toLongLong();
            const QString runda = r.text(QStringLiteral("BadanieNr"));
            if (!mc.runda.contains(partia)) mc.runda.insert(partia, runda);
            if (runda != kandydat_) continue;
            const QVariant d = r.value(QStringLiteral("DataPobr"));
            // The time of day is dropped, so a sampling at 14:30 on the last day still falls
            // within the period.
            const QDate data = d.typeId() == QMetaType::QDateTime ? d.toDateTime().date() : d.toDate();
            if (!data.isValid()) throw BladTypu();
            if (data >= od_ && data <= do_) mc.kandydaci.append({partia, data});
        }
        for (const sql::Row& r : b.select(QStringLiteral("SELECT Partia, NrGospod, Wlasciciel, MiejscowoscPobr, NrPosesja, Rodzaj "
                                                         "FROM PARTIAG ORDER BY ") + b.id())) {
            const qint64 partia = r.value(0).toLongLong();
            const QString nr = r.text(QStringLiteral("NrGospod"));
            mc.siedziby[partia].append({partia, nr, r.text(QStringLiteral("Wlasciciel")), r.text(QStringLiteral("MiejscowoscPobr")),
                                        r.text(QStringLiteral("NrPosesja")), r.value(QStringLiteral("Rodzaj"))});
            if (!mc.pierwszaPartia.contains(nr)) mc.pierwszaPartia.insert(nr, partia);
        }
        wpis = std::move(mc);
        return &*wpis;
    }

private:
    QString prefiks_, kod_;
    QDate od_, do_;
    QString kandydat_;
    // A std::map keeps its elements in place when others are added; the scan holds a pointer to
    // one month while the search for later batches loads more.
    std::map<int, std::optional<Miesiac>> cache_;
};

}  // namespace

WynikTerminu ZnajdzStadaTermin(const sql::Database& robot, const QString& kodPiw, const QString& odTekst,
                               const QString& doTekst, const WariantTerminu& w, const QDate& dzis) {
    WynikTerminu wynik;
    CzyscTabele(robot, QStringLiteral("SprStadoAuj"), false);
    QList<QVariantMap> wiersze;
    try {
        const auto od = CzytajDate(odTekst), doDaty = CzytajDate(doTekst);
        if (!od || !doDaty) throw BladTypu();
        Pliki pliki(w.prefiks, kodPiw, *od, *doDaty, w.kandydat);
        QSet<QString> naLiscie;
        // A later batch of the closing round for the herd: the months after the candidate's
        // in its own year, then (from an earlier year) the end year up to the end month.
        auto pozniejsze = [&](const QString& nr, int rok, int m) {
            // The herd's first seat in the month alone decides: its batch's round is compared with
            // the closing one.
            auto wMiesiacu = [&](int r, int mm) {
                const Miesiac* mc = pliki.miesiac(r, mm);
                if (!mc) return false;
                const auto p = mc->pierwszaPartia.constFind(nr);
                return p != mc->pierwszaPartia.constEnd() && mc->runda.value(*p) == w.zamykajacy;
            };
            for (int mm = m + 1; mm <= 12; ++mm)
                if (wMiesiacu(rok, mm)) return true;
            // For a candidate of November 2024 and a period ending in February 2025 this adds
            // January and February 2025 to the December already searched.
            if (rok != doDaty->year())
                for (int mm = 1; mm <= doDaty->month(); ++mm)
                    if (wMiesiacu(doDaty->year(), mm)) return true;
            return false;
        };
        for (int rok = od->year(); rok <= doDaty->year(); ++rok) {
            const int pierwszy = rok == od->year() ? od->month() : 1;
            // In a one-year period the walk goes on to December; months past the end add no rows,
            // as their batches fail the date test in miesiac.
            const int ostatni = (rok == doDaty->year() && doDaty->year() > od->year()) ? doDaty->month() : 12;
            for (int m = pierwszy; m <= ostatni; ++m) {
                const Miesiac* mc = pliki.miesiac(rok, m);
                if (!mc) continue;
                for (const Miesiac::Kandydat& k : mc->kandydaci)
                    for (const Miesiac::Siedziba& s : mc->siedziby.value(k.partia)) {
                        if (w.bezTuczarni && (s.rodzaj.isNull() || s.rodzaj.toString().toLower() == QLatin1String("tuczarnia")))
                            continue;
                        // A herd dropped by the later search is not remembered, so a later
                        // candidate batch of it is judged afresh. The check of the list comes
                        // first and spares a listed herd the search through later months.
                        if (naLiscie.contains(s.nrGospod) || pozniejsze(s.nrGospod, rok, m)) continue;
                        naLiscie.insert(s.nrGospod);
                        // With 60 days a sampling of 10 March gives 9 May as the suggested date.
                        QVariantMap r{{QStringLiteral("Partia"), s.partia},
                                      {QStringLiteral("NrGospod"), s.nrGospod},
                                      {QStringLiteral("Wlasciciel"), s.wlasciciel},
                                      {QStringLiteral("MiejscowoscPobr"), s.miejscowosc},
                                      {QStringLiteral("NrPosesja"), s.nrPosesja},
                                      {QStringLiteral("Rodzaj"), s.rodzaj},
                                      {QStringLiteral("DataPobr1"), k.dataPobr},
                                      {QStringLiteral("DataPobr"), k.dataPobr},
                                      {QStringLiteral("BadanieNr1"), QStringLiteral("T")},
                                      {QStringLiteral("DataZbadaj2"), k.dataPobr.addDays(w.dni)}};
                        if (w.znakiWieku) {
                            // At 335 days a row has no mark, at 340 it gets the mark and sets
                            // wkrotce, at 366 it gets the mark and sets przeterminowane.
                            const qint64 wiek = k.dataPobr.daysTo(dzis);
                            if (wiek > 335) r.insert(QStringLiteral("Wykrzyknik"), QStringLiteral("!"));
                            if (wiek > 365) wynik.przeterminowane = true;
                            else if (wiek > 335) wynik.wkrotce = true;
                        }
                        wiersze << r;
                    }
            }
        }
    } catch (const Blad& b) {
        wynik.blad = b;
        // A scan cut short warns of nothing, though the rows gathered so far are still written
        // below.
        wynik.przeterminowane = wynik.wkrotce = false;
    }
    robot.transaction([&] {
        for (const QVariantMap& r : wiersze) robot.insert(QStringLiteral("SprStadoAuj"), r);
        wynik.stad = int(wiersze.size());
        // This leaves only the transaction's function: the rows stay, and GRIloscStad keeps the
        // count it had.
        if (wynik.blad) return;
        // Each list counts its own herds.
        CzyscTabele(robot, QStringLiteral("GRIloscStad"), false);
        robot.insert(QStringLiteral("GRIloscStad"), {{QStringLiteral("IloscStad"), wynik.stad}});
    });
    return wynik;
}

QString OstrzezenieWieku(const WynikTerminu& w) {
    if (!w.przeterminowane && !w.wkrotce) return {};
    // A flag not set leaves its line empty, so the closing sentence stands on the fourth line
    // either way.
    return QStringLiteral("Uwaga!\n") +
           (w.przeterminowane ? QStringLiteral("Występują siedziby stad, których termin badania przekroczył 365 dni!") : QString()) +
           u'\n' +
           (w.wkrotce ? QStringLiteral("Występują siedziby stad, w których należy przeprowadzić badanie w czasie krótszym niż 30 "
                                       "dni!")
                      : QString()) +
           QStringLiteral("\nStada te zostały oznaczone wykrzyknikiem w kolumnie sugerowanej daty próbkobrania!");
}

QString TytulTerminu(const WariantTerminu& w, const QString& od, const QString& doDaty) {
    return w.tytul + QStringLiteral("\rRAPORT NA PODSTAWIE STAD ZBADANYCH W OKRESIE OD ") + od + QStringLiteral(" DO ") + doDaty;
}

}  // namespace tavrel::wspolne
