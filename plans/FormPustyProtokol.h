// The window FormPustyProtokol ("DRUKOWANIE PUSTEGO PROTOKOŁU POBRANIA"): a sampling
// protocol of no batch (leukosis, brucellosis or Aujeszky's disease) with a chosen number
// of empty, numbered sample rows, for the vet to fill in by hand.
#pragma once
#include <QDialog>
#include <QString>
#include <optional>

namespace Ui {
class FormPustyProtokol;
}

namespace tavrel::plany {

// The number of sample rows typed: the refusal's text when it is empty or no number, else
// the number (a fraction to the nearest whole number, a half to the even one).
struct LiczbaWierszy {
    std::optional<QString> odmowa;
    int wiersze = 0;
};
LiczbaWierszy SprawdzLiczbeWierszy(const QString& tekst);

class FormPustyProtokol : public QDialog {
    Q_OBJECT
public:
    static FormPustyProtokol* instancja();
    explicit FormPustyProtokol(QWidget* parent = nullptr);
    ~FormPustyProtokol() override;

private:
    void kierunek();
    void drukuj();

    ::Ui::FormPustyProtokol* ui;
};

}  // namespace tavrel::plany
