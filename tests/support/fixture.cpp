#include "support/fixture.h"

#include "support/serwer.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tavrel::test {

Fixture::Fixture() {
    // A case is a clerk's step of its own: the act the case before ran (what of it stood
    // stored, whether it was given up) ends here, as it ends for her when the events next turn,
    // without running anything the events would.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) Q_EMIT d->awake();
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

QStringList Fixture::under(const QString& win) const {
    const QDir d(places::local(win));
    QStringList l;
    for (QDirIterator i(d.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); i.hasNext();)
        l << d.relativeFilePath(i.next());
    l.sort();
    return l;
}

}  // namespace tavrel::test
