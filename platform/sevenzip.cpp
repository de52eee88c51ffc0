#include "platform/sevenzip.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace tavrel::sevenzip {

namespace {

QString polecenie() {
    const QString env = qEnvironmentVariable("TAVREL_7ZA_COMMAND");
    if (!env.isEmpty()) return env;
    const QString s = QSettings().value(QStringLiteral("archiver/command")).toString();
    return s.isEmpty() ? QStringLiteral("7za") : s;
}

}  // namespace

QString program() {
    const QString p = polecenie();
    if (p.contains(QLatin1Char('/'))) {
        const QFileInfo fi(p);
        return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(p);
}

Wynik uruchom(const QString& folder, const QStringList& argumenty, int limitMs) {
    Wynik w;
    const QString exe = program();
    if (exe.isEmpty()) return w;
    QProcess p;
    p.setProgram(exe);
    p.setArguments(argumenty);
    p.setWorkingDirectory(folder);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForStarted(limitMs)) {
        w.bledy = p.errorString();
        return w;
    }
    if (!p.waitForFinished(limitMs)) {
        p.kill();
        p.waitForFinished(5000);
        w.stan = Wynik::PrzekroczonyCzas;
        return w;
    }
    w.bledy = QString::fromLocal8Bit(p.readAllStandardError()).simplified();
    if (p.exitStatus() == QProcess::CrashExit) {
        w.stan = Wynik::Awaria;
        return w;
    }
    w.kod = p.exitCode();
    w.stan = w.kod == 0 ? Wynik::Gotowe : Wynik::Blad;
    return w;
}

Wynik spakuj(const QString& folder, const QString& archiwum, const QString& plik, const QString& haslo,
             int limitMs) {
    return uruchom(folder,
                   {QStringLiteral("a"), QStringLiteral("-p") + haslo, QStringLiteral("--"), archiwum, plik},
                   limitMs);
}

Wynik rozpakuj(const QString& folder, const QString& archiwum, const QString& haslo, int limitMs) {
    return uruchom(folder,
                   {QStringLiteral("e"), QStringLiteral("-p") + haslo, QStringLiteral("-aoa"), QStringLiteral("--"),
                    archiwum},
                   limitMs);
}

}  // namespace tavrel::sevenzip
