#include "db/deklaracje.h"

#include <algorithm>

namespace tavrel::db {

const QList<KluczWiersza>& KluczeWierszy() {
    static const QList<KluczWiersza> klucze = [] {
        QList<KluczWiersza> k{{QStringLiteral("Partia"), {QStringLiteral("Partia")}},
                              {QStringLiteral("PartiaG"), {QStringLiteral("PartiaG")}},
                              {QStringLiteral("Badanie"), {QStringLiteral("PartiaG"), QStringLiteral("NrProbki")}},
                              {QStringLiteral("Badanie"), {QStringLiteral("Partia"), QStringLiteral("NrProbki")}},
                              {QStringLiteral("OPERATORZY"), {QStringLiteral("OP_LOGIN")}}};
        // The result tables of the serology and tuberculosis months.
        for (const char* wyniki : {"EBB", "Br", "BrOK", "NZK", "ZSt", "Nos", "Q", "IBRIPV", "Par", "Klucz1", "Klucz2", "Klucz3"})
            k.append({QString::fromLatin1(wyniki), {QStringLiteral("Partia"), QStringLiteral("NrProbki")}});
        return k;
    }();
    return klucze;
}

QStringList KluczTabeli(const QString& tabela, const QList<sql::Column>& kolumny) {
    const auto ma = [&](const QString& nazwa) {
        for (const sql::Column& k : kolumny)
            if (k.name.compare(nazwa, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    for (const KluczWiersza& k : KluczeWierszy()) {
        if (k.tabela.compare(tabela, Qt::CaseInsensitive) != 0) continue;
        if (std::all_of(k.kolumny.begin(), k.kolumny.end(), ma)) return k.kolumny;
    }
    return {};
}

}  // namespace tavrel::db
