// The second page of an outbreak report: the animals with clinical signs, dead,
// slaughtered and destroyed, the diagnosis and the additional information. A borderless
// window over the report window, shown from its frame and hidden (never closed) by either
// of its two buttons, so that its fields keep the report in the frame between openings.
// It stands centred on the screen.
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class FormRaportPLWedycja2;
}

namespace tavrel::ognisko {

class FormRaportPLWedycja2 : public QDialog {
    Q_OBJECT
public:
    explicit FormRaportPLWedycja2(QWidget* rodzic);
    ~FormRaportPLWedycja2() override;

protected:
    // Centred on the screen each time it is shown.
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui::FormRaportPLWedycja2> ui;
};

}  // namespace tavrel::ognisko
