#include "programmes/aujeszky/summaries/zestawienia_auj.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "db/przeglad.h"
#include "platform/messages.h"
#include "programmes/aujeszky/siedziby_auj.h"
#include "programmes/summaries/budowy_swin.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/odczyt.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/summaries/zbiory.h"

namespace tavrel::aujeszky {

using namespace zestawienia;
using sql::Database;

namespace {

const Uklad& U() { return UkladAujeszky(); }
const sql::Database& robot() { return g().BazaRobot; }

// The walk of the working year's month files, each month's batches of the period with
// their herd seats and samples (`dodatkowy`: a condition of the builder's own on PARTIA).
void PrzejdzPartie(const Zadanie& z, const std::function<void(const PartiaMiesiaca&)>& partia, const Odmiany& odmiany = {}) {
    db::PrzejdzRok(U().prefiks, z.kodPiw, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
        for (const PartiaMiesiaca& p : CzytajPartie(baza, U(), z.od, z.do_, z.warunki, odmiany)) partia(p);
    });
}

}  // namespace

// --- Overall counts -------------------------------------------------------------------------

void CzyscTabeleIloscStad() {
    Oproznij({{QStringLiteral("GRIloscStad"), true},
              {QStringLiteral("ZwierzeTMP")},
              {QStringLiteral("StadoTMP")},
              {QStringLiteral("MiejscowoscTMP")},
              {QStringLiteral("Stado1TMP")},
              {QStringLiteral("Stado2TMP")},
              {QStringLiteral("Stado3TMP")},
              {QStringLiteral("Stado4TMP")},
              {QStringLiteral("Stado5TMP")},
              {QStringLiteral("Stado6TMP")}});
}

void PrzedDrIloscStad(const Zadanie& z) { IloscStadRund(U(), z, KodyRund()); }

// --- Age groups -----------------------------------------------------------------------------

void CzyscTabeleWiek() {
    CzyscTabeleWiekBez();
    try {
        // The pigs' rows of the dictionary, then "Inne", which takes every other species
        // (seeded also when the dictionary has no pigs, so no sample is left without a row).
        const auto gatunki = g().BazaStale.select(QStringLiteral("SELECT NazGatunek FROM GATUNEK WHERE NazGatunek = ? ORDER BY ") +
                                                      g().BazaStale.id(),
                                                  {QStringLiteral("Świnie")});
        QList<QVariantMap> wiersze;
        for (const sql::Row& w : gatunki) wiersze.append({{QStringLiteral("Gatunek"), w.value(0)}});
        wiersze.append({{QStringLiteral("Gatunek"), QStringLiteral("Inne")}});
        robot().insertAll(QStringLiteral("ZbadanoWiek"), wiersze);
    } catch (const Blad&) {
        PokazBlad(PowiadomProgramiste);
    }
}

void PrzedDrIloscWiek(const Zadanie& z) { IloscWiek(U(), z, true); }

// --- Collective report ----------------------------------------------------------------------

void CzyscTabeleZbiorczy() {
    Oproznij({{QStringLiteral("IloscStadZwBadan"), true},
              {QStringLiteral("ZwierzeTMP")},
              {QStringLiteral("Zwierze2TMP")},
              {QStringLiteral("Zwierze3TMP")},
              {QStringLiteral("StadoTMP")},
              {QStringLiteral("Stado2TMP")},
              {QStringLiteral("Stado3TMP")},
              {QStringLiteral("Stado4TMP")},
              {QStringLiteral("Stado5TMP")},
              {QStringLiteral("Stado6TMP")},
              {QStringLiteral("MiejscowoscTMP")}});
}

bool PrzedDrZbiorczy(const Zadanie& z) { return ZbiorczyRund(U(), z); }

// --- Positive and doubtful detail ----------------------------------------------------------

void PrzedDrSzczegolDodWat(const Zadanie& z) { SzczegolDodWatRund(U(), z, KodyRund()); }

// --- Samples by sex -------------------------------------------------------------------------

void PrzedDrIloscPlec(const Zadanie& z) { IloscPlecRund(U(), z); }

// --- Herds by status and by suspension reason -----------------------------------------------

