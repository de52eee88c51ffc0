// A date read from a box goes through the one reader of a typed date (DataPola,
// CzytajDateWpisana in platform/data_wpisana.h), masked box or not: no file outside platform/
// hands a control's text (its text(), toPlainText(), currentText() or displayText(), the main
// window's label through EtykietaGlowna, a bill editor's box through its model's tekst()) to a
// reader of stored dates (CzytajDate) or to Qt's own date parsing (QDate::fromString, a
// locale's toDate). The stored-date reader stays for exchange files, sheets and stored texts.
// Nor does any file but the readers' own parse a date from text (QDate::fromString,
// QDateTime::fromString, a locale's toDate or toDateTime), in a format of the program's or in
// a stored moment's ISO form (that has its reader too, ChwilaIso, with ChwilaZWartosci and
// DataZWartosci standing on it), or split a text at its dots, dashes or slashes into a date, or
// cut one from a text's pieces; and the date format has one name, PodajFormatDaty() of
// platform/dateformat.h (the program's own, "dd.MM.yyyy", written in platform/dateformat.cpp
// alone): no other file declares a name for it (a constant, a member or a function whose name
// holds "FormatDat", a function that only hands PodajFormatDaty() on, a static kept of it; the
// typed date's reader words it for the clerk).
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The argument list opening at `od` (its "(", or a braced list's "{"), to its closing ")" or
// "}"; empty when unbalanced.
QString ArgumentyCzytnika(const QString& kod, qsizetype od) {
    const QChar otwarcie = kod[od];
    const QChar zamkniecie = otwarcie == u'{' ? u'}' : u')';
    int glebokosc = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        if (kod[i] == otwarcie) ++glebokosc;
        else if (kod[i] == zamkniecie && --glebokosc == 0) return kod.mid(od + 1, i - od - 1);
    }
    return {};
}

