#include "db/indeksy.h"

namespace tavrel::db {

void Indeks(const sql::Database& baza, const QString& tabela, const QString& kolumny) {
    if (!baza.hasTable(tabela)) return;
    for (const QString& k : kolumny.split(u','))
        if (!baza.column(tabela, k.trimmed())) return;  // an old layout without the column
    QString nazwa = QStringLiteral("ix_") + tabela.toLower();
    for (const QString& k : kolumny.split(u',')) nazwa += u'_' + k.trimmed().toLower();
    baza.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(sql::Database::q(nazwa), sql::Database::q(tabela), kolumny));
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
    indeksy(baza, {{"Badanie", "NrKolczyka"}, {"Badanie", "PartiaG, NrProbki"}, {"Badanie", "KodKreskowy"},
                   {"PartiaG", "Partia"}, {"Partia", "Partia"}});
    IndeksyWynikow(baza);
}

void IndeksyMiesiacaGr(const sql::Database& baza) {
    indeksy(baza, {{"Badanie", "NrKolczyka"}, {"Badanie", "Partia, NrProbki"}, {"PartiaG", "Partia"}, {"Partia", "Partia"},
                   {"Klucz1", "Partia, NrProbki"}, {"Klucz2", "Partia, NrProbki"}, {"Klucz3", "Partia, NrProbki"}});
}

}  // namespace tavrel::db