namespace {

// Counts every herd once per category (status or suspension reason) with the Ogolem of
// its first record met: herds in Przedzial1, animals in Przedzial2 of the category's row.
void IloscWgKategorii(const Zadanie& z, const QString& kolumna, const QString& pusta, const Filtr& siedziby) {
    TabelaLicznikow kategorie(QStringLiteral("ZbadanoWiek"), QStringLiteral("Gatunek"));
    ZbiorLiczacy pary(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"), QStringLiteral("Status"));
    Buduj(
        [&] {
            kategorie.wczytaj(robot());
            pary.wczytaj(robot());
            PrzejdzPartie(
                z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        const QString kategoria = s.wiersz.text(kolumna);
                        if (!pary.dodaj(s.wiersz.text(QStringLiteral("NrGospod")), kategoria)) continue;
                        const int i = kategorie.wiersz(kategoria.isEmpty() ? pusta : kategoria);
                        kategorie.dodaj(i, QStringLiteral("Przedzial1"));
                        kategorie.dodaj(i, QStringLiteral("Przedzial2"), Liczba(s.wiersz, QStringLiteral("Ogolem")));
                    }
                },
                Odmiany{.siedziba = siedziby, .probki = false});
        },
        [&] {
            robot().transaction([&] {
                kategorie.zapisz(robot());
                pary.zapisz(robot());
            });
        });
}

}  // namespace

void PrzedDrIloscStatus(const Zadanie& z) { IloscWgKategorii(z, QStringLiteral("Status"), QStringLiteral("status nieznany"), {}); }

void PrzedDrZawieszone(const Zadanie& z) {
    IloscWgKategorii(z, QStringLiteral("StatusPowod"), QString(),
                     Filtr{Database::q(QStringLiteral("Status")) + QStringLiteral(" = ?"), {QStringLiteral("stado zawieszone")}});
}

// --- Missing results, status per herd seat, repeated herd seats ------------------------------

void PrzedDrWynikBrak(const Zadanie& z) { WynikBrakRund(U(), z); }

void PrzedDrStatusSiedziba(const Zadanie& z) {
    QList<QVariantMap> linie;
    Buduj(
        [&] {
            PrzejdzPartie(
                z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        QVariantMap l{{QStringLiteral("Partia"), p.wiersz.value(QStringLiteral("Partia"))},
                                      {QStringLiteral("Status"), s.wiersz.value(QStringLiteral("Status"))},
                                      {QStringLiteral("NRGOSPOD"), s.wiersz.value(QStringLiteral("NrGospod"))},
                                      {QStringLiteral("LEKARZ"), p.wiersz.value(QStringLiteral("LEKARZ"))},
                                      {QStringLiteral("UwagiPartia"), SlowoRundyKontrolnej(p.wiersz.text(QStringLiteral("BadanieNr")))}};
                        if (!s.probki.isEmpty()) l.insert(QStringLiteral("NrProbki"), s.probki.size());
                        Kopiuj(l, p.wiersz, {{"DataPobr", "DataPobr"}});
                        linie.append(l);
                    }
                },
                Odmiany{.kolumnyProbek = {QStringLiteral("NrProbki")}});
        },
        [&] { DopiszLinie(linie); });
}

void PrzedDrStadoWielokrotnie(const Zadanie& z) { StadoWielokrotnieRund(U(), z); }

// --- Herd status with result date ---------------------------------------------------------

namespace {
// The address of a herd seat as the district 1204 heads the rows: the locality, then the
// house number after a blank, or any other text after ", ".
QString AdresSiedziby(const sql::Row& s) {
    const QVariant posesja = s.value(QStringLiteral("NrPosesja"));
    QString t = posesja.isNull() ? QString() : posesja.toString().trimmed();
    bool liczba = false;
    t.toDouble(&liczba);
    if (liczba) t = u' ' + t;
    else if (!t.isEmpty()) t = QStringLiteral(", ") + t;
    return s.text(QStringLiteral("MiejscowoscPobr")) + t;
}
}  // namespace

void PrzedDrStatusDataWyniku(const Zadanie& z) {
    QList<QVariantMap> linie;
    const bool adres = z.kodPiw == QLatin1String("1204");
    const QString powiat = z.swinie.f.powiat + u'-' + z.tekstPowiatu;
    GminyStad gminy(z.kodPiw, z.dataRobocza.year());
    Buduj(
        [&] {
            gminy.zRejestru(QString());  // the year's register first: without it there is no report
            PrzejdzPartie(
                z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        QVariantMap l{{QStringLiteral("Partia"), p.wiersz.value(QStringLiteral("Partia"))},
                                      {QStringLiteral("NazPIW"), adres ? AdresSiedziby(s.wiersz) : powiat},
                                      {QStringLiteral("Status"), s.wiersz.value(QStringLiteral("Status"))},
                                      {QStringLiteral("NRGOSPOD"), s.wiersz.value(QStringLiteral("NrGospod"))},
                                      {QStringLiteral("Wlasciciel"), s.wiersz.value(QStringLiteral("Wlasciciel"))}};
                        if (const auto gmina = gminy.zRejestru(s.wiersz.text(QStringLiteral("NrGospod"))))
                            l.insert(QStringLiteral("MIEJSCOWOSCPOBR"), *gmina);
                        // A batch with its results is dated by its sampling, as the ASF report
                        // sharing the template does.
                        if (!p.wiersz.value(QStringLiteral("DataWyniki")).isNull()) Kopiuj(l, p.wiersz, {{"DataPobr", "DataPobr"}});
                        linie.append(l);
                    }
                },
                Odmiany{.probki = false});
        },
        [&] { DopiszLinie(linie); });
}

