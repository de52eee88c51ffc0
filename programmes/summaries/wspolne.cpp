/*
 * Builds the report data that several summary windows share, reading a programme's month files and
 * writing to the work tables of the working database. Most builders give Buduj a walk that gathers
 * lines or counts in memory and a step that writes them; the two repeated-value listings instead
 * give PowtarzajaceSie one callback that collects keys and one that makes lines for the keys met
 * more than once. The emptying procedures belong before a builder, because the counting code adds
 * to rows it finds and the line code appends. The option functions at the end tie an emptying
 * procedure, a builder, titles and a template into one Opcja.
 */
#include "programmes/summaries/wspolne.h"

#include "core/wiek.h"
#include "core/globals.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "db/przeglad.h"
#include "programmes/summaries/powtorzenia.h"
#include "programmes/summaries/reguly.h"
#include "programmes/summaries/zbiory.h"

namespace tavrel::zestawienia {

// The answer is remembered by the presence of the code, not by its text, so an empty town name is
// also asked for once. The memory lasts as long as the object, so a walk over several months
// should keep one object outside the month callback.
QString Miasta::operator()(const QString& kod) {
    auto it = znane.find(kod);
    if (it == znane.end()) it = znane.insert(kod, MiastoPIW(kod));
    return it.value();
}

// The source column's name, not the line field's, decides whether a value is a date: the pair
// DataPobr from DataBadania is tested on "DataBadania". The test is case-sensitive. A field
// already in the line is replaced.
void Kopiuj(QVariantMap& linia, const sql::Row& zrodlo, std::initializer_list<std::pair<const char*, const char*>> pola) {
    for (const auto& [cel, zr] : pola) {
        const QVariant v = zrodlo.value(QString::fromLatin1(zr));
        // Only a date column's value is read as a date.
        const bool data = QLatin1String(zr).startsWith(QLatin1String("Data"));
        // A null stays null, and a value that does not read as a date goes into the line as it was
        // stored, so nothing is lost by the conversion.
        const QDate d = !data || v.isNull() ? QDate() : DataZWartosci(v);
        linia.insert(QString::fromLatin1(cel), d.isValid() ? QVariant(d) : v);
    }
}

// Reading the old counts and writing the sums share one transaction, so the row cannot change
// between the two. Example: a stored 5 and a count of 3 give 8; a null column counts as 0.
void DodajDoPierwszegoWiersza(const QString& tabela, const QHash<QString, qint64>& liczniki) {
    const sql::Database& robot = g().BazaRobot;
    robot.transaction([&] {
        const auto pierwszy = robot.first(QStringLiteral("SELECT %1, * FROM %2 ORDER BY %3")
                                              .arg(robot.idSelect(), sql::Database::q(tabela), robot.id()));
        QVariantMap m;
        for (auto it = liczniki.cbegin(); it != liczniki.cend(); ++it)
            m.insert(it.key(), (pierwszy ? pierwszy->value(it.key()).toLongLong() : 0) + it.value());
        // With no counters an existing row is left alone, while an empty table still gets its row.
        if (pierwszy) {
            if (!m.isEmpty()) robot.update(tabela, pierwszy->value(sql::Wiersz).toLongLong(), m);
        } else {
            robot.insert(tabela, m);
        }
    });
}

void DopiszLinie(const QList<QVariantMap>& linie) {
    // An empty list leaves before the database is touched, so a report without lines adds nothing
    // to SerWynik.
    if (linie.isEmpty()) return;
    g().BazaRobot.insertAll(QStringLiteral("SerWynik"), linie);
}

void CzyscTabeleRaportu() {
    Oproznij({{QStringLiteral("IloscStadZwBadan"), true},
              {QStringLiteral("ZwierzeTMP")},
              {QStringLiteral("Zwierze2TMP")},
              {QStringLiteral("StadoTMP")},
              {QStringLiteral("MiejscowoscTMP")},
              {QStringLiteral("SerWynik")}});
}

void CzyscTabeleOgolem(int zbiorowStad) {
    QList<Tabela> tabele{{QStringLiteral("GRIloscStad"), true},
                         {QStringLiteral("ZwierzeTMP")},
                         {QStringLiteral("StadoTMP")},
                         {QStringLiteral("MiejscowoscTMP")}};
    // The numbering starts at 1 here: 2 adds Stado1TMP and Stado2TMP, and 0 adds none.
    for (int i = 1; i <= zbiorowStad; ++i) tabele.append({QStringLiteral("Stado%1TMP").arg(i)});
    Oproznij(tabele);
}

// The history object lives outside both steps, so herd seats from all the months merge in it
// before the single write.
void HistoriaSiedzibLat(const Uklad& u, const Zadanie& z, const KrokHistorii& krok) {
    HistoriaStad historia;
    Buduj(
        [&] {
            // A year text that is no whole number is passed on as 0 rather than stopping here, so
            // the typed years have to be checked before the builder runs.
            db::PrzejdzMiesiace(u.prefiks, z.kodPiw, CalkowitaFiltru(z.rokOdTekst).value_or(0), CalkowitaFiltru(z.rokDoTekst).value_or(0), [&](const sql::Database& baza, const QDate&) {
                const auto partie = PartieBezOkresu(baza, z.warunki);
                // A month without a matching batch is left before PARTIAG is read.
                if (partie.isEmpty()) return;
                QHash<qint64, QList<sql::Row>> siedziby;
                // The herd seats are chosen by their own conditions only, so the map can hold
                // batches that are not in `partie`. A step should go through `partie` and look its
                // seats up here; a batch without matching seats has no entry.
                for (const sql::Row& s : Wiersze(baza, QStringLiteral("PARTIAG"), z.warunki.siedziba))
                    siedziby[Id(s, QStringLiteral("Partia"))].append(s);
                krok(historia, baza, partie, siedziby);
            });
        },
        [&] { historia.zapisz(g().BazaRobot); });
}

void CzyscTabeleZbiorcze(int zbiorowStad) {
    QList<Tabela> tabele{{QStringLiteral("IloscStadZwBadan"), true},
                         {QStringLiteral("ZwierzeTMP")},
                         {QStringLiteral("Zwierze2TMP")},
                         {QStringLiteral("Zwierze3TMP")},
                         {QStringLiteral("StadoTMP")}};
    // Numbering starts at 2 because StadoTMP, already listed, is the first herd set: 3 adds
    // Stado2TMP and Stado3TMP. MiejscowoscTMP is appended afterwards to keep it last in the
    // emptying order.
    for (int i = 2; i <= zbiorowStad; ++i) tabele.append({QStringLiteral("Stado%1TMP").arg(i)});
    tabele.append({QStringLiteral("MiejscowoscTMP")});
    Oproznij(tabele);
}

void SiejGatunki(const QString& tabela, const QString& kolumna) {
    const auto gatunki = g().BazaStale.select(QStringLiteral("SELECT NazGatunek FROM GATUNEK ORDER BY ") + g().BazaStale.id());
    // Without species not even the "Inne" row is written. A dictionary of two species gives three
    // rows, "Inne" last.
    if (gatunki.isEmpty()) return;
    const sql::Database& robot = g().BazaRobot;
    robot.transaction([&] {
        for (const sql::Row& w : gatunki) robot.insert(tabela, {{kolumna, w.value(0)}});
        robot.insert(tabela, {{kolumna, QStringLiteral("Inne")}});
    });
}

void CzyscTabeleWiekBez() {
    Oproznij({{QStringLiteral("GRIloscStad"), true},
              {QStringLiteral("ZbadanoWiek"), true},
              {QStringLiteral("ZwierzeTMP")},
              {QStringLiteral("StadoTMP")}});
}

void DodatnieIWatpliweOkresu(const Uklad& u, const Zadanie& z, const std::function<QString()>& tabela,
                             const std::function<QString(const sql::Database&, const QString& tabela)>& kolumna,
                             const LiniaWynikuKolumny& linia) {
    QList<QVariantMap> linie;
    Buduj(
        [&] {
            // The table name is asked inside the walk step, not before Buduj, so an error raised
            // while choosing it takes the same path as an error of the walk.
            const QString t = tabela();
            db::PrzejdzOkres(u.prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& baza, const QDate&) {
                // The column is asked again for each month file, because its name may differ
                // between them; the same name then goes to the query and to `linia`.
                const QString k = kolumna(baza, t);
                linie += DodatnieIWatpliwe(baza, u, z, t, k,
                                           [&](const sql::Row& w, const sql::Row& pr, const sql::Row& s, const sql::Row& p) {
                                               return linia(k, w, pr, s, p);
                                           });
            });
        },
        [&] { DopiszLinie(linie); });
}

