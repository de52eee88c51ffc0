// The 7-Zip command-line archiver (7za, Debian's p7zip-full) that packs files into
// password-protected .7z archives and unpacks them. The program to run is
// TAVREL_7ZA_COMMAND, else the setting "archiver/command", else 7za found on the PATH.
//
// The archiver runs in a given folder with an argument list (never a shell line), "--"
// ending its switches so that no file name passes for one, with its input closed (it can
// never sit waiting for a password typed at a terminal), and the call waits for it to end
// within a time bound; one that runs over is stopped.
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

// Runs the archiver in the folder with the arguments.
Wynik uruchom(const QString& folder, const QStringList& argumenty, int limitMs = DomyslnyLimitMs);
// a -p<haslo> -- <archiwum> <plik>: adds the file to the archive (made when missing).
Wynik spakuj(const QString& folder, const QString& archiwum, const QString& plik, const QString& haslo,
             int limitMs = DomyslnyLimitMs);
// e -p<haslo> -aoa -- <archiwum>: unpacks without folders into the folder, overwriting.
Wynik rozpakuj(const QString& folder, const QString& archiwum, const QString& haslo,
               int limitMs = DomyslnyLimitMs);

}  // namespace tavrel::sevenzip
