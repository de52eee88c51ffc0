// The 7-Zip command-line archiver (7za, Debian's p7zip-full) that packs files into
// password-protected .7z archives and unpacks them. The program to run is
// TAVREL_7ZA_COMMAND, else the setting "archiver/command", else 7za found on the PATH.
//
// The archiver runs in a given folder with an argument list (never a shell line), "--"
// ending its switches so that no file name passes for one and -spd so that "*" and "?" in
// a name are taken literally, never as a pattern matching other files. The password is
// never an argument, where any user of the machine could read it in the process list: the
// archiver asks for it and reads it from its standard input, which then closes (so it can
// never sit waiting for a password typed at a terminal). The call waits for the archiver
// to end within a time bound; one that runs over is stopped.
//
// An archive comes from outside: it is unpacked into a new private folder and only the
// file it is expected to hold is moved into place. Its listing is read first, and an
// archive that would unpack past what any exchange file reaches is refused before
// anything is written; the unpacking itself is watched and stopped at the same bound.
#pragma once
#include "platform/codepage.h"

#include <QString>
#include <QStringList>
#include <QList>
#include <functional>
#include <optional>

namespace tavrel::sevenzip {

constexpr int DomyslnyLimitMs = 60000;
// The most an unpacking writes: the expected file, and all entries of the archive
// together (an archive packed into again may hold a few files beside it).
constexpr qint64 NajwiekszyPlik = cp1250::MaxFileSize;
constexpr qint64 NajwiekszeArchiwum = 4 * NajwiekszyPlik;

// The archiver's full path, or the empty text when it cannot be found.
QString program();

struct Wynik {
    // Odmowa: the archive was refused without being unpacked (`bledy` says why, in Polish).
    enum Stan { Gotowe, Blad, Awaria, PrzekroczonyCzas, NieUruchomiony, Odmowa };
    Stan stan = NieUruchomiony;
    int kod = -1;     // the archiver's exit code, when it ended by itself
    QString bledy;    // what it wrote on its error output, on one line
    bool ok() const { return stan == Gotowe; }
};

// Runs the archiver in the folder with the arguments; `wejscie` is all it may read from
// its standard input (a line with the password; empty: the input is closed at once).
// `przerwij`, when given, is asked a few times a second while the archiver runs; when it
// answers true the archiver is stopped and the result is Odmowa.
Wynik uruchom(const QString& folder, const QStringList& argumenty, const QByteArray& wejscie = {},
              int limitMs = DomyslnyLimitMs, const std::function<bool()>& przerwij = {});
// a -p -spd -- <archiwum> <plik>: adds the file to the archive (made when missing),
// encrypting it with the password given on the input. An empty password is never sent: the
// archiver then stops, asked for one it does not get.
Wynik spakuj(const QString& folder, const QString& archiwum, const QString& plik, const QString& haslo,
             int limitMs = DomyslnyLimitMs);
// Whether a failed run failed for want of room in the folder: the archiver says so, or the
// folder's filesystem has (next to) nothing left.
bool brakMiejsca(const Wynik& w, const QString& folder);
// One entry of an archive's listing.
struct Pozycja {
    QString sciezka;     // as stored, folders included
    qint64 rozmiar = 0;  // unpacked
    bool folder = false;
};
// l -slt: the entries of the archive (the password on the input, for an archive whose
// listing is encrypted); nothing when the archiver fails, `w` telling how.
std::optional<QList<Pozycja>> lista(const QString& folder, const QString& archiwum, const QString& haslo, Wynik& w,
                                    int limitMs = DomyslnyLimitMs);
// Unpacks from the archive (in the folder) the one file named `plik` into the folder,
// replacing a file of that name there, and nothing else. Refused (Odmowa) without a
// trace: an archive whose listing passes NajwiekszyPlik for that file or
// NajwiekszeArchiwum in all, that holds no file of that name (the entry's last part, an
// exact match, else the only one matching without regard to letter case) or more than
// one, or whose entry turns out to be no regular file (a link). A failed unpacking leaves
// nothing behind either; one that ran out of room (or whose file cannot be flushed to the
// disk) is refused as "brak miejsca na dysku".
Wynik rozpakujPlik(const QString& folder, const QString& archiwum, const QString& plik, const QString& haslo,
                   int limitMs = DomyslnyLimitMs);

}  // namespace tavrel::sevenzip
