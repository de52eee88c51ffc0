/*
 * Builds the paths of period databases, creates databases and tables, and looks tables and columns
 * up by name. Creation goes in two stages: declarations are first checked column by column in
 * memory through CreateDBField, and the database is touched after they pass, in one step where
 * several tables are involved. The creators turn errors into message boxes and a false result,
 * except that a lost link which a window tells itself is raised on by the multi-table ones. The
 * lookups raise an error for a missing table, which their callers handle.
 */
#include "db/maszyneria.h"

#include "core/globals.h"
#include "db/indeksy.h"
#include "db/utrata_do_okna.h"
#include "db/widok_komunikatow.h"
#include "platform/data_wpisana.h"
#include "platform/places.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/sql/rodzaj_czynnosci.h"

#include <QFile>
#include <QFileInfo>

namespace tavrel::db {

// The labels win over the global state. The fallbacks are taken separately, so a date from
// DataRobocza can stand beside a month name still read from its label.
Okres OkresRoboczy() {
    Okres o;
    o.data = DataPola(EtykietaGlowna(QStringLiteral("LabelData"))).value_or(g().DataRobocza);
    o.kodPiw = EtykietaGlowna(QStringLiteral("LabelKodPiw"));
    o.miesiac = EtykietaGlowna(QStringLiteral("LabMonth"));
    // Filled from the date chosen above, so this has to follow it; without a valid date the name
    // stays empty.
    if (o.miesiac.isEmpty() && o.data.isValid()) o.miesiac = MiesiacWielkimi(o.data.month());
    return o;
}

// For prefix "X", district "0201" and a day in March 2024 the name ends in X0201PIW202403.mdb; the
// day itself plays no part. The date must be valid, as an invalid QDate formats to nothing and the
// month would be absent from the name.
QString SciezkaMiesiaca(const QString& prefiks, const QString& kodPiw, const QDate& data) {
    return places::rokWin(data.year()) + prefiks + kodPiw + QStringLiteral("PIW") +
           data.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".mdb");
}

// The same pattern with the year alone, for example X0201PIW2024.mdb, so yearly and monthly files
// of one prefix do not collide.
QString SciezkaRoku(const QString& prefiks, const QString& kodPiw, int rok) {
    return places::rokWin(rok) + prefiks + kodPiw + QStringLiteral("PIW") + QString::number(rok) +
           QStringLiteral(".mdb");
}

// Names are collected first and translated in a single call, which spares reading the folders once
// per month.
QStringList PlikiMiesiecy(const QString& prefiks, const QString& kodPiw, const QList<QDate>& miesiace) {
    QStringList sciezki;
    sciezki.reserve(miesiace.size());
    for (const QDate& m : miesiace) sciezki << SciezkaMiesiaca(prefiks, kodPiw, m);
    return places::local(sciezki);
}

QString KomunikatBrakuBazy(const QString& modul, const QString& prefiks, const Okres& o, const QString& dalej) {
    return QStringLiteral("Brak bazy danych w module ") + modul + QStringLiteral(", dla powiatu: ") + o.kodPiw +
           QStringLiteral(", na m-c ") + o.miesiac + QStringLiteral(", ") +
           sql::miejsceBazy(places::local(SciezkaMiesiaca(prefiks, o.kodPiw, o.data))) + QStringLiteral("\r") + dalej;
}

bool PlikIstnieje(const QString& sciezka) { return sql::Database::exists(places::local(sciezka)); }

sql::Database OtworzBaze(const QString& sciezka, bool tylkoOdczyt) {
    return sql::Database::open(places::local(sciezka), tylkoOdczyt);
}

void Komunikat(const QString& tekst) { powiedz::komunikat(tekst); }

void KomunikatBledu(const Blad& b) { powiedz::bladZNumerem(b); }

