/*
 * Hands a picked herd seat to the window that asked, walks the month files for a herd number, and
 * fills the register in bulk. A renumbering spans databases that share no transaction, so a record
 * carries it: zapiszZamiar writes the intent, the walks change one file at a time and note the old
 * numbers, and the caller ends with ZakonczZamiane or CofnijZamiane. DokonczZamianyNrStada carries
 * a record left behind forward, not back. Search and renumbering both run WystapieniaNrStada,
 * whose hits land in the work table SerWynik that DrukujRaportNrStada prints. The constants and
 * work databases are shared through g().
 */
#include "dictionaries/gospodarstwo.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "core/worksheet.h"
#include "db/maszyneria.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "platform/report/report.h"
#include "platform/sheets/spreadsheet.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSysInfo>
#include <exception>

namespace tavrel::slowniki {

using sql::Database;

namespace {

const QString Rejestr = QStringLiteral("Gospodarstwo");
// The search and the renumbering both start here, so that what a search lists is what a
// renumbering would reach.
constexpr int PierwszyRokWystapien = 2008;
constexpr int PierwszyRokUzupelniania = 2005;

// The herd-number key of the register as the database compares text: letter case ignored.
QString klucz(const QString& nr) { return nr.toUpper(); }

// The register's herd numbers (each with the first row that holds it).
QHash<QString, qint64> numeryRejestru(const Database& baza) {
    // Rows come in identity order and a key already present is not overwritten, so of two rows
    // holding "PL01" and "pl01" the one with the lower identity stands for both.
    QHash<QString, qint64> m;
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT %1, NRGOSPOD FROM Gospodarstwo ORDER BY %2").arg(baza.idSelect(), baza.id()))) {
        const QVariant v = r.value(1);
        // A Null number gives no key; otherwise it would turn into empty text and pass for a herd
        // seat with an empty number.
        if (v.isNull()) continue;
        const QString k = klucz(v.toString());
        if (!m.contains(k)) m.insert(k, r.value(sql::Wiersz).toLongLong());
    }
    return m;
}

// Asks for the column before reading it, since older or different tables may lack one: a column
// that is not there reads as empty text instead of raising an error.
QString pole(const sql::Row& r, const char* nazwa) {
    const QString n = QString::fromLatin1(nazwa);
    return r.has(n) ? NieNull(r.text(n)) : QStringLiteral("");
}

QDate dataZ(const QVariant& v) { return DataZWartosci(v); }

}  // namespace

SiedzibaStada SiedzibaZWiersza(const sql::Row& r) {
    return {pole(r, "NRGOSPOD"), pole(r, "Wlasciciel"), pole(r, "MIEJSCOWOSCPOBR"), pole(r, "NrPosesja"), pole(r, "Gmina")};
}

// ---------------------------------------------------------------- the pick

namespace {

// Which boxes the target window has: the four batch boxes, the same four with the commune, or the
// farm's eight boxes with owner and address split into parts.
enum class Zestaw { Czworka, CzworkaGmina, Ferma };

// One line of the table below. Two codes may name the same window, as "Auj" and "AujM" do, so the
// code is the key and the window name is not.
struct Cel {
    const char* kod;
    const char* okno;
    Zestaw zestaw;
};

// The caller codes, in the order they are compared.
constexpr Cel Cele[] = {
    {"Ser", "FormPartia", Zestaw::Czworka},
    {"Gr", "FormPartiaGr", Zestaw::Czworka},
    {"Auj", "FormPartiaAuj", Zestaw::CzworkaGmina},
    {"AujM", "FormPartiaAuj", Zestaw::CzworkaGmina},
    {"BTV", "FormPartiaBTV", Zestaw::Czworka},
    {"Szczep", "FormPartiaSzczep", Zestaw::Czworka},
    {"CSF", "FormPartiaCSF", Zestaw::Czworka},
    {"ASF", "FormPartiaASF", Zestaw::Czworka},
    {"ASF14PerlustracjaM", "FormASF14Perlustracja", Zestaw::Ferma},
    {"ASF14Perlustracja", "FormASF14Perlustracja", Zestaw::Ferma},
    {"ASF14WywozM", "FormASF14Wywoz", Zestaw::Ferma},
    {"ASF14Wywoz", "FormASF14Wywoz", Zestaw::Ferma},
    {"ASF14", "FormPartiaASF14", Zestaw::CzworkaGmina},
    {"AIV", "FormPartiaAIV", Zestaw::CzworkaGmina},
};

// The comparison is of whole texts with letter case counted, so "ASF14" does not catch
// "ASF14Wywoz" and the order of the table does not decide the result. The pointer leads into the
// constant table and stays valid.
const Cel* cel(const QString& kod) {
    for (const Cel& c : Cele)
        if (kod == QLatin1String(c.kod)) return &c;
    return nullptr;
}

}  // namespace

QString OknoWyboruSiedziby(const QString& kodWywolania) {
    const Cel* c = cel(kodWywolania);
    return c ? QString::fromLatin1(c->okno) : QString();
}

