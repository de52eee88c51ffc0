/*
 * Counts and lists the swine sampling found in the month files, and describes the options that
 * print the results. A builder typically loads its work tables into counters and sets, walks the
 * batches through PrzejdzPartie and gathers in memory; the function given second to Buduj does the
 * writing, so what was gathered before an error is still stored. Uklad and the callbacks supply
 * what differs between programmes. The option functions tie headings, an emptying step, a builder
 * and a template together. Emptying has to come first, because some of those steps also seed the
 * labelled rows that the builder looks up.
 */
#include "programmes/summaries/raporty_swin.h"

#include "core/wiek.h"
#include "core/globals.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "db/przeglad.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/stada_swin.h"
#include "programmes/summaries/wspolne.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/zbiory.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QSet>
#include <exception>

namespace tavrel::zestawienia {

using sql::Database;

namespace {
const sql::Database& bazaRobocza() { return g().BazaRobot; }
const QString BrakPrzedzialu = QStringLiteral("Brak przedziału! Poinformuj programistę!");

QString Uwaga(const QString& t) { return QStringLiteral("Uwaga!\r") + t; }

// Informs and lets the walk go on. The callers reach it per herd seat, so a batch with two such
// seats can be named twice.
void ZlyRodzaj(const sql::Row& partia) {
    PokazInfo(QStringLiteral("W partii nr ") + partia.text(QStringLiteral("Partia")) +
                  QStringLiteral(" znajdują się siedziby stad z nieprawidłowym rodzajem stada!"),
              wspolne::Informacja);
}
}  // namespace

// The files walked are those of the working date's year; the period from z.od to z.do_ then
// selects batches inside them, unless odmiany.bezOkresu drops the date test. A month is read
// completely before its first batch reaches the callback, so an error while reading a month leaves
// none of its batches counted.
void PrzejdzPartie(const Uklad& u, const Zadanie& z, const std::function<void(const PartiaMiesiaca&)>& partia, const Odmiany& odmiany) {
    db::PrzejdzRok(u.prefiks, z.kodPiw, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
        for (const PartiaMiesiaca& p : CzytajPartie(baza, u, z.od, z.do_, z.warunki, odmiany)) partia(p);
    });
}

// The reports that use this check divide the herds by status themselves, so a status filter would
// leave them a single category. The comparison is exact, in lower case, unlike the one in
// HistoriaOdRoku.
bool BezStatusu(const Zadanie& z) {
    if (z.swinie.status == QLatin1String("wszystkie")) return true;
    PokazInfo(QStringLiteral("Wybrane zestawienie posiada wewnętrzny podział wg statusu stada!\rUstaw status stada na: "
                             "'wszystkie' i wykonaj ponownie."),
              wspolne::Informacja);
    return false;
}

// The numbers fit the order of the column names in klasy of Zbiorczy (IlDod, IlWat, IlUjem,
// IlInne), so the two must change together. The texts are compared exactly; an empty or
// differently written result falls into class 3.
int KlasaWyniku(const QString& wynik) {
    if (wynik == QLatin1String("dodatni")) return 0;
    if (wynik == QStringLiteral("wątpliwy")) return 1;
    if (wynik == QLatin1String("ujemny")) return 2;
    return 3;
}

// --- Overall counts -------------------------------------------------------------------------

void CzyscTabeleIloscStadSwin() { CzyscTabeleOgolem(6); }

// Keeps two families of totals. Those ending in All count a herd once per batch, with or without
// samples; the others count it once over the whole walk and only from a seat with samples. A herd
// of 100 animals sampled in two batches gives IloscStadAll 2 and IloscOgolemAll 200, but IloscStad
// 1 and IloscOgolem 100, provided StadoTMP did not hold it before.
void IloscStadSwin(const Uklad& u, const Zadanie& z, const GrupyIlosci& gr) {
    QHash<QString, qint64> n;
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    ZbiorLiczacy miejsca(QStringLiteral("MiejscowoscTMP"), QStringLiteral("Miejscowosc"), QStringLiteral("PIW"));
    QList<ZbiorLiczacy> rund;
    for (int k = 1; k <= gr.grup; ++k) rund.append(ZbiorLiczacy(QStringLiteral("Stado%1TMP").arg(k), QStringLiteral("NrGospod")));
    QStringList partii;  // the herd numbers of the batch being read (StadoTMPAll)
    bool koniec = false;
    // Runs after an error too, so it stores whatever the sets hold, within one transaction.
    const auto zapis = [&] {
        bazaRobocza().transaction([&] {
            stada.zapisz(bazaRobocza());
            miejsca.zapisz(bazaRobocza());
            for (ZbiorLiczacy& r : rund) r.zapisz(bazaRobocza());
            // partii is cleared at the start of each batch, so the table ends up with the herd
            // numbers of the last batch read, not of the whole period.
            CzyscTabele(bazaRobocza(), QStringLiteral("StadoTMPAll"), false);
            QList<QVariantList> w;
            for (const QString& nr : partii) w.append({nr});
            if (!w.isEmpty()) bazaRobocza().insertAll(QStringLiteral("StadoTMPAll"), {QStringLiteral("NrGospod")}, w);
            // The totals of an interrupted walk would be partial, so they are added only when the
            // walk reached its end; the sets are written either way.
            if (koniec) DodajDoPierwszegoWiersza(QStringLiteral("GRIloscStad"), n);
        });
    };
    Buduj(
        [&] {
            // The sets start from what the work tables already hold: a herd stored there counts as
            // met and does not raise the totals again. The tables therefore have to be emptied
            // before a fresh count.
            stada.wczytaj(bazaRobocza());
            miejsca.wczytaj(bazaRobocza());
            for (ZbiorLiczacy& r : rund) r.wczytaj(bazaRobocza());
            PrzejdzPartie(u, z, [&](const PartiaMiesiaca& p) {
                const QString nrPartii = p.wiersz.text(QStringLiteral("Partia"));
                const int g = gr.grupa(p.wiersz);
                // k is the zero-based place in rund, or -1 for a batch of no group. With three
                // groups, group 2 gives k = 1, the suffix "2" and the set over Stado2TMP; a group
                // of 0 or 4 gives -1, and the suffix is then not used.
                const int k = g >= 1 && g <= gr.grup ? g - 1 : -1;
                const QString grupa = QString::number(k + 1);
                QSet<QString> wPartii;
                partii.clear();
                for (const SiedzibaMiesiaca& s : p.siedziby) {
                    const QString nr = s.wiersz.text(QStringLiteral("NrGospod"));
                    const qint64 ogolem = Liczba(s.wiersz, QStringLiteral("Ogolem"));
                    // A herd with two seats in one batch adds its first seat's Ogolem and one
                    // herd; the second seat changes none of the All totals.
                    if (!wPartii.contains(Klucz(nr))) {
                        wPartii.insert(Klucz(nr));
                        partii << nr;
                        n[QStringLiteral("IloscOgolemAll")] += ogolem;
                        ++n[QStringLiteral("IloscStadAll")];
                        if (k >= 0) ++n[QStringLiteral("IloscStad%1All").arg(grupa)];
                        else if (!gr.bezGrupyAll.isEmpty()) ++n[gr.bezGrupyAll];
                    }
                    // The seat has already entered the All totals; after the message it is left
                    // out of the localities, herds, groups and samples below.
                    if (s.probki.isEmpty()) {
                        PokazKomunikat(Uwaga(QStringLiteral("W partii nr ") + nrPartii + QStringLiteral(", znajduje się siedziba stada ") +
                                             nr + QStringLiteral(" (PartiaG: ") + s.wiersz.text(QStringLiteral("PartiaG")) +
                                             QStringLiteral("),\rktóra nie ma przypisanych próbek zgodnych z parametrami "
                                                            "zestawienia: \rPowiat: ") +
                                             z.tekstPowiatu + QStringLiteral("\rMiejscowość: ") + z.tekstMiejscowosci +
                                             QStringLiteral("\rGatunek: ") + z.tekstGatunku));
                        continue;
                    }
                    // The locality is paired with the batch's Powiat, so places of the same name
                    // in two districts count as two.
                    if (miejsca.dodaj(s.wiersz.text(QStringLiteral("MiejscowoscPobr")), p.wiersz.text(QStringLiteral("Powiat"))))
                        ++n[QStringLiteral("IloscMiejscowosci")];
                    // Only the first sampled seat of a herd brings its Ogolem; a different head
                    // count in a later batch is ignored.
                    if (stada.dodaj(nr)) {
                        n[QStringLiteral("IloscOgolem")] += ogolem;
                        ++n[QStringLiteral("IloscStad")];
                    }
                    // Each group has its own set, so a herd sampled in groups 1 and 2 counts once
                    // in IloscStad1 and once in IloscStad2, but once in IloscStad.
                    if (k >= 0) {
                        if (rund[k].dodaj(nr)) ++n[QStringLiteral("IloscStad") + grupa];
                    } else {
                        PokazKomunikat(Uwaga(QStringLiteral("W partii nr ") + nrPartii + gr.brakGrupy));
                    }
                    // Samples are not checked for repeats here: each one raises IloscZwierzat,
                    // even in a batch of no group. The group's own counters are left to gr.probka,
                    // which gets the group number counted from 1.
                    for (const sql::Row& pr : s.probki) {
                        ++n[QStringLiteral("IloscZwierzat")];
                        if (k >= 0) gr.probka(n, k + 1, pr);
                    }
                }
            }, Odmiany{.kolumnyProbek = gr.kolumnyProbek});
            // Has to stay after the walk: an exception skips it, and that is how the writing step
            // learns that the totals are incomplete.
            koniec = true;
        },
        zapis);
}

