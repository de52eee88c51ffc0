#include "platform/report/report_rules.h"

#include "platform/report/report_pages.h"
#include "platform/report/report_tables.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tavrel::report::detail {

// A table whose cells' borders collapse into one thin line (border="1" with
// "border-collapse:collapse", as every ruled table of the templates) is laid out as a plain
// table without borders, and its lines are painted over it (paintRules): for a collapsed
// table the layout looks up each cell's neighbours for every edge it measures or paints,
// which took most of a long printout's time. Every cell keeps its place: its padding takes
// the half line the collapsed border gave it, the table's margins the outer border
// (half a line, rounded to the layout's pixel, and the table's border, rounded likewise).
void ruleTables(QTextDocument& doc, double scale) {
    QList<QTextTable*> tables;
    tablesIn(doc.rootFrame(), tables);
    // One edit: the printout is laid out again once, not once a table.
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    for (QTextTable* t : tables) {
        QTextTableFormat f = t->format();
        // The thin grid only: a wider border draws the table's outer edges wider.
        if (!f.borderCollapse() || f.border() != 1.0) continue;
        const double line = f.border();
        const double outer = (std::round(scale * line / 2) + std::round(scale * line)) / scale;
        // Paddings a cell sets itself take the half line as well.
        Cells cells(t);
        for (int r = 0; r < t->rows(); ++r) {
            for (int c = 0; c < t->columns(); ++c) {
                if (!cells.origin(r, c)) continue;
                QTextTableCellFormat cf = cells.format(r, c);
                bool own = false;
                for (const int side : {QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding,
                                       QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding}) {
                    if (!cf.hasProperty(side)) continue;
                    cf.setProperty(side, cf.doubleProperty(side) + line / 2);
                    own = true;
                }
                if (own) cells.cell(r, c).setFormat(cf);
            }
        }
        f.setProperty(RuledLine, line);
        f.setBorderCollapse(false);
        f.setBorder(0);
        f.setCellSpacing(0);
        f.setCellPadding(f.cellPadding() + line / 2);
        f.setLeftMargin(f.leftMargin() + outer);
        f.setRightMargin(f.rightMargin() + outer);
        f.setTopMargin(f.topMargin() + outer);
        f.setBottomMargin(f.bottomMargin() + outer);
        t->setFormat(f);
    }
    edit.endEditBlock();
}

// The lines of a ruled table as it is laid out: the cells' edges, from the cells' first
// blocks less their paddings.
RuledTable rulesOf(QTextTable* t, QAbstractTextDocumentLayout* layout, double scale, double pageHeight) {
    RuledTable g;
    const QTextTableFormat f = t->format();
    g.brush = f.borderBrush().style() == Qt::NoBrush ? QBrush(Qt::black) : f.borderBrush();
    g.line = f.doubleProperty(RuledLine) * scale;
    const int rows = t->rows(), columns = t->columns();
    constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
    g.columns = QList<double>(columns + 1, unknown);
    g.tops = QList<double>(rows, std::numeric_limits<double>::max());
    auto padding = [&](const QTextTableCellFormat& cf, QTextFormat::Property side) {
        return (cf.hasProperty(side) ? cf.doubleProperty(side) : f.cellPadding()) * scale;
    };
    Cells cells(t);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!cells.origin(r, c)) continue;
            g.cells << RuledTable::Cell{r, c, cells.rowSpan(r, c), cells.columnSpan(r, c)};
            const QTextTableCellFormat cf = cells.format(r, c);
            const QRectF first = layout->blockBoundingRect(cells.firstBlock(r, c));
            g.tops[r] = std::min(g.tops[r], first.top() - padding(cf, QTextFormat::TableCellTopPadding));
            if (std::isnan(g.columns[c])) g.columns[c] = first.left() - padding(cf, QTextFormat::TableCellLeftPadding);
        }
    }
    // The table's own rectangle: the layout gives it from the first cell's text, which
    // stands the table's margin and the cell's padding inside it.
    const QSizeF size = layout->frameBoundingRect(t).size();
    const double left = g.columns[0] - std::round(scale * f.leftMargin());
    g.top = g.tops[0] - std::round(scale * f.topMargin());
    g.bottom = g.top + size.height();
    g.columns[columns] = left + size.width() - std::round(scale * f.rightMargin());
    g.headerRows = std::clamp(f.headerRowCount(), 0, rows - 1);
    // A row ends where the next begins, unless the next was moved to a later page: then the
    // row ends where its own cells end (less what was added below them to move the next
    // row), and its bottom edge closes the table's part on its page.
    const double firstRow = g.tops.value(0) - g.top;
    g.inset = std::round(scale * f.bottomMargin());
    g.bottoms = QList<double>(rows, g.bottom - g.inset);
    g.closes = QList<bool>(rows, false);
    g.closes[rows - 1] = true;
    if (g.headerRows > 0) g.closes[g.headerRows - 1] = true;
    // Where each row's cells end: their last lines and bottom paddings.
    QList<double> ends(rows, -1);
    for (const RuledTable::Cell& c : std::as_const(g.cells)) {
        const QTextTableCellFormat cf = cells.format(c.row, c.column);
        QTextBlock last;
        cells.forBlocks(c.row, c.column, [&](const QTextBlock& b) { last = b; });
        if (!last.isValid()) continue;
        const double below = padding(cf, QTextFormat::TableCellBottomPadding) - cf.doubleProperty(RowMovePadding) * scale;
        const int r = c.row + c.rows - 1;
        ends[r] = std::max(ends[r], layout->blockBoundingRect(last).bottom() + last.blockFormat().bottomMargin() * scale + below);
    }
    for (int r = 0; r + 1 < rows; ++r) {
        const double next = g.tops[r + 1];
        const int page = int(next / pageHeight);
        const double continued = page * pageHeight + firstRow + (r + 1 >= g.headerRows && g.headerRows > 0
                                                                     ? g.tops[g.headerRows] - g.tops[0] : 0);
        const bool moved = page > int(g.tops[r] / pageHeight) && std::abs(next - continued) < 1;
        if (!moved) {
            g.bottoms[r] = next;
            continue;
        }
        g.bottoms[r] = ends[r] > g.tops[r] ? std::min(ends[r], page * pageHeight - g.inset) : page * pageHeight - g.inset;
        g.closes[r] = true;
    }
    return g;
}

