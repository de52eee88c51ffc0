// The database engine layer. The program names each database by a file path; a database
// is either a local SQLite file or, for the shared data when a server is set (the
// constants database, the period databases and the record of who is working, all under
// R:\Dane), one schema of a PostgreSQL database named after the file ("Ser1426PIW202403.mdb"
// is schema ser1426piw202403). The working database (Robot*) always stays a local file.
// Both engines keep each column's declared kind and Text size and enforce them as the
// program expects (a value longer than its column, an Integer outside 16 bits, an empty
// string where none is allowed are refused), compare text without regard to letter case
// with the Polish letters included (collation PL on SQLite, an ICU collation on the
// server), and turn their failures into the error numbers the program's handlers test
// (see platform/errors.h). A link to the server that breaks under an open database (the
// server restarted) is opened again by the next statement outside a transaction; the
// action that met it fails with nr::UtraconeLacze, saying what was not saved, and a commit
// whose reply was lost is looked up on the server before the caller is told. Each server
// connection lives on a thread of its own, which alone makes, uses and closes it; every call
// to the server is handed to that thread while the caller waits with its windows drawn
// (czekanie_na_serwer.h); a server that answers nothing for ten seconds, nor a new link, is
// a lost link, and a commit sent to it is told as not known to be saved (nr::NiepewnyZapis,
// whatever cut it: a commit, or a write of its own, that went and whose answer never came, so
// that the act's caller can say how to see what stands); a statement the
// server takes but does not finish is stopped past its bound or by the clerk. Engine-specific
// SQL lives here and in db/ only. Behind this interface: the rows (wiersz.h), the server
// link (its settings and which databases it holds in lacze_serwera.h, its internals in
// lacze_serwera_p.h for the layer's own sources), the Polish collation (kolacja_polska.h),
// the engines' errors (bledy_silnika.h), the wait behind a lock (its limit in
// czekanie_na_blokade.h, a held file's in czekanie_na_plik.h),
// the class's engine-neutral side (database.cpp), each engine's (silnik_sqlite.cpp,
// silnik_serwera.cpp, with their internals in database_p.h) and the schema operations
// (schemat_bazy.cpp).
#pragma once
#include "platform/errors.h"
#include "platform/sql/kolacja_polska.h"
#include "platform/sql/wiersz.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QSqlError;
class QSqlQuery;

namespace tavrel::sql {

// A statement's run, and what a statement sent to the server is (the layer's own:
// database_p.h, rodzaj_polecenia.h).
struct Wykonanie;
enum class RodzajPolecenia;

// The name under which a statement selects a row's identity (see Database::id()):
// "SELECT " + baza.idSelect() + ", * FROM ..." and then row.value(sql::Wiersz).
inline const QString Wiersz = QStringLiteral("tavrel_wiersz");

// The engine that holds a database.
enum class Silnik { SQLite, PostgreSQL };

// Column kinds, numbered as the program's table definitions number them.
enum class Typ : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,  // 16-bit
    Long = 4,     // 32-bit
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,  // with a size
    LongBinary = 11,
    Memo = 12,
};

struct Column {
    QString name;
    Typ type = Typ::Text;
    int size = 0;             // Text only; 0 means 255
    bool allowEmpty = true;   // Text and Memo: the empty string is allowed
    bool zeroDefault = false; // numbers: a new row holds 0 where it is given no value (counters)
    bool operator==(const Column&) const = default;
};

struct Table {
    QString name;
    QList<Column> columns;
};

// An open database file. Copies share one connection, which closes with the last copy
// or close(). A default-constructed Database is not open.
class Database {
public:
    Database() = default;
    // Opens an existing file (local path). 3024 when it is missing, 3044 when its folder
    // is not there or the path is not valid, 3343 when it is not a database, 3051 when it
    // cannot be opened for writing. With `readOnly` the connection only reads (a write
    // fails) and a file that cannot be written is opened all the same.
    static Database open(const QString& path, bool readOnly = false);
    // Opens a local SQLite file even where a server holds the shared databases (the move
    // of an installation's files onto the server reads them so).
    static Database openLocal(const QString& path, bool readOnly = false);
    // Creates a new, empty database file; the file must not exist (3204 when it does).
    static Database create(const QString& path);
    // Creates the database and fills it (tables, first rows) as one step: until `fill`
    // has finished nobody sees the database, and when it fails nothing is left behind
    // (it is made under a working name and takes its name when complete: a file renamed,
    // on the server a schema renamed in the transaction that made it and its tables).
    // 3204 when it exists, also when another workstation made it while this one was at work.
    static Database createWith(const QString& path, const std::function<void(const Database&)>& fill);
    // The same for a database every workstation makes alike (a period's or a year's
    // database of a programme, the bills, the herd register): two workstations making it
    // at the same moment both go on with one database. Each makes its own under its working
    // name; the first to finish gives it the name, and the other, finding the name taken
    // by a database of the same tables with the same columns, drops its own unseen and
    // returns that one. Nothing another workstation made is removed. 3204 when the path
    // holds a database of other tables, or a file that is no database.
    static Database createOrTake(const QString& path, const std::function<void(const Database&)>& fill);
    // Whether the database exists (the file, or the server's schema).
    static bool exists(const QString& path);
    // Deletes the database (the file, or the schema with everything in it).
    static void remove(const QString& path);

