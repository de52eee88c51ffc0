// The ASF farm summaries window: the pig programmes' summaries window (OknoZestawieniaSwin)
// with its heading, the species "Świnia", no sampling rounds (an ASF batch has none: the
// frame "Próbkobranie" is hidden and adds no condition) and the 21 reports of
// zestawienia_asf.h.
#pragma once
#include "programmes/summaries/OknoZestawieniaSwin.h"

namespace tavrel::asf {

class FormZestawienieAsf : public zestawienia::OknoZestawieniaSwin {
    Q_OBJECT
public:
    explicit FormZestawienieAsf(QWidget* rodzic = nullptr);
    static FormZestawienieAsf* instancja();
    static bool zaladowany();
};

}  // namespace tavrel::asf
