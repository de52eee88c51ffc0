// The wait for the database server while a connection to it is made. The client library
// first makes a trial link in a thread of its own, so that the program goes on drawing its
// windows; once that has taken more than half a second a small window "Łączenie z serwerem
// bazy danych …" names the server, and it stays until the connection stands or its failure
// is known. The wait is bounded by the connection's own timeout (its connect options), as
// a connection made straight away is. A failed trial is the connection's failure: the
// connection is not tried a second time. Without windows (a command-line run) or off the
// program's main thread nothing is tried or shown here.
#pragma once
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;

namespace tavrel::sql {

struct Serwer;

// How long a connection is waited for before the window shows.
inline constexpr int ProgOknaLaczeniaMs = 500;

// The client library's description of a connection to `s` with the connect options
// `opcje` ("key=value" separated by ";"), as Qt's server driver hands it over: each value
// quoted, the options' ";" turned into blanks.
QByteArray opisPolaczenia(const Serwer& s, const QString& opcje);
// What the waiting window says: "Łączenie z serwerem bazy danych <host>, port <port>, baza
// <baza> …".
QString tekstLaczenia(const Serwer& s);

// The waiting window (objectName "OknoLaczenia", its text in "LabelLaczenie"): no buttons,
// in the middle of the screen, the program's other windows taking no input meanwhile.
class OknoLaczenia : public QWidget {
    Q_OBJECT
public:
    explicit OknoLaczenia(const Serwer& s);

private:
    QLabel* napis;
};

// A connection about to be made: the trial link, with the window while it takes long. The
// window stays until this goes (the real connection made meanwhile), then closes.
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
    void zamknij();

    std::optional<QString> blad_;
    std::unique_ptr<OknoLaczenia> okno;
};

}  // namespace tavrel::sql
