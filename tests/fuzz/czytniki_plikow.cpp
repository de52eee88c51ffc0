// The readers of files that are no batch: the plan execution file read into the year's herd
// register, an encrypted .7z exchange file unpacked (by the archiver, under the
// voivodeship's password) and its lines read, and Tavrel.ini read at the start.
#include "czytniki.h"

#include "core/archiwum.h"
#include "core/config.h"
#include "core/exchange/linie.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "plans/wykonanie.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "support/fixture.h"
#include "wykonanie_wspolne.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

namespace tavrel::fuzz {

namespace {

// The year's register with herd seats 1 and 2 of the cattle table (the first of number 1
// twice) and one goat herd.
struct Rejestr {
    test::Wykonanie w;
    Rejestr() {
        w.siedziba("BYDLO", test::H1, {{"MlodeEBB", "T"}, {"Uwagi", "stara"}});
        w.siedziba("BYDLO", test::H1);
        w.siedziba("BYDLO", test::H2, {{"MlodeBr", "T"}, {"PusteData", QDate(2020, 1, 1)}});
        w.siedziba("KOZY", test::H1);
    }
};

// The main window's district, whose voivodeship is the archives' password; the archive is
// read from the import folder.
struct Archiwa {
    test::Fixture fx;
    QWidget okno;
    Archiwa() {
        auto* kod = new QLabel(QStringLiteral("1426"), &okno);
        kod->setObjectName(QStringLiteral("LabelKodPiw"));
        g().OknoGlowne = &okno;
        QDir().mkpath(fx.program() + QStringLiteral("/Import"));
    }
    ~Archiwa() { g().OknoGlowne = nullptr; }
};

// An installation with both databases; the file given is its Tavrel.ini.
struct Instalacja {
    test::Fixture fx;
    Instalacja() {
        for (const QString& win : {QStringLiteral("R:\\Dane\\Stale.mdb"), QStringLiteral("C:\\Tavrel\\Dane\\Robot.mdb")}) {
            QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
            sql::Database::create(fx.local(win)).close();
        }
    }
};

const QByteArray Tresc = "[WynikPartia]||1401||||||01.03.2024||||||20.03.2024|\r\n[PartiaG]|123456789-001|\r\n";

}  // namespace

QList<Czytnik> CzytnikiPlikow() {
    return ZeZiarnami(
        {NaFixture<Rejestr>(
             QStringLiteral("plan: plik wykonania"), [](Rejestr& r) { return QList<const sql::Database*>{&r.w.stado}; },
             [](Rejestr& r, const QString& plik) {
                 return Odmowa([&] {
                     const auto w = plany::WczytajWykonanie(r.w.stado, plik);
                     return w.stan != plany::WynikWczytania::Wczytano;
                 });
             }),
         NaFixture<Archiwa>(
             QStringLiteral("archiwum .7z"), [](Archiwa&) { return QList<const sql::Database*>{}; },
             [](Archiwa& a, const QString& plik) {
                 return Odmowa([&] {
                     const QString archiwum = a.fx.program() + QStringLiteral("/Import/wyniki.txt.7z");
                     QFile::remove(archiwum);
                     QFile::remove(a.fx.program() + QStringLiteral("/Import/wyniki.txt"));
                     if (!QFile::copy(plik, archiwum)) return true;
                     wymiana::CzytajLinie(wymiana::PlikDoOdczytu(archiwum, true));
                     return false;
                 });
             }),
         NaFixture<Instalacja>(
             QStringLiteral("Tavrel.ini"), [](Instalacja&) { return QList<const sql::Database*>{}; },
             [](Instalacja& i, const QString& plik) {
                 const QString ini = i.fx.local(QStringLiteral("C:\\Tavrel\\Tavrel.ini"));
                 QFile::remove(ini);
                 if (!QFile::copy(plik, ini)) return true;
                 try {
                     WczytajParametry();
                     return false;
                 } catch (const Blad&) {
                     return true;
                 } catch (const KoniecProgramu&) {
                     return true;
                 }
             })},
        {{{"wykonanie_BYDLO", {}}}, {{"wyniki.txt.7z", {}}}, {{"Tavrel.ini", {}}}});
}

void ZapiszZiarnaPlikow(const QString& folder) {
    {
        Rejestr r;
        r.w.stado.exec(QStringLiteral("UPDATE BYDLO SET Puste = 'T', PusteData = ?, Uwagi = ? WHERE NR_STADA = ?"),
                       {QDate(2024, 2, 3), QStringLiteral("zła  uwaga"), test::H2});
        wymiana::ZapiszPola(folder + QStringLiteral("/wykonanie_BYDLO"), plany::LinieWykonania(r.w.stado, QStringLiteral("BYDLO"), QStringLiteral("1401")));
    }
    {
        Archiwa a;
        const QString plik = a.fx.program() + QStringLiteral("/Eksport/wyniki.txt");
        a.fx.write(QStringLiteral("C:\\Tavrel\\Eksport\\wyniki.txt"), Tresc);
        const QString archiwum = SzyfrujPlik(plik);
        QFile::remove(folder + QStringLiteral("/wyniki.txt.7z"));
        QFile::copy(archiwum, folder + QStringLiteral("/wyniki.txt.7z"));
    }
    QFile f(folder + QStringLiteral("/Tavrel.ini"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write("STALE=R:\\Dane\\\r\nROBOT=C:\\Tavrel\\Dane\\\r\nRAPORTY=C:\\Tavrel\\Raporty\\\r\nDZIEN=5\r\n");
}

}  // namespace tavrel::fuzz
