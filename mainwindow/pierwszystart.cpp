#include "katalog_zrodel.h"
#include "mainwindow/pierwszystart.h"

#include "core/config.h"
#include "core/globals.h"
#include "core/tekst.h"
#include "db/slowniki_startowe.h"
#include "db/tabele.h"
#include "platform/codepage.h"
#include "platform/sql/database.h"
#include "platform/sql/porzucone.h"
#include "platform/errors.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "platform/zapis_pliku.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>

namespace tavrel {

namespace {

const QString Tytul = QStringLiteral("INSTALACJA PROGRAMU");
const QString PlikIni = QStringLiteral("C:\\Tavrel\\Tavrel.ini");
const QString KatalogRaportowWin = QStringLiteral("C:\\Tavrel\\Raporty\\");

// The failure box: what could not be made, its path on this machine, the reason.
[[noreturn]] void niePowiodloSie(const QString& co, const QString& winPath, const QString& powod, int status = 1) {
    PokazKomunikat(QStringLiteral("Nie można utworzyć %1 %2\n%3\nProgram kończy pracę.").arg(co, places::local(winPath), powod),
                   Tytul, msg::Icon::Critical);
    ZakonczProgram(status);
}

void katalog(const QString& winPath) {
    try {
        TworzKatalog(winPath);
    } catch (const Blad&) {
        niePowiodloSie(QStringLiteral("katalogu"), winPath,
                       QStringLiteral("Brak uprawnień do zapisu, dysk jest niedostępny lub istnieje plik o tej nazwie."));
    }
}

// A name beside the target that nothing else uses: the new file is made there and takes
// its name only when it is complete.
QString nazwaRobocza(const QString& local) {
    const QFileInfo fi(local);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".") +
           QUuid::createUuid().toString(QUuid::Id128).left(12);
}

void usunRoboczy(const QString& roboczy) {
    QFile::remove(roboczy);
    QFile::remove(roboczy + QStringLiteral("-journal"));
    QFile::remove(roboczy + QStringLiteral("-wal"));
    QFile::remove(roboczy + QStringLiteral("-shm"));
}

// Takes the working name to the file's name; when another workstation has made the file
// meanwhile, that one stays and the working copy goes.
void nadajNazwe(const QString& roboczy, const QString& local, const QString& winPath, const QString& co) {
    if (QFileInfo::exists(local)) {
        usunRoboczy(roboczy);
        return;
    }
    if (::rename(QFile::encodeName(roboczy).constData(), QFile::encodeName(local).constData()) != 0) {
        const QString powod = zapis::BladZapisu(local, errno).opis;
        usunRoboczy(roboczy);
        niePowiodloSie(co, winPath, powod);
    }
}

// What a failed write of an earlier start left under Tavrel.ini's name: nothing, or only
// zero bytes. Such a file is taken for missing and written again; any other content is the
// user's and stays.
bool pustyPoBledzie(const QString& local) {
    QFile f(local);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray poczatek = f.read(4096);
    if (f.size() > poczatek.size()) return false;
    for (const char c : poczatek)
        if (c != '\0') return false;
    return true;
}

bool dyskDanychNaszy() {
    const QString r = places::local(places::DataDriveWin);
    if (!QFileInfo(r).isDir()) return false;
    for (const char* znacznik : {"R:\\Mervok.exe", "R:\\Dolsen.exe"})
        if (QFileInfo::exists(places::local(QString::fromLatin1(znacznik)))) return false;
    return true;
}

void plikIni() {
    const QString local = places::local(PlikIni);
    // An empty file is what a start that found no room on the disk left (earlier versions
    // left it so): it names no folder, and is written again.
    if (QFileInfo::exists(local) && !pustyPoBledzie(local)) return;
    try {
        cp1250::writeLines(PlikIni, {QStringLiteral("STALE=") + places::daneWin(),
                                     QStringLiteral("ROBOT=") + places::programSubWin(places::Dane),
                                     QStringLiteral("RAPORTY=") + KatalogRaportowWin});
    } catch (const Blad& b) {
        niePowiodloSie(QStringLiteral("pliku"), PlikIni, b.opis);
    }
}

void kopiujWzorce(const QString& zrodlo) {
    katalog(KatalogRaportowWin);
    if (zrodlo.isEmpty() || !QFileInfo(zrodlo).isDir()) return;
    const QString cel = places::local(KatalogRaportowWin);
    const QStringList pliki = QDir(zrodlo).entryList(QDir::Files, QDir::Name);
    for (const QString& n : pliki) {
        const QString docelowy = cel + (cel.endsWith('/') ? QString() : QStringLiteral("/")) + n;
        if (QFileInfo::exists(docelowy)) continue;
        const QString roboczy = nazwaRobocza(docelowy);
        const QString win = KatalogRaportowWin + n;
        try {
            zapis::KopiujPlik(zrodlo + QStringLiteral("/") + n, roboczy);
        } catch (Blad& b) {
            usunRoboczy(roboczy);
            niePowiodloSie(QStringLiteral("pliku"), win, b.opis.replace(roboczy, docelowy));
        }
        nadajNazwe(roboczy, docelowy, win, QStringLiteral("pliku"));
    }
}

bool zDyskiem(const QString& folder) {
    return folder.size() >= 3 && folder[0].isLetter() && folder[1] == ':' && folder[2] == '\\';
}

// The folder named by a key of the installation file (the last line of that key).
QString folderZIni(const QString& szukany) {
    QString wynik;
    try {
        for (const auto& [klucz, wartosc] : CzytajIni().ustawienia)
            if (klucz == szukany) wynik = wartosc;
    } catch (const Blad&) {
        return {};  // the start-up reports an unreadable installation file
    }
    return wynik;
}

}  // namespace

