/*
 * Runs trzymajPlik in a child process and meets it only through the marker file, which the child
 * creates after BEGIN EXCLUSIVE and the constructor polls for.
 */
#include "support/inny_program.h"

#include "platform/sql/database.h"
#include "support/dziecko.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

namespace tavrel::test {

namespace {

// The other program: the file `a[0]`'s write lock taken whole and held `a[1]` ms, announced
// by the file "<path>.trzyma" once held.
int trzymajPlik(const QStringList& a) {
    const QString sciezka = a.value(0);
    const sql::Database baza = sql::Database::openLocal(sciezka);
    baza.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    QFile znak(sciezka + QStringLiteral(".trzyma"));
    znak.open(QIODevice::WriteOnly);
    znak.close();
    QThread::msleep(a.value(1).toULong());
    baza.exec(QStringLiteral("ROLLBACK"));
    return 0;
}
TAVREL_CHILD(trzymajPlik, trzymajPlik)

}  // namespace

InnyProgram::InnyProgram(const QString& sciezka, int ms) : p(std::make_unique<QProcess>()) {
    // A marker left by an earlier run would end the wait below before this child holds the lock.
    QFile::remove(sciezka + QStringLiteral(".trzyma"));
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(childProgram(), childArguments(QStringLiteral("trzymajPlik"), {sciezka, QString::number(ms)}));
    // Destroying a running QProcess kills it, so a late child does not linger with the lock.
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(sciezka + QStringLiteral(".trzyma")); }, 60000)) p.reset();
}

InnyProgram::~InnyProgram() { pusc(); }

void InnyProgram::pusc() {
    if (!p || p->state() == QProcess::NotRunning) return;
    // The child's ROLLBACK is skipped; p stays set, so trzyma() still answers true.
    p->kill();
    p->waitForFinished(10000);
}

}  // namespace tavrel::test
