#include "platform/sql/pytanie_o_blokade.h"

#include "platform/sql/granice_czekania.h"
#include "platform/sql/lacze_bez_blokowania.h"

#include <QDeadlineTimer>
#include <memory>
#include <mutex>

namespace tavrel::sql {

namespace {
// The link the questions of one wait go over, closed with the last copy of the question.
struct LaczePytan {
    std::mutex m;
    LaczeBezBlokowania lacze;
    // it could not be made, or a question outlasted its bound: not tried again during the wait
    bool nieudane = false;
};
}  // namespace

std::function<bool()> pytanieOBlokade(const QByteArray& opis, int pid) {
    auto pytan = std::make_shared<LaczePytan>();
    const QByteArray sql = QByteArrayLiteral("SELECT cardinality(pg_blocking_pids(") + QByteArray::number(pid) +
                           QByteArrayLiteral(")) > 0");
    return [pytan, opis, sql] {
        const std::lock_guard<std::mutex> l(pytan->m);
        if (pytan->nieudane) return false;
        // Bounded by the program (a server process that takes the question and answers
        // nothing holds no thread of the questions): past the bound, no lock is known.
        const QDeadlineTimer koniec(granicaPytaniaOZycieMs());
        if (!pytan->lacze.stoi() && !pytan->lacze.polacz(opis, koniec)) {
            pytan->nieudane = true;
            return false;
        }
        const bool tak = pytan->lacze.zapytaj(sql, koniec);
        if (koniec.hasExpired() || !pytan->lacze.stoi()) {
            pytan->lacze.zamknij();
            pytan->nieudane = true;
        }
        return tak;
    };
}

}  // namespace tavrel::sql
