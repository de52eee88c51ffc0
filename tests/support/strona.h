// The first page of a rendered printout as a picture (white paper, the page's size at the
// layout's resolution), for the pictures of printouts kept with the documentation, and a
// staged report printed to PDF and rendered for its text.
#pragma once
#include "platform/sql/database.h"
#include "platform/report/report.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace tavrel::test {
// The source tree this build came from and its report templates (the one place that knows
// the checkout's path, so that the tests' other objects do not and a second checkout takes
// them from the compiler cache).
QString KatalogZrodel();
QString RaportyZrodla();
// The headers and sources of the program's folders under `korzen` (the tests' not among
// them), relative to it, in path order: what the checks of the tree's rules read.
QStringList PlikiProgramu(const QString& korzen);
// The same of the folders `foldery` under `korzen` (those missing passed over).
QStringList PlikiFolderow(const QString& korzen, const QStringList& foldery);
// Writes a file of a small source tree made for a check of the tree's rules, with the
// folders it is in; false when it cannot be written.
bool ZapiszPlikDrzewa(const QString& sciezka, const QByteArray& tresc);
// A source as the compiler reads its braces and words, for the checks of the tree's rules:
// comments, preprocessor lines and the insides of string and character literals blanked (a
// literal keeps its quotes), every other character in its place and the line breaks kept.
QString BezKomentarzyITekstow(const QString& zrodlo);
// Each of the program's files under `korzen` (PlikiProgramu) with its code as the compiler
// reads it (BezKomentarzyITekstow), in path order; a file that cannot be read is left out.
QList<std::pair<QString, QString>> KodProgramu(const QString& korzen);
// The line of `kod` the character at `gdzie` stands on, from 1.
int WierszKodu(const QString& kod, qsizetype gdzie);
// The text between the braces of the block whose opening brace stands at `od` of `kod`.
QString BlokKodu(const QString& kod, qsizetype od);
// The text between the parentheses of the call whose "(" stands at `od` of `kod` (to the
// end of `kod` when it is not closed).
QString ArgumentyKodu(const QString& kod, qsizetype od);
// The places `miejsca` of `kod` (the code of the file `plik` under `korzen`, KodProgramu) as a
// check reports them: "path:line: the line as written", in order, each line once.
QStringList MiejscaWPliku(const QString& korzen, const QString& plik, const QString& kod, QList<qsizetype> miejsca);
// Writes under `korzen` the file `plik` of a small tree, `kod` after an include line, and runs
// the check of the tree's rules `regula` over the tree: empty when it finds just the one place
// on line `wiersz` of the file (0: none), else what is wrong.
QString MiejsceNaWierszu(const QString& korzen, const QString& plik, const QString& kod, int wiersz,
                         const std::function<QStringList(const QString&)>& regula);

QImage ObrazStrony(report::Printout& wydruk);

// The report `r` over the work tables of `robot` written as the PDF `nazwa`.pdf into
// TAVREL_PDF_DIR (else the folder `katalog`), checked to be one (a failed check fails the
// test and gives no text), then rendered: the text of its pages. With TAVREL_DOCS set the
// first page's picture goes to the documentation as `nazwa`.png, and with `pdfDoDokumentacji`
// the PDF too.
QString TekstWydrukuPdf(const report::Report& r, const sql::Database& robot, const QString& katalog,
                        const QString& nazwa, bool pdfDoDokumentacji = false);

// The words of a PDF file (pdftotext -bbox) that stand whole within the printable width of
// the page layout `uklad` (its paint rectangle), one list a page; nullopt when pdftotext is
// missing. A word that runs past a side of the text area is left out.
std::optional<QList<QStringList>> SlowaNaSzerokosciStrony(const QString& pdf, const QPageLayout& uklad);

// The tables of a rendered printout (nested ones too) whose laid-out right edge, or the
// text of one of whose lines, lies beyond the page's text width: one description each.
QStringList TabelePozaStrona(report::Printout& wydruk);
// The lines of a printout's text (pagesText), each trimmed; a line break inside a table cell
// (U+2028) parts lines too.
QStringList WierszeWydruku(const QString& tekst);

// What a printout's pages show wrong at their breaks: a block the template keeps with what
// stands before it ("{{@keep}}") on two pages or alone on its page, and an upright edge of a
// ruled table that no line across closes above or below (a row left open at a page's foot
// or where it goes on), one description each.
QStringList ZamknieciaIKrawedzie(const report::Printout& wydruk);

// Where a printout's pages break: its page count, the pages of its kept blocks, and the
// block and line each page starts with, as one text. Two printouts of a template that give
// the same text have their page breaks in the same places.
QString PodzialStron(const report::Printout& wydruk);

// A row of a printout's table as laid out: the pages its lines of text stand on (from 0),
// the height its text takes without the gap where a page's foot parts it, and its text.
struct WierszWydruku {
    int pierwsza = -1, ostatnia = -1;
    double wysokosc = 0;  // layout pixels
    QString tekst;
};
// Every table of a printout (nested ones too, in the document's order), each as its rows,
// and how many heading rows repeat on its pages.
struct TabelaWydruku {
    int naglowki = 0;
    QList<WierszWydruku> wiersze;
};
QList<TabelaWydruku> TabeleWydruku(const report::Printout& wydruk);

// How far down each page of a printout its text reaches, as a share of the page's text
// height (0 for a page without text; the footer not counted).
QList<double> ZapelnienieStron(const report::Printout& wydruk);

// A new working database "<program>/Dane/Robot.mdb" with every work table of the program and
// the printouts' staging tables, all empty: what the templates print from.
sql::Database BazaRoboczaSzablonow(const QString& program);

// The tables that a template's sections read and the working database does not declare
// (the plain list of the printing's own tests): each made with the columns its section
// prints, as texts of 100, with one row of the values `wartosc` gives (by the column and its
// number from 1; an invalid value leaves the column empty). False when the template cannot
// be read.
bool DolozTabeleSzablonu(const sql::Database& robot, const QString& szablon,
                         const std::function<QVariant(const sql::Column&, int)>& wartosc);

}
