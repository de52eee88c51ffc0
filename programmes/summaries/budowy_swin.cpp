#include "programmes/summaries/budowy_swin.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "db/przeglad.h"
#include "platform/messages.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/raporty_swin.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/summaries/zbiory.h"

namespace tavrel::zestawienia {

using sql::Database;

namespace {

const sql::Database& robot() { return g().BazaRobot; }

}  // namespace

GrupyIlosci GrupyRund(const QStringList& rundy) {
    return {.grup = int(rundy.size()),
            .grupa = [rundy](const sql::Row& p) { return int(rundy.indexOf(p.text(QStringLiteral("BadanieNr")))) + 1; },
            .brakGrupy = QStringLiteral(" brak numeru próbkobrania!"),
            .kolumnyProbek = {QStringLiteral("Wynik")},
            .probka =
                [](QHash<QString, qint64>& n, int g, const sql::Row& pr) {
                    static const char* const klasy[] = {"Dod", "DodUjem", "Ujem", "Inne"};
                    const QString grupa = QString::number(g);
                    ++n[QStringLiteral("Kl") + grupa + QString::fromLatin1(klasy[KlasaWyniku(pr.text(QStringLiteral("Wynik")))])];
                    ++n[QStringLiteral("IloscZwierzat") + grupa];
                }};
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

// --- Options --------------------------------------------------------------------------------

Opcja OpcjaZbiorczaRund(const QString& choroba, std::function<void()> czyszczenie, std::function<void(const Zadanie&)> budowa) {
    return {.nazwa = QStringLiteral("OptZbiorczy"),
            .naglowki =
                [choroba](const Zadanie&) {
                    return QStringList{QStringLiteral("RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH W KIERUNKU ") + choroba,
                                       QString(),
                                       QString(),
                                       QStringLiteral("BADANIE PIERWSZE"),
                                       QStringLiteral("BADANIE DRUGIE"),
                                       QStringLiteral("BADANIE TRZECIE"),
                                       QStringLiteral("MONITORING")};
                },
            .czyszczenie = std::move(czyszczenie),
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .tabelaZaslepki = QStringLiteral("IloscStadZwBadan"),
            .zaslepka = {{QStringLiteral("PIW"), QStringLiteral("-")}},
            .rozliczane = {QStringLiteral("IloscStadZwBadan")},
            .szablon = QStringLiteral("AujZbiorczy")};
}

Opcja OpcjaSzczegoluRund(const QString& choroba, std::function<void(const Zadanie&)> budowa) {
    return {.nazwa = QStringLiteral("OptSzczegolDodWat"),
            .naglowki =
                [choroba](const Zadanie&) {
                    return QStringList{QStringLiteral("RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH I WĄTPLIWYCH W KIERUNKU ") + choroba,
                                       QStringLiteral("Ilość stad: ") + QString::number(StadaWSzczegole())};
                },
            .naglowekPoBudowie = true,
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .wymaganeWiersze = QStringLiteral("SerWynik"),
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablon = QStringLiteral("AujSzczegolDodWat")};
}

Opcja OpcjaWynikBrakRund(const QString& choroba, std::function<void(const Zadanie&)> budowa) {
    return {.nazwa = QStringLiteral("OptWynikBrak"),
            .naglowki =
                [choroba](const Zadanie&) {
                    return QStringList{QStringLiteral("RAPORT BRAKUJĄCYCH WYNIKÓW W KIERUNKU ") + choroba, QStringLiteral("Próbkobranie")};
                },
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .wymaganeWiersze = QStringLiteral("SerWynik"),
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablon = QStringLiteral("AujWynikBrak")};
}

}  // namespace tavrel::zestawienia