// Both reasons to refuse, an unknown code and a window that is not registered, are checked before
// the first box is written, so false means that nothing was changed.
bool PobierzSiedzibe(const QString& kodWywolania, const SiedzibaStada& s) {
    const Cel* c = cel(kodWywolania);
    if (!c) return false;
    QWidget* okno = RejestrWyboru::okno(QString::fromLatin1(c->okno));
    if (!okno) return false;
    auto wpisz = [&](const char* pole, const QString& tekst) { WpiszDoPola(okno, QString::fromLatin1(pole), tekst); };
    // The register keeps the owner and the address as single texts and cannot split them, so the
    // whole owner goes into the surname box and the whole property text into the street box, cut
    // to 50 and 30 characters. The boxes for the remaining parts are written empty, so that
    // nothing from an earlier pick stays beside the new seat.
    if (c->zestaw == Zestaw::Ferma) {
        wpisz("TextNrGospod", s.nrGospod);
        wpisz("TextWlascicielImie", QString());
        wpisz("TextWlascicielNazwisko", Lewe(Obetnij(s.wlasciciel), 50));
        wpisz("TextSiedzibaGmina", QString());
        wpisz("TextSiedzibaMiejscowosc", s.miejscowosc);
        wpisz("TextSiedzibaUlica", Lewe(Obetnij(s.nrPosesja), 30));
        wpisz("TextSiedzibaNrPosesji", QString());
        wpisz("TextSiedzibaNrBudynku", QString());
        return true;
    }
    wpisz("TextNrGospodarstwa", s.nrGospod);
    wpisz("TextWlasciciel", s.wlasciciel);
    wpisz("TextMiejscowoscPobr", s.miejscowosc);
    wpisz("TextNrPosesja", s.nrPosesja);
    // The commune is written for this set alone; the plain four have no such box in their list,
    // and the farm set clears its own commune box.
    if (c->zestaw == Zestaw::CzworkaGmina) wpisz("TextGmina", s.gmina);
    return true;
}

// ---------------------------------------------------------------- herd-number walks

const QList<ProgramNrStada>& ProgramyNrStada() {
    // The order here is the order of the walks, and so of the rows added to SerWynik.
    // WystapieniaNrStada finds the label by the prefix alone, so a prefix should stand here once.
    // A new entry joins the search, the renumbering and the finishing of old records together; its
    // table needs a NrGospod column.
    static const QList<ProgramNrStada> p{
        {QStringLiteral("Ser"), QStringLiteral("PartiaG"), QStringLiteral("Serolog.")},
        {QStringLiteral("Auj"), QStringLiteral("PartiaG"), QStringLiteral("Aujeszky")},
        {QStringLiteral("G"), QStringLiteral("PartiaG"), QStringLiteral("Gruźlica")},
        {QStringLiteral("BTV"), QStringLiteral("PartiaG"), QStringLiteral("BTV")},
        {QStringLiteral("Szczep"), QStringLiteral("Partia"), QStringLiteral("Szczep.")},
    };
    return p;
}

namespace {

// The month files of a programme and district from `rokDo` down to `rokOd`, December to
// January: `coMiesiac` for every month, `praca` for every file that exists.
void kazdyPlik(const QString& prefiks, const QString& kodPiw, int rokOd, int rokDo, const std::function<void()>& coMiesiac,
               const std::function<void(const QString& sciezka, int miesiac)>& praca) {
    for (int rok = rokDo; rok >= rokOd; --rok) {
        for (int miesiac = 12; miesiac >= 1; --miesiac) {
            // The day is a filler: the path is asked for by month, and the first exists in all of
            // them.
            const QString sciezka = db::SciezkaMiesiaca(prefiks, kodPiw, QDate(rok, miesiac, 1));
            // Runs before the file is looked for, so the count of calls depends on the years
            // alone: from 2008 to 2010 it is 36 for one programme, however few files exist. The
            // test is needed because calling an empty std::function throws.
            if (coMiesiac) coMiesiac();
            if (db::PlikIstnieje(sciezka)) praca(sciezka, miesiac);
        }
    }
}

// Every row of the file's table that holds the old number takes the new one.
void zamienWPliku(const Database& plik, const QString& tabela, const QString& stary, const QString& nowy) {
    // The values are bound in the order of the question marks, the new number first. A table name
    // cannot be bound and is quoted instead. Run a second time, this finds no row with the old
    // number left, which is what lets dokoncz go over files that were already changed.
    plik.exec(QStringLiteral("UPDATE %1 SET NrGospod = ? WHERE NrGospod = ?").arg(Database::q(tabela)), {nowy, stary});
}

}  // namespace

