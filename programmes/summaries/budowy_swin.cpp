#include "programmes/summaries/budowy_swin.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "db/przeglad.h"
#include "platform/messages.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/summaries/zbiory.h"

namespace tavrel::zestawienia {

using sql::Database;

namespace {

const sql::Database& robot() { return g().BazaRobot; }

// The walk of the working year's month files, each month's batches of the period with
// their herd seats and samples.
void PrzejdzPartie(const Uklad& u, const Zadanie& z, const std::function<void(const PartiaMiesiaca&)>& partia,
                   const Odmiany& odmiany = {}) {
    db::PrzejdzRok(u.prefiks, z.kodPiw, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
        for (const PartiaMiesiaca& p : CzytajPartie(baza, u, z.od, z.do_, z.warunki, odmiany)) partia(p);
    });
}

QString Uwaga(const QString& t) { return QStringLiteral("Uwaga!\r") + t; }

}  // namespace

int KlasaWyniku(const QString& wynik) {
    if (wynik == QLatin1String("dodatni")) return 0;
    if (wynik == QStringLiteral("wątpliwy")) return 1;
    if (wynik == QLatin1String("ujemny")) return 2;
    return 3;
}

// --- Overall counts -------------------------------------------------------------------------

void IloscStadRund(const Uklad& u, const Zadanie& z, const QStringList& rundy) {
    QHash<QString, qint64> n;
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    ZbiorLiczacy miejsca(QStringLiteral("MiejscowoscTMP"), QStringLiteral("Miejscowosc"), QStringLiteral("PIW"));
    QList<ZbiorLiczacy> rund;
    for (int k = 1; k <= rundy.size(); ++k) rund.append(ZbiorLiczacy(QStringLiteral("Stado%1TMP").arg(k), QStringLiteral("NrGospod")));
    QStringList partii;  // the herd numbers of the batch being read (StadoTMPAll)
    bool koniec = false;
    const auto zapis = [&] {
        robot().transaction([&] {
            stada.zapisz(robot());
            miejsca.zapisz(robot());
            for (ZbiorLiczacy& r : rund) r.zapisz(robot());
            CzyscTabele(robot(), QStringLiteral("StadoTMPAll"), false);
            QList<QVariantList> w;
            for (const QString& nr : partii) w.append({nr});
            if (!w.isEmpty()) robot().insertAll(QStringLiteral("StadoTMPAll"), {QStringLiteral("NrGospod")}, w);
            if (koniec) DodajDoPierwszegoWiersza(QStringLiteral("GRIloscStad"), n);
        });
    };
    Buduj(
        [&] {
            stada.wczytaj(robot());
            miejsca.wczytaj(robot());
            for (ZbiorLiczacy& r : rund) r.wczytaj(robot());
            PrzejdzPartie(u, z, [&](const PartiaMiesiaca& p) {
                const QString nrPartii = p.wiersz.text(QStringLiteral("Partia"));
                const int k = int(rundy.indexOf(p.wiersz.text(QStringLiteral("BadanieNr"))));
                const QString grupa = QString::number(k + 1);
                QSet<QString> wPartii;
                partii.clear();
                for (const SiedzibaMiesiaca& s : p.siedziby) {
                    const QString nr = s.wiersz.text(QStringLiteral("NrGospod"));
                    const qint64 ogolem = Liczba(s.wiersz, QStringLiteral("Ogolem"));
                    if (!wPartii.contains(Klucz(nr))) {
                        wPartii.insert(Klucz(nr));
                        partii << nr;
                        n[QStringLiteral("IloscOgolemAll")] += ogolem;
                        ++n[QStringLiteral("IloscStadAll")];
                        if (k >= 0) ++n[QStringLiteral("IloscStad%1All").arg(grupa)];
                    }
                    if (s.probki.isEmpty()) {
                        PokazKomunikat(Uwaga(QStringLiteral("W partii nr ") + nrPartii + QStringLiteral(", znajduje się siedziba stada ") +
                                             nr + QStringLiteral(" (PartiaG: ") + s.wiersz.text(QStringLiteral("PartiaG")) +
                                             QStringLiteral("),\rktóra nie ma przypisanych próbek zgodnych z parametrami "
                                                            "zestawienia: \rPowiat: ") +
                                             z.tekstPowiatu + QStringLiteral("\rMiejscowość: ") + z.tekstMiejscowosci +
                                             QStringLiteral("\rGatunek: ") + z.tekstGatunku));
                        continue;
                    }
                    if (miejsca.dodaj(s.wiersz.text(QStringLiteral("MiejscowoscPobr")), p.wiersz.text(QStringLiteral("Powiat"))))
                        ++n[QStringLiteral("IloscMiejscowosci")];
                    if (stada.dodaj(nr)) {
                        n[QStringLiteral("IloscOgolem")] += ogolem;
                        ++n[QStringLiteral("IloscStad")];
                    }
                    if (k >= 0) {
                        if (rund[k].dodaj(nr)) ++n[QStringLiteral("IloscStad") + grupa];
                    } else {
                        PokazKomunikat(Uwaga(QStringLiteral("W partii nr ") + nrPartii + QStringLiteral(" brak numeru próbkobrania!")));
                    }
                    for (const sql::Row& pr : s.probki) {
                        ++n[QStringLiteral("IloscZwierzat")];
                        if (k < 0) continue;
                        static const char* const klasy[] = {"Dod", "DodUjem", "Ujem", "Inne"};
                        ++n[QStringLiteral("Kl") + grupa + QString::fromLatin1(klasy[KlasaWyniku(pr.text(QStringLiteral("Wynik")))])];
                        ++n[QStringLiteral("IloscZwierzat") + grupa];
                    }
                }
            }, Odmiany{.kolumnyProbek = {QStringLiteral("Wynik")}});
            koniec = true;
        },
        zapis);
}

