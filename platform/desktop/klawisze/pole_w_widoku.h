// A field that takes the focus by anything but a click (the keyboard, a refusal, the window's
// own jump, a frame opening, the window active again) is scrolled wholly into view with its
// caption; Tab to the last stop of a scrolled page brings the page's foot with it.
#pragma once

class QWidget;

namespace tavrel {

// The field, with its caption, scrolled wholly into view in every scroll area holding it (its
// start shown first when it is larger than the view). Done for every field the focus comes
// to but by a click. Reached by Tab (`tabem`) as the last Tab stop of a page (none lies under
// it), the page's foot too: what is written under it no key would bring into view.
void PokazZPodpisem(QWidget* pole, bool tabem = false);

}  // namespace tavrel
