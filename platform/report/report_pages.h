// The printout's pages: the resolution they are laid out at, their margins, footer and font,
// and where the page breaks fall: a table row moved whole to the next page, broken across a
// page's foot only when it is taller than a page or its going over would leave its page less
// than a third full, and then only when a few of its lines at least stand on the page; and a
// block that a template keeps with what stands before it on one page with it.
#pragma once

#include "platform/report/report_types.h"

#include <QFont>
#include <QTextDocument>
#include <QTextFormat>

namespace tavrel::report::detail {

// Pages are laid out at this resolution whatever they are painted on.
constexpr double LayoutDpi = 300.0;
constexpr double MarginMm = 15.0;
constexpr double FooterMm = 10.0;
constexpr double FooterPoints = 8.0;

inline double mmToLayout(double mm) { return mm / 25.4 * LayoutDpi; }

// The report font. Its text is set without shaping: shaping joins "fi", "fl", "ffi" into
// ligature glyphs, and a PDF viewer then finds, copies and searches "ﬁ" (U+FB01) where
// "fi" was printed. Polish letters are whole characters and need no shaping; the text
// only loses its kerning.
QFont reportFont(double points);

// What breakRows (and keepWithTable) added below a cell to move the next row to the
// next page, in format units.
constexpr int RowMovePadding = QTextFormat::UserProperty + 2;

// The mark of a block that "{{@keep}}" keeps with what stands before it (keepWithTable).
constexpr int KeepWithTable = QTextFormat::UserProperty + 3;

// The rows of the document's tables that cross a page's foot with only a few of their lines
// on the page moved to the next one.
void breakRows(QTextDocument& doc, double pageHeight, double scale);
// The blocks marked KeepWithTable on a page with what stands before them.
void keepWithTable(QTextDocument& doc, double pageHeight, double scale);
// Where the document's kept blocks stand on its pages.
QList<KeptBlock> keptBlocks(const QTextDocument& doc, double pageHeight);

}  // namespace tavrel::report::detail
