/*
 * Routes links and file dialogs through one replaceable service: the free functions ask service()
 * at each call, which gives the object last set, or the Qt-backed one when none is set. Recorder
 * takes that place while it lives, notes each request and answers from prepared values, opening
 * nothing on the screen.
 */
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QFileDialog>

namespace tavrel::desktop {
namespace {

class RealDesktop : public Service {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, QString* selectedFilter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter);
    }
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, QString* selectedFilter) override {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter);
    }
    QString getExistingDirectory(QWidget* parent, const QString& caption,
                                 const QString& dir) override {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }
};

RealDesktop& real() {
    static RealDesktop d;
    return d;
}
// Not owned: whoever sets it keeps it alive until it is replaced. Null means the real desktop, so
// setService(nullptr) goes back to Qt.
Service* current = nullptr;

}  // namespace

Service& service() { return current ? *current : real(); }
void setService(Service* s) { current = s; }

bool openUrl(const QUrl& url) { return service().openUrl(url); }
QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                        const QString& filter, QString* selectedFilter) {
    return service().getOpenFileName(parent, caption, dir, filter, selectedFilter);
}
QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                        const QString& filter, QString* selectedFilter) {
    return service().getSaveFileName(parent, caption, dir, filter, selectedFilter);
}
QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) {
    return service().getExistingDirectory(parent, caption, dir);
}

// The earlier service is read before this one takes its place, so recorders nest, each giving back
// what it found. They must end in the reverse order of their making, or one already gone is set
// again.
Recorder::Recorder() : previous(current) { setService(this); }
Recorder::~Recorder() { setService(previous); }

bool Recorder::openUrl(const QUrl& url) {
    urls.append(url);
    return openUrlResult;
}

QString Recorder::next(Kind k, const QString& caption, const QString& dir, const QString& filter) {
    dialogs.append(Dialog{k, caption, dir, filter});
    // Answers are used up in order, whatever the kind of dialog: with two choices a third dialog
    // gets the empty text, which is also what Qt's dialogs return when cancelled.
    return choices.isEmpty() ? QString() : choices.takeFirst();
}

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
