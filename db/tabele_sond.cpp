#include "db/tabele_sond.h"

#include "db/deklaracje.h"
#include "db/instalacja.h"
#include "db/maszyneria.h"

#include <QStringList>

namespace tavrel::db {

bool CreateTableGospodarstwo(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyGospodarstwo(); });
}

bool CreateTableRachunek(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyRachunekStale(); });
}

void DomyslnyWierszRachunku(const sql::Database& baza) {
    const QVariantList wartosci{DomyslnaMiejscowoscRachunku(), DomyslneMiejsceRachunku(), 0.8358};
    baza.transaction([&] {
        const QVariant pierwszy = baza.scalar(QStringLiteral("SELECT min(%1) FROM Rachunek").arg(baza.id()));
        if (pierwszy.isNull())
            baza.exec(QStringLiteral("INSERT INTO Rachunek (Miejscowosc, W, DojazdStawka) VALUES (?, ?, ?)"), wartosci);
        else
            baza.exec(QStringLiteral("UPDATE Rachunek SET Miejscowosc = ?, W = ?, DojazdStawka = ? WHERE %1 = ?").arg(baza.id()),
                      wartosci + QVariantList{pierwszy});
    });
}

bool CreateTablePartiaGGr(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyPartiaGGr(); });
}

QString KolWynik(const QString& tabela) {
    static const QStringList ogolny{"EBB", "Br", "BrOK"}, wynik{"IBRIPV", "NZK", "Par"}, miano{"Nos", "Q", "ZSt"};
    if (ogolny.contains(tabela)) return QStringLiteral("WynikOgolny");
    if (wynik.contains(tabela)) return QStringLiteral("Wynik");
    if (miano.contains(tabela)) return QStringLiteral("OWDmiano");
    return QStringLiteral("brak");
}

}  // namespace tavrel::db
