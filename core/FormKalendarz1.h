// The date picker of the data windows: a month calendar and nothing else. A day clicked,
// Enter in the calendar, or a date typed into it and Enter, hides it with that date picked;
// Escape or the title bar's × closes it with no pick.
#pragma once
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "core/okno_wyboru.h"

#include <memory>

class QCalendarWidget;
namespace Ui {
class FormKalendarz1;
}

namespace tavrel {

class FormKalendarz1 : public OknoWyboru {
    Q_OBJECT
public:
    ~FormKalendarz1() override;
    // The window, loaded at its first use (today's date in the calendar).
    static FormKalendarz1* instancja();
    static bool zaladowany();
    QCalendarWidget* kalendarz() const;

private:
    // made only as a window that stops itself as it is destroyed (NoweOkno)
    friend class tavrel::Zatrzymywane<FormKalendarz1>;
    explicit FormKalendarz1(QWidget* parent = nullptr);
    std::unique_ptr<Ui::FormKalendarz1> ui;
};

}  // namespace tavrel
