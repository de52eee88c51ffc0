// A maintenance window with two one-off jobs on stored serology data, reached only
// through a button of the main window that is never shown: "Scal" merges the batches of
// each of the days 1 to 6 July 2006 of the current programme database into one batch per
// day, renumbering their herd seats; "Zamiana - na  —  w całym roku" lists, into the work
// table EBB, the batches of the working year whose practice text still holds a hyphen.
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class FormRoboczy;
}

class FormRoboczy : public QDialog {
    Q_OBJECT
public:
    explicit FormRoboczy(QWidget* parent = nullptr);
    ~FormRoboczy() override;

    // The listing pass over the month databases of one programme (prefix "Ser", "G",
    // "Auj"); returns the number of batches listed. Errors (Blad) pass to the caller.
    int ZbierzMyslniki(const QString& prefiks, const QString& kolumna);

private:
    void scal();
    void zamiana();

    std::unique_ptr<Ui::FormRoboczy> ui;
    qint16 ilosc = 0;  // batches listed since the window was made
};
