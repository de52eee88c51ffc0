// The continuation panel of a Salmonella test: the numbers of the test reports and bills,
// the month the serotype was reported in and the remarks. A window over the test window,
// its child, so the test's binding finds its fields; shown from the test window and
// hidden (never closed) by either of its two collapse buttons or its close button, so its
// fields keep what was typed until the next opening fills them.
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class FormRaportSalmonellaCd;
}

namespace tavrel::salmonella {

class FormRaportSalmonellaCd : public QDialog {
    Q_OBJECT
public:
    explicit FormRaportSalmonellaCd(QWidget* rodzic);
    ~FormRaportSalmonellaCd() override;

private:
    std::unique_ptr<Ui::FormRaportSalmonellaCd> ui;
};

}  // namespace tavrel::salmonella
