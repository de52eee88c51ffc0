// A date typed into a calendar. Qt's own date editor, which a calendar shows when a digit
// reaches its days, reads the Polish date format wrongly (a month begun with "0" leaves it no
// date, and the calendar then falls to the first day of its count, in the year -4714), so
// the program's calendars take typing themselves: what the clerk types is shown under the
// days, the calendar moves to the date once the typing reads as one (as the one reader of a
// typed date reads it, CzytajDateWpisana in platform/data_wpisana.h), and Enter picks it; a
// text that is no whole date (a part of one) is refused there, saying why, with the calendar
// open on its last good date and the typing kept for mending. A key no date holds (a letter)
// is refused as it is typed and begins the typing all the same: once anything is typed, Enter
// picks only a whole date typed, never the day shown, until the clerk moves to a day again.
// Escape, the arrows, Page Up/Down and a click keep their meaning; the typing ends with them.
#pragma once

class QCalendarWidget;
class QLabel;

namespace tavrel {

// The calendar made to take typing as above, its range set to the program's dates (once).
void PiszWKalendarzu(QCalendarWidget* kalendarz);
// The line under the days (in the calendar's column, covering none of them) that shows the
// typing and a refusal (hidden while nothing is typed).
QLabel* LiniaPisania(const QCalendarWidget* kalendarz);

}  // namespace tavrel
