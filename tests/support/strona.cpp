/*
 * Helpers for tests that read the program's source as text and tests that measure a printout as
 * laid out. For the source, files are listed and read with comments and literals blanked, a rule
 * searches that text, and the offsets it finds are turned back into lines of the real file, which
 * works because blanking moves no character. For printouts, the functions walk the blocks, lines
 * and tables of the laid out document and place each line on a page by its middle, pages standing
 * one below another at the page's height. The last two make a working database and add to it the
 * tables a template asks for.
 */
#include "support/strona.h"

#include "katalog_zrodel.h"
#include "db/tabele.h"
#include "db/tabele_robocze.h"

#include <QDir>
#include <QDirIterator>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRectF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace tavrel::test {

QString KatalogZrodel() { return QStringLiteral(TAVREL_SOURCE_DIR); }
QString RaportyZrodla() { return QStringLiteral(TAVREL_SOURCE_REPORTS); }

// The folders are a fixed list: code in a new top folder is not looked at by the rules until it is
// named here.
QStringList PlikiProgramu(const QString& korzen) {
    static const QStringList foldery{QStringLiteral("app"),     QStringLiteral("core"),    QStringLiteral("db"),
                                     QStringLiteral("dictionaries"), QStringLiteral("exports"), QStringLiteral("mainwindow"),
                                     QStringLiteral("plans"),   QStringLiteral("platform"), QStringLiteral("programmes")};
    return PlikiFolderow(korzen, foldery);
}

QStringList PlikiFolderow(const QString& korzen, const QStringList& foldery) {
    const QDir baza(korzen);
    QStringList pliki;
    for (const QString& folder : foldery) {
        // A folder that is not there is passed over, so a small tree made by a test, with one file
        // in it, goes through the same code.
        if (!baza.exists(folder)) continue;
        QDirIterator it(baza.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) pliki.append(baza.relativeFilePath(it.next()));
    }
    // The iterator promises no order; sorted, the list comes out the same on every run and
    // machine.
    pliki.sort();
    return pliki;
}

// True when the file opened and took the whole content; what it held before is gone. The result of
// mkpath needs no check of its own, since opening fails if the folder could not be made.
bool ZapiszPlikDrzewa(const QString& sciezka, const QByteArray& tresc) {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size();
}

// Pairs of a path relative to the root and the file's blanked text. A file that cannot be opened
// is left out without a word.
QList<std::pair<QString, QString>> KodProgramu(const QString& korzen) {
    const QDir baza(korzen);
    QList<std::pair<QString, QString>> kod;
    for (const QString& plik : PlikiProgramu(korzen)) {
        QFile f(baza.filePath(plik));
        if (f.open(QIODevice::ReadOnly)) kod.append({plik, BezKomentarzyITekstow(QString::fromUtf8(f.readAll()))});
    }
    return kod;
}

// Lines count from 1: in "a\nb" offset 2 has one newline before it and gives 2. The offset must be
// a found place, as left() takes a negative length for the whole text and would give the last
// line.
int WierszKodu(const QString& kod, qsizetype gdzie) { return int(kod.left(gdzie).count(u'\n')) + 1; }

// The offsets belong to the blanked text in `kod`, while the text shown is read afresh from the
// file, so that a reader sees the line as written. Several places on one line give one entry. If
// the file cannot be opened the places are still told, with no text after the number.
QStringList MiejscaWPliku(const QString& korzen, const QString& plik, const QString& kod, QList<qsizetype> miejsca) {
    QFile f(QDir(korzen).filePath(plik));
    const QStringList wiersze = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n') : QStringList{};
    // Sorted, places on the same line stand next to each other, and comparing with the previous
    // line is enough to drop repeats.
    std::sort(miejsca.begin(), miejsca.end());
    QStringList z;
    int poprzedni = 0;
    for (const qsizetype g : miejsca) {
        const int w = WierszKodu(kod, g);
        if (w == poprzedni) continue;
        poprzedni = w;
        z << QStringLiteral("%1:%2: %3").arg(plik).arg(w).arg(wiersze.value(w - 1).trimmed());
    }
    return z;
}