// --- Collective report ----------------------------------------------------------------------

bool ZbiorczyRund(const Uklad& u, const Zadanie& z) {
    static const QStringList rundy{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("M")};
    static const QStringList zbiorStad{QStringLiteral("StadoTMP"), QStringLiteral("Stado2TMP"), QStringLiteral("Stado3TMP"),
                                       QStringLiteral("Stado4TMP")};
    // One walk gathers the samples of the four rounds in walk order; the rounds are then
    // counted one after another, each reading the herd set the round before completed.
    struct Probka {
        int runda;
        QString piw, nrGospod, kolczyk;
        int klasa;
    };
    QList<Probka> probki;
    TabelaLicznikow powiaty(QStringLiteral("IloscStadZwBadan"), QStringLiteral("PIW"));
    QList<ZbiorLiczacy> stada;
    for (const QString& t : zbiorStad) stada.append(ZbiorLiczacy(t, QStringLiteral("NrGospod")));
    ZbiorLiczacy zwierzeta(QStringLiteral("ZwierzeTMP"), QStringLiteral("NrKolczyka"));
    Miasta miasta;
    const auto zapis = [&] {
        robot().transaction([&] {
            powiaty.zapisz(robot());
            for (ZbiorLiczacy& st : stada) st.zapisz(robot());
            zwierzeta.zapisz(robot());
        });
    };
    return Buduj(
        [&] {
            Filtr wRundach{Database::q(QStringLiteral("BadanieNr")) + QStringLiteral(" IN (?, ?, ?, ?)"), {}};
            for (const QString& r : rundy) wRundach.parametry << r;
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    const QString runda = p.wiersz.text(QStringLiteral("BadanieNr"));
                    int g = -1;  // the database compares the round as it compares texts
                    for (int i = 0; i < rundy.size(); ++i)
                        if (rundy[i].compare(runda, Qt::CaseInsensitive) == 0) g = i;
                    if (g < 0) return;
                    const QString piw = p.wiersz.text(QStringLiteral("Powiat"));
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        const QString nr = s.wiersz.text(QStringLiteral("NrGospod"));
                        for (const sql::Row& pr : s.probki)
                            probki.append({g, piw, nr, pr.text(QStringLiteral("NrKolczyka")), KlasaWyniku(pr.text(QStringLiteral("Wynik")))});
                    }
                },
                Odmiany{.partia = wRundach, .kolumnyProbek = {QStringLiteral("NrKolczyka"), QStringLiteral("Wynik")}});
            powiaty.wczytaj(robot());
            for (ZbiorLiczacy& st : stada) st.wczytaj(robot());
            zwierzeta.wczytaj(robot());
            static const char* const klasy[] = {"IlDod", "IlWat", "IlUjem", "IlInne"};
            for (int g = 0; g < rundy.size(); ++g) {
                const QString sufiks = g == 0 ? QString() : QString::number(g + 1);
                const QString wPoprzednich = QStringLiteral("IlStad%1w%2").arg(g + 1).arg(g);
                for (const Probka& pr : probki) {
                    if (pr.runda != g) continue;
                    const int i = powiaty.wiersz(pr.piw, {{QStringLiteral("NazPIW"), miasta(pr.piw)}});
                    powiaty.dodaj(i, QStringLiteral("IlProbek") + sufiks);
                    if (g > 0 && stada[g - 1].ma(pr.nrGospod)) powiaty.dodaj(i, wPoprzednich);
                    if (stada[g].dodaj(pr.nrGospod)) powiaty.dodaj(i, QStringLiteral("IlStad") + sufiks);
                    if (g > 0 || !KolczykIdentyfikujacy(pr.kolczyk) || zwierzeta.dodaj(pr.kolczyk))
                        powiaty.dodaj(i, QStringLiteral("IlZwierzat") + sufiks);
                    powiaty.dodaj(i, QString::fromLatin1(klasy[pr.klasa]) + sufiks);
                }
            }
        },
        zapis);
}

