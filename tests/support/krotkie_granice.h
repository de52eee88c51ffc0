// The waits' bounds made short for a test while it lives (TAVREL_TEST_GRANICE, read by
// platform/sql/granice_czekania.h), the program's processes the test starts meanwhile getting
// them as well; the setting before it (the program's own figures, mostly) once it goes.
#pragma once
#include <QByteArray>
#include <QString>

namespace tavrel::test {

class KrotkieGranice {
public:
    // `ustawienie`: "name=ms", separated by commas or blanks; the test fails (QFAIL's message
    // on standard error, the figures kept) when a part of it cannot be read.
    explicit KrotkieGranice(const QString& ustawienie = Zwykle);
    ~KrotkieGranice();
    KrotkieGranice(const KrotkieGranice&) = delete;
    KrotkieGranice& operator=(const KrotkieGranice&) = delete;

    // What the tests of a bound's logic use on a stuck or mute server: the server asked
    // whether it lives after a second of silence (so a statement's shortest bound is 4 s),
    // "Przerwij" offered two seconds into a wait, a cancelled statement's link cut 300 ms
    // after its cancellation, a statement bounded a second past the wait behind a lock.
    static constexpr const char* Zwykle = "milczenie=1000 przerwij=1500 anulowanie=300 zapas=1000";

private:
    bool bylo_ = false;
    QByteArray poprzednie_;
};

// The bound of an act's waits on files (baza/czekanie) as the test sets it while it lives, in
// milliseconds (0: the program's own, 30 s); the program's own again once it goes.
class GranicaNaPlikach {
public:
    explicit GranicaNaPlikach(int ms);
    ~GranicaNaPlikach();
    GranicaNaPlikach(const GranicaNaPlikach&) = delete;
    GranicaNaPlikach& operator=(const GranicaNaPlikach&) = delete;
};

// The words saying a statement was stopped at its bound, as the clerk reads them with the
// bounds in force: "nie wykonał polecenia w ciągu <n> s".
QString slowaGranicyPolecenia();

}  // namespace tavrel::test