QList<QVariantMap> DodatnieIWatpliwe(const sql::Database& baza, const Uklad& u, const Zadanie& z, const QString& tabela,
                                     const QString& kolumna, const LiniaWyniku& linia) {
    QList<QVariantMap> r;
    // Table and column names cannot be bound, so they are quoted, while the two result words are
    // bound. The column's marker stands twice in the text and one argument fills both places.
    const auto wyniki = baza.select(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? OR %2 = ? ORDER BY %3")
                                        .arg(sql::Database::q(tabela), sql::Database::q(kolumna), baza.id()),
                                    {QStringLiteral("dodatni"), QStringLiteral("wątpliwy")});
    if (wyniki.isEmpty()) return r;
    // The links are read only once the month is known to have results. The final true goes with
    // the lookup that starts from a result and must find its sample; SztukiZagraniczne already
    // holds its samples and passes false.
    const Powiazania pw = CzytajPowiazania(baza, u, z.od, z.do_, z.warunki, true);
    for (const sql::Row& w : wyniki) {
        sql::Row pr, s, p;
        // A sample is found by batch and sample number together. A result whose sample, herd seat
        // or batch is not among the links is passed over without an error.
        if (pw.probkaSiedzibaIPartia(Id(w, QStringLiteral("Partia")), Id(w, QStringLiteral("NrProbki")), pr, s, p))
            r.append(linia(w, pr, s, p));
    }
    return r;
}