// --- Herd-seat history ----------------------------------------------------------------------

namespace {

// The herd seats of the batches read, each merged into its herd number's line with the
// batch's date in its round's column (a batch of no round adds no date).
void ScalPartie(HistoriaStad& historia, const QList<PartiaMiesiaca>& partie) {
    for (const PartiaMiesiaca& p : partie) {
        const int k = NrRundy(p.wiersz.text(QStringLiteral("BadanieNr")));
        const QVariant data = p.wiersz.value(QStringLiteral("DataPobr"));
        const QDate d = data.isNull() ? QDate() : DataZWartosci(data);
        for (const SiedzibaMiesiaca& s : p.siedziby)
            historia.scal(s.wiersz, p.wiersz.value(QStringLiteral("LEKARZ")), k >= 0 ? d : QDate(), k >= 0 ? QList<int>{k + 1} : QList<int>{});
    }
}

const char* const Zdublowane[] = {", wykryto zdublowane pierwsze próbkobranie!", ", wykryto zdublowane drugie próbkobranie!",
                                  ", wykryto zdublowane trzecie próbkobranie!"};

}  // namespace

void PrzedDrHistoriaSiedziba(const Zadanie& z) {
    HistoriaStad historia;
    Buduj(
        [&] {
            db::PrzejdzRok(U().prefiks, z.kodPiw, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
                ScalPartie(historia, CzytajPartie(baza, U(), z.od, z.do_, z.warunki, Odmiany{.probki = false}));
            });
            // The years back to the chosen one add the dates of the herd numbers found, whatever
            // the filters; a first, second or third round met again on another day is said.
            bool ok = false;
            const int odRoku = z.rokTekst.toInt(&ok);
            if (!ok) return;
            db::PrzejdzMiesiace(U().prefiks, z.kodPiw, odRoku, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
                QHash<qint64, sql::Row> partie;
                for (const sql::Row& p : Wiersze(baza, QStringLiteral("PARTIA"), {},
                                                 {QStringLiteral("Partia"), QStringLiteral("DataPobr"), QStringLiteral("BadanieNr"),
                                                  QStringLiteral("LEKARZ")}))
                    if (!partie.contains(Id(p, QStringLiteral("Partia")))) partie.insert(Id(p, QStringLiteral("Partia")), p);
                for (const sql::Row& s : Wiersze(baza, QStringLiteral("PARTIAG"), {},
                                                 {QStringLiteral("Partia"), QStringLiteral("NrGospod"), QStringLiteral("Wlasciciel"),
                                                  QStringLiteral("MiejscowoscPobr"), QStringLiteral("NrPosesja")})) {
                    const QString nr = s.text(QStringLiteral("NrGospod"));
                    if (!historia.ma(nr)) continue;
                    const auto ip = partie.constFind(Id(s, QStringLiteral("Partia")));
                    if (ip == partie.cend() || ip->value(QStringLiteral("DataPobr")).isNull()) continue;
                    const int k = NrRundy(ip->text(QStringLiteral("BadanieNr")));
                    if (k < 0) continue;
                    const QDate d = DataZWartosci(ip->value(QStringLiteral("DataPobr")));
                    const QDate pierwsza = historia.pierwsza(nr, k + 1);
                    if (k <= 2 && pierwsza.isValid() && pierwsza != d)
                        PokazInfo(QStringLiteral("W siedzibie stada: ") + nr + QStringLiteral(" (") + historia.wlasciciel(nr) +
                                      u')' + QString::fromUtf8(Zdublowane[k]) + QStringLiteral("\rData: ") +
                                      pierwsza.toString(FormatDatyKrotki()) + QStringLiteral(" oraz ") + d.toString(FormatDatyKrotki()),
                                  QStringLiteral("INFORMACJA"));
                    historia.scal(s, ip->value(QStringLiteral("LEKARZ")), d, {k + 1});
                }
            });
        },
        [&] { historia.zapisz(robot()); });
}