// --- Positive and doubtful detail ----------------------------------------------------------

void SzczegolDodWatRund(const Uklad& u, const Zadanie& z, const QStringList& rundy) {
    QList<QVariantMap> linie;
    Miasta miasta;
    Buduj(
        [&] {
            db::PrzejdzRok(u.prefiks, z.kodPiw, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
                QVariantList p{QStringLiteral("dodatni"), QStringLiteral("wątpliwy")};
                const QString wynik = Database::q(QStringLiteral("Wynik"));
                const auto probki = baza.select(QStringLiteral("SELECT * FROM BADANIE WHERE (%1 = ? OR %1 = ?)").arg(wynik) +
                                                    Dolacz(z.warunki.probka, p) + QStringLiteral(" ORDER BY ") + baza.id(),
                                                p);
                if (probki.isEmpty()) return;
                const Powiazania pw = CzytajPowiazania(baza, u, z.od, z.do_, z.warunki, false);
                for (const sql::Row& pr : probki) {
                    sql::Row s, pa;
                    if (!pw.siedzibaIPartia(Id(pr, QStringLiteral("PartiaG")), s, pa)) continue;
                    QVariantMap l;
                    Kopiuj(l, pa, {{"Partia", "Partia"}, {"PIW", "Powiat"}});
                    l.insert(QStringLiteral("NazPIW"), miasta(pa.text(QStringLiteral("Powiat"))));
                    Kopiuj(l, pa, {{"LECZNICA", "LECZNICA"}, {"LEKARZ", "LEKARZ"}, {"DataRozpBad", "DataPobr"},
                                   {"NaUzdrowieniu", "NaUzdrowieniu"}});
                    Kopiuj(l, s, {{"NRGOSPOD", "NrGospod"}, {"Wlasciciel", "Wlasciciel"}, {"MIEJSCOWOSCPOBR", "MiejscowoscPobr"},
                                  {"NrPosesja", "NrPosesja"}, {"UwagiPartiaG", "Uwagi"}});
                    Kopiuj(l, pr, {{"NrProbki", "NrProbki"}, {"NrKolczyka", "NrKolczyka"}, {"Gatunek", "Gatunek"},
                                   {"Plec", "Plec"}, {"Wiek", "Wiek"}, {"WiekTyp", "WiekTyp"}, {"UwagiBadanie", "Uwagi"},
                                   {"Wynik", "Wynik"}});
                    const QString runda = pa.text(QStringLiteral("BadanieNr"));
                    if (rundy.contains(runda)) l.insert(QStringLiteral("UwagiPartia"), SlowoRundy(runda));
                    linie.append(l);
                }
            });
        },
        [&] { DopiszLinie(linie); });
}

