/*
 * Gathers the texts a user reads out of sources, forms and report templates, cuts them into words
 * and lets hunspell name the ones it does not know. Three readers, one for each kind of file,
 * return texts with their line numbers, and all strip markup the same way; the source reader also
 * has to guess which literals are shown at all. Sprawdz picks the reader by the file's ending,
 * maps each word to its places, runs hunspell once over the whole map and matches the answer back
 * to it. BrakSprawdzania belongs before Sprawdz, which waits for hunspell to finish but does not
 * look at its exit code.
 */
#include "pisownia.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QXmlStreamReader>

namespace tavrel::test::pisownia {

namespace {

// Markup, template fields, addresses and file patterns carry no words of their own.
QString BezZnacznikow(QString t) {
    static const QRegularExpression pola(QStringLiteral("\\{\\{[^}]*\\}\\}"));
    static const QRegularExpression znaczniki(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression encje(QStringLiteral("&[a-zA-Z]+;|&#[0-9]+;"));
    static const QRegularExpression adresy(QStringLiteral("(?:https?|file|mailto):\\S*|\\S+@\\S+\\.\\S+"));
    static const QRegularExpression wzorce(QStringLiteral("\\*\\.[\\w*]+"));
    // Fields go first, so that a "<" or ">" inside one is never taken for part of a tag. Each
    // piece becomes a blank, not nothing, or the words on its two sides would join:
    // "Razem<br>sztuk" must give two words.
    t.replace(pola, QStringLiteral(" "));
    t.replace(znaczniki, QStringLiteral(" "));
    t.replace(encje, QStringLiteral(" "));
    t.replace(adresy, QStringLiteral(" "));
    t.replace(wzorce, QStringLiteral(" "));
    return t;
}

// "&Zapisz" shows as "Zapisz"; "&&" as "&".
QString BezSkrotow(QString t) {
    // The pair is parked under a control character while the single signs are removed; removing
    // them first would lose the "&" that is meant to show.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

// A literal of the sources reads as text when it has words apart (or a Polish letter, or
// ends a word with a sign of a sentence); SQL, style sheets, scripts and date formats do not.
bool JestTekstem(const QString& t) {
    // Letter case matters here, so a sentence with a small "set" or "from" still reads as text.
    // The last two alternatives catch pieces of a query without a keyword: a bound "= ?" and a
    // column behind a short alias, such as "b.Typ".
    static const QRegularExpression sql(QStringLiteral(
        "\\b(?:SELECT|INSERT|UPDATE|DELETE|CREATE|ALTER|DROP|PRAGMA|FROM|WHERE|ORDER BY|GROUP BY|JOIN|"
        "VALUES|SET|BETWEEN|CASE WHEN|COALESCE|DESC|ASC|IS NULL|COLLATE|DISTINCT|HAVING|LIMIT|BEGIN|COMMIT|"
        "ROLLBACK|SAVEPOINT|VACUUM|ANALYZE|EXISTS|UNION|LIKE|IN \\(|COLUMN|TABLE|INDEX|PRIMARY KEY|PRECISION|Where)\\b|"
        "= \\?|\\b[a-z]{1,2}\\.[A-Z][A-Za-z]+\\b"));
    // Field lists ("Nazwisko, Imie"), script member chains and markup cut in pieces.
    static const QRegularExpression lista(QStringLiteral("^\\s*\\w+(?:\\s*,\\s*\\w+)+\\s*$"));
    // Whole tags are gone before a source text comes here, so a "<b" or "/>" still present means
    // markup split over several literals.
    static const QRegularExpression skrypt(QStringLiteral("\\b[a-z]+\\.[a-z]+\\.[A-Z]|<[a-zA-Z/!?]|[\\w\"']/?>|==|=>|\\bxmlns\\b|"
        "^\\s*(?:color|background|font-[a-z]+|border|margin|padding)\\s*:"));
    // Template fields and entities were blanked earlier, so their braces and semicolons do not
    // count against a text.
    static const QRegularExpression kod(QStringLiteral("[{};]"));
    // The pattern must cover the whole trimmed text, as "dd.MM.yyyy" does. It also matches nothing
    // at all, so an empty or blank literal is refused here.
    static const QRegularExpression format(QStringLiteral("^[dMyHhmsztAaPp.:/\\- T]*$"));
    // A letter, closing signs if there are any, a blank, then another letter: "Brak danych"
    // matches at "k d", while "Nr 5" does not.
    static const QRegularExpression slowaOsobno(QStringLiteral("[^\\W\\d_][.,:!?)]*\\s+\\(?[^\\W\\d_]"));
    // The letter class of the neighbouring patterns covers ASCII only, as no Unicode option is
    // set. This list is what lets a single word such as "Usuń" through.
    static const QRegularExpression polskie(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    static const QRegularExpression zdanie(QStringLiteral("[^\\W\\d_][:!?]"));
    if (sql.match(t).hasMatch() || kod.match(t).hasMatch() || format.match(t.trimmed()).hasMatch() ||
        lista.match(t).hasMatch() || skrypt.match(t).hasMatch())
        return false;
    // A piece of a word ("ąc" of the amounts in words) is not a text of its own.
    if (t.trimmed().size() <= 3 && !t.trimmed().contains(u' ')) return false;
    // One sign is enough. A lone word such as "Zapisz" has none of them and is left out, as it
    // looks just like a field name.
    return slowaOsobno.match(t).hasMatch() || polskie.match(t).hasMatch() || zdanie.match(t).hasMatch();
}

// What stands before a literal inside its statement tells whether a user reads it: texts
// compared with what an engine or a file says, patterns and the developer's log lines are
// not shown.
bool PomijanyKontekst(const QString& przed) {
    // Tied to the end of the context: the wrapper must open directly before the literal, so it
    // excuses that one literal and not the rest of the statement.
    static const QRegularExpression owiniety(
        QStringLiteral("(?:QLatin1String|QLatin1StringView|QByteArrayLiteral|QLatin1Char)\\s*\\(\\s*$"));
    // Found anywhere in the statement, so every literal streamed into one qWarning line is left
    // out, not just the first.
    static const QRegularExpression wywolanie(
        QStringLiteral("\\b(?:qWarning|qDebug|qInfo|qCritical|qFatal|QRegularExpression|Q_ASSERT_X|"
                       "QTest::newRow)\\b|#\\s*include"));
    return owiniety.match(przed).hasMatch() || wywolanie.match(przed).hasMatch();
}

}  // namespace

// A single pass in which each branch moves past all it has recognised, so a quote inside a comment
// or a character literal never opens a string. Neighbouring literals are not joined but judged one
// by one.
QList<Tekst> TekstyZrodla(const QString& z) {
    QList<Tekst> wynik;
    const qsizetype n = z.size();
    int wiersz = 1;
    qsizetype poczatekZdania = 0;  // where the statement the next literal belongs to began
    qsizetype i = 0;
    // The first line has no line break before it, so the check made after each break would miss a
    // directive there.
    bool poPreprocesorze = z.startsWith(u'#');
    auto dodaj = [&](const QString& tekst, int w, qsizetype start) {
        // The context is raw source from the statement's start up to the opening quote, earlier
        // literals included.
        const QString przed = z.mid(poczatekZdania, start - poczatekZdania);
        if (PomijanyKontekst(przed)) return;
        const QString czysty = BezZnacznikow(tekst);
        if (JestTekstem(czysty)) wynik.append({czysty, w});
    };
    while (i < n) {
        const QChar c = z[i];
        if (c == u'\n') {
            ++wiersz;
            ++i;
            // A preprocessor line is a statement of its own.
            qsizetype j = i;
            while (j < n && (z[j] == u' ' || z[j] == u'\t')) ++j;
            const bool dyrektywa = j < n && z[j] == u'#';
            // The start moves both at a directive and on the line after it. Without the second
            // move "#include" would stay in the context and the next statement's literals would be
            // dropped.
            if (dyrektywa || poPreprocesorze) poczatekZdania = i;
            poPreprocesorze = dyrektywa;
            continue;
        }
        // Only signs outside literals and comments get here. A brace counts too, so a literal in a
        // braced list is judged by what precedes it inside the braces.
        if (c == u';' || c == u'{' || c == u'}') {
            poczatekZdania = i + 1;
            ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && z[i + 1] == u'/') {
            while (i < n && z[i] != u'\n') ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && z[i + 1] == u'*') {
            const qsizetype k = z.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype koniec = k < 0 ? n : k + 2;
            // The comment is skipped in one step, so its line breaks must be counted here or all
            // later line numbers would be too small.
            wiersz += int(z.mid(i, koniec - i).count(u'\n'));
            i = koniec;
            continue;
        }
        if (c == u'\'') {
            if (i > 0 && z[i - 1].isDigit()) {  // a digit separator
                ++i;
                continue;
            }
            // Steps through the character literal, two places at a backslash, so that '\'' ends at
            // its last quote and '"' opens no string.
            ++i;
            while (i < n && z[i] != u'\'' && z[i] != u'\n') i += z[i] == u'\\' ? 2 : 1;
            ++i;
            continue;
        }
        if (c == u'"') {
            // Kept before the text is read: a raw literal over several lines is reported at the
            // line where it opens.
            const int w = wiersz;
            if (i > 0 && z[i - 1] == u'R') {  // a raw literal
                const qsizetype nawias = z.indexOf(u'(', i);
                const QString ogranicznik = z.mid(i + 1, nawias - i - 1);
                // The end is the bracket, the delimiter and the quote together, so quotes inside
                // do not close it: R"x(a "b")x" gives the text a "b". Without an end, the text
                // runs to the end of the source.
                const QString zamkniecie = u')' + ogranicznik + u'"';
                const qsizetype k = z.indexOf(zamkniecie, nawias);
                const qsizetype koniec = k < 0 ? n : k;
                const QString tekst = z.mid(nawias + 1, koniec - nawias - 1);
                dodaj(tekst, w, i);
                wiersz += int(tekst.count(u'\n'));
                i = koniec + zamkniecie.size();
                continue;
            }
            QString tekst;
            qsizetype j = i + 1;
            while (j < n && z[j] != u'"' && z[j] != u'\n') {
                if (z[j] == u'\\' && j + 1 < n) {
                    const QChar e = z[j + 1];
                    // Escaped quotes and backslashes stand for themselves; other escapes become a
                    // blank, so "Brak\ndanych" is read as two words.
                    tekst += e == u'"' || e == u'\'' || e == u'\\' ? e : QChar(u' ');
                    j += 2;
                    // The digits must go with the escape: "\xab" would otherwise leave "ab" behind
                    // as a word.
                    if (e == u'x')  // a byte by its hex code
                        while (j < n && isxdigit(z[j].toLatin1())) ++j;
                } else {
                    tekst += z[j++];
                }
            }
            dodaj(tekst, w, i);
            i = j + 1;
            continue;
        }
        ++i;
    }
    return wynik;
}

QList<Tekst> TekstyFormularza(const QString& z) {
    // Properties whose strings are settings or names and not wording. The innermost enclosing name
    // decides.
    static const QSet<QString> pominiete = {QStringLiteral("styleSheet"), QStringLiteral("inputMask"),
                                            QStringLiteral("objectName"), QStringLiteral("displayFormat"),
                                            QStringLiteral("stretch")};
    QList<Tekst> wynik;
    QXmlStreamReader xml(z);
    QStringList nazwy;  // the names of the enclosing properties and attributes
    // A parse error ends the loop as the end of the file does; texts read before it are still
    // returned.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto el = xml.name();
            if (el == u"property" || el == u"attribute")
                nazwy.append(xml.attributes().value(QLatin1String("name")).toString());
            else if (el == u"string" && !nazwy.isEmpty() && !pominiete.contains(nazwy.last())) {
                // Taken before the text is read, since reading moves the reader on to the closing
                // tag.
                const int w = int(xml.lineNumber());
                const QString tekst = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // The reader has already decoded the file's entities, so rich text arrives with
                // real tags that can be stripped. There is no JestTekstem here: one-word captions
                // of a form are checked too.
                wynik.append({BezZnacznikow(BezSkrotow(tekst)), w});
            }
        } else if (xml.isEndElement()) {
            const auto el = xml.name();
            if ((el == u"property" || el == u"attribute") && !nazwy.isEmpty()) nazwy.removeLast();
        }
    }
    return wynik;
}

QList<Tekst> TekstyRaportu(const QString& z) {
    QList<Tekst> wynik;
    const QStringList wiersze = z.split(u'\n');
    for (int i = 0; i < wiersze.size(); ++i) {
        const QString& w = wiersze[i];
        // The sign counts only in the first column; a line with "#" further on is still text.
        if (w.startsWith(u'#') || w.startsWith(u'@')) continue;
        const QString tekst = BezZnacznikow(w);
        if (!tekst.trimmed().isEmpty()) wynik.append({tekst, i + 1});
    }
    return wynik;
}

QStringList Slowa(const QString& t) {
    QStringList wynik;
    const qsizetype n = t.size();
    qsizetype i = 0;
    // Tells whether the sign at k ties the word to a number or code. It reads i as the word's
    // first letter, so the hyphen rule applies in front only: "1-sze" is dropped, while "Typ" in
    // "Typ-5" stays.
    auto przyklejony = [&](qsizetype k) {
        if (k < 0 || k >= n) return false;
        // "1-sze": a number's ending.
        if (t[k] == u'-' && k > 0 && k == i - 1 && t[k - 1].isDigit()) return true;
        return t[k].isDigit() || t[k] == u'_' || t[k] == u'%' || t[k] == u'\\' || t[k] == u'#';
    };
    while (i < n) {
        if (!t[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype j = i;
        // Letters, with an apostrophe or a hyphen inside a word ("Aujeszky'ego", "m-cu").
        while (j < n && (t[j].isLetter() || t[j].isMark() ||
                         ((t[j] == u'\'' || t[j] == u'-') && j + 1 < n && t[j + 1].isLetter() && j > i)))
            ++j;
        const QString slowo = t.mid(i, j - i);
        // Two shapes count: small then capital ("ComZamk"), and two capitals then small
        // ("MEBZwl"). Words all in capitals and "Bielsko-Biała" pass, as a hyphen is neither.
        bool wielbladzie = false;  // an identifier: a capital after a small letter
        for (qsizetype k = 1; k < slowo.size(); ++k)
            if ((slowo[k].isUpper() && slowo[k - 1].isLower()) ||
                (k + 1 < slowo.size() && slowo[k - 1].isUpper() && slowo[k].isUpper() && slowo[k + 1].isLower()))
                wielbladzie = true;
        if (slowo.size() > 1 && !wielbladzie && !przyklejony(i - 1) && !przyklejony(j)) wynik.append(slowo);
        // Moved only after both przyklejony calls, which still need the word's start.
        i = j;
    }
    return wynik;
}

QString BrakSprawdzania() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    if (program.isEmpty()) return QStringLiteral("hunspell is not installed (Debian: hunspell, hunspell-pl)");
    QProcess p;
    p.start(program, {QStringLiteral("-d"), QStringLiteral("pl_PL"), QStringLiteral("-l")});
    // Any word will do: the answer is ignored and only the exit code tells whether the dictionary
    // loaded.
    p.write("test\n");
    // Ends hunspell's input; with the channel open it would wait for more words until the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("hunspell cannot load the Polish dictionary (Debian: hunspell-pl): ") +
               QString::fromUtf8(p.readAllStandardError());
    return {};
}

QStringList Sprawdz(const QString& root, const QStringList& katalogi, const QString& listaSlow) {
    struct Miejsce {
        QString plik;
        int wiersz;
    };
    // Sorted by word, so hunspell gets each one once and the report comes out in a fixed order.
    QMap<QString, QList<Miejsce>> gdzie;  // word → where it stands
    // A file that cannot be opened reads as empty and so gives no words.
    auto czytaj = [](const QString& sciezka) {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // The reviewed list: words (hunspell's personal dictionary; a hyphenated one is taken
    // whole, as hunspell checks the parts) and, after "=", whole texts kept as they are
    // stored or exchanged.
    QTemporaryFile slownik;
    // hunspell opens this file by name, so the object must live until the process has finished; it
    // deletes the file when it goes.
    if (!slownik.open()) return {QStringLiteral("cannot write the personal dictionary")};
    QSet<QString> znane, zachowane;
    for (QString w : czytaj(listaSlow).split(u'\n')) {
        const qsizetype h = w.indexOf(QLatin1String("  #"));
        if (w.startsWith(u'#')) w.clear();
        // The comment is cut before "=" is looked at, so "=Nr #5  # stored" keeps "Nr #5": a
        // single blank before "#" does not start a comment.
        if (h >= 0) w.truncate(h);
        if (w.startsWith(u'=')) {
            zachowane.insert(w.mid(1).trimmed());
            continue;
        }
        w = w.trimmed();
        if (w.isEmpty()) continue;
        znane.insert(w.toLower());
        slownik.write(w.toUtf8() + '\n');
    }
    // The words may still sit in the buffer, and hunspell, a separate process, sees only what has
    // reached the file.
    slownik.flush();

    auto zbierz = [&](const QString& wzgledna, const QList<Tekst>& teksty) {
        for (const Tekst& t : teksty) {
            // Compared after markup was blanked, so a "=" entry must be written as the stripped
            // text, not as it stands in the file.
            if (zachowane.contains(t.tekst.trimmed())) continue;
            for (const QString& s : Slowa(t.tekst)) {
                if (znane.contains(s.toLower())) continue;
                // Reached only when the whole word is not listed. "m-cu" then leaves just "cu" to
                // check, as single letters are dropped.
                for (const QString& czesc : s.split(u'-'))
                    if (czesc.size() > 1) gdzie[czesc].append({wzgledna, t.wiersz});
            }
        }
    };
    const QDir korzen(root);
    QStringList pliki;
    for (const QString& k : katalogi) {
        QDirIterator it(korzen.filePath(k), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) pliki.append(it.next());
    }
    // Always read, whatever folders were named, and without going into subfolders.
    QDirIterator raporty(korzen.filePath(QStringLiteral("reports")), {QStringLiteral("*.rpt")}, QDir::Files);
    while (raporty.hasNext()) pliki.append(raporty.next());
    // Directory iterators promise no order; sorting keeps the places of a word the same from run
    // to run.
    pliki.sort();
    for (const QString& p : pliki) {
        const QString z = czytaj(p), wzgledna = korzen.relativeFilePath(p);
        if (p.endsWith(QLatin1String(".ui")))
            zbierz(wzgledna, TekstyFormularza(z));
        else if (p.endsWith(QLatin1String(".rpt")))
            zbierz(wzgledna, TekstyRaportu(z));
        else
            zbierz(wzgledna, TekstyZrodla(z));
    }

    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("hunspell")),
            {QStringLiteral("-d"), QStringLiteral("pl_PL"), QStringLiteral("-p"), slownik.fileName(),
             QStringLiteral("-i"), QStringLiteral("utf-8"), QStringLiteral("-l")});
    p.write(QStringList(gdzie.keys()).join(u'\n').toUtf8() + '\n');
    p.closeWriteChannel();
    // The failure comes back as an entry of the list, so a run that broke off cannot pass for one
    // without mistakes.
    if (!p.waitForFinished(120000)) return {QStringLiteral("hunspell did not finish")};
    QSet<QString> nieznane;
    for (const QString& w : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        nieznane.insert(w.trimmed());

    QStringList bledy;
    for (auto it = gdzie.cbegin(); it != gdzie.cend(); ++it) {
        // hunspell may answer with a part of a word it split (at an apostrophe).
        bool zle = nieznane.contains(it.key());
        // If hunspell answers with only "Aujeszky" for "Aujeszky'ego", the whole word is still
        // reported, in the spelling the file has.
        if (!zle && it.key().contains(u'\''))
            for (const QString& czesc : it.key().split(u'\'')) zle = zle || nieznane.contains(czesc);
        if (!zle) continue;
        QStringList miejsca;
        for (const Miejsce& m : it.value()) {
            const QString opis = QStringLiteral("%1:%2").arg(m.plik).arg(m.wiersz);
            // A word used twice on one line, or a file reached through two of the named folders,
            // is listed once.
            if (!miejsca.contains(opis)) miejsca.append(opis);
        }
        bledy.append(QStringLiteral("%1  (%2)").arg(it.key(), miejsca.join(QStringLiteral(", "))));
    }
    return bledy;
}

}  // namespace tavrel::test::pisownia
