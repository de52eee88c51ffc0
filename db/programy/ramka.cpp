// The frame of the programme chains, the file names, the creators other code runs, the
// column probe that knows the programme tables, and the column change of the constants
// database.
#include "db/programy/ramka.h"

#include "core/config.h"
#include "core/globals.h"
#include "db/programy/bazy_programow.h"
#include "db/programy/tabele_programow.h"
#include "db/utrata_do_okna.h"
#include "db/widok_komunikatow.h"
#include "db/zapis_wieku.h"
#include "platform/sql/rodzaj_czynnosci.h"

#include <QGuiApplication>

namespace tavrel::db::programy {

namespace {

// Opens or creates the database file of a programme and brings its tables up to the layout the
// caller hands over. The path comes from the programme kind and the period; ramka::Lancuch then
// either creates the file from the layout, or opens it, adds the missing tables and runs the
// caller's upgrade. Both ways put the open database in g().BazaProgramu. The creators make single
// tables, and the column probe falls back on them for a table it knows by name. ZmienDlugPolaStale
// stands apart from the chain and resizes a column of the constants database within one
// transaction.
bool utworz(const QString& sciezka, const QString& nazTab, const sql::Table& t) {
    // The callback holds its own copy of the layout, because callers pass temporaries such as
    // Szczepionka().
    return UtworzTabele(sciezka, nazTab, [t] { return t.columns; });
}

// What tells one programme's file from another's: the prefix alone is not enough, since two kinds
// can share it.
struct NazwaPliku {
    const char* prefiks;
    bool miesieczny;
};

// The pair of prefix and flag must stay unique. Auj gives {"Auj", true}, so SciezkaPliku asks for
// a month path with the full date.
NazwaPliku nazwaPliku(PlikProgramu p) {
    switch (p) {
    case PlikProgramu::Auj: return {"Auj", true};
    case PlikProgramu::Wlosien: return {"Wlosien", true};
    case PlikProgramu::BTV: return {"BTV", true};
    case PlikProgramu::Wscieklizna: return {"Wscieklizna", false};
    case PlikProgramu::Szczep: return {"Szczep", true};
    case PlikProgramu::CSF: return {"CSF", true};
    // Same prefix as the CSF case above; only the false flag, which leads to the year path, keeps
    // the two files apart. AsfMiesiac and AsfRok are told apart in the same way.
    case PlikProgramu::CSF14: return {"CSF", false};
    case PlikProgramu::CSF14Dziki: return {"CSF-D", false};
    case PlikProgramu::FMD: return {"FMD", false};
    case PlikProgramu::SVD: return {"SVD", false};
    case PlikProgramu::RaportPLW: return {"Raport", false};
    case PlikProgramu::AsfMiesiac: return {"ASF", true};
    case PlikProgramu::AsfRok: return {"ASF", false};
    case PlikProgramu::AIV: return {"AIV", true};
    }
    return {"", true};
}

// Before the failure box: the main window's waiting frame hidden and the pointer back to
// the default (the structure update shows both while it runs the chains).
void koniecCzekania() {
    powiedz::ramkaCzekania(QString(), false);
    // The override cursor belongs to QGuiApplication, so it is touched only when the running
    // application is one; a null or plain core instance fails the cast. Qt keeps override cursors
    // on a stack, and the loop pops them all, however many were set.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

// The folder of a Windows-form file path.
QString katalog(const QString& sciezka) { return sciezka.left(sciezka.lastIndexOf(QLatin1Char('\\'))); }

}  // namespace

// --- File names --------------------------------------------------------------------------

QString SciezkaPliku(PlikProgramu plik, const Okres& okres) {
    const NazwaPliku n = nazwaPliku(plik);
    const QString prefiks = QString::fromLatin1(n.prefiks);
    return n.miesieczny ? SciezkaMiesiaca(prefiks, okres.kodPiw, okres.data)
                        : SciezkaRoku(prefiks, okres.kodPiw, okres.data.year());
}

// The caller brings the prefix, and only the year of the date counts: two periods in the same year
// with the same kodPiw and prefix give the same path.
QString SciezkaSalmonella(const QString& prefiks, const Okres& okres) {
    return SciezkaRoku(prefiks, okres.kodPiw, okres.data.year());
}

// --- Creators ----------------------------------------------------------------------------

bool CreateTableSzczepionka(const QString& s, const QString& n) { return utworz(s, n, Szczepionka()); }
bool CreateTableSprStadSzczep(const QString& s, const QString& n) { return utworz(s, n, SprStadSzczep()); }
bool CreateTableSprBadZwalcz(const QString& s, const QString& n) { return utworz(s, n, SprBadZwalcz()); }
bool CreateTableStatusy(const QString& s, const QString& n) { return utworz(s, n, Statusy()); }
bool CreateTableStalyMonitoring(const QString& s, const QString& n) { return utworz(s, n, StalyMonitoring()); }
// The name also goes into the layout function, since one layout serves the four tables ASFDO,
// ASFDP, ASFSZ and ASFSP.
bool CreateTableProbkaASF14(const QString& s, const QString& n) { return utworz(s, n, ProbkaASF14(n)); }
bool CreateTableASF14Perlustracja(const QString& s, const QString& n) { return utworz(s, n, Perlustracja()); }
bool CreateTableASF14PerlustracjaProbkobranie(const QString& s, const QString& n) {
    return utworz(s, n, PerlustracjaProbkobranie());
}
bool CreateTableASF14PerlustracjaKontrola(const QString& s, const QString& n) {
    return utworz(s, n, PerlustracjaKontrola());
}
bool CreateTableASF14PerlustracjaUchybienia(const QString& s, const QString& n) {
    return utworz(s, n, PerlustracjaUchybienia());
}
bool CreateTableASF14Wywoz(const QString& s, const QString& n) { return utworz(s, n, Wywoz()); }
bool CreateTableASF14WywozProbkobranie(const QString& s, const QString& n) { return utworz(s, n, WywozProbkobranie()); }
bool CreateTableRaportSalmonellaKurnik(const QString& s, const QString& n) { return utworz(s, n, SalmonellaKurnik()); }

// Asks the general probe first and passes on whatever it answers, except Pominieta. Only then is
// the table looked up in the list of creators, and a table not listed there gets Pominieta back.
Sprawdzenie SprBrakKolProgramu(const sql::Database& baza, const QString& tabela, const QString& kolumna, sql::Typ typ,
                               bool zerDlDozw, int rozmiar) {
    const Sprawdzenie s = SprBrakKol(baza, tabela, kolumna, typ, zerDlDozw, rozmiar);
    if (s != Sprawdzenie::Pominieta) return s;
    // Built once, on the first call that gets this far. A new table that the probe should be able
    // to make needs an entry here as well as its creator.
    static const QList<QPair<QString, std::function<bool(const QString&, const QString&)>>> tworcy{
        {QStringLiteral("Szczepionka"), CreateTableSzczepionka},
        {QStringLiteral("ASFDO"), CreateTableProbkaASF14},
        {QStringLiteral("ASFDP"), CreateTableProbkaASF14},
        {QStringLiteral("ASFSZ"), CreateTableProbkaASF14},
        {QStringLiteral("ASFSP"), CreateTableProbkaASF14},
        {QStringLiteral("Perlustracja"), CreateTableASF14Perlustracja},
        {QStringLiteral("PerlustracjaProbkobranie"), CreateTableASF14PerlustracjaProbkobranie},
        {QStringLiteral("PerlustracjaKontrola"), CreateTableASF14PerlustracjaKontrola},
        {QStringLiteral("PerlustracjaUchybienia"), CreateTableASF14PerlustracjaUchybienia},
        {QStringLiteral("Wywoz"), CreateTableASF14Wywoz},
        {QStringLiteral("WywozProbkobranie"), CreateTableASF14WywozProbkobranie},
        {QStringLiteral("Kurnik"), CreateTableRaportSalmonellaKurnik},
    };
    for (const auto& [nazwa, tworca] : tworcy)
        if (nazwa == tabela) {
            // The creator makes the whole table from its layout, not just the column asked about,
            // so the type and size arguments play no part here.
            tworca(baza.path(), tabela);
            return Sprawdzenie::TabelaUtworzona;
        }
    return s;
}

// --- Frame -------------------------------------------------------------------------------

namespace ramka {

QString PoKliknieciu() { return QStringLiteral("\nPo kliknięciu OK, utworzę nową bazę!"); }

bool MaTabele(const sql::Database& baza, const QString& tabela) {
    try {
        // Called only for its exception: the name it returns is not needed, and getting past this
        // line means the table is there.
        NazwaTabeli(baza, tabela);
        return true;
    } catch (const Blad& b) {
        // Only the missing-table error means no. Any other error goes on to the caller; taken for
        // a no, it would make uzupelnijTabele try to create a table that may well exist.
        if (b.numer == nr::BrakTabeli) return false;
        throw;
    }
}

// The steps run in list order, so a later step can count on columns that an earlier one added.
void Wykonaj(const sql::Database& baza, const QList<Krok>& kroki) {
    for (const Krok& k : kroki) {
        const QString tabela = QString::fromLatin1(k.tabela), kolumna = QString::fromLatin1(k.kolumna);
        const bool zerDl = k.typ == sql::Typ::Text || k.typ == sql::Typ::Memo;
        // The order of the tests matters: the column is looked up only once its table is known to
        // be there. A Dodaj step, or an Ustaw step whose table or column is missing, goes to the
        // probe instead. So Ustaw with Text and size 50 resizes a column that exists and otherwise
        // asks the probe for one of size 50.
        if (k.rodzaj == Krok::Ustaw && MaTabele(baza, tabela) && Pole(baza, tabela, kolumna))
            ZmienDlugPola(baza, tabela, kolumna, k.typ, zerDl, k.rozmiar);
        else
            SprBrakKolProgramu(baza, tabela, kolumna, k.typ, zerDl, k.rozmiar);
    }
}

// Makes the tables of the layout that the file lacks (a creation stopped half-way, a
// file of the other register); each is created whole. False when one could not be (its
// creator has said why).
bool uzupelnijTabele(const QString& sciezka, const sql::Database& baza, const QList<sql::Table>& uklad) {
    // The creator runs only for a table that is absent, so existing tables and their rows are left
    // alone. The first failure ends the loop; tables made before it stay, and the next opening
    // carries on from there.
    for (const sql::Table& t : uklad)
        if (!MaTabele(baza, t.name) && !utworz(sciezka, t.name, t)) return false;
    return true;
}

namespace {
// A chain's end with its file open, noted for a window that tells a lost link itself.
bool otwarta(const QString& sciezka, bool ok) {
    // Only a successful end is noted, and the result passes through unchanged, so the call can
    // wrap a return value.
    if (ok) UtrataDoOkna::otwarta(sciezka);
    return ok;
}
// The layout's tables as the database machinery takes them.
QList<Tworca> tworcyUkladu(const QList<sql::Table>& uklad) {
    QList<Tworca> tworcy;
    // Each callback copies its table, because the loop reference is gone by the time the callback
    // is run.
    for (const sql::Table& t : uklad) tworcy.append({t.name, [t] { return t.columns; }});
    return tworcy;
}
}  // namespace

// Returns true only when the file is open and every step has succeeded. A false result means that
// a step stopped the chain or that the handler below dealt with a Blad.
bool Lancuch(const QString& sciezka, const Okres& okres, const Opis& opis) {
    try {
        // Checked before the disk is touched, so an invalid period creates neither a folder nor a
        // file.
        if (!okres.data.isValid()) throw BladTypu();
        if (!PlikIstnieje(sciezka)) {
            // The notice has to come before the work, as its closing words say that the base is
            // made after OK is clicked.
            powiedz::informacja(opis.brak, QStringLiteral("INFORMACJA"));
            TworzKatalog(katalog(sciezka));
            if (!TworzBazeZTabel(sciezka, tworcyUkladu(opis.uklad))) return false;
            powiedz::informacja(opis.sukces, QStringLiteral("INFORMACJA"));
            // A new file skips aktualizuj, since its tables have just been made from the full
            // layout. A column added only in an upgrade list would therefore be missing from new
            // files; it belongs in the layout too.
            g().BazaProgramu = OtworzBaze(sciezka);
            // An unset poOtwarciu counts as success. When it is set and returns false, the file is
            // not noted as open.
            return otwarta(sciezka, !opis.poOtwarciu || opis.poOtwarciu());
        }
        const sql::Database baza = OtworzBaze(sciezka);
        // Set before the upgrade, so code called from aktualizuj or poOtwarciu already finds this
        // database in the global.
        g().BazaProgramu = baza;
        // Tables and columns added one after another: a lost link keeps those added.
        const sql::RodzajCzynnosci uzupelnianie(sql::Czynnosc::UzupelnianieBazy);
        // Missing tables come first, because the two steps after this one work on the columns of
        // tables that must already exist.
        if (!uzupelnijTabele(sciezka, baza, opis.uklad)) return false;
        DodajZapisWieku(baza, tworcyUkladu(opis.uklad));
        if (opis.aktualizuj && !opis.aktualizuj(baza)) return false;
        return otwarta(sciezka, !opis.poOtwarciu || opis.poOtwarciu());
    } catch (const Blad& b) {
        // Has to come before either way of reporting, or the box would appear with the waiting
        // frame and the busy pointer still showing.
        koniecCzekania();
        // When the error is taken over here, the window reports it itself, and a box from this
        // place would tell the user twice.
        if (UtrataDoOkna::przejmij(b)) return false;
        powiedz::blad(biezacyBlad(), QStringLiteral("Tworzenie nowej bazy!"));
        return false;
    }
}

}  // namespace ramka

// --- Constants database ------------------------------------------------------------------

namespace {

// Thrown inside a transaction to undo it after the column change has shown its own box.
struct Wycofaj {};

// A constants-database table delivered with a primary key is rebuilt without it: the same
// columns, the same rows.
void usunKluczGlowny(const sql::Database& baza, const QString& tabela) {
    if (baza.silnik() != sql::Silnik::SQLite) return;  // the server's tables never had keys
    // Indexes that SQLite makes itself have a null sql and cannot be dropped, so the last
    // condition leaves them out. What remains is an index created by a statement under the name
    // PrimaryKey, in any letter case.
    const auto indeksy = baza.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                                    "tbl_name = ? AND name = 'PrimaryKey' COLLATE NOCASE AND sql IS NOT NULL"),
                                     {tabela});
    for (const sql::Row& r : indeksy) baza.exec(QStringLiteral("DROP INDEX %1").arg(sql::Database::q(r.value(0).toString())));
    bool klucz = false;
    for (const sql::Row& r : baza.select(QStringLiteral("PRAGMA table_info(%1)").arg(sql::Database::q(tabela))))
        if (r.value(QStringLiteral("pk")).toInt() > 0) klucz = true;
    // Without a declared key, dropping the index above was enough and the table need not be
    // copied.
    if (!klucz) return;
    // SQLite cannot drop a primary key from an existing table, so the table is copied into one
    // declared without it.
    const QList<sql::Column> kolumny = baza.columns(tabela);
    QStringList nazwy;
    for (const sql::Column& c : kolumny) nazwy << sql::Database::q(c.name);
    const QString nowa = tabela + QStringLiteral("_BezKlucza");
    baza.createTable({nowa, kolumny});
    // The same column list stands on both sides, so each value lands in the column of its own
    // name. The three-argument form of arg substitutes in one pass, so a percent sign in a name is
    // not replaced again.
    baza.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                  .arg(sql::Database::q(nowa), nazwy.join(QStringLiteral(", ")), sql::Database::q(tabela)));
    // The old table must go before the rename, as its name has to be free. The caller's
    // transaction covers the moment when only the copy exists.
    baza.dropTable(tabela);
    baza.renameTable(nowa, tabela);
}

}  // namespace

