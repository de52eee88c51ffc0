// The tables of a printout: found in its document, read as a grid of cells, and fitted
// within the page's width.
#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

class QPaintDevice;

namespace tavrel::report::detail {

// Every table of the frame and of the frames inside it, in the document's order.
void tablesIn(QTextFrame* frame, QList<QTextTable*>& out);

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

// Where a line may break inside a word longer than any column is fitted to: after each of
// its letters. It prints nothing and is left out of the printout's text.
constexpr QChar LongWordBreak(0x200B);

// Every word wider than a third of the page's width (measured on `device`, the layout's)
// may break after any of its letters, so that it breaks inside its column or the page
// rather than widening them: a pasted link or code. Words of ordinary length stay whole,
// and a column is as wide as its longest one.
void breakLongWords(QTextDocument& doc, double pageWidth, QPaintDevice* device);

// Every table within the page's width: its share of the page trimmed, its text smaller,
// and when that is not enough, its columns in parts.
void fitTables(QTextDocument& doc, double pageWidth);

}  // namespace tavrel::report::detail