QString MiejsceNaWierszu(const QString& korzen, const QString& plik, const QString& kod, int wiersz,
                         const std::function<QStringList(const QString&)>& regula) {
    if (!ZapiszPlikDrzewa(QDir(korzen).filePath(plik), "#include \"x.h\"\n" + kod.toUtf8() + "\n"))
        return plik + QStringLiteral(": could not be written");
    const QStringList z = regula(korzen);
    const qsizetype ma = wiersz ? 1 : 0;
    if (z.size() != ma) return QStringLiteral("%1 places found, %2 expected:\n").arg(z.size()).arg(ma) + z.join(u'\n');
    if (wiersz && !z.first().startsWith(QStringLiteral("%1:%2: ").arg(plik).arg(wiersz))) return z.first();
    return {};
}

// The inside of the braces opening at `od`, which must be the place of the "{" itself: "{a{b}c}d"
// from 0 gives "a{b}c". A block never closed gives all the rest. Braces are counted wherever they
// stand, so the text should be blanked first, or one in a literal would shift the depth.
QString BlokKodu(const QString& kod, qsizetype od) {
    int glebokosc = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        if (kod[i] == u'{') ++glebokosc;
        else if (kod[i] == u'}' && --glebokosc == 0) return kod.mid(od + 1, i - od - 1);
    }
    return kod.mid(od + 1);
}

// The same for parentheses: "f(a, g(b))" from 1 gives "a, g(b)".
QString ArgumentyKodu(const QString& kod, qsizetype od) {
    int g = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        if (kod[i] == u'(') ++g;
        else if (kod[i] == u')' && --g == 0) return kod.mid(od + 1, i - od - 1);
    }
    return kod.mid(od + 1);
}

