#include "platform/report/report.h"

#include "platform/places.h"
#include "platform/errors.h"
#include "platform/report/report_fill.h"
#include "platform/report/report_pages.h"
#include "platform/report/report_rules.h"
#include "platform/report/report_tables.h"
#include "platform/report/report_template.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>

namespace tavrel::report {

using namespace detail;

namespace {

bool windowsForm(const QString& path) {
    return path.contains(u'\\') || (path.size() >= 2 && path[1] == u':' && path[0].isLetter());
}

}  // namespace

// ------------------------------------------------------------------ Printout

Printout::Printout(const QString& html, QPageLayout::Orientation orientation, double fontPoints)
    : device(1, 1, QImage::Format_RGB32),
      layout(QPageSize(QPageSize::A4), orientation, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
             QPageLayout::Millimeter) {
    const int dpm = qRound(LayoutDpi / 0.0254);
    device.setDotsPerMeterX(dpm);
    device.setDotsPerMeterY(dpm);
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDefaultFont(reportFont(fontPoints));
    doc.setDocumentMargin(0);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    footerHeight = mmToLayout(FooterMm);
    body = QSizeF(mmToLayout(paint.width()), mmToLayout(paint.height()) - footerHeight);
    // No page size yet: a document without one is not laid out (see below).
    doc.setPageSize(QSizeF(0, 0));
    // A word of ordinary length never breaks inside: a table column is at least as wide as its
    // longest such word or number ("1100" under "Lp.", "Próbek" in a heading), the other
    // columns give way. A longer one (breakLongWords) breaks where its column or the page ends.
    QTextOption tekst = doc.defaultTextOption();
    tekst.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(tekst);
    doc.setUndoRedoEnabled(false);
    doc.setHtml(html);
    // The marks of "{{@keep}}" out of the text, their blocks marked instead.
    for (QTextCursor mark = doc.find(QString(KeepMark)); !mark.isNull(); mark = doc.find(QString(KeepMark), mark)) {
        mark.removeSelectedText();
        QTextBlockFormat keep;
        keep.setProperty(KeepWithTable, true);
        mark.mergeBlockFormat(keep);
    }
    const double scale = LayoutDpi / 96.0;
    ruleTables(doc, scale);
    breakLongWords(doc, body.width(), &device);
    // The first layout, of the text as read with the tables' new formats: laid out as read
    // and again for the new formats, a long table took three layouts here.
    doc.setPageSize(body);
    fitTables(doc, body.width());
    breakRows(doc, body.height(), scale);
    keepWithTable(doc, body.height(), scale);
    // The ruled tables as they stand now: a table too wide for the page gave way to its parts.
    QList<QTextTable*> tables;
    tablesIn(doc.rootFrame(), tables);
    for (QTextTable* t : tables)
        if (t->format().hasProperty(RuledLine)) rules << rulesOf(t, doc.documentLayout(), scale, body.height());
}

int Printout::pageCount() const { return std::max(1, doc.pageCount()); }

QString Printout::footer(int page) const { return QStringLiteral("Strona %1 z %2").arg(page).arg(pageCount()); }

QStringList Printout::pagesText() const {
    QStringList pages(pageCount());
    QAbstractTextDocumentLayout* l = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl) continue;
        const QRectF r = l->blockBoundingRect(b);
        // The block's lines, gathered by the page each one stands on.
        int lastPage = -1;
        QString piece;
        auto flush = [&] {
            if (lastPage >= 0) pages[lastPage] += piece.trimmed() + u'\n';
            piece.clear();
        };
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double mid = r.top() + line.y() + line.height() / 2;
            const int page = std::clamp(int(mid / body.height()), 0, int(pages.size()) - 1);
            if (page != lastPage) flush();
            piece += b.text().mid(line.textStart(), line.textLength()).remove(LongWordBreak);
            lastPage = page;
        }
        flush();
    }
    for (int i = 0; i < pages.size(); ++i) pages[i] += footer(i + 1) + u'\n';
    return pages;
}

QList<Printout::Kept> Printout::keptBlocks() const { return detail::keptBlocks(doc, body.height()); }

QList<QRectF> Printout::ruleLines(int page) const {
    QList<QRectF> out;
    for (const Rules& g : rules) out << detail::ruleLines(g, page - 1, body.height());
    return out;
}

// ------------------------------------------------------------------ Reports

Reports::Reports(QString f) : folder(std::move(f)) {}

QString Reports::templateWin(const QString& name) const {
    if (windowsForm(folder)) {
        QString f = folder;
        while (f.endsWith(u'\\')) f.chop(1);
        return f + u'\\' + name + QStringLiteral(".rpt");
    }
    QString f = folder;
    while (f.size() > 1 && f.endsWith(u'/')) f.chop(1);
    return places::windows(f + u'/' + name + QStringLiteral(".rpt"));
}

QString Reports::templateLocal(const QString& name) const { return places::local(templateWin(name)); }

std::unique_ptr<Printout> Reports::render(const Report& report, const sql::Database& db) const {
    // Messages name the template by its path on this machine.
    const QString win = templateLocal(report.templateName);
    QFile f(win);
    if (report.templateName.trimmed().isEmpty() || !QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly))
        throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: nie można odczytać szablonu wydruku %1").arg(win));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: nie można odczytać szablonu wydruku %1").arg(win));
    const Template t = parseTemplate(QString::fromUtf8(bytes), win);
    const QString html = fillTemplate(report, db, win, t.parts);
    return std::make_unique<Printout>(html, t.orientation, t.fontPoints);
}

QString tytulOkna(const QString& title) {
    static const QRegularExpression podzial(QStringLiteral("\\s*(\r\n|\r|\n)\\s*"));
    return QString(title).replace(podzial, QStringLiteral(" ")).simplified();
}

namespace {
// A line the printout sets apart as a heading: a heading of its markup, or a line wholly bold
// in type larger than the body's.
bool naglowkowy(const QTextBlock& b, double punktyTresci) {
    if (b.blockFormat().headingLevel() > 0) return true;
    bool tekst = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid() || f.text().trimmed().isEmpty()) continue;
        const QTextCharFormat cf = f.charFormat();
        const double punkty = cf.hasProperty(QTextFormat::FontPointSize) ? cf.fontPointSize() : punktyTresci;
        if (cf.fontWeight() < QFont::Bold || punkty <= punktyTresci) return false;
        tekst = true;
    }
    return tekst;
}
QString jednaLinia(const QTextBlock& b) {
    return tytulOkna(QString(b.text()).replace(QChar::LineSeparator, u' ').replace(QChar::Nbsp, u' '));
}
}  // namespace

QString tytulWydruku(const Report& report, const Printout& printout) {
    const QString tytul = tytulOkna(report.title);
    const double punktyTresci = printout.document()->defaultFont().pointSizeF();
    QString pierwsza, naglowek;
    for (QTextBlock b = printout.document()->begin(); b.isValid(); b = b.next()) {
        const QString t = jednaLinia(b);
        if (t.isEmpty()) continue;
        if (pierwsza.isEmpty()) pierwsza = t;
        if (!naglowkowy(b, punktyTresci)) continue;
        // The report's title printed as a heading is the printout's title; printed under a
        // heading of its own (a summary's period under its name), it is the subtitle.
        if (!tytul.isEmpty() && t.contains(tytul)) return tytul;
        if (naglowek.isEmpty()) naglowek = t;
    }
    if (!naglowek.isEmpty()) return naglowek;
    return tytul.isEmpty() ? pierwsza : tytul;
}

}  // namespace tavrel::report
