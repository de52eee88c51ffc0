/*
 * Creates, opens, upgrades and cleans the monthly databases of the tuberculosis module.
 * TworzBazyGr finds the month's file, completes an existing one or makes a new one, and leaves it
 * open in g().BazaProgramu. CzyscOdczytyGr and UstawieniaOknaPartiiGr work on that shared handle,
 * so it must be set before them; CzyscZbioryGr does this by calling TworzBazyGr first.
 * RestrukturyzujBazyGr opens a year's files itself and copies herd data from Partia to PartiaG.
 * The opening and the cleaning report a Blad in a box, while the restructuring and the window's
 * settings let it reach the caller.
 */
#include "db/gruzlica.h"

#include "core/config.h"
#include "core/globals.h"
#include "core/operatorzy.h"
#include "core/slowniki.h"
#include "db/deklaracje.h"
#include "db/indeksy.h"
#include "db/kolumny.h"
#include "db/widok_komunikatow.h"
#include "db/zapis_wieku.h"
#include "platform/dateformat.h"
#include "platform/places.h"
#include "platform/sql/akt.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/rodzaj_czynnosci.h"

namespace tavrel::db {

bool CreateTableBadanieGr(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyBadanieGr(); });
}

bool CreateTablePartiaGr(const QString& sciezka, const QString& nazTab, const QString& kodPiw) {
    return UtworzTabele(sciezka, nazTab, [&] { return KolumnyPartiaGr(kodPiw); });
}

bool CreateTableBoviAvi(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [&] { return KolumnyBoviAvi(nazTab); });
}

// The tables of a tuberculosis month, in the order a new file gets them. A file of the
// older layout has no herd-seat table: the restructuring makes it from its batches.
QList<Tworca> TabeleMiesiacaGr(const QString& kod, bool zSiedzibami) {
    // The functions in the list run after this call may have returned, so they capture the code by
    // value; the Klucz names are string literals, whose pointers stay valid.
    QList<Tworca> t{{QStringLiteral("Badanie"), [] { return KolumnyBadanieGr(); }},
                    {QStringLiteral("Partia"), [kod] { return KolumnyPartiaGr(kod); }}};
    if (zSiedzibami) t << Tworca{QStringLiteral("PartiaG"), [] { return KolumnyPartiaGGr(); }};
    for (const char* k : {"Klucz1", "Klucz2", "Klucz3"})
        t << Tworca{QString::fromLatin1(k), [k] { return KolumnyBoviAvi(QString::fromLatin1(k)); }};
    return t;
}

bool TworzBazeGr(const QString& sciezka, const Okres& okres) {
    const QString kod = okres.kodPiw;
    const bool pelna = TworzBazeZTabel(sciezka, TabeleMiesiacaGr(kod, true), IndeksyMiesiacaGr);
    if (pelna)
        powiedz::informacja(QStringLiteral("Tworzenie nowej bazy danych w module gruźlicy, dla powiatu: ") + kod +
                      QStringLiteral(", na m-c ") + okres.miesiac + QStringLiteral(", ") +
                      sql::miejsceBazy(places::local(sciezka)) + QStringLiteral(" zakończone powodzeniem!"),
                  QStringLiteral("INFORMACJA"));
    return pelna;
}

// False means one thing only: PartiaG lacks the column PartiaG or IlAmpulekB (or the whole table
// is missing), and the restructuring has been announced. Any other outcome gives true, even an
// unexpected error, which is shown in a box first. A different missing column also gives true, and
// nothing is added for it here.
bool SprBrakKolGrTworzPartiaG(const sql::Database& baza, const QString& tabela, const QString& nazBrakKol, sql::Typ typ) {
    try {
        // Integer columns are compared with a text here, as this probe always did.
        SondaKolumny(baza, tabela, nazBrakKol, typ == sql::Typ::Integer ? sql::Typ::Text : typ);
        return true;
    } catch (const Blad& b) {
        if (b.numer == 1) return true;
        if (b.numer != nr::BrakKolumny && b.numer != nr::BrakTabeli) {
            powiedz::blad(biezacyBlad(), QStringLiteral("SprBrakKol"));
            return true;
        }
    }
    if (tabela == QLatin1String("PartiaG") &&
        (nazBrakKol == QLatin1String("PartiaG") || nazBrakKol == QLatin1String("IlAmpulekB"))) {
        powiedz::restrukturyzacjaGr();
        return false;
    }
    return true;
}

