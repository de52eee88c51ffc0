// A link of its own to the server for one short question asked beside a connection (whether
// the connection's process waits for another's lock, pytanie_o_blokade.h; the cancellation of
// its statement, watek_polaczenia.cpp), made and asked without blocking: the client library's
// calls that would wait without a bound of the program's (the link's first word, the answer)
// are made in their non-blocking form, and the program waits for the socket itself, never
// past the deadline the caller gives, whatever the server does (a server that takes links and
// answers nothing, a process of it stopped). A deadline that never expires is refused: nothing
// is made or asked, so that no question of this kind can wait without a bound.
#pragma once
#include <QByteArray>
#include <QDeadlineTimer>

struct pg_conn;
struct pg_result;

namespace tavrel::sql {

class LaczeBezBlokowania {
public:
    LaczeBezBlokowania() = default;
    // Closes the link.
    ~LaczeBezBlokowania();
    LaczeBezBlokowania(const LaczeBezBlokowania&) = delete;
    LaczeBezBlokowania& operator=(const LaczeBezBlokowania&) = delete;

    // Makes the link to the server that `opis` describes (the client library's connection
    // string: opisPytania, opis_polaczenia.h) by `doKiedy`. False when it could not be made
    // by then, the link closed.
    bool polacz(const QByteArray& opis, const QDeadlineTimer& doKiedy);
    // Asks `sql`, one statement answering one truth value, over the link made, and reads its
    // answer by `doKiedy`: true only when it answered yes (odpowiedzTak). False when it
    // answered otherwise, failed, no link is made, or the deadline passed first (the answer
    // then left unread: the link is no more of use, see stoi).
    bool zapytaj(const QByteArray& sql, const QDeadlineTimer& doKiedy);
    // Whether a link is made and the client library finds it standing (not broken).
    bool stoi() const;
    void zamknij();

private:
    pg_conn* polaczenie_ = nullptr;
};

// Whether `wynik`, the one result of a statement, answers yes: its rows read, one row and one
// column, that value the server's own text of true ("t"); a text "true", a null, a false, no
// row, several rows or columns, and a failure answer no. A statement whose answer comes in
// more than one result (several statements) answers no too (zapytaj).
bool odpowiedzTak(const pg_result* wynik);

}  // namespace tavrel::sql
