#include "platform/sevenzip.h"

#include "platform/zapis_pliku.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
#include <optional>
#include <sys/resource.h>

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

// What an archiver reading a hostile archive may take: a crafted header can ask for a
// dictionary of gigabytes; a real exchange archive needs a small part of this.
constexpr rlim_t PamiecRozpakowania = rlim_t(1) << 30;

Wynik odmowa(const QString& powod) {
    Wynik w;
    w.stan = Wynik::Odmowa;
    w.bledy = powod;
    return w;
}

// The bytes of the regular files under the folder, links not followed.
qint64 zajete(const QString& folder) {
    qint64 suma = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        if (!fi.isSymLink()) suma += fi.size();
    }
    return suma;
}

// The entry's last part: "a/b.txt", "a\\b.txt" and "../b.txt" are all "b.txt".
QString ostatniaCzesc(const QString& sciezka) {
    const qsizetype i = qMax(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    return sciezka.mid(i + 1);
}

// The listing's entries: blocks of "Name = value" lines after the line of dashes.
QList<Pozycja> czytajListe(const QByteArray& wyjscie) {
    QList<Pozycja> pozycje;
    bool wpisy = false;
    std::optional<Pozycja> biezaca;
    const auto zamknij = [&] {
        if (biezaca) pozycje << *biezaca;
        biezaca.reset();
    };
    for (const QByteArray& surowa : wyjscie.split('\n')) {
        const QString linia = QString::fromUtf8(surowa).remove(QLatin1Char('\r'));
        if (!wpisy) {
            wpisy = linia.startsWith(QLatin1String("----------"));
            continue;
        }
        if (linia.isEmpty()) {
            zamknij();
            continue;
        }
        const qsizetype rowne = linia.indexOf(QLatin1String(" = "));
        const QString klucz = rowne < 0 ? linia.trimmed() : linia.left(rowne);
        const QString wartosc = rowne < 0 ? QString() : linia.mid(rowne + 3);
        if (klucz == QLatin1String("Path")) {
            zamknij();
            biezaca = Pozycja{wartosc, 0, false};
        } else if (biezaca && klucz == QLatin1String("Size")) {
            bool ok = false;
            const qint64 n = wartosc.toLongLong(&ok);
            // A size the listing cannot tell counts as past every bound.
            biezaca->rozmiar = ok && n >= 0 ? n : (wartosc.isEmpty() ? 0 : std::numeric_limits<qint64>::max());
        } else if (biezaca && klucz == QLatin1String("Folder")) {
            biezaca->folder = wartosc == QLatin1String("+");
        } else if (biezaca && klucz == QLatin1String("Attributes")) {
            if (wartosc.startsWith(u'D')) biezaca->folder = true;
        }
    }
    zamknij();
    return pozycje;
}

QString mb(qint64 bajty) { return QString::number(bajty / (1024 * 1024)); }

}  // namespace

