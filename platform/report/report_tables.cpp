#include "platform/report/report_tables.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLength>
#include <limits>
#include <utility>

namespace tavrel::report::detail {

void tablesIn(QTextFrame* frame, QList<QTextTable*>& out) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(child)) out << t;
        tablesIn(child, out);
    }
}

namespace {

constexpr double SmallestPoints = 6.0;
constexpr double Shrink = 0.9;  // each step of a table that does not fit
constexpr int MaxPasses = 24;          // re-layouts of one printout, whatever its rows


// The text of one block a step smaller (factor), not below the smallest size; whether any
// of it shrank.
bool shrinkBlock(QTextDocument& doc, const QTextBlock& b, double factor, double basePoints) {
    bool shrunk = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const QTextCharFormat now = f.charFormat();
        const double pt = now.hasProperty(QTextFormat::FontPointSize) ? now.fontPointSize() : basePoints;
        const double smaller = std::max(SmallestPoints, pt * factor);
        if (smaller >= pt) continue;
        QTextCursor cur(&doc);
        cur.setPosition(f.position());
        cur.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
        QTextCharFormat size;
        size.setFontPointSize(smaller);
        cur.mergeCharFormat(size);
        shrunk = true;
    }
    return shrunk;
}

// One step of a table that is wider than the page: the text of its heading cells (or of all
// its cells) a size smaller; whether any shrank.
bool shrinkTable(QTextDocument& doc, QTextTable* t, double factor, bool headingsOnly) {
    const double basePoints = doc.defaultFont().pointSizeF();
    bool shrunk = false;
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    if (headingsOnly) {
        const int rows = std::min(t->rows(), std::max(1, t->format().headerRowCount()));
        Cells cells(t);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < t->columns(); ++c) {
                // A heading cell (<th>) carries the bold weight in the cell's own format; a
                // data cell whose text is bold carries it in the text.
                if (!cells.origin(r, c) || !cells.format(r, c).hasProperty(QTextFormat::FontWeight)) continue;
                cells.forBlocks(r, c, [&](const QTextBlock& b) { shrunk = shrinkBlock(doc, b, factor, basePoints) || shrunk; });
            }
    } else {
        for (QTextBlock b = doc.findBlock(t->firstPosition()); b.isValid() && b.position() <= t->lastPosition(); b = b.next())
            shrunk = shrinkBlock(doc, b, factor, basePoints) || shrunk;
    }
    edit.endEditBlock();
    return shrunk;
}

// Where a table starts and ends across the page. The layout gives a table's rectangle from
// its first cell's text, which stands the table's margin, border and spacing and the cell's
// padding inside the table, with the table's whole width: the table itself starts where the
// blocks around it do (the block before it, in the page or in the cell that holds the table;
// a block's own margin moves its lines, not the block).
double leftEdge(QTextTable* t, QAbstractTextDocumentLayout* layout) {
    return layout->blockBoundingRect(t->document()->findBlock(t->firstPosition() - 1)).left();
}
double rightEdge(QTextTable* t, QAbstractTextDocumentLayout* layout) {
    return leftEdge(t, layout) + layout->frameBoundingRect(t).width();
}

// A table as wide as the page may come out a pixel wider (rounding).
bool tooWide(QTextTable* t, QAbstractTextDocumentLayout* layout, double pageWidth) {
    return rightEdge(t, layout) > pageWidth + 2;
}

// A table given a share of the page's width may come out a few pixels wider than the page
// (the layout rounds each column's width up): its share is trimmed by as much. A table
// wider by more than that is wider for its words; its share stays.
bool trimShare(QTextTable* t, QAbstractTextDocumentLayout* layout, double pageWidth) {
    QTextTableFormat f = t->format();
    const double excess = rightEdge(t, layout) - pageWidth;
    if (f.width().type() != QTextLength::PercentageLength || excess <= 0 || excess > 2 + t->columns() / 2.0) return false;
    const double width = layout->frameBoundingRect(t).width();
    f.setWidth(QTextLength(QTextLength::PercentageLength, f.width().rawValue() * (width - excess - 1) / width));
    t->setFormat(f);
    return true;
}

