#include "programmes/bluetongue/billing/rozliczenie_btv.h"

namespace tavrel::rozliczenia::btv {

const OpisPlikuRachunkow& PlikRachunkowBTV() {
    static const OpisPlikuRachunkow o = [] {
        OpisPlikuRachunkow p = PlikRachunkowSwin(QStringLiteral("RACHUNEKBTV"));
        // Place 71 (after MinutStadoPuste) carries the species; the places of the fourth to
        // sixth consumables stay empty.
        const qsizetype minut = p.kolumny.indexOf(QStringLiteral("MinutStadoPuste"));
        p.kolumny[minut + 1] = QStringLiteral("Gatunek");
        for (qsizetype i = minut + 2; i < minut + 14; ++i) p.kolumny[i] = QString();
        return p;
    }();
    return o;
}

bool TworzWyliczeniowySGr(const sql::Database& robot, const OkresRozliczenia& p) {
    return PrzygotujWizytyStad(robot, p, ZrodloWizytBTV);
}

}  // namespace tavrel::rozliczenia::btv
