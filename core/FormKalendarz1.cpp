#include "core/FormKalendarz1.h"
#include "platform/desktop/klawisze/escape.h"

#include "core/pisanie_w_kalendarzu.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormKalendarz1.h"

#include <QKeyEvent>
#include <QPointer>

namespace tavrel {

namespace {
QPointer<FormKalendarz1>& oknoKalendarza1() {
    static QPointer<FormKalendarz1> w;
    return w;
}
}  // namespace

FormKalendarz1::FormKalendarz1(QWidget* parent)
    : OknoWyboru(parent), ui(std::make_unique<Ui::FormKalendarz1>()) {
    ui->setupUi(this);
    PiszWKalendarzu(ui->Kalendarz1);
    // Escape closes the calendar without a pick: the box stays as it was.
    EscapeOkna(this, [this] { reject(); });
    // Any other key that reaches the window itself does nothing.
    KlawiszeOkna(this, [](const QKeyEvent&) { return true; });
    ui->Kalendarz1->setSelectedDate(QDate::currentDate());
    // A day clicked, or Enter (activated) in the calendar, ends the choice.
    connect(ui->Kalendarz1, &QCalendarWidget::clicked, this, &QDialog::accept);
    connect(ui->Kalendarz1, &QCalendarWidget::activated, this, &QDialog::accept);
}

FormKalendarz1::~FormKalendarz1() = default;

FormKalendarz1* FormKalendarz1::instancja() {
    if (!oknoKalendarza1()) oknoKalendarza1() = NoweOkno<FormKalendarz1>();
    return oknoKalendarza1();
}

bool FormKalendarz1::zaladowany() { return !oknoKalendarza1().isNull(); }

QCalendarWidget* FormKalendarz1::kalendarz() const { return ui->Kalendarz1; }

}  // namespace tavrel
