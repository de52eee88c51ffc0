// The base of the picker windows (the calendars and the clock).
#pragma once
#include <QCloseEvent>
#include <QDialog>

namespace tavrel {

// What the picker windows share: closing through the window system marks the window to be
// unloaded once its modal display has ended.
class OknoWyboru : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    bool zamknietePrzezSystem() const { return zamkniete_; }

protected:
    void closeEvent(QCloseEvent* e) override {
        zamkniete_ = true;
        QDialog::closeEvent(e);
    }

private:
    bool zamkniete_ = false;
};

}  // namespace tavrel
