#include "support/fixture.h"

#include "support/serwer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrel::test {

Fixture::Fixture() {
    QDir().mkpath(program());
    QDir().mkpath(data());
    places::setRoots(program(), data());
    resetGlobals();
    wyczyscSerwer();
}

Fixture::~Fixture() {
    resetGlobals();
    places::resetRoots();
    wyczyscSerwer();
}

void Fixture::write(const QString& win, const QByteArray& content) const {
    const QString p = places::local(win);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
}

}  // namespace tavrel::test