// A table that is wider than the page because its longest words need more than the page
// gives: first its headings print smaller, a step at a time, then (when that is not enough)
// the whole table's text, until the table fits or its text reaches the smallest size. A
// word of ordinary length is never broken: a column is as wide as its longest such word.
void shrinkWideTable(QTextDocument& doc, QTextTable* t, double pageWidth) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (const bool headingsOnly : {true, false})
        for (int pass = 0; pass < MaxPasses && tooWide(t, layout, pageWidth); ++pass) {
            // The first step as far as the excess asks, the next ones a little at a time.
            const double factor = pass == 0 ? std::min(Shrink, pageWidth / rightEdge(t, layout)) : Shrink;
            if (!shrinkTable(doc, t, factor, headingsOnly)) break;
        }
}

// A table still wider than the page with its text at the smallest size is printed in
// parts, each within the page: the columns that head its rows and as many of the other
// columns as the page holds; then, from the next page on, the row headings again with the
// next columns, and so on. A part ends where a heading over several columns ends, when one
// ends within it. The row headings are the columns before the first heading that spans
// several columns (PIW and district before the groups of counts), else the first column
// (the ordinal number); never more than half the page. Every part is a new table of the
// table's format, its repeated heading rows with it, and each cell keeps its format, text
// and spans over the columns the part holds (a group's caption stands over its columns in
// each part that holds some of them).
bool splitWideTable(QTextDocument& doc, QTextTable* t, double pageWidth) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const int rows = t->rows(), columns = t->columns();
    if (columns < 2) return false;
    Cells cells(t);
    // Each column's left edge, from its cells' text; the table's right edge closes the last.
    QList<double> edges(columns + 1, std::numeric_limits<double>::max());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (cells.origin(r, c)) edges[c] = std::min(edges[c], layout->blockBoundingRect(cells.firstBlock(r, c)).left());
    edges[columns] = rightEdge(t, layout);
    for (int c = columns - 1; c >= 0; --c)
        if (edges[c] == std::numeric_limits<double>::max()) edges[c] = edges[c + 1];
    auto width = [&](int from, int to) { return edges[to] - edges[from]; };
    // The table's margin, border and spacing and its first cell's padding.
    const double outside = edges[0] - leftEdge(t, layout);
    const int headings = std::clamp(t->format().headerRowCount(), 1, rows);
    // Where no heading spans from the column before to this one: a part may end there.
    auto groupEnds = [&](int c) {
        for (int r = 0; r < headings; ++r)
            if (cells.cell(r, c - 1) == cells.cell(r, c)) return false;
        return true;
    };
    int rowHeads = 1;
    for (int c = 0; c < columns; ++c) {
        bool grouped = false;
        for (int r = 0; r < headings && !grouped; ++r) grouped = cells.origin(r, c) && cells.columnSpan(r, c) > 1;
        if (grouped) {
            if (c > 0) rowHeads = c;
            break;
        }
    }
    while (rowHeads > 0 && outside + width(0, rowHeads) > pageWidth / 2) --rowHeads;
    const double room = pageWidth - outside - width(0, rowHeads);
    QList<std::pair<int, int>> parts;
    for (int from = rowHeads; from < columns;) {
        int to = from + 1;
        while (to < columns && width(from, to + 1) <= room) ++to;
        if (to < columns)
            for (int end = to; end > from + 1; --end)
                if (groupEnds(end)) {
                    to = end;
                    break;
                }
        parts.append({from, to});
        from = to;
    }
    if (parts.size() < 2) return false;
    // Each part a new table after the table, which then goes.
    const QTextTableFormat tf = t->format();
    const QList<QTextLength> constraints = tf.columnWidthConstraints();
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    QTextCursor at(&doc);
    at.setPosition(t->lastPosition() + 1);
    for (qsizetype p = 0; p < parts.size(); ++p) {
        // The part's columns: the row headings and its own.
        QList<int> kept;
        for (int c = 0; c < rowHeads; ++c) kept << c;
        for (int c = parts[p].first; c < parts[p].second; ++c) kept << c;
        QList<int> place(columns, -1);  // an old column's place in the part
        for (qsizetype i = 0; i < kept.size(); ++i) place[kept[i]] = int(i);
        QTextTableFormat f = tf;
        if (!constraints.isEmpty()) {
            // Each column keeps its share of the table's width; the layout spreads what the
            // other parts' columns had over the part's.
            QList<QTextLength> own;
            for (int c : kept) own << constraints.value(c);
            f.setColumnWidthConstraints(own);
        }
        if (p > 0) f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextTable* part = at.insertTable(rows, int(kept.size()), f);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                if (!cells.origin(r, c)) continue;
                // The cell's columns that the part keeps: it stands in the first of them and
                // spans them all.
                int first = -1, span = 0;
                for (int k = c; k < c + cells.columnSpan(r, c); ++k)
                    if (place[k] >= 0) {
                        if (first < 0) first = place[k];
                        ++span;
                    }
                if (first < 0) continue;
                const int rowSpan = cells.rowSpan(r, c);
                if (rowSpan > 1 || span > 1) part->mergeCells(r, first, rowSpan, span);
                QTextTableCell cell = part->cellAt(r, first);
                cell.setFormat(cells.format(r, c));
                const QTextBlock from = cells.firstBlock(r, c);
                QTextCursor into = cell.firstCursorPosition();
                into.setBlockFormat(from.blockFormat());
                into.setBlockCharFormat(from.charFormat());
                QTextCursor text(&doc);
                text.setPosition(cells.cell(r, c).firstPosition());
                text.setPosition(cells.cell(r, c).lastPosition(), QTextCursor::KeepAnchor);
                if (text.hasSelection()) into.insertFragment(text.selection());
            }
        at.setPosition(part->lastPosition() + 1);
    }
    t->removeRows(0, rows);
    edit.endEditBlock();
    return true;
}

