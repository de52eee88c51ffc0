// Printouts. A printing window empties and fills work tables of the working database and
// then prints a report template over them; this layer renders the template into a paged
// document that is previewed, printed or written as PDF.
//
// Templates. One file "<name>.rpt" per printout in the reports folder (KatalogRaporty),
// UTF-8 text:
//
//     @page portrait              A4 upright (the default); "@page landscape": A4 lying
//     @font 10                    base text size in points (default 10)
//     # a comment
//     <body>
//
// Directive, comment and empty lines come first; the first other line starts the body.
// The body is rich text in the HTML subset that QTextDocument reads (p, br, b, i, u, h1-h4,
// hr, div, span, font, table/thead/tr/th/td with border, cellpadding, cellspacing, width
// and align; lengths in pixels at 96 per inch; a <thead> row repeats on every page), with
// fields in double braces:
//
//     {{@title}}                  the report's title
//     {{Naglowek1}}               outside a section: a column of the first row of the work
//                                 table OGOLNE (the header lines Naglowek1 to Naglowek8;
//                                 no row: every such field is empty)
//     {{#rows TABLE}} ... {{/rows}}
//     {{#rows TABLE order A, B}} ... {{/rows}}
//                                 the text between, once per row of the work table TABLE of
//                                 the working database, in the table's order or ordered by
//                                 the columns named; sections do not nest
//     {{COLUMN}}                  inside a section: a column of the section's row (a name
//                                 that table lacks is looked up in OGOLNE); a column name
//                                 may begin with a digit ("1szt")
//     {{@lp}}                     inside a section: the row's ordinal number, 1, 2, ...
//     {{#if}} ... {{/if}}         a group: the text between, printed only when one of the
//                                 values in it is not empty (all empty or blank: nothing
//                                 of it, its labels, units and separators neither)
//     {{#if A, B}} ... {{/if}}    printed only when one of the columns named is not empty
//                                 (a line printed whole or not at all: "{{#if RazemDojazd}}")
//                                 Groups nest, inside and outside sections; a section is
//                                 never inside a group.
//     {{#join " / "}} ... {{/join}}
//                                 the fields and groups between (only those: other text
//                                 in it is a fault of the template), each that prints a
//                                 value, with the separator (", " when none is given)
//                                 only between two of them: no value, no separator
//                                 ("{{#join " / "}}{{Odp}}{{Strefa}}{{/join}}" prints
//                                 "Nie" for an empty zone). A cell that names its values
//                                 by position ("Tuczniki / lochy / ...") writes its
//                                 separators as text instead, so each keeps its place.
//     {{#join " " once}} ... {{/join}}
//                                 as above, and a value that repeats words of the text
//                                 before it prints without them ("Badanie bydła",
//                                 "Badanie na brucelozę", ": na brucelozę 3 szt." print
//                                 "Badanie bydła na brucelozę: 3 szt."); a value that
//                                 begins with a sign (":") follows without the separator
//     {{@keep}}                   the block it stands in (the signatures under a table)
//                                 prints on a page with the table before it: when it
//                                 would begin a page, the table's last row goes there too;
//                                 after a paragraph (a statement signed under it) that
//                                 paragraph goes there too, of a long one its last line;
//                                 a last row too tall to go over whole with it, or whose
//                                 going over would leave its page less than half full,
//                                 breaks before its last line, which goes there. The block
//                                 stands whole on that page, whatever its own line breaks.
//
// Values are written as text (HTML-escaped; a line break in a value breaks the line), by
// the column's kind: Date in the program's date format (and HH:mm:ss when it has a time),
// Currency with two decimals, Single and Double with a decimal comma, Boolean "Tak"/"Nie",
// a missing value (Null) empty, and a masked box left empty (only its prompts "_" and the
// mask's signs, "__:__") empty too. The report's selection, a condition written by the code
// with its values as "?" parameters, limits the rows of every section.
// Nothing is printed past the page's width. A word wider than a third of it (a pasted link
// or code) breaks after any letter, where its column or the page ends; a word of ordinary
// length never breaks, its column at least as wide as it.
// Every table lies within the page's width with all its columns: a table too wide prints
// its headings smaller, then all its text (not below 6 pt), and when that is not enough it
// prints in parts, each from a new page: the columns heading its rows (those before the
// first heading over several columns, else the first column) with as many of the other
// columns as the page holds, a part ending where a group of columns ends.
// A table row never stands on two pages: one that does not fit in what is left of a page
// starts the next page whole, under the table's repeated heading, and the page keeps what
// stands above it (the table's first row moves the table). Only a row taller than a page,
// or one whose going over would leave its page less than a third full, breaks across it,
// its lines that fit standing on the page, unless fewer than three of them would: then it
// starts the next page. Each page's part of a ruled table is closed by
// its bottom edge:
// the page a row moved from ends with the edge under the row before it, and a row the page's
// foot breaks is closed there and opened again by an edge on the next page.
// Every page ends with the footer "Strona N z M". The text is set in DejaVu Sans, which
// has the Polish letters, and the PDF carries the font. The PDF's text is the text
// printed: no ligature glyphs stand for letters, and each page holds only its own lines.
//
// Failures are raised as Blad: a template that cannot be read is error 75 naming the file
// by its path on this machine; a fault in a template names the file and the line; a field that
// is neither a column of its table nor of OGOLNE is 3265, a missing work table 3078.
// Nothing is shown or printed when rendering fails.
#pragma once
#include "platform/sql/database.h"
#include "platform/report/report_types.h"

