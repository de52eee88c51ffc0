// What creations of databases killed half way leave behind, and its removal at start.
#pragma once
#include <QString>

namespace tavrel::sql {

// A creation's hold on its working file while no connection of the engine holds it (from
// the moment the file is complete and its connection closed until it takes the database's
// name): a lock the removal below sees as a creation still running, wherever it runs (the
// start of another workstation on the shared folder), however long the creation waits.
// The file is written to the disk through the hold, since closing any other handle of the
// file in this process would let the lock go.
class TrzymanyRoboczy {
public:
    explicit TrzymanyRoboczy(const QString& plik);
    ~TrzymanyRoboczy();
    TrzymanyRoboczy(const TrzymanyRoboczy&) = delete;
    TrzymanyRoboczy& operator=(const TrzymanyRoboczy&) = delete;
    // The file's contents on the disk (not only in the system's cache); false when it failed.
    bool zapiszNaDysk() const;
    // Lets the file go (as the destructor does).
    void pusc();

private:
    int fd_ = -1;
};

// Removes from `folder` and from its folders one level down (the year folders of the data
// folder) the hidden working files of Database::createWith and createOrTake ("." + the
// database's name + "." + twelve hexadecimal digits, e.g. ".Ser1401PIW202403.mdb.0123456789ab")
// with their "-journal" files. A working file goes only when no process holds a lock on it (a creation
// still running holds one) and neither it nor its journal has changed for `wiekMs`; a
// finished database is never touched. Returns how many files were removed.
int usunPorzuconeRobocze(const QString& folder, qint64 wiekMs = 60000);

}  // namespace tavrel::sql