namespace {

// The refusal of a path another database stands at (a database the server holds named as
// the server holds it).
bool juzIstnieje(const QString& lokalna) {
    // The false result lets a creator show the message and give up in one return statement.
    Komunikat(sql::opisBazy(lokalna) + QStringLiteral(" już istnieje! Skontaktuj się z programistą!"));
    return false;
}

// A creation that failed: its error, then that nothing of it stays. A lost link says both in
// its own box, the database it was making named after it, as the server names it.
bool nieUtworzona(const Blad& b, const QString& lokalna) {
    if (nr::laczeUtracone(b.numer)) {
        // When the commit went unanswered the database may exist after all, so the text says the
        // outcome is unknown and does not claim that nothing was made.
        const QString co = b.numer == nr::NiepewnyZapis ? QStringLiteral("\rNie wiadomo, czy utworzono bazę danych: ")
                                                        : QStringLiteral("\rNie utworzono bazy danych: ");
        KomunikatBledu(Blad(b.numer, b.opis + co + sql::opisBazy(lokalna) + u'.'));
        return false;
    }
    KomunikatBledu(b);
    Komunikat(QStringLiteral("Tworzenie nowej bazy ") + sql::opisBazy(lokalna) +
              QStringLiteral(" nie powiodło się! Usuwam zbędne informacje!"));
    return false;
}

}  // namespace

bool CreateDB(const QString& sciezka) {
    const QString lokalna = places::local(sciezka);
    try {
        // The empty function means no tables are put in. The handle is closed at once, since
        // callers get just a yes or no and open the file themselves.
        sql::Database::createOrTake(lokalna, {}).close();
        return true;
    } catch (const Blad& b) {
        if (b.numer == nr::BazaIstnieje) return juzIstnieje(lokalna);
        return nieUtworzona(b, lokalna);
    }
}

// The checks throw and are caught in the same function, so the three kinds of refusal share one
// message path. td changes after the last check, which leaves it intact on failure.
bool CreateDBField(QList<sql::Column>& td, const sql::Column& pole) {
    try {
        if (pole.name.trimmed().isEmpty())
            throw Blad(nr::ZlyArgument, QStringLiteral("Nieprawidłowy argument."));
        // Letter case is ignored, as in the later lookups by Pole: "Rasa" and "RASA" count as the
        // same column.
        for (const sql::Column& c : td)
            if (c.name.compare(pole.name, Qt::CaseInsensitive) == 0)
                throw Blad(nr::PoleDwaRazy,
                           QStringLiteral("Nie można zdefiniować pola '%1' więcej niż raz.").arg(pole.name));
        // The limit concerns Text alone; other types may carry size 0. A Text column declared
        // without a length is therefore refused.
        if (pole.type == sql::Typ::Text && (pole.size < 1 || pole.size > 255))
            throw Blad(nr::ZlyArgument, QStringLiteral("Nieprawidłowy argument."));
        td.append(pole);
        return true;
    } catch (const Blad& b) {
        KomunikatBledu(b);
        return false;
    }
}

namespace {

// The table's declaration, each column through CreateDBField; a column that failed:
// "Tworzenie nowej tabeli ..." and nothing. Errors of the declaration raise.
std::optional<sql::Table> deklaracja(const QString& nazTab, const std::function<QList<sql::Column>()>& kolumny) {
    // The declaration is a function that may throw a Blad. That error is not caught here but goes
    // to the creator, which shows it.
    const QList<sql::Column> lista = kolumny();
    QList<sql::Column> td;
    bool wszystkie = true;
    // The loop goes on after a failure, so each bad column gets its own box before the table as a
    // whole is given up.
    for (const sql::Column& c : lista)
        if (!CreateDBField(td, c)) wszystkie = false;
    if (!wszystkie) {
        Komunikat(QStringLiteral("Tworzenie nowej tabeli ") + nazTab +
                  QStringLiteral(" nie powiodło się! Usuwam zbędne informacje!"));
        return std::nullopt;
    }
    return sql::Table{nazTab, td};
}

}  // namespace

bool UtworzTabele(const QString& sciezka, const QString& nazTab,
                  const std::function<QList<sql::Column>()>& kolumny) {
    try {
        // Opening comes first: when the file cannot be opened, its error is shown and the
        // declaration is never evaluated.
        const sql::Database baza = OtworzBaze(sciezka);
        const auto t = deklaracja(nazTab, kolumny);
        if (!t) return false;
        baza.createTable(*t);
        return true;
    } catch (const Blad& b) {
        KomunikatBledu(b);
        return false;
    }
}