// Blanks comments, preprocessor lines and the insides of literals with spaces, keeping the length
// and every newline, so an offset in the result is the same offset in the source. Quotes stay, to
// show that a literal stood there: "ab" becomes two quotes with two spaces between. Decisions are
// read from `s` and changes go to `w`, so blanked text never affects what follows.
QString BezKomentarzyITekstow(const QString& s) {
    QString w = s;
    const qsizetype n = s.size();
    // The end may lie past the text, when a backslash is its last character and two were skipped,
    // hence the check against `n`.
    const auto wyczysc = [&](qsizetype od, qsizetype do_) {
        for (qsizetype k = od; k < do_ && k < n; ++k)
            if (w[k] != u'\n') w[k] = u' ';
    };
    const auto slowa = [&](qsizetype k) { return k >= 0 && (s[k].isLetterOrNumber() || s[k] == u'_'); };
    // R" starts a raw string literal alone or after the prefix of its characters' kind.
    const auto literalSurowy = [&](qsizetype r) {
        // The whole word before the R is compared, so an R that merely ends a name is no prefix:
        // for FOR the rest is "FO", which is not in the list, while for u8R it is "u8".
        qsizetype p = r;
        while (slowa(p - 1)) --p;
        static const QStringList prefiksy{QString(), QStringLiteral("u8"), QStringLiteral("u"), QStringLiteral("U"),
                                          QStringLiteral("L")};
        return prefiksy.contains(s.mid(p, r - p));
    };
    // A ' inside a number (1'000, 0xFF'FF) parts its digits and starts no literal.
    const auto separatorCyfr = [&](qsizetype a) {
        qsizetype p = a;
        while (slowa(p - 1)) --p;
        return p < a && s[p].isDigit();
    };
    // Holds until the first character that is not a space, so an indented # still starts a
    // directive and a # further along the line does not.
    bool poczatekLinii = true;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        // One past the end of the stretch to blank; -1 stands for an ordinary character, which is
        // kept.
        qsizetype koniec = -1;
        QChar cudzyslow;  // a literal's quote, which stays at its both ends
        if (c == u'\n') {
            poczatekLinii = true;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Looked at before the quotes, so the name in an #include opens no literal. A backslash
        // takes the next character with it, newline included, which carries the blanking over a
        // directive continued on the next line.
        if (poczatekLinii && c == u'#') {
            koniec = i;
            while (koniec < n && s[koniec] != u'\n') koniec += s[koniec] == u'\\' ? 2 : 1;
        } else if (s.mid(i, 2) == QStringLiteral("//")) {
            // The newline itself is left for the loop, which marks the start of the next line by
            // it.
            koniec = s.indexOf(u'\n', i);
            if (koniec < 0) koniec = n;
        } else if (s.mid(i, 2) == QStringLiteral("/*")) {
            koniec = s.indexOf(QStringLiteral("*/"), i + 2);
            koniec = koniec < 0 ? n : koniec + 2;
        } else if (c == u'R' && i + 1 < n && s[i + 1] == u'"' && literalSurowy(i)) {
            cudzyslow = u'"';
            ++i;  // the R stays a word's letter
            // What stands between the quote and the parenthesis is the delimiter, and only ")"
            // with that delimiter and a quote ends the literal: in R"x(a"b)x" the quote after the
            // a is content. With no parenthesis or no ending, everything to the end of the text is
            // blanked.
            const qsizetype nawias = s.indexOf(u'(', i + 1);
            const QString ogranicznik = nawias < 0 ? QString() : s.mid(i + 1, nawias - i - 1);
            koniec = nawias < 0 ? -1 : s.indexOf(u')' + ogranicznik + u'"', nawias);
            koniec = koniec < 0 ? n : koniec + ogranicznik.size() + 2;
        } else if (c == u'"' || (c == u'\'' && !separatorCyfr(i))) {
            cudzyslow = c;
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal.
            koniec = i + 1;
            while (koniec < n && s[koniec] != c && s[koniec] != u'\n') koniec += s[koniec] == u'\\' ? 2 : 1;
            ++koniec;
        }
        poczatekLinii = false;
        if (koniec < 0) {
            ++i;
            continue;
        }
        wyczysc(i, koniec);
        if (!cudzyslow.isNull()) {
            w[i] = cudzyslow;
            // The closing quote is put back only where one really stands; a literal cut off by the
            // end of the line or text has none.
            if (koniec - 1 > i && koniec - 1 < n && s[koniec - 1] == cudzyslow) w[koniec - 1] = cudzyslow;
        }
        i = koniec;
    }
    return w;
}


namespace {
// Goes down through every frame, as a table may stand inside another or inside a plain frame. An
// outer table comes before those within it.
void tabeleW(QTextFrame* ramka, QList<QTextTable*>& tabele) {
    for (QTextFrame* f : ramka->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(f)) tabele << t;
        tabeleW(f, tabele);
    }
}
}  // namespace

// Only the first page: the rectangle drawn starts at the document's top and is one page high, one
// pixel to a layout unit.
QImage ObrazStrony(report::Printout& wydruk) {
    const QSizeF strona = wydruk.document()->pageSize();
    QImage obraz(strona.toSize(), QImage::Format_RGB32);
    // A new QImage holds whatever was in memory, so the paper has to be painted first.
    obraz.fill(Qt::white);
    QPainter malarz(&obraz);
    wydruk.document()->drawContents(&malarz, QRectF(QPointF(0, 0), strona));
    malarz.end();
    return obraz;
}

