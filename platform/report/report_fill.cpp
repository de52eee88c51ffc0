#include "platform/report/report_fill.h"

#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/errors.h"
#include "platform/kwoty.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace tavrel::report::detail {
namespace {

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
    const QDateTime dt = ChwilaZWartosci(v);
    if (!dt.isValid()) return v.toString().trimmed();
    QString out = dataTekst(dt.date());
    if (dt.time().isValid() && dt.time() != QTime(0, 0)) out += u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
    return out;
}

QString valueText(const QVariant& v, sql::Typ typ, bool money = false) {
    if (v.isNull()) return {};
    if (money) {
        // A text that is no number (a dash, a note) prints as it stands.
        if (typ != sql::Typ::Text && typ != sql::Typ::Memo) return kwotaTekst(v.toDouble());
        if (const auto n = LiczbaWpisana(v.toString(), Gramatyka::ZWykladnikiem)) return kwotaTekst(*n);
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

}  // namespace

QString fillTemplate(const Report& report, const sql::Database& db, const QString& fileWin, const QList<Part>& parts) {
    return Renderer(report, db, fileWin).run(parts);
}

}  // namespace tavrel::report::detail
