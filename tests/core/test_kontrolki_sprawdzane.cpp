// A control reached by a name goes through Kontrolka (platform/desktop/okna/kontrolka.h), which names the
// window and the control when none bears that name: no program file uses what findChild
// returns without looking at it first, where a misspelt or renamed control would crash far
// from its cause. Kontrolka itself gives the control it finds and stops on none.
#include "platform/desktop/okna/kontrolka.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// The places in the program's files under `korzen` using findChild's result at once
// (findChild<…>(…)->), as "path:line", in path order; comments and texts are not read.
QStringList NiesprawdzoneKontrolki(const QString& korzen) {
    static const QRegularExpression wywolanie(QStringLiteral(R"(\bfindChild\s*<[^;{}]*?>\s*\()"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        for (auto it = wywolanie.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            qsizetype i = m.capturedEnd(), glebokosc = 1;
            while (i < kod.size() && glebokosc > 0) {
                if (kod[i] == u'(') ++glebokosc;
                else if (kod[i] == u')') --glebokosc;
                ++i;
            }
            while (i < kod.size() && kod[i].isSpace()) ++i;
            if (QStringView(kod).mid(i, 2) == u"->")
                znalezione << QStringLiteral("%1:%2").arg(plik).arg(tavrel::test::WierszKodu(kod, m.capturedStart()));
        }
    }
    return znalezione;
}

}  // namespace

class KontrolkiSprawdzaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = NiesprawdzoneKontrolki(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA control found by name used unchecked (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("wiersz");
        QTest::addColumn<bool>("zly");
        QTest::newRow("used at once") << R"(findChild<QWidget*>(QStringLiteral("TextRachNr"))->setEnabled(false);)" << true;
        QTest::newRow("of another window, a built name")
            << R"(okno->findChild<QLineEdit*>(QStringLiteral("Text") + k)->text();)" << true;
        QTest::newRow("over lines") << "findChild<QCheckBox*>(\n    t.checkWyniku)\n    ->isChecked();" << true;
        QTest::newRow("looked at first") << R"(if (auto* w = findChild<QWidget*>(n)) w->hide();)" << false;
        QTest::newRow("through Kontrolka") << R"(Kontrolka<QWidget>(this, n)->hide();)" << false;
        QTest::newRow("in a comment") << "// findChild<QWidget*>(n)->hide() would crash" << false;
        QTest::newRow("in a text") << R"x(const char* t = "findChild<QWidget*>(n)->hide()";)x" << false;
    }
    void regula() {
        QFETCH(QString, wiersz);
        QFETCH(bool, zly);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("core/a.cpp"), "#include \"core/a.h\"\n" + wiersz.toUtf8() + "\n"));
        QCOMPARE(NiesprawdzoneKontrolki(d.path()), zly ? QStringList{QStringLiteral("core/a.cpp:2")} : QStringList{});
    }

    void kontrolkaZnaleziona() {
        QWidget okno;
        auto* pole = new QLineEdit(&okno);
        pole->setObjectName(QStringLiteral("TextNrPartii"));
        QCOMPARE(tavrel::Kontrolka<QLineEdit>(&okno, QStringLiteral("TextNrPartii")), pole);
        QCOMPARE(tavrel::Kontrolka<QWidget>(&okno, QStringLiteral("TextNrPartii")), static_cast<QWidget*>(pole));
    }
};

TAVREL_TEST(KontrolkiSprawdzaneTest)
#include "test_kontrolki_sprawdzane.moc"
