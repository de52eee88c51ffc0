#include "db/indeksy.h"

namespace tavrel::db {

void Indeks(const sql::Database& baza, const QString& tabela, const QString& kolumny) {
    if (!baza.hasTable(tabela)) return;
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

}  // namespace tavrel::db