// Each fault as a text; an empty list means that every kept block is whole and has text before it
// on its page, and that each vertical rule ends at a horizontal one.
QStringList ZamknieciaIKrawedzie(const report::Printout& wydruk) {
    QStringList u;
    for (const report::Printout::Kept& k : wydruk.keptBlocks()) {
        if (k.first != k.last) u << QStringLiteral("the closing block on pages %1 to %2").arg(k.first).arg(k.last);
        else if (!k.textBefore) u << QStringLiteral("the closing block alone on page %1").arg(k.first);
    }
    for (int strona = 1; strona <= wydruk.pageCount(); ++strona) {
        QList<QRectF> poziome, pionowe;
        // A rule is a thin rectangle, told apart by its longer side.
        for (const QRectF& r : wydruk.ruleLines(strona)) (r.width() > r.height() ? poziome : pionowe) << r;
        // Closed when some horizontal rule lies within half a unit of the vertical one's end and
        // spans its width. One from 20 to 300 at height 50.3 closes a vertical one at 100 to 101
        // whose top is 50.
        auto zamknieta = [&](const QRectF& pion, bool gora) {
            return std::any_of(poziome.cbegin(), poziome.cend(), [&](const QRectF& poz) {
                const bool naWysokosci = gora ? std::abs(poz.top() - pion.top()) < 0.5 : std::abs(poz.bottom() - pion.bottom()) < 0.5;
                return naWysokosci && poz.left() <= pion.left() + 0.5 && poz.right() >= pion.right() - 0.5;
            });
        };
        for (const QRectF& pion : pionowe)
            for (const bool gora : {true, false})
                if (!zamknieta(pion, gora))
                    u << QStringLiteral("page %1: a table's edge at %2 open %3").arg(strona).arg(int(pion.left())).arg(gora ? "above" : "below");
    }
    // Edges whose left sides fall in the same whole unit read alike and are told once.
    u.removeDuplicates();
    return u;
}

QString PodzialStron(const report::Printout& wydruk) {
    QString t = QString::number(wydruk.pageCount());
    for (const report::Printout::Kept& k : wydruk.keptBlocks()) t += QStringLiteral(" kept %1-%2%3").arg(k.first).arg(k.last).arg(k.textBefore ? "+" : "");
    const QTextDocument* doc = wydruk.document();
    const double strona = doc->pageSize().height();
    int ostatnia = -1, nr = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++nr) {
        const QTextLayout* l = b.layout();
        const QRectF r = doc->documentLayout()->blockBoundingRect(b);
        for (int i = 0; l && i < l->lineCount(); ++i) {
            const QTextLine linia = l->lineAt(i);
            const int s = int(std::floor((r.top() + linia.y() + linia.height() / 2) / strona));
            // An entry is added whenever the page differs from that of the line before. Cells side
            // by side in a row split over two pages go back and forth, and so add more than one.
            if (s == ostatnia) continue;
            t += QStringLiteral(" %1.%2").arg(nr).arg(i);
            ostatnia = s;
        }
    }
    return t;
}

// For each table, nested ones too, its count of header rows and, row by row, the pages (from 0)
// its text stands on, its height and its text.
QList<TabelaWydruku> TabeleWydruku(const report::Printout& wydruk) {
    const QTextDocument* doc = wydruk.document();
    QAbstractTextDocumentLayout* uklad = doc->documentLayout();
    const double strona = doc->pageSize().height();
    QList<QTextTable*> tabele;
    tabeleW(doc->rootFrame(), tabele);
    QList<TabelaWydruku> out;
    for (QTextTable* t : tabele) {
        TabelaWydruku tabela{t->format().headerRowCount(), QList<WierszWydruku>(t->rows())};
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell k = t->cellAt(r, c);
                // A merged cell is returned for every position it covers; it is counted once, at
                // its own top left, so its text and height go to its first row.
                if (k.row() != r || k.column() != c) continue;
                WierszWydruku& w = tabela.wiersze[r];
                double wysokosc = 0, dol = -1;
                int ostatniaLinii = -1;
                for (QTextBlock b = doc->findBlock(k.firstPosition()); b.isValid() && b.position() <= k.lastPosition(); b = b.next()) {
                    if (QTextCursor(b).currentTable() != t) continue;  // a table inside the cell stands for itself
                    const QTextLayout* l = b.layout();
                    const QRectF blok = uklad->blockBoundingRect(b);
                    for (int i = 0; l && i < l->lineCount(); ++i) {
                        const QTextLine linia = l->lineAt(i);
                        // Zero-width spaces are break points, not text; a line holding nothing
                        // else counts neither for the pages nor for the height.
                        const QString tekst = b.text().mid(linia.textStart(), linia.textLength()).remove(QChar(0x200B)).trimmed();
                        if (tekst.isEmpty()) continue;
                        const double y = blok.top() + linia.y();
                        const int s = int(std::floor((y + linia.height() / 2) / strona));
                        if (w.pierwsza < 0 || s < w.pierwsza) w.pierwsza = s;
                        w.ostatnia = std::max(w.ostatnia, s);
                        // from line to line on one page; a line carried over adds its own height
                        wysokosc += dol >= 0 && s == ostatniaLinii ? y + linia.height() - dol : linia.height();
                        dol = y + linia.height();
                        ostatniaLinii = s;
                        w.tekst += tekst + u' ';
                    }
                }
                // The row is as high as its tallest cell.
                w.wysokosc = std::max(w.wysokosc, wysokosc);
            }
        out << tabela;
    }
    return out;
}

