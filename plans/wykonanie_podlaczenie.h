// The execution side of the plan window FormPlanPIW: the buttons of "&Wykonanie",
// "D&rukuj", "&Aktualizacja" and the blank Aujeszky protocol, and the vet window of
// "&Przydział". The window hands over the parts the side reaches (CzesciPlanu), so the side
// works on them without standing on the window.
#pragma once
#include <QString>
#include <functional>

class QDialog;

namespace Ui {
class FormPlanPIW;
}

namespace tavrel::slowniki {
class Lista;
}

namespace tavrel::plany {

// What the execution side reaches of the plan window.
struct CzesciPlanu {
    QDialog* okno = nullptr;
    ::Ui::FormPlanPIW* ui = nullptr;
    slowniki::Lista* lista = nullptr;          // the grid's data source (DataNaPIW)
    std::function<QString()> tabela;           // the table shown (LabStado)
    std::function<void(bool)> klawisze;        // the window's main buttons and grid on or off
    std::function<void()> przelaczWykonanie;   // "&Wykonanie": its frame opened or closed
    std::function<void()> przelaczDrukowanie;  // "D&rukuj": its frame opened or closed
    std::function<void(bool)> czekaj;          // the waiting frame shown or hidden
};

// Connects the window's execution buttons (once, as the window is made); returns the vet
// assignment window that "&Przydział" prepares over the plan shown and shows.
std::function<QDialog*()> PodlaczWykonanie(const CzesciPlanu& w);

}  // namespace tavrel::plany
