/*
 * Builds Windows-form paths under the export folder and asks the operator for files. Paths pass
 * through places::local() only where the disk or a dialog needs them, while the dialogs' answers
 * are handed on unchanged. Both dialog functions share filtryQt() for the filter list and wynik()
 * for turning an empty answer into no choice.
 */
#include "core/exchange/plik.h"

#include "platform/desktop/okna/desktop.h"
#include "platform/errors.h"
#include "platform/places.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>

namespace tavrel::wymiana {

namespace {

// "A (*.a)|*.a|B (*.b)|*.b" as the dialogs take it ("A (*.a);;B (*.b)") and the caption
// of the preselected entry.
QString filtryQt(const Filtr& f, QString* wybrany) {
    // Only the captions are kept, since the dialog reads the pattern from the parentheses inside
    // each. A last caption without its pattern is dropped.
    const QStringList czesci = f.pary.split(u'|');
    QStringList podpisy;
    for (int i = 0; i + 1 < czesci.size(); i += 2) podpisy << czesci[i];
    // Counted from 1, so 2 takes podpisy[1]; a number outside the list leaves *wybrany untouched.
    if (wybrany && f.wybrany >= 1 && f.wybrany <= podpisy.size()) *wybrany = podpisy[f.wybrany - 1];
    return podpisy.join(QStringLiteral(";;"));
}

std::optional<QString> wynik(const QString& sciezka) {
    if (sciezka.isEmpty()) return std::nullopt;
    return sciezka;
}

}  // namespace

QString FolderDnia(const QDate& robocza) {
    return places::programSubWin(places::Eksport) + robocza.toString(QStringLiteral("yyyyMMdd")) + u'\\';
}

QString UtworzFolderDnia(const QDate& robocza) {
    const QString win = FolderDnia(robocza);
    const QString lokalny = places::local(win);
    // mkdir fails on a folder that already exists and makes one level only, hence both checks. A
    // plain file bearing the day's name also ends in the Blad.
    if (!QFileInfo(lokalny).isDir()) {
        const QString eksport = places::local(places::programSubWin(places::Eksport));
        if (!QFileInfo(eksport).isDir() || !QDir().mkdir(lokalny))
            throw Blad(nr::BrakSciezki, QStringLiteral("Nie znaleziono ścieżki: ") + lokalny);
    }
    return win;
}

QString PlikEksportu(const QString& nazwa) { return places::programSubWin(places::Eksport) + nazwa; }

std::optional<QString> WybierzZapis(QWidget* okno, const QString& proponowana, const Filtr& f) {
    QString wybrany;
    const QString filtry = filtryQt(f, &wybrany);
    return wynik(desktop::getSaveFileName(okno, QStringLiteral("Zapisz jako"), places::local(proponowana), filtry, &wybrany));
}

std::optional<QString> WybierzOdczyt(QWidget* okno, const Filtr& f, const QString& start) {
    QString wybrany;
    const QString filtry = filtryQt(f, &wybrany);
    return wynik(desktop::getOpenFileName(okno, QStringLiteral("Otwórz"),
                                          start.isEmpty() ? QString() : places::local(start), filtry, &wybrany));
}

}  // namespace tavrel::wymiana
