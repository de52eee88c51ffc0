/*
 * Builds a report's second page as a borderless dialog that its two buttons only hide, so the
 * typed text stays in the fields.
 */
#include "programmes/outbreak/FormRaportPLWedycja2.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/geometria/ekran.h"
#include "ui_FormRaportPLWedycja2.h"

#include <QShowEvent>

namespace tavrel::ognisko {

FormRaportPLWedycja2::FormRaportPLWedycja2(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint), ui(std::make_unique<Ui::FormRaportPLWedycja2>()) {
    ui->setupUi(this);
    // The report's additional information holds lines: Enter breaks them there.
    PilnujUwag(ui->TextInformacjeDodatkowe, {PoEnterze::NowyWiersz});
    // QDialog makes its push buttons auto-default, so Enter in a one-line field would click one
    // and hide the page mid-entry.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(ui->ComZwin, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->ComZwin2, &QPushButton::clicked, this, &QDialog::hide);
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
FormRaportPLWedycja2::~FormRaportPLWedycja2() = default;

void FormRaportPLWedycja2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    WysrodkujNaEkranie(this);
}

}  // namespace tavrel::ognisko
