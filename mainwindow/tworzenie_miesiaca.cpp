#include "mainwindow/tworzenie_miesiaca.h"

#include "core/globals.h"
#include "db/gruzlica.h"
#include "db/programy/bazy_programow.h"
#include "db/serologia.h"
#include "mainwindow/profil.h"
#include "platform/sql/akt.h"

#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

namespace tavrel::glowne {

namespace {

// The month not whole: its district and month, and the main window that noted it (another
// window, a new run, knows nothing of it).
struct Niepelny {
    QPointer<QWidget> okno;
    QString klucz;
};
Niepelny& niepelny() {
    static Niepelny n;
    return n;
}

QString klucz(const db::Okres& o) { return o.kodPiw + u'/' + o.data.toString(QStringLiteral("yyyyMM")); }

}  // namespace

void TworzMiesiac(const db::Okres& okres) {
    if (okres.kodPiw.isEmpty()) return;
    const auto zanotuj = qScopeGuard([&] {
        Niepelny& n = niepelny();
        if (sql::aktPorzucony()) {
            n.okno = g().OknoGlowne;
            n.klucz = klucz(okres);
        } else if (n.klucz == klucz(okres)) {
            n = {};
        }
    });
    // Each chain reports its own failure; the next one still runs, unless the server cut the
    // act: it would only meet the same end, unseen.
    if (WojewodztwoAsf(okres.kodPiw)) {
        db::programy::ComTworzBazyASF14_2019(okres);
        return;
    }
    db::TworzBazyGr(okres);
    if (sql::aktPorzucony() || !db::ComTworzBazy(okres)) return;
    // (a month's database made before says so should the act fail later: the rest stands too)
    if (sql::zapisaneWAkcie()) sql::zapisanoWAkcie(QStringLiteral("Pozostałe bazy danych tego miesiąca są gotowe."), QString());
}

bool DokonczMiesiac(const db::Okres& okres) {
    Niepelny& n = niepelny();
    if (n.klucz.isEmpty()) return true;
    if (!n.okno || n.okno != g().OknoGlowne || n.klucz != klucz(okres)) {
        n = {};
        return true;
    }
    TworzMiesiac(okres);
    return n.klucz.isEmpty();
}

}  // namespace tavrel::glowne
