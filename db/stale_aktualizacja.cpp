#include "db/stale_aktualizacja.h"

#include "db/deklaracje.h"
#include "db/instalacja.h"
#include "db/maszyneria.h"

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
        const QVariant pierwszy = baza.scalar(QStringLiteral("SELECT min(rowid) FROM [Rachunek]"));
        if (pierwszy.isNull())
            baza.exec(QStringLiteral("INSERT INTO [Rachunek] ([Miejscowosc], [W], [DojazdStawka]) VALUES (?, ?, ?)"), wartosci);
        else
            baza.exec(QStringLiteral("UPDATE [Rachunek] SET [Miejscowosc] = ?, [W] = ?, [DojazdStawka] = ? WHERE rowid = ?"),
                      wartosci + QVariantList{pierwszy});
    });
}

}  // namespace tavrel::db
