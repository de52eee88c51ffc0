// F10, the desktop's key for a window's menu bar, in every window that has one, installed once
// on the application: F10 opens the bar's first menu (its arrows then go along the bar and
// down the menus, as after Alt let go alone), and F10 again, in any of its menus, closes them.
// Alt let go alone marks the bar's first title as an open title is marked (Escape or Alt
// again unmark it), so that the clerk sees the bar has the keys.
#pragma once

namespace tavrel {

// The behaviour above on every window of the application (once; later calls do nothing).
// `wlacz` false removes it again (tests).
void PilnujKlawiszaMenu(bool wlacz = true);

}  // namespace tavrel