QString IloscStadSzczegolu() {
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    stada.wczytaj(robot());
    int n = 0;
    for (const sql::Row& w : robot().select(QStringLiteral("SELECT NRGOSPOD FROM SerWynik ORDER BY ") + robot().id()))
        if (stada.dodaj(w.value(0).toString())) ++n;
    robot().transaction([&] { stada.zapisz(robot()); });
    return QStringLiteral("Ilość stad: ") + QString::number(n);
}

// --- Samples by sex -------------------------------------------------------------------------

void IloscPlecRund(const Uklad& u, const Zadanie& z) {
    TabelaLicznikow plci(QStringLiteral("ZbadanoWiek"), QStringLiteral("Gatunek"));
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    QHash<QString, qint64> n;
    bool koniec = false;
    Buduj(
        [&] {
            plci.wczytaj(robot());
            stada.wczytaj(robot());
            PrzejdzPartie(u, z, [&](const PartiaMiesiaca& p) {
                for (const SiedzibaMiesiaca& s : p.siedziby) {
                    if (s.probki.isEmpty()) continue;
                    if (stada.dodaj(s.wiersz.text(QStringLiteral("NrGospod")))) {
                        ++n[QStringLiteral("IloscStad")];
                        n[QStringLiteral("IloscZwierzat")] += Liczba(s.wiersz, QStringLiteral("Ogolem"));
                    }
                    // Samples without a sex share one row with an empty label.
                    for (const sql::Row& pr : s.probki) plci.dodaj(plci.wiersz(pr.text(QStringLiteral("Plec"))), QStringLiteral("Przedzial1"));
                }
            });
            koniec = true;
        },
        [&] {
            robot().transaction([&] {
                plci.zapisz(robot());
                stada.zapisz(robot());
                if (koniec) DodajDoPierwszegoWiersza(QStringLiteral("GRIloscStad"), n);
            });
        });
}

// --- Missing results, repeated herd seats --------------------------------------------------

QString SlowoRundyKontrolnej(const QString& kod) {
    const int k = NrRundy(kod);
    return k >= 0 && k <= 3 ? SlowoRundy(kod) : QString(QLatin1String(""));
}

void WynikBrakRund(const Uklad& u, const Zadanie& z) {
    QList<QVariantMap> linie;
    QSet<QPair<qint64, QDate>> zapisane;  // a batch is known by its number and date in the year
    Buduj(
        [&] {
            db::PrzejdzRok(u.prefiks, z.kodPiw, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
                const QString wynik = Database::q(QStringLiteral("Wynik"));
                const auto braki = baza.select(QStringLiteral("SELECT PartiaG FROM BADANIE WHERE %1 IS NULL OR %1 = ? ORDER BY %2")
                                                   .arg(wynik, baza.id()),
                                               {QString(QLatin1String(""))});
                if (braki.isEmpty()) return;
                // Every batch of the period counts, whatever the window's filters.
                const Powiazania pw = CzytajPowiazania(baza, u, z.od, z.do_, Warunki{}, false);
                for (const sql::Row& w : braki) {
                    sql::Row s, p;
                    if (!pw.siedzibaIPartia(Id(w, QStringLiteral("PartiaG")), s, p)) continue;
                    const QDate data = DataZWartosci(p.value(QStringLiteral("DataPobr")));
                    const auto klucz = qMakePair(Id(p, QStringLiteral("Partia")), data);
                    if (zapisane.contains(klucz)) continue;
                    zapisane.insert(klucz);
                    linie.append({{QStringLiteral("Partia"), p.value(QStringLiteral("Partia"))},
                                  {QStringLiteral("IlProbek"), p.text(QStringLiteral("IlProbek"))},
                                  {QStringLiteral("DataRozpBad"), data},
                                  {QStringLiteral("W1"), data.toString(QStringLiteral("MM"))},
                                  {QStringLiteral("UwagiBadanie"), p.value(QStringLiteral("Uwagi"))},
                                  {QStringLiteral("Wynik"), QString(QLatin1String(""))},
                                  {QStringLiteral("UwagiPartia"), SlowoRundyKontrolnej(p.text(QStringLiteral("BadanieNr")))}});
                }
            });
        },
        [&] { DopiszLinie(linie); });
}