// --- Herd status with result date ---------------------------------------------------------

// --- Herd status with result date ---------------------------------------------------------

namespace {
// The address of a herd seat as the district 1204 heads the rows: the locality, then the
// house number after a blank, or any other text after ", ".
QString AdresSiedziby(const sql::Row& s) {
    const QVariant posesja = s.value(QStringLiteral("NrPosesja"));
    QString t = posesja.isNull() ? QString() : posesja.toString().trimmed();
    bool liczba = false;
    // "12" converts and is joined with a blank, while "12A" does not convert and goes after the
    // comma. A null or blank value leaves the locality alone.
    t.toDouble(&liczba);
    if (liczba) t = u' ' + t;
    else if (!t.isEmpty()) t = QStringLiteral(", ") + t;
    return s.text(QStringLiteral("MiejscowoscPobr")) + t;
}
}  // namespace

namespace {
// One SerWynik line per herd seat of the period (no sample read), made by `linia` with the
// year's herd registers at hand (the year's register must exist: without it no line).
using LiniaSiedziby = std::function<QVariantMap(const PartiaMiesiaca&, const sql::Row& siedziba, GminyStad&)>;
// The lines wait in memory and are appended in the writing step, so after an error those already
// made still reach the table. ogon then replaces Buduj's usual error box.
void LiniaNaSiedzibe(const Uklad& u, const Zadanie& z, const LiniaSiedziby& linia, const std::function<void(const Blad&)>& ogon = {}) {
    QList<QVariantMap> linie;
    GminyStad gminy(z.kodPiw, z.dataRobocza.year());
    Buduj(
        [&] {
            // The result is dropped: the call with an empty number is there to reach the register
            // before the first month is opened, so that a failure comes up while there are still
            // no lines.
            gminy.zRejestru(QString());
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) linie.append(linia(p, s.wiersz, gminy));
                },
                Odmiany{.probki = false});
        },
        [&] { DopiszLinie(linie); }, ogon);
}
}  // namespace

void StatusDataWyniku(const Uklad& u, const Zadanie& z) {
    // For this district NazPIW carries the address of the herd seat; for the others it carries the
    // district's code and name joined by a hyphen, the same text on every line.
    const bool adres = z.kodPiw == QLatin1String("1204");
    const QString powiat = z.swinie.f.powiat + u'-' + z.tekstPowiatu;
    LiniaNaSiedzibe(u, z, [&](const PartiaMiesiaca& p, const sql::Row& s, GminyStad& gminy) {
        QVariantMap l{{QStringLiteral("Partia"), p.wiersz.value(QStringLiteral("Partia"))},
                      {QStringLiteral("NazPIW"), adres ? AdresSiedziby(s) : powiat},
                      {QStringLiteral("Status"), s.value(QStringLiteral("Status"))},
                      {QStringLiteral("NRGOSPOD"), s.value(QStringLiteral("NrGospod"))},
                      {QStringLiteral("Wlasciciel"), s.value(QStringLiteral("Wlasciciel"))}};
        // The column named after the locality receives the commune found in the register. For a
        // herd number the register does not give, the key is left out of the line.
        if (const auto gmina = gminy.zRejestru(s.text(QStringLiteral("NrGospod")))) l.insert(QStringLiteral("MIEJSCOWOSCPOBR"), *gmina);
        // A batch with its results is dated by its sampling (a batch still waiting for them
        // is not dated).
        if (!p.wiersz.value(QStringLiteral("DataWyniki")).isNull()) Kopiuj(l, p.wiersz, {{"DataPobr", "DataPobr"}});
        return l;
    });
}

// --- Herd-seat history ----------------------------------------------------------------------

bool HistoriaOdRoku(const Zadanie& z) {
    // The first test refuses a text that RokHistorii does not accept as the year to go back to.
    // The second demands unfiltered choices, because the second pass of HistoriaSiedzib reads the
    // batches without the window's conditions; dates from outside a chosen round or status would
    // otherwise join the filtered ones.
    if (!RokHistorii(z.rokTekst)) {
        PokazInfo(QStringLiteral("Wybierz prawidłowy rok do którego ma sięgać historia!"), QStringLiteral("INFORMACJA"));
        return false;
    }
    const auto wszystkie = [](const QString& t) { return t.toUpper() == QLatin1String("WSZYSTKIE"); };
    // "All" is an empty text for the round, but the word itself for the other three choices,
    // compared here without regard to letter case.
    if (!z.swinie.runda.isEmpty() || !wszystkie(z.swinie.status) || !wszystkie(z.swinie.rodzaj) || !wszystkie(z.swinie.platne)) {
        PokazInfo(QStringLiteral("Dla zaznaczonego zestawienia: \rPróbkobranie, Status stada, Rodzaj stada, Badania\rmuszą być "
                                 "ustawione na 'wszystkie'\rPopraw!"),
                  QStringLiteral("INFORMACJA"));
        return false;
    }
    return true;
}

namespace {
// The herd seats of the batches read, each merged into its herd number's line with the
// batch's date in the batch's column (a batch of no column adds no date).
void ScalPartie(HistoriaStad& historia, const QList<PartiaMiesiaca>& partie, const KolumnaHistorii& kolumna) {
    // A column of 0 or less hands scal an invalid date and no columns: the herd still gets its
    // line, without a date from this batch. A null DataPobr has the same effect.
    for (const PartiaMiesiaca& p : partie) {
        const int k = kolumna(p.wiersz);
        const QVariant data = p.wiersz.value(QStringLiteral("DataPobr"));
        const QDate d = data.isNull() ? QDate() : DataZWartosci(data);
        for (const SiedzibaMiesiaca& s : p.siedziby)
            historia.scal(s.wiersz, p.wiersz.value(QStringLiteral("LEKARZ")), k > 0 ? d : QDate(), k > 0 ? QList<int>{k} : QList<int>{});
    }
}
}  // namespace

