#include "programmes/salmonella/FormRaportSalmonellaCd.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "ui_FormRaportSalmonellaCd.h"

namespace tavrel::salmonella {

FormRaportSalmonellaCd::FormRaportSalmonellaCd(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ui(std::make_unique<Ui::FormRaportSalmonellaCd>()) {
    ui->setupUi(this);
    // The test's remarks hold lines: Enter breaks them there.
    PilnujUwag(ui->TextUwagiB, {PoEnterze::NowyWiersz});
    // The panel's order of entry is laid down for it: kept as set.
    KolejnoscWlasna(this);
    setModal(true);
    connect(ui->ComZwin, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->ComZwin2, &QPushButton::clicked, this, &QDialog::hide);
}

FormRaportSalmonellaCd::~FormRaportSalmonellaCd() = default;

}  // namespace tavrel::salmonella
