// A scroll area takes no focus (nothing would show it there): its fields take it, Tab passes
// it by, and a window whose first control it is opens with the focus on its first field;
// only a scroll area whose window says so keeps the focus policy the window gave it.
#pragma once

class QObject;
class QWidget;

namespace tavrel {

// The rule above on the control `o`, as it is first polished.
void PrzewijanieBezFokusu(QObject* o);

// The control (a scroll area that should take the focus) whose focus policy is its
// window's own: the rule above leaves it as the window set it. Called before it is shown.
void WlasnaPolitykaFokusu(QWidget* w);

}  // namespace tavrel
