#include "core/FormKalendarz.h"

#include "core/pisanie_w_kalendarzu.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormKalendarz.h"

#include <QKeyEvent>
#include <QPointer>

namespace tavrel {

namespace {
QPointer<FormKalendarz>& oknoKalendarza() {
    static QPointer<FormKalendarz> w;
    return w;
}
}  // namespace

FormKalendarz::FormKalendarz(QWidget* parent)
    : OknoWyboru(parent), ui(std::make_unique<Ui::FormKalendarz>()) {
    ui->setupUi(this);
    PiszWKalendarzu(ui->Kalendarz);
    // Escape ends the choice with no date, as "Anuluj".
    EscapeOkna(this, [this] { reject(); });
    // Any other key that reaches the window itself (one the calendar and the buttons leave
    // alone) ends the choice with the calendar's date. The keys that move among the days are
    // no such key: the days move by them and then pass them on, and moving never closes the
    // calendar.
    KlawiszeOkna(this, [this](const QKeyEvent& k) {
        switch (k.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            accept();
            return true;
        }
    });
    ui->Kalendarz->setSelectedDate(QDate::currentDate());
    connect(ui->Kalendarz, &QCalendarWidget::clicked, this, &QDialog::accept);
    connect(ui->Kalendarz, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(ui->Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
}

FormKalendarz::~FormKalendarz() = default;

FormKalendarz* FormKalendarz::instancja() {
    if (!oknoKalendarza()) oknoKalendarza() = NoweOkno<FormKalendarz>();
    return oknoKalendarza();
}

bool FormKalendarz::zaladowany() { return !oknoKalendarza().isNull(); }

QCalendarWidget* FormKalendarz::kalendarz() const { return ui->Kalendarz; }

}  // namespace tavrel