// A word of ordinary length is narrower than this share of the page: any column may be
// widened to hold it.
constexpr double LongWordShare = 1.0 / 3;

}  // namespace

void breakLongWords(QTextDocument& doc, double pageWidth, QPaintDevice* device) {
    const double longest = pageWidth * LongWordShare;
    // The places of the breaks, from the document's end back, so that each insertion leaves
    // the places before it where they are.
    QList<int> breaks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        // A cheap look first: no run of letters without a blank is that wide below this many.
        constexpr int Fewest = 12;
        if (text.size() < Fewest) continue;
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        int from = 0;
        for (int to = int(lines.toNextBoundary()); to >= 0; from = to, to = int(lines.toNextBoundary())) {
            int end = to;
            while (end > from && text.at(end - 1).isSpace()) --end;
            if (end - from < Fewest) continue;
            const QStringView word = QStringView(text).mid(from, end - from);
            // A run of dots or dashes (a line to write on) is the template's own, never a word.
            if (std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); })) continue;
            // measured in the font it starts in
            QTextCharFormat format = b.charFormat();
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (const QTextFragment f = it.fragment(); f.position() + f.length() > b.position() + from) {
                    format = f.charFormat();
                    break;
                }
            const QFont font = format.font().resolve(doc.defaultFont());
            if (QFontMetricsF(font, device).horizontalAdvance(word.toString()) <= longest) continue;
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word.toString());
            for (int at = int(letters.toNextBoundary()); at > 0 && at < word.size(); at = int(letters.toNextBoundary()))
                breaks << b.position() + from + at;
        }
    }
    if (breaks.isEmpty()) return;
    QTextCursor edit(&doc);
    edit.beginEditBlock();
    for (qsizetype i = breaks.size() - 1; i >= 0; --i) {
        edit.setPosition(breaks[i]);
        edit.insertText(QString(LongWordBreak));
    }
    edit.endEditBlock();
}

void fitTables(QTextDocument& doc, double pageWidth) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    // A split table's parts are new tables: the tables are looked at again after each split.
    for (int pass = 0; pass < MaxPasses; ++pass) {
        QList<QTextTable*> tables;
        tablesIn(doc.rootFrame(), tables);
        bool split = false;
        for (QTextTable* t : tables) {
            if (!tooWide(t, layout, pageWidth)) continue;
            if (trimShare(t, layout, pageWidth) && !tooWide(t, layout, pageWidth)) continue;
            shrinkWideTable(doc, t, pageWidth);
            if ((split = tooWide(t, layout, pageWidth) && splitWideTable(doc, t, pageWidth))) break;
        }
        if (!split) return;
    }
}

}  // namespace tavrel::report::detail
