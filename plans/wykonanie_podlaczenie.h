// The execution side of the plan window: its buttons of "&Wykonanie", "D&rukuj",
// "&Aktualizacja", the blank Aujeszky protocol and "&Przydział" connected to the
// operations of wykonanie_okno.h and the vet window, each run over what the window shows.
#pragma once

namespace tavrel::plany {

class FormPlanPIW;
void PodlaczWykonanie(FormPlanPIW* okno);

}  // namespace tavrel::plany
