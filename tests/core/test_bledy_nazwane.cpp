// Every error the program raises names its number through the constants of
// platform/errors.h (nr::...) or their makers (BladTypu() ...): no program file makes a Blad
// of a bare number, which would stand beside the named one unseen by whoever looks for it.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every line of the program's files under `korzen` making a Blad of a bare number, as
// "path:line: text" in path order.
QStringList BledyZLiczba(const QString& korzen) {
    static const QRegularExpression blad(QStringLiteral(R"(\bBlad\s*\(\s*-?[0-9])"));
    const QDir baza(korzen);
    QStringList znalezione;
    for (const QString& plik : tavrel::test::PlikiProgramu(korzen)) {
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        int nr = 0;
        while (!f.atEnd()) {
            const QString wiersz = QString::fromUtf8(f.readLine()).trimmed();
            ++nr;
            if (!wiersz.startsWith(QLatin1String("//")) && wiersz.contains(blad))
                znalezione.append(QStringLiteral("%1:%2: %3").arg(plik).arg(nr).arg(wiersz));
        }
    }
    return znalezione;
}

}  // namespace

class BledyNazwaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = BledyZLiczba(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nErrors raised with a bare number (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("wiersz");
        QTest::addColumn<bool>("zly");
        QTest::newRow("a bare number") << R"(throw Blad(13, QStringLiteral("Niezgodność typów"));)" << true;
        QTest::newRow("a bare number inside a call") << R"(zglos(Blad( 7, QStringLiteral("Za mało pamięci")));)" << true;
        QTest::newRow("a named number") << R"(throw Blad(nr::BrakSciezki, QStringLiteral("Nie znaleziono ścieżki: ")));)"
                                        << false;
        QTest::newRow("a maker") << "throw BladTypu();" << false;
        QTest::newRow("the number of the error handled") << "throw Blad(b.numer, b.opis);" << false;
        QTest::newRow("another name ending so") << R"(throw BladWiersza(Blad(nr::ZleWywolanie, {}), 3);)" << false;
        QTest::newRow("a comment") << "// Blad(6, ...) is an overflow" << false;
    }
    void regula() {
        QFETCH(QString, wiersz);
        QFETCH(bool, zly);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("core/a.cpp"), "#include \"core/a.h\"\n" + wiersz.toUtf8() + "\n"));
        QCOMPARE(BledyZLiczba(d.path()),
                 zly ? QStringList{QStringLiteral("core/a.cpp:2: ") + wiersz} : QStringList{});
    }
};

TAVREL_TEST(BledyNazwaneTest)
#include "test_bledy_nazwane.moc"