// Works in two passes. The first finds the herds through the window's period and conditions and
// gives them their lines; the second adds the dates of those herds from the unfiltered batches of
// the years back to the chosen one. With 2021 chosen and 2023 as the working year, the months of
// 2023 are kept in memory during the first pass, and 2021 to 2022 are read from their files
// afterwards.
void HistoriaSiedzib(const Uklad& u, const Zadanie& z, const QString& kolumnaPartii, const KolumnaHistorii& kolumna,
                     const PrzedDopisaniem& przed) {
    HistoriaStad historia;
    // What the second pass reads of a month: its batches and herd seats (or the error
    // reading them raised, raised again where the pass reaches that month).
    struct Odczyt {
        QList<sql::Row> partie, siedziby;
        std::exception_ptr blad;
    };
    // An error here is stored instead of thrown, so that the first pass can still finish finding
    // herds in the later months. dopisz raises it when the second pass comes to this month.
    const auto czytaj = [&](const sql::Database& baza) {
        Odczyt o;
        try {
            o.partie = Wiersze(baza, QStringLiteral("PARTIA"), {},
                               {QStringLiteral("Partia"), QStringLiteral("DataPobr"), kolumnaPartii, QStringLiteral("LEKARZ")});
            o.siedziby = Wiersze(baza, QStringLiteral("PARTIAG"), {},
                                 {QStringLiteral("Partia"), QStringLiteral("NrGospod"), QStringLiteral("Wlasciciel"),
                                  QStringLiteral("MiejscowoscPobr"), QStringLiteral("NrPosesja")});
        } catch (...) {
            o.blad = std::current_exception();
        }
        return o;
    };
    // The dates of a month's herd seats whose herd numbers the first pass found.
    const auto dopisz = [&](const Odczyt& o) {
        // Thrown before anything of this month is merged: the dates of the months before it stay,
        // and those after it are not added.
        if (o.blad) std::rethrow_exception(o.blad);
        QHash<qint64, sql::Row> partie;
        // When a batch number occurs twice, the first row stored is used, as in PierwszePoKluczu.
        for (const sql::Row& p : o.partie)
            if (!partie.contains(Id(p, QStringLiteral("Partia")))) partie.insert(Id(p, QStringLiteral("Partia")), p);
        for (const sql::Row& s : o.siedziby) {
            const QString nr = s.text(QStringLiteral("NrGospod"));
            // scal would create a line for an unknown herd number; this test confines the second
            // pass to herds the first one found.
            if (!historia.ma(nr)) continue;
            const auto ip = partie.constFind(Id(s, QStringLiteral("Partia")));
            if (ip == partie.cend() || ip->value(QStringLiteral("DataPobr")).isNull()) continue;
            const int k = kolumna(*ip);
            // scal indexes its slots by k - 1, so a batch of no column has to be left out before
            // the merge.
            if (k <= 0) continue;
            const QDate d = DataZWartosci(ip->value(QStringLiteral("DataPobr")));
            // Runs before the merge, so the callback sees the herd's dates as they stood without
            // d, and may still change them through ustaw.
            if (przed) przed(historia, nr, k, d);
            // A working-year date that the first pass has already listed is met again here; scal
            // finds its text in the column's list and does not repeat it.
            historia.scal(s, ip->value(QStringLiteral("LEKARZ")), d, {k});
        }
    };
    Buduj(
        [&] {
            // The years back to the chosen one add the dates of the herd numbers found,
            // whatever the filters. The working year's months are read for that in the
            // first walk too, so that each of its files is opened once.
            const auto od = CalkowitaFiltru(z.rokTekst);
            const int odRoku = od.value_or(0);
            const int rok = z.dataRobocza.year();
            const bool wstecz = od && odRoku <= rok;
            QList<Odczyt> rokRoboczy;
            db::PrzejdzRok(u.prefiks, z.kodPiw, rok, [&](const sql::Database& baza, const QDate&) {
                ScalPartie(historia, CzytajPartie(baza, u, z.od, z.do_, z.warunki, Odmiany{.probki = false}), kolumna);
                if (wstecz) rokRoboczy << czytaj(baza);
            });
            if (!wstecz) return;
            // Waits until the whole working year has been walked. A herd first found in June would
            // otherwise miss its January date, because dopisz skips herd numbers that have no line
            // yet.
            for (const Odczyt& o : rokRoboczy) dopisz(o);
            // The older years come after the working one, so their dates stand later in the lists
            // and, unless the callback changes it, do not replace a first date already set.
            db::PrzejdzMiesiace(u.prefiks, z.kodPiw, odRoku, rok - 1,
                                [&](const sql::Database& baza, const QDate&) { dopisz(czytaj(baza)); });
        },
        [&] { historia.zapisz(bazaRobocza()); });
}

// A single pass: the window's conditions apply in every year read, and only the date test is
// dropped, since the span of years takes its place. A year text that gives no number counts as 0;
// the option made by OpcjaHistoriaSiedzibyLata asks for the year test before the builder runs.
void HistoriaSiedzibAll(const Uklad& u, const Zadanie& z, const KolumnaHistorii& kolumna) {
    HistoriaStad historia;
    Buduj(
        [&] {
            db::PrzejdzMiesiace(u.prefiks, z.kodPiw, CalkowitaFiltru(z.rokOdTekst).value_or(0), CalkowitaFiltru(z.rokDoTekst).value_or(0), [&](const sql::Database& baza, const QDate&) {
                ScalPartie(historia, CzytajPartie(baza, u, z.od, z.do_, z.warunki, Odmiany{.probki = false, .bezOkresu = true}), kolumna);
            });
        },
        [&] { historia.zapisz(bazaRobocza()); });
}

// --- Collective report ------------------------------------------------------------------

void CzyscTabeleZbiorczySwin() { CzyscTabeleZbiorcze(6); }

