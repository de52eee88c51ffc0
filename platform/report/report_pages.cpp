#include "platform/report/report_pages.h"

#include "platform/report/report_tables.h"

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QSet>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

namespace tavrel::report::detail {
namespace {

const QString FontFamily = QStringLiteral("DejaVu Sans");

}  // namespace

QFont reportFont(double points) {
    QFont font(FontFamily);
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

namespace {

// The rows of tables at a page's foot. A row that does not fit in what is left of its page
// starts on the next one whole, under the table's repeated heading rows, and the page keeps
// what stands above it: a row never stands on two pages. Only a row taller than a page
// holds (below the heading), or one whose going over would leave its page less than a third
// full (a long text in one cell), breaks across it, as the layout breaks it, the lines that
// fit standing on the page and the rest going on on the next one; when only a few of its
// lines would stand there it starts the next page. The row above a moved
// one reaches down to just above the foot of the page (its cells' bottom padding grows; the
// layout keeps a cell's padding on its page, so no further), no text of the row fits there
// then, and the layout carries the row over itself, as it does with any row none of whose
// text fits. A first row moved moves the table.
// A row fits when its cells' bottom paddings do, above the table's own bottom margin,
// border and padding: the layout sends a row's last line on when that line and the
// paddings under it reach into them (a row of two lines, "czarno-" over "biała", that ends
// a few pixels above the page's foot is parted there).
// All moves of a table are found from one layout: its rows are walked top to bottom as
// they would stand without page breaks, each row that would cross a page's foot moved to
// the next page or left to break, and every padding set in one edit. Where a row that
// breaks ends is known only from a layout: the rows below it wait for the next one when a
// row above it moved. The next layout is looked at again, as a row's height is known only
// to the layout's rounding.
constexpr int RowPasses = 4;  // layouts looked at for one table's moves, and for each row that breaks

// The fewest lines of a row that stand on a page the row breaks across: with fewer, the row
// starts on the next page.
constexpr int FewestLinesBroken = 3;
// A row that goes over leaves its page at least this share of its height filled; one that
// would leave it emptier (a text of a page's length under a few lines) breaks instead.
constexpr double LeastFilledByRows = 1.0 / 3;

struct RowShape {
    double start = std::numeric_limits<double>::max();  // top edge, layout pixels
    double natural = 0;  // from its text and paddings
    double added = 0;    // room added below it to move the next row, format units
    double below = 0;    // the largest bottom padding of its cells (less what was added), layout pixels
    bool broken = false;  // its lines on more than one page, as laid out
    // Each cell's lines' bottoms, as they would stand unbroken: from the page's top until
    // the row's shape is known, then from the row's top edge.
    QList<QList<double>> lines;
    // How many lines of its cell with the most would stand above `room` below its top edge.
    int fitting(double room) const {
        int most = 0;
        for (const QList<double>& cell : lines)
            most = std::max(most, int(std::upper_bound(cell.begin(), cell.end(), room) - cell.begin()));
        return most;
    }
};

// Moves the rows of one table that cross a page's foot and are not taller than a page (or
// have only a few of their lines on it); false when none does (or a row under the heading
// spans rows: the table is left as laid out).
bool planRows(QTextTable* t, QAbstractTextDocumentLayout* layout, double pageHeight, double scale,
              QSet<std::pair<const QTextTable*, int>>& waited) {
    const int rows = t->rows(), columns = t->columns();
    const QTextTableFormat tf = t->format();
    auto pageOf = [&](double y) { return int(std::floor(y / pageHeight)); };
    QList<RowShape> shape(rows);
    bool anyBroken = false;
    Cells cells(t);
    if (rows == 0) return false;
    // The heading rows, repeated on each page, may span one another (a heading of two rows);
    // a row below them that spans rows leaves the table as laid out.
    const int header = std::clamp(tf.headerRowCount(), 0, rows - 1);
    for (int r = 0; r < rows; ++r) {
        RowShape& row = shape[r];
        int first = INT_MAX, last = -1;
        for (int c = 0; c < columns; ++c) {
            if (!cells.origin(r, c)) continue;
            if (r >= header && cells.rowSpan(r, c) > 1) return false;
            const QTextTableCellFormat cf = cells.format(r, c);
            auto padding = [&](QTextFormat::Property side) { return cf.hasProperty(side) ? cf.doubleProperty(side) : tf.cellPadding(); };
            row.added = std::max(row.added, cf.doubleProperty(RowMovePadding));
            row.below = std::max(row.below, (padding(QTextFormat::TableCellBottomPadding) - cf.doubleProperty(RowMovePadding)) * scale);
            // The cell's text from its first line to its last, less the gaps where the layout
            // carried a line over to the next page.
            double top = 0, bottom = 0, gaps = 0;
            bool any = false, firstBlock = true;
            row.lines.append(QList<double>{});
            cells.forBlocks(r, c, [&](const QTextBlock& b) {
                const QRectF rect = layout->blockBoundingRect(b);
                if (firstBlock)
                    row.start = std::min(row.start, rect.top() - padding(QTextFormat::TableCellTopPadding) * scale);
                firstBlock = false;
                const QTextLayout* tl = b.layout();
                for (int i = 0; tl && i < tl->lineCount(); ++i) {
                    const QTextLine line = tl->lineAt(i);
                    const double lineTop = rect.top() + line.y(), lineBottom = lineTop + line.height();
                    const int page = pageOf(lineTop + line.height() / 2);
                    first = std::min(first, page);
                    last = std::max(last, page);
                    if (!any) top = lineTop;
                    else if (page != pageOf(bottom - 0.01)) gaps += std::max(0.0, lineTop - bottom);
                    bottom = lineBottom;
                    any = true;
                    row.lines.last() << lineBottom - gaps;
                }
            });
            const double text = any ? bottom - top - gaps : 0;
            row.natural = std::max(row.natural, text + (padding(QTextFormat::TableCellTopPadding) + padding(QTextFormat::TableCellBottomPadding) -
                                                        cf.doubleProperty(RowMovePadding)) * scale);
        }
        for (QList<double>& cell : row.lines)
            for (double& b : cell) b -= row.start;
        row.broken = last > first;
        anyBroken = anyBroken || row.broken;
    }
    // Nothing broken: nothing to move. A row that breaks moves whole unless it is taller
    // than a page, which the plan below tells.
    if (!anyBroken) return false;
    // A row's height: from its top to the next row's where both stand on one page, unbroken;
    // else from its text and paddings and what the table's unbroken rows add to that.
    QList<double> pitch(rows, -1);
    double extra = std::numeric_limits<double>::max();
    for (int r = 0; r + 1 < rows; ++r) {
        if (shape[r].broken || pageOf(shape[r].start) != pageOf(shape[r + 1].start)) continue;
        pitch[r] = shape[r + 1].start - shape[r].start - shape[r].added * scale;
        extra = std::min(extra, pitch[r] - shape[r].natural);
    }
    if (extra == std::numeric_limits<double>::max()) extra = 0;
    for (int r = 0; r < rows; ++r)
        if (pitch[r] < 0) pitch[r] = shape[r].natural + extra;
    // Where a row stands on a page the table continues on: below the table's top edge and
    // its repeated heading rows (the layout puts a row there that would start above it).
    // Where a moved row stands already, that place is taken; else it is reckoned from the
    // table's margin, border and spacing.
    const double heading = header > 0 ? shape[header].start - shape[0].start : 0;
    double continued = (tf.topMargin() + 2 * tf.border() + tf.padding() + tf.cellSpacing()) * scale + heading;
    for (int r = header + 1; r < rows; ++r)
        if (shape[r - 1].added > 0 && pageOf(shape[r].start) > pageOf(shape[r - 1].start)) {
            continued = shape[r].start - pageOf(shape[r].start) * pageHeight;
            break;
        }
    // What the table keeps under its rows on each page (its bottom margin, border and padding):
    // a row fits above it. The row above a moved one reaches down to just above it: no text
    // of the moved row fits there then, and the layout carries it over.
    const double under = (tf.bottomMargin() + 2 * tf.border() + tf.padding() + tf.cellSpacing()) * scale;
    const double foot = under + 2;
    QList<double> want(rows, 0);  // padding below each row, layout pixels
    // Whether a row above the one walked gets another padding than it has: the layout below
    // it then differs from the plan's.
    auto differs = [&](int r) {
        for (int k = 0; k < r; ++k)
            if (std::abs(want[k] - shape[k].added * scale) > 0.01) return true;
        return false;
    };
    double y = shape[0].start, after = -1;
    int planned = rows;
    for (int r = 0; r < rows; ++r) {
        if (r > 0) {
            y = after >= 0 ? after : y + pitch[r - 1] + want[r - 1];
            if (r > header && y - pageOf(y) * pageHeight < continued) y = pageOf(y) * pageHeight + continued;
        }
        after = -1;
        const int page = pageOf(y);
        if (y + pitch[r] <= (page + 1) * pageHeight - under + 0.01) continue;
        if (r > 0 && r < header) continue;
        // A row taller than a page, or one whose going over would leave its page less than a
        // third full, with enough of its lines on the page: the row breaks. Where the next row
        // stands is known only from a layout: the present one, if it has the rows above as
        // planned.
        const bool tall = pitch[r] > pageHeight - continued - under + 0.01;
        const bool emptying = y - page * pageHeight < pageHeight * LeastFilledByRows;
        if ((tall || emptying) && shape[r].fitting((page + 1) * pageHeight - foot - shape[r].below - y) >= FewestLinesBroken) {
            if (differs(r)) {
                planned = r;
                waited.insert({t, r});
                break;
            }
            if (r + 1 < rows) after = shape[r + 1].start - shape[r].added * scale;
            continue;
        }
        if (r == 0 || r == header) {
            // The table's first row, or its first under the heading: the table starts on the
            // next page.
            QTextTableFormat f = tf;
            if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
            f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            t->setFormat(f);
            return true;
        }
        want[r - 1] = std::max(0.0, (page + 1) * pageHeight - foot - y);
        y = (page + 1) * pageHeight + continued;
    }
    // The paddings below the rows planned (the last row never has one), the one above a row
    // that breaks, whose rows below wait, too.
    bool changed = false;
    for (int r = 0; r < std::min(planned, rows - 1); ++r) {
        const double added = want[r] / scale;
        if (std::abs(added - shape[r].added) < 1e-6) continue;
        for (int c = 0; c < columns; ++c) {
            if (!cells.origin(r, c)) continue;
            QTextTableCell cell = cells.cell(r, c);
            QTextTableCellFormat f = cells.format(r, c);
            const double bottom = f.hasProperty(QTextFormat::TableCellBottomPadding) ? f.bottomPadding() : tf.cellPadding();
            f.setBottomPadding(bottom - f.doubleProperty(RowMovePadding) + added);
            f.setProperty(RowMovePadding, added);
            cell.setFormat(f);
        }
        changed = true;
    }
    return changed;
}

}  // namespace

void breakRows(QTextDocument& doc, double pageHeight, double scale) {
    QList<QTextTable*> tables;
    tablesIn(doc.rootFrame(), tables);
    // Each row that breaks below a moved one, the rows below it waiting, asks for layouts of
    // its own.
    QSet<std::pair<const QTextTable*, int>> waited;
    for (int pass = 0; pass < RowPasses * (std::max<qsizetype>(1, tables.size()) + waited.size()); ++pass) {
        bool changed = false;
        // The cells change as one edit: the printout is laid out again once, not a cell at a time.
        QTextCursor edit(&doc);
        edit.beginEditBlock();
        // The tables below a changed one stand elsewhere: they wait for the next layout.
        for (QTextTable* t : tables)
            if ((changed = planRows(t, doc.documentLayout(), pageHeight, scale, waited))) break;
        edit.endEditBlock();
        if (!changed) return;
    }
}

namespace {

// A page a row goes over from whole keeps at least this share of its height filled.
constexpr double LeastFilledShare = 0.5;

// A block marked to stand with the table before it (the signatures under a protocol):
// when it would start a page that the table's last row does not reach, the table's last
// row goes over to that page with it (the row above it reaches down to the page's foot, as
// breakRows moves a row), and a table of a single row starts on that page itself. The
// table is the last one that ends before the block. Where a paragraph stands between that
// table and the block, the paragraph starts the page instead (a long one: its last line).

// A signature table that breakRows sent to a new page of its own (its row would have
// straddled the page's foot) follows what stands before it again; false when it was not sent.
bool follows(QTextTable* own) {
    if (!own || !(own->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) return false;
    QTextTableFormat f = own->format();
    f.setPageBreakPolicy(f.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    own->setFormat(f);
    return true;
}

// The block from `at` (an offset in it; 0: the whole block) starts a new page: the rest of
// it a block of its own (a line break before it goes) with a page break before it, and the
// signature table `own` follows it (follows). False when that place starts a page already.
bool newPageFrom(QTextDocument& doc, QTextBlock block, int at, QTextTable* own) {
    if (at > 0) {
        QTextCursor c(&doc);
        c.setPosition(block.position() + at);
        if (block.text().at(at - 1) == QChar::LineSeparator) c.deletePreviousChar();
        QTextBlockFormat rest = block.blockFormat();
        rest.setTopMargin(0);
        c.insertBlock(rest);
        QTextBlockFormat above = block.blockFormat();
        above.setBottomMargin(0);
        QTextCursor(block).setBlockFormat(above);
        block = block.next();
    }
    QTextBlockFormat f = block.blockFormat();
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
    f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(f);
    follows(own);
    return true;
}

bool keepOne(QTextDocument& doc, const QTextBlock& mark, const QList<QTextTable*>& tables, double pageHeight, double scale) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    auto pageOf = [&](double y) { return int(std::floor(y / pageHeight)); };
    QTextTable* t = nullptr;
    for (QTextTable* c : tables)
        if (c->lastPosition() < mark.position() && (!t || c->lastPosition() > t->lastPosition())) t = c;
    // (A table inside the mark's own table is not the one before it.)
    // The block's page is where it ends: a signature whose lines the page's foot parts
    // (its table, when it stands in one) stands alone on the next page all the same.
    QTextBlock end = mark;
    QTextTable* own = QTextCursor(mark).currentTable();
    if (own) end = doc.findBlock(own->lastPosition() - 1);
    const int markPage = pageOf(layout->blockBoundingRect(end).bottom() - 1);
    // The text right before the block (blank lines passed over): a paragraph rather than a
    // table (a statement closed by its signatures) starts the block's page with it when the
    // block would start it alone.
    QTextBlock before = (own ? doc.findBlock(own->firstPosition()) : mark).previous();
    while (before.isValid() && before.text().trimmed().isEmpty()) before = before.previous();
    if (before.isValid() && !QTextCursor(before).currentTable() && (!t || t->lastPosition() < before.position())) {
        // where its text ends (blank lines at its end, spilling over the page's foot, do not count)
        double textBottom = layout->blockBoundingRect(before).bottom();
        if (const QTextLayout* tl = before.layout())
            for (int i = tl->lineCount() - 1; i >= 0; --i) {
                const QTextLine line = tl->lineAt(i);
                if (before.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty()) continue;
                textBottom = layout->blockBoundingRect(before).top() + line.rect().bottom();
                break;
            }
        if (pageOf(textBottom - 1) >= markPage) return false;
        // A paragraph of many lines (a list of recipients) gives its last line alone: the last
        // line with text, not the line breaks after it (a "<br/>" closing the paragraph).
        const QString text = before.text();
        qsizetype textEnd = text.size();
        while (textEnd > 0 && text.at(textEnd - 1).isSpace()) --textEnd;
        if (const int linia = int(text.left(textEnd).lastIndexOf(QChar::LineSeparator));
            linia >= 0 && layout->blockBoundingRect(before).height() > pageHeight / 4)
            return newPageFrom(doc, before, linia + 1, own);
        return newPageFrom(doc, before, 0, own);
    }
    if (!t || t->rows() == 0) return false;
    const QTextTableFormat tf = t->format();
    Cells cells(t);
    const int last = t->rows() - 1;
    auto rowTop = [&](int r) {
        double top = std::numeric_limits<double>::max();
        for (int c = 0; c < t->columns(); ++c)
            if (cells.origin(r, c)) {
                const QTextTableCellFormat cf = cells.format(r, c);
                const double padding = cf.hasProperty(QTextFormat::TableCellTopPadding) ? cf.topPadding() : tf.cellPadding();
                top = std::min(top, layout->blockBoundingRect(cells.firstBlock(r, c)).top() - padding * scale);
            }
        return top;
    };
    const double lastTop = rowTop(last);
    const int lastPage = pageOf(lastTop);
    if (lastPage >= markPage) return false;
    const int header = std::clamp(tf.headerRowCount(), 0, last);
    // The last row's lowest line of text, and where the block's own lines stand.
    QTextBlock lowBlock;
    int lowLine = -1;
    double lowBottom = -1;
    bool lowFirst = false;  // whether it is its cell's first line: nothing of the cell stands above it
    for (int c = 0; c < t->columns(); ++c) {
        if (!cells.origin(last, c)) continue;
        bool first = true;
        cells.forBlocks(last, c, [&](const QTextBlock& b) {
            const QTextLayout* tl = b.layout();
            const QRectF r = layout->blockBoundingRect(b);
            for (int i = 0; tl && i < tl->lineCount(); ++i) {
                const QTextLine line = tl->lineAt(i);
                if (b.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty()) continue;
                if (r.top() + line.rect().bottom() > lowBottom)
                    lowBlock = b, lowLine = i, lowBottom = r.top() + line.rect().bottom(), lowFirst = first;
                first = false;
            }
        });
    }
    const double markTop = layout->blockBoundingRect(own ? doc.findBlock(own->firstPosition()) : mark).top();
    const double markBottom = layout->blockBoundingRect(end).bottom();
    const bool markWhole = pageOf(markTop) == markPage;
    if (lowLine >= 0 && markWhole && pageOf(lowBottom - 1) >= markPage) return false;
    // A row too tall to go over whole with the block (one the page's foot breaks already, or
    // one that with the block would not fit a page), or one of several lines that would leave
    // its page less than half full, breaks before its last line, which goes over with the
    // block: the rest of the row stays where it stands.
    // (the height of a block the foot parts counts the gap: rather more than less)
    const double blockHeight = markBottom - markTop;
    const double heading = header > 0 ? rowTop(header) - rowTop(0) : 0;
    const bool broken = lowLine >= 0 && pageOf(lowBottom - 1) > lastPage;
    const bool tall = lowLine >= 0 && lowBottom - lastTop + blockHeight + heading > pageHeight * 0.95;
    const bool emptying = lowLine >= 0 && !lowFirst && lastTop - lastPage * pageHeight < pageHeight * LeastFilledShare;
    if (broken || tall || emptying) return newPageFrom(doc, lowBlock, lowBlock.layout()->lineAt(lowLine).textStart(), own);
    if (last <= header) {
        if (tf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return follows(own);
        QTextTableFormat f = tf;
        f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        t->setFormat(f);
        return true;
    }
    for (int c = 0; c < t->columns(); ++c)
        if (!cells.origin(last - 1, c) || cells.rowSpan(last - 1, c) > 1) return false;
    const double foot = (tf.bottomMargin() + 2 * tf.border() + tf.padding() + tf.cellSpacing()) * scale + 2;
    const double added = std::max(0.0, (lastPage + 1) * pageHeight - foot - lastTop) / scale;
    // ... and so it follows the row moved to its page now.
    follows(own);
    for (int c = 0; c < t->columns(); ++c) {
        QTextTableCell cell = cells.cell(last - 1, c);
        QTextTableCellFormat f = cells.format(last - 1, c);
        const double bottom = f.hasProperty(QTextFormat::TableCellBottomPadding) ? f.bottomPadding() : tf.cellPadding();
        const double before = f.doubleProperty(RowMovePadding);
        f.setBottomPadding(bottom + added);
        f.setProperty(RowMovePadding, before + added);
        cell.setFormat(f);
    }
    return true;
}

}  // namespace

void keepWithTable(QTextDocument& doc, double pageHeight, double scale) {
    QList<int> marks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().boolProperty(KeepWithTable)) marks << b.position();
    if (marks.isEmpty()) return;
    QList<QTextTable*> tables;
    tablesIn(doc.rootFrame(), tables);
    // Each move shifts what follows: the marks are looked at again, top to bottom, after it.
    for (int pass = 0; pass < 2 * marks.size() + 2; ++pass) {
        bool changed = false;
        for (const int at : marks)
            if ((changed = keepOne(doc, doc.findBlock(at), tables, pageHeight, scale))) break;
        if (!changed) return;
    }
}

QList<KeptBlock> keptBlocks(const QTextDocument& doc, double pageHeight) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    // The page of each printed line of the blocks from..to (positions), its first and last.
    auto pages = [&](const QTextBlock& from, int to, auto&& line) {
        for (QTextBlock b = from; b.isValid() && b.position() <= to; b = b.next()) {
            const QTextLayout* tl = b.layout();
            if (!tl) continue;
            const QRectF r = layout->blockBoundingRect(b);
            for (int i = 0; i < tl->lineCount(); ++i) {
                const QTextLine l = tl->lineAt(i);
                if (b.text().mid(l.textStart(), l.textLength()).trimmed().isEmpty()) continue;
                line(int(std::floor((r.top() + l.y() + l.height() / 2) / pageHeight)));
            }
        }
    };
    QList<KeptBlock> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().boolProperty(KeepWithTable)) continue;
        // The block, or the table it stands in, whole.
        QTextBlock from = b;
        int to = b.position() + b.length() - 1;
        if (QTextTable* own = QTextCursor(b).currentTable()) {
            from = doc.findBlock(own->firstPosition());
            to = own->lastPosition();
        }
        int first = INT_MAX, last = -1;
        pages(from, to, [&](int page) {
            first = std::min(first, page);
            last = std::max(last, page);
        });
        if (last < 0) continue;
        bool before = false;
        pages(doc.begin(), from.position() - 1, [&](int page) { before = before || page == first; });
        out << KeptBlock{first + 1, last + 1, before};
    }
    return out;
}

}  // namespace tavrel::report::detail
