// A small filesystem that fills up, for the tests of what the program does on a full disk.
// It is a tmpfs of a given size mounted in a private mount namespace of a child process
// (`unshare -rm`, which needs no privileges where user namespaces are allowed; `unshare -m`
// as root otherwise): nothing of it is seen outside the child, and it goes with the child.
//
// A test class that runs inside the child is registered with TAVREL_W_MALYM_DYSKU(Class)
// (not TAVREL_TEST); an ordinary test runs it with UruchomWMalymDysku("Class"), which
// passes when every function of the class passed in the child, and is skipped where no
// mount namespace can be made.
#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace tavrel::test {

using FabrykaWDziecku = std::function<std::unique_ptr<QObject>()>;
struct RejestracjaWMalymDysku {
    RejestracjaWMalymDysku(const char* nazwa, FabrykaWDziecku f);
};

// Runs the registered class's functions in a child with its own mount namespace; QFAILs
// with the child's output when one failed, QSKIPs where namespaces cannot be made. To be
// called from a test function only (it is a macro over QTest's own).
bool UruchomWMalymDyskuImpl(const char* klasa, QString& wyjscie, QString& pominiecie);
#define UruchomWMalymDysku(klasa)                                                      \
    do {                                                                                 \
        QString wyjscie_, pominiecie_;                                                   \
        const bool ok_ = ::tavrel::test::UruchomWMalymDyskuImpl(klasa, wyjscie_, pominiecie_); \
        if (!pominiecie_.isEmpty()) QSKIP(qPrintable(pominiecie_));                      \
        QVERIFY2(ok_, qPrintable(wyjscie_));                                             \
    } while (false)

// Inside the child: a tmpfs of `kib` KiB mounted over the folder (made when missing) for
// the object's life. Only in a class run by UruchomWMalymDysku.
class MalyDysk {
public:
    MalyDysk(const QString& folder, int kib);
    ~MalyDysk();
    MalyDysk(const MalyDysk&) = delete;
    MalyDysk& operator=(const MalyDysk&) = delete;
    const QString& folder() const { return folder_; }
    bool zamontowany() const { return zamontowany_; }
    // Fills the filesystem to its last byte with a file of its own, or to `zostaw` bytes
    // short of it; zwolnij() removes it.
    void zapelnij(qint64 zostaw = 0);
    void zwolnij();
    qint64 wolne() const;

private:
    QString folder_;
    bool zamontowany_ = false;
};

}  // namespace tavrel::test

#define TAVREL_W_MALYM_DYSKU(Class)                                                            \
    static const ::tavrel::test::RejestracjaWMalymDysku tavrel_w_malym_dysku_##Class(#Class, [] { \
        return std::unique_ptr<QObject>(new Class);                                             \
    });