// How far down each page its text reaches, as a part of the page's height; 0 for a page without
// text.
QList<double> ZapelnienieStron(const report::Printout& wydruk) {
    const QTextDocument* doc = wydruk.document();
    const double strona = doc->pageSize().height();
    QList<double> zapelnienie(wydruk.pageCount(), 0.0);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        const QRectF r = doc->documentLayout()->blockBoundingRect(b);
        for (int i = 0; l && i < l->lineCount(); ++i) {
            const QTextLine linia = l->lineAt(i);
            if (b.text().mid(linia.textStart(), linia.textLength()).trimmed().isEmpty()) continue;
            const double srodek = r.top() + linia.y() + linia.height() / 2;
            // A line whose middle falls outside the counted pages goes to the nearest one rather
            // than past the list's end.
            const int nr = std::clamp(int(std::floor(srodek / strona)), 0, int(zapelnienie.size()) - 1);
            // The line's bottom in pages, less the pages above: with pages 1000 high, a bottom at
            // 1750 on the second page gives 1.75 - 1 = 0.75.
            zapelnienie[nr] = std::max(zapelnienie[nr], (r.top() + linia.y() + linia.height()) / strona - nr);
        }
    }
    return zapelnienie;
}

// Writes the PDF, checks that it opens and starts as one, and returns the text of the printout's
// pages, not text read back from the PDF. TAVREL_PDF_DIR, when set, takes the place of `katalog`.
QString TekstWydrukuPdf(const report::Report& r, const sql::Database& robot, const QString& katalog,
                        const QString& nazwa, bool pdfDoDokumentacji) {
    const report::Reports szablony(QStringLiteral(TAVREL_SOURCE_REPORTS));
    const QString plik = qEnvironmentVariable("TAVREL_PDF_DIR", katalog) + u'/' + nazwa + QStringLiteral(".pdf");
    // rendered once: the PDF is this printout's pages
    const auto wydruk = szablony.render(r, robot);
    report::zapiszPdf(r, *wydruk, plik);
    QFile f(plik);
    // qVerify is called directly because the QVERIFY macro leaves by a bare return, which a
    // function returning a value cannot have. The failure is recorded all the same, and the caller
    // gets an empty text.
    if (!QTest::qVerify(f.open(QIODevice::ReadOnly), "f.open(QIODevice::ReadOnly)", qPrintable(plik), __FILE__,
                        __LINE__))
        return {};
    if (!QTest::qVerify(f.read(4).startsWith("%PDF"), "f.read(4).startsWith(\"%PDF\")", qPrintable(plik), __FILE__,
                        __LINE__))
        return {};
    if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty()) {
        if (pdfDoDokumentacji) {
            // QFile::copy refuses to write over a file, so the earlier one has to go first.
            QFile::remove(docs + u'/' + nazwa + QStringLiteral(".pdf"));
            QFile::copy(plik, docs + u'/' + nazwa + QStringLiteral(".pdf"));
        }
        ObrazStrony(*wydruk).save(docs + u'/' + nazwa + QStringLiteral(".png"));
    }
    return wydruk->pagesText().join(u'\n');
}

