/*
 * Derives the bluetongue billing's data from the pig programmes' definitions, changing only the
 * places where the two differ. The bill file's layout and the columns of the save are each built
 * once from the shared lists, so a change in those lists reaches both.
 */
#include "programmes/bluetongue/billing/rozliczenie_btv.h"

#include "programmes/billing/rachunek_swin.h"

#include <QRegularExpression>

namespace tavrel::rozliczenia::btv {

const OpisPlikuRachunkow& PlikRachunkowBTV() {
    static const OpisPlikuRachunkow o = [] {
        OpisPlikuRachunkow p = PlikRachunkowSwin(QStringLiteral("RACHUNEKBTV"));
        // Place 71 (after MinutStadoPuste) carries the species; the places of the fourth to
        // sixth consumables stay empty.
        const qsizetype minut = p.kolumny.indexOf(QStringLiteral("MinutStadoPuste"));
        // The shared list must hold MinutStadoPuste with at least thirteen entries after it.
        // Entries are renamed or blanked, not removed, so the later ones keep their places; minut
        // + 2 to minut + 13 make the twelve empty ones.
        p.kolumny[minut + 1] = QStringLiteral("Gatunek");
        for (qsizetype i = minut + 2; i < minut + 14; ++i) p.kolumny[i] = QString();
        return p;
    }();
    return o;
}

const QStringList& GatunkiRachunkuBTV() {
    static const QStringList g{QStringLiteral("Bydło-monitoring"), QStringLiteral("Bydło-import"),
                               QStringLiteral("Owce-monitoring"), QStringLiteral("Owce-import")};
    return g;
}

std::optional<Odmowa> SprawdzGatunekBTV(const QString& gatunek) {
    if (GatunkiRachunkuBTV().contains(gatunek)) return std::nullopt;
    return OdmowaOstrzezenie(0, QStringLiteral("Wybierz gatunek którego dotyczy wystawiany rachunek!"), QStringLiteral("ComboGatunek"), QStringLiteral("OSTRZEŻENIE"));
}

const QList<KolumnaZapisu>& KolumnyZapisuBTV() {
    static const QList<KolumnaZapisu> k = [] {
        static const QRegularExpression dalszeLeki(QStringLiteral("ZuzLek[4-6]$"));
        QList<KolumnaZapisu> l;
        for (const KolumnaZapisu& c : KolumnyZapisuSwin()) {
            // The pattern is tied to the end of the name: a column ending in ZuzLek4 is dropped,
            // one ending in ZuzLek3 stays.
            if (dalszeLeki.match(c.kolumna).hasMatch()) continue;
            if (c.kolumna == QLatin1String("DataKosztu")) l.append({QStringLiteral("Gatunek"), QStringLiteral("ComboGatunek")});
            l.append(c);
        }
        return l;
    }();
    return k;
}

bool TworzWyliczeniowySGr(const sql::Database& robot, const OkresRozliczenia& p) {
    return PrzygotujWizytyStad(robot, p, ZrodloWizytBTV);
}

}  // namespace tavrel::rozliczenia::btv
