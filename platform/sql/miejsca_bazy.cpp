#include "platform/sql/miejsca_bazy.h"

#include "platform/nazwy_miesiecy.h"
#include "platform/places.h"
#include "platform/sql/ustawienia_serwera.h"
#include "platform/sql/ustawienia_serwera_p.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

namespace tavrel::sql {

// ---------------------------------------------------------------- the shared folder

namespace {

bool pod(const QString& folder, const QString& path) {
    const QString f = QDir::cleanPath(folder);
    const QString p = QDir::cleanPath(path);
    return p.startsWith(f + '/', Qt::CaseInsensitive);
}

}  // namespace

bool naSerwerze(const QString& path) {
    if (!serwer()) return false;
    const std::function<bool(const QString&)> regula = regulaBazWspolnych();
    if (regula) return regula(QFileInfo(path).absoluteFilePath());
    return wspolnaWFolderze(path, places::local(places::daneWin()));
}

bool bazaRobocza(const QString& path) {
    const QString plik = QFileInfo(path).fileName();
    QStringView nazwa = plik;
    while (nazwa.startsWith(u'.')) nazwa = nazwa.mid(1);
    return nazwa.startsWith(QLatin1String("Robot"), Qt::CaseInsensitive);
}

bool wspolnaWFolderze(const QString& path, const QString& wspolny) {
    const QString abs = QFileInfo(path).absoluteFilePath();
    const QString folder = QDir::cleanPath(QFileInfo(wspolny).absoluteFilePath());
    if (folder != QDir::rootPath() && !pod(folder, abs)) return false;
    // The working database and its spare or temporary copies stay on this workstation.
    return !bazaRobocza(abs);
}

QString nazwaSchematu(const QString& path) {
    QString n = QFileInfo(path).fileName();
    const int kropka = n.lastIndexOf('.');
    if (kropka > 0) n.truncate(kropka);
    return n.toLower();
}

// ---------------------------------------------------------------- a database named in a message

namespace {

// "<slowo> bazy danych <host>, port <port>, baza <baza>": the server as the waiting window names it.
QString serwerBazy(const QString& slowo, const Serwer& s) {
    return QStringLiteral("%1 bazy danych %2, port %3, baza %4")
        .arg(slowo, s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
        .arg(s.port)
        .arg(s.baza);
}

// The period a programme's file is named after ("…PIW202612", "…PIW2026"), as the clerk
// reads it: the month in words as the main window names it, and its year.
QString okresSchematu(const QString& schemat) {
    static const QRegularExpression okres(QStringLiteral("piw(\\d{4})(\\d{2})?$"));
    const auto m = okres.match(schemat);
    if (!m.hasMatch()) return {};
    if (m.captured(2).isEmpty()) return QStringLiteral(", rok %1").arg(m.captured(1));
    const int miesiac = m.captured(2).toInt();
    if (miesiac < 1 || miesiac > 12) return {};
    return QStringLiteral(", miesiąc %1 %2").arg(MiesiacWielkimi(miesiac), m.captured(1));
}

}  // namespace

QString opisBazy(const QString& sciezka) {
    const auto s = serwer();
    if (!s || !QDir::isAbsolutePath(sciezka) || !naSerwerze(sciezka)) return sciezka;
    const QString schemat = nazwaSchematu(sciezka);
    return serwerBazy(QStringLiteral("serwer"), *s) + QStringLiteral(", schemat ") + schemat + okresSchematu(schemat);
}

QString miejsceBazy(const QString& sciezka) {
    const auto s = serwer();
    if (!s || !naSerwerze(sciezka)) return QStringLiteral("w katalogu: ") + sciezka;
    return QStringLiteral("na ") + serwerBazy(QStringLiteral("serwerze"), *s) + QStringLiteral(", w schemacie ") +
           nazwaSchematu(sciezka);
}

}  // namespace tavrel::sql