// Returns false after an error, as Buduj does, so a caller can tell a complete count from a broken
// one. The group numbers in gr.grupy index the four herd sets, so they have to be 0 to 3.
bool Zbiorczy(const Uklad& u, const Zadanie& z, const GrupyZbiorcze& gr) {
    static const QStringList zbiorStad{QStringLiteral("StadoTMP"), QStringLiteral("Stado2TMP"), QStringLiteral("Stado3TMP"),
                                       QStringLiteral("Stado4TMP")};
    // One walk gathers the samples of every name in walk order; they are then counted name
    // after name in the calling order (a group's names one after another), each group
    // reading the herd set an earlier group completed.
    struct Probka {
        int nazwa;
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
        bazaRobocza().transaction([&] {
            powiaty.zapisz(bazaRobocza());
            for (ZbiorLiczacy& st : stada) st.zapisz(bazaRobocza());
            zwierzeta.zapisz(bazaRobocza());
        });
    };
    return Buduj(
        [&] {
            // Three names give IN (?,?,?), and the values follow in the same order. Batches of
            // other names are thus not read from the database at all.
            Filtr wNazwach{Database::q(gr.kolumna) + QStringLiteral(" IN (") + QStringList(gr.nazwy.size(), QStringLiteral("?")).join(u',') +
                               u')',
                           {}};
            for (const QString& n : gr.nazwy) wNazwach.parametry << n;
            QStringList kolumny = gr.kolumnyProbek;
            // The ear tag is needed for counting animals, whatever the caller asks for. An empty
            // list would become a list of this one column, so gr.kolumnyProbek has to name the
            // columns that gr.klasa reads.
            if (!kolumny.contains(QStringLiteral("NrKolczyka"))) kolumny << QStringLiteral("NrKolczyka");
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    const QString tekst = p.wiersz.text(gr.kolumna);
                    int n = -1;  // the database compares the name as it compares texts
                    // Stops at the first equal name, so a name listed twice in gr.nazwy would
                    // gather its samples under the first place.
                    for (int i = 0; i < gr.nazwy.size() && n < 0; ++i)
                        if (gr.nazwy[i].compare(tekst, Qt::CaseInsensitive) == 0) n = i;
                    if (n < 0) return;
                    const QString piw = p.wiersz.text(QStringLiteral("Powiat"));
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        const QString nr = s.wiersz.text(QStringLiteral("NrGospod"));
                        // The result class is worked out now, while the sample row is at hand;
                        // only the few values needed for counting are kept.
                        for (const sql::Row& pr : s.probki) probki.append({n, piw, nr, pr.text(QStringLiteral("NrKolczyka")), gr.klasa(pr)});
                    }
                },
                Odmiany{.partia = wNazwach, .kolumnyProbek = kolumny});
            powiaty.wczytaj(bazaRobocza());
            for (ZbiorLiczacy& st : stada) st.wczytaj(bazaRobocza());
            zwierzeta.wczytaj(bazaRobocza());
            static const char* const klasy[] = {"IlDod", "IlWat", "IlUjem", "IlInne"};
            // The whole list is gone through once per name, in the order of gr.nazwy. The names of
            // a group that another one refers to through wczesniejsze have to stand before it, or
            // its herd set would still be incomplete when read.
            for (int n = 0; n < gr.nazwy.size(); ++n) {
                const int g = gr.grupy[n];
                const int w = gr.wczesniejsze[g];
                // The first group's columns carry no number. Group index 1 gives the suffix "2",
                // so its columns are IlProbek2, IlStad2 and IlDod2, and wPoprzednich becomes
                // IlStad2w1.
                const QString sufiks = g == 0 ? QString() : QString::number(g + 1);
                const QString wPoprzednich = QStringLiteral("IlStad%1w%2").arg(g + 1).arg(g);
                for (const Probka& pr : probki) {
                    if (pr.nazwa != n) continue;
                    const int i = powiaty.wiersz(pr.piw, {{QStringLiteral("NazPIW"), miasta(pr.piw)}});
                    powiaty.dodaj(i, QStringLiteral("IlProbek") + sufiks);
                    if (w >= 0 && stada[w].ma(pr.nrGospod)) powiaty.dodaj(i, wPoprzednich);
                    // The herd set is common to all districts: a herd counts once in the group, in
                    // the district of its first sample.
                    if (stada[g].dodaj(pr.nrGospod)) powiaty.dodaj(i, QStringLiteral("IlStad") + sufiks);
                    // In the first group an identifying ear tag counts once and a sample without
                    // such a tag counts each time; in later groups every sample counts. One tag on
                    // three samples gives IlProbek 3 and IlZwierzat 1 in the first group, but 3
                    // and 3 in the second. The short circuit keeps the later groups' tags out of
                    // ZwierzeTMP.
                    if (g > 0 || !KolczykIdentyfikujacy(pr.kolczyk) || zwierzeta.dodaj(pr.kolczyk))
                        powiaty.dodaj(i, QStringLiteral("IlZwierzat") + sufiks);
                    // A negative class leaves the sample among the samples and animals without
                    // putting it under a result. Other values must stay within 0 to 3, the places
                    // of klasy.
                    if (pr.klasa >= 0) powiaty.dodaj(i, QString::fromLatin1(klasy[pr.klasa]) + sufiks);
                }
            }
        },
        zapis);
}

// --- Positive and doubtful detail ----------------------------------------------------------

void SzczegolDodWat(const Uklad& u, const Zadanie& z, const QStringList& kolumny, const KoniecSzczegolu& koniec) {
    QList<QVariantMap> linie;
    Miasta miasta;
    Buduj(
        [&] {
            db::PrzejdzRok(u.prefiks, z.kodPiw, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
                QVariantList p;
                QStringList lub;
                for (const QString& k : kolumny) {
                    // Two result columns A and B give A = ? OR A = ? OR B = ? OR B = ?, with four
                    // values. At least one column is needed, as the brackets would otherwise be
                    // empty. They keep the alternatives together when the window's sample
                    // conditions are joined on.
                    lub << QStringLiteral("%1 = ? OR %1 = ?").arg(Database::q(k));
                    p << QStringLiteral("dodatni") << QStringLiteral("wątpliwy");
                }
                const auto probki = baza.select(QStringLiteral("SELECT * FROM BADANIE WHERE (") + lub.join(QStringLiteral(" OR ")) +
                                                    u')' + Dolacz(z.warunki.probka, p) + QStringLiteral(" ORDER BY ") + baza.id(),
                                                p);
                // A month without such a result needs neither its herd seats nor its batches, so
                // two readings are spared.
                if (probki.isEmpty()) return;
                // The samples are already at hand, so only the way up to the herd seat and batch
                // is read.
                const Powiazania pw = CzytajPowiazania(baza, u, z.od, z.do_, z.warunki, false);
                for (const sql::Row& pr : probki) {
                    sql::Row s, pa;
                    // The statement above applied the sample conditions only. The batch
                    // conditions, the herd-seat conditions and the period take effect here: a
                    // sample whose link was filtered out gets no line.
                    if (!pw.siedzibaIPartia(Id(pr, QStringLiteral("PartiaG")), s, pa)) continue;
                    QVariantMap l;
                    // In each pair the report column comes first and the source column second, so
                    // PIW is filled from the batch's Powiat.
                    Kopiuj(l, pa, {{"Partia", "Partia"}, {"PIW", "Powiat"}});
                    l.insert(QStringLiteral("NazPIW"), miasta(pa.text(QStringLiteral("Powiat"))));
                    Kopiuj(l, pa, {{"LECZNICA", "LECZNICA"}, {"LEKARZ", "LEKARZ"}, {"DataRozpBad", "DataPobr"}});
                    Kopiuj(l, s, {{"NRGOSPOD", "NrGospod"}, {"Wlasciciel", "Wlasciciel"}, {"MIEJSCOWOSCPOBR", "MiejscowoscPobr"},
                                  {"NrPosesja", "NrPosesja"}, {"UwagiPartiaG", "Uwagi"}});
                    Kopiuj(l, pr, {{"NrProbki", "NrProbki"}, {"NrKolczyka", "NrKolczyka"}, {"Gatunek", "Gatunek"},
                                   {"Plec", "Plec"}, {"Wiek", "Wiek"}, {"WiekTyp", "WiekTyp"}, {"UwagiBadanie", "Uwagi"}});
                    KopiujWiek(l, pr);
                    // Called last, so the programme's own columns are added to a finished line and
                    // can replace what was set above.
                    koniec(l, pr, pa);
                    linie.append(l);
                }
            });
        },
        [&] { DopiszLinie(linie); });
}

// Counts the herds of the detail lines, so it has to run after those lines are in SerWynik. Herds
// already in StadoTMP are not counted, and the new ones are stored there: calling it again on the
// same lines gives 0.
int StadaWSzczegole() {
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    stada.wczytaj(bazaRobocza());
    int n = 0;
    for (const sql::Row& w : bazaRobocza().select(QStringLiteral("SELECT NRGOSPOD FROM SerWynik ORDER BY ") + bazaRobocza().id()))
        if (stada.dodaj(w.value(0).toString())) ++n;
    bazaRobocza().transaction([&] { stada.zapisz(bazaRobocza()); });
    return n;
}

// --- Samples by sex -------------------------------------------------------------------------