bool TworzBazeZTabel(const QString& sciezka, const QList<Tworca>& tabele,
                     const std::function<void(const sql::Database&)>& indeksy) {
    const QString lokalna = places::local(sciezka);
    // Nothing the clerk typed goes into a new database.
    const sql::RodzajCzynnosci tworzenie(sql::Czynnosc::BezWpisywania);
    // The declarations are finished before the database is begun. A bad column in the last table
    // thus stops the work while nothing has been created.
    QList<sql::Table> gotowe;
    try {
        for (const Tworca& t : tabele) {
            const auto d = deklaracja(t.nazwa, t.kolumny);
            if (!d) return false;
            gotowe << *d;
        }
    } catch (const Blad& b) {
        KomunikatBledu(b);
        return false;
    }
    try {
        // The database appears with all its tables or not at all: a program stopped half
        // way leaves nothing that later openings would refuse. Made by another workstation
        // at the same moment, it is that one's.
        sql::Database::createOrTake(lokalna, [&](const sql::Database& b) {
            for (const sql::Table& t : gotowe) b.createTable(t);
            if (indeksy) {
                // Built from the finished declarations and kept alive while indeksy runs; it has
                // to be a named object, as a temporary would be gone before the call.
                const TabeleNowejBazy znane(gotowe);
                indeksy(b);
            }
        });
        // Reached after createOrTake has returned without an error, so a failed creation is not
        // noted as made. It gets the Windows-form path, not the local one.
        UtrataDoOkna::utworzona(sciezka);
        return true;
    } catch (const Blad& b) {
        // The order matters: an existing database has its own message, then a lost link meant for
        // a window is raised on, and what is left gets the failure boxes.
        if (b.numer == nr::BazaIstnieje) return juzIstnieje(lokalna);
        if (UtrataDoOkna::przekazuje(b)) throw;
        return nieUtworzona(b, lokalna);
    }
}

bool UzupelnijTabele(const sql::Database& baza, const QList<Tworca>& tabele) {
    const sql::RodzajCzynnosci uzupelnianie(sql::Czynnosc::UzupelnianieBazy);
    try {
        QList<sql::Table> brakujace;
        for (const Tworca& t : tabele) {
            // A table counts as present by its name; its columns are not compared with the
            // declaration.
            if (baza.hasTable(t.nazwa)) continue;
            const auto d = deklaracja(t.nazwa, t.kolumny);
            if (!d) return false;
            brakujace << *d;
        }
        // A complete database is left without starting a transaction.
        if (brakujace.isEmpty()) return true;
        baza.transaction([&] {
            for (const sql::Table& t : brakujace) baza.createTable(t);
        });
        return true;
    } catch (const Blad& b) {
        if (UtrataDoOkna::przekazuje(b)) throw;
        KomunikatBledu(b);
        return false;
    }
}

int RozmiarPola(const sql::Column& c) {
    switch (c.type) {
    // A Text column with no stated size counts as the full 255, so width checks do not take it for
    // one of zero length.
    case sql::Typ::Text: return c.size > 0 ? c.size : 255;
    case sql::Typ::Boolean:
    case sql::Typ::Byte: return 1;
    case sql::Typ::Integer: return 2;
    case sql::Typ::Long:
    case sql::Typ::Single: return 4;
    case sql::Typ::Currency:
    case sql::Typ::Double:
    case sql::Typ::Date: return 8;
    case sql::Typ::Memo:
    case sql::Typ::LongBinary: return 0;
    }
    return 0;
}

// The exact name is tried first and the list of tables is scanned only if that fails: "operatorzy"
// then finds OPERATORZY. Callers should go on with the returned spelling.
QString NazwaTabeli(const sql::Database& baza, const QString& tabela) {
    if (baza.hasTable(tabela)) return tabela;
    for (const QString& t : baza.tables())
        if (t.compare(tabela, Qt::CaseInsensitive) == 0) return t;
    throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(tabela));
}

// The two absences differ: a missing table raises from NazwaTabeli, a missing column gives an
// empty result. The returned column carries its stored name, which may differ in case from the one
// asked for.
std::optional<sql::Column> Pole(const sql::Database& baza, const QString& tabela, const QString& nazwa) {
    for (const sql::Column& c : baza.columns(NazwaTabeli(baza, tabela)))
        if (c.name.compare(nazwa, Qt::CaseInsensitive) == 0) return c;
    return std::nullopt;
}

QString N(const QString& nazwa) { return sql::Database::q(nazwa); }

// The hourglass member is constructed before this body runs and destroyed after the destructor's
// body, so the pointer is set before the frame appears and released after it is hidden.
Czekaj::Czekaj(const QString& tekst) { powiedz::ramkaCzekania(tekst, true); }

Czekaj::~Czekaj() { powiedz::ramkaCzekania(QString(), false); }

}  // namespace tavrel::db