// For each file: read the matching rows, copy them to SerWynik, then change them with one UPDATE.
// The rows for SerWynik go to another database, so a file's rollback does not take them back; both
// callers here therefore hold a transaction on the work database around the walk.
void WystapieniaNrStada(const QString& tabela, const QString& prefiks, int rokOd, int rokDo, const QString& stary,
                        const QString& nowy, bool zamien, QList<ZmianaPliku>* zmiany,
                        const std::function<void()>& coMiesiac) {
    // A prefix that is not among the programmes serves as its own label.
    QString etykieta = prefiks;
    for (const ProgramNrStada& p : ProgramyNrStada())
        if (p.prefiks == prefiks) etykieta = p.etykieta;
    // Tells where a row's date is kept: a PartiaG row reaches it through its batch number in
    // PARTIA, a row of the other table carries it itself in DataSzczep.
    const bool partie = tabela.compare(QLatin1String("PartiaG"), Qt::CaseInsensitive) == 0;
    const Database& robot = g().BazaRobot;
    kazdyPlik(prefiks, db::OkresRoboczy().kodPiw, rokOd, rokDo, coMiesiac, [&](const QString& sciezka, int miesiac) {
        Database plik = db::OtworzBaze(sciezka);
        // Starts with no rows and stays so in a search; an empty list is the sign that there is
        // nothing to change or report.
        ZmianaPliku zmiana{sciezka, tabela, {}};
        // A search only reads; a renumbering changes the file's rows all at once.
        const auto przebieg = [&](const std::function<void()>& praca) {
            if (zamien) plik.transaction(praca);
            else praca();
        };
        przebieg([&] {
            // Read before the UPDATE, while the rows can still be found by the old number and
            // still show their own spelling of it.
            const auto wiersze = plik.select(QStringLiteral("SELECT %1, * FROM %2 WHERE NrGospod = ? ORDER BY %3")
                                                 .arg(plik.idSelect(), Database::q(tabela), plik.id()),
                                             {stary});
            // The batches' dates, read once for the file (the first row of a batch number).
            QHash<QString, QVariant> daty;
            // Skipped when the file has no match, so that the many files without the number cost
            // one query each.
            if (partie && !wiersze.isEmpty())
                for (const sql::Row& p : plik.select(QStringLiteral("SELECT Partia, DataPobr FROM PARTIA WHERE Partia IS NOT NULL ORDER BY ") +
                                                     plik.id())) {
                    const QString k = p.value(0).toString();
                    // The rows come in identity order, so keeping the first one found makes the
                    // result the same on each run when a batch number repeats.
                    if (!daty.contains(k)) daty.insert(k, p.value(1));
                }
            for (const sql::Row& w : wiersze) {
                const QVariant partia = w.value(QStringLiteral("Partia"));
                QDate data;
                bool jestData = false;
                if (partie) {
                    // A Null batch number is sent straight to "not found"; turned into text it
                    // would be looked up as an empty batch number.
                    const auto p = partia.isNull() ? daty.cend() : daty.constFind(partia.toString());
                    if (p != daty.cend()) {
                        // Finding the batch is enough for jestData, even when its date is empty:
                        // the row then gets its month in W1, with Null for the year and the date.
                        data = dataZ(*p);
                        jestData = true;
                    }
                } else {
                    data = dataZ(w.value(QStringLiteral("DataSzczep")));
                    jestData = true;
                }
                QVariantMap s{{QStringLiteral("UwagiPartia"), etykieta},
                              {QStringLiteral("UwagiBadanie"), pole(w, "Wlasciciel") + QStringLiteral(", ") +
                                                                   pole(w, "MIEJSCOWOSCPOBR") + u' ' + pole(w, "NrPosesja")},
                              {QStringLiteral("Partia"), partia}};
                // With no batch found, these three columns are left out of the insert altogether.
                // Otherwise the year in W2 is the date's, while the month in W1 is that of the
                // file, in two digits: the March file gives "03".
                if (jestData) {
                    s.insert(QStringLiteral("W2"), data.isValid() ? QVariant(data.year()) : QVariant());
                    s.insert(QStringLiteral("W1"), QStringLiteral("%1").arg(miesiac, 2, 10, QLatin1Char('0')));
                    s.insert(QStringLiteral("DataRozpBad"), data.isValid() ? QVariant(data) : QVariant());
                }
                robot.insert(QStringLiteral("SerWynik"), s);
                // Keeps the row's own text and not `stary`: the database ignores letter case, so a
                // search for "pl01" also meets "PL01", and setting back must return exactly that.
                if (zamien) zmiana.wiersze.append({w.value(sql::Wiersz).toLongLong(), w.text(QStringLiteral("NrGospod"))});
            }
            // Runs inside the file's transaction and after the loop, so either all the rows noted
            // above change or none does.
            if (!zmiana.wiersze.isEmpty()) zamienWPliku(plik, tabela, stary, nowy);
        });
        // Reached once the file's transaction has ended well. A file that failed has thrown by now
        // and is not listed, as there is nothing in it to set back.
        if (zmiany && !zmiana.wiersze.isEmpty()) zmiany->append(zmiana);
    });
}

// Each file has its own transaction and its own catch, so one that cannot be opened or written
// does not keep the others from being set back.
QStringList CofnijZmiany(const QList<ZmianaPliku>& zmiany) {
    QStringList nieudane;
    for (const ZmianaPliku& z : zmiany) {
        try {
            Database plik = db::OtworzBaze(z.sciezka);
            plik.transaction([&] {
                // Goes by row identity and not by the new number: the file may hold rows that had
                // the new number before the renumbering, and those must keep it.
                for (const auto& [id, numer] : z.wiersze)
                    plik.update(z.tabela, id, {{QStringLiteral("NrGospod"), numer}});
            });
        } catch (const Blad&) {
            nieudane << z.sciezka;
        }
    }
    return nieudane;
}