    bool isOpen() const;
    QString path() const;
    void close();

    // Statements with their values as parameters ("?" placeholders): a value typed by the
    // user or read from a file never becomes part of a statement's text. select, first and
    // scalar read (a statement that only reads may be sent again over a link to the server
    // opened again); exec runs a statement for what it does (a write: sent once, and a link
    // lost under it leaves its changes unsaved or not known to be saved).
    QList<Row> select(const QString& sql, const QVariantList& params = {}) const;
    std::optional<Row> first(const QString& sql, const QVariantList& params = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    int exec(const QString& sql, const QVariantList& params = {}) const;  // rows affected
    // A setting of the link or of its transaction (the server's SET), which writes nothing.
    void ustawienie(const QString& sql) const;
    // A statement that waits for the lock another workstation's save holds (inside a
    // transaction): the waiting window says so from the wait's start.
    void blokada(const QString& sql, const QVariantList& params = {}) const;
    // Inserts one row from column/value pairs into a table; returns the new row's identity
    // (the identity every table has: see id()).
    qint64 insert(const QString& table, const QVariantMap& values) const;
    // Sets the given columns of the row with that identity; returns the rows changed (0
    // when the row is gone).
    int update(const QString& table, qint64 rowId, const QVariantMap& values) const;
    // Inserts many rows, in the order given, as one all-or-nothing step: rows of the same
    // columns one after another share one statement (prepared once, or on the server sent
    // many rows at a time), so a work table of thousands of rows is written without a
    // statement per row. A row with no values is inserted as insert() does.
    void insertAll(const QString& table, const QList<QVariantMap>& rows) const;
    // The same for rows of the columns `columns`, each row's values in that order.
    void insertAll(const QString& table, const QStringList& columns, const QList<QVariantList>& rows) const;

    // All-or-nothing: the work either completes or leaves the file as it was. Nests.
    //
    // The rule for every loop over rows (imports, summaries, work tables, walks over the
    // month files): a loop that writes rows runs inside one transaction (one commit, not
    // one per row; on a shared database it also holds the write lock, so numbers checked
    // inside stay free until written); and a loop does not query per row where one
    // statement can do the work (a join, a set condition, INSERT ... SELECT, an UPDATE of
    // the whole set) or where the values can be read once into memory. A lookup users
    // wait on goes through an index (db/indeksy.h).
    void transaction(const std::function<void()>& work) const;
    // `po` run once what is written now on this connection is committed: when the
    // outermost transaction open now commits (at once outside one). Dropped unrun when that
    // transaction, or the savepoint of a nested one it was given in, is rolled back, or its
    // commit is not known to have been made.
    void poZatwierdzeniuTransakcji(std::function<void()> po) const;
    // Reads that see one state of the database: every statement of `work` reads the same
    // snapshot, whatever other connections write meanwhile; nothing is locked for writing.
    // Inside a transaction it only runs `work`.
    void snapshot(const std::function<void()>& work) const;

    // Schema.
    QStringList tables() const;
    bool hasTable(const QString& name) const;  // table names ignore letter case, as the engine does
    QList<Column> columns(const QString& table) const;  // 3078 for a missing table
    std::optional<Column> column(const QString& table, const QString& name) const;
    void createTable(const Table& t) const;             // 3010 when it exists
    void addColumn(const QString& table, const Column& c) const;  // 3191 when present
    void dropColumn(const QString& table, const QString& name) const;  // 3381 when missing
    void renameColumn(const QString& table, const QString& from, const QString& to) const;
    void dropTable(const QString& table) const;
    void renameTable(const QString& from, const QString& to) const;
    // Writes a compacted copy of the whole database into a new local file (SQLite only:
    // a server database is compacted by the server itself).
    void compactInto(const QString& path) const;

    // How long a statement waits for another connection's lock before it fails (3260).
    static void setBusyTimeoutMs(int ms);

    // For Qt's models (grids) over a local file. A server connection belongs to its own
    // thread: asked for on any other, it is refused (a Blad) rather than used.
    QSqlDatabase qt() const;
    QString connectionName() const;

    Silnik silnik() const;
    // The identity every row of every table has, for WHERE and ORDER BY ("WHERE " + id() +
    // " = ?"); it follows the order in which rows were added. idSelect() selects it under
    // the name sql::Wiersz. A "*" never lists it, so rows copied by "*" carry no identity.
    QString id() const;
    QString idSelect() const { return id() + QStringLiteral(" AS ") + Wiersz; }
    // Conditions on a text column, letter case ignored, the value a parameter ("?") taken as
    // it stands (no character of it is a wildcard): the column contains it / begins with it.
    QString containsText(const QString& columnExpr) const;
    QString startsWithText(const QString& columnExpr) const;

    // Names quoted for statements (table and column names come from the code only).
    // Names are matched without regard to letter case on both engines, as unquoted
    // names are, so a quoted name is written in lower case.
    static QString q(const QString& name);
    // The engine's declaration of a column (type, size and the checks that keep them).
    QString columnSql(const Column& c) const;
    // Maps an engine failure onto the program's error numbers.
    static Blad mapError(const QSqlError& e, const QString& context = QString());

private:
    // A statement run on either engine, a lost server link opened again first (inside a
    // transaction on SQLite, `przygotowane` given, prepared once for the next run of its text);
    // one that begins, marks or ends a transaction, run as it stands (never inside a
    // statement's own savepoint); the whole transaction undone after a failure already on its
    // way to the caller.
    Wykonanie wykonaj(RodzajPolecenia r, const QString& sql, const QVariantList& params, int depth,
                      QHash<QString, std::shared_ptr<QSqlQuery>>* przygotowane = nullptr) const;
    // Of the kind `r` (rodzaj_polecenia.h), as the call that asks it knows it.
    void sterowanie(RodzajPolecenia r, const QString& sql) const;
    void wycofaj() const;
    // The SQLite side (silnik_sqlite.cpp, beside openLocal and compactInto): a new empty file
    // (`roboczy`: a creation's working file, which nobody sees and a failure removes, written
    // without a sync per write); a file made whole under a working name and given its name in
    // one step; the outermost transaction begun holding the file's write lock; a statement of
    // the kind `r` run (inside a transaction prepared once for the next run of its text); rows inserted one by
    // one through one prepared statement.
    static Database utworzPlik(const QString& path, bool roboczy);
    static Database utworzPlikZ(const QString& path, const std::function<void(const Database&)>& fill, bool wezZastana);
    void zacznijWPliku() const;
    Wykonanie wykonajWPliku(RodzajPolecenia r, const QString& sql, const QVariantList& params, int depth,
                            QHash<QString, std::shared_ptr<QSqlQuery>>* przygotowane) const;
    void wstawWPliku(const QString& wstaw, const QList<QVariantList>& rows,
                     const std::function<void(const QVariantList&)>& sprawdz) const;
    // The server's side (silnik_serwera.cpp): a connection for the database at `path` set to
    // `schemat`; open, create, exists and remove of a schema; one made whole under a working
    // name and renamed in the transaction that made it; the outermost transaction begun
    // holding its schema's write lock, and its commit, a lost reply looked up on the link
    // opened again; a statement of the kind `r` run with its values written into it (inside a
    // transaction under a savepoint of its own);
    // rows inserted in groups, each group one statement.
    static Database naSerwerzeDla(const QString& path, const QString& schemat);
    static Database otworzSchemat(const QString& path, bool readOnly);
    static Database utworzSchemat(const QString& path);
    static Database utworzSchematZ(const QString& path, const std::function<void(const Database&)>& fill, bool wezZastana);
    static bool istniejeSchemat(const QString& path);
    static void usunSchemat(const QString& path);
    void zacznijWSchemacie() const;
    void zatwierdzWSchemacie() const;
    Wykonanie wykonajWSchemacie(RodzajPolecenia r, const QString& sql, const QVariantList& params, int depth) const;
    void wstawWSchemacie(const QString& wstaw, const QString& znaki, qsizetype kolumn, const QList<QVariantList>& rows,
                         const std::function<void(const QVariantList&)>& sprawdz) const;

    // An open database's connection, shared by its copies.
    struct Conn {
        QString name;
        QString path;
        Silnik silnik = Silnik::SQLite;
        QString schema;  // the server's schema
        mutable int depth = 0;
        // Statements prepared inside the running transaction, by their text, kept for the
        // next run of the same text (a loop over rows runs a few statements many times). Each
        // is reset after its run; all are dropped when the outermost transaction ends.
        mutable QHash<QString, std::shared_ptr<QSqlQuery>> przygotowane;
        // What runs once the outermost transaction commits (poZatwierdzeniuTransakcji).
        mutable QList<std::function<void()>> poZatwierdzeniu;
        ~Conn();
    };
    std::shared_ptr<Conn> c;
};

// For the tests of a link cut at a commit: `przed` runs just before the outermost COMMIT of
// a transaction on the server, `po` just after the server acknowledged it (a throw from
// `po` stands for the acknowledgement that never came). Empty functions: none.
void ustawPunktyZatwierdzenia(std::function<void(const Database&)> przed, std::function<void(const Database&)> po);
// For the tests of two workstations making one database: runs when a creation has made
// the whole database at `path` under its working name (the file closed and held, the
// schema filled), just before it gives the database its name. Empty: none.
void ustawPunktTworzenia(std::function<void(const QString& path)> punkt);

}  // namespace tavrel::sql
