// The desktop's services the program asks for: opening a link with its default program
// (the mailto: link of mail sending) and the file dialogs, all of them through one
// replaceable service, so that tests record the links opened and script the files the
// user "chooses"; and the hourglass pointer over every window while the program works.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace tavrel::desktop {

class Service {
public:
    virtual ~Service() = default;
    virtual bool openUrl(const QUrl& url) = 0;
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, QString* selectedFilter) = 0;
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, QString* selectedFilter) = 0;
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption,
                                         const QString& dir) = 0;
};

Service& service();
// Installs a service (nullptr restores the real desktop). Not owned.
void setService(Service* s);

// The filter list as the dialogs take it: each "*.*" pattern becomes "*". The exchange
// files are written without an extension, and "*.*" would hide every name without a dot.
QString filtrDialogu(const QString& filter);
// Whether a dialog under the filter list ("Caption (*.a *.b);;...") lists a file of that
// name under any of its entries, matching the patterns as the dialogs do.
bool filtrPokazuje(const QString& filter, const QString& fileName);

// The calls the program makes (the filters through filtrDialogu). A dialog the user
// cancels gives the empty text.
bool openUrl(const QUrl& url);
QString getOpenFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                        const QString& dir = QString(), const QString& filter = QString(),
                        QString* selectedFilter = nullptr);
QString getSaveFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                        const QString& dir = QString(), const QString& filter = QString(),
                        QString* selectedFilter = nullptr);
QString getExistingDirectory(QWidget* parent = nullptr, const QString& caption = QString(),
                             const QString& dir = QString());

// Records every link opened and every dialog asked for; a dialog answers with the next
// scripted path (the empty text, as a cancel, once the script is used up).
class Recorder : public Service {
public:
    enum class Kind { OpenFile, SaveFile, Directory };
    struct Dialog {
        Kind kind;
        QString caption;
        QString dir;
        QString filter;
    };
    Recorder();   // installs itself
    ~Recorder();  // restores the previous service
    bool openUrl(const QUrl& url) override;
    QString getOpenFileName(QWidget*, const QString& caption, const QString& dir,
                            const QString& filter, QString* selectedFilter) override;
    QString getSaveFileName(QWidget*, const QString& caption, const QString& dir,
                            const QString& filter, QString* selectedFilter) override;
    QString getExistingDirectory(QWidget*, const QString& caption, const QString& dir) override;

    void choose(const QString& path) { choices.append(path); }
    QList<QUrl> urls;
    QList<Dialog> dialogs;
    QStringList choices;
    bool openUrlResult = true;

private:
    QString next(Kind k, const QString& caption, const QString& dir, const QString& filter);
    Service* previous;
};

}  // namespace tavrel::desktop

namespace tavrel {

// The hourglass pointer over every window of the program: shown by pokazKlepsydre() until
// its ukryjKlepsydre() (pairs nest). Without a window system (a command-line run, a test's
// child process) there is no pointer and nothing happens.
void pokazKlepsydre();
void ukryjKlepsydre();

}  // namespace tavrel
