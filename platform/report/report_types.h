// What a report is asked for and the parts of a laid-out printout that the page layout, the
// ruled tables and the outputs hand one another, apart from the printout that holds them.
#pragma once

#include <QBrush>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tavrel::report {

struct Report {
    QString templateName;  // file name without ".rpt"
    QString title;
    QString selection;     // optional condition on the rows; written by code only
    QVariantList params;   // values of the selection's "?" placeholders
    // The caller's sort fields (column names, ascending), taken before a section's own
    // order in every section whose table has them all.
    QStringList sortFields = {};
};

// Where each block a template keeps with what stands before it ("{{@keep}}", with the
// table it stands in) is laid out: the pages (1-based) of its first and its last printed
// line, and whether a line printed before it stands on its first page.
struct KeptBlock {
    int first = 0, last = 0;
    bool textBefore = false;
};

// The lines of a ruled table, laid out: painted over the table page by page.
struct RuledTable {
    QBrush brush;
    double line = 0;         // the line's width
    QList<double> columns;   // the edges between and around the columns
    QList<double> tops;      // each row's top and bottom
    QList<double> bottoms;
    struct Cell {
        int row, column, rows, columns;
    };
    QList<Cell> cells;
    QList<bool> closes;      // each row: whether its bottom edge is drawn with it (the
                             // last row, the last heading row, a row whose next stands on
                             // a later page)
    int headerRows = 0;      // the rows repeated on every page the table continues on
    double inset = 0;        // the table's bottom margin: where a row broken by a page's
                             // foot ends above it
    double top = 0;          // the table's top and bottom
    double bottom = 0;
};

}  // namespace tavrel::report
