// The grammar of a report template: its directives and its body of rich text with fields,
// sections, groups and joins, read into parts (the grammar itself is told in report.h).
#pragma once

#include <QChar>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

namespace tavrel::report::detail {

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

// The template's text read; a fault in it is raised as Blad naming the file (fileWin) and
// the line.
Template parseTemplate(QString source, QString fileWin);

}  // namespace tavrel::report::detail
