// The date picker with "Zatwierdź" and "Anuluj" (the main window's change of the working
// date). A day clicked, Enter in the calendar (also after a date typed into it), either
// button or any key that reaches the window itself hides it (the arrows, Page Up/Down, Home
// and End only move among the days); "Anuluj" and Escape end it with no date.
#pragma once
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "core/okno_wyboru.h"

#include <memory>

class QCalendarWidget;
namespace Ui {
class FormKalendarz;
}

namespace tavrel {

class FormKalendarz : public OknoWyboru {
    Q_OBJECT
public:
    ~FormKalendarz() override;
    static FormKalendarz* instancja();
    static bool zaladowany();
    QCalendarWidget* kalendarz() const;

private:
    // made only as a window that stops itself as it is destroyed (NoweOkno)
    friend class tavrel::Zatrzymywane<FormKalendarz>;
    explicit FormKalendarz(QWidget* parent = nullptr);
    std::unique_ptr<Ui::FormKalendarz> ui;
};

}  // namespace tavrel