QString KatalogWzorcowRaportow() {
    const QString bin = QCoreApplication::applicationDirPath();
    // Installed beside the program, or, for a program run from its build folder, the
    // source tree's templates.
    for (const QString& k : {bin + QStringLiteral("/../share/tavrel/reports"), bin + QStringLiteral("/reports"),
                             bin + QStringLiteral("/../reports"), QStringLiteral(TAVREL_SOURCE_REPORTS)})
        if (QFileInfo(k).isDir()) return QDir::cleanPath(k);
    return {};
}

void PierwszyStart(const QString& wzorceRaportow) {
    katalog(places::ProgramWin);
    for (const QString& k : {places::Dane, places::Eksport, places::Import, places::Archiwum})
        katalog(places::programSubWin(k));
    const bool daneDostepne = dyskDanychNaszy();
    if (daneDostepne) katalog(places::daneWin());
    plikIni();
    kopiujWzorce(wzorceRaportow);
    // Working files of databases whose creation was killed half way (a month's file made by
    // another start, the working database) are left by nobody who will come back for them.
    sql::usunPorzuconeRobocze(places::local(places::programSubWin(places::Dane)));
    if (daneDostepne) sql::usunPorzuconeRobocze(places::local(places::daneWin()));

    // Only folders named with their drive are made into databases: anything else in the
    // installation file is left to the start-up's own messages.
    const QString stale = folderZIni(QStringLiteral("STALE"));
    const bool staleNaR = stale.left(2).compare(QStringLiteral("R:"), Qt::CaseInsensitive) == 0;
    if (zDyskiem(stale) && (daneDostepne || !staleNaR))
        // The institution record is one row that every installation has; it starts empty
        // and the institution window fills it. The dictionaries start with the values the
        // sample and batch windows propose.
        UtworzBazeDanych(stale + QStringLiteral("Stale.mdb"), db::tabeleStale(), [](const sql::Database& b) {
            b.exec(QStringLiteral("INSERT INTO PODATNIK DEFAULT VALUES"));
            db::WpiszSlownikiStartowe(b);
        });
    const QString robot = folderZIni(QStringLiteral("ROBOT"));
    if (zDyskiem(robot)) UtworzBazeDanych(robot + QStringLiteral("Robot.mdb"), db::tabeleRobot());
}

void UtworzBazeDanych(const QString& winPath, const QList<sql::Table>& tabele,
                      const std::function<void(const sql::Database&)>& wypelnij) {
    const QString local = places::local(winPath);
    try {
        if (sql::naSerwerze(local)) {
            if (sql::Database::exists(local)) return;
        } else if (QFileInfo::exists(local) || !QFileInfo(QFileInfo(local).absolutePath()).isDir()) {
            // An existing file stays, an empty one too: the start-up reports it as damaged
            // (it may be the shared one other workstations were using).
            return;
        }
        // Made whole or not at all; when another workstation made it meanwhile, that one stays.
        sql::Database::createWith(local, [&](const sql::Database& b) {
            db::utworzBrakujaceTabele(b, tabele);
            if (wypelnij) wypelnij(b);
        });
    } catch (const Blad& b) {
        if (b.numer == nr::BazaIstnieje) return;
        // Nothing was to be made on this computer: the message names the server and the cause.
        if (b.numer == nr::BrakPolaczenia) {
            PokazKomunikat(b.opis + QStringLiteral("\nProgram kończy pracę."), Tytul, msg::Icon::Critical);
            ZakonczProgram(StatusBrakuSerwera);
        }
        niePowiodloSie(QStringLiteral("bazy danych"), winPath, b.opis,
                       nr::laczeUtracone(b.numer) ? StatusBrakuSerwera : 1);
    }
}

bool BrakOperatorow() {
    if (!g().BazaStale.isOpen()) return false;
    try {
        return g().BazaStale.scalar(QStringLiteral("SELECT count(*) FROM OPERATORZY")).toInt() == 0;
    } catch (const Blad&) {
        return false;
    }
}

}  // namespace tavrel
