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
#pragma once
#include <QString>
#include <QStringList>

namespace tavrel::sevenzip {

constexpr int DomyslnyLimitMs = 60000;

// The archiver's full path, or the empty text when it cannot be found.
QString program();

struct Wynik {
    enum Stan { Gotowe, Blad, Awaria, PrzekroczonyCzas, NieUruchomiony };
    Stan stan = NieUruchomiony;
    int kod = -1;     // the archiver's exit code, when it ended by itself
    QString bledy;    // what it wrote on its error output, on one line
    bool ok() const { return stan == Gotowe; }
};

// Runs the archiver in the folder with the arguments; `wejscie` is all it may read from
// its standard input (a line with the password; empty: the input is closed at once).
Wynik uruchom(const QString& folder, const QStringList& argumenty, const QByteArray& wejscie = {},
              int limitMs = DomyslnyLimitMs);
// a -p -spd -- <archiwum> <plik>: adds the file to the archive (made when missing),
// encrypting it with the password given on the input. An empty password is never sent: the
// archiver then stops, asked for one it does not get.
Wynik spakuj(const QString& folder, const QString& archiwum, const QString& plik, const QString& haslo,
             int limitMs = DomyslnyLimitMs);
// e -aoa -spd -- <archiwum>: unpacks without folders into the folder, overwriting; the
// password of an encrypted archive is given on the input.
Wynik rozpakuj(const QString& folder, const QString& archiwum, const QString& haslo,
               int limitMs = DomyslnyLimitMs);

}  // namespace tavrel::sevenzip
