// A look-up over twelve files read side by side while another program holds one of them (its
// write lock taken whole), asked from the thread of the windows: the files are read by the
// pool's threads, and the held one is waited for as if that thread read it, in the one wait:
// the event loop turns all through it (a window asked to be drawn every 50 ms is drawn at
// least every second), the waiting window stands from half a second on naming the held file
// and saying that a read waits, the look-up ends as the lock goes with the answer a walk of
// the files in order gives, or at the act's bound (shared with the act's other waits on
// files) in 3260 naming the file in a read's words, the act's later look-ups failing at once
// and the clerk's next step waiting the bound again; "Przerwij" ends it within a second and a
// half of its press. A file that answers before the held one in the walk's order answers
// without a wait. The bounds are short ones; the real figures in the sample window's tests
// (tests/mainwindow/test_zajety_miesiac.cpp).
#include "db/pliki_obok.h"
#include "platform/errors.h"
#include "platform/sql/database.h"
#include "platform/sql/miejsca_bazy.h"
#include "support/fixture.h"
#include "support/inny_program.h"
#include "support/krotkie_granice.h"
#include "support/podczas_czekania.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <optional>

using namespace tavrel;
using namespace tavrel::test;

namespace {

constexpr int Plikow = 12;
constexpr int Trzymany = 5;  // the sixth, unless a case says otherwise

// Twelve files, the i-th holding one row of T with A = i.
struct Pliki {
    Fixture fx;
    QStringList sciezki;
    Pliki() {
        QDir().mkpath(fx.local(QStringLiteral(R"(R:\Obok)")));
        for (int i = 0; i < Plikow; ++i) {
            sciezki << fx.local(QStringLiteral(R"(R:\Obok\plik%1.mdb)").arg(i, 2, 10, QLatin1Char('0')));
            const sql::Database b = sql::Database::create(sciezki.last());
            b.createTable({QStringLiteral("T"), {{QStringLiteral("A"), sql::Typ::Long}}});
            b.exec(QStringLiteral("INSERT INTO T (A) VALUES (?)"), {i});
        }
    }
    bool naSerwerze() const { return sql::naSerwerze(sciezki.first()); }
};

// How a look-up for the file holding `szukany` ended: the file that answered, the error's
// number and words (0: none), how long it took.
struct KoniecSzukania {
    int plik = -1;
    int numer = 0;
    QString opis;
    qint64 ms = 0;
};
KoniecSzukania Szukaj(const QStringList& sciezki, int szukany) {
    KoniecSzukania w;
    QElapsedTimer czas;
    czas.start();
    try {
        w.plik = db::PierwszyZPlikow(sciezki, [szukany](int, const sql::Database& b) {
            return b.scalar(QStringLiteral("SELECT A FROM T")).toInt() == szukany;
        });
    } catch (const Blad& b) {
        w.numer = b.numer;
        w.opis = b.opis;
    }
    w.ms = czas.elapsed();
    return w;
}

QString Zajety(const QString& plik) {
    return QStringLiteral("Inne stanowisko zapisuje teraz dane w tej bazie (%1).\rDane nie zostały odczytane. Spróbuj "
                          "ponownie za chwilę.")
        .arg(plik);
}
// What is wrong with the wait `podczas` saw of the held `plik` (`okno`: the waiting window due).
QStringList WadyCzekania(const PodczasCzekania& podczas, const QString& plik, bool okno) {
    if (okno) return WadyCzekaniaNaPlik(podczas, plik, QStringLiteral("odczyt"));
    QStringList wady;
    if (podczas.najdluzszaPrzerwa() >= 1000) wady << QStringLiteral("the window undrawn for %1 ms").arg(podczas.najdluzszaPrzerwa());
    if (podczas.oknoOd() >= 0) wady << QStringLiteral("a waiting window from %1 ms").arg(podczas.oknoOd());
    return wady;
}

}  // namespace

class PlikiObokTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFileHeldWhileThePoolReadsItIsWaitedForInTheOneWait_data() {
        QTest::addColumn<int>("plikow");  // the look-up asks the first of the twelve
        QTest::addColumn<int>("trzymany");
        QTest::addColumn<int>("trzymanieMs");
        QTest::addColumn<int>("szukany");
        QTest::addColumn<int>("wynik");    // the file answering, -1: none, -2: given up
        QTest::addColumn<int>("odMs");
        QTest::addColumn<int>("doMs");
        QTest::addColumn<bool>("okno");
        // (the bound two seconds; of two files the first is read by the thread of the windows
        // itself as a rule, which leaves it to the pool once it finds it held)
        QTest::newRow("held a second, a later file answers") << Plikow << Trzymany << 1000 << 8 << 8 << 700 << 1800 << true;
        QTest::newRow("held a second, none answers") << Plikow << Trzymany << 1000 << -1 << -1 << 700 << 1800 << true;
        QTest::newRow("held past the bound") << Plikow << Trzymany << 6000 << 8 << -2 << 1950 << 2800 << true;
        QTest::newRow("an earlier file answers") << Plikow << Trzymany << 6000 << 2 << 2 << 0 << 400 << false;
        QTest::newRow("the last held, an earlier file answers") << Plikow << Plikow - 1 << 6000 << 8 << 8 << 0 << 400 << false;
        QTest::newRow("of two, the first held a second") << 2 << 0 << 1000 << 1 << 1 << 700 << 1800 << true;
        QTest::newRow("of two, the first held past the bound") << 2 << 0 << 6000 << 1 << -2 << 1950 << 2800 << true;
    }
    void aFileHeldWhileThePoolReadsItIsWaitedForInTheOneWait() {
        QFETCH(int, plikow);
        QFETCH(int, trzymany);
        QFETCH(int, trzymanieMs);
        QFETCH(int, szukany);
        QFETCH(int, wynik);
        QFETCH(int, odMs);
        QFETCH(int, doMs);
        QFETCH(bool, okno);
        Pliki pliki;
        if (pliki.naSerwerze()) QSKIP("the files are the server's here");
        const QString plik = pliki.sciezki.at(trzymany);
        const GranicaNaPlikach granica(2000);
        QWidget widok;
        widok.resize(300, 200);
        widok.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widok));
        InnyProgram inny(plik, trzymanieMs);
        QVERIFY(inny.trzyma());
        QTest::qWait(0);  // the clerk's next step
        PodczasCzekania podczas(&widok);
        podczas.start();
        const QStringList sciezki = pliki.sciezki.mid(0, plikow);
        const KoniecSzukania w = Szukaj(sciezki, szukany);
        podczas.stop();
        QStringList wady = WadyCzekania(podczas, sql::opisBazy(plik), okno);
        if (w.ms < odMs || w.ms > doMs) wady << QStringLiteral("the look-up took %1 ms").arg(w.ms);
        if (wynik >= -1 && (w.plik != wynik || w.numer != 0))
            wady << QStringLiteral("file %1 answered, error %2 %3").arg(w.plik).arg(w.numer).arg(w.opis);
        if (wynik == -2) {
            if (w.numer != nr::Zablokowany || w.opis != Zajety(sql::opisBazy(plik)))
                wady << QStringLiteral("given up with %1 \"%2\"").arg(w.numer).arg(w.opis);
            // the act given up: its next look-up fails at once, in the same words
            const KoniecSzukania jeszcze = Szukaj(sciezki, szukany);
            if (jeszcze.numer != w.numer || jeszcze.opis != w.opis || jeszcze.ms > 100)
                wady << QStringLiteral("the act's next look-up: %1 \"%2\" after %3 ms").arg(jeszcze.numer).arg(jeszcze.opis).arg(jeszcze.ms);
            // the clerk's next step waits the whole bound again
            QTest::qWait(0);
            const KoniecSzukania potem = Szukaj(sciezki, szukany);
            if (potem.numer != nr::Zablokowany || potem.ms < 1950)
                wady << QStringLiteral("the next step's look-up: %1 after %2 ms").arg(potem.numer).arg(potem.ms);
            inny.pusc();
            QTest::qWait(0);
            const KoniecSzukania wolny = Szukaj(sciezki, szukany);
            if (wolny.plik != szukany || wolny.numer != 0)
                wady << QStringLiteral("the lock gone: file %1 answered, error %2").arg(wolny.plik).arg(wolny.numer);
        }
        QTest::qWait(0);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }

    // A wait of the act on another file took part of the bound: the look-up waits what is left.
    void theLookUpWaitsWhatTheActsOtherWaitsLeft() {
        Pliki pliki;
        if (pliki.naSerwerze()) QSKIP("the files are the server's here");
        const QString inny = pliki.fx.local(QStringLiteral(R"(R:\Obok\inny.mdb)"));
        sql::Database::create(inny).createTable({QStringLiteral("T"), {{QStringLiteral("A"), sql::Typ::Long}}});
        const sql::Database baza = sql::Database::open(inny);
        const GranicaNaPlikach granica(2000);
        InnyProgram trzymajacyInny(inny, 700), trzymajacy(pliki.sciezki.at(Trzymany), 8000);
        QVERIFY(trzymajacyInny.trzyma() && trzymajacy.trzyma());
        QTest::qWait(0);
        QElapsedTimer czas;
        czas.start();
        baza.scalar(QStringLiteral("SELECT count(*) FROM T"));
        const qint64 pierwsza = czas.elapsed();
        const KoniecSzukania w = Szukaj(pliki.sciezki, -1);
        QTest::qWait(0);
        QVERIFY2(pierwsza >= 300 && pierwsza < 1000, qPrintable(QString::number(pierwsza)));
        QCOMPARE(w.numer, int(nr::Zablokowany));
        QVERIFY2(w.ms >= 2000 - pierwsza - 100 && w.ms < 2000 - pierwsza + 500,
                 qPrintable(QStringLiteral("%1 ms after %2 ms").arg(w.ms).arg(pierwsza)));
    }

    // "Przerwij" pressed ends the look-up within a second and a half, in the words of a wait
    // stopped; the act's next look-up fails at once.
    void przerwijEndsTheLookUp() {
        Pliki pliki;
        if (pliki.naSerwerze()) QSKIP("the files are the server's here");
        const QString plik = pliki.sciezki.at(Trzymany);
        const KrotkieGranice krotkie;
        const GranicaNaPlikach granica(30000);
        InnyProgram inny(plik, 60000);
        QVERIFY(inny.trzyma());
        QTest::qWait(0);
        QElapsedTimer czas;
        qint64 nacisniety = -1;
        ZegarZWatku reka(50, [&] {
            QWidget* o = OknoCzekania();
            auto* p = o ? o->findChild<QAbstractButton*>(QStringLiteral("ComPrzerwij")) : nullptr;
            if (!p || !p->isVisible() || nacisniety >= 0) return;
            nacisniety = czas.elapsed();
            QTest::mouseClick(p, Qt::LeftButton);
        });
        czas.start();
        reka.start();
        const KoniecSzukania w = Szukaj(pliki.sciezki, -1);
        const qint64 trwalo = czas.elapsed();
        reka.stop();
        QVERIFY2(nacisniety >= 0, qPrintable(QStringLiteral("no Przerwij in %1 ms").arg(trwalo)));
        QVERIFY2(trwalo - nacisniety <= 1500, qPrintable(QStringLiteral("ended %1 ms after the press").arg(trwalo - nacisniety)));
        QCOMPARE(w.numer, int(nr::Zablokowany));
        const QString przerwano =
            QStringLiteral("Przerwano czekanie na bazę danych (%1), w której inne stanowisko zapisuje teraz dane.\rDane nie "
                           "zostały odczytane. Spróbuj ponownie za chwilę.")
                .arg(sql::opisBazy(plik));
        QCOMPARE(w.opis, przerwano);
        const KoniecSzukania jeszcze = Szukaj(pliki.sciezki, -1);
        QCOMPARE(jeszcze.opis, przerwano);
        QVERIFY2(jeszcze.ms < 100, qPrintable(QString::number(jeszcze.ms)));
        QTest::qWait(0);
    }
};
TAVREL_TEST(PlikiObokTest)

#include "test_pliki_obok.moc"