QList<sql::Row> PartieBezOkresu(const sql::Database& baza, const Warunki& warunki) {
    // This test must come before the query: the conditions name the flag columns, and a statement
    // naming a column the month file lacks would fail instead of finding nothing.
    if (BrakFlagPartii(baza, warunki)) return {};
    return Wiersze(baza, QStringLiteral("PARTIA"), warunki.partia);
}

// Counts continue from what the work tables already hold: the species rows and both sets are
// loaded first, raised in memory and written back as totals. Running it again without emptying the
// tables therefore adds the samples a second time, though known herds, and known animals in the
// animal report, are not counted again.
void IloscWiek(const Uklad& u, const Zadanie& z, bool gatunkiZeSlownika) {
    const sql::Database& robot = g().BazaRobot;
    ZbiorLiczacy stada(QStringLiteral("StadoTMP"), QStringLiteral("NrGospod"));
    ZbiorLiczacy zwierzeta(QStringLiteral("ZwierzeTMP"), QStringLiteral("NrKolczyka"));
    struct Wiersz {
        qint64 id = -1;  // the row's identity when it was there before
        QString gatunek;
        // Index 0 to 2 stands for Przedzial1 to Przedzial3.
        int klasy[3] = {0, 0, 0};
    };
    QList<Wiersz> wiersze;
    // Maps a species key to its position in `wiersze`. Positions stay right when the list grows,
    // which references to its elements would not.
    QHash<QString, int> indeks;
    // Counts only the herds new in this run; the earlier ones are already in GRIloscStad.
    int stad = 0;
    // Becomes true only as the last act of the walk, so an error on the way leaves it false.
    bool koniec = false;
    const auto zapis = [&] {
        robot.transaction([&] {
            for (const Wiersz& w : wiersze) {
                // These are full totals, since the loaded values were the starting point, so the
                // update replaces the columns instead of adding to them.
                const QVariantMap wart{{QStringLiteral("Przedzial1"), w.klasy[0]},
                                       {QStringLiteral("Przedzial2"), w.klasy[1]},
                                       {QStringLiteral("Przedzial3"), w.klasy[2]}};
                // A negative identity marks a species first met in this run, which needs an
                // insert; rows loaded from the table are updated in place.
                if (w.id < 0) {
                    QVariantMap n = wart;
                    n.insert(QStringLiteral("Gatunek"), w.gatunek);
                    robot.insert(QStringLiteral("ZbadanoWiek"), n);
                } else {
                    robot.update(QStringLiteral("ZbadanoWiek"), w.id, wart);
                }
            }
            stada.zapisz(robot);
            zwierzeta.zapisz(robot);
            if (!koniec) return;  // the herd count is written only by a whole walk
            const auto pierwszy = robot.first(QStringLiteral("SELECT ") + robot.idSelect() +
                                              QStringLiteral(", IloscStad FROM GRIloscStad ORDER BY ") + robot.id());
            // The herd count, unlike the classes, is added to the stored one: 40 in the table and
            // 3 new herds give 43.
            if (pierwszy)
                robot.update(QStringLiteral("GRIloscStad"), pierwszy->value(sql::Wiersz).toLongLong(),
                             {{QStringLiteral("IloscStad"), pierwszy->value(QStringLiteral("IloscStad")).toLongLong() + stad}});
            else
                robot.insert(QStringLiteral("GRIloscStad"), {{QStringLiteral("IloscStad"), stad}});
        });
    };
    Buduj(
        [&] {
            // Both sets must be loaded before the walk, or herds and animals recorded earlier
            // would count as new.
            stada.wczytaj(robot);
            zwierzeta.wczytaj(robot);
            for (const sql::Row& w : robot.select(QStringLiteral("SELECT ") + robot.idSelect() +
                                                  QStringLiteral(", * FROM ZbadanoWiek ORDER BY ") + robot.id())) {
                Wiersz n;
                n.id = w.value(sql::Wiersz).toLongLong();
                n.gatunek = w.text(QStringLiteral("Gatunek"));
                for (int i = 0; i < 3; ++i) n.klasy[i] = w.value(QStringLiteral("Przedzial%1").arg(i + 1)).toInt();
                const QString k = Klucz(n.gatunek);
                // When two rows share a species key, the first one takes the counts and the later
                // ones are written back unchanged.
                if (!indeks.contains(k)) indeks.insert(k, int(wiersze.size()));
                wiersze.append(n);
            }
            db::PrzejdzOkres(u.prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& baza, const QDate&) {
                for (const PartiaMiesiaca& p : CzytajPartie(baza, u, z.od, z.do_, z.warunki)) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        // A herd seat without samples adds no herd, so the number of herds covers
                        // only those with something examined.
                        if (s.probki.isEmpty()) continue;
                        if (stada.dodaj(s.wiersz.text(QStringLiteral("NrGospod")))) ++stad;
                        for (const sql::Row& pr : s.probki) {
                            const QString kolczyk = pr.text(QStringLiteral("NrKolczyka"));
                            // The order of the tests matters: a tag enters the set only in the
                            // animal report and only when it identifies an animal. Samples with
                            // other tags are each counted, while a repeated identifying tag is
                            // skipped before its species or age is looked at, so the first sample
                            // met decides both.
                            if (z.zwierzeta && KolczykIdentyfikujacy(kolczyk) && !zwierzeta.dodaj(kolczyk)) continue;
                            const QString gatunek = pr.text(QStringLiteral("Gatunek"));
                            int i = indeks.value(Klucz(gatunek), -1);
                            if (i < 0 && gatunkiZeSlownika) i = indeks.value(Klucz(QStringLiteral("Inne")), -1);
                            // The rows were to be there beforehand, so a missing "Inne" is an
                            // error, not a reason to add a row. It ends the walk with `koniec`
                            // still false.
                            if (i < 0 && gatunkiZeSlownika)
                                throw Blad(nr::BrakElementu, QStringLiteral("Brak wiersza gatunku: ") + gatunek);
                            if (i < 0) {
                                Wiersz n;
                                n.gatunek = gatunek;
                                i = int(wiersze.size());
                                indeks.insert(Klucz(gatunek), i);
                                wiersze.append(n);
                            }
                            // A sample without an age class raises no column, yet its species
                            // already has a row and its herd is already counted. Class 2 raises
                            // klasy[1], which is Przedzial2.
                            const int klasa = KlasaWieku(pr.value(QStringLiteral("Wiek")), pr.text(QStringLiteral("WiekTyp")));
                            if (klasa > 0) ++wiersze[i].klasy[klasa - 1];
                        }
                    }
                }
            });
            koniec = true;
        },
        zapis);
}

