/*
 * Makes the tables that older files lack and names the result column of a serology table. The
 * creators hand UtworzTabele a path, a table name and a function giving the columns, so the layout
 * stays apart from the name the table is created under. The default bill row is written
 * separately, by DomyslnyWierszRachunku, and needs Rachunek to exist already.
 */
#include "db/tabele_sond.h"

#include "db/deklaracje.h"
#include "db/instalacja.h"
#include "db/kolumna.h"
#include "db/maszyneria.h"

#include <QStringList>

namespace tavrel::db {

// The two constants tables later versions introduced, as their creators below make them.
QList<sql::Column> KolumnyGospodarstwo() {
    using namespace kol;
    return {Tekst("NRGOSPOD", 13),        Tekst("Wlasciciel", 30), Tekst("MiejscowoscPobr", 30),
            Tekst("NrPosesja", 20),       Tekst("MiejscowoscPobr1", 30), Tekst("NrPosesja1", 20)};
}

QList<sql::Column> KolumnyRachunekStale() {
    using namespace kol;
    return {Tekst("Miejscowosc", 30), Tekst("Dla", 20),        Tekst("W", 40),          Tekst("UwagiSamochod", 6),
            Poj("DojazdStawka"),      Tekst("NazZuzLek1", 30), Tekst("NazZuzLek2", 30), Tekst("NazZuzLek3", 30),
            Dlugi("NrRachunku"),      Tekst("Silnik", 20)};
}

bool CreateTableGospodarstwo(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyGospodarstwo(); });
}

bool CreateTableRachunek(const QString& sciezka, const QString& nazTab) {
    return UtworzTabele(sciezka, nazTab, [] { return KolumnyRachunekStale(); });
}

void DomyslnyWierszRachunku(const sql::Database& baza) {
    // The order follows the placeholders of both statements below: Miejscowosc, W, DojazdStawka.
    // The UPDATE appends the row's id as the fourth value.
    const QVariantList wartosci{DomyslnaMiejscowoscRachunku(), DomyslneMiejsceRachunku(), 0.8358};
    // The look-up and the write share one transaction, as the second depends on what the first
    // found.
    baza.transaction([&] {
        // min() over an empty table is null, which selects the INSERT; with ids 3, 5 and 9 only
        // row 3 is overwritten.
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

// An unknown name yields the word "brak", not an empty string, so a caller has to test for it
// before putting the result into SQL.
QString KolWynik(const QString& tabela) {
    static const QStringList ogolny{"EBB", "Br", "BrOK"}, wynik{"IBRIPV", "NZK", "Par"}, miano{"Nos", "Q", "ZSt"};
    if (ogolny.contains(tabela)) return QStringLiteral("WynikOgolny");
    if (wynik.contains(tabela)) return QStringLiteral("Wynik");
    if (miano.contains(tabela)) return QStringLiteral("OWDmiano");
    return QStringLiteral("brak");
}

}  // namespace tavrel::db
