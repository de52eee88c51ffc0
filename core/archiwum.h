// Packing a file into a password-protected 7-Zip archive before it is mailed, and
// unpacking a received archive before it is read. The password is the voivodeship code:
// the first two characters of the active district code of the main window (LabelKodPiw);
// the partners who exchange archives with the inspectorate use the same rule.
//
// A path may be in Windows form ("C:\Tavrel\Eksport\20240315\Partia 1.txt") or local;
// the archiver runs in the file's folder (the current folder for a bare name) and is given
// the bare name.
//
// When the archiver is missing, both show "Brak pliku szyfrowania danych!" and give back
// the path they were given. When it fails (an exit code other than 0, no end within its
// time bound, or no archive / unpacked file to show for it), a box says so and Blad is
// raised, so that the caller's operation stops: nothing is mailed or read in place of what
// should have been packed or unpacked. Packing's box stands under "EKSPORT DO PLIKU",
// unpacking's under "ROZPAKOWANIE PLIKU" and in Polish ("Nieprawidłowe hasło archiwum
// albo uszkodzony plik: <archive>" when the archiver fails on it). Its number is the
// archiver's exit code (1 warning, such as a file it could not read; 2 fatal error, such
// as a wrong password; 7 command line; 8 memory), 255 when it was stopped for running over
// its time, 2 when it could not run, made nothing or the archive was refused.
#pragma once
#include <QString>

namespace tavrel {

// Packs the file into <file>.7z beside it (adding it to that archive when it exists) and
// returns the archive's path; the path given when the archiver is missing.
QString SzyfrujPlik(const QString& sciezka);

// Unpacks <name>.7z beside itself and returns the unpacked file's path (the archive's path
// without ".7z"). Only that file is written (the archive's other entries never are), and
// an archive that does not hold it, or would unpack past any exchange file's size, is
// refused before anything is written (sevenzip::rozpakujPlik). A .txt file is read as it is, and a name not ending in ".7z" is no
// archive: both come back unchanged, without running the archiver.
QString OdszyfrujPlik(const QString& sciezka);

}  // namespace tavrel