// The words of each page that lie between the sides of the text area. No value means that
// pdftotext is not installed; an empty list means that it failed to start, ended with an error or
// took over a minute. A caller can thus tell a missing tool from a bad result.
std::optional<QList<QStringList>> SlowaNaSzerokosciStrony(const QString& pdf, const QPageLayout& uklad) {
    const QString narzedzie = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (narzedzie.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(narzedzie, {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QList<QStringList>{};
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    // The text area in the PDF's points, the page's sides measured from its left edge.
    const QRectF mm = uklad.paintRect(QPageLayout::Millimeter);
    // Millimetres to points, 72 to the inch of 25.4 mm: a 20 mm margin ends at about 56.7.
    const QRectF obszar(mm.topLeft() * 72 / 25.4, mm.size() * 72 / 25.4);
    // The PDF sets the text area's corner at whole points, and its glyphs at its own
    // resolution: a line may end a little past where the layout put it, less than a point.
    constexpr double Luz = 1.0;
    // One pattern finds both the page openings and the words, so they come in the order of the
    // output and each word falls to the page opened last.
    static const QRegularExpression znacznik(
        QStringLiteral("<page |<word xMin=\"([-\\d.]+)\" yMin=\"[-\\d.]+\" xMax=\"([-\\d.]+)\"[^>]*>([^<]*)</word>"));
    QList<QStringList> strony;
    for (auto it = znacznik.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            strony.append(QStringList{});
            continue;
        }
        if (strony.isEmpty()) continue;
        const double od = m.captured(1).toDouble(), doo = m.captured(2).toDouble();
        if (od < obszar.left() - Luz || doo > obszar.right() + Luz) continue;
        QString slowo = m.captured(3);
        slowo.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        slowo.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"));
        // The ampersand is decoded last: done first, "&amp;lt;", which stands for the text "&lt;",
        // would go on to become "<".
        slowo.replace(QLatin1String("&amp;"), QLatin1String("&"));
        strony.last() << slowo;
    }
    return strony;
}

// Two checks, as a table may fit while a text in it runs over: first each table's whole width,
// then each line within it. Tables are numbered from 1, an outer one before those inside it, and a
// line in a nested table is also met while walking the outer one.
QStringList TabelePozaStrona(report::Printout& wydruk) {
    QTextDocument* doc = wydruk.document();
    QAbstractTextDocumentLayout* uklad = doc->documentLayout();
    const double szerokosc = doc->pageSize().width();
    // A table as wide as the page may come out a layout pixel wider (rounding).
    constexpr double Luz = 2;
    QList<QTextTable*> tabele;
    tabeleW(doc->rootFrame(), tabele);
    QStringList poza;
    for (int i = 0; i < tabele.size(); ++i) {
        QTextTable* t = tabele[i];
        // The layout gives the table's whole width, but its place from its first cell's
        // text: the table starts where the blocks around it do (the block before it).
        const double lewa = uklad->blockBoundingRect(doc->findBlock(t->firstPosition() - 1)).left();
        const double prawa = lewa + uklad->frameBoundingRect(t).width();
        const QString poczatek = doc->findBlock(t->firstPosition()).text().left(30);
        if (lewa < -Luz || prawa > szerokosc + Luz)
            poza << QStringLiteral("tabela %1 (\"%2\"): od %3 do %4 przy szerokości %5").arg(i + 1).arg(poczatek).arg(lewa).arg(prawa).arg(szerokosc);
        for (QTextBlock b = doc->findBlock(t->firstPosition()); b.isValid() && b.position() <= t->lastPosition(); b = b.next()) {
            const QRectF blok = uklad->blockBoundingRect(b);
            const QTextLayout* l = b.layout();
            for (int n = 0; l && n < l->lineCount(); ++n) {
                const QTextLine linia = l->lineAt(n);
                // Where the line's text stands, its alignment in the cell counted.
                const double lewa = blok.left() + linia.cursorToX(linia.textStart());
                // The natural width is that of the text itself, which can exceed the width the
                // line was given when a long word cannot be broken.
                const double prawa = lewa + linia.naturalTextWidth();
                if (lewa < -Luz || prawa > szerokosc + Luz)
                    poza << QStringLiteral("tabela %1: \"%2\" do %3 przy szerokości %4").arg(i + 1).arg(b.text().mid(linia.textStart(), linia.textLength())).arg(prawa).arg(szerokosc);
            }
        }
    }
    return poza;
}

// Splits at newlines and at U+2028, the character Qt uses for a line break within one block. Empty
// lines are kept.
QStringList WierszeWydruku(const QString& tekst) {
    QStringList wiersze;
    for (const QString& l : tekst.split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")))) wiersze << l.trimmed();
    return wiersze;
}

sql::Database BazaRoboczaSzablonow(const QString& program) {
    const auto nowa = [](const QString& sciezka) {
        sql::Database robot = sql::Database::create(sciezka);
        db::utworzBrakujaceTabele(robot, db::tabeleRobot());
        db::UtworzTabeleRobocze(robot);
        return robot;
    };
    // The folder has to exist before either the copy or a new database can be put there.
    QDir().mkpath(program + QStringLiteral("/Dane"));
    const QString sciezka = program + QStringLiteral("/Dane/Robot.mdb");
    // Its tables made once a process, in a file of their own, then copied: a test of every
    // template over many row counts makes one for each.
    static QTemporaryDir wzory;
    const QString wzor = wzory.filePath(QStringLiteral("Robot.mdb"));
    // The database returned is dropped at once, so the pattern is not held by it when it is
    // copied.
    if (!QFileInfo::exists(wzor)) nowa(wzor);
    // If the copy fails, the database is made in its place from the start, which is slower.
    return QFile::copy(wzor, sciezka) ? sql::Database::open(sciezka) : nowa(sciezka);
}

// Gives each {{#rows name}} section of a template a table to read, with one row. Returns false
// only when the template cannot be opened. From a section T holding {{a}} {{b}} {{a}} comes a
// table T with the text columns a and b.
bool DolozTabeleSzablonu(const sql::Database& robot, const QString& szablon,
                         const std::function<QVariant(const sql::Column&, int)>& wartosc) {
    QFile f(szablon);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString tekst = QString::fromUtf8(f.readAll());
    // The shortest match is taken, so a section ends at the first {{/rows}} after it and does not
    // swallow the next one.
    static const QRegularExpression sekcja(QStringLiteral("\\{\\{#rows\\s+(\\w+)[^}]*\\}\\}(.*?)\\{\\{/rows\\}\\}"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pole(QStringLiteral("\\{\\{(\\w+)\\}\\}"));
    for (auto it = sekcja.globalMatch(tekst); it.hasNext();) {
        const auto m = it.next();
        // A table already in the database keeps its own columns and rows.
        if (robot.hasTable(m.captured(1))) continue;
        sql::Table t{m.captured(1), {}};
        for (auto p = pole.globalMatch(m.captured(2)); p.hasNext();) {
            const QString nazwa = p.next().captured(1);
            if (std::none_of(t.columns.begin(), t.columns.end(), [&](const sql::Column& k) { return k.name == nazwa; }))
                t.columns << sql::Column{nazwa, sql::Typ::Text, 100};
        }
        robot.createTable(t);
        // `wartosc` is given each column with its number from 1; an invalid QVariant leaves that
        // column out of the row.
        QVariantMap w;
        for (int i = 0; i < t.columns.size(); ++i)
            if (const QVariant v = wartosc(t.columns[i], i + 1); v.isValid()) w.insert(t.columns[i].name, v);
        robot.insert(t.name, w);
    }
    return true;
}

}  // namespace tavrel::test
