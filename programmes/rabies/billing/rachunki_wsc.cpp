/*
 * Derives the bill file's layout from the table's column list, so a change to KolumnyFakturaWsc
 * also changes the bill line, and reads a month's bills and maps a bill to its summary row.
 */
#include "programmes/rabies/billing/rachunki_wsc.h"

#include "db/deklaracje.h"

namespace tavrel::rozliczenia::wscieklizna {

const OpisPlikuRachunkow& PlikRachunkowWsc() {
    // Built at the first call and kept, so the returned reference stays valid for later callers.
    static const OpisPlikuRachunkow o = [] {
        QStringList k;
        for (const sql::Column& c : db::KolumnyFakturaWsc()) k << c.name;
        return OpisPlikuRachunkow{QStringLiteral("RACHUNEKWSC"), k, 5};
    }();
    return o;
}

QVariantMap WierszZestawieniaWsc(const sql::Row& r) {
    QVariantMap w;
    for (const char* k : {"RachNr", "LekarzNr", "Mc", "Rok", "LabLekarz", "Uwagi"})
        w.insert(QString::fromLatin1(k), TekstRachunku(r, QString::fromLatin1(k)));
    // Amounts go through KwotaZestawienia, while the texts above go through TekstRachunku.
    for (const char* k : {"IlZuzLek1", "IlZuzLek2", "IlZuzLek3", "RazemUslugi", "RazemZuzyte", "RazemDojazd", "Razem"})
        w.insert(QString::fromLatin1(k), KwotaZestawienia(r, QString::fromLatin1(k)));
    w.insert(QStringLiteral("WartPomoc"), QStringLiteral("0"));
    return w;
}

QList<sql::Row> RachunkiMiesiacaWsc(const sql::Database& rachunki, const QString& mc) {
    // The month is bound as a parameter; the ordering column is an identifier, which cannot be
    // bound, so it is joined in.
    return rachunki.select(QStringLiteral("SELECT * FROM RachunekWsc WHERE Mc = ? ORDER BY ") + rachunki.id(), {mc});
}

}  // namespace tavrel::rozliczenia::wscieklizna