#include <QBrush>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QVariantList>
#include <memory>

class QPrinter;

class QPagedPaintDevice;
class QWidget;

namespace tavrel::report {

// The title as a window or a document name shows it: on one line, each line break of the
// title (which the printout keeps) a blank, and a run of blanks (a period's dates the
// printout sets apart by two) one.
QString tytulOkna(const QString& title);

// A rendered printout: the document, laid out on its pages, and the page footers.
class Printout {
public:
    Printout(const QString& html, QPageLayout::Orientation orientation, double fontPoints);
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    QTextDocument* document() { return &doc; }
    const QTextDocument* document() const { return &doc; }
    QPageLayout pageLayout() const { return layout; }
    int pageCount() const;
    QString footer(int page) const;  // 1-based: "Strona 1 z 3"
    // The text of each page as it is laid out, its footer last.
    QStringList pagesText() const;
    // Where each block a template keeps with what stands before it ("{{@keep}}") is laid out.
    using Kept = KeptBlock;
    QList<Kept> keptBlocks() const;
    // The lines of the ruled tables as they are painted on the page (1-based), in the
    // layout's pixels.
    QList<QRectF> ruleLines(int page) const;
    // Paints the pages from..to (1-based; 0 for "to the last") on a paged device (a PDF
    // writer or a printer) whose page layout is this printout's.
    void paint(QPagedPaintDevice* device, int from = 1, int to = 0) const;

    // The lines of a ruled table, laid out: painted over the table page by page.
    using Rules = RuledTable;

private:
    QImage device;  // the layout's resolution (fixed, so pages break the same everywhere)
    QTextDocument doc;
    QPageLayout layout;
    QSizeF body;          // one page's text area, in layout pixels
    double footerHeight;  // in layout pixels
    QList<Rules> rules;
};

// The title a printout's preview and document carry, as the printout prints it: its first
// heading (a heading of the markup, or a line wholly bold in type larger than the body's; a
// bill's number, a summary's name above its period), the report's title where the printout
// prints that as a heading, else the report's title, else the printout's first line; on one
// line (tytulOkna).
QString tytulWydruku(const Report& report, const Printout& printout);

// Paints the printout's pages from..to on the printer; a printer printing to a PDF file
// (the preview's and the print dialog's "to file") gets it whole or not at all, as toPdf.
void drukuj(const Printout& printout, QPrinter* printer, int from = 1, int to = 0);

// Writes a printout already rendered for the report as its PDF file, as toPdf does (toPdf
// is the rendering and this): whoever reads the printout's pages too renders it once.
void zapiszPdf(const Report& report, const Printout& printout, const QString& pdfPath);

class Reports {
public:
    // The reports folder, in Windows form ("C:\Tavrel\Raporty") or as a local path.
    explicit Reports(QString folder);

    QString templateWin(const QString& name) const;    // for messages
    QString templateLocal(const QString& name) const;  // the file to read

    // Renders the report over the working database.
    std::unique_ptr<Printout> render(const Report& report, const sql::Database& db) const;
    // Writes the report as a PDF file (Windows-form or local path); error 75 naming the file
    // and why when it cannot be written whole; an earlier file of the name is then kept.
    void toPdf(const Report& report, const sql::Database& db, const QString& pdfPath) const;
    // The print preview window (modal), opened maximised.
    void preview(const Report& report, const sql::Database& db, QWidget* parent = nullptr) const;
    // The print dialog, then the printer; false when the dialog was cancelled.
    bool print(const Report& report, const sql::Database& db, QWidget* parent = nullptr) const;

private:
    QString folder;
};

}  // namespace tavrel::report