void PrzedDrHistoriaSiedzibaAll(const Zadanie& z) {
    HistoriaStad historia;
    Buduj(
        [&] {
            db::PrzejdzMiesiace(U().prefiks, z.kodPiw, z.rokOdTekst.toInt(), z.rokDoTekst.toInt(),
                                [&](const sql::Database& baza, const QDate&) {
                                    ScalPartie(historia, CzytajPartie(baza, U(), z.od, z.do_, z.warunki,
                                                                      Odmiany{.probki = false, .bezOkresu = true}));
                                });
        },
        [&] { historia.zapisz(robot()); });
}

// --- Communes --------------------------------------------------------------------------------

namespace {
// The commune reports' error tail: an outdated month file (a column missing) says how to
// update it; any other error says the report is incomplete, with its number.
void NiepelnyRaport(const Blad& b) {
    if (b.numer == nr::BrakElementu)
        PokazOstrzezenie(QStringLiteral("Posiadasz zdezaktualizowaną bazę danych!\rRaport jest niepełny!\rPrzed ponownym "
                                        "wykonaniem zestawienia uruchom w menu głównym programu menu Narzędzia -> "
                                        "Aktualizacja struktury bazy danych"),
                         QStringLiteral("OSTRZEŻENIE"));
    else
        PokazKomunikat(QStringLiteral("Błąd! Raport jest niepełny!") + QString::number(b.numer) + u'-' + b.opis, QString(),
                       msg::Icon::Information);
}
}  // namespace

void PrzedDrGminaMiejscowosc(const Zadanie& z) {
    QList<QVariantMap> linie;
    GminyStad gminy(z.kodPiw, z.dataRobocza.year());
    Buduj(
        [&] {
            gminy.zRejestru(QString());  // the year's register first: without it there is no report
            PrzejdzPartie(
                z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        QVariantMap l{{QStringLiteral("Partia"), p.wiersz.value(QStringLiteral("Partia"))},
                                      {QStringLiteral("GMINA"), gminy.gminaSiedziby(s.wiersz)}};
                        Kopiuj(l, s.wiersz, {{"MIEJSCOWOSCPOBR", "MiejscowoscPobr"}, {"NRGOSPOD", "NrGospod"},
                                             {"Wlasciciel", "Wlasciciel"}, {"Ogolem", "Ogolem"}, {"Loch", "Loch"},
                                             {"Knurow", "Knurow"}, {"Tucznikow", "Tucznikow"}, {"Prosiat", "Prosiat"},
                                             {"Warchlakow", "Warchlakow"}});
                        Kopiuj(l, p.wiersz, {{"DataPobr", "DataPobr"}});
                        linie.append(l);
                    }
                },
                Odmiany{.probki = false});
        },
        [&] { DopiszLinie(linie); }, NiepelnyRaport);
}

void PrzedDrGminaRodzajStada(const Zadanie& z) {
    TabelaLicznikow gminyTab(QStringLiteral("SerWynik"), QStringLiteral("GMINA"));
    GminyStad gminy(z.kodPiw, z.dataRobocza.year());
    const QString powiat = z.swinie.f.powiat + u'-' + z.tekstPowiatu;
    static const std::pair<const char*, const char*> rodzaje[] = {
        {"zarodowe", "Zarodowe"}, {"o pełnym cyklu produkcji", "Opelnym"}, {"tuczarnia", "Tuczarnie"}};
    Buduj(
        [&] {
            gminy.zRejestru(QString());
            gminyTab.wczytaj(robot());
            PrzejdzPartie(
                z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        const int i = gminyTab.wiersz(gminy.gminaSiedziby(s.wiersz), {{QStringLiteral("NazPIW"), powiat}});
                        const QString rodzaj = s.wiersz.text(QStringLiteral("Rodzaj"));
                        bool znany = false;
                        for (const auto& [nazwa, kolumna] : rodzaje) {
                            if (rodzaj != QString::fromUtf8(nazwa)) continue;
                            gminyTab.dodaj(i, QString::fromLatin1(kolumna) + QStringLiteral("Stad"));
                            gminyTab.dodaj(i, QString::fromLatin1(kolumna) + QStringLiteral("Zwierzat"), Liczba(s.wiersz, QStringLiteral("Ogolem")));
                            znany = true;
                        }
                        if (!znany)
                            PokazInfo(QStringLiteral("Znaleziono inny rodzaj stada w partii: ") + p.wiersz.text(QStringLiteral("Partia")) +
                                          QStringLiteral(", siedziba stada: ") + s.wiersz.text(QStringLiteral("NrGospod")),
                                      QStringLiteral("INFORMACJA"));
                    }
                },
                Odmiany{.probki = false});
        },
        [&] { robot().transaction([&] { gminyTab.zapisz(robot()); }); }, NiepelnyRaport);
}

