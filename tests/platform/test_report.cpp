#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/geometria/menedzer_okien.h"
#include "platform/report/najmniejszy_podglad.h"
#include "platform/report/podglad_klawiatura.h"
#include "platform/report/plik_wydruku.h"
#include "platform/report/report.h"
#include "support/dziecko.h"
#include "support/fixture.h"
#include "support/kontrolki.h"
#include "support/pod_menedzerem.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTextFrame>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QLineEdit>
#include <QScreen>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QAction>
#include <QToolBar>
#include <QDialog>

using namespace tavrel;
using namespace tavrel::report;

namespace {

// The program's reports folder in the source tree: found above the test program or
// beside this source file.
QString sourceReports() {
    QStringList starts{QCoreApplication::applicationDirPath(), QFileInfo(QStringLiteral(__FILE__)).absolutePath()};
    for (const QString& start : starts) {
        QDir d(start);
        for (int up = 0; up < 6; ++up) {
            if (QFileInfo::exists(d.filePath(QStringLiteral("reports/Lista.rpt")))) return d.filePath(QStringLiteral("reports"));
            if (!d.cdUp()) break;
        }
    }
    return {};
}

const QString Polish = QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ");

// The preview of a printout of one line, looked at by `ogladaj` as it stands on the screen,
// then closed.
void obejrzyjPodglad(const test::Fixture& fx, const std::function<void(QWidget*)>& ogladaj) {
    fx.write(QStringLiteral("C:\\Tavrel\\Raporty\\Linia.rpt"), QByteArrayLiteral("<p>Linia</p>"));
    QDir().mkpath(fx.program() + QStringLiteral("/Dane"));
    const sql::Database d = sql::Database::create(fx.program() + QStringLiteral("/Dane/Podglad.mdb"));
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        ogladaj(w);
        w->close();
    });
    Reports(QStringLiteral("C:\\Tavrel\\Raporty")).preview({QStringLiteral("Linia"), QStringLiteral("Linia"), {}, {}}, d);
}

// How the preview stands, as a line when it is not maximised over the working area
// `obszar` (within a pixel at each side); empty when it is.
QString niezmaksymalizowany(const QWidget* w, const QRect& ramka, const QRect& obszar) {
    const bool naObszarze = std::abs(ramka.left() - obszar.left()) <= 1 && std::abs(ramka.top() - obszar.top()) <= 1 &&
                            std::abs(ramka.right() - obszar.right()) <= 1 && std::abs(ramka.bottom() - obszar.bottom()) <= 1;
    if ((w->windowState() & Qt::WindowMaximized) && naObszarze) return {};
    const auto miejsce = [](const QRect& r) { return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    return QStringLiteral("the preview %1 at %2 over the working area %3")
        .arg(w->windowState() & Qt::WindowMaximized ? QStringLiteral("maximised") : QStringLiteral("not maximised"), miejsce(ramka),
             miejsce(obszar));
}

// The preview made normal and dragged as small as it lets itself be made: a line for each
// tool button left off its bar (behind the bar's extension arrow) and for a page part lower or
// narrower than a page part to read; empty when it keeps both.
QStringList podgladNajmniejszy(QWidget* w) {
    const auto stoi = [w] {
        QSize bylo;
        for (int i = 0, bez = 0; i < 50 && bez < 3; ++i) {
            QApplication::processEvents();
            if (QGuiApplication::platformName() != QLatin1String("xcb")) break;
            QTest::qWait(20);
            bez = w->size() == bylo ? bez + 1 : 0;
            bylo = w->size();
        }
    };
    w->setWindowState(Qt::WindowNoState);
    stoi();
    w->resize(1, 1);
    stoi();
    QStringList wady;
    const QString przy = QStringLiteral("the preview dragged to %1×%2: ").arg(w->width()).arg(w->height());
    auto* pasek = w->findChild<QToolBar*>();
    if (!pasek) return {przy + QStringLiteral("no tool bar")};
    for (QAction* a : pasek->actions()) {
        QWidget* b = pasek->widgetForAction(a);
        if (a->isSeparator() || !a->isVisible() || !b) continue;
        if (!b->isVisibleTo(w) || !pasek->rect().contains(b->geometry()))
            wady << przy + QStringLiteral("\"%1\" off the tool bar").arg(a->text());
    }
    if (auto* strona = w->findChild<QPrintPreviewWidget*>();
        !strona || strona->width() < report::NajmniejszaStronaPodgladu || strona->height() < report::NajmniejszaStronaPodgladu)
        wady << przy + QStringLiteral("the page shows %1×%2 only").arg(strona ? strona->width() : 0).arg(strona ? strona->height() : 0);
    return wady;
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT
    test::Fixture fx;
    int dbCounter = 0;

    // A working database with the header table and a list table.
    sql::Database freshRobot() {
        QDir().mkpath(fx.program() + QStringLiteral("/Dane"));
        sql::Database d = sql::Database::create(fx.program() + QStringLiteral("/Dane/Robot%1.mdb").arg(++dbCounter));
        QList<sql::Column> header;
        for (int i = 1; i <= 8; ++i) header.append({QStringLiteral("Naglowek%1").arg(i), sql::Typ::Text, 255});
        d.createTable({QStringLiteral("OGOLNE"), header});
        d.createTable({QStringLiteral("Lista"),
                       {{QStringLiteral("Kolumna1"), sql::Typ::Text, 50},
                        {QStringLiteral("Kolumna2"), sql::Typ::Text, 100},
                        {QStringLiteral("Kolumna3"), sql::Typ::Text, 100},
                        {QStringLiteral("Kolumna4"), sql::Typ::Text, 100}}});
        return d;
    }

    void headers(const sql::Database& d, const QStringList& lines) {
        QVariantMap row;
        for (int i = 0; i < 8; ++i) row.insert(QStringLiteral("Naglowek%1").arg(i + 1), lines.value(i));
        d.insert(QStringLiteral("OGOLNE"), row);
    }

    // A template of a test's own in the fixture's reports folder.
    QString writeTemplate(const QString& name, const QString& text) {
        fx.write(QStringLiteral("C:\\Tavrel\\Raporty\\") + name + QStringLiteral(".rpt"), text.toUtf8());
        return name;
    }
    Reports own() const { return Reports(QStringLiteral("C:\\Tavrel\\Raporty")); }

    static Blad errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const Blad& b) {
            return b;
        }
        return Blad();
    }

    // Fills the list printout's tables: headers with Polish letters and n rows.
    void fillList(const sql::Database& d, int n) {
        headers(d, {QStringLiteral("Powiatowy Inspektorat Weterynarii w Łodzi"), QStringLiteral("ul. Źródlana 7"),
                    QStringLiteral("Okres: 01.03.2024 - 31.03.2024"), QString(), QStringLiteral("Nr stada"),
                    QStringLiteral("Właściciel"), QStringLiteral("Miejscowość"), QStringLiteral("Uwagi")});
        d.transaction([&] {
            for (int i = 1; i <= n; ++i)
                d.insert(QStringLiteral("Lista"), {{QStringLiteral("Kolumna1"), QStringLiteral("PL%1").arg(i, 10, 10, QChar('0'))},
                                                   {QStringLiteral("Kolumna2"), i == 1 ? Polish : QStringLiteral("Właściciel %1").arg(i)},
                                                   {QStringLiteral("Kolumna3"), QStringLiteral("Śmiałów")},
                                                   {QStringLiteral("Kolumna4"), i == 2 ? QStringLiteral("<b>&amp; nie znacznik</b>") : QString()}});
        });
    }

    // The text of a PDF file as a viewer finds it (pdftotext), one string a page; empty when
    // the tool is missing.
    static QStringList pdfPages(const QString& pdf) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty()) return {};
        QProcess proc;
        proc.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!proc.waitForFinished(30000) || proc.exitCode() != 0) return {QStringLiteral("pdftotext failed")};
        QStringList pages = QString::fromUtf8(proc.readAllStandardOutput()).split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
        return pages;
    }

    // The report of template `name` over `d` as a PDF of the program folder: its pages'
    // text (pdfPages).
    QStringList pdfOf(const QString& name, const sql::Database& d) {
        own().toPdf({name, {}, {}, {}}, d, QStringLiteral("C:\\Tavrel\\") + name + QStringLiteral(".pdf"));
        return pdfPages(fx.program() + u'/' + name + QStringLiteral(".pdf"));
    }

