// Files written whole or not at all. Every file the program writes (exchange and export
// files, sheets, bill files, Tavrel.ini, PDFs, archives, copies of databases) is written
// here or, when another library writes it, checked here before it is reported as written.
// A write is done when all of it reached the disk: the bytes go to a hidden file next to
// the final one, are flushed to the disk, their size is checked, and only then does the
// file take its name. A write that fails (no space, a quota, an I/O error) leaves the
// earlier file of the same name as it was and no empty or partial file behind, and raises
// Blad 75 naming the file and why, in Polish.
#pragma once
#include "platform/errors.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace tavrel::zapis {

// The reason a system error number gives, as the clerk reads it ("brak miejsca na dysku").
QString Przyczyna(int errnoValue);
// Blad 75: "Nie można zapisać pliku <path>: <reason>." The path is the local one.
Blad BladZapisu(const QString& localPath, int errnoValue);

// Writes (replacing) the file with exactly the bytes. The path is a local path.
void ZapiszPlik(const QString& localPath, const QByteArray& bytes);

// Copies a file whole (replacing the target) under the same guarantees.
void KopiujPlik(const QString& zrodlo, const QString& cel);

// A file another library writes (the PDF printer, which never tells a failed write): it
// writes to sciezkaRobocza(), a hidden name in the target's folder; zatwierdz()
// checks what it left (there, not empty, on the disk) and gives it the final name. A file
// not confirmed is removed, whatever the library left of it.
class PlikZBiblioteki {
public:
    explicit PlikZBiblioteki(const QString& localPath);
    ~PlikZBiblioteki();
    PlikZBiblioteki(const PlikZBiblioteki&) = delete;
    PlikZBiblioteki& operator=(const PlikZBiblioteki&) = delete;
    const QString& sciezkaRobocza() const { return robocza_; }
    const QString& sciezka() const { return cel_; }
    // Makes the hidden file, empty, for a library that does not tell when it cannot make
    // its file itself; raises BladZapisu naming the final file when it cannot be made.
    void utworz();
    // Raises BladZapisu when the library's file is missing, empty, or cannot be made to
    // reach the disk; the reason, when the caller knows it better (the library's own error
    // number), is the one given.
    // `caly`, when given, tells whether what the library left is whole (a library that
    // loses a failed write leaves a file cut short, not empty).
    void zatwierdz(const std::function<bool(const QString& sciezka)>& caly = {}, int errnoGdyPusty = 0);

private:
    QString cel_;
    QString docelowy_;  // the file cel_ stands for (through links)
    QString robocza_;
    bool zatwierdzony_ = false;
};

// Flushes a finished file (or a folder's entries) to the disk; raises BladZapisu on failure.
void NaDysk(const QString& localPath);
// The free bytes of the filesystem holding the path (or its nearest existing folder); -1
// when unknown.
qint64 WolneMiejsce(const QString& localPath);

}  // namespace tavrel::zapis
