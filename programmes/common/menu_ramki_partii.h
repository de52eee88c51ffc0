// The batch frame's register aids: its popup menu and the double clicks and right presses
// that open the district and clinic registers, made once for every batch window.
#pragma once
#include <QString>
#include <functional>

class QComboBox;
class QDialog;
class QMenu;
class QWidget;

namespace tavrel::wspolne {

// The register aids of a batch frame. Its popup menu `menu1`: "Wstaw kod powiatu" (`menPIW`,
// running `powiat`), "Dopisz lecznicę/lekarza" (`menLecznica`, running `lekarz`), a
// separator and "Ukryj" (`menUkryj`, no action of its own); a right press on the frame, the
// district code or the district's name pops it up where the mouse is. A double click on
// the district code runs `powiat`, on the clinic box's text `lekarz`.
// A frame without a district or clinic box passes null for them.
struct PolaMenuPartii {
    QWidget* ramka;         // FramePartia
    QWidget* powiat;        // TextPowiat
    QWidget* nazwaPowiatu;  // LabelNazPowiat
    QComboBox* lecznica;    // ComboLecznica
};

template <class Ui>
PolaMenuPartii PolaMenuPartiiZ(const Ui& ui) {
    return {ui.FramePartia, ui.TextPowiat, ui.LabelNazPowiat, ui.ComboLecznica};
}

QMenu* MenuRamkiPartii(QDialog* okno, const PolaMenuPartii& p, const std::function<void()>& powiat,
                       const std::function<void()>& lekarz);

}  // namespace tavrel::wspolne