// The lines of a ruled table that stand on the page (0-based), in layout pixels. A table
// continued from an earlier page repeats its heading rows at the page's top. A row the page's
// foot breaks is closed there by an edge and opened again on the next page by another, so
// that each page's part of the table stands closed.
QList<QRectF> ruleLines(const RuledTable& g, int page, double pageHeight) {
    QList<QRectF> out;
    const double pageTop = page * pageHeight, pageBottom = pageTop + pageHeight;
    if (g.bottom < pageTop || g.top >= pageBottom || g.tops.isEmpty()) return out;
    const double half = g.line / 2;
    const double firstRow = g.tops[0] - g.top;
    const int firstPage = int(g.top / pageHeight);
    const bool repeats = g.headerRows > 0 && page > firstPage;
    const double heading = g.headerRows > 0 ? g.tops[g.headerRows] - g.tops[0] : 0;
    const double continued = pageTop + firstRow + (g.headerRows > 0 ? heading : 0);
    // Where the part of a row the page's foot breaks ends.
    const double foot = pageBottom - g.inset;
    auto horizontal = [&](double x0, double x1, double y) { out << QRectF(x0 - half, y - half, x1 - x0 + g.line, g.line); };
    auto vertical = [&](double x, double y0, double y1) {
        if (y1 > y0) out << QRectF(x - half, y0 - half, g.line, y1 - y0 + g.line);
    };
    for (const RuledTable::Cell& c : g.cells) {
        const double x0 = g.columns[c.column], x1 = g.columns[c.column + c.columns];
        if (std::isnan(x0) || std::isnan(x1)) continue;
        const int last = c.row + c.rows - 1;
        double y0 = g.tops[c.row], y1 = g.bottoms[last];
        const bool closed = g.closes.value(last);
        if (repeats && c.row < g.headerRows) {
            // The heading as the layout repeats it on this page.
            const double dy = pageTop + firstRow - g.tops[0];
            y0 += dy;
            y1 += dy;
        } else if (y1 < pageTop || y0 >= pageBottom) {
            continue;
        }
        const bool starts = y0 >= pageTop;
        const bool broken = y1 > foot + half;
        // A row continued from the page before: its edge under the repeated headings (which
        // draw it themselves) or at the table's top.
        if (starts) horizontal(x0, x1, y0);
        else if (!repeats) horizontal(x0, x1, continued);
        if (broken) horizontal(x0, x1, foot);
        else if (closed) horizontal(x0, x1, y1);
        const double from = starts ? y0 : continued, to = broken ? foot : y1;
        vertical(x0, from, to);
        vertical(x1, from, to);
    }
    return out;
}

void paintRules(QPainter& p, const RuledTable& g, int page, double pageHeight) {
    for (const QRectF& r : ruleLines(g, page, pageHeight)) p.fillRect(r, g.brush);
}

}  // namespace tavrel::report::detail