// ---------------------------------------------------------------- the renumbering's record

namespace {

const QString TabelaZamian = QStringLiteral("ZamianaNrStada");

// Declared here, beside its only user; made in the constants database by the first
// renumbering.
const sql::Table& DeklaracjaZamian() {
    // Puls has room for 20 characters; the time text written by czasUtc takes 19.
    static const sql::Table t{TabelaZamian,
                              {{QStringLiteral("Stary"), sql::Typ::Text, 255, true},
                               {QStringLiteral("Nowy"), sql::Typ::Text, 255, true},
                               {QStringLiteral("KodPIW"), sql::Typ::Text, 10, true},
                               {QStringLiteral("RokOd"), sql::Typ::Long},
                               {QStringLiteral("RokDo"), sql::Typ::Long},
                               {QStringLiteral("Rejestr"), sql::Typ::Long},
                               {QStringLiteral("Stanowisko"), sql::Typ::Text, 255, true},
                               {QStringLiteral("Uzytkownik"), sql::Typ::Text, 255, true},
                               {QStringLiteral("Puls"), sql::Typ::Text, 20, true}}};
    return t;
}

// A record not renewed for this long belongs to a program that has ended; a running
// renumbering renews its record this often.
constexpr int MinutyPorzucenia = 5;
// Has to stay well below the limit above: 60 seconds against 300 leaves room for a few failed
// renewals before another workstation may take the record.
constexpr int SekundyPulsu = 60;

// Begins with a line break because it is appended to the text of the error.
const QString NieZmieniony = QStringLiteral("\rNr siedziby stada nie został zmieniony ani w rejestrze, ani w bazach danych "
                                            "programów.");

// Times are kept as UTC text of one fixed form, so that they compare as text.
QString czasUtc(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

// Who runs the renumbering: the workstation and its user (one running copy per user).
QVariantMap wlasciciel() {
    // USER is the usual name on Unix systems, USERNAME on Windows; with neither set the user is
    // kept as empty text.
    QString uzytkownik = qEnvironmentVariable("USER");
    if (uzytkownik.isEmpty()) uzytkownik = qEnvironmentVariable("USERNAME");
    // Never Null, so that they compare.
    return {{QStringLiteral("Stanowisko"), QStringLiteral("%1").arg(QSysInfo::machineHostName().left(255))},
            {QStringLiteral("Uzytkownik"), QStringLiteral("%1").arg(uzytkownik.left(255))},
            {QStringLiteral("Puls"), czasUtc(QDateTime::currentDateTimeUtc())}};
}

// Must succeed before any file is touched, since the record is all that a later start has to go
// by. It also sets z.zapis, which the renewals and the removal need to find the record.
void zapiszZamiar(ZamianaNrStada& z) {
    const Database& stale = g().BazaStale;
    try {
        if (!stale.hasTable(TabelaZamian)) stale.createTable(DeklaracjaZamian());
    } catch (const Blad& b) {
        if (b.numer != nr::TabelaIstnieje) throw;  // another workstation made it just now
    }
    QVariantMap m = wlasciciel();
    m.insert(QStringLiteral("Stary"), z.stary);
    m.insert(QStringLiteral("Nowy"), z.nowy);
    m.insert(QStringLiteral("KodPIW"), z.kodPiw);
    m.insert(QStringLiteral("RokOd"), z.rokOd);
    m.insert(QStringLiteral("RokDo"), z.rokDo);
    // Null stands for a renumbering without a register row; zZapisu turns it back into an empty
    // optional, and dokoncz then leaves the register alone.
    m.insert(QStringLiteral("Rejestr"), z.wierszRejestru ? QVariant(*z.wierszRejestru) : QVariant());
    z.zapis = stale.insert(TabelaZamian, m);
}

// Opens no transaction of its own, so that ZakonczZamiane and dokoncz can join it to their
// register write.
void usunZapis(const Database& stale, qint64 zapis) {
    stale.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::q(TabelaZamian), stale.id()), {zapis});
}

// The list of changed files is not part of the record, so `zmiany` stays empty here. That is why
// an interrupted renumbering can be finished after a restart but not set back.
ZamianaNrStada zZapisu(const sql::Row& r) {
    ZamianaNrStada z;
    z.zapis = r.value(sql::Wiersz).toLongLong();
    z.stary = r.text(QStringLiteral("Stary"));
    z.nowy = r.text(QStringLiteral("Nowy"));
    z.kodPiw = r.text(QStringLiteral("KodPIW"));
    z.rokOd = r.value(QStringLiteral("RokOd")).toInt();
    z.rokDo = r.value(QStringLiteral("RokDo")).toInt();
    if (const QVariant w = r.value(QStringLiteral("Rejestr")); !w.isNull()) z.wierszRejestru = w.toLongLong();
    return z;
}