void IloscPlec(const Uklad& u, const Zadanie& z) {
    // The work table is used under borrowed column names: Gatunek holds the sex as the row's
    // label, and Przedzial1 the number of samples.
    TabelaLicznikow plci(QStringLiteral("ZbadanoWiek"), QStringLiteral("Gatunek"));
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    QHash<QString, qint64> n;
    bool koniec = false;
    Buduj(
        [&] {
            plci.wczytaj(bazaRobocza());
            stada.wczytaj(bazaRobocza());
            PrzejdzPartie(u, z, [&](const PartiaMiesiaca& p) {
                for (const SiedzibaMiesiaca& s : p.siedziby) {
                    if (s.probki.isEmpty()) continue;
                    // A herd adds one to IloscStad and its Ogolem to IloscZwierzat at its first
                    // sampled seat; later seats of it still add their samples to the rows by sex.
                    if (stada.dodaj(s.wiersz.text(QStringLiteral("NrGospod")))) {
                        ++n[QStringLiteral("IloscStad")];
                        n[QStringLiteral("IloscZwierzat")] += Liczba(s.wiersz, QStringLiteral("Ogolem"));
                    }
                    // Samples without a sex share one row with an empty label.
                    for (const sql::Row& pr : s.probki) plci.dodaj(plci.wiersz(pr.text(QStringLiteral("Plec"))), QStringLiteral("Przedzial1"));
                }
            });
            // As in IloscStadSwin, the herd totals are written only for a completed walk, while
            // the rows by sex are written also after an error.
            koniec = true;
        },
        [&] {
            bazaRobocza().transaction([&] {
                plci.zapisz(bazaRobocza());
                stada.zapisz(bazaRobocza());
                if (koniec) DodajDoPierwszegoWiersza(QStringLiteral("GRIloscStad"), n);
            });
        });
}

// --- Missing results --------------------------------------------------------------------------

void WynikBrak(const Uklad& u, const Zadanie& z, const Filtr& braki, const KoniecBraku& koniec) {
    // Starts from the samples that meet braki and goes up to their batches, giving one line per
    // batch: thirty such samples in one batch make a single line.
    QList<QVariantMap> linie;
    QSet<QPair<qint64, QDate>> zapisane;  // a batch is known by its number and date in the year
    Buduj(
        [&] {
            db::PrzejdzRok(u.prefiks, z.kodPiw, z.dataRobocza.year(), [&](const sql::Database& baza, const QDate&) {
                // Only the herd-seat link is read, as the samples serve merely to find their
                // batches.
                const auto probki = Wiersze(baza, QStringLiteral("BADANIE"), braki, {QStringLiteral("PartiaG")});
                if (probki.isEmpty()) return;
                // Every batch of the period counts, whatever the window's filters.
                const Powiazania pw = CzytajPowiazania(baza, u, z.od, z.do_, Warunki{}, false);
                for (const sql::Row& w : probki) {
                    sql::Row s, p;
                    if (!pw.siedzibaIPartia(Id(w, QStringLiteral("PartiaG")), s, p)) continue;
                    const QDate data = DataZWartosci(p.value(QStringLiteral("DataPobr")));
                    // Batch number and sampling date together make the key, so the same number
                    // with another date gets its own line.
                    const auto klucz = qMakePair(Id(p, QStringLiteral("Partia")), data);
                    if (zapisane.contains(klucz)) continue;
                    zapisane.insert(klucz);
                    // W1 holds the month of the sampling as two digits, "03" for March.
                    QVariantMap l{{QStringLiteral("Partia"), p.value(QStringLiteral("Partia"))},
                                  {QStringLiteral("IlProbek"), p.text(QStringLiteral("IlProbek"))},
                                  {QStringLiteral("DataRozpBad"), data},
                                  {QStringLiteral("W1"), data.toString(QStringLiteral("MM"))}};
                    koniec(l, p);
                    linie.append(l);
                }
            });
        },
        [&] { DopiszLinie(linie); });
}

// --- Status per herd seat -------------------------------------------------------------------

void StatusSiedziba(const Uklad& u, const Zadanie& z, const SlowoPartii& slowo) {
    // Makes a line per herd seat without removing repeats: a herd present in two batches is listed
    // twice, each time with that batch's date and status. The programme's own word on the batch
    // comes from slowo and goes into UwagiPartia.
    QList<QVariantMap> linie;
    Buduj(
        [&] {
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        QVariantMap l{{QStringLiteral("Partia"), p.wiersz.value(QStringLiteral("Partia"))},
                                      {QStringLiteral("Status"), s.wiersz.value(QStringLiteral("Status"))},
                                      {QStringLiteral("NRGOSPOD"), s.wiersz.value(QStringLiteral("NrGospod"))},
                                      {QStringLiteral("LEKARZ"), p.wiersz.value(QStringLiteral("LEKARZ"))},
                                      {QStringLiteral("UwagiPartia"), slowo(p.wiersz)}};
                        // NrProbki carries the number of samples here, not a sample's number. For
                        // a seat without samples the key is left out, so no 0 is written.
                        if (!s.probki.isEmpty()) l.insert(QStringLiteral("NrProbki"), s.probki.size());
                        Kopiuj(l, p.wiersz, {{"DataPobr", "DataPobr"}});
                        linie.append(l);
                    }
                },
                Odmiany{.kolumnyProbek = {QStringLiteral("NrProbki")}});
        },
        [&] { DopiszLinie(linie); });
}

// --- Herds by status and by suspension reason -----------------------------------------------

void IloscWgKategorii(const Uklad& u, const Zadanie& z, const QString& kolumna, const QString& pusta, const Filtr& siedziby) {
    // Counts a herd once per category: Przedzial1 takes the herds and Przedzial2 their animals. A
    // herd met twice under one status with 50 and 60 animals, then under another with 60, gives 1
    // and 50 in the first row, 1 and 60 in the second.
    TabelaLicznikow kategorie(QStringLiteral("ZbadanoWiek"), QStringLiteral("Gatunek"));
    ZbiorLiczacy pary(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"), QStringLiteral("Status"));
    Buduj(
        [&] {
            kategorie.wczytaj(bazaRobocza());
            pary.wczytaj(bazaRobocza());
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        // A month file without the column is treated like one with an empty value,
                        // so its herds are still counted.
                        const QString kategoria = s.wiersz.has(kolumna) ? s.wiersz.text(kolumna) : QString();
                        // The pair keeps the category as stored; pusta only replaces an empty one
                        // as the row's label on the next line.
                        if (!pary.dodaj(s.wiersz.text(QStringLiteral("NrGospod")), kategoria)) continue;
                        const int i = kategorie.wiersz(kategoria.isEmpty() ? pusta : kategoria);
                        kategorie.dodaj(i, QStringLiteral("Przedzial1"));
                        kategorie.dodaj(i, QStringLiteral("Przedzial2"), Liczba(s.wiersz, QStringLiteral("Ogolem")));
                    }
                },
                Odmiany{.siedziba = siedziby, .probki = false});
        },
        [&] {
            bazaRobocza().transaction([&] {
                kategorie.zapisz(bazaRobocza());
                pary.zapisz(bazaRobocza());
            });
        });
}

// Puts the known statuses in place before the builder runs, so they keep this order and a status
// without herds has its row too. IloscWgKategorii loads the rows and counts into them by their
// label.
void SiejStatusy() {
    QList<QVariantMap> w;
    for (const QString& st : wspolne::StatusyStadaSwin()) w.append({{QStringLiteral("Gatunek"), st}});
    bazaRobocza().insertAll(QStringLiteral("ZbadanoWiek"), w);
}

// Divides the suspended herds by reason. The seat filter admits one status only, and herds without
// a reason share the row with the empty label.
void Zawieszone(const Uklad& u, const Zadanie& z) {
    IloscWgKategorii(u, z, QStringLiteral("StatusPowod"), QString(),
                     Filtr{Database::q(QStringLiteral("Status")) + QStringLiteral(" = ?"), {QStringLiteral("stado zawieszone")}});
}


// --- Samples by herd type and size ----------------------------------------------------------

