/*
 * Sends links and file dialogs to the service current at the time of the call: the one in
 * biezacyPulpit, or the real desktop when that is null. File filters are rewritten by filtrDialogu
 * before they reach it. A Recorder takes that place for its lifetime, noting requests and
 * answering from its queue. Apart from this, the hourglass functions push and pop Qt's stack of
 * override cursors.
 */
#include "platform/desktop/okna/desktop.h"

#include "platform/desktop/okna/dialogi_qt.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QRegularExpression>

namespace tavrel::desktop {
namespace {

// Qt's file dialog as its own calls open one (the desktop's where it offers one), made wide
// enough for what it lists first (CalyDialogPliku); the path chosen, empty when cancelled.
QString wybranyPlik(QFileDialog& d, QString* selectedFilter) {
    if (selectedFilter && !selectedFilter->isEmpty()) d.selectNameFilter(*selectedFilter);
    // Must come before exec, as the widening waits for the dialog's Show event; a cancel then
    // leaves selectedFilter as the caller gave it.
    CalyDialogPliku(&d);
    if (d.exec() != QDialog::Accepted) return {};
    if (selectedFilter) *selectedFilter = d.selectedNameFilter();
    return d.selectedFiles().value(0);
}

class RealDesktop : public Service {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, QString* selectedFilter) override {
        QFileDialog d(parent, caption, dir, filter);
        d.setFileMode(QFileDialog::ExistingFile);
        return wybranyPlik(d, selectedFilter);
    }
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, QString* selectedFilter) override {
        QFileDialog d(parent, caption, dir, filter);
        d.setAcceptMode(QFileDialog::AcceptSave);
        return wybranyPlik(d, selectedFilter);
    }
    QString getExistingDirectory(QWidget* parent, const QString& caption,
                                 const QString& dir) override {
        QFileDialog d(parent, caption, dir);
        d.setFileMode(QFileDialog::Directory);
        // Takes effect only in the Directory mode set above.
        d.setOption(QFileDialog::ShowDirsOnly);
        return wybranyPlik(d, nullptr);
    }
};

RealDesktop& real() {
    static RealDesktop d;
    return d;
}
Service* biezacyPulpit = nullptr;

}  // namespace

namespace {
// The patterns of one filter entry: those in its closing parentheses, else the entry itself.
QStringList wzorce(const QString& wpis) {
    // The greedy first group leaves the last parentheses for the patterns: "Dane (stare)
    // (*.txt;*.csv)" gives *.txt and *.csv.
    static const QRegularExpression nawias(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    const auto m = nawias.match(wpis.trimmed());
    return (m.hasMatch() ? m.captured(2) : wpis).split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
}
}  // namespace

QString filtrDialogu(const QString& filter) {
    QStringList wpisy = filter.split(QStringLiteral(";;"));
    for (QString& w : wpisy) {
        const QStringList stare = wzorce(w);
        // "Dane (*.dat *.*);;Tekst (*.txt)" becomes "Dane (*.dat *);;Tekst (*.txt)": the second
        // entry has no "*.*" and is kept as written.
        if (!stare.contains(QStringLiteral("*.*"))) continue;
        QStringList nowe = stare;
        // Anchored, so that a longer pattern such as "kopia*.*" is not changed.
        nowe.replaceInStrings(QRegularExpression(QStringLiteral("^\\*\\.\\*$")), QStringLiteral("*"));
        const int nawias = w.lastIndexOf(u'(');
        w = nawias < 0 ? nowe.join(u' ') : w.left(nawias + 1) + nowe.join(u' ') + u')';
    }
    return wpisy.join(QStringLiteral(";;"));
}

// Takes the filter as given: "*.*" finds "a.b" but not "a", which needs the filter put through
// filtrDialogu first. An empty filter shows every name.
bool filtrPokazuje(const QString& filter, const QString& fileName) {
    if (filter.isEmpty()) return true;
    for (const QString& w : filter.split(QStringLiteral(";;")))
        for (const QString& wzor : wzorce(w))
            if (QDir::match(wzor, fileName)) return true;
    return false;
}

Service& service() { return biezacyPulpit ? *biezacyPulpit : real(); }
void setService(Service* s) { biezacyPulpit = s; }

bool openUrl(const QUrl& url) { return service().openUrl(url); }
namespace {
// A file dialog of the service asked with its filters in the dialog's form, the chosen filter
// given back as the caller named it.
QString plikZFiltrem(QString (Service::*pytanie)(QWidget*, const QString&, const QString&, const QString&, QString*),
                     QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                     QString* selectedFilter) {
    // Converted like the list itself, else an entry with "*.*" would match none of the dialog's
    // entries and could not be preselected.
    QString wybrany = selectedFilter ? filtrDialogu(*selectedFilter) : QString();
    // Called through a member pointer, which still dispatches virtually, so an installed service
    // answers.
    const QString p = (service().*pytanie)(parent, caption, dir, filtrDialogu(filter), selectedFilter ? &wybrany : nullptr);
    if (selectedFilter) *selectedFilter = wybrany;
    return p;
}
}  // namespace

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                        const QString& filter, QString* selectedFilter) {
    return plikZFiltrem(&Service::getOpenFileName, parent, caption, dir, filter, selectedFilter);
}
QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                        const QString& filter, QString* selectedFilter) {
    return plikZFiltrem(&Service::getSaveFileName, parent, caption, dir, filter, selectedFilter);
}
QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) {
    return service().getExistingDirectory(parent, caption, dir);
}

// Recorders may nest, but must go in the reverse order of their making: each puts back the service
// it found.
Recorder::Recorder() : previous(biezacyPulpit) { setService(this); }
Recorder::~Recorder() { setService(previous); }

bool Recorder::openUrl(const QUrl& url) {
    urls.append(url);
    return openUrlResult;
}

// The request is noted even when the answer is a cancel. After choose("a") and choose("b"), three
// dialogs get "a", "b" and the empty text.
QString Recorder::next(Kind k, const QString& caption, const QString& dir, const QString& filter) {
    dialogs.append(Dialog{k, caption, dir, filter});
    return choices.isEmpty() ? QString() : choices.takeFirst();
}

// Does not touch the chosen filter; a filter coming through the free function is noted already
// converted, "*.*" as "*".
QString Recorder::getOpenFileName(QWidget*, const QString& caption, const QString& dir,
                                  const QString& filter, QString*) {
    return next(Kind::OpenFile, caption, dir, filter);
}
QString Recorder::getSaveFileName(QWidget*, const QString& caption, const QString& dir,
                                  const QString& filter, QString*) {
    return next(Kind::SaveFile, caption, dir, filter);
}
QString Recorder::getExistingDirectory(QWidget*, const QString& caption, const QString& dir) {
    return next(Kind::Directory, caption, dir, {});
}

}  // namespace tavrel::desktop

namespace tavrel {

namespace {
// False also with no application object, as qobject_cast of null is null; the override cursor
// needs a QGuiApplication.
bool klepsydraZOknami() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

void pokazKlepsydre() {
    if (klepsydraZOknami()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ukryjKlepsydre() {
    if (klepsydraZOknami()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace tavrel
