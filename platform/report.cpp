#include "platform/report.h"
#include "platform/podglad_klawiatura.h"

#include "platform/dateformat.h"
#include "platform/kwoty.h"
#include "platform/errors.h"
#include "platform/places.h"
#include "platform/zapis_pliku.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QTextLayout>
#include <QPainterPath>
#include <charconv>
#include <cmath>
#include <algorithm>
#include <climits>
#include <limits>

namespace tavrel::report {
namespace {

// Pages are laid out at this resolution whatever they are painted on.
constexpr double LayoutDpi = 300.0;
constexpr double MarginMm = 15.0;
constexpr double FooterMm = 10.0;
constexpr double FooterPoints = 8.0;
const QString FontFamily = QStringLiteral("DejaVu Sans");

double mmToLayout(double mm) { return mm / 25.4 * LayoutDpi; }

// The report font. Its text is set without shaping: shaping joins "fi", "fl", "ffi" into
// ligature glyphs, and a PDF viewer then finds, copies and searches "ﬁ" (U+FB01) where
// "fi" was printed. Polish letters are whole characters and need no shaping; the text
// only loses its kerning.
QFont reportFont(double points) {
    QFont font(FontFamily);
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// ------------------------------------------------------------------ one page

// The painter of one page hands on to the device's painter what the document layout
// paints, except the text of lines that do not stand on the page. The layout draws the
// line just above its clip and the table rows next to it as well; the page's clip hides
// them from sight, but their text would still be in the PDF (found twice by a search or
// a copy) and the accents of the next page's first line would show under the last one.
// A run of text belongs to the page that holds its middle.
class OnePageEngine : public QPaintEngine {
public:
    OnePageEngine(QPainter* target, const QRectF& page)
        : QPaintEngine(QPaintEngine::AllFeatures), target(target), page(page) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override {
        // The page's clip stays the device painter's own; the layout sets none.
        const DirtyFlags f = s.state();
        if (f & DirtyPen) target->setPen(s.pen());
        if (f & DirtyBrush) target->setBrush(s.brush());
        if (f & DirtyBrushOrigin) target->setBrushOrigin(s.brushOrigin());
        if (f & DirtyFont) target->setFont(s.font());
        if (f & DirtyBackground) target->setBackground(s.backgroundBrush());
        if (f & DirtyBackgroundMode) target->setBackgroundMode(s.backgroundMode());
        if (f & DirtyTransform) target->setTransform(s.transform());
        if (f & DirtyHints) target->setRenderHints(s.renderHints());
        if (f & DirtyCompositionMode) target->setCompositionMode(s.compositionMode());
        if (f & DirtyOpacity) target->setOpacity(s.opacity());
    }

    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        const QRectF run(p.x(), p.y() - ti.ascent(), std::max(ti.width(), 1.0), ti.ascent() + ti.descent());
        const double middle = target->transform().mapRect(run).center().y();
        if (middle >= page.top() && middle < page.bottom()) target->drawTextItem(p, ti);
    }
    void drawRects(const QRectF* rects, int n) override { target->drawRects(rects, n); }
    void drawLines(const QLineF* lines, int n) override { target->drawLines(lines, n); }
    void drawEllipse(const QRectF& r) override { target->drawEllipse(r); }
    void drawPath(const QPainterPath& path) override { target->drawPath(path); }
    void drawPoints(const QPointF* points, int n) override { target->drawPoints(points, n); }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
        if (mode == PolylineMode) target->drawPolyline(points, n);
        else target->drawPolygon(points, n, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { target->drawPixmap(r, pm, sr); }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override { target->drawTiledPixmap(r, pm, s); }
    void drawImage(const QRectF& r, const QImage& img, const QRectF& sr, Qt::ImageConversionFlags f) override {
        target->drawImage(r, img, sr, f);
    }

private:
    QPainter* target;
    QRectF page;  // the page's body, in the device's units
};

// The device the page's painter paints on: the measures of the device underneath.
class OnePageDevice : public QPaintDevice {
public:
    OnePageDevice(QPainter* target, const QRectF& page) : engine(target, page), under(target->device()) {}
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return under->width();
        case PdmHeight: return under->height();
        case PdmWidthMM: return under->widthMM();
        case PdmHeightMM: return under->heightMM();
        case PdmNumColors: return under->colorCount();
        case PdmDepth: return under->depth();
        case PdmDpiX: return under->logicalDpiX();
        case PdmDpiY: return under->logicalDpiY();
        case PdmPhysicalDpiX: return under->physicalDpiX();
        case PdmPhysicalDpiY: return under->physicalDpiY();
        case PdmDevicePixelRatio: return qRound(under->devicePixelRatio());
        case PdmDevicePixelRatioScaled: return qRound(under->devicePixelRatio() * devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    mutable OnePageEngine engine;
    QPaintDevice* under;
};

// ------------------------------------------------------------------ tables on pages

constexpr double SmallestPoints = 6.0;
constexpr double Shrink = 0.9;  // each step of a table that does not fit
constexpr int MaxPasses = 24;          // re-layouts of one printout, whatever its rows

void tablesIn(QTextFrame* frame, QList<QTextTable*>& out) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(child)) out << t;
        tablesIn(child, out);
    }
}

// A table's cells read once, as a grid. Qt's QTextTableCell::row(), column(), format(),
// lastPosition() and the spans search the table's list of cells again on every call (and
// a cursor registers itself with the document): a long table's walks spent most of their
// time there. Here each place of the grid is looked up once, and a cell's span, format and
// blocks come from the grid.
class Cells {
public:
    explicit Cells(QTextTable* t) : t(t), rows(t->rows()), columns(t->columns()), at(qsizetype(rows) * columns) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) at[index(r, c)] = t->cellAt(r, c);
        // The cells in the document's order (as the table keeps them): where one ends.
        QList<int> firsts;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (origin(r, c)) firsts << at[index(r, c)].firstPosition();
        std::sort(firsts.begin(), firsts.end());
        for (qsizetype i = 0; i < firsts.size(); ++i)
            ends.insert(firsts[i], i + 1 < firsts.size() ? firsts[i + 1] - 1 : t->lastPosition());
    }
    // Whether (r, c) is where its cell starts (not a place a cell above or left spans).
    bool origin(int r, int c) const {
        const QTextTableCell& cell = at[index(r, c)];
        return !(c > 0 && at[index(r, c - 1)] == cell) && !(r > 0 && at[index(r - 1, c)] == cell);
    }
    int rowSpan(int r, int c) const {
        int n = 1;
        while (r + n < rows && at[index(r + n, c)] == at[index(r, c)]) ++n;
        return n;
    }
    int columnSpan(int r, int c) const {
        int n = 1;
        while (c + n < columns && at[index(r, c + n)] == at[index(r, c)]) ++n;
        return n;
    }
    // The cell's own format (its paddings and marks); formats are read from the document once.
    QTextTableCellFormat format(int r, int c) {
        if (formats.isEmpty()) formats = t->document()->allFormats();
        return formats.value(at[index(r, c)].tableCellFormatIndex()).toTableCellFormat();
    }
    QTextTableCell cell(int r, int c) const { return at[index(r, c)]; }
    QTextBlock firstBlock(int r, int c) const { return t->document()->findBlock(at[index(r, c)].firstPosition()); }
    // The cell's blocks, in order.
    template <class F>
    void forBlocks(int r, int c, F&& f) const {
        const int first = at[index(r, c)].firstPosition();
        const int end = ends.value(first, first);
        for (QTextBlock b = t->document()->findBlock(first); b.isValid() && b.position() <= end; b = b.next()) f(b);
    }