void PopulacjaPTZ(const Uklad& u, const Zadanie& z, const KolumnaPartii& kolumnaPartii) {
    // Counts into the rows seeded by SiejBloki, found through the Przedzial key; znajdz reports a
    // missing row as -1 and does not make one, so the seeding has to come first.
    TabelaLicznikow przedzialy(QStringLiteral("ZbadanoWiek"), QStringLiteral("Przedzial"));
    Buduj(
        [&] {
            przedzialy.wczytaj(bazaRobocza());
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    // A batch of no column: its samples count nowhere, and the other batches
                    // are counted all the same.
                    const QString kolumna = kolumnaPartii(p.wiersz);
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        // The range is chosen by the size of the whole herd (Ogolem), while the
                        // number added further down is that of its samples.
                        const int granica = DolnaGranica(Liczba(s.wiersz, QStringLiteral("Ogolem")));
                        const QString litera = LiteraRodzaju(s.wiersz.text(QStringLiteral("Rodzaj")));
                        if (litera.isEmpty()) ZlyRodzaj(p.wiersz);
                        // Letter T with a lower limit of 100 looks up "T100". An unknown type or a
                        // limit of 0 gives no key, hence -1 without a search.
                        const int i = litera.isEmpty() || granica == 0 ? -1 : przedzialy.znajdz(litera + QString::number(granica));
                        // An unknown type shows two messages, the one naming the batch and this
                        // one; the seat is then passed over and the walk goes on.
                        if (i < 0) {
                            PokazInfo(BrakPrzedzialu, wspolne::Informacja);
                            continue;
                        }
                        if (!s.probki.isEmpty() && !kolumna.isEmpty()) przedzialy.dodaj(i, kolumna, s.probki.size());
                    }
                },
                Odmiany{.kolumnyProbek = {QStringLiteral("NrProbki")}});
        },
        [&] { bazaRobocza().transaction([&] { przedzialy.zapisz(bazaRobocza()); }); });
}


// --- Communes --------------------------------------------------------------------------------

namespace {
// The commune reports' error tail: an outdated month file (a column missing) says how to
// update it; any other error says the report is incomplete, with its number.
void NiepelnyRaport(const Blad& b) {
    // A missing column is recognised by the error's number alone. In either case the text calls
    // the report incomplete, which fits OpcjaGminy: it prints what was gathered.
    if (b.numer == nr::BrakElementu)
        PokazOstrzezenie(QStringLiteral("Posiadasz zdezaktualizowaną bazę danych!\rRaport jest niepełny!\rPrzed ponownym "
                                        "wykonaniem zestawienia uruchom w menu głównym programu menu Narzędzia -> "
                                        "Aktualizacja struktury bazy danych"),
                         QStringLiteral("OSTRZEŻENIE"));
    else
        PokazKomunikat(QStringLiteral("Błąd! Raport jest niepełny!") + NumerIOpis(b, u"-"), QString(),
                       msg::Icon::Information);
}
}  // namespace

// Each herd seat of each batch becomes a line, so a herd sampled in two batches appears twice,
// with the head counts of both. Nothing is added up here.
void GminaMiejscowosc(const Uklad& u, const Zadanie& z) {
    LiniaNaSiedzibe(
        u, z,
        [](const PartiaMiesiaca& p, const sql::Row& s, GminyStad& gminy) {
            QVariantMap l{{QStringLiteral("Partia"), p.wiersz.value(QStringLiteral("Partia"))},
                          {QStringLiteral("GMINA"), gminy.gminaSiedziby(s)}};
            Kopiuj(l, s, {{"MIEJSCOWOSCPOBR", "MiejscowoscPobr"}, {"NRGOSPOD", "NrGospod"}, {"Wlasciciel", "Wlasciciel"},
                          {"Ogolem", "Ogolem"}, {"Loch", "Loch"}, {"Knurow", "Knurow"}, {"Tucznikow", "Tucznikow"},
                          {"Prosiat", "Prosiat"}, {"Warchlakow", "Warchlakow"}});
            Kopiuj(l, p.wiersz, {{"DataPobr", "DataPobr"}});
            return l;
        },
        NiepelnyRaport);
}

void GminaRodzajStada(const Uklad& u, const Zadanie& z) {
    // SerWynik serves here as a table of counters, one row per commune, and not as a list of lines
    // as in GminaMiejscowosc.
    TabelaLicznikow gminyTab(QStringLiteral("SerWynik"), QStringLiteral("GMINA"));
    GminyStad gminy(z.kodPiw, z.dataRobocza.year());
    const QString powiat = z.swinie.f.powiat + u'-' + z.tekstPowiatu;
    // The second word is the stem of two columns: "zarodowe" counts into ZarodoweStad and
    // ZarodoweZwierzat. A new type needs both columns in SerWynik.
    static const std::pair<const char*, const char*> rodzaje[] = {
        {"zarodowe", "Zarodowe"}, {"o pełnym cyklu produkcji", "Opelnym"}, {"tuczarnia", "Tuczarnie"}};
    Buduj(
        [&] {
            // Reaches the herd register before the month files, as LiniaNaSiedzibe does, so a
            // failure there comes before any counting.
            gminy.zRejestru(QString());
            gminyTab.wczytaj(bazaRobocza());
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        // The commune's row is taken before the type is known, so a commune whose
                        // herds are all of another type still gets a row, with its district's
                        // name. Seats are counted as they come: a herd in two batches counts
                        // twice.
                        const int i = gminyTab.wiersz(gminy.gminaSiedziby(s.wiersz), {{QStringLiteral("NazPIW"), powiat}});
                        const QString rodzaj = s.wiersz.text(QStringLiteral("Rodzaj"));
                        bool znany = false;
                        for (const auto& [nazwa, kolumna] : rodzaje) {
                            // The names contain Polish letters, so the literals are decoded as
                            // UTF-8; the column stems are plain Latin letters.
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
        [&] { bazaRobocza().transaction([&] { gminyTab.zapisz(bazaRobocza()); }); }, NiepelnyRaport);
}


// --- Herds by size range ----------------------------------------------------------------------

void WgPrzedzialow(const Uklad& u, const Zadanie& z, const RozmiarStada& rozmiar, bool ogolem) {
    // Places each herd in one row by its size. The callback chooses the column to count in and the
    // size to judge by; an empty column name means that the herd cannot be placed.
    TabelaLicznikow przedzialy(QStringLiteral("ZbadanoWiek"), QStringLiteral("Przedzial1"));
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    Buduj(
        [&] {
            przedzialy.wczytaj(bazaRobocza());
            stada.wczytaj(bazaRobocza());
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        // The herd is entered before its size is judged: if its first seat finds
                        // no range, a later seat of it is not tried, and the message appears once
                        // per herd.
                        if (!stada.dodaj(s.wiersz.text(QStringLiteral("NrGospod")))) continue;
                        const auto [kolumna, n] = rozmiar(p, s.wiersz);
                        const int granica = DolnaGranica(n);
                        // The rows are found by their lower limit in Przedzial1, written there by
                        // SiejPrzedzialy. Without that seeding every herd would end with the
                        // message below.
                        const int i = kolumna.isEmpty() || granica == 0 ? -1 : przedzialy.znajdz(granica);
                        if (i < 0) {
                            PokazInfo(BrakPrzedzialu, wspolne::Informacja);
                            continue;
                        }
                        // One herd goes into the callback's column; when ogolem is set, its
                        // animals are also added to the column Ogolem of the same row.
                        przedzialy.dodaj(i, kolumna);
                        if (ogolem) przedzialy.dodaj(i, QStringLiteral("Ogolem"), n);
                    }
                },
                Odmiany{.probki = false});
        },
        [&] {
            bazaRobocza().transaction([&] {
                przedzialy.zapisz(bazaRobocza());
                stada.zapisz(bazaRobocza());
            });
        });
}

// Przedzial1 holds the range's lower limit, which WgPrzedzialow uses as the key. Counts therefore
// have to go to other columns, as LiczbaStad (Przedzial2, Przedzial3) and IloscPopulacja
// (Przedzial3) do.
void SiejPrzedzialy() {
    // The old rows have to go before the insertion, otherwise the ranges would stand twice in the
    // table; the herd set is emptied so that the herds count anew.
    Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("StadoTMP")}});
    QList<QVariantMap> w;
    for (const PrzedzialStada& p : PrzedzialyStad())
        w.append({{QStringLiteral("Gatunek"), p.etykieta}, {QStringLiteral("Przedzial1"), p.od}});
    bazaRobocza().insertAll(QStringLiteral("ZbadanoWiek"), w);
}



