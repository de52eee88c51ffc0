// The program's two places: the program folder (written C:\Tavrel in the program's texts)
// and the data drive (R:\). Both map to local folders: by default the program folder is
// ~/Tavrel and the data drive is the program folder itself, as on a single workstation;
// TAVREL_PROGRAM_DIR / TAVREL_DATA_DRIVE or the settings "places/program" and
// "places/data" move them (e.g. the data drive onto a shared folder of a server).
//
// Code names files in their Windows form ("R:\Dane\Stale.mdb") and asks local() for the
// file to open; messages name files by their local path, the only one that means
// something on this machine.
#pragma once
#include <QString>
#include <QStringList>

namespace tavrel::places {

// Windows forms of the fixed places.
inline const QString ProgramWin = QStringLiteral("C:\\Tavrel");
inline const QString DataDriveWin = QStringLiteral("R:\\");

// Folder names, spelled once (file systems here are case-sensitive).
inline const QString Dane = QStringLiteral("Dane");
inline const QString Eksport = QStringLiteral("Eksport");
inline const QString Import = QStringLiteral("Import");
inline const QString Archiwum = QStringLiteral("Archiwum");
inline const QString Tmp = QStringLiteral("TMP");
inline const QString IniName = QStringLiteral("Tavrel.ini");

QString programDir();  // local, absolute, no trailing slash
QString dataDrive();   // local, absolute, no trailing slash
// Overrides both roots (tests; an empty data drive means "the program folder").
void setRoots(const QString& programDir, const QString& dataDrive = QString());
void resetRoots();

// Local path of a Windows-form path: "C:\Tavrel\..." and "R:\..." map to the two roots,
// "\" becomes "/", and each existing component is matched without regard to letter case
// (as the original file system does). Another drive letter maps to the setting
// "places/drive_<letter>" or, when none, to a folder that does not exist. A path that is
// already local (starting with "/") or relative is only given forward slashes.
QString local(const QString& windowsPath);
// The local paths of several Windows-form paths, as local() gives each, the file system asked
// once for each path and each folder's names among them (the files of many months, most of
// them missing, share a few folders).
QStringList local(const QStringList& windowsPaths);
// The Windows form of a local path under one of the roots; other paths come back unchanged.
QString windows(const QString& localPath);

// Windows forms of the usual folders, each ending in "\".
QString daneWin();               // R:\Dane\ .
QString rokWin(int year);        // R:\Dane\<yyyy>\ .
QString programSubWin(const QString& name);  // C:\Tavrel\<name>\ .

}  // namespace tavrel::places