// The window's conditions in `z` are not consulted here; only the district and the period choose
// what is read. The first pass reads just identities and tags, and the second fetches whole rows
// for the repeated ones.
void PowtarzajaceSieKolczyki(const Uklad& u, const Zadanie& z, const LiniaProbki& linia) {
    const Przejscie lata = [&](const std::function<void(const sql::Database&)>& krok) {
        db::PrzejdzOkres(u.prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& b, const QDate&) { krok(b); });
    };
    QHash<QString, QList<QPair<QVariant, QString>>> tagi;  // by month file: (identity, tag's key) in stored order
    Buduj([&] {
        PowtarzajaceSie(
            lata,
            [&](const sql::Database& b) {
                // Every sample's tag with its identity, kept for the second walk.
                QStringList r;
                QList<QPair<QVariant, QString>>& miesiac = tagi[b.path()];
                // Cleared first, so that reading the same file again would not list its samples
                // twice.
                miesiac.clear();
                for (const sql::Row& w : b.select(QStringLiteral("SELECT ") + b.idSelect() +
                                                  QStringLiteral(", NrKolczyka FROM BADANIE WHERE NrKolczyka IS NOT NULL ORDER BY ") + b.id())) {
                    const QString tag = w.value(1).toString();
                    r << tag;
                    // The key form is kept because the set of repeated tags is compared by Klucz;
                    // the tag as stored goes to PowtarzajaceSie.
                    miesiac.append({w.value(0), Klucz(tag)});
                }
                return r;
            },
            [&](const sql::Database& b, const QSet<QString>& powtorzone) {
                QList<LiniaWartosci> r;
                // Only the samples of a repeated tag are read whole, by their identities.
                QVariantList ids;
                for (const auto& [id, klucz] : tagi.value(b.path()))
                    if (powtorzone.contains(klucz)) ids << id;
                // A month with no repeated tag ends here, before its herd seats and batches are
                // read.
                if (ids.isEmpty()) return r;
                const auto siedziby = PierwszePoKluczu(b, QStringLiteral("PARTIAG"), QStringLiteral("PartiaG"));
                const auto partie = PierwszePoKluczu(b, QStringLiteral("PARTIA"), QStringLiteral("Partia"));
                for (const sql::Row& pr : WierszePoId(b, QStringLiteral("BADANIE"), ids)) {
                    const QVariant tag = pr.value(QStringLiteral("NrKolczyka"));
                    // The tag is tested again on the row just read, since this is the value that
                    // pairs with the line.
                    if (tag.isNull() || !powtorzone.contains(Klucz(tag.toString()))) continue;
                    const auto s = siedziby.constFind(Id(pr, u.probkaSiedziby));
                    // A sample whose herd seat is not found, or whose seat's batch is not found,
                    // gives no line, although its tag took part in the counting of repeats.
                    if (s == siedziby.cend()) continue;
                    const auto p = partie.constFind(Id(*s, QStringLiteral("Partia")));
                    if (p == partie.cend()) continue;
                    r.append({tag.toString(), linia(pr, *s, *p)});
                }
                return r;
            });
    });
}

