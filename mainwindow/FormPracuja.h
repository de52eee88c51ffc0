// The window of the users now working: the sessions recorded beside the constants
// database whose heartbeat is fresh, one line each (login, operator, workstation, since
// when). Opened to read them it fills its list at every activation until it is hidden.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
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

    // What the entry tells the window before it shows it: whether it reads the list at
    // each activation while it is up (until it is hidden).
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }
    // Fills the list when the opening asked it; otherwise does nothing.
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
    tavrel::UstawienieOtwarcia ustawienie_;
};
