// Indexes: the unique one of the operators' logins in the constants database, and those of a
// month's tables that the lookups users wait on read by: samples by ear tag,
// by herd seat and number, by bar code; herd seats and batches by batch number; result
// rows by herd seat and sample number. The tables are declared without keys; the
// open-or-create chains add the indexes to a new month's file and to an existing one that
// lacks them, and the imports do the same for the files they write (a table missing from
// an old month is left alone).
#pragma once
#include "platform/sql/database.h"

#include <functional>

namespace tavrel::db {

// An index of the table on the columns (a comma-separated list written by the code), made
// when the table has none of that name; nothing for a table the file lacks.
void Indeks(const sql::Database& baza, const QString& tabela, const QString& kolumny);
// The same for a unique index: the database then refuses a second row with the same values
// as it compares them (text letter case ignored). Making it fails (DuplikatKlucza) while
// rows already repeat.
void IndeksUnikalny(const sql::Database& baza, const QString& tabela, const QString& kolumny);
// The constants database's unique index on OPERATORZY.OP_LOGIN, so that no two operators
// hold logins the login cannot tell apart; made on every opening of a database that lacks
// it (a new one and an older one alike). False when logins already repeat (the index is
// then not made; the administrator is told after his login and renames them); another
// failure (a locked or read-only database) is passed over and the next opening tries again.
bool IndeksLoginow(const sql::Database& baza);
// Samples by herd seat and number, and the nine result tables by herd seat and sample.
void IndeksyWynikow(const sql::Database& baza);
// Every index of a serology month (with those of IndeksyWynikow) or of a tuberculosis month.
void IndeksyMiesiacaSer(const sql::Database& baza);
void IndeksyMiesiacaGr(const sql::Database& baza);
// What an open-or-create chain runs: the indexes, a failure (a locked or read-only file)
// passed over.
void IndeksyNaOtwarcie(const sql::Database& baza, const std::function<void(const sql::Database&)>& indeksy);

// While it lives, the index makers of this thread work on a database being made with the
// tables `tabele` and nothing else: they take its tables and columns from these
// declarations instead of reading them back from the file, table after table.
class TabeleNowejBazy {
public:
    explicit TabeleNowejBazy(const QList<sql::Table>& tabele);
    ~TabeleNowejBazy();
    TabeleNowejBazy(const TabeleNowejBazy&) = delete;
    TabeleNowejBazy& operator=(const TabeleNowejBazy&) = delete;

private:
    const QList<sql::Table>* poprzednie;
};

}  // namespace tavrel::db
