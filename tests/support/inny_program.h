// Another program holding a database file for its write: a child process of the test program
// that takes the file's write lock whole (BEGIN EXCLUSIVE: no workstation reads or writes it
// meanwhile) and holds it a while, as another workstation in the middle of its save or import
// holds a file of the shared folder.
#pragma once
#include <QProcess>
#include <QString>
#include <memory>

namespace tavrel::test {

class InnyProgram {
public:
    // Started holding the file at `sciezka` for `ms` once it holds it (trzyma() false when it
    // did not take the lock within a minute).
    InnyProgram(const QString& sciezka, int ms);
    ~InnyProgram();
    InnyProgram(const InnyProgram&) = delete;
    InnyProgram& operator=(const InnyProgram&) = delete;
    bool trzyma() const { return p != nullptr; }
    // The program ended at once (the system lets its lock go).
    void pusc();

private:
    std::unique_ptr<QProcess> p;
};

}  // namespace tavrel::test
