// The reader fuzz driver: each file given is read by every exchange reader, each on a fresh
// fixture. A sanitizer's report ends the run; so does a refusal that changed a database
// (the reader refused the file, yet what the databases hold differs from before).
//
//   tavrel_fuzz_czytniki PLIK...        reads the files; exit 1 at the first fault found
//   tavrel_fuzz_czytniki --ziarna DIR   writes seed files made by the program's writers
// With TAVREL_FUZZ_DEBUG set, every refusal is named on stderr (which reader refused what).
#include "czytniki.h"

#include "core/operatorzy.h"
#include "platform/jezyk.h"
#include "support/zrzut.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace tavrel;

int main(int argc, char** argv) {
    qputenv("TAVREL_TESTING", "1");
    QTemporaryDir ustawienia;
    qputenv("TAVREL_TEST_USTAWIENIA", ustawienia.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", ustawienia.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UstawKosztHasha(KosztHasha::Testowy);
    QApplication app(argc, argv);
    UstawJezykPolski();
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--ziarna")) {
        QDir().mkpath(args.value(1));
        fuzz::ZapiszZiarnaSerologii(args.value(1));
        fuzz::ZapiszZiarnaGruzlicy(args.value(1));
        fuzz::ZapiszZiarnaInne(args.value(1));
        fuzz::ZapiszZiarnaSprawozdan(args.value(1));
        fuzz::ZapiszZiarnaAsf(args.value(1));
        fuzz::ZapiszZiarnaCsf(args.value(1));
        fuzz::ZapiszZiarnaSzczepien(args.value(1));
        return 0;
    }
    QList<fuzz::Czytnik> czytniki = fuzz::CzytnikiSerologii();
    czytniki += fuzz::CzytnikiAujeszky();
    czytniki += fuzz::CzytnikiGruzlicy();
    czytniki += fuzz::CzytnikiInne();
    czytniki += fuzz::CzytnikiSprawozdan();
    czytniki += fuzz::CzytnikiAsf();
    czytniki += fuzz::CzytnikiAiv();
    czytniki += fuzz::CzytnikiCsf();
    czytniki += fuzz::CzytnikiAsfPierwsze();
    czytniki += fuzz::CzytnikiAsfPojedyncze();
    czytniki += fuzz::CzytnikiSzczepien();
    int odmowy = 0, przebiegi = 0;
    for (const QString& plik : args) {
        for (const fuzz::Czytnik& c : czytniki) {
            fuzz::Przebieg p;
            auto fixture = c.przygotuj(p);
            // The reader gets its own copy, in the fixture's reach, of the file.
            QTemporaryDir kopie;
            const QString kopia = kopie.filePath(QStringLiteral("wejscie"));
            if (!QFile::copy(plik, kopia)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(plik));
                return 2;
            }
            QStringList przed;
            for (const sql::Database* b : p.bazy()) przed << test::zrzut(*b);
            ++przebiegi;
            if (!p.czytaj(kopia)) continue;
            ++odmowy;
            if (qEnvironmentVariableIsSet("TAVREL_FUZZ_DEBUG")) std::fprintf(stderr, "refused: %s\n", qPrintable(c.nazwa));
            QStringList po;
            for (const sql::Database* b : p.bazy()) po << test::zrzut(*b);
            if (po != przed) {
                std::fprintf(stderr, "FAULT: %s refused %s and changed a database\n", qPrintable(c.nazwa), qPrintable(plik));
                return 1;
            }
        }
    }
    std::printf("%lld files, %d reads, %d refusals, no fault\n", static_cast<long long>(args.size()), przebiegi, odmowy);
    return 0;
}