private:
    qsizetype index(int r, int c) const { return qsizetype(r) * columns + c; }
    QTextTable* t;
    int rows, columns;
    QList<QTextTableCell> at;
    QHash<int, int> ends;  // a cell's first position: its last
    QList<QTextFormat> formats;
};

// ------------------------------------------------------------------ tables within the page's width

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
// word is never broken: a column is as wide as its longest word.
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

// Every table within the page's width: its share of the page trimmed, its text smaller,
// and when that is not enough, its columns in parts.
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

// ------------------------------------------------------------------ ruled tables

// A table whose cells' borders collapse into one thin line (border="1" with
// "border-collapse:collapse", as every ruled table of the templates) is laid out as a plain
// table without borders, and its lines are painted over it (paintRules): for a collapsed
// table the layout looks up each cell's neighbours for every edge it measures or paints,
// which took most of a long printout's time. Every cell keeps its place: its padding takes
// the half line the collapsed border gave it, the table's margins the outer border
// (half a line, rounded to the layout's pixel, and the table's border, rounded likewise).
constexpr int RuledLine = QTextFormat::UserProperty + 1;  // the line's width, 96-dpi pixels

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

// The rows of tables that the layout broke across a page: a row that does not fit in what
// is left of its page starts on the next one, under the table's repeated heading rows. The
// row above it reaches down to just above the foot of the page (its cells' bottom padding
// grows; the layout keeps a cell's padding on its page, so no further), no text of the row
// fits there then, and the layout carries the row over itself, as it does with any row
// none of whose text fits. A row taller than a page is left to break; a broken first row
// moves the table.
// All moves of a table are found from one layout: its rows are walked top to bottom as
// they would stand without page breaks, each row that would cross a page's foot moved to
// the next page, and every padding set in one edit. The next layout is looked at again, as
// a row's height is known only to the layout's rounding.
constexpr int RowMovePadding = QTextFormat::UserProperty + 2;  // what keepRowsWhole added below a cell
constexpr int RowPasses = 4;  // layouts looked at for one table's moves

struct RowShape {
    double start = std::numeric_limits<double>::max();  // top edge, layout pixels
    double natural = 0;  // from its text and paddings
    double added = 0;    // room added below it to move the next row, format units
    bool split = false;
};

