// A lost link to the server told by the window whose act ran the open-or-create chains,
// rather than by each chain's own box: while an UtrataDoOkna lives on a thread, the serology
// month's and the herd register's chains of that thread show nothing of a lost link (nor
// the creators and column probes they call, which pass it up to them), end at once, and
// leave it here with the databases they made and those they finished opening, so that the
// window says in one box what of its act stands on the server and what is left. Other errors
// keep their boxes; without such an object every chain shows its own, as always.
#pragma once
#include "platform/errors.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::db {

class UtrataDoOkna {
public:
    UtrataDoOkna();
    ~UtrataDoOkna();
    UtrataDoOkna(const UtrataDoOkna&) = delete;
    UtrataDoOkna& operator=(const UtrataDoOkna&) = delete;

    // For a chain's own handler: true when `b` is a lost link and an object lives on this
    // thread, which keeps it (the first one) for its window; the chain then shows nothing.
    static bool przejmij(const Blad& b);
    // For what a chain calls (a creator, a column probe): true when `b` is a lost link the
    // chain's handler is to take, so that it is raised on rather than shown.
    static bool przekazuje(const Blad& b);
    // Whether the lost link of this thread's act has been taken (its remaining chains are
    // not run).
    static bool przejeta();
    // A creator made the database at `sciezka` (the Windows-form path); a chain ended with its
    // database open.
    static void utworzona(const QString& sciezka);
    static void otwarta(const QString& sciezka);

    const std::optional<Blad>& blad() const { return blad_; }
    bool czyUtworzona(const QString& sciezka) const;
    bool czyOtwarta(const QString& sciezka) const;

private:
    UtrataDoOkna* poprzednia_;
    std::optional<Blad> blad_;
    QStringList utworzone_, otwarte_;
};

}  // namespace tavrel::db