// --- Herds by size range ----------------------------------------------------------------------

void PrzedDrIloscPopulacja(const Zadanie& z) { IloscPopulacjaRund(U(), z); }

// --- Population by animal class and by herd type -----------------------------------------

namespace {
const std::pair<const char*, const char*> Klasy[] = {
    {"Tuczników", "Tucznikow"}, {"Loch", "Loch"}, {"Knurów", "Knurow"}, {"Prosiąt", "Prosiat"}, {"Warchlaków", "Warchlakow"}};

// The population by class has no herd totals: with GRIloscStad empty its template leaves
// their line out (the third header line "Suppress" says so too).
void SiejKlasy() {
    Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("GRIloscStad")}});
    QList<QVariantMap> w;
    for (const auto& [etykieta, kolumna] : Klasy) w.append({{QStringLiteral("Gatunek"), QString::fromUtf8(etykieta)}});
    robot().insertAll(QStringLiteral("ZbadanoWiek"), w);
}

// Per herd type a heading row, then its six size ranges keyed by the type's letter and the
// range's lower bound (P1 ... Z1001).
void SiejBloki() {
    Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("StadoTMP")}});
    QList<QVariantMap> w;
    for (const RodzajStada& r : RodzajeStadSwin()) {
        w.append({{QStringLiteral("Gatunek"), r.blok}});
        for (const PrzedzialStada& p : PrzedzialyStad())
            w.append({{QStringLiteral("Gatunek"), p.etykietaBloku}, {QStringLiteral("Przedzial"), r.litera + QString::number(p.od)}});
    }
    robot().insertAll(QStringLiteral("ZbadanoWiek"), w);
}
}  // namespace

void PrzedDrPopulacjaPlec(const Zadanie& z) {
    TabelaLicznikow klasy(QStringLiteral("ZbadanoWiek"), QStringLiteral("Gatunek"));
    Buduj(
        [&] {
            klasy.wczytaj(robot());
            QList<int> wiersze;
            for (const auto& [etykieta, kolumna] : Klasy) {
                wiersze << klasy.znajdz(QString::fromUtf8(etykieta));
                if (wiersze.last() < 0)
                    throw Blad(nr::BrakElementu, QStringLiteral("Brak wiersza: ") + QString::fromUtf8(etykieta));
            }
            PrzejdzPartie(
                z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby)
                        for (int i = 0; i < 5; ++i)
                            klasy.dodaj(wiersze[i], QStringLiteral("Przedzial1"), Liczba(s.wiersz, QString::fromLatin1(Klasy[i].second)));
                },
                Odmiany{.probki = false});
        },
        [&] { robot().transaction([&] { klasy.zapisz(robot()); }); });
}

void PrzedDrPopulacjaPTZ(const Zadanie& z) {
    TabelaLicznikow przedzialy(QStringLiteral("ZbadanoWiek"), QStringLiteral("Przedzial"));
    Buduj(
        [&] {
            przedzialy.wczytaj(robot());
            PrzejdzPartie(
                z,
                [&](const PartiaMiesiaca& p) {
                    const QString runda = p.wiersz.text(QStringLiteral("BadanieNr"));
                    // The healing rounds and a batch of no round have no column: their samples
                    // count nowhere, and the other batches are counted all the same.
                    const bool kolumna = NrRundy(runda) >= 0 && NrRundy(runda) <= 3;
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        const int granica = DolnaGranica(Liczba(s.wiersz, QStringLiteral("Ogolem")));
                        const QString litera = LiteraRodzaju(s.wiersz.text(QStringLiteral("Rodzaj")));
                        if (litera.isEmpty())
                            PokazInfo(QStringLiteral("W partii nr ") + p.wiersz.text(QStringLiteral("Partia")) +
                                          QStringLiteral(" znajdują się siedziby stad z nieprawidłowym rodzajem stada!"),
                                      QStringLiteral("INFORMACJA"));
                        const int i = litera.isEmpty() || granica == 0 ? -1 : przedzialy.znajdz(litera + QString::number(granica));
                        if (i < 0) {
                            PokazInfo(BrakPrzedzialu, QStringLiteral("INFORMACJA"));
                            continue;
                        }
                        if (!s.probki.isEmpty() && kolumna) przedzialy.dodaj(i, runda, s.probki.size());
                    }
                },
                Odmiany{.kolumnyProbek = {QStringLiteral("NrProbki")}});
        },
        [&] { robot().transaction([&] { przedzialy.zapisz(robot()); }); });
}