// Moves the rows of one table that cross a page's foot; false when none does (or the
// table has rows spanning rows, which are left as laid out).
bool planRows(QTextTable* t, QAbstractTextDocumentLayout* layout, double pageHeight, double scale) {
    const int rows = t->rows(), columns = t->columns();
    const QTextTableFormat tf = t->format();
    auto pageOf = [&](double y) { return int(std::floor(y / pageHeight)); };
    QList<RowShape> shape(rows);
    bool anySplit = false;
    Cells cells(t);
    for (int r = 0; r < rows; ++r) {
        RowShape& row = shape[r];
        int first = INT_MAX, last = -1;
        double tallest = 0;
        for (int c = 0; c < columns; ++c) {
            if (!cells.origin(r, c)) continue;
            if (cells.rowSpan(r, c) > 1) return false;
            const QTextTableCellFormat cf = cells.format(r, c);
            auto padding = [&](QTextFormat::Property side) { return cf.hasProperty(side) ? cf.doubleProperty(side) : tf.cellPadding(); };
            row.added = std::max(row.added, cf.doubleProperty(RowMovePadding));
            // The cell's text from its first line to its last, less the gaps where the layout
            // carried a line over to the next page.
            double top = 0, bottom = 0, gaps = 0;
            bool any = false, firstBlock = true;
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
                }
            });
            const double text = any ? bottom - top - gaps : 0;
            tallest = std::max(tallest, text);
            row.natural = std::max(row.natural, text + (padding(QTextFormat::TableCellTopPadding) + padding(QTextFormat::TableCellBottomPadding) -
                                                        cf.doubleProperty(RowMovePadding)) * scale);
        }
        row.split = last > first && tallest < pageHeight * 0.9;
        anySplit = anySplit || row.split;
    }
    if (!anySplit || rows == 0) return false;
    // A row's height: from its top to the next row's where both stand on one page, unbroken;
    // else from its text and paddings and what the table's unbroken rows add to that.
    QList<double> pitch(rows, -1);
    double extra = std::numeric_limits<double>::max();
    for (int r = 0; r + 1 < rows; ++r) {
        if (shape[r].split || pageOf(shape[r].start) != pageOf(shape[r + 1].start)) continue;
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
    const int header = std::clamp(tf.headerRowCount(), 0, rows - 1);
    const double heading = header > 0 ? shape[header].start - shape[0].start : 0;
    double continued = (tf.topMargin() + 2 * tf.border() + tf.padding() + tf.cellSpacing()) * scale + heading;
    for (int r = header + 1; r < rows; ++r)
        if (shape[r - 1].added > 0 && pageOf(shape[r].start) > pageOf(shape[r - 1].start)) {
            continued = shape[r].start - pageOf(shape[r].start) * pageHeight;
            break;
        }
    // The row above a moved one reaches down to just above the foot of the page's rows:
    // no text of the moved row fits there then, and the layout carries it over.
    const double foot = (tf.bottomMargin() + 2 * tf.border() + tf.padding() + tf.cellSpacing()) * scale + 2;
    QList<double> want(rows, 0);  // padding below each row, layout pixels
    double y = shape[0].start, after = -1;
    int planned = rows;
    bool moved = false;
    for (int r = 0; r < rows; ++r) {
        if (r > 0) {
            y = after >= 0 ? after : y + pitch[r - 1] + want[r - 1];
            if (r > header && y - pageOf(y) * pageHeight < continued) y = pageOf(y) * pageHeight + continued;
        }
        after = -1;
        if (pitch[r] >= pageHeight * 0.9) {
            // A row taller than a page breaks: where the next one stands is known only from
            // a layout, the present one if nothing above has moved.
            if (moved) {
                planned = r;
                break;
            }
            if (r + 1 < rows) after = shape[r + 1].start - shape[r].added * scale;
            continue;
        }
        const int page = pageOf(y);
        if (y + pitch[r] <= (page + 1) * pageHeight + 0.01) continue;
        if (r == 0) {
            // The table's first row: the table starts on the next page.
            QTextTableFormat f = tf;
            if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
            f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            t->setFormat(f);
            return true;
        }
        if (r <= header) continue;
        want[r - 1] = std::max(0.0, (page + 1) * pageHeight - foot - y);
        y = (page + 1) * pageHeight + continued;
        moved = true;
    }
    bool changed = false;
    for (int r = 0; r + 1 < planned; ++r) {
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

void keepRowsWhole(QTextDocument& doc, double pageHeight, double scale) {
    QList<QTextTable*> tables;
    tablesIn(doc.rootFrame(), tables);
    for (int pass = 0; pass < RowPasses * std::max<qsizetype>(1, tables.size()); ++pass) {
        bool changed = false;
        // The cells change as one edit: the printout is laid out again once, not a cell at a time.
        QTextCursor edit(&doc);
        edit.beginEditBlock();
        // The tables below a changed one stand elsewhere: they wait for the next layout.
        for (QTextTable* t : tables)
            if ((changed = planRows(t, doc.documentLayout(), pageHeight, scale))) break;
        edit.endEditBlock();
        if (!changed) return;
    }
}

// A block marked to stand with the table before it (the signatures under a protocol):
// when it would start a page that the table's last row does not reach, the table's last
// row goes over to that page with it (the row above it reaches down to the page's foot, as
// keepRowsWhole moves a row), and a table of a single row starts on that page itself. The
// table is the last one that ends before the block. Where a paragraph stands between that
// table and the block, the paragraph starts the page instead (a long one: its last line).
constexpr int KeepWithTable = QTextFormat::UserProperty + 3;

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
        // A paragraph of many lines (a list of recipients) gives its last line alone.
        if (const int linia = before.text().lastIndexOf(QChar::LineSeparator);
            linia >= 0 && layout->blockBoundingRect(before).height() > pageHeight / 4) {
            QTextCursor c(before);
            c.setPosition(before.position() + linia);
            c.deleteChar();
            QTextBlockFormat reszta = before.blockFormat();
            reszta.setTopMargin(0);
            c.insertBlock(reszta);
            QTextBlockFormat nad = before.blockFormat();
            nad.setBottomMargin(0);
            QTextCursor(before).setBlockFormat(nad);
            before = before.next();
        }
        QTextBlockFormat f = before.blockFormat();
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
        f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(before).setBlockFormat(f);
        if (own && (own->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
            QTextTableFormat tf = own->format();
            tf.setPageBreakPolicy(tf.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
            own->setFormat(tf);
        }
        return true;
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
    // A signature table that keepRowsWhole sent to a new page of its own (its row would have
    // straddled the page's foot) follows the table before it again once that table was made
    // to start the page.
    const auto ownFollows = [&] {
        if (!own || !(own->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) return false;
        QTextTableFormat f = own->format();
        f.setPageBreakPolicy(f.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
        own->setFormat(f);
        return true;
    };
    if (last <= header) {
        if (tf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return ownFollows();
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
    ownFollows();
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

// The lines of a ruled table as it is laid out: the cells' edges, from the cells' first
// blocks less their paddings.
Printout::Rules rulesOf(QTextTable* t, QAbstractTextDocumentLayout* layout, double scale, double pageHeight) {
    Printout::Rules g;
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
            g.cells << Printout::Rules::Cell{r, c, cells.rowSpan(r, c), cells.columnSpan(r, c)};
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
    // row reaches down to the foot of its page, with no line below it.
    const double firstRow = g.tops.value(0) - g.top;
    const double inset = std::round(scale * f.bottomMargin());
    g.bottoms = QList<double>(rows, g.bottom - inset);
    for (int r = 0; r + 1 < rows; ++r) {
        const double next = g.tops[r + 1];
        const int page = int(next / pageHeight);
        const double continued = page * pageHeight + firstRow + (r + 1 >= g.headerRows && g.headerRows > 0
                                                                     ? g.tops[g.headerRows] - g.tops[0] : 0);
        const bool moved = page > int(g.tops[r] / pageHeight) && std::abs(next - continued) < 1;
        g.bottoms[r] = moved ? page * pageHeight - inset : next;
    }
    return g;
}

// Paints the lines of a ruled table that stand on the page (0-based), in layout pixels.
// A table continued from an earlier page repeats its heading rows at the page's top.
void paintRules(QPainter& p, const Printout::Rules& g, int page, double pageHeight) {
    const double pageTop = page * pageHeight, pageBottom = pageTop + pageHeight;
    if (g.bottom < pageTop || g.top >= pageBottom || g.tops.isEmpty()) return;
    const double half = g.line / 2;
    const double firstRow = g.tops[0] - g.top;
    const int firstPage = int(g.top / pageHeight);
    const bool repeats = g.headerRows > 0 && page > firstPage;
    const double heading = g.headerRows > 0 ? g.tops[g.headerRows] - g.tops[0] : 0;
    const double continued = pageTop + firstRow + (g.headerRows > 0 ? heading : 0);
    auto horizontal = [&](double x0, double x1, double y) { p.fillRect(QRectF(x0 - half, y - half, x1 - x0 + g.line, g.line), g.brush); };
    auto vertical = [&](double x, double y0, double y1) {
        if (y1 > y0) p.fillRect(QRectF(x - half, y0 - half, g.line, y1 - y0 + g.line), g.brush);
    };
    const int rows = int(g.tops.size());
    for (const Printout::Rules::Cell& c : g.cells) {
        const double x0 = g.columns[c.column], x1 = g.columns[c.column + c.columns];
        if (std::isnan(x0) || std::isnan(x1)) continue;
        const int last = c.row + c.rows - 1;
        double y0 = g.tops[c.row], y1 = g.bottoms[last];
        const bool closed = last == rows - 1 || last == g.headerRows - 1;
        if (repeats && c.row < g.headerRows) {
            // The heading as the layout repeats it on this page.
            const double dy = pageTop + firstRow - g.tops[0];
            y0 += dy;
            y1 += dy;
        } else if (y1 < pageTop || y0 >= pageBottom) {
            continue;
        }
        const bool starts = y0 >= pageTop;
        if (starts) horizontal(x0, x1, y0);
        if (closed && y1 < pageBottom) horizontal(x0, x1, y1);
        const double from = starts ? y0 : continued, to = std::min(y1, pageBottom);
        vertical(x0, from, to);
        vertical(x1, from, to);
    }
}

// ------------------------------------------------------------------ template

// Where "{{@keep}}" stood: a character of the private use area that the printout takes out
// again, marking its block (keepWithTable).
const QChar KeepMark(0xE01B);

struct Part {
    enum Kind { Text, Field, Title, Ordinal, Section, Group, Join, Keep } kind = Text;
    QString text;            // Text: the rich text; Field: the column; Join: the separator
    QString table;           // Section; Join: "once" when repeated words print once
    QStringList order;       // Section: the order's columns; Group: the columns it is printed for
    QList<Part> parts;       // Section, Group, Join
    int line = 0;            // where it stands in the template
    bool money = false;      // Field: an amount of money ("{{Razem:kwota}}"), two decimals
};

struct Template {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double fontPoints = 10;
    QList<Part> parts;
};

const QRegularExpression& identifier() {
    static const QRegularExpression re(QStringLiteral("^[\\p{L}\\p{N}_][\\p{L}\\p{N}_]*$"));
    return re;
}

class Parser {
public:
    Parser(QString source, QString fileWin) : src(std::move(source)), file(std::move(fileWin)) {}

    Template parse() {
        Template t;
        if (src.startsWith(QChar(0xFEFF))) src.remove(0, 1);
        // Directive, comment and empty lines, up to the first line of the body.
        qsizetype pos = 0;
        int line = 1;
        while (pos < src.size()) {
            qsizetype end = src.indexOf(u'\n', pos);
            if (end < 0) end = src.size();
            const QString l = src.mid(pos, end - pos).trimmed();
            if (!l.isEmpty() && !l.startsWith(u'#') && !l.startsWith(u'@')) break;
            if (l.startsWith(u'@')) directive(t, l, line);
            pos = end + 1;
            ++line;
        }
        t.parts = body(std::min(pos, src.size()));
        return t;
    }

private:
    [[noreturn]] void fail(int line, const QString& what) const {
        throw Blad(nr::Inny, QStringLiteral("Błąd w szablonie wydruku %1, wiersz %2: %3").arg(file).arg(line).arg(what));
    }

    int lineAt(qsizetype offset) const { return 1 + int(src.left(offset).count(u'\n')); }

    void directive(Template& t, const QString& l, int line) {
        const QStringList w = l.mid(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        const QString name = w.value(0).toLower();
        if (name == QLatin1String("page") && w.size() == 2) {
            const QString o = w[1].toLower();
            if (o == QLatin1String("portrait")) return void(t.orientation = QPageLayout::Portrait);
            if (o == QLatin1String("landscape")) return void(t.orientation = QPageLayout::Landscape);
        } else if (name == QLatin1String("font") && w.size() == 2) {
            bool ok = false;
            const double pt = w[1].toDouble(&ok);
            if (ok && pt >= 4 && pt <= 72) return void(t.fontPoints = pt);
        }
        fail(line, QStringLiteral("nieznane ustawienie \"%1\"").arg(l));
    }

    QList<Part> body(qsizetype from) {
        static const QRegularExpression field(QStringLiteral("\\{\\{(.*?)\\}\\}"), QRegularExpression::DotMatchesEverythingOption);
        QList<Part> top;
        // The sections and groups open at this place, the outermost first.
        QList<Part> open;
        auto out = [&]() -> QList<Part>& { return open.isEmpty() ? top : open.last().parts; };
        auto inSection = [&] { return !open.isEmpty() && open.first().kind == Part::Section; };
        auto close = [&] {
            Part done = open.takeLast();
            out().append(done);
        };
        qsizetype pos = from;
        auto text = [&](qsizetype a, qsizetype b) {
            const QString s = src.mid(a, b - a);
            const qsizetype brace = s.indexOf(QLatin1String("{{"));
            if (brace >= 0) fail(lineAt(a + brace), QStringLiteral("niezamknięte pole \"{{\""));
            if (!s.isEmpty()) out().append(Part{Part::Text, s, {}, {}, {}, 0});
        };
        auto it = field.globalMatch(src, from);
        while (it.hasNext()) {
            const auto m = it.next();
            text(pos, m.capturedStart());
            pos = m.capturedEnd();
            const int line = lineAt(m.capturedStart());
            const QString inner = m.captured(1).trimmed();
            if (inner.startsWith(QLatin1String("#rows"))) {
                if (inSection()) fail(line, QStringLiteral("sekcja {{#rows}} wewnątrz innej sekcji"));
                if (!open.isEmpty()) fail(line, QStringLiteral("sekcja {{#rows}} wewnątrz grupy {{#if}}"));
                open.append(sectionHead(inner, line));
            } else if (inner == QLatin1String("/rows")) {
                if (!inSection()) fail(line, QStringLiteral("{{/rows}} bez początku sekcji"));
                if (open.last().kind != Part::Section)
                    fail(open.last().line, open.last().kind == Part::Join
                                               ? QStringLiteral("złączenie {{#join}} nie jest zamknięte {{/join}} przed {{/rows}}")
                                               : QStringLiteral("grupa {{#if}} nie jest zamknięta {{/if}} przed {{/rows}}"));
                close();
            } else if (inner == QLatin1String("#if") || inner.startsWith(QLatin1String("#if "))) {
                open.append(groupHead(inner, line));
            } else if (inner == QLatin1String("/if")) {
                if (open.isEmpty() || open.last().kind != Part::Group) fail(line, QStringLiteral("{{/if}} bez początku grupy"));
                close();
            } else if (inner == QLatin1String("#join") || inner.startsWith(QLatin1String("#join "))) {
                open.append(joinHead(inner, line));
            } else if (inner == QLatin1String("/join")) {
                if (open.isEmpty() || open.last().kind != Part::Join) fail(line, QStringLiteral("{{/join}} bez początku złączenia"));
                for (const Part& p : open.last().parts)
                    if (p.kind == Part::Text && !p.text.trimmed().isEmpty())
                        fail(p.line ? p.line : line, QStringLiteral("tekst \"%1\" w złączeniu {{#join}} poza polem i grupą").arg(p.text.trimmed()));
                close();
            } else if (inner == QLatin1String("@keep")) {
                out().append(Part{Part::Keep, {}, {}, {}, {}, line});
            } else if (inner == QLatin1String("@title")) {
                out().append(Part{Part::Title, {}, {}, {}, {}, line});
            } else if (inner == QLatin1String("@lp")) {
                if (!inSection()) fail(line, QStringLiteral("pole {{@lp}} poza sekcją {{#rows}}"));
                out().append(Part{Part::Ordinal, {}, {}, {}, {}, line});
            } else if (identifier().match(inner).hasMatch()) {
                out().append(Part{Part::Field, inner, {}, {}, {}, line});
            } else if (inner.endsWith(QLatin1String(":kwota")) && identifier().match(inner.chopped(6)).hasMatch()) {
                // "{{COLUMN:kwota}}": an amount of money, two decimals after the decimal comma
                // ("23,40"), also from a text column holding a number.
                out().append(Part{Part::Field, inner.chopped(6), {}, {}, {}, line, true});
            } else {
                fail(line, QStringLiteral("nieznane pole \"{{%1}}\"").arg(m.captured(1)));
            }
        }
        text(pos, src.size());
        if (!open.isEmpty()) {
            const Part& p = open.last();
            if (p.kind == Part::Group) fail(p.line, QStringLiteral("grupa {{#if}} nie jest zamknięta {{/if}}"));
            if (p.kind == Part::Join) fail(p.line, QStringLiteral("złączenie {{#join}} nie jest zamknięte {{/join}}"));
            fail(p.line, QStringLiteral("sekcja {{#rows %1}} nie jest zamknięta {{/rows}}").arg(p.table));
        }
        return top;
    }

    Part groupHead(const QString& inner, int line) {
        // "#if" or "#if A, B"
        Part p{Part::Group, {}, {}, {}, {}, line};
        const QString names = inner.mid(3).trimmed();
        if (names.isEmpty()) return p;
        for (const QString& c : names.split(u',')) {
            const QString name = c.trimmed();
            if (!identifier().match(name).hasMatch()) fail(line, QStringLiteral("nieprawidłowa kolumna grupy \"%1\"").arg(name));
            p.order << name;
        }
        return p;
    }

    Part joinHead(const QString& inner, int line) {
        // "#join" (the separator ", "), "#join "SEP"", either with "once" after it
        static const QRegularExpression head(QStringLiteral("^#join(?:\\s+\"([^\"]*)\")?(\\s+once)?$"));
        const auto m = head.match(inner);
        if (!m.hasMatch()) fail(line, QStringLiteral("nieprawidłowy początek złączenia \"{{%1}}\"").arg(inner));
        Part p{Part::Join, m.hasCaptured(1) ? m.captured(1) : QStringLiteral(", "), {}, {}, {}, line};
        if (m.hasCaptured(2)) p.table = QStringLiteral("once");
        return p;
    }

    Part sectionHead(const QString& inner, int line) {
        // "#rows TABLE" or "#rows TABLE order A, B"
        static const QRegularExpression head(QStringLiteral("^#rows\\s+(\\S+)(?:\\s+order\\s+(.+))?$"));
        const auto m = head.match(inner);
        if (!m.hasMatch() || !identifier().match(m.captured(1)).hasMatch())
            fail(line, QStringLiteral("nieprawidłowy początek sekcji \"{{%1}}\"").arg(inner));
        Part p{Part::Section, {}, m.captured(1), {}, {}, line};
        if (m.hasCaptured(2)) {
            for (const QString& c : m.captured(2).split(u',')) {
                const QString name = c.trimmed();
                if (!identifier().match(name).hasMatch())
                    fail(line, QStringLiteral("nieprawidłowa kolumna porządku \"%1\"").arg(name));
                p.order << name;
            }
        }
        return p;
    }

    QString src;
    QString file;
};

// ------------------------------------------------------------------ values

QString decimal(double v, bool single) {
    if (single) return liczbaSingle(v);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (r.ec != std::errc()) return liczby().toString(v);
    QString s = QString::fromLatin1(buf, int(r.ptr - buf));
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    s.replace(u'.', liczby().decimalPoint());
    return s;
}

QString dateValue(const QVariant& v) {
    QDateTime dt;
    if (v.typeId() == QMetaType::QDate) dt = QDateTime(v.toDate(), QTime(0, 0));
    else if (v.typeId() == QMetaType::QDateTime) dt = v.toDateTime();
    else {
        const QString s = v.toString().trimmed();
        dt = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!dt.isValid()) dt = QDateTime::fromString(s, Qt::ISODate);
        if (!dt.isValid()) dt = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
        if (!dt.isValid()) return s;
    }
    QString out = dataTekst(dt.date());
    if (dt.time().isValid() && dt.time() != QTime(0, 0)) out += u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
    return out;
}

QString valueText(const QVariant& v, sql::Typ typ, bool money = false) {
    if (v.isNull()) return {};
    if (money) {
        // A text that is no number (a dash, a note) prints as it stands.
        if (typ != sql::Typ::Text && typ != sql::Typ::Memo) return kwotaTekst(v.toDouble());
        if (const auto n = liczbaZTekstu(v.toString())) return kwotaTekst(*n);
        return v.toString();
    }
    switch (typ) {
    case sql::Typ::Date: return dateValue(v);
    case sql::Typ::Currency: return kwotaTekst(v.toDouble());
    case sql::Typ::Single: return decimal(v.toDouble(), true);
    case sql::Typ::Double: return decimal(v.toDouble(), false);
    case sql::Typ::Boolean: return v.toLongLong() != 0 ? QStringLiteral("Tak") : QStringLiteral("Nie");
    case sql::Typ::LongBinary: return {};
    default: return v.toString();
    }
}

QString html(const QString& text) {
    QString s = text.toHtmlEscaped();
    s.replace(QLatin1String("\r\n"), QLatin1String("<br/>"));
    s.replace(u'\r', QLatin1String("<br/>"));
    s.replace(u'\n', QLatin1String("<br/>"));
    return s;
}

// The columns of a table by name (letter case ignored, as the engine does), with their kinds.
struct Columns {
    QHash<QString, sql::Column> byName;
    std::optional<sql::Column> find(const QString& name) const {
        auto it = byName.constFind(name.toLower());
        if (it == byName.constEnd()) return std::nullopt;
        return *it;
    }
};

Columns columnsOf(const sql::Database& db, const QString& table) {
    Columns c;
    for (const sql::Column& col : db.columns(table)) c.byName.insert(col.name.toLower(), col);
    return c;
}

class Renderer {
public:
    Renderer(const Report& r, const sql::Database& d, QString fileWin) : report(r), db(d), file(std::move(fileWin)) {}

    QString run(const QList<Part>& parts) {
        QString out;
        bool any = false;
        fill(parts, nullptr, out, any);
        return out;
    }

private:
    // The row a section is filling: its values, its table's columns and its ordinal number.
    struct RowAt {
        const sql::Row& row;
        const Columns& cols;
        int lp;
    };

    // A field's text: a column of the section's row, else of the header row.
    QString fieldText(const Part& p, const RowAt* at) {
        if (at)
            if (const auto col = at->cols.find(p.text)) return unmasked(valueText(at->row.value(col->name), col->type, p.money));
        return unmasked(header(p));
    }

    // Two values of one line that both carry the same words, joined so that the words stand
    // once: the value after loses its words up to where the words that end the text before
    // it stand in it ("na brucelozę" after "... na brucelozę", "4" in "w kierunku ChA 4 szt."
    // after "4"), or else its first word when the text begins with it ("Badanie na ..."
    // after "Badanie bydła"). A value that begins with a sign (": 3 szt.") follows without
    // the separator.
    static QString joinOnce(const QString& before, const QString& value, const QString& separator) {
        static const QRegularExpression sign(QStringLiteral("^[:;,.]\\s*"));
        const QString lead = sign.match(value).captured(0);
        const QStringList a = before.split(u' ', Qt::SkipEmptyParts);
        QStringList b = value.mid(lead.size()).split(u' ', Qt::SkipEmptyParts);
        auto word = [](const QString& w) {
            QString s = w.toLower();
            while (!s.isEmpty() && QStringLiteral(":;,.").contains(s.back()) && s != QLatin1String("szt.")) s.chop(1);
            return s;
        };
        qsizetype drop = 0;
        for (qsizetype k = std::min(a.size(), b.size()); k > 0 && drop == 0; --k)
            for (qsizetype i = 0; i + k <= b.size() && drop == 0; ++i) {
                bool same = true;
                for (qsizetype j = 0; j < k && same; ++j) same = word(a[a.size() - k + j]) == word(b[i + j]);
                if (same) drop = i + k;
            }
        if (drop == 0 && !a.isEmpty() && !b.isEmpty() && word(a.first()) == word(b.first())) drop = 1;
        b = b.mid(drop);
        if (b.isEmpty()) return before;
        return before + (lead.isEmpty() ? separator : lead) + b.join(u' ');
    }

    // A masked box left empty is stored as its mask's prompts ("__:__", "__-___"): on paper
    // it is an empty value.
    static QString unmasked(const QString& v) {
        if (!v.contains(u'_')) return v;
        for (const QChar c : v)
            if (c != u'_' && c != u':' && c != u'-' && c != u'.' && c != u'/' && c != u',' && !c.isSpace()) return v;
        return {};
    }

    static bool filled(const QString& text) { return !text.trimmed().isEmpty(); }

    // Appends the parts filled in to `out`; `any` is raised when one of the values printed
    // is not empty. A group prints only when a value of its own is not empty (one of the
    // columns it names, else any value it holds), so that a label, a unit or a separator
    // never stands without its values.
    void fill(const QList<Part>& parts, const RowAt* at, QString& out, bool& any) {
        for (const Part& p : parts) {
            switch (p.kind) {
            case Part::Text: out += p.text; break;
            case Part::Title:
                out += html(report.title);
                any = any || filled(report.title);
                break;
            case Part::Ordinal:  // only inside sections (the parser sees to it)
                if (at) out += QString::number(at->lp), any = true;
                break;
            case Part::Field: {
                const QString v = fieldText(p, at);
                out += html(v);
                any = any || filled(v);
                break;
            }
            case Part::Section: out += section(p); break;  // only outside sections and groups
            case Part::Keep: out += KeepMark; break;
            case Part::Join: {
                // Each field or group of the join that prints something, the separator
                // only between two of them.
                QStringList items;
                for (const Part& item : p.parts) {
                    if (item.kind == Part::Text) continue;
                    QString one;
                    bool own = false;
                    fill({item}, at, one, own);
                    if (own) items << one;
                }
                if (items.isEmpty()) break;
                any = true;
                if (!p.table.isEmpty()) {  // "once"
                    QString line = items.first();
                    for (qsizetype i = 1; i < items.size(); ++i) line = joinOnce(line, items[i], p.text);
                    out += line;
                } else {
                    out += items.join(p.text);
                }
                break;
            }
            case Part::Group: {
                QString inner;
                bool own = false;
                fill(p.parts, at, inner, own);
                if (!p.order.isEmpty()) {
                    own = false;
                    for (const QString& c : p.order) own = own || filled(fieldText(Part{Part::Field, c, {}, {}, {}, p.line}, at));
                }
                if (own) out += inner, any = true;
                break;
            }
            }
        }
    }

    // The fields of a section's parts and of its groups: columns of its table or of OGOLNE.
    void checkFields(const QList<Part>& parts, const Columns& cols, const QString& table) {
        auto check = [&](const Part& p) {
            if (!cols.find(p.text) && !ogolneColumn(p.text)) missingField(p, QStringLiteral("tabela %1 ani OGOLNE").arg(table));
        };
        for (const Part& p : parts) {
            if (p.kind == Part::Field) check(p);
            if (p.kind != Part::Group && p.kind != Part::Join) continue;
            for (const QString& c : p.order) check(Part{Part::Field, c, {}, {}, {}, p.line});
            checkFields(p.parts, cols, table);
        }
    }

    [[noreturn]] void missingField(const Part& p, const QString& where) const {
        throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1 (%2; szablon wydruku %3, wiersz %4)")
                                         .arg(p.text, where, file)
                                         .arg(p.line));
    }

    void requireTable(const QString& table, int line) const {
        if (!db.hasTable(table))
            throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1 (szablon wydruku %2, wiersz %3)")
                                           .arg(table, file)
                                           .arg(line));
    }

    // The header row: the first row of OGOLNE, read once.
    void loadOgolne() {
        if (ogolneLoaded) return;
        ogolneLoaded = true;
        ogolneExists = db.hasTable(QStringLiteral("OGOLNE"));
        if (!ogolneExists) return;
        ogolneColumns = columnsOf(db, QStringLiteral("OGOLNE"));
        ogolne = db.first(QStringLiteral("SELECT * FROM OGOLNE LIMIT 1"));
    }

    std::optional<sql::Column> ogolneColumn(const QString& name) {
        loadOgolne();
        return ogolneColumns.find(name);
    }

    // A header field: a column of the header row.
    QString header(const Part& p) {
        const auto col = ogolneColumn(p.text);
        if (!col) {
            if (!ogolneExists) requireTable(QStringLiteral("OGOLNE"), p.line);
            missingField(p, QStringLiteral("tabela OGOLNE"));
        }
        return ogolne ? valueText(ogolne->value(col->name), col->type, p.money) : QString();
    }

    QString section(const Part& s) {
        requireTable(s.table, s.line);
        const Columns cols = columnsOf(db, s.table);
        // Every field is checked before any row is read, so that a fault shows at once.
        checkFields(s.parts, cols, s.table);
        QStringList order;
        bool sortable = !report.sortFields.isEmpty();
        for (const QString& f : report.sortFields) sortable = sortable && cols.find(f);
        if (sortable)
            for (const QString& f : report.sortFields) order << sql::Database::q(cols.find(f)->name);
        for (const QString& o : s.order) {
            if (!cols.find(o)) missingField(Part{Part::Field, o, {}, {}, {}, s.line}, QStringLiteral("tabela ") + s.table);
            order << sql::Database::q(cols.find(o)->name);
        }
        QString sql = QStringLiteral("SELECT * FROM ") + sql::Database::q(s.table);
        if (!report.selection.trimmed().isEmpty()) sql += QStringLiteral(" WHERE (") + report.selection + u')';
        if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
        const QList<sql::Row> rows = db.select(sql, report.params);
        QString out;
        int lp = 0;
        for (const sql::Row& row : rows) {
            const RowAt at{row, cols, ++lp};
            bool any = false;
            fill(s.parts, &at, out, any);
        }
        return out;
    }

    const Report& report;
    const sql::Database& db;
    QString file;
    bool ogolneLoaded = false;
    bool ogolneExists = false;
    Columns ogolneColumns;
    std::optional<sql::Row> ogolne;
};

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
    // A word never breaks inside: a table column is at least as wide as its longest word or
    // number ("1100" under "Lp.", "Próbek" in a heading), the other columns give way.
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
    // The first layout, of the text as read with the tables' new formats: laid out as read
    // and again for the new formats, a long table took three layouts here.
    doc.setPageSize(body);
    fitTables(doc, body.width());
    keepRowsWhole(doc, body.height(), scale);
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
            piece += b.text().mid(line.textStart(), line.textLength());
            lastPage = page;
        }
        flush();
    }
    for (int i = 0; i < pages.size(); ++i) pages[i] += footer(i + 1) + u'\n';
    return pages;
}

void Printout::paint(QPagedPaintDevice* out, int from, int to) const {
    const int count = pageCount();
    if (from < 1) from = 1;
    if (to < 1 || to > count) to = count;
    out->setPageLayout(layout);
    QPainter p;
    if (!p.begin(out)) throw Blad(nr::DostepDoPliku, QStringLiteral("Nie można rozpocząć wydruku."));
    const double sx = out->logicalDpiX() / LayoutDpi, sy = out->logicalDpiY() / LayoutDpi;
    const QFont footerFont = reportFont(FooterPoints);
    for (int page = from; page <= to; ++page) {
        if (page > from) out->newPage();
        p.save();
        p.setClipRect(QRectF(0, 0, body.width() * sx, body.height() * sy));
        {
            OnePageDevice onePage(&p, QRectF(0, 0, body.width() * sx, body.height() * sy));
            QPainter q(&onePage);
            q.scale(sx, sy);
            q.translate(0, -(page - 1) * body.height());
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = QRectF(0, (page - 1) * body.height(), body.width(), body.height());
            ctx.palette.setColor(QPalette::Text, Qt::black);
            doc.documentLayout()->draw(&q, ctx);
            for (const Rules& g : rules) paintRules(q, g, page - 1, body.height());
        }
        p.restore();
        // The footer in the device's own units, so that its font has its true size.
        p.save();
        p.setFont(footerFont);
        p.setPen(Qt::black);
        const QRectF foot(0, body.height() * sy, body.width() * sx, footerHeight * sy);
        p.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, footer(page));
        p.restore();
    }
    p.end();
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
    const Template t = Parser(QString::fromUtf8(bytes), win).parse();
    const QString html = Renderer(report, db, win).run(t.parts);
    return std::make_unique<Printout>(html, t.orientation, t.fontPoints);
}

namespace {

// A PDF cut short by a failed write lacks its end marker in its last bytes.
bool calyPdf(const QString& sciezka) {
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 8) return false;
    f.seek(qMax<qint64>(0, f.size() - 1024));
    return f.readAll().contains("%%EOF");
}

}  // namespace

void Reports::toPdf(const Report& report, const sql::Database& db, const QString& pdfPath) const {
    const auto printout = render(report, db);
    // The printer writes a hidden file beside the PDF, which takes the PDF's name only once
    // it is whole on the disk: an earlier PDF of the name stays until then, and no empty or
    // cut-off PDF is left behind (QPdfWriter itself never tells a failed write).
    zapis::PlikZBiblioteki plik(places::local(pdfPath));
    plik.utworz();
    {
        QPdfWriter w(plik.sciezkaRobocza());
        w.setResolution(1200);
        w.setTitle(tytulOkna(report.title));
        w.setCreator(QStringLiteral("Tavrel"));
        printout->paint(&w);
    }
    plik.zatwierdz(calyPdf);
}

void drukuj(const Printout& printout, QPrinter* printer, int from, int to) {
    // A printer printing to a PDF file writes it as toPdf does: under a hidden name, then
    // checked, then named.
    // Only a printer whose painting goes to its PDF file (not the preview's pages).
    const QString pdf = printer->outputFileName();
    const QPaintEngine* silnik = printer->paintEngine();
    if (printer->outputFormat() != QPrinter::PdfFormat || pdf.isEmpty() || !silnik || silnik->type() != QPaintEngine::Pdf) {
        printout.paint(printer, from, to);
        return;
    }
    zapis::PlikZBiblioteki plik(pdf);
    plik.utworz();
    printer->setOutputFileName(plik.sciezkaRobocza());
    const auto przywroc = qScopeGuard([&] { printer->setOutputFileName(pdf); });
    // The painting's end closes the file.
    printout.paint(printer, from, to);
    plik.zatwierdz(calyPdf);
}

QString tytulOkna(const QString& title) {
    static const QRegularExpression podzial(QStringLiteral("\\s*(\r\n|\r|\n)\\s*"));
    return QString(title).replace(podzial, QStringLiteral(" ")).trimmed();
}

void Reports::preview(const Report& report, const sql::Database& db, QWidget* parent) const {
    const auto printout = render(report, db);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(printout->pageLayout());
    printer.setDocName(tytulOkna(report.title));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(tytulOkna(report.title));
    // A readable size: most of the screen, the page as wide as the preview.
    if (QScreen* ekran = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog.resize(ekran->availableGeometry().size() * 0.85);
    if (auto* podglad = dialog.findChild<QPrintPreviewWidget*>()) podglad->setZoomMode(QPrintPreviewWidget::FitToWidth);
    KlawiszePodgladu(&dialog);
    // An error must not cross the dialog's event loop: it closes the dialog and is raised
    // once the dialog is gone.
    std::optional<Blad> error;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
        try {
            drukuj(*printout, p);
        } catch (...) {
            if (!error) error = biezacyBlad();
            dialog.reject();
        }
    });
    dialog.exec();
    if (error) throw *error;
}

bool Reports::print(const Report& report, const sql::Database& db, QWidget* parent) const {
    const auto printout = render(report, db);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(printout->pageLayout());
    printer.setDocName(tytulOkna(report.title));
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, printout->pageCount());
    if (dialog.exec() != QDialog::Accepted) return false;
    drukuj(*printout, &printer, printer.fromPage(), printer.toPage());
    return true;
}

}  // namespace tavrel::report