// Finishes a renumbering from its record: the files first (each all or nothing), then the
// register row and the record's removal together.
void dokoncz(const ZamianaNrStada& z) {
    // Uses the district and years of the record, not those active now, which may differ by the
    // time of the restart. An error in any file leaves this function before the register is
    // written, so the record stays and a later start repeats the walk from the beginning.
    for (const ProgramNrStada& p : ProgramyNrStada())
        kazdyPlik(p.prefiks, z.kodPiw, z.rokOd, z.rokDo, {}, [&](const QString& sciezka, int) {
            Database plik = db::OtworzBaze(sciezka);
            plik.transaction([&] { zamienWPliku(plik, p.tabela, z.stary, z.nowy); });
        });
    const Database& stale = g().BazaStale;
    // The record may go only together with the register's change: removed earlier, a crash in
    // between would leave the files with the new number, the register with the old one and no
    // trace of it.
    stale.transaction([&] {
        if (z.wierszRejestru) stale.update(Rejestr, *z.wierszRejestru, {{QStringLiteral("NrGospod"), z.nowy}});
        usunZapis(stale, z.zapis);
    });
}

}  // namespace

std::optional<ZamianaNrStada> ZamienNrStada(const QString& stary, const QString& nowy,
                                            std::optional<qint64> wierszRejestru,
                                            const std::function<void()>& coMiesiac) {
    ZamianaNrStada z;
    z.stary = stary;
    z.nowy = nowy;
    // Kept for the record's sake: the walks below ask OkresRoboczy() for the district themselves,
    // and dokoncz will need it when another one may be active.
    z.kodPiw = db::OkresRoboczy().kodPiw;
    z.rokOd = PierwszyRokWystapien;
    z.rokDo = QDate::currentDate().year();
    z.wierszRejestru = wierszRejestru;
    try {
        zapiszZamiar(z);
    } catch (const Blad& b) {
        // No file has been opened yet, so there is nothing to set back.
        PokazOstrzezenie(b.opis + NieZmieniony, QStringLiteral("Powiadom programistę!"));
        return std::nullopt;
    }
    // The record is renewed now and then, so that no other workstation takes it for the
    // leftover of a program that ended; a renewal that fails is tried again later.
    QElapsedTimer odPulsu;
    odPulsu.start();
    // Handed to the walks as their monthly call, so the renewal needs no timer or thread of its
    // own; it happens between files, at the first month begun after 60 seconds have passed.
    const auto miesiac = [&] {
        if (odPulsu.elapsed() >= SekundyPulsu * 1000) {
            try {
                g().BazaStale.update(TabelaZamian, z.zapis, {{QStringLiteral("Puls"), czasUtc(QDateTime::currentDateTimeUtc())}});
                // Stands after the update on purpose: when that throws, the timer runs on and the
                // next month tries again at once instead of a minute later.
                odPulsu.restart();
            } catch (const Blad&) {
            }
        }
        if (coMiesiac) coMiesiac();
    };
    const Database& robot = g().BazaRobot;
    try {
        // The work table's rows of the five walks stand or fall together. The month files are not
        // covered by this transaction, as each has its own; z.zmiany, declared outside, survives
        // the failure and tells the catch below which files to set back.
        robot.transaction([&] {
            CzyscTabele(robot, QStringLiteral("SerWynik"), false);
            for (const ProgramNrStada& p : ProgramyNrStada())
                WystapieniaNrStada(p.tabela, p.prefiks, z.rokOd, z.rokDo, stary, nowy, true, &z.zmiany, miesiac);
        });
    } catch (const Blad& b) {
        // Every file keeps the number the register keeps: what was changed is set back.
        const QStringList nieudane = CofnijZamiane(z);
        PokazOstrzezenie(b.opis + NieZmieniony + TekstNieprzywroconych(nieudane), QStringLiteral("Powiadom programistę!"));
        return std::nullopt;
    }
    // At this point the files hold the new number and the register still the old one. The caller
    // has to end with ZakonczZamiane or CofnijZamiane; until then the record marks the work as
    // unfinished.
    return z;
}

// The transaction is on the constants database, so `zapiszRejestr` has to write through that same
// connection to be covered. If it throws, the record is not removed and the caller can still call
// CofnijZamiane.
void ZakonczZamiane(const ZamianaNrStada& z, const std::function<void()>& zapiszRejestr) {
    const Database& stale = g().BazaStale;
    stale.transaction([&] {
        zapiszRejestr();
        usunZapis(stale, z.zapis);
    });
}

QString TekstNieprzywroconych(const QStringList& nieudane) {
    if (nieudane.isEmpty()) return {};
    return QStringLiteral("\rNie udało się przywrócić poprzedniego nr w plikach: ") + nieudane.join(QStringLiteral(", ")) +
           QStringLiteral("\rZamiana zostanie dokończona przy następnym uruchomieniu programu.");
}

// The order matters: the record goes only after all the files are back. If one file is stuck with
// the new number, the record is what makes the next start bring the other files and the register
// to the new number too, so that they agree again.
QStringList CofnijZamiane(const ZamianaNrStada& z) {
    QStringList nieudane = CofnijZmiany(z.zmiany);
    if (!nieudane.isEmpty()) return nieudane;
    try {
        usunZapis(g().BazaStale, z.zapis);
    } catch (const Blad&) {
        // The record stays: the next start would finish what was set back here.
        nieudane << QFileInfo(g().BazaStale.path()).fileName();
    }
    return nieudane;
}