// Writes a block per herd type: a heading row without a key, then a row per size range. Type
// letter P and a range starting at 50 make the key "P50", the form PopulacjaPTZ looks up.
void SiejBloki() {
    Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("StadoTMP")}});
    QList<QVariantMap> w;
    for (const RodzajStada& r : RodzajeStadSwin()) {
        w.append({{QStringLiteral("Gatunek"), r.blok}});
        for (const PrzedzialStada& p : PrzedzialyStad())
            w.append({{QStringLiteral("Gatunek"), p.etykietaBloku}, {QStringLiteral("Przedzial"), r.litera + QString::number(p.od)}});
    }
    bazaRobocza().insertAll(QStringLiteral("ZbadanoWiek"), w);
}

// Types P and Z share Przedzial2 and are judged by the size the callback works out; type T goes to
// Przedzial3 and is judged by its Tucznikow. A herd counts once, under the type of its first seat.
void LiczbaStad(const Uklad& u, const Zadanie& z, const std::function<qint64(const sql::Row&)>& zarodowa) {
    WgPrzedzialow(
        u, z,
        [&](const PartiaMiesiaca& p, const sql::Row& s) -> std::pair<QString, qint64> {
            const QString litera = LiteraRodzaju(s.text(QStringLiteral("Rodzaj")));
            if (litera == QLatin1String("P") || litera == QLatin1String("Z")) return {QStringLiteral("Przedzial2"), zarodowa(s)};
            if (litera == QLatin1String("T")) return {QStringLiteral("Przedzial3"), Liczba(s, QStringLiteral("Tucznikow"))};
            // The empty column name makes WgPrzedzialow skip the herd, after its own message has
            // followed this one.
            ZlyRodzaj(p.wiersz);
            return {QString(), 0};
        },
        false);
}

// --- Population by size range and by animal class ---------------------------------------

void IloscPopulacja(const Uklad& u, const Zadanie& z) {
    // All types go into one column and are judged by Ogolem. The last argument also adds up the
    // animals, so a herd of 120 raises Przedzial3 by 1 and Ogolem by 120 in its range's row.
    WgPrzedzialow(
        u, z, [](const PartiaMiesiaca&, const sql::Row& s) { return std::make_pair(QStringLiteral("Przedzial3"), Liczba(s, QStringLiteral("Ogolem"))); },
        true);
}

// --- Population by animal class and by herd type -----------------------------------------

namespace {
// Pairs the row label with the PARTIAG column that is added up under it. The order here is the
// order of the seeded rows, and PopulacjaPlec goes through exactly five entries, so its loop has
// to follow a change of length.
const std::pair<const char*, const char*> Klasy[] = {
    {"Tuczników", "Tucznikow"}, {"Loch", "Loch"}, {"Knurów", "Knurow"}, {"Prosiąt", "Prosiat"}, {"Warchlaków", "Warchlakow"}};

}  // namespace

// The population by class has no herd totals: with GRIloscStad empty its template leaves
// their line out (the third header line "Suppress" says so too).
void SiejKlasy() {
    Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("GRIloscStad")}});
    QList<QVariantMap> w;
    for (const auto& [etykieta, kolumna] : Klasy) w.append({{QStringLiteral("Gatunek"), QString::fromUtf8(etykieta)}});
    // PopulacjaPlec searches for these same labels and raises an error when one is absent, so this
    // insertion has to precede it.
    bazaRobocza().insertAll(QStringLiteral("ZbadanoWiek"), w);
}

void PopulacjaPlec(const Uklad& u, const Zadanie& z) {
    TabelaLicznikow klasy(QStringLiteral("ZbadanoWiek"), QStringLiteral("Gatunek"));
    Buduj(
        [&] {
            klasy.wczytaj(bazaRobocza());
            // The row numbers are looked up once, in the order of Klasy, so the walk can add by
            // position without searching again for each herd seat.
            QList<int> wiersze;
            for (const auto& [etykieta, kolumna] : Klasy) {
                wiersze << klasy.znajdz(QString::fromUtf8(etykieta));
                // A label that was not seeded stops the builder before the walk. The box shown is
                // chosen by the error's number, the one also used for a missing column.
                if (wiersze.last() < 0)
                    throw Blad(nr::BrakElementu, QStringLiteral("Brak wiersza: ") + QString::fromUtf8(etykieta));
            }
            PrzejdzPartie(
                u, z,
                [&](const PartiaMiesiaca& p) {
                    // Each herd seat adds its five head counts, without a set of herds already
                    // met: a herd read in two batches adds its animals twice.
                    for (const SiedzibaMiesiaca& s : p.siedziby)
                        for (int i = 0; i < 5; ++i)
                            klasy.dodaj(wiersze[i], QStringLiteral("Przedzial1"), Liczba(s.wiersz, QString::fromLatin1(Klasy[i].second)));
                },
                Odmiany{.probki = false});
        },
        [&] { bazaRobocza().transaction([&] { klasy.zapisz(bazaRobocza()); }); });
}

// --- Catalogue rows ------------------------------------------------------------------------

Opcja OpcjaZawieszone(const QString& naglowek, BudowaRaportu budowa) {
    // The designated initializers have to follow the order of the fields in Opcja, as C++20
    // requires. The lambda copies the heading because the option is used after this function has
    // returned. The table is emptied and not seeded, so its rows are the reasons actually met; the
    // third heading line names them.
    return {.nazwa = QStringLiteral("OptZawieszone"),
            .naglowki = [naglowek](const Zadanie&) { return QStringList{naglowek, QString(), QStringLiteral("Powód zawieszenia stada")}; },
            .sprawdz = BezStatusu,
            .czyszczenie = [] { Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("StadoTMP")}}); },
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .rozliczane = {QStringLiteral("ZbadanoWiek")},
            .szablon = QStringLiteral("AujIloscStatus")};
}

// SiejBloki both empties and seeds, so it has to remain the emptying step of any option built on
// PopulacjaPTZ. The title joins the report's own text and the period by a carriage return.
Opcja OpcjaPopulacjaPTZ(const QString& tytul, BudowaRaportu budowa) {
    return {.nazwa = QStringLiteral("OptPopulacjaPTZ"),
            .bezNaglowkow = true,
            .czyszczenie = SiejBloki,
            .budowa = std::move(budowa),
            .tytul = [tytul](const Zadanie& z) { return tytul + u'\r' + TytulOkresu(z); },
            .rozliczane = {QStringLiteral("ZbadanoWiek")},
            .oproznianePo = {QStringLiteral("StadoTMP")},
            .szablon = QStringLiteral("AujIloscPopulacjaPTZ")};
}

// Relies on SiejPrzedzialy for the rows that LiczbaStad counts into. StadoTMP is emptied again
// after settling, as it served only to count a herd once.
Opcja OpcjaLiczbaStad(BudowaRaportu budowa) {
    return {.nazwa = QStringLiteral("OptLiczbaStad"),
            .bezNaglowkow = true,
            .czyszczenie = SiejPrzedzialy,
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .rozliczane = {QStringLiteral("ZbadanoWiek")},
            .oproznianePo = {QStringLiteral("StadoTMP")},
            .szablon = QStringLiteral("AujLiczbaStad")};
}

namespace {
// The common part of the two commune reports. drukPoBledzie lets a report broken off by an error
// still be printed, after NiepelnyRaport has told the user that it is incomplete.
Opcja OpcjaGminy(const QString& nazwa, const QString& naglowek, const QString& szablon, BudowaRaportu budowa) {
    return {.nazwa = nazwa,
            .naglowek = Staly(naglowek),
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .drukPoBledzie = true,
            .tytul = TytulOkresu,
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablon = szablon};
}
}  // namespace