// Sheep and goats share one number, other species are in neither, and a zero number leaves its
// piece out. Three cattle, one sheep and two goats give "Bydło: 3 szt., Owce i kozy: 3 szt., ".
// The trailing comma lets a caller append more; BezKoncowegoPrzecinka removes it.
QString SztukiGatunkow(const QList<sql::Row>& probki) {
    int bydlo = 0, owce = 0;
    for (const sql::Row& p : probki) {
        // The local name hides the function g() inside this loop.
        const QString g = Klucz(p.text(QStringLiteral("Gatunek")));
        if (g == Klucz(QStringLiteral("Bydło"))) ++bydlo;
        else if (g == Klucz(QStringLiteral("Owce")) || g == Klucz(QStringLiteral("Kozy"))) ++owce;
    }
    QString t;
    if (bydlo > 0) t += QStringLiteral("Bydło: %1 szt., ").arg(bydlo);
    if (owce > 0) t += QStringLiteral("Owce i kozy: %1 szt., ").arg(owce);
    return t;
}

QString BezKoncowegoPrzecinka(QString t) {
    // Only one final ", " goes: "Bydło: 3 szt., " becomes "Bydło: 3 szt.", and a text without it
    // comes back as it was.
    if (t.endsWith(QLatin1String(", "))) t.chop(2);
    return t;
}

// Relies on the other overload's default of reading the samples, which `uwagi` needs for its
// remark.
void SiedzibyWielokrotnie(const Uklad& u, const Zadanie& z, const UwagiSiedziby& uwagi) {
    SiedzibyWielokrotnie(u, z, KoniecLinii([&](QVariantMap& l, const sql::Row& p, const SiedzibaMiesiaca& s) {
        l.insert(QStringLiteral("NaUzdrowieniu"), QString(QLatin1String("")));
        l.insert(QStringLiteral("UwagiPartiaG"), uwagi(p, s.probki));
    }));
}

