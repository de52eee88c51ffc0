// The waits for the database server. Every call that talks to the server (a connection, a
// statement, a commit, a wait behind another workstation's lock) is made on a thread of
// this file's own while the calling thread waits for it: on the program's main thread its
// windows go on being drawn and its timers run, and once the call has taken more than half
// a second a small window names the server and what is waited for, the hourglass shows,
// and nothing the clerk types or clicks reaches a window (it is dropped, not kept for
// later). A server that answers nothing for ten seconds is asked whether it lives (a new
// link's first word, bounded by two seconds): a server that answers goes on being waited
// for (another workstation's lock, a long statement, each bounded by the server itself),
// one that does not is mute, and the call is cut (`przerwij`) and refused as a lost link.
//
// At the start the connection is first tried by a trial link (CzekanieNaSerwer), whose
// failure is the connection's failure: the connection is not tried a second time.
#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace tavrel::sql {

struct Serwer;

// How long a call is waited for before the window shows.
inline constexpr int ProgOknaLaczeniaMs = 500;
// How long a server may leave a call unanswered before it is asked whether it lives.
inline constexpr int GranicaMilczeniaMs = 10000;
// How long a call is waited for before the server is asked whether it waits for a lock, and
// how often it is asked again.
inline constexpr int ProgPytaniaOBlokadeMs = 150;
inline constexpr int OdstepPytanOBlokadeMs = 1000;

// What a call waits for, as the waiting window's second line says it.
enum class Oczekiwanie { Polaczenie, Polecenie, Zatwierdzenie, Blokada };

// The client library's description of a connection to `s` with the connect options
// `opcje` ("key=value" separated by ";"), as Qt's server driver hands it over: each value
// quoted, the options' ";" turned into blanks.
QByteArray opisPolaczenia(const Serwer& s, const QString& opcje);
// What the waiting window says: "Łączenie z serwerem bazy danych <host>, port <port>, baza
// <baza> …".
QString tekstLaczenia(const Serwer& s);

// The waiting window's first line for a call other than a connection: "Oczekiwanie na
// serwer bazy danych <host>, port <port>, baza <baza> …".
QString tekstOczekiwania(const Serwer& s);
// Its second line: what is waited for; `zyje` once the server has been found to answer
// after a long silence (the call waits inside the server).
QString tekstCzekania(Oczekiwanie co, bool zyje = false);

// The waiting window (objectName "OknoLaczenia", its text in "LabelLaczenie", what is
// waited for in "LabelCzekanie"): no buttons, in the middle of the screen, the program's
// other windows taking no input meanwhile.
class OknoLaczenia : public QWidget {
    Q_OBJECT
public:
    explicit OknoLaczenia(const Serwer& s, const QString& tekst = {}, const QString& co = {});
    void ustawCo(const QString& co);

private:
    QLabel* napis;
    QLabel* czego;
};

// Runs `praca`, a call over one link to the server `s`, on a thread of its own and waits
// for it as told above. `zyje` says whether the server answers a new link (run on a
// thread of its own too); `przerwij` ends the link under the call, from the waiting thread,
// so that the call returns. False when the server was found mute and the call was cut;
// `praca` has returned either way. A wait inside a wait (a timer's statement) goes on under
// the window shown. Without `zyje` the call is never cut (it is bounded by itself).
// `blokada`, when given, says whether the call waits for another session's lock (asked on a
// thread of its own a moment into the wait and every second after): while it does, the
// window says the database is taken by another workstation.
bool czekajNaSerwer(const Serwer& s, Oczekiwanie co, const std::function<void()>& praca,
                    const std::function<bool()>& zyje = {}, const std::function<void()>& przerwij = {},
                    const std::function<bool()>& blokada = {});
// Whether this thread is inside such a wait.
bool czekanieNaSerwerTrwa();

// A connection about to be made: the trial link, with the window while it takes long.
class CzekanieNaSerwer {
public:
    CzekanieNaSerwer(const Serwer& s, const QString& opcje);
    ~CzekanieNaSerwer();
    CzekanieNaSerwer(const CzekanieNaSerwer&) = delete;
    CzekanieNaSerwer& operator=(const CzekanieNaSerwer&) = delete;

    // The client library's words for a trial link that failed (untranslated, as
    // opisBrakuPolaczenia reads them); nothing when the server answered or nothing was tried.
    const std::optional<QString>& blad() const { return blad_; }

private:
    std::optional<QString> blad_;
};

}  // namespace tavrel::sql