int DokonczZamianyNrStada() {
    const Database& stale = g().BazaStale;
    QList<sql::Row> zapisy;
    try {
        // The table is made by the first renumbering, so its absence is the ordinary case and
        // means there is nothing to finish.
        if (!stale.isOpen() || !stale.hasTable(TabelaZamian)) return 0;
        const QVariantMap ja = wlasciciel();
        // This user's own records are taken whatever their age, since at the start no other copy
        // of this user's program is running. Another's are taken when Puls is Null or too old: at
        // 10:10:00 the limit is 10:05:00, so 10:04:59 is taken and 10:05:00 is left. All times
        // being UTC text of one form, the plain text comparison is a comparison of times.
        zapisy = stale.select(QStringLiteral("SELECT %1, * FROM %2 WHERE (COALESCE(Stanowisko, '') = ? AND "
                                             "COALESCE(Uzytkownik, '') = ?) OR Puls IS NULL "
                                             "OR Puls < ? ORDER BY %3")
                                  .arg(stale.idSelect(), Database::q(TabelaZamian), stale.id()),
                              {ja.value(QStringLiteral("Stanowisko")), ja.value(QStringLiteral("Uzytkownik")),
                               czasUtc(QDateTime::currentDateTimeUtc().addSecs(-60 * MinutyPorzucenia))});
    } catch (const Blad& b) {
        // A failed check is shown and counts as nothing finished; the records are untouched and
        // are looked for again at the next start.
        PokazOstrzezenie(QStringLiteral("Nie można sprawdzić przerwanych zamian nr siedziby stada:\r") + b.opis,
                         QStringLiteral("Powiadom programistę!"));
        return 0;
    }
    int dokonczone = 0;
    for (const sql::Row& r : zapisy) {
        const ZamianaNrStada z = zZapisu(r);
        const QString opis = QStringLiteral(" nr siedziby stada ") + z.stary + QStringLiteral(" na ") + z.nowy;
        try {
            // Taken over only when nobody took it since it was read (two workstations
            // starting at once finish it once).
            const int przejete = stale.exec(QStringLiteral("UPDATE %1 SET Stanowisko = ?, Uzytkownik = ?, Puls = ? WHERE %2 = ? "
                                                           "AND COALESCE(Puls, '') = ?")
                                                .arg(Database::q(TabelaZamian), stale.id()),
                                            {wlasciciel().value(QStringLiteral("Stanowisko")),
                                             wlasciciel().value(QStringLiteral("Uzytkownik")),
                                             czasUtc(QDateTime::currentDateTimeUtc()), z.zapis, r.text(QStringLiteral("Puls"))});
            // Someone else has the record now, or has already finished and removed it.
            if (przejete == 0) continue;
            dokoncz(z);
            ++dokonczone;
            PokazInfo(QStringLiteral("Dokończono przerwaną zamianę") + opis +
                          QStringLiteral(" w rejestrze i w bazach danych programów."),
                      QStringLiteral("INFORMACJA"));
        } catch (const Blad& b) {
            // The catch is inside the loop, so the next record still gets its turn. This one now
            // carries this workstation and user, so their next start finds it without waiting for
            // it to grow old.
            PokazOstrzezenie(QStringLiteral("Nie udało się dokończyć przerwanej zamiany") + opis + QStringLiteral(":\r") + b.opis +
                                 QStringLiteral("\rZamiana zostanie ponowiona przy następnym uruchomieniu programu."),
                             QStringLiteral("Powiadom programistę!"));
        }
    }
    return dokonczone;
}

void DrukujRaportNrStada(const QString& tytul, bool zawszeDrukuj, QWidget* rodzic) {
    const Database& robot = g().BazaRobot;
    WpiszNaglowki(tytul, QStringLiteral("Kierunek"), QString(), QString(), QString(), QString(), QString(), QString());
    // Without a row the report would have no line to show, so a caller that wants paper in any
    // case gets one with a dash. With `zawszeDrukuj` false an empty table is previewed as it is.
    if (zawszeDrukuj && robot.scalar(QStringLiteral("SELECT count(*) FROM SerWynik")).toInt() == 0) {
        robot.insert(QStringLiteral("SerWynik"), {{QStringLiteral("Partia"), 0},
                                                  {QStringLiteral("PIW"), 0},
                                                  {QStringLiteral("NazPIW"), QStringLiteral("-")},
                                                  {QStringLiteral("UwagiBadanie"), QStringLiteral("")},
                                                  {QStringLiteral("UwagiPartia"), QStringLiteral("")},
                                                  {QStringLiteral("W1"), QStringLiteral("")}});
    }
    SztucznyRuch(robot, QStringLiteral("SerWynik"));
    SztucznyRuch(robot, QStringLiteral("Ogolne"));
    report::Reports(g().KatalogRaporty).preview({QStringLiteral("AujWynikBrak"), tytul, {}, {}}, robot, rodzic);
}

