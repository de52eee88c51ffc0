// The first administrator of a new installation. OPERATORZY starts empty and the program
// has no built-in password, while adding an operator needs a logged-in administrator: at
// the first start this dialog creates operator "001", an administrator with every right.
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class FormPierwszyAdministrator;
}

class FormPierwszyAdministrator : public QDialog {
    Q_OBJECT
public:
    explicit FormPierwszyAdministrator(QWidget* parent = nullptr);
    ~FormPierwszyAdministrator() override;
    bool utworzony() const { return zapisany; }

private:
    void zapisz();

    std::unique_ptr<Ui::FormPierwszyAdministrator> ui;
    bool zapisany = false;
};

namespace tavrel {
// Called by the start-up when OPERATORZY of g().BazaStale has no row: asks for the
// administrator's surname, login and password (checked as the operators window checks
// them) and saves him. True when he was created; false when the user gave up (or another
// workstation created operators meanwhile): the start-up then ends the program.
bool UtworzPierwszegoAdministratora(QWidget* parent = nullptr);
}  // namespace tavrel
