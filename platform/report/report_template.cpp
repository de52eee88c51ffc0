/*
 * Turns the source of a printout template into a tree of parts. A head of directives, comments and
 * empty lines sets the page, then one pass over the rest cuts it at each "{{...}}" into text and
 * fields. Sections, groups and joins wait on a stack while they are open, and each moves into the
 * list of the part around it when its closing mark is met. The first error throws with the
 * template's name and line, so a caller gets a whole tree or none.
 */
#include "platform/report/report_template.h"

#include "platform/errors.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace tavrel::report::detail {
namespace {

// One or more letters of any script, digits or underscores, a digit allowed first. An empty name
// does not match, which is what makes stray commas in the column lists below an error.
const QRegularExpression& identifier() {
    static const QRegularExpression re(QStringLiteral("^[\\p{L}\\p{N}_][\\p{L}\\p{N}_]*$"));
    return re;
}

class Parser {
public:
    Parser(QString source, QString fileWin) : src(std::move(source)), file(std::move(fileWin)) {}

    Template parse() {
        Template t;
        // trimmed() leaves a byte order mark in place, so with it a first line "@page landscape"
        // would not start with "@" and would end the head at once.
        if (src.startsWith(QChar(0xFEFF))) src.remove(0, 1);
        // Directive, comment and empty lines, up to the first line of the body.
        qsizetype pos = 0;
        int line = 1;
        while (pos < src.size()) {
            qsizetype end = src.indexOf(u'\n', pos);
            if (end < 0) end = src.size();
            const QString l = src.mid(pos, end - pos).trimmed();
            // The break leaves pos at the start of this line, so the body keeps its indentation.
            // From here on, lines starting with "#" or "@" are plain text.
            if (!l.isEmpty() && !l.startsWith(u'#') && !l.startsWith(u'@')) break;
            if (l.startsWith(u'@')) directive(t, l, line);
            pos = end + 1;
            ++line;
        }
        // A last head line without a line feed leaves pos one past the end; the body is then
        // empty.
        t.parts = body(std::min(pos, src.size()));
        return t;
    }

private:
    // Does not return: the callers go on to use open.last() or a match without a further check.
    [[noreturn]] void fail(int line, const QString& what) const {
        throw Blad(nr::Inny, QStringLiteral("Błąd w szablonie wydruku %1, wiersz %2: %3").arg(file).arg(line).arg(what));
    }

    int lineAt(qsizetype offset) const { return 1 + int(src.left(offset).count(u'\n')); }

    // Each accepted setting returns at once; a known name with a bad value or the wrong number of
    // words falls through to the error. A repeated setting overwrites the earlier one.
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
        // The shortest match ends a field at the first "}}", and a field may run over several
        // lines.
        static const QRegularExpression field(QStringLiteral("\\{\\{(.*?)\\}\\}"), QRegularExpression::DotMatchesEverythingOption);
        QList<Part> top;
        // The sections and groups open at this place, the outermost first.
        QList<Part> open;
        // Looked up afresh at each call, because pushing to or popping from the stack changes
        // which list is innermost and may move the lists.
        auto out = [&]() -> QList<Part>& { return open.isEmpty() ? top : open.last().parts; };
        // The outermost entry is enough to look at: a section opens only on an empty stack, while
        // groups and joins may nest inside it.
        auto inSection = [&] { return !open.isEmpty() && open.first().kind == Part::Section; };
        auto close = [&] {
            // Taken off the stack first, so that out() is the list around the part and not the
            // part's own.
            Part done = open.takeLast();
            out().append(done);
        };
        qsizetype pos = from;
        auto text = [&](qsizetype a, qsizetype b) {
            const QString s = src.mid(a, b - a);
            const qsizetype brace = s.indexOf(QLatin1String("{{"));
            // Only the text after the last match can hold an opening "{{": an earlier one would
            // have begun a match itself.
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
                // What is still open inside the section is reported at the line where it began,
                // not at {{/rows}}.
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
                // The name is checked for its form only, not against any table's columns.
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
        // The innermost open part is the one reported, even when those around it are unclosed too.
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
        // A plain "{{#if}}" gives a group with an empty column list; "#if A, B" gives A and B in
        // that order.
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
        // hasCaptured tells a separator written as "" from one left out: the first joins with
        // nothing between, the second with ", ". Blanks inside the quotes are kept.
        Part p{Part::Join, m.hasCaptured(1) ? m.captured(1) : QStringLiteral(", "), {}, {}, {}, line};
        // A join has no table, so this field carries its "once" mark.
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

    // Once the byte order mark is gone this must stay unchanged, as the offsets of matches and
    // line counts refer to it.
    QString src;
    QString file;
};
}  // namespace

Template parseTemplate(QString source, QString fileWin) { return Parser(std::move(source), std::move(fileWin)).parse(); }

}  // namespace tavrel::report::detail
