// Ruled tables: a table whose cells' borders collapse into one thin line is laid out
// without borders, and its lines are painted over it page by page.
#pragma once

#include "platform/report/report_types.h"

#include <QList>
#include <QPainter>
#include <QRectF>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextTable>

class QAbstractTextDocumentLayout;

namespace tavrel::report::detail {

// The mark of a ruled table: the width of its line, 96-dpi pixels.
constexpr int RuledLine = QTextFormat::UserProperty + 1;

// The document's ruled tables laid out without borders, their cells where they stood.
void ruleTables(QTextDocument& doc, double scale);
// The lines of a ruled table as it is laid out.
RuledTable rulesOf(QTextTable* t, QAbstractTextDocumentLayout* layout, double scale, double pageHeight);
// The lines of a ruled table that stand on the page (0-based), in layout pixels, and the
// painting of them.
QList<QRectF> ruleLines(const RuledTable& g, int page, double pageHeight);
void paintRules(QPainter& p, const RuledTable& g, int page, double pageHeight);

}  // namespace tavrel::report::detail