QString program() {
    const QString p = polecenie();
    if (p.contains(QLatin1Char('/'))) {
        const QFileInfo fi(p);
        return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(p);
}

namespace {

Wynik uruchomZ(const QString& folder, const QStringList& argumenty, const QByteArray& wejscie, int limitMs,
               const std::function<bool()>& przerwij, bool ograniczPamiec, QByteArray* wyjscie) {
    Wynik w;
    const QString exe = program();
    if (exe.isEmpty()) return w;
    QProcess p;
    p.setProgram(exe);
    p.setArguments(argumenty);
    p.setWorkingDirectory(folder);
    if (!wyjscie) p.setStandardOutputFile(QProcess::nullDevice());
    if (ograniczPamiec)
        p.setChildProcessModifier([] {
            const rlimit r{PamiecRozpakowania, PamiecRozpakowania};
            setrlimit(RLIMIT_AS, &r);
        });
    p.start();
    if (!p.waitForStarted(limitMs)) {
        w.bledy = p.errorString();
        return w;
    }
    // The input is written whole and closed: the archiver reads the password from it, and
    // a second question finds the end of input instead of waiting.
    if (!wejscie.isEmpty()) p.write(wejscie);
    p.closeWriteChannel();
    QElapsedTimer czas;
    czas.start();
    QByteArray wyj;
    for (;;) {
        const bool koniec = p.waitForFinished(int(qBound(qint64(1), qint64(limitMs) - czas.elapsed(), qint64(100)))) ||
                            p.state() == QProcess::NotRunning;
        if (wyjscie) {
            wyj += p.readAllStandardOutput();
            // A listing longer than any real one is no exchange archive.
            if (wyj.size() > 16 * 1024 * 1024) {
                p.kill();
                p.waitForFinished(5000);
                return odmowa(QStringLiteral("spis zawartości archiwum jest zbyt długi"));
            }
        }
        if (koniec) break;
        if (przerwij && przerwij()) {
            p.kill();
            p.waitForFinished(5000);
            return odmowa(QString());
        }
        if (czas.elapsed() >= limitMs) {
            p.kill();
            p.waitForFinished(5000);
            w.stan = Wynik::PrzekroczonyCzas;
            return w;
        }
    }
    if (wyjscie) *wyjscie = wyj + p.readAllStandardOutput();
    w.bledy = QString::fromLocal8Bit(p.readAllStandardError()).simplified();
    if (p.exitStatus() == QProcess::CrashExit) {
        w.stan = Wynik::Awaria;
        return w;
    }
    w.kod = p.exitCode();
    w.stan = w.kod == 0 ? Wynik::Gotowe : Wynik::Blad;
    return w;
}

}  // namespace

Wynik uruchom(const QString& folder, const QStringList& argumenty, const QByteArray& wejscie, int limitMs,
              const std::function<bool()>& przerwij) {
    return uruchomZ(folder, argumenty, wejscie, limitMs, przerwij, false, nullptr);
}

Wynik spakuj(const QString& folder, const QString& archiwum, const QString& plik, const QString& haslo,
             int limitMs) {
    return uruchom(folder,
                   {QStringLiteral("a"), QStringLiteral("-p"), QStringLiteral("-spd"), QStringLiteral("--"), archiwum,
                    plik},
                   hasloNaWejscie(haslo), limitMs);
}

std::optional<QList<Pozycja>> lista(const QString& folder, const QString& archiwum, const QString& haslo, Wynik& w,
                                    int limitMs) {
    QByteArray wyjscie;
    w = uruchomZ(folder,
                 {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-t7z"), QStringLiteral("-spd"),
                  QStringLiteral("--"), archiwum},
                 hasloNaWejscie(haslo), limitMs, {}, true, &wyjscie);
    if (!w.ok()) return std::nullopt;
    return czytajListe(wyjscie);
}

bool brakMiejsca(const Wynik& w, const QString& folder) {
    if (w.ok()) return false;
    if (w.bledy.contains(QLatin1String("No space left"), Qt::CaseInsensitive) ||
        w.bledy.contains(QLatin1String("not enough space"), Qt::CaseInsensitive) ||
        w.bledy.contains(QLatin1String("Disk quota"), Qt::CaseInsensitive))
        return true;
    // What the archiver names itself is the cause, whatever room is left.
    for (const QLatin1String inny : {QLatin1String("Wrong password"), QLatin1String("Data Error"),
                                     QLatin1String("Can not open"), QLatin1String("Cannot open"),
                                     QLatin1String("Unsupported")})
        if (w.bledy.contains(inny, Qt::CaseInsensitive)) return false;
    const qint64 wolne = zapis::WolneMiejsce(folder);
    return wolne >= 0 && wolne < 64 * 1024;
}

Wynik rozpakujPlik(const QString& folder, const QString& archiwum, const QString& plik, const QString& haslo,
                   int limitMs) {
    Wynik w;
    const auto pozycje = lista(folder, archiwum, haslo, w, limitMs);
    if (!pozycje) return w;

    // The expected entry: the one whose last part is the name, else the only one that is
    // so without regard to letter case.
    QList<const Pozycja*> dokladne, bezWielkosci;
    qint64 razem = 0;
    for (const Pozycja& p : *pozycje) {
        razem = p.rozmiar > NajwiekszeArchiwum - razem ? NajwiekszeArchiwum + 1 : razem + p.rozmiar;
        if (p.folder) continue;
        const QString nazwa = ostatniaCzesc(p.sciezka);
        if (nazwa == plik) dokladne << &p;
        if (nazwa.compare(plik, Qt::CaseInsensitive) == 0) bezWielkosci << &p;
    }
    const QList<const Pozycja*>& pasujace = dokladne.isEmpty() ? bezWielkosci : dokladne;
    if (pasujace.isEmpty()) return odmowa(QStringLiteral("archiwum nie zawiera pliku %1").arg(plik));
    if (pasujace.size() > 1) return odmowa(QStringLiteral("archiwum zawiera więcej niż jeden plik %1").arg(plik));
    const Pozycja& oczekiwana = *pasujace.first();
    if (oczekiwana.rozmiar > NajwiekszyPlik)
        return odmowa(QStringLiteral("plik %1 w archiwum ma ponad %2 MB, więcej niż każdy plik wymiany")
                          .arg(plik, mb(NajwiekszyPlik)));
    if (razem > NajwiekszeArchiwum)
        return odmowa(QStringLiteral("zawartość archiwum ma ponad %1 MB, więcej niż każdy plik wymiany")
                          .arg(mb(NajwiekszeArchiwum)));

    // A private folder beside the archive (the move into place is then a rename on one
    // disk); whatever else the archive holds goes with it.
    QTemporaryDir tymczasowy(QDir(folder).filePath(QStringLiteral(".tavrel-rozpakowanie-XXXXXX")));
    if (!tymczasowy.isValid())
        return odmowa(QStringLiteral("nie można utworzyć folderu tymczasowego w %1").arg(QDir::toNativeSeparators(folder)));
    const QString cel = tymczasowy.path();
    bool zaDuzo = false;
    w = uruchomZ(folder,
                 {QStringLiteral("e"), QStringLiteral("-t7z"), QStringLiteral("-aoa"), QStringLiteral("-spd"),
                  QStringLiteral("-o") + cel, QStringLiteral("--"), archiwum},
                 hasloNaWejscie(haslo), limitMs,
                 [&] { return zaDuzo = zajete(cel) > NajwiekszeArchiwum; }, true, nullptr);
    if (zaDuzo || (w.ok() && zajete(cel) > NajwiekszeArchiwum))
        return odmowa(QStringLiteral("zawartość archiwum ma ponad %1 MB, więcej niż każdy plik wymiany")
                          .arg(mb(NajwiekszeArchiwum)));
    const QString miejsce = QStringLiteral("brak miejsca na dysku");
    if (brakMiejsca(w, folder)) return odmowa(miejsce);
    if (!w.ok()) return w;

    const QString nazwa = ostatniaCzesc(oczekiwana.sciezka);
    const QFileInfo wypakowany(QDir(cel).filePath(nazwa));
    if (wypakowany.isSymLink() || !wypakowany.isFile())
        return odmowa(QStringLiteral("pozycja %1 archiwum nie jest zwykłym plikiem").arg(oczekiwana.sciezka));
    if (wypakowany.size() > NajwiekszyPlik)
        return odmowa(QStringLiteral("plik %1 w archiwum ma ponad %2 MB, więcej niż każdy plik wymiany")
                          .arg(plik, mb(NajwiekszyPlik)));
    try {
        zapis::NaDysk(wypakowany.filePath());
    } catch (const Blad&) {
        return odmowa(miejsce);
    }
    // The modes the archive gave (set-id bits, writable by all) are not the partner's to give.
    QFile::setPermissions(wypakowany.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                                     QFile::ReadGroup | QFile::ReadOther);
    // rename() replaces a file (or a link) of that name in one step, never following a link.
    const QByteArray z = QFile::encodeName(wypakowany.filePath());
    const QByteArray do_ = QFile::encodeName(QDir(folder).filePath(plik));
    if (std::rename(z.constData(), do_.constData()) != 0)
        return odmowa(QStringLiteral("nie można zapisać pliku %1").arg(QDir::toNativeSeparators(QDir(folder).filePath(plik))));
    return w;
}

}  // namespace tavrel::sevenzip