namespace {

// One column to be probed for when a month is opened, with the type, size and zero-length setting
// passed on to SprBrakKol.
struct DodanaGruzlicy {
    const char* tabela;
    const char* kolumna;
    sql::Typ typ;
    int rozmiar;
    bool zerDlDozw;
};
const DodanaGruzlicy dodanePrzed[] = {{"Partia", "LECZNICA", sql::Typ::Text, 100, true},
                              {"Partia", "LEKARZ", sql::Typ::Text, 100, true}};
const DodanaGruzlicy dodanePo[] = {{"Badanie", "DataUr", sql::Typ::Text, 10, true},
                           {"PartiaG", "MiejscowoscPobr1", sql::Typ::Text, 30, true},
                           {"PartiaG", "NrPosesja1", sql::Typ::Text, 20, true},
                           {"PartiaG", "IlAmpulekBU", sql::Typ::Single, 0, false},
                           {"PartiaG", "IlAmpulekAU", sql::Typ::Single, 0, false}};

void sprawdz(const sql::Database& baza, const DodanaGruzlicy& d) {
    // SprBrakKol takes the zero-length flag before the size, the reverse of the order in the
    // struct.
    SprBrakKol(baza, QString::fromLatin1(d.tabela), QString::fromLatin1(d.kolumna), d.typ, d.zerDlDozw, d.rozmiar);
}

}  // namespace

bool TworzBazyGr(const Okres& okres) {
    try {
        // Thrown inside the try, so an invalid date ends in the same error box and false as a
        // failed opening.
        if (!okres.data.isValid()) throw BladTypu();
        TworzKatalog(places::rokWin(okres.data.year()));
        const QString sciezka = SciezkaMiesiaca(QStringLiteral("G"), okres.kodPiw, okres.data);
        if (PlikIstnieje(sciezka)) {
            const sql::Database baza = OtworzBaze(sciezka);
            // Set before the checks, so the shared handle points to this month's file even when
            // the function then returns false.
            g().BazaProgramu = baza;
            // Tables and columns added one after another: a lost link keeps those added.
            const sql::RodzajCzynnosci uzupelnianie(sql::Czynnosc::UzupelnianieBazy);
            // The list is asked for without PartiaG on purpose: a herd-seat table created empty
            // here would satisfy the probes below, and the older layout would go unnoticed.
            if (!UzupelnijTabele(baza, TabeleMiesiacaGr(okres.kodPiw, false))) return false;
            DodajZapisWieku(baza, TabeleMiesiacaGr(okres.kodPiw, false));
            for (const DodanaGruzlicy& d : dodanePrzed) sprawdz(baza, d);
            bool uklad = SprBrakKolGrTworzPartiaG(baza, QStringLiteral("PartiaG"), QStringLiteral("PartiaG"), sql::Typ::Long);
            // The probe stands to the left of && so that it runs whatever the first one found;
            // either failure makes the result false.
            uklad = SprBrakKolGrTworzPartiaG(baza, QStringLiteral("PartiaG"), QStringLiteral("IlAmpulekB"), sql::Typ::Single) &&
                    uklad;
            for (const DodanaGruzlicy& d : dodanePo) sprawdz(baza, d);
            IndeksyNaOtwarcie(baza, IndeksyMiesiacaGr);
            // False here means that the file is open but still has the older layout; the added
            // columns and indexes have been seen to all the same.
            return uklad;
        }
        powiedz::informacja(QStringLiteral("Brak bazy danych w module gruźlicy, dla powiatu: ") + okres.kodPiw +
                      QStringLiteral(", na m-c ") + okres.miesiac + QStringLiteral(", ") + sql::miejsceBazy(places::local(sciezka)) +
                      QStringLiteral("\nPo kliknięciu OK, utworzę nową bazę!"),
                  QStringLiteral("INFORMACJA"));
        if (!TworzBazeGr(sciezka, okres)) return false;
        // (made, it stands whatever becomes of the month's other databases the act goes on to)
        sql::zapisanoWAkcie(QStringLiteral("Utworzono bazę danych w module gruźlicy dla powiatu: %1, na m-c %2.")
                                .arg(okres.kodPiw, okres.miesiac),
                            QStringLiteral("Pozostałych baz danych tego miesiąca nie przygotowano: zostaną przygotowane przy "
                                           "następnym otwarciu."));
        g().BazaProgramu = OtworzBaze(sciezka);
        return true;
    } catch (const Blad&) {
        powiedz::blad(biezacyBlad(), QStringLiteral("Tworzenie nowej bazy!"));
        return false;
    }
}

