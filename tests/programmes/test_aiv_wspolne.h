// The avian influenza tests' fixture: the constants database with one district office
// and the month's avian influenza file made afresh.
#pragma once
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "support/fixture.h"
#include "support/swieze_stale.h"
#include "test_okna_partii_wspolne.h"

#include <QDir>

namespace tavrel::test {

const QDate MarzecAiv(2024, 3, 15);
// The constants database with one district office and the month's avian influenza file.
struct Aiv {
    Aiv() {
        g().DataRobocza = MarzecAiv;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel)"));
        g().BazaStale = SwiezeStale(fx.local(R"(R:\Dane\Stale.mdb)"));
        RejestrGospodarstw(fx.local(R"(R:\Dane\Stale.mdb)"));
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
