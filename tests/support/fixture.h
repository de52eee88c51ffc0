// A throw-away installation for tests: program folder and data drive in a temporary
// folder, the message recorder installed, program-wide state cleared.
#pragma once
#include "core/globals.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"

#include <QStringList>
#include <QTemporaryDir>

namespace tavrel::test {

class Fixture {
public:
    Fixture();
    ~Fixture();
    QString program() const { return dir.path() + "/Tavrel"; }
    QString data() const { return dir.path() + "/R"; }
    // Local path of a Windows-form path under the fixture's roots.
    QString local(const QString& win) const { return places::local(win); }
    // Writes a text file (UTF-8) at a Windows-form path, making its folders.
    void write(const QString& win, const QByteArray& content) const;
    // Every file and folder under a Windows-form folder, as paths relative to it, sorted.
    QStringList under(const QString& win) const;
    msg::Recorder messages;

private:
    QTemporaryDir dir;
};

}  // namespace tavrel::test
