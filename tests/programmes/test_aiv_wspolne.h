// The avian influenza tests' fixture: the constants database with one district office
// and the month's avian influenza file made afresh.
#pragma once
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "support/fixture.h"

#include <QDir>

namespace tavrel::test {

const QDate MarzecAiv(2024, 3, 15);
// The constants database with one district office and the month's avian influenza file.
struct Aiv {
    Aiv() {
        g().DataRobocza = MarzecAiv;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel)"));
        g().BazaStale = sql::Database::create(fx.local(R"(R:\Dane\Stale.mdb)"));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        // the register of herd seats as the constants database's upgrade makes it
        if (!g().BazaStale.hasTable(QStringLiteral("Gospodarstwo")))
            db::CreateTableGospodarstwo(fx.local(R"(R:\Dane\Stale.mdb)"), QStringLiteral("Gospodarstwo"));
        bool gmina = false;
        for (const sql::Column& k : g().BazaStale.columns(QStringLiteral("Gospodarstwo")))
            gmina = gmina || k.name.compare(QLatin1String("Gmina"), Qt::CaseInsensitive) == 0;
        if (!gmina) g().BazaStale.addColumn(QStringLiteral("Gospodarstwo"), {QStringLiteral("Gmina"), sql::Typ::Text, 50, true});
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", "1401"}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"}});
        const db::Okres o{QDate(2024, 3, 1), QStringLiteral("1401"), db::MiesiacWielkimi(3)};
        const QString sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::AIV, o);
        db::programy::TworzBazyAIV(sciezka, o);
        g().BazaProgramu = db::OtworzBaze(sciezka);
        fx.messages.clear();
    }
    Fixture fx;
};

}  // namespace tavrel::test