void PrzedDrLiczbaStad(const Zadanie& z) {
    WgPrzedzialow(
        U(), z,
        [](const PartiaMiesiaca& p, const sql::Row& s) -> std::pair<QString, qint64> {
            const QString litera = LiteraRodzaju(s.text(QStringLiteral("Rodzaj")));
            if (litera == QLatin1String("P") || litera == QLatin1String("Z"))
                return {QStringLiteral("Przedzial2"), WielkoscZarodowa(s)};
            if (litera == QLatin1String("T")) return {QStringLiteral("Przedzial3"), Liczba(s, QStringLiteral("Tucznikow"))};
            PokazInfo(QStringLiteral("W partii nr ") + p.wiersz.text(QStringLiteral("Partia")) +
                          QStringLiteral(" znajdują się siedziby stad z nieprawidłowym rodzajem stada!"),
                      QStringLiteral("INFORMACJA"));
            return {QString(), 0};
        },
        false);
}

// --- Options --------------------------------------------------------------------------------

namespace {

bool region30(const Zadanie& z) { return z.kodPiw.startsWith(QLatin1String("30")); }

// The reports divided by herd status themselves take no status filter.
bool bezStatusu(const Zadanie& z) {
    if (z.swinie.status == QLatin1String("wszystkie")) return true;
    PokazInfo(QStringLiteral("Wybrane zestawienie posiada wewnętrzny podział wg statusu stada!\rUstaw status stada na: "
                             "'wszystkie' i wykonaj ponownie."),
              QStringLiteral("INFORMACJA"));
    return false;
}

// The status report's rows: the eleven statuses of the batch window, in its order.
void SiejStatusy() {
    QList<QVariantMap> w;
    for (const QString& st : StatusyStadaAuj()) w.append({{QStringLiteral("Gatunek"), st}});
    robot().insertAll(QStringLiteral("ZbadanoWiek"), w);
}

QStringList NaglowkiHistorii(const Zadanie&) {
    return {QStringLiteral("HISTORIA SIEDZIB STAD ZBADANYCH W KIERUNKU CHOROBY AUJESZKYEGO"), QString(), QString(),
            QStringLiteral("Próbkobranie 1"), QStringLiteral("Próbkobranie 2"), QStringLiteral("Próbkobranie 3"),
            QStringLiteral("Monitoring")};
}

QString SzablonHistorii(const Zadanie& z) {
    return region30(z) ? QStringLiteral("AujHistoriaSiedzibaU1U2") : QStringLiteral("AujHistoriaSiedziba");
}

// The history from a year: a year of four digits, and the round, status, herd type and
// paid filters at "wszystkie".
bool HistoriaOdRoku(const Zadanie& z) {
    bool liczba = false;
    z.rokTekst.toInt(&liczba);
    if (z.rokTekst.size() != 4 || !liczba) {
        PokazInfo(QStringLiteral("Wybierz prawidłowy rok do którego ma sięgać historia!"), QStringLiteral("INFORMACJA"));
        return false;
    }
    const auto wszystkie = [](const QString& t) { return t.toUpper() == QLatin1String("WSZYSTKIE"); };
    if (!z.swinie.runda.isEmpty() || !wszystkie(z.swinie.status) || !wszystkie(z.swinie.rodzaj) || !wszystkie(z.swinie.platne)) {
        PokazInfo(QStringLiteral("Dla zaznaczonego zestawienia: \rPróbkobranie, Status stada, Rodzaj stada, Badania\rmuszą być "
                                 "ustawione na 'wszystkie'\rPopraw!"),
                  QStringLiteral("INFORMACJA"));
        return false;
    }
    return true;
}

std::function<QStringList(const Zadanie&)> Naglowki13(const char* pierwsza, const char* trzecia) {
    return [pierwsza, trzecia](const Zadanie&) {
        return QStringList{QString::fromUtf8(pierwsza), QString(), QString::fromUtf8(trzecia)};
    };
}

}  // namespace

