// What the sample list of a farm inspection or a pig movement (FormASF14PerlustracjaProbkobranie)
// reads of the record window that opens it (FormASF14Perlustracja): the record kind, the
// records with the current one, and the window itself, over which the list is made and
// whose refusals it shows. The list names no more of the record window.
#pragma once
#include "programmes/asf/inspections/rekordy_asf14.h"

class QWidget;

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::asf {

class RekordyProbkobrania {
public:
    virtual const RodzajRekordu& rodzaj() const = 0;
    virtual wspolne::ZrodloDanych* zrodlo() const = 0;
    virtual QWidget* oknoRekordow() = 0;

protected:
    ~RekordyProbkobrania() = default;
};

}  // namespace tavrel::asf