// True means that the column has the wanted size, whether it was changed now or had it before;
// false means that nothing was changed.
bool ZmienDlugPolaStale(const sql::Database& baza, const QString& nazwaTabeli, const QString& kolumna, sql::Typ typ,
                        bool zerDlDozw, int rozmiar, bool usunKlucz, const QString& nowaNazwa) {
    try {
        const QString tabela = NazwaTabeli(baza, nazwaTabeli);
        const auto pole = Pole(baza, tabela, kolumna);
        if (!pole)
            throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(kolumna));
        // Only the size is compared. With 50 stored and 50 asked for, the call ends here, and the
        // key, the type and the name stay as they are.
        if (RozmiarPola(*pole) == rozmiar) return true;
        baza.transaction([&] {
            if (usunKlucz) usunKluczGlowny(baza, tabela);
            // Leaving the lambda normally would commit, so a refusal is turned into an exception
            // that also undoes the removal of the key.
            if (!ZmienDlugPola(baza, tabela, pole->name, typ, zerDlDozw, rozmiar)) throw Wycofaj{};
            // Comes last because the resize above still finds the column by its old name. An empty
            // or unchanged new name means no rename.
            if (!nowaNazwa.isEmpty() && nowaNazwa != pole->name) baza.renameColumn(tabela, pole->name, nowaNazwa);
        });
        return true;
    } catch (const Wycofaj&) {
        return false;
    } catch (const Blad& b) {
        // These two errors give a silent false; the others are shown first.
        if (b.numer == 1 || b.numer == nr::BrakKolumny) return false;
        powiedz::blad(biezacyBlad(), QStringLiteral("ZmienDlugPola-") + NumerIOpis(b));
        return false;
    }
}

}  // namespace tavrel::db::programy