const QList<Opcja>& OpcjeZestawieniaAuj() {
    static const QList<Opcja> opcje{
        {.nazwa = QStringLiteral("OptIloscStad"),
         .bezNaglowkow = true,
         .czyszczenie = [] { CzyscTabeleIloscStad(); },
         .budowa = PrzedDrIloscStad,
         .tytul =
             [](const Zadanie& z) {
                 return QStringLiteral("CHOROBA AUJESZKYEGO - RAPORT ILOŚCI OGÓŁEM\rOKRES OD ") + z.odTekst +
                        QStringLiteral(" DO ") + z.doTekst + z.warunki.opis;
             },
         .rozliczane = {QStringLiteral("GRIloscStad")},
         .szablonDla = [](const Zadanie& z) { return region30(z) ? QStringLiteral("AujIloscStadU1U2") : QStringLiteral("AujIloscStad"); }},
        {.nazwa = QStringLiteral("OptWiek"),
         .naglowek = Staly(QStringLiteral("AUJESZKY - ILOŚĆ POBRANYCH PRÓBEK W PODZIALE NA GRUPY WIEKOWE")),
         .czyszczenie = [] { CzyscTabeleWiek(); },
         .budowa = PrzedDrIloscWiek,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("ZbadanoWiek"), QStringLiteral("GRIloscStad")},
         .szablon = QStringLiteral("GrIloscWiek")},
        {.nazwa = QStringLiteral("OptZbiorczy"),
         .naglowki =
             [](const Zadanie&) {
                 return QStringList{QStringLiteral("RAPORT ZBIORCZY WYKONANIA BADAŃ KONTROLNYCH W KIERUNKU AUJESZKY"),
                                    QString(),
                                    QString(),
                                    QStringLiteral("BADANIE PIERWSZE"),
                                    QStringLiteral("BADANIE DRUGIE"),
                                    QStringLiteral("BADANIE TRZECIE"),
                                    QStringLiteral("MONITORING")};
             },
         .czyszczenie = [] { CzyscTabeleZbiorczy(); },
         .budowa = [](const Zadanie& z) { PrzedDrZbiorczy(z); },
         .tytul = TytulOkresu,
         .tabelaZaslepki = QStringLiteral("IloscStadZwBadan"),
         .zaslepka = {{QStringLiteral("PIW"), QStringLiteral("-")}},
         .rozliczane = {QStringLiteral("IloscStadZwBadan")},
         .szablon = QStringLiteral("AujZbiorczy")},
        {.nazwa = QStringLiteral("OptSzczegolDodWat"),
         .naglowki =
             [](const Zadanie&) {
                 return QStringList{QStringLiteral("RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH I WĄTPLIWYCH W KIERUNKU AUJESZKY"),
                                    IloscStadSzczegolu()};
             },
         .naglowekPoBudowie = true,
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrSzczegolDodWat,
         .tytul = TytulOkresu,
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujSzczegolDodWat")},
        {.nazwa = QStringLiteral("OptPlec"),
         .naglowek = Staly(QStringLiteral("AUJESZKY - ILOŚĆ ZBADANYCH SZTUK W PODZIALE NA PŁEĆ")),
         .czyszczenie = [] { CzyscTabeleWiekBez(); },
         .budowa = PrzedDrIloscPlec,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("ZbadanoWiek"), QStringLiteral("GRIloscStad")},
         .szablon = QStringLiteral("AujIloscPlec")},
        {.nazwa = QStringLiteral("OptStatus"),
         .naglowki = Naglowki13("AUJESZKY - ILOŚĆ STAD/ZWIERZĄT WG STATUSU STADA", "Status stada"),
         .sprawdz = bezStatusu,
         .czyszczenie =
             [] {
                 Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("StadoTMP")}});
                 SiejStatusy();
             },
         .budowa = PrzedDrIloscStatus,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("ZbadanoWiek")},
         .szablon = QStringLiteral("AujIloscStatus")},
        {.nazwa = QStringLiteral("OptZawieszone"),
         .naglowki = Naglowki13("AUJESZKY - ILOŚĆ STAD ZAWIESZONYCH", "Powód zawieszenia stada"),
         .sprawdz = bezStatusu,
         .czyszczenie = [] { Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("StadoTMP")}}); },
         .budowa = PrzedDrZawieszone,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("ZbadanoWiek")},
         .szablon = QStringLiteral("AujIloscStatus")},
        {.nazwa = QStringLiteral("OptWynikBrak"),
         .naglowki =
             [](const Zadanie&) {
                 return QStringList{QStringLiteral("RAPORT BRAKUJĄCYCH WYNIKÓW W KIERUNKU AUJESZKY"), QStringLiteral("Próbkobranie")};
             },
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrWynikBrak,
         .tytul = TytulOkresu,
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujWynikBrak")},
        {.nazwa = QStringLiteral("OptPowtSiedzibyStad"),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrStadoWielokrotnie,
         .tytul = [](const Zadanie& z) { return QStringLiteral("RAPORT SIEDZIB STAD WYSTĘPUJĄCYCH WIELOKROTNIE \r") + OkresJednaSpacja(z); },
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("StadoWielokrotnie")},
        {.nazwa = QStringLiteral("OptStatusSiedziba"),
         .naglowek = Staly(QStringLiteral("RAPORT ILOŚCIOWY WG STATUSU")),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrStatusSiedziba,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujStatusSiedziba")},
        {.nazwa = QStringLiteral("OptStatusDataWyniku"),
         .naglowki =
             [](const Zadanie& z) {
                 return QStringList{QStringLiteral("STATUS STADA - DATA WYNIKU"), QString(),
                                    z.kodPiw == QLatin1String("1204") ? QStringLiteral("Miejscowość") : QStringLiteral("Powiat")};
             },
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrStatusDataWyniku,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujStatusDataWyniku")},
        {.nazwa = QStringLiteral("OptHistoriaSiedziba"),
         .naglowki = NaglowkiHistorii,
         .naglowekPoBudowie = true,
         .sprawdz = HistoriaOdRoku,
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrHistoriaSiedziba,
         .tytul =
             [](const Zadanie& z) {
                 return OkresJednaSpacja(z) + QStringLiteral(" ORAZ ICH HISTORIA OD ROKU ") + z.rokTekst + z.warunki.opis;
             },
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablonDla = SzablonHistorii},
        {.nazwa = QStringLiteral("OptHistoriaSiedzibaAll"),
         .lata = true,
         .naglowki = NaglowkiHistorii,
         .naglowekPoBudowie = true,
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrHistoriaSiedzibaAll,
         .tytul =
             [](const Zadanie& z) {
                 return QStringLiteral("W LATACH OD ") + z.rokOdTekst + QStringLiteral(" DO ") + z.rokDoTekst + z.warunki.opis;
             },
         .wymaganeWiersze = QStringLiteral("SerWynik"),
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablonDla = SzablonHistorii},
        {.nazwa = QStringLiteral("OptPopulacja"),
         .bezNaglowkow = true,
         .czyszczenie = SiejPrzedzialy,
         .budowa = PrzedDrIloscPopulacja,
         .tytul = [](const Zadanie& z) { return QStringLiteral("AUJESZKY - POPULACJA W STADACH\r") + TytulOkresu(z); },
         .rozliczane = {QStringLiteral("ZbadanoWiek")},
         .oproznianePo = {QStringLiteral("StadoTMP")},
         .szablon = QStringLiteral("AujIloscPopulacja")},
        {.nazwa = QStringLiteral("OptPopulacjaPlec"),
         .naglowki =
             [](const Zadanie&) {
                 return QStringList{QStringLiteral("AUJESZKY - POPULACJA W STADACH W PODZIALE NA PŁEĆ"), QString(),
                                    QStringLiteral("Suppress")};
             },
         .czyszczenie = SiejKlasy,
         .budowa = PrzedDrPopulacjaPlec,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("ZbadanoWiek")},
         .szablon = QStringLiteral("AujIloscPlec")},
        {.nazwa = QStringLiteral("OptPopulacjaPTZ"),
         .bezNaglowkow = true,
         .czyszczenie = SiejBloki,
         .budowa = PrzedDrPopulacjaPTZ,
         .tytul = [](const Zadanie& z) { return QStringLiteral("AUJESZKY - POPULACJA W STADACH\r") + TytulOkresu(z); },
         .rozliczane = {QStringLiteral("ZbadanoWiek")},
         .oproznianePo = {QStringLiteral("StadoTMP")},
         .szablon = QStringLiteral("AujIloscPopulacjaPTZ")},
        {.nazwa = QStringLiteral("OptGminaMiejscowosc"),
         .naglowek = Staly(QStringLiteral("RAPORT ILOŚCI CHA - PODZIAŁ NA GMINĘ / MIEJSCOWOŚĆ")),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrGminaMiejscowosc,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujGminaMiejscowosc")},
        {.nazwa = QStringLiteral("OptGminaRodzajStada"),
         .naglowek = Staly(QStringLiteral("RAPORT ILOŚCI CHA - PODZIAŁ NA GMINĘ / RODZAJ STADA")),
         .czyszczenie = [] { CzyscTabeleRaportu(); },
         .budowa = PrzedDrGminaRodzajStada,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("SerWynik")},
         .szablon = QStringLiteral("AujGminaRodzajStada")},
        {.nazwa = QStringLiteral("OptLiczbaStad"),
         .bezNaglowkow = true,
         .czyszczenie = SiejPrzedzialy,
         .budowa = PrzedDrLiczbaStad,
         .tytul = TytulOkresu,
         .rozliczane = {QStringLiteral("ZbadanoWiek")},
         .oproznianePo = {QStringLiteral("StadoTMP")},
         .szablon = QStringLiteral("AujLiczbaStad")},
    };
    return opcje;
}

}  // namespace tavrel::aujeszky
