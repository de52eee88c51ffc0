// A district's installation for the plan tests: constants and working databases, the
// main window's district and working date, and the year's plan and monitoring plan files
// with their four species tables; helpers to add herd seats and read them back.
#pragma once
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/stado.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "plans/plan.h"
#include "platform/desktop/okna/messages.h"
#include "support/fixture.h"
#include "support/swieze_stale.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

namespace tavrel::test {

// A test keeps one of these alive for as long as it uses the program's code, because the
// constructor fills the shared g() and the destructor empties it again. `fx` is declared first, so
// it is destroyed last, after the databases.
struct Plan {
    Fixture fx;
    QWidget glowne;
    QLabel* kod;
    QLabel* data;
    sql::Database stado, monitoring;

    explicit Plan(const QString& kodPiw = QStringLiteral("1401"), const QDate& robocza = QDate(2024, 3, 15)) {
        QDir().mkpath(fx.local("R:\\Dane\\2024\\"));
        QDir().mkpath(fx.local("C:\\Tavrel\\Dane\\"));
        QDir().mkpath(fx.local("C:\\Tavrel\\Eksport\\"));
        // The update takes no argument, so the constants database has to stand in g() before it
        // runs.
        g().BazaStale = SwiezeStale(fx.local("R:\\Dane\\Stale.mdb"));
        db::AktualizujStale();
        g().BazaRobot = sql::Database::create(fx.local("C:\\Tavrel\\Dane\\Robot.mdb"));
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        kod = new QLabel(kodPiw, &glowne);
        kod->setObjectName(QStringLiteral("LabelKodPiw"));
        data = new QLabel(robocza.toString(QStringLiteral("dd.MM.yyyy")), &glowne);
        data->setObjectName(QStringLiteral("LabelData"));
        g().OknoGlowne = &glowne;
        g().DataRobocza = robocza;
        g().KatalogProgramu = QStringLiteral("C:\\Tavrel");
        // The pass with false makes the year's plan and lands in `stado`, the one with true makes
        // the monitoring plan.
        for (bool m : {false, true}) {
            const QString plik = plany::PlikPlanu(m, kodPiw, robocza.year());
            db::TworzBazeStado(plik);
            (m ? monitoring : stado) = db::OtworzBaze(plik);
        }
        g().BazaStado = stado;
        // Boxes raised while the installation was built are dropped, so a test counts its own
        // alone.
        fx.messages.clear();
    }
    ~Plan() {
        // `glowne` dies with this object, so the global pointer to it is cleared first.
        g().OknoGlowne = nullptr;
        g().BazaStado.close();
        stado.close();
        monitoring.close();
        g().BazaRobot.close();
        g().BazaStale.close();
    }
    qint64 dodaj(const QString& tabela, const QString& nr, const QString& nazwisko, const QString& miejscowosc,
                 QVariantMap inne = {}, const sql::Database* baza = nullptr) const {
        // `inne` is a copy, and these three keys replace the same keys given in it.
        inne.insert(QStringLiteral("NR_STADA"), nr);
        inne.insert(QStringLiteral("NAZWISKOLUBNAZWA"), nazwisko);
        inne.insert(QStringLiteral("MIEJSCOWOSC"), miejscowosc);
        return (baza ? *baza : stado).insert(tabela, inne);
    }
    QList<sql::Row> wiersze(const QString& tabela, const sql::Database* baza = nullptr) const {
        return plany::WierszePlanu(baza ? *baza : stado, tabela);
    }
    msg::Recorder& komunikaty() { return fx.messages; }
};

}  // namespace tavrel::test
