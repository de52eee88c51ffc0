/*
 * Scans the sources of one layer with regular expressions and turns each hit into a text with its
 * path, line and reason. OknaWWarstwie searches the raw source for includes, and a copy passed
 * through BezKomentarzyITekstow for class names and message box calls. ZWidzetow settles what
 * counts as a widget for both includes and class names. OknaWPliku writes a single file into a
 * temporary tree and runs the same scan on it.
 */
#include "support/bez_okien.h"

#include "support/strona.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tavrel::test {

namespace {

// Whether `nazwa` (a header as included, or a class's name) is one of Qt's widgets' own.
bool ZWidzetow(const QString& nazwa) {
    static const QString katalog = QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets/");
    // Qt keeps a header named after the class in its module's folder, so QLabel is found here and
    // QString, a core class, is not.
    return !nazwa.contains(u'/') && QFileInfo::exists(katalog + nazwa);
}

}  // namespace

QStringList OknaWWarstwie(const QString& korzen, const QString& folder, bool bezPulpitu) {
    static const QRegularExpression wlaczenie(QStringLiteral("^\\s*#\\s*include\\s*<([^>]+)>"),
                                              QRegularExpression::MultilineOption);
    static const QRegularExpression wlaczeniePulpitu(QStringLiteral("^\\s*#\\s*include\\s*\"(platform/desktop/[^\"]+)\""),
                                                     QRegularExpression::MultilineOption);
    static const QRegularExpression klasa(QStringLiteral("\\bQ[A-Z]\\w*\\b"));
    static const QRegularExpression pudelko(QStringLiteral(
        "\\bmsg\\s*::\\s*ask\\s*\\(|\\b(?:PokazInfo|PokazOstrzezenie|PokazBlad|PokazAlarm|PokazKomunikat|Pytanie|PokazOdmowe)\\s*\\("));
    const QDir baza(korzen);
    QStringList zle;
    for (const QString& plik : PlikiProgramu(korzen)) {
        if (!plik.startsWith(folder)) continue;
        QFile f(baza.filePath(plik));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString zrodlo = QString::fromUtf8(f.readAll());
        const auto zle_ = [&](qsizetype gdzie, const QString& dlaczego) {
            // Offsets found in the stripped copy are looked up in zrodlo too, so the copy must
            // keep characters at their original positions for the line to be right.
            zle.append(QStringLiteral("%1:%2: %3").arg(plik).arg(WierszKodu(zrodlo, gdzie)).arg(dlaczego));
        };
        for (auto m = wlaczenie.globalMatch(zrodlo); m.hasNext();) {
            const auto w = m.next();
            if (ZWidzetow(w.captured(1))) zle_(w.capturedStart(), QStringLiteral("includes <%1>, a widget's header").arg(w.captured(1)));
        }
        if (bezPulpitu)
            for (auto m = wlaczeniePulpitu.globalMatch(zrodlo); m.hasNext();) {
                const auto w = m.next();
                zle_(w.capturedStart(), QStringLiteral("includes \"%1\", a header of the desktop's").arg(w.captured(1)));
            }
        const QString kod = BezKomentarzyITekstow(zrodlo);
        for (auto m = klasa.globalMatch(kod); m.hasNext();) {
            const auto w = m.next();
            if (ZWidzetow(w.captured())) zle_(w.capturedStart(), QStringLiteral("names %1, a widget").arg(w.captured()));
        }
        for (auto m = pudelko.globalMatch(kod); m.hasNext();) {
            const auto w = m.next();
            zle_(w.capturedStart(), QStringLiteral("shows a message box (%1)").arg(w.captured().trimmed()));
        }
    }
    // Within one file the hits stand rule by rule, so their line numbers need not ascend.
    return zle;
}

// plik must begin with folder, or the scan passes it over and the list comes back empty.
QStringList OknaWPliku(const QString& plik, const QByteArray& tresc, const QString& folder, bool bezPulpitu) {
    QTemporaryDir d;
    if (!ZapiszPlikDrzewa(d.filePath(plik), tresc)) return {plik + QStringLiteral(": could not be written")};
    return OknaWWarstwie(d.path(), folder, bezPulpitu);
}

}  // namespace tavrel::test
