// The modal pickers answered from a test: a timer started before the click that opens one
// acts in it once it is shown, as the operator would, and a picker found open later is
// hidden so that a fault cannot hang the run.
#pragma once
#include "core/FormKalendarz1.h"
#include "core/FormZegar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QTimer>
#include <functional>
#include <optional>

namespace tavrel::test {

// The calendar answered: a date chosen, or closed without a choice.
inline void OdpowiedzKalendarza(std::optional<QDate> d) {
    QTimer::singleShot(0, [d] {
        FormKalendarz1* k = FormKalendarz1::instancja();
        if (!d) return k->reject();
        k->kalendarz()->setSelectedDate(*d);
        k->accept();
    });
}

// The time picker: `akcja` sees it open (to read or change its lists), then it closes as
// Enter in its minute list closes it.
inline void OdpowiedzZegara(std::function<void(FormZegar*)> akcja) {
    QTimer::singleShot(0, [akcja = std::move(akcja)] {
        FormZegar* z = FormZegar::instancja();
        if (akcja) akcja(z);
        if (z->isVisible()) z->accept();
    });
}

}  // namespace tavrel::test