// Returns how many of the year's month files were gone through, those with nothing to move
// included; months without a file are skipped. There is no catch: an error ends the walk and goes
// to the caller, after the earlier months are already done.
int RestrukturyzujBazyGr(int rok, const QString& kodPiw) {
    static const char* const przenoszone[] = {"NrGospod",   "Wlasciciel", "MiejscowoscPobr", "NrPosesja",
                                              "IlAmpulekB", "IlAmpulekA", "IlAmpulekBU",     "IlAmpulekAU"};
    int przerobione = 0;
    for (int m = 1; m <= 12; ++m) {
        const QString sciezka = SciezkaMiesiaca(QStringLiteral("G"), kodPiw, QDate(rok, m, 1));
        if (!PlikIstnieje(sciezka)) continue;
        const sql::Database baza = OtworzBaze(sciezka);
        // The table is created when missing (with all its columns); otherwise the columns are added.
        for (const char* k : {"PartiaG", "IlAmpulekB", "IlAmpulekA", "IlAmpulekBU", "IlAmpulekAU"})
            SprBrakKol(baza, QStringLiteral("PartiaG"), QString::fromLatin1(k),
                       qstrcmp(k, "PartiaG") == 0 ? sql::Typ::Long : sql::Typ::Single, false, 0);
        // What the batches of the older layout kept of their one herd.
        QStringList kolumny;
        // A statement naming a column that one of the tables lacks would fail, so only columns
        // found in both are carried over.
        for (const char* k : przenoszone)
            if (Pole(baza, QStringLiteral("Partia"), QString::fromLatin1(k)) &&
                Pole(baza, QStringLiteral("PartiaG"), QString::fromLatin1(k)))
                kolumny << QString::fromLatin1(k);
        // Batches that keep nothing of a herd belong to a month of the present layout: its
        // herd seats are numbered on their own, and a row numbered as a batch could take the
        // number of another batch's herd seat.
        if (kolumny.isEmpty()) {
            ++przerobione;
            continue;
        }
        // Each batch's values go to the herd seats numbered with it, or to a new herd seat
        // numbered as the batch when it has none. Of two batches stored with one number, the
        // later stored gives the values (as when the batches were copied one by one).
        baza.transaction([&] {
            const QString id = baza.id();
            // The highest row id among the batches sharing a number marks the one stored last.
            // With two batches numbered 12 under row ids 3 and 8, row 8 supplies the values here
            // and in the update.
            const QString ostatnia = QStringLiteral("(SELECT max(x.%1) FROM Partia x WHERE x.Partia = p.Partia)").arg(id);
            QStringList ustaw, kopiuj;
            for (const QString& k : kolumny) {
                ustaw << QStringLiteral("%1 = (SELECT p.%1 FROM Partia p WHERE p.Partia = PartiaG.Partia ORDER BY p.%2 DESC LIMIT 1)")
                             .arg(N(k), id);
                kopiuj << QStringLiteral("p.") + N(k);
            }
            // Without the EXISTS condition, herd seats whose batch is not in Partia would have
            // their values overwritten with NULL, as the subqueries find no row for them.
            baza.exec(QStringLiteral("UPDATE PartiaG SET %1 WHERE EXISTS (SELECT 1 FROM Partia p WHERE p.Partia = PartiaG.Partia)")
                          .arg(ustaw.join(',')));
            // Both lists are built by walking kolumny in the same order, which keeps target and
            // source columns paired by position in the INSERT.
            QStringList cele;
            for (const QString& k : kolumny) cele << N(k);
            // A batch with no number needs its own condition: NULL equals nothing, so the
            // comparison with the last stored row would never hold and its herd data would be left
            // behind.
            baza.exec(QStringLiteral("INSERT INTO PartiaG (PartiaG, Partia, %1) SELECT p.Partia, p.Partia, %2 FROM Partia p "
                                     "WHERE NOT EXISTS (SELECT 1 FROM PartiaG s WHERE s.Partia = p.Partia) "
                                     "AND (p.Partia IS NULL OR p.%3 = %4) ORDER BY p.Partia, p.%3")
                          .arg(cele.join(','), kopiuj.join(','), id, ostatnia));
        });
        ++przerobione;
    }
    return przerobione;
}