// The dates read from a box outside the one reader in the program's files under `korzen`,
// as "path:line: reader".
QStringList DatyZPolaObok(const QString& korzen) {
    static const QRegularExpression czytnik(
        QStringLiteral(R"((?<![\w:])(CzytajDate|ChwilaIso|dataZTekstu|QDate\s*::\s*fromString|(?:\.|->)\s*toDate)\s*\()"));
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

// The readers' own files: the only ones that parse a date from text in the program's format.
bool PlikCzytnika(const QString& plik) {
    return plik == u"platform/dateformat.cpp" || plik == u"platform/data_wpisana.cpp";
}

// The dates parsed outside the readers and the date format named outside its one name
// (PodajFormatDaty in platform/dateformat.h, the literal in dateformat.cpp), in the program's
// files under `korzen`, as
// "path:line: what". Qt's parsing is left to the readers, a stored moment's ISO form too (an
// ISO chain of its own, Qt::ISODate tried and then a pattern, is a reader apart); a text split
// at its dots, dashes or slashes and made a date, or a date made of a text's pieces, is a
// reader of its own.
QStringList DatyPoSwojemu(const QString& korzen) {
    // Qt's own parsing of a date: the classes' fromString, a locale's toDate or toDateTime
    // given a text (a value's toDate() takes none)
    static const QRegularExpression parsowanie(QStringLiteral(
        R"((?<![\w:])(?:QDate|QDateTime)\s*::\s*fromString\s*\(|(?:\.|->)\s*toDate(?:Time)?\s*\(\s*[^)\s])"));
    static const QRegularExpression podzial(QStringLiteral(
        R"(\.\s*split\s*\(\s*(?:u?\x27[-./]\x27|QStringLiteral\s*\(\s*\x22[-./]\x22\s*\)|QLatin1Char\s*\(\s*\x27[-./]\x27\s*\)|\x22[-./]\x22)\s*[,)])"));
    static const QRegularExpression nowaData(QStringLiteral(R"((?<![\w:])QDate\s*[({])"));
    // a date made: QDate(...), QDateTime{...}, or a variable made so (QDate d(...))
    static const QRegularExpression robionaData(
        QStringLiteral(R"((?<![\w:])QDate(?:Time)?(?:\s+[A-Za-z_]\w*)?\s*[({])"));
    // a text's piece (a list's first() or last() takes no argument)
    static const QRegularExpression kawalek(
        QStringLiteral(R"((?:\.|->)\s*(?:mid|left|right|sliced|first|last|section)\s*\(\s*[^)\s])"));
    // the format written out, alone or with a time after it
    static const QRegularExpression literal(QStringLiteral(R"(\x22dd\.MM\.yyyy[^\x22\n]*\x22)"));
    // a second name: a name declared for a text whose name holds the format's, a function that
    // only hands the one name on, a static kept of it
    static const QRegularExpression drugaNazwa(QStringLiteral(
        R"(\b(?:QString|QStringView|QLatin1String|auto)\s*[&*]?\s*(?:const\s+)?(?:[A-Za-z_]\w*\s*::\s*)?(\w*FormatDat\w*)\s*[(;={])"
        R"(|(?<![\w\]])[A-Za-z_]\w*\s*\([^()]*\)\s*(?:const\s*)?\{\s*return\s+PodajFormatDaty\s*\(\s*\)\s*;\s*\})"
        R"(|\b(?:static|inline)\s+(?:const\s+)?(?:QString|auto)\s+\w+\s*[={(]\s*PodajFormatDaty\s*\(\s*\))"));
    QStringList znalezione;
    const QDir baza(korzen);
    for (const auto& [plik, kod] : tavrel::test::KodProgramu(korzen)) {
        const auto wiersz = [&](qsizetype gdzie) { return tavrel::test::WierszKodu(kod, gdzie); };
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString zrodlo = QString::fromUtf8(f.readAll());
        // the literals' insides, which the code as the compiler reads it has blanked
        const auto wZrodle = [&](qsizetype od, qsizetype n) {
            QString t = kod.mid(od, n);
            for (qsizetype i = 0; i < t.size(); ++i)
                if (od + i < zrodlo.size() && kod[od + i] == u' ' && zrodlo[od + i] != u'\n') t[i] = zrodlo[od + i];
            return t;
        };
        // the format's own files, and the typed date's reader, which words it for the clerk
        const bool plikFormatu = plik.startsWith(QLatin1String("platform/dateformat.")) || PlikCzytnika(plik) ||
                                 plik == u"platform/data_wpisana.h";
        if (plik != u"platform/dateformat.cpp")
            for (auto it = literal.globalMatch(wZrodle(0, kod.size())); it.hasNext();) {
                const auto m = it.next();
                if (kod[m.capturedStart()] == u'"')  // a literal's opening quote, not a comment's words
                    znalezione << QStringLiteral("%1:%2: the date format named").arg(plik).arg(wiersz(m.capturedStart()));
            }
        if (!plikFormatu)
            for (auto it = drugaNazwa.globalMatch(kod); it.hasNext();)
                znalezione << QStringLiteral("%1:%2: a second name of the date format").arg(plik).arg(wiersz(it.next().capturedStart()));
        if (PlikCzytnika(plik)) continue;
        for (auto it = parsowanie.globalMatch(kod); it.hasNext();)
            znalezione << QStringLiteral("%1:%2: a date parsed outside the readers").arg(plik).arg(wiersz(it.next().capturedStart()));
        for (auto it = podzial.globalMatch(wZrodle(0, kod.size())); it.hasNext();) {
            const auto m = it.next();
            if (nowaData.match(kod.mid(m.capturedEnd(), 400)).hasMatch())
                znalezione << QStringLiteral("%1:%2: a date split by hand").arg(plik).arg(wiersz(m.capturedStart()));
        }
        for (auto it = robionaData.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            if (kawalek.match(ArgumentyCzytnika(kod, m.capturedEnd() - 1)).hasMatch())
                znalezione << QStringLiteral("%1:%2: a date cut from a text by hand").arg(plik).arg(wiersz(m.capturedStart()));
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

    void jedenFormatIJedenCzytnik() {
        const QStringList z = DatyPoSwojemu(tavrel::test::KatalogZrodel());
        for (const QString& w : z) qWarning("%s", qPrintable(w));  // the failure's message is cut short
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA date read or its format named apart (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void poSwojemu_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        QTest::newRow("the main window's label by a fixed format")
            << "mainwindow/a.cpp" << "const QDate d = QDate::fromString(t.trimmed(), QStringLiteral(\"dd.MM.yyyy\"));"
            << "mainwindow/a.cpp:1: the date format named\nmainwindow/a.cpp:1: a date parsed outside the readers";
        QTest::newRow("a stored parameter by the format's one name")
            << "mainwindow/p.cpp" << "bool f(const QString& p) {\n    return QDate::fromString(p.trimmed(), PodajFormatDaty()).isValid();\n}"
            << "mainwindow/p.cpp:2: a date parsed outside the readers";
        QTest::newRow("a constant of the format")
            << "core/t.h" << "inline const QString DomyslnyFormatDaty = QStringLiteral(\"dd.MM.yyyy\");"
            << "core/t.h:1: the date format named\ncore/t.h:1: a second name of the date format";
        QTest::newRow("the short format under a name of its own")
            << "core/tekst.cpp" << "QString FormatDatyKrotki() { return PodajFormatDaty(); }"
            << "core/tekst.cpp:1: a second name of the date format";
        QTest::newRow("a program-wide member")
            << "core/globals.h" << "struct Globals {\n    QString FormatDaty;  // \"dd.MM.yyyy\"\n};" << "core/globals.h:2: a second name of the date format";
        QTest::newRow("a function handing the one name on")
            << "plans/p.cpp" << "QString Plan::formatPlanu() const { return PodajFormatDaty(); }" << "plans/p.cpp:1: a second name of the date format";
        QTest::newRow("a static kept of it")
            << "programmes/x/k.cpp" << "void f() {\n    static const QString format = PodajFormatDaty();\n}" << "programmes/x/k.cpp:2: a second name of the date format";
        QTest::newRow("dates written in the one format")
            << "plans/w.cpp" << "QString f(const QDate& d, const QDate& e) {\n    const QString format = PodajFormatDaty();\n    return d.toString(format) + dataTekst(e);\n}" << "";
        QTest::newRow("the login's access to the format")
            << "core/frmLoginLab.cpp" << "static DostepFormatu d{[] { return PodajFormatDaty(); }, [] { UstawFormatWlasny(); }};\nQString f() const { return ui->LabDataOld->text(); }" << "";
        QTest::newRow("a moment by a format of its own")
            << "db/m.cpp" << "QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));" << "db/m.cpp:1: a date parsed outside the readers";
        QTest::newRow("the format named for writing")
            << "plans/w.cpp" << "QString t = d.toString(QStringLiteral(\"dd.MM.yyyy\"));" << "plans/w.cpp:1: the date format named";
        QTest::newRow("the format named with a time")
            << "core/l.cpp" << "QString t = c.toString(QStringLiteral(\"dd.MM.yyyy HH:mm:ss\"));\nQString u = c.toString(PodajFormatDaty() + QStringLiteral(\" HH:mm\"));"
            << "core/l.cpp:1: the date format named";
        QTest::newRow("a text split at its dots")
            << "core/d.cpp" << "const QStringList c = t.split(u'.');\nif (c.size() == 3) return QDate(c[2].toInt(), c[1].toInt(), c[0].toInt());"
            << "core/d.cpp:1: a date split by hand";
        QTest::newRow("an ISO chain of its own")
            << "platform/report/f.cpp" << "QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);\nif (!dt.isValid()) dt = QDate::fromString(s.left(10), Qt::ISODate).startOfDay();\n"
                                          "QDateTime u = QDateTime::fromString(t, QStringLiteral(\"yyyy-MM-ddTHH:mm:ss\"));"
            << "platform/report/f.cpp:1: a date parsed outside the readers\nplatform/report/f.cpp:2: a date parsed outside the readers\n"
               "platform/report/f.cpp:3: a date parsed outside the readers";
        QTest::newRow("a stored date's ISO form then the program's")
            << "db/k.cpp" << "if (const QDate d = QDate::fromString(s, QStringLiteral(\"yyyy-MM-dd\")); d.isValid()) return d;\nif (const auto d = CzytajDate(s)) return *d;"
            << "db/k.cpp:1: a date parsed outside the readers";
        QTest::newRow("an ISO text split at its dashes")
            << "mainwindow/s.cpp" << "const QStringList c = t.left(10).split(QLatin1Char('-'));\nreturn QDate(c[0].toInt(), c[1].toInt(), c[2].toInt());"
            << "mainwindow/s.cpp:1: a date split by hand";
        QTest::newRow("an ISO text cut into its numbers")
            << "platform/sheets/x.cpp" << "QDate d(t.left(4).toInt(),\n        t.mid(5, 2).toInt(), t.mid(8, 2).toInt());\nQDate e{s.sliced(0, 4).toInt(), 1, 1};"
            << "platform/sheets/x.cpp:1: a date cut from a text by hand\nplatform/sheets/x.cpp:3: a date cut from a text by hand";
        QTest::newRow("a locale's parsing")
            << "core/l.cpp" << "QDateTime c = QLocale::c().toDateTime(t, f);\nQDate d = w.value(0).toDate();" << "core/l.cpp:1: a date parsed outside the readers";
        QTest::newRow("the stored readers")
            << "platform/report/f.cpp" << "QDateTime dt = ChwilaZWartosci(v);\nQDateTime c = ChwilaIso(t);\nQDate d = DataZWartosci(v);\nQDate e(lata.first(), m, 1);" << "";
        QTest::newRow("a version split at its dots")
            << "core/w.cpp" << "const QStringList c = t.split(u'.');\nreturn c.value(0).toInt();" << "";
        QTest::newRow("the format in its comment") << "core/t.h" << "// dates are shown as \"dd.MM.yyyy\"\nQString f();" << "";
        QTest::newRow("the format's one place")
            << "platform/dateformat.cpp" << "const QString FormatProgramu = QStringLiteral(\"dd.MM.yyyy\");\nQString PodajFormatDaty() { return zapisany(); }" << "";
        QTest::newRow("the readers' own parsing")
            << "platform/dateformat.cpp" << "QDate d = QDate::fromString(tekst, format);\nconst QStringList c = t.split(u'.');\nQDate e(1, 2, 3);" << "";
    }
    void poSwojemu() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), kod.toUtf8() + "\n"));
        QCOMPARE(DatyPoSwojemu(d.path()), znalezione.isEmpty() ? QStringList{} : znalezione.split(u'\n'));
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
        QTest::newRow("a box given to the ISO reader")
            << "mainwindow/o.cpp" << "const QDateTime c = ChwilaIso(ui->TextOd->text());" << "mainwindow/o.cpp:1: ChwilaIso";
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