void StadoWielokrotnieRund(const Uklad& u, const Zadanie& z) {
    // The round goes into NaUzdrowieniu; the herd seat's own remarks stay as they are.
    SiedzibyWielokrotnie(u, z, KoniecLinii([](QVariantMap& l, const sql::Row& p, const SiedzibaMiesiaca& s) {
                             l.insert(QStringLiteral("NaUzdrowieniu"), p.value(QStringLiteral("BadanieNr")));
                             l.insert(QStringLiteral("UwagiPartiaG"), s.wiersz.value(QStringLiteral("Uwagi")));
                         }),
                         false);
}

// --- Herds by size range ----------------------------------------------------------------------

// Walks the herd seats of the period, each herd at its first herd seat met: `rozmiar`
// gives the column to raise and the herd's size (an empty column: a herd of no type); the
// size range's row gains 1 in that column and, with `ogolem`, the size in Ogolem.
void WgPrzedzialow(const Uklad& u, const Zadanie& z, const RozmiarStada& rozmiar, bool ogolem) {
    TabelaLicznikow przedzialy(QStringLiteral("ZbadanoWiek"), QStringLiteral("Przedzial1"));
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    Buduj(
        [&] {
            przedzialy.wczytaj(robot());
            stada.wczytaj(robot());
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        if (!stada.dodaj(s.wiersz.text(QStringLiteral("NrGospod")))) continue;
                        const auto [kolumna, n] = rozmiar(p, s.wiersz);
                        const int granica = DolnaGranica(n);
                        const int i = kolumna.isEmpty() || granica == 0 ? -1 : przedzialy.znajdz(granica);
                        if (i < 0) {
                            PokazInfo(BrakPrzedzialu, QStringLiteral("INFORMACJA"));
                            continue;
                        }
                        przedzialy.dodaj(i, kolumna);
                        if (ogolem) przedzialy.dodaj(i, QStringLiteral("Ogolem"), n);
                    }
                },
                Odmiany{.probki = false});
        },
        [&] {
            robot().transaction([&] {
                przedzialy.zapisz(robot());
                stada.zapisz(robot());
            });
        });
}

// The six size-range rows (label, lower bound) after emptying ZbadanoWiek and StadoTMP.
void SiejPrzedzialy() {
    Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("StadoTMP")}});
    QList<QVariantMap> w;
    for (const PrzedzialStada& p : PrzedzialyStad())
        w.append({{QStringLiteral("Gatunek"), p.etykieta}, {QStringLiteral("Przedzial1"), p.od}});
    robot().insertAll(QStringLiteral("ZbadanoWiek"), w);
}

void IloscPopulacjaRund(const Uklad& u, const Zadanie& z) {
    WgPrzedzialow(
        u, z,
        [](const PartiaMiesiaca&, const sql::Row& s) { return std::make_pair(QStringLiteral("Przedzial3"), Liczba(s, QStringLiteral("Ogolem"))); },
        true);
}

}  // namespace tavrel::zestawienia