bool CzyscOdczytyGr(const QString& tabela) {
    try {
        const sql::Database& baza = g().BazaProgramu;
        const QString k = N(tabela);
        // The last character of the table name is the kind of test its readings belong to: "2" for
        // Klucz2.
        const QString rodzaj = tabela.trimmed().right(1);
        baza.transaction([&] {
            // A reading's Partia holds a herd-seat number, which leads through PartiaG to the
            // batch and its Badaj. Say a Klucz2 reading has Partia 40 and sample 3, and seat 40
            // belongs to batch 12: it stays only if BADANIE has sample 3 of 40 and Badaj is not
            // something other than "2". Where the seat, the batch or Badaj is missing, the
            // comparison yields NULL and does not delete by itself. Readings lacking either number
            // are left alone. LIMIT 1 takes the first stored row when a number occurs twice.
            baza.exec(QStringLiteral(
                          "DELETE FROM %1 WHERE %1.Partia IS NOT NULL AND %1.NrProbki IS NOT NULL AND ("
                          " NOT EXISTS (SELECT 1 FROM BADANIE WHERE BADANIE.Partia = %1.Partia"
                          " AND BADANIE.NrProbki = %1.NrProbki)"
                          " OR (SELECT Partia.Badaj FROM Partia WHERE Partia.Partia ="
                          " (SELECT PartiaG.Partia FROM PartiaG WHERE PartiaG.PartiaG = %1.Partia"
                          " ORDER BY PartiaG.%2 LIMIT 1) ORDER BY Partia.%2 LIMIT 1) <> ?)")
                          .arg(k, baza.id()),
                      {rodzaj});
        });
        return true;
    } catch (const Blad&) {
        powiedz::blad(biezacyBlad(), QStringLiteral("Powiadom programistę!"));
        return false;
    }
}

void CzyscZbioryGr(const Okres& okres) {
    try {
        // Besides setting the handle, this stops the cleaning when the file has the older layout,
        // since the deletion reads PartiaG.
        if (!TworzBazyGr(okres)) return;
        bool wszystkie = true;
        {
            Czekaj czekaj(QStringLiteral("Czyszczenie zbiorów. Proszę czekać ..."));
            // A table that fails does not hold up the others; it has shown its own error, and only
            // the closing success message is left out.
            for (const char* t : {"Klucz1", "Klucz2", "Klucz3"})
                if (!CzyscOdczytyGr(QString::fromLatin1(t))) wszystkie = false;
        }
        if (wszystkie) powiedz::informacja(QStringLiteral("Czyszczenie zbiorów zakończone powodzeniem!"), QStringLiteral("INFORMACJA"));
    } catch (const Blad&) {
        powiedz::blad(biezacyBlad(), QStringLiteral("Czyszczenie zbiorów!"));
    }
}

// Collects what the batch window shows on opening: its labels, its two queries and the batch with
// the highest number, which the descending order puts first.
UstawieniaPartiiGr UstawieniaOknaPartiiGr(const Okres& okres) {
    UstawieniaPartiiGr u;
    u.labData = EtykietaGlowna(QStringLiteral("LabelData"));
    if (u.labData.isEmpty()) u.labData = okres.data.toString(PodajFormatDaty());
    u.kodPiw = okres.kodPiw;
    u.sqlPartie = QStringLiteral("SELECT * FROM PARTIA ORDER BY PARTIA DESC");
    u.sqlGospodarstwa = QStringLiteral("SELECT * FROM PARTIAG WHERE PARTIA = ?");
    const auto pierwsza = g().BazaProgramu.first(u.sqlPartie);
    if (!pierwsza) {
        // With no batches the herd-seat query still needs a value for its parameter. The caption,
        // the note and the batch number keep their defaults.
        u.parametryGospodarstw = {0};
        return u;
    }
    const QVariant numer = pierwsza->value(QStringLiteral("Partia"));
    u.partia = numer.toLongLong();
    // The value is passed on as read, not as the converted number, so the query compares with
    // exactly what the batch row holds.
    u.parametryGospodarstw = {numer};
    u.podpisSiatki = QStringLiteral("GOSPODARSTWA NALEŻĄCE DO ZLECENIA ") + numer.toString();
    u.labInfo = pierwsza->text(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T")
                    ? QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU")
                    : QString();
    return u;
}

}  // namespace tavrel::db
