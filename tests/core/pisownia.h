// The spelling check of the texts a user reads: the .ui files' texts, titles and tooltips,
// the texts of the program's sources (messages, captions, menu entries, grid headings,
// printouts built in code) and the report templates' fixed texts. Each word goes through
// hunspell with the Polish dictionary and the reviewed word list of the tests.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace tavrel::test::pisownia {

// A text a user may read, with where it stands.
struct Tekst {
    QString tekst;
    int wiersz = 0;
};

// The string literals of a C++ source that read as text (not SQL, not field names, not
// formats, patterns or log lines of the developer), with their lines.
QList<Tekst> TekstyZrodla(const QString& zrodlo);
// The texts of a .ui form (every string property but style sheets and input masks, tab
// titles, items), accelerators removed.
QList<Tekst> TekstyFormularza(const QString& zrodlo);
// The fixed texts of a report template (neither its comment and directive lines nor its
// fields and markup).
QList<Tekst> TekstyRaportu(const QString& zrodlo);

// The words of a text worth checking: identifiers, codes glued to digits, format fields
// and single letters are left out.
QStringList Slowa(const QString& tekst);

// Whether hunspell and its Polish dictionary can be run (the reason when not).
QString BrakSprawdzania();

// Checks every .cpp/.h/.ui file under the folders named (relative to root) and every .rpt
// file of root/reports; words neither the dictionary nor the word list knows come back as
// "word  (file:line, …)", the file relative to root. The list holds one word a line ('#'
// starts a comment line, "  #" a comment after a word); "=text" keeps a whole text as it is
// stored or exchanged.
QStringList Sprawdz(const QString& root, const QStringList& katalogi, const QString& listaSlow);

}  // namespace tavrel::test::pisownia