// The symbol goes into the first heading line; the programme's builder is expected to fill
// SerWynik with a line per herd seat, as GminaMiejscowosc does.
Opcja OpcjaGminaMiejscowosc(const QString& symbol, BudowaRaportu budowa) {
    return OpcjaGminy(QStringLiteral("OptGminaMiejscowosc"),
                      QStringLiteral("RAPORT ILOŚCI ") + symbol + QStringLiteral(" - PODZIAŁ NA GMINĘ / MIEJSCOWOŚĆ"),
                      QStringLiteral("AujGminaMiejscowosc"), std::move(budowa));
}

// Differs from the option above in its heading and template, and in its builder: SerWynik gets one
// row per commune, as written by GminaRodzajStada.
Opcja OpcjaGminaRodzajStada(const QString& symbol, BudowaRaportu budowa) {
    return OpcjaGminy(QStringLiteral("OptGminaRodzajStada"),
                      QStringLiteral("RAPORT ILOŚCI ") + symbol + QStringLiteral(" - PODZIAŁ NA GMINĘ / RODZAJ STADA"),
                      QStringLiteral("AujGminaRodzajStada"), std::move(budowa));
}

// The template depends on the job: a kodPiw beginning with 30 takes AujIloscStadU1U2, other codes
// take the one passed in. Only the beginning counts, so 3005 matches and 1230 does not.
Opcja OpcjaIloscStad(const QString& tytul, BudowaRaportu budowa, const QString& szablon) {
    return {.nazwa = QStringLiteral("OptIloscStad"),
            .bezNaglowkow = true,
            .czyszczenie = [] { CzyscTabeleIloscStadSwin(); },
            .budowa = std::move(budowa),
            .tytul =
                [tytul](const Zadanie& z) {
                    return tytul + QStringLiteral("\rOKRES OD ") + z.odTekst + QStringLiteral(" DO ") + z.doTekst + z.warunki.opis;
                },
            .rozliczane = {QStringLiteral("GRIloscStad")},
            .szablonDla =
                [szablon](const Zadanie& z) {
                    return z.kodPiw.startsWith(QLatin1String("30")) ? QStringLiteral("AujIloscStadU1U2") : szablon;
                }};
}

// The emptying step comes from the caller, since the age groups to seed may differ. Both tables
// named are settled before printing, so the builder may leave either of them without rows.
Opcja OpcjaWiek(const QString& nazwa, const QString& naglowek, std::function<void()> czyszczenie, BudowaRaportu budowa) {
    return {.nazwa = nazwa,
            .naglowek = Staly(naglowek),
            .czyszczenie = std::move(czyszczenie),
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .rozliczane = {QStringLiteral("ZbadanoWiek"), QStringLiteral("GRIloscStad")},
            .szablon = QStringLiteral("GrIloscWiek")};
}

// sprawdz refuses an unsuitable year or filter before anything is emptied, so the title can quote
// rokTekst as an accepted year. An empty SerWynik ends with the no-data message instead of a blank
// report.
Opcja OpcjaHistoriaSiedziby(NaglowkiRaportu naglowki, bool naglowekPoBudowie, BudowaRaportu budowa, SzablonRaportu szablon) {
    return {.nazwa = QStringLiteral("OptHistoriaSiedziba"),
            .naglowki = std::move(naglowki),
            .naglowekPoBudowie = naglowekPoBudowie,
            .sprawdz = HistoriaOdRoku,
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .tytul =
                [](const Zadanie& z) {
                    return OkresJednaSpacja(z) + QStringLiteral(" ORAZ ICH HISTORIA OD ROKU ") + z.rokTekst + z.warunki.opis;
                },
            .wymaganeWiersze = QStringLiteral("SerWynik"),
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablonDla = std::move(szablon)};
}

// The span of years is checked through the flag lata, so HistoriaOdRoku and its demand for
// unfiltered choices do not apply. The title accordingly names the two years and not the period.
Opcja OpcjaHistoriaSiedzibyLata(NaglowkiRaportu naglowki, bool naglowekPoBudowie, BudowaRaportu budowa, SzablonRaportu szablon) {
    return {.nazwa = QStringLiteral("OptHistoriaSiedzibaAll"),
            .lata = true,
            .naglowki = std::move(naglowki),
            .naglowekPoBudowie = naglowekPoBudowie,
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .tytul =
                [](const Zadanie& z) {
                    return QStringLiteral("W LATACH OD ") + z.rokOdTekst + QStringLiteral(" DO ") + z.rokDoTekst + z.warunki.opis;
                },
            .wymaganeWiersze = QStringLiteral("SerWynik"),
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablonDla = std::move(szablon)};
}

// Shares its seeding with OpcjaLiczbaStad, but its builder IloscPopulacja also fills the column
// Ogolem.
Opcja OpcjaPopulacja(const QString& tytul, BudowaRaportu budowa) {
    return {.nazwa = QStringLiteral("OptPopulacja"),
            .bezNaglowkow = true,
            .czyszczenie = SiejPrzedzialy,
            .budowa = std::move(budowa),
            .tytul = [tytul](const Zadanie& z) { return tytul + u'\r' + TytulOkresu(z); },
            .rozliczane = {QStringLiteral("ZbadanoWiek")},
            .oproznianePo = {QStringLiteral("StadoTMP")},
            .szablon = QStringLiteral("AujIloscPopulacja")};
}

// Shares its template with OpcjaPlec; the rows seeded here are animal classes, while there the
// rows are the sexes met in the samples.
Opcja OpcjaPopulacjaPlec(const QString& naglowek, BudowaRaportu budowa) {
    return {.nazwa = QStringLiteral("OptPopulacjaPlec"),
            .naglowki = [naglowek](const Zadanie&) { return QStringList{naglowek, QString(), QStringLiteral("Suppress")}; },
            .czyszczenie = SiejKlasy,
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .rozliczane = {QStringLiteral("ZbadanoWiek")},
            .szablon = QStringLiteral("AujIloscPlec")};
}

// Unlike OpcjaPopulacjaPlec, this option also settles GRIloscStad, because IloscPlec writes the
// numbers of herds and animals there.
Opcja OpcjaPlec(const QString& naglowek, BudowaRaportu budowa) {
    return {.nazwa = QStringLiteral("OptPlec"),
            .naglowek = Staly(naglowek),
            .czyszczenie = [] { CzyscTabeleWiekBez(); },
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .rozliczane = {QStringLiteral("ZbadanoWiek"), QStringLiteral("GRIloscStad")},
            .szablon = QStringLiteral("AujIloscPlec")};
}

Opcja OpcjaStatus(const QString& naglowek, BudowaRaportu budowa) {
    return {.nazwa = QStringLiteral("OptStatus"),
            .naglowki = [naglowek](const Zadanie&) { return QStringList{naglowek, QString(), QStringLiteral("Status stada")}; },
            .sprawdz = BezStatusu,
            .czyszczenie =
                [] {
                    // Emptying comes before the seeding: the other way round, the status rows
                    // would be deleted again.
                    Oproznij({{QStringLiteral("ZbadanoWiek"), true}, {QStringLiteral("StadoTMP")}});
                    SiejStatusy();
                },
            .budowa = std::move(budowa),
            .tytul = TytulOkresu,
            .rozliczane = {QStringLiteral("ZbadanoWiek")},
            .szablon = QStringLiteral("AujIloscStatus")};
}

// With drukPoBledzie the lines gathered before an error are still printed. There is no required
// table, so an empty period gives an empty report and not the no-data message.
Opcja OpcjaStatusSiedziba(BudowaRaportu budowa) {
    return {.nazwa = QStringLiteral("OptStatusSiedziba"),
            .naglowek = Staly(QStringLiteral("RAPORT ILOŚCIOWY WG STATUSU")),
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .drukPoBledzie = true,
            .tytul = TytulOkresu,
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablon = QStringLiteral("AujStatusSiedziba")};
}

}  // namespace tavrel::zestawienia
