#include "db/indeksy.h"

namespace tavrel::db {

namespace {
// Whether the database has an index of that name. Asked first, so that opening a month
// that has its indexes writes nothing (and waits for no other workstation's lock).
bool indeksJest(const sql::Database& baza, const QString& nazwa) {
    const QString pytanie = baza.silnik() == sql::Silnik::SQLite
                                ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?")
                                : QStringLiteral("SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = ?");
    return baza.first(pytanie, {nazwa}).has_value();
}
}  // namespace

namespace {

// The tables of the database being made, while a TabeleNowejBazy of this thread lives.
thread_local const QList<sql::Table>* tabeleNowej = nullptr;

// Whether the declared table has every column of the list (names without letter case).
bool maKolumny(const QString& tabela, const QStringList& kolumny) {
    for (const sql::Table& t : *tabeleNowej) {
        if (t.name.compare(tabela, Qt::CaseInsensitive) != 0) continue;
        for (const QString& k : kolumny) {
            bool jest = false;
            for (const sql::Column& c : t.columns) jest = jest || c.name.compare(k, Qt::CaseInsensitive) == 0;
            if (!jest) return false;
        }
        return true;
    }
    return false;
}

void utworzIndeks(const sql::Database& baza, const QString& tabela, const QString& kolumny, bool unikalny) {
    QString nazwa = (unikalny ? QStringLiteral("ux_") : QStringLiteral("ix_")) + tabela.toLower();
    QStringList lista;
    for (const QString& k : kolumny.split(u',')) lista << k.trimmed();
    for (const QString& k : lista) nazwa += u'_' + k.toLower();
    if (tabeleNowej) {
        if (!maKolumny(tabela, lista)) return;
    } else {
        if (indeksJest(baza, nazwa) || !baza.hasTable(tabela)) return;
        QStringList obecne;
        for (const sql::Column& c : baza.columns(tabela)) obecne << c.name;
        for (const QString& k : lista)
            if (!obecne.contains(k)) return;  // an old layout without the column
    }
    baza.exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                  .arg(unikalny ? QStringLiteral("UNIQUE ") : QString(), sql::Database::q(nazwa), sql::Database::q(tabela), kolumny));
}
}  // namespace

TabeleNowejBazy::TabeleNowejBazy(const QList<sql::Table>& tabele) : poprzednie(tabeleNowej) { tabeleNowej = &tabele; }
TabeleNowejBazy::~TabeleNowejBazy() { tabeleNowej = poprzednie; }

void Indeks(const sql::Database& baza, const QString& tabela, const QString& kolumny) { utworzIndeks(baza, tabela, kolumny, false); }

void IndeksUnikalny(const sql::Database& baza, const QString& tabela, const QString& kolumny) {
    utworzIndeks(baza, tabela, kolumny, true);
}

bool IndeksLoginow(const sql::Database& baza) {
    try {
        IndeksUnikalny(baza, QStringLiteral("OPERATORZY"), QStringLiteral("OP_LOGIN"));
        return true;
    } catch (const Blad& b) {
        // Logins that already repeat stay as they are, for the administrator to rename;
        // a locked or read-only database is tried again at the next start.
        if (b.numer == nr::DuplikatKlucza) return false;
        return true;
    }
}

void IndeksyWynikow(const sql::Database& baza) {
    const QList<std::pair<QString, QString>> indeksy{
        {QStringLiteral("Badanie"), QStringLiteral("PartiaG, NrStado")}, {QStringLiteral("EBB"), QStringLiteral("Partia, NrProbki")},
        {QStringLiteral("Br"), QStringLiteral("Partia, NrProbki")},      {QStringLiteral("BrOK"), QStringLiteral("Partia, NrProbki")},
        {QStringLiteral("NZK"), QStringLiteral("Partia, NrProbki")},     {QStringLiteral("ZSt"), QStringLiteral("Partia, NrProbki")},
        {QStringLiteral("Nos"), QStringLiteral("Partia, NrProbki")},     {QStringLiteral("Q"), QStringLiteral("Partia, NrProbki")},
        {QStringLiteral("IBRIPV"), QStringLiteral("Partia, NrProbki")},  {QStringLiteral("Par"), QStringLiteral("Partia, NrProbki")}};
    for (const auto& [tabela, kolumny] : indeksy) Indeks(baza, tabela, kolumny);
}

namespace {
void indeksy(const sql::Database& baza, std::initializer_list<std::pair<const char*, const char*>> lista) {
    for (const auto& [tabela, kolumny] : lista) Indeks(baza, QString::fromLatin1(tabela), QString::fromLatin1(kolumny));
}
}  // namespace

void IndeksyNaOtwarcie(const sql::Database& baza, const std::function<void(const sql::Database&)>& indeksy) {
    try {
        indeksy(baza);
    } catch (const Blad&) {
        // Without its indexes a month works all the same, only its lookups are slower; the
        // next opening tries again.
    }
}

void IndeksyMiesiacaSer(const sql::Database& baza) {
    // An ear tag within a herd seat is looked up by both columns: by the herd seat alone the
    // lookup would walk every sample of a large herd seat.
    indeksy(baza, {{"Badanie", "NrKolczyka"}, {"Badanie", "PartiaG, NrProbki"}, {"Badanie", "PartiaG, NrKolczyka"},
                   {"Badanie", "KodKreskowy"}, {"PartiaG", "Partia"}, {"Partia", "Partia"}});
    IndeksyWynikow(baza);
}

void IndeksyMiesiacaGr(const sql::Database& baza) {
    indeksy(baza, {{"Badanie", "NrKolczyka"}, {"Badanie", "Partia, NrProbki"}, {"PartiaG", "Partia"}, {"Partia", "Partia"},
                   {"Klucz1", "Partia, NrProbki"}, {"Klucz2", "Partia, NrProbki"}, {"Klucz3", "Partia, NrProbki"}});
}

}  // namespace tavrel::db