private Q_SLOTS:
    void init() { resetFormatDaty(); }

    // Words with "fi", "ff", "ffi" print as their letters, not as ligature glyphs, so that a
    // search or a copy of the PDF finds them.
    void pdfTextHasNoLigatures() {
        sql::Database d = freshRobot();
        headers(d, {QStringLiteral("Zofia firma efficient"), QStringLiteral("identyfikacyjny")});
        const QString name = writeTemplate(QStringLiteral("Ligatury"), QStringLiteral("<p>{{Naglowek1}}</p>\n<p><b>{{Naglowek2}}</b> "
                                                                                     "offline, afflict, waffle</p>\n"));
        const QString pdf = fx.program() + QStringLiteral("/ligatury.pdf");
        own().toPdf({name, QStringLiteral("Zofia"), {}, {}}, d, QStringLiteral("C:\\Tavrel\\ligatury.pdf"));
        const QStringList pages = pdfPages(pdf);
        if (pages.isEmpty()) QSKIP("pdftotext is not installed");
        QCOMPARE(pages.size(), 1);
        for (const QString& s : {QStringLiteral("Zofia firma efficient"), QStringLiteral("identyfikacyjny"), QStringLiteral("offline, afflict, waffle")})
            QVERIFY2(pages.first().contains(s), qPrintable(pages.first()));
        for (QChar c : pages.first()) QVERIFY2(c.unicode() < 0xFB00 || c.unicode() > 0xFB06, qPrintable(pages.first()));
    }

    // A report of 180 lines over several pages: each line once in the whole PDF, on the page
    // the layout put it on, whether lines are paragraphs, table rows or the lines of one
    // block that runs over the pages.
    void eachPageHoldsOnlyItsOwnLines_data() {
        QTest::addColumn<QString>("body");
        QTest::newRow("paragraphs") << QStringLiteral("{{#rows Lista}}<p>{{Kolumna1}} {{Kolumna2}}</p>\n{{/rows}}");
        QTest::newRow("table rows") << QStringLiteral("<table border=\"1\" cellpadding=\"2\" width=\"100%\"><thead><tr><th>Nr</th><th>Nazwa</th></tr></thead>"
                                                      "{{#rows Lista}}<tr><td>{{Kolumna1}}</td><td>{{Kolumna2}}</td></tr>\n{{/rows}}</table>");
        QTest::newRow("one block") << QStringLiteral("<p>{{#rows Lista}}{{Kolumna1}} {{Kolumna2}}<br/>{{/rows}}</p>");
    }
    void eachPageHoldsOnlyItsOwnLines() {
        QFETCH(QString, body);
        sql::Database d = freshRobot();
        d.transaction([&] {
            for (int i = 1; i <= 180; ++i)
                d.insert(QStringLiteral("Lista"), {{QStringLiteral("Kolumna1"), QStringLiteral("L%1").arg(i, 3, 10, QChar('0'))},
                                                   {QStringLiteral("Kolumna2"), QStringLiteral("Żółć %1 gęślą").arg(i)}});
        });
        const QString name = writeTemplate(QStringLiteral("Wiersze"), QStringLiteral("@font 12\n") + body);
        const Report r{name, QStringLiteral("Wiersze"), {}, {}};
        const auto printout = own().render(r, d);
        const int n = printout->pageCount();
        QVERIFY2(n >= 4, qPrintable(QString::number(n)));
        const QStringList laidOut = printout->pagesText();
        own().toPdf(r, d, QStringLiteral("C:\\Tavrel\\wiersze.pdf"));
        const QStringList pages = pdfPages(fx.program() + QStringLiteral("/wiersze.pdf"));
        if (pages.isEmpty()) QSKIP("pdftotext is not installed");
        QCOMPARE(pages.size(), n);
        const QString all = pages.join(u'\n');
        for (int i = 1; i <= 180; ++i) {
            const QString line = QStringLiteral("L%1").arg(i, 3, 10, QChar('0'));
            QCOMPARE(all.count(line), 1);
            int page = -1;
            for (int k = 0; k < n; ++k)
                if (laidOut[k].contains(line)) page = k;
            QVERIFY2(page >= 0, qPrintable(line));
            QVERIFY2(pages[page].contains(line), qPrintable(line + QStringLiteral(" not on page ") + QString::number(page + 1)));
            QCOMPARE(all.count(QStringLiteral("Żółć %1 gęślą").arg(i)), 1);
        }
        // The repeated heading of a table is on every page, once.
        if (body.contains(QStringLiteral("<thead>")))
            for (const QString& p : pages) QCOMPARE(p.count(QStringLiteral("Nazwa")), 1);
    }

    void listPrintoutPagesAndFooters() {
        const QString folder = sourceReports();
        QVERIFY2(!folder.isEmpty(), "reports/Lista.rpt not found");
        sql::Database d = freshRobot();
        fillList(d, 150);
        const auto p = Reports(folder).render({QStringLiteral("Lista"), QStringLiteral("Wykaz gospodarstw"), {}, {}}, d);
        const int n = p->pageCount();
        QVERIFY2(n >= 3, qPrintable(QString::number(n)));
        QCOMPARE(p->pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(p->pageLayout().pageSize().id(), QPageSize::A4);

        const QStringList pages = p->pagesText();
        QCOMPARE(pages.size(), n);
        const QString all = pages.join(u'\n');
        for (const QString& s : {QStringLiteral("Powiatowy Inspektorat Weterynarii w Łodzi"), QStringLiteral("ul. Źródlana 7"),
                                 QStringLiteral("Okres: 01.03.2024 - 31.03.2024"), QStringLiteral("Wykaz gospodarstw"),
                                 QStringLiteral("Właściciel"), QStringLiteral("Miejscowość"), Polish,
                                 QStringLiteral("PL0000000150"), QStringLiteral("<b>&amp; nie znacznik</b>")})
            QVERIFY2(all.contains(s), qPrintable(s));
        QVERIFY(pages.first().contains(QStringLiteral("Powiatowy Inspektorat")));
        QVERIFY(pages.first().contains(QStringLiteral("PL0000000001")));
        QVERIFY(pages.last().contains(QStringLiteral("PL0000000150")));
        QVERIFY(!pages.first().contains(QStringLiteral("PL0000000150")));
        for (int i = 1; i <= n; ++i) {
            QCOMPARE(p->footer(i), QStringLiteral("Strona %1 z %2").arg(i).arg(n));
            QVERIFY(pages[i - 1].contains(QStringLiteral("Strona %1 z %2").arg(i).arg(n)));
        }
        // The document itself: the ordinal numbers run on and the values are text.
        const QString plain = p->document()->toPlainText();
        QVERIFY(plain.contains(QStringLiteral("150")));
        QVERIFY(plain.contains(QStringLiteral("<b>&amp; nie znacznik</b>")));
    }

    void listPrintoutAsPdf() {
        const QString folder = sourceReports();
        QVERIFY(!folder.isEmpty());
        sql::Database d = freshRobot();
        fillList(d, 150);
        const Report r{QStringLiteral("Lista"), QStringLiteral("Wykaz gospodarstw"), {}, {}};
        const int n = Reports(folder).render(r, d)->pageCount();
        const QString pdf = fx.program() + QStringLiteral("/Lista.pdf");
        Reports(folder).toPdf(r, d, QStringLiteral("C:\\Tavrel\\Lista.pdf"));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5).startsWith("%PDF"));
        f.close();

        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty()) QSKIP("pdftotext is not installed");
        QProcess proc;
        proc.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(proc.waitForFinished(30000));
        QCOMPARE(proc.exitCode(), 0);
        const QString text = QString::fromUtf8(proc.readAllStandardOutput());
        QStringList pages = text.split(u'\f');
        if (pages.last().trimmed().isEmpty()) pages.removeLast();
        QCOMPARE(pages.size(), n);
        for (int i = 1; i <= n; ++i)
            QVERIFY2(pages[i - 1].contains(QStringLiteral("Strona %1 z %2").arg(i).arg(n)), qPrintable(pages[i - 1].right(200)));
        for (const QString& s : {QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"),
                                 QStringLiteral("Weterynarii w Łodzi"), QStringLiteral("Źródlana"), QStringLiteral("Śmiałów")})
            QVERIFY2(pages.first().simplified().contains(s), qPrintable(s));  // a cell may wrap it
    }

    void landscapeAndFontFromTheTemplate() {
        sql::Database d = freshRobot();
        const QString name = writeTemplate(QStringLiteral("Poziomo"), QStringLiteral("# lying\n@page landscape\n@font 8\n\n<p>{{@title}}</p>\n"));
        const auto p = own().render({name, QStringLiteral("Tytuł"), {}, {}}, d);
        QCOMPARE(p->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(p->document()->defaultFont().pointSizeF(), 8.0);
        QCOMPARE(p->pageCount(), 1);
        QCOMPARE(p->pagesText(), QStringList{QStringLiteral("Tytuł\nStrona 1 z 1\n")});
        own().toPdf({name, QStringLiteral("Tytuł"), {}, {}}, d, fx.program() + QStringLiteral("/poziomo.pdf"));
        QFile f(fx.program() + QStringLiteral("/poziomo.pdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The page is A4 lying: 842 x 595 points.
        const auto m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]")).match(QString::fromLatin1(bytes));
        QVERIFY(m.hasMatch());
        QCOMPARE(qRound(m.captured(1).toDouble()), 842);
        QCOMPARE(qRound(m.captured(2).toDouble()), 595);
    }

    void valuesByColumnKindSelectionAndOrder() {
        sql::Database d = freshRobot();  // OGOLNE stays empty: its fields print empty
        d.createTable({QStringLiteral("Wyniki"),
                       {{QStringLiteral("Nazwa"), sql::Typ::Text, 50},
                        {QStringLiteral("Data"), sql::Typ::Date},
                        {QStringLiteral("Kwota"), sql::Typ::Currency},
                        {QStringLiteral("Wynik"), sql::Typ::Double},
                        {QStringLiteral("Waga"), sql::Typ::Single},
                        {QStringLiteral("Sztuk"), sql::Typ::Long},
                        {QStringLiteral("Dodatni"), sql::Typ::Boolean},
                        {QStringLiteral("Uwagi"), sql::Typ::Memo}}});
        auto add = [&](const QString& nazwa, const QVariant& data, double kwota, double wynik, float waga, int sztuk,
                       bool dodatni, const QVariant& uwagi) {
            d.insert(QStringLiteral("Wyniki"), {{QStringLiteral("Nazwa"), nazwa}, {QStringLiteral("Data"), data},
                                                {QStringLiteral("Kwota"), kwota}, {QStringLiteral("Wynik"), wynik},
                                                {QStringLiteral("Waga"), waga}, {QStringLiteral("Sztuk"), sztuk},
                                                {QStringLiteral("Dodatni"), dodatni}, {QStringLiteral("Uwagi"), uwagi}});
        };
        add(QStringLiteral("Żabno"), QDate(2024, 3, 5), 12.5, 1.25, 0.1f, 7, true, QStringLiteral("a < b & c\ndruga linia"));
        add(QStringLiteral("Adamów"), QDateTime(QDate(2024, 12, 31), QTime(8, 30)), 1000, 2, 3.5f, 0, false, QVariant());
        add(QStringLiteral("Ćmielów"), QVariant(), 5, -0.5, 1, 1, false, QStringLiteral("mało"));
        const QString name = writeTemplate(
            QStringLiteral("Formaty"),
            QStringLiteral("<p>[{{Naglowek1}}]</p>\n{{#rows Wyniki order Nazwa}}<p>{{@lp}}|{{Nazwa}}|{{Data}}|{{Kwota}}|{{Wynik}}|"
                           "{{Waga}}|{{Sztuk}}|{{Dodatni}}|{{Uwagi}}|{{naglowek2}}</p>\n{{/rows}}"));
        auto lines = [&](const Report& r) {
            QStringList l;
            for (const QString& line : own().render(r, d)->document()->toPlainText().split(u'\n'))
                if (!line.trimmed().isEmpty()) l << line.trimmed();
            return l;
        };
        QCOMPARE(lines({name, {}, {}, {}}),
                 (QStringList{QStringLiteral("[]"),
                              QStringLiteral("1|Adamów|31.12.2024 08:30:00|1000,00|2|3,5|0|Nie||"),
                              QStringLiteral("2|Ćmielów||5,00|-0,5|1|1|Nie|mało|"),
                              QStringLiteral("3|Żabno|05.03.2024|12,50|1,25|0,1|7|Tak|a < b & c"),
                              QStringLiteral("druga linia|")}));
        // The selection with its value as a parameter; dates in the program's format.
        UstawFormatDaty(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(lines({name, {}, QStringLiteral("Kwota > ? AND Nazwa <> ?"), {10, QStringLiteral("x')--")}}),
                 (QStringList{QStringLiteral("[]"),
                              QStringLiteral("1|Adamów|2024-12-31 08:30:00|1000,00|2|3,5|0|Nie||"),
                              QStringLiteral("2|Żabno|2024-03-05|12,50|1,25|0,1|7|Tak|a < b & c"),
                              QStringLiteral("druga linia|")}));
        // Header lines come from the first row of OGOLNE.
        headers(d, {QStringLiteral("Pierwszy"), QStringLiteral("Drugi")});
        headers(d, {QStringLiteral("Inny")});
        const QStringList l = lines({name, {}, QStringLiteral("Nazwa = ?"), {QStringLiteral("ŻABNO")}});
        QCOMPARE(l.value(0), QStringLiteral("[Pierwszy]"));
        QVERIFY(l.value(1).endsWith(QStringLiteral("|Tak|a < b & c")));
        QCOMPARE(l.value(2), QStringLiteral("druga linia|Drugi"));
    }

    // A group prints only with a value: a label, a unit or a separator never stands alone, a
    // pair with one value keeps its separator (values by position), and a group naming its
    // columns prints whole or not at all by them. A join prints its separator only between
    // two values that are there, and with "once" a value's words that the text before it
    // already carries once. A masked box left empty prints empty. Blank values count as
    // empty; "Nie" and 0 are values.
    void groupsLeaveOutEmptyValues_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QVariantList>("values");  // Kolumna1..Kolumna4 of one row, then Naglowek1
        QTest::addColumn<QString>("printed");
        const QString para = QStringLiteral("[{{#if}}{{Kolumna1}} / {{Kolumna2}}{{/if}}]");
        QTest::newRow("pair, both") << para << QVariantList{"a", "b"} << "[a / b]";
        QTest::newRow("pair, first") << para << QVariantList{"a", {}} << "[a / ]";
        QTest::newRow("pair, second") << para << QVariantList{{}, "b"} << "[ / b]";
        QTest::newRow("pair, none") << para << QVariantList{{}, {}} << "[]";
        QTest::newRow("pair, blanks") << para << QVariantList{" ", ""} << "[]";
        const QString etykiety = QStringLiteral("[{{#if}}tel. {{Kolumna1}}{{/if}}{{#if}} faks {{Kolumna2}}{{/if}}]");
        QTest::newRow("labels, both") << etykiety << QVariantList{"1", "2"} << "[tel. 1 faks 2]";
        QTest::newRow("labels, one") << etykiety << QVariantList{{}, "2"} << "[ faks 2]";
        QTest::newRow("labels, none") << etykiety << QVariantList{{}, {}} << "[]";
        const QString stopnie = QStringLiteral(
            "[{{#if}}({{#if}}{{#if}}{{Kolumna1}}°{{/if}}{{#if}} {{Kolumna2}}'{{/if}} N{{/if}}, "
            "{{#if}}{{#if}}{{Kolumna3}}°{{/if}}{{#if}} {{Kolumna4}}'{{/if}} E{{/if}}){{/if}}]");
        QTest::newRow("nested, all") << stopnie << QVariantList{"52", "10", "21", "5"} << "[(52° 10' N, 21° 5' E)]";
        QTest::newRow("nested, some") << stopnie << QVariantList{"52", {}, {}, "5"} << "[(52° N, 5' E)]";
        QTest::newRow("nested, none") << stopnie << QVariantList{{}, {}, {}, {}} << "[]";
        const QString linia = QStringLiteral("[{{#if Kolumna3}}{{Kolumna1}} km ({{Kolumna2}}) = {{Kolumna3}}{{/if}}]");
        QTest::newRow("named, with its value") << linia << QVariantList{"0", {}, "12,00"} << "[0 km () = 12,00]";
        QTest::newRow("named, without it") << linia << QVariantList{"0", "x", {}} << "[]";
        QTest::newRow("named, a header line") << QStringLiteral("[{{#if Naglowek1}}n: {{Naglowek1}}{{/if}}]")
                                              << QVariantList{{}, {}, {}, {}, "PIW"} << "[n: PIW]";
        QTest::newRow("ordinal is a value") << QStringLiteral("[{{#if}}{{@lp}}.{{/if}}]") << QVariantList{} << "[1.]";
        const QString laczenie = QStringLiteral("[{{#join \" / \"}}{{Kolumna1}}{{Kolumna2}}{{/join}}]");
        QTest::newRow("join, both") << laczenie << QVariantList{"Nie", "strefa"} << "[Nie / strefa]";
        QTest::newRow("join, first") << laczenie << QVariantList{"Nie", {}} << "[Nie]";
        QTest::newRow("join, second") << laczenie << QVariantList{{}, "strefa"} << "[strefa]";
        QTest::newRow("join, none") << laczenie << QVariantList{{}, {}} << "[]";
        QTest::newRow("join, blanks") << laczenie << QVariantList{" ", ""} << "[]";
        QTest::newRow("join, the default separator") << QStringLiteral("[{{#join}}{{Kolumna1}}{{Kolumna2}}{{Kolumna3}}{{/join}}]")
                                                     << QVariantList{"a", {}, "c"} << "[a, c]";
        const QString zGrupa = QStringLiteral("[{{#join \", \"}}{{Kolumna1}}{{#if}}gmina {{Kolumna2}}{{/if}}{{/join}}]");
        QTest::newRow("join of a group, both") << zGrupa << QVariantList{"Borki", "Zgierz"} << "[Borki, gmina Zgierz]";
        QTest::newRow("join of a group, the group") << zGrupa << QVariantList{{}, "Zgierz"} << "[gmina Zgierz]";
        QTest::newRow("join of a group, the field") << zGrupa << QVariantList{"Borki", {}} << "[Borki]";
        const QString wiek = QStringLiteral("[{{#join \" / \"}}{{#join \",\"}}{{Kolumna1}}{{Kolumna2}}{{/join}}{{Kolumna3}}{{/join}}]");
        QTest::newRow("joins nested, years and months") << wiek << QVariantList{"2", "6", "samiec"} << "[2,6 / samiec]";
        QTest::newRow("joins nested, no months") << wiek << QVariantList{"2", {}, "samiec"} << "[2 / samiec]";
        QTest::newRow("joins nested, no age") << wiek << QVariantList{{}, {}, "samiec"} << "[samiec]";
        const QString raz = QStringLiteral("[{{#join \" \" once}}{{Kolumna1}}{{Kolumna2}}{{#if}}: {{Kolumna3}}{{/if}}{{/join}}]");
        QTest::newRow("once, words of both fields") << raz << QVariantList{"Badanie bydła", "Badanie na brucelozę", "na brucelozę 3 szt."}
                                                    << "[Badanie bydła na brucelozę: 3 szt.]";
        QTest::newRow("once, a count in the text") << raz << QVariantList{"4", " w kierunku ChA 4 szt."} << "[4 szt.]";
        QTest::newRow("once, another count stays") << raz << QVariantList{"4", " w kierunku ChA 5 szt."}
                                                   << "[4 w kierunku ChA 5 szt.]";
        QTest::newRow("once, different words stay") << raz << QVariantList{"Badanie świń", "na ChA", "2 szt."}
                                                    << "[Badanie świń na ChA: 2 szt.]";
        QTest::newRow("once, the text after a sign") << raz << QVariantList{"Badanie bydła", {}, "na gruźlicę 5 szt."}
                                                     << "[Badanie bydła: na gruźlicę 5 szt.]";
        const QString godzina = QStringLiteral("[{{Kolumna1}}{{#if}} godz. {{Kolumna2}}{{/if}}]");
        QTest::newRow("mask left empty") << godzina << QVariantList{"18.12.2026", "__:__"} << "[18.12.2026]";
        QTest::newRow("mask of a code left empty") << QStringLiteral("[{{Kolumna1}}]") << QVariantList{"__-___"} << "[]";
        QTest::newRow("hour typed") << godzina << QVariantList{"18.12.2026", "09:30"} << "[18.12.2026 godz. 09:30]";
        QTest::newRow("underscore in a text") << QStringLiteral("[{{Kolumna1}}]") << QVariantList{"nr_1"} << "[nr_1]";
    }
    void groupsLeaveOutEmptyValues() {
        QFETCH(QString, body);
        QFETCH(QVariantList, values);
        QFETCH(QString, printed);
        sql::Database d = freshRobot();
        headers(d, {values.value(4).toString()});
        QVariantMap row;
        for (int i = 0; i < 4; ++i) row.insert(QStringLiteral("Kolumna%1").arg(i + 1), values.value(i));
        d.insert(QStringLiteral("Lista"), row);
        const QString name =
            writeTemplate(QStringLiteral("Grupy"), QStringLiteral("{{#rows Lista}}<p>") + body + QStringLiteral("</p>{{/rows}}"));
        QCOMPARE(own().render({name, {}, {}, {}}, d)->document()->toPlainText().trimmed(), printed);
        // Outside a section, over the header line.
        if (body.contains(QLatin1String("Naglowek1"))) {
            writeTemplate(name, QStringLiteral("<p>") + body + QStringLiteral("</p>"));
            QCOMPARE(own().render({name, {}, {}, {}}, d)->document()->toPlainText().trimmed(), printed);
        }
    }

    // A field marked as money prints two decimals, from a number or from a text holding one;
    // a text that is no number and a rate printed unmarked stay as they are.
    void moneyFieldsHaveTwoDecimals() {
        sql::Database d = freshRobot();
        d.createTable({QStringLiteral("Kwoty"),
                       {{QStringLiteral("Razem"), sql::Typ::Double},
                        {QStringLiteral("Uslugi"), sql::Typ::Text, 20},
                        {QStringLiteral("Stawka"), sql::Typ::Text, 20}}});
        d.insert(QStringLiteral("Kwoty"), {{QStringLiteral("Razem"), 23.4}, {QStringLiteral("Uslugi"), QStringLiteral("34")},
                                           {QStringLiteral("Stawka"), QStringLiteral("2*5,304")}});
        d.insert(QStringLiteral("Kwoty"), {{QStringLiteral("Razem"), QVariant()}, {QStringLiteral("Uslugi"), QStringLiteral("-")},
                                           {QStringLiteral("Stawka"), QStringLiteral("0,5214")}});
        const QString name = writeTemplate(
            QStringLiteral("Kwoty"),
            QStringLiteral("{{#rows Kwoty}}<p>{{Razem:kwota}}|{{Uslugi:kwota}}|{{Stawka}}|{{Razem}}</p>\n{{/rows}}"));
        QStringList l;
        for (const QString& line : own().render({name, {}, {}, {}}, d)->document()->toPlainText().split(u'\n'))
            if (!line.trimmed().isEmpty()) l << line.trimmed();
        QCOMPARE(l, (QStringList{QStringLiteral("23,40|34,00|2*5,304|23,4"), QStringLiteral("|-|0,5214|")}));
    }

    // A narrow column widens to its longest word or number rather than breaking it: a
    // four-digit ordinal and a heading keep to one line each.
    void wordsNeverBreakInside() {
        sql::Database d = freshRobot();
        const QString name = writeTemplate(
            QStringLiteral("Waskie"),
            QStringLiteral("<table border=\"1\" width=\"100%\"><tr><th width=\"1%\">Próbek</th><th>Żyrardów</th></tr>"
                           "<tr><td width=\"1%\">1100</td><td>x</td></tr></table>"));
        const auto p = own().render({name, {}, {}, {}}, d);
        int sprawdzone = 0;
        for (QTextBlock b = p->document()->begin(); b.isValid(); b = b.next()) {
            const QString t = b.text().trimmed();
            if (t != QStringLiteral("Próbek") && t != QStringLiteral("1100")) continue;
            QCOMPARE(b.layout()->lineCount(), 1);
            ++sprawdzone;
        }
        QCOMPARE(sprawdzone, 2);  // table cells' blocks come in the document's order
    }

    // A word longer than its column (a pasted link or code of 100 or 400 letters, with no
    // blank to break at) breaks after any letter inside its column: every letter printed
    // once, in order, within the page (the PDF's words too), the other columns as wide as
    // with a word of ordinary length and the next table's columns as they were; in a
    // paragraph it breaks at the page's edge.
    void aLongWordBreaksInsideItsColumn_data() {
        QTest::addColumn<int>("letters");
        QTest::newRow("400 letters") << 400;
        QTest::newRow("100 letters") << 100;
    }
    void aLongWordBreaksInsideItsColumn() {
        QFETCH(int, letters);
        const QString word = QStringLiteral("zażółćgęśląjaźńqwx").repeated(30).left(letters);
        sql::Database d = freshRobot();
        d.createTable({QStringLiteral("Wpis"), {{QStringLiteral("Tekst"), sql::Typ::Memo}}});
        QString counts = QStringLiteral("<tr><td></td>"), heads = QStringLiteral("<tr><td>podatne</td>");
        for (const char* kind : {"bydło", "świnie", "owce", "kozy", "drób", "koniowate", "akwakultura", "dzikie", "pszczoły"}) {
            counts += QStringLiteral("<td>%1</td>").arg(QString::fromUtf8(kind));
            heads += QStringLiteral("<td>12</td>");
        }
        const QString name = writeTemplate(
            QStringLiteral("DlugieSlowo"),
            QStringLiteral("@font 9\n{{#rows Wpis}}<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                           "style=\"border-collapse:collapse\"><tr><td width=\"30%\">Informacje dodatkowe o ognisku</td>"
                           "<td>{{Tekst}}</td><td width=\"20%\">Uwagi lekarza weterynarii</td></tr></table>"
                           "<p>Liczba zwierząt</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
                           "style=\"border-collapse:collapse\">") +
                counts + QStringLiteral("</tr>") + heads + QStringLiteral("</tr></table><p>{{Tekst}}</p>{{/rows}}"));
        // Each column's left edge in each table, from its first row's cells.
        const auto edges = [](Printout& p) {
            QTextDocument* doc = p.document();
            QList<QList<double>> out;
            for (QTextFrame* f : doc->rootFrame()->childFrames())
                if (auto* t = qobject_cast<QTextTable*>(f)) {
                    out.append(QList<double>{});
                    for (int c = 0; c < t->columns(); ++c)
                        out.last() << doc->documentLayout()->blockBoundingRect(doc->findBlock(t->cellAt(0, c).firstPosition())).left();
                }
            return out;
        };
        // The PDF's words within the page's width.
        const auto pdfWords = [&](const QString& file) {
            own().toPdf({name, {}, {}, {}}, d, QStringLiteral("C:\\Tavrel\\") + file);
            return test::SlowaNaSzerokosciStrony(fx.program() + u'/' + file, own().render({name, {}, {}, {}}, d)->pageLayout());
        };
        d.insert(QStringLiteral("Wpis"), {{QStringLiteral("Tekst"), QStringLiteral("zwykły")}});
        const QList<QList<double>> ordinary = edges(*own().render({name, {}, {}, {}}, d));
        const auto templateWords = pdfWords(QStringLiteral("zwykle.pdf"));
        d.exec(QStringLiteral("UPDATE Wpis SET Tekst = ?"), {word});
        const auto p = own().render({name, {}, {}, {}}, d);
        QVERIFY2(test::TabelePozaStrona(*p).isEmpty(), qPrintable(test::TabelePozaStrona(*p).join(u';')));
        const QList<QList<double>> now = edges(*p);
        QCOMPARE(now.size(), 2);
        for (int t = 0; t < 2; ++t)
            for (int c = 0; c < now[t].size(); ++c)
                if (t > 0 || c != 1)
                    QVERIFY2(std::abs(now[t][c] - ordinary[t][c]) < 1,
                             qPrintable(QStringLiteral("table %1, column %2 at %3, else at %4").arg(t + 1).arg(c + 1).arg(now[t][c]).arg(ordinary[t][c])));
        // The word's lines: inside its column in the table, inside the page in the paragraph.
        QTextDocument* doc = p->document();
        int blocks = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (b.text().size() < letters) continue;
            ++blocks;
            const bool inTable = QTextCursor(b).currentTable() != nullptr;
            const double right = inTable ? now[0][2] : doc->pageSize().width();
            const QRectF r = doc->documentLayout()->blockBoundingRect(b);
            QVERIFY(!inTable || b.layout()->lineCount() > 1);
            for (int i = 0; i < b.layout()->lineCount(); ++i) {
                const QTextLine l = b.layout()->lineAt(i);
                QVERIFY2(r.left() + l.x() + l.naturalTextWidth() <= right + 1,
                         qPrintable(QStringLiteral("line %1 to %2 past %3").arg(i + 1).arg(r.left() + l.x() + l.naturalTextWidth()).arg(right)));
            }
        }
        QCOMPARE(blocks, 2);
        QCOMPARE(p->pagesText().join(QString()).count(word), 2);
        // The PDF: the word's pieces (the words the template does not print itself) all
        // within the page's width, each letter once.
        const auto words = pdfWords(QStringLiteral("dlugie.pdf"));
        if (!words || !templateWords) QSKIP("pdftotext is not installed");
        qsizetype printed = 0;
        for (const QStringList& page : *words)
            for (const QString& w : page)
                if (!templateWords->value(0).contains(w) && word.contains(w)) printed += w.size();
        QCOMPARE(printed, 2 * qsizetype(letters));
    }

    // A row of three lines never breaks across a page: when it does not fit in what is left
    // of a page (two of its lines at most would stand there) it starts on the next one,
    // whether it is one of many rows, the first row under a repeated heading or the first row
    // of a table low on its page.
    void shortRowsNeverBreakAcrossPages_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("rows");
        QTest::newRow("many rows") << QString() << QString() << 70;
        QTest::newRow("under a heading") << QString() << QStringLiteral("<thead><tr><th>Nr</th><th>Opis</th></tr></thead>") << 70;
        // Many pages: every row that would cross a page's foot moves, however far down.
        QTest::newRow("a long table") << QString() << QStringLiteral("<thead><tr><th>Nr</th><th>Opis</th></tr></thead>") << 900;
        for (int lines : {46, 47, 48, 49})  // a paragraph that leaves little of the first page
            QTest::newRow(qPrintable(QStringLiteral("first row after %1 lines").arg(lines)))
                << QStringLiteral("<p>") + QStringLiteral("Akapit<br/>").repeated(lines) + QStringLiteral("</p>") << QString() << 3;
    }
    void shortRowsNeverBreakAcrossPages() {
        QFETCH(QString, before);
        QFETCH(QString, heading);
        QFETCH(int, rows);
        sql::Database d = freshRobot();
        d.transaction([&] {
            for (int i = 1; i <= rows; ++i)
                d.insert(QStringLiteral("Lista"), {{QStringLiteral("Kolumna1"), QStringLiteral("W%1").arg(i, 3, 10, QChar('0'))},
                                                   {QStringLiteral("Kolumna2"), QStringLiteral("pierwsza %1\ndruga %1\ntrzecia %1").arg(i)}});
        });
        const QString name = writeTemplate(
            QStringLiteral("Wiersze3"), QStringLiteral("@font 12\n") + before +
                                            QStringLiteral("<table border=\"1\" cellpadding=\"2\" width=\"100%\">") + heading +
                                            QStringLiteral("{{#rows Lista}}<tr><td>{{Kolumna1}}</td><td>{{Kolumna2}}</td></tr>\n{{/rows}}</table>"));
        const auto p = own().render({name, {}, {}, {}}, d);
        const QStringList pages = p->pagesText();
        auto pageOf = [&](const QString& s) {
            int found = -1;
            for (int k = 0; k < pages.size(); ++k)
                if (pages[k].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(s))))) {
                    if (found >= 0) return -2;  // on two pages
                    found = k;
                }
            return found;
        };
        for (int i = 1; i <= rows; ++i) {
            const int page = pageOf(QStringLiteral("W%1").arg(i, 3, 10, QChar('0')));
            QVERIFY2(page >= 0, qPrintable(QString::number(i)));
            for (const char* line : {"pierwsza", "druga", "trzecia"})
                QVERIFY2(pageOf(QStringLiteral("%1 %2").arg(QLatin1String(line)).arg(i)) == page,
                         qPrintable(QStringLiteral("wiersz %1 (%2) nie na stronie %3").arg(i).arg(QLatin1String(line)).arg(page + 1)));
        }
        // The repeated heading stands once on every page of the PDF.
        if (heading.isEmpty()) return;
        const QStringList pdf = pdfOf(name, d);
        if (pdf.isEmpty()) QSKIP("pdftotext is not installed");
        QCOMPARE(pdf.size(), pages.size());
        for (const QString& s : pdf) QCOMPARE(s.count(QStringLiteral("Opis")), 1);
    }

    // The signatures marked "{{@keep}}" under a table never stand alone on a page: however
    // many rows the table has, the page that holds the signatures (both their lines) holds
    // the table's last row too.
    void signaturesKeepWithTheTable() {
        for (int rows = 30; rows <= 44; ++rows) {
            sql::Database d = freshRobot();
            d.transaction([&] {
                for (int i = 1; i <= rows; ++i)
                    d.insert(QStringLiteral("Lista"), {{QStringLiteral("Kolumna1"), QStringLiteral("W%1").arg(i, 3, 10, QChar('0'))},
                                                       {QStringLiteral("Kolumna2"), QStringLiteral("opis")}});
            });
            const QString name = writeTemplate(
                QStringLiteral("Podpisy"),
                QStringLiteral("@font 12\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" style=\"border-collapse:collapse\">"
                               "{{#rows Lista}}<tr><td>{{Kolumna1}}</td><td>{{Kolumna2}}</td></tr>\n{{/rows}}</table>\n<p>&nbsp;</p>\n"
                               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"50%\">{{@keep}}Podpis osoby"
                               "<br/><br/>.........</td><td width=\"50%\">Pieczęć lekarza<br/><br/>:::::::::</td></tr></table>"));
            const QStringList pages = own().render({name, {}, {}, {}}, d)->pagesText();
            const QString last = QStringLiteral("W%1").arg(rows, 3, 10, QChar('0'));
            int podpis = -1;
            for (int k = 0; k < pages.size(); ++k)
                if (pages[k].contains(QLatin1String("Podpis osoby"))) podpis = k;
            QVERIFY2(podpis >= 0, qPrintable(QString::number(rows)));
            QVERIFY2(pages[podpis].contains(last) && pages[podpis].contains(QLatin1String(".........")) &&
                         pages[podpis].contains(QLatin1String(":::::::::")),
                     qPrintable(QStringLiteral("%1 wierszy: %2").arg(rows).arg(pages[podpis])));
            // every row printed once
            QCOMPARE(pages.join(u'\n').count(QRegularExpression(QStringLiteral("\\bW\\d{3}\\b"))), rows);
        }
    }

    // Ruled tables (cells' borders collapsed into one line) over several pages: every line
    // of text stands once, on the page it is laid out on, the text between two tables too,
    // and the lines are painted on every page the table reaches.
    void ruledTablesOverPages() {
        const QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                                             "style=\"border-collapse:collapse\"><thead><tr><th width=\"20%\">Lp.</th>"
                                             "<th>Nazwa</th></tr></thead>");
        QString html = QStringLiteral("<p>Wstęp</p>") + table;
        for (int i = 1; i <= 60; ++i) html += QStringLiteral("<tr><td>A%1</td><td>pierwsza</td></tr>").arg(i);
        html += QStringLiteral("</table><p><b>Zwierzęta, od których pobrano próby</b></p>") + table;
        for (int i = 1; i <= 60; ++i) html += QStringLiteral("<tr><td>B%1</td><td>druga</td></tr>").arg(i);
        html += QStringLiteral("</table>");
        Printout p(html, QPageLayout::Portrait, 10);
        const QStringList pages = p.pagesText();
        QVERIFY(pages.size() >= 3);
        const QString all = pages.join(u'\n');
        QCOMPARE(all.count(QStringLiteral("Zwierzęta, od których pobrano próby")), 1);
        for (int i = 1; i <= 60; ++i) {
            QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\bA%1\\b").arg(i))), 1);
            QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\bB%1\\b").arg(i))), 1);
        }
        const QString pdf = fx.program() + QStringLiteral("/ruled.pdf");
        {
            QPdfWriter w(pdf);
            w.setResolution(1200);
            p.paint(&w);
        }
        const QStringList printed = pdfPages(pdf);
        if (printed.isEmpty()) QSKIP("pdftotext is not installed");
        QCOMPARE(printed.size(), pages.size());
        for (int k = 0; k < pages.size(); ++k) {
            for (const QString& line : pages[k].split(u'\n', Qt::SkipEmptyParts))
                QVERIFY2(printed[k].simplified().contains(line.simplified()), qPrintable(QStringLiteral("%1 (strona %2)").arg(line).arg(k + 1)));
        }
    }

    // A ruled table is laid out without collapsed borders (the costly part of a long
    // printout), yet every line of its text stands where the collapsed layout puts it: on
    // the table's first page to the fraction, on the pages it continues on at most a layout
    // pixel (1/300 in) higher, with the same lines and the same pages.
    void ruledTablesKeepTheirPlaces() {
        QString html = QStringLiteral("<p>Wstęp</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                                      "style=\"border-collapse:collapse\"><thead><tr><th width=\"10%\">Lp.</th>"
                                      "<th width=\"30%\">Nazwa</th><th>Uwagi</th></tr></thead>");
        for (int i = 1; i <= 150; ++i)
            html += QStringLiteral("<tr><td align=\"right\">%1</td><td>Żółć %1</td><td>%2</td></tr>")
                        .arg(i)
                        .arg(i % 7 ? QStringLiteral("krótko") : QStringLiteral("dłuższa uwaga, która zajmuje w kolumnie dwa wiersze albo i trzy"));
        html += QStringLiteral("</table><p>Koniec</p>");
        Printout p(html, QPageLayout::Portrait, 10);
        QTextDocument* doc = p.document();
        // The same document as the collapsed borders lay it out.
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(300 / 0.0254));
        device.setDotsPerMeterY(qRound(300 / 0.0254));
        QTextDocument collapsed;
        collapsed.documentLayout()->setPaintDevice(&device);
        collapsed.setDefaultFont(doc->defaultFont());
        collapsed.setDocumentMargin(0);
        collapsed.setPageSize(doc->pageSize());
        collapsed.setDefaultTextOption(doc->defaultTextOption());
        collapsed.setHtml(html);
        QList<QTextTable*> tables;
        for (QTextFrame* f : doc->rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) tables << t;
        QCOMPARE(tables.size(), 1);
        QVERIFY(!tables.first()->format().borderCollapse());
        QCOMPARE(doc->blockCount(), collapsed.blockCount());
        QCOMPARE(p.pageCount(), collapsed.pageCount());
        int lines = 0;
        for (QTextBlock a = doc->begin(), b = collapsed.begin(); a.isValid(); a = a.next(), b = b.next()) {
            QCOMPARE(a.layout()->lineCount(), b.layout()->lineCount());
            const QRectF ra = doc->documentLayout()->blockBoundingRect(a), rb = collapsed.documentLayout()->blockBoundingRect(b);
            const double rise = rb.top() < doc->pageSize().height() ? 0 : 1;
            QVERIFY2(std::abs(ra.left() - rb.left()) < 0.01 && std::abs(ra.top() + rise - rb.top()) < 0.01 && std::abs(ra.width() - rb.width()) < 0.01,
                     qPrintable(QStringLiteral("%1: %2,%3 %4 instead of %5,%6 %7").arg(a.text()).arg(ra.left()).arg(ra.top()).arg(ra.width())
                                    .arg(rb.left()).arg(rb.top()).arg(rb.width())));
            lines += a.layout()->lineCount();
        }
        QVERIFY(lines > 450);
    }

    // A row taller than a page is the one row that breaks; it prints whole, over the pages.
    void rowTallerThanAPageBreaks() {
        sql::Database d = freshRobot();
        QStringList lines;
        for (int i = 1; i <= 120; ++i) lines << QStringLiteral("linia %1").arg(i);
        d.createTable({QStringLiteral("Dlugie"), {{QStringLiteral("Nazwa"), sql::Typ::Text, 50}, {QStringLiteral("Tekst"), sql::Typ::Memo}}});
        d.insert(QStringLiteral("Dlugie"), {{QStringLiteral("Nazwa"), QStringLiteral("Krótki")}, {QStringLiteral("Tekst"), lines.join(u'\n')}});
        d.insert(QStringLiteral("Dlugie"), {{QStringLiteral("Nazwa"), QStringLiteral("Drugi")}, {QStringLiteral("Tekst"), QStringLiteral("x")}});
        const QString name = writeTemplate(QStringLiteral("Wysoki"),
                                           QStringLiteral("@font 12\n<p>Wstęp</p><table border=\"1\" width=\"100%\">{{#rows Dlugie}}<tr><td>{{Nazwa}}</td>"
                                                          "<td>{{Tekst}}</td></tr>{{/rows}}</table>"));
        const auto p = own().render({name, {}, {}, {}}, d);
        QVERIFY(p->pageCount() >= 2);
        const QString all = p->pagesText().join(u'\n');
        for (const QString& l : lines) QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(l))), 1);
        QVERIFY(p->pagesText().first().contains(QStringLiteral("Wstęp")));
    }

    // A row of 30 lines that does not fit in what is left of a page starts the next page whole
    // (under its repeated heading), wherever it would have crossed the page's foot: a row
    // never stands on two pages. Only a row taller than a page (80 lines) breaks across it,
    // the page filled to its foot, when enough of its lines stand on the page; with only a
    // few of them there it starts the next page. Every line prints once, in order, and the
    // table's edges close on both pages.
    void aRowBreaksAcrossAPage_data() {
        QTest::addColumn<int>("before");  // lines of text above the table
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("tall");  // the row's lines
        QTest::addColumn<bool>("breaks");
        const QString thead = QStringLiteral("<thead><tr><th>Nr</th><th>Opis</th></tr></thead>");
        QTest::newRow("mid page") << 20 << QString() << 30 << false;
        QTest::newRow("mid page under a heading") << 20 << thead << 30 << false;
        QTest::newRow("four lines left") << 44 << QString() << 30 << false;
        QTest::newRow("two lines left") << 46 << QString() << 30 << false;
        QTest::newRow("two lines left under a heading") << 45 << thead << 30 << false;
        QTest::newRow("taller than a page, mid page") << 20 << QString() << 80 << true;
        QTest::newRow("taller than a page, mid page under a heading") << 20 << thead << 80 << true;
        QTest::newRow("taller than a page, four lines left") << 44 << QString() << 80 << true;
        QTest::newRow("taller than a page, two lines left") << 46 << QString() << 80 << false;
    }
    void aRowBreaksAcrossAPage() {
        QFETCH(int, before);
        QFETCH(QString, heading);
        QFETCH(int, tall);
        QFETCH(bool, breaks);
        sql::Database d = freshRobot();
        QStringList lines;
        for (int i = 1; i <= tall; ++i) lines << QStringLiteral("linia %1").arg(i);
        d.createTable({QStringLiteral("Dlugie"), {{QStringLiteral("Nazwa"), sql::Typ::Text, 50}, {QStringLiteral("Tekst"), sql::Typ::Memo}}});
        d.insert(QStringLiteral("Dlugie"), {{QStringLiteral("Nazwa"), QStringLiteral("W1")}, {QStringLiteral("Tekst"), QStringLiteral("x")}});
        d.insert(QStringLiteral("Dlugie"), {{QStringLiteral("Nazwa"), QStringLiteral("W2")}, {QStringLiteral("Tekst"), lines.join(u'\n')}});
        d.insert(QStringLiteral("Dlugie"), {{QStringLiteral("Nazwa"), QStringLiteral("W3")}, {QStringLiteral("Tekst"), QStringLiteral("y")}});
        const QString name = writeTemplate(
            QStringLiteral("Lamany"),
            QStringLiteral("@font 12\n<p>") + QStringLiteral("Akapit<br/>").repeated(before) +
                QStringLiteral("</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                               "style=\"border-collapse:collapse\">") +
                heading + QStringLiteral("{{#rows Dlugie}}<tr><td>{{Nazwa}}</td><td>{{Tekst}}</td></tr>{{/rows}}</table>"));
        const auto p = own().render({name, {}, {}, {}}, d);
        const QStringList pages = p->pagesText();
        QVERIFY(pages.size() >= 2);
        auto pageOf = [&](const QString& l) {
            for (int k = 0; k < pages.size(); ++k)
                if (pages[k].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(l)))) return k;
            return -1;
        };
        const QString all = pages.join(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(lines[i]))), 1);
            if (i > 0) QVERIFY(pageOf(lines[i]) >= pageOf(lines[i - 1]));
        }
        QCOMPARE(pageOf(QStringLiteral("W1")), 0);
        if (breaks) {
            QVERIFY(std::count_if(lines.cbegin(), lines.cend(), [&](const QString& l) { return pageOf(l) == 0; }) >= 3);
            QVERIFY(pageOf(lines.last()) >= 1);
            QVERIFY2(test::ZapelnienieStron(*p).first() > 0.9, qPrintable(QString::number(test::ZapelnienieStron(*p).first())));
        } else {
            QCOMPARE(pageOf(QStringLiteral("W2")), 1);
            QCOMPARE(pageOf(lines.first()), 1);
        }
        const QStringList wady = test::ZamknieciaIKrawedzie(*p);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        // The heading stands on the row's last page of the PDF too, the row's last lines under it.
        if (heading.isEmpty()) return;
        const QStringList pdf = pdfOf(name, d);
        if (pdf.isEmpty()) QSKIP("pdftotext is not installed");
        const int last = pageOf(lines.last());
        QVERIFY(last >= 1);
        QVERIFY2(pdf.value(last).count(QStringLiteral("Opis")) == 1 && pdf[last].indexOf(QStringLiteral("Opis")) < pdf[last].indexOf(lines.last()),
                 qPrintable(pdf.value(last)));
    }

    // A ruled table over pages is closed on each: a row moved to the next page leaves the
    // row above it ending with its bottom edge where its cells end (not stretched to the
    // page's foot), and a row taller than a page breaks with its edges on both pages, closed
    // at the first one's foot and opened again under the repeated heading or at the top.
    void ruledTablesClosedOnEveryPage_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("tall");  // lines of the second row's text
        const QString thead = QStringLiteral("<thead><tr><th>Nr</th><th>Opis</th></tr></thead>");
        QTest::newRow("rows moved") << QString() << 70 << 3;
        QTest::newRow("rows moved under a heading") << thead << 70 << 3;
        QTest::newRow("a row taller than a page") << QString() << 3 << 120;
        QTest::newRow("a row taller than a page under a heading") << thead << 3 << 120;
    }
    void ruledTablesClosedOnEveryPage() {
        QFETCH(QString, heading);
        QFETCH(int, rows);
        QFETCH(int, tall);
        sql::Database d = freshRobot();
        d.createTable({QStringLiteral("Linie"), {{QStringLiteral("Nazwa"), sql::Typ::Text, 50}, {QStringLiteral("Tekst"), sql::Typ::Memo}}});
        d.transaction([&] {
            for (int i = 1; i <= rows; ++i) {
                QStringList text;
                for (int k = 1; k <= (i == 2 ? tall : 3); ++k) text << QStringLiteral("linia %1.%2").arg(i).arg(k);
                d.insert(QStringLiteral("Linie"), {{QStringLiteral("Nazwa"), QStringLiteral("W%1").arg(i, 3, 10, QChar('0'))},
                                                   {QStringLiteral("Tekst"), text.join(u'\n')}});
            }
        });
        const QString name = writeTemplate(
            QStringLiteral("Linie"), QStringLiteral("@font 12\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                                                    "style=\"border-collapse:collapse\">") +
                                         heading + QStringLiteral("{{#rows Linie}}<tr><td>{{Nazwa}}</td><td>{{Tekst}}</td></tr>\n{{/rows}}</table>"));
        const auto p = own().render({name, {}, {}, {}}, d);
        QVERIFY(p->pageCount() >= 2);
        const QStringList wady = test::ZamknieciaIKrawedzie(*p);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        // The first page's part ends with the lowest row's bottom edge: no upright line
        // reaches lower than the lowest line across, and that one stands just under text.
        const QTextDocument* doc = p->document();
        const double strona = doc->pageSize().height();
        double tekst = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QRectF r = doc->documentLayout()->blockBoundingRect(b);
            for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i) {
                const double dol = r.top() + b.layout()->lineAt(i).rect().bottom();
                if (dol < strona) tekst = std::max(tekst, dol);
            }
        }
        double poziomo = 0;
        for (const QRectF& l : p->ruleLines(1))
            if (l.width() > l.height()) poziomo = std::max(poziomo, l.bottom());
        QVERIFY2(poziomo > tekst && poziomo - tekst < (tall > 3 ? strona - tekst + 1 : 40),
                 qPrintable(QStringLiteral("edge at %1, text to %2, page %3").arg(poziomo).arg(tekst).arg(strona)));
    }

    // Headings whose longest words do not fit the page together print smaller (not below
    // 6 pt) instead of widening the table past the page; each word stays whole. A table that
    // fits keeps its headings' size.
    void headingsShrinkToFitThePage_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("too wide") << 9 << true;
        QTest::newRow("fits") << 3 << false;
    }
    void headingsShrinkToFitThePage() {
        QFETCH(int, columns);
        QFETCH(bool, shrinks);
        sql::Database d = freshRobot();
        const QStringList words{QStringLiteral("Zaszczepionych"), QStringLiteral("Przebadanych"), QStringLiteral("Gospodarstwach"),
                                QStringLiteral("Niezbadanych"), QStringLiteral("Wątpliwych"), QStringLiteral("Przekazanych"),
                                QStringLiteral("Uzupełnionych"), QStringLiteral("Zniszczonych"), QStringLiteral("Odnotowanych")};
        QString html = QStringLiteral("@font 12\n<table border=\"1\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
        for (int c = 0; c < columns; ++c) html += QStringLiteral("<th width=\"%1%\">%2</th>").arg(100 / columns).arg(words[c]);
        html += QStringLiteral("</tr></thead><tr>");
        for (int c = 0; c < columns; ++c) html += QStringLiteral("<td>%1</td>").arg(c + 1);
        html += QStringLiteral("</tr></table>");
        const auto p = own().render({writeTemplate(QStringLiteral("Naglowki"), html), {}, {}, {}}, d);
        QTextDocument* doc = p->document();
        auto* table = qobject_cast<QTextTable*>(doc->rootFrame()->childFrames().value(0));
        QVERIFY(table);
        const double width = doc->documentLayout()->frameBoundingRect(table).width();
        QVERIFY2(width <= doc->pageSize().width() + 2, qPrintable(QStringLiteral("%1 > %2").arg(width).arg(doc->pageSize().width())));
        for (int c = 0; c < columns; ++c) {
            const QTextBlock b = table->cellAt(0, c).firstCursorPosition().block();
            QCOMPARE(b.text(), words[c]);
            QCOMPARE(b.layout()->lineCount(), 1);
            const QTextCharFormat f = b.begin().fragment().charFormat();
            const double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 12.0;
            QVERIFY2(pt >= 6.0, qPrintable(QString::number(pt)));
            QCOMPARE(pt < 12.0, shrinks);
            // The data keep their size.
            const QTextCharFormat v = table->cellAt(1, c).firstCursorPosition().block().begin().fragment().charFormat();
            QVERIFY(!v.hasProperty(QTextFormat::FontPointSize) || v.fontPointSize() == 12.0);
        }
    }

    // A table whose values are too wide as well, once its headings are at the smallest size:
    // the whole table's text prints smaller (not below 6 pt), and the table, still one, fits.
    void valuesShrinkWhenHeadingsAreNotEnough() {
        QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
                                      "style=\"border-collapse:collapse\"><thead><tr>");
        constexpr int Columns = 16;
        for (int c = 0; c < Columns; ++c) html += QStringLiteral("<th>K%1</th>").arg(c);
        html += QStringLiteral("</tr></thead><tr>");
        for (int c = 0; c < Columns; ++c) html += QStringLiteral("<td align=\"right\">%1</td>").arg(1234567 + c);
        html += QStringLiteral("</tr></table>");
        Printout p(html, QPageLayout::Portrait, 10);
        QTextDocument* doc = p.document();
        QList<QTextTable*> tables;
        for (QTextFrame* f : doc->rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) tables << t;
        QCOMPARE(tables.size(), 1);
        QVERIFY2(test::TabelePozaStrona(p).isEmpty(), qPrintable(test::TabelePozaStrona(p).join(u';')));
        for (int c = 0; c < Columns; ++c) {
            const QTextBlock b = tables[0]->cellAt(1, c).firstCursorPosition().block();
            QCOMPARE(b.text(), QString::number(1234567 + c));
            QCOMPARE(b.layout()->lineCount(), 1);
            const QTextCharFormat f = b.begin().fragment().charFormat();
            QVERIFY(f.hasProperty(QTextFormat::FontPointSize));
            QVERIFY2(f.fontPointSize() < 10 && f.fontPointSize() >= 6, qPrintable(QString::number(f.fontPointSize())));
        }
    }

    // A table too wide even at 6 pt prints in parts, none wider than the page: the columns
    // heading the rows (those before the grouped headings, or the first) and as many groups
    // of columns as fit, then from a new page the row headings again with the next groups.
    // No column, heading or value is lost, each group stays in one part and each part
    // holds every row.
    void tooWideATablePrintsInParts_data() {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<bool>("shares");  // the columns given shares of the table's width
        QTest::newRow("groups under two row headings") << true << false;
        QTest::newRow("one heading row") << false << false;
        QTest::newRow("columns with shares") << true << true;
    }
    void tooWideATablePrintsInParts() {
        QFETCH(bool, grouped);
        QFETCH(bool, shares);
        constexpr int Groups = 5, InGroup = 8, Rows = 4;
        const QStringList words{QStringLiteral("Próbek"), QStringLiteral("Stad"), QStringLiteral("Zwierząt"), QStringLiteral("Dodatnich"),
                                QStringLiteral("Wątpliwych"), QStringLiteral("Ujemnych"), QStringLiteral("Innych"), QStringLiteral("Razem")};
        QString html = QStringLiteral("<p>Wstęp</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
                                      "style=\"border-collapse:collapse\"><thead><tr>");
        if (grouped) {
            html += QStringLiteral("<th rowspan=\"2\">PIW</th><th rowspan=\"2\">Powiat</th>");
            for (int g = 0; g < Groups; ++g) html += QStringLiteral("<th colspan=\"%1\">Grupa%2</th>").arg(InGroup).arg(g + 1);
            html += QStringLiteral("</tr><tr>");
        } else {
            html += QStringLiteral("<th>Lp.</th><th>Powiat</th>");
        }
        for (int g = 0; g < Groups; ++g)
            for (int c = 0; c < InGroup; ++c)
                html += QStringLiteral("<th%1>%2%3</th>").arg(shares ? QStringLiteral(" width=\"2%\"") : QString()).arg(words[c]).arg(g + 1);
        html += QStringLiteral("</tr></thead>");
        for (int r = 0; r < Rows; ++r) {
            html += QStringLiteral("<tr><td>%1</td><td>Kędzierzyńsko-kozielski</td>").arg(1401 + r);
            for (int g = 0; g < Groups; ++g)
                for (int c = 0; c < InGroup; ++c) html += QStringLiteral("<td align=\"right\">W%1.%2.%3</td>").arg(r).arg(g).arg(c);
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table><p>Koniec</p>");
        Printout p(html, QPageLayout::Portrait, 10);
        QVERIFY2(test::TabelePozaStrona(p).isEmpty(), qPrintable(test::TabelePozaStrona(p).join(u';')));
        QTextDocument* doc = p.document();
        QList<QTextTable*> parts;
        for (QTextFrame* f : doc->rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) parts << t;
        QVERIFY2(parts.size() >= 2, qPrintable(QString::number(parts.size())));
        auto text = [&](QTextTable* t, int r, int c) {
            QTextCursor k(doc);
            k.setPosition(t->cellAt(r, c).firstPosition());
            k.setPosition(t->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
            return k.selectedText();
        };
        const int headingRows = grouped ? 2 : 1;
        // The row headings: PIW and district before the groups, else the first column.
        const QStringList rowHeadings = grouped ? QStringList{QStringLiteral("PIW"), QStringLiteral("Powiat")} : QStringList{QStringLiteral("Lp.")};
        const int heads = int(rowHeadings.size());
        QStringList headings;  // the column headings of the parts, in order, the row headings left out
        int page = -1;
        for (QTextTable* t : parts) {
            QCOMPARE(t->rows(), headingRows + Rows);
            QCOMPARE(t->format().headerRowCount(), headingRows);
            for (int c = 0; c < heads; ++c) QCOMPARE(text(t, 0, c), rowHeadings[c]);
            for (int r = 0; r < Rows; ++r) QCOMPARE(text(t, headingRows + r, 0), QString::number(1401 + r));
            for (int c = heads; c < t->columns(); ++c) {
                headings << text(t, headingRows - 1, c);
                for (int r = 0; r < Rows; ++r) {
                    const QString v = text(t, headingRows + r, c);
                    QVERIFY2(v.startsWith(QStringLiteral("W%1.").arg(r)) || v == QStringLiteral("Kędzierzyńsko-kozielski"), qPrintable(v));
                }
            }
            // Each part as wide as the table was (the page): its columns fill it.
            const QTextBlock last = doc->findBlock(t->cellAt(headingRows, t->columns() - 1).firstPosition());
            QVERIFY2(doc->documentLayout()->blockBoundingRect(last).right() > 0.95 * doc->pageSize().width(),
                     qPrintable(QString::number(doc->documentLayout()->blockBoundingRect(last).right())));
            // Each part from a new page.
            const int starts = int(doc->documentLayout()->blockBoundingRect(doc->findBlock(t->firstPosition())).top() / doc->pageSize().height());
            QVERIFY(starts > page);
            page = starts;
            if (grouped) {
                // Whole groups: the caption over all its columns.
                for (int c = heads; c < t->columns(); c += InGroup) {
                    QCOMPARE(t->cellAt(0, c).columnSpan(), InGroup);
                    QCOMPARE(text(t, 0, c), QStringLiteral("Grupa") + text(t, 1, c).right(1));
                }
            }
        }
        QStringList all;
        if (!grouped) all << QStringLiteral("Powiat");
        for (int g = 0; g < Groups; ++g)
            for (int c = 0; c < InGroup; ++c) all << words[c] + QString::number(g + 1);
        QCOMPARE(headings, all);
        // The text before and after the table, once; the footers count the parts' pages.
        const QString printed = p.pagesText().join(u'\n');
        QCOMPARE(printed.count(QStringLiteral("Wstęp")), 1);
        QCOMPARE(printed.count(QStringLiteral("Koniec")), 1);
        QVERIFY(p.pagesText().first().contains(QStringLiteral("Wstęp")));
        QVERIFY(p.pagesText().last().contains(QStringLiteral("Koniec")));
        for (int r = 0; r < Rows; ++r)
            for (int g = 0; g < Groups; ++g)
                for (int c = 0; c < InGroup; ++c) QCOMPARE(printed.count(QStringLiteral("W%1.%2.%3").arg(r).arg(g).arg(c)), 1);
    }

    void templateFaultsAreClearErrors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("unclosed section") << "<p>a</p>\n{{#rows Lista}}\n<p>{{Kolumna1}}</p>\n" << int(nr::Inny) << "wiersz 2";
        QTest::newRow("stray end") << "{{/rows}}" << int(nr::Inny) << "wiersz 1";
        QTest::newRow("nested") << "{{#rows Lista}}{{#rows Lista}}{{/rows}}{{/rows}}" << int(nr::Inny) << "wewnątrz";
        QTest::newRow("unclosed field") << "<p>\n{{Naglowek1</p>" << int(nr::Inny) << "wiersz 2";
        QTest::newRow("odd field") << "{{Nagl owek}}" << int(nr::Inny) << "Nagl owek";
        QTest::newRow("ordinal outside") << "{{@lp}}" << int(nr::Inny) << "@lp";
        QTest::newRow("bad directive") << "@page A3\n<p/>" << int(nr::Inny) << "@page A3";
        QTest::newRow("bad table name") << "{{#rows Lista; DROP TABLE Lista}}{{/rows}}" << int(nr::Inny) << "wiersz 1";
        QTest::newRow("bad order") << "{{#rows Lista order Kolumna1 DESC}}{{/rows}}" << int(nr::Inny) << "Kolumna1 DESC";
        QTest::newRow("unknown column") << "{{#rows Lista}}{{Kolumna9}}{{/rows}}" << int(nr::BrakElementu) << "Kolumna9";
        QTest::newRow("unknown order column") << "{{#rows Lista order Brak}}{{/rows}}" << int(nr::BrakElementu) << "Brak";
        QTest::newRow("unknown header") << "{{Naglowek9}}" << int(nr::BrakElementu) << "Naglowek9";
        QTest::newRow("missing table") << "\n\n{{#rows Zniknela}}{{/rows}}" << int(nr::BrakTabeli) << "wiersz 3";
        QTest::newRow("unclosed group") << "<p>\n{{#if}}{{Naglowek1}}</p>" << int(nr::Inny) << "wiersz 2";
        QTest::newRow("stray group end") << "{{Naglowek1}}{{/if}}" << int(nr::Inny) << "{{/if}}";
        QTest::newRow("group open at section end") << "{{#rows Lista}}{{#if}}{{Kolumna1}}{{/rows}}{{/if}}" << int(nr::Inny) << "{{/rows}}";
        QTest::newRow("section inside a group") << "{{#if}}{{#rows Lista}}{{/rows}}{{/if}}" << int(nr::Inny) << "grupy";
        QTest::newRow("bad group column") << "{{#if Kolumna1 Kolumna2}}{{/if}}" << int(nr::Inny) << "Kolumna1 Kolumna2";
        QTest::newRow("unknown group column") << "{{#rows Lista}}{{#if Kolumna9}}{{Kolumna1}}{{/if}}{{/rows}}" << int(nr::BrakElementu) << "Kolumna9";
        QTest::newRow("unknown field in a group") << "{{#rows Lista}}{{#if}}{{#if}}{{Kolumna9}}{{/if}}{{/if}}{{/rows}}" << int(nr::BrakElementu) << "Kolumna9";
        QTest::newRow("unclosed join") << "<p>\n{{#join}}{{Naglowek1}}</p>" << int(nr::Inny) << "{{/join}}";
        QTest::newRow("stray join end") << "{{Naglowek1}}{{/join}}" << int(nr::Inny) << "{{/join}}";
        QTest::newRow("join closed as a group") << "{{#join}}{{Naglowek1}}{{/if}}" << int(nr::Inny) << "{{/if}}";
        QTest::newRow("text in a join") << "{{#rows Lista}}{{#join}}{{Kolumna1}} / {{Kolumna2}}{{/join}}{{/rows}}" << int(nr::Inny) << "\"/\"";
        QTest::newRow("bad join separator") << "{{#join ,}}{{Naglowek1}}{{/join}}" << int(nr::Inny) << "#join ,";
        QTest::newRow("join open at section end") << "{{#rows Lista}}{{#join}}{{Kolumna1}}{{/rows}}{{/join}}" << int(nr::Inny) << "{{/rows}}";
        QTest::newRow("unknown field in a join") << "{{#rows Lista}}{{#join}}{{Kolumna9}}{{/join}}{{/rows}}" << int(nr::BrakElementu) << "Kolumna9";
    }
    void templateFaultsAreClearErrors() {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(QString, mentions);
        sql::Database d = freshRobot();
        fillList(d, 2);
        const QString name = writeTemplate(QStringLiteral("Zly"), text);
        const Blad b = errorOf([&] { own().render({name, QStringLiteral("T"), {}, {}}, d); });
        QCOMPARE(b.numer, number);
        QVERIFY2(b.opis.contains(places::local(QStringLiteral("C:\\Tavrel\\Raporty\\Zly.rpt"))), qPrintable(b.opis));
        QVERIFY2(b.opis.contains(mentions), qPrintable(b.opis));
        QCOMPARE(d.scalar(QStringLiteral("SELECT count(*) FROM Lista")).toInt(), 2);
    }

    void missingTemplateIsAFileErrorAndNothingIsWritten() {
        sql::Database d = freshRobot();
        const QString pdf = fx.program() + QStringLiteral("/brak.pdf");
        for (const auto& call : std::initializer_list<std::function<void()>>{
                 [&] { own().render({QStringLiteral("Brak"), {}, {}, {}}, d); },
                 [&] { own().toPdf({QStringLiteral("Brak"), {}, {}, {}}, d, pdf); },
                 [&] { own().preview({QStringLiteral("Brak"), {}, {}, {}}, d); },
                 [&] { own().print({QStringLiteral("Brak"), {}, {}, {}}, d); }}) {
            const Blad b = errorOf(call);
            QCOMPARE(b.numer, nr::DostepDoPliku);
            QVERIFY2(b.opis.contains(places::local(QStringLiteral("C:\\Tavrel\\Raporty\\Brak.rpt"))), qPrintable(b.opis));
        }
        QVERIFY(!QFile::exists(pdf));
        // A local folder is named by the same path.
        const Blad b = errorOf([&] { Reports(fx.program() + QStringLiteral("/Raporty")).render({QStringLiteral("Brak"), {}, {}, {}}, d); });
        QVERIFY2(b.opis.contains(places::local(QStringLiteral("C:\\Tavrel\\Raporty\\Brak.rpt"))), qPrintable(b.opis));
    }

    void pdfThatCannotBeWrittenIsAFileError() {
        sql::Database d = freshRobot();
        const QString name = writeTemplate(QStringLiteral("Prosty"), QStringLiteral("<p>x</p>"));
        const Blad b = errorOf([&] { own().toPdf({name, {}, {}, {}}, d, QStringLiteral("C:\\Tavrel\\NieMa\\x.pdf")); });
        QCOMPARE(b.numer, nr::DostepDoPliku);
        QVERIFY2(b.opis.contains(places::local(QStringLiteral("C:\\Tavrel\\NieMa\\x.pdf"))), qPrintable(b.opis));
    }

    void previewShowsThePages() {
        sql::Database d = freshRobot();
        fillList(d, 150);
        const QString folder = sourceReports();
        int shownPages = -1;
        QString caption;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            caption = w->windowTitle();
            if (auto* pw = w->findChild<QPrintPreviewWidget*>()) shownPages = pw->pageCount();
            w->close();
        });
        // A title of two lines shows them apart in the caption too.
        const Report r{QStringLiteral("Lista"), QStringLiteral("Wykaz gospodarstw\rRAPORT NA PODSTAWIE STAD"), {}, {}};
        Reports(folder).preview(r, d);
        QCOMPARE(caption, QStringLiteral("Wykaz gospodarstw RAPORT NA PODSTAWIE STAD"));
        QCOMPARE(shownPages, Reports(folder).render(r, d)->pageCount());
    }

    // A preview is titled with its printout's title as the printout prints it: its first heading
    // (a bill prints its number so, and no title; a summary its name above the period it is
    // given as its report's title), the report's title where it is printed as the heading or no
    // line is, else its first line.
    void thePreviewIsTitledWithItsPrintoutsTitle_data() {
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("podgladu");
        QTest::newRow("the report's title") << QStringLiteral("<p><b>{{Naglowek1}}</b></p><h3>{{@title}}</h3>") << QStringLiteral("ZESTAWIENIE\rMAJ")
                                             << QStringLiteral("ZESTAWIENIE MAJ");
        QTest::newRow("the report's title under a smaller heading")
            << QStringLiteral("@font 8\n<p style=\"font-size:11pt\"><b>{{Naglowek1}}</b></p><h3>{{@title}}</h3>") << QStringLiteral("ZESTAWIENIE")
            << QStringLiteral("ZESTAWIENIE");
        QTest::newRow("the report's title printed plainly") << QStringLiteral("<p>{{Naglowek2}}</p><p><b>{{@title}}</b></p>")
                                                            << QStringLiteral("ZESTAWIENIE\rMAJ") << QStringLiteral("ZESTAWIENIE MAJ");
        // A summary's name printed above the period its report's title gives: the name.
        QTest::newRow("the report's title printed as a subtitle")
            << QStringLiteral("@font 9\n<p align=\"center\" style=\"font-size:12pt\"><b>{{Naglowek1}}</b></p>\n<p align=\"center\">{{@title}}</p>")
            << QStringLiteral("W OKRESIE OD  30.12.2026  DO  30.12.2026, POWIAT: 2461") << QStringLiteral("RACHUNEK Nr 12/2024");
        QTest::newRow("the subtitle under a heading") << QStringLiteral("<h3>{{Naglowek1}}</h3><p>{{@title}}</p>") << QStringLiteral("MAJ")
                                                      << QStringLiteral("RACHUNEK Nr 12/2024");
        QTest::newRow("a bill's heading") << QStringLiteral("<p>{{Naglowek2}}</p>\n<h3 align=\"center\">{{Naglowek1}}</h3>") << QString()
                                          << QStringLiteral("RACHUNEK Nr 12/2024");
        QTest::newRow("an empty heading passed over")
            << QStringLiteral("<h3>{{Naglowek4}}</h3><p>{{Naglowek2}}</p><h2>{{Naglowek1}}</h2>") << QString() << QStringLiteral("RACHUNEK Nr 12/2024");
        QTest::newRow("no heading: the first line") << QStringLiteral("<p>&nbsp;</p><p>{{Naglowek2}}</p><p>{{Naglowek1}}</p>") << QString()
                                                    << QStringLiteral("ul. Źródlana 7");
    }
    void thePreviewIsTitledWithItsPrintoutsTitle() {
        QFETCH(QString, szablon);
        QFETCH(QString, tytul);
        QFETCH(QString, podgladu);
        sql::Database d = freshRobot();
        headers(d, {QStringLiteral("RACHUNEK Nr 12/2024"), QStringLiteral("ul. Źródlana 7")});
        const Report r{writeTemplate(QStringLiteral("Tytulowy"), szablon), tytul, {}, {}};
        QCOMPARE(tytulWydruku(r, *own().render(r, d)), podgladu);
        QString caption = QStringLiteral("no preview");
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                caption = w->windowTitle();
                w->close();
            }
        });
        own().preview(r, d);
        QCOMPARE(caption, podgladu);
    }

    // The preview opens maximised: offscreen over the screen's working area, and under a
    // window manager its frame over the area the manager gives the windows. Made normal and
    // dragged as small as it lets itself be made, it keeps its whole tool bar and a page part
    // to read (under the manager too).
    void previewOpensMaximised() {
        QStringList wady{QStringLiteral("no preview")};
        obejrzyjPodglad(fx, [&](QWidget* w) {
            // (the window system answers the maximising once the window is up)
            QTest::qWaitFor([&] { return niezmaksymalizowany(w, w->frameGeometry(), w->screen()->availableGeometry()).isEmpty(); }, 1000);
            wady = QStringList{niezmaksymalizowany(w, w->frameGeometry(), w->screen()->availableGeometry())};
            wady.removeAll(QString());
            wady << podgladNajmniejszy(w);
        });
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }
    void previewOpensMaximisedUnderAWindowManager() {
        test::SprawdzPodMenedzerem(QSize(1024, 768), QStringLiteral("PodgladPodMenedzerem"));
    }

    void cancelledPrintDialogPrintsNothing() {
        sql::Database d = freshRobot();
        const QString name = writeTemplate(QStringLiteral("Prosty"), QStringLiteral("<p>x</p>"));
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                dlg->reject();
            }
        });
        QVERIFY(!own().print({name, {}, {}, {}}, d));
        QVERIFY(shown);
    }

    // A print to a file proposes a file that can be written: the title's characters a file
    // name cannot hold (a bill number's "/" among them) made "-", in the export folder.
    void aPrintToAFileProposesANameThatCanBeWritten_data() {
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("a bill's number") << QStringLiteral("RACHUNEK ASF nr 1/12/2026") << QStringLiteral("RACHUNEK ASF nr 1-12-2026");
        QTest::newRow("a settlement's month") << QStringLiteral("ROZLICZENIE L2L3/1 za 03/2024") << QStringLiteral("ROZLICZENIE L2L3-1 za 03-2024");
        QTest::newRow("a colon") << QStringLiteral("RAPORT: BTV") << QStringLiteral("RAPORT- BTV");
        QTest::newRow("every character a name cannot hold")
            << QStringLiteral("a\\b*c?d\"e<f>g|h") << QStringLiteral("a-b-c-d-e-f-g-h");
        QTest::newRow("a control character") << QStringLiteral("RACHUNEK\tnr 5") << QStringLiteral("RACHUNEK-nr 5");
        QTest::newRow("Polish letters kept") << Polish << Polish;
        QTest::newRow("dots and spaces at the ends left off") << QStringLiteral(" ..Wykaz stad. ") << QStringLiteral("Wykaz stad");
        QTest::newRow("nothing left") << QStringLiteral(" . ") << QStringLiteral("wydruk");
        QTest::newRow("no title") << QString() << QStringLiteral("wydruk");
        QTest::newRow("a long title cut") << QString(300, u'ż') << QString(120, u'ż');
    }
    void aPrintToAFileProposesANameThatCanBeWritten() {
        QFETCH(QString, tytul);
        QFETCH(QString, nazwa);
        QCOMPARE(NazwaPlikuWydruku(tytul), nazwa);
        const QString plik = PlikWydruku(tytul);
        QCOMPARE(plik, QDir(fx.program() + QStringLiteral("/Eksport")).filePath(nazwa + QStringLiteral(".pdf")));
        QDir().mkpath(QFileInfo(plik).absolutePath());
        QFile f(plik);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(plik + QStringLiteral(": ") + f.errorString()));
        f.close();
        QVERIFY(f.remove());
    }

    // The preview's "Drukuj" and the print of a bill titled with its number offer that file,
    // and Enter in the print dialog writes it there.
    void thePrintDialogOffersTheWritableFileAndPrintsIntoIt_data() {
        QTest::addColumn<bool>("podglad");
        QTest::newRow("from the preview") << true;
        QTest::newRow("the print") << false;
    }
    void thePrintDialogOffersTheWritableFileAndPrintsIntoIt() {
        QFETCH(bool, podglad);
        sql::Database d = freshRobot();
        const QString tytul = QStringLiteral("RACHUNEK ASF nr 1/12/2026");
        const Report r{writeTemplate(QStringLiteral("Rachunek"), QStringLiteral("<p>x</p>")), tytul, {}, {}};
        const QString plik = PlikWydruku(tytul);
        QFile::remove(plik);
        QString oferta = QStringLiteral("no print dialog");
        const auto wDialogu = [&](QWidget* w) {
            auto* pole = w->findChild<QLineEdit*>(QStringLiteral("filename"));
            oferta = pole ? pole->text() : QStringLiteral("no file box");
            w->activateWindow();
            QApplication::setActiveWindow(w);
            QWidget* f = QApplication::focusWidget();
            QTest::keyClick(f ? f : w, Qt::Key_Return);
            if (w->isVisible()) static_cast<QDialog*>(w)->reject();
        };
        const auto toDialog = [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; };
        if (podglad) {
            test::gdyModalne(
                [&](QWidget* w) {
                    test::gdyModalne(wDialogu, toDialog);
                    QAction* druk = AkcjaDrukowania(static_cast<QPrintPreviewDialog*>(w));
                    QVERIFY(druk);
                    druk->trigger();
                    if (w->isVisible()) w->close();
                },
                [](QWidget* w) { return qobject_cast<QPrintPreviewDialog*>(w) != nullptr; });
            own().preview(r, d);
        } else {
            test::gdyModalne(wDialogu, toDialog);
            QVERIFY(own().print(r, d));
        }
        QCOMPARE(oferta, plik);
        QVERIFY2(QFileInfo(plik).isFile() && QFileInfo(plik).size() > 0, qPrintable(plik));
    }
};

TAVREL_TEST(ReportTest)

namespace {

int podgladPodMenedzerem(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    test::Fixture fx;
    QStringList wady{QStringLiteral("no preview")};
    obejrzyjPodglad(fx, [&](QWidget* w) {
        const QRect ramka = test::RamkaNaEkranie(w);
        wady = QStringList{ramka.isEmpty() ? QStringLiteral("the manager did not frame the preview")
                                           : niezmaksymalizowany(w, ramka, ObszarZMenedzera())};
        wady.removeAll(QString());
        // and dragged to its least size as the manager lets it be made
        wady << podgladNajmniejszy(w);
    });
    return test::ZglosPodMenedzerem(wady, 1);
}

}  // namespace
TAVREL_CHILD(PodgladPodMenedzerem, podgladPodMenedzerem)

#include "test_report.moc"
