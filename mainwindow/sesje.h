// Who is working now: each running copy keeps a record of its session (the login, the
// operator's name, the workstation's host name, since when, and a heartbeat time) in a
// small database file beside the constants database, so that every workstation sharing
// the constants database sees the others. The record is written at login, its heartbeat
// renewed while the program runs, and removed when the session ends; a record whose
// heartbeat is older than a few minutes (a copy that crashed or lost the drive) counts as
// gone and is cleared by the next writer.
#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

namespace tavrel::glowne {

inline constexpr int MinutyWaznosciSesji = 5;   // a heartbeat older than this is stale
inline constexpr int SekundyPulsuSesji = 60;    // how often a running copy renews it

struct Sesja {
    QString login;
    QString nazwisko;
    QString stanowisko;  // the workstation's host name
    QDateTime od;        // UTC
    QDateTime puls;      // UTC
};

// The sessions file, in the folder of the open constants database ("Pracuja.db"); empty
// when no constants database is open.
QString PlikSesji();

// Records the session of the operator now logged in (g().OperatorLogin,
// NazwiskoOperatora) and clears stale records. Failures (a read-only or unreachable
// folder) are passed over: the record is advisory and never stops the program.
void RozpocznijSesje(const QDateTime& teraz = QDateTime::currentDateTimeUtc());
void OdswiezSesje(const QDateTime& teraz = QDateTime::currentDateTimeUtc());
// The same renewal as a timer's pulse, which no act of the clerk's waits for: on a thread of
// its own that nothing else holds (tavrel:puls, platform/watek_wlasny.h) with a connection of
// its own, its waits on the server bounded as any call's and
// shown nowhere, a failure only logged (standard error). The copy's record is read here, on
// the thread of the windows; false, and nothing started, while the last pulse has not ended
// (a server that does not answer holds it until its bound) or no session is recorded.
bool PulsSesji();
// Whether a pulse is still under way.
bool PulsSesjiTrwa();
void ZakonczSesje();
bool SesjaRozpoczeta();

// The sessions whose heartbeat is fresh, oldest first. Errors pass to the caller (Blad).
QList<Sesja> AktywneSesje(const QDateTime& teraz = QDateTime::currentDateTimeUtc());

// One line per session: login, operator, workstation and since when (local time).
QString TekstSesji(const QList<Sesja>& sesje);

}  // namespace tavrel::glowne
