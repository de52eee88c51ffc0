#include "programmes/rabies/billing/rachunki_wsc.h"

#include "db/deklaracje.h"

namespace tavrel::rozliczenia::wscieklizna {

const OpisPlikuRachunkow& PlikRachunkowWsc() {
    static const OpisPlikuRachunkow o = [] {
        QStringList k;
        for (const sql::Column& c : db::KolumnyFakturaWsc()) k << c.name;
        return OpisPlikuRachunkow{QStringLiteral("RACHUNEKWSC"), k, 5};
    }();
    return o;
}

QList<sql::Row> RachunkiMiesiacaWsc(const sql::Database& rachunki, const QString& mc) {
    return rachunki.select(QStringLiteral("SELECT * FROM RachunekWsc WHERE Mc = ? ORDER BY ") + rachunki.id(), {mc});
}

}  // namespace tavrel::rozliczenia::wscieklizna
