/*
 * Builds the argument list for a desktop mail program, runs that program as a child process and
 * turns the way it ended into an error number with a text. Sending goes through one replaceable
 * function object shared by the whole process; while it is empty, the child process is used. One
 * encoder serves both the argument list and the stand-alone link.
 */
#include "platform/mail.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>

namespace tavrel::mail {

namespace {

// Created empty on first use, so it can be set or called at any point of start-up.
Nadawca& nadawca() {
    static Nadawca n;
    return n;
}

}  // namespace

QString polecenie() {
    const QString env = qEnvironmentVariable("TAVREL_MAIL_COMMAND");
    // A variable that is set but empty counts as not set.
    if (!env.isEmpty()) return env;
    const QString s = QSettings().value(QStringLiteral("mail/command")).toString();
    return s.isEmpty() ? QStringLiteral("xdg-email") : s;
}

QByteArray kodujPoleMailto(const QString& s) {
    QString t = s;
    // The pair goes first: replacing a lone CR first would make two breaks of one CRLF.
    // "a\r\nb\rc" becomes "a\nb\nc", then "a%0D%0Ab%0D%0Ac" after the last replacement and the
    // encoding.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // "+" is encoded too: some mail programs read it as a blank.
    return QUrl::toPercentEncoding(t, QByteArrayLiteral("!$'()*,;:@"));
}

QUrl linkMailto(const QString& adresat, const QString& temat, const QString& tresc) {
    const QByteArray link = QByteArrayLiteral("mailto:") + kodujPoleMailto(adresat) +
                            QByteArrayLiteral("?Subject=") + kodujPoleMailto(temat) +
                            QByteArrayLiteral("&body=") + kodujPoleMailto(tresc);
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

QStringList argumenty(const Wiadomosc& w) {
    QStringList a{QStringLiteral("--utf8")};
    if (!w.temat.isEmpty()) a << QStringLiteral("--subject") << w.temat;
    if (!w.tresc.isEmpty()) a << QStringLiteral("--body") << w.tresc;
    if (!w.zalacznik.isEmpty()) a << QStringLiteral("--attach") << w.zalacznik;
    a << QString::fromLatin1(QByteArrayLiteral("mailto:") + kodujPoleMailto(w.adresat));
    return a;
}

Wynik przekaz(const Wiadomosc& w, int limitMs) {
    const QString program = polecenie();
    // On the heap: a program that outlives the time bound is left running, and the object
    // goes once it has ended.
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(program);
    p->setArguments(argumenty(w));
    // A program that reads its input gets end of file at once instead of waiting.
    p->setStandardInputFile(QProcess::nullDevice());
    p->start();
    if (!p->waitForStarted(limitMs)) {
        delete p;
        return {nr::ZalacznikOdrzucony, QStringLiteral("Nie można uruchomić programu ") + program, true};
    }
    if (!p->waitForFinished(limitMs)) {
        // The signal arrives through the event loop. Should the application object go first, it
        // deletes this child too, and QProcess kills a program still running when it is destroyed.
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        return {nr::ProblemWysylki, QStringLiteral("Program pocztowy nie zakończył przekazania wiadomości w ciągu %1 s")
                                        .arg(limitMs / 1000.0)};
    }
    // Both values are read before the delete, and the crash is handled before the switch because
    // an exit code means something only after a normal exit.
    const bool awaria = p->exitStatus() == QProcess::CrashExit;
    const int kod = p->exitCode();
    delete p;
    if (awaria) return {nr::Awaria, QStringLiteral("Program pocztowy przerwał pracę")};
    switch (kod) {
    case 0: return {};
    case 2: return {nr::DostepDoPliku, QStringLiteral("Brak pliku ") + w.zalacznik};
    case 5:
    case 6: return {nr::DostepDoPliku, QStringLiteral("Brak prawa odczytu pliku ") + w.zalacznik};
    case 3: return {nr::ZalacznikOdrzucony, QStringLiteral("Nie znaleziono programu pocztowego"), true};
    case 4: return {nr::ProblemWysylki, QStringLiteral("Program pocztowy nie przyjął wiadomości")};
    default:
        return {nr::Inny, QStringLiteral("Program pocztowy zakończył pracę z kodem %1").arg(kod)};
    }
}

void setNadawca(Nadawca n) { nadawca() = std::move(n); }

Wynik wyslij(const Wiadomosc& w) { return nadawca() ? nadawca()(w) : przekaz(w); }

}  // namespace tavrel::mail
