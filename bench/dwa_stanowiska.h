// Two workstations at once on one month's file, as the timing programs of concurrent saves run
// them: the program started twice more, each "<program> --pisz <file> <count>" a process of its
// own, both waited for.
#pragma once
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tavrel::bench {

// The two processes' exit codes or'ed together (0: both went through).
inline int DwaStanowiska(QCoreApplication& app, const QString& sciezka, int ile) {
    QList<QProcess*> procesy;
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess(&app);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(app.applicationFilePath(), {QStringLiteral("--pisz"), sciezka, QString::number(ile)});
        procesy << p;
    }
    int wynik = 0;
    for (QProcess* p : procesy) {
        p->waitForFinished(-1);
        wynik |= p->exitCode();
    }
    return wynik;
}

}  // namespace tavrel::bench