int SzukajWystapien(const QString& numer, const std::function<void()>& coMiesiac) {
    const Database& robot = g().BazaRobot;
    // The work table's rows in one transaction; a walk that fails adds none of its own.
    robot.transaction([&] {
        CzyscTabele(robot, QStringLiteral("SerWynik"), false);
        for (const ProgramNrStada& p : ProgramyNrStada()) {
            try {
                // The inner transaction takes back the rows of the walk that failed; the error is
                // caught inside the outer one, which goes on and keeps the rows of the other
                // walks. The number is passed twice because the new one is not used when nothing
                // is replaced.
                robot.transaction([&] {
                    WystapieniaNrStada(p.tabela, p.prefiks, PierwszyRokWystapien, QDate::currentDate().year(), numer, numer,
                                       false, nullptr, coMiesiac);
                });
            } catch (const Blad&) {
                PokazBlad(QStringLiteral("Powiadom programistę!"));
            }
        }
    });
    // Counts what is left in the table, so a walk that failed adds nothing to the result.
    return robot.scalar(QStringLiteral("SELECT count(*) FROM SerWynik")).toInt();
}

// ---------------------------------------------------------------- bulk fills

int UzupelnijZPartii(const QDate& data, const QString& kodPiw) {
    const Database& baza = g().BazaStale;
    // Read once, before the walk. Seats found on the way are not added to it; `widziane` keeps
    // those, because the register itself is written last.
    QHash<QString, qint64> rejestr = numeryRejestru(baza);
    const QString folder = places::rokWin(data.year());
    // The month files are read first and the register's new rows written afterwards in one
    // transaction; a file that cannot be read ends the walk, but the herd seats found
    // before it are still written, as they were when each row was saved on its own.
    QList<QVariantMap> nowe;
    QSet<QString> widziane;
    std::exception_ptr blad;
    try {
        // From 2010 this goes through 201012 down to 200501, six years of twelve months with two
        // files each, or 144 names. For a year before 2005 the loop does not run and the result is
        // 0.
        for (int rok = data.year(); rok >= PierwszyRokUzupelniania; --rok) {
            for (int miesiac = 12; miesiac >= 1; --miesiac) {
                const QString okres = QString::number(rok) + QStringLiteral("%1").arg(miesiac, 2, 10, QLatin1Char('0'));
                // As the first sighting wins, this order decides whose address is kept: a later
                // month before an earlier one, and "Ser" before "G" within the same month.
                for (const char* prefiks : {"Ser", "G"}) {
                    const QString sciezka =
                        folder + QString::fromLatin1(prefiks) + kodPiw + QStringLiteral("PIW") + okres + QStringLiteral(".mdb");
                    if (!db::PlikIstnieje(sciezka)) continue;
                    Database plik = db::OtworzBaze(sciezka);
                    QList<sql::Row> wiersze;
                    try {
                        wiersze = plik.select(QStringLiteral("SELECT * FROM PartiaG ORDER BY NrGospod"));
                    } catch (const Blad& b) {
                        // Sorting by a column that the file lacks fails with one of these two
                        // numbers; the rows are then read unsorted and pole() gives empty text for
                        // what is missing. Other errors go to the outer catch and end the walk.
                        if (b.numer != nr::BrakKolumny && b.numer != nr::BrakElementu) throw;
                        wiersze = plik.select(QStringLiteral("SELECT * FROM PartiaG"));
                    }
                    for (const sql::Row& w : wiersze) {
                        const QString numer = pole(w, "NrGospod");
                        // Compared without regard to letter case, so "pl01" is not added when the
                        // register or an earlier file holds "PL01".
                        if (rejestr.contains(klucz(numer)) || widziane.contains(klucz(numer))) continue;
                        widziane.insert(klucz(numer));
                        nowe.append({{QStringLiteral("NRGOSPOD"), numer},
                                     {QStringLiteral("Wlasciciel"), pole(w, "Wlasciciel")},
                                     {QStringLiteral("MIEJSCOWOSCPOBR"), pole(w, "MIEJSCOWOSCPOBR")},
                                     {QStringLiteral("NrPosesja"), pole(w, "NrPosesja")}});
                    }
                }
            }
        }
    } catch (...) {
        // Held back and not handled here: the seats collected so far must be written first, and
        // the error is thrown again after that.
        blad = std::current_exception();
    }
    baza.transaction([&] {
        for (const QVariantMap& wiersz : nowe) baza.insert(Rejestr, wiersz);
    });
    // Comes after the transaction, so the caller gets the error with the rows already saved, but
    // not their number. If the transaction itself fails, its own error goes out instead and none
    // of the rows stay.
    if (blad) std::rethrow_exception(blad);
    return int(nowe.size());
}

const QStringList& KolumnyArkuszaSiedzib() {
    // Names must be in capitals: a heading is turned to capitals before it is looked up here, so
    // "Ulica" in the workbook matches "ULICA".
    static const QStringList k{QStringLiteral("NR_STADA"),    QStringLiteral("IMIELUBNAZWASKROCONA"),
                               QStringLiteral("NAZWISKOLUBNAZWA"), QStringLiteral("MIEJSCOWOSC"),
                               QStringLiteral("ULICA"),       QStringLiteral("POSESJA"),
                               QStringLiteral("LOKAL")};
    return k;
}

