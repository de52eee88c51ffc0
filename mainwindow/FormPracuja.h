// The window of the users now working: the sessions recorded beside the constants
// database whose heartbeat is fresh, one line each (login, operator, workstation, since
// when). It fills its list at every activation while the first-activation flag is raised.
#pragma once
#include "platform/desktop/okna/zatrzymanie_okna.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormPracuja;
}

class FormPracuja : public QDialog {
    Q_OBJECT
public:
    ~FormPracuja() override;
    static FormPracuja* instancja();
    static void zwolnij();  // tests

    // Fills the list when InicjujOkno is raised; otherwise does nothing.
    void Aktywuj();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // made only as a window that stops itself as it is destroyed (NoweOkno)
    friend class tavrel::Zatrzymywane<FormPracuja>;
    explicit FormPracuja(QWidget* parent);
    std::unique_ptr<Ui::FormPracuja> ui;
};
