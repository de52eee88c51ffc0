// The window beneath takes the keys back: whenever a window, a message box or a frame's
// window closes or is hidden (by Escape, its buttons, the title bar's × or its own end)
// while it held the keys, the window it was opened from becomes the active one again, with
// its focus where it was, at once, whatever the window system would have chosen. The
// window it was opened from is the one active when it was shown (else its parent's); one
// that has closed meanwhile is passed over for the window that one was opened from, so
// that a window closed earlier (a calendar, a question) is never given the keys. Installed
// once on the application.
#pragma once

namespace tavrel {

// The behaviour above on every window of the application (once; later calls do nothing).
// `wlacz` false removes it again (tests).
void PilnujOknaPodSpodem(bool wlacz = true);

}  // namespace tavrel