WynikArkuszaSiedzib WczytajArkuszSiedzib(const QString& sciezka) {
    const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(sciezka).sheet(1);
    // Row 1 names the columns; a name standing in several columns counts in the rightmost.
    QHash<QString, int> kolumny;
    for (int k = 1; k <= 20; ++k) {
        const QString naglowek = UsunPierwszyZnak(arkusz.text(1, k), QStringLiteral("'")).toUpper();
        // Columns are read from left to right and insert() replaces an earlier entry, which is
        // what makes the rightmost one count.
        if (KolumnyArkuszaSiedzib().contains(naglowek)) kolumny.insert(naglowek, k);
    }
    for (const QString& n : KolumnyArkuszaSiedzib())
        if (!kolumny.contains(n)) throw NiezgodnyArkusz();

    const Database& baza = g().BazaStale;
    WynikArkuszaSiedzib wynik;
    // One transaction around all the rows: an error in row 50 also takes back what rows 2 to 49
    // wrote. The register is read inside it, so the keys match what the rows are compared with.
    baza.transaction([&] {
        QHash<QString, qint64> rejestr = numeryRejestru(baza);
        for (int wiersz = 2; wiersz <= arkusz.rowCount(); ++wiersz) {
            QHash<QString, QString> w;
            bool pusty = true;
            for (const QString& n : KolumnyArkuszaSiedzib()) {
                QString t;
                try {
                    t = arkusz.text(wiersz, kolumny.value(n));
                } catch (const Blad& b) {
                    // Keeps the error's number and adds where it happened. The column name and the
                    // description go into one arg() call, so a percent sign with a digit in the
                    // first is not taken for a place to fill.
                    throw Blad(b.numer, QStringLiteral("Wiersz %1, kolumna %2: komórka nie zawiera tekstu ani liczby (%3).")
                                            .arg(wiersz)
                                            .arg(n, b.opis));
                }
                t = UsunPierwszyZnak(Obetnij(t), QStringLiteral("'"));
                if (!t.isEmpty()) pusty = false;
                w.insert(n, NieNull(t));
            }
            if (pusty) {
                // With 40 rows in the sheet and row 12 empty this reports 12, as rows 13 to 40 go
                // unread. When the empty row is row 40 itself nothing was missed and the value
                // stays 0.
                if (wiersz < arkusz.rowCount()) wynik.pustyWiersz = wiersz;
                break;
            }
            const QString numer = w.value(QStringLiteral("NR_STADA"));
            // A herd seat is known by its number alone: a row without one is no herd seat.
            if (numer.isEmpty()) {
                wynik.bezNumeru << wiersz;
                continue;
            }
            // Too long a number is refused and not cut as the owner and address are: a shortened
            // one could be the number of a different herd seat.
            if (numer.size() > 13)
                throw Blad(nr::ZaDlugi, QStringLiteral("Wiersz %1: nr siedziby stada \"%2\" ma więcej niż 13 znaków.")
                                            .arg(wiersz)
                                            .arg(numer));
            // Seven cells become four fields: surname before the short name, cut to 30 characters,
            // and street, property and flat in one text cut to 20.
            QVariantMap pola{
                {QStringLiteral("NRGOSPOD"), numer},
                {QStringLiteral("Wlasciciel"),
                 Lewe(Obetnij(w.value(QStringLiteral("NAZWISKOLUBNAZWA")) + u' ' + w.value(QStringLiteral("IMIELUBNAZWASKROCONA"))), 30)},
                {QStringLiteral("MIEJSCOWOSCPOBR"), Lewe(w.value(QStringLiteral("MIEJSCOWOSC")), 30)},
                {QStringLiteral("NrPosesja"), Lewe(Obetnij(w.value(QStringLiteral("ULICA")) + u' ' + w.value(QStringLiteral("POSESJA")) +
                                                           u' ' + w.value(QStringLiteral("LOKAL"))),
                                                   20)}};
            const auto jest = rejestr.constFind(klucz(numer));
            try {
                // No match passes an empty identity and adds a row; a match passes the register
                // row's identity and updates it.
                wynik.ostatni = ZapiszWiersz(baza, Rejestr, jest == rejestr.cend() ? std::nullopt : std::optional<qint64>(*jest), pola);
            } catch (const Blad& b) {
                // Puts the row's number into the message; leaving the loop this way also undoes
                // the rows before it.
                throw BladWiersza(wiersz, b);
            }
            // Needed for numbers that repeat in the sheet: if rows 5 and 9 hold the same new
            // number, row 5 adds the seat and row 9 updates it instead of adding a second.
            // `wczytane` counts both.
            if (jest == rejestr.cend()) rejestr.insert(klucz(numer), *wynik.ostatni);
            ++wynik.wczytane;
        }
    });
    return wynik;
}

}  // namespace tavrel::slowniki
