// A date read from a box goes through the one reader of a typed date (DataPola,
// CzytajDateWpisana in platform/data_wpisana.h), masked box or not: no file outside platform/
// hands a control's text (its text(), toPlainText(), currentText() or displayText(), the main
// window's label through EtykietaGlowna, a bill editor's box through its model's tekst()) to a
// reader of stored dates (CzytajDate) or to Qt's own date parsing (QDate::fromString, a
// locale's toDate). The stored-date reader stays for exchange files, sheets and stored texts.
#include "support/strona.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The argument list opening at `od` (its "("), to its closing ")"; empty when unbalanced.
QString ArgumentyCzytnika(const QString& kod, qsizetype od) {
    int glebokosc = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        if (kod[i] == u'(') ++glebokosc;
        else if (kod[i] == u')' && --glebokosc == 0) return kod.mid(od + 1, i - od - 1);
    }
    return {};
}

// The dates read from a box outside the one reader in the program's files under `korzen`,
// as "path:line: reader".
QStringList DatyZPolaObok(const QString& korzen) {
    static const QRegularExpression czytnik(
        QStringLiteral(R"((?<![\w:])(CzytajDate|dataZTekstu|QDate\s*::\s*fromString|(?:\.|->)\s*toDate)\s*\()"));
    static const QRegularExpression tekstPola(
        QStringLiteral(R"((?:->|\.)\s*(?:text|toPlainText|currentText|displayText)\s*\(\s*\)|)"
                       R"(\bEtykietaGlowna\s*\(|(?:->|\.)\s*tekst\s*\()"));
    QStringList znalezione;
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        if (plik.startsWith(QLatin1String("platform/"))) continue;
        for (auto it = czytnik.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString argumenty = ArgumentyCzytnika(kod, m.capturedEnd() - 1);
            if (!tekstPola.match(argumenty).hasMatch()) continue;
            QString nazwa = m.captured(1);
            nazwa.remove(QRegularExpression(QStringLiteral(R"(\s|^\.|^->)")));
            znalezione << QStringLiteral("%1:%2: %3").arg(plik).arg(tavrel::test::WierszKodu(kod, m.capturedStart())).arg(nazwa);
        }
    }
    return znalezione;
}

}  // namespace

class JedenCzytnikDatyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DatyZPolaObok(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA box's date read outside the one reader (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void regula_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        QTest::newRow("a masked box by the stored reader")
            << "programmes/billing/O.cpp" << "void f() {\n const auto od = CzytajDate(ui->MebOd->text());\n}"
            << "programmes/billing/O.cpp:2: CzytajDate";
        QTest::newRow("a box trimmed first")
            << "plans/F.cpp" << "QDate d() { return CzytajDate(ui->TextDataBad->text().trimmed()).value_or(QDate()); }"
            << "plans/F.cpp:1: CzytajDate";
        QTest::newRow("the removed strict reader")
            << "dictionaries/F.cpp" << "QDate d = dataZTekstu(ui.TextData->text());" << "dictionaries/F.cpp:1: dataZTekstu";
        QTest::newRow("the main window's label")
            << "programmes/x/F.cpp" << "auto d = CzytajDate(EtykietaGlowna(QStringLiteral(\"LabelData\")));"
            << "programmes/x/F.cpp:1: CzytajDate";
        QTest::newRow("Qt's parsing of a label")
            << "mainwindow/a.cpp" << "QDate d = QDate::fromString(ui->LabelData->text().trimmed(), QStringLiteral(\"dd.MM.yyyy\"));"
            << "mainwindow/a.cpp:1: QDate::fromString";
        QTest::newRow("a locale's parsing of a list's text")
            << "core/k.cpp" << "QDate d = QLocale().toDate(lista->currentText(), f);" << "core/k.cpp:1: toDate";
        QTest::newRow("a bill editor's box by its model")
            << "programmes/billing/z.cpp" << "bool b = !CzytajDate(m.tekst(QStringLiteral(\"TextDniaData\")));"
            << "programmes/billing/z.cpp:1: CzytajDate";
        QTest::newRow("the one reader") << "plans/F.cpp" << "auto d = DataPola(ui->TextDataBad->text());" << "";
        QTest::newRow("a file's field by the stored reader")
            << "programmes/common/k.cpp" << "const auto d = CzytajDate(Pole(l, 5));" << "";
        QTest::newRow("a stored value") << "programmes/common/k.cpp" << "QDate d = w.value(0).toDate();" << "";
        QTest::newRow("the one reader's own folder")
            << "platform/data_wpisana.cpp" << "auto d = CzytajDate(pole->text());" << "";
    }
    void regula() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), kod.toUtf8() + "\n"));
        QCOMPARE(DatyZPolaObok(d.path()), znalezione.isEmpty() ? QStringList{} : QStringList{znalezione});
    }
};

TAVREL_TEST(JedenCzytnikDatyTest)
#include "test_jeden_czytnik_daty.moc"
