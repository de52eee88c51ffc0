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

// What the archiver reads when it asks for the password.
QByteArray hasloNaWejscie(const QString& haslo) {
    return haslo.isEmpty() ? QByteArray() : haslo.toUtf8() + '\n';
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

Wynik uruchom(const QString& folder, const QStringList& argumenty, const QByteArray& wejscie, int limitMs) {
    Wynik w;
    const QString exe = program();
    if (exe.isEmpty()) return w;
    QProcess p;
    p.setProgram(exe);
    p.setArguments(argumenty);
    p.setWorkingDirectory(folder);
    p.start();
    if (!p.waitForStarted(limitMs)) {
        w.bledy = p.errorString();
        return w;
    }
    // The input is written whole and closed: the archiver reads the password from it, and
    // a second question finds the end of input instead of waiting.
    if (!wejscie.isEmpty()) p.write(wejscie);
    p.closeWriteChannel();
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
                   {QStringLiteral("a"), QStringLiteral("-p"), QStringLiteral("-spd"), QStringLiteral("--"), archiwum,
                    plik},
                   hasloNaWejscie(haslo), limitMs);
}

Wynik rozpakuj(const QString& folder, const QString& archiwum, const QString& haslo, int limitMs) {
    return uruchom(folder,
                   {QStringLiteral("e"), QStringLiteral("-aoa"), QStringLiteral("-spd"), QStringLiteral("--"), archiwum},
                   hasloNaWejscie(haslo), limitMs);
}

}  // namespace tavrel::sevenzip