void SiedzibyWielokrotnie(const Uklad& u, const Zadanie& z, const KoniecLinii& koniec, bool probki) {
    // The working date's year chooses the files and the period then limits the batches in them.
    // With a working date in 2024 and a period from November 2023 to February 2024, the November
    // and December batches are not looked for in the 2023 files.
    const int rok = z.dataRobocza.year();
    const Przejscie rokRoboczy = [&](const std::function<void(const sql::Database&)>& krok) {
        db::PrzejdzRok(u.prefiks, z.kodPiw, rok, [&](const sql::Database& b, const QDate&) { krok(b); });
    };
    // Both passes must use the same empty conditions, or the lines would not match the repeats
    // that were counted.
    const Warunki bez;  // no filter of the window applies
    Buduj([&] {
        PowtarzajaceSie(
            rokRoboczy,
            [&](const sql::Database& b) {
                QStringList r;
                // Only herd numbers are needed here, so the samples are left unread whatever
                // `probki` says.
                for (const PartiaMiesiaca& p : CzytajPartie(b, u, z.od, z.do_, bez, Odmiany{.probki = false}))
                    for (const SiedzibaMiesiaca& s : p.siedziby)
                        if (!s.wiersz.value(QStringLiteral("NrGospod")).isNull()) r << s.wiersz.text(QStringLiteral("NrGospod"));
                return r;
            },
            [&](const sql::Database& b, const QSet<QString>& powtorzone) {
                QList<LiniaWartosci> r;
                Miasta miasta;
                for (const PartiaMiesiaca& p : CzytajPartie(b, u, z.od, z.do_, bez, Odmiany{.probki = probki})) {
                    for (const SiedzibaMiesiaca& s : p.siedziby) {
                        const QVariant nr = s.wiersz.value(QStringLiteral("NrGospod"));
                        if (nr.isNull() || !powtorzone.contains(Klucz(nr.toString()))) continue;
                        QVariantMap l;
                        // The line's DataPobr comes from the column that dates a batch in this
                        // programme. Both possible names begin with "Data", so Kopiuj reads either
                        // as a date.
                        Kopiuj(l, p.wiersz, {{"Partia", "Partia"}, {"PIW", "Powiat"}, {"LECZNICA", "LECZNICA"},
                                             {"LEKARZ", "LEKARZ"}, {"DataPobr", u.dataPartii == QLatin1String("DataPobr") ? "DataPobr" : "DataBadania"}});
                        l.insert(QStringLiteral("NazPIW"), miasta(p.wiersz.text(QStringLiteral("Powiat"))));
                        Kopiuj(l, s.wiersz, {{"NRGOSPOD", "NrGospod"}, {"Wlasciciel", "Wlasciciel"},
                                             {"MIEJSCOWOSCPOBR", "MiejscowoscPobr"}, {"NrPosesja", "NrPosesja"}});
                        // Runs after the common fields are in place, so the programme can read
                        // them or replace them.
                        koniec(l, p.wiersz, s);
                        r.append({nr.toString(), l});
                    }
                }
                return r;
            });
    });
}

