// The options window's switches: an option box loaded from its PARAMETRY row, and a switch's
// text coloured while it is on.
#pragma once
#include <QString>

class QCheckBox;
class QColor;
class QWidget;

namespace tavrel::wspolne {

// The options window's loader of an option box: one PARAMETRY row of the key sets the box,
// none (or several) adds the key switched off.
void UstawCheck(QCheckBox* check, const QString& klucz);

// A switch's (or an option's) text in `kolor` while it is on, black while off.
void KolorCheck(QWidget* c, bool zaznaczony, const QColor& kolor);

}  // namespace tavrel::wspolne
