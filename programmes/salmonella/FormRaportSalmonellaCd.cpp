#include "programmes/salmonella/FormRaportSalmonellaCd.h"

#include "ui_FormRaportSalmonellaCd.h"

namespace tavrel::salmonella {

FormRaportSalmonellaCd::FormRaportSalmonellaCd(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ui(std::make_unique<Ui::FormRaportSalmonellaCd>()) {
    ui->setupUi(this);
    setModal(true);
    connect(ui->ComZwin, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->ComZwin2, &QPushButton::clicked, this, &QDialog::hide);
}

FormRaportSalmonellaCd::~FormRaportSalmonellaCd() = default;

}  // namespace tavrel::salmonella