void SztukiZagraniczne(const Uklad& u, const Zadanie& z, const std::function<QString(const sql::Row& partia)>& uwagi) {
    QList<QVariantMap> linie;
    Miasta miasta;
    Buduj(
        [&] {
            db::PrzejdzOkres(u.prefiks, z.kodPiw, z.od, z.do_, [&](const sql::Database& baza, const QDate&) {
                // A fresh copy for each month: adding to the shared conditions would repeat the
                // "PL" condition with every file.
                Filtr fz = z.warunki.probka;
                // Not beginning with "PL" (letter case ignored); a tag with no value is not listed.
                Dodaj(fz, QStringLiteral("NOT (") + baza.startsWithText(QStringLiteral("NrKolczyka")) + u')', {QStringLiteral("PL")});
                const auto probki = Wiersze(baza, QStringLiteral("BADANIE"), fz);
                // The batches and herd seats are read only for a month that has such samples.
                if (probki.isEmpty()) return;
                const Powiazania pw = CzytajPowiazania(baza, u, z.od, z.do_, z.warunki, false);
                for (const sql::Row& pr : probki) {
                    sql::Row s, p;
                    // The sample conditions are already met by the query; this lookup applies
                    // those on the herd seat, the batch and the period, and drops the sample when
                    // either row is absent.
                    if (!pw.siedzibaIPartia(Id(pr, u.probkaSiedziby), s, p)) continue;
                    QVariantMap l;
                    Kopiuj(l, p, {{"Partia", "Partia"}, {"PIW", "Powiat"}});
                    l.insert(QStringLiteral("NazPIW"), miasta(p.text(QStringLiteral("Powiat"))));
                    // The column's name is known only at run time, so it is converted here instead
                    // of through Kopiuj's literal pairs. A missing date stays null.
                    const QVariant data = p.value(u.dataPartii);
                    l.insert(QStringLiteral("DataPobr"), data.isNull() ? data : QVariant(DataZWartosci(data)));
                    Kopiuj(l, s, {{"NRGOSPOD", "NrGospod"}, {"Wlasciciel", "Wlasciciel"}, {"MIEJSCOWOSCPOBR", "MiejscowoscPobr"}});
                    // NrPosesja is set only for a batch on recovery and carries this remark, not a
                    // property number; on other lines the field is absent.
                    if (p.text(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T"))
                        l.insert(QStringLiteral("NrPosesja"), QStringLiteral("stado na uzdrowieniu"));
                    Kopiuj(l, s, {{"UwagiPartiaG", "Uwagi"}});
                    Kopiuj(l, pr, {{"NrProbki", "NrProbki"}, {"NrKolczyka", "NrKolczyka"}, {"Gatunek", "Gatunek"}, {"Plec", "Plec"},
                                   {"Wiek", "Wiek"}, {"WiekTyp", "WiekTyp"}, {"Ciaza", "Ciaza"}});
                    // Follows the plain copy of Wiek and WiekTyp, so whatever it sets for the same
                    // fields is what remains.
                    KopiujWiek(l, pr);
                    l.insert(QStringLiteral("UwagiBadanie"), uwagi(p));
                    linie.append(l);
                }
            });
        },
        [&] { DopiszLinie(linie); });
}

// The title is fixed, in keeping with a builder that ignores the window's conditions. The fields
// have to be named in the order Opcja declares them, here and in the two options below.
Opcja OpcjaKolczykow(const QString& tytul, Budowa budowa) {
    return {.nazwa = QStringLiteral("OptPowtKolczyki"),
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .tytul = Staly(tytul),
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablon = QStringLiteral("SerSzczegolDodWat")};
}

Opcja OpcjaHistorii(const QString& naglowek, const QString& szablon, Budowa budowa) {
    return {.nazwa = QStringLiteral("OptHistoriaSiedzibaAll"),
            .lata = true,
            .naglowek = Staly(naglowek),
            .naglowekPoBudowie = true,
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .tytul = [](const Zadanie& z) {
                // The years appear as typed, and the description brings its own leading comma: "W
                // LATACH OD 2019 DO 2022, POWIAT: 1401".
                return QStringLiteral("W LATACH OD ") + z.rokOdTekst + QStringLiteral(" DO ") + z.rokDoTekst + z.warunki.opis;
            },
            .wymaganeWiersze = QStringLiteral("SerWynik"),
            .szablon = szablon};
}

// The title gives the period without the filter description, because SiedzibyWielokrotnie applies
// no filter of the window.
Opcja OpcjaSiedzibWielokrotnych(const QString& tytul, Budowa budowa) {
    return {.nazwa = QStringLiteral("OptPowtSiedzibyStad"),
            .czyszczenie = [] { CzyscTabeleRaportu(); },
            .budowa = std::move(budowa),
            .tytul = [tytul](const Zadanie& z) { return tytul + u'\r' + OkresJednaSpacja(z); },
            .wymaganeWiersze = QStringLiteral("SerWynik"),
            .rozliczane = {QStringLiteral("SerWynik")},
            .szablon = QStringLiteral("StadoWielokrotnie")};
}

// The description is joined without a separator, since it begins with ", " when there is one.
QString TytulOkresu(const Zadanie& z) { return OkresDwieSpacje(z) + z.warunki.opis; }

std::function<QString(const Zadanie&)> Staly(const QString& tekst) {
    // The text is captured by value, so the function stays usable after the caller's string is
    // gone.
    return [tekst](const Zadanie&) { return tekst; };
}

}  // namespace tavrel::zestawienia
